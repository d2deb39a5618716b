#pragma once
// Sending a file to a web server as one raw HTTP request over a plain socket
// (the upload of a bill's PDF), and Base64.
//
//   const auto url = SplitUrl("http://host.example/cloud/fileupload.php?a=1&b=2&c=3");
//   const auto file = readFileBytes(pdfPath);          // or ReadFileAsString in a window
//   if (url && file.ok)
//       send(url->host, url->port ? url->port : 80,
//            BuildMultipartPost(file.bytes, *url, "myfile", "Bill.pdf", "application/octet-stream"));
//
// The request keeps the exact form web servers of this system have always
// received: "?" after the path even with no query, and a comma before the
// boundary parameter of the content type.

#include <QByteArray>
#include <QString>

#include <optional>

namespace corvane {

/// An address taken apart.
struct UrlParts {
    QString scheme;  ///< before "://", "" when there is none
    QString host;    ///< without the port
    int port = 0;    ///< 0 to 65535; 0 when the address names none
    QString path;    ///< from the first "/" after the host up to the "?"; "/" when there is none
    QString query;   ///< after the first "?", "" when there is none
};

/// Splits an address into its parts. A number after "host:" is the port in
/// every form ("host:8080", "host:8080/path", "http://host:8080/path?q");
/// gives nothing when that number does not fit a port (above 65535).
[[nodiscard]] std::optional<UrlParts> SplitUrl(const QString& address);

/// The whole request: headers and a multipart/form-data body with the file as
/// its one part. `content` is the file's bytes; texts are sent as UTF-8. Each
/// call draws a new random boundary of 32 letters and digits.
[[nodiscard]] QByteArray BuildMultipartPost(const QByteArray& content, const UrlParts& url,
                                            const QString& fieldName, const QString& fileName,
                                            const QString& contentType);
/// The same with a given boundary, for a caller (or test) that needs it known.
[[nodiscard]] QByteArray BuildMultipartPost(const QByteArray& content, const UrlParts& url,
                                            const QString& fieldName, const QString& fileName,
                                            const QString& contentType, const QByteArray& boundary);
/// A new boundary: 32 characters from A-Z, a-z and 0-9.
[[nodiscard]] QByteArray makeMultipartBoundary();

/// A file's whole content, or why it could not be read.
struct FileRead {
    bool ok = false;
    QByteArray bytes;
    QString error;  ///< the system's description of the failure
};
[[nodiscard]] FileRead readFileBytes(const QString& path);

/// Standard Base64 (RFC 4648, "=" padding, no line breaks) of the text taken
/// one byte per character; a character above 255 counts as "?".
[[nodiscard]] QString Base64EncodeString(const QString& text);

}  // namespace corvane
