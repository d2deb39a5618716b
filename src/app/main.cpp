// Corvane: accounting, inventory, billing, point of sale and GST returns for
// small trading businesses. The program takes no arguments; it works on the
// installation folder it lies in.

#include "company/backupwindows.h"
#include "company/companywindows.h"
#include "shell/entryroutine.h"
#include "shell/mainframe.h"
#include "shell/session.h"
#include "shell/shellwindows.h"
#include "shell/windowregistry.h"
#include "users/userwindows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));

    corvane::Session session;
    // Every window the menus open is registered here by name, before the
    // main frame exists.
    corvane::WindowRegistry registry;
    corvane::registerShellWindows(registry, session);
    corvane::registerUserWindows(registry, session);
    corvane::registerCompanyWindows(registry, session);
    corvane::registerBackupWindows(registry, session);
    const int status = corvane::runEntryRoutine(QApplication::applicationDirPath(), session, [&session, &registry] {
        // The splash hands over to the main frame and the company list inside it.
        auto* frame = new corvane::MainFrame(session, registry);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->show();
        registry.open(QStringLiteral("frmCompanyList"));
    });
    if (status != 0)
        return status;
    return QApplication::exec();
}
