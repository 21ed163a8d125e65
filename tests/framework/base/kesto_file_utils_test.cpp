/*
 * Checks three helpers: a file lookup that ignores letter case, the choice of a folder that can be
 * written to, and the version numbers of a file. The tests use temporary folders and Qt's test
 * mode for standard paths, so the user's own data folder is left alone.
 */
#include "framework/base/kesto_file_utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

void Touch(const QString& fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(KestoFileUtils, FindsFilesWhateverTheirLetterCase)
{
    QTemporaryDir folder;
    Touch(folder.filePath(QStringLiteral("kesto.application.config")));
    Touch(folder.filePath(QStringLiteral("Hints.xml")));
    // Where the file system tells case apart, this is a second file, and the lookup has two
    // candidates to choose from.
    Touch(folder.filePath(QStringLiteral("HINTS.XML")));

    EXPECT_EQ(FindFileCaseInsensitive(folder.path(), QStringLiteral("Kesto.Application.Config")),
              folder.filePath(QStringLiteral("kesto.application.config")));
    EXPECT_EQ(FindFileCaseInsensitive(folder.path(), QStringLiteral("HINTS.XML")),
              folder.filePath(QStringLiteral("HINTS.XML")));  // the exact name first
    EXPECT_TRUE(FindFileCaseInsensitive(folder.path(), QStringLiteral("Vocation.xml")).isEmpty());
    EXPECT_TRUE(FindFileCaseInsensitive(folder.filePath(QStringLiteral("none")), QStringLiteral("Hints.xml"))
                    .isEmpty());
}

TEST(KestoFileUtils, WritableFolderOrItsFallback)
{
    QTemporaryDir folder;
    EXPECT_EQ(WritableFolderOr(folder.path(), QStandardPaths::AppDataLocation), folder.path() + u'/');
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());  // the probe is gone

    // Must be on before the expected fallback is read, since it changes the locations Qt answers;
    // both sides then speak of the same folder. It is a process-wide switch, turned off again at
    // the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';
    EXPECT_EQ(WritableFolderOr(folder.filePath(QStringLiteral("missing")), QStandardPaths::AppDataLocation),
              fallback);
    EXPECT_EQ(WritableFolderOr(QString(), QStandardPaths::AppDataLocation), fallback);
    EXPECT_TRUE(QDir(fallback).exists());
    QStandardPaths::setTestModeEnabled(false);
}

TEST(KestoFileUtils, VersionNumbersOfAFileThatIsNotTheProgram)
{
    // The starting values differ from the expected ones, so the checks prove that a failure
    // overwrites every output: 65535 in the four numbers and an empty text.
    quint16 parts[4] = {1, 2, 3, 4};
    QString text = QStringLiteral("old");
    EXPECT_FALSE(GetFileVersionNumbers(QStringLiteral("/nonexistent/file"), parts[0], parts[1], parts[2],
                                       parts[3], text));
    for (quint16 part : parts)
        EXPECT_EQ(part, 65535);
    EXPECT_TRUE(text.isEmpty());

    // For the running program the numbers are those set by the build.
    EXPECT_TRUE(GetFileVersionNumbers(GetModuleFullName(), parts[0], parts[1], parts[2], parts[3], text));
    EXPECT_EQ(text, QStringLiteral(ORV_VERSION_TEXT));
    EXPECT_EQ(parts[0], ORV_VERSION_MAJOR);
}
