/*
 * Wraps three shell services that need a window or the printing system: a folder picker, a
 * default-printer lookup, and the reading of the global options. An option read that fails with a
 * database error is reported in a modal box instead of being passed on to the caller.
 */
#include "shell/shelldialogs.h"

#include "shell/globaloptions.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace corvane {

QString BrowseForFolder(QWidget* owner, const QString& startFolder, const QString& title)
{
    // A start folder that is not an existing directory is dropped, so the dialog opens at its own
    // default place.
    const QString start = QFileInfo(startFolder).isDir() ? startFolder : QString();
    return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
}

std::optional<QPrinterInfo> GetDefaultPrinter()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // A printer entry with an empty name counts as no printer, just as a null one does.
    if (printer.isNull() || printer.printerName().isEmpty())
        return std::nullopt;
    return printer;
}

bool LoadGlobalOptions(Session& session, QWidget* parent)
{
    try {
        readGlobalOptions(session);
        return true;
    } catch (const DbError& e) {
        // exec() blocks until the user presses OK, and only then does the function return false.
        QMessageBox box(QMessageBox::Information, QString(), errorMessageText(e), QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("msgLoadGlobalOptions"));
        box.exec();
        return false;
    }
}

}  // namespace corvane
