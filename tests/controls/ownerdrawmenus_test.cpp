// The main frame's owner-drawn menus, opened with real clicks on the menu bar
// and checked through the pixels the popups show.

#include "controls/menudrawing.h"
#include "controls/menuitempainter.h"
#include "controls/menupictures.h"
#include "controls/ownerdrawmenus.h"
#include "controls/syscolor.h"
#include "installation.h"
#include "shell/mainframe.h"
#include "shell/programdatabases.h"
#include "shell/shellwindows.h"
#include "shell/windowregistry.h"
#include "uidriver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;
using testing::waitUntil;

class OwnerDrawMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openProgramDatabases(install.folder(), session);
        registerShellWindows(registry);
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override
    {
        for (QMenu* m : frame->findChildren<QMenu*>())
            m->hide();
        frame.reset();
        QApplication::processEvents();
    }
    /// Opens a top menu with a click on the menu bar.
    QMenu* openMenu(const QString& name)
    {
        QMenuBar* bar = frame->menuBar();
        QMenu* menu = frame->menu(name);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(waitUntil([&] { return menu->isVisible(); }));
        QApplication::processEvents();
        return menu;
    }
    static QImage shot(QMenu* menu) { return menu->grab().toImage(); }

    Installation install;
    Session session;
    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(OwnerDrawMenusTest, Screenshot)
{
    session.LoginUserPosition = "SUPER USER";
    QMenu* company = openMenu("File");
    shot(company).save("/tmp/menus/company.png");
    company->hide();
    frame->applyLogin();
    QMenu* entries = openMenu("mnuTransaction");
    shot(entries).save("/tmp/menus/entries.png");
    entries->hide();
    QMenu* reports = openMenu("Reportmenu");
    shot(reports).save("/tmp/menus/reports.png");
}

}  // namespace
}  // namespace corvane
