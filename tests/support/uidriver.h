#pragma once
// Drives windows the way a person does: real key and mouse events through
// QTest, controls found by the object names the system gives them.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>

namespace corvane::testing {

/// A visible or hidden top-level window by object name, or null.
QWidget* topLevel(const QString& objectName);

/// A control by object name inside `root`, or null.
template <typename T = QWidget>
T* control(QWidget* root, const QString& objectName)
{
    return root ? root->findChild<T*>(objectName) : nullptr;
}

/// Types a text into a control, one key at a time.
void typeText(QWidget* target, const QString& text);
/// Presses one key, with modifiers.
void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// A left click in the middle of a control.
void click(QWidget* target);
/// Processes events until `condition` holds or `timeoutMs` passes.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

/// Answers the next modal message box: `handler` sees it (to check its text),
/// then the box is closed with `button`. Call before the action that shows it.
/// Returns a flag that becomes true once a box was answered.
std::shared_ptr<bool> answerNextMessageBox(std::function<void(QMessageBox*)> handler,
                                           QMessageBox::StandardButton button = QMessageBox::Ok);

}  // namespace corvane::testing
