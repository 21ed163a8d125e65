/*
 * Declares the concrete shapes that plug into the shared footprint base. The base's ExecuteGeom
 * calls ExecuteDerivedValues and then builds the zones from Layouts(), with points evaluated
 * against XList and YList. A shape therefore has to keep its lists, outline and zone tables in
 * step, and fields it derives are valid only once ExecuteDerivedValues has run for the current
 * dimensions.
 */
#pragma once

#include "simulation/project/geometry/footprint_geometry.h"

// The twelve parametric footprints. Each bounds the dimensions it uses
// (an unused one reads 0), gives its area, and names the lengths its plan
// points are written in. Where two dimensions share one length (the ends of
// an H or a U, the wings of an S or a W), each is bounded against the
// other's stored value taken at least at its own lower bound, so that the
// pair never overlaps.

class TOrvRectangleBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvRectangleBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetArea() const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    // Zoning() picks the current layout's entry from this; a null entry builds no zone.
    const TOrvFootprintLayouts& Layouts() const override;
};

// A ring around a centred court, Length1 by Width1 outside and Length2 by Width2 inside. Its
// outline reads derived fields, unlike those of the cut rectangle and the trapezoid, so even the
// plain plan depends on ExecuteDerivedValues.
class TOrvCourtYardBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvCourtYardBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetLength2() const override;
    double GetWidth2() const override;
    double GetArea() const override;
    double GetSideLength(TOrvOrientation Orientation) const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;

    // Gaps between the perimeter band and the band along the court.
    double FDepthHor = 0.0;
    double FDepthVer = 0.0;

protected:
    // Stale gaps would put the court off centre, so this has to follow each change of the
    // dimensions or of NormDepth.
    void ExecuteDerivedValues() override;
};

// Two wings joined by a link. The west wing is End1 wide and Width2 long, the east wing End2 wide
// and Width1 long. The link starts OffSet2 above the west wing's south end and stops OffSet1 below
// its north end; OffSet3 is how far the east wing reaches further south.
class TOrvHshapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvHshapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetWidth2() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;
    double GetOffSet3() const override;
    double GetArea() const override;
    double GetSideLength(TOrvOrientation Orientation) const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
};

// A south wing along the whole Length1, End1 thick, and a west wing along the whole Width1, End2
// thick. End1 is thus limited by Width1 and End2 by Length1.
class TOrvLshapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvLshapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetArea() const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
};

// A middle block over the whole Width1 with two wings: the south-west one is OffSet1 long and End1
// thick, the north-east one OffSet2 long and End2 thick.
class TOrvSshapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvSshapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;
    double GetArea() const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
};

// A bar on the north side, Length1 long and End1 thick, over a stem End2 wide. OffSet1 is the
// bar's overhang west of the stem; the east overhang is whatever remains of Length1.
class TOrvTshapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvTshapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetArea() const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
};

// A court open to the north between a west wing, End1 wide and Width1 high, and an east wing, End2
// wide and Width2 high. OffSet1 is the court's depth, measured down from the top of the west wing.
class TOrvUshapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvUshapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetWidth2() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetArea() const override;
    double GetSideLength(TOrvOrientation Orientation) const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
};

// A staircase plan: a body in the south-west corner, a north wing End1 wide that rises OffSet1
// above it, and an east wing End2 thick that reaches OffSet2 beyond it. It shares the U's outline
// table, so a change there affects both.
class TOrvWshapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvWshapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;
    double GetArea() const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
};

// A stem End1 wide and Width2 high carries a body of the whole Length1, from which two prongs
// rise: the west one Length2 wide and OffSet1 high, the east one End2 wide and OffSet2 high.
// OffSet3 is the body's overhang west of the stem.
class TOrvYshapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvYshapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetLength2() const override;
    double GetWidth2() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetOffSet1() const override;
    double GetOffSet2() const override;
    double GetOffSet3() const override;
    double GetArea() const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
};

// Two crossing bars, the north-south one End1 wide and the east-west one End2 thick, centred on
// each other, so opposite arms are equally long.
class TOrvPlusShapeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvPlusShapeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetArea() const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
    // The geometry's listing, then the derived values under the type's title.
    void Vlist(TOrvvarList& sl) override;
    using TOrvFootprintBuildingGeometry::Vlist;
    // The arms' lengths beyond the crossing.
    double OffSet11() const { return (Length1() - End1()) / 2.0; }
    // Both are computed on each call and follow a change of dimensions at once, with no need for
    // ExecuteDerivedValues.
    double OffSet22() const { return (Width1() - End2()) / 2.0; }
};

// A rectangle whose north-east corner is cut off in a straight line from (Length1, End1) to (End2,
// Width1). End1 is what remains of the east side and End2 what remains of the north side.
class TOrvCutRectangleBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvCutRectangleBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetEnd1() const override;
    double GetEnd2() const override;
    double GetArea() const override;
    double GetSideLength(TOrvOrientation Orientation) const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
    // The geometry's listing, then the derived values under the type's title.
    void Vlist(TOrvvarList& sl) override;
    using TOrvFootprintBuildingGeometry::Vlist;

    // The cut's angle from the y axis, in radians, and the shifts of the
    // inset points along it.
    double CutAngle = 0.0;
    // Measured along the north edge, back from its corner with the cut; Yoffset is the same along
    // the east edge.
    double Xoffset = 0.0;
    double Yoffset = 0.0;

protected:
    // GetSideLength depends on this as well: it picks the orientation of the cut by the stored
    // CutAngle.
    void ExecuteDerivedValues() override;
};

// Upright west and east sides of Width1 and Width2, with a roof line sloping down to the shorter
// east side over the whole Length1.
class TOrvTrapezeBuildingGeometry : public TOrvFootprintBuildingGeometry
{
public:
    explicit TOrvTrapezeBuildingGeometry(TOrvProject* cProject = nullptr);
    double GetLength1() const override;
    double GetWidth1() const override;
    double GetWidth2() const override;
    double GetArea() const override;
    double GetSideLength(TOrvOrientation Orientation) const override;
    std::array<double, 6> XList() const override;
    std::array<double, 6> YList() const override;
    const aTOrvPointCoefficients& OutlinePoints() const override;
    const TOrvFootprintLayouts& Layouts() const override;
    // The geometry's listing, then the derived values under the type's title.
    void Vlist(TOrvvarList& sl) override;
    using TOrvFootprintBuildingGeometry::Vlist;

    // The slope's angle from the y axis, in radians, and the shifts of the
    // inset points along it.
    double CutAngle = 0.0;
    // Belongs to the sharp corner at the top of the west side, so it is longer than YoffsetRight,
    // which belongs to the blunt corner on the east.
    double YoffsetLeft = 0.0;
    double YoffsetRight = 0.0;

protected:
    // Needs Width2 below Width1 and a Length1 above zero, which the bounds keep as long as
    // MinDepth is positive; the half angle's tangent is a divisor.
    void ExecuteDerivedValues() override;
};
