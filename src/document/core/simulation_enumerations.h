#pragma once

#include "framework/base/sim_types.h"
#include "models/modules/refrigeration/rfg_types.h"

// Enumerations of the simulation model that the document's list choices
// convert to. Their ordinals are stored: new values go at the end.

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

// The uses of a building, in the order of their document codes (the
// missing code 22 is the city services); "other" is the neutral value.
enum class TOrvBuildingVocation
{
    bvOther,
    bvSupermarket,
    bvLongTermHealthCare,
    bvOfficeBuilding,
    bvShoppingCenter,
    bvRestaurant,
    bvSportCenter,
    bvHotel,
    bvCityServices,
    bvMURB,
    bvSchool10months,
    bvSchool12months,
    bvIndustrialCondo,
    bvLargeRetailStore,
    bvSmallRetailStore,
};

// The electric utility of a project: its ordinal picks the alternative of
// the utility variables.
enum class TOrvElectricUtility
{
    euUndefined,
    euVeltaPower,
    euOther,
    euAutonomous1,
    euAutonomous2,
    euAutonomous3,
};

enum class TOrvFloorWeightType
{
    fwtUndefined,
    fwtLight,
    fwtMedium,
    fwtHeavy,
};

enum class TOrvRoofType
{
    rUndefined,
    rTypeI,
    rTypeII,
    rTypeIII,
};

enum class TOrvWindowType
{
    wtUndefined,
    wtFixedNoFrame,
    wtFixedWithFrame,
};

enum class TOrvInteriorLightingRegulationType
{
    ilrNone,
    ilrCentral,
    ilrNatGrad,
    ilrNatLev,
    ilrNatOnOff,
    ilrOccupancy,
    ilrOccNatGrad,
    ilrOccNatLev,
    ilrOccNatOnOff,
};

enum class TOrvInteriorLightingType
{
    ilUnknown,
    ilSusFluor,
    ilIncand,
    ilRecFluorNv,
    ilRecFluorSv,
    ilRecFluorRsv,
};

enum class TOrvExteriorLightingType
{
    elUndefined,
    elMercuryVapor,
    elMetalHalide,
    elHighPressureSodium,
};

enum class TOrvBoilerKind
{
    bkUndefined,
    bkCommon,
    bkCondensation,
    bkGroundSourceHeatPump,
};

// A chiller's compressor and condenser: their ordinals pick the
// alternatives of the plant variables.
enum class TOrvCoolingSystemCompressorType
{
    cscUndefined,
    cscPiston,
    cscRotary,
    cscScrew,
    cscCentrifugal,
};

enum class TOrvCoolingSystemCondensationType
{
    csctUndefined,
    csctAirCondenser,
    csctCoolingTower,
    csctGeothermal,
};

enum class TOrvCoolingTowerType
{
    cttUndefined,
    cttOpened,
    cttClosed,
};

enum class TOrvCoolingSourceType
{
    cstNone,
    cstDx,
    cstHeatPump,
};

enum class TOrvVentilatorCurveType
{
    vcUndefined,
    vcRidingCurve,
    vcFCvanes,
    vcAFvanes,
    vcANYvsd,
    vcByPass,
};

enum class TOrvInputAirTemperatureMode
{
    iatmUndefined,
    iatmConstant,
    iatmSeason,
    iatmSpaces,
};

enum class TOrvOutsideAirControlType
{
    oacUndefined,
    oacFixed,
    oacTemp,
    oacEnthalpy,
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

// Dehumidifiers of a pool and of display cases.
enum class TOrvDehumificatorType
{
    dhtUndefined,
    dhtDx,
    dhtDryotron,
    dhtOutsideAir,
    dhtDesiccant,
    dhtDual,
};

// The refrigerated display cabinets of a zone (the condensers share the
// refrigeration module's TOrvCondenserType).
enum class TOrvDisplayCabinetType
{
    rdtUndefined,
    rdtClass1,
    rdtClass2,
    rdtClass3,
    rdtClass4a,
    rdtClass4b,
    rdtClass5,
    rdtClass6,
    rdtClass7a,
    rdtClass7b,
    rdtClass7c,
    rdtClass8a,
    rdtClass8b,
    rdtClass8c,
};

enum class TOrvDischargePressureControl
{
    rdpcNone,
    rdpcFixed105F,
    rdpcVariable90F,
    rdpcVariable60F,
};

enum class TOrvDefrostingType
{
    rdftNone,
    rdftElectrical,
    rdftAirCooled,
    rdftHotGas,
};

enum class TOrvDefrostingControlType
{
    rdfcNone,
    rdfcTimer,
    rdfcThermostatic,
};

enum class TOrvAntiFoggingControlType
{
    raftNone,
    raft50pc,
    raftProportional,
};
