// Scrolling and hit testing of GridView. The vertical bar holds the row
// number at the top, the horizontal bar the display position of the first
// column shown after the frozen ones; the highest reachable position of a
// bar is its maximum.

#include "controls/gridview.h"

#include <QScrollBar>

#include <cmath>

namespace corvane {

namespace {

// Null rows count as not painted; hidden rows still take space when they are group headers
// (non-zero RowGroupHeader), so row walks below skip exactly the rows this rejects.
bool rowPainted(const GridRow* row)
{
    return row && (row->RowVisible || row->RowGroupHeader != 0);
}

}  // namespace

// ---- bars ---------------------------------------------------------------------------

int GridView::FirstScrolledColumn() const
{
    // Raw horizontal value, not clamped, so it can be a display position at or before the frozen
    // columns.
    return horizontalScrollBar()->value();
}

int GridView::GetBarPos(int bar) const
{
    // Bar 0 is the horizontal bar and any other number the vertical one. Only the vertical
    // position is clamped to [0, LastRow]; an empty grid (LastRow -1) therefore reads as 0.
    if (bar == 0)
        return horizontalScrollBar()->value();
    return std::max(0, std::min(verticalScrollBar()->value(), model_->LastRow()));
}

void GridView::SetBarPos(int bar, int value)
{
    // Hidden bars and horizontal values at or below FreezeAtCol are ignored, e.g. with FreezeAtCol
    // 2 a value of 2 is dropped and 3 is applied.
    if (!IsBarShown(bar) || (bar == 0 && value <= looks_.FreezeAtCol))
        return;
    QScrollBar* sb = bar == 0 ? horizontalScrollBar() : verticalScrollBar();
    if (sb->value() == value)
        return;
    // The flag stops scrollContentsBy, which the value change runs at once, from emitting Scroll;
    // callers that need the signal emit it once themselves.
    settingBar_ = true;
    sb->setValue(value);
    settingBar_ = false;
}

int GridView::GetBarMin(int bar) const
{
    return (bar == 0 ? horizontalScrollBar() : verticalScrollBar())->minimum();
}

int GridView::GetBarMax(int bar) const
{
    return (bar == 0 ? horizontalScrollBar() : verticalScrollBar())->maximum();
}

bool GridView::IsBarShown(int bar) const
{
    // Only the AlwaysOn policy counts as shown; showBar sets AlwaysOn or AlwaysOff.
    return (bar == 0 ? horizontalScrollBarPolicy() : verticalScrollBarPolicy()) == Qt::ScrollBarAlwaysOn;
}

int GridView::SBLargeChange(int bar) const
{
    // Returns the cached page size, which setSBLargeChange keeps equal to the bar's pageStep.
    return bar == 0 ? hPage_ : vPage_;
}

void GridView::setSBLargeChange(int bar, int value)
{
    (bar == 0 ? hPage_ : vPage_) = value;
    (bar == 0 ? horizontalScrollBar() : verticalScrollBar())->setPageStep(value);
}

void GridView::showBar(int bar, bool on)
{
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (bar == 0)
        setHorizontalScrollBarPolicy(policy);
    else
        setVerticalScrollBarPolicy(policy);
}

void GridView::setBarMax(int bar, int value)
{
    // The highest reachable position is one beyond the value given.
    QScrollBar* sb = bar == 0 ? horizontalScrollBar() : verticalScrollBar();
    // Never below the bar's minimum: a value of 9 gives maximum 10, and -5 with minimum 0 gives 0.
    sb->setMaximum(std::max(sb->minimum(), value + 1));
}

void GridView::UpdateScrollBars()
{
    // Nested calls made while an update is running return at once.
    if (updatingBars_)
        return;
    updatingBars_ = true;
    barsPending_ = false;
    // Positions changed during the update must not emit Scroll from scrollContentsBy.
    settingBar_ = true;
    const GridModel& g = *model_;
    // Captured so the view is repainted only when an update moves a bar.
    const int before0 = GetBarPos(0), before1 = GetBarPos(1);
    // With no rows, both bars are hidden and the top goes back to row 0.
    if (g.LastRow() < 0) {
        verticalScrollBar()->setValue(0);
        showBar(0, false);
        showBar(1, false);
    } else {
        const int innerW = viewport()->width();
        const int innerH = viewport()->height();
        int columnsWidth = 0;
        for (int k = 0; k < g.Cols(); ++k) {
            if (g.ColVisible(k))
                columnsWidth += g.ColWidthPixels(k);
        }
        bool hNeeded = false;
        // If the visible columns are wider than the viewport, the horizontal maximum becomes
        // Cols-1, else Cols. When the columns fit, the bar stays needed while it is scrolled past
        // its minimum, so the user can scroll back.
        if (innerW < columnsWidth) {
            setBarMax(0, g.Cols() - 2);
            hNeeded = true;
        } else {
            setBarMax(0, g.Cols() - 1);
            hNeeded = GetBarPos(0) > GetBarMin(0);
        }
        // Total height needed for everything: the header, its text height and each visible row.
        int total = g.HeaderBottom() + g.HeaderTextHeight();
        for (int r = 0; r <= g.LastRow(); ++r) {
            if (g.RowVisible(r))
                total += g.RowHeight(r);
        }
        bool vNeeded = false;
        if (innerH >= total) {
            setBarMax(1, g.LastRow());
            verticalScrollBar()->setValue(0);
        } else {
            // Counts rows from the bottom that fit under the header. With a viewport 100 high,
            // HeaderBottom 20 and rows 20 high, used goes 40, 60, 80, 100 (fit 4) and breaks at
            // 120. With LastRow 9 the maximum set is 9-4+1 = 6, or 8 with the totals line. Hidden
            // rows add no height but still count toward fit.
            int used = g.HeaderBottom();
            int fit = 0;
            for (int r = g.LastRow(); r >= 0; --r) {
                if (g.RowVisible(r))
                    used += g.RowHeight(r);
                if (innerH < used)
                    break;
                ++fit;
            }
            setBarMax(1, g.LastRow() - fit + (g.TotalsLineShow() ? 2 : 0));
            vNeeded = true;
        }
        // A needed bar is shown only if ScrollBars allows it: 0 or 2 for horizontal, 1 or 2 for
        // vertical.
        showBar(0, hNeeded && (looks_.ScrollBars == 0 || looks_.ScrollBars == 2));
        showBar(1, vNeeded && (looks_.ScrollBars == 1 || looks_.ScrollBars == 2));
    }
    settingBar_ = false;
    updatingBars_ = false;
    if (GetBarPos(0) != before0 || GetBarPos(1) != before1) {
        surfaceDirty_ = true;
        viewport()->update();
    }
}

int GridView::VisibleHeight() const
{
    // Viewport height in twips, rounded, e.g. 300 px at 15 twips per pixel gives 4500.
    return static_cast<int>(std::nearbyint(viewport()->height() * model_->TwipsPerPixel()));
}

int GridView::VisibleWidth() const
{
    // Width left after the row number column and one pixel, converted to twips.
    const int pixels = viewport()->width() - 1 - model_->RowNumberWidth();
    return static_cast<int>(std::nearbyint(pixels * model_->TwipsPerPixel()));
}

// ---- steps ------------------------------------------------------------------------------

int GridView::nextVisibleRow(int from, int step) const
{
    return nextVisibleRow(from, step, true);
}

int GridView::nextVisibleRow(int from, int step, bool allowLocked) const
{
    // `step` only offsets the first candidate; the scan then goes one row at a time. With nothing
    // usable, including a start past the end, the last row is returned.
    for (int r = from + step; r <= model_->LastRow(); ++r) {
        const GridRow* rec = model_->rowAt(r);
        if (rec->RowVisible && (allowLocked || !(rec->RowFlags & GridRowFlag::Locked)))
            return r;
    }
    return model_->LastRow();
}

int GridView::prevVisibleRow(int from, int step, bool allowLocked) const
{
    // From row 0 the scan starts at 0 itself; otherwise it starts at from-step clamped to 0 and
    // moves back by `step`. From 5 with step 3 it tries 2, then stops and returns 0. Null rows are
    // skipped.
    int c = from > 0 ? std::max(0, from - step) : from;
    while (c >= 0) {
        const GridRow* rec = model_->rowAt(c);
        if (rec && rec->RowVisible && (allowLocked || !(rec->RowFlags & GridRowFlag::Locked)))
            return c;
        c -= step;
    }
    return 0;
}

int GridView::nextUnlockedCol(int from) const
{
    const std::vector<int>& order = model_->ColOrder();
    const int n = model_->Cols();
    // Works on display positions and wraps, so from position 4 of 5 the next tried is 0. A result
    // below `from` tells callers it wrapped. With no usable column, or no columns at all, `from`
    // comes back.
    for (int i = 1; i <= n; ++i) {
        const int pos = (from + i) % n;
        const int k = order[static_cast<size_t>(pos)];
        if (model_->ColVisible(k) && !model_->column(k)->ColLocked)
            return pos;
    }
    return from;
}

int GridView::prevUnlockedCol(int from) const
{
    const std::vector<int>& order = model_->ColOrder();
    const int n = model_->Cols();
    for (int i = 1; i <= n; ++i) {
        // The double modulo keeps the position non-negative: from 0 with 5 columns, i 1 gives ((-1
        // % 5) + 5) % 5 = 4.
        const int pos = ((from - i) % n + n) % n;
        const int k = order[static_cast<size_t>(pos)];
        if (model_->ColVisible(k) && !model_->column(k)->ColLocked)
            return pos;
    }
    return from;
}

// ---- scrolling ---------------------------------------------------------------------------

void GridView::ScrollBy(int bar, int code, bool wheel)
{
    lastKeyCode_ = 0;
    const int old0 = GetBarPos(0), old1 = GetBarPos(1);
    HideToolTip();
    const int pos = GetBarPos(bar);
    const int page = SBLargeChange(bar);
    // Codes 0 and 1 step one row or column back or forward (three rows for the wheel), 2 and 3
    // move one page, 6 and 7 go to the ends, and other codes do nothing.
    switch (code) {
    case 0:
        if (IsBarShown(bar) && model_->Cols() > 0) {
            int target = bar == 1 ? prevVisibleRow(pos, wheel ? 3 : 1) : prevUnlockedCol(pos);
            // A result after the start means prevUnlockedCol wrapped past the first column, so the
            // scroll goes to the start instead.
            if (target > pos)
                target = 0;
            SetBarPos(bar, std::max(target, GetBarMin(bar)));
        }
        break;
    case 1:
        if (IsBarShown(bar) && model_->Cols() > 0) {
            int target = bar == 1 ? nextVisibleRow(pos, wheel ? 3 : 1) : nextUnlockedCol(pos);
            // A wrap past the last column goes to the bar's maximum.
            if (target < pos)
                target = GetBarMax(bar);
            SetBarPos(bar, std::min(target, GetBarMax(bar)));
        }
        break;
    case 2:
        // Page steps do not check IsBarShown here; SetBarPos drops them for a hidden bar.
        SetBarPos(bar, std::max(pos - page, GetBarMin(bar)));
        break;
    case 3:
        SetBarPos(bar, std::min(pos + page, GetBarMax(bar)));
        break;
    case 6:
        SetBarPos(bar, GetBarMin(bar));
        break;
    case 7:
        SetBarPos(bar, GetBarMax(bar));
        break;
    default:
        break;
    }
    // Since SetBarPos suppresses Scroll, it is emitted here once, and only if a bar moved.
    if (GetBarPos(0) == old0 && GetBarPos(1) == old1)
        return;
    model_->DrawGrid(model_->PaintingEnabled());
    emit Scroll();
}

void GridView::AutoScroll(int direction)
{
    // 1 scrolls up and 2 down; any other value stops auto-scrolling.
    if (direction != 1 && direction != 2) {
        StopAutoScroll();
        return;
    }
    // A repeat request in the same direction while the timer runs does nothing. A change of
    // direction takes one step at once and restarts the timer.
    const bool running = autoScrollDir_ == direction && autoScrollTimer_.isActive();
    autoScrollDir_ = direction;
    if (running)
        return;
    autoScrollStep();
    // The first step may hit the bar's end and call StopAutoScroll, which zeroes the direction;
    // the timer then stays stopped.
    if (autoScrollDir_ == direction)
        autoScrollTimer_.start();
}

void GridView::StopAutoScroll()
{
    autoScrollDir_ = 0;
    autoScrollTimer_.stop();
}

void GridView::autoScrollStep()
{
    GridModel& g = *model_;
    const int top = GetBarPos(1);
    int newTop = top;
    if (autoScrollDir_ == 1) {
        // At the top, stop.
        if (top <= GetBarMin(1)) {
            StopAutoScroll();
            return;
        }
        newTop = prevVisibleRow(top, 1, false);
        SetBarPos(1, newTop);
        // In multi-select mode the current cell stays on the old top and the new top row is added
        // to the selection. Otherwise the current cell moves to the new top and only that row
        // stays selected.
        if (g.MultiSelect() != 0) {
            g.SetCurrentCell(top, g.CurrentColPosition(), false);
            g.setRowSelected(newTop, true);
        } else {
            g.SetCurrentCell(newTop, g.CurrentColPosition(), false);
            g.SetRowsSelected(false, -1, -1);
            g.setRowSelected(newTop, true);
        }
    } else if (autoScrollDir_ == 2) {
        if (top >= GetBarMax(1)) {
            StopAutoScroll();
            return;
        }
        // Rows per page come from the default row height (at least 1, so no division by zero). A
        // room of 200 with height 20 gives 10.
        const int room = viewport()->height() - g.HeaderBottom() - (g.BorderStyle() == 1 ? 4 : 0);
        const int n = static_cast<int>(std::nearbyint(static_cast<double>(room) / std::max(1, g.DefaultRowHeight())));
        newTop = nextVisibleRow(top, 1, false);
        SetBarPos(1, newTop);
        if (g.MultiSelect() != 0) {
            g.SetCurrentCell(top, g.CurrentColPosition(), false);
            // Selects rows newTop to newTop+n, which is n+1 rows, stopping at the last row.
            for (int r = newTop; r <= std::min(newTop + n, g.LastRow()); ++r)
                g.setRowSelected(r, true);
        } else {
            // The current row goes to about the bottom of the page, e.g. newTop 5 and n 10 give
            // row 14.
            const int row = std::min(newTop + n - 1, g.LastRow());
            g.SetCurrentCell(row, g.CurrentColPosition(), false);
            g.SetRowsSelected(false, -1, -1);
            g.setRowSelected(row, true);
        }
    } else {
        StopAutoScroll();
        return;
    }
    emit g.RowColChanged();
    emit g.SelectionChanged();
    emit Scroll();
    g.DrawGrid(g.PaintingEnabled());
}

void GridView::barAction(int bar, int action)
{
    // Steps of the bars' arrows and pages follow the grid's own rules; the
    // value change that follows raises `Scroll` (scrollContentsBy).
    QScrollBar* sb = bar == 0 ? horizontalScrollBar() : verticalScrollBar();
    const int pos = GetBarPos(bar);
    // Only single steps are rewritten; any other action keeps the position the bar already
    // computed.
    int target = sb->sliderPosition();
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        target = bar == 1 ? nextVisibleRow(pos, 1) : nextUnlockedCol(pos);
        // A wrapped column step goes to the maximum.
        if (target < pos)
            target = GetBarMax(bar);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        target = bar == 1 ? prevVisibleRow(pos, 1) : prevUnlockedCol(pos);
        // A wrapped backward step goes to 0, which the clamp below raises to the bar's minimum if
        // needed.
        if (target > pos)
            target = 0;
        break;
    default:
        return;
    }
    // Steps onto or before the frozen column keep the current position.
    if (bar == 0 && target <= looks_.FreezeAtCol)
        target = pos;
    // Changing the slider position here replaces the move the bar would have applied for this
    // action.
    sb->setSliderPosition(std::clamp(target, GetBarMin(bar), GetBarMax(bar)));
}

void GridView::scrollContentsBy(int, int)
{
    HideToolTip();
    // Without ScrollTrack a dragged thumb moves the position (and raises
    // Scroll) at every step, and the rows follow when the drag ends.
    const bool dragging = horizontalScrollBar()->isSliderDown() || verticalScrollBar()->isSliderDown();
    // Without ScrollTrack the rows are not redrawn while a thumb is held down.
    if (looks_.ScrollTrack || !dragging) {
        surfaceDirty_ = true;
        viewport()->update();
    }
    // Position changes made through SetBarPos or UpdateScrollBars do not emit Scroll here.
    if (!settingBar_) {
        lastKeyCode_ = 0;
        emit Scroll();
    }
}

void GridView::bringIntoView(int row, int position)
{
    const GridModel& g = *model_;
    if (position >= 0 && position < g.Cols()) {
        int left = 0, right = 0;
        GetColumnExtent(position, left, right);
        // A column not scrolled off to the left makes the bar move right one step at a time until
        // the column's right edge is inside the viewport or the bar is at its maximum. A column
        // scrolled off (left at RowNumberWidth-1) moves the bar left until it shows. The extent is
        // measured again after each step.
        if (left - g.RowNumberWidth() >= 0) {
            while (GetBarPos(0) < GetBarMax(0) && right >= viewport()->width()) {
                const int before = GetBarPos(0);
                SetBarPos(0, before + 1);
                // A step that SetBarPos refused, for example at the frozen boundary or on a hidden
                // bar, ends the loop instead of repeating forever.
                if (GetBarPos(0) == before)
                    break;
                GetColumnExtent(position, left, right);
            }
        } else {
            while (left - g.RowNumberWidth() < 1 && GetBarPos(0) > GetBarMin(0)) {
                const int before = GetBarPos(0);
                SetBarPos(0, before - 1);
                if (GetBarPos(0) == before)
                    break;
                GetColumnExtent(position, left, right);
            }
        }
        // UpdateScrollBars keeps the horizontal bar only when its position is above the minimum,
        // so returning to the minimum may hide it.
        if (GetBarPos(0) == GetBarMin(0))
            UpdateScrollBars();
    }
    if (row < 0 || row > g.LastRow())
        return;
    const int top = GetBarPos(1);
    if (row < top || row > g.RowLastVisible() + 1) {
        // A jump (the current row set from outside the page) puts the row at
        // the top; a step past the page's edge scrolls just far enough.
        SetBarPos(1, row);
    } else {
        // The smallest top at which the row still shows whole.
        const int room = viewport()->height() - g.HeaderBottom() - (g.TotalsLineShow() ? g.DefaultRowHeight() : 0);
        int used = 0;
        int newTop = row;
        // Walks up from the row and adds heights until the room is exceeded. With room 100, rows
        // 30 high, row 10 and top 5: 30 (top 10), 60 (9), 90 (8), then 120 breaks, so the top
        // becomes 8. A row that already fits ends at top and causes no scroll.
        for (int r = row; r >= top; --r) {
            if (g.RowVisible(r))
                used += g.RowHeight(r);
            if (used > room)
                break;
            newTop = r;
        }
        if (newTop > top)
            SetBarPos(1, newTop);
    }
    surfaceDirty_ = true;
    viewport()->update();
}

// ---- hit testing ----------------------------------------------------------------------------

int GridView::RowTop(int row) const
{
    const GridModel& g = *model_;
    const int top = GetBarPos(1);
    // Returns -1 for rows above the top, past the end, or not painted.
    if (row < top || row > g.LastRow() || !rowPainted(g.rowAt(row)))
        return -1;
    int y = g.HeaderBottom();
    for (int r = top; r < row; ++r) {
        const GridRow* rec = g.rowAt(r);
        if (rowPainted(rec))
            y += rec->RowHeight;
        // Stops with -1 once the rows before it already fill past the viewport's bottom.
        if (y > viewport()->height())
            return -1;
    }
    return y;
}

void GridView::GetColumnExtent(int position, int& left, int& right) const
{
    const GridModel& g = *model_;
    if (position < 0 || position >= g.Cols())
        return;
    const int first = FirstScrolledColumn();
    const int f = looks_.FreezeAtCol;
    const int rnw = g.RowNumberWidth();
    // Positions between the frozen columns and the first scrolled one are off screen: left becomes
    // RowNumberWidth-1 and right is left as the caller passed it. Invalid positions leave both
    // untouched.
    if (position < first && (f == -1 || position > f) && first > 0) {
        left = rnw - 1;
        return;
    }
    left = rnw;
    const std::vector<int>& order = g.ColOrder();
    for (int q = 0; q < position; ++q) {
        const int k = order[static_cast<size_t>(q)];
        if (positionShown(q, first) && g.ColVisible(k))
            left += g.ColWidthPixels(k);
    }
    const int width = g.ColWidthPixels(order[static_cast<size_t>(position)]);
    right = left + width;
    const int indent = FirstColumnIndent();
    // With an indent of 4 or more, only the first position's left edge moves in; right stays at
    // RowNumberWidth plus the width.
    if (position == 0 && indent >= 4) {
        left = rnw + indent;
        right = left + width - indent;
    }
}

QRect GridView::cellRect(int row, int position) const
{
    const GridModel& g = *model_;
    const int top = RowTop(row);
    // Empty when the row is not on screen or the position is out of range.
    if (top < 0 || position < 0 || position >= g.Cols())
        return {};
    const int k = g.ColOrder()[static_cast<size_t>(position)];
    const int first = FirstScrolledColumn();
    if (!g.ColVisible(k) || !positionShown(position, first))
        return {};
    int x = g.RowNumberWidth();
    for (int q = 0; q < position; ++q) {
        const int kq = g.ColOrder()[static_cast<size_t>(q)];
        if (positionShown(q, first) && g.ColVisible(kq))
            x += g.ColWidthPixels(kq);
    }
    return QRect(x, top, g.ColWidthPixels(k), g.RowHeight(row));
}

QRect GridView::checkBoxRect(int row, int position) const
{
    const GridModel& g = *model_;
    const GridRow* rec = g.rowAt(row);
    // Group header rows have no check boxes.
    if (!rec || rec->RowGroupHeader != 0)
        return {};
    // A negative position asks for the row check box beside the row numbers. It spans from
    // RowNumberWidth+3 to RowNumberWidth+CheckBoxSize over the first cell's height.
    if (position < 0) {
        const QRect first = cellRect(row, 0);
        if (!g.RowCheckBoxes() || first.isEmpty())
            return {};
        const int rnw = g.RowNumberWidth();
        return edges(rnw + 3, first.top(), rnw + g.CheckBoxSize(), first.bottom() + 1);
    }
    const QRect cell = cellRect(row, position);
    const int k = g.ColOrder()[static_cast<size_t>(position)];
    if (cell.isEmpty() || g.ColType(k) != GridColType::CheckBox)
        return {};
    return CellItemRect(1, position, cell, g.CheckBoxSize(), g.CheckBoxSize());
}

QRect GridView::cellButtonRect(int row, int position) const
{
    const GridModel& g = *model_;
    const GridRow* rec = g.rowAt(row);
    const QRect cell = cellRect(row, position);
    if (!rec || rec->RowGroupHeader != 0 || cell.isEmpty())
        return {};
    if (g.ColType(g.ColOrder()[static_cast<size_t>(position)]) != GridColType::Button)
        return {};
    // The button area reaches one pixel further right and down than the cell.
    return cell.adjusted(0, 0, 1, 1);
}

GridHit GridView::hitTest(const QPoint& pos) const
{
    const GridModel& g = *model_;
    GridHit hit;
    const int x = pos.x(), y = pos.y();
    if (x < 0 || y < 0 || x >= viewport()->width() || y >= viewport()->height())
        return hit;
    // Scans shown, visible positions left to right and returns the one under x, or -1 past the
    // last column.
    const auto positionAt = [&]() {
        int left = g.RowNumberWidth();
        const int first = FirstScrolledColumn();
        for (int q = 0; q < g.Cols(); ++q) {
            const int k = g.ColOrder()[static_cast<size_t>(q)];
            if (!positionShown(q, first) || !g.ColVisible(k))
                continue;
            if (x >= left && x < left + g.ColWidthPixels(k))
                return q;
            left += g.ColWidthPixels(k);
        }
        return -1;
    };
    // Vertical bands from the top: caption, then header, then rows.
    if (y < g.CaptionHeight()) {
        hit.area = GridHit::Area::Caption;
        return hit;
    }
    if (y < g.HeaderBottom()) {
        hit.area = GridHit::Area::Header;
        hit.colPos = positionAt();
        return hit;
    }
    int rowTop = g.HeaderBottom();
    // Walks rows from the top until the running top passes the viewport; unpainted rows take no
    // space.
    for (int r = GetBarPos(1); r <= g.LastRow() && rowTop <= viewport()->height(); ++r) {
        const GridRow* rec = g.rowAt(r);
        if (!rowPainted(rec))
            continue;
        if (y < rowTop + rec->RowHeight) {
            hit.row = r;
            if (x < g.RowNumberWidth()) {
                hit.area = GridHit::Area::RowNumber;
            } else {
                hit.colPos = positionAt();
                hit.area = hit.colPos >= 0 ? GridHit::Area::Cell : GridHit::Area::None;
            }
            return hit;
        }
        rowTop += rec->RowHeight;
        // The totals line sits under the last row and is DefaultRowHeight tall.
        if (r == g.LastRow() && g.TotalsLineShow() && y < rowTop + g.DefaultRowHeight()) {
            hit.area = GridHit::Area::Totals;
            hit.colPos = positionAt();
            return hit;
        }
    }
    return hit;
}

}  // namespace corvane
