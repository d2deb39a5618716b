#pragma once
// The labels of the main frame's side shortcut panel, top to bottom. The
// index, not the position, decides what a click does (index 9, "Ctrl + Q -
// POS", opens the POS register, while index 4 opens the POS screen).

#include "shell/shellcommand.h"

#include <QString>

#include <vector>

namespace corvane {

struct SidePanelLabel {
    int index = 0;     ///< `lblShortcut` element index
    QString caption;   ///< as stored: "&&" shows as "&"
    QString toolTip;
    bool heading = false;  ///< centred and coloured (0, 64, 128); the others are left-aligned rows
    ShellCommand command;
};

/// The 24 labels in their order on the panel.
[[nodiscard]] const std::vector<SidePanelLabel>& sidePanelLabels();

}  // namespace corvane
