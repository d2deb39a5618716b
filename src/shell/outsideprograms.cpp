/*
 * Starts a program file from a given folder as a detached process, and checks whether an address
 * is an http or https web address.
 */
#include "shell/outsideprograms.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace corvane {

StartFailure startProgramInFolder(const QString& folder, const QString& fileName)
{
    const QFileInfo program(QDir(folder).filePath(fileName));
    // A name containing a slash is refused, so only a file directly inside the folder can start.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || !program.isFile())
        return {53, QStringLiteral("File not found")};
    if (!QProcess::startDetached(program.absoluteFilePath(), {}, folder))
        return {75, QStringLiteral("Path/File access error")};
    return {};
}

bool isWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

}  // namespace corvane
