// What a water loop answers of the plant it serves: the heat rejection it
// sends its heat to, the boiler behind the heat-pump loop, and the rules of
// the loops that exist only for the plant.
#include "framework/template/input_file.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/water_loops.h"

#include <algorithm>
#include <cmath>

TOrvCoolingTower* TOrvCustomWaterLoop::GetCoolingTower() const
{
    return FBuilding ? FBuilding->Plant().HeatRejections().CoolingTower() : nullptr;
}

TOrvGeothermalExchange* TOrvCustomWaterLoop::GetGeoThermalExchange() const
{
    return FBuilding ? FBuilding->Plant().HeatRejections().GeoThermalExchange() : nullptr;
}

// The tower takes precedence: a loop that uses both gets the tower, and a missing tower gives null
// without trying the exchange.
TOrvCustomHeatRejection* TOrvCustomWaterLoop::HeatRejection() const
{
    if (UseCoolingTower())
        return CoolingTower();
    return UseGeothermalExchange() ? GeoThermalExchange() : nullptr;
}

// The plant keeps the simulated flow by loop type, so the loop only passes its own type on;
// without a building the flow is 0.
double TOrvCustomWaterLoop::GetSimulatedPumpFlowRate() const
{
    return FBuilding ? FBuilding->Plant().GetSimulatedLoopPumpRatedFlowRate(FTypeOf) : 0;
}

bool TOrvChilledWaterLoop::GetUseGeothermalExchange() const
{
    return Building() && Building()->Plant().NeedGeoThermalExchange();
}

bool TOrvChilledWaterLoop::GetUseCoolingTower() const
{
    return Building() && Building()->Plant().NeedCoolingTower();
}

// Returns a reference, so there is no null answer: the loop must belong to a building before this
// or Execute() is called.
TOrvBoilerHPloop& TOrvHpWaterLoop::Boiler() const
{
    return Building()->PlantAssignment().BoilerHP();
}

// The heat-pump loop looks its tower and exchange up in the plant assignment, where the base loop
// asks the plant itself.
TOrvCoolingTower* TOrvHpWaterLoop::GetCoolingTower() const
{
    return Building() ? Building()->PlantAssignment().HeatRejections().CoolingTower() : nullptr;
}

TOrvGeothermalExchange* TOrvHpWaterLoop::GetGeoThermalExchange() const
{
    return Building() ? Building()->PlantAssignment().HeatRejections().GeoThermalExchange() : nullptr;
}

// The boiler's keys and its own pass come between the common loop part and the heat-pump keys.
// ExecuteSystem() writes the loop's keys without touching the boiler.
void TOrvHpWaterLoop::Execute()
{
    TOrvCustomWaterLoop::Execute();
    TOrvBoilerHPloop& boiler = Boiler();
    boiler.ExecuteKeys();
    boiler.Execute();
    WriteHeatPumpKeys();
}

void TOrvHpWaterLoop::ExecuteSystem()
{
    WriteKeys();
    WriteHeatPumpKeys();
}

void TOrvHpWaterLoop::WriteHeatPumpKeys() const
{
    TOrvInputFile& input = EngineInputFile();
    const QString tag = Tag();
    input.addValue(tag + QStringLiteral("DIM"), FWaterFlow);
    input.addText(tag + QStringLiteral("CTRL"), WaterPumpFlowTag());
    input.addValue(tag + QStringLiteral("VOLUME"), FFluidVolume);
    input.addValue(tag + QStringLiteral("T_MIN"), TempMinFluid());
    input.addText(tag + QStringLiteral("VALVE"), IsolationValveTag());
    // One cooling loop tag fills both keys, so CH_HP and RF_HP cannot differ.
    input.addText(tag + QStringLiteral("CH_HP"), CoolingLoopTag());
    input.addText(tag + QStringLiteral("RF_HP"), CoolingLoopTag());
}

// The pipe part grows with the square root of the served area and is capped by MaxHead(0). The
// heads of the tower and the exchange are added after the cap, so the total may exceed it: a pipe
// part of 50 capped at 40 plus a tower head of 10 gives 50. An undefined loop type or no area
// gives 0.
double TOrvHpWaterLoop::GetHeadPressure() const
{
    const double area = SystemsArea(2);
    if (FCoolingLoopType == TOrvHeatRejectionType::hwltUndefined || area <= 0)
        return 0;
    double head = std::min(std::sqrt(area) * AjustmentFactor(0) * DeltaP(), MaxHead(0));
    if (UseCoolingTower() && CoolingTower())
        head += CoolingTower()->HeadPressureHP();
    if (UseGeothermalExchange() && GeoThermalExchange())
        head += GeoThermalExchange()->HeadPressureHP();
    return head;
}

bool TOrvDHWaterLoop::GetEnabled() const
{
    return Building() && Building()->PlantAssignment().DomesticHotWater().GetEnabled();
}

// The loop type must match as well as the plant's need, so a cooled loop uses the tower or the
// exchange, not both. Any other type uses neither and is therefore disabled by GetEnabled().
bool TOrvCooledWaterLoop::GetUseCoolingTower() const
{
    return TypeOf() == TOrvWaterLoopType::wltCooled && Building() && Building()->Plant().NeedCoolingTower();
}

bool TOrvCooledWaterLoop::GetUseGeothermalExchange() const
{
    return TypeOf() == TOrvWaterLoopType::wltCooledGeo && Building() &&
           Building()->Plant().NeedGeoThermalExchange();
}

bool TOrvCooledWaterLoop::GetEnabled() const
{
    return UseCoolingTower() || UseGeothermalExchange();
}

// The head is entirely that of the rejection the loop serves, 0 when there is none.
double TOrvCooledWaterLoop::GetHeadPressure() const
{
    const TOrvCustomHeatRejection* rejection = HeatRejection();
    return rejection ? rejection->HeadPressure() : 0;
}

// Reset needs a tower with both wet-bulb regulation and a variable speed drive; one without the
// other gives false.
bool TOrvCooledWaterLoop::GetTempReset() const
{
    const TOrvCoolingTower* tower = CoolingTower();
    return tower && tower->RegulationMode() == TOrvWaterTowerRegulation::wtrWetBulbReset &&
           tower->VariableSpeedDrive();
}
