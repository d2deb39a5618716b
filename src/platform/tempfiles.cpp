#include "platform/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace corvane {

QString FileGetTempName(const QString& prefix)
{
    static QString cachedTempFolder;  // the user's temporary folder, with a trailing separator
    if (cachedTempFolder.isEmpty()) {
        cachedTempFolder = QDir::tempPath();
        if (!cachedTempFolder.endsWith(u'/'))
            cachedTempFolder += u'/';
    }
    const QString stem = prefix.left(3);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 unique = QRandomGenerator::global()->generate() & 0xFFFFFF;
        const QString path = cachedTempFolder + stem + QString::number(unique, 16) + QStringLiteral(".tmp");
        QFile file(path);
        // NewOnly fails when the name is taken, so two callers never share a file.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
    }
    return {};
}

TempFileGuard::~TempFileGuard()
{
    if (!path_.isEmpty())
        QFile::remove(path_);
}

}  // namespace corvane
