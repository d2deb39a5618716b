/*
 * Presents a GridModel to Qt item views without copying any cells. Only the row and column counts
 * are cached, in rows_ and cols_, and every data or header request reads straight from the grid,
 * mapping the view column through the grid's column order. Refresh, clear and column-order signals
 * reset the model. A paint request emits dataChanged over every cell, or resets the model instead
 * when the cached counts no longer match the grid.
 */
#include "controls/gridtablemodel.h"

#include <QColor>

namespace corvane {

namespace {

// An RGB colour of the grid (0x00BBGGRR); system colours (high bit) are left
// to the view's palette.
QVariant rgbColor(OleColor c)
{
    // With the high bit set the value names a system colour, so an empty QVariant is returned and
    // the view's palette decides; 0x80000005, for example, gives no colour here.
    if (c & 0x80000000u)
        return {};
    // The low byte is red, the next green, the third blue: 0x00336699 gives red 0x99, green 0x66,
    // blue 0x33.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Bit 2 selects right and wins over bit 1 (centre), otherwise left; bit 8 selects bottom and wins
// over bit 4 (middle), otherwise top. The default code 4 gives left and vertically centred.
Qt::Alignment alignmentOf(int code)
{
    Qt::Alignment a = (code & 2) ? Qt::AlignRight : (code & 1) ? Qt::AlignHCenter : Qt::AlignLeft;
    a |= (code & 8) ? Qt::AlignBottom : (code & 4) ? Qt::AlignVCenter : Qt::AlignTop;
    return a;
}

}  // namespace

// The counts are cached so the model reports stable sizes between resets, even while the grid
// changes underneath.
GridTableModel::GridTableModel(GridModel* grid, QObject* parent)
    : QAbstractTableModel(parent)
    , grid_(grid)
    , rows_(grid->ItemCount())
    , cols_(grid->Cols())
{
    connect(grid_, &GridModel::refreshed, this, &GridTableModel::resync);
    connect(grid_, &GridModel::cleared, this, &GridTableModel::resync);
    connect(grid_, &GridModel::ColumnOrderChanged, this, &GridTableModel::resync);
    connect(grid_, &GridModel::paintRequested, this, &GridTableModel::repainted);
}

void GridTableModel::resync()
{
    // The counts change only between begin and end of the reset, so attached views drop their old
    // indexes first.
    beginResetModel();
    rows_ = grid_->ItemCount();
    cols_ = grid_->Cols();
    endResetModel();
}

void GridTableModel::repainted()
{
    // A count change seen at paint time needs a reset, because dataChanged with the old counts
    // would name indexes the grid no longer has.
    if (rows_ != grid_->ItemCount() || cols_ != grid_->Cols()) {
        resync();
        return;
    }
    if (rows_ > 0 && cols_ > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

int GridTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invalid root parent has rows and columns.
    return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

int GridTableModel::columnIndexAt(int viewColumn) const
{
    const auto& order = grid_->ColOrder();
    // The column order maps display position to column index; with order {2,0,1} view column 0
    // shows column 2. Out-of-range positions give -1.
    return viewColumn >= 0 && viewColumn < static_cast<int>(order.size()) ? order[static_cast<size_t>(viewColumn)] : -1;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const
{
    const int c = columnIndexAt(index.column());
    const GridCell* cell = grid_->cellAt(index.row(), c);
    // When the grid returns no cell, every role is empty.
    if (!cell)
        return {};
    const bool checkBox = grid_->ColType(c) == GridColType::CheckBox;
    switch (role) {
    case Qt::DisplayRole:
        // Check-box columns show a check state instead of their text.
        return checkBox ? QVariant() : QVariant(cell->CellText);
    case Qt::CheckStateRole:
        if (!checkBox)
            return {};
        return (cell->CellFlags & GridCellFlag::Checked) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(cell->CellAlignment));
    case Qt::BackgroundRole:
        // Colours come from the cell's shared format entry; system colours come back empty through
        // rgbColor.
        return rgbColor(grid_->cellLook(index.row(), c).CellBackColor);
    case Qt::ForegroundRole:
        return rgbColor(grid_->cellLook(index.row(), c).CellForeColor);
    default:
        return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return grid_->ColHeading(columnIndexAt(section));
}

}  // namespace corvane
