/*
 * Draws the pieces that owner-drawn menu items are made of, each as a free function on the
 * QPainter it is handed. The font getters build their fonts once, in function statics, and hand
 * out references; MeasureMenuText and DrawItemText then use those fonts to size and place
 * captions. The frame, rule and check-mark steps all go through lineTo with a cosmetic one-pixel
 * pen, so lines leave out their end point at any painter scale. DrawMenuImage relies on MaskedBlt
 * and EmbossBlt for keyed and disabled pictures. The two side-band functions share
 * nextGradientRow, so a single row can be recomputed to match what was painted.
 */
#include "controls/menudrawing.h"

#include "controls/imagepaint.h"
#include "controls/menutags.h"
#include "platform/numbers.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace corvane {
namespace {

// Width 0 with a cosmetic pen keeps lines one device pixel wide, whatever transform the painter
// holds.
QPen onePixelPen(OleColor color)
{
    QPen pen(toQColor(color));
    pen.setWidth(0);
    pen.setCosmetic(true);
    return pen;
}

/// A line from (x1, y1) to (x2, y2) without its end point.
void lineTo(QPainter* p, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    // dx and dy are the signs of the step, -1, 0 or 1. Pulling the end back by one step is what
    // drops the last pixel, so (0, 0) to (5, 0) paints x 0 to 4.
    const int dx = (x2 > x1) - (x2 < x1);
    const int dy = (y2 > y1) - (y2 < y1);
    p->drawLine(x1, y1, x2 - dx, y2 - dy);
}

/// Row `row` of a side-band gradient of `height` rows from the row above it.
OleColor nextGradientRow(OleColor above, int height, int row)
{
    // The step grows with the row and rounds halves to even. With height 4, rows 0 to 3 give 0.5,
    // 1.0, 1.5 and 2.0, so steps of 0, 1, 2 and 2. Each channel is clamped, so it stops at 0.
    const int step = static_cast<int>(roundHalfEven(2.0 / height * (row + 1), 0));
    return rgbColor(std::clamp(redOf(above) - step, 0, 255), std::clamp(greenOf(above) - step, 0, 255),
                    std::clamp(blueOf(above) - step, 0, 255));
}

}  // namespace

const QFont& MenuFont(int index)
{
    // Built on the first call only. Index 0 is 11 pixels high and index 1 is 10, both without
    // antialiasing.
    static const QFont fonts[2] = {
        [] {
            QFont f(QStringLiteral("Tahoma"));
            f.setPixelSize(11);
            f.setStyleStrategy(QFont::NoAntialias);
            return f;
        }(),
        [] {
            // -150 twips at 15 twips a pixel: 10 pixels.
            QFont f(QStringLiteral("Tahoma"));
            f.setPixelSize(10);
            f.setStyleStrategy(QFont::NoAntialias);
            return f;
        }(),
    };
    if (index < 0 || index > 1)
        throw std::out_of_range("menu font index");
    return fonts[index];
}

const QFont& DeviceDefaultFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(13);
        f.setBold(true);
        f.setStyleStrategy(QFont::NoAntialias);
        return f;
    }();
    return font;
}

QSize MeasureMenuText(const QFont& font, const QString& text, bool showPrefix)
{
    const QFontMetrics metrics(font);
    const QString shown = showPrefix ? withoutMnemonic(text) : text;
    return {metrics.horizontalAdvance(shown), metrics.height()};
}

void DrawMenuRect(QPainter* p, int left, int top, int right, int bottom)
{
    if (!p || right <= left || bottom <= top)
        return;
    // The outline of a QRect drawn with a one-pixel pen covers width + 1 columns, so taking one
    // off keeps right and bottom exclusive: left 0 and right 10 paint columns 0 to 9.
    p->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void DrawItemText(QPainter* p, const QFont& font, int x, int y, QRect& rect, const QString& text, const QString& hotKey,
                  int hotKeyOffset, OleColor color, bool centred, int minX)
{
    if (!p)
        return;
    p->save();
    p->setFont(font);
    p->setPen(toQColor(color));
    // TextShowMnemonic hides the ampersand and underlines the next letter. TextDontClip lets the
    // 4000-wide box below only anchor the text, not cut it.
    const int flags = Qt::TextSingleLine | Qt::TextDontClip | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop;
    int left = x + minX;
    if (centred) {
        const int w = MeasureMenuText(font, text).width();
        // Centres within minX to rect.right() + 1. With minX 20, right edge 119 and text 40 wide,
        // left is 20 + (120 - 20 - 40) / 2 = 50, and rect becomes 50 to 89.
        left = minX + (rect.right() + 1 - minX - w) / 2;
        rect.setLeft(left);
        rect.setRight(left + w - 1);
    }
    const int height = QFontMetrics(font).height();
    p->drawText(QRect(left, y, 4000, height), flags, text);
    if (!hotKey.isEmpty())
        p->drawText(QRect(left + hotKeyOffset - minX, y, 4000, height), flags, hotKey);
    p->restore();
}

void Draw3DFrame(QPainter* p, int a, int b, int c, int d, bool on, bool sunken)
{
    if (!p)
        return;
    const OleColor menu = SysColor(kColorMenu);
    // The first colour is for the left and top edges, the second for the right and bottom; when
    // off, both are the menu colour.
    const OleColor first = !on ? menu : sunken ? SysColor(kColorButtonShadow) : SysColor(kColorButtonHighlight);
    const OleColor second = !on ? menu : sunken ? SysColor(kColorButtonHighlight) : SysColor(kColorButtonShadow);
    p->save();
    p->setPen(onePixelPen(first));
    // Each edge ends where the next begins and lineTo drops end points, so every corner is drawn
    // once. With d = b + 1, the top row comes out in the first colour and the row below it in the
    // second.
    lineTo(p, a + 2, d, a + 2, b);
    lineTo(p, a + 2, b, c - 2, b);
    p->setPen(onePixelPen(second));
    lineTo(p, c - 2, b, c - 2, d);
    lineTo(p, c - 2, d, a + 2, d);
    p->restore();
}

void DrawCheckMark(QPainter* p, const QRect& item, OleColor color, int leftOffset)
{
    if (!p)
        return;
    // Offsets of the mark's outline, joined in order as one polyline; each pair of consecutive
    // points shares an x or a y, so every segment is straight.
    static const int points[][2] = {{1, 4}, {2, 4}, {2, 5}, {3, 5}, {3, 6}, {4, 6}, {4, 4},
                                    {5, 4}, {5, 2}, {6, 2}, {6, 1}, {7, 1}, {7, 0}};
    // The x origin comes from leftOffset alone, not from item.left().
    const int x0 = leftOffset + 6;
    const int y0 = item.top() + 6;
    p->save();
    p->setPen(onePixelPen(color));
    for (std::size_t i = 1; i < std::size(points); ++i)
        lineTo(p, x0 + points[i - 1][0], y0 + points[i - 1][1], x0 + points[i][0], y0 + points[i][1]);
    p->restore();
}

void DrawMenuImage(QPainter* p, const QImage& picture, MenuImageList::PictureType type, const QRect& rect,
                   bool disabled, int mode, int xOffset, int yOffset, int width, int height, OleColor transparent)
{
    if (!p || picture.isNull() || width <= 0 || height <= 0)
        return;
    // Converted to ARGB32 and resized without smoothing, so key-coloured pixels keep their exact
    // colour before keying.
    const QImage copy = picture.convertToFormat(QImage::Format_ARGB32)
                            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Mode 2 always draws plainly, while modes 0 and 1 do so only for icons. Every other case keys
    // out a colour.
    const bool plain = mode == 2 || (mode < 2 && type == MenuImageList::PictureType::Icon);
    // kNoColor takes the key from the resized picture's top-left pixel.
    const OleColor key = transparent == kNoColor ? fromQColor(copy.pixelColor(0, 0)) : transparent;
    const QPoint at(rect.left() + xOffset, rect.top() + yOffset);
    if (!disabled) {
        if (plain) {
            p->drawImage(at, copy);
        } else {
            QImage out(copy.size(), QImage::Format_ARGB32);
            out.fill(Qt::transparent);
            MaskedBlt(out, out.rect(), copy, copy.rect(), key);
            p->drawImage(at, out);
        }
        return;
    }
    // The embossed look: the picture laid on white first, so that its
    // transparent parts count as background.
    QImage work(copy.size(), QImage::Format_ARGB32);
    work.fill(Qt::white);
    // Plain pictures are copied whole, with kNoColor passed as the key. Keyed ones leave white
    // where the key colour was.
    MaskedBlt(work, work.rect(), copy, copy.rect(), plain ? kNoColor : key);
    // One pixel wider and taller, so the copy shifted right and down still fits.
    QImage out(copy.width() + 1, copy.height() + 1, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    EmbossBlt(out, QPoint(0, 0), work, work.rect(), rgbColor(255, 255, 255), SysColor(kColorButtonHighlight),
              SysColor(kColorButtonShadow));
    p->drawImage(at, out);
}

OleColor SideBarGradientRow(OleColor start, int height, int row)
{
    OleColor c = TranslateColor(start);
    // Replays the painter's loop up to `row`, so it matches PaintSideBarGradient row for row. A
    // row past the end gives the last row, and a negative row gives the translated start colour.
    for (int r = 0; r <= row && r < height; ++r)
        c = nextGradientRow(c, height, r);
    return c;
}

void PaintSideBarGradient(QPainter* p, OleColor start, const QRect& rect)
{
    if (!p || rect.isEmpty())
        return;
    OleColor c = TranslateColor(start);
    for (int r = 0; r < rect.height(); ++r) {
        // The colour darkens before the first fill, so row 0 is already one step below the start.
        c = nextGradientRow(c, rect.height(), r);
        p->fillRect(QRect(rect.left(), rect.top() + r, rect.width(), 1), toQColor(c));
    }
}

}  // namespace corvane
