/*
 * Pins the words that a calculation hands out for heat sources, fuels, pumps, loop flows and
 * meters, which differ from one simulation engine to the next. Four fakes, one for each engine
 * type used, are asked for keywords, and the answers are compared with literal text.
 */
#include "simulation/model/calculation_face.h"

#include "simulation/model/support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

using C = TOrvCalculationType;
using H = TOrvHeatingSource;
using W = TOrvWaterLoopType;

TEST(CalculationFace, KeywordTablesByEngine)
{
    const TFakeCalculation doe2(C::ctDOE2), eplus(C::ctEPlus), doe22(C::ctDOE22), none(C::ctUndefined);
    EXPECT_EQ(doe2.GetHeatSourceKeyword(H::hsPropane), QStringLiteral("FURNACE"));
    EXPECT_EQ(eplus.GetHeatSourceKeyword(H::hsHeatPump), QStringLiteral("SingleSpeedDXHeatPump"));
    // With the second argument true, even natural gas reads ElectricSteam, while hsNone still
    // reads None.
    EXPECT_EQ(eplus.GetHeatSourceKeyword(H::hsNaturalGas, true), QStringLiteral("ElectricSteam"));
    EXPECT_EQ(eplus.GetHeatSourceKeyword(H::hsNone, true), QStringLiteral("None"));
    EXPECT_EQ(doe22.GetFuelKeyword(H::hsHotLtWater), QStringLiteral("HOT-WATER"));
    EXPECT_EQ(eplus.GetFuelKeyword(H::hsMazoutOil), QStringLiteral("FuelOil#2"));
    // An undefined engine has no word to offer and gives an empty string, not an error.
    EXPECT_EQ(none.GetFuelKeyword(H::hsElectricity), QString());
    EXPECT_EQ(IOrvCalculation::GetFuelKeyword22(H::hsHeatPump), QStringLiteral("HEAT-PUMP"));
    EXPECT_EQ(doe2.GetPumpTypeKeyword(2), QStringLiteral("VAR-SPEED-PUMP"));
    EXPECT_EQ(eplus.GetPumpTypeKeyword(1), QString());
    // The same loop and flow number give different words under DOE2 and DOE22, so their tables
    // cannot be merged.
    EXPECT_EQ(doe2.GetLoopFlowKeyword(W::wltHot, 1), QStringLiteral("FIXED-FLOW"));
    EXPECT_EQ(doe22.GetLoopFlowKeyword(W::wltHot, 1), QStringLiteral("CONSTANT-FLOW"));
    EXPECT_EQ(eplus.GetLoopFlowKeyword(W::wltChilled, 2), QStringLiteral("VariablePrimaryNoSecondary"));
    EXPECT_EQ(eplus.GetLoopFlowKeyword(W::wltHot, 1), QStringLiteral("ConstantFlow"));
    // An undefined loop gives x rather than an empty text, so a test for emptiness would not catch
    // it.
    EXPECT_EQ(eplus.GetLoopFlowKeyword(W::wltUndefined, 1), QStringLiteral("x"));
    EXPECT_EQ(doe2.GetLoopFlowKeyword(W::wltHot, 3), QString());  // outside the table
    EXPECT_EQ(doe2.GetMeterName(H::hsMazoutOil), QStringLiteral("M3"));
    EXPECT_EQ(doe22.TagSpace(), QStringLiteral("SP"));
    EXPECT_EQ(doe2.TagSpace(), QStringLiteral("ZC"));
    EXPECT_TRUE(doe22.GetIsDoe());
    EXPECT_FALSE(eplus.GetIsDoe());
}

}  // namespace
