/*
 * Converts the integer codes of a building's use, utility, site, tariff and envelope into
 * enumerations of the simulation model or into list positions. The results depend on the arguments
 * alone, except for the one-argument weather city conversion, which asks the global application
 * object for its client. A code outside the tables gives a neutral or default value; the roof,
 * window, basement wall and slab conversions also report a build error, while the others stay
 * silent.
 */
#include "document/core/site_code_converters.h"

#include "document/core/code_table.h"
#include "framework/app/kesto_application.h"

using detail::ConvertCode;
using detail::kNoBuildError;

namespace
{

bool IsOneOf(int Code, std::initializer_list<int> Codes)
{
    for (int c : Codes)
        if (c == Code)
            return true;
    return false;
}

// The position of Code in First..Last, or the neutral 0 after the error.
int IndexInRange(int Code, int First, int Last, int ErrorCode)
{
    // A code equal to First also gives 0, so the result alone does not tell it from an error.
    if (Code >= First && Code <= Last)
        return Code - First;
    ReportBuildError(ErrorCode);
    return 0;
}

}  // namespace

// Codes that are not listed, such as 3 or 22, become bvOther.
TOrvBuildingVocation VocationCodeToBuildingVocation(int Code)
{
    using enum TOrvBuildingVocation;
    return ConvertCode(Code,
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
                        {28, bvSmallRetailStore}},
                       kNoBuildError, bvOther);
}

TOrvElectricUtility UtilityCodeToElectricUtility(int Code)
{
    using enum TOrvElectricUtility;
    // This range is settled before the table, which therefore holds only 1 and 17 to 22.
    if (Code >= 2 && Code <= 16)
        return euOther;
    return ConvertCode<TOrvElectricUtility>(Code,
                                            {{1, euVeltaPower},
                                             {17, euAutonomous1},
                                             {18, euAutonomous1},
                                             {19, euAutonomous2},
                                             {20, euAutonomous1},
                                             {21, euAutonomous3},
                                             {22, euAutonomous1}},
                                            kNoBuildError);
}

TOrvProvinces ProvinceCodeToProvince(int Code)
{
    using enum TOrvProvinces;
    // The ranges do not overlap, so their order is free; 4015 falls in a gap and gives
    // pvUndefined. RegionCodeToRegion covers exactly the same codes, so a code added here needs
    // its region there too.
    const struct
    {
        int first;
        int last;
        TOrvProvinces province;
    } ranges[] = {
        {4011, 4014, pvNewfoundland}, {4021, 4021, pvPrinceEdwardIsland},
        {4031, 4031, pvNovaScotia},   {4041, 4041, pvNewBrunswick},
        {4051, 4053, pvQuebec},       {4061, 4062, pvOntario},
        {4071, 4072, pvManitoba},     {4081, 4081, pvSaskatchewan},
        {4091, 4093, pvAlberta},      {4101, 4106, pvBritishColumbia},
        {4111, 4113, pvYukon},        {4121, 4128, pvNorthWestTerritories},
    };
    for (const auto& r : ranges)
        if (Code >= r.first && Code <= r.last)
            return r.province;
    return pvUndefined;
}

// The last digit is not enough to find the region: 4012 is regionB and 4013 regionC, but 4102 and
// 4103 are regionB1 and regionB2, which moves regionC to 4104. A code listed nowhere gives
// RegionNil.
TOrvRegions RegionCodeToRegion(int Code)
{
    using enum TOrvRegions;
    if (IsOneOf(Code, {4011, 4021, 4031, 4041, 4051, 4061, 4071, 4081, 4091, 4101, 4111, 4121}))
        return regionA;
    if (IsOneOf(Code, {4012, 4052, 4062, 4072, 4092, 4112, 4122}))
        return regionB;
    if (IsOneOf(Code, {4013, 4053, 4093, 4104, 4113, 4123}))
        return regionC;
    if (IsOneOf(Code, {4014, 4105, 4124}))
        return regionD;
    if (IsOneOf(Code, {4106, 4125}))
        return regionE;
    switch (Code) {
    case 4126:
        return regionF;
    case 4127:
        return regionG;
    case 4128:
        return regionH;
    case 4102:
        return regionB1;
    case 4103:
        return regionB2;
    default:
        return RegionNil;
    }
}

TOrvReferenceCity ReferenceCityCodeTable(int Code)
{
    using enum TOrvReferenceCity;
    // Codes 3..16 in order.
    const TOrvReferenceCity cities[] = {rcSherbrooke, rcQuebec,   rcRoberval,      rcBagotville, rcBaieComeau,
                                        rcSeptIles,   rcValDor,   rcMirabel,       rcStJovite,   rcStHubert,
                                        rcGatineau,   rcMontJoli, rcSchefferville, rcSteAgathe};
    // The check keeps the index within the 14 entries: 3 reads the first and 16 the last.
    if (Code < 3 || Code > 16)
        return rcMontreal;
    return cities[Code - 3];
}

TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code, TVeltaApplicationClient Client)
{
    // The client is tested first, so for this one the code has no effect.
    if (Client == TVeltaApplicationClient::vacTamsel)
        return TOrvReferenceCity::rcMontreal;
    return ReferenceCityCodeTable(Code);
}

TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code)
{
    // A document handled without the program (a tool, a test) reads as the
    // first edition.
    const auto* application = dynamic_cast<const TVeltaApplication*>(gKestoApplication);
    // dynamic_cast gives null both for a null pointer and for an application of another class, so
    // either case takes the fallback client.
    return WeatherCityCodeToReferenceCity(Code, application ? application->Client()
                                                            : TVeltaApplicationClient::vacDrom_Quv);
}

// Agrees with ReferenceCityCodeTable for 1 and 3 to 15, but 2, 16 and other codes give rcUndefined
// instead of a city, and the application's client plays no part.
TOrvReferenceCity WeatherStationCodeToReferenceCity(int Code)
{
    switch (Code) {
    case 1:
        return TOrvReferenceCity::rcMontreal;
    case 3:
        return TOrvReferenceCity::rcSherbrooke;
    case 4:
        return TOrvReferenceCity::rcQuebec;
    case 5:
        return TOrvReferenceCity::rcRoberval;
    case 6:
        return TOrvReferenceCity::rcBagotville;
    case 7:
        return TOrvReferenceCity::rcBaieComeau;
    case 8:
        return TOrvReferenceCity::rcSeptIles;
    case 9:
        return TOrvReferenceCity::rcValDor;
    case 10:
        return TOrvReferenceCity::rcMirabel;
    case 11:
        return TOrvReferenceCity::rcStJovite;
    case 12:
        return TOrvReferenceCity::rcStHubert;
    case 13:
        return TOrvReferenceCity::rcGatineau;
    case 14:
        return TOrvReferenceCity::rcMontJoli;
    case 15:
        return TOrvReferenceCity::rcSchefferville;
    default:
        return TOrvReferenceCity::rcUndefined;
    }
}

int TariffCodeToRateType(int Code)
{
    // 1 to 5 keep their number; below, 6 gives 7 and 7 gives 6.
    if (Code >= 1 && Code <= 5)
        return Code;
    return ConvertCode<int>(Code, {{6, 7}, {7, 6}}, kNoBuildError);
}

TOrvFloorWeightType FloorWeightCodeToType(int Code)
{
    using enum TOrvFloorWeightType;
    return ConvertCode<TOrvFloorWeightType>(Code, {{1, fwtLight}, {2, fwtMedium}, {3, fwtHeavy}},
                                            kNoBuildError);
}

TOrvRoofType RoofTypeCodeToRoofType(int Code)
{
    using enum TOrvRoofType;
    return ConvertCode<TOrvRoofType>(Code, {{3300, rTypeI}, {3301, rTypeII}, {3302, rTypeIII}}, 100075);
}

int WindowTypeCodeToGlassIndex(int Code)
{
    // 1399 stands for no glazing.
    if (Code == 1399)
        return 0;
    // 1310 gives 1 and 1323 gives 14, which leaves 0 free for no glazing. 1399 is tested earlier
    // so that it does not reach the error report, as an unknown code does before giving the same
    // 0.
    if (Code >= 1310 && Code <= 1323)
        return Code - 1309;
    ReportBuildError(100018);
    return 0;
}

TOrvWindowType WindowMountCodeToWindowType(int Code)
{
    using enum TOrvWindowType;
    return ConvertCode<TOrvWindowType>(Code, {{3401, wtFixedNoFrame}, {3402, wtFixedWithFrame}}, 100076);
}

int BasementWallIsolationCodeToIndex(int Code)
{
    // 1570 gives 0 and 1581 gives 11.
    return IndexInRange(Code, 1570, 1581, 100040);
}

int SlabOnGradeIsolationCodeToIndex(int Code)
{
    // 1680 gives 0 and 1694 gives 14; 1695 reports error 100038 and gives 0.
    return IndexInRange(Code, 1680, 1694, 100038);
}
