// The home panel and the diary, opened through the window registry inside a
// main frame after the session was filled as a login fills it, and driven by
// keys and clicks.

#include "homefixture.h"
#include "shell/homepanelwindow.h"
#include "shell/mainframe.h"
#include "shell/shellwindows.h"
#include "shell/windowregistry.h"
#include "uidriver.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QMdiSubWindow>
#include <QUrl>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTimer>

namespace corvane {
namespace {

using testing::answerNextMessageBox;
using testing::click;
using testing::control;
using testing::pressKey;
using testing::typeText;
using testing::waitUntil;

// HomeWindowsTest adds a shown main frame and a window registry to the HomeTest state, so windows
// open as sub-windows of the frame the way the program opens them after a login.
class HomeWindowsTest : public testing::HomeTest {
public:
    void SetUp() override
    {
        HomeTest::SetUp();
        session.ProgramFolder = install.folder();
        // The shell's own windows are registered first; the three names that follow get blank
        // placeholder widgets, so tests can check that a key or button opened them without
        // building the real forms.
        registerShellWindows(registry, session);
        for (const char* name : {"frmAutoBackup", "frmLogBook", "frmFeedbackRating"})
            registry.registerWindow(name, [] { return new QWidget; });
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        // Key presses and clicks reach the frame only once it is the active window, so SetUp stops
        // here if activation does not happen.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override
    {
        // Sub-windows are closed while the frame still exists, then the frame is destroyed, and
        // the event loop runs once more so deferred deletions finish before the next test.
        frame->area()->closeAllSubWindows();
        frame.reset();
        QApplication::processEvents();
    }

    /// The home panel with a fixed clock (15-Dec-26 10:00), printer and online state.
    HomePanelWindow* openPanel(bool online = true)
    {
        // This registration replaces the one registerShellWindows made for "frmCalender", so the
        // registry builds the panel with the fixed environment.
        registry.registerWindow("frmCalender", [this, online] {
            HomePanelEnvironment fixed{[] { return QDateTime(QDate(2026, 12, 15), QTime(10, 0)); },
                                       [] { return QStringLiteral("Office Laser"); }, [online] { return online; }};
            return new HomePanelWindow(session, registry, fixed);
        });
        // The cast gives null if the registry returned some other widget, which the tests then
        // catch with their assertions.
        auto* panel = dynamic_cast<HomePanelWindow*>(registry.open("frmCalender"));
        // Pending events are run so the panel's start-up work is done before the test reads its
        // labels.
        QApplication::processEvents();
        return panel;
    }
    /// Moves the mouse over `target` through the window system, as a hand does.
    static void hover(QWidget* target, const QPoint& at)
    {
        QWidget* top = target->window();
        // QTest::mouseMove on a window handle takes a point in the top-level window's coordinates,
        // hence the mapTo from the target.
        QTest::mouseMove(top->windowHandle(), target->mapTo(top, at));
        QApplication::processEvents();
    }
    // Reads the text of the QLabel with the given object name under root.
    QString text(QWidget* root, const char* name) { return control<QLabel>(root, name)->text(); }

    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(HomeWindowsTest, StatusLineDatePageAndOnlineIndicator)
{
    company().execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES (1, '2026-12-14', 1250)");
    session.CompanyListDb->execute("UPDATE Path SET OD1 = '2026-12-14 18:10:05'");
    HomePanelWindow* panel = openPanel(true);
    ASSERT_NE(panel, nullptr);
    // The panel is placed at the top-left corner of the frame's area.
    EXPECT_EQ(registry.subWindow("frmCalender")->pos(), QPoint(0, 0));
    EXPECT_EQ(text(panel, "lblPrinter"),
              "Default Printer : Office Laser , Last Backup Date : 14-Dec-26 6:10:05 PM(ago 1 Days),"
              "Entry Upto : 14-12-2026,1250.00");
    // The fixed clock says 15 Dec 2026, which was a Tuesday, so the date page shows the weekday,
    // the day number and the month with its year.
    EXPECT_EQ(text(panel, "lblDay"), "Tuesday");
    EXPECT_EQ(text(panel, "lblDate"), "15");
    EXPECT_EQ(text(panel, "lblMonth"), "December-2026");
    auto* internet = control<QFrame>(panel, "ShapeInternet");
    // Yellow stands for online here; the offline case in the next test is red.
    EXPECT_EQ(internet->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(panel->windowTitle(), frame->windowTitle());

    // The status bar's parts stand by the main frame's width, not by the
    // panel's narrower one.
    const int frameWidth = frame->width();
    // With integer division 6000/15 is 400, 5750/15 is 383 and 6100/15 is 406, so the indicator
    // sits 400 pixels left of the frame's right edge.
    EXPECT_EQ(internet->x(), frameWidth - 6000 / 15);
    EXPECT_EQ(control<QLabel>(panel, "lblUpdate")->x(), frameWidth - 5750 / 15);
    EXPECT_EQ(control<QLabel>(panel, "lblPrinter")->width(), frameWidth - 6100 / 15);
}

TEST_F(HomeWindowsTest, OnlineIndicatorFollowsAConnectionToTheConfiguredAddress)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    {
        // The settings object is closed at the end of this block, so the address is written to the
        // file before the environment reads it.
        QSettings ini(install.path("Corvane.ini"), QSettings::IniFormat);
        ini.setValue("Installation/OnlineCheckAddress", QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    }
    // online() answers from the listener's state at the moment of the call: true while it listens
    // and false after close.
    EXPECT_TRUE(systemHomePanelEnvironment(session).online());
    server.close();
    EXPECT_FALSE(systemHomePanelEnvironment(session).online());

    HomePanelWindow* panel = openPanel(false);
    // The fixed environment reports offline, so the indicator turns red.
    EXPECT_EQ(control<QFrame>(panel, "ShapeInternet")->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(HomeWindowsTest, ReceivableLineScrollsAndAClickPausesAndResumesBothLines)
{
    setOption("OT74", "Y");
    addAccount(10, "Star Traders", 16, "D", 15000, "Pune");
    HomePanelWindow* panel = openPanel();
    auto* outstanding = control<QLabel>(panel, "lblOutstanding");
    auto* link = control<QLabel>(panel, "lblUpdateLink");
    auto* timer = panel->findChild<QTimer*>("Timer2");
    EXPECT_TRUE(outstanding->isVisible());
    EXPECT_EQ(outstanding->text(), " , Star Traders-Pune Bal :-15000.00");
    EXPECT_TRUE(timer->isActive());
    // While the receivable line is shown the timer runs at 5 ms from the start.
    EXPECT_EQ(timer->interval(), 5);

    const int left = panel->outstandingLeft();
    panel->scrollTick();
    EXPECT_EQ(panel->outstandingLeft(), left - 10);

    // A click on either line stops both lines; the position then holds for 50 ms.
    click(outstanding);
    EXPECT_FALSE(panel->scrolling());
    const int paused = panel->outstandingLeft();
    QTest::qWait(50);
    EXPECT_EQ(panel->outstandingLeft(), paused);
    // A second click, on the other line, resumes scrolling and sets the timer to 10 ms.
    click(link);
    EXPECT_TRUE(panel->scrolling());
    EXPECT_EQ(timer->interval(), 10);
    EXPECT_TRUE(waitUntil([&] { return panel->outstandingLeft() < paused; }));

    // A line that has left on the left comes back in on the right.
    while (panel->updateLinkLeft() + link->width() * 15 > 0)
        panel->scrollTick();
    // The loop ticks until the link's left position plus its width times 15 is no longer above
    // zero; the next tick puts it back at the panel's width times 15 minus the 10 of one step.
    panel->scrollTick();
    EXPECT_EQ(panel->updateLinkLeft(), panel->width() * 15 - 10);
}

TEST_F(HomeWindowsTest, SwitchOffHidesTheReceivableLineAndStopsScrolling)
{
    setOption("OT74", "N");
    addAccount(10, "Star Traders", 16, "D", 15000, "Pune");
    HomePanelWindow* panel = openPanel();
    // With the switch at "N" the line is hidden, scrolling never starts and clicks on the link do
    // not start it either.
    EXPECT_FALSE(control<QLabel>(panel, "lblOutstanding")->isVisible());
    EXPECT_FALSE(panel->scrolling());
    click(control<QLabel>(panel, "lblUpdateLink"));
    click(control<QLabel>(panel, "lblUpdateLink"));
    EXPECT_FALSE(panel->scrolling());
}

TEST_F(HomeWindowsTest, ReceivableErrorIsShownAndTheTextSoFarKept)
{
    setOption("OT74", "Y");
    addAccount(10, "Alpha", 16, "D", 10, "P");
    addAccount(11, "Beta", 16, "D", QVariant(), "Q");
    QString shown;
    // The error box appears while the panel opens, so the answer is set up before openPanel is
    // called.
    auto answered = answerNextMessageBox([&](QMessageBox* box) { shown = box->text(); });
    HomePanelWindow* panel = openPanel();
    EXPECT_TRUE(*answered);
    EXPECT_EQ(shown, errorMessageText(94, "Invalid use of Null"));
    EXPECT_EQ(text(panel, "lblOutstanding"), " , Alpha-P Bal :-10.00");
}

TEST_F(HomeWindowsTest, UpdateNoticeFromTheLastRowAndItsDesignTextsWithoutOne)
{
    {
        HomePanelWindow* panel = openPanel();
        // Without a notice row the labels keep their design texts, which have a blank before "(",
        // unlike the format of updateDateText.
        EXPECT_EQ(text(panel, "lblUpdate"), "Update Dt : 25-08-2018 (#181001)");
        EXPECT_EQ(text(panel, "lblUpdateLink"),
                  "New Update of Our ERP (Ver. #181001) is available.... Double Click here to Download Now");
        EXPECT_TRUE(control<QFrame>(panel, "PicBarUpdate")->isVisible());
        // The registry must forget the closed panel, so the next openPanel builds a new one that
        // reads the inserted row.
        panel->close();
        ASSERT_TRUE(waitUntil([&] { return registry.window("frmCalender") == nullptr; }));
    }
    // Stamp 030322 is not newer than the fixture's build stamp "#030322 ", so the update bar is
    // hidden.
    session.InfoDb->execute("INSERT INTO Printing6 (FromDate, t1) VALUES ('2022-03-03', '030322')");
    HomePanelWindow* panel = openPanel();
    EXPECT_EQ(text(panel, "lblUpdate"), "Update Dt : 03-03-2022(#030322)");
    EXPECT_FALSE(control<QFrame>(panel, "PicBarUpdate")->isVisible());
}

TEST_F(HomeWindowsTest, BrandingSwitchesHideTheDatePageAndTheSupportLabels)
{
    // The branding row's company name and its two switches hide the date page and the calendar
    // image and show the dealer's name under the "Developed By :" label.
    session.PackageDb->execute("UPDATE Develop SET Company = 'Dealer Co', OT7 = 'Y', OT8 = 'N'");
    HomePanelWindow* panel = openPanel();
    EXPECT_FALSE(control<QLabel>(panel, "lblDate")->isVisible());
    EXPECT_FALSE(control<QLabel>(panel, "ImgCalender")->isVisible());
    EXPECT_TRUE(control<QLabel>(panel, "lblCompanyName")->isVisible());
    EXPECT_EQ(text(panel, "lblCompanyName"), "Dealer Co");
    EXPECT_EQ(text(panel, "lblDevelopBy"), "Developed By :");
}

TEST_F(HomeWindowsTest, SupportStripExpandsAndCollapsesWithTheMouse)
{
    HomePanelWindow* panel = openPanel();
    auto* strip = control<QFrame>(panel, "fraNavigation");
    const auto buttons = strip->findChildren<QPushButton*>("cmdSupport");
    // The strip holds five buttons sharing one object name, in the order the later tests index
    // them.
    ASSERT_EQ(buttons.size(), 5);
    EXPECT_FALSE(buttons[0]->isVisible());
    // Hovering two pixels inside the strip's left edge opens it; the width becomes 1815/15 = 121
    // pixels.
    hover(strip, QPoint(2, strip->height() / 2));
    EXPECT_TRUE(waitUntil([&] { return buttons[0]->isVisible(); }));
    EXPECT_EQ(strip->width(), 1815 / 15);
    // Moving the mouse onto the panel outside the strip closes it again to 215/15 = 14 pixels.
    hover(panel, QPoint(panel->width() / 2, 10));
    EXPECT_TRUE(waitUntil([&] { return !buttons[0]->isVisible(); }));
    EXPECT_EQ(strip->width(), 215 / 15);
}

TEST_F(HomeWindowsTest, KeysOpenTheDiaryAndTheLogBookAndF1ClosesTheCompany)
{
    session.LoginUserPosition = "SUPER USER";
    // A login as a super user enables the frame's menus, including the transaction menu.
    frame->applyLogin();
    HomePanelWindow* panel = openPanel();
    panel->setFocus();
    // Alt+W on the panel opens the diary window.
    pressKey(panel, Qt::Key_W, Qt::AltModifier);
    EXPECT_NE(registry.window("frmWriteDiary"), nullptr);
    // Opening an already open window hands back that panel, so it can take the focus again before
    // the next key.
    registry.open("frmCalender")->setFocus();
    pressKey(panel, Qt::Key_L, Qt::AltModifier);
    EXPECT_NE(registry.window("frmLogBook"), nullptr);
    EXPECT_TRUE(frame->menu("mnuTransaction")->menuAction()->isEnabled());

    registry.open("frmCalender")->setFocus();
    // F1 opens the backup window and disables the transaction menu, while the File menu stays
    // visible.
    pressKey(panel, Qt::Key_F1);
    EXPECT_NE(registry.window("frmAutoBackup"), nullptr);
    EXPECT_FALSE(frame->menu("mnuTransaction")->menuAction()->isEnabled());
    EXPECT_TRUE(frame->menu("File")->menuAction()->isVisible());
}

/// Collects the addresses handed to the web browser.
class BrowserSpy : public QObject {
    Q_OBJECT
public:
    BrowserSpy()
    {
        // Links for these schemes go to this object's open slot instead of to a browser; the name
        // must be a slot so Qt can call it.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~BrowserSpy() override
    {
        // The handlers are removed again so no later test sends links to a destroyed spy.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

TEST_F(HomeWindowsTest, WebsiteAndLiveChatOpenTheBrandingAddressesOnlyWhenSet)
{
    BrowserSpy browser;
    // The website address is NULL and the chat address is set, so only the chat button has an
    // address to hand over.
    session.PackageDb->execute("UPDATE Develop SET OM2 = NULL, OM3 = 'https://chat.example.com/'");
    HomePanelWindow* panel = openPanel();
    const auto buttons = panel->findChildren<QPushButton*>("cmdSupport");
    hover(control<QFrame>(panel, "fraNavigation"), QPoint(2, 20));
    ASSERT_TRUE(waitUntil([&] { return buttons[0]->isVisible(); }));
    click(buttons[0]);  // Website: no address, nothing happens
    EXPECT_TRUE(browser.opened.isEmpty());
    click(buttons[2]);  // Live Chat
    EXPECT_EQ(browser.opened, QStringList({"https://chat.example.com/"}));
    click(buttons[3]);  // Feedback
    EXPECT_NE(registry.window("frmFeedbackRating"), nullptr);
}

// ---- diary window ------------------------------------------------------------

TEST_F(HomeWindowsTest, DiarySavedTwiceForTodayReopensWithTheSecondText)
{
    setOption("OT40", "Y");
    // With OT40 at "Y" the diary opens with its startup check box ticked and an empty text.
    QWidget* diary = registry.open("frmWriteDiary");
    ASSERT_NE(diary, nullptr);
    EXPECT_TRUE(control<QCheckBox>(diary, "Check1")->isChecked());
    auto* text = control<QPlainTextEdit>(diary, "txtDiary");
    EXPECT_TRUE(text->toPlainText().isEmpty());

    // Each save shows "Record has been saved" and clears the text; both saves fall on today's
    // date.
    for (const QString& entry : {QStringLiteral("buy stock"), QStringLiteral("call the bank")}) {
        text->setFocus();
        typeText(text, entry);
        QString shown;
        auto answered = answerNextMessageBox([&](QMessageBox* box) { shown = box->text(); });
        click(control<QPushButton>(diary, "cmdnew"));
        EXPECT_TRUE(*answered);
        EXPECT_EQ(shown, "Record has been saved");
        EXPECT_TRUE(text->toPlainText().isEmpty());
    }
    // The two saves for one day left a single row.
    EXPECT_EQ(company().scalar("SELECT count(*) FROM Diary").toInt(), 1);

    // Escape closes the diary; reopening it loads today's text, which is the second entry.
    pressKey(diary, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return registry.window("frmWriteDiary") == nullptr; }));
    diary = registry.open("frmWriteDiary");
    EXPECT_EQ(control<QPlainTextEdit>(diary, "txtDiary")->toPlainText(), "call the bank");
}

TEST_F(HomeWindowsTest, DiarySaveFailureKeepsTheText)
{
    QWidget* diary = registry.open("frmWriteDiary");
    auto* text = control<QPlainTextEdit>(diary, "txtDiary");
    EXPECT_FALSE(control<QCheckBox>(diary, "Check1")->isChecked());
    text->setFocus();
    typeText(text, "keep me");
    // Dropping the Diary table makes the save fail after the text was typed.
    company().execute("DROP TABLE Diary");
    QString shown;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { shown = box->text(); });
    click(control<QPushButton>(diary, "cmdnew"));
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(shown.startsWith("Error "));
    EXPECT_EQ(text->toPlainText(), "keep me");
    // This button closes the diary even after the failed save.
    click(control<QPushButton>(diary, "VeskButtons_H1"));
    EXPECT_TRUE(waitUntil([&] { return registry.window("frmWriteDiary") == nullptr; }));
}

}  // namespace
}  // namespace corvane

#include "homewindows_test.moc"
