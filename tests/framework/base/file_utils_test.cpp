/*
 * Runs the file helpers against real files and judges them by what is left on disk, not only by
 * the value they return. The tests that touch the disk share a fixture that owns a fresh temporary
 * folder, so they start from an empty folder and its content goes away with the fixture. They
 * write known bytes, call a helper, then compare the bytes or the folder listing. The deletion
 * tests extend that fixture with a prepared tree whose links lead outside it, to show where
 * deletion must stop.
 */
#include "framework/base/file_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Cuts an existing file to zero length before writing. The bytes are flushed when the QFile goes
// out of scope, so the helper under test sees the whole content. A failed open is recorded as
// fatal but returns from this function only, not from the calling test.
void WriteFile(const QString& name, const QByteArray& content)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(content);
}

// Answers a marker text when the file cannot be opened, so that a lost file is not mistaken for an
// empty one. Without the Text flag nothing is translated, and byte order marks and line ends
// compare byte by byte.
QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hidden brings in the dot files and System the dangling links; without them a leftover could go
// unseen. Sorting by name gives the expected lists a fixed order.
QStringList EntriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

TEST(GetExeFileName, IsThePathOfTheRunningProgram)
{
    EXPECT_EQ(GetExeFileName(), QCoreApplication::applicationFilePath());
}

TEST(GetExeFileVersion, IsTheFourPartVersionOfTheBuild)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(GetExeFileVersion())
                    .hasMatch())
        << GetExeFileVersion().toStdString();
}

TEST(FileNameWithoutExt, CutsTheNameBeforeTheFirstOccurrenceOfItsExtension)
{
    // In the third case the extension is ".txt", first found right after "x", so the cut drops
    // ".txt.bak.txt" whole. The dot of a folder such as "v1.2" starts no extension.
    const std::pair<QString, QString> cases[] = {
        {"/data/projets/report.txt", "/data/projets/report"},
        {"/data/archive.tar.gz", "/data/archive.tar"},
        {"/data/x.txt.bak.txt", "/data/x"},
        {"/data/v1.2/noext", "/data/v1.2/noext"},
        {"plain.orvipr", "plain"},
        {"/data/folder/", "/data/folder/"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(FileNameWithoutExt(name), expected) << name.toStdString();
}

class TempFolderTest : public testing::Test
{
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }
    QString Path(const QString& name) const { return FDir.filePath(name); }

    QTemporaryDir FDir;
};

TEST_F(TempFolderTest, CopyReplacesTheTargetAndLeavesNoPartialFile)
{
    WriteFile(Path("a.txt"), "new content");
    // Longer than the new content, so that bytes surviving past its end would show.
    WriteFile(Path("b.txt"), "old content that is longer");
    EXPECT_TRUE(CopyFileOverwrite(Path("a.txt"), Path("b.txt")));
    EXPECT_EQ(ReadFile(Path("b.txt")), "new content");
    EXPECT_EQ(ReadFile(Path("a.txt")), "new content");
    // The exact list also catches a temporary file left beside the target.
    EXPECT_EQ(EntriesOf(FDir.path()), (QStringList{"a.txt", "b.txt"}));
}

TEST_F(TempFolderTest, FailedCopyLeavesTheTargetAsItWas)
{
    WriteFile(Path("b.txt"), "kept");
    EXPECT_FALSE(CopyFileOverwrite(Path("missing.txt"), Path("b.txt")));
    EXPECT_EQ(ReadFile(Path("b.txt")), "kept");
    // A folder in the way of the target is not replaced either.
    WriteFile(Path("a.txt"), "x");
    ASSERT_TRUE(QDir(FDir.path()).mkdir("sub"));
    WriteFile(Path("sub/inside.txt"), "inside");
    EXPECT_FALSE(CopyFileOverwrite(Path("a.txt"), Path("sub")));
    EXPECT_EQ(ReadFile(Path("sub/inside.txt")), "inside");
    EXPECT_EQ(EntriesOf(FDir.path()), (QStringList{"a.txt", "b.txt", "sub"}));
}

TEST_F(TempFolderTest, CopyOntoItselfKeepsTheContent)
{
    WriteFile(Path("a.txt"), "same");
    // Source and target are one file here: emptying the target before reading the source would
    // lose the content.
    EXPECT_TRUE(CopyFileOverwrite(Path("a.txt"), Path("a.txt")));
    EXPECT_EQ(ReadFile(Path("a.txt")), "same");
}

TEST_F(TempFolderTest, MoveCopiesThenDeletesTheSource)
{
    WriteFile(Path("a.txt"), "moved");
    WriteFile(Path("b.txt"), "replaced");
    EXPECT_TRUE(MoveFileByCopy(Path("a.txt"), Path("b.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("a.txt")));
    EXPECT_EQ(ReadFile(Path("b.txt")), "moved");
}

TEST_F(TempFolderTest, MoveNeverLosesTheOnlyCopy)
{
    WriteFile(Path("a.txt"), "only copy");
    // The two paths differ as text but name the same file. Deleting the source after the copy
    // would then delete the result as well.
    EXPECT_TRUE(MoveFileByCopy(Path("a.txt"), Path("./a.txt")));
    EXPECT_EQ(ReadFile(Path("a.txt")), "only copy");

    // The target folder does not exist, so the copy fails, and the source may be deleted only
    // after a copy that succeeded.
    EXPECT_FALSE(MoveFileByCopy(Path("a.txt"), Path("no-such-folder/b.txt")));
    EXPECT_EQ(ReadFile(Path("a.txt")), "only copy");
}

TEST_F(TempFolderTest, AppendAddsTheLinesOfTheSecondFileToTheFirst)
{
    WriteFile(Path("first.txt"), "one\r\ntwo\r\n");
    WriteFile(Path("second.txt"), "tr\xe8s\nfour");  // Windows-1252 without a BOM
    // The byte E8 followed by "s" is not valid UTF-8, so the line is read as Windows-1252 and
    // saved as C3 A8. The result gains a UTF-8 mark, and the bare line feed as well as the unended
    // last line become CR LF. The last argument asks for the second file to be deleted afterwards.
    EXPECT_TRUE(AppendTextFile(Path("first.txt"), Path("second.txt"), false));
    EXPECT_EQ(ReadFile(Path("first.txt")), "\xef\xbb\xbfone\r\ntwo\r\ntr\xc3\xa8s\r\nfour\r\n");
    EXPECT_TRUE(QFileInfo::exists(Path("second.txt")));

    // A first file that does not exist counts as empty and is created.
    EXPECT_TRUE(AppendTextFile(Path("new.txt"), Path("second.txt"), true));
    EXPECT_EQ(ReadFile(Path("new.txt")), "\xef\xbb\xbftr\xc3\xa8s\r\nfour\r\n");
    EXPECT_FALSE(QFileInfo::exists(Path("second.txt")));

    // Without a second file the first is saved as it was read.
    EXPECT_TRUE(AppendTextFile(Path("new.txt"), Path("missing.txt"), true));
    EXPECT_EQ(ReadFile(Path("new.txt")), "\xef\xbb\xbftr\xc3\xa8s\r\nfour\r\n");
}

TEST_F(TempFolderTest, AppendingAFileToItselfNeverDeletesIt)
{
    WriteFile(Path("log.txt"), "line\n");
    // The line is doubled, and the request to delete the second file is not carried out because it
    // is also the first.
    EXPECT_TRUE(AppendTextFile(Path("log.txt"), Path("./log.txt"), true));
    EXPECT_EQ(ReadFile(Path("log.txt")), "\xef\xbb\xbfline\r\nline\r\n");
}

TEST_F(TempFolderTest, AppendLeavesBothFilesWhenTheSecondCannotBeRead)
{
    WriteFile(Path("first.txt"), "kept\n");
    // A folder takes the place of a file that exists but cannot be read. The first file must then
    // keep its exact bytes, without even gaining a mark.
    ASSERT_TRUE(QDir(FDir.path()).mkdir("second"));
    EXPECT_FALSE(AppendTextFile(Path("first.txt"), Path("second"), true));
    EXPECT_EQ(ReadFile(Path("first.txt")), "kept\n");
    EXPECT_TRUE(QFileInfo(Path("second")).isDir());
}

class DeleteFolderTreeTest : public TempFolderTest
{
protected:
    // root/ holds a hidden file, a nested folder with a read-only file, and
    // links to a folder and a file outside root.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        QDir dir(FDir.path());
        ASSERT_TRUE(dir.mkpath("root/nested/deeper"));
        ASSERT_TRUE(dir.mkpath("outside"));
        WriteFile(Path("outside/keep.txt"), "outside");
        WriteFile(Path("outside-file.txt"), "outside file");
        WriteFile(Path("root/a.tmp"), "a");
        WriteFile(Path("root/B.TMP"), "b");
        WriteFile(Path("root/c.txt"), "c");
        WriteFile(Path("root/noext"), "n");
        WriteFile(Path("root/.hidden"), "h");
        WriteFile(Path("root/nested/deeper/readonly.tmp"), "r");
        // Windows refuses to delete a read-only file until the attribute is cleared, so the
        // deletion has to cope with it.
        QFile::setPermissions(Path("root/nested/deeper/readonly.tmp"), QFile::ReadOwner);
        ASSERT_TRUE(QFile::link(Path("outside"), Path("root/linked-folder")));
        ASSERT_TRUE(QFile::link(Path("outside-file.txt"), Path("root/linked-file.tmp")));
        // The target is never created. An existence check follows the link and answers false, so
        // code relying on one would leave this entry behind.
        ASSERT_TRUE(QFile::link(Path("gone"), Path("root/dangling.tmp")));
    }

    void ExpectOutsideIntact()
    {
        EXPECT_EQ(ReadFile(Path("outside/keep.txt")), "outside");
        EXPECT_EQ(ReadFile(Path("outside-file.txt")), "outside file");
    }
};

TEST_F(DeleteFolderTreeTest, EmptiesTheFolderWithoutFollowingLinks)
{
    DeleteFolderTree(Path("root/"), "*");
    EXPECT_EQ(EntriesOf(Path("root")), QStringList());
    // Only the content goes; the folder itself stays.
    EXPECT_TRUE(QFileInfo(Path("root")).isDir());
    ExpectOutsideIntact();
}

TEST_F(DeleteFolderTreeTest, DeletesOnlyTheEntriesMatchingTheMask)
{
    DeleteFolderTree(Path("root/"), "*.tmp");
    // Four of the nine entries go: a.tmp, B.TMP since the mask ignores case, and the two links
    // ending in .tmp, which are removed without touching their targets.
    EXPECT_EQ(EntriesOf(Path("root")), (QStringList{".hidden", "c.txt", "linked-folder", "nested", "noext"}));
    // The mask applies to the folder's own entries; a folder it does not
    // match is left whole.
    EXPECT_EQ(ReadFile(Path("root/nested/deeper/readonly.tmp")), "r");
    ExpectOutsideIntact();
}

TEST_F(DeleteFolderTreeTest, StarDotStarMatchesNamesWithoutExtension)
{
    // The folder is given without its closing slash here, which must work as well. The mask also
    // takes "noext" and "nested", although neither has a dot.
    DeleteFolderTree(Path("root"), "*.*");
    EXPECT_EQ(EntriesOf(Path("root")), QStringList());
    ExpectOutsideIntact();
}

TEST_F(DeleteFolderTreeTest, EmptyFolderNameTouchesNothing)
{
    const QString previous = QDir::currentPath();
    // Qt takes an empty path for the current folder, so root is made current: if the empty name
    // were passed on, its nine entries would be gone.
    ASSERT_TRUE(QDir::setCurrent(Path("root")));
    DeleteFolderTree(QString(), "*");
    // The current folder belongs to the whole process and must be put back for the tests that
    // follow.
    QDir::setCurrent(previous);
    EXPECT_EQ(EntriesOf(Path("root")).size(), 9);
}

}  // namespace
