#pragma once
// The company's financial year: the one `FinancialYear` row of the company
// database, holding the first and last day of the year and the data-freeze
// settings. Readers take the first row; writers change every row (the one).

#include "platform/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace corvane {

struct FinancialYearDates {
    QDate start;
    QDate end;
};

/// The stored year, or nothing when the table has no row.
[[nodiscard]] std::optional<FinancialYearDates> readFinancialYear(const Database& company);

/// The refusal text for a year whose first day lies after its last day;
/// empty for a usable range.
[[nodiscard]] QString financialYearRangeProblem(const QDate& start, const QDate& end);

/// Replaces the two dates. Throws std::invalid_argument for a range that
/// `financialYearRangeProblem` refuses, DbError when the update fails or the
/// table has no row to update.
void resetFinancialYear(Database& company, const QDate& start, const QDate& end);

/// The freeze settings kept in the same row. A switch is on only when its
/// column holds exactly "Y".
struct FreezeSettings {
    bool entries = false;          ///< OT1 "Freeze All Entries Upto Date"
    bool accountOpening = false;   ///< OT2 "Freeze All Accounts Opening Balances"
    bool itemOpening = false;      ///< OT3 "Freeze Item Opening Balances"
    QDate freezeDate;              ///< OD1; invalid when never set
    QString lastApplied;           ///< OT5, "dd-MM-yyyy" and the time
};

/// Reads the settings of the first row (all off when there is none).
[[nodiscard]] FreezeSettings readFreezeSettings(const Database& company);

/// The stamp of an Apply at `now`: the date as dd-MM-yyyy, a blank and the
/// time in the user's time format.
[[nodiscard]] QString freezeStamp(const QDateTime& now);

/// Writes the three switches ("Y"/"N"), the freeze date and the stamp of `now`
/// in one update of every row. Throws DbError, also when there is no row.
void applyFreezeSettings(Database& company, const FreezeSettings& settings, const QDateTime& now);

}  // namespace corvane
