/*
 * Works out, as plain data, what one redraw of the button paints for its current state.
 * PaintButtonStyle sends style 2, 3 or 7 to its own painter and every other style to paintPlain.
 * Each painter first derives the on, pressed, pushed and hot flags and picks a face colour. It
 * then runs fillFace, which starts with the shaped-button clip pass. Next come content for the
 * caption, then the ring edges and corner pixels, and finally the region frame and focus mark,
 * each writing into one ButtonLook. DeriveFaceColors supplies the faces the painters read from the
 * state. The remaining functions are separate helpers for ring geometry, picture fitting, gradient
 * bands and access keys.
 */
#include "controls/buttonlook.h"

#include "platform/numbers.h"

#include <QString>

#include <algorithm>

namespace corvane {
namespace {

constexpr OleColor kBlack = rgbColor(0, 0, 0);
constexpr OleColor kWhite = rgbColor(255, 255, 255);
constexpr OleColor kGrey = rgbColor(128, 128, 128);
constexpr OleColor kLightGrey = rgbColor(233, 233, 233);
constexpr OleColor kPaleGrey = rgbColor(112, 113, 113);   // grey(-16)
constexpr OleColor kDarkGrey = rgbColor(102, 103, 103);   // grey(-26)
constexpr OleColor kGreyLess32 = rgbColor(96, 97, 97);    // grey(-32)
constexpr OleColor kRingGrey = rgbColor(231, 232, 232);   // 0xDFDFDF(+8)
constexpr OleColor kFocusLilac = rgbColor(153, 153, 204);
constexpr OleColor kNavy = rgbColor(0, 60, 115);
constexpr OleColor kFocusBlueOutline = rgbColor(107, 130, 239);
constexpr OleColor kHoverAmberOutline = rgbColor(231, 150, 0);

// shadeBlue differs from shade only in passing the scaleBlue option to ShadeColor.
OleColor shade(OleColor c, int amount) { return ShadeColor(c, amount); }
OleColor shadeBlue(OleColor c, int amount) { return ShadeColor(c, amount, {.scaleBlue = true}); }

using Edges = std::array<OleColor, 12>;

Edges noEdges()
{
    // Every entry starts as kNoColor, so any ring a style leaves unset draws no line.
    Edges e;
    e.fill(kNoColor);
    return e;
}

/// Sets entries first..last (1-based) to `color`.
void setEdges(Edges& e, int first, int last, OleColor color)
{
    // The indices are 1-based, matching the ring numbering in the header, so setEdges(e, 9, 12, c)
    // fills array slots 8 to 11. Callers must keep first and last within 1 to 12.
    for (int i = first; i <= last; ++i)
        e[static_cast<std::size_t>(i - 1)] = color;
}

// Flags computed once per redraw and shared by every helper pass of that redraw.
struct Derived {
    bool on = false;       // check or option button whose value is True
    bool pressed = false;  // check or option button with the pressed look
    bool pushed = false;   // held down while under the pointer
    bool hot = false;
};

Derived derive(const ButtonPaintState& s)
{
    Derived d;
    // Only check (mode 1) and option (mode 2) buttons can be on or pressed. A command button whose
    // value is true counts as neither.
    d.on = s.mode > 0 && s.value;
    d.pressed = s.mode > 0 && s.pressedLook;
    // Pushed needs both conditions, so dragging off the button while holding shows it raised
    // again.
    d.pushed = s.mouseHeld && s.pointerOver;
    d.hot = s.hoverTracking;
    return d;
}

/// The shaped-button pass before the face: which clip and backdrop the shape
/// gets, and whether the outline may be framed afterwards (result above 1).
int clipForShape(const ButtonPaintState& s, const Derived& d, ButtonLook& look)
{
    // Return value 1 tells regionFrame not to frame the shape. 3 means the clip is one pixel
    // inside the outline, and 4 means it is two pixels inside.
    const bool atRest = !d.hot && !d.pushed && !s.value;
    // A style 5 button at rest gets no backdrop and no frame.
    if (s.style == 5 && atRest)
        return 1;
    // Style 5 shapes 4 and up get the gradient backdrop, except shapes 6 and 7 without a value.
    // Those fall through to the raised or sunken cases below.
    if (s.style == 5 && (s.value || (s.shape != 6 && s.shape != 7)) && s.shape >= 4) {
        look.backdrop = ShapeBackdrop::GradientInner2;
        return 4;
    }
    // The raised case: not pushed and no value, or shape 6 or 7 in any state. For example, shape 5
    // at rest clips to inner1 and returns 3.
    if ((!d.pushed && !s.value) || s.shape == 6 || s.shape == 7) {
        // An idle shape 6 gets no clip and no frame.
        if (s.shape == 6 && !d.hot)
            return 1;
        if (s.shape == 6 || s.shape == 7) {
            look.frameRegionInBuffer = true;
            // The outline is drawn before the face. Shape 6 uses black, and shape 7 uses the
            // translated back colour.
            look.regionBufferFrame = s.shape == 6 ? kBlack : TranslateColor(s.backColor);
        }
        if (s.shape >= 4)
            look.backdrop = ShapeBackdrop::RaisedRim;
        return s.shape >= 4 ? 3 : 1;
    }
    // A pushed or valued shape from 4 up gets the sunken backdrop. Shapes 0 to 3 return 1 with no
    // backdrop.
    if (s.shape >= 4) {
        look.backdrop = ShapeBackdrop::SunkenInner2;
        return 4;
    }
    return 1;
}

/// Fills the face: hover colour while hot (unless pushed, or on), solid for
/// buttons that are on, custom shapes and no gradient; else the gradient.
int fillFace(const ButtonPaintState& s, const Derived& d, OleColor face, OleColor gradient, ButtonLook& look)
{
    // The clip pass runs before the fill is chosen, so the backdrop and clip are set by the time
    // the face is painted.
    const int status = clipForShape(s, d, look);
    // Index 2 means pushed, 1 means default look and 0 means neither. The painters later remap it
    // to their own ring states.
    look.stateIndex = d.pushed ? 2 : (s.defaultLook ? 1 : 0);
    const OleColor hover = s.faces.hover;
    const OleColor fill = (d.hot && !d.pushed && !d.on) ? hover : face;
    // A solid fill is used when the button is on, for shapes 7 and 8, and when there is no
    // gradient. Style 2 shades the rows instead, unless it is a disabled command button.
    if (d.on || s.shape > 6 || s.gradientMode == 0) {
        look.fill = (s.style == 2 && (s.enabled || s.mode > 0)) ? FaceFill::RowShaded : FaceFill::Solid;
        look.fillColor = fill;
    } else if (d.hot && !d.pushed && s.gradientColor != s.hoverBackColor) {
        look.fill = FaceFill::Solid;
        look.fillColor = hover;
    } else {
        look.fill = FaceFill::Gradient;
        look.gradientFrom = face;
        // Without a gradient colour, the gradient runs from the face to itself.
        look.gradientTo = gradient == kNoColor ? face : gradient;
    }
    look.face = face;
    return status;
}

/// Caption colours: an enabled caption uses the hover fore colour under the
/// pointer and the fore colour otherwise; style 7 imposes its own colour when
/// on or without a gradient. A disabled caption is engraved unless the painter
/// gives a colour, there is no gradient and the caption is drawn in one pass.
void content(const ButtonPaintState& s, const Derived& d, OleColor caption, bool shifted, bool singlePass,
             ButtonLook& look)
{
    const OleColor fore = TranslateColor(s.foreColor);
    OleColor hoverFore = TranslateColor(s.hoverForeColor);
    // Style 7 swaps the hover fore colour for its caption colour when the two fore colours are
    // equal or the button is on.
    if (s.style == 7 && (s.hoverForeColor == s.foreColor || d.on))
        hoverFore = caption;
    if (d.hot && !d.pushed)
        look.textColor = hoverFore;
    else if (s.style == 7 && (d.on || s.gradientMode == 0) && caption != kNoColor)
        look.textColor = caption;
    else
        look.textColor = fore;
    look.engraved = !(caption != kNoColor && s.gradientMode == 0 && singlePass);
    look.disabledText = caption;
    // Style 3 never moves its content. Other styles move it when the painter asks or the button is
    // pushed.
    look.contentShifted = s.style != 3 && (shifted || d.pushed);
    // Shapes 7 and 8 hide the picture while on. Shapes 5 to 8 hide the caption unless on.
    look.drawPicture = !(d.on && s.shape >= 7);
    look.drawCaption = !(s.shape > 4 && !d.on);
}

/// The frame of a shaped button's window region (common step 7).
void regionFrame(const ButtonPaintState& s, const Derived& d, int status, ButtonLook& look)
{
    // Framing needs a clip status above 1 and shape 6 or higher. Shape 6 is skipped while neither
    // hot nor pushed.
    if (status <= 1 || s.shape < 6 || (s.shape == 6 && !d.hot && !d.pushed))
        return;
    look.regionFrame = kBlack;
}

/// The focus mark (common step 8): black when on or pressed, the face darkened
/// by 48 on slanted shapes, otherwise the caption colour.
void focusMark(const ButtonPaintState& s, const Derived& d, OleColor face, OleColor caption, ButtonLook& look)
{
    // Only a button with the default look on shapes 0 to 6 gets a focus mark.
    look.drawFocus = s.defaultLook && s.shape < 7;
    look.focusSolid = d.on;
    if (d.on || d.pressed)
        look.focusColor = kBlack;
    else if (s.shape >= 1 && s.shape <= 3)
        look.focusColor = shade(face, -48);
    else
        look.focusColor = caption == kNoColor ? kBlack : caption;
}

OleColor commonFace(const ButtonPaintState& s, const Derived& d)
{
    OleColor face = d.on ? s.faces.checked : s.faces.face;
    // Only styles 3 and 7 swap in the pushed face, and only for a command button held under the
    // pointer.
    if ((s.style == 3 || s.style == 7) && s.mode == 0 && d.pushed)
        face = s.faces.pushed;
    return face;
}

/// Styles 0, 1, 4, 5 and 6 share steps 1 to 5; they differ in their rings.
ButtonLook paintPlain(const ButtonPaintState& s)
{
    const Derived d = derive(s);
    ButtonLook look;
    const OleColor face = commonFace(s, d);
    const int status = fillFace(s, d, face, TranslateColor(s.gradientColor), look);
    // Only a disabled check or option button gets a fixed grey caption. With kNoColor, content
    // engraves a disabled caption.
    const OleColor caption = (!s.enabled && s.mode > 0) ? kGrey : kNoColor;
    content(s, d, caption, d.on, s.mode > 0, look);

    Edges e = noEdges();
    int st = look.stateIndex;
    OleColor focusOverride = kNoColor;
    switch (s.style) {
    case 0: {
        // A check or option button that is on or pressed uses ring state 3, the sunken look.
        if (d.pressed || d.on)
            st = 3;
        // With the default look, the outer left and top lines turn black instead of white.
        const OleColor outerLight = s.defaultLook ? kBlack : kWhite;
        // Example: a focused default command button at rest has state 1. It gets light grey inner
        // left and top, grey inner right and bottom, white middle left and top, and black on the
        // middle right and bottom and all round the outer ring.
        if (st == 0) {
            setEdges(e, 5, 6, kLightGrey);
            setEdges(e, 7, 8, kGrey);
            setEdges(e, 9, 10, outerLight);
            setEdges(e, 11, 12, kBlack);
        } else if (st == 1) {
            setEdges(e, 1, 2, kLightGrey);
            setEdges(e, 3, 4, kGrey);
            setEdges(e, 5, 6, kWhite);
            setEdges(e, 7, 8, kBlack);
            setEdges(e, 9, 12, kBlack);
        } else if (st == 2) {
            setEdges(e, 7, 8, kGrey);
            setEdges(e, 9, 10, outerLight);
            setEdges(e, 11, 12, kBlack);
        } else {
            setEdges(e, 7, 8, kLightGrey);
            setEdges(e, 9, 10, kBlack);
            setEdges(e, 11, 12, kWhite);
        }
        break;
    }
    case 1: {
        // Style 1 has only two ring states: 1 raised and 2 sunken. Sunken swaps the white and grey
        // lines.
        if (d.pressed || d.on)
            st = 2;
        else if (st < 2)
            st = 1;
        const bool sunken = st == 2;
        setEdges(e, 1, 2, sunken ? kGrey : kWhite);
        setEdges(e, 5, 6, sunken ? kGrey : kWhite);
        setEdges(e, 3, 4, sunken ? kWhite : kGrey);
        setEdges(e, 7, 8, sunken ? kWhite : kGrey);
        setEdges(e, 9, 12, kBlack);
        break;
    }
    case 4:
    case 5: {
        // Style 4 always shows its outer ring. Style 5 shows it only under the pointer or when on.
        const bool outline = s.style == 4 || s.pointerOver || d.on;
        // This is black for style 5 on shape 0 or when on. Otherwise it is the container colour
        // darkened by 32. It is applied below only when neither on nor pressed.
        if (s.style == 5 && !(s.shape >= 1 && !d.on))
            focusOverride = kBlack;
        else if (s.style == 5)
            focusOverride = shade(s.containerBackColor, -32);
        if (outline) {
            if (d.pressed || d.on)
                st = 2;
            else if (st < 2)
                st = 1;
            setEdges(e, 9, 10, st == 2 ? kGrey : kWhite);
            setEdges(e, 11, 12, st == 2 ? kWhite : kGrey);
        }
        break;
    }
    case 6: {
        // Style 6 is sunken when pressed, on or pushed, and raised otherwise.
        st = (d.pressed || d.on || d.pushed) ? 1 : 0;
        setEdges(e, 5, 6, st == 0 ? kRingGrey : kGrey);
        setEdges(e, 9, 10, st == 0 ? kRingGrey : kGrey);
        setEdges(e, 7, 8, st == 0 ? kGrey : kRingGrey);
        setEdges(e, 11, 12, st == 0 ? kGrey : kRingGrey);
        break;
    }
    default:
        break;
    }
    // The ring lines exist only for shapes 0 to 3. Other shapes keep the state index fillFace
    // chose.
    if (s.shape <= 3) {
        look.drawEdges = true;
        look.edges = e;
        look.stateIndex = st;
    }
    regionFrame(s, d, status, look);
    focusMark(s, d, face, caption, look);
    if (s.style == 5 && !(d.on || d.pressed))
        look.focusColor = focusOverride;
    return look;
}

ButtonLook paintStyle2(const ButtonPaintState& s)
{
    const Derived d = derive(s);
    ButtonLook look;
    // A check or option button that is on builds its edges from the checked face.
    const OleColor edgeBase = (s.mode > 0 && d.on) ? s.faces.checked : s.faces.face;
    OleColor face = edgeBase;
    if (s.mode == 0) {
        // Without a gradient, a pushed command button uses the pushed face. A disabled one is
        // darkened by 24 with blue scaling.
        if (d.pushed && s.gradientMode == 0)
            face = s.faces.pushed;
        else if (!s.enabled)
            face = shadeBlue(edgeBase, -24);
    }
    // The gradient's far end is the gradient colour lightened by 48.
    const OleColor gradient =
        s.gradientMode > 0 ? shadeBlue(TranslateColor(s.gradientColor), 48) : face;
    const int status = fillFace(s, d, face, gradient, look);
    const OleColor caption = s.enabled ? kNoColor : shadeBlue(face, -104);
    content(s, d, caption, d.on, true, look);

    // Shapes 4 and up get no rings, only an outline when the clip status allows one. It uses
    // kFocusBlueOutline for the default look when not hot, and kHoverAmberOutline when hot.
    if (s.shape >= 4) {
        if (status > 1) {
            if (s.defaultLook && !d.hot)
                look.regionFrame = kFocusBlueOutline;
            else if (d.hot)
                look.regionFrame = kHoverAmberOutline;
        }
        return look;
    }
    Edges e = noEdges();
    int st = look.stateIndex;
    OleColor outer = kNavy;
    if (s.enabled) {
        // A button that is on or pressed uses row 1 with the default look and row 2 otherwise.
        if (d.pressed || d.on)
            st = s.defaultLook ? 1 : 2;
        // Under the pointer without a held button, row 3 wins over everything. Row 1 drops to row
        // 0 when the focus rectangle is hidden.
        if (s.pointerOver && !s.mouseHeld)
            st = 3;
        else if (st == 1 && !s.showFocusRect)
            st = 0;
        const auto E = [&](int n) { return shadeBlue(edgeBase, n); };
        // Rows 0 and 2 are shaded from edgeBase, and rows 1 and 3 are fixed colours. Each row
        // fills edges 1 to 8, the inner and middle rings.
        const std::array<std::array<OleColor, 8>, 4> table = {{
            {E(-10), E(10), E(-24), E(-32), E(-5), E(16), E(-36), E(-48)},
            {rgbColor(181, 209, 240), rgbColor(189, 215, 247), rgbColor(181, 209, 240), rgbColor(140, 174, 231),
             rgbColor(140, 174, 231), rgbColor(191, 223, 255), rgbColor(140, 174, 231), rgbColor(107, 130, 239)},
            {E(-22), E(-24), edgeBase, E(10), E(-32), E(-32), E(5), E(16)},
            {rgbColor(255, 203, 107), rgbColor(255, 219, 140), rgbColor(255, 203, 107), rgbColor(255, 178, 49),
             rgbColor(255, 178, 49), rgbColor(255, 233, 166), rgbColor(255, 178, 49), rgbColor(231, 150, 0)},
        }};
        for (int i = 0; i < 8; ++i)
            e[static_cast<std::size_t>(i)] = table[static_cast<std::size_t>(st)][static_cast<std::size_t>(i)];
    } else {
        // A disabled button keeps edges 1 to 8 as kNoColor and darkens only the outer ring by 84.
        outer = shadeBlue(edgeBase, -84);
    }
    setEdges(e, 9, 12, outer);
    look.drawEdges = true;
    look.edges = e;
    look.stateIndex = st;
    const int w = s.width;
    const int h = s.height;
    // Outer-colour pixels one step in from each square corner. They are skipped on a side that is
    // slanted.
    if (s.leftStraight) {
        look.corners.push_back({1, 1, outer});
        look.corners.push_back({1, h - 2, outer});
    }
    if (s.rightFull) {
        look.corners.push_back({w - 2, 1, outer});
        look.corners.push_back({w - 2, h - 2, outer});
    }
    return look;
}

ButtonLook paintStyle3(const ButtonPaintState& s)
{
    const Derived d = derive(s);
    ButtonLook look;
    const OleColor face = commonFace(s, d);
    const int status = fillFace(s, d, face, TranslateColor(s.gradientColor), look);
    // The caption is grey when enabled and pale grey when disabled. With singlePass set, a
    // disabled caption is engraved only when a gradient is on.
    const OleColor caption = s.enabled ? kGrey : kPaleGrey;
    content(s, d, caption, false, true, look);
    Edges e = noEdges();
    int st = look.stateIndex;
    // Check and option buttons use state 2 when on or pressed and 3 otherwise. Command buttons use
    // 1, or 2 while pushed. State 2 paints the middle left and top in the face colour instead of
    // white.
    if (s.enabled || s.mode > 0) {
        if (s.mode > 0)
            st = (d.on || d.pressed) ? 2 : 3;
        if (st < 2)
            st = 1;
        setEdges(e, 5, 6, st == 2 ? face : kWhite);
        setEdges(e, 7, 10, kDarkGrey);
        setEdges(e, 11, 12, kWhite);
    } else {
        // A disabled command button blends its inner and middle rings into the face and keeps only
        // a dark grey outer ring.
        setEdges(e, 1, 8, face);
        setEdges(e, 9, 12, kDarkGrey);
    }
    if (s.shape <= 3) {
        look.drawEdges = true;
        look.edges = e;
        look.stateIndex = st;
    }
    regionFrame(s, d, status, look);
    look.drawFocus = s.defaultLook && s.shape < 7;
    look.focusColor = kFocusLilac;
    look.focusSolid = true;
    look.focusAroundContent = true;
    return look;
}

ButtonLook paintStyle7(const ButtonPaintState& s)
{
    const Derived d = derive(s);
    ButtonLook look;
    OleColor face = commonFace(s, d);
    const bool pushedCommand = s.mode == 0 && d.pushed;
    OleColor focus = kBlack;
    // A command button on shapes 1 and up gets a focus colour 64 darker than the face. A button
    // that is on gets kGreyLess32, and every other case gets black.
    if (s.mode == 0 && s.shape >= 1)
        focus = shade(face, -64);
    else if (d.on)
        focus = kGreyLess32;
    OleColor gradient = face;
    // With a gradient, a pushed command button keeps the rest face, because the pushed face
    // applies only without a gradient.
    if (s.gradientMode > 0 && !d.on) {
        gradient = shade(TranslateColor(s.gradientColor), 31);
        if (pushedCommand)
            face = s.faces.face;
    }
    OleColor caption = kNoColor;
    // A pushed command button or one that is on shows its caption in the rest face colour, or the
    // face darkened by 32 when disabled and on. A disabled command button is left with kNoColor,
    // so it is engraved.
    if (pushedCommand || d.on)
        caption = (!s.enabled && d.on) ? shadeBlue(face, -32) : s.faces.face;
    else if (s.enabled)
        caption = TranslateColor(s.foreColor);
    else if (s.mode > 0)
        caption = kGrey;
    const int status = fillFace(s, d, face, gradient, look);
    content(s, d, caption, d.on, s.mode > 0, look);

    if (s.shape <= 3) {
        int st = look.stateIndex;
        // A button that is on uses ring state 2. A pressed button that is not on uses 0.
        if (d.pressed || d.on)
            st = d.on ? 2 : 0;
        OleColor f = face;
        OleColor a = shadeBlue(face, 31);
        OleColor dk = shadeBlue(face, -64);
        OleColor t = kWhite;
        // State 2 recolours all inner and middle lines. They are shaded from the rest face under a
        // gradient and from grey otherwise.
        if (st == 2) {
            const OleColor u = s.gradientMode > 0 ? s.faces.face : kGrey;
            f = u;
            t = shade(u, -32);
            a = shade(u, -64);
            dk = shade(u, -16);
        }
        Edges e = noEdges();
        setEdges(e, 1, 2, t);
        setEdges(e, 3, 4, f);
        setEdges(e, 5, 6, a);
        setEdges(e, 7, 8, dk);
        setEdges(e, 9, 12, kBlack);
        look.drawEdges = true;
        look.edges = e;
        look.stateIndex = st;
        const int w = s.width;
        const int h = s.height;
        if (s.leftStraight) {
            look.corners.push_back({3, 3, t});
            look.corners.push_back({1, h - 3, f});
            look.corners.push_back({2, 2, a});
            look.corners.push_back({1, h - 2, kBlack});
            look.corners.push_back({1, 1, kBlack});
        }
        if (s.rightFull) {
            look.corners.push_back({w - 4, h - 4, f});
            look.corners.push_back({w - 3, 1, f});
            look.corners.push_back({w - 3, h - 3, dk});
            look.corners.push_back({w - 2, h - 2, kBlack});
            look.corners.push_back({w - 2, 1, kBlack});
        }
    }
    regionFrame(s, d, status, look);
    look.drawFocus = s.defaultLook && s.shape < 7;
    look.focusColor = focus;
    look.focusSolid = d.on;
    look.focusAroundContent = true;
    return look;
}

}  // namespace

ButtonFaceColors DeriveFaceColors(int style, OleColor backColor, OleColor hoverBackColor)
{
    // System colours are resolved first, so every derived face is plain RGB.
    const OleColor b = TranslateColor(backColor);
    const OleColor h = TranslateColor(hoverBackColor);
    // The defaults, which styles 0, 1, 4, 5 and 6 keep as they are: the face and pushed face are
    // the back colour, hover is the hover back colour, and checked is white darkened by 32.
    ButtonFaceColors c{b, b, h, shade(kWhite, -32)};
    switch (style) {
    case 2:
        c.face = shadeBlue(b, 48);
        c.pushed = shadeBlue(c.face, -32);
        c.hover = shadeBlue(h, 48);
        c.checked = shadeBlue(kWhite, -32);
        break;
    case 3:
        // Style 3 keeps its face and hover colours. It derives the pushed face from grey and the
        // checked face 31 lighter than that.
        c.pushed = shade(kGrey, 12);
        c.checked = shade(c.pushed, 31);
        break;
    case 7:
        c.face = shade(b, 31);
        c.pushed = shade(kGrey, -16);
        c.hover = shade(h, 31);
        c.checked = shadeBlue(kGrey, 16);
        break;
    default:
        break;
    }
    return c;
}

ButtonLook PaintButtonStyle(const ButtonPaintState& state)
{
    switch (state.style) {
    case 2:
        return paintStyle2(state);
    case 3:
        return paintStyle3(state);
    case 7:
        return paintStyle7(state);
    default:
        return paintPlain(state);
    }
}

std::array<QPoint, 16> BorderPoints(int w, int h, int shape, int l, int r)
{
    // a is 1 when the left side slants (shapes 1 and 3), and b is 1 when the right side slants
    // (shapes 2 and 3).
    const int a = (shape == 1 || shape == 3) ? 1 : 0;
    const int b = (shape == 2 || shape == 3) ? 1 : 0;
    std::array<QPoint, 16> p;
    // Points 0 to 4 trace the inner ring from bottom-left up, across, down and back left. Points 5
    // to 9 and 10 to 14 do the same for the middle and outer rings. Example for shape 0 at 80x24
    // with l = 0 and r = 80: inner (2,21), (2,2), (77,2), (77,21), (1,21). Outer (0,23), (0,0),
    // (79,0), (79,23), (-1,23).
    p[0] = {l - 4 * a + 2, h - 3};
    p[1] = {2 * a + 2, 2};
    p[2] = {r + 3 * b - 3, 2};
    p[3] = {w - 3 - 3 * b, h - 3};
    p[4] = {l - 4 * a + 1, h - 3};
    p[5] = p[0] + QPoint(a - 1, 1);
    p[6] = p[1] + QPoint(-a - 1, -1);
    p[7] = p[2] + QPoint(1 - b, -1);
    p[8] = p[3] + QPoint(b + 1, 1);
    p[9] = p[4] + QPoint(-1, 1);
    p[10] = {l - a, h - 1 + a};
    p[11] = {0, 0};
    p[12] = {r + b - 1, 0};
    p[13] = {w - 1, h - 1 + b};
    p[14] = {l - 2 * a - 1, h - 1};
    p[15] = {w - 1, h - 1};
    return p;
}

QSize ScaleToFit(const QSize& picture, const QSize& box)
{
    // An empty picture gives an empty size.
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    // The smaller ratio wins, so the picture fits both ways. Example: 100x50 into 40x40 gives a
    // factor of 0.4 and a size of 40x20.
    const double factor = std::min(box.width() / static_cast<double>(picture.width()),
                                   box.height() / static_cast<double>(picture.height()));
    return {static_cast<int>(roundHalfEven(picture.width() * factor, 0)),
            static_cast<int>(roundHalfEven(picture.height() * factor, 0))};
}

GradientBands GradientBandLayout(int screenSize, int buttonSize)
{
    // A zero or negative size gives zero bands, so nothing is drawn.
    if (buttonSize <= 0)
        return {};
    // Example: a screen of 768 and a button of 24 gives 32, which is more than 3, so 24 bands of 1
    // pixel. A button of 301 gives 2, so 150 bands of 2 pixels, with drawGradient stretching the
    // last band to the edge.
    if (screenSize / buttonSize > 3)
        return {buttonSize, 1};
    return {buttonSize / 2, 2};
}

std::vector<OleColor> GradientColors(int count, OleColor start, OleColor end)
{
    std::vector<OleColor> colors;
    if (count <= 0)
        return colors;
    const OleColor a = TranslateColor(start);
    const OleColor b = TranslateColor(end);
    // A count of 1 divides by 1 and returns only the start colour.
    const double steps = count > 1 ? count - 1 : 1;
    double r = redOf(a), g = greenOf(a), bl = blueOf(a);
    const double dr = (redOf(b) - redOf(a)) / steps;
    const double dg = (greenOf(b) - greenOf(a)) / steps;
    const double db = (blueOf(b) - blueOf(a)) / steps;
    colors.push_back(a);
    for (int i = 1; i < count; ++i) {
        // The running value keeps its fraction, and only the output is truncated. Example: 3
        // colours with red going from 0 to 255 give steps of 127.5 and red values 0, 127 and 255.
        // The clamp keeps drift inside 0 to 255.
        r = std::clamp(r + dr, 0.0, 255.0);
        g = std::clamp(g + dg, 0.0, 255.0);
        bl = std::clamp(bl + db, 0.0, 255.0);
        colors.push_back(rgbColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(bl)));
    }
    return colors;
}

AccessKey AccessKeyFromCaption(const QString& caption)
{
    AccessKey result;
    // The whole caption is scanned, so the last single "&" decides the key. "&Save && E&xit" gives
    // 'x', and "&&&a" skips the pair and then gives 'a'.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            ++i;  // a doubled pair is a literal "&"
            continue;
        }
        result.found = true;
        result.key = i + 1 < caption.size() ? caption[i + 1] : QChar();
    }
    return result;
}

}  // namespace corvane
