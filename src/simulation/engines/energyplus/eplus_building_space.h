#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/model/building_space.h"
#include "simulation/model/thermal_zone.h"
#include "simulation/project/geometry/geometric_space.h"

// A thermal zone of an EnergyPlus space.
class TOrvEplusThermalZone : public TOrvCustomThermalZone
{
public:
    using TOrvCustomThermalZone::TOrvCustomThermalZone;
};

// A building space of an EnergyPlus run, with the geometric spaces a
// non-geometric geometry makes for it (not owned).
class TOrvEplusBuildingSpace : public TOrvCustomBuildingSpace
{
public:
    TOrvEplusBuildingSpace() = default;
    explicit TOrvEplusBuildingSpace(TOrvCustomBuilding* Building) : TOrvCustomBuildingSpace(Building) {}

    TOrvObjectViewOf<TOrvGeometricSpace>& GeometricSpaces() { return FGeometricSpaces; }

protected:
    std::unique_ptr<TOrvCustomThermalZone> MakeThermalZone(TOrvOrientation Direction) override
    {
        return std::make_unique<TOrvEplusThermalZone>(Direction, this);
    }

private:
    TOrvObjectViewOf<TOrvGeometricSpace> FGeometricSpaces;
};
