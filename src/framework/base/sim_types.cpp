/*
 * Maps energy types, heating sources, stored cooking codes and water loops onto each other, and
 * calculation engines to and from their tags. The energy type is the hub: conversions from a
 * heating source or a cooking code go to it first and then on to the wanted kind. Values without a
 * counterpart end in a neutral result, except in EnergyUnitToKWh, which raises. Two lookups index
 * an array by enumerator value, so the enum order and the array order must change together.
 */
#include "framework/base/sim_types.h"

#include "framework/base/orv_exception.h"

#include <utility>

namespace
{

// The heating sources that burn or use one energy, both ways.
constexpr std::pair<TOrvHeatingSource, TOrvEnergyType> SourceEnergies[] = {
    {TOrvHeatingSource::hsElectricity, TOrvEnergyType::etElectricity},
    {TOrvHeatingSource::hsNaturalGas, TOrvEnergyType::etNaturalGas},
    {TOrvHeatingSource::hsPropane, TOrvEnergyType::etPropane},
    {TOrvHeatingSource::hsMazoutOil, TOrvEnergyType::etMazoutOil},
};

// By calculation type, undefined first.
constexpr std::array<const char*, 4> CalculationTypeTags{"", "DOE2", "EPLUS", "DOE22"};

}  // namespace

TOrvHeatingType EnergyTypeToHeatingType(TOrvEnergyType value)
{
    switch (value) {
    case TOrvEnergyType::etElectricity:
        return TOrvHeatingType::htElectric;
    case TOrvEnergyType::etNaturalGas:
    case TOrvEnergyType::etPropane:
    case TOrvEnergyType::etMazoutOil:
        return TOrvHeatingType::htFuel;
    // Diesel oil, coal and steam land here too, not under htFuel.
    default:
        return TOrvHeatingType::htNone;
    }
}

TOrvElectricalOrFuel EnergyTypeToElectricalOrFuel(TOrvEnergyType value)
{
    switch (value) {
    case TOrvEnergyType::etElectricity:
        return TOrvElectricalOrFuel::uElectrical;
    case TOrvEnergyType::etNaturalGas:
    case TOrvEnergyType::etPropane:
    case TOrvEnergyType::etMazoutOil:
        return TOrvElectricalOrFuel::uFuel;
    default:
        return TOrvElectricalOrFuel::uBoth;
    }
}

TOrvEnergyType HeatingSourceToEnergyType(TOrvHeatingSource value)
{
    for (const auto& [source, energy] : SourceEnergies)
        if (source == value)
            return energy;
    // Hot water and heat pump have no single energy in the table, so they come out as etOther.
    return TOrvEnergyType::etOther;
}

TOrvHeatingSource EnergyTypeToHeatingSource(TOrvEnergyType value)
{
    for (const auto& [source, energy] : SourceEnergies)
        if (energy == value)
            return source;
    return TOrvHeatingSource::hsNone;
}

TOrvHeatingType HeatingSourceToHeatingType(TOrvHeatingSource value)
{
    // A source missing from the table passes through etOther and ends as htNone: hsHeatPump does.
    return EnergyTypeToHeatingType(HeatingSourceToEnergyType(value));
}

TOrvElectricalOrFuel HeatingSourceToElectricalOrFuel(TOrvHeatingSource value)
{
    // Here the same detour through etOther ends as uBoth.
    return EnergyTypeToElectricalOrFuel(HeatingSourceToEnergyType(value));
}

TOrvEnergyType CookingSourceToEnergyType(int value)
{
    switch (value) {
    case 0:
        return TOrvEnergyType::etElectricity;
    case 1:
        return TOrvEnergyType::etNaturalGas;
    case 2:
        return TOrvEnergyType::etPropane;
    default:
        return TOrvEnergyType::etOther;
    }
}

TOrvHeatingSource CookingSourceToHeatingSource(int value)
{
    // An unknown cooking code, such as 3, becomes etOther and then hsNone.
    return EnergyTypeToHeatingSource(CookingSourceToEnergyType(value));
}

TOrvHeatingType CookingSourceToHeatingType(int value)
{
    return EnergyTypeToHeatingType(CookingSourceToEnergyType(value));
}

TOrvHeatingSource WaterLoopTypeToHeatingSource(TOrvWaterLoopType value)
{
    switch (value) {
    case TOrvWaterLoopType::wltHot:
        return TOrvHeatingSource::hsHotWater;
    case TOrvWaterLoopType::wltHotLT:
        return TOrvHeatingSource::hsHotLtWater;
    default:
        return TOrvHeatingSource::hsNone;
    }
}

double EnergyUnitToKWh(TOrvEnergyType value)
{
    // Counts from etElectricity, so etElectricity to etMazoutOil must stay consecutive and in the
    // order of EnergyHeatingValues. etOther gives -1 and etDieselOil gives 4, both outside the
    // table.
    const int index = static_cast<int>(value) - static_cast<int>(TOrvEnergyType::etElectricity);
    if (index < 0 || index >= static_cast<int>(EnergyHeatingValues.size()))
        throw ENoCaseForValue(static_cast<int>(value), QStringLiteral("EnergyUnitToKWh"));
    // Dividing by the Btu of one kWh turns Btu into kWh: natural gas gives 35290 / 3412.969, about
    // 10.34 kWh per m³, and electricity exactly 1.
    return EnergyHeatingValues[static_cast<std::size_t>(index)] / EnergyHeatingValues[0];
}
QString CalculationTypeTag(TOrvCalculationType Type)
{
    // A negative value turns into a huge unsigned one, so the single upper check covers both ends.
    const auto index = static_cast<std::size_t>(Type);
    return index < CalculationTypeTags.size() ? QString::fromLatin1(CalculationTypeTags[index]) : QString();
}

TOrvCalculationType CalculationTypeOfTag(QStringView Tag)
{
    // The position found is cast straight to the enum, so the tags must keep its order. Whole
    // texts are compared, so "doe22" is not taken for DOE2.
    for (std::size_t index = 1; index < CalculationTypeTags.size(); ++index)
        if (Tag.compare(QLatin1String(CalculationTypeTags[index]), Qt::CaseInsensitive) == 0)
            return static_cast<TOrvCalculationType>(index);
    return TOrvCalculationType::ctUndefined;
}
