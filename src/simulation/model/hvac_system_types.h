#pragma once

#include "framework/base/orv_types.h"

#include <QString>

// The HVAC system types, in their stored order; sysNil is the type not yet
// chosen.
enum class TOrvHvacSystemType
{
    sys0,
    sys1,
    sys2,
    sys3,
    sys4,
    sys5,
    sys6,
    sys7,
    sys8,
    sys9,
    sys10,
    sys11,
    sys12,
    sys13,
    sysNil,
};
constexpr int HvacSystemTypeCount = 15;

// The type of a stored ordinal; false for a number of no type.
bool HvacSystemTypeOf(int Ordinal, TOrvHvacSystemType& Type);
// The engine's system keyword ("PSZ", "VAVS", ...), and the caption of the
// type in a language (the English caption is the value name).
QString HvacSystemKeyword(TOrvHvacSystemType Type);
QString HvacSystemCaption(TOrvHvacSystemType Type, TOrvLanguage Language);

// How a type sets one of its kind flags.
enum class TOrvHvacKindRule
{
    No,
    Yes,
    // Built-up when the sub-type is sys5.
    WhenSubTypeIsSys5,
    // Make-up air when the ventilation supply is negative.
    WhenSupplyIsNegative,
    // Indirect when the system supplies others with outside air.
    WhenSupplyingOthers,
};

// The kind flags a type gives its systems.
struct TOrvHvacKindRules
{
    TOrvHvacKindRule Central, MultiZone, BuiltUp, DualDuct, Variable, MakeUpAir, Indirect;
};
const TOrvHvacKindRules& HvacKindRules(TOrvHvacSystemType Type);
