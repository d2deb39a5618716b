// Corvane: accounting, inventory, billing, point of sale and GST returns for
// small trading businesses. The program takes no arguments; it works on the
// installation folder it lies in.

#include "shell/entryroutine.h"
#include "shell/session.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));

    corvane::Session session;
    const int status = corvane::runEntryRoutine(QApplication::applicationDirPath(), session, [] {
        // Nothing follows the splash yet: the program ends with it.
        QApplication::quit();
    });
    if (status != 0)
        return status;
    return QApplication::exec();
}
