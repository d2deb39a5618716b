/*
 * Tests UpgradeCompanySchema against a small old company database and against the company
 * register's Printing table. It returns how much it added, so a second run over an upgraded
 * database returns 0 and leaves the schema unchanged. Either database argument may be null, and
 * then only the other one is upgraded. Steps whose table is missing, or whose file is read-only,
 * fail without throwing. A column that already exists does not stop the rest of its step.
 */
#include "company/schemaupgrade.h"

#include "company/companyregister.h"
#include "companyfixture.h"

namespace corvane {
namespace {

using testing::CompanyTest;
using testing::schemaOf;

// An old company database: a few tables from before the upgrade steps.
class OldDatabase : public CompanyTest {
protected:
    // Every table lacks the columns the upgrade adds, and Company already has State. One Ledger
    // row checks that existing data survives the upgrade.
    void SetUp() override
    {
        CompanyTest::SetUp();
        db = Database::open(install.path("old.mdb"), Database::OpenMode::ReadWriteCreate);
        db->executeScript(
            "CREATE TABLE Ledger (LedgerID REAL, Amount REAL);"
            "CREATE TABLE Inventory (InventoryID REAL);"
            "CREATE TABLE Voucher (VoucherID REAL);"
            "CREATE TABLE Ref (RefID REAL);"
            "CREATE TABLE Company (CompanyName TEXT, State TEXT);"
            "CREATE TABLE Account (AccountID REAL);"
            "INSERT INTO Ledger VALUES (1, 250.5);");
    }
    DatabasePtr db;
};

TEST_F(OldDatabase, AddsMissingColumnsAndTablesThenNothing)
{
    const int added = UpgradeCompanySchema(db.get(), session.CompanyListDb.get());
    EXPECT_GT(added, 0);
    for (const char* table : {"Ledger", "Inventory", "Voucher", "Ref"})
        EXPECT_TRUE(db->columnExists(table, "PostType")) << table;
    for (const char* table : {"Diary", "ChequeBook", "ChequeStatus", "State", "SqFt", "City", "Area", "BankVoucher"})
        EXPECT_TRUE(db->tableExists(table)) << table;
    EXPECT_EQ(db->scalar("SELECT Amount FROM Ledger").toDouble(), 250.5);

    // Snapshots the full schema so the second run can be shown to change nothing, not just to
    // return 0.
    const QString afterFirst = schemaOf(*db);
    EXPECT_EQ(UpgradeCompanySchema(db.get(), session.CompanyListDb.get()), 0);
    EXPECT_EQ(schemaOf(*db), afterFirst);
}

TEST_F(OldDatabase, ExistingColumnDoesNotBlockTheOthersOfItsStep)
{
    // `State` exists already; SQLite adds columns one at a time, so the rest
    // of the step still lands (the whole step failing would leave the
    // company row without its country columns for good).
    UpgradeCompanySchema(db.get(), nullptr);
    for (const char* column : {"StateCode", "GSTNo", "Distt", "Country", "CountryIndex", "Manufacturer"})
        EXPECT_TRUE(db->columnExists("Company", column)) << column;
    EXPECT_TRUE(db->columnExists("Account", "MyOpBal1"));
}

TEST_F(OldDatabase, MissingTablesAndReadOnlyFilesFailSilently)
{
    // No Options, Items or Printing table anywhere: those steps fail quietly.
    EXPECT_NO_THROW(UpgradeCompanySchema(db.get(), nullptr));
    EXPECT_FALSE(db->tableExists("Options"));

    // The template database opened read-only accepts no change, so the count stays 0.
    auto readOnly = Database::open(install.path(files::kTemplateDatabase), Database::OpenMode::ReadOnly);
    EXPECT_EQ(UpgradeCompanySchema(readOnly.get(), nullptr), 0);
}

TEST_F(CompanyTest, RegisterPrintingGetsItsColumnsColumnByColumn)
{
    // Builds a Printing table with T1 and T61 to T70. T71 to T80 and OM28 still appear, so each
    // missing column is added on its own even when others already exist.
    QString columns = "T1 TEXT";
    for (int i = 61; i <= 70; ++i)
        columns += QStringLiteral(", T%1 TEXT").arg(i);
    session.CompanyListDb->execute(QStringLiteral("CREATE TABLE Printing (%1)").arg(columns));
    UpgradeCompanySchema(nullptr, session.CompanyListDb.get());
    EXPECT_TRUE(session.CompanyListDb->columnExists("Printing", "T71"));
    EXPECT_TRUE(session.CompanyListDb->columnExists("Printing", "T80"));
    EXPECT_TRUE(session.CompanyListDb->columnExists("Printing", "OM28"));
}

TEST(UpgradeList, FixedOrderAndTypes)
{
    const auto& steps = companyUpgradeSteps();
    // Steps are checked by index, so adding or reordering a step changes these expectations. The
    // company-row step is the last element itself, not a copy.
    ASSERT_EQ(steps.size(), 29u);
    EXPECT_EQ(steps[0].table, "Items");
    EXPECT_EQ(steps[26].table, "Printing");
    EXPECT_EQ(steps[27].columns.size(), 18u);
    EXPECT_EQ(&companyRowUpgradeStep(), &steps[28]);
    EXPECT_EQ(steps[28].columns.size(), 15u);
    // Declarations quote the column name and append the type, plus a NOCASE collation where the
    // step asks for one.
    EXPECT_EQ(columnDeclaration(steps[3].columns[0]), "\"Date\" TEXT");
    EXPECT_EQ(columnDeclaration(steps[3].columns[1]), "\"Diary\" TEXT COLLATE NOCASE");
    EXPECT_EQ(columnDeclaration(steps[1].columns[0]), "\"TDSLimit\" REAL");
}

}  // namespace
}  // namespace corvane
