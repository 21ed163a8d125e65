#pragma once

#include "framework/base/sim_types.h"

#include <QString>
#include <QtGlobal>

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
