#pragma once
// What the button control draws for each of its eight painting styles: the
// derived face colours, the face fill, the caption colour, the twelve edge
// lines of the three rings, the corner pixels, the focus mark and the frame of
// a shaped button. Pure functions of the button's state, so that every look
// can be checked without drawing; the widget (button.h) puts them on pixels.
//
// Rings: edge colours 1 to 4 are the inner ring (left, top, right, bottom),
// 5 to 8 the middle ring, 9 to 12 the outer ring on the border of the button.
// kNoColor draws no line.

#include "controls/syscolor.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <vector>

namespace corvane {

/// The four face colours a style derives from `BackColor` and `HoverBackColor`.
struct ButtonFaceColors {
    OleColor face = 0;     ///< FaceColor: the face at rest
    OleColor pushed = 0;   ///< PushedFaceColor: a command button pushed in (styles 2, 3, 7)
    OleColor hover = 0;    ///< HoverFaceColor: the face under the pointer
    OleColor checked = 0;  ///< CheckedFaceColor: a check or option button that is on
};

/// Derives the face colours of `style` (0 to 7); both colours may be system colours.
[[nodiscard]] ButtonFaceColors DeriveFaceColors(int style, OleColor backColor, OleColor hoverBackColor);

/// Everything a painter reads. Colours are as the properties hold them.
struct ButtonPaintState {
    int style = 0;  ///< ButtonStyle 0..7
    int shape = 0;  ///< ButtonShape 0..8
    int mode = 0;   ///< 0 command, 1 check, 2 option
    bool value = false;
    bool enabled = true;
    int gradientMode = 0;
    OleColor gradientColor = kButtonFace;
    OleColor backColor = kButtonFace;
    OleColor hoverBackColor = kButtonFace;
    OleColor foreColor = kButtonText;
    OleColor hoverForeColor = kButtonText;
    OleColor containerBackColor = 0;  ///< resolved RGB
    ButtonFaceColors faces;
    bool mouseHeld = false;      ///< left button or Space held on the button
    bool pointerOver = false;    ///< drawn as lying under the pointer
    bool hoverTracking = false;  ///< the pointer is over the button (hot)
    bool pressedLook = false;
    bool defaultLook = false;
    bool showFocusRect = true;
    bool leftStraight = true;  ///< the face's left side is straight (no slant)
    bool rightFull = true;     ///< the face reaches the full width on the right
    int width = 0;
    int height = 0;
};

/// How the face is filled.
enum class FaceFill {
    Solid,      ///< one colour
    RowShaded,  ///< each row darker, by 25 over the height (style 2)
    Gradient,   ///< from gradientFrom to gradientTo in GradientMode's direction
};

/// The shaped-button pass that runs before the face is filled.
enum class ShapeBackdrop {
    None,            ///< no clipping
    RaisedRim,       ///< clip to the 1-pixel inner outline (the region's rim stays)
    GradientInner2,  ///< white-to-grey backdrop, face clipped 2 pixels inside (style 5)
    SunkenInner2,    ///< grey-to-white backdrop inside the rim, face 2 pixels inside
};

struct ButtonPixel {
    int x = 0;
    int y = 0;
    OleColor color = 0;
};

/// The look of one redraw.
struct ButtonLook {
    ShapeBackdrop backdrop = ShapeBackdrop::None;
    bool frameRegionInBuffer = false;  ///< the shape's outline is drawn before the face (shapes 6 hot, 7)
    OleColor regionBufferFrame = 0;
    FaceFill fill = FaceFill::Solid;
    OleColor fillColor = 0;  ///< solid or row-shaded fill
    OleColor gradientFrom = 0;
    OleColor gradientTo = 0;
    OleColor face = 0;  ///< F, the face the caption's relief is shaded from
    bool contentShifted = false;  ///< caption and picture move one pixel down (and right)
    bool drawPicture = true;
    bool drawCaption = true;
    OleColor textColor = 0;       ///< caption colour of an enabled button
    bool engraved = false;        ///< disabled caption: white one pixel down-right, grey on top
    OleColor disabledText = 0;    ///< disabled caption drawn once in this colour (when not engraved)
    int stateIndex = 0;
    bool drawEdges = false;
    std::array<OleColor, 12> edges{};
    std::vector<ButtonPixel> corners;
    bool drawFocus = false;
    OleColor focusColor = 0;
    bool focusSolid = false;
    bool focusAroundContent = false;
    OleColor regionFrame = kNoColor;  ///< colour the window region of shapes 4..8 is framed in
};

/// Runs the painter of `state.style` on the state.
[[nodiscard]] ButtonLook PaintButtonStyle(const ButtonPaintState& state);

/// The sixteen points of the three rings (shapes 0 to 3), for a button of
/// `width` x `height` whose slanted left side ends at `leftSlantEnd` and whose
/// right side starts at `rightSlantStart`.
[[nodiscard]] std::array<QPoint, 16> BorderPoints(int width, int height, int shape, int leftSlantEnd, int rightSlantStart);

/// The picture's size scaled by one factor to fit `box` with its proportions
/// kept (up or down), each side rounded to a whole pixel.
[[nodiscard]] QSize ScaleToFit(const QSize& picture, const QSize& box);

/// How a gradient face is cut into bands along its direction: one-pixel bands
/// (count = the button's size) when the screen is more than three times the
/// button's size, else two-pixel bands (count = half the size).
struct GradientBands {
    int count = 0;
    int bandSize = 1;
};
[[nodiscard]] GradientBands GradientBandLayout(int screenSize, int buttonSize);

/// `count` colours from `start` to `end`: each channel steps by (end - start) /
/// (count - 1) and keeps the whole part of the running value.
[[nodiscard]] std::vector<OleColor> GradientColors(int count, OleColor start, OleColor end);

/// The access key a caption gives: the character after the last "&" that is
/// not one of a doubled "&&" pair. `found` is false when the caption has no
/// such "&" (the key then stays as it was); a "&" at the very end gives found
/// with a null character (no key).
struct AccessKey {
    bool found = false;
    QChar key;
};
[[nodiscard]] AccessKey AccessKeyFromCaption(const QString& caption);

}  // namespace corvane
