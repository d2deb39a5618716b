// The first day with a fresh installation, as a shop owner goes through it:
// the company list is empty, a company is created, listed and opened, the
// owner logs in, works, and closes the company again.

#include "company/backupwindows.h"
#include "company/companywindows.h"
#include "installation.h"
#include "shell/mainframe.h"
#include "shell/programdatabases.h"
#include "shell/shellwindows.h"
#include "shell/windowregistry.h"
#include "uidriver.h"
#include "users/userwindows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using namespace corvane::testing;

class JourneyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openProgramDatabases(install.folder(), session);
        // As the program registers its windows at start-up.
        registerShellWindows(registry, session);
        registerUserWindows(registry, session, [] { return false; });
        registerCompanyWindows(registry, session);
        registerBackupWindows(registry, session);
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        registry.open("frmCompanyList");
    }
    void TearDown() override
    {
        frame.reset();
        QApplication::processEvents();
    }

    template <typename T = QWidget>
    T* in(const char* window, const char* name)
    {
        return control<T>(registry.window(window), QLatin1String(name));
    }
    QStringList listedCompanies()
    {
        QStringList names;
        auto* list = in<QTreeWidget>("frmCompanyList", "Lv1");
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }
    QAction* menuAction(const char* name) { return frame->findChild<QAction*>(QLatin1String(name)); }

    Installation install;
    Session session;
    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(JourneyTest, CreateOpenLogInAndCloseACompany)
{
    // Logged out: only the Company menu can be used, and no company is listed.
    ASSERT_TRUE(registry.window("frmCompanyList"));
    ASSERT_TRUE(waitUntil([&] { return listedCompanies().isEmpty(); }));
    EXPECT_FALSE(menuAction("mnuTransaction") && menuAction("mnuTransaction")->isEnabled());

    // F3 leads to the creation window.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused && registry.window("frmCompanyList")->isAncestorOf(focused));
    pressKey(focused, Qt::Key_F3);
    ASSERT_TRUE(waitUntil([&] { return registry.window("frmCreateCompany") != nullptr; }));
    auto* name = in<QLineEdit>("frmCreateCompany", "txtCompanyName");
    name->setFocus();
    typeText(name, "Sunrise Traders");
    auto* state = in<QComboBox>("frmCreateCompany", "cboState");
    state->setFocus();
    typeText(state, "raj");
    pressKey(state, Qt::Key_Return);
    EXPECT_EQ(in<QLineEdit>("frmCreateCompany", "txtStateCode")->text(), "08");
    auto* user = in<QLineEdit>("frmCreateCompany", "txtUserName");
    user->clear();
    typeText(user, "owner");
    typeText(in<QLineEdit>("frmCreateCompany", "txtPassword"), "sunrise@24");
    auto created = answerNextMessageBox({});
    click(in<QWidget>("frmCreateCompany", "cmdNew"));
    ASSERT_TRUE(waitUntil([&] { return *created; }));

    // Back in the list, the new company is there; Enter opens it.
    ASSERT_TRUE(waitUntil([&] { return listedCompanies() == QStringList{"Sunrise Traders"}; }));
    auto* list = in<QTreeWidget>("frmCompanyList", "Lv1");
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    pressKey(list, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return registry.window("frmLogin") != nullptr; }));
    EXPECT_TRUE(session.CompanyDb);

    // A wrong password first: refused, nothing written.
    auto* loginName = in<QLineEdit>("frmLogin", "txtUserName");
    auto* password = in<QLineEdit>("frmLogin", "txtPassword");
    loginName->setFocus();
    loginName->selectAll();  // entering the box selects what it holds
    typeText(loginName, "owner");
    EXPECT_EQ(loginName->text(), "owner");
    EXPECT_EQ(session.CompanyDb->scalar("SELECT UserName FROM Users WHERE UserID = 2").toString(), "owner");
    typeText(password, "guess");
    QString refusal;
    auto refused = answerNextMessageBox([&](QMessageBox* box) { refusal = box->text(); });
    click(in<QWidget>("frmLogin", "cmdLogin"));
    ASSERT_TRUE(waitUntil([&] { return *refused; }));
    EXPECT_EQ(refusal, "Invalid Password");
    EXPECT_EQ(session.CompanyDb->scalar("SELECT count(*) FROM Login").toInt(), 0);

    // The right one: the session starts and the menus open up.
    password->clear();
    typeText(password, "sunrise@24");
    click(in<QWidget>("frmLogin", "cmdLogin"));
    ASSERT_TRUE(waitUntil([&] { return registry.window("frmCalender") != nullptr; }));
    EXPECT_EQ(session.CurrentCompanyName, "Sunrise Traders");
    EXPECT_EQ(session.LoginUserName, "owner");
    EXPECT_EQ(session.LoginUserPosition, "SUPER USER");
    EXPECT_EQ(session.CompanyStateCode, "08");
    EXPECT_EQ(session.CompanyDb->scalar("SELECT count(*) FROM Login").toInt(), 1);
    ASSERT_TRUE(menuAction("mnuTransaction"));
    EXPECT_TRUE(menuAction("mnuTransaction")->isEnabled());
    EXPECT_TRUE(frame->windowTitle().contains("Sunrise Traders"));

    // Close Company: the session's logout is recorded and the backup window
    // comes up; its Close returns to the company list.
    ASSERT_TRUE(menuAction("mnuclosecompany"));
    menuAction("mnuclosecompany")->trigger();
    ASSERT_TRUE(waitUntil([&] { return registry.window("frmAutoBackup") != nullptr; }));
    EXPECT_FALSE(session.CompanyDb->scalar("SELECT LogOut FROM Login WHERE LoginNo = ?", {session.CurrentLoginNo})
                     .toString()
                     .isEmpty());
    EXPECT_FALSE(menuAction("mnuTransaction")->isEnabled());
    click(in<QWidget>("frmAutoBackup", "cmdClose"));
    ASSERT_TRUE(waitUntil([&] { return listedCompanies() == QStringList{"Sunrise Traders"}; }));
}

}  // namespace
}  // namespace corvane
