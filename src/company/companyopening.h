#pragma once
// Opening a company: the chosen company folder becomes the session's open
// company. In this order: `CompanyFolder` names the folder, the report data
// source is pointed at its database, the database is opened as `CompanyDb`
// (releasing the one held before), and the schema upgrade brings it up to
// date. Then the login takes over.

#include "shell/session.h"

#include <QString>

namespace corvane {

/// Opens the company in `folder` (a full path without a trailing "/").
/// Returns false when a step up to the opening of the database fails; what
/// the steps before it did stays done, and `CompanyDb` then still holds the
/// database it held before. Failures inside the upgrade do not count.
bool openCompany(Session& session, const QString& folder);

}  // namespace corvane
