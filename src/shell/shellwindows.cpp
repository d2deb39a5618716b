/*
 * Fills a window registry with factories for the shell's own windows, keyed by the names the menus
 * use. Each factory builds a new window every time it is called. The session overload registers
 * the calculator first, then adds the windows that need the session.
 */
#include "shell/shellwindows.h"

#include "shell/calculatorwindow.h"
#include "shell/diarywindow.h"
#include "shell/homepanelwindow.h"
#include "shell/whatsnewwindow.h"
#include "shell/windowregistry.h"

namespace corvane {

void registerShellWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("frmCalculator"), [] { return new CalculatorWindow; });
}

void registerShellWindows(WindowRegistry& registry, Session& session)
{
    registerShellWindows(registry);
    // The lambdas capture the session and the registry by reference, so both must outlive every
    // later call of these factories.
    registry.registerWindow(QStringLiteral("frmCalender"), [&session, &registry] {
        return new HomePanelWindow(session, registry, systemHomePanelEnvironment(session));
    });
    registry.registerWindow(QStringLiteral("frmWriteDiary"), [&session] { return new DiaryWindow(session); });
    registry.registerWindow(QStringLiteral("frmVideos"), [&session] { return new WhatsNewWindow(session); });
}

}  // namespace corvane
