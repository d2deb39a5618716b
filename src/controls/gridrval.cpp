#include "controls/gridrval.h"

#include <QString>

#include <cerrno>
#include <cstdlib>

namespace corvane {

namespace {

// A decimal text of digits, '.', 'E' and '-' as a double; false when the
// whole text is not one number (grouping commas already removed).
bool convertDecimal(const char* text, double* out)
{
    if (*text == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || errno == ERANGE)
        return false;
    // strtod also reads "inf", "nan" and hex forms; the scan never lets those through.
    *out = v;
    return true;
}

// "&H" / "&O" numbers take the width of the smallest whole-number type that
// holds their digits, so &HFFFF is -1 and &H80000005 a negative 32-bit value
// whose bits are the system colour.
double convertRadix(const char* digits, int base)
{
    if (*digits == '\0')
        return 0;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(digits, &end, base);
    if (*end != '\0' || errno == ERANGE || v > 0xFFFFFFFFULL)
        return 0;
    if (v <= 0xFFFF)
        return static_cast<double>(static_cast<qint16>(static_cast<quint16>(v)));
    return static_cast<double>(static_cast<qint32>(static_cast<quint32>(v)));
}

}  // namespace

double rVal(QStringView text)
{
    const QStringView s = text.trimmed();
    if (s.isEmpty())
        return 0;
    char buf[128];
    int n = 0;
    qsizetype i = 0;
    int radix = 10;
    if (s.size() >= 2 && s[0] == u'&') {
        const char16_t k = QChar::toUpper(s[1].unicode());
        if (k == u'H' || k == u'O') {
            radix = k == u'H' ? 16 : 8;
            i = 2;
        }
    }
    bool any = false;
    for (; i < s.size(); ++i) {
        const char16_t c = QChar::toUpper(s[i].unicode());
        if ((c >= u'0' && c <= u'9') || c == u'E' || c == u'-' || c == u'.' || c == u',') {
            any = true;
            if (c == u',')
                continue;  // digit grouping
            if (n < static_cast<int>(sizeof buf) - 1)
                buf[n++] = static_cast<char>(c);
            continue;
        }
        if (c == u'$' || c == 0xA3 || c == u' ' || c == u'/')
            continue;
        if (radix == 16 && c >= u'A' && c <= u'F') {
            any = true;
            if (n < static_cast<int>(sizeof buf) - 1)
                buf[n++] = static_cast<char>(c);
            continue;
        }
        break;
    }
    buf[n] = '\0';
    if (radix != 10)
        return convertRadix(buf, radix);
    if (!any) {
        if (s.compare(u"TRUE", Qt::CaseInsensitive) == 0)
            return -1;
        return 0;
    }
    double v = 0;
    if (!convertDecimal(buf, &v))
        return 0;
    return v;
}

bool gridTextMatches(const QString& t, const QString& s, int mode)
{
    switch (mode) {
    case 0:
        return t == s;
    case 1:
        return QString::compare(t, s, Qt::CaseSensitive) >= 0;
    case 2:
        return t.contains(s, Qt::CaseSensitive);
    case 4:
        return !t.isEmpty() && !s.isEmpty() && t[0] == s[0] && QString::compare(t, s, Qt::CaseSensitive) >= 0;
    case 5:
        return t.startsWith(s, Qt::CaseSensitive);
    case 6:
        return t.endsWith(s, Qt::CaseSensitive);
    default:
        return false;
    }
}

}  // namespace corvane
