// Tool tips of GridView: a cell whose text does not fit shows its whole text
// in a small window over the cell once the mouse has rested on it for 1.5
// seconds. The wait is a timer, so the grid's window keeps running normally
// meanwhile; a press ends it, and a press with no wait running makes the next
// wait end without a tip.

#include "controls/gridtooltip.h"

#include "controls/gridformat.h"
#include "controls/gridview.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace corvane {

// Tool-tip flags keep the window frameless, above other windows and out of the focus chain; it is
// disabled so it takes no input, and it stays hidden until ShowCellToolTip.
GridToolTipWindow::GridToolTipWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("picToolTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setEnabled(false);
    hide();
}

void GridToolTipWindow::setContent(const QString& text, const QRect& textRect, int flags)
{
    text_ = text;
    textRect_ = textRect;
    flags_ = flags;
    update();
}

void GridToolTipWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The background is filled with the system info colour, a black frame is drawn over its edge,
    // and the text goes into textRect_ with the grid's own text drawer and flags.
    FillOrFrameRect(p, rect(), SysColor(kColorInfoBack), true);
    FillOrFrameRect(p, rect(), 0x000000, false);
    p.setPen(Qt::black);
    p.setFont(font());
    DrawCellText(p, text_, textRect_, flags_, false);
}

namespace {

int roundEven(double v)
{
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5
    // gives 2, 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

QWidget* GridView::toolTipWindow() const
{
    return toolTip_;
}

void GridView::HideToolTip()
{
    if (toolTip_)
        toolTip_->hide();
}

void GridView::ScheduleToolTip(int row, int position)
{
    const GridModel& g = *model_;
    // Only one wait runs at a time; a running timer is left alone, not restarted.
    if (!g.AutoToolTips() || toolTipTimer_.isActive())
        return;
    if (row < 0 || position < 0 || position >= g.Cols() || EditPending())
        return;
    const int k = g.ColOrder()[static_cast<size_t>(position)];
    // Check-box cells and empty cells never get a tip.
    if (g.ColType(k) == GridColType::CheckBox || g.CellText(row, k).isEmpty())
        return;
    if (toolTipCancel_) {  // a press came first: this wait ends without a tip
        toolTipCancel_ = false;
        return;
    }
    // The single-shot 1500 ms timer ends in toolTipTimeout.
    toolTipTimer_.start();
}

void GridView::toolTipTimeout()
{
    // The tip is shown for the cell under the mouse when the wait ends, and the cancel flag is
    // cleared in either case.
    if (!toolTipCancel_)
        ShowCellToolTip(mouseRow_, mouseColPos_);
    toolTipCancel_ = false;
}

void GridView::CancelToolTip()
{
    // A press during a wait stops it; with no wait running, the flag makes the next
    // ScheduleToolTip return once without starting one.
    if (toolTipTimer_.isActive()) {
        toolTipTimer_.stop();
        toolTipCancel_ = false;
    } else {
        toolTipCancel_ = true;
    }
}

QFont GridView::cellFont(int row, int column) const
{
    const GridModel& g = *model_;
    // The grid font is the base; the cell's format may replace the family and the cell decides
    // bold and italic, while the size stays the grid's.
    QFont font = g.Font();
    const GridCellFormat look = g.cellLook(row, column);
    if (!look.CellFontName.isEmpty())
        font.setFamily(look.CellFontName);
    font.setBold(g.CellFontBold(row, column));
    font.setItalic(g.CellFontItalic(row, column));
    return font;
}

bool GridView::CellTextClipped(int row, int position) const
{
    // A cell counts as clipped exactly when a tip layout would be shown for it.
    return toolTipLayout(row, position).shown;
}

GridView::ToolTipLayout GridView::toolTipLayout(int row, int position) const
{
    ToolTipLayout out;
    const GridModel& g = *model_;
    // Each early return gives the default layout, so shown keeps its default.
    if (row < 0 || position < 0 || position >= g.Cols() || row > g.LastRow() || EditPending())
        return out;
    const int k = g.ColOrder()[static_cast<size_t>(position)];
    const GridColumn* col = g.column(k);
    const GridCell* cell = g.cellAt(row, k);
    if (!col || !cell || cell->CellText.isEmpty() || col->ColType == GridColType::CheckBox)
        return out;
    out.font = cellFont(row, k);
    const QFontMetrics fm(out.font);
    out.text = col->ColFormat.isEmpty() ? cell->CellText : gridFormatText(cell->CellText, col->ColFormat);
    // Padding scales with the font: if the eight letters measure 70 px, pad is 5.
    int pad = roundEven(fm.horizontalAdvance(QStringLiteral("ABCDWXYZ")) / 14.0);
    const int vpad = 2 * g.MinVerticalOffset() + 2;
    const int rowHeight = g.RowHeight(row);
    int tw = fm.horizontalAdvance(out.text);
    const GridImageList* images = g.ImageList();
    const int imageWidth = images ? images->imageWidth() : 0;
    // a is the room for text: column width, less the first column's indent when it is at least 4,
    // then less pad, and less the image width when the cell has an image.
    int a = col->ColWidthPixels;
    if (k == 0 && FirstColumnIndent() >= 4)
        a -= FirstColumnIndent();
    // tw is never narrower than the column's usable width, so the tip is at least as wide as the
    // cell's text area.
    if (tw < a)
        tw = a;
    a -= pad;
    if (g.cellLook(row, k).CellImage != 0)
        a -= imageWidth;
    bool fits = true;
    // Wrapped text must fit both the row height with vertical padding and the narrowed width;
    // unwrapped text only the width.
    if ((cell->CellFlags & GridCellFlag::WordWrap) && g.AllowWordWrap()) {
        if (g.HeaderTextHeight() + vpad < rowHeight && looks_.ExpandRowImage > 0)
            a -= pad + imageWidth;
        a -= 2;
        const QRect wrapped =
            fm.boundingRect(QRect(0, 0, std::max(1, col->ColWidthPixels), 1 << 20), Qt::TextWordWrap, out.text);
        fits = !(rowHeight < wrapped.height() + vpad || a < wrapped.width() + pad);
    } else {
        fits = !(a < fm.horizontalAdvance(out.text) + pad);
    }
    if (fits)
        return out;

    // The tip itself doubles the padding and measures the text wrapped at tw.
    pad *= 2;
    QRect measured = fm.boundingRect(QRect(0, 0, std::max(1, tw), 1 << 20), Qt::TextWordWrap, out.text);
    int left = 0, right = 0;
    GetColumnExtent(position, left, right);
    const int top = std::max(0, RowTop(row));
    out.origin = viewport()->mapToGlobal(QPoint(left, top));
    const QScreen* screen = viewport()->screen();
    // Without a screen the right edge is placed past the tip, so room exceeds tw and no rewrap
    // happens.
    const int screenRight = screen ? screen->geometry().right() + 1 : out.origin.x() + tw + pad + 10;
    const int room = screenRight - out.origin.x();
    bool rewrapped = false;
    // A tip that would run past the screen's right edge is narrowed to the remaining room less
    // padding and the text is wrapped again.
    if (room < tw) {
        tw = room - pad;
        measured = fm.boundingRect(QRect(0, 0, std::max(1, tw), 1 << 20), Qt::TextWordWrap, out.text);
        rewrapped = true;
    }
    const int tipLeft = position == 0 ? 2 : -1;
    const int tipRight = measured.width() + pad + 3;
    // The tip is one row high unless the wrapped text is taller; then it is the text height plus
    // vertical padding.
    const int tipBottom = measured.height() >= rowHeight ? measured.height() + vpad : rowHeight;
    out.size = QSize(tipRight, tipBottom);
    out.textRect = edges(tipLeft + 3, -1, tipRight - 6, tipBottom);
    const bool lineBreak = out.text.contains(u'\r') || out.text.contains(u'\n');
    // Text with line breaks, or rewrapped for the screen, is drawn wrapped; otherwise it keeps the
    // cell's alignment on one line.
    out.flags = lineBreak || rewrapped ? TextFlag::WordBreak
                                       : cell->CellAlignment | TextFlag::WordBreak | TextFlag::SingleLine;
    out.shown = true;
    return out;
}

void GridView::ShowCellToolTip(int row, int position)
{
    if (row < 0)
        return;
    HideToolTip();
    const ToolTipLayout tip = toolTipLayout(row, position);
    if (!tip.shown)
        return;
    QFont font = tip.font;
    // Only the point size is reset to the grid font's; family, bold and italic stay the cell's.
    font.setPointSizeF(model_->Font().pointSizeF());
    toolTip_->setFont(font);
    toolTip_->setContent(tip.text, tip.textRect, tip.flags);
    // The origin is the cell's top-left in global coordinates, its top clamped to the viewport's
    // top.
    toolTip_->setGeometry(QRect(tip.origin, tip.size));
    toolTip_->show();  // a tool window stays above the others
}

}  // namespace corvane
