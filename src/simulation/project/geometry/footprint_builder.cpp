/*
 * Builds the spaces of a footprint building storey by storey from flat tables of coefficients,
 * which EvalPoint turns into coordinates. BuildFootprintZones checks the tables, makes or reuses
 * one outline level, and then creates for each storey the plenum, if there is one, followed by the
 * zones. Both kinds pass through NewZoneSpace, which refuses tiny polygons, adds walls and windows
 * and usually the floor and ceiling; AddPlenumPieces adds those for a plenum that spans several
 * zones. Storeys are counted from 0 with -1 for underground, while the spaces and the height
 * lookups use that number plus one.
 */
#include "framework/base/diagnostics.h"
#include "simulation/project/geometry/building_geometry.h"

#include <algorithm>
#include <numeric>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using Coefficients = std::span<const rTOrvPointCoefficients>;

// In square metres. A polygon below this gets no space, so NewZoneSpace can return null and its
// callers have to test for it.
constexpr double MinZoneArea = 1.0;

// The first Count counts, each at least 0, whose points the tables hold.
bool CountsFit(int Count, std::span<const int> Counts, std::size_t Points, std::size_t Codes)
{
    if (Count < 0 || static_cast<std::size_t>(Count) > Counts.size())
        return false;
    const auto counts = Counts.first(static_cast<std::size_t>(Count));
    // Negative counts must be refused before summing, since they could hide an excess: 5 and -3
    // add up to a harmless-looking 2.
    if (std::any_of(counts.begin(), counts.end(), [](int n) { return n < 0; }))
        return false;
    // Summed in 64 bits so that large counts cannot overflow an int. Counts of 4 and 5 need at
    // least 9 points and 9 codes.
    const auto total = static_cast<std::size_t>(std::accumulate(counts.begin(), counts.end(), qint64{0}));
    return total <= Points && total <= Codes;
}

aTOrvxyzValues StartPoints(const TOrvGeometricVertices& Vertices)
{
    aTOrvxyzValues points;
    points.reserve(static_cast<std::size_t>(Vertices.Count()));
    for (const TOrvGeometricVertice* vertex : Vertices)
        points.push_back(vertex->Start());
    return points;
}

}  // namespace

TOrvGeometricSpace*
TOrvCustomBuildingGeometry::NewGeometricSpace(int Level, int Section, bool IsPlenum, bool IsUnderGround,
                                              const rTOrvxyzValues& Origin, double Rotation,
                                              const aTOrvxyzValues& Points, std::span<const int> EdgeCodes)
{
    TOrvGeometricSpace* space = FGeometricSpaces.AddNew();
    // Stored numbers are one higher than the arguments: the underground storey -1 becomes level 0,
    // and the plenum's section -1 becomes section 0, the number that the height lookups take for a
    // plenum.
    space->SetLevelNo(Level + 1);
    space->SetSectionNo(Section + 1);
    space->SetIsPlenum(IsPlenum);
    space->SetIsUnderGround(IsUnderGround);
    TOrvGeometricVertices& vertices = space->Vertices();
    vertices.SetOrigin(Origin);
    vertices.SetRotation(Rotation);
    // Holds one code per point; points beyond the end of EdgeCodes keep 0.
    space->Boundary.assign(Points.size(), 0);
    for (std::size_t k = 0; k < Points.size(); ++k) {
        vertices.AddNew(Points[k]);
        if (k < EdgeCodes.size())
            space->Boundary[k] = EdgeCodes[k];
    }
    // Has to run after the last vertex is added and before Area is read, as the area is derived
    // from the vertices.
    vertices.ExecuteSum();
    space->SetArea(vertices.Area());
    space->SetIsConvex(IsConvexXY(Points));
    return space;
}

TOrvGeometricSpace* TOrvCustomBuildingGeometry::NewZoneSpace(int Level, int Section, bool WithFloorAndCeiling,
                                                             bool IsUnderGround, bool IsPlenum,
                                                             const rTOrvFloorParts& Parts,
                                                             std::span<const int> EdgeCodes,
                                                             const aTOrvxyzValues& Points,
                                                             const rTOrvxyzValues& Origin)
{
    // Tested before anything is created, so a refused polygon leaves no half-made space in the
    // geometry.
    if (PolygonAreaXY(Points, true) < MinZoneArea)
        return nullptr;
    TOrvGeometricSpace* space =
        NewGeometricSpace(Level, Section, IsPlenum, IsUnderGround, Origin, FAzimuth, Points, EdgeCodes);
    space->AddWallsAndWindows();
    // The walls are in place by now; a caller that passes false adds floors and ceilings itself,
    // as is done for a plenum over several zones.
    if (!WithFloorAndCeiling)
        return space;

    const bool bottomPlenum = HaveBottomPlenum();
    const bool topPlenum = HavePlenum() && !bottomPlenum;
    const bool lowest = IsUnderGround || (Level == 0 && !HaveUnderGround());
    Type floor = Type::estFloor;
    // Only the lower part of the lowest storey touches the soil. Without a bottom plenum that is
    // the zone (false == false), while a top plenum gets a plain floor; with a bottom plenum it is
    // the plenum (true == true), and the zone above it gets the plain floor.
    if (lowest)
        floor = IsPlenum == bottomPlenum ? Type::estSoilFloor : Type::estFloor;
    Type ceiling = Type::estCeiling;
    // The roof goes to the upper part of the top storey: to the plenum when it is on top,
    // otherwise to the zone. With no floors above ground, the underground storey -1 equals 0 - 1
    // and takes the roof itself.
    if (Level == FNbOfFloors - 1)
        ceiling = (IsPlenum ? !bottomPlenum : !topPlenum) ? Type::estRoof : Type::estCeiling;
    const double height = FindFloorHeight(space->LevelNo(), space->SectionNo());

    // Adds the same polygon twice, as a floor at z 0 and as a ceiling at the storey part's height,
    // both measured from the space's own floor.
    const auto addPair = [&](const aTOrvxyzValues& polygon) {
        const auto n = static_cast<int>(polygon.size());
        space->NewFloorOrCeiling(floor, n, polygon, 0.0);
        space->NewFloorOrCeiling(ceiling, n, polygon, height);
    };
    // A convex polygon serves as one floor and one ceiling. A concave one is covered by the floor
    // parts instead, and with no parts it gets neither.
    if (space->IsConvex()) {
        addPair(Points);
        return space;
    }
    std::size_t at = 0;
    for (int p = 0; p < Parts.Count; ++p) {
        const rTOrvxyzValues origin = EvalPoint(Parts.Origins[static_cast<std::size_t>(p)]);
        const auto n = static_cast<std::size_t>(Parts.PointCounts[static_cast<std::size_t>(p)]);
        aTOrvxyzValues part;
        part.reserve(n);
        for (const rTOrvPointCoefficients& record : Parts.Points.subspan(at, n))
            part.push_back(EvalPointAt(record, origin));
        addPair(part);
        // The parts lie one after another in a single table: with counts 4 and 6, the first takes
        // points 0 to 3 and the second 4 to 9.
        at += n;
    }
    return space;
}

// Gives a plenum over several zones its floors and ceilings, cut along the zones where needed so
// that each piece faces a single zone. The plenum must already have its vertices and origin, since
// the pieces are placed relative to them.
void TOrvCustomBuildingGeometry::AddPlenumPieces(TOrvGeometricSpace& Plenum, int Level, int NbZones,
                                                 std::span<const int> ZonePointCounts,
                                                 Coefficients ZoneOrigins, Coefficients ZonePoints)
{
    const bool bottomPlenum = HaveBottomPlenum();
    const bool lowest = Level == -1 || (Level == 0 && !HaveUnderGround());
    const Type ceiling = Level == FNbOfFloors - 1 && !bottomPlenum ? Type::estRoof : Type::estCeiling;
    const Type floor = bottomPlenum && lowest ? Type::estSoilFloor : Type::estFloor;
    const aTOrvxyzValues polygon = StartPoints(Plenum.Vertices());
    const bool convex = IsConvexXY(polygon);
    const rTOrvxyzValues& at = Plenum.Vertices().Origin();
    // A soil floor or a roof over a convex plenum is one surface; any other
    // floor or ceiling faces the zones one by one.
    const bool floorPieces = floor == Type::estFloor || !convex;
    const bool ceilingPieces = ceiling == Type::estCeiling || !convex;
    std::size_t first = 0;
    for (int k = 0; k < NbZones; ++k) {
        const auto n = static_cast<std::size_t>(ZonePointCounts[static_cast<std::size_t>(k)]);
        const rTOrvxyzValues origin = EvalPoint(ZoneOrigins[static_cast<std::size_t>(k)]);
        aTOrvxyzValues piece;
        piece.reserve(n);
        for (const rTOrvPointCoefficients& record : ZonePoints.subspan(first, n)) {
            const rTOrvxyzValues p = EvalPointAt(record, origin);
            // Brings the piece into the plenum's own coordinates: a point evaluated to x = 13 with
            // the plenum's origin at x = 4 is stored as 9.
            piece.push_back({p.x - at.x, p.y - at.y, p.z});
        }
        first += n;
        if (floorPieces)
            Plenum.NewFloorOrCeiling(floor, static_cast<int>(n), piece, 0.0);
        if (ceilingPieces)
            Plenum.NewFloorOrCeiling(ceiling, static_cast<int>(n), piece, FPlenumHeight);
    }
    const auto all = static_cast<int>(polygon.size());
    // Exact opposite of the test in the loop, so the floor is made either in pieces or whole,
    // never both; the ceiling below follows the same rule.
    if (!floorPieces)
        Plenum.NewFloorOrCeiling(floor, all, polygon, 0.0);
    if (!ceilingPieces)
        Plenum.NewFloorOrCeiling(ceiling, all, polygon, FPlenumHeight);
}

void TOrvCustomBuildingGeometry::BuildFootprintZones(
    int NbZones, int NbOutline, int NbFloorParts, std::span<const int> ZonePointCounts,
    std::span<const int> PartPointCounts, std::span<const int> ZoneEdgeCodes,
    std::span<const int> OutlineEdgeCodes, Coefficients ZoneOrigins, Coefficients PartOrigins,
    Coefficients ZonePoints, Coefficients OutlinePoints, Coefficients PartPoints)
{
    // Only the footprints' own tables come here; tables that disagree with
    // their counts build nothing rather than read past their ends.
    if (!CountsFit(NbZones, ZonePointCounts, ZonePoints.size(), ZoneEdgeCodes.size()) ||
        static_cast<std::size_t>(NbZones) > ZoneOrigins.size() ||
        !CountsFit(NbFloorParts, PartPointCounts, PartPoints.size(), PartPoints.size()) ||
        static_cast<std::size_t>(NbFloorParts) > PartOrigins.size() || NbOutline < 0 ||
        static_cast<std::size_t>(NbOutline) > OutlinePoints.size() ||
        static_cast<std::size_t>(NbOutline) > OutlineEdgeCodes.size()) {
        qCWarning(lcOrvSimulation) << "footprint tables disagree with their counts; no zone built";
        return;
    }
    TOrvGeometricLevel* outline = nullptr;
    // The outline is made once and shared by the spaces of all storeys. When a level exists
    // already, the first one is reused and OutlinePoints is not evaluated.
    if (FLevels.Count() == 0) {
        outline = NewLevel(HaveUnderGround() ? 0 : 1);
        for (const rTOrvPointCoefficients& record : OutlinePoints.first(static_cast<std::size_t>(NbOutline)))
            outline->AddNew(EvalPoint(record));
    } else {
        outline = FLevels.GetItem(0);
    }
    const rTOrvFloorParts parts{NbFloorParts, PartPointCounts, PartOrigins, PartPoints};
    const auto outlineCodes = OutlineEdgeCodes.first(static_cast<std::size_t>(NbOutline));
    // With an underground and two floors, i runs -1, 0, 1, and the lookups below receive levels 0,
    // 1, 2.
    for (int i = HaveUnderGround() ? -1 : 0; i < FNbOfFloors; ++i) {
        const bool underGround = i == -1;
        if (HavePlenum() && NbOutline > 0) {
            // The plenum takes the plan origin of the first zone, or 0, 0 without zones. The
            // outline points are then shifted by it, so that origin plus point gives the outline
            // again.
            rTOrvxyzValues origin = NbZones > 0 ? EvalPoint(ZoneOrigins.front()) : rTOrvxyzValues();
            origin.z = FindFloorLevel(i + 1, 0, false);
            aTOrvxyzValues polygon = StartPoints(*outline);
            for (rTOrvxyzValues& point : polygon) {
                point.x -= origin.x;
                point.y -= origin.y;
            }
            // A single zone has the plenum's shape, so NewZoneSpace can add the floor and ceiling
            // itself. With several zones AddPlenumPieces does it below; with none the plenum gets
            // only walls.
            TOrvGeometricSpace* plenum =
                NewZoneSpace(i, -1, NbZones == 1, underGround, true, parts, outlineCodes, polygon, origin);
            if (plenum) {
                plenum->SetLevel(outline);
                if (NbZones > 1)
                    AddPlenumPieces(*plenum, i, NbZones, ZonePointCounts, ZoneOrigins, ZonePoints);
            }
        }
        std::size_t first = 0;
        for (int k = 0; k < NbZones; ++k) {
            rTOrvxyzValues origin = EvalPoint(ZoneOrigins[static_cast<std::size_t>(k)]);
            // Section 1 stands for every zone here, as the occupied zones of a storey share one
            // floor level.
            origin.z = FindFloorLevel(i + 1, 1, false);
            const auto n = static_cast<std::size_t>(ZonePointCounts[static_cast<std::size_t>(k)]);
            aTOrvxyzValues points;
            points.reserve(n);
            for (const rTOrvPointCoefficients& record : ZonePoints.subspan(first, n))
                points.push_back(EvalPoint(record));
            TOrvGeometricSpace* space = NewZoneSpace(i, k, true, underGround, false, parts,
                                                     ZoneEdgeCodes.subspan(first, n), points, origin);
            if (space)
                space->SetLevel(outline);
            // Advances even when the zone was too small to get a space; otherwise the next zone
            // would read this one's points and edge codes.
            first += n;
        }
    }
}
