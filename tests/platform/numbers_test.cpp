/*
 * Pins down the number helpers: both rounding modes work on the decimal value as written,
 * sameAmount compares rounded amounts, fixedText and plainNumberText make fixed and plain text,
 * readNumber takes the leading number of loose text, and parseNumber accepts only text that is
 * wholly a number.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane {
namespace {

// One rounding case: the input, the places to keep, and the result expected from each of the two
// modes.
struct RoundCase {
    double value;
    int decimals;
    double awayFromZero;
    double toEven;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, RoundsTheDecimalValueNotItsBinaryNeighbour)
{
    const RoundCase c = GetParam();
    EXPECT_EQ(roundHalfAwayFromZero(c.value, c.decimals), c.awayFromZero) << c.value;
    EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.toEven) << c.value;
}

// Halves split the modes: 10.5 goes to 11 away from zero but to 10, the even neighbour, under
// half-even.
INSTANTIATE_TEST_SUITE_P(Cases, Rounding, ::testing::Values(
    RoundCase{10.5, 0, 11, 10},
    RoundCase{11.5, 0, 12, 12},
    RoundCase{-10.5, 0, -11, -10},
    RoundCase{-11.5, 0, -12, -12},
    RoundCase{2.675, 2, 2.68, 2.68},      // stored as 2.67499999999999982
    RoundCase{1.005, 2, 1.01, 1.0},       // stored as 1.00499999999999989
    RoundCase{0.125, 2, 0.13, 0.12},
    RoundCase{0.135, 2, 0.14, 0.14},
    RoundCase{617.25, 1, 617.3, 617.2},
    RoundCase{0.1 + 0.2, 2, 0.3, 0.3},
    RoundCase{0.005, 2, 0.01, 0.0},
    RoundCase{0.004999, 2, 0.0, 0.0},
    RoundCase{0.0004, 2, 0.0, 0.0},
    RoundCase{0.0, 2, 0.0, 0.0},
    RoundCase{123456789.125, 2, 123456789.13, 123456789.12},
    RoundCase{1e17, 2, 1e17, 1e17},
    RoundCase{99999.996, 2, 100000.0, 100000.0},
    RoundCase{1234.5678, 0, 1235, 1235}));

TEST(Numbers, SameAmountComparesAfterRounding)
{
    // 100.004 matches 100.0 but 100.005 does not, so the answers part at the half-hundredth.
    EXPECT_TRUE(sameAmount(0.1 + 0.2, 0.3));
    EXPECT_TRUE(sameAmount(100.004, 100.0));
    EXPECT_FALSE(sameAmount(100.005, 100.0));
}

TEST(Numbers, FixedTextHasExactDecimalsAndNoNegativeZero)
{
    EXPECT_EQ(fixedText(1234.5, 2), "1234.50");
    EXPECT_EQ(fixedText(-1234.5, 2), "-1234.50");
    EXPECT_EQ(fixedText(0.0, 2), "0.00");
    // -0.001 rounds to zero and is printed without a minus sign.
    EXPECT_EQ(fixedText(-0.001, 2), "0.00");
    EXPECT_EQ(fixedText(0.05, 2), "0.05");
    EXPECT_EQ(fixedText(2.675, 2), "2.68");
    EXPECT_EQ(fixedText(7.5, 0), "8");
    EXPECT_EQ(fixedText(999999999999999.0, 2), "999999999999999.00");
}

TEST(Numbers, PlainNumberTextKeepsFifteenDigitsWithoutExponent)
{
    EXPECT_EQ(plainNumberText(12345678.9), "12345678.9");
    EXPECT_EQ(plainNumberText(0.5), "0.5");
    // 0.1 + 0.2 is stored as 0.30000000000000004; at fifteen significant digits it prints as 0.3.
    EXPECT_EQ(plainNumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(plainNumberText(1e-7), "0.0000001");
    EXPECT_EQ(plainNumberText(1e20), "100000000000000000000");
    EXPECT_EQ(plainNumberText(-15.5), "-15.5");
    EXPECT_EQ(plainNumberText(0.0), "0");
    EXPECT_EQ(plainNumberText(100.0), "100");
}

TEST(Numbers, ReadNumberTakesTheLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {"abc", 0},       {"1,500", 1500},   {"1,23,456.50", 123456.5},
        {"12abc", 12},  {"  42", 42},     {"-5.5", -5.5},    {"+7", 7},
        {"1.2.3", 1.2}, {"1e3", 1000},    {"1e", 1},         {"1 500", 1500},
        {"-", 0},       {".5", 0.5},      {"07-Delhi", 7},   {"Rs 100", 0},
    };
    // readNumber drops commas and inner spaces, stops at the first character that cannot continue
    // a number, and gives 0 when no number leads.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(readNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Numbers, ParseNumberAcceptsOnlyAWholeNumber)
{
    EXPECT_EQ(parseNumber("1,234.50"), 1234.5);
    EXPECT_EQ(parseNumber(" 12 "), 12.0);
    EXPECT_EQ(parseNumber("-0.75"), -0.75);
    EXPECT_FALSE(parseNumber(""));
    EXPECT_FALSE(parseNumber("   "));
    EXPECT_FALSE(parseNumber("abc"));
    EXPECT_FALSE(parseNumber("12abc"));
    // Unlike readNumber, a space between digits or trailing letters make the whole text fail.
    EXPECT_FALSE(parseNumber("1 2"));
}

}  // namespace
}  // namespace corvane
