/*
 * Compares the segment end index with a plain scan over every segment, first for random segments,
 * then for huge and NaN coordinates. The scan sets the rule for a result: hits ascend by segment
 * number, and a segment gives at most one. Whole lists are compared, so the order of hits counts
 * as much as their content.
 */
#include "simulation/project/geometry/segment_end_index.h"

#include "simulation/project/geometry/polygon_routines.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace
{

// What the index stands for: every segment looked at, in order.
std::vector<detail::TSegmentEnd> ScanEndsAt(const std::vector<detail::TSegmentEnds>& segments,
                                            const rTOrvxyzValues& point, int except, double tolerance)
{
    std::vector<detail::TSegmentEnd> found;
    for (int s = 0; s < static_cast<int>(segments.size()); ++s) {
        // An except of -1 equals no segment number, so nothing is left out.
        if (s == except)
            continue;
        for (int end = 0; end < 2; ++end) {
            if (SamePointXY(segments[static_cast<std::size_t>(s)][static_cast<std::size_t>(end)], point,
                            tolerance)) {
                // End 0 is tried first and the break follows, so a segment with both ends in reach
                // is reported once, as end 0.
                found.push_back({s, end});
                break;
            }
        }
    }
    return found;
}

}  // namespace

TEST(SegmentEndIndex, FindsWhatAScanOfEverySegmentFinds)
{
    std::mt19937 random(89);
    std::uniform_int_distribution<int> grid(-3, 3);
    std::uniform_real_distribution<double> jitter(-0.12, 0.12);
    // Ends on a coarse grid, moved by up to more than the tolerance, so that
    // many pairs lie close to it on either side.
    const auto point = [&] {
        return rTOrvxyzValues{grid(random) + jitter(random), grid(random) + jitter(random), 0};
    };
    // Coordinates stay within -3.12 to 3.12, so a tolerance of 5.0 reaches much of the grid and
    // gives long lists, where both ends of a segment often match.
    for (const double tolerance : {0.075, 0.1, 0.0, 5.0}) {
        std::vector<detail::TSegmentEnds> segments;
        for (int i = 0; i < 300; ++i)
            segments.push_back({point(), point()});
        const detail::TSegmentEndIndex index(segments, tolerance);
        for (int query = 0; query < 300; ++query) {
            // Even queries reuse end 1 of an existing segment and odd ones take a fresh point.
            const rTOrvxyzValues at = query % 2 ? point() : segments[static_cast<std::size_t>(query)][1];
            // Query 16 leaves out segment 16, the owner of the point asked for, while query 14, a
            // multiple of 7, keeps its own segment in.
            const int except = query % 7 == 0 ? -1 : query;
            ASSERT_EQ(index.EndsAt(at, except), ScanEndsAt(segments, at, except, tolerance))
                << "tolerance " << tolerance << ", query " << query;
        }
    }
}

TEST(SegmentEndIndex, FarAndUndefinedCoordinates)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<detail::TSegmentEnds> segments{
        {rTOrvxyzValues{1e300, 1e300, 0}, rTOrvxyzValues{0, 0, 0}},
        {rTOrvxyzValues{nan, 0, 0}, rTOrvxyzValues{1e300, 1e300, 0}},
        {rTOrvxyzValues{-1e300, 5, 0}, rTOrvxyzValues{nan, nan, 0}},
    };
    // A coordinate of 1e300 divided by this tolerance fits no built-in integer type, yet its ends
    // must still be found.
    const detail::TSegmentEndIndex index(segments, 0.075);
    // Segment 1 is found by its end 1 although its end 0 has a NaN: an undefined end spoils only
    // itself.
    EXPECT_EQ(index.EndsAt({1e300, 1e300, 0}, -1), (std::vector<detail::TSegmentEnd>{{0, 0}, {1, 1}}));
    EXPECT_EQ(index.EndsAt({-1e300, 5, 0}, -1), (std::vector<detail::TSegmentEnd>{{2, 0}}));
    // NaN equals nothing, itself included, so even the end stored as (nan, 0) is not found.
    EXPECT_TRUE(index.EndsAt({nan, 0, 0}, -1).empty());
}
