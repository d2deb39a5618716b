/*
 * Carries out the company opening in a fixed order. Only a runtime_error from the data source
 * registration or from the database open ends it early with false.
 */
#include "company/companyopening.h"

#include "company/companylist.h"
#include "company/schemaupgrade.h"
#include "shell/reportdatasource.h"

#include <stdexcept>

namespace corvane {

bool openCompany(Session& session, const QString& folder)
{
    // An empty folder returns at once and leaves the session untouched.
    if (folder.isEmpty())
        return false;
    session.CompanyFolder = folder;
    try {
        RegisterCompanyDsn(folder);
        session.CompanyDb = Database::open(companyDatabasePath(folder));
    } catch (const std::runtime_error&) {  // DbError included
        return false;
    }
    UpgradeCompanySchema(session);
    return true;
}

}  // namespace corvane
