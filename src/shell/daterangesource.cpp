/*
 * Reads what the date range bar needs from the open company: the financial year, the option OT15
 * and the latest voucher entry dates. Each read catches DbError and gives an empty value instead,
 * so a failing table leaves the bar with defaults rather than an exception. companyDateRangeSource
 * reads the year and option at once and wraps the two latest-date reads in callbacks, which run
 * their queries only when the bar calls them.
 */
#include "shell/daterangesource.h"

#include "platform/dates.h"

namespace corvane {

namespace {

// A DbError, and any value whose text does not read as a valid date, both give nothing, so the
// caller cannot tell an empty Voucher table from a failed query.
std::optional<QDate> latestDate(const Database& company, const QString& sql, const Params& params)
{
    try {
        const QDate date = fromIsoDate(company.scalar(sql, params).toString());
        if (date.isValid())
            return date;
    } catch (const DbError&) {
    }
    return std::nullopt;
}

}  // namespace

FinancialYearLimits readFinancialYearLimits(const Database& company)
{
    try {
        auto rs = company.query(QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear"));
        // Only the first row is used; any further FinancialYear rows are ignored.
        if (rs.next())
            return {rs.date(QStringLiteral("StartDate")), rs.date(QStringLiteral("EndDate"))};
    } catch (const DbError&) {
    }
    return {};
}

QString readDefaultDateOption(const Database& company)
{
    try {
        auto rs = company.query(QStringLiteral("SELECT OT15 FROM Options"));
        if (rs.next())
            return rs.text(QStringLiteral("OT15"));
    } catch (const DbError&) {
    }
    return {};
}

std::optional<QDate> readLatestEntryDate(const Database& company)
{
    return latestDate(company, QStringLiteral("SELECT MAX(EntryDate) FROM Voucher"), {});
}

std::optional<QDate> readLatestEntryDate(const Database& company, const QString& transactionType)
{
    return latestDate(company,
                      QStringLiteral("SELECT MAX(EntryDate) FROM Voucher WHERE TransactionType = ?"),
                      {transactionType});
}

}  // namespace corvane

namespace corvane {

DateRangeBarSource companyDateRangeSource(const Session& session, const QString& transactionType)
{
    DateRangeBarSource source;
    source.fyStartYear = session.FyStartYear;
    source.fyEndYear = session.FyEndYear;
    source.transactionType = transactionType;
    const DatabasePtr company = session.CompanyDb;
    // Without a company the source keeps the years and the type, but fyStart stays invalid and
    // both callbacks stay empty std::function objects.
    if (!company)
        return source;
    const FinancialYearLimits limits = readFinancialYearLimits(*company);
    source.fyStart = limits.start;
    source.fyEnd = limits.end;
    source.defaultDateOption = readDefaultDateOption(*company);
    // Both lambdas capture `company` by value, so each call runs its query afresh at the time the
    // bar asks, not at construction.
    source.latestEntryDate = [company] { return readLatestEntryDate(*company); };
    source.latestEntryDateOfType = [company](const QString& type) {
        return readLatestEntryDate(*company, type);
    };
    return source;
}

}  // namespace corvane
