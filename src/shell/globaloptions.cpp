/*
 * Copies the three SMS gateway parts from Options into the session. When no company database is
 * open, it throws DbError with kDbCantOpen instead of querying.
 */
#include "shell/globaloptions.h"

namespace corvane {

void readGlobalOptions(Session& session)
{
    if (!session.CompanyDb)
        throw DbError(kDbCantOpen, QStringLiteral("The company database is not open"), QStringLiteral("reading Options"));
    Recordset rs = session.CompanyDb->query(QStringLiteral("SELECT OM1, OT9, OT10 FROM Options"));
    while (rs.next()) {
        session.SmsGatewayUrlPart1 = rs.text(QStringLiteral("OM1"));
        session.SmsGatewayUrlPart2 = rs.text(QStringLiteral("OT9"));
        session.SmsGatewayUrlPart3 = rs.text(QStringLiteral("OT10"));
    }
}

}  // namespace corvane
