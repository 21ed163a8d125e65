/*
 * Sums a two-level list on one shared frame and checks that the sum reaches each level's own
 * outline, that a level without one stays at zero area, and that clearing empties the list, which
 * owns its levels.
 */
#include "simulation/project/geometry/geometric_levels.h"

#include "framework/model/var_list.h"

#include <gtest/gtest.h>

#include <memory>

TEST(GeometricLevels, SumsTheLevelsThatHaveAnOutlineAndClearsThemAll)
{
    const TOrvVerticesFrame frame;
    TOrvGeometricLevels levels(&frame, QStringLiteral("2"));
    EXPECT_EQ(levels.ObjectTitle(), QStringLiteral("Levels2"));
    TOrvGeometricLevel* underground =
        levels.Add(std::make_unique<TOrvGeometricLevel>(&frame, QStringLiteral("L0")));
    TOrvGeometricLevel* first =
        levels.Add(std::make_unique<TOrvGeometricLevel>(&frame, QStringLiteral("L1")));
    first->SetLevelNo(1);
    for (const rTOrvxyzValues& point : aTOrvxyzValues{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}})
        first->AddNew(point);
    // underground is left without a level number, and that alone must make it count as
    // underground; first was given level 1.
    EXPECT_TRUE(underground->IsUnderGround());
    EXPECT_FALSE(first->IsUnderGround());
    EXPECT_EQ(first->Geometry(), &frame);

    levels.ExecuteSum();
    EXPECT_DOUBLE_EQ(first->Area(), 9.0);
    EXPECT_EQ(underground->Area(), 0.0);

    TOrvvarList sl;
    first->Vlist(sl);
    EXPECT_EQ(sl.GetVarS(QStringLiteral("FloorNo"), QString()), QStringLiteral("1"));
    EXPECT_EQ(sl.GetVarS(QStringLiteral("Area"), QString()), QStringLiteral("9.0000"));

    levels.ClearAll();
    EXPECT_EQ(levels.Count(), 0);
}
