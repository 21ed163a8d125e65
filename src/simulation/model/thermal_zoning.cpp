/*
 * Shares a building space's area between its orientation zones, then merges those too small to
 * stand alone. BuildThermalZones first settles whether the space is a single zone, creates the
 * zones, gives each side a strip along its wall and leaves the remainder to the core.
 * MergeThermalZones then moves areas towards the combined zones, in an order where later merges
 * use the results of earlier ones. Zones left with area are the ones that AddSpaces later splits.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/thermal_zone.h"

namespace
{

constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};

// Zoning values that no space reaches.
constexpr double Unbounded = 999999999;
// Spaces under this are one zone.
constexpr double SingleZoneArea = 11;

// A single-zone system serves its space as one zone, unless the space keeps
// its own identity in the new construction reference.
bool ServedAsOneZone(const TOrvCustomBuildingSpace& Space)
{
    const TOrvHvacCustomSystem* system = Space.HvacSystem();
    if (!system || !system->IsSingleZone())
        return false;
    const IOrvRule* rule = Space.Building() ? Space.Building()->Rule() : nullptr;
    return !(Space.KindOf() && rule && rule->GetMode() == TOrvProjectBuildingType::pNCref);
}

}  // namespace

void TOrvThermalZones::BuildThermalZones()
{
    TOrvCustomBuildingSpace& space = *FBuildingSpace;
    if (!space.ForceSingleZone() && (ServedAsOneZone(space) || space.ZoneArea() < SingleZoneArea))
        space.SetForceSingleZone(true);
    // Forcing works through the thresholds: the first makes the merges below accept any area, the
    // second stops SplitIntoSpaces from cutting pieces off, and the depth limit no longer trims
    // the side zones. This precedes the early return, so it also applies when the zones already
    // exist.
    if (space.ForceSingleZone()) {
        space.SetTHZ1MinArea(Unbounded);
        space.SetTHZ2MinArea(Unbounded);
        space.SetTHZMaxDepth(Unbounded);
    }

    // Made once per fill: the zones' spaces point at them.
    if (Count() > 0)
        return;
    // Creation must follow the enum order, because Zone() uses the direction as the index and the
    // results below are dereferenced unchecked.
    for (int direction = 0; direction <= static_cast<int>(TOrvOrientation::oInternal); ++direction)
        space.NewThermalZone(static_cast<TOrvOrientation>(direction));

    const double zoneArea = space.ZoneArea() < 1 ? 0 : space.ZoneArea();
    const TOrvOutsideWalls& walls = space.OutsideWalls();
    const double wallsArea = walls.Area();
    const double roofArea = space.Roof().Area();
    const double floorArea = space.Floor().Area();
    const double min1 = space.THZ1MinArea();

    // The core starts with everything, and each side zone then takes its part out of it.
    TOrvCustomThermalZone& core = *Zone(TOrvOrientation::oInternal);
    core.SetArea(zoneArea);
    core.SetFloorArea(floorArea);
    core.SetroofArea(roofArea);

    if (wallsArea > 0 && zoneArea > 0)
        for (TOrvOrientation side : kSides) {
            const TOrvOutsideWall& wall = *walls.Wall(side);
            TOrvCustomThermalZone& zone = *Zone(side);
            zone.SetArea(wall.AreaRatio() * zoneArea);
            zone.SetHeight(space.Height());
            zone.SetWallHeight(wall.Height());
            const double length = wall.Length();
            zone.SetWallLengthDir(side, length);
            // Limits the depth of a side zone: 1000 ft² along 50 ft is 20 ft deep, so with a
            // maximum of 15 and a normal depth of 12 it shrinks to 600, and the other 400 stays in
            // the core. Roof and floor shares come after this, since AreaRatio() must see the
            // trimmed area.
            if (length > 0 && zone.Area() / length > space.THZMaxDepth())
                zone.SetArea(length * space.THZNormDepth());
            zone.SetroofArea(zone.AreaRatio() * roofArea);
            zone.SetFloorArea(zone.AreaRatio() * floorArea);
            core.SetArea(core.Area() - zone.Area());
            core.SetroofArea(core.roofArea() - zone.roofArea());
            core.SetFloorArea(core.FloorArea() - zone.FloorArea());
        }

    if (core.Area() < 1)
        core.SetArea(0);
    // A core below the first minimum is dissolved: the sides go back to their untrimmed share by
    // wall ratio.
    if (core.Area() > 0 && core.Area() < min1 && wallsArea > 0) {
        for (TOrvOrientation side : kSides)
            Zone(side)->SetArea(walls.Wall(side)->AreaRatio() * zoneArea);
        core.SetArea(0);
    }
    if (core.Area() > 0) {
        core.SetWallHeight(walls.Height());
        core.SetHeight(space.Height());
    } else {
        core.SetroofArea(0);
        core.SetFloorArea(0);
    }

    TOrvCustomThermalZone& underground = *Zone(TOrvOrientation::oUG);
    const TOrvUnderGround& part = space.UnderGround();
    if (part.Area() > 0) {
        underground.SetArea(part.Area());
        underground.SetWallHeight(part.WallHeight());
        underground.SetHeight(part.WallHeight());
    }

    using o = TOrvOrientation;
    // Neighbouring sides pair first, then the pairs and opposite sides, then the core, and the
    // underground zone last. With a minimum of 200, N = 150 and E = 300 become NE = 450; N and E
    // are then empty and cannot pull S or W into another pair.
    MergeThermalZones(o::oNorth, o::oEast, o::oNE);
    MergeThermalZones(o::oSouth, o::oWest, o::oSW);
    MergeThermalZones(o::oNorth, o::oWest, o::oNW);
    MergeThermalZones(o::oSouth, o::oEast, o::oSE);
    MergeThermalZones(o::oNE, o::oSW, o::oNESW);
    MergeThermalZones(o::oNorth, o::oSouth, o::oNESW);
    MergeThermalZones(o::oEast, o::oWest, o::oNESW);
    MergeThermalZones(o::oNESW, o::oInternal, o::oNESWI);
    MergeThermalZones(o::oNESWI, o::oUG, o::oHUG, true);

    // A space wholly underground that still has a roof or walls gives them
    // to its underground zone.
    if (zoneArea == 0 && part.Area() > 0 && (roofArea > 0 || wallsArea > 0)) {
        underground.SetroofArea(roofArea);
        for (TOrvOrientation side : kSides)
            underground.SetWallLengthDir(side, walls.Wall(side)->Length());
        // The half-underground zone is both source and target here, so it keeps its area while the
        // underground zone is emptied.
        MergeThermalZones(o::oUG, o::oHUG, o::oHUG);
    }
}

void TOrvThermalZones::MergeThermalZones(TOrvOrientation a, TOrvOrientation b, TOrvOrientation t,
                                         bool SecondRule)
{
    TOrvCustomThermalZone& first = *Zone(a);
    TOrvCustomThermalZone& second = *Zone(b);
    TOrvCustomThermalZone& target = *Zone(t);
    const double areaA = first.Area();
    const double areaB = second.Area();
    // Two empty zones must not merge: in a forced single zone, the later north-south merge would
    // otherwise overwrite the NESW zone already filled from NE and SW.
    if (areaA == 0 && areaB == 0)
        return;
    const double min1 = FBuildingSpace->THZ1MinArea();
    const bool smallA = areaA > 0 && areaA <= min1;
    // The first rule needs one small zone, and the other may be empty, in which case the small one
    // just moves to the target. The second rule needs a small first zone and a second zone with
    // area.
    const bool merge = SecondRule
                           ? smallA && areaB > 0
                           : smallA || (areaB > 0 && areaB <= min1) || FBuildingSpace->ForceSingleZone();
    if (!merge)
        return;
    target.MergeFrom(first, second);
    if (&first != &target)
        first.SetArea(0);
    if (&second != &target)
        second.SetArea(0);
}
