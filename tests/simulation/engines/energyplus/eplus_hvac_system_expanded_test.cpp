// The EnergyPlus system's edits of the expanded input: each fixture of a
// system kind, edited, equals its golden text.
#include "eplus_expanded_fixture.h"

#include "simulation/engines/energyplus/eplus_expanded_edits.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/refrigeration_equipment.h"

namespace
{

// Each golden test sets up a system in the model, has it edit the case's ".idf" and compares the
// saved lines with the case's ".golden.idf". The edits find their objects by name, so the system's
// tag and the zone names given here must be those written in the fixture files.
class EplusSystemEdits : public TEplusExpanded
{
protected:
    // A system cooling to 55 °F (12.8 °C) and heating to 95 °F (35.0 °C)
    // with a 10 kW heating coil, serving zones of those names.
    TOrvEplusHvacSystem& System(TOrvHvacSystemType Type, const QStringList& Zones)
    {
        TOrvEplusHvacSystem& system = NewSystem(Type);
        // Each name becomes a zone owned by the building and listed in the system, and it is
        // returned unchanged as the tag for both systems and loads.
        for (const QString& zone : Zones)
            AddZone(system, zone);
        system.CoolingSystem().SetEnabled(true);
        system.CoolingSystem().SetLimitTemp(55);
        system.HeatingSystem().SetLimitTemp(95);
        // The default of 104 °F is 40.0 °C, kept apart from the 35.0 °C limit so that the two can
        // be told apart in the edited text.
        system.HeatingSystem().SetDefaultLimitTemp(104);
        // In Btu/h: 34121.416 / 3.4121416 gives 10000 W, the number the tests look for as the
        // coil's rated capacity.
        system.HeatingSystem().SetCoilCapacity(34121.4163312794);
        system.VentilationSystem().SetInputAirTemperatureMode(TOrvInputAirTemperatureMode::iatmConstant);
        return system;
    }
    // A built-up multizone VAV system with return air and recovery.
    TOrvEplusHvacSystem& Vav()
    {
        TOrvEplusHvacSystem& system = System(TOrvHvacSystemType::sys9, {QStringLiteral("ZN-1")});
        TOrvHvacVentilationReturnAirSystem& returnAir = system.VentilationSystem().ReturnAirSystem();
        returnAir.SetEnabled(true);
        // The two efficiencies differ, as do the two pressures below, so that mixing them up can
        // show against the golden text.
        returnAir.SetMechEfficiency(0.8);
        returnAir.SetMotorEfficiency(0.9);
        returnAir.SetStaticPressure(1.5);
        returnAir.SetMaxStaticPressure(3);
        TOrvHvacVentilationRecoverySystem& recovery = system.VentilationSystem().RecoverySystem();
        recovery.SetEnabled(true);
        recovery.SetTypeOf(TOrvHvacRecoveryType::hrtOther);
        // The efficiency stated for the recovery itself, set along with the type hrtOther. It
        // stays set when a test changes the type afterwards.
        recovery.SetOwnEfficiency(0.6);
        return system;
    }
};

TEST_F(EplusSystemEdits, AVavSystemGetsItsReturnFanRecoverySetPointsHumidistatSizingAndCoil)
{
    TOrvEplusHvacSystem& system = Vav();
    // Checked first because the fixture's objects carry this name: with another tag the edits
    // would not find them, and the golden comparison would fail without showing why.
    ASSERT_EQ(system.GetTag(), QStringLiteral("SYST-1"));
    EXPECT_EQ(Edited(QStringLiteral("vav"), system).Lines(), Golden(QStringLiteral("vav")));
}

TEST_F(EplusSystemEdits, ADualDuctSplitsItsDuctIntoAHeatingAndACoolingDuct)
{
    TOrvEplusHvacSystem& system =
        System(TOrvHvacSystemType::sys11, {QStringLiteral("ZN-1"), QStringLiteral("ZN-2")});
    // Confirms that the type gave the system its dual duct kind, so that a failure below is one of
    // the edits and not of the set-up.
    ASSERT_TRUE(system.sysDualDuct());
    EXPECT_EQ(Edited(QStringLiteral("dual_duct"), system).Lines(), Golden(QStringLiteral("dual_duct")));
}

TEST_F(EplusSystemEdits, ASingleZoneBuiltUpSystemReheatsAtConstantVolume)
{
    TOrvEplusHvacSystem& system = System(TOrvHvacSystemType::sys5, {QStringLiteral("ZN-1")});
    // The edits tested here need both kinds at once: one zone, and a built-up system.
    ASSERT_TRUE(system.sysSingleZone() && system.sysBuiltUp());
    // Its sizing object is one field short of the heating supply: that field
    // is passed over.
    EXPECT_EQ(Edited(QStringLiteral("single_zone_reheat"), system).Lines(),
              Golden(QStringLiteral("single_zone_reheat")));
}

TEST_F(EplusSystemEdits, PackagedTerminalsUnderAMakeUpAirUnitJoinTheRealZones)
{
    TOrvEplusHvacSystem& unit = NewSystem(TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys7);
    // "-BIS" marks the extra zone made for the terminals; without those four characters "ZN-1-BIS"
    // gives the real zone, "ZN-1".
    TOrvEplusHvacSystem& system = System(TOrvHvacSystemType::sys2, {QStringLiteral("ZN-1-BIS")});
    // The link is what puts the terminals under the make-up air unit, and the next line checks it
    // before any edit runs.
    unit.AddOutSideAirto(&system);
    ASSERT_TRUE(system.IsConnectedToPolyAirMakeUp());
    EXPECT_EQ(Edited(QStringLiteral("packaged_terminals"), system).Lines(),
              Golden(QStringLiteral("packaged_terminals")));
}

TEST_F(EplusSystemEdits, APoolDehumidifiedByItsCoilsOrByOutsideAir)
{
    struct
    {
        const char* Case;
        TOrvDehumificatorType Dehumidifier;
    } cases[] = {{"pool_dx", TOrvDehumificatorType::dhtDx},
                 {"pool_outside_air", TOrvDehumificatorType::dhtOutsideAir}};
    for (const auto& c : cases) {
        // Each turn adds a further system to the same building, with a zone of its own that is
        // again named "ZN-1".
        TOrvEplusHvacSystem& system = System(TOrvHvacSystemType::sys4, {QStringLiteral("ZN-1")});
        // Each case's system goes by the fixtures' name.
        system.SetRefNo(1);
        // The pool goes in the space NewSystem gave this system, which is how the system comes to
        // have a pool.
        TOrvPool* pool = Building().NewPool(system.BuildingSpaces().GetItem(0));
        pool->SetArea(100);
        // The only setting that differs between the two cases, so the differences between their
        // golden texts come from the choice of dehumidifier and from their inputs.
        pool->SetTypeOfDehum(c.Dehumidifier);
        ASSERT_TRUE(system.HasPool()) << c.Case;
        EXPECT_EQ(Edited(QLatin1String(c.Case), system).Lines(), Golden(QLatin1String(c.Case))) << c.Case;
        // The next case's system serves the next pool.
        Building().Pools().Clear();
    }
}

TEST_F(EplusSystemEdits, WaterCooledRefrigerationAddsACondenserPerLevelInUse)
{
    TOrvEplusHvacSystem& system = System(TOrvHvacSystemType::sys4, {QStringLiteral("ZN-1")});
    TOrvRefrigeratedCounter* counter = Building().NewRefrigeratedCounter(system.BuildingSpaces().GetItem(0));
    // The cabinet is placed on the first temperature level, and the test adds none to the others,
    // to exercise the condensers of levels in use only.
    counter->TemperatureLevels().GetItem(0)->NewCabinet(TOrvDisplayCabinetType::rdtClass1, 100, 1, 1, 1, 10);
    ASSERT_TRUE(system.HasRefrigeration());
    EXPECT_EQ(Edited(QStringLiteral("water_cooled_refrigeration"), system).Lines(),
              Golden(QStringLiteral("water_cooled_refrigeration")));
}

// The vav fixture's input with every line holding From changed to To.
TStringList Changed(TStringList Lines, const QString& From, const QString& To)
{
    // Works on a copy, so the caller's text is kept, and the number of lines does not change. With
    // the comma included in From, "AirLoopHVAC," matches that class line but not one of a longer
    // class name such as "AirLoopHVAC:ZoneSplitter,".
    QStringList lines = Lines.Lines();
    for (QString& line : lines)
        line.replace(From, To);
    return TStringList(lines);
}

TEST_F(EplusSystemEdits, AHeatPipeRecoversNoLatentHeat)
{
    TOrvEplusHvacSystem& system = Vav();
    // Replaces the type set by Vav and leaves its efficiency of 0.6, so the zeros expected below
    // come from the type alone.
    system.VentilationSystem().RecoverySystem().SetTypeOf(TOrvHvacRecoveryType::hrtCaloduc);
    TOrvEplusExpandFile file(&Calculation(), Lines(QStringLiteral("vav.idf")));
    system.ExecuteExpanded(file);
    // Get also makes the object found the current one, which the GetValue calls below read. It has
    // to succeed first, or they would read some other object.
    ASSERT_TRUE(eplus_edits::Get(file, QStringLiteral("SYST-1 Heat Recovery")));
    // Compared as text: a zero is written out with two decimals, not left blank. The file is read
    // in memory here, without being saved.
    EXPECT_EQ(file.GetValue(7), QStringLiteral("0.00"));
    EXPECT_EQ(file.GetValue(9), QStringLiteral("0.00"));
}

TEST_F(EplusSystemEdits, AMissingOrShortObjectIsPassedOverAndTheOtherEditsRun)
{
    // Used the other way round from the golden tests: no result in the loop may equal it.
    const QStringList golden = Golden(QStringLiteral("vav"));
    // Each object renamed away in turn (or cut short): what needs it is
    // passed over, the coil still gets its capacity, and no mark of what is
    // missing reaches the input.
    const char* missing[] = {"SYST-1 Air Loop Inlet,",
                             "AirLoopHVAC,",
                             "SYST-1 Supply Fan,",
                             "SYST-1 OA Controller,",
                             "SYST-1 OA Mixing Box,",
                             "SYST-1 OA System Equipment,",
                             "SYST-1 Main Branch,",
                             "SYST-1 Humidistat,",
                             "HUM-SCH 50,",
                             "Sizing:System,",
                             "SetpointManager:Scheduled,"};
    // Some entries are object names and others class names. Either way the edits can no longer
    // find the object, by its name or by its class.
    for (const char* text : missing) {
        // The systems of earlier turns stay in the building, so each new one is given number 1
        // again to match the "SYST-1" names of the fixture.
        TOrvEplusHvacSystem& system = Vav();
        system.SetRefNo(1);
        const QString from = QLatin1String(text);
        // The replacement keeps a comma, so the line still ends its field and the objects after it
        // are read as before.
        TOrvEplusExpandFile file(&Calculation(),
                                 Changed(Lines(QStringLiteral("vav.idf")), from, QStringLiteral("Other,")));
        system.ExecuteExpanded(file);
        const QStringList edited = Saved(file).Lines();
        EXPECT_TRUE(edited.filter(QStringLiteral("???")).isEmpty()) << text;
        // The coil's edit depends on none of the renamed objects, so its 10000 W shows that the
        // edits went on after the one passed over.
        EXPECT_TRUE(edited.contains(QStringLiteral("10000,                              !- Rated Capacity")))
            << text;
        // Also guards the list itself: a text that no longer occurs in the fixture would change
        // nothing, the result would equal the golden text, and the entry would test nothing.
        EXPECT_NE(edited, golden) << text;
    }
}

// In "HUM-SCH 50" a blank parts the name from its number. "HUMSCH50" offers no place to split, so
// no second schedule name can be derived from it.
TEST_F(EplusSystemEdits, AHumidistatScheduleNameWithoutABlankIsLeftAsItIs)
{
    TOrvEplusHvacSystem& system = Vav();
    TOrvEplusExpandFile file(
        &Calculation(),
        Changed(Lines(QStringLiteral("vav.idf")), QStringLiteral("HUM-SCH 50"), QStringLiteral("HUMSCH50")));
    system.ExecuteExpanded(file);
    const QStringList edited = Saved(file).Lines();
    // All three lines that hold the name must come through the edits, none renamed and none added.
    EXPECT_EQ(edited.filter(QStringLiteral("HUMSCH50")).size(), 3);
    // The two filters together pick lines holding both "100" and "HUM", which would be a schedule
    // name made up with another number.
    EXPECT_TRUE(edited.filter(QStringLiteral("100")).filter(QStringLiteral("HUM")).isEmpty());
}

}  // namespace
