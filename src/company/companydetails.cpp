/*
 * Builds the text of the details band from a company list row, the newest voucher and the advocate
 * name, each line a fixed label followed by its value.
 */
#include "company/companydetails.h"

#include "platform/numbers.h"

namespace corvane {

CompanyDetailLines detailLines(const CompanyListRow& row)
{
    CompanyDetailLines lines;
    lines.databaseFolder = row.folder;
    lines.bank = QStringLiteral("Bank Details :   ") + row.bankDetails;
    // A row with state Rajasthan and code 08 gives "State :   Rajasthan (08)".
    lines.state = QStringLiteral("State :   ") + row.stateName + QStringLiteral(" (") + row.stateCode + u')';
    lines.gstin = QStringLiteral("GST No. :   ") + row.gstin;
    lines.pan = QStringLiteral("PAN No. :   ") + row.pan;
    lines.gstStatus = row.gstStatus;
    return lines;
}

QString lastEntryText(const std::optional<LatestVoucher>& entry)
{
    QString text = QStringLiteral("Last Entry Date :   ");
    // With no voucher, the label stands alone.
    if (entry)
        text += entry->date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" , Amt :  ") + fixedText(entry->amount, 2);
    return text;
}

QString advocateText(const QString& name)
{
    return QStringLiteral("Advocate Name :   ") + name;
}

}  // namespace corvane
