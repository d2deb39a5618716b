#pragma once
// The information box the shell's windows show for a saved record or a
// trapped error: the text, an OK button, an empty title.

#include <QString>

class QWidget;

namespace corvane {

/// Shows `text` in a modal information box owned by `parent` and waits for OK.
void showInformation(QWidget* parent, const QString& text);

}  // namespace corvane
