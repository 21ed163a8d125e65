/*
 * Checks how InitVar fills a building from three sources: defaults in the variable library,
 * varBUIL, varSyst and varPLAN files in the project's library folder, and template sections that
 * stand in for an absent file. A test writes the sources it needs, calls InitVar and reads back
 * the building, its systems or its plant. The fixture loads the variable library before any test
 * body runs. The template input is global, so it is freed after each test and cannot supply values
 * to the next.
 */
#include "simulation/model/custom_building.h"

#include "simulation/model/central_plant.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "support/model_doubles.h"

#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TStringList TextLines(const QString& Text)
{
    TStringList lines;
    lines.SetText(Text);
    return lines;
}

class BuildingVarBuild : public ::testing::Test
{
protected:
    BuildingVarBuild()
    {
        // FLOOR_W is a list counted from 0. FLOOR_WDEFO=2 means medium and picks the third weight,
        // 30, while heavy picks the fourth, 40.
        VarLibrary().loadLib(TextLines("[==V.BUILDING==]\nFLOOR_WDEFO=2\nFLOOR_W=10|20|30|40\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        project.Library = folder.path();
        // The building type chooses the digit in the file name: a reference building reads
        // varBUIL0.txt.
        building.SetTypeOf(TOrvBuildingType::buReference);
    }
    void TearDown() override { FreeGlobalInputFiles(); }

    void WriteLibraryFile(const QString& Name, const QString& Text)
    {
        TextLines(Text).SaveToFile(folder.filePath(Name));
    }

    QTemporaryDir folder;
    TFakeProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    // The building is given the addresses of the three members above it, so it must stay declared
    // after them: it is then built last and destroyed first.
    TStubBuilding building{&project, &rule, &calculation};
};

TEST_F(BuildingVarBuild, DefaultsTakeTheFloorWeightKindAndItsWeight)
{
    WriteLibraryFile("varBUIL0.txt", "NB_EXS=10");
    building.InitVar();
    EXPECT_EQ(building.FloorWeight(), TOrvFloorWeightType::fwtMedium);
    EXPECT_EQ(building.FloorWeightValue(), 30);
    // Without the project asking, no variable file is read.
    EXPECT_EQ(building.ExitSigns().NbOfItems(), 0);
}

TEST_F(BuildingVarBuild, TheBuildingFileGivesExitSignsFloorWeightAndConsumptions)
{
    // Without this setting the library folder is not read, as the previous test shows with the
    // same NB_EXS=10.
    project.LoadNuv = 1;
    project.EquivalentRatio = true;
    project.Efficiency = {1, 1, 0.8, 1, 1};
    // The file's letter case does not matter; it wins over the template.
    WriteLibraryFile("VARBUIL0.TXT",
                     "NB_ZONES=3\nNB_EXS=10\nTYPE_EXS=del\nTYPE_FL=HEAVY\nE1=1000\nE2=1000\nE3=abc\nE4=0.5");
    TemplateInputFile().loadLib(TextLines("[==G.BUILDING==]\nNB_EXS=99\n"));
    building.InitVar();
    EXPECT_EQ(building.ExitSigns().NbOfItems(), 10);
    EXPECT_EQ(building.ExitSigns().TypeOf(), TOrvExitSignsType::esLED);
    EXPECT_EQ(building.FloorWeight(), TOrvFloorWeightType::fwtHeavy);
    EXPECT_EQ(building.FloorWeightValue(), 40);
    EXPECT_EQ(building.KwhConsumption(1), 1000);
    // Stored through the setter: read back as given.
    EXPECT_DOUBLE_EQ(building.KwhConsumption(2), 1000);
    // E3=abc is not a number and E4=0.5 is not a whole one. Both give 0 and do not stop the build.
    EXPECT_EQ(building.KwhConsumption(3), 0);
    EXPECT_EQ(building.KwhConsumption(4), 0);
}

TEST_F(BuildingVarBuild, WithoutItsFileTheBuildingReadsTheTemplateSection)
{
    struct TCase
    {
        const char* ExitSigns;
        const char* Floor;
        TOrvExitSignsType ExitSignsType;
        TOrvFloorWeightType FloorWeight;
    };
    // DEL is the word for LED signs, in any of the cases tried. The text LED is not recognised and
    // gives incandescent, as an empty value does, and an empty floor word gives light.
    const TCase cases[] = {
        {"INCAND", "LITE", TOrvExitSignsType::esIncand, TOrvFloorWeightType::fwtLight},
        {"Del", "medium", TOrvExitSignsType::esLED, TOrvFloorWeightType::fwtMedium},
        {"LED", "heavy", TOrvExitSignsType::esIncand, TOrvFloorWeightType::fwtHeavy},
        {"", "", TOrvExitSignsType::esIncand, TOrvFloorWeightType::fwtLight},
    };
    project.LoadNuv = 2;
    // The proposed building's file would be varBUIL1.txt.
    WriteLibraryFile("varBUIL0.txt", "NB_EXS=10");
    building.SetTypeOf(TOrvBuildingType::buProposed);
    for (const TCase& c : cases) {
        TemplateInputFile().loadLib(
            TextLines(QStringLiteral("[==G.BUILDING==]\nNB_EXS=4\nTYPE_EXS=%1\nTYPE_FL=%2\n")
                          .arg(QLatin1String(c.ExitSigns), QLatin1String(c.Floor))));
        // InitVar runs again on the same building, so each turn must overwrite what the previous
        // one set. The count of 4 comes from the template, not the 10 in the other file.
        building.InitVar();
        EXPECT_EQ(building.ExitSigns().NbOfItems(), 4) << c.ExitSigns;
        EXPECT_EQ(building.ExitSigns().TypeOf(), c.ExitSignsType) << c.ExitSigns;
        EXPECT_EQ(building.FloorWeight(), c.FloorWeight) << c.Floor;
    }
}

TEST_F(BuildingVarBuild, EachSystemFileMakesItsSystemAndTheMakeUpAirIsLinked)
{
    project.LoadNuv = 1;
    // NB_SYST=3 asks for files numbered 00 to 02. Number 01 is left out on purpose, so the second
    // system has to come from the template.
    WriteLibraryFile("varBUIL0.txt", "NB_SYST=3");
    WriteLibraryFile("varSyst00.txt", "IDX_SYS=0\nTYPE_SYS=PSZ\nSNAME=Air neuf");
    // The second system reads the template's section.
    TemplateInputFile().loadLib(TextLines("[==G.SYS==]\nIDX_SYS=0\nTYPE_SYS=psz\n"));
    WriteLibraryFile("varSyst02.txt", "IDX_SYS=9\nSYS_AM=1");
    building.InitVar();
    const TOrvHvacSystems& systems = building.HvacSystems();
    ASSERT_EQ(systems.Count(), 3);
    EXPECT_EQ(systems.GetItem(0)->TypeOf(), TOrvHvacSystemType::sys0);
    EXPECT_EQ(systems.GetItem(0)->SubType(), TOrvHvacSystemType::sys4);
    EXPECT_EQ(systems.GetItem(0)->Name(), QStringLiteral("Air neuf"));
    // Here psz from the template gives sys5, where PSZ from the first file gave sys4, so the two
    // spellings are not interchangeable in this data.
    EXPECT_EQ(systems.GetItem(1)->SubType(), TOrvHvacSystemType::sys5);
    EXPECT_EQ(systems.GetItem(2)->TypeOf(), TOrvHvacSystemType::sys9);
    // SYS_AM counts systems from 1, so the value 1 means item 0, the make-up air system.
    EXPECT_EQ(systems.GetItem(2)->SysAirMakeUp(), systems.GetItem(0));
}

TEST_F(BuildingVarBuild, ASystemFileWithoutATypeStopsTheBuild)
{
    project.LoadNuv = 1;
    WriteLibraryFile("varBUIL0.txt", "NB_SYST=2");
    WriteLibraryFile("varSyst00.txt", "IDX_SYS=4");
    // The values cover a word, a number too high, a number too low, an empty value and a file
    // without the key. The first system's file is valid, so the error must name varSyst01.txt.
    for (const char* value : {"IDX_SYS=x", "IDX_SYS=15", "IDX_SYS=-1", "IDX_SYS=", "SNAME=A"}) {
        WriteLibraryFile("varSyst01.txt", value);
        try {
            building.InitVar();
            ADD_FAILURE() << value;
        } catch (const EOrvException& error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("« varSyst01.txt »"))) << value;
        }
        // The valid first system may already be in the list when the second one throws, so the
        // list is emptied before the next turn.
        building.HvacSystems().Clear();
    }
    // A count no input can number is refused before any system is made.
    WriteLibraryFile("varBUIL0.txt", "NB_SYST=1296");
    EXPECT_THROW(building.InitVar(), EOrvException);
    EXPECT_EQ(building.HvacSystems().Count(), 0);
}

TEST_F(BuildingVarBuild, ThePlantFilesFollowTheirDefaults)
{
    VarLibrary().loadLib(TextLines("[==V.PLANT==]\nBOILER_OPE_RAT=0.7\nCHILLER_CTRL=STANDBY\n"));
    // The fixture has already initialised the variable files without V.PLANT, so they are freed
    // and initialised again for the new section to be seen.
    FreeGlobalVarFiles();
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    project.LoadNuv = 2;
    WriteLibraryFile("varPLAN0.txt", "Boiler2=1\nBOIL2_DIM=0.5\nChiller1=1");
    // varPLAN0.txt exists, so the template's Boiler1=1 is ignored and the first boiler stays off.
    // No file replaces the G.PLANTASSIGN section, so its temperature of 170 is used.
    TemplateInputFile().loadLib(TextLines("[==G.PLANTASSIGN==]\nEC_T_ALIM=170\n[==G.PLANT==]\nBoiler1=1\n"));
    building.InitVar();
    const TOrvCustomPlant& plant = building.Plant();
    EXPECT_FALSE(plant.Boilers().GetItem(0)->GetEnabled());
    EXPECT_TRUE(plant.Boilers().GetItem(1)->GetEnabled());
    // The file turns the second boiler on but gives no operating ratio, so the default 0.7
    // remains. The chillers' STANDBY control is kept in the same way.
    EXPECT_DOUBLE_EQ(plant.Boilers().GetItem(1)->OpeRatio(), 0.7);
    EXPECT_EQ(plant.Chillers().WaterPumpControl(), TOrvStartStopPumpControlType::sspcStandBy);
    EXPECT_TRUE(building.NeedPlant());
    EXPECT_DOUBLE_EQ(building.HotWaterLoop()->Temperature(), 170);
}

}  // namespace
