// The indoor surfaces a DOE-2.2 thermal space writes into its LOADS input.
#include "simulation/engines/doe22/doe22_thermal_space.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/building_surfaces.h"
#include "simulation/project/geometry/geometric_space.h"

namespace
{

using Type = TOrvEnveloppeSurfaceType;

// A generated geometry gives both sides of a shared surface to the spaces
// they enclose; one side is written, so that the engine meets each floor,
// ceiling and partition once: the floor of a zone (never of a plenum, whose
// section is 0), a zone's ceiling under a plenum, a wall from the space of
// the lower section.
bool OwnedSide(const TOrvCustomBuildingSurface& Surface, const TOrvGeometricSpace& Space)
{
    const TOrvCustomBuildingSurface* other = Surface.OutsideBoundaryObject();
    const TOrvGeometricSpace* beyond = other != nullptr ? other->GeometricSpace() : nullptr;
    switch (Surface.TypeOfSurface()) {
    case Type::estFloor:
        return Space.SectionNo() > 0;
    case Type::estCeiling:
        return Space.SectionNo() > 0 && beyond != nullptr && beyond->SectionNo() == 0;
    case Type::estIntWall:
        return beyond != nullptr && Space.SectionNo() < beyond->SectionNo();
    default:
        return false;
    }
}

}  // namespace

void TOrvDoe22ThermalSpace::WriteInteriorSurfaces()
{
    const TOrvCustomBuildingGeometry* geometry = DefinedGeometry();
    const auto* space = dynamic_cast<const TOrvGeometricSpace*>(GeometricSpace());
    if (geometry == nullptr || space == nullptr)
        return;
    const bool generated = geometry->IsTemplate();
    const TOrvPolygonSink polygons = PolygonSink();
    for (const TOrvCustomBuildingSurface* surface : space->Surfaces())
        if (surface->IsIndoors() && (!generated || OwnedSide(*surface, *space)))
            surface->ExecuteEnvelop(polygons);
}
