/*
 * Words an amount in the Indian system from its plain decimal text: the rupees before the point
 * are split into crores, lakhs and a remainder, each is worded by numberWords, and the first two
 * digits after the point are worded as paise by tensWords. groupWords words three digits, and
 * numberWords applies it a thousand at a time. A negative amount gets "Minus " before the words of
 * its size, and an amount given as text is parsed first.
 */
#include "shell/amountinwords.h"

#include "platform/numbers.h"
#include "shell/amountformat.h"

#include <array>
#include <cstdint>

namespace corvane {

namespace {

constexpr std::array<const char*, 10> kDigits = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
constexpr std::array<const char*, 10> kTeens = {"Ten", "Eleven", "Twelve", "Thirteen", "Fourteen",
                                                "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// "Fourty" is spelt so on every printed bill.
constexpr std::array<const char*, 10> kTens = {"", "", "Twenty ", "Thirty ", "Fourty ",
                                               "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};

// Words of two digits b c.
QString tensWords(int b, int c)
{
    // A 1 in the tens place takes a teen word indexed by the units digit (1,7 gives "Seventeen");
    // otherwise the tens word, which carries its own trailing blank, is joined to the units word,
    // so 4,0 gives "Fourty " and 0,5 gives "Five".
    if (b == 1)
        return QLatin1String(kTeens[static_cast<size_t>(c)]);
    return QLatin1String(kTens[static_cast<size_t>(b)]) + QLatin1String(kDigits[static_cast<size_t>(c)]);
}

// Words of a group of up to three digits; no words for 0.
QString groupWords(int g)
{
    if (g == 0)
        return {};
    // For example, 305 gives a=3, b=0, c=5 and so "Three Hundred Five", while 300 gives "Three
    // Hundred " with its trailing blank kept.
    const int a = g / 100;
    const int b = (g / 10) % 10;
    const int c = g % 10;
    QString words;
    if (a != 0)
        words += QLatin1String(kDigits[static_cast<size_t>(a)]) + QStringLiteral(" Hundred ");
    if (b != 0)
        words += tensWords(b, c);
    else
        words += QLatin1String(kDigits[static_cast<size_t>(c)]);
    return words;
}

// Words of a whole number, three digits at a time from the right.
QString numberWords(std::int32_t n)
{
    // For example, 45678 gives low "Six Hundred Seventy Eight" and high 45, which is worded as
    // "Fourty Five", so the result is "Fourty Five Thousand Six Hundred Seventy Eight".
    const QString low = groupWords(n % 1000);
    const int high = n / 1000;
    if (high == 0)
        return low;
    const QString highWords = numberWords(high);
    if (highWords.isEmpty())
        return low;
    return highWords + QStringLiteral(" Thousand ") + low;
}

QString wordsOfPlainText(const QString& plain)
{
    const qsizetype point = plain.indexOf(u'.');
    const QString rupeeText = point < 0 ? plain : plain.left(point);

    double rupees = rupeeText.isEmpty() ? 0.0 : rupeeText.toDouble();
    // The cast below needs a value that fits std::int32_t, and 2147483648 is one past its largest
    // value.
    if (rupees >= 2147483648.0)
        throw ConversionError(kOverflow, "Overflow");
    const auto r = static_cast<std::int32_t>(rupees);
    // For example, 12345678 gives crores 1, lakhs 23 and rest 45678.
    const std::int32_t crores = r / 10000000;
    const std::int32_t lakhs = (r - crores * 10000000) / 100000;
    const std::int32_t rest = r - crores * 10000000 - lakhs * 100000;

    QString result;
    const QString crore = numberWords(crores);
    // Exactly one crore takes the singular with a leading blank, which is where the leading blank
    // of the result comes from; any other count is worded followed by " Crores ".
    if (crore == QLatin1String("One"))
        result += QStringLiteral(" One Crore ");
    else if (!crore.isEmpty())
        result += crore + QStringLiteral(" Crores ");

    const QString lakh = numberWords(lakhs);
    if (lakh == QLatin1String("One"))
        result += QStringLiteral(" One Lakh ");
    else if (!lakh.isEmpty())
        result += lakh + QStringLiteral(" Lakhs ");

    const QString restWords = numberWords(rest);
    // "Zero " is written only when nothing at all was worded, so the plain text "0.5" gives "Zero
    // & Fifty  Paise Only ".
    if (restWords.isEmpty()) {
        if (crore.isEmpty() && lakh.isEmpty())
            result += QStringLiteral("Zero ");
    } else if (restWords == QLatin1String("One")) {
        result += QStringLiteral("One ");
    } else {
        result += restWords;
    }

    QString paiseWords;
    if (point >= 0) {
        // Paise are cut to two digits, and one digit is padded, so ".9" is worded as 90, "Ninety
        // ". "00" words to nothing and ends in " Only ".
        QString paise = plain.mid(point + 1, 2);
        if (paise.size() == 1)
            paise += u'0';
        // Nothing after the point ("12.") leaves an empty string here, so no paise are worded.
        if (paise.size() == 2)
            paiseWords = tensWords(paise[0].digitValue(), paise[1].digitValue());
    }
    if (paiseWords.isEmpty())
        result += QStringLiteral(" Only ");
    else
        result += QStringLiteral(" & ") + paiseWords + QStringLiteral(" Paise Only ");
    return result;
}

}  // namespace

QString AmountInWords(double amount, bool /*prefixed: both prefixes are empty*/)
{
    if (amount < 0) {
        // Callers pass totals of zero or more; a negative one is worded plainly.
        const QString plain = plainNumberText(-amount);
        return QStringLiteral("Minus ") + wordsOfPlainText(plain);
    }
    return wordsOfPlainText(plainNumberText(amount));
}

QString AmountInWords(const QString& amount, bool prefixed)
{
    const auto value = parseNumber(amount);
    if (!value)
        throw ConversionError(kTypeMismatch, "Type mismatch");
    return AmountInWords(*value, prefixed);
}

}  // namespace corvane
