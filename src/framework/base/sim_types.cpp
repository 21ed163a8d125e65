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
    return EnergyTypeToHeatingType(HeatingSourceToEnergyType(value));
}

TOrvElectricalOrFuel HeatingSourceToElectricalOrFuel(TOrvHeatingSource value)
{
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
    const int index = static_cast<int>(value) - static_cast<int>(TOrvEnergyType::etElectricity);
    if (index < 0 || index >= static_cast<int>(EnergyHeatingValues.size()))
        throw ENoCaseForValue(static_cast<int>(value), QStringLiteral("EnergyUnitToKWh"));
    return EnergyHeatingValues[static_cast<std::size_t>(index)] / EnergyHeatingValues[0];
}
