#pragma once
// Sending one e-mail over SMTP with libcurl: implicit TLS ("smtps", port 465
// by default) with the server's certificate and host name verified, login
// with user name and password, a plain-text body and at most one attached
// file. The message is built here with CR LF line ends; header values are
// checked before any connection is made, so a value carrying a line break or
// a second address never reaches the server.
//
//   MailServer server{"smtp.example.com", 465};
//   MailMessage m;
//   m.toName = "BACKUP"; m.toAddress = "owner@example.com";
//   m.fromName = "SHOP"; m.fromAddress = "shop@example.com";
//   m.subject = "Backup"; m.body = "Attached."; m.attachmentPath = "/x/b.zip";
//   sendMail(server, {"shop@example.com", password}, m);

#include <QString>

#include <stdexcept>

namespace corvane {

struct MailServer {
    QString host;
    int port = 465;
    QString caFile;  ///< certificates to trust instead of the system's; empty: the system's
    int connectTimeoutSeconds = 40;
};

struct MailLogin {
    QString userName;
    QString password;  ///< handed to the library only; never part of an error text
};

/// Headers are written "To: <toName><<toAddress>>" and
/// "From: <fromName><<fromAddress>>", the name right before the bracket.
struct MailMessage {
    QString toName;
    QString toAddress;
    QString fromName;
    QString fromAddress;
    QString subject;
    QString body;            ///< plain text; any line end goes out as CR LF
    QString attachmentPath;  ///< empty: no attachment
};

/// A mail that was not sent: the library's result code (0 for a check made
/// before connecting) and its description.
class MailError : public std::runtime_error {
public:
    MailError(int code, QString description);
    [[nodiscard]] int code() const { return code_; }
    [[nodiscard]] const QString& description() const { return description_; }

private:
    int code_;
    QString description_;
};

/// True when `text` is one mail address: one "@" with text on both sides, and
/// no blank, line break, comma, semicolon or angle bracket.
[[nodiscard]] bool isSingleMailAddress(const QString& text);

/// Sends `message`; returns when the server has accepted it. Blocks until then
/// or until the connection attempt times out. Throws MailError.
void sendMail(const MailServer& server, const MailLogin& login, const MailMessage& message);

}  // namespace corvane
