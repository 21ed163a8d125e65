/*
 * Works out one space of a building: its outline, the surfaces that bound it and the totals taken
 * from them. Surfaces are made through NewSurface, which enters them in the space's own list and
 * in the geometry's. ExecuteSum then runs in a fixed order: it completes the outline, adds a
 * missing bottom or top, sums the surfaces, and derives height, area, zone type, perimeters and
 * orientation. Later steps read what earlier ones left, and the totals by direction are cleared
 * before they are added up, so the helpers depend on that order.
 */
#include "simulation/project/geometry/geometric_space.h"

#include "framework/model/var_list.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/geometric_spaces.h"
#include "simulation/project/geometry/vertices_polygon.h"

#include <algorithm>
#include <cmath>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

constexpr double SquareFeetPerSquareMetre = 10.763910416708912862;
// Both ends of an edge may lie this far from the floor level and still count as a wall's foot:
// with the floor at 3.0, an edge at 3.08 is taken and one at 3.15 is not.
constexpr double FloorEdgeTolerance = 0.1;
// RebuildPolygon traces the outline with this tolerance first and turns to the wider one if fewer
// than three points come out.
constexpr double TraceEpsilon = 0.075;
constexpr double WideTraceEpsilon = 0.2;
constexpr double SameDirectionDegrees = 0.1;
// Within this distance two points count as one in RunsBack, and a point counts as lying on an edge
// in SegmentContains.
constexpr double OnEdgeTolerance = 0.01;

// A range test on the enumeration, so it holds only while the diagonals stand together from oNE to
// oNW.
bool IsDiagonal(TOrvOrientation o)
{
    return o >= TOrvOrientation::oNE && o <= TOrvOrientation::oNW;
}

// Guards the arrays by direction, whose slots are picked by the ordinal. A surface with an
// orientation outside 0 to 4 has no slot and is left out of those sums.
bool InOrientationRange(TOrvOrientation o)
{
    return Ordinal(o) >= 0 && Ordinal(o) <= 4;
}

// The segment C-D lies on A-B or A-B on C-D, within the tolerance.
bool SegmentContains(const rTOrvxyzValues& A, const rTOrvxyzValues& B, const rTOrvxyzValues& C,
                     const rTOrvxyzValues& D)
{
    // Tests C and D against A-B, one way only; SumSoilFloorPerimeters calls it again with the
    // pairs swapped to cover a wall shorter than the floor edge.
    return PointOnSegmentXY(C, A, B, OnEdgeTolerance) >= 0 && PointOnSegmentXY(D, A, B, OnEdgeTolerance) >= 0;
}

// A and B run along the same line, either way, within 0.1 degree.
bool SameDirection(const rTOrvxyzValues& A, const rTOrvxyzValues& B, const rTOrvxyzValues& C,
                   const rTOrvxyzValues& D)
{
    double r1 = 0.0;
    double r2 = 0.0;
    SegmentAngleXY(A, B, r1);
    SegmentAngleXY(C, D, r2);
    // The remainder makes opposite headings equal, and the second test below catches a difference
    // just under 180. A difference of 359.95 degrees becomes 179.95, which is 0.05 short of 180,
    // so the lines match. Position plays no part: parallel lines far apart match too, which is why
    // the caller also tests containment.
    const double difference = std::fmod(std::fabs(r1 - r2) * 180.0 / 3.14159265358979323846, 180.0);
    return difference <= SameDirectionDegrees || 180.0 - difference <= SameDirectionDegrees;
}

// A polygon reaches an inner ring (a court) by a slit: edge k, run there
// and back by another edge of the same polygon, bounds no room on either
// side.
bool RunsBack(const TOrvGeometricVertices& Polygon, int k)
{
    const int n = Polygon.Count();
    const rTOrvxyzValues& a = Polygon.GetItem(k)->Start();
    const rTOrvxyzValues& b = Polygon.GetItem((k + 1) % n)->Start();
    // Looks for an edge that runs from b to a. In the ring P1 P2 P3 P4 P1 C1 C4 C3 C2 C1, edge 4
    // (P1 to C1) is matched by edge 9, which starts at the last C1 and closes on P1 through the
    // wrap to index 0.
    for (int j = 0; j < n; ++j)
        if (j != k && SamePointXY(Polygon.GetItem(j)->Start(), b, OnEdgeTolerance) &&
            SamePointXY(Polygon.GetItem((j + 1) % n)->Start(), a, OnEdgeTolerance))
            return true;
    return false;
}

}  // namespace

// Members are initialised in the order of their declaration, and FSurfaces and FVertices are built
// from FGeometry, so it must stay declared before them. Without a list of spaces the geometry is
// null, which the methods below check for.
TOrvGeometricSpace::TOrvGeometricSpace(TOrvGeometricSpaces* cSpaces)
    : TOrvObjectOfList(cSpaces), FGeometry(cSpaces ? cSpaces->Geometry() : nullptr),
      FSurfaces(FGeometry, this, nullptr), FSpaces(cSpaces),
      FVertices(FGeometry ? FGeometry->Frame() : nullptr, QStringLiteral("Vertices"), nullptr, this)
{
}

QString TOrvGeometricSpace::Suffix() const
{
    // Level 2, section 5 gives "-2-5".
    return QStringLiteral("-%1-%2").arg(FLevelNo).arg(FSectionNo);
}

QString TOrvGeometricSpace::AltName() const
{
    return FAltName.isEmpty() ? Tag() : FAltName;
}

QString TOrvGeometricSpace::Name() const
{
    return FName.isEmpty() ? Tag() : FName;
}

double TOrvGeometricSpace::AreaIP() const
{
    return Area() * SquareFeetPerSquareMetre;
}

// Answers from the zone type, so it is right only after SumTypeOfZone. The split type counts as
// having a roof: it is given to level 0 of a building with no floors above.
bool TOrvGeometricSpace::HaveRoof() const
{
    return FTypeOfZone == TOrvThermalSpaceType::tstWithRoof ||
           FTypeOfZone == TOrvThermalSpaceType::tstWithFloorRoof ||
           FTypeOfZone == TOrvThermalSpaceType::tstSplitUnderGround;
}

// Both underground types answer false here, whatever surfaces the space has; HaveSoilFloorOrFloor
// looks at the surfaces themselves.
bool TOrvGeometricSpace::HaveSoilFloor() const
{
    return FTypeOfZone == TOrvThermalSpaceType::tstWithFloor ||
           FTypeOfZone == TOrvThermalSpaceType::tstWithFloorRoof;
}

bool TOrvGeometricSpace::HaveRoofOrCeiling() const
{
    return FSurfaces.NbOfTops() > 0;
}

bool TOrvGeometricSpace::HaveSoilFloorOrFloor() const
{
    return FSurfaces.NbOfBottoms() > 0;
}

// Needs at least one interior wall, so a space with no walls yet is not internal.
bool TOrvGeometricSpace::IsInternal() const
{
    return FSurfaces.NbOfItems(Type::estExtWall) == 0 && FSurfaces.NbOfItems(Type::estUgWall) == 0 &&
           FSurfaces.NbOfItems(Type::estIntWall) > 0;
}

bool TOrvGeometricSpace::IsNonGeometric() const
{
    return FGeometry && FGeometry->IsNonGeometric();
}

double TOrvGeometricSpace::SpaceHeight() const
{
    // The summed height of the surfaces comes first, then the first perimeter wall's, then that of
    // the first wall of any kind. The last is also tried when the perimeter wall has height 0. A
    // space without walls ends at 0.
    if (FSurfaces.Height() != 0.0)
        return FSurfaces.Height();
    const auto firstWall = [this](bool perimeterOnly) -> const TOrvCustomBuildingSurface* {
        for (const TOrvCustomBuildingSurface* surface : FSurfaces)
            if (perimeterOnly ? surface->IsPerimeterWall() : surface->IsWall())
                return surface;
        return nullptr;
    };
    const TOrvCustomBuildingSurface* wall = firstWall(true);
    double height = wall ? wall->Height() : 0.0;
    if (height == 0.0 && (wall = firstWall(false)))
        height = wall->Height();
    return height;
}

double TOrvGeometricSpace::FloorLevel() const
{
    // Live rather than from the list's last sum: a surface being summed asks.
    if (FSurfaces.Count() == 0)
        return 0.0;
    // A start value above any real level, which also marks that no surface had vertices; the
    // answer is then 0 instead of this number.
    double lowest = 3.4e38;
    for (const TOrvCustomBuildingSurface* surface : FSurfaces)
        if (surface->Vertices().Count() > 0)
            lowest = std::min(lowest, surface->Vertices().VminAbs().z);
    return lowest == 3.4e38 ? 0.0 : lowest;
}

double TOrvGeometricSpace::FloorHeight() const
{
    if (!FGeometry)
        return 0.0;
    const rFloorDimValues dim = FGeometry->FloorDim(FLevelNo);
    return FIsPlenum ? dim.PlenumHeight : dim.Height;
}

double TOrvGeometricSpace::LevelElevation() const
{
    if (!FGeometry)
        return 0.0;
    const rFloorDimValues dim = FGeometry->FloorDim(FLevelNo);
    return FIsPlenum ? dim.PlenumLevel : dim.Level;
}

double TOrvGeometricSpace::Direction() const
{
    return FVertices.Count() > 0 ? FVertices.GetItem(0)->Azimuth() : 0.0;
}

int TOrvGeometricSpace::DrawPolygonNo() const
{
    // Polygons count from 0, sections from 1. Plenum sections are numbered after the ordinary ones
    // of their level, so these are taken off first: with 5 sections, section 3 draws polygon 2 and
    // plenum section 7 draws 7 - 5 - 1 = 1.
    if (!FIsPlenum)
        return FSectionNo - 1;
    const int sections = FGeometry ? FGeometry->NbOfSections(FLevelNo) : 0;
    return std::max(0, FSectionNo - sections - 1);
}

double TOrvGeometricSpace::WindowToWallRatio(int o) const
{
    const double walls = OutsideWallsArea(o);
    // Without walls on that side the 0 itself is returned, which avoids the division.
    return walls == 0.0 ? walls : OutsideWindowsArea(o) / walls;
}

void TOrvGeometricSpace::SetHeight(double Value)
{
    // 0 asks for the height to be found from the surfaces. ExecuteSum passes FHeight back in, so a
    // height that was given, or found by an earlier sum, stays as it is.
    FHeight = Value == 0.0 ? SpaceHeight() : Value;
}

TOrvCustomBuildingSurface* TOrvGeometricSpace::NewSurface(TOrvSpaceSurfaceType Kind,
                                                          TOrvEnveloppeSurfaceType SurfaceType)
{
    // A kind other than these two returns nullptr before anything has been registered or counted.
    std::unique_ptr<TOrvCustomBuildingSurface> made;
    if (Kind == TOrvSpaceSurfaceType::sstBuilding)
        made = std::make_unique<TOrvCustomBuildingSurface>(&FSurfaces, this);
    else if (Kind == TOrvSpaceSurfaceType::sstFenestration)
        made = std::make_unique<TOrvFenestrationSurface>(&FSurfaces, this);
    else
        return nullptr;
    made->SetTypeOf(Kind);
    made->SetTypeOfSurface(SurfaceType);
    // The space's list takes ownership here; the geometry's list is then given the same pointer,
    // so one surface stands in both, and both counts must be raised.
    TOrvCustomBuildingSurface* surface = FSurfaces.GetItem(FSurfaces.Add(std::move(made)));
    FSurfaces.RaiseNbOfItems(SurfaceType);
    if (FGeometry) {
        FGeometry->Surfaces().Add(surface);
        FGeometry->Surfaces().RaiseNbOfItems(SurfaceType);
    }
    // Read after the count was raised, so numbers start at 1 within each surface type: the third
    // floor surface gets 3.
    surface->SetRefNo(FSurfaces.NbOfItems(SurfaceType));
    return surface;
}

TOrvCustomBuildingSurface* TOrvGeometricSpace::NewBuildingSurface(TOrvEnveloppeSurfaceType SurfaceType)
{
    return NewSurface(TOrvSpaceSurfaceType::sstBuilding, SurfaceType);
}

TOrvCustomBuildingSurface* TOrvGeometricSpace::NewWall(TOrvEnveloppeSurfaceType SurfaceType)
{
    TOrvCustomBuildingSurface* wall = NewBuildingSurface(SurfaceType);
    // Replaces the number by type with the count of walls, so exterior and interior walls of the
    // space share one sequence.
    wall->SetRefNo(FSurfaces.NbOfWalls());
    return wall;
}

TOrvCustomBuildingSurface* TOrvGeometricSpace::NewFloorOrCeiling(TOrvEnveloppeSurfaceType SurfaceType,
                                                                 int Count, const aTOrvxyzValues& Points,
                                                                 double Height)
{
    TOrvCustomBuildingSurface* surface = NewBuildingSurface(SurfaceType);
    const int n = std::clamp(Count, 0, static_cast<int>(Points.size()));
    // Roofs and ceilings keep the order of the points, other types reverse it. For an outline that
    // runs counter-clockwise seen from above, A B C D stays so for a roof, which faces up, and
    // becomes D C B A for a floor, which then faces down. The z of the points is not used; all
    // take Height.
    const bool inOrder = SurfaceType == Type::estRoof || SurfaceType == Type::estCeiling;
    for (int i = 0; i < n; ++i) {
        const rTOrvxyzValues& point = Points[static_cast<std::size_t>(inOrder ? i : n - 1 - i)];
        surface->Vertices().AddNew(point.x, point.y, Height);
    }
    surface->ExecuteSum();
    return surface;
}

void TOrvGeometricSpace::AddWallsAndWindows()
{
    if (!FGeometry)
        return;
    // The plenum test comes first, so an underground plenum gets the plenum height.
    const double height = FIsPlenum        ? FGeometry->PlenumHeight()
                          : FIsUnderGround ? FGeometry->UnderGroundHeight()
                                           : FGeometry->WallsHeight();
    for (int k = 0; k < FVertices.Count(); ++k) {
        // Edges without length and the slit to a court get no wall. They still use up an index, so
        // k + 1 below remains the edge's number in the outline.
        if (FVertices.GetItem(k)->Module() <= 0.0 || RunsBack(FVertices, k))
            continue;
        // An outline with more edges than codes reads 0 for the rest. That makes an exterior or
        // underground wall, but one without a window, as windows need a code below 0.
        const int code = k < static_cast<int>(Boundary.size()) ? Boundary[static_cast<std::size_t>(k)] : 0;
        const Type wallType = code > 0         ? Type::estIntWall
                              : FIsUnderGround ? Type::estUgWall
                                               : Type::estExtWall;
        TOrvCustomBuildingSurface* wall = NewWall(wallType);
        wall->SetOutsideBoundaryIndex(code);
        wall->AddVertices(k + 1, height);
        wall->ExecuteSum();
        if (code < 0 && !FIsPlenum && !FIsUnderGround) {
            // Blends the window ratios of the four directions by the share of each in the wall.
            // With shares of 0.5 north and 0.5 east and ratios 0.4 and 0.2, the result is 0.3, so
            // a wall of 30 gets a window area of 9.
            double ratio = 0.0;
            for (int o = 1; o <= 4; ++o)
                ratio += FGeometry->WindowToWallRatio(o) * wall->RatioDir(o);
            wall->NewWindow(ratio * wall->Area());
        }
    }
}

// Recovers the outline of a space that came with surfaces only. Sources are tried from the surest
// down, each only if those before gave no edges: a lone bottom, a lone top, the feet of the walls
// and sloping roofs, and last the surfaces of one horizontal type.
void TOrvGeometricSpace::RebuildPolygon()
{
    TOrvVerticesPolygon polygon;
    const auto addEdges = [&polygon](const TOrvCustomBuildingSurface& surface, bool atFloorOnly,
                                     double floor) {
        for (const TOrvGeometricVertice* vertex : surface.Vertices())
            if (!atFloorOnly || (std::fabs(vertex->StartAbs().z - floor) <= FloorEdgeTolerance &&
                                 std::fabs(vertex->ZendAbs().z - floor) <= FloorEdgeTolerance))
                polygon.AddNew(vertex->StartAbs(), vertex->ZendAbs());
    };
    const auto addOnly = [this, &addEdges](bool bottom) {
        for (const TOrvCustomBuildingSurface* surface : FSurfaces)
            if (bottom ? surface->IsBottom() : surface->IsTop())
                addEdges(*surface, false, 0.0);
    };
    if (FSurfaces.NbOfBottoms() == 1)
        addOnly(true);
    if (polygon.Count() == 0 && FSurfaces.NbOfTops() == 1)
        addOnly(false);
    if (polygon.Count() == 0) {
        const double floor = FloorLevel();
        for (const TOrvCustomBuildingSurface* surface : FSurfaces)
            if (surface->IsWall() || surface->IsSlopingRoof())
                addEdges(*surface, true, floor);
    }
    if (polygon.Count() == 0) {
        // Takes the first type that is present and stops there, since mixing floor and ceiling
        // edges would lay the same outline down twice.
        for (const Type type : {Type::estFloor, Type::estCeiling, Type::estRoof, Type::estSoilFloor}) {
            if (FSurfaces.NbOfItems(type) == 0)
                continue;
            for (const TOrvCustomBuildingSurface* surface : FSurfaces)
                if (surface->TypeOfSurface() == type)
                    addEdges(*surface, false, 0.0);
            break;
        }
    }
    if (polygon.Count() == 0)
        return;
    polygon.FindPoints(true, true, TraceEpsilon, IsInternal());
    if (polygon.NbPoints() < 3)
        polygon.FindPoints(true, true, WideTraceEpsilon, IsInternal());
    // With fewer than three points there is no area to enclose, so FVertices is left empty. Points
    // are appended, which is right because ExecuteSum calls this only for an empty outline.
    if (polygon.NbPoints() > 2)
        for (const rTOrvxyzValues& point : polygon.PerimeterXY())
            FVertices.AddNew(point);
}

// Closes a space that has no bottom or no top. It runs before the surfaces are summed, so that
// what it adds is part of the totals.
void TOrvGeometricSpace::AddMissingBottomAndTop()
{
    if (!FGeometry)
        return;
    const bool bottomPlenum = FGeometry->HaveBottomPlenum();
    if (FSurfaces.NbOfBottoms() == 0) {
        Type type = Type::estFloor;
        // The bottom meets the soil on level 0, or on level 1 when there is no underground. A
        // plenum above the rooms is excepted, as its bottom rests on them even on the lowest
        // level.
        if (!(FIsPlenum && !bottomPlenum) &&
            (FLevelNo == 0 || (FLevelNo == 1 && !FGeometry->HaveUnderGround())))
            type = Type::estSoilFloor;
        TOrvCustomBuildingSurface* bottom = NewBuildingSurface(type);
        bottom->SetIsAdiabatic(true);
        bottom->AddVertices();
        bottom->ExecuteSum();
    }
    if (FSurfaces.NbOfTops() == 0) {
        Type type = Type::estCeiling;
        // The mirror case: on the highest level the top is a roof, except over a bottom plenum,
        // which has the rooms above it.
        if (!(FIsPlenum && bottomPlenum) && FLevelNo == FGeometry->NbOfFloors())
            type = Type::estRoof;
        TOrvCustomBuildingSurface* top = NewBuildingSurface(type);
        top->SetIsAdiabatic(true);
        top->AddVertices();
        top->ExecuteSum();
    }
}

void TOrvGeometricSpace::SetWallVertexNumbers()
{
    for (TOrvCustomBuildingSurface* wall : FSurfaces) {
        if (!wall->IsWall())
            continue;
        for (const TOrvGeometricVertice* edge : wall->Vertices()) {
            // The index found counts from 0 while vertex numbers count from 1, in step with the k
            // + 1 of AddWallsAndWindows. The first edge of the wall that lies on the outline
            // decides; a wall with none keeps the number it had.
            const int found = FVertices.FindVerticeNo(edge->StartAbs(), edge->ZendAbs());
            if (found >= 0) {
                wall->SetVertexNo(found + 1);
                break;
            }
        }
    }
}

void TOrvGeometricSpace::ExecuteLocal22()
{
    const double level = FGeometry ? FGeometry->FloorDim(FLevelNo).Level : 0.0;
    rTOrvxyzValues origin;
    // The outline's origin is its height above the floor: a first point at 3.5 on a level of 3.0
    // gives 0.5. The surfaces below are placed against LevelElevation instead, which for a plenum
    // is the plenum's own level.
    if (!FVertices.Points22().empty())
        origin.z = FVertices.Points22().front().z - level;
    FVertices.SetOrigin22(origin);
    FVertices.SetAzimuth22(0.0);
    const double c = LevelElevation();
    for (TOrvCustomBuildingSurface* surface : FSurfaces)
        surface->ExecuteLocal22(c);
}

void TOrvGeometricSpace::SumOrientations()
{
    TOrvCustomBuildingSurface* soilFloor = nullptr;
    TOrvCustomBuildingSurface* roof = nullptr;
    // A single soil floor or a single roof takes the whole exterior perimeter of the space. With
    // several soil floors the walls must be shared out, which SumSoilFloorPerimeters does.
    if (FSurfaces.NbOfItems(Type::estSoilFloor) == 1 || FSurfaces.NbOfItems(Type::estRoof) == 1) {
        for (TOrvCustomBuildingSurface* surface : FSurfaces) {
            if (surface->TypeOfSurface() == Type::estSoilFloor &&
                FSurfaces.NbOfItems(Type::estSoilFloor) == 1)
                soilFloor = surface;
            if (surface->TypeOfSurface() == Type::estRoof && FSurfaces.NbOfItems(Type::estRoof) == 1)
                roof = surface;
        }
    }
    // Cleared first, as the loop below adds to it and a repeated sum would otherwise count the
    // walls again.
    for (TOrvCustomBuildingSurface* lone : {soilFloor, roof})
        if (lone)
            lone->SetExternalPerimeter(0.0);
    for (const TOrvCustomBuildingSurface* surface : FSurfaces) {
        const TOrvOrientation o = surface->DirectionNESW();
        if (!InOrientationRange(o))
            continue;
        const auto at = static_cast<std::size_t>(Ordinal(o));
        if (surface->TypeOfSurface() == Type::estExtWall) {
            FOutsideWallsArea[at] += surface->Area();
            // An adiabatic wall counts in the wall area but not in the exposed perimeter. Exterior
            // walls of length 10 and 8, the second adiabatic, give a perimeter of 10.
            if (!surface->IsAdiabatic())
                for (TOrvCustomBuildingSurface* lone : {soilFloor, roof})
                    if (lone)
                        lone->SetExternalPerimeter(lone->ExternalPerimeter() + surface->Length());
        }
        if (surface->IsPerimeterWall()) {
            FWallLengthDir[at] += surface->Length();
            if (FIsUnderGround)
                FUnderGroundWallArea += surface->Area();
        }
        if (surface->IsWindow())
            FOutsideWindowsArea[at] += surface->Area();
    }
}

void TOrvGeometricSpace::SumSoilFloorPerimeters()
{
    if (FSurfaces.NbOfItems(Type::estSoilFloor) <= 1)
        return;
    for (TOrvCustomBuildingSurface* floor : FSurfaces) {
        if (floor->TypeOfSurface() != Type::estSoilFloor)
            continue;
        double perimeter = 0.0;
        for (const TOrvCustomBuildingSurface* wall : FSurfaces) {
            if (wall->TypeOfSurface() != Type::estExtWall || wall->Vertices().Count() < 2)
                continue;
            // The wall's second edge is taken as its foot, so its vertices must be ordered to put
            // the foot there; walls with fewer than two were skipped above.
            const TOrvGeometricVertice* base = wall->Vertices().GetItem(1);
            for (const TOrvGeometricVertice* edge : floor->Vertices()) {
                const rTOrvxyzValues &a = base->StartAbs(), &b = base->ZendAbs();
                const rTOrvxyzValues &c = edge->StartAbs(), &d = edge->ZendAbs();
                if (SameDirection(a, b, c, d) &&
                    (SegmentContains(a, b, c, d) || SegmentContains(c, d, a, b))) {
                    // Only the shared length counts. A wall of 10 standing over one floor edge of
                    // 6 and another floor's edge of 4 adds 6 to the first floor and 4 to the
                    // second. The break keeps a wall from counting twice for the same floor.
                    perimeter += std::min(base->ModuleXY(), edge->ModuleXY());
                    break;
                }
            }
        }
        floor->SetExternalPerimeter(perimeter);
    }
}

void TOrvGeometricSpace::SetOrientation()
{
    if (IsNonGeometric() && FOrientation != TOrvOrientation::oUndefined)
        return;
    FOrientation = FOrientationNESW = TOrvOrientation::oInternal;
    // Counts the exposed exterior walls met before the first diagonal one. One south wall gives
    // south; a south and a west wall give oNESW; a south wall followed by a diagonal one takes the
    // diagonal, since the count is still 1. With no exposed wall the space stays oInternal.
    int cardinals = 0;
    for (const TOrvCustomBuildingSurface* surface : FSurfaces) {
        if (surface->TypeOfSurface() != Type::estExtWall || surface->IsAdiabatic())
            continue;
        FOrientation = surface->Direction();
        FOrientationNESW = surface->DirectionNESW();
        if (IsDiagonal(FOrientation))
            break;
        ++cardinals;
    }
    if (cardinals > 1)
        FOrientation = FOrientationNESW = TOrvOrientation::oNESW;
}

void TOrvGeometricSpace::SumTypeOfZone()
{
    // A box of a building without geometry has the type of its thermal space.
    if (IsNonGeometric() && FTypeOfZone != TOrvThermalSpaceType::tstUndefined)
        return;
    const bool soilFloor = FSurfaces.NbOfItems(Type::estSoilFloor) > 0;
    const bool roof = FSurfaces.NbOfItems(Type::estRoof) > 0;
    // Level 0 is decided before the surfaces are looked at, so a soil floor or roof there does not
    // change the type.
    if (FLevelNo == 0)
        FTypeOfZone = FGeometry && FGeometry->NbOfFloors() == 0 ? TOrvThermalSpaceType::tstSplitUnderGround
                                                                : TOrvThermalSpaceType::tstUnderGround;
    else if (soilFloor && roof)
        FTypeOfZone = TOrvThermalSpaceType::tstWithFloorRoof;
    else if (soilFloor)
        FTypeOfZone = TOrvThermalSpaceType::tstWithFloor;
    else if (roof)
        FTypeOfZone = TOrvThermalSpaceType::tstWithRoof;
    else
        FTypeOfZone = TOrvThermalSpaceType::tstNoFloorRoof;
}

void TOrvGeometricSpace::ExecuteSum()
{
    // A space that already has vertices or points keeps its outline, and a building without
    // geometry has none to rebuild.
    if (FVertices.Count() == 0 && FVertices.NbPoints() == 0 && !IsNonGeometric())
        RebuildPolygon();
    FVertices.ExecuteSum();
    AddMissingBottomAndTop();
    // An underground space has no exterior wall; counted before the sums.
    if (FIsUnderGround)
        for (TOrvCustomBuildingSurface* surface : FSurfaces)
            if (surface->TypeOfSurface() == Type::estExtWall)
                surface->SetTypeOfSurface(Type::estUgWall);
    FSurfaces.ExecuteSum();
    // Must follow the sum of the surfaces, because SpaceHeight reads their summed height first.
    SetHeight(FHeight);
    FIsConvex = IsConvexXY(FVertices.PerimeterPt());
    SetWallVertexNumbers();
    ExecuteLocal22();
    // An area that is already set is kept. Otherwise the outline gives it, and if that is 0 too,
    // the bottoms are added up.
    if (Farea == 0.0)
        Farea = FVertices.Area();
    if (Farea == 0.0)
        for (const TOrvCustomBuildingSurface* surface : FSurfaces)
            if (surface->IsBottom())
                Farea += surface->Area();
    // SumOrientations adds to these totals, so they are cleared here to let the sum be repeated.
    FOutsideWallsArea.fill(0.0);
    FOutsideWindowsArea.fill(0.0);
    FWallLengthDir.fill(0.0);
    FUnderGroundWallArea = 0.0;
    SumTypeOfZone();
    SumOrientations();
    SumSoilFloorPerimeters();
    SetOrientation();
}

void TOrvGeometricSpace::Vlist(TOrvvarList& sl)
{
    const TOrvNumFmt four{.Decimals = 4};
    TOrvObject::Vlist(sl, QStringLiteral("%1. %2").arg(RefNo()).arg(Tag()));
    sl.addFmt(QStringLiteral("IsNonGeometric"), IsNonGeometric(), false);
    sl.addFmt(QStringLiteral("LevelNo"), FLevelNo);
    sl.addFmt(QStringLiteral("SectionNo"), FSectionNo);
    sl.addFmt(QStringLiteral("Width"), Width(), four);
    sl.addFmt(QStringLiteral("Length"), Length(), four);
    sl.addFmt(QStringLiteral("Height"), FHeight, four);
    sl.addFmt(QStringLiteral("WallHeight"), FWallHeight, four);
    sl.addFmt(QStringLiteral("IdxSpace"), FidxSpace);
    sl.addFmt(QStringLiteral("IsPlenum"), FIsPlenum, false);
    sl.addFmt(QStringLiteral("IsUnderGround"), FIsUnderGround, false);
    sl.addFmt(QStringLiteral("IsConvex"), FIsConvex, false);
    sl.addFmt(QStringLiteral("TypeOfZone"), CaptionOf(ThermalSpaceTypeTexts, static_cast<int>(FTypeOfZone)));
    sl.addFmt(QStringLiteral("HaveRoof"), HaveRoof(), false);
    sl.addFmt(QStringLiteral("HaveSoilFloor"), HaveSoilFloor(), false);
    sl.addFmt(QStringLiteral("SoilFloorArea"), SoilFloorArea(), four);
    sl.addFmt(QStringLiteral("RoofArea"), RoofArea(), four);
    sl.addFmt(QStringLiteral("UnderGroundArea"), UnderGroundArea(), four);
    sl.addFmt(QStringLiteral("UnderGroundWallArea"), FUnderGroundWallArea, four);
    sl.addFmt(QStringLiteral("Suffix"), Suffix());
    sl.addFmt(QStringLiteral("Area"), Area(), four);
    sl.addFmt(QStringLiteral("AreaIP"), AreaIP(), four);
    sl.addFmt(QStringLiteral("Orientation"), TableText(OrientationCodes, FOrientation));
    sl.addFmt(QStringLiteral("OrientationNESW"), TableText(OrientationCodes, FOrientationNESW));
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("TypeZ"), FTypeZ);
    sl.addFmt(QStringLiteral("AltName"), AltName());
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("VertexNo"), FVertexNo);
    sl.addFmt(QStringLiteral("Volume"), Volume(), four);
    sl.addFmt(QStringLiteral("Multiplier"), FMultiplier, four);
    sl.addFmt(QStringLiteral("FloorLevel"), FloorLevel(), four);
    sl.addFmt(QStringLiteral("HaveWalls"), HaveWalls(), false);
    sl.addFmt(QStringLiteral("HaveSoilFloorOrFloor"), HaveSoilFloorOrFloor(), false);
    sl.addFmt(QStringLiteral("HaveRoofOrCeiling"), HaveRoofOrCeiling(), false);
    sl.addFmt(QStringLiteral("NbOfWalls"), NbOfWalls());
    sl.addFmt(QStringLiteral("SpaceHeight"), SpaceHeight(), four);
    sl.addFmt(QStringLiteral("Direction"), Direction(), four);
    sl.addFmt(QStringLiteral("IsInternal"), IsInternal(), false);
    sl.addFmt(QStringLiteral("SortNumber"), SortNumber());
    sl.addFmt(QStringLiteral("FloorHeight"), FloorHeight(), four);
    sl.addFmt(QStringLiteral("DrawPolygonNo"), DrawPolygonNo());
    sl.addFmt(QStringLiteral("Azimuth"), FAzimuth, four);
    if (FLevel)
        sl.addFmt(QStringLiteral("Level.LevelNo"), FLevel->LevelNo());
    for (int o = 0; o <= 4; ++o) {
        const QString letter = u'[' + OrientationCodes[static_cast<std::size_t>(o)].toString() + u']';
        // Slot 0 is listed for windows only; the wall figures cover the directions 1 to 4.
        if (o > 0) {
            sl.addFmt(QStringLiteral("OutsideWallsArea") + letter, OutsideWallsArea(o), four);
            sl.addFmt(QStringLiteral("WallLengthDir") + letter, WallLengthDir(o), four);
            sl.addFmt(QStringLiteral("WindowToWallRatio") + letter, WindowToWallRatio(o), four);
        }
        sl.addFmt(QStringLiteral("OutsideWindowsArea") + letter, OutsideWindowsArea(o), four);
    }
    sl.SetGoSort(false);
    FVertices.Vlist(sl);
    FSurfaces.Vlist(sl);
}

// The parameter hides the file's alias Type inside this method. The first surface in list order
// answers, and a type that is not present gives a null string.
QString TOrvGeometricSpace::SurfaceTagOfType(TOrvEnveloppeSurfaceType Type) const
{
    for (int i = 0; i < FSurfaces.Count(); ++i)
        if (const TOrvCustomBuildingSurface* surface = FSurfaces.GetItem(i); surface->TypeOfSurface() == Type)
            return surface->Tag();
    return QString();
}
