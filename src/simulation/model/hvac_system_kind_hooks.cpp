// What each kind of HVAC system settles before it is written: the controls
// of zonal and single-zone units, the baseboard and terminal heat of the
// multizone systems' spaces, and a make-up air unit's supply to its space.
#include "framework/base/number_format.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/water_loops.h"

#include <algorithm>

namespace
{

// The terminal heat of a multizone system covers the largest temperature
// difference its spaces ask for, within reason.
constexpr double kMaxTerminalDeltaT = 100;

// The largest of the candidates given, 0 before any.
class TLargest
{
public:
    void Add(double Value)
    {
        FValue = FAny ? std::max(FValue, Value) : Value;
        FAny = true;
    }
    double Value() const { return FAny ? FValue : 0; }

private:
    double FValue = 0;
    bool FAny = false;
};

// a / b, 0 when b is 0.
double Ratio(double a, double b)
{
    return b == 0 ? 0 : a / b;
}

}  // namespace

void TOrvHvacCustomSystem::ExecuteZonal()
{
    FVentilationSystem.SetSetPointReset(true);
    FVentilationSystem.OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacFixed);
}

void TOrvHvacCustomSystem::ExecuteBaseBoard()
{
    FCoolingSystem->SetEnabled(false);
    TOrvCustomSource& ventilation = FHeatingSystem->Ventilation().Source();
    const TOrvBaseBoardHeating& baseBoard = FHeatingSystem->BaseBoard();
    ventilation.SetNominalPower(-1);
    ventilation.SetTypeOf(baseBoard.Source().TypeOf());
    if (!HasAirMakeUp())
        return;
    // The baseboards also warm the outside air the make-up unit delivers at
    // its cooling limit up to the space's set point.
    const double supplied = FsysAirMakeUp->CoolingSystem().LimitTemp();
    for (TOrvCustomThermalSpace* space : FThermalSpaces) {
        const TOrvCustomBuildingSpace* buildingSpace = space->BuildingSpace();
        const double setPoint = buildingSpace ? buildingSpace->HeatingSetPoint() : 0;
        space->SetBaseBoardRating(baseBoard.MultFactor() * space->OutsideAirFlow() *
                                      (setPoint - supplied + baseBoard.AjustmentFactor()) +
                                  space->BaseBoardRating());
    }
}

void TOrvHvacCustomSystem::ExecuteTerminalUnits()
{
    if (FTypeOf == TOrvHvacSystemType::sys13)
        FCoolingSystem->SetEnabled(false);
}

void TOrvHvacCustomSystem::ExecuteWaterLoopHeatPump()
{
    // The heat pumps' curves are those of what cools their loop: a tower
    // or the ground.
    const auto* loop = FBuilding ? dynamic_cast<const TOrvHpWaterLoop*>(FBuilding->HpWaterLoop()) : nullptr;
    const QString suffix = loop ? loop->Suffix() : QString();
    FCoolingSystem->GetCurves(suffix);
    FHeatingSystem->GetCurves(suffix);
}

double TOrvHvacCustomSystem::SpaceFlow(const TOrvCustomThermalSpace& Space) const
{
    return std::max(FVentilationSystem.Flow() * Space.SimulatedLoadRatio(1), Space.OutsideAirFlow());
}

void TOrvHvacCustomSystem::ExecuteConstantVolume()
{
    const TOrvBaseBoardHeating& baseBoard = FHeatingSystem->BaseBoard();
    const double factor = baseBoard.MultFactor();
    const bool baseBoardHeating = HasBaseboardHeating();
    const bool zoneHeat = HasZoneHeat();
    TLargest largest;
    for (TOrvCustomThermalSpace* space : FThermalSpaces) {
        const TOrvCustomBuildingSpace* buildingSpace = space->BuildingSpace();
        const double flow = SpaceFlow(*space);
        if (baseBoardHeating && zoneHeat) {
            largest.Add(buildingSpace ? buildingSpace->DeltaT3() : 0);
        } else if (baseBoardHeating) {
            if (!FsysDualDuct)
                space->SetBaseBoardRating(
                    static_cast<double>(Round(flow * factor * (buildingSpace ? buildingSpace->DeltaT2() : 0) +
                                              space->BaseBoardRating())));
            largest.Add(0);
        } else {
            const double rating = static_cast<double>(Round(
                flow * factor * (buildingSpace ? buildingSpace->DeltaT3() : 0) + space->BaseBoardRating()));
            space->SetBaseBoardRating(rating);
            // Read back through the capped rating.
            largest.Add(Ratio(space->BaseBoardRating(), flow * factor));
        }
    }
    FHeatingSystem->Terminal().SetDeltaT(std::min(largest.Value(), kMaxTerminalDeltaT));
}

void TOrvHvacCustomSystem::ExecuteVariableVolume()
{
    const TOrvBaseBoardHeating& baseBoard = FHeatingSystem->BaseBoard();
    const double factor = baseBoard.MultFactor();
    const double aperture = FVentilationSystem.VavBoxMinAperture();
    const bool baseBoardHeating = HasBaseboardHeating();
    const bool zoneHeat = HasZoneHeat();
    const bool reverseAction = GetThermostatType() == TOrvZoneThermostatType::ztReserveAction;
    TLargest largest;
    for (TOrvCustomThermalSpace* space : FThermalSpaces) {
        const TOrvCustomBuildingSpace* buildingSpace = space->BuildingSpace();
        const double flow = SpaceFlow(*space);
        double ratio = aperture;
        if (flow != 0) {
            const double byArea = space->AreaIP() * FVentilationSystem.AreaMinFlow() / flow;
            const double byOutsideAir = space->OutsideAirFlow() / flow;
            ratio = RoundHalfAwayFromZero(std::min(std::max({byArea, byOutsideAir, aperture}), 1.0), 4);
        }
        space->SetVavBoxRatio(ratio);
        const double minimumFlow = ratio * flow;
        if (baseBoardHeating && zoneHeat) {
            largest.Add(buildingSpace ? buildingSpace->DeltaT3() : 0);
        } else if (!baseBoardHeating) {
            // A reverse-action thermostat heats at full flow, another at the
            // box's minimum.
            const double heatingFlow = reverseAction ? flow : minimumFlow;
            const double deltaT = buildingSpace ? buildingSpace->DeltaT3() : 0;
            largest.Add(
                Ratio(space->BaseBoardRating() + factor * deltaT * heatingFlow, factor * heatingFlow));
        } else {
            if (!FsysDualDuct)
                space->SetBaseBoardRating(static_cast<double>(
                    Round(factor * (buildingSpace ? buildingSpace->DeltaT2() : 0) * minimumFlow +
                          space->BaseBoardRating())));
            largest.Add(0);
        }
    }
    FHeatingSystem->Terminal().SetDeltaT(std::min(largest.Value(), kMaxTerminalDeltaT));
}

void TOrvHvacCustomSystem::ExecuteSingleZone()
{
    FVentilationSystem.SetInputAirTemperatureMode(TOrvInputAirTemperatureMode::iatmConstant);
}

void TOrvHvacCustomSystem::ExecuteSysAm()
{
    FVentilationSystem.OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacFixed);
    EngineInputFile().addValue(QStringLiteral("pump_case"), WaterControlType());
    if (FBuildingSpaces.Count() == 0)
        return;
    // The unit delivers tempered air: its space heats up to the cooling
    // supply and cools down to the heating supply.
    TOrvCustomBuildingSpace* space = FBuildingSpaces.GetItem(0);
    space->SetHeatingSetPoint(FCoolingSystem->SupplyTemp());
    space->SetCoolingSetPoint(FHeatingSystem->SupplyTemp());
}
