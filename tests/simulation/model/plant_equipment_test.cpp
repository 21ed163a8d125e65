/*
 * Checks what one boiler or chiller reports about itself: names, unit counts, sizes, ratios,
 * validity and the words each engine reads for it. The tests on the PlantEquipment fixture set a
 * few properties on a ready building and read the derived values back through getters. The
 * PlantEquipmentWords and PlantEquipmentCapacity tests build their own project, calculation and
 * building instead, since engine and rule are handed over at construction. Many results are worked
 * out again at each reading, so a test may change one property and ask the same object once more.
 */
#include "simulation/model/plant_equipment.h"

#include "support/plant_building.h"

#include <gtest/gtest.h>

namespace
{

using S = TOrvHeatingSource;
using K = TOrvBoilerKind;
using E = TOrvCalculationType;
using Comp = TOrvCoolingSystemCompressorType;
using Cond = TOrvCoolingSystemCondensationType;

class PlantEquipment : public PlantFixture
{};

TEST_F(PlantEquipment, TagsNamesAndLoopsOfTheEquipment)
{
    // Tag joins Tag0, the equipment's number and an underscore: BOIL, 1 and _ give BOIL1_. The
    // boiler's curves carry the same tag, which keeps the keys they write under this boiler.
    const TOrvBoiler& boiler = Boiler(1);
    EXPECT_EQ(boiler.Tag(), "BOIL1_");
    EXPECT_EQ(boiler.Tag0(), "BOIL");
    EXPECT_EQ(boiler.TagLogic(), "boiler1");
    EXPECT_EQ(boiler.Tag1(), "B");
    EXPECT_EQ(boiler.Tag2(), "BOILER_");
    EXPECT_EQ(boiler.Curves().Tag(), "BOIL1_");
    EXPECT_EQ(boiler.Source().Tag(), "BOIL1_");
    EXPECT_EQ(boiler.Name(), QString::fromUtf8("Chaudière #1"));
    EXPECT_EQ(boiler.NameCode(), "EQU-HW-1");
    EXPECT_EQ(boiler.TypeOfETM(), TOrvEnergyTransfertMode::etmHeating);
    EXPECT_FALSE(boiler.GetEnabled());
    // Boiler 3 is on the HotLt loop without any setter being called, while boiler 1 is not. Tests
    // that need boilers on two different loops rely on this.
    EXPECT_EQ(Boiler(3).WaterLoop(), building.HotLtWaterLoop());
    const TOrvChiller& chiller = Chiller(5);
    EXPECT_EQ(chiller.Tag(), "CHIL5_");
    EXPECT_EQ(chiller.TagLogic(), "chiller5");
    EXPECT_EQ(chiller.Name(), "Refroidisseur #5");
    EXPECT_EQ(chiller.NameCode(), "EQU-CHW-5");
    EXPECT_EQ(chiller.Source().TypeOf(), S::hsElectricity);
    // This boiler belongs to the plant assignment and not to the plant's boiler list, and it is
    // numbered 0. Its source is electricity before anything is set.
    const TOrvBoilerHPloop& loopBoiler = building.PlantAssignment().BoilerHP();
    EXPECT_EQ(loopBoiler.Tag(), "WLHP_BOIL_");
    EXPECT_EQ(loopBoiler.TagLogic(), "boiler0");
    EXPECT_EQ(loopBoiler.Name(), QString::fromUtf8("Chaudière-WLHP"));
    EXPECT_EQ(loopBoiler.NameCode(), "EQU-WLHP-0");
    EXPECT_EQ(loopBoiler.Source().TypeOf(), S::hsElectricity);
    // The caption language is a global, and Name follows it at each call, so existing objects
    // change their names at once. It has to go back to French at the end, or later tests in the
    // same process would read English names. The checks in between are EXPECT and not ASSERT, so a
    // failure still reaches that last line.
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    EXPECT_EQ(boiler.Name(), "Boiler #1");
    EXPECT_EQ(chiller.Name(), "Chiller #5");
    gCaptionLanguage = TOrvLanguage::lgFrench;
}

// With a drive, the nominal power is divided among the variable-speed units and Quantity counts
// those. In the first case 300 / 5 gives a size of 60 and 2 * 5 gives a quantity of 10, so the
// total of 600 equals that of two plain units of 300. With three units the factor is 1 even though
// the drive is on, and without a drive it is 1 too. The disabled case expects zeros although power
// and units are set.
TEST_F(PlantEquipment, UnitsOnAVariableSpeedDriveShareThePlantsUnits)
{
    struct TCase
    {
        bool Enabled, Drive;
        int Units, Vsd, Quantity;
        double Size;
    };
    // The base plant counts five variable-speed units per equipment.
    const TCase cases[] = {
        {true, true, 2, 5, 10, 60},
        {true, true, 3, 1, 3, 300},
        {true, false, 2, 1, 2, 300},
        {false, true, 2, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        // One boiler serves all the cases, so each pass sets every input again. An input left out
        // here would keep its value from the case before.
        TOrvBoiler& boiler = Boiler(1);
        boiler.SetEnabled(c.Enabled);
        boiler.SetVariableSpeedDrive(c.Drive);
        boiler.SetUnitCount(c.Units);
        boiler.Source().SetTypeOf(S::hsNaturalGas);
        boiler.Source().SetNominalPower(300);
        EXPECT_EQ(boiler.QuantityVSD(), c.Vsd) << c.Units << c.Drive << c.Enabled;
        EXPECT_EQ(boiler.Quantity(), c.Quantity) << c.Units << c.Drive << c.Enabled;
        EXPECT_DOUBLE_EQ(boiler.Size(), c.Size) << c.Units << c.Drive << c.Enabled;
        EXPECT_DOUBLE_EQ(boiler.TotalPower(), c.Quantity * c.Size) << c.Units << c.Drive << c.Enabled;
    }
}

TEST_F(PlantEquipment, ADisabledChillerCountsNothingAndIsValid)
{
    // Chiller 2 has four units but neither power nor autosizing. Once enabled that would be an
    // error; while it is disabled, IsValid returns true and adds no message.
    TOrvChiller& chiller = Chiller(2);
    chiller.SetUnitCount(4);
    EXPECT_EQ(chiller.Quantity(), 0);
    EXPECT_EQ(chiller.Size(), 0);
    EXPECT_EQ(chiller.TotalPower(), 0);
    EXPECT_TRUE(chiller.IsValid());
    EXPECT_EQ(building.Errors().Count(), 0);
}

TEST_F(PlantEquipment, AnEnabledEquipmentWithoutPowerNeedsAutosizing)
{
    // IsValid does more than answer: a failing call adds a message to the building's error list, a
    // passing call adds none. The code tells the two kinds apart, 100014 for boilers and 100010
    // for chillers.
    TOrvBoiler& boiler = Boiler(2);
    boiler.SetEnabled(true);
    boiler.Source().SetTypeOf(S::hsNaturalGas);
    boiler.SetXMLID(QStringLiteral("B-22"));
    EXPECT_FALSE(boiler.IsValid());
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100014);
    // Autosizing makes up for the missing power. The earlier message stays in the list, which is
    // why the chiller's error is then found at index 1.
    boiler.SetAutosize(true);
    EXPECT_TRUE(boiler.IsValid());
    TOrvChiller& chiller = Chiller(1);
    chiller.SetEnabled(true);
    EXPECT_FALSE(chiller.IsValid());
    EXPECT_EQ(building.Errors().Code(1), 100010);
    chiller.Source().SetNominalPower(1.2);
    EXPECT_TRUE(chiller.IsValid());
    EXPECT_EQ(building.Errors().Count(), 2);
}

TEST_F(PlantEquipment, WithoutElectricEfficiencyTheCOPIsOne)
{
    // COP is the inverse of the electric efficiency, so 0.25 gives 1 / 0.25 = 4. As long as no
    // efficiency is set, the answer is 1 and no quotient is taken.
    TOrvChiller& chiller = Chiller(1);
    EXPECT_DOUBLE_EQ(chiller.COP(), 1);
    chiller.SetElectricEfficiency(0.25);
    EXPECT_DOUBLE_EQ(chiller.COP(), 4);
}

TEST_F(PlantEquipment, CurveNamesTakeTheirKindsSuffixButLibraryNames)
{
    // GetByIndex adds the suffix of the curve's kind to the stored name: BOIL2 read as HirFplr
    // becomes BOIL2-HIR-FPLR, while BaseName still gives BOIL2. An empty name stays empty and gets
    // no suffix. A name that starts with SDL- is complete already and comes back unchanged.
    TOrvCurveFit curves(QStringLiteral("BOIL2_"));
    EXPECT_EQ(curves.GetByIndex(TOrvCurveFit::HirFplr), "");
    curves.SetByIndex(TOrvCurveFit::HirFplr, QStringLiteral("BOIL2"));
    EXPECT_EQ(curves.GetByIndex(TOrvCurveFit::HirFplr), "BOIL2-HIR-FPLR");
    EXPECT_EQ(curves.BaseName(TOrvCurveFit::HirFplr), "BOIL2");
    curves.SetByIndex(TOrvCurveFit::CapFlow, QStringLiteral("SDL-CHILLER-CAP"));
    EXPECT_EQ(curves.GetByIndex(TOrvCurveFit::CapFlow), "SDL-CHILLER-CAP");
    curves.SetByIndex(TOrvCurveFit::ShFt, QStringLiteral("SYS4-RF"));
    EXPECT_EQ(curves.GetByIndex(TOrvCurveFit::ShFt), "SYS4-RF-SH-FT");
    // A kind has two spellings: KeyPart uses underscores, for keys of the input file, and
    // NameSuffix uses hyphens, for names of curves.
    EXPECT_EQ(TOrvCurveFit::KeyPart(TOrvCurveFit::CoilFlow), "COIL_FLOW");
    EXPECT_EQ(TOrvCurveFit::NameSuffix(TOrvCurveFit::CapFtrise), "-CAP-FTRISE");
}

TEST_F(PlantEquipment, EachUnitHasItsLetterUnlessThereIsOnlyOne)
{
    // The index counts from zero, so 0 gives A and 1 gives B. With a single unit the index has no
    // effect: even index 1 returns the plain code.
    TOrvBoiler& boiler = Boiler(1);
    boiler.SetEnabled(true);
    boiler.SetUnitCount(1);
    EXPECT_EQ(boiler.FindNameCodeQ(1), "EQU-HW-1");
    boiler.SetUnitCount(2);
    EXPECT_EQ(boiler.FindNameCodeQ(0), "EQU-HW-1A");
    EXPECT_EQ(boiler.FindNameCodeQ(1), "EQU-HW-1B");
    // Without water-to-water heat pumps selected, no letter.
    EXPECT_EQ(boiler.FindNameCodeQHP(1), "EQU-HW-1-HP");
}

TEST_F(PlantEquipment, AutosizingFollowsTheBuildingsSections)
{
    struct TCase
    {
        int Mode;
        bool Own, Expected;
    };
    // Mode 0 sizes the systems, 3 the plant alone, -1 nothing.
    const TCase cases[] = {{0, true, true}, {0, false, false}, {3, false, true}, {-1, true, false}};
    // The second case shows that in mode 0 the equipment's own flag decides. In mode 3 the answer
    // is true with the flag off, and in mode -1 it is false with the flag on.
    for (const TCase& c : cases) {
        building.SetAutoSizeMode(c.Mode);
        Boiler(1).SetAutosize(c.Own);
        EXPECT_EQ(Boiler(1).GoAutoSize(), c.Expected) << c.Mode << c.Own;
    }
    // A new-construction reference sizes every equipment with its systems.
    rule.Mode = TOrvProjectBuildingType::pNCref;
    // Mode 0 with the flag off gave false above, so the true result here comes from the rule
    // alone. The building sees the new mode without being rebuilt.
    building.SetAutoSizeMode(0);
    Boiler(1).SetAutosize(false);
    EXPECT_TRUE(Boiler(1).GoAutoSize());
}

TEST_F(PlantEquipment, BoilerValuesComeFromThePlantVariables)
{
    // Each variable is a list split at the bars, counted from zero. A condensing boiler on propane
    // takes entry 2: 0.02 from BOILER_EIR, 0.33 from BOILER_MIN_RAT and 1.1 from BOILER_MAX_RAT.
    // BOILER_LOSS has a single value and no choice to make.
    SetPlantVars({"BOILER_EIR=0|0.01|0.02|0.3", "BOILER_MIN_RAT=0|0.25|0.33", "BOILER_MAX_RAT=0|1|1.1",
                  "BOILER_LOSS=0.05"});
    project.Efficient100pc = {S::hsElectricity};
    TOrvBoiler& boiler = Boiler(1);
    boiler.SetKindOf(K::bkCondensation);
    boiler.Source().SetTypeOf(S::hsPropane);
    EXPECT_DOUBLE_EQ(boiler.ElectricEfficiency(), 0.02);
    EXPECT_DOUBLE_EQ(boiler.MinRatio(), 0.33);
    EXPECT_DOUBLE_EQ(boiler.MaxRatio(), 1.1);
    EXPECT_DOUBLE_EQ(boiler.Losses(), 0.05);
    // A fuel rated as 100 % efficient takes the electric entry.
    project.Efficient100pc = {S::hsElectricity, S::hsPropane};
    // The kind is still condensing, yet the ratio moves from entry 2 to entry 1, so the list of
    // fully efficient sources outweighs the kind.
    EXPECT_DOUBLE_EQ(boiler.MinRatio(), 0.25);
    boiler.Source().SetTypeOf(S::hsElectricity);
    EXPECT_DOUBLE_EQ(boiler.ElectricEfficiency(), 1);
    boiler.SetKindOf(K::bkGroundSourceHeatPump);
    // A ground-source heat pump uses the efficiency set on it. The plant variable is ignored, even
    // its last entry of 0.3, which is close to the 0.31 chosen here.
    boiler.SetElectricEfficiency(0.31);
    EXPECT_DOUBLE_EQ(boiler.ElectricEfficiency(), 0.31);
    // The heat-pump loop's boiler: no electric input when electric.
    TOrvBoilerHPloop& loopBoiler = building.PlantAssignment().BoilerHP();
    EXPECT_DOUBLE_EQ(loopBoiler.ElectricEfficiency(), 0);
    loopBoiler.Source().SetTypeOf(S::hsNaturalGas);
    // On a fuel, the loop boiler reads BOILER_EIR as the others do, and the common kind takes
    // entry 1, 0.01.
    loopBoiler.SetKindOf(K::bkCommon);
    EXPECT_DOUBLE_EQ(loopBoiler.ElectricEfficiency(), 0.01);
    // The ratios of the loop boiler do not come from the plant variables: 0.9 is the value just
    // set and is in none of the lists, and the minimum stays 0 although entry 1 would be 0.25.
    loopBoiler.SetMaxRatio(0.9);
    EXPECT_DOUBLE_EQ(loopBoiler.MinRatio(), 0);
    EXPECT_DOUBLE_EQ(loopBoiler.MaxRatio(), 0.9);
}

TEST_F(PlantEquipment, MissingPlantVariablesReadZero)
{
    // A variable list without the wanted names must not fail; each lookup gives 0.
    SetPlantVars({"OTHER=1"});
    Boiler(1).Source().SetTypeOf(S::hsNaturalGas);
    EXPECT_EQ(Boiler(1).MinRatio(), 0);
    EXPECT_EQ(Boiler(1).ElectricEfficiency(), 0);
    EXPECT_EQ(Chiller(1).HotGasRatio(), 0);
}

TEST_F(PlantEquipment, ChillerValuesComeFromTheCompressorOrTheGeothermalEntries)
{
    // For a screw compressor the ratios use entry 3: 0.2, 1.05, 0.7, 0.03 and 0.6. PowerRatio and
    // CompressorEfficiency use entry 2 of their own lists here, 0.12 and 0.92.
    SetPlantVars({"CHILLER_MIN_RAT=0|0.1|0.15|0.2|0.25", "CHILLER_MAX_RAT=0|1|1|1.05|1.1",
                  "CHILLER_OPE_RAT=0|0.6|0.65|0.7|0.75", "CHILLER_HOTGAS=0|0.01|0.02|0.03|0.04",
                  "CHILLER_GEO=0.3|1.2|0.8|0.05", "CHILLER_PWR_COND=0|0.11|0.12|0.13",
                  "CHILLER_EFF_MOT=0|0.91|0.92|0.93", "CHILLER_DB_HOTGAS=0|0.4|0.5|0.6|0.7"});
    TOrvChiller& chiller = Chiller(1);
    chiller.SetCompressorType(Comp::cscScrew);
    chiller.SetCondensationType(Cond::csctCoolingTower);
    EXPECT_DOUBLE_EQ(chiller.MinRatio(), 0.2);
    EXPECT_DOUBLE_EQ(chiller.MaxRatio(), 1.05);
    EXPECT_DOUBLE_EQ(chiller.OpeRatio(), 0.7);
    EXPECT_DOUBLE_EQ(chiller.HotGasRatio(), 0.03);
    EXPECT_DOUBLE_EQ(chiller.PowerRatio(), 0.12);
    EXPECT_DOUBLE_EQ(chiller.CompressorEfficiency(), 0.92);
    EXPECT_DOUBLE_EQ(chiller.DbunHotGasRatio(), 0.6);
    // A geothermal condenser replaces the compressor's entries by the single list CHILLER_GEO,
    // read in the order minimum, maximum, operating and hot-gas ratio. PowerRatio stays with its
    // own list and moves on to entry 3, 0.13. The compressor is still a screw.
    chiller.SetCondensationType(Cond::csctGeothermal);
    EXPECT_DOUBLE_EQ(chiller.MinRatio(), 0.3);
    EXPECT_DOUBLE_EQ(chiller.MaxRatio(), 1.2);
    EXPECT_DOUBLE_EQ(chiller.OpeRatio(), 0.8);
    EXPECT_DOUBLE_EQ(chiller.HotGasRatio(), 0.05);
    EXPECT_DOUBLE_EQ(chiller.PowerRatio(), 0.13);
    EXPECT_TRUE(chiller.IsGeothermal());
}

TEST(PlantEquipmentWords, BoilerWordsByEngineAndSource)
{
    struct TCase
    {
        E Engine;
        TOrvBoilerType Type;
        K Kind;
        S Source;
        const char* Code;
    };
    using B = TOrvBoilerType;
    // The same boiler gets different words from different engines. Under DOE2 an electric source
    // gives ELEC-HW-BOILER, and no source gives an empty word. Under DOE22 electricity wins over
    // steam, and a ground-source heat pump counts as electric even with natural gas set. Under
    // EnergyPlus a steam boiler is still called HotWaterBoiler.
    const TCase cases[] = {
        {E::ctDOE2, B::btHotWater, K::bkCommon, S::hsElectricity, "ELEC-HW-BOILER"},
        {E::ctDOE2, B::btSteam, K::bkCommon, S::hsNaturalGas, "STM-BOILER"},
        {E::ctDOE2, B::btHotWater, K::bkCommon, S::hsNone, ""},
        {E::ctDOE22, B::btHotWater, K::bkCondensation, S::hsNaturalGas, "HW-CONDENSING"},
        {E::ctDOE22, B::btSteam, K::bkCommon, S::hsElectricity, "ELEC-HW-BOILER"},
        {E::ctDOE22, B::btHotWater, K::bkGroundSourceHeatPump, S::hsNaturalGas, "ELEC-HW-BOILER"},
        {E::ctDOE22, B::btHotWater, K::bkCommon, S::hsPropane, "HW-BOILER"},
        {E::ctEPlus, B::btSteam, K::bkCommon, S::hsNaturalGas, "HotWaterBoiler"},
    };
    for (const TCase& c : cases) {
        // The building gets pointers to the project and the calculation, so these are declared
        // first and are destroyed after it.
        TFakeProject project;
        TFakeCalculation calculation(c.Engine);
        TPlantBuilding building(&project, nullptr, &calculation);
        TOrvBoiler& boiler = *building.Plant().Boilers().Boiler(0);
        boiler.SetTypeOf(c.Type);
        boiler.SetKindOf(c.Kind);
        boiler.Source().SetTypeOf(c.Source);
        EXPECT_EQ(boiler.TagCode(), QLatin1String(c.Code)) << int(c.Engine) << c.Code;
    }
    TFakeProject project;
    TFakeCalculation doe2(E::ctDOE2);
    TPlantBuilding building(&project, nullptr, &doe2);
    TOrvBoilerHPloop& loopBoiler = building.PlantAssignment().BoilerHP();
    EXPECT_EQ(loopBoiler.TagCode(), "ELECTRIC-BOILER");
    loopBoiler.Source().SetTypeOf(S::hsMazoutOil);
    EXPECT_EQ(loopBoiler.TagCode(), "FUEL-BOILER");
}

TEST(PlantEquipmentWords, BoilerCurvePrefixByKindSourceAndRule)
{
    struct TCase
    {
        int Rule;
        K Kind;
        bool Modulation;
        S Source;
        const char* Prefix;
    };
    // Electricity is rated 100 % efficient; rule 3 is a simulation-service
    // rule, rule 1 is not.
    const TCase cases[] = {
        {1, K::bkCommon, true, S::hsNaturalGas, "BOIL3"},
        {1, K::bkCondensation, false, S::hsNaturalGas, "BOIL2"},
        {1, K::bkCondensation, false, S::hsElectricity, "BOIL1"},
        {1, K::bkCommon, false, S::hsNaturalGas, "BOIL0"},
        {3, K::bkCommon, false, S::hsNaturalGas, "BOIL4"},
        {1, K::bkGroundSourceHeatPump, true, S::hsPropane, "BOIL0"},
        {1, K::bkCommon, true, S::hsNone, ""},
    };
    for (const TCase& c : cases) {
        TFakeProject project;
        TFakeRule rule(c.Rule);
        TFakeCalculation calculation(E::ctDOE2);
        TPlantBuilding building(&project, &rule, &calculation);
        TOrvBoiler& boiler = *building.Plant().Boilers().Boiler(0);
        boiler.SetKindOf(c.Kind);
        boiler.SetModulation(c.Modulation);
        boiler.Source().SetTypeOf(c.Source);
        EXPECT_EQ(boiler.CurvePrefix(), QLatin1String(c.Prefix)) << c.Prefix;
    }
}

TEST(PlantEquipmentWords, ChillerWordsByEngine)
{
    struct TCase
    {
        E Engine;
        Comp Compressor;
        Cond Condenser;
        // The underscore in Compressor_ keeps the expected word apart from the Compressor field
        // above.
        const char *Prefix, *Compressor_, *Condensation, *InputCondensation;
    };
    // A prefix joins a compressor word with 2 for the tower or 1 for the air condenser, as in
    // CENT2 and SCREW1. Geothermal gives GEO under DOE2 and EnergyPlus, but DOE22 treats it as
    // water-cooled and yields RECIP2. The last two columns differ in one case only: under DOE2 the
    // geothermal condenser is GEO by its own tag and AIR by the second one.
    const TCase cases[] = {
        {E::ctDOE2, Comp::cscCentrifugal, Cond::csctCoolingTower, "CENT2", "CENT", "TOWER", "TOWER"},
        {E::ctDOE2, Comp::cscScrew, Cond::csctAirCondenser, "SCREW1", "SCREW", "AIR", "AIR"},
        {E::ctDOE2, Comp::cscPiston, Cond::csctGeothermal, "GEO", "RECIP", "GEO", "AIR"},
        {E::ctDOE22, Comp::cscPiston, Cond::csctGeothermal, "RECIP2", "ELEC-OPEN-REC", "WATER-COOLED",
         "WATER-COOLED"},
        {E::ctDOE22, Comp::cscUndefined, Cond::csctAirCondenser, "x1", "WATER-ECONOMIZER", "AIR-COOLED",
         "AIR-COOLED"},
        {E::ctEPlus, Comp::cscRotary, Cond::csctGeothermal, "GEO", "ElectricReciprocatingChiller",
         "WaterCooled", "WaterCooled"},
        {E::ctEPlus, Comp::cscCentrifugal, Cond::csctAirCondenser, "CENT1", "ElectricCentrifugalChiller",
         "AirCooled", "AirCooled"},
    };
    for (const TCase& c : cases) {
        TFakeProject project;
        TFakeCalculation calculation(c.Engine);
        TPlantBuilding building(&project, nullptr, &calculation);
        TOrvChiller& chiller = *building.Plant().Chillers().Chiller(0);
        chiller.SetCompressorType(c.Compressor);
        chiller.SetCondensationType(c.Condenser);
        EXPECT_EQ(chiller.CurvePrefix(), QLatin1String(c.Prefix)) << c.Prefix;
        EXPECT_EQ(chiller.CompressorTypeTag(), QLatin1String(c.Compressor_)) << c.Prefix;
        EXPECT_EQ(chiller.CondensationTypeTag(), QLatin1String(c.Condensation)) << c.Prefix;
        EXPECT_EQ(chiller.CondensationTypeTag2(), QLatin1String(c.InputCondensation)) << c.Prefix;
    }
}

TEST_F(PlantEquipment, ChillerTypeCodesIdTagsAndRecoveryLoop)
{
    TOrvChiller& chiller = Chiller(1);
    chiller.SetTypeOf(TOrvChillerType::ctDbun);
    EXPECT_EQ(chiller.TagCode(), "DBUN-CHLR");
    // IdTag is 0 until the chiller is enabled, whereas TagCode already answers for a disabled one.
    EXPECT_EQ(chiller.IdTag(), 0);
    chiller.SetEnabled(true);
    EXPECT_EQ(chiller.IdTag(), 3);
    chiller.SetTypeOf(TOrvChillerType::ctOpenRec);
    EXPECT_EQ(chiller.TagCode(), "OPEN-REC-CHLR");
    EXPECT_EQ(chiller.HeatRecoveryLoop(), building.HotWaterLoop());
    chiller.SetHotWaterLoopType(TOrvWaterLoopType::wltHotLT);
    EXPECT_EQ(chiller.HeatRecoveryLoop(), building.HotLtWaterLoop());
    // A cooling loop recovers nothing: the hot-water loop stands in.
    chiller.SetHotWaterLoopType(TOrvWaterLoopType::wltChilled);
    EXPECT_EQ(chiller.HeatRecoveryLoop(), building.HotWaterLoop());
    TOrvBoiler& boiler = Boiler(1);
    boiler.SetKindOf(K::bkGroundSourceHeatPump);
    EXPECT_EQ(boiler.IdTag(), 0);
    // A boiler is geothermal only once it is enabled. For a chiller the condenser type is enough,
    // as the test of its ratios shows.
    EXPECT_FALSE(boiler.IsGeothermal());
    boiler.SetEnabled(true);
    EXPECT_EQ(boiler.IdTag(), 3);
    EXPECT_TRUE(boiler.IsGeothermal());
}

TEST(PlantEquipmentCapacity, SimulatedCapacityByEngine)
{
    for (E engine : {E::ctDOE2, E::ctDOE22, E::ctEPlus}) {
        TFakeProject project;
        TFakeCalculation calculation(engine);
        TPlantBuilding building(&project, nullptr, &calculation);
        // Each engine looks under other names. DOE2 asks for the type word and finds 7; DOE22 asks
        // for each unit by name and adds 2 + 3 = 5; EnergyPlus finds nothing and gives 0. With
        // argument 1 the answer is 0 for all three.
        building.Simulated = {{"HW-BOILER", 7}, {"EQU-HW-1A", 2}, {"EQU-HW-1B", 3}};
        TOrvBoiler& boiler = *building.Plant().Boilers().Boiler(0);
        boiler.SetEnabled(true);
        boiler.SetUnitCount(2);
        boiler.SetTypeOf(TOrvBoilerType::btHotWater);
        boiler.Source().SetTypeOf(S::hsNaturalGas);
        const double expected = engine == E::ctDOE2 ? 7 : engine == E::ctDOE22 ? 5 : 0;
        EXPECT_DOUBLE_EQ(boiler.SimulatedCapacity(0), expected) << int(engine);
        EXPECT_DOUBLE_EQ(boiler.SimulatedCapacity(1), 0) << int(engine);
    }
}

}  // namespace
