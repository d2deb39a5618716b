#include "users/windowparts.h"

#include "controls/button.h"

#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace corvane {

Button* commandButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new Button(parent);
    button->setObjectName(QLatin1String(name));
    button->setCaption(QLatin1String(caption));
    button->setMinimumSize(100, 30);
    return button;
}

void maskWithStars(QLineEdit* box)
{
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
}

namespace {

/// Moves the window's MDI frame to the corner when the window is shown; the
/// area places a new frame by its own rule after the window is built.
class TopLeftPlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
                frame->move(0, 0);
            else
                window->move(0, 0);
        }
        return false;
    }
};

}  // namespace

void placeAtTopLeft(QWidget* window)
{
    window->installEventFilter(new TopLeftPlacer(window));
}

}  // namespace corvane
