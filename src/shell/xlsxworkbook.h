#pragma once
// XlsxWorkbook: a small writer of .xlsx workbooks on libxlsxwriter, shared by
// every export that fills a spreadsheet (list exports, GST workbooks).
// Rows and columns count from 0 here (cell A1 is row 0, column 0); column 26
// is AA, and so on. Texts are written as texts, never read as formulas.
//
//   XlsxWorkbook book(path);
//   XlsxSheet sheet = book.addSheet("Sheet1");
//   sheet.writeText(0, 0, "Bill No.");
//   sheet.writeNumber(2, 1, 1250.5);
//   book.close();   // the file is complete only now
//
// Every failure throws XlsxError with libxlsxwriter's description.

#include <QString>

#include <stdexcept>

struct lxw_workbook;
struct lxw_worksheet;

namespace corvane {

class XlsxError : public std::runtime_error {
public:
    explicit XlsxError(const QString& message);
    [[nodiscard]] QString message() const { return QString::fromUtf8(what()); }
};

/// One sheet of an open workbook; valid while the workbook is open.
class XlsxSheet {
public:
    void writeText(int row, int column, const QString& text);
    void writeNumber(int row, int column, double value);

private:
    friend class XlsxWorkbook;
    explicit XlsxSheet(lxw_worksheet* sheet) : sheet_(sheet) {}
    lxw_worksheet* sheet_;
};

class XlsxWorkbook {
public:
    /// Starts a workbook that close() writes to `path`.
    explicit XlsxWorkbook(const QString& path);
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;
    /// A workbook never closed is dropped; its file may be incomplete.
    ~XlsxWorkbook();

    /// A new sheet; an empty name gives Sheet1, Sheet2, ...
    XlsxSheet addSheet(const QString& name = {});
    /// Writes the file.
    void close();

private:
    lxw_workbook* workbook_;
    QString path_;
};

}  // namespace corvane
