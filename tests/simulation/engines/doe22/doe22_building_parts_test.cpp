// The DOE-2.2 building's parts: its systems' keywords, thermostats, fan
// controls and writing order, their cooling's water loops, and its
// plant's free and dummy chillers.
#include "doe22_fixture.h"

#include "simulation/engines/doe22/doe22_hvac_system.h"
#include "simulation/engines/doe22/doe22_plant.h"
#include "simulation/engines/doe22/doe22_thermal_space.h"
#include "simulation/model/building_space.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_heating_items.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/water_loops.h"

namespace
{

using T = TOrvHvacSystemType;
using C = TOrvCoolingSystemCondensationType;

// The helpers work on the building of the base fixture, so the systems and chillers made in one
// test add up there. They cast references to the DOE-2.2 types, and a part of another type throws
// std::bad_cast instead of giving null.
class Doe22Parts : public TDoe22Calculation
{
protected:
    // A system of that type serving one conditioned space of one thermal
    // space.
    TOrvDoe22HvacSystem& System(T Type, T SubType = T::sysNil)
    {
        // The space just made is the last in the list, hence the index Count() - 1 below, also
        // when a test calls this helper more than once.
        TOrvDoe22Building& building = Building();
        TOrvCustomBuildingSpace* space = building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetZoneArea(1000);
        TOrvHvacCustomSystem* system = building.NewHvac(Type, SubType, true);
        system->SetKindFlags();
        system->AddSpace(building.BuildingSpaces().Count() - 1);
        space->NewThermalSpace();
        return dynamic_cast<TOrvDoe22HvacSystem&>(*system);
    }
    TOrvDoe22Plant& Plant() const { return dynamic_cast<TOrvDoe22Plant&>(Building().Plant()); }
    // One unit of the chiller at Index on that condensation, with a
    // variable-speed drive or not.
    void Chiller(int Index, C Condensation, bool Drive = false) const
    {
        // Index counts from 0. The tests use 0 and 1 for ordinary chillers, and the plant's own
        // setup takes 2 and 3, so a chiller configured here at those places would meet that setup.
        TOrvChiller& chiller = *Plant().Chillers().Chiller(Index);
        chiller.SetEnabled(true);
        chiller.SetUnitCount(1);
        chiller.SetCondensationType(Condensation);
        chiller.SetVariableSpeedDrive(Drive);
    }
};

TEST_F(Doe22Parts, TheBuildingsPartsAreTheEnginesOwn)
{
    TOrvDoe22HvacSystem& system = System(T::sys4);
    // Pointer casts are used so that a part of the wrong type gives null and a failed expectation.
    // The system's own type is already checked by the reference cast in System().
    EXPECT_NE(dynamic_cast<TOrvDoe22HvacCoolingSystem*>(&system.CoolingSystem()), nullptr);
    EXPECT_NE(dynamic_cast<TOrvDoe22Plant*>(&Building().Plant()), nullptr);
    EXPECT_NE(dynamic_cast<TOrvDoe22ThermalSpace*>(system.ThermalSpaces().GetItem(0)), nullptr);
}

TEST_F(Doe22Parts, ASystemTakesTheEnginesKeywordAndIsWrittenAsOneCommonSection)
{
    const struct
    {
        T Type;
        const char* Keyword;
    } cases[] = {{T::sys1, "UVT"},  {T::sys4, "PSZ"}, {T::sys8, "VAVS"},
                 {T::sys10, "DDS"}, {T::sys12, "FC"}, {T::sysNil, "NONE"}};
    // One system is retyped for each row, so the keyword has to follow the current type and not
    // the one it was created with. The section name stays "99" whatever the type, which is why
    // other tests look for "section SYS99".
    TOrvDoe22HvacSystem& system = System(T::sys4);
    for (const auto& c : cases) {
        system.SetTypeOf(c.Type);
        EXPECT_EQ(system.GetDoe2SystemType(), QLatin1String(c.Keyword)) << int(c.Type);
        EXPECT_EQ(system.GetNameSection(), QStringLiteral("99"));
    }
    // A multizone make-up air unit takes its sub-type's keyword.
    TOrvDoe22HvacSystem& unit = System(T::sys0, T::sys1);
    // Both flags are set on a sys0 unit whose sub-type is sys1. The keyword is then UVT, the same
    // as a plain sys1 gives in the table above.
    unit.SetsysMultiZone(true);
    unit.SetsysMakeUpAir(true);
    EXPECT_EQ(unit.GetDoe2SystemType(), QStringLiteral("UVT"));
}

TEST_F(Doe22Parts, ReverseActionThermostatsGoWithZoneHeatOrAVariableDualDuct)
{
    using Z = TOrvZoneThermostatType;
    // Zone heat is enough by itself for the reverse action, while a dual duct needs variable
    // volume with it: dual duct alone and variable alone both stay proportional. All three inputs
    // are set for each row, so no value from the row before or from the system type leaks in.
    const struct
    {
        bool ZoneHeat;
        bool DualDuct;
        bool Variable;
        Z Expected;
    } cases[] = {{false, false, false, Z::ztProportional},
                 {true, false, false, Z::ztReserveAction},
                 {false, true, true, Z::ztReserveAction},
                 {false, true, false, Z::ztProportional},
                 {false, false, true, Z::ztProportional}};
    TOrvDoe22HvacSystem& system = System(T::sys9);
    for (const auto& c : cases) {
        system.HeatingSystem().Terminal().Source().SetTypeOf(c.ZoneHeat ? TOrvHeatingSource::hsElectricity
                                                                        : TOrvHeatingSource::hsNone);
        system.SetsysDualDuct(c.DualDuct);
        system.SetsysVariable(c.Variable);
        EXPECT_EQ(system.GetThermostatType(), c.Expected) << c.ZoneHeat << c.DualDuct << c.Variable;
    }
}

TEST_F(Doe22Parts, TheLoadsSizingPassRatesEveryServedSpacesBaseboardAt1000)
{
    TOrvDoe22HvacSystem& system = System(T::sys4);
    TOrvCustomThermalSpace& space = *system.ThermalSpaces().GetItem(0);
    Bind();
    // The pass is recognised by mode 0 alone, and AdjustSettings must be called after each change
    // of mode for the rating to follow. Going back to -1 therefore also shows that the 1000 does
    // not stick.
    Building().SetAutoSizeMode(0);
    system.AdjustSettings();
    EXPECT_EQ(space.BaseBoardRating(), 1000);
    // Out of that pass the space keeps its own simulated peak.
    Building().SetAutoSizeMode(-1);
    system.AdjustSettings();
    EXPECT_EQ(space.BaseBoardRating(), space.SimulatedPeakLoad(0));
}

TEST_F(Doe22Parts, AVariableVolumeSystemsBoxesTakeTheVentilationsMinimumsAndAConstantOneOnlyItsFanControl)
{
    using F = TOrvVentilationFanControlType;
    TOrvDoe22HvacSystem& system = System(T::sys9);
    // The two minimums differ, 0.3 and 0.4, so that the box ratio and the ratio by area cannot be
    // exchanged without the test noticing. They reach the thermal space when ExecuteParts runs.
    system.VentilationSystem().SetVavBoxMinAperture(0.3);
    system.VentilationSystem().SetAreaMinFlow(0.4);
    Bind();
    system.ExecuteParts();
    const TOrvCustomThermalSpace& space = *system.ThermalSpaces().GetItem(0);
    EXPECT_EQ(system.VentilationSystem().FanControl(), F::vfcEirFplr);
    EXPECT_DOUBLE_EQ(space.VavBoxRatio(), 0.3);
    EXPECT_DOUBLE_EQ(space.AreaVavBoxRatio(), 0.4);

    TOrvDoe22HvacSystem& constant = System(T::sys9);
    // The first sys9 system above was left with its default and took the variable-volume fan
    // control, so this flag is what makes the second one constant. Its box ratio of 1.0 means that
    // the flow is not reduced.
    constant.SetsysVariable(false);
    constant.ExecuteParts();
    EXPECT_EQ(constant.VentilationSystem().FanControl(), F::vfcConstantVolume);
    EXPECT_DOUBLE_EQ(constant.ThermalSpaces().GetItem(0)->VavBoxRatio(), 1.0);
}

TEST_F(Doe22Parts, ASystemIsWrittenBeforeItsSpacesWithItsFirstZoneForASingleZoneSystem)
{
    TOrvDoe22HvacSystem& system = System(T::sys4);
    Bind();
    TOrvInputFileJournal journal(EngineInputFile());
    system.Execute();
    const QStringList& entries = journal.Entries();
    const QString zone = system.ThermalSpaces().GetItem(0)->TagSystems();
    const qsizetype tag = entries.indexOf(QStringLiteral("value TAG_ZN=") + zone);
    const qsizetype section = entries.indexOf(QStringLiteral("section SYS99"));
    // A missing entry has the index -1. Requiring the tag to be at 0 or more, and the section to
    // come after it, rules that out for both before the positions are used below.
    ASSERT_GE(tag, 0);
    ASSERT_GT(section, tag);
    // The list of zones must be the very last value before the section, not merely somewhere ahead
    // of it.
    EXPECT_EQ(entries.indexOf(QStringLiteral("value ZONES=") + system.ThermalSpaces().ListTags()),
              section - 1);
    // The space's SYSTEMS input comes after the system's section.
    const QStringList after = entries.mid(section + 1);
    EXPECT_FALSE(after.filter(QStringLiteral("section Z")).isEmpty());
    EXPECT_TRUE(entries.mid(0, section).filter(QStringLiteral("section Z")).isEmpty());

    // A multizone system names no zone of its own: only its spaces do.
    TOrvDoe22HvacSystem& central = System(T::sys9);
    // A second journal is opened so that the entries of the single-zone system, which do contain a
    // TAG_ZN value, are not searched here. The search also stops at the system's section, since
    // the spaces written after it may name their zones.
    TOrvInputFileJournal second(EngineInputFile());
    central.Execute();
    const qsizetype own = second.Entries().indexOf(QStringLiteral("section SYS99"));
    ASSERT_GE(own, 0);
    EXPECT_TRUE(second.Entries().mid(0, own).filter(QStringLiteral("value TAG_ZN=")).isEmpty());
}

TEST_F(Doe22Parts, TheChilledWaterLoopServesCoolingSystemsAndTheOtherLoopsTheOthers)
{
    TOrvDoe22HvacSystem& system = System(T::sys9);
    const auto& cooling = system.CoolingSystem();
    // Needing a chiller is the precondition for both loops. Given that, the cooling system's
    // enabled flag picks exactly one of them: the chilled loop when it cools, the dummy loop when
    // it does not.
    ASSERT_TRUE(system.NeedChiller(1));
    for (bool cools : {false, true}) {
        system.CoolingSystem().SetEnabled(cools);
        EXPECT_EQ(cooling.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 1), cools);
        EXPECT_EQ(cooling.GetNeedWaterLoop(TOrvWaterLoopType::wltChilledDummy, 1), !cools);
    }
    // A system needing no chiller needs none of them.
    TOrvDoe22HvacSystem& packaged = System(T::sys4);
    ASSERT_FALSE(packaged.NeedChiller(1));
    EXPECT_FALSE(packaged.CoolingSystem().GetNeedWaterLoop(TOrvWaterLoopType::wltChilled, 1));
    EXPECT_FALSE(packaged.CoolingSystem().GetNeedWaterLoop(TOrvWaterLoopType::wltChilledDummy, 1));
}

TEST_F(Doe22Parts, AFreeCoolingTowerAsksAFreeChillerAndFourVariableSpeedEquipments)
{
    using M = TOrvEnergyTransfertMode;
    Chiller(0, C::csctCoolingTower, true);
    Chiller(1, C::csctCoolingTower, true);
    TOrvCoolingTower* tower = Plant().CoolingTower();
    ASSERT_NE(tower, nullptr);
    tower->SetTypeOf(TOrvCoolingTowerType::cttOpened);
    ASSERT_TRUE(Plant().NeedCoolingTower());
    // A plain TOrvCustomPlant over the same building supplies the ordinary count, so the test does
    // not fix that number. The DOE-2.2 plant must agree with it until free cooling is enabled.
    const int base = TOrvCustomPlant(&Building()).NbOfEquipmentsVSD(M::etmCooling);
    EXPECT_FALSE(Plant().NeedFreeChiller());
    EXPECT_EQ(Plant().NbOfEquipmentsVSD(M::etmCooling), base);
    // With two chillers on the tower, both with drives, enabling free cooling changes the cooling
    // count to 4. The heating count must stay at the ordinary value.
    tower->FreeCooling().SetEnabled(true);
    EXPECT_TRUE(Plant().NeedFreeChiller());
    ASSERT_TRUE(tower->GetEnabled());
    EXPECT_EQ(Plant().NbOfEquipmentsVSD(M::etmCooling), 4);
    EXPECT_EQ(Plant().NbOfEquipmentsVSD(M::etmHeating), base);
    // One of the two without its drive gives the base's count.
    Plant().Chillers().Chiller(1)->SetVariableSpeedDrive(false);
    EXPECT_EQ(Plant().NbOfEquipmentsVSD(M::etmCooling), base);
}

TEST_F(Doe22Parts, ThePlantSetsUpItsDummyAndFreeChillers)
{
    // A built-up system that does not cool needs the dummy loop; a chiller
    // on a free-cooling tower needs the free chiller.
    System(T::sys9);
    Chiller(0, C::csctCoolingTower);
    Plant().CoolingTower()->FreeCooling().SetEnabled(true);
    ASSERT_TRUE(Plant().NeedDummyChiller());
    ASSERT_TRUE(Plant().NeedFreeChiller());
    Bind();
    // Execute0 is what fills the chillers at 2 and 3. Both needs are asserted before it, so a
    // failure in the table below points to the setup and not to the conditions for it.
    Plant().Execute0();
    using P = TOrvCoolingSystemCompressorType;
    // In both rows the priority is the index plus one: 3 for the dummy chiller at 2 and 4 for the
    // free one at 3. The dummy is autosized, air-condensed and on the dummy loop; the free one is
    // not autosized and sits on the chilled loop with the cooling tower.
    const struct
    {
        int Index;
        bool Autosize;
        int Priority;
        const char* XMLID;
        bool Dummy;
        TOrvWaterLoopType Loop;
        P Compressor;
        C Condensation;
    } cases[] = {
        {2, true, 3, "Dummy666", true, TOrvWaterLoopType::wltChilledDummy, P::cscPiston, C::csctAirCondenser},
        {3, false, 4, "Free666", false, TOrvWaterLoopType::wltChilled, P::cscUndefined, C::csctCoolingTower}};
    for (const auto& c : cases) {
        const TOrvChiller& chiller = *Plant().Chillers().Chiller(c.Index);
        EXPECT_TRUE(chiller.GetEnabled()) << c.Index;
        EXPECT_EQ(chiller.UnitCount(), 1);
        EXPECT_EQ(chiller.TypeOf(), TOrvChillerType::ctOpenCent);
        EXPECT_EQ(chiller.Autosize(), c.Autosize);
        EXPECT_EQ(chiller.Priority(), c.Priority);
        EXPECT_EQ(chiller.XMLID(), QLatin1String(c.XMLID));
        EXPECT_EQ(chiller.IsDummy(), c.Dummy);
        EXPECT_EQ(chiller.IsFree(), !c.Dummy);
        EXPECT_EQ(chiller.Source().NominalPower(), 1.0);
        EXPECT_FALSE(chiller.VariableSpeedDrive());
        EXPECT_EQ(chiller.HotWaterLoopType(), TOrvWaterLoopType::wltHot);
        EXPECT_EQ(chiller.WaterLoop(), Building().WaterLoops().FindLoop(c.Loop));
        EXPECT_EQ(chiller.CompressorType(), c.Compressor);
        EXPECT_EQ(chiller.CondensationType(), c.Condensation);
        // The expected efficiency is looked up in the project's reference data by compressor and
        // condensation, so the test follows that table. The free chiller goes through the same
        // lookup although its compressor is undefined.
        EXPECT_EQ(chiller.ElectricEfficiency(),
                  Project->GetReferenceData().GetChillerEfficiency(int(c.Compressor), int(c.Condensation)));
    }
    // The next place must still be disabled, which shows that the setup did not run on past the
    // free chiller.
    EXPECT_FALSE(Plant().Chillers().Chiller(4)->GetEnabled());
}

}  // namespace
