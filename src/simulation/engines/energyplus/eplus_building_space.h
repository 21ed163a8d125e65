#pragma once

#include "framework/model/orv_object_list_of.h"
#include "simulation/engines/energyplus/eplus_thermal_zone.h"
#include "simulation/model/building_space.h"
#include "simulation/project/geometry/absolute_bounds.h"
#include "simulation/project/geometry/box_source.h"
#include "simulation/project/geometry/geometric_space.h"

// The geometric spaces a geometry without a plan makes for one building
// space (not owned), with their bounds.
class TOrvEplusGeometricSpaces : public TOrvObjectViewOf<TOrvGeometricSpace>, public TOrvAbsoluteBounds
{
public:
    // The bounds of the spaces' outlines, in m.
    void SumBounds();
};

// A building space of an EnergyPlus run. Without a geometry of its own it
// gives each of its thermal spaces a box of the building's geometry, and
// keeps the geometric spaces made for it.
class TOrvEplusBuildingSpace : public TOrvCustomBuildingSpace, public IOrvBoxSource
{
public:
    TOrvEplusBuildingSpace() = default;
    explicit TOrvEplusBuildingSpace(TOrvCustomBuilding* Building) : TOrvCustomBuildingSpace(Building) {}

    TOrvEplusGeometricSpaces& GeometricSpaces() { return FGeometricSpaces; }
    const TOrvEplusGeometricSpaces& GeometricSpaces() const { return FGeometricSpaces; }

    // The base's listing, then the geometric spaces under the class name.
    void Vlist(TOrvvarList& sl) override;
    using TOrvCustomBuildingSpace::Vlist;
    // The base's loads, the pending schedules and curves, the occupants'
    // activity schedule (not for a plenum), then each thermal space's loads.
    void Execute() override;
    // The base's step; without a geometry of its own the building's box
    // geometry then makes a box for each thermal space.
    void AddThermalSpaces() override;
    // Without a geometry of its own, the extent of its boxes (m).
    double GetLength() const override;
    double GetWidth() const override;
    // The base's step, then the zone's thermostat unless the space is a
    // return-air plenum or a "bis" space.
    void ExecuteSystem2() override;
    // The base's materials, then the layers of the windows whose glazing
    // is not one of the library's.
    void ExecuteMat() override;

    // What the box geometry reads (ft, ft²).
    double OutsideWallHeight() const override;
    double UnderGroundWallHeight() const override;
    double UnderGroundWallArea() const override;
    double UnderGroundWallLength() const override;
    bool IsUnderGround() const override { return TOrvCustomBuildingSpace::IsUnderGround(); }
    double Area() const override { return GetArea(); }
    double WindowToWallRatio(TOrvOrientation Direction) const override
    {
        return TOrvCustomBuildingSpace::WindowToWallRatio(Direction);
    }
    int ThermalSpaceCount() const override;
    TOrvCustomThermalSpace* ThermalSpace(int Index) const override;
    double RoofDim(const TOrvCustomThermalSpace& Space) const override;
    void AddGeometricSpace(TOrvGeometricSpace* Space) override;

    // The hours with unmet set points of its thermal spaces' zones
    // (eplus_thermal_space_results.cpp).
    double GetUnderSizingHours(int Mode) const override;

protected:
    std::unique_ptr<TOrvCustomThermalZone> MakeThermalZone(TOrvOrientation Direction) override
    {
        return std::make_unique<TOrvEplusThermalZone>(Direction, this);
    }

private:
    bool HasOwnGeometry() const;

    TOrvEplusGeometricSpaces FGeometricSpaces;
};
