// Finding and listing companies, the GST status values, the details band's
// reads and the opening of a company, on real company databases.
#include "company/companydetails.h"
#include "company/companylist.h"
#include "company/companyopening.h"
#include "company/gststatus.h"

#include "companyfolders.h"
#include "shell/reportdatasource.h"


namespace corvane {
namespace {

using testing::CompanyFolderTest;
using testing::CompanySpec;

// Scans every folder with the same filter and joins the rows in folder order, so callers check
// order too; the text after EXPECT_FALSE is only evaluated when the expectation fails, which is
// the only time scan.failure holds a value. A failing folder is recorded but the loop goes on.
std::vector<CompanyListRow> listAll(const QStringList& folders, const CompanyListFilter& filter = {})
{
    std::vector<CompanyListRow> rows;
    for (const QString& folder : folders) {
        FolderScan scan = scanCompanyFolder(folder, filter);
        EXPECT_FALSE(scan.failure) << folder.toStdString() << ": " << scan.failure->description.toStdString();
        rows.insert(rows.end(), scan.rows.begin(), scan.rows.end());
    }
    return rows;
}

// Keeps only the names, in row order, so one comparison checks both which companies were listed
// and their order.
QStringList names(const std::vector<CompanyListRow>& rows)
{
    QStringList list;
    for (const CompanyListRow& row : rows)
        list.append(row.companyName);
    return list;
}

TEST_F(CompanyFolderTest, WalkGoesLevelByLevelAndSkipsNothingBelow)
{
    // The three names mix letter case and one goes two levels down, so the expected list shows
    // both the level-by-level order and how siblings are sorted.
    for (const char* path : {"B/Deep/Deeper", "a", "C"})
        QDir(dataFolder()).mkpath(QLatin1String(path));
    const FolderWalk walk = walkFolders(dataFolder());
    EXPECT_TRUE(walk.failures.empty());
    const QString d = QDir::cleanPath(dataFolder());
    // All first-level folders come before B/Deep, and siblings come out as a, B, C regardless of
    // case, where plain character order would give B, C, a; the root comes first and paths are
    // cleaned, hence d built with cleanPath.
    EXPECT_EQ(walk.folders, (QStringList{d, d + "/a", d + "/B", d + "/C", d + "/B/Deep", d + "/B/Deep/Deeper"}));

    // A root that does not exist yields no folders and a single failure numbered 76, the number
    // the list window shows as "Path not found".
    const FolderWalk missing = walkFolders(dataFolder() + "/nowhere");
    EXPECT_TRUE(missing.folders.isEmpty());
    ASSERT_EQ(missing.failures.size(), 1u);
    EXPECT_EQ(missing.failures.front().number, 76);
}

TEST_F(CompanyFolderTest, ListsVisibleCompaniesWithTheirYearAndStampsIt)
{
    const QString sunrise = makeCompany({"Data 1", "Sunrise Traders", "Jaipur"});
    makeCompany({"Data 2", "Moonlight Stores", "Udaipur", QDate(2025, 4, 1), QDate(2026, 3, 31)});
    // The 7 after the two empty dates gives this company a nonzero hidden id, so the unfiltered
    // listing leaves it out.
    makeCompany({"Data 3", "Secret Holdings", "Ajmer", {}, {}, 7});
    CompanySpec otherCase{"Data 4", "Case Traders", "Kota"};
    // A database file named in other letter case must still be found.
    otherCase.fileName = QStringLiteral("ZEVAVEREZU12.mdb");
    makeCompany(otherCase);
    makeCompany({"Group/Data 5", "Nested Mart", "Alwar"});

    const auto rows = listAll(walkFolders(dataFolder()).folders);
    // Order follows the walk: Data 1, 2 and 4 from the first level (3 is hidden), then Group/Data
    // 5 from the level below.
    EXPECT_EQ(names(rows), (QStringList{"Sunrise Traders", "Moonlight Stores", "Case Traders", "Nested Mart"}));
    // The database path keeps the file name as it is spelled on disk.
    EXPECT_EQ(rows[2].databasePath, QDir::cleanPath(dataFolder()) + "/Data 4/ZEVAVEREZU12.mdb");
    const CompanyListRow& first = rows.front();
    EXPECT_EQ(first.city, "Jaipur");
    EXPECT_EQ(first.financialYear, "01-04-2024 To 31-03-2025");
    EXPECT_EQ(rows[1].financialYear, "01-04-2025 To 31-03-2026");
    EXPECT_EQ(first.folder, QDir::cleanPath(sunrise));
    EXPECT_EQ(first.databasePath, QDir::cleanPath(sunrise) + "/Zevaverezu12.mdb");
    // Listing writes the year start into Company.OD2 as an ISO date; a fresh connection reads it
    // back.
    EXPECT_EQ(openCompanyFile(sunrise)->scalar("SELECT OD2 FROM Company").toString(), "2024-04-01");
}

TEST_F(CompanyFolderTest, FilterBySearchAndHiddenId)
{
    makeCompany({"Data 1", "Sunrise Traders", "Jaipur"});
    // An explicit hidden id of 0 counts as visible, so this company lists with the unhidden ones.
    makeCompany({"Data 2", "Sunny Side Cafe", "Jaipur", {}, {}, 0});
    makeCompany({"Data 3", "Moonlight Stores", "Udaipur"});
    makeCompany({"Data 4", "Secret Holdings", "Ajmer", {}, {}, 5});
    makeCompany({"Data 5", "Summit Hidden", "Ajmer", {}, {}, 5});
    const QStringList folders = walkFolders(dataFolder()).folders;

    struct Case {
        const char* search;
        qint16 hiddenId;
        QStringList expected;
    };
    // Matching ignores letter case ("SUNR"), id 6 matches nothing because only companies with
    // exactly that id show, and the id combines with the search ("su" under 5 gives only Summit
    // Hidden).
    const Case cases[] = {
        {"", 0, {"Sunrise Traders", "Sunny Side Cafe", "Moonlight Stores"}},
        {"su", 0, {"Sunrise Traders", "Sunny Side Cafe"}},
        {"SUNR", 0, {"Sunrise Traders"}},
        {"x", 0, {}},
        {"", 5, {"Secret Holdings", "Summit Hidden"}},
        {"su", 5, {"Summit Hidden"}},
        {"", 6, {}},
        {"%", 0, {}},  // typed text is never a pattern
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's search text and id.
        SCOPED_TRACE(std::string(c.search) + " / " + std::to_string(c.hiddenId));
        EXPECT_EQ(names(listAll(folders, {QString::fromLatin1(c.search), c.hiddenId})), c.expected);
    }
}

TEST_F(CompanyFolderTest, DamagedDatabaseIsReportedAndListsNothing)
{
    makeCompany({"Data 1", "Sunrise Traders", "Jaipur"});
    const QString broken = makeCompany({"Data 2", "Broken Books", "Jaipur"});
    install.damage("Data/Data 2/Zevaverezu12.mdb");

    // Scanning the damaged folder gives no rows and a failure with a nonzero number rather than
    // throwing.
    const FolderScan scan = scanCompanyFolder(broken, {});
    EXPECT_TRUE(scan.rows.empty());
    ASSERT_TRUE(scan.failure);
    EXPECT_NE(scan.failure->number, 0);
    // The intact folder scans as before, so one damaged database does not affect the others.
    EXPECT_EQ(scanCompanyFolder(QDir(dataFolder()).filePath("Data 1"), {}).rows.size(), 1u);
}

TEST_F(CompanyFolderTest, UnreadableYearLeavesThePeriodEmpty)
{
    const QString garbled = makeCompany({"Data 1", "Garbled Year", "Jaipur"});
    openCompanyFile(garbled)->execute("UPDATE FinancialYear SET StartDate = 'sometime', EndDate = NULL");
    const QString noTable = makeCompany({"Data 2", "No Year Table", "Jaipur"});
    openCompanyFile(noTable)->execute("DROP TABLE FinancialYear");

    const auto rows = listAll(walkFolders(dataFolder()).folders);
    // Both companies still list; only their period is affected.
    ASSERT_EQ(names(rows), (QStringList{"Garbled Year", "No Year Table"}));
    EXPECT_EQ(rows[0].financialYear, "");
    EXPECT_EQ(rows[1].financialYear, "");
    // With no readable year, listing writes nothing into OD2.
    EXPECT_TRUE(openCompanyFile(garbled)->scalar("SELECT OD2 FROM Company").isNull());
}

TEST(CompanyListText, StatusColumn)
{
    // With both parts empty the text is empty, not the labels with blanks.
    EXPECT_EQ(gstStatusText("", ""), "");
    EXPECT_EQ(gstStatusText("Monthly", "Audit"), "GST Return :  Monthly       ,          AUDIT :  Audit");
    // With only one part set, the whole template still shows with the other left blank.
    EXPECT_EQ(gstStatusText("", "Non Audit"), "GST Return :         ,          AUDIT :  Non Audit");
    EXPECT_EQ(gstStatusText("Quaterly", ""), "GST Return :  Quaterly       ,          AUDIT :  ");
}

TEST_F(CompanyFolderTest, StatusValuesRoundTripAndNotSetIsNull)
{
    const QString folder = makeCompany({"Data 1", "Sunrise Traders", "Jaipur"});
    auto db = openCompanyFile(folder);
    db->execute("INSERT INTO Salesman (SalesmanName) VALUES ('Zed Law'), ('D''Souza & Co')");
    // The list starts with the " ----N.A----" entry, then the names sorted, the doubled SQL quote
    // stored as one quote.
    EXPECT_EQ(readAdvocateItems(*db), (QStringList{" ----N.A----", "D'Souza & Co", "Zed Law"}));

    // A new company has a Company row, so reading yields a status, but with all four values unset.
    const std::optional<GstStatus> fresh = readGstStatus(*db);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->returnPeriod || fresh->audit || fresh->auditStatus || fresh->advocate);

    // The audit value is nullopt so the test can see an unset value stored as NULL in
    // Company.Add14.
    applyGstStatus(*db, {QStringLiteral("Monthly"), std::nullopt, QStringLiteral("Audit Pending"), QStringLiteral("D'Souza & Co")});
    const GstStatus stored = readGstStatus(*db).value();
    EXPECT_EQ(stored.returnPeriod, "Monthly");
    EXPECT_FALSE(stored.audit);
    EXPECT_TRUE(db->scalar("SELECT Add14 FROM Company").isNull());
    EXPECT_EQ(stored.auditStatus, "Audit Pending");
    EXPECT_EQ(stored.advocate, "D'Souza & Co");

    db->execute("DELETE FROM Company");
    // With no Company row, reading gives nullopt and applying throws DbError.
    EXPECT_FALSE(readGstStatus(*db));
    EXPECT_THROW(applyGstStatus(*db, {}), DbError);
}

TEST_F(CompanyFolderTest, LastEntryIsTheNewestById)
{
    const QString folder = makeCompany({"Data 1", "Sunrise Traders", "Jaipur"});
    auto db = openCompanyFile(folder);
    EXPECT_EQ(lastEntryText(readNewestVoucher(*db)), "Last Entry Date :   ");
    db->execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES "
                "(1, '2025-03-30', 99), (3, '2024-05-02', 1250.5), (2, '2025-01-01', 10)");
    // The newest is chosen by VoucherID, not by date: id 3 beats the later 2025-03-30, and its
    // 1250.5 prints with two decimals and the date as dd-MM-yyyy.
    EXPECT_EQ(lastEntryText(readNewestVoucher(*db)), "Last Entry Date :   02-05-2024 , Amt :  1250.50");
    db->execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES (4, '2024-06-01', NULL)");
    // Id 4 is now newest; its NULL amount prints as 0.00.
    EXPECT_EQ(lastEntryText(readNewestVoucher(*db)), "Last Entry Date :   01-06-2024 , Amt :  0.00");
}

TEST_F(CompanyFolderTest, OpeningSetsTheCompanyAndUpgradesIt)
{
    const QString folder = QDir::cleanPath(makeCompany({"Data 1", "Sunrise Traders", "Jaipur"}));
    // Dropping a column lets the test see that opening upgrades the database by adding it back.
    openCompanyFile(folder)->execute("ALTER TABLE Company DROP COLUMN Manufacturer");

    ASSERT_TRUE(openCompany(session, folder));
    EXPECT_EQ(session.CompanyFolder, folder);
    ASSERT_TRUE(session.CompanyDb);
    EXPECT_EQ(session.CompanyDb->path(), folder + "/Zevaverezu12.mdb");
    EXPECT_TRUE(session.CompanyDb->columnExists("Company", "Manufacturer"));
    // Opening also points the report data source at the company database.
    EXPECT_EQ(readReportDataSource().database, folder + "/Zevaverezu12.mdb");

    // A folder without its database: the folder is named, the open company stays.
    const QString empty = QDir(dataFolder()).filePath("Data 2");
    QDir().mkpath(empty);
    // Kept to compare by pointer: the failure must leave the very same database object in the
    // session.
    const DatabasePtr before = session.CompanyDb;
    EXPECT_FALSE(openCompany(session, empty));
    EXPECT_EQ(session.CompanyFolder, empty);
    EXPECT_EQ(session.CompanyDb, before);
    // Opening does not create a missing database.
    EXPECT_FALSE(QFileInfo::exists(empty + "/Zevaverezu12.mdb"));

    // A database file named in another letter case opens as the company's own.
    CompanySpec otherCase{"Data 3", "Case Traders", "Kota"};
    otherCase.fileName = QStringLiteral("zevaverezu12.MDB");
    const QString cased = QDir::cleanPath(makeCompany(otherCase));
    ASSERT_TRUE(openCompany(session, cased));
    // The session and the report source keep the file name spelled as on disk.
    EXPECT_EQ(session.CompanyDb->path(), cased + "/zevaverezu12.MDB");
    EXPECT_EQ(readReportDataSource().database, cased + "/zevaverezu12.MDB");
}

}  // namespace
}  // namespace corvane
