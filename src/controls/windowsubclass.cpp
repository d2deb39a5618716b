/*
 * Watches a window by installing itself as a Qt event filter on it. eventFilter checks the event
 * type against two MessageTables: for a before-phase type it calls the owner's Proc and may stop
 * delivery there; for an after-phase type it delivers the event to the window itself and then
 * calls Proc again. A table's count selects its mode: -1 matches every event, 0 matches none, and
 * a positive count searches the first count entries, where -1 marks a free slot. MDIChildWindow
 * creates a new watcher on each Attach, registering three after-phase types.
 */
#include "controls/windowsubclass.h"

#include <QEvent>

#include <algorithm>

namespace corvane {

WindowSubclass::~WindowSubclass()
{
    UnSubclass();
}

bool WindowSubclass::MessageTable::matches(int type) const
{
    // A count of 0 matches nothing even while old entries remain, as they do after UnSubclass.
    if (count == 0)
        return false;
    if (count < 0)
        return true;
    // Only the first count entries are searched, and the count is capped at the vector's size.
    const auto end = entries.begin() + std::min<std::size_t>(static_cast<std::size_t>(count), entries.size());
    return std::find(entries.begin(), end, type) != end;
}

void WindowSubclass::addTo(MessageTable& table, int type)
{
    if (type == kAllMessages) {
        table.count = -1;
        return;
    }
    if (table.count < 0) {
        // The every-event state becomes a one-event table.
        table.entries = {type};
        table.count = 1;
        return;
    }
    for (int i = 0; i < table.count && i < static_cast<int>(table.entries.size()); ++i) {
        if (table.entries[i] == -1) {
            table.entries[i] = type;
            return;
        }
        if (table.entries[i] == type)
            return;
    }
    // Drops stale entries beyond count: after UnSubclass, entries {3,4} with count 0 become {7}
    // with count 1 when 7 is added.
    table.entries.resize(static_cast<std::size_t>(table.count));
    table.entries.push_back(type);
    ++table.count;
}

void WindowSubclass::removeFrom(MessageTable& table, int type)
{
    if (type == kAllMessages) {
        table.count = 0;
        return;
    }
    // In the every-event state (count -1) nothing is searched, so removing a single type leaves
    // every event registered.
    const auto end = table.entries.begin() + std::min<std::size_t>(static_cast<std::size_t>(std::max(table.count, 0)), table.entries.size());
    if (const auto it = std::find(table.entries.begin(), end, type); it != end)
        *it = -1;
}

void WindowSubclass::AddMsg(int type, int when)
{
    // when is a bit set, so kBefore | kAfter (3) updates both tables.
    if (when & kBefore)
        addTo(before_, type);
    if (when & kAfter)
        addTo(after_, type);
}

void WindowSubclass::DelMsg(int type, int when)
{
    if (when & kBefore)
        removeFrom(before_, type);
    if (when & kAfter)
        removeFrom(after_, type);
}

bool WindowSubclass::CallOrigWndProc(QEvent* event)
{
    if (!subclassing_ || !window_ || !event)
        return false;
    // QObject::event does not run event filters, so this reaches the window without passing
    // through eventFilter again.
    return window_->event(event);
}

bool WindowSubclass::Subclass(QObject* window, ISubclass* owner)
{
    if (subclassing_ || !window)
        return false;
    window_ = window;
    owner_ = owner;
    subclassing_ = true;
    window->installEventFilter(this);
    return true;
}

bool WindowSubclass::UnSubclass()
{
    if (!subclassing_)
        return false;
    if (window_)
        window_->removeEventFilter(this);
    window_.clear();
    subclassing_ = false;
    // Later registrations start over; addTo trims the entries left behind.
    before_.count = 0;
    after_.count = 0;
    return true;
}

bool WindowSubclass::eventFilter(QObject* watched, QEvent* event)
{
    // Also passes everything through once the window is destroyed (window_ becomes null) or when
    // no owner was given.
    if (!subclassing_ || watched != window_ || !owner_)
        return false;
    const int type = static_cast<int>(event->type());
    bool handled = false;
    bool result = false;
    if (before_.matches(type)) {
        owner_->Proc(true, handled, result, watched, event);
        // Returning true from a filter ends delivery, so neither the window nor the after phase
        // sees the event.
        if (handled)
            return true;
    }
    if (!after_.matches(type))
        return false;
    // The window handles the event here, so that the after phase follows it.
    result = watched->event(event);
    owner_->Proc(false, handled, result, watched, event);
    return true;
}

void MDIChildWindow::Attach(QObject* window)
{
    // Detaching first makes a second Attach replace the earlier watch instead of adding a second
    // one.
    Detach();
    subclass_ = std::make_unique<WindowSubclass>();
    for (QEvent::Type type : {QEvent::ActivationChange, QEvent::WindowTitleChange, QEvent::StyleChange})
        subclass_->AddMsg(type, WindowSubclass::kAfter);
    // The watcher is new, so Subclass cannot find it already watching; hWnd_ is set even when
    // Subclass returns false.
    subclass_->Subclass(window, this);
    hWnd_ = window;
}

void MDIChildWindow::Detach()
{
    if (!subclass_)
        return;
    subclass_->UnSubclass();
    // Destroying the watcher ends the watch; hWnd_ is kept, so hWnd() still answers after Detach.
    subclass_.reset();
}

}  // namespace corvane
