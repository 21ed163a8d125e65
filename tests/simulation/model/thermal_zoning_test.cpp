/*
 * Builds thermal zones and thermal spaces for small, hand-computed rooms and checks areas, merging
 * and ownership. Geometry and depth or area limits are set on a building space first.
 * BuildThermalZones then distributes its area over directional zones, and SplitIntoSpaces cuts one
 * zone by its floor and roof; AddThermalSpaces carries a space all the way to registered thermal
 * spaces. Limits must be set before these calls, because the results depend on them.
 */
#include "simulation/model/support/space_fixture.h"

#include "simulation/model/hvac_system.h"

#include <cmath>

namespace
{

using O = TOrvOrientation;

class Zoning : public SpaceFixture
{
protected:
    // The zone pointer is dereferenced unchecked, so ask only for directions the zone list holds.
    double AreaOf(O Direction) const { return space.ThermalZones().Zone(Direction)->Area(); }

    // Initialized after the SpaceFixture base, so the building already exists, and this space has
    // index 0 in it.
    TOrvCustomBuildingSpace& space = AddSpace();
};

TEST_F(Zoning, ASpaceUnderElevenSquareFeetIsOneZone)
{
    space.SetZoneArea(10);
    space.SetHeight(10);
    SetWalls(space, 10, 40);
    space.SetTHZMaxDepth(1);  // would cut every perimeter zone
    space.SetTHZNormDepth(0.1);
    space.ThermalZones().BuildThermalZones();

    // Being forced into one zone overwrites the limits set above. With a depth limit this high no
    // zone counts as too deep, and with minimum areas this high no part is large enough to stand
    // alone.
    EXPECT_TRUE(space.ForceSingleZone());
    EXPECT_EQ(space.THZ1MinArea(), 999999999);
    EXPECT_EQ(space.THZ2MinArea(), 999999999);
    EXPECT_EQ(space.THZMaxDepth(), 999999999);
    ASSERT_EQ(space.ThermalZones().Count(), 14);
    EXPECT_DOUBLE_EQ(AreaOf(O::oNESWI), 10);
    double total = 0;
    for (const TOrvCustomThermalZone* zone : space.ThermalZones())
        total += zone->Area();
    EXPECT_DOUBLE_EQ(total, 10);
}

TEST_F(Zoning, WithAnUndergroundPartTheWholeAreaEndsHalfUnderground)
{
    space.SetZoneArea(10);
    SetWalls(space, 10, 40);
    space.UnderGround().SetArea(5);
    space.UnderGround().SetWallHeight(8);
    space.ThermalZones().BuildThermalZones();

    // The underground 5 is added to the 10 above ground, and the single zone and the underground
    // zone are both left empty.
    EXPECT_DOUBLE_EQ(AreaOf(O::oHUG), 15);
    EXPECT_EQ(AreaOf(O::oNESWI), 0);
    EXPECT_EQ(AreaOf(O::oUG), 0);
    EXPECT_DOUBLE_EQ(space.ThermalZones().Zone(O::oHUG)->Height(), 8);  // the larger
}

TEST_F(Zoning, DeepPerimeterZonesAreCutToTheNormalDepth)
{
    space.SetZoneArea(1000);
    space.SetHeight(12);
    SetWalls(space, 10, 200);  // 20 ft long each
    space.SetTHZMaxDepth(10);
    space.SetTHZNormDepth(5);
    space.Roof().SetArea(1000);
    space.ThermalZones().BuildThermalZones();

    // Each side is 200 / 10 = 20 long. Cut to depth 5 it covers 20 × 5 = 100, so four sides take
    // 400 and the core keeps 600. The roof equals the space's area, so each zone gets as much roof
    // as it has area.
    for (O side : {O::oNorth, O::oEast, O::oSouth, O::oWest}) {
        const TOrvCustomThermalZone& zone = *space.ThermalZones().Zone(side);
        EXPECT_DOUBLE_EQ(zone.Area(), 100);
        EXPECT_DOUBLE_EQ(zone.WallLengthDir(side), 20);
        EXPECT_DOUBLE_EQ(zone.WallHeight(), 10);
        EXPECT_DOUBLE_EQ(zone.roofArea(), 100);
    }
    const TOrvCustomThermalZone& core = *space.ThermalZones().Zone(O::oInternal);
    EXPECT_DOUBLE_EQ(core.Area(), 600);
    EXPECT_DOUBLE_EQ(core.roofArea(), 600);
    // The core takes the space's height of 12, while the perimeter zones report the wall height of
    // 10.
    EXPECT_DOUBLE_EQ(core.Height(), 12);
}

TEST_F(Zoning, ACoreTooSmallGoesBackToThePerimeterWhichMergesIntoAllSides)
{
    space.SetZoneArea(1000);
    SetWalls(space, 10, 200);
    space.SetTHZMaxDepth(10);
    space.SetTHZNormDepth(5);
    // The cut would leave a core of 600, below 700, so its area returns to the sides. Four equal
    // sides would have 250 each and a pair 500, still too small, so all merge into one zone of
    // 1000 with 4 × 20 = 80 of wall.
    space.SetTHZ1MinArea(700);
    space.ThermalZones().BuildThermalZones();

    EXPECT_DOUBLE_EQ(AreaOf(O::oNESW), 1000);
    EXPECT_DOUBLE_EQ(space.ThermalZones().Zone(O::oNESW)->WallLength(), 80);
    for (O other : {O::oNorth, O::oEast, O::oSouth, O::oWest, O::oNE, O::oSW, O::oInternal, O::oNESWI})
        EXPECT_EQ(AreaOf(other), 0) << static_cast<int>(other);
}

struct TPiece
{
    int Number;
    // 0 has neither floor nor roof, 1 a floor, 2 a roof, 3 both; 4 and 5 come from the underground
    // and half-underground zones.
    int Kind;
    double Area;
};

struct TSplitCase
{
    const char* Name;
    O Direction;
    // Min2 is the smallest area a floor or roof part may have before it is absorbed by another
    // piece.
    double Area, Floor, Roof, Min2;
    int Case;
    std::vector<TPiece> Pieces;
};

class Splitting : public SpaceFixture, public ::testing::WithParamInterface<TSplitCase>
{};

TEST_P(Splitting, CutsTheZoneByFloorAndRoof)
{
    const TSplitCase& c = GetParam();
    TOrvCustomBuildingSpace& space = AddSpace();
    space.SetZoneArea(c.Area);
    space.SetTHZ2MinArea(c.Min2);
    TOrvCustomThermalZone& zone = *space.NewThermalZone(c.Direction);
    zone.SetArea(c.Area);
    zone.SetFloorArea(c.Floor);
    zone.SetroofArea(c.Roof);
    // One wall of 100 makes the sharing easy to read: a piece of 400 out of 1000 must receive 40.
    zone.SetWallLengthDir(O::oNorth, 100);

    EXPECT_EQ(zone.SplitIntoSpaces(), c.Case);
    // Stops here on a wrong count, since the loop below indexes the made spaces by the expected
    // pieces.
    ASSERT_EQ(zone.ThermalSpaces().Count(), static_cast<int>(c.Pieces.size()));
    double walls = 0;
    for (size_t i = 0; i < c.Pieces.size(); ++i) {
        const TOrvCustomThermalSpace& made = *zone.ThermalSpaces().GetItem(static_cast<int>(i));
        EXPECT_EQ(made.RefNo(), c.Pieces[i].Number) << i;
        EXPECT_EQ(made.TypeZ(), c.Pieces[i].Kind) << i;
        EXPECT_DOUBLE_EQ(made.Area(), c.Pieces[i].Area) << i;
        EXPECT_EQ(made.CaseNo(), c.Case);
        EXPECT_EQ(made.TypeOf(), c.Direction);
        EXPECT_DOUBLE_EQ(made.WallLengthDir(O::oNorth), 100 * c.Pieces[i].Area / c.Area) << i;
        walls += made.WallLengthDir(O::oNorth);
    }
    EXPECT_DOUBLE_EQ(walls, 100);
}

// Floor 50 against a minimum of 100 gives no piece of its own, so the whole 1000 becomes a floor
// piece. Floor 50 with roof 400 leaves the roof its 400 and gives the floor the other 600. With a
// minimum of 0 nothing is too small, so full overlap even keeps an empty roof piece. Underground
// zones stay whole whatever their floor and roof.
INSTANTIATE_TEST_SUITE_P(
    Cases, Splitting,
    ::testing::Values(
        TSplitCase{"NeitherFloorNorRoof", O::oNorth, 1000, 0, 0, 100, 0, {{3, 0, 1000}}},
        TSplitCase{"Underground", O::oUG, 1000, 500, 0, 100, 0, {{3, 4, 1000}}},
        TSplitCase{"HalfUnderground", O::oHUG, 1000, 500, 500, 100, 0, {{3, 5, 1000}}},
        TSplitCase{"SmallFloor", O::oNorth, 1000, 50, 0, 100, 1, {{1, 1, 1000}}},
        TSplitCase{"Floor", O::oNorth, 1000, 400, 0, 100, 2, {{1, 1, 400}, {3, 0, 600}}},
        TSplitCase{"SmallRoof", O::oNorth, 1000, 0, 50, 100, 3, {{2, 2, 1000}}},
        TSplitCase{"Roof", O::oNorth, 1000, 0, 400, 100, 4, {{2, 2, 400}, {3, 0, 600}}},
        TSplitCase{"OverlapNoRest", O::oNorth, 1000, 1000, 1000, 100, 5, {{1, 3, 1000}}},
        TSplitCase{"OverlapNothingSmall", O::oNorth, 1000, 1000, 1000, 0, 6, {{1, 3, 1000}, {2, 2, 0}}},
        TSplitCase{"BothSmall", O::oNorth, 1000, 50, 50, 100, 7, {{1, 3, 1000}}},
        TSplitCase{"SmallFloorBigRoof", O::oNorth, 1000, 50, 400, 100, 8, {{1, 1, 600}, {2, 2, 400}}},
        TSplitCase{"BigFloorSmallRoof", O::oNorth, 1000, 400, 50, 100, 9, {{1, 1, 400}, {2, 2, 600}}},
        TSplitCase{
            "ThreePieces", O::oNorth, 1000, 400, 300, 100, 10, {{1, 1, 400}, {2, 2, 300}, {3, 0, 300}}},
        TSplitCase{"ExactCoverSmall", O::oNorth, 1000, 600, 400, 500, 11, {{1, 3, 1000}}},
        TSplitCase{"ExactCover", O::oNorth, 1000, 600, 400, 100, 12, {{1, 1, 600}, {2, 2, 400}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Zoning, AnOverlappingFloorAndRoofShareTheRoofSides)
{
    space.SetZoneArea(1000);
    TOrvCustomThermalZone& zone = *space.NewThermalZone(O::oNorth);
    zone.SetArea(1000);
    zone.SetFloorArea(1000);
    zone.SetroofArea(1000);
    ASSERT_EQ(zone.SplitIntoSpaces(), 6);
    // The side is that of a square roof of 1000, about 31.6. The empty roof piece made beside it
    // gets 0.
    EXPECT_DOUBLE_EQ(zone.ThermalSpaces().GetItem(0)->RoofDim(), std::sqrt(1000.0));
    EXPECT_EQ(zone.ThermalSpaces().GetItem(1)->RoofDim(), 0);
    EXPECT_EQ(zone.ThermalSpaces().GetItem(0)->TypeOfZone(), TOrvThermalSpaceType::tstWithFloorRoof);
}

TEST_F(Zoning, WithoutAThermalSpaceClassTheSplittingMakesNothing)
{
    project.MakesThermalSpaces = false;
    space.SetZoneArea(1000);
    TOrvCustomThermalZone& zone = *space.NewThermalZone(O::oNorth);
    zone.SetArea(1000);
    zone.SetFloorArea(1000);
    zone.SetroofArea(1000);
    // The case number is still worked out from the areas; only the creation of the spaces is
    // skipped.
    EXPECT_EQ(zone.SplitIntoSpaces(), 6);
    EXPECT_EQ(zone.ThermalSpaces().Count(), 0);
    EXPECT_EQ(building.ThermalSpaces().Count(), 0);
}

TEST_F(Zoning, EachSpaceIsInItsZoneItsSpaceAndTheBuilding)
{
    space.SetZoneArea(1000);
    SetWalls(space, 10, 200);
    space.SetTHZMaxDepth(10);
    space.SetTHZNormDepth(5);
    space.AddThermalSpaces();
    // Four perimeter zones and the core, one space each.
    ASSERT_EQ(building.ThermalSpaces().Count(), 5);
    EXPECT_EQ(space.ThermalSpaces().Count(), 5);
    const TOrvCustomThermalSpace& first = *building.ThermalSpaces().GetItem(0);
    EXPECT_EQ(first.BuildingSpace(), &space);
    EXPECT_EQ(first.ThermalZone(), space.ThermalZones().Zone(O::oNorth));
    // No system serves this space, so its thermal spaces belong to the building's list.
    EXPECT_EQ(first.Spaces(), &building.ThermalSpaces());
    EXPECT_EQ(first.GlobalIdex(), 0);
    EXPECT_EQ(building.ThermalSpaces().GetItem(4)->TypeOf(), O::oInternal);
}

TEST_F(Zoning, ASingleZoneSystemServesItsSpaceAsOneZone)
{
    using T = TOrvHvacSystemType;
    struct TCase
    {
        T Type;
        int Identity;
        TOrvProjectBuildingType Mode;
        bool Single;
    };
    // Besides the system type, the identity counts: 1 prevents the single zone under pNCref but
    // not under pUndefined.
    const TCase cases[] = {
        {T::sys4, 0, TOrvProjectBuildingType::pNCref, true},
        {T::sys6, 0, TOrvProjectBuildingType::pNCref, false},  // multizone
        {T::sys4, 1, TOrvProjectBuildingType::pNCref, false},  // its own identity in the reference
        {T::sys4, 1, TOrvProjectBuildingType::pUndefined, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        TFakeRule rule(1);
        rule.Mode = c.Mode;
        TStubBuilding served(&project, &rule, &calculation);
        TOrvCustomBuildingSpace& room = *served.NewSpace(TOrvCalculationType::ctDOE22, false);
        // Index 0 is the room made just above, so the room has to be created before the system can
        // serve it.
        served.NewHvac(c.Type, T::sysNil, true)->AddSpace(0);
        room.SetIdentity(c.Identity);
        room.SetZoneArea(1000);
        SetWalls(room, 10, 200);
        room.ThermalZones().BuildThermalZones();
        EXPECT_EQ(room.ForceSingleZone(), c.Single);
    }
}

TEST_F(Zoning, TheSpacesOfAServedSpaceShareTheirLoadsAmongTheSystemsSpaces)
{
    TOrvHvacCustomSystem& system =
        *building.NewHvac(TOrvHvacSystemType::sys6, TOrvHvacSystemType::sysNil, true);
    system.AddSpace(0);
    space.SetZoneArea(1000);
    SetWalls(space, 10, 200);
    space.SetTHZMaxDepth(10);
    space.SetTHZNormDepth(5);
    space.AddThermalSpaces();
    ASSERT_EQ(system.ThermalSpaces().Count(), 5);
    EXPECT_EQ(system.ThermalSpaces().GetItem(0), building.ThermalSpaces().GetItem(0));
    // The system's list replaces the building's as the one the space reports, though the building
    // still holds the same object.
    EXPECT_EQ(building.ThermalSpaces().GetItem(0)->Spaces(), &system.ThermalSpaces());
}

// Derives from SpaceFixture directly because the calculation type is chosen in its constructor.
class Doe21Zoning : public SpaceFixture
{
protected:
    Doe21Zoning() : SpaceFixture(TOrvCalculationType::ctDOE2) {}
};

TEST_F(Doe21Zoning, TheUndergroundZoneIsWrittenFirst)
{
    TOrvCustomBuildingSpace& space = AddSpace();
    space.SetZoneArea(1000);
    SetWalls(space, 10, 200);
    space.SetTHZMaxDepth(10);
    space.SetTHZNormDepth(5);
    space.UnderGround().SetArea(300);
    space.UnderGround().SetWallHeight(8);
    space.AddThermalSpaces();
    ASSERT_EQ(building.ThermalSpaces().Count(), 6);
    // The extra underground zone goes ahead of the others, which keep their order from north to
    // the core.
    EXPECT_EQ(building.ThermalSpaces().GetItem(0)->TypeOf(), O::oUG);
    EXPECT_EQ(building.ThermalSpaces().GetItem(1)->TypeOf(), O::oNorth);
    EXPECT_EQ(building.ThermalSpaces().GetItem(5)->TypeOf(), O::oInternal);
}

}  // namespace
