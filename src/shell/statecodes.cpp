#include "shell/statecodes.h"

#include "platform/numbers.h"

#include <array>

namespace corvane {

namespace {
// Index i holds the state of code i + 1.
constexpr std::array<const char*, 37> kStates = {
    "Jammu & Kashmir", "Himachal Pradesh", "Punjab", "Chandigarh", "Uttarakhand", "Haryana", "Delhi",
    "Rajasthan", "Uttar Pradesh", "Bihar", "Sikkim", "Arunachal Pradesh", "Nagaland", "Manipur",
    "Mizoram", "Tripura", "Meghalaya", "Assam", "West Bengal", "Jharkhand", "Orissa", "Chhattisgarh",
    "Madhya Pradesh", "Gujarat", "Daman & Diu", "Dadra & Nagar Haveli", "Maharashtra", "Andhra Pradesh",
    "Karnataka", "Goa", "Lakshadweep", "Kerala", "Tamil Nadu", "Puducherry", "Andaman & Nicobar Islands",
    "Telengana", "Andrapradesh(New)",
};
}  // namespace

QString StateNameFromCode(const QString& code)
{
    // Only the leading number counts: blanks before it are skipped, and the
    // first character that cannot continue it ends it ("07-Delhi" reads 7).
    const double number = roundHalfEven(readNumber(code.trimmed().section(u' ', 0, 0)), 0);
    if (number < 1 || number > static_cast<double>(kStates.size()))
        return {};
    return QString::fromLatin1(kStates[static_cast<size_t>(number) - 1]);
}

QString StateCodeFromName(const QString& name)
{
    for (size_t i = 0; i < kStates.size(); ++i) {
        if (name == QLatin1String(kStates[i]))
            return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    return {};
}

}  // namespace corvane
