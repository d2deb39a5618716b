/*
 * Builds a per-test copy of the build's installation folder inside a temporary directory, then
 * lets a test delete or overwrite single files of it. The constructor walks the built folder
 * recursively and skips the program, the feed database, everything under Data/ and any .partial
 * file. It recreates each folder, copies each file with owner read-write permission, and finally
 * makes an empty Data folder. remove and damage resolve names through path, so both take paths
 * relative to the copy.
 */
#include "installation.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace corvane::testing {

namespace {
// The build's own files that a fresh installation does not take over: the
// program itself, the feed database start-up makes, and companies of the
// build folder.
bool skipped(const QString& relative)
{
    // Names arrive relative to the built folder with forward slashes, so files inside Data match
    // the prefix while the Data folder itself does not.
    return relative == QLatin1String("Corvane") || relative == QLatin1String("DBInfo.mdb")
           || relative.startsWith(QLatin1String("Data/")) || relative.endsWith(QLatin1String(".partial"));
}
}  // namespace

QString Installation::builtFolder()
{
    return QStringLiteral(CORVANE_BUILT_INSTALLATION);
}

Installation::Installation()
{
    // If QTemporaryDir could not make its folder, throwing here keeps the copy from going to an
    // invalid path.
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary installation folder");
    const QDir source(builtFolder());
    const QDir target(dir_.path());
    QDirIterator it(source.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString relative = source.relativeFilePath(from);
        if (skipped(relative))
            continue;
        if (QFileInfo(from).isDir()) {
            target.mkpath(relative);
        } else {
            // mkpath succeeds on an existing folder, so making the parent again for each file is
            // harmless and also covers a file listed before its folder.
            target.mkpath(QFileInfo(relative).path());
            if (!QFile::copy(from, target.filePath(relative)))
                throw std::runtime_error("cannot copy " + relative.toStdString());
            // QFile::copy keeps the source's permissions; forcing owner read-write lets damage()
            // and remove() work on files the build made read-only.
            QFile::setPermissions(target.filePath(relative), QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    // Data was skipped above, so it is recreated empty here.
    target.mkpath(QStringLiteral("Data"));
}

void Installation::remove(const QString& relative) const
{
    QFile::remove(path(relative));
}

void Installation::damage(const QString& relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot damage " + relative.toStdString());
    // Truncate drops every old byte, so nothing of the original file's content is left under the
    // 4096 filler bytes.
    file.write(QByteArray(4096, 'x'));
}

}  // namespace corvane::testing
