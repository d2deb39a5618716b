// The painting pass of GridView: background, caption band, column headers,
// each visible row (row number, background or selection bar, cells, row
// line), the totals or closing line, the column lines and the focus
// rectangle. Only rows and columns on screen are visited.

#include "controls/gridformat.h"
#include "controls/gridview.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace corvane {

namespace {

// std::nearbyint rounds by the current floating-point rounding mode, which by default sends halves
// to the even neighbour: 2.5 gives 2 and 3.5 gives 4. So centring and scaling below can land one
// pixel off a plain round-half-up.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Accepts exactly the codes built as a horizontal part (0, 1 or 2 in the low two bits) plus a
// vertical part (0, 4 or 8). Codes such as 3, 7 or 11 fail, and CellItemRect then falls back to a
// rectangle at the row-number edge.
bool nineCodes(int code)
{
    return code == 0 || code == 1 || code == 2 || code == 4 || code == 5 || code == 6 || code == 8 || code == 9
        || code == 10;
}

/// An image of the list as drawn: in a highlighted row with
/// ApplySelectionToImages it is shaded with the selection colour, as the
/// image list's "selected" style does.
void drawListImage(QPainter& p, int x, int y, QImage img, bool selected, OleColor selection)
{
    if (img.isNull())
        return;
    if (selected) {
        // The shade must land on a premultiplied copy. SourceAtop then tints only the pixels the
        // image already covers, so transparent areas stay transparent, and the tint is
        // half-transparent through alpha 128.
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter shade(&img);
        shade.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor c = toQColor(selection);
        c.setAlpha(128);
        shade.fillRect(img.rect(), c);
    }
    p.drawImage(x, y, img);
}

// Cell pictures arrive as a QVariant holding either a QImage or a QPixmap. Any other content gives
// a null image, which DrawCell treats as no picture, and then falls back to the list image.
QImage pictureOf(const QVariant& picture)
{
    if (picture.typeId() == QMetaType::QImage)
        return picture.value<QImage>();
    if (picture.typeId() == QMetaType::QPixmap)
        return picture.value<QPixmap>().toImage();
    return {};
}

}  // namespace

// Positions up to FreezeAtCol are always painted; the rest only from `first` on. With FreezeAtCol
// 1 and first 5, positions 0, 1, 5, 6 and onward are drawn, while 2 to 4 are scrolled out.
bool GridView::positionShown(int position, int first) const
{
    return position <= looks_.FreezeAtCol || position >= first;
}

OleColor GridView::headerFaceColor() const
{
    // Theme styles 3 and 5 blend the two custom colours with weight 128, and style 6 shifts the
    // "to" colour by 50. Every other style uses the plain button face.
    switch (looks_.ThemeStyle) {
    case 3:
    case 5:
        return BlendColors(looks_.ThemeCustomColorFrom, looks_.ThemeCustomColorTo, 128);
    case 6:
        return ShiftColor(looks_.ThemeCustomColorTo, 50);
    default:
        return kButtonFace;
    }
}

int GridView::FirstColumnIndent() const
{
    return model_->RowTextLeft();
}

int GridView::rowsPerPage() const
{
    // Counts only whole rows of the default height, whatever the real row heights are. For
    // example, a viewport 300 high with headers ending at 40 and rows of 20 gives 260 / 20 = 13.
    // The max(1, …) guards a zero row height.
    const int room = viewport()->height() - model_->HeaderBottom();
    return std::max(0, room / std::max(1, model_->DefaultRowHeight()));
}

int GridView::computeRowNumberWidth(QPainter& p, int pageLastRow) const
{
    if (!model_->ShowRowNumbers())
        return 0;
    // Row numbers are shown as r + 1, so the widest label is the last row on this page plus one
    // (ShowRowNumbersVary) or the grid's last row plus one. If digits are 7 pixels wide, "100000"
    // is 42 pixels, which gives a width of 47; the floor is 19.
    const int n = looks_.ShowRowNumbersVary ? pageLastRow + 1 : model_->LastRow() + 1;
    const int width = p.fontMetrics().horizontalAdvance(QString::number(n)) + 5;
    return std::max(width, 19);
}

void GridView::DrawGridPass(QPainter& p, bool hideFocus)
{
    GridModel& g = *model_;
    const int surfaceW = p.device()->width();
    const int surfaceH = p.device()->height();

    // If the horizontal bar sits inside the frozen block, the first scrolled column is pushed past
    // it and the bar is moved to match. With FreezeAtCol 2 and the bar at 1, both become 3.
    int first = FirstScrolledColumn();
    if (first < looks_.FreezeAtCol) {
        first = looks_.FreezeAtCol + 1;
        SetBarPos(0, first);
    }
    const OleColor lineColour = TranslateColor(looks_.GridColor);
    const OleColor faceColour = headerFaceColor();
    const int style = looks_.ThemeStyle;
    // Only the themed styles 3, 5 and 6 get a separator darker than the header face between row
    // numbers; the others pass 0.
    const OleColor separator = (style == 3 || style == 5 || style == 6) ? ShiftColor(faceColour, -40) : 0;
    const int lineWidth = looks_.GridLineWidth;

    // The whole surface is filled first, so any area right of the last column or below the last
    // row shows BackColorBkg.
    p.fillRect(QRect(0, 0, surfaceW, surfaceH), toQColor(g.BackColorBkg()));
    p.setFont(g.Font());

    // With no rows, only the caption and headers are drawn, and RequestRowData(-1) tells listeners
    // that no row is on screen.
    if (g.LastRow() < 0) {
        DrawCaption(p);
        DrawHeaderRow(p);
        emit RequestRowData(-1);
        return;
    }

    // `top` is clamped to the last row. pageLast is only an estimate from default-height rows and
    // may be corrected below.
    int top = std::min(GetBarPos(1), g.LastRow());
    int pageLast = std::min(top + rowsPerPage(), g.LastRow());
    // A provisional visible range for this pass. It is narrowed to the row where painting actually
    // stopped once the row loop is done.
    g.setVisibleRowRange(top, g.RowLastVisible());

    // After a Down-arrow move onto a tall row, keep the current row in view.
    const int current = g.row();
    // Row 0 is excluded. `units` counts the rows from top to the current row, measured in
    // default-row heights, and `used` counts their pixels (plus the totals line).
    if ((g.AllowWordWrap() || g.AllowRowResizing()) && current > 0 && lastKeyCode_ == 40) {
        const int room = viewport()->height() - g.HeaderBottom();
        int used = g.TotalsLineShow() ? g.DefaultRowHeight() : 0;
        int units = top;
        for (int r = top; r <= pageLast; ++r) {
            if (g.RowVisible(r)) {
                units += roundEven(static_cast<double>(g.RowHeight(r)) / std::max(1, g.DefaultRowHeight()));
                used += g.RowHeight(r);
            }
            if (r == current)
                break;
        }
        // If the current row ends past the page in both measures, top moves down by the overshoot
        // but never past the current row. For example, take top 0, pageLast 10, a room of 200,
        // rows 0–9 at 20 pixels and current row 10 at 60 pixels. Then units is 13 and used is 260,
        // so top becomes 3.
        if (units > pageLast && used > room) {
            top = std::min(top + units - pageLast, current);
            SetBarPos(1, top);
            pageLast = top + rowsPerPage();
        }
        pageLast = std::min(pageLast, g.LastRow());
    }

    // The width is measured with the body font set above and stored on the model before the
    // caption and headers are drawn, because both read RowNumberWidth.
    const int rnw = computeRowNumberWidth(p, pageLast);
    g.setRowNumberWidth(rnw);
    DrawCaption(p);
    const int columnsRight = DrawHeaderRow(p);

    // The stripe starts from the parity of the first visible row and is flipped once per painted
    // row. Hidden rows therefore do not break the alternation: an even first row gets BackColor
    // and the next painted row gets BackColorEvenRows.
    bool toggle = false;
    for (int r = top; r <= g.LastRow(); ++r) {
        if (g.RowVisible(r)) {
            toggle = (r % 2) == 1;
            break;
        }
    }

    int y = g.HeaderBottom();
    int stoppedAt = g.LastRow() + 1;
    bool painted = false;
    const std::vector<int>& order = g.ColOrder();
    for (int r = top; r <= g.LastRow(); ++r) {
        const GridRow* row = g.rowAt(r);
        // Group header rows are painted even when they are not marked visible.
        if (!row || !(row->RowVisible || row->RowGroupHeader != 0))
            continue;
        painted = true;
        toggle = !toggle;
        const OleColor stripe =
            (toggle || !g.BackColorEvenRowsEnabled()) ? g.BackColor() : g.BackColorEvenRows();
        const int h = row->RowHeight;
        if (g.ShowRowNumbers()) {
            FillOrFrameRect(p, edges(0, y, rnw, y + h), faceColour, true);
            p.setPen(toQColor(looks_.ForeColorHdr));
            DrawCellText(p, QString::number(r + 1), edges(0, y, rnw - 3, y + h),
                         TextFlag::Right | TextFlag::VCenter | TextFlag::SingleLine, g.DisplayEllipsis());
        }
        // A selected row shows the selection bar only under multi-select or FocusRowHighlight;
        // otherwise it is striped like any other row.
        const bool highlighted =
            (row->RowFlags & GridRowFlag::Selected) && (g.MultiSelect() > 0 || looks_.FocusRowHighlight);
        if (!highlighted) {
            FillOrFrameRect(p, edges(rnw, y + 1, columnsRight, y + h + 1), stripe, true);
        } else {
            int start = rnw - 1;
            // When no column is scrolled out, the first column's indent keeps the stripe colour,
            // up to RowTextLeft and no wider than the column. The bar then starts just after it,
            // overlapping by one pixel.
            if (first == 0 && !order.empty()) {
                const int lead = std::min(g.ColWidthPixels(order[0]), g.RowTextLeft());
                FillOrFrameRect(p, edges(rnw, y + 1, rnw + lead, y + h + 1), stripe, true);
                start = rnw + lead - 1;
            }
            OleColor highlight = g.BackColorSel();
            // AlphaBlendSelection blends with BackColor at weight 150. It blends the selection
            // colour, or the first cell's own back colour when that differs from BackColor.
            if (g.AlphaBlendSelection()) {
                const OleColor c = g.CellBackColor(r, 0);
                highlight = BlendColors(c == g.BackColor() ? g.BackColorSel() : c, g.BackColor(), 150);
            }
            const QRect bar = edges(start, y + 1, columnsRight, y + h + 1);
            // Style 0 fills the bar, and styles 1 and 2 draw a gradient toward BackColor with the
            // last argument true or false. Any other style paints nothing, so the row shows the
            // background fill from the start of the pass.
            switch (looks_.FocusRowHighlightStyle) {
            case 0:
                FillOrFrameRect(p, bar, highlight, true);
                break;
            case 1:
                GradientRect(p, bar, highlight, g.BackColor(), true);
                break;
            case 2:
                GradientRect(p, bar, highlight, g.BackColor(), false);
                break;
            default:
                break;
            }
        }
        // Cells are laid out left to right from the row-number edge by their pixel widths. Each
        // cell is clipped to its own rectangle, so text and images cannot spill into neighbours.
        // The loop stops once it passes the surface's right edge.
        int x = rnw;
        for (int pos = 0; pos < static_cast<int>(order.size()); ++pos) {
            const GridColumn* col = g.column(order[static_cast<size_t>(pos)]);
            if (!col || !positionShown(pos, first) || !col->ColVisible)
                continue;
            const QRect cell(x, y, col->ColWidthPixels, h);
            p.save();
            p.setClipRect(cell);
            DrawCell(p, r, pos, cell, highlighted);
            p.restore();
            x += col->ColWidthPixels;
            if (x > surfaceW)
                break;
        }
        // GridLines 1 or 3 give horizontal row lines, and 1 or 2 give the vertical column lines
        // drawn after the rows.
        if (looks_.GridLines == 1 || looks_.GridLines == 3)
            DrawGridLine(p, rnw, y, columnsRight, y, lineColour, lineWidth);
        if (g.ShowRowNumbers())
            DrawGridLine(p, 0, y, rnw, y, separator, lineWidth);
        y += h;
        // The row that crosses the bottom edge is painted partly and recorded as where painting
        // stopped.
        if (y > surfaceH) {
            stoppedAt = r;
            break;
        }
    }
    // If the loop ran out of rows, stoppedAt stays at LastRow + 1 and is clamped back here. Row
    // data is requested when space remains below the rows or painting reached the last row.
    const int lastVisible = std::min(stoppedAt, g.LastRow());
    g.setVisibleRowRange(top, lastVisible);
    const bool rowDataDue = y < surfaceH || stoppedAt >= g.LastRow();

    // Column lines end under the last painted row, or at the header bottom when no row was
    // painted.
    int linesBottom = painted ? y : g.HeaderBottom();
    // Without a totals line, a closing line is drawn under the rows. The totals line is drawn only
    // when every row down to the last fitted, and the column lines then run through it.
    if (!g.TotalsLineShow()) {
        DrawGridLine(p, 0, y, columnsRight, y, lineColour, lineWidth);
    } else if (stoppedAt > g.LastRow()) {
        DrawTotalsLine(p, y, columnsRight);
        linesBottom = y + g.DefaultRowHeight();
    }

    if (looks_.GridLines == 1 || looks_.GridLines == 2) {
        int x = rnw;
        // The left edge of the first shown column after the frozen block is drawn at double width.
        // frozenEdgeDrawn starts true when FreezeAtCol is negative, so no double line appears
        // then. For example, with FreezeAtCol 1 and line width 1, that edge is 2 pixels wide.
        bool frozenEdgeDrawn = looks_.FreezeAtCol < 0;
        for (int pos = 0; pos < static_cast<int>(order.size()); ++pos) {
            const GridColumn* col = g.column(order[static_cast<size_t>(pos)]);
            if (!col || !positionShown(pos, first) || !col->ColVisible)
                continue;
            int width = lineWidth;
            if (!frozenEdgeDrawn && pos > looks_.FreezeAtCol) {
                width = 2 * lineWidth;
                frozenEdgeDrawn = true;
            }
            DrawGridLine(p, x, g.HeaderBottom(), x, linesBottom, lineColour, width);
            x += col->ColWidthPixels;
        }
        // The right edge of the last shown column.
        DrawGridLine(p, x, g.HeaderBottom(), x, linesBottom, lineColour, lineWidth);
    }

    // The focus rectangle is drawn last so that it lies over cells and grid lines.
    if (!hideFocus)
        DrawFocusRect(p, columnsRight);
    // DrawCell leaves its own cell font on the painter, so the body font is restored here.
    p.setFont(g.Font());
    if (rowDataDue)
        emit RequestRowData(lastVisible);
}

void GridView::DrawTotalsLine(QPainter& p, int y, int columnsRight)
{
    GridModel& g = *model_;
    // The face starts one pixel below y, so the header-coloured line drawn next sits on the totals
    // line's top edge.
    const QRect face = edges(0, y + 1, columnsRight, y + g.DefaultRowHeight() + 1);
    DrawHeaderFace(p, face, looks_.ThemeStyle, FaceUse::TotalsLine, FaceState::Normal, looks_.ThemeCustomColorFrom,
                   looks_.ThemeCustomColorTo);
    DrawGridLine(p, 0, y, columnsRight, y, looks_.ForeColorHdr, looks_.GridLineWidth);
    p.setPen(toQColor(looks_.ForeColorHdr));
    p.setFont(g.Font());
    const int first = FirstScrolledColumn();
    int x = g.RowNumberWidth();
    const std::vector<int>& order = g.ColOrder();
    for (int pos = 0; pos < static_cast<int>(order.size()); ++pos) {
        const int k = order[static_cast<size_t>(pos)];
        const GridColumn* col = g.column(k);
        if (!col || !positionShown(pos, first) || !col->ColVisible)
            continue;
        // Numeric columns show the model's totals text; every other column shows its fixed
        // TotalsLineCaption.
        const QString text = col->ColType == GridColType::Numeric ? g.TotalsLineText(k) : col->TotalsLineCaption;
        DrawCellText(p, text, edges(x + 3, y + 3, x + col->ColWidthPixels - 3, y + g.DefaultRowHeight()),
                     col->ColAlignment, g.DisplayEllipsis());
        x += col->ColWidthPixels;
    }
}

void GridView::DrawFocusRect(QPainter& p, int columnsRight)
{
    GridModel& g = *model_;
    const int current = g.row();
    // FocusRectMode 0 draws nothing, and RowTop's -1 means the current row is not on screen.
    if (current < 0 || g.FocusRectMode() == 0)
        return;
    const int top = RowTop(current);
    if (top < 0)
        return;
    const int h = g.RowHeight(current);
    int left = 1;
    int right = columnsRight;
    // Mode 2 frames only the current cell. Because right starts at the row-number width, a column
    // scrolled out to the left leaves it there, and the check below then draws nothing. Other
    // modes span the row from x = 1 to the columns' right edge.
    if (g.FocusRectMode() == 2) {
        right = g.RowNumberWidth();
        GetColumnExtent(g.CurrentColPosition(), left, right);
    }
    if (right <= g.RowNumberWidth())
        return;
    const QRect r = edges(left, top + 1, right, top + h);
    // With FocusRowHighlight the frame uses FocusRectColor; otherwise it is the selection colour
    // shifted by -50.
    const OleColor colour =
        looks_.FocusRowHighlight ? looks_.FocusRectColor : ShiftColor(g.BackColorSel(), -50);
    switch (looks_.FocusRectStyle) {
    case 0: {
        p.save();
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Style 0 XORs a dotted white outline into the pixels beneath, inverting them. This draws
        // a dotted rectangle.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.restore();
        break;
    }
    case 1:
        p.save();
        // Style 1 is a solid 3-pixel outline, and style 2 calls FillOrFrameRect with false, where
        // the background fills pass true.
        p.setPen(QPen(toQColor(colour), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.restore();
        break;
    case 2:
        FillOrFrameRect(p, r, colour, false);
        break;
    default:
        break;
    }
}

void GridView::DrawCaption(QPainter& p)
{
    GridModel& g = *model_;
    if (g.Caption().isEmpty())
        return;
    p.setFont(g.FontHeader());
    // VisibleWidth is in twips and is converted to pixels. The band reaches one pixel past each
    // side so that the face's edges fall outside the surface.
    const int visiblePixels = roundEven(VisibleWidth() / g.TwipsPerPixel());
    const QRect bar = edges(-1, 0, visiblePixels + 1 + g.RowNumberWidth(), g.CaptionHeight());
    DrawHeaderFace(p, bar, looks_.ThemeStyle, FaceUse::Caption, FaceState::Normal, looks_.ThemeCustomColorFrom,
                   looks_.ThemeCustomColorTo);
    p.setPen(toQColor(looks_.ForeColorHdr));
    // The caption text is inset 15 pixels on each side and starts an eighth of the band's height
    // from the top.
    const QRect text = edges(bar.left() + 15, g.CaptionHeight() / 8, bar.left() + bar.width() - 15,
                             bar.top() + bar.height());
    DrawCellText(p, g.Caption(), text, g.CaptionAlignment(), g.DisplayEllipsis());
    p.setFont(g.Font());
}

int GridView::DrawHeaderRow(QPainter& p)
{
    GridModel& g = *model_;
    // With no columns this returns 0 as the columns' right edge, so row fills and lines have no
    // width.
    if (g.Cols() == 0)
        return 0;
    if (g.ShowRowNumbers())
        DrawHeaderCell(p, -1, FaceState::Normal, true);
    const int first = FirstScrolledColumn();
    int x = 0;
    const std::vector<int>& order = g.ColOrder();
    for (int pos = 0; pos < static_cast<int>(order.size()); ++pos) {
        const int k = order[static_cast<size_t>(pos)];
        const GridColumn* col = g.column(k);
        if (!col || !positionShown(pos, first) || !col->ColVisible)
            continue;
        // ColLeft is recorded relative to the row-number edge even when headers are hidden,
        // because DrawHeaderCell returns before painting in that case. CellItemRect and the cell
        // helpers rely on these offsets, while hidden and scrolled-out columns keep their previous
        // values.
        g.setColLeft(k, x);
        DrawHeaderCell(p, pos, pos == hoverCol_ ? FaceState::Hot : FaceState::Normal, false);
        x += col->ColWidthPixels;
    }
    // The right edge of the last shown column on the surface: row-number width plus the sum of
    // shown widths.
    return g.RowNumberWidth() + x;
}

void GridView::DrawHeaderCell(QPainter& p, int position, FaceState state, bool corner)
{
    GridModel& g = *model_;
    if (!g.ColumnHeaders() || (position < 0 && !corner))
        return;
    p.setFont(g.FontHeader());
    // A pressed header overrides hover. When sorting, swapping and dragging are all off, a header
    // never shows hot or pressed.
    if (position >= 0 && position == pressedCol_)
        state = FaceState::Pressed;
    if (!g.AllowColumnSort() && !g.AllowColumnSwap() && !g.AllowColumnDrag())
        state = FaceState::Normal;
    const int rnw = g.RowNumberWidth();
    const int headerTop = g.CaptionHeight();
    const OleColor from = looks_.ThemeCustomColorFrom, to = looks_.ThemeCustomColorTo;
    if (corner) {
        // The corner above the row numbers starts at -1, so its left border lies off the surface.
        DrawHeaderFace(p, edges(-1, headerTop, rnw, g.HeaderBottom()), looks_.ThemeStyle, FaceUse::HeaderCell,
                       FaceState::Normal, from, to);
        p.setFont(g.Font());
        return;
    }
    const int k = g.ColOrder()[static_cast<size_t>(position)];
    const GridColumn* col = g.column(k);
    if (!col)
        return;
    const int left = col->ColLeft, width = col->ColWidthPixels;
    // Each face begins one pixel left of the column, overlapping its neighbour's right border.
    DrawHeaderFace(p, edges(left + rnw - 1, headerTop, left + width + rnw, g.HeaderBottom()), looks_.ThemeStyle,
                   FaceUse::HeaderCell, state, from, to);
    int textLeft = left + 3, textRight = left + width - 6;
    const bool primary = k == g.PrimarySortColumn(), secondary = k == g.SecondarySortColumn();
    // Sort arrows need a column at least 9 wide. The primary sort column gets a 9×5 arrow and the
    // secondary one a 6×3 arrow, 12 pixels in from the right. The text's right edge then moves in
    // to leave room.
    if (width >= 9 && (primary || secondary)) {
        if (primary)
            DrawSortArrow(p, left + width + rnw - 12, headerTop + 6, 9, 5, col->ColSortState);
        else
            DrawSortArrow(p, left + width + rnw - 12, headerTop + 6, 6, 3, col->ColSortState);
        textRight = left + width - 13;
    }
    // The text moves up one pixel on a hot header and down one on a pressed one.
    int textTop = headerTop + (state == FaceState::Hot ? -1 : state == FaceState::Pressed ? 1 : 0);
    QRect text = edges(textLeft + rnw + 2, textTop, textRight + rnw, g.HeaderBottom());
    p.setPen(toQColor(looks_.ForeColorHdr));
    if (g.ColumnHeaderLines() < 2) {
        DrawCellText(p, col->ColHeading, text, col->ColAlignment | TextFlag::SingleLine, g.DisplayEllipsis());
    } else {
        // Headings wrap to at most ColumnHeaderLines lines and are centred by the wrapped line
        // count. For example, a 30-pixel rectangle with two lines of 13 moves the top down by 2.
        // Only the horizontal alignment bits are kept.
        const QString wrapped = WrapText(g.FontHeader(), col->ColHeading, text.width(), g.ColumnHeaderLines());
        const int textHeight = p.fontMetrics().lineSpacing() * static_cast<int>(wrapped.count(u'\n') + 1);
        text.setTop(text.top() + roundEven((text.height() - textHeight) / 2.0));
        DrawCellText(p, wrapped, text, (col->ColAlignment & 3) | TextFlag::WordBreak, g.DisplayEllipsis());
    }
    p.setFont(g.Font());
}

void GridView::DrawSortArrow(QPainter& p, int x, int y, int w, int h, int direction)
{
    if (direction == 0)
        return;
    const OleColor colour = SysColor(kColor3dDarkShadow);
    // Each line is two pixels narrower than the one before, one from each side. A 9×5 arrow gives
    // widths 9, 7, 5, 3 and 1, and a 6×3 arrow gives 6, 4 and 2. Direction 2 puts the widest line
    // at the bottom, so the arrow points up; any other non-zero direction points down.
    for (int i = 0; i < h && w - 2 * i > 0; ++i) {
        const int row = direction == 2 ? y + h - 1 - i : y + i;
        DrawGridLine(p, x + i, row, x + i + w - 2 * i, row, colour);
    }
}

QRect GridView::CellItemRect(int kind, int position, const QRect& cell, int iw, int ih) const
{
    const GridModel& g = *model_;
    const GridColumn* col = g.column(g.ColOrder()[static_cast<size_t>(position)]);
    // Images follow the column's image alignment, and check boxes and whole-cell items follow the
    // column alignment. Kind 0 takes the cell's own size.
    const int code = kind == 2 ? col->ColImageAlignment : col->ColAlignment;
    const int w = kind == 0 ? cell.width() : iw;
    const int h = kind == 0 ? cell.height() : ih;
    if (!nineCodes(code))
        return QRect(g.RowNumberWidth(), 0, w, h);
    // x is measured from the row-number edge plus the ColLeft stored by the header pass, not from
    // cell.left(). A centred item 13 wide in an 80-wide cell gets base + nearbyint(33.5) = base +
    // 34, and a right-aligned one gets base + 66.
    const int base = g.RowNumberWidth() + col->ColLeft;
    int x = base + 1;
    if ((code & 3) == 1)
        x = base + roundEven(cell.width() / 2.0 - w / 2.0);
    else if ((code & 3) == 2)
        x = base + cell.width() - w - 1;
    // Vertical bits: 4 centres the item, 8 puts it 2 pixels above the bottom, and anything else
    // puts it 2 pixels below the top.
    int y = cell.top() + 2;
    if ((code & 12) == 4)
        y = cell.top() + roundEven(cell.height() / 2.0 - h / 2.0);
    else if ((code & 12) == 8)
        y = cell.top() + cell.height() - h - 2;
    return QRect(x, y, w, h);
}

void GridView::DrawCell(QPainter& p, int r, int position, const QRect& cellRect, bool highlighted)
{
    GridModel& g = *model_;
    const int k = g.ColOrder()[static_cast<size_t>(position)];
    const GridColumn* col = g.column(k);
    const GridRow* row = g.rowAt(r);
    const GridCell* cell = g.cellAt(r, k);
    if (!col || !row || !cell)
        return;
    const GridCellFormat look = g.cellLook(r, k);
    const int x = cellRect.left(), y = cellRect.top(), w = cellRect.width(), h = cellRect.height();
    const int rnw = g.RowNumberWidth();
    const GridImageList* images = g.ImageList();

    // Highlighted text keeps the selected foreground unless FocusRowHighlightKeepTextForecolor is
    // set. Unhighlighted cells paint their own background only when it differs from BackColor, so
    // they otherwise show the row's stripe.
    OleColor textColour = looks_.ForeColorSel;
    if (highlighted) {
        if (looks_.FocusRowHighlightKeepTextForecolor)
            textColour = look.CellForeColor;
    } else {
        if (look.CellBackColor != g.BackColor())
            FillOrFrameRect(p, cellRect, look.CellBackColor, true);
        textColour = look.CellForeColor;
    }

    QRect text = edges(x + 3, y, x + w - 3, y + h);
    // Position 0 also carries the row's check box (not on group headers) and the row image, whose
    // sign is ignored. Its text starts after RowTextLeft.
    if (position == 0) {
        if (g.RowCheckBoxes() && row->RowGroupHeader == 0)
            DrawCheckBox(p, edges(rnw + 3, y, rnw + g.CheckBoxSize(), y + h), row->RowFlags & GridRowFlag::Checked);
        if (images && row->RowImage != 0) {
            const int iy = g.CenterRowImage() ? y + (h - images->imageHeight()) / 2 : y + g.MinVerticalOffset();
            drawListImage(p, rnw + g.RowImageLeft(), iy, images->image(std::abs(row->RowImage)),
                          highlighted && g.ApplySelectionToImages(), g.BackColorSel());
        }
        text = edges(rnw + g.RowTextLeft() + 3, y, x + w - 3, y + h);
    }

    const bool group = row->RowGroupHeader != 0;
    // Check-box columns show only the box, centred by CellItemRect, with no text. Group header
    // rows leave them empty.
    if (col->ColType == GridColType::CheckBox) {
        if (!group)
            DrawCheckBox(p, CellItemRect(1, position, cellRect, g.CheckBoxSize(), g.CheckBoxSize()),
                         cell->CellFlags & GridCellFlag::Checked);
        return;
    }
    const bool progress = !group && col->ColType == GridColType::ProgressBar;
    if (!group && col->ColType == GridColType::Button) {
        // A button looks pressed only while the left button is down on this row and the current
        // column is this position. Its face covers the whole cell plus one pixel.
        const bool pressed = leftButtonDown_ && mouseDownRow_ == r && g.CurrentColPosition() == position;
        text = edges(x, y, x + w + 1, y + h + 1);
        DrawGradientHeader(p, text, pressed ? FaceState::Pressed : FaceState::Normal, looks_.ThemeCustomColorFrom,
                           looks_.ThemeCustomColorTo);
        textColour = kButtonText;
    } else if (progress) {
        const int value = g.CellProgressValue(r, k);
        if (value >= 1) {
            // The bar fills value percent of the width less 2. For example, w 102 and value 50
            // give 50, so the bar spans x + 2 to x + 50; values below 1 draw no bar.
            const int bw = roundEven((w - 2) / 100.0 * value);
            FillOrFrameRect(p, edges(x + 2, y + 2, x + bw, y + h - 2), g.CellProgressBarColor(), true);
        }
        text = edges(x + 3, y, x + w - 3, y + h);
    }

    QFont font = g.Font();
    if (!look.CellFontName.isEmpty())
        font.setFamily(look.CellFontName);
    // Bold, italic and underline come from the cell flags but are all off in progress cells.
    font.setBold(!progress && (cell->CellFlags & GridCellFlag::Bold));
    font.setItalic(!progress && (cell->CellFlags & GridCellFlag::Italic));
    font.setUnderline(!progress && (cell->CellFlags & GridCellFlag::Underline));
    p.setFont(font);

    // The text's room for wrap decisions is the cell width less 15, less one list image when the
    // cell or the row (at position 0) shows one.
    int avail = w - 15;
    const QString shown = col->ColFormat.isEmpty() ? cell->CellText : gridFormatText(cell->CellText, col->ColFormat);
    int flags = cell->CellAlignment | TextFlag::SingleLine;
    int image = look.CellImage;
    bool multi = shown.contains(u'\r') || shown.contains(u'\n');
    const int imageWidth = images ? images->imageWidth() : 0;
    const int imageHeight = images ? images->imageHeight() : 0;
    if (image != 0 || (position == 0 && row->RowImage != 0))
        avail -= imageWidth;
    // Wrapping needs both the model's AllowWordWrap and the cell's WordWrap flag. With
    // MinRowHeight set, a single-line text also counts as multi-line if WrapText would break it.
    if (g.AllowWordWrap() && (cell->CellFlags & GridCellFlag::WordWrap)) {
        if (g.MinRowHeight() > 0 && !multi)
            multi = WrapText(font, shown, avail).contains(u'\r');
        const int tw = p.fontMetrics().horizontalAdvance(shown);
        // The text wraps when it does not fit and the row is taller than the default, or when it
        // is already multi-line. WordBreak then replaces the cell alignment. The cell image
        // becomes ExpandRowImage when the wrapped height exceeds HeaderTextHeight, otherwise no
        // image.
        if ((tw + 6 > avail && h > g.DefaultRowHeight()) || multi) {
            const int th = p.fontMetrics()
                               .boundingRect(QRect(0, 0, std::max(avail, 1), h), Qt::TextWordWrap, shown)
                               .height();
            flags = TextFlag::WordBreak;
            image = th > g.HeaderTextHeight() ? looks_.ExpandRowImage : 0;
            text.setTop(text.top() + g.MinVerticalOffset());
        }
    }

    const QImage pic = pictureOf(g.CellPictureGet(r, k));
    // A picture takes precedence over any list image and is scaled to fit the cell with its aspect
    // ratio kept. For example, a 40×40 picture in an 80×20 cell gives ph/pw = 0.25 < 1, so pw
    // becomes 20 and it is drawn 20×20. The text is not narrowed for it.
    if (!pic.isNull() && pic.width() > 0) {
        QRect r2 = CellItemRect(0, position, cellRect, w, h);
        const double aspect = static_cast<double>(pic.height()) / pic.width();
        double pw = r2.width(), ph = r2.height();
        if (ph / pw > aspect)
            ph = aspect * pw;
        else
            pw = ph / aspect;
        const int code = col->ColImageAlignment;
        // Codes 2, 6 and 10 move the picture toward the right by the unscaled width less 5, and
        // code 5 centres it by the scaled width. Both apply only when the source is narrower than
        // the cell.
        if ((code == 2 || code == 6 || code == 10) && pic.width() < w)
            r2.moveLeft(r2.left() + w - pic.width() - 5);
        else if (code == 5 && pic.width() < w)
            r2.moveLeft(r2.left() + roundEven(std::abs(w - pw)) / 2 - 2);
        p.drawImage(QRect(r2.left(), r2.top(), roundEven(pw), roundEven(ph)), pic);
    } else if (image != 0 && images) {
        const QRect r2 = CellItemRect(2, position, cellRect, imageWidth, imageHeight);
        int offset = 0;
        // Each image alignment picks a vertical offset (top and bottom ones keep MinVerticalOffset
        // from the edge) and which side of the text gives up the image's width. Codes 0, 1, 4, 8
        // and 9 take from the left, and 2, 6 and 10 from the right.
        switch (col->ColImageAlignment) {
        case 0:
        case 1:
            offset = g.MinVerticalOffset();
            text.setLeft(text.left() + r2.width());
            break;
        case 2:
            offset = g.MinVerticalOffset();
            text.setRight(text.right() - r2.width());
            break;
        case 4:
            offset = (h - imageHeight) / 2;
            text.setLeft(text.left() + r2.width());
            break;
        case 6:
            offset = (h - imageHeight) / 2;
            text.setRight(text.right() - r2.width());
            break;
        case 8:
        case 9:
            offset = h - imageHeight - g.MinVerticalOffset();
            text.setLeft(text.left() + r2.width());
            break;
        case 10:
            offset = h - imageHeight - g.MinVerticalOffset();
            text.setRight(text.right() - r2.width());
            break;
        case 5:
            offset = (h - imageHeight - g.MinVerticalOffset()) / 2;
            text.setRight(r2.left());  // the text keeps the room left of the centred image
            break;
        default:
            break;
        }
        // The list image is skipped when its computed left lies off the surface to the left.
        if (r2.left() >= 0)
            drawListImage(p, r2.left(), y + offset, images->image(std::abs(image)),
                          highlighted && g.ApplySelectionToImages(), g.BackColorSel());
    }

    p.setPen(toQColor(textColour));
    DrawCellText(p, shown, text, flags, g.DisplayEllipsis());
}

}  // namespace corvane
