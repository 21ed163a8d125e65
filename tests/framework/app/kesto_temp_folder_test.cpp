/*
 * Checks the life of a temporary folder: it is created with the object, under a GUID name inside
 * the given parent, and removed with its content when the last holder lets go, unless
 * SetDeleteOnFree(false) was called.
 */
#include "framework/app/kesto_temp_folder.h"

#include "framework/base/kesto_guid.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(KestoTempFolder, MadeAtOnceAsAGuidFolderAndRemovedWithItsContentOnRelease)
{
    QTemporaryDir parent;
    // Neither "missing" nor "parents" exists yet, so the constructor has to create the whole path.
    const QString folder = parent.path() + QStringLiteral("/missing/parents");
    QString path;
    {
        IKestoTempFolder temp = std::make_shared<TKestoTempFolder>(folder);
        path = temp->GetPath();
        EXPECT_TRUE(QDir(path).exists());
        EXPECT_TRUE(path.startsWith(folder + u'/'));
        EXPECT_TRUE(path.endsWith(u'/'));
        // Skips the parent and its slash, then drops the closing slash, leaving the bare name for
        // the GUID parser.
        const QString name = path.mid(folder.size() + 1).chopped(1);
        EXPECT_NO_THROW(TKestoGUID::FromString(name)) << name.toStdString();

        QDir(path).mkpath(QStringLiteral("sub"));
        QFile file(path + QStringLiteral("sub/a.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();

        IKestoTempFolder second = temp;  // another holder keeps it alive
        temp.reset();
        EXPECT_TRUE(QDir(path).exists());
    }
    EXPECT_FALSE(QDir(path).exists());
}

TEST(KestoTempFolder, KeptWhenDeleteOnFreeIsCleared)
{
    QTemporaryDir parent;
    QString path;
    {
        TKestoTempFolder temp(parent.path());
        path = temp.GetPath();
        temp.SetDeleteOnFree(false);
    }
    EXPECT_TRUE(QDir(path).exists());
}

TEST(KestoTempFolder, DeleteAnswersTrueWhenTheFolderIsAlreadyGone)
{
    QTemporaryDir parent;
    TKestoTempFolder temp(parent.path());
    // With the folder already gone, Delete has nothing to remove and counts that as success.
    ASSERT_TRUE(QDir(temp.GetPath()).removeRecursively());
    EXPECT_TRUE(temp.Delete());
}
