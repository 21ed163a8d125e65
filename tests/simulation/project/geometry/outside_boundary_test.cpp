/*
 * Checks that interior surfaces find the surface on their other side in a two-level building with
 * two zones per level. Build lays out the zones, and plenums when asked, then sums the geometry
 * and runs ExecuteOutsideBoundary, so the tests start from finished links. They look surfaces up
 * by type and reference number and compare the linked objects, in both directions where a pair
 * exists.
 */
#include "simulation/project/geometry/building_surfaces.h"

#include "geometry_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using geometry_fixture::AddSpace;
using geometry_fixture::Rectangle;
using geometry_fixture::SumAll;

const aTOrvxyzValues ZoneWest = Rectangle(0, 0, 5, 5);
const aTOrvxyzValues ZoneEast = Rectangle(5, 0, 10, 5);

struct TBuilding
{
    TOrvCustomBuildingGeometry Geometry;
    // [level - 1][section - 1]
    TOrvGeometricSpace* Zones[2][2] = {};
    // [level - 1]
    TOrvGeometricSpace* Plenums[2] = {};
};

// Two levels of two zones side by side (their shared wall: edge 2 of the
// west zone, edge 4 of the east one), with a plenum on each level when
// PlenumHeight > 0, under the zones when Bottom.
void Build(TBuilding& b, double PlenumHeight, bool Bottom)
{
    TOrvCustomBuildingGeometry& g = b.Geometry;
    g.SetTypeOf(TOrvBuildingGeometryType::bgtRectangle);
    g.SetNbOfFloors(2);
    g.SetWallsHeight(3);
    g.SetPlenumHeight(PlenumHeight);
    g.SetHaveBottomPlenum(Bottom);
    const bool plenum = PlenumHeight > 0;
    for (int level = 1; level <= 2; ++level) {
        const double z = g.FindFloorLevel(level, 1, false);
        // Only the building without plenums gets a soil floor and a roof here; with them, the
        // zones have plain floors and ceilings on both levels.
        const Type bottom = !plenum && level == 1 ? Type::estSoilFloor : Type::estFloor;
        const Type top = !plenum && level == 2 ? Type::estRoof : Type::estCeiling;
        // A negative code is an outside direction, such as -3 for the south. A positive one names
        // the section and edge beyond the wall: 24 is edge 4 of section 2, and the east zone
        // answers with 12, edge 2 of section 1.
        b.Zones[level - 1][0] = AddSpace(g, level, 1, ZoneWest, {0, 0, z}, {-3, 24, -1, -4}, bottom, top);
        b.Zones[level - 1][1] = AddSpace(g, level, 2, ZoneEast, {0, 0, z}, {-3, -2, -1, 12}, bottom, top);
        if (!plenum)
            continue;
        TOrvGeometricSpace* p =
            AddSpace(g, level, 0, Rectangle(0, 0, 10, 5), {0, 0, g.FindFloorLevel(level, 0, false)}, {},
                     Type::estUndefined, Type::estUndefined, true);
        // One floor and one ceiling piece per zone, west first, so that piece s + 1 lies against
        // section s + 1; the lookups in the tests rely on that order.
        for (const aTOrvxyzValues& zone : {ZoneWest, ZoneEast}) {
            p->NewFloorOrCeiling(Type::estFloor, 4, zone, 0.0);
            p->NewFloorOrCeiling(Type::estCeiling, 4, zone, PlenumHeight);
        }
        b.Plenums[level - 1] = p;
    }
    SumAll(g);
    g.Surfaces().ExecuteOutsideBoundary();
}

// For walls the reference number is the edge, for plenum pieces the zone they cover. A null space
// gives null instead of a crash.
const TOrvCustomBuildingSurface* Find(const TOrvGeometricSpace* space, Type type, int RefNo = 1)
{
    return space ? space->Surfaces().FindItem(type, -1, RefNo, -1) : nullptr;
}

TEST(OutsideBoundary, FloorsAndCeilingsFindTheirOtherSide)
{
    struct TLink
    {
        std::string What;
        const TOrvCustomBuildingSurface* From;
        const TOrvCustomBuildingSurface* To;
    };
    const struct
    {
        const char* Name;
        double Plenum;
        bool Bottom;
    } cases[] = {{"no plenum", 0, false}, {"top plenum", 0.5, false}, {"bottom plenum", 0.5, true}};
    for (const auto& c : cases) {
        TBuilding b;
        Build(b, c.Plenum, c.Bottom);
        std::vector<TLink> links;
        for (int s = 0; s < 2; ++s) {
            const std::string zone = std::string(c.Name) + ", section " + std::to_string(s + 1);
            const TOrvGeometricSpace* low = b.Zones[0][s];
            const TOrvGeometricSpace* high = b.Zones[1][s];
            if (c.Plenum == 0) {
                links.push_back(
                    {zone + ": upper floor", Find(high, Type::estFloor), Find(low, Type::estCeiling)});
                links.push_back(
                    {zone + ": lower ceiling", Find(low, Type::estCeiling), Find(high, Type::estFloor)});
            } else {
                // The side of each zone that faces its own level's plenum,
                // and the link across the level boundary.
                const Type zoneSide = c.Bottom ? Type::estFloor : Type::estCeiling;
                const Type plenumSide = c.Bottom ? Type::estCeiling : Type::estFloor;
                for (int l = 0; l < 2; ++l) {
                    const TOrvGeometricSpace* occupied = b.Zones[l][s];
                    const TOrvGeometricSpace* plenum = b.Plenums[l];
                    links.push_back(
                        {zone + ": zone side", Find(occupied, zoneSide), Find(plenum, plenumSide, s + 1)});
                    links.push_back(
                        {zone + ": plenum piece", Find(plenum, plenumSide, s + 1), Find(occupied, zoneSide)});
                }
                // With top plenums the upper zone's floor rests on the ceiling of the level 1
                // plenum; with bottom plenums the lower zone's ceiling meets the floor of the
                // level 2 plenum.
                const TOrvGeometricSpace* across = c.Bottom ? low : high;
                const TOrvGeometricSpace* plenum = c.Bottom ? b.Plenums[1] : b.Plenums[0];
                links.push_back(
                    {zone + ": across the levels", Find(across, plenumSide), Find(plenum, zoneSide, s + 1)});
                links.push_back(
                    {zone + ": plenum across", Find(plenum, zoneSide, s + 1), Find(across, plenumSide)});
                // Nothing lies above the top plenum of level 2, so its ceiling must stay without a
                // link.
                if (!c.Bottom)
                    links.push_back({zone + ": top plenum ceiling",
                                     Find(b.Plenums[1], Type::estCeiling, s + 1), nullptr});
            }
        }
        for (const TLink& link : links) {
            // To may rightly be null, so only From is asserted; an expected partner is itself the
            // From of the reverse link.
            ASSERT_NE(link.From, nullptr) << link.What;
            EXPECT_EQ(link.From->OutsideBoundaryObject(), link.To) << link.What;
        }
    }
}

TEST(OutsideBoundary, InteriorWallsFindTheEdgeTheirCodeNames)
{
    TBuilding b;
    Build(b, 0, false);
    for (int l = 0; l < 2; ++l) {
        const TOrvCustomBuildingSurface* west = Find(b.Zones[l][0], Type::estIntWall, 2);
        const TOrvCustomBuildingSurface* east = Find(b.Zones[l][1], Type::estIntWall, 4);
        ASSERT_NE(west, nullptr);
        ASSERT_NE(east, nullptr);
        EXPECT_EQ(west->OutsideBoundaryObject(), east);
        EXPECT_EQ(east->OutsideBoundaryObject(), west);
        EXPECT_EQ(west->OutsideBoundaryName(), east->Tag());
    }
    EXPECT_EQ(Find(b.Zones[0][0], Type::estExtWall)->OutsideBoundaryObject(), nullptr);
}

TEST(OutsideBoundary, ALinkAlreadyMadeIsKept)
{
    TBuilding b;
    Build(b, 0, false);
    TOrvCustomBuildingSurface* wall = b.Zones[0][0]->Surfaces().FindItem(Type::estIntWall, -1, -1, -1);
    TOrvCustomBuildingSurface* other = b.Zones[1][1]->Surfaces().GetItem(0);
    // Build has already linked this wall to its neighbour. That link is replaced by a surface from
    // another level, which a fresh search would not choose, so a second run that searched again
    // would show.
    wall->SetOutsideBoundaryObject(other);
    b.Geometry.Surfaces().ExecuteOutsideBoundary();
    EXPECT_EQ(wall->OutsideBoundaryObject(), other);
}

}  // namespace
