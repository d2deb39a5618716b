#pragma once
// The GST status of a company: four text columns of its own `Company` row,
// kept from the company list without opening the company.
//
//   Add12  how often it files its GST returns   "Monthly", "Quaterly", ...
//   Add14  audited or not                       "Audit", "Non Audit", "Other"
//   Add15  how far the audit has gone           "Audit Pending", ...
//   Add16  the advocate handling it             a `Salesman` name or " ----N.A----"
//
// A value is stored as the text the panel offers; an empty (Null) column
// means not set.

#include "platform/database.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvane {

/// The first item of the advocate list: no advocate.
inline const QString kNoAdvocate = QStringLiteral(" ----N.A----");

/// The fixed items of the three other lists, in the order they are offered.
[[nodiscard]] const QStringList& returnPeriodItems();
[[nodiscard]] const QStringList& auditItems();
[[nodiscard]] const QStringList& auditStatusItems();

/// The four values; an empty optional is a value not set.
struct GstStatus {
    std::optional<QString> returnPeriod;  ///< Add12
    std::optional<QString> audit;         ///< Add14
    std::optional<QString> auditStatus;   ///< Add15
    std::optional<QString> advocate;      ///< Add16
};

/// The advocate list of a company: " ----N.A----", then every `SalesmanName`
/// in name order. Throws DbError when the `Salesman` table cannot be read.
[[nodiscard]] QStringList readAdvocateItems(const Database& company);

/// The stored values of the first `Company` row (an empty text counts as not
/// set), or nothing when there is no row. Throws DbError.
[[nodiscard]] std::optional<GstStatus> readGstStatus(const Database& company);

/// Writes all four values (a value not set as Null) into every `Company` row
/// (it holds one) in one update. Throws DbError when the update fails or
/// finds no company row to change.
void applyGstStatus(Database& company, const GstStatus& status);

}  // namespace corvane
