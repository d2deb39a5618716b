/*
 * Builds and sends the backup e-mail. `mailServerSettings` reads the host, port and certificate
 * file from the installation settings file and falls back to defaults where a value is missing or
 * out of range. `backupMailMessage` maps the window's fields into a `MailMessage`.
 * `sendBackupMail` combines the two with the company's own login and passes them to `sendMail`.
 */
#include "company/mailbackup.h"

#include "platform/installationsettings.h"

#include <QSettings>

namespace corvane {

MailServer mailServerSettings(const QString& programFolder)
{
    const QSettings settings(InstallationSettings(programFolder).path(), QSettings::IniFormat);
    // Every key is read from the `Installation` group of the INI file.
    const auto value = [&settings](const char* key) { return settings.value(QStringLiteral("Installation/") + QLatin1String(key)); };
    MailServer server;
    server.host = value("MailServerHost").toString().trimmed();
    if (server.host.isEmpty())
        server.host = QStringLiteral("smtp.gmail.com");
    bool ok = false;
    const int port = value("MailServerPort").toInt(&ok);
    // A port that does not parse, or that lies outside 1 to 65535, leaves the port `MailServer`
    // starts with.
    if (ok && port > 0 && port < 65536)
        server.port = port;
    server.caFile = value("MailServerCaFile").toString().trimmed();
    return server;
}

MailMessage backupMailMessage(const Session& session, const BackupMailFields& fields)
{
    MailMessage message;
    message.toName = QStringLiteral("BACKUP");
    message.toAddress = fields.to;
    message.fromName = QStringLiteral("QUORVANT");
    message.fromAddress = session.CompanyEmail;
    message.subject = fields.subject;
    message.body = fields.body;
    // Only the last row is attached; with no rows, `attachmentPath` stays empty.
    if (!fields.attachments.isEmpty())
        message.attachmentPath = fields.attachments.last();
    return message;
}

void sendBackupMail(const Session& session, const BackupMailFields& fields)
{
    // The login pair is the company's address and mail password; any MailError from `sendMail`
    // passes straight out to the caller.
    sendMail(mailServerSettings(session.ProgramFolder), {session.CompanyEmail, session.CompanyMailPassword},
             backupMailMessage(session, fields));
}

}  // namespace corvane
