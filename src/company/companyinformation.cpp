#include "company/companyinformation.h"

#include "company/countrylist.h"
#include "platform/installationsettings.h"
#include "platform/storedsecret.h"

#include <stdexcept>

namespace corvane {

CompanyInformationStore::CompanyInformationStore(Session& session) : session_(session) {}

CompanyInformation CompanyInformationStore::load() const
{
    CompanyInformation info;
    if (!session_.CompanyDb)
        return info;
    QByteArray key;
    try {
        key = InstallationSettings(session_.ProgramFolder).secretKey();
    } catch (const std::runtime_error&) {
        // Without the key a protected password shows empty.
    }
    try {
        auto rs = session_.CompanyDb->query(QStringLiteral("SELECT * FROM Company"));
        if (!rs.next())
            return info;
        // A column the row lacks leaves its box empty and the others are still read.
        const auto text = [&rs](const char* column) {
            const QString name = QString::fromLatin1(column);
            return rs.hasColumn(name) ? rs.text(name) : QString();
        };
        info.companyName = text("CompanyName");
        info.address = text("address");
        info.address2 = text("Address2");
        info.city = text("city");
        info.pinCode = text("ExciseType");
        info.state = text("EnableSED");
        info.stateCode = text("SubName");
        info.countryEntry = text("OM3");
        info.mobile = text("mobile");
        info.phone = text("phone");
        info.email = text("email");
        info.website = text("Website");
        info.mailMethod = text("Add9");
        info.mailPassword = ReadStoredSecret(text("OT3"), key);
        info.cstNo = text("CSTNo");
        info.itpan = text("ITPAN");
        info.tinNo = text("TINNo");
        info.gstNo = text("DutyType");
        info.dlNo1 = text("DlNo1");
        info.dlNo2 = text("DLNo2");
        info.dealsIn = text("DealsIn");
        info.bankDetails = text("Stockist");
        info.previousYearFolder = text("OM1");
        info.ewayUserName = text("OT9");
        info.ewayPassword = ReadStoredSecret(text("OT10"), key);
    } catch (const DbError&) {
        // What was read before the failure stays; the window always opens.
    }
    return info;
}

namespace {
// The value to store for a password box. A box left empty over a stored
// password that this installation's key cannot read (a company folder brought
// from another installation) keeps that stored value: the box was empty only
// because the password could not be shown, and an Apply made for another
// field must not wipe it.
QString storedSecretFor(const Database& company, const char* column, const QString& typed, const QByteArray& key)
{
    if (typed.isEmpty()) {
        const QString stored =
            company.scalar(QStringLiteral("SELECT %1 FROM Company").arg(QLatin1String(column))).toString();
        if (isProtectedSecret(stored) && ReadStoredSecret(stored, key).isEmpty())
            return stored;
    }
    return ProtectStoredSecret(typed, key);
}
}  // namespace

void CompanyInformationStore::apply(const CompanyInformation& info)
{
    if (!session_.CompanyDb)
        throw DbError(kDbCantOpen, QStringLiteral("No company is open"), QStringLiteral("updating Company"));
    const QByteArray key = InstallationSettings(session_.ProgramFolder).secretKey();
    const QString mailPassword = storedSecretFor(*session_.CompanyDb, "OT3", info.mailPassword, key);
    const QString ewayPassword = storedSecretFor(*session_.CompanyDb, "OT10", info.ewayPassword, key);
    session_.CompanyDb->execute(
        QStringLiteral("UPDATE Company SET CompanyName = ?, address = ?, Address2 = ?, city = ?, phone = ?, "
                       "mobile = ?, email = ?, Website = ?, CSTNo = ?, ITPAN = ?, TINNo = ?, DutyType = ?, "
                       "SubName = ?, EnableSED = ?, Stockist = ?, OT3 = ?, OM1 = ?, ExciseType = ?, OT9 = ?, "
                       "OT10 = ?, OM3 = ?, Add9 = ?, Country = ?"),
        {info.companyName, info.address, info.address2, info.city, info.phone, info.mobile, info.email,
         info.website, info.cstNo, info.itpan, info.tinNo, info.gstNo, info.stateCode, info.state, info.bankDetails,
         mailPassword, info.previousYearFolder, info.pinCode, info.ewayUserName,
         ewayPassword, info.countryEntry, info.mailMethod,
         countryNameOf(info.countryEntry)});
    session_.PreviousYearDbPath = info.previousYearFolder;
    session_.CompanyGSTIN = info.gstNo;
    session_.CompanyStateCode = info.stateCode;
}

}  // namespace corvane
