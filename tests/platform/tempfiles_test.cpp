/*
 * Checks that each temporary name is a new empty file in the system temporary folder, and that the
 * guard deletes its file when it goes out of scope.
 */
#include "platform/tempfiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(TempFiles, EachNameIsANewEmptyFileInTheTemporaryFolder)
{
    const QString a = FileGetTempName("TMPX");
    // Only three prefix characters are used, so both names begin with TMP yet still differ.
    const QString b = FileGetTempName("TMP");
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    for (const QString& path : {a, b}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 0);
        EXPECT_TRUE(info.fileName().startsWith("TMP"));
        EXPECT_FALSE(info.fileName().startsWith("TMPX"));  // only three characters of the prefix
        EXPECT_EQ(QDir(info.absolutePath()), QDir(QDir::tempPath()));
        QFile::remove(path);
    }
}

TEST(TempFiles, GuardRemovesTheFile)
{
    QString path;
    {
        // Leaving this block destroys the guard.
        const TempFileGuard guard(FileGetTempName("TMP"));
        path = guard.path();
        ASSERT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
}  // namespace corvane
