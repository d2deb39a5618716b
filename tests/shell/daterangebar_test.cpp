/*
 * Drives the date range bar through real widgets. The fixture builds a window holding the bar and
 * fills a DateRangeBarSource with the 2023-24 financial year and a fixed today; load() hands the
 * source to the bar, runs datepickaa then datepicker, shows the window and waits for it to be
 * active. Tests then type into the date boxes, press keys, and read back box text, picker dates
 * and the bar's dates. Further tests close a register inside a frame and read a source from a
 * temporary database.
 */
#include "shell/daterangebar.h"

#include "platform/database.h"
#include "uidriver.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::answerNextMessageBox;
using testing::pressKey;
using testing::typeText;

// A fixed today inside the 2023-24 year keeps the default dates free of the clock.
const QDate kToday(2024, 1, 20);

// A register window carrying the bar, over the financial year 2023-24.
class DateRangeBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->setObjectName("frmQuotationRegister");
        auto* layout = new QVBoxLayout(window_.get());
        bar_ = new DateRangeBar(window_.get());
        layout->addWidget(bar_);
        source_.fyStart = QDate(2023, 4, 1);
        source_.fyEnd = QDate(2024, 3, 31);
        source_.fyStartYear = "2023";
        source_.fyEndYear = "2024";
        source_.transactionType = "Sale";
        // The source asks for today through a callable, so the bar sees kToday.
        source_.today = [] { return kToday; };
    }

    // Every test sets source_ before calling this, because the bar receives the source here, ahead
    // of datepickaa and datepicker.
    void load()
    {
        bar_->setSource(source_);
        bar_->datepickaa();
        bar_->datepicker();
        window_->show();
        window_->activateWindow();
        // Keys and focus need an active window; an ASSERT in a helper only leaves the helper, so
        // the test goes on after a failure here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    QLineEdit* box(const char* name) { return testing::control<QLineEdit>(window_.get(), name); }
    QDateEdit* picker(const char* name) { return testing::control<QDateEdit>(window_.get(), name); }

    std::unique_ptr<QWidget> window_;
    DateRangeBar* bar_ = nullptr;
    DateRangeBarSource source_;
};

TEST_F(DateRangeBarTest, EnterCompletesTypedDatesAndMovesOn)
{
    source_.defaultDateOption = "Show Current Date";
    load();
    QLineEdit* from = box("txtFromDate");
    QLineEdit* to = box("txtToDate");
    from->setFocus();
    from->clear();
    typeText(from, "1a5-x06");  // letters never reach the box
    EXPECT_EQ(from->text(), "15-06");
    // Return completes 15-06 with 2023, the year in which June lies inside the financial year, and
    // moves focus to the to-box.
    pressKey(from, Qt::Key_Return);
    EXPECT_EQ(from->text(), "15-06-2023");
    EXPECT_EQ(picker("dtpFromDate")->date(), QDate(2023, 6, 15));
    EXPECT_TRUE(to->hasFocus());
    // Entering a box selects its whole text, so typing replaces it.
    EXPECT_TRUE(testing::waitUntil([&] { return to->selectedText() == "20-01-2024"; }));

    to->clear();
    // Dots become dashes; 15-02-2023 lies before 1 April 2023, so the date takes 2024.
    typeText(to, "15.02");
    pressKey(to, Qt::Key_Enter);
    EXPECT_EQ(to->text(), "15-02-2024");
    EXPECT_EQ(bar_->toDate(), QDate(2024, 2, 15));
    // Return in the to-box hands focus to cmdOK.
    EXPECT_TRUE(testing::control<QPushButton>(window_.get(), "cmdOK")->hasFocus());
    EXPECT_EQ(bar_->fromDate(), QDate(2023, 6, 15));
}

TEST_F(DateRangeBarTest, ATextThatIsNoDateIsReportedAndTheFocusStays)
{
    load();
    QLineEdit* from = box("txtFromDate");
    from->setFocus();
    const QDate before = bar_->fromDate();
    // An empty box and 45.13 are both refused with an information box, and the bar keeps its date.
    for (const char* typed : {"", "45.13"}) {
        SCOPED_TRACE(typed);
        from->clear();
        typeText(from, typed);
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The answer is registered before the key press, since the modal box would otherwise
        // block; answered tells whether a box appeared.
        auto answered = answerNextMessageBox([&](QMessageBox* b) {
            shown = b->text();
            icon = b->icon();
        });
        pressKey(from, Qt::Key_Return);
        EXPECT_TRUE(*answered);
        EXPECT_EQ(shown, "Date not valid!!!");
        EXPECT_EQ(icon, QMessageBox::Information);
        // The box keeps the window's focus (the offscreen platform does not
        // hand the activation back after a modal box, so ask the window).
        EXPECT_EQ(window_->focusWidget(), from);
        EXPECT_EQ(bar_->fromDate(), before);
    }
    EXPECT_EQ(from->text(), "45-13");  // dots already turned into dashes
}

TEST_F(DateRangeBarTest, ADateLeftWithoutEnterIsNotApplied)
{
    source_.defaultDateOption = "Show Max Date";
    source_.latestEntryDate = [] { return std::optional<QDate>(QDate(2023, 11, 5)); };
    load();
    QLineEdit* from = box("txtFromDate");
    from->setFocus();
    from->clear();
    typeText(from, "12-12");
    // Tab leaves without applying, so the bar keeps the Max Date default of 05-11-2023 and the box
    // keeps the typed text.
    pressKey(from, Qt::Key_Tab);
    EXPECT_EQ(bar_->fromDate(), QDate(2023, 11, 5));
    EXPECT_EQ(from->text(), "12-12");
    // Entering and leaving the picker shows its date in the box again.
    picker("dtpFromDate")->setFocus();
    box("txtToDate")->setFocus();
    EXPECT_EQ(from->text(), "05-11-2023");
}

TEST_F(DateRangeBarTest, APickerRefusesACompletedDateOutsideAShortYear)
{
    // A year from April to December: 15-02 takes 2023, the box shows it, and the picker refuses
    // it, so the default 01-08-2023 stays.
    source_.fyEnd = QDate(2023, 12, 31);
    source_.fyEndYear = "2023";
    source_.defaultDateOption = "Show Max Date";
    source_.latestEntryDate = [] { return std::optional<QDate>(QDate(2023, 8, 1)); };
    load();
    QLineEdit* from = box("txtFromDate");
    from->setFocus();
    from->clear();
    typeText(from, "15-02");
    pressKey(from, Qt::Key_Return);
    EXPECT_EQ(from->text(), "15-02-2023");
    EXPECT_EQ(bar_->fromDate(), QDate(2023, 8, 1));
}

TEST_F(DateRangeBarTest, DefaultDatesFollowTheOption)
{
    struct Case {
        const char* option;
        std::optional<QDate> latest;        // any kind
        std::optional<QDate> latestSale;    // of the window's kind
        const char* shown;                  // both boxes
    };
    // With Last Voucher Date and no entry of the window's type, both boxes fall back to the first
    // day of the year.
    const Case cases[] = {
        {"Show Max Date", QDate(2024, 1, 10), std::nullopt, "10-01-2024"},
        {"Show Max Date", std::nullopt, std::nullopt, "20-01-2024"},  // no entries: today
        {"Show Last Voucher Date", QDate(2024, 1, 10), QDate(2023, 12, 2), "02-12-2023"},
        {"Show Last Voucher Date", QDate(2024, 1, 10), std::nullopt, "01-04-2023"},
        {"Show Current Date", QDate(2024, 1, 10), std::nullopt, "20-01-2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.shown);
        // SetUp runs again to build a new window and bar; the old window, with the bar inside it,
        // is deleted when window_ is reassigned.
        SetUp();
        source_.defaultDateOption = c.option;
        source_.latestEntryDate = [&] { return c.latest; };
        QString askedType;
        source_.latestEntryDateOfType = [&](const QString& type) {
            askedType = type;
            return c.latestSale;
        };
        load();
        EXPECT_EQ(box("txtFromDate")->text(), c.shown);
        EXPECT_EQ(box("txtToDate")->text(), c.shown);
        EXPECT_EQ(bar_->fromDate(), bar_->toDate());
        // The kind asked for is checked only when an entry of that kind exists.
        if (c.latestSale)
            EXPECT_EQ(askedType, "Sale");
    }
}

TEST_F(DateRangeBarTest, NoOptionKeepsTheOpeningDatesAndLimitsHold)
{
    source_.defaultDateOption = "show max date";  // letter case counts: no default
    source_.latestEntryDate = [] { return std::optional<QDate>(QDate(2024, 1, 10)); };
    // Dates set before load survive when no option matches.
    bar_->setFromDate(QDate(2023, 5, 1));
    bar_->setToDate(QDate(2023, 6, 1));
    load();
    EXPECT_EQ(box("txtFromDate")->text(), "01-05-2023");
    EXPECT_EQ(box("txtToDate")->text(), "01-06-2023");
    for (const char* name : {"dtpFromDate", "dtpToDate"}) {
        // Both pickers are limited to the financial year.
        EXPECT_EQ(picker(name)->minimumDate(), QDate(2023, 4, 1));
        EXPECT_EQ(picker(name)->maximumDate(), QDate(2024, 3, 31));
    }
}

TEST_F(DateRangeBarTest, EscAndCloseButtonCloseTheWindow)
{
    load();
    // Esc in a box hides the window; load shows it again for the next check.
    pressKey(box("txtToDate"), Qt::Key_Escape);
    EXPECT_FALSE(window_->isVisible());
    load();
    testing::click(testing::control<QPushButton>(window_.get(), "cmdclose"));
    EXPECT_FALSE(window_->isVisible());

    // A window with a panel of its own handles Esc itself.
    bar_->setEscClosesWindow(false);
    load();
    pressKey(box("txtToDate"), Qt::Key_Escape);
    EXPECT_TRUE(window_->isVisible());
}

// Inside the main frame a register is a child window: Esc and Close end the
// register, never the frame around it.
TEST(DateRangeBarInFrame, EscAndCloseEndTheChildWindowNotTheFrame)
{
    QMainWindow frame;
    auto* area = new QMdiArea(&frame);
    frame.setCentralWidget(area);
    frame.resize(900, 600);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    for (const char* how : {"esc", "cmdclose"}) {
        auto* form = new QWidget;
        form->setObjectName("frmQuotationRegister");
        auto* bar = new DateRangeBar(form);
        (new QVBoxLayout(form))->addWidget(bar);
        // addSubWindow wraps the form in a child window that takes ownership of it.
        QMdiSubWindow* sub = area->addSubWindow(form);
        sub->show();
        area->setActiveSubWindow(sub);
        if (QByteArray(how) == "esc") {
            QLineEdit* to = testing::control<QLineEdit>(form, "txtToDate");
            to->setFocus();
            pressKey(to, Qt::Key_Escape);
        } else {
            testing::click(testing::control<QPushButton>(form, "cmdclose"));
        }
        EXPECT_FALSE(sub->isVisible()) << how;
        EXPECT_TRUE(frame.isVisible()) << how;
        // Deleting the child window also deletes the form and bar, so each pass starts fresh.
        delete sub;
    }
}

TEST_F(DateRangeBarTest, AnInterestFromDateKeepsItsTypedYear)
{
    // With this set, a year typed in the from-box is kept when the date lies inside the limits.
    bar_->setFromDateKeepsTypedYear(true);
    load();
    for (const char* name : {"txtFromDate", "txtToDate"}) {
        QLineEdit* edit = box(name);
        edit->setFocus();
        edit->clear();
        typeText(edit, "15-02-2024");
        pressKey(edit, Qt::Key_Return);
    }
    EXPECT_EQ(bar_->fromDate(), QDate(2024, 2, 15));
    EXPECT_EQ(bar_->toDate(), QDate(2024, 2, 15));  // by the ordinary rule: 2023 lies outside
    box("txtFromDate")->clear();
    typeText(box("txtFromDate"), "15-02-2025");
    // 2025 lies outside, so the first year is used; 15-02-2023 is before 1 April, the picker
    // refuses it and the bar keeps 15-02-2024.
    pressKey(box("txtFromDate"), Qt::Key_Return);
    EXPECT_EQ(box("txtFromDate")->text(), "15-02-2023");  // outside: the first year, refused by the picker
    EXPECT_EQ(bar_->fromDate(), QDate(2024, 2, 15));
}

TEST(DateRangeSource, ReadsTheCompanyAndIgnoresWhatIsMissing)
{
    QTemporaryDir dir;
    // The database file lives in the temporary folder and is removed with it.
    auto db = Database::open(dir.filePath("Zevaverezu12.mdb"), Database::OpenMode::ReadWriteCreate);
    Session session;
    session.CompanyDb = db;
    session.FyStartYear = "2023";
    session.FyEndYear = "2024";

    // An empty database: nothing to read, nothing thrown.
    DateRangeBarSource empty = companyDateRangeSource(session, "Sale");
    // An empty database gives an invalid year, an empty option and no latest date, without
    // throwing.
    EXPECT_FALSE(empty.fyStart.isValid());
    EXPECT_EQ(empty.defaultDateOption, "");
    EXPECT_FALSE(empty.latestEntryDate());

    // Options.OT15 holds the default option; TransactionType ignores letter case when compared.
    db->executeScript(
        "CREATE TABLE FinancialYear (StartDate TEXT, EndDate TEXT);"
        "INSERT INTO FinancialYear VALUES ('2023-04-01', '2024-03-31');"
        "CREATE TABLE Options (OT15 TEXT);"
        "INSERT INTO Options VALUES ('Show Last Voucher Date');"
        "CREATE TABLE Voucher (EntryDate TEXT, TransactionType TEXT COLLATE NOCASE);"
        "INSERT INTO Voucher VALUES ('2024-01-10', 'Receipt'), ('2023-12-02', 'Sale'),"
        " ('2023-11-01', 'Sale');");
    const DateRangeBarSource source = companyDateRangeSource(session, "Sale");
    EXPECT_EQ(source.fyStart, QDate(2023, 4, 1));
    EXPECT_EQ(source.fyEnd, QDate(2024, 3, 31));
    EXPECT_EQ(source.fyStartYear, "2023");
    EXPECT_EQ(source.defaultDateOption, "Show Last Voucher Date");
    // The latest of any type is the Receipt on 10-01-2024; of Sale, the later of the two Sale
    // rows.
    EXPECT_EQ(source.latestEntryDate(), QDate(2024, 1, 10));
    EXPECT_EQ(source.latestEntryDateOfType("Sale"), QDate(2023, 12, 2));
    // A type holding quote characters is matched as plain text and finds no row.
    EXPECT_FALSE(source.latestEntryDateOfType("Quotation' OR '1'='1"));
}

}  // namespace
}  // namespace corvane
