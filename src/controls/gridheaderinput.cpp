// GridControl, headers and edges: the order of a mouse move (hit testing,
// hot headers, resizing, the selection drag, swapping or dragging a header,
// the edge scan that shows the sizing pointers), and the header part of a
// release: a swap or drag put into the column order, a resize finished, or a
// sorting click (ascending, descending, back to the stored order; with Ctrl a
// second key).

#include "controls/gridcontrol.h"

#include <QMouseEvent>

#include <algorithm>

namespace corvane {

namespace {

// Left counts 1, right 2 and middle 4, so left and middle held together give 5; any other button
// is dropped.
int buttonsOf(Qt::MouseButtons b)
{
    return ((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) | ((b & Qt::MiddleButton) ? 4 : 0);
}

/// The narrowest column and the lowest row the mouse may make.
constexpr int MinColumnPixels = 5;

}  // namespace

// headerFeedback does nothing unless one of these is allowed, so hover highlighting needs one of
// them as well.
bool GridControl::headersActive() const
{
    const GridModel& g = *model();
    return g.AllowColumnSort() || g.AllowColumnSwap() || g.AllowColumnDrag();
}

// The last code is kept so the cursor changes only on a new code: 9 shows horizontal sizing, 7
// vertical sizing, and anything else the default cursor.
void GridControl::setPointer(int pointer)
{
    if (pointer == pointer_)
        return;
    pointer_ = pointer;
    if (pointer == 9)
        viewport()->setCursor(Qt::SizeHorCursor);
    else if (pointer == 7)
        viewport()->setCursor(Qt::SizeVerCursor);
    else
        viewport()->unsetCursor();
}

void GridControl::mouseMoveEvent(QMouseEvent* event)
{
    // MouseEnter and the delayed tool tip of the cell under the mouse.
    GridView::mouseMoveEvent(event);
    event->accept();
    GridModel& g = *model();
    const QPoint pos = event->position().toPoint();
    int x = pos.x(), y = pos.y();
    int button = buttonsOf(event->buttons());
    int s = gridShiftState(event->modifiers());
    g.clearRefusals();
    // True only while scanEdges runs; a move arriving then returns before MouseMove is emitted.
    if (edgeScanBusy_)
        return;
    if (g.LastRow() >= 0) {
        trackMouse(x, y);
        headerFeedback(y, event->buttons());
        // Edges are scanned only with no button held, because the scan resets resizeCol_ and
        // resizeRow_, which would end a resize in progress.
        if (event->buttons() & Qt::LeftButton)
            heldMove(x, y, event->modifiers());
        else if (event->buttons() == Qt::NoButton)
            scanEdges(x, y);
    }
    emit MouseMove(button, s, x, y);
}

void GridControl::leaveEvent(QEvent* event)
{
    GridView::leaveEvent(event);
    // Zeroing pointer_ lets setPointer set a sizing cursor again once the mouse comes back.
    pointer_ = 0;
    viewport()->unsetCursor();
}

void GridControl::headerFeedback(int y, Qt::MouseButtons buttons)
{
    const GridModel& g = *model();
    if (!headersActive())
        return;
    // Before a swap or drag starts, a pressed header is drawn pressed only while the mouse stays
    // over that same header in the header row (mouseRowPos_ -1).
    if (pressedHeaderCol_ != -1 && swapCol_ == -1 && dragCol_ == -1)
        setPressedCol(mouseRowPos_ == -1 && pressedHeaderCol_ == mouseColPos_ ? pressedHeaderCol_ : -1);
    if (buttons == Qt::NoButton && g.AllowColumnHover()) {
        if (y < HeaderBottom() && mouseColPos_ != HoverCol())
            setHoverCol(mouseColPos_);
        else if (y >= HeaderBottom() && HoverCol() != -1)
            setHoverCol(-1);
    }
}

void GridControl::heldMove(int x, int y, Qt::KeyboardModifiers mods)
{
    GridModel& g = *model();
    // Held actions are tried in this order, each ending the move: row resize, column resize,
    // selection drag, then header swap or drag. A 20-pixel row grabbed at y 100 has rowResizeTop_
    // 80, so moving to y 110 asks for 30 pixels.
    if (resizeRow_ != -1) {
        // Never lower than one pixel above the least row height.
        const int h = std::max(y - rowResizeTop_, g.DefaultRowHeight() + 1);
        if (h != g.RowHeight(resizeRow_)) {
            g.setRowHeight(resizeRow_, static_cast<float>(h));
            g.DrawGrid(g.PaintingEnabled());
        }
        return;
    }
    if (resizeCol_ != -1) {
        // resizeCol_ holds a position, mapped here to the column index; the width is compared in
        // pixels but stored in ScaleUnits.
        const int k = colIndexAt(resizeCol_);
        const int w = std::max(x - colResizeLeft_, MinColumnPixels);
        if (k >= 0 && w != g.ColWidthPixels(k)) {
            g.setColWidth(k, static_cast<float>(gridUnitsFromPixels(g, w)));
            g.DrawGrid(g.PaintingEnabled());
            emit ColumnSizeChanged(k, g.column(k)->ColMoveControl);
            if (editPending_)
                MoveEditor();
        }
        return;
    }
    if (mouseDownRow_ != -1) {
        // Dragging above the viewport scrolls with direction 1, below it with direction 2; with
        // Shift, Ctrl or Alt held the selection is left alone.
        if (y < 0 && dragSelectArmed_) {
            AutoScroll(1);
        } else if (y > viewport()->height() && dragSelectArmed_) {
            AutoScroll(2);
        } else if (!(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) && dragSelectArmed_
                   && mouseRowPos_ >= 0) {
            // The first move back inside while scrolling only stops the scroll; the selection
            // follows on the next move.
            if (AutoScrollDir() != 0) {
                StopAutoScroll();
                return;
            }
            g.SetRowsSelected(false);
            if (g.MultiSelect() != 0)
                g.SetRowsSelected(true, mouseDownRow_, mouseRowPos_);
            else
                g.setRowSelected(mouseRowPos_, true);
            if (g.SetCurrentCell(mouseRowPos_, mouseColPos_, false)) {
                emit g.SelectionChanged();
                g.DrawGrid(g.PaintingEnabled());
            }
        }
        return;
    }
    if (editPending_)
        return;
    // A header held and moved: swapped with, or moved to, the column under
    // the release; it is drawn pressed meanwhile.
    int* moving = g.AllowColumnSwap() ? &swapCol_ : g.AllowColumnDrag() ? &dragCol_ : nullptr;
    // Swap wins when both are allowed; moving points at the member in use, so one path serves
    // either.
    if (!moving)
        return;
    // The first held move after a header press starts the action from that header.
    if (pressedHeaderCol_ != -1 && *moving == -1)
        *moving = pressedHeaderCol_;
    if (*moving != -1)
        setPressedCol(*moving);
}

void GridControl::scanEdges(int x, int y)
{
    GridModel& g = *model();
    int chosen = 0;
    // Both are cleared on every plain move, so a pointer that leaves an edge is no longer ready to
    // resize.
    resizeCol_ = -1;
    resizeRow_ = -1;
    edgeScanBusy_ = true;
    if (mouseRowPos_ == -1 && g.AllowColumnResizing()) {
        // Edges add the row-number width and then each shown column's pixels, and match within 3
        // pixels either side: with row numbers 30 wide and a first column of 80, x from 107 to 113
        // picks position 0. colResizeLeft_ is that column's left edge.
        int edge = g.RowNumberWidth();
        for (int p = 0; p < g.Cols(); ++p) {
            const GridColumn* c = shownColumn(p);
            if (!c)
                continue;
            edge += c->ColWidthPixels;
            if (edge - 4 < x && x < edge + 4) {
                chosen = 9;
                resizeCol_ = p;
                colResizeLeft_ = x - c->ColWidthPixels;
                break;
            }
        }
    } else if (mouseRowPos_ >= 0 && g.AllowRowResizing()) {
        // Row bottoms are summed from HeaderBottom, starting at the vertical bar's position; the
        // row resized is the one 8 pixels above the pointer, whose bottom is the edge found.
        int bottom = g.HeaderBottom();
        for (int r = GetBarPos(1); r <= g.LastRow(); ++r) {
            if (!g.RowVisible(r))
                continue;
            bottom += g.RowHeight(r);
            if (bottom - 4 < y && y < bottom + 4) {
                const int above = RowFromY(y - 8);
                if (above >= 0) {
                    chosen = 7;
                    resizeRow_ = above;
                    rowResizeTop_ = y - g.RowHeight(above);
                }
                break;
            }
        }
    }
    edgeScanBusy_ = false;
    setPointer(chosen);
}

// True when the release ended a header action or a resize; false only for a release on a data row
// while none of these was under way.
bool GridControl::headerRelease(int r, int c, bool ctrl)
{
    GridModel& g = *model();
    if (swapCol_ != -1) {
        // Swapping positions 1 and 3 turns [0,1,2,3] into [0,3,2,1]; a release on the same column
        // or off the headers is still consumed.
        if (c >= 0 && c != swapCol_) {
            std::vector<int> order = g.ColOrder();
            std::swap(order[static_cast<size_t>(c)], order[static_cast<size_t>(swapCol_)]);
            g.setColOrder(order);
            g.RefreshOrDefer();
            emit g.ColumnOrderChanged(c, swapCol_);
        }
        return true;
    }
    if (dragCol_ != -1) {
        // Dragging from position 0 to 2 turns [0,1,2,3] into [1,2,3], then [1,2,0,3]; the current
        // column's index is read first and set again after the order changes.
        if (c >= 0 && c != dragCol_) {
            std::vector<int> order = g.ColOrder();
            const int moved = order[static_cast<size_t>(dragCol_)];
            order.erase(order.begin() + dragCol_);
            order.insert(order.begin() + c, moved);
            const int current = g.col();
            g.setColOrder(order);
            if (current >= 0)
                g.RowColSet(-1, current);
            g.RefreshOrDefer();
            emit g.ColumnOrderChanged(c, dragCol_);
        }
        return true;
    }
    if (resizeCol_ != -1 || resizeRow_ != -1) {
        UpdateScrollBars();
        g.DrawGrid(g.PaintingEnabled());
        return true;
    }
    if (r != -1)
        return false;
    // Sorting needs the release on the header that was pressed; ColumnClick goes out for a release
    // on any header.
    if (c >= 0 && c == pressedHeaderCol_) {
        if (g.AllowColumnSort())
            gridSortClick(g, colIndexAt(c), ctrl);
        else
            setHoverCol(-1);
    }
    if (c >= 0)
        emit ColumnClick(colIndexAt(c));
    return true;
}

}  // namespace corvane
