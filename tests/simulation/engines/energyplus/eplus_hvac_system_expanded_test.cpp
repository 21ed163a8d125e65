// The EnergyPlus system's edits of the expanded input: each fixture of a
// system kind, edited, equals its golden text.
#include "eplus_expanded_fixture.h"

namespace
{

class EplusSystemEdits : public TEplusExpanded
{
protected:
    // A system cooling to 55 °F (12.8 °C) and heating to 95 °F (35.0 °C)
    // with a 10 kW heating coil, serving zones of those names.
    TOrvEplusHvacSystem& System(TOrvHvacSystemType Type, const QStringList& Zones)
    {
        TOrvEplusHvacSystem& system = NewSystem(Type);
        for (const QString& zone : Zones)
            AddZone(system, zone);
        system.CoolingSystem().SetEnabled(true);
        system.CoolingSystem().SetLimitTemp(55);
        system.HeatingSystem().SetLimitTemp(95);
        system.HeatingSystem().SetDefaultLimitTemp(104);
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
        returnAir.SetMechEfficiency(0.8);
        returnAir.SetMotorEfficiency(0.9);
        returnAir.SetStaticPressure(1.5);
        returnAir.SetMaxStaticPressure(3);
        TOrvHvacVentilationRecoverySystem& recovery = system.VentilationSystem().RecoverySystem();
        recovery.SetEnabled(true);
        recovery.SetTypeOf(TOrvHvacRecoveryType::hrtOther);
        recovery.SetOwnEfficiency(0.6);
        return system;
    }
};

TEST_F(EplusSystemEdits, AVavSystemGetsItsReturnFanRecoverySetPointsHumidistatSizingAndCoil)
{
    TOrvEplusHvacSystem& system = Vav();
    ASSERT_EQ(system.GetTag(), QStringLiteral("SYST-1"));
    EXPECT_EQ(Edited(QStringLiteral("vav"), system).Lines(), Golden(QStringLiteral("vav")));
}

TEST_F(EplusSystemEdits, ADualDuctSplitsItsDuctIntoAHeatingAndACoolingDuct)
{
    TOrvEplusHvacSystem& system =
        System(TOrvHvacSystemType::sys11, {QStringLiteral("ZN-1"), QStringLiteral("ZN-2")});
    ASSERT_TRUE(system.sysDualDuct());
    EXPECT_EQ(Edited(QStringLiteral("dual_duct"), system).Lines(), Golden(QStringLiteral("dual_duct")));
}

TEST_F(EplusSystemEdits, ASingleZoneBuiltUpSystemReheatsAtConstantVolume)
{
    TOrvEplusHvacSystem& system = System(TOrvHvacSystemType::sys5, {QStringLiteral("ZN-1")});
    ASSERT_TRUE(system.sysSingleZone() && system.sysBuiltUp());
    // Its sizing object is one field short of the heating supply: that field
    // is passed over.
    EXPECT_EQ(Edited(QStringLiteral("single_zone_reheat"), system).Lines(),
              Golden(QStringLiteral("single_zone_reheat")));
}

}  // namespace
