/*
 * Checks the signed plan distance from a point to the endless line through two others, with zero
 * for points or segments inside the tolerance.
 */
#include "framework/model/geometry_xy.h"

#include <gtest/gtest.h>

TEST(SignedDistanceToLineXY, SignedPlanDistance)
{
    struct Case
    {
        const char* name;
        rTOrvxyzValues a, b, p;
        double tolerance;
        double expected;
    };
    // Positive means right of the direction from a to b. For the rising segment the cross product
    // is 3*(-3) - 4*4 = -25; divided by the length 5 and with its sign turned, it gives 5.
    const Case cases[] = {
        {"below a horizontal segment", {0, 0, 0}, {10, 0, 0}, {5, -2, 0}, 0.01, 2.0},
        {"above it", {0, 0, 0}, {10, 0, 0}, {5, 2, 0}, 0.01, -2.0},
        {"beyond the segment's ends", {0, 0, 0}, {10, 0, 0}, {30, -2, 0}, 0.01, 2.0},
        {"z ignored", {0, 0, 7}, {10, 0, -3}, {5, -2, 100}, 0.01, 2.0},
        {"rising segment, lower side", {0, 0, 0}, {3, 4, 0}, {4, -3, 0}, 0.01, 5.0},
        {"on the line", {0, 0, 0}, {3, 4, 0}, {6, 8, 0}, 0.01, 0.0},
        {"within the tolerance of the line", {0, 0, 0}, {10, 0, 0}, {5, 0.005, 0}, 0.01, 0.0},
        {"degenerate segment", {1, 1, 0}, {1, 1, 5}, {5, -2, 0}, 0.01, 0.0},
        {"ends within the tolerance", {1, 1, 0}, {1.005, 1, 0}, {5, -2, 0}, 0.01, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SignedDistanceToLineXY(c.a, c.b, c.p, c.tolerance), c.expected, 1e-12) << c.name;
}
