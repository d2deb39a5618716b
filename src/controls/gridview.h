#pragma once
// GridView: the grid control as a widget. It owns a GridModel (the data core)
// and paints it itself: caption band, column headers, row numbers, striped
// and highlighted rows, check boxes, cell buttons, progress bars, images,
// wrapped text, grid lines, the totals line and the focus rectangle, in one of
// eight header looks and seven colour schemes (gridappearance.h).
//
// Scrolling is by whole rows and columns: the vertical bar's value is the row
// number at the top, the horizontal bar's value the display position of the
// first column shown after the frozen ones. A wheel notch moves three rows,
// with Ctrl one column; `Scroll` is raised only when a position changed.
//
// A paint touches only the rows and columns on screen, so a grid of 100,000
// rows paints as fast as one of 100. The grid keeps its last picture: a
// repaint the data core asks for (`paintRequested`) redraws it at the next
// paint event, and while `Redraw` is off the old picture stays on screen.
// Nothing here runs a nested event loop: the tool-tip delay and the drag
// autoscroll are timers, so a window that fills or sorts a grid is never
// re-entered meanwhile.
//
// Column edges and the row-number width come from the last paint, as the
// mouse and editor placement expect.
//
// Input: the editing, key and mouse layers build on the hit-testing helpers
// (hitTest, cellRect, checkBoxRect, cellButtonRect, GetColumnExtent, RowTop),
// the painting state they set (setMouseDown, setLastKeyCode, setHoverCol,
// setPressedCol), EditPending, AutoScroll and CancelToolTip, and override the
// virtual event handlers; this class itself only tracks the mouse for
// MouseEnter/MouseLeave and tool tips. GridControl (gridcontrol.h) is the
// grid with those layers: a window whose user edits, clicks or types in a
// grid places a GridControl.

#include "controls/gridappearance.h"
#include "controls/gridfaces.h"
#include "controls/gridmodel.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>

#include <memory>

class QPainter;

namespace corvane {

class GridToolTipWindow;

/// What lies under a point of the grid's surface.
struct GridHit {
    enum class Area { None, Caption, Header, RowNumber, Cell, Totals };
    Area area = Area::None;
    int row = -1;     ///< row number (Cell, RowNumber)
    int colPos = -1;  ///< display position (Cell, Header, Totals)
};

class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    [[nodiscard]] GridModel* model() const { return model_.get(); }
    [[nodiscard]] const GridAppearance& looks() const { return looks_; }

    // ---- lifecycle and stored settings ---------------------------------------
    /// Starting values of a grid placed on a window (no stored settings).
    void InitProperties();
    /// Reads a window's stored settings (absent keys take their defaults).
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // ---- appearance properties -------------------------------------------------
    [[nodiscard]] int ThemeStyle() const { return looks_.ThemeStyle; }
    void setThemeStyle(int v);
    [[nodiscard]] int ThemeColor() const { return looks_.ThemeColor; }
    void setThemeColor(int v);
    [[nodiscard]] OleColor ThemeCustomColorFrom() const { return looks_.ThemeCustomColorFrom; }
    void setThemeCustomColorFrom(OleColor v);
    [[nodiscard]] OleColor ThemeCustomColorTo() const { return looks_.ThemeCustomColorTo; }
    void setThemeCustomColorTo(OleColor v);
    [[nodiscard]] OleColor ForeColorEdit() const { return looks_.ForeColorEdit; }
    void setForeColorEdit(OleColor v);
    [[nodiscard]] OleColor ForeColorHdr() const { return looks_.ForeColorHdr; }
    void setForeColorHdr(OleColor v);
    [[nodiscard]] OleColor ForeColorSel() const { return looks_.ForeColorSel; }
    void setForeColorSel(OleColor v);
    [[nodiscard]] OleColor GridColor() const { return looks_.GridColor; }
    void setGridColor(OleColor v);
    [[nodiscard]] int GridLines() const { return looks_.GridLines; }
    void setGridLines(int v);
    [[nodiscard]] int GridLineWidth() const { return looks_.GridLineWidth; }
    void setGridLineWidth(int v);
    [[nodiscard]] OleColor FocusRectColor() const { return looks_.FocusRectColor; }
    void setFocusRectColor(OleColor v);
    [[nodiscard]] int FocusRectStyle() const { return looks_.FocusRectStyle; }
    void setFocusRectStyle(int v);
    [[nodiscard]] bool FocusRectHide() const { return looks_.FocusRectHide; }
    void setFocusRectHide(bool v);
    [[nodiscard]] bool FocusRowHighlight() const { return looks_.FocusRowHighlight; }
    void setFocusRowHighlight(bool v);
    [[nodiscard]] int FocusRowHighlightStyle() const { return looks_.FocusRowHighlightStyle; }
    void setFocusRowHighlightStyle(int v);
    [[nodiscard]] bool FocusRowHighlightKeepTextForecolor() const { return looks_.FocusRowHighlightKeepTextForecolor; }
    void setFocusRowHighlightKeepTextForecolor(bool v);
    [[nodiscard]] bool ShowRowNumbersVary() const { return looks_.ShowRowNumbersVary; }
    void setShowRowNumbersVary(bool v);
    [[nodiscard]] int FreezeAtCol() const { return looks_.FreezeAtCol; }
    void setFreezeAtCol(int v);
    [[nodiscard]] int ScrollBars() const { return looks_.ScrollBars; }
    void setScrollBars(int v);
    [[nodiscard]] int ScrollBarStyle() const { return looks_.ScrollBarStyle; }
    void setScrollBarStyle(int v);
    [[nodiscard]] bool ScrollTrack() const { return looks_.ScrollTrack; }
    void setScrollTrack(bool v);
    [[nodiscard]] int EditTrigger() const { return looks_.EditTrigger; }
    void setEditTrigger(int v);
    [[nodiscard]] int EditMove() const { return looks_.EditMove; }
    void setEditMove(int v);
    [[nodiscard]] int ExpandRowImage() const { return looks_.ExpandRowImage; }
    void setExpandRowImage(const QVariant& v);
    [[nodiscard]] bool KeysEnabled() const { return looks_.KeysEnabled; }
    /// The desktop's colour-scheme name: "Classic", as there are no visual styles.
    [[nodiscard]] QString SchemeName() const { return QStringLiteral("Classic"); }
    void setGridEnabled(bool v);

    // ---- painting state ---------------------------------------------------------
    /// The row-number area's width as the last paint computed it.
    [[nodiscard]] int RowNumberWidth() const { return model_->RowNumberWidth(); }
    /// The caption band's height (the top of the column headers).
    [[nodiscard]] int HeaderTop() const { return model_->CaptionHeight(); }
    [[nodiscard]] int HeaderBottom() const { return model_->HeaderBottom(); }
    /// Set by the mouse layer: the left button is down on `row`.
    void setMouseDown(int row, bool leftButtonDown);
    /// Set by the key layer: the last key code (40 = Down keeps the current
    /// row in view on wrapped or resized rows).
    void setLastKeyCode(int code) { lastKeyCode_ = code; }
    /// The hot header (-1 none), set by the header-mouse layer.
    void setHoverCol(int position);
    [[nodiscard]] int HoverCol() const { return hoverCol_; }
    /// The header drawn pressed while it is swapped or dragged (-1 none).
    void setPressedCol(int position);

    // ---- hit testing ------------------------------------------------------------
    [[nodiscard]] GridHit hitTest(const QPoint& pos) const;
    /// The top of a row on the surface, -1 when it lies above the first
    /// painted row, beyond the last, or is hidden.
    [[nodiscard]] int RowTop(int row) const;
    /// The horizontal extent of a display position; a column scrolled out to
    /// the left gives left = RowNumberWidth - 1 and leaves right unchanged.
    void GetColumnExtent(int position, int& left, int& right) const;
    /// A cell's rectangle on the surface (empty when not on screen).
    [[nodiscard]] QRect cellRect(int row, int position) const;
    /// The check box of a check-box cell, or the row's check box when
    /// position is -1 (empty when there is none on screen).
    [[nodiscard]] QRect checkBoxRect(int row, int position) const;
    /// The push button of a button cell (empty when none).
    [[nodiscard]] QRect cellButtonRect(int row, int position) const;

    // ---- scrolling ----------------------------------------------------------------
    [[nodiscard]] int FirstScrolledColumn() const;
    [[nodiscard]] int GetBarPos(int bar) const;
    void SetBarPos(int bar, int value);
    [[nodiscard]] int GetBarMin(int bar) const;
    [[nodiscard]] int GetBarMax(int bar) const;
    [[nodiscard]] bool IsBarShown(int bar) const;
    [[nodiscard]] int SBLargeChange(int bar) const;
    void setSBLargeChange(int bar, int value);
    /// Recomputes both ranges and shows or hides the bars.
    void UpdateScrollBars();
    /// Scroll-bar and wheel handling: bar 0 horizontal, 1 vertical; code 0
    /// line up, 1 line down, 2 page up, 3 page down, 6 top, 7 bottom;
    /// `wheel` steps three rows. Raises `Scroll` when a position changed.
    void ScrollBy(int bar, int code, bool wheel = false);
    /// Scrolls one row every 25 ms while a selection is dragged above (1) or
    /// below (2) the grid, moving the selection along; runs on a timer until
    /// StopAutoScroll or the end of the rows.
    void AutoScroll(int direction);
    void StopAutoScroll();
    [[nodiscard]] int AutoScrollDir() const { return autoScrollDir_; }
    /// The room for rows and for columns, in twips.
    [[nodiscard]] int VisibleHeight() const;
    [[nodiscard]] int VisibleWidth() const;

    // ---- tool tips ------------------------------------------------------------------
    /// Waits 1.5 s without blocking, then shows the tip of the cell under the mouse.
    void ScheduleToolTip(int row, int position);
    /// Shows the cell's whole text when it does not fit, else hides the tip.
    void ShowCellToolTip(int row, int position);
    void HideToolTip();
    /// Ends a running wait without a tip; with none running, the next wait
    /// ends without one.
    void CancelToolTip();
    /// True when the cell's text does not fit its cell.
    [[nodiscard]] bool CellTextClipped(int row, int position) const;
    [[nodiscard]] QWidget* toolTipWindow() const;
    [[nodiscard]] bool MouseInside() const { return mouseInside_; }

signals:
    void Scroll();
    void MouseEnter();
    void MouseLeave();
    void ThemeChanged();
    void RequestRowData(int Row);
    /// A stored setting changed, under its key (the model's keys included).
    void propertyChanged(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    /// One whole paint of the grid (the painting pass).
    virtual void DrawGridPass(QPainter& p, bool hideFocus);
    /// True while an in-place edit is open (the editing layer overrides it).
    [[nodiscard]] virtual bool EditPending() const { return false; }
    /// Where a check box (kind 1) or an image (kind 2) of w x h sits in a
    /// cell, by the column's alignment (kind 0: the whole cell).
    [[nodiscard]] QRect CellItemRect(int kind, int position, const QRect& cell, int w, int h) const;

private:
    // painting (gridviewpaint.cpp)
    void DrawCaption(QPainter& p);
    int DrawHeaderRow(QPainter& p);
    void DrawHeaderCell(QPainter& p, int position, FaceState state, bool corner);
    void DrawSortArrow(QPainter& p, int x, int y, int w, int h, int direction);
    void DrawCell(QPainter& p, int row, int position, const QRect& cell, bool highlighted);
    void DrawTotalsLine(QPainter& p, int y, int columnsRight);
    void DrawFocusRect(QPainter& p, int columnsRight);
    [[nodiscard]] bool positionShown(int position, int first) const;
    [[nodiscard]] int computeRowNumberWidth(QPainter& p, int pageLastRow) const;
    [[nodiscard]] OleColor headerFaceColor() const;
    [[nodiscard]] int FirstColumnIndent() const;
    [[nodiscard]] int textFlagsEllipsis() const;
    [[nodiscard]] int rowsPerPage() const;
    [[nodiscard]] int pageRowsFromTop(int top) const;

    // scrolling helpers (gridviewscroll.cpp)
    [[nodiscard]] int nextVisibleRow(int from, int step) const;
    [[nodiscard]] int prevVisibleRow(int from, int step, bool allowLocked = true) const;
    [[nodiscard]] int nextVisibleRow(int from, int step, bool allowLocked) const;
    void autoScrollStep();
    void applyFrame();
    [[nodiscard]] int nextUnlockedCol(int from) const;
    [[nodiscard]] int prevUnlockedCol(int from) const;
    void showBar(int bar, bool on);
    void setBarMax(int bar, int value);
    void bringIntoView(int row, int position);
    void barAction(int bar, int action);

    void notify(const char* key) { emit propertyChanged(QString::fromLatin1(key)); }
    void repaintGrid() { model_->DrawGrid(model_->PaintingEnabled()); }
    void toolTipTimeout();
    void scrollBarsChanged();
    struct ToolTipLayout {
        bool shown = false;  ///< the text does not fit: a tip is due
        QString text;
        QFont font;
        QPoint origin;  ///< the tip's top-left corner on the screen
        QSize size;
        QRect textRect;
        int flags = 0;
    };
    [[nodiscard]] ToolTipLayout toolTipLayout(int row, int position) const;
    [[nodiscard]] QFont cellFont(int row, int column) const;

    std::unique_ptr<GridModel> model_;
    GridAppearance looks_;
    GridToolTipWindow* toolTip_ = nullptr;
    QTimer toolTipTimer_;
    bool toolTipCancel_ = false;
    int mouseRow_ = -1;
    int mouseColPos_ = -1;
    bool mouseInside_ = false;
    bool hideFocus_ = false;
    bool leftButtonDown_ = false;
    int mouseDownRow_ = -1;
    int lastKeyCode_ = 0;
    int hoverCol_ = -1;
    int pressedCol_ = -1;
    QImage surface_;          ///< the grid as last painted
    bool surfaceDirty_ = true;
    bool updatingBars_ = false;
    bool barsPending_ = false;  ///< ranges to recompute once painting is on
    bool settingBar_ = false;
    int vPage_ = 5;
    int autoScrollDir_ = 0;
    QTimer autoScrollTimer_;
    int hPage_ = 5;
};

}  // namespace corvane
