#pragma once
// The company register and the data folder. All company folders lie in one
// data folder, named by `Path.Defaultpath` of the register database
// (Companies12.mdb): "Data" is the `Data` folder of the program folder, any
// other text the data folder's full path. Company n lives in the folder
// "Data n" of the data folder, holding its database Zevaverezu12.mdb.
//
// The register's `Company` table numbers the companies: one row per company
// created, never changed or deleted, so a number once given is never given
// again, even when its folder has been removed.

#include "platform/database.h"

#include <QDate>
#include <QString>

namespace corvane {

namespace files {
inline const QString kCompanyDatabase = QStringLiteral("Zevaverezu12.mdb");
inline const QString kTemplateDatabase = QStringLiteral("DB/Zevaverezu12_Backup.mdb");
}  // namespace files

/// The stored data-folder setting (the last `Path` row's `Defaultpath`),
/// empty when there is no row.
[[nodiscard]] QString dataPathSetting(const Database& registerDb);

/// The data folder for a stored setting: "Data" gives `programFolder`/Data,
/// any other text is taken as the folder itself; empty for an empty setting.
[[nodiscard]] QString resolveDataFolder(const QString& programFolder, const QString& setting);

/// "Data " followed by the number: the folder name of company `id`.
[[nodiscard]] QString companyFolderName(qint64 id);

/// The number for a new company: the register's highest `CompanyID` plus 1
/// (1 for an empty register), moved past every number whose company folder
/// already exists in `dataFolder`.
[[nodiscard]] qint64 nextCompanyId(const Database& registerDb, const QString& dataFolder);

/// The columns a new company writes into the register.
struct RegisterRow {
    qint64 companyId = 0;
    QString companyName;
    QString dealsIn;
    QString address;
    QString address2;
    QString city;
    QString phone;
    QString mobile;
    QString email;
    QString website;
    QString tinNo;
    QString cstNo;
    QString itpan;
    QString path;  ///< the company folder, full path
    QDate startDate;
    QDate endDate;
};

void writeRegisterRow(Database& registerDb, const RegisterRow& row);

/// The `path` of a register row, empty when the row or its path is missing.
[[nodiscard]] QString registeredCompanyFolder(const Database& registerDb, qint64 companyId);

}  // namespace corvane
