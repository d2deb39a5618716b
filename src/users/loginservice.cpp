/*
 * Logs in against the open company database in two phases: first every read (user, password check,
 * financial year, company row, mail password), then the Login row is inserted in a transaction and
 * the session fields are assigned. DbError from the database layer and LoginFailure from a missing
 * required row or an unreadable key are both caught at the end of logIn and reported as a Failed
 * outcome. Unknown users and wrong passwords return early with their own status before anything is
 * written.
 */
#include "users/loginservice.h"

#include "platform/installationsettings.h"
#include "platform/passwordhash.h"
#include "platform/storedsecret.h"

namespace corvane {
namespace {

/// The engine's "no current record": a table the login needs has no row.
constexpr int kNoCurrentRecord = 3021;
/// The settings file holding the installation's key cannot be read or written.
constexpr int kPathFileAccess = 75;

// Carries a number and text in the same shape as DbError, so both end in the same outcome fields.
struct LoginFailure {
    int number;
    QString description;
};

struct UserRecord {
    QString id;
    QString name;
    QString position;
    QString password;
    QString password1;
};

struct CompanyRecord {
    QString name;
    QString city;
    QString stateCode;
    QString previousYearDb;
    QString country;
    QString email;
    QString storedMailPassword;
    QString gstin;
};

// Returns the recordset already on its first row; an empty result throws error 3021, for example
// "No current record in Company.".
Recordset firstRow(const Database& db, const QString& sql, const QString& table)
{
    Recordset rs = db.query(sql);
    if (!rs.next())
        throw LoginFailure{kNoCurrentRecord, QStringLiteral("No current record in ") + table + u'.'};
    return rs;
}

CompanyRecord readCompany(const Database& db)
{
    Recordset rs = firstRow(db, QStringLiteral("SELECT * FROM Company ORDER BY rowid LIMIT 1"), QStringLiteral("Company"));
    // The braced order must follow CompanyRecord's fields: SubName goes to stateCode, OM1 to
    // previousYearDb, OT3 to storedMailPassword and DutyType to gstin.
    return {rs.text(QStringLiteral("CompanyName")), rs.text(QStringLiteral("city")), rs.text(QStringLiteral("SubName")),
            rs.text(QStringLiteral("OM1")),         rs.text(QStringLiteral("Country")), rs.text(QStringLiteral("email")),
            rs.text(QStringLiteral("OT3")),         rs.text(QStringLiteral("DutyType"))};
}

QString readMailPassword(const QString& stored, const QString& programFolder)
{
    // A value not in the protected form is used as stored; only a protected one needs the
    // installation's key, and any runtime_error from reading it or the secret becomes error 75
    // with its text.
    if (!isProtectedSecret(stored))
        return stored;
    try {
        return ReadStoredSecret(stored, InstallationSettings(programFolder).secretKey());
    } catch (const std::runtime_error& e) {
        throw LoginFailure{kPathFileAccess, QString::fromUtf8(e.what())};
    }
}

/// "dd-MM-yyyy To dd-MM-yyyy", the financial year as the caption shows it.
QString captionYearText(const QDate& start, const QDate& end)
{
    const QString form = QStringLiteral("dd-MM-yyyy");
    return start.toString(form) + QStringLiteral(" To ") + end.toString(form);
}

}  // namespace

LoginService::LoginService(Session& session, QString programName)
    : session_(session), programName_(std::move(programName))
{
}

LoginOutcome LoginService::logIn(const QString& userName, const QString& password, const QDateTime& now)
{
    LoginOutcome outcome;
    try {
        if (!session_.CompanyDb)
            throw DbError(kDbCantOpen, QStringLiteral("No company is open"), QStringLiteral("logging in"));
        Database& db = *session_.CompanyDb;

        UserRecord user;
        {
            auto rs = db.query(QStringLiteral("SELECT UserID, UserName, UserPosition, Password, Password1 FROM Users "
                                              "WHERE UserName = ? ORDER BY rowid LIMIT 1"),
                               {userName});
            // No row means no such user; nothing has been written yet.
            if (!rs.next()) {
                outcome.status = LoginStatus::UnknownUser;
                return outcome;
            }
            user = {rs.value(QStringLiteral("UserID")).toString(), rs.text(QStringLiteral("UserName")),
                    rs.text(QStringLiteral("UserPosition")), rs.text(QStringLiteral("Password")),
                    rs.text(QStringLiteral("Password1"))};
        }
        // verifyPassword never matches an empty stored value.
        if (!verifyPassword(password, user.password) && !verifyPassword(password, user.password1)) {
            outcome.status = LoginStatus::WrongPassword;
            return outcome;
        }

        QDate fyStart;
        QDate fyEnd;
        {
            // Read only after the password passes; a missing row here fails the whole login.
            Recordset fy = firstRow(db, QStringLiteral("SELECT StartDate, EndDate FROM FinancialYear ORDER BY rowid LIMIT 1"),
                                    QStringLiteral("FinancialYear"));
            fyStart = fy.date(QStringLiteral("StartDate"));
            fyEnd = fy.date(QStringLiteral("EndDate"));
        }
        const CompanyRecord company = readCompany(db);
        const QString mailPassword = readMailPassword(company.storedMailPassword, session_.ProgramFolder);

        qint64 loginNo = 0;
        {
            Transaction tx(db);
            // Over an empty Login table Max yields NULL, which converts to 0, so the first login
            // gets number 1; this read and the insert share one transaction.
            loginNo = db.scalar(QStringLiteral("SELECT Max(LoginNo) FROM Login")).toLongLong() + 1;
            db.execute(QStringLiteral("INSERT INTO Login (LoginNo, UserID, Logintime, LogOut) VALUES (?, ?, ?, NULL)"),
                       {loginNo, user.id.toDouble(), now});
            tx.commit();
        }

        // Everything is read and the row is written: now the session changes.
        session_.CurrentLoginNo = QString::number(loginNo);
        session_.FyStartYear = fyStart.toString(QStringLiteral("yyyy"));
        session_.FyEndYear = fyEnd.toString(QStringLiteral("yyyy"));
        session_.LoginUserName = user.name;
        session_.EntryUserName = user.name;
        session_.LoginUserID = user.id;
        session_.LoginUserPosition = user.position;
        session_.CurrentCompanyName = company.name;
        session_.CompanyStateCode = company.stateCode;
        session_.PreviousYearDbPath = company.previousYearDb;
        session_.CompanyCountry = company.country;
        session_.CompanyEmail = company.email;
        session_.CompanyMailPassword = mailPassword;
        session_.CompanyGSTIN = company.gstin;

        // The shape is program name, build stamp, "[company,city ]", " [FY=start To end]", " User
        // =  name [position]" with two spaces before the name, then " @" and the company folder.
        outcome.caption = programName_ + u' ' + session_.BuildStamp + u'[' + company.name + u',' + company.city
                          + QStringLiteral(" ]") + QStringLiteral(" [FY=") + captionYearText(fyStart, fyEnd) + u']'
                          + QStringLiteral(" User = ") + u' ' + session_.LoginUserName + u' ' + u'['
                          + session_.LoginUserPosition + u']' + QStringLiteral(" @") + session_.CompanyFolder;
        outcome.status = LoginStatus::LoggedIn;
    } catch (const DbError& e) {
        // Errors from any step, including the missing-company check and the insert, end here with
        // the code and text kept for the window to show.
        outcome.status = LoginStatus::Failed;
        outcome.errorNumber = e.code();
        outcome.errorDescription = e.description();
    } catch (const LoginFailure& e) {
        outcome.status = LoginStatus::Failed;
        outcome.errorNumber = e.number;
        outcome.errorDescription = e.description;
    }
    return outcome;
}

}  // namespace corvane
