/*
 * Checks the zoning tables of the footprints, their points and their edge codes, against plain
 * geometry. ZonePolygons() turns a table into polygons, CodesOf() works out from the points alone
 * which code each edge should have, and the tests compare this with the stored codes. Further
 * tests cover the inset of slanted cores, the number of zones per layout, and random dimensions on
 * which the zones must tile the outline. A zoning is read after ExecuteGeom() or Execute(), as its
 * points are evaluated with the bounded dimensions.
 */
#include "simulation/project/geometry/footprint_shapes.h"

#include "footprint_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

namespace
{
using bzl = TOrvBuildingZoneLayoutType;
using footprint_fixture::AllShapes;
using footprint_fixture::Make;
using footprint_fixture::Maker;

// The undefined layout is left out, because outside the rectangle family it builds no zones;
// EachLayoutBuildsItsZones covers it.
constexpr std::array<bzl, 3> Layouts{bzl::bzlPerimeterAndCore, bzl::bzlMinimum, bzl::bzlSingle};

// Dimensions inside every bound of every shape: no two corners meet.
void SetGeneric(TOrvCustomBuildingGeometry& g, bzl Layout)
{
    // The values differ from one another, so a table that uses the wrong length gives points that
    // don't fit.
    footprint_fixture::SetDimensions(g, {60, 50, 13, 29, 17, 19, 7, 5, 4});
    g.SetZoneLayout(Layout);
    g.SetNbOfFloors(1);
    g.SetWallsHeight(3);
}

using Polygons = std::vector<aTOrvxyzValues>;

// The zones of a zoning placed at their origins.
Polygons ZonePolygons(const TOrvFootprintBuildingGeometry& g, const TOrvFootprintZoning& z)
{
    Polygons zones;
    // The points of all zones stand in one array, one zone after another. This index runs on
    // across zones, and the counts tell where each zone ends.
    std::size_t at = 0;
    for (std::size_t k = 0; k < z.ZonePointCounts.size(); ++k) {
        // A zone's points are relative to its own origin, so that has to be evaluated first.
        const rTOrvxyzValues origin = g.EvalPoint(z.ZoneOrigins[k]);
        aTOrvxyzValues points;
        for (int i = 0; i < z.ZonePointCounts[k]; ++i)
            points.push_back(g.EvalPointAt(z.ZonePoints[at++], origin));
        zones.push_back(points);
    }
    return zones;
}

// Loose enough for rounding in the evaluated points, and far below the lengths that SetGeneric()
// sets.
constexpr double Tolerance = 1e-6;

bool Same(const rTOrvxyzValues& a, const rTOrvxyzValues& b)
{
    return std::fabs(a.x - b.x) <= Tolerance && std::fabs(a.y - b.y) <= Tolerance;
}

const rTOrvxyzValues& At(const aTOrvxyzValues& p, std::size_t i)
{
    // Wraps round, so edge e runs from At(p, e) to At(p, e + 1) and the last edge closes the
    // polygon. The polygon must not be empty.
    return p[i % p.size()];
}

// The nominal orientation of an exterior edge from where it heads on a
// counter-clockwise polygon: heading east it faces south, and so on.
int Heading(const rTOrvxyzValues& a, const rTOrvxyzValues& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Headings east, north, west and south give -3, -2, -1 and -4. An edge with no length is
    // caught here too and gets -1.
    if (std::fabs(dy) <= Tolerance)
        return dx > 0 ? -3 : -1;
    if (std::fabs(dx) <= Tolerance)
        return dy > 0 ? -2 : -4;
    // A slanted edge has a code of its own, whichever way it heads.
    return -5;
}

// The edge code each edge should carry: the edge of another polygon with
// the same ends run back, else its heading; an edge that its own polygon
// runs back (a slit) gets 0.
std::vector<int> CodesOf(const Polygons& Zones, bool Outline)
{
    std::vector<int> codes;
    for (std::size_t s = 0; s < Zones.size(); ++s) {
        const aTOrvxyzValues& zone = Zones[s];
        for (std::size_t e = 0; e < zone.size(); ++e) {
            const rTOrvxyzValues &a = zone[e], &b = At(zone, e + 1);
            // The heading is the default and stays when the search below finds no matching edge.
            int code = Heading(a, b);
            // Neighbours both run counter-clockwise, so a shared edge has its ends swapped in the
            // other polygon. The code is ten times the zone number plus the edge number, both from
            // 1: the third edge of zone 2 is 23. One digit for the edge limits a zone to nine
            // edges. The edge itself is left out of the search, so an edge without length can't
            // match itself.
            for (std::size_t t = 0; t < Zones.size(); ++t)
                for (std::size_t f = 0; f < Zones[t].size(); ++f)
                    if ((t != s || f != e) && Same(Zones[t][f], b) && Same(At(Zones[t], f + 1), a))
                        code = Outline || t == s ? 0 : static_cast<int>(10 * (t + 1) + f + 1);
            codes.push_back(code);
        }
    }
    return codes;
}

std::string Written(const std::vector<int>& codes)
{
    // Writes the codes separated by commas, close to the form of a table, so that a failure shows
    // the whole row expected.
    std::ostringstream out;
    for (int code : codes)
        out << code << ", ";
    return out.str();
}

// An edge without a neighbour lies along the outline: no wall is left
// inside the building where a zone meets two others.
void ExpectExteriorEdgesOnTheOutline(const Polygons& Zones, const aTOrvxyzValues& Outline,
                                     const std::string& where)
{
    const std::vector<int> codes = CodesOf(Zones, false);
    // Counts edges across all zones in step with the flat list of codes; the inner loop advances
    // it even when an edge is skipped.
    std::size_t k = 0;
    for (const aTOrvxyzValues& zone : Zones) {
        for (std::size_t e = 0; e < zone.size(); ++e, ++k) {
            if (codes[k] > 0)
                continue;
            const rTOrvxyzValues &a = zone[e], &b = At(zone, e + 1);
            // Both ends and the middle have to lie on the same outline edge. An edge that cuts
            // through the building between two different sides has its ends on the outline but
            // fails this.
            const rTOrvxyzValues middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
            bool along = false;
            for (std::size_t i = 0; i < Outline.size() && !along; ++i) {
                const rTOrvxyzValues &p = Outline[i], &q = At(Outline, i + 1);
                along = PointOnSegmentXY(a, p, q, Tolerance) >= 0 &&
                        PointOnSegmentXY(b, p, q, Tolerance) >= 0 &&
                        PointOnSegmentXY(middle, p, q, Tolerance) >= 0;
            }
            EXPECT_TRUE(along) << where << " edge " << k + 1;
        }
    }
}

// Every table's codes against the codes its points give.
TEST(FootprintZoningTest, EdgeCodesFollowFromThePoints)
{
    for (const Maker& make : AllShapes()) {
        for (bzl layout : Layouts) {
            auto g = make();
            SetGeneric(*g, layout);
            // Bounds the dimensions without building spaces, which is all that the tables need to
            // be evaluated.
            g->ExecuteGeom();
            const TOrvFootprintZoning* z = g->Zoning();
            ASSERT_NE(z, nullptr);
            const std::string where = std::to_string(static_cast<int>(g->TypeOf())) + " layout " +
                                      std::to_string(static_cast<int>(layout));
            const Polygons polygons = ZonePolygons(*g, *z);
            const std::vector<int> zones = CodesOf(polygons, false);
            ExpectExteriorEdgesOnTheOutline(polygons, g->Outline(), where);
            // The message prints the codes worked out from the points and the counts of points per
            // zone, so a wrong entry can be traced to its zone.
            EXPECT_EQ(z->ZoneEdgeCodes, zones) << where << " zones {" << Written(zones) << "} counts {"
                                               << Written(z->ZonePointCounts) << "}";
            // With the flag set, an edge that is run back becomes 0 and no neighbour codes appear,
            // as the outline is a single polygon.
            const std::vector<int> outline = CodesOf({g->Outline()}, true);
            EXPECT_EQ(z->OutlineEdgeCodes, outline) << where << " outline {" << Written(outline) << "}";
        }
    }
}

double DistanceToLine(const rTOrvxyzValues& p, const rTOrvxyzValues& a, const rTOrvxyzValues& b)
{
    // The cross product over the edge length is the distance with a sign: positive to the left of
    // a to b, which is inside for a counter-clockwise outline. A core corner on the wrong side
    // therefore fails as well. The two points must differ.
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

// The core of the cut rectangle and of the trapezoid: each of its corners
// lies the perimeter depth inside both outline edges at that corner, the
// slanted ones included.
TEST(FootprintZoningTest, CoreCornersAreInsetAlongTheSlantedEdges)
{
    for (const Maker& make :
         {Make<TOrvCutRectangleBuildingGeometry>(), Make<TOrvTrapezeBuildingGeometry>()}) {
        // Length1, Width1, End1 and End2, with the third value used for Width2 as well. Some
        // exceed the plan, such as an end of 80 on a length of 90 by 12, so the bounded shape is
        // tested too.
        for (const std::array<double, 4>& d :
             {std::array<double, 4>{40, 30, 12, 25}, {20, 60, 50, 5}, {90, 12, 3, 80}}) {
            auto g = make();
            SetGeneric(*g, bzl::bzlPerimeterAndCore);
            g->SetLength1(d[0]);
            g->SetWidth1(d[1]);
            g->SetEnd1(d[2]);
            g->SetEnd2(d[3]);
            g->SetWidth2(d[2]);
            g->ExecuteGeom();
            const aTOrvxyzValues outline = g->Outline();
            // The core is the last zone in these tables, and its corners follow the order of the
            // outline's.
            const aTOrvxyzValues core = ZonePolygons(*g, *g->Zoning()).back();
            ASSERT_EQ(core.size(), outline.size());
            for (std::size_t i = 0; i < core.size(); ++i) {
                // The size is added before 1 is taken away, so the unsigned index doesn't drop
                // below 0 at the first corner.
                const rTOrvxyzValues& before = At(outline, i + outline.size() - 1);
                EXPECT_NEAR(DistanceToLine(core[i], before, outline[i]), 3.0, 1e-9) << i;
                EXPECT_NEAR(DistanceToLine(core[i], outline[i], At(outline, i + 1)), 3.0, 1e-9) << i;
            }
        }
    }
}

struct ZoneCounts
{
    Maker make;
    int perimeter, minimum, single;
};

// Every shape and layout builds its own number of zones; without a layout
// the rectangle family builds its other layouts' zones and the others none.
TEST(FootprintZoningTest, EachLayoutBuildsItsZones)
{
    const std::vector<ZoneCounts> table{
        {Make<TOrvRectangleBuildingGeometry>(), 5, 1, 1},
        {Make<TOrvLshapeBuildingGeometry>(), 8, 3, 1},
        {Make<TOrvHshapeBuildingGeometry>(), 15, 3, 1},
        {Make<TOrvTshapeBuildingGeometry>(), 10, 2, 1},
        {Make<TOrvUshapeBuildingGeometry>(), 11, 3, 1},
        {Make<TOrvCutRectangleBuildingGeometry>(), 6, 1, 1},
        {Make<TOrvTrapezeBuildingGeometry>(), 5, 1, 1},
        {Make<TOrvSshapeBuildingGeometry>(), 11, 3, 1},
        {Make<TOrvPlusShapeBuildingGeometry>(), 17, 5, 1},
        {Make<TOrvYshapeBuildingGeometry>(), 16, 4, 1},
        {Make<TOrvWshapeBuildingGeometry>(), 11, 3, 1},
        {Make<TOrvCourtYardBuildingGeometry>(), 12, 4, 4},
    };
    for (const ZoneCounts& row : table) {
        // Each count comes from a new shape. SetGeneric() asks for one floor, so the spaces built
        // are the zones of a single level.
        const auto built = [&row](bzl Layout) {
            auto g = row.make();
            SetGeneric(*g, Layout);
            g->Execute();
            return g->GeometricSpaces().Count();
        };
        // Recognises the rectangle family by its perimeter counts: 5 for rectangle and trapezoid,
        // 6 for the cut rectangle, 12 for the courtyard. No other row has these numbers, and a
        // changed or added row has to keep it so.
        const bool family = row.perimeter == 5 || row.perimeter == 6 || row.perimeter == 12;
        const int type = static_cast<int>(row.make()->TypeOf());
        EXPECT_EQ(built(bzl::bzlPerimeterAndCore), row.perimeter) << type;
        EXPECT_EQ(built(bzl::bzlMinimum), row.minimum) << type;
        EXPECT_EQ(built(bzl::bzlSingle), row.single) << type;
        // In the family the undefined layout falls back to as many zones as the minimum one: 4 for
        // the courtyard and 1 for the others.
        EXPECT_EQ(built(bzl::bzlUndefined), family ? row.minimum : 0) << type;
    }
}

double PlanLength(const rTOrvxyzValues& a, const rTOrvxyzValues& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The outline's perimeter without the slits it runs there and back.
double WalledPerimeter(const aTOrvxyzValues& Outline)
{
    // Slits come back as 0 and are skipped. A 30 by 20 courtyard with a 10 by 6 court has 100 + 32
    // = 132 of wall, without the cut that joins the court to the outside.
    const std::vector<int> codes = CodesOf({Outline}, true);
    double length = 0.0;
    for (std::size_t e = 0; e < Outline.size(); ++e)
        if (codes[e] != 0)
            length += PlanLength(Outline[e], At(Outline, e + 1));
    return length;
}

double Turn(const rTOrvxyzValues& o, const rTOrvxyzValues& p, const rTOrvxyzValues& q)
{
    // Twice the signed area of the triangle: positive when q lies to the left of the line from o
    // to p, zero when the three are in line.
    return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
}

// No two edges of the outline cross; a slit touches itself without
// crossing.
bool IsSimple(const aTOrvxyzValues& Outline, double Scale)
{
    const double tolerance = 1e-9 * Scale * Scale;
    const std::size_t n = Outline.size();
    // Starting at i + 2 leaves out the next edge, which shares a corner with edge i.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            // The first and last edges also share a corner, point 0, so this pair is no crossing.
            if (i == 0 && j == n - 1)
                continue;
            const rTOrvxyzValues &a = Outline[i], &b = At(Outline, i + 1);
            const rTOrvxyzValues &c = Outline[j], &d = At(Outline, j + 1);
            // Two edges cross when each has its ends on opposite sides of the other, which makes
            // both products negative. Touching or lying in line gives about 0, so a slit passes.
            if (Turn(a, b, c) * Turn(a, b, d) < -tolerance && Turn(c, d, a) * Turn(c, d, b) < -tolerance)
                return false;
        }
    return true;
}

double ExteriorWallsLength(const TOrvCustomBuildingGeometry& g, bool Plenum)
{
    double length = 0.0;
    // Plenum and occupied walls are summed apart, because each set goes round the building once
    // and a joint sum would be twice the perimeter.
    for (const TOrvGeometricSpace* space : g.GeometricSpaces())
        if (space->IsPlenum() == Plenum)
            for (const TOrvCustomBuildingSurface* surface : space->Surfaces())
                if (surface->TypeOfSurface() == TOrvEnveloppeSurfaceType::estExtWall)
                    length += surface->Length();
    return length;
}

// Any dimensions, however far out of bounds: the zones tile the outline,
// run counter-clockwise, name neighbours that name them back, and the walls
// built on them follow the outline.
TEST(FootprintZoningTest, ZonesTileTheOutlineOnAnyDimensions)
{
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> length(0.0, 120.0);
    const std::vector<double> special{0.0, 1e-9, 1e5};
    for (const Maker& make : AllShapes()) {
        for (bzl layout : Layouts) {
            for (int trial = 0; trial < 40; ++trial) {
                std::array<double, 9> v{};
                for (double& x : v)
                    x = trial < 3 ? special[static_cast<std::size_t>(trial)] : length(random);
                auto g = make();
                SetGeneric(*g, layout);
                // Replaces the generic dimensions but keeps their layout, single floor and wall
                // height.
                footprint_fixture::SetDimensions(*g, v);
                // A plenum makes the first space cover the whole outline, which the area and wall
                // checks below rely on.
                g->SetPlenumHeight(1);
                g->Execute();
                const std::string where = std::to_string(static_cast<int>(g->TypeOf())) + " layout " +
                                          std::to_string(static_cast<int>(layout)) + " trial " +
                                          std::to_string(trial);
                const double area = g->Area();
                const double scale = 1e-6 * std::max(1.0, area);
                const TOrvFootprintZoning& z = *g->Zoning();
                const Polygons zones = ZonePolygons(*g, z);
                double sum = 0.0;
                // Index of this zone's first edge in the flat list of codes.
                std::size_t first = 0;
                for (std::size_t s = 0; s < zones.size(); ++s) {
                    const double zoneArea = PolygonAreaXY(zones[s], false);
                    // Extreme dimensions may shrink a zone to nothing, so zero passes, but a zone
                    // that runs clockwise doesn't.
                    EXPECT_GE(zoneArea, -scale) << where << " zone " << s + 1;
                    sum += zoneArea;
                    for (std::size_t e = 0; e < zones[s].size(); ++e) {
                        const int code = z.ZoneEdgeCodes[first + e];
                        // Outside walls and slits have no neighbour to look up.
                        if (code <= 0)
                            continue;
                        // Undoes the coding into indexes from 0: 23 gives zone 1 and edge 2.
                        const auto t = static_cast<std::size_t>(code / 10 - 1);
                        const auto f = static_cast<std::size_t>(code % 10 - 1);
                        // These stop the test before a wrong code can index past the polygons.
                        ASSERT_LT(t, zones.size()) << where;
                        ASSERT_LT(f, zones[t].size()) << where;
                        EXPECT_TRUE(Same(zones[t][f], At(zones[s], e + 1)) &&
                                    Same(At(zones[t], f + 1), zones[s][e]))
                            << where << " zone " << s + 1 << " edge " << e + 1;
                        // Adds up the edges of the zones before the neighbour to find where its
                        // codes start.
                        std::size_t other = 0;
                        for (std::size_t k = 0; k < t; ++k)
                            other += zones[k].size();
                        // The neighbour's edge has to name this one: if edge 1 of zone 2 says 34,
                        // edge 4 of zone 3 must say 21.
                        EXPECT_EQ(z.ZoneEdgeCodes[other + f], static_cast<int>(10 * (s + 1) + e + 1))
                            << where;
                    }
                    first += zones[s].size();
                }
                // With no zone running backwards, a sum equal to the outline's area catches gaps
                // and overlaps that change the total.
                EXPECT_NEAR(sum, area, scale) << where;
                const aTOrvxyzValues outline = g->Outline();
                EXPECT_TRUE(IsSimple(outline, std::max(1.0, g->Length1() + g->Width1()))) << where;
                const TOrvGeometricSpace* plenum = g->GeometricSpaces().GetItem(0);
                ASSERT_TRUE(plenum->IsPlenum()) << where;
                EXPECT_NEAR(plenum->Area(), area, scale) << where;
                const double perimeter = WalledPerimeter(outline);
                // The plenum follows the outline as one space, while the zones below share it
                // piece by piece. Both have to reach the same perimeter, which shows that no
                // outside wall is lost or built twice.
                EXPECT_NEAR(ExteriorWallsLength(*g, true), perimeter, 1e-6 * perimeter) << where;
                EXPECT_NEAR(ExteriorWallsLength(*g, false), perimeter, 1e-6 * perimeter) << where;
            }
        }
    }
}

}  // namespace
