/*
 * Opens the program databases into the session. On failure it writes the error to stderr, shows it
 * in a modal critical box and returns 1. On success it shows a splash that is given handOver.
 */
#include "shell/entryroutine.h"

#include "shell/programdatabases.h"
#include "shell/splashwindow.h"

#include <QMessageBox>

#include <cstdio>

namespace corvane {

int runEntryRoutine(const QString& programFolder, Session& session, std::function<void()> handOver)
{
    try {
        openProgramDatabases(programFolder, session);
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        QMessageBox box(QMessageBox::Critical, QString(), errorMessageText(e), QMessageBox::Ok);
        box.setObjectName(QStringLiteral("msgStartupError"));
        box.exec();
        return 1;
    }
    // The splash has no parent and is not deleted here, so it lives on after this function
    // returns.
    auto* splash = new SplashWindow(session, std::move(handOver));
    splash->show();
    return 0;
}

}  // namespace corvane
