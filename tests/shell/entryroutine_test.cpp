/*
 * Runs the entry routine against a temporary installation through its install folder, a Session
 * and a hand-over callback. With the package database removed, the routine must show the database
 * engine's error in a message box while no other top-level window is visible, return a nonzero
 * status and never create the splash. With a complete installation it returns 0, leaves the splash
 * visible, opens the four program-wide databases in the session and does not call the callback
 * yet.
 */
#include "shell/entryroutine.h"

#include "installation.h"
#include "shell/programdatabases.h"
#include "uidriver.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;

TEST(EntryRoutine, MissingRequiredDatabaseEndsWithTheEnginesErrorBeforeAnyWindow)
{
    Installation install;
    install.remove(files::kPackage);
    Session session;
    QString shown;
    QStringList windowsWhileShown;
    // The handler runs while the box is up, so it records the box's text and every other visible
    // top-level window at that moment; the join in the failure message names any such window.
    auto answered = testing::answerNextMessageBox([&](QMessageBox* box) {
        shown = box->text();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != box)
                windowsWhileShown << w->objectName();
    });
    const int status = runEntryRoutine(install.folder(), session, [] {});
    EXPECT_TRUE(*answered);
    EXPECT_NE(status, 0);
    EXPECT_EQ(shown, "Error 14\n unable to open database file");
    EXPECT_TRUE(windowsWhileShown.isEmpty()) << qPrintable(windowsWhileShown.join(','));
    EXPECT_EQ(testing::topLevel("frmSplash"), nullptr);
}

TEST(EntryRoutine, StartsWithTheSplash)
{
    Installation install;
    Session session;
    bool handedOver = false;
    ASSERT_EQ(runEntryRoutine(install.folder(), session, [&] { handedOver = true; }), 0);
    QWidget* splash = testing::topLevel("frmSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(session.CompanyListDb && session.PackageDb && session.BarcodeDb && session.InfoDb);
    EXPECT_FALSE(handedOver);
    // The routine leaves the splash open, so the test deletes it itself.
    delete splash;
}

}  // namespace
}  // namespace corvane
