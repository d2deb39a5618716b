#pragma once
// Zip archives made and read in process with libarchive: the archive of a
// company backup holds one file, and is read back whole before the backup
// is reported as saved.
//
//   writeZipArchive("/inst/AutoBKP/x.zip", "x.mdb", "/inst/Temp/x.mdb");
//   verifyZipArchive("/inst/AutoBKP/x.zip", "x.mdb", "/inst/Temp/x.mdb");

#include <QString>

#include <stdexcept>

namespace corvane {

/// A failed archive operation: the library's error number (errno-style, 0 when
/// none) and its text, with what we were doing.
class ArchiveError : public std::runtime_error {
public:
    ArchiveError(int number, QString description);
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

/// Writes a new zip archive at `archivePath` holding the file `sourcePath`
/// (deflated) under the name `entryName`. The archive is written under a
/// temporary name beside the target and renamed into place only when it is
/// complete; an existing file at `archivePath` is never replaced. Throws
/// ArchiveError.
void writeZipArchive(const QString& archivePath, const QString& entryName, const QString& sourcePath);

/// Reads the archive back: it must hold exactly one entry, named `entryName`,
/// whose data (checksums verified while reading) equals the file `sourcePath`.
/// Throws ArchiveError otherwise.
void verifyZipArchive(const QString& archivePath, const QString& entryName, const QString& sourcePath);

}  // namespace corvane
