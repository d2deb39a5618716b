/*
 * Keeps the report data sources in a per-user INI file, one group per source name. Registering a
 * company writes its database path under the fixed name, and reading returns the fields of that
 * group.
 */
#include "shell/reportdatasource.h"

#include "platform/filenames.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <stdexcept>

namespace corvane {

QString reportDataSourcesFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Corvane/DataSources.ini"));
}

void RegisterCompanyDsn(const QString& companyFolder)
{
    const QString database = QDir::cleanPath(fileInFolder(companyFolder.trimmed(), QStringLiteral("Zevaverezu12.mdb")));
    QSettings sources(reportDataSourcesFile(), QSettings::IniFormat);
    // The group is removed first, so no key from an earlier entry survives alongside the new one.
    sources.remove(kReportDataSourceName);
    sources.beginGroup(kReportDataSourceName);
    sources.setValue(QStringLiteral("Driver"), QStringLiteral("Microsoft Access Driver (*.mdb)"));
    sources.setValue(QStringLiteral("UID"), QStringLiteral("Admin"));
    // The same path is stored under both DBQ and Database; only DBQ is read back.
    sources.setValue(QStringLiteral("DBQ"), database);
    sources.setValue(QStringLiteral("OemToAnsi"), QStringLiteral("No"));
    sources.setValue(QStringLiteral("Database"), database);
    sources.endGroup();
    // sync writes the file now, so a write failure shows up in status() before returning.
    sources.sync();
    if (sources.status() != QSettings::NoError)
        throw std::runtime_error("cannot write the report data source file " + reportDataSourcesFile().toStdString());
}

ReportDataSource readReportDataSource(const QString& name)
{
    QSettings sources(reportDataSourcesFile(), QSettings::IniFormat);
    sources.beginGroup(name);
    ReportDataSource s;
    // Missing keys read as empty strings, so a name that was never registered gives all fields
    // empty.
    s.driver = sources.value(QStringLiteral("Driver")).toString();
    s.userId = sources.value(QStringLiteral("UID")).toString();
    s.database = sources.value(QStringLiteral("DBQ")).toString();
    s.oemToAnsi = sources.value(QStringLiteral("OemToAnsi")).toString();
    return s;
}

}  // namespace corvane
