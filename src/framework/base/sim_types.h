#pragma once

#include <QString>
#include <QStringView>

#include <array>

// The energy kinds of the building-simulation model that the shared
// mappings below need; the simulation model declares its other kinds.

enum class TOrvEnergyType
{
    etOther,
    etElectricity,
    etNaturalGas,
    etPropane,
    etMazoutOil,
    etDieselOil,
    etCoal,
    etChilledWater,
    etSteam,
    etMethanol,
    etSite,
    etSource,
    etTotal,
};

enum class TOrvHeatingSource
{
    hsNone,
    hsElectricity,
    hsHotWater,
    hsNaturalGas,
    hsPropane,
    hsMazoutOil,
    hsHeatPump,
    hsProcess,
    hsHotLtWater,
};

enum class TOrvHeatingType
{
    htNone,
    htElectric,
    htFuel,
};

enum class TOrvElectricalOrFuel
{
    uElectrical,
    uFuel,
    uBoth,
};

enum class TOrvWaterLoopType
{
    wltUndefined,
    wltHot,
    wltChilled,
    wltHeatPump,
    wltHotLT,
    wltDHW,
    wltCooled,
    wltChilledDummy,
    wltCooledGeo,
};

// Btu per unit of etElectricity (kWh), etNaturalGas (m³), etPropane (litre)
// and etMazoutOil (litre), in that order.
inline constexpr std::array<double, 4> EnergyHeatingValues{3412.969, 35290.0, 24200.0, 36975.0};

TOrvHeatingType EnergyTypeToHeatingType(TOrvEnergyType value);
TOrvElectricalOrFuel EnergyTypeToElectricalOrFuel(TOrvEnergyType value);
TOrvEnergyType HeatingSourceToEnergyType(TOrvHeatingSource value);
TOrvHeatingSource EnergyTypeToHeatingSource(TOrvEnergyType value);
TOrvHeatingType HeatingSourceToHeatingType(TOrvHeatingSource value);
TOrvElectricalOrFuel HeatingSourceToElectricalOrFuel(TOrvHeatingSource value);

// Cooking energy as stored: 0 electricity, 1 natural gas, 2 propane.
TOrvEnergyType CookingSourceToEnergyType(int value);
TOrvHeatingSource CookingSourceToHeatingSource(int value);
TOrvHeatingType CookingSourceToHeatingType(int value);

TOrvHeatingSource WaterLoopTypeToHeatingSource(TOrvWaterLoopType value);

// kWh per unit of energy of etElectricity to etMazoutOil; any other energy
// type has no heating value and raises ENoCaseForValue.
double EnergyUnitToKWh(TOrvEnergyType value);

// The calculation engines, in their stored order.
enum class TOrvCalculationType
{
    ctUndefined,
    ctDOE2,
    ctEPlus,
    ctDOE22,
};

// The engine's tag, which names its folder, the prefix of its run-option
// files and the settings' choice of engine: "DOE2", "EPLUS", "DOE22";
// empty for ctUndefined and any value outside the type.
QString CalculationTypeTag(TOrvCalculationType Type);
// The engine of a tag, letter case ignored; ctUndefined for any other text.
TOrvCalculationType CalculationTypeOfTag(QStringView Tag);

// The end uses of a building's consumption, in their stored order.
enum class TOrvUsageID
{
    ueUnknown,
    ueAreaLights,
    ueTaskLights,
    ueExtLights,
    ueMiscEquipmt,
    ueSourceUses,
    ueSpaceHeat,
    ueSpaceCool,
    ueHeatReject,
    uePumpsMisc,
    ueVentFans,
    ueRefrigeration,
    ueSupplmtHeat,
    ueDomHotWater,
    ueExtMisc,
    ueCogeneration,
    ueCooking,
    ueOther,
    ueTotal,
};
