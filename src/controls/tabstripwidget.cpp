/*
 * Hosts a TabStrip across the whole widget, placed at 0,0. The strip draws into a back buffer
 * through a painter that the widget creates on RequestPaint and drops on CompletePaint, after
 * which update() schedules a paintEvent that copies the buffer to the screen. Qt mouse events are
 * turned into the strip's button codes and forwarded in widget coordinates. A resize replaces the
 * buffer before moving the strip, so any painting after the move lands on a buffer of the new
 * size.
 */
#include "controls/tabstripwidget.h"

#include <QMouseEvent>

namespace corvane {
namespace {

/// The strip's button codes: 1 left, 2 right, 4 middle.
int buttonCode(Qt::MouseButtons buttons)
{
    // Tested in this order, so a move with left and right both held reports 1; no recognised
    // button gives 0.
    if (buttons & Qt::LeftButton)
        return 1;
    if (buttons & Qt::RightButton)
        return 2;
    if (buttons & Qt::MiddleButton)
        return 4;
    return 0;
}

}  // namespace

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabStrip"));
    // Moves then arrive with no button held, so the strip also sees plain hovering, with code 0.
    setMouseTracking(true);
    // The widget has no real size yet, so the buffer starts at the size hint (400 x 30);
    // resizeEvent replaces it.
    buffer_ = QImage(sizeHint(), QImage::Format_RGB32);
    buffer_.fill(Qt::white);
    connect(&strip_, &TabStrip::RequestPaint, this, [this](QPainter** dc) {
        // The painter must outlive this slot because the strip draws through the pointer after the
        // signal returns; it lives until CompletePaint.
        painter_ = std::make_unique<QPainter>(&buffer_);
        *dc = painter_.get();
    });
    connect(&strip_, &TabStrip::CompletePaint, this, [this](QPainter*) {
        // Ends painting on the buffer before update() queues the copy to the screen.
        painter_.reset();
        update();
    });
    strip_.Create(0, 0, buffer_.width(), buffer_.height());
}

TabStripWidget::~TabStripWidget() = default;

void TabStripWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, buffer_);
}

void TabStripWidget::resizeEvent(QResizeEvent*)
{
    // Clamped to at least 1 x 1, so a widget shrunk to nothing still gets a non-null image to
    // paint on.
    buffer_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    buffer_.fill(Qt::white);
    strip_.Move(0, 0, width(), height());
}

void TabStripWidget::mousePressEvent(QMouseEvent* event)
{
    strip_.HandleMouseDown(buttonCode(event->button()), event->position().toPoint().x(), event->position().toPoint().y());
}

void TabStripWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Moves pass buttons(), the held buttons, while press and release pass button(), the one that
    // changed.
    strip_.HandleMouseMove(buttonCode(event->buttons()), event->position().toPoint().x(), event->position().toPoint().y());
}

void TabStripWidget::mouseReleaseEvent(QMouseEvent* event)
{
    strip_.HandleMouseUp(buttonCode(event->button()), event->position().toPoint().x(), event->position().toPoint().y());
}

void TabStripWidget::leaveEvent(QEvent*)
{
    strip_.HandleMouseLeave();
}

}  // namespace corvane
