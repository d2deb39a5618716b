#pragma once
// The login summary: the recorded logins (`Login`) of a range of days, for all
// users or for the users whose name matches a search pattern, each with the
// user's name, the login's date and times and the user's quick-sale total.
//
// The total is the sum of `Inventory.BasicAmount` over all the user's quick
// sales ("Sale", "Quick"), not only those of the login or of the range, so
// every row of one user shows the same figure.

#include "platform/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace corvane {

/// What the search box holds while no name is typed; it lists every user.
inline const QString kSearchUserPlaceholder = QStringLiteral("SEARCH USER NAME");

struct LoginSummaryRow {
    QString userName;  ///< empty when the user no longer exists
    QDateTime loginTime;
    QDateTime logoutTime;  ///< invalid when no logout was recorded
    double quickSales = 0;
};

/// The logins from `from` (start of day) to the start of the day after `to`,
/// both ends included, ordered by login time. With `search` empty or the
/// placeholder, every user's logins; otherwise the users whose name matches
/// `search` as a LIKE pattern, user by user. Throws DbError.
[[nodiscard]] std::vector<LoginSummaryRow> loginSummary(const Database& companyDb, const QDate& from, const QDate& to,
                                                        const QString& search);

/// The Sale cell: the total as a plain number ("1250.5", "0").
[[nodiscard]] QString quickSalesText(double total);

}  // namespace corvane
