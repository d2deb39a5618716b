#pragma once
// GridControl: the grid widget with its input. GridView paints; this class
// adds what the user does to it, in four parts:
//
//   gridedit.cpp         the in-place editor `txtEdit`: opening, placing,
//                        filtering typed characters, committing and dropping
//   gridkeys.cpp         the key table, Insert and Delete, check-box Space and
//                        the type-ahead search
//   gridmouse.cpp        presses, releases, clicks and double clicks over the
//                        rows: selection, check boxes, cell buttons
//   gridheaderinput.cpp  the mouse-move order, header clicks that sort, column
//                        and row edges resized, headers swapped or dragged,
//                        hot headers
//
// Rows are display positions; `Col` in the events is a column index. Every
// event is a direct signal: values passed by reference are read back when the
// handler returns. Nothing here runs a nested event loop: the type-ahead
// window is a timestamp and the drag autoscroll the view's timer.

#include "controls/gridinputrules.h"
#include "controls/gridview.h"

#include <QElapsedTimer>
#include <QPointer>

class QLineEdit;

namespace corvane {

class GridControl : public GridView {
    Q_OBJECT
public:
    explicit GridControl(QWidget* parent = nullptr);
    ~GridControl() override;

    // ---- editing (gridedit.cpp) ------------------------------------------------
    [[nodiscard]] bool EditPending() const override { return editPending_; }
    /// Commits the open edit; false when the host cancelled it in `AfterEdit`
    /// (the edit stays open); true otherwise, also with no edit open.
    bool UpdateCell(bool bAllowMove = false);
    /// Opens the editor on a cell even when `AllowEdit` is off.
    void ForceCellEdit(int lNewRow, int lNewCol, bool bBlankCell);
    /// Drops the open edit without writing the cell and without events.
    void CancelEdit();
    [[nodiscard]] int EditRow() const { return editRow_; }
    [[nodiscard]] int EditColPos() const { return editColPos_; }
    [[nodiscard]] int EditKey() const { return editKey_; }
    [[nodiscard]] QLineEdit* editor() const { return txtEdit_; }

    // ---- mouse state (gridmouse.cpp) -----------------------------------------------
    /// The column index under the mouse at the last move (-1 none, 0 without columns).
    [[nodiscard]] int MouseCol() const;
    [[nodiscard]] int MouseRow() const { return mouseRowPos_; }
    /// The display position of the column under x, -1 none.
    [[nodiscard]] int ColFromX(int x) const;
    /// The display position of the row under y, -1 none.
    [[nodiscard]] int RowFromY(int y) const;
    /// Whether the pointer shows a sizing arrow: 9 column edge, 7 row edge, 0 none.
    [[nodiscard]] int SizingPointer() const { return pointer_; }

signals:
    void RequestEdit(int Row, int Col, bool& Cancel);
    void EditKeyPress(int Col, int& KeyAscii);
    void AfterEdit(int Row, int Col, QString& NewValue, bool& Cancel);
    void BeforeEdit(int Row, int Col, bool& Cancel);
    void BeforeInsert(int Row, bool& Cancel);
    void AfterInsert(int Row);
    void BeforeDelete(int Row, bool& Cancel);
    void AfterDelete();
    void RowCheckClick(int Row);
    void CellButtonClick(int Row, int Col);
    void CellImageClick(int Row, int Col);
    void CellHandClick(int Row, int Col, int& Shift);
    void CellClick(int Row, int Col, int& Shift);
    void ColumnClick(int Col);
    void ColumnSizeChanged(int Col, int MoveControl);
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseDown(int& Button, int& Shift, int& X, int& Y);
    void MouseMove(int& Button, int& Shift, int& X, int& Y);
    void MouseUp(int& Button, int& Shift, int& X, int& Y);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void DrawGridPass(QPainter& p, bool hideFocus) override;

private:
    // editing
    [[nodiscard]] bool CanEdit() const;
    void EditCell(int row, int colPos);
    bool BeginOrCommitEdit(bool bAllowMove);
    void MoveEditor();
    void openBoundEditor(int row, int k);
    [[nodiscard]] QFont editorFont(int row, int k) const;
    void hideEditor();
    /// The editor's own character handling: the column's filter, then `EditKeyPress`.
    int editorFilter(int ch);

    // keys
    /// The key table; true when the key was consumed.
    bool handleKeyDown(int k, int s, bool fromEditor);
    /// The character handler; returns the character as it should reach the editor.
    int handleChar(int ch);
    void typeAhead(QChar ch);
    bool keyInsert();
    bool keyDelete(int& targetRow);
    bool keySpace(bool& repaint);
    void dispatchKey(QKeyEvent* event, bool fromEditor);
    void keyRelease(QKeyEvent* event);

    // mouse
    [[nodiscard]] int colIndexAt(int position) const;
    /// The column at a display position when it takes room on screen (not
    /// hidden, not scrolled out unless frozen), else nullptr.
    [[nodiscard]] const GridColumn* shownColumn(int position) const;
    void trackMouse(int x, int y);
    [[nodiscard]] bool isSecondPress(const QMouseEvent* event);
    void pressOnRow(int r, int c, int x, int y, int s, bool& selChanged);
    bool toggleCheckCell(int r, int c, int x, int y);
    void releaseOnCell(int c, int x, int y);
    void onClick();
    void onDblClick();

    // header and edges
    void headerFeedback(int y, Qt::MouseButtons buttons);
    void heldMove(int x, int y, Qt::KeyboardModifiers mods);
    void scanEdges(int x, int y);
    /// A left release's header part; false when the cell click should follow.
    bool headerRelease(int r, int c, bool ctrl);
    void setPointer(int pointer);
    [[nodiscard]] bool headersActive() const;

    // edit state
    QLineEdit* txtEdit_ = nullptr;
    bool editPending_ = false;
    int editRow_ = 0;
    int editColPos_ = 0;
    int editKey_ = 0;
    QPointer<QWidget> bound_;            ///< the host's editor of the edited column, if any
    QPointer<QWidget> editorOldParent_;  ///< where the bound editor came from
    bool forcing_ = false;  ///< ForceCellEdit opens an edit whatever `AllowEdit` says
    bool committing_ = false;  ///< UpdateCell is waiting on the host's AfterEdit

    // key state
    GridTypeAhead search_;
    QElapsedTimer clock_;
    bool searchSuppressed_ = false;
    int lastShift_ = 0;

    // mouse state
    int mouseColPos_ = 0;
    int mouseRowPos_ = -1;
    int mouseDownRow_ = -1;
    int mouseDownX_ = 0;
    bool dragSelectArmed_ = false;
    bool afterDblClick_ = false;
    bool secondPress_ = false;        ///< the press that begins a double click
    quint64 lastPressTime_ = 0;
    QPoint lastPressPos_;
    Qt::MouseButton lastPressButton_ = Qt::NoButton;
    int pointer_ = 0;

    // header and edge state
    int pressedHeaderCol_ = -1;
    int swapCol_ = -1;
    int dragCol_ = -1;
    int resizeCol_ = -1;
    int colResizeLeft_ = 0;
    int resizeRow_ = -1;
    int rowResizeTop_ = 0;
    bool edgeScanBusy_ = false;
};

}  // namespace corvane
