#pragma once
// Watching one window's events before and after the window handles them, for
// the event types an owner registers. The owner implements ISubclass; its Proc
// is called with `before` true ahead of the window's own handling (it may set
// `handled` to keep the event from the window and from the after phase) and
// with `before` false once the window has handled it (it may change `result`).
//
//   WindowSubclass hook;
//   hook.AddMsg(QEvent::WindowTitleChange, WindowSubclass::kAfter);
//   hook.Subclass(window, &owner);
//
// Message tables: each phase keeps a list of event types; -1 registers every
// event, a deleted type leaves a free slot that the next added type reuses.

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

namespace corvane {

class ISubclass {
public:
    virtual ~ISubclass() = default;
    /// `result` is what the event's delivery returns (true: handled).
    virtual void Proc(bool before, bool& handled, bool& result, QObject* window, QEvent* event) = 0;
};

class WindowSubclass : public QObject {
public:
    static constexpr int kAfter = 1;
    static constexpr int kBefore = 2;
    static constexpr int kAllMessages = -1;

    WindowSubclass() = default;
    ~WindowSubclass() override;

    /// Registers `type` (kAllMessages: every event) for the phases in `when`.
    void AddMsg(int type, int when);
    /// Removes `type` from the phases in `when`; kAllMessages empties the table.
    void DelMsg(int type, int when);
    /// Lets the window handle `event` itself; false when not subclassing.
    bool CallOrigWndProc(QEvent* event);
    /// False: no development environment watches this process.
    [[nodiscard]] static bool InIDE() { return false; }
    /// Starts watching `window` for `owner`; false when already watching one.
    bool Subclass(QObject* window, ISubclass* owner);
    /// Stops watching (the tables' counts go back to 0, their entries stay);
    /// false when not watching.
    bool UnSubclass();

    [[nodiscard]] bool isSubclassing() const { return subclassing_; }
    /// Number of entries of a phase's table: -1 every event, 0 none.
    [[nodiscard]] int tableCount(int when) const { return table(when).count; }
    /// The entries of a phase's table (-1 marks a free slot).
    [[nodiscard]] const std::vector<int>& tableEntries(int when) const { return table(when).entries; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MessageTable {
        std::vector<int> entries;
        int count = 0;
        [[nodiscard]] bool matches(int type) const;
    };
    static void addTo(MessageTable& table, int type);
    static void removeFrom(MessageTable& table, int type);
    [[nodiscard]] const MessageTable& table(int when) const { return when == kBefore ? before_ : after_; }

    QPointer<QObject> window_;
    bool subclassing_ = false;
    ISubclass* owner_ = nullptr;
    MessageTable before_;
    MessageTable after_;
};

/// Watches one child window of the window area for activation, caption and
/// style changes after the window has handled them, and changes nothing: the
/// window behaves as without the watch.
class MDIChildWindow : public ISubclass {
public:
    ~MDIChildWindow() override { Detach(); }
    /// The window last attached; it stays readable after Detach.
    [[nodiscard]] QObject* hWnd() const { return hWnd_; }
    void Attach(QObject* window);
    void Detach();
    void Proc(bool, bool&, bool&, QObject*, QEvent*) override {}

    [[nodiscard]] bool attached() const { return subclass_ != nullptr; }

private:
    QPointer<QObject> hWnd_;
    std::unique_ptr<WindowSubclass> subclass_;
};

}  // namespace corvane
