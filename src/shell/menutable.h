#pragma once
// The main frame's menu bar as data: every top menu, popup entry, side bar,
// heading and separator in menu order, with its control name, its caption as
// stored (picture tags "{IMG:n}" and side-bar tags "{SIDEBAR:...}" included),
// its shortcut key and its command. The frame builds its menus from this
// table, so a different drawing of the menus reads the same captions.
//
//   parent "Reportmenu", name "mnuSaleReg", index 2,
//   caption "&Sale Register - Detailed", shortcut "Ctrl+R",
//   command: show frmSaleRegister, then lblHeader and caption "SALE REGISTER"

#include "shell/shellcommand.h"

#include <QString>

#include <vector>

namespace corvane {

enum class MenuKind {
    TopMenu,    ///< a menu of the bar
    Submenu,    ///< an entry that opens a popup of its own
    Item,       ///< an entry with a command
    Separator,  ///< caption "-"
    Heading,    ///< caption "-Text": a separator that shows "Text"
    SideBar,    ///< caption "{SIDEBAR:...}": the side bar of its popup
};

struct MenuEntry {
    QString parent;    ///< control name of the top menu or submenu it sits in; empty for top menus
    QString name;      ///< control name; the elements of an array share one
    int index = -1;    ///< element index within an array, -1 for a plain item
    QString caption;   ///< as stored, tags included
    QString shortcut;  ///< "Ctrl+R", "F6" (portable key text) or empty
    MenuKind kind = MenuKind::Item;
    ShellCommand command;
};

/// The whole menu bar in menu order: each top menu, then its entries from top
/// to bottom; a submenu's entries follow the submenu entry.
[[nodiscard]] const std::vector<MenuEntry>& mainMenuTable();

/// The caption as plain menu text: a leading "{IMG:n}" tag removed and, for a
/// heading, its leading "-". A side bar's text is its "CAPTION:" key.
[[nodiscard]] QString plainMenuCaption(const MenuEntry& entry);

/// The seven top menus that stay disabled while no company is open, in bar
/// order ("File", the Company menu, is not among them).
[[nodiscard]] const std::vector<QString>& companyMenus();

}  // namespace corvane
