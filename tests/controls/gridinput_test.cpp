// The grid's input driven with real key and mouse events: in-place editing
// with the commit and cancel protocol, the key table with Insert, Delete,
// locked rows and type-ahead, clicks on cell buttons and check boxes with the
// event order hosts rely on, and the column headers (sorting clicks, resizing).

#include "controls/gridcontrol.h"

#include "gridtestsupport.h"
#include "uidriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane {
namespace {

/// Types at whatever has the focus, one character at a time, as a person does
/// (the first character may move the focus into the editor).
void typeAtFocus(const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
}

void keyAtFocus(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

/// A mouse move over the grid's surface with the given buttons held.
void moveMouse(QWidget* surface, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    // The event is built by hand so that the held buttons travel in buttons() during a drag; the
    // changed button stays NoButton, as for any move.
    QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
}

/// A grid on a shown, active window, painted once (the column edges and the
/// row-number width come from a paint), with the focus in it.
struct InputGrid {
    QWidget window;
    // The view is a child of the window, which deletes it; g is declared after view because it
    // binds to the model the view already owns.
    GridControl* view = new GridControl(&window);
    GridModel& g = *view->model();
    QStringList log;  ///< the events seen, in order

    InputGrid()
    {
        view->ReadProperties(PropertyBag());
        g.setTextMeasurer(std::make_shared<gridtest::FixedMeasurer>(13));
        view->setGeometry(0, 0, 600, 300);
        window.resize(600, 300);
    }

    void show()
    {
        window.show();
        // Keys are sent to QApplication::focusWidget(), which is only set inside an active window,
        // so the window must be active before any key helper runs.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Redraw is turned on before the first paint, since the cell positions and row-number
        // width the tests read come from that paint.
        g.setRedraw(true);
        paint();
        view->setFocus();
    }

    // grab() renders the viewport at once, running its paint without waiting for the event loop.
    void paint() { view->viewport()->grab(); }

    QWidget* surface() const { return view->viewport(); }
    QPoint cellCentre(int row, int position) const { return view->cellRect(row, position).center(); }
    // The middle of the header band, used wherever a test clicks or hovers over a column header.
    [[nodiscard]] int headerY() const { return (view->HeaderTop() + view->HeaderBottom()) / 2; }
};

// ---- in-place editing ----------------------------------------------------------------

/// The quick receipt and payment grid: bills with their amounts, the adjusted
/// amount typed into a numeric column, Enter moving down a row.
struct PaymentGrid : InputGrid {
    int bill = 0, amount = 0, adjusted = 0;

    PaymentGrid()
    {
        bill = g.AddColumn(QStringLiteral("Bill"), 1500);
        amount = g.AddColumn(QStringLiteral("Amount"), 1500, 6, GridColType::Numeric);
        adjusted = g.AddColumn(QStringLiteral("Adjusted"), 1500, 6, GridColType::Numeric);
        g.AddRow(QStringLiteral("B-1\t500\t250"));
        g.AddRow(QStringLiteral("B-2\t300\t0"));
        g.AddRow(QStringLiteral("B-3\t200\t0"));
        g.setAllowEdit(true);
        view->setEditTrigger(32);
        view->setEditMove(2);
        show();
        // Starts on B-1's Adjusted cell, which holds 250.
        g.RowColSet(0, adjusted);
    }
};

TEST(GridEditing, TypedAmountIsFilteredCommittedOnceAndMovesDown)
{
    PaymentGrid grid;
    GridModel& g = grid.g;
    int afterEdits = 0;
    QString committed;
    QList<int> filtered;
    QList<int> editedRows;
    QObject::connect(grid.view, &GridControl::AfterEdit, [&](int row, int col, QString& value, bool&) {
        ++afterEdits;
        committed = value;
        editedRows << row;
        EXPECT_EQ(col, grid.adjusted);
    });
    QObject::connect(grid.view, &GridControl::EditKeyPress, [&](int, int& key) { filtered << key; });
    int selectionChanges = 0;
    QObject::connect(&g, &GridModel::SelectionChanged, [&] { ++selectionChanges; });
    const double totalBefore = g.TotalsCol(grid.adjusted);

    // The numeric column drops the letter: EditKeyPress reports it as 0 and the editor keeps only
    // the digits, so the four keys give "100". Nothing commits while typing.
    typeAtFocus(QStringLiteral("1a00"));
    ASSERT_TRUE(grid.view->EditPending());
    EXPECT_EQ(QApplication::focusWidget(), grid.view->editor());
    EXPECT_EQ(grid.view->editor()->text(), QStringLiteral("100"));
    EXPECT_EQ(filtered, (QList<int>{'1', 0, '0', '0'}));  // the letter reaches the host as 0
    EXPECT_EQ(afterEdits, 0);

    // Enter commits once with the edited row and column, and the total goes from 250 + 0 + 0 = 250
    // to 100. The cell is marked changed, the cursor moves down to B-2 in the same column, and the
    // focus returns to the grid.
    keyAtFocus(Qt::Key_Return);
    EXPECT_EQ(afterEdits, 1);
    EXPECT_EQ(committed, QStringLiteral("100"));
    EXPECT_EQ(editedRows, QList<int>{0});
    EXPECT_FALSE(grid.view->EditPending());
    EXPECT_FALSE(grid.view->editor()->isVisible());
    EXPECT_EQ(g.CellText(0, grid.adjusted), QStringLiteral("100"));
    EXPECT_TRUE(g.CellChanged(0, grid.adjusted));
    EXPECT_DOUBLE_EQ(g.TotalsCol(grid.adjusted), totalBefore + 100 - 250);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), grid.adjusted);
    EXPECT_GE(selectionChanges, 1);
    EXPECT_EQ(QApplication::focusWidget(), grid.view);

    // On the last row Enter commits and stays there.
    g.RowColSet(2, grid.adjusted);
    typeAtFocus(QStringLiteral("7"));
    keyAtFocus(Qt::Key_Return);
    EXPECT_EQ(g.CellText(2, grid.adjusted), QStringLiteral("7"));
    EXPECT_EQ(g.row(), 2);
}

TEST(GridEditing, HostThatReordersRowsInAfterEditGetsTheValueOnTheEditedRow)
{
    // A host re-sorting or inserting rows from its AfterEdit handler gets
    // one AfterEdit, and the value lands on the row that was edited.
    PaymentGrid grid;
    GridModel& g = grid.g;
    int afterEdits = 0;
    // The handler changes the rows between the edit and the write; the grid must still write to
    // B-2 and raise AfterEdit only once.
    QObject::connect(grid.view, &GridControl::AfterEdit, [&](int, int, QString&, bool&) {
        ++afterEdits;
        g.Sort(grid.adjusted, 1);  // descending: B-1 (250) stays first until the value lands
        g.AddRow(QStringLiteral("B-0\t0\t0"), 0);
    });
    g.RowColSet(1, grid.adjusted);  // B-2
    typeAtFocus(QStringLiteral("900"));
    keyAtFocus(Qt::Key_Return);
    EXPECT_EQ(afterEdits, 1);
    EXPECT_FALSE(grid.view->EditPending());
    const int b2 = g.FindItem(QStringLiteral("B-2"), grid.bill);
    ASSERT_GE(b2, 0);
    EXPECT_EQ(g.CellText(b2, grid.adjusted), QStringLiteral("900"));
    const int b1 = g.FindItem(QStringLiteral("B-1"), grid.bill);
    EXPECT_EQ(g.CellText(b1, grid.adjusted), QStringLiteral("250"));
    // 250 on B-1 plus 900 on B-2, with zeros on B-3 and B-0, gives 1150.
    EXPECT_DOUBLE_EQ(g.TotalsCol(grid.adjusted), 1150);

    // A handler that removes the edited row leaves nothing written elsewhere.
    QObject::disconnect(grid.view, &GridControl::AfterEdit, nullptr, nullptr);
    // This handler deletes the row being committed; the edit must end without the value landing on
    // whichever row takes its place.
    QObject::connect(grid.view, &GridControl::AfterEdit, [&](int row, int, QString&, bool&) { g.RemoveItem(row); });
    const int rowsBefore = g.ItemCount();
    g.RowColSet(0, grid.adjusted);  // B-0, the last row of the list moves up into its place
    typeAtFocus(QStringLiteral("5"));
    keyAtFocus(Qt::Key_Return);
    EXPECT_FALSE(grid.view->EditPending());
    EXPECT_EQ(g.ItemCount(), rowsBefore - 1);
    EXPECT_EQ(g.FindItem(QStringLiteral("5"), grid.adjusted), -1);
    // The removed B-0 held 0, so the total stays 1150 and no cell anywhere holds the 5.
    EXPECT_DOUBLE_EQ(g.TotalsCol(grid.adjusted), 1150);
}

TEST(GridEditing, EditOpenedBeforeTheFirstPaintSitsOverItsCell)
{
    // A window that opens an edit while it fills the grid, before the grid
    // was ever painted: the paint lays out the row numbers and the header,
    // and the editor ends where an edit opened afterwards would be.
    InputGrid grid;
    GridModel& g = grid.g;
    g.AddColumn(QStringLiteral("Item"), 1500);
    const int qty = g.AddColumn(QStringLiteral("Qty"), 1500, 6, GridColType::Numeric);
    g.setShowRowNumbers(true);
    g.AddRow(QStringLiteral("Rice\t1"));
    g.AddRow(QStringLiteral("Salt\t2"));
    // Opens the editor on Salt's Qty cell while the grid is still hidden and has never been
    // painted, so no cell positions are laid out yet.
    grid.view->ForceCellEdit(1, qty, false);
    grid.show();
    // After the paint in show and one more, the editor must lie inside Salt's Qty cell, which is
    // position 1 in cellRect.
    grid.paint();
    ASSERT_TRUE(grid.view->EditPending());
    const QRect early = grid.view->editor()->geometry();
    EXPECT_TRUE(grid.view->cellRect(1, 1).contains(early.center()));

    // Reopening the same cell once the layout exists must give exactly the same rectangle as the
    // early edit.
    grid.view->CancelEdit();
    grid.view->ForceCellEdit(1, qty, false);
    EXPECT_EQ(grid.view->editor()->geometry(), early);
}

TEST(GridEditing, CancelledAfterEditKeepsTheEditorOpenAndEscDropsTheEdit)
{
    PaymentGrid grid;
    GridModel& g = grid.g;
    int afterEdits = 0;
    bool refuse = true;
    // The handler sets cancel from refuse, so the test can refuse commits first and accept them
    // later through the same connection.
    QObject::connect(grid.view, &GridControl::AfterEdit, [&](int, int, QString&, bool& cancel) {
        ++afterEdits;
        cancel = refuse;
    });

    typeAtFocus(QStringLiteral("90"));
    keyAtFocus(Qt::Key_Return);
    // A refused commit keeps the editor open with the typed text, leaves 250 in the cell and does
    // not move.
    EXPECT_EQ(afterEdits, 1);
    EXPECT_TRUE(grid.view->EditPending());
    EXPECT_TRUE(grid.view->editor()->isVisible());
    EXPECT_EQ(grid.view->editor()->text(), QStringLiteral("90"));
    EXPECT_EQ(g.CellText(0, grid.adjusted), QStringLiteral("250"));
    EXPECT_EQ(g.row(), 0);
    // A refused commit stops the arrow keys too (each asks the host again).
    keyAtFocus(Qt::Key_Down);
    EXPECT_EQ(afterEdits, 2);
    EXPECT_EQ(g.row(), 0);
    EXPECT_TRUE(grid.view->EditPending());

    refuse = false;
    // Once accepted, the value lands and the cursor moves down to row 1, where the Esc case below
    // types.
    keyAtFocus(Qt::Key_Return);
    EXPECT_EQ(afterEdits, 3);
    EXPECT_FALSE(grid.view->EditPending());
    EXPECT_EQ(g.CellText(0, grid.adjusted), QStringLiteral("90"));

    // Esc drops an edit: no event, the cell keeps its text, the total stays.
    const double total = g.TotalsCol(grid.adjusted);
    typeAtFocus(QStringLiteral("55"));
    ASSERT_TRUE(grid.view->EditPending());
    keyAtFocus(Qt::Key_Escape);
    EXPECT_FALSE(grid.view->EditPending());
    EXPECT_EQ(afterEdits, 3);
    // The dropped edit was on row 1, where the accepted commit above moved the cursor, so that
    // cell must keep its 0.
    EXPECT_EQ(g.CellText(1, grid.adjusted), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(g.TotalsCol(grid.adjusted), total);
}

TEST(GridEditing, RequestEditCancelKeepsTheEditorClosedAndBlankCommitEmptiesTheCell)
{
    PaymentGrid grid;
    GridModel& g = grid.g;
    bool refuse = true;
    // Refusing RequestEdit keeps typed characters from opening the editor at all, so nothing is
    // written.
    QObject::connect(grid.view, &GridControl::RequestEdit, [&](int, int, bool& cancel) { cancel = refuse; });
    typeAtFocus(QStringLiteral("5"));
    EXPECT_FALSE(grid.view->EditPending());
    EXPECT_EQ(g.CellText(0, grid.adjusted), QStringLiteral("250"));

    // F2 then spaces only: the cell becomes empty and the total loses its old value.
    refuse = false;
    grid.view->setEditTrigger(4);
    const double total = g.TotalsCol(grid.adjusted);
    keyAtFocus(Qt::Key_F2);
    ASSERT_TRUE(grid.view->EditPending());
    grid.view->editor()->clear();
    // Text made only of spaces commits as an empty cell, so the 250 leaves the total, which goes
    // from 250 to 0.
    typeAtFocus(QStringLiteral("  "));
    keyAtFocus(Qt::Key_Return);
    EXPECT_FALSE(grid.view->EditPending());
    EXPECT_EQ(g.CellText(0, grid.adjusted), QString());
    EXPECT_DOUBLE_EQ(g.TotalsCol(grid.adjusted), total - 250);
    EXPECT_EQ(g.row(), 0);  // Enter without typing-trigger commits without moving
}

TEST(GridEditing, BoundEditorSitsOverTheCellAndTheHostSuppliesTheValue)
{
    PaymentGrid grid;
    GridModel& g = grid.g;
    QWidget elsewhere;
    auto* hostEditor = new QLineEdit(&elsewhere);
    hostEditor->setObjectName(QStringLiteral("hostEditor"));
    hostEditor->hide();
    // Binds a host widget that lives in another window as the Adjusted column's editor.
    g.BindControl(grid.adjusted, hostEditor, 15);
    grid.view->setEditTrigger(4);
    // The host supplies the committed value by copying its widget's text into value in AfterEdit.
    QObject::connect(grid.view, &GridControl::AfterEdit, [&](int, int, QString& value, bool&) { value = hostEditor->text(); });

    keyAtFocus(Qt::Key_F2);
    ASSERT_TRUE(grid.view->EditPending());
    // While bound, F2 shows the host widget instead of the grid's own editor. The widget is moved
    // into the grid's window and laid over the cell, as wide as the cell less the grid line and
    // within 4 pixels of its corner.
    EXPECT_FALSE(grid.view->editor()->isVisible());
    EXPECT_TRUE(hostEditor->isVisible());
    EXPECT_EQ(hostEditor->parentWidget(), &grid.window);
    const QRect cell = grid.view->cellRect(0, grid.adjusted);
    const QPoint cellOnWindow = grid.surface()->mapTo(&grid.window, cell.topLeft());
    EXPECT_EQ(hostEditor->width(), cell.width() - grid.view->GridLineWidth());
    EXPECT_NEAR(hostEditor->x(), cellOnWindow.x(), 4);
    EXPECT_NEAR(hostEditor->y(), cellOnWindow.y(), 4);

    typeAtFocus(QStringLiteral("42"));
    keyAtFocus(Qt::Key_Return);
    EXPECT_FALSE(grid.view->EditPending());
    EXPECT_EQ(g.CellText(0, grid.adjusted), QStringLiteral("42"));
    // After the commit the host widget is hidden and handed back to its first parent.
    EXPECT_FALSE(hostEditor->isVisible());
    EXPECT_EQ(hostEditor->parentWidget(), &elsewhere);
}

// ---- keys ------------------------------------------------------------------------------

struct ListGrid : InputGrid {
    int name = 0, qty = 0;

    ListGrid()
    {
        name = g.AddColumn(QStringLiteral("Name"), 1500);
        qty = g.AddColumn(QStringLiteral("Qty"), 1500, 6, GridColType::Numeric);
        // The five rows are out of order, so type-ahead and sorting have work to do; the cursor
        // starts on Apple at row 1.
        for (const char* text : {"Cherry\t1", "Apple\t2", "Bread\t3", "Banana\t4", "Dates\t5"})
            g.AddRow(QString::fromLatin1(text));
        show();
        g.RowColSet(1, name);
        // Logging KeyDown into the shared log lets tests check that the host sees the key after
        // the grid's own events for it.
        QObject::connect(view, &GridControl::KeyDown, [this](int& key, int&) { log << QStringLiteral("KeyDown %1").arg(key); });
    }
};

TEST(GridKeys, InsertAndDeleteRaiseTheirEventsInOrder)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setAllowInsert(true);
    g.setAllowDelete(true);
    bool refuseDelete = false;
    QObject::connect(grid.view, &GridControl::BeforeInsert, [&](int row, bool&) { grid.log << QStringLiteral("BeforeInsert %1").arg(row); });
    QObject::connect(grid.view, &GridControl::AfterInsert, [&](int row) { grid.log << QStringLiteral("AfterInsert %1").arg(row); });
    QObject::connect(grid.view, &GridControl::BeforeDelete, [&](int row, bool& cancel) {
        grid.log << QStringLiteral("BeforeDelete %1").arg(row);
        cancel = refuseDelete;
    });
    QObject::connect(grid.view, &GridControl::AfterDelete, [&] { grid.log << QStringLiteral("AfterDelete"); });
    QObject::connect(grid.view, &GridControl::BeforeEdit, [&](int row, int col, bool&) { grid.log << QStringLiteral("BeforeEdit %1 %2").arg(row).arg(col); });
    QObject::connect(grid.view, &GridControl::AfterEdit, [&](int row, int col, QString& v, bool&) { grid.log << QStringLiteral("AfterEdit %1 %2 '%3'").arg(row).arg(col).arg(v); });

    // Insert raises BeforeInsert and AfterInsert for the current row, then KeyDown. The new blank
    // row goes in at row 1 and is flagged as added. Apple moves to row 2 while the cursor stays on
    // the new row.
    keyAtFocus(Qt::Key_Insert);
    EXPECT_EQ(grid.log, (QStringList{"BeforeInsert 1", "AfterInsert 1", "KeyDown 45"}));
    EXPECT_EQ(g.ItemCount(), 6);
    EXPECT_EQ(g.CellText(1, grid.name), QString());
    EXPECT_TRUE(g.RowAdded(1));
    EXPECT_EQ(g.CellText(2, grid.name), QStringLiteral("Apple"));
    EXPECT_EQ(g.row(), 1);

    grid.log.clear();
    // Delete removes the current row, the blank one just inserted, so Apple is back at row 1.
    keyAtFocus(Qt::Key_Delete);
    EXPECT_EQ(grid.log, (QStringList{"BeforeDelete 1", "AfterDelete", "KeyDown 46"}));
    EXPECT_EQ(g.ItemCount(), 5);
    EXPECT_EQ(g.CellText(1, grid.name), QStringLiteral("Apple"));

    // A refused delete leaves the rows; the host still sees the key.
    grid.log.clear();
    refuseDelete = true;
    keyAtFocus(Qt::Key_Delete);
    EXPECT_EQ(grid.log, (QStringList{"BeforeDelete 1", "KeyDown 46"}));
    EXPECT_EQ(g.ItemCount(), 5);

    // With FocusRectMode 2 Delete clears the current cell; the total follows.
    refuseDelete = false;
    g.setFocusRectMode(2);
    g.RowColSet(1, grid.qty);
    const double total = g.TotalsCol(grid.qty);
    grid.log.clear();
    keyAtFocus(Qt::Key_Delete);
    // In this mode Delete runs as an edit inside a delete: BeforeEdit, BeforeDelete, AfterEdit
    // with an empty value, AfterDelete, then KeyDown. The row stays, and Apple's 2 leaves the
    // total, which drops from 15 to 13.
    EXPECT_EQ(grid.log, (QStringList{"BeforeEdit 1 1", "BeforeDelete 1", "AfterEdit 1 1 ''", "AfterDelete", "KeyDown 46"}));
    EXPECT_EQ(g.ItemCount(), 5);
    EXPECT_EQ(g.CellText(1, grid.qty), QString());
    EXPECT_DOUBLE_EQ(g.TotalsCol(grid.qty), total - 2);
}

TEST(GridKeys, ArrowsSkipLockedRowsAndStopAtTheEnds)
{
    ListGrid grid;
    GridModel& g = grid.g;
    // Row 2 is Bread. Down from Apple at row 1 skips it to Banana at row 3, and the single
    // selection moves with the cursor.
    g.setRowLocked(2, true);
    keyAtFocus(Qt::Key_Down);
    EXPECT_EQ(g.row(), 3);
    EXPECT_TRUE(g.RowSelected(3));
    EXPECT_FALSE(g.RowSelected(1));
    // Up from row 3 skips the locked row back to 1; of the next two Ups, the second finds row 0
    // already reached and stays there.
    keyAtFocus(Qt::Key_Up);
    EXPECT_EQ(g.row(), 1);
    keyAtFocus(Qt::Key_Up);
    keyAtFocus(Qt::Key_Up);
    EXPECT_EQ(g.row(), 0);
    // Ctrl+End goes to the last row, and Down there stays on row 4.
    keyAtFocus(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.row(), 4);
    keyAtFocus(Qt::Key_Down);
    EXPECT_EQ(g.row(), 4);
    // Left and Right step the current column and wrap.
    keyAtFocus(Qt::Key_Right);
    EXPECT_EQ(g.col(), grid.qty);
    keyAtFocus(Qt::Key_Right);
    EXPECT_EQ(g.col(), grid.name);
    EXPECT_EQ(grid.log.last(), QStringLiteral("KeyDown 39"));
}

TEST(GridKeys, ShiftHomeSelectsUpToTheFirstRow)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setMultiSelect(1);
    g.RowColSet(3, grid.name);
    int selectionChanges = 0;
    QObject::connect(&g, &GridModel::SelectionChanged, [&] { ++selectionChanges; });
    keyAtFocus(Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(g.row(), 0);
    // From row 3 up to row 0 the range covers rows 0 to 3, four rows; row 4, below the start,
    // stays out.
    EXPECT_EQ(g.SelectedCount(), 4);
    EXPECT_FALSE(g.RowSelected(4));
    EXPECT_EQ(selectionChanges, 2);
}

TEST(GridKeys, SpaceOnACellButtonNamesTheCurrentRow)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setColType(grid.qty, GridColType::Button);
    QList<QPair<int, int>> clicks;
    QObject::connect(grid.view, &GridControl::CellButtonClick, [&](int row, int col) { clicks << qMakePair(row, col); });
    // The mouse rests over row 4, so the test shows that the key acts on the current row, not on
    // the row under the pointer.
    moveMouse(grid.surface(), grid.cellCentre(4, 0));  // the mouse rests on another row
    g.RowColSet(2, grid.qty);
    keyAtFocus(Qt::Key_Space);
    EXPECT_EQ(clicks, (QList<QPair<int, int>>{{2, grid.qty}}));
}

TEST(GridKeys, TypeAheadFindsByFirstLettersAndRestartsAfterASecond)
{
    ListGrid grid;
    GridModel& g = grid.g;
    QList<int> pressed;
    QObject::connect(grid.view, &GridControl::KeyPress, [&](int& key) { pressed << key; });

    // Type-ahead matches the start of the current column's text: the lower-case keys match the
    // capitalised names, and KeyPress still reports each character.
    typeAtFocus(QStringLiteral("br"));
    EXPECT_EQ(g.CellText(g.row(), grid.name), QStringLiteral("Bread"));
    EXPECT_EQ(pressed, (QList<int>{'b', 'r'}));  // the host still sees the characters

    typeAtFocus(QStringLiteral("a"));  // "BRA" still finds Bread
    EXPECT_EQ(g.row(), 2);

    // Waiting 1050 ms lets the typed prefix expire, so "c" starts a new search and finds Cherry.
    QTest::qWait(1050);
    typeAtFocus(QStringLiteral("c"));  // a new search: "C" (as "BRAC" it would stay on Bread)
    EXPECT_EQ(g.CellText(g.row(), grid.name), QStringLiteral("Cherry"));
    QTest::qWait(1050);
    // The second wait restarts the search again, and "d" alone finds Dates.
    typeAtFocus(QStringLiteral("d"));
    EXPECT_EQ(g.CellText(g.row(), grid.name), QStringLiteral("Dates"));
}

// ---- mouse --------------------------------------------------------------------------------

struct ButtonGrid : InputGrid {
    int item = 0, done = 0, button = 0;

    ButtonGrid()
    {
        item = g.AddColumn(QStringLiteral("Item"), 1500);
        done = g.AddColumn(QStringLiteral("Done"), 600, 4, GridColType::CheckBox);
        button = g.AddColumn(QStringLiteral("Del"), 600, 4, GridColType::Button);
        // Check cells start as "0" or "1"; Salt is the only checked row.
        for (const char* text : {"Rice\t0", "Salt\t1", "Dal\t0", "Oil\t0"})
            g.AddRow(QString::fromLatin1(text));
        show();
        // Each entry logs the current row at the moment the event fires, so tests can see whether
        // the cursor moved first.
        QObject::connect(view, &GridControl::CellButtonClick, [this](int row, int col) {
            log << QStringLiteral("CellButtonClick %1 %2 current %3").arg(row).arg(col).arg(g.row());
        });
        QObject::connect(view, &GridControl::CellClick, [this](int row, int col, int&) { log << QStringLiteral("CellClick %1 %2").arg(row).arg(col); });
        QObject::connect(view, &GridControl::DblClick, [this] { log << QStringLiteral("DblClick current %1").arg(g.row()); });
        QObject::connect(view, &GridControl::Click, [this] { log << QStringLiteral("Click"); });
        QObject::connect(view, &GridControl::MouseDown, [this](int&, int&, int&, int&) { log << QStringLiteral("MouseDown"); });
        QObject::connect(view, &GridControl::MouseUp, [this](int&, int&, int&, int&) { log << QStringLiteral("MouseUp"); });
        QObject::connect(view, &GridControl::ColumnClick, [this](int col) { log << QStringLiteral("ColumnClick %1").arg(col); });
        QObject::connect(&g, &GridModel::SelectionChanged, [this] { log << QStringLiteral("SelectionChanged"); });
    }
};

TEST(GridMouse, CellButtonClickAndDoubleClickComeInTheOrderHostsRelyOn)
{
    ButtonGrid grid;
    const QPoint at = grid.cellCentre(2, grid.button);
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, at);
    // For a button cell the selection moves to row 2 first, so CellButtonClick already sees
    // current row 2. ColumnClick comes after MouseDown, and Click and CellClick come after
    // MouseUp.
    EXPECT_EQ(grid.log, (QStringList{"SelectionChanged", "MouseDown", "ColumnClick 2", "CellButtonClick 2 2 current 2",
                                     "MouseUp", "Click", "CellClick 2 2"}));

    grid.log.clear();
    const QPoint text = grid.cellCentre(1, grid.item);
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, text);
    // A click then a double click on Salt's text cell must give DblClick right after that
    // CellClick, end on MouseUp, and raise Click only once.
    QTest::mouseDClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, text);
    QTest::mouseRelease(grid.surface(), Qt::LeftButton, Qt::NoModifier, text);
    const qsizetype cellClick = grid.log.indexOf(QStringLiteral("CellClick 1 0"));
    const qsizetype dblClick = grid.log.indexOf(QStringLiteral("DblClick current 1"));
    ASSERT_GE(cellClick, 0) << grid.log.join(u',').toStdString();
    EXPECT_EQ(dblClick, cellClick + 1) << grid.log.join(u',').toStdString();
    EXPECT_EQ(grid.log.last(), QStringLiteral("MouseUp"));
    EXPECT_EQ(grid.log.count(QStringLiteral("Click")), 1);

    // A double click on the header band raises no DblClick.
    grid.log.clear();
    // The current row is still 1 here, so any DblClick from the header would log "DblClick current
    // 1" and fail the check.
    const QPoint header(at.x(), grid.headerY());
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, header);
    QTest::mouseDClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, header);
    QTest::mouseRelease(grid.surface(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_FALSE(grid.log.contains(QStringLiteral("DblClick current 1")));
}

TEST(GridMouse, RowCheckBoxTogglesInsideItsZoneOnly)
{
    ButtonGrid grid;
    GridModel& g = grid.g;
    g.setRowCheckBoxes(true);
    g.setShowRowNumbers(true);
    // The paint lays out the row-number width that the check zone is measured from.
    grid.paint();
    QList<int> checkClicks;
    QObject::connect(grid.view, &GridControl::RowCheckClick, [&](int row) { checkClicks << row; });
    const int y = grid.cellCentre(2, grid.item).y();
    // The check zone ends 15 pixels past the row-number column; a click on that last pixel toggles
    // the row's check without selecting the row.
    const int edge = g.RowNumberWidth() + 15;
    ASSERT_GT(g.RowNumberWidth(), 0);

    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(edge, y));
    EXPECT_TRUE(g.RowChecked(2));
    EXPECT_EQ(checkClicks, QList<int>{2});
    EXPECT_NE(g.row(), 2);  // the check box leaves the current row alone

    // One pixel further is a plain row click: the row becomes selected and current, and its check
    // is left as it was.
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(edge + 1, y));
    EXPECT_TRUE(g.RowChecked(2));
    EXPECT_EQ(checkClicks, QList<int>{2});
    EXPECT_EQ(g.row(), 2);  // one pixel further selects the row instead
    EXPECT_TRUE(g.RowSelected(2));

    // Clicking the zone again clears the check.
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(edge, y));
    EXPECT_FALSE(g.RowChecked(2));
}

TEST(GridMouse, CheckBoxCellTogglesThroughBeforeAndAfterEdit)
{
    ButtonGrid grid;
    GridModel& g = grid.g;
    g.setAllowEdit(true);
    bool refuse = false;
    int afterEdits = 0;
    QObject::connect(grid.view, &GridControl::BeforeEdit, [&](int, int, bool& cancel) { cancel = refuse; });
    QObject::connect(grid.view, &GridControl::AfterEdit, [&](int, int, QString& value, bool&) {
        ++afterEdits;
        EXPECT_EQ(value, QStringLiteral("True"));
    });
    const QRect box = grid.view->checkBoxRect(0, grid.done);
    ASSERT_FALSE(box.isEmpty());
    // A click on row 0's box toggles it through BeforeEdit and AfterEdit; AfterEdit gets "True",
    // and the cell text becomes "True".
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_TRUE(g.CellChecked(0, grid.done));
    EXPECT_EQ(g.CellText(0, grid.done), QStringLiteral("True"));
    EXPECT_EQ(afterEdits, 1);

    refuse = true;
    // With BeforeEdit refused, row 2's box stays unchecked and AfterEdit is not raised.
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, grid.view->checkBoxRect(2, grid.done).center());
    EXPECT_FALSE(g.CellChecked(2, grid.done));
    EXPECT_EQ(afterEdits, 1);

    // The same cell outside its box does not toggle.
    refuse = false;
    const QRect cell = grid.view->cellRect(3, grid.done);
    // The lower-right corner of row 3's cell lies outside the box, so that click does not toggle.
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(cell.right() - 1, cell.bottom() - 1));
    EXPECT_FALSE(g.CellChecked(3, grid.done));
}

TEST(GridMouse, LockedRowRefusesThePress)
{
    ButtonGrid grid;
    GridModel& g = grid.g;
    g.setRowLocked(3, true);
    g.RowColSet(0, grid.item);
    // A press on a locked row raises neither MouseDown nor MouseUp and leaves the current row on
    // 0, yet ColumnClick is still raised for the column.
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, grid.cellCentre(3, grid.item));
    EXPECT_FALSE(grid.log.contains(QStringLiteral("MouseDown")));
    EXPECT_FALSE(grid.log.contains(QStringLiteral("MouseUp")));
    EXPECT_TRUE(grid.log.contains(QStringLiteral("ColumnClick 0")));
    EXPECT_NE(g.row(), 3);
}

// ---- headers -------------------------------------------------------------------------------

TEST(GridHeader, ThreeClicksSortAscendingDescendingThenStoredOrder)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setAllowColumnSort(true);
    QList<int> columnClicks;
    QObject::connect(grid.view, &GridControl::ColumnClick, [&](int col) { columnClicks << col; });
    const QPoint header(grid.view->cellRect(0, 0).center().x(), grid.headerY());
    // The insertion order, which the third click must bring back.
    const QStringList stored = gridtest::columnTexts(g, grid.name);

    // The first click sorts the name column ascending and the second descending. The third
    // restores the stored order and clears the primary sort column to -1. ColumnClick is raised
    // each time.
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_EQ(gridtest::columnTexts(g, grid.name),
              (QStringList{"Apple", "Banana", "Bread", "Cherry", "Dates"}));
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_EQ(gridtest::columnTexts(g, grid.name),
              (QStringList{"Dates", "Cherry", "Bread", "Banana", "Apple"}));
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, header);
    EXPECT_EQ(gridtest::columnTexts(g, grid.name), stored);
    EXPECT_EQ(g.PrimarySortColumn(), -1);
    EXPECT_EQ(columnClicks, (QList<int>{0, 0, 0}));

    // Pressing one header and releasing over another does not sort.
    const QPoint other(grid.view->cellRect(0, 1).center().x(), grid.headerY());
    QTest::mousePress(grid.surface(), Qt::LeftButton, Qt::NoModifier, header);
    // The press starts on Name but the release over Qty sorts nothing; the last ColumnClick names
    // Qty, the column under the release.
    QTest::mouseRelease(grid.surface(), Qt::LeftButton, Qt::NoModifier, other);
    EXPECT_EQ(gridtest::columnTexts(g, grid.name), stored);
    EXPECT_EQ(columnClicks.last(), grid.qty);
}

TEST(GridHeader, CtrlClickAddsASecondKeyInTheFirstKeysDirection)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setAllowColumnSort(true);
    // A second Apple with qty 1, so the two Apples tie on the first key and the second key
    // decides.
    g.AddRow(QStringLiteral("Apple\t1"));
    grid.paint();
    const QPoint qtyHeader(grid.view->cellRect(0, 1).center().x(), grid.headerY());
    const QPoint nameHeader(grid.view->cellRect(0, 0).center().x(), grid.headerY());
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, nameHeader);
    // Ctrl adds Qty as the second key, and both Apples sort ascending like Name, putting 1 before
    // 2 at the top.
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::ControlModifier, qtyHeader);
    EXPECT_EQ(g.PrimarySortColumn(), grid.name);
    EXPECT_EQ(g.SecondarySortColumn(), grid.qty);
    EXPECT_EQ(gridtest::columnTexts(g, grid.qty).mid(0, 2), (QStringList{"1", "2"}));
}

TEST(GridHeader, DraggedColumnEdgeStopsAtFivePixels)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setAllowColumnResizing(true);
    QList<int> sizeEvents;
    QObject::connect(grid.view, &GridControl::ColumnSizeChanged, [&](int col, int) { sizeEvents << col; });
    const QRect first = grid.view->cellRect(0, 0);
    const int edge = first.right() + 1;  // the first column's right edge
    const int y = grid.headerY();

    // 4 pixels away is outside the zone, 3 inside.
    moveMouse(grid.surface(), QPoint(edge + 4, y));
    EXPECT_EQ(grid.view->SizingPointer(), 0);
    moveMouse(grid.surface(), QPoint(edge + 3, y));
    EXPECT_EQ(grid.view->SizingPointer(), 9);

    // The press lands inside the zone. Moving 40 pixels left of it shrinks the 100-pixel column
    // (1500 twips at 15 a pixel) to 60.
    QTest::mousePress(grid.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(edge + 3, y));
    moveMouse(grid.surface(), QPoint(edge - 37, y), Qt::LeftButton);
    EXPECT_EQ(g.ColWidthPixels(grid.name), 60);
    // Dragging left of the column's own start would give a negative width; it stops at 5 pixels,
    // and the release leaves it there.
    moveMouse(grid.surface(), QPoint(first.left() - 30, y), Qt::LeftButton);
    EXPECT_EQ(g.ColWidthPixels(grid.name), 5);
    QTest::mouseRelease(grid.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(first.left() - 30, y));
    EXPECT_EQ(g.ColWidthPixels(grid.name), 5);
    // One ColumnSizeChanged for each of the two moves; the release adds none.
    EXPECT_EQ(sizeEvents, (QList<int>{grid.name, grid.name}));
    // The release finished a resize, not a sorting click.
    EXPECT_EQ(g.PrimarySortColumn(), -1);
}

TEST(GridHeader, DoubleClickOnAnEdgeFitsTheColumn)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setAllowColumnResizing(true);
    // Two pixels right of the edge is inside the sizing zone, as the pointer check confirms.
    const QPoint edge(grid.view->cellRect(0, 0).right() + 2, grid.headerY());
    moveMouse(grid.surface(), edge);
    ASSERT_EQ(grid.view->SizingPointer(), 9);
    QTest::mouseClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseDClick(grid.surface(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseRelease(grid.surface(), Qt::LeftButton, Qt::NoModifier, edge);
    // The double click changed the width from its 100 pixels, and fitting the column directly must
    // give the same result.
    const int fitted = g.ColWidthPixels(grid.name);
    EXPECT_NE(fitted, 100);
    g.ColWidthAutoSize(grid.name);
    EXPECT_EQ(g.ColWidthPixels(grid.name), fitted);
}

TEST(GridHeader, HeaderDraggedOntoAnotherSwapsTheColumns)
{
    ListGrid grid;
    GridModel& g = grid.g;
    g.setAllowColumnSwap(true);
    QList<QPair<int, int>> orderChanges;
    QObject::connect(&g, &GridModel::ColumnOrderChanged, [&](int to, int from) { orderChanges << qMakePair(to, from); });
    const QPoint nameHeader(grid.view->cellRect(0, 0).center().x(), grid.headerY());
    const QPoint qtyHeader(grid.view->cellRect(0, 1).center().x(), grid.headerY());

    // Released on its own header: nothing changes.
    QTest::mousePress(grid.surface(), Qt::LeftButton, Qt::NoModifier, nameHeader);
    moveMouse(grid.surface(), nameHeader + QPoint(5, 0), Qt::LeftButton);
    QTest::mouseRelease(grid.surface(), Qt::LeftButton, Qt::NoModifier, nameHeader + QPoint(5, 0));
    EXPECT_EQ(g.ColOrder(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(orderChanges.isEmpty());

    QTest::mousePress(grid.surface(), Qt::LeftButton, Qt::NoModifier, nameHeader);
    moveMouse(grid.surface(), qtyHeader, Qt::LeftButton);
    QTest::mouseRelease(grid.surface(), Qt::LeftButton, Qt::NoModifier, qtyHeader);
    // Dropping Name on Qty swaps the two columns and raises ColumnOrderChanged once, with 1 and 0.
    EXPECT_EQ(g.ColOrder(), (std::vector<int>{1, 0}));
    EXPECT_EQ(orderChanges, (QList<QPair<int, int>>{{1, 0}}));
    EXPECT_EQ(g.PrimarySortColumn(), -1);  // a swap is no sorting click
}

TEST(GridHeader, HoverMarksTheHeaderUnderTheMouse)
{
    ListGrid grid;
    grid.g.setAllowColumnSort(true);
    // With sorting on, hovering over Qty's header marks column 1; over a cell, no column is
    // marked.
    moveMouse(grid.surface(), QPoint(grid.view->cellRect(0, 1).center().x(), grid.headerY()));
    EXPECT_EQ(grid.view->HoverCol(), 1);
    moveMouse(grid.surface(), grid.cellCentre(2, 1));
    EXPECT_EQ(grid.view->HoverCol(), -1);

    // With no sorting, swapping or dragging the headers stay plain.
    grid.g.setAllowColumnSort(false);
    moveMouse(grid.surface(), QPoint(grid.view->cellRect(0, 1).center().x(), grid.headerY()));
    EXPECT_EQ(grid.view->HoverCol(), -1);
}

}  // namespace
}  // namespace corvane
