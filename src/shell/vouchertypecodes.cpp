/*
 * Maps a transaction type to its short report code by a linear, case-sensitive search of a fixed
 * table of 16 pairs. The first exact match wins.
 */
#include "shell/vouchertypecodes.h"

#include <array>
#include <utility>

namespace corvane {

QString VoucherTypeShortCode(const QString& transactionType)
{
    // Some types share a code: Quick Payment and Payment both give "Pmnt", and Quick Receipt and
    // Receipt both give "Rect".
    static constexpr std::array<std::pair<const char*, const char*>, 16> kCodes = {{
        {"Quick Payment", "Pmnt"}, {"Quick Receipt", "Rect"}, {"Sale", "Sale"},
        {"Journal", "Jrnl"},       {"Payment", "Pmnt"},       {"Receipt", "Rect"},
        {"Purchase", "Prch"},      {"Purchase Return", "PRet"}, {"Sale Return", "SRet"},
        {"J Form", "J Form"},      {"I Form", "I Form"},      {"Exp. Voucher", "E.Vch"},
        {"Chq Issd", "Chq Issd"},  {"Chq Recd", "Chq Recd"},  {"Bank Exp.", "Bank Exp."},
        {"Online Trf", "O Trf."},
    }};
    for (const auto& [type, code] : kCodes) {
        if (transactionType == QLatin1String(type))
            return QString::fromLatin1(code);
    }
    return {};
}

}  // namespace corvane
