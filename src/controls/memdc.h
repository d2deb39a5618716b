#pragma once
// The memory drawing surface: an off-screen picture on which a caller paints
// with simple calls (fills, frames, lines, gradients, text, pictures) and which
// then reaches a window in one copy. The button control composes every redraw
// on one of these; other drawn controls may do the same.
//
// Conventions:
//  - Colours are OleColor values (syscolor.h); kNoColor means "no colour".
//  - In FillRect, Rectangle and DrawEllipse a right edge left of the left edge
//    stands for Width and a bottom edge above the top edge for Height, so
//    (0, 0, -1, -1) is the whole surface. FrameRect takes the rectangle as given.
//  - In the copies (BitBlt, TransBlt, DisabledBlt) a width or height of 0
//    stands for the surface's Width or Height.
//  - Rectangles are left, top, right, bottom with right and bottom exclusive.
//  - Every operation does nothing while the surface is not created, and a
//    failing step leaves its result unchanged; nothing is reported.

#include "controls/syscolor.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QRegion>

class QPainter;

namespace corvane {

class MemorySurface {
public:
    MemorySurface() = default;
    MemorySurface(const MemorySurface&) = delete;
    MemorySurface& operator=(const MemorySurface&) = delete;

    /// Makes a surface of `width` x `height`, white, with a transparent text
    /// background; an existing surface is released first.
    void Init(int width, int height);
    /// Releases the surface; nothing when not created.
    void Destroy();
    [[nodiscard]] bool IsCreated() const { return !image_.isNull(); }
    [[nodiscard]] int Width() const { return image_.width(); }
    [[nodiscard]] int Height() const { return image_.height(); }
    /// The picture itself, for copying and for checks.
    [[nodiscard]] const QImage& Image() const { return image_; }

    // State.
    void SetBackColor(OleColor color) { backColor_ = TranslateColor(color); }
    [[nodiscard]] OleColor BackColor() const { return backColor_; }
    void SetForeColor(OleColor color) { foreColor_ = TranslateColor(color); }
    [[nodiscard]] OleColor ForeColor() const { return foreColor_; }
    /// 1 transparent, 2 opaque text background.
    void SetBackStyle(int style) { backStyle_ = style; }
    [[nodiscard]] int BackStyle() const { return backStyle_; }
    void SetFont(const QFont& font) { font_ = font; }
    [[nodiscard]] const QFont& Font() const { return font_; }
    [[nodiscard]] int FontHeight() const;
    /// The 50 % checker brush (focus rectangles, dotted frames).
    [[nodiscard]] static QBrush DotBrush() { return QBrush(Qt::Dense4Pattern); }

    // Shapes, fills and pixels.
    void Cls(OleColor fill);
    void FillRect(int left, int top, int right, int bottom, OleColor fill, const QBrush& brush = QBrush());
    void FrameRect(int left, int top, int right, int bottom, OleColor color);
    void Rectangle(int left, int top, int right, int bottom, OleColor fill, OleColor outline);
    void DrawEllipse(int left, int top, int right, int bottom, OleColor outline, Qt::PenStyle style = Qt::SolidLine);
    /// A one-pixel line; a negative `x1` continues from the end of the last line.
    /// Like the platform's lines, the end point itself is not drawn.
    void DrawLine(int x1, int y1, int x2, int y2, OleColor color, Qt::PenStyle style = Qt::SolidLine);
    /// Two-colour linear gradient over the rectangle, left to right or top to bottom.
    void FillGradient(int left, int top, int right, int bottom, OleColor first, OleColor second, bool vertical);
    void SetPixel(int x, int y, OleColor color);
    [[nodiscard]] OleColor GetPixel(int x, int y) const;
    /// Clips all drawing to the rectangle; a negative `left` removes the clipping.
    void SetClipRect(int left, int top, int right, int bottom);
    /// Clips all drawing to a region; an empty region removes the clipping.
    void SetClipRegion(const QRegion& region);
    /// Frames a region one pixel wide (the outline of a shaped button).
    void FrameRegion(const QRegion& region, OleColor color);
    static void NormalizeRect(int& left, int& top, int& right, int& bottom);

    // Text.
    /// Draws `text` in the rectangle with Qt alignment and wrapping flags in
    /// the fore colour; returns the rectangle the text takes.
    QRect DrawText(const QString& text, const QRect& rect, int flags);
    /// The rectangle `text` would take in a box of `rect`'s width, without drawing.
    [[nodiscard]] QRect MeasureText(const QString& text, const QRect& rect, int flags) const;
    [[nodiscard]] int TextWidth(const QString& text) const;
    [[nodiscard]] int TextHeight(const QString& text) const;

    // Copies and pictures.
    /// Copies a rectangle of the surface onto `dest` at (x, y).
    void BitBlt(QPainter& dest, int x, int y, int width = 0, int height = 0, int xSrc = 0, int ySrc = 0) const;
    /// Copies onto `dest` with `mask` left out (the destination shows through).
    void TransBlt(QImage& dest, int x, int y, int width, int height, int xSrc, int ySrc, OleColor mask) const;
    /// Draws a picture into the surface, stretched to width x height (0 = the
    /// picture's own size), with `mask` left out unless it is kNoColor. A
    /// surface not yet created is created at the picture's size.
    void PaintPicture(const QImage& picture, int x, int y, int width = 0, int height = 0, int xSrc = 0, int ySrc = 0,
                      OleColor mask = kNoColor);
    /// Draws the embossed disabled look of a rectangle of the surface onto `dest`.
    void DisabledBlt(QImage& dest, int x, int y, int width, int height, int xSrc, int ySrc, OleColor mask,
                     OleColor highlight, OleColor shadow) const;
    /// Draws the embossed disabled look of a picture into the surface: the
    /// picture is laid on `mask` first, so its transparent parts read as mask.
    void PaintDisabledPicture(const QImage& picture, int x, int y, int width, int height, OleColor mask,
                              OleColor highlight, OleColor shadow);
    /// The whole surface as an icon picture, `mask` being transparent (an RGB
    /// value; a system colour is taken as it stands and matches nothing).
    [[nodiscard]] QImage ExtractIcon(OleColor mask) const;

private:
    void preparePainter(QPainter& painter) const;
    [[nodiscard]] QRect wholeRect(int left, int top, int right, int bottom) const;

    QImage image_;
    OleColor backColor_ = rgbColor(255, 255, 255);
    OleColor foreColor_ = rgbColor(0, 0, 0);
    int backStyle_ = 1;
    QFont font_;
    QRegion clip_;
    bool clipped_ = false;
    QPoint current_;
};

}  // namespace corvane
