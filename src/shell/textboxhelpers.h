#pragma once
// Focus behaviour of text boxes.

class QLineEdit;

namespace corvane {

/// Focused boxes are white; unfocused ones pale blue-grey (243, 247, 254).
void HighlightTextBox(QLineEdit* box, bool focused);

/// Puts the caret at the start and selects the whole text.
void SelectAllText(QLineEdit* box);

}  // namespace corvane
