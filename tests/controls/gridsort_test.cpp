// Sorting, searching and filtering the grid's rows.

#include "controls/gridmodel.h"
#include "controls/gridtablemodel.h"
#include "gridtestsupport.h"

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace corvane;
using corvane::gridtest::columnTexts;

namespace {

// Adds one column of the given type, then one row per text in list order, so a row's index equals
// its text's position in `texts` until a sort moves it. Returns the same grid it was given.
GridModel* oneColumnGrid(GridModel& g, int type, const QStringList& texts)
{
    g.AddColumn("A", 500, 4, type);
    for (const QString& t : texts)
        g.AddItem(t);
    return &g;
}

// Sorting column 0 three times runs it through ascending (state 2), descending (state 1) and back
// to the order the rows were added (state 0). A numeric column orders "9" < "10" < "100", where a
// text comparison would give "10", "100", "9". Each of the three sorts raises SortComplete once.
TEST(GridSort, HeaderCycleAscendingDescendingThenInsertionOrder)
{
    GridModel g;
    oneColumnGrid(g, GridColType::Numeric, {"10", "9", "100"});
    QSignalSpy done(&g, &GridModel::SortComplete);
    g.Sort(0);
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"9", "10", "100"}));
    EXPECT_EQ(g.ColSortState(0), 2);
    g.Sort();
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"100", "10", "9"}));
    EXPECT_EQ(g.ColSortState(0), 1);
    g.Sort();
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"10", "9", "100"}));
    // Once the cycle returns to state 0, neither a primary nor a secondary sort column is left
    // set.
    EXPECT_EQ(g.ColSortState(0), 0);
    EXPECT_EQ(g.PrimarySortColumn(), -1);
    EXPECT_EQ(g.SecondarySortColumn(), -1);
    EXPECT_EQ(done.count(), 3);
    EXPECT_EQ(g.row(), 0);  // no current row before: the row added first
}

// Each case gives a column type, the texts in the order they are added, a sort state (2 ascending,
// 1 descending) and the order expected afterwards.
TEST(GridSort, ComparisonsByColumnType)
{
    const struct {
        int type;
        QStringList texts;
        int state;
        QStringList sorted;
    } cases[] = {
        {GridColType::Text, {"b", "A", "pear", "a", "B"}, 2, {"A", "a", "b", "B", "pear"}},  // stable within a case-blind tie
        {GridColType::Text, {"b", "A", "pear"}, 1, {"pear", "b", "A"}},
        {GridColType::Numeric, {"1,500", "20", "-3", "x"}, 2, {"-3", "x", "20", "1,500"}},
        {GridColType::Date, {"05-03-2024", "not a date", "01-12-2023"}, 2, {"not a date", "01-12-2023", "05-03-2024"}},
        {GridColType::Date, {"05-03-2024", "not a date", "01-12-2023"}, 1, {"05-03-2024", "01-12-2023", "not a date"}},
        {GridColType::CheckBox, {"0", "1", "", "True"}, 2, {"1", "True", "0", ""}},
    };
    // A fresh grid for every case, so no sort state or column carries over from the case before.
    for (const auto& c : cases) {
        GridModel g;
        oneColumnGrid(g, c.type, c.texts);
        g.Sort(0, c.state);
        // The streamed type and state name the failing case in the test output.
        EXPECT_EQ(columnTexts(g, 0), c.sorted) << c.type << " " << c.state;
    }
}

// Sorts on two keys: column 0 ascending as text, then column 1 ascending as numbers, but only
// inside runs of rows whose first keys compare equal.
TEST(GridSort, SecondKeyOrdersOnlyRunsOfEqualFirstKeys)
{
    GridModel g;
    g.AddColumn("Key");
    g.AddColumn("Second", 500, 4, GridColType::Numeric);
    for (const char* t : {"z\t1", "y\t5", "x\t9", "y\t2", "z\t0", "Y\t1"})
        g.AddItem(t);
    // Expected first keys: "x" at the top and the two "z" rows at the bottom, with seconds 0 then
    // 1. The three "y"/"Y" rows fill the middle.
    g.Sort(0, 2, 1, 2);
    // "y" and "Y" are one text to the first key but two runs to the second.
    const QStringList keys = columnTexts(g, 0);
    const QStringList seconds = columnTexts(g, 1);
    ASSERT_EQ(keys.size(), 6);
    EXPECT_EQ(keys[0], "x");
    EXPECT_EQ(keys.mid(4), (QStringList{"z", "z"}));
    EXPECT_EQ(seconds.mid(4), (QStringList{"0", "1"}));  // the run at the very end is sorted too
    // indexOf finds the first lowercase "y". Its rows (seconds 5 and 2 as added) must sit next to
    // each other, ordered 2 then 5.
    const int firstY = static_cast<int>(keys.indexOf("y"));
    EXPECT_EQ(seconds[firstY], "2");
    EXPECT_EQ(seconds[firstY + 1], "5");
    // Column 1 records the second key's state as its own sort state.
    EXPECT_EQ(g.ColSortState(1), 2);
}

// Every first key is "same", so the whole grid is one run that only the second key orders. The
// rows arrive ascending, and the descending second key must reverse all 200,000 of them.
TEST(GridSort, LongRunsOfEqualKeysAndSortedInputStayFast)
{
    GridModel g;
    g.AddColumn("T");
    g.AddColumn("N", 500, 4, GridColType::Numeric);
    for (int i = 0; i < 200000; ++i)
        g.AddItem(QStringLiteral("same\t%1").arg(i));
    g.Sort(0, 2, 1, 1);  // every first key equal: one run of 200,000 rows
    EXPECT_EQ(g.CellText(0, 1), "199999");
    EXPECT_EQ(g.CellText(199999, 1), "0");
}

// The CustomSort handler runs synchronously inside Sort. It sets `swap` when a pair is out of
// order by text length. `ascending` is true under state 2 and false under state 1, so the same
// handler gives shortest-first and longest-first.
TEST(GridSort, CustomColumnsAskTheHost)
{
    GridModel g;
    oneColumnGrid(g, GridColType::CustomSort, {"bb", "a", "ccc"});
    QObject::connect(&g, &GridModel::CustomSort,
                     [](bool& ascending, int&, QString& v1, QString& v2, bool& swap) {
                         swap = ascending ? v1.size() > v2.size() : v1.size() < v2.size();
                     });
    g.Sort(0, 2);
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"a", "bb", "ccc"}));
    g.Sort(0, 1);
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"ccc", "bb", "a"}));
}

// An edit committer that returns false makes Sort give up before reordering. The rows keep their
// added order and SortComplete is not raised.
TEST(GridSort, RefusedEditCommitLeavesTheOrder)
{
    GridModel g;
    oneColumnGrid(g, GridColType::Numeric, {"2", "1"});
    g.setEditCommitter([] { return false; });
    QSignalSpy done(&g, &GridModel::SortComplete);
    g.Sort(0, 2);
    EXPECT_EQ(columnTexts(g, 0), (QStringList{"2", "1"}));
    EXPECT_EQ(done.count(), 0);
}

// After the ascending sort, row 2 is the position holding "3", not the third row added. Row
// members and the table view both use sorted positions.
TEST(GridSort, RowMembersAddressTheSortedPosition)
{
    GridModel g;
    oneColumnGrid(g, GridColType::Numeric, {"3", "1", "2"});
    g.Sort(0, 2);
    // An OleColor keeps red in its low byte, so 0x0000FF comes out of the table view as
    // QColor(255, 0, 0).
    g.setRowBackColor(2, 0x0000FF);
    EXPECT_EQ(g.CellBackColor(2, 0), 0x0000FFu);
    EXPECT_EQ(g.CellText(2, 0), "3");
    GridTableModel view(&g);
    EXPECT_EQ(view.data(view.index(0, 0)).toString(), "1");
    EXPECT_EQ(view.data(view.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 0, 0));
}

// GridTableModel mirrors the grid only when the grid refreshes. Rows added while Redraw is off
// stay invisible to the view until Redraw turns on.
TEST(GridTableView, FollowsTheGridWhenItRefreshes)
{
    GridModel g;
    g.AddColumn("Name");
    g.AddColumn("Ok", 500, 4, GridColType::CheckBox);
    GridTableModel view(&g);
    QSignalSpy resets(&view, &QAbstractItemModel::modelReset);
    for (const char* t : {"a\t1", "b\t0", "c\t"})
        g.AddItem(t);
    EXPECT_EQ(view.rowCount(), 0);  // Redraw off: nothing shown yet
    g.setRedraw(true);
    EXPECT_EQ(view.rowCount(), 3);
    EXPECT_EQ(view.columnCount(), 2);
    EXPECT_EQ(view.headerData(0, Qt::Horizontal).toString(), "Name");
    // In a check-box column, "1" reads as Qt::Checked and "0" as Qt::Unchecked.
    EXPECT_EQ(view.data(view.index(0, 1), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(view.data(view.index(1, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    g.RemoveItem(0);  // painting on: shown at once
    EXPECT_EQ(view.rowCount(), 2);
    EXPECT_EQ(view.data(view.index(0, 0)).toString(), "b");
    // At least two resets: one when Redraw turns on and one for the removal.
    EXPECT_GE(resets.count(), 2);
}

// Each mode number is pinned to the rows it keeps from the same four texts, "Apple", "banana",
// "cab" and "Bab". With matchCase set, mode 5 keeps "banana" but drops "Bab".
TEST(GridSearch, FindAndFilterModes)
{
    const struct {
        int mode;
        QString text;
        bool matchCase;
        QStringList kept;
    } cases[] = {
        {0, "apple", false, {"Apple"}},
        {1, "b", false, {"banana", "cab", "Bab"}},
        {2, "AB", false, {"cab", "Bab"}},
        {4, "b", false, {"banana", "Bab"}},
        {5, "ba", false, {"banana", "Bab"}},
        {5, "ba", true, {"banana"}},
        {6, "AB", false, {"cab", "Bab"}},
        {3, "a", false, {}},
    };
    for (const auto& c : cases) {
        GridModel g;
        oneColumnGrid(g, GridColType::Text, {"Apple", "banana", "cab", "Bab"});
        // The same search runs twice, as a filter over every row and through FindItem, and both
        // must agree.
        g.FilterOn(c.text, 0, c.mode, c.matchCase);
        QStringList kept;
        for (int r = 0; r < g.ItemCount(); ++r) {
            if (g.RowVisible(r))
                kept << g.CellText(r, 0);
        }
        EXPECT_EQ(kept, c.kept) << c.mode << " " << c.text.toStdString();
        const int found = g.FindItem(c.text, 0, c.mode, c.matchCase);
        // FindItem must return the first kept row, or a negative value when nothing matches.
        // `kept.value(0)` yields an empty string for an empty list, so the no-match case compares
        // empty with empty.
        EXPECT_EQ(found < 0 ? QString() : g.CellText(found, 0), c.kept.value(0)) << c.mode;
    }
}

// "zz" matches none of the five rows, so FilterOn hides all of them. FilterOff then shows rows
// again only from its starting row on.
TEST(GridSearch, FilterOffFromAStartingRow)
{
    GridModel g;
    oneColumnGrid(g, GridColType::Text, {"a", "b", "c", "d", "e"});
    g.FilterOn("zz", 0);
    // With five rows, 10 becomes row 4, so row 4 shows and row 3 stays hidden.
    g.FilterOff(10);  // clamped to the last row
    EXPECT_FALSE(g.RowVisible(3));
    EXPECT_TRUE(g.RowVisible(4));
    // With no argument FilterOff starts at row 0.
    g.FilterOff();
    EXPECT_TRUE(g.RowVisible(0));
}

}  // namespace
