/*
 * Runs the Database wrapper against real files in a temporary folder. The fixture opens a fresh
 * Test.mdb with an Account table before every test, and each test then drives it through execute,
 * query, scalar and the row getters. Together they check opening errors, value binding, typed
 * getters on null and mistyped data, case-insensitive text, transactions that nest, a second
 * connection waiting for a writer, and whole-file copies.
 */
#include "platform/database.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace corvane {
namespace {

// Every test gets its own folder and file, so no rows carry over between tests. The NOCASE
// collations make AccountName and Remark compare without regard to letter case.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Only this open creates the file. The default mode used elsewhere refuses a missing file
        // and does not create it.
        db = Database::open(path(), Database::OpenMode::ReadWriteCreate);
        db->executeScript(
            "CREATE TABLE Account (AccountID INTEGER, AccountName TEXT COLLATE NOCASE, OpBal REAL, "
            "OpDate TEXT, Photo BLOB, Remark TEXT COLLATE NOCASE);");
    }
    QString path() const { return dir.filePath("Test.mdb"); }
    int count() const { return db->scalar("SELECT count(*) FROM Account").toInt(); }

    QTemporaryDir dir;
    DatabasePtr db;
};

TEST_F(DatabaseTest, OpeningAMissingFileFailsWithTheEnginesError)
{
    try {
        (void)Database::open(dir.filePath("Nothing.mdb"));
        FAIL() << "opened a missing file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), kDbCantOpen);
        EXPECT_EQ(e.description(), "unable to open database file");
        // The message text is "Error", the code, a line break, a space and the engine's
        // description.
        EXPECT_EQ(errorMessageText(e), "Error 14\n unable to open database file");
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("Nothing.mdb")));
}

TEST_F(DatabaseTest, OpeningAFileThatIsNoDatabaseFailsAtOnce)
{
    QFile bad(dir.filePath("Bad.mdb"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // A file of 2048 'z' bytes has no valid header, and open must reject it at once rather than at
    // the first query.
    bad.write(QByteArray(2048, 'z'));
    bad.close();
    try {
        (void)Database::open(bad.fileName());
        FAIL() << "opened a damaged file";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), 26);  // not a database
        EXPECT_FALSE(e.description().isEmpty());
    }
}

TEST_F(DatabaseTest, ValuesAreBoundNeverPasted)
{
    // The quotes and SQL in this string are bound as a value. The row must store it word for word,
    // and the table must survive.
    const QString hostile = "O'Brien'); DROP TABLE Account; --";
    db->execute("INSERT INTO Account (AccountID, AccountName, OpBal, OpDate) VALUES (?, ?, ?, ?)",
                {1, hostile, 617.25, QDate(2024, 4, 1)});
    auto rs = db->query("SELECT * FROM Account WHERE AccountName = ?", {hostile});
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.text("AccountName"), hostile);
    EXPECT_EQ(rs.number("OpBal"), 617.25);
    EXPECT_EQ(rs.text("OpDate"), "2024-04-01");  // dates are stored as ISO text
    EXPECT_EQ(rs.date("OpDate"), QDate(2024, 4, 1));
    EXPECT_FALSE(rs.next());
    EXPECT_TRUE(db->tableExists("account"));
}

TEST_F(DatabaseTest, WrongNumberOfValuesIsRefused)
{
    // Both too few and too many values are refused, and neither statement inserts a row.
    EXPECT_THROW(db->execute("INSERT INTO Account (AccountID, AccountName) VALUES (?, ?)", {1}), DbError);
    EXPECT_THROW(db->execute("INSERT INTO Account (AccountID) VALUES (?)", {1, 2}), DbError);
    EXPECT_EQ(count(), 0);
}

TEST_F(DatabaseTest, GettersAreNullSafeAndColumnNamesIgnoreCase)
{
    db->execute("INSERT INTO Account (AccountID) VALUES (?)", {7});
    auto rs = db->query("SELECT * FROM Account");
    ASSERT_TRUE(rs.next());
    // Column names match regardless of case. NULL reads as "", 0.0, an invalid date or empty
    // bytes, and only an unknown column throws.
    EXPECT_EQ(rs.integer("accountid"), 7);
    EXPECT_TRUE(rs.isNull("ACCOUNTNAME"));
    EXPECT_EQ(rs.text("AccountName"), "");
    EXPECT_EQ(rs.number("OpBal"), 0.0);
    EXPECT_FALSE(rs.date("OpDate").isValid());
    EXPECT_TRUE(rs.bytes("Photo").isEmpty());
    EXPECT_THROW((void)rs.text("NoSuchColumn"), DbError);
}

TEST_F(DatabaseTest, TextNumbersReadAsTheirLeadingNumber)
{
    db->execute("INSERT INTO Account (AccountID, Remark) VALUES (1, ?)", {QString("1,500.50 Dr")});
    auto rs = db->query("SELECT * FROM Account");
    ASSERT_TRUE(rs.next());
    // "1,500.50 Dr" reads as 1500.5. The comma is taken as a thousands separator and the trailing
    // text is ignored.
    EXPECT_EQ(rs.number("Remark"), 1500.5);
}

TEST_F(DatabaseTest, BlobsAndTextsRoundTrip)
{
    // The length 9 is given so that the bytes after the embedded zero byte stay in the array.
    const QByteArray picture("\x89PNG\r\n\0\x01\x02", 9);
    db->execute("INSERT INTO Account (AccountID, AccountName, Photo) VALUES (1, ?, ?)", {QString::fromUtf8("Ganesh ₹ Traders"), picture});
    auto rs = db->query("SELECT * FROM Account");
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.bytes("Photo"), picture);
    EXPECT_EQ(rs.text("AccountName"), QString::fromUtf8("Ganesh ₹ Traders"));
}

TEST_F(DatabaseTest, TextComparisonIgnoresLetterCase)
{
    db->execute("INSERT INTO Account (AccountID, AccountName) VALUES (1, 'Cash')");
    EXPECT_EQ(db->scalar("SELECT AccountID FROM Account WHERE AccountName = ?", {"CASH"}).toInt(), 1);
    // NOCASE equality is not a prefix match: "Cas" finds no row, so scalar returns an invalid
    // QVariant.
    EXPECT_FALSE(db->scalar("SELECT AccountID FROM Account WHERE AccountName = ?", {"Cas"}).isValid());
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted)
{
    {
        // Leaving the scope without commit undoes both inserts.
        Transaction tx(*db);
        db->execute("INSERT INTO Account (AccountID) VALUES (1)");
        db->execute("INSERT INTO Account (AccountID) VALUES (2)");
    }
    EXPECT_EQ(count(), 0);
    {
        Transaction tx(*db);
        db->execute("INSERT INTO Account (AccountID) VALUES (1)");
        tx.commit();
    }
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(db->inTransaction());
}

TEST_F(DatabaseTest, FailedStepInsideATransactionLeavesNothingBehind)
{
    try {
        // The second execute throws out of the block, and the uncommitted tx then undoes the first
        // insert.
        Transaction tx(*db);
        db->execute("INSERT INTO Account (AccountID) VALUES (1)");
        db->execute("INSERT INTO NoSuchTable VALUES (1)");
        tx.commit();
    } catch (const DbError&) {
    }
    EXPECT_EQ(count(), 0);
}

TEST_F(DatabaseTest, NestedTransactionJoinsTheOuterOne)
{
    {
        Transaction outer(*db);
        db->execute("INSERT INTO Account (AccountID) VALUES (1)");
        {
            // The inner unit joins the outer one on the same connection. Its commit does not end
            // the transaction, which stays open until the outer unit finishes.
            Transaction inner(*db);
            db->execute("INSERT INTO Account (AccountID) VALUES (2)");
            inner.commit();
        }
        EXPECT_TRUE(db->inTransaction());
        // The outer unit never commits: the inner one's row goes with it.
    }
    EXPECT_EQ(count(), 0);

    // An inner unit that gives up spoils the whole unit: the outer commit fails.
    Transaction outer(*db);
    db->execute("INSERT INTO Account (AccountID) VALUES (1)");
    {
        // This inner unit ends without commit, which spoils the outer unit. The outer commit then
        // throws, and both rows are gone.
        Transaction inner(*db);
        db->execute("INSERT INTO Account (AccountID) VALUES (2)");
    }
    EXPECT_THROW(outer.commit(), DbError);
    EXPECT_EQ(count(), 0);
}

TEST_F(DatabaseTest, SecondConnectionWaitsForAWriterInsteadOfFailing)
{
    DatabasePtr other = Database::open(path());
    auto writer = std::make_unique<Transaction>(*db);
    db->execute("INSERT INTO Account (AccountID) VALUES (1)");
    // The writer commits from another thread after 300 ms. The second connection's insert must
    // wait for that commit instead of failing as busy.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writer->commit();
    });
    other->execute("INSERT INTO Account (AccountID) VALUES (2)");  // blocks until the commit
    release.join();
    EXPECT_EQ(count(), 2);
}

TEST_F(DatabaseTest, CopyIsAWholeConsistentDatabase)
{
    db->execute("INSERT INTO Account (AccountID, AccountName) VALUES (1, 'Cash')");
    const QString target = dir.filePath("Copy.mdb");
    db->copyTo(target);
    DatabasePtr copy = Database::open(target);
    EXPECT_EQ(copy->scalar("SELECT AccountName FROM Account").toString(), "Cash");
    // A finished copy must leave no file with the ".partial" suffix, and a target folder that does
    // not exist makes copyTo throw.
    EXPECT_FALSE(QFile::exists(target + ".partial"));
    EXPECT_THROW(db->copyTo(dir.filePath("no/such/folder/Copy.mdb")), DbError);
}

}  // namespace
}  // namespace corvane
