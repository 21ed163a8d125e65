#include "simulation/project/sim_project.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

constexpr double SiFactor = 5.6782633411130639715;

// Round values so that each expected answer is worked out by hand; the
// "¦" parts show that the service rule (type 1) is the one read, the ";"
// parts the project type (new construction before, existing after).
const char* const Library = "[==V.PROJECT==]\n"
                            "EU_MAZO=1|0\n"
                            "EU_NGAS=0|1\n"
                            "[==V.BUILDING==]\n"
                            "EFF_HEIR=x|1|0.9|0.8;x|1|0.7|0.6\n"
                            "EFF_DEFO=x|1|0.85|0.8;x|1|0.75|0.7\n"
                            "EXT_LIGHT=0|0|0.5|2|0|0|0.25\n"
                            "EXIT_EC=20|5\n"
                            "REFR2=x|300\n"
                            "COLD1=40|50\n"
                            "EFF_MOT=0.9;0.85\n"
                            "[==V.LOAD==]\n"
                            "GLA_COND1=0|11.356526682226127943\n"
                            "GLA_CARS2=x|x|0.6\n"
                            "EXHAUST_REP=0|0.2|0.5|1\n"
                            "SR_REP=0.5|0.2\n"
                            "ROF_TF=x|0.3\n"
                            "[==V.MNECB-A==]\n"
                            "QC-C.ROF3=0|2|-1\n"
                            "QC-C.EWALL=x|4\n"
                            "[==V.PLANT==]\n"
                            "CHILLER_EIR=x|0.2|0.3¦x|0.5|0.6\n"
                            "BOILER_HP_HIR=0.3;0.35\n"
                            "[==V.PLANT_ASSIGNMENT==]\n"
                            "EC_T_ALIM=82|60\n"
                            "[==V.SYS==]\n"
                            "PRES_STAT_ALI=10|20|30|40\n"
                            "RET_PRES_STAT=1|2|3\n"
                            "[==V.SYS3==]\n"
                            "CH_EIR=0.3|0.25\n"
                            "RF_EIR=0.35|0.28\n"
                            "[==V.SYS14==]\n"
                            "RF_EIR=x|0.3|0.4;x|0.33|0.44\n"
                            "RECUP_EFF=0.5|0.6\n"
                            "EFF_REFR=0.7\n";

class ReferenceValues : public testing::Test
{
protected:
    ReferenceValues()
    {
        VarLibrary().loadLib(TextLines(Library));
        Project.SetReferenceCity(TOrvReferenceCity::rcSchefferville);
        Project.InitVar();
    }
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
    TOrvProject Project{TOrvProjectType::ptExistingBuilding, 0, 0};
};

TEST_F(ReferenceValues, EachGetterReadsItsVariable)
{
    using enum TOrvProjectType;
    using enum TOrvHeatingSource;
    struct TCase
    {
        const char* Name;
        std::function<double(const TOrvProject&)> Get;
        double Expected;
    };
    const TCase cases[] = {
        {"roof R2", [](auto& p) { return p.GetRoofIsolation(3, 1); }, SiFactor / 2},
        {"roof R0 kept", [](auto& p) { return p.GetRoofIsolation(3, 0); }, 0},
        {"roof R-1 kept", [](auto& p) { return p.GetRoofIsolation(3, 2); }, -1},
        {"roof elsewhere",
         [](auto& p) { return p.GetRoofIsolation(TOrvProvinces::pvOntario, TOrvRegions::regionC, 1, 3); },
         -1},
        {"wall", [](auto& p) { return p.GetWallIsolation(1); }, SiFactor / 4},
        {"water loop", [](auto& p) { return p.GetWaterloopTemperature(TOrvWaterLoopType::wltHot); }, 82},
        {"water loop cooling",
         [](auto& p) { return p.GetWaterloopTemperature(TOrvWaterLoopType::wltHot, 1); }, 60},
        {"chiller", [](auto& p) { return p.GetChillerEfficiency(2, 3); }, 0.3},
        {"heating new", [](auto& p) { return p.GetHeatingSystemEfficiency(ptNewConstruction, hsHotWater); },
         0.9},
        {"heating own type", [](auto& p) { return p.GetHeatingSystemEfficiency(hsHotWater); }, 0.7},
        {"default heating", [](auto& p) { return p.GetDefaultHeatingSystemEfficiency(hsNaturalGas); }, 0.7},
        {"cooling", [](auto& p) { return p.GetCoolingSystemEfficiency(ptNewConstruction, 2); }, 0.4},
        {"cooling own type", [](auto& p) { return p.GetCoolingSystemEfficiency(1); }, 0.33},
        {"heat pump heating",
         [](auto& p) { return p.GetHeatPumpHeatingEfficiency(ptExistingBuilding, true); }, 0.25},
        {"heat pump cooling",
         [](auto& p) { return p.GetHeatPumpCoolingEfficiency(ptExistingBuilding, false); }, 0.35},
        {"geothermal", [](auto& p) { return p.GetGeothermicHeatPumpEfficiency(); }, 0.35},
        {"glass conductance", [](auto& p) { return p.GetGlassConductance(1, 1); }, 2},
        {"glass conductance 0 kept", [](auto& p) { return p.GetGlassConductance(0, 1); }, 0},
        {"glass", [](auto& p) { return p.GetGlassCars(2, 2); }, 0.6},
        {"recovery", [](auto& p) { return p.GetRecoverySystemEfficiency(1); }, 0.6},
        {"refrigeration recovery", [](auto& p) { return p.GetRefrigerationRecoverySystemEfficiency(3); },
         0.7},
        {"exit signs", [](auto& p) { return p.GetExitSignsPower(1); }, 5},
        {"surface factor", [](auto& p) { return p.GetOutsideSurfaceThermTransFactor(3, 1); }, 0.3},
        {"display cabinet", [](auto& p) { return p.GetDisplayCabinetConstant(1, 2); }, 300},
        {"cold room", [](auto& p) { return p.GetColdRoomConstant(1, 1); }, 50},
        {"motor new", [](auto& p) { return p.GetMotorEfficiency(ptNewConstruction); }, 0.9},
        {"motor own type", [](auto& p) { return p.GetMotorEfficiency(); }, 0.85},
        {"static pressure sys 0 sub 3", [](auto& p) { return p.GetStaticPressure(0, 3, true); }, 10},
        {"static pressure sys 0 sub 6", [](auto& p) { return p.GetStaticPressure(0, 6, false); }, 30},
        {"static pressure indirect", [](auto& p) { return p.GetStaticPressure(5, 0, true); }, 30},
        {"static pressure direct", [](auto& p) { return p.GetStaticPressure(5, 9, false); }, 10},
        {"static pressure no system", [](auto& p) { return p.GetStaticPressure(15, 1); }, -1},
        {"return pressure", [](auto& p) { return p.GetReturnStaticPressure(2, 0, true); }, 3},
        {"fuel ratio gas", [](auto&) { return TOrvProject::GetFuelEquivalentRatio(2); },
         EnergyHeatingValues[1] / EnergyHeatingValues[0]},
        {"fuel ratio other", [](auto&) { return TOrvProject::GetFuelEquivalentRatio(12); }, 0},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(c.Get(Project), c.Expected, 1e-12) << c.Name;
}

TEST_F(ReferenceValues, ReplacementFormulas)
{
    struct TCase
    {
        const char* Name;
        std::function<double(const TOrvProject&)> Get;
        double Expected;
    };
    const TCase cases[] = {
        // (1 - 0.5) x 800 / (1 - 0.2)
        {"range hood", [](auto& p) { return p.GetComputedRangeHoodFlow(1, 2, 800); }, 500},
        {"range hood, old kind fully exhausted",
         [](auto& p) { return p.GetComputedRangeHoodFlow(3, 1, 800); }, 800},
        // index 1 x 2, f = 1 - 0.5 x 50 / 100
        {"exterior light up", [](auto& p) { return p.GetComputedExteriorLightingPower(1, 2, 50, 1000); },
         750},
        {"exterior light down", [](auto& p) { return p.GetComputedExteriorLightingPower(2, 1, 50, 1000); },
         1000 / 0.75},
        {"exterior light same", [](auto& p) { return p.GetComputedExteriorLightingPower(2, 2, 50, 1000); },
         1000},
        {"exterior light down to nothing",
         [](auto& p) { return p.GetComputedExteriorLightingPower(3, 1, 50, 1000); }, -1},
        // a' = 0.5, b' = 0.1
        {"cooking to induction",
         [](auto& p) { return p.GetComputedElectricalCookingPower(100, 100, 50, false, false, true, false); },
         50},
        {"cooking plates and ranges to ranges",
         [](auto& p) { return p.GetComputedElectricalCookingPower(100, 100, 50, true, true, false, true); },
         225},
        {"cooking, old share whole",
         [](auto& p) { return p.GetComputedElectricalCookingPower(100, 200, 0, true, false, false, false); },
         100},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(c.Get(Project), c.Expected, 1e-9) << c.Name;
}

TEST_F(ReferenceValues, FuelsAtFullEfficiency)
{
    using enum TOrvRuleType;
    using enum TOrvHeatingSource;
    struct TCase
    {
        TOrvRuleType Rule;
        int Utility;
        TOrvHeatingSource Fuel;
        bool Expected;
    };
    const TCase cases[] = {
        {rtDovra, 0, hsElectricity, true},   {rtDovra, 1, hsNaturalGas, false},
        {rtDovraCL, 1, hsNaturalGas, false}, {rtGistol, 1, hsNaturalGas, true},
        {rtGistol, 0, hsNaturalGas, false},  {rtGistol, 1, hsPropane, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TOrvProject::GetMustHave100pcEfficiency(c.Rule, c.Utility, c.Fuel), c.Expected)
            << int(c.Rule) << " " << c.Utility << " " << int(c.Fuel);

    Project.SetElectricUtility(1);
    EXPECT_TRUE(Project.GetMustHave100pcEfficiency(0, hsNaturalGas));  // the project's utility counts
    EXPECT_TRUE(Project.GetUtilityWithMazout());                       // EU_MAZO 0 at utility 1
    EXPECT_FALSE(TOrvProject::GetUtilityWithMazout(0));
}

TEST(ReferenceValuesWithoutLibrary, EveryLookupFails)
{
    test_support::TResetAtExit reset{"simulation variable files"};
    FreeGlobalVarFiles();
    TOrvProject project(0, 0);
    EXPECT_DOUBLE_EQ(project.GetRoofIsolation(3, 1), -1);
    EXPECT_DOUBLE_EQ(project.GetStaticPressure(1, 0), -1);
    EXPECT_FALSE(project.GetMustHave100pcEfficiency(TOrvHeatingSource::hsNaturalGas));
}

}  // namespace
