#pragma once
// The few reads and writes of the open company's database that the main frame
// makes itself: the logout time of this session's login row and the e-way-bill
// portal user name the side panel copies.

#include "platform/database.h"

#include <QDateTime>
#include <QString>

namespace corvane {

/// Sets `LogOut` on the one `Login` row whose `LoginNo` is `loginNo`; rows of
/// other sessions stay as they are. Returns the number of rows changed (0 when
/// no row has that number). Throws DbError.
int recordLogout(Database& companyDb, const QString& loginNo, const QDateTime& when);

/// `Company.OT9` of the company row: the e-way-bill portal's user name, or "".
/// Throws DbError.
[[nodiscard]] QString readEwayBillUserName(const Database& companyDb);

}  // namespace corvane
