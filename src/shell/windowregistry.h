#pragma once
// The windows of the program by the names the system gives them
// (`frmSaleRegister`, `frmPayment`, ...). Each subsystem registers a factory
// for each of its windows at start-up; the main frame's menus, shortcut keys
// and side panel open windows only through here, by name, so the shell never
// includes another subsystem's headers. An item whose window has no factory
// yet stays disabled, and comes alive as soon as one is registered.
//
//   registry.registerWindow("frmPayment", [&] { return new PaymentWindow(session); });
//   WindowMode journal;
//   journal.caption = "JOURNAL"; journal.header = "JOURNAL"; journal.tranType = "Journal";
//   registry.open("frmPayment", journal);
//
// Every window exists once: opening an open window activates it with what it
// holds. A new window is made by its factory, put into the main frame's
// window area as a child window, shown and activated; only then is its mode
// applied (see ModeWindow), so the window's own start-up never sees the mode.

#include "shell/windowmode.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QMdiArea>
#include <QStringList>

#include <functional>

class QMdiSubWindow;
class QWidget;

namespace corvane {

/// A window that wants to react to its mode beyond the standard controls
/// (for example by listing again) implements this. Without it the registry
/// applies `applyModeToControls`.
class ModeWindow {
public:
    virtual ~ModeWindow() = default;
    /// Called after the window was shown and activated. The default sets the
    /// standard controls and, when asked, focuses `txtDate`; an override that
    /// lists again for `mode.reloadList` should call it first.
    virtual void applyMode(const WindowMode& mode);
};

/// Writes a mode into a window's standard controls, in this order: its caption,
/// the text of `lblHeader1`, of `lblHeader` and of `txtTranType` (any that is
/// given and exists); then focuses `txtDate` when `focusDate` is set.
void applyModeToControls(QWidget* window, const WindowMode& mode);

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    /// Makes the window; it gets `name` as its objectName. It must not show itself.
    using Factory = std::function<QWidget*()>;

    explicit WindowRegistry(QObject* parent = nullptr);

    /// Registers (or replaces) the factory of the window called `name`.
    void registerWindow(const QString& name, Factory factory);
    [[nodiscard]] bool isRegistered(const QString& name) const;
    [[nodiscard]] QStringList registeredNames() const;

    /// The window area new windows go into (set by the main frame).
    void setArea(QMdiArea* area);
    [[nodiscard]] QMdiArea* area() const { return area_; }

    /// Shows the window called `name`, making it when it is not open, activates
    /// it, then applies `mode`. Returns the window, or null when no factory is
    /// registered for the name (nothing is shown then).
    QWidget* open(const QString& name, const WindowMode& mode = {});

    /// The open window called `name`, or null.
    [[nodiscard]] QWidget* window(const QString& name) const;
    [[nodiscard]] QMdiSubWindow* subWindow(const QString& name) const;

signals:
    /// A factory was registered; menu items for `name` may come alive.
    void windowRegistered(const QString& name);

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<QMdiSubWindow>> open_;
    QPointer<QMdiArea> area_;
};

}  // namespace corvane
