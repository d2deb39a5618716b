#pragma once
// Registers the shell's own windows that the menus open by name.

namespace corvane {

class WindowRegistry;

/// `frmCalculator`.
void registerShellWindows(WindowRegistry& registry);

}  // namespace corvane
