#include "simulation/project/geometry/segment_end_index.h"

#include "simulation/project/geometry/polygon_routines.h"

#include <algorithm>
#include <cmath>

namespace detail
{

namespace
{

// Beyond this many cells from 0, cells merge: doubles still tell whole
// numbers apart below 2^53, and the merged cells stay neighbours.
constexpr double CellLimit = 4.0e15;

}  // namespace

TSegmentEndIndex::TSegmentEndIndex(const std::vector<TSegmentEnds>& Segments, double Tolerance)
    : FSegments(Segments), FTolerance(Tolerance),
      // Twice the tolerance: two points within it lie in the same or in
      // neighbouring cells whatever the rounding of the divisions.
      FCellSize(Tolerance > 0.0 && std::isfinite(Tolerance) ? 2.0 * Tolerance : 1.0)
{
    for (int segment = 0; segment < static_cast<int>(Segments.size()); ++segment) {
        for (const rTOrvxyzValues& end : Segments[static_cast<std::size_t>(segment)]) {
            std::vector<int>& bucket = FBuckets[Key(Cell(end.x), Cell(end.y))];
            if (bucket.empty() || bucket.back() != segment)
                bucket.push_back(segment);
        }
    }
}

std::int64_t TSegmentEndIndex::Cell(double coordinate) const
{
    const double cell = std::floor(coordinate / FCellSize);
    // A NaN point matches nothing; any cell will do.
    if (std::isnan(cell))
        return 0;
    return static_cast<std::int64_t>(std::clamp(cell, -CellLimit, CellLimit));
}

std::uint64_t TSegmentEndIndex::Key(std::int64_t column, std::int64_t row)
{
    const std::uint64_t a = static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15ULL;
    const std::uint64_t b = static_cast<std::uint64_t>(row) * 0xC2B2AE3D27D4EB4FULL;
    return a ^ (b + 0x165667B19E3779F9ULL + (a << 6) + (a >> 2));
}

std::vector<TSegmentEnd> TSegmentEndIndex::EndsAt(const rTOrvxyzValues& Point, int Except) const
{
    std::vector<int> candidates;
    const std::int64_t column = Cell(Point.x);
    const std::int64_t row = Cell(Point.y);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            const auto bucket = FBuckets.find(Key(column + dx, row + dy));
            if (bucket != FBuckets.end())
                candidates.insert(candidates.end(), bucket->second.begin(), bucket->second.end());
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    std::vector<TSegmentEnd> found;
    for (const int segment : candidates) {
        if (segment == Except)
            continue;
        const TSegmentEnds& ends = FSegments[static_cast<std::size_t>(segment)];
        for (int end = 0; end < 2; ++end) {
            if (SamePointXY(ends[static_cast<std::size_t>(end)], Point, FTolerance)) {
                found.push_back({segment, end});
                break;
            }
        }
    }
    return found;
}

}  // namespace detail
