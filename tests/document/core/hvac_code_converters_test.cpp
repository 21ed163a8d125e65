/*
 * Checks the tables that turn stored HVAC codes into enumerators. Each call gives a converter, its
 * full list of pairs, one code outside that list, the value this code falls back to and the number
 * it reports, with 0 where no build error is expected.
 */
#include "document/core/hvac_code_converters.h"

#include "support/code_converter_checks.h"

#include <gtest/gtest.h>

TEST(HvacCodeConvertersTest, TerminalHeatingEnergies)
{
    using enum TOrvHeatingSource;
    // Code 0 and the unlisted 1417 both give hsNone, so the reported 100017 is what tells a valid
    // "none" from an unknown code.
    ExpectConversions(TerminalHeatingEnergyCodeToSource,
                      {{0, hsNone},
                       {1411, hsElectricity},
                       {1412, hsNaturalGas},
                       {1413, hsPropane},
                       {1414, hsMazoutOil},
                       {1415, hsHotWater},
                       {1416, hsHeatPump}},
                      1417, hsNone, 100017);
}

TEST(HvacCodeConvertersTest, BoilersAndCoolingTowers)
{
    using enum TOrvBoilerKind;
    ExpectConversions(BoilerTypeCodeToKind,
                      {{3801, bkCommon}, {3802, bkCondensation}, {3803, bkGroundSourceHeatPump}}, 3800,
                      bkUndefined, 100091);
    // The undefined tower is a code of the list: it reports nothing.
    using enum TOrvCoolingTowerType;
    // 1662 and 1663 both end as cttUndefined; the sample outside the list therefore has to be 1663
    // to see a report.
    ExpectConversions(CoolingTowerCodeToType, {{1660, cttOpened}, {1661, cttClosed}, {1662, cttUndefined}},
                      1663, cttUndefined, 100024);
}

TEST(HvacCodeConvertersTest, CentralSystemChoicesWithoutBuildErrors)
{
    using enum TOrvCoolingSourceType;
    // These four converters fall back silently, so a caller can notice an unknown code only by the
    // returned value.
    ExpectConversions(CoolingSystemCodeToSource, {{1, cstDx}, {2, cstHeatPump}}, 0, cstNone, 0);
    using enum TOrvVentilatorCurveType;
    ExpectConversions(FanCurveCodeToVentilatorCurve,
                      {{1, vcByPass}, {2, vcRidingCurve}, {3, vcFCvanes}, {4, vcANYvsd}}, 5, vcUndefined, 0);
    using enum TOrvInputAirTemperatureMode;
    ExpectConversions(InputAirTemperatureCodeToMode, {{1, iatmConstant}, {2, iatmSeason}, {3, iatmSpaces}}, 0,
                      iatmUndefined, 0);
    using enum TOrvOutsideAirControlType;
    // Here 0 is a real choice, oacFixed, unlike in the cooling and air temperature lists, so the
    // unlisted sample is taken above the range.
    ExpectConversions(OutsideAirControlCodeToType, {{0, oacFixed}, {1, oacTemp}, {2, oacEnthalpy}}, 3,
                      oacUndefined, 0);
}

TEST(HvacCodeConvertersTest, PoolDehumidifiers)
{
    using enum TOrvDehumificatorType;
    // 2200 is the code just below the first listed one, which catches a range check that starts
    // too low.
    ExpectConversions(PoolDehumidificationCodeToType,
                      {{2201, dhtOutsideAir}, {2202, dhtDx}, {2203, dhtDryotron}}, 2200, dhtUndefined,
                      100041);
}
