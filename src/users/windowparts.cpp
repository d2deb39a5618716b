/*
 * Small builders shared by the users windows: a named, captioned command button and a password box
 * mask.
 */
#include "users/windowparts.h"

#include "controls/button.h"

#include <QLineEdit>

namespace corvane {

Button* commandButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new Button(parent);
    button->setObjectName(QLatin1String(name));
    button->setCaption(QLatin1String(caption));
    // Every command button made here is at least 100 by 30 pixels.
    button->setMinimumSize(100, 30);
    return button;
}

void maskWithStars(QLineEdit* box)
{
    // This replaces any style sheet already set on the box itself.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

}  // namespace corvane
