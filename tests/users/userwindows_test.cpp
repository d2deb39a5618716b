// The login, positions, users and login summary windows inside the main
// frame, driven by keys and clicks. Windows of other subsystems that a login
// opens (the home panel, the diary) and that the Masters menu offers (the
// account list) are stood in for by plain windows registered under their names.

#include "controls/button.h"
#include "controls/gridmodel.h"
#include "platform/passwordhash.h"
#include "shell/mainframe.h"
#include "shell/sidepanel.h"
#include "shell/windowregistry.h"
#include "uidriver.h"
#include "users/loginsummarywindow.h"
#include "users/positionstore.h"
#include "users/userstore.h"
#include "users/userwindows.h"
#include "usersfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace corvane {
namespace {

using testing::answerNextMessageBox;
using testing::click;
using testing::control;
using testing::kManager;
using testing::kManagerPassword;
using testing::pressKey;
using testing::typeText;
using testing::UsersTest;
using testing::waitUntil;

class UserWindowsTest : public UsersTest {
protected:
    // The base SetUp makes the company; then the user windows are registered, the windows a login
    // or the Masters menu opens are stood in for by plain QWidgets, and the frame is shown and
    // made active so key events reach it.
    void SetUp() override
    {
        UsersTest::SetUp();
        registerUserWindows(registry, session, [] { return false; });
        for (const char* name : {"frmCalender", "frmWriteDiary", "frmAddressBook"})
            registry.registerWindow(name, [] { return new QWidget; });
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        // Key events need an active window; the test stops here if the frame never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override
    {
        // Sub-windows are closed before the frame is destroyed, and the remaining events are
        // processed before the next test's fixture starts.
        frame->area()->closeAllSubWindows();
        frame.reset();
        QApplication::processEvents();
    }

    /// Opens the login window and types the name and password as a person does.
    QWidget* typeLogin(const QString& name, const QString& password)
    {
        // Opens the login sub-window through the registry; a null result is recorded as a failure.
        QWidget* login = registry.open("frmLogin");
        EXPECT_NE(login, nullptr);
        auto* user = control<QLineEdit>(login, "txtUserName");
        auto* pass = control<QLineEdit>(login, "txtPassword");
        // Focus is placed in the name box first so the Return checks below observe the window's
        // own focus moves.
        user->setFocus();
        QApplication::processEvents();
        typeText(user, name);
        pressKey(user, Qt::Key_Return);
        QApplication::processEvents();
        // Return in the name box must move focus to the password, and Return there to the login
        // button.
        EXPECT_TRUE(pass->hasFocus());
        typeText(pass, password);
        pressKey(pass, Qt::Key_Return);
        EXPECT_TRUE(control<QWidget>(login, "cmdLogin")->hasFocus());
        return login;
    }
    void logIn(const QString& name, const QString& password)
    {
        click(control<QWidget>(typeLogin(name, password), "cmdLogin"));
        // A successful login closes the login window; if it stays past the 5 s default, the test
        // fails with "the login was refused".
        ASSERT_TRUE(waitUntil([&] { return registry.window("frmLogin") == nullptr; })) << "the login was refused";
    }
    // A menu counts as shown when its menu-bar action is visible, which is separate from being
    // enabled.
    bool menuShown(const char* name) { return frame->menu(name)->menuAction()->isVisible(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whatever holds focus, or to the frame when nothing does, as a real keyboard
        // would.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        pressKey(target, key, modifiers);
        QApplication::processEvents();
    }
    void closeAddressBook()
    {
        if (QWidget* book = registry.window("frmAddressBook"))
            book->close();
        // Waits for the registry to lose the window, so a later check for it starts from none.
        ASSERT_TRUE(waitUntil([&] { return registry.window("frmAddressBook") == nullptr; }));
    }
    template <typename T = Button>
    T* in(QWidget* window, const char* name) { return control<T>(window, name); }

    // Searches the top-level rows only; null when no row's column holds exactly that text.
    QTreeWidgetItem* itemNamed(QTreeWidget* list, int column, const QString& text)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(column) == text)
                return list->topLevelItem(i);
        }
        return nullptr;
    }
    void doubleClick(QTreeWidget* list, QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint at = list->visualItemRect(item).center();
        // A single click first selects the row, then the double click at the same point acts on
        // it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }

    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(UserWindowsTest, ManagerLogsInAndAWrongPasswordWritesNothing)
{
    QWidget* login = typeLogin(kManager, "wrong");
    QString title;
    QString text;
    // The answerer is armed before the click that shows the box; it records title and text, then
    // presses Ok.
    auto answered = answerNextMessageBox([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
    });
    click(in(login, "cmdLogin"));
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_EQ(title, "Login Info");
    EXPECT_EQ(text, "Invalid Password");
    EXPECT_EQ(loginRows(), 0);
    EXPECT_NE(registry.window("frmLogin"), nullptr);
    // Before any login the Administration menu stays disabled.
    EXPECT_FALSE(frame->menu("mnuAdministration")->menuAction()->isEnabled());

    // An emptied name box: "Invalid Password", then "Complete Information".
    auto* user = control<QLineEdit>(login, "txtUserName");
    user->clear();
    QStringList texts;
    // Two answerers are armed for the two boxes this one click shows; the expected list pins which
    // text came first.
    answerNextMessageBox([&](QMessageBox* box) { texts << box->text(); });
    auto second = answerNextMessageBox([&](QMessageBox* box) { texts << box->windowTitle() + ": " + box->text(); });
    click(in(login, "cmdLogin"));
    ASSERT_TRUE(waitUntil([&] { return *second; }));
    // The second box's title is "ok".
    EXPECT_EQ(texts, QStringList({"Invalid Password", "ok: Complete Information"}));
    frame->activateWindow();  // the offscreen platform does not hand activation back after a box
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // After the boxes, focus is back in the password box.
    EXPECT_TRUE(control<QLineEdit>(login, "txtPassword")->hasFocus());
    // Escape closes the login window without logging in, and no row is written.
    pressKey(login, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return registry.window("frmLogin") == nullptr; }));
    EXPECT_EQ(loginRows(), 0);

    logIn(kManager, kManagerPassword);
    EXPECT_EQ(loginRows(), 1);
    EXPECT_EQ(session.CurrentLoginNo, "1");
    EXPECT_EQ(session.LoginUserPosition, "SUPER USER");
    EXPECT_EQ(session.CurrentCompanyName, "Sunrise Traders");
    // The frame's title starts with the test program's base name, where the LoginService tests
    // passed "Corvane".
    EXPECT_EQ(frame->windowTitle(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                        + " #030322 [Sunrise Traders,Jaipur ] [FY=01-04-2024 To 31-03-2025] "
                                          "User =  MANAGER [SUPER USER] @"
                                        + session.CompanyFolder);
    // A SUPER USER can both see and use every one of these menus.
    for (const char* name : {"mnuAdministration", "mnuTransaction", "Reportmenu", "mnuInventoryBooks", "mnuGSTReports",
                             "mnuUtilities", "mnuhelp"}) {
        EXPECT_TRUE(frame->menu(name)->menuAction()->isEnabled()) << name;
        EXPECT_TRUE(menuShown(name)) << name;
    }
    // The File menu is hidden once a company is open.
    EXPECT_FALSE(menuShown("File"));
    EXPECT_TRUE(frame->menuItem("mnuPosition")->isVisible());
    EXPECT_NE(registry.window("frmCalender"), nullptr);
}

TEST_F(UserWindowsTest, MenuRightsFollowEachLoginNotThePreviousOne)
{
    PositionStore(db()).add("CASHIER", openingRightStates());
    UserStore(db()).add("RAVI", "CASHIER", "ravi@123");
    db().execute("DELETE FROM Options");
    db().execute("INSERT INTO Options (OT37, OT40) VALUES ('N', 'Y')");

    // The lower-case name logs in as RAVI, whose opening CASHIER rights hide these four menus and
    // the Position item.
    logIn("ravi", "ravi@123");
    EXPECT_FALSE(menuShown("mnuAdministration"));
    EXPECT_FALSE(menuShown("Reportmenu"));
    EXPECT_FALSE(menuShown("mnuUtilities"));
    EXPECT_FALSE(menuShown("mnuGSTReports"));
    EXPECT_TRUE(menuShown("mnuTransaction"));
    EXPECT_FALSE(frame->menuItem("mnuPosition")->isVisible());
    EXPECT_TRUE(frame->sidePanel()->isVisible());
    EXPECT_NE(registry.window("frmWriteDiary"), nullptr);

    // Neither the Masters shortcut key nor its side-panel label opens the account list.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(registry.window("frmAddressBook"), nullptr);
    // shortcutLabel(1) is the side panel's label for the same list, refused the same way.
    click(frame->sidePanel()->shortcutLabel(1));
    QApplication::processEvents();
    EXPECT_EQ(registry.window("frmAddressBook"), nullptr);

    // Closing the company logs RAVI out: login 1 gets its LogOut time.
    frame->closeCompany();
    EXPECT_EQ(count("SELECT count(*) FROM Login WHERE LoginNo = 1 AND LogOut IS NOT NULL"), 1);
    // MANAGER's login must apply his own rights, not keep the CASHIER's.
    logIn(kManager, kManagerPassword);
    EXPECT_TRUE(menuShown("mnuAdministration"));
    EXPECT_TRUE(menuShown("Reportmenu"));
    EXPECT_TRUE(menuShown("mnuUtilities"));
    EXPECT_TRUE(menuShown("mnuGSTReports"));
    EXPECT_TRUE(frame->menuItem("mnuPosition")->isVisible());
    // For MANAGER both the key and the label open the list; it is closed in between so the label's
    // opening is seen on its own.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_NE(registry.window("frmAddressBook"), nullptr);
    closeAddressBook();
    click(frame->sidePanel()->shortcutLabel(1));
    QApplication::processEvents();
    EXPECT_NE(registry.window("frmAddressBook"), nullptr);
    // Two logins, two rows, and login 2 is still open, with no LogOut.
    EXPECT_EQ(loginRows(), 2);
    EXPECT_EQ(count("SELECT count(*) FROM Login WHERE LoginNo = 2 AND LogOut IS NULL"), 1);
}

TEST_F(UserWindowsTest, PositionWindowSavesCashierAndKeepsAHeldPosition)
{
    // The window reads the logged-in position from the session; no login is done in this test.
    session.LoginUserPosition = "SUPER USER";
    QWidget* window = registry.open("frmPosition");
    ASSERT_NE(window, nullptr);
    auto* cmdNew = in(window, "cmdNew");
    auto* name = in<QLineEdit>(window, "txtPositionName");
    // Before New, the rights frame and Delete are disabled, and the boxes show the opening states.
    EXPECT_FALSE(in<QWidget>(window, "fraRights")->isEnabled());
    EXPECT_FALSE(in(window, "cmdDelete")->isEnabled());
    EXPECT_TRUE(in<QCheckBox>(window, "chkSalesAdd")->isChecked());
    EXPECT_FALSE(in<QCheckBox>(window, "chkUserDelete")->isChecked());
    EXPECT_FALSE(in<QCheckBox>(window, "chkLockMaster")->isChecked());
    EXPECT_TRUE(in<QCheckBox>(window, "chkLockBillNo")->isChecked());

    // New turns into Save while a position is entered, and focus goes to the name box.
    click(cmdNew);
    EXPECT_EQ(cmdNew->Caption(), "&Save");
    EXPECT_TRUE(name->hasFocus());
    typeText(name, "CASHIER");
    pressKey(name, Qt::Key_Return);
    // Return in the name box moves focus to the first rights box.
    EXPECT_TRUE(in<QCheckBox>(window, "chkAccountsAdd")->hasFocus());
    QString said;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { said = box->text(); });
    click(cmdNew);
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    // After the save the button reads New again.
    EXPECT_EQ(said, "New Position has been Added");
    EXPECT_EQ(cmdNew->Caption(), "&New");
    // Saved with the opening states: 26 rows, with User allowing add but not delete.
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile WHERE Position1 = 'CASHIER'"), 26);
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile WHERE Entry = 'User' AND Add1 = 'Y' AND Delete1 = 'N'"), 1);

    // The same name in small letters is refused.
    click(cmdNew);
    typeText(name, "cashier");
    // The answerer is armed again for the refusal message.
    answered = answerNextMessageBox([&](QMessageBox* box) { said = box->text(); });
    click(cmdNew);
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_EQ(said, "Position Name already exists");
    // The refused save leaves one position.
    EXPECT_EQ(count("SELECT count(*) FROM Position1"), 1);

    // Loaded from the list, the position RAVI holds cannot be deleted.
    UserStore(db()).add("RAVI", "CASHIER", "ravi@123");
    // cmdExport shows the position list Lv1, whose column 1 holds the name.
    click(in(window, "cmdExport"));
    auto* list = in<QTreeWidget>(window, "Lv1");
    ASSERT_TRUE(list->isVisible());
    doubleClick(list, itemNamed(list, 1, "CASHIER"));
    // Loading from the list switches the button to Update, fills the name and hides the list.
    EXPECT_EQ(cmdNew->Caption(), "&Update");
    EXPECT_EQ(name->text(), "CASHIER");
    EXPECT_FALSE(list->isVisible());
    auto* cmdDelete = in(window, "cmdDelete");
    ASSERT_TRUE(cmdDelete->isEnabled());
    QStringList texts;
    // Yes answers the delete question, then Ok the refusal that follows.
    answerNextMessageBox([&](QMessageBox* box) { texts << box->text(); }, QMessageBox::Yes);
    answered = answerNextMessageBox([&](QMessageBox* box) { texts << box->text(); });
    click(cmdDelete);
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    ASSERT_EQ(texts.size(), 2);
    // The question joins the position name and the prompt with CR LF.
    EXPECT_EQ(texts[0], "Position Name : CASHIER\r\nAre you sure you want to Delete this Position?");
    EXPECT_TRUE(texts[1].contains("cannot be deleted"));
    // The rows stay, and Delete is disabled again after the refusal.
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile WHERE Position1 = 'CASHIER'"), 26);
    EXPECT_FALSE(cmdDelete->isEnabled());
}

TEST_F(UserWindowsTest, UsersWindowAddsRaviWithHashesAndUpdatesWithoutAPassword)
{
    PositionStore(db()).add("CASHIER", openingRightStates());
    session.LoginUserPosition = "SUPER USER";
    // 99 is the id of no stored user.
    session.LoginUserID = "99";
    QWidget* window = registry.open("frmUsers");
    ASSERT_NE(window, nullptr);
    auto* cmdAdd = in(window, "cmdAdd");
    auto* name = in<QLineEdit>(window, "txtUserName");
    auto* position = in<QComboBox>(window, "cboPosition");
    auto* password = in<QLineEdit>(window, "txtPassword");
    auto* list = in<QTreeWidget>(window, "Lv1");
    // Only MANAGER is listed at first.
    EXPECT_EQ(in<QLabel>(window, "lblCount")->text(), "#Count : 1");
    EXPECT_EQ(position->count(), 2);  // CASHIER, then SUPER USER for a logged-in SUPER USER
    EXPECT_TRUE(in<QLabel>(window, "lblShow")->isVisibleTo(window));

    // Delete in a fresh window deletes nobody and says nothing after the question.
    QStringList asked;
    // Delete with nobody loaded asks once, deletes nothing and shows no second box, so the second
    // answerer stays armed.
    answerNextMessageBox([&](QMessageBox* box) { asked << box->text(); }, QMessageBox::Yes);
    QString said;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { said = box->text(); });
    click(in(window, "cmdDelete"));
    EXPECT_EQ(asked, QStringList({"Are You Sure To Delete User"}));
    EXPECT_FALSE(*answered);  // still waiting: it answers the save's message below
    EXPECT_EQ(count("SELECT count(*) FROM Users"), 1);
    frame->activateWindow();  // the offscreen platform does not hand activation back after a box
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    click(cmdAdd);
    // Add turns into Save, and focus goes to the name box.
    EXPECT_EQ(cmdAdd->Caption(), "&Save");
    ASSERT_TRUE(name->hasFocus());
    typeText(name, "RAVI");
    pressKey(name, Qt::Key_Return);
    // Return in the name box moves to the position choice, which starts on CASHIER; Return there
    // moves to the password.
    EXPECT_TRUE(position->hasFocus());
    EXPECT_EQ(position->currentText(), "CASHIER");
    pressKey(position, Qt::Key_Return);
    EXPECT_TRUE(password->hasFocus());
    typeText(password, "ravi@123");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Clicking the Show Password label shows the text and moves focus to the name box; focusing
    // the password box again hides it.
    QTest::mouseClick(in<QLabel>(window, "lblShow"), Qt::LeftButton);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);  // "Show Password"
    EXPECT_TRUE(name->hasFocus());
    password->setFocus();
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    click(cmdAdd);
    // The answerer still armed from the delete check takes this save's message.
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_EQ(said, "New User has been Added");
    EXPECT_EQ(cmdAdd->Caption(), "&New");

    auto hashes = [&] {
        auto rs = db().query("SELECT UserPosition, Password, Password1 FROM Users WHERE UserName = 'RAVI'");
        EXPECT_TRUE(rs.next());
        return QStringList{rs.text("UserPosition"), rs.text("Password"), rs.text("Password1")};
    };
    const QStringList stored = hashes();
    EXPECT_EQ(stored[0], "CASHIER");
    // Both columns hold the same hash, which verifies and does not contain the plain text.
    EXPECT_EQ(stored[1], stored[2]);
    EXPECT_TRUE(verifyPassword("ravi@123", stored[1]));
    EXPECT_FALSE(stored[1].contains("ravi@123"));

    // Listed again by a search, loaded, saved without a password: the hashes stay.
    typeText(in<QLineEdit>(window, "txtSearch"), "ra");
    // Typing "ra" filters the list as it is typed, leaving only RAVI; column 2 holds the user
    // name.
    EXPECT_EQ(list->topLevelItemCount(), 1);
    doubleClick(list, itemNamed(list, 2, "RAVI"));
    EXPECT_EQ(cmdAdd->Caption(), "&Update");
    // Loading a user leaves the password box empty.
    EXPECT_TRUE(password->text().isEmpty());
    // An empty handler just presses Ok on the update's message.
    answered = answerNextMessageBox({});
    click(cmdAdd);
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    // The update without a password kept the position and both hashes, and added no user.
    EXPECT_EQ(hashes(), stored);
    EXPECT_EQ(count("SELECT count(*) FROM Users"), 2);

    // The only SUPER USER stays.
    in<QLineEdit>(window, "txtSearch")->clear();
    // Clearing the search lists everyone again, so MANAGER can be loaded.
    doubleClick(list, itemNamed(list, 2, kManager));
    QStringList texts;
    answerNextMessageBox([&](QMessageBox* box) { texts << box->text(); }, QMessageBox::Yes);
    answered = answerNextMessageBox([&](QMessageBox* box) { texts << box->text(); });
    click(in(window, "cmdDelete"));
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_EQ(texts, QStringList({"Are You Sure To Delete User", "The last SUPER USER cannot be deleted"}));
    EXPECT_EQ(count("SELECT count(*) FROM Users"), 2);
}

TEST_F(UserWindowsTest, UpdatingAUserDeletedSinceLoadingSaysSoAndWritesNothing)
{
    PositionStore(db()).add("CASHIER", openingRightStates());
    UserStore(db()).add("RAVI", "CASHIER", "ravi@123");
    session.LoginUserPosition = "SUPER USER";
    QWidget* window = registry.open("frmUsers");
    auto* list = in<QTreeWidget>(window, "Lv1");
    doubleClick(list, itemNamed(list, 2, "RAVI"));
    ASSERT_EQ(in(window, "cmdAdd")->Caption(), "&Update");
    // RAVI is deleted under the loaded window, so the update finds no row.
    db().execute("DELETE FROM Users WHERE UserName = 'RAVI'");

    QString said;
    auto answered = answerNextMessageBox([&](QMessageBox* box) { said = box->text(); });
    click(in(window, "cmdAdd"));
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    // The window shows a message starting "Error 3021" and inserts no row in place of the missing
    // one.
    EXPECT_TRUE(said.startsWith("Error 3021")) << said.toStdString();
    EXPECT_EQ(count("SELECT count(*) FROM Users WHERE UserName = 'RAVI'"), 0);
    EXPECT_EQ(in<QLineEdit>(window, "txtUserName")->text(), "RAVI");  // the typing stays
}

TEST_F(UserWindowsTest, EachWindowOpensAtTheTopLeftCorner)
{
    session.LoginUserPosition = "SUPER USER";
    for (const char* name : {"frmLogin", "frmPosition", "frmUsers", "frmUserDetails"}) {
        ASSERT_NE(registry.open(name), nullptr) << name;
        QApplication::processEvents();
        // Each window's sub-window sits at the area's top-left corner.
        EXPECT_EQ(registry.subWindow(name)->pos(), QPoint(0, 0)) << name;
    }
}

TEST_F(UserWindowsTest, AnotherPositionSeesTheButtonsItsRightsAllow)
{
    RightBoxStates states = openingRightStates();
    // CASHIER may not add users but may delete them.
    states["chkUserAdd"] = false;
    states["chkUserDelete"] = true;
    PositionStore(db()).add("CASHIER", states);
    UserStore(db()).add("RAVI", "CASHIER", "ravi@123");
    session.LoginUserPosition = "CASHIER";
    QWidget* window = registry.open("frmUsers");
    // Add and Show Password are hidden, and the position choice offers CASHIER only.
    EXPECT_FALSE(in(window, "cmdAdd")->isVisibleTo(window));
    EXPECT_FALSE(in<QLabel>(window, "lblShow")->isVisibleTo(window));
    EXPECT_EQ(in<QComboBox>(window, "cboPosition")->count(), 1);
    auto* list = in<QTreeWidget>(window, "Lv1");
    doubleClick(list, itemNamed(list, 2, "RAVI"));
    // Delete appears once a user is loaded, while Add stays hidden.
    EXPECT_TRUE(in(window, "cmdDelete")->isVisibleTo(window));
    EXPECT_FALSE(in(window, "cmdAdd")->isVisibleTo(window));
}

TEST_F(UserWindowsTest, LoginSummaryListsAndExports)
{
    const qint64 ravi = UserStore(db()).add("RAVI", "SUPER USER", "r");
    // Dates are relative to today, since the date pickers open on today.
    const QDate today = QDate::currentDate();
    db().execute("INSERT INTO Login VALUES (1, ?, ?, ?)",
                 {ravi, QDateTime(today, QTime(9, 5, 7)), QDateTime(today, QTime(17, 0, 0))});
    // MANAGER's login three days ago, never logged out.
    db().execute("INSERT INTO Login VALUES (2, 2, ?, NULL)", {QDateTime(today.addDays(-3), QTime(10, 0))});

    auto* window = dynamic_cast<LoginSummaryWindow*>(registry.open("frmUserDetails"));
    ASSERT_NE(window, nullptr);
    QTemporaryDir desktop;
    // The export goes to a temporary folder instead of the desktop.
    window->setExportFolder(desktop.path());
    auto* search = in<QLineEdit>(window, "txtSearch");
    // The search box shows the placeholder text until it is focused.
    EXPECT_EQ(search->text(), "SEARCH USER NAME");

    // The pickers open on today: today's login only.
    click(in(window, "cmdOK"));
    GridModel* grid = window->grid();
    ASSERT_EQ(grid->Rows(), 1);
    EXPECT_EQ(grid->CellText(0, 0), "RAVI");
    EXPECT_EQ(grid->CellText(0, 1), today.toString("dd-MM-yyyy"));
    // Times show as 12-hour with seconds and AM or PM, and the quick-sales column shows 0.
    EXPECT_EQ(grid->CellText(0, 2), "09:05:07 AM");
    EXPECT_EQ(grid->CellText(0, 3), "05:00:00 PM");
    EXPECT_EQ(grid->CellText(0, 4), "0");

    in<QDateEdit>(window, "dtpFromDate")->setDate(today.addDays(-7));
    click(in(window, "cmdOK"));
    ASSERT_EQ(grid->Rows(), 2);
    // With the range widened to seven days, MANAGER's older login comes first and its empty
    // log-out cell is blank.
    EXPECT_EQ(grid->CellText(0, 0), kManager);
    EXPECT_EQ(grid->CellText(0, 3), "");

    search->setFocus();
    QApplication::processEvents();
    // Focusing the search box clears the placeholder.
    EXPECT_TRUE(search->text().isEmpty());
    typeText(search, "ravi");
    pressKey(search, Qt::Key_Return);
    // Return in the search box moves focus to OK, and the filter ignores case.
    EXPECT_TRUE(in(window, "cmdOK")->hasFocus());
    click(in(window, "cmdOK"));
    EXPECT_EQ(grid->Rows(), 1);

    QString said;
    // No declines opening the saved file.
    auto answered = answerNextMessageBox([&](QMessageBox* box) { said = box->text(); }, QMessageBox::No);
    click(in(window, "cmdPrint"));
    ASSERT_TRUE(waitUntil([&] { return *answered; }));
    EXPECT_EQ(said, "File User Detail.csv was saved to your desktop.\r\nDo you want to open it?");
    QFile csv(desktop.filePath("User Detail.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(csv.readAll());
    // The CSV holds RAVI's row and the text "Log Out".
    EXPECT_TRUE(written.contains("RAVI"));
    EXPECT_TRUE(written.contains("Log Out"));
}

}  // namespace
}  // namespace corvane
