#pragma once

#include "document/core/simulation_enumerations.h"
#include "framework/base/sim_types.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>

// Enumerations of the simulated building, in their stored order (the
// ordinals reach stored files and the engine keyword tables).

enum class TOrvBuildingType
{
    buUndefined,
    buReference,
    buProposed,
};

enum class TOrvOrientation
{
    oUndefined,
    oNorth,
    oEast,
    oSouth,
    oWest,
    oNE,
    oSE,
    oSW,
    oNW,
    oNESW,
    oNESWI,
    oHUG,
    oUG,
    oInternal,
};

enum class TOrvThermalSpaceType
{
    tstUndefined,
    tstNoFloorRoof,
    tstWithFloor,
    tstWithRoof,
    tstWithFloorRoof,
    tstUnderGround,
    tstSplitUnderGround,
};

inline constexpr std::array<QStringView, 14> OrientationCodes{u"x",  u"N",  u"E", u"S", u"W",   u"NE", u"SE",
                                                              u"SW", u"NW", u"A", u"A", u"HUG", u"UG", u"I"};

// French then English for each orientation.
inline constexpr std::array<QStringView, 28> OrientationTexts{u"INDÉFINIE",
                                                              u"UNDEFINED",
                                                              u"NORD",
                                                              u"NORTH",
                                                              u"EST",
                                                              u"EAST",
                                                              u"SUD",
                                                              u"SOUTH",
                                                              u"OUEST",
                                                              u"WEST",
                                                              u"NORD-EST",
                                                              u"NORTH-EAST",
                                                              u"SUD-EST",
                                                              u"SOUTH-EAST",
                                                              u"SUD-OUEST",
                                                              u"SOUTH-WEST",
                                                              u"NORD-OUEST",
                                                              u"NORTH-WEST",
                                                              u"NORD/EST/SUD/OUEST",
                                                              u"NORTH/EAST/SOUTH/WEST",
                                                              u"NORD/EST/SUD/OUEST/INTERNE",
                                                              u"NORTH/EAST/SOUTH/WEST/INTERNAL",
                                                              u"SEMI SOUS-SOL",
                                                              u"HALF HEIGHT UNDERGROUND",
                                                              u"SOUS-SOL",
                                                              u"UNDERGROUND",
                                                              u"INTERNE",
                                                              u"INTERNAL"};

// French then English for each thermal space type.
inline constexpr std::array<QStringView, 14> ThermalSpaceTypeTexts{
    u"indéfinie",  u"undefined",   u"Sans Dalle ni Toit", u"No Floor and Roof",  u"Avec Dalle",
    u"With floor", u"Avec Toit",   u"With Roof",          u"Avec Dalle et Toit", u"With Floor and Roof",
    u"Sous-sol",   u"Underground", u"Semi sous-sol",      u"SplitUnderGround"};

// The kinds of envelope surface; arrays by surface type are indexed by
// their ordinals 0..10.
enum class TOrvEnveloppeSurfaceType
{
    estUndefined,
    estExtWall,
    estWindow,
    estRoof,
    estSoilFloor,
    estUgWall,
    estFloor,
    estCeiling,
    estIntWall,
    estDoor,
    estGlassDoor,
};
inline constexpr int EnveloppeSurfaceTypeCount = 11;

// The glazings of the engine library; GlassTypeCodes gives each one's code.
enum class TOrvGlassType
{
    gtUndefined,
    gt2003,
    gt2004,
    gt2005,
    gt2215,
    gt2216,
    gt2217,
    gt2660,
    gt2664,
    gt2665,
    gt2666,
    gt2667,
    gt2668,
    gt3001,
    gt3002,
    gt3601,
    gt3602,
    gt3603,
    gt3621,
    gt3622,
    gt3623,
};

inline constexpr std::array<QStringView, 21> GlassTypeCodes{
    u"0",    u"2003", u"2004", u"2005", u"2215", u"2216", u"2217", u"2660", u"2664", u"2665", u"2666",
    u"2667", u"2668", u"3001", u"3002", u"3601", u"3602", u"3603", u"3621", u"3622", u"3623"};

enum class TOrvMnecbHeatingSource
{
    chsElectricity,
    chsNaturalGas,
    chsPropane,
    chsMazoutOil,
    chsHeatPump,
    chsOther,
};

enum class TOrvBuildingSpaceType
{
    bstUndefined,
    bstConditioned,
    bstPlenum,
    bstDummy,
    bstUnConditioned,
    bstBis,
};

enum class TOrvProcessID
{
    pidUndefined,
    pidHeating,
    pidCooling,
    pidRefrigeration,
    pidCooking,
    pidLighting,
    pidOutlets,
    pidOccupancy,
    pidInfiltration,
    pidProcess,
};

enum class TOrvHeatRejectionType
{
    hwltUndefined,
    hwltCoolingTower,
    hwltGeothermic,
};

enum class TOrvStartStopPumpControlType
{
    sspcUndefined,
    sspcStandBy,
    sspcDemandOnly,
};

enum class TOrvEnergyTransfertMode
{
    etmHeating,
    etmCooling,
};

enum class TOrvPlantEquipmentType
{
    peUndefined,
    peBoiler,
    peChiller,
};

enum class TOrvRangeHoodType
{
    rhtUndefined,
    rhtStandard,
    rhtDualSpeed,
    rhtVariableSpeed,
};

enum class TOrvBoilerType
{
    btNone,
    btHotWater,
    btSteam,
};

enum class TOrvProjectBuildingType
{
    pUndefined,
    pBEref,
    pBEpro,
    pNCref,
    pNCpro,
};

// Schedules ----------------------------------------------------------------

// The twelve kinds of library schedules; each names its schedules by a
// two-letter code ("SY-0A-OC").
enum class TOrvScheduleType
{
    stOC,
    stEC,
    stEQ,
    stSR,
    stIN,
    stVN,
    stPR,
    stRF,
    stPC,
    stCH,
    stAN,
    stES,
};
constexpr int ScheduleTypeCount = 12;

// The schedule kinds the web service knows, in its own order.
enum class TOrvScheduleTypeTarvik
{
    sttOC,
    sttEC,
    sttEQ,
    sttSR,
    sttVN,
    sttPR,
    sttPC,
    sttAN,
    sttES,
};

QString ScheduleTypeCode(TOrvScheduleType Type);
QString ScheduleTypeCode(TOrvScheduleTypeTarvik Type);

// Messages -----------------------------------------------------------------

enum class TMsgValidationListType
{
    mvltAllPurposed,
    mvltWarning,
    mvltError,
};

// Why a building's simulation cannot serve to generate measures.
enum class TOrvIncorrectSimReason
{
    isrSimError,
    isrUnusedHVAC,
    isrUnusedRoof,
    isrUnusedExtWall,
    isrUnusedBoiler,
    isrUnusedChiller,
    isrUnusedHVACRegulation,
};

// A set of reasons, bit 1 << ordinal for each.
class TOrvIncorrectSimReasons
{
public:
    bool Contains(TOrvIncorrectSimReason Reason) const { return (FBits & Bit(Reason)) != 0; }
    void Include(TOrvIncorrectSimReason Reason) { FBits = quint8(FBits | Bit(Reason)); }
    bool IsEmpty() const { return FBits == 0; }
    void Clear() { FBits = 0; }
    quint8 Bits() const { return FBits; }

private:
    static quint8 Bit(TOrvIncorrectSimReason Reason) { return quint8(1u << static_cast<int>(Reason)); }
    quint8 FBits = 0;
};

// Captions -----------------------------------------------------------------

// The building type's title in the interface language.
QString BuildingTypeCaption(TOrvBuildingType Type);
// Energies 1 to 4 (electricity, natural gas, propane, oil) in the
// caption language; empty for another energy.
QString EnergyTypeCaption(TOrvEnergyType Type);
// The use of a building in the interface language; empty for a use
// outside the list.
QString BuildingVocationCaption(TOrvBuildingVocation Vocation);
