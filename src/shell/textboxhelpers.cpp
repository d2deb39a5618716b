/*
 * Line-edit helpers for focus changes: one recolours the background, the other selects the text.
 * Both ignore a null box.
 */
#include "shell/textboxhelpers.h"

#include <QLineEdit>
#include <QPalette>

namespace corvane {

void HighlightTextBox(QLineEdit* box, bool focused)
{
    if (box == nullptr)
        return;
    QPalette palette = box->palette();
    // The Base role is the background of the edit's text area.
    palette.setColor(QPalette::Base, focused ? QColor(255, 255, 255) : QColor(243, 247, 254));
    box->setPalette(palette);
}

void SelectAllText(QLineEdit* box)
{
    if (box == nullptr)
        return;
    box->setCursorPosition(0);
    box->setSelection(0, static_cast<int>(box->text().size()));
}

}  // namespace corvane
