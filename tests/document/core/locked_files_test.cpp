/*
 * Exercises the lock list against a real file on disk, first within one list and then between two
 * lists on the same file. The fixture creates a small file in a temporary folder of its own for
 * each test, so a lock left by one test can't reach the next. Refusals show as a false result, and
 * the count tells whether an entry was kept.
 */
#include "document/core/locked_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class LockedFilesTest : public ::testing::Test
{
protected:
    LockedFilesTest()
    {
        name = folder.filePath(QStringLiteral("a.OrvIPR"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file object goes out of scope after this write, which flushes and closes it before a
        // test locks the name.
        file.write("<?xml?>");
    }

    QTemporaryDir folder;
    QString name;
};

}  // namespace

TEST_F(LockedFilesTest, LockTwiceThenUnlock)
{
    TOrvLockedFiles locks;
    EXPECT_FALSE(locks.IsFileInUse(name));
    EXPECT_TRUE(locks.LockFile(name));
    EXPECT_FALSE(locks.LockFile(name));
    // Another spelling of the same file is the same entry.
    EXPECT_FALSE(locks.LockFile(folder.path() + QStringLiteral("/./a.OrvIPR")));
    EXPECT_TRUE(locks.IsFileInUse(name));
    EXPECT_EQ(locks.Count(), 1);

    EXPECT_TRUE(locks.UnlockFile(name));
    EXPECT_FALSE(locks.UnlockFile(name));
    EXPECT_FALSE(locks.IsFileInUse(name));
    EXPECT_EQ(locks.Count(), 0);
}

TEST_F(LockedFilesTest, AnotherHolderSeesTheFileInUseAndCannotLockIt)
{
    // A second list opens its own descriptions, as another instance would.
    TOrvLockedFiles ours;
    TOrvLockedFiles theirs;
    ASSERT_TRUE(ours.LockFile(name));
    // The second list has no entry of its own, so this answer has to come from the lock on the
    // file itself.
    EXPECT_TRUE(theirs.IsFileInUse(name));
    EXPECT_FALSE(theirs.LockFile(name));
    EXPECT_EQ(theirs.Count(), 0);

    // Closing some other descriptor of the file keeps the lock.
    {
        QFile other(name);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    }
    EXPECT_TRUE(theirs.IsFileInUse(name));

    ASSERT_TRUE(ours.UnlockFile(name));
    EXPECT_FALSE(theirs.IsFileInUse(name));
    EXPECT_TRUE(theirs.LockFile(name));
}

TEST_F(LockedFilesTest, ListEndReleasesItsLocks)
{
    // Created first so that it outlives the inner list and can look at the file after that list's
    // destructor has run.
    TOrvLockedFiles other;
    {
        TOrvLockedFiles ours;
        ASSERT_TRUE(ours.LockFile(name));
        EXPECT_TRUE(other.IsFileInUse(name));
    }
    EXPECT_FALSE(other.IsFileInUse(name));
}

TEST_F(LockedFilesTest, MissingFileIsNeitherLockedNorInUse)
{
    TOrvLockedFiles locks;
    const QString missing = folder.filePath(QStringLiteral("missing.OrvIPR"));
    EXPECT_FALSE(locks.LockFile(missing));
    EXPECT_EQ(locks.Count(), 0);
    EXPECT_FALSE(locks.IsFileInUse(missing));
    EXPECT_FALSE(locks.UnlockFile(missing));
}

TEST_F(LockedFilesTest, ProgramWideListServesTheFreeFunctions)
{
    ASSERT_TRUE(LockFile(name));
    EXPECT_TRUE(IsFileInUse(name));
    EXPECT_FALSE(LockFile(name));
    EXPECT_TRUE(UnlockFile(name));
    EXPECT_EQ(OrvLockedFiles().Count(), 0);
}
