#include "shell/windowplacement.h"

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

}  // namespace corvane
