// GridView: construction, stored settings, appearance properties and the
// widget events (wheel, mouse tracking, focus, theme changes).

#include "controls/gridview.h"

#include "controls/gridtooltip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace corvane {

GridView::GridView(QWidget* parent) : QAbstractScrollArea(parent), model_(std::make_unique<GridModel>())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // paintEvent covers the whole viewport with the cached surface, so Qt need not clear the
    // background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The area's own scroll bars are hidden by policy, but their ranges and actions are still
    // used: each action goes to barAction with 0 for horizontal and 1 for vertical, and releasing
    // a slider forces a full redraw.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int bar = 0; bar < 2; ++bar) {
        QScrollBar* sb = bar == 0 ? horizontalScrollBar() : verticalScrollBar();
        sb->setRange(0, 0);
        sb->setSingleStep(1);
        sb->setPageStep(5);
        connect(sb, &QScrollBar::actionTriggered, this, [this, bar](int action) { barAction(bar, action); });
        connect(sb, &QScrollBar::sliderReleased, this, [this] {
            surfaceDirty_ = true;
            viewport()->update();
        });
    }
    applyFrame();

    // While running, auto-scrolling takes one step every 25 ms.
    autoScrollTimer_.setInterval(25);
    connect(&autoScrollTimer_, &QTimer::timeout, this, &GridView::autoScrollStep);

    // Parented to the view, the tip window is destroyed with it.
    toolTip_ = new GridToolTipWindow(this);
    toolTipTimer_.setSingleShot(true);
    toolTipTimer_.setInterval(1500);
    connect(&toolTipTimer_, &QTimer::timeout, this, &GridView::toolTipTimeout);

    GridModel* g = model_.get();
    // A paint request marks the cached surface dirty, so the next paintEvent redraws the whole
    // grid; hideFocus is kept for that pass.
    connect(g, &GridModel::paintRequested, this, [this](bool hideFocus) {
        hideFocus_ = hideFocus;
        surfaceDirty_ = true;
        viewport()->update();
    });
    connect(g, &GridModel::scrollBarsChanged, this, &GridView::scrollBarsChanged);
    connect(g, &GridModel::refreshed, this, &GridView::UpdateScrollBars);
    connect(g, &GridModel::bringIntoViewRequested, this, &GridView::bringIntoView);
    connect(g, &GridModel::cleared, this, &GridView::HideToolTip);
    // Border and appearance changes reapply the frame before the key is forwarded to the host.
    connect(g, &GridModel::propertyChanged, this, [this](const QString& key) {
        if (key == u"BorderStyle" || key == u"Appearance")
            applyFrame();
        emit propertyChanged(key);
    });
    // The grid starts with the widget's font for both cells and header.
    g->setFont(font());
    g->setFontHeader(font());
}

GridView::~GridView()
{
    // No paint starts from here on, and the data core no longer reaches the widget.
    toolTipTimer_.stop();
    autoScrollTimer_.stop();
    model_->disconnect(this);
    model_->setRedraw(false);
}

// ---- lifecycle and stored settings --------------------------------------------------

void GridView::InitProperties()
{
    // After the defaults are applied, the widget's enabled state and frame follow the settings.
    InitGridProperties(*model_, looks_, font());
    setEnabled(looks_.Enabled);
    applyFrame();
    surfaceDirty_ = true;
}

void GridView::ReadProperties(const PropertyBag& bag)
{
    ReadGridProperties(*model_, looks_, bag, font());
    setEnabled(looks_.Enabled);
    applyFrame();
    // Reading settings is followed by the fixed scroll setup again: bars hidden by policy and a
    // page step of 5 on both.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSBLargeChange(0, 5);
    setSBLargeChange(1, 5);
    surfaceDirty_ = true;
}

void GridView::applyFrame()
{
    // BorderStyle 1 gives the grid a border, sunken in the 3-D appearance.
    setFrameShape(model_->BorderStyle() == 1 ? QFrame::Panel : QFrame::NoFrame);
    // Appearance 1 gives a sunken frame with 2 px lines; any other value a plain 1 px frame.
    setFrameShadow(model_->Appearance() == 1 ? QFrame::Sunken : QFrame::Plain);
    setLineWidth(model_->Appearance() == 1 ? 2 : 1);
}

void GridView::WriteProperties(PropertyBag& bag) const
{
    // Enabled is written from the widget's actual state rather than the stored setting.
    GridAppearance current = looks_;
    current.Enabled = isEnabled();
    WriteGridProperties(*model_, current, bag);
}

// ---- appearance properties ------------------------------------------------------------

void GridView::setThemeStyle(int v)
{
    looks_.ThemeStyle = v;
    notify("ThemeStyle");
    repaintGrid();
}

void GridView::setThemeColor(int v)
{
    // An unchanged value returns early, with no notification, theme reapply or repaint.
    if (v == looks_.ThemeColor)
        return;
    looks_.ThemeColor = v;
    notify("ThemeColor");
    ApplyThemeColor(*model_, looks_);
    repaintGrid();
}

void GridView::setThemeCustomColorFrom(OleColor v)
{
    notify("ThemeColorFrom");
    // The custom colour is kept only while ThemeColor is 5; otherwise the change is announced and
    // the grid refreshed, but the value is not stored.
    if (looks_.ThemeColor == 5)
        looks_.ThemeCustomColorFrom = TranslateColor(v);
    model_->Refresh();
}

void GridView::setThemeCustomColorTo(OleColor v)
{
    notify("ThemeColorTo");
    if (looks_.ThemeColor == 5)
        looks_.ThemeCustomColorTo = TranslateColor(v);
    model_->Refresh();
}

void GridView::setForeColorEdit(OleColor v)
{
    looks_.ForeColorEdit = v;
    notify("ForeColorEdit");
}

void GridView::setForeColorHdr(OleColor v)
{
    looks_.ForeColorHdr = v;
    notify("ForeColorHdr");
    repaintGrid();
}

void GridView::setForeColorSel(OleColor v)
{
    looks_.ForeColorSel = v;
    notify("ForeColorSel");
    model_->RefreshOrDefer();
}

void GridView::setGridColor(OleColor v)
{
    looks_.GridColor = v;
    notify("GridColor");
    repaintGrid();
}

void GridView::setGridLines(int v)
{
    looks_.GridLines = v;
    notify("GridLines");
    model_->RefreshOrDefer();
}

void GridView::setGridLineWidth(int v)
{
    looks_.GridLineWidth = v;
    notify("GridLineWidth");
    repaintGrid();
}

void GridView::setFocusRectColor(OleColor v)
{
    looks_.FocusRectColor = v;
    notify("FocusRectColor");
}

void GridView::setFocusRectStyle(int v)
{
    looks_.FocusRectStyle = v;
    notify("FocusRectStyle");
    model_->RefreshOrDefer();
}

void GridView::setFocusRectHide(bool v)
{
    looks_.FocusRectHide = v;
    notify("HideSelection");
    model_->RefreshOrDefer();
}

void GridView::setFocusRowHighlight(bool v)
{
    looks_.FocusRowHighlight = v;
    notify("FullRowSelect");
    model_->RefreshOrDefer();
}

void GridView::setFocusRowHighlightStyle(int v)
{
    looks_.FocusRowHighlightStyle = v;
    notify("FocusRowHighlightStyle");
    ApplyThemeColor(*model_, looks_);
    model_->RefreshOrDefer();
}

void GridView::setFocusRowHighlightKeepTextForecolor(bool v)
{
    looks_.FocusRowHighlightKeepTextForecolor = v;
    notify("FocusRowHighlightKeepTextForecolor");
    ApplyThemeColor(*model_, looks_);
    model_->RefreshOrDefer();
}

void GridView::setShowRowNumbersVary(bool v)
{
    // Ignored while an edit is pending, with no notification.
    if (EditPending())
        return;
    looks_.ShowRowNumbersVary = v;
    notify("ShowRowNumbersVary");
    repaintGrid();
}

void GridView::setFreezeAtCol(int v)
{
    looks_.FreezeAtCol = v;
    notify("FreezeAtCol");
    // The horizontal position is kept above the frozen column: with FreezeAtCol 2, a position of 1
    // or 2 becomes 3.
    if (GetBarPos(0) <= v)
        SetBarPos(0, v + 1);
}

void GridView::setScrollBars(int v)
{
    looks_.ScrollBars = v;
    notify("ScrollBars");
    UpdateScrollBars();
}

void GridView::setScrollBarStyle(int v)
{
    looks_.ScrollBarStyle = v;
    notify("ScrollBarStyle");
    UpdateScrollBars();
}

void GridView::setScrollTrack(bool v)
{
    looks_.ScrollTrack = v;
    notify("ScrollTrack");
}

void GridView::setEditTrigger(int v)
{
    looks_.EditTrigger = v;
    notify("EditTrigger");
}

void GridView::setEditMove(int v)
{
    looks_.EditMove = v;
    notify("EditMove");
}

void GridView::setExpandRowImage(const QVariant& v)
{
    bool number = false;
    const int index = v.toInt(&number);
    // A number that is not a string is taken as an image index; a string, even "3", is looked up
    // as a key, and an unknown key leaves the setting unchanged with no repaint.
    if (number && v.typeId() != QMetaType::QString) {
        looks_.ExpandRowImage = index;
    } else {
        const GridImageList* list = model_->ImageList();
        const int found = list ? list->indexOfKey(v.toString()) : 0;
        if (found <= 0)
            return;
        looks_.ExpandRowImage = found;
    }
    repaintGrid();
}

void GridView::setGridEnabled(bool v)
{
    looks_.Enabled = v;
    setEnabled(v);
    notify("Enabled");
}

void GridView::setMouseDown(int row, bool leftButtonDown)
{
    mouseDownRow_ = row;
    leftButtonDown_ = leftButtonDown;
}

void GridView::setHoverCol(int position)
{
    hoverCol_ = position;
    // Hover and pressed header columns are part of the painted surface, so either change needs a
    // full redraw.
    surfaceDirty_ = true;
    viewport()->update();
}

void GridView::setPressedCol(int position)
{
    pressedCol_ = position;
    surfaceDirty_ = true;
    viewport()->update();
}

// ---- events ------------------------------------------------------------------------------

void GridView::scrollBarsChanged()
{
    // While the host fills the grid with drawing held off, the ranges are
    // recomputed once, when painting resumes.
    if (model_->PaintingEnabled())
        UpdateScrollBars();
    else
        barsPending_ = true;
}

void GridView::paintEvent(QPaintEvent*)
{
    // Bar updates put off in scrollBarsChanged are applied on the next paint.
    if (barsPending_)
        UpdateScrollBars();
    const QSize size = viewport()->size();
    // The grid is drawn again only when marked dirty or when the viewport size changed; otherwise
    // the cached image is copied as it is.
    if (surfaceDirty_ || surface_.size() != size) {
        surfaceDirty_ = false;
        surface_ = QImage(size, QImage::Format_RGB32);
        QPainter p(&surface_);
        DrawGridPass(p, hideFocus_);
    }
    QPainter out(viewport());
    out.drawImage(0, 0, surface_);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The model learns the new visible width first; the vertical bar then goes to the current row,
    // or to 0 when rows exist but none is current.
    model_->setVisibleWidth(VisibleWidth());
    if (model_->row() >= 0)
        SetBarPos(1, model_->row());
    else if (model_->LastRow() >= 0)
        SetBarPos(1, 0);
    UpdateScrollBars();
    surfaceDirty_ = true;
}

void GridView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // The vertical delta is used, the horizontal one only when there is no vertical movement; Ctrl
    // scrolls the horizontal bar. A delta of (0, -120) without Ctrl gives ScrollBy(1, 1, true).
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    ScrollBy(ctrl ? 0 : 1, amount >= 0 ? 0 : 1, true);
    event->accept();
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    // The first move after a leave emits MouseEnter once; leaveEvent clears the flag again.
    if (!mouseInside_) {
        mouseInside_ = true;
        emit MouseEnter();
    }
    const GridHit hit = hitTest(event->position().toPoint());
    // Only hits on cells count; any other area gives -1 for both row and column.
    const int row = hit.area == GridHit::Area::Cell ? hit.row : -1;
    const int col = hit.area == GridHit::Area::Cell ? hit.colPos : -1;
    // The tip is reconsidered only when the mouse reaches another cell, so moving within one cell
    // does not restart the wait.
    if (row != mouseRow_ || col != mouseColPos_) {
        HideToolTip();
        mouseRow_ = row;
        mouseColPos_ = col;
        // Off the cells CancelToolTip stops a running wait; with none running it sets the flag
        // that makes the next ScheduleToolTip start no wait.
        if (row < 0)
            CancelToolTip();
        else
            ScheduleToolTip(row, col);
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    // A press stops any wait and removes a shown tip before normal handling.
    CancelToolTip();
    HideToolTip();
    QAbstractScrollArea::mousePressEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    HideToolTip();
    QAbstractScrollArea::keyPressEvent(event);
}

void GridView::leaveEvent(QEvent* event)
{
    if (mouseInside_) {
        mouseInside_ = false;
        HideToolTip();
        // The timer is stopped directly, so the cancel flag keeps its value; hover state is
        // cleared and the header repainted.
        toolTipTimer_.stop();
        mouseRow_ = mouseColPos_ = -1;
        unsetCursor();
        hoverCol_ = -1;
        viewport()->update();
        emit MouseLeave();
    }
    QAbstractScrollArea::leaveEvent(event);
}

namespace {
bool englishLocale()
{
    // The POSIX "C" locale speaks English too.
    const QLocale::Language language = QLocale::system().language();
    // The system locale decides, not the widget's locale.
    return language == QLocale::English || language == QLocale::C;
}
}  // namespace

void GridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // With FocusRectHide set, focus-in redraws with focus shown and focus-out with it hidden; on
    // non-English systems focus-in redraws only with the mouse inside, and focus-out only with it
    // outside.
    if (looks_.FocusRectHide && (mouseInside_ || englishLocale()))
        model_->DrawGrid(model_->PaintingEnabled(), false);
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    if (looks_.FocusRectHide && (!mouseInside_ || englishLocale()))
        model_->DrawGrid(model_->PaintingEnabled(), true);
}

void GridView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // On a theme change the host is told first, then theme colours are reapplied and the grid
    // repainted.
    if (event->type() == QEvent::ThemeChange) {
        emit ThemeChanged();
        ApplyThemeColor(*model_, looks_);
        repaintGrid();
    }
}

bool GridView::viewportEvent(QEvent* event)
{
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace corvane
