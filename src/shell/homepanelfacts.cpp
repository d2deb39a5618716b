/*
 * Reads the home panel's values from the company, company-list and info databases, and formats
 * them into the status line and update texts. The readers that loop keep the last row they read,
 * while readNewestVoucher takes the highest VoucherID. The formatting functions take values
 * already read, so a failed reader simply passes nothing on.
 */
#include "shell/homepanelfacts.h"

#include "platform/dates.h"
#include "platform/numbers.h"

#include <QLocale>

namespace corvane {

bool readReceivablesSwitch(const Database& companyDb)
{
    QString value;
    auto rs = companyDb.query(QStringLiteral("SELECT OT74 FROM Options"));
    while (rs.next())
        value = rs.text(QStringLiteral("OT74"));
    // The match is exact and case-sensitive; no row, a null value or "y" all give false.
    return value == QLatin1String("Y");
}

std::optional<LatestVoucher> readNewestVoucher(const Database& companyDb)
{
    auto rs = companyDb.query(
        QStringLiteral("SELECT EntryDate, TotalAmount FROM Voucher ORDER BY VoucherID DESC LIMIT 1"));
    if (!rs.next())
        return std::nullopt;
    return LatestVoucher{rs.date(QStringLiteral("EntryDate")), rs.number(QStringLiteral("TotalAmount"))};
}

std::optional<LatestVoucher> readLatestVoucher(const Database& companyDb)
{
    std::optional<LatestVoucher> newest = readNewestVoucher(companyDb);
    // A voucher with an invalid date is dropped here, so entryUptoText adds nothing rather than an
    // empty date.
    if (!newest || !newest->date.isValid())
        return std::nullopt;
    // The amount is rounded here so that fixedText prints the two decimals of a value already
    // rounded half away from zero.
    newest->amount = roundHalfAwayFromZero(newest->amount, 2);
    return newest;
}

std::optional<QDateTime> readLastBackup(const Database& companyListDb)
{
    std::optional<QDateTime> last;
    auto rs = companyListDb.query(QStringLiteral("SELECT OD1 FROM Path"));
    while (rs.next()) {
        const QDateTime when = fromIsoDateTime(rs.text(QStringLiteral("OD1")));
        // Rows whose OD1 is not a valid date and time are skipped, so the last valid row wins.
        if (when.isValid())
            last = when;
    }
    return last;
}

std::optional<UpdateNotice> readUpdateNotice(const Database& infoDb)
{
    std::optional<UpdateNotice> notice;
    auto rs = infoDb.query(QStringLiteral("SELECT FromDate, t1 FROM Printing6"));
    while (rs.next())
        notice = UpdateNotice{fromIsoDate(rs.text(QStringLiteral("FromDate"))), rs.text(QStringLiteral("t1"))};
    return notice;
}

QString entryUptoText(const std::optional<LatestVoucher>& entry)
{
    if (!entry)
        return {};
    return QStringLiteral(",Entry Upto : ") + formatBoxDate(entry->date) + u',' + fixedText(entry->amount, 2);
}

QString homeStatusLine(const QString& printerName, const std::optional<QDateTime>& lastBackup, const QDate& today,
                       const std::optional<LatestVoucher>& entry)
{
    QString backupText;
    QString days;
    if (lastBackup) {
        // A date and time shows its time only when it has one, as "6:10:05 PM".
        backupText = formatShortDate(lastBackup->date());
        // A backup stored at exactly midnight shows its date alone. The C locale makes the suffix
        // "AM" or "PM" whatever the system locale is.
        if (lastBackup->time() != QTime(0, 0))
            backupText += u' ' + QLocale::c().toString(lastBackup->time(), QStringLiteral("h:mm:ss AP"));
        // The count is positive for a backup before today (one day earlier gives 1) and negative
        // when the backup date lies after today.
        days = QString::number(lastBackup->date().daysTo(today));
    }
    return QStringLiteral("Default Printer : ") + printerName + QStringLiteral(" , Last Backup Date : ") + backupText
           + QStringLiteral("(ago ") + days + QStringLiteral(" Days)") + entryUptoText(entry);
}

QString updateDateText(const UpdateNotice& notice)
{
    return QStringLiteral("Update Dt : ") + formatBoxDate(notice.fromDate) + QStringLiteral("(#") + notice.version
           + u')';
}

QString updateLinkText(const QString& version)
{
    return QStringLiteral("New Update of Our ERP (Ver. #") + version
           + QStringLiteral(") is available.... Double Click here to Download Now");
}

bool updateIsNewer(const QString& version, const QString& buildStamp)
{
    QString stamp = buildStamp;
    stamp.remove(u'#');
    // The comparison is plain text, not numeric. For example, version "030322" against the stamp
    // "#030322 " becomes "030322" against "030322 ": the shorter text sorts first, so the result
    // is false, while an equal text gives true.
    return QString::compare(version, stamp, Qt::CaseSensitive) >= 0;
}

}  // namespace corvane
