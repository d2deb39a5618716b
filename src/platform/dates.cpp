/*
 * Converts dates between QDate/QDateTime values and ISO text, and formats them for display through
 * the C locale, so month names are English. The short-date format is one process-wide setting:
 * setShortDateFormat changes it and formatShortDate reads it.
 */
#include "platform/dates.h"

#include <QLocale>

namespace corvane {

namespace {
QString& currentShortDateFormat()
{
    // This function-local static is created with the default on first use and shared by every
    // caller.
    static QString format = QStringLiteral("dd-MMM-yy");
    return format;
}
}  // namespace

QString toIsoDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString toIsoDateTime(const QDateTime& dateTime)
{
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : QString();
}

QDate fromIsoDate(const QString& text)
{
    // Only the first 10 characters are parsed, so "2024-03-05 10:20:30" gives 5 March 2024, and
    // shorter text gives an invalid date.
    if (text.size() < 10)
        return {};
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime fromIsoDateTime(const QString& text)
{
    // Exactly 10 characters is read as a date at midnight. Longer text keeps its first 19
    // characters with T turned into a space, so "2024-03-05T10:20:30.5" is read as "2024-03-05
    // 10:20:30".
    if (text.size() == 10) {
        const QDate d = fromIsoDate(text);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    QString t = text.left(19);
    t.replace(u'T', u' ');
    return QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString shortDateFormat()
{
    return currentShortDateFormat();
}

void setShortDateFormat(const QString& format)
{
    currentShortDateFormat() = format;
}

QString formatShortDate(const QDate& date)
{
    return QLocale::c().toString(date, currentShortDateFormat());
}

QString formatBoxDate(const QDate& date)
{
    return QLocale::c().toString(date, QStringLiteral("dd-MM-yyyy"));
}

}  // namespace corvane
