// The what's-new window against a local HTTP server, opened through the
// window registry: Refresh lists a fetched feed; a failed or empty reply
// leaves both the list and the cache as they were.

#include "controls/gridview.h"
#include "installation.h"
#include "localhttpserver.h"
#include "shell/programdatabases.h"
#include "shell/shellwindows.h"
#include "shell/whatsnewfeed.h"
#include "shell/whatsnewwindow.h"
#include "shell/windowregistry.h"
#include "uidriver.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::click;
using testing::control;
using testing::pressKey;
using testing::waitUntil;

// Unlike the feed test's data, every field here is a string and the links are empty.
const QByteArray kTwoReleases = R"([
  {"releaseid": "41", "releasedate": "2024-02-15", "software": "corvane", "version": "9.5",
   "whatsnew": "GSTR-1 export", "httplink": "", "downloadlink": "", "title": "February"},
  {"releaseid": "42", "releasedate": "2024-02-01", "software": "corvane", "version": "10.1",
   "whatsnew": "", "httplink": "", "downloadlink": "", "title": "Early February"}
])";

class WhatsNewWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openProgramDatabases(install.folder(), session);
        session.ProgramFolder = install.folder();
        // ProgramFolder and this ini entry together point the window at the local server. The
        // entry is synced to disk before any window is registered.
        QSettings ini(install.path("Corvane.ini"), QSettings::IniFormat);
        ini.setValue("Installation/WhatsNewServiceAddress", server.address());
        ini.sync();
        // Windows opened through the registry become subwindows of this area.
        registry.setArea(&area);
        registerShellWindows(registry, session);
        area.resize(900, 700);
        area.show();
    }
    void TearDown() override
    {
        area.closeAllSubWindows();
        QApplication::processEvents();
    }

    // The what's-new window opens under the registry name frmVideos.
    WhatsNewWindow* open() { return dynamic_cast<WhatsNewWindow*>(registry.open("frmVideos")); }
    /// The grid's rows as "id|version|title" lines.
    static QStringList rows(const GridModel* grid)
    {
        QStringList lines;
        for (int r = 0; r < grid->Rows(); ++r)
            lines << grid->CellText(r, 0) + u'|' + grid->CellText(r, 1) + u'|' + grid->CellText(r, 2);
        return lines;
    }
    [[nodiscard]] int cachedRows() const
    {
        return session.InfoDb->scalar("SELECT count(*) FROM dailyupdates").toInt();
    }
    /// Clicks Refresh; returns the text of the box it shows, or "" for none.
    /// A box that does not come must not leave a waiting answer behind, so the
    /// watcher lives only as long as the click.
    QString refresh(QWidget* window)
    {
        QString shown;
        QTimer watcher;
        watcher.setInterval(10);
        // Every 10 ms, any message box that has come up modally is read and closed, so a box shown
        // by the click cannot block the test.
        QObject::connect(&watcher, &QTimer::timeout, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        watcher.start();
        click(control<QPushButton>(window, "cmdRefresh"));
        // An empty string means no box came.
        return shown;
    }

    testing::Installation install;
    testing::LocalHttpServer server;
    Session session;
    QMdiArea area;
    WindowRegistry registry;
};

TEST_F(WhatsNewWindowTest, RefreshListsAFeedOfTwoReleases)
{
    WhatsNewWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "   See Whats New Updates");
    EXPECT_EQ(control<QComboBox>(window, "cboDays")->currentText(), "All Updates");
    EXPECT_EQ(control<QDateEdit>(window, "dtpDate")->date(), QDate::currentDate());
    // A newly opened window lists nothing: an empty grid of three columns with no header row.
    EXPECT_EQ(window->grid()->Rows(), 0);
    EXPECT_EQ(window->grid()->Cols(), 3);
    EXPECT_FALSE(window->grid()->ColumnHeaders());
    auto* grid = control<GridView>(window, "Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model(), window->grid());
    // Theme style 5 and no grid lines are set on the view, which shows the window's model.
    EXPECT_EQ(grid->ThemeStyle(), 5);
    EXPECT_EQ(grid->GridLines(), 0);

    server.reply(200, kTwoReleases);
    EXPECT_EQ(refresh(window), "");
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(cachedRows(), 2);
    // Each release gives a row of id, version and title, listed highest version first. A release
    // with a non-empty whatsnew adds one more row with an empty version and that text in the title
    // column.
    EXPECT_EQ(rows(window->grid()),
              QStringList({"42|10.1|Early February", "41|9.5|February", "41||GSTR-1 export"}));
    // The release rows show their version in bold.
    EXPECT_TRUE(window->grid()->CellFontBold(0, 1));
    EXPECT_TRUE(window->grid()->CellFontBold(1, 1));

    // The period takes effect at the next refresh.
    control<QComboBox>(window, "cboDays")->setCurrentText("Today Updates");
    control<QDateEdit>(window, "dtpDate")->setDate(QDate(2024, 2, 15));
    // Changing the period or the date alone does not touch the grid.
    EXPECT_EQ(window->grid()->Rows(), 3);
    EXPECT_EQ(refresh(window), "");
    // Only release 41 falls on 2024-02-15, and its text row comes with it.
    EXPECT_EQ(rows(window->grid()), QStringList({"41|9.5|February", "41||GSTR-1 export"}));

    // Escape closes the window, and the registry forgets it once it is gone.
    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return registry.window("frmVideos") == nullptr; }));
    window = open();
    EXPECT_EQ(window->grid()->Rows(), 3);  // from the cache, without a request
    EXPECT_EQ(server.requests, 2);
}

TEST_F(WhatsNewWindowTest, AServerErrorAndANullReplyKeepTheCachedRows)
{
    server.reply(200, kTwoReleases);
    WhatsNewWindow* window = open();
    EXPECT_EQ(refresh(window), "");
    const QStringList listed = rows(window->grid());

    // A failed refresh shows the text that errorMessageText builds for the status.
    server.reply(500, kTwoReleases);
    EXPECT_EQ(refresh(window), errorMessageText(500, "Error"));
    EXPECT_EQ(cachedRows(), 2);
    EXPECT_EQ(rows(window->grid()), listed);

    // A null body shows no box and leaves both the list and the cache unchanged.
    server.reply(200, "null");
    EXPECT_EQ(refresh(window), "");
    EXPECT_EQ(cachedRows(), 2);
    EXPECT_EQ(rows(window->grid()), listed);
    // Three refreshes made three requests, so the failing ones still reached the server.
    EXPECT_EQ(server.requests, 3);
}

}  // namespace
}  // namespace corvane
