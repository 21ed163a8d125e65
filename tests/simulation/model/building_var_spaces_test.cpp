/*
 * Checks how a reference building makes its spaces from text files in a temporary library folder.
 * A test writes a building file and zone files, sometimes a geometry file, then calls InitVar and
 * reads the spaces back. Missing zone files fall back on a section loaded through
 * TemplateInputFile, and space defaults come from VarLibrary. Both of those are shared by the
 * whole process, so the fixture holds a reset object beside the folder. The files and the load
 * mode must be in place before InitVar, since that call does the reading.
 */
#include "simulation/model/support/space_fixture.h"

#include "framework/base/orv_exception.h"
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// A reference building built from the files of a library folder of its
// own, the template input file standing in for the files it lacks.
class BuildingFromVarFiles : public SpaceFixture
{
protected:
    BuildingFromVarFiles()
    {
        project.Library = folder.path();
        // Mode 2 is the one that reads the zone files. The load mode test below puts 0 and 1 in
        // its place to show the difference.
        project.LoadNuv = 2;
        building.SetTypeOf(TOrvBuildingType::buReference);
    }

    // The ASSERT macro needs a function that returns void, and a failure leaves only this helper,
    // not the calling test. The QFile closes when it goes out of scope, so the text is on disk
    // before InitVar looks for it.
    void Write(const QString& Name, const char* Text) const
    {
        QFile file(QDir(folder.path()).filePath(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }

    // A defined geometry of three spaces for the rectangular footprint, the
    // first a plenum, the second with a name of its own.
    void UseGeometry()
    {
        project.MakeGeometry = [this](int Kind) -> std::unique_ptr<IOrvBuildingGeometry> {
            auto geometry = std::make_unique<TFakeGeometry>(&project.GeometryLog);
            // The geometry is defined for kind 1 only. A test that reads another footprint would
            // get the same three spaces with Defined false.
            geometry->Defined = Kind == 1;
            geometry->Spaces.push_back(std::make_unique<TFakeGeometricSpace>("-1-0", "", true));
            geometry->Spaces.push_back(std::make_unique<TFakeGeometricSpace>("-1-1", "Hall", false));
            geometry->Spaces.push_back(std::make_unique<TFakeGeometricSpace>("-1-2", "", false));
            return geometry;
        };
    }

    const TOrvCustomBuildingSpace& Space(int Index) const
    {
        return *building.BuildingSpaces().GetItem(Index);
    }

    QTemporaryDir folder;
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
};

TEST_F(BuildingFromVarFiles, WithoutGeometryEachZoneReadsItsFileOrTheSection)
{
    Write(QStringLiteral("varBUIL0.txt"), "NB_ZONES=3\n");
    // The zone name is in capitals here and in mixed case elsewhere, so finding the file must not
    // depend on letter case. Zone 01 gets no file on purpose.
    Write(QStringLiteral("VARZONE00.TXT"), "NAME=Bureaux\nZONE_AREA=500\nDENS_OC=100\n");
    Write(QStringLiteral("varZone02.txt"), "NAME=Hall\nZONE_AREA=200\n");
    TemplateInputFile().loadLib(TextLines("[==G.LOAD==]\nNAME=Atelier$2\nZONE_AREA=300\n"));
    building.InitVar();

    ASSERT_EQ(building.BuildingSpaces().Count(), 3);
    EXPECT_EQ(Space(0).Name(), QStringLiteral("Bureaux"));
    EXPECT_EQ(Space(0).Occupancy().Density(), 100);
    EXPECT_EQ(Space(1).Name(), QStringLiteral("Atelier_2"));
    EXPECT_EQ(Space(1).RefNo(), 2);
    EXPECT_EQ(Space(2).Name(), QStringLiteral("Hall"));
    EXPECT_EQ(Space(2).TypeOf(), TOrvBuildingSpaceType::bstConditioned);
    // The area adds up both sources: 500 and 200 from the files, 300 from the section.
    EXPECT_EQ(building.Area(), 1000);
}

TEST_F(BuildingFromVarFiles, TheLoadModeDecidesTheBuildAndTheSpacesDefaults)
{
    VarLibrary().loadLib(TextLines("[==V.LOAD==]\nCH_LAT_OC=180\n"));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    Write(QStringLiteral("varBUIL0.txt"), "NB_ZONES=1\n");
    Write(QStringLiteral("varZone00.txt"), "CH_LAT_OC=90\n");
    struct Case
    {
        int LoadNuv;
        int Spaces;
        double Latent;
    };
    // Mode 0 makes no space, so its latent value is never compared. Mode 1 makes the space but
    // keeps the library's 180, and mode 2 lets the zone file's 90 replace it.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 180}, Case{2, 1, 90}}) {
        SCOPED_TRACE(c.LoadNuv);
        // A new building for each case keeps the space counts apart. The mode is set after
        // construction, so InitVar has to read it at the time of the call.
        TStubBuilding made(&project, nullptr, &calculation);
        made.SetTypeOf(TOrvBuildingType::buReference);
        project.LoadNuv = c.LoadNuv;
        made.InitVar();
        ASSERT_EQ(made.BuildingSpaces().Count(), c.Spaces);
        if (c.Spaces > 0) {
            EXPECT_EQ(made.BuildingSpaces().GetItem(0)->Occupancy().HeatGain().latent(), c.Latent);
        }
    }
}

TEST_F(BuildingFromVarFiles, AGeometricSpaceReadsTheZoneItNamesAndTakesItsName)
{
    UseGeometry();
    Write(QStringLiteral("varBUIL0.txt"), "NB_ZONES=2\n");
    // GZON keys count from 1 and zones from 0. With two zones the last index is 1, so the 5 is
    // brought down to 1 and two spaces share zone 01.
    Write(QStringLiteral("varGEOM.txt"), "GTYP=rect\nGZON1=0\nGZON2=5\nGZON3=1\n");
    Write(QStringLiteral("varZone00.txt"), "NAME=Bureaux\n");
    Write(QStringLiteral("varZone01.txt"), "NAME=Atelier\n");
    building.InitVar();

    const auto* geometry = dynamic_cast<const TFakeGeometry*>(building.Geometry());
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(project.GeometryLog, (QStringList{"load", "execute"}));
    EXPECT_EQ(geometry->Spaces.at(0)->IdxSpace(), 0);
    EXPECT_EQ(geometry->Spaces.at(1)->IdxSpace(), 1);  // no further than the last zone
    EXPECT_EQ(geometry->Spaces.at(2)->IdxSpace(), 1);
    ASSERT_EQ(building.BuildingSpaces().Count(), 3);
    EXPECT_EQ(Space(0).TypeOf(), TOrvBuildingSpaceType::bstPlenum);
    // A space without a name takes the zone's name followed by its own tag, Bureaux and -1-0. The
    // second space also reads zone 01 but keeps Hall.
    EXPECT_EQ(Space(0).Name(), QStringLiteral("Bureaux-1-0"));
    EXPECT_EQ(Space(1).Name(), QStringLiteral("Hall"));
    EXPECT_EQ(Space(2).TypeOf(), TOrvBuildingSpaceType::bstConditioned);
    EXPECT_EQ(Space(2).Name(), QStringLiteral("Atelier-1-2"));
}

TEST_F(BuildingFromVarFiles, AZoneCountNoDocumentHoldsMakesNothing)
{
    // Two thousand million still fits a signed 32-bit integer, so the refusal concerns the size of
    // the count and not a number that fails to parse.
    Write(QStringLiteral("varBUIL0.txt"), "NB_ZONES=2000000000\n");
    try {
        building.InitVar();
        FAIL() << "no refusal";
    } catch (const EOrvException& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("varBUIL0.txt")));
    }
    // The refusal must come before spaces are added, leaving the building empty rather than half
    // filled.
    EXPECT_EQ(building.BuildingSpaces().Count(), 0);
}

}  // namespace
