/*
 * Supplies plan geometry on points and polygons: areas and orientation, segment directions,
 * rotations, tolerant comparisons, point and convexity tests, and reordering of vertices. The
 * routines keep no state between calls. The sign of PolygonAreaXY decides orientation for
 * IsClockwise, and through it for IsConvexXY, MakeCounterClockwise and MirrorX. Segment angles go
 * through SegmentDirectionXY and the rotation variants through RotatePoint, so a change of
 * convention in either reaches its wrappers too.
 */
#include "simulation/project/geometry/polygon_routines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace
{

constexpr double PointInPolygonTolerance = 0.05;
constexpr double ChainTolerance = 0.1;
constexpr double CollinearTolerance = 0.01;

// The bound itself counts as near; a NaN on either side is never near.
bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

const rTOrvxyzValues& At(const aTOrvxyzValues& points, std::size_t index)
{
    // Wraps past the end so that the closing edge needs no special case. The array must not be
    // empty, or the remainder divides by zero.
    return points[index % points.size()];
}

// The plan edge from A to B against P for the crossing count: 1 a crossing,
// 0 none, -1 P lies on the edge.
int EdgeCrossing(const rTOrvxyzValues& A, const rTOrvxyzValues& B, const rTOrvxyzValues& P)
{
    const double tolerance = PointInPolygonTolerance;
    const bool level = Near(A.y, B.y, tolerance);
    // The ends of a level edge are left out here; PointInPolygonXY has already matched P against
    // the vertices.
    if (level && Near(A.y, P.y, tolerance) && std::min(A.x, B.x) < P.x && P.x < std::max(A.x, B.x))
        return -1;
    // The ray runs from P toward larger x. Excluding the lower y and including the upper one
    // counts a vertex shared by two rising edges once. Edges wholly left of P cannot be hit.
    if (level || !(std::min(A.y, B.y) < P.y && P.y <= std::max(A.y, B.y)) || std::max(A.x, B.x) < P.x)
        return 0;
    // Level edges are gone by now, so the divisor is not near zero. For A (4, 0), B (6, 4) and P
    // (0, 2), x is 4 + 2 * 2 / 4 = 5, right of P, which is a crossing.
    const double x = A.x + (P.y - A.y) * (B.x - A.x) / (B.y - A.y);
    if (Near(x, P.x, tolerance))
        return -1;
    return Near(A.x, B.x, tolerance) || P.x < x ? 1 : 0;
}

}  // namespace

double PolygonAreaXY(const aTOrvxyzValues& Points, bool Absolute)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const rTOrvxyzValues& a = Points[i];
        const rTOrvxyzValues& b = At(Points, i + 1);
        // For the square (0, 0), (2, 0), (2, 2), (0, 2) the terms are 0, 4, 4, 0, so the area is
        // 4, positive because it runs counter-clockwise.
        sum += a.x * b.y - a.y * b.x;
    }
    const double area = sum / 2.0;
    return Absolute ? std::fabs(area) : area;
}

bool IsClockwise(const aTOrvxyzValues& Points)
{
    // A polygon of zero area, or an empty one, counts as not clockwise.
    return PolygonAreaXY(Points, false) < 0.0;
}

rTOrvxyzValues PolygonCentroidXY(const aTOrvxyzValues& Points, bool Reverse, double Area)
{
    rTOrvxyzValues centroid;
    if (Area == 0.0)
        return centroid;
    const std::size_t n = Points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        const rTOrvxyzValues& b = Reverse ? Points[n - 1 - i] : Points[i];
        // Reversed access walks the same edges backwards without copying, which flips the sign of
        // each f.
        const rTOrvxyzValues& c = Reverse ? Points[n - 1 - next] : Points[next];
        const double f = b.x * c.y - c.x * b.y;
        centroid.x += (b.x + c.x) * f;
        centroid.y += (b.y + c.y) * f;
    }
    // For the 2 by 2 square at the origin the x sum is 16 + 8 = 24, and 24 / (6 * 4) = 1, its
    // middle.
    centroid.x /= 6.0 * Area;
    centroid.y /= 6.0 * Area;
    return centroid;
}

rTOrvxyzValues Vector3D(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& Length)
{
    const rTOrvxyzValues vector{B.x - A.x, B.y - A.y, B.z - A.z};
    Length = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    return vector;
}

rTOrvxyzValues VectorXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& Length)
{
    return Vector3D({A.x, A.y, 0.0}, {B.x, B.y, 0.0}, Length);
}

double DistanceXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B)
{
    double length = 0.0;
    VectorXY(A, B, length);
    return length;
}

double Hypot(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

double SegmentDirectionXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, rTOrvSegmentDirection& Direction)
{
    // Cleared before the length test, so a caller's reused record keeps nothing from an earlier
    // segment.
    Direction = rTOrvSegmentDirection();
    double length = 0.0;
    const rTOrvxyzValues delta = VectorXY(A, B, length);
    if (length == 0.0)
        return 0.0;
    Direction.Delta = delta;
    Direction.Unit = {delta.x / length, delta.y / length, 0.0};
    // Along the east-west axis atan2 gives exactly +-pi/2, whatever the sign of a zero dy.
    Direction.AngleRad = std::atan2(delta.x, delta.y);
    Direction.AngleDeg = Direction.AngleRad * 180.0 / std::numbers::pi;
    // A segment heading west has AngleDeg -90 and so gives 270 here.
    Direction.Angle360 = Normalize360(Direction.AngleDeg);
    return length;
}

double SegmentAnglesXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& AngleRad, double& AngleDeg,
                       double& Angle360)
{
    rTOrvSegmentDirection direction;
    const double length = SegmentDirectionXY(A, B, direction);
    AngleRad = direction.AngleRad;
    AngleDeg = direction.AngleDeg;
    Angle360 = direction.Angle360;
    return length;
}

double SegmentAngleXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double& AngleRad)
{
    rTOrvSegmentDirection direction;
    const double length = SegmentDirectionXY(A, B, direction);
    AngleRad = direction.AngleRad;
    return length;
}

rTOrvxyzValues RotatePoint(TOrvRotationAxis Axis, const rTOrvxyzValues& P, const rTOrvxyzValues& Origin,
                           double Angle, bool InDegrees, bool AddOrigin)
{
    rTOrvxyzValues result = P;
    // With AddOrigin true, P is taken as already relative, so nothing is subtracted.
    if (!AddOrigin)
        result = {P.x - Origin.x, P.y - Origin.y, P.z - Origin.z};
    // The threshold applies to Angle in the unit given, so 0.001 means radians when InDegrees is
    // false.
    if (!Near(Angle, 0.0, 0.001)) {
        const double theta = InDegrees ? Angle * std::numbers::pi / 180.0 : Angle;
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        // Both new coordinates need the old pair, and result is overwritten one coordinate at a
        // time.
        const rTOrvxyzValues p = result;
        switch (Axis) {
        case TOrvRotationAxis::raZ:
            // Turning (0, 1) by 90 degrees gives (1, 0): north goes to east.
            result.x = p.x * c + p.y * s;
            result.y = p.y * c - p.x * s;
            break;
        case TOrvRotationAxis::raX:
            // Turning (0, 1, 0) by 90 degrees gives (0, 0, -1): north goes down.
            result.y = p.y * c + p.z * s;
            result.z = p.z * c - p.y * s;
            break;
        case TOrvRotationAxis::raY:
            result.x = p.x * c + p.z * s;
            result.z = p.z * c - p.x * s;
            break;
        }
    }
    if (AddOrigin)
        result = {result.x + Origin.x, result.y + Origin.y, result.z + Origin.z};
    return result;
}

// InDegrees comes before Angle here, the other way round from RotatePoint. Swapped arguments still
// compile, as bool and double convert into each other.
rTOrvxyzValues RotatePointZ(const rTOrvxyzValues& P, const rTOrvxyzValues& Origin, bool InDegrees,
                            double Angle, bool AddOrigin)
{
    return RotatePoint(TOrvRotationAxis::raZ, P, Origin, Angle, InDegrees, AddOrigin);
}

rTOrvxyzValues RotatePointX(const rTOrvxyzValues& P, const rTOrvxyzValues& Origin, bool InDegrees,
                            double Angle, bool AddOrigin)
{
    return RotatePoint(TOrvRotationAxis::raX, P, Origin, Angle, InDegrees, AddOrigin);
}

rTOrvxyzValues RotatePointZAtZero(const rTOrvxyzValues& P, bool InDegrees, double Angle)
{
    // With the origin at zero, the AddOrigin flag makes no difference.
    return RotatePointZ(P, rTOrvxyzValues(), InDegrees, Angle, true);
}

rTOrvxyzValues RotatePointXAtZero(const rTOrvxyzValues& P, bool InDegrees, double Angle)
{
    return RotatePointX(P, rTOrvxyzValues(), InDegrees, Angle, true);
}

double Normalize360(double Angle)
{
    if (!std::isfinite(Angle))
        return 0.0;
    // fmod keeps the sign and is exact: it is the repeated subtraction of 360.
    const double turned = std::fmod(Angle, 360.0);
    // 725 gives 5 and -90 gives 270.
    return Angle < 0.0 ? turned + 360.0 : turned;
}

bool IsMultipleOf45(double Angle)
{
    // Nothing beyond 360 is tried, so 405 is not accepted; normalise first where that matters.
    for (int i = 0; i <= 8; ++i)
        if (Near(std::fabs(Angle), i * 45.0, 0.01))
            return true;
    return false;
}

bool SamePoint(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double Tolerance)
{
    return SamePointXY(A, B, Tolerance) && Near(A.z, B.z, Tolerance);
}

bool SamePointXY(const rTOrvxyzValues& A, const rTOrvxyzValues& B, double Tolerance)
{
    // Each axis is compared by itself, a square rather than a circle: at a tolerance of 0.1,
    // points 0.09 apart in both x and y are the same though 0.127 apart.
    return Near(A.x, B.x, Tolerance) && Near(A.y, B.y, Tolerance);
}

int PointOnSegmentXY(const rTOrvxyzValues& P, const rTOrvxyzValues& A, const rTOrvxyzValues& B,
                     double Tolerance)
{
    if (SignedDistanceToLineXY(A, B, P, CollinearTolerance) != 0.0)
        return -1;
    // Tested before the span, so a point slightly beyond an end but within Tolerance still gives
    // 0.
    if (SamePointXY(P, A, Tolerance) || SamePointXY(P, B, Tolerance))
        return 0;
    return DistanceXY(P, A) + DistanceXY(P, B) <= DistanceXY(A, B) ? 1 : -1;
}

bool PointInPolygonXY(const rTOrvxyzValues& P, const aTOrvxyzValues& Points)
{
    const auto samePoint = [&P](const rTOrvxyzValues& point) {
        return SamePointXY(P, point, PointInPolygonTolerance);
    };
    if (std::any_of(Points.begin(), Points.end(), samePoint))
        return true;
    int crossings = 0;
    const std::size_t n = Points.size();
    for (std::size_t i = 1; i <= n; ++i) {
        // Points 0-1 ... n-2 to n-1, then the closing edge n-1 to 0.
        const rTOrvxyzValues& a = i < n ? Points[i - 1] : Points[n - 1];
        const rTOrvxyzValues& b = i < n ? Points[i] : Points[0];
        const int crossing = EdgeCrossing(a, b, P);
        if (crossing < 0)
            return true;
        crossings += crossing;
    }
    // An odd number of crossings means inside; an empty polygon has none and gives false.
    return crossings % 2 == 1;
}

bool IsConvexXY(const aTOrvxyzValues& Points)
{
    // Works on a copy, so the caller's order stays. The fixed direction gives the sign of the
    // distance below one meaning.
    aTOrvxyzValues clockwise = Points;
    if (!IsClockwise(clockwise))
        ReverseKeepFirst(clockwise);
    for (std::size_t i = 0; i + 1 < clockwise.size(); ++i) {
        // Measures the middle point of three from the line joining its neighbours. Deviations
        // within the collinear tolerance do not count as a bend.
        const double d =
            SignedDistanceToLineXY(clockwise[i], At(clockwise, i + 2), clockwise[i + 1], CollinearTolerance);
        if (d > 0.0)
            return false;
    }
    return true;
}

void ReverseKeepFirst(aTOrvxyzValues& Points)
{
    // Stepping past the beginning of an empty array would be undefined.
    if (!Points.empty())
        std::reverse(Points.begin() + 1, Points.end());
}

bool MakeCounterClockwise(aTOrvxyzValues& Points)
{
    if (!IsClockwise(Points))
        return false;
    ReverseKeepFirst(Points);
    return true;
}

void MirrorX(aTOrvxyzValues& Points, double X)
{
    // With X = 5, a point at 2 lands on 8. Mirroring flips the orientation, so a counter-clockwise
    // polygon comes out clockwise and is reversed below.
    for (rTOrvxyzValues& point : Points)
        point.x = X - (point.x - X);
    MakeCounterClockwise(Points);
}

void RotateStart(int k, aTOrvxyzValues& Points)
{
    const int n = static_cast<int>(Points.size());
    if (k == 0 || n == 0)
        return;
    // Brings any k into range: with four points, -1 becomes 3, the last point.
    const int first = ((k % n) + n) % n;
    std::rotate(Points.begin(), Points.begin() + first, Points.end());
}

int IndexOfNearestXY(const aTOrvxyzValues& Points, const rTOrvxyzValues& P)
{
    int nearest = 0;
    double best = 3.4e38;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const double distance = DistanceXY(Points[i], P);
        // The strict comparison keeps the first of equally near points.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

aTOrvxyzValues ChainSegments(const aTOrvxyzValues& Points)
{
    aTOrvxyzValues chain;
    const std::size_t n = Points.size();
    if (n == 0)
        return chain;
    // Segment i runs from point i to point i + 1 (the last one back to point 0).
    std::vector<bool> used(n, false);
    used[0] = true;
    chain.push_back(Points[0]);
    rTOrvxyzValues end = At(Points, 1);
    // Each pass attaches at most one segment, so n - 1 passes are enough. Once a pass finds none,
    // end no longer changes and the unattached segments are left out.
    for (std::size_t step = 1; step < n; ++step) {
        for (std::size_t k = 1; k < n; ++k) {
            if (used[k])
                continue;
            const rTOrvxyzValues& start = Points[k];
            const rTOrvxyzValues& finish = At(Points, k + 1);
            // A segment may touch the chain with either end; one matched by its finish is walked
            // backwards.
            const bool fromStart = SamePointXY(start, end, ChainTolerance);
            if (!fromStart && !SamePointXY(finish, end, ChainTolerance))
                continue;
            // Adds the segment's own point rather than end, which may differ by up to the
            // tolerance.
            chain.push_back(fromStart ? start : finish);
            end = fromStart ? finish : start;
            used[k] = true;
            // The lowest unused index wins where several segments meet.
            break;
        }
    }
    if (!SamePointXY(end, chain.front(), ChainTolerance))
        chain.push_back(end);
    return chain;
}
