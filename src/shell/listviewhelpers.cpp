/*
 * Stripes report-style item views and exports an item view's model to a temporary workbook.
 * ExportListViewToExcel copies the model's header texts and top-level rows into a ListContents,
 * creates a uniquely named file, passes both to writeListWorkbook, then runs the given opener on
 * the file. A failure to create or write the workbook arrives as XlsxError and ends in a message
 * box.
 */
#include "shell/listviewhelpers.h"

#include "shell/listworkbook.h"
#include "shell/xlsxworkbook.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryFile>
#include <QTreeView>
#include <QUrl>

namespace corvane {

void PaintListViewStripes(QAbstractItemView* list, const QColor& first, const QColor& second)
{
    if (list == nullptr)
        return;
    const bool reportView = qobject_cast<QTreeView*>(list) != nullptr ||
                            qobject_cast<QTableView*>(list) != nullptr;
    if (!reportView) {
        list->setAlternatingRowColors(false);
        return;
    }
    // The view paints each row's band itself, at the row's height, so the
    // bands always lie behind the rows.
    QPalette palette = list->palette();
    // Setting both colours in every colour group keeps the stripes the same when the window is
    // inactive or disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, first);
        palette.setColor(group, QPalette::AlternateBase, second);
    }
    list->setPalette(palette);
    list->setAlternatingRowColors(true);
    list->viewport()->update();
}

bool openWithDesktopProgram(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

namespace {

// Reads only the model's top-level rows (rowCount with no parent) and each cell's display text, so
// a tree's child rows are not exported.
ListContents listContents(const QAbstractItemModel& model)
{
    ListContents list;
    const int columns = model.columnCount();
    for (int column = 0; column < columns; ++column)
        list.headers << model.headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < columns; ++column)
            texts << model.data(model.index(row, column)).toString();
        list.rows.push_back(texts);
    }
    return list;
}

// A new, empty, uniquely named .xlsx file in the temporary folder, left for
// the spreadsheet program that opens it.
QString newWorkbookPath()
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("CorvaneList-XXXXXX.xlsx")));
    // Without this the file would be deleted when `file` goes out of scope; it is closed there, so
    // the workbook writer can reopen it by name.
    file.setAutoRemove(false);
    if (!file.open())
        throw XlsxError(QStringLiteral("cannot create a file in %1: %2")
                            .arg(QDir::tempPath(), file.errorString()));
    return file.fileName();
}

}  // namespace

QString ExportListViewToExcel(QAbstractItemView* list, const FileOpener& open)
{
    if (list == nullptr || list->model() == nullptr)
        return {};
    QString path;
    // path stays empty until the file exists, so a failure in newWorkbookPath removes nothing,
    // while a failure in writing removes the half-written file.
    try {
        path = newWorkbookPath();
        writeListWorkbook(path, listContents(*list->model()));
    } catch (const XlsxError& e) {
        if (!path.isEmpty())
            QFile::remove(path);
        QMessageBox::critical(list->window(), QStringLiteral("ERROR"), e.message());
        return {};
    }
    // A failed opener still returns the path, and the workbook is kept.
    if (!open(path))
        QMessageBox::critical(list->window(), QStringLiteral("ERROR"),
                              QStringLiteral("No program could be started to open %1").arg(path));
    return path;
}

}  // namespace corvane
