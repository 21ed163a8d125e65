#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/hvac_cooling.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system_types.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/hvac_ventilation.h"
#include "simulation/model/thermal_spaces.h"

class TOrvCustomBuilding;
class TOrvCustomRefrigerationEquipment;
class TOrvHeatPump;
class TOrvMsgValidationList;
class TOrvSimulatedHvacSystem;
class TOrvvarFile;
class TOrvvarList;
class TStringList;

// What the checks before a run make of a system: kept, failed (its
// messages say why), or to be removed from the building (it serves nothing).
enum class TOrvHvacValidity
{
    Valid,
    Invalid,
    Delete,
};

// One HVAC system of a simulated building: its type and the kind flags the
// type gives it, the building spaces and thermal spaces it serves, and the
// systems it supplies with outside air (or the one that supplies it). The
// engine systems derive from it. Its tag is "SYST-" and its number.
class TOrvHvacCustomSystem : public TOrvObjectOfList
{
public:
    TOrvHvacCustomSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                         TOrvHvacSystemType TypeOfSys);
    ~TOrvHvacCustomSystem() override;

    TOrvCustomBuilding* Building() const { return FBuilding; }
    TOrvHvacSystemType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvHvacSystemType Value) { FTypeOf = Value; }
    TOrvHvacSystemType SubType() const { return FSubType; }
    void SetSubType(TOrvHvacSystemType Value) { FSubType = Value; }
    QString Name() const { return FName; }
    // "$" becomes "_"; the first 70 characters are kept.
    void SetName(const QString& Value);
    // The document record the system comes from; it pairs the system with
    // its twin in the other building.
    QString XMLID() const { return FXMLID; }
    void SetXMLID(const QString& Value) { FXMLID = Value; }
    // The list that holds the system.
    TOrvHvacSystems* HvacSystems() const { return FHvacSystems; }
    void SetHvacSystems(TOrvHvacSystems* Value) { FHvacSystems = Value; }
    // The 0-based index of the make-up air system the variable file names;
    // -1 for none.
    int IdxAirMakeUp() const { return FIdxAirMakeUp; }
    void SetIdxAirMakeUp(int Value) { FIdxAirMakeUp = Value; }
    TOrvHvacCustomSystem* SysAirMakeUp() const { return FsysAirMakeUp; }
    void SetSysAirMakeUp(TOrvHvacCustomSystem* Value) { FsysAirMakeUp = Value; }
    const TOrvHvacSystemsView& SysOutsideAirTo() const { return FsysOutsideAirTo; }
    TOrvBuildingSpacesView& BuildingSpaces() { return FBuildingSpaces; }
    const TOrvBuildingSpacesView& BuildingSpaces() const { return FBuildingSpaces; }
    TOrvThermalSpacesView& ThermalSpaces() { return FThermalSpaces; }
    const TOrvThermalSpacesView& ThermalSpaces() const { return FThermalSpaces; }
    TOrvHvacVentilationSystem& VentilationSystem() { return FVentilationSystem; }
    const TOrvHvacVentilationSystem& VentilationSystem() const { return FVentilationSystem; }
    TOrvHvacCustomCoolingSystem& CoolingSystem() { return *FCoolingSystem; }
    const TOrvHvacCustomCoolingSystem& CoolingSystem() const { return *FCoolingSystem; }
    TOrvHvacCustomHeatingSystem& HeatingSystem() { return *FHeatingSystem; }
    const TOrvHvacCustomHeatingSystem& HeatingSystem() const { return *FHeatingSystem; }
    // The plenum space of the system's level, or the plenum zone that takes
    // its return air; none without either.
    TOrvCustomBuildingSpace* PlenumBuildingSpace() const { return FPlenumBuildingSpace; }
    void SetPlenumBuildingSpace(TOrvCustomBuildingSpace* Value) { FPlenumBuildingSpace = Value; }
    // The system variable file of the type; none until the kind flags are set.
    const TOrvvarFile* vSyst() const { return FvSyst; }
    // A number of that file at an index; -1 when missing, as every value of
    // a variable file, and without the file.
    double SysVar(const QString& Name, int Index = 0) const;
    QString SysVarS(const QString& Name, int Index = 0) const;

    // Serves at least one building space.
    bool GetEnabled() const override;
    QString GetTag() const override;
    // "SYS" and the type number.
    QString SystemTag() const;
    virtual QString GetNameSection() const;
    virtual bool GetGoAutoSize() const { return true; }
    // The kind flags, then the defaults of the system variable file for the
    // heating and cooling parts, heating items, ventilation and its parts.
    virtual void InitVar();
    // 1 proportional with baseboard heating or without zone heat, else 2
    // reverse action.
    virtual TOrvZoneThermostatType GetThermostatType() const;

    // The system's share of the engine input: its parts, the systems pass
    // of its spaces, the outside air of a pool it dehumidifies by outside
    // air, the tags of its thermal spaces, then the library section of its
    // kind ("SYS" and the section name).
    void Execute() override;
    // What every engine writes of a system, in order: settings adjusted,
    // the hooks of its kinds, the equipment it serves, its heating, cooling
    // and ventilation parts, the component and system keys, the schedule
    // links of a single-zone system, then the engine's own keys.
    void ExecuteParts();
    // The hooks of the system's kinds, in a fixed order: make-up air,
    // single zone, built-up, multizone (constant or variable volume), dual
    // duct, zonal (then baseboard, terminal units or water-loop heat pumps
    // by type).
    void ExecuteKind();
    // Packaged systems have no preheat, dual ducts no terminal heat,
    // constant volume no fan curve; supply temperatures start at the
    // limits, which the water loops then bound.
    virtual void AdjustSettings();
    // "TAG_SYS", "NO_SYS", "ID_SYS", "TIT_SYS", "SNAME", "SYS_AM",
    // "DIM_RATIO", "EC_EF_CTRL", "CH_HIR", "CH_EFF", "MONO_AIR_MAKEUP".
    virtual void ExecuteSystemKeys();
    // The kinds and parts the library's system sections test, as "0"/"1".
    void ExecuteComponentKeys();
    virtual void ExecuteEngineKeys() {}
    // The EnergyPlus expanded input; nothing in the base.
    virtual void ExecuteExpanded() {}
    // A make-up air unit of this engine needs a dummy space of its own: an
    // engine that writes one makes it, served by the system, and answers
    // true.
    virtual bool AddDummySpace() { return false; }
    // Its values, then its heating, cooling and ventilation parts.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;

    // The kind flags of the type, from the ventilation supply and the
    // systems supplied at this moment, and the type's variable file.
    void SetKindFlags();
    bool sysCentral() const { return FsysCentral; }
    void SetsysCentral(bool Value) { FsysCentral = Value; }
    bool sysMultiZone() const { return FsysMultiZone; }
    void SetsysMultiZone(bool Value) { FsysMultiZone = Value; }
    bool sysBuiltUp() const { return FsysBuiltUp; }
    void SetsysBuiltUp(bool Value) { FsysBuiltUp = Value; }
    bool sysDualDuct() const { return FsysDualDuct; }
    void SetsysDualDuct(bool Value) { FsysDualDuct = Value; }
    bool sysMakeUpAir() const { return FsysMakeUpAir; }
    // Make-up air, indirect supply and variable volume exclude each other.
    void SetsysMakeUpAir(bool Value);
    bool sysIndirect() const { return FsysIndirect; }
    void SetsysIndirect(bool Value);
    bool sysVariable() const { return FsysVariable; }
    void SetsysVariable(bool Value);
    // The derived kinds; their setters store the negation into their partner.
    bool sysZonal() const { return !FsysCentral; }
    void SetsysZonal(bool Value) { FsysCentral = !Value; }
    bool sysSingleZone() const { return FsysCentral && !FsysMultiZone; }
    void SetsysSingleZone(bool Value) { FsysMultiZone = !Value; }
    bool sysPackaged() const { return FsysCentral && !FsysBuiltUp; }
    void SetsysPackaged(bool Value) { FsysBuiltUp = !Value; }
    bool sysSimpleDuct() const { return FsysCentral && !FsysDualDuct; }
    void SetsysSimpleDuct(bool Value) { FsysDualDuct = !Value; }
    bool sysConstant() const { return FsysCentral && !(FsysVariable || FsysIndirect || FsysMakeUpAir); }
    void SetsysConstant(bool Value);

    bool IsSingleZone() const { return sysSingleZone(); }
    // A multizone make-up air unit.
    bool IsSysAm() const { return FsysMakeUpAir && FsysMultiZone; }
    bool IsSysAmMonoZone() const { return sysSingleZone() && FsysMakeUpAir; }
    bool IsPolyzone() const { return FsysMultiZone && !FsysMakeUpAir; }
    bool HasOutsideAirTo() const { return FsysOutsideAirTo.Count() > 0; }
    // The ventilation's parts are enabled.
    bool HasExhaust() const { return FVentilationSystem.ExhaustSystem().GetEnabled(); }
    bool HasRecovery() const { return FVentilationSystem.RecoverySystem().GetEnabled(); }
    bool HasReturnAir() const { return FVentilationSystem.ReturnAirSystem().GetEnabled(); }
    // The heating items and the cooling parts are enabled.
    bool HasHeating() const { return FHeatingSystem->Ventilation().GetEnabled(); }
    bool HasBaseboardHeating() const { return FHeatingSystem->BaseBoard().GetEnabled(); }
    bool HasZoneHeat() const { return FHeatingSystem->Terminal().GetEnabled(); }
    bool HasPreheat() const { return FHeatingSystem->PreHeat().GetEnabled(); }
    bool HasHumidification() const { return FHeatingSystem->Humidifier().GetEnabled(); }
    bool HasCooling() const { return FCoolingSystem->GetEnabled(); }
    bool HasDehumidification() const { return FCoolingSystem->DehumidificationSystem().GetEnabled(); }
    // The heating's water loop is enabled.
    bool HasHotWater() const;
    // A heating item other than the humidifier takes hot water.
    bool HasHotWaterHeating() const;
    // A served thermal space is internal.
    bool HasInternalZones() const;
    // The building's pool, counter or cold room that the system serves.
    bool HasPool() const;
    bool HasPoolOA() const;
    bool HasRefrigeratedCounter() const;
    bool HasColdRoom() const;
    bool HasRefrigeration() const { return HasRefrigeratedCounter() || HasColdRoom(); }
    // The counter it serves, else the cold room, else none.
    TOrvCustomRefrigerationEquipment* RefrigerationEquipment() const;
    bool HasWaterCooledRefrigeration() const;
    // It serves a counter and the building's first counter controls its
    // anti-fogging.
    bool NeedAntiFoggingFunction() const;
    // The first air-to-air heat pump of the building; none without one.
    TOrvHeatPump* HeatPump() const;
    // The refrigeration energy of a month (12 the year), 0 without
    // refrigeration: kind 0 the defrost, 1 the total, 2 the total with the
    // hot-gas defrost shares converted, 3 that conversion alone.
    double GetRefgEnergy(int Month, int Kind) const;
    // What the system's input takes of the building's equipment: the
    // air-to-air heat pump's keys, then the pool, counter and cold room it
    // serves.
    void ExecuteEquipment();
    // The simulated refrigeration defrost and total energies of a month;
    // 0 without a simulated system.
    virtual double GetSimulatedRefgDefrostEnergy(int Month) const;
    virtual double GetSimulatedRefgTotalEnergy(int Month) const;
    // What the engine results tell of the system after a run; none before.
    TOrvSimulatedHvacSystem* SimulatedSystem() const { return FSimulatedSystem; }
    // Set by the simulated system's link, cleared when it goes.
    void SetSimulatedSystem(TOrvSimulatedHvacSystem* Value) { FSimulatedSystem = Value; }
    // A window unit's or packaged terminal unit's electric baseboards as the
    // results count them, less what the system's hourly figures already
    // hold, in kWh of a month (12 the year); 0 for other systems.
    double GetSpaceHeatCorrection(int Month) const;
    bool IsSysAmAndHasRecovery() const { return IsSysAm() && HasRecovery(); }
    bool IsAirSupplierAndHasRecovery() const { return IsAirSupplier() && HasRecovery(); }
    bool HasAirMakeUpAndRecovery() const { return HasAirMakeUp() && FsysAirMakeUp->IsSysAmAndHasRecovery(); }
    bool IsIndirectSupplier() const { return IsSingleZone() && HasOutsideAirTo(); }
    bool IsAirSupplier() const
    {
        return ((IsSysAm() || IsSingleZone()) && HasOutsideAirTo()) || IsSysAmMonoZone();
    }
    bool HasAirMakeUp() const { return FsysAirMakeUp != nullptr; }
    bool IsConnectedToPolyAirMakeUp() const { return HasAirMakeUp() && FsysAirMakeUp->IsSysAm(); }
    bool IsConnectedToMonoAirMakeUp() const { return HasAirMakeUp() && FsysAirMakeUp->IsSingleZone(); }
    bool IsConnectedToMonoIndirect() const { return HasAirMakeUp() && FsysAirMakeUp->IsIndirectSupplier(); }
    bool IsTrueHVAC() const { return FsysCentral; }
    bool IsBaseBoard() const { return FTypeOf == TOrvHvacSystemType::sys1; }
    // Water-loop heat pumps.
    bool IsHP() const { return FTypeOf == TOrvHvacSystemType::sys3; }
    bool IsPTAC() const
    {
        return FTypeOf == TOrvHvacSystemType::sys2 || FTypeOf == TOrvHvacSystemType::sys13;
    }
    // A make-up air unit supplies no system, another system serves no space.
    bool HasNoBuildingSpaces() const;
    // The served spaces' exhaust over the ventilation supply; 0 without supply.
    double ExhaustToSupplyRatio() const;
    // A central system that supplies no other, with no flow of its own to
    // size: no supply at all, or less than its spaces exhaust.
    bool HasNoFlow() const;
    bool IsUnderFlow() const;
    // The index of the system's values in its variable file: a make-up air
    // unit's by its packaging, another system's by its make-up air and
    // indirect supply.
    int ValueIndex() const;
    // The own ratio, unless a make-up air system supplies this zonal system:
    // then the system variable file's, by the kind of that supplier.
    double SizingRatio() const;
    void SetSizingRatio(double Value) { FSizingRatio = Value; }
    // 0: the fan coils; 1: a built-up system; 2: either.
    bool NeedChiller(int Index) const;
    // Hot-water loops by the heating, chilled ones by the cooling, the
    // heat-pump loop for water-loop heat pumps. Mode 0 the spaces' use, 1
    // the central unit's, 2 either.
    bool GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const;
    // The first fuel-burning source of the ventilation heating, preheat and
    // humidifier; none without one.
    const TOrvCustomSource* CommonSource() const;
    TOrvHeatingSource CommonSourceTypeOf() const;
    // The common source's; 0 without one.
    double FuelEfficiency() const;
    // Variable speed when the hot-water loop has a variable-speed drive and
    // the systems need it; else constant when the chilled-water loop has
    // none or the systems do not need it.
    TOrvWaterPumpControlType WaterPumpControl() const;
    // 1 for a cooled built-up make-up unit, plus 2 with hot-water
    // ventilation heating.
    int WaterControlType() const;
    // The share of the supply a window unit's fan moves: half with exactly
    // one of cooling and a heat pump, none with both; 1 for other types.
    double SupplyCorrection() const;
    // The coldest supply the chilled loop allows (next tenth above), or the
    // cooling's default limit without a chilled loop; the warmest supply
    // the hot loop allows (tenth below), or the heating's default limit.
    double MinCoolingLimitTemp() const;
    double MaxHeatingLimitTemp() const;
    // The simulated heating capacity; 0 without a simulated system.
    double HeatingCapacity() const;

    // The checks before a run; messages go to the building's lists.
    TOrvHvacValidity GetIsValid();
    // After a run: corrected static pressures above their maximum warn.
    bool CheckStaticPressures();
    // Copies the record and the settings into Dest; with Links also its
    // make-up air system and the systems it supplies.
    void Assign(TOrvHvacCustomSystem& Dest, bool Links) const;

    // The system of the same document record in the other building of the
    // rule, or none; a new system has none.
    TOrvHvacCustomSystem* OtherSystem() const;
    bool IsNew() const { return OtherSystem() == nullptr; }
    // Its twin serves as many spaces, and each served space's twin is
    // served by a system of this record.
    bool HasSameSpaces() const;

    // Its own settings, from the list of its variable file: make-up air
    // index, name, record, served spaces (1-based numbers, at most 99; an
    // item that is no number is skipped), the heating and cooling parts, heating
    // sources, ventilation and its parts.
    void loadVar(const TStringList& List);
    // Serves the building space of a 0-based number; with a defined
    // geometry, every building space whose geometric space has that space
    // index, and the first plenum of the system's level.
    void AddSpace(int SpaceNo);
    // Serves Space: it joins the system's spaces and takes the system.
    void Attach(TOrvCustomBuildingSpace* Space);
    // Supplies Sys with outside air.
    void AddOutSideAirto(TOrvHvacCustomSystem* Sys);
    // Before the system leaves its list: its spaces, its supplier and the
    // systems it supplies forget it.
    void Unlink();

protected:
    // The hooks of the kinds; the engine systems override some of them.
    virtual void ExecuteZonal();
    virtual void ExecuteBaseBoard();
    virtual void ExecuteTerminalUnits();
    virtual void ExecuteWaterLoopHeatPump();
    virtual void ExecuteConstantVolume();
    virtual void ExecuteVariableVolume();
    virtual void ExecuteBuiltUp() {}
    virtual void ExecuteSingleZone();
    virtual void ExecuteMultiZone() {}
    virtual void ExecuteDualDuct() {}
    virtual void ExecuteSysAm();

    // The engine systems give their own heating and cooling parts in the place of the
    // model's.
    void SetSpecifications(std::unique_ptr<TOrvHvacCustomCoolingSystem> Cooling,
                           std::unique_ptr<TOrvHvacCustomHeatingSystem> Heating);

private:
    // The air a multizone system gives a thermal space: its share of the
    // flow by simulated cooling load, at least the space's outside air.
    double SpaceFlow(const TOrvCustomThermalSpace& Space) const;
    void InitPartsVar();
    void loadSpecVar(const TStringList& List, TOrvHvacCustomSpec& Part);
    void loadSourcesVar(const TStringList& List);
    void loadVentilationVar(const TStringList& List);
    // A message of this system, with its name and record.
    void AddMessage(TOrvMsgValidationList& To, int Code, QStringList Params = {}) const;

    TOrvCustomBuilding* FBuilding;
    std::unique_ptr<TOrvHvacCustomCoolingSystem> FCoolingSystem;
    std::unique_ptr<TOrvHvacCustomHeatingSystem> FHeatingSystem;
    QString FXMLID;
    QString FName;
    TOrvHvacCustomSystem* FsysAirMakeUp = nullptr;
    TOrvHvacSystemsView FsysOutsideAirTo;
    TOrvHvacSystems* FHvacSystems = nullptr;
    TOrvBuildingSpacesView FBuildingSpaces;
    TOrvThermalSpacesView FThermalSpaces;
    TOrvHvacSystemType FTypeOf;
    TOrvHvacVentilationSystem FVentilationSystem;
    double FSizingRatio = 1.0;
    int FIdxAirMakeUp = -1;
    TOrvHvacSystemType FSubType;
    const TOrvvarFile* FvSyst = nullptr;
    bool FsysCentral = false;
    bool FsysMultiZone = false;
    bool FsysBuiltUp = false;
    bool FsysDualDuct = false;
    bool FsysMakeUpAir = false;
    bool FsysIndirect = false;
    bool FsysVariable = false;
    TOrvCustomBuildingSpace* FPlenumBuildingSpace = nullptr;
    TOrvSimulatedHvacSystem* FSimulatedSystem = nullptr;
};
