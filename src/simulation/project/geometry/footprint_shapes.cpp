/*
 * Clamps the stored dimensions of each shape so that its parts keep a minimum size, and works out
 * areas, facade lengths and cut angles from the clamped values. Clamping happens on each read and
 * leaves the stored values alone, and since the multiples of MinDepth depend on the layout, a
 * change of layout alone can change the plan. Where the limits of Bound cross, the lower one wins.
 * Where two dimensions limit each other, at least one getter reads the other's Stored value, which
 * keeps them from calling each other without end.
 */
#include "simulation/project/geometry/footprint_shapes.h"

#include <cmath>

namespace
{
using gt = TOrvBuildingGeometryType;

// Sides within this of 45 degrees count toward the north.
constexpr double NorthCutAngle = 0.785;
}  // namespace

// Rectangle

TOrvRectangleBuildingGeometry::TOrvRectangleBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtRectangle, cProject)
{
}
// With a MinDepth of 4 and a stored length of 10, the perimeter-and-core layout reads 12, room for
// a core between two bands, and the other layouts read 10.
double TOrvRectangleBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(3, 1) * MinDepth());
}
double TOrvRectangleBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(3, 1) * MinDepth());
}
double TOrvRectangleBuildingGeometry::GetArea() const
{
    return Length1() * Width1();
}

// Courtyard

TOrvCourtYardBuildingGeometry::TOrvCourtYardBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtCourtYard, cProject)
{
}
void TOrvCourtYardBuildingGeometry::ExecuteDerivedValues()
{
    // Half of what the court leaves of the plan, less two bands of NormDepth. The result is
    // negative when that half is thinner than two bands; the court still stays centred, because
    // the outline adds the same two bands back.
    FDepthHor = (Length1() - Length2() - 4.0 * NormDepth()) / 2.0;
    FDepthVer = (Width1() - Width2() - 4.0 * NormDepth()) / 2.0;
}
double TOrvCourtYardBuildingGeometry::GetLength1() const
{
    // Three depths on either side of a court of one make seven; in the other layouts one each
    // makes three.
    return std::max(StoredLength1(), PerimeterOr(7, 3) * MinDepth());
}
double TOrvCourtYardBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(7, 3) * MinDepth());
}
double TOrvCourtYardBuildingGeometry::GetLength2() const
{
    // The upper limit keeps the sides that GetLength1 made room for. At the smallest plan the
    // limits meet: with MinDepth 4 and Length1 28 in the perimeter-and-core layout, 28 - 24 leaves
    // a court of 4.
    return Bound(StoredLength2(), MinDepth(), Length1() - PerimeterOr(6, 2) * MinDepth());
}
double TOrvCourtYardBuildingGeometry::GetWidth2() const
{
    return Bound(StoredWidth2(), MinDepth(), Width1() - PerimeterOr(6, 2) * MinDepth());
}
double TOrvCourtYardBuildingGeometry::GetArea() const
{
    return Length1() * Width1() - Length2() * Width2();
}
// Each direction is faced by one outer wall and one court wall, so Length1 30 and Length2 10 give
// 40 to the north and the same to the south.
double TOrvCourtYardBuildingGeometry::GetSideLength(TOrvOrientation Orientation) const
{
    switch (Orientation) {
    case TOrvOrientation::oNorth:
    case TOrvOrientation::oSouth:
        return Length1() + Length2();
    case TOrvOrientation::oEast:
    case TOrvOrientation::oWest:
        return Width1() + Width2();
    default:
        return 0.0;
    }
}

// H

TOrvHshapeBuildingGeometry::TOrvHshapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtHshape, cProject)
{
}
double TOrvHshapeBuildingGeometry::GetLength1() const
{
    // Two wings of three depths and a link of one make seven; one each makes three.
    return std::max(StoredLength1(), PerimeterOr(7, 3) * MinDepth());
}
double TOrvHshapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvHshapeBuildingGeometry::GetWidth2() const
{
    // Width2 cannot pass Width1, since both share the same lower limit; GetOffSet3 relies on this
    // for a range that is not negative.
    return Bound(StoredWidth2(), PerimeterOr(5, 3) * MinDepth(), Width1());
}
// Each end yields to the other's stored value, so a pair that asks for too much is cut on both
// sides. With Length1 30, MinDepth 4, stored ends of 20 and 10 and no core, End1 becomes 30 - 10 -
// 4 = 16 and End2 becomes 30 - 20 - 4 = 6.
double TOrvHshapeBuildingGeometry::GetEnd1() const
{
    const double lower = PerimeterOr(3, 1) * MinDepth();
    return Bound(StoredEnd1(), lower, Length1() - std::max(StoredEnd2(), lower) - MinDepth());
}
double TOrvHshapeBuildingGeometry::GetEnd2() const
{
    const double lower = PerimeterOr(3, 1) * MinDepth();
    return Bound(StoredEnd2(), lower, Length1() - std::max(StoredEnd1(), lower) - MinDepth());
}
// Comes second of the pair: OffSet2 has already yielded to the stored OffSet1, and this takes what
// is left. With Width2 20, MinDepth 4 and stored offsets of 10 and 8 without a core, OffSet2 is
// cut to 6 and OffSet1 keeps its 10.
double TOrvHshapeBuildingGeometry::GetOffSet1() const
{
    return Bound(StoredOffSet1(), MinDepth(), Width2() - OffSet2() - PerimeterOr(3, 1) * MinDepth());
}
double TOrvHshapeBuildingGeometry::GetOffSet2() const
{
    // OffSet1() would lead back here, so its stored value stands in, raised to the lower limit it
    // will have at least.
    const double o1 = std::max(StoredOffSet1(), MinDepth());
    return Bound(StoredOffSet2(), MinDepth(), Width2() - o1 - PerimeterOr(3, 1) * MinDepth());
}
double TOrvHshapeBuildingGeometry::GetOffSet3() const
{
    // At 0 the south ends of the wings line up, at the full difference the north ends do, so the
    // west wing never reaches past the east one.
    return Bound(StoredOffSet3(), 0.0, Width1() - Width2());
}
double TOrvHshapeBuildingGeometry::GetArea() const
{
    return End1() * Width2() + End2() * Width1() +
           (Length1() - End1() - End2()) * (Width2() - OffSet1() - OffSet2());
}
// Seen from the east, the east wing shows Width1 and the west wing the two stretches beyond the
// link, OffSet1 and OffSet2. From the west the sum is the same: Width2 plus Width1 less the link's
// width.
double TOrvHshapeBuildingGeometry::GetSideLength(TOrvOrientation Orientation) const
{
    if (Orientation == TOrvOrientation::oEast || Orientation == TOrvOrientation::oWest)
        return Width1() + OffSet1() + OffSet2();
    return TOrvFootprintBuildingGeometry::GetSideLength(Orientation);
}

// L

TOrvLshapeBuildingGeometry::TOrvLshapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtLshape, cProject)
{
}
double TOrvLshapeBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(4, 2) * MinDepth());
}
double TOrvLshapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(4, 2) * MinDepth());
}
double TOrvLshapeBuildingGeometry::GetEnd1() const
{
    // One depth of the west wing has to stand clear of the south wing, or the L would close to a
    // rectangle.
    return Bound(StoredEnd1(), PerimeterOr(3, 1) * MinDepth(), Width1() - MinDepth());
}
double TOrvLshapeBuildingGeometry::GetEnd2() const
{
    return Bound(StoredEnd2(), PerimeterOr(3, 1) * MinDepth(), Length1() - MinDepth());
}
// The corner the wings share is counted with the south wing, so the second term takes only the
// rest of the west wing.
double TOrvLshapeBuildingGeometry::GetArea() const
{
    return Length1() * End1() + (Width1() - End1()) * End2();
}

// S

TOrvSshapeBuildingGeometry::TOrvSshapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtSshape, cProject)
{
}
double TOrvSshapeBuildingGeometry::GetLength1() const
{
    // A middle block of three depths with a wing of one on either side makes five.
    return std::max(StoredLength1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvSshapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(4, 3) * MinDepth());
}
double TOrvSshapeBuildingGeometry::GetEnd1() const
{
    // Uses the clamped End2, which in turn reads the stored End1, so End2 is settled first.
    return Bound(StoredEnd1(), PerimeterOr(3, 1) * MinDepth(), Width1() - End2() - MinDepth());
}
double TOrvSshapeBuildingGeometry::GetEnd2() const
{
    const double lower = PerimeterOr(3, 1) * MinDepth();
    return Bound(StoredEnd2(), lower, Width1() - std::max(StoredEnd1(), lower) - MinDepth());
}
double TOrvSshapeBuildingGeometry::GetOffSet1() const
{
    return Bound(StoredOffSet1(), MinDepth(), Length1() - OffSet2() - PerimeterOr(3, 1) * MinDepth());
}
double TOrvSshapeBuildingGeometry::GetOffSet2() const
{
    // The same order as in the H: OffSet2 yields to the stored OffSet1, then GetOffSet1 uses the
    // clamped OffSet2.
    const double o1 = std::max(StoredOffSet1(), MinDepth());
    return Bound(StoredOffSet2(), MinDepth(), Length1() - o1 - PerimeterOr(3, 1) * MinDepth());
}
double TOrvSshapeBuildingGeometry::GetArea() const
{
    // The bounding rectangle less its two empty corners, one above the south-west wing and one
    // below the north-east wing.
    return Length1() * Width1() - (Width1() - End1()) * OffSet1() - (Width1() - End2()) * OffSet2();
}

// T

TOrvTshapeBuildingGeometry::TOrvTshapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtTshape, cProject)
{
}
double TOrvTshapeBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvTshapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(4, 2) * MinDepth());
}
double TOrvTshapeBuildingGeometry::GetEnd1() const
{
    return Bound(StoredEnd1(), PerimeterOr(3, 1) * MinDepth(), Width1() - MinDepth());
}
double TOrvTshapeBuildingGeometry::GetEnd2() const
{
    // Two depths stay free so that the bar can overhang the stem on both sides.
    return Bound(StoredEnd2(), PerimeterOr(3, 1) * MinDepth(), Length1() - 2.0 * MinDepth());
}
double TOrvTshapeBuildingGeometry::GetOffSet1() const
{
    // With Length1 30, End2 10 and MinDepth 4 the range is 4 to 16: the west overhang gets its
    // depth from the lower limit, the east one from the upper.
    return Bound(StoredOffSet1(), MinDepth(), Length1() - End2() - MinDepth());
}
double TOrvTshapeBuildingGeometry::GetArea() const
{
    return Length1() * End1() + (Width1() - End1()) * End2();
}

// U

TOrvUshapeBuildingGeometry::TOrvUshapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtUshape, cProject)
{
}
double TOrvUshapeBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(7, 3) * MinDepth());
}
double TOrvUshapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(4, 2) * MinDepth());
}
double TOrvUshapeBuildingGeometry::GetWidth2() const
{
    return Bound(StoredWidth2(), PerimeterOr(4, 2) * MinDepth(), Width1());
}
double TOrvUshapeBuildingGeometry::GetEnd1() const
{
    const double lower = PerimeterOr(3, 1) * MinDepth();
    return Bound(StoredEnd1(), lower, Length1() - std::max(StoredEnd2(), lower) - MinDepth());
}
double TOrvUshapeBuildingGeometry::GetEnd2() const
{
    const double lower = PerimeterOr(3, 1) * MinDepth();
    return Bound(StoredEnd2(), lower, Length1() - std::max(StoredEnd1(), lower) - MinDepth());
}
double TOrvUshapeBuildingGeometry::GetOffSet1() const
{
    // The court's floor lies at Width1 - OffSet1. The lower limit puts it at least one depth below
    // the top of the shorter east wing, the upper one keeps the base thick enough. With Width1 20,
    // Width2 15, MinDepth 4 and no core, OffSet1 lies between 9 and 16, the floor between 11 and
    // 4.
    return Bound(StoredOffSet1(), Width1() + MinDepth() - Width2(),
                 Width1() - PerimeterOr(3, 1) * MinDepth());
}
double TOrvUshapeBuildingGeometry::GetArea() const
{
    return End1() * Width1() + End2() * Width2() + (Length1() - End1() - End2()) * (Width1() - OffSet1());
}
// With Width1 20, Width2 15 and OffSet1 12, the east sees 15 of the east wing and 12 of the west
// wing across the court. The west sees 20 and the 15 - 8 = 7 that rise above the court's floor;
// both give 27.
double TOrvUshapeBuildingGeometry::GetSideLength(TOrvOrientation Orientation) const
{
    if (Orientation == TOrvOrientation::oEast || Orientation == TOrvOrientation::oWest)
        return Width2() + OffSet1();
    return TOrvFootprintBuildingGeometry::GetSideLength(Orientation);
}

// W

TOrvWshapeBuildingGeometry::TOrvWshapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtWshape, cProject)
{
}
double TOrvWshapeBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvWshapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvWshapeBuildingGeometry::GetEnd1() const
{
    // End1 shares Length1 with OffSet2, not with OffSet1; the remaining depth is the step between
    // them.
    return Bound(StoredEnd1(), PerimeterOr(3, 1) * MinDepth(), Length1() - MinDepth() - OffSet2());
}
double TOrvWshapeBuildingGeometry::GetEnd2() const
{
    return Bound(StoredEnd2(), PerimeterOr(3, 1) * MinDepth(), Width1() - MinDepth() - OffSet1());
}
double TOrvWshapeBuildingGeometry::GetOffSet1() const
{
    const double e2 = std::max(StoredEnd2(), PerimeterOr(3, 1) * MinDepth());
    return Bound(StoredOffSet1(), MinDepth(), Width1() - e2 - MinDepth());
}
double TOrvWshapeBuildingGeometry::GetOffSet2() const
{
    // Yields to the stored End1. With Length1 30, MinDepth 4, a stored End1 of 12 and OffSet2 of
    // 20, OffSet2 becomes 14, and End1 keeps 30 - 4 - 14 = 12.
    const double e1 = std::max(StoredEnd1(), PerimeterOr(3, 1) * MinDepth());
    return Bound(StoredOffSet2(), MinDepth(), Length1() - e1 - MinDepth());
}
double TOrvWshapeBuildingGeometry::GetArea() const
{
    // The body, then the north wing on top of it and the east wing beside it; the three do not
    // overlap.
    return (Width1() - OffSet1()) * (Length1() - OffSet2()) + End1() * OffSet1() + End2() * OffSet2();
}

// Y

TOrvYshapeBuildingGeometry::TOrvYshapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtYshape, cProject)
{
}
double TOrvYshapeBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(7, 3) * MinDepth());
}
double TOrvYshapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvYshapeBuildingGeometry::GetEnd1() const
{
    // Leaves a depth of overhang on either side of the stem, which GetOffSet3 then divides.
    return Bound(StoredEnd1(), PerimeterOr(3, 1) * MinDepth(), Length1() - 2.0 * MinDepth());
}
double TOrvYshapeBuildingGeometry::GetOffSet3() const
{
    return Bound(StoredOffSet3(), MinDepth(), Length1() - End1() - MinDepth());
}
double TOrvYshapeBuildingGeometry::GetLength2() const
{
    return Bound(StoredLength2(), PerimeterOr(3, 1) * MinDepth(), Length1() - End2() - MinDepth());
}
double TOrvYshapeBuildingGeometry::GetEnd2() const
{
    // The prongs share Length1. End2 yields to the stored Length2, and GetLength2 uses the clamped
    // End2, so the west prong has the first claim.
    const double lower = PerimeterOr(3, 1) * MinDepth();
    return Bound(StoredEnd2(), lower, Length1() - std::max(StoredLength2(), lower) - MinDepth());
}
double TOrvYshapeBuildingGeometry::GetWidth2() const
{
    // Width1 is handed out in order: the stem's Width2 first, leaving room for the body and a
    // prong, then OffSet1, then OffSet2. Each reads the clamped value before it.
    return Bound(StoredWidth2(), MinDepth(), Width1() - PerimeterOr(4, 2) * MinDepth());
}
double TOrvYshapeBuildingGeometry::GetOffSet1() const
{
    return Bound(StoredOffSet1(), MinDepth(), Width1() - Width2() - PerimeterOr(3, 1) * MinDepth());
}
double TOrvYshapeBuildingGeometry::GetOffSet2() const
{
    // The east prong never rises above the west one, so OffSet1 alone decides where the body's top
    // lies below Width1.
    return std::max(std::min(StoredOffSet2(), OffSet1()), MinDepth());
}
double TOrvYshapeBuildingGeometry::GetArea() const
{
    // West prong, east prong, stem and body, in that order.
    return Length2() * OffSet1() + End2() * OffSet2() + End1() * Width2() +
           Length1() * (Width1() - OffSet1() - Width2());
}

// Plus

TOrvPlusShapeBuildingGeometry::TOrvPlusShapeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtPlusShape, cProject)
{
}
double TOrvPlusShapeBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvPlusShapeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(5, 3) * MinDepth());
}
double TOrvPlusShapeBuildingGeometry::GetEnd1() const
{
    return Bound(StoredEnd1(), PerimeterOr(3, 1) * MinDepth(), Length1() - PerimeterOr(4, 2) * MinDepth());
}
double TOrvPlusShapeBuildingGeometry::GetEnd2() const
{
    return Bound(StoredEnd2(), PerimeterOr(3, 1) * MinDepth(), Width1() - PerimeterOr(4, 2) * MinDepth());
}
double TOrvPlusShapeBuildingGeometry::GetArea() const
{
    // The four empty corners together measure (Length1 - End1) by (Width1 - End2). For a plan of
    // 30 by 20 with End1 10 and End2 8 that is 600 - 20 * 12 = 360.
    return Length1() * Width1() - (Length1() - End1()) * (Width1() - End2());
}

// Cut rectangle

TOrvCutRectangleBuildingGeometry::TOrvCutRectangleBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtCutRect, cProject)
{
}
void TOrvCutRectangleBuildingGeometry::ExecuteDerivedValues()
{
    // The arguments are the cut's x and y extents, so the angle is measured from the y axis: a
    // small one means a steep cut that faces mostly east.
    CutAngle = std::atan2(Length1() - End2(), Width1() - End1());
    // A line set NormDepth inside two edges meets its neighbour tan(turn / 2) * NormDepth before
    // their corner. The outline turns by CutAngle from the east edge to the cut and by the rest of
    // 90 degrees to the north edge. For a 45 degree cut and a NormDepth of 4 both shifts are about
    // 1.657.
    Xoffset = std::tan((M_PI / 2.0 - CutAngle) / 2.0) * NormDepth();
    Yoffset = std::tan(CutAngle / 2.0) * NormDepth();
}
double TOrvCutRectangleBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(3, 2) * MinDepth());
}
double TOrvCutRectangleBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(3, 2) * MinDepth());
}
double TOrvCutRectangleBuildingGeometry::GetEnd1() const
{
    // The one depth left of Width1 keeps the cut from vanishing.
    return Bound(StoredEnd1(), PerimeterOr(2, 1) * MinDepth(), Width1() - MinDepth());
}
double TOrvCutRectangleBuildingGeometry::GetEnd2() const
{
    return Bound(StoredEnd2(), PerimeterOr(2, 1) * MinDepth(), Length1() - MinDepth());
}
double TOrvCutRectangleBuildingGeometry::GetArea() const
{
    return Length1() * Width1() - (Length1() - End2()) * (Width1() - End1()) / 2.0;
}
double TOrvCutRectangleBuildingGeometry::GetSideLength(TOrvOrientation Orientation) const
{
    const double cut = std::hypot(Width1() - End1(), Length1() - End2());
    // The whole cut goes to one orientation, never split. Extents of 4 in x and 3 in y give a cut
    // of 5 at about 0.927, which adds to the north. CutAngle is the field from the last
    // ExecuteDerivedValues, while the cut's length follows the current dimensions.
    const bool north = CutAngle >= NorthCutAngle;
    if (Orientation == TOrvOrientation::oNorth)
        return End2() + (north ? cut : 0.0);
    if (Orientation == TOrvOrientation::oEast)
        return End1() + (north ? 0.0 : cut);
    return TOrvFootprintBuildingGeometry::GetSideLength(Orientation);
}

// Trapezoid

TOrvTrapezeBuildingGeometry::TOrvTrapezeBuildingGeometry(TOrvProject* cProject)
    : TOrvFootprintBuildingGeometry(gt::bgtTrapeze, cProject)
{
}
void TOrvTrapezeBuildingGeometry::ExecuteDerivedValues()
{
    CutAngle = std::atan2(Length1(), Width1() - Width2());
    // The outline turns by CutAngle at the east corner but by 180 degrees less CutAngle at the
    // west one, whose half tangent is the reciprocal; hence the division. At 45 degrees and a
    // NormDepth of 4 the shifts are about 1.657 and 9.657.
    YoffsetRight = std::tan(CutAngle / 2.0) * NormDepth();
    YoffsetLeft = NormDepth() / std::tan(CutAngle / 2.0);
}
double TOrvTrapezeBuildingGeometry::GetLength1() const
{
    return std::max(StoredLength1(), PerimeterOr(3, 1) * MinDepth());
}
double TOrvTrapezeBuildingGeometry::GetWidth1() const
{
    return std::max(StoredWidth1(), PerimeterOr(4, 2) * MinDepth());
}
double TOrvTrapezeBuildingGeometry::GetWidth2() const
{
    // Width2 stays a depth short of Width1, so the roof line always falls to the east and CutAngle
    // stays below 90 degrees.
    return Bound(StoredWidth2(), PerimeterOr(3, 1) * MinDepth(), Width1() - MinDepth());
}
double TOrvTrapezeBuildingGeometry::GetArea() const
{
    return (Width1() + Width2()) * Length1() / 2.0;
}
double TOrvTrapezeBuildingGeometry::GetSideLength(TOrvOrientation Orientation) const
{
    const double slope = std::hypot(Width1() - Width2(), Length1());
    // The slope is the only wall on the north side, so when it counts as east the north has none
    // and returns 0.
    const bool north = CutAngle >= NorthCutAngle;
    if (Orientation == TOrvOrientation::oNorth)
        return north ? slope : 0.0;
    if (Orientation == TOrvOrientation::oEast)
        return Width2() + (north ? 0.0 : slope);
    return TOrvFootprintBuildingGeometry::GetSideLength(Orientation);
}
