#include "shell/programdatabases.h"

#include "platform/dates.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {

void openProgramDatabases(const QString& programFolder, Session& session)
{
    const QDir folder(programFolder);
    session.ProgramFolder = folder.absolutePath();

    // Steps 1-4: the register, branding and barcode databases must open.
    session.CompanyListDb = Database::open(folder.filePath(files::kCompanyList));
    session.PackageDb = Database::open(folder.filePath(files::kPackage));
    session.BarcodeDb = Database::open(folder.filePath(files::kBarcode));
    const QString sms = folder.filePath(files::kSms);
    if (QFileInfo::exists(sms))
        session.SmsDb = Database::open(sms);

    // From here on nothing stops the start.
    setShortDateFormat(QStringLiteral("dd-MMM-yy"));

    const QString info = folder.filePath(files::kInfo);
    if (!QFileInfo::exists(info)) {
        try {
            session.CompanyListDb->copyTo(info);
        } catch (const DbError&) {
            // The windows that read DBInfo.mdb deal with its absence.
        }
    }
    try {
        session.InfoDb = Database::open(info);
    } catch (const DbError&) {
        session.InfoDb.reset();
    }
}

}  // namespace corvane
