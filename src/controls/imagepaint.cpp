/*
 * Pixel-level helpers for drawing pictures with a key colour. MaskedBlt, EmbossBlt and
 * GreySilhouette draw a source into a destination image, with each destination pixel clipped to
 * the destination's bounds. GrayscaleImage, SnapToKeyColor and KeyTransparent recolour or key out
 * pixels. KeyColorRuns turns key-coloured pixels into a region. Inputs go through rgbImage first
 * so their scan lines can be read as QRgb words, and colours cross between QRgb and OleColor with
 * the two small converters below. Only SnapToKeyColor changes its argument in place; the others
 * either write only into `dest` or return a new image.
 */
#include "controls/imagepaint.h"

#include "platform/numbers.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvane {
namespace {

OleColor pixelColor(QRgb p) { return rgbColor(qRed(p), qGreen(p), qBlue(p)); }
QRgb toRgb(OleColor c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }

QImage rgbImage(const QImage& image)
{
    // An image already in ARGB32 is returned as is; anything else is converted, so scan lines can
    // be read as QRgb.
    return image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
}

/// True when the pixel is nearer black than white: the one-bit copy's "dark".
bool isDark(QRgb p)
{
    // Compares squared distances to black and to white, e.g. (100,100,100) gives 30000 against
    // 72075, so it counts as dark.
    const int toBlack = qRed(p) * qRed(p) + qGreen(p) * qGreen(p) + qBlue(p) * qBlue(p);
    const int toWhite = (255 - qRed(p)) * (255 - qRed(p)) + (255 - qGreen(p)) * (255 - qGreen(p)) +
                        (255 - qBlue(p)) * (255 - qBlue(p));
    return toBlack < toWhite;
}

}  // namespace

void MaskedBlt(QImage& dest, const QRect& to, const QImage& source, const QRect& from, OleColor mask)
{
    if (dest.isNull() || source.isNull() || to.isEmpty() || from.isEmpty())
        return;
    // The cropped part is stretched without smoothing to the target size.
    QImage part = rgbImage(source.copy(from));
    if (part.size() != to.size())
        part = part.scaled(to.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const OleColor key = TranslateColor(mask);
    for (int y = 0; y < part.height(); ++y) {
        const int dy = to.top() + y;
        if (dy < 0 || dy >= dest.height())
            continue;
        const auto* line = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            const int dx = to.left() + x;
            if (dx < 0 || dx >= dest.width() || qAlpha(line[x]) == 0)
                continue;
            // Fully transparent pixels, pixels outside `dest` and, unless the key is kNoColor,
            // pixels of the key colour are not drawn; drawn pixels are made opaque.
            if (key != kNoColor && pixelColor(line[x]) == key)
                continue;
            dest.setPixel(dx, dy, line[x] | 0xFF000000u);
        }
    }
}

OleColor EmbossKeyColor(OleColor highlight, OleColor shadow)
{
    // Returns the first of black, red and blue that equals neither colour; with three candidates
    // and two colours to avoid, one always remains.
    for (OleColor candidate : {rgbColor(0, 0, 0), rgbColor(255, 0, 0), rgbColor(0, 0, 255)}) {
        if (candidate != highlight && candidate != shadow)
            return candidate;
    }
    return rgbColor(0, 0, 0);
}

void EmbossBlt(QImage& dest, const QPoint& at, const QImage& source, const QRect& from, OleColor mask,
               OleColor highlight, OleColor shadow)
{
    if (dest.isNull() || source.isNull() || from.isEmpty())
        return;
    const QImage part = rgbImage(source.copy(from));
    const OleColor key = TranslateColor(mask);
    const OleColor light = TranslateColor(highlight);
    const OleColor dark = TranslateColor(shadow);
    // The one-bit copy: dark pixels of the picture that are not the mask colour.
    std::vector<bool> ink(static_cast<std::size_t>(part.width() * part.height()), false);
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QRgb p = part.pixel(x, y);
            ink[static_cast<std::size_t>(y * part.width() + x)] =
                qAlpha(p) != 0 && pixelColor(p) != key && isDark(p);
        }
    }
    const auto stamp = [&](int offset, OleColor color) {
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                const int dx = at.x() + x + offset;
                const int dy = at.y() + y + offset;
                if (ink[static_cast<std::size_t>(y * part.width() + x)] && dx >= 0 && dy >= 0 && dx < dest.width() &&
                    dy < dest.height())
                    dest.setPixel(dx, dy, toRgb(color));
            }
        }
    };
    // The highlight goes down one pixel to the right and below, and the shadow is then drawn at
    // the origin on top, so the highlight shows only along the lower-right edges. The part is not
    // scaled.
    stamp(1, light);
    stamp(0, dark);
}

void GreySilhouette(QImage& dest, const QRect& to, const QImage& picture)
{
    if (dest.isNull() || picture.isNull() || to.isEmpty())
        return;
    // The picture is drawn stretched over white; every pixel that is not pure white, ignoring
    // alpha, becomes mid grey in `dest`. White and transparent parts of the picture leave `dest`
    // unchanged.
    QImage scratch(to.size(), QImage::Format_ARGB32);
    scratch.fill(Qt::white);
    {
        QPainter p(&scratch);
        p.drawImage(QRect(QPoint(0, 0), to.size()), picture);
    }
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            const int dx = to.left() + x;
            const int dy = to.top() + y;
            if ((scratch.pixel(x, y) & 0x00FFFFFFu) != 0x00FFFFFFu && dx >= 0 && dy >= 0 && dx < dest.width() &&
                dy < dest.height())
                dest.setPixel(dx, dy, qRgb(128, 128, 128));
        }
    }
}

QImage GrayscaleImage(const QImage& image)
{
    // Greys whose level is in kKept stay as they are. Other pixels get a weighted sum, e.g.
    // (10,20,30) gives 18.4, rounded with roundHalfEven to 18. Alpha is kept, and the sum, which
    // can reach 262.65, is capped at 255.
    static constexpr std::array<int, 16> kKept = {0, 16, 32, 48, 64, 80, 96, 112, 128, 160, 176, 192, 208, 224, 240, 255};
    QImage grey = rgbImage(image);
    for (int x = 0; x < grey.width(); ++x) {
        for (int y = 0; y < grey.height(); ++y) {
            const QRgb p = grey.pixel(x, y);
            const int r = qRed(p);
            const int g = qGreen(p);
            const int b = qBlue(p);
            if (r == g && g == b && std::find(kKept.begin(), kKept.end(), r) != kKept.end())
                continue;
            const int v = std::min(255, static_cast<int>(roundHalfEven(0.59 * g + 0.33 * r + 0.11 * b, 0)));
            grey.setPixel(x, y, qRgba(v, v, v, qAlpha(p)));
        }
    }
    return grey;
}

bool PaintIconGrayscale(QPainter* dest, const QImage& icon, int x, int y, int height, int width)
{
    // Fails on a null painter, a null icon or a one-bit icon; the grey copy is scaled to width by
    // height.
    if (!dest || icon.isNull() || icon.depth() == 1)
        return false;
    dest->drawImage(QRect(x, y, width, height), GrayscaleImage(icon));
    return true;
}

OleColor SnapToKeyColor(QImage& image)
{
    if (image.isNull())
        return kNoColor;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // The top-left pixel is the key. Every pixel within 3 per channel of it is replaced by exactly
    // that value, alpha included, e.g. (202,98,53) for a key of (200,100,50).
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qRed(line[x]) - qRed(key)) <= 3 && std::abs(qGreen(line[x]) - qGreen(key)) <= 3 &&
                std::abs(qBlue(line[x]) - qBlue(key)) <= 3)
                line[x] = key;
        }
    }
    return pixelColor(key);
}

QImage KeyTransparent(const QImage& image, OleColor key)
{
    QImage result = rgbImage(image);
    if (key == kNoColor)
        return result;
    const QRgb k = toRgb(key);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Alpha is ignored in the match, and matching pixels become fully transparent black.
            if ((line[x] | 0xFF000000u) == k)
                line[x] = 0;
        }
    }
    return result;
}

QRegion KeyColorRuns(const QImage& image, OleColor key, int grow)
{
    QRegion runs;
    for (int y = 0; y < image.height(); ++y) {
        int start = -1;
        // x runs one past the width so that a run touching the right edge is closed. Each run is
        // grown by `grow` on every side: a run over x 3 to 6 with grow 1 adds the rectangle (2,
        // y-1, 6, 3).
        for (int x = 0; x <= image.width(); ++x) {
            const bool match = x < image.width() && pixelColor(image.pixel(x, y)) == key;
            if (match && start < 0)
                start = x;
            if (!match && start >= 0) {
                runs += QRect(start - grow, y - grow, x - start + 2 * grow, 1 + 2 * grow);
                start = -1;
            }
        }
    }
    return runs;
}

}  // namespace corvane
