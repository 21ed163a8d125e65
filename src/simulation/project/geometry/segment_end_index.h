#pragma once

#include "framework/model/xyz_values.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace detail
{

// One end of a segment: 0 its start, 1 its end.
struct TSegmentEnd
{
    int Segment = 0;
    int End = 0;

    bool operator==(const TSegmentEnd&) const = default;
};

using TSegmentEnds = std::array<rTOrvxyzValues, 2>;

// The ends of a set of segments filed by plan cells of twice the
// tolerance, so that finding the ends at a point looks at the neighbouring
// cells only instead of every segment.
class TSegmentEndIndex
{
public:
    TSegmentEndIndex(const std::vector<TSegmentEnds>& Segments, double Tolerance);

    // For every segment but Except, in segment order, its first end (the
    // start before the end) whose x and y both lie within the tolerance of
    // Point's.
    std::vector<TSegmentEnd> EndsAt(const rTOrvxyzValues& Point, int Except) const;

private:
    std::int64_t Cell(double coordinate) const;
    static std::uint64_t Key(std::int64_t column, std::int64_t row);

    const std::vector<TSegmentEnds>& FSegments;
    double FTolerance = 0.0;
    double FCellSize = 1.0;
    // Cells that share a key share a bucket: every candidate is checked
    // against the point anyway.
    std::unordered_map<std::uint64_t, std::vector<int>> FBuckets;
};

}  // namespace detail
