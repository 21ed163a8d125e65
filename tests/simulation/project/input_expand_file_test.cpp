/*
 * Checks how sections of the engine library get into an engine input file. A section is either
 * taken as the current block, slBlok, where it can be extended, or added to the lines of the file,
 * slFile, as it stands or with its <#...> marks replaced by listed values. The EnergyPlus class
 * also turns each field into a name and a value, and back into aligned text. The fixture loads one
 * small library that the tests share, and each test makes its own file object.
 */
#include "simulation/project/input_expand_file.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/sim_calculation.h"
#include "support/process_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The using declarations make slBlok and slFile public, so that the tests can compare the lines
// themselves, and inherit the constructors of T.
template <class T> class TOpen : public T
{
public:
    using T::slBlok;
    using T::slFile;
    using T::T;
};

// The engine library holds sections of every engine; an EnergyPlus
// calculation reads those named "EP.".
class InputExpandFile : public testing::Test
{
protected:
    InputExpandFile()
    {
        // The type decides the prefix, so it is bound before any section is asked for; "ZONE" then
        // means "EP.ZONE".
        Calculation.Bind(nullptr, nullptr, TOrvCalculationType::ctEPlus);
        // The plain ZONE section has a different text, which would show up if the prefix were
        // ignored. EP.BLANK has blank lines while EP.EMPTY has no line at all, and the two are
        // treated differently.
        EngineInputFile().loadLib(TextLines("[==ZONE==]\nDOE-2 text\n"
                                            "[==EP.ZONE==]\n"
                                            "Zone,\n"
                                            "  <#NAME>,  !- Name\n"
                                            "\n"
                                            "  1;        !- Multiplier\n"
                                            "[==EP.BLANK==]\n   \n\n"
                                            "[==EP.EMPTY==]\n"
                                            "[==EP.MORE==]\n  2, !- Type\n\n"));
    }

    test_support::TResetAtExit Reset{"simulation input files"};
    TOrvCustomCalculation Calculation;
};

TEST_F(InputExpandFile, ASectionOfTheCalculationsPrefixBecomesTheCurrentBlock)
{
    TOpen<TOrvEplusExpandFile> file(&Calculation);
    ASSERT_TRUE(file.GetSection(QStringLiteral("ZONE"), false));
    EXPECT_EQ(file.NoBlok(), -1);
    EXPECT_EQ(file.TitleBlok(), "Zone");
    // The head line became the title and the blank line is gone. Each field takes its name from
    // the text after "!-" and loses its comma or semicolon.
    EXPECT_EQ(file.slBlok.Lines(), QStringList({"\"Name\"=<#NAME>", "\"Multiplier\"=1"}));

    // With true, the head is not split off: the title stays empty and the block counts three lines
    // instead of two.
    ASSERT_TRUE(file.GetSection(QStringLiteral("ZONE"), true));
    EXPECT_EQ(file.TitleBlok(), "");
    EXPECT_EQ(file.slBlok.Count(), 3);
}

TEST_F(InputExpandFile, BlankAndMissingSectionsAreToldApart)
{
    TOpen<TOrvInputExpandFile> file(&Calculation);
    file.AddValue(QStringLiteral("KEPT"), QStringLiteral("1"));
    // A section of blank lines is a block without lines and without head.
    EXPECT_TRUE(file.GetSection(QStringLiteral("BLANK"), false));
    // The KEPT line is gone too, so a blank section does replace the current block.
    EXPECT_EQ(file.NbLinesBlok(), 0);
    // Nothing in the library: the current block and the file stay.
    file.AddValue(QStringLiteral("KEPT"), QStringLiteral("1"));
    // An empty section counts as missing: each call answers false and changes neither the block
    // nor the file.
    for (const char* name : {"EMPTY", "MISSING"}) {
        const QString section = QString::fromLatin1(name);
        EXPECT_FALSE(file.GetSection(section, true)) << name;
        EXPECT_FALSE(file.AddSection(section, true)) << name;
        EXPECT_FALSE(file.GetSectionPP(section)) << name;
    }
    EXPECT_FALSE(file.AppendSection(QStringLiteral("MISSING")));
    EXPECT_FALSE(file.AddStrings(QStringLiteral("MISSING")));
    EXPECT_FALSE(file.AddStringsPP(QStringLiteral("MISSING"), true));
    EXPECT_EQ(file.slBlok.Lines(), QStringList({"KEPT=1"}));
    EXPECT_TRUE(file.slFile.IsEmpty());
}

TEST_F(InputExpandFile, SectionsAreExpandedAppendedAndAdded)
{
    TOpen<TOrvEplusExpandFile> file(&Calculation);
    // The value has to be listed before GetSectionPP, which puts Z1 in place of <#NAME> while it
    // takes the section.
    file.AddListVal(QStringLiteral("NAME"), QStringLiteral("Z1"));
    ASSERT_TRUE(file.GetSectionPP(QStringLiteral("ZONE")));
    EXPECT_EQ(file.slBlok.Lines(), QStringList({"\"Zitem\"=Zone", "\"Name\"=Z1", "\"Multiplier\"=1"}));

    // Without expansion, <#NAME> stays although its value is listed. The appended lines go behind
    // the block, and the blank line of MORE adds nothing.
    ASSERT_TRUE(file.GetSection(QStringLiteral("ZONE"), false));
    EXPECT_TRUE(file.AppendSection(QStringLiteral("MORE")));
    EXPECT_EQ(file.slBlok.Lines(), QStringList({"\"Name\"=<#NAME>", "\"Multiplier\"=1", "\"Type\"=2"}));

    // Goes to the file, not the block. An empty line comes first, and values are padded to 16
    // characters so that the comments line up.
    ASSERT_TRUE(file.AddSection(QStringLiteral("ZONE"), false));
    EXPECT_EQ(file.slFile.Lines(),
              QStringList({"", "Zone,", "<#NAME>,        !- Name", "1;              !- Multiplier"}));
}

TEST_F(InputExpandFile, SectionLinesReachTheFileAsTheyStandOrExpanded)
{
    TOpen<TOrvInputExpandFile> file(&Calculation);
    file.AddListVal(QStringLiteral("NAME"), QStringLiteral("Z1"));
    // The three calls add to the same file, each starting with an empty line. The first leaves
    // <#NAME>, the second replaces it and keeps the blank line inside the section, and the third
    // drops that line as well.
    ASSERT_TRUE(file.AddStrings(QStringLiteral("ZONE")));
    ASSERT_TRUE(file.AddStringsPP(QStringLiteral("ZONE"), false));
    ASSERT_TRUE(file.AddStringsPP(QStringLiteral("ZONE"), true));
    EXPECT_EQ(file.slFile.Lines(),
              QStringList({"", "Zone,", "  <#NAME>,  !- Name", "", "  1;        !- Multiplier",  //
                           "", "Zone,", "  Z1,  !- Name", "", "  1;        !- Multiplier",       //
                           "", "Zone,", "  Z1,  !- Name", "  1;        !- Multiplier"}));
}

TEST_F(InputExpandFile, AFileIsReadWhenItExists)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("in.inp"));
    // Made before the file exists: it has no lines but still keeps the name.
    const TOpen<TOrvInputExpandFile> missing(&Calculation, name);
    EXPECT_TRUE(missing.slFile.IsEmpty());
    EXPECT_EQ(missing.FileName(), name);
    EXPECT_EQ(missing.DelStrg(), "$");
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("A\r\nB\r\n");
    // Closing writes the buffered bytes to disk before the next object reads them.
    file.close();
    const TOpen<TOrvInputExpandFile> present(&Calculation, name);
    // The CR LF ends are removed, and the last one does not give an additional empty line.
    EXPECT_EQ(present.slFile.Lines(), QStringList({"A", "B"}));
}

}  // namespace
