#pragma once
// Small pieces the company windows are built from: named controls made the
// same way in every window, the bold heading, and the open company database
// with the error a window shows when none is open.

#include "shell/session.h"

#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace corvane {

/// A control of type T in `parent`, with the objectName the system gives it.
template <typename T>
T* namedControl(QWidget* parent, const char* name)
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

/// A date box shown and typed as dd-MM-yyyy, with a calendar.
[[nodiscard]] QDateEdit* boxDatePicker(QWidget* parent, const char* name);
/// A combo box that takes typed text and never adds it to its list.
[[nodiscard]] QComboBox* typedComboBox(QWidget* parent, const char* name);
/// A box of several lines where Tab leaves (Ctrl+Enter starts a new line).
[[nodiscard]] QPlainTextEdit* multiLineBox(QWidget* parent, const char* name);
/// The window's bold heading.
[[nodiscard]] QLabel* headingLabel(QWidget* parent, const QString& text);

/// The session's open company database; DbError when no company is open.
[[nodiscard]] Database& openCompanyDatabase(Session& session, const QString& doing);

}  // namespace corvane
