/*
 * Implements the memory drawing surface on one ARGB32 QImage. Each drawing call opens its own
 * QPainter on that image and passes it through preparePainter, which applies the surface's font,
 * no smoothing and the clip region set by SetClipRect or SetClipRegion. wholeRect turns the
 * exclusive right and bottom edges into a QRect, and DrawLine keeps the pen position in `current_`
 * between calls. The masked and embossed copies are handed to MaskedBlt and EmbossBlt in
 * imagepaint.h. Init must come first, except that PaintPicture and PaintDisabledPicture create a
 * surface at the picture's size.
 */
#include "controls/memdc.h"

#include "controls/imagepaint.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace corvane {

void MemorySurface::Init(int width, int height)
{
    // Releasing first also clears the clip and the line position. A zero or negative size leaves
    // the surface uncreated, so every later call does nothing.
    Destroy();
    if (width <= 0 || height <= 0)
        return;
    image_ = QImage(width, height, QImage::Format_ARGB32);
    image_.fill(Qt::white);
}

void MemorySurface::Destroy()
{
    image_ = QImage();
    clip_ = QRegion();
    clipped_ = false;
    current_ = QPoint();
}

void MemorySurface::preparePainter(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Captions are drawn without smoothing, in exactly the colours asked for.
    QFont font = font_;
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    if (clipped_)
        painter.setClipRegion(clip_);
}

QRect MemorySurface::wholeRect(int left, int top, int right, int bottom) const
{
    // Reversed edges stand for the full extent. On a 100 x 50 surface, (0, 0, -1, -1) gives right
    // 100 and bottom 50, so the QRect runs from (0, 0) to (99, 49).
    if (right < left)
        right = Width();
    if (bottom < top)
        bottom = Height();
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int MemorySurface::FontHeight() const { return QFontMetrics(font_).height(); }

void MemorySurface::Cls(OleColor fill) { FillRect(0, 0, Width(), Height(), fill); }

void MemorySurface::FillRect(int left, int top, int right, int bottom, OleColor fill, const QBrush& brush)
{
    if (!IsCreated())
        return;
    QPainter p(&image_);
    preparePainter(p);
    const QRect r = wholeRect(left, top, right, bottom);
    // A real fill colour wins over the brush. kNoColor with the default brush (Qt::NoBrush) draws
    // nothing.
    if (fill != kNoColor)
        p.fillRect(r, toQColor(fill));
    else if (brush.style() != Qt::NoBrush)
        p.fillRect(r, brush);
}

void MemorySurface::FrameRect(int left, int top, int right, int bottom, OleColor color)
{
    if (!IsCreated() || color == kNoColor || right <= left || bottom <= top)
        return;
    QPainter p(&image_);
    preparePainter(p);
    p.setPen(QPen(toQColor(color), 0));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline of drawRect(x, y, w, h) covers w + 1 columns. For (0, 0, 10, 5) this
    // draws a 9 x 4 rectangle whose outline lands on columns 0..9 and rows 0..4, inside the
    // exclusive edges.
    p.drawRect(left, top, right - left - 1, bottom - top - 1);
}

void MemorySurface::Rectangle(int left, int top, int right, int bottom, OleColor fill, OleColor outline)
{
    if (!IsCreated())
        return;
    const QRect r = wholeRect(left, top, right, bottom);
    // The edges are resolved once and passed back as exclusive (+1), so both calls cover the same
    // pixels. The fill goes first so the outline lies on top of it.
    if (fill != kNoColor)
        FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1, fill);
    if (outline != kNoColor)
        FrameRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1, outline);
}

void MemorySurface::DrawEllipse(int left, int top, int right, int bottom, OleColor outline, Qt::PenStyle style)
{
    if (!IsCreated() || outline == kNoColor)
        return;
    QPainter p(&image_);
    preparePainter(p);
    p.setPen(QPen(toQColor(outline), 0, style));
    p.setBrush(Qt::NoBrush);
    const QRect r = wholeRect(left, top, right, bottom);
    // The one-pixel shrink keeps the outline inside the resolved rectangle, as FrameRect's -1
    // does.
    p.drawEllipse(r.adjusted(0, 0, -1, -1));
}

void MemorySurface::DrawLine(int x1, int y1, int x2, int y2, OleColor color, Qt::PenStyle style)
{
    if (!IsCreated())
        return;
    // The position is updated even when nothing is drawn, so a call with kNoColor acts as a move
    // to (x2, y2).
    const QPoint from = x1 >= 0 ? QPoint(x1, y1) : current_;
    const QPoint to(x2, y2);
    current_ = to;
    // The check on `from == to` also keeps `steps` from being 0 in the divisions below.
    if (color == kNoColor || from == to)
        return;
    QPainter p(&image_);
    preparePainter(p);
    p.setPen(QPen(toQColor(color), 0, style));
    // The end point is not part of the line: stop one pixel short along the
    // main direction, as the platform's line drawing does.
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // From (0, 0) to (10, 4): steps is 10, so last is (9, 3.6), which rounds to (9, 4). When steps
    // is 1, last equals from, so only that pixel is drawn.
    const QPointF last(from.x() + dx * (steps - 1) / static_cast<double>(steps),
                       from.y() + dy * (steps - 1) / static_cast<double>(steps));
    if (steps == 1)
        p.drawPoint(from);
    else
        p.drawLine(from, last.toPoint());
}

void MemorySurface::FillGradient(int left, int top, int right, int bottom, OleColor first, OleColor second,
                                 bool vertical)
{
    if (!IsCreated())
        return;
    QPainter p(&image_);
    preparePainter(p);
    // The rectangle is taken as given here, not through wholeRect. The gradient ends one pixel
    // past the last row or column.
    const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QLinearGradient g(r.topLeft(), vertical ? QPointF(r.left(), r.bottom() + 1) : QPointF(r.right() + 1, r.top()));
    g.setColorAt(0, toQColor(first));
    g.setColorAt(1, toQColor(second));
    p.fillRect(r, g);
}

void MemorySurface::SetPixel(int x, int y, OleColor color)
{
    if (!IsCreated() || color == kNoColor || !image_.rect().contains(x, y))
        return;
    // setPixel bypasses the painter, so the clip has to be checked here by hand. The pixel is
    // written fully opaque.
    if (clipped_ && !clip_.contains(QPoint(x, y)))
        return;
    image_.setPixel(x, y, toQColor(color).rgb());
}

OleColor MemorySurface::GetPixel(int x, int y) const
{
    if (!IsCreated() || !image_.rect().contains(x, y))
        return kNoColor;
    return fromQColor(QColor(image_.pixel(x, y)));
}

void MemorySurface::SetClipRect(int left, int top, int right, int bottom)
{
    if (left < 0) {
        SetClipRegion(QRegion());
        return;
    }
    // (10, 5, 2, 1) becomes (2, 1, 10, 5), an 8 x 4 region at (2, 1). An empty width or height
    // gives an empty region, which removes clipping.
    NormalizeRect(left, top, right, bottom);
    SetClipRegion(QRegion(left, top, right - left, bottom - top));
}

void MemorySurface::SetClipRegion(const QRegion& region)
{
    clip_ = region;
    clipped_ = !region.isEmpty();
}

void MemorySurface::FrameRegion(const QRegion& region, OleColor color)
{
    if (!IsCreated() || color == kNoColor || region.isEmpty())
        return;
    // The region's pixels that have a neighbour outside it.
    const QRegion inner = region.intersected(region.translated(1, 0))
                              .intersected(region.translated(-1, 0))
                              .intersected(region.translated(0, 1))
                              .intersected(region.translated(0, -1));
    // The painter is not passed through preparePainter here, so the clip region does not limit the
    // frame.
    QPainter p(&image_);
    for (const QRect& r : region.subtracted(inner))
        p.fillRect(r, toQColor(color));
}

void MemorySurface::NormalizeRect(int& left, int& top, int& right, int& bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

QRect MemorySurface::DrawText(const QString& text, const QRect& rect, int flags)
{
    if (!IsCreated())
        return {};
    QPainter p(&image_);
    preparePainter(p);
    // Only style 2 paints the background colour behind the text. Every other value leaves the
    // painter's transparent default.
    if (backStyle_ == 2) {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(toQColor(backColor_));
    }
    p.setPen(toQColor(foreColor_));
    QRect used;
    p.drawText(rect, flags, text, &used);
    return used;
}

QRect MemorySurface::MeasureText(const QString& text, const QRect& rect, int flags) const
{
    // This uses only the font, so it measures even before Init. TextWidth and TextHeight give 0
    // until then.
    return QFontMetrics(font_).boundingRect(rect, flags, text);
}

int MemorySurface::TextWidth(const QString& text) const
{
    return IsCreated() ? QFontMetrics(font_).horizontalAdvance(text) : 0;
}

int MemorySurface::TextHeight(const QString& text) const
{
    return IsCreated() ? QFontMetrics(font_).boundingRect(text).height() : 0;
}

void MemorySurface::BitBlt(QPainter& dest, int x, int y, int width, int height, int xSrc, int ySrc) const
{
    if (!IsCreated())
        return;
    // Drawing at a point copies the source rectangle at its own size, with no stretching.
    dest.drawImage(QPoint(x, y), image_, QRect(xSrc, ySrc, width ? width : Width(), height ? height : Height()));
}

void MemorySurface::TransBlt(QImage& dest, int x, int y, int width, int height, int xSrc, int ySrc,
                             OleColor mask) const
{
    if (!IsCreated())
        return;
    // Both rectangles use one size, so MaskedBlt copies without stretching.
    const QSize size(width ? width : Width(), height ? height : Height());
    MaskedBlt(dest, QRect(QPoint(x, y), size), image_, QRect(QPoint(xSrc, ySrc), size), mask);
}

void MemorySurface::PaintPicture(const QImage& picture, int x, int y, int width, int height, int xSrc, int ySrc,
                                 OleColor mask)
{
    if (picture.isNull())
        return;
    if (!IsCreated())
        Init(picture.width(), picture.height());
    const QSize size(width ? width : picture.width(), height ? height : picture.height());
    // The source runs from (xSrc, ySrc) to the picture's corner. For a 32 x 32 picture with xSrc 8
    // and width 0, a 24 x 32 strip is stretched to 32 x 32.
    const QRect from(QPoint(xSrc, ySrc), picture.size() - QSize(xSrc, ySrc));
    if (mask == kNoColor) {
        QPainter p(&image_);
        preparePainter(p);
        p.drawImage(QRect(QPoint(x, y), size), picture, from);
        return;
    }
    // MaskedBlt writes into the image directly. It gets neither the painter setup nor the clip
    // region.
    MaskedBlt(image_, QRect(QPoint(x, y), size), picture, from, mask);
}

void MemorySurface::DisabledBlt(QImage& dest, int x, int y, int width, int height, int xSrc, int ySrc, OleColor mask,
                                OleColor highlight, OleColor shadow) const
{
    if (!IsCreated())
        return;
    const QSize size(width ? width : Width(), height ? height : Height());
    EmbossBlt(dest, QPoint(x, y), image_, QRect(QPoint(xSrc, ySrc), size), mask, highlight, shadow);
}

void MemorySurface::PaintDisabledPicture(const QImage& picture, int x, int y, int width, int height, OleColor mask,
                                         OleColor highlight, OleColor shadow)
{
    if (picture.isNull())
        return;
    if (!IsCreated())
        Init(picture.width(), picture.height());
    MemorySurface scratch;
    scratch.Init(width ? width : picture.width(), height ? height : picture.height());
    // Filling with the mask first makes the picture's transparent pixels read as mask colour,
    // which the embossing then treats as background.
    scratch.Cls(mask);
    scratch.PaintPicture(picture, 0, 0, scratch.Width(), scratch.Height());
    // Zero sizes and offsets copy the whole scratch surface. The scratch surface is released when
    // the function returns.
    scratch.DisabledBlt(image_, x, y, 0, 0, 0, 0, mask, highlight, shadow);
}

QImage MemorySurface::ExtractIcon(OleColor mask) const
{
    if (!IsCreated())
        return {};
    QImage icon = image_.convertToFormat(QImage::Format_ARGB32);
    // For a mask where isSystemColor holds, the copy is returned with no pixel made transparent.
    if (isSystemColor(mask))
        return icon;
    for (int y = 0; y < icon.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x) {
            // Only the RGB parts are compared; the pixel's alpha and the mask's high byte are
            // ignored. A matching pixel becomes 0, fully transparent.
            if (rgbColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == (mask & 0x00FFFFFFu))
                line[x] = 0;
        }
    }
    return icon;
}

}  // namespace corvane
