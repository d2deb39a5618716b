/*
 * Checks the amount in words in lakhs and crores: expected strings are compared character for
 * character, with their doubled and leading blanks, paise after an ampersand and the closing "Only
 * ". Text and the flag give the same words, and failures reach the caller as ConversionError.
 */
#include "shell/amountinwords.h"

#include "shell/amountformat.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(AmountInWords, WordsInTheIndianSystemWithTheirExactBlanks)
{
    // Paise are cut to two places, so 10.999 gives Ninety Nine paise; paise are worded only when
    // they are not zero.
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {0, "Zero  Only "},
        {1, "One  Only "},
        {15.5, "Fifteen & Fifty  Paise Only "},
        {101, "One Hundred One Only "},
        {1000, "One Thousand  Only "},
        {21000, "Twenty One Thousand  Only "},
        {100000, " One Lakh  Only "},
        {1100000, "Eleven Lakhs  Only "},
        {250000.75, "Two Lakhs Fifty  Thousand  & Seventy Five Paise Only "},
        {12345678.9, " One Crore Twenty Three Lakhs Fourty Five Thousand Six Hundred Seventy Eight & Ninety  Paise Only "},
        {1.01, "One  & One Paise Only "},
        {0.5, "Zero  & Fifty  Paise Only "},
        {10000000, " One Crore  Only "},  // no "Zero" after an exact crore
        {10.999, "Ten & Ninety Nine Paise Only "},  // paise are cut, not rounded
        {10.05, "Ten & Five Paise Only "},
        {40.00, "Fourty  Only "},
        {119, "One Hundred Nineteen Only "},
        {200000000, "Twenty  Crores  Only "},
        {2147483647, "Two Hundred Fourteen Crores Seventy Four Lakhs Eighty Three Thousand Six Hundred Fourty Seven Only "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountInWords(c.amount, true), c.words) << c.amount;
}

TEST(AmountInWords, TextAndFlagDoNotChangeTheWords)
{
    EXPECT_EQ(AmountInWords(QString("1234.50")), AmountInWords(1234.5));
    // The second argument does not alter the output.
    EXPECT_EQ(AmountInWords(1234.5, true), AmountInWords(1234.5, false));
    EXPECT_EQ(AmountInWords(1234.5), "One Thousand Two Hundred Thirty Four & Fifty  Paise Only ");
}

TEST(AmountInWords, ConversionFailuresGoToTheCaller)
{
    // 2147483647, the largest 32-bit signed int, is still worded; one more throws kOverflow.
    try {
        (void)AmountInWords(2147483648.0);
        ADD_FAILURE() << "no overflow";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.number(), kOverflow);
    }
    for (const char* text : {"", "abc"}) {
        try {
            (void)AmountInWords(QString(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.number(), kTypeMismatch);
        }
    }
}

TEST(AmountInWords, NegativeAmountIsWordedAsMinus)
{
    // A negative amount is worded as its magnitude after Minus.
    EXPECT_EQ(AmountInWords(-15.5), "Minus Fifteen & Fifty  Paise Only ");
}

}  // namespace
}  // namespace corvane
