/*
 * Reads and writes the single `FinancialYear` row: the year's two dates, the freeze switches, the
 * freeze date and the apply stamp. Readers take the first row the query returns and fall back to
 * nothing or to defaults when there is none. Writers run one UPDATE with no WHERE clause through
 * `updateYearRow`, which turns an update that changed no row into a DbError, so a missing row is
 * reported instead of passing silently. `resetFinancialYear` checks its range with
 * `financialYearRangeProblem` before touching the database. `applyFreezeSettings` takes its stamp
 * from `freezeStamp`, whose time part follows the system locale.
 */
#include "company/financialyear.h"

#include <QLocale>

#include <stdexcept>

namespace corvane {

namespace {
// The user's long time format without its time-zone part: "hh:mm:ss AP".
QString timeFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Every 't' is removed to drop the time-zone token, and `trimmed` then takes off the blank
    // that stood before it; for example "h:mm:ss AP t" becomes "h:mm:ss AP".
    format.remove(u't');
    return format.trimmed();
}

QString flag(bool on)
{
    // "Y"/"N" is what `readFreezeSettings` compares against, so a switch written as on reads back
    // as on.
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// Runs an update of the year row; a table without its row is a failure, not
// a change that went through.
void updateYearRow(Database& company, const QString& sql, const Params& params)
{
    // Throwing instead of returning makes both writers treat an update that matched no row like
    // any other database failure.
    if (company.execute(sql, params) == 0)
        throw DbError(0, QStringLiteral("The company database holds no financial year row"),
                      QStringLiteral("updating FinancialYear in %1").arg(company.path()));
}
}  // namespace

std::optional<FinancialYearDates> readFinancialYear(const Database& company)
{
    auto rs = company.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
    // Only the first row is read; an empty table gives nullopt rather than a pair of invalid
    // dates.
    if (!rs.next())
        return std::nullopt;
    return FinancialYearDates{rs.date(QStringLiteral("StartDate")), rs.date(QStringLiteral("EndDate"))};
}

QString financialYearRangeProblem(const QDate& start, const QDate& end)
{
    // An invalid date on either side gets the same text as a reversed range; equal dates pass, so
    // a one-day year is accepted.
    if (!start.isValid() || !end.isValid() || start > end)
        return QStringLiteral("From date can not be after To date");
    return {};
}

void resetFinancialYear(Database& company, const QDate& start, const QDate& end)
{
    // The check runs before any database call, so a refused range never reaches the UPDATE.
    const QString problem = financialYearRangeProblem(start, end);
    if (!problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
    updateYearRow(company, QStringLiteral("UPDATE FinancialYear SET StartDate = ?, EndDate = ?"), {start, end});
}

FreezeSettings readFreezeSettings(const Database& company)
{
    FreezeSettings settings;
    auto rs = company.query(QStringLiteral("SELECT OT1, OT2, OT3, OT5, OD1 FROM FinancialYear"));
    // With no row, every switch stays off, `freezeDate` stays invalid and `lastApplied` stays
    // empty, which are the struct's defaults.
    if (!rs.next())
        return settings;
    // Exactly "Y": the columns compare without letter case in SQL, not here.
    settings.entries = rs.text(QStringLiteral("OT1")) == QLatin1String("Y");
    settings.accountOpening = rs.text(QStringLiteral("OT2")) == QLatin1String("Y");
    settings.itemOpening = rs.text(QStringLiteral("OT3")) == QLatin1String("Y");
    settings.freezeDate = rs.date(QStringLiteral("OD1"));
    settings.lastApplied = rs.text(QStringLiteral("OT5"));
    return settings;
}

QString freezeStamp(const QDateTime& now)
{
    // The day and month always have two digits, followed by the four-digit year, one blank and the
    // time in the locale format from `timeFormat`.
    return now.date().toString(QStringLiteral("dd-MM-yyyy")) + u' '
           + now.time().toString(timeFormat());
}

void applyFreezeSettings(Database& company, const FreezeSettings& settings, const QDateTime& now)
{
    // The bound values follow the column order of the SQL. The stamp comes from the caller's `now`
    // rather than the clock, so the caller fixes the time written.
    updateYearRow(company, QStringLiteral("UPDATE FinancialYear SET OT1 = ?, OT2 = ?, OT3 = ?, OT5 = ?, OD1 = ?"),
                  {flag(settings.entries), flag(settings.accountOpening), flag(settings.itemOpening),
                   freezeStamp(now), settings.freezeDate});
}

}  // namespace corvane
