#pragma once
// The owner-drawn menus of a window. SetOwnerDrawMenus puts them on a window
// once: from then on every popup of its menu tree is prepared from its items'
// caption tags each time it opens (pictures, hot-key column, titled
// separators, side band) and painted by the menu painter; the menu bar itself
// keeps its ordinary look.
//
//   SetOwnerDrawMenus(mainFrame, MainMenuPictures());   // once, at load
//
// An item's text is read from its "caption" property when it has one (the
// caption as designed, tags included), else from its text, with its shortcut
// after a TAB. A side-band item ("{SIDEBAR:...}") is kept hidden: it is never
// shown as an item and cannot be chosen.

#include "controls/menudata.h"

class QAction;
class QMenu;
class QWidget;

namespace corvane {

/// Installs the owner-drawn menus on `window` (a top-level window) with its
/// picture list. A second call for the same window changes nothing; a widget
/// that is not a window is left alone.
void SetOwnerDrawMenus(QWidget* window, const MenuImageList& images);

/// The menu data of a window with owner-drawn menus; null for any other.
[[nodiscard]] MenuData* ownerDrawMenuData(const QWidget* window);

/// Number of windows with owner-drawn menus.
[[nodiscard]] int ownerDrawWindowCount();

/// True when `menu` is drawn by the engine.
[[nodiscard]] bool isOwnerDrawn(const QMenu* menu);

/// The identifiers the menu data key popups and items by.
[[nodiscard]] quintptr menuHandle(const QObject* menuOrAction);

/// The text the engine reads for an item: its caption with tags, and its
/// shortcut after a TAB; empty for a plain separator.
[[nodiscard]] QString ownerDrawItemText(const QAction* action);

}  // namespace corvane
