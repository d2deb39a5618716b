/*
 * Sends one mail over libcurl's SMTP with implicit TLS. sendMail runs all checks on addresses,
 * names, subject, host and attachment before any libcurl handle exists, so a refused message
 * throws MailError with code 0, or a read error for the attachment, without any connection. Only
 * then does it set up the handle, envelope, headers and a MIME body of a text part plus an
 * optional file part, and perform the transfer.
 */
#include "platform/mailsender.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace corvane {

namespace {
struct EasyFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MimeFree {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct ListFree {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using List = std::unique_ptr<curl_slist, ListFree>;

// curl_slist_append returns the grown list's head, or null with the old list untouched and still
// owned by `list`. For a non-empty list that head is the node already held, so it is released
// first; reset alone would free the live list.
void append(List& list, const QByteArray& line)
{
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (grown == nullptr)
        throw MailError(CURLE_OUT_OF_MEMORY, QStringLiteral("out of memory"));
    list.release();
    list.reset(grown);
}

bool hasLineBreak(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

void checkHeaderValue(const QString& value, const char* what)
{
    if (hasLineBreak(value))
        throw MailError(0, QStringLiteral("the %1 carries a line break").arg(QLatin1String(what)));
}

void checkAddress(const QString& address, const char* what)
{
    if (!isSingleMailAddress(address))
        throw MailError(0, QStringLiteral("the %1 is not one mail address").arg(QLatin1String(what)));
}

/// A header value as sent: plain when it is printable ASCII, else an encoded
/// word (RFC 2047) carrying its UTF-8.
QByteArray headerText(const QString& value)
{
    // Only 0x20 to 0x7e counts as plain; a single control or non-ASCII character sends the whole
    // value as one base64 encoded word.
    bool ascii = true;
    for (const QChar c : value)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return value.toLatin1();
    return "=?UTF-8?B?" + value.toUtf8().toBase64() + "?=";
}

QByteArray withCrLf(const QString& text)
{
    // Every CR LF and lone CR first become LF, then each LF becomes CR LF; doing CR LF first keeps
    // "a\r\nb" from turning into two line ends. Example: "a\r\nb\rc\nd" gives "a\r\nb\r\nc\r\nd".
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return normal.replace(u'\n', QStringLiteral("\r\n")).toUtf8();
}

void check(CURLcode code, const char* errorBuffer)
{
    if (code == CURLE_OK)
        return;
    QString text = QString::fromUtf8(curl_easy_strerror(code));
    if (errorBuffer != nullptr && errorBuffer[0] != '\0')
        text += QStringLiteral(": ") + QString::fromUtf8(errorBuffer);
    throw MailError(code, text);
}
}  // namespace

MailError::MailError(int code, QString description)
    : std::runtime_error(description.toStdString()), code_(code), description_(std::move(description))
{
}

bool isSingleMailAddress(const QString& text)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\s,;<>\"]"));
    const qsizetype at = text.indexOf(u'@');
    // The single "@" may be neither first nor last: "a@b" passes, while "@b", "a@" and "a@b@c"
    // fail, as does any text with whitespace, a comma, semicolon, angle bracket or double quote.
    return at > 0 && at < text.size() - 1 && text.count(u'@') == 1 && !text.contains(forbidden);
}

void sendMail(const MailServer& server, const MailLogin& login, const MailMessage& message)
{
    checkAddress(message.toAddress, "recipient's address");
    checkAddress(message.fromAddress, "sender's address");
    checkHeaderValue(message.toName, "recipient's name");
    checkHeaderValue(message.fromName, "sender's name");
    checkHeaderValue(message.subject, "subject");
    // The host goes straight into the smtps URL, so a slash or line break in it is refused along
    // with an empty one.
    if (server.host.isEmpty() || hasLineBreak(server.host) || server.host.contains(u'/'))
        throw MailError(0, QStringLiteral("no mail server is set"));
    if (!message.attachmentPath.isEmpty()) {
        const QFileInfo file(message.attachmentPath);
        if (!file.isFile() || !file.isReadable())
            throw MailError(CURLE_READ_ERROR, QStringLiteral("the file to attach cannot be read: %1").arg(message.attachmentPath));
    }

    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, EasyFree> curl(curl_easy_init());
    if (!curl)
        throw MailError(CURLE_FAILED_INIT, QStringLiteral("the mail library cannot start"));
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);

    const QByteArray url = QStringLiteral("smtps://%1:%2").arg(server.host).arg(server.port).toUtf8();
    const QByteArray user = login.userName.toUtf8();
    QByteArray password = login.password.toUtf8();
    const QByteArray caFile = server.caFile.toUtf8();
    const QByteArray mailFrom = "<" + message.fromAddress.toUtf8() + ">";
    check(curl_easy_setopt(c, CURLOPT_URL, url.constData()), errorBuffer);
    // The 1L, the 2L and the cast to long below match the long that these variadic options read; 2
    // requires the certificate to name the host.
    check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L), errorBuffer);
    check(curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L), errorBuffer);
    if (!caFile.isEmpty())
        check(curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData()), errorBuffer);
    check(curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(server.connectTimeoutSeconds)), errorBuffer);
    check(curl_easy_setopt(c, CURLOPT_USERNAME, user.constData()), errorBuffer);
    check(curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData()), errorBuffer);
    check(curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.constData()), errorBuffer);

    List recipients;
    append(recipients, "<" + message.toAddress.toUtf8() + ">");
    check(curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get()), errorBuffer);

    List headers;
    append(headers, "To: " + headerText(message.toName) + "<" + message.toAddress.toUtf8() + ">");
    append(headers, "From: " + headerText(message.fromName) + "<" + message.fromAddress.toUtf8() + ">");
    append(headers, "Subject: " + headerText(message.subject));
    // With a MIME body, libcurl sends this list as the mail's own headers.
    check(curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get()), errorBuffer);

    std::unique_ptr<curl_mime, MimeFree> mime(curl_mime_init(c));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const QByteArray body = withCrLf(message.body);
    check(curl_mime_data(text, body.constData(), static_cast<size_t>(body.size())), errorBuffer);
    check(curl_mime_type(text, "text/plain; charset=utf-8"), errorBuffer);
    // Quoted-printable keeps long lines and non-ASCII UTF-8 bytes fit for SMTP; the attachment
    // part below is base64.
    check(curl_mime_encoder(text, "quoted-printable"), errorBuffer);
    if (!message.attachmentPath.isEmpty()) {
        curl_mimepart* file = curl_mime_addpart(mime.get());
        check(curl_mime_filedata(file, QFile::encodeName(message.attachmentPath).constData()), errorBuffer);
        check(curl_mime_encoder(file, "base64"), errorBuffer);
    }
    check(curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get()), errorBuffer);

    const CURLcode result = curl_easy_perform(c);
    // The UTF-8 copy of the password is overwritten as soon as the transfer returns, before its
    // result is checked, so a failed send clears it too.
    password.fill('\0');
    check(result, errorBuffer);
}

}  // namespace corvane
