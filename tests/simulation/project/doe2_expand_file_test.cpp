/*
 * Tests the reading and rewriting of DOE-2 input text as blocks, one per command. The constructor
 * indexes the lines into slList, with each block's first and last line in BegBlk and EndBlk.
 * GetBlock loads one block, SetValue changes the loaded copy, and only ModifBlock puts it back
 * into slFile, which Save writes out. The tests also cover the column layout, titles in comments,
 * reference searches and text that ends inside a command.
 */
#include "simulation/project/doe2_expand_file.h"

#include "framework/model/text_lines.h"
#include "simulation/project/sim_calculation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace
{

// Opens the index and the lines of the class to the tests, which compare them directly.
class TInputFile : public TOrvDoe2ExpandFile
{
public:
    using TOrvDoe2ExpandFile::BegBlk;
    using TOrvDoe2ExpandFile::EndBlk;
    using TOrvDoe2ExpandFile::slBlok;
    using TOrvDoe2ExpandFile::slFile;
    using TOrvDoe2ExpandFile::slList;
    using TOrvDoe2ExpandFile::TOrvDoe2ExpandFile;
};

class Doe2ExpandFile : public testing::Test
{
protected:
    TOrvCustomCalculation Calculation;
};

TEST_F(Doe2ExpandFile, CommandsAreIndexedWithTheirSection)
{
    const TInputFile file(&Calculation, TextLines("$ comment\n"
                                                  "INPUT LOADS ..\n"  // 0
                                                  "TITLE\n"           // 1
                                                  "  LINE-1 *OFFICE*\n"
                                                  "  ..\n"
                                                  "\n"
                                                  "\"ZONE 1\" = SPACE\n"  // 2
                                                  "  AREA = 100 ..\n"     // stays open
                                                  "$ between\n"
                                                  "  VOLUME = 1000\n"
                                                  "..\n"
                                                  "END ..\n"            // 3
                                                  "INPUT SYSTEMS ..\n"  // 4
                                                  "SYS-1 = SYSTEM\n"    // 5
                                                  "  TYPE = PSZ\n"
                                                  "  ..\n"
                                                  "INPUT ..\n"     // 6
                                                  "STOP ..\n"      // 7
                                                  "LEFT = OPEN\n"  // 8
                                                  "  A = 1\n"));
    // Quotes and the closing dots are dropped. Commands after INPUT LOADS, its END included, carry
    // that section's name, the INPUT line itself does not, and a bare INPUT leaves the following
    // commands without a section.
    EXPECT_EQ(file.slList.Lines(),
              QStringList({"INPUT LOADS", "TITLE.LOADS", "ZONE 1=SPACE.LOADS", "END.LOADS", "INPUT SYSTEMS",
                           "SYS-1=SYSTEM.SYSTEMS", "INPUT", "STOP", "LEFT=OPEN"}));
    EXPECT_EQ(file.BegBlk, std::vector<int>({1, 2, 6, 11, 12, 13, 16, 17, 18}));
    EXPECT_EQ(file.EndBlk, std::vector<int>({1, 4, 10, 11, 12, 15, 16, 17, 19}));
}

TEST_F(Doe2ExpandFile, LinesAreCleanedAroundTheirFirstEqualsSign)
{
    const TInputFile file(&Calculation, TStringList());
    EXPECT_EQ(file.CleanLine(QStringLiteral("   AREA=  100  ")), "AREA = 100");
    // Only the first equals sign parts name from value; later ones belong to the value.
    EXPECT_EQ(file.CleanLine(QStringLiteral("  A = B = C")), "A = B = C");
    EXPECT_EQ(file.CleanLine(QStringLiteral("   (1,2,3)  ")), "(1,2,3)");
}

TEST_F(Doe2ExpandFile, ABlockIsWrittenInTheEngineLayout)
{
    TInputFile file(&Calculation, TextLines("$ Old title\n"
                                            "$ Zone of the plan: a title far longer than the eighty "
                                            "characters that the engine's layout keeps\n"
                                            "Z-1=SPACE\n"
                                            "  AREA=100\n"
                                            "  ZONE-TYPE   =  CONDITIONED\n"
                                            "  VALUES = (1,\n"
                                            "      2)\n"
                                            "  ..\n"));
    file.GetBlock(0);
    // The longest name, ZONE-TYPE, has 9 characters and sets the column for the whole block. A
    // continued value starts after 9 + 3 = 12 spaces, under the value above it.
    EXPECT_EQ(file.NamesLengthBlok(), 9);
    // Both comments stand above the head: the upper one wins.
    EXPECT_EQ(file.TitleBlok(), "Old title");
    EXPECT_EQ(file.BlockLines(false).Lines(),
              QStringList({"$ Old title", "Z-1       = SPACE", "AREA      = 100", "ZONE-TYPE = CONDITIONED",
                           "VALUES    = (1,", "            2)", ".."}));
    // The title already stands in the file above the block, so the lines meant for replacing it in
    // place leave the title out.
    EXPECT_EQ(file.BlockLinesInPlace().Lines(), file.BlockLines(false).Lines().mid(1));

    // With the upper comment blank, the lower one becomes the title, cut to 79 characters here.
    file.slFile.SetStrings(0, QString());
    file.GetBlock(0);
    EXPECT_EQ(file.GetInfoBlok(),
              "Zone of the plan: a title far longer than the eighty characters that the engine");
    file.slFile.SetStrings(1, QStringLiteral("  "));
    // No new GetBlock is needed: the title is looked up in the file's lines as they are now. After
    // NewBlock there is no place in the file to look above, so it is empty.
    EXPECT_EQ(file.GetInfoBlok(), "");
    file.NewBlock();
    EXPECT_EQ(file.GetInfoBlok(), "");
}

TEST_F(Doe2ExpandFile, ATitledBlockChangedInPlaceKeepsItsTitleOnce)
{
    TInputFile file(&Calculation, TextLines("$ First zone\nZ-1 = SPACE\nAREA = 100\n..\n"));
    file.GetBlock(0);
    file.SetValue(QStringLiteral("AREA"), QStringLiteral("250"));
    file.ModifBlock();
    // The names are padded to the 4 characters of AREA, and the comment is neither lost nor
    // doubled.
    EXPECT_EQ(file.slFile.Lines(), QStringList({"$ First zone", "Z-1  = SPACE", "AREA = 250", ".."}));
}

TEST_F(Doe2ExpandFile, ReferencesAreCountedAndPlacedByBlockAndLine)
{
    const TInputFile file(&Calculation, TextLines("WALL-1 = CONSTRUCTION\n  LAYERS = LAY-1\n..\n"
                                                  "EW-1 = EXTERIOR-WALL\n\n  CONSTRUCTION = WALL-1\n"
                                                  "  AZIMUTH = 180\n..\n"
                                                  "EW-2 = EXTERIOR-WALL\n  AZIMUTH = 0\n"
                                                  "  CONSTRUCTION=  WALL-1  \n..\n"));
    // Only whole values count, with the spaces around them ignored. The command that defines
    // WALL-1 is not a reference, and WALL does not match WALL-1.
    EXPECT_EQ(file.FindReferences(QStringLiteral("WALL-1")), 2);
    EXPECT_EQ(file.FindReferences(QStringLiteral("WALL")), 0);
    std::array<int, 3> items{-1, -1, -1};
    EXPECT_EQ(file.FindReferences(QStringLiteral("WALL-1"), items), 2);
    EXPECT_EQ(items, (std::array<int, 3>{101, 202, -1}));
    std::array<int, 1> first{-1};
    // The result is the full count even when the array is too small, so a caller must not loop
    // past its own array's size.
    EXPECT_EQ(file.FindReferences(QStringLiteral("WALL-1"), first), 2);
    EXPECT_EQ(first[0], 101);
}

TEST_F(Doe2ExpandFile, AFileInTheWritersLayoutSurvivesEveryBlockWrittenBack)
{
    QFile fixture(QStringLiteral(ORV_TEST_FIXTURES "/simulation/expand/writer_layout.inp"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // Neither file is opened in text mode, so the comparison at the end is byte for byte and
    // includes the line ends.
    const QByteArray original = fixture.readAll();
    TStringList lines;
    lines.SetText(QString::fromLatin1(original));
    TInputFile file(&Calculation, lines);
    ASSERT_EQ(file.NbBlocks(), 14);
    EXPECT_EQ(file.FindBlock(QStringLiteral("SYS-1"), QStringLiteral("SYSTEM.SYSTEMS")), 10);
    // Each block is loaded and put back unchanged, which only leaves the text alike if the layout
    // code reproduces its own output exactly.
    for (int no = 0; no < file.NbBlocks(); ++no) {
        file.GetBlock(no);
        file.ModifBlock(no);
    }
    QTemporaryDir folder;
    file.SetFileName(folder.filePath(QStringLiteral("in.inp")));
    file.Save();
    QFile saved(folder.filePath(QStringLiteral("in.inp")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), original);
}

TEST_F(Doe2ExpandFile, ADeletedBlockIsCommentedOutWithADollar)
{
    TInputFile file(&Calculation, TextLines("Z-1 = SPACE\n  AREA = 100\n  ..\n"));
    file.DeleteBlock(0);
    // The lines stay in the file as comments, so the line count is unchanged. The first one gets
    // an extra mark, @.
    EXPECT_EQ(file.slFile.Lines(), QStringList({"$@ Z-1 = SPACE", "$   AREA = 100", "$   .."}));
}

}  // namespace

namespace
{

TEST(Doe2ExpandFileHostile, CommandsLeftOpenEndWithTheText)
{
    TStringList lines;
    ASSERT_TRUE(lines.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/hostile/doe2_commands_left_open.txt")));
    TOrvCustomCalculation calculation;
    TInputFile file(&calculation, lines);
    ASSERT_GT(file.NbBlocks(), 3);
    EXPECT_EQ(file.slList.Lines().last(), "OPEN=SPACE");
    // The last command is never closed, so it ends at the last line of the text, not beyond it.
    EXPECT_EQ(file.EndBlk.back(), lines.Count() - 1);
    // Past 100 lines of a command its places run into the next command's.
    const int big = file.slList.IndexOf(QStringLiteral("BIG=SPACE"));
    ASSERT_GE(big, 0);
    std::array<int, 300> items{};
    EXPECT_EQ(file.FindReferences(QStringLiteral("W"), items), 251);
    EXPECT_EQ(items[249], big * 100 + 250);
    EXPECT_EQ(items[250], (big + 1) * 100 + 1);
}

}  // namespace
