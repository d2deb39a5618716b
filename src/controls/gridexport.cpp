// The grid as comma-separated text: caption line, column headings, one line
// per row in display order, and the totals line.
//
// Fields that hold a comma, a quote or a line break are quoted (the quote
// doubled inside), so every cell stays one field in a spreadsheet. Every
// field is followed by a comma, the last of a line included; lines end with
// CR LF, except the totals line, which ends the file. Text is UTF-8.

#include "controls/gridmodel.h"

#include "platform/numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace corvane {

namespace {

QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// A check-box text as a whole number: -1 for a true value, 0 otherwise.
QString truthNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return QStringLiteral("-1");
    if (const auto n = parseNumber(t))
        return *n != 0 ? QStringLiteral("-1") : QStringLiteral("0");
    return QStringLiteral("0");
}

}  // namespace

QByteArray GridModel::ExportText(const GridExportOptions& options) const
{
    std::vector<int> cols;
    for (int p = 0; p < Cols(); ++p) {
        const int c = colOrder_[static_cast<size_t>(p)];
        if (!options.visibleColsOnly || columns_[static_cast<size_t>(c)].ColVisible)
            cols.push_back(c);
    }
    QString out;
    if (!caption_.isEmpty())
        out += csvField(caption_) + QStringLiteral("\r\n");
    for (int c : cols)
        out += csvField(columns_[static_cast<size_t>(c)].ColHeading) + u',';
    out += QStringLiteral("\r\n");
    for (int r = 0; r <= lastRow_; ++r) {
        const GridRow& row = *rowRecord(r);
        if (!options.visibleRowsOnly || row.RowVisible) {
            for (int c : cols) {
                const QString& text = row.RowCells[static_cast<size_t>(c)].CellText;
                const bool asNumber = !options.booleanAsText && options.visibleColsOnly
                    && columns_[static_cast<size_t>(c)].ColType == GridColType::CheckBox;
                out += csvField(asNumber ? truthNumber(text) : text) + u',';
            }
        }
        out += QStringLiteral("\r\n");
    }
    if (totalsLineShow_) {
        for (int c : cols) {
            const GridColumn& col = columns_[static_cast<size_t>(c)];
            QString field = col.TotalsLineCaption;
            if (col.ColType == GridColType::Numeric) {
                double v = TotalsCol(c);
                if (col.TotalsLineColAvg)
                    v /= (lastRow_ + 1);
                field = col.TotalsLineCaption.isEmpty() ? plainNumberText(v)
                                                        : col.TotalsLineCaption + u' ' + plainNumberText(v);
            }
            out += csvField(field) + u',';
        }
    }
    return out.toUtf8();
}

GridExportResult GridModel::ExportGrid(const QString& strGridName, const GridExportOptions& options) const
{
    GridExportResult result;
    if (lastRow_ < 0) {
        result.status = GridExportResult::Status::NoRows;
        result.message = QStringLiteral("No grid rows to export.");
        return result;
    }
    QString folder = options.folder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Never a bare "/name.csv": without a desktop folder nothing is written.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        result.status = GridExportResult::Status::NoFolder;
        result.message = QStringLiteral("Unknown error");
        return result;
    }
    const QString fileName = strGridName + QStringLiteral(".csv");
    result.path = QDir(folder).filePath(fileName);
    if (QFileInfo::exists(result.path) && !(options.confirmOverwrite && options.confirmOverwrite(result.path))) {
        result.status = GridExportResult::Status::NotReplaced;
        return result;
    }
    QSaveFile file(result.path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(ExportText(options)) >= 0 && file.commit();
    if (!written) {
        result.status = GridExportResult::Status::Failed;
        result.title = QStringLiteral("ZezoReda.Export");
        result.message = QStringLiteral("Error# %1\r\n%2").arg(static_cast<int>(file.error())).arg(file.errorString());
        return result;
    }
    result.status = GridExportResult::Status::Saved;
    result.message = QStringLiteral("File ") + fileName + QStringLiteral(" was saved to your desktop.")
        + QStringLiteral("\r\nDo you want to open it?");
    return result;
}

}  // namespace corvane
