#pragma once

#include "simulation/model/building_space.h"

// A building space of a DOE-2 or DOE-2.2 run.
class TOrvDoe2BuildingSpace : public TOrvCustomBuildingSpace
{
public:
    explicit TOrvDoe2BuildingSpace(TOrvCustomBuilding* Building) : TOrvCustomBuildingSpace(Building) {}
};
