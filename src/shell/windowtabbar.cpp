/*
 * Draws the tab strip with its notification box and keeps one button per visible child window of
 * the area. Area activations, children added to or removed from the viewport and each frame's
 * title, show, hide and close events all call scheduleRebuild, which queues a single rebuild for
 * the next event-loop turn however many arrive. rebuild lists the windows in creation order, grows
 * or shrinks the button pool, sizes the buttons with tabWidthTwips and highlights the active
 * frame. windows_ holds the frame behind each button by position, which the buttons' click
 * handlers look up through activate.
 */
#include "shell/windowtabbar.h"

#include "platform/numbers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace corvane {
namespace {

// Integer division drops the remainder: 390 twips give 26 px, 2340 give 156, 22000 give 1466.
constexpr int px(int twips)
{
    return twips / WindowTabBar::kTwipsPerPixel;
}

const char* const kPlainStyle = "QPushButton { background: #ffffff; font-family: Calibri; font-size: 11pt; font-weight: normal;"
                                " border: 1px solid #a0a0a0; }";
// The active window's button is cyan, one point larger and bold, with a darker border.
const char* const kHighlightStyle = "QPushButton { background: #00ffff; font-family: Calibri; font-size: 12pt; font-weight: bold;"
                                    " border: 1px solid #606060; }";

/// A notification picture of the white box that reports its clicks.
class NotificationImage : public QLabel {
public:
    NotificationImage(int index, const QString& toolTip, WindowTabBar* bar, QWidget* parent) : QLabel(parent), index_(index), bar_(bar)
    {
        setObjectName(QStringLiteral("imgNotification"));
        setProperty("index", index);
        setToolTip(toolTip);
        setFixedSize(24, 22);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The click counts only when released inside the picture, so pressing and dragging off
        // cancels it.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit bar_->notificationClicked(index_);
    }

private:
    int index_;
    WindowTabBar* bar_;
};

}  // namespace

WindowTabBar::WindowTabBar(QMdiArea* area, QWidget* parent) : QWidget(parent), area_(area)
{
    setObjectName(QStringLiteral("bgTabBack"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("#bgTabBack { background: #c0c0c0; } #bgTab { background: #3eb3df; }"
                                 " #bgNotification { background: #ffffff; }"));
    // 390 twips, 26 px.
    setFixedHeight(px(390));

    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("bgTab"));
    strip_->setAttribute(Qt::WA_StyledBackground);
    // Placed at 1,1, the strip leaves a one-pixel rim of the grey bgTabBack at top and left; 1466
    // px wide.
    strip_->setGeometry(1, 1, px(kBarWidthTwips), px(390));

    auto* notification = new QWidget(strip_);
    notification->setObjectName(QStringLiteral("bgNotification"));
    notification->setAttribute(Qt::WA_StyledBackground);
    // At 18240 twips (1216 px) the box sits near the strip's right end, 157 px wide and 24 px
    // high.
    notification->setGeometry(px(18240), 0, px(2355), px(360));
    auto* images = new QHBoxLayout(notification);
    images->setContentsMargins(4, 2, 4, 2);
    const char* const tips[] = {"See Whats New", "Watch Video Tutorials", "View Blog",
                                "Share Your software Experience and help us serve you better"};
    for (int i = 0; i < 4; ++i)
        images->addWidget(new NotificationImage(i, QString::fromLatin1(tips[i]), this, notification));

    connect(area_, &QMdiArea::subWindowActivated, this, [this] { scheduleRebuild(); });
    // Child frames are children of the viewport, so its ChildAdded and ChildRemoved events report
    // windows coming and going.
    area_->viewport()->installEventFilter(this);
}

int WindowTabBar::tabWidthTwips(int windowCount)
{
    // The test uses the integer quotient, the width the rounded one: 10 windows give 2200, 20 give
    // 1100, 9 give 2444, which is not below 2340, so 2340; zero windows also give 2340.
    if (windowCount > 0 && kBarWidthTwips / windowCount < kMaxTabWidthTwips)
        return static_cast<int>(roundHalfEven(static_cast<double>(kBarWidthTwips) / windowCount, 0));
    return kMaxTabWidthTwips;
}

bool WindowTabBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        if (watched == area_->viewport()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
                sub->installEventFilter(this);
            scheduleRebuild();
        }
        break;
    case QEvent::WindowTitleChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
        if (qobject_cast<QMdiSubWindow*>(watched))
            scheduleRebuild();
        break;
    default:
        break;
    }
    // The event always goes on to its target.
    return QWidget::eventFilter(watched, event);
}

void WindowTabBar::scheduleRebuild()
{
    // While a rebuild is queued, further changes add nothing: a burst costs one rebuild.
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    // With the bar as context the queued call is dropped if the bar is deleted first.
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        rebuild();
    });
}

void WindowTabBar::rebuild()
{
    // Windows being closed still sit in the list until they are deleted.
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->widget() != nullptr && !sub->isHidden())
            windows.push_back(sub);
    }
    // A new button's index is its position in the pool, so button i always activates windows_[i]
    // as it stands at the click.
    while (buttons_.size() < windows.size()) {
        auto* button = new QPushButton(strip_);
        const int index = static_cast<int>(buttons_.size());
        button->setObjectName(QStringLiteral("cmdOpenForms"));
        button->setProperty("index", index);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QString::fromLatin1(kPlainStyle));
        connect(button, &QPushButton::clicked, this, [this, index] { activate(index); });
        buttons_.push_back(button);
    }
    // The pool never drops below one button; with no windows that one is hidden below.
    while (buttons_.size() > windows.size() && buttons_.size() > 1) {
        delete buttons_.back();
        buttons_.pop_back();
    }
    windows_.assign(windows.begin(), windows.end());

    // Example: 3 windows take 2340 twips, 156 px each, at x = 0, 156 and 312.
    const int width = px(tabWidthTwips(static_cast<int>(windows.size())));
    int x = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QPushButton* button = buttons_[i];
        if (i >= windows.size()) {
            button->hide();
            continue;
        }
        button->setText(windows[i]->windowTitle());
        button->setGeometry(x, 0, width, px(365));
        button->show();
        x += width;
    }
    // The active frame is highlighted afresh after every rebuild.
    highlight(area_->activeSubWindow());
}

void WindowTabBar::highlight(QMdiSubWindow* active)
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // A null active frame, or a button past windows_, stays plain.
        const bool on = active != nullptr && i < windows_.size() && windows_[i] == active;
        buttons_[i]->setProperty("highlighted", on);
        buttons_[i]->setStyleSheet(QString::fromLatin1(on ? kHighlightStyle : kPlainStyle));
    }
}

void WindowTabBar::activate(int index)
{
    // An index out of range or a frame already deleted (null QPointer) is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= windows_.size() || !windows_[index])
        return;
    QMdiSubWindow* sub = windows_[index];
    // Activating emits subWindowActivated, which schedules a rebuild; the highlight is still set
    // at once.
    if (area_->activeSubWindow() != sub)
        area_->setActiveSubWindow(sub);
    highlight(sub);
}

std::vector<QPushButton*> WindowTabBar::visibleButtons() const
{
    std::vector<QPushButton*> visible;
    for (QPushButton* b : buttons_) {
        if (!b->isHidden())
            visible.push_back(b);
    }
    return visible;
}

QPushButton* WindowTabBar::highlightedButton() const
{
    for (QPushButton* b : buttons_) {
        // A hidden button may keep its flag, so only a visible one counts.
        if (b->property("highlighted").toBool() && !b->isHidden())
            return b;
    }
    return nullptr;
}

}  // namespace corvane
