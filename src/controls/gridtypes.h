#pragma once
// The records behind the grid control: columns, rows, cells and the shared
// cell formats. See gridmodel.h for how rows and columns are addressed.

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace corvane {

/// Data types of a column (`ColType`).
namespace GridColType {
constexpr int Text = 0;
constexpr int Numeric = 1;
constexpr int Date = 2;
constexpr int CheckBox = 3;
constexpr int ProgressBar = 4;
constexpr int CustomSort = 5;  ///< the host orders the column through `CustomSort`
constexpr int Button = 6;
}  // namespace GridColType

/// Bits of a row's `RowFlags`.
namespace GridRowFlag {
constexpr quint16 Checked = 0x2;
constexpr quint16 Selected = 0x4;
constexpr quint16 Changed = 0x8;
constexpr quint16 Added = 0x100;
constexpr quint16 Locked = 0x200;
}  // namespace GridRowFlag

/// Bits of a cell's `CellFlags` (a progress-bar cell holds its value instead).
namespace GridCellFlag {
constexpr quint16 Checked = 0x02;
constexpr quint16 Changed = 0x08;
constexpr quint16 Bold = 0x10;
constexpr quint16 Italic = 0x20;
constexpr quint16 Underline = 0x40;
constexpr quint16 WordWrap = 0x80;
}  // namespace GridCellFlag

/// Which attribute of a shared cell format a change touches (`ApplyCellFormat`).
namespace GridFormatKind {
constexpr int BackColor = 1;
constexpr int ForeColor = 4;
constexpr int Image = 8;
constexpr int FontName = 16;
constexpr int HandPointer = 256;
}  // namespace GridFormatKind

/// A colour as the grid's colour properties take it: 0x00BBGGRR, or with the
/// high bit set a system colour by index (0x80000005 = window background).
using OleColor = quint32;

struct GridColumn {
    QPointer<QObject> ColBindControl;  ///< editor bound to the column, none by default
    float ColWidth = 0;                ///< width in the grid's `ScaleUnits`
    int ColWidthPixels = 0;            ///< `ColWidth` in pixels
    int ColLeft = 0;                   ///< left edge in pixels, set by the header painting
    int ColAlignment = 4;              ///< alignment code new cells copy
    int ColImageAlignment = 4;         ///< alignment of check boxes, pictures, images
    int ColSortState = 0;              ///< 0 not sorted, 1 descending, 2 ascending
    qint16 ColType = GridColType::Text;
    quint16 ColFlags = 0;              ///< 0x80 word wrap; copied into each new cell
    quint16 ColMoveControl = 0;        ///< which of the bound editor's sizes follow the cell
    bool ColVisible = true;
    bool ColLocked = false;
    QString ColHeading;
    QString ColFormat;
    QString ColInputFilter;
    QString ColTag;
    bool TotalsLineColAvg = false;     ///< the totals line shows the average
    QString TotalsLineCaption;         ///< text before the column's total
};

/// One cell: kept small, because a grid holds rows x columns of them. The
/// tag and picture, which few cells carry, live in the row's extras.
struct GridCell {
    QString CellText;
    qint16 CellAlignment = 4;
    quint16 CellFlags = 0;
    qint32 CellFormatIndex = -1;  ///< entry of the shared format table, -1 none yet
};

/// What few cells carry: kept apart so that an ordinary cell stays small.
struct GridCellExtras {
    QString CellTag;
    QVariant CellPicture;
};

struct GridRow {
    int RowHeight = 0;
    int RowImage = 0;  ///< image-list index; negated when given by key; 0 none
    int RowData = 0;
    quint16 RowFlags = 0;
    qint16 RowGroupHeader = 0;
    bool RowVisible = true;
    QString RowTag;
    std::vector<GridCell> RowCells;  ///< one per column, by column index
    std::unique_ptr<QHash<int, GridCellExtras>> CellExtras;  ///< by column index, only when used
};

/// One entry of the shared format table; every cell that looks the same
/// points at the same entry.
struct GridCellFormat {
    OleColor CellBackColor = 0;
    OleColor CellForeColor = 0;
    QString CellFontName;
    bool CellHandPointer = false;
    int RefCount = 0;  ///< cells pointing here; 0 = free entry
    qint16 CellImage = 0;

    [[nodiscard]] bool sameLook(const GridCellFormat& o) const
    {
        return CellBackColor == o.CellBackColor && CellForeColor == o.CellForeColor
            && CellFontName == o.CellFontName && CellHandPointer == o.CellHandPointer
            && CellImage == o.CellImage;
    }
};

/// The image list a host gives the grid: keys and sizes of its images.
class GridImageList {
public:
    virtual ~GridImageList() = default;
    /// The 1-based index of the image stored under `key`, 0 when there is none.
    [[nodiscard]] virtual int indexOfKey(const QString& key) const = 0;
    /// The key of image `index`, empty when it has none.
    [[nodiscard]] virtual QString keyOfIndex(int index) const = 0;
    [[nodiscard]] virtual int imageWidth() const = 0;
    [[nodiscard]] virtual int imageHeight() const = 0;
    /// The picture of image `index` (1-based), for painting; null when none.
    [[nodiscard]] virtual QImage image(int index) const
    {
        Q_UNUSED(index);
        return {};
    }
};

}  // namespace corvane
