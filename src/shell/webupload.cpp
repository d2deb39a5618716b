/*
 * Helpers for one raw HTTP file upload. SplitUrl breaks an address into scheme, host, port, path
 * and query. BuildMultipartPost then assembles the request line, the headers and a single-part
 * form body from those parts and the file bytes read by readFileBytes. The boundary is random
 * unless the caller passes one, so tests can compare whole requests. Base64EncodeString stands
 * apart and encodes text taken byte by byte.
 */
#include "shell/webupload.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

namespace corvane {

std::optional<UrlParts> SplitUrl(const QString& address)
{
    UrlParts url;
    QString rest = address;
    // Without "://" the scheme stays empty and the whole address is parsed as host, path and
    // query.
    const qsizetype schemeEnd = address.indexOf(QStringLiteral("://"));
    if (schemeEnd >= 0) {
        url.scheme = address.left(schemeEnd);
        rest = address.mid(schemeEnd + 3);
    }

    const qsizetype slash = rest.indexOf(u'/');
    // The host part, before the path; a ":" in it may carry the port.
    const QString hostPart = slash >= 0 ? rest.left(slash) : rest;
    url.host = hostPart;
    // Only an all-digit text after the colon becomes the port. For "host:abc" the host is "host",
    // the port stays 0 and the text after the colon is dropped.
    const qsizetype colon = hostPart.indexOf(u':');
    if (colon >= 0) {
        url.host = hostPart.left(colon);
        const QString portText = hostPart.mid(colon + 1);
        const bool isNumber = !portText.isEmpty() &&
                              std::all_of(portText.begin(), portText.end(),
                                          [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (isNumber) {
            bool ok = false;
            const qlonglong port = portText.toLongLong(&ok);
            // Digits too many for a 64-bit number fail toLongLong, and so are rejected just like a
            // port above 65535.
            if (!ok || port > 65535)
                return std::nullopt;
            url.port = static_cast<int>(port);
        }
    }

    if (slash < 0) {
        url.path = QStringLiteral("/");
        return url;
    }
    const QString pathAndQuery = rest.mid(slash);
    // Only the first "?" splits: "/a?b=1?c" gives path "/a" and query "b=1?c".
    const qsizetype question = pathAndQuery.indexOf(u'?');
    if (question >= 0) {
        url.path = pathAndQuery.left(question);
        url.query = pathAndQuery.mid(question + 1);
    } else {
        url.path = pathAndQuery;
    }
    return url;
}

QByteArray makeMultipartBoundary()
{
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray boundary(32, Qt::Uninitialized);
    for (char& c : boundary)
        c = kAlphabet[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kAlphabet - 1))];
    return boundary;
}

QByteArray BuildMultipartPost(const QByteArray& content, const UrlParts& url,
                              const QString& fieldName, const QString& fileName,
                              const QString& contentType)
{
    return BuildMultipartPost(content, url, fieldName, fileName, contentType,
                              makeMultipartBoundary());
}

QByteArray BuildMultipartPost(const QByteArray& content, const UrlParts& url,
                              const QString& fieldName, const QString& fileName,
                              const QString& contentType, const QByteArray& boundary)
{
    QByteArray body;
    body.reserve(content.size() + 256);
    // The part opens with "--" plus the boundary; the closing line adds "--" after the boundary,
    // with no final line break.
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"" + fieldName.toUtf8() + "\"; filename=\"" +
            fileName.toUtf8() + "\"\r\n";
    body += "Content-Type: " + contentType.toUtf8() + "\r\n";
    body += "\r\n";
    body += content;
    body += "\r\n--" + boundary + "--";

    QByteArray request;
    request.reserve(body.size() + 256);
    // The "?" is always written, so an empty query sends "/path?".
    request += "POST " + url.path.toUtf8() + "?" + url.query.toUtf8() + " HTTP/1.0\r\n";
    request += "Host: " + url.host.toUtf8() + "\r\n";
    request += "Content-Type: multipart/form-data, boundary=" + boundary + "\r\n";
    // The length counts the body bytes only, which is why the body is built in full before the
    // headers.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n";
    request += body;
    return request;
}

FileRead readFileBytes(const QString& path)
{
    FileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    result.bytes = file.readAll();
    // A read error after opening discards any partial bytes, so ok stays false and bytes stays
    // empty. An empty file reads as ok with no bytes.
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

QString Base64EncodeString(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(c.unicode() <= 255 ? static_cast<char>(c.unicode()) : '?');
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace corvane
