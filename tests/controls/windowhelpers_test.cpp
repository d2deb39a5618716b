// The window watch helper, the child-window watch and the drawn tab strip,
// driven through real events.

#include "controls/tabstrip.h"
#include "controls/tabstripwidget.h"
#include "controls/windowsubclass.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane {
namespace {

/// Counts the events it handles itself.
class CountingObject : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            ++handled;
        return QObject::event(e);
    }
};

struct Call {
    bool before;
    int type;
};

class RecordingOwner : public ISubclass {
public:
    std::vector<Call> calls;
    bool handleBefore = false;
    void Proc(bool before, bool& handled, bool& result, QObject*, QEvent* event) override
    {
        calls.push_back({before, static_cast<int>(event->type())});
        if (before && handleBefore)
            handled = true;
    }
};

void sendUser(QObject* target)
{
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(target, &e);
}

TEST(WindowSubclass, BeforeAndAfterPhases)
{
    CountingObject window;
    RecordingOwner owner;
    WindowSubclass hook;
    hook.AddMsg(QEvent::User, WindowSubclass::kBefore | WindowSubclass::kAfter);
    ASSERT_TRUE(hook.Subclass(&window, &owner));
    EXPECT_FALSE(hook.Subclass(&window, &owner));  // already watching

    sendUser(&window);
    ASSERT_EQ(owner.calls.size(), 2u);
    EXPECT_TRUE(owner.calls[0].before);
    EXPECT_FALSE(owner.calls[1].before);
    EXPECT_EQ(window.handled, 1);

    // Handled before: neither the window nor the after phase sees it.
    owner.calls.clear();
    owner.handleBefore = true;
    sendUser(&window);
    EXPECT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(window.handled, 1);

    // Events not registered pass untouched.
    owner.calls.clear();
    QEvent other(QEvent::DynamicPropertyChange);
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_TRUE(owner.calls.empty());

    EXPECT_TRUE(hook.UnSubclass());
    EXPECT_FALSE(hook.UnSubclass());
    EXPECT_EQ(hook.tableCount(WindowSubclass::kBefore), 0);
    owner.handleBefore = false;
    owner.calls.clear();
    sendUser(&window);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_EQ(window.handled, 2);
}

TEST(WindowSubclass, MessageTables)
{
    WindowSubclass hook;
    const int after = WindowSubclass::kAfter;
    hook.AddMsg(100, after);
    hook.AddMsg(100, after);  // kept once
    hook.AddMsg(200, after);
    EXPECT_EQ(hook.tableEntries(after), (std::vector<int>{100, 200}));
    hook.DelMsg(100, after);  // frees the slot, the count stays
    EXPECT_EQ(hook.tableCount(after), 2);
    hook.AddMsg(300, after);  // reuses it
    EXPECT_EQ(hook.tableEntries(after), (std::vector<int>{300, 200}));
    EXPECT_EQ(hook.tableCount(WindowSubclass::kBefore), 0);

    // Every event, until a real one is added.
    CountingObject window;
    RecordingOwner owner;
    WindowSubclass all;
    all.AddMsg(WindowSubclass::kAllMessages, WindowSubclass::kBefore);
    all.Subclass(&window, &owner);
    sendUser(&window);
    QEvent other(QEvent::DynamicPropertyChange);
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_EQ(owner.calls.size(), 2u);
    all.AddMsg(QEvent::User, WindowSubclass::kBefore);
    owner.calls.clear();
    QCoreApplication::sendEvent(&window, &other);
    sendUser(&window);
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].type, static_cast<int>(QEvent::User));
}

TEST(MDIChildWindow, WatchesWithoutChangingTheWindow)
{
    QMdiArea area;
    area.resize(400, 300);
    QMdiSubWindow* first = area.addSubWindow(new QWidget);
    QMdiSubWindow* second = area.addSubWindow(new QWidget);
    area.show();
    MDIChildWindow watch;
    EXPECT_EQ(watch.hWnd(), nullptr);
    watch.Attach(first);
    first->setWindowTitle("Sale");
    EXPECT_EQ(first->windowTitle(), "Sale");
    area.setActiveSubWindow(first);
    EXPECT_EQ(area.activeSubWindow(), first);
    watch.Attach(second);  // leaves the first
    EXPECT_EQ(watch.hWnd(), second);
    second->setWindowTitle("Ledger");
    area.setActiveSubWindow(second);
    EXPECT_EQ(area.activeSubWindow(), second);
    EXPECT_EQ(second->windowTitle(), "Ledger");
    watch.Detach();
    watch.Detach();  // harmless
    EXPECT_FALSE(watch.attached());
    EXPECT_EQ(watch.hWnd(), second);
}

/// A host lending the strip a painter on a picture, counting the paintings.
class StripHost {
public:
    explicit StripHost(int width, int height = 30) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        QObject::connect(&strip, &TabStrip::RequestPaint, [this](QPainter** dc) {
            painter = std::make_unique<QPainter>(&image);
            *dc = painter.get();
            ++paints;
        });
        QObject::connect(&strip, &TabStrip::CompletePaint, [this](QPainter*) { painter.reset(); });
        strip.Create(0, 0, width, height);
    }
    QImage image;
    TabStrip strip;
    std::unique_ptr<QPainter> painter;
    int paints = 0;
};

int rightOf(const QRect& r) { return r.x() + r.width(); }

TEST(TabStrip, LayoutScrollingAndArrows)
{
    EXPECT_EQ(TabStrip::BlendTabColors(rgbColor(255, 255, 255), rgbColor(0, 0, 0), 127), rgbColor(127, 127, 127));
    EXPECT_EQ(TabStrip::BlendTabColors(rgbColor(10, 20, 30), rgbColor(0, 0, 0), 300), rgbColor(10, 20, 30));

    StripHost fits(400);
    fits.strip.AddItem("a", "Sale");
    fits.strip.AddItem("b", "Ledger");
    fits.strip.Move(0, 0, 400, 30);
    EXPECT_EQ(fits.strip.ScrollOffset(), 3);
    EXPECT_EQ(rightOf(fits.strip.ArrowRect()), 0);
    const QRect active = fits.strip.Item("b").GetBounds();
    EXPECT_EQ(fits.image.pixelColor(active.x() + 3 + 2, active.bottom()), QColor(158, 207, 239));  // the active tab's fill

    StripHost full(200);
    for (int i = 1; i <= 8; ++i)
        full.strip.AddItem(QString::number(i), QStringLiteral("Window %1").arg(i));
    full.strip.Move(0, 0, 200, 30);
    full.strip.Redraw();
    const TabStrip& s = full.strip;
    EXPECT_EQ(s.ScrollOffset() + s.TotalTabWidth(), 200 - 28);  // the last tab ends clear of the arrows
    EXPECT_EQ(s.ArrowRect().width(), 25);
    EXPECT_TRUE(s.MoreLeft());

    // Left arrow: by the first tab's width while tabs are hidden on the left.
    const int first = full.strip.Item(1).GetBounds().width();
    const int before = s.ScrollOffset();
    const int arrowY = s.ArrowRect().center().y();
    const int leftArrowX = s.ArrowRect().x() + 3 + s.ScrollOffset();
    full.strip.HandleMouseDown(1, leftArrowX, arrowY);
    EXPECT_EQ(s.ScrollOffset(), before + first);
    EXPECT_TRUE(s.MoreRight());
    // Right arrow: by the last tab's width.
    const int last = full.strip.Item(8).GetBounds().width();
    full.strip.HandleMouseDown(1, rightOf(s.ArrowRect()) - 3 + s.ScrollOffset(), arrowY);
    EXPECT_EQ(s.ScrollOffset(), before + first - last);
    // Scrolled to the far left, the left arrow does nothing more.
    for (int i = 0; i < 10; ++i)
        full.strip.HandleMouseDown(1, s.ArrowRect().x() + 3 + s.ScrollOffset(), arrowY);
    EXPECT_EQ(s.ScrollOffset(), 3);
    EXPECT_FALSE(s.MoreLeft());

    // Adding a tab while scrolled to the start leaves the offset; while scrolled, goes back to the start.
    full.strip.AddItem("9", "Window 9");
    EXPECT_EQ(s.ScrollOffset(), 3);
    full.strip.Move(0, 0, 200, 30);
    ASSERT_LT(s.ScrollOffset(), 0);
    full.strip.AddItem("10", "Window 10");
    EXPECT_EQ(s.ScrollOffset(), 3);
}

TEST(TabStrip, ClicksCloseButtonAndLocks)
{
    StripHost host(400);
    TabStrip& s = host.strip;
    s.AddItem("a", "Sale");
    s.AddItem("b", "Ledger");
    s.SetShowCloseButton(true);
    QSignalSpy clicks(&s, &TabStrip::ItemClick);
    QSignalSpy closes(&s, &TabStrip::CloseButtonClick);
    const QPoint onA = s.Item("a").GetBounds().center() + QPoint(s.ScrollOffset(), 0);

    s.HandleMouseDown(2, 390, 10);  // right button on empty strip
    s.HandleMouseDown(4, 390, 10);  // middle button on empty strip: nothing
    s.HandleMouseDown(4, onA.x(), onA.y());  // middle on a tab: reported as 2, no activation
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0], (QList<QVariant>{2, QString(), QString()}));
    EXPECT_EQ(clicks[1], (QList<QVariant>{2, QString(), QString("a")}));
    EXPECT_EQ(s.ActiveKey(), "b");
    s.HandleMouseDown(1, onA.x(), onA.y());
    EXPECT_EQ(clicks.last(), (QList<QVariant>{1, QString("b"), QString("a")}));
    EXPECT_EQ(s.ActiveKey(), "a");

    // Close button: pressed, moved out and released: no event.
    s.Redraw();
    const QPoint close = s.CloseRect().center() + QPoint(s.ScrollOffset(), 0);
    const QPoint closeCorner = s.CloseRect().topLeft() + QPoint(s.ScrollOffset() + 2, 8);
    s.HandleMouseMove(0, close.x(), close.y());
    EXPECT_EQ(host.image.pixelColor(closeCorner), QColor(240, 72, 64));  // hot
    s.HandleMouseDown(1, close.x(), close.y());
    EXPECT_EQ(host.image.pixelColor(closeCorner), QColor(150, 20, 16));  // pressed
    s.HandleMouseMove(1, 5, 25);
    EXPECT_EQ(host.image.pixelColor(closeCorner), QColor(200, 40, 32));  // normal
    s.HandleMouseMove(1, close.x(), close.y());
    EXPECT_EQ(host.image.pixelColor(closeCorner), QColor(150, 20, 16));  // pressed again
    s.HandleMouseMove(1, 5, 25);
    s.HandleMouseUp(1, 5, 25);
    EXPECT_EQ(closes.size(), 0);
    s.HandleMouseDown(1, close.x(), close.y());
    s.HandleMouseUp(1, close.x(), close.y());
    ASSERT_EQ(closes.size(), 1);
    EXPECT_EQ(closes[0][0].toString(), "a");

    // Locks nest and never go below 0.
    s.LockUpdate(true);
    s.LockUpdate(true);
    s.LockUpdate(false);
    int paints = host.paints;
    s.Redraw();
    EXPECT_EQ(host.paints, paints);
    s.LockUpdate(false);
    s.LockUpdate(false);
    EXPECT_EQ(s.LockCount(), 0);
    s.ActivateItem("a");  // already active: no repaint
    EXPECT_EQ(host.paints, paints);

    // Deleting the active tab leaves none active; the same key added again
    // neither activates nor repaints.
    s.DeleteItem("a");
    EXPECT_EQ(s.ActiveKey(), "a");
    EXPECT_FALSE(s.Item("b").Active());
    EXPECT_TRUE(s.CloseRect().isEmpty());
    paints = host.paints;
    s.AddItem("a", "Sale again");
    EXPECT_FALSE(s.Item("a").Active());
    EXPECT_EQ(host.paints, paints);
    EXPECT_THROW(s.AddItem("A", "duplicate key"), std::invalid_argument);
    EXPECT_FALSE(s.IsExists("zz"));
    s.ItemText("zz", "ignored");
}

TEST(TabStripWidget, RealClicksActivateTabs)
{
    TabStripWidget widget;
    widget.resize(400, 30);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.strip().AddItem("frmSale", "Sale");
    widget.strip().AddItem("frmLedger", "Ledger");
    QSignalSpy clicks(&widget.strip(), &TabStrip::ItemClick);
    const QPoint sale = widget.strip().Item("frmSale").GetBounds().center() + QPoint(widget.strip().ScrollOffset(), 0);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, sale);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(widget.strip().ActiveKey(), "frmSale");
    EXPECT_EQ(widget.grab().toImage().pixelColor(sale + QPoint(0, 8)), QColor(158, 207, 239));
}

}  // namespace
}  // namespace corvane
