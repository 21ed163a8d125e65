#include "simulation/project/eplus_expand_file.h"

#include "framework/model/text_lines.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/sim_calculation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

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
    EXPECT_EQ(file.EndBlk, std::vector<int>({1, 7, 10, 12, 13, 16}));
}

TEST_F(EplusExpandFile, FieldLinesBecomeNamedValues)
{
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
    file.GetBlock(0);
    EXPECT_EQ(file.TitleBlok(), "Zone");
    EXPECT_EQ(file.GetValue(QStringLiteral("Multiplier")), "12.5");
    // The longest name is "Multiplier" (10): each comment begins 15
    // characters after its field's start.
    EXPECT_EQ(file.BlockLines(false).Lines(),
              QStringList({"Zone,", "Z1,             !- Name", "  ! kept as it came",
                           "12.5,           !- Multiplier", "7;              !- "}));
    EXPECT_EQ(file.BlockLines(true).Lines().last(), "7,              !- ");

    file.GetBlock(1);
    EXPECT_EQ(file.TitleBlok(), "Version");
    EXPECT_EQ(file.slBlok.Lines(), QStringList({"\"Version\"=8.9"}));
    EXPECT_EQ(file.BlockLines(false).Lines(), QStringList({"Version,", "8.9;         !- Version"}));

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
    lines.SetText(QString::fromLatin1(original));
    TIdfFile file(&Calculation, lines);
    ASSERT_EQ(file.NbBlocks(), 5);
    EXPECT_EQ(file.slList[3], "Output:Variable=??Name3");
    for (int no = 0; no < file.NbBlocks(); ++no) {
        file.GetBlock(no);
        file.ModifBlock(no);
    }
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
    EXPECT_EQ(file.FindBlock(QStringLiteral("zone"), QString()), 1);
    EXPECT_EQ(file.FindBlock(QStringLiteral("Timestep"), QString()), 0);
    EXPECT_EQ(file.FindBlock(QStringLiteral("Zone"), QStringLiteral("Z3")), -1);
    EXPECT_EQ(file.FindBlock(QStringLiteral("Building"), QString()), -1);
}

TEST_F(EplusExpandFile, TheInformationIsWhatFollowsABracketInTheFirstComment)
{
    TIdfFile file(&Calculation, TextLines("Zone,\n Z1, !- Name] Main zone \n 1; !- Multiplier\n"
                                          "Zone,\n Z2, !- Name\n 1; !- Multiplier\n"));
    file.GetBlock(0);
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
    file.SetBuilding(&building);
    EXPECT_EQ(file.GetFileName(), "/runs/res/in.idf");
}

}  // namespace

namespace
{

TEST(EplusExpandFileHostile, ObjectsLeftOpenEndWithTheText)
{
    TStringList lines;
    ASSERT_TRUE(lines.LoadFromFile(QStringLiteral(ORV_TEST_FIXTURES "/hostile/idf_objects_left_open.txt")));
    TOrvCustomCalculation calculation;
    TIdfFile file(&calculation, lines);
    ASSERT_GT(file.NbBlocks(), 0);
    for (int no = 0; no < file.NbBlocks(); ++no) {
        EXPECT_LE(file.BegBlk[static_cast<size_t>(no)], file.EndBlk[static_cast<size_t>(no)]);
        EXPECT_LT(file.EndBlk[static_cast<size_t>(no)], lines.Count());
    }
    EXPECT_EQ(file.EndBlk.back(), lines.Count() - 1);
}

}  // namespace
