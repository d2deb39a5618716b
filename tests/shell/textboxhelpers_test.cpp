#include "shell/textboxhelpers.h"

#include "uidriver.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TextBoxHelpers, HighlightColoursFollowTheFlag)
{
    QLineEdit box;
    HighlightTextBox(&box, false);  // never focused: pale all the same
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(243, 247, 254));
    HighlightTextBox(&box, true);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 255));
    HighlightTextBox(nullptr, true);  // no box, no harm
}

TEST(TextBoxHelpers, SelectAllSelectsTheWholeTextFromTheStart)
{
    QLineEdit box;
    box.show();
    testing::typeText(&box, "Ganesh Traders");
    EXPECT_EQ(box.cursorPosition(), 14);
    SelectAllText(&box);
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), "Ganesh Traders");
    // Typing now replaces the whole text, as a person expects on entering a box.
    testing::typeText(&box, "Cash");
    EXPECT_EQ(box.text(), "Cash");
}

}  // namespace
}  // namespace corvane
