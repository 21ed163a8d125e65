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

// The plant part of a DOE-2.2 input, written after the kept loads part and
// before the systems: curve names cleared, the plant's heads (after the
// assignment's logic), the plant assignment, then the central plant.
inline void WriteDoe22PlantPart(TOrvCustomBuilding& Building)
{
    EngineInputFile().clearCS();
    Building.Plant().Execute0();
    Building.PlantAssignment().Execute();
    Building.Plant().Execute();
}

// The plant part of an EnergyPlus input comes in two pieces: the heads,
// written before anything else of the pass, and after the systems the
// plant assignment then the central plant, the values of the earlier
// parts kept.
inline void WriteEplusPlantHeads(TOrvCustomBuilding& Building)
{
    Building.Plant().Execute0();
}
inline void WriteEplusPlantRest(TOrvCustomBuilding& Building)
{
    Building.PlantAssignment().Execute();
    Building.Plant().Execute();
}
