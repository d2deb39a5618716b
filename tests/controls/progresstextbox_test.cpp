// The circular progress bar's settings and the text box wrapper.

#include "controls/progresscircle.h"
#include "controls/textboxcounts.h"
#include "controls/textboxwrapper.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Each case calls setMax before setValue, so every value is judged against the Max set just before
// it.
TEST(CircleProgressBar, SettingsAreCorrectedAsWritten)
{
    CircleProgressBar bar;
    // A fresh bar starts at 45, and the caption is the value followed by a percent sign.
    EXPECT_EQ(bar.value(), 45);
    EXPECT_EQ(bar.captionText(), QStringLiteral("45%"));
    struct Case {
        int value;
        int max;
        int expected;
    };
    const Case cases[] = {{150, 100, 0}, {-3, 100, 0}, {80, 50, 50}, {100, 100, 100}};
    for (const Case& c : cases) {
        bar.setMax(c.max);
        bar.setValue(c.value);
        EXPECT_EQ(bar.value(), c.expected) << c.value << " with Max " << c.max;
    }
    // A Max of 5 is not kept and reads back as 10. The value 100 left by the last case drops to
    // that Max.
    bar.setMax(5);
    EXPECT_EQ(bar.Max(), 10);
    EXPECT_EQ(bar.value(), 10) << "lowering Max lowers the value";
    // An out-of-range thickness is not clamped to the nearest bound: both 0 and 51 fall back to
    // 10, while 50 is kept.
    bar.setEpaisseur(0);
    EXPECT_EQ(bar.Epaisseur(), 10);
    bar.setEpaisseur(50);
    EXPECT_EQ(bar.Epaisseur(), 50);
    bar.setEpaisseur(51);
    EXPECT_EQ(bar.Epaisseur(), 10);
    // The same applies to the start angle: 361 is replaced by 0, and 360 is still accepted.
    bar.setAdvanced_Style_BackGroundCircle1_Start(361);
    EXPECT_EQ(bar.Advanced_Style_BackGroundCircle1_Start(), 0);
    bar.setAdvanced_Style_BackGroundCircle1_Start(360);
    EXPECT_EQ(bar.Advanced_Style_BackGroundCircle1_Start(), 360);
}

TEST(CircleProgressBar, CaptionTicksAndSquareShape)
{
    CircleProgressBar bar;
    // The caption is the number followed by the symbol. Hiding the value leaves only the symbol,
    // and an empty symbol leaves only the number.
    bar.setValueVisibility(false);
    EXPECT_EQ(bar.captionText(), QStringLiteral("%"));
    bar.setValueVisibility(true);
    bar.setCaptionSymbol(QString());
    EXPECT_EQ(bar.captionText(), QStringLiteral("45"));

    bar.setAdvanced_Style_BackGroundCircle1_Start(1);
    bar.setAdvanced_Style_BackGroundCircle2_Start(150);
    // One tick moves both starts down by one, and a start of 1 wraps round to 360 instead of 0.
    bar.animationTick();
    EXPECT_EQ(bar.Advanced_Style_BackGroundCircle1_Start(), 360);
    EXPECT_EQ(bar.Advanced_Style_BackGroundCircle2_Start(), 149);

    bar.show();
    // Once shown, the bar keeps itself square from the width it is given: 133 by 60 ends up 133
    // high.
    bar.resize(133, 60);
    EXPECT_EQ(bar.height(), 133);

    PropertyBag empty;
    bar.ReadProperties(empty);
    EXPECT_EQ(bar.ProgressbarColor(), 0u) << "absent colour keys read black";
    bar.setProgressbarColor(0x32AA68);
    PropertyBag bag;
    bar.WriteProperties(bag);
    EXPECT_EQ(bag.read(QStringLiteral("ProgressbarColor")).value<quint32>(), 0x32AA68u);
    // The bag written from the bar has no Epaisseur key.
    EXPECT_FALSE(bag.contains(QStringLiteral("Epaisseur")));
}

TEST(CircleProgressBar, DrawsTheProgressSweep)
{
    CircleProgressBar bar;
    bar.setAdvanced_Style(false);
    bar.setCaptionVisible(false);
    bar.resize(100, 100);
    bar.setValue(50);
    // With value 50, a point 30 pixels right of the centre lies in the drawn sweep and the
    // matching point on the left lies in the inactive zone. The centre shows the front disc and
    // the corner shows the margin.
    const QImage image = bar.grab().toImage();
    EXPECT_EQ(image.pixelColor(50 + 30, 50), toQColor(0x32AA68)) << "the right half is done";
    EXPECT_EQ(image.pixelColor(50 - 30, 50), toQColor(0xCDCDCD)) << "the left half is the inactive zone";
    EXPECT_EQ(image.pixelColor(50, 50), toQColor(0xE8E8E8)) << "front disc";
    EXPECT_EQ(image.pixelColor(2, 2), toQColor(0xE5E5E5)) << "margin in BackColor";
}

TEST(CircleProgressBar, StoredMaxOfZeroOrBelowDrawsNoProgress)
{
    // Stored settings are read as they stand, without the writers' range rules.
    for (const int storedMax : {0, -5}) {
        PropertyBag bag;
        bag.write(QStringLiteral("value"), 50, 0);
        // A Max of 0 or below goes straight into the bar, and the point right of the centre still
        // shows the inactive colour.
        bag.write(QStringLiteral("Max"), storedMax, 100);
        bag.write(QStringLiteral("prograssInactiveZone"), 0xCDCDCDu, 0u);
        bag.write(QStringLiteral("ProgressbarColor"), 0x32AA68u, 0u);
        CircleProgressBar bar;
        bar.ReadProperties(bag);
        bar.setAdvanced_Style(false);
        bar.resize(100, 100);
        const QImage image = bar.grab().toImage();
        EXPECT_EQ(image.pixelColor(50 + 30, 50), toQColor(0xCDCDCD)) << "Max " << storedMax;
    }
}

TEST(TextBoxCounts, WordsCharactersAndBottomLine)
{
    struct Case {
        const char* text;
        int words;
    };
    // Tokens made only of digits are not counted ("12 34" gives 0, "7 apples" gives 1), but
    // "12abc" counts. A comma splits words only when a space follows it.
    const Case cases[] = {
        {"hello world", 2}, {"7 apples", 1}, {"12 34", 0}, {"a,b", 1}, {"a, b", 2},
        {"", 0},            {"   ", 0},      {"a\tb\r\nc", 3}, {"12abc", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountWords(QString::fromLatin1(c.text)), c.words) << c.text;
    // Spaces and line breaks are not counted, so "ab \r\n" gives 2.
    EXPECT_EQ(CountCharacters(QStringLiteral("ab \r\n")), 2);
    // All three results equal the smaller of first+second-1 and third-1. For example, 0+5-1 = 4
    // under 10-1 = 9, and 9+5-1 = 13 is held to 9.
    EXPECT_EQ(BottomLineOf(9, 5, 10), 9);
    EXPECT_EQ(BottomLineOf(0, 5, 10), 4);
    EXPECT_EQ(BottomLineOf(0, 5, 3), 2);
}

TEST(TextBoxWrapper, WithoutABoxAnswersDefaults)
{
    TextBoxWrapper wrapper;
    // With no box, the queries return sentinels (-1, "ERROR", false) and the two void calls do
    // nothing. Clear is the exception: it throws.
    EXPECT_EQ(wrapper.LineCount(), -1);
    EXPECT_FALSE(wrapper.CanUndo());
    EXPECT_EQ(wrapper.CaretPos(), -1);
    EXPECT_EQ(wrapper.LineData(0), QStringLiteral("ERROR"));
    EXPECT_EQ(wrapper.LineLength(0), -1);
    wrapper.ClearUndoBuffer();
    wrapper.UnSelect();
    EXPECT_THROW(wrapper.Clear(), std::logic_error);
}

TEST(TextBoxWrapper, LinesCaretAndFiles)
{
    QPlainTextEdit box;
    TextBoxWrapper wrapper;
    wrapper.setTextBox(&box);
    box.setPlainText(QStringLiteral("first line\nsecond\nthird one"));
    EXPECT_EQ(wrapper.LineCount(), 3);
    // "third one" has 9 characters. A line past the end gives -2 here, but LineIndex gives -1.
    EXPECT_EQ(wrapper.LineLength(2), 9);
    EXPECT_EQ(wrapper.LineLength(3), -2);
    // The second line starts at 11: the 10 characters of "first line" plus its newline.
    EXPECT_EQ(wrapper.LineIndex(1), 11);
    EXPECT_EQ(wrapper.LineIndex(7), -1);
    EXPECT_EQ(wrapper.LineData(1), QStringLiteral("second"));
    // Reading a line leaves it selected, so the line number and the caret follow that line.
    EXPECT_EQ(wrapper.LineNumber(), 1) << "the line stays selected";
    EXPECT_EQ(wrapper.CaretPos(), 7);
    EXPECT_EQ(wrapper.WordCount(), 5);
    // With "second" still selected, UnSelect removes its text and leaves an empty middle line.
    // Undo then reports success.
    wrapper.UnSelect();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("first line\n\nthird one"));
    EXPECT_TRUE(wrapper.Undo());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file has CRLF endings. Its leading empty line is dropped, and the empty line between x
    // and y is kept.
    f.write("\r\nx\r\n\r\ny\r\n");
    f.close();
    box.clear();
    wrapper.LoadTEXT(file);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("x\n\ny")) << "leading empty lines are left out";
    wrapper.LoadTEXT(file);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("x\n\ny\nx\n\ny")) << "a second load appends";
    // A blank path is expected to return without throwing, unlike the missing file below.
    wrapper.LoadTEXT(QStringLiteral("   "));

    box.setPlainText(QStringLiteral("  saved text  "));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    wrapper.SaveTEXT(out);
    QFile saved(out);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Saving trims the surrounding spaces and ends the text with CRLF.
    EXPECT_EQ(saved.readAll(), QByteArray("saved text\r\n"));
    EXPECT_THROW(wrapper.LoadTEXT(dir.filePath(QStringLiteral("missing.txt"))), std::runtime_error);
}

TEST(TextBoxWrapper, BoxClosedDuringALoadFailsPlainly)
{
    // Events run between the lines of a load; one of them closes the box.
    auto* box = new QPlainTextEdit;
    TextBoxWrapper wrapper;
    wrapper.setTextBox(box);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.txt"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a\r\nb\r\nc\r\n");
    f.close();
    // The queued deletion runs while the load handles events. The load must then throw
    // logic_error, and afterwards the wrapper answers as if it has no box.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [box] { delete box; }, Qt::QueuedConnection);
    EXPECT_THROW(wrapper.LoadTEXT(file), std::logic_error);
    EXPECT_EQ(wrapper.LineCount(), -1);
}

}  // namespace
}  // namespace corvane
