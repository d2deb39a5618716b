/*
 * Reads the first branding row into a Develop value one column at a time, and picks one of its two
 * pictures by name. A column missing from the table gives an empty value rather than an error, so
 * a Develop table with fewer columns can still be read.
 */
#include "shell/branding.h"

namespace corvane {

const QByteArray& Develop::picture(const QString& column) const
{
    // The comparison ignores case, and any name other than "SplashPicture" returns MainPicture.
    return column.compare(QLatin1String("SplashPicture"), Qt::CaseInsensitive) == 0 ? SplashPicture : MainPicture;
}

std::optional<Develop> readDevelop(const Database* packageDb)
{
    if (packageDb == nullptr)
        throw DbError(kDbCantOpen, QStringLiteral("Package.mdb is not open"), QStringLiteral("reading Develop"));
    Recordset rs = packageDb->query(QStringLiteral("SELECT * FROM Develop LIMIT 1"));
    if (!rs.next())
        return std::nullopt;
    // hasColumn is checked first so that a missing column reads as empty rather than failing.
    auto text = [&rs](const char* column) { return rs.hasColumn(QLatin1String(column)) ? rs.text(QLatin1String(column)) : QString(); };
    auto bytes = [&rs](const char* column) { return rs.hasColumn(QLatin1String(column)) ? rs.bytes(QLatin1String(column)) : QByteArray(); };
    Develop d;
    d.SplashPicture = bytes("SplashPicture");
    d.MainPicture = bytes("MainPicture");
    d.Company = text("Company");
    d.mobile = text("mobile");
    d.email = text("email");
    d.Website = text("Website");
    d.CSTNo = text("CSTNo");
    d.OM1 = text("OM1");
    d.OM2 = text("OM2");
    d.OM3 = text("OM3");
    d.OM5 = text("OM5");
    d.OT3 = text("OT3");
    d.OT4 = text("OT4");
    d.OT7 = text("OT7");
    d.OT8 = text("OT8");
    return d;
}

}  // namespace corvane
