#pragma once
// A fresh installation with its program-wide databases open, for the tests
// of company creation and the company database.

#include "company/companycreation.h"
#include "company/statelist.h"
#include "installation.h"
#include "shell/programdatabases.h"

#include <QDir>

#include <gtest/gtest.h>

namespace corvane::testing {

class CompanyTest : public ::testing::Test {
protected:
    void SetUp() override { openProgramDatabases(install.folder(), session); }

    [[nodiscard]] QString dataFolder() const { return install.path(QStringLiteral("Data")); }

    /// "City Stores" in Tamil Nadu, with its first user.
    static NewCompany cityStores()
    {
        NewCompany c;
        c.companyName = QStringLiteral("City Stores");
        c.address = QStringLiteral("12, O'Brien Street");
        c.city = QStringLiteral("Chennai");
        c.pinCode = QStringLiteral("600001");
        c.country = QStringLiteral("India   {91}");
        c.state = QStringLiteral("Tamil Nadu");
        c.stateCode = creationStateCode(c.state);
        c.gstNo = QStringLiteral("33AAAAA0000A1Z5");
        c.dealsIn = QStringLiteral("Groceries");
        c.startDate = QDate(2025, 4, 1);
        c.endDate = QDate(2026, 3, 31);
        c.bankDetails = QStringLiteral("State Bank\nA/c 1234");
        c.userName = QStringLiteral("owner");
        c.password = QStringLiteral("s3cret!");
        return c;
    }

    [[nodiscard]] qint64 registerRows() const
    {
        return session.CompanyListDb->scalar(QStringLiteral("SELECT count(*) FROM Company")).toLongLong();
    }

    /// Every entry of the data folder, hidden ones included.
    [[nodiscard]] QStringList dataFolderEntries() const
    {
        return QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    Installation install;
    Session session;
};

/// The schema of a database as text, to compare before and after a change.
inline QString schemaOf(const Database& db)
{
    QString text;
    auto rs = db.query(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
    while (rs.next())
        text += rs.text(QStringLiteral("sql")) + u'\n';
    return text;
}

}  // namespace corvane::testing
