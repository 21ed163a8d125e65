#pragma once

#include "document/core/programme_blocks.h"
#include "framework/app/kesto_application.h"
#include "framework/app/velta_application.h"
#include "framework/base/sim_types.h"

#include <QString>

#include <functional>

// Enumerations of the simulation model that the document's list choices
// convert to.
enum class TOrvProvinces
{
    pvUndefined,
    pvNewfoundland,
    pvPrinceEdwardIsland,
    pvNovaScotia,
    pvNewBrunswick,
    pvQuebec,
    pvOntario,
    pvManitoba,
    pvSaskatchewan,
    pvAlberta,
    pvBritishColumbia,
    pvYukon,
    pvNorthWestTerritories,
};

enum class TOrvRegions
{
    RegionNil,
    regionA,
    regionB,
    regionC,
    regionD,
    regionE,
    regionF,
    regionG,
    regionH,
    regionB1,
    regionB2,
};

enum class TOrvRoofType
{
    rUndefined,
    rTypeI,
    rTypeII,
    rTypeIII,
};

enum class TOrvHvacRecoveryType
{
    hrtUndefined,
    hrtThermalWheel,
    hrtCaloduc,
    hrtPlateExchanger,
    hrtWaterLoop,
    hrtOther,
};

enum class TOrvReferenceCity
{
    rcUndefined,
    rcBagotville,
    rcBaieComeau,
    rcGatineau,
    rcMirabel,
    rcMontJoli,
    rcMontreal,
    rcQuebec,
    rcRoberval,
    rcSchefferville,
    rcSeptIles,
    rcSherbrooke,
    rcStHubert,
    rcStJovite,
    rcValDor,
    rcSteAgathe,
};

// Where a converter reports a code outside its table, with the six-digit
// build error: the model builder installs it while it builds a model. With
// none installed nothing is reported; the converter always gives its
// neutral value.
using TBuildErrorHook = std::function<void(int ErrorCode)>;
void SetBuildErrorHook(TBuildErrorHook Hook);
bool HasBuildErrorHook();

// Digits "0".."9" then "A".."Z" in either case, most significant first; the
// empty text is 0. Raises "Caractère invalide pour nombre en base 36" for
// another character and EIntOverflow beyond the signed 32-bit range.
int Base36ToInt(const QString& Text);

TOrvProvinces ProvinceCodeToProvince(int Code);
TOrvRegions RegionCodeToRegion(int Code);
TOrvRoofType RoofTypeCodeToRoofType(int Code);
TOrvHeatingSource DhwEnergyCodeToSource(int Code);
// Energies of an HVAC system's heating coil (1030..1034), humidifier (0
// none, 1090..1093) and of a boiler group (1530..1533).
TOrvHeatingSource HeatingEnergyCodeToSource(int Code);
TOrvHeatingSource HumidifierEnergyCodeToSource(int Code);
TOrvHeatingSource BoilerEnergyCodeToSource(int Code);
// The preheating coil (0 none, 1030..1033).
TOrvHeatingSource PreheatingEnergyCodeToSource(int Code);
// Chiller compressors 1600..1603, as OrvReference::TOrvCoolingSystemCompressorType.
int ChillerTypeCodeToCompressor(int Code);
// Glazing index 1..14; 1399 (no glazing) and unknown codes give 0.
int WindowTypeCodeToGlassIndex(int Code);
int SlabOnGradeIsolationCodeToIndex(int Code);
int BasementWallIsolationCodeToIndex(int Code);
TOrvHvacRecoveryType HeatRecoveryCodeToType(int Code);
// Codes 3..16 name a reference city, every other one Montréal; the
// laboratory edition always simulates with Montréal.
TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code, TVeltaApplicationClient Client);
// With the client of the application object; without one, as the first
// edition.
TOrvReferenceCity WeatherCityCodeToReferenceCity(int Code);
