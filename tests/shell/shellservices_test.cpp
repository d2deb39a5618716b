// The shell's services without windows: the calculator's arithmetic, stopping
// programs by name, the report data source, the gateway parts of the options,
// the logout row, web addresses and the menu table.

#include "shell/arithmeticexpression.h"
#include "shell/companyrecords.h"
#include "shell/globaloptions.h"
#include "shell/menutable.h"
#include "shell/outsideprograms.h"
#include "shell/processes.h"
#include "shell/reportdatasource.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Calculator, EvaluatesArithmetic)
{
    // Each case pairs the input with the exact result text. Blanks around tokens are allowed, and
    // the 1/3 case shows results cut to 15 significant digits, which is also why 0.1+0.2 reads as
    // 0.3.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"2+3*4", "14"}, {"(2+3)*4", "20"}, {"2^10", "1024"}, {"7/2", "3.5"}, {"-3+1", "-2"},
        {" 1.5 * 2 ", "3"}, {"1/3", "0.333333333333333"}, {"0.1+0.2", "0.3"},
    };
    for (const auto& c : cases) {
        const ArithmeticResult r = evaluateArithmetic(QString::fromLatin1(c.text));
        EXPECT_TRUE(r.ok) << c.text << ": " << r.error.toStdString();
        EXPECT_EQ(r.text, QString::fromLatin1(c.result)) << c.text;
    }
}

TEST(Calculator, RefusesAnythingButArithmetic)
{
    // All of these must fail: calls, names, comparison, assignment, the conditional, a comma as
    // decimal mark, a trailing operator, empty text, division by zero, quotes and hexadecimal.
    const char* const refused[] = {"system(1)", "sin(0)", "_pi", "1,5", "2>1", "a=1", "1?2:3", "2+", "", "1/0", "\"x\"", "0x10"};
    for (const char* text : refused) {
        const ArithmeticResult r = evaluateArithmetic(QString::fromLatin1(text));
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.isEmpty()) << text;
        // A refusal carries an error message and never a result text.
        EXPECT_TRUE(r.text.isEmpty()) << text;
    }
}

// Starts a copy of sleep under `name`, so that the process's program file
// carries that name.
QProcess* startSleeper(const QTemporaryDir& dir, const QString& name)
{
    const QString program = dir.filePath(name);
    // The copy is made once per name; a later call with the same name reuses the file and only
    // starts another process.
    if (!QFile::exists(program)) {
        EXPECT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
        // Only the owner gets the execute bit, which the start needs.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The caller owns the returned process.
    auto* process = new QProcess;
    // Thirty seconds outlasts the test, so each process is still running when the kill is tried.
    process->start(program, {QStringLiteral("30")});
    EXPECT_TRUE(process->waitForStarted(5000));
    return process;
}

TEST(KillProcessByName, EndsOnlyProcessesOfThatExactName)
{
    // A name of this test run alone, so that no other test's processes are hit.
    const QString name = QStringLiteral("Ostrima-%1.exe").arg(QCoreApplication::applicationPid());
    QTemporaryDir dir;
    std::unique_ptr<QProcess> target(startSleeper(dir, name));
    std::unique_ptr<QProcess> second(startSleeper(dir, name));
    // This name only begins with the target name, so it must survive an exact-name kill.
    std::unique_ptr<QProcess> other(startSleeper(dir, name + ".bak"));

    EXPECT_EQ(KillProcessByName(name.toLower()), 0);  // the name must match exactly
    // Both processes of the exact name are ended and counted.
    EXPECT_EQ(KillProcessByName(name), 2);
    EXPECT_TRUE(target->waitForFinished(5000));
    EXPECT_TRUE(second->waitForFinished(5000));
    // The process with the suffixed name is still running 300 ms later.
    EXPECT_FALSE(other->waitForFinished(300));
    EXPECT_EQ(other->state(), QProcess::Running);

    EXPECT_EQ(KillProcessByName(name), 0);  // none running: no error
    // An empty name ends nothing and is not an error.
    EXPECT_EQ(KillProcessByName(QString()), 0);
    // The survivor is ended here, since the kill under test left it alone.
    other->kill();
    other->waitForFinished(3000);
}

TEST(RegisterCompanyDsn, LeavesOneSourcePointingAtTheLastCompany)
{
    // Test mode points QStandardPaths at test locations, so the user's own data sources file is
    // left alone.
    QStandardPaths::setTestModeEnabled(true);
    // Starting from no file means the section count below reflects only these two calls.
    QFile::remove(reportDataSourcesFile());
    // The blanks around each folder are trimmed, as the expected path shows.
    RegisterCompanyDsn(QStringLiteral("/data/First "));
    RegisterCompanyDsn(QStringLiteral(" /data/Second"));
    const ReportDataSource source = readReportDataSource();
    EXPECT_EQ(source.database, "/data/Second/Zevaverezu12.mdb");
    EXPECT_EQ(source.userId, "Admin");
    EXPECT_EQ(source.oemToAnsi, "No");
    EXPECT_EQ(source.driver, "Microsoft Access Driver (*.mdb)");
    QFile file(reportDataSourcesFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The second call replaced the first section rather than adding one beside it.
    EXPECT_EQ(text.count("[Velmora%2010]"), 1) << text.constData();
    EXPECT_FALSE(text.contains("First"));
    EXPECT_FALSE(text.toLower().contains("pwd"));  // no password kept with it
    file.close();
    QFile::remove(reportDataSourcesFile());
}

class CompanyDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a new company database in its own temporary folder, holding only the
        // Login and Options columns these tests use.
        session.CompanyDb = Database::open(dir.filePath("Zevaverezu12.mdb"), Database::OpenMode::ReadWriteCreate);
        session.CompanyDb->executeScript(QStringLiteral(
            "CREATE TABLE Login (LoginNo INTEGER, UserName TEXT COLLATE NOCASE, LogIn TEXT, LogOut TEXT);"
            "CREATE TABLE Options (OM1 TEXT, OT9 TEXT, OT10 TEXT);"));
    }
    QTemporaryDir dir;
    Session session;
};

TEST_F(CompanyDatabaseTest, LogoutIsWrittenOnThisSessionsRowOnly)
{
    for (int no : {1, 2, 3})
        session.CompanyDb->execute(QStringLiteral("INSERT INTO Login (LoginNo, UserName, LogIn) VALUES (?, 'ADMIN', '2024-04-01 09:00:00')"), {no});
    const QDateTime when(QDate(2024, 4, 1), QTime(18, 30, 5));
    // recordLogout takes the login number as text and returns the count of rows it changed.
    EXPECT_EQ(recordLogout(*session.CompanyDb, QStringLiteral("2"), when), 1);
    Recordset rs = session.CompanyDb->query(QStringLiteral("SELECT LoginNo, LogOut FROM Login ORDER BY LoginNo"));
    QStringList logouts;
    while (rs.next())
        logouts << (rs.isNull("LogOut") ? QStringLiteral("null") : rs.text("LogOut"));
    // The time is written as yyyy-MM-dd HH:mm:ss, and the other rows keep a null LogOut.
    EXPECT_EQ(logouts, QStringList({"null", "2024-04-01 18:30:05", "null"}));
    // An unknown number changes no row and returns 0 instead of failing.
    EXPECT_EQ(recordLogout(*session.CompanyDb, QStringLiteral("9"), when), 0);
}

TEST_F(CompanyDatabaseTest, GatewayPartsComeFromTheLastOptionsRow)
{
    session.CompanyDb->execute(QStringLiteral("INSERT INTO Options VALUES ('http://old/', 'x', 'y')"));
    // The values must come from this second row, including its NULL third part.
    session.CompanyDb->execute(QStringLiteral("INSERT INTO Options VALUES ('http://sms.example/send?to=', '&msg=', NULL)"));
    // A stale value shows that the NULL column clears the field instead of leaving it as it was.
    session.SmsGatewayUrlPart3 = QStringLiteral("stale");
    readGlobalOptions(session);
    EXPECT_EQ(session.SmsGatewayUrlPart1, "http://sms.example/send?to=");
    EXPECT_EQ(session.SmsGatewayUrlPart2, "&msg=");
    EXPECT_EQ(session.SmsGatewayUrlPart3, "");

    session.CompanyDb->execute(QStringLiteral("DROP TABLE Options"));
    // A missing table throws, and the parts read earlier are left as they were.
    EXPECT_THROW(readGlobalOptions(session), DbError);
    EXPECT_EQ(session.SmsGatewayUrlPart1, "http://sms.example/send?to=");  // kept
    // With no company database at all, readGlobalOptions throws DbError as well.
    session.CompanyDb.reset();
    EXPECT_THROW(readGlobalOptions(session), DbError);
}

TEST(OutsidePrograms, OnlyWebAddressesOpenInTheBrowser)
{
    // Only http and https addresses that have a host count, and blanks around the address are
    // allowed.
    EXPECT_TRUE(isWebAddress("https://www.gst.gov.in/"));
    EXPECT_TRUE(isWebAddress(" http://example.com/chat?id=5 "));
    // A bare host, other schemes, a scheme with no host and a local path are all refused.
    for (const char* address : {"", "www.example.com", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c",
                                "ftp://example.com/", "http://", "/usr/bin/xterm"})
        EXPECT_FALSE(isWebAddress(QString::fromLatin1(address))) << address;
}

TEST(OutsidePrograms, StartsByFileNameFromTheFolder)
{
    QTemporaryDir dir;
    // A missing file gives number 53, paired with the description File not found.
    EXPECT_EQ(startProgramInFolder(dir.path(), "AnyDesk.exe").number, 53);
    EXPECT_EQ(startProgramInFolder(dir.path(), "AnyDesk.exe").description, "File not found");
    EXPECT_EQ(startProgramInFolder(dir.path(), "../AnyDesk.exe").number, 53);

    // A name with blanks and shell characters is a file name, nothing more.
    const QString name = QStringLiteral("Pellardo; touch hacked.exe");
    QFile script(dir.filePath(name));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its working folder to started.txt, so the file appearing in dir shows the
    // program ran with that folder as its working folder.
    script.write("#!/bin/sh\npwd > started.txt\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Number 0 means started. The test then waits up to 5 seconds for the script's file to appear.
    EXPECT_EQ(startProgramInFolder(dir.path(), name).number, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir.filePath("started.txt")); }, 5000));
    // No hacked.exe appeared, so the text after the semicolon was never run as a command.
    EXPECT_FALSE(QFile::exists(dir.filePath("hacked.exe")));
}

TEST(MenuTable, EachShortcutKeyIsOnExactlyOneItem)
{
    QStringList keys;
    // Every non-empty shortcut is collected and the sorted list is compared to one with no
    // repeats, which shows each key is used once and none is missing.
    for (const MenuEntry& e : mainMenuTable()) {
        if (!e.shortcut.isEmpty())
            keys << e.shortcut;
    }
    keys.sort();
    EXPECT_EQ(keys, QStringList({"Ctrl+A", "Ctrl+B", "Ctrl+D", "Ctrl+G", "Ctrl+I", "Ctrl+L", "Ctrl+O", "Ctrl+Q", "Ctrl+R",
                                 "Ctrl+S", "Ctrl+T", "Ctrl+W", "Ctrl+Y", "Ctrl+Z", "F11", "F12", "F6", "F7"}));
}

TEST(MenuTable, ArraysAndTagsAreKept)
{
    // Entries that share a name form an array told apart by index; the test gathers which indices
    // each array has.
    QList<int> saleReg;
    QList<int> summary;
    int sideBars = 0;
    for (const MenuEntry& e : mainMenuTable()) {
        if (e.name == "mnuSaleReg")
            saleReg << e.index;
        if (e.name == "mnuSaleSummary")
            summary << e.index;
        if (e.kind == MenuKind::SideBar) {
            ++sideBars;
            // Side-bar entries carry a tagged caption that begins with this prefix.
            EXPECT_TRUE(e.caption.startsWith("{SIDEBAR:TEXT|CAPTION:")) << e.name.toStdString();
        }
        if (e.name == "mnuCalculator") {
            // The raw caption keeps its image tag, and plainMenuCaption drops the braced tag but
            // keeps the ampersand.
            EXPECT_EQ(e.caption, "{IMG:8}&Calculator");
            EXPECT_EQ(plainMenuCaption(e), "&Calculator");
        }
        if (e.name == "mnuSepMultiVat")
            EXPECT_EQ(plainMenuCaption(e), "Business / Multi Tax Trading");
        if (e.name == "mnuGST")
            EXPECT_EQ(plainMenuCaption(e), "GST Reports");
    }
    // The indices of mnuSaleReg have gaps, and they are kept as given rather than renumbered.
    EXPECT_EQ(saleReg, QList<int>({2, 3, 15, 18, 19, 29, 30}));
    // mnuSaleSummary has 16 entries running from 0 to 15.
    EXPECT_EQ(summary.size(), 16);
    EXPECT_EQ(summary.front(), 0);
    EXPECT_EQ(summary.back(), 15);
    EXPECT_EQ(sideBars, 10);
}

}  // namespace
}  // namespace corvane
