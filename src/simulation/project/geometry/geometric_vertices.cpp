/*
 * Keeps a polygon as an ordered list of vertices and derives its bounds, area, centroid, perimeter
 * and point lists in one ExecuteSum. Vertices are added directly, or loose points are collected
 * and chained into vertices by the first sum. The vertices are summed first because the later
 * steps read their absolute points and lengths. Segment searches and the inside test use those
 * stored results, so a change of origin, rotation, frame or vertices takes effect there only after
 * another sum.
 */
#include "simulation/project/geometry/geometric_vertices.h"

#include "framework/model/var_list.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Widest difference per coordinate at which two segment ends still match in FindSegment.
constexpr double SegmentEndTolerance = 0.1;
// A wall edge whose height changes by less than this counts as level.
constexpr double LevelEdgeTolerance = 0.01;
constexpr double CornerTolerance = 0.01;
// Start value of the running minima and maxima; it must exceed any coordinate in use.
constexpr double Unbounded = 3.4e38;

rTOrvxyzValues Lower(const rTOrvxyzValues& a, const rTOrvxyzValues& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

rTOrvxyzValues Upper(const rTOrvxyzValues& a, const rTOrvxyzValues& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

}  // namespace

TOrvGeometricVertices::TOrvGeometricVertices(const TOrvVerticesFrame* cGeometry, const QString& cTitle,
                                             const IOrvVerticesSurface* cBuildingSurface,
                                             TOrvGeometricSpace* cGeometricSpace)
    : TOrvObjectListOf(cTitle, QString()), FGeometry(cGeometry), FBuildingSurface(cBuildingSurface),
      FGeometricSpace(cGeometricSpace)
{
    ResetPoints();
}

// Each list keeps one zero point although no point is collected, so FNbPoints, not the size of
// FPoints, tells how many points are real.
void TOrvGeometricVertices::ResetPoints()
{
    FNbPoints = 0;
    FPoints.assign(1, rTOrvxyzValues());
    FPerimeterPt.assign(1, rTOrvxyzValues());
    FPoints22.assign(1, rTOrvxyzValues());
}

TOrvGeometricVertice* TOrvGeometricVertices::AddNew(const rTOrvxyzValues& Point)
{
    return GetItem(Add(std::make_unique<TOrvGeometricVertice>(this, this, Point)));
}

TOrvGeometricVertice* TOrvGeometricVertices::AddNew(double x, double y, double z)
{
    return AddNew(rTOrvxyzValues{x, y, z});
}

void TOrvGeometricVertices::AddPoint(const rTOrvxyzValues& cValues)
{
    // The first point overwrites the zero entry left by ResetPoints; later ones are appended.
    // After three calls both the size and FNbPoints are 3.
    if (FNbPoints < static_cast<int>(FPoints.size()))
        FPoints[static_cast<std::size_t>(FNbPoints)] = cValues;
    else
        FPoints.push_back(cValues);
    ++FNbPoints;
}

// The origin, the rotation and the sums, such as area and bounds, are left as they were.
void TOrvGeometricVertices::ClearAll()
{
    Clear();
    ResetPoints();
}

rTOrvxyzValues TOrvGeometricVertices::ToAbsolute(const rTOrvxyzValues& Point) const
{
    const TOrvVerticesFrame frame = FGeometry ? *FGeometry : TOrvVerticesFrame();
    // In world coordinates the list's own origin and rotation are ignored, while the translation,
    // scale and rotation of the frame still apply.
    const rTOrvxyzValues origin = frame.WorldCoordinates ? rTOrvxyzValues() : FOrigin;
    const double rotation = frame.WorldCoordinates ? 0.0 : FRotation;
    const rTOrvxyzValues& t = frame.VerticesTranslation;
    const rTOrvxyzValues& s = frame.VerticesScale;
    // Translation and origin are added before scaling, so the scale acts on them too: point 3,
    // translation 1, origin 4 and scale 2 give 16. The rotation comes last and therefore turns the
    // offsets along with the point.
    const rTOrvxyzValues placed{s.x * (t.x + Point.x + origin.x), s.y * (t.y + Point.y + origin.y),
                                s.z * (t.z + Point.z + origin.z)};
    return RotatePointZAtZero(placed, true, rotation + frame.VerticesRotationXY);
}

void TOrvGeometricVertices::ExecuteSum()
{
    // Existing vertices take precedence: points collected after a first sum has built vertices are
    // not chained until ClearAll empties the list.
    if (Count() == 0 && FNbPoints > 0)
        ChainPoints();
    const int n = Count();
    // The modulo closes the outline: of four vertices, the one at index 3 ends at the start of
    // index 0.
    for (int i = 0; i < n; ++i)
        GetItem(i)->ExecuteSum(GetItem((i + 1) % n)->Start());
    // Both flags are refreshed before the steps that branch on them, the area and the engine
    // points. Without a surface they keep their values.
    if (FBuildingSurface) {
        FIsVertical = FBuildingSurface->IsVertical();
        FIsReverse = FBuildingSurface->IsBottom();
    }
    SumBounds();
    SumAreaAndCentroid();
    FPerimeter = 0.0;
    for (const TOrvGeometricVertice* vertex : *this)
        FPerimeter += vertex->Module();
    // The absolute outline must be rebuilt before SumPointsEP, which reads it by vertex index.
    SumPerimeterPoints();
    SumPointsEP();
}

void TOrvGeometricVertices::ChainPoints()
{
    // A single point outlines nothing.
    if (FNbPoints < 2)
        return;
    // Only the first FNbPoints entries are copied, which keeps the zero entry out of the chain.
    const aTOrvxyzValues loose(FPoints.begin(), FPoints.begin() + FNbPoints);
    for (const rTOrvxyzValues& point : ChainSegments(loose))
        AddNew(point);
}

void TOrvGeometricVertices::SumBounds()
{
    // An empty list gets zero bounds instead of the huge start values below.
    if (Count() == 0) {
        FVmin = FVmax = FVminAbs = FVmaxAbs = FDelta = rTOrvxyzValues();
        return;
    }
    FVmin = FVminAbs = {Unbounded, Unbounded, Unbounded};
    FVmax = FVmaxAbs = {-Unbounded, -Unbounded, -Unbounded};
    // The start points are enough, since the end of each segment is the start of another.
    for (const TOrvGeometricVertice* vertex : *this) {
        FVmin = Lower(FVmin, vertex->Start());
        FVmax = Upper(FVmax, vertex->Start());
        FVminAbs = Lower(FVminAbs, vertex->StartAbs());
        FVmaxAbs = Upper(FVmaxAbs, vertex->StartAbs());
    }
    double extent = 0.0;
    FDelta = Vector3D(FVmin, FVmax, extent);
}

void TOrvGeometricVertices::SumAreaAndCentroid()
{
    const int n = Count();
    // The product of the first two segment lengths is the area of a rectangle: a base of 5 and a
    // height of 3 give 15. These are absolute lengths, whereas the plan area in the other branch
    // is measured on the relative points.
    if (FIsVertical) {
        // Width times height of a wall listed along its base, then up.
        FArea = n >= 2 ? GetItem(1)->Module() * GetItem(0)->Module() : 0.0;
        // The centroid of a wall is the middle of its first level edge among the first two, so it
        // lies on that edge and not at half height. If neither is level, the previous value stays.
        for (int i = 0; i < std::min(n, 2); ++i) {
            if (std::fabs(GetItem(i)->Delta().z) < LevelEdgeTolerance) {
                FCentroid = GetItem(i)->Middle();
                break;
            }
        }
    } else {
        aTOrvxyzValues points;
        points.reserve(static_cast<std::size_t>(n));
        for (const TOrvGeometricVertice* vertex : *this)
            points.push_back(vertex->Start());
        FArea = PolygonAreaXY(points, true);
        // The centroid formula takes the absolute area: the points must be
        // read counter-clockwise, whichever way they were given.
        if (n > 0)
            FCentroid = PolygonCentroidXY(points, IsClockwise(points), FArea);
    }
    FCentroidAbs = ToAbsolute(FCentroid);
}

void TOrvGeometricVertices::SumPerimeterPoints()
{
    const int n = Count();
    FPerimeterPt.clear();
    for (const TOrvGeometricVertice* vertex : *this)
        FPerimeterPt.push_back(vertex->StartAbs());
    // One mark per vertex, at the same index as its point in FPerimeterPt.
    FPerimPtIn.assign(static_cast<std::size_t>(n), -1);
    for (int m = 0; m < n; ++m) {
        // Adding n before the modulo keeps the index from going negative: for m = 0 and n = 4 the
        // previous point is 3.
        const rTOrvxyzValues& previous = FPerimeterPt[static_cast<std::size_t>((m + n - 1) % n)];
        const rTOrvxyzValues& next = FPerimeterPt[static_cast<std::size_t>((m + 1) % n)];
        FPerimPtIn[static_cast<std::size_t>(m)] =
            PointOnSegmentXY(FPerimeterPt[static_cast<std::size_t>(m)], previous, next, CornerTolerance);
    }
    // A copy is turned, because FPerimeterPt must keep the vertex order that the marks and
    // SumPointsEP rely on.
    FPoints22 = FPerimeterPt;
    MakeCounterClockwise(FPoints22);
    // The points are absolute again at this stage, so an origin and azimuth set by the surface
    // after an earlier sum are cleared and must be set anew.
    FOrigin22 = rTOrvxyzValues();
    FAzimuth22 = 0.0;
}

void TOrvGeometricVertices::SumPointsEP()
{
    FPointsEP.clear();
    // Only a horizontal surface has its points thinned out; otherwise each vertex is passed on in
    // list order.
    if (!FBuildingSurface || !FBuildingSurface->IsHorizontal()) {
        for (const TOrvGeometricVertice* vertex : *this)
            FPointsEP.push_back(vertex->Start());
        return;
    }
    // A repeated corner is marked as a repeat on both copies: its corners
    // are tested on the outline with repeats dropped, so that it keeps one.
    std::vector<int> distinct;
    // Holds vertex indices, not points, so that a corner tested on the absolute outline can later
    // be fetched as a relative point. Each point is compared with the last one kept.
    for (int i = 0; i < Count(); ++i) {
        const rTOrvxyzValues& point = FPerimeterPt[static_cast<std::size_t>(i)];
        if (distinct.empty() ||
            !SamePointXY(point, FPerimeterPt[static_cast<std::size_t>(distinct.back())], CornerTolerance))
            distinct.push_back(i);
    }
    // The outline may also close on its first corner. For A B B C A the loop keeps indices 0, 1,
    // 3, 4, and this step drops 4.
    if (distinct.size() > 1 && SamePointXY(FPerimeterPt[static_cast<std::size_t>(distinct.back())],
                                           FPerimeterPt[0], CornerTolerance))
        distinct.pop_back();
    const std::size_t n = distinct.size();
    const auto absolute = [this, &distinct](std::size_t j) -> const rTOrvxyzValues& {
        return FPerimeterPt[static_cast<std::size_t>(distinct[j])];
    };
    // Only true corners (-1) pass: with (0,0), (2,0), (4,0), (4,3) the point (2,0) lies between
    // its neighbours and is left out.
    for (std::size_t j = 0; j < n; ++j)
        if (PointOnSegmentXY(absolute(j), absolute((j + n - 1) % n), absolute((j + 1) % n),
                             CornerTolerance) == -1)
            FPointsEP.push_back(GetItem(distinct[j])->Start());
    // The order is turned only for a bottom surface that is not yet clockwise; other surfaces keep
    // the order of their vertices.
    if (FIsReverse && !IsClockwise(FPointsEP))
        ReverseKeepFirst(FPointsEP);
}

bool TOrvGeometricVertices::PointIsInsidePerimeter(double x, double y) const
{
    // The height is irrelevant to a plan test, so 0 is passed.
    return PointIsInsidePerimeter(rTOrvxyzValues{x, y, 0.0});
}

bool TOrvGeometricVertices::PointIsInsidePerimeter(const rTOrvxyzValues& Point) const
{
    return PointInPolygonXY(Point, FPerimeterPt);
}

int TOrvGeometricVertices::FindSegment(const rTOrvxyzValues& pt1, const rTOrvxyzValues& pt2,
                                       bool inPlan) const
{
    const auto same = [inPlan](const rTOrvxyzValues& a, const rTOrvxyzValues& b) {
        return inPlan ? SamePointXY(a, b, SegmentEndTolerance) : SamePoint(a, b, SegmentEndTolerance);
    };
    // Both directions are tried, because two polygons sharing an edge may run along it in opposite
    // order.
    for (int i = 0; i < Count(); ++i) {
        const TOrvGeometricVertice* vertex = GetItem(i);
        if ((same(vertex->StartAbs(), pt1) && same(vertex->ZendAbs(), pt2)) ||
            (same(vertex->StartAbs(), pt2) && same(vertex->ZendAbs(), pt1)))
            return i;
    }
    return -1;
}

int TOrvGeometricVertices::FindVerticeNo(const rTOrvxyzValues& pt1, const rTOrvxyzValues& pt2) const
{
    return FindSegment(pt1, pt2, false);
}

int TOrvGeometricVertices::FindXYverticeNo(const rTOrvxyzValues& pt1, const rTOrvxyzValues& pt2) const
{
    return FindSegment(pt1, pt2, true);
}

void TOrvGeometricVertices::Vlist(TOrvvarList& sl)
{
    const QString sep = QStringLiteral(" | ");
    const TOrvNumFmt four{.Decimals = 4};
    const auto listPoints = [&sl, &sep](const QString& key, const aTOrvxyzValues& points, int count) {
        // The count is capped by the list's size: vertices added since the last sum are in Count()
        // but not yet in the derived lists.
        const int listed = std::min(count, static_cast<int>(points.size()));
        // The keys arrive with an open bracket that is closed here, as in "PerimeterPt[0]".
        for (int i = 0; i < listed; ++i)
            sl.addFmt(key + QString::number(i) + u']', points[static_cast<std::size_t>(i)], 2, sep);
    };
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.addFmt(QStringLiteral("Vmin"), FVmin, 2, sep);
    sl.addFmt(QStringLiteral("Vmax"), FVmax, 2, sep);
    sl.addFmt(QStringLiteral("Delta"), FDelta, 2, sep);
    sl.addFmt(QStringLiteral("VminAbs"), FVminAbs, 2, sep);
    sl.addFmt(QStringLiteral("VmaxAbs"), FVmaxAbs, 2, sep);
    sl.addFmt(QStringLiteral("Centroid"), FCentroid, 2, sep);
    sl.addFmt(QStringLiteral("CentroidAbs"), FCentroidAbs, 2, sep);
    sl.addFmt(QStringLiteral("IsVertical"), FIsVertical, false);
    sl.addFmt(QStringLiteral("IsReverse"), FIsReverse, false);
    sl.addFmt(QStringLiteral("Origin"), FOrigin, 2, sep);
    sl.addFmt(QStringLiteral("Origin22"), FOrigin22, 2, sep);
    sl.addFmt(QStringLiteral("Azimuth22"), FAzimuth22, four);
    sl.addFmt(QStringLiteral("Area"), FArea, four);
    sl.addFmt(QStringLiteral("Perimeter"), FPerimeter, four);
    sl.addFmt(QStringLiteral("Rotation"), FRotation, four);
    listPoints(QStringLiteral("PerimeterPt["), FPerimeterPt, Count());
    listPoints(QStringLiteral("Points22["), FPoints22, Count());
    // The marks need the same cap, as they are empty until the first sum.
    const int marks = std::min(Count(), static_cast<int>(FPerimPtIn.size()));
    for (int i = 0; i < marks; ++i)
        sl.addFmt(QStringLiteral("PerimPtIn[%1]").arg(i), FPerimPtIn[static_cast<std::size_t>(i)]);
    sl.addFmt(QStringLiteral("NbPoints"), FNbPoints);
    // FNbPoints is passed so that the zero entry of an empty collection is not listed.
    listPoints(QStringLiteral("Points["), FPoints, FNbPoints);
    sl.addFmt(QStringLiteral("NbPointsEP"), NbPointsEP());
    listPoints(QStringLiteral("PointsEP["), FPointsEP, NbPointsEP());
    sl.DecLevel(1);
}
