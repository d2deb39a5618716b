// The grid widget painted offscreen and checked pixel by pixel, its stored
// settings and colour schemes, scrolling with the wheel, and tool tips of
// clipped cells.

#include "controls/gridtooltip.h"
#include "controls/gridview.h"

#include "uidriver.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace corvane {
namespace {

// Expected colours go through the same toQColor conversion the painter uses, so pixels compare
// with like values.
QRgb rgbOf(OleColor c)
{
    return toQColor(c).rgb();
}

// Grabbing the viewport paints it at once. RGB32 drops alpha so pixel() values compare as plain
// colours. Several tests call this only for the paint, because metrics such as the row-number
// width are set while painting.
QImage shot(GridView& v)
{
    return v.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// Shows a filled grid at a size with drawing on, and paints it once (the
/// row-number width and column edges come from a paint).
void showGrid(GridView& v, QSize size)
{
    v.resize(size);
    v.show();
    v.model()->setRedraw(true);
    // The image is thrown away; only the paint it forces matters.
    shot(v);
}

/// The grid the painting tests share: caption, row numbers, a text column, a
/// numeric column with a totals caption, a check column and a progress column
/// of 102 pixels; three rows of which the middle one is hidden.
struct PaintedGrid {
    // Column indices as returned by AddColumn, used to address cells in the tests.
    GridView view;
    int item = 0, amount = 0, check = 0, progress = 0;

    PaintedGrid()
    {
        GridModel& g = *view.model();
        // An empty bag loads the stored defaults (ThemeStyle 2 among them, see the settings test),
        // which setThemeStyle then overrides with 1.
        view.ReadProperties(PropertyBag());
        view.setThemeStyle(1);
        g.setCaption(QStringLiteral("Stock"));
        g.setShowRowNumbers(true);
        g.setTotalsLineShow(true);
        item = g.AddColumn(QStringLiteral("Item"), 1500);
        amount = g.AddColumn(QStringLiteral("Amount"), 1500, 6, GridColType::Numeric, QStringLiteral("0.00"));
        check = g.AddColumn(QStringLiteral("Done"), 600, 5, GridColType::CheckBox);
        // Widths are in units of 15 per pixel, so 1530 gives the 102-pixel progress column.
        progress = g.AddColumn(QStringLiteral("Progress"), 1530, 4, GridColType::ProgressBar);
        g.setTotalsLineCaption(amount, QStringLiteral("Total"));
        g.AddRow(QStringLiteral("Rice\t5\t1"));
        g.AddRow(QStringLiteral("Salt\t4\t0"));
        g.AddRow(QStringLiteral("Dal\t3\t1"));
        g.setCellProgressValue(0, progress, 50);
        // With row 1 hidden, rows 0 and 2 are painted next to each other.
        g.setRowVisible(1, false);
        view.resize(520, 220);
        view.show();
        // Redraw turns on only after the fill, so the rows above cause no painting of their own.
        g.setRedraw(true);
    }
};

TEST(GridViewPainting, StripesProgressCheckBoxesAndTotalsLine)
{
    PaintedGrid grid;
    GridModel& g = *grid.view.model();
    const QImage img = shot(grid.view);
    // 1530 / 15 = 102; the bar checks below depend on this width.
    ASSERT_EQ(g.ColWidthPixels(grid.progress), 102);

    // Row 0 takes BackColor; row 2, the next painted row, the even-row colour.
    const QRect item0 = grid.view.cellRect(0, 0);
    const QRect item2 = grid.view.cellRect(2, 0);
    ASSERT_FALSE(item0.isEmpty());
    ASSERT_FALSE(item2.isEmpty());
    EXPECT_TRUE(grid.view.cellRect(1, 0).isEmpty());  // the hidden row takes no room
    EXPECT_EQ(item2.top(), item0.bottom() + 1);
    // Colours are sampled three pixels in from the cell's right edge, at mid-height of each row.
    const int sampleX = item0.right() - 3;
    EXPECT_EQ(img.pixel(sampleX, item0.center().y()), rgbOf(0xFFFFFF));
    EXPECT_EQ(img.pixel(sampleX, item2.center().y()), rgbOf(0xEDEBE0));

    // The progress bar of 50 in 102 pixels runs from x + 2 to x + 50.
    const QRect bar = grid.view.cellRect(0, 3);
    const int midY = bar.center().y();
    EXPECT_EQ(img.pixel(bar.left() + 2, midY), rgbOf(0x8080FF));
    EXPECT_EQ(img.pixel(bar.left() + 49, midY), rgbOf(0x8080FF));
    EXPECT_EQ(img.pixel(bar.left() + 50, midY), rgbOf(0xFFFFFF));
    // The pixel at x + 1 is still background, so the bar leaves the first two pixels of the cell
    // clear.
    EXPECT_EQ(img.pixel(bar.left() + 1, midY), rgbOf(0xFFFFFF));

    // A checked box shows its mark, an unchecked one only its frame; neither
    // shows the cell's text.
    const auto darkPixels = [&img](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 60;
        return n;
    };
    const QRect box0 = grid.view.checkBoxRect(0, 2);
    ASSERT_FALSE(box0.isEmpty());
    // Shrinking the box by two pixels on each side leaves its frame out, so the dark pixels
    // counted are those of the check mark.
    EXPECT_GT(darkPixels(box0.adjusted(2, 2, -2, -2)), 5);

    // Row numbers: 1 and 3 in the header face left of the columns.
    EXPECT_GE(g.RowNumberWidth(), 19);
    // At x = 2 in row 0, the row-number column shows the header face rather than the cell colour.
    EXPECT_EQ(img.pixel(2, item0.top() + 2), rgbOf(kButtonFace));

    // The totals line: "Total 12.00", right-aligned from the top of its text
    // box, exactly as the text drawn alone on the same face.
    const QRect amountCell = grid.view.cellRect(2, 1);
    const int totalsTop = amountCell.bottom() + 1;
    // The text box is inset 3 pixels from the cell's left, right and top, and is DefaultRowHeight
    // - 3 high.
    const QRect textBox(amountCell.left() + 3, totalsTop + 3, amountCell.width() - 6, g.DefaultRowHeight() - 3);
    QImage expected(textBox.size(), QImage::Format_RGB32);
    expected.fill(toQColor(kButtonFace));
    {
        QPainter p(&expected);
        p.setFont(g.Font());
        p.setPen(toQColor(grid.view.ForeColorHdr()));
        p.drawText(QRect(QPoint(0, 0), textBox.size()), Qt::AlignRight | Qt::AlignTop, QStringLiteral("Total 12.00"));
    }
    const QImage actual = img.copy(textBox);
    int differing = 0;
    // The loop compares every pixel row of the box except the bottom one.
    for (int y = 0; y < textBox.height() - 1; ++y)
        for (int x = 0; x < textBox.width(); ++x)
            differing += actual.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(g.TotalsLineText(grid.amount), QStringLiteral("Total 12.00"));
}

// RowColSet(2, -1) makes row 2 current, and its cells take BackColorSel.
TEST(GridViewPainting, SelectedRowTakesTheSelectionColourAndPaintingFollowsTheRedrawSwitch)
{
    PaintedGrid grid;
    GridModel& g = *grid.view.model();
    g.RowColSet(2, -1);
    QImage img = shot(grid.view);
    const QRect cell = grid.view.cellRect(2, 1);
    EXPECT_EQ(img.pixel(cell.left() + 5, cell.center().y()), rgbOf(g.BackColorSel()));

    // While Redraw is off the picture stays as it was.
    g.setRedraw(false);
    g.setRowSelected(2, false);
    g.setBackColorSel(0x0000FF);
    img = shot(grid.view);
    // The picture still shows the colour from before Redraw went off. That colour, the starting
    // BackColorSel, equals the system highlight colour.
    EXPECT_EQ(img.pixel(cell.left() + 5, cell.center().y()), rgbOf(SysColor(kColorHighlight)));
    g.setRedraw(true);
    img = shot(grid.view);
    // With Redraw back on, the deselected row 2 shows the even-row stripe, being the second
    // painted row.
    EXPECT_EQ(img.pixel(cell.left() + 5, cell.center().y()), rgbOf(0xEDEBE0));
}

// A grid with a column but no rows still raises RequestRowData while painting. Its first argument
// is -1.
TEST(GridViewPainting, EmptyGridPaintsCaptionAndHeadersAndAsksForRowData)
{
    GridView view;
    GridModel& g = *view.model();
    view.ReadProperties(PropertyBag());
    g.setCaption(QStringLiteral("Parties"));
    g.AddColumn(QStringLiteral("Name"), 1500);
    view.resize(300, 150);
    view.show();
    QSignalSpy rowData(&view, &GridView::RequestRowData);
    g.setRedraw(true);
    const QImage img = shot(view);
    ASSERT_GE(rowData.count(), 1);
    EXPECT_EQ(rowData.last().at(0).toInt(), -1);
    // Below the header the surface shows the background colour only.
    EXPECT_EQ(img.pixel(150, g.HeaderBottom() + 20), rgbOf(g.BackColorBkg()));
    EXPECT_NE(img.pixel(150, g.CaptionHeight() / 2), rgbOf(g.BackColorBkg()));
}

// ---- stored settings and schemes -------------------------------------------------

TEST(GridViewSettings, AbsentKeysTakeTheStoredDefaultsAndANewGridItsStartingValues)
{
    // ReadProperties with an empty bag and InitProperties set opposite values for
    // AllowColumnResizing and ShowRowNumbersVary. Reading also leaves Redraw off.
    GridView stored;
    stored.ReadProperties(PropertyBag());
    EXPECT_FALSE(stored.model()->AllowColumnResizing());
    EXPECT_TRUE(stored.ShowRowNumbersVary());
    EXPECT_EQ(stored.EditTrigger(), 52);
    EXPECT_EQ(stored.ThemeStyle(), 2);
    EXPECT_EQ(stored.ThemeColor(), 6);
    EXPECT_EQ(stored.FreezeAtCol(), -1);
    EXPECT_EQ(stored.GridColor(), 0xC0C0C0u);
    EXPECT_EQ(stored.model()->FontHeader(), stored.model()->Font());
    EXPECT_FALSE(stored.model()->Redraw());

    GridView placed;
    placed.InitProperties();
    EXPECT_TRUE(placed.model()->AllowColumnResizing());
    EXPECT_FALSE(placed.ShowRowNumbersVary());
}

// Every case stores the same three colours. Schemes 0, 1 and 4 replace them with their own, while
// schemes 5 and 6 keep what was stored.
TEST(GridViewSettings, BuiltInSchemeReplacesStoredColoursAndCustomKeepsThem)
{
    struct Case {
        int scheme;
        OleColor backColorSel;
        OleColor foreColorSel;
        OleColor gridColor;
    };
    const Case cases[] = {
        {0, 0xC56A31, 0xFFFFFF, 0xF9BE96},
        {1, 0xBFB4B2, 0x000000, 0xAB9B9B},
        {4, 0x37748E, 0xE1EEF9, 0x629FB9},
        {5, 0x123456, 0x654321, 0x010203},  // custom: the stored colours stay
        {6, 0x123456, 0x654321, 0x010203},  // no visual styles here: as custom
    };
    for (const Case& c : cases) {
        PropertyBag bag;
        bag.write(QStringLiteral("ThemeColor"), c.scheme);
        bag.write(QStringLiteral("BackColorSel"), 0x123456);
        bag.write(QStringLiteral("ForeColorSel"), 0x654321);
        bag.write(QStringLiteral("GridColor"), 0x010203);
        GridView v;
        v.ReadProperties(bag);
        EXPECT_EQ(v.model()->BackColorSel(), c.backColorSel) << c.scheme;
        EXPECT_EQ(v.ForeColorSel(), c.foreColorSel) << c.scheme;
        EXPECT_EQ(v.GridColor(), c.gridColor) << c.scheme;
    }

    // A gradient selection bar gives scheme 0 the window-text colour for
    // selected text; the custom colours take new values only under scheme 5.
    GridView v;
    v.ReadProperties(PropertyBag());
    v.setFocusRowHighlightStyle(1);
    v.setThemeColor(0);
    // 0x80000008 is asserted exactly as ForeColorSel returns it.
    EXPECT_EQ(v.ForeColorSel(), 0x80000008u);
    v.setThemeCustomColorFrom(0x112233);
    // Under scheme 0 the call is ignored, and ThemeCustomColorFrom keeps the value the scheme set.
    EXPECT_EQ(v.ThemeCustomColorFrom(), 0xFCE1CBu);
    v.setThemeColor(5);
    v.setThemeCustomColorFrom(0x112233);
    EXPECT_EQ(v.ThemeCustomColorFrom(), 0x112233u);
}

// WriteProperties leaves out keys still at their default, such as EditTrigger and GridColor.
// Appearance, ShowRowNumbersVary and Font are written in any case.
TEST(GridViewSettings, SavedSettingsReadBackAndDefaultsAreLeftOutUnlessAlwaysStored)
{
    GridView v;
    v.ReadProperties(PropertyBag());
    v.setThemeColor(5);
    v.setThemeStyle(7);
    v.setGridLines(-2);
    v.setFreezeAtCol(1);
    v.model()->setCaption(QStringLiteral("Bills"));
    PropertyBag bag;
    v.WriteProperties(bag);
    EXPECT_TRUE(bag.contains(QStringLiteral("Appearance")));
    EXPECT_TRUE(bag.contains(QStringLiteral("ShowRowNumbersVary")));
    EXPECT_TRUE(bag.contains(QStringLiteral("Font")));
    EXPECT_FALSE(bag.contains(QStringLiteral("EditTrigger")));
    EXPECT_FALSE(bag.contains(QStringLiteral("GridColor")));

    // A second grid reads the bag back, which checks that every changed setting round-trips.
    GridView back;
    back.ReadProperties(bag);
    EXPECT_EQ(back.ThemeStyle(), 7);
    // setGridLines(-2) was stored, and reading it yields 2.
    EXPECT_EQ(back.GridLines(), 2);  // read as an absolute value
    EXPECT_EQ(back.FreezeAtCol(), 1);
    EXPECT_EQ(back.model()->Caption(), QStringLiteral("Bills"));
    EXPECT_EQ(back.ThemeColor(), 5);
}

// propertyChanged carries each setting's stored key, not its setter's name. For example,
// setFocusRowHighlight reports "FullRowSelect".
TEST(GridViewSettings, PropertyChangesReachTheHostUnderTheirStoredKeys)
{
    GridView v;
    QSignalSpy changed(&v, &GridView::propertyChanged);
    v.setFocusRowHighlight(false);
    v.setFocusRectHide(true);
    v.model()->setRowCheckBoxes(true);
    QStringList keys;
    for (const auto& args : changed)
        keys << args.at(0).toString();
    EXPECT_EQ(keys, (QStringList{"FullRowSelect", "HideSelection", "CheckBoxes"}));
    changed.clear();
    // Setting the current value again raises no propertyChanged.
    v.setThemeColor(v.ThemeColor());  // the same value does nothing
    EXPECT_EQ(changed.count(), 0);
}

// ---- scrolling ------------------------------------------------------------------------

void wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Six columns of 1500 / 15 = 100 pixels give 600 pixels, wider than the 300-pixel window, so both
// scroll bars appear. There are 200 rows.
struct ScrollGrid {
    GridView view;
    ScrollGrid()
    {
        GridModel& g = *view.model();
        view.ReadProperties(PropertyBag());
        for (int c = 0; c < 6; ++c)
            g.AddColumn(QStringLiteral("C%1").arg(c), 1500);
        for (int r = 0; r < 200; ++r)
            g.AddRow(QStringLiteral("%1\tb\tc\td\te\tf").arg(r));
        view.show();
        g.setRedraw(true);
        // Ten rows of room under the header; narrower than the columns.
        const int frame = view.height() - view.viewport()->height();
        view.resize(300, g.HeaderBottom() + 10 * g.DefaultRowHeight() + frame + view.horizontalScrollBar()->sizeHint().height());
        // Refresh recomputes the scroll bars for the new size.
        g.Refresh();
    }
};

TEST(GridViewScrolling, WheelMovesThreeRowsCtrlWheelOneColumnAndScrollOnlyOnChange)
{
    ScrollGrid grid;
    GridView& v = grid.view;
    ASSERT_TRUE(v.IsBarShown(1));
    ASSERT_TRUE(v.IsBarShown(0));
    // The maximum is the row count minus the whole rows that fit under the header. If 10 rows fit,
    // it is 200 - 10 = 190.
    EXPECT_EQ(v.GetBarMax(1), 200 - (v.viewport()->height() - v.HeaderBottom()) / v.model()->DefaultRowHeight());
    QSignalSpy scrolled(&v, &GridView::Scroll);

    // One notch down moves the vertical bar three rows and raises Scroll once.
    wheel(v.viewport(), -120);
    EXPECT_EQ(v.GetBarPos(1), 3);
    EXPECT_EQ(scrolled.count(), 1);
    shot(v);
    // RowFirstVisible is read after a paint.
    EXPECT_EQ(v.model()->RowFirstVisible(), 3);

    wheel(v.viewport(), 120);
    EXPECT_EQ(v.GetBarPos(1), 0);
    EXPECT_EQ(scrolled.count(), 2);
    wheel(v.viewport(), 120);  // already at the top: nothing moves, no event
    EXPECT_EQ(v.GetBarPos(1), 0);
    EXPECT_EQ(scrolled.count(), 2);

    // Ctrl with the wheel moves one column sideways and leaves the vertical position alone.
    wheel(v.viewport(), -120, Qt::ControlModifier);
    EXPECT_EQ(v.FirstScrolledColumn(), 1);
    EXPECT_EQ(v.GetBarPos(1), 0);
    EXPECT_EQ(scrolled.count(), 3);
    const QImage img = shot(v);
    Q_UNUSED(img);
    EXPECT_TRUE(v.cellRect(0, 0).isEmpty());  // scrolled out to the left
    // Column 1 now starts right after the row-number column.
    EXPECT_EQ(v.cellRect(0, 1).left(), v.RowNumberWidth());

    // A hidden row is stepped over; the last page stops at the bar's maximum.
    v.model()->setRowVisible(4, false);
    // Starting from position 0 with row 4 hidden, four single steps go 1, 2, 3, 5. The fourth step
    // skips row 4.
    v.ScrollBy(1, 1);
    v.ScrollBy(1, 1);
    v.ScrollBy(1, 1);
    v.ScrollBy(1, 1);
    EXPECT_EQ(v.GetBarPos(1), 5);
    // After ScrollBy(1, 7) the position equals the bar maximum. A further step neither moves it
    // nor raises Scroll.
    v.ScrollBy(1, 7);
    const int bottom = v.GetBarPos(1);
    EXPECT_EQ(bottom, v.GetBarMax(1));
    const int before = static_cast<int>(scrolled.count());
    v.ScrollBy(1, 1);
    EXPECT_EQ(v.GetBarPos(1), bottom);
    EXPECT_EQ(scrolled.count(), before);
}

// Making row 150 current scrolls so that row 150 is the first visible row, at the header's bottom.
TEST(GridViewScrolling, MakingAFarRowCurrentBringsItIntoView)
{
    ScrollGrid grid;
    GridView& v = grid.view;
    GridModel& g = *v.model();
    g.RowColSet(150, -1);  // a jump puts the row at the top
    shot(v);
    EXPECT_EQ(v.GetBarPos(1), 150);
    EXPECT_EQ(g.RowFirstVisible(), 150);
    EXPECT_EQ(v.RowTop(150), v.HeaderBottom());
    g.RowColSet(2, -1);
    // Jumping back above the page puts row 2 at the top.
    EXPECT_EQ(v.GetBarPos(1), 2);

    // A step onto the row under the page scrolls by that one row.
    shot(v);
    // The row just under the last visible one.
    const int below = g.RowLastVisible() + 1;
    g.SetCurrentCell(below, -1, true);
    shot(v);
    // Stepping onto it moves the bar by a small amount only (to 3 or 4), not a page. The row's
    // bottom then fits inside the viewport.
    EXPECT_GT(v.GetBarPos(1), 2);
    EXPECT_LE(v.GetBarPos(1), 4);
    const int rowBottom = v.RowTop(below) + g.RowHeight(below);
    EXPECT_LE(rowBottom, v.viewport()->height());
}

// Two moves inside the viewport raise MouseEnter once, and two Leave events raise MouseLeave once.
TEST(GridViewScrolling, MouseEnterAndLeaveAreRaisedOnce)
{
    PaintedGrid grid;
    QSignalSpy entered(&grid.view, &GridView::MouseEnter);
    QSignalSpy left(&grid.view, &GridView::MouseLeave);
    QTest::mouseMove(grid.view.viewport(), QPoint(40, 60));
    QTest::mouseMove(grid.view.viewport(), QPoint(50, 70));
    EXPECT_EQ(entered.count(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid.view, &leave);
    QApplication::sendEvent(&grid.view, &leave);
    EXPECT_EQ(left.count(), 1);
}

// ---- tool tips --------------------------------------------------------------------------

TEST(GridViewToolTips, AClippedCellShowsItsWholeTextAndACellThatFitsShowsNone)
{
    GridView v;
    GridModel& g = *v.model();
    v.ReadProperties(PropertyBag());
    // 900 / 15 gives a 60-pixel name column, too narrow for the long text but wide enough for
    // "Ok".
    g.AddColumn(QStringLiteral("Name"), 900);
    g.AddColumn(QStringLiteral("Done"), 600, 4, GridColType::CheckBox);
    g.AddRow(QStringLiteral("A rather long party name\t1"));
    g.AddRow(QStringLiteral("Ok\t0"));
    showGrid(v, {300, 200});
    shot(v);

    EXPECT_TRUE(v.CellTextClipped(0, 0));
    EXPECT_FALSE(v.CellTextClipped(1, 0));
    EXPECT_FALSE(v.CellTextClipped(0, 1));  // check boxes never show a tip

    // "Ok" fits its cell, so asking for its tip leaves the tip window hidden.
    v.ShowCellToolTip(1, 0);
    EXPECT_FALSE(v.toolTipWindow()->isVisible());
    v.ShowCellToolTip(0, 0);
    auto* tip = static_cast<GridToolTipWindow*>(v.toolTipWindow());
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->text(), QStringLiteral("A rather long party name"));
    // The tip shows the whole text, so it is wider than the 60-pixel column. Its top-left is the
    // cell's top-left, mapped to screen coordinates.
    EXPECT_GT(tip->width(), g.ColWidthPixels(0));
    EXPECT_EQ(tip->pos(), v.viewport()->mapToGlobal(QPoint(v.RowNumberWidth(), v.RowTop(0))));

    // A wheel notch or a press hides it.
    v.HideToolTip();
    EXPECT_FALSE(tip->isVisible());
}

// The tip appears from a timer after the mouse rests, so the test keeps the event loop running
// rather than blocking.
TEST(GridViewToolTips, RestingTheMouseOnAClippedCellShowsTheTipWithoutBlocking)
{
    GridView v;
    GridModel& g = *v.model();
    v.ReadProperties(PropertyBag());
    g.AddColumn(QStringLiteral("Name"), 900);
    g.AddRow(QStringLiteral("A rather long party name"));
    g.AddRow(QStringLiteral("Ok"));
    showGrid(v, {300, 200});
    shot(v);
    QWidget* tip = v.toolTipWindow();

    // After a press the next resting place shows no tip.
    QTest::mousePress(v.viewport(), Qt::LeftButton, {}, v.cellRect(1, 0).center());
    QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, v.cellRect(1, 0).center());
    QTest::mouseMove(v.viewport(), v.cellRect(0, 0).center());
    // The 1.7-second wait, after a press and release, shows no tip for the next resting place.
    QTest::qWait(1700);
    EXPECT_FALSE(tip->isVisible());

    QTest::mouseMove(v.viewport(), v.cellRect(1, 0).center());
    QTest::mouseMove(v.viewport(), v.cellRect(0, 0).center());
    EXPECT_FALSE(tip->isVisible());  // not before the delay
    // waitUntil runs events for up to 3 seconds until the tip shows.
    EXPECT_TRUE(testing::waitUntil([tip] { return tip->isVisible(); }, 3000));

    QTest::mouseMove(v.viewport(), v.cellRect(1, 0).center());
    // Moving onto a cell whose text fits hides the tip again.
    EXPECT_FALSE(tip->isVisible());
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// ---- more painting details ------------------------------------------------------------

TEST(GridViewPainting, FocusFrameRowNumbersAndFrozenColumns)
{
    // The frame colour takes 50 off each byte of BackColorSel, stopping at 0. 0xC5 - 50 = 0x93,
    // 0x6A - 50 = 0x38, and 0x31 - 50 goes below 0, giving 0. So 0xC56A31 becomes 0x933800.
    PaintedGrid grid;
    GridView& v = grid.view;
    GridModel& g = *v.model();
    // Style 1 frame without the row highlight: BackColorSel darkened by 50.
    v.setFocusRowHighlight(false);
    g.setBackColorSel(0xC56A31);
    g.setFocusRectMode(2);
    g.RowColSet(0, 1);
    QImage img = shot(v);
    const QRect cell = v.cellRect(0, 1);
    EXPECT_EQ(img.pixel(cell.left() + 1, cell.center().y()), rgbOf(0x933800));
    EXPECT_EQ(img.pixel(cell.center().x(), cell.top() + 2), rgbOf(0x933800));

    // The row-number column follows the last row number on the page, or the
    // number of rows; never narrower than 19 pixels.
    EXPECT_EQ(g.RowNumberWidth(), 19);
    // 120 more rows make 123.
    for (int r = 0; r < 120; ++r)
        g.AddRow(QStringLiteral("x\t1"));
    shot(v);
    const int paged = g.RowNumberWidth();
    // With varying off, the width follows the row count, 123, rather than the last number on the
    // page.
    v.setShowRowNumbersVary(false);
    shot(v);
    EXPECT_GT(g.RowNumberWidth(), paged);  // "123" is wider than the page's last number

    // Columns 0..1 frozen, the grid scrolled one column on: position 2 is not
    // painted and the line after the frozen columns is twice as wide.
    v.setFreezeAtCol(1);
    v.resize(260, 220);
    g.Refresh();
    ASSERT_TRUE(v.IsBarShown(0));
    // The horizontal position is set to column position 3. Position 2, the check column, lies
    // between the frozen columns and position 3 and is not painted.
    v.SetBarPos(0, 3);
    img = shot(v);
    EXPECT_TRUE(v.cellRect(0, 2).isEmpty());
    const QRect frozen = v.cellRect(0, 1);
    const QRect scrolled = v.cellRect(0, 3);
    EXPECT_EQ(scrolled.left(), frozen.right() + 1);
    const int lineY = v.cellRect(2, 3).center().y();
    const QRgb line = rgbOf(v.GridColor());
    // Two pixels of grid colour sit at the first scrolled column's left edge, in row 2's middle
    // line. The frozen cell's inside does not show it.
    EXPECT_EQ(img.pixel(scrolled.left(), lineY), line);
    EXPECT_EQ(img.pixel(scrolled.left() + 1, lineY), line);
    EXPECT_NE(img.pixel(frozen.left() + 1, lineY), line);
}

// A ThemeChange event sent to the view raises ThemeChanged once.
TEST(GridViewPainting, ThemeChangeIsRaisedFromTheToolkitsEvent)
{
    GridView v;
    QSignalSpy themed(&v, &GridView::ThemeChanged);
    QEvent change(QEvent::ThemeChange);
    QApplication::sendEvent(&v, &change);
    EXPECT_EQ(themed.count(), 1);
}

TEST(GridViewPainting, WrapTextBreaksAfterNonLettersAndEndsALimitedTextWithAnEllipsis)
{
    QFont font;
    const QFontMetrics fm(font);
    const int threeChars = fm.horizontalAdvance(QStringLiteral("ABC"));
    // A single word wider than the limit is not broken.
    EXPECT_EQ(WrapText(font, QStringLiteral("ABCDEFGHIJ"), threeChars), QStringLiteral("ABCDEFGHIJ"));
    // A CR-LF in the text becomes a space when the whole text fits on one line.
    EXPECT_EQ(WrapText(font, QStringLiteral("Net\r\nAmount"), 10000), QStringLiteral("Net Amount"));
    // "Amount" is finished when "P" has joined it, so "P" is pending at the limit.
    const int width = fm.horizontalAdvance(QStringLiteral("Amount P"));
    EXPECT_EQ(WrapText(font, QStringLiteral("Net Amount Payable"), width, 2), QStringLiteral("Net\r\nAmou..."));
    // Without a line limit, each word gets its own line, and the lines are joined with CR-LF.
    EXPECT_EQ(WrapText(font, QStringLiteral("Net Amount Payable"), width),
              QStringLiteral("Net\r\nAmount\r\nPayable"));
}

TEST(GridViewPainting, AHundredThousandRowsPaintAsFastAsAHundred)
{
    // Times 20 scroll-and-paint steps, in each of three rounds, and keeps the best round to reduce
    // timer noise.
    const auto paintTime = [](int rows) {
        GridView v;
        GridModel& g = *v.model();
        v.ReadProperties(PropertyBag());
        g.setShowRowNumbers(true);
        for (int c = 0; c < 8; ++c)
            g.AddColumn(QStringLiteral("C%1").arg(c), 1200, 4, c == 1 ? GridColType::Numeric : GridColType::Text);
        for (int r = 0; r < rows; ++r)
            g.AddRow(QStringLiteral("%1\t%2\tname\tplace\tx\ty\tz\tw").arg(r).arg(r * 3));
        v.resize(700, 500);
        v.show();
        g.setRedraw(true);
        shot(v);
        qint64 best = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < 20; ++i) {
                v.ScrollBy(1, i % 2 == 0 ? 1 : 0);  // a line down, a line up
                shot(v);
            }
            best = std::min(best, t.nsecsElapsed());
        }
        return best;
    };
    const qint64 small = paintTime(100);
    const qint64 large = paintTime(100000);
    ::testing::Test::RecordProperty("paint100rowsMicroseconds", static_cast<int>(small / 1000));
    ::testing::Test::RecordProperty("paint100000rowsMicroseconds", static_cast<int>(large / 1000));
    // The large grid may take up to three times as long, plus 20,000,000 ns (20 ms). The recorded
    // values are in microseconds.
    EXPECT_LT(large, 3 * small + 20'000'000) << "100 rows: " << small / 1e6 << " ms, 100,000 rows: " << large / 1e6
                                             << " ms";
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

// The row 2 cell is the last painted row, since row 1 is hidden. The points checked are: the
// caption at y = 2, the header just above HeaderBottom, x = 5 for row numbers, the cell centre, 4
// pixels under the cell for the totals line, and near the viewport bottom for no area.
TEST(GridViewHitTesting, PointsMapToCaptionHeaderRowNumbersCellsAndTotals)
{
    PaintedGrid grid;
    GridView& v = grid.view;
    GridModel& g = *v.model();
    shot(v);
    const QRect cell = v.cellRect(2, 1);
    struct Case {
        QPoint at;
        GridHit::Area area;
        int row;
        int colPos;
    };
    const Case cases[] = {
        {{100, 2}, GridHit::Area::Caption, -1, -1},
        {{cell.center().x(), g.HeaderBottom() - 2}, GridHit::Area::Header, -1, 1},
        {{5, cell.center().y()}, GridHit::Area::RowNumber, 2, -1},
        {cell.center(), GridHit::Area::Cell, 2, 1},
        {{cell.center().x(), cell.bottom() + 4}, GridHit::Area::Totals, -1, 1},
        {{cell.center().x(), v.viewport()->height() - 2}, GridHit::Area::None, -1, -1},
    };
    for (const Case& c : cases) {
        const GridHit hit = v.hitTest(c.at);
        EXPECT_EQ(hit.area, c.area) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(hit.row, c.row) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(hit.colPos, c.colPos) << c.at.x() << "," << c.at.y();
    }
    EXPECT_TRUE(v.checkBoxRect(0, 2).intersects(v.cellRect(0, 2)));
    // Only the check column has a check-box rectangle, and the numeric column has no cell button.
    EXPECT_TRUE(v.checkBoxRect(0, 1).isEmpty());
    EXPECT_TRUE(v.cellButtonRect(0, 1).isEmpty());
}

TEST(GridViewToolTips, ATextExactlyAsWideAsTheRoomShowsNoTipAndOnePixelMoreDoes)
{
    GridView v;
    GridModel& g = *v.model();
    v.ReadProperties(PropertyBag());
    g.AddColumn(QStringLiteral("Code"), 1500);
    g.AddColumn(QStringLiteral("Name"), 1500);
    g.AddRow(QStringLiteral("x\tPurchase returns"));
    showGrid(v, {400, 200});
    shot(v);
    const QFontMetrics fm(g.Font());
    // The cell's room is the text width plus `pad` on each side. `pad` is an eighth-wide sample of
    // text divided by 14 and rounded. For example, with a sample 56 pixels wide, pad is 4; with a
    // 100-pixel text, room is 108 and the width 1620.
    const int pad = qRound(fm.horizontalAdvance(QStringLiteral("ABCDWXYZ")) / 14.0);
    const int room = fm.horizontalAdvance(QStringLiteral("Purchase returns")) + 2 * pad;
    g.setColWidth(1, static_cast<float>(room * 15));
    ASSERT_EQ(g.ColWidthPixels(1), room);
    EXPECT_FALSE(v.CellTextClipped(0, 1));
    g.setColWidth(1, static_cast<float>((room - 1) * 15));
    EXPECT_TRUE(v.CellTextClipped(0, 1));
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

/// Two 16 x 16 images: 1 red ("stop"), 2 green ("go").
class TwoImages : public GridImageList {
public:
    // An unknown key gives 0, and any index other than 1 gives "go" and a green image.
    int indexOfKey(const QString& key) const override { return key == u"stop" ? 1 : key == u"go" ? 2 : 0; }
    QString keyOfIndex(int index) const override { return index == 1 ? QStringLiteral("stop") : QStringLiteral("go"); }
    int imageWidth() const override { return 16; }
    int imageHeight() const override { return 16; }
    QImage image(int index) const override
    {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(index == 1 ? Qt::red : Qt::green);
        return img;
    }
};

TEST(GridViewPainting, RowAndCellImagesPicturesAndSelectedImages)
{
    TwoImages images;
    GridView v;
    GridModel& g = *v.model();
    v.ReadProperties(PropertyBag());
    g.setImageList(&images);
    g.AddColumn(QStringLiteral("Name"), 2250);
    g.AddColumn(QStringLiteral("State"), 1500, 4);
    g.AddColumn(QStringLiteral("Logo"), 1500, 4);
    g.AddRow(QStringLiteral("Ledger\tok"));
    g.AddRow(QStringLiteral("Stock\tok"));
    g.setRowImage(0, QStringLiteral("stop"));
    g.setCellImage(1, 1, 2);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    g.CellPicture(QVariant(logo), 0, 2);
    // ComputeMetrics runs after the image list, row image and picture are set.
    g.ComputeMetrics();
    v.setFocusRowHighlight(false);
    showGrid(v, {400, 200});
    QImage img = shot(v);

    const QRect first = v.cellRect(0, 0);
    // x + 8 is the middle of the 16-pixel row image.
    EXPECT_EQ(img.pixel(g.RowImageLeft() + 8, first.center().y()), qRgb(255, 0, 0));
    const QRect state = v.cellRect(1, 1);  // image left-middle, text after it
    // The cell image starts one pixel into the cell, so x + 1 + 8 is its middle.
    EXPECT_EQ(img.pixel(state.left() + 1 + 8, state.center().y()), qRgb(0, 255, 0));
    const QRect picture = v.cellRect(0, 2);
    EXPECT_EQ(img.pixel(picture.left() + 10, picture.center().y()), qRgb(0, 0, 255));

    // A highlighted row shades its images only with ApplySelectionToImages.
    g.setMultiSelect(1);
    g.setRowSelected(0, true);
    img = shot(v);
    EXPECT_EQ(img.pixel(g.RowImageLeft() + 8, first.center().y()), qRgb(255, 0, 0));
    g.setApplySelectionToImages(true);
    img = shot(v);
    EXPECT_NE(img.pixel(g.RowImageLeft() + 8, first.center().y()), qRgb(255, 0, 0));
}

TEST(GridViewPainting, AWordWrapCellWrapsOnlyOnceItsRowIsTaller)
{
    GridView v;
    GridModel& g = *v.model();
    v.ReadProperties(PropertyBag());
    g.AddColumn(QStringLiteral("Narration"), 1500, 4, GridColType::Text, QString(), QString(), 4, true);
    g.AddRow(QStringLiteral("Being goods returned to the supplier"));
    g.setAllowWordWrap(true);  // after the fill, so the row keeps its default height
    showGrid(v, {300, 200});
    // Counts dark pixels in the cell below the height of one text line, starting two pixels under
    // it.
    const auto inkBelowFirstLine = [&] {
        const QImage img = shot(v);
        const QRect cell = v.cellRect(0, 0);
        const int from = cell.top() + g.MinVerticalOffset() + QFontMetrics(g.Font()).height() + 2;
        int ink = 0;
        for (int y = from; y < cell.bottom() - 1; ++y)
            for (int x = cell.left() + 2; x < cell.right() - 2; ++x)
                ink += qGray(img.pixel(x, y)) < 100;
        return ink;
    };
    EXPECT_EQ(inkBelowFirstLine(), 0);  // default height: one line, cut
    // Three default rows of height give the wrapped lines room to show.
    g.setRowHeight(0, static_cast<float>(g.DefaultRowHeight() * 3));
    EXPECT_GT(inkBelowFirstLine(), 0);
}

// AutoScroll(2) steps down at once, makes the current row the only selected row, and keeps
// stepping on a timer. waitUntil keeps the event loop running while the timer steps.
TEST(GridViewScrolling, DragAutoscrollStepsOnATimerWithoutBlocking)
{
    ScrollGrid grid;
    GridView& v = grid.view;
    GridModel& g = *v.model();
    QSignalSpy scrolled(&v, &GridView::Scroll);
    v.AutoScroll(2);
    EXPECT_EQ(v.GetBarPos(1), 1);  // the first step at once
    EXPECT_EQ(scrolled.count(), 1);
    const int selected = g.row();
    EXPECT_TRUE(g.RowSelected(selected));
    EXPECT_EQ(g.SelectedCount(), 1);
    EXPECT_TRUE(testing::waitUntil([&v] { return v.GetBarPos(1) >= 4; }, 2000));
    v.StopAutoScroll();
    const int stoppedAt = v.GetBarPos(1);
    // After StopAutoScroll, 80 ms of events move nothing.
    QTest::qWait(80);
    EXPECT_EQ(v.GetBarPos(1), stoppedAt);

    // AutoScroll(1) steps up at once, and the current row moves with it.
    v.AutoScroll(1);
    EXPECT_EQ(v.GetBarPos(1), stoppedAt - 1);
    EXPECT_EQ(g.row(), stoppedAt - 1);
    // Stepping up stops at the top, where AutoScrollDir becomes 0.
    EXPECT_TRUE(testing::waitUntil([&v] { return v.AutoScrollDir() == 0; }, 2000));  // ends at the top
    EXPECT_EQ(v.GetBarPos(1), 0);
}

TEST(GridViewScrolling, FillingSortingAndPaintingRunNoEventsOfTheWindowInBetween)
{
    GridView v;
    GridModel& g = *v.model();
    v.ReadProperties(PropertyBag());
    g.AddColumn(QStringLiteral("Name"), 1500);
    g.AddColumn(QStringLiteral("Amount"), 1500, 6, GridColType::Numeric);
    v.resize(300, 200);
    v.show();
    g.setRedraw(true);  // a fill with painting on: every row repaints

    bool okPressed = false;  // a click on the window's OK waiting in the queue
    // The queued call stands for the pending click. It runs only when the event loop does.
    QMetaObject::invokeMethod(&v, [&okPressed] { okPressed = true; }, Qt::QueuedConnection);
    int seenDuringWork = 0;
    // Any row-count or row-data signal that fires after the queued call has run adds to the count.
    QObject::connect(&g, &GridModel::RowCountChanged, &v, [&] { seenDuringWork += okPressed; });
    QObject::connect(&v, &GridView::RequestRowData, &v, [&](int) { seenDuringWork += okPressed; });
    for (int r = 0; r < 300; ++r)
        g.AddRow(QStringLiteral("Party %1\t%2").arg(r).arg((r * 37) % 101));
    g.Sort(1, 2);
    shot(v);
    EXPECT_FALSE(okPressed);
    EXPECT_EQ(seenDuringWork, 0);
    // The queued call runs only here, once the fill, sort and paint are over.
    QCoreApplication::processEvents();
    EXPECT_TRUE(okPressed);
}

TEST(GridViewSettings, HideSelectionDropsTheFocusFrameWhileTheGridHasNoFocus)
{
    PaintedGrid grid;
    GridView& v = grid.view;
    GridModel& g = *v.model();
    v.setFocusRectHide(true);
    v.setFocusRowHighlight(false);
    g.setFocusRectMode(2);
    g.RowColSet(0, 1);
    shot(v);  // the row-number width comes from a paint
    const QRect cell = v.cellRect(0, 1);
    // The frame colour: BackColorSel with 50 taken off each byte.
    const QRgb frame = rgbOf(ShiftColor(g.BackColorSel(), -50));
    // With HideSelection on, losing focus removes the frame and gaining focus paints it again.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&v, &out);
    EXPECT_NE(shot(v).pixel(cell.left() + 1, cell.center().y()), frame);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&v, &in);
    EXPECT_EQ(shot(v).pixel(cell.left() + 1, cell.center().y()), frame);
}

}  // namespace
}  // namespace corvane

namespace corvane {
namespace {

TEST(GridViewPainting, HotHeaderOnlyWhenHeadersReactToTheMouse)
{
    GridView v;
    GridModel& g = *v.model();
    v.ReadProperties(PropertyBag());  // ThemeStyle 2: the Office face without visual styles
    g.AddColumn(QStringLiteral("Name"), 1500);
    g.AddColumn(QStringLiteral("City"), 1500);
    g.AddRow(QStringLiteral("a\tb"));
    showGrid(v, {300, 150});
    shot(v);
    const QRect city = v.cellRect(0, 1);
    const QPoint face(city.center().x(), g.HeaderBottom() / 2);
    v.setHoverCol(1);
    // The header face stays plain while hovered.
    EXPECT_EQ(shot(v).pixel(face), rgbOf(kButtonFace));  // no sorting, swapping or dragging
    g.setAllowColumnSort(true);
    // Once sorting is allowed, hovering gives the header the hot face, and pressing gives it the
    // system 3D-light colour.
    v.setHoverCol(1);
    EXPECT_EQ(shot(v).pixel(face), rgbOf(0xF3F8FA));
    v.setPressedCol(1);
    EXPECT_EQ(shot(v).pixel(face), rgbOf(SysColor(kColor3dLight)));
}

}  // namespace
}  // namespace corvane
