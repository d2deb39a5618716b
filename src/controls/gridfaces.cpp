/*
 * Painting helpers for the grid: gradient fills, solid lines, filled or framed rectangles,
 * push-button frames, several header faces, a check box, cell text and word wrapping.
 * DrawGridLine, FillOrFrameRect and GradientRect are the building blocks that every face painter
 * calls. DrawHeaderFace picks a face painter by style number and by the area being painted. The
 * face painters work on edges L, T, R, B with R and B exclusive. Colours stay OleColor values
 * until a fill converts them through toQColor.
 */
#include "controls/gridfaces.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace corvane {

namespace {

QColor qc(OleColor c)
{
    return toQColor(c);
}

// std::nearbyint uses the current rounding mode, which by default rounds halves to even: 2.5 gives
// 2 and 3.5 gives 4.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

OleColor shift(OleColor c, int d)
{
    return ShiftColor(c, d);
}

/// A one-pixel horizontal line on row y from x1 to x2 (exclusive).
void hline(QPainter& p, int x1, int x2, int y, OleColor c)
{
    // y1 equals y2, so this takes DrawGridLine's horizontal branch and becomes one solid fill.
    DrawGridLine(p, x1, y, x2, y, c, 1);
}

}  // namespace

void GradientRect(QPainter& p, const QRect& r, OleColor from, OleColor to, bool vertical)
{
    // An empty or inverted rectangle draws nothing and never builds a zero-length gradient.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The gradient runs from the top-left corner to the bottom-left corner, or to the top-right
    // corner, so the colour changes along one axis only.
    QLinearGradient g(QPointF(r.left(), r.top()),
                      vertical ? QPointF(r.left(), r.top() + r.height()) : QPointF(r.left() + r.width(), r.top()));
    g.setColorAt(0, qc(from));
    g.setColorAt(1, qc(to));
    p.fillRect(r, g);
}

void DrawGridLine(QPainter& p, int x1, int y1, int x2, int y2, OleColor color, int width)
{
    if (width <= 0)
        return;
    const QColor c = qc(color);
    // Example: y1 2 and y2 10 give top 2 and bottom 9, so the end pixel is left out. Reversed, y1
    // 10 and y2 2 give pixels 3 to 10, so y2 is still excluded. A width of 3 spans x1-1 to x1+1.
    if (x1 == x2) {  // vertical: pixels y1 .. y2 - 1, the pen's width to the right
        const int top = std::min(y1, y2 + 1), bottom = std::max(y1, y2 - 1);
        // A zero-length vertical line (x1 == x2 and y1 == y2) paints nothing.
        if (y1 != y2)
            p.fillRect(QRect(x1 - (width - 1) / 2, top, width, bottom - top + 1), c);
        return;
    }
    if (y1 == y2) {
        // Same end rule: x1 0 and x2 5 fill pixels 0 to 4.
        const int left = std::min(x1, x2 + 1), right = std::max(x1, x2 - 1);
        p.fillRect(QRect(left, y1 - (width - 1) / 2, right - left + 1, width), c);
        return;
    }
    // Diagonal lines use a pen, and save/restore keeps the caller's pen unchanged.
    p.save();
    p.setPen(QPen(c, width));
    p.drawLine(x1, y1, x2, y2);
    p.restore();
}

void FillOrFrameRect(QPainter& p, const QRect& r, OleColor color, bool fill)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QColor c = qc(color);
    if (fill) {
        p.fillRect(r, c);
        return;
    }
    // QRect::bottom() and right() are inclusive, so all four one-pixel strips lie inside r. The
    // corners are painted twice.
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

void DrawPushFace(QPainter& p, const QRect& r, bool flat, bool pushed)
{
    // The face is filled first. Flat and pushed faces then get only a single shadow frame.
    FillOrFrameRect(p, r, kButtonFace, true);
    if (flat || pushed) {
        FillOrFrameRect(p, r, SysColor(kColorButtonShadow), false);
        return;
    }
    // R and B are computed from the size, one past QRect::right() and bottom(). A rectangle at
    // left 0 with width 10 gives R 10.
    const int L = r.left(), T = r.top(), R = r.left() + r.width(), B = r.top() + r.height();
    // Outer ring: highlight top-left, dark shadow bottom-right; inner ring:
    // light top-left, shadow bottom-right.
    hline(p, L, R - 1, T, SysColor(kColorButtonHighlight));
    // Each highlight stops one pixel short, so the dark-shadow lines own the top-right and
    // bottom-left corner pixels.
    DrawGridLine(p, L, T, L, B - 1, SysColor(kColorButtonHighlight));
    hline(p, L, R, B - 1, SysColor(kColor3dDarkShadow));
    DrawGridLine(p, R - 1, T, R - 1, B, SysColor(kColor3dDarkShadow));
    hline(p, L + 1, R - 2, T + 1, SysColor(kColor3dLight));
    DrawGridLine(p, L + 1, T + 1, L + 1, B - 2, SysColor(kColor3dLight));
    hline(p, L + 1, R - 1, B - 2, SysColor(kColorButtonShadow));
    DrawGridLine(p, R - 2, T + 1, R - 2, B - 1, SysColor(kColorButtonShadow));
}

void DrawGradientHeader(QPainter& p, const QRect& r, FaceState state, OleColor from, OleColor to)
{
    const int L = r.left(), T = r.top(), B = r.top() + r.height();
    // R is not const because the Hot and Pressed faces narrow it by one column.
    int R = r.left() + r.width();
    switch (state) {
    case FaceState::Normal:
        GradientRect(p, r, from, to, true);
        hline(p, L, R, T, from);
        hline(p, L, R, B - 1, from);
        // The right edge line lies two pixels inside the right edge, and the white line sits on
        // the left column.
        DrawGridLine(p, R - 2, T + 2, R - 2, B - 4, to);
        DrawGridLine(p, L, T + 3, L, B - 3, 0xFFFFFF);
        return;
    case FaceState::Hot:
    case FaceState::Pressed:
        // Hot and Pressed faces leave the last column of r unpainted.
        R -= 1;
        if (state == FaceState::Hot)
            GradientRect(p, edges(L, T, R, B), 0xDCFFFF, 0x5BC0F7, true);
        else
            GradientRect(p, edges(L, T, R, B), 0x087FE8, 0x7CDAF7, true);
        hline(p, L, R, T, 0x9C613B);
        hline(p, L, R, B - 1, 0x9C613B);
        DrawGridLine(p, L, T + 3, L, B - 3, 0xFFFFFF);
        return;
    }
}

void DrawOfficeHeader(QPainter& p, const QRect& r, FaceState state, bool bottomOnly, bool themeColours,
                      OleColor from, OleColor to)
{
    const int L = r.left(), T = r.top(), R = r.left() + r.width(), B = r.top() + r.height();
    // The right side line sits at R-2 and covers T+2 to B-5. The left side line sits on column L.
    const auto sides = [&](OleColor right, OleColor left) {
        DrawGridLine(p, R - 2, T + 2, R - 2, B - 4, right);
        DrawGridLine(p, L, T + 2, L, B - 4, left);
    };
    if (themeColours) {
        // Theme colours are derived by blending from and to with fixed values at weight 128.
        const OleColor rightSide = BlendColors(to, 0x99A8AC, 128);
        const OleColor leftSide = BlendColors(from, 0xE0E0E0, 128);
        switch (state) {
        case FaceState::Normal:
            FillOrFrameRect(p, r, BlendColors(from, to, 128), true);
            // The bottom-only variant draws two bottom lines and no side lines.
            if (bottomOnly) {
                hline(p, L, R, B - 2, rightSide);
                hline(p, L, R, B - 1, leftSide);
            } else {
                hline(p, L, R, B - 1, from);
                hline(p, L, R, B - 2, from);
                hline(p, L, R, B - 3, from);
                sides(rightSide, leftSide);
            }
            return;
        case FaceState::Hot:
            FillOrFrameRect(p, r, BlendColors(from, 0xF3F8FA, 128), true);
            hline(p, L + 2, R - 2, B - 1, to);
            hline(p, L + 1, R - 1, B - 2, to);
            hline(p, L, R, B - 3, to);
            sides(rightSide, leftSide);
            return;
        case FaceState::Pressed:
            // The pressed theme face draws no side lines.
            FillOrFrameRect(p, r, to, true);
            hline(p, L + 2, R - 2, B - 1, 0x19B1F9);
            hline(p, L + 1, R - 1, B - 2, 0x47C2FC);
            hline(p, L, R, B - 3, 0x00A9F8);
            return;
        }
        return;
    }
    // Without theme colours, from and to are not used at all.
    switch (state) {
    case FaceState::Normal:
        FillOrFrameRect(p, r, kButtonFace, true);
        if (bottomOnly) {
            hline(p, L, R, B - 2, 0x99A8AC);
            hline(p, L, R, B - 1, 0xFFFFFF);
        } else {
            hline(p, L, R, B - 1, 0xB2C2C5);
            hline(p, L, R, B - 2, 0xBECFD2);
            hline(p, L, R, B - 3, 0xC8D8DC);
            sides(0x99A8AC, 0xFFFFFF);
        }
        return;
    case FaceState::Hot:
        FillOrFrameRect(p, r, 0xF3F8FA, true);
        hline(p, L + 2, R - 2, B - 1, 0x19B1F9);
        hline(p, L + 1, R - 1, B - 2, 0x47C2FC);
        hline(p, L, R, B - 3, 0x00A9F8);
        sides(0x99A8AC, 0xFFFFFF);
        return;
    case FaceState::Pressed:
        FillOrFrameRect(p, r, SysColor(kColor3dLight), true);
        hline(p, L + 2, R - 2, B - 1, 0x7DD2FA);
        hline(p, L + 1, R - 1, B - 2, 0xB1E4FC);
        hline(p, L, R, B - 3, 0x63C8F7);
        sides(0x717C80, 0xCCCCCC);
        return;
    }
}

void DrawGlassHeader(QPainter& p, const QRect& r, FaceState state, bool bar, bool builtIn, OleColor from,
                     OleColor to)
{
    const int L = r.left(), T = r.top(), R = r.left() + r.width(), B = r.top() + r.height();
    if (state == FaceState::Normal) {
        const OleColor face = TranslateColor(kButtonFace);
        // Style 7 derives both colours from the button face, and style 6 derives them from to.
        const OleColor c1 = builtIn ? shift(face, -20) : to;
        const OleColor c2 = builtIn ? shift(face, -25) : shift(to, -5);
        // The bar variant is a single gradient with one bottom line.
        if (bar) {
            GradientRect(p, r, shift(c1, 40), c1, true);
            hline(p, L + 2, R - 2, B - 1, c1);
            return;
        }
        // Band heights follow the bottom coordinate, as the face always has.
        const int h = roundEven(B * 0.12);
        GradientRect(p, edges(L, T, R, T + h), shift(c1, 30), c1, true);
        GradientRect(p, edges(L, T + h, R, B - h), c1, shift(c2, 30), true);
        GradientRect(p, edges(L, B - h, R, B), shift(c2, 30), c2, true);
        if (builtIn)
            hline(p, L + 2, R - 2, B - 1, 0xBFBFBF);
        DrawGridLine(p, R - 2, T + 2, R - 2, B - 4, c2);
        DrawGridLine(p, L, T + 3, L, B - 3, 0xFFFFFF);
        return;
    }
    // Hot and Pressed faces take their base from from, or from fixed colours in style 7.
    const OleColor cf = builtIn ? 0xFBEFCC : from;
    const OleColor c2 = builtIn ? 0xE6C97C : shift(from, -5);
    const int R1 = R - 1;
    // With B = 25, h is 7. The two Hot gradients overlap, and the second is painted over the
    // first.
    const int h = roundEven(B * 0.28);
    if (state == FaceState::Hot) {
        GradientRect(p, edges(L, T, R1, B - h), shift(cf, 15), shift(cf, 5), true);
        GradientRect(p, edges(L, T + h, R1, B), cf, shift(c2, 30), true);
    } else {
        GradientRect(p, edges(L, T, R1, B - h), cf, shift(cf, -10), true);
        GradientRect(p, edges(L, T + h, R1, B - 5), cf, shift(c2, 10), true);
        GradientRect(p, edges(L, B - 5, R1, B), shift(c2, 10), c2, true);
    }
    // The frame covers all of r, including the column that R1 left out.
    FillOrFrameRect(p, r, to, false);
}

void DrawHeaderFace(QPainter& p, const QRect& r, int style, FaceUse use, FaceState state, OleColor from,
                    OleColor to)
{
    // Only column headers and the corner cell count as header, so the caption and totals line take
    // the bar and bottom-only variants.
    const bool header = use == FaceUse::HeaderCell;
    switch (style) {
    case 0:
        DrawPushFace(p, r, false, state == FaceState::Pressed);
        return;
    case 1:
        // Style 1 is flat when Normal, raised when Hot and flat again when Pressed.
        DrawPushFace(p, r, state == FaceState::Normal, state == FaceState::Pressed);
        return;
    case 2:  // no visual styles here: the Office fallback
        DrawOfficeHeader(p, r, state, false, false, from, to);
        return;
    case 3:
        DrawGradientHeader(p, r, state, from, to);
        return;
    case 4:  // the caption band takes the bottom-only variant
        DrawOfficeHeader(p, r, state, use == FaceUse::Caption, false, from, to);
        return;
    case 5:  // the caption band and the totals line take the bottom-only variant
        DrawOfficeHeader(p, r, state, !header, true, from, to);
        return;
    case 6:
    case 7:
        DrawGlassHeader(p, r, state, !header, style == 7, from, to);
        return;
    // Styles outside 0 to 7 paint nothing.
    default:
        return;
    }
}

void DrawCheckBox(QPainter& p, QRect r, bool checked)
{
    int top = r.top(), bottom = r.top() + r.height();
    // d is half of (14 - height), truncated toward zero. A height of 30 gives d = -8, so top and
    // bottom each move 8 pixels inward and leave 14. A height of 15 gives d = 0, so nothing
    // shrinks. Rectangles 14 pixels high or less are kept.
    const int d = (top + 14 - bottom) / 2;
    if (d < 0) {
        top -= d;
        bottom += d;
    }
    const int side = std::min(r.width(), bottom - top);
    // A box side of less than 4 pixels draws nothing.
    if (side < 4)
        return;
    const QRect box(r.left() + (r.width() - side) / 2, top + (bottom - top - side) / 2, side, side);
    FillOrFrameRect(p, box, systemColor(kColorWindow), true);
    FillOrFrameRect(p, box, SysColor(kColorButtonShadow), false);
    if (!checked)
        return;
    p.save();
    // Antialiasing is switched off so the one-pixel strokes land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qc(SysColor(kColorWindowText)), 1));
    // The tick is three one-pixel strokes stacked vertically. With side 14, x is left+3 and y is
    // top+7, and each stroke goes down to x+2 and then up to x+8, five pixels above y.
    const int x = box.left() + side / 4, y = box.top() + side / 2;
    for (int i = 0; i < 3; ++i) {
        p.drawLine(x, y - 1 + i, x + 2, y + 1 + i);
        p.drawLine(x + 2, y + 1 + i, x + side / 2 + 1, y - side / 4 - 1 + i);
    }
    p.restore();
}

void DrawCellText(QPainter& p, const QString& text, const QRect& r, int flags, bool ellipsis)
{
    if (text.isEmpty() || r.width() <= 0 || r.height() <= 0)
        return;
    // Right wins over Center, and left is the default.
    int align = (flags & TextFlag::Right) ? Qt::AlignRight : (flags & TextFlag::Center) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (flags & TextFlag::SingleLine) {
        align |= (flags & TextFlag::Bottom) ? Qt::AlignBottom : (flags & TextFlag::VCenter) ? Qt::AlignVCenter : Qt::AlignTop;
        QString line = text;
        // Line breaks become spaces so the text stays on one line. Elision then cuts the text to
        // r.width().
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        if (ellipsis)
            line = p.fontMetrics().elidedText(line, Qt::ElideRight, r.width());
        p.drawText(r, align | Qt::TextSingleLine, line);
        return;
    }
    QString body = text;
    // Removing CR turns CR LF into LF. Multi-line text is always top-aligned and wraps only with
    // WordBreak.
    body.remove(u'\r');
    p.drawText(r, align | Qt::AlignTop | ((flags & TextFlag::WordBreak) ? Qt::TextWordWrap : 0), body);
}

QString WrapText(const QFont& font, const QString& text, int width, int lineLimit)
{
    const QFontMetrics fm(font);
    QString source = text.trimmed();
    // Only CR LF pairs are turned into spaces here, so a lone LF stays in the text.
    source.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QStringList finished;
    QString current;
    int breakAt = -1;  // position in `current` just after a break character
    for (const QChar ch : source) {
        current += ch;
        // Only ASCII letters and '_' count as word characters. Digits, spaces, punctuation and
        // non-ASCII characters all allow a break just after them.
        const bool letter = (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || ch == u'_';
        if (!letter)
            breakAt = static_cast<int>(current.size());
        // Example: when "ab cd" reaches the width at 'd', breakAt is 3, so "ab" is finished and
        // "cd" carries on. With no break point yet, the line grows past the width.
        if (fm.horizontalAdvance(current) >= width && breakAt > 0) {
            finished << current.left(breakAt).trimmed();
            current = current.mid(breakAt).trimmed();
            // After a break, only a later break character can set a new break point.
            breakAt = -1;
            // Once the limit is reached, the rest of the source is dropped.
            if (lineLimit > 0 && finished.size() == lineLimit)
                break;
        }
    }
    if (lineLimit <= 0 || finished.size() < lineLimit) {
        finished << current;
        // An empty pending line after finished lines is dropped. Empty input returns an empty
        // string.
        if (finished.size() > 1 && current.isEmpty())
            finished.removeLast();
        return finished.join(QStringLiteral("\r\n"));
    }
    // The limit was reached: the pending text is cut and the last line ends
    // with an ellipsis.
    QString tail = current.isEmpty() ? QString() : u' ' + current.left(current.size() - 1);
    QString last = finished.takeLast() + tail;
    last = last.left(std::max<qsizetype>(0, last.size() - 3)).trimmed() + QStringLiteral("...");
    finished << last;
    return finished.join(QStringLiteral("\r\n"));
}

}  // namespace corvane
