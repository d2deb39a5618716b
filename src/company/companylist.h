#pragma once
// Finding and listing the companies of a data folder.
//
// The walk collects the data folder and every folder below it, level by level
// (breadth first), each once. The fill then looks at those folders in that
// order: a folder that directly holds a file named "Zevaverezu12.mdb" (in any
// letter case) is a company folder, and each `Company` row of its
// database that passes the list's filter becomes one row of the list:
//
//   Sunrise Traders | .../Data 1/Zevaverezu12.mdb | .../Data 1 | Jaipur |
//   01-04-2024 To 31-03-2025 | 08AAAAA0000A1Z5 | ... | GST Return :  Monthly ...
//
// The filter is the typed beginning of the company name and the hidden id:
// id 0 lists the companies whose `BEDRate` is 0 or empty, any other id only
// the companies whose `BEDRate` equals it.

#include "platform/database.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace corvane {

/// One company of the list, as the list's columns hold it.
struct CompanyListRow {
    QString companyName;    ///< Company.CompanyName
    QString databasePath;   ///< the company's database file in the folder
    QString folder;         ///< the company folder, as the walk found it
    QString city;           ///< Company.city
    QString financialYear;  ///< "dd-MM-yyyy To dd-MM-yyyy", empty when unreadable
    QString gstin;          ///< Company.DutyType
    QString pan;            ///< Company.ITPAN
    QString stateName;      ///< Company.EnableSED
    QString stateCode;      ///< Company.SubName
    QString bankDetails;    ///< Company.Stockist
    QString gstStatus;      ///< see gstStatusText
};

struct CompanyListFilter {
    QString search;      ///< letters typed; listed names begin with them (any case)
    qint16 hiddenId = 0;
};

/// A folder or database that could not be used, with the engine's or the
/// file system's number and text.
struct CompanyListFailure {
    int number = 0;
    QString description;
};

/// The folders of a walk and the folders it could not list (their subtrees are
/// left out; the walk goes on with the others).
struct FolderWalk {
    QStringList folders;
    std::vector<CompanyListFailure> failures;
};

/// Walks `startFolder` and everything below it. A start folder that does not
/// exist gives no folders and one failure.
[[nodiscard]] FolderWalk walkFolders(const QString& startFolder);

/// The status column: empty when both values are empty, otherwise
/// "GST Return :  <returns>       ,          AUDIT :  <audit>".
[[nodiscard]] QString gstStatusText(const QString& returnPeriod, const QString& audit);

/// The financial-year column, "dd-MM-yyyy To dd-MM-yyyy"; empty unless both
/// dates are valid.
[[nodiscard]] QString financialYearText(const QDate& start, const QDate& end);

/// What one folder gave the list.
struct FolderScan {
    DatabasePtr database;  ///< the company database, when the folder holds one that opened
    std::vector<CompanyListRow> rows;
    std::optional<CompanyListFailure> failure;  ///< the database could not be opened or read
};

/// Scans one folder of the walk: opens its company database (when it has one),
/// lists the rows passing `filter` in name order, and stamps the financial
/// year's first day into `Company.OD2` of a database that gave rows. A
/// financial year or GSTIN that cannot be read leaves its column empty.
[[nodiscard]] FolderScan scanCompanyFolder(const QString& folder, const CompanyListFilter& filter);

/// The database file of a company folder: its "Zevaverezu12.mdb", matched in
/// any letter case; the exact name when the folder holds none.
[[nodiscard]] QString companyDatabasePath(const QString& folder);

}  // namespace corvane
