/*
 * Reads what a newly logged-in user sees: the diary and side-panel options from the first Options
 * row and, for each of four menus, whether the user's position may view it. Database errors are
 * swallowed, so a missing table or row leaves LoginStartup's own default in place.
 */
#include "users/menurights.h"

#include "users/rightsmatrix.h"

namespace corvane {
namespace {

/// The menu's visibility by the position's row, or `fallback` without one.
bool viewRight(const Database& db, const QString& entry, const QString& position, bool fallback)
{
    try {
        if (const std::optional<RightsRow> row = findRightsRow(db, entry, position))
            return row->view != QLatin1String("N");
    } catch (const DbError&) {
    }
    return fallback;
}

}  // namespace

LoginStartup readLoginStartup(const Database& companyDb, const QString& position)
{
    LoginStartup startup;
    try {
        auto rs = companyDb.query(QStringLiteral("SELECT OT40, OT37 FROM Options ORDER BY rowid LIMIT 1"));
        if (rs.next()) {
            startup.openDiary = rs.text(QStringLiteral("OT40")) == QLatin1String("Y");
            // "N" in OT37 makes the panel visible; any other text hides it.
            startup.sidePanelVisible = rs.text(QStringLiteral("OT37")) == QLatin1String("N");
        }
    } catch (const DbError&) {
    }
    MenuViewRights& menus = startup.menus;
    menus.reports = viewRight(companyDb, QStringLiteral("Display Menu"), position, menus.reports);
    menus.masters = viewRight(companyDb, QStringLiteral("Master Menu"), position, menus.masters);
    menus.tools = viewRight(companyDb, QStringLiteral("Utilities Menu"), position, menus.tools);
    menus.gstReports = viewRight(companyDb, QStringLiteral("GSTReport Menu"), position, menus.gstReports);
    return startup;
}

}  // namespace corvane
