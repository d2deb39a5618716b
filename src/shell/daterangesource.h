#pragma once
// What the date range bar reads from the open company: the financial year
// (its pickers' limits), the option OT15 (its default dates) and the latest
// entry dates in `Voucher`. Every read here ignores failures: a missing table,
// row or column gives nothing, and the window opens all the same.

#include "platform/database.h"
#include "shell/session.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace corvane {

/// FinancialYear.StartDate and EndDate of the first row; invalid dates when
/// the row cannot be read.
struct FinancialYearLimits {
    QDate start;
    QDate end;
};
[[nodiscard]] FinancialYearLimits readFinancialYearLimits(const Database& company);

/// Options.OT15, "" when it cannot be read.
[[nodiscard]] QString readDefaultDateOption(const Database& company);

/// The latest Voucher.EntryDate, of every kind or of one `TransactionType`;
/// nothing when there are no such entries or they cannot be read.
[[nodiscard]] std::optional<QDate> readLatestEntryDate(const Database& company);
[[nodiscard]] std::optional<QDate> readLatestEntryDate(const Database& company,
                                                       const QString& transactionType);


/// Everything a date range bar needs, as plain values and callbacks, so that a
/// bar works for any register and a test can hand it made-up values.
struct DateRangeBarSource {
    QDate fyStart;              ///< the pickers' lower limit (invalid: keep the limits)
    QDate fyEnd;                ///< the pickers' upper limit
    QString fyStartYear;        ///< Session::FyStartYear, the year a typed date gets first
    QString fyEndYear;          ///< Session::FyEndYear, the year it gets otherwise
    QString defaultDateOption;  ///< Options.OT15
    QString transactionType;    ///< the window's kind for "Show Last Voucher Date" ("Sale")
    std::function<std::optional<QDate>()> latestEntryDate;
    std::function<std::optional<QDate>(const QString& transactionType)> latestEntryDateOfType;
    std::function<QDate()> today;  ///< null: the system's date
};

/// The source of the open company (Session::CompanyDb, read now; the latest
/// entry dates are asked when the bar needs them).
[[nodiscard]] DateRangeBarSource companyDateRangeSource(const Session& session,
                                                        const QString& transactionType);

}  // namespace corvane
