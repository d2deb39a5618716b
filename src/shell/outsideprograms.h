#pragma once
// Starting programs that are not part of this system (the remote-support
// programs, the bill-format designer) and deciding which addresses may be
// handed to the web browser.

#include <QString>

namespace corvane {

/// Why a program could not be started, as the error traps show it.
struct StartFailure {
    int number = 0;       ///< 53 for a missing file, 75 when it cannot be run
    QString description;  ///< "File not found", "Path/File access error"
};

/// Starts `fileName` from `folder` without waiting, with no arguments and
/// `folder` as its working folder; the name is never handed to a shell.
/// Returns the failure, or an empty number when the program started.
[[nodiscard]] StartFailure startProgramInFolder(const QString& folder, const QString& fileName);

/// True for an absolute http or https address with a host; only these are
/// ever opened in the browser.
[[nodiscard]] bool isWebAddress(const QString& address);

}  // namespace corvane
