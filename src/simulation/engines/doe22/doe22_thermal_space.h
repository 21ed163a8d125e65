#pragma once

#include "simulation/engines/doe2/doe2_thermal_space.h"

// A thermal space of a DOE-2.2 run: named by its place in the geometry,
// with its floor polygon.
class TOrvDoe22ThermalSpace : public TOrvDoe2ThermalSpace
{
public:
    // The geometric space's suffix when it has one, else the base's.
    QString GetTag2() const override;
    // With a geometry: the floor command of its level before the level's
    // first space, then its own polygon and place, in feet.
    void WriteFloorKeys() override;
};
