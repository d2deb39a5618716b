// The login: who gets in, what one login writes, and that a refused or failed
// login writes nothing and leaves the previous session as it was.

#include "platform/installationsettings.h"
#include "platform/passwordhash.h"
#include "platform/storedsecret.h"
#include "users/loginservice.h"
#include "usersfixture.h"

namespace corvane {
namespace {

using testing::kManager;
using testing::kManagerPassword;
using testing::UsersTest;

class LoginTest : public UsersTest {
protected:
    // Every login uses the same fixed clock, 3 June 2024 at 09:15:00, so the Login row's time can
    // be compared as exact text.
    LoginOutcome logIn(const QString& name, const QString& password)
    {
        return LoginService(session, QStringLiteral("Corvane"))
            .logIn(name, password, QDateTime(QDate(2024, 6, 3), QTime(9, 15, 0)));
    }
    // Writes the Users row directly, past the user store, so a test can store raw values such as
    // an empty string or a NULL, given as an empty QVariant, in either password column.
    void addUser(qint64 id, const QString& name, const QString& position, const QVariant& password,
                 const QVariant& password1)
    {
        db().execute(QStringLiteral("INSERT INTO Users (UserID, UserName, UserPosition, Password, Password1) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {id, name, position, password, password1});
    }
};

TEST_F(LoginTest, ManagerLogsIntoSunriseTraders)
{
    const LoginOutcome outcome = logIn(kManager, kManagerPassword);
    ASSERT_EQ(outcome.status, LoginStatus::LoggedIn) << outcome.errorDescription.toStdString();

    auto rs = db().query(QStringLiteral("SELECT * FROM Login"));
    ASSERT_TRUE(rs.next());
    EXPECT_EQ(rs.integer("LoginNo"), 1);
    EXPECT_EQ(rs.integer("UserID"), 2);  // company creation gives its first user the id 2
    // The fixed clock from logIn comes back as "yyyy-MM-dd hh:mm:ss" text.
    EXPECT_EQ(rs.text("Logintime"), "2024-06-03 09:15:00");
    EXPECT_TRUE(rs.isNull("LogOut"));
    EXPECT_FALSE(rs.next());

    EXPECT_EQ(session.CurrentLoginNo, "1");
    EXPECT_EQ(session.LoginUserName, kManager);
    EXPECT_EQ(session.EntryUserName, kManager);
    EXPECT_EQ(session.LoginUserID, "2");
    EXPECT_EQ(session.LoginUserPosition, "SUPER USER");
    // The company's year, 1 April 2024 to 31 March 2025, gives start year 2024 and end year 2025.
    EXPECT_EQ(session.FyStartYear, "2024");
    EXPECT_EQ(session.FyEndYear, "2025");
    EXPECT_EQ(session.CurrentCompanyName, "Sunrise Traders");
    EXPECT_EQ(session.CompanyStateCode, "08");
    EXPECT_EQ(session.CompanyGSTIN, "08AAAAA0000A1Z5");
    EXPECT_EQ(session.CompanyEmail, "accounts@sunrise.example");
    EXPECT_EQ(session.CompanyCountry, "India");
    // The caption joins the program name passed to LoginService, the build stamp, company and
    // city, the financial year in dd-MM-yyyy, user and position, and the company folder; every
    // blank must match.
    EXPECT_EQ(outcome.caption, "Corvane " + session.BuildStamp
                                   + "[Sunrise Traders,Jaipur ] [FY=01-04-2024 To 31-03-2025] User =  MANAGER "
                                     "[SUPER USER] @"
                                   + session.CompanyFolder);

    // The next login, whoever it is, takes the next number.
    ASSERT_EQ(logIn("manager", kManagerPassword).status, LoginStatus::LoggedIn);
    // The login just above typed "manager" in lower case and still got in; its row took the next
    // number, 2.
    EXPECT_EQ(count("SELECT Max(LoginNo) FROM Login"), 2);
    EXPECT_EQ(session.CurrentLoginNo, "2");
}

TEST_F(LoginTest, RefusedLoginsWriteNothingAndKeepTheSession)
{
    // Quotes and a percent sign in the stored name check that the lookup treats the name as a
    // plain value, neither as SQL text nor as a LIKE pattern.
    addUser(5, "O'Neil 100%", "CASHIER", hashPassword("pw"), {});
    // An empty Password and a NULL Password1: a user with no usable stored password at all.
    addUser(6, "Both Empty", "CASHIER", "", {});
    // Session values seeded so the refusals below can be shown to leave them untouched.
    session.LoginUserName = "EARLIER";
    session.CurrentLoginNo = "7";
    session.CompanyMailPassword = "kept";

    const struct {
        const char* name;
        const char* password;
        LoginStatus status;
    } cases[] = {
        {"MANAGER", "mgr#2024", LoginStatus::WrongPassword},    // case counts in the password
        {"MANAGER", "Mgr#2024 ", LoginStatus::WrongPassword},   // so do blanks
        {"MANAGER", "", LoginStatus::WrongPassword},
        {"MANAGER ", "Mgr#2024", LoginStatus::UnknownUser},     // the name is not trimmed
        {"Enter User Name", "Enter Password", LoginStatus::UnknownUser},
        {"' OR '1'='1", "x", LoginStatus::UnknownUser},
        {"%", "pw", LoginStatus::UnknownUser},                   // no pattern matching on names
        {"O'Neil 100%", "wrong", LoginStatus::WrongPassword},
        {"Both Empty", "", LoginStatus::WrongPassword},         // an empty stored value never matches
    };
    for (const auto& c : cases) {
        // Name and password are streamed into the failure message so a failing case can be told
        // apart from the others.
        EXPECT_EQ(logIn(c.name, c.password).status, c.status) << c.name << " / " << c.password;
    }
    // Not one of the nine refusals wrote a Login row.
    EXPECT_EQ(loginRows(), 0);
    EXPECT_EQ(session.LoginUserName, "EARLIER");
    EXPECT_EQ(session.CurrentLoginNo, "7");
    EXPECT_EQ(session.CompanyMailPassword, "kept");

    // A name with quotes and a percent sign logs in like any other.
    ASSERT_EQ(logIn("o'neil 100%", "pw").status, LoginStatus::LoggedIn);
    // The lower-case name found the stored "O'Neil 100%", and the session takes the stored
    // spelling, not the typed one.
    EXPECT_EQ(session.LoginUserName, "O'Neil 100%");
    EXPECT_EQ(session.LoginUserPosition, "CASHIER");
}

TEST_F(LoginTest, EitherPasswordColumnLetsTheUserIn)
{
    addUser(5, "FIRST", "CASHIER", hashPassword("one"), {});
    // SECOND has only Password1 set, and BOTH holds different hashes in the two columns; either
    // column admits.
    addUser(6, "SECOND", "CASHIER", {}, hashPassword("two"));
    addUser(7, "BOTH", "CASHIER", hashPassword("old"), hashPassword("new"));
    EXPECT_EQ(logIn("FIRST", "one").status, LoginStatus::LoggedIn);
    EXPECT_EQ(logIn("SECOND", "two").status, LoginStatus::LoggedIn);
    EXPECT_EQ(logIn("BOTH", "old").status, LoginStatus::LoggedIn);
    EXPECT_EQ(logIn("BOTH", "new").status, LoginStatus::LoggedIn);
    // Four successful logins, one Login row each.
    EXPECT_EQ(loginRows(), 4);
}

TEST_F(LoginTest, AMissingFinancialYearFailsBeforeAnythingIsWritten)
{
    // With no FinancialYear row the login has to fail before the Login row is written or the
    // session is filled.
    db().execute("DELETE FROM FinancialYear");
    session.LoginUserName = "EARLIER";
    const LoginOutcome outcome = logIn(kManager, kManagerPassword);
    // Failed, unlike the refusals above, carries an error number for the caller to show.
    EXPECT_EQ(outcome.status, LoginStatus::Failed);
    EXPECT_EQ(outcome.errorNumber, 3021);
    EXPECT_EQ(loginRows(), 0);
    EXPECT_EQ(session.LoginUserName, "EARLIER");
    // CurrentLoginNo was never seeded in this test, so it stays empty when nothing is filled in.
    EXPECT_TRUE(session.CurrentLoginNo.isEmpty());
}

TEST_F(LoginTest, TheMailPasswordIsReadableOnlyInTheSession)
{
    // The secret is protected with the installation's key from the program folder, so the login
    // can only read it back with that same key.
    const QByteArray key = InstallationSettings(session.ProgramFolder).secretKey();
    db().execute("UPDATE Company SET OT3 = ?", {ProtectStoredSecret("smtp-secret", key)});
    ASSERT_EQ(logIn(kManager, kManagerPassword).status, LoginStatus::LoggedIn);
    EXPECT_EQ(session.CompanyMailPassword, "smtp-secret");
    // The Company row keeps the protected form; only the session holds the plain text.
    EXPECT_TRUE(isProtectedSecret(db().scalar("SELECT OT3 FROM Company").toString()));
}

}  // namespace
}  // namespace corvane
