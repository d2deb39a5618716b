// The main frame driven as a user drives it: menus, shortcut keys, the tab
// bar, the side panel, Close Company and the close request, the calculator
// and the outside programs. Windows of other subsystems are stood in for by
// small test windows registered under their names.

#include "shell/mainframe.h"

#include "installation.h"
#include "shell/calculatorwindow.h"
#include "shell/programdatabases.h"
#include "shell/shelldialogs.h"
#include "shell/shellwindows.h"
#include "shell/sidepanel.h"
#include "shell/windowregistry.h"
#include "shell/windowtabbar.h"
#include "uidriver.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;
using testing::answerNextMessageBox;
using testing::click;
using testing::control;
using testing::pressKey;
using testing::typeText;
using testing::waitUntil;

/// A stand-in for a window of another subsystem: a heading, a type box, a
/// date box and an entry box. It records the heading it had while being shown.
class StandInWindow : public QWidget {
public:
    // Each box gets the object name under which the tests look it up through control(). The date
    // box is not kept in a member, so focus on it is checked by name.
    StandInWindow(const QString& caption, const QString& heading)
    {
        setWindowTitle(caption);
        auto* layout = new QVBoxLayout(this);
        header = new QLabel(heading, this);
        header->setObjectName("lblHeader");
        tranType = new QLineEdit(this);
        tranType->setObjectName("txtTranType");
        entry = new QLineEdit(this);
        entry->setObjectName("txtEntry");
        auto* date = new QLineEdit(this);
        date->setObjectName("txtDate");
        layout->addWidget(header);
        layout->addWidget(tranType);
        layout->addWidget(entry);
        layout->addWidget(date);
    }
    QLabel* header;
    QLineEdit* tranType;
    QLineEdit* entry;
    QString headingWhenShown;

protected:
    // The heading is recorded only on the first show, so a mode applied after showing can still be
    // told apart from the heading the window opened with.
    void showEvent(QShowEvent* event) override
    {
        if (headingWhenShown.isEmpty())
            headingWhenShown = header->text();
        QWidget::showEvent(event);
    }
};

/// Collects the addresses handed to the web browser.
class BrowserSpy : public QObject {
    Q_OBJECT
public:
    // All three schemes go to the open slot instead of a browser, so the test sees every address
    // the frame hands to QDesktopServices, including file addresses.
    BrowserSpy()
    {
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("https", this, "open");
        QDesktopServices::setUrlHandler("file", this, "open");
    }
    // The handlers are removed so later tests do not reach a destroyed object.
    ~BrowserSpy() override
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QStringList opened;

public slots:
    void open(const QUrl& url) { opened << url.toString(); }
};

class MainFrameTest : public ::testing::Test {
protected:
    // The program databases are opened before the registry is filled and the frame is built. The
    // frame must become the active window before any shortcut key can reach it.
    void SetUp() override
    {
        openProgramDatabases(install.folder(), session);
        registerShellWindows(registry);
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    // Sub-windows close while the frame still exists. The last processEvents lets pending deferred
    // deletions run before the next test.
    void TearDown() override
    {
        frame->area()->closeAllSubWindows();
        frame.reset();
        QApplication::processEvents();
    }

    // The factory captures the texts by value, so each open builds a fresh StandInWindow.
    void registerStandIn(const QString& name, const QString& caption, const QString& heading = {})
    {
        registry.registerWindow(name, [caption, heading] { return new StandInWindow(caption, heading); });
    }
    StandInWindow* standIn(const QString& name) { return dynamic_cast<StandInWindow*>(registry.window(name)); }

    void logIn()
    {
        session.LoginUserPosition = "SUPER USER";
        // applyLogin is called with its default rights, which under SUPER USER makes every company
        // menu, Reportmenu included, visible and enabled.
        frame->applyLogin();
    }
    /// Opens a top menu with a click on the menu bar, then clicks the item.
    void chooseMenuItem(const QString& topMenu, QAction* item)
    {
        QMenuBar* bar = frame->menuBar();
        QMenu* menu = frame->menu(topMenu);
        // The top menu is opened by a click on its action's place on the bar. The item is clicked
        // only once the popup is visible, because its action geometry is laid out then.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QApplication::processEvents();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the focused widget, as a real keypress would, so shortcuts pass through the
        // focused window; the frame takes them when nothing has focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        pressKey(target, key, modifiers);
        QApplication::processEvents();
    }
    /// The visible tabs once the bar has followed the window area's changes.
    std::vector<QPushButton*> tabs()
    {
        // The tab bar follows the window area through events, so these are processed before the
        // buttons are read.
        QApplication::processEvents();
        return frame->tabBar()->visibleButtons();
    }
    /// A company database with the tables the frame touches.
    void openCompany()
    {
        // The folder is created first because ReadWriteCreate makes the file but not its folder.
        // The OT9 value is what the side panel's first label later copies to the clipboard.
        QDir().mkpath(install.path("Data/Test"));
        session.CompanyDb = Database::open(install.path("Data/Test/Zevaverezu12.mdb"), Database::OpenMode::ReadWriteCreate);
        session.CompanyDb->executeScript(
            "CREATE TABLE Login (LoginNo INTEGER, UserName TEXT COLLATE NOCASE, LogIn TEXT, LogOut TEXT);"
            "CREATE TABLE Company (CompanyName TEXT COLLATE NOCASE, OT9 TEXT);"
            "INSERT INTO Company VALUES ('Test Traders', 'ewayuser1');");
    }

    Installation install;
    Session session;
    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(MainFrameTest, StartsLoggedOutAndALoginEnablesTheMenus)
{
    const QStringList companyMenus = {"mnuAdministration", "mnuTransaction", "Reportmenu", "mnuInventoryBooks",
                                      "mnuGSTReports", "mnuUtilities", "mnuhelp"};
    EXPECT_EQ(frame->objectName(), "MDIForm1");
    EXPECT_EQ(frame->windowTitle(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    EXPECT_EQ(session.BuildStamp, "#030322 ");
    EXPECT_FALSE(frame->sidePanel()->isVisible());
    EXPECT_TRUE(frame->menu("File")->menuAction()->isEnabled());
    EXPECT_TRUE(frame->menu("File")->menuAction()->isVisible());
    for (const QString& name : companyMenus)
        EXPECT_FALSE(frame->menu(name)->menuAction()->isEnabled()) << name.toStdString();
    EXPECT_TRUE(frame->hasBackgroundPicture());

    session.LoginUserPosition = "CLERK";
    // Under CLERK with these rights, every company menu but Reportmenu becomes enabled, Reportmenu
    // is hidden, File is hidden, and position and company-deletion items are withheld.
    frame->applyLogin({true, false, true, true});
    for (const QString& name : companyMenus) {
        if (name != "Reportmenu")
            EXPECT_TRUE(frame->menu(name)->menuAction()->isEnabled()) << name.toStdString();
    }
    EXPECT_FALSE(frame->menu("File")->menuAction()->isVisible());
    EXPECT_FALSE(frame->menu("Reportmenu")->menuAction()->isVisible());  // the user may not view reports
    EXPECT_FALSE(frame->menuItem("mnuPosition")->isVisible());
    EXPECT_FALSE(frame->menuItem("mnudelcompany")->isEnabled());

    session.LoginUserPosition = "SUPER USER";
    frame->applyLogin();
    EXPECT_TRUE(frame->menuItem("mnuPosition")->isVisible());
    EXPECT_TRUE(frame->menu("Reportmenu")->menuAction()->isVisible());
    EXPECT_TRUE(frame->menu("Reportmenu")->menuAction()->isEnabled());

    // Disale puts the menus back in the logged-out state: company menus disabled and File visible
    // again.
    frame->Disale();
    for (const QString& name : companyMenus)
        EXPECT_FALSE(frame->menu(name)->menuAction()->isEnabled()) << name.toStdString();
    EXPECT_TRUE(frame->menu("File")->menuAction()->isVisible());
}

TEST_F(MainFrameTest, CtrlROpensTheSaleRegisterOnceItIsRegistered)
{
    logIn();
    QAction* saleRegister = frame->menuItem("mnuSaleReg", 2);
    ASSERT_NE(saleRegister, nullptr);
    EXPECT_EQ(saleRegister->text(), "&Sale Register - Detailed");
    EXPECT_FALSE(saleRegister->isEnabled());
    // While nothing is registered under frmSaleRegister, the item is disabled and Ctrl+R opens
    // nothing.
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(frame->area()->subWindowList().isEmpty());

    registerStandIn("frmSaleRegister", "SALE CHALLAN REGISTER", "SALE CHALLAN REGISTER");
    EXPECT_TRUE(saleRegister->isEnabled());  // comes alive without any change to the frame
    press(Qt::Key_R, Qt::ControlModifier);
    StandInWindow* window = standIn("frmSaleRegister");
    ASSERT_NE(window, nullptr);
    // The window first shows with its own heading, and the sale mode then changes both its heading
    // and its title.
    EXPECT_EQ(window->header->text(), "SALE REGISTER");
    EXPECT_EQ(window->windowTitle(), "SALE REGISTER");
    EXPECT_EQ(window->headingWhenShown, "SALE CHALLAN REGISTER");  // the mode comes after the show
    EXPECT_EQ(frame->area()->activeSubWindow()->widget(), window);

    // Left under another heading, the same window is set back, not opened twice.
    window->header->setText("PURCHASE REGISTER");
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(standIn("frmSaleRegister"), window);
    EXPECT_EQ(window->header->text(), "SALE REGISTER");
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);
}

TEST_F(MainFrameTest, ShortcutKeysDoNothingWhileNoCompanyIsOpen)
{
    registerStandIn("frmSaleRegister", "SALE CHALLAN REGISTER", "SALE CHALLAN REGISTER");
    press(Qt::Key_R, Qt::ControlModifier);
    press(Qt::Key_F11);
    EXPECT_TRUE(frame->area()->subWindowList().isEmpty());
}

TEST_F(MainFrameTest, F7SwitchesAnOpenPaymentWindowToJournalInPlace)
{
    logIn();
    registerStandIn("frmPayment", "PAYMENT", "PAYMENT");
    // Opened directly through the registry in Payment mode, without the frame's menus.
    WindowMode payment;
    payment.tranType = "Payment";
    auto* window = dynamic_cast<StandInWindow*>(registry.open("frmPayment", payment));
    ASSERT_NE(window, nullptr);
    typeText(window->entry, "Cash 500");
    window->entry->setFocus();

    // F7 turns the open payment window into a journal window, with new title, heading and type,
    // keeping the same window and its typed entry.
    press(Qt::Key_F7);
    EXPECT_EQ(standIn("frmPayment"), window);
    EXPECT_EQ(window->windowTitle(), "JOURNAL");
    EXPECT_EQ(window->header->text(), "JOURNAL");
    EXPECT_EQ(window->tranType->text(), "Journal");
    EXPECT_EQ(window->entry->text(), "Cash 500");  // what it holds stays
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);
}

TEST_F(MainFrameTest, MenuItemsOpenTheirWindowsWithTheirModes)
{
    logIn();
    registerStandIn("frmQuickPayment", "QUICK PAYMENT", "QUICK PAYMENT");
    registerStandIn("frmQuickPaymentRegister", "QUICK PAYMENT", "QUICK PAYMENT REGISTER");
    registerStandIn("frmSaleSummaryCompanyCustomer", "Sale Summary", "COMPANY Vs. CUSTOMER SALES");

    chooseMenuItem("mnuTransaction", frame->menuItem("mnuQuickReceipt"));
    StandInWindow* quick = standIn("frmQuickPayment");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->windowTitle(), "QUICK RECEIPT");
    EXPECT_EQ(quick->tranType->text(), "Quick Receipt");
    EXPECT_EQ(quick->header->text(), "QUICK RECEIPT");
    // Opening in quick receipt mode also puts the focus on the date box.
    EXPECT_EQ(quick->focusWidget(), control(quick, "txtDate"));

    chooseMenuItem("Reportmenu", frame->menuItem("mnuQuickReceiptRegister"));
    StandInWindow* quickRegister = standIn("frmQuickPaymentRegister");
    ASSERT_NE(quickRegister, nullptr);
    EXPECT_EQ(quickRegister->header->text(), "QUICK RECEIPT REGISTER");

    chooseMenuItem("mnuInventoryBooks", frame->menuItem("mnuSaleSummary", 12));
    StandInWindow* summary = standIn("frmSaleSummaryCompanyCustomer");
    ASSERT_NE(summary, nullptr);
    // The same summary window serves several modes; this item sets it to the company against city
    // heading.
    EXPECT_EQ(summary->header->text(), "COMPANY Vs. CITY SALES");
}

TEST_F(MainFrameTest, EveryOpenWindowHasATabThatActivatesIt)
{
    registerStandIn("frmPayment", "PAYMENT");
    registerStandIn("frmLedgerList", "Ledger");
    EXPECT_TRUE(tabs().empty());

    registry.open("frmPayment");
    ASSERT_EQ(tabs().size(), 1u);
    // A lone tab is 2340 twips wide, the widest a tab gets.
    EXPECT_EQ(tabs()[0]->width() * WindowTabBar::kTwipsPerPixel, 2340);
    registry.open("frmLedgerList");
    std::vector<QPushButton*> shown = tabs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "PAYMENT");
    EXPECT_EQ(shown[1]->text(), "Ledger");
    // The tab of the window opened last is highlighted, because that window is active.
    EXPECT_EQ(frame->tabBar()->highlightedButton(), shown[1]);

    click(shown[0]);
    EXPECT_EQ(frame->area()->activeSubWindow()->widget(), registry.window("frmPayment"));
    EXPECT_EQ(frame->tabBar()->highlightedButton(), shown[0]);

    registry.window("frmPayment")->setWindowTitle("JOURNAL");
    // A changed window title reaches its tab through events, so the test waits for the new label.
    EXPECT_TRUE(waitUntil([&] { return tabs().size() == 2 && tabs()[0]->text() == "JOURNAL"; }));

    registry.subWindow("frmPayment")->close();
    EXPECT_TRUE(waitUntil([&] { return tabs().size() == 1; }));
    EXPECT_EQ(tabs()[0]->text(), "Ledger");
    // When the first tab's window closes, the remaining tab moves to the left edge.
    EXPECT_EQ(tabs()[0]->x(), 0);
}

TEST_F(MainFrameTest, TabsNarrowAsWindowsAreAdded)
{
    const struct {
        int windows;
        int twips;
    } widths[] = {{0, 2340}, {1, 2340}, {9, 2340}, {10, 2200}, {11, 2000}, {20, 1100}, {30, 733}};
    for (const auto& w : widths)
        EXPECT_EQ(WindowTabBar::tabWidthTwips(w.windows), w.twips) << w.windows;

    for (int i = 0; i < 10; ++i) {
        registerStandIn(QString("frmTest%1").arg(i), QString("Window %1").arg(i));
        registry.open(QString("frmTest%1").arg(i));
    }
    const std::vector<QPushButton*> shown = tabs();
    ASSERT_EQ(shown.size(), 10u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Ten windows give 2200 twips each, shown in whole pixels, and the tabs are laid end to
        // end from x 0.
        EXPECT_EQ(shown[i]->width(), 2200 / WindowTabBar::kTwipsPerPixel);
        EXPECT_EQ(shown[i]->x(), static_cast<int>(i) * (2200 / WindowTabBar::kTwipsPerPixel));
    }
}

TEST_F(MainFrameTest, CloseCompanyLogsOutThisSessionAndShowsTheBackupWindow)
{
    openCompany();
    for (int no : {1, 2, 3})
        session.CompanyDb->execute("INSERT INTO Login (LoginNo, UserName, LogIn) VALUES (?, 'ADMIN', '2024-04-01 09:00:00')", {no});
    session.CurrentLoginNo = "2";
    registerStandIn("frmAutoBackup", "Backup");
    logIn();

    // The lower bound is set one second early so a logout time stored to whole seconds still
    // compares as not earlier.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    chooseMenuItem("mnuAdministration", frame->menuItem("mnuclosecompany"));
    Recordset rs = session.CompanyDb->query("SELECT LoginNo, LogOut FROM Login ORDER BY LoginNo");
    while (rs.next()) {
        if (rs.integer("LoginNo") == 2) {
            EXPECT_GE(rs.dateTime("LogOut"), before);
            EXPECT_LE(rs.dateTime("LogOut"), QDateTime::currentDateTime());
        } else {
            EXPECT_TRUE(rs.isNull("LogOut")) << rs.integer("LoginNo");
        }
    }
    // Closing the company opens the backup window and returns the menus to the logged-out state.
    EXPECT_NE(registry.window("frmAutoBackup"), nullptr);
    EXPECT_FALSE(frame->menu("mnuAdministration")->menuAction()->isEnabled());
    EXPECT_TRUE(frame->menu("File")->menuAction()->isVisible());
}

TEST_F(MainFrameTest, ExitShowsTheCompanyListAndClosesTheSecondConnection)
{
    // The Open item follows the registry, disabled until a company list can be built.
    EXPECT_FALSE(frame->menuItem("Open")->isEnabled());  // no company list registered yet
    registerStandIn("frmCompanyList", "Company List");
    EXPECT_TRUE(frame->menuItem("Open")->isEnabled());
    openCompany();
    session.CompanyAdoConnection = Database::open(session.CompanyDb->path());
    chooseMenuItem("File", frame->menuItem("Exit"));
    EXPECT_NE(registry.window("frmCompanyList"), nullptr);
    // Exit releases the second company connection and leaves the frame running.
    EXPECT_EQ(session.CompanyAdoConnection, nullptr);
    EXPECT_TRUE(frame->isVisible());  // Exit does not end the program

    chooseMenuItem("File", frame->menuItem("Exit"));  // again, with no connection open
    // A second Exit with no connection reuses the open company list instead of opening another.
    EXPECT_EQ(frame->area()->subWindowList().size(), 1);
}

TEST_F(MainFrameTest, TheProgramEndsOnlyFromTheCompanyList)
{
    registerStandIn("frmCompanyList", "Company List");
    registerStandIn("frmCalender", "Home");
    registerStandIn("frmAutoBackup", "Backup");
    registerStandIn("frmLedgerList", "Ledger");
    logIn();
    registry.open("frmCompanyList");
    registry.open("frmLedgerList");

    // While windows other than the company list are open, the close request is refused, and the
    // calendar and backup windows are opened instead.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(registry.window("frmCalender"), nullptr);
    EXPECT_NE(registry.window("frmAutoBackup"), nullptr);
    EXPECT_FALSE(frame->close());  // and again

    for (const char* name : {"frmLedgerList", "frmCalender", "frmAutoBackup"}) {
        registry.subWindow(name)->close();
        QApplication::processEvents();
    }
    ASSERT_TRUE(waitUntil([&] { return frame->area()->subWindowList().size() == 1; }));
    // With only the company list left, the close request is accepted.
    EXPECT_TRUE(frame->close());
}

TEST_F(MainFrameTest, CalculatorEvaluatesArithmeticOnly)
{
    logIn();
    press(Qt::Key_F11);
    QWidget* calculator = registry.window("frmCalculator");
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->windowTitle(), "Calculator");
    auto* expression = control<QLineEdit>(calculator, "txttype");
    auto* result = control<QLineEdit>(calculator, "txtresult");
    typeText(expression, "2+3*4");
    pressKey(expression, Qt::Key_Return);
    // Multiplication binds first: 3*4 is 12, plus 2 gives 14.
    EXPECT_EQ(result->text(), "14");

    expression->clear();
    typeText(expression, "system(1)");
    QString message;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { message = box->text(); });
    pressKey(expression, Qt::Key_Return);
    EXPECT_TRUE(*answered);
    // Anything but arithmetic is refused with a message, the result is left empty and the
    // calculator stays open.
    EXPECT_TRUE(message.contains("Only numbers")) << message.toStdString();
    EXPECT_EQ(result->text(), "");
    EXPECT_NE(registry.window("frmCalculator"), nullptr);  // the window stays

    pressKey(expression, Qt::Key_Escape);
    // Escape closes the calculator together with its sub-window frame and removes it from the
    // registry.
    EXPECT_TRUE(waitUntil([&] { return frame->area()->subWindowList().isEmpty(); }));  // its frame goes too
    EXPECT_EQ(registry.window("frmCalculator"), nullptr);
}

TEST_F(MainFrameTest, FailedOptionsReadShowsTheErrorBox)
{
    openCompany();
    session.SmsGatewayUrlPart1 = "kept";
    QString title = "unset";
    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
    });
    EXPECT_FALSE(LoadGlobalOptions(session, frame.get()));  // the company has no Options table
    EXPECT_TRUE(*answered);
    EXPECT_EQ(title, "");
    // The box has an empty title and a text starting "Error 1", then a newline and a space, and it
    // names the missing Options table. The session value set beforehand is left unchanged on
    // failure.
    EXPECT_TRUE(text.startsWith("Error 1\n ")) << text.toStdString();
    EXPECT_TRUE(text.contains("Options")) << text.toStdString();
    EXPECT_EQ(session.SmsGatewayUrlPart1, "kept");
}

TEST_F(MainFrameTest, BrowseForFolderGivesTheChosenFolderOrNothing)
{
    QTemporaryDir chosen;
    for (const bool accept : {false, true}) {
        // The timer fires inside the dialog's own event loop, so it can reject the dialog or
        // accept it with the chosen folder while BrowseForFolder waits.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Want to browse for Folder?");
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(chosen.path());
            static_cast<QDialog*>(dialog)->accept();
        });
        const QString folder = BrowseForFolder(frame.get(), "My Computer", "Want to browse for Folder?");
        // A cancelled dialog yields an empty string, and an accepted one yields the folder it was
        // set to.
        EXPECT_EQ(folder, accept ? chosen.path() : QString()) << accept;
    }
}

TEST_F(MainFrameTest, SidePanelLabelsOpenTheirWindows)
{
    registerStandIn("frmPOSRegister", "POS Register");
    registerStandIn("frmSaleRegister", "SALE CHALLAN REGISTER", "SALE CHALLAN REGISTER");
    logIn();
    frame->setSidePanelVisible(true);
    SidePanel* panel = frame->sidePanel();
    // The panel holds 24 shortcut labels, numbered 0 to 23.
    EXPECT_EQ(panel->findChildren<QLabel*>("lblShortcut").size(), 24);
    EXPECT_EQ(panel->shortcutLabel(23)->text(), "Feedback & Rating");
    EXPECT_TRUE(panel->clockLabel()->text().startsWith("Time : "));

    // A disabled label opens nothing when clicked.
    EXPECT_FALSE(panel->shortcutLabel(4)->isEnabled());  // the POS screen is not built yet
    click(panel->shortcutLabel(4));
    EXPECT_TRUE(frame->area()->subWindowList().isEmpty());

    click(panel->shortcutLabel(9));  // "Ctrl + Q - POS" opens the POS register
    EXPECT_NE(registry.window("frmPOSRegister"), nullptr);
    click(panel->shortcutLabel(5));
    EXPECT_EQ(standIn("frmSaleRegister")->header->text(), "SALE REGISTER");
    click(panel->shortcutLabel(20));  // "Traning Videos" does nothing
    // Only the POS register and the sale register are open; label 20 added nothing.
    EXPECT_EQ(frame->area()->subWindowList().size(), 2);
}

TEST_F(MainFrameTest, WebLabelsOpenOnlyTheirAddresses)
{
    BrowserSpy browser;
    openCompany();
    logIn();
    frame->setSidePanelVisible(true);
    click(frame->sidePanel()->shortcutLabel(0));
    // The first label copies the company's OT9 value to the clipboard and opens the e-way bill
    // login page. Label 22 opens the GST portal.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ewayuser1");
    click(frame->sidePanel()->shortcutLabel(22));
    EXPECT_EQ(browser.opened, QStringList({"https://ewaybillgst.gov.in/Login.aspx", "https://www.gst.gov.in/"}));

    browser.opened.clear();
    const struct {
        const char* om3;
        bool opens;
    } cases[] = {{"", false}, {"https://chat.example.com/dealer", true}, {"file:///etc/passwd", false}};
    for (const auto& c : cases) {
        session.PackageDb->execute("UPDATE Develop SET OM3 = ?", {QString::fromLatin1(c.om3)});
        chooseMenuItem("mnuhelp", frame->menuItem("mnulivechat"));
        EXPECT_EQ(browser.opened.size(), c.opens ? 1 : 0) << c.om3;
        browser.opened.clear();
    }
}

TEST_F(MainFrameTest, MissingRemoteSupportProgramsShowTheirErrorBoxes)
{
    logIn();
    QString title;
    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
    });
    chooseMenuItem("mnuhelp", frame->menuItem("mnuTeamviewer"));
    EXPECT_TRUE(waitUntil([&] { return *answered; }));
    // The two programs report a missing file differently: TeamViewer as "Error 53" in the title
    // with the bare text, and AnyDesk with an empty title and the text built by errorMessageText.
    EXPECT_EQ(title, "Error 53");
    EXPECT_EQ(text, "File not found");

    answered = answerNextMessageBox([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
    });
    chooseMenuItem("mnuhelp", frame->menuItem("mnuAnydesk"));
    EXPECT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_EQ(title, "");
    EXPECT_EQ(text, errorMessageText(53, "File not found"));

    // Present, it is started from the program folder.
    QFile anyDesk(install.path("AnyDesk.exe"));
    ASSERT_TRUE(anyDesk.open(QIODevice::WriteOnly));
    // A shell script named AnyDesk.exe stands for the program. It creates its marker in its
    // working directory, and the marker is expected in the installation folder, which shows it
    // runs from there.
    anyDesk.write("#!/bin/sh\ntouch anydesk-started\n");
    anyDesk.close();
    anyDesk.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    chooseMenuItem("mnuhelp", frame->menuItem("mnuAnydesk"));
    EXPECT_TRUE(waitUntil([&] { return QFileInfo::exists(install.path("anydesk-started")); }));
}

TEST(MainFrameBranding, AnUnreadableBrandingTableIsReportedAndTheFrameStillLoads)
{
    // Without the package database, building the frame reports an error. The frame still loads
    // with no background picture, logged-out menus and the program's own name as title.
    Session session;  // Package.mdb not open
    WindowRegistry registry;
    QString text;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { text = box->text(); });
    MainFrame frame(session, registry);
    EXPECT_TRUE(*answered);
    EXPECT_TRUE(text.startsWith("Error ")) << text.toStdString();
    EXPECT_FALSE(frame.hasBackgroundPicture());
    EXPECT_FALSE(frame.menu("mnuAdministration")->menuAction()->isEnabled());
    EXPECT_EQ(frame.windowTitle(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

TEST(MainFrameClock, ShowsTwelveHourTime)
{
    // Twelve-hour clock with two-digit fields: noon shows 12 PM, midnight 12 AM, and 13:05:09
    // shows 01:05:09 PM.
    EXPECT_EQ(MainFrame::clockText(QTime(12, 0, 0)), "Time : 12:00:00 PM");
    EXPECT_EQ(MainFrame::clockText(QTime(0, 0, 0)), "Time : 12:00:00 AM");
    EXPECT_EQ(MainFrame::clockText(QTime(13, 5, 9)), "Time : 01:05:09 PM");
    EXPECT_EQ(MainFrame::clockText(QTime(9, 30, 0)), "Time : 09:30:00 AM");
}

}  // namespace
}  // namespace corvane

#include "mainframe_test.moc"
