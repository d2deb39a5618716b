#pragma once
// The details band under the company list: the lines shown for the clicked
// company. Most come from its list row; the most recent entry and the
// advocate are read from the company's own database.
//
//   Last Entry Date :   14-02-2025 , Amt :  1250.50
//   GST No. :   08AAAAA0000A1Z5        State :   Rajasthan (08)

#include "company/companylist.h"
#include "shell/homepanelfacts.h"

#include <QDate>
#include <QString>

#include <optional>

namespace corvane {

/// The lines of the band that the list row fills by itself.
struct CompanyDetailLines {
    QString databaseFolder;  ///< txtSearch
    QString bank;            ///< lblBankName
    QString state;           ///< lblState
    QString gstin;           ///< lblGSTNo
    QString pan;             ///< lblITPAN
    QString gstStatus;       ///< lblGSTReturnStatus
};
[[nodiscard]] CompanyDetailLines detailLines(const CompanyListRow& row);

/// "Last Entry Date :   " alone, or followed by "dd-MM-yyyy , Amt :  0.00",
/// for the voucher entered last (`readNewestVoucher`).
[[nodiscard]] QString lastEntryText(const std::optional<LatestVoucher>& entry);

/// "Advocate Name :   " followed by the name.
[[nodiscard]] QString advocateText(const QString& name);

}  // namespace corvane
