/*
 * Writes each space's set points, then its heating and cooling schedules, and only then lets its
 * thermal spaces write theirs, so a space's records come before those of its parts.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/thermal_spaces.h"

void TOrvCustomBuildingSpace::ExecuteSystem()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("CH_T"), FHeatingSetPoint);
    input.addValue(QStringLiteral("RF_T"), GetCoolingSetPoint());
    FHeatingSchedule.Execute();
    FCoolingSchedule.Execute();
    ExecuteSystem2();
    ThermalSpaces().ExecuteSystem();
}

void TOrvBuildingSpaceItems::ExecuteSystem() const
{
    for (TOrvCustomBuildingSpace* space : *this)
        space->ExecuteSystem();
}
