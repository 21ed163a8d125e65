/*
 * Serves each footprint's plan as whole-number coefficients over the shape's own x and y lists of
 * lengths, which EvalPoint multiplies out. An entry's position in XList or YList is its meaning,
 * so reordering a list moves each point that refers to it. Entries not given are zero. The tables
 * are function-local statics, built on first use and shared by all instances of a shape; the lists
 * alone carry the current dimensions.
 */
#include "simulation/project/geometry/footprint_shapes.h"

// The lengths each shape writes its points in, and its outline, counter-
// clockwise from the south-west corner of its first wing.

namespace
{
// P({1, 0, 0, -1}, {0, 0, 1}) stands for x = XList[0] - XList[3] and y = YList[2].
rTOrvPointCoefficients P(std::initializer_list<qint32> x, std::initializer_list<qint32> y)
{
    return FootprintPoint(x, y);
}

// A rectangle with a notch cut into its north-east corner: the U and the W
// write theirs alike (their lists give the notch's sides).
const aTOrvPointCoefficients& NotchedRectangle()
{
    // The lists decide whether the middle drops or climbs. A U of Length1 30, Width1 20, Width2
    // 15, both ends 8 and OffSet1 12 turns at (22, 15), goes down to (22, 8), across to (8, 8) and
    // up to (8, 20). In a W the fifth point lies above the fourth, so the same table gives a
    // staircase.
    static const aTOrvPointCoefficients points{
        P({0}, {0}),
        P({1}, {0}),
        P({1}, {0, 0, 1}),
        P({1, 0, 0, -1}, {0, 0, 1}),
        P({1, 0, 0, -1}, {1, 0, 0, -1}),
        P({0, 0, 1}, {1, 0, 0, -1}),
        P({0, 0, 1}, {1}),
        P({0}, {1}),
    };
    return points;
}
}  // namespace

std::array<double, 6> TOrvRectangleBuildingGeometry::XList() const
{
    return {Length1(), NormDepth()};
}
std::array<double, 6> TOrvRectangleBuildingGeometry::YList() const
{
    return {Width1(), NormDepth()};
}
const aTOrvPointCoefficients& TOrvRectangleBuildingGeometry::OutlinePoints() const
{
    static const aTOrvPointCoefficients points{P({0}, {0}), P({1}, {0}), P({1}, {1}), P({0}, {1})};
    return points;
}

// FDepthHor is a field and not computed here, so the list fits the current dimensions only after
// ExecuteDerivedValues has run for them.
std::array<double, 6> TOrvCourtYardBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), FDepthHor, Length2()};
}
std::array<double, 6> TOrvCourtYardBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), FDepthVer, Width2()};
}
// The outer ring, a slit to the court's south-west corner, the court run
// clockwise, and the slit back: one polygon whose area leaves the court out.
const aTOrvPointCoefficients& TOrvCourtYardBuildingGeometry::OutlinePoints() const
{
    // The court's corner 2 * NormDepth + FDepthHor comes to (Length1 - Length2) / 2: with 30, 10
    // and a NormDepth of 4, FDepthHor is 2 and the court runs from 10 to 20. The fifth point
    // repeats the first to open the slit, and the closing edge from the last point back to the
    // first is its return.
    static const aTOrvPointCoefficients points{
        P({0}, {0}),
        P({1}, {0}),
        P({1}, {1}),
        P({0}, {1}),
        P({0}, {0}),
        P({0, 2, 1}, {0, 2, 1}),
        P({0, 2, 1}, {0, 2, 1, 1}),
        P({0, 2, 1, 1}, {0, 2, 1, 1}),
        P({0, 2, 1, 1}, {0, 2, 1}),
        P({0, 2, 1}, {0, 2, 1}),
    };
    return points;
}

std::array<double, 6> TOrvLshapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), End2()};
}
std::array<double, 6> TOrvLshapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), End1()};
}
// The inner corner is (End2, End1): the x list holds End2 and the y list End1, the reverse of
// their numbering.
const aTOrvPointCoefficients& TOrvLshapeBuildingGeometry::OutlinePoints() const
{
    static const aTOrvPointCoefficients points{
        P({0}, {0}), P({1}, {0}), P({1}, {0, 0, 1}), P({0, 0, 1}, {0, 0, 1}), P({0, 0, 1}, {1}), P({0}, {1})};
    return points;
}

std::array<double, 6> TOrvHshapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), End1(), End2()};
}
std::array<double, 6> TOrvHshapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), Width2(), OffSet1(), OffSet2(), OffSet3()};
}
const aTOrvPointCoefficients& TOrvHshapeBuildingGeometry::OutlinePoints() const
{
    // The origin is the west wing's corner, so the east wing may start below zero. With Width1 20
    // and OffSet3 3 it runs from y = -3 to 17. The link lies between OffSet2 and Width2 - OffSet1.
    static const aTOrvPointCoefficients points{
        P({0}, {0}),
        P({0, 0, 1}, {0}),
        P({0, 0, 1}, {0, 0, 0, 0, 1}),
        P({1, 0, 0, -1}, {0, 0, 0, 0, 1}),
        P({1, 0, 0, -1}, {0, 0, 0, 0, 0, -1}),
        P({1}, {0, 0, 0, 0, 0, -1}),
        P({1}, {1, 0, 0, 0, 0, -1}),
        P({1, 0, 0, -1}, {1, 0, 0, 0, 0, -1}),
        P({1, 0, 0, -1}, {0, 0, 1, -1}),
        P({0, 0, 1}, {0, 0, 1, -1}),
        P({0, 0, 1}, {0, 0, 1}),
        P({0}, {0, 0, 1}),
    };
    return points;
}

std::array<double, 6> TOrvTshapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), End2(), OffSet1()};
}
std::array<double, 6> TOrvTshapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), End1()};
}
const aTOrvPointCoefficients& TOrvTshapeBuildingGeometry::OutlinePoints() const
{
    // The origin is the foot of the stem, not the corner of the bounding box: the bar runs from
    // -OffSet1 to Length1 - OffSet1, still Length1 long.
    static const aTOrvPointCoefficients points{
        P({0}, {0}),
        P({0, 0, 1}, {0}),
        P({0, 0, 1}, {1, 0, -1}),
        P({1, 0, 0, -1}, {1, 0, -1}),
        P({1, 0, 0, -1}, {1}),
        P({0, 0, 0, -1}, {1}),
        P({0, 0, 0, -1}, {1, 0, -1}),
        P({0}, {1, 0, -1}),
    };
    return points;
}

std::array<double, 6> TOrvUshapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), End1(), End2()};
}
std::array<double, 6> TOrvUshapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), Width2(), OffSet1()};
}
const aTOrvPointCoefficients& TOrvUshapeBuildingGeometry::OutlinePoints() const
{
    return NotchedRectangle();
}

std::array<double, 6> TOrvCutRectangleBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), End2(), Xoffset};
}
std::array<double, 6> TOrvCutRectangleBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), End1(), Yoffset};
}
// Only entries 0 and 2 are used here, so the outline holds even before Xoffset and Yoffset are
// derived.
const aTOrvPointCoefficients& TOrvCutRectangleBuildingGeometry::OutlinePoints() const
{
    static const aTOrvPointCoefficients points{P({0}, {0}), P({1}, {0}), P({1}, {0, 0, 1}), P({0, 0, 1}, {1}),
                                               P({0}, {1})};
    return points;
}

std::array<double, 6> TOrvTrapezeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth()};
}
std::array<double, 6> TOrvTrapezeBuildingGeometry::YList() const
{
    // The 0.0 is a placeholder that keeps YoffsetLeft and YoffsetRight at positions 4 and 5;
    // dropping it would shift both under the coefficients written for them.
    return {Width1(), NormDepth(), Width2(), 0.0, YoffsetLeft, YoffsetRight};
}
const aTOrvPointCoefficients& TOrvTrapezeBuildingGeometry::OutlinePoints() const
{
    static const aTOrvPointCoefficients points{P({0}, {0}), P({1}, {0}), P({1}, {0, 0, 1}), P({0}, {1})};
    return points;
}

std::array<double, 6> TOrvSshapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), OffSet1(), OffSet2()};
}
std::array<double, 6> TOrvSshapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), End1(), End2()};
}
const aTOrvPointCoefficients& TOrvSshapeBuildingGeometry::OutlinePoints() const
{
    // OffSet2 is taken off the south side's east end and OffSet1 off the north side's west end,
    // which leaves the two wings on opposite sides of the middle block.
    static const aTOrvPointCoefficients points{
        P({0}, {0}), P({1, 0, 0, -1}, {0}), P({1, 0, 0, -1}, {1, 0, 0, -1}), P({1}, {1, 0, 0, -1}),
        P({1}, {1}), P({0, 0, 1}, {1}),     P({0, 0, 1}, {0, 0, 1}),         P({0}, {0, 0, 1}),
    };
    return points;
}

std::array<double, 6> TOrvPlusShapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), OffSet11(), End1()};
}
std::array<double, 6> TOrvPlusShapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), OffSet22(), End2()};
}
const aTOrvPointCoefficients& TOrvPlusShapeBuildingGeometry::OutlinePoints() const
{
    // Starts at the south arm, so the west arm has negative x. With Length1 30 and End1 10,
    // OffSet11 is 10 and the plan spans -10 to 20.
    static const aTOrvPointCoefficients points{
        P({0}, {0}),
        P({0, 0, 0, 1}, {0}),
        P({0, 0, 0, 1}, {0, 0, 1}),
        P({0, 0, 1, 1}, {0, 0, 1}),
        P({0, 0, 1, 1}, {0, 0, 1, 1}),
        P({0, 0, 0, 1}, {0, 0, 1, 1}),
        P({0, 0, 0, 1}, {1}),
        P({0}, {1}),
        P({0}, {0, 0, 1, 1}),
        P({0, 0, -1}, {0, 0, 1, 1}),
        P({0, 0, -1}, {0, 0, 1}),
        P({0}, {0, 0, 1}),
    };
    return points;
}

std::array<double, 6> TOrvYshapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), Length2(), End1(), End2(), OffSet3()};
}
std::array<double, 6> TOrvYshapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), Width2(), OffSet1(), OffSet2()};
}
const aTOrvPointCoefficients& TOrvYshapeBuildingGeometry::OutlinePoints() const
{
    // The origin is the foot of the stem; the body above it is shifted west by OffSet3, which is
    // why each body point carries -1 in the last x coefficient. The body's top is at Width1 -
    // OffSet1, from which the west prong rises by OffSet1 and the east one by OffSet2.
    static const aTOrvPointCoefficients points{
        P({0}, {0}),
        P({0, 0, 0, 1}, {0}),
        P({0, 0, 0, 1}, {0, 0, 1}),
        P({1, 0, 0, 0, 0, -1}, {0, 0, 1}),
        P({1, 0, 0, 0, 0, -1}, {1, 0, 0, -1, 1}),
        P({1, 0, 0, 0, -1, -1}, {1, 0, 0, -1, 1}),
        P({1, 0, 0, 0, -1, -1}, {1, 0, 0, -1}),
        P({0, 0, 1, 0, 0, -1}, {1, 0, 0, -1}),
        P({0, 0, 1, 0, 0, -1}, {1}),
        P({0, 0, 0, 0, 0, -1}, {1}),
        P({0, 0, 0, 0, 0, -1}, {0, 0, 1}),
        P({0}, {0, 0, 1}),
    };
    return points;
}

std::array<double, 6> TOrvWshapeBuildingGeometry::XList() const
{
    return {Length1(), NormDepth(), End1(), OffSet2()};
}
std::array<double, 6> TOrvWshapeBuildingGeometry::YList() const
{
    return {Width1(), NormDepth(), End2(), OffSet1()};
}
const aTOrvPointCoefficients& TOrvWshapeBuildingGeometry::OutlinePoints() const
{
    // Here YList[2] is End2, which stays below Width1 - OffSet1, so the shared points climb from
    // the east wing to the body and on to the north wing.
    return NotchedRectangle();
}
