#pragma once
// The open company "City Stores" in a fresh installation, with the main frame
// and the backup windows registered; the company list and the home panel are
// stood in for by empty windows under their names.

#include "company/backupwindows.h"
#include "companyfixture.h"
#include "platform/installationsettings.h"
#include "shell/mainframe.h"
#include "shell/windowregistry.h"
#include "uidriver.h"

#include <QMdiArea>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>

namespace corvane::testing {

class BackupTest : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        CompanyCreation(session).create(cityStores());
        session.CurrentCompanyName = QStringLiteral("City Stores");
        session.CompanyEmail = QStringLiteral("shop@example.com");
        session.CompanyMailPassword = QStringLiteral("mail pass 1");
        for (const char* name : {"frmCompanyList", "frmCalender"})
            registry.registerWindow(QLatin1String(name), [] { return new QWidget; });
        registerBackupWindows(registry, session);
        frame = std::make_unique<MainFrame>(session, registry);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override
    {
        frame->area()->closeAllSubWindows();
        frame.reset();
    }

    /// Sets one value of the installation's Corvane.ini.
    void setSetting(const QString& key, const QVariant& value) const
    {
        QSettings settings(InstallationSettings(session.ProgramFolder).path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Installation/") + key, value);
    }

    [[nodiscard]] QString lastBackupTime() const
    {
        return session.CompanyListDb->scalar(QStringLiteral("SELECT OD1 FROM Path")).toString();
    }

    WindowRegistry registry;
    std::unique_ptr<MainFrame> frame;
};

/// Extracts one entry of a zip archive with the unzip program into `target`.
inline bool unzipEntry(const QString& archive, const QString& entry, const QString& target)
{
    QProcess unzip;
    unzip.setStandardOutputFile(target);
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, entry});
    return unzip.waitForFinished(30000) && unzip.exitStatus() == QProcess::NormalExit && unzip.exitCode() == 0;
}

}  // namespace corvane::testing
