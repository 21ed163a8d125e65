/*
 * Checks how the text of an EnergyPlus input file is divided into objects, indexed, edited and
 * written back. The index runs in parallel lists: for each object its "class=name" entry and the
 * numbers of its first and last lines. GetBlock loads one object as named values, the value
 * methods change them, and ModifBlock or ReplaceBlock puts the result back among the lines. Edits
 * change the lines first, and extract() then brings the index up to date. The later tests hold
 * that updated index against one built afresh from the same lines.
 */
#include "simulation/project/eplus_expand_file.h"

#include "framework/model/text_lines.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/sim_calculation.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace
{

// Makes the protected lists and index vectors public for the checks, and inherits the
// constructors. slFile holds the lines of the file, slBlok those of the loaded object.
class TIdfFile : public TOrvEplusExpandFile
{
public:
    using TOrvEplusExpandFile::BegBlk;
    using TOrvEplusExpandFile::EndBlk;
    using TOrvEplusExpandFile::slBlok;
    using TOrvEplusExpandFile::slFile;
    using TOrvEplusExpandFile::slList;
    using TOrvEplusExpandFile::TOrvEplusExpandFile;
};

// An EnergyPlus calculation's prefix and input file extension.
class TIdfCalculation : public TOrvCustomCalculation
{
public:
    TIdfCalculation()
    {
        Bind(nullptr, nullptr, TOrvCalculationType::ctEPlus);
        SetFileExtensions(QStringLiteral(".idf"), QStringLiteral(".expidf"), QStringLiteral("table.tab"));
    }
};

// A file that cannot be opened gives an empty array, so callers must check for that before
// comparing.
QByteArray FixtureBytes(const char* name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/simulation/expand/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EplusExpandFile : public testing::Test
{
protected:
    TIdfCalculation Calculation;
};

TEST_F(EplusExpandFile, ObjectsAreIndexedByClassAndName)
{
    TIdfFile file(&Calculation, TextLines("! header\n"
                                          "Version,8.9;\n"  // 0 one line
                                          "\n"
                                          "Zone,\n"  // 1
                                          "  Zone 1,      !- Name\n"
                                          "  0,           !- Direction of Relative North\n"
                                          "  ,            !- empty field\n"
                                          "  1;           !- Multiplier\n"
                                          "Output:Variable,\n"  // 2 unnamed
                                          "  *,           !- Key Value\n"
                                          "  Hourly;      !- Reporting Frequency\n"
                                          "Site=Here,\n"  // 3 "=" in names
                                          "  A=B;         !- Key\n"
                                          "Lead Input;\n"  // 4 no fields
                                          "Building,\n"    // 5 left open
                                          "  Office,      !- Name\n"
                                          "  0,           !- North Axis\n"));
    EXPECT_EQ(file.slList.Lines(), QStringList({"Version", "Zone=Zone 1", "Output:Variable=??Name2",
                                                "Site~Here=A~B", "Lead Input", "Building=Office"}));
    EXPECT_EQ(file.BegBlk, std::vector<int>({1, 3, 8, 11, 13, 14}));
    // An object ends at the line with its ";". Building has none, so it runs to the last line, 16.
    EXPECT_EQ(file.EndBlk, std::vector<int>({1, 7, 10, 12, 13, 16}));
}

TEST_F(EplusExpandFile, FieldLinesBecomeNamedValues)
{
    // The comment of a field becomes its quoted key, and "Zitem" stands in where there is none.
    // The closing "," or ";" is dropped, so the writer has to decide again which field is last.
    // Lines without a field come back unchanged.
    const TIdfFile file(&Calculation);
    const struct
    {
        const char* line;
        const char* cleaned;
    } cases[] = {
        {"Version,8.9;", "\"Version\"=8.9"},
        {"  Zone 1,      !- Name", "\"Name\"=Zone 1"},
        {"  1;   !- Multiplier", "\"Multiplier\"=1"},
        {"  ,    !- Empty", "\"Empty\"="},
        {"  Until: 24:00,", "\"Zitem\"=Until: 24:00"},
        {"  1;", "\"Zitem\"=1"},
        {"! a comment", "! a comment"},
        {"   ", "   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file.CleanLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.cleaned)) << c.line;
}

TEST_F(EplusExpandFile, ABlockIsWrittenWithItsCommentsInOneColumn)
{
    TIdfFile file(&Calculation, TextLines("Zone,\n"
                                          "  Z1,     !- Name\n"
                                          "  ! kept as it came\n"
                                          "  12.5,   !- Multiplier\n"
                                          "  7;\n"
                                          "Version,8.9;\n"));
    // Loads the object into the working block, on which the title, value and writing methods then
    // act.
    file.GetBlock(0);
    EXPECT_EQ(file.TitleBlok(), "Zone");
    EXPECT_EQ(file.GetValue(QStringLiteral("Multiplier")), "12.5");
    // The longest name is "Multiplier" (10): each comment begins 15
    // characters after its field's start.
    EXPECT_EQ(file.BlockLines(false).Lines(),
              QStringList({"Zone,", "Z1,             !- Name", "  ! kept as it came",
                           "12.5,           !- Multiplier", "7;              !- "}));
    // With true the last field ends in "," instead of ";", which leaves the object open for more
    // fields.
    EXPECT_EQ(file.BlockLines(true).Lines().last(), "7,              !- ");

    file.GetBlock(1);
    EXPECT_EQ(file.TitleBlok(), "Version");
    EXPECT_EQ(file.slBlok.Lines(), QStringList({"\"Version\"=8.9"}));
    // An object read from one line is written on two, with its class as the comment of the field.
    // The column follows the longest name of the block at hand, so it lies nearer here than in the
    // Zone above.
    EXPECT_EQ(file.BlockLines(false).Lines(), QStringList({"Version,", "8.9;         !- Version"}));

    // Starts an empty block. With no fields to follow, the title line itself takes the closing
    // ";".
    file.NewBlock();
    file.SetTitleBlok(QStringLiteral("Lead Input"));
    EXPECT_EQ(file.BlockLines(false).Lines(), QStringList({"Lead Input;"}));
}

TEST_F(EplusExpandFile, AFileInTheWritersLayoutSurvivesEveryBlockWrittenBack)
{
    const QByteArray original = FixtureBytes("writer_layout.idf");
    ASSERT_FALSE(original.isEmpty());
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("in.idf"));
    TStringList lines;
    // Latin-1 turns each byte into one character, so no byte of the fixture is lost or replaced on
    // reading.
    lines.SetText(QString::fromLatin1(original));
    TIdfFile file(&Calculation, lines);
    ASSERT_EQ(file.NbBlocks(), 5);
    EXPECT_EQ(file.slList[3], "Output:Variable=??Name3");
    for (int no = 0; no < file.NbBlocks(); ++no) {
        file.GetBlock(no);
        // Nothing was changed in the block, so writing it back must give the same lines. This
        // holds only for text already in the writer's layout; an object on one line, for example,
        // would be spread over two.
        file.ModifBlock(no);
    }
    // The object was built from lines, so it needs a file name before Save().
    file.SetFileName(name);
    file.Save();
    QFile saved(name);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), original);
}

TEST_F(EplusExpandFile, BlocksAreFoundByClassAndName)
{
    const TIdfFile file(&Calculation, TextLines("Timestep,4;\n"
                                                "Zone,\n Z1, !- Name\n 1; !- Multiplier\n"
                                                "Zone,\n Z2, !- Name\n 1; !- Multiplier\n"));
    EXPECT_EQ(file.FindBlock(QStringLiteral("Zone"), QStringLiteral("Z2")), 2);
    // Class names are compared without regard to case, and an empty name accepts the first object
    // of the class: block 1, not 2.
    EXPECT_EQ(file.FindBlock(QStringLiteral("zone"), QString()), 1);
    EXPECT_EQ(file.FindBlock(QStringLiteral("Timestep"), QString()), 0);
    // A known class with an unknown name gives -1, just as an unknown class does.
    EXPECT_EQ(file.FindBlock(QStringLiteral("Zone"), QStringLiteral("Z3")), -1);
    EXPECT_EQ(file.FindBlock(QStringLiteral("Building"), QString()), -1);
}

TEST_F(EplusExpandFile, TheInformationIsWhatFollowsABracketInTheFirstComment)
{
    TIdfFile file(&Calculation, TextLines("Zone,\n Z1, !- Name] Main zone \n 1; !- Multiplier\n"
                                          "Zone,\n Z2, !- Name\n 1; !- Multiplier\n"));
    file.GetBlock(0);
    // The text after "]" is returned without the blanks around it; a comment with no bracket gives
    // an empty string.
    EXPECT_EQ(file.GetInfoBlok(), "Main zone");
    file.GetBlock(1);
    EXPECT_EQ(file.GetInfoBlok(), "");
}

TEST_F(EplusExpandFile, ANewNameReachesTheIndexAndTheNameFieldOnly)
{
    TIdfFile file(&Calculation,
                  TextLines("Zone,\n  Z1,   !- Name\n  1;   !- Multiplier\n"
                            "Output:Variable,\n  *,  !- Key Value\n  Hourly; !- Reporting Frequency\n"
                            "Version,8.9;\n"));
    // The "=" is changed to "~" in the index only. The file line keeps the name as given, together
    // with its indent and the gap before its comment.
    file.SetBlockTitle(0, QStringLiteral("Zone=North"));
    EXPECT_EQ(file.slList[0], "Zone=Zone~North");
    EXPECT_EQ(file.slFile.Lines().mid(0, 3),
              QStringList({"Zone,", "  Zone=North,   !- Name", "  1;   !- Multiplier"}));
    // An object without a name field keeps its fields; one on one line has
    // no name at all.
    file.SetBlockTitle(1, QStringLiteral("T"));
    EXPECT_EQ(file.slList[1], "Output:Variable=T");
    EXPECT_EQ(file.slFile[4], "  *,  !- Key Value");
    file.SetBlockTitle(2, QStringLiteral("T"));
    EXPECT_EQ(file.slList[2], "Version");
    EXPECT_EQ(file.slFile[6], "Version,8.9;");
}

TEST_F(EplusExpandFile, ABuildingNamesTheFileAfterItsResultsFolder)
{
    TIdfFile file(&Calculation);
    EXPECT_EQ(file.DelStrg(), "!XXX");
    EXPECT_TRUE(file.NameHaveQuotes());
    file.SetFileName(QStringLiteral("/tmp/other.idf"));
    EXPECT_EQ(file.GetFileName(), "/tmp/other.idf");
    TFakeProject project;
    TStubBuilding building(&project, nullptr, &Calculation);
    building.SetPathRES(QStringLiteral("/runs/res/"));
    // From here on the building decides: its results folder and "in.idf" replace the name set
    // earlier by SetFileName.
    file.SetBuilding(&building);
    EXPECT_EQ(file.GetFileName(), "/runs/res/in.idf");
}

}  // namespace

namespace
{

TEST(EplusExpandFileHostile, ObjectsLeftOpenEndWithTheText)
{
    TStringList lines;
    // The text must load, or the checks below would run on an empty list.
    ASSERT_TRUE(lines.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/hostile/idf_objects_left_open.txt")));
    TOrvCustomCalculation calculation;
    TIdfFile file(&calculation, lines);
    // Also needed for back() at the end, which requires at least one element.
    ASSERT_GT(file.NbBlocks(), 0);
    for (int no = 0; no < file.NbBlocks(); ++no) {
        EXPECT_LE(file.BegBlk[static_cast<size_t>(no)], file.EndBlk[static_cast<size_t>(no)]);
        EXPECT_LT(file.EndBlk[static_cast<size_t>(no)], lines.Count());
    }
    // The last object must reach the last line of the text, even when no ";" closes it.
    EXPECT_EQ(file.EndBlk.back(), lines.Count() - 1);
}

}  // namespace

namespace
{

// Edits between two indexings: the index made again from the changed lines
// alone equals the index of the same lines read anew, and so do the
// objects found by name.
class EplusExpandFileReindex : public EplusExpandFile
{
protected:
    // Updates the index of the edited file and compares it with that of a second object built from
    // a copy of the same lines. The ASSERT leaves only this helper, so a caller that should stop
    // has to ask HasFatalFailure().
    void ExpectSameAsRead(TIdfFile& File, const std::string& Case)
    {
        File.extract();
        const TIdfFile read(&Calculation, TStringList(File.slFile.Lines()));
        ASSERT_EQ(File.slList.Lines(), read.slList.Lines()) << Case;
        EXPECT_EQ(File.BegBlk, read.BegBlk) << Case;
        EXPECT_EQ(File.EndBlk, read.EndBlk) << Case;
        // No object may count as loaded after indexing, since the number it had could now belong
        // to another.
        EXPECT_EQ(File.NoBlok(), -1) << Case;
        for (int i = 0; i < read.NbBlocks(); ++i) {
            const QString& entry = read.slList[i];
            // An entry without "=" gives -1 here, so both name and kind become the whole entry,
            // and the lookup is then made with the class in both places.
            const QString name = entry.mid(entry.indexOf(u'=') + 1);
            const QString kind = entry.left(entry.indexOf(u'='));
            EXPECT_EQ(File.FindObject(name, kind), read.FindObject(name, kind)) << Case << ' ' << i;
            // The edited file is asked in lower case and the fresh one in the entry's own case, so
            // this also checks that case does not matter.
            EXPECT_EQ(File.FindObject(name.toLower()), read.FindObject(name)) << Case << ' ' << i;
        }
    }
};

// Seven objects: Version is 0, the Zones are 1, 2 and 4, the unnamed variables 3 and 5, and
// Building 6. The remarks give line numbers, which some edits below use directly.
const char* const ReindexedText = "Version,8.9;\n"                                                   // 0
                                  "Zone,\n  Z1,  !- Name\n  1;  !- Multiplier\n"                     // 1-3
                                  "\n"                                                               // 4
                                  "Zone,\n  Z2,  !- Name\n  1;  !- Multiplier\n"                     // 5-7
                                  "Output:Variable,\n  *,  !- Key Value\n  Hourly;  !- Frequency\n"  // 8-10
                                  "Zone,\n  Z3,  !- Name\n  2;  !- Multiplier\n"                     // 11-13
                                  "Output:Variable,\n  *,  !- Key Value\n  Daily;  !- Frequency\n"   // 14-16
                                  "Building,\n  Office,  !- Name\n  0,  !- North Axis\n";  // 17-19 open

TEST_F(EplusExpandFileReindex, EachEditLeavesTheIndexOfTheLinesReadAnew)
{
    const struct
    {
        const char* Case;
        std::function<void(TIdfFile&)> Edit;
    } cases[] = {
        {"an object deleted before unnamed ones", [](TIdfFile& f) { f.DeleteBlock(f.FindObject("Z2")); }},
        {"every object deleted",
         [](TIdfFile& f) {
             for (int i = 0; i < f.NbBlocks(); ++i)
                 f.DeleteBlock(i);
         }},
        {"an object written back shorter",
         [](TIdfFile& f) {
             f.GetBlock(f.FindObject("Z3"));
             // Field 0 is the name and field 1 the multiplier. Once the latter is gone, the name
             // becomes the last field and must take the ";".
             f.DeleteValue(1, 1);
             f.ModifBlock();
         }},
        {"an object's end taken away: it runs on into the next one",
         [](TIdfFile& f) { f.slFile.SetStrings(3, QStringLiteral("  1,  !- Multiplier")); }},
        {"an object replaced, appended after the one left open",
         [](TIdfFile& f) {
             f.GetBlock(f.FindObject("Z1"));
             f.SetValue(1, QStringLiteral("3"));
             // Building, the last object, has no ";", so lines added after it are read as more of
             // its fields up to the next ";".
             f.ReplaceBlock();
         }},
        {"lines appended to the object left open",
         [](TIdfFile& f) {
             f.slFile.Add(QStringLiteral("  Suburbs;  !- Terrain"));
             f.slFile.Add(QStringLiteral("Timestep,4;"));
         }},
        {"a blank line between objects becoming one",
         [](TIdfFile& f) { f.slFile.SetStrings(4, QStringLiteral("Timestep,6;")); }},
        {"an object's head commented out: its fields begin an object",
         [](TIdfFile& f) { f.slFile.SetStrings(11, QStringLiteral("! Zone,")); }},
        {"a line inserted before the end", [](TIdfFile& f) { f.InsertBlock(2, TextLines("Timestep,6;")); }},
        {"an unnamed object given a name", [](TIdfFile& f) { f.SetBlockTitle(3, QStringLiteral("Meters")); }},
        {"an object given an empty name", [](TIdfFile& f) { f.SetBlockTitle(1, QString()); }},
        {"edits far apart, at both ends",
         [](TIdfFile& f) {
             f.slFile.SetStrings(0, QStringLiteral("Version,9.0;"));
             f.DeleteBlock(f.FindObject("Z3"));
             f.slFile.Add(QStringLiteral("  Suburbs;  !- Terrain"));
         }},
    };
    for (const auto& c : cases) {
        TIdfFile file(&Calculation, TextLines(ReindexedText));
        // The hash of the names is made before the edits.
        ASSERT_EQ(file.FindObject(QStringLiteral("Z2")), 2) << c.Case;
        c.Edit(file);
        ExpectSameAsRead(file, c.Case);
    }
}

TEST_F(EplusExpandFileReindex, AnEmptyNameKeepsTheObjectInTheIndex)
{
    TIdfFile file(&Calculation, TextLines(ReindexedText));
    file.SetBlockTitle(1, QString());
    EXPECT_EQ(file.NbBlocks(), 7);
    // The "=" stays although no name follows it. Were the entry dropped, the objects after it
    // would move down by one and Z2 would no longer be 2.
    EXPECT_EQ(file.slList[1], "Zone=");
    EXPECT_EQ(file.FindObject(QStringLiteral("Z2"), QStringLiteral("Zone")), 2);
}

TEST_F(EplusExpandFileReindex, RoundsOfRandomEditsLeaveTheIndexOfTheLinesReadAnew)
{
    // The fixed seed makes a failure repeatable with the same standard library; another may draw
    // different numbers from uniform_int_distribution.
    std::mt19937 random(20261219);
    // Gives 0 to Count - 1, both included, so Count must be at least 1.
    const auto pick = [&random](int Count) {
        return std::uniform_int_distribution<int>(0, Count - 1)(random);
    };
    QString text;
    // Makes 75 objects of each of four kinds: named, unnamed, on one line, and with an empty
    // field. Blank and comment lines between them belong to no object.
    for (int i = 0; i < 300; ++i) {
        switch (i % 4) {
        case 0:
            text += QStringLiteral("Zone,\n  Z%1,  !- Name\n  1;  !- Multiplier\n\n").arg(i);
            break;
        case 1:
            text += QStringLiteral("Output:Variable,\n  *,  !- Key Value\n  Hourly;  !- Frequency\n");
            break;
        case 2:
            text += QStringLiteral("Timestep,%1;\n! a comment\n").arg(i);
            break;
        default:
            text +=
                QStringLiteral("Fan:ConstantVolume,\n  F%1,  !- Name\n  ,\n  0.7;  !- Efficiency\n").arg(i);
        }
    }
    // The temporary byte array lives until the end of this statement, so the pointer is valid
    // while TextLines reads it.
    TIdfFile file(&Calculation, TextLines(text.toUtf8().constData()));
    // Each of these can shift the bounds of objects: a blank or comment can remove a head or an
    // end, an open field or head can run on into what follows, and a ";" can close an object
    // early.
    const QStringList lines{QStringLiteral(""),
                            QStringLiteral("! note"),
                            QStringLiteral("Timestep,2;"),
                            QStringLiteral("  2,  !- Multiplier"),
                            QStringLiteral("Zone,"),
                            QStringLiteral("  Zx;  !- Name")};
    for (int round = 0; round < 60; ++round) {
        // Between one and six edits are made before a single extract(), so changes can overlap or
        // hit the same object twice.
        for (int edits = 1 + pick(6); edits > 0; --edits) {
            const int block = pick(file.NbBlocks());
            switch (pick(7)) {
            case 5:
                // There are only fifty names, some already in the text, so several objects can
                // share one. A lookup must then choose the same object in both indexes.
                file.SetBlockTitle(block, QStringLiteral("Z%1").arg(pick(50)));
                break;
            case 6:
                // Insertion is kept rare: one in ten of these draws, or about one edit in seventy.
                if (pick(10) == 0)
                    file.InsertBlock(block, TextLines("Timestep,3;"));
                break;
            case 0:
                file.DeleteBlock(block);
                break;
            case 1:
                // An object on one line has no room for its head on a line
                // of its own.
                if (!file.slList[block].contains(u'='))
                    break;
                file.GetBlock(block);
                // The last field goes only if another line remains, so the block is not emptied by
                // this edit.
                if (file.NbLinesBlok() > 1)
                    file.DeleteValue(file.NbLinesBlok() - 1, 1);
                file.ModifBlock();
                break;
            case 2:
                file.GetBlock(block);
                // The fields are unchanged, so what is tested here is the object's move among the
                // lines.
                file.ReplaceBlock();
                break;
            case 3:
                // Any line may be hit, be it a head, an ending field or a blank between objects.
                file.slFile.SetStrings(pick(file.slFile.Count()),
                                       lines[pick(static_cast<int>(lines.size()))]);
                break;
            default:
                file.slFile.Add(lines[pick(static_cast<int>(lines.size()))]);
            }
        }
        ExpectSameAsRead(file, "round " + std::to_string(round));
        // Stops at the first round that differs, as later rounds would build on an index already
        // known to be wrong.
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
