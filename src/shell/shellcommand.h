#pragma once
// A command of the main frame: what a menu item or a side-panel label does when
// chosen. Most commands show a window by its name (`frmSaleBillList`), some
// tell it a mode after the show; the rest leave the program's windows (outside
// programs, web pages) or belong to the frame itself (Close Company, Exit).

#include "shell/windowmode.h"

#include <QString>

namespace corvane {

enum class ShellAction {
    None,             ///< side bars, headings, separators, "About", "Traning Videos"
    NoWindow,         ///< an item this system has no window for: shown, never enabled
    ShowWindow,       ///< show `window`, activate it, then apply `mode`
    OpenCompanyList,  ///< Company > Open
    Exit,             ///< Company > Exit
    CloseCompany,     ///< Masters > Close Company
    StartAnyDesk,
    StartTeamViewer,
    StartPellardo,
    LiveChat,
    VisitWebsite,
    SendFeedback,
    GstPortal,        ///< side panel: the GST portal's home page
    EwayBillWebsite,  ///< side panel: portal user name to the clipboard, then the login page
};

struct ShellCommand {
    ShellAction action = ShellAction::None;
    QString window;  ///< target window name for ShowWindow
    WindowMode mode;
};

}  // namespace corvane
