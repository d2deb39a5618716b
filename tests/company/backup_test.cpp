// The company backup: names, archives read back by an independent reader,
// the last-backup time, and the backup window driven by clicks and keys.
#include "company/backup.h"
#include "company/backupwindow.h"
#include "company/mailbackupwindow.h"

#include "backupfixture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace corvane {
namespace {

using testing::answerNextMessageBox;
using testing::BackupTest;
using testing::click;
using testing::control;
using testing::pressKey;
using testing::unzipEntry;
using testing::waitUntil;

// One naming case: a company name, a backup time and the short name expected for them.
struct NameCase {
    const char* company;
    QDateTime when;
    const char* shortName;
};

TEST(BackupNameTest, ShortNameStemAndStamp)
{
    const NameCase cases[] = {
        {"City Stores", QDateTime(QDate(2026, 12, 5), QTime(14, 7, 12)), "City_Stores_05_147"},
        {"City Stores", QDateTime(QDate(2026, 12, 5), QTime(9, 5)), "City_Stores_05_95"},
        {"City Stores", QDateTime(QDate(2026, 12, 5), QTime(0, 7)), "City_Stores_05_07"},
        {"A/B: C*D?\"E<F>G|H\\I", QDateTime(QDate(2026, 1, 31), QTime(23, 59)), "A_B__C_D__E_F_G_H_I_31_2359"},
        {"..Stores", QDateTime(QDate(2026, 1, 1), QTime(1, 0)), "_.Stores_01_10"},
        {"100%1 Pure", QDateTime(QDate(2026, 1, 1), QTime(1, 0)), "100%1_Pure_01_10"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(shortBackupName(QString::fromUtf8(c.company), c.when), QString::fromUtf8(c.shortName)) << c.company;
        // The full name is always the short name plus "_yyyyMMdd_hhmmss" of the same time.
        EXPECT_EQ(backupName(QString::fromUtf8(c.company), c.when),
                  QString::fromUtf8(c.shortName) + c.when.toString(QStringLiteral("_yyyyMMdd_hhmmss")));
    }
    // 1:15 and 11:05 share the short name; the full stamp keeps them apart.
    const QDateTime early(QDate(2026, 12, 5), QTime(1, 15));
    const QDateTime late(QDate(2026, 12, 5), QTime(11, 5));
    EXPECT_EQ(shortBackupName("City Stores", early), shortBackupName("City Stores", late));
    EXPECT_NE(backupName("City Stores", early), backupName("City Stores", late));
}

// Both saves use the very same timestamp, so the second one gets its "_2" suffix only from the
// first's files already existing.
TEST_F(BackupTest, TwoBackupsInOneSecondAreTwoArchivesOfTheWholeCompany)
{
    session.CompanyDb->execute(QStringLiteral("CREATE TABLE Probe (Name TEXT)"));
    session.CompanyDb->execute(QStringLiteral("INSERT INTO Probe VALUES (?)"), {QStringLiteral("row kept")});
    const QString backupPath = install.path(QStringLiteral("Backup"));
    const QDateTime now(QDate(2026, 12, 5), QTime(14, 7, 12));

    CompanyBackup backup(session);
    const MadeBackup first = backup.save(backupPath, now);
    const MadeBackup second = backup.save(backupPath, now);

    EXPECT_EQ(first.name, "City_Stores_05_147_20261205_140712");
    EXPECT_EQ(second.name, "City_Stores_05_147_20261205_140712_2");
    // The archive goes into AutoBKP under the installation, and the copy into the given backup
    // folder, both named after the backup.
    EXPECT_EQ(first.archivePath, install.path("AutoBKP/" + first.name + ".zip"));
    EXPECT_EQ(second.copyPath, QDir(backupPath).filePath(second.name + ".zip"));
    QTemporaryDir out;
    for (const MadeBackup& made : {first, second}) {
        for (const QString& archive : {made.archivePath, made.copyPath}) {
            // An archive and its copy share a file name, so a hash of the full path keeps the four
            // extracted databases apart.
            const QString extracted = out.filePath(QFileInfo(archive).fileName() + QString::number(qHash(archive)) + ".mdb");
            ASSERT_TRUE(unzipEntry(archive, made.name + ".mdb", extracted)) << archive.toStdString();
            const auto db = Database::open(extracted, Database::OpenMode::ReadOnly);
            EXPECT_EQ(db->scalar(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
            EXPECT_EQ(db->scalar(QStringLiteral("SELECT CompanyName FROM Company")).toString(), "City Stores");
            EXPECT_EQ(db->scalar(QStringLiteral("SELECT Name FROM Probe")).toString(), "row kept");
        }
    }
    // The last backup time is the time passed to save, not the clock.
    EXPECT_EQ(lastBackupTime(), "2026-12-05 14:07:12");
    // The temporary copies are gone, and nothing half-written stays behind.
    EXPECT_TRUE(QDir(install.path("Temp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // Exactly two archives remain in AutoBKP, one per save.
    EXPECT_EQ(QDir(install.path("AutoBKP")).entryList(QDir::Files).size(), 2);
}

TEST_F(BackupTest, ArchiveForEmailLeavesLastBackupTimeAndBackupFolder)
{
    // A known older time is stored first, so an unchanged value proves createArchive did not
    // record a backup.
    session.CompanyListDb->execute(QStringLiteral("UPDATE Path SET OD1 = '2026-01-02 03:04:05'"));
    const MadeBackup made = CompanyBackup(session).createArchive(QDateTime(QDate(2026, 12, 5), QTime(14, 7)));
    EXPECT_TRUE(QFileInfo(made.archivePath).isFile());
    EXPECT_TRUE(made.copyPath.isEmpty());
    EXPECT_TRUE(QDir(install.path("Backup")).isEmpty());
    EXPECT_EQ(lastBackupTime(), "2026-01-02 03:04:05");
}

TEST_F(BackupTest, NameWithCharactersAFileNameCannotHoldIsBackedUp)
{
    session.CurrentCompanyName = QStringLiteral("A/B: Stores");
    const MadeBackup made = CompanyBackup(session).save(install.path("Backup"), QDateTime(QDate(2026, 3, 9), QTime(8, 0)));
    EXPECT_EQ(made.copyPath, install.path("Backup/A_B__Stores_09_80_20260309_080000.zip"));
    EXPECT_TRUE(QFileInfo(made.copyPath).isFile());
}

TEST_F(BackupTest, WorkingFoldersAreSettings)
{
    QTemporaryDir elsewhere;
    // An absolute temporary folder is used as given, while the relative archive folder is resolved
    // against the installation.
    setSetting("BackupTempFolder", elsewhere.filePath("tmp"));
    setSetting("BackupArchiveFolder", "Archives/Zip");
    const MadeBackup made = CompanyBackup(session).createArchive(QDateTime::currentDateTime());
    EXPECT_EQ(QFileInfo(made.archivePath).absolutePath(), install.path("Archives/Zip"));
    // The temporary folder is created when it does not exist yet.
    EXPECT_TRUE(QFileInfo(elsewhere.filePath("tmp")).isDir());
}

// Backup window: the window, pressed as a user does.
class BackupWindowTest : public BackupTest {
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // The window is opened the way a logged-in session reaches it, after the calendar; the
        // stored time lets the failure test check that it stays.
        frame->applyLogin();
        registry.open("frmCalender");
        window = registry.open("frmAutoBackup");
        ASSERT_NE(window, nullptr);
        session.CompanyListDb->execute(QStringLiteral("UPDATE Path SET OD1 = '2026-01-02 03:04:05'"));
    }

    /// Presses a button and answers the box it shows; returns the box's title and text.
    QString pressAndAnswer(const char* button)
    {
        QString seen;
        // The answer is registered before the click because the box is modal and appears during
        // the click; the result joins title and text with "|", so an untitled box gives a string
        // starting with "|".
        auto answered = answerNextMessageBox([&seen](QMessageBox* box) { seen = box->windowTitle() + '|' + box->text(); });
        click(control<QPushButton>(window, button));
        EXPECT_TRUE(waitUntil([&] { return *answered; }));
        return seen;
    }

    [[nodiscard]] QStringList backupFolderFiles() const { return QDir(install.path("Backup")).entryList(QDir::Files); }

    QWidget* window = nullptr;
};

TEST_F(BackupWindowTest, LoadsWithTheProgramsBackupFolder)
{
    EXPECT_EQ(window->windowTitle(), "AUTO BACKUP");
    // The path box starts at the program's Backup folder with a trailing "/".
    EXPECT_EQ(control<QLineEdit>(window, "txtPath")->text(), QDir(session.ProgramFolder).filePath("Backup") + '/');
    EXPECT_EQ(control<QPushButton>(window, "cmdBackup")->text(), "&Backup");
    EXPECT_EQ(control<QPushButton>(window, "cmdEmailBackup")->text(), "@ &Email Backup");
    EXPECT_EQ(control<QPushButton>(window, "cmdClose")->text(), "&Close");
}

TEST_F(BackupWindowTest, BackupTwiceWithinAMinuteSavesTwoArchives)
{
    // Two presses within a minute share the short name, yet both archives must be kept.
    EXPECT_EQ(pressAndAnswer("cmdBackup"), "Backup Saved|Backup Saved Sucessfully. . .");
    EXPECT_EQ(pressAndAnswer("cmdBackup"), "Backup Saved|Backup Saved Sucessfully. . .");

    const QStringList files = backupFolderFiles();
    ASSERT_EQ(files.size(), 2);
    QTemporaryDir out;
    for (const QString& file : files) {
        EXPECT_TRUE(file.startsWith("City_Stores_")) << file.toStdString();
        const QString extracted = out.filePath(file + ".mdb");
        ASSERT_TRUE(unzipEntry(install.path("Backup/" + file), QFileInfo(file).completeBaseName() + ".mdb", extracted));
        EXPECT_EQ(Database::open(extracted, Database::OpenMode::ReadOnly)->scalar("PRAGMA integrity_check").toString(), "ok");
    }
    // The window stamps the backup with the current time, so the stored time lies within a minute
    // of now.
    EXPECT_LE(qAbs(QDateTime::fromString(lastBackupTime(), "yyyy-MM-dd hh:mm:ss").secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(BackupWindowTest, FailuresShowTheirErrorAndLeaveTheLastBackupTime)
{
    // An archive folder that cannot be made (a file stands in its way).
    QFile blocker(install.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    setSetting("BackupArchiveFolder", install.path("blocker/AutoBKP"));
    const QString archiveError = pressAndAnswer("cmdBackup");
    // An archive folder that cannot be created is reported as an error box beginning with "Error
    // 75".
    EXPECT_TRUE(archiveError.startsWith("|Error 75\n ")) << archiveError.toStdString();

    // A backup path that does not exist: nothing is archived or copied.
    setSetting("BackupArchiveFolder", QString());
    auto* path = control<QLineEdit>(window, "txtPath");
    path->setText(install.path("no such folder"));
    const QString pathError = pressAndAnswer("cmdBackup");
    EXPECT_TRUE(pathError.startsWith("|Error 75\n ")) << pathError.toStdString();
    // The missing backup folder is not created by the backup.
    EXPECT_FALSE(QFileInfo::exists(install.path("no such folder")));

    // No company open.
    path->setText(install.path("Backup"));
    // Clearing the company folder leaves nothing to back up.
    session.CompanyFolder.clear();
    EXPECT_TRUE(pressAndAnswer("cmdBackup").startsWith("|Error "));

    // After the three failures, no time was recorded and neither folder holds a file.
    EXPECT_EQ(lastBackupTime(), "2026-01-02 03:04:05");
    EXPECT_TRUE(backupFolderFiles().isEmpty());
    EXPECT_TRUE(QDir(install.path("AutoBKP")).entryList(QDir::Files).isEmpty());
}

TEST_F(BackupWindowTest, PickedFolderWithoutTrailingSlashTakesTheBackup)
{
    QTemporaryDir chosen;
    auto* path = control<QLineEdit>(window, "txtPath");
    const QString start = path->text();
    for (const bool accept : {false, true}) {
        // The dialog is modal and the click below returns only after it closes, so a timer answers
        // it from inside its own event loop.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Want to browse for Folder?");
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(chosen.path());
            // The call goes through QDialog, where accept is public.
            static_cast<QDialog*>(dialog)->accept();
        });
        click(control<QPushButton>(window, "cmdPath"));
        // A rejected dialog leaves the path as it was; an accepted one puts in the chosen folder
        // without a trailing slash, which the backup must still handle.
        EXPECT_EQ(path->text(), accept ? chosen.path() : start) << accept;
    }
    EXPECT_EQ(pressAndAnswer("cmdBackup"), "Backup Saved|Backup Saved Sucessfully. . .");
    const QStringList saved = QDir(chosen.path()).entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved.first().startsWith("City_Stores_") && saved.first().endsWith(".zip"));
}

TEST_F(BackupWindowTest, EmailBackupAddsEachArchiveToTheMailWindow)
{
    // Each press makes a fresh archive and adds it to the same mail window.
    click(control<QPushButton>(window, "cmdEmailBackup"));
    click(control<QPushButton>(window, "cmdEmailBackup"));
    QWidget* mail = registry.window("frmBackupEmail");
    ASSERT_NE(mail, nullptr);
    auto* list = control<QTreeWidget>(mail, "lvAttach");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QStringList archives = QDir(install.path("AutoBKP")).entryList(QDir::Files, QDir::Time | QDir::Reversed);
    ASSERT_EQ(archives.size(), 2);
    EXPECT_NE(list->topLevelItem(0)->text(0), list->topLevelItem(1)->text(0));
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(QFileInfo(list->topLevelItem(row)->text(0)).isFile());
    // The names carry the time stamp, so the second archive's name sorts after the first.
    EXPECT_GT(list->topLevelItem(1)->text(0), list->topLevelItem(0)->text(0));  // the newer name sorts later
    // Archives for mail neither record a backup time nor copy into the Backup folder.
    EXPECT_EQ(lastBackupTime(), "2026-01-02 03:04:05");
    EXPECT_TRUE(backupFolderFiles().isEmpty());
}

TEST_F(BackupWindowTest, EscReturnsToTheCompanyList)
{
    // A changed title and a visible side panel make the reset by Esc observable.
    frame->setWindowTitle("Somebody's caption");
    frame->setSidePanelVisible(true);
    pressKey(control<QLineEdit>(window, "txtPath"), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return registry.window("frmAutoBackup") == nullptr; }));
    EXPECT_NE(registry.window("frmCompanyList"), nullptr);
    EXPECT_TRUE(waitUntil([&] { return registry.window("frmCalender") == nullptr; }));
    // Esc closes the company session: the backup and calendar windows go, the company list
    // returns, the title falls back to the program's file name and the Transaction menu is
    // disabled.
    EXPECT_EQ(frame->windowTitle(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    EXPECT_FALSE(frame->menu("mnuTransaction")->menuAction()->isEnabled());
    EXPECT_TRUE(frame->menu("File")->menuAction()->isVisible());
}

TEST_F(BackupWindowTest, CloseLabelClosesOnlyTheBackupWindow)
{
    // The frame is put into its disabled state first; closing through the label must not reopen
    // the company list or close the calendar.
    frame->Disale();
    QTest::mouseClick(control<QLabel>(window, "lblClose"), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return registry.window("frmAutoBackup") == nullptr; }));
    EXPECT_EQ(registry.window("frmCompanyList"), nullptr);
    EXPECT_NE(registry.window("frmCalender"), nullptr);
}

}  // namespace
}  // namespace corvane
