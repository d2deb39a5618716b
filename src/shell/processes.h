#pragma once
// Stopping sibling programs by their file name (`Quentrel.exe`, `Ostrima.exe`).

#include <QString>

namespace corvane {

/// Ends every running process of the current user whose program file name is
/// exactly `imageName` (the name of the executable, or failing that of its
/// first argument, without the folder). This program itself and other users'
/// processes are never touched. None running is no error. Returns how many
/// processes were asked to end.
int KillProcessByName(const QString& imageName);

}  // namespace corvane
