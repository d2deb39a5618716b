#pragma once
// What a login applies to the main frame besides enabling its menus: the
// company's two start-up options (`Options.OT40` "Y" opens the diary,
// `Options.OT37` "N" shows the side panel) and the view rights of the user's
// position on four top menus ("N" in View1 of the entry hides the menu).
//
// Every login starts from the menus' default state (all four shown) before
// the rows are applied, so what a user sees never depends on who logged in
// before.

#include "platform/database.h"

#include <QString>

#include <optional>

namespace corvane {

/// Which of the four governed top menus the user sees.
struct MenuViewRights {
    bool reports = true;     ///< "Display Menu": Reportmenu
    bool masters = true;     ///< "Master Menu": mnuAdministration
    bool tools = true;       ///< "Utilities Menu": mnuUtilities
    bool gstReports = true;  ///< "GSTReport Menu": mnuGSTReports
};

struct LoginStartup {
    bool openDiary = false;
    std::optional<bool> sidePanelVisible;  ///< nothing when there is no Options row
    MenuViewRights menus;
};

/// Reads the start-up options and the menu rights of `position`. Never throws:
/// a step that cannot be read leaves its part at the default.
[[nodiscard]] LoginStartup readLoginStartup(const Database& companyDb, const QString& position);

}  // namespace corvane
