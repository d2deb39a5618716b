#pragma once
// The program's entry routine: opens the program-wide databases and shows the
// splash. There is no main window until the splash hands over.

#include "shell/session.h"

#include <functional>

namespace corvane {

/// Opens the databases of `programFolder` into `session` and shows the splash,
/// which calls `handOver` after its delay. When a required database cannot be
/// opened, shows the engine's error number and description in a message box
/// (before any other window) and returns a non-zero exit status; otherwise 0.
int runEntryRoutine(const QString& programFolder, Session& session, std::function<void()> handOver);

}  // namespace corvane
