/*
 * Checks how an azimuth in degrees becomes a compass sector number, and how a sector number
 * becomes its text.
 */
#include "framework/model/azimuth.h"

#include <gtest/gtest.h>

namespace
{

TEST(AzimuthSectorIndex, RoundsToTheNearestSectorHalvesToEven)
{
    // Sectors are 22.5 degrees wide: 33.75 is 1.5 sectors and 56.25 is 2.5, so both round to 2.
    // 360 gives 16, not 0.
    const std::pair<double, int> cases[] = {
        {0, 0},   {11.25, 0}, {11.3, 1},  {22.5, 1}, {33.75, 2}, {56.25, 2},
        {180, 8}, {350, 16},  {360, 16},  {-11.25, 0}, {-12, -1},
    };
    for (const auto& [azimuth, sector] : cases)
        EXPECT_EQ(AzimuthSectorIndex(azimuth), sector) << azimuth;
}

TEST(LookupTableText, GivesCompassPointsOfTableZeroOnly)
{
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "N"},  {0, 1, "NNE"}, {0, 12, "W"}, {0, 15, "NNW"},
        {0, 16, ""},  {0, -1, ""},   {1, 0, ""},   {-1, 3, ""},
    };
    for (const auto& [table, index, text] : cases)
        EXPECT_EQ(LookupTableText(table, index), QString::fromLatin1(text))
            << table << " / " << index;
}

}  // namespace
