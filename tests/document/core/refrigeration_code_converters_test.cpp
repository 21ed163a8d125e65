/*
 * Checks the functions that turn the numeric codes of refrigeration settings into enum values.
 * Each call hands the shared helper a converter with its full list of codes and results, then a
 * code outside that list with the fallback expected for it. The fallback differs by converter, so
 * a new code has to be added to the right list or it will silently read as that fallback.
 */
#include "document/core/refrigeration_code_converters.h"

#include "support/code_converter_checks.h"

#include <gtest/gtest.h>

TEST(RefrigerationCodeConvertersTest, DisplayCabinetClasses)
{
    using enum TOrvDisplayCabinetType;
    // Class 7c stands out of code order, at 3112.
    ExpectConversions(ChilledCounterClassCodeToCabinetType,
                      {{3100, rdtClass1},
                       {3101, rdtClass2},
                       {3102, rdtClass3},
                       {3103, rdtClass4a},
                       {3104, rdtClass4b},
                       {3105, rdtClass5},
                       {3106, rdtClass6},
                       {3107, rdtClass7a},
                       {3108, rdtClass7b},
                       {3109, rdtClass8a},
                       {3110, rdtClass8b},
                       {3111, rdtClass8c},
                       {3112, rdtClass7c}},
                      3113, rdtUndefined, 100065);
}

TEST(RefrigerationCodeConvertersTest, CondensersAndDehumidifiers)
{
    using enum TOrvCondenserType;
    ExpectConversions(CondensingTypeCodeToCondenser,
                      {{2600, rctAirCooled}, {2601, rctWaterCooled}, {2602, rctEvaporative}}, 2603, rctNone,
                      100062);
    using enum TOrvDischargePressureControl;
    // Code 0 is unknown to this converter, unlike the defrosting and anti-condensation ones, where
    // it is a listed code.
    ExpectConversions(PressureControlCodeToControl,
                      {{2700, rdpcFixed105F}, {2701, rdpcVariable90F}, {2702, rdpcVariable60F}}, 0, rdpcNone,
                      100063);
    using enum TOrvDehumificatorType;
    // The undefined type is the result of the known code 3202 as well as the fallback, so the
    // result alone doesn't tell the two apart.
    ExpectConversions(CounterDehumidificationCodeToType,
                      {{3200, dhtDx}, {3201, dhtDesiccant}, {3202, dhtUndefined}}, 3203, dhtUndefined,
                      100064);
}

TEST(RefrigerationCodeConvertersTest, DefrostingAndAntiCondensation)
{
    using enum TOrvDefrostingType;
    // 2300 lies just below the first defrosting code, so a range that starts one too low would
    // fail here.
    ExpectConversions(DefrostingCodeToType,
                      {{0, rdftNone}, {2301, rdftElectrical}, {2302, rdftAirCooled}, {2303, rdftHotGas}},
                      2300, rdftNone, 100067);
    // An unknown defrost control falls back on the timer, not on none.
    using enum TOrvDefrostingControlType;
    ExpectConversions(DefrostControlCodeToType, {{2400, rdfcTimer}, {2401, rdfcThermostatic}}, 0, rdfcTimer,
                      100068);
    using enum TOrvAntiFoggingControlType;
    // Likewise, 2800 must not be taken for the 2801 next to it; code 0 is listed and means none.
    ExpectConversions(AntiCondensationCodeToControl,
                      {{0, raftNone}, {2801, raft50pc}, {2802, raftProportional}}, 2800, raftNone, 100069);
}
