/*
 * Pins down, code by code, the tables that turn numeric site codes into vocations, utilities, rate
 * types, floor weights and window types. Each test hands one or two converters to the shared
 * ExpectConversions check, with the expected pairs, a code from outside those pairs and the
 * fallback value. A converter whose codes change needs its pairs changed here too.
 */
#include "document/core/site_code_converters.h"

#include "support/code_converter_checks.h"

#include <gtest/gtest.h>

TEST(SiteCodeConvertersTest, BuildingVocations)
{
    using enum TOrvBuildingVocation;
    // Codes 0, 3 and 22 lie below or between the codes with a vocation of their own, and must
    // still give bvOther.
    ExpectConversions(VocationCodeToBuildingVocation,
                      {{1, bvSupermarket},
                       {2, bvLongTermHealthCare},
                       {5, bvOfficeBuilding},
                       {18, bvShoppingCenter},
                       {19, bvRestaurant},
                       {20, bvSportCenter},
                       {21, bvHotel},
                       {23, bvMURB},
                       {24, bvSchool10months},
                       {25, bvSchool12months},
                       {26, bvIndustrialCondo},
                       {27, bvLargeRetailStore},
                       {28, bvSmallRetailStore},
                       {0, bvOther},
                       {3, bvOther},
                       {22, bvOther}},
                      29, bvOther, 0);
}

TEST(SiteCodeConvertersTest, ElectricUtilities)
{
    using enum TOrvElectricUtility;
    // The autonomous codes form no simple range: 17, 18, 20 and 22 share euAutonomous1, while 19
    // and 21 in between differ.
    ExpectConversions(UtilityCodeToElectricUtility,
                      {{1, euVeltaPower},
                       {2, euOther},
                       {9, euOther},
                       {16, euOther},
                       {17, euAutonomous1},
                       {18, euAutonomous1},
                       {19, euAutonomous2},
                       {20, euAutonomous1},
                       {21, euAutonomous3},
                       {22, euAutonomous1},
                       {0, euUndefined}},
                      23, euUndefined, 0);
}

TEST(SiteCodeConvertersTest, TariffsSwapTheirLastTwoRateTypes)
{
    // A converter that passed its code straight through would fail only on the pairs 6 to 7 and 7
    // to 6.
    ExpectConversions<int>(TariffCodeToRateType,
                           {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {7, 6}, {0, 0}}, 8, 0, 0);
}

TEST(SiteCodeConvertersTest, FloorWeightsAndWindowMounts)
{
    using enum TOrvFloorWeightType;
    ExpectConversions(FloorWeightCodeToType,
                      {{1, fwtLight}, {2, fwtMedium}, {3, fwtHeavy}, {0, fwtUndefined}}, 4, fwtUndefined, 0);
    using enum TOrvWindowType;
    ExpectConversions(WindowMountCodeToWindowType, {{3401, wtFixedNoFrame}, {3402, wtFixedWithFrame}}, 3400,
                      wtUndefined, 100076);
}
