#pragma once
// The windows of the company backup, registered by name: the backup window
// `frmAutoBackup` and the backup e-mail window `frmBackupEmail`.

#include "shell/session.h"

namespace corvane {

class WindowRegistry;

void registerBackupWindows(WindowRegistry& registry, Session& session);

}  // namespace corvane
