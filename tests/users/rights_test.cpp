// Positions and their rights rows, users and their stored passwords, the
// start-up options and menu rights a login applies, and the login summary.

#include "platform/passwordhash.h"
#include "users/loginsummary.h"
#include "users/menurights.h"
#include "users/positionstore.h"
#include "users/userstore.h"
#include "usersfixture.h"

namespace corvane {
namespace {

using testing::UsersTest;

class RightsTest : public UsersTest {
protected:
    // Both helpers go through the real stores: CASHIER with the opening right states, RAVI as a
    // CASHIER with password "ravi@123".
    qint64 addCashier() { return PositionStore(db()).add("CASHIER", openingRightStates()); }
    qint64 addRavi() { return UserStore(db()).add("RAVI", "CASHIER", "ravi@123"); }
};

TEST_F(RightsTest, CashierSavedWithTheOpeningStatesWritesExactlyTheMatrix)
{
    // With Position1 empty, the first position takes id 1.
    EXPECT_EQ(addCashier(), 1);
    EXPECT_EQ(count("SELECT count(*) FROM Position1 WHERE PositionID = 1 AND PositionName = 'CASHIER'"), 1);

    // Entry, then Add1, Modify1, Delete1, Print1, View1 ("-": not written).
    const char* const expected[][6] = {
        {"Sales", "Y", "Y", "Y", "Y", "Y"},           {"Sale Challan", "Y", "Y", "Y", "Y", "Y"},
        {"Sale Order", "Y", "Y", "Y", "Y", "Y"},      {"Purchase Return", "Y", "Y", "Y", "Y", "Y"},
        {"Purchase", "Y", "Y", "Y", "Y", "Y"},        {"Purchase Challan", "Y", "Y", "Y", "Y", "Y"},
        {"Sale Return", "Y", "Y", "Y", "Y", "Y"},     {"Purchase Order", "Y", "Y", "Y", "Y", "Y"},
        {"Debit Note", "Y", "Y", "Y", "Y", "Y"},      {"Credit Note", "Y", "Y", "Y", "Y", "Y"},
        {"User", "Y", "Y", "N", "-", "-"},            {"Production", "Y", "Y", "Y", "Y", "Y"},
        {"POS", "Y", "Y", "Y", "Y", "Y"},             {"Lock Rates", "N", "-", "-", "-", "-"},
        {"Lock Discounts", "N", "-", "-", "-", "-"},  {"Lock Discounts In Sale", "Y", "-", "-", "-", "-"},
        {"Display Menu", "-", "-", "-", "-", "N"},    {"Master Menu", "-", "-", "-", "-", "N"},
        {"Utilities Menu", "-", "-", "-", "-", "N"},  {"Personal", "-", "-", "-", "-", "N"},
        {"Back Date", "-", "N", "-", "-", "-"},       {"Items", "Y", "Y", "Y", "-", "Y"},
        {"Accounts", "Y", "Y", "Y", "-", "Y"},        {"Hide Rates", "N", "-", "-", "-", "-"},
        {"Bill No.", "-", "Y", "-", "-", "-"},        {"GSTReport Menu", "-", "-", "-", "-", "N"},
    };
    // ORDER BY rowid follows the order in which the store inserted the rows, which has to match
    // the order of expected.
    auto rs = db().query("SELECT * FROM UserProfile ORDER BY rowid");
    int n = 0;
    const char* const columns[] = {"Add1", "Modify1", "Delete1", "Print1", "View1"};
    while (rs.next()) {
        // Stops before indexing past the 26 expected rows if the store writes more.
        ASSERT_LT(n, 26);
        const auto& row = expected[n++];
        EXPECT_EQ(rs.text("Entry"), row[0]);
        EXPECT_EQ(rs.integer("PositionID"), 1) << row[0];
        EXPECT_EQ(rs.text("Position1"), "CASHIER") << row[0];
        for (int c = 0; c < 5; ++c) {
            // A "-" marks a column the store must leave NULL for that entry.
            if (QByteArray(row[c + 1]) == "-")
                EXPECT_TRUE(rs.isNull(columns[c])) << row[0] << " " << columns[c];
            else
                EXPECT_EQ(rs.text(columns[c]), row[c + 1]) << row[0] << " " << columns[c];
        }
    }
    // Exactly 26 rows: the loop above already caught any extra one, this catches any missing one.
    EXPECT_EQ(n, 26);

    // Loading gives back every stored box; the boxes no row stores are not touched.
    const LoadedPosition loaded = PositionStore(db()).load(1);
    // load reports a found position by setting id; an unknown id such as 99 leaves it unset.
    ASSERT_TRUE(loaded.id);
    EXPECT_EQ(loaded.name, "CASHIER");
    // The expected states are the opening states without the boxes no row stores, since load
    // cannot give those back.
    RightBoxStates stored = openingRightStates();
    for (const QString& box : unstoredRightBoxes())
        stored.remove(box);
    EXPECT_EQ(loaded.states, stored);
    EXPECT_FALSE(PositionStore(db()).load(99).id);
}

TEST_F(RightsTest, PositionNamesAreUniqueAndRenamingCarriesTheUsers)
{
    addCashier();
    addRavi();
    PositionStore store(db());
    // CASHIER holds id 1, so CLERK follows with 2.
    const qint64 clerk = store.add("CLERK", openingRightStates());
    EXPECT_EQ(clerk, 2);

    // Names compare without regard to case, both on add and on an update of another position; each
    // throws Refused and writes nothing.
    EXPECT_THROW(store.add("cashier", openingRightStates()), Refused);
    EXPECT_THROW(store.update(clerk, "Cashier", openingRightStates()), Refused);
    EXPECT_EQ(count("SELECT count(*) FROM Position1"), 2);
    // 52 rows: 26 for each of the two positions, none added by the refused calls.
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile"), 52);

    // A position keeps its own name in another letter case; a rename moves
    // its rows and its users in one go.
    RightBoxStates states = openingRightStates();
    // Checking chkLockMaster turns Master Menu's View1 to "Y", as a count below shows.
    states["chkLockMaster"] = true;
    // Position 1 is CASHIER; the rename to TILL changes its Position1 row, all 26 UserProfile rows
    // and the users holding it.
    store.update(1, "TILL", states);
    EXPECT_EQ(count("SELECT count(*) FROM Position1 WHERE PositionID = 1 AND PositionName = 'TILL'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile WHERE PositionID = 1 AND Position1 = 'TILL'"), 26);
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile WHERE Position1 = 'CASHIER'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile WHERE Position1 = 'TILL' AND Entry = 'Master Menu' "
                    "AND View1 = 'Y'"),
              1);
    // RAVI's UserPosition follows the rename; MANAGER, a SUPER USER, keeps his.
    EXPECT_EQ(db().scalar("SELECT UserPosition FROM Users WHERE UserName = 'RAVI'").toString(), "TILL");
    EXPECT_EQ(db().scalar("SELECT UserPosition FROM Users WHERE UserName = 'MANAGER'").toString(), "SUPER USER");
}

TEST_F(RightsTest, APositionThatUsersHoldCannotBeDeleted)
{
    addCashier();
    const qint64 ravi = addRavi();
    PositionStore store(db());
    // RAVI holds CASHIER, so removing position 1 is refused and all 26 of its rows stay.
    EXPECT_THROW(store.remove(1), Refused);
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile WHERE PositionID = 1"), 26);

    // Moving RAVI to SUPER USER frees the position; the empty password argument leaves his hashes
    // alone.
    UserStore(db()).update(ravi, "RAVI", "SUPER USER", {});
    // remove returns true when it deleted the position and its rows, false once the id no longer
    // exists.
    EXPECT_TRUE(store.remove(1));
    EXPECT_EQ(count("SELECT count(*) FROM UserProfile"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM Position1"), 0);
    EXPECT_FALSE(store.remove(1));
    // With Position1 empty again, the next id is back at 1.
    EXPECT_EQ(store.nextId(), 1);
}

TEST_F(RightsTest, UsersKeepOnlySaltedHashes)
{
    addCashier();
    UserStore users(db());
    const qint64 ravi = addRavi();
    EXPECT_EQ(ravi, 3);  // after the company's first user, 2

    // Reads RAVI's two stored hash columns as a pair, so before and after can be compared whole.
    auto hashes = [&] {
        auto rs = db().query("SELECT Password, Password1 FROM Users WHERE UserID = ?", {ravi});
        rs.next();
        return std::pair{rs.text("Password"), rs.text("Password1")};
    };
    const auto [password, password1] = hashes();
    // add writes the same hash into both Password and Password1.
    EXPECT_EQ(password, password1);
    // The stored form starts with the pbkdf2-sha256 scheme prefix and never holds the plain
    // password.
    EXPECT_TRUE(password.startsWith("pbkdf2-sha256$"));
    EXPECT_FALSE(password.contains("ravi@123"));
    EXPECT_TRUE(verifyPassword("ravi@123", password));

    // An update is one change in place; without a password the hashes stay.
    EXPECT_TRUE(users.update(ravi, "RAVI K", "CASHIER", {}));
    // An empty password argument leaves both hashes as they were.
    EXPECT_EQ(hashes(), std::pair(password, password1));
    // count here returns RAVI's rowid, not a count: rowid 2, after MANAGER's 1, shows the update
    // changed the row in place rather than deleting and inserting it again.
    EXPECT_EQ(count("SELECT rowid FROM Users WHERE UserID = ?", {ravi}), 2);
    EXPECT_TRUE(users.update(ravi, "RAVI K", "CASHIER", "new pass"));
    // A new password replaces both columns with one fresh hash that verifies against it.
    EXPECT_NE(hashes().first, password);
    EXPECT_EQ(hashes().first, hashes().second);
    EXPECT_TRUE(verifyPassword("new pass", hashes().second));
    // An unknown id updates nothing and returns false rather than throwing.
    EXPECT_FALSE(users.update(99, "NOBODY", "CASHIER", {}));

    // An empty name, or an empty password on add, is refused; the count of 2 shows nothing was
    // written.
    EXPECT_THROW(users.add("", "CASHIER", "x"), Refused);
    EXPECT_THROW(users.add("ASHA", "CASHIER", ""), Refused);
    EXPECT_THROW(users.update(ravi, "", "CASHIER", "x"), Refused);
    EXPECT_EQ(count("SELECT count(*) FROM Users"), 2);
}

TEST_F(RightsTest, TheLastSuperUserAndTheLoggedInUserStay)
{
    addCashier();
    UserStore users(db());
    const qint64 ravi = addRavi();
    // The second argument is the logged-in user's id as text, here "3", RAVI's id.
    EXPECT_THROW(users.remove(2, "3"), Refused);  // MANAGER, the only SUPER USER
    EXPECT_THROW(users.remove(ravi, "3"), Refused);  // RAVI is logged in
    EXPECT_EQ(count("SELECT count(*) FROM Users"), 2);

    // With a second SUPER USER, MANAGER can go while ASHA is logged in; ASHA is then the last
    // SUPER USER and stays.
    const qint64 asha = users.add("ASHA", "SUPER USER", "asha");
    EXPECT_TRUE(users.remove(2, QString::number(asha)));
    EXPECT_THROW(users.remove(asha, "3"), Refused);
    // An unknown id returns false.
    EXPECT_FALSE(users.remove(42, "3"));
}

TEST_F(RightsTest, TheLastSuperUserKeepsThePosition)
{
    addCashier();
    UserStore users(db());
    // Moving the only SUPER USER to another position is refused and the position stays SUPER USER.
    EXPECT_THROW(users.update(2, "MANAGER", "CASHIER", ""), Refused);
    EXPECT_EQ(users.find(2)->position, "SUPER USER");
    EXPECT_TRUE(users.update(2, "MANAGER", "SUPER USER", ""));  // a rename alone is fine

    const qint64 asha = users.add("ASHA", "SUPER USER", "asha");
    // ASHA is a second SUPER USER, so MANAGER may now move; that leaves ASHA the only one, and she
    // keeps it.
    EXPECT_TRUE(users.update(2, "MANAGER", "CASHIER", ""));  // another one is left
    EXPECT_THROW(users.update(asha, "ASHA", "CASHIER", ""), Refused);
}

TEST_F(RightsTest, UserListsAndPositionChoices)
{
    addCashier();
    PositionStore(db()).add("ACCOUNTANT", openingRightStates());
    UserStore users(db());
    users.add("RAVI", "CASHIER", "r");
    users.add("RAJ_1", "CASHIER", "r");
    users.add("ROHAN", "CASHIER", "r");

    // Collects the listed names for a prefix in the order the store returns them.
    auto names = [&](const QString& prefix) {
        QStringList out;
        for (const UserRow& row : users.list(prefix))
            out << row.name;
        return out;
    };
    // An empty prefix lists every user, sorted by name.
    EXPECT_EQ(names(""), QStringList({"MANAGER", "RAJ_1", "RAVI", "ROHAN"}));
    // The prefix matches without regard to case: "ra" gives RAJ_1 and RAVI but not ROHAN.
    EXPECT_EQ(names("ra"), QStringList({"RAJ_1", "RAVI"}));
    // The _ in "R_V" stands for any one character, so RAVI matches.
    EXPECT_EQ(names("R_V"), QStringList({"RAVI"}));  // the pattern characters keep their meaning
    // The % in "%1" stands for any run of characters, so RAJ_1 matches.
    EXPECT_EQ(names("%1"), QStringList({"RAJ_1"}));
    EXPECT_TRUE(names("Z").isEmpty());

    // A logged-in SUPER USER is also offered SUPER USER; any other position gets only the stored
    // positions, sorted.
    EXPECT_EQ(users.positionChoices("SUPER USER"), (std::vector<QString>{"ACCOUNTANT", "CASHIER", "SUPER USER"}));
    EXPECT_EQ(users.positionChoices("CASHIER"), (std::vector<QString>{"ACCOUNTANT", "CASHIER"}));
}

TEST_F(RightsTest, StartupOptionsAndMenuRights)
{
    // OT40 drives the diary and OT37 the side panel; only the upper-case "Y" turns one on, while
    // "y", "N", NULL and empty all read as off.
    const struct {
        QVariant ot40;
        QVariant ot37;
        bool diary;
        bool sidePanel;
    } cases[] = {
        {"Y", "N", true, true},  {"y", "n", false, false}, {"N", "Y", false, false},
        {{}, {}, false, false},  {"", "", false, false},
    };
    for (const auto& c : cases) {
        db().execute("DELETE FROM Options");
        db().execute("INSERT INTO Options (OT40, OT37) VALUES (?, ?)", {c.ot40, c.ot37});
        const LoginStartup startup = readLoginStartup(db(), "SUPER USER");
        EXPECT_EQ(startup.openDiary, c.diary) << c.ot40.toString().toStdString();
        // sidePanelVisible is set whenever an Options row exists, and unset when there is none.
        ASSERT_TRUE(startup.sidePanelVisible);
        EXPECT_EQ(*startup.sidePanelVisible, c.sidePanel) << c.ot37.toString().toStdString();
    }
    db().execute("DELETE FROM Options");
    EXPECT_FALSE(readLoginStartup(db(), "SUPER USER").sidePanelVisible);

    // The opening states lock all four menus; another position opens them by its rows.
    addCashier();
    // The position name "cashier" finds CASHIER's rows despite the case.
    const MenuViewRights cashier = readLoginStartup(db(), "cashier").menus;
    EXPECT_FALSE(cashier.masters);
    EXPECT_FALSE(cashier.reports);
    EXPECT_FALSE(cashier.tools);
    EXPECT_FALSE(cashier.gstReports);
    RightBoxStates states = openingRightStates();
    states["chkLockMaster"] = true;
    states["chkLockGSTReportMenu"] = true;
    // CLERK does not exist yet, so only CASHIER's Display Menu row becomes "n"; CLERK's row,
    // written next, keeps its opening "N".
    db().execute("UPDATE UserProfile SET View1 = 'n' WHERE Entry = 'Display Menu'");
    PositionStore(db()).add("CLERK", states);
    // An empty View1 on CLERK's Utilities Menu row must not hide that menu.
    db().execute("UPDATE UserProfile SET View1 = '' WHERE Position1 = 'CLERK' AND Entry = 'Utilities Menu'");
    const MenuViewRights clerk = readLoginStartup(db(), "CLERK").menus;
    EXPECT_TRUE(clerk.masters);
    // CLERK's Display Menu row kept "N", so its reports stay hidden.
    EXPECT_FALSE(clerk.reports);
    EXPECT_TRUE(clerk.tools);  // only exactly "N" hides
    EXPECT_TRUE(clerk.gstReports);

    // Without rows (the SUPER USER) every menu is back to shown.
    const MenuViewRights super = readLoginStartup(db(), "SUPER USER").menus;
    EXPECT_TRUE(super.masters && super.reports && super.tools && super.gstReports);
}

TEST_F(RightsTest, LoginSummaryRows)
{
    addCashier();
    const qint64 ravi = addRavi();
    // A second user whose name differs from RAVI's only in case.
    const qint64 otherRavi = UserStore(db()).add("ravi", "CASHIER", "x");
    // The Inventory table is made here for the quick-sales totals: only Sale rows with SubType
    // Quick count, so RAVI's first row shows 100.25 + 50.0 = 150.25, leaving out the Regular sale
    // and the Stock Issue.
    db().executeScript("CREATE TABLE Inventory (TransactionType TEXT COLLATE NOCASE, SubType TEXT COLLATE NOCASE, "
                       "UserID REAL, BasicAmount REAL)");
    const Params sales[] = {{"Sale", "Quick", ravi, 100.25}, {"Sale", "Quick", ravi, 50.0},
                            {"Sale", "Regular", ravi, 999.0}, {"Stock Issue", "Quick", ravi, 7.0}};
    for (const Params& sale : sales)
        db().execute("INSERT INTO Inventory VALUES (?, ?, ?, ?)", sale);
    // Login 4, at midnight at the start of 5 June, falls inside a range ending 4 June, while login
    // 5, a second later, falls outside.
    const Params logins[] = {
        {1, ravi, "2024-06-03 09:00:00", "2024-06-03 18:30:05"},
        {2, qint64(2), "2024-06-03 10:00:00", QVariant()},
        {3, otherRavi, "2024-06-04 23:59:59", QVariant()},
        {4, ravi, "2024-06-05 00:00:00", QVariant()},  // the start of the day after: still included
        {5, ravi, "2024-06-05 00:00:01", QVariant()},
        {6, qint64(77), "2024-06-04 08:00:00", QVariant()},  // a user since deleted
    };
    for (const Params& login : logins)
        db().execute("INSERT INTO Login VALUES (?, ?, ?, ?)", login);

    // The search placeholder as name filter means no name filter at all.
    const auto all = loginSummary(db(), QDate(2024, 6, 3), QDate(2024, 6, 4), kSearchUserPlaceholder);
    // Rows come in login-time order: logins 1, 2, 6, 3 and 4.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].userName, "RAVI");
    EXPECT_EQ(all[0].loginTime, QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
    EXPECT_EQ(all[0].logoutTime, QDateTime(QDate(2024, 6, 3), QTime(18, 30, 5)));
    EXPECT_EQ(quickSalesText(all[0].quickSales), "150.25");
    EXPECT_EQ(all[1].userName, "MANAGER");
    EXPECT_FALSE(all[1].logoutTime.isValid());
    EXPECT_EQ(quickSalesText(all[1].quickSales), "0");
    // Login 6 belongs to no existing user and comes back with an empty name rather than being
    // dropped.
    EXPECT_EQ(all[2].userName, "");
    EXPECT_EQ(all[3].userName, "ravi");
    EXPECT_EQ(all[4].loginTime, QDateTime(QDate(2024, 6, 5), QTime(0, 0)));

    // Both users called Ravi, one after the other.
    const auto byName = loginSummary(db(), QDate(2024, 6, 1), QDate(2024, 6, 30), "Ravi");
    // The filter ignores case and groups by user: RAVI's three logins (1, 4, 5) come first, then
    // ravi's login 3.
    ASSERT_EQ(byName.size(), 4u);
    EXPECT_EQ(byName[0].userName, "RAVI");
    EXPECT_EQ(byName[2].userName, "RAVI");
    EXPECT_EQ(byName[3].userName, "ravi");
    // A name matching no user gives no rows.
    EXPECT_TRUE(loginSummary(db(), QDate(2024, 6, 1), QDate(2024, 6, 30), "Nobody").empty());
}

}  // namespace
}  // namespace corvane
