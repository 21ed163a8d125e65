/*
 * Checks the rules inside a system's cooling, heating and ventilation parts: which values are
 * corrected on reading, which come from the project or the variable file, which water loops are
 * needed, and what Assign copies. The fixture holds a fake project, rule and calculation behind
 * one building, and Add creates systems in it with their defaults. Those defaults come from a
 * global variable library, so a test that needs its own loads it before adding a system, and
 * TearDown frees the global files. Reset-controlled systems are built by hand, as the plain parts
 * never ask for reset.
 */
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

using T = TOrvHvacSystemType;
using S = TOrvHeatingSource;

// The specifications an engine gives: they control their supply by reset.
class TResetCooling : public TOrvHvacCustomCoolingSystem
{
public:
    using TOrvHvacCustomCoolingSystem::TOrvHvacCustomCoolingSystem;
    int GetTemperatureControl() const override { return 4; }
};

class TResetHeating : public TOrvHvacCustomHeatingSystem
{
public:
    using TOrvHvacCustomHeatingSystem::TOrvHvacCustomHeatingSystem;
    int GetTemperatureControl() const override { return 4; }
};

class TResetSystem : public TOrvHvacCustomSystem
{
public:
    // The kind flags are not set here, so a test has to call SetKindFlags on the new system before
    // it relies on the system being polyzone or not.
    TResetSystem(TOrvCustomBuilding* Building, T Type) : TOrvHvacCustomSystem(Building, T::sysNil, Type)
    {
        SetSpecifications(std::make_unique<TResetCooling>(this), std::make_unique<TResetHeating>(this));
    }
};

class HvacSpecifications : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler turns a message into its code and parameters, joined by a bar, and keeps a
        // copy in messages. A test can so check the exact message without its wording.
        project.Handler = [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&,
                                 QString& Text) {
            Text = QString::number(Code) + u'|' + Params;
            messages << Text;
        };
    }
    // The libraries are global, so sections loaded by one test would otherwise still be found by
    // the next.
    void TearDown() override { FreeGlobalInputFiles(); }

    TOrvHvacCustomSystem& Add(T Type, T SubType = T::sysNil)
    {
        // The last argument asks for the defaults of the variable file; the humidifier test passes
        // false to see the values a system starts with.
        TOrvHvacCustomSystem* system = building.NewHvac(Type, SubType, true);
        EXPECT_NE(system, nullptr);
        return *system;
    }
    static void LoadSystemLibrary(const QStringList& Lines)
    {
        // The library has to be loaded first, as the variable files are then set up on what it
        // holds.
        VarLibrary().loadLib(TStringList(Lines));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }

    TFakeProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    // The building keeps pointers to the three objects above, so it is declared after them and
    // destroyed before them.
    TStubBuilding building{&project, &rule, &calculation};
    QStringList messages;
};

TEST_F(HvacSpecifications, TheCoolingSourceFollowsTheSystemTypeAndIsKept)
{
    struct TCase
    {
        T Type;
        TOrvCoolingSourceType Stored, Read;
    };
    const TCase cases[] = {
        {T::sys13, TOrvCoolingSourceType::cstHeatPump, TOrvCoolingSourceType::cstNone},
        {T::sys1, TOrvCoolingSourceType::cstDx, TOrvCoolingSourceType::cstNone},
        {T::sys2, TOrvCoolingSourceType::cstHeatPump, TOrvCoolingSourceType::cstHeatPump},
        {T::sys6, TOrvCoolingSourceType::cstHeatPump, TOrvCoolingSourceType::cstDx},
    };
    for (const TCase& c : cases) {
        TOrvHvacCustomCoolingSystem& cooling = Add(c.Type).CoolingSystem();
        cooling.SetTypeOfSource(c.Stored);
        EXPECT_EQ(cooling.TypeOfSource(), c.Read) << static_cast<int>(c.Type);
        // The answer is what the cooling part now holds.
        cooling.HvacSystem()->SetTypeOf(T::sys2);
        EXPECT_EQ(cooling.TypeOfSource(), c.Read) << static_cast<int>(c.Type);
    }
}

TEST_F(HvacSpecifications, ACoolingWithoutEfficiencyTakesTheProjectsOnce)
{
    project.Reference.CoolingEfficiency = {0.5, 0.25, 0.2};
    TOrvHvacCustomCoolingSystem& cooling = Add(T::sys6).CoolingSystem();
    // A system of type sys6 takes the second of the project's three efficiencies, 0.25, which
    // gives a COP of 1 / 0.25 = 4.
    EXPECT_DOUBLE_EQ(cooling.Efficiency(), 0.25);
    EXPECT_DOUBLE_EQ(cooling.COP(), 4);
    // The first read has stored 0.25 in the cooling, so a later change in the project no longer
    // reaches it. Only SetEfficiency replaces the value.
    project.Reference.CoolingEfficiency = {0.5, 0.1, 0.2};
    EXPECT_DOUBLE_EQ(cooling.Efficiency(), 0.25);
    cooling.SetEfficiency(0.4);
    EXPECT_DOUBLE_EQ(cooling.Efficiency(), 0.4);
    // A heating without efficiency has a COP of 1.
    EXPECT_DOUBLE_EQ(Add(T::sys6).HeatingSystem().COP(), 1);
}

TEST_F(HvacSpecifications, SetTemperaturesAndCapacities)
{
    TOrvHvacCustomSystem& s = Add(T::sys6);
    // The casts to the base class are needed because the elements of a braced list in a range-for
    // must share one type.
    for (TOrvHvacCustomSpec* part : {static_cast<TOrvHvacCustomSpec*>(&s.CoolingSystem()),
                                     static_cast<TOrvHvacCustomSpec*>(&s.HeatingSystem())}) {
        part->SetSetTemp(14);
        part->SetLimitTemp(12);
        part->SetCoilCapacity(5000);
        EXPECT_EQ(part->Capacity(), 5000);
        part->SetAutoSize(true);
        // The part's own flag is not enough to have it sized by the engine here.
        EXPECT_FALSE(part->GoAutoSize());
    }
    // Cooling never supplies below its limit, heating never above.
    EXPECT_EQ(s.CoolingSystem().GetSetTemp(), 14);
    // Both parts hold a set temperature of 14 and a limit of 12. Cooling answers the larger of the
    // two, 14, and heating the smaller, 12.
    EXPECT_EQ(s.HeatingSystem().GetSetTemp(), 12);
    EXPECT_EQ(s.CoolingSystem().Tag(), QStringLiteral("RF_"));
    EXPECT_EQ(s.HeatingSystem().Tag(), QStringLiteral("CH_"));
    EXPECT_FALSE(s.CoolingSystem().GetEnabled());
}

TEST_F(HvacSpecifications, ThePartsOwnTheirSchedules)
{
    TOrvHvacCustomSystem& s = Add(T::sys6);
    const TOrvscheduleList& cooling = s.CoolingSystem().Schedule();
    const TOrvscheduleList& heating = s.HeatingSystem().Schedule();
    EXPECT_EQ(cooling.HvacSystem(), &s);
    // The sign of the mode tells the two schedules apart: 1 for cooling and -1 for heating.
    EXPECT_EQ(cooling.Mode(), 1);
    EXPECT_EQ(heating.Mode(), -1);
    EXPECT_EQ(heating.NbLines(), 2);
    EXPECT_EQ(heating.NbDigits(), 0);
    // The outside air is available when the fan runs.
    TOrvHvacVentilationSystem& ventilation = s.VentilationSystem();
    EXPECT_EQ(ventilation.OutsideAirSystem().ScheduleAN().LinkedSchedule(), &ventilation.Schedule());
    EXPECT_EQ(ventilation.Schedule().TypeOf(), TOrvScheduleType::stVN);
}

TEST_F(HvacSpecifications, ABuiltUpSystemUsesTheChilledLoopWhenItCoolsAndTheDummyOneOtherwise)
{
    TOrvHvacCustomSystem& builtUp = Add(T::sys8);
    const TOrvHvacCustomCoolingSystem& cooling = builtUp.CoolingSystem();
    const TOrvWaterLoops& loops = building.WaterLoops();
    EXPECT_EQ(cooling.WaterLoop(), loops.FindLoop(TOrvWaterLoopType::wltChilledDummy));
    // The second argument says where the need is: 0 asks about the spaces, 1 about the central
    // unit and 2 about either. The dummy loop does not count as a need for chilled water, so even
    // 2 answers false here.
    EXPECT_FALSE(builtUp.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 2));
    builtUp.CoolingSystem().SetEnabled(true);
    EXPECT_EQ(cooling.WaterLoop(), building.ChilledWaterLoop());
    // The central unit needs it, the spaces do not.
    EXPECT_TRUE(builtUp.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 1));
    EXPECT_FALSE(builtUp.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 0));
    EXPECT_TRUE(builtUp.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 2));

    // Fan coils cool in the spaces, so the answers for 0 and 1 are the reverse of those for the
    // built-up system.
    TOrvHvacCustomSystem& fanCoils = Add(T::sys12);
    fanCoils.CoolingSystem().SetEnabled(true);
    EXPECT_TRUE(fanCoils.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 0));
    EXPECT_FALSE(fanCoils.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 1));
    // A packaged unit has no chilled water.
    TOrvHvacCustomSystem& packaged = Add(T::sys4);
    packaged.CoolingSystem().SetEnabled(true);
    EXPECT_EQ(packaged.CoolingSystem().WaterLoop(), loops.FindLoop(TOrvWaterLoopType::wltUndefined));
    // This type needs the heat-pump loop without its cooling having been enabled.
    EXPECT_TRUE(Add(T::sys3).GetNeedWaterLoop(TOrvWaterLoopType::wltHeatPump, 2));
}

TEST_F(HvacSpecifications, TheHeatingNeedsTheLoopsItsItemsTakeHeatFrom)
{
    TOrvHvacCustomSystem& s = Add(T::sys8);
    TOrvHvacCustomHeatingSystem& heating = s.HeatingSystem();
    EXPECT_FALSE(heating.GetEnabled());
    EXPECT_EQ(heating.WaterLoop(), building.WaterLoops().FindLoop(TOrvWaterLoopType::wltUndefined));

    // Low-temperature hot water in the spaces.
    heating.Terminal().Source().SetTypeOf(S::hsHotLtWater);
    // Giving one item a source is enough to enable the whole heating; there is no flag to set. The
    // terminal heats in the spaces, so the need shows under 0 and not under 1.
    EXPECT_TRUE(heating.GetEnabled());
    EXPECT_TRUE(s.GetNeedWaterLoop(TOrvWaterLoopType::wltHotLT, 0));
    EXPECT_FALSE(s.GetNeedWaterLoop(TOrvWaterLoopType::wltHotLT, 1));
    EXPECT_EQ(heating.WaterLoop(), building.HotLtWaterLoop());
    EXPECT_TRUE(heating.HasHotLtWater());

    // Hot water at the central unit wins.
    heating.PreHeat().Source().SetTypeOf(S::hsHotWater);
    EXPECT_TRUE(s.GetNeedWaterLoop(TOrvWaterLoopType::wltHot, 1));
    EXPECT_FALSE(s.GetNeedWaterLoop(TOrvWaterLoopType::wltHot, 0));
    // The terminal is still on low-temperature water, so two loops are needed now, but WaterLoop
    // can name only one and hot water goes first. Code that needs to know of both has to ask
    // GetNeedWaterLoop or the two Has methods.
    EXPECT_EQ(heating.WaterLoop(), building.HotWaterLoop());
    EXPECT_TRUE(heating.HasHotWater());
    EXPECT_TRUE(s.HasHotWaterHeating());
    // The loop is in use once the system serves a space.
    EXPECT_FALSE(s.HasHotWater());
    // AddSpace takes the index of a space in the building, so the space has to exist first. It is
    // given an area before it is attached.
    building.NewSpace(TOrvCalculationType::ctDOE2, false)->SetZoneArea(100);
    s.AddSpace(0);
    EXPECT_TRUE(building.HotWaterLoop()->GetEnabled());
    EXPECT_TRUE(s.HasHotWater());
    // The building's hot-water loop is in use by now, yet a system without a hot-water source does
    // not count as having hot water. The answer depends on the system's own items as well as on
    // the loop.
    EXPECT_FALSE(Add(T::sys8).HasHotWater());

    // A humidifier on hot water is no hot-water heating.
    TOrvHvacCustomSystem& humidified = Add(T::sys8);
    humidified.HeatingSystem().Humidifier().Source().SetTypeOf(S::hsHotWater);
    EXPECT_FALSE(humidified.HasHotWaterHeating());
    EXPECT_TRUE(humidified.HasHumidification());
}

TEST_F(HvacSpecifications, HeatingItemsAreTaggedByTheirKind)
{
    TOrvHvacCustomHeatingSystem& heating = Add(T::sys6).HeatingSystem();
    const std::pair<TOrvCustomHeating*, const char*> items[] = {
        {&heating.Ventilation(), "CHVN_"}, {&heating.Terminal(), "CHZH_"},   {&heating.BaseBoard(), "CHBB_"},
        {&heating.PreHeat(), "CHPH_"},     {&heating.Humidifier(), "HUMD_"},
    };
    ASSERT_EQ(heating.Heatings().Count(), 5);
    for (const auto& [item, tag] : items) {
        EXPECT_EQ(item->Tag(), QLatin1String(tag));
        // The source shares its item's tag, which is also the prefix of the keys it writes. Two
        // items with one tag would overwrite each other's values.
        EXPECT_EQ(item->Source().Tag(), QLatin1String(tag));
        EXPECT_EQ(heating.Heatings().FindHeating(item->TypeOf()), item);
        EXPECT_FALSE(item->GetEnabled()) << tag;
    }
    // The humidifier's source starts with a power of 1, until the variable
    // file gives its own.
    TOrvHumidifyingSystem& humidifier =
        building.NewHvac(T::sys6, T::sysNil, false)->HeatingSystem().Humidifier();
    // The starting power of 1 is already stored, but a source of type hsNone reads as 0. It shows
    // once electricity is chosen.
    EXPECT_EQ(humidifier.Source().NominalPower(), 0);
    humidifier.Source().SetTypeOf(S::hsElectricity);
    EXPECT_EQ(humidifier.Source().NominalPower(), 1);
    EXPECT_EQ(heating.Ventilation().TypeOfLoop(), TOrvLoopUtilizationType::lutCentral);
    // The place of the ventilation's heating follows the system type: central for sys6, in the
    // spaces for sys12. The baseboard is in the spaces even in a sys6 system.
    EXPECT_EQ(Add(T::sys12).HeatingSystem().Ventilation().TypeOfLoop(),
              TOrvLoopUtilizationType::lutPeripheral);
    EXPECT_EQ(heating.BaseBoard().TypeOfLoop(), TOrvLoopUtilizationType::lutPeripheral);
}

TEST_F(HvacSpecifications, ABaseboardSystemAlwaysHeatsItsSupply)
{
    TOrvHvacCustomSystem& baseboard = Add(T::sys1);
    // The source is none, which would leave another type without heating, as the sys4 system at
    // the end shows. For sys1 the type itself counts as heating.
    EXPECT_EQ(baseboard.HeatingSystem().Ventilation().Source().TypeOf(), S::hsNone);
    EXPECT_TRUE(baseboard.HasHeating());
    EXPECT_TRUE(baseboard.HeatingSystem().GetEnabled());
    EXPECT_FALSE(Add(T::sys4).HasHeating());
}

TEST_F(HvacSpecifications, APreheatSetPointIsReadWithinItsBounds)
{
    TOrvPreHeating& preheat = Add(T::sys8).HeatingSystem().PreHeat();
    // Values outside -50 to 70 are moved to the nearer bound, and the bound itself is allowed: 80
    // reads as 70, and 70 stays 70.
    const std::pair<double, double> cases[] = {{80, 70}, {-60, -50}, {20, 20}, {70, 70}};
    for (const auto& [stored, read] : cases) {
        preheat.SetSetPoint(stored);
        EXPECT_EQ(preheat.SetPoint(), read) << stored;
    }
    // Copied as read.
    preheat.SetSetPoint(80);
    TOrvPreHeating& other = Add(T::sys8).HeatingSystem().PreHeat();
    // The object before the dot is the one copied from; the argument receives the values.
    preheat.Assign(other);
    other.SetSetPoint(other.SetPoint());
    EXPECT_EQ(other.SetPoint(), 70);
}

TEST_F(HvacSpecifications, EnablingTheDehumidificationEnablesTheCooling)
{
    // The bars separate alternatives, and the dehumidifier's type picks one: dhtDryotron takes the
    // third, 0.3. Once a set point is given, 0.45 here, it replaces the file's value.
    LoadSystemLibrary({"[==V.SYS==]", "DESH_MAX=0.1|0.2|0.3"});
    TOrvHvacCustomSystem& s = Add(T::sys6);
    TOrvHvacDehumidificationSystem& dehumidification = s.CoolingSystem().DehumidificationSystem();
    dehumidification.SetEnabled(true);
    EXPECT_TRUE(s.HasCooling());
    EXPECT_TRUE(s.HasDehumidification());
    dehumidification.SetTypeOf(TOrvDehumificatorType::dhtDryotron);
    EXPECT_DOUBLE_EQ(dehumidification.SetPoint(), 0.3);
    dehumidification.SetSetPoint(0.45);
    EXPECT_DOUBLE_EQ(dehumidification.SetPoint(), 0.45);
}

TEST_F(HvacSpecifications, TheAirMixingResetsOnlyAPolyzoneSystemOfTheDoeEngines)
{
    // Add takes ownership and returns the index, which GetItem turns back into the system. The
    // static_cast holds because the item at that index is the TResetSystem just added.
    auto& reset = static_cast<TResetSystem&>(*building.HvacSystems().GetItem(
        building.HvacSystems().Add(std::make_unique<TResetSystem>(&building, T::sys8))));
    reset.SetKindFlags();
    reset.SetXMLID(QStringLiteral("S-1"));
    TOrvHvacAirMixing& cooling = reset.CoolingSystem().AirMixing();
    TOrvHvacAirMixing& heating = reset.HeatingSystem().AirMixing();
    EXPECT_TRUE(cooling.GetEnabled());
    // Equal supply temperatures say which duct.
    cooling.SetSupplyHiTemp(12);
    // Two equal supply temperatures leave no range to reset over, so the mixing is invalid
    // although its outside temperatures differ.
    cooling.SetSupplyLoTemp(12);
    cooling.SetOutsideHiTemp(30);
    cooling.SetOutsideLoTemp(10);
    EXPECT_FALSE(cooling.IsValid());
    ASSERT_EQ(messages.size(), 1);
    // The parameter names the cold duct because the cooling part ran the check. The message goes
    // two ways: its text through the project's handler and its code into the building's error
    // list.
    EXPECT_EQ(messages.at(0), QStringLiteral("100094|DuctType=Conduit froid"));
    EXPECT_EQ(building.Errors().Code(0), 100094);
    heating.SetSupplyHiTemp(40);
    heating.SetSupplyLoTemp(30);
    heating.SetOutsideHiTemp(10);
    heating.SetOutsideLoTemp(-20);
    EXPECT_TRUE(heating.IsValid());

    // A single-zone system mixes no air.
    auto& single = static_cast<TResetSystem&>(*building.HvacSystems().GetItem(
        building.HvacSystems().Add(std::make_unique<TResetSystem>(&building, T::sys4))));
    single.SetKindFlags();
    EXPECT_FALSE(single.CoolingSystem().AirMixing().GetEnabled());
    // No temperatures were set here, but a disabled mixing is not checked and counts as valid.
    EXPECT_TRUE(single.CoolingSystem().AirMixing().IsValid());
    // This system is polyzone under DOE2, but its plain cooling part does not control by reset, so
    // there is no mixing either.
    EXPECT_FALSE(Add(T::sys8).CoolingSystem().AirMixing().GetEnabled());

    // Nor does any system of EnergyPlus.
    TFakeCalculation eplus{TOrvCalculationType::ctEPlus};
    // The second building shares the project and the rule and differs only in its calculation, so
    // the engine alone accounts for the different answer.
    TStubBuilding other(&project, &rule, &eplus);
    TResetSystem& mixed = static_cast<TResetSystem&>(*other.HvacSystems().GetItem(
        other.HvacSystems().Add(std::make_unique<TResetSystem>(&other, T::sys9))));
    mixed.SetKindFlags();
    EXPECT_FALSE(mixed.HeatingSystem().AirMixing().GetEnabled());
}

TEST_F(HvacSpecifications, TheDefaultsComeFromTheSystemVariableFile)
{
    // V.SYS holds the values common to the system types, and V.SYS7 those that replace them for
    // sys7. The sys7 system at the end therefore reads RADIANT and an empty fan control instead of
    // the common keywords.
    LoadSystemLibrary({"[==V.SYS==]",
                       "CH_TEMP_SET=40",
                       "CH_TEMP_LIMIT=50",
                       "RF_TEMP_SET=13",
                       "RF_TEMP_LIMIT=11",
                       "CH_TMIN_CTRL=35",
                       "RF_SHI=18",
                       "TYPE_CTRL=outdoor-reset",
                       "CHBB_DT=3",
                       "CHBB_RC=SY-R",
                       "CHBB_MULTF=1.1",
                       "CHZH_DT=2",
                       "VENT_CTRL=Cycling",
                       "VENT_CTRL_RAT=(0.5, 1.0, 0.5, 0.5)",
                       "VENT_EMPLACEMENT=DRAW-THROUGH",
                       "VENT_DT=1.5",
                       "PUIS_CH_BLOC=0.2",
                       "OUV_MIN_SUP=0.4",
                       "PCOUV_MIN_MAX=0.3",
                       "EFF_ALI_MEC=0.6",
                       "PRES_STAT_MAX=4",
                       "RET_MEC_EFF=0.55",
                       "RET_STAT_MAX=2",
                       "HUMD_DIM=7",
                       "EVAC_KW_CFM_Z=0.0002",
                       "AN_MAX=0.8",
                       "AN_TMIN=5",
                       "AN_TMAX=22",
                       "[==V.SYS7==]",
                       "TYPE_CTRL=RADIANT",
                       "VENT_CTRL="});
    // A zonal system limits its heating by the limit, another by the set
    // temperature; the cooling always by the limit.
    const std::pair<T, double> limits[] = {{T::sys2, 50}, {T::sys10, 50}, {T::sys6, 40}};
    for (const auto& [type, limit] : limits) {
        TOrvHvacCustomSystem& s = Add(type);
        // For sys2 and sys10 this is CH_TEMP_LIMIT, 50, and for sys6 it is CH_TEMP_SET, 40. The
        // default limit keeps 50 in the three cases, so the file's own limit can still be read
        // after the other choice.
        EXPECT_EQ(s.HeatingSystem().LimitTemp(), limit) << static_cast<int>(type);
        EXPECT_EQ(s.HeatingSystem().DefaultLimitTemp(), 50);
        EXPECT_EQ(s.CoolingSystem().LimitTemp(), 11);
    }
    TOrvHvacCustomSystem& s = Add(T::sys6);
    EXPECT_EQ(s.HeatingSystem().ControlMinTemp(), 35);
    // The library has no maximum for the heating control, and a missing value reads as -1.
    EXPECT_EQ(s.HeatingSystem().ControlMaxTemp(), -1);
    EXPECT_EQ(s.CoolingSystem().AirMixing().SupplyHiTemp(), 18);
    const TOrvBaseBoardHeating& baseboard = s.HeatingSystem().BaseBoard();
    EXPECT_EQ(baseboard.ControlType(), TOrvBaseBoardControlType::bbcOutdoorReset);
    EXPECT_EQ(baseboard.AjustmentFactor(), 3);
    EXPECT_EQ(baseboard.ResetSchedule(), QStringLiteral("SY-R"));
    EXPECT_DOUBLE_EQ(baseboard.MultFactor(), 1.1);
    EXPECT_EQ(s.HeatingSystem().Terminal().AjustmentFactor(), 2);
    const TOrvHvacVentilationSystem& ventilation = s.VentilationSystem();
    EXPECT_EQ(ventilation.FanControl(), TOrvVentilationFanControlType::vfcCycling);
    // The four letters stand for the four ratios in order, H for 0.5 and F for 1: (0.5, 1.0, 0.5,
    // 0.5) is HFHH.
    EXPECT_EQ(ventilation.LowSpeedRatios(), TOrvVentilationLowSpeedRatiosType::vlsrHFHH);
    EXPECT_EQ(ventilation.MotorPlacement(), QStringLiteral("DRAW-THROUGH"));
    EXPECT_DOUBLE_EQ(ventilation.DeltaT(), 1.5);
    EXPECT_DOUBLE_EQ(ventilation.CrankcaseHeat(), 0.2);
    EXPECT_DOUBLE_EQ(ventilation.AreaMinFlow(), 0.4);
    EXPECT_DOUBLE_EQ(ventilation.VavBoxMinAperture(), 0.3);
    EXPECT_DOUBLE_EQ(ventilation.MechEfficiency(), 0.6);
    EXPECT_DOUBLE_EQ(ventilation.MaxStaticPressure(), 4);
    // No motor efficiency is given above for the supply or the return fan, so both fall back to
    // 0.9.
    EXPECT_DOUBLE_EQ(ventilation.MotorEfficiency(), 0.9);
    EXPECT_DOUBLE_EQ(ventilation.ReturnAirSystem().MechEfficiency(), 0.55);
    EXPECT_DOUBLE_EQ(ventilation.ReturnAirSystem().MaxStaticPressure(), 2);
    EXPECT_DOUBLE_EQ(ventilation.ReturnAirSystem().MotorEfficiency(), 0.9);
    EXPECT_DOUBLE_EQ(ventilation.ExhaustSystem().PowerFlowRatio(), 0.0002);
    EXPECT_DOUBLE_EQ(ventilation.OutsideAirSystem().MaxFraction(), 0.8);
    EXPECT_DOUBLE_EQ(ventilation.OutsideAirSystem().OutsideMinimumTemp(), 5);
    EXPECT_DOUBLE_EQ(ventilation.OutsideAirSystem().OutsideMaximumTemp(), 22);
    s.HeatingSystem().Humidifier().Source().SetTypeOf(S::hsElectricity);
    // The file's HUMD_DIM replaces the starting power of 1. A source type has to be set first, as
    // without one the power reads as 0.
    EXPECT_EQ(s.HeatingSystem().Humidifier().Source().NominalPower(), 7);

    // An unknown keyword is undefined.
    TOrvHvacCustomSystem& unknown = Add(T::sys7);
    EXPECT_EQ(unknown.HeatingSystem().BaseBoard().ControlType(), TOrvBaseBoardControlType::bbcUndefined);
    EXPECT_EQ(unknown.VentilationSystem().FanControl(), TOrvVentilationFanControlType::vfcUndefined);
}

TEST_F(HvacSpecifications, TheStaticPressuresAreTheProjectsUntilOwnOnesAreGiven)
{
    TOrvHvacCustomSystem& s = Add(T::sys6);
    TOrvHvacVentilationSystem& ventilation = s.VentilationSystem();
    // Type 6, value index 0.
    EXPECT_DOUBLE_EQ(ventilation.StaticPressure(), 1.06);
    EXPECT_DOUBLE_EQ(ventilation.ReturnAirSystem().StaticPressure(), 0.56);
    ventilation.SetStaticPressure(2);
    ventilation.SetMaxStaticPressure(1.5);
    EXPECT_DOUBLE_EQ(ventilation.GetCorrectedStaticPressure(), 2);
    // The computed pressure is held to the maximum of 1.5, while the corrected one stays at the
    // given 2.
    EXPECT_DOUBLE_EQ(ventilation.GetComputedStaticPressure(), 1.5);
    // The fan heat: pressure over efficiency, 0.363 °F per inch.
    ventilation.SetMechEfficiency(0.5);
    ventilation.SetMotorEfficiency(0.8);
    // The heat is worked out from the pressure of 2, not from the 1.5 it is limited to: 2 / (0.5 x
    // 0.8) x 0.363 = 1.815.
    EXPECT_DOUBLE_EQ(ventilation.GetComputedDeltaT(), 2 / 0.4 * 0.363);
    ventilation.SetMotorEfficiency(0);
    // An efficiency of 0 would mean dividing by zero, so the answer is 0.
    EXPECT_EQ(ventilation.GetComputedDeltaT(), 0);
    EXPECT_EQ(ventilation.GetNightCycle(), 2);
    ventilation.SetSetPointReset(true);
    EXPECT_EQ(ventilation.GetNightCycle(), 1);

    // The recovery's efficiency is the project's for its type, unless of
    // another type.
    project.Reference.RecoveryEfficiency = {0, 0.7, 0.6, 0.5, 0.4, 0.3};
    TOrvHvacVentilationRecoverySystem& recovery = ventilation.RecoverySystem();
    recovery.SetTypeOf(TOrvHvacRecoveryType::hrtCaloduc);
    recovery.SetOwnEfficiency(0.9);
    // For this type the project's entry at index 2, 0.6, is used and the own 0.9 is ignored. The
    // own value stays stored and is read once the type is hrtOther.
    EXPECT_DOUBLE_EQ(recovery.Efficiency(), 0.6);
    recovery.SetTypeOf(TOrvHvacRecoveryType::hrtOther);
    EXPECT_DOUBLE_EQ(recovery.Efficiency(), 0.9);
}

TEST_F(HvacSpecifications, AssignCopiesTheSettingsIntoTheOtherSystem)
{
    TOrvHvacCustomSystem& from = Add(T::sys8);
    TOrvHvacCustomSystem& supplied = Add(T::sys4);
    TOrvHvacCustomSystem& supplier = Add(T::sys0);
    // The source gets a link in each direction: it gives outside air to one system and receives it
    // from another. The second argument of Assign decides whether these links are copied.
    from.AddOutSideAirto(&supplied);
    supplier.AddOutSideAirto(&from);
    from.SetXMLID(QStringLiteral("S-8"));
    from.CoolingSystem().SetEnabled(true);
    from.CoolingSystem().SetCoilCapacity(1000);
    from.CoolingSystem().SetLimitTemp(12);
    from.CoolingSystem().SetEfficiency(0.3);
    from.CoolingSystem().AirMixing().SetSupplyHiTemp(16);
    from.CoolingSystem().DehumidificationSystem().SetTypeOf(TOrvDehumificatorType::dhtDx);
    from.HeatingSystem().PreHeat().Source().SetTypeOf(S::hsNaturalGas);
    from.HeatingSystem().PreHeat().Source().SetFuelEfficiency(0.8);
    from.HeatingSystem().PreHeat().SetSetPoint(90);
    from.HeatingSystem().Terminal().SetDeltaT(9);
    from.VentilationSystem().SetSupply(1200);
    from.VentilationSystem().ReturnAirSystem().SetEnabled(true);
    from.VentilationSystem().RecoverySystem().SetEnabled(true);
    from.VentilationSystem().OutsideAirSystem().SetCO2Sensor(true);

    TOrvHvacCustomSystem& plain = Add(T::sys8);
    from.Assign(plain, false);
    EXPECT_EQ(plain.XMLID(), QStringLiteral("S-8"));
    // Passing false leaves both air links out, while the identifier and the settings of the parts
    // are still copied.
    EXPECT_FALSE(plain.HasAirMakeUp());
    EXPECT_EQ(plain.SysOutsideAirTo().Count(), 0);
    EXPECT_TRUE(plain.HasCooling());
    EXPECT_EQ(plain.CoolingSystem().CoilCapacity(), 1000);
    EXPECT_EQ(plain.CoolingSystem().Capacity(), 1000);
    EXPECT_EQ(plain.CoolingSystem().LimitTemp(), 12);
    EXPECT_DOUBLE_EQ(plain.CoolingSystem().Efficiency(), 0.3);
    EXPECT_EQ(plain.CoolingSystem().AirMixing().SupplyHiTemp(), 16);
    EXPECT_EQ(plain.CoolingSystem().DehumidificationSystem().TypeOf(), TOrvDehumificatorType::dhtDx);
    EXPECT_EQ(plain.HeatingSystem().PreHeat().Source().TypeOf(), S::hsNaturalGas);
    // 90 was stored in the source, and the copy answers the bound of 70.
    EXPECT_EQ(plain.HeatingSystem().PreHeat().SetPoint(), 70);
    EXPECT_EQ(plain.HeatingSystem().Terminal().DeltaT(), 9);
    EXPECT_EQ(plain.VentilationSystem().Supply(), 1200);
    EXPECT_TRUE(plain.HasRecovery());
    EXPECT_TRUE(plain.VentilationSystem().OutsideAirSystem().CO2Sensor());

    TOrvHvacCustomSystem& linked = Add(T::sys8);
    from.Assign(linked, true);
    // The links lead to the same neighbours as the source's, not to copies of them.
    EXPECT_EQ(linked.SysAirMakeUp(), &supplier);
    ASSERT_EQ(linked.SysOutsideAirTo().Count(), 1);
    EXPECT_EQ(linked.SysOutsideAirTo().GetItem(0), &supplied);
}

TEST_F(HvacSpecifications, CoilCurvesAreTheLibrarysOrTheSystemVariablesNames)
{
    // The file's value can be a whole curve name, such as SDL-DX-CAP, which is used as it stands,
    // or a short word, which is completed with the curve's own ending: DX becomes DX-EIR-FT.
    LoadSystemLibrary({"[==V.SYS==]", "RF_CAP_FT=SDL-DX-CAP", "RF_EIR_FT=DX", "CH_SH_FT=SDL-HEAT"});
    EngineInputFile().loadLib(TStringList(QStringList{"[==SYS4-RF-SH-FT==]", "x", "[==SYS4-RF-COIL-FT==]",
                                                      "x", "[==SYS4-CH-L2-SH-FT==]", "x"}));
    TOrvHvacCustomSystem& system = Add(T::sys4);
    const TOrvCurveFit& cooling = system.CoolingSystem().Curves();
    EXPECT_EQ(cooling.Tag(), "RF_");
    EXPECT_EQ(cooling.GetByIndex(TOrvCurveFit::ShFt), "SYS4-RF-SH-FT");
    EXPECT_EQ(cooling.GetByIndex(TOrvCurveFit::CapFt), "SDL-DX-CAP");
    EXPECT_EQ(cooling.GetByIndex(TOrvCurveFit::EirFt), "DX-EIR-FT");
    // Neither the library nor the variable file knows this curve, so its name is empty. Code that
    // uses a curve name has to allow for that.
    EXPECT_EQ(cooling.GetByIndex(TOrvCurveFit::EirFplr), "");
    EXPECT_EQ(cooling.GetByIndex(TOrvCurveFit::CoilFt), "SYS4-RF-COIL-FT");
    // The heat-pump loop's suffix names other library curves.
    TOrvHvacCustomSpec& heating = system.HeatingSystem();
    EXPECT_EQ(heating.Curves().GetByIndex(TOrvCurveFit::ShFt), "SDL-HEAT");
    // GetCurves looks the names up again and replaces those already held. With L2 in the section
    // name the library does have SYS4-CH-L2-SH-FT, which goes before the variable file's SDL-HEAT;
    // without the suffix there was no such section.
    heating.GetCurves(QStringLiteral("L2"));
    EXPECT_EQ(heating.Curves().GetByIndex(TOrvCurveFit::ShFt), "SYS4-CH-L2-SH-FT");
    EXPECT_EQ(heating.Curves().GetByIndex(TOrvCurveFit::CoilFlow), "");
}

}  // namespace
