/*
 * Reads and writes the company register: the stored data-folder setting, the folder a company id
 * was given, the next free id, and a new company's row. Each function is one query on the
 * register, or one query plus a short loop over the file system.
 */
#include "company/companyregister.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {

QString dataPathSetting(const Database& registerDb)
{
    QString setting;
    auto rs = registerDb.query(QStringLiteral("SELECT Defaultpath FROM Path"));
    // Each row overwrites the one before it, so with several `Path` rows the last one read wins.
    // With no row the result stays empty.
    while (rs.next())
        setting = rs.text(QStringLiteral("Defaultpath"));
    return setting;
}

QString resolveDataFolder(const QString& programFolder, const QString& setting)
{
    if (setting.isEmpty())
        return {};
    if (setting == QLatin1String("Data"))
        return QDir(programFolder).filePath(QStringLiteral("Data"));
    return QDir::fromNativeSeparators(setting);
}

QString companyFolderName(qint64 id)
{
    return QStringLiteral("Data ") + QString::number(id);
}

qint64 nextCompanyId(const Database& registerDb, const QString& dataFolder)
{
    const QVariant highest = registerDb.scalar(QStringLiteral("SELECT max(CompanyID) FROM Company"));
    // max() gives null on an empty table, which makes the first id 1. Otherwise the value goes
    // through double, so a highest id of 7 gives candidate 8.
    qint64 candidate = highest.isNull() ? 1 : static_cast<qint64>(highest.toDouble()) + 1;
    const QDir folder(dataFolder);
    // A folder left on disk moves the candidate on: with "Data 8" present and no register row for
    // it, candidate 8 becomes 9.
    while (QFileInfo(folder.filePath(companyFolderName(candidate))).isDir())
        ++candidate;
    return candidate;
}

void writeRegisterRow(Database& registerDb, const RegisterRow& row)
{
    registerDb.execute(
        QStringLiteral("INSERT INTO Company (CompanyID, CompanyName, DealsIn, address, Address2, city, phone, mobile, "
                       "email, Website, TINNo, CSTNo, ITPAN, path, StartDate, EndDate) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {row.companyId, row.companyName, row.dealsIn, row.address, row.address2, row.city, row.phone, row.mobile,
         row.email, row.website, row.tinNo, row.cstNo, row.itpan, row.path, row.startDate, row.endDate});
}

QString registeredCompanyFolder(const Database& registerDb, qint64 companyId)
{
    return registerDb.scalar(QStringLiteral("SELECT path FROM Company WHERE CompanyID = ?"), {companyId}).toString();
}

}  // namespace corvane
