// The home panel's facts and status line, its receivable line and the diary's
// storage, on a company database made from the template.

#include "homefixture.h"
#include "shell/diary.h"
#include "shell/homepanelfacts.h"
#include "shell/onlineprobe.h"
#include "shell/receivables.h"

#include <QElapsedTimer>
#include <QTcpServer>

namespace corvane {
namespace {

using testing::HomeTest;

// ---- receivable line -------------------------------------------------------

struct ReceivableCase {
    const char* name;
    // Each case's fill receives the fixture so it can insert its own accounts and postings through
    // addAccount and post.
    std::function<void(HomeTest&)> fill;
    const char* text;
};

TEST_F(HomeTest, ReceivableLineWorkedExamples)
{
    const std::vector<ReceivableCase> cases = {
        {"two debtors in name order",
         [](HomeTest& t) {
             // Entries come in name order, so City Stores precedes Star Traders; each starts with
             // " , ", joins name and city with '-' and prints the balance with two decimals
             // (2500.5 becomes 2500.50).
             t.addAccount(10, "Star Traders", 16, "D", 15000, "Pune");
             t.addAccount(11, "City Stores", 16, "D", 2500.5, "Delhi");
         },
         " , City Stores-Delhi Bal :-2500.50 , Star Traders-Pune Bal :-15000.00"},
        {"a creditor with a debit balance is listed",
         [](HomeTest& t) { t.addAccount(10, "Supplier", 17, "D", 40, "Agra"); },
         " , Supplier-Agra Bal :-40.00"},
        {"groups 99 and 100 are party groups, others are not",
         [](HomeTest& t) {
                          // Accounts in groups 99 and 100 are listed; 160 and 11 are not, which
                          // the expected text shows by stopping after B.
                          t.addAccount(10, "A", 99, "D", 1, "X");
             t.addAccount(11, "B", 100, "D", 2, "Y");
             t.addAccount(12, "C", 160, "D", 3, "Z");  // a group under 16
             t.addAccount(13, "D", 11, "D", 4, "W");
         },
         " , A-X Bal :-1.00 , B-Y Bal :-2.00"},
        {"credit opening with postings: -100 + 300 - 150",
         [](HomeTest& t) {
                          // Credit opening 100 counts as -100, then +300 debit and -150 credit
                          // give 50, shown as 50.00; the 999 posting on account 11 has no matching
                          // account row and must not count.
                          t.addAccount(10, "Ravi", 16, "C", 100, "Pune");
             t.post(10, "D", 300);
             t.post(10, "C", 150);
             t.post(11, "D", 999);  // another account's posting
         },
         " , Ravi-Pune Bal :-50.00"},
        {"a null city leaves nothing between the dash and the balance",
         [](HomeTest& t) { t.addAccount(10, "Ravi", 16, "D", 5, QVariant()); },
         " , Ravi- Bal :-5.00"},
        {"zero and credit balances are left out, also after rounding",
         [](HomeTest& t) {
                          // Zero nets 100 - 100 = 0, Owed has a credit balance, and Tiny nets 0.1
                          // + 0.2 - 0.3, which in doubles leaves a tiny remainder that rounds to
                          // 0.00, so all three are dropped and the text is empty.
                          t.addAccount(10, "Zero", 16, "D", 100, "P");
             t.post(10, "C", 100);
             t.addAccount(11, "Owed", 16, "C", 20, "Q");
             t.addAccount(12, "Tiny", 16, "D", 0.1, "R");
             t.post(12, "D", 0.2);
             t.post(12, "C", 0.3);
         },
         ""},
    };
    for (const ReceivableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Account and Ledger are emptied before each case so rows from earlier cases never add to
        // the current one.
        company().execute("DELETE FROM Account");
        company().execute("DELETE FROM Ledger");
        c.fill(*this);
        // LoadReceivable returns the text built so far plus an optional error message; a
        // successful build has no error.
        const ReceivableText built = LoadReceivable(company());
        EXPECT_FALSE(built.error.has_value());
        EXPECT_EQ(built.text, QString::fromUtf8(c.text));
    }
}

TEST_F(HomeTest, ReceivableAnEmptyOpeningBalanceStopsTheBuildKeepingEarlierAccounts)
{
    // Alpha is written before the null opening balance of Beta is reached, so its entry stays; the
    // build stops there, and Gamma is left out although its balance is a debit.
    addAccount(10, "Alpha", 16, "D", 10, "P");
    addAccount(11, "Beta", 16, "D", QVariant(), "Q");
    addAccount(12, "Gamma", 16, "D", 30, "R");
    const ReceivableText built = LoadReceivable(company());
    EXPECT_EQ(built.text, " , Alpha-P Bal :-10.00");
    ASSERT_TRUE(built.error.has_value());
    EXPECT_EQ(*built.error, errorMessageText(94, "Invalid use of Null"));
}

TEST_F(HomeTest, ReceivableAFailingQueryIsReported)
{
    // Without the Ledger table the query fails before any entry is built, so the text stays empty
    // and the error carries the "Error " form of the message.
    company().execute("DROP TABLE Ledger");
    const ReceivableText built = LoadReceivable(company());
    EXPECT_TRUE(built.text.isEmpty());
    ASSERT_TRUE(built.error.has_value());
    EXPECT_TRUE(built.error->startsWith("Error "));
}

// ---- status line and update notice -----------------------------------------

TEST_F(HomeTest, StatusLineOfTheWorkedExample)
{
    // Worked example: the backup was taken on 14 Dec at 18:10:05 and today is 15 Dec, so it shows
    // 14-Dec-26 6:10:05 PM and 1 day ago; the only voucher supplies 14-12-2026 and 1250.00.
    company().execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES (1, '2026-12-14', 1250)");
    session.CompanyListDb->execute("UPDATE Path SET OD1 = '2026-12-14 18:10:05'");
    EXPECT_EQ(homeStatusLine("Office Laser", readLastBackup(*session.CompanyListDb), QDate(2026, 12, 15),
                             readLatestVoucher(company())),
              "Default Printer : Office Laser , Last Backup Date : 14-Dec-26 6:10:05 PM(ago 1 Days),"
              "Entry Upto : 14-12-2026,1250.00");
}

TEST_F(HomeTest, LastEntryIsTheHighestVoucherIdAndAbsentWithoutVouchers)
{
    // With no voucher the Entry Upto part is left out, and with no backup the date and the day
    // count are both empty, leaving two blanks in "(ago  Days)".
    EXPECT_FALSE(readLatestVoucher(company()).has_value());
    EXPECT_EQ(homeStatusLine("P", std::nullopt, QDate(2026, 1, 1), readLatestVoucher(company())),
              "Default Printer : P , Last Backup Date : (ago  Days)");

    // The voucher with the highest id, 7, wins even though id 3 has a later date; 10.005 is shown
    // as 10.01, and the NULL amount of id 5 has no effect because 5 is not the highest id.
    company().execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES (7, '2026-01-05', 10.005)");
    company().execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES (3, '2026-03-01', 99)");
    company().execute("INSERT INTO Voucher (VoucherID, EntryDate, TotalAmount) VALUES (5, '2026-02-01', NULL)");
    const auto entry = readLatestVoucher(company());
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entryUptoText(entry), ",Entry Upto : 05-01-2026,10.01");
}

TEST_F(HomeTest, ABackupMadeTodayIsZeroDaysAgoAndMidnightShowsNoTime)
{
    // A backup taken at exactly midnight prints only the date, and with the same day as today the
    // count is 0.
    session.CompanyListDb->execute("UPDATE Path SET OD1 = '2026-03-04 00:00:00'");
    EXPECT_EQ(homeStatusLine("P", readLastBackup(*session.CompanyListDb), QDate(2026, 3, 4), std::nullopt),
              "Default Printer : P , Last Backup Date : 04-Mar-26(ago 0 Days)");
}

TEST_F(HomeTest, UpdateNoticeTextsAndTheStampComparison)
{
    EXPECT_FALSE(readUpdateNotice(*session.InfoDb).has_value());
    // The notice shown comes from the 2022 row, which is both the later date and the later insert;
    // its date prints as dd-MM-yyyy with the stamp after '#'.
    session.InfoDb->execute("INSERT INTO Printing6 (FromDate, t1) VALUES ('2018-08-25', '181001')");
    session.InfoDb->execute("INSERT INTO Printing6 (FromDate, t1) VALUES ('2022-03-05', '030323')");
    const auto notice = readUpdateNotice(*session.InfoDb);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(updateDateText(*notice), "Update Dt : 05-03-2022(#030323)");
    EXPECT_EQ(updateLinkText("030323"),
              "New Update of Our ERP (Ver. #030323) is available.... Double Click here to Download Now");

    // All five cases agree with a text comparison in which a candidate equal to or above the build
    // stamp without its '#' counts as newer; "181001" therefore counts as newer than "030322 ".
    EXPECT_FALSE(updateIsNewer("030322", "#030322 "));  // sorts before "030322 "
    EXPECT_TRUE(updateIsNewer("030322 ", "#030322 "));
    EXPECT_TRUE(updateIsNewer("030323", "#030322 "));
    EXPECT_FALSE(updateIsNewer("030321", "#030322 "));
    EXPECT_TRUE(updateIsNewer("181001", "#030322 "));
}

TEST_F(HomeTest, ReceivablesSwitchIsOnlyY)
{
    // With the option unset the switch is off; only an upper-case "Y" turns it on, so "y" is
    // rejected.
    EXPECT_FALSE(readReceivablesSwitch(company()));
    setOption("OT74", "y");
    EXPECT_FALSE(readReceivablesSwitch(company()));
    setOption("OT74", "Y");
    EXPECT_TRUE(readReceivablesSwitch(company()));
}

TEST(OnlineProbe, ConnectsToALocalListenerAndFailsOnAClosedPort)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The address is host:port and the second argument is the timeout in milliseconds; a live
    // listener answers true.
    EXPECT_TRUE(probeOnline(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()), 2000));
    const quint16 port = server.serverPort();
    // Once the listener is closed the same port refuses the connection, so the probe reports
    // offline.
    server.close();
    EXPECT_FALSE(probeOnline(QStringLiteral("127.0.0.1:%1").arg(port), 2000));
    // With no address nothing is contacted: the machine's own state answers at once.
    QElapsedTimer clock;
    clock.start();
    (void)probeOnline(QString(), 2000);
    EXPECT_LT(clock.elapsed(), 500);
    // A port that is not a number gives false instead of a connection attempt.
    EXPECT_FALSE(probeOnline(QStringLiteral("127.0.0.1:notaport"), 2000));
}

// ---- diary -----------------------------------------------------------------

TEST_F(HomeTest, DiarySavedTwiceForOneDateKeepsOneRowWithTheSecondText)
{
    DiaryBook diary(company());
    const QDate day(2026, 12, 16);
    diary.save(day, "first");
    // A second save for the same date replaces the first row instead of adding one, as the count
    // of 1 shows.
    diary.save(day, "second");
    EXPECT_EQ(company().scalar("SELECT count(*) FROM Diary").toInt(), 1);
    EXPECT_EQ(diary.latestOnOrBefore(day), "second");
}

TEST_F(HomeTest, DiaryShowsTheLastWrittenEntryOnOrBeforeTheDate)
{
    DiaryBook diary(company());
    EXPECT_EQ(diary.latestOnOrBefore(QDate(2026, 12, 16)), "");
    diary.save(QDate(2026, 12, 16), "today");
    diary.save(QDate(2026, 12, 10), "earlier");
    diary.save(QDate(2026, 12, 20), "later");
    // The answer is the entry written last among dates on or before the given day, not the one
    // with the latest date: "earlier" was saved after "today", and the 20 Dec entry lies after the
    // day.
    EXPECT_EQ(diary.latestOnOrBefore(QDate(2026, 12, 16)), "earlier");  // written after "today"
    EXPECT_EQ(diary.latestOnOrBefore(QDate(2026, 12, 9)), "");
    // Saving an empty text keeps the row count at 3, so the 10 Dec row remains with empty text,
    // and any day from 10 Dec up to before 16 Dec now reads as "".
    diary.save(QDate(2026, 12, 10), "");  // an empty text replaces the date's entry
    EXPECT_EQ(company().scalar("SELECT count(*) FROM Diary").toInt(), 3);
    EXPECT_EQ(diary.latestOnOrBefore(QDate(2026, 12, 12)), "");
}

TEST_F(HomeTest, DiaryStartupSetting)
{
    DiaryBook diary(company());
    // The diary startup setting reads OT40: unset or any value other than "Y" and "N" gives no
    // setting, "Y" gives true and "N" gives false.
    EXPECT_FALSE(diary.startupSetting().has_value());
    setOption("OT40", "Y");
    EXPECT_EQ(diary.startupSetting(), std::optional<bool>(true));
    setOption("OT40", "N");
    EXPECT_EQ(diary.startupSetting(), std::optional<bool>(false));
    setOption("OT40", "Serial");
    EXPECT_FALSE(diary.startupSetting().has_value());
}

}  // namespace
}  // namespace corvane
