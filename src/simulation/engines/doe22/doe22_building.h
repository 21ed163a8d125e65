#pragma once

#include "simulation/engines/doe2/doe2_building.h"

#include <vector>

// The building of one DOE-2.2 run: the DOE-2 building whose input holds the
// whole building in one run, with the floors it has written.
class TOrvDoe22Building : public TOrvDoe2Building
{
public:
    using TOrvDoe2Building::TOrvDoe2Building;

    // Per level of the geometry: its floor keys have been written.
    const std::vector<bool>& FloorDefined() const { return FFloorDefined; }

private:
    std::vector<bool> FFloorDefined;
};
