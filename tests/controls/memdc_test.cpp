// The memory drawing surface and the image operations drawn through it.

#include "controls/imagepaint.h"
#include "controls/memdc.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Colours built with rgbColor, compared directly with GetPixel results and split with redOf, so
// they share the encoding the surface returns.
constexpr OleColor kRed = rgbColor(255, 0, 0);
constexpr OleColor kBlue = rgbColor(0, 0, 255);
constexpr OleColor kWhite = rgbColor(255, 255, 255);

// Covers drawing before Init, whole-surface rectangles, chained lines, setting and clearing a
// clip, gradient direction, rectangle normalisation and Destroy.
TEST(MemorySurface, FillsLinesAndClipping)
{
    MemorySurface surface;
    surface.FillRect(0, 0, -1, -1, kRed);  // not created: nothing, no crash
    EXPECT_FALSE(surface.IsCreated());
    surface.Init(20, 10);
    // With the surface now 20 x 10, right and bottom of -1 stand for the far edges, so the fill
    // reaches both corner pixels (0, 0) and (19, 9).
    surface.FillRect(0, 0, -1, -1, kRed);
    EXPECT_EQ(surface.GetPixel(19, 9), kRed) << "(0, 0, -1, -1) is the whole surface";
    EXPECT_EQ(surface.GetPixel(0, 0), kRed);

    surface.DrawLine(0, 2, 5, 2, kBlue);
    // A -1 first coordinate makes the line start at the last end point, so it runs from (5, 2)
    // towards (5, 6); (5, 4) lies on it while (5, 6) stays red.
    surface.DrawLine(-1, 0, 5, 6, kBlue);  // continues from (5, 2)
    EXPECT_EQ(surface.GetPixel(4, 2), kBlue);
    EXPECT_EQ(surface.GetPixel(5, 2), kBlue) << "the second line starts where the first ended";
    EXPECT_EQ(surface.GetPixel(5, 4), kBlue);
    EXPECT_EQ(surface.GetPixel(5, 6), kRed) << "a line's end point is not drawn";

    // Clipping to x 10..20 lets Cls whiten only from column 10, so column 9 keeps the red fill;
    // the right edge 20 acts as exclusive on this 20-wide surface.
    surface.SetClipRect(10, 0, 20, 10);
    surface.Cls(kWhite);
    EXPECT_EQ(surface.GetPixel(9, 5), kRed);
    EXPECT_EQ(surface.GetPixel(10, 5), kWhite);
    // Any negative left edge clears the clip, so this Cls whitens every pixel, column 0 included.
    surface.SetClipRect(-1, 0, 0, 0);
    surface.Cls(kWhite);
    EXPECT_EQ(surface.GetPixel(0, 5), kWhite) << "a negative left edge removes the clipping";

    // Black to white with the last argument false; a lower red value at x = 1 than at x = 18 on
    // the same row shows the colour changes along x.
    surface.FillGradient(0, 0, 20, 10, rgbColor(0, 0, 0), kWhite, false);
    EXPECT_LT(redOf(surface.GetPixel(1, 5)), redOf(surface.GetPixel(18, 5))) << "left to right";

    // NormalizeRect swaps each pair in place so left <= right and top <= bottom: (5, 8, 1, 2)
    // becomes (1, 2, 5, 8).
    int l = 5, t = 8, r = 1, b = 2;
    MemorySurface::NormalizeRect(l, t, r, b);
    EXPECT_EQ((std::array{l, t, r, b}), (std::array{1, 2, 5, 8}));
    surface.Destroy();
    EXPECT_FALSE(surface.IsCreated());
}

// Covers PaintPicture creating a surface when none exists, TransBlt skipping the mask colour, and
// ExtractIcon turning the key colour transparent.
TEST(MemorySurface, TransparentCopyAndPictures)
{
    MemorySurface surface;
    // A 4 x 4 green picture with one red pixel at (1, 1); green is the mask or key colour in every
    // call below.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(0, 255, 0));
    picture.setPixel(1, 1, qRgb(255, 0, 0));
    surface.PaintPicture(picture, 0, 0);
    ASSERT_TRUE(surface.IsCreated()) << "a surface is created at the picture's size";
    EXPECT_EQ(surface.Width(), 4);

    QImage dest(4, 4, QImage::Format_ARGB32);
    dest.fill(Qt::white);
    // Green source pixels are skipped, so the white destination keeps (0, 0) while (1, 1) takes
    // the red pixel.
    surface.TransBlt(dest, 0, 0, 0, 0, 0, 0, rgbColor(0, 255, 0));
    EXPECT_EQ(dest.pixelColor(0, 0), QColor(Qt::white)) << "the mask colour leaves the destination";
    EXPECT_EQ(dest.pixelColor(1, 1), QColor(Qt::red));

    // Pixels equal to the key get alpha 0, all others alpha 255, as (0, 0) and (1, 1) show.
    const QImage icon = surface.ExtractIcon(rgbColor(0, 255, 0));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(1, 1)), 255);
    // The flagged blue matches no pixel, so the green corner stays opaque.
    EXPECT_EQ(qAlpha(surface.ExtractIcon(kBlue | kSystemColorFlag).pixel(0, 0)), 255)
        << "a system colour index is not translated";
}

// Fixes the key EmbossKeyColor picks for two colour pairs: black with red gives blue, white with
// grey 128 gives black.
TEST(ImagePainting, EmbossedDisabledLook)
{
    EXPECT_EQ(EmbossKeyColor(rgbColor(0, 0, 0), kRed), kBlue);
    EXPECT_EQ(EmbossKeyColor(kWhite, rgbColor(128, 128, 128)), rgbColor(0, 0, 0));

    MemorySurface surface;
    surface.Init(10, 10);
    surface.Cls(kWhite);
    // A white 10 x 10 picture with a black 2 x 2 square covering (3, 3) to (4, 4).
    QImage dark(10, 10, QImage::Format_RGB32);
    dark.fill(Qt::white);
    QPainter(&dark).fillRect(3, 3, 2, 2, Qt::black);
    // The dark square comes out in the grey shadow colour at its own place; (8, 8), outside the
    // square and its offset copy, keeps the white background.
    surface.PaintDisabledPicture(dark, 0, 0, 0, 0, kWhite, kWhite, rgbColor(128, 128, 128));
    EXPECT_EQ(surface.GetPixel(3, 3), rgbColor(128, 128, 128)) << "shadow in place";
    EXPECT_EQ(surface.GetPixel(5, 5), kWhite) << "highlight one pixel right and down";
    EXPECT_EQ(surface.GetPixel(8, 8), kWhite);
}

TEST(ImagePainting, GreyIcons)
{
    // Five one-pixel colours with their expected grey levels: 144 gives 148, 128 stays 128, white
    // stays 255, (250, 255, 255) is held at 255 and pure red gives 84.
    QImage icon(5, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgb(144, 144, 144));
    icon.setPixel(1, 0, qRgb(128, 128, 128));
    icon.setPixel(2, 0, qRgb(255, 255, 255));
    icon.setPixel(3, 0, qRgb(250, 255, 255));
    icon.setPixel(4, 0, qRgb(255, 0, 0));
    const QImage grey = GrayscaleImage(icon);
    EXPECT_EQ(qRed(grey.pixel(0, 0)), 148);
    EXPECT_EQ(qRed(grey.pixel(1, 0)), 128);
    EXPECT_EQ(qRed(grey.pixel(2, 0)), 255);
    EXPECT_EQ(qRed(grey.pixel(3, 0)), 255) << "capped at 255";
    EXPECT_EQ(qRed(grey.pixel(4, 0)), 84);

    // PaintIconGrayscale returns true for an ARGB icon and a painter, and false for a monochrome
    // image or a null painter.
    QImage target(5, 1, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    EXPECT_TRUE(PaintIconGrayscale(&painter, icon, 0, 0, 1, 5));
    EXPECT_FALSE(PaintIconGrayscale(&painter, QImage(4, 4, QImage::Format_Mono), 0, 0, 4, 4));
    EXPECT_FALSE(PaintIconGrayscale(nullptr, icon, 0, 0, 1, 5));
}

TEST(ImagePainting, NearKeyPixelsSnapAndCutTheRegion)
{
    // White image with (1, 0) off the key by at most 3 per channel, (3, 0) off by 4 in red and (3,
    // 1) black.
    QImage image(6, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(1, 0, qRgb(252, 253, 255));
    image.setPixel(3, 0, qRgb(251, 255, 255));
    image.setPixel(3, 1, qRgb(0, 0, 0));
    // SnapToKeyColor returns white as the key and rewrites only pixels within 3 of it, so (1, 0)
    // becomes pure white and (3, 0) keeps its value.
    const OleColor key = SnapToKeyColor(image);
    EXPECT_EQ(key, kWhite);
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255)) << "within 3 of the key";
    EXPECT_EQ(image.pixel(3, 0), qRgb(251, 255, 255));
    // The region holds key-colour pixels only: (2, 0) and (5, 1) are in it, the off-by-4 pixel and
    // the black pixel are not.
    const QRegion runs = KeyColorRuns(image, key, 0);
    EXPECT_TRUE(runs.contains(QPoint(2, 0)));
    EXPECT_FALSE(runs.contains(QPoint(3, 0)));
    EXPECT_FALSE(runs.contains(QPoint(3, 1)));
    EXPECT_TRUE(runs.contains(QPoint(5, 1)));
}

}  // namespace
}  // namespace corvane
