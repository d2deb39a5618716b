/*
 * Tests that creating a company picks its number, builds its folder and database from the
 * template, writes its register row and leaves nothing behind when a step fails. A parameterised
 * suite feeds register IDs and data-folder names into nextCompanyId. Most other tests run
 * CompanyCreation::create under the CompanyTest fixture and read back the register, the new
 * database and the data folder. FailedCreation wraps create so that each refusal is checked for an
 * empty data folder, no register row and no open company database before its message is returned.
 * Schema upgrade, input checks, country parsing and the default financial year are tested here as
 * well.
 */
#include "company/companycreation.h"

#include "company/companyregister.h"
#include "company/schemaupgrade.h"
#include "companyfixture.h"
#include "platform/passwordhash.h"

#include <QFileInfo>

namespace corvane {
namespace {

using testing::CompanyTest;
using testing::schemaOf;

// One numbering scenario: the register IDs and the data-folder subfolders made before the next
// number is asked for, and the number expected.
struct NumberingCase {
    const char* name;
    std::vector<int> registered;   // CompanyIDs in the register
    std::vector<const char*> folders;  // folders in the data folder
    qint64 expected;
};

// The CompanyTest base gives each case a fresh installation, so rows and folders from one case
// never reach another.
class CompanyNumbering : public CompanyTest, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(CompanyNumbering, TakesNextFreeNumber)
{
    const NumberingCase& c = GetParam();
    // Only CompanyID is set; numbering reads nothing else from the register row.
    for (int id : c.registered)
        session.CompanyListDb->execute(QStringLiteral("INSERT INTO Company (CompanyID) VALUES (?)"), {id});
    for (const char* folder : c.folders)
        ASSERT_TRUE(QDir(dataFolder()).mkpath(QString::fromLatin1(folder)));
    EXPECT_EQ(nextCompanyId(*session.CompanyListDb, dataFolder()), c.expected);
}

// The cases expect numbering to start one past the highest registered ID and step past each number
// whose folder is named exactly "Data N". With register {1, 5}: start 6, "Data 6" exists so 7, and
// "Data 7" is free, giving 7 even though "Data 8" exists. With an empty register: "Data 1" and
// "Data 2" exist, giving 3. "Data1" and "data 1 old" do not match the pattern.
INSTANTIATE_TEST_SUITE_P(
    Register, CompanyNumbering,
    ::testing::Values(NumberingCase{"EmptyRegisterEmptyFolder", {}, {}, 1},
                      NumberingCase{"FoldersOneAndTwoCopiedIn", {}, {"Data 1", "Data 2"}, 3},
                      NumberingCase{"SkipsExistingFolderOnly", {1, 5}, {"Data 6", "Data 8", "Backup", "Other"}, 7},
                      NumberingCase{"RemovedFolderNotReused", {1, 2, 3, 4, 5}, {"Data 1", "Data 2"}, 6},
                      NumberingCase{"OtherNamesDoNotCount", {}, {"Data1", "data 1 old"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh register holds the relative setting "Data". A relative setting is joined to the program
// folder, an absolute one is used as it stands, and an empty one stays empty.
TEST_F(CompanyTest, DataFolderSettingResolves)
{
    EXPECT_EQ(dataPathSetting(*session.CompanyListDb), "Data");
    EXPECT_EQ(resolveDataFolder("/opt/corvane", "Data"), "/opt/corvane/Data");
    EXPECT_EQ(resolveDataFolder("/opt/corvane", "/srv/books"), "/srv/books");
    EXPECT_EQ(resolveDataFolder("/opt/corvane", ""), "");
}

// Folders copied in without register rows still push the new number up, so the new folder never
// lands on them.
TEST_F(CompanyTest, NewCompanyGetsNumberAfterCopiedInFolders)
{
    ASSERT_TRUE(QDir(dataFolder()).mkpath("Data 1"));
    ASSERT_TRUE(QDir(dataFolder()).mkpath("Data 2"));
    CompanyCreation creation(session);
    const CreatedCompany created = creation.create(cityStores());
    EXPECT_EQ(created.companyId, 3);
    EXPECT_EQ(QFileInfo(created.folder).fileName(), "Data 3");
    EXPECT_TRUE(QFileInfo::exists(QDir(dataFolder()).filePath("Data 3/Zevaverezu12.mdb")));
}

// Reads back each place creation writes to: the register row, then the new database's
// FinancialYear, Company, Users and Account rows.
TEST_F(CompanyTest, CreatesCityStoresInTamilNadu)
{
    CompanyCreation creation(session);
    const CreatedCompany created = creation.create(cityStores());
    ASSERT_EQ(created.companyId, 1);
    EXPECT_EQ(dataFolderEntries(), QStringList{"Data 1"});

    // The register row, with the folder read back into the session.
    auto reg = session.CompanyListDb->query("SELECT * FROM Company");
    ASSERT_TRUE(reg.next());
    EXPECT_EQ(reg.integer("CompanyID"), 1);
    EXPECT_EQ(reg.text("CompanyName"), "City Stores");
    EXPECT_EQ(reg.text("city"), "Chennai");
    // The register's path column holds the same folder that create returns.
    EXPECT_EQ(reg.text("path"), created.folder);
    EXPECT_EQ(reg.date("StartDate"), QDate(2025, 4, 1));
    EXPECT_EQ(reg.date("EndDate"), QDate(2026, 3, 31));
    EXPECT_FALSE(reg.next());
    // Creation leaves the new company open in the session, so the tests can query
    // session.CompanyDb straight away.
    EXPECT_EQ(session.CompanyFolder, created.folder);
    ASSERT_TRUE(session.CompanyDb);
    Database& db = *session.CompanyDb;
    EXPECT_EQ(db.path(), QDir(created.folder).filePath("Zevaverezu12.mdb"));

    EXPECT_EQ(db.scalar("SELECT count(*) FROM FinancialYear").toInt(), 1);
    auto fy = db.query("SELECT * FROM FinancialYear");
    ASSERT_TRUE(fy.next());
    EXPECT_EQ(fy.date("StartDate"), QDate(2025, 4, 1));
    EXPECT_EQ(fy.date("EndDate"), QDate(2026, 3, 31));

    EXPECT_EQ(db.scalar("SELECT count(*) FROM Company").toInt(), 1);
    auto row = db.query("SELECT * FROM Company");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("CompanyName"), "City Stores");
    // The Company row keeps form fields under columns whose names differ from their content: the
    // state code goes in SubName, the state in EnableSED, the PIN code in ExciseType, the GSTIN in
    // DutyType and the bank details in Stockist.
    EXPECT_EQ(row.text("address"), "12, O'Brien Street");
    EXPECT_EQ(row.text("SubName"), "33");
    EXPECT_EQ(row.text("EnableSED"), "Tamil Nadu");
    EXPECT_EQ(row.text("ExciseType"), "600001");
    EXPECT_EQ(row.text("DutyType"), "33AAAAA0000A1Z5");
    EXPECT_EQ(row.text("Stockist"), "State Bank\nA/c 1234");
    // The full country entry is stored in both OM3 and Add1, its list position in Add3 and
    // CountryIndex, and the bare name in Country.
    EXPECT_EQ(row.text("OM3"), "India   {91}");
    EXPECT_EQ(row.text("Add1"), "India   {91}");
    EXPECT_EQ(row.integer("Add3"), 95);
    EXPECT_EQ(row.number("CountryIndex"), 95.0);
    EXPECT_EQ(row.text("Country"), "India");

    auto user = db.query("SELECT * FROM Users");
    ASSERT_TRUE(user.next());
    // The first user gets UserID 2 and the SUPER USER position, and the user name also fills the
    // full name.
    EXPECT_EQ(user.integer("UserID"), 2);
    EXPECT_EQ(user.text("UserName"), "owner");
    EXPECT_EQ(user.text("UserFullName"), "owner");
    EXPECT_EQ(user.text("UserPosition"), "SUPER USER");
    // The password is stored only as a hash. Verification is case-sensitive, so a change of case
    // in one letter fails.
    EXPECT_FALSE(user.text("Password").contains("s3cret!"));
    EXPECT_TRUE(verifyPassword("s3cret!", user.text("Password")));
    EXPECT_FALSE(verifyPassword("S3cret!", user.text("Password")));
    EXPECT_TRUE(user.isNull("Password1"));

    auto cash = db.query("SELECT State, OT23 FROM Account WHERE AccountID = 1");
    ASSERT_TRUE(cash.next());
    EXPECT_EQ(cash.text("State"), "Tamil Nadu");
    EXPECT_EQ(cash.text("OT23"), "33");
}

// Closes the session's handle, opens the file directly and runs the two-argument upgrade, then
// reopens the file into the session and runs the session form of the upgrade.
TEST_F(CompanyTest, OpeningTwiceRunsTheUpgradeTwiceSecondChangesNothing)
{
    CompanyCreation(session).create(cityStores());
    const QString path = session.CompanyDb->path();
    session.CompanyDb.reset();

    auto firstOpen = Database::open(path);
    const QString created = schemaOf(*firstOpen);
    UpgradeCompanySchema(firstOpen.get(), session.CompanyListDb.get());
    const QString afterFirst = schemaOf(*firstOpen);
    firstOpen.reset();

    session.CompanyDb = Database::open(path);
    const QString registerBefore = schemaOf(*session.CompanyListDb);
    // The second upgrade returns 0 and leaves both the company schema and the register schema
    // exactly as before.
    EXPECT_EQ(UpgradeCompanySchema(session), 0);
    EXPECT_EQ(schemaOf(*session.CompanyDb), afterFirst);
    EXPECT_EQ(schemaOf(*session.CompanyListDb), registerBefore);
    // The template is current: even the first opening adds nothing.
    EXPECT_EQ(afterFirst, created);
}

// A cleared password is not rejected; the installation default is hashed in its place.
TEST_F(CompanyTest, EmptyPasswordTakesInstallationDefault)
{
    NewCompany company = cityStores();
    company.password.clear();
    CompanyCreation(session).create(company);
    const QString stored = session.CompanyDb->scalar("SELECT Password FROM Users WHERE UserID = 2").toString();
    EXPECT_TRUE(verifyPassword("a", stored));
}

// A typed country that is not in the list gets position -1 in both columns. Its name is the text
// before the brace with spaces removed: "New Land {999} x" becomes "NewLand".
TEST_F(CompanyTest, TypedCountryHasNoPosition)
{
    NewCompany company = cityStores();
    company.country = QStringLiteral("New Land {999} x");
    CompanyCreation(session).create(company);
    auto row = session.CompanyDb->query("SELECT Add3, CountryIndex, Country FROM Company");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.integer("Add3"), -1);
    EXPECT_EQ(row.number("CountryIndex"), -1.0);
    EXPECT_EQ(row.text("Country"), "NewLand");
}

// checkNewCompany reports only the first problem. A lone blank counts as a name, an empty name is
// reported before a missing state, and a state with no state code gets its own message.
TEST_F(CompanyTest, InputChecksInOrder)
{
    NewCompany company = cityStores();
    company.companyName = " ";
    EXPECT_FALSE(checkNewCompany(company).has_value());  // a blank is a name
    company.companyName.clear();
    company.state.clear();
    ASSERT_TRUE(checkNewCompany(company));
    EXPECT_EQ(checkNewCompany(company)->message, "Pls Enter CompanyName First");
    company.companyName = "X";
    EXPECT_EQ(checkNewCompany(company)->message, "Pls Enter State Name");
    company.state = "Other Territory";
    company.stateCode.clear();
    EXPECT_EQ(checkNewCompany(company)->message, "Pls Enter Proper State Name");
}

// Every refused creation leaves no folder, hidden or not, and no register row.
class FailedCreation : public CompanyTest {
protected:
    // The aftermath is checked only when create throws CreationError. If create succeeds, the test
    // is marked failed and an empty message is returned.
    QString failWith(const NewCompany& company)
    {
        try {
            CompanyCreation(session).create(company);
        } catch (const CreationError& e) {
            // Hidden entries are listed too, so a leftover temporary folder would also fail this
            // check.
            EXPECT_TRUE(dataFolderEntries().isEmpty()) << dataFolderEntries().join(", ").toStdString();
            EXPECT_EQ(registerRows(), 0);
            EXPECT_FALSE(session.CompanyDb);
            return e.messageText();
        }
        ADD_FAILURE() << "creation did not fail";
        return {};
    }
};

TEST_F(FailedCreation, HalfWayLeavesNothingBehind)
{
    // A template without the Users table: the copy is made and its first rows
    // are written before the user row fails.
    {
        // The inner scope closes the template before creation copies it.
        auto templ = Database::open(install.path(files::kTemplateDatabase));
        templ->execute("DROP TABLE Users");
    }
    const QString text = failWith(cityStores());
    // The message names the step that failed and the database error, and it ends with the contact
    // line.
    EXPECT_TRUE(text.startsWith("Error 1\n Writing the new company database: no such table: Users"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("Please Contact Your Programvendor"));
    // The next attempt takes the same number: nothing of the failed one stays.
    EXPECT_EQ(nextCompanyId(*session.CompanyListDb, dataFolder()), 1);
}

// The trigger aborts every insert into the register's Company table, so only the final register
// step fails.
TEST_F(FailedCreation, RegisterRefusingTheRowLeavesNothingBehind)
{
    // The last step fails: the new database is complete, the register refuses its row.
    session.CompanyListDb->execute(
        "CREATE TRIGGER refuse_company BEFORE INSERT ON Company BEGIN SELECT RAISE(ABORT, 'register refuses'); END");
    const QString text = failWith(cityStores());
    EXPECT_TRUE(text.contains("Writing the company register: register refuses")) << text.toStdString();
    // Once the trigger is dropped, the next creation gets number 1, which shows the refused
    // attempt left nothing registered.
    session.CompanyListDb->execute("DROP TRIGGER refuse_company");
    EXPECT_EQ(CompanyCreation(session).create(cityStores()).companyId, 1);
}

TEST_F(FailedCreation, EmptyNameRefused)
{
    NewCompany company = cityStores();
    company.companyName.clear();
    EXPECT_TRUE(failWith(company).contains("Pls Enter CompanyName First"));
}

TEST_F(FailedCreation, TemplateMissing)
{
    install.remove(files::kTemplateDatabase);
    EXPECT_TRUE(failWith(cityStores()).contains("The template company database"));
    // Each failWith call is a separate attempt, and both must leave the data folder and the
    // register empty.
    EXPECT_TRUE(failWith(cityStores()).contains("is missing"));
}

TEST_F(FailedCreation, TemplateDamaged)
{
    install.damage(files::kTemplateDatabase);
    const QString text = failWith(cityStores());
    EXPECT_TRUE(text.contains("cannot be read")) << text.toStdString();
    // The message carries the database library's own "not a database" text.
    EXPECT_TRUE(text.contains("not a database")) << text.toStdString();
}

// failWith is not used here, because its empty-folder check would fail on the blocking file, which
// must stay untouched.
TEST_F(FailedCreation, CompanyFolderCannotBeMade)
{
    // A plain file where the company folder belongs does not count as a
    // company folder for numbering, so it blocks the folder itself.
    QFile blocker(QDir(dataFolder()).filePath("Data 1"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        CompanyCreation(session).create(cityStores());
        ADD_FAILURE() << "creation did not fail";
    } catch (const CreationError& e) {
        EXPECT_TRUE(e.messageText().contains("Cannot make the company folder")) << e.messageText().toStdString();
    }
    EXPECT_EQ(dataFolderEntries(), QStringList{"Data 1"});
    EXPECT_TRUE(QFileInfo(QDir(dataFolder()).filePath("Data 1")).isFile());
    EXPECT_EQ(registerRows(), 0);
}

TEST_F(FailedCreation, DataFolderMissing)
{
    // With the data folder gone there is nothing to list, so only the register is checked.
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    try {
        CompanyCreation(session).create(cityStores());
        ADD_FAILURE() << "creation did not fail";
    } catch (const CreationError& e) {
        EXPECT_TRUE(e.messageText().contains("does not exist"));
    }
    EXPECT_EQ(registerRows(), 0);
}

// Creation upgrades the template file itself, so the dropped columns are back in the template
// afterwards, not only in the copy.
TEST_F(CompanyTest, TemplateLackingCountryColumnsIsUpgradedInPlace)
{
    {
        auto templ = Database::open(install.path(files::kTemplateDatabase));
        templ->execute("ALTER TABLE Company DROP COLUMN Distt");
        templ->execute("ALTER TABLE Company DROP COLUMN Country");
    }
    CompanyCreation(session).create(cityStores());
    auto templ = Database::open(install.path(files::kTemplateDatabase));
    EXPECT_TRUE(templ->columnExists("Company", "Distt"));
    EXPECT_TRUE(templ->columnExists("Company", "Country"));
    EXPECT_EQ(session.CompanyDb->scalar("SELECT Country FROM Company").toString(), "India");
}

// A date on or after 1 April starts a year that runs to the next 31 March; an earlier date belongs
// to the year that began the previous April, so 15 January 2025 gives 1 April 2024.
TEST(DefaultFinancialYear, AprilToMarch)
{
    EXPECT_EQ(defaultFinancialYear(QDate(2025, 3, 31)).start, QDate(2024, 4, 1));
    EXPECT_EQ(defaultFinancialYear(QDate(2025, 3, 31)).end, QDate(2025, 3, 31));
    EXPECT_EQ(defaultFinancialYear(QDate(2025, 4, 1)).start, QDate(2025, 4, 1));
    EXPECT_EQ(defaultFinancialYear(QDate(2025, 4, 1)).end, QDate(2026, 3, 31));
    EXPECT_EQ(defaultFinancialYear(QDate(2025, 1, 15)).start, QDate(2024, 4, 1));
}

}  // namespace
}  // namespace corvane
