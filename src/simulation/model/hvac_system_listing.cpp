/*
 * Writes an HVAC system's state into a list of named values: its own fields first, then its yes/no
 * answers, figures and related objects, and last its cooling, heating and ventilation parts. Most
 * values come from the system's own query methods, called as the list is built, so the listing
 * shows what they answer at that moment. The validity check is the exception that needs care, as
 * it also reports messages; with a building at hand it runs inside a wrapper that keeps them off
 * the building's lists. Related objects appear by name or type only, while the parts and the
 * simulated system add their own entries to the same list.
 */
#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/process_equipment.h"
#include "simulation/model/simulated_hvac_systems.h"

#include <array>

namespace
{

// Shared by the ratios, temperatures, capacities and energies below, so that they all list with
// the same precision.
constexpr TOrvNumFmt kListed{.Decimals = 4};
constexpr int kYear = 12;

// Indexed by the value of TOrvZoneThermostatType, so the words have to keep the order of that
// enumeration.
constexpr std::array<QStringView, 3> kThermostatWords{u"x", u"PROPORTIONAL", u"REVERSE-ACTION"};

// The position in this table is also the number handed to NeedChiller, while the element gives the
// caption. Reordering it would put a caption beside another use's answer.
constexpr std::array kLoopUses{TOrvLoopUtilizationType::lutPeripheral, TOrvLoopUtilizationType::lutCentral,
                               TOrvLoopUtilizationType::lutBoth};

QString ThermostatWord(TOrvZoneThermostatType Type)
{
    // The cast turns a negative value into a very large one, so the single comparison below
    // catches both ends. A value of 2 gives REVERSE-ACTION, 3 gives an empty text.
    const auto index = static_cast<size_t>(Type);
    return index < kThermostatWords.size() ? kThermostatWords.at(index).toString() : QString();
}

}  // namespace

// Not a plain read: the validity check it calls runs SetKindFlags on this system.
void TOrvHvacCustomSystem::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, FName);
    sl.addFmt(QStringLiteral("Enabled"), GetEnabled(), false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("SizingRatio"), SizingRatio(), kListed);
    sl.addFmt(QStringLiteral("XMLID"), FXMLID);
    // All the getters run while this table is built, before the first of its entries is added. A
    // new kind needs only a new pair here.
    const std::pair<const char*, bool> kinds[] = {
        {"sysZonal", sysZonal()},           {"sysCentral", sysCentral()},
        {"sysSingleZone", sysSingleZone()}, {"sysMultiZone", sysMultiZone()},
        {"sysPackaged", sysPackaged()},     {"sysBuiltUp", sysBuiltUp()},
        {"sysSimpleDuct", sysSimpleDuct()}, {"sysDualDuct", sysDualDuct()},
        {"sysMakeUpAir", sysMakeUpAir()},   {"sysIndirect", sysIndirect()},
        {"sysConstant", sysConstant()},     {"sysVariable", sysVariable()},
    };
    for (const auto& [key, value] : kinds)
        sl.addFmt(QLatin1String(key), value, false);
    sl.addFmt(QStringLiteral("TypeOf"), HvacSystemKeyword(FTypeOf));
    sl.addFmt(QStringLiteral("SubType"), HvacSystemKeyword(FSubType));
    // A listing must not leave the check's messages on the building's lists.
    const bool valid =
        FBuilding ? AnswerLeavingNoMessage(FBuilding->Errors(), FBuilding->Warnings(),
                                           [this] { return GetIsValid() == TOrvHvacValidity::Valid; })
                  : GetIsValid() == TOrvHvacValidity::Valid;
    // The validity is worked out above and only its result is entered here; calling GetIsValid
    // inside the table would bypass the wrapper. Only Valid counts as true, so a system to be
    // deleted lists IsValid as false, just as an invalid one does.
    const std::pair<const char*, bool> answers[] = {
        {"GoAutoSize", GetGoAutoSize()},
        {"HasHeating", HasHeating()},
        {"HasBaseboardHeating", HasBaseboardHeating()},
        {"HasDehumidification", HasDehumidification()},
        {"HasExhaust", HasExhaust()},
        {"HasHumidification", HasHumidification()},
        {"HasPreheat", HasPreheat()},
        {"HasZoneHeat", HasZoneHeat()},
        {"HasRecovery", HasRecovery()},
        {"HasReturnAir", HasReturnAir()},
        {"HasCooling", HasCooling()},
        {"HasOutsideAirTo", HasOutsideAirTo()},
        {"HasHotWater", HasHotWater()},
        {"HasAirMakeUp", HasAirMakeUp()},
        {"HasAirMakeUpAndRecovery", HasAirMakeUpAndRecovery()},
        {"IsSingleZone", IsSingleZone()},
        {"IsSysAm", IsSysAm()},
        {"IsSysAmAndHasRecovery", IsSysAmAndHasRecovery()},
        {"IsSysAmMonoZone", IsSysAmMonoZone()},
        {"IsPolyzone", IsPolyzone()},
        {"IsBaseBoard", IsBaseBoard()},
        {"IsIndirectSupplier", IsIndirectSupplier()},
        {"IsAirSupplier", IsAirSupplier()},
        {"IsAirSupplierAndHasRecovery", IsAirSupplierAndHasRecovery()},
        {"HasHotWaterHeating", HasHotWaterHeating()},
        {"IsTrueHVAC", IsTrueHVAC()},
        {"IsValid", valid},
        {"IsPTAC", IsPTAC()},
        {"IsHP", IsHP()},
        {"HasPool", HasPool()},
        {"HasRefrigeratedCounter", HasRefrigeratedCounter()},
        {"HasColdRoom", HasColdRoom()},
        {"HasRefrigeration", HasRefrigeration()},
        {"HasPoolOA", HasPoolOA()},
        {"IsUnderFlow", IsUnderFlow()},
        {"HasNoFlow", HasNoFlow()},
        {"HasNoBuildingSpaces", HasNoBuildingSpaces()},
    };
    for (const auto& [key, value] : answers)
        sl.addFmt(QLatin1String(key), value, false);
    sl.addFmt(QStringLiteral("ExhaustToSupplyRatio"), ExhaustToSupplyRatio(), kListed);
    sl.addFmt(QStringLiteral("IsNew"), IsNew(), false);
    sl.addFmt(QStringLiteral("HasSameSpaces"), HasSameSpaces(), false);
    sl.addFmt(QStringLiteral("CommonSourceTypeOf"), ProcessEnergyCodeOf(CommonSourceTypeOf()));
    // Listed as the enumeration's bare number; the entry after it gives the control as
    // WaterControlType returns it.
    sl.addFmt(QStringLiteral("WaterPumpControl"), static_cast<int>(WaterPumpControl()), QStringLiteral("[]"));
    sl.addFmt(QStringLiteral("WaterControlType"), WaterControlType());
    sl.addFmt(QStringLiteral("ThermostatType"), ThermostatWord(GetThermostatType()));
    sl.addFmt(QStringLiteral("HasInternalZones"), HasInternalZones(), false);
    sl.addFmt(QStringLiteral("NeedAntiFoggingFunction"), NeedAntiFoggingFunction(), false);
    sl.addFmt(QStringLiteral("FuelEfficiency"), FuelEfficiency(), kListed);
    sl.addFmt(QStringLiteral("SupplyCorrection"), SupplyCorrection(), kListed);
    sl.addFmt(QStringLiteral("HeatingCapacity"), HeatingCapacity(), kListed);
    sl.addFmt(QStringLiteral("NameSection"), GetNameSection());
    sl.addFmt(QStringLiteral("MinCoolingLimitTemp"), MinCoolingLimitTemp(), kListed);
    sl.addFmt(QStringLiteral("MaxHeatingLimitTemp"), MaxHeatingLimitTemp(), kListed);
    sl.addFmt(QStringLiteral("BuildingSpaces"), FBuildingSpaces.Count());
    sl.addFmt(QStringLiteral("ThermalSpaces"), FThermalSpaces.Count());
    sl.addFmt(QStringLiteral("SysOutsideAirTo"), FsysOutsideAirTo.Count());
    sl.addFmt(QStringLiteral("ValueIndex"), ValueIndex());
    sl.addFmt(QStringLiteral("SystemTag"), SystemTag());
    sl.addFmt(QStringLiteral("IsConnectedToPolyAirMakeUp"), IsConnectedToPolyAirMakeUp(), false);
    sl.addFmt(QStringLiteral("IsConnectedToMonoAirMakeUp"), IsConnectedToMonoAirMakeUp(), false);
    sl.addFmt(QStringLiteral("IsConnectedToMonoIndirect"), IsConnectedToMonoIndirect(), false);
    sl.addFmt(QStringLiteral("HasWaterCooledRefrigeration"), HasWaterCooledRefrigeration(), false);
    // This entry and the next four appear only when there is something to name, so a missing key
    // means that the system has no such object.
    if (FsysAirMakeUp)
        sl.addFmt(QStringLiteral("SysAirMakeUp"), FsysAirMakeUp->Name());
    if (FBuilding)
        sl.addFmt(QStringLiteral("Building"), FBuilding->Name());
    if (const TOrvCustomSource* source = CommonSource())
        sl.addFmt(QStringLiteral("CommonSource"), ProcessEnergyCodeOf(source->TypeOf()));
    // Only the name is taken. Listing the other system in full could lead back here without end if
    // it named this one in turn.
    if (const TOrvHvacCustomSystem* other = OtherSystem())
        sl.addFmt(QStringLiteral("OtherSystem"), other->Name());
    if (FPlenumBuildingSpace)
        sl.addFmt(QStringLiteral("PlenumBuildingSpace"), FPlenumBuildingSpace->Name());
    // The position of a name is the kind passed to GetRefgEnergy, so RefgEnergy is kind 2. The
    // loop's bound of 4 is written by hand and has to follow the table's length.
    const char* energies[] = {"RefgDefrostEnergy", "RefgTotalEnergy", "RefgEnergy", "RefgCorrection"};
    for (int kind = 0; kind < 4; ++kind)
        sl.addFmt(QLatin1String(energies[kind]), GetRefgEnergy(kYear, kind), kListed);
    sl.addFmt(QStringLiteral("SpaceHeatCorrection"), GetSpaceHeatCorrection(kYear), kListed);
    // The loop counts positions because NeedChiller takes one. For i = 1 the key holds the caption
    // of lutCentral between the brackets and the value is NeedChiller(1).
    for (int i = 0; i < static_cast<int>(kLoopUses.size()); ++i)
        sl.addFmt(QStringLiteral("NeedChiller[") +
                      LoopUtilizationCaption(kLoopUses.at(static_cast<size_t>(i))) + u']',
                  NeedChiller(i), false);
    // Switched off before the parts are listed, so that their entries stay in the order of the
    // calls below.
    sl.SetGoSort(false);
    FCoolingSystem->Vlist(sl);
    FHeatingSystem->Vlist(sl);
    FVentilationSystem.Vlist(sl);
    // The simulated system is optional. Its listing is followed by a step back of one level, which
    // the parts above do not need here, so the two calls belong together inside this test.
    if (FSimulatedSystem) {
        FSimulatedSystem->Vlist(sl);
        sl.DecLevel();
    }
    // Has to stay last: an entry added after it would no longer stand at this system's level.
    sl.DecLevel();
}
