#include "controls/syscolor.h"

#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corvane {
namespace {

constexpr OleColor kUndefined = kNoColor;

// The default colour scheme, indexed by system colour number.
constexpr std::array<OleColor, 31> kScheme = {
    rgbColor(200, 200, 200),  // 0 scroll bar
    rgbColor(0, 0, 0),        // 1 desktop
    rgbColor(153, 180, 209),  // 2 active caption
    rgbColor(191, 205, 219),  // 3 inactive caption
    rgbColor(240, 240, 240),  // 4 menu
    rgbColor(255, 255, 255),  // 5 window
    rgbColor(100, 100, 100),  // 6 window frame
    rgbColor(0, 0, 0),        // 7 menu text
    rgbColor(0, 0, 0),        // 8 window text
    rgbColor(0, 0, 0),        // 9 caption text
    rgbColor(180, 180, 180),  // 10 active border
    rgbColor(244, 247, 252),  // 11 inactive border
    rgbColor(171, 171, 171),  // 12 application workspace
    rgbColor(0, 120, 215),    // 13 highlight
    rgbColor(255, 255, 255),  // 14 highlight text
    rgbColor(240, 240, 240),  // 15 button face
    rgbColor(160, 160, 160),  // 16 button shadow
    rgbColor(109, 109, 109),  // 17 grey text
    rgbColor(0, 0, 0),        // 18 button text
    rgbColor(0, 0, 0),        // 19 inactive caption text
    rgbColor(255, 255, 255),  // 20 button highlight
    rgbColor(105, 105, 105),  // 21 3-D dark shadow
    rgbColor(227, 227, 227),  // 22 3-D light
    rgbColor(0, 0, 0),        // 23 tool-tip text
    rgbColor(255, 255, 225),  // 24 tool-tip background
    kUndefined,               // 25 not used
    rgbColor(0, 102, 204),    // 26 hot-tracked item
    rgbColor(185, 209, 234),  // 27 active caption gradient
    rgbColor(215, 228, 242),  // 28 inactive caption gradient
    rgbColor(0, 120, 215),    // 29 menu highlight
    rgbColor(240, 240, 240),  // 30 menu bar
};

int roundEven(double value) { return static_cast<int>(roundHalfEven(value, 0)); }
int clampByte(int value) { return std::clamp(value, 0, 255); }

OleColor shadeOnce(OleColor rgb, int amount, const ShadeOptions& options)
{
    const int red = clampByte(redOf(rgb) + amount);
    const int green = clampByte(roundEven(greenOf(rgb) * 256.0 / 255.0 + amount));
    int blue = 0;
    if (options.scaleBlue) {
        const int b0 = roundEven(blueOf(rgb) * 65536.0 / 65280.0);
        blue = clampByte(b0 + static_cast<int>(std::trunc(amount * static_cast<double>(b0) / 192.0)));
    } else {
        blue = clampByte(roundEven(blueOf(rgb) * 65536.0 / 65280.0 + amount));
    }
    if (options.invert)
        return rgbColor(255 - red, 255 - green, 255 - blue);
    return rgbColor(red, green, blue);
}

}  // namespace

bool isDefinedSysColor(int index)
{
    return index >= 0 && index < static_cast<int>(kScheme.size()) && kScheme[static_cast<std::size_t>(index)] != kUndefined;
}

OleColor SysColor(int index)
{
    return isDefinedSysColor(index) ? kScheme[static_cast<std::size_t>(index)] : rgbColor(0, 0, 0);
}

OleColor TranslateColor(OleColor color)
{
    if (color == kNoColor)
        return kNoColor;
    if (isSystemColor(color)) {
        const int index = static_cast<int>(color & 0xFF);
        return isDefinedSysColor(index) ? SysColor(index) : kNoColor;
    }
    return color & 0x00FFFFFFu;
}

QColor toQColor(OleColor color)
{
    const OleColor rgb = TranslateColor(color);
    if (rgb == kNoColor)
        return {};
    return QColor(redOf(rgb), greenOf(rgb), blueOf(rgb));
}

OleColor fromQColor(const QColor& color) { return rgbColor(color.red(), color.green(), color.blue()); }

OleColor ShadeColor(OleColor color, int amount, const ShadeOptions& options)
{
    OleColor rgb = TranslateColor(color);
    if (rgb == kNoColor)
        rgb = 0;
    OleColor result = shadeOnce(rgb, amount, options);
    // A pure black or white result is shaded the other way; an amount of 0
    // becomes 64. Three rounds always reach a colour in between.
    for (int round = 0; options.avoidExtremes && round < 3 && (result == 0 || result == 0xFFFFFF); ++round) {
        amount = amount == 0 ? 64 : -amount;
        result = shadeOnce(rgb, amount, options);
    }
    if (options.changedAmount)
        *options.changedAmount = amount;
    return result;
}

OleColor ShiftColor(OleColor color, int amount)
{
    const OleColor rgb = TranslateColor(color) & 0x00FFFFFFu;
    const auto shift = [amount](int channel) {
        const int value = channel + amount;
        return amount > 0 ? std::min(value, 255) : std::max(value, 0);
    };
    return rgbColor(shift(redOf(rgb)), shift(greenOf(rgb)), shift(blueOf(rgb)));
}

OleColor BlendColors(OleColor first, OleColor second, int amount)
{
    const OleColor a = TranslateColor(first) & 0x00FFFFFFu;
    const OleColor b = TranslateColor(second) & 0x00FFFFFFu;
    const auto mix = [amount](int c1, int c2) {
        return clampByte(roundEven((255 - amount) * c2 / 255.0 + amount * c1 / 255.0));
    };
    return rgbColor(mix(redOf(a), redOf(b)), mix(greenOf(a), greenOf(b)), mix(blueOf(a), blueOf(b)));
}

}  // namespace corvane
