#pragma once
// File names that the system gives in one spelling, found on a file system
// that tells letter cases apart: a folder copied from another machine may hold
// "ZEVAVEREZU12.MDB" where the program names "Zevaverezu12.mdb".

#include <QString>

namespace corvane {

/// The path of the file called `name` in `folder`, matched in any letter case
/// (the exact spelling first). When the folder holds no such file, the path
/// with the exact spelling.
[[nodiscard]] QString fileInFolder(const QString& folder, const QString& name);

}  // namespace corvane
