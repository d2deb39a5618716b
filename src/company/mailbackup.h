#pragma once
// The e-mail that carries a backup: sent through the company's own mail
// account (`CompanyEmail` as sender and login, `CompanyMailPassword` as its
// password) to the address typed, with the file of the attachment list's
// last row attached.
//
// The mail server is an installation setting in Corvane.ini:
//   MailServerHost=smtp.gmail.com   the SMTP server of the mail accounts
//   MailServerPort=465              implicit TLS
//   MailServerCaFile=               certificates to trust; empty: the system's

#include "platform/mailsender.h"
#include "shell/session.h"

#include <QString>
#include <QStringList>

namespace corvane {

/// The mail server of an installation.
[[nodiscard]] MailServer mailServerSettings(const QString& programFolder);

/// What the e-mail window holds.
struct BackupMailFields {
    QString to;
    QString subject;
    QString body;
    QStringList attachments;  ///< the list's rows; only the last is attached
};

/// The message: To "BACKUP<to>", From "QUORVANT<CompanyEmail>", the subject,
/// the body as plain text, the last attachment row.
[[nodiscard]] MailMessage backupMailMessage(const Session& session, const BackupMailFields& fields);

/// Sends the message through the installation's mail server. Throws MailError.
void sendBackupMail(const Session& session, const BackupMailFields& fields);

}  // namespace corvane
