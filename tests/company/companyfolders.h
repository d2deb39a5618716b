#pragma once
// Company folders made straight from the template database, for the tests of
// the company list: each gets its own Company and FinancialYear rows.

#include "companyfixture.h"
#include "company/companyregister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace corvane::testing {

struct CompanySpec {
    QString folderName;  ///< below the data folder ("Data 1", "Branch/Data 9")
    QString name;
    QString city;
    QDate start = QDate(2024, 4, 1);
    QDate end = QDate(2025, 3, 31);
    QVariant hiddenId;   ///< BEDRate; null for a normal company
    QString fileName = files::kCompanyDatabase;
};

class CompanyFolderTest : public CompanyTest {
protected:
    // The report data source file lives in the user's configuration folder:
    // each test gets its own, so that test programs running side by side
    // never read each other's.
    void SetUp() override
    {
        CompanyTest::SetUp();
        savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", savedConfigHome_); }

    /// Copies the template into the folder and fills the company's rows;
    /// returns the folder.
    QString makeCompany(const CompanySpec& spec)
    {
        const QString folder = QDir(dataFolder()).filePath(spec.folderName);
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(spec.fileName);
        EXPECT_TRUE(QFile::copy(install.path(files::kTemplateDatabase), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        auto db = Database::open(file);
        db->execute(QStringLiteral("UPDATE Company SET CompanyName = ?, city = ?, BEDRate = ?"),
                    {spec.name, spec.city, spec.hiddenId});
        db->execute(QStringLiteral("UPDATE FinancialYear SET StartDate = ?, EndDate = ?"), {spec.start, spec.end});
        return folder;
    }

    static DatabasePtr openCompanyFile(const QString& folder)
    {
        return Database::open(QDir(folder).filePath(files::kCompanyDatabase));
    }

private:
    QTemporaryDir configHome_;
    QByteArray savedConfigHome_;
};

}  // namespace corvane::testing
