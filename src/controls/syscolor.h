#pragma once
// Colours as the controls keep them: 32-bit values written 0x00BBGGRR (red in
// the low byte). A value with the high bit set names a system colour by its
// low byte (0x8000000F is the button face, 0x80000012 the button text) and is
// resolved to RGB whenever it is drawn. The drawing helpers take 0xFFFFFFFF
// (kNoColor) as "no colour".
//
// The system colours are the default scheme of the desktop the program was
// made for, fixed here so that every machine draws the same pixels.
//
// One implementation for every control: the button, the grid's looks and the
// owner-drawn menus resolve and shade colours through these functions.

#include <QColor>

#include <cstdint>

namespace corvane {

using OleColor = std::uint32_t;

inline constexpr OleColor kNoColor = 0xFFFFFFFFu;
inline constexpr OleColor kSystemColorFlag = 0x80000000u;

/// System colour indexes the controls use.
enum SystemColorIndex : int {
    kColorScrollBar = 0,
    kColorDesktop = 1,
    kColorActiveCaption = 2,
    kColorInactiveCaption = 3,
    kColorMenu = 4,
    kColorWindow = 5,
    kColorWindowFrame = 6,
    kColorMenuText = 7,
    kColorWindowText = 8,
    kColorCaptionText = 9,
    kColorActiveBorder = 10,
    kColorInactiveBorder = 11,
    kColorAppWorkspace = 12,
    kColorHighlight = 13,
    kColorHighlightText = 14,
    kColorButtonFace = 15,
    kColorButtonShadow = 16,
    kColorGrayText = 17,
    kColorButtonText = 18,
    kColorInactiveCaptionText = 19,
    kColorButtonHighlight = 20,
    kColor3dDarkShadow = 21,
    kColor3dLight = 22,
    kColorInfoText = 23,
    kColorInfoBack = 24,
    kColorHotLight = 26,
    kColorGradientActiveCaption = 27,
    kColorGradientInactiveCaption = 28,
    kColorMenuHighlight = 29,
    kColorMenuBar = 30,
};

/// The value that names system colour `index` (0x80000000 | index).
[[nodiscard]] constexpr OleColor systemColor(int index) { return kSystemColorFlag | static_cast<OleColor>(index & 0xFF); }
inline constexpr OleColor kButtonFace = kSystemColorFlag | kColorButtonFace;
inline constexpr OleColor kButtonText = kSystemColorFlag | kColorButtonText;

/// An RGB colour value from its three bytes.
[[nodiscard]] constexpr OleColor rgbColor(int red, int green, int blue)
{
    return static_cast<OleColor>(red & 0xFF) | (static_cast<OleColor>(green & 0xFF) << 8) |
           (static_cast<OleColor>(blue & 0xFF) << 16);
}
[[nodiscard]] constexpr int redOf(OleColor c) { return static_cast<int>(c & 0xFF); }
[[nodiscard]] constexpr int greenOf(OleColor c) { return static_cast<int>((c >> 8) & 0xFF); }
[[nodiscard]] constexpr int blueOf(OleColor c) { return static_cast<int>((c >> 16) & 0xFF); }
[[nodiscard]] constexpr bool isSystemColor(OleColor c) { return c != kNoColor && (c & kSystemColorFlag) != 0; }

/// True when the scheme defines system colour `index`.
[[nodiscard]] bool isDefinedSysColor(int index);
/// The RGB value of system colour `index`; black for an index the scheme does
/// not define.
[[nodiscard]] OleColor SysColor(int index);

/// Resolves a colour for drawing: a system colour becomes its RGB value, an RGB
/// value keeps its low 24 bits, kNoColor stays kNoColor, and a system colour
/// the scheme does not define gives kNoColor (the translation failed).
[[nodiscard]] OleColor TranslateColor(OleColor color);

/// The resolved colour as a QColor (kNoColor gives an invalid QColor).
[[nodiscard]] QColor toQColor(OleColor color);
/// A QColor as an RGB colour value (alpha dropped).
[[nodiscard]] OleColor fromQColor(const QColor& color);

/// Options of ShadeColor.
struct ShadeOptions {
    bool scaleBlue = false;      ///< blue moves in proportion to its own value
    bool avoidExtremes = false;  ///< pure black or white results are shaded the other way
    bool invert = false;         ///< each channel becomes 255 - channel
    int* changedAmount = nullptr;  ///< receives the amount actually used (avoidExtremes)
};

/// The button's colour shading: red + amount; green x 256 / 255 + amount;
/// blue x 65536 / 65280 + amount, or with scaleBlue B0 + trunc(amount x B0 /
/// 192) where B0 = blue x 65536 / 65280 rounded. Each channel is rounded (halves
/// to even) and clamped to 0..255. With avoidExtremes a pure black or white
/// result is shaded again with the amount negated (64 when it was 0).
/// System colours are resolved first. Example: white shaded by -32 is
/// (223, 224, 224); grey 0x808080 by +16 with scaleBlue is (144, 145, 139).
[[nodiscard]] OleColor ShadeColor(OleColor color, int amount, const ShadeOptions& options = {});

/// The grid's plain shift: adds `amount` to each channel, clamping at 255 for
/// a positive amount and at 0 for a negative one. ShiftColor(RGB(48, 32, 16),
/// -32) is RGB(16, 0, 0).
[[nodiscard]] OleColor ShiftColor(OleColor color, int amount);

/// Mixes two colours: each channel is (255 - amount) x c2 / 255 + amount x c1 /
/// 255, rounded (halves to even); `amount` is the weight of the first colour
/// out of 255. System colours are resolved first.
[[nodiscard]] OleColor BlendColors(OleColor first, OleColor second, int amount);

}  // namespace corvane
