/*
 * Checks the state code table and voucher short codes: a state code text is read by its leading
 * number and matched against codes 1 to 37, names must match exactly, every code round trips
 * through its name, and voucher types map to short codes by exact name.
 */
#include "shell/statecodes.h"
#include "shell/vouchertypecodes.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(StateCodes, CodeTextReadsAsItsLeadingNumber)
{
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"07", "Delhi"},  {"7", "Delhi"},         {"07-Delhi", "Delhi"}, {" 07", "Delhi"},
        {"01", "Jammu & Kashmir"},                {"21", "Orissa"},      {"36", "Telengana"},
        {"37", "Andrapradesh(New)"},              {"00", ""},            {"38", ""},
        {"abc", ""},      {"", ""},               {"-7", ""},
    };
    // Codes 00, 38 and -7 fall outside 1 to 37 and, like text without a leading number, give an
    // empty name.
    for (const auto& c : cases)
        EXPECT_EQ(StateNameFromCode(c.code), c.name) << c.code;
}

TEST(StateCodes, NameMatchesExactly)
{
    EXPECT_EQ(StateCodeFromName("Delhi"), "07");
    EXPECT_EQ(StateCodeFromName("Jammu & Kashmir"), "01");
    // Letter case and trailing spaces count, so near misses give an empty code.
    EXPECT_EQ(StateCodeFromName("delhi"), "");
    EXPECT_EQ(StateCodeFromName("Delhi "), "");
    EXPECT_EQ(StateCodeFromName("0"), "");
    EXPECT_EQ(StateCodeFromName("Odisha"), "");
}

TEST(StateCodes, EveryCodeRoundTrips)
{
    for (int code = 1; code <= 37; ++code) {
        // Codes are padded to two digits, so 7 becomes 07, the form StateCodeFromName returns.
        const QString text = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
        const QString name = StateNameFromCode(text);
        ASSERT_FALSE(name.isEmpty()) << code;
        EXPECT_EQ(StateCodeFromName(name), text);
    }
}

TEST(VoucherTypeShortCode, CodesOfEveryType)
{
    const struct {
        const char* type;
        const char* code;
    } cases[] = {
        {"Quick Payment", "Pmnt"}, {"Quick Receipt", "Rect"}, {"Sale", "Sale"},
        {"Journal", "Jrnl"},       {"Payment", "Pmnt"},       {"Receipt", "Rect"},
        {"Purchase", "Prch"},      {"Purchase Return", "PRet"}, {"Sale Return", "SRet"},
        {"J Form", "J Form"},      {"I Form", "I Form"},      {"Exp. Voucher", "E.Vch"},
        {"Chq Issd", "Chq Issd"},  {"Chq Recd", "Chq Recd"},  {"Bank Exp.", "Bank Exp."},
        {"Online Trf", "O Trf."},  {"Contra", ""},            {"Stock Issue", ""},
        {"Simple Receipt", ""},    {"sale", ""},              {"", ""},
    };
    // Letter case counts and unknown types give an empty code; some types share one, as Payment
    // and Quick Payment both give Pmnt.
    for (const auto& c : cases)
        EXPECT_EQ(VoucherTypeShortCode(c.type), c.code) << c.type;
}

}  // namespace
}  // namespace corvane
