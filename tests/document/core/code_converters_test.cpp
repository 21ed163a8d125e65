/*
 * Checks the functions that turn numeric codes into enum values or table indexes. A code that a
 * converter does not know gives a neutral value and, while a BuildErrors object is listening,
 * reports an error number. The tests therefore check both the returned value and the list of
 * errors, since a neutral value may also be the proper answer to a known code.
 */
#include "document/core/code_converters.h"

#include "support/code_converter_checks.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CodeConvertersTest, ProvincesAndRegions)
{
    using enum TOrvProvinces;
    // Most pairs sit at the edge of a range: 4011 and 4014 both give Newfoundland, while their
    // neighbours 4010 and 4015 give the undefined value.
    const std::pair<int, TOrvProvinces> provinces[] = {
        {4010, pvUndefined},
        {4011, pvNewfoundland},
        {4014, pvNewfoundland},
        {4015, pvUndefined},
        {4021, pvPrinceEdwardIsland},
        {4031, pvNovaScotia},
        {4041, pvNewBrunswick},
        {4053, pvQuebec},
        {4062, pvOntario},
        {4071, pvManitoba},
        {4081, pvSaskatchewan},
        {4093, pvAlberta},
        {4106, pvBritishColumbia},
        {4113, pvYukon},
        {4128, pvNorthWestTerritories},
        {4129, pvUndefined},
    };
    for (const auto& [code, province] : provinces)
        EXPECT_EQ(ProvinceCodeToProvince(code), province) << code;

    using enum TOrvRegions;
    // The codes are those of the provinces, but regions cut across them: 4104, 4105 and 4106
    // follow one another and give regions C, D and E.
    const std::pair<int, TOrvRegions> regions[] = {
        {4011, regionA}, {4121, regionA},  {4052, regionB},  {4104, regionC},
        {4105, regionD}, {4106, regionE},  {4126, regionF},  {4127, regionG},
        {4128, regionH}, {4102, regionB1}, {4103, regionB2}, {4015, RegionNil},
    };
    for (const auto& [code, region] : regions)
        EXPECT_EQ(RegionCodeToRegion(code), region) << code;
}

TEST(CodeConvertersTest, UnknownCodesGiveTheNeutralValueAndReportTheirBuildError)
{
    {
        // Collects the reported numbers until the end of this block; the check for a hook after
        // the block relies on its being gone by then.
        BuildErrors errors;
        EXPECT_EQ(RoofTypeCodeToRoofType(3302), TOrvRoofType::rTypeIII);
        EXPECT_EQ(DhwEnergyCodeToSource(1004), TOrvHeatingSource::hsMazoutOil);
        // The index is the code less 1309, so 1310 gives 1 and 1323 gives 14. Code 1399 is known
        // and stands for 0.
        EXPECT_EQ(WindowTypeCodeToGlassIndex(1310), 1);
        EXPECT_EQ(WindowTypeCodeToGlassIndex(1323), 14);
        EXPECT_EQ(WindowTypeCodeToGlassIndex(1399), 0);
        EXPECT_EQ(SlabOnGradeIsolationCodeToIndex(1694), 14);
        EXPECT_EQ(BasementWallIsolationCodeToIndex(1570), 0);
        EXPECT_EQ(HeatRecoveryCodeToType(1163), TOrvHvacRecoveryType::hrtPlateExchanger);
        EXPECT_EQ(HeatRecoveryCodeToType(1166), TOrvHvacRecoveryType::hrtUndefined);
        // Has to come before the unknown codes, to show that the zero and undefined results above
        // were silent.
        EXPECT_TRUE(errors.codes.empty());

        // These codes give the same neutral values as some known ones: 1309 returns 0 like 1399,
        // but it also reports 100018.
        EXPECT_EQ(RoofTypeCodeToRoofType(3303), TOrvRoofType::rUndefined);
        EXPECT_EQ(DhwEnergyCodeToSource(0), TOrvHeatingSource::hsNone);
        EXPECT_EQ(WindowTypeCodeToGlassIndex(1309), 0);
        EXPECT_EQ(SlabOnGradeIsolationCodeToIndex(1695), 0);
        EXPECT_EQ(BasementWallIsolationCodeToIndex(1582), 0);
        EXPECT_EQ(HeatRecoveryCodeToType(1160), TOrvHvacRecoveryType::hrtUndefined);
        // One number for each of the six calls above, in the order of the calls.
        EXPECT_EQ(errors.codes, (std::vector<int>{100075, 100022, 100018, 100038, 100040, 100035}));
    }
    // Outside a model build nothing is reported.
    EXPECT_FALSE(HasBuildErrorHook());
    // Without a listener an unknown code still gives its neutral value and does not fail.
    EXPECT_EQ(RoofTypeCodeToRoofType(1), TOrvRoofType::rUndefined);
}

TEST(CodeConvertersTest, CoilBoilerAndChillerEnergies)
{
    using enum TOrvHeatingSource;
    BuildErrors errors;
    const struct
    {
        // The four converters share one signature, so a single table can name the function along
        // with its code.
        TOrvHeatingSource (*convert)(int);
        int code;
        TOrvHeatingSource source;
    } cases[] = {
        {HeatingEnergyCodeToSource, 1033, hsHotWater},    {HeatingEnergyCodeToSource, 1034, hsHeatPump},
        {PreheatingEnergyCodeToSource, 0, hsNone},        {PreheatingEnergyCodeToSource, 1031, hsNaturalGas},
        {HumidifierEnergyCodeToSource, 1091, hsHotWater}, {HumidifierEnergyCodeToSource, 1093, hsPropane},
        {BoilerEnergyCodeToSource, 1533, hsMazoutOil},    {BoilerEnergyCodeToSource, 1530, hsElectricity},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.convert(c.code), c.source) << c.code;
    // Checked apart from the table because it returns another enum.
    EXPECT_EQ(ChillerTypeCodeToCompressor(1603), TOrvCoolingSystemCompressorType::cscScrew);
    EXPECT_TRUE(errors.codes.empty());

    // Each converter has its own set of codes: 0 is silent for preheating but an error for
    // heating, and 1034 is a heat pump for heating but unknown to preheating.
    EXPECT_EQ(HeatingEnergyCodeToSource(0), hsNone);
    EXPECT_EQ(PreheatingEnergyCodeToSource(1034), hsNone);
    EXPECT_EQ(HumidifierEnergyCodeToSource(1030), hsNone);
    EXPECT_EQ(BoilerEnergyCodeToSource(1534), hsNone);
    EXPECT_EQ(ChillerTypeCodeToCompressor(1604), TOrvCoolingSystemCompressorType::cscUndefined);
    EXPECT_EQ(errors.codes, (std::vector<int>{100033, 100032, 100034, 100026, 100027}));
}

TEST(CodeConvertersTest, WeatherCities)
{
    using enum TOrvReferenceCity;
    // The client takes part in the choice, so it is passed with each code. For this one, 2 and 17
    // give Montreal, while 3, 9 and 16 have cities of their own.
    const auto client = TVeltaApplicationClient::vacDrom_Quv;
    EXPECT_EQ(WeatherCityCodeToReferenceCity(3, client), rcSherbrooke);
    EXPECT_EQ(WeatherCityCodeToReferenceCity(9, client), rcValDor);
    EXPECT_EQ(WeatherCityCodeToReferenceCity(16, client), rcSteAgathe);
    EXPECT_EQ(WeatherCityCodeToReferenceCity(2, client), rcMontreal);
    EXPECT_EQ(WeatherCityCodeToReferenceCity(17, client), rcMontreal);
    EXPECT_EQ(WeatherCityCodeToReferenceCity(4, TVeltaApplicationClient::vacTamsel), rcMontreal);
}
