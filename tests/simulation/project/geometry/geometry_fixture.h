#pragma once

#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_space.h"

#include <gtest/gtest.h>

#include <vector>

namespace geometry_fixture
{

// A space of the geometry over a counter-clockwise plan polygon placed at
// Origin: walls with their windows over each edge (Codes gives each edge's
// code, exterior -1 by default), then a bottom and a top of the given types
// at the polygon's height.
inline TOrvGeometricSpace* AddSpace(TOrvCustomBuildingGeometry& geometry, int Level, int Section,
                                    const aTOrvxyzValues& Points, const rTOrvxyzValues& Origin,
                                    std::vector<int> Codes = {},
                                    TOrvEnveloppeSurfaceType Bottom = TOrvEnveloppeSurfaceType::estUndefined,
                                    TOrvEnveloppeSurfaceType Top = TOrvEnveloppeSurfaceType::estUndefined,
                                    bool Plenum = false, bool UnderGround = false)
{
    TOrvGeometricSpace* space = geometry.NewGeometricSpace();
    space->SetLevelNo(Level);
    space->SetSectionNo(Section);
    space->SetIsPlenum(Plenum);
    space->SetIsUnderGround(UnderGround);
    space->Vertices().SetOrigin(Origin);
    for (const rTOrvxyzValues& point : Points)
        space->Vertices().AddNew(point);
    space->Vertices().ExecuteSum();
    if (Codes.empty())
        Codes.assign(Points.size(), -1);
    space->Boundary = Codes;
    space->AddWallsAndWindows();
    const double height = Plenum        ? geometry.PlenumHeight()
                          : UnderGround ? geometry.UnderGroundHeight()
                                        : geometry.WallsHeight();
    const auto n = static_cast<int>(Points.size());
    if (Bottom != TOrvEnveloppeSurfaceType::estUndefined)
        space->NewFloorOrCeiling(Bottom, n, Points, 0.0);
    if (Top != TOrvEnveloppeSurfaceType::estUndefined)
        space->NewFloorOrCeiling(Top, n, Points, height);
    return space;
}

inline aTOrvxyzValues Rectangle(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}};
}

// A geometry read from an engine input: its space of that name, its
// surface of that alternative name; none when it has none.
inline TOrvGeometricSpace* SpaceNamed(TOrvCustomBuildingGeometry& Geometry, const char* Name)
{
    return Geometry.GeometricSpaces().FindSpaceFromName(QString::fromLatin1(Name));
}

inline TOrvCustomBuildingSurface* SurfaceNamed(TOrvCustomBuildingGeometry& Geometry, const char* AltName)
{
    for (TOrvCustomBuildingSurface* surface : Geometry.Surfaces())
        if (surface->AltName() == QLatin1String(AltName))
            return surface;
    return nullptr;
}

// The sums a built geometry runs after its footprint made the spaces.
inline void SumAll(TOrvCustomBuildingGeometry& geometry)
{
    geometry.ExecuteSum0();
    geometry.GeometricSpaces().ExecuteSum();
    geometry.ExecuteSum();
}

// A template geometry with 3 m walls.
class TGeometryTest : public ::testing::Test
{
protected:
    TGeometryTest()
    {
        geometry.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
        geometry.SetWallsHeight(3);
    }

    TOrvCustomBuildingGeometry geometry;
};

}  // namespace geometry_fixture
