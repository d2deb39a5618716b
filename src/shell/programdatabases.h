#pragma once
// The program-wide databases that lie in the program folder, opened once at
// start-up and kept for the whole life of the process:
//
//   Companies12.mdb   required   company register, print formats and staging
//   Package.mdb       required   the installation's branding row
//   BarDb/dbCake.mdb  required   barcode labels
//   SMS.mdb           optional   SMS outbox, opened only when present
//   DBInfo.mdb        optional   what's-new feed and update notice; made as a
//                                copy of Companies12.mdb when missing

#include "shell/session.h"

namespace corvane {

/// File names of the program-wide databases, relative to the program folder.
namespace files {
inline const QString kCompanyList = QStringLiteral("Companies12.mdb");
inline const QString kPackage = QStringLiteral("Package.mdb");
inline const QString kBarcode = QStringLiteral("BarDb/dbCake.mdb");
inline const QString kSms = QStringLiteral("SMS.mdb");
inline const QString kInfo = QStringLiteral("DBInfo.mdb");
}  // namespace files

/// Opens the program-wide databases of `programFolder` into the session, in
/// the start-up order. The three required ones are opened first; when one of
/// them cannot be opened (missing, damaged, locked) the DbError goes to the
/// caller, which must end the program. What follows never fails: a missing
/// SMS.mdb leaves `SmsDb` unset, and DBInfo.mdb is copied from Companies12.mdb
/// only when it does not exist (never overwritten); if it still cannot be
/// opened, `InfoDb` stays unset. The program's short date becomes "dd-MMM-yy".
void openProgramDatabases(const QString& programFolder, Session& session);

}  // namespace corvane
