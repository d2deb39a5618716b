/*
 * Reads and writes a company's GST status in its `Company` row and supplies the fixed item lists
 * that the panel offers. Each column maps to an optional value. `storedValue` turns an empty text
 * into "not set" when reading, and `bound` turns "not set" into an empty QVariant when writing, so
 * "not set" survives a round trip. `applyGstStatus` updates every `Company` row in one statement
 * and reports an update that changed no row as a DbError.
 */
#include "company/gststatus.h"

namespace corvane {

namespace {

std::optional<QString> storedValue(const Recordset& rs, const QString& column)
{
    // An empty text covers both a Null column and an empty string, so both read as not set.
    const QString text = rs.text(column);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QVariant bound(const std::optional<QString>& value)
{
    // The default-constructed QVariant holds no value; it is what stands for Null among the bound
    // parameters.
    return value ? QVariant(*value) : QVariant();
}

}  // namespace

const QStringList& returnPeriodItems()
{
    // Each static list is built once, on the first call. The returned reference stays valid for
    // the whole run, and the item order is the order the lists offer.
    static const QStringList items{QStringLiteral("Monthly"), QStringLiteral("Quaterly"),
                                   QStringLiteral("Not Applicable"), QStringLiteral("Others")};
    return items;
}

const QStringList& auditItems()
{
    static const QStringList items{QStringLiteral("Audit"), QStringLiteral("Non Audit"), QStringLiteral("Other")};
    return items;
}

const QStringList& auditStatusItems()
{
    static const QStringList items{QStringLiteral("Audit Pending"), QStringLiteral("Audit Complete"),
                                   QStringLiteral("Other")};
    return items;
}

QStringList readAdvocateItems(const Database& company)
{
    // `kNoAdvocate` always comes first, ahead of the sorted names, so index 0 is the no-advocate
    // item that `showStored` falls back to.
    QStringList items{kNoAdvocate};
    auto rs = company.query(QStringLiteral("SELECT SalesmanName FROM Salesman ORDER BY SalesmanName"));
    while (rs.next())
        items.append(rs.text(QStringLiteral("SalesmanName")));
    return items;
}

std::optional<GstStatus> readGstStatus(const Database& company)
{
    auto rs = company.query(QStringLiteral("SELECT Add12, Add14, Add15, Add16 FROM Company"));
    // Only the first `Company` row is read; an empty table gives nullopt.
    if (!rs.next())
        return std::nullopt;
    GstStatus status;
    status.returnPeriod = storedValue(rs, QStringLiteral("Add12"));
    status.audit = storedValue(rs, QStringLiteral("Add14"));
    status.auditStatus = storedValue(rs, QStringLiteral("Add15"));
    status.advocate = storedValue(rs, QStringLiteral("Add16"));
    return status;
}

void applyGstStatus(Database& company, const GstStatus& status)
{
    const QString sql = QStringLiteral("UPDATE Company SET Add12 = ?, Add14 = ?, Add15 = ?, Add16 = ?");
    // The four values are bound in the order of the placeholders in `sql`; an unset value is bound
    // as an empty QVariant.
    const int changed = company.execute(
        sql, {bound(status.returnPeriod), bound(status.audit), bound(status.auditStatus), bound(status.advocate)});
    // Zero changed rows means the table has no company row, and this is reported like any other
    // failure.
    if (changed == 0)
        throw DbError(0, QStringLiteral("The company database holds no company row"),
                      QStringLiteral("updating the company status in %1").arg(company.path()));
}

}  // namespace corvane
