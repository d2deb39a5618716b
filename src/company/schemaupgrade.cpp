/*
 * Holds the fixed list of schema upgrade steps and runs it against SQLite databases. makeSteps
 * builds the list from small helpers that turn a type and a list of names into UpgradeColumn
 * vectors, and companyUpgradeSteps keeps the result in a function-local static. Each step becomes
 * either one CREATE TABLE or one ALTER TABLE ADD COLUMN per column. Every statement goes through
 * tryExecute, which swallows DbError and counts what applied. UpgradeCompanySchema picks the
 * company or register database for each step and sums the counts.
 */
#include "company/schemaupgrade.h"

namespace corvane {

namespace {
using Type = UpgradeColumn::Type;
using Target = UpgradeStep::Target;
using Kind = UpgradeStep::Kind;
using Columns = std::vector<UpgradeColumn>;

// Columns of one type, named in the given order.
Columns named(Type type, std::initializer_list<const char*> names)
{
    Columns columns;
    for (const char* name : names)
        columns.push_back({QString::fromLatin1(name), type});
    return columns;
}

// A numbered run of columns such as OM1 to OM5.
Columns numbered(const char* prefix, int from, int to, Type type)
{
    Columns columns;
    // Both ends are included: numbered("OM", 1, 5, M) yields OM1 through OM5, and a `from` greater
    // than `to` yields nothing.
    for (int i = from; i <= to; ++i)
        columns.push_back({QString::fromLatin1(prefix) + QString::number(i), type});
    return columns;
}

// Concatenates the parts in the order given, so a step's columns keep the order in which they are
// written.
Columns join(std::initializer_list<Columns> parts)
{
    Columns all;
    for (const Columns& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Steps go to the company database unless Target::Register is passed, as the two Printing steps
// do.
UpgradeStep addColumns(const char* table, Columns columns, Target target = Target::Company)
{
    return {target, Kind::AddColumns, QString::fromLatin1(table), std::move(columns)};
}

UpgradeStep createTable(const char* table, Columns columns)
{
    return {Target::Company, Kind::CreateTable, QString::fromLatin1(table), std::move(columns)};
}

// The Account step and the BankVoucher table share these seven columns; the static builds them
// once, and each step copies from it.
const Columns& bankColumns()
{
    static const Columns columns =
        named(Type::Text, {"CorporateID", "BankUserID", "IFSCCode", "URN", "BankType", "Branch", "UserAlias"});
    return columns;
}

std::vector<UpgradeStep> makeSteps()
{
    // The one-letter aliases name column types only and keep the long column lists short.
    const Type D = Type::Double;
    const Type T = Type::Text;
    const Type M = Type::Memo;
    const Type DT = Type::DateTime;
    std::vector<UpgradeStep> steps;
    steps.push_back(addColumns("Items", join({named(D, {"PurchaseAccountID"}), named(T, {"PurchaseAccountName"}),
                                              named(D, {"SaleAccountID"}), named(T, {"SaleAccountName"})})));
    steps.push_back(addColumns("Options", named(D, {"TDSLimit", "TDSRate"})));
    steps.push_back(addColumns("Ref", join({named(D, {"AccountsGroupID"}), named(T, {"AccountsGroupName"}),
                                            named(D, {"UnderGroupID"}), named(T, {"UnderGroupName"})})));
    // A created table gets all its columns in one statement. If the table exists already, the
    // whole CREATE fails and adds nothing, including any of these columns the existing table
    // lacks.
    steps.push_back(createTable("Diary", join({named(DT, {"Date"}), named(M, {"Diary"}), numbered("OM", 1, 5, M),
                                               numbered("T", 1, 5, T)})));
    steps.push_back(createTable("ChequeBook", join({named(D, {"ChequeBookID"}), named(T, {"BookName"}),
                                                    named(D, {"AccountID"}), named(T, {"AccountName"}),
                                                    named(D, {"FromNumber", "ToNumber", "BookStatus"})})));
    steps.push_back(createTable("ChequeStatus",
                                join({named(D, {"ChequeStatusID", "ChequeBookID"}), named(T, {"BookName"}),
                                      named(D, {"AccountID"}), named(T, {"AccountName"}), named(D, {"ChequeNumber"}),
                                      numbered("OT", 1, 5, T)})));
    steps.push_back(addColumns("Voucher", join({named(D, {"ChequeBookID"}), named(T, {"ChequeBookName"}),
                                                named(D, {"ChequeStatusID"})})));
    steps.push_back(addColumns("VatSlab", join({named(D, {"SpecialCess"}), named(T, {"AsPer"})})));
    steps.push_back(addColumns("Account", named(D, {"ClosingUnit", "ClosingWeight", "ClosingValue"})));
    steps.push_back(addColumns("Transaction1",
                               join({named(D, {"TaxAmount", "SGSTPercentage", "CGSTPercentage", "IGSTPercentage",
                                               "SGSTAmount", "CGSTAmount", "IGSTAmount"}),
                                     named(T, {"Taxcategory", "TaxSystem"}), named(D, {"UserID"}),
                                     named(T, {"UserName", "HSNCode"}), named(D, {"TaxPercentage"})})));
    steps.push_back(addColumns("Voucher1", join({named(D, {"SGSTAmount", "CGSTAmount", "IGSTAmount"}),
                                                 named(T, {"TaxSystem"})})));
    steps.push_back(createTable("State", join({named(D, {"StateID"}), named(T, {"StateName", "StateType", "StateCode"}),
                                               numbered("OT", 1, 5, T), numbered("ON", 1, 5, D)})));
    // Voucher is extended by several steps; because each column is tried on its own, columns from
    // earlier steps that already exist never block these.
    steps.push_back(addColumns("Voucher", named(T, {"EWBNo", "Distance", "TransID", "TransMode", "TransDocNo",
                                                    "TransDocDate", "EWBTransporter", "EWBVehicle", "EWBSubType",
                                                    "EWBDocType", "EWBDate"})));
    steps.push_back(addColumns("Items", named(T, {"SqFt"})));
    steps.push_back(addColumns("Batch", named(T, {"SqFt"})));
    steps.push_back(createTable(
        "SqFt", join({named(D, {"SqFtID"}), named(DT, {"EntryDate"}), named(D, {"VoucherID"}),
                      named(T, {"TransactionType"}), named(D, {"VchNo", "AccountID"}), named(T, {"AccountName"}),
                      named(D, {"PartyID"}), named(T, {"PartyName"}), named(D, {"ItemID"}), named(T, {"ItemName"}),
                      named(D, {"Length", "Width", "Qty", "TotalSqFt", "Price", "MainQty", "AltQty"}),
                      numbered("OM", 1, 5, M), numbered("OT", 1, 5, T), numbered("ON", 1, 5, D)})));
    steps.push_back(createTable("City", join({named(D, {"CityID"}), named(T, {"CityName"}), named(D, {"StateID"}),
                                              named(T, {"StateName", "StateCode", "StateType"}),
                                              numbered("OT", 1, 5, T), numbered("ON", 1, 5, D)})));
    steps.push_back(createTable("Area", join({named(D, {"AreaID"}), named(T, {"AreaName"}), named(D, {"CityID"}),
                                              named(T, {"CityName"}), numbered("OT", 1, 5, T),
                                              numbered("ON", 1, 5, D)})));
    steps.push_back(addColumns("Ledger", named(D, {"Unit", "Weight"})));
    steps.push_back(addColumns("Account", bankColumns()));
    steps.push_back(createTable(
        "BankVoucher",
        join({named(D, {"VoucherID"}), named(T, {"TransactionType"}), named(D, {"VchNo"}), named(DT, {"EntryDate"}),
              named(D, {"AccountID"}), named(T, {"AccountName"}), named(D, {"PartyID"}), named(T, {"PartyName"}),
              numbered("OT", 1, 10, T), named(D, {"BasicAmount", "TotalAmount", "Charges", "SubTotal"}),
              named(M, {"ShortNarration"}), numbered("OM", 1, 5, M), named(T, {"SubType"}), bankColumns(),
              numbered("OD", 1, 5, DT), named(T, {"PostType"}), numbered("ON", 1, 5, D)})));
    steps.push_back(addColumns("Ledger", named(T, {"PostType"})));
    steps.push_back(addColumns("Inventory", named(T, {"PostType"})));
    steps.push_back(addColumns("Voucher", named(T, {"PostType"})));
    steps.push_back(addColumns("Ref", named(T, {"PostType"})));
    steps.push_back(addColumns("Account", named(D, {"MyOpBal", "MyOpBal1"})));
    // Register steps run only when UpgradeCompanySchema is given a register database.
    steps.push_back(addColumns("Printing", numbered("T", 61, 70, T), Target::Register));
    steps.push_back(addColumns("Printing", join({numbered("T", 71, 80, T), numbered("OM", 21, 28, M)}),
                               Target::Register));
    // This step must stay last, because companyRowUpgradeStep returns the list's back(); any step
    // appended after it would be applied to the template in its place.
    steps.push_back(addColumns(
        "Company",
        join({named(T, {"State", "StateCode", "GSTNo", "Pincode", "Distt", "Area", "ISDCode", "Country"}),
              named(D, {"CountryIndex"}),
              named(T, {"Trade", "TradeSpecify", "Retailer", "Wholesaler", "Distributor", "Manufacturer"})})));
    return steps;
}

// Double quotes make the name an SQL identifier rather than a keyword or a string literal.
QString quoted(const QString& identifier)
{
    return u'"' + identifier + u'"';
}

// Runs one statement of program text; a rejected statement counts nothing.
int tryExecute(Database& db, const QString& sql)
{
    // Any DbError counts as "did not apply", whatever its cause; only a statement that runs counts
    // 1.
    try {
        db.execute(sql);
        return 1;
    } catch (const DbError&) {
        return 0;
    }
}
}  // namespace

const std::vector<UpgradeStep>& companyUpgradeSteps()
{
    // C++ initialises the static once, on the first call, and every later call returns that same
    // list.
    static const std::vector<UpgradeStep> steps = makeSteps();
    return steps;
}

int UpgradeCompanySchema(Session& session)
{
    // A session without an open database passes null here, and the steps for that database are
    // skipped.
    return UpgradeCompanySchema(session.CompanyDb.get(), session.CompanyListDb.get());
}

const UpgradeStep& companyRowUpgradeStep()
{
    return companyUpgradeSteps().back();
}

QString columnDeclaration(const UpgradeColumn& column)
{
    // Text and Memo share one declaration. DateTime is stored as TEXT without NOCASE, so {"Date",
    // DateTime} becomes "Date" TEXT and compares with letter case.
    switch (column.type) {
    case Type::Double: return quoted(column.name) + QStringLiteral(" REAL");
    case Type::Text:
    case Type::Memo: return quoted(column.name) + QStringLiteral(" TEXT COLLATE NOCASE");
    case Type::DateTime: return quoted(column.name) + QStringLiteral(" TEXT");
    }
    // Reached only for a type value outside the enum; the column then gets no declared type.
    return quoted(column.name);
}

int runUpgradeStep(Database& db, const UpgradeStep& step)
{
    // A create step returns 0 or 1, and an add step returns 0 up to its column count. For example,
    // Ledger's Unit and Weight on a database that already has Unit returns 1.
    if (step.kind == Kind::CreateTable) {
        QStringList declarations;
        for (const UpgradeColumn& column : step.columns)
            declarations << columnDeclaration(column);
        // For columns ID (Double) and Name (Text) the statement is CREATE TABLE "T" ("ID" REAL,
        // "Name" TEXT COLLATE NOCASE).
        return tryExecute(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(step.table), declarations.join(u", ")));
    }
    int added = 0;
    for (const UpgradeColumn& column : step.columns)
        added += tryExecute(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(step.table), columnDeclaration(column)));
    return added;
}

int UpgradeCompanySchema(Database* company, Database* registerDb)
{
    int added = 0;
    for (const UpgradeStep& step : companyUpgradeSteps()) {
        // A register step goes to registerDb, and a null database for either target skips that
        // step.
        Database* db = step.target == Target::Company ? company : registerDb;
        if (db != nullptr)
            added += runUpgradeStep(*db, step);
    }
    return added;
}

}  // namespace corvane
