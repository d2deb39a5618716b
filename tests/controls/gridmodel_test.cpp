// The grid's data core: columns, rows, cells, shared formats, totals, the
// current cell and selection, row removal and the deferred refresh.

#include "controls/gridmodel.h"
#include "controls/gridrval.h"
#include "gridtestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace corvane;
using corvane::gridtest::columnTexts;
using corvane::gridtest::FixedMeasurer;

namespace {

// A text column, a numeric column whose totals caption is "Total", and a
// check-box column.
struct ThreeColumnGrid : ::testing::Test {
    GridModel g;
    void SetUp() override
    {
        g.AddColumn("Name", 1000);
        g.AddColumn("Amount", 1000, 6, GridColType::Numeric);
        g.AddColumn("Pick", 500, 4, GridColType::CheckBox);
        g.setTotalsLineCaption(1, "Total");
        g.setTotalsLineShow(true);
    }
};

TEST_F(ThreeColumnGrid, SortByNumberKeepsCurrentRowAndRemovalLowersTheTotal)
{
    g.AddItem("b\t10\t1");
    g.AddItem("A\t9\t0");
    g.AddItem("a\t100\t");
    EXPECT_DOUBLE_EQ(g.TotalsCol(1), 119);
    g.setRow(0);  // the row "b"
    g.Sort(1, 2);
    EXPECT_EQ(columnTexts(g, 1), (QStringList{"9", "10", "100"}));
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.CellText(g.row(), 0), "b");

    // After the sort, FindItem returns position 0 for "9". Removing that row takes its amount out
    // of the total: 119 - 9 = 110.
    g.RemoveItem(g.FindItem("9", 1));
    EXPECT_DOUBLE_EQ(g.TotalsCol(1), 110);
    EXPECT_EQ(g.TotalsLineText(1), "Total 110");
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"b", "a"}));
    // The ones and zeros in the Pick column are cell checks. CheckedCount counts only the row
    // check given to AddItem, so it stays 0.
    EXPECT_EQ(g.CheckedCount(), 0);  // no row carries the row check
}

// AddItem returns the display position of the new row. The first row leaves column 2 empty. Fields
// beyond the third column ("extra", "more") are dropped.
TEST_F(ThreeColumnGrid, AddItemSplitsAtTabsAndPlacesTheRow)
{
    EXPECT_EQ(g.AddItem("A\tB"), 0);
    EXPECT_EQ(g.AddItem("C\t1\t1\textra\tmore"), 1);
    EXPECT_EQ(g.CellText(0, 2), "");
    EXPECT_EQ(g.CellText(1, 2), "1");
    // RowOrder maps display positions to storage rows. "top" was the third row added, so storage
    // row 2 is shown at position 0.
    EXPECT_EQ(g.AddItem("top", 0), 0);  // insert at 0: the rest move down
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"top", "A", "C"}));
    EXPECT_EQ(g.RowOrder()[0], 2);  // storage keeps the order of adding
    // A position past the end appends, so 99 yields 3, the current row count.
    EXPECT_EQ(g.AddItem("end", 99), 3);
    EXPECT_EQ(g.AddItem("last"), 4);
}

// With no columns, AddItem creates one column with an empty heading. That column keeps only the
// text before the first tab.
TEST(GridModel, AddItemWithoutColumnsMakesOne)
{
    GridModel g;
    g.setVisibleWidth(3000);
    EXPECT_EQ(g.AddItem("x\ty"), 0);
    ASSERT_EQ(g.Cols(), 1);
    EXPECT_EQ(g.ColHeading(0), "");
    EXPECT_EQ(g.CellText(0, 0), "x");
}

TEST(GridModel, AddColumnWidthFilterAndPlacement)
{
    GridModel g;
    EXPECT_EQ(g.AddColumn("N", 1000, 4, GridColType::Numeric), 0);
    // A width of 1000 reads back as 1001. Widths elsewhere in these tests read back one unit
    // larger as well.
    EXPECT_FLOAT_EQ(g.ColWidth(0), 1001);
    // Each type has its own default input filter: digits plus ".-," for numbers and digits plus
    // "./-" for dates. An explicit filter such as "123" replaces the default.
    EXPECT_EQ(g.ColInputFilter(0), "1234567890.-,");
    g.AddColumn("D", 500, 4, GridColType::Date);
    EXPECT_EQ(g.ColInputFilter(1), "1234567890./-");
    g.AddColumn("F", 500, 4, GridColType::Numeric, "", "123");
    EXPECT_EQ(g.ColInputFilter(2), "123");
    // The last argument is a display position. The column gets index 3 but is shown at position 1,
    // so AddColumn returns 1 and ColOrder becomes {0, 3, 1, 2}.
    EXPECT_EQ(g.AddColumn("X", 500, 4, 0, "", "", 4, false, 1), 1);  // index 3 shown at position 1
    EXPECT_EQ(g.ColOrder(), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(g.AddColumn("Y", 500, 4, 0, "", "", 4, false, 0), 4);  // Index 0 appends

    // ClearAll drops the columns too, unlike Clear, so the next column starts again at 0.
    g.ClearAll();
    EXPECT_EQ(g.Cols(), 0);
    EXPECT_EQ(g.AddColumn("again"), 0);
}

// A column added after rows already exist gets an empty cell in each row. Those cells take the
// grid's back color and the column's word-wrap setting.
TEST(GridModel, AddColumnOnRowsGivesEmptyCellsTheGridLook)
{
    GridModel g;
    g.setBackColor(0x00FF00);
    g.AddColumn("A");
    g.AddItem("1");
    g.AddItem("2");
    g.AddColumn("W", 500, 4, 0, "", "", 4, /*WordWrap*/ true);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(g.CellText(r, 1), "");
        EXPECT_EQ(g.CellBackColor(r, 1), 0x00FF00u);
        EXPECT_TRUE(g.CellWordWrap(r, 1));
    }
    EXPECT_EQ(g.CellFormatTable().at(0).RefCount, 4);  // one shared entry for all four cells
}

// A check-box cell counts as checked for the text "1" or "True" and as unchecked for "0" or empty.
// Non-numeric text such as "none" adds 0 to the total, so 10 + 2.5 = 12.5.
TEST(GridModel, CheckBoxCellsFollowTheirTextAndTotalsSumNumbers)
{
    GridModel g;
    g.AddColumn("C", 500, 4, GridColType::CheckBox);
    g.AddColumn("N", 500, 4, GridColType::Numeric);
    g.AddItem("1\t10");
    g.AddItem("0\t2.5");
    g.AddItem("True\tnone");
    g.AddItem("\t");
    EXPECT_TRUE(g.CellChecked(0, 0));
    EXPECT_FALSE(g.CellChecked(1, 0));
    EXPECT_TRUE(g.CellChecked(2, 0));
    EXPECT_FALSE(g.CellChecked(3, 0));
    EXPECT_EQ(g.CellValue(3, 0), QVariant(false));
    EXPECT_DOUBLE_EQ(g.TotalsCol(1), 12.5);

    // Editing a numeric cell updates the total by the difference: 12.5 - 10 + 12 = 14.5.
    g.setCellText(0, 1, "12");  // 10 -> 12
    EXPECT_DOUBLE_EQ(g.TotalsCol(1), 14.5);
    EXPECT_DOUBLE_EQ(g.CellValue(1, 1).toDouble(), 2.5);
    // The text a check-box cell stores depends on the setter: setCellValue(true) stores "-1",
    // while setCellChecked stores "True".
    g.setCellValue(3, 0, true);
    EXPECT_EQ(g.CellText(3, 0), "-1");
    EXPECT_TRUE(g.CellChecked(3, 0));
    g.setCellChecked(1, 0, true);
    EXPECT_EQ(g.CellText(1, 0), "True");
    // Edits set CellsChanged, and Clear resets it.
    EXPECT_TRUE(g.CellsChanged());
    g.Clear();
    EXPECT_FALSE(g.CellsChanged());
}

// The third argument to AddItem sets the row check. Removing a checked row must also drop its
// check, so the row "z" that takes position 1 comes in unchecked.
TEST(GridModel, RemovedCheckedRowLeavesNothingBehind)
{
    GridModel g;
    g.AddColumn("A");
    g.AddItem("x", -1, /*checked*/ true);
    g.AddItem("y");
    g.RemoveItem(0);
    g.AddItem("z");
    EXPECT_EQ(g.CheckedCount(), 0);
    EXPECT_FALSE(g.RowChecked(1));
}

// Cells with the same look point at one entry in the format table, and RefCount counts the cells
// using it. Changing one cell's look moves that cell to another entry and lowers the count on the
// old one.
TEST(GridModel, FormatsAreSharedCountedAndReused)
{
    GridModel g;
    g.AddColumn("A");
    g.AddColumn("B");
    g.AddItem("1\t2");
    g.AddItem("3\t4");
    g.setCellBackColor(0, 0, 0x123456);
    g.setCellBackColor(1, 1, 0x123456);
    const int shared = g.cellAt(0, 0)->CellFormatIndex;
    EXPECT_EQ(g.cellAt(1, 1)->CellFormatIndex, shared);
    EXPECT_EQ(g.CellFormatTable().at(shared).RefCount, 2);
    g.setCellForeColor(1, 1, 0xFF);
    EXPECT_NE(g.cellAt(1, 1)->CellFormatIndex, shared);
    EXPECT_EQ(g.CellFormatTable().at(shared).RefCount, 1);

    // A freed entry before an equal one is filled instead of reusing it.
    g.setCellBackColor(0, 0, g.BackColor());  // back to the default entry 0
    EXPECT_EQ(g.CellFormatTable().at(shared).RefCount, 0);
    const int second = g.cellAt(1, 1)->CellFormatIndex;
    g.setCellForeColor(1, 1, 0xFF);  // the same look again: the free entry comes first
    EXPECT_EQ(g.cellAt(1, 1)->CellFormatIndex, shared);
    EXPECT_EQ(g.CellFormatTable().at(second).RefCount, 0);
    EXPECT_EQ(g.CellBackColor(1, 1), 0x123456u);
}

// All twelve cells start on entry 0. Ten distinct back colors fill entries 1 to 10, giving a table
// size of 11. Cell 11 still uses entry 0, so no entry is free.
TEST(GridModel, FormatTableGrowsByTenEntries)
{
    GridModel g;
    for (int c = 0; c < 12; ++c)
        g.AddColumn();
    g.AddItem();
    // Entry 0 is the grid's look (cell 11); cells 0..9 take ten new looks.
    for (int c = 0; c < 10; ++c)
        g.setCellBackColor(0, c, static_cast<OleColor>(c + 1));
    EXPECT_EQ(g.CellFormatTable().size(), 11);  // 0..10, all in use
    // An eleventh new look finds no free entry. It takes index 11, and the table grows by ten
    // entries to 21.
    g.setCellBackColor(0, 10, 99);
    EXPECT_EQ(g.cellAt(0, 10)->CellFormatIndex, 11);
    EXPECT_EQ(g.CellFormatTable().size(), 21);
}

// Each call here uses an out-of-range row or column. Missing columns are ignored and reads return
// empty values. setCellText clamps a large row to the last row, but RemoveItem(99) removes
// nothing. FormatCells clamps its block to the cells that exist, so the single cell gets back
// color 255.
TEST(GridModel, OutOfRangeArgumentsAreRefused)
{
    GridModel g;
    EXPECT_EQ(g.CellBackColor(0, 0), 0u);  // no rows: an empty value, no crash
    g.AddColumn("A", 500, 4, GridColType::Numeric);
    g.AddItem("5");
    g.setCellText(0, 7, "x");
    EXPECT_EQ(g.CellText(0, 7), "");
    g.setCellText(99, 0, "6");  // beyond the last row: the last row
    EXPECT_EQ(g.CellText(0, 0), "6");
    EXPECT_EQ(g.CellFontBold(-3, 0), false);
    EXPECT_EQ(g.CellAlignment(0, 9), 0);
    g.setColWidth(5, 100);
    g.setColHeading(-2, "x");
    EXPECT_EQ(g.ColHeading(5), "");
    g.RemoveItem(99);
    EXPECT_EQ(g.ItemCount(), 1);
    EXPECT_EQ(g.FindItem("6", 4), -1);
    g.FilterOn("x", 4);
    EXPECT_TRUE(g.RowVisible(0));
    g.FormatCells(-5, 40, -1, 40, 1, "255");
    EXPECT_EQ(g.CellBackColor(0, 0), 255u);
    EXPECT_DOUBLE_EQ(g.TotalsCol(3), 0);
}

// A negative cache increment reads back as 10, while 0 is accepted as it is, as the properties
// test shows.
TEST(GridModel, RowStoreGrowsAndShrinksInCacheSteps)
{
    GridModel g;
    g.setCacheIncrement(-5);
    EXPECT_EQ(g.CacheIncrement(), 10);
    g.AddColumn();
    g.AddItem();
    EXPECT_EQ(g.RowStoreCapacity(), 1);  // the one slot an empty grid keeps
    g.AddItem();
    EXPECT_EQ(g.RowStoreCapacity(), 12);  // last row 1 + 10 spare + 1
    for (int i = 0; i < 11; ++i)
        g.AddItem();
    // With 13 rows the last index is 12, so capacity is 12 + 10 + 1 = 23.
    EXPECT_EQ(g.RowStoreCapacity(), 23);
    g.RemoveItem(0);  // 12 rows, 11 spare: more than 10, trimmed
    EXPECT_EQ(g.RowStoreCapacity(), 12);
    for (int i = 0; i < 9; ++i)
        g.RemoveItem(0);
    EXPECT_EQ(g.RowStoreCapacity(), 12);  // 9 spare: kept
}

// Clear removes the rows but keeps the columns. It also switches Redraw off, so callers must turn
// it back on.
TEST(GridModel, ClearKeepsColumnsAndTurnsRedrawOff)
{
    GridModel g;
    g.AddColumn("A");
    g.setRedraw(true);
    g.AddItem("x");
    g.Clear();
    EXPECT_EQ(g.Cols(), 1);
    EXPECT_EQ(g.ItemCount(), 0);
    EXPECT_FALSE(g.Redraw());
    EXPECT_EQ(g.AddItem("y"), 0);
}

// Redraw is off by default. Each AddItem still emits RowCountChanged but only marks a pending
// refresh. Turning Redraw on sends a single paintRequested and clears the mark.
TEST(GridModel, RedrawOffDefersPaintingToOneRefresh)
{
    GridModel g;
    g.AddColumn("A");
    QSignalSpy paints(&g, &GridModel::paintRequested);
    QSignalSpy counts(&g, &GridModel::RowCountChanged);
    for (int i = 0; i < 1000; ++i)
        g.AddItem(QString::number(i));
    EXPECT_EQ(paints.count(), 0);
    EXPECT_EQ(counts.count(), 1000);
    EXPECT_TRUE(g.PendingRefresh());
    g.setRedraw(true);
    EXPECT_EQ(paints.count(), 1);
    EXPECT_FALSE(g.PendingRefresh());
}

// ---- current cell, selection, removal -----------------------------------

struct FiveRows : ::testing::Test {
    // Five rows, "r0" to "r4", with column B empty in each.
    GridModel g;
    void SetUp() override
    {
        g.AddColumn("A");
        g.AddColumn("B");
        for (const char* t : {"r0", "r1", "r2", "r3", "r4"})
            g.AddItem(t);
    }
};

// A row past the end clamps to the last row and leaves no current column. A negative row is
// ignored, so row 4 stays current and is the only selected row.
TEST_F(FiveRows, RowBeyondTheEndIsTheLastAndLeavesNoCurrentColumn)
{
    g.setRow(99);
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(g.col(), -1);
    g.setRow(-1);
    EXPECT_EQ(g.row(), 4);
    EXPECT_TRUE(g.RowSelected(4));
    EXPECT_EQ(g.SelectedCount(), 1);
}

// A move onto a hidden column is refused as a whole, so the row stays at 1 as well.
TEST_F(FiveRows, RowColSetOntoHiddenColumnChangesNothing)
{
    g.RowColSet(1, 1);
    g.setColVisible(0, false);
    g.RowColSet(3, 0);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
}

// The spy starts after row 2 is current. Choosing row 2 again emits nothing, and moving to row 3
// emits once.
TEST_F(FiveRows, SelectingTheCurrentRowAgainRaisesNothing)
{
    g.setRow(2);
    QSignalSpy selection(&g, &GridModel::SelectionChanged);
    g.RowColSet(2, -1);
    EXPECT_EQ(selection.count(), 0);
    g.setRow(3);
    EXPECT_EQ(selection.count(), 1);
}

// Removing selected row 2 shifts "r3" up to position 2, and that row becomes selected. Removing
// the last row, index 3, selects the new last row, 2, and makes it current.
TEST_F(FiveRows, RemovingSelectedRowSelectsTheOneMovingUp)
{
    g.setRow(2);
    g.RemoveItem(2);
    EXPECT_EQ(g.CellText(2, 0), "r3");
    EXPECT_TRUE(g.RowSelected(2));
    g.setRow(3);
    g.RemoveItem(3);  // the last row: the new last row is selected
    EXPECT_TRUE(g.RowSelected(2));
    EXPECT_EQ(g.row(), 2);
}

// With MultiSelect set to 1, rows 1 and 2 are selected and deleted together, and position 0
// becomes current.
TEST_F(FiveRows, DeleteSelectedWithMultiSelect)
{
    g.setMultiSelect(1);
    g.setRowSelected(1, true);
    g.setRowSelected(2, true);
    g.DeleteSelected();
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"r0", "r3", "r4"}));
    EXPECT_EQ(g.row(), 0);
}

// Each removal emits RowCountChanged, giving five signals. Once the grid is empty, the current row
// is -1.
TEST_F(FiveRows, RemovingEveryRowClearsTheGrid)
{
    QSignalSpy counts(&g, &GridModel::RowCountChanged);
    for (int i = 0; i < 5; ++i)
        g.RemoveItem(0);
    EXPECT_EQ(g.ItemCount(), 0);
    EXPECT_EQ(g.row(), -1);
    EXPECT_EQ(counts.count(), 5);
    g.DeleteSelected();  // empty grid: nothing
    EXPECT_EQ(g.CheckedCount(), 0);
}

// The bounds can be given in either order: 4 to 2 selects rows 2, 3 and 4. The return value is
// true here even for row 3, which is already selected.
TEST_F(FiveRows, RowSelectionRangesInEitherDirection)
{
    EXPECT_FALSE(g.SetRowsSelected(false));
    EXPECT_TRUE(g.SetRowsSelected(true, 4, 2));
    EXPECT_EQ(g.SelectedCount(), 3);
    EXPECT_TRUE(g.SetRowsSelected(true, 3, 3));
    g.RowUnSelect();
    EXPECT_EQ(g.SelectedCount(), 0);
}

// Moving down from row 0 skips locked row 1 and hidden row 2, reaching 3. Moving up from row 4
// reaches 3 directly.
TEST_F(FiveRows, KeyboardSkipsLockedAndHiddenRows)
{
    g.setRow(0);
    g.setRowLocked(1, true);
    g.setRowVisible(2, false);
    EXPECT_EQ(g.NextUnlockedRow(false), 3);
    g.setRow(4);
    EXPECT_EQ(g.NextUnlockedRow(true), 3);
}

// ---- metrics and row heights --------------------------------------------

struct MetricCase {
    // Each case gives the measured line height and the settings, then the expected row, caption
    // and header heights.
    int line;
    int minVerticalOffset;
    QString caption;
    int headerLines;
    bool small;
    int rowHeight, captionHeight, headerBottom;
};

TEST(GridMetrics, FromTheHeaderTextHeight)
{
    // In these cases the row height is the line height + 2 × offset + 2, and the caption height is
    // 1.5 × line height, rounded half to even. The header bottom is the caption height plus
    // (header lines + 1) × line height, or plus 2 × line height when the header is small.
    const MetricCase cases[] = {
        {13, 2, "", 1, false, 19, 0, 26},
        {13, 0, "", 1, false, 15, 0, 26},
        {13, 2, "Items", 1, false, 19, 20, 46},  // 19.5 rounds to the even 20
        {15, 2, "Items", 1, false, 21, 22, 52},  // 22.5 rounds to 22
        {14, 2, "", 3, false, 20, 0, 56},
        {14, 2, "", 3, true, 20, 0, 28},
    };
    // Each case builds a fresh model so that no setting carries over between cases.
    for (const MetricCase& c : cases) {
        GridModel g;
        g.setTextMeasurer(std::make_shared<FixedMeasurer>(c.line));
        g.setMinVerticalOffset(c.minVerticalOffset);
        g.setCaption(c.caption);
        g.setColumnHeaderSmall(c.small);
        g.setColumnHeaderLines(c.headerLines);
        EXPECT_EQ(g.DefaultRowHeight(), c.rowHeight) << c.line << " " << c.minVerticalOffset;
        EXPECT_EQ(g.CaptionHeight(), c.captionHeight) << c.line;
        EXPECT_EQ(g.HeaderBottom(), c.headerBottom) << c.headerLines;
    }
    // By default the row text starts 3 px in. Row check boxes move it to 18. A header line count
    // of 0 is raised to 1.
    GridModel g;
    g.setTextMeasurer(std::make_shared<FixedMeasurer>(13));
    g.ComputeMetrics();
    EXPECT_EQ(g.CheckBoxSize(), 16);
    EXPECT_EQ(g.RowTextLeft(), 3);
    g.setRowCheckBoxes(true);
    g.ComputeMetrics();
    EXPECT_EQ(g.RowTextLeft(), 18);
    g.setColumnHeaderLines(0);
    EXPECT_EQ(g.ColumnHeaderLines(), 1);
}

TEST(GridRowHeights, FitToWrappedTextWithinTheLineLimit)
{
    GridModel g;
    // With scale units 3, widths are in pixels. Width 104 reads back as 105 px, which fits ten
    // 10-px characters per line.
    g.setTextMeasurer(std::make_shared<FixedMeasurer>(13));  // one line: 13 px, rows 19
    g.setScaleUnits(3);                                        // widths in pixels
    g.AddColumn("A", 104, 4, 0, "", "", 4, /*WordWrap*/ true); // 105 px: 10 characters a line
    g.AddColumn("B", 99);
    g.AddItem(QString(50, u'x'));
    // AllowWordWrap is off by default, so the row keeps its default height. Passing -1 to
    // setRowHeight refits the row to its text.
    EXPECT_EQ(g.RowHeight(0), 19);  // AllowWordWrap off: nothing fitted
    g.setAllowWordWrap(true);
    g.setRowHeight(0, -1);
    EXPECT_EQ(g.RowHeight(0), 2 + 5 * 13 + 4);  // five lines of 100 px, from y = 2
    // A line limit of 2 caps the fitted height at two lines. A limit of 0 lifts the cap again.
    g.setMaxLineCount(2);
    g.setRowHeight(0, -1);
    EXPECT_EQ(g.RowHeight(0), 2 * 13 + 4);
    g.setMaxLineCount(0);
    g.setCellText(0, 0, "");
    // Changing cell text refits the row without another setRowHeight(0, -1). Three explicit lines
    // give 3 × 13 + 4 = 43.
    g.setCellText(0, 1, "a\nb\nc");  // line breaks count without the wrap bit
    EXPECT_EQ(g.RowHeight(0), 3 * 13 + 4);
    // An explicit height is kept as given instead of being fitted.
    g.setRowHeight(0, 30);
    EXPECT_EQ(g.RowHeight(0), 30);
}

// ---- reading numbers ----------------------------------------------------

TEST(GridRVal, ReadsTheLeadingNumber)
{
    // Each text is paired with the value rVal is expected to read from it. Commas inside a number
    // are skipped, and "&H" and "&O" read hex and octal. "true" reads as -1. Text that only
    // follows the number is ignored. Text before it can give 0, as with "Rs.", but "$ 5" still
    // reads 5. "12/05" reads 1205, but "12-05" reads 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},          {"  12.5 ", 12.5},  {"Rs. 1,234.50", 0}, {"1,234.50 Dr", 1234.5},
        {"&HFF", 255},    {"&hff", 255},      {"&O17", 15},        {"12/05", 1205},
        {"true", -1},     {"FALSE", 0},       {"0.0", 0},          {"$ 5", 5},
        {"-7", -7},       {"1E3", 1000},      {"12-05", 0},        {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rVal(QString::fromUtf8(c.text)), c.value) << c.text;
}

}  // namespace

namespace {

// ---- cell and row members -----------------------------------------------

class TwoImages : public GridImageList {
public:
    // A fixed two-image list: "pen" is index 1 and "ink" is index 2. Any other key maps to 0, and
    // any other index to an empty key.
    int indexOfKey(const QString& key) const override { return key == "pen" ? 1 : key == "ink" ? 2 : 0; }
    QString keyOfIndex(int index) const override { return index == 1 ? "pen" : index == 2 ? "ink" : QString(); }
    int imageWidth() const override { return 16; }
    int imageHeight() const override { return 16; }
};

// A row and column of -1 address the current cell. After the column order is swapped, the same
// display position shows column 0. setCol takes a display position, while col() returns a column
// index.
TEST_F(FiveRows, CellMembersOnTheCurrentCellAndAfterReordering)
{
    g.RowColSet(2, 1);
    g.setCellText(-1, -1, "here");
    EXPECT_EQ(g.CellText(2, 1), "here");
    EXPECT_EQ(g.CellText(), "here");
    ASSERT_TRUE(g.setColOrder({1, 0}));
    g.setCellBackColor(3, 0, 0x00AA00);
    EXPECT_EQ(g.CellBackColor(3, 0), 0x00AA00u);
    EXPECT_EQ(g.col(), 0);       // the current position now shows column 0
    g.setCol(0);                 // a position: column index 1 is shown there
    EXPECT_EQ(g.col(), 1);
    g.setCol(1);
    EXPECT_EQ(g.col(), 0);
    g.setCellWordWrap(0, 0, true);
    EXPECT_TRUE(g.CellWordWrap(0, 0));
    EXPECT_FALSE(g.CellFontItalic(0, 0));
    EXPECT_TRUE(g.ColLocked(-1));
}

// Progress values are clamped to 0..100, and only a ProgressBar column stores them. Cell images
// are looked up by key in the image list, and an unknown key gives 0.
TEST(GridCells, ProgressValuesAndImagesByKey)
{
    GridModel g;
    TwoImages images;
    g.setImageList(&images);
    g.AddColumn("Text");
    g.AddColumn("Bar", 500, 4, GridColType::ProgressBar);
    g.AddItem("a\t");
    g.setCellProgressValue(0, 1, 150);
    EXPECT_EQ(g.CellProgressValue(0, 1), 100);
    g.setCellProgressValue(0, 1, -5);
    EXPECT_EQ(g.CellProgressValue(0, 1), 0);
    g.setCellProgressValue(0, 0, 50);
    EXPECT_EQ(g.CellProgressValue(0, 0), 0);

    g.setCellImage(0, 0, "ink");
    EXPECT_EQ(g.CellImage(0, 0), 2);
    g.setCellImage(0, 0, "nothing");
    EXPECT_EQ(g.CellImage(0, 0), 0);
    // RowImage returns what it was given, either the key or the index, without converting it.
    g.setRowImage(0, "pen");
    EXPECT_EQ(g.RowImage(0), QVariant("pen"));
    g.setRowImage(0, 2);
    EXPECT_EQ(g.RowImage(0), QVariant(2));
    g.ComputeMetrics();
    // A row image moves the text right by the image width plus 2: 3 + 16 + 2 = 21.
    EXPECT_EQ(g.RowTextLeft(), 3 + 16 + 2);  // a row shows an image
    g.setCellTag(0, 1, "t");
    EXPECT_EQ(g.CellTag(0, 1), "t");
    EXPECT_EQ(g.CellTag(0, 0), "");
}

// The arguments are first row, last row, first column, last column, attribute, value and an
// optional alignment. A last bound of -1 reaches the last row or column. Attribute 32 sets bold
// here, and 512 takes the alignment argument.
TEST(GridCells, FormatCellsSetsABlock)
{
    GridModel g;
    for (int c = 0; c < 3; ++c)
        g.AddColumn();
    g.AddItem();
    g.AddItem();
    g.FormatCells(0, -1, 2, 2, 32, "1");
    g.FormatCells(0, -1, 0, -1, 3, "1");  // no such attribute: nothing
    EXPECT_TRUE(g.CellFontBold(0, 2));
    EXPECT_TRUE(g.CellFontBold(1, 2));
    EXPECT_FALSE(g.CellFontBold(1, 1));
    g.FormatCells(1, 1, 0, -1, 512, "", 6);
    EXPECT_EQ(g.CellAlignment(1, 0), 6);
    EXPECT_EQ(g.CellAlignment(0, 0), 4);
}

// With no rows, autosizing leaves column 0 at 501 and sets the check-box column to 480.
TEST(GridColumns, AutoSizeFromTheWidestText)
{
    GridModel g;
    g.setTextMeasurer(std::make_shared<FixedMeasurer>(13));  // 10 px a character
    g.AddColumn("Text");
    g.AddColumn("Sum", 500, 4, GridColType::Numeric, "0.00");
    g.AddColumn("Ok", 500, 4, GridColType::CheckBox);
    g.ColWidthAutoSize(-1);  // no rows: only the check-box column changes
    EXPECT_FLOAT_EQ(g.ColWidth(0), 501);
    EXPECT_FLOAT_EQ(g.ColWidth(2), 480);
    g.AddItem("12345678\t5");
    g.AddItem("abc\t7");
    g.setTotalsLineShow(true);
    g.setTotalsLineCaption(1, "Total ");
    g.ColWidthAutoSize(-1);
    // The widest text, "12345678", is 8 characters at 10 px, or 80 px. Adding 15 and scaling by 15
    // gives 1425.
    EXPECT_FLOAT_EQ(g.ColWidth(0), (15 + 80) * 15);
    // With the "0.00" format the total 5 + 7 shows as "12.00". The totals text "Total 12.00" is 11
    // characters, or 110 px, which is wider than any cell in the column.
    EXPECT_FLOAT_EQ(g.ColWidth(1), (15 + 110) * 15);  // "Total 12.00" is wider than any cell
}

// Column drag and column swap exclude each other: enabling one turns the other off. setAllowEdit
// changes FocusRectMode 0 to 2 but leaves 1 unchanged. propertyChanged carries the key name of
// each stored change, in order.
TEST(GridProperties, CouplingsAndStoredKeys)
{
    GridModel g;
    QSignalSpy keys(&g, &GridModel::propertyChanged);
    g.setAllowColumnDrag(true);
    g.setAllowColumnSwap(true);
    EXPECT_FALSE(g.AllowColumnDrag());
    g.setAllowColumnDrag(true);
    EXPECT_FALSE(g.AllowColumnSwap());
    g.setFocusRectMode(1);
    g.setAllowEdit(true);
    EXPECT_EQ(g.FocusRectMode(), 1);
    g.setFocusRectMode(0);
    g.setAllowEdit(true);
    EXPECT_EQ(g.FocusRectMode(), 2);
    g.setCacheIncrement(0);
    EXPECT_EQ(g.CacheIncrement(), 0);
    EXPECT_EQ(keys[0][0].toString(), "ColumnDrag");
    EXPECT_EQ(keys[1][0].toString(), "ColumnSwap");
}

}  // namespace
