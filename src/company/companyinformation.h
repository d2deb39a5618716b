#pragma once
// The company's own row (the one-row `Company` table of the company
// database) as the company information window shows and writes it. The two
// passwords of outside accounts are plain here, in memory only: they are
// read through ReadStoredSecret and written through ProtectStoredSecret under
// the installation's key, never stored in clear.

#include "shell/session.h"

#include <QString>

namespace corvane {

struct CompanyInformation {
    QString companyName;   ///< CompanyName
    QString address;       ///< address
    QString address2;      ///< Address2
    QString city;          ///< city
    QString pinCode;       ///< ExciseType
    QString state;         ///< EnableSED
    QString stateCode;     ///< SubName
    QString countryEntry;  ///< OM3, an entry of CountryList()
    QString mobile;
    QString phone;
    QString email;
    QString website;
    QString mailMethod;  ///< Add9: "Y" Outlook, "N" Gmail, "" neither chosen
    QString mailPassword;  ///< OT3, plain
    QString cstNo;
    QString itpan;
    QString tinNo;
    QString gstNo;  ///< DutyType
    QString dlNo1;
    QString dlNo2;
    QString dealsIn;
    QString bankDetails;         ///< Stockist
    QString previousYearFolder;  ///< OM1
    QString ewayUserName;        ///< OT9
    QString ewayPassword;        ///< OT10, plain
};

/// Reads and writes the open company's row (`Session::CompanyDb`).
class CompanyInformationStore {
public:
    explicit CompanyInformationStore(Session& session);

    /// The first `Company` row; each column read on its own, a Null or a column
    /// that cannot be read giving an empty text. No row: everything empty.
    [[nodiscard]] CompanyInformation load() const;

    /// Writes the row from `info` in one update of every row of the table
    /// (the Outlook/Gmail choice, the country entry and its name included),
    /// the passwords protected; an empty password box over a stored password
    /// this installation's key cannot read keeps the stored value. Then
    /// refreshes the session's `PreviousYearDbPath`, `CompanyGSTIN` and
    /// `CompanyStateCode`. Throws
    /// DbError, or std::runtime_error when the installation's key cannot be
    /// kept, with the row and the session unchanged.
    void apply(const CompanyInformation& info);

private:
    Session& session_;
};

}  // namespace corvane
