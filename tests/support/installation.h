#pragma once
// A fresh installation folder in a temporary directory: the program-wide
// databases, the template company database and the working folders, copied
// from the installation folder the build made. Each test gets its own.

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace corvane::testing {

class Installation {
public:
    Installation();

    [[nodiscard]] QString folder() const { return dir_.path(); }
    [[nodiscard]] QString path(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }
    /// Removes one file of the installation (to test what happens without it).
    void remove(const QString& relative) const;
    /// Replaces one file with bytes that are not a database.
    void damage(const QString& relative) const;

    /// The installation folder the build made (build/Corvane).
    [[nodiscard]] static QString builtFolder();

private:
    QTemporaryDir dir_;
};

}  // namespace corvane::testing
