/*
 * Exercises the block file base class through a small paragraph format defined here. Loading a
 * text fills slFile and indexes its blocks in slList; GetBlock then copies one block, cleaned,
 * into slBlok, where values are read and edited. Edits stay in that copy until a call such as
 * ModifBlock, ReplaceBlock or AddBlock writes it to slFile, and Save puts slFile on disk. The
 * later tests cover template values and the tags that are expanded in a block before it is
 * appended.
 */
#include "framework/template/expand_file.h"

#include "framework/base/text_codec.h"
#include "framework/template/tag_scanner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A small block format: blocks are runs of non-blank lines; the first line
// of a block is its head and its index entry ("ZONE-1=SPACE.LOADS"), the
// other lines are values; "$" starts a comment.
class TParagraphExpandFile : public TOrvCustomExpandFile
{
public:
    using TOrvCustomExpandFile::extract;
    using TOrvCustomExpandFile::slBlok;
    using TOrvCustomExpandFile::slFile;
    using TOrvCustomExpandFile::slList;

    void extract() override
    {
        // The base step comes first, so the scan below works on slFile as that step leaves it.
        TOrvCustomExpandFile::extract();
        int i = 0;
        while (i < slFile.Count()) {
            if (slFile[i].trimmed().isEmpty()) {
                ++i;
                continue;
            }
            // A blank line or the end of the file closes a run, so i stops one past the block. For
            // the last block of kFile, first is 14 and i ends at 15, which gives the range 14 to
            // 14.
            const int first = i;
            while (i < slFile.Count() && !slFile[i].trimmed().isEmpty())
                ++i;
            AddBlockIndex(slFile[first].trimmed(), first, i - 1);
        }
    }
    // Takes what stands before the first "$", so "AREA = 100 $ m2" becomes "AREA = 100". A line
    // that holds just a comment becomes empty and is then dropped from the block.
    QString CleanLine(const QString& line) const override { return line.section(u'$', 0, 0).trimmed(); }
    int ReadBlockHead(const QString& line) override
    {
        SetTitleBlok(line.trimmed());
        return 1;
    }
    // Rebuilds the block as it is written to the file, title first. The flag has no effect in this
    // format; the closing format near the end of the tests overrides this method to use it.
    TStringList BlockLines(bool) const override
    {
        TStringList lines({TitleBlok()});
        lines.AddStrings(slBlok);
        return lines;
    }
};

// Tests below use line and block numbers of this list as literals, for instance expected[10] for
// the WALL-1 head. Adding or moving a line means adjusting those numbers too.
const QStringList kFile = {
    "ZONE-1=SPACE.LOADS",  // block 0: lines 0-4
    "AREA = 100 $ m2",
    "VOLUME = 1000",
    "\"Z ONE\" = \"A=B\"",
    "LIST = (1, 2, \"x\")",
    "",
    "ZONE-2=SPACE",  // block 1: lines 6-8
    "AREA = 200",
    "BAD = abc",
    "",
    "WALL-1=EXTERIOR-WALL",  // block 2: lines 10-12
    "ZONE = ZONE-2",
    "ANGLE = 90",
    "",
    "SPACE-OLD",  // block 3: line 14, an entry without "="
};

class ExpandFileTest : public ::testing::Test
{
protected:
    // Loading also makes block 0 the current one, so tests may read its values without calling
    // GetBlock first.
    void SetUp() override { FFile.LoadStrings(TStringList(kFile)); }

    // This is the working copy of the current block, without its title; FileLines shows whether an
    // edit has reached the file text.
    QStringList Block() const { return FFile.slBlok.Lines(); }
    QStringList FileLines() const { return FFile.slFile.Lines(); }

    TParagraphExpandFile FFile;
};

}  // namespace

TEST_F(ExpandFileTest, GetBlockKeepsTheCleanedNonBlankLinesAfterTheHead)
{
    EXPECT_EQ(FFile.NbBlocks(), 4);
    EXPECT_EQ(FFile.NoBlok(), 0);
    EXPECT_EQ(FFile.TitleBlok(), "ZONE-1=SPACE.LOADS");
    EXPECT_EQ(Block(),
              QStringList({"AREA = 100", "VOLUME = 1000", "\"Z ONE\" = \"A=B\"", "LIST = (1, 2, \"x\")"}));

    for (int outside : {-1, 4}) {
        SCOPED_TRACE(outside);
        // Going back to a valid block first makes sure the checks below see the clearing done by
        // this pass and not what the pass before left.
        FFile.GetBlock(0);
        // The number asked for comes back even when there is no such block; failure shows in
        // NoBlok being -1 and in the empty title and lines.
        EXPECT_EQ(FFile.GetBlock(outside), outside);
        EXPECT_EQ(FFile.NoBlok(), -1);
        EXPECT_EQ(FFile.NbLinesBlok(), 0);
        EXPECT_EQ(FFile.TitleBlok(), "");
    }

    EXPECT_EQ(FFile.GetBlock("ZONE-2", "SPACE"), 1);
    EXPECT_EQ(FFile.GetBlock("zone-2", "space"), 1);  // entries ignore case
    EXPECT_EQ(FFile.GetBlock("ZONE-2", "WALL"), -1);
    // A head without "=" is its own name and title, so both arguments carry the same text.
    EXPECT_EQ(FFile.GetBlock("SPACE-OLD", "SPACE-OLD"), 3);
    EXPECT_FALSE(FFile.FindAndGetBlock(4));
    EXPECT_TRUE(FFile.FindAndGetBlock(2));
    FFile.NextBlock();
    EXPECT_EQ(FFile.NoBlok(), 3);
    FFile.NextBlock();
    EXPECT_EQ(FFile.NoBlok(), 3);  // the last one stays
}

TEST_F(ExpandFileTest, FindBlocksMatchesTitlesAndListsSections)
{
    // A found entry reads section, dot, name, "=", block number: "ZONE-1=SPACE.LOADS" gives
    // "LOADS.ZONE-1=0", while a head without a section has no prefix. A trailing "*" matches by
    // prefix, so "SPACE*" also finds SPACE-OLD, which plain "SPACE" does not.
    const struct
    {
        const char* title;
        const char* section;
        QStringList found;
    } cases[] = {
        {"SPACE*", "", {"LOADS.ZONE-1=0", "ZONE-2=1", "SPACE-OLD=3"}},
        {"SPACE", "", {"LOADS.ZONE-1=0", "ZONE-2=1"}},
        {"SPACE", "LOADS", {"LOADS.ZONE-1=0"}},
        {"SPACE*", "SYSTEMS", {}},
        {"space", "", {}},  // titles are compared exactly
        {"EXTERIOR-WALL", "", {"WALL-1=2"}},
        {"*", "", {"LOADS.ZONE-1=0", "ZONE-2=1", "WALL-1=2", "SPACE-OLD=3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.title, c.section).toStdString());
        const TStringList found = FFile.FindBlocks(c.title, c.section);
        EXPECT_EQ(found.Lines(), c.found);
        // The type test ignores the section: for "SPACE*" with "SYSTEMS" the search finds nothing,
        // yet the type exists.
        EXPECT_EQ(FFile.ExistsBlockType(c.title), !FFile.FindBlocks(c.title, "").IsEmpty());
    }
    EXPECT_EQ(FFile.FindTitleBlock("EXTERIOR*"), "WALL-1");
    EXPECT_EQ(FFile.FindTitleBlock("ROOF"), "");

    const TStringList spaces = FFile.FindBlocks("SPACE*", "");
    // The block number is taken from the text after "=" in the chosen entry: entry 1 is
    // "ZONE-2=1", hence block 1. A bad position or a number that cannot be read gives -1 and,
    // unlike an outside block number, keeps the current block.
    EXPECT_EQ(FFile.GetBlock(spaces, 1), 1);
    EXPECT_EQ(FFile.GetBlock(spaces, 3), -1);
    EXPECT_EQ(FFile.NoBlok(), 1);  // nothing changed
    EXPECT_EQ(FFile.GetBlock(TStringList({"X=abc"}), 0), -1);
    EXPECT_TRUE(FFile.FindAndGetTitleBlock("EXTERIOR-WALL"));
    EXPECT_EQ(FFile.NoBlok(), 2);
}

TEST_F(ExpandFileTest, ValuesAreReadFromTheLinesOfTheCurrentBlock)
{
    EXPECT_EQ(FFile.GetName(2), "Z ONE");
    EXPECT_EQ(FFile.GetValue(2), "\"A=B\"");  // the "=" inside the quoted name part does not cut
    EXPECT_EQ(FFile.GetValue("AREA"), "100");
    EXPECT_EQ(FFile.GetValue("area"), "");
    EXPECT_EQ(FFile.GetLineNo("VOLUME"), 1);
    EXPECT_FALSE(FFile.ValueNameExists("VOL"));
    EXPECT_EQ(FFile.GetValueString("Z ONE"), "A=B");
    EXPECT_EQ(FFile.GetValue("LIST", QStringList({"(", ")"})), "1, 2, \"x\"");
    // The list is cut at the commas and the blanks after them stay, so a caller that wants bare
    // items has to trim them.
    EXPECT_EQ(FFile.GetValues("LIST").Lines(), QStringList({"1", " 2", "  x"}));
    EXPECT_DOUBLE_EQ(FFile.GetFloat("VOLUME", -1), 1000);
    EXPECT_DOUBLE_EQ(FFile.GetFloat("MISSING", -1), -1);
    EXPECT_EQ(FFile.GetInteger(0), 100);
    EXPECT_EQ(FFile.FindValue("00"), 0);
    EXPECT_EQ(FFile.FindValue("zzz"), -1);
    EXPECT_EQ(FFile.FindValueName("lum"), 1);
    EXPECT_EQ(FFile.GetString(9), "");
    // The longest name counts: VOLUME has 6 characters, Z ONE has 5.
    EXPECT_EQ(FFile.NamesLengthBlok(), 6);

    FFile.GetBlock(1);
    // The default also stands in for text that is no number, not just for a missing name; the
    // integer form gives 0 here.
    EXPECT_DOUBLE_EQ(FFile.GetFloat("BAD", 7.5), 7.5);
    EXPECT_EQ(FFile.GetInteger("BAD"), 0);
    EXPECT_EQ(FFile.GetNamesValuesBlok().Lines(), QStringList({"AREA=200", "BAD=abc"}));
    // Asking by name makes WALL-1 the current block, and the call with 9 leaves it so, as
    // GetStringsBlok shows afterwards. The name and value form drops the blanks around "=", the
    // strings form keeps them.
    EXPECT_EQ(FFile.GetNamesValuesBlok("WALL-1", "EXTERIOR-WALL").Lines(),
              QStringList({"ZONE=ZONE-2", "ANGLE=90"}));
    EXPECT_TRUE(FFile.GetNamesValuesBlok(9).IsEmpty());
    EXPECT_EQ(FFile.GetStringsBlok().Lines(),
              QStringList({"WALL-1=EXTERIOR-WALL", "ZONE = ZONE-2", "ANGLE = 90"}));
}

TEST_F(ExpandFileTest, ValuesOfAnotherBlockAreReadFromTheFile)
{
    // Block 2 is current while values are read from elsewhere, so the NoBlok check below proves
    // that this lookup does not move it.
    FFile.GetBlock(2);
    EXPECT_EQ(FFile.GetValue("ZONE-1", "ARE", "SPACE.LOADS", "none"),
              "100");  // name contains, comment cleaned
    EXPECT_EQ(FFile.GetValue("ZONE-1", "WIDTH", "SPACE.LOADS", "none"), "none");
    EXPECT_EQ(FFile.GetValue("ROOF-1", "AREA", "", "none"), "none");
    EXPECT_EQ(FFile.NoBlok(), 2);

    // The result has one number per value line: the block whose index entry equals the value, or
    // -1. With entry 1 shortened to "ZONE-2", the line "ZONE = ZONE-2" points to block 1 while
    // "ANGLE = 90" stays at -1.
    FFile.GetAndSetPtrBlock(2);
    EXPECT_EQ(FFile.PtrBlok(), std::vector<int>({-1, -1}));  // "ZONE-2" alone is no entry
    FFile.GetAndSetPtrBlock(-1);
    EXPECT_EQ(FFile.PtrBlok(), std::vector<int>({-1}));
    FFile.slList.SetStrings(1, "ZONE-2");
    FFile.GetAndSetPtrBlock(2);
    EXPECT_EQ(FFile.PtrBlok(), std::vector<int>({1, -1}));
}

TEST_F(ExpandFileTest, GetNameReachesEveryLineOfALongBlock)
{
    TStringList lines({"BIG=SPACE"});
    for (int i = 0; i < 400; ++i)
        lines.Add(QStringLiteral("V%1 = %1").arg(i));
    FFile.LoadStrings(lines);
    EXPECT_EQ(FFile.GetName(300), "V300");
    // The 400 value lines are numbered 0 to 399, so 400 is the first position outside.
    EXPECT_EQ(FFile.GetName(400), "");
    EXPECT_EQ(FFile.GetName(-1), "");
}

TEST_F(ExpandFileTest, SetValueRewritesTheValueAfterTheFirstEqualsSign)
{
    FFile.LoadStrings(TStringList({"B=T", "A=1,2,3", "NAME = old", "PLAIN"}));
    // The cases share one loaded block and build on each other: "1,9,3" from the second is what
    // the fifth turns into "0,9,3". Their order matters.
    const struct
    {
        const char* label;
        std::function<void()> change;
        int line;
        const char* after;
    } cases[] = {
        {"whole value", [&] { FFile.SetValue(1, QString("7")); }, 1, "NAME =7"},
        {"item", [&] { FFile.SetValue(0, 1, QString("9")); }, 0, "A=1,9,3"},
        {"item past the last", [&] { FFile.SetValue(0, 5, QString("9")); }, 0, "A=1,9,3"},
        {"by name", [&] { FFile.SetValue(QString("nam"), QString("new")); }, 1, "NAME =new"},
        {"item by name", [&] { FFile.SetValue(QString("A"), 0, QString("0")); }, 0, "A=0,9,3"},
        {"number", [&] { FFile.SetValue(1, 2.5, 2); }, 1, "NAME =2.50"},
        {"line without equals", [&] { FFile.SetValue(2, QString("x")); }, 2, "PLAIN=x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.change();
        EXPECT_EQ(FFile.GetString(c.line), c.after);
    }
    // Part of a value is enough to find the line, but the whole value is replaced: "0,9" finds
    // "A=0,9,3", which becomes "A=4".
    EXPECT_TRUE(FFile.ChangeValue("0,9", "4"));
    EXPECT_EQ(FFile.GetString(0), "A=4");
    EXPECT_FALSE(FFile.ChangeValue("absent", "4"));
}

TEST_F(ExpandFileTest, SetValueOutsideTheBlockChangesNothingAndRaises)
{
    FFile.GetBlock(2);
    const QStringList before = Block();
    // A plain try block is used because the message is checked too: it has to carry the title of
    // the block and the position asked for.
    try {
        FFile.SetValue(7, QString("x"));
        FAIL() << "no error";
    } catch (const EExpandFileError& e) {
        EXPECT_TRUE(e.Message().contains("WALL-1=EXTERIOR-WALL"));
        EXPECT_TRUE(e.Message().contains("7"));
    }
    EXPECT_THROW(FFile.SetValue(-1, 0, QString("x")), EExpandFileError);
    EXPECT_THROW(FFile.SetValue(QString("WIDTH"), QString("x")), EExpandFileError);
    EXPECT_THROW(FFile.InsertValue(-1, QString("x")), EExpandFileError);
    // The block has two lines, so 3 is refused. A position equal to the line count is valid and
    // appends, as the insertion at 6 in a later test shows.
    EXPECT_THROW(FFile.InsertValue(before.size() + 1, "N", "x"), EExpandFileError);
    EXPECT_THROW(FFile.InsertValue(before.size() + 1, TStringList({"a", "b"})), EExpandFileError);
    EXPECT_EQ(Block(), before);
    EXPECT_FALSE(FFile.FindGetSetSaveBlock("ROOF", "", 0, "x"));
    // A block that is not found gives false, but a found block with a line number outside it
    // raises; the file stays as loaded in both cases.
    EXPECT_THROW(FFile.FindGetSetSaveBlock("WALL-1", "EXTERIOR-WALL", 2, "x"), EExpandFileError);
    EXPECT_EQ(FileLines(), kFile);
}

TEST_F(ExpandFileTest, DeleteValueStopsAtTheEndsOfTheBlock)
{
    // A positive count deletes forward from the given line and a negative one backward, the line
    // itself included: {2, -2} removes L2 and L1. Counts that run past an end are cut there, so
    // {2, -10} leaves L3.
    const struct
    {
        int no;
        int nb;
        QStringList left;
    } cases[] = {
        {1, 10, {"L0"}},
        {1, 2, {"L0", "L3"}},
        {2, -2, {"L0", "L3"}},
        {2, -10, {"L3"}},
        {4, 1, {"L0", "L1", "L2", "L3"}},
        {0, 0, {"L0", "L1", "L2", "L3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.no).arg(c.nb).toStdString());
        FFile.LoadStrings(TStringList({"B=T", "L0", "L1", "L2", "L3"}));
        FFile.DeleteValue(c.no, c.nb);
        EXPECT_EQ(Block(), c.left);
    }
    FFile.LoadStrings(TStringList({"B=T", "X=1", "Y=2", "Z=3"}));
    // The text is looked for in the values, which finds "Y=2"; a count of -1 removes just that
    // line.
    FFile.DeleteValue(QString("2"), -1);
    EXPECT_EQ(Block(), QStringList({"X=1", "Z=3"}));
}

TEST_F(ExpandFileTest, LinesAreAddedAndInsertedInTheCurrentBlock)
{
    FFile.LoadStrings(TStringList({"B=T", "X=1"}));
    FFile.AddValue("Y", "2");
    FFile.AddValue("Z", 1.0 / 3.0, 3);
    // With this on, "Q R" is stored in quotes, though the name N inserted later is not. GetName
    // gives the name back without them.
    FFile.SetNameHaveQuotes(true);
    FFile.AddValue("Q R", "4");
    FFile.InsertValue(0, QString("FIRST"));
    FFile.InsertValue(1, "N", "v");
    // Six lines are in the block by now, so position 6 is its end.
    FFile.InsertValue(6, TStringList({"a", "b"}));
    EXPECT_EQ(Block(), QStringList({"FIRST", "N=v", "X=1", "Y=2", "Z=0.333", "\"Q R\"=4", "a", "b"}));
    EXPECT_EQ(FFile.GetName(5), "Q R");
}

TEST_F(ExpandFileTest, ModifBlockWritesTheBlockBackWithinItsLines)
{
    FFile.GetBlock(2);
    FFile.SetValue(QString("ANGLE"), QString("180"));
    FFile.DeleteValue(0, 1);
    FFile.ModifBlock();
    QStringList expected = kFile;
    expected[10] = "WALL-1=EXTERIOR-WALL";
    expected[11] = "ANGLE =180";
    // The block now needs two of its three lines, 10 to 12. The spare line is blanked instead of
    // removed, which keeps the line numbers of later blocks valid.
    expected[12] = "";
    EXPECT_EQ(FileLines(), expected);

    FFile.GetBlock(1);
    FFile.AddValue("HEIGHT", "3");
    try {
        FFile.ModifBlock();
        FAIL() << "no error";
    } catch (const EExpandFileError& e) {
        EXPECT_TRUE(e.Message().contains("ZONE-2=SPACE"));
    }
    EXPECT_EQ(FileLines(), expected);  // the next block is untouched

    FFile.ModifBlock(-1);
    EXPECT_EQ(FileLines(), expected);
    EXPECT_THROW(FFile.ModifBlock(4), EExpandFileError);
}

TEST_F(ExpandFileTest, DeleteBlockCommentsTheBlockOutInPlace)
{
    // This text starts the lines of a block that is commented out: the head gets "$@ " and its
    // values "$ ". The lines stay where they are, so other blocks do not shift.
    FFile.SetDelStrg("$");
    FFile.slList.SetStrings(1, "ZONE-2");  // so that the value of ZONE names a block
    FFile.GetBlock(2);
    FFile.DeleteBlock("WALL-1", "EXTERIOR-WALL");
    QStringList expected = kFile;
    expected[10] = "$@ WALL-1=EXTERIOR-WALL";
    expected[11] = "$ ZONE = ZONE-2";
    expected[12] = "$ ANGLE = 90";
    EXPECT_EQ(FileLines(), expected);

    FFile.DeleteBlock("ROOF");  // no such block
    FFile.DeleteBlock(FFile.FindBlocks("SPACE-OLD", ""), 0);
    expected[14] = "$@ SPACE-OLD";
    EXPECT_EQ(FileLines(), expected);

    FFile.DeleteBlockOfValue(0);
    expected[6] = "$@ ZONE-2=SPACE";
    expected[7] = "$ AREA = 200";
    expected[8] = "$ BAD = abc";
    EXPECT_EQ(FileLines(), expected);
}

TEST_F(ExpandFileTest, BlocksAreInsertedAppendedAndReplaced)
{
    FFile.SetDelStrg("$");
    FFile.GetBlock(1);
    FFile.SetValue(QString("AREA"), QString("250"));
    FFile.AddValue("HEIGHT", "3");
    // The longer block would not fit in its old place, so the old lines are commented out and the
    // edited copy goes to the end of the file after a blank line.
    FFile.ReplaceBlock();
    QStringList expected = kFile;
    expected[6] = "$@ ZONE-2=SPACE";
    expected[7] = "$ AREA = 200";
    expected[8] = "$ BAD = abc";
    expected << ""
             << "ZONE-2=SPACE"
             << "AREA =250"
             << "BAD = abc"
             << "HEIGHT=3";
    EXPECT_EQ(FileLines(), expected);

    FFile.NewBlock();
    FFile.AddValue("AREA", "5");
    FFile.AddBlock("ZONE-3=SPACE");
    expected << ""
             << "ZONE-3=SPACE"
             << "AREA=5";
    EXPECT_EQ(FileLines(), expected);

    FFile.InsertBlock(2, TStringList({"NEW=THING", "V = 1"}));
    expected.insert(10, "NEW=THING");
    expected.insert(11, "V = 1");
    expected.insert(12, "");
    EXPECT_EQ(FileLines(), expected);

    FFile.InsertBlock(-1, TStringList({"never"}));
    EXPECT_EQ(FileLines(), expected);

    FFile.LoadStrings(TStringList(kFile));
    FFile.GetBlock(2);
    FFile.InsertBlock(TStringList({"C"}));  // before the current block
    // The copy goes in without its title, so just the two WALL-1 values and a blank line appear at
    // the top.
    FFile.InsertBlock(0);                   // the current block's lines, before block 0
    expected = kFile;
    expected.insert(10, "C");
    expected.insert(11, "");
    expected = QStringList({"ZONE = ZONE-2", "ANGLE = 90", ""}) + expected;
    EXPECT_EQ(FileLines(), expected);
}

TEST_F(ExpandFileTest, AppendStringsAddsABlockToTheIndex)
{
    FFile.AppendStrings(TStringList({"P-1=PUMP", "FLOW = 3"}), "P-1", "PUMP");
    // The index entry comes from the arguments, not from the text: with no name it is the title
    // alone, "NOTE", although the line reads "ORPHAN".
    FFile.AppendStrings(TStringList({"ORPHAN"}), "", "NOTE");
    EXPECT_EQ(FFile.NbBlocks(), 6);
    EXPECT_EQ(FFile.slList[4], "P-1=PUMP");
    EXPECT_EQ(FFile.slList[5], "NOTE");
    FFile.GetBlock("P-1", "PUMP");
    EXPECT_EQ(FFile.GetValue("FLOW"), "3");

    QTemporaryDir folder;
    const QString listing = folder.filePath("blocks.txt");
    FFile.SaveList(listing);
    TStringList saved;
    ASSERT_TRUE(saved.LoadFromFile(listing));
    // A listing line holds block number, first line, last line and entry, parted by tabs. Appended
    // strings get no blank line in between: kFile ends at 14, P-1 takes 15 and 16, and the last
    // block is at 17.
    EXPECT_EQ(saved[0], "0\t0\t4\tZONE-1=SPACE.LOADS");
    EXPECT_EQ(saved[5], "5\t17\t17\tNOTE");
}

TEST_F(ExpandFileTest, FindGetChangeSaveBlockChangesOneValueInTheFile)
{
    EXPECT_TRUE(FFile.FindGetChangeSaveBlock("ZONE-2", "SPACE", "abc", "def"));
    EXPECT_EQ(FileLines()[8], "BAD =def");
    // A value or block that is not found is reported by false, not by an exception.
    EXPECT_FALSE(FFile.FindGetChangeSaveBlock("ZONE-2", "SPACE", "zzz", "def"));
    EXPECT_FALSE(FFile.FindGetChangeSaveBlock("ROOF", "", "abc", "def"));
    EXPECT_TRUE(FFile.FindGetSetSaveBlock("ZONE-2", "SPACE", "AREA", "210"));
    EXPECT_EQ(FileLines()[7], "AREA =210");
}

TEST_F(ExpandFileTest, PropertiesListTheNamesOfTheFirstBlockOfEachTitle)
{
    // The names come sorted under their title. ZONE-1 is the first SPACE block, so BAD from ZONE-2
    // is missing, and SPACE-OLD adds nothing because it has no values.
    EXPECT_EQ(FFile.GetPropertiesList().Lines(),
              QStringList({"EXTERIOR-WALL=ANGLE", "EXTERIOR-WALL=ZONE", "SPACE=AREA", "SPACE=LIST",
                           "SPACE=VOLUME", "SPACE=Z ONE"}));
}

TEST_F(ExpandFileTest, TheFileIsLoadedIndexedAndSavedInTheSystemCodePage)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("input.inp");
    ASSERT_TRUE(WriteWindows1252File(name, "ZONE-1=SPACE\r\nNOTE = été\r\n"));
    TParagraphExpandFile file;
    file.SetFileName(name);
    file.Execute();
    ASSERT_EQ(file.NbBlocks(), 1);
    file.GetBlock(0);
    EXPECT_EQ(file.GetValue("NOTE"), "été");

    // The euro sign exists in Windows-1252 but not in Latin-1, so this also tells the two
    // encodings apart.
    file.SetValue(QString("NOTE"), QString("hiver €"));
    file.ModifBlock();
    file.Save();
    // Saving empties the text and the index, so further work on the file needs a new load.
    EXPECT_EQ(file.NbBlocks(), 0);
    EXPECT_TRUE(file.slFile.IsEmpty());
    QFile saved(name);
    // Opened without text mode, so the "\r\n" line ends are compared as they are on disk.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), ToWindows1252("ZONE-1=SPACE\r\nNOTE =hiver €\r\n"));

    file.SetFileName(folder.filePath("no/such/folder/input.inp"));
    EXPECT_THROW(file.Save(), EExpandFileError);
}

TEST_F(ExpandFileTest, TemplateValuesAreSetReplacedAndDeletedByName)
{
    FFile.AddListVal("Zone", "Z1");
    FFile.AddListVal("Count", 3);
    FFile.AddListVal("Area", 12.345, 1);
    FFile.AddListVal("ZONE", "Z2");  // the existing name, whatever its case
    // An empty value removes an existing name. Replacing keeps the first spelling and place, hence
    // "Zone=Z2" after setting "ZONE".
    FFile.AddListVal("Count", "");   // deleted
    FFile.AddListVal("Unset", "");   // nothing to add
    EXPECT_EQ(FFile.ListVal().Lines(), QStringList({"Zone=Z2", "Area=12.3"}));
    FFile.ClearList();
    EXPECT_TRUE(FFile.ListVal().IsEmpty());
}

TEST_F(ExpandFileTest, TemplateBlocksSpeakTheReducedTagLanguage)
{
    FFile.AddListVal("NAME", "\"ZONE 3\"");
    FFile.AddListVal("ON", "1");
    FFile.AddListVal("OFF", "0");
    FFile.AddListVal("H", "3");
    FFile.AddListVal("DIR", "12");
    const struct
    {
        const char* line;
        const char* expanded;
    } cases[] = {
        {"NAME-OF = <#NAME>", "NAME-OF = \"ZONE 3\""},
        {"A = <#TEST ON \"yes\" \"no\">", "A = \"yes\""},  // quoted parameters keep their quotes
        {"B = <#TEST OFF yes>", "B = "},
        {"C = <#TSTV OFF x H>", "C = 3"},
        {"D = <#TST2V ON H DIR>", "D = 3"},
        {"E = <#LK 0 DIR>", "E = W"},
        {"F = <#MIN H 5>", "F = 5.00"},
        {"G = <#MAX H 5 0>", "G = 3"},
        {"H = <#CV -1 H>", "H = CV-1 H ??? ***"},
        {"I = <#IF ON=1 THEN ok>", "I = ok"},
        {"J = <#IF H%%GE%%2 THEN ok>", "J = "},  // no operators: an equality on a missing name
        {"K = <#IF MISSING=1 OR ON=1 THEN ok>", "K = "},
        {"L = <#TLOAD ON sec>", "L = "},
        {"M = <#TLOAD MISSING sec>", "M = TLOAD ??? ***"},
        {"N = <#LOAD sec>", "N = LOAD ??? ***"},
        {"O = <#GET sec>", "O = GET ??? ***"},
        {"P = <#SET X 1><#X>", "P = SET ??? ***X ??? ***"},  // SET keeps its tag; X stays unset
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh block per case leaves exactly one line to expand and compare.
        FFile.NewBlock();
        FFile.InsertValue(0, QString(c.line));
        FFile.ExpandBlockTags();
        EXPECT_EQ(Block(), QStringList({c.expanded}));
    }
}

TEST_F(ExpandFileTest, AddBlockPPLeavesTheBlockOpenUnlessItEndsTheSection)
{
    // A format that closes a complete block with "..".
    class TClosingExpandFile : public TParagraphExpandFile
    {
    public:
        TStringList BlockLines(bool Continued) const override
        {
            TStringList lines = TParagraphExpandFile::BlockLines(Continued);
            // The flag is the reverse of endSection in AddBlockPP: ending the section asks for a
            // complete block and so brings the closing "..".
            if (!Continued)
                lines.Add("..");
            return lines;
        }
    };
    // The title flag adds both the blank line and the title, even though the file is still empty
    // here.
    const struct
    {
        bool haveTitle;
        bool endSection;
        QStringList appended;
    } cases[] = {
        {true, true, {"", "Z=SPACE", "A=1", ".."}},
        {true, false, {"", "Z=SPACE", "A=1"}},
        {false, true, {"Z=SPACE", "A=1", ".."}},
        {false, false, {"Z=SPACE", "A=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.haveTitle).arg(c.endSection).toStdString());
        TClosingExpandFile file;
        file.SetTitleBlok("Z=SPACE");
        file.AddValue("A", "1");
        file.AddBlockPP(c.haveTitle, c.endSection);
        EXPECT_EQ(file.slFile.Lines(), c.appended);
    }
}

TEST_F(ExpandFileTest, AddBlockPPAppendsTheExpandedBlock)
{
    FFile.AddListVal("N", "7");
    FFile.NewBlock();
    // The title is expanded like the values, so the appended head reads "ZONE-7=SPACE".
    FFile.SetTitleBlok("ZONE-<#N>=SPACE");
    FFile.AddValue("AREA", "<#N>");
    FFile.AddBlockPP(true, true);
    const QStringList lines = FileLines();
    EXPECT_EQ(lines.mid(kFile.size()), QStringList({"", "ZONE-7=SPACE", "AREA=7"}));

    // "%zz" is no valid escape, so expansion raises. The unchanged file shows that expansion is
    // finished before the first line is appended.
    FFile.AddValue("BAD", "<#TEST N %zz>");
    EXPECT_THROW(FFile.AddBlockPP(false, true), ETagDecodeError);
    EXPECT_EQ(FileLines(), lines);
}
