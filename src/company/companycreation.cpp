/*
 * Runs the creation of a company in a fixed order: the template is upgraded, the input checked,
 * and the register read for the data folder and the next number. The template is then copied and
 * filled in a hidden temporary folder. Only after that does one register transaction write the
 * register row, move the folder into place and rename the database, committing last. Data-layer
 * errors leave through failAt with the step's name; file and input problems are thrown as
 * CreationError directly.
 */
#include "company/companycreation.h"

#include "company/companyregister.h"
#include "company/countrylist.h"
#include "company/schemaupgrade.h"
#include "platform/installationsettings.h"
#include "platform/passwordhash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace corvane {

namespace {
// Name of the database inside the temporary folder: not Zevaverezu12.mdb, so
// that the company list never takes a half-made company for a company.
const QString kPartialDatabase = QStringLiteral("Zevaverezu12.partial");
constexpr int kFileError = 75;  // path or file access error
const QString kSuperUser = QStringLiteral("SUPER USER");
constexpr qint64 kFirstUserId = 2;
constexpr qint64 kCashAccountId = 1;

// A company folder moved into place, removed again unless the creation
// that placed it completes.
struct PlacedFolder {
    explicit PlacedFolder(QString folder) : path(std::move(folder)) {}
    PlacedFolder(const PlacedFolder&) = delete;
    PlacedFolder& operator=(const PlacedFolder&) = delete;
    QString path;
    bool keep = false;
    ~PlacedFolder()
    {
        // Until keep is set, leaving scope by an exception removes the folder and everything in
        // it; create sets keep only after the register commit.
        if (!keep)
            QDir(path).removeRecursively();
    }
};

// Wraps a failure of the data layer, naming the step that failed.
[[noreturn]] void failAt(const QString& step, const DbError& error)
{
    // Example: a failure while writing the register gives "Writing the company register: "
    // followed by the engine's description, and keeps the engine's code.
    throw CreationError(error.code(), QStringLiteral("%1: %2").arg(step, error.description()));
}
}  // namespace

std::optional<CreationInputProblem> checkNewCompany(const NewCompany& company)
{
    using Field = CreationInputProblem::Field;
    // Checks run in the window's order and stop at the first empty field, so an empty company name
    // is reported even when state and code are empty too.
    if (company.companyName.isEmpty())
        return CreationInputProblem{Field::CompanyName, QStringLiteral("Pls Enter CompanyName First")};
    if (company.state.isEmpty())
        return CreationInputProblem{Field::State, QStringLiteral("Pls Enter State Name")};
    if (company.stateCode.isEmpty())
        return CreationInputProblem{Field::StateCode, QStringLiteral("Pls Enter Proper State Name")};
    return std::nullopt;
}

FinancialYearRange defaultFinancialYear(const QDate& today)
{
    // Example: 15 February 2025 gives start year 2024, so 1 April 2024 to 31 March 2025; 4 April
    // 2025 gives 1 April 2025 to 31 March 2026.
    const int startYear = today.month() >= 4 ? today.year() : today.year() - 1;
    return {QDate(startYear, 4, 1), QDate(startYear + 1, 3, 31)};
}

CreationError::CreationError(int code, QString description)
    : std::runtime_error(description.toStdString()), code_(code), description_(std::move(description))
{
}

QString CreationError::messageText() const
{
    return errorMessageText(code_, description_) + QStringLiteral(" \n\nPlease Contact Your Programvendor");
}

CompanyCreation::CompanyCreation(Session& session) : session_(session) {}

QString CompanyCreation::dataPathSetting() const
{
    try {
        // No open register and a register that cannot be read both give an empty setting rather
        // than an error.
        return session_.CompanyListDb ? corvane::dataPathSetting(*session_.CompanyListDb) : QString();
    } catch (const DbError&) {
        return {};
    }
}

// Brings a template that lacks the company row's country and address columns
// up to date in place; a template that cannot be opened or written is left as
// it is (the copy gets the same columns later).
void CompanyCreation::upgradeTemplate(const QString& templatePath)
{
    if (!QFileInfo::exists(templatePath))
        return;
    try {
        // The template is opened through the session's TemplateDb and reset afterwards whatever
        // happens, so it is closed again before create copies it.
        session_.TemplateDb = Database::open(templatePath);
        runUpgradeStep(*session_.TemplateDb, companyRowUpgradeStep());
    } catch (const DbError&) {
    }
    session_.TemplateDb.reset();
}

void CompanyCreation::fillNewDatabase(Database& db, const NewCompany& company)
{
    const int countryIndex = countryIndexOf(company.country);
    // An empty password box falls back to the installation's default super user password before
    // hashing.
    const QString password =
        company.password.isEmpty() ? InstallationSettings(session_.ProgramFolder).defaultSuperUserPassword() : company.password;

    Transaction tx(db);
    // The copy starts with the template's own rows; clearing both tables leaves only the new
    // financial year and the new company row.
    db.execute(QStringLiteral("DELETE FROM FinancialYear"));
    db.execute(QStringLiteral("DELETE FROM Company"));
    db.execute(QStringLiteral("INSERT INTO FinancialYear (StartDate, EndDate) VALUES (?, ?)"),
               {company.startDate, company.endDate});
    // Values bind by position to the 25 listed columns, so a new column needs its value at the
    // same place; the country index is bound twice, as an integer and as a double.
    db.execute(
        QStringLiteral("INSERT INTO Company (CompanyName, address, Address2, city, ExciseType, Add1, Add3, Country, "
                       "OM3, CountryIndex, EnableSED, SubName, Distt, mobile, phone, email, Website, DutyType, TINNo, "
                       "ITPAN, CSTNo, DlNo1, DLNo2, DealsIn, Stockist) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {company.companyName, company.address, company.address2, company.city, company.pinCode, company.country,
         countryIndex, countryNameOf(company.country), company.country, static_cast<double>(countryIndex),
         company.state, company.stateCode, company.distt, company.mobile, company.phone, company.email,
         company.website, company.gstNo, company.tinNo, company.itpan, company.cstNo, company.dlNo1, company.dlNo2,
         company.dealsIn, company.bankDetails});
    db.execute(QStringLiteral("INSERT INTO Users (UserID, UserName, UserFullName, UserPosition, Password) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {kFirstUserId, company.userName, company.userName, kSuperUser, hashPassword(password)});
    db.execute(QStringLiteral("UPDATE Account SET State = ?, OT23 = ? WHERE AccountID = ?"),
               {company.state, company.stateCode, kCashAccountId});
    tx.commit();
}

CreatedCompany CompanyCreation::create(const NewCompany& company)
{
    const QString templatePath = QDir(session_.ProgramFolder).filePath(files::kTemplateDatabase);
    // The template is upgraded before the input is checked, so even a rejected creation brings an
    // old template up to date.
    upgradeTemplate(templatePath);

    if (const auto problem = checkNewCompany(company))
        throw CreationError(0, problem->message);
    if (!session_.CompanyListDb)
        throw CreationError(kDbCantOpen, QStringLiteral("The company register Companies12.mdb is not open"));
    Database& registerDb = *session_.CompanyListDb;

    // Number and place.
    QString dataFolder;
    qint64 id = 0;
    try {
        // A DbError while reading the setting or the next number is wrapped; the CreationErrors
        // thrown here pass through the catch unchanged.
        dataFolder = resolveDataFolder(session_.ProgramFolder, corvane::dataPathSetting(registerDb));
        if (dataFolder.isEmpty())
            throw CreationError(kFileError, QStringLiteral("No data folder is set in the company register"));
        if (!QFileInfo(dataFolder).isDir())
            throw CreationError(kFileError, QStringLiteral("The data folder %1 does not exist").arg(dataFolder));
        id = nextCompanyId(registerDb, dataFolder);
    } catch (const DbError& e) {
        failAt(QStringLiteral("Reading the company register"), e);
    }
    const QString folder = QDir(dataFolder).filePath(companyFolderName(id));

    // Build the new database in a hidden folder beside the company folders.
    QTemporaryDir work(QDir(dataFolder).filePath(QStringLiteral(".new-company-XXXXXX")));
    if (!work.isValid())
        throw CreationError(kFileError, QStringLiteral("Cannot make a folder in the data folder %1").arg(dataFolder));
    const QString partial = QDir(work.path()).filePath(kPartialDatabase);

    if (!QFileInfo::exists(templatePath))
        throw CreationError(kDbCantOpen, QStringLiteral("The template company database %1 is missing").arg(templatePath));
    try {
        // The read-only handle on the template lives only for this statement, and the copy lands
        // under the partial name.
        Database::open(templatePath, Database::OpenMode::ReadOnly)->copyTo(partial);
    } catch (const DbError& e) {
        failAt(QStringLiteral("The template company database %1 cannot be read").arg(templatePath), e);
    }
    try {
        DatabasePtr db = Database::open(partial);
        runUpgradeStep(*db, companyRowUpgradeStep());
        fillNewDatabase(*db, company);
    } catch (const DbError& e) {
        failAt(QStringLiteral("Writing the new company database"), e);
    }

    // Move into place and record it, together.
    RegisterRow row;
    row.companyId = id;
    row.companyName = company.companyName;
    row.dealsIn = company.dealsIn;
    row.address = company.address;
    row.address2 = company.address2;
    row.city = company.city;
    row.phone = company.phone;
    row.mobile = company.mobile;
    row.email = company.email;
    row.website = company.website;
    row.tinNo = company.tinNo;
    row.cstNo = company.cstNo;
    row.itpan = company.itpan;
    row.path = folder;
    row.startDate = company.startDate;
    row.endDate = company.endDate;
    try {
        Transaction tx(registerDb);
        // The register row is written first but stays uncommitted until the folder and the
        // database are in place; if either move fails, the exception leaves the transaction
        // without a commit.
        writeRegisterRow(registerDb, row);
        // An existing folder for that number is never overwritten; creation fails instead.
        if (QFileInfo::exists(folder) || !QDir().rename(work.path(), folder))
            throw CreationError(kFileError, QStringLiteral("Cannot make the company folder %1").arg(folder));
        // Declared after the folder move, so it guards only a folder that was really moved; it is
        // destroyed before tx.
        PlacedFolder placed{folder};
        if (!QFile::rename(QDir(folder).filePath(kPartialDatabase), QDir(folder).filePath(files::kCompanyDatabase)))
            throw CreationError(kFileError, QStringLiteral("Cannot place the company database in %1").arg(folder));
        tx.commit();
        placed.keep = true;
    } catch (const DbError& e) {
        failAt(QStringLiteral("Writing the company register"), e);
    }
    // After the rename, work's path no longer names a folder; turning auto-removal off keeps work
    // from acting on that path when it goes out of scope.
    work.setAutoRemove(false);

    session_.CompanyFolder = registeredCompanyFolder(registerDb, id);
    try {
        session_.CompanyDb = Database::open(QDir(folder).filePath(files::kCompanyDatabase));
    } catch (const DbError&) {
        // The company exists; the list opens it again when it is chosen.
    }
    return {id, folder};
}

}  // namespace corvane
