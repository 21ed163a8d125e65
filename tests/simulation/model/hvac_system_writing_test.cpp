/*
 * Checks that an HVAC system adjusts its settings, sizes its heating and writes its values and
 * section to the engine input. The fixture sets up the global variable library and engine file
 * around one fake calculation and building; a test then makes a system, usually gives it a space
 * to serve, sets inputs and runs a single stage of the writing or the whole of it. Results are
 * read back from the model objects, from the engine file's current values or from a journal of
 * what was written. The engine file is global, so a value read is the latest one written under
 * that key.
 */
#include "framework/model/text_lines.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/refrigeration_equipment.h"
#include "support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

using T = TOrvHvacSystemType;

// A thermal space whose simulated cooling peak a test gives.
class TPeakThermalSpace : public TOrvCustomThermalSpace
{
public:
    // Equal peaks split a system's supply equally: one space takes the whole 500 cfm of the sizing
    // tests, and two spaces with a peak of 1 take 500 cfm each out of 1,000. Modes other than 1
    // give no load.
    double GetSimulatedPeakLoad(int Mode) const override { return Mode == 1 ? Peak : 0; }
    double Peak = 1;
};

// A building of one engine with systems of the base class, spaces of
// 1,000 ft² with 50 cfm of outside air at 70 °F, and a small system library.
class SystemWriting : public ::testing::Test
{
public:
    // The engine is a constructor argument because the body passes the calculation to InitAll, so
    // its type must be settled before the body runs. Derived fixtures pass another engine here.
    explicit SystemWriting(TOrvCalculationType Type = TOrvCalculationType::ctDOE2) : calculation(Type)
    {
        // Values parted by a bar are picked by an index that counts from 0: index 1 of EFF_ALI_MEC
        // is 0.6 and index 1 of RET_MEC_EFF is 0.45. The SYS3 entry is the curve name a water-loop
        // heat pump falls back on when the engine library has no curve of its own.
        VarLibrary().loadLib(TextLines("[==V.SYS4==]\nEFF_ALI_MEC=0.5|0.6|0.7\nRET_MEC_EFF=0.4|0.45|0.47\n"
                                       "[==V.SYS6==]\nDIM_RAT=0.9\n[==V.SYS3==]\nRF_SH_FT=SHR-FT\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        EngineInputFile().InitAll(&calculation, QString(), true, QChar(), QString());
    }
    // A destructor's body runs before the members are destroyed, so the global files are freed
    // while the calculation whose address InitAll received still exists.
    ~SystemWriting() override { FreeGlobalInputFiles(); }

    // Systems join the one shared building, so the order of these calls fixes their numbers and
    // tags: the first made in a test is SYST-1, the second has number 2.
    TOrvHvacCustomSystem& System(T Type, T SubType = T::sysNil)
    {
        TOrvHvacCustomSystem* system = building.NewHvac(Type, SubType, true);
        EXPECT_NE(system, nullptr);
        return *system;
    }

    // A served space and its one thermal space.
    TPeakThermalSpace& Serve(TOrvHvacCustomSystem& System)
    {
        // The 50 cfm come from the occupants: 1,000 ft² at 100 ft² per person is 10 people, at 5
        // cfm each. Changing one of these settings changes the baseboard and minimum-flow figures
        // the tests expect.
        TOrvCustomBuildingSpace& space = *building.NewSpace(calculation.TypeOf(), false);
        space.SetZoneArea(1000);
        space.SetMinOutsideAir(5);
        space.Occupancy().SetDensity(100);
        space.SetHeatingSetPoint(70);
        // AddSpace takes the space's index in the building and not a pointer, so the space must
        // already be in the building's list.
        System.AddSpace(building.BuildingSpaces().IndexOf(&space));
        auto made = std::make_unique<TPeakThermalSpace>();
        // The reference is taken before the pointer is moved into the building's list. Moving the
        // unique_ptr leaves the object where it is, so the reference stays good for the space, the
        // system and the caller, which hold it without owning it.
        TPeakThermalSpace& thermal = *made;
        thermal.SetBuildingSpace(&space);
        thermal.SetBuilding(&building);
        thermal.SetArea(1000);
        building.ThermalSpaces().Add(std::move(made));
        space.ThermalSpaces().Add(&thermal);
        System.ThermalSpaces().Add(&thermal);
        // The link runs both ways: the system's list holds the thermal space, and the space is
        // told which list it belongs to.
        thermal.SetSpaces(&System.ThermalSpaces());
        return thermal;
    }

    // Static and public, like the helpers above, so that the free function which checks the types
    // under the three engines can use it too.
    static QString Value(const char* Field) { return EngineInputFile().ListVal.Values(QLatin1String(Field)); }

    TFakeProject project;
    TFakeCalculation calculation;
    // Declared after the project and the calculation because it is given their addresses: it is
    // built last and destroyed first.
    TStubBuilding building{&project, nullptr, &calculation};
};

// Heating items on or off by their source.
void Heat(TOrvCustomHeating& Item, bool On)
{
    Item.Source().SetTypeOf(On ? TOrvHeatingSource::hsElectricity : TOrvHeatingSource::hsNone);
}

TEST_F(SystemWriting, APolyzoneUnitWritesItsKindKeys)
{
    TOrvHvacCustomSystem& system = System(T::sys6);
    Serve(system);
    system.ExecuteParts();
    // Keys in this list must read 1 and the others in the loop 0, so a flag wrongly left on fails
    // as surely as one left off. Opposites such as constant and variable are both looked up for
    // that reason.
    const QStringList on = {"central",  "multizone",    "packaged", "simpleduct",
                            "constant", "multizoneAM0", "sys6"};
    for (const char* key : {"central",       "zonal",       "singlezone",  "multizone",     "packaged",
                            "builtup",       "simpleduct",  "dualduct",    "indirect",      "makeupair",
                            "variable",      "constant",    "multizoneAM", "multizoneAM0",  "singlezoneAM",
                            "singlezoneAM0", "sys0",        "sys5",        "sys6",          "sys7",
                            "sys14",         "outside_air", "air_makeup",  "refrigeration", "antifogging"})
        EXPECT_EQ(Value(key), on.contains(QLatin1String(key)) ? "1" : "0") << key;
    EXPECT_EQ(Value("EC_EF_CTRL"), "ONE-SPEED-PUMP");
    // A single blank, not an empty text, is written for a system that is no single-zone make-up
    // unit; such a unit writes {Air Make-up} under the same key.
    EXPECT_EQ(Value("MONO_AIR_MAKEUP"), " ");
    EXPECT_EQ(Value("TAG_SYS"), "SYST-1");
    EXPECT_EQ(Value("NO_SYS"), "1");
    EXPECT_EQ(Value("ID_SYS"), "6");
    EXPECT_EQ(Value("TIT_SYS"), QStringLiteral("Unité de toiture polyzone autonome à débit d’air constant"));
    EXPECT_EQ(Value("DIM_RATIO"), "1");
    // Without fuel the efficiency is none: its inverse reads 1.
    EXPECT_EQ(Value("CH_HIR"), "0");
    EXPECT_EQ(Value("CH_EFF"), "1");
    EXPECT_EQ(Value("ch_havcap"), "0");
    EXPECT_EQ(Value("rf_havcap"), "0");
}

TEST_F(SystemWriting, TheComponentKeysFollowTheParts)
{
    TOrvHvacCustomSystem& system = System(T::sys8);
    Serve(system);
    Heat(system.HeatingSystem().Ventilation(), true);
    system.HeatingSystem().PreHeat().Source().SetTypeOf(TOrvHeatingSource::hsNaturalGas);
    // CH_HIR takes the efficiency as it is and CH_EFF its inverse: 1 / 0.8 = 1.25.
    system.HeatingSystem().PreHeat().Source().SetFuelEfficiency(0.8);
    system.CoolingSystem().DehumidificationSystem().SetEnabled(true);
    // A cooling capacity turns rf_havcap on. No heating capacity is given, so ch_havcap must stay
    // 0, which shows that the two keys are set independently.
    system.CoolingSystem().SetCapacity(12000);
    system.ExecuteParts();
    for (const char* key : {"heating", "preheat", "cooling", "dehumidification", "builtup", "rf_havcap"})
        EXPECT_EQ(Value(key), "1") << key;
    for (const char* key : {"baseboard_heating", "humidification", "zone_heat", "recovery", "ch_havcap"})
        EXPECT_EQ(Value(key), "0") << key;
    // A built-up system keeps its preheat; its fuel sets the efficiency keys.
    EXPECT_EQ(Value("CH_HIR"), "0.8");
    EXPECT_EQ(Value("CH_EFF"), "1.25");
}

TEST_F(SystemWriting, ASystemNamesItsMakeUpAirUnit)
{
    TOrvHvacCustomSystem& unit = System(T::sys0);
    TOrvHvacCustomSystem& supplied = System(T::sys1);
    Serve(supplied);
    // The call goes from the supplying unit to the system it supplies. The unit was made first, so
    // SYS_AM in the supplied system's values must read SYST-1.
    unit.AddOutSideAirto(&supplied);
    // The dollar sign has to come out as an underscore, because in DOE-2 input it opens a comment
    // and would cut off what follows the name.
    supplied.SetName(QStringLiteral("Plinthes $1"));
    supplied.ExecuteSystemKeys();
    EXPECT_EQ(Value("SYS_AM"), "SYST-1");
    EXPECT_EQ(Value("SNAME"), "Plinthes _1");
    EXPECT_EQ(Value("NO_SYS"), "2");
}

TEST_F(SystemWriting, ASingleZoneMakeUpUnitSaysSoInItsSection)
{
    TOrvHvacCustomSystem& system = System(T::sys4);
    // The supply is set before SetKindFlags so that the flags are worked out from it;
    // ExecuteSystemKeys then writes its words from those flags. With the calls swapped the keys
    // would reflect the old flags.
    system.VentilationSystem().SetSupply(-1);
    system.SetKindFlags();
    system.ExecuteSystemKeys();
    EXPECT_EQ(Value("MONO_AIR_MAKEUP"), "{Air Make-up}");
}

// Repeats the set-up with EnergyPlus as the engine, which must be known when the base constructor
// initialises the input file and so cannot be switched in a test body.
class SystemWritingEnergyPlus : public SystemWriting
{
protected:
    SystemWritingEnergyPlus() : SystemWriting(TOrvCalculationType::ctEPlus) {}
};

TEST_F(SystemWritingEnergyPlus, EnergyPlusHasNoPumpWord)
{
    // The same sys6 writes ONE-SPEED-PUMP here under DOE-2, so the empty value depends on the
    // engine and not on the type.
    System(T::sys6).ExecuteSystemKeys();
    EXPECT_EQ(Value("EC_EF_CTRL"), "");
}

// Repeats the set-up under DOE-2.2, so that the check of the types runs there as well.
class SystemWritingDoe22 : public SystemWriting
{
protected:
    SystemWritingDoe22() : SystemWriting(TOrvCalculationType::ctDOE22) {}
};

// Every type, under every engine, ends with its own section and its own
// type key on.
void ExpectEveryTypeWritesItsSection(SystemWriting& Test)
{
    // The enumerators must run from 0 without gaps, since the counter is cast to a type and also
    // used as the number in the section name, the type key and ID_SYS. The systems pile up in one
    // building, so later types are written with the earlier ones present.
    for (int t = 0; t < HvacSystemTypeCount; ++t) {
        const auto type = static_cast<T>(t);
        TOrvHvacCustomSystem& system = Test.System(type);
        Test.Serve(system);
        // A new journal for each type, opened after the set-up, so that the section found below
        // belongs to this Execute and not to the type before.
        TOrvInputFileJournal journal(EngineInputFile());
        system.Execute();
        // The last section is compared because others, such as a pool's, may come before the
        // system's own.
        EXPECT_EQ(journal.Entries().filter(QStringLiteral("section ")).last(),
                  QStringLiteral("section SYS%1").arg(t));
        EXPECT_EQ(SystemWriting::Value(qPrintable(QStringLiteral("sys%1").arg(t))), "1") << t;
        EXPECT_EQ(SystemWriting::Value("ID_SYS"), QString::number(t));
    }
}

TEST_F(SystemWriting, EveryTypeWritesItsSection)
{
    ExpectEveryTypeWritesItsSection(*this);
}

TEST_F(SystemWritingEnergyPlus, EveryTypeWritesItsSection)
{
    ExpectEveryTypeWritesItsSection(*this);
}

TEST_F(SystemWritingDoe22, EveryTypeWritesItsSection)
{
    ExpectEveryTypeWritesItsSection(*this);
}

TEST_F(SystemWriting, SettingsAreAdjustedToTheKindBeforeWriting)
{
    TOrvHvacCustomSystem& packaged = System(T::sys6);
    Heat(packaged.HeatingSystem().PreHeat(), true);
    Heat(packaged.HeatingSystem().Terminal(), true);
    packaged.VentilationSystem().SetFanCurve(TOrvVentilatorCurveType::vcFCvanes);
    // For cooling the default is a lower bound: the supply starts at 50 and the limit is then
    // raised from 50 to 55. For heating it is an upper bound: the supply starts at 110 and the
    // limit comes down from 110 to 100.
    packaged.CoolingSystem().SetDefaultLimitTemp(55);
    packaged.CoolingSystem().SetLimitTemp(50);
    packaged.HeatingSystem().SetDefaultLimitTemp(100);
    packaged.HeatingSystem().SetLimitTemp(110);
    packaged.AdjustSettings();
    EXPECT_FALSE(packaged.HasPreheat());
    EXPECT_TRUE(packaged.HasZoneHeat());
    EXPECT_EQ(packaged.VentilationSystem().FanCurve(), TOrvVentilatorCurveType::vcUndefined);
    // Supplies start at the limits, which the loops' bounds then move.
    EXPECT_DOUBLE_EQ(packaged.CoolingSystem().SupplyTemp(), 50);
    EXPECT_DOUBLE_EQ(packaged.CoolingSystem().LimitTemp(), 55);
    EXPECT_DOUBLE_EQ(packaged.HeatingSystem().SupplyTemp(), 110);
    EXPECT_DOUBLE_EQ(packaged.HeatingSystem().LimitTemp(), 100);

    // The opposite outcome from the same kind of settings: the packaged unit loses its preheat and
    // fan curve but keeps its zone heat, while the dual duct keeps the first two and loses the
    // zone heat.
    TOrvHvacCustomSystem& dualDuct = System(T::sys11);
    Heat(dualDuct.HeatingSystem().PreHeat(), true);
    Heat(dualDuct.HeatingSystem().Terminal(), true);
    dualDuct.VentilationSystem().SetFanCurve(TOrvVentilatorCurveType::vcANYvsd);
    dualDuct.AdjustSettings();
    EXPECT_TRUE(dualDuct.HasPreheat());
    EXPECT_FALSE(dualDuct.HasZoneHeat());
    EXPECT_EQ(dualDuct.VentilationSystem().FanCurve(), TOrvVentilatorCurveType::vcANYvsd);
}

// Constant-volume multizone: the space flow F is the ventilation's 500 cfm
// (the one space takes the whole load); the space's heating difference to
// the 55 °F cooling set temperature is 15, 17 with the baseboard's
// adjustment, 20 with the terminal's.
TEST_F(SystemWriting, ConstantVolumeSizesTheTerminalHeatOrTheBaseboards)
{
    // One row of the table: which heaters are on, the baseboards' multiplying factor, the rating
    // the space starts with, and the rating and terminal temperature rise that ExecuteKind must
    // leave.
    struct TCase
    {
        bool BaseBoard, ZoneHeat;
        double Factor, Rating;
        double ExpectedRating, ExpectedDeltaT;
    };
    // Without baseboards the rating grows by factor × flow × difference, and the terminal's rise
    // is that rating over factor × flow. In the fourth row 2 × 500 × 20 + 500 = 20,500, and 20,500
    // / 1,000 = 20.5. In the fifth 70,000 / 500 = 140, which is cut to 100. With both heaters on
    // the rating is left alone and the rise is the plain 20; with baseboards alone they take the
    // load and the rise is 0.
    const TCase cases[] = {
        {true, true, 1, 300, 300, 20},
        {true, false, 1, 300, 500 * 17 + 300, 0},
        {false, false, 1, 0, 500 * 20, 20},
        {false, true, 2, 500, 2 * 500 * 20 + 500, 20.5},
        // A candidate above 100 is cut to 100; ratings are read capped.
        {false, false, 1, 60000, 70000, 100},
        {false, false, 1, 1e9, 99999999, 100},
        // Without a multiplying factor there is no flow to divide by.
        {false, false, 0, 300, 300, 0},
    };
    for (const TCase& c : cases) {
        // A new system for each row keeps it at one served space. A second space on the same
        // system would halve the 500 cfm that the expected figures rest on.
        TOrvHvacCustomSystem& system = System(T::sys6);
        TPeakThermalSpace& space = Serve(system);
        TOrvHvacCustomHeatingSystem& heating = system.HeatingSystem();
        system.VentilationSystem().SetSupply(500);
        system.CoolingSystem().SetSetTemp(55);
        Heat(heating.BaseBoard(), c.BaseBoard);
        Heat(heating.Terminal(), c.ZoneHeat);
        heating.BaseBoard().SetMultFactor(c.Factor);
        heating.BaseBoard().SetAjustmentFactor(2);
        heating.Terminal().SetAjustmentFactor(5);
        space.SetBaseBoardRating(c.Rating);
        system.ExecuteKind();
        EXPECT_DOUBLE_EQ(space.BaseBoardRating(), c.ExpectedRating) << c.BaseBoard << c.ZoneHeat << c.Rating;
        EXPECT_DOUBLE_EQ(heating.Terminal().DeltaT(), c.ExpectedDeltaT)
            << c.BaseBoard << c.ZoneHeat << c.Rating;
    }
}

TEST_F(SystemWriting, TheLargestSpaceCandidateSetsTheTerminalHeat)
{
    TOrvHvacCustomSystem& system = System(T::sys8);
    TPeakThermalSpace& cold = Serve(system);
    TPeakThermalSpace& mild = Serve(system);
    system.VentilationSystem().SetSupply(1000);
    system.CoolingSystem().SetSetTemp(55);
    system.HeatingSystem().BaseBoard().SetMultFactor(1);
    system.HeatingSystem().Terminal().SetAjustmentFactor(0);
    // Each space takes half the flow: 500 cfm.
    cold.BuildingSpace()->SetHeatingSetPoint(80);
    cold.SetBaseBoardRating(0);
    mild.SetBaseBoardRating(0);
    system.ExecuteKind();
    EXPECT_DOUBLE_EQ(cold.BaseBoardRating(), 500 * 25);
    EXPECT_DOUBLE_EQ(mild.BaseBoardRating(), 500 * 15);
    EXPECT_DOUBLE_EQ(system.HeatingSystem().Terminal().DeltaT(), 25);
}

TEST_F(SystemWriting, VariableVolumeSetsTheBoxRatioAndTheMinimumFlow)
{
    TOrvHvacCustomSystem& system = System(T::sys7);
    TPeakThermalSpace& space = Serve(system);
    TOrvHvacVentilationSystem& ventilation = system.VentilationSystem();
    ventilation.SetSupply(500);
    // The box ratio is the largest of three shares of the space flow: the flow per area, the
    // outside air and the box's minimum aperture.
    ventilation.SetAreaMinFlow(0.1);
    ventilation.SetVavBoxMinAperture(0.3);
    system.CoolingSystem().SetSetTemp(55);
    system.HeatingSystem().BaseBoard().SetMultFactor(1);
    system.HeatingSystem().Terminal().SetAjustmentFactor(5);
    space.SetBaseBoardRating(1500);
    system.ExecuteKind();
    // 0.1 × 1,000 / 500 = 0.2 and 50 / 500 = 0.1 stay under the box's 0.3:
    // M = 150 cfm, which heats without a reverse-action thermostat.
    EXPECT_DOUBLE_EQ(space.VavBoxRatio(), 0.3);
    // That is 4,500 / 150 = 30. Unlike in a constant-volume system, the load goes into the
    // terminal's rise and the baseboard rating stays at 1,500, from which the next two runs start.
    EXPECT_DOUBLE_EQ(system.HeatingSystem().Terminal().DeltaT(), (1500 + 20 * 150.0) / 150);
    EXPECT_DOUBLE_EQ(space.BaseBoardRating(), 1500);

    // With zone heat and no baseboard the thermostat reverses: full flow.
    Heat(system.HeatingSystem().Terminal(), true);
    ventilation.SetAreaMinFlow(0.35);
    system.ExecuteKind();
    // The area now decides: 0.35 × 1,000 / 500 = 0.7. The heat is still spread over the full 500
    // cfm, not over 70% of it, so the rise is 11,500 / 500 = 23.
    EXPECT_DOUBLE_EQ(space.VavBoxRatio(), 0.7);
    EXPECT_DOUBLE_EQ(system.HeatingSystem().Terminal().DeltaT(), (1500 + 20 * 500.0) / 500);

    // Baseboards alone take the box's minimum flow.
    Heat(system.HeatingSystem().Terminal(), false);
    Heat(system.HeatingSystem().BaseBoard(), true);
    system.HeatingSystem().BaseBoard().SetAjustmentFactor(2);
    // The area asks for 2 × 1,000 / 500 = 4 times the space flow; the ratio is cut to 1, so the
    // minimum flow becomes the full 500 cfm used in the rating below.
    ventilation.SetAreaMinFlow(2);
    system.ExecuteKind();
    EXPECT_DOUBLE_EQ(space.VavBoxRatio(), 1);
    EXPECT_DOUBLE_EQ(space.BaseBoardRating(), 1500 + 17 * 500);
    EXPECT_DOUBLE_EQ(system.HeatingSystem().Terminal().DeltaT(), 0);
}

TEST_F(SystemWriting, ADualDuctKeepsItsBaseboardRatings)
{
    TOrvHvacCustomSystem& system = System(T::sys10);
    TPeakThermalSpace& space = Serve(system);
    system.VentilationSystem().SetSupply(500);
    Heat(system.HeatingSystem().BaseBoard(), true);
    system.HeatingSystem().BaseBoard().SetMultFactor(1);
    // A packaged constant-volume unit with baseboards alone adds the heating load to this rating;
    // for a dual duct the 300 must come through unchanged.
    space.SetBaseBoardRating(300);
    system.ExecuteKind();
    EXPECT_DOUBLE_EQ(space.BaseBoardRating(), 300);
}

TEST_F(SystemWriting, BaseboardsWarmTheMakeUpAirToTheSetPoint)
{
    TOrvHvacCustomSystem& unit = System(T::sys0);
    TOrvHvacCustomSystem& baseboards = System(T::sys1);
    TPeakThermalSpace& space = Serve(baseboards);
    unit.AddOutSideAirto(&baseboards);
    // The make-up air reaches the baseboards at this limit, so they must warm it from 60 °F to the
    // space's 70 °F.
    unit.CoolingSystem().SetLimitTemp(60);
    TOrvBaseBoardHeating& baseBoard = baseboards.HeatingSystem().BaseBoard();
    baseBoard.Source().SetTypeOf(TOrvHeatingSource::hsHotWater);
    baseBoard.SetMultFactor(1.1);
    baseBoard.SetAjustmentFactor(2);
    // Turned on so that its loss can be seen: ExecuteKind must switch it off again.
    baseboards.CoolingSystem().SetEnabled(true);
    space.SetBaseBoardRating(100);
    baseboards.ExecuteKind();
    // The flow is the space's 50 cfm of outside air, not a supply flow: 1.1 × 50 × 12 = 660, plus
    // the 100 already there, gives 760.
    EXPECT_DOUBLE_EQ(space.BaseBoardRating(), 1.1 * 50 * (70 - 60 + 2) + 100);
    EXPECT_FALSE(baseboards.HasCooling());
    const TOrvCustomSource& ventilation = baseboards.HeatingSystem().Ventilation().Source();
    // The ventilation heating takes over the baseboards' source type, which is why the test gives
    // them a specific one.
    EXPECT_EQ(ventilation.TypeOf(), TOrvHeatingSource::hsHotWater);
    EXPECT_DOUBLE_EQ(ventilation.NominalPower(), -1);
    EXPECT_TRUE(baseboards.VentilationSystem().SetPointReset());
    EXPECT_EQ(baseboards.VentilationSystem().OutsideAirSystem().Control(),
              TOrvOutsideAirControlType::oacFixed);
}

TEST_F(SystemWriting, OnlyUnitHeatersLoseTheirCooling)
{
    for (T type : {T::sys2, T::sys12, T::sys13}) {
        TOrvHvacCustomSystem& system = System(type);
        system.CoolingSystem().SetEnabled(true);
        system.ExecuteKind();
        EXPECT_EQ(system.HasCooling(), type != T::sys13) << static_cast<int>(type);
    }
}

TEST_F(SystemWriting, WaterLoopHeatPumpsTakeTheCurvesOfTheirLoop)
{
    // The engine library holds the capacity curve alone. The curve at index 1 therefore takes its
    // base name from this section, while the one at index 0 finds none and uses SHR-FT from the
    // fixture's variable library.
    EngineInputFile().loadLib(TextLines("[==SYS3-RF-W-CAP-FT==]\n$ curve\n"));
    TOrvHvacCustomSystem& system = System(T::sys3);
    system.ExecuteKind();
    // The library's curve for a tower-cooled loop, else the system file's.
    EXPECT_EQ(system.CoolingSystem().Curves().BaseName(1), "SYS3-RF-W");
    EXPECT_EQ(system.CoolingSystem().Curves().BaseName(0), "SHR-FT");
}

TEST_F(SystemWriting, ASingleZoneUnitTakesTheFanEfficienciesOfItsKind)
{
    TOrvHvacCustomSystem& system = System(T::sys4);
    system.VentilationSystem().SetSupply(-1);
    system.SetKindFlags();
    system.ExecuteKind();
    EXPECT_EQ(system.VentilationSystem().InputAirTemperatureMode(),
              TOrvInputAirTemperatureMode::iatmConstant);
    // A single-zone make-up unit reads its values at index 1.
    EXPECT_DOUBLE_EQ(system.VentilationSystem().MechEfficiency(), 0.6);
    EXPECT_DOUBLE_EQ(system.VentilationSystem().ReturnAirSystem().MechEfficiency(), 0.45);
}

TEST_F(SystemWriting, AMakeUpUnitCrossesItsSpaceSetPoints)
{
    TOrvHvacCustomSystem& unit = System(T::sys0, T::sys5);
    Serve(unit);
    unit.CoolingSystem().SetEnabled(true);
    unit.HeatingSystem().Ventilation().Source().SetTypeOf(TOrvHeatingSource::hsHotWater);
    // The limits cross over: the space's heating set point becomes the cooling supply, 58, and its
    // cooling set point the heating supply, 72. The unit thus delivers air between the two
    // temperatures instead of holding a room at them.
    unit.CoolingSystem().SetLimitTemp(58);
    unit.HeatingSystem().SetLimitTemp(72);
    // The supplies are set from the limits before the kind hooks read them.
    unit.ExecuteParts();
    const TOrvCustomBuildingSpace& space = *unit.BuildingSpaces().GetItem(0);
    EXPECT_DOUBLE_EQ(space.HeatingSetPoint(), unit.CoolingSystem().SupplyTemp());
    EXPECT_DOUBLE_EQ(space.CoolingSetPoint(), unit.HeatingSystem().SupplyTemp());
    // Pins the actual number, since the comparisons above would also hold if the supply and the
    // set point were wrong together.
    EXPECT_DOUBLE_EQ(space.HeatingSetPoint(), 58);
    EXPECT_EQ(Value("pump_case"), "3");
    EXPECT_EQ(unit.VentilationSystem().OutsideAirSystem().Control(), TOrvOutsideAirControlType::oacFixed);
}

TEST_F(SystemWriting, ASingleZoneSystemLinksItsSpaceSchedules)
{
    TOrvHvacCustomSystem& system = System(T::sys4);
    TOrvCustomBuildingSpace& space = *Serve(system).BuildingSpace();
    system.ExecuteParts();
    // Addresses are compared, so the space must share the system's own schedule object; a copy
    // with equal contents would fail.
    EXPECT_EQ(space.HeatingSchedule().LinkedSchedule(),
              &system.VentilationSystem().OutsideAirSystem().ScheduleAN());
    EXPECT_EQ(space.CoolingSchedule().LinkedSchedule(), &system.CoolingSystem().Schedule());

    // A multizone system must leave its spaces' schedules unlinked.
    TOrvHvacCustomSystem& polyzone = System(T::sys6);
    TOrvCustomBuildingSpace& served = *Serve(polyzone).BuildingSpace();
    polyzone.ExecuteParts();
    EXPECT_EQ(served.HeatingSchedule().LinkedSchedule(), nullptr);
}

TEST_F(SystemWriting, TheSystemSectionFollowsItsValues)
{
    // The marks <#...> are replaced by the current values when a section is added. ZONES carries a
    // blank on either side of the tag, hence the blanks inside the brackets of the expected line.
    EngineInputFile().loadLib(TextLines("[==SYS4==]\nSYSTEM <#TAG_SYS> ZONES (<#ZONES>)\n"
                                        "[==POOL.1==]\n$ pool of <#TAG_SYS>\n"));
    TOrvHvacCustomSystem& system = System(T::sys4);
    TPeakThermalSpace& space = Serve(system);
    TOrvInputFileJournal journal(EngineInputFile());
    system.Execute();
    EXPECT_EQ(Value("ZONES"), QStringLiteral(" ") + space.TagLoads() + u' ');
    // The library has a pool section too, but without a pool it must stay out.
    EXPECT_EQ(journal.Entries().filter(QStringLiteral("section ")), QStringList{"section SYS4"});
    EXPECT_TRUE(EngineInputFile().ListInput.Lines().contains(QStringLiteral("SYSTEM SYST-1 ZONES ( ") +
                                                             space.TagLoads() + QStringLiteral(" )")));
    EXPECT_EQ(Value("pool"), "0");
    EXPECT_EQ(Value("deshum"), "0");
    // The served spaces' systems pass came before the section.
    const QStringList entries = journal.Entries();
    EXPECT_LT(entries.indexOf(QStringLiteral("value CH_T=70")),
              entries.indexOf(QStringLiteral("section SYS4")));
    EXPECT_EQ(Value("TAG_SP"), space.TagLoads());

    // A pool dehumidified by outside air adds its section before the system's.
    TOrvPool& pool = *building.NewPool(space.BuildingSpace());
    pool.SetArea(10);
    pool.SetTypeOfDehum(TOrvDehumificatorType::dhtOutsideAir);
    // A second journal, so that the sections of the first Execute do not count in the comparison.
    TOrvInputFileJournal second(EngineInputFile());
    system.Execute();
    EXPECT_EQ(second.Entries().filter(QStringLiteral("section ")),
              (QStringList{"section POOL.1", "section SYS4"}));
    EXPECT_EQ(Value("pool"), "1");
    EXPECT_EQ(Value("deshum"), "4");
}

}  // namespace
