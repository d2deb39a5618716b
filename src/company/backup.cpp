/*
 * Makes backups of the open company. makeArchive creates the temporary and archive folders named
 * in the installation settings and picks a backup name not yet used. It then copies the database
 * read-only into the temporary folder, zips that copy into the archive folder and reads the
 * archive back against it. createArchive stops there. save first checks that the chosen folder
 * exists, then also copies the archive into it, checks that copy, and only afterwards writes the
 * time into the register. Database and archive errors all leave as BackupError, keeping their
 * numbers where they have one.
 */
#include "company/backup.h"

#include "company/companylist.h"

#include "company/companyregister.h"
#include "platform/database.h"
#include "platform/installationsettings.h"
#include "platform/tempfiles.h"
#include "platform/ziparchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace corvane {

namespace {
constexpr int kFileError = 75;  // path or file access error
constexpr int kNoCompany = 53;  // file not found
const QString kArchiveSuffix = QStringLiteral(".zip");
const QString kCopySuffix = QStringLiteral(".mdb");

// Reads Installation/<key> from the installation's ini file, trimmed, and a blank or missing value
// takes the fallback. QDir::filePath joins a relative name to the program folder ("AutoBKP" gives
// "<program>/AutoBKP") and returns an absolute one as it is.
QString folderSetting(const QString& programFolder, const QString& key, const QString& fallback)
{
    const QSettings settings(InstallationSettings(programFolder).path(), QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("Installation/") + key).toString().trimmed();
    return QDir(programFolder).filePath(value.isEmpty() ? fallback : value);
}

// mkpath also succeeds for a folder that already exists; either failure is reported as error 75.
void makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw BackupError(kFileError, QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder)));
}

[[noreturn]] void rethrow(const ArchiveError& e)
{
    throw BackupError(e.number() != 0 ? e.number() : kFileError, e.description());
}

// An empty folder means no backup path was given, so it never counts as taken.
bool taken(const QString& folder, const QString& name)
{
    return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(name + kArchiveSuffix));
}
}  // namespace

BackupError::BackupError(int number, QString description)
    : std::runtime_error(description.toStdString()), number_(number), description_(std::move(description))
{
}

BackupFolders backupFolders(const QString& programFolder)
{
    return {folderSetting(programFolder, QStringLiteral("BackupTempFolder"), QStringLiteral("Temp")),
            folderSetting(programFolder, QStringLiteral("BackupArchiveFolder"), QStringLiteral("AutoBKP"))};
}

QString defaultBackupPath(const QString& programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("Backup")) + u'/';
}

QString backupFileStem(const QString& companyName)
{
    static const QString forbidden = QStringLiteral(" /\\:*?\"<>|");
    QString stem = companyName;
    // "A/B Stores" becomes "A_B_Stores", and ".Net Traders" becomes "_Net_Traders" through the
    // leading-dot step below, which runs after this replacement.
    for (QChar& c : stem) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    if (stem.startsWith(u'.'))
        stem[0] = u'_';
    return stem;
}

QString shortBackupName(const QString& companyName, const QDateTime& when)
{
    // Joined, not filled into a pattern: a "%1" in the company name stays text.
    const QTime time = when.time();
    // Only the day is padded: 09:05 on the 3rd gives "_03_95", and 14:07 gives "147".
    return backupFileStem(companyName) + u'_' + when.toString(QStringLiteral("dd")) + u'_'
           + QString::number(time.hour()) + QString::number(time.minute());
}

QString backupName(const QString& companyName, const QDateTime& when)
{
    return shortBackupName(companyName, when) + u'_' + when.toString(QStringLiteral("yyyyMMdd_hhmmss"));
}

CompanyBackup::CompanyBackup(Session& session) : session_(session) {}

MadeBackup CompanyBackup::createArchive(const QDateTime& now)
{
    return makeArchive(now, QString());
}

MadeBackup CompanyBackup::makeArchive(const QDateTime& now, const QString& backupPath)
{
    if (session_.CompanyFolder.isEmpty())
        throw BackupError(kNoCompany, QStringLiteral("No company is open"));
    const BackupFolders folders = backupFolders(session_.ProgramFolder);
    makeFolder(folders.temp);
    makeFolder(folders.archive);

    MadeBackup made;
    const QString base = backupName(session_.CurrentCompanyName, now);
    made.name = base;
    // If "X_05_147_20261205_140712.zip" exists in the archive folder or in the backup path, the
    // name becomes "..._2", then "..._3", until it is free in both.
    for (int n = 2; taken(folders.archive, made.name) || taken(backupPath, made.name); ++n)
        made.name = base + u'_' + QString::number(n);
    made.archivePath = QDir(folders.archive).filePath(made.name + kArchiveSuffix);
    const QString entry = made.name + kCopySuffix;

    // The guard is held until the function returns or throws, because both the archive and its
    // copy are checked against this temporary copy.
    const TempFileGuard copy(QDir(folders.temp).filePath(entry));
    try {
        const auto company = Database::open(companyDatabasePath(session_.CompanyFolder), Database::OpenMode::ReadOnly);
        company->copyTo(copy.path());
    } catch (const DbError& e) {
        throw BackupError(e.code(), e.description());
    }
    try {
        // An archive that fails its check is removed before the error goes on, so the archive
        // folder keeps no unchecked archive. The outer catch turns every archive error into a
        // BackupError.
        writeZipArchive(made.archivePath, entry, copy.path());
        try {
            verifyZipArchive(made.archivePath, entry, copy.path());
        } catch (const ArchiveError&) {
            QFile::remove(made.archivePath);
            throw;
        }
    } catch (const ArchiveError& e) {
        rethrow(e);
    }
    if (backupPath.isEmpty())
        return made;

    // The archive stays in the archive folder when its copy fails.
    made.copyPath = QDir(backupPath).filePath(made.name + kArchiveSuffix);
    QFile archive(made.archivePath);
    // QFile::copy does not overwrite, and the name loop already made sure no file of that name was
    // there.
    if (!archive.copy(made.copyPath))
        throw BackupError(kFileError, QStringLiteral("Cannot copy the backup to %1: %2")
                                          .arg(QDir::toNativeSeparators(made.copyPath), archive.errorString()));
    try {
        verifyZipArchive(made.copyPath, entry, copy.path());
    } catch (const ArchiveError& e) {
        // A copy that does not read back is removed, while the checked archive in the archive
        // folder stays.
        QFile::remove(made.copyPath);
        rethrow(e);
    }
    return made;
}

MadeBackup CompanyBackup::save(const QString& backupPath, const QDateTime& now)
{
    // A blank or missing folder fails before anything is made, so no archive is left behind for
    // it.
    if (backupPath.trimmed().isEmpty() || !QFileInfo(backupPath).isDir())
        throw BackupError(kFileError, QStringLiteral("The backup folder %1 does not exist").arg(QDir::toNativeSeparators(backupPath)));
    const MadeBackup made = makeArchive(now, backupPath);
    try {
        // The register is written only after both archives are checked. A missing register throws
        // error 53 when the archive and its copy already exist. The UPDATE has no WHERE, so every
        // Path row gets the time.
        if (!session_.CompanyListDb)
            throw DbError(kNoCompany, QStringLiteral("the register database is not open"), QStringLiteral("writing Path.OD1"));
        session_.CompanyListDb->execute(QStringLiteral("UPDATE Path SET OD1 = ?"), {now});
    } catch (const DbError& e) {
        throw BackupError(e.code(), e.description());
    }
    return made;
}

}  // namespace corvane
