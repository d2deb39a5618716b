// GridControl, keys: the key table (moves of the current cell that skip
// locked rows, Insert and Delete with their Before/After events, Space on
// check boxes and cell buttons, Enter, Esc and F2 for the editor), the
// character handler with the type-ahead search, and the key release. The grid
// sees the editor's keys first; `KeyDown` always reaches the host with the key
// as pressed, even one the grid consumed.

#include "controls/gridcontrol.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace corvane {

namespace {

/// The key code the grid's events report for a Qt key.
int keyCodeOf(const QKeyEvent* e)
{
    // F1 to F24 count up from 112, so F2 is the 113 that handleKeyDown looks for; digits and
    // letters keep Qt's value, which is their upper-case character code, so A is 65, C 67 and V
    // 86.
    const int key = e->key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    return 0;
}

/// The character a key press types (Enter 13, Esc 27), 0 for none.
int charOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e->text();
    // Ctrl and Alt chords type nothing, so Ctrl+A reaches only handleKeyDown; only the first
    // UTF-16 unit of the text counts.
    if (t.isEmpty() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return 0;
    return t.at(0).unicode();
}

}  // namespace

// While the editor has focus, its keys have already come through eventFilter, so they are not
// handled twice here.
void GridControl::keyPressEvent(QKeyEvent* event)
{
    // A key the editor left alone comes up to the grid again: it was handled
    // already when the editor's filter saw it.
    if (!txtEdit_->hasFocus())
        dispatchKey(event, false);
    event->accept();
}

void GridControl::keyReleaseEvent(QKeyEvent* event)
{
    if (!txtEdit_->hasFocus())
        keyRelease(event);
    event->accept();
}

void GridControl::keyRelease(QKeyEvent* event)
{
    // Cleared on every release, so a search suppression set on key down lasts only through that
    // one press.
    searchSuppressed_ = false;
    // Auto-repeat releases emit no KeyUp.
    if (!event->isAutoRepeat()) {
        int k = keyCodeOf(event);
        int s = gridShiftState(event->modifiers());
        emit KeyUp(k, s);
        lastShift_ = s;
    }
}

bool GridControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEdit_) {
        if (event->type() == QEvent::KeyPress) {
            auto* e = static_cast<QKeyEvent*>(event);
            dispatchKey(e, true);
            // A key left unaccepted goes on to the line edit; key releases always go on.
            return e->isAccepted();
        }
        if (event->type() == QEvent::KeyRelease) {
            keyRelease(static_cast<QKeyEvent*>(event));
            return false;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            // A double click in the editor counts as one on the grid.
            onDblClick();
            return true;
        }
    } else if (watched == bound_.data() && event->type() == QEvent::KeyPress) {
        // The grid sees a bound editor's keys first too; what it does not
        // consume the editor handles itself.
        auto* e = static_cast<QKeyEvent*>(event);
        const int k = keyCodeOf(e);
        // A result of 0 from handleChar means the character was eaten.
        bool consumed = handleKeyDown(k, gridShiftState(e->modifiers()), true);
        const int ch = charOf(e);
        if (ch != 0 && (!consumed || k == 13 || k == 27))
            consumed = handleChar(ch) == 0 || consumed;
        return consumed;
    }
    return GridView::eventFilter(watched, event);
}

void GridControl::dispatchKey(QKeyEvent* event, bool fromEditor)
{
    const int k = keyCodeOf(event);
    const int s = gridShiftState(event->modifiers());
    const bool consumed = handleKeyDown(k, s, fromEditor);
    // Keys such as the arrows are consumed and type nothing (charOf gives 0), so they end here.
    int ch = charOf(event);
    // A consumed key types nothing, except Enter and Esc, which the character
    // handler acts on.
    if (ch == 0 || (consumed && k != 13 && k != 27)) {
        event->setAccepted(consumed);
        return;
    }
    const int typed = ch;
    ch = handleChar(ch);
    // Outside the editor, or with no edit open, the character is finished once handleChar has run.
    if (!fromEditor || !editPending_ || ch == 0 || ch == 13 || ch == 27) {
        event->setAccepted(true);
        return;
    }
    ch = editorFilter(ch);
    // An unchanged character is typed by the line edit itself; a changed one is inserted directly,
    // and 0 or backspace inserts nothing.
    if (ch == typed) {
        event->setAccepted(false);  // the editor takes the key itself
    } else {
        if (ch > 0 && ch <= 0xFFFF && ch != 8)
            txtEdit_->insert(QString(QChar(static_cast<char16_t>(ch))));
        event->setAccepted(true);
    }
}

bool GridControl::handleKeyDown(int k, int s, bool fromEditor)
{
    Q_UNUSED(fromEditor);
    GridModel& g = *model();
    HideToolTip();
    g.clearRefusals();
    lastShift_ = s;
    // Painting is off while the key acts and is restored before the single final draw, so the
    // steps in between draw nothing.
    const bool wasPainting = g.PaintingEnabled();
    g.SetPaintingEnabled(false);
    int targetRow = g.row();
    int targetCol = g.CurrentColPosition();
    bool moveSel = true;
    bool repaint = false;
    bool consumed = false;
    const bool shift = s & GridShift::Shift;
    const bool ctrl = s & GridShift::Ctrl;
    const int trigger = EditTrigger();

    switch (k) {
    case 13:
    case 27:
        moveSel = false;
        editKey_ = k;
        // With the Typing trigger, Enter and Esc are consumed here and acted on in handleChar.
        if (trigger & GridEditTrigger::Typing) {
            consumed = true;
        } else if (k == 27) {
            if (editPending_)
                hideEditor();
            consumed = true;
        } else {
            consumed = BeginOrCommitEdit(false);
        }
        break;
    case 45:
        editKey_ = 45;
        // Insert is consumed whether or not inserting is allowed; the target is read again
        // afterwards because the new row becomes current.
        consumed = true;
        if (g.AllowInsert() && !editPending_)
            repaint = keyInsert();
        targetRow = g.row();
        targetCol = g.CurrentColPosition();
        break;
    case 46:
        // Delete is consumed only when deleting is allowed and no edit is open.
        if (g.AllowDelete() && !editPending_) {
            targetRow = g.row();
            repaint = keyDelete(targetRow);
            targetCol = g.CurrentColPosition();
            consumed = true;
        }
        break;
    case 113:
        moveSel = false;
        editKey_ = 113;
        if (trigger & GridEditTrigger::F2)
            consumed = BeginOrCommitEdit(false);
        break;
    case 32:
        // While editing, Space is left to the editor.
        if (editPending_)
            break;
        moveSel = false;
        consumed = keySpace(repaint);
        break;
    case 65:
        moveSel = false;
        // Select-all needs Ctrl and the Ctrl bit (2) in MultiSelect; the suppression keeps
        // type-ahead off until the key is released.
        if (g.MultiSelect() & s & GridShift::Ctrl) {
            searchSuppressed_ = true;
            g.SetRowsSelected(true);
            emit g.SelectionChanged();
            repaint = true;
            consumed = true;
        }
        break;
    case 67:
    case 86:
        if (ctrl)
            searchSuppressed_ = true;
        break;
    case 38:
    case 40:
        editKey_ = k;
        // With Shift and the Shift bit (1) in MultiSelect, the earlier selection is kept and the
        // new row adds to it. The row moves only when UpdateCell(false) returns true.
        if (g.MultiSelect() & s & GridShift::Shift)
            moveSel = false;
        if (UpdateCell(false)) {
            targetRow = g.NextUnlockedRow(k == 38);
            consumed = true;
        }
        break;
    case 37:
    case 39:
        // With no editor open, Left and Right step to the next visible, unlocked column. In an
        // editor that F2 did not open and that is not bound, they commit only with the caret at
        // the edge of the text, such as Left at caret 0.
        if (!editPending_) {
            targetCol = k == 37 ? gridPrevUnlockedCol(g, false) : gridNextUnlockedCol(g, false);
            g.setLastNavigatedPosition(targetCol);
            editKey_ = 0;
            consumed = true;
        } else if (editKey_ != 113 && !bound_) {
            const int caret = txtEdit_->cursorPosition();
            const bool atEdge = k == 37 ? caret == 0 : caret >= static_cast<int>(txtEdit_->text().size());
            if (atEdge) {
                editKey_ = k;
                consumed = BeginOrCommitEdit(false);
            }
        }
        break;
    case 33:
    case 34:
        editKey_ = k;
        consumed = true;
        if (!editPending_ && g.row() >= 0) {
            if (k == 33) {
                // PageUp walks up from the first visible row, adding the heights of visible rows
                // to HeaderBottom until a page overflows; that row becomes the vertical bar's
                // position.
                int used = g.HeaderBottom();
                int r = g.RowFirstVisible();
                for (; r >= 0; --r) {
                    if (g.RowVisible(r))
                        used += g.RowHeight(r);
                    if (used > viewport()->height())
                        break;
                }
                targetRow = std::max(r, 0);
                SetBarPos(1, targetRow);
                repaint = true;
            } else if (g.row() < g.LastRow()) {
                // Page keys leave editKey_ at 33 or 34, which skips the final current-cell step,
                // so they only scroll and redraw.
                targetRow = std::min(g.RowLastVisible(), g.LastRow());
                SetBarPos(1, targetRow);
                repaint = true;
            }
        }
        break;
    case 36:
    case 35: {
        editKey_ = k;
        const bool home = k == 36;
        // With Shift or Ctrl, Home and End go to the first or last row; without them, to the first
        // or last open column.
        if (shift || ctrl) {
            if (UpdateCell(false)) {
                if (shift && g.MultiSelect() != 0) {
                    moveSel = false;
                    // Shift+Home from row 5 selects rows 1 to 5 here; Shift+End selects from the
                    // current row to the last.
                    g.SetRowsSelected(false);
                    // Row 0 itself is selected by the final step, as the new current row.
                    if (home && g.row() >= 1)
                        g.SetRowsSelected(true, 1, g.row());
                    else if (!home)
                        g.SetRowsSelected(true, std::max(g.row(), 0), g.LastRow());
                    emit g.SelectionChanged();
                }
                targetRow = home ? 0 : g.LastRow();
                SetBarPos(1, home ? GetBarMin(1) : GetBarMax(1));
                consumed = true;
            }
        } else if (!editPending_) {
            targetCol = home ? gridNextUnlockedCol(g, true) : gridPrevUnlockedCol(g, true);
            g.setLastNavigatedPosition(targetCol);
            SetBarPos(0, home ? GetBarMin(0) : GetBarMax(0));
            consumed = true;
        }
        break;
    }
    default:
        break;
    }

    g.SetPaintingEnabled(wasPainting);
    setLastKeyCode(editKey_);
    // The target row is selected, clearing the others unless moveSel is false, and is then made
    // current, with one draw if anything changed. A targetRow of -1 moves only the column.
    if (consumed && editKey_ != 33 && editKey_ != 34) {
        bool moved = false;
        if (targetRow != -1 && targetRow <= g.LastRow()) {
            if (moveSel && targetRow != g.row() && g.SetRowsSelected(false))
                repaint = true;
            if (!g.RowSelected(targetRow)) {
                g.setRowSelected(targetRow, true);
                repaint = true;
                emit g.SelectionChanged();
            }
            moved = g.SetCurrentCell(targetRow, targetCol, true);
        } else if (targetRow == -1 && targetCol != g.CurrentColPosition()) {
            moved = g.SetCurrentCell(-1, targetCol, true);
        }
        if (moved || repaint || g.PendingRefresh())
            g.DrawGrid(g.PaintingEnabled());
    } else if ((consumed && repaint) || g.PendingRefresh()) {
        g.DrawGrid(g.PaintingEnabled());
    }
    int keyCode = k;
    int shiftState = s;
    emit KeyDown(keyCode, shiftState);
    return consumed;
}

bool GridControl::keyInsert()
{
    GridModel& g = *model();
    bool cancel = false;
    // BeforeInsert can cancel through its reference argument; the new row goes at the current
    // row's position, or at 0 when there is none.
    emit BeforeInsert(g.row(), cancel);
    if (cancel)
        return false;
    const int at = std::max(g.row(), 0);
    const int added = g.AddItem(QString(), at, false, true, false, true, 0);
    g.RowColSet(added, -1);
    emit AfterInsert(g.row());
    return true;
}

bool GridControl::keyDelete(int& targetRow)
{
    GridModel& g = *model();
    bool repaint = false;
    if (g.LastRow() >= 0 && g.row() >= 0) {
        bool cancel = false;
        // FocusRectMode 2 empties the current cell instead of removing the row, except in
        // check-box or locked columns; BeforeEdit and BeforeDelete share one cancel flag, so
        // either of them can cancel.
        if (g.FocusRectMode() == 2) {
            const int k = g.col();
            const GridColumn* c = g.column(k);
            if (g.CurrentColPosition() != -1 && c && c->ColType != GridColType::CheckBox && !c->ColLocked) {
                emit BeforeEdit(g.row(), k, cancel);
                emit BeforeDelete(g.row(), cancel);
                if (!cancel) {
                    g.setCellText(g.row(), k, QString());
                    QString empty;
                    emit AfterEdit(g.row(), k, empty, cancel);
                    emit AfterDelete();
                    repaint = true;
                }
            }
        } else {
            emit BeforeDelete(g.row(), cancel);
            if (!cancel) {
                g.RemoveItem(-1);
                emit AfterDelete();
                repaint = true;
            }
        }
    }
    // Removing the last of 5 rows leaves LastRow at 3, so a targetRow of 4 becomes -1.
    if (targetRow > g.LastRow())
        targetRow = -1;
    return repaint;
}

bool GridControl::keySpace(bool& repaint)
{
    GridModel& g = *model();
    if (g.row() < 0)
        return false;
    const int k = g.col();
    const int type = g.CurrentColPosition() != -1 ? g.ColType(k) : -1;
    // Row check boxes take precedence over the cell's column type.
    if (g.RowCheckBoxes()) {
        searchSuppressed_ = true;
        repaint = true;
        g.setRowChecked(g.row(), !g.RowChecked(g.row()));
        emit RowCheckClick(g.row());
        return true;
    }
    if (type == GridColType::Button) {
        // The key acts on the current cell, so the event names its row (not
        // the row the mouse last passed over).
        emit CellButtonClick(g.row(), k);
        // Returns false, so the space still goes on to the character handler.
        return false;
    }
    // A check-box cell toggles only when editing is allowed and BeforeEdit does not cancel.
    if (type == GridColType::CheckBox && CanEdit()) {
        repaint = true;
        bool cancel = false;
        emit BeforeEdit(g.row(), k, cancel);
        if (!cancel) {
            const bool v = !g.CellChecked(g.row(), k);
            g.setCellChecked(g.row(), k, v);
            QString text = g.CellText(g.row(), k);
            emit AfterEdit(g.row(), k, text, cancel);
            g.DrawGrid(true);
            return true;
        }
    }
    return false;
}

// Returns the character still to be acted on, or 0 once it has been consumed.
int GridControl::handleChar(int ch)
{
    if (!KeysEnabled())
        return 0;
    bool consumed = false;
    const int trigger = EditTrigger();
    if (trigger & GridEditTrigger::Typing) {
        if (editPending_) {
            if (ch == 27) {
                hideEditor();
                ch = 0;
                consumed = true;
            } else if (ch == 13 && BeginOrCommitEdit(true)) {
                ch = 0;
                consumed = true;
            }
        } else if (ch != 27 && ch != 13) {
            // A typed character opens the editor and, after the filter, replaces the cell's text.
            BeginOrCommitEdit(false);
            if (editPending_ && !bound_) {
                ch = editorFilter(ch);
                // A character the filter dropped leaves the cell's text in the editor.
                if (ch != 0 && ch != 13) {
                    txtEdit_->setText(QString(QChar(static_cast<char16_t>(ch))));
                    txtEdit_->setCursorPosition(1);
                }
            }
        }
    }
    // EatKeys swallows any Enter or Esc that nothing else took, so KeyPress never sees them.
    if (!consumed && (ch == 27 || ch == 13) && (trigger & GridEditTrigger::EatKeys)) {
        ch = 0;
        consumed = true;
    }
    // Type-ahead takes only letters and digits below 256, and never while editing or while
    // suppressed.
    if (!consumed && !searchSuppressed_ && !editPending_ && ch > 0 && ch < 256
        && QChar(static_cast<char16_t>(ch)).isLetterOrNumber())
        typeAhead(QChar(static_cast<char16_t>(ch)));
    if (!consumed && ch != 0)
        emit KeyPress(ch);
    return ch;
}

void GridControl::typeAhead(QChar ch)
{
    GridModel& g = *model();
    // The row found is scrolled to, capped at the bar's maximum, and made current; when nothing
    // matches, everything stays as it was.
    const QString text = search_.add(ch, clock_.elapsed());
    const int r = g.FindItem(text, g.SearchColumn(), 4, false, 0);
    if (r < 0)
        return;
    SetBarPos(1, std::min(r, GetBarMax(1)));
    g.SetCurrentCell(r, g.CurrentColPosition(), true);
    g.DrawGrid(g.PaintingEnabled());
}

}  // namespace corvane
