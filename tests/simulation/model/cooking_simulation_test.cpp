/*
 * Checks the cooking powers kept by energy and by a second index from 0 to 2: the ratios and
 * totals worked out from them, and their trip through run information, under both two-digit keys
 * and the older one-digit ones.
 */
#include "simulation/model/cooking_simulation.h"

#include "framework/base/string_list.h"

#include <gtest/gtest.h>

namespace
{

TStringList Lines(const QString& Text)
{
    TStringList list;
    list.SetText(Text);
    return list;
}

TEST(CookingSimulation, FuelRatiosShareTheTwoFuels)
{
    TOrvCookingSimulation cooking(nullptr);
    cooking.SetPower(1, 0, 300);
    cooking.SetPower(2, 0, 100);
    // Ratio sets 300 against the 400 of both fuels, while EnergyRatio below sets it against the
    // 300 of its own energy.
    EXPECT_DOUBLE_EQ(cooking.Ratio(1, 0), 0.75);
    EXPECT_DOUBLE_EQ(cooking.Ratio(2, 0), 0.25);
    EXPECT_EQ(cooking.Ratio(0, 0), 0);  // no electric cooking
    EXPECT_DOUBLE_EQ(cooking.EnergyRatio(1, 0), 1);
    EXPECT_EQ(cooking.EnergyRatio(1, 1), 0);
    EXPECT_DOUBLE_EQ(cooking.CookingPower(), 400);
    EXPECT_TRUE(cooking.HasPower());
}

TEST(CookingSimulation, OlderRunInformationKeptNaturalGasOnly)
{
    TOrvCookingSimulation cooking(nullptr);
    cooking.LoadInfo(Lines(QStringLiteral("P1=1000\nP3=200\nP4=300\n")));
    // P1 is the total, and the first power is what the other two leave: 1000 - 200 - 300 = 500.
    EXPECT_DOUBLE_EQ(cooking.Power(1, 0), 500);
    EXPECT_DOUBLE_EQ(cooking.Power(1, 1), 200);
    EXPECT_DOUBLE_EQ(cooking.Power(1, 2), 300);
    EXPECT_DOUBLE_EQ(cooking.TotalPower(1), 1000);
    EXPECT_EQ(cooking.TotalPower(0), 0);
}

TEST(CookingSimulation, SavedPowersReloadWholeAndReadEitherDecimalMark)
{
    TOrvCookingSimulation saved(nullptr);
    saved.SetPower(0, 2, 12.9);
    saved.SetPower(2, 1, 400);
    TStringList info;
    saved.SaveInfo(info);
    ASSERT_EQ(info.Count(), 9);
    // Keys count both indexes from one, so energy 0 with index 2 is P13. The value is cut, not
    // rounded: 12.9 gives 12.
    EXPECT_EQ(info[2], QStringLiteral("P13=12"));

    TOrvCookingSimulation loaded(nullptr);
    loaded.LoadInfo(info);
    EXPECT_EQ(loaded.Power(0, 2), 12);
    EXPECT_EQ(loaded.Power(2, 1), 400);

    loaded.LoadInfo(Lines(QStringLiteral("P11=1,5\nP12=2.5\nP13=abc\n")));
    EXPECT_DOUBLE_EQ(loaded.Power(0, 0), 1.5);
    EXPECT_DOUBLE_EQ(loaded.Power(0, 1), 2.5);
    // Unreadable text replaces the 12 loaded before with 0.
    EXPECT_EQ(loaded.Power(0, 2), 0);
    EXPECT_DOUBLE_EQ(loaded.TotalPower(0), 4);
}

}  // namespace
