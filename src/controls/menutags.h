#pragma once
// The tags written into menu captions at design time and what they ask for:
//   "{IMG:n}"   at the start: picture n of the window's image list (1-based);
//               "{IMG:n|Y}" draws it with its top-left colour transparent,
//               "{IMG:n|N}" draws it plain;
//   hot keys    the text after a TAB, or from "CTRL+", "SHIFT+", "ALT+", a
//               final F1..F15, or a final " DEL", " INS", " HOME", " END",
//               " PGUP", " PGDN", goes into a column of its own;
//   "-Title"    a separator that shows "Title" (plain "-" or "" is a rule);
//   "{SIDEBAR:TEXT|CAPTION:Company|Font:Arial|BOLD|Fsize:12|Fcolor:16777215|Bcolor:155|Gradient}"
//               the popup's side band (see SideBarTag).

#include "controls/syscolor.h"

#include <QString>

#include <cstdint>

namespace corvane {

/// Lower and upper 16 bits of a 32-bit value as signed 16-bit numbers, and
/// the value packed from them.
[[nodiscard]] constexpr std::int16_t LoWord(std::int32_t v) { return static_cast<std::int16_t>(v & 0xFFFF); }
[[nodiscard]] constexpr std::int16_t HiWord(std::int32_t v) { return static_cast<std::int16_t>((v >> 16) & 0xFFFF); }
[[nodiscard]] constexpr std::int32_t MakeLong(int low, int high)
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) | static_cast<std::uint32_t>(low & 0xFFFF));
}

/// The number a tag value starts with: leading blanks skipped, "&H" reads
/// hexadecimal, reading stops at the first character that cannot continue
/// the number; rounded to a whole number, halves to even. No number reads 0.
[[nodiscard]] double tagNumber(const QString& text);

/// What ParseCaptionTags takes out of an item text.
struct CaptionTags {
    QString text;    ///< the text with the picture tag and the hot-key text removed
    QString hotKey;  ///< the hot-key text, letter case kept; empty when none
    int icon = 0;    ///< 1-based picture index, 0 = none
    int mode = 0;    ///< picture drawing: 0 as the picture says, 1 "|Y}", 2 "|N}"
};

/// Reads the picture tag and the hot-key text of an item text. A picture
/// number outside 1..totalIcons gives no picture and no drawing mode; a text
/// starting with "{IMG:" but holding no "}" is kept whole.
[[nodiscard]] CaptionTags ParseCaptionTags(const QString& text, int totalIcons);

/// Splits the hot-key text off a caption by the rules above; false (and the
/// text untouched) when no rule applies.
bool SplitHotKey(QString& text, QString& hotKey);

/// The text as drawn: a single "&" marks the next letter (removed here), "&&"
/// shows one ampersand.
[[nodiscard]] QString withoutMnemonic(const QString& text);

/// True when an item text (any letter case) is a side-bar tag.
[[nodiscard]] bool isSideBarTag(const QString& text);

/// A parsed "{SIDEBAR:...}" tag.
struct SideBarTag {
    enum class Kind { Text, Number, Control };
    Kind kind = Kind::Text;
    QString item;       ///< the first field: "TEXT", a number, or a control name with an optional "(index)"
    int width = 32;     ///< "|WIDTH:"
    QString caption;    ///< "|CAPTION:", letter case kept
    QString fontFace = QStringLiteral("ARIAL");  ///< "|FONT:" upper-cased, " BOLD"/" ITALIC" appended
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int pointSize = 12;  ///< "|FSIZE:" clamped: below 4 is 12, above 24 is 24
    OleColor foreColor = 0;
    enum class Back { MenuColor, Value, PictureCorner };
    Back back = Back::MenuColor;  ///< no "|BCOLOR:", "NONE", or "BACK" on a text bar: the menu colour
    OleColor backColor = 0;       ///< with Back::Value
    bool gradient = false;
};

[[nodiscard]] SideBarTag ParseSideBarTag(const QString& tag);

}  // namespace corvane
