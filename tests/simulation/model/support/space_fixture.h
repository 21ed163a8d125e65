#pragma once

#include "simulation/model/building_spaces.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/model/thermal_spaces.h"

#include <gtest/gtest.h>

// A building without geometry whose calculation type a test chooses, and
// its spaces, numbered from 1.
class SpaceFixture : public ::testing::Test
{
protected:
    explicit SpaceFixture(TOrvCalculationType Type = TOrvCalculationType::ctDOE22) : calculation(Type) {}

    TOrvCustomBuildingSpace& AddSpace()
    {
        auto made = std::make_unique<TOrvCustomBuildingSpace>(&building);
        TOrvCustomBuildingSpace& space = *made;
        building.BuildingSpaces().Add(std::move(made));
        space.SetRefNo(building.BuildingSpaces().Count());
        return space;
    }

    // Four walls of the same height and area.
    static void SetWalls(TOrvCustomBuildingSpace& Space, double Height, double Area)
    {
        Space.OutsideWalls().SetHeight(Height);
        for (TOrvCustomOutsideSurface* wall : Space.OutsideWalls())
            wall->SetArea(Area);
    }

    // A defined geometry of one geometric space, suffix "-1-1".
    void InstallOneGeometricSpace(bool Plenum = false)
    {
        project.MakeGeometry = [Plenum](int) -> std::unique_ptr<IOrvBuildingGeometry> {
            auto geometry = std::make_unique<TFakeGeometry>();
            geometry->Defined = true;
            geometry->Spaces.push_back(
                std::make_unique<TFakeGeometricSpace>(QStringLiteral("-1-1"), QString(), Plenum));
            return geometry;
        };
        building.NewGeometry(1);
    }

    TFakeProject project;
    TFakeCalculation calculation;
    TStubBuilding building{&project, nullptr, &calculation};
};
