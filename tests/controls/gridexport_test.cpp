// The grid's CSV export and its stored column layout and fit.

#include "controls/gridmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Returns the file's bytes, or the text "<missing>" when it cannot be opened, so a missing file
// fails an equality check against export text instead of reading as empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Each test gets four columns and three rows: the second column and the third row are hidden, the
// third column is numeric and the fourth a check box, and the cells hold a comma, quotes and a
// line break so that each CSV quoting case is exercised.
struct SmallGrid : ::testing::Test {
    GridModel g;
    QTemporaryDir dir;
    void SetUp() override
    {
        g.AddColumn("Item, name");
        g.AddColumn("Hidden", 500, 4, 0, "", "", 4, false, 0, /*visible*/ false);
        g.AddColumn("Qty", 500, 4, GridColType::Numeric);
        g.AddColumn("Ok", 500, 4, GridColType::CheckBox);
        g.AddItem("Pen\tsecret\t1000\t1");
        g.AddItem("Ink \"blue\"\tx\t500.5\t");
        g.AddItem("Line\nbreak\t\t\tTrue", -1, false, false, false, /*visible*/ false);
    }
};

TEST_F(SmallGrid, ExportLayoutWithQuotedFields)
{
    // The full file with a caption and a totals line.
    g.setCaption("Stock, March");
    g.setTotalsLineShow(true);
    g.setTotalsLineCaption(2, "Total");
    g.setTotalsLineCaption(0, "Rows");
    // Traced: the caption and "Item, name" are quoted for their comma, the quotes in Ink "blue"
    // are doubled, and the line break keeps its row inside one quoted field. Every line ends in a
    // comma and CRLF except the totals line. The hidden column is left out while the hidden row
    // stays in. The Qty total is 1000 + 500.5 = 1500.5, written after its caption.
    const QByteArray expected = "\"Stock, March\"\r\n"
                                "\"Item, name\",Qty,Ok,\r\n"
                                "Pen,1000,1,\r\n"
                                "\"Ink \"\"blue\"\"\",500.5,,\r\n"
                                "\"Line\nbreak\",,True,\r\n"
                                "Rows,Total 1500.5,,";
    EXPECT_EQ(g.ExportText(), expected);

    GridExportOptions options;
    options.visibleColsOnly = false;
    options.visibleRowsOnly = true;
    options.booleanAsText = false;  // only with visible columns only: stays text here
    g.setTotalsLineColAvg(2, true);
    g.setTotalsLineShow(false);
    g.setCaption("");
    EXPECT_EQ(g.ExportText(options), QByteArray("\"Item, name\",Hidden,Qty,Ok,\r\n"
                                                "Pen,secret,1000,1,\r\n"
                                                "\"Ink \"\"blue\"\"\",x,500.5,,\r\n"
                                                "\r\n"));
    GridExportOptions asNumbers;
    asNumbers.booleanAsText = false;
    g.setTotalsLineShow(true);
    g.setTotalsLineCaption(2, "");
    // With the flag off the check cells become numbers: "1" and "True" give -1 and the empty cell
    // gives 0. The Qty column now shows the average set above, taken over all three rows with the
    // hidden row's empty cell counted as 0: 1500.5 / 3 = 500.166666666667. The cleared caption
    // leaves only the number.
    EXPECT_EQ(g.ExportText(asNumbers), QByteArray("\"Item, name\",Qty,Ok,\r\n"
                                                  "Pen,1000,-1,\r\n"
                                                  "\"Ink \"\"blue\"\"\",500.5,0,\r\n"
                                                  "\"Line\nbreak\",,-1,\r\n"
                                                  "Rows,500.166666666667,,"));
}

TEST_F(SmallGrid, ExportAsksBeforeReplacingAFile)
{
    GridExportOptions options;
    options.folder = dir.path();
    // The first save finds no file, so it does not ask; only the two later saves call
    // confirmOverwrite, which the final count of 2 confirms.
    GridExportResult r = g.ExportGrid("Register", options);
    ASSERT_EQ(r.status, GridExportResult::Status::Saved);
    EXPECT_EQ(r.path, dir.filePath("Register.csv"));
    // The message names the desktop even though the file went to the temporary folder.
    EXPECT_EQ(r.message, "File Register.csv was saved to your desktop.\r\nDo you want to open it?");
    EXPECT_EQ(readAll(r.path), g.ExportText());

    g.setCellText(0, 0, "Changed");
    int asked = 0;
    // The comma operator counts the call and then answers no, so the existing file must be left as
    // it was.
    options.confirmOverwrite = [&](const QString&) { return ++asked, false; };
    EXPECT_EQ(g.ExportGrid("Register", options).status, GridExportResult::Status::NotReplaced);
    EXPECT_FALSE(readAll(r.path).contains("Changed"));
    options.confirmOverwrite = [&](const QString&) { return ++asked, true; };
    EXPECT_EQ(g.ExportGrid("Register", options).status, GridExportResult::Status::Saved);
    EXPECT_TRUE(readAll(r.path).contains("Changed"));
    EXPECT_EQ(asked, 2);
}

TEST_F(SmallGrid, ExportRefusesAnEmptyGridAndAMissingFolder)
{
    GridExportOptions options;
    options.folder = "/proc/no-such-folder";
    // A folder that does not exist gives NoFolder; the check on "/Register.csv" makes sure the
    // file did not land at the filesystem root instead.
    GridExportResult r = g.ExportGrid("Register", options);
    EXPECT_EQ(r.status, GridExportResult::Status::NoFolder);
    EXPECT_FALSE(QFile::exists("/Register.csv"));
    g.Clear();
    options.folder = dir.path();
    // With a valid folder, an emptied grid is refused with its own status and message, and no file
    // is created.
    r = g.ExportGrid("Register", options);
    EXPECT_EQ(r.status, GridExportResult::Status::NoRows);
    EXPECT_EQ(r.message, "No grid rows to export.");
    EXPECT_FALSE(QFile::exists(dir.filePath("Register.csv")));
}

// ---- stored layout ------------------------------------------------------------

struct StoredLayout : ::testing::Test {
    QTemporaryDir dir;
    GridModel g;
    void SetUp() override
    {
        QCoreApplication::setOrganizationName("CorvaneGridTest");
        QCoreApplication::setApplicationName("CorvaneGridTest");
        // Points user-scope native settings at the temporary directory, so ColOrderSave and
        // ColWidthsSave write there and each test starts with no stored layout.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        for (const char* c : {"A", "B", "C"})
            g.AddColumn(c);
    }
};

TEST_F(StoredLayout, OrderRoundTripsAndRaisesColumnOrderChanged)
{
    // ColOrderSave stores this order, ColOrderRestore puts back the plain order 0, 1, 2, and
    // ColOrderLoad reads the stored order again, raising ColumnOrderChanged once with 0 as its
    // first argument.
    ASSERT_TRUE(g.setColOrder({2, 0, 1}));
    g.ColOrderSave("Items");
    g.ColOrderRestore();
    EXPECT_EQ(g.ColOrder(), (std::vector<int>{0, 1, 2}));
    QSignalSpy changed(&g, &GridModel::ColumnOrderChanged);
    g.ColOrderLoad("Items");
    EXPECT_EQ(g.ColOrder(), (std::vector<int>{2, 0, 1}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 0);

    g.ColOrderRestore();
    // Four columns no longer match what was stored for three, so the load keeps the plain order.
    g.AddColumn("D");  // the stored count no longer fits
    g.ColOrderLoad("Items");
    EXPECT_EQ(g.ColOrder(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(StoredLayout, TamperedOrderIsRejected)
{
    // Each entry has one fault: a repeated index, an index past the last column, a negative index,
    // or a value that is not a number. Every one must leave the plain order and raise no signal.
    const QList<QStringList> damaged = {{"0", "0", "1"}, {"0", "1", "7"}, {"2", "-1", "0"}, {"x", "0", "2"}};
    for (const QStringList& entry : damaged) {
        {
            QSettings s;
            s.beginGroup("Items");
            s.setValue("Count", "2");
            for (int p = 0; p < 3; ++p)
                s.setValue(QString::number(p), entry[p]);
        }
        QSignalSpy changed(&g, &GridModel::ColumnOrderChanged);
        g.ColOrderLoad("Items");
        EXPECT_EQ(g.ColOrder(), (std::vector<int>{0, 1, 2})) << entry.join(',').toStdString();
        EXPECT_EQ(changed.count(), 0);
    }
    // setColOrder refuses a repeated index the same way, returning false.
    EXPECT_FALSE(g.setColOrder({1, 1, 0}));
}

TEST_F(StoredLayout, WidthsRoundTripAndMissingKeysKeepWidths)
{
    // A group with no stored keys leaves each column at its 501 twips.
    g.ColWidthsLoad("Nothing");
    EXPECT_FLOAT_EQ(g.ColWidth(1), 501);
    g.setColWidth(1, 1234.5f);
    g.ColWidthsSave("Items");
    g.setColWidth(1, 10);
    g.ColWidthsLoad("Items");
    EXPECT_FLOAT_EQ(g.ColWidth(1), 1234.5f);
    EXPECT_EQ(g.ColWidthPixels(1), 82);  // 1234.5 twips at 15 a pixel, rounded
}

TEST_F(StoredLayout, DamagedStoredWidthsKeepTheColumnsWidths)
{
    {
        QSettings s;
        s.beginGroup("Items");
        // One width is negative, one is far past any screen, and one is past the range of a 32-bit
        // int. Each is ignored, so every column keeps 501 twips, which is 33 pixels at 15 twips a
        // pixel.
        s.setValue("W0", "-5000");
        s.setValue("W1", "1E30");
        s.setValue("W2", "3E9");
    }
    g.ColWidthsLoad("Items");
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(g.ColWidth(c), 501) << c;
        EXPECT_EQ(g.ColWidthPixels(c), 33) << c;
    }
    g.setVisibleWidth(6000);
    g.ColForceFit();
    EXPECT_EQ(g.ColWidthPixels(0), 133);  // a third of 6000 twips each, never a negative width
}

// ---- fitting ------------------------------------------------------------------

TEST(GridFit, ScalesVisibleColumnsToTheWidthAndHiddenOnesAlong)
{
    GridModel g;
    for (int i = 0; i < 4; ++i)
        g.AddColumn();
    // The visible widths add up to 4000 twips. Fitting into 6000 scales each by 1.5, giving 1500,
    // 3000 and 1500, and the hidden column is scaled by the same factor, from 800 to 1200.
    const float widths[] = {1000, 2000, 1000, 800};
    for (int i = 0; i < 4; ++i)
        g.setColWidth(i, widths[i]);
    g.setColVisible(3, false);
    g.setVisibleWidth(6000);
    QSignalSpy paints(&g, &GridModel::paintRequested);
    g.ColForceFit();
    EXPECT_FLOAT_EQ(g.ColWidth(0), 1500);
    EXPECT_FLOAT_EQ(g.ColWidth(1), 3000);
    EXPECT_FLOAT_EQ(g.ColWidth(2), 1500);
    EXPECT_FLOAT_EQ(g.ColWidth(3), 1200);
    EXPECT_EQ(paints.count(), 0);  // Redraw off: painted when it is turned on
    g.setRedraw(true);
    EXPECT_EQ(paints.count(), 1);

    // With every column hidden there is no visible width to scale, and the fit leaves the hidden
    // column at 1200.
    for (int i = 0; i < 3; ++i)
        g.setColVisible(i, false);
    g.setShowRowNumbers(true);
    g.ColForceFit();
    EXPECT_FLOAT_EQ(g.ColWidth(3), 1200);
    EXPECT_EQ(g.RowNumberWidth(), 19);
}

}  // namespace
