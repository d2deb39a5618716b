/*
 * Keeps the company's Diary table through its Database: one read of the entry written last up to a
 * date, one delete-then-insert save inside a transaction, and a read of the OT40 start-up switch.
 */
#include "shell/diary.h"

#include "platform/dates.h"

namespace corvane {

QString DiaryBook::latestOnOrBefore(const QDate& date) const
{
    // Rows keep the order they were written in: the newest row wins.
    auto rs = db_.query(QStringLiteral("SELECT Diary FROM Diary WHERE date(Date) <= date(?) ORDER BY rowid DESC LIMIT 1"),
                        {toIsoDate(date)});
    return rs.next() ? rs.text(QStringLiteral("Diary")) : QString();
}

void DiaryBook::save(const QDate& date, const QString& text)
{
    Transaction transaction(db_);
    // Deleting first keeps one row per date. A DbError from either statement throws before
    // commit(), so the transaction is not committed.
    db_.execute(QStringLiteral("DELETE FROM Diary WHERE date(Date) = date(?)"), {toIsoDate(date)});
    db_.execute(QStringLiteral("INSERT INTO Diary (Date, Diary) VALUES (?, ?)"), {date, text});
    transaction.commit();
}

std::optional<bool> DiaryBook::startupSetting() const
{
    std::optional<bool> setting;
    auto rs = db_.query(QStringLiteral("SELECT OT40 FROM Options"));
    // Every row is read: the last row holding exactly "Y" or "N" decides, and rows with other
    // values leave the earlier result.
    while (rs.next()) {
        const QString value = rs.text(QStringLiteral("OT40"));
        if (value == QLatin1String("Y"))
            setting = true;
        else if (value == QLatin1String("N"))
            setting = false;
    }
    return setting;
}

}  // namespace corvane
