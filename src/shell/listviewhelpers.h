#pragma once
// Helpers for the lists (item views with a header and columns) that list,
// register and report windows show: alternating row colours, and export of a
// list to a spreadsheet workbook that opens for the user.

#include <QColor>
#include <QString>

#include <functional>

class QAbstractItemView;
class QWidget;

namespace corvane {

/// The two colours every list is striped with: white and a pale grey.
inline const QColor kListStripeFirst(255, 255, 255);
inline const QColor kListStripeSecond(237, 243, 243);

/// Gives a list in report form (a QTreeView or QTableView: rows with columns)
/// alternating row colours: rows 1, 3, 5 ... `first`, rows 2, 4, 6 ...
/// `second`, banded at the list's own row height whatever its font. Any other
/// view (icons, a plain list) loses earlier stripes. Call again after changing
/// the font; refilling the list keeps the stripes.
void PaintListViewStripes(QAbstractItemView* list, const QColor& first = kListStripeFirst,
                          const QColor& second = kListStripeSecond);

/// Opens a file with the desktop's program for its kind; false when none could be started.
using FileOpener = std::function<bool(const QString& path)>;
[[nodiscard]] bool openWithDesktopProgram(const QString& path);

/// Copies the list into a new workbook (headers in row 1, row 2 empty, the
/// items' texts from row 3), saves it as a temporary .xlsx file and opens it
/// with `open`. A failure is reported in a message box over `list`'s window;
/// the window stays open. Returns the workbook's path, "" when none was made.
QString ExportListViewToExcel(QAbstractItemView* list, const FileOpener& open = openWithDesktopProgram);

}  // namespace corvane
