/*
 * Turns the numeric list codes of a document into the enums and indexes of the simulation model,
 * with one function for each list. A code outside an energy, roof, chiller, window, insulation or
 * heat recovery list is reported under that list's own error number and then answered with a
 * neutral value, so the conversion goes on. Province, region and city codes fall back without a
 * report. The base-36 reader is the exception: it raises on bad text.
 */
#include "document/core/code_converters.h"

#include "document/core/engine_services.h"
#include "framework/base/orv_exception.h"

#include <initializer_list>
#include <utility>

namespace
{

TBuildErrorHook gBuildErrorHook;

void ReportBuildError(int ErrorCode)
{
    if (gBuildErrorHook)
        gBuildErrorHook(ErrorCode);
}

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
    // Both bounds belong to the range. The neutral 0 equals the index of First, so a caller cannot
    // tell an unknown code from the first entry by the result alone; only the report shows it.
    if (Code >= First && Code <= Last)
        return Code - First;
    ReportBuildError(ErrorCode);
    return 0;
}

}  // namespace

void SetBuildErrorHook(TBuildErrorHook Hook)
{
    gBuildErrorHook = std::move(Hook);
}

bool HasBuildErrorHook()
{
    return static_cast<bool>(gBuildErrorHook);
}

int Base36ToInt(const QString& Text)
{
    qint64 value = 0;
    for (const QChar c : Text) {
        int digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'Z')
            digit = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'z')
            digit = c.unicode() - u'a' + 10;
        else
            throw EConvertError(QStringLiteral("Caractère invalide pour nombre en base 36"));
        value = value * 36 + digit;
        if (value > 0x7FFFFFFF)
            throw EIntOverflow();
    }
    return static_cast<int>(value);
}

// Each province owns a run of codes, inclusive at both ends: 4052 lies in 4051..4053 and gives
// pvQuebec. Codes in the gaps, such as 4015, give pvUndefined with no report.
TOrvProvinces ProvinceCodeToProvince(int Code)
{
    using enum TOrvProvinces;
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

// Reads the same codes as ProvinceCodeToProvince, so a code added to one table needs its entry in
// the other. The last digit does not give the region by itself: 4014 is regionD, but 4104 is
// regionC because 4102 and 4103 take regionB1 and regionB2.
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

TOrvRoofType RoofTypeCodeToRoofType(int Code)
{
    switch (Code) {
    case 3300:
        return TOrvRoofType::rTypeI;
    case 3301:
        return TOrvRoofType::rTypeII;
    case 3302:
        return TOrvRoofType::rTypeIII;
    default:
        ReportBuildError(100075);
        return TOrvRoofType::rUndefined;
    }
}

TOrvHeatingSource DhwEnergyCodeToSource(int Code)
{
    switch (Code) {
    case 1001:
        return TOrvHeatingSource::hsElectricity;
    case 1002:
        return TOrvHeatingSource::hsNaturalGas;
    case 1003:
        return TOrvHeatingSource::hsPropane;
    case 1004:
        return TOrvHeatingSource::hsMazoutOil;
    default:
        ReportBuildError(100022);
        return TOrvHeatingSource::hsNone;
    }
}

// The energy lists number their choices separately, so a code must go to the converter of its own
// list: electricity is 1030 here, 1001 for DhwEnergyCodeToSource and 1530 for
// BoilerEnergyCodeToSource.
TOrvHeatingSource HeatingEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    switch (Code) {
    case 1030:
        return hsElectricity;
    case 1031:
        return hsNaturalGas;
    case 1032:
        return hsPropane;
    case 1033:
        return hsHotWater;
    case 1034:
        return hsHeatPump;
    default:
        ReportBuildError(100033);
        return hsNone;
    }
}

TOrvHeatingSource HumidifierEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    switch (Code) {
    // Here 0 is a valid choice meaning no source, so it is not reported; the heating and boiler
    // converters do report a 0.
    case 0:
        return hsNone;
    case 1090:
        return hsElectricity;
    case 1091:
        return hsHotWater;
    case 1092:
        return hsNaturalGas;
    case 1093:
        return hsPropane;
    default:
        ReportBuildError(100034);
        return hsNone;
    }
}

TOrvHeatingSource BoilerEnergyCodeToSource(int Code)
{
    using enum TOrvHeatingSource;
    switch (Code) {
    case 1530:
        return hsElectricity;
    case 1531:
        return hsNaturalGas;
    case 1532:
        return hsPropane;
    case 1533:
        return hsMazoutOil;
    default:
        ReportBuildError(100026);
        return hsNone;
    }
}

TOrvHeatingSource PreheatingEnergyCodeToSource(int Code)
{
    // The heating coil's codes without the heat pump, and none.
    if (Code >= 1030 && Code <= 1033)
        return HeatingEnergyCodeToSource(Code);
    // 0 gives hsNone silently. 1034, the heat pump, gets past the range test above and is reported
    // as 100032, the number of this list, not the 100033 of the heating coil.
    if (Code != 0)
        ReportBuildError(100032);
    return TOrvHeatingSource::hsNone;
}

// The offset is added to ccRotary, so the compressor constants must stay consecutive and in the
// order of codes 1600 to 1603: 1602 gives ccRotary + 2.
int ChillerTypeCodeToCompressor(int Code)
{
    if (Code >= 1600 && Code <= 1603)
        return OrvReference::ccRotary + (Code - 1600);
    ReportBuildError(100027);
    return OrvReference::ccUndefined;
}

int WindowTypeCodeToGlassIndex(int Code)
{
    // 1399 stands for no glazing.
    if (Code == 1399)
        return 0;
    // Subtracting 1309 and not 1310 starts the glass indexes at 1, which keeps 0 for no glazing:
    // 1310 gives 1 and 1323 gives 14.
    if (Code >= 1310 && Code <= 1323)
        return Code - 1309;
    ReportBuildError(100018);
    return 0;
}

int SlabOnGradeIsolationCodeToIndex(int Code)
{
    // 1680 gives 0 and 1694 gives 14.
    return IndexInRange(Code, 1680, 1694, 100038);
}

int BasementWallIsolationCodeToIndex(int Code)
{
    // 1570 gives 0 and 1581 gives 11.
    return IndexInRange(Code, 1570, 1581, 100040);
}

TOrvHvacRecoveryType HeatRecoveryCodeToType(int Code)
{
    using enum TOrvHvacRecoveryType;
    switch (Code) {
    case 1161:
        return hrtThermalWheel;
    case 1162:
        return hrtCaloduc;
    case 1163:
        return hrtPlateExchanger;
    case 1164:
        return hrtWaterLoop;
    case 1165:
        return hrtOther;
    case 1166:
        // 1166 is a known code for the undefined type, so it skips the report that the default
        // branch makes for the same result.
        return hrtUndefined;
    default:
        ReportBuildError(100035);
        return hrtUndefined;
    }
}

TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code, TVeltaApplicationClient Client)
{
    using enum TOrvReferenceCity;
    // Codes 3..16 in order.
    const TOrvReferenceCity cities[] = {rcSherbrooke, rcQuebec,   rcRoberval,      rcBagotville, rcBaieComeau,
                                        rcSeptIles,   rcValDor,   rcMirabel,       rcStJovite,   rcStHubert,
                                        rcGatineau,   rcMontJoli, rcSchefferville, rcSteAgathe};
    // The vacTamsel client gets Montreal whatever the code. For other clients this test also
    // guards the array index below: 3 reads entry 0, Sherbrooke, and 16 reads entry 13, the last
    // one.
    if (Client == TVeltaApplicationClient::vacTamsel || Code < 3 || Code > 16)
        return rcMontreal;
    return cities[Code - 3];
}

TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code)
{
    // A document handled without the program (a tool, a test) reads as the
    // first edition.
    const auto* application = dynamic_cast<const TVeltaApplication*>(gKestoApplication);
    // The cast gives null both when no application exists and when it is of another class; either
    // way vacDrom_Quv applies and the code is still looked up, so 4 gives rcQuebec.
    return WeatherCityCodeToReferenceCity(Code, application ? application->Client()
                                                            : TVeltaApplicationClient::vacDrom_Quv);
}
