/*
 * Reads the tags written into menu captions. It reads numbers from tag values, either decimal or
 * "&H" hexadecimal, splits a hot-key text off a caption, takes a leading picture tag, removes
 * mnemonic ampersands and reads the options of a side-band tag. Option keys are searched in an
 * upper-cased copy, so they match in any letter case. Each value is cut from either the original
 * text or the upper-cased copy, as that option needs. ParseCaptionTags removes the picture tag
 * first and then runs SplitHotKey on the rest.
 */
#include "controls/menutags.h"

#include "platform/numbers.h"

#include <array>

namespace corvane {
namespace {

/// The value of an option "|KEY:" in an upper-cased tag, up to the next "|";
/// null when the option is missing.
QString optionValue(const QString& upperTag, const QString& original, const char* key)
{
    // The key is matched in `upperTag`, but the value is cut from `original` at the same offsets,
    // so the two strings must line up character for character. For example, "TEXT|WIDTH:40|" gives
    // at 4, start 11, end 13 and the value "40".
    const QString k = QStringLiteral("|") + QLatin1String(key);
    const int at = upperTag.indexOf(k);
    if (at < 0)
        return QString();
    const int start = at + k.size();
    const int end = original.indexOf(QLatin1Char('|'), start);
    // Without a later "|" the value runs to the end of the text. ParseSideBarTag always appends a
    // "|", so this only matters for other callers.
    return original.mid(start, end < 0 ? -1 : end - start);
}

}  // namespace

double tagNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    // At most eight hexadecimal digits are read; reading stops at the first character that is not
    // a hexadecimal digit.
    if (text.mid(i, 2).compare(QLatin1String("&H"), Qt::CaseInsensitive) == 0) {
        qint64 value = 0;
        int digits = 0;
        for (i += 2; i < text.size() && digits < 8; ++i) {
            bool ok = false;
            const int d = QString(text.at(i)).toInt(&ok, 16);
            if (!ok)
                break;
            value = value * 16 + d;
            ++digits;
        }
        // Four hexadecimal digits or fewer read as a signed 16-bit number.
        if (digits <= 4 && value >= 0x8000)
            value -= 0x10000;
        return static_cast<double>(value);
    }
    int end = i;
    if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const double value = text.mid(i, end - i).toDouble(&ok);
    return ok ? roundHalfEven(value, 0) : 0.0;
}

// The rules are tried in a fixed order and the first that matches wins: TAB, then CTRL+, SHIFT+
// and ALT+ (in that order), then a final F-key, then a final named key. Both parts are trimmed.
// For example, "Save\tCtrl+S" gives "Save" and "Ctrl+S", and "Open Ctrl+O" splits at index 5.
bool SplitHotKey(QString& text, QString& hotKey)
{
    const QString upper = text.toUpper();
    auto splitAt = [&](int q, int skip) {
        hotKey = text.mid(q + skip).trimmed();
        text = text.left(q).trimmed();
        return true;
    };
    if (const int t = text.indexOf(QLatin1Char('\t')); t >= 0)
        return splitAt(t, 1);
    for (const char* modifier : {"CTRL+", "SHIFT+", "ALT+"}) {
        if (const int q = upper.indexOf(QLatin1String(modifier)); q >= 0)
            return splitAt(q, 0);
    }
    // "F11" does not end in "F1", so each F-key is matched only by its own number.
    for (int k = 1; k <= 15; ++k) {
        const QString key = QStringLiteral("F%1").arg(k);
        if (upper.endsWith(key))
            return splitAt(upper.lastIndexOf(key), 0);
    }
    // The skip of 1 drops the leading space of the ending, so " PGDN" gives the hot key "PGDN".
    for (const char* ending : {" DEL", " INS", " HOME", " END", " PGUP", " PGDN"}) {
        if (upper.endsWith(QLatin1String(ending)))
            return splitAt(upper.lastIndexOf(QLatin1String(ending)), 1);
    }
    return false;
}

CaptionTags ParseCaptionTags(const QString& text, int totalIcons)
{
    CaptionTags result;
    result.text = text;
    const QString upper = text.toUpper();
    // The first "}" anywhere in the text is used, and only when the text starts with "{IMG:".
    const int close = text.indexOf(QLatin1Char('}'));
    if (upper.startsWith(QLatin1String("{IMG:")) && close >= 0) {
        const QString tag = upper.left(close + 1);
        // The tag is removed from the text even when its number is out of range and no picture is
        // set.
        result.text = text.mid(close + 1);
        const double n = tagNumber(tag.mid(5));
        // Numbers outside the 16-bit signed range count as 0, which is never a valid picture. For
        // example, "{IMG:3|Y}Open" with five pictures gives icon 3, mode 1 and the text "Open".
        const int icon = (n >= -32768 && n <= 32767) ? static_cast<int>(n) : 0;
        if (icon >= 1 && icon <= totalIcons) {
            result.icon = icon;
            if (tag.endsWith(QLatin1String("|Y}")))
                result.mode = 1;
            else if (tag.endsWith(QLatin1String("|N}")))
                result.mode = 2;
        }
    }
    SplitHotKey(result.text, result.hotKey);
    return result;
}

QString withoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // For example, "&&Save &As&" gives "&Save As". "&&" keeps one "&", "&A" keeps "A", and a final
    // lone "&" is dropped.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text.at(i) == QLatin1Char('&'))
            continue;
        out += text.at(i);
    }
    return out;
}

bool isSideBarTag(const QString& text)
{
    return text.startsWith(QLatin1String("{SIDEBAR:"), Qt::CaseInsensitive);
}

SideBarTag ParseSideBarTag(const QString& tag)
{
    SideBarTag bar;
    // The body starts after the first ":" and loses its closing "}". A "|" is appended so that the
    // item and the last option both end at a "|".
    QString body = tag.mid(tag.indexOf(QLatin1Char(':')) + 1);
    if (body.endsWith(QLatin1Char('}')))
        body.chop(1);
    body += QLatin1Char('|');
    bar.item = body.left(body.indexOf(QLatin1Char('|')));
    const QString upper = body.toUpper();

    bool isNumber = false;
    bar.item.trimmed().toDouble(&isNumber);
    // "TEXT" is compared exactly, so only the upper-case word makes a text band. Any other item
    // that reads as a number, such as " 3", is a picture number; everything else is a control
    // name.
    bar.kind = bar.item == QLatin1String("TEXT") ? SideBarTag::Kind::Text
               : isNumber                         ? SideBarTag::Kind::Number
                                                  : SideBarTag::Kind::Control;
    if (const QString w = optionValue(upper, body, "WIDTH:"); !w.isNull())
        bar.width = static_cast<int>(tagNumber(w));
    // The caption is cut from `body`, so its letter case is kept. FONT, FSIZE, FCOLOR and BCOLOR
    // are read from the upper-cased text.
    bar.caption = optionValue(upper, body, "CAPTION:");
    if (const QString f = optionValue(upper, upper, "FONT:"); !f.isNull())
        bar.fontFace = f;
    bar.bold = upper.contains(QLatin1String("|BOLD"));
    bar.italic = upper.contains(QLatin1String("|ITALIC"));
    bar.underline = upper.contains(QLatin1String("|UNDERLINE"));
    if (const QString s = optionValue(upper, upper, "FSIZE:"); !s.isNull()) {
        // For example, a size of 3 gives 12, 30 gives 24 and 10 stays 10. WIDTH has no such
        // limits.
        const int size = static_cast<int>(tagNumber(s));
        bar.pointSize = size < 4 ? 12 : size > 24 ? 24 : size;
    }
    if (const QString c = optionValue(upper, upper, "FCOLOR:"); !c.isNull()) {
        const double v = tagNumber(c);
        bar.foreColor = v < 0 ? 0 : static_cast<OleColor>(static_cast<std::uint32_t>(v));
    }
    if (const QString b = optionValue(upper, upper, "BCOLOR:"); !b.isNull()) {
        // Only the first four letters decide. "BACK" means the menu colour on a text band and the
        // picture's corner colour otherwise. Any other value is read as a colour number.
        const QString word = b.left(4);
        if (word == QLatin1String("NONE"))
            bar.back = SideBarTag::Back::MenuColor;
        else if (word == QLatin1String("BACK"))
            bar.back = bar.kind == SideBarTag::Kind::Text ? SideBarTag::Back::MenuColor : SideBarTag::Back::PictureCorner;
        else {
            bar.back = SideBarTag::Back::Value;
            bar.backColor = static_cast<OleColor>(static_cast<std::int64_t>(tagNumber(b)));
        }
    }
    bar.gradient = upper.contains(QLatin1String("|GRADIENT"));
    return bar;
}

}  // namespace corvane
