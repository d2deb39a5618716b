#pragma once
// A fresh installation with the company "Sunrise Traders" (Jaipur, financial
// year 2024-25) created and open, its first user MANAGER ("SUPER USER"). The
// company is made by the real creation logic, so the login reads what a new
// company really holds.

#include "company/companycreation.h"
#include "installation.h"
#include "shell/programdatabases.h"
#include "shell/session.h"

#include <QDir>

#include <gtest/gtest.h>

namespace corvane::testing {

inline const QString kManager = QStringLiteral("MANAGER");
inline const QString kManagerPassword = QStringLiteral("Mgr#2024");

class UsersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        openProgramDatabases(install.folder(), session);
        NewCompany company;
        company.companyName = QStringLiteral("Sunrise Traders");
        company.city = QStringLiteral("Jaipur");
        company.country = QStringLiteral("India   {91}");
        company.state = QStringLiteral("Rajasthan");
        company.stateCode = QStringLiteral("08");
        company.gstNo = QStringLiteral("08AAAAA0000A1Z5");
        company.email = QStringLiteral("accounts@sunrise.example");
        company.startDate = QDate(2024, 4, 1);
        company.endDate = QDate(2025, 3, 31);
        company.userName = kManager;
        company.password = kManagerPassword;
        CompanyCreation(session).create(company);
        ASSERT_TRUE(session.CompanyDb);
    }

    [[nodiscard]] Database& db() const { return *session.CompanyDb; }
    [[nodiscard]] qint64 count(const QString& sql, const Params& params = {}) const
    {
        return db().scalar(sql, params).toLongLong();
    }
    [[nodiscard]] qint64 loginRows() const { return count(QStringLiteral("SELECT count(*) FROM Login")); }

    Installation install;
    Session session;
};

}  // namespace corvane::testing
