/*
 * Checks the system helpers: process priority, standard folders and the platform question.
 */
#include "framework/app/kesto_os.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(KestoOS, PriorityOutsideTheFourAnswersFalse)
{
    // 4 and -1 lie just outside the range 0 to 3, on either side.
    EXPECT_FALSE(TKestoOS::SetProcessPriority(static_cast<TProcessPriority>(4)));
    EXPECT_FALSE(TKestoOS::SetProcessPriority(static_cast<TProcessPriority>(-1)));
}

TEST(KestoOS, FoldersEndWithADelimiter)
{
    EXPECT_TRUE(TKestoOS::TempFolder().endsWith(u'/'));
    EXPECT_TRUE(TKestoOS::GetAppDataPath().endsWith(u'/'));
    EXPECT_TRUE(TKestoOS::GetCommonAppDataPath().endsWith(u'/'));
}

TEST(KestoOS, SpecialFolders)
{
    EXPECT_EQ(TKestoOS::GetSpecialFolderPath(TKestoOS::sfProfile), QDir::homePath());
    // A folder number that is not known gives an empty path, not an error.
    EXPECT_TRUE(TKestoOS::GetSpecialFolderPath(0x7FFF).isEmpty());
    EXPECT_FALSE(TKestoOS::IsWindows64());
}
