/*
 * HomeTest gives each test a throwaway Installation and a Session, and SetUp fills the session
 * before any test body runs; company() dereferences session.CompanyDb, so the helpers below work
 * only after SetUp. The helpers write rows straight into the company database, so a test can build
 * exact account, ledger and option states and then read them back through the code under test.
 */
#pragma once
// A fresh installation with its program-wide databases open and a company
// database made from the installation's template, as a login leaves them.

#include "installation.h"
#include "shell/programdatabases.h"
#include "shell/session.h"

#include <QFile>

#include <gtest/gtest.h>

namespace corvane::testing {

class HomeTest : public ::testing::Test {
public:
    void SetUp() override
    {
        openProgramDatabases(install.folder(), session);
        const QString company = install.path(QStringLiteral("Data/Zevaverezu12.mdb"));
        // The company database is a fresh copy of the template for every test, so rows one test
        // inserts never reach another; the assertion stops SetUp if the copy fails.
        ASSERT_TRUE(QFile::copy(install.path(QStringLiteral("DB/Zevaverezu12_Backup.mdb")), company));
        // Owner read and write permissions are set on the copy so the tests' inserts, updates and
        // drops can write to it.
        QFile::setPermissions(company, QFile::ReadOwner | QFile::WriteOwner);
        session.CompanyDb = Database::open(company);
        session.CompanyFolder = install.path(QStringLiteral("Data"));
        // The update-notice tests compare update stamps with this build stamp, including its
        // leading '#' and trailing blank.
        session.BuildStamp = QStringLiteral("#030322 ");
    }

    Database& company() { return *session.CompanyDb; }

    // The opening balance and city are QVariants so a test can pass a null QVariant() and store
    // NULL in those columns.
    void addAccount(int id, const QString& name, int group, const QString& dc, const QVariant& opBal,
                    const QVariant& city)
    {
        company().execute(QStringLiteral("INSERT INTO Account (AccountID, AccountName, AccountsGroupID, DC, OPBal, City)"
                                         " VALUES (?, ?, ?, ?, ?, ?)"),
                          {id, name, group, dc, opBal, city});
    }
    void post(int account, const QString& dc, double amount)
    {
        company().execute(QStringLiteral("INSERT INTO Ledger (AccountID, DC, Amount) VALUES (?, ?, ?)"),
                          {account, dc, amount});
    }
    // The column name is pasted into the SQL text and only the value is bound; the UPDATE has no
    // WHERE, so it sets that column in every Options row.
    void setOption(const QString& column, const QString& value)
    {
        // Column names come from the tests themselves.
        company().execute(QStringLiteral("UPDATE Options SET %1 = ?").arg(column), {value});
    }

    Installation install;
    Session session;
};

}  // namespace corvane::testing
