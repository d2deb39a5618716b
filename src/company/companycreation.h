#pragma once
// Creating a company from the template database. The new company gets the
// next free number, its folder "Data <n>" in the data folder holding a copy of
// the template, and in that copy its first rows: the financial year, the
// company row, the first user ("SUPER USER", password stored as a salted
// hash) and the state of the cash account. The register records it.
//
// Creation is all or nothing. The copy is made and filled in a hidden
// temporary folder inside the data folder, under a name the company list
// does not look for; only when every row is written does it move into place,
// in the same register transaction that writes the register row. A failure
// at any step leaves no company folder and no register row.

#include "shell/session.h"

#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>

namespace corvane {

/// What the creation window gathers for a new company.
struct NewCompany {
    QString companyName;
    QString address;
    QString address2;
    QString city;
    QString pinCode;
    QString country;  ///< an entry of CountryList(), or typed text
    QString state;
    QString stateCode;
    QString distt;
    QString mobile;
    QString phone;
    QString email;
    QString website;
    QString gstNo;
    QString tinNo;
    QString itpan;
    QString cstNo;
    QString dlNo1;
    QString dlNo2;
    QString dealsIn;
    QDate startDate;
    QDate endDate;
    QString bankDetails;  ///< "Our Bank Account Details", stored in `Stockist`
    QString userName;
    QString password;  ///< empty: the installation's DefaultSuperUserPassword
};

/// The first input check that fails, in the window's order.
struct CreationInputProblem {
    enum class Field { CompanyName, State, StateCode };
    Field field;
    QString message;
};
[[nodiscard]] std::optional<CreationInputProblem> checkNewCompany(const NewCompany& company);

/// The default first financial year for `today`: 1 April to 31 March, of this
/// year when the month is April or later, else of the year before.
struct FinancialYearRange {
    QDate start;
    QDate end;
};
[[nodiscard]] FinancialYearRange defaultFinancialYear(const QDate& today);

/// A creation that did not happen: the engine's number (or 0) and why.
class CreationError : public std::runtime_error {
public:
    CreationError(int code, QString description);
    [[nodiscard]] int code() const { return code_; }
    [[nodiscard]] const QString& description() const { return description_; }
    /// The message box text: "Error n", the description and the vendor line.
    [[nodiscard]] QString messageText() const;

private:
    int code_;
    QString description_;
};

struct CreatedCompany {
    qint64 companyId = 0;
    QString folder;  ///< full path of the company folder
};

/// Creates companies in the installation of a session (its program folder
/// and register database `CompanyListDb`).
class CompanyCreation {
public:
    explicit CompanyCreation(Session& session);

    /// The data-folder setting as stored (the creation window shows it).
    [[nodiscard]] QString dataPathSetting() const;

    /// Creates the company. On success the session's `CompanyFolder` is the
    /// registered folder and `CompanyDb` the new database. Throws
    /// CreationError, after undoing everything, when any step fails.
    CreatedCompany create(const NewCompany& company);

private:
    void upgradeTemplate(const QString& templatePath);
    void fillNewDatabase(Database& db, const NewCompany& company);

    Session& session_;
};

}  // namespace corvane
