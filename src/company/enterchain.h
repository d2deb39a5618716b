#pragma once
// Keyboard movement of the company windows: Enter in a box moves the focus
// to the box named next, Enter on a button presses it, Ctrl+Enter in a
// multi-line box starts a new line, and Esc anywhere closes the window.

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace corvane {

class EnterChain : public QObject {
    Q_OBJECT
public:
    /// Esc anywhere in `window` closes it.
    explicit EnterChain(QWidget* window);

    /// Enter in `from` moves the focus to `to` (a button there is only focused).
    void link(QWidget* from, QWidget* to);
    /// Links each control to the one after it.
    void chain(std::initializer_list<QWidget*> controls);
    /// Enter on `button` presses it.
    void pressOnEnter(QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* control);

    QHash<QObject*, QPointer<QWidget>> next_;
};

}  // namespace corvane
