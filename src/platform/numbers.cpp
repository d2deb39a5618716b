/*
 * Rounds, prints and reads doubles through a decimal view. toDecimal15 turns a value into 15
 * significant digits and a power of ten. roundScaled rounds those digits to a count of
 * 10^-decimals units in either half mode, and scaledToDouble or fixedText turn that count back
 * into a double or fixed text. readNumber and parseNumber share scanNumber, which gathers text for
 * strtod.
 */
#include "platform/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corvane {

namespace {

// A finite double written as 15 significant decimal digits:
// value = sign * 0.d1d2...d15 * 10^(exponent + 1).
struct Decimal15 {
    bool negative = false;
    char digits[16] = {};  // 15 digits and a terminating zero
    int exponent = 0;      // power of ten of the first digit
    bool zero = true;
};

Decimal15 toDecimal15(double value)
{
    Decimal15 d;
    // Zero and non-finite values both give fifteen '0' digits, exponent 0 and zero set; the public
    // callers filter out non-finite values before this.
    if (!std::isfinite(value) || value == 0.0) {
        std::snprintf(d.digits, sizeof d.digits, "%015d", 0);
        return d;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value);  // [-]d.dddddddddddddde[+-]xx
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    int n = 0;
    // For 2.675 the buffer holds "2.67500000000000e+00": dropping the point leaves digits
    // "267500000000000", and atoi after the 'e' gives exponent 0.
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            d.digits[n++] = *p;
    }
    d.digits[n] = '\0';
    d.exponent = std::atoi(p + 1);
    d.zero = false;
    return d;
}

enum class Mode { HalfAwayFromZero, HalfEven };

// Rounds to `decimals` places and returns the result as an integer count of
// 10^-decimals units (its magnitude) together with its sign.
struct Scaled {
    bool negative = false;
    long double units = 0;   // only used when the value is too large for `whole`
    long long whole = 0;
    bool fits = true;
};

Scaled roundScaled(double value, int decimals, Mode mode)
{
    Scaled s;
    const Decimal15 d = toDecimal15(value);
    if (d.zero)
        return s;
    s.negative = d.negative;
    // Number of leading significant digits that sit at or before the last kept place.
    const int kept = d.exponent + 1 + decimals;
    if (kept > 18) {  // beyond what 64-bit units can hold: nothing to round anyway
        s.fits = false;
        s.units = std::fabs(static_cast<long double>(value)) * std::pow(10.0L, decimals);
        return s;
    }
    long long units = 0;
    // Takes the first `kept` digits as an integer and pads with zeros past the fifteenth; for
    // 2.675 at 2 decimals, kept = 0 + 1 + 2 = 3 and units = 267.
    for (int i = 0; i < kept && i < 15; ++i)
        units = units * 10 + (d.digits[i] - '0');
    for (int i = 15; i < kept; ++i)
        units *= 10;
    // The digit after the last kept one decides. With kept from 15 to 18 every digit is already
    // kept. Below 0 the value stays 0 units (0.001 at 0 decimals has kept -2). At 0 the first
    // digit alone decides, so 0.6 becomes 1.
    if (kept >= 0 && kept < 15) {
        const int next = d.digits[kept] - '0';
        bool restNonZero = false;
        for (int i = kept + 1; i < 15; ++i)
            restNonZero = restNonZero || d.digits[i] != '0';
        bool up;
        if (mode == Mode::HalfAwayFromZero) {
            up = next >= 5;
        } else {
            // An exact 5 rounds up only when the kept units are odd or a later digit is nonzero:
            // 10.5 at 0 decimals stays 10, 11.5 gives 12, and 2.675 at 2 decimals gives 268.
            up = next > 5 || (next == 5 && (restNonZero || (units % 2) != 0));
        }
        if (up)
            ++units;
    }
    s.whole = units;
    return s;
}

double scaledToDouble(const Scaled& s, int decimals)
{
    if (!s.fits)
        return static_cast<double>(s.negative ? -s.units : s.units) / std::pow(10.0, decimals);
    if (s.whole == 0)
        return 0.0;
    char buf[48];
    // strtod reads text such as "268e-2" as the double nearest 2.68 in one step.
    std::snprintf(buf, sizeof buf, "%s%llde-%d", s.negative ? "-" : "", s.whole, decimals);
    return std::strtod(buf, nullptr);  // the double nearest the exact decimal
}

}  // namespace

double toSignificant15(double value)
{
    if (!std::isfinite(value))
        return value;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    return std::strtod(buf, nullptr);
}

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return scaledToDouble(roundScaled(value, decimals, Mode::HalfAwayFromZero), decimals);
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return scaledToDouble(roundScaled(value, decimals, Mode::HalfEven), decimals);
}

bool sameAmount(double a, double b, int decimals)
{
    return roundHalfAwayFromZero(a, decimals) == roundHalfAwayFromZero(b, decimals);
}

QString fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const Scaled s = roundScaled(value, decimals, Mode::HalfAwayFromZero);
    std::string digits;
    if (s.fits) {
        digits = std::to_string(s.whole);
    } else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.0Lf", s.units);
        digits = buf;
    }
    // Pads with zeros so at least one digit stays before the point: units 5 at 2 decimals become
    // "005", then "0.05".
    if (decimals > 0) {
        if (static_cast<int>(digits.size()) <= decimals)
            digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
        digits.insert(digits.size() - static_cast<size_t>(decimals), 1, '.');
    }
    // A negative value whose rounded units are zero loses its sign.
    const bool isZero = (s.fits && s.whole == 0);
    if (s.negative && !isZero)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.c_str());
}

QString plainNumberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const Decimal15 d = toDecimal15(value);
    if (d.zero)
        return QStringLiteral("0");
    int last = 14;
    while (last > 0 && d.digits[last] == '0')
        --last;
    const std::string sig(d.digits, static_cast<size_t>(last + 1));
    std::string out;
    if (d.negative)
        out += '-';
    // 12345678.9 has sig "123456789" and exponent 7, so it has 8 whole digits and takes the middle
    // branch; 0.5 has 0 whole digits and gives "0.5"; 1200 gives sig "12" padded with two zeros.
    const int intDigits = d.exponent + 1;  // digits before the point
    if (intDigits <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-intDigits), '0');
        out += sig;
    } else if (intDigits >= static_cast<int>(sig.size())) {
        out += sig;
        out.append(static_cast<size_t>(intDigits) - sig.size(), '0');
    } else {
        out += sig.substr(0, static_cast<size_t>(intDigits));
        out += '.';
        out += sig.substr(static_cast<size_t>(intDigits));
    }
    return QString::fromLatin1(out.c_str());
}

namespace {

// Scans a number from `text` starting at `pos`, skipping blanks and grouping
// commas; returns the characters of the number read and leaves `pos` after it.
std::string scanNumber(const QString& text, qsizetype& pos, bool skipInnerBlanks)
{
    // Grouping commas are skipped only before the point: in "1,234.5,6" the comma after the point
    // ends the number, giving "1234.5".
    auto skippable = [&](QChar c) {
        return c == u',' || (skipInnerBlanks && (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'));
    };
    const qsizetype n = text.size();
    while (pos < n && (text[pos] == u' ' || text[pos] == u'\t' || text[pos] == u'\r' || text[pos] == u'\n'))
        ++pos;
    std::string out;
    if (pos < n && (text[pos] == u'-' || text[pos] == u'+'))
        out += static_cast<char>(text[pos++].unicode());
    bool digits = false;
    bool point = false;
    while (pos < n) {
        const QChar c = text[pos];
        if (c.isDigit() && c.unicode() < 128) {
            out += static_cast<char>(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            out += '.';
            point = true;
        } else if (!skippable(c) || (c == u',' && point)) {
            break;
        }
        ++pos;
    }
    if (!digits)
        return {};
    // An exponent counts only when digits follow it.
    if (pos < n && (text[pos] == u'e' || text[pos] == u'E')) {
        qsizetype q = pos + 1;
        std::string exp = "e";
        if (q < n && (text[q] == u'-' || text[q] == u'+'))
            exp += static_cast<char>(text[q++].unicode());
        bool expDigits = false;
        while (q < n && text[q].isDigit() && text[q].unicode() < 128) {
            exp += static_cast<char>(text[q++].unicode());
            expDigits = true;
        }
        // Without digits the 'e' is left at `pos`: "12e" reads as 12, while parseNumber then finds
        // the 'e' unread and refuses the text.
        if (expDigits) {
            out += exp;
            pos = q;
        }
    }
    return out;
}

}  // namespace

double readNumber(const QString& text)
{
    qsizetype pos = 0;
    const std::string number = scanNumber(text, pos, true);
    if (number.empty())
        return 0.0;
    const double v = std::strtod(number.c_str(), nullptr);
    // An exponent too large for a double, as in "1e999", reads as 0 rather than infinity.
    return std::isfinite(v) ? v : 0.0;
}

std::optional<double> parseNumber(const QString& text)
{
    qsizetype pos = 0;
    // Inner blanks are not skipped here, so "1 000" stops after the 1 and fails the check for
    // nothing but blanks after it.
    const std::string number = scanNumber(text, pos, false);
    if (number.empty())
        return std::nullopt;
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    if (pos != text.size())
        return std::nullopt;
    const double v = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

}  // namespace corvane
