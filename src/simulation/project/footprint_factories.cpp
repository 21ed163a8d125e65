/*
 * Registers a maker function for each parametric footprint, so that a geometry can be created from
 * its type value alone. The undefined type and the two types read from files, bgtEplus and
 * bgtDoe22, get no maker here.
 */
#include "simulation/project/footprint_factories.h"

#include "simulation/project/geometry/footprint_shapes.h"
#include "simulation/project/sim_project.h"

namespace
{

// Each instance has the same signature whatever T is, which lets its address serve as a factory;
// the caller owns the new geometry. T must be constructible from a project pointer.
template <class T> std::unique_ptr<TOrvCustomBuildingGeometry> NewFootprint(TOrvProject* Project)
{
    return std::make_unique<T>(Project);
}

}  // namespace

void InstallFootprintGeometries()
{
    using enum TOrvBuildingGeometryType;
    SetGeometryFactory(bgtRectangle, &NewFootprint<TOrvRectangleBuildingGeometry>);
    SetGeometryFactory(bgtCourtYard, &NewFootprint<TOrvCourtYardBuildingGeometry>);
    SetGeometryFactory(bgtHshape, &NewFootprint<TOrvHshapeBuildingGeometry>);
    SetGeometryFactory(bgtLshape, &NewFootprint<TOrvLshapeBuildingGeometry>);
    SetGeometryFactory(bgtSshape, &NewFootprint<TOrvSshapeBuildingGeometry>);
    SetGeometryFactory(bgtTshape, &NewFootprint<TOrvTshapeBuildingGeometry>);
    SetGeometryFactory(bgtUshape, &NewFootprint<TOrvUshapeBuildingGeometry>);
    SetGeometryFactory(bgtWshape, &NewFootprint<TOrvWshapeBuildingGeometry>);
    SetGeometryFactory(bgtYshape, &NewFootprint<TOrvYshapeBuildingGeometry>);
    SetGeometryFactory(bgtPlusShape, &NewFootprint<TOrvPlusShapeBuildingGeometry>);
    SetGeometryFactory(bgtCutRect, &NewFootprint<TOrvCutRectangleBuildingGeometry>);
    SetGeometryFactory(bgtTrapeze, &NewFootprint<TOrvTrapezeBuildingGeometry>);
}
