/*
 * Pins down how a template library is read, expanded and saved, using small libraries written in
 * the tests. A library is loaded and indexed by its section heads, values go into ListVal, and
 * adding a section expands its tags and appends the result to ListInput, which most checks read as
 * lines joined by a bar. Schedules and curves take a longer way: they are queued first and written
 * by addList, which also feeds totals that can outlive one output file. Later tests cover saving,
 * file encodings and a second library indexed under a prefix.
 */
#include "framework/template/input_file.h"

#include "framework/base/orv_exception.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "framework/model/text_lines.h"

#include <gtest/gtest.h>

namespace
{
class InputFile : public testing::Test
{
protected:
    // Replaces the whole library, so a test can call it without clearing the earlier one.
    void Load(const char* text) { File.loadLib(TextLines(text)); }
    std::string Output() const { return JoinedLines(File.ListInput); }

    TOrvCustomInputFile File;
};

// Heads in square brackets and heads in braces form two separate kinds, and a section runs to the
// next head of its own kind. A head of the other kind is ordinary text inside it, which is why A
// ends with the line {==LIB==}. Names are trimmed and compared without case, and of two sections
// with one name the first wins, so the second head of A is not reached.
TEST_F(InputFile, SectionsOfBothKinds)
{
    Load("head line\n"
         "[== A ==]\na1\na2\n"
         "{==LIB==}\n[==X==]\nx1\n[==Y==]\ny1\n"
         "{==OTHER==}\n"
         "[==a==]\nsecond head of A\n"
         "[==EMPTY==]\n"
         "[==OPEN\n"
         "[== ==]\nunnamed\n");
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("a"))), "a1|a2|{==LIB==}");
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("X"))), "x1");
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("Y"))), "y1|{==OTHER==}");
    EXPECT_EQ(JoinedLines(File.GetStrings2(QStringLiteral("lib"))), "[==X==]|x1|[==Y==]|y1");
    // With two names the search stays inside LIB, which ends at {==OTHER==}. Y therefore lacks the
    // brace line that it has two checks above.
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("LIB"), QStringLiteral("Y"))), "y1");
    EXPECT_EQ(File.GetSection(QStringLiteral("LIB"), QStringLiteral("X")).toStdString(), "x1");
    // A head without its closing marks is plain text and ends nothing.
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("EMPTY"))), "[==OPEN");
    EXPECT_EQ(JoinedLines(File.GetStrings(QString())), "unnamed");
    EXPECT_TRUE(File.SectionExists(QStringLiteral("y")));
    // SectionExists looks only at heads in square brackets.
    EXPECT_FALSE(File.SectionExists(QStringLiteral("LIB")));
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("NONE"))), "");
}

TEST_F(InputFile, SectionTextLeavesOutBlankLinesButTheFirst)
{
    Load("[==S==]\n  \nline 1\n\n \t\nline 2 // note\n[==MISSING==]");
    EXPECT_EQ(File.GetSection(QStringLiteral("S")).toStdString(), "  \r\nline 1\r\nline 2 // note");
    // GetLines keeps the blank lines and cuts the // comment, while GetSection does the opposite.
    EXPECT_EQ(JoinedLines(File.GetLines(QStringLiteral("S"))), "  |line 1|| \t|line 2 ");
    EXPECT_EQ(File.GetSection(QStringLiteral("FOO")).toStdString(), "Section \"FOO\" ??? ***");
    // A section that exists but has no lines gives an empty text; only an unknown name gives the
    // visible message above.
    EXPECT_EQ(File.GetSection(QStringLiteral("MISSING")).toStdString(), "");
    // With a delimiter set, GetSection keeps its blank lines.
    File.SetDelimiter(u'=');
    EXPECT_EQ(File.GetSection(QStringLiteral("S")).toStdString(),
              "  \r\nline 1\r\n\r\n \t\r\nline 2 // note");
}

// Merging goes by the key before the equals sign, without case. B=2 becomes B=20 in its old place
// and spelling, C= deletes C=3, and D=4 is appended. E= has nothing to delete and is added as it
// stands, like the line without a key.
TEST_F(InputFile, MergedSectionsReplaceDeleteAndAddByKey)
{
    Load("[==BASE==]\nA=1\nB=2\nnote\nC=3\n"
         "[==OVER==]\nb=20\nC=\nD=4\nother\nE=\n");
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringList{"BASE", "OVER"})), "A=1|B=20|note|D=4|other|E=");
    // SetStrings with one section throws away the old content and merges nothing, so C= stays as a
    // line.
    TStringList target = TextLines("old");
    File.SetStrings(target, QStringLiteral("OVER"));
    EXPECT_EQ(JoinedLines(target), "b=20|C=|D=4|other|E=");
}

// GET adds its section while the text of MAIN is still being expanded, so the lines of SUB land
// before those of MAIN. The tag itself leaves only the name SUB, and the returned text holds MAIN
// alone.
TEST_F(InputFile, SectionsAddedByATagReachTheOutputFirst)
{
    Load("[==MAIN==]\nA <#GET SUB>\n[==SUB==]\nsub line\n");
    const QString added = File.AddSection(QStringLiteral("MAIN"), false);
    EXPECT_EQ(Output(), "sub line|A SUB");
    EXPECT_EQ(added.toStdString(), "A SUB\r\n");
    EXPECT_EQ(JoinedLines(File.SectionsAdded()), "MAIN|SUB");

    // A section already added is not added again, but GET still replies it.
    File.AddSection(QStringLiteral("MAIN"), false);
    EXPECT_EQ(Output(), "sub line|A SUB|A SUB");
}

// Only addSectionOnce looks at what was added before, without case. AddSection adds each time, and
// addSectionCond does so when its condition is true. clearCS forgets the record, so the last call
// adds a fourth line.
TEST_F(InputFile, AddOnceAddsASectionOnlyOnce)
{
    Load("[==S==]\ns\n");
    File.addSectionOnce(QStringLiteral("S"));
    File.addSectionOnce(QStringLiteral("s"));
    EXPECT_EQ(Output(), "s");
    File.AddSection(QStringLiteral("S"), false);
    File.addSectionCond(QStringLiteral("S"), false);
    File.addSectionCond(QStringLiteral("S"), true);
    EXPECT_EQ(Output(), "s|s|s");
    File.clearCS();
    File.addSectionOnce(QStringLiteral("S"));
    EXPECT_EQ(Output(), "s|s|s|s");
}

TEST_F(InputFile, MissingSectionAppendsItsVisibleText)
{
    File.AddSection(QStringLiteral("FOO"), false);
    EXPECT_EQ(Output(), "Section \"FOO\" ??? ***");
}

// LOAD puts the prefix before the name, as AddSection does, so SUB is read from P.SUB. LOAD0 takes
// the name as written and finds RAW.
TEST_F(InputFile, PrefixIsPutBeforeAddedAndLoadedSections)
{
    Load("[==P.MAIN==]\n<#LOAD SUB> <#LOAD0 RAW>\n[==P.SUB==]\nprefixed\n[==RAW==]\nraw\n");
    File.SetPrefixSection(QStringLiteral("P."));
    File.AddSection(QStringLiteral("MAIN"), false);
    EXPECT_EQ(Output(), "prefixed raw");
}

// A library reader whose text a test edits as an editor of it does.
class TEditedLibrary : public TOrvCustomInputFile
{
public:
    using TOrvCustomInputFile::EditableLibrary;
};

TEST(InputFileSections, ASectionNamedByTheSameTextFollowsEveryChangeOfTheLibrary)
{
    TEditedLibrary file;
    // The same string object is used for each lookup, so a result remembered for this text would
    // show as soon as the prefix or the library changes beneath it.
    const QString name = QStringLiteral("A");
    const auto added = [&] {
        file.ListInput.Clear();
        file.AddSection(name, false);
        return JoinedLines(file.ListInput);
    };
    file.loadLib(TextLines("[==P.A==]\nprefixed\n[==A==]\nfirst\n"));
    EXPECT_EQ(added(), "first");
    EXPECT_EQ(added(), "first");
    file.SetPrefixSection(QStringLiteral("P."));
    EXPECT_EQ(added(), "prefixed");
    file.SetPrefixSection(QString());
    file.EditableLibrary().Add(QStringLiteral("more"));
    EXPECT_EQ(added(), "first|more");
    // The new head stands directly before [==P.A==], so the first section A is now empty and hides
    // the older one. The insertion moves the later lines down by one, and InitIndexLib rebuilds
    // the index before the next lookup.
    file.EditableLibrary().Insert(0, QStringLiteral("[==A==]"));
    file.InitIndexLib();
    EXPECT_EQ(added(), "");
    file.loadLib(TextLines("[==B==]\nb\n"));
    EXPECT_EQ(added(), "Section \"A\" ??? ***");
    file.AddLib(TextLines("[==A==]\nfrom the added library\n"), QStringLiteral("Q."));
    file.SetPrefixSection(QStringLiteral("Q."));
    EXPECT_EQ(added(), "from the added library");
}

// Without a delimiter, mode 0 drops empty lines after the first line but keeps one line of a run
// of blanks. With a delimiter a run of empty lines also shrinks to one. Mode 1 removes blank lines
// inside the text in both settings, yet keeps a blank first or last line.
TEST_F(InputFile, BlankLineRulesOfAddedText)
{
    struct TCase
    {
        const char* Text;
        int TrimMode;
        bool Delimiter;
        const char* Expected;
    } cases[] = {
        {"a\r\n\r\n\r\nb", 0, false, "a|b"}, {"a\r\n \r\n  \r\nb", 0, false, "a| |b"},
        {"\r\na\r\nb", 0, false, "|a|b"},    {" \r\na\r\n \r\n \r\nb\r\n ", 1, false, " |a|b| "},
        {"a\r\n\r\n\r\nb", 0, true, "a||b"}, {"a\r\n\r\n\r\nb", 1, true, "a|b"},
    };
    for (const TCase& c : cases) {
        File.ListInput.Clear();
        // A null QChar means that no delimiter is set, so both settings are tried on one object.
        File.SetDelimiter(c.Delimiter ? QChar(u'=') : QChar());
        const TStringList added = File.AddStringSL(QString::fromUtf8(c.Text), c.TrimMode);
        EXPECT_EQ(JoinedLines(added), c.Expected) << c.Text;
        EXPECT_EQ(Output(), c.Expected) << c.Text;
    }
}

// Trimming removes the inner blank lines but leaves one at each end. AddSection on the same text
// reduces each run to one line, so a blank stays between x and y.
TEST_F(InputFile, TrimmedSectionKeepsItsFirstAndLastLine)
{
    Load("[==S==]\n \nx\n \n \ny\n \n");
    File.SetDelimiter(u'=');
    EXPECT_EQ(File.AddSectionTrim(QStringLiteral("S")).toStdString(), " \r\nx\r\ny\r\n \r\n");
    File.ListInput.Clear();
    File.AddSection(QStringLiteral("S"), false);
    EXPECT_EQ(Output(), " |x| |y| ");
}

TEST_F(InputFile, ValuesWrittenByTheAddFamily)
{
    File.Setsuf(2);
    File.addValue(QStringLiteral("F"), "ABC");
    File.addValue(QStringLiteral("D"), 1.0 / 3.0);
    File.addValue(QStringLiteral("I"), 42);
    File.addValue(QStringLiteral("X"), 2.5, 3);
    File.addValue(QStringLiteral("B"), true);
    File.addValue(QStringLiteral("T"), false, QStringLiteral("oui"), QStringLiteral("non"));
    // The suffix from Setsuf goes only onto the text value: the numbers and flags written after it
    // carry none.
    EXPECT_EQ(File.ListVal.Values(QStringLiteral("F")).toStdString(), "ABC.2");
    File.addText(QString(), QStringLiteral("ignored"));
    File.addText(QStringLiteral("f"), QStringLiteral("moved"));
    // Writing f removes F and appends the new entry at the end under its new spelling, so a name
    // has one entry whatever its case. The entry with an empty name was not stored.
    EXPECT_EQ(File.ListVal.Lines().join(u'|').toStdString(), "D=0.33333333|I=42|X=2.500|B=1|T=non|f=moved");
    File.clear();
    EXPECT_TRUE(File.ListVal.IsEmpty());
}

// The names change case between the two rounds, so the second expansion must find the new figures
// and not the text made for the first.
TEST_F(InputFile, FiguresSetAgainBetweenTwoExpansionsAreSeen)
{
    Load("[==S==]\n<#D> <#I> <#X> <#B>\n");
    File.addValue(QStringLiteral("D"), 1234.5678);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    File.addValue(QStringLiteral("I"), -2147483647 - 1);
    File.addValue(QStringLiteral("X"), 1e6, 2);
    File.addValue(QStringLiteral("B"), true);
    File.AddSection(QStringLiteral("S"), false);
    File.addValue(QStringLiteral("d"), 1.0 / 3.0);
    File.addValue(QStringLiteral("i"), 7);
    // With no decimals -0.5 is rounded away from zero, giving -1.
    File.addValue(QStringLiteral("x"), -0.5, 0);
    File.addValue(QStringLiteral("b"), false);
    File.AddSection(QStringLiteral("S"), false);
    EXPECT_EQ(Output(), "1234.5678 -2147483648 1000000.00 1|0.33333333 7 -1 0");
}

// The message about the missing value goes into the output at once, so it stands before the line
// being expanded. The tag itself becomes nothing, which leaves the two blanks around it side by
// side.
TEST_F(InputFile, ConditionOnAMissingValueLeavesItsLineInTheOutput)
{
    Load("[==S==]\nbefore <#IF Q=1 THEN x> after\n");
    File.AddSection(QStringLiteral("S"), false);
    EXPECT_EQ(Output(), "IF [Q] ??? ***idx|before  after");
}

// The plus sign stands for a blank in the stored text. SET itself prints nothing, and its value
// stays in ListVal after the section is done.
TEST_F(InputFile, SetInASectionIsSeenByTheTagsAfterIt)
{
    Load("[==S==]\n<#SET Z a+b><#Z>\n");
    File.AddSection(QStringLiteral("S"), false);
    EXPECT_EQ(Output(), "a b");
    EXPECT_EQ(File.ListVal.Values(QStringLiteral("Z")).toStdString(), "a b");
}

// ON is 0, which selects the second text. The quotes are part of the result in TEST and are stored
// with the value in SET, so a name containing blanks stays quoted.
TEST_F(InputFile, TagParametersKeepTheirDoubleQuotes)
{
    Load("[==S==]\n"
         "FAN-SCH = <#TEST ON \"Fan On\" \"Fan Off\">\n"
         "<#SET ZN \"Zone 1\">ZONE = <#ZN>\n");
    File.addText(QStringLiteral("ON"), QStringLiteral("0"));
    File.AddSection(QStringLiteral("S"), false);
    EXPECT_EQ(Output(), "FAN-SCH = \"Fan Off\"|ZONE = \"Zone 1\"");
}

TEST_F(InputFile, AlignLinesUpTheDelimiter)
{
    TStringList lines = TextLines("A=1\n  LONG = 2\n=x\nno delimiter\n B  =  3 ");
    File.Align(lines);
    EXPECT_EQ(JoinedLines(lines), "A=1|  LONG = 2|=x|no delimiter| B  =  3 ");  // no delimiter set
    File.SetDelimiter(u'=');
    File.Align(lines);
    // Keys are trimmed and padded to the longest one plus a blank: LONG has four letters, so the
    // delimiter lands in column six. Blanks after the delimiter stay and trailing ones go. Lines
    // with no key or no delimiter are left alone.
    EXPECT_EQ(JoinedLines(lines), "A    =1|LONG = 2|=x|no delimiter|B    =  3");
}

// The Add calls before addList mostly queue names, and addList expands the queued sections into
// the output. A section wanted several times is written once: SP-3-CH is asked for by index, by
// name and by the GET inside WEEK.
TEST_F(InputFile, SchedulesAndCurvesAreWrittenOnce)
{
    Load("[==SP-3-CH==]\n$ Bureau $ schedule line\n"
         "[==WEEK==]\nweek of <#GET SP-3-CH>\n"
         "[==CRV1==]\ncurve <#V>\n"
         "[==TXT==]\ntext schedule <#V>\n");
    File.addText(QStringLiteral("V"), QStringLiteral("7"));
    File.AddScheduleIdx(QStringLiteral("SPACE-SCH"), QStringLiteral("3"), true);
    // An empty index sets no value, as the check on OTHER shows.
    File.AddScheduleIdx(QStringLiteral("OTHER"), QString(), true);
    File.AddSchedule(QStringLiteral("S2"), QStringLiteral("WEEK"), false);
    File.AddSchedule(QStringLiteral("S3"), QStringLiteral("SP-3-CH"), true);
    File.AddCurve(QStringLiteral("C1"), QStringLiteral("CRV1"));
    File.AddCurve(QStringLiteral("C2"), QStringLiteral("NOCURVE"));
    File.AddSchedulePP(QStringLiteral("S4"), QStringLiteral("TXT"));
    File.AddSchedulePP(QStringLiteral("S5"), QStringLiteral("TXT"));
    EXPECT_EQ(File.ListVal.Values(QStringLiteral("SPACE-SCH")).toStdString(), "SP-3-CH");
    EXPECT_FALSE(File.ListVal.Contains(QStringLiteral("OTHER")));
    File.addList();
    EXPECT_EQ(Output(), "$ Bureau $ schedule line|week of SP-3-CH|curve 7|text schedule 7");
    EXPECT_EQ(JoinedLines(File.ListSCHinput), "SP-3-CH|WEEK");
    // NOCURVE has no section, so it leaves no trace here or in the output.
    EXPECT_EQ(JoinedLines(File.ListCRVinput), "CRV1");
    // TXT comes first because AddSchedulePP handles it before addList runs. WEEK was added with
    // false as its last argument and does not appear in this list.
    EXPECT_EQ(JoinedLines(File.ListSCHtotIdx), "TXT=|SP-3-CH= Bureau ");
    EXPECT_EQ(JoinedLines(File.ListCrvtotIdx), "CRV1=1");
    EXPECT_EQ(JoinedLines(File.ListCRVtot), "[==CRV1==]|curve 7");
    EXPECT_TRUE(File.ListSCH.IsEmpty());
    EXPECT_TRUE(File.ListCRV.IsEmpty());

    // Already written: a second round writes nothing more.
    File.AddSchedule(QStringLiteral("S6"), QStringLiteral("WEEK"), false);
    File.addList();
    EXPECT_EQ(File.ListInput.Count(), 4);
}

// The description starts after the first dollar sign and ends at the next one or at the end of
// that line. Without a dollar sign the first line is taken whole. If neither closing mark nor line
// break follows, the description is empty.
TEST_F(InputFile, ScheduleDescriptionBetweenDollarSigns)
{
    struct TCase
    {
        const char* Section;
        const char* Description;
    } cases[] = {
        {"x $ Bureau $ y", " Bureau "},
        {"x $desc\r\nnext", "desc"},
        {"no dollar\r\nnext", "no dollar"},
        {"single line", ""},
        {"x $ open", ""},
    };
    int n = 0;
    for (const TCase& c : cases) {
        const QString name = QStringLiteral("S%1").arg(++n);
        File.AddScheduleTot(name, QString::fromUtf8(c.Section), QString());
        EXPECT_EQ(File.ListSCHtotIdx.Values(name).toStdString(), c.Description) << c.Section;
    }
    // S1 is already listed, so neither its new description nor its text is taken. The empty name
    // is ignored too, which leaves the five cases and G: six entries.
    File.AddScheduleTot(QStringLiteral("S1"), QStringLiteral("again $x$"), QStringLiteral("txt"));
    File.AddScheduleTot(QStringLiteral("G"), QStringLiteral("gra"), QStringLiteral("txt"));
    File.AddScheduleTot(QString(), QStringLiteral("gra"), QStringLiteral("txt"));
    EXPECT_EQ(File.ListSCHtotIdx.Count(), 6);
    EXPECT_EQ(JoinedLines(File.ListSCHtotTxt), "[==G==]|txt");
}

// The last argument of InitAll decides whether the totals are cleared. False keeps them for a
// further output file, while ListInput starts empty all the same, so the saved file holds CRV1 and
// CRV2 together.
TEST_F(InputFile, TotalsAccumulateOverFilesUnlessCleared)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Load("[==CRV1==]\nc1\n[==CRV2==]\nc2\n");
    File.InitAll(dir.filePath(QStringLiteral("one.inp")), QString(), QChar(), true);
    File.AddCurve(QStringLiteral("C"), QStringLiteral("CRV1"));
    File.addList();
    File.InitAll(dir.filePath(QStringLiteral("two.inp")), QString(), QChar(), false);
    EXPECT_TRUE(File.ListInput.IsEmpty());
    File.AddCurve(QStringLiteral("C"), QStringLiteral("CRV2"));
    File.addList();
    const QString base = dir.filePath(QStringLiteral("tot"));
    File.SaveTot(base);
    QFile ct(base + QStringLiteral("ct.txt"));
    ASSERT_TRUE(ct.open(QIODevice::ReadOnly));
    EXPECT_EQ(ct.readAll().toStdString(), "[==CRV1==]\r\nc1\r\n[==CRV2==]\r\nc2\r\n");
    for (const char* suffix : {"si", "ss", "st", "ci"})
        EXPECT_TRUE(QFile::exists(base + QLatin1String(suffix) + QStringLiteral(".txt"))) << suffix;

    File.InitAll(dir.filePath(QStringLiteral("three.inp")), QString(), QChar(), true);
    EXPECT_TRUE(File.ListCRVtot.IsEmpty());
    EXPECT_TRUE(File.ListCrvtotIdx.IsEmpty());
}

// Saving aligns the lines when a delimiter is set, then writes each é as the single byte E9. A
// folder that does not exist raises an exception, so a lost output is noticed.
TEST_F(InputFile, SaveWritesAlignedWindows1252WithCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    File.InitAll(dir.filePath(QStringLiteral("out.inp")), QString(), u'=', true);
    File.AddStrings(TextLines("Nom=été\nLONG=1"));
    File.save();
    QFile out(File.FileName());
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("Nom  =\xE9t\xE9\r\nLONG =1\r\n"));

    File.SetFileName(dir.filePath(QStringLiteral("missing/folder/out.inp")));
    EXPECT_THROW(File.save(), EOrvException);
}

// Both encodings must give the same kind of text: the UTF-8 file is marked by its byte order mark,
// and the other is read as Windows-1252, where the euro sign is a single byte.
TEST_F(InputFile, LibraryFilesInTheirEncoding)
{
    const QString fixtures = QStringLiteral(ORV_TEST_FIXTURES "/template/");
    File.loadLib(fixtures + QStringLiteral("library_utf8_bom.txt"));
    EXPECT_EQ(File.GetSection(QStringLiteral("S")), QStringLiteral("unicode été"));
    File.loadLib(fixtures + QStringLiteral("library_windows1252.txt"));
    EXPECT_EQ(File.GetSection(QStringLiteral("S")), QStringLiteral("ansi été €"));
    EXPECT_EQ(File.LibFileName(), fixtures + QStringLiteral("library_windows1252.txt"));

    // A missing file keeps the library as it was.
    File.loadLib(fixtures + QStringLiteral("no_such_library.txt"));
    EXPECT_EQ(File.GetSection(QStringLiteral("S")), QStringLiteral("ansi été €"));

    const TOrvCustomInputFile loaded(fixtures + QStringLiteral("library_utf8_bom.txt"));
    EXPECT_TRUE(loaded.SectionExists(QStringLiteral("S")));
}

// The added lines go behind the first library, and their square heads are indexed with the prefix
// before the name. The old A stays reachable without it, and B exists only as EXT.B. AddLib also
// makes its prefix the current one.
TEST_F(InputFile, AddedLibraryIsIndexedUnderItsPrefix)
{
    Load("[==A==]\nbase\n{==K==}\nk\n");
    QBuffer stream;
    stream.setData("[==A==]\nadded\n{==K2==}\n[==B==]\nb\n");
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    File.AddLib(stream, QStringLiteral("EXT."));
    EXPECT_EQ(File.PrefixSection().toStdString(), "EXT.");
    // Sections of the first library end at the next head of their kind only.
    EXPECT_EQ(File.GetSection(QStringLiteral("A")).toStdString(), "base\r\n{==K==}\r\nk");
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("EXT.A"))), "added|{==K2==}");
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("EXT.B"))), "b");
    EXPECT_FALSE(File.SectionExists(QStringLiteral("B")));
    // Second-kind heads of an added library are not indexed.
    EXPECT_EQ(JoinedLines(File.GetStrings2(QStringLiteral("K"))), "k|[==A==]|added|{==K2==}|[==B==]|b");
    EXPECT_EQ(JoinedLines(File.GetStrings2(QStringLiteral("K2"))), "");
}
}  // namespace

namespace
{

// FIN is the last section of the first library, so comment lines standing before the first head of
// the added one would become part of it if they were kept.
TEST_F(InputFile, AnAddedLibrarysHeaderCommentsEndNoSection)
{
    Load("[==A==]\nbase\n[==FIN==]\nEND ..\n");
    QBuffer stream;
    stream.setData("// Bibliothèque d'exemple.\n// À remplacer.\n[==B==]\nb\n");
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    File.AddLib(stream, QStringLiteral("EXT."));
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("FIN"))), "END ..");
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("EXT.B"))), "b");

    // A library without sections adds nothing.
    QBuffer empty;
    empty.setData("// rien\n");
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    File.AddLib(empty, QStringLiteral("NONE."));
    EXPECT_EQ(JoinedLines(File.GetStrings(QStringLiteral("EXT.B"))), "b");
}

}  // namespace
