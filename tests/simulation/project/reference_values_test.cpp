/*
 * Checks the reference figures a project looks up in the variable library and the formulas built
 * on them. The fixture loads one text library, picks a city and calls InitVar; the getters then
 * find a figure by section, key, part and index. Several tests work from the same text, so
 * changing one number there can shift expected results in more than one of them. The remaining
 * tests cover resetting a lighting record, which needs no library, and what lookups return when
 * the library is empty.
 */
#include "simulation/project/sim_project.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Used in both directions: a stored roof value of 2 is expected as SiFactor / 2, while the stored
// glass value 11.3565... is expected divided by SiFactor, which gives 2.
constexpr double SiFactor = 5.6782633411130639715;

// Round values so that each expected answer is worked out by hand; the
// "¦" parts show that the service rule (type 1) is the one read, the ";"
// parts the project type (new construction before, existing after).
const char* const Library = "[==V.PROJECT==]\n"
                            "EU_MAZO=1|0\n"
                            "EU_NGAS=0|1\n"
                            "Gistol_AUTE=0|1\n"
                            "Gistol_MIN=1000\n"
                            "Gistol_BATV= A \n"
                            "Gistol_BANA=L1\n"
                            "Gistol_BATA=1\n"
                            "Gistol_AUTO=0|1\n"
                            "Gistol_PRO=1\n"
                            "Gistol_NBL=2\n"
                            "Gistol_MAX=0|10000|50000\n"
                            "Gistol_RATV=1\n"
                            "Gistol_RAT1=0.5\n"
                            "Gistol_AID1=x|0.1|0.05\n"
                            "Gistol_AID2=x|0.2|0.1\n"
                            "Gistol_NIVL1=x|10|30\n"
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
                            "LIGHT_REG=0|0.25\n"
                            "LIGHT_REP0=0.2|0.1|0.5|0|0|0|0|0\n"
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
        // The library and the city are set before InitVar. The city is what leads the roof and
        // wall getters to the QC-C keys when the caller passes no province or region.
        VarLibrary().loadLib(TextLines(Library));
        Project.SetReferenceCity(TOrvReferenceCity::rcSchefferville);
        Project.InitVar();
    }
    // Declared before Project, so the project is destroyed first, while the library it reads from
    // is still as the test left it.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
    TOrvProject Project{TOrvProjectType::ptExistingBuilding, 0, 0};
};

// Arguments go partly into the key and partly into the index, and not in the same order for each
// getter: GetRoofIsolation(3, 1) reads item 1 of QC-C.ROF3, but GetDisplayCabinetConstant(1, 2)
// reads item 1 of REFR2. Items count from 0, and an x fills a place that no expected value uses.
TEST_F(ReferenceValues, EachGetterReadsItsVariable)
{
    using enum TOrvProjectType;
    using enum TOrvHeatingSource;
    struct TCase
    {
        const char* Name;
        // Takes the project as const, so a row cannot call a setter on the project that the rows
        // share.
        std::function<double(const TOrvProject&)> Get;
        double Expected;
    };
    // Stored values of 0 and -1 come back as they are; converted like the others, they would give
    // a division by zero and about -5.678. An entry that does not exist also gives -1, as for
    // Ontario, which has no roof key in this library, or for static pressure in system 15.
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

// For exterior lighting the same factor serves both ways: going from kind 1 to 2 multiplies the
// power, 1000 x 0.75 = 750, and going from 2 to 1 divides it, 1000 / 0.75 = 1333.3.
TEST_F(ReferenceValues, ReplacementFormulas)
{
    struct TCase
    {
        const char* Name;
        std::function<double(const TOrvProject&)> Get;
        double Expected;
    };
    // Two rows meet a zero divisor. Hood kind 3 has the figure 1, so 1 - 1 = 0 and the old flow of
    // 800 is returned. Exterior kinds 3 and 1 use item 3 of EXT_LIGHT, so f = 1 - 2 x 50 / 100 = 0
    // and the answer is -1.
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
    // Results reach 1333.3, where neighbouring doubles lie about 2.3e-13 apart; the 1e-12 used for
    // plain lookups would allow only a few rounding steps.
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
    // Item 0 or 1 of EU_NGAS=0|1 is chosen by the utility, which is why gas under rtGistol gives
    // false for utility 0 and true for utility 1. Under rtDovra and rtDovraCL gas gives false even
    // at utility 1.
    const TCase cases[] = {
        {rtDovra, 0, hsElectricity, true},   {rtDovra, 1, hsNaturalGas, false},
        {rtDovraCL, 1, hsNaturalGas, false}, {rtGistol, 1, hsNaturalGas, true},
        {rtGistol, 0, hsNaturalGas, false},  {rtGistol, 1, hsPropane, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TOrvProject::GetMustHave100pcEfficiency(c.Rule, c.Utility, c.Fuel), c.Expected)
            << int(c.Rule) << " " << c.Utility << " " << int(c.Fuel);

    // The fuel-oil flag reads the opposite way from the gas one: EU_MAZO=1|0 gives false at
    // utility 0, where it is 1, and true at utility 1, where it is 0.
    Project.SetElectricUtility(1);
    EXPECT_TRUE(Project.GetMustHave100pcEfficiency(0, hsNaturalGas));  // the project's utility counts
    EXPECT_TRUE(Project.GetUtilityWithMazout());                       // EU_MAZO 0 at utility 1
    EXPECT_FALSE(TOrvProject::GetUtilityWithMazout(0));
}

TEST_F(ReferenceValues, LightingReplacementsGiveTheFinalSplitAndReduction)
{
    TOrvInteriorLighting record;
    rInteriorLighting& group = record[0];
    group.TypeRepartition = 100;
    group.InitialRepartition = {100, 0, 0, 0};
    // Half of kind 1 becomes kind 2, which loses half of it.
    group.Remplacement1[0][1] = 50;
    // 50 stay on kind 1 and 50 move to kind 2, where item 2 of LIGHT_REP0 cuts them to 25. Of 100,
    // 75 remain, hence the ratio 0.75. The final split is taken on what remains, 50 / 75 and 25 /
    // 75, so it adds up to 100 again.
    Project.GetLightingFinalRepartition(record);
    EXPECT_DOUBLE_EQ(group.ReductionRatio, 0.75);
    EXPECT_NEAR(group.FinalRepartition[0], 200.0 / 3, 1e-12);
    EXPECT_NEAR(group.FinalRepartition[1], 100.0 / 3, 1e-12);
    // 8 x 0.75 = 6; regulation kind 0 on 0 percent takes nothing off.
    EXPECT_DOUBLE_EQ(Project.GetComputedLightingDensity(record, 0, 0, 8), 6);
    // Its lamps (a = 0.2) and half its ballasts (b = 0.1) replaced besides.
    group.Remplacement1[0][1] = 0;
    group.Remplacement2[0] = 100;
    group.BallastRemplacement[0] = 50;
    // All lamps replaced gives 1 - 0.2 = 0.8, and half the ballasts gives 1 - 0.1 x 0.5 = 0.95.
    // The two factors multiply to 0.76. The ratio is worked out afresh and does not build on the
    // 0.75 of the first call.
    Project.GetLightingFinalRepartition(record);
    EXPECT_DOUBLE_EQ(group.ReductionRatio, 0.95 * 0.8);
}

TEST_F(ReferenceValues, LightingWithoutSharesKeepsTheDensityButItsRegulation)
{
    // A new record has no shares in its groups, so there is nothing to reduce but the regulated
    // part: 10 x (1 - 0.25 x 0.4) = 9. The ratio of 0 found in these groups must therefore not be
    // multiplied into the density, or the result would be 0.
    TOrvInteriorLighting record;
    // A quarter saved on the 40 % controlled.
    EXPECT_DOUBLE_EQ(Project.GetComputedLightingDensity(record, 1, 40, 10), 9);
    for (const rInteriorLighting& group : record) {
        EXPECT_EQ(group.FinalRepartition, (tILvalues{0, 0, 0, 0}));
        EXPECT_EQ(group.ReductionRatio, 0);
    }
}

TEST(LightingReset, ClearsOrStartsEachGroupWhole)
{
    TOrvInteriorLighting record;
    for (rInteriorLighting& group : record) {
        group.TypeRepartition = 30;
        group.Remplacement1[1][2] = 40;
        group.InitialRepartition = {10, 90, 0, 0};
    }
    // With false, the ratio becomes 1 and the first initial share 100, while the other shares stay
    // as they were: the 90 remains and the shares are not brought back to a total of 100.
    // Replacements and the group's own share are kept too.
    TOrvProject::ResetRemplacement(record, false);
    EXPECT_EQ(record[2].ReductionRatio, 1);
    EXPECT_EQ(record[2].InitialRepartition, (tILvalues{100, 90, 0, 0}));
    EXPECT_EQ(record[2].Remplacement1[1][2], 40);
    EXPECT_EQ(record[2].TypeRepartition, 30);
    // With true the group is cleared, including the first share that the call before had set to
    // 100.
    TOrvProject::ResetRemplacement(record, true);
    EXPECT_EQ(record[1].TypeRepartition, 0);
    EXPECT_EQ(record[1].Remplacement1[1][2], 0);
    EXPECT_EQ(record[1].InitialRepartition[0], 0);
}

// Aid is filled level by level. With a reference of 1,000,000 kWh, Gistol_NIVL1=x|10|30 ends level
// 1 at 100,000 kWh and level 2 at 300,000, and Gistol_AID1 pays 0.10 and then 0.05 per kWh.
// Savings of 200,000 kWh thus give 10,000 + 5,000 = 15,000.
TEST_F(ReferenceValues, FinancialAidFillsTheLevelsUpToItsCaps)
{
    using enum TOrvProjectType;
    // Result is the aid granted, Savings the amount earned by the energy saved and Costs the part
    // of the allowed costs that can be paid. An existing building gets the smaller one: 0.5 x 8000
    // = 4000 against 15,000. New construction gets the savings amount, so its Costs of 0 are no
    // limit.
    struct TCase
    {
        const char* Name;
        TOrvProjectType Type;
        double Version, Electrical, Total, Reference, Allowed;
        double Result, Savings, Costs;
    };
    // Utility 0: fuel-oil savings do not count, aids of table 1.
    const TCase cases[] = {
        // 100,000 kWh at 0.10 $ reach the 10,000 $ cap of version 2.7.
        {"capped savings", ptNewConstruction, 2.7, 200000, 300000, 1000000, 0, 10000, 10000, 0},
        // Version 2.8: 100,000 kWh of level 1 and 100,000 of level 2.
        {"two levels", ptNewConstruction, 2.8, 200000, 300000, 1000000, 0, 15000, 15000, 0},
        {"existing, half the allowed costs", ptExistingBuilding, 2.8, 200000, 300000, 1000000, 8000, 4000,
         15000, 4000},
        {"total savings bound the eligible", ptNewConstruction, 2.8, 200000, 50000, 1000000, 0, 5000, 5000,
         0},
        {"below the minimum", ptExistingBuilding, 2.8, 900, 300000, 1000000, 8000, 0, 0, 0},
        {"no reference consumption", ptExistingBuilding, 2.8, 200000, 300000, 0, 8000, 0, 0, 0},
    };
    // In the last two rows all three figures are 0: savings of 900 lie below Gistol_MIN=1000, and
    // a reference of 0 leaves the levels without any width.
    for (const TCase& c : cases) {
        // No row expects -1, so the rows with zeros also prove that the call writes both outputs
        // when it grants nothing.
        double savings = -1;
        double costs = -1;
        // The 50000 is the fuel-oil saving. If it counted, the two-level row would come to 10,000
        // + 150,000 x 0.05 = 17,500 instead of 15,000.
        EXPECT_DOUBLE_EQ(Project.GetGistolFinancialAid(c.Type, c.Version, c.Electrical, 50000, c.Total,
                                                       c.Reference, c.Allowed, 1,
                                                       TOrvBuildingCategory::bcType1, savings, costs),
                         c.Result)
            << c.Name;
        EXPECT_DOUBLE_EQ(savings, c.Savings) << c.Name;
        EXPECT_DOUBLE_EQ(costs, c.Costs) << c.Name;
    }
}

TEST(ReferenceValuesWithoutLibrary, EveryLookupFails)
{
    test_support::TResetAtExit reset{"simulation variable files"};
    // Empties the library explicitly, since it is process-wide and this test has no fixture that
    // would load or replace it.
    FreeGlobalVarFiles();
    TOrvProject project(0, 0);
    // A failed lookup gives -1 for a figure and false for a yes/no question. As a stored -1 is
    // returned unchanged too, the caller cannot tell the two apart by the value.
    EXPECT_DOUBLE_EQ(project.GetRoofIsolation(3, 1), -1);
    EXPECT_DOUBLE_EQ(project.GetStaticPressure(1, 0), -1);
    TOrvInteriorLighting record;
    EXPECT_DOUBLE_EQ(project.GetComputedLightingDensity(record, 1, 50, 10), -1);
    EXPECT_FALSE(project.GetMustHave100pcEfficiency(TOrvHeatingSource::hsNaturalGas));
}

}  // namespace
