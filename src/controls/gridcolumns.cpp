// Column members of the grid: properties, fitting, auto-size and the column
// layout stored per user in the program's settings.

#include "controls/gridmodel.h"

#include "controls/gridformat.h"
#include "controls/gridrval.h"

#include <QSettings>

#include <cmath>

namespace corvane {

namespace {

// Rounds half to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int roundedWhole(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

// Each getter returns the column's field as Type, or Empty when column() finds no column, so an
// unknown index reads as hidden, zero width and blank text.
#define GRID_COLUMN_GETTER(Type, Name, Field, Empty) \
    Type GridModel::Name(int vCol) const           \
    {                                              \
        const GridColumn* c = column(vCol);        \
        return c ? Type(c->Field) : Type(Empty);   \
    }

GRID_COLUMN_GETTER(int, ColAlignment, ColAlignment, 0)
GRID_COLUMN_GETTER(QString, ColFormat, ColFormat, QString())
GRID_COLUMN_GETTER(QString, ColHeading, ColHeading, QString())
GRID_COLUMN_GETTER(int, ColImageAlignment, ColImageAlignment, 0)
GRID_COLUMN_GETTER(QString, ColInputFilter, ColInputFilter, QString())
GRID_COLUMN_GETTER(QString, ColTag, ColTag, QString())
GRID_COLUMN_GETTER(int, ColType, ColType, 0)
GRID_COLUMN_GETTER(bool, ColVisible, ColVisible, false)
GRID_COLUMN_GETTER(float, ColWidth, ColWidth, 0)
GRID_COLUMN_GETTER(int, ColWidthPixels, ColWidthPixels, 0)
#undef GRID_COLUMN_GETTER

bool GridModel::ColLocked(int vCol) const
{
    // Index -1 and a set colRefused_ both report locked, while an index that names no column
    // reports unlocked.
    if (vCol == -1 || colRefused_)
        return true;
    const GridColumn* c = column(vCol);
    return c && c->ColLocked;
}

bool GridModel::ColWordWrap(int vCol) const
{
    const GridColumn* c = column(vCol);
    return c && (c->ColFlags & GridCellFlag::WordWrap);
}

// Every let ignores an index that names no column.
#define GRID_COLUMN_SETTER(Name, Type, Field, Repaint)                 \
    void GridModel::Name(int vCol, Type value)                         \
    {                                                                  \
        if (!column(vCol))                                             \
            return;                                                    \
        columns_[static_cast<size_t>(vCol)].Field = value;             \
        if (Repaint)                                                   \
            repaint();                                                 \
    }

// Only the input filter, tag and ColLeft are stored without a repaint.
GRID_COLUMN_SETTER(setColAlignment, int, ColAlignment, true)
GRID_COLUMN_SETTER(setColFormat, const QString&, ColFormat, true)
GRID_COLUMN_SETTER(setColHeading, const QString&, ColHeading, true)
GRID_COLUMN_SETTER(setColImageAlignment, int, ColImageAlignment, true)
GRID_COLUMN_SETTER(setColInputFilter, const QString&, ColInputFilter, false)
GRID_COLUMN_SETTER(setColLocked, bool, ColLocked, true)
GRID_COLUMN_SETTER(setColTag, const QString&, ColTag, false)
GRID_COLUMN_SETTER(setColVisible, bool, ColVisible, true)
GRID_COLUMN_SETTER(setColLeft, int, ColLeft, false)
#undef GRID_COLUMN_SETTER

void GridModel::setColType(int vCol, int value)
{
    if (column(vCol))
        columns_[static_cast<size_t>(vCol)].ColType = static_cast<qint16>(value);
}

void GridModel::setColWidth(int vCol, float value)
{
    if (!column(vCol))
        return;
    // A width whose pixels no whole number holds (or no number at all) is
    // refused: the column keeps its width.
    const double pixels = toPixelsExact(value);
    if (!std::isfinite(pixels) || std::abs(pixels) > 1e6)
        return;
    GridColumn& c = columns_[static_cast<size_t>(vCol)];
    c.ColWidth = value;
    // ColWidthPixels is derived here from the same value, so the two fields agree after each
    // accepted width.
    c.ColWidthPixels = toPixels(value);
    repaint();
}

void GridModel::setColWordWrap(int vCol, bool value)
{
    if (!column(vCol))
        return;
    quint16& flags = columns_[static_cast<size_t>(vCol)].ColFlags;
    flags = value ? (flags | GridCellFlag::WordWrap) : (flags & ~GridCellFlag::WordWrap);
}

// GridControl's editing uses ColBindControl as the column's editor widget and reads ColMoveControl
// as bits: 4 left, 8 top, 2 width, 1 height.
void GridModel::BindControl(int vCol, QObject* Ctrl, int MoveControl)
{
    if (!column(vCol))
        return;
    GridColumn& c = columns_[static_cast<size_t>(vCol)];
    c.ColBindControl = Ctrl;
    c.ColMoveControl = static_cast<quint16>(MoveControl);
}

// Accepts only a permutation of 0..Cols()-1: with three columns {2,0,1} passes while {0,0,2} and
// {0,1} fail, and a failure leaves colOrder_ untouched.
bool GridModel::setColOrder(const std::vector<int>& order)
{
    if (static_cast<int>(order.size()) != Cols())
        return false;
    std::vector<bool> seen(order.size(), false);
    for (int c : order) {
        if (c < 0 || c >= Cols() || seen[static_cast<size_t>(c)])
            return false;
        seen[static_cast<size_t>(c)] = true;
    }
    colOrder_ = order;
    return true;
}

// ---- fitting ------------------------------------------------------------------

void GridModel::ColForceFit()
{
    if (Cols() == 0)
        return;
    // Painting stays off while each setColWidth asks for a repaint; pendingRefresh_ and a Refresh,
    // done only when redraw_ is set, follow.
    SetPaintingEnabled(false);
    double total = 0;
    // Visible widths are summed with the running total rounded at each step: 100.4 and 100.4 give
    // 100 then 200, not 201.
    for (const GridColumn& c : columns_) {
        if (c.ColVisible)
            total = roundedWhole(total + c.ColWidth);
    }
    // A shown row-number column with no width gets 19 before the visible width is read.
    if (showRowNumbers_ && rowNumberWidth_ == 0)
        rowNumberWidth_ = 19;
    if (total != 0) {
        const double ratio = static_cast<double>(VisibleWidth()) / total;
        // Hidden columns are scaled too, by visible width over total: 1000 over 500 doubles each
        // width.
        for (int i = 0; i < Cols(); ++i)
            setColWidth(i, static_cast<float>(columns_[static_cast<size_t>(i)].ColWidth * ratio));
    }
    pendingRefresh_ = true;
    SetPaintingEnabled(true);
    if (redraw_)
        Refresh();
}

void GridModel::ColWidthAutoSize(int vCol)
{
    auto measure = [this](int c) {
        GridColumn& col = columns_[static_cast<size_t>(c)];
        if (col.ColType == GridColType::CheckBox) {
            setColWidth(c, 480);
            return;
        }
        // With no rows (lastRow_ below 0) only check-box columns change; progress-bar and button
        // columns never do.
        if (col.ColType == GridColType::ProgressBar || col.ColType == GridColType::Button || lastRow_ < 0)
            return;
        int widest = 0;
        // A numeric column with the totals line shown starts from the width of its totals caption
        // followed by the formatted total.
        if (totalsLineShow_ && col.ColType == GridColType::Numeric) {
            const QString totals = col.TotalsLineCaption + gridFormatNumber(TotalsCol(c), col.ColFormat);
            widest = measurer_->textWidth(font_, totals);
        }
        const int imageWidth = imageList_ ? imageList_->imageWidth() : 0;
        for (int s = 0; s <= lastRow_; ++s) {
            const GridRow& row = rows_[static_cast<size_t>(s)];
            const GridCell& cell = row.RowCells[static_cast<size_t>(c)];
            // Each cell is measured in the grid font with its bold, italic and underline bits and
            // any font family its format names.
            QFont f = font_;
            f.setBold(cell.CellFlags & GridCellFlag::Bold);
            f.setItalic(cell.CellFlags & GridCellFlag::Italic);
            f.setUnderline(cell.CellFlags & GridCellFlag::Underline);
            const bool hasFormat = formats_.valid(cell.CellFormatIndex);
            if (hasFormat && !formats_.at(cell.CellFormatIndex).CellFontName.isEmpty())
                f.setFamily(formats_.at(cell.CellFormatIndex).CellFontName);
            int w = measurer_->textWidth(f, gridFormatText(cell.CellText, col.ColFormat));
            // Column 0 takes its image from the row, others from the cell format; an image adds
            // the image list's width.
            const bool image = c == 0 ? row.RowImage != 0 : (hasFormat && formats_.at(cell.CellFormatIndex).CellImage != 0);
            if (image)
                w += imageWidth;
            widest = std::max(widest, w);
        }
        const double t = twipsPerPixel_;
        // The result is (t + widest) * t: with twipsPerPixel_ 15 and a widest text of 100, the
        // width set is 1725.
        setColWidth(c, static_cast<float>((t + widest) * t));
    };
    // vCol -1 measures every column; an index that names no column measures none, yet
    // scrollBarsChanged is still emitted.
    if (vCol == -1) {
        for (int c = 0; c < Cols(); ++c)
            measure(c);
    } else if (column(vCol)) {
        measure(vCol);
    }
    emit scrollBarsChanged();
}

// ---- stored layout ------------------------------------------------------------

void GridModel::ColOrderSave(const QString& UniqueGridName)
{
    if (Cols() == 0)
        return;
    // Each grid keeps its keys in a settings group under its own name.
    QSettings settings;
    settings.beginGroup(UniqueGridName);
    // Three columns in order {2,0,1} store Count 2 and keys 0, 1, 2 as 2, 0, 1.
    settings.setValue(QStringLiteral("Count"), QString::number(Cols() - 1));
    for (int p = 0; p < Cols(); ++p)
        settings.setValue(QString::number(p), QString::number(colOrder_[static_cast<size_t>(p)]));
}

void GridModel::ColOrderLoad(const QString& UniqueGridName)
{
    if (Cols() == 0)
        return;
    QSettings settings;
    settings.beginGroup(UniqueGridName);
    const int n = roundedWhole(rVal(settings.value(QStringLiteral("Count")).toString()));
    // A layout saved for another number of columns is ignored.
    if (n != Cols() - 1)
        return;
    std::vector<int> order(static_cast<size_t>(Cols()));
    for (int p = 0; p < Cols(); ++p) {
        const QString key = QString::number(p);
        // A missing position falls back to its own index; stored text goes through rVal and is
        // rounded to a whole number.
        order[static_cast<size_t>(p)] =
            settings.contains(key) ? roundedWhole(rVal(settings.value(key).toString())) : p;
    }
    // A damaged or tampered entry (an index twice, one missing, one out of
    // range) is refused: the grid keeps its order.
    if (!setColOrder(order))
        return;
    RefreshOrDefer();
    emit ColumnOrderChanged(0, 0);
}

void GridModel::ColOrderRestore(const QString& UniqueGridName)
{
    // Only the grid's order is reset; nothing in the settings is read, changed or removed.
    Q_UNUSED(UniqueGridName);
    if (Cols() <= 1)
        return;
    for (int p = 0; p < Cols(); ++p)
        colOrder_[static_cast<size_t>(p)] = p;
    // When lastNavigatedPos_ names a display position in range, RowColSet is called with row -1
    // and that position before the refresh.
    if (lastNavigatedPos_ >= 0 && lastNavigatedPos_ < Cols())
        RowColSet(-1, lastNavigatedPos_);
    RefreshOrDefer();
    emit ColumnOrderChanged(0, 0);
}

void GridModel::ColWidthsSave(const QString& UniqueGridName)
{
    QSettings settings;
    settings.beginGroup(UniqueGridName);
    for (int c = 0; c < Cols(); ++c)
        settings.setValue(QStringLiteral("W%1").arg(c),
                          QString::number(static_cast<double>(columns_[static_cast<size_t>(c)].ColWidth), 'g', 7));
}

void GridModel::ColWidthsLoad(const QString& UniqueGridName)
{
    QSettings settings;
    settings.beginGroup(UniqueGridName);
    // No count is checked: missing keys leave widths alone and keys beyond Cols() are ignored.
    for (int c = 0; c < Cols(); ++c) {
        const QString key = QStringLiteral("W%1").arg(c);
        if (!settings.contains(key))
            continue;
        // A damaged entry (a negative width) leaves the column as it is.
        const double width = rVal(settings.value(key).toString());
        if (width >= 0)
            setColWidth(c, static_cast<float>(width));
    }
}

}  // namespace corvane
