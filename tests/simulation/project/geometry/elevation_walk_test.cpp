/*
 * Runs HideElevationWalls over rows of wall ranges, given nearest first, and checks what stays
 * visible of each. The call works on the list in place: it trims a range to its visible part and
 * marks in ok whether there is any.
 */
#include "simulation/project/geometry/elevation_walk.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct WalkCase
{
    const char* what;
    std::vector<std::pair<double, double>> walls;  // nearest first
    std::vector<std::pair<double, double>> shown;  // per wall; (0, 0) hidden
};

}  // namespace

TEST(ElevationWalkTest, NearerWallsHideWhatLiesBehindThem)
{
    // Ends closer than 0.01 count as touching: 10.005 snaps to 10, and 9.995 to 10.008 behind 0 to
    // 10 would leave 0.008, so it is hidden.
    const std::vector<WalkCase> table{
        {"entirely behind", {{0, 10}, {2, 8}}, {{0, 10}, {0, 0}}},
        {"same range behind", {{0, 10}, {0, 10}}, {{0, 10}, {0, 0}}},
        {"half behind on the left", {{0, 10}, {5, 20}}, {{0, 10}, {10, 20}}},
        {"half behind on the right", {{10, 20}, {5, 15}}, {{10, 20}, {5, 10}}},
        {"side by side", {{0, 10}, {10, 20}}, {{0, 10}, {10, 20}}},
        {"within a hundredth of an end", {{0, 10}, {10.005, 20}}, {{0, 10}, {10, 20}}},
        {"joined ranges hide a wall over both",
         {{0, 10}, {20, 30}, {10, 20}, {0, 30}},
         {{0, 10}, {20, 30}, {10, 20}, {0, 0}}},
        {"less than a hundredth left", {{0, 10}, {9.995, 10.008}}, {{0, 10}, {0, 0}}},
        // One covered range per end: a wall hidden only in its middle is whole.
        {"hidden in its middle", {{4, 6}, {0, 10}}, {{4, 6}, {0, 10}}},
    };
    for (const WalkCase& row : table) {
        std::vector<rSurf> walls;
        // Every wall starts as not visible, so a true ok can only come from the call.
        for (const auto& [vmin, vmax] : row.walls)
            walls.push_back({nullptr, vmin, vmax, 0.0, false});
        HideElevationWalls(walls);
        for (std::size_t i = 0; i < walls.size(); ++i) {
            const auto [vmin, vmax] = row.shown[i];
            const bool visible = vmax > vmin;
            EXPECT_EQ(walls[i].ok, visible) << row.what << " wall " << i;
            // The ends of a hidden wall are not compared.
            if (visible) {
                EXPECT_NEAR(walls[i].vmin, vmin, 1e-9) << row.what << " wall " << i;
                EXPECT_NEAR(walls[i].vmax, vmax, 1e-9) << row.what << " wall " << i;
            }
        }
    }
}
