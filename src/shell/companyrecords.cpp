/*
 * Two single statements on the company database; the logout time and the login number are passed
 * as bound parameters.
 */
#include "shell/companyrecords.h"

namespace corvane {

int recordLogout(Database& companyDb, const QString& loginNo, const QDateTime& when)
{
    return companyDb.execute(QStringLiteral("UPDATE Login SET LogOut = ? WHERE LoginNo = ?"), {when, loginNo});
}

QString readEwayBillUserName(const Database& companyDb)
{
    return companyDb.scalar(QStringLiteral("SELECT OT9 FROM Company LIMIT 1")).toString();
}

}  // namespace corvane
