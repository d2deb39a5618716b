#pragma once
// The fixed parts of the SMS gateway address, kept in the company's options.

#include "shell/session.h"

namespace corvane {

/// Reads the `Options` row of `session.CompanyDb` into the three gateway parts
/// (`OM1`, `OT9`, `OT10`; null reads as empty; with several rows the last one
/// wins). Throws DbError when the table cannot be read; parts set before the
/// failure keep their new values, the others their old ones.
void readGlobalOptions(Session& session);

}  // namespace corvane
