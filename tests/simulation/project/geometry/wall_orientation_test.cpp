/*
 * Runs a table of segments through GetSegmentOrientation, then sums shares by orientation code
 * with SumOrientationValues. Together the tables fix the numbering: 1 to 4 are north, east, south
 * and west, and 5 to 8 the diagonals between neighbours. A wall faces the right-hand side of its
 * direction of travel.
 */
#include "simulation/project/geometry/wall_orientation.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(WallOrientation, FacingOfTheWallsOfACounterClockwiseOutline)
{
    // For the step (1, sqrt 3) of length 2, the facing has 0.5 to the south and 0.866 to the east.
    // Shares are divided by the sum of both, so south gets 0.5 / 1.366 = 0.366 and east 0.634.
    const double s30 = 0.5 / (0.5 + std::sqrt(3.0) / 2);
    struct Case
    {
        const char* name;
        rTOrvxyzValues a, b;
        int code;
        aTOrvOrientationValues shares;  // 0, N, E, S, W
        double length;
    };
    // Lengths are measured in plan: the wall from z 5 to z 0 still has length 3. In the nearly
    // straight case south keeps 5 / 5.005 and the small rest is not given to east.
    const Case cases[] = {
        {"running west faces north", {1, 0, 0}, {0, 0, 0}, 1, {0, 1, 0, 0, 0}, 1},
        {"running north faces east", {0, 0, 0}, {0, 2, 0}, 2, {0, 0, 1, 0, 0}, 2},
        {"running east faces south", {0, 0, 5}, {3, 0, 0}, 3, {0, 0, 0, 1, 0}, 3},
        {"running south faces west", {0, 1, 0}, {0, 0, 0}, 4, {0, 0, 0, 0, 1}, 1},
        {"running north-west faces north-east", {1, 0, 0}, {0, 1, 0}, 5, {0, 0.5, 0.5, 0, 0}, std::sqrt(2.0)},
        {"running north-east faces south-east", {0, 0, 0}, {1, 1, 0}, 6, {0, 0, 0.5, 0.5, 0}, std::sqrt(2.0)},
        {"running south-east faces south-west", {0, 1, 0}, {1, 0, 0}, 7, {0, 0, 0, 0.5, 0.5}, std::sqrt(2.0)},
        {"running south-west faces north-west", {1, 1, 0}, {0, 0, 0}, 8, {0, 0.5, 0, 0, 0.5}, std::sqrt(2.0)},
        {"30 degrees from north splits south and east",
         {0, 0, 0},
         {1, std::sqrt(3.0), 0},
         6,
         {0, 0, 1 - s30, s30, 0},
         2},
        {"nearly along x counts as along x",
         {0, 0, 0},
         {5, 0.005, 0},
         3,
         {0, 0, 0, 5 / 5.005, 0},
         std::hypot(5, 0.005)},
        {"no plan length", {1, 1, 0}, {1, 1, 3}, 4, {0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        // The outputs start from values no case expects, so one left unwritten fails the checks.
        rTOrvxyzValues delta{9, 9, 9};
        rTOrvxyzValues unit{9, 9, 9};
        aTOrvOrientationValues shares{9, 9, 9, 9, 9};
        int code = -1;
        EXPECT_NEAR(GetSegmentOrientation(c.a, c.b, delta, shares, code, unit), c.length, 1e-12) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        for (std::size_t o = 0; o < shares.size(); ++o)
            EXPECT_NEAR(shares[o], c.shares[o], 1e-12) << c.name << ", orientation " << o;
        // Without a plan length there is no direction, and the expected unit would be 0 / 0.
        if (c.length > 0) {
            EXPECT_NEAR(delta.x, c.b.x - c.a.x, 1e-12) << c.name;
            EXPECT_NEAR(unit.y, (c.b.y - c.a.y) / c.length, 1e-12) << c.name;
        }
    }
}

TEST(WallOrientation, SumOrientationValuesAddsTheNeighboursOfADiagonal)
{
    // Powers of two make each sum show its parts: code 5 gives 1 + 2 = 3, code 8 gives 8 + 1 = 9.
    // The 100 at index 0 would stand out if it were added.
    const aTOrvOrientationValues values{100, 1, 2, 4, 8};
    // Code 9 adds all four directions, and codes outside 1 to 9 give 0.
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, -1};
    const double sums[] = {1, 2, 4, 8, 3, 6, 12, 9, 15, 0, 0, 0};
    for (std::size_t i = 0; i < std::size(codes); ++i)
        EXPECT_EQ(SumOrientationValues(values, codes[i]), sums[i]) << "code " << codes[i];
}
