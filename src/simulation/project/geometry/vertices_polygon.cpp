/*
 * Turns a loose list of wall segments into one plan outline. FindPoints runs its steps in a fixed
 * order on the shared FPerimeterXY: Trace rebuilds it by walking from segment to segment, the
 * start point may then be moved, points on straight runs may be dropped, and the direction is
 * settled last. The segments are only read, and each call begins with an empty outline, so nothing
 * carries over from an earlier call.
 */
#include "simulation/project/geometry/vertices_polygon.h"

#include "simulation/project/geometry/segment_end_index.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// A plan distance for comparing outline points, apart from the caller's Epsilon, which decides
// whether segment ends meet. DirectionTolerance is in degrees.
constexpr double PointTolerance = 0.01;
constexpr double DirectionTolerance = 0.1;

// The angle between two directions in degrees, 0 to 180, across north.
double AngleBetween(double a, double b)
{
    // Differences above 180 are folded back: 359.95 and 0.03 differ by 359.92, which gives 0.08.
    const double turn = std::fmod(std::fabs(a - b), 360.0);
    return std::min(turn, 360.0 - turn);
}

}  // namespace

TOrvVerticesPolygon::TOrvVerticesPolygon() = default;

TOrvGeometricVertice* TOrvVerticesPolygon::AddNew(const rTOrvxyzValues& ptA, const rTOrvxyzValues& ptB)
{
    // The list takes over ownership; the returned pointer is only a view of the stored segment.
    auto segment = std::make_unique<TOrvGeometricVertice>(this, nullptr, ptA);
    segment->ExecuteSum(ptB);
    return GetItem(Add(std::move(segment)));
}

void TOrvVerticesPolygon::FindPoints(bool ShrinkIt, bool FindOrigin, double Epsilon, bool FindMinimum)
{
    Trace(Epsilon);
    // The minimum is looked for only when -Origin was found on the outline; otherwise the traced
    // start stays.
    if (FindOrigin && StartAtOrigin() && FindMinimum)
        StartAtMinimum();
    // This comes after the choice of the start, so a start in the middle of a straight wall is
    // dropped and the next corner becomes the first point.
    if (ShrinkIt)
        KeepCorners();
    MakeCounterClockwise(FPerimeterXY);
}

void TOrvVerticesPolygon::Trace(double Epsilon)
{
    FPerimeterXY.clear();
    const int n = Count();
    if (n == 0)
        return;
    std::vector<detail::TSegmentEnds> segments;
    segments.reserve(static_cast<std::size_t>(n));
    for (const TOrvGeometricVertice* segment : *this)
        segments.push_back({segment->Start(), segment->Zend()});
    const detail::TSegmentEndIndex index(segments, Epsilon);
    const auto pointOf = [&segments](detail::TSegmentEnd end) {
        return segments[static_cast<std::size_t>(end.Segment)][static_cast<std::size_t>(end.End)];
    };

    // The walk enters segment 0 at its start and stands at its end.
    const rTOrvxyzValues first = segments[0][1];
    // For a square A-B, B-C, C-D, D-A the walk stands at B, pushes B, C, D and A, and stops when
    // the far end is B again.
    detail::TSegmentEnd current{0, 1};
    bool moved = false;
    rTOrvxyzValues far;
    while (true) {
        const std::vector<detail::TSegmentEnd> others = index.EndsAt(pointOf(current), current.Segment);
        // Nothing else meets the current end: a dead end.
        if (others.empty())
            break;
        const detail::TSegmentEnd* chosen = nullptr;
        if (others.size() == 1) {
            chosen = &others.front();
        } else {
            // Several walls meet: skip those present once per side.
            for (const detail::TSegmentEnd& candidate : others) {
                // A candidate lying on the current segment would lead the walk straight back, so
                // it counts as a duplicate too.
                bool duplicated = IsSameSegment(candidate.Segment, current.Segment, Epsilon);
                for (const detail::TSegmentEnd& other : others)
                    duplicated = duplicated || (other.Segment != candidate.Segment &&
                                                IsSameSegment(candidate.Segment, other.Segment, Epsilon));
                if (!duplicated) {
                    chosen = &candidate;
                    break;
                }
            }
            if (!chosen)
                break;
        }
        FPerimeterXY.push_back(pointOf(*chosen));
        current = {chosen->Segment, 1 - chosen->End};
        far = pointOf(current);
        moved = true;
        // The limit of n points ends a walk that circles without meeting its first point again.
        if (SamePointXY(far, first, PointTolerance) || static_cast<int>(FPerimeterXY.size()) >= n)
            break;
    }
    // The walk stopped short of its start: its last far end closes the outline.
    if (moved && !SamePointXY(far, first, PointTolerance))
        FPerimeterXY.push_back(far);
}

// Lengths are not compared: two segments are the same when they share a start and direction, or
// run in opposite directions with the end of one at the start of the other.
bool TOrvVerticesPolygon::IsSameSegment(int a, int b, double Epsilon) const
{
    const TOrvGeometricVertice* first = GetItem(a);
    const TOrvGeometricVertice* second = GetItem(b);
    const double angle = AngleBetween(first->Azimuth360(), second->Azimuth360());
    if (angle <= DirectionTolerance && SamePointXY(first->Start(), second->Start(), Epsilon))
        return true;
    return std::fabs(angle - 180.0) <= DirectionTolerance &&
           (SamePointXY(first->Zend(), second->Start(), Epsilon) ||
            SamePointXY(second->Zend(), first->Start(), Epsilon));
}

bool TOrvVerticesPolygon::StartAtOrigin()
{
    const rTOrvxyzValues origin{-FOrigin.x, -FOrigin.y, 0.0};
    for (int i = 0; i < NbPoints(); ++i) {
        if (SamePointXY(FPerimeterXY[static_cast<std::size_t>(i)], origin, PointTolerance)) {
            RotateStart(i, FPerimeterXY);
            return true;
        }
    }
    return false;
}

// Called after StartAtOrigin succeeded, so the outline has at least one point. A point must be
// lower in both x and y to replace the last choice: after (5, 0), the point (0, 5) changes
// nothing, but (-1, -1) does.
void TOrvVerticesPolygon::StartAtMinimum()
{
    double x = 3.4e38;
    double y = 3.4e38;
    int minimum = 0;
    for (int i = 0; i < NbPoints(); ++i) {
        const rTOrvxyzValues& point = FPerimeterXY[static_cast<std::size_t>(i)];
        if (point.x < x && point.y < y) {
            x = point.x;
            y = point.y;
            minimum = i;
        }
    }
    RotateStart(minimum, FPerimeterXY);
}

void TOrvVerticesPolygon::KeepCorners()
{
    // Neighbours come from the full outline, which stays unchanged until the end, and wrap around
    // it. Adding n before subtracting 1 keeps the unsigned index from going below zero.
    const std::size_t n = FPerimeterXY.size();
    aTOrvxyzValues corners;
    for (std::size_t i = 0; i < n; ++i) {
        const rTOrvxyzValues& previous = FPerimeterXY[(i + n - 1) % n];
        const rTOrvxyzValues& next = FPerimeterXY[(i + 1) % n];
        if (PointOnSegmentXY(FPerimeterXY[i], previous, next, PointTolerance) == -1)
            corners.push_back(FPerimeterXY[i]);
    }
    FPerimeterXY = std::move(corners);
}
