#pragma once
// Registers the shell's own windows that the menus open by name.

namespace corvane {

class WindowRegistry;
struct Session;

/// `frmCalculator`.
void registerShellWindows(WindowRegistry& registry);

/// The shell's windows that work on the session as well: the home panel
/// `frmCalender`, the diary `frmWriteDiary` and the what's-new window `frmVideos`.
void registerShellWindows(WindowRegistry& registry, Session& session);

}  // namespace corvane
