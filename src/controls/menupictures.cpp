/*
 * Draws the main frame's menu pictures at run time and collects them into a MenuImageList. picture
 * paints one 16 x 16 RGB32 image: it fills it with kMenuPictureKey, lets a drawing helper chosen
 * by number paint over it in fixed colours, then puts the key colour back in the top-left pixel.
 * That pixel is the one the menus read as the transparent colour. MainMenuPictures calls picture
 * for numbers 1 to 61 in order, and numbers without a helper of their own get the page.
 */
#include "controls/menupictures.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

void page(QPainter& p)
{
    // Each helper paints in 16 x 16 coordinates and leaves the pen and brush changed; picture ends
    // the painter right afterwards, so nothing carries over.
    p.setPen(QColor(96, 96, 96));
    p.setBrush(Qt::white);
    // With a one-pixel pen, drawRect covers width + 1 columns and height + 1 rows: x 3 to 12, y 1
    // to 14.
    p.drawRect(3, 1, 9, 13);
    p.drawLine(5, 4, 10, 4);
    p.drawLine(5, 7, 10, 7);
    p.drawLine(5, 10, 8, 10);
}

void folder(QPainter& p)
{
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 3, 5, 1);
    p.setBrush(QColor(255, 230, 140));
    p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)}));
}

void disk(QPainter& p)
{
    p.setPen(QColor(0, 0, 96));
    p.setBrush(QColor(40, 80, 200));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(4, 9, 7, 5);
}

void door(QPainter& p)
{
    p.setPen(QColor(96, 48, 0));
    p.setBrush(QColor(176, 112, 48));
    p.drawRect(2, 1, 8, 13);
    p.setPen(QColor(200, 0, 0));
    p.drawLine(9, 8, 15, 8);
    p.drawLine(13, 6, 15, 8);
    p.drawLine(13, 10, 15, 8);
}

void people(QPainter& p)
{
    p.setPen(QColor(0, 64, 0));
    p.setBrush(QColor(64, 160, 64));
    p.drawEllipse(2, 2, 4, 4);
    p.drawRect(1, 8, 6, 6);
    p.setBrush(QColor(64, 112, 200));
    p.drawEllipse(9, 2, 4, 4);
    p.drawRect(8, 8, 6, 6);
}

// A square with a line across its middle, outlined in a darker shade of the fill (darker(200)
// halves the colour's value).
void box(QPainter& p, int x, int y, int size, const QColor& colour)
{
    p.setPen(colour.darker(200));
    p.setBrush(colour);
    p.drawRect(x, y, size, size);
    p.drawLine(x, y + size / 2, x + size, y + size / 2);
}

void percent(QPainter& p)
{
    p.setPen(QPen(QColor(160, 0, 0), 2));
    p.drawLine(3, 13, 12, 2);
    p.setPen(QColor(160, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(1, 1, 4, 4);
    p.drawEllipse(10, 10, 4, 4);
}

void slabs(QPainter& p)
{
    p.setPen(Qt::NoPen);
    const QColor colours[] = {QColor(0, 128, 0), QColor(200, 160, 0), QColor(200, 64, 0), QColor(160, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        // y = 12 - 3i with height 3 + 3i gives every bar the same bottom while each bar is 3
        // taller: with no pen, bar 3 fills rows 3 to 14.
        p.drawRect(1 + i * 4, 12 - i * 3, 3, 3 + i * 3);
    }
}

void factory(QPainter& p)
{
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(160, 160, 176));
    p.drawPolygon(QPolygon({QPoint(1, 14), QPoint(1, 7), QPoint(5, 9), QPoint(5, 7), QPoint(9, 9), QPoint(9, 7),
                            QPoint(14, 9), QPoint(14, 14)}));
    p.setBrush(QColor(176, 48, 48));
    p.drawRect(11, 2, 2, 6);
}

void eraser(QPainter& p)
{
    p.setPen(QColor(128, 0, 64));
    p.setBrush(QColor(240, 120, 160));
    p.drawPolygon(QPolygon({QPoint(1, 10), QPoint(9, 2), QPoint(14, 7), QPoint(6, 15)}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(1, 10), QPoint(4, 7), QPoint(9, 12), QPoint(6, 15)}));
}

void information(QPainter& p)
{
    p.setPen(QColor(0, 48, 160));
    p.setBrush(QColor(64, 128, 232));
    p.drawEllipse(1, 1, 13, 13);
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    p.drawRect(7, 3, 1, 1);
    p.drawRect(7, 6, 1, 6);
}

void bill(QPainter& p)
{
    p.setPen(QColor(0, 96, 0));
    p.setBrush(QColor(230, 255, 230));
    p.drawRect(2, 1, 10, 13);
    p.drawLine(4, 4, 10, 4);
    p.drawLine(4, 7, 10, 7);
    p.setPen(QColor(0, 128, 0));
    // The font is built on each call, only for this picture.
    p.setFont([] {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(9);
        f.setBold(true);
        return f;
    }());
    // Drawn centred in a 10 x 9 box over the lower part of the sheet.
    p.drawText(QRect(6, 7, 10, 9), Qt::AlignCenter, QStringLiteral("\u20B9"));
}

void gear(QPainter& p)
{
    p.setPen(QColor(64, 64, 80));
    p.setBrush(QColor(150, 150, 170));
    // Moves the origin to the picture's centre. Each tooth is drawn above the centre and then
    // turned 45 degrees, so the eight rotations add up to a full turn.
    p.translate(7.5, 7.5);
    for (int i = 0; i < 8; ++i) {
        p.drawRect(-1, -7, 2, 3);
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 5, 5);
    // The hub uses the same RGB as kMenuPictureKey, so a keyed draw leaves it out along with the
    // background.
    p.setBrush(QColor(255, 0, 255));
    p.drawEllipse(QPointF(0, 0), 2, 2);
}

QImage picture(int n)
{
    // RGB32 has no alpha, so transparency comes only from keying out the colour.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(toQColor(kMenuPictureKey));
    QPainter p(&image);
    switch (n) {
    case 2: folder(p); break;
    case 3: disk(p); break;
    case 6: door(p); break;
    case 7: people(p); break;
    case 8: box(p, 2, 2, 11, QColor(200, 150, 80)); break;
    case 9: percent(p); break;
    case 11: slabs(p); break;
    case 12:
        // Three small boxes: two side by side at the bottom and one over them.
        box(p, 1, 7, 7, QColor(200, 150, 80));
        box(p, 8, 7, 7, QColor(180, 120, 60));
        box(p, 4, 0, 7, QColor(220, 170, 100));
        break;
    case 13: factory(p); break;
    case 21: eraser(p); break;
    case 22: information(p); break;
    case 50: bill(p); break;
    case 61: gear(p); break;
    default: page(p); break;
    }
    // The painter must end before setPixelColor writes to the image it was painting.
    p.end();
    // The key colour stays in the top-left corner, whatever a picture covers.
    image.setPixelColor(0, 0, toQColor(kMenuPictureKey));
    return image;
}

}  // namespace

MenuImageList MainMenuPictures()
{
    MenuImageList list;
    // Added in order, so the pictures follow their numbers from 1 up.
    for (int n = 1; n <= 61; ++n)
        list.add(picture(n));
    return list;
}

}  // namespace corvane
