#include "shell/daterangerules.h"

#include <QStringList>

namespace corvane {

bool isDateBoxKey(QChar c)
{
    const char16_t u = c.unicode();
    return u == 8 || u == 13 || u == 27 || (u >= u'-' && u <= u'9');
}

namespace {

// A run of 1 to `maxDigits` ASCII digits as a number, or -1.
int readDigits(const QString& part, int maxDigits)
{
    if (part.isEmpty() || part.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

struct DayMonth {
    int day = 0;
    int month = 0;
    int year = 0;  ///< the typed year, 0 when none was typed
};

// Day before month, "-" or "/" between the parts, an optional year of two or
// four digits; the day must exist in that month (in some year when no year is
// given, so 29-02 reads).
std::optional<DayMonth> readDayMonth(const QString& text)
{
    QString unified = text;
    unified.replace(u'/', u'-');
    const QStringList parts = unified.split(u'-');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const int day = readDigits(parts[0], 2);
    const int month = readDigits(parts[1], 2);
    if (day < 1 || month < 1 || month > 12)
        return std::nullopt;
    int year = 2000;  // a leap year: 29-02 without a year is a date
    if (parts.size() == 3) {
        const QString& typedYear = parts[2];
        if (typedYear.size() != 4 && typedYear.size() > 2)
            return std::nullopt;
        year = readDigits(typedYear, 4);
        if (year < 0)
            return std::nullopt;
        if (typedYear.size() <= 2)
            year += 2000;
        if (year < 1)
            return std::nullopt;
    }
    if (!QDate(year, month, day).isValid())
        return std::nullopt;
    return DayMonth{day, month, parts.size() == 3 ? year : 0};
}

}  // namespace

DateCompletion CompleteDateEntry(const QString& typed, const QString& fyStartYear,
                                 const QString& fyEndYear, const DateLimits& limits,
                                 bool keepTypedYear)
{
    DateCompletion result;
    result.boxText = typed;
    result.boxText.replace(u'.', u'-');
    const std::optional<DayMonth> dayMonth = readDayMonth(result.boxText);
    if (!dayMonth)
        return result;

    QDate date;
    if (keepTypedYear) {
        // The typed date whole when it lies within the limits, else the
        // first year without a further test.
        date = QDate(dayMonth->year, dayMonth->month, dayMonth->day);
        if (!limits.contains(date))
            date = QDate(fyStartYear.toInt(), dayMonth->month, dayMonth->day);
    } else {
        date = QDate(fyStartYear.toInt(), dayMonth->month, dayMonth->day);
        if (!limits.contains(date))
            date = QDate(fyEndYear.toInt(), dayMonth->month, dayMonth->day);
    }
    if (!date.isValid())  // 29-02 in a financial year without a leap day
        return result;
    result.valid = true;
    result.date = date;
    result.boxText = date.toString(QStringLiteral("dd-MM-yyyy"));
    return result;
}

DefaultDateChoice defaultDateChoice(const QString& ot15)
{
    if (ot15 == u"Show Max Date")
        return DefaultDateChoice::MaxDate;
    if (ot15 == u"Show Last Voucher Date")
        return DefaultDateChoice::LastVoucherDate;
    if (ot15 == u"Show Current Date")
        return DefaultDateChoice::CurrentDate;
    return DefaultDateChoice::None;
}

QDate latestEntryDefault(const std::optional<QDate>& latest, const QDate& today)
{
    if (!latest || !latest->isValid() || *latest == today)
        return today;
    return *latest;
}

DefaultDates latestTypeEntryDefault(const std::optional<QDate>& latestOfType, const QDate& today,
                                    const QDate& currentFrom, const DateLimits& fromLimits,
                                    const DateLimits& toLimits)
{
    if (latestOfType && latestOfType->isValid())
        return {*latestOfType, *latestOfType};
    if (currentFrom == today)
        return {today, today};
    return {fromLimits.minimum, toLimits.minimum};
}

}  // namespace corvane
