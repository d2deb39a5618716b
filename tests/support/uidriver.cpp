/*
 * Implements the window-driving helpers: finding a top-level window by object name, sending real
 * key and mouse events through QTest, waiting on a condition, and answering a modal message box
 * from a polling timer. Each input helper checks its target first, so a missing control becomes a
 * gtest failure and the call does nothing instead of using a null pointer.
 */
#include "uidriver.h"

#include <QAbstractButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace corvane::testing {

QWidget* topLevel(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName)
            return w;
    }
    return nullptr;
}

namespace {
// A control the test expected is missing: a test failure, not a crash.
bool present(QWidget* target, const char* action)
{
    if (target == nullptr)
        ADD_FAILURE() << action << " on a control that is not there";
    return target != nullptr;
}
}  // namespace

void typeText(QWidget* target, const QString& text)
{
    if (present(target, "typeText"))
        QTest::keyClicks(target, text);
}

void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (present(target, "pressKey"))
        QTest::keyClick(target, key, modifiers);
}

void click(QWidget* target)
{
    if (!present(target, "click"))
        return;
    // The click lands at the centre of the control's own rectangle, given in the control's local
    // coordinates.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

std::shared_ptr<bool> answerNextMessageBox(std::function<void(QMessageBox*)> handler, QMessageBox::StandardButton button)
{
    auto answered = std::make_shared<bool>(false);
    // The timer has no parent; it deletes itself through deleteLater once it has answered a box.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, handler = std::move(handler), button, answered] {
        // Every 10 ms the timer looks at the active modal widget; a tick with no box, or with a
        // modal widget that is not a QMessageBox, just waits for the next tick.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        timer->stop();
        timer->deleteLater();
        if (handler)
            handler(box);
        *answered = true;
        // A button the box does not have falls back to done(button), which still closes the box
        // with that result.
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->done(button);
    });
    timer->start();
    return answered;
}

}  // namespace corvane::testing
