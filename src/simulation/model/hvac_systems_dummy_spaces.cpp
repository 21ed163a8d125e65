// The dummy spaces that make-up air units stand for in the loads input.
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/thermal_space.h"

void TOrvHvacSystemItems::AddDummySpace()
{
    for (TOrvHvacCustomSystem* system : *this) {
        if (!system->IsSysAm() || !system->AddDummySpace())
            continue;
        // The space the engine system just made for it comes last among
        // those it serves; its loads are the dummy space's, not those of a
        // space the unit supplies.
        TOrvCustomBuildingSpace* space =
            system->BuildingSpaces().Count() > 0
                ? system->BuildingSpaces().GetItem(system->BuildingSpaces().Count() - 1)
                : nullptr;
        if (space == nullptr || space->ThermalSpaces().Count() == 0)
            continue;
        TOrvInputFile& input = EngineInputFile();
        input.addText(QStringLiteral("TAG"), space->ThermalSpaces().GetItem(0)->TagLoads());
        input.addText(QStringLiteral("TZNAME"), space->Name());
        input.AddSection(QStringLiteral("LOAD.Z3"), false);
    }
}
