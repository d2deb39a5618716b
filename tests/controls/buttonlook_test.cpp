// Colour shading, the derived face colours and the painters' choices of the
// button control, checked without drawing.

#include "controls/buttonlook.h"
#include "controls/syscolor.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// One row of the shading table: an input colour, the amount to shade by, whether blue is scaled,
// and the result expected.
struct ShadeCase {
    const char* name;
    OleColor color;
    int amount;
    bool scaleBlue;
    OleColor expected;
};

// The fixed colours the painters use, each a shade of a plain colour.
TEST(ShadeColor, ReproducesThePaintersColourTable)
{
    const OleColor grey = rgbColor(128, 128, 128);
    const OleColor white = rgbColor(255, 255, 255);
    // For example, ring grey 223,223,223 shaded by +8 gives 231,232,232. Turning on scaleBlue
    // changes only the blue channel: white shaded by -32 gives 223,224,224, or 223,224,214 with
    // blue scaled.
    const ShadeCase cases[] = {
        {"pale grey", grey, -16, false, rgbColor(112, 113, 113)},
        {"dark grey", grey, -26, false, rgbColor(102, 103, 103)},
        {"grey less 32", grey, -32, false, rgbColor(96, 97, 97)},
        {"ring grey", 0xDFDFDF, 8, false, rgbColor(231, 232, 232)},
        {"checked face", white, -32, false, rgbColor(223, 224, 224)},
        {"checked face, blue scaled", white, -32, true, rgbColor(223, 224, 214)},
        {"style 3 pushed face", grey, 12, false, rgbColor(140, 141, 141)},
        {"style 3 checked face", rgbColor(140, 141, 141), 31, false, rgbColor(171, 173, 173)},
        {"style 7 checked face", grey, 16, true, rgbColor(144, 145, 139)},
    };
    for (const ShadeCase& c : cases)
        EXPECT_EQ(ShadeColor(c.color, c.amount, {.scaleBlue = c.scaleBlue}), c.expected) << c.name;
    // Shading kButtonFace by 0 still gives 240,241,241, so a system colour is resolved before it
    // is shaded.
    EXPECT_EQ(ShadeColor(kButtonFace, 0), rgbColor(240, 241, 241)) << "system colours are resolved first";
}

TEST(ShadeColor, AvoidsPureBlackAndWhiteAndReportsTheAmountUsed)
{
    int used = 0;
    // With avoidExtremes, white shaded by +10 moves down instead, to 245,246,246, and reports -10.
    // Black shaded by 0 is lifted to 64,64,64 and reports 64.
    EXPECT_EQ(ShadeColor(rgbColor(255, 255, 255), 10, {.avoidExtremes = true, .changedAmount = &used}),
              rgbColor(245, 246, 246));
    EXPECT_EQ(used, -10);
    EXPECT_EQ(ShadeColor(rgbColor(0, 0, 0), 0, {.avoidExtremes = true, .changedAmount = &used}), rgbColor(64, 64, 64));
    EXPECT_EQ(used, 64);
    // Inverting gives 255 minus each channel minus the amount: 255-10-5 is 240, 255-20-5 is 230,
    // and 255-30-5 is 220.
    EXPECT_EQ(ShadeColor(rgbColor(10, 20, 30), 5, {.invert = true}), rgbColor(240, 230, 220));
}

TEST(ColourHelpers, ShiftBlendAndTranslate)
{
    EXPECT_EQ(ShiftColor(0xFFFFFF, 10), 0xFFFFFFu);
    EXPECT_EQ(ShiftColor(0x000000, -10), 0x000000u);
    // ShiftColor clamps each channel to 0..255: 48,32,16 shifted by -32 gives 16,0,0.
    EXPECT_EQ(ShiftColor(rgbColor(48, 32, 16), -32), rgbColor(16, 0, 0));
    // The weight is out of 255 and results are rounded: 200*140/255 is 109.8, giving 110, and
    // 100*140/255 is 54.9, giving 55. A weight of 255 keeps the first colour whole.
    EXPECT_EQ(BlendColors(rgbColor(200, 100, 0), rgbColor(0, 0, 0), 140), rgbColor(110, 55, 0));
    EXPECT_EQ(BlendColors(rgbColor(255, 255, 255), rgbColor(0, 0, 0), 255), rgbColor(255, 255, 255));
    EXPECT_EQ(TranslateColor(kNoColor), kNoColor);
    // A value with the high bit set is looked up as a system colour. An index with no system
    // colour gives kNoColor.
    EXPECT_EQ(TranslateColor(0x8000000F), SysColor(kColorButtonFace));
    EXPECT_EQ(TranslateColor(0x80000019), kNoColor) << "index 25 is not a system colour";
    EXPECT_EQ(toQColor(rgbColor(1, 2, 3)), QColor(1, 2, 3));
}

TEST(ButtonFaceColors, EachStyleDerivesItsFaces)
{
    // Each style derives its own faces from the same back colour 200,200,200. Some are fixed
    // shades of grey, and some are shades of the back colour itself.
    const OleColor back = rgbColor(200, 200, 200);
    const ButtonFaceColors plain = DeriveFaceColors(0, back, back);
    EXPECT_EQ(plain.face, back);
    EXPECT_EQ(plain.checked, rgbColor(223, 224, 224));
    const ButtonFaceColors style2 = DeriveFaceColors(2, back, back);
    EXPECT_EQ(style2.face, ShadeColor(back, 48, {.scaleBlue = true}));
    EXPECT_EQ(style2.pushed, ShadeColor(style2.face, -32, {.scaleBlue = true}));
    EXPECT_EQ(style2.checked, rgbColor(223, 224, 214));
    const ButtonFaceColors style3 = DeriveFaceColors(3, back, back);
    EXPECT_EQ(style3.pushed, rgbColor(140, 141, 141));
    EXPECT_EQ(style3.checked, rgbColor(171, 173, 173));
    const ButtonFaceColors style7 = DeriveFaceColors(7, back, back);
    EXPECT_EQ(style7.face, ShadeColor(back, 31));
    EXPECT_EQ(style7.pushed, rgbColor(112, 113, 113));
    EXPECT_EQ(style7.checked, rgbColor(144, 145, 139));
}

// Builds a painter state with its default colours, the faces derived from them for the style, and
// an 80x24 size. Tests change single fields from there.
ButtonPaintState stateOf(int style)
{
    ButtonPaintState s;
    s.style = style;
    s.faces = DeriveFaceColors(style, s.backColor, s.hoverBackColor);
    s.width = 80;
    s.height = 24;
    return s;
}

constexpr OleColor kBlack = rgbColor(0, 0, 0);
constexpr OleColor kWhite = rgbColor(255, 255, 255);

TEST(ButtonPainters, StyleZeroRingsFollowTheState)
{
    ButtonPaintState s = stateOf(0);
    ButtonLook look = PaintButtonStyle(s);
    EXPECT_EQ(look.edges[8], kWhite) << "outer left at rest";
    EXPECT_EQ(look.edges[10], kBlack) << "outer right at rest";
    s.defaultLook = true;
    look = PaintButtonStyle(s);
    for (int i = 8; i < 12; ++i)
        EXPECT_EQ(look.edges[static_cast<std::size_t>(i)], kBlack) << "default look, outer edge " << i + 1;
    EXPECT_TRUE(look.drawFocus);
    s = stateOf(0);
    s.mode = 1;
    s.value = true;
    look = PaintButtonStyle(s);
    // A check button that is on gets state index 3, its outer ring reversed (black left, white
    // right), and the checked face.
    EXPECT_EQ(look.stateIndex, 3);
    EXPECT_EQ(look.edges[8], kBlack);
    EXPECT_EQ(look.edges[10], kWhite);
    EXPECT_EQ(look.edges[4], kNoColor) << "middle ring only on the right and bottom";
    EXPECT_EQ(look.edges[6], rgbColor(233, 233, 233));
    EXPECT_EQ(look.fillColor, rgbColor(223, 224, 224));
}

TEST(ButtonPainters, StyleTwoInnerLinesShowPointerAndDefault)
{
    ButtonPaintState s = stateOf(2);
    // Style 2 needs both hoverTracking and pointerOver set to show the amber inner line and state
    // index 3.
    s.hoverTracking = s.pointerOver = true;
    ButtonLook look = PaintButtonStyle(s);
    EXPECT_EQ(look.stateIndex, 3);
    EXPECT_EQ(look.edges[7], rgbColor(231, 150, 0)) << "amber under the pointer";
    EXPECT_EQ(look.edges[8], rgbColor(0, 60, 115)) << "navy outline";
    s = stateOf(2);
    s.defaultLook = true;
    EXPECT_EQ(PaintButtonStyle(s).edges[0], rgbColor(181, 209, 240)) << "blue set for the default look";
    s.showFocusRect = false;
    // Turning off showFocusRect drops the default look's state index to 0.
    EXPECT_EQ(PaintButtonStyle(s).stateIndex, 0);
    s = stateOf(2);
    s.enabled = false;
    look = PaintButtonStyle(s);
    EXPECT_EQ(look.edges[0], kNoColor);
    EXPECT_EQ(look.edges[8], ShadeColor(s.faces.face, -84, {.scaleBlue = true}));
    EXPECT_EQ(look.corners.size(), 4u);
}

TEST(ButtonPainters, StyleThreeDisabledAndStyleSevenOn)
{
    ButtonPaintState s = stateOf(3);
    s.enabled = false;
    ButtonLook look = PaintButtonStyle(s);
    // Disabled, style 3 draws all eight inner edges in the face colour, puts (102,103,103) on the
    // outer ring, and does not shift the content.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(look.edges[static_cast<std::size_t>(i)], s.faces.face);
    EXPECT_EQ(look.edges[8], rgbColor(102, 103, 103));
    EXPECT_FALSE(look.contentShifted);

    s = stateOf(7);
    s.mode = 1;
    s.value = true;
    look = PaintButtonStyle(s);
    EXPECT_EQ(look.fillColor, rgbColor(144, 145, 139));
    EXPECT_EQ(look.stateIndex, 2);
    EXPECT_EQ(look.edges[0], ShadeColor(rgbColor(128, 128, 128), -32)) << "on: T = grey(-32)";
    EXPECT_EQ(look.textColor, s.faces.face) << "caption in the face colour when on";

    s = stateOf(7);
    // A held mouse with the pointer over the button is the pushed case. In style 7 it fills with
    // (112,113,113) and draws the caption in the face colour.
    s.mouseHeld = s.pointerOver = true;
    look = PaintButtonStyle(s);
    EXPECT_EQ(look.fillColor, rgbColor(112, 113, 113)) << "pushed command button turns pale grey";
    EXPECT_EQ(look.textColor, s.faces.face);
}

TEST(ButtonPainters, StyleFiveOutlineOnlyUnderThePointer)
{
    ButtonPaintState s = stateOf(5);
    ButtonLook look = PaintButtonStyle(s);
    // At rest, style 5 draws no edges at all. Its outline appears only while the pointer is over
    // it and hover is tracked.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(look.edges[static_cast<std::size_t>(i)], kNoColor);
    s.pointerOver = s.hoverTracking = true;
    look = PaintButtonStyle(s);
    EXPECT_EQ(look.edges[8], kWhite);
    EXPECT_EQ(look.edges[10], rgbColor(128, 128, 128));
}

TEST(ButtonPainters, DisabledCaptionIsEngravedUnlessTheStyleGivesAColour)
{
    ButtonPaintState s = stateOf(0);
    s.enabled = false;
    // A disabled command button gets an engraved caption. A disabled check button gets flat grey
    // text instead, and disabled style 3 gets (112,113,113).
    EXPECT_TRUE(PaintButtonStyle(s).engraved);
    s.mode = 1;
    const ButtonLook check = PaintButtonStyle(s);
    EXPECT_FALSE(check.engraved);
    EXPECT_EQ(check.disabledText, rgbColor(128, 128, 128));
    s = stateOf(3);
    s.enabled = false;
    EXPECT_EQ(PaintButtonStyle(s).disabledText, rgbColor(112, 113, 113));
}

TEST(ButtonGeometry, GradientBandsAndFitting)
{
    // The band count is capped near height: 768 over 24 rows gives 24 bands 1 pixel high, while
    // 200 rows gives 100 bands of 2.
    const GradientBands oneRow = GradientBandLayout(768, 24);
    EXPECT_EQ(oneRow.count, 24);
    EXPECT_EQ(oneRow.bandSize, 1);
    const GradientBands twoRows = GradientBandLayout(768, 200);
    EXPECT_EQ(twoRows.count, 100);
    EXPECT_EQ(twoRows.bandSize, 2);
    // Colours are spaced evenly from start to end: with 3 colours, the middle one is half of
    // 100,200,50.
    const auto colors = GradientColors(3, rgbColor(0, 0, 0), rgbColor(100, 200, 50));
    EXPECT_EQ(colors.front(), rgbColor(0, 0, 0));
    EXPECT_EQ(colors[1], rgbColor(50, 100, 25));
    EXPECT_EQ(colors.back(), rgbColor(100, 200, 50));
    // ScaleToFit keeps the aspect ratio: 200x100 into 100x100 gives 100x50, and 16x16 into 40x30
    // gives 30x30.
    EXPECT_EQ(ScaleToFit(QSize(200, 100), QSize(100, 100)), QSize(100, 50));
    EXPECT_EQ(ScaleToFit(QSize(16, 16), QSize(40, 30)), QSize(30, 30));
}

TEST(ButtonCaption, AccessKeyIsTheLastSingleAmpersand)
{
    struct Case {
        const char* caption;
        bool found;
        QChar key;
    };
    // The last single ampersand wins, a doubled ampersand is literal, and an ampersand at the very
    // end counts as found but with no key.
    const Case cases[] = {
        {"&Save", true, QLatin1Char('S')},
        {"A && &B", true, QLatin1Char('B')},
        {"Save && Close", false, QChar()},
        {"Save&", true, QChar()},
        {"&Print &Bill", true, QLatin1Char('B')},
    };
    for (const Case& c : cases) {
        const AccessKey key = AccessKeyFromCaption(QString::fromLatin1(c.caption));
        EXPECT_EQ(key.found, c.found) << c.caption;
        EXPECT_EQ(key.key, c.key) << c.caption;
    }
}

}  // namespace
}  // namespace corvane
