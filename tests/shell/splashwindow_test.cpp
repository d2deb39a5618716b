/*
 * Tests for the splash window over a freshly opened installation. They check which picture it
 * shows, that it leaves no temporary file behind, and that it hands over once after its delay.
 * SplashTest opens the program databases in SetUp. show() builds a window whose callback counts
 * hand-overs, and the QPointer lets a test see when the window has deleted itself. The last two
 * tests load a branding picture directly, once with a null database and once with a real one.
 */
#include "shell/splashwindow.h"

#include "installation.h"
#include "shell/brandingpicture.h"
#include "shell/programdatabases.h"
#include "uidriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override { openProgramDatabases(install.folder(), session); }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this covers windows that are already gone or
        // were deleted by the test.
        delete splash.data();
        // Lets deferred deletions and other queued events run before the next test starts.
        QApplication::processEvents();
    }
    SplashWindow* show()
    {
        splash = new SplashWindow(session, [this] { ++handOvers; });
        splash->show();
        return splash;
    }
    // Lists the files starting with TMP in the system temp folder; comparing the list before and
    // after shows whether a file was left behind.
    static QStringList tempFiles() { return QDir(QDir::tempPath()).entryList({"TMP*"}, QDir::Files); }
    static bool samePicture(const QPixmap& a, const QPixmap& b)
    {
        // Both pixmaps are converted to one format and compared pixel by pixel, since their own
        // formats may differ.
        return a.toImage().convertToFormat(QImage::Format_RGB32) == b.toImage().convertToFormat(QImage::Format_RGB32);
    }

    Installation install;
    Session session;
    QPointer<SplashWindow> splash;
    int handOvers = 0;
};

TEST_F(SplashTest, ShowsTheBrandingPictureAndLeavesNoTemporaryFile)
{
    const QStringList before = tempFiles();
    show();
    EXPECT_EQ(splash->objectName(), "frmSplash");
    EXPECT_TRUE(splash->showsBrandingPicture());
    QPixmap expected;
    ASSERT_TRUE(expected.loadFromData(readDevelop(session.PackageDb.get())->SplashPicture));
    EXPECT_TRUE(samePicture(splash->picture(), expected));
    EXPECT_EQ(tempFiles(), before);
}

TEST_F(SplashTest, KeepsTheBuiltInPictureWhenTheRowHasNone)
{
    const QPixmap builtIn(":/branding/splash.png");
    ASSERT_FALSE(builtIn.isNull());
    const QStringList before = tempFiles();
    // There are three ways to have no usable picture: empty bytes, bytes with only a PNG signature
    // at the front, and no row at all. The DELETE takes a dummy parameter, so every case runs
    // through the same execute call.
    const struct {
        const char* why;
        const char* sql;
        QVariant value;
    } cases[] = {
        {"empty picture", "UPDATE Develop SET SplashPicture = ?", QVariant(QByteArray())},
        {"damaged picture", "UPDATE Develop SET SplashPicture = ?", QVariant(QByteArray("\x89PNG not really", 15))},
        {"no branding row", "DELETE FROM Develop WHERE 1 = ?", QVariant(1)},
    };
    for (const auto& c : cases) {
        session.PackageDb->execute(c.sql, {c.value});
        show();
        EXPECT_FALSE(splash->showsBrandingPicture()) << c.why;
        EXPECT_TRUE(samePicture(splash->picture(), builtIn)) << c.why;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.why;  // no message
        // Each case deletes its window before the next show replaces the pointer.
        delete splash.data();
    }
    EXPECT_EQ(tempFiles(), before);  // a failed load leaves no file behind either
}

TEST_F(SplashTest, HandsOverOnceAfterItsDelay)
{
    QElapsedTimer clock;
    clock.start();
    show();
    // Half a second before the delay ends, nothing has handed over yet and the splash is still
    // showing.
    QTest::qWait(SplashWindow::kDelayMs - 500);
    EXPECT_EQ(handOvers, 0);
    EXPECT_TRUE(splash->isVisible());
    // The hand-over may come up to 2 seconds after that.
    ASSERT_TRUE(testing::waitUntil([&] { return handOvers > 0; }, 2000));
    EXPECT_GE(clock.elapsed(), SplashWindow::kDelayMs);
    EXPECT_TRUE(testing::waitUntil([&] { return splash.isNull(); }, 1000));  // closed and gone
    // A short extra wait shows the callback does not fire a second time.
    QTest::qWait(100);
    EXPECT_EQ(handOvers, 1);
}

TEST(BrandingPicture, UnreadableTableIsReportedNotThrown)
{
    // A null database is reported through the result's fields instead of being thrown.
    const BrandingPictureResult result = TestLoadPicture(nullptr, "MainPicture");
    EXPECT_TRUE(result.tableFailed);
    EXPECT_FALSE(result.loaded);
    EXPECT_FALSE(result.errorDescription.isEmpty());
}

TEST(BrandingPicture, MainPictureLoads)
{
    Installation install;
    Session session;
    openProgramDatabases(install.folder(), session);
    const BrandingPictureResult result = TestLoadPicture(session.PackageDb.get(), "MainPicture");
    ASSERT_TRUE(result.loaded);
    EXPECT_EQ(result.picture.size(), QSize(1024, 640));
}

}  // namespace
}  // namespace corvane
