/*
 * Finds a file by name in a folder in any letter case. It tries the exact spelling first, then
 * each file the folder lists, hidden ones included, and the first case-insensitive match wins.
 */
#include "platform/filenames.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {

QString fileInFolder(const QString& folder, const QString& name)
{
    const QString exact = folder + u'/' + name;
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + candidate;
    }
    // With no match the exact spelling is returned, so a caller that creates the file uses that
    // spelling.
    return exact;
}

}  // namespace corvane
