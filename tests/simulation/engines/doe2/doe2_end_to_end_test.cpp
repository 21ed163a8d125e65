// A rule's DOE-2.1 buildings built in code run every pass of their
// calculation against the stand-in engine in a temporary engine folder,
// with the example DOE-2.1 library, and read the stand-in's listing.
#include "doe2_engine_fixture.h"

#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/rules/gistol_rules.h"

#include <QFileInfo>

namespace
{

class Doe2EndToEnd : public TDoe2EngineRun
{
protected:
    explicit Doe2EndToEnd(TOrvRuleTypes Rules = TOrvRuleTypes{TOrvRuleType::rtGistol, TOrvRuleType::rtDovra})
        : TDoe2EngineRun(Rules)
    {
        EngineInputFile().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/doelib.txt"));
        VarLibrary().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/varlib.txt"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        Project->SetEraseFiles(false);
    }

    // One conditioned space of Area ft² lit and equipped at those densities
    // (W/ft²), one thermal space, served by a packaged single-zone system.
    static TOrvHvacCustomSystem* Furnish(TOrvCustomBuilding& Building, double Area, double Lighting,
                                         double Equipment)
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
        return system;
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

// A new construction under the second version of the programme alone.
class Doe2Gistol2EndToEnd : public Doe2EndToEnd
{
protected:
    Doe2Gistol2EndToEnd() : Doe2EndToEnd(TOrvRuleTypes{TOrvRuleType::rtGistol2}) {}
};

TEST_F(Doe2Gistol2EndToEnd, TheReferenceDenserThanTheProposedGivesSavingsAndAid)
{
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(*TOrvRules(Calculation()).Gistol2());
    Project->SetProvince(TOrvProvinces::pvQuebec);
    Project->SetRegion(TOrvRegions::regionA);
    // The reference lit densest, the second proposed building between it and
    // the proposed one.
    const struct
    {
        TOrvCustomBuilding* Building;
        double Lighting;
    } buildings[] = {{rule.Breference(), 1.0}, {rule.Bproposed2(), 0.75}, {rule.Bproposed(), 0.5}};
    // Each heats its air with gas and its water with electricity.
    for (const auto& b : buildings) {
        Furnish(*b.Building, 100000, b.Lighting, 0.5)
            ->HeatingSystem()
            .Ventilation()
            .Source()
            .SetTypeOf(TOrvHeatingSource::hsNaturalGas);
        b.Building->PlantAssignment().DomesticHotWater().Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
    }
    Write(rule.GetWeatherFile(), "weather\n");
    Calculation().Execute();
    ASSERT_TRUE(Calculation().RunOK()) << Messages.join(u'\n').toStdString();
    for (TOrvCustomBuilding* building : {rule.Bproposed(), rule.Breference(), rule.Bproposed2()}) {
        EXPECT_EQ(building->Extractor1()->ErrCode(), 0);
        EXPECT_EQ(building->Extractor2()->ErrCode(), 0);
    }
    // January from the stand-in's formula: 100,000 ft² at 1.5, 1.25 and 1 W/ft².
    EXPECT_NEAR(rule.Breference()->GetMonthlyConsumption(1, 0), January(100000, 1.0, 0.5), 0.05);
    EXPECT_NEAR(rule.Bproposed()->GetMonthlyConsumption(1, 0), January(100000, 0.5, 0.5), 0.05);
    // 0.5 W/ft² less over January and February (1,416 h): 70,800 kWh, half of
    // them down to the second proposed building, half beyond it.
    EXPECT_NEAR(rule.GetEligibleSavings(), 70800, 0.5);
    EXPECT_NEAR(rule.GetShareSavings(0), 35400, 0.5);
    EXPECT_NEAR(rule.GetShareSavings(1), 35400, 0.5);
    // The reference uses 212,627.48 kWh (its listing's other electricity
    // 227.48 included); 70,800 is 33 % of it, so the aid stops at 30 %: a first
    // slice of 10 % (21,262.748 kWh) at 0.10 and 0.05 $/kWh, a second of
    // 42,525.496 kWh at 0.15 and 0.10 $/kWh, each share taking half.
    EXPECT_DOUBLE_EQ(rule.GetShareFinancialAid(0), 4252.55);
    EXPECT_DOUBLE_EQ(rule.GetShareFinancialAid(1), 2657.84);
    EXPECT_DOUBLE_EQ(rule.GetTotalFinancialAid(), 6910.39);
    // The study: a 10 % bonus on the aid over the 1,000 $ minimum.
    EXPECT_DOUBLE_EQ(rule.GetStudyFinancialAid(), 1691.04);
}

}  // namespace
