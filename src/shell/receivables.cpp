/*
 * Builds the receivable line with one query that returns each party account with its debit and
 * credit posting totals, then appends each account with a positive balance to the text.
 */
#include "shell/receivables.h"

#include "platform/numbers.h"

namespace corvane {

namespace {
// "Invalid use of Null": an opening balance that was never written.
constexpr int kNullValue = 94;
}  // namespace

ReceivableText LoadReceivable(const Database& companyDb)
{
    ReceivableText result;
    try {
        auto rs = companyDb.query(QStringLiteral(
            "SELECT a.AccountID, a.AccountName, a.DC, a.OPBal, a.AccountsGroupName, a.City, a.Mobile,"
            " (SELECT sum(l.Amount) FROM Ledger l WHERE l.AccountID = a.AccountID AND l.DC = 'D') AS Debit,"
            " (SELECT sum(l.Amount) FROM Ledger l WHERE l.AccountID = a.AccountID AND l.DC = 'C') AS Credit"
            " FROM Account a WHERE a.AccountsGroupID IN (16, 17, 100, 99) ORDER BY a.AccountName"));
        while (rs.next()) {
            // A null or blank opening balance ends the build with error 94; the text keeps the
            // accounts added so far.
            if (rs.isNull(QStringLiteral("OPBal")) || rs.text(QStringLiteral("OPBal")).trimmed().isEmpty()) {
                result.error = errorMessageText(kNullValue, QStringLiteral("Invalid use of Null"));
                return result;
            }
            const double opBal = rs.number(QStringLiteral("OPBal"));
            // Example: an opening balance of 10000 with DC "C" gives -10000; with debits of 30000
            // and credits of 5000 the balance is 15000, and the entry reads " , Name-City Bal
            // :-15000.00".
            const double opening = rs.text(QStringLiteral("DC")) == QLatin1String("D") ? opBal : -opBal;
            const double balance = roundHalfAwayFromZero(
                opening + rs.number(QStringLiteral("Debit")) - rs.number(QStringLiteral("Credit")), 2);
            // After rounding to two places, zero and credit balances are left out.
            if (balance > 0) {
                result.text += QStringLiteral(" , ") + rs.text(QStringLiteral("AccountName")) + u'-'
                               + rs.text(QStringLiteral("City")) + QStringLiteral(" Bal :-") + fixedText(balance, 2);
            }
        }
    } catch (const DbError& error) {
        result.error = errorMessageText(error);
    }
    return result;
}

}  // namespace corvane
