// Row members, the current cell and the selection of the grid.

#include "controls/gridmodel.h"

#include <algorithm>
#include <cmath>

namespace corvane {

// Applies only when FixRef accepts the row, and always repaints afterwards. E.g. flags 0b0101 with
// mask 0b0100 turned off leave 0b0001.
void GridModel::setRowFlag(int vRow, quint16 mask, bool on)
{
    int c = 0;
    if (!FixRef(vRow, c))
        return;
    GridRow* r = rowRecord(vRow);
    r->RowFlags = on ? (r->RowFlags | mask) : (r->RowFlags & ~mask);
    repaint();
}

bool GridModel::RowChecked(int vRow) const
{
    int c = 0;
    // FixRef runs before rowRecord so an unaccepted row reads as false rather than touching a
    // record.
    return FixRef(vRow, c) && (rowRecord(vRow)->RowFlags & GridRowFlag::Checked);
}

void GridModel::setRowChecked(int vRow, bool value)
{
    setRowFlag(vRow, GridRowFlag::Checked, value);
}

bool GridModel::RowSelected(int vRow) const
{
    int c = 0;
    return FixRef(vRow, c) && (rowRecord(vRow)->RowFlags & GridRowFlag::Selected);
}

void GridModel::setRowSelected(int vRow, bool value)
{
    setRowFlag(vRow, GridRowFlag::Selected, value);
}

bool GridModel::RowLocked(int vRow) const
{
    int c = 0;
    // Rows FixRef rejects count as locked. While rowRefused_ is set, every row reads as locked
    // too, which makes SetCurrentCell refuse all moves.
    if (!FixRef(vRow, c) || rowRefused_)
        return true;
    return rowRecord(vRow)->RowFlags & GridRowFlag::Locked;
}

void GridModel::setRowLocked(int vRow, bool value)
{
    setRowFlag(vRow, GridRowFlag::Locked, value);
}

bool GridModel::RowAdded(int vRow) const
{
    // This reader skips FixRef and relies on rowRecord giving null for an unknown row.
    const GridRow* r = rowRecord(vRow);
    return r && (r->RowFlags & GridRowFlag::Added);
}

bool GridModel::RowChanged(int vRow) const
{
    const GridRow* r = rowRecord(vRow);
    return r && (r->RowFlags & GridRowFlag::Changed);
}

bool GridModel::RowVisible(int vRow) const
{
    int c = 0;
    return FixRef(vRow, c) && rowRecord(vRow)->RowVisible;
}

void GridModel::setRowVisible(int vRow, bool value)
{
    int c = 0;
    if (!FixRef(vRow, c))
        return;
    GridRow* r = rowRecord(vRow);
    // An unchanged value returns early, so no scroll-bar notice and no repaint happen.
    if (r->RowVisible == value)
        return;
    r->RowVisible = value;
    // A hidden or shown row changes the scrollable extent, so the scroll bars are told before the
    // repaint.
    emit scrollBarsChanged();
    repaint();
}

int GridModel::RowHeight(int vRow) const
{
    int c = 0;
    return FixRef(vRow, c) ? rowRecord(vRow)->RowHeight : 0;
}

void GridModel::setRowHeight(int vRow, float value)
{
    int c = 0;
    if (!FixRef(vRow, c))
        return;
    // -1 asks for a height fitted to the row's text. Other values are rounded, e.g. 20.5 becomes
    // 20 and 21.5 becomes 22.
    if (value == -1)
        FitRowHeight(vRow);
    else
        rowRecord(vRow)->RowHeight = static_cast<int>(std::nearbyint(value));
    emit scrollBarsChanged();
    repaint();
}

QVariant GridModel::RowImage(int vRow) const
{
    int c = 0;
    if (!FixRef(vRow, c))
        return 0;
    // A negative RowImage stores an image-list key by its negated index, e.g. -3 reads back as
    // keyOfIndex(3). Zero or positive values are plain indexes.
    const int image = rowRecord(vRow)->RowImage;
    if (image < 0 && imageList_)
        return imageList_->keyOfIndex(-image);
    return image;
}

void GridModel::setRowImage(int vRow, const QVariant& value)
{
    int c = 0;
    if (!FixRef(vRow, c))
        return;
    bool numeric = false;
    // Numeric text is trimmed first, so " 4 " stores 4. Text that is not a number is looked up as
    // a key and stored negated; without an image list it stores 0.
    int image = value.typeId() == QMetaType::QString ? value.toString().trimmed().toInt(&numeric) : value.toInt(&numeric);
    if (!numeric)
        image = imageList_ ? -imageList_->indexOfKey(value.toString()) : 0;
    rowRecord(vRow)->RowImage = image;
    repaint();
}

int GridModel::RowData(int vRow) const
{
    int c = 0;
    return FixRef(vRow, c) ? rowRecord(vRow)->RowData : 0;
}

void GridModel::setRowData(int vRow, int value)
{
    int c = 0;
    if (FixRef(vRow, c))
        rowRecord(vRow)->RowData = value;
}

QString GridModel::RowTag(int vRow) const
{
    int c = 0;
    return FixRef(vRow, c) ? rowRecord(vRow)->RowTag : QString();
}

void GridModel::setRowTag(int vRow, const QString& value)
{
    int c = 0;
    if (FixRef(vRow, c))
        rowRecord(vRow)->RowTag = value;
}

int GridModel::RowGroupHeader(int vRow) const
{
    int c = 0;
    return FixRef(vRow, c) ? rowRecord(vRow)->RowGroupHeader : 0;
}

void GridModel::setRowGroupHeader(int vRow, int value)
{
    int c = 0;
    if (FixRef(vRow, c))
        rowRecord(vRow)->RowGroupHeader = static_cast<qint16>(value);
}

void GridModel::forEachCellOfRow(int vRow, const std::function<void(int vCol)>& set)
{
    // One repaint for the whole row, not one per cell.
    const bool was = paintingEnabled_;
    // The earlier value is put back afterwards, not true, so a host's Redraw false stays in force
    // after the row update.
    paintingEnabled_ = false;
    for (int i = 0; i < Cols(); ++i)
        set(i);
    paintingEnabled_ = was;
    repaint();
}

void GridModel::setRowBackColor(int vRow, OleColor value)
{
    forEachCellOfRow(vRow, [&](int c) { setCellBackColor(vRow, c, value); });
}

void GridModel::setRowForeColor(int vRow, OleColor value)
{
    forEachCellOfRow(vRow, [&](int c) { setCellForeColor(vRow, c, value); });
}

void GridModel::setRowFontBold(int vRow, bool value)
{
    forEachCellOfRow(vRow, [&](int c) { setCellFontBold(vRow, c, value); });
}

void GridModel::setVisibleRowRange(int first, int last)
{
    // RowColSet compares a new current row with this range to decide whether to ask the host to
    // scroll.
    rowFirstVisible_ = first;
    rowLastVisible_ = last;
}

// ---- selection ------------------------------------------------------------------

bool GridModel::SetRowsSelected(bool on, int from, int to)
{
    // An empty grid has nothing to select and reports no change.
    if (lastRow_ < 0)
        return false;
    if (from == -1)
        from = 0;
    if (to == -1)
        to = lastRow_;
    // from and to are display positions, and the range may run backwards. E.g. from 7 to 3 with
    // lastRow_ 5 becomes 5 down to 3, visiting 5, 4, 3; the loop stops after handling to.
    from = std::clamp(from, 0, lastRow_);
    to = std::clamp(to, 0, lastRow_);
    const int step = from <= to ? 1 : -1;
    bool changed = false;
    for (int r = from;; r += step) {
        GridRow& row = rows_[static_cast<size_t>(rowOrder_[static_cast<size_t>(r)])];
        const bool selected = row.RowFlags & GridRowFlag::Selected;
        // Selecting reports a change even for rows already selected; clearing reports one only for
        // rows that were selected.
        if (on) {
            row.RowFlags |= GridRowFlag::Selected;
            changed = true;
        } else if (selected) {
            row.RowFlags &= ~GridRowFlag::Selected;
            changed = true;
        }
        if (r == to)
            break;
    }
    return changed;
}

void GridModel::RowUnSelect()
{
    SelectedClearAll();
    repaint();
}

void GridModel::SelectedClearAll()
{
    // Walks the records directly, since display order does not matter. It neither repaints nor
    // emits SelectionChanged.
    for (GridRow& row : rows_)
        row.RowFlags &= ~GridRowFlag::Selected;
}

int GridModel::SelectedCount() const
{
    int n = 0;
    for (const GridRow& row : rows_) {
        if (row.RowFlags & GridRowFlag::Selected)
            ++n;
    }
    return n;
}

int GridModel::NextVisibleRow(int step, int flags) const
{
    // Probes from currentRow_ + step onward, one step at a time; a step below 1 advances by 1
    // after the first probe. Locked rows are skipped unless flags carries the Locked bit. lastRow_
    // is the fallback when nothing qualifies.
    for (int r = currentRow_ + step; r >= 0 && r <= lastRow_; r += std::max(step, 1)) {
        const GridRow* row = rowRecord(r);
        if (row->RowVisible && ((flags & GridRowFlag::Locked) || !RowLocked(r)))
            return r;
    }
    return lastRow_;
}

int GridModel::PreviousVisibleRow(int step, int flags) const
{
    const int start = currentRow_;
    // Starts step rows above the current row, but not above row 0. E.g. current 5 and step 3 probe
    // 2, then stop at -1 and return the fallback 0 if row 2 does not qualify.
    int r = start > 0 ? std::max(start - step, 0) : start;
    for (; r >= 0 && r <= lastRow_; r -= std::max(step, 1)) {
        const GridRow* row = rowRecord(r);
        if (row->RowVisible && ((flags & GridRowFlag::Locked) || !RowLocked(r)))
            return r;
    }
    return 0;
}

int GridModel::NextUnlockedRow(bool bUp) const
{
    // Both searches pass flags 0, so a found row is visible and unlocked. Otherwise the result is
    // the edge row (0 or lastRow_), which may still be locked.
    int r = bUp ? PreviousVisibleRow(1, 0) : NextVisibleRow(1, 0);
    while (RowLocked(r)) {
        if (bUp ? r <= 0 : r >= lastRow_)
            break;
        r += bUp ? -1 : 1;
    }
    return r;
}

// ---- current cell ---------------------------------------------------------------

int GridModel::col() const
{
    // With no columns the answer is 0; an out-of-range position gives -1. Otherwise the position
    // is mapped to its column index through colOrder_.
    if (Cols() == 0)
        return 0;
    if (currentColPos_ < 0 || currentColPos_ >= Cols())
        return -1;
    return colOrder_[static_cast<size_t>(currentColPos_)];
}

void GridModel::setCol(int position)
{
    if (position < 0 || position >= Cols())
        return;
    // RowColSet takes a column index and maps it back to a position with ColPosFromIndex.
    RowColSet(-1, colOrder_[static_cast<size_t>(position)]);
    repaint();
}

bool GridModel::SetCurrentCell(int vRow, int colPos, bool bringIntoView, bool makeCurrent)
{
    // Rejected rows include those FixRef refuses and every row while rowRefused_ is set, because
    // RowLocked reports them as locked. Asking for the cell that is already current also returns
    // false.
    if (RowLocked(vRow) || (vRow == currentRow_ && colPos == currentColPos_))
        return false;
    if (colPos != -1) {
        const GridColumn* c = colPos >= 0 && colPos < Cols() ? column(colOrder_[static_cast<size_t>(colPos)]) : nullptr;
        // A hidden, locked or out-of-range column is refused: colRefused_ is set and the current
        // column is kept, while the row may still move.
        if (!c || !c->ColVisible || c->ColLocked) {
            colRefused_ = true;
            colPos = currentColPos_;
        }
    }
    if (vRow != -1 && !rowRecord(vRow)->RowVisible) {
        rowRefused_ = true;
        vRow = currentRow_;
    }
    // Without makeCurrent the call only checks the target and may ask for scrolling. The result is
    // true even if both row and column were refused.
    if (makeCurrent) {
        currentColPos_ = colPos;
        currentRow_ = vRow;
        emit RowColChanged();
    }
    if (bringIntoView)
        emit bringIntoViewRequested(vRow, colPos);
    return true;
}

void GridModel::RowColSet(int vRow, int vCol)
{
    int p = -1;
    if (vCol != -1) {
        const GridColumn* c = column(vCol);
        if (!c || !c->ColVisible)
            return;
        // The position is clamped to the last column and stored here, before the row is checked.
        p = std::min(ColPosFromIndex(vCol), Cols() - 1);
        currentColPos_ = p;
    }
    int ignored = 0;
    if (!FixRef(vRow, ignored) || !rowRecord(vRow)->RowVisible)
        return;
    bool changed = false;
    // Moving to another row first clears every selected row in display positions 0..lastRow_.
    if (vRow != currentRow_)
        changed = SetRowsSelected(false, -1, -1);
    const bool moved = SetCurrentCell(vRow, p, false, true);
    // Ensures the new current row is selected; SelectionChanged fires only when the flag actually
    // flips.
    if (!(rowRecord(vRow)->RowFlags & GridRowFlag::Selected)) {
        rowRecord(vRow)->RowFlags |= GridRowFlag::Selected;
        emit SelectionChanged();
        changed = true;
    }
    if (moved || changed) {
        currentRow_ = vRow;
        // E.g. with rows 10..30 on screen, a move to row 35 asks the host to scroll; a move to row
        // 20 does not.
        if (vRow < rowFirstVisible_ || vRow > rowLastVisible_)
            emit bringIntoViewRequested(vRow, currentColPos_);
        repaint();
    }
}

// ---- row heights --------------------------------------------------------------

void GridModel::FitRowHeight(int vRow)
{
    // Heights are fitted only when word wrap is allowed; otherwise the call changes nothing.
    if (!allowWordWrap_)
        return;
    GridRow* row = rowRecord(vRow);
    if (!row)
        return;
    int m = 0;
    // Uses the tallest cell text. Cells with the word-wrap flag are wrapped to their column width
    // less 5, plus 2 pixels.
    for (int i = 0; i < Cols(); ++i) {
        const GridCell& cell = row->RowCells[static_cast<size_t>(i)];
        const int width = columns_[static_cast<size_t>(i)].ColWidthPixels;
        int bottom;
        if (cell.CellFlags & GridCellFlag::WordWrap)
            bottom = 2 + measurer_->blockHeight(font_, cell.CellText, width - 5, true);
        else
            bottom = measurer_->blockHeight(font_, cell.CellText, width, false);
        m = std::max(m, bottom);
    }
    // b is the text part of the default row height. E.g. default 21 with offset 2 gives 15, one
    // line.
    const int b = defaultRowHeight_ - 2 * minVerticalOffset_ - 2;
    int h = m;
    // The height is at least one line and at most maxLineCount_ lines when that is positive. E.g.
    // max 3, b 15 and text 70 give 45, stored as 45 + 4 = 49.
    if (m < b)
        h = b;
    else if (maxLineCount_ > 0 && maxLineCount_ * b < m)
        h = maxLineCount_ * b;
    row->RowHeight = h + 2 * minVerticalOffset_;
}

}  // namespace corvane
