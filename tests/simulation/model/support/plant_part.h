#pragma once

#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/plant_assignment.h"

// The plant part of a building's input written after its systems part, as
// an engine building writes it: the systems' values cleared, the plant
// assignment, then the central plant's heads, equipment and load
// assignment from cleared values and curve names.
inline void WritePlantPart(TOrvCustomBuilding& Building)
{
    TOrvInputFile& input = EngineInputFile();
    input.clear();
    Building.PlantAssignment().Execute();
    input.clear();
    input.clearCS();
    Building.Plant().Execute0();
    Building.Plant().Execute();
}
