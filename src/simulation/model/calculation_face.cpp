/*
 * Turns the model's heating sources, pump controls and loop flows into the words that each engine
 * expects in its input. Each lookup first picks a table from the engine type, then uses the enum
 * value or the index as the position in it. The shared Word function does the range check, so a
 * position outside a table gives an empty text. No state is kept: the answers depend on TypeOf()
 * and the arguments alone, and some of them not even on the engine.
 */
#include "simulation/model/calculation_face.h"

#include <array>

namespace
{
using TSourceWords = std::array<const char*, 9>;  // by TOrvHeatingSource

QString Word(const char* const* words, size_t count, int index)
{
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (index < 0 || static_cast<size_t>(index) >= count)
        return QString();
    return QString::fromLatin1(words[index]);
}

QString SourceWord(const TSourceWords& words, TOrvHeatingSource Source)
{
    return Word(words.data(), words.size(), static_cast<int>(Source));
}

// The source tables are read by enum value, so a change in the order of TOrvHeatingSource must be
// made in each of them. Here positions 3 to 5 share one word; the fuel or meter word tells them
// apart.
constexpr TSourceWords kDoeHeatSource{"NONE",    "ELECTRIC",  "HOT-WATER", "FURNACE",  "FURNACE",
                                      "FURNACE", "HEAT-PUMP", "PROCESS",   "HOT-WATER"};
constexpr TSourceWords kEplusHeatSource{
    "None", "Electric", "HotWater", "Gas", "Gas", "Gas", "SingleSpeedDXHeatPump", "Other", "HotWater"};
constexpr TSourceWords kDoeFuel{"x",   "ELECTRIC", "HOT-WATER", "GAS",      "GAS",
                                "GAS", "x",        "PROCESS",   "HOT-WATER"};
constexpr TSourceWords kEplusFuel{"None",      "Electricity", "HotWater", "NaturalGas", "PropaneGas",
                                  "FuelOil#2", "x",           "Process",  "HotWater"};
constexpr TSourceWords kDoe22Fuel{"x", "ELEC", "x", "GAS", "GAS", "GAS", "HEAT-PUMP", "x", "x"};
// Three meters separate the fuels that DOE calls "GAS" alike: positions 3, 4 and 5 give M1, M2 and
// M3.
constexpr TSourceWords kMeters{"x", "M1", "x", "M1", "M2", "M3", "x", "M1", "x"};

using TFlowWords = std::array<const char*, 3>;
constexpr TFlowWords kPumpDoe{"x", "ONE-SPEED-PUMP", "VAR-SPEED-PUMP"};
constexpr TFlowWords kFlowDoe2{"x", "FIXED-FLOW", "VARIABLE-FLOW"};
constexpr TFlowWords kFlowDoe22{"x", "CONSTANT-FLOW", "VARIABLE-FLOW"};
constexpr TFlowWords kFlowEplusNone{"x", "x", "x"};
constexpr TFlowWords kFlowEplusHot{"None", "ConstantFlow", "VariableFlow"};
constexpr TFlowWords kFlowEplusChilled{"None", "ConstantPrimaryNoSecondary", "VariablePrimaryNoSecondary"};

QString FlowWord(const TFlowWords& words, int Index)
{
    return Word(words.data(), words.size(), Index);
}
}  // namespace

// DOE-2.2 alone has its own prefix for spaces; for the other engines spaces and zones share "ZC".
QString IOrvCalculation::TagSpace() const
{
    return GetIsDoe22() ? QStringLiteral("SP") : QStringLiteral("ZC");
}

QString IOrvCalculation::TagZone() const
{
    return QStringLiteral("ZC");
}

QString IOrvCalculation::GetPumpTypeKeyword(int Index) const
{
    return GetIsDoe() ? FlowWord(kPumpDoe, Index) : QString();
}

QString IOrvCalculation::GetHeatSourceKeyword(TOrvHeatingSource Source, bool Humidifier) const
{
    if (GetIsDoe())
        return SourceWord(kDoeHeatSource, Source);
    if (!GetIsEplus())
        return QString();
    // The humidifier flag is looked at only after the engine tests, so it changes nothing for the
    // DOE engines.
    if (Humidifier)
        return Source == TOrvHeatingSource::hsNone ? QStringLiteral("None") : QStringLiteral("ElectricSteam");
    return SourceWord(kEplusHeatSource, Source);
}

QString IOrvCalculation::GetFuelKeyword(TOrvHeatingSource Source) const
{
    // Both DOE engines take the DOE words here; the separate DOE-2.2 words come from
    // GetFuelKeyword22.
    if (GetIsDoe())
        return SourceWord(kDoeFuel, Source);
    return GetIsEplus() ? SourceWord(kEplusFuel, Source) : QString();
}

QString IOrvCalculation::GetFuelKeyword22(TOrvHeatingSource Source)
{
    return SourceWord(kDoe22Fuel, Source);
}

QString IOrvCalculation::GetLoopFlowKeyword(TOrvWaterLoopType Loop, int Index) const
{
    switch (TypeOf()) {
    case TOrvCalculationType::ctDOE2:
        return FlowWord(kFlowDoe2, Index);
    case TOrvCalculationType::ctDOE22:
        return FlowWord(kFlowDoe22, Index);
    case TOrvCalculationType::ctEPlus:
        // An undefined loop type has no flow word, so flows 0 to 2 all give "x".
        if (Loop == TOrvWaterLoopType::wltUndefined)
            return FlowWord(kFlowEplusNone, Index);
        if (Loop == TOrvWaterLoopType::wltChilled || Loop == TOrvWaterLoopType::wltChilledDummy)
            return FlowWord(kFlowEplusChilled, Index);
        return FlowWord(kFlowEplusHot, Index);
    case TOrvCalculationType::ctUndefined:
        break;
    }
    return QString();
}

// The engine is not consulted: this table answers for all of them unless a calculation class
// overrides the method.
QString IOrvCalculation::GetMeterName(TOrvHeatingSource Source) const
{
    return SourceWord(kMeters, Source);
}
