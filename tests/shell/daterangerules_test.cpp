#include "shell/daterangerules.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const DateLimits kFy2023{QDate(2023, 4, 1), QDate(2024, 3, 31)};

TEST(DateRangeRules, TypedDatesCompleteIntoTheFinancialYear)
{
    struct Case {
        const char* typed;
        const char* box;  // what the box shows afterwards
        QDate date;       // invalid: "Date not valid!!!"
    };
    const Case cases[] = {
        {"15-06", "15-06-2023", QDate(2023, 6, 15)},
        {"15.02", "15-02-2024", QDate(2024, 2, 15)},  // 15-02-2023 lies before the first day
        {"1-4", "01-04-2023", QDate(2023, 4, 1)},     // the first day itself is inside
        {"31/3", "31-03-2024", QDate(2024, 3, 31)},
        {"15-06-2019", "15-06-2023", QDate(2023, 6, 15)},  // the typed year is dropped
        {"05/06/21", "05-06-2023", QDate(2023, 6, 5)},
        {"29-02", "29-02-2024", QDate(2024, 2, 29)},  // exists only in the second year
        {"31-12", "31-12-2023", QDate(2023, 12, 31)},
        {"", "", {}},
        {"15", "15", {}},
        {"32-01", "32-01", {}},
        {"15-13", "15-13", {}},
        {"31-04", "31-04", {}},
        {"29-02-2023", "29-02-2023", {}},  // a year that is given must make a date
        {"1.2.", "1-2-", {}},              // dots already turned into dashes
        {"--", "--", {}},
        {"1-2-3-4", "1-2-3-4", {}},
        {"123-4", "123-4", {}},
        {"1-4-12345", "1-4-12345", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const DateCompletion done =
            CompleteDateEntry(QString::fromLatin1(c.typed), "2023", "2024", kFy2023);
        EXPECT_EQ(done.valid, c.date.isValid());
        EXPECT_EQ(done.boxText, QString::fromLatin1(c.box));
        EXPECT_EQ(done.date, c.date);
    }
}

TEST(DateRangeRules, ShortYearTakesTheSecondYearWithoutTestingIt)
{
    // A year from April to December: 15-02 lies outside in both years; the box
    // shows the second year's date all the same (the picker refuses it).
    const DateLimits shortYear{QDate(2023, 4, 1), QDate(2023, 12, 31)};
    const DateCompletion done = CompleteDateEntry("15-02", "2023", "2023", shortYear);
    EXPECT_TRUE(done.valid);
    EXPECT_EQ(done.boxText, "15-02-2023");
    EXPECT_FALSE(shortYear.contains(done.date));
}

TEST(DateRangeRules, InterestFromDateKeepsATypedYearInsideTheLimits)
{
    struct Case {
        const char* typed;
        QDate date;
    };
    const Case cases[] = {
        {"15-02-2024", QDate(2024, 2, 15)},  // inside: taken whole
        {"15-06-2019", QDate(2023, 6, 15)},  // outside: the first year
        {"15-02", QDate(2023, 2, 15)},       // no year: the first year, not tested again
        {"29-02", {}},                       // no 29-02 in 2023
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const DateCompletion done = CompleteDateEntry(c.typed, "2023", "2024", kFy2023, true);
        EXPECT_EQ(done.valid, c.date.isValid());
        EXPECT_EQ(done.date, c.date);
    }
}

TEST(DateRangeRules, KeyFilterLetsDigitsAndSeparatorsThrough)
{
    for (QChar c : QStringLiteral("0123456789-./"))
        EXPECT_TRUE(isDateBoxKey(c)) << int(c.unicode());
    for (char16_t code : {8, 13, 27})
        EXPECT_TRUE(isDateBoxKey(QChar(code))) << int(code);
    for (QChar c : QStringLiteral("aZ ,:+*,\t") + QChar(0x0966))
        EXPECT_FALSE(isDateBoxKey(c)) << int(c.unicode());
}

TEST(DateRangeRules, DefaultDateChoices)
{
    EXPECT_EQ(defaultDateChoice("Show Max Date"), DefaultDateChoice::MaxDate);
    EXPECT_EQ(defaultDateChoice("Show Last Voucher Date"), DefaultDateChoice::LastVoucherDate);
    EXPECT_EQ(defaultDateChoice("Show Current Date"), DefaultDateChoice::CurrentDate);
    EXPECT_EQ(defaultDateChoice("show max date"), DefaultDateChoice::None);  // case counts
    EXPECT_EQ(defaultDateChoice(""), DefaultDateChoice::None);

    const QDate today(2024, 1, 20);
    EXPECT_EQ(latestEntryDefault(QDate(2024, 1, 10), today), QDate(2024, 1, 10));
    EXPECT_EQ(latestEntryDefault(std::nullopt, today), today);

    const DateLimits limits = kFy2023;
    const auto sale = latestTypeEntryDefault(QDate(2023, 9, 1), today, QDate(2023, 5, 5), limits, limits);
    EXPECT_EQ(sale.from, QDate(2023, 9, 1));
    EXPECT_EQ(sale.to, QDate(2023, 9, 1));
    const auto none = latestTypeEntryDefault(std::nullopt, today, QDate(2023, 5, 5), limits, limits);
    EXPECT_EQ(none.from, QDate(2023, 4, 1));
    EXPECT_EQ(none.to, QDate(2023, 4, 1));
    const auto showingToday = latestTypeEntryDefault(std::nullopt, today, today, limits, limits);
    EXPECT_EQ(showingToday.from, today);
    EXPECT_EQ(showingToday.to, today);
}

}  // namespace
}  // namespace corvane
