/*
 * Builds the login summary rows from Login for a day range, looking up each login's user name and
 * quick-sale total with separate queries. Without a search, all logins come from one time-ordered
 * query. With one, the matching UserIDs are collected from Users first and each user's logins are
 * queried in turn, so rows are grouped by user in Users row order and time-ordered only within
 * each user.
 */
#include "users/loginsummary.h"

namespace corvane {
namespace {

double quickSalesOf(const Database& db, const QVariant& userId)
{
    // A company without an Inventory table shows 0 instead of failing the query.
    if (!db.tableExists(QStringLiteral("Inventory")))
        return 0;
    return db.scalar(QStringLiteral("SELECT coalesce(sum(BasicAmount), 0) FROM Inventory "
                                    "WHERE TransactionType = 'Sale' AND SubType = 'Quick' AND UserID = ?"),
                     {userId})
        .toDouble();
}

void appendLogins(const Database& db, std::vector<LoginSummaryRow>& rows, const QString& sql, const Params& params)
{
    auto rs = db.query(sql, params);
    while (rs.next()) {
        const QVariant userId = rs.value(QStringLiteral("UserID"));
        LoginSummaryRow row;
        row.userName = db.scalar(QStringLiteral("SELECT UserName FROM Users WHERE UserID = ? ORDER BY rowid LIMIT 1"),
                                 {userId})
                           .toString();
        row.loginTime = rs.dateTime(QStringLiteral("Logintime"));
        row.logoutTime = rs.dateTime(QStringLiteral("LogOut"));
        row.quickSales = quickSalesOf(db, userId);
        rows.push_back(row);
    }
}

}  // namespace

std::vector<LoginSummaryRow> loginSummary(const Database& companyDb, const QDate& from, const QDate& to,
                                          const QString& search)
{
    const QDateTime start(from, QTime(0, 0));
    // The end is the midnight after `to`, and the <= test also takes a login stamped exactly then;
    // with from equal to `to`, the span runs from that day's midnight to the next.
    const QDateTime end(to.addDays(1), QTime(0, 0));
    std::vector<LoginSummaryRow> rows;
    if (search.isEmpty() || search == kSearchUserPlaceholder) {
        appendLogins(companyDb, rows,
                     QStringLiteral("SELECT UserID, Logintime, LogOut FROM Login WHERE Logintime >= ? AND Logintime <= ? "
                                    "ORDER BY Logintime"),
                     {start, end});
        return rows;
    }
    std::vector<QVariant> userIds;
    {
        auto users = companyDb.query(QStringLiteral("SELECT UserID FROM Users WHERE UserName LIKE ? ORDER BY rowid"),
                                     {search});
        while (users.next())
            userIds.push_back(users.value(QStringLiteral("UserID")));
    }
    for (const QVariant& userId : userIds) {
        appendLogins(companyDb, rows,
                     QStringLiteral("SELECT UserID, Logintime, LogOut FROM Login WHERE UserID = ? AND Logintime >= ? "
                                    "AND Logintime <= ? ORDER BY Logintime"),
                     {userId, start, end});
    }
    return rows;
}

QString quickSalesText(double total)
{
    // Up to 15 significant digits in 'g' form, so 1250.5 prints as "1250.5" and 0 as "0", with no
    // trailing zeros.
    return QString::number(total, 'g', 15);
}

}  // namespace corvane
