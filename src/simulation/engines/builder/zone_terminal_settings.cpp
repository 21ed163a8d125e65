/*
 * Writes a zone's terminal and perimeter heating choices into the system that serves it, whether
 * that is the central system or one made for the zone. The terminal type decides which part of the
 * system is touched: the terminal source for electric and hot water, the ventilation source and
 * sometimes the cooling for the others. Powers follow, and a system of the zone's own also gets
 * its efficiencies, which depend on the source chosen before them.
 */
#include "document/core/hvac_code_converters.h"
#include "simulation/engines/builder/zone_mapping_steps.h"
#include "simulation/engines/builder/zone_system_assignment.h"
#include "simulation/model/heating_source.h"
#include "simulation/model/hvac_system.h"

namespace
{

using namespace ZoneTerminal;

// The heating of a packaged unit or a fan coil runs only when the zone asks
// for it.
TOrvHeatingSource AskedHeatingSource(const TZoneBuild& Build, TOrvHeatingSource Converted)
{
    return Build.Flag(u"ZonesCVCTerminalHeatingEnabled") ? Converted : TOrvHeatingSource::hsNone;
}

void ApplyTerminalType(const TZoneBuild& Build, TOrvHvacCustomSystem& System)
{
    TOrvHvacCustomHeatingSystem& heating = System.HeatingSystem();
    TOrvCustomSource& ventilation = heating.Ventilation().Source();
    TOrvHvacCustomCoolingSystem& cooling = System.CoolingSystem();
    const bool coolingEnabled = Build.Flag(u"ZonesCVCTerminalCoolingEnabled");
    switch (Build.Id(u"ZonesCVCTerminalHeatingType")) {
    case NoTerminal:
        heating.Terminal().Source().SetTypeOf(TOrvHeatingSource::hsNone);
        break;
    case Electric:
        heating.Terminal().Source().SetTypeOf(TOrvHeatingSource::hsElectricity);
        break;
    case HotWater:
        heating.Terminal().Source().SetTypeOf(TOrvHeatingSource::hsHotWater);
        break;
    case HeatPump:
        ventilation.SetTypeOf(TOrvHeatingSource::hsHeatPump);
        cooling.SetEnabled(coolingEnabled);
        break;
    case UnitHeater:
        ventilation.SetTypeOf(TerminalHeatingEnergyCodeToSource(Build.Id(u"ZonesCVCTerminalHeatingEnergy")));
        break;
    case PackagedUnit: {
        const TOrvHeatingSource converted =
            TerminalHeatingEnergyCodeToSource(Build.Id(u"ZonesCVCTerminalHeatingEnergy"));
        ventilation.SetTypeOf(AskedHeatingSource(Build, converted));
        cooling.SetEnabled(coolingEnabled);
        // Cooling follows the converted energy, not the source after the heating switch, so a heat
        // pump unit with its heating turned off still cools as a heat pump.
        cooling.SetTypeOfSource(converted == TOrvHeatingSource::hsHeatPump
                                    ? TOrvCoolingSourceType::cstHeatPump
                                    : TOrvCoolingSourceType::cstDx);
        break;
    }
    case FanCoil:
        ventilation.SetTypeOf(AskedHeatingSource(
            Build, TerminalHeatingEnergyCodeToSource(Build.Id(u"ZonesCVCTerminalHeatingEnergy"))));
        cooling.SetEnabled(coolingEnabled);
        break;
    default:
        break;
    }
}

void ApplyPerimeterType(const TZoneBuild& Build, TOrvCustomSource& BaseBoard)
{
    switch (Build.Integer(u"ZonesCVCTerminalPerimHeatingType")) {
    case PerimeterNone:
        BaseBoard.SetTypeOf(TOrvHeatingSource::hsNone);
        break;
    case PerimeterHotWater:
        BaseBoard.SetTypeOf(TOrvHeatingSource::hsHotWater);
        break;
    case PerimeterElectric:
        BaseBoard.SetTypeOf(TOrvHeatingSource::hsElectricity);
        break;
    // An unlisted code leaves the source as it was, but the power below is still written.
    default:
        break;
    }
    BaseBoard.SetNominalPower(Build.Number(u"ZonesCVCTerminalPerimHeatingPower"));
}

// The zone gives fuel efficiencies in per cent, others as coefficients,
// and the cooling's in Btu/h per watt.
void ApplyOwnEfficiencies(const TZoneBuild& Build, TOrvHvacCustomSystem& System)
{
    TOrvHvacCustomHeatingSystem& heating = System.HeatingSystem();
    TOrvCustomSource& ventilation = heating.Ventilation().Source();
    const double e = Build.Number(u"ZonesCVCTerminalHeatingEfficiency");
    // Zero or less is stored as 0, which also avoids dividing by it.
    if (e <= 0)
        heating.SetEfficiency(0);
    else if (ventilation.IsFuel())
        ventilation.SetFuelEfficiency(1 / (e / 100));
    else
        heating.SetEfficiency(1 / e);
    const double c = Build.Number(u"ZonesCVCTerminalCoolingEfficiency");
    // The rating is first made a plain coefficient: at about 3.412 Btu/h per watt, 10.236 becomes
    // 3 and is stored as 0.333.
    System.CoolingSystem().SetEfficiency(c > 0 ? 1 / (c / BtuhPerWatt) : 0);
}

}  // namespace

void ApplyTerminalSettings(const TZoneBuild& Build, TOrvHvacCustomSystem& System, bool Own)
{
    if (Own)
        System.VentilationSystem().SetSetPointReset(true);
    // This must come before ApplyOwnEfficiencies, which asks the ventilation source set here
    // whether it is a fuel to choose between per cent and coefficient.
    ApplyTerminalType(Build, System);
    System.HeatingSystem().Terminal().Source().SetNominalPower(Build.Number(u"ZonesCVCTerminalHeatingPower"));
    ApplyPerimeterType(Build, System.HeatingSystem().BaseBoard().Source());
    if (Own)
        ApplyOwnEfficiencies(Build, System);
}
