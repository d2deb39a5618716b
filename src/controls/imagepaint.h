#pragma once
// Image operations the controls draw pictures with: a copy with one colour
// left out, the embossed look of a disabled picture, the flat grey silhouette
// of a disabled button picture, and grey icons. They work on QImages in
// memory (no display needed); the memory drawing surface (memdc.h) and the
// button's painters call them.

#include "controls/syscolor.h"

#include <QImage>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace corvane {

/// Copies `source`'s rectangle `from` onto `dest` at `to`, stretched to
/// `to`'s size, leaving out every source pixel of colour `mask` (the
/// destination shows through there). A mask of kNoColor copies everything.
void MaskedBlt(QImage& dest, const QRect& to, const QImage& source, const QRect& from, OleColor mask);

/// The embossed disabled look: the dark pixels of `source`'s rectangle `from`
/// (pixels of colour `mask` and light pixels count as background) are drawn
/// onto `dest` at `at` in `highlight` one pixel right and down, then in
/// `shadow` in place, over what `dest` already shows.
void EmbossBlt(QImage& dest, const QPoint& at, const QImage& source, const QRect& from, OleColor mask,
               OleColor highlight, OleColor shadow);

/// The key colour the embossing draws through: the first of black, pure red
/// and pure blue that is neither `highlight` nor `shadow`.
[[nodiscard]] OleColor EmbossKeyColor(OleColor highlight, OleColor shadow);

/// The flat grey silhouette of a disabled button picture: `picture` drawn on
/// white, then every pixel that is not white becomes grey 0x808080 on `dest`
/// inside `to`. Transparent pixels of the picture leave `dest` unchanged.
void GreySilhouette(QImage& dest, const QRect& to, const QImage& picture);

/// The grey copy of an image: pure greys of 0, 16, 32, ..., 128, 160, ...,
/// 240 and 255 stay; every other pixel becomes 0.59 g + 0.33 r + 0.11 b,
/// rounded (halves to even) and capped at 255. Grey 144 becomes 148.
/// Transparency is kept.
[[nodiscard]] QImage GrayscaleImage(const QImage& image);

/// Draws a grey copy of `icon` at (x, y) with the given size. False, drawing
/// nothing, for a null painter or icon and for a one-bit (monochrome) icon.
bool PaintIconGrayscale(QPainter* dest, const QImage& icon, int x, int y, int height, int width);

/// The colour of the image's top-left pixel, the key colour of button
/// pictures; pixels within 3 of it in each channel are snapped to it exactly.
/// Returns the key.
OleColor SnapToKeyColor(QImage& image);

/// A copy of the image in which every pixel of colour `key` is transparent
/// (kNoColor keeps every pixel).
[[nodiscard]] QImage KeyTransparent(const QImage& image, OleColor key);

/// The picture's transparent runs as a region, row by row: each run of
/// pixels of colour `key`, grown by `grow` pixels on every side.
[[nodiscard]] QRegion KeyColorRuns(const QImage& image, OleColor key, int grow);

}  // namespace corvane
