// Grid-wide properties, the layout metrics and the painting switch. A
// property's let stores the value, tells the host under its stored key
// (`propertyChanged`), then repaints or refreshes as the property needs.

#include "controls/gridmodel.h"

#include <cmath>

namespace corvane {

namespace {

// std::nearbyint rounds by the current floating-point rounding mode. In the default mode a tie
// goes to the even integer, so 22.5 becomes 22 and 23.5 becomes 24.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

// ---- painting switch and metrics ----------------------------------------------

void GridModel::setRedraw(bool value)
{
    // redraw_ keeps the host's setting, while paintingEnabled_ is the switch the drawing code
    // reads. Internal batching can lower paintingEnabled_ for a while, but never past redraw_.
    redraw_ = value;
    paintingEnabled_ = value;
    mark("Redraw");
    // Turning painting back on replays what was deferred while it was off: first the scroll-bar
    // notice, then a full refresh with fresh metrics.
    if (value) {
        if (pendingScrollBars_) {
            pendingScrollBars_ = false;
            emit scrollBarsChanged();
        }
        if (pendingRefresh_) {
            ComputeMetrics();
            emit refreshed();
            // DrawGrid(true) clears pendingRefresh_ again, so a later setRedraw(true) does not
            // repeat this refresh.
            DrawGrid(true);
        }
    } else {
        // Turning painting off drops anything already pending. Only changes made while painting
        // stays off are replayed when it comes back on.
        pendingRefresh_ = false;
        pendingScrollBars_ = false;
    }
}

void GridModel::SetPaintingEnabled(bool flag)
{
    // A true flag restores the host's Redraw value instead of forcing painting on, so a grid the
    // host has frozen stays frozen after an internal batch.
    paintingEnabled_ = flag ? redraw_ : false;
}

// Emits the scroll-bar and refresh notices even when painting is off. In that case DrawGrid only
// records the refresh as pending for setRedraw to replay.
void GridModel::Refresh()
{
    ComputeMetrics();
    pendingScrollBars_ = false;
    emit scrollBarsChanged();
    emit refreshed();
    DrawGrid(paintingEnabled_);
}

// Properties that change layout or whole-grid colours end here. While painting is off, both
// pending flags are set and setRedraw(true) later does the work once.
void GridModel::RefreshOrDefer()
{
    if (paintingEnabled_) {
        Refresh();
    } else {
        pendingRefresh_ = true;
        pendingScrollBars_ = true;
    }
}

// This is the one place that asks the host to paint. When painting is off, the request becomes
// pendingRefresh_ rather than being lost.
void GridModel::DrawGrid(bool painting, bool hideFocus)
{
    if (!painting) {
        pendingRefresh_ = true;
        return;
    }
    pendingRefresh_ = false;
    emit paintRequested(hideFocus);
}

void GridModel::ComputeMetrics()
{
    // Reads defaultRowHeight_ as the previous call left it, because that value is recomputed only
    // at the end of this method. With a row height of 20 the box is 16; with 16 it is 12.
    checkBoxSize_ = defaultRowHeight_ > 16 ? 16 : defaultRowHeight_ - 4;
    // With check boxes of 16, images and text start at 18; without them they start at 3.
    rowImageLeft_ = rowTextLeft_ = rowCheckBoxes_ ? checkBoxSize_ + 2 : 3;
    if (imageList_) {
        // A single row with a nonzero RowImage is enough to push every row's text past an image
        // column, hence the break.
        for (int s = 0; s <= lastRow_; ++s) {
            if (rows_[static_cast<size_t>(s)].RowImage != 0) {
                rowTextLeft_ += imageList_->imageWidth() + 2;
                break;
            }
        }
    }
    // One line of the header font sets the unit for the caption, the header band and the minimum
    // row height.
    const int h = measurer_->lineHeight(fontHeader_, QStringLiteral("ABCDWXYZ"));
    headerTextHeight_ = h;
    // Caption is a line and a half, e.g. h 15 gives 22.5, rounded to 22.
    captionHeight_ = caption_.isEmpty() ? 0 : roundEven(h * 1.5);
    // With h 15 and 2 header lines, small headers add 15 + 2*15/3 = 25 pixels and normal ones add
    // (2+1)*15 = 45, both below the caption.
    if (!columnHeaders_)
        headerBottom_ = captionHeight_;
    else if (columnHeaderSmall_)
        headerBottom_ = captionHeight_ + roundEven(h + columnHeaderLines_ * h / 3.0);
    else
        headerBottom_ = captionHeight_ + (columnHeaderLines_ + 1) * h;
    // E.g. a minimum row height of 12 pixels, header text 15 and offset 2 give max(12,15) + 4 + 2
    // = 21.
    defaultRowHeight_ = std::max(toPixels(minRowHeight_), headerTextHeight_) + 2 * minVerticalOffset_ + 2;
}

// ---- properties ---------------------------------------------------------------

void GridModel::setAllowColumnDrag(bool v)
{
    // Drag and swap exclude each other, so enabling one clears the other (setAllowColumnSwap does
    // the reverse).
    allowColumnDrag_ = v;
    if (v)
        allowColumnSwap_ = false;
    mark("ColumnDrag");
}

void GridModel::setAllowColumnHover(bool v)
{
    allowColumnHover_ = v;
    mark("HotHeaderTracking");
    // Only turning hover off repaints; turning it on waits for the next paint.
    if (!v)
        repaint();
}

void GridModel::setAllowColumnResizing(bool v)
{
    allowColumnResizing_ = v;
    mark("AllowColumnResizing");
}

void GridModel::setAllowColumnSort(bool v)
{
    allowColumnSort_ = v;
    mark("ColumnSort");
}

void GridModel::setAllowColumnSwap(bool v)
{
    allowColumnSwap_ = v;
    if (v)
        allowColumnDrag_ = false;
    mark("ColumnSwap");
}

void GridModel::setAllowDelete(bool v)
{
    allowDelete_ = v;
    mark("AllowDelete");
}

void GridModel::setAllowEdit(bool v)
{
    allowEdit_ = v;
    mark("Editable");
    // Enabling editing lifts a focus mode of 0 to 2; any other mode the host chose is kept.
    if (v && focusRectMode_ == 0)
        focusRectMode_ = 2;
}

void GridModel::setAllowInsert(bool v)
{
    allowInsert_ = v;
    mark("AllowInsert");
}

void GridModel::setAllowRowResizing(bool v)
{
    allowRowResizing_ = v;
    mark("AllowRowResizing");
}

void GridModel::setAllowWordWrap(bool v)
{
    allowWordWrap_ = v;
    repaint();
    mark("AllowWordWrap");
}

void GridModel::setAlphaBlendSelection(bool v)
{
    alphaBlendSelection_ = v;
    RefreshOrDefer();
    mark("AlphaBlendSelection");
}

void GridModel::setAppearance(int v)
{
    appearance_ = v;
    mark("Appearance");
}

void GridModel::setApplySelectionToImages(bool v)
{
    applySelectionToImages_ = v;
    mark("ApplySelectionToImages");
    repaint();
}

void GridModel::setAutoToolTips(bool v)
{
    autoToolTips_ = v;
    mark("AutoToolTips");
}

void GridModel::setBackColor(OleColor v)
{
    backColor_ = v;
    mark("BackColor");
    repaint();
}

void GridModel::setBackColorBkg(OleColor v)
{
    backColorBkg_ = v;
    mark("BackColorBkg");
    RefreshOrDefer();
}

void GridModel::setBackColorEdit(OleColor v)
{
    backColorEdit_ = v;
    mark("BackColorEdit");
}

void GridModel::setBackColorEvenRows(OleColor v)
{
    backColorEvenRows_ = v;
    mark("BackColorEvenRows");
}

void GridModel::setBackColorEvenRowsEnabled(bool v)
{
    backColorEvenRowsEnabled_ = v;
    mark("BackColorEvenRowsEnabled");
}

void GridModel::setBackColorSel(OleColor v)
{
    backColorSel_ = v;
    RefreshOrDefer();
    mark("BackColorSel");
}

void GridModel::setBorderStyle(int v)
{
    borderStyle_ = v;
    mark("BorderStyle");
}

void GridModel::setCacheIncrement(int v)
{
    // Negative values fall back to 10; zero is stored as given.
    cacheIncrement_ = v < 0 ? 10 : v;
    mark("CacheIncrement");
}

void GridModel::setCaption(const QString& v)
{
    caption_ = v;
    mark("Caption");
    // The caption's presence decides captionHeight_ and so headerBottom_, so metrics are
    // recomputed before the refresh.
    ComputeMetrics();
    RefreshOrDefer();
}

void GridModel::setCaptionAlignment(int v)
{
    captionAlignment_ = v;
    mark("CaptionAlignment");
    RefreshOrDefer();
}

void GridModel::setColumnHeaderLines(int v)
{
    // A count of zero or less stores 1 and is not reported to the host.
    if (v <= 0) {
        columnHeaderLines_ = 1;
    } else {
        columnHeaderLines_ = v;
        mark("ColumnHeaderLines");
    }
    ComputeMetrics();
    RefreshOrDefer();
}

void GridModel::setColumnHeaders(bool v)
{
    columnHeaders_ = v;
    mark("ShowColumnHeaders");
    ComputeMetrics();
    RefreshOrDefer();
}

void GridModel::setDisplayEllipsis(bool v)
{
    displayEllipsis_ = v;
    mark("DisplayEllipsis");
    RefreshOrDefer();
}

void GridModel::setForeColor(OleColor v)
{
    foreColor_ = v;
    mark("ForeColor");
    repaint();
}

void GridModel::setFont(const QFont& v)
{
    font_ = v;
    mark("Font");
    ComputeMetrics();
    RefreshOrDefer();
}

void GridModel::setFontHeader(const QFont& v)
{
    fontHeader_ = v;
    mark("FontHeader");
    ComputeMetrics();
    RefreshOrDefer();
}

void GridModel::setFocusRectMode(int v)
{
    focusRectMode_ = v;
    mark("FocusRectMode");
    repaint();
}

void GridModel::setMinRowHeight(int v)
{
    // Minimum row height and vertical offset both feed defaultRowHeight_ in ComputeMetrics.
    minRowHeight_ = v;
    mark("MinRowHeight");
    ComputeMetrics();
    RefreshOrDefer();
}

void GridModel::setMinVerticalOffset(int v)
{
    minVerticalOffset_ = v;
    mark("MinVerticalOffset");
    ComputeMetrics();
    RefreshOrDefer();
}

void GridModel::setMaxLineCount(int v)
{
    maxLineCount_ = v;
    mark("MaxLineCount");
}

void GridModel::setRowCheckBoxes(bool v)
{
    rowCheckBoxes_ = v;
    mark("CheckBoxes");
    // No direct ComputeMetrics call is needed. Refresh recomputes the check-box indent, and when
    // painting is off, setRedraw(true) does so with the deferred refresh.
    RefreshOrDefer();
}

void GridModel::setShowRowNumbers(bool v)
{
    showRowNumbers_ = v;
    mark("ShowRowNumbers");
    RefreshOrDefer();
}

void GridModel::setMultiSelect(int v)
{
    multiSelect_ = v;
    mark("MultiSelect");
    // Leaving multi-select mode clears every row's Selected flag, then lets RowColSet re-establish
    // the current cell.
    if (v == 0) {
        SelectedClearAll();
        RowColSet(-1, -1);
        RefreshOrDefer();
    }
}

void GridModel::setScaleUnits(int v)
{
    scaleUnits_ = v;
    mark("ScaleUnits");
}

void GridModel::setSearchColumn(int v)
{
    searchColumn_ = v;
    mark("SearchColumn");
}

}  // namespace corvane
