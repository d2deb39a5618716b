/*
 * Turns a failed readFileBytes into a critical message box and an empty optional.
 */
#include "shell/filereadbox.h"

#include "shell/webupload.h"

#include <QMessageBox>

namespace corvane {

std::optional<QByteArray> ReadFileAsString(QWidget* parent, const QString& path)
{
    FileRead read = readFileBytes(path);
    if (!read.ok) {
        QMessageBox::critical(parent, QStringLiteral("ERROR"), read.error);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace corvane
