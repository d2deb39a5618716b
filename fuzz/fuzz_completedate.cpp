// CompleteDateEntry must end on any typed text and any financial year without
// crashing, and what it gives must hang together. The first four bytes choose
// the financial year (its first year, first month, length in months) and
// whether a typed year is kept; the rest is the text typed into the box, read
// as UTF-8.

#include "shell/daterangerules.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    const int firstYear = 1 + ((data[0] << 8 | data[1]) % 9999);
    const int firstMonth = 1 + data[2] % 12;
    const int months = 1 + (data[3] & 0x7f) % 24;
    const bool keepTypedYear = (data[3] & 0x80) != 0;
    const QDate start(firstYear, firstMonth, 1);
    const QDate end = start.addMonths(months).addDays(-1);
    const corvane::DateLimits limits{start, end};
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data + 4),
                                            static_cast<qsizetype>(size - 4));

    const corvane::DateCompletion done = corvane::CompleteDateEntry(
        typed, QString::number(start.year()), QString::number(end.year()), limits, keepTypedYear);
    if (done.valid) {
        require(done.date.isValid());
        require(done.boxText == done.date.toString(QStringLiteral("dd-MM-yyyy")));
        if (keepTypedYear) {
            // A kept year is one within the limits; any other is the first year.
            require(limits.contains(done.date) || done.date.year() == start.year());
        } else {
            require(done.date.year() == start.year() || done.date.year() == end.year());
            // A date inside the year in its first year is never moved to the second.
            const QDate inFirstYear(start.year(), done.date.month(), done.date.day());
            if (limits.contains(inFirstYear))
                require(done.date == inFirstYear);
        }
        // Only characters the key filter lets through make a date.
        for (QChar c : typed)
            require(corvane::isDateBoxKey(c));
    } else {
        QString dashed = typed;
        require(done.boxText == dashed.replace(u'.', u'-'));
    }
    return 0;
}
