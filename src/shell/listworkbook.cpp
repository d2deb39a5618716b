/*
 * Writes a ListContents into a one-sheet workbook, cell by cell, with 0-based rows: headers on row
 * 0, item n on row n + 2.
 */
#include "shell/listworkbook.h"

#include "shell/xlsxworkbook.h"

namespace corvane {

void writeListWorkbook(const QString& path, const ListContents& list)
{
    XlsxWorkbook book(path);
    XlsxSheet sheet = book.addSheet();
    for (int column = 0; column < list.headers.size(); ++column)
        sheet.writeText(0, column, list.headers[column]);
    for (std::size_t item = 0; item < list.rows.size(); ++item) {
        const QStringList& row = list.rows[item];
        // Cells past the header count are dropped.
        for (int column = 0; column < list.headers.size() && column < row.size(); ++column)
            sheet.writeText(static_cast<int>(item) + 2, column, row[column]);
    }
    book.close();
}

}  // namespace corvane
