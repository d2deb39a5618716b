/*
 * Wraps libxlsxwriter's C calls so that any status other than LXW_NO_ERROR, and any null handle
 * from starting a workbook or adding a sheet, becomes an XlsxError naming the action and the
 * library's text. XlsxWorkbook owns the lxw_workbook handle and hands out XlsxSheet values that
 * hold only the raw worksheet pointer, so all writing must happen before close(). close() and the
 * destructor both finish the file through workbook_close, and the handle is nulled first so that
 * call happens once.
 */
#include "shell/xlsxworkbook.h"

#include <xlsxwriter.h>

namespace corvane {

namespace {

void check(lxw_error error, const char* doing)
{
    if (error != LXW_NO_ERROR)
        throw XlsxError(QStringLiteral("%1: %2").arg(QString::fromLatin1(doing),
                                                   QString::fromUtf8(lxw_strerror(error))));
}

void checkCell(int row, int column)
{
    // The bounds are exclusive counts, so the last valid index is one below each; the message adds
    // 1 to match spreadsheet numbering, so row -1 is reported as row 0.
    if (row < 0 || column < 0 || row >= LXW_ROW_MAX || column >= LXW_COL_MAX)
        throw XlsxError(QStringLiteral("cell row %1, column %2 lies outside a worksheet")
                            .arg(row + 1)
                            .arg(column + 1));
}

}  // namespace

XlsxError::XlsxError(const QString& message) : std::runtime_error(message.toStdString()) {}

void XlsxSheet::writeText(int row, int column, const QString& text)
{
    checkCell(row, column);
    // The UTF-8 copy must outlive the call, since only its pointer is passed.
    const QByteArray utf8 = text.toUtf8();
    check(worksheet_write_string(sheet_, static_cast<lxw_row_t>(row),
                                 static_cast<lxw_col_t>(column), utf8.constData(), nullptr),
          "writing a text");
}

void XlsxSheet::writeNumber(int row, int column, double value)
{
    checkCell(row, column);
    check(worksheet_write_number(sheet_, static_cast<lxw_row_t>(row),
                                 static_cast<lxw_col_t>(column), value, nullptr),
          "writing a number");
}

XlsxWorkbook::XlsxWorkbook(const QString& path) : path_(path)
{
    const QByteArray name = path.toUtf8();
    workbook_ = workbook_new(name.constData());
    if (workbook_ == nullptr)
        throw XlsxError(QStringLiteral("cannot start the workbook %1").arg(path));
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (workbook_ != nullptr)
        workbook_close(workbook_);
}

XlsxSheet XlsxWorkbook::addSheet(const QString& name)
{
    if (workbook_ == nullptr)
        throw XlsxError(QStringLiteral("the workbook %1 is closed").arg(path_));
    const QByteArray utf8 = name.toUtf8();
    lxw_worksheet* sheet =
        workbook_add_worksheet(workbook_, name.isEmpty() ? nullptr : utf8.constData());
    if (sheet == nullptr)
        throw XlsxError(QStringLiteral("cannot add the sheet \"%1\"").arg(name));
    return XlsxSheet(sheet);
}

void XlsxWorkbook::close()
{
    if (workbook_ == nullptr)
        return;
    lxw_workbook* workbook = workbook_;
    // Nulled before closing, so a close that throws leaves nothing for the destructor to close
    // again.
    workbook_ = nullptr;
    check(workbook_close(workbook), "writing the workbook");
}

}  // namespace corvane
