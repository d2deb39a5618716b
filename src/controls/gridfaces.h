#pragma once
// The grid's drawing primitives and header faces, painted with one QPainter
// in pixels of the grid's surface. Rectangles are (left, top, right, bottom)
// with right and bottom exclusive; colours are OleColor values (system colours
// are resolved when drawn).
//
// Header faces by `ThemeStyle`:
//   0 raised push-button frame        1 flat push-button frame
//   2 the desktop's header look; without visual styles the Office face (4)
//   3 gradient from the custom "from" colour to the "to" colour (DrawGradientHeader)
//   4 Office face in fixed colours    5 Office face in the custom colours (DrawOfficeHeader)
//   6 banded gradient in the custom colours, 7 in fixed colours (DrawGlassHeader)
//
// Text flags are the grid's alignment codes and drawing flags (TextFlag).

#include "controls/syscolor.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace corvane {

namespace TextFlag {
constexpr int Center = 0x1;
constexpr int Right = 0x2;
constexpr int VCenter = 0x4;
constexpr int Bottom = 0x8;
constexpr int WordBreak = 0x10;
constexpr int SingleLine = 0x20;
constexpr int WordEllipsis = 0x40000;
}  // namespace TextFlag

/// A rectangle given by its four edges (right and bottom exclusive).
[[nodiscard]] inline QRect edges(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

/// Header states.
enum class FaceState { Normal = 1, Hot = 2, Pressed = 3 };

/// Linear two-colour gradient over the rectangle, top to bottom when
/// `vertical`, else left to right.
void GradientRect(QPainter& p, const QRect& r, OleColor from, OleColor to, bool vertical = true);
/// A line from (x1, y1) towards (x2, y2), the end point left out.
void DrawGridLine(QPainter& p, int x1, int y1, int x2, int y2, OleColor color, int width = 1);
/// Fills the rectangle, or frames it with a 1-pixel border inside its edges.
void FillOrFrameRect(QPainter& p, const QRect& r, OleColor color, bool fill);

/// Raised (or flat, or pushed) push-button frame of the platform look.
void DrawPushFace(QPainter& p, const QRect& r, bool flat, bool pushed);
/// Style 3 face: gradient from `from` to `to` with edge lines; fixed warm
/// gradients when hot or pressed.
void DrawGradientHeader(QPainter& p, const QRect& r, FaceState state, OleColor from, OleColor to);
/// Styles 4 and 5 (and 2 without visual styles): the Office face.
void DrawOfficeHeader(QPainter& p, const QRect& r, FaceState state, bool bottomOnly, bool themeColours,
                      OleColor from, OleColor to);
/// Styles 6 and 7: banded gradient; `bar` the smooth variant of caption bars
/// and totals lines; `builtIn` the fixed colours of style 7.
void DrawGlassHeader(QPainter& p, const QRect& r, FaceState state, bool bar, bool builtIn, OleColor from,
                     OleColor to);

/// Which face a header-like area takes.
enum class FaceUse {
    HeaderCell,  ///< a column header or the corner cell
    Caption,     ///< the caption band
    TotalsLine,  ///< the totals line under the rows
};
/// Paints the face of `style` for one area in the given state.
void DrawHeaderFace(QPainter& p, const QRect& r, int style, FaceUse use, FaceState state, OleColor from,
                    OleColor to);

/// A flat check box in the rectangle (first shrunk to 14 pixels high).
void DrawCheckBox(QPainter& p, QRect r, bool checked);

/// Draws text by the grid's flags: horizontal alignment, vertical alignment
/// (single line only), word break, and an ellipsis at the end of a cut text
/// when `ellipsis`. An '&' is drawn as itself.
void DrawCellText(QPainter& p, const QString& text, const QRect& r, int flags, bool ellipsis);

/// Breaks a text into lines no wider than `width` pixels at the characters
/// that are not letters or '_'; a longer word is never split. With a line
/// limit (> 0) the last kept line ends with "...".
[[nodiscard]] QString WrapText(const QFont& font, const QString& text, int width, int lineLimit = -1);

}  // namespace corvane
