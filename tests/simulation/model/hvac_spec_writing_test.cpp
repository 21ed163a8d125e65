/*
 * Checks the keys that the cooling and heating parts of a system write: coil power, temperatures,
 * sizing, curves, schedules, air mixing, loop and dehumidification. Tests on plain systems take
 * them from world.Add, while those that depend on the temperature control build a
 * TControlledSystem and set its Control before Execute. Curves and schedules are looked up in the
 * shared engine input file, so a test loads the sections it needs first. Names and texts that a
 * part uses are then collected in that file's lists.
 */
#include "framework/base/string_list.h"
#include "support/hvac_parts_fixture.h"

namespace
{

using C = TOrvCalculationType;
using T = TOrvHvacSystemType;

// The parts an engine gives, under a temperature control the test sets.
class TControlledCooling : public TOrvHvacCustomCoolingSystem
{
public:
    using TOrvHvacCustomCoolingSystem::TOrvHvacCustomCoolingSystem;
    int GetTemperatureControl() const override { return Control; }
    // The override reads this on each call, so a test can change the control of a system that is
    // already built.
    int Control = 0;
};

class TControlledSystem : public TOrvHvacCustomSystem
{
public:
    TControlledSystem(TOrvCustomBuilding* Building, T Type) : TOrvHvacCustomSystem(Building, T::sysNil, Type)
    {
        auto cooling = std::make_unique<TControlledCooling>(this);
        // The pointer has to be taken before the move, which leaves the unique_ptr empty. The
        // system owns the object, so Cooling is valid for as long as the system lives.
        Cooling = cooling.get();
        SetSpecifications(std::move(cooling), std::make_unique<TOrvHvacCustomHeatingSystem>(this));
        SetKindFlags();
    }
    TControlledCooling* Cooling;
};

using HvacSpecWriting = HvacPartsTest;

TEST_F(HvacSpecWriting, TheCoilPowerIsInWattsUnlessTheEngineSizesIt)
{
    struct TCase
    {
        const char* Name;
        double Capacity;
        bool Enabled, AutoSize;
        const char* Power;
    };
    const TCase cases[] = {
        {"entered", 3412.14163312794, true, false, "1000"},
        {"sized by the engine", 3412.14163312794, true, true, "autosize"},
        {"disabled", 3412.14163312794, false, false, "autosize"},
        {"none entered", 0, true, false, "autosize"},
    };
    for (const TCase& c : cases) {
        THvacPartsWorld world;
        TOrvHvacCustomCoolingSystem& cooling = world.Add(T::sys6).CoolingSystem();
        cooling.SetCoilCapacity(c.Capacity);
        cooling.SetEnabled(c.Enabled);
        cooling.SetAutoSize(c.AutoSize);
        cooling.Execute();
        // The entered capacity gives 3412.14163312794 / 3.41214163312794 = 1000. A part that is
        // disabled, sized by the engine or without a capacity writes the word autosize instead.
        EXPECT_EQ(world.Value("RF_COIL_W"), c.Power) << c.Name;
        // The capacity key ignores the sizing and the enabled flag: it holds the stored number,
        // rounded to 3412.
        EXPECT_EQ(world.Value("RF_COIL_CAP"), c.Capacity == 0 ? "0" : "3412") << c.Name;
    }
}

TEST_F(HvacSpecWriting, TheSpecificationWritesItsTemperaturesEfficiencyAndSizing)
{
    THvacPartsWorld world;
    world.building.SetAutoSizeMode(1);
    TOrvHvacCustomHeatingSystem& heating = world.Add(T::sys6).HeatingSystem();
    heating.SetEfficiency(0.8);
    heating.SetSetTemp(105);
    // The limit lies below the set temperature on purpose: the written CH_TEMP_SET is the smaller
    // of 105 and 100. The other temperatures are written as they were set.
    heating.SetLimitTemp(100);
    heating.SetSupplyTemp(95);
    heating.SetDefaultLimitTemp(110);
    heating.SetControlMinTemp(60);
    heating.SetControlMaxTemp(120.123456789);
    heating.SetAutoSize(true);
    heating.Execute();
    EXPECT_EQ(world.Value("CH_EIR"), "0.8000");
    // The COP is the inverse of the efficiency, 1 / 0.8 = 1.25, with four decimals.
    EXPECT_EQ(world.Value("CH_COP"), "1.2500");
    // The heating never supplies above its limit.
    EXPECT_EQ(world.Value("CH_TEMP_SET"), "100");
    EXPECT_EQ(world.Value("CH_TEMP_LIMIT"), "100");
    EXPECT_EQ(world.Value("CH_TEMP_SUPPLY"), "95");
    EXPECT_EQ(world.Value("CH_TEMP_DEFO"), "110");
    EXPECT_EQ(world.Value("CH_TMIN_CTRL"), "60");
    // Temperatures keep at most five decimals, so 120.123456789 is rounded to 120.12346, and whole
    // numbers have no decimal part.
    EXPECT_EQ(world.Value("CH_TMAX_CTRL"), "120.12346");
    EXPECT_EQ(world.Value("CH_LMODE"), "1");
    EXPECT_EQ(world.Value("CH_CTRL"), "x");
    EXPECT_EQ(world.Value("CH_AUTOSIZE"), "$");
    // A heating without efficiency has a COP of 1.
    heating.SetEfficiency(0);
    heating.SetAutoSize(false);
    heating.Execute();
    EXPECT_EQ(world.Value("CH_COP"), "1.0000");
    EXPECT_EQ(world.Value("CH_AUTOSIZE"), "");
}

TEST_F(HvacSpecWriting, TheTemperatureControlWordIsTheEngines)
{
    struct TCase
    {
        C Engine;
        std::array<const char*, 6> Words;
    };
    // The position of a word is its control number, 0 to 5. The two DOE engines share their words;
    // EnergyPlus has None for both 1 and 2, and "?" for 5, for which it has no word.
    const TCase cases[] = {
        {C::ctDOE2, {"x", "CONSTANT", "COLDEST", "WARMEST", "RESET", "SCHEDULED"}},
        {C::ctDOE22, {"x", "CONSTANT", "COLDEST", "WARMEST", "RESET", "SCHEDULED"}},
        {C::ctEPlus, {"x", "None", "None", "Warmest", "OutdoorAirTemperatureReset", "?"}},
    };
    for (const TCase& c : cases) {
        THvacPartsWorld world(c.Engine);
        TControlledSystem system(&world.building, T::sys6);
        for (int control = 0; control < 6; ++control) {
            system.Cooling->Control = control;
            EXPECT_EQ(system.Cooling->TemperatureControlTag(), c.Words.at(static_cast<size_t>(control)))
                << static_cast<int>(c.Engine) << " " << control;
        }
    }
}

TEST_F(HvacSpecWriting, TheCoilCurvesAreTheSystemsWhereTheLibraryHoldsThem)
{
    THvacPartsWorld world;
    // A section name is built from the system type, the part's tag and the curve: SYS6, RF and
    // SH-FT. Only two curves are given, so the others show what happens when a name is not found.
    EngineInputFile().loadLib(
        TStringList(QStringList{"[==SYS6-RF-SH-FT==]", "curve", "[==SYS6-RF-EIR-FPLR==]", "curve"}));
    TOrvHvacCustomCoolingSystem& cooling = world.Add(T::sys6).CoolingSystem();
    cooling.Execute();
    EXPECT_EQ(world.Value("RF_SH_FT"), "SYS6-RF-SH-FT");
    EXPECT_EQ(world.Value("RF_EIR_FPLR"), "SYS6-RF-EIR-FPLR");
    // Neither the library nor a variable file names the others.
    EXPECT_EQ(world.Value("RF_CAP_FT"), "");
    EXPECT_TRUE(world.Written("RF_CAP_FLOW"));
    // Only the curves that were found go into the curve list. A curve without a name still has its
    // key written, as an empty text, but is left out of the listing, hence the "?" below.
    EXPECT_EQ(EngineInputFile().ListCRV.Count(), 2);
    EXPECT_EQ(ListedValue(cooling, QStringLiteral("EIR_FPLR")), "SYS6-RF-EIR-FPLR");
    EXPECT_EQ(ListedValue(cooling, QStringLiteral("CAP_FT")), "?");
}

TEST_F(HvacSpecWriting, ADisabledSpecificationWritesItsScheduleOff)
{
    THvacPartsWorld world;
    EngineInputFile().loadLib(TStringList(QStringList{"[==SY-OFF==]", "SCHEDULE off"}));
    // The cooling is not enabled here, and a new one starts disabled.
    TOrvHvacCustomCoolingSystem& cooling = world.Add(T::sys6).CoolingSystem();
    cooling.Execute();
    EXPECT_EQ(world.Value("SY_RF"), "SY-OFF");
}

TEST_F(HvacSpecWriting, AResetPolyzoneMixingWritesItsDuctAndResetSchedule)
{
    THvacPartsWorld world;
    // The placeholder is filled with the value of RF_TAG when the schedule is written. With the
    // tag 01-RR the library's text becomes SCHEDULE 01-RR reset, which is looked for at the end.
    EngineInputFile().loadLib(TStringList(QStringList{"[==SR-RF==]", "SCHEDULE <#RF_TAG> reset"}));
    world.project.Handler = [](TOrvMsgValidationList*, int, const QString&, const QString&, QString&) {};
    TControlledSystem system(&world.building, T::sys8);
    // The reference number, padded to two digits, gives NO_SYS its 01 and starts the tag 01-RR,
    // which in turn ends the schedule name SY-01-RR.
    system.SetRefNo(1);
    system.Cooling->Control = 4;
    TOrvHvacAirMixing& mixing = system.Cooling->AirMixing();
    mixing.SetSupplyHiTemp(65);
    mixing.SetSupplyLoTemp(55);
    mixing.SetOutsideHiTemp(80);
    mixing.SetOutsideLoTemp(40);
    // Reset control alone is not enough: without a polyzone system no mixing would be written and
    // the keys below would be missing.
    ASSERT_TRUE(system.IsPolyzone());
    system.Cooling->Execute();
    EXPECT_EQ(world.Value("NO_SYS"), "01");
    EXPECT_EQ(world.Value("RF_TAG"), "01-RR");
    EXPECT_EQ(world.Value("RF_SHI"), "65");
    EXPECT_EQ(world.Value("RF_SLO"), "55");
    EXPECT_EQ(world.Value("RF_OHI"), "80");
    EXPECT_EQ(world.Value("RF_OLO"), "40");
    EXPECT_EQ(world.Value("RY_RR"), "SY-01-RR");
    EXPECT_TRUE(EngineInputFile().ListSCH2.Text().contains(QStringLiteral("SCHEDULE 01-RR reset")))
        << EngineInputFile().ListSCH2.Text().toStdString();
}

TEST_F(HvacSpecWriting, NoMixingIsWrittenUnderEnergyPlusOrWithoutReset)
{
    // Both systems are polyzone, and each pair lacks one other condition: EnergyPlus has the reset
    // control but is the wrong engine, and DOE2 is the right engine with control 3.
    for (const auto& [engine, control] : {std::pair{C::ctEPlus, 4}, std::pair{C::ctDOE2, 3}}) {
        THvacPartsWorld world(engine);
        TControlledSystem system(&world.building, T::sys8);
        system.Cooling->Control = control;
        system.Cooling->Execute();
        EXPECT_FALSE(world.Written("NO_SYS")) << control;
        EXPECT_FALSE(world.Written("RF_TAG")) << control;
    }
}

TEST_F(HvacSpecWriting, TheCoolingNamesItsLoopAndItsDehumidification)
{
    struct TCase
    {
        const char* Name;
        C Engine;
        T Type;
        bool Enabled;
        const char *Loop, *LoopTag, *Dehumidifier;
    };
    const TCase cases[] = {
        {"built-up, cooling", C::ctDOE2, T::sys8, true, "EF-LOOP", "EF_", ""},
        {"built-up, not cooling", C::ctDOE2, T::sys8, false, "EFY-LOOP", "EFY_", ""},
        {"packaged", C::ctEPlus, T::sys6, true, "x-LOOP", "x_", "CoolReheatHeatingCoil"},
    };
    for (const TCase& c : cases) {
        THvacPartsWorld world(c.Engine);
        TOrvHvacCustomCoolingSystem& cooling = world.Add(c.Type).CoolingSystem();
        cooling.SetEnabled(c.Enabled);
        cooling.DehumidificationSystem().SetTypeOf(TOrvDehumificatorType::dhtDx);
        cooling.DehumidificationSystem().SetSetPoint(55);
        cooling.Execute();
        // A built-up system that does not cool names the dummy loop EFY instead of EF, and a
        // packaged one has no loop and names x. The loop tag is the loop's name with "-LOOP"
        // replaced by an underscore.
        EXPECT_EQ(world.Value("RF_LOOP"), c.Loop) << c.Name;
        EXPECT_EQ(world.Value("RF_TAGLP"), c.LoopTag) << c.Name;
        EXPECT_EQ(world.Value("DESH_MAX"), "55") << c.Name;
        // The dehumidifier type is the same in the three rows, but a word for it is written only
        // for the packaged system under EnergyPlus. The set point is written in each case.
        EXPECT_EQ(world.Value("DESH_TYPE"), c.Dehumidifier) << c.Name;
    }
}

}  // namespace
