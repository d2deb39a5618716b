/*
 * Turns the picture bytes of the branding row into a QPixmap by writing them to a temporary file
 * and loading that file. TestLoadPicture reads the row first and turns a DbError into the
 * tableFailed flag and its text rather than letting it escape.
 */
#include "shell/brandingpicture.h"

#include "platform/tempfiles.h"

#include <QFile>

namespace corvane {

bool LoadPictureFromDB(QPixmap& picture, const Develop& row, const QString& fieldName)
{
    const QByteArray& bytes = row.picture(fieldName);
    if (bytes.isEmpty())
        return false;
    const TempFileGuard temp(FileGetTempName(QStringLiteral("TMP")));
    if (temp.path().isEmpty())
        return false;
    QFile file(temp.path());
    // A short write counts as failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // The file is closed before loading so that everything written is on disk when QPixmap reads
    // it.
    file.close();
    QPixmap loaded;
    if (!loaded.load(temp.path()))
        return false;
    // The caller's picture is assigned only after a successful load, so each earlier return leaves
    // it untouched.
    picture = loaded;
    return true;
}

BrandingPictureResult TestLoadPicture(const Database* packageDb, const QString& fieldName)
{
    BrandingPictureResult result;
    std::optional<Develop> row;
    try {
        row = readDevelop(packageDb);
    } catch (const DbError& e) {
        result.tableFailed = true;
        result.errorDescription = e.description();
        return result;
    }
    // An empty table leaves both loaded and tableFailed false.
    if (row)
        result.loaded = LoadPictureFromDB(result.picture, *row, fieldName);
    return result;
}

}  // namespace corvane
