/*
 * Tests for the upload helpers. SplitUrl breaks an address into scheme, host, port, path and
 * query. BuildMultipartPost joins file bytes, those parts and a boundary into one complete
 * HTTP/1.0 request, and makeMultipartBoundary draws the boundary when none is given.
 * Base64EncodeString and readFileBytes cover the text encoding and reading a file. The tests check
 * exact outputs, byte for byte where a request is built.
 */
#include "shell/webupload.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(WebUpload, SplitUrlTakesAddressesApart)
{
    struct Case {
        const char* address;
        UrlParts parts;
    };
    // A port of 0 stands for none given; the path defaults to / when absent, and only the first ?
    // splits path from query.
    const Case cases[] = {
        {"http://bills.example.in/cloud/fileupload.php?id=12&type=pdf&key=7",
         {"http", "bills.example.in", 0, "/cloud/fileupload.php", "id=12&type=pdf&key=7"}},
        {"bills.example.in:8080/up.php", {"", "bills.example.in", 8080, "/up.php", ""}},
        {"https://h:65535/a?b?c", {"https", "h", 65535, "/a", "b?c"}},
        {"http://h:0/", {"http", "h", 0, "/", ""}},
        // A port with no path parses too (the host alone is what a socket connects to).
        {"bills.example.in:40000", {"", "bills.example.in", 40000, "/", ""}},
        {"http://bills.example.in", {"http", "bills.example.in", 0, "/", ""}},
        {"h:abc/x", {"", "h", 0, "/x", ""}},      // not a number: no port
        {"h/x:81/y", {"", "h", 0, "/x:81/y", ""}},  // a ":" after the "/" is path
        {"", {"", "", 0, "/", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto url = SplitUrl(QString::fromLatin1(c.address));
        ASSERT_TRUE(url);
        EXPECT_EQ(url->scheme, c.parts.scheme);
        EXPECT_EQ(url->host, c.parts.host);
        EXPECT_EQ(url->port, c.parts.port);
        EXPECT_EQ(url->path, c.parts.path);
        EXPECT_EQ(url->query, c.parts.query);
    }
    // A port above 65535, even one too long for any integer type, makes SplitUrl return an empty
    // result.
    for (const char* tooLarge : {"http://h:65536/x", "h:99999", "h:123456789012345678901234/x"})
        EXPECT_FALSE(SplitUrl(QString::fromLatin1(tooLarge))) << tooLarge;
}

TEST(WebUpload, MultipartRequestHasTheExactBytes)
{
    const UrlParts url{"http", "bills.example.in", 0, "/cloud/fileupload.php", ""};
    const QByteArray boundary = "AbCdEfGhIjKlMnOpQrStUvWxYz012345";
    const QByteArray content("%PDF-1.4\r\n\0\xff", 12);  // any bytes, a NUL included
    const QByteArray request = BuildMultipartPost(content, url, "myfile", "Bill 12.pdf",
                                                  "application/octet-stream", boundary);
    const QByteArray body =
        "--AbCdEfGhIjKlMnOpQrStUvWxYz012345\r\n"
        "Content-Disposition: form-data; name=\"myfile\"; filename=\"Bill 12.pdf\"\r\n"
        "Content-Type: application/octet-stream\r\n"
        "\r\n" +
        content + "\r\n--AbCdEfGhIjKlMnOpQrStUvWxYz012345--";
    // The body length is pinned here so that the Content-Length header below is checked against a
    // known value.
    ASSERT_EQ(body.size(), 199);
    // The request line keeps the ? even with an empty query, the Content-Type header puts a comma
    // before boundary=, and nothing follows the closing boundary.
    const QByteArray expected =
        "POST /cloud/fileupload.php? HTTP/1.0\r\n"
        "Host: bills.example.in\r\n"
        "Content-Type: multipart/form-data, boundary=AbCdEfGhIjKlMnOpQrStUvWxYz012345\r\n"
        "Content-Length: 199\r\n"
        "\r\n" +
        body;
    EXPECT_EQ(request, expected);

    const UrlParts withQuery{"http", "h", 0, "/u", "a=1"};
    // With a query, it follows the ? in the request line; empty content still gives a request.
    EXPECT_TRUE(BuildMultipartPost({}, withQuery, "f", "n", "t", boundary).startsWith("POST /u?a=1 HTTP/1.0\r\n"));
}

TEST(WebUpload, EachRequestDrawsANewBoundary)
{
    // Two draws in a row must differ, and each must be 32 letters or digits.
    const QByteArray first = makeMultipartBoundary();
    const QByteArray second = makeMultipartBoundary();
    EXPECT_NE(first, second);
    for (const QByteArray& boundary : {first, second}) {
        ASSERT_EQ(boundary.size(), 32);
        for (char c : boundary)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    }
    const UrlParts url{"", "h", 0, "/", ""};
    // With no boundary passed, each call draws its own, so two requests built from the same input
    // differ.
    EXPECT_NE(BuildMultipartPost("x", url, "f", "n", "t"), BuildMultipartPost("x", url, "f", "n", "t"));
}

TEST(WebUpload, Base64PadsToFour)
{
    struct Case {
        QString text;
        const char* base64;
    };
    // Three bytes give four characters with no padding, two bytes give three characters and one =,
    // and one byte gives two characters and ==. Empty text gives empty output.
    const Case cases[] = {
        {"", ""},
        {"abc", "YWJj"},
        {"ab", "YWI="},
        {"a", "YQ=="},
        {"Ganesh Traders", "R2FuZXNoIFRyYWRlcnM="},
        {QString(QChar(0xE9)), "6Q=="},             // 0 to 255: that byte
        {QString(QChar(0x0915)) + "1", "PzE="},     // a Devanagari letter counts as "?"
    };
    for (const Case& c : cases)
        EXPECT_EQ(Base64EncodeString(c.text), QString::fromLatin1(c.base64)) << c.base64;
}

TEST(WebUpload, ReadingAFileGivesItsBytesOrWhyNot)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("bill.pdf");
    // The NUL and control bytes check that the file is read as binary, not as text.
    const QByteArray bytes("%PDF\0\x01\x02", 7);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const FileRead read = readFileBytes(path);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, bytes);

    const FileRead missing = readFileBytes(QDir(dir.path()).filePath("missing.pdf"));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
    // A folder is not a readable file, so this fails too.
    const FileRead folder = readFileBytes(dir.path());
    EXPECT_FALSE(folder.ok);
}

}  // namespace
}  // namespace corvane
