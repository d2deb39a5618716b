#pragma once
// The small drawing steps the owner-drawn menus paint with: filled rectangles,
// caption and hot-key text, one-pixel 3D frames and etched rules, the check
// mark, menu pictures (plain, with a transparent colour, or embossed when
// disabled), the two menu fonts and the darkening gradient of a side band.
// Every step draws on the painter it is given; a null painter draws nothing.
// Rectangles are left, top, right, bottom with right and bottom exclusive, and
// lines leave out their end point, as the menus were drawn from the start.

#include "controls/menudata.h"
#include "controls/syscolor.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace corvane {

/// The menu fonts: 0 the menu font, 1 the small title font (Tahoma, 10 pixels
/// high, whatever the menu font's size). Any other index throws
/// std::out_of_range.
[[nodiscard]] const QFont& MenuFont(int index);
/// The font a device starts with; hot-key texts are measured in it.
[[nodiscard]] const QFont& DeviceDefaultFont();

/// The width and height a single-line text takes in `font`, the mnemonic
/// ampersand not counted.
[[nodiscard]] QSize MeasureMenuText(const QFont& font, const QString& text, bool showPrefix = true);

/// Fills and outlines the rectangle with the painter's brush and pen.
void DrawMenuRect(QPainter* p, int left, int top, int right, int bottom);

/// Draws `text` and, when not empty, `hotKey` on one line in `color`, an
/// ampersand underlining the next letter. Not centred: the text starts at
/// x + minX and the hot key at x + hotKeyOffset. Centred: the text is centred
/// between minX and rect's right edge. `rect` keeps the last left and right
/// edges drawn at, so a centred caller learns where its text lies.
void DrawItemText(QPainter* p, const QFont& font, int x, int y, QRect& rect, const QString& text, const QString& hotKey,
                  int hotKeyOffset, OleColor color, bool centred, int minX);

/// A one-pixel frame inset by 2 on the left and right: light over dark when
/// raised, dark over light when sunken, both in the menu colour when off (which
/// erases an earlier frame). With bottom = top + 1 it is a two-row rule.
void Draw3DFrame(QPainter* p, int left, int top, int right, int bottom, bool on, bool sunken);

/// The check mark at (leftOffset + 6, item top + 6).
void DrawCheckMark(QPainter* p, const QRect& item, OleColor color, int leftOffset);

/// Draws a picture resized to width x height at (rect left + xOffset, rect
/// top + yOffset). Mode 2, or an icon in mode 0 or 1, draws it as it is; a
/// bitmap in mode 0 or 1 leaves out `transparent` (kNoColor: the colour of
/// its top-left pixel). Disabled draws the embossed look: the picture's dark
/// parts in the highlight colour one pixel right and down, then in the
/// shadow colour in place.
void DrawMenuImage(QPainter* p, const QImage& picture, MenuImageList::PictureType type, const QRect& rect,
                   bool disabled, int mode, int xOffset, int yOffset, int width, int height, OleColor transparent);

/// The side band's gradient: row by row from the top, each row darker than the
/// one above by round(2 / H x (r + 1)) in every channel (halves to even), so
/// the band darkens faster toward the bottom and a tall band reaches black.
void PaintSideBarGradient(QPainter* p, OleColor start, const QRect& rect);
/// The colour of row `row` of such a gradient of `height` rows.
[[nodiscard]] OleColor SideBarGradientRow(OleColor start, int height, int row);

}  // namespace corvane
