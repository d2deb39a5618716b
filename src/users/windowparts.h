#pragma once
// Pieces the users windows are built from: command buttons of the system's
// button control.

#include <QString>

class QLineEdit;
class QWidget;

namespace corvane {

class Button;

/// A command button named `name` showing `caption` ("&" marks the access key).
[[nodiscard]] Button* commandButton(QWidget* parent, const char* name, const char* caption);

/// Shows a password box's text, once masked, as "*" characters.
void maskWithStars(QLineEdit* box);



}  // namespace corvane
