/*
 * Tests that CompanyInformationStore loads the open company's Company row and writes it back,
 * protecting the mail and e-way passwords with the installation's secret key and refreshing the
 * session's GSTIN, state code and previous-year path. The tests also cover the country list
 * helpers and the financial year and freeze settings functions. CompanyInformationTest creates the
 * standard company first, so session.CompanyDb holds one Company row and one FinancialYear row.
 * key() reads the installation's secret key, which these tests expect the store to protect
 * passwords with, and column() reads one Company column as text.
 */
#include "company/companyinformation.h"

#include "company/countrylist.h"
#include "company/financialyear.h"
#include "companyfixture.h"
#include "platform/installationsettings.h"
#include "platform/storedsecret.h"

namespace corvane {
namespace {

using testing::CompanyTest;

class CompanyInformationTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        CompanyCreation(session).create(cityStores());
    }
    [[nodiscard]] QByteArray key() const { return InstallationSettings(install.folder()).secretKey(); }
    [[nodiscard]] QString column(const char* name) const
    {
        // The column name is pasted into the SQL text; callers pass fixed names only.
        return session.CompanyDb->scalar(QStringLiteral("SELECT %1 FROM Company").arg(QLatin1String(name))).toString();
    }
};

TEST_F(CompanyInformationTest, MailPasswordIsStoredProtected)
{
    CompanyInformationStore store(session);
    CompanyInformation info = store.load();
    EXPECT_EQ(info.companyName, "City Stores");
    EXPECT_EQ(info.stateCode, "33");
    info.mailMethod = "N";
    info.mailPassword = "gmail-pass-123";
    info.ewayPassword = "eway*pw";
    info.gstNo = "33BBBBB1111B1Z1";
    info.previousYearFolder = "/books/2024";
    // apply writes every field back and also updates the session, as the last three checks show.
    store.apply(info);

    // OT3 holds the mail password in protected form; ReadStoredSecret with the installation key
    // recovers the typed text.
    const QString ot3 = column("OT3");
    EXPECT_FALSE(ot3.contains("gmail-pass-123"));
    EXPECT_TRUE(isProtectedSecret(ot3));
    EXPECT_EQ(ReadStoredSecret(ot3, key()), "gmail-pass-123");
    EXPECT_FALSE(column("OT10").contains("eway*pw"));
    EXPECT_EQ(ReadStoredSecret(column("OT10"), key()), "eway*pw");
    EXPECT_EQ(column("Add9"), "N");

    const CompanyInformation again = store.load();
    EXPECT_EQ(again.mailPassword, "gmail-pass-123");
    EXPECT_EQ(again.ewayPassword, "eway*pw");

    EXPECT_EQ(session.CompanyGSTIN, "33BBBBB1111B1Z1");
    EXPECT_EQ(session.CompanyStateCode, "33");
    EXPECT_EQ(session.PreviousYearDbPath, "/books/2024");
}

// A plain value in OT3 is read back as it is, and the next apply stores it protected without
// changing what load returns.
TEST_F(CompanyInformationTest, PlainStoredPasswordReadsAndIsProtectedOnApply)
{
    session.CompanyDb->execute("UPDATE Company SET OT3 = ?", {QStringLiteral("old-plain")});
    CompanyInformationStore store(session);
    CompanyInformation info = store.load();
    EXPECT_EQ(info.mailPassword, "old-plain");
    store.apply(info);
    EXPECT_TRUE(isProtectedSecret(column("OT3")));
    EXPECT_EQ(store.load().mailPassword, "old-plain");
}

// A company folder brought from another installation: its passwords were
// protected with that installation's key. They show empty here, and an Apply
// of another field leaves them as stored; a password typed anew replaces one.
TEST_F(CompanyInformationTest, PasswordOfAnotherInstallationSurvivesApply)
{
    // A key of 32 'k' bytes stands in for the key of a different installation.
    const QByteArray otherKey(32, 'k');
    const QString mail = ProtectStoredSecret("their-mail-pw", otherKey);
    const QString eway = ProtectStoredSecret("their-eway-pw", otherKey);
    session.CompanyDb->execute("UPDATE Company SET OT3 = ?, OT10 = ?", {mail, eway});

    CompanyInformationStore store(session);
    CompanyInformation info = store.load();
    // Secrets that cannot be read with this installation's key are shown as empty.
    EXPECT_TRUE(info.mailPassword.isEmpty());
    EXPECT_TRUE(info.ewayPassword.isEmpty());
    info.city = "Madurai";
    // An apply that leaves these empty fields empty keeps both stored secrets unchanged, under the
    // other key.
    store.apply(info);
    EXPECT_EQ(column("city"), "Madurai");
    EXPECT_EQ(ReadStoredSecret(column("OT3"), otherKey), "their-mail-pw");
    EXPECT_EQ(ReadStoredSecret(column("OT10"), otherKey), "their-eway-pw");

    // A newly typed mail password replaces only OT3, now protected with this installation's key,
    // while OT10 keeps its foreign value.
    info.mailPassword = "new-mail-pw";
    store.apply(info);
    EXPECT_EQ(ReadStoredSecret(column("OT3"), key()), "new-mail-pw");
    EXPECT_EQ(ReadStoredSecret(column("OT10"), otherKey), "their-eway-pw");
}

TEST_F(CompanyInformationTest, CountryNameAndEmptyPassword)
{
    CompanyInformationStore store(session);
    CompanyInformation info = store.load();
    // The full entry goes to OM3 and the name without spaces or code to Country: "Sri Lanka
    // {94}" gives "SriLanka".
    info.countryEntry = "Sri Lanka   {94}";
    info.mailPassword.clear();
    info.companyName = "O'Neil & Sons";
    store.apply(info);
    EXPECT_EQ(column("Country"), "SriLanka");
    EXPECT_EQ(column("OM3"), "Sri Lanka   {94}");
    // Here the cleared password is written as an empty OT3.
    EXPECT_EQ(column("OT3"), "");
    EXPECT_EQ(column("CompanyName"), "O'Neil & Sons");
}

// A bare two-column Company table with no row: load returns an empty record. apply throws DbError
// before the session is updated, so the GSTIN stays empty.
TEST_F(CompanyTest, NoCompanyRowLoadsEmptyAndApplyChangesNothing)
{
    session.CompanyDb = Database::open(install.path("x.mdb"), Database::OpenMode::ReadWriteCreate);
    session.CompanyDb->execute("CREATE TABLE Company (CompanyName TEXT, OT3 TEXT)");
    CompanyInformationStore store(session);
    EXPECT_TRUE(store.load().companyName.isEmpty());
    // The update names columns this table lacks: the error reaches the caller.
    EXPECT_THROW(store.apply(CompanyInformation{}), DbError);
    EXPECT_TRUE(session.CompanyGSTIN.isEmpty());
}

TEST(CountryList, EntriesAndNames)
{
    // countryIndexOf needs the full entry: Zimbabwe, the last of 234, is at 233, while the bare
    // "India" gives -1.
    ASSERT_EQ(CountryList().size(), 234);
    EXPECT_EQ(CountryList().at(kIndiaCountryIndex), "India   {91}");
    EXPECT_EQ(CountryList().at(kPakistanCountryIndex), "Pakistan   {92}");
    EXPECT_EQ(CountryList().first(), "Afghanistan   {93}");
    EXPECT_EQ(countryNameOf("New Zealand  {64}"), "NewZealand");
    EXPECT_EQ(countryNameOf("Bhutan"), "Bhutan");
    EXPECT_EQ(countryNameOf(""), "");
    EXPECT_EQ(countryIndexOf("Zimbabwe   {263}"), 233);
    EXPECT_EQ(countryIndexOf("India"), -1);
}

// Financial year reset and data freeze, on a created company.
TEST_F(CompanyInformationTest, FinancialYearResetRefusesReversedRange)
{
    Database& db = *session.CompanyDb;
    // A reversed range throws, and the stored year is left unchanged.
    EXPECT_THROW(resetFinancialYear(db, QDate(2026, 4, 1), QDate(2026, 3, 31)), std::invalid_argument);
    EXPECT_EQ(readFinancialYear(db)->start, QDate(2025, 4, 1));
    resetFinancialYear(db, QDate(2025, 1, 1), QDate(2025, 12, 31));
    EXPECT_EQ(readFinancialYear(db)->start, QDate(2025, 1, 1));
    EXPECT_EQ(readFinancialYear(db)->end, QDate(2025, 12, 31));
    // A one-day year is a usable range.
    EXPECT_TRUE(financialYearRangeProblem(QDate(2025, 1, 1), QDate(2025, 1, 1)).isEmpty());
}

TEST_F(CompanyInformationTest, FreezeSettings)
{
    Database& db = *session.CompanyDb;
    FreezeSettings initial = readFreezeSettings(db);
    // A created company starts with nothing frozen, no freeze date and no record of a last apply.
    EXPECT_FALSE(initial.entries || initial.accountOpening || initial.itemOpening);
    EXPECT_FALSE(initial.freezeDate.isValid());
    EXPECT_TRUE(initial.lastApplied.isEmpty());

    db.execute("UPDATE FinancialYear SET OT1 = 'y', OT2 = 'Y'");
    FreezeSettings read = readFreezeSettings(db);
    // Only an exact capital "Y" turns a flag on, so a lower-case 'y' reads as off.
    EXPECT_FALSE(read.entries);  // only "Y" exactly counts
    EXPECT_TRUE(read.accountOpening);

    FreezeSettings off;
    off.freezeDate = QDate(2025, 9, 30);
    // Flags that are off are written as "N", and the freeze date goes to OD1. The time of the
    // apply is written to OT5 as day-month-year and then the time, and either hour form is
    // accepted.
    applyFreezeSettings(db, off, QDateTime(QDate(2025, 10, 2), QTime(14, 5, 9)));
    auto rs = db.query("SELECT * FROM FinancialYear");
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.text("OT1"), "N");
    EXPECT_EQ(rs.text("OT2"), "N");
    EXPECT_EQ(rs.text("OT3"), "N");
    EXPECT_EQ(rs.date("OD1"), QDate(2025, 9, 30));
    EXPECT_TRUE(rs.text("OT5").startsWith("02-10-2025 ")) << rs.text("OT5").toStdString();
    EXPECT_TRUE(rs.text("OT5").contains("05:09") || rs.text("OT5").contains("5:09")) << rs.text("OT5").toStdString();
}

}  // namespace
}  // namespace corvane
