// The button control's shapes, layout and drawing: every redraw composes the
// whole button on a memory drawing surface through the look of its style
// (buttonlook.h) and then shows it in one copy.

#include "controls/button.h"

#include "controls/imagepaint.h"
#include "platform/numbers.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {

constexpr OleColor kBlack = rgbColor(0, 0, 0);
constexpr OleColor kWhite = rgbColor(255, 255, 255);
constexpr OleColor kGrey = rgbColor(128, 128, 128);

QRegion pixel(int x, int y) { return QRegion(x, y, 1, 1); }
QRegion triangle(QPoint a, QPoint b, QPoint c) { return QRegion(QPolygon({a, b, c})); }

// "||" in a caption becomes a line break, both for measuring and for drawing.
QString displayText(const QString& caption) { return QString(caption).replace(QStringLiteral("||"), QStringLiteral("\n")); }

}  // namespace

void Button::buildShapeRegion()
{
    int w = width();
    const int h = height();
    // The slant bounds and inner regions are reset first. Shapes that leave them unchanged then
    // read as unslanted, with no inner regions.
    leftSlantEnd_ = 0;
    rightSlantStart_ = w;
    inner1_ = QRegion();
    inner2_ = QRegion();
    const int style = p_.buttonStyle;
    // Style 1, and style 3 while enabled, trim single corner pixels. Style 1 loses all four
    // corners, the others only the bottom-left and top-right.
    const bool cutSingle = style == 1 || (style == 3 && isEnabled());
    const bool cutTriangles = style == 2 || style == 7;
    QRegion region;
    const int shape = p_.buttonShape;
    if (shape == 0) {
        region = QRegion(0, 0, w, h);
        if (style == 1)
            region -= pixel(0, 0) + pixel(w - 1, h - 1);
        if (cutSingle)
            region -= pixel(0, h - 1) + pixel(w - 1, 0);
        if (cutTriangles) {
            region -= triangle({0, 0}, {2, 0}, {0, 2});
            region -= triangle({0, h}, {3, h}, {0, h - 3});
            region -= triangle({w, 0}, {w - 2, 0}, {w, 2});
            region -= triangle({w, h}, {w - 3, h}, {w, h - 3});
        }
    } else if (shape <= 3) {
        // The slant spans h + 1 pixels across.
        const int run = h + 1;
        int grown = w;
        // The width grows in steps of 5 until the straight part is at least 5 pixels. Example: h =
        // 23 and w = 20 give run 24, and the width grows to 25, then 30.
        while (grown - run < 5)
            grown += 5;
        // While inResize_ is set, ensureShapeRegion does not rebuild, so the resize cannot recurse
        // into this function. The earlier delayed-drawing flag is restored afterwards.
        if (grown != w && !inResize_) {
            const bool delayed = drawingDelayed_;
            drawingDelayed_ = true;
            inResize_ = true;
            resize(grown, h);
            inResize_ = false;
            drawingDelayed_ = delayed;
        } else if (grown != w) {
            resize(grown, h);
        }
        w = width();
        rightSlantStart_ = w - run;
        // The polygon runs one past the width and height so that the filled region covers the last
        // row and column.
        QPolygon outline({{0, 0}, {0, h + 1}, {w + 1, h + 1}, {w + 1, 0}});
        if (shape == 1 || shape == 3) {
            outline[1] = QPoint(run, h + 1);
            leftSlantEnd_ = run;
        }
        if (shape == 2 || shape == 3)
            outline[3] = QPoint(rightSlantStart_ + 1, 0);
        else
            rightSlantStart_ = w;
        region = QRegion(outline, Qt::WindingFill);
        // Only the square side of a single-slant shape has its corner pixels trimmed.
        if (shape == 2 && (style == 1 || cutSingle)) {
            if (style == 1)
                region -= pixel(0, 0);
            region -= pixel(0, h - 1);
        } else if (shape == 1 && (style == 1 || cutSingle)) {
            if (style == 1)
                region -= pixel(w - 1, h - 1);
            region -= pixel(w - 1, 0);
        }
        if (cutTriangles && shape == 2) {
            region -= triangle({0, 0}, {2, 0}, {0, 2});
            region -= triangle({0, h}, {3, h}, {0, h - 3});
        } else if (cutTriangles && shape == 1) {
            region -= triangle({w, 0}, {w - 2, 0}, {w, 2});
            region -= triangle({w, h}, {w - 3, h}, {w, h - 3});
        }
    } else if (shape <= 6) {
        // inner1 and inner2 are the same ellipse inset by one and two pixels. They are used as
        // clips for the rim and the face.
        region = QRegion(0, 0, w, h, QRegion::Ellipse);
        inner1_ = QRegion(1, 1, w - 2, h - 2, QRegion::Ellipse);
        inner2_ = QRegion(2, 2, w - 4, h - 4, QRegion::Ellipse);
    } else {
        // Without a usable picture, the function returns before region_, regionSize_ or the mask
        // change.
        if (p_.picture.isNull() || p_.picture.width() == 0 || p_.picture.height() == 0)
            return;
        // The widget takes the picture's proportions before the region is cut from it.
        const QSize fitted = ScaleToFit(p_.picture.size(), size());
        if (fitted != size() && !fitted.isEmpty()) {
            const bool delayed = drawingDelayed_;
            drawingDelayed_ = true;
            inResize_ = true;
            resize(fitted);
            inResize_ = false;
            drawingDelayed_ = delayed;
        }
        w = width();
        preparePicture(size());
        const QRect whole(0, 0, w, height());
        // The region and both inner regions are the whole rectangle minus runs of the prepared
        // picture's key colour. The last argument differs between the three.
        region = QRegion(whole) - KeyColorRuns(prepared_, pictureKey_, 0);
        inner1_ = QRegion(whole) - KeyColorRuns(prepared_, pictureKey_, 1);
        inner2_ = QRegion(whole) - KeyColorRuns(prepared_, pictureKey_, 2);
        rightSlantStart_ = w;
    }
    region_ = region;
    regionSize_ = size();
    // A full rectangle, or plain shape 0 with style 0, needs no mask.
    if (region_ == QRegion(0, 0, w, height()) || (shape == 0 && style == 0))
        clearMask();
    else
        setMask(region_);
    // A right slant start of 0 is treated as no slant.
    if (rightSlantStart_ == 0)
        rightSlantStart_ = w;
}

void Button::ensureShapeRegion()
{
    // The region is rebuilt only when the size has changed since the last build, and never while a
    // build's own resize is running.
    if (regionSize_ != size() && !inResize_) {
        inResize_ = true;
        buildShapeRegion();
        inResize_ = false;
    }
}

void Button::preparePicture(const QSize& size)
{
    // These are cleared first, so a null picture or empty size leaves no prepared image and no key
    // colour.
    prepared_ = QImage();
    pictureKey_ = kNoColor;
    if (p_.picture.isNull() || size.isEmpty())
        return;
    prepared_ = p_.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
    // A picture without transparency of its own is keyed on its top-left
    // pixel; one with an alpha channel (an icon) is drawn as it is.
    if (!p_.picture.hasAlphaChannel())
        pictureKey_ = SnapToKeyColor(prepared_);
}

void Button::layoutContent(bool reprepare)
{
    ensureShapeRegion();
    const int w = width();
    const int h = height();
    const int shape = p_.buttonShape;
    // x0 is where the usable face starts, xr is its right limit and fw is its width.
    int x0 = 0, fw = rightSlantStart_, xr = w;
    if (shape == 1) {
        // The left face starts two thirds of the way along the slant, plus 3. Example:
        // leftSlantEnd 24 gives 24 - 8 + 3 = 19.
        x0 = leftSlantEnd_ - leftSlantEnd_ / 3 + 3;
        xr = w;
        fw = w - x0;
    } else if (shape == 2) {
        x0 = 0;
        // The right limit is a third of the way into the slant, so fw and xr are equal.
        fw = xr = (w - rightSlantStart_) / 3 + rightSlantStart_;
    } else if (shape == 3) {
        x0 = leftSlantEnd_ - leftSlantEnd_ / 3 + 3;
        xr = (w - rightSlantStart_) / 3 + rightSlantStart_;
        fw = xr - x0;
    } else if (shape >= 7) {
        x0 = 3;
        fw = xr = rightSlantStart_ - 3;
    }
    const bool hasPicture = !p_.picture.isNull();
    // A size of 0 means 16. Pictures up to 32 pixels sit beside or above the caption, and larger
    // ones are placed further below.
    const int pixels = p_.pictureSizePixels == 0 ? 16 : p_.pictureSizePixels;
    const int s = (hasPicture && pixels <= 32) ? pixels : 0;
    const int align = p_.pictureAlign;
    // Aligns 0 and 1 reserve space on the left, 2 and 3 on the right, and 4 and 5 above or below.
    const int leftSpace = (s && (align == 0 || align == 1)) ? s : 0;
    const int rightSpace = (s && (align == 2 || align == 3)) ? s : 0;
    const int aboveBelow = (s && (align == 4 || align == 5)) ? s : 0;

    const QString text = displayText(p_.caption);
    const QFontMetrics fm(font());
    QRect measured;
    if (!text.isEmpty()) {
        // The text box leaves a 4-pixel margin on each side, minus the reserved picture space, and
        // is never narrower than 1.
        const int boxW = std::max(1, fw - leftSpace - rightSpace - 8);
        const int boxH = std::max(1, h - 8 - aboveBelow);
        measured = fm.boundingRect(QRect(0, 0, boxW, boxH), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        // A caption style that draws relief copies needs 2 more pixels. drawContent takes them
        // back off.
        if (p_.captionStyle != 0)
            measured.adjust(0, 0, 2, 2);
    }
    const int tw = measured.width();
    const int th = measured.height();
    int cx = 0;
    switch (p_.captionAlign) {
    case 0:
        cx = x0 + 4 + leftSpace + (leftSpace ? 4 : 0);
        break;
    case 1:
        cx = xr - rightSpace - tw - 4 - (rightSpace ? 4 : 0);
        break;
    default:
        // With the picture attached to a centred caption, the picture, a 4-pixel gap and the text
        // are centred together. Example: x0 = 0, fw = 100, tw = 40 and s = 16 give cx = 20 + 20 =
        // 40 and the picture at 40 - 16 - 4 = 20, so the group spans 20 to 80.
        if (align == 1 && leftSpace)
            cx = x0 + (fw - tw - s - 4) / 2 + s + 4;
        else if (align == 3 && rightSpace)
            cx = x0 + (fw - tw - s - 4) / 2;
        else
            cx = x0 + (fw - tw - leftSpace - rightSpace) / 2 + leftSpace;
        break;
    }
    int cy = (h - th) / 2;
    int px = 0, py = 0;
    if (s) {
        const bool noCaption = text.isEmpty();
        switch (align) {
        case 0:
            px = x0 + 4;
            break;
        case 1:
            px = noCaption ? x0 + 4 : cx - s - 4;
            break;
        case 2:
            px = xr - 4 - s;
            break;
        case 3:
            px = noCaption ? xr - 4 - s : cx + tw + 4;
            break;
        case 4:
            // Align 4 puts the picture above with the caption 2 pixels below it. Align 5 puts the
            // caption first and the picture 2 pixels beneath.
            py = (h - th - s) / 2;
            cy = py + s + 2;
            break;
        default: {
            const int down = (h - th - s) / 2 + 2;
            cy = down;
            py = th + down + 2;
            break;
        }
        }
        // Above and below alignments centre the picture across the face. Side alignments centre it
        // vertically.
        if (align == 4 || align == 5)
            px = x0 + (fw - s) / 2;
        else
            py = (h - s) / 2;
    }
    QRect caption(cx, cy, tw, th);
    // The caption is kept inside a 4-pixel margin and 5 pixels at the bottom. Top and left
    // overflows move the rectangle, while right and bottom overflows cut it.
    if (caption.top() < 4)
        caption.moveTop(4);
    if (caption.left() < x0 + 4)
        caption.moveLeft(x0 + 4);
    if (caption.right() + 1 > xr - 4)
        caption.setRight(xr - 4 - 1);
    if (caption.bottom() + 1 > h - 5)
        caption.setBottom(h - 5 - 1);
    captionRect_ = text.isEmpty() ? QRect() : caption;

    QRect picture;
    if (hasPicture) {
        if (pixels <= 32) {
            picture = QRect(px, py, s, s);
            // The max keeps the clamp bounds in order when the face is narrower than margin plus
            // picture.
            picture.moveLeft(std::clamp(picture.left(), x0 + 4, std::max(x0 + 4, xr - 4 - s)));
            picture.moveTop(std::clamp(picture.top(), 4, std::max(4, h - 5 - s)));
        } else if (pixels == 40) {
            // Size 40 fills the face inside a 1-pixel inset for shape 6 and a 3-pixel inset
            // otherwise.
            const int i = shape == 6 ? 1 : 3;
            picture = QRect(QPoint(i, i), QPoint(w - i - 1, h - i - 1));
        } else if (shape >= 7) {
            picture = QRect(0, 0, w, h);
        } else {
            // Other large pictures are scaled into the face minus 12 pixels each way and centred.
            const QSize fitted = ScaleToFit(p_.picture.size(), QSize(fw - 12, h - 12));
            picture = QRect(x0 + (fw - fitted.width()) / 2, (h - fitted.height()) / 2, fitted.width(), fitted.height());
        }
    }
    pictureRect_ = picture;
    // Shapes 7 and 8 keep the whole-widget image prepared in buildShapeRegion. Other shapes are
    // re-prepared on request, for large sizes, or when the size has drifted.
    if (hasPicture && shape < 7 && (reprepare || pixels >= 40 || prepared_.size() != picture.size()))
        preparePicture(picture.size());
}

ButtonPaintState Button::paintState() const
{
    ButtonPaintState s;
    s.style = p_.buttonStyle;
    s.shape = p_.buttonShape;
    s.mode = p_.mode;
    s.value = p_.value;
    s.enabled = isEnabled();
    s.gradientMode = p_.gradientMode;
    s.gradientColor = p_.gradientColor;
    s.backColor = p_.backColor;
    s.hoverBackColor = p_.hoverBackColor;
    s.foreColor = p_.foreColor;
    s.hoverForeColor = p_.hoverForeColor;
    s.containerBackColor = containerBackColor_;
    s.faces = faces_;
    s.mouseHeld = mouseHeld_;
    s.pointerOver = pointerOver_;
    s.hoverTracking = hoverTracking_;
    s.pressedLook = pressedLook_;
    s.defaultLook = defaultLook_;
    s.showFocusRect = p_.showFocusRect;
    // The painters see only whether each side is straight, not where the slant lies.
    s.leftStraight = leftSlantEnd_ == 0;
    s.rightFull = rightSlantStart_ >= width();
    s.width = width();
    s.height = height();
    return s;
}

void Button::compose()
{
    // A size change since the last build rebuilds the region and layout before anything is
    // painted.
    if (regionSize_ != size()) {
        ensureShapeRegion();
        layoutContent(false);
    }
    const int w = width();
    const int h = height();
    buffer_.Init(w, h);
    buffer_.SetFont(font());
    const ButtonLook look = PaintButtonStyle(paintState());
    const int shape = p_.buttonShape;

    // The rim a shaped button keeps round its face.
    if ((shape == 4 || shape == 5 || shape == 8) && p_.buttonStyle != 5)
        buffer_.FillGradient(0, 0, w, h, kWhite, kGrey, true);
    else if (shape == 6 && p_.buttonStyle != 5)
        buffer_.DrawEllipse(0, 0, w, h, kBlack);
    else if (shape == 7)
        buffer_.FrameRegion(region_, TranslateColor(p_.backColor));
    else if (p_.buttonStyle == 5 || shape >= 4)
        buffer_.Cls(containerBackColor_);

    if (look.frameRegionInBuffer)
        buffer_.FrameRegion(region_, look.regionBufferFrame);
    switch (look.backdrop) {
    case ShapeBackdrop::RaisedRim:
        buffer_.SetClipRegion(inner1_);
        break;
    case ShapeBackdrop::GradientInner2:
        buffer_.FillGradient(0, 0, w, h, kWhite, kGrey, true);
        buffer_.SetClipRegion(inner2_);
        break;
    case ShapeBackdrop::SunkenInner2:
        buffer_.SetClipRegion(inner1_);
        buffer_.FillGradient(0, 0, w, h, kGrey, kWhite, true);
        buffer_.SetClipRegion(inner2_);
        break;
    case ShapeBackdrop::None:
        // The clip is cleared, so a clip left by the previous redraw does not carry over.
        buffer_.SetClipRegion(QRegion());
        break;
    }
    fillFace(look);
    drawContent(look);
    buffer_.SetClipRegion(QRegion());
    if (look.drawEdges && shape <= 3)
        drawBorderLines(look);
    for (const ButtonPixel& corner : look.corners)
        buffer_.SetPixel(corner.x, corner.y, corner.color);
    if (look.drawFocus)
        drawFocusFrame(look);
    frameShape(look);
}

void Button::fillFace(const ButtonLook& look)
{
    const int w = width();
    const int h = height();
    switch (look.fill) {
    case FaceFill::Solid:
        buffer_.FillRect(0, 0, w, h, look.fillColor);
        break;
    case FaceFill::RowShaded:
        for (int row = 0; row <= h; ++row) {
            // Each row darkens by 25/h per row. Example: h = 20 and row 10 give -12.5, which
            // roundHalfEven makes -12.
            const int amount = static_cast<int>(roundHalfEven(-(25.0 / h) * row, 0));
            buffer_.FillRect(0, row, w, row + 1, ShadeColor(look.fillColor, amount, {.scaleBlue = true}));
        }
        break;
    case FaceFill::Gradient:
        drawGradient(look.gradientFrom, look.gradientTo);
        break;
    }
}

void Button::drawGradient(OleColor start, OleColor end)
{
    // Gradient mode 0 paints as mode 3. Modes 3 and 4 run vertically, the others horizontally, and
    // even modes reverse the colour order.
    const int mode = p_.gradientMode == 0 ? 3 : p_.gradientMode;
    const bool vertical = mode == 3 || mode == 4;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a fixed screen size stands in for the band layout.
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    const int along = vertical ? height() : width();
    const GradientBands bands = GradientBandLayout(vertical ? screenSize.height() : screenSize.width(), along);
    const std::vector<OleColor> colors = GradientColors(bands.count, start, end);
    for (int i = 0; i < bands.count; ++i) {
        const OleColor c = colors[static_cast<std::size_t>((mode % 2) == 1 ? i : bands.count - 1 - i)];
        const int from = i * bands.bandSize;
        // The last band stretches to the far edge and absorbs the pixel an odd size leaves over.
        const int to = (i == bands.count - 1) ? along : from + bands.bandSize;
        if (vertical)
            buffer_.FillRect(0, from, width(), to, c);
        else
            buffer_.FillRect(from, 0, to, height(), c);
    }
}

void Button::drawContent(const ButtonLook& look)
{
    const int shape = p_.buttonShape;
    // The content moves one pixel down, and also one right on shapes 0 to 3.
    const QPoint shift = look.contentShifted ? QPoint(shape < 4 ? 1 : 0, 1) : QPoint();
    const bool pushed = mouseHeld_ && pointerOver_;
    if (look.drawPicture && !p_.picture.isNull()) {
        QRect target = pictureRect_.translated(shift);
        // Shapes 7 and 8 draw the picture over the whole widget, inset by one pixel while pushed.
        if (shape >= 7)
            target = pushed ? rect().adjusted(1, 1, -1, -1) : rect();
        // The picture is prepared lazily when the layout size and the prepared image disagree.
        if (prepared_.isNull() || prepared_.size() != pictureRect_.size())
            preparePicture(shape >= 7 ? size() : pictureRect_.size());
        const QImage drawn = KeyTransparent(prepared_, pictureKey_);
        if (isEnabled()) {
            QImage& image = const_cast<QImage&>(buffer_.Image());
            MaskedBlt(image, target, drawn, drawn.rect(), kNoColor);
        } else {
            GreySilhouette(const_cast<QImage&>(buffer_.Image()), target, drawn);
        }
    }
    if (!look.drawCaption || p_.caption.isEmpty())
        return;
    const QString text = displayText(p_.caption);
    const int hAlign = p_.captionAlign == 0 ? Qt::AlignLeft : (p_.captionAlign == 1 ? Qt::AlignRight : Qt::AlignHCenter);
    const int flags = hAlign | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QRect place = captionRect_.translated(shift).adjusted(0, 0, p_.captionStyle ? -2 : 0, p_.captionStyle ? -2 : 0);
    if (isEnabled()) {
        QRect main = place;
        // Relief: caption style 1 draws a copy 40 darker than the face one pixel left and a copy
        // 40 lighter one right and two down. Style 2 swaps the two shades. The main text then sits
        // one pixel down between them.
        if (p_.captionStyle == 1 || p_.captionStyle == 2) {
            const int first = p_.captionStyle == 1 ? -40 : 40;
            buffer_.SetForeColor(ShadeColor(look.face, first));
            buffer_.DrawText(text, place.translated(-1, 0), flags);
            buffer_.SetForeColor(ShadeColor(look.face, -first));
            buffer_.DrawText(text, place.translated(1, 2), flags);
            main = place.translated(0, 1);
        }
        buffer_.SetForeColor(look.textColor);
        buffer_.DrawText(text, main, flags);
    } else if (look.engraved) {
        buffer_.SetForeColor(kWhite);
        buffer_.DrawText(text, place.translated(1, 1), flags);
        buffer_.SetForeColor(kGrey);
        buffer_.DrawText(text, place, flags);
    } else {
        buffer_.SetForeColor(look.disabledText);
        buffer_.DrawText(text, place, flags);
    }
}

void Button::drawBorderLines(const ButtonLook& look)
{
    const int w = width();
    const int h = height();
    const int shape = p_.buttonShape;
    const int b = (shape == 2 || shape == 3) ? 1 : 0;
    const auto pts = BorderPoints(w, h, shape, leftSlantEnd_, rightSlantStart_);
    // Each of the twelve edges is one segment between consecutive ring points. Edges 1 to 4 use
    // points 0 to 4, 5 to 8 use points 5 to 9, and 9 to 12 use points 10 to 14.
    static constexpr int kSegments[12][2] = {{0, 1},  {1, 2},  {2, 3},   {3, 4},   {5, 6},   {6, 7},
                                             {7, 8},  {8, 9},  {10, 11}, {11, 12}, {12, 13}, {13, 14}};
    OleColor pen = kNoColor;
    for (int i = 0; i < 12; ++i) {
        const OleColor c = look.edges[static_cast<std::size_t>(i)];
        if (c == kNoColor)
            continue;
        pen = c;
        const QPoint from = pts[static_cast<std::size_t>(kSegments[i][0])];
        const QPoint to = pts[static_cast<std::size_t>(kSegments[i][1])];
        buffer_.DrawLine(from.x(), from.y(), to.x(), to.y(), c);
    }
    // The last colour drawn also draws a final line along the bottom row, from point 14 to point
    // 15.
    if (w != b && pen != kNoColor)
        buffer_.DrawLine(pts[14].x(), pts[14].y(), pts[15].x(), pts[15].y(), pen);
}

void Button::drawFocusFrame(const ButtonLook& look)
{
    const int shape = p_.buttonShape;
    // Shapes 7 and 8, and style 2, get no focus mark here.
    if (shape >= 7 || (p_.buttonStyle == 2))
        return;
    const int w = width();
    const int h = height();
    const int l = leftSlantEnd_;
    const int r = rightSlantStart_;
    const OleColor color = look.focusColor == kNoColor ? kBlack : look.focusColor;
    if (shape >= 1 && shape <= 3) {
        // On slanted shapes, the focus mark is a four-line path 4 pixels in from the top and
        // bottom. It follows the slant on each slanted side.
        const QPoint points[] = {{l + 6 * (l == 0) - 2, h - 5},
                                 {l > 0 ? 8 : 4, 4},
                                 {r + 4 * (w > r) - 5, 4},
                                 {w - 5 - 6 * (w > r), h - 5},
                                 {l + 4 * (l == 0) - 1, h - 5}};
        for (int i = 0; i < 4; ++i)
            buffer_.DrawLine(points[i].x(), points[i].y(), points[i + 1].x(), points[i + 1].y(), color);
        return;
    }
    QRect frame;
    // Around the content, the frame hugs the caption, or the picture when there is no caption. It
    // grows by 2 when 4 pixels are free to both slant limits and by 1 otherwise.
    if (look.focusAroundContent || shape >= 4) {
        frame = captionRect_;
        if (frame.isNull())
            frame = pictureRect_.intersected(QRect(0, 0, w - 4, h - 4));
        const bool roomy = frame.left() - l >= 4 && r - frame.right() - 1 >= 4;
        const int grow = roomy ? 2 : 1;
        frame.adjust(-grow, -grow, grow, grow);
        // The frame moves with the content when pushed or on. Style 3 never moves it, matching its
        // unmoved content.
        if ((mouseHeld_ && pointerOver_) || (p_.mode > 0 && p_.value)) {
            if (p_.buttonStyle != 3)
                frame.translate(shape < 4 ? 1 : 0, 1);
        }
    } else {
        frame = QRect(QPoint(l + 4, 4), QPoint(r - 4 - 1, h - 4 - 1));
    }
    if (look.focusSolid) {
        buffer_.FrameRect(frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1, color);
        return;
    }
    // A dotted focus rectangle: every other pixel of the frame.
    for (int x = frame.left(); x <= frame.right(); ++x) {
        if (((x - frame.left()) % 2) == 0) {
            buffer_.SetPixel(x, frame.top(), color);
            buffer_.SetPixel(x, frame.bottom(), color);
        }
    }
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        if (((y - frame.top()) % 2) == 0) {
            buffer_.SetPixel(frame.left(), y, color);
            buffer_.SetPixel(frame.right(), y, color);
        }
    }
}

void Button::frameShape(const ButtonLook& look)
{
    const int shape = p_.buttonShape;
    // Only shapes 4 and up with a frame colour are framed.
    if (shape < 4 || look.regionFrame == kNoColor)
        return;
    const bool pushed = mouseHeld_ && pointerOver_;
    OleColor color = look.regionFrame;
    QRegion outline;
    if (shape >= 7) {
        // A hot shape 7 or 8 outlines its whole region in the hover face, which style 2 does not
        // apply. It draws nothing when that colour matches the back colour.
        if (hoverTracking_ && !pushed) {
            if (p_.buttonStyle != 2)
                color = faces_.hover;
            if (color == TranslateColor(p_.backColor) && p_.buttonStyle != 2)
                return;
            outline = region_;
        } else if (defaultLook_) {
            // With the default look and no hover, the frame follows the inner region: inner2 for
            // shape 8 and inner1 otherwise. It is darkened from the face when the value is true.
            outline = shape == 8 ? inner2_ : inner1_;
            if (p_.value && p_.buttonStyle != 2)
                color = ShadeColor(faces_.face, -32);
        }
    } else if (p_.buttonStyle == 2 && !pushed) {
        outline = inner1_;
    } else if (shape == 6) {
        outline = region_;
    }
    buffer_.FrameRegion(outline, color);
}

QImage Button::render()
{
    compose();
    // The explicit copy keeps the returned image from changing on later redraws.
    return buffer_.Image().copy();
}

void Button::paintEvent(QPaintEvent*)
{
    // A real paint clears the delayed-drawing flag, composes the whole button and shows it with
    // one blit.
    drawingDelayed_ = false;
    compose();
    QPainter painter(this);
    buffer_.BitBlt(painter, 0, 0);
}

}  // namespace corvane
