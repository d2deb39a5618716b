#pragma once
// What the home panel shows besides pictures: the receivables switch, the last
// entry, the last backup, the newest update, and the status line made of them.
// Each is read once when the panel loads; each reader throws DbError and the
// panel goes on without that value.
//
// The status line, for a printer "Office Laser", a backup on 14-Dec-26 at
// 6:10:05 PM seen a day later and a last entry of 1250 dated 14-12-2026:
//
//   Default Printer : Office Laser , Last Backup Date : 14-Dec-26 6:10:05 PM(ago 1 Days),Entry Upto : 14-12-2026,1250.00

#include "platform/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace corvane {

/// The voucher with the highest `VoucherID`, whatever its type or date.
struct LatestVoucher {
    QDate date;
    double amount = 0;
};

/// The newest update of the program, from `Printing6`.
struct UpdateNotice {
    QDate fromDate;
    QString version;  ///< `t1`, the update's build stamp without "#"
};

/// `Options.OT74` of the last row: "Y" turns the receivable line on.
[[nodiscard]] bool readReceivablesSwitch(const Database& companyDb);
/// The voucher entered last, as stored: its date may be invalid and its
/// amount is not rounded. Nothing when there is no voucher.
[[nodiscard]] std::optional<LatestVoucher> readNewestVoucher(const Database& companyDb);
/// The same for the status line: nothing when there is no voucher or its date
/// is empty; the amount rounded to two decimals.
[[nodiscard]] std::optional<LatestVoucher> readLatestVoucher(const Database& companyDb);
/// `Path.OD1` of the register's last row: when the last backup was saved;
/// nothing when it was never saved.
[[nodiscard]] std::optional<QDateTime> readLastBackup(const Database& companyListDb);
/// The last row of `Printing6` in DBInfo.mdb; nothing when the table is empty.
[[nodiscard]] std::optional<UpdateNotice> readUpdateNotice(const Database& infoDb);

/// ",Entry Upto : 14-12-2026,1250.00", or "" without a last entry.
[[nodiscard]] QString entryUptoText(const std::optional<LatestVoucher>& entry);
/// The whole status line. Without a backup its time and day count stay empty.
[[nodiscard]] QString homeStatusLine(const QString& printerName, const std::optional<QDateTime>& lastBackup,
                                     const QDate& today, const std::optional<LatestVoucher>& entry);

/// "Update Dt : 25-08-2018(#181001)".
[[nodiscard]] QString updateDateText(const UpdateNotice& notice);
/// "New Update of Our ERP (Ver. #181001) is available.... Double Click here to Download Now".
[[nodiscard]] QString updateLinkText(const QString& version);
/// True when the update's stamp, compared as text, is not below the running
/// program's build stamp with every "#" removed ("#030322 " -> "030322 ").
[[nodiscard]] bool updateIsNewer(const QString& version, const QString& buildStamp);

}  // namespace corvane
