/*
 * Builds, for each footprint shape, the tables that divide its outline into zones under three
 * layouts: perimeter and core, minimum, and single. Nothing here is measured: a point is a set of
 * coefficients, so one table serves a shape at any size. Each Layouts() takes the shape's outline
 * corners, gets their inset points from Corners, lists the zones as polygons and hands them with
 * their edge codes to WingedLayouts or ConvexLayouts. Zone numbers are positions in those lists,
 * counted from 1, so reordering a list, or the points of one zone, means rewriting every code that
 * points there.
 */
#include "simulation/project/geometry/footprint_shapes.h"

#include <string_view>

// The zones of each shape and layout, written with the outline's corners Pi
// and their inset points Qi (Pi moved by the perimeter depth inward along
// both of its edges); zones run counter-clockwise from their origins. An
// edge code names the neighbour's zone and edge (10 x zone + edge) or, below
// 0, the orientation an exterior wall nominally faces (1 north, 2 east,
// 3 south, 4 west, 5 oblique; 0 no window).

namespace
{

using Zones = aTOrvFootprintPolygons;
using Codes = std::vector<std::vector<int>>;

// The place of a number in its list says which dimension it multiplies. Pt({1, -1}, {0, 1}) is the
// first x dimension less one perimeter depth, and one depth up in y.
rTOrvPointCoefficients Pt(std::initializer_list<qint32> x, std::initializer_list<qint32> y)
{
    return FootprintPoint(x, y);
}

// Every shape writes the perimeter depth second in both of its lists.
constexpr std::size_t DepthSlot = 1;

// The corners of an outline whose edges run along the axes, each edge named
// by where it heads (E, N, W, S; anything else for a slanted edge, whose
// corners' inset points the shape writes itself).
class Corners
{
public:
    // Keeps a reference to the outline and a view of the headings, not copies, so both must
    // outlive the object. The courtyard holds its four outer corners in a local declared before
    // its Corners for this reason.
    Corners(const aTOrvPointCoefficients& Outline, std::string_view Headings)
        : FOutline(Outline), FHeadings(Headings)
    {
        // Letter i is the heading of the edge that leaves Pi, so there is one for each corner. The
        // check runs in debug builds only, and Q indexes the headings by the outline's size.
        Q_ASSERT(Headings.size() == Outline.size());
    }
    // 1-based.
    const rTOrvPointCoefficients& P(int i) const { return FOutline[Index(i)]; }
    // Pi moved inward by the depth across the edge arriving at it and the
    // edge leaving it: the inward side of an edge is on its left.
    rTOrvPointCoefficients Q(int i) const
    {
        // Each of the two edges shifts the point on its own, so reentrant corners need no case of
        // their own. At P1 of a rectangle ("ENWS") the arriving edge heads S and the leaving one
        // E, so Q1 is P1 plus one depth in x and in y; at P2, between E and N, x loses a depth and
        // y gains one. A slanted edge adds nothing, which leaves the inset of its corners
        // incomplete.
        rTOrvPointCoefficients q = P(i);
        for (const char heading : {FHeadings[Index(i - 1)], FHeadings[Index(i)]}) {
            q.x[DepthSlot] += heading == 'S' ? 1 : heading == 'N' ? -1 : 0;
            q.y[DepthSlot] += heading == 'E' ? 1 : heading == 'W' ? -1 : 0;
        }
        return q;
    }
    // Zone i on outline edge i: Pi, Pi+1, Qi+1, Qi.
    aTOrvPointCoefficients OnEdge(int i) const { return {P(i), P(i + 1), Q(i + 1), Q(i)}; }
    // In each zone edge 1 is the outer wall, edge 2 is shared with edge 4 of the next zone and
    // edge 3 faces inward. That gives the pattern in the code tables: zone 2 of the rectangle has
    // -2, then 34 for the next zone, 52 for the core and 12 for the zone before.
    Zones OnEdges() const
    {
        Zones zones;
        for (int i = 1; i <= static_cast<int>(FOutline.size()); ++i)
            zones.push_back(OnEdge(i));
        return zones;
    }

private:
    // Wraps round the outline, so the corner before P1 is the last one. The added n is needed
    // because a remainder keeps the sign of a negative operand in C++: with n = 4, Index(0) is (-1
    // + 4) % 4 = 3, and Index(5) is 0.
    std::size_t Index(int i) const
    {
        const auto n = static_cast<int>(FOutline.size());
        return static_cast<std::size_t>(((i - 1) % n + n) % n);
    }

    const aTOrvPointCoefficients& FOutline;
    std::string_view FHeadings;
};

// The zones of Tail take the numbers after those of Head: behind four edge zones, the core becomes
// zone 5.
Zones Joined(Zones Head, const Zones& Tail)
{
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    return Head;
}

// The L, H, T, U, S, W, Y and plus shapes: their one zone is the outline,
// and all three layouts make the floor of a zone that is not convex from
// the minimum zones.
TOrvFootprintLayouts WingedLayouts(const aTOrvPointCoefficients& Outline,
                                   const std::vector<int>& OutlineCodes, const Zones& Perimeter,
                                   const Codes& PerimeterCodes, const Zones& Minimum,
                                   const Codes& MinimumCodes)
{
    TOrvFootprintLayouts layouts;
    layouts.PerimeterAndCore = MakeFootprintZoning(Perimeter, PerimeterCodes, OutlineCodes, Minimum);
    layouts.Minimum = MakeFootprintZoning(Minimum, MinimumCodes, OutlineCodes, Minimum);
    // Polygons and codes run in parallel, one inner list for each zone and one code for each of
    // its edges, so the outline and its codes are wrapped in one-element lists here.
    layouts.Single = MakeFootprintZoning({Outline}, {OutlineCodes}, OutlineCodes, Minimum);
    return layouts;
}

// The rectangle family: every zone convex, no floor parts; the layouts
// other than perimeter and core share one zoning.
TOrvFootprintLayouts ConvexLayouts(const std::vector<int>& OutlineCodes, const Zones& Perimeter,
                                   const Codes& PerimeterCodes, const Zones& Other, const Codes& OtherCodes)
{
    TOrvFootprintLayouts layouts;
    layouts.PerimeterAndCore = MakeFootprintZoning(Perimeter, PerimeterCodes, OutlineCodes, {});
    layouts.Minimum = MakeFootprintZoning(Other, OtherCodes, OutlineCodes, {});
    // Copied only after Minimum is filled. The courtyard's single layout therefore has four zones
    // as well, because a ring cannot be one convex polygon.
    layouts.Single = layouts.Minimum;
    layouts.ZonesUndefined = true;
    return layouts;
}

}  // namespace

// The table is built on the first call, from the points of whichever object makes it, and then
// shared by all objects of the class, so OutlinePoints must give the same coefficients for each of
// them. Initialisation of a local static is thread-safe, and the returned reference does not
// depend on the life of the object. The other shapes work the same way.
const TOrvFootprintLayouts& TOrvRectangleBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENWS");
        // The code of an outline edge follows from its heading, as the inside is on the left: E
        // gives -3, N gives -2, W gives -1 and S gives -4. The outline codes of the other shapes
        // can be checked against their headings by this rule.
        const std::vector<int> outline{-3, -2, -1, -4};
        // A shared edge is written in both zones and the two codes must answer each other: the
        // core, zone 5, names edge 3 of zones 1 to 4 as 13 to 43, and they name it back as 51 to
        // 54.
        return ConvexLayouts(
            outline, Joined(c.OnEdges(), {{c.Q(1), c.Q(2), c.Q(3), c.Q(4)}}),
            {{-3, 24, 51, 42}, {-2, 34, 52, 12}, {-1, 44, 53, 22}, {-4, 14, 54, 32}, {13, 23, 33, 43}},
            {OutlinePoints()}, {outline});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvCourtYardBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        // Only the outer ring goes to Corners, which treats its points as one closed outline; the
        // court's corners are written out below.
        const aTOrvPointCoefficients outer(OutlinePoints().begin(), OutlinePoints().begin() + 4);
        const Corners c(outer, "ENWS");
        // Inset corners R, the court's corners C and the ring around it K.
        const auto r1 = c.Q(1), r2 = c.Q(2), r3 = c.Q(3), r4 = c.Q(4);
        // C1 lies two depths plus the third dimension from the origin on both axes and K1 one
        // depth plus the same, so the ring between them is one depth thick at that corner.
        const auto c1 = Pt({0, 2, 1}, {0, 2, 1}), c2 = Pt({0, 2, 1, 1}, {0, 2, 1});
        const auto c3 = Pt({0, 2, 1, 1}, {0, 2, 1, 1}), c4 = Pt({0, 2, 1}, {0, 2, 1, 1});
        const auto k1 = Pt({0, 1, 1}, {0, 1, 1}), k2 = Pt({1, -1, -1}, {0, 1, 1});
        const auto k3 = Pt({1, -1, -1}, {1, -1, -1}), k4 = Pt({0, 1, 1}, {1, -1, -1});
        // Zones 1 to 4 lie along the outer walls, 5 to 8 between R and K, and 9 to 12 along the
        // court. The last four begin with their court wall, so it is edge 1 that carries their
        // exterior code.
        const Zones perimeter{
            c.OnEdge(1),      c.OnEdge(2),      c.OnEdge(3),      c.OnEdge(4),
            {r1, r2, k2, k1}, {k2, r2, r3, k3}, {k4, k3, r3, r4}, {r1, k1, k4, r4},
            {c2, c1, k1, k2}, {c3, c2, k2, k3}, {c4, c3, k3, k4}, {c1, c4, k4, k1},
        };
        // Without the perimeter depth C and K are one: bands south and
        // north of the court, and its sides.
        const auto p1 = c.P(1), p2 = c.P(2), p3 = c.P(3), p4 = c.P(4);
        const auto eastSouth = Pt({1}, {0, 0, 1}), eastNorth = Pt({1}, {0, 0, 1, 1});
        const auto westSouth = Pt({0}, {0, 0, 1}), westNorth = Pt({0}, {0, 0, 1, 1});
        // Zones 1 and 3 span the full width and keep two court corners as extra points on their
        // side towards the court. That side then has three edges, one for each neighbour and one
        // for the court wall: 24, -1 and 42 in zone 1.
        const Zones other{
            {p1, p2, eastSouth, c2, c1, westSouth},
            {eastSouth, eastNorth, c3, c2},
            {p4, westNorth, c4, c3, eastNorth, p3},
            {westNorth, westSouth, c1, c4},
        };
        // The outline has ten codes: the four outer sides, then the court's four sides between two
        // 0 codes for the slit that joins the rings. A court wall faces the open court, so the one
        // on the court's west side is -2, east.
        return ConvexLayouts(
            {-3, -2, -1, -4, 0, -2, -3, -4, -1, 0}, perimeter,
            {{-3, 24, 51, 42},
             {-2, 34, 62, 12},
             {-1, 44, 73, 22},
             {-4, 14, 84, 32},
             {13, 61, 93, 81},
             {52, 23, 72, 103},
             {113, 63, 33, 83},
             {54, 123, 74, 43},
             {-1, 124, 53, 102},
             {-4, 94, 64, 112},
             {-3, 104, 71, 122},
             {-2, 114, 82, 92}},
            other, {{-3, -2, 24, -1, 42, -4}, {-2, 34, -4, 13}, {-4, 44, -3, 22, -2, -1}, {-4, 15, -2, 32}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvLshapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENWNWS");
        // These zones are not in edge order: the second arm is listed as edges 6, 5 and 4, so zone
        // 5 lies on edge 6 and zone 7 on edge 4. Codes follow the position in this list, which is
        // why the zone on edge 3 names its neighbour on edge 4 as 74. The core is cut in two along
        // Q1-Q4, coded 84 in zone 4 and 44 in zone 8.
        const Zones perimeter{
            c.OnEdge(1), c.OnEdge(2), c.OnEdge(3), {c.Q(1), c.Q(2), c.Q(3), c.Q(4)},
            c.OnEdge(6), c.OnEdge(5), c.OnEdge(4), {c.Q(4), c.Q(5), c.Q(6), c.Q(1)},
        };
        // The cuts from the reentrant corner P4 end here, on the south side (y = 0) and the west
        // side (x = 0). Both parts of a divided side keep its code: -3 in zones 1 and 2, -4 in
        // zones 1 and 3.
        const auto south = Pt({0, 0, 1}, {0}), west = Pt({0}, {0, 0, 1});
        const Zones minimum{
            {c.P(1), south, c.P(4), west},
            {south, c.P(2), c.P(3), c.P(4)},
            {c.P(6), west, c.P(4), c.P(5)},
        };
        return WingedLayouts(OutlinePoints(), {-3, -2, -1, -2, -1, -4}, perimeter,
                             {{-3, 24, 41, 52},
                              {-2, 34, 42, 12},
                              {-1, 74, 43, 22},
                              {13, 23, 33, 84},
                              {-4, 14, 83, 62},
                              {-1, 54, 82, 72},
                              {-2, 64, 81, 32},
                              {73, 63, 53, 44}},
                             minimum, {{-3, 24, 32, -4}, {-3, -2, -1, 12}, {-4, 13, -2, -1}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvHshapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENESENWSWNWS");
        // Q3 and Q10 are extra points on a straight side of zone 13, as Q4 and Q9 are on zone 15,
        // so that the bar between them, zone 14, meets an edge of its own. Zone 15 is listed from
        // Q5 round to Q4, which puts the bar on its edge 5 (155) and outline edge 4 on its edge 6
        // (156).
        const Zones perimeter = Joined(c.OnEdges(), {
                                                        {c.Q(1), c.Q(2), c.Q(3), c.Q(10), c.Q(11), c.Q(12)},
                                                        {c.Q(3), c.Q(4), c.Q(9), c.Q(10)},
                                                        {c.Q(5), c.Q(6), c.Q(7), c.Q(8), c.Q(9), c.Q(4)},
                                                    });
        // No new points are needed here: P3, P4, P9 and P10 already end both cuts.
        const Zones minimum{
            {c.P(1), c.P(2), c.P(3), c.P(10), c.P(11), c.P(12)},
            {c.P(3), c.P(4), c.P(9), c.P(10)},
            {c.P(5), c.P(6), c.P(7), c.P(8), c.P(9), c.P(4)},
        };
        return WingedLayouts(OutlinePoints(), {-3, -2, -3, -4, -3, -2, -1, -4, -1, -2, -1, -4}, perimeter,
                             {{-3, 24, 131, 122},
                              {-2, 34, 132, 12},
                              {-3, 44, 141, 22},
                              {-4, 54, 156, 32},
                              {-3, 64, 151, 42},
                              {-2, 74, 152, 52},
                              {-1, 84, 153, 62},
                              {-4, 94, 154, 72},
                              {-1, 104, 143, 82},
                              {-2, 114, 134, 92},
                              {-1, 124, 135, 102},
                              {-4, 14, 136, 112},
                              {13, 23, 144, 103, 113, 123},
                              {33, 155, 93, 133},
                              {53, 63, 73, 83, 142, 43}},
                             minimum, {{-3, -2, 24, -2, -1, -4}, {-3, 35, -1, 13}, {-3, -2, -1, -4, 22, -4}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvTshapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENENWSES");
        // The bar's core takes in Q8 and Q3 between Q7 and Q4, so that the stem meets edge 2
        // alone: the stem names it 102 and the bar answers 93.
        const Zones perimeter = Joined(c.OnEdges(), {
                                                        {c.Q(1), c.Q(2), c.Q(3), c.Q(8)},
                                                        {c.Q(7), c.Q(8), c.Q(3), c.Q(4), c.Q(5), c.Q(6)},
                                                    });
        const Zones minimum{
            {c.P(1), c.P(2), c.P(3), c.P(8)},
            {c.P(7), c.P(8), c.P(3), c.P(4), c.P(5), c.P(6)},
        };
        return WingedLayouts(OutlinePoints(), {-3, -2, -3, -2, -1, -4, -3, -4}, perimeter,
                             {{-3, 24, 91, 82},
                              {-2, 34, 92, 12},
                              {-3, 44, 103, 22},
                              {-2, 54, 104, 32},
                              {-1, 64, 105, 42},
                              {-4, 74, 106, 52},
                              {-3, 84, 101, 62},
                              {-4, 14, 94, 72},
                              {13, 23, 102, 83},
                              {73, 93, 33, 43, 53, 63}},
                             minimum, {{-3, -2, 22, -4}, {-3, 13, -3, -2, -1, -4}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvUshapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENWSWNWS");
        // The three cores meet along Q1-Q6 and Q2-Q5, cuts from an outer corner to a reentrant
        // one, which leaves each core with four points.
        const Zones perimeter = Joined(c.OnEdges(), {
                                                        {c.Q(1), c.Q(6), c.Q(7), c.Q(8)},
                                                        {c.Q(1), c.Q(2), c.Q(5), c.Q(6)},
                                                        {c.Q(5), c.Q(2), c.Q(3), c.Q(4)},
                                                    });
        // The minimum zones are cut from P6 and P5 to these two points on the south side instead
        // of to its corners. The second is counted back from the full width, with 1 in the first
        // slot and -1 in the fourth. The south side falls into three parts, each coded -3.
        const auto west = Pt({0, 0, 1}, {0}), east = Pt({1, 0, 0, -1}, {0});
        const Zones minimum{
            {c.P(1), west, c.P(6), c.P(7), c.P(8)},
            {west, east, c.P(5), c.P(6)},
            {east, c.P(2), c.P(3), c.P(4), c.P(5)},
        };
        return WingedLayouts(OutlinePoints(), {-3, -2, -1, -4, -1, -2, -1, -4}, perimeter,
                             {{-3, 24, 101, 82},
                              {-2, 34, 112, 12},
                              {-1, 44, 113, 22},
                              {-4, 54, 114, 32},
                              {-1, 64, 103, 42},
                              {-2, 74, 92, 52},
                              {-1, 84, 93, 62},
                              {-4, 14, 94, 72},
                              {104, 63, 73, 83},
                              {13, 111, 53, 91},
                              {102, 23, 33, 43}},
                             minimum, {{-3, 24, -2, -1, -4}, {-3, 35, -1, 12}, {-3, -2, -1, -4, 22}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvCutRectangleBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "EN.WS");
        // The inset points on the cut, shifted along it.
        const auto q3 = Pt({1, -1}, {0, 0, 1, -1}), q4 = Pt({0, 0, 1, -1}, {1, -1});
        const Zones perimeter{
            {c.P(1), c.P(2), c.Q(2), c.Q(1)}, {c.P(2), c.P(3), q3, c.Q(2)},
            {c.P(3), c.P(4), q4, q3},         {c.P(4), c.P(5), c.Q(5), q4},
            {c.P(5), c.P(1), c.Q(1), c.Q(5)}, {c.Q(1), c.Q(2), q3, q4, c.Q(5)},
        };
        const std::vector<int> outline{-3, -2, -5, -1, -4};
        return ConvexLayouts(outline, perimeter,
                             {{-3, 24, 61, 52},
                              {-2, 34, 62, 12},
                              {-5, 44, 63, 22},
                              {-1, 54, 64, 32},
                              {-4, 14, 65, 42},
                              {13, 23, 33, 43, 53}},
                             {OutlinePoints()}, {outline});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvTrapezeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "EN.S");
        // The inset points on the slope, shifted along it.
        const auto q3 = Pt({1, -1}, {0, 0, 1, 0, 0, -1}), q4 = Pt({0, 1}, {1, 0, 0, 0, -1});
        const Zones perimeter{
            {c.P(1), c.P(2), c.Q(2), c.Q(1)}, {c.P(2), c.P(3), q3, c.Q(2)}, {c.P(3), c.P(4), q4, q3},
            {c.P(4), c.P(1), c.Q(1), q4},     {c.Q(1), c.Q(2), q3, q4},
        };
        const std::vector<int> outline{-3, -2, -5, -4};
        return ConvexLayouts(
            outline, perimeter,
            {{-3, 24, 51, 42}, {-2, 34, 52, 12}, {-5, 44, 53, 22}, {-4, 14, 54, 32}, {13, 23, 33, 43}},
            {OutlinePoints()}, {outline});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvSshapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENENWSWS");
        // The cores are parted along Q2-Q7 and Q3-Q6, so the middle one, zone 10, borders outline
        // zones 2 and 6 besides its two neighbours.
        const Zones perimeter = Joined(c.OnEdges(), {
                                                        {c.Q(1), c.Q(2), c.Q(7), c.Q(8)},
                                                        {c.Q(2), c.Q(3), c.Q(6), c.Q(7)},
                                                        {c.Q(3), c.Q(4), c.Q(5), c.Q(6)},
                                                    });
        // These points divide outline edges 2 and 6. The first and middle zones share edge 2, with
        // -2 in both, and the middle and last zones share edge 6, with -4 in both.
        const auto east = Pt({1, 0, 0, -1}, {0, 0, 1}), west = Pt({0, 0, 1}, {1, 0, 0, -1});
        const Zones minimum{
            {c.P(1), c.P(2), east, c.P(7), c.P(8)},
            {east, c.P(3), west, c.P(7)},
            {c.P(3), c.P(4), c.P(5), c.P(6), west},
        };
        return WingedLayouts(OutlinePoints(), {-3, -2, -3, -2, -1, -4, -1, -4}, perimeter,
                             {{-3, 24, 91, 82},
                              {-2, 34, 101, 12},
                              {-3, 44, 111, 22},
                              {-2, 54, 112, 32},
                              {-1, 64, 113, 42},
                              {-4, 74, 103, 52},
                              {-1, 84, 93, 62},
                              {-4, 14, 94, 72},
                              {13, 104, 73, 83},
                              {23, 114, 63, 92},
                              {33, 43, 53, 102}},
                             minimum, {{-3, -2, 24, -1, -4}, {-2, 35, -4, 13}, {-3, -2, -1, -4, 22}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvPlusShapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENENWNWSWSES");
        // Zones 13 to 16 are the arms and 17 the middle. The arms start their lists at different
        // places, so the middle meets the south arm on edge 3, the east on 4, the north on 1 and
        // the west on 2: hence 133, 144, 151 and 162.
        const Zones perimeter = Joined(c.OnEdges(), {
                                                        {c.Q(1), c.Q(2), c.Q(3), c.Q(12)},
                                                        {c.Q(3), c.Q(4), c.Q(5), c.Q(6)},
                                                        {c.Q(9), c.Q(6), c.Q(7), c.Q(8)},
                                                        {c.Q(11), c.Q(12), c.Q(9), c.Q(10)},
                                                        {c.Q(12), c.Q(3), c.Q(6), c.Q(9)},
                                                    });
        // Here each arm is listed so that its edge 3 lies on the middle zone, which gives that
        // zone the codes 13, 23, 33 and 43 and no exterior wall.
        const Zones minimum{
            {c.P(1), c.P(2), c.P(3), c.P(12)}, {c.P(4), c.P(5), c.P(6), c.P(3)},
            {c.P(7), c.P(8), c.P(9), c.P(6)},  {c.P(10), c.P(11), c.P(12), c.P(9)},
            {c.P(12), c.P(3), c.P(6), c.P(9)},
        };
        return WingedLayouts(
            OutlinePoints(), {-3, -2, -3, -2, -1, -2, -1, -4, -1, -4, -3, -4}, perimeter,
            {{-3, 24, 131, 122},
             {-2, 34, 132, 12},
             {-3, 44, 141, 22},
             {-2, 54, 142, 32},
             {-1, 64, 143, 42},
             {-2, 74, 152, 52},
             {-1, 84, 153, 62},
             {-4, 94, 154, 72},
             {-1, 104, 163, 82},
             {-4, 114, 164, 92},
             {-3, 124, 161, 102},
             {-4, 14, 134, 112},
             {13, 23, 171, 123},
             {33, 43, 53, 172},
             {173, 63, 73, 83},
             {113, 174, 93, 103},
             {133, 144, 151, 162}},
            minimum,
            {{-3, -2, 51, -4}, {-2, -1, 52, -3}, {-1, -4, 53, -2}, {-4, -3, 54, -1}, {13, 23, 33, 43}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvYshapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENENWSWNWSES");
        // Zone 16 joins the stem and both arms: its six edges alternate between the outline zones
        // 11, 3 and 7 and the cores 13, 14 and 15.
        const Zones perimeter = Joined(c.OnEdges(), {
                                                        {c.Q(1), c.Q(2), c.Q(3), c.Q(12)},
                                                        {c.Q(4), c.Q(5), c.Q(6), c.Q(7)},
                                                        {c.Q(11), c.Q(8), c.Q(9), c.Q(10)},
                                                        {c.Q(11), c.Q(12), c.Q(3), c.Q(4), c.Q(7), c.Q(8)},
                                                    });
        // The two points share their y and differ only in the first x slot, so they lie one full
        // width apart. They divide outline edges 4 and 10 where the arms leave the middle zone.
        const auto east = Pt({1, 0, 0, 0, 0, -1}, {1, 0, 0, -1}),
                   west = Pt({0, 0, 0, 0, 0, -1}, {1, 0, 0, -1});
        // The middle zone has eight edges, and the stem names the last of them as 28. The edge
        // takes one digit of a code, so a zone cannot have more than nine.
        const Zones minimum{
            {c.P(1), c.P(2), c.P(3), c.P(12)},
            {c.P(3), c.P(4), east, c.P(7), c.P(8), west, c.P(11), c.P(12)},
            {east, c.P(5), c.P(6), c.P(7)},
            {c.P(10), west, c.P(8), c.P(9)},
        };
        return WingedLayouts(
            OutlinePoints(), {-3, -2, -3, -2, -1, -4, -1, -2, -1, -4, -3, -4}, perimeter,
            {{-3, 24, 131, 122},
             {-2, 34, 132, 12},
             {-3, 44, 163, 22},
             {-2, 54, 141, 32},
             {-1, 64, 142, 42},
             {-4, 74, 143, 52},
             {-1, 84, 165, 62},
             {-2, 94, 152, 72},
             {-1, 104, 153, 82},
             {-4, 114, 154, 92},
             {-3, 124, 161, 102},
             {-4, 14, 134, 112},
             {13, 23, 162, 123},
             {43, 53, 63, 164},
             {166, 83, 93, 103},
             {113, 133, 33, 144, 73, 151}},
            minimum,
            {{-3, -2, 28, -4}, {-3, -2, 34, -1, 42, -4, -3, 13}, {-2, -1, -4, 23}, {-4, 25, -2, -1}});
    }();
    return layouts;
}

const TOrvFootprintLayouts& TOrvWshapeBuildingGeometry::Layouts() const
{
    static const TOrvFootprintLayouts layouts = [this] {
        const Corners c(OutlinePoints(), "ENWNWNWS");
        // Where the first and last perimeter zones meet the inner ones.
        const auto x1 = Pt({1, -1, 0, -1}, {0, 1}), x2 = Pt({0, 1}, {1, -1, 0, -1});
        // Zones 1 and 8 have five points, because the inner side of each borders two cores. The
        // extra edge moves their last side from 4 to 5, so zone 8 names zone 1 as 15 and zone 7
        // names zone 8 as 85, where the usual pattern would give 14 and 84.
        const Zones perimeter{
            {c.P(1), c.P(2), c.Q(2), x1, c.Q(1)},
            c.OnEdge(2),
            c.OnEdge(3),
            c.OnEdge(4),
            c.OnEdge(5),
            c.OnEdge(6),
            c.OnEdge(7),
            {c.P(8), c.P(1), c.Q(1), x2, c.Q(8)},
            {x1, c.Q(2), c.Q(3), c.Q(4)},
            {x2, c.Q(6), c.Q(7), c.Q(8)},
            {c.Q(1), x1, c.Q(4), c.Q(5), c.Q(6), x2},
        };
        // The cuts from P4 and P6 end here; the parts on either side keep -3 on the south side and
        // -4 on the west side.
        const auto south = Pt({1, 0, 0, -1}, {0}), west = Pt({0}, {1, 0, 0, -1});
        const Zones minimum{
            {c.P(1), south, c.P(4), c.P(5), c.P(6), west},
            {south, c.P(2), c.P(3), c.P(4)},
            {c.P(6), c.P(7), c.P(8), west},
        };
        return WingedLayouts(OutlinePoints(), {-3, -2, -1, -2, -1, -2, -1, -4}, perimeter,
                             {{-3, 24, 91, 111, 82},
                              {-2, 34, 92, 12},
                              {-1, 44, 93, 22},
                              {-2, 54, 113, 32},
                              {-1, 64, 114, 42},
                              {-2, 74, 102, 52},
                              {-1, 85, 103, 62},
                              {-4, 15, 116, 104, 72},
                              {13, 23, 33, 112},
                              {115, 63, 73, 84},
                              {14, 94, 43, 53, 101, 83}},
                             minimum, {{-3, 24, -2, -1, 34, -4}, {-3, -2, -1, 12}, {-2, -1, -4, 15}});
    }();
    return layouts;
}
