/*
 * Turns the list choices of display cases and walk-in coolers, stored in the document as integer
 * codes, into the simulation model's enumerations. Each converter hands the code to ConvertCode
 * with its own table and the error number to report for a code the table lacks. The converters
 * share no state and can be called in any order.
 */
#include "document/core/refrigeration_code_converters.h"

#include "document/core/code_table.h"

using detail::ConvertCode;

// The codes do not follow the enumeration's order: 3108 gives rdtClass7b (ordinal 9) but 3109
// gives rdtClass8a (ordinal 11), and rdtClass7c comes last as 3112. Arithmetic on the code would
// therefore pick wrong classes.
TOrvDisplayCabinetType ChilledCounterClassCodeToCabinetType(int Code)
{
    using enum TOrvDisplayCabinetType;
    return ConvertCode<TOrvDisplayCabinetType>(Code,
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
                                               100065);
}

TOrvCondenserType CondensingTypeCodeToCondenser(int Code)
{
    using enum TOrvCondenserType;
    return ConvertCode<TOrvCondenserType>(
        Code, {{2600, rctAirCooled}, {2601, rctWaterCooled}, {2602, rctEvaporative}}, 100062);
}

TOrvDischargePressureControl PressureControlCodeToControl(int Code)
{
    using enum TOrvDischargePressureControl;
    return ConvertCode<TOrvDischargePressureControl>(
        Code, {{2700, rdpcFixed105F}, {2701, rdpcVariable90F}, {2702, rdpcVariable60F}}, 100063);
}

TOrvDehumificatorType CounterDehumidificationCodeToType(int Code)
{
    using enum TOrvDehumificatorType;
    // 3202 is listed although it gives the neutral value, so that choosing it does not count as an
    // unknown code.
    return ConvertCode<TOrvDehumificatorType>(
        Code, {{3200, dhtDx}, {3201, dhtDesiccant}, {3202, dhtUndefined}}, 100064);
}

TOrvDefrostingType DefrostingCodeToType(int Code)
{
    using enum TOrvDefrostingType;
    // 0 has a row of its own, so a case without defrosting reports no error.
    return ConvertCode<TOrvDefrostingType>(
        Code, {{0, rdftNone}, {2301, rdftElectrical}, {2302, rdftAirCooled}, {2303, rdftHotGas}}, 100067);
}

TOrvDefrostingControlType DefrostControlCodeToType(int Code)
{
    using enum TOrvDefrostingControlType;
    // Unlike the defrosting type, 0 has no row here and takes the fallback rdfcTimer.
    return ConvertCode<TOrvDefrostingControlType>(Code, {{2400, rdfcTimer}, {2401, rdfcThermostatic}}, 100068,
                                                  rdfcTimer);
}

TOrvAntiFoggingControlType AntiCondensationCodeToControl(int Code)
{
    using enum TOrvAntiFoggingControlType;
    return ConvertCode<TOrvAntiFoggingControlType>(
        Code, {{0, raftNone}, {2801, raft50pc}, {2802, raftProportional}}, 100069);
}
