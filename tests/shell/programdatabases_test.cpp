/*
 * Tests for openProgramDatabases, which opens the program-wide databases of an installation folder
 * into a Session. They check which handles end up set, that the SMS file may be absent, and that
 * the info database is copied from the register once and then reused. A missing or damaged
 * required file throws DbError before any info copy is made. Each test builds its own
 * Installation, calls openProgramDatabases and then reads back the Session's handles and the files
 * on disk. The last test reads the branding row from the package database through readDevelop.
 */
#include "shell/programdatabases.h"

#include "installation.h"
#include "platform/dates.h"
#include "shell/branding.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;

TEST(ProgramDatabases, OpensEveryProgramWideDatabase)
{
    Installation install;
    Session session;
    // A different format is set first, so the check at the end shows that openProgramDatabases
    // replaced it with its own short date format.
    setShortDateFormat("dd/MM/yyyy");
    openProgramDatabases(install.folder(), session);
    EXPECT_TRUE(session.CompanyListDb);
    EXPECT_TRUE(session.PackageDb);
    EXPECT_TRUE(session.BarcodeDb);
    EXPECT_TRUE(session.SmsDb);
    EXPECT_TRUE(session.InfoDb);
    // Opening the program databases sets neither the company database nor a login user.
    EXPECT_FALSE(session.CompanyDb);
    EXPECT_TRUE(session.LoginUserID.isEmpty());
    EXPECT_EQ(shortDateFormat(), "dd-MMM-yy");
}

TEST(ProgramDatabases, MissingSmsDatabaseIsNoError)
{
    Installation install;
    // The SMS file is optional: without it the handle stays empty, nothing is thrown, and no empty
    // file is created in its place.
    install.remove(files::kSms);
    Session session;
    openProgramDatabases(install.folder(), session);
    EXPECT_FALSE(session.SmsDb);
    EXPECT_FALSE(QFileInfo::exists(install.path(files::kSms)));
}

TEST(ProgramDatabases, InfoDatabaseIsCopiedOnceAndNeverOverwritten)
{
    Installation install;
    // A fresh installation has no info file, so the first open must create it.
    ASSERT_FALSE(QFileInfo::exists(install.path(files::kInfo)));
    {
        Session session;
        openProgramDatabases(install.folder(), session);
        ASSERT_TRUE(session.InfoDb);
        // A copy of the register: same schema.
        EXPECT_EQ(session.InfoDb->scalar("PRAGMA user_version").toInt(),
                  session.CompanyListDb->scalar("PRAGMA user_version").toInt());
        // This table marks the copy, so the second open can tell whether it reused the file or
        // copied the register over it again.
        session.InfoDb->execute("CREATE TABLE Marker (x INTEGER)");
    }
    // The first Session went out of scope with its block, so this open reads the info file anew
    // from disk.
    Session again;
    openProgramDatabases(install.folder(), again);
    EXPECT_TRUE(again.InfoDb->tableExists("Marker"));
}

TEST(ProgramDatabases, RequiredDatabaseMissingOrDamagedStopsTheStart)
{
    // Each required file is tried twice, once removed and once damaged, and each time in a fresh
    // installation.
    for (const QString& file : {files::kCompanyList, files::kPackage, files::kBarcode}) {
        for (bool damaged : {false, true}) {
            Installation install;
            damaged ? install.damage(file) : install.remove(file);
            Session session;
            try {
                openProgramDatabases(install.folder(), session);
                // Reached only if nothing was thrown; the message names the file and the case.
                ADD_FAILURE() << qPrintable(file) << " damaged=" << damaged;
            } catch (const DbError& e) {
                // A removed file gives kDbCantOpen and a damaged one gives code 26; either way a
                // description comes with it.
                EXPECT_EQ(e.code(), damaged ? 26 : kDbCantOpen) << qPrintable(file);
                EXPECT_FALSE(e.description().isEmpty());
            }
            // The failure comes before the info database is copied or opened, so neither its
            // handle nor its file exists.
            EXPECT_FALSE(session.InfoDb);
            EXPECT_FALSE(QFileInfo::exists(install.path(files::kInfo)));
        }
    }
}

TEST(Branding, InstallationCarriesABrandingRow)
{
    Installation install;
    Session session;
    openProgramDatabases(install.folder(), session);
    const auto row = readDevelop(session.PackageDb.get());
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->SplashPicture.isEmpty());
    EXPECT_FALSE(row->MainPicture.isEmpty());
    EXPECT_EQ(row->Company, "Corvane");

    // With the table emptied, readDevelop returns an empty result instead of throwing; only a null
    // database throws.
    session.PackageDb->execute("DELETE FROM Develop");
    EXPECT_FALSE(readDevelop(session.PackageDb.get()));
    EXPECT_THROW((void)readDevelop(nullptr), DbError);
}

}  // namespace
}  // namespace corvane
