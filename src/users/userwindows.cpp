/*
 * Registers factories for the login, position, users and login summary windows; each factory
 * builds a new window bound to the same session whenever the registry opens that name.
 */
#include "users/userwindows.h"

#include "platform/installationsettings.h"
#include "shell/onlineprobe.h"
#include "shell/windowregistry.h"
#include "users/loginsummarywindow.h"
#include "users/loginwindow.h"
#include "users/positionwindow.h"
#include "users/userswindow.h"

namespace corvane {

void registerUserWindows(WindowRegistry& registry, Session& session, std::function<bool()> online)
{
    // An empty `online` is replaced by a probe of the installation's check address; the settings
    // are read each time the probe runs, from the session's program folder at that moment.
    if (!online) {
        online = [&session] { return probeOnline(InstallationSettings(session.ProgramFolder).onlineCheckAddress()); };
    }
    // The factories capture `session` and `registry` by reference, so both must outlive the
    // registry's use of them; `online` is copied into the login factory.
    registry.registerWindow(QStringLiteral("frmLogin"), [&session, &registry, online] {
        return new LoginWindow(session, registry, online);
    });
    registry.registerWindow(QStringLiteral("frmPosition"), [&session] { return new PositionWindow(session); });
    registry.registerWindow(QStringLiteral("frmUsers"), [&session] { return new UsersWindow(session); });
    registry.registerWindow(QStringLiteral("frmUserDetails"), [&session] { return new LoginSummaryWindow(session); });
}

}  // namespace corvane
