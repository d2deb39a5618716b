/*
 * Tests for the list view helpers: row stripes, export to a spreadsheet, and reading a file into
 * memory. makeList builds a flat QTreeWidget whose cells read R<row>C<column>, counted from 1, so
 * painted or exported cells can be matched by their text. colourInRow samples the band painted
 * behind a row. Export results are checked by reading the written workbook back with openpyxl in a
 * separate python3 process. Message boxes are answered through the test driver, so the error path
 * runs without a user.
 */
#include "shell/filereadbox.h"
#include "shell/listviewhelpers.h"

#include "uidriver.h"

#include <QFile>
#include <QListView>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace corvane {
namespace {

QTreeWidget* makeList(QWidget* parent, const QStringList& headers, int rows)
{
    auto* list = new QTreeWidget(parent);
    // Without root decoration, column 0 starts at the left edge with no branch indent.
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    for (int r = 1; r <= rows; ++r) {
        QStringList texts;
        for (int c = 1; c <= headers.size(); ++c)
            texts << QStringLiteral("R%1C%2").arg(r).arg(c);
        list->addTopLevelItem(new QTreeWidgetItem(texts));
    }
    // A fixed size keeps every test row inside the viewport, so a grab shows all of them.
    list->resize(400, 300);
    return list;
}

QColor colourInRow(QTreeWidget* list, int row)
{
    // visualRect is in viewport coordinates, so the viewport is grabbed rather than the whole
    // widget, and rect maps straight onto the image.
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // The sample is taken 2 pixels in from the right edge of column 0, at the row's vertical
    // centre, where the short R1C1-style text leaves the band showing.
    return image.pixelColor(rect.right() - 2, rect.center().y());
}

TEST(ListViewHelpers, StripesAlternateBehindTheRows)
{
    QWidget window;
    QTreeWidget* list = makeList(&window, {"Bill No.", "Party", "Amount"}, 4);
    window.show();
    PaintListViewStripes(list);
    EXPECT_EQ(colourInRow(list, 0), QColor(255, 255, 255));
    // Odd rows carry the tinted band and even rows stay white, starting with white on row 0.
    EXPECT_EQ(colourInRow(list, 1), QColor(237, 243, 243));
    EXPECT_EQ(colourInRow(list, 2), QColor(255, 255, 255));
    EXPECT_EQ(colourInRow(list, 3), QColor(237, 243, 243));

    // A larger font gives taller rows, and the bands follow them.
    const int smallRow = list->visualRect(list->model()->index(1, 0)).height();
    QFont big = list->font();
    big.setPointSize(big.pointSize() * 2);
    list->setFont(big);
    // The stripes are painted again after the font change, and the check is that the band still
    // covers row 1 at its new height.
    PaintListViewStripes(list);
    EXPECT_GT(list->visualRect(list->model()->index(1, 0)).height(), smallRow);
    EXPECT_EQ(colourInRow(list, 1), QColor(237, 243, 243));
}

TEST(ListViewHelpers, AListNotInReportFormLosesItsStripes)
{
    QListView icons;
    icons.setViewMode(QListView::IconMode);
    icons.setAlternatingRowColors(true);
    // An icon-mode QListView has no rows to band, so the helper turns its alternating colours off
    // rather than striping it.
    PaintListViewStripes(&icons);
    EXPECT_FALSE(icons.alternatingRowColors());
}

// Reads a workbook with openpyxl and prints its cells, one "A1=text" a line.
QStringList cellsByOpenpyxl(const QString& path)
{
    // Falls back to a python3 found on PATH when the usual system path is absent.
    const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    QProcess process;
    process.start(python, {"-c",
                           "import sys, openpyxl\n"
                           "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                           "for row in ws.iter_rows():\n"
                           "    for cell in row:\n"
                           "        if cell.value is not None:\n"
                           "            print(f'{cell.coordinate}={cell.value}')\n"
                           "print(f'max_row={ws.max_row}')\n",
                           path});
    // A timeout or a non-zero exit, such as openpyxl missing, records a test failure and yields an
    // empty list, so the comparison that follows fails too.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "openpyxl failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    // The last printed line is always max_row, so an empty sheet still yields one line.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST(ListViewHelpers, ExportWritesHeadersThenAnEmptyRowThenItems)
{
    QWidget window;
    QTreeWidget* list = makeList(&window, {"Bill No.", "Party", "Amount"}, 2);
    list->topLevelItem(1)->setText(1, QString::fromUtf8("गणेश & Co <\"x\">"));
    list->topLevelItem(1)->setText(2, "=SUM(A1:A2)");  // stays a text, never a formula
    QString opened;
    const QString path = ExportListViewToExcel(list, [&](const QString& p) {
        opened = p;
        return true;
    });
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(opened, path);
    EXPECT_TRUE(path.endsWith(".xlsx"));
    // Row 2 is left empty, so the two items land in rows 3 and 4 and max_row is 4.
    // replaceInStrings turns the expected C4 entry "C4='=SUM(A1:A2)" into "C4==SUM(A1:A2)", which
    // is the cell holding the literal text.
    EXPECT_EQ(cellsByOpenpyxl(path),
              QStringList({"A1=Bill No.", "B1=Party", "C1=Amount", "A3=R1C1", "B3=R1C2", "C3=R1C3",
                           "A4=R2C1", QString::fromUtf8("B4=गणेश & Co <\"x\">"), "C4=\'=SUM(A1:A2)",
                           "max_row=4"})
                  .replaceInStrings("'=", "="));
    QFile::remove(path);
}

TEST(ListViewHelpers, ExportGoesPastTwentySixColumnsAndEmptyLists)
{
    QStringList headers;
    for (int c = 1; c <= 28; ++c)
        headers << QStringLiteral("H%1").arg(c);
    QWidget window;
    QTreeWidget* wide = makeList(&window, headers, 1);
    const QString path = ExportListViewToExcel(wide, [](const QString&) { return true; });
    const QStringList cells = cellsByOpenpyxl(path);
    // Column 26 is Z and column 27 wraps to AA, so header H28 sits in AB and its row-1 item sits
    // in AB3.
    EXPECT_TRUE(cells.contains("Z1=H26"));
    EXPECT_TRUE(cells.contains("AA1=H27"));
    EXPECT_TRUE(cells.contains("AB3=R1C28"));
    QFile::remove(path);

    QTreeWidget* empty = makeList(&window, {"Item", "Qty"}, 0);
    const QString emptyPath = ExportListViewToExcel(empty, [](const QString&) { return true; });
    // With no items, only the header row is written, with no empty second row, so max_row is 1.
    EXPECT_EQ(cellsByOpenpyxl(emptyPath), QStringList({"A1=Item", "B1=Qty", "max_row=1"}));
    QFile::remove(emptyPath);
}

TEST(ListViewHelpers, AnUnreadableFileIsReportedAndGivesNothing)
{
    QTemporaryDir dir;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    auto answered = testing::answerNextMessageBox([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
    });
    // The file was never created, so reading it shows a Critical box titled ERROR and returns
    // nothing.
    EXPECT_FALSE(ReadFileAsString(nullptr, dir.filePath("Bill 12.pdf")));
    EXPECT_TRUE(*answered);
    EXPECT_EQ(title, "ERROR");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_FALSE(text.isEmpty());

    QFile file(dir.filePath("Bill 13.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();
    // An existing file is returned as its raw bytes.
    EXPECT_EQ(ReadFileAsString(nullptr, file.fileName()), QByteArray("%PDF"));
}

}  // namespace
}  // namespace corvane
