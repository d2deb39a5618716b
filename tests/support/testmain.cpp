// Runs every test of one test program inside a QApplication on Qt's offscreen
// platform, with the time zone, locale and temporary folder pinned, so that
// window tests need no display and results do not depend on the machine.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "Asia/Kolkata");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    // A temporary folder of our own, so tests can see which temporary files
    // the code under test leaves behind.
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
