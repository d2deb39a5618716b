/*
 * Shows a modal information box with an empty title and waits until OK closes it.
 */
#include "shell/infobox.h"

#include <QMessageBox>

namespace corvane {

void showInformation(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QString(), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace corvane
