#pragma once
// The data source through which report templates read the open company's
// database. Opening a company records its database here under one fixed name,
// replacing the company opened before; the report renderer looks it up by that
// name. No password is kept with it: the renderer opens the file through the
// data layer like any other window.

#include <QString>

namespace corvane {

/// The name every report template reads its data through.
inline const QString kReportDataSourceName = QStringLiteral("Velmora 10");

struct ReportDataSource {
    QString driver;     ///< "Microsoft Access Driver (*.mdb)", kept for the templates
    QString userId;     ///< "Admin"
    QString database;   ///< full path of the company's Zevaverezu12.mdb
    QString oemToAnsi;  ///< "No"
};

/// The per-user file that holds the data sources (an INI file in the user's
/// configuration folder).
[[nodiscard]] QString reportDataSourcesFile();

/// Records `companyFolder`'s database as the report data source, replacing any
/// earlier entry of the same name. Throws std::runtime_error when the file
/// cannot be written.
void RegisterCompanyDsn(const QString& companyFolder);

/// The recorded data source; empty fields when none was registered.
[[nodiscard]] ReportDataSource readReportDataSource(const QString& name = kReportDataSourceName);

}  // namespace corvane
