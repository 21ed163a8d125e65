/*
 * Checks the engine services in three stages: loading the libraries, answering lookups from them,
 * and making the project and its geometries. Text loaded as the variable library has to be
 * followed by InitVar before lookups return its values, and a lookup with nothing loaded gives -1.
 * Libraries, project type and factories are process-wide, so the tests hold a reset object that is
 * built before anything touches them. The last fixture replaces the resource reader with one that
 * records its requests and can fail on demand.
 */
#include "simulation/engines/sim_engine_services.h"

#include "framework/base/orv_exception.h"
#include "simulation/engines/engine_libraries.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/project/geometry/doe22_geometry.h"
#include "simulation/project/geometry/eplus_geometry.h"
#include "simulation/project/geometry/footprint_shapes.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <map>

namespace
{

// The expected roof value is this factor divided by the library's figure: with 2 in the text,
// about 2.839.
constexpr double SiFactor = 5.6782633411130639715;

// The ";" parts hold the existing building's values.
const char* const Library = "[==V.PROJECT==]\n"
                            "EFF_COMB=x|0.9|0.8|-1|0\n"
                            "[==V.BUILDING==]\n"
                            "EFF_DEFO=x|1|0.85;x|1|0.75\n"
                            "EXIT_EC=20|5\n"
                            "COLD1=40|50\n"
                            "REFR2=x|300\n"
                            "[==V.LOAD==]\n"
                            "EXHAUST_REP=0|0.2|0.5|1\n"
                            "SR_REP=0.5|0.2\n"
                            "[==V.MNECB-A==]\n"
                            "QC-C.ROF3=0|2\n"
                            "[==V.SYS3==]\n"
                            "CH_EIR=0.3|0.25\n"
                            "RF_EIR=0.35|0.28\n"
                            "[==V.SYS14==]\n"
                            "EFF_REFR=0.7\n";

// QBuffer needs a byte array it can point to, hence the copy. Both are gone when this returns, so
// the engine has to take in the text during the call.
void Load(IOrvEngineServices& Engine, TOrvEngineLibrary Target, const QByteArray& Text)
{
    QByteArray copy = Text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Engine.LoadLibrary(Target, buffer);
}

class SimEngineServices : public testing::Test
{
protected:
    // Comes before Engine so that the engine is destroyed first and the shared state is reset
    // after it.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files", "project type"};
    TOrvSimEngineServices Engine;
};

TEST_F(SimEngineServices, AnswersFromTheLoadedVariableLibrary)
{
    Load(Engine, TOrvEngineLibrary::elVariables, Library);
    Engine.InitVar();
    using enum TOrvProjectType;
    EXPECT_DOUBLE_EQ(Engine.GetRoofIsolation(OrvReference::pvQuebec, 3, 1, 3), SiFactor / 2);
    // An existing building reads the part after ";", so the result is 0.75 where the first part
    // has 0.85.
    EXPECT_DOUBLE_EQ(
        Engine.GetDefaultHeatingSystemEfficiency(ptExistingBuilding, TOrvHeatingSource::hsHotWater), 0.75);
    // The flag picks the column: true takes the second value of CH_EIR, and false on the next line
    // takes the first value of RF_EIR.
    EXPECT_DOUBLE_EQ(Engine.GetHeatPumpHeatingEfficiency(ptNewConstruction, true), 0.25);
    EXPECT_DOUBLE_EQ(Engine.GetHeatPumpCoolingEfficiency(ptNewConstruction, false), 0.35);
    EXPECT_DOUBLE_EQ(Engine.GetRefrigerationRecoverySystemEfficiency(0), 0.7);
    EXPECT_DOUBLE_EQ(Engine.GetColdRoomConstant(1, 1), 50);
    EXPECT_DOUBLE_EQ(Engine.GetDisplayCabinetConstant(1, 2), 300);
    EXPECT_DOUBLE_EQ(Engine.GetExitSignsPower(1), 5);
    // Two values of EXHAUST_REP are combined: 100 x 0.5 / (1 - 0.2) = 62.5.
    EXPECT_DOUBLE_EQ(Engine.GetComputedRangeHoodFlow(1, 2, 100), 50 / 0.8);
    // Plates half replaced by induction: 1 - 0.5 x 0.5.
    EXPECT_DOUBLE_EQ(Engine.GetComputedElectricalCookingPower(1000, 50, 0, false, false, true, false), 750);
    EXPECT_EQ(Engine.GetQuebecRegion(static_cast<int>(TOrvReferenceCity::rcSchefferville)), 3);
}

TEST_F(SimEngineServices, AnnualEfficienciesComeFromTheProjectVariables)
{
    Load(Engine, TOrvEngineLibrary::elVariables, Library);
    Engine.InitVar();
    // Electricity and gas take the second and third values of EFF_COMB. The -1 and 0 that follow,
    // and an energy beyond the end of the list, give 1, so that an efficiency used as a divisor is
    // never zero or negative.
    EXPECT_DOUBLE_EQ(Engine.GetAnnualEfficiency(TOrvEnergyType::etElectricity), 0.9);
    EXPECT_DOUBLE_EQ(Engine.GetAnnualEfficiency(TOrvEnergyType::etNaturalGas), 0.8);
    // Missing or not positive: the billed energy counts whole.
    EXPECT_DOUBLE_EQ(Engine.GetAnnualEfficiency(TOrvEnergyType::etPropane), 1);
    EXPECT_DOUBLE_EQ(Engine.GetAnnualEfficiency(TOrvEnergyType::etMazoutOil), 1);
    EXPECT_DOUBLE_EQ(Engine.GetAnnualEfficiency(TOrvEnergyType::etCoal), 1);
}

TEST_F(SimEngineServices, ReloadedLibraryIsReadAgain)
{
    Load(Engine, TOrvEngineLibrary::elVariables, Library);
    Engine.InitVar();
    // The second text has other values for the same key. Reading 8 and not 5 shows that InitVar
    // fetches the values again after a reload instead of keeping those of the first call.
    Load(Engine, TOrvEngineLibrary::elVariables, "[==V.BUILDING==]\nEXIT_EC=7|8\n");
    Engine.InitVar();
    EXPECT_DOUBLE_EQ(Engine.GetExitSignsPower(1), 8);
}

// Neither Load nor InitVar is called here. -1 marks a failed lookup, so callers have to test for
// it before calculating with the result.
TEST_F(SimEngineServices, WithoutLibraryEveryLookupFails)
{
    EXPECT_DOUBLE_EQ(Engine.GetRoofIsolation(OrvReference::pvQuebec, 3, 1, 3), -1);
    EXPECT_DOUBLE_EQ(Engine.GetExitSignsPower(1), -1);
}

TEST_F(SimEngineServices, ProjectHoldsTheDoe2CalculationOfTheGivenType)
{
    // Making the project also sets the global project type, which code without access to the
    // project can read. SetCurrentProjectType then changes that global, true standing for new
    // construction.
    Engine.MakeProject(TOrvProjectType::ptExistingBuilding, {TOrvRuleType::rtGistol2});
    EXPECT_TRUE(Engine.HasProject());
    EXPECT_EQ(Engine.Project().TypeOf(), TOrvProjectType::ptExistingBuilding);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptExistingBuilding);
    Engine.SetCurrentProjectType(true);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptNewConstruction);
}

TEST_F(SimEngineServices, FoldersGoToTheProject)
{
    // No MakeProject call comes first, yet the folders can be read back through Project(). A
    // missing final slash is added, while the library folder, which already ends in one, is left
    // with a single slash.
    Engine.SetEngineFolder(TOrvCalculationType::ctDOE2, QStringLiteral("/opt/doe"));
    Engine.SetLibraryFolder(QStringLiteral("/opt/lib/"));
    EXPECT_EQ(Engine.EngineFolder(TOrvCalculationType::ctDOE2), QStringLiteral("/opt/doe/"));
    EXPECT_EQ(Engine.Project().PathCAL(TOrvCalculationType::ctDOE2), QStringLiteral("/opt/doe/"));
    EXPECT_EQ(Engine.Project().PathLIB(), QStringLiteral("/opt/lib/"));
}

TEST(SimulationServices, InstallMakesTheControllerUseTheEngineProject)
{
    // Has to be built before the install below, so that the factories and project type are put
    // back however the test ends.
    test_support::TResetAtExit reset{test_support::kEngineFactories, {"project type"}};
    InstallSimulationServices();
    const std::unique_ptr<IOrvEngineServices> engine = NewEngineServices();
    EXPECT_NE(dynamic_cast<TOrvSimEngineServices*>(engine.get()), nullptr);
}

TEST(SimulationServices, InstallGivesTheProjectEveryFootprintAndTheEnergyPlusReader)
{
    test_support::TResetAtExit reset{test_support::kEngineFactories, {"project type"}};
    InstallSimulationServices();
    TOrvProject project(0, 0);
    // Walks the enumerators by number, so a type inserted between rectangle and trapeze is tested
    // too and must have a footprint geometry.
    for (int type = static_cast<int>(TOrvBuildingGeometryType::bgtRectangle);
         type <= static_cast<int>(TOrvBuildingGeometryType::bgtTrapeze); ++type) {
        const auto geometryType = static_cast<TOrvBuildingGeometryType>(type);
        const std::unique_ptr<TOrvCustomBuildingGeometry> geometry = project.GetGeometry(geometryType);
        ASSERT_NE(dynamic_cast<TOrvFootprintBuildingGeometry*>(geometry.get()), nullptr) << type;
        EXPECT_EQ(geometry->TypeOf(), geometryType);
        EXPECT_EQ(geometry->Project(), &project);
    }
    // A courtyard needs its own class and not just the common footprint base, and an undefined
    // type gives null instead of a default shape.
    EXPECT_NE(dynamic_cast<TOrvCourtYardBuildingGeometry*>(
                  project.GetGeometry(TOrvBuildingGeometryType::bgtCourtYard).get()),
              nullptr);
    EXPECT_EQ(project.GetGeometry(TOrvBuildingGeometryType::bgtUndefined), nullptr);
    const std::unique_ptr<TOrvCustomBuildingGeometry> read =
        project.GetGeometry(TOrvBuildingGeometryType::bgtEplus);
    EXPECT_NE(dynamic_cast<TOrvEplusBuildingGeometry*>(read.get()), nullptr);
    // A geometry read from an engine's file also reports which engine it belongs to, here
    // EnergyPlus and below DOE-2.2.
    EXPECT_EQ(read->TypeOfCalc(), TOrvCalculationType::ctEPlus);
    const std::unique_ptr<TOrvCustomBuildingGeometry> read22 =
        project.GetGeometry(TOrvBuildingGeometryType::bgtDoe22);
    EXPECT_NE(dynamic_cast<TOrvDoe22BuildingGeometry*>(read22.get()), nullptr);
    EXPECT_EQ(read22->TypeOfCalc(), TOrvCalculationType::ctDOE22);
}

class EngineLibraries : public testing::Test
{
protected:
    // Each resource holds one section named after it.
    void Read(QByteArray& Stream, const QString& Name, const QString& File)
    {
        // Recorded before the throw, so a request that fails is listed as well.
        Asked.push_back(Name + u'/' + File);
        if (Missing == Name)
            throw EOrvException(QStringLiteral("Ressources introuvables"));
        Stream = "[==" + Name.toLatin1() + "==]\nA=1\n";
    }
    // The reader captures this fixture, so it must not be called after the test has ended.
    TOrvRessourceReader Reader()
    {
        return [this](QByteArray& Stream, const QString& Name, const QString& File) {
            Read(Stream, Name, File);
        };
    }
    // The loaded flag has to be reset along with the files: left set, it would make the next
    // test's load return without asking for anything.
    test_support::TResetAtExit Reset{"simulation input files", "engine libraries loaded"};
    QStringList Asked;
    QString Missing;
};

TEST_F(EngineLibraries, LoadsEachLibraryOnceUnderItsPrefix)
{
    EXPECT_TRUE(LoadEngineLibraries(Reader()));
    // The order is part of the check. The first three go to the one engine input file, kept apart
    // by no prefix, "EP." and "22."; the fourth goes to the variable library.
    EXPECT_EQ(Asked, (QStringList{"DOELIB/doelib.txt", "EPLUSLIB/epluslib.txt", "DOE22LIB/doe22lib.txt",
                                  "VARLIB/varlib.txt"}));
    EXPECT_TRUE(EngineInputFile().SectionExists(QStringLiteral("DOELIB")));
    EXPECT_TRUE(EngineInputFile().SectionExists(QStringLiteral("EP.EPLUSLIB")));
    EXPECT_TRUE(EngineInputFile().SectionExists(QStringLiteral("22.DOE22LIB")));
    EXPECT_TRUE(VarLibrary().SectionExists(QStringLiteral("VARLIB")));
    EXPECT_TRUE(EngineLibrariesLoaded());
    Asked.clear();
    // The second call still returns true but asks the reader for nothing, since the flag is
    // already set.
    EXPECT_TRUE(LoadEngineLibraries(Reader()));
    EXPECT_TRUE(Asked.isEmpty());
}

TEST_F(EngineLibraries, MissingResourceRaisesAndLeavesThemUnloaded)
{
    // This is the third library requested, so two have been read when the reader throws. The flag
    // must stay false even so, because it stands for the whole set.
    Missing = QStringLiteral("DOE22LIB");
    EXPECT_THROW(LoadEngineLibraries(Reader()), EOrvException);
    EXPECT_FALSE(EngineLibrariesLoaded());
}

}  // namespace
