/*
 * Holds the decision tables of the HVAC mapping: the answers depend on the arguments alone, and no
 * building or log is touched. HvacSystemKindOf picks the simulated type or an error code, and
 * throws for the one combination that must end the build. HvacLimitSourcesOf picks where the limit
 * temperatures come from. Both switch on the same document type numbers and answer a number they
 * do not know with a refusal.
 */
#include "simulation/engines/builder/hvac_system_mapping_kind.h"

#include "framework/base/orv_exception.h"
#include "simulation/engines/builder/build_messages.h"

namespace
{

THvacSystemKind Made(TOrvHvacSystemType TypeOf, TOrvHvacSystemType SubType = TOrvHvacSystemType::sysNil)
{
    return {true, TypeOf, SubType, 0};
}

THvacSystemKind Refused(int Error)
{
    return {false, TOrvHvacSystemType::sysNil, TOrvHvacSystemType::sysNil, Error};
}

}  // namespace

THvacSystemKind HvacSystemKindOf(int SystemType, TOrvCoolingSourceType Cooling, TOrvHeatingSource Preheat,
                                 TOrvVentilatorCurveType FanCurve)
{
    using enum TOrvHvacSystemType;
    // A heat pump or a preheating coil makes the packaged kind the
    // built-up one.
    const bool builtUp =
        Cooling == TOrvCoolingSourceType::cstHeatPump || Preheat != TOrvHeatingSource::hsNone;
    const bool fanCurve = FanCurve != TOrvVentilatorCurveType::vcUndefined;
    switch (SystemType) {
    case 0:
        return Refused(OrvBuildMessage::HvacSystemTypeZero);
    case 2001:
    case 2002:
    case 2003:
        return Made(builtUp ? sys5 : sys4);
    case 2004:
        // The two tests give four kinds: a preheating coil without a fan curve makes sys8, neither
        // of them makes sys6.
        if (builtUp)
            return Made(fanCurve ? sys9 : sys8);
        return Made(fanCurve ? sys7 : sys6);
    case 2005:
        if (Cooling == TOrvCoolingSourceType::cstDx)
            throw EOrvException(QStringLiteral("Système impossible : Double conduit sur détente direct"));
        return Made(fanCurve ? sys11 : sys10);
    case 2006:
        // Type 2006 is always sys0; the choice made for 2001 to 2003 moves to the sub-type.
        return Made(sys0, builtUp ? sys5 : sys4);
    default:
        return Refused(OrvBuildMessage::HvacSystemTypeUnknown);
    }
}

THvacLimitSources HvacLimitSourcesOf(int SystemType, TOrvInputAirTemperatureMode Mode)
{
    using enum THvacLimitSource;
    const bool season = Mode == TOrvInputAirTemperatureMode::iatmSeason;
    const bool constantOrSpaces =
        Mode == TOrvInputAirTemperatureMode::iatmConstant || Mode == TOrvInputAirTemperatureMode::iatmSpaces;
    switch (SystemType) {
    case 2001:
    case 2002:
    case 2003:
    case 2006:
        // These types ignore the supply-air mode, so they are never refused.
        return {CoolingIntake, HeatingIntake, false};
    case 2004:
        if (constantOrSpaces)
            return {CoolingIntake, Unchanged, false};
        if (season)
            return {Duct1LowIntake, Duct1HighIntake, false};
        // Modes other than constant, spaces and season leave the switch for the refusal at the
        // end.
        break;
    case 2005:
        if (constantOrSpaces)
            return {CoolingIntake, HeatingIntake, false};
        // The heating limit comes from the second duct here, where type 2004 takes the high value
        // of the first.
        if (season)
            return {Duct1LowIntake, Duct2HighIntake, false};
        break;
    default:
        break;
    }
    return {Unchanged, Unchanged, true};
}
