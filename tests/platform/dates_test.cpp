/*
 * Checks the date helpers: ISO text and dates convert both ways, a time part is dropped or taken
 * as midnight, text that is no date gives an invalid date, and the short format, once set, is used
 * for display.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Dates, IsoTextRoundTrips)
{
    const QDate d(2024, 3, 5);
    EXPECT_EQ(toIsoDate(d), "2024-03-05");
    EXPECT_EQ(fromIsoDate("2024-03-05"), d);
    EXPECT_EQ(fromIsoDate("2024-03-05 10:11:12"), d);
    EXPECT_EQ(toIsoDateTime(QDateTime(d, QTime(9, 5, 7))), "2024-03-05 09:05:07");
    EXPECT_EQ(fromIsoDateTime("2024-03-05 09:05:07"), QDateTime(d, QTime(9, 5, 7)));
    EXPECT_EQ(fromIsoDateTime("2024-03-05"), QDateTime(d, QTime(0, 0)));
}

TEST(Dates, BadTextIsAnInvalidDate)
{
    for (const char* text : {"", "05-03-2024", "2024-02-30", "garbage!!!"})
        EXPECT_FALSE(fromIsoDate(text).isValid()) << text;
    EXPECT_EQ(toIsoDate(QDate()), "");
}

TEST(Dates, ShortDateUsesEnglishMonthNames)
{
    // The short format is global state, so it stays set for later tests.
    setShortDateFormat("dd-MMM-yy");
    EXPECT_EQ(formatShortDate(QDate(2024, 3, 5)), "05-Mar-24");
    EXPECT_EQ(formatBoxDate(QDate(2024, 3, 5)), "05-03-2024");
}

}  // namespace
}  // namespace corvane
