// A rule's DOE-2.1 buildings built in code run every pass of their
// calculation against the stand-in engine in a temporary engine folder,
// with the example DOE-2.1 library, and read the stand-in's listing.
#include "doe2_engine_fixture.h"

#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/thermal_space.h"

#include <QFileInfo>

namespace
{

class Doe2EndToEnd : public TDoe2EngineRun
{
protected:
    Doe2EndToEnd()
    {
        EngineInputFile().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/doelib.txt"));
        VarLibrary().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/varlib.txt"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        Project->SetEraseFiles(false);
    }

    // One conditioned space of Area ft² lit and equipped at those densities
    // (W/ft²), one thermal space, served by a packaged single-zone system.
    static void Furnish(TOrvCustomBuilding& Building, double Area, double Lighting, double Equipment)
    {
        TOrvCustomBuildingSpace* space = Building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetName(QStringLiteral("Bureau"));
        space->SetXMLID(QStringLiteral("space-1"));
        space->SetZoneArea(Area);
        space->ElectricalLoad().LightingSpec().SetDensity(Lighting);
        space->ElectricalLoad().OutletsSpec().SetDensity(Equipment);
        TOrvHvacCustomSystem* system =
            Building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sys4, false);
        system->SetXMLID(QStringLiteral("system-1"));
        system->AddSpace(0);
        TOrvCustomThermalSpace* thermal = space->NewThermalSpace();
        thermal->SetArea(Area);
    }
    // The stand-in's January electricity, kWh.
    static double January(double Area, double Lighting, double Equipment)
    {
        return Area * (Lighting + Equipment) * 744 / 1000;
    }
};

TEST_F(Doe2EndToEnd, TheServiceRulesBuildingRunsEveryPassAndReadsItsListings)
{
    TOrvRules rules(Calculation());
    rules.Gistol()->SetEnabled(false);
    TOrvCustomRule& rule = *rules.Dovra();
    TOrvCustomBuilding& building = *rule.Bproposed();
    Furnish(building, 1000, 1.0, 0.5);
    Write(rule.GetWeatherFile(), "weather\n");
    Calculation().Execute();
    ASSERT_TRUE(Calculation().RunOK()) << Messages.join(u'\n').toStdString();
    EXPECT_EQ(building.Extractor1()->ErrCode(), 0);
    EXPECT_EQ(building.Extractor2()->ErrCode(), 0);
    // The utility report gives back what the engine was given.
    EXPECT_NEAR(building.GetMonthlyConsumption(1, 0), January(1000, 1.0, 0.5), 0.05);
    // The systems run read the system the input named.
    EXPECT_EQ(dynamic_cast<TOrvDoe2Building&>(building).SimulatedSystemNames(), QStringList{"SYST-1"});
    // A sizing pass ran between the loads and the final run, from the loads
    // run's design files, whose copies are gone.
    EXPECT_FALSE(QDir(ResultsFolder).entryList({"AutoSize*2.sim"}).isEmpty());
    EXPECT_TRUE(QDir(ResultsFolder).entryList({"*.tem"}).isEmpty());
    // The calculation leaves neither its lock nor the copied library files.
    EXPECT_FALSE(QFileInfo::exists(ResultsFolder + QStringLiteral("lock")));
    EXPECT_FALSE(QFileInfo::exists(ResultsFolder + QStringLiteral("bdllib.bin")));
}

TEST_F(Doe2EndToEnd, AnErrorTheEngineListsStopsTheRun)
{
    TOrvRules rules(Calculation());
    rules.Gistol()->SetEnabled(false);
    TOrvCustomRule& rule = *rules.Dovra();
    Furnish(*rule.Bproposed(), 1000, 1.0, 0.5);
    Write(rule.GetWeatherFile(), "weather\n");
    Failure({QStringLiteral("message **ERROR** ZONE ZC-1 HAS NO THERMOSTAT")});
    Calculation().Execute();
    EXPECT_FALSE(Calculation().RunOK());
    EXPECT_EQ(Count(QStringLiteral("300000 ErrorCode=")), 1) << Messages.join(u'\n').toStdString();
}

TEST_F(Doe2EndToEnd, ANewConstructionsReferenceIsSizedInPassOneThenItsPlantTheOthersInPassTwo)
{
    struct
    {
        TOrvDoe2Building& Building;
        QStringList Passes;
    } cases[] = {{Programme(), {"1", "3"}}, {Service(), {"2"}}};
    for (const auto& c : cases) {
        Furnish(c.Building, 1000, 1.0, 0.5);
        Bind(c.Building, {});
        c.Building.Rule()->SetBuilding(&c.Building);
        Calculation().InitInputFile(true);
        c.Building.InitAutoSize();
        c.Building.ExecuteLoads();
        ASSERT_TRUE(Calculation().RunOK()) << Messages.join(u'\n').toStdString();
        // The passes alone are looked at: the reference's system rules after
        // a pass ask reference values the example library lacks.
        c.Building.ExecuteSizingRuns();
        QStringList passes;
        for (const QString& name :
             QDir(ResultsFolder).entryList({"AutoSize" + c.Building.GetTag() + "?.sim"}))
            passes << name.mid(name.size() - 5, 1);
        EXPECT_EQ(passes, c.Passes) << c.Building.GetTag().toStdString();
        // The final pass comes next, under its own name.
        EXPECT_EQ(c.Building.AutoSizeMode(), -1);
    }
}

}  // namespace
