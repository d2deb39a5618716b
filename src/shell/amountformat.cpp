#include "shell/amountformat.h"

#include "platform/numbers.h"

namespace corvane {

QString FormatIndianAmount(double amount)
{
    const QString fixed = fixedText(amount, 2);
    const bool negative = fixed.startsWith(u'-');
    const qsizetype point = fixed.indexOf(u'.');
    const QString integer = fixed.mid(negative ? 1 : 0, point - (negative ? 1 : 0));
    const qsizetype n = integer.size();

    // Separators stand after the 3rd, 5th, 7th, 9th and 11th digit from the right.
    QString grouped;
    grouped.reserve(n + 6);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype fromRight = n - i;  // digits from this one to the end
        if (i > 0 && fromRight >= 3 && fromRight <= 11 && (fromRight == 3 || (fromRight - 3) % 2 == 0))
            grouped += u',';
        grouped += integer[i];
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped + fixed.mid(point);
}

QString FormatIndianAmount(const QString& amount)
{
    const auto value = parseNumber(amount);
    if (!value)
        throw ConversionError(kTypeMismatch, "Type mismatch");
    return FormatIndianAmount(*value);
}

}  // namespace corvane
