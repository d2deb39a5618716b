#pragma once
// The workbook a list exports: its column headers in row 1, row 2 left empty,
// and its items from row 3 on, one row per item, each cell the item's text in
// that column. There is no limit of 26 columns: after Z come AA, AB, ...

#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {

struct ListContents {
    QStringList headers;
    std::vector<QStringList> rows;  ///< one per item; a short row leaves its last cells empty
};

/// Writes the list as a new workbook at `path`. Throws XlsxError.
void writeListWorkbook(const QString& path, const ListContents& list);

}  // namespace corvane
