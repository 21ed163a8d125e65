/*
 * Translates the integer codes of HVAC equipment into the program's enumerations. Each function
 * hands ConvertCode its own table of code and value pairs plus a last argument, which is either an
 * error number used by no other function here or kNoBuildError. The functions share no state and
 * can be called in any order. One energy has a different code for each kind of equipment, so a
 * code means something only to the function for its own field: electricity is 1411, 1030, 1090 or
 * 1530.
 */
#include "document/core/hvac_code_converters.h"

#include "document/core/code_table.h"

using detail::ConvertCode;
using detail::kNoBuildError;

TOrvHeatingSource TerminalHeatingEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    // The widest of the energy tables here: it alone lists both hsMazoutOil and hsHeatPump. Code 0
    // has a row of its own, so a terminal without heating is a listed case and not an unknown
    // code.
    return ConvertCode<TOrvHeatingSource>(Code,
                                          {{0, hsNone},
                                           {1411, hsElectricity},
                                           {1412, hsNaturalGas},
                                           {1413, hsPropane},
                                           {1414, hsMazoutOil},
                                           {1415, hsHotWater},
                                           {1416, hsHeatPump}},
                                          100017);
}

TOrvHeatingSource PreheatingEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    // Shares codes 1030 to 1033 with HeatingEnergyCodeToSource but not its limits: 0 is listed
    // here and not there, 1034 there and not here. Merging the two tables would make each accept a
    // code that it now leaves out.
    return ConvertCode<TOrvHeatingSource>(
        Code,
        {{0, hsNone}, {1030, hsElectricity}, {1031, hsNaturalGas}, {1032, hsPropane}, {1033, hsHotWater}},
        100032);
}

TOrvHeatingSource HeatingEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    // No row for 0, unlike the preheating table, so a heating coil with no energy chosen counts as
    // an unlisted code.
    return ConvertCode<TOrvHeatingSource>(Code,
                                          {{1030, hsElectricity},
                                           {1031, hsNaturalGas},
                                           {1032, hsPropane},
                                           {1033, hsHotWater},
                                           {1034, hsHeatPump}},
                                          100033);
}

TOrvHeatingSource HumidifierEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    // The order differs from the coil tables: hot water comes second here, at 1091, where 1031 is
    // natural gas. An energy therefore can't be found by its offset from the first code.
    return ConvertCode<TOrvHeatingSource>(
        Code,
        {{0, hsNone}, {1090, hsElectricity}, {1091, hsHotWater}, {1092, hsNaturalGas}, {1093, hsPropane}},
        100034);
}

TOrvHeatingSource BoilerEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    return ConvertCode<TOrvHeatingSource>(
        Code, {{1530, hsElectricity}, {1531, hsNaturalGas}, {1532, hsPropane}, {1533, hsMazoutOil}}, 100026);
}

TOrvBoilerKind BoilerTypeCodeToKind(int Code)
{
    using enum TOrvBoilerKind;
    return ConvertCode<TOrvBoilerKind>(
        Code, {{3801, bkCommon}, {3802, bkCondensation}, {3803, bkGroundSourceHeatPump}}, 100091);
}

TOrvCoolingSystemCompressorType ChillerTypeCodeToCompressor(int Code)
{
    using enum TOrvCoolingSystemCompressorType;
    return ConvertCode<TOrvCoolingSystemCompressorType>(
        Code, {{1600, cscRotary}, {1601, cscCentrifugal}, {1602, cscPiston}, {1603, cscScrew}}, 100027);
}

TOrvCoolingTowerType CoolingTowerCodeToType(int Code)
{
    using enum TOrvCoolingTowerType;
    // 1662 is a listed code whose value happens to be cttUndefined, so it matches a row, which an
    // unlisted code does not.
    return ConvertCode<TOrvCoolingTowerType>(
        Code, {{1660, cttOpened}, {1661, cttClosed}, {1662, cttUndefined}}, 100024);
}

TOrvCoolingSourceType CoolingSystemCodeToSource(int Code)
{
    using enum TOrvCoolingSourceType;
    return ConvertCode<TOrvCoolingSourceType>(Code, {{1, cstDx}, {2, cstHeatPump}}, kNoBuildError);
}

TOrvVentilatorCurveType FanCurveCodeToVentilatorCurve(int Code)
{
    using enum TOrvVentilatorCurveType;
    return ConvertCode<TOrvVentilatorCurveType>(
        Code, {{1, vcByPass}, {2, vcRidingCurve}, {3, vcFCvanes}, {4, vcANYvsd}}, kNoBuildError);
}

TOrvInputAirTemperatureMode InputAirTemperatureCodeToMode(int Code)
{
    using enum TOrvInputAirTemperatureMode;
    return ConvertCode<TOrvInputAirTemperatureMode>(
        Code, {{1, iatmConstant}, {2, iatmSeason}, {3, iatmSpaces}}, kNoBuildError);
}

TOrvOutsideAirControlType OutsideAirControlCodeToType(int Code)
{
    using enum TOrvOutsideAirControlType;
    // Numbering starts at 0, so a zero code selects oacFixed. In the three other tables that pass
    // kNoBuildError, numbering starts at 1 and zero matches no row.
    return ConvertCode<TOrvOutsideAirControlType>(Code, {{0, oacFixed}, {1, oacTemp}, {2, oacEnthalpy}},
                                                  kNoBuildError);
}

TOrvHvacRecoveryType HeatRecoveryCodeToType(int Code)
{
    using enum TOrvHvacRecoveryType;
    // As with the cooling towers, undefined has a code of its own, 1166, separate from hrtOther at
    // 1165.
    return ConvertCode<TOrvHvacRecoveryType>(Code,
                                             {{1161, hrtThermalWheel},
                                              {1162, hrtCaloduc},
                                              {1163, hrtPlateExchanger},
                                              {1164, hrtWaterLoop},
                                              {1165, hrtOther},
                                              {1166, hrtUndefined}},
                                             100035);
}

TOrvDehumificatorType PoolDehumidificationCodeToType(int Code)
{
    using enum TOrvDehumificatorType;
    return ConvertCode<TOrvDehumificatorType>(
        Code, {{2201, dhtOutsideAir}, {2202, dhtDx}, {2203, dhtDryotron}}, 100041);
}
