/*
 * Cuts the orientation zones of a building space into thermal spaces according to how floor and
 * roof areas share the zone area. AddSpaces walks the zones with area and calls SplitIntoSpaces,
 * which picks a case and hands its parts to MakeSpaces; that in turn creates each space through
 * NewThermalSpace and fills it. Zone areas must be final before this, since the spaces receive
 * computed shares and are not updated when a zone changes later. ExecuteWalls separately runs the
 * wall constructions that the zones need.
 */
#include "simulation/model/thermal_zone.h"

#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};

// Differences within this are no area at all.
constexpr double AreaTolerance = 0.001;

// The DOE-2.1 writing order of the zones, underground first.
constexpr std::array<int, 14> kDoe21Order{12, 9, 5, 1, 2, 3, 4, 7, 13, 0, 6, 8, 10, 11};

}  // namespace

TOrvCustomThermalZone::TOrvCustomThermalZone(TOrvOrientation Direction, TOrvCustomBuildingSpace* Space)
    : FTypeOf(Direction), FBuildingSpace(Space), FThermalSpaces(this)
{
    SetObjectTitle(Name());
}

double TOrvCustomThermalZone::AreaRatio() const
{
    const double zoneArea = FBuildingSpace ? FBuildingSpace->ZoneArea() : 0;
    return zoneArea > 0 ? Farea / zoneArea : 0;
}

double TOrvCustomThermalZone::WallLength() const
{
    double total = 0;
    for (TOrvOrientation side : kSides)
        total += WallLengthDir(side);
    return total;
}

bool TOrvCustomThermalZone::IsUnderGround() const
{
    return FTypeOf == TOrvOrientation::oHUG || FTypeOf == TOrvOrientation::oUG;
}

QString TOrvCustomThermalZone::Name() const
{
    return CaptionOf(OrientationTexts, static_cast<int>(FTypeOf));
}

QString TOrvCustomThermalZone::GetTag() const
{
    return OrientationCodes.at(static_cast<size_t>(FTypeOf)).toString();
}

// The building space makes the thermal space; the zone then numbers it and adds it to its own
// view. Callers must allow for null, which comes back without a building space or when that makes
// none.
TOrvCustomThermalSpace* TOrvCustomThermalZone::NewThermalSpace(int Number)
{
    TOrvCustomThermalSpace* space = FBuildingSpace ? FBuildingSpace->NewThermalSpace() : nullptr;
    if (space) {
        space->SetRefNo(Number);
        space->SetThermalZone(this);
        FThermalSpaces.Add(space);
    }
    return space;
}

// Each value is replaced by the sum of a's and b's, and each height by the larger one. This zone
// may itself be a or b, because every field is read before it is overwritten. The sources stay
// unchanged otherwise, so the caller has to empty them.
void TOrvCustomThermalZone::MergeFrom(const TOrvCustomThermalZone& a, const TOrvCustomThermalZone& b)
{
    Farea = a.Farea + b.Farea;
    FfloorArea = a.FfloorArea + b.FfloorArea;
    FroofArea = a.FroofArea + b.FroofArea;
    FwallHeight = std::max(a.FwallHeight, b.FwallHeight);
    FHeight = std::max(a.FHeight, b.FHeight);
    for (TOrvOrientation side : kSides)
        SetWallLengthDir(side, a.WallLengthDir(side) + b.WallLengthDir(side));
}

// Splitting ----------------------------------------------------------------------

int TOrvCustomThermalZone::SplitIntoSpaces()
{
    const double A = Farea;
    // The tests use A = zone, F = floor, R = roof, rst1 = A - F and rst2 = A - F - R. A negative
    // rst2 means floor and roof overlap, a positive one leaves area with neither. Pieces below
    // THZ2MinArea are not cut off on their own.
    const double F = FloorArea();
    const double R = FroofArea;
    const double rst1 = Rst1();
    const double rst2 = Rst2();
    const double min2 = FBuildingSpace ? FBuildingSpace->THZ2MinArea() : 0;
    const auto small = [min2](double Value) { return Value < min2; };
    const bool floor = F > AreaTolerance;
    const bool roof = R > AreaTolerance;

    // Underground zones leave here whatever their floor and roof, so they stay in one piece.
    if ((!floor && !roof) || IsUnderGround()) {
        const int kind = FTypeOf == TOrvOrientation::oUG ? 4 : FTypeOf == TOrvOrientation::oHUG ? 5 : 0;
        MakeSpaces(0, {{3, kind, 0}});
        return 0;
    }
    if (floor && !roof) {
        const bool one = small(F) || small(rst1) || small(rst2);
        if (one)
            MakeSpaces(1, {{1, 1, 0}});
        else
            MakeSpaces(2, {{1, 1, F}, {3, 0, 0}});
        return one ? 1 : 2;
    }
    if (!floor) {
        const bool one = small(R) || small(rst1) || small(rst2);
        if (one)
            MakeSpaces(3, {{2, 2, 0}});
        else
            MakeSpaces(4, {{2, 2, R}, {3, 0, 0}});
        return one ? 3 : 4;
    }
    // Floor and roof overlap. With A = 1000, F = 600 and R = 700, rst2 is -300, and case 6 makes a
    // 600 floor piece and a 400 rest.
    if (rst2 < -AreaTolerance) {
        if (small(F) || small(rst1)) {
            MakeSpaces(5, {{1, 3, 0}});
            return 5;
        }
        MakeSpaces(6, {{1, 3, F}, {2, 2, 0}});
        // The floor piece lies under the part of the roof that the rest
        // does not cover.
        if (FThermalSpaces.Count() == 2) {
            // MakeSpaces gave both pieces the side of the whole roof; these calls replace it. With
            // rst1 = 400 and R = 700, the rest lies under 400 of roof and the floor piece under
            // 300, giving sides of 20 and about 17.3. Reading items 0 and 1 relies on the zone
            // having no spaces before the split.
            FThermalSpaces.GetItem(0)->SetRoofDim(std::sqrt(std::max(R - rst1, 0.0)));
            FThermalSpaces.GetItem(1)->SetRoofDim(std::sqrt(std::max(rst1, 0.0)));
        }
        return 6;
    }
    // Some area has neither floor nor roof. With A = 1000 and a minimum of 100: F = 50, R = 600
    // gives case 8 with 400 and 600; F = 600, R = 50 gives case 9 with 600 and 400; F = 300, R =
    // 400 gives case 10 with 300, 400 and 300.
    if (rst2 > AreaTolerance) {
        const bool floorOrRestSmall = small(F) || small(rst2);
        if (floorOrRestSmall && small(R)) {
            MakeSpaces(7, {{1, 3, 0}});
            return 7;
        }
        if (floorOrRestSmall) {
            MakeSpaces(8, {{1, 1, A - R}, {2, 2, 0}});
            return 8;
        }
        if (small(R)) {
            MakeSpaces(9, {{1, 1, F}, {2, 2, 0}});
            return 9;
        }
        MakeSpaces(10, {{1, 1, F}, {2, 2, R}, {3, 0, 0}});
        return 10;
    }
    if (small(F) || small(R)) {
        MakeSpaces(11, {{1, 3, 0}});
        return 11;
    }
    // Floor and roof fill the zone within the tolerance, so the remainder after F is the roof
    // piece.
    MakeSpaces(12, {{1, 1, F}, {2, 2, 0}});
    return 12;
}

// Parts must not be empty, as the last one is found from the end. Its Area is ignored: it takes
// what the others leave, so the pieces add up to the zone.
void TOrvCustomThermalZone::MakeSpaces(int Case, std::initializer_list<TPart> Parts)
{
    const double roofSide = std::sqrt(std::max(FroofArea, 0.0));
    double restArea = Farea;
    TOrvDirValues restLengths = FwallLengthDir;
    const TPart* last = Parts.end() - 1;
    for (const TPart* part = Parts.begin(); part != Parts.end(); ++part) {
        TOrvCustomThermalSpace* space = NewThermalSpace(part->Number);
        const bool isLast = part == last;
        // Wall lengths follow the area share: for a 600 part of a 1000 zone, a 50 ft wall gives 30
        // to this part and leaves 20 for the last. The zero test avoids dividing by an empty zone.
        const double ratio = isLast || Farea == 0 ? 0 : part->Area / Farea;
        if (space) {
            space->SetCaseNo(Case);
            space->SetTypeZ(part->Kind);
            space->SetTypeOf(FTypeOf);
            space->SetArea(isLast ? restArea : part->Area);
            for (TOrvOrientation side : kSides)
                space->SetWallLengthDir(side, isLast ? restLengths.at(static_cast<size_t>(side))
                                                     : WallLengthDir(side) * ratio);
            const bool roofKind = part->Kind == 2 || part->Kind == 3;
            if ((roofKind && (!isLast || FroofArea > 0)) || (isLast && part->Kind == 5))
                space->SetRoofDim(roofSide);
        }
        // The share is deducted even when no space was made, so the last part does not grow by it.
        if (!isLast) {
            restArea -= part->Area;
            for (TOrvOrientation side : kSides)
                restLengths.at(static_cast<size_t>(side)) -= WallLengthDir(side) * ratio;
        }
    }
}

// The zone list ------------------------------------------------------------------

TOrvThermalZones::TOrvThermalZones(TOrvCustomBuildingSpace* Space) : FBuildingSpace(Space) {}

TOrvCustomThermalZone* TOrvThermalZones::Zone(TOrvOrientation Direction) const
{
    // Works only while the list is filled in enum order, with no gaps.
    const int index = static_cast<int>(Direction);
    return index < Count() ? GetItem(index) : nullptr;
}

void TOrvThermalZones::AddSpaces()
{
    const TOrvCustomBuilding* building = FBuildingSpace ? FBuildingSpace->Building() : nullptr;
    const bool doe21 = building && building->Calculation() && building->Calculation()->GetIsDoe21();
    for (int i = 0; i < static_cast<int>(kDoe21Order.size()); ++i) {
        const int index = doe21 ? kDoe21Order.at(static_cast<size_t>(i)) : i;
        if (index < Count() && GetItem(index)->Enabled())
            GetItem(index)->SplitIntoSpaces();
    }
}

void TOrvThermalZones::ExecuteWalls() const
{
    if (!FBuildingSpace)
        return;
    // A merge empties a zone's area but keeps its wall lengths, so a merged side zone still counts
    // here. The half-underground zone matters for a space without zone area, whose side zones
    // never received lengths.
    const TOrvCustomThermalZone* halfUnder = Zone(TOrvOrientation::oHUG);
    for (TOrvOrientation o :
         {TOrvOrientation::oNorth, TOrvOrientation::oEast, TOrvOrientation::oSouth, TOrvOrientation::oWest}) {
        const TOrvCustomThermalZone* side = Zone(o);
        const bool hasWall =
            (side && side->WallLengthDir(o) > 0) || (halfUnder && halfUnder->WallLengthDir(o) > 0);
        if (TOrvOutsideWall* wall = FBuildingSpace->OutsideWalls().Wall(o); hasWall && wall)
            wall->ExecuteConst();
    }
}
