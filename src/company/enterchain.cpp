/*
 * Moves focus along a fixed sequence of controls on Enter, and Esc closes the window. link records
 * each control's successor in next_, including the line edit of an editable combo, and installs
 * this object as their event filter. eventFilter then looks up the watched object. It inserts a
 * newline on Ctrl+Enter in a plain text edit, clicks a button mapped to null, or focuses the
 * successor.
 */
#include "company/enterchain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QWidget>

namespace corvane {

EnterChain::EnterChain(QWidget* window) : QObject(window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    // With this context the shortcut fires only while focus is on the window or one of its
    // children.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void EnterChain::watch(QWidget* control)
{
    control->installEventFilter(this);
    // An editable combo box types into its line edit: watch that too.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

void EnterChain::link(QWidget* from, QWidget* to)
{
    next_.insert(from, to);
    if (auto* combo = qobject_cast<QComboBox*>(from); combo && combo->lineEdit())
        next_.insert(combo->lineEdit(), to);
    watch(from);
}

void EnterChain::chain(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            link(previous, control);
        previous = control;
    }
}

void EnterChain::pressOnEnter(QWidget* button)
{
    // A null successor marks the button to be clicked rather than to move focus.
    next_.insert(button, nullptr);
    watch(button);
}

bool EnterChain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Widgets without an entry keep their own Enter handling, such as a chain's last control when
    // pressOnEnter has not added it.
    if (!next_.contains(watched))
        return false;
    if (auto* text = qobject_cast<QPlainTextEdit*>(watched); text && (key->modifiers() & Qt::ControlModifier)) {
        text->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(watched); button && !next_.value(watched)) {
        button->click();
        return true;
    }
    if (QWidget* to = next_.value(watched)) {
        to->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

}  // namespace corvane
