// GridControl, mouse over the rows: the column and row under a point, the
// press (row check boxes, check-box cells, the selection rules of
// `MultiSelect`, the current cell), the release (cell images, cell buttons),
// and the click and double click the host windows rely on: `CellClick` comes
// before `DblClick`, and the current cell has moved before either.

#include "controls/gridcontrol.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cstdlib>

namespace corvane {

namespace {

int buttonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

}  // namespace

// Maps a display position to a column index through `ColOrder`. Any position outside 0 to
// `Cols()`-1 gives -1, which callers treat as "no column".
int GridControl::colIndexAt(int position) const
{
    const GridModel& g = *model();
    if (position < 0 || position >= g.Cols())
        return -1;
    return g.ColOrder()[static_cast<size_t>(position)];
}

const GridColumn* GridControl::shownColumn(int position) const
{
    // Positions strictly between the frozen columns and the first scrolled column are scrolled out
    // of view and count as not shown. For example, with `FreezeAtCol` 1 and `FirstScrolledColumn`
    // 4, positions 2 and 3 give null.
    if (position < FirstScrolledColumn() && position > FreezeAtCol())
        return nullptr;
    const GridColumn* c = model()->column(colIndexAt(position));
    return c && c->ColVisible ? c : nullptr;
}

// Returns the column index under the last tracked position. If the pointer was outside every
// column, that position is -1 and the result is -1.
int GridControl::MouseCol() const
{
    if (model()->Cols() == 0)
        return 0;
    return colIndexAt(mouseColPos_);
}

// Walks the shown columns left to right and adds up their widths. It returns a display position,
// not a column index.
int GridControl::ColFromX(int x) const
{
    const GridModel& g = *model();
    if (g.Cols() == 0)
        return 0;
    const int rnw = g.RowNumberWidth();
    int sum = 0;
    for (int p = 0; p < g.Cols(); ++p) {
        const GridColumn* c = shownColumn(p);
        if (!c)
            continue;
        // Each column's zone reaches 4 pixels past its right edge.
        if (x > sum && x <= sum + c->ColWidthPixels + rnw + 4)
            return p;
        sum += c->ColWidthPixels;
    }
    return -1;
}

int GridControl::RowFromY(int y) const
{
    const GridModel& g = *model();
    if (g.LastRow() < 0)
        return -1;
    // A y at or above the header bottom is in the header, so it gives no row.
    const int headerBottom = g.HeaderBottom();
    if (headerBottom > 0 && y <= headerBottom)
        return -1;
    int bottom = std::max(headerBottom, 0);
    // Starts at the row `GetBarPos(1)` returns. Hidden or missing rows add no height. For example,
    // with the header bottom at 20 and rows 18 high, y 21..38 gives the first row and 39..56 the
    // next.
    for (int r = GetBarPos(1); r <= g.LastRow(); ++r) {
        const GridRow* rec = g.rowAt(r);
        if (!rec || !rec->RowVisible)
            continue;
        bottom += rec->RowHeight;
        if (bottom >= y)
            return r;
    }
    return -1;
}

// Stores display positions, not column indexes. The release and click handlers read them later.
void GridControl::trackMouse(int x, int y)
{
    mouseColPos_ = ColFromX(x);
    mouseRowPos_ = RowFromY(y);
}

bool GridControl::isSecondPress(const QMouseEvent* event)
{
    // Qt delivers the second press of a double click before the double
    // click itself; the grid treats that press as part of the double click.
    // Event times are compared, as the platform compares them.
    const QPoint pos = event->position().toPoint();
    const QStyleHints* hints = QGuiApplication::styleHints();
    const int distance = hints->mouseDoubleClickDistance();
    // `secondPress_` stops a third quick press from counting as another second press: it compares
    // against the second press and then starts a new pair. For example, with a 400 ms interval,
    // presses at 1000 and 1300 form a pair, and a press at 1500 counts as a first press.
    const bool second = !secondPress_ && lastPressButton_ == event->button()
        && event->timestamp() - lastPressTime_ < static_cast<quint64>(hints->mouseDoubleClickInterval())
        && std::abs(pos.x() - lastPressPos_.x()) <= distance && std::abs(pos.y() - lastPressPos_.y()) <= distance;
    secondPress_ = second;
    lastPressTime_ = event->timestamp();
    lastPressPos_ = pos;
    lastPressButton_ = event->button();
    return second;
}

void GridControl::mousePressEvent(QMouseEvent* event)
{
    // The second press sends no `MouseDown`. The selection and current cell stay as the first
    // press left them.
    if (isSecondPress(event)) {
        event->accept();
        return;
    }
    GridModel& g = *model();
    const QPoint pos = event->position().toPoint();
    int x = pos.x(), y = pos.y();
    int button = buttonOf(event->button());
    int s = gridShiftState(event->modifiers());
    CancelToolTip();
    HideToolTip();
    g.clearRefusals();
    lastShift_ = s;
    afterDblClick_ = false;
    bool selChanged = false;
    // With no rows, or a button other than left, right or middle, only the tooltips and refusals
    // are cleared before `MouseDown`.
    if (button != 0 && g.LastRow() >= 0) {
        editKey_ = 0;
        setLastKeyCode(0);
        StopAutoScroll();
        trackMouse(x, y);
        const int c = ColFromX(x);
        // While `resizeRow_` is set, the press belongs to that row, not to the row under y.
        const int r = resizeRow_ != -1 ? resizeRow_ : RowFromY(y);
        mouseDownX_ = x;
        if (event->button() != Qt::LeftButton) {
            mouseDownRow_ = r;
            // A right or middle press moves the current cell and selects only that row. It leaves
            // the selection alone when the row is already selected under multi-select, and it
            // changes nothing if `UpdateCell` fails.
            if (r >= 0 && (!g.RowSelected(r) || g.MultiSelect() == 0) && UpdateCell(false)) {
                g.SetCurrentCell(r, c, false);
                g.SetRowsSelected(false);
                g.setRowSelected(r, true);
                selChanged = true;
                g.DrawGrid(g.PaintingEnabled());
            }
        } else if (r >= 0 && g.RowLocked(r)) {
            // A press on a locked row is refused outright: no MouseDown.
            event->accept();
            return;
        } else {
            mouseDownRow_ = r;
            dragSelectArmed_ = true;
            setMouseDown(r, true);
            if (y < HeaderBottom()) {
                // A `pointer_` of 9 is the same value `onDblClick` checks before auto-sizing a
                // column.
                if (headersActive() && pointer_ != 9) {
                    pressedHeaderCol_ = c;
                    if (c >= 0)
                        setPressedCol(c);
                }
            } else if (r >= 0) {
                pressOnRow(r, c, x, y, s, selChanged);
            }
        }
    }
    // `SelectionChanged` always reaches the host before `MouseDown`.
    if (selChanged)
        emit g.SelectionChanged();
    emit MouseDown(button, s, x, y);
    event->accept();
}

void GridControl::pressOnRow(int r, int c, int x, int y, int s, bool& selChanged)
{
    GridModel& g = *model();
    if (!UpdateCell(false))
        return;
    // The row check-box zone is the row-number width plus 15 pixels. Toggling it disarms drag
    // selection and skips the selection and current-cell rules.
    if (g.RowCheckBoxes() && x <= g.RowNumberWidth() + 15) {
        dragSelectArmed_ = false;
        g.setRowChecked(r, !g.RowChecked(r));
        emit RowCheckClick(r);
        if (c >= 0)
            g.DrawGrid(g.PaintingEnabled());
        return;
    }
    // The check-box cell toggles first, and the row is still selected by the rules below.
    const bool boxHit = toggleCheckCell(r, c, x, y);

    const bool wasSelected = g.RowSelected(r);
    const int multi = g.MultiSelect();
    const bool ctrl = s & GridShift::Ctrl;
    const bool shift = s & GridShift::Shift;
    // With `MultiSelect` 2, every press toggles the row; with any other non-zero mode, Ctrl+press
    // does. Shift+press replaces the selection with the range from the old current row to the
    // pressed row. `g.row()` is read before `SetCurrentCell` moves it.
    if (multi != 0 && (ctrl || multi == 2)) {
        g.setRowSelected(r, !wasSelected);
        selChanged = true;
    } else if (multi != 0 && shift) {
        g.SetRowsSelected(false);
        g.SetRowsSelected(true, g.row() >= 0 ? g.row() : r, r);
        selChanged = true;
    } else if (multi != 0 || !wasSelected) {
        g.SetRowsSelected(false);
        g.setRowSelected(r, true);
        selChanged = true;
    } else if (ctrl) {
        g.SetRowsSelected(false);
        g.setRowSelected(r, !wasSelected);
        selChanged = true;
    }
    const bool moved = g.SetCurrentCell(r, c, false);
    const int k = colIndexAt(c);
    // Button columns redraw on every press so the button can be drawn pressed.
    if ((k >= 0 && g.ColType(k) == GridColType::Button) || boxHit || moved || selChanged)
        g.DrawGrid(g.PaintingEnabled());
}

// Returns true whenever the press lands in the box, even if `BeforeEdit` cancels, so the caller
// redraws. The box bounds include both edges.
bool GridControl::toggleCheckCell(int r, int c, int x, int y)
{
    GridModel& g = *model();
    const int k = colIndexAt(c);
    if (k < 0 || g.ColType(k) != GridColType::CheckBox || !CanEdit())
        return false;
    const QRect box = checkBoxRect(r, c);
    const int size = g.CheckBoxSize();
    if (box.isEmpty() || x < box.left() || x > box.left() + size || y < box.top() || y > box.top() + size)
        return false;
    bool cancel = false;
    emit BeforeEdit(r, k, cancel);
    if (cancel)
        return true;
    const bool v = !g.CellChecked(r, k);
    QString newValue = v ? QStringLiteral("True") : QStringLiteral("False");
    // `cancel` is still false here, so only an `AfterEdit` handler can stop the new value from
    // being stored.
    emit AfterEdit(r, k, newValue, cancel);
    if (!cancel)
        g.setCellChecked(r, k, v);
    return true;
}

void GridControl::mouseReleaseEvent(QMouseEvent* event)
{
    GridModel& g = *model();
    event->accept();
    if (g.Cols() == 0)
        return;
    const QPoint pos = event->position().toPoint();
    int x = pos.x(), y = pos.y();
    int button = buttonOf(event->button());
    int s = gridShiftState(event->modifiers());
    const bool left = event->button() == Qt::LeftButton;
    if (left) {
        const int c = ColFromX(x);
        const int r = RowFromY(y);
        // A release on a locked row clears the selection and current cell and reports the column.
        // It returns before `MouseUp` and `Click`.
        if (r >= 0 && g.RowLocked(r)) {
            g.SelectedClearAll();
            g.RowColSet(-1, -1);
            if (c >= 0)
                emit ColumnClick(colIndexAt(c));
            return;
        }
        if (!headerRelease(r, c, s & GridShift::Ctrl)) {
            // Cell images and word-wrap toggles act only when the press also started on a row.
            if (r >= 0 && mouseDownRow_ != -1 && mouseRowPos_ >= 0 && mouseColPos_ >= 0)
                releaseOnCell(c, x, y);
            else if (r >= 0 && mouseDownRow_ == -1)
                setHoverCol(-1);
        }
    }
    dragSelectArmed_ = false;
    // This check is outside the left-button branch, so releasing any button over a button column
    // emits `CellButtonClick`. The pressed state is cleared and redrawn first.
    if (mouseRowPos_ != -1 && mouseColPos_ != -1) {
        const int k = colIndexAt(mouseColPos_);
        if (k >= 0 && g.ColType(k) == GridColType::Button) {
            setMouseDown(-1, false);
            g.DrawGrid(g.PaintingEnabled());
            emit CellButtonClick(mouseRowPos_, k);
        }
    } else if (mouseDownRow_ == -1) {
        g.DrawGrid(g.PaintingEnabled());
    }
    pressedHeaderCol_ = swapCol_ = dragCol_ = resizeCol_ = resizeRow_ = -1;
    StopAutoScroll();
    setMouseDown(-1, false);
    if (mouseDownRow_ == -1) {
        setPressedCol(-1);
        setHoverCol(-1);
    }
    emit MouseUp(button, s, x, y);
    lastShift_ = s;
    // `afterDblClick_` is set by `mouseDoubleClickEvent` before the release that ends the double
    // click. That release therefore emits no second `Click`, while the first release has already
    // sent `CellClick`.
    if (left && !afterDblClick_)
        onClick();
    afterDblClick_ = false;
}

void GridControl::releaseOnCell(int c, int x, int y)
{
    GridModel& g = *model();
    Q_UNUSED(c);
    g.setLastNavigatedPosition(mouseColPos_);
    const int k = colIndexAt(mouseColPos_);
    const QRect cell = cellRect(mouseRowPos_, mouseColPos_);
    const GridImageList* images = g.ImageList();
    const auto insideImage = [&](int w, int h) {
        const QRect r = CellItemRect(2, mouseColPos_, cell, w, h);
        return !cell.isEmpty() && x >= r.left() && x <= r.left() + w && y >= r.top() && y <= r.top() + h;
    };
    // An image click needs both a cell image and an image list, and the hit test includes the
    // image's right and bottom edges.
    if (g.CellImage(mouseRowPos_, k) != 0 && images) {
        if (insideImage(images->imageWidth(), images->imageHeight()))
            emit CellImageClick(mouseRowPos_, k);
    } else if (g.CellWordWrap(mouseRowPos_, k) && g.AllowWordWrap() && ExpandRowImage() > 0 && images) {
        if (insideImage(images->imageWidth(), images->imageHeight())) {
            // The word-wrap image toggles the current row between one line and -1. For example,
            // with a vertical offset of 3 and text height 14, one line is 22: a row at 22 becomes
            // -1, and any other height becomes 22.
            const int oneLine = 2 * g.MinVerticalOffset() + g.HeaderTextHeight() + 2;
            if (g.RowHeight(g.row()) == oneLine)
                g.setRowHeight(g.row(), -1);
            else
                g.setRowHeight(g.row(), static_cast<float>(oneLine));
        }
    }
    emit ColumnClick(k);
}

void GridControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Other buttons return without setting `afterDblClick_`, but their release never calls
    // `onClick` anyway.
    if (event->button() != Qt::LeftButton)
        return;
    afterDblClick_ = true;
    onDblClick();
}

void GridControl::onClick()
{
    GridModel& g = *model();
    // Editing starts here only when the edit trigger includes `Click` and the row is not locked.
    // `Click` and `CellClick` need a press that started on a row, and `CellClick` carries the
    // release's modifier state.
    if (mouseRowPos_ >= 0 && !g.RowLocked(mouseRowPos_) && (EditTrigger() & GridEditTrigger::Click))
        BeginOrCommitEdit(false);
    if (mouseDownRow_ != -1) {
        emit Click();
        int shift = lastShift_;
        emit CellClick(mouseRowPos_, colIndexAt(mouseColPos_), shift);
    }
}

void GridControl::onDblClick()
{
    GridModel& g = *model();
    if (mouseRowPos_ >= 0 && !g.RowLocked(mouseRowPos_) && (EditTrigger() & GridEditTrigger::DblClick)) {
        editKey_ = 113;
        BeginOrCommitEdit(false);
    }
    // A double click that did not start on a row sends no `DblClick`. With `pointer_` 9 and column
    // resizing allowed, it auto-sizes the column and updates the scroll bars.
    if (mouseDownRow_ == -1) {
        if (pointer_ == 9 && g.AllowColumnResizing() && mouseColPos_ >= 0) {
            g.ColWidthAutoSize(colIndexAt(mouseColPos_));
            UpdateScrollBars();
            g.DrawGrid(g.PaintingEnabled());
        }
    } else {
        emit DblClick();
    }
}

}  // namespace corvane
