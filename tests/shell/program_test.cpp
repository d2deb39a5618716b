// Starts the real program from a fresh installation folder, as a user would.

#include "installation.h"
#include "platform/database.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace corvane {
namespace {

using testing::Installation;

QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QString installProgram(const Installation& install)
{
    const QString program = install.path("Corvane");
    EXPECT_TRUE(QFile::copy(CORVANE_PROGRAM, program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return program;
}

TEST(Program, StartsOnItsInstallationFolderAndShowsTheSplash)
{
    Installation install;
    const QString program = installProgram(install);
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(5000));
    // Still running while the splash is up; DBInfo.mdb made from the register.
    EXPECT_FALSE(process.waitForFinished(2000));
    EXPECT_TRUE(QFileInfo::exists(install.path("DBInfo.mdb")));
    EXPECT_NO_THROW((void)Database::open(install.path("DBInfo.mdb")));
    // After the splash the main frame stays up until the user closes it.
    EXPECT_FALSE(process.waitForFinished(4000));
    EXPECT_EQ(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished(3000);
}

TEST(Program, EndsWithAnErrorWhenPackageDatabaseIsMissing)
{
    Installation install;
    install.remove("Package.mdb");
    const QString program = installProgram(install);
    QProcess process;
    process.setProcessEnvironment(offscreen());
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(5000));
    // The message box waits for the user; the engine's error is also written
    // to the error stream, and no DBInfo.mdb is made.
    process.waitForFinished(1500);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_TRUE(errors.contains("Package.mdb")) << qPrintable(errors);
    EXPECT_TRUE(errors.contains("error 14")) << qPrintable(errors);
    EXPECT_FALSE(QFileInfo::exists(install.path("DBInfo.mdb")));
    process.kill();
    process.waitForFinished(3000);
}

}  // namespace
}  // namespace corvane
