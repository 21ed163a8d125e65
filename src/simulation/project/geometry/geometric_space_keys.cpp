// The EnergyPlus zone keys of a geometric space.
#include "simulation/model/building_space.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surface.h"
#include "simulation/project/geometry/geometric_levels.h"
#include "simulation/project/geometry/geometric_space.h"

// Writes the space's zone keys into the engine input file, then one underground construction and
// then the loads of the surfaces. The values are added before AddSection names the ZONE section,
// and ExecuteMat keeps the same order for its own section, so a new key belongs above the
// AddSection call it goes with.
void TOrvGeometricSpace::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("plenum"), FIsPlenum);
    input.addValue(QStringLiteral("underground"), FIsUnderGround);
    input.addValue(QStringLiteral("addarea"), !FIsPlenum && !FIsUnderGround);
    // A space without a level is placed by its own origin alone. With a level at z 3.0 and a space
    // origin at z 0.5, ZORIG becomes 3.5.
    const rTOrvxyzValues level = FLevel ? FLevel->Origin() : rTOrvxyzValues();
    const rTOrvxyzValues& origin = FVertices.Origin();
    input.addValue(QStringLiteral("XORIG"), origin.x + level.x, 3);
    input.addValue(QStringLiteral("YORIG"), origin.y + level.y, 3);
    input.addValue(QStringLiteral("ZORIG"), origin.z + level.z, 3);
    input.addValue(QStringLiteral("MULTI"), 1);
    input.addValue(QStringLiteral("DIREC"), FAzimuth);
    input.addValue(QStringLiteral("AREA"), Area());
    // The engine measures what it cannot be given.
    if (!HaveWalls() || FSurfaces.HaveSlopingRoof()) {
        input.addValue(QStringLiteral("HEIGHT"), 0);
        input.addValue(QStringLiteral("VOLUME"), 0);
    }
    input.AddSection(QStringLiteral("ZONE"), false);
    ExecuteMat();
    FSurfaces.ExecuteLoad();
}

// The first underground wall decides for the whole space: an adiabatic one ends the method with
// nothing written, and walls after it are not looked at.
void TOrvGeometricSpace::ExecuteMat() const
{
    if (FGeometry && FGeometry->ImportMaterials())
        return;
    for (const TOrvCustomBuildingSurface* wall : FSurfaces) {
        if (wall->TypeOfSurface() != TOrvEnveloppeSurfaceType::estUgWall)
            continue;
        if (wall->IsAdiabatic())
            return;
        const TOrvCustomBuildingSpace* space = BuildingSpace();
        TOrvInputFile& input = EngineInputFile();
        input.addText(QStringLiteral("LAY_3"), wall->ConstructionName());
        // Without a building space the factor is written as 0.0, so the key is present whenever
        // the section is.
        input.addValue(QStringLiteral("TTU"), space ? space->UnderGround().ThermTransFac() : 0.0);
        input.AddSection(QStringLiteral("LAY3") + TableText(SurfaceShortTags, wall->TypeOfSurface()) +
                             QStringLiteral(".2"),
                         false);
        return;
    }
}
