/*
 * Keeps a factory per window name and the child windows opened from them, and writes WindowMode
 * values into windows. open makes a window only when no live one is held under its name, adds it
 * to the area with delete-on-close on both widget and frame, then shows, activates and raises it
 * before applying the mode. open_ holds QPointers, so a deleted frame reads as null and the next
 * open makes a fresh window.
 */
#include "shell/windowregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane {

void applyModeToControls(QWidget* window, const WindowMode& mode)
{
    if (window == nullptr)
        return;
    if (mode.caption)
        window->setWindowTitle(*mode.caption);
    // A text that is not given, or a window without a QLabel of that name, leaves the label alone.
    auto setLabel = [window](const char* name, const std::optional<QString>& text) {
        if (!text)
            return;
        if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
            label->setText(*text);
    };
    setLabel("lblHeader1", mode.header1);
    setLabel("lblHeader", mode.header);
    if (mode.tranType) {
        if (auto* box = window->findChild<QLineEdit*>(QStringLiteral("txtTranType")))
            box->setText(*mode.tranType);
    }
    if (mode.focusDate) {
        // Looked up as any QWidget, so any kind of date control takes the focus.
        if (auto* date = window->findChild<QWidget*>(QStringLiteral("txtDate")))
            date->setFocus(Qt::OtherFocusReason);
    }
}

void ModeWindow::applyMode(const WindowMode& mode)
{
    // ModeWindow is not a QWidget, hence the cast; an object that is no QWidget casts to null and
    // applyModeToControls returns at once.
    applyModeToControls(dynamic_cast<QWidget*>(this), mode);
}

WindowRegistry::WindowRegistry(QObject* parent) : QObject(parent) {}

void WindowRegistry::registerWindow(const QString& name, Factory factory)
{
    // Inserting under a known name replaces its factory; the signal is emitted for a replacement
    // as well.
    factories_.insert(name, std::move(factory));
    emit windowRegistered(name);
}

bool WindowRegistry::isRegistered(const QString& name) const
{
    return factories_.contains(name);
}

QStringList WindowRegistry::registeredNames() const
{
    return factories_.keys();
}

void WindowRegistry::setArea(QMdiArea* area)
{
    area_ = area;
}

QMdiSubWindow* WindowRegistry::subWindow(const QString& name) const
{
    const QPointer<QMdiSubWindow> sub = open_.value(name);
    // A frame whose widget is already gone, while its queued close is pending, counts as not open.
    return sub && sub->widget() ? sub.data() : nullptr;
}

QWidget* WindowRegistry::window(const QString& name) const
{
    QMdiSubWindow* sub = subWindow(name);
    return sub ? sub->widget() : nullptr;
}

QWidget* WindowRegistry::open(const QString& name, const WindowMode& mode)
{
    QMdiSubWindow* sub = subWindow(name);
    if (sub == nullptr) {
        const auto factory = factories_.constFind(name);
        // An unknown name, no area or a factory returning null gives null with nothing made or
        // shown.
        if (factory == factories_.constEnd() || !area_)
            return nullptr;
        QWidget* widget = (*factory)();
        if (widget == nullptr)
            return nullptr;
        widget->setObjectName(name);
        widget->setAttribute(Qt::WA_DeleteOnClose);
        sub = area_->addSubWindow(widget);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(name + QStringLiteral("Frame"));
        // A window that closes itself (Esc, its Close button) takes its frame along.
        connect(widget, &QObject::destroyed, sub, &QWidget::close, Qt::QueuedConnection);
        open_.insert(name, sub);
    }
    // Both the frame and the window are shown, as the factory must not show the window itself.
    sub->show();
    sub->widget()->show();
    area_->setActiveSubWindow(sub);
    sub->raise();

    QWidget* widget = sub->widget();
    // An empty mode is skipped, so reopening without one keeps everything the window holds.
    if (!mode.isEmpty()) {
        if (auto* modeWindow = dynamic_cast<ModeWindow*>(widget))
            modeWindow->applyMode(mode);
        else
            applyModeToControls(widget, mode);
    }
    return widget;
}

}  // namespace corvane
