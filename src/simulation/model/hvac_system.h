#pragma once

#include "framework/model/orv_object.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/hvac_system_types.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/hvac_ventilation.h"
#include "simulation/model/thermal_spaces.h"

class TOrvCustomBuilding;
class TOrvvarFile;
class TStringList;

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
    // The plenum space of the system's level; none without a geometry.
    TOrvCustomBuildingSpace* PlenumBuildingSpace() const { return FPlenumBuildingSpace; }
    // The system variable file of the type; none until the kind flags are set.
    const TOrvvarFile* vSyst() const { return FvSyst; }

    // Serves at least one building space.
    bool GetEnabled() const override;
    QString GetTag() const override;
    // "SYS" and the type number.
    QString SystemTag() const;
    virtual QString GetNameSection() const;
    virtual bool GetGoAutoSize() const { return true; }
    // The defaults of the system variable file (the kind flags for now).
    virtual void InitVar();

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

    // The system of the same document record in the other building of the
    // rule, or none; a new system has none.
    TOrvHvacCustomSystem* OtherSystem() const;
    bool IsNew() const { return OtherSystem() == nullptr; }
    // Its twin serves as many spaces, and each served space's twin is
    // served by a system of this record.
    bool HasSameSpaces() const;

    // Its own settings, from the list of its variable file: make-up air
    // index, name, record, served spaces (1-based numbers, at most 99; an
    // item that is no number is skipped) and ventilation supply.
    void loadVar(const TStringList& List);
    // Serves the building space of a 0-based number; with a defined
    // geometry, every building space whose geometric space has that space
    // index, and the first plenum of the system's level.
    void AddSpace(int SpaceNo);
    // Supplies Sys with outside air.
    void AddOutSideAirto(TOrvHvacCustomSystem* Sys);
    // Before the system leaves its list: its spaces, its supplier and the
    // systems it supplies forget it.
    void Unlink();

private:
    void Attach(TOrvCustomBuildingSpace* Space);

    TOrvCustomBuilding* FBuilding;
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
};
