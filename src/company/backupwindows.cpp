/*
 * Registers factories that build the backup window and the backup e-mail window by name; the
 * lambdas hold the registry and session by reference.
 */
#include "company/backupwindows.h"

#include "company/backupwindow.h"
#include "company/mailbackupwindow.h"
#include "shell/windowregistry.h"

namespace corvane {

void registerBackupWindows(WindowRegistry& registry, Session& session)
{
    registry.registerWindow(QStringLiteral("frmAutoBackup"), [&registry, &session] { return new BackupWindow(session, registry); });
    registry.registerWindow(QStringLiteral("frmBackupEmail"), [&session] { return new MailBackupWindow(session); });
}

}  // namespace corvane
