/*
 * Formats numbers for grid cells by a picture made only of '0', '#', ',' and '.'. The '0's after
 * the point set the number of decimals, and any comma switches on Indian-style grouping. An empty
 * or other format falls back to plainNumberText. gridFormatText first parses the text with rVal
 * and returns blank text unchanged.
 */
#include "controls/gridformat.h"

#include "controls/gridrval.h"
#include "platform/numbers.h"

namespace corvane {

namespace {

bool isNumericFormat(const QString& format)
{
    if (format.isEmpty())
        return false;
    for (QChar c : format) {
        if (c != u'0' && c != u'#' && c != u',' && c != u'.')
            return false;
    }
    // A format made only of commas and points is not numeric.
    return format.contains(u'0') || format.contains(u'#');
}

// 12345678.50 -> 1,23,45,678.50: the last three digits, then pairs.
QString groupIndian(const QString& digits)
{
    const bool negative = digits.startsWith(u'-');
    QString whole = negative ? digits.mid(1) : digits;
    QString fraction;
    const qsizetype point = whole.indexOf(u'.');
    if (point >= 0) {
        fraction = whole.mid(point);
        whole.truncate(point);
    }
    // Example: "1234567" starts as "567", then gains "34" and "12" to give "12,34,567". Whole
    // parts of three digits or fewer stay ungrouped.
    if (whole.size() > 3) {
        QString grouped = whole.right(3);
        qsizetype i = whole.size() - 3;
        while (i > 0) {
            const qsizetype take = std::min<qsizetype>(2, i);
            grouped.prepend(u',');
            grouped.prepend(whole.mid(i - take, take));
            i -= take;
        }
        whole = grouped;
    }
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}

}  // namespace

QString gridFormatNumber(double value, const QString& format)
{
    if (!isNumericFormat(format))
        return plainNumberText(value);
    const qsizetype point = format.indexOf(u'.');
    // Only '0's count as decimals: "#,##0.00" gives 2, and "0.0#" gives 1.
    const int decimals = point < 0 ? 0 : static_cast<int>(format.mid(point + 1).count(u'0'));
    QString text = fixedText(value, decimals);
    if (format.contains(u','))
        text = groupIndian(text);
    return text;
}

QString gridFormatText(const QString& text, const QString& format)
{
    if (!isNumericFormat(format) || text.trimmed().isEmpty())
        return text;
    return gridFormatNumber(rVal(text), format);
}

}  // namespace corvane
