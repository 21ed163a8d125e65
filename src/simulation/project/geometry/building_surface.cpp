/*
 * Builds and measures the surfaces of a space: walls, floors, ceilings, roofs and the windows in
 * them. An AddVertices overload first places the corners, ExecuteSum then derives length,
 * direction, azimuth, tilt and origin vertex from them, and ExecuteLocal22 turns the result into
 * an origin, an azimuth and points in the surface's own plane. That order matters, since each step
 * reads what the one before has stored, and a window also reads its wall, which must be summed
 * first. ExecuteOutsideBoundary finds the surface on the other side of an indoor one. Tags and
 * reference numbers are worked out on request from the space, the wall and the position in it.
 */
#include "simulation/project/geometry/building_surface.h"

#include "framework/model/geometry_xy.h"
#include "framework/model/var_list.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/geometry/building_surfaces.h"
#include "simulation/project/geometry/geometric_space.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

using Type = TOrvEnveloppeSurfaceType;

// A window of this smallest area is a square with a side of MinWindowWidth (0.05 x 0.05 = 0.0025),
// so the square that NewWindow falls back to is never narrower than that width.
constexpr double MinWindowArea = 0.0025;
constexpr double MinWindowWidth = 0.05;
// In metres: an edge whose ends differ more in height cannot be the base of a wall.
constexpr double LevelEdgeTolerance = 0.1;
constexpr double RoofTolerance = 0.01;

bool IsOneOf(Type t, std::initializer_list<Type> types)
{
    return std::find(types.begin(), types.end(), t) != types.end();
}

// Equal within a relative 1e-12, or an absolute 1e-12 near 0.
bool SameValue(double a, double b)
{
    // Near 1000 the allowance is 1e-9; near 0.5 the relative part would be 5e-13, so the absolute
    // 1e-12 applies.
    return std::fabs(a - b) <= std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
}

}  // namespace

// Without a space or its geometry the vertices get no frame. The surface owns the view of its
// windows, while the windows themselves are made by the space.
TOrvCustomBuildingSurface::TOrvCustomBuildingSurface(TOrvObjectList* cList, TOrvGeometricSpace* cSpace)
    : TOrvObjectOfList(cList), FGeometricSpace(cSpace),
      FVertices(cSpace && cSpace->Geometry() ? cSpace->Geometry()->Frame() : nullptr,
                QStringLiteral("Vertices"), this, cSpace),
      FWindows(
          std::make_unique<TOrvBuildingSurfacesView>(cSpace ? cSpace->Geometry() : nullptr, cSpace, this))
{
    FrefNo = 1;
}

TOrvCustomBuildingSurface::~TOrvCustomBuildingSurface() = default;

TOrvCustomBuildingGeometry* TOrvCustomBuildingSurface::Geometry() const
{
    return FGeometricSpace ? FGeometricSpace->Geometry() : nullptr;
}

bool TOrvCustomBuildingSurface::IsWall() const
{
    return IsOneOf(FTypeOfSurface, {Type::estExtWall, Type::estUgWall, Type::estIntWall});
}

bool TOrvCustomBuildingSurface::IsPerimeterWall() const
{
    return IsOneOf(FTypeOfSurface, {Type::estExtWall, Type::estUgWall});
}

// Doors count as windows here, so they also follow the window rules for outdoors, view factor and
// tilt.
bool TOrvCustomBuildingSurface::IsWindow() const
{
    return IsOneOf(FTypeOfSurface, {Type::estWindow, Type::estDoor, Type::estGlassDoor});
}

bool TOrvCustomBuildingSurface::IsTop() const
{
    return IsOneOf(FTypeOfSurface, {Type::estRoof, Type::estCeiling});
}

bool TOrvCustomBuildingSurface::IsBottom() const
{
    return IsOneOf(FTypeOfSurface, {Type::estSoilFloor, Type::estFloor});
}

bool TOrvCustomBuildingSurface::IsIndoors() const
{
    return IsOneOf(FTypeOfSurface, {Type::estFloor, Type::estCeiling, Type::estIntWall});
}

// Decides in SumVertical whether the boundary index and the lengths per direction are taken from
// the orientation.
bool TOrvCustomBuildingSurface::IsOutdoors() const
{
    return IsOneOf(FTypeOfSurface, {Type::estExtWall, Type::estRoof, Type::estSoilFloor, Type::estUgWall}) ||
           IsWindow();
}

bool TOrvCustomBuildingSurface::GetIsHorizontal() const
{
    return IsOneOf(FTypeOfSurface, {Type::estRoof, Type::estSoilFloor, Type::estFloor, Type::estCeiling});
}

bool TOrvCustomBuildingSurface::GetIsVertical() const
{
    return IsWall() || IsWindow();
}

double TOrvCustomBuildingSurface::ViewFactor() const
{
    // The condition covers both walls and windows before the choice is made; an underground wall
    // gets 0.
    return IsOneOf(FTypeOfSurface, {Type::estExtWall, Type::estIntWall}) || IsWindow() ? 0.5 : 0.0;
}

// Brings a diagonal direction to the nearer compass side by comparing the shares that ExecuteSum
// left in FRatioDir. North-east with 0.6 north and 0.8 east gives east. On equal shares the first
// argument wins, so north or south is kept.
TOrvOrientation TOrvCustomBuildingSurface::DirectionNESW() const
{
    const auto larger = [this](TOrvOrientation a, TOrvOrientation b) {
        return RatioDir(Ordinal(b)) > RatioDir(Ordinal(a)) ? b : a;
    };
    switch (FDirection) {
    case TOrvOrientation::oNE:
        return larger(TOrvOrientation::oNorth, TOrvOrientation::oEast);
    case TOrvOrientation::oNW:
        return larger(TOrvOrientation::oNorth, TOrvOrientation::oWest);
    case TOrvOrientation::oSE:
        return larger(TOrvOrientation::oSouth, TOrvOrientation::oEast);
    case TOrvOrientation::oSW:
        return larger(TOrvOrientation::oSouth, TOrvOrientation::oWest);
    default:
        return FDirection;
    }
}

bool TOrvCustomBuildingSurface::AzimuthIs45() const
{
    return IsMultipleOf45(FAzimuth);
}

QString TOrvCustomBuildingSurface::LengthFmt() const
{
    return SegmentLengthText(FLength, FAzimuth, AzimuthIs45());
}

// The adiabatic flag wins over a condition set explicitly, and that wins over the default for the
// surface type. Windows and doors have no default and stay undefined unless a condition is set.
TOrvBoundaryConditionType TOrvCustomBuildingSurface::OutsideBoundaryCondition() const
{
    if (FIsAdiabatic)
        return TOrvBoundaryConditionType::bctAdiabatic;
    if (FOutsideBoundaryCondition != TOrvBoundaryConditionType::bctUndefined)
        return FOutsideBoundaryCondition;
    switch (FTypeOfSurface) {
    case Type::estExtWall:
    case Type::estRoof:
        return TOrvBoundaryConditionType::bctOutDoors;
    case Type::estSoilFloor:
        return TOrvBoundaryConditionType::bctFCfactorMethod;
    case Type::estUgWall:
        return TOrvBoundaryConditionType::bctOthSideCoeff;
    case Type::estFloor:
    case Type::estCeiling:
    case Type::estIntWall:
        return TOrvBoundaryConditionType::bctSurface;
    default:
        return TOrvBoundaryConditionType::bctUndefined;
    }
}

bool TOrvCustomBuildingSurface::GetSunExposure() const
{
    return OutsideBoundaryCondition() == TOrvBoundaryConditionType::bctOutDoors;
}

bool TOrvCustomBuildingSurface::GetWindExposure() const
{
    return OutsideBoundaryCondition() == TOrvBoundaryConditionType::bctOutDoors;
}

QString TOrvCustomBuildingSurface::OutsideBoundaryObjectAltName() const
{
    if (!FOutsideBoundaryObjectAltName.isEmpty())
        return FOutsideBoundaryObjectAltName;
    return FOutsideBoundaryObject ? FOutsideBoundaryObject->AltName() : QString();
}

QString TOrvCustomBuildingSurface::GetOutsideBoundaryName() const
{
    const TOrvBoundaryConditionType condition = OutsideBoundaryCondition();
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    if (geometry && !FOutsideBoundaryObjectAltName.isEmpty()) {
        if (condition == TOrvBoundaryConditionType::bctZone) {
            const TOrvGeometricSpace* space =
                geometry->GeometricSpaces().FindSpaceFromAltNAme(FOutsideBoundaryObjectAltName);
            return space ? space->Tag() : QStringLiteral("???zone");
        }
        if (condition == TOrvBoundaryConditionType::bctSurface) {
            const TOrvCustomBuildingSurface* surface =
                geometry->Surfaces().FindItemByAltName(FOutsideBoundaryObjectAltName);
            return surface ? surface->Tag() : QStringLiteral("???surf");
        }
    }
    return FOutsideBoundaryObject ? FOutsideBoundaryObject->Tag() : QString();
}

QString TOrvCustomBuildingSurface::AltName() const
{
    return FAltName.isEmpty() ? Name() : FAltName;
}

// For DOE-2 the dash before the number is left out, so a tag ending in "-2" ends in "2" there. An
// adiabatic surface gets ".0" appended.
QString TOrvCustomBuildingSurface::GetTag() const
{
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    const bool doe21 = geometry && geometry->TypeOfCalc() == TOrvCalculationType::ctDOE2;
    const QString spaceTag = FGeometricSpace ? FGeometricSpace->Tag() : QString();
    QString tag = spaceTag + u'-' + TableText(SurfaceShortTags, FTypeOfSurface) +
                  (doe21 ? QString() : QStringLiteral("-")) + QString::number(RefNo());
    if (FIsAdiabatic)
        tag += QStringLiteral(".0");
    return tag;
}

int TOrvCustomBuildingSurface::GetRefNo() const
{
    return FrefNo;
}

// The window ends up in two lists, the space's and this wall's. Both the link to the wall and the
// entry in its view are needed, because the window takes its orientation from the wall and its
// number from its place in the view.
TOrvFenestrationSurface* TOrvCustomBuildingSurface::NewWindow(TOrvEnveloppeSurfaceType WindowType)
{
    if (!FGeometricSpace)
        return nullptr;
    auto* window = static_cast<TOrvFenestrationSurface*>(
        FGeometricSpace->NewSurface(TOrvSpaceSurfaceType::sstFenestration, WindowType));
    window->SetWall(this);
    FWindows->Add(window);
    return window;
}

// Makes a window of the wall's proportions, centred in it. Both sides are scaled by the root of
// the area ratio: on a wall of 10 x 3 m, 7.5 m² gives k = 0.5, so 5 x 1.5 m placed at 2.5 and
// 0.75. The wall must have been summed, as its length and height are used. Null means that the
// window is too small or the wall has no length or area.
TOrvFenestrationSurface* TOrvCustomBuildingSurface::NewWindow(double WindowArea)
{
    const double area = Area();
    if (FLength == 0.0 || WindowArea < MinWindowArea || area == 0.0)
        return nullptr;
    TOrvFenestrationSurface* window = NewWindow(Type::estWindow);
    const double k = std::sqrt(WindowArea / area);
    double width = FLength * k;
    double height = 0.0;
    // Too narrow a strip becomes a square of the same area.
    if (width < MinWindowWidth)
        width = height = std::sqrt(WindowArea);
    else
        height = FHeight * k;
    // The new window is summed at once, so its own length and height are ready for the caller.
    window->AddVertices(*this, rTOrvxyzValues{(FLength - width) / 2.0, (FHeight - height) / 2.0, 0.0}, width,
                        height);
    window->ExecuteSum();
    return window;
}

// An index outside the list gives the zero point.
rTOrvxyzValues TOrvCustomBuildingSurface::VertexStart(int Index) const
{
    return Index >= 0 && Index < FVertices.Count() ? FVertices.GetItem(Index)->Start() : rTOrvxyzValues();
}

// Puts a wall of height h on edge n of the space's polygon, counted from 1. The order is upper
// start, lower start, lower end, upper end, which runs counter-clockwise seen from outside when
// the polygon itself is counter-clockwise. A number outside the polygon adds nothing.
void TOrvCustomBuildingSurface::AddVertices(int n, double h)
{
    if (!FGeometricSpace)
        return;
    const TOrvGeometricVertices& polygon = FGeometricSpace->Vertices();
    const int count = polygon.Count();
    if (n < 1 || n > count)
        return;
    const rTOrvxyzValues p = polygon.GetItem(n - 1)->Start();
    // The remainder closes the polygon: with four points, edge 4 runs from point 4 back to the
    // first.
    const rTOrvxyzValues q = polygon.GetItem(n % count)->Start();
    FVertices.AddNew(p.x, p.y, p.z + h);
    FVertices.AddNew(p);
    FVertices.AddNew(q);
    FVertices.AddNew(q.x, q.y, q.z + h);
}

// Takes the whole outline of the space. A roof or ceiling is lifted by the floor height, and a
// floor gets the reverse order so that it faces down while still starting at the same point.
void TOrvCustomBuildingSurface::AddVertices()
{
    if (!FGeometricSpace)
        return;
    aTOrvxyzValues points;
    const double rise = IsTop() ? FGeometricSpace->FloorHeight() : 0.0;
    for (const TOrvGeometricVertice* vertex : FGeometricSpace->Vertices())
        points.push_back({vertex->Start().x, vertex->Start().y, vertex->Start().z + rise});
    if (IsBottom())
        ReverseKeepFirst(points);
    for (const rTOrvxyzValues& point : points)
        FVertices.AddNew(point);
}

// Places a rectangle given in the wall's own coordinates, x along its base and y upwards. Uses the
// wall's origin vertex and ratio, so the wall must be summed first. With a base from (0, 0, 0)
// along x, an origin of (2.5, 0.75) and a size of 5 x 1.5, the corners span x from 2.5 to 7.5 and
// z from 0.75 to 2.25.
void TOrvCustomBuildingSurface::AddVertices(const TOrvCustomBuildingSurface& Wall,
                                            const rTOrvxyzValues& Origin, double Width, double Height)
{
    const rTOrvxyzValues o = Wall.VertexStart(Wall.VertexNoOrigin());
    // The same corner order as for a wall: upper start, lower start, lower end, upper end.
    const std::array<std::pair<double, double>, 4> corners{
        {{0.0, Height}, {0.0, 0.0}, {Width, 0.0}, {Width, Height}}};
    if (Wall.IsVertical()) {
        // The z share of the ratio lets the window follow a base that is not quite level.
        const rTOrvxyzValues& u = Wall.Ratio();
        for (const auto& [a, b] : corners)
            FVertices.AddNew(o.x + (Origin.x + a) * u.x, o.y + (Origin.x + a) * u.y,
                             o.z + (Origin.x + a) * u.z + Origin.y + b);
        return;
    }
    // In a horizontal parent the rectangle is laid out in plan and then turned to the parent's
    // azimuth.
    const std::array<rTOrvxyzValues, 4> rectangle{{{Origin.x, Origin.y, 0.0},
                                                   {Origin.x + Width, Origin.y, 0.0},
                                                   {Origin.x + Width, Origin.y + Height, 0.0},
                                                   {Origin.x, Origin.y + Height, 0.0}}};
    for (const rTOrvxyzValues& point : rectangle)
        FVertices.AddNew(RotatePointZ(point, o, true, 90.0 - Wall.Azimuth(), true));
}

// Height comes before Width here, the other way round from the overload that takes a wall.
void TOrvCustomBuildingSurface::AddVertices(const rTOrvxyzValues& Origin, double Tilt, double Height,
                                            double Width)
{
    const std::array<rTOrvxyzValues, 4> rectangle{{{Origin.x, Origin.y, Origin.z},
                                                   {Origin.x + Width, Origin.y, Origin.z},
                                                   {Origin.x + Width, Origin.y + Height, Origin.z},
                                                   {Origin.x, Origin.y + Height, Origin.z}}};
    // A tilt of 0 or above 90 leaves the rectangle flat.
    const bool tilted = Tilt > 0.0 && Tilt <= 90.0;
    for (const rTOrvxyzValues& point : rectangle)
        FVertices.AddNew(tilted ? RotatePointXAtZero(point, true, -Tilt) : point);
}

// Moves the present corners to a new place and direction. They are copied first because the list
// is cleared before the moved ones are added.
void TOrvCustomBuildingSurface::ModifVertices(const rTOrvxyzValues& Origin, double Tilt, double Azimuth)
{
    aTOrvxyzValues points;
    for (const TOrvGeometricVertice* vertex : FVertices)
        points.push_back(vertex->Start());
    const bool bottom = IsBottom();
    if (bottom)
        MirrorX(points, 0.0);
    // An azimuth of 180 means no turn. A floor has been mirrored in x, so it takes another half
    // turn.
    const double turn = Azimuth - 180.0 - (bottom ? 180.0 : 0.0);
    FVertices.ClearAll();
    for (rTOrvxyzValues point : points) {
        if (Tilt > 0.0 && Tilt < 90.0)
            point = RotatePointXAtZero(point, true, -Tilt);
        FVertices.AddNew(RotatePointZ(point, Origin, true, turn, true));
    }
}

// Can be run again after a change of vertices: the shares per direction, the external perimeter
// and the sloping mark are reset first. A window must have its wall by now, because without one it
// counts as not vertical and is summed as horizontal.
void TOrvCustomBuildingSurface::ExecuteSum()
{
    if (FGeometricSpace) {
        // The space's origin and rotation have to be in place before the vertices are summed.
        FVertices.SetOrigin(FGeometricSpace->Vertices().Origin());
        FVertices.SetRotation(FGeometricSpace->Vertices().Rotation());
    }
    FVertices.ExecuteSum();
    FLengthDir.fill(0.0);
    FRatioDir.fill(0.0);
    FIsSlopingRoof = false;
    FExternalPerimeter = 0.0;
    if (IsVertical())
        SumVertical();
    else
        SumHorizontal();
}

// Measures a wall by its base, the lowest edge that is nearly level. For corners in the order of
// AddVertices, edges 0 and 2 are upright and skipped, and edge 1 at the bottom beats edge 3 at the
// top, so the origin vertex is 1. Of equally low edges the first is kept.
void TOrvCustomBuildingSurface::SumVertical()
{
    const int n = FVertices.Count();
    int origin = -1;
    for (int i = 0; i < n; ++i) {
        const TOrvGeometricVertice* vertex = FVertices.GetItem(i);
        if (std::fabs(vertex->Start().z - vertex->Zend().z) > LevelEdgeTolerance)
            continue;
        if (origin < 0 || vertex->Start().z < FVertices.GetItem(origin)->Start().z)
            origin = i;
    }
    // Without a level edge, vertex 0 serves as origin, and length, direction and azimuth are left
    // as they were.
    FVertexNoOrigin = std::max(origin, 0);
    if (origin >= 0) {
        const TOrvGeometricVertice* base = FVertices.GetItem(origin);
        int code = 0;
        FLength = GetSegmentOrientation(base->Start(), base->Zend(), FDelta, FRatioDir, code, FRatio);
        FDirection = static_cast<TOrvOrientation>(code);
        // A wall counted as running along an axis faces its direction
        // wholly: the share of its slant would otherwise face nothing and
        // its window come out too small (half of it on a 1 cm wall).
        if (code >= Ordinal(TOrvOrientation::oNorth) && code <= Ordinal(TOrvOrientation::oWest))
            FRatioDir[static_cast<std::size_t>(code)] = 1.0;
        FAzimuth360 = base->Azimuth360();
        FAzimuth = base->Azimuth();
        FAzimuthRad = base->AzimuthRad();
    }
    // Negative for outdoor surfaces. An interior wall keeps the index it was given, which
    // ExecuteOutsideBoundary needs to find its counterpart.
    if (IsOutdoors())
        FOutsideBoundaryIndex = -Ordinal(FDirection);
    FHeight = FVertices.Delta().z;
    // Has to follow the change to FRatioDir above: 10 m with shares of 0.6 north and 0.8 east
    // counts as 6 m and 8 m.
    if (IsOutdoors())
        for (int o = 1; o <= 4; ++o)
            FLengthDir[static_cast<std::size_t>(o)] = FRatioDir[static_cast<std::size_t>(o)] * FLength;
    FTilt = 90.0;
}

// Here length, width and height come from the x, y and z of the vertices' delta. A top surface
// with a height is a sloping roof and needs a start vertex on its lower edge.
void TOrvCustomBuildingSurface::SumHorizontal()
{
    FOutsideBoundaryIndex =
        IsWindow() || IsOneOf(FTypeOfSurface, {Type::estRoof, Type::estSoilFloor}) ? 0 : 1;
    FDelta = FVertices.Delta();
    FRatio = rTOrvxyzValues();
    if (IsWindow())
        FRatioDir[0] = 1.0;
    FLength = FDelta.x;
    FWidth = FDelta.y;
    FHeight = FDelta.z;
    FVertexNoOrigin = 0;
    if (FVertices.Count() > 0) {
        const TOrvGeometricVertice* first = FVertices.GetItem(0);
        FAzimuth360 = first->Azimuth360();
        FAzimuth = first->Azimuth();
        FAzimuthRad = first->AzimuthRad();
    }
    // 0 faces up, 180 faces down.
    FTilt = IsTop() || IsWindow() ? 0.0 : 180.0;
    if (!IsTop() || FHeight <= 0.0)
        return;
    const double floorLevel = FGeometricSpace ? FGeometricSpace->FloorLevel() : 0.0;
    for (int i = 0; i < FVertices.Count(); ++i) {
        const TOrvGeometricVertice* vertex = FVertices.GetItem(i);
        const bool flatX = SameValue(vertex->StartAbs().x, vertex->ZendAbs().x);
        const bool flatY = SameValue(vertex->StartAbs().y, vertex->ZendAbs().y);
        // The first edge that starts at the floor level and runs along x or y becomes the hinge of
        // the slope. If there is none, vertex 0 remains.
        if (SameValue(vertex->StartAbs().z, floorLevel) && (flatX || flatY)) {
            FVertexNoOrigin = i;
            break;
        }
    }
    // ExecuteRoof measures from the line through the first two points, so the chosen edge has to
    // come first.
    aTOrvxyzValues points = FVertices.Points22();
    RotateStart(FVertexNoOrigin, points);
    FVertices.SetPoints22(points);
    FIsSlopingRoof = true;
}

// Stretches the plan of a sloping roof to its true size, measured from the line through the first
// two points. A point 4 m from that line under a height of 3 m moves out to 5 m, and the tilt
// becomes atan(3 / 4), about 36.9 degrees. Each point off the line is taken with the full height
// of the roof.
void TOrvCustomBuildingSurface::ExecuteRoof()
{
    aTOrvxyzValues points = FVertices.Points22();
    if (points.size() < 2)
        return;
    double a = 0.0;
    SegmentAngleXY(points[0], points[1], a);
    const double h = FHeight;
    double b = 0.0;
    for (std::size_t j = 1; j < points.size(); ++j) {
        const double d = SignedDistanceToLineXY(points[0], points[1], points[j], RoofTolerance);
        if (d == 0.0)
            continue;
        // copysign keeps the point on its side of the line: a distance of -4 becomes -5, a shift
        // of -1.
        const double s = std::copysign(std::hypot(h, d), d) - d;
        points[j].x += s * std::cos(a);
        points[j].y -= s * std::sin(a);
        b = std::max(b, std::fabs(d));
    }
    FVertices.SetPoints22(points);
    // With every point on the line there is no slope to work out, and the tilt keeps its value.
    if (b != 0.0)
        FTilt = std::atan(h / b) * 180.0 / std::numbers::pi;
}

// Needs ExecuteSum first, for the origin vertex, azimuth, height and sloping mark. c is taken off
// the z of the origin, except for a horizontal surface with a height, whose origin is put at z 0.
void TOrvCustomBuildingSurface::ExecuteLocal22(double c)
{
    if (IsVertical()) {
        FVertices.SetAzimuth22(Normalize360(FAzimuth + 90.0));
        const aTOrvxyzValues& perimeter = FVertices.PerimeterPt();
        if (FVertexNoOrigin < static_cast<int>(perimeter.size())) {
            rTOrvxyzValues origin = perimeter[static_cast<std::size_t>(FVertexNoOrigin)];
            origin.z -= c;
            FVertices.SetOrigin22(origin);
        }
        return;
    }
    // From the outline again, so that summing twice places the same points.
    aTOrvxyzValues points = FVertices.PerimeterPt();
    MakeCounterClockwise(points);
    // The outline does not carry the start chosen in SumHorizontal, so it is applied again.
    if (FIsSlopingRoof)
        RotateStart(FVertexNoOrigin, points);
    if (points.size() < 2)
        return;
    double rad = 0.0;
    double a = 0.0;
    double a360 = 0.0;
    SegmentAnglesXY(points[0], points[1], rad, a, a360);
    rTOrvxyzValues origin = points[0];
    origin.z = FHeight != 0.0 ? 0.0 : origin.z - c;
    FVertices.SetOrigin22(origin);
    FVertices.SetAzimuth22(Normalize360(a + 90.0 + (IsBottom() ? 180.0 : 0.0)));
    // Copied before the loop, because the first point is itself replaced and the others must still
    // turn about its old place.
    const rTOrvxyzValues first = points[0];
    for (rTOrvxyzValues& point : points)
        point = RotatePointZ(point, first, true, 90.0 - a, false);
    // A floor is seen from below, so its points are mirrored, matching the half turn added to its
    // azimuth.
    if (IsBottom())
        MirrorX(points, 0.0);
    FVertices.SetPoints22(points);
    // Runs last because it reads and replaces the points just stored.
    if (IsTop() && FHeight > 0.0)
        ExecuteRoof();
}

// Links an indoor surface to the one that touches it; a link already set is kept. The finder takes
// type, level, surface number and section. Without a plenum the counterpart has the same number
// and section on the next level.
void TOrvCustomBuildingSurface::ExecuteOutsideBoundary(const TOrvSurfaceFinder& Find)
{
    if (FOutsideBoundaryObject || !FGeometricSpace)
        return;
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    const bool p = geometry && geometry->HavePlenum();
    const bool b = geometry && geometry->HaveBottomPlenum();
    const int level = FGeometricSpace->LevelNo();
    const int s = FGeometricSpace->SectionNo();
    const bool f = FGeometricSpace->IsPlenum();
    const int r = RefNo();
    // True for an occupied space under a top plenum and for a bottom plenum. Their ceilings then
    // meet a floor on the same level and their floors a ceiling one level down; in the other case
    // it is the reverse.
    const bool same = b == f;
    // An occupied space of section s meets surface s of section 0. Surface 3 of a plenum looks for
    // surface 1 of section 3, and failing that for surface 3 of section 1.
    const auto findFacing = [&](Type facing, int facingLevel) {
        TOrvCustomBuildingSurface* found =
            Find(facing, facingLevel, p ? (f ? 1 : s) : r, p ? (f ? r : 0) : s);
        if (!found)
            found = Find(facing, facingLevel, p ? (f ? r : s) : r, p ? (f ? 1 : 0) : s);
        return found;
    };
    switch (FTypeOfSurface) {
    case Type::estFloor:
        FOutsideBoundaryObject = findFacing(Type::estCeiling, level + (p && !same ? 0 : -1));
        break;
    case Type::estCeiling:
        FOutsideBoundaryObject = findFacing(Type::estFloor, level + (p && same ? 0 : 1));
        break;
    case Type::estIntWall:
        // The index holds section and surface number together: 23 means surface 3 of section 2,
        // which leaves one digit for the surface.
        FOutsideBoundaryObject =
            Find(Type::estIntWall, level, FOutsideBoundaryIndex % 10, FOutsideBoundaryIndex / 10);
        break;
    default:
        break;
    }
}

// Kept apart from VlistChildren so that a window can list its wall between the two.
void TOrvCustomBuildingSurface::VlistValues(TOrvvarList& sl)
{
    const QString sep = QStringLiteral(" | ");
    const TOrvNumFmt four{.Decimals = 4};
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("TypeOf"), TableText(SpaceSurfaceTypeTexts, FTypeOf));
    sl.addFmt(QStringLiteral("TypeOfSurface"), CaptionOf(EnveloppeSurfaceTypeTexts, Ordinal(FTypeOfSurface)));
    sl.addFmt(QStringLiteral("Length"), FLength, four);
    sl.addFmt(QStringLiteral("Height"), FHeight, four);
    sl.addFmt(QStringLiteral("Area"), Area(), four);
    sl.addFmt(QStringLiteral("IsAdiabatic"), FIsAdiabatic, false);
    sl.addFmt(QStringLiteral("Direction"), CaptionOf(OrientationTexts, Ordinal(FDirection)));
    sl.addFmt(QStringLiteral("DirectionNESW"), CaptionOf(OrientationTexts, Ordinal(DirectionNESW())));
    sl.addFmt(QStringLiteral("OutsideBoundaryIndex"), FOutsideBoundaryIndex);
    sl.addFmt(QStringLiteral("OutsideBoundaryCondition"),
              TableText(BoundaryConditionTexts, OutsideBoundaryCondition()));
    sl.addFmt(QStringLiteral("ViewFactor"), ViewFactor(), four);
    sl.addFmt(QStringLiteral("ConstructionName"), ConstructionName());
    sl.addFmt(QStringLiteral("AltName"), AltName());
    sl.addFmt(QStringLiteral("OutsideBoundaryObjectAltName"), OutsideBoundaryObjectAltName());
    sl.addFmt(QStringLiteral("IsWall"), IsWall(), false);
    sl.addFmt(QStringLiteral("IsPerimeterWall"), IsPerimeterWall(), false);
    sl.addFmt(QStringLiteral("IsTop"), IsTop(), false);
    sl.addFmt(QStringLiteral("IsBottom"), IsBottom(), false);
    sl.addFmt(QStringLiteral("IsHorizontal"), IsHorizontal(), false);
    sl.addFmt(QStringLiteral("IsVertical"), IsVertical(), false);
    sl.addFmt(QStringLiteral("IsWindow"), IsWindow(), false);
    sl.addFmt(QStringLiteral("IsIndoors"), IsIndoors(), false);
    sl.addFmt(QStringLiteral("IsOutdoors"), IsOutdoors(), false);
    sl.addFmt(QStringLiteral("LengthFmt"), LengthFmt());
    sl.addFmt(QStringLiteral("AzimuthIs45"), AzimuthIs45(), false);
    sl.addFmt(QStringLiteral("Delta"), FDelta, 2, sep);
    sl.addFmt(QStringLiteral("Ratio"), FRatio, 2, sep);
    sl.addFmt(QStringLiteral("Azimuth"), FAzimuth, four);
    sl.addFmt(QStringLiteral("Azimuth360"), FAzimuth360, four);
    sl.addFmt(QStringLiteral("VertexNo"), FVertexNo);
    sl.addFmt(QStringLiteral("Width"), FWidth, four);
    sl.addFmt(QStringLiteral("VertexNoOrigin"), FVertexNoOrigin);
    sl.addFmt(QStringLiteral("Tilt"), FTilt, four);
    sl.addFmt(QStringLiteral("IsRoof"), IsRoof(), false);
    sl.addFmt(QStringLiteral("OutsideBoundaryName"), OutsideBoundaryName());
    sl.addFmt(QStringLiteral("SunExposure"), SunExposure(), false);
    sl.addFmt(QStringLiteral("WindExposure"), WindExposure(), false);
    sl.addFmt(QStringLiteral("NextToSpaceName"), FNextToSpaceName);
    sl.addFmt(QStringLiteral("ExternalPerimeter"), FExternalPerimeter, four);
    sl.addFmt(QStringLiteral("IsSlopingRoof"), FIsSlopingRoof, false);
    sl.addFmt(QStringLiteral("FloorArea"), FloorArea(), four);
    if (FOutsideBoundaryObject)
        sl.addFmt(QStringLiteral("OutsideBoundaryObject"), FOutsideBoundaryObject->Name());
    for (int o = 0; o <= 4; ++o) {
        const QString letter = u'[' + OrientationCodes[static_cast<std::size_t>(o)].toString() + u']';
        sl.addFmt(QStringLiteral("LengthDir") + letter, LengthDir(o), four);
        sl.addFmt(QStringLiteral("RatioDir") + letter, RatioDir(o), four);
    }
}

void TOrvCustomBuildingSurface::VlistChildren(TOrvvarList& sl)
{
    sl.SetGoSort(false);
    FVertices.Vlist(sl);
    // An empty view is left out, so the nesting ends at a surface without windows.
    if (FWindows->Count() > 0)
        FWindows->Vlist(sl);
}

void TOrvCustomBuildingSurface::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, Tag());
    VlistValues(sl);
    VlistChildren(sl);
}

TOrvFenestrationSurface::TOrvFenestrationSurface(TOrvObjectList* cList, TOrvGeometricSpace* cSpace)
    : TOrvCustomBuildingSurface(cList, cSpace)
{
}

// A window lies as its wall does. Without a wall it is neither horizontal nor vertical.
bool TOrvFenestrationSurface::GetIsHorizontal() const
{
    return FWall && FWall->IsHorizontal();
}

bool TOrvFenestrationSurface::GetIsVertical() const
{
    return FWall && FWall->IsVertical();
}

// Extends the wall's tag, so a change in the wall's number or adiabatic state shows in its windows
// too.
QString TOrvFenestrationSurface::GetTag() const
{
    if (!FWall)
        return TOrvCustomBuildingSurface::GetTag();
    const TOrvCustomBuildingGeometry* geometry = Geometry();
    const QString shortTag = TableText(SurfaceShortTags, TypeOfSurface());
    if (geometry && geometry->TypeOfCalc() == TOrvCalculationType::ctDOE2)
        return FWall->Tag() + shortTag + QString::number(RefNo());
    return FWall->Tag() + u'-' + shortTag + u'-' + QString::number(RefNo());
}

// The place in the wall's view, counted from 1, so numbers shift when an earlier window leaves it.
int TOrvFenestrationSurface::GetRefNo() const
{
    return FWall ? FWall->Windows().IndexOf(this) + 1 : TOrvCustomBuildingSurface::GetRefNo();
}

// Expresses the corners in the plane of the wall: each is turned about the wall's origin vertex to
// undo the azimuth, then tipped by the wall's tilt, which lays an upright wall flat. The wall must
// be summed beforehand. Nothing changes when there is no wall or it has no vertices.
void TOrvFenestrationSurface::ExecuteSum22()
{
    if (!FWall || FWall->Vertices().Count() == 0)
        return;
    const TOrvGeometricVertices& wall = FWall->Vertices();
    // The count was checked above, so the upper bound is at least 0.
    const int originIndex = std::clamp(FWall->VertexNoOrigin(), 0, wall.Count() - 1);
    const rTOrvxyzValues o = wall.GetItem(originIndex)->StartAbs();
    aTOrvxyzValues points;
    for (const TOrvGeometricVertice* vertex : Vertices()) {
        // This angle is in radians, unlike the calls above that pass degrees with true as third
        // argument.
        const rTOrvxyzValues inPlan =
            RotatePointZ(vertex->StartAbs(), o, false, std::numbers::pi / 2.0 - FWall->AzimuthRad(), false);
        points.push_back(RotatePointXAtZero(inPlan, true, FWall->Tilt()));
    }
    // The corner closest to the wall's origin becomes the window's origin.
    const int nearest = IndexOfNearestXY(points, rTOrvxyzValues());
    if (!points.empty())
        Vertices().SetOrigin22(points[static_cast<std::size_t>(nearest)]);
    Vertices().SetPoints22(points);
}

// c is not needed, because the points are relative to the wall and not to a level.
void TOrvFenestrationSurface::ExecuteLocal22(double c)
{
    static_cast<void>(c);
    ExecuteSum22();
}

void TOrvFenestrationSurface::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, Tag());
    VlistValues(sl);
    sl.addFmt(QStringLiteral("Wall"), FWall ? FWall->Name() : QString());
    VlistChildren(sl);
}
