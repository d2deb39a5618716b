#include "shell/windowplacement.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace corvane {

void centreInWindowArea(QWidget* window)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (sub == nullptr || sub->mdiArea() == nullptr)
        return;
    const QSize area = sub->mdiArea()->viewport()->size();
    sub->move((area.width() - sub->width()) / 2, (area.height() - sub->height()) / 2);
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
