#pragma once
// The backup of the open company: a consistent copy of its database (made by
// the database engine, so a company in use is copied whole) goes into the
// temporary folder, is compressed into a zip archive in the archive folder,
// and for a saved backup the archive is copied into a folder of the user's
// choice and `Path.OD1` of the register records when.
//
// Both working folders are installation settings in Corvane.ini
// (see backupFolders). Backup names never repeat: the name that says whose
// backup it is and when ("City_Stores_05_147" for City Stores on the 5th at
// 14:07) is followed by the full date and time ("_20261205_140712"), and by
// "_2", "_3", ... when two backups fall into the same second. An archive is
// counted as made only once it has been read back whole; the temporary copy
// is removed whatever happens.

#include "shell/session.h"

#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace corvane {

/// The folders backups are made in: the temporary copy and the archive.
struct BackupFolders {
    QString temp;     ///< setting BackupTempFolder, default "Temp" in the program folder
    QString archive;  ///< setting BackupArchiveFolder, default "AutoBKP" in the program folder
};

/// The backup folders of an installation. A relative setting names a folder
/// inside the program folder.
[[nodiscard]] BackupFolders backupFolders(const QString& programFolder);

/// The backup path a backup window starts with: the program folder's
/// "Backup" folder, with a trailing "/".
[[nodiscard]] QString defaultBackupPath(const QString& programFolder);

/// The company name as a file-name stem: blanks become "_", and so does every
/// character a file name cannot hold (/ \ : * ? " < > | and control
/// characters); a leading "." becomes "_" too.
[[nodiscard]] QString backupFileStem(const QString& companyName);

/// The short backup name: stem, "_", the day of the month "dd", "_", the
/// hour and minute each without leading zero ("City_Stores_05_147").
[[nodiscard]] QString shortBackupName(const QString& companyName, const QDateTime& when);

/// The backup name: the short name, "_", "yyyyMMdd_hhmmss" of `when`.
[[nodiscard]] QString backupName(const QString& companyName, const QDateTime& when);

/// A backup that failed: an error number and its description, for the
/// window's "Error <n>" box.
class BackupError : public std::runtime_error {
public:
    BackupError(int number, QString description);
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

/// One archive made.
struct MadeBackup {
    QString name;         ///< backup name, unique
    QString archivePath;  ///< the archive in the archive folder: name + ".zip"
    QString copyPath;     ///< the copy in the backup path (saved backups only)
};

/// Backs up the session's open company (`CompanyFolder`, `CurrentCompanyName`)
/// in the installation of `ProgramFolder`.
class CompanyBackup {
public:
    explicit CompanyBackup(Session& session);

    /// Makes the archive in the archive folder (Email Backup). Throws BackupError.
    MadeBackup createArchive(const QDateTime& now);

    /// Makes the archive, copies it into the existing folder `backupPath`
    /// (never created here), reads the copy back, and only then sets `OD1` of
    /// every `Path` row to `now` (Backup). Throws BackupError; `OD1` stays as it
    /// was then.
    MadeBackup save(const QString& backupPath, const QDateTime& now);

private:
    /// Makes the archive and, when `backupPath` is given, its checked copy there.
    MadeBackup makeArchive(const QDateTime& now, const QString& backupPath);

    Session& session_;
};

}  // namespace corvane
