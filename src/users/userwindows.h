#pragma once
// Registers the windows of logins, users and positions with the window
// registry: `frmLogin`, `frmPosition`, `frmUsers` and `frmUserDetails`.

#include <functional>

namespace corvane {

struct Session;
class WindowRegistry;

/// `online` tells the login whether the machine is online; without it the
/// installation's online check address is tried.
void registerUserWindows(WindowRegistry& registry, Session& session, std::function<bool()> online = {});

}  // namespace corvane
