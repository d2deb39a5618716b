/*
 * Checks the Indian amount format: two decimals, the last three whole digits grouped together and
 * the rest in pairs, for numbers and for text, where text that is not wholly a number throws
 * ConversionError with kTypeMismatch.
 */
#include "shell/amountformat.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(FormatIndianAmount, GroupsInLakhsAndCrores)
{
    // Rounding happens before grouping: 999.995 becomes 1000.00 and so gains a separator as
    // 1,000.00.
    const struct {
        double amount;
        const char* text;
    } cases[] = {
        {0, "0.00"},
        {5.5, "5.50"},
        {999, "999.00"},
        {1234.5, "1,234.50"},
        {12345, "12,345.00"},
        {123456.789, "1,23,456.79"},
        {1234567, "12,34,567.00"},
        {123456789, "12,34,56,789.00"},
        {1000000000, "1,00,00,00,000.00"},  // one hundred crore
        {123456789012, "1,23,45,67,89,012.00"},
        {123456789012345, "1234,56,78,90,12,345.00"},  // no separator beyond the 11th digit
        {-123, "-123.00"},
        {-12345.5, "-12,345.50"},
        {-999.5, "-999.50"},
        {-123456, "-1,23,456.00"},
        {-123456789012, "-1,23,45,67,89,012.00"},
        {99999.996, "1,00,000.00"},  // grouping follows the rounded digits
        {999.995, "1,000.00"},
        {2.675, "2.68"},
        {-0.001, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatIndianAmount(c.amount), c.text) << c.amount;
}

TEST(FormatIndianAmount, TextReadsLikeTheNumber)
{
    EXPECT_EQ(FormatIndianAmount(QString("1234.5")), FormatIndianAmount(1234.5));
    // Text is read with outer spaces and commas ignored, so it formats as the number would.
    EXPECT_EQ(FormatIndianAmount(QString(" -12,345.5 ")), "-12,345.50");
}

TEST(FormatIndianAmount, TextThatIsNoNumberIsAConversionError)
{
    // 12abc fails as a whole even though its leading part is a number.
    for (const char* text : {"", "abc", "12abc"}) {
        try {
            (void)FormatIndianAmount(QString(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.number(), kTypeMismatch);
        }
    }
}

}  // namespace
}  // namespace corvane
