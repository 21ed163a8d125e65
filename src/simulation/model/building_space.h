#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "simulation/model/cooking_spec.h"
#include "simulation/model/electrical_load.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/process_equipment.h"
#include "simulation/model/schedule_typed_lists.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/model/thermal_zone.h"

#include <QString>

#include <array>

class IOrvGeometricSpace;
class IOrvModelProject;
class TOrvCustomBuilding;
class TOrvHvacCustomSystem;

// The zone-type code of a kind of space ("CONDITIONED"...).
QString ZoneTypeCodeOf(TOrvBuildingSpaceType Type);
// The caption of a schedule type in the interface language.
QString ScheduleTypeCaption(TOrvScheduleType Type);
// The caption of a main heating source in the interface language.
QString MainSourceCaption(TOrvMnecbHeatingSource Source);

// One zone of a simulated building as the project document describes it:
// floor area, height, envelope, internal loads, set points, schedules and
// the HVAC system that serves it, all owned but the system (areas in ft²,
// lengths in ft, flows in cfm, temperatures in °F). Without a geometry it
// is cut into orientation zones and thermal spaces; with one, its geometric
// space makes its thermal space. The engine building spaces derive from it.
class TOrvCustomBuildingSpace : public TOrvObjectOfList
{
public:
    TOrvCustomBuildingSpace();
    explicit TOrvCustomBuildingSpace(TOrvCustomBuilding* Building, TOrvHvacCustomSystem* System = nullptr);
    ~TOrvCustomBuildingSpace() override;

    TOrvCustomBuilding* Building() const { return FBuilding; }
    // The building's project; none without a building.
    IOrvModelProject* Project() const;
    IOrvGeometricSpace* GeometricSpace() const;

    // Owned parts.
    TOrvOutsideWalls& OutsideWalls() { return FOutsideWalls; }
    const TOrvOutsideWalls& OutsideWalls() const { return FOutsideWalls; }
    TOrvOutsideWindows& OutsideWindows() { return FOutsideWindows; }
    const TOrvOutsideWindows& OutsideWindows() const { return FOutsideWindows; }
    TOrvRoof& Roof() { return FRoof; }
    const TOrvRoof& Roof() const { return FRoof; }
    TOrvFloor& Floor() { return FFloor; }
    const TOrvFloor& Floor() const { return FFloor; }
    TOrvUnderGround& UnderGround() { return FUnderGround; }
    const TOrvUnderGround& UnderGround() const { return FUnderGround; }
    TOrvRMaterial& MatRes() { return FMatRes; }
    const TOrvRMaterial& MatRes() const { return FMatRes; }
    TOrvRair& AirFilmRes() { return FAirFilmRes; }
    const TOrvRair& AirFilmRes() const { return FAirFilmRes; }
    TOrvCookingSpec& CookingSpec() { return FCookingSpec; }
    const TOrvCookingSpec& CookingSpec() const { return FCookingSpec; }
    TOrvElectricalLoad& ElectricalLoad() { return FElectricalLoad; }
    const TOrvElectricalLoad& ElectricalLoad() const { return FElectricalLoad; }
    TOrvExhaustSpec& ExhaustSpec() { return FExhaustSpec; }
    const TOrvExhaustSpec& ExhaustSpec() const { return FExhaustSpec; }
    TOrvProcessEquipment& Occupancy() { return Foccupancy; }
    const TOrvProcessEquipment& Occupancy() const { return Foccupancy; }
    TOrvProcessEquipment& Infiltration() { return FInfiltration; }
    const TOrvProcessEquipment& Infiltration() const { return FInfiltration; }
    TOrvProcessEquipment& Process() { return FProcess; }
    const TOrvProcessEquipment& Process() const { return FProcess; }
    TOrvScheduleListSpaceHT& HeatingSchedule() { return FHeatingSchedule; }
    TOrvScheduleListSpaceCL& CoolingSchedule() { return FCoolingSchedule; }
    TOrvThermalSpacesView& ThermalSpaces() { return FThermalSpaces; }
    const TOrvThermalSpacesView& ThermalSpaces() const { return FThermalSpaces; }
    TOrvThermalZones& ThermalZones() { return FThermalZones; }
    const TOrvThermalZones& ThermalZones() const { return FThermalZones; }

    // Settings.
    TOrvHvacCustomSystem* HvacSystem() const { return FHvacSystem; }
    // The HVAC system's own list of spaces comes with the system.
    void SetHVAC(TOrvHvacCustomSystem* System) { FHvacSystem = System; }
    int GetRefNo() const override { return FrefNo; }
    QString Name() const { return FName; }
    // "$" becomes "_", cut to 70 characters.
    void SetName(const QString& Value);
    QString XMLID() const { return FXMLID; }
    void SetXMLID(const QString& Value) { FXMLID = Value; }
    TOrvBuildingSpaceType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvBuildingSpaceType Value) { FTypeOf = Value; }
    TOrvMnecbHeatingSource MainSource() const { return FMainSource; }
    void SetMainSource(TOrvMnecbHeatingSource Value) { FMainSource = Value; }
    TOrvCustomBuildingSpace* OtherBuildingSpace() const { return FOtherBuildingSpace; }
    void SetOtherBuildingSpace(TOrvCustomBuildingSpace* Value) { FOtherBuildingSpace = Value; }
    double ZoneArea() const { return FZoneArea; }
    void SetZoneArea(double Value) { FZoneArea = Value; }
    double Height() const { return FHeight; }
    void SetHeight(double Value) { FHeight = Value; }
    double HeatingSetPoint() const { return FHeatingSetPoint; }
    void SetHeatingSetPoint(double Value) { FHeatingSetPoint = Value; }
    double CoolingSetPoint() const { return GetCoolingSetPoint(); }
    void SetCoolingSetPoint(double Value) { FCoolingSetPoint = Value; }
    double MinOutsideAir() const { return FMinOutsideAir; }
    void SetMinOutsideAir(double Value) { FMinOutsideAir = Value; }
    bool MinOutsideAirByArea() const { return FMinOutsideAirByArea; }
    void SetMinOutsideAirByArea(bool Value) { FMinOutsideAirByArea = Value; }
    double THZ1MinArea() const { return FTHZ1MinArea; }
    void SetTHZ1MinArea(double Value) { FTHZ1MinArea = Value; }
    double THZ2MinArea() const { return FTHZ2MinArea; }
    void SetTHZ2MinArea(double Value) { FTHZ2MinArea = Value; }
    double THZMaxDepth() const { return FTHZMaxDepth; }
    void SetTHZMaxDepth(double Value) { FTHZMaxDepth = Value; }
    double THZNormDepth() const { return FTHZNormDepth; }
    void SetTHZNormDepth(double Value) { FTHZNormDepth = Value; }
    bool ForceSingleZone() const { return FForceSinglezone; }
    void SetForceSingleZone(bool Value) { FForceSinglezone = Value; }
    bool NightSetBack() const { return FNightSetBack; }
    void SetNightSetBack(bool Value) { FNightSetBack = Value; }
    bool ElectronicThermostats() const { return FElectronicThermostats; }
    void SetElectronicThermostats(bool Value) { FElectronicThermostats = Value; }
    bool SCRRegulators() const { return FSCRRegulators; }
    void SetSCRRegulators(bool Value) { FSCRRegulators = Value; }
    bool RadiantFloor() const { return FRadiantFloor; }
    void SetRadiantFloor(bool Value) { FRadiantFloor = Value; }
    int Identity() const { return FIdentity; }
    void SetIdentity(int Value) { FIdentity = Value; }
    bool KindOf() const { return FIdentity != 0; }

    // Values.
    double Area() const { return GetArea(); }
    double Length() const { return GetLength(); }
    double Width() const { return GetWidth(); }
    QString Suffix() const { return u'.' + QString::number(RefNo()); }
    bool IsReal() const { return GetIsReal(); }
    bool IsDummy() const { return FTypeOf == TOrvBuildingSpaceType::bstDummy; }
    bool IsOk() const { return IsReal() && Area() > 0; }
    bool IsNonGeometric() const;
    bool IsPlenum() const;
    bool IsUnderGround() const;
    bool HasCooking() const { return FCookingSpec.Enabled(); }
    bool HasProcess() const { return FProcess.Enabled(); }
    double ExhaustFlow() const;
    double OAflow() const;
    double OutsideAirFlow() const;
    bool IsUnderFlow() const { return ExhaustFlow() > OAflow(); }
    // The outside air with the make-up system's recovery; 0 without one.
    double OutsideAirFlowRec() const { return GetOutsideAirFlowRec(); }
    double WindowToWallRatio(TOrvOrientation o) const;
    bool NeedWaterLoop(TOrvWaterLoopType Loop) const { return GetNeedWaterLoop(Loop); }
    double UnderSizingHours(int Mode) const { return GetUnderSizingHours(Mode); }
    // Served and 100 hours or more under-sized in that mode.
    bool IsUnderSizing(int Mode) const;
    // The heating set point less the system's cooling set temperature; with
    // the baseboard's, the terminal heat's adjustment. 0 without a system.
    double DeltaT1() const;
    double DeltaT2() const;
    double DeltaT3() const;

    // Schedules by type: the override identifier, else the space's own.
    QString ScheduleIdx() const { return FScheduleIdx; }
    void SetScheduleIdx(const QString& Value) { FScheduleIdx = Value; }
    QString OverrideScheduleIdx(TOrvScheduleType Type) const;
    void SetOverrideScheduleIdx(TOrvScheduleType Type, const QString& Value);
    bool HaveOverrideSchedule(TOrvScheduleType Type) const { return !OverrideScheduleIdx(Type).isEmpty(); }
    QString IndScheduleIdx(TOrvScheduleType Type) const;
    // "SY-" + identifier + "-" + type code; empty when either is empty.
    QString ScheduleName(TOrvScheduleType Type) const;
    // Named, but not in the model input file's library.
    bool HaveCustomSchedule(TOrvScheduleType Type) const;
    // In the schedule editor.
    bool CustomScheduleExists(TOrvScheduleType Type) const;
    // Its values sorted, its schedules, then the listings of its parts; the
    // building's messages stay as they were.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObjectOfList::Vlist;
    // The loads pass: the space's keys under its number as suffix, its
    // materials unless the geometry brings them, then infiltration,
    // occupancy, lighting and outlets, and process.
    void Execute() override;
    // A custom schedule goes to the calculation in its engine's form; a
    // library one is noted with its totals.
    virtual void AddSchedule(TOrvScheduleType Type);
    // The shared materials once per input file, the walls' materials and
    // the roof's when the space has one.
    virtual void ExecuteMat();
    // The systems pass, which the serving system runs: the set points, the
    // heating then cooling set-point schedules, the engine's own keys, then
    // every thermal space's pass.
    void ExecuteSystem();
    // What an engine's space adds to its systems pass; nothing here.
    virtual void ExecuteSystem2() {}

    // Thermal spaces: a new one of the calculation's class, in this space's,
    // the building's and the system's lists; none without a class for the
    // calculation or without a building to own it.
    TOrvCustomThermalSpace* NewThermalSpace();
    TOrvCustomThermalZone* NewThermalZone(TOrvOrientation Direction);

    // Readers of the model builder's name=value lists and the load
    // variable file's defaults.
    void ReadEnvelope(const TStringList& List);
    virtual void loadVar(const TStringList& List);
    virtual void InitVar();

    bool GetEnabled() const override;
    virtual void AddThermalSpaces();
    // Adds its messages to the building's lists; false when an error is added.
    virtual bool GetIsValid();
    virtual bool GetIsReal() const { return true; }
    virtual double GetArea() const;
    virtual double GetUnderSizingHours(int /*Mode*/) const { return 0; }
    virtual bool GetNeedWaterLoop(TOrvWaterLoopType Loop) const;
    virtual double GetLength() const;
    virtual double GetWidth() const;
    virtual double GetCoolingSetPoint() const { return FCoolingSetPoint; }
    // The outside air left once the make-up system's recovery has worked
    // on what the space does not exhaust; 0 without make-up air.
    virtual double GetOutsideAirFlowRec() const;
    // After a run: a heating then a cooling under-sizing check; a failed
    // heating check adds no cooling warning.
    virtual bool CheckUnderSizing();

protected:
    // CheckUnderSizing of a real space; without Heating only the cooling
    // check runs.
    bool CheckUnderSizingOf(bool Heating);
    // The zone of a direction; the EnergyPlus space makes its engine's zone.
    virtual std::unique_ptr<TOrvCustomThermalZone> MakeThermalZone(TOrvOrientation Direction);

private:
    bool ListedValidity();
    // The pool, counter and cold room the model builder's list gives the
    // space; and the loads of the space's pools, but under EnergyPlus.
    void loadEquipmentVar(const TStringList& List);
    void ExecutePoolLoads();
    // "SpaceName=", "XMLID=" and the parameters between them.
    QStringList MessageParams(const QStringList& Middle) const;
    bool CheckWindows();
    bool CheckSchedules();

    TOrvRair FAirFilmRes;
    double FZoneArea = 0;
    TOrvCustomBuilding* FBuilding = nullptr;
    TOrvCookingSpec FCookingSpec;
    double FCoolingSetPoint = 0;
    TOrvElectricalLoad FElectricalLoad;
    TOrvFloor FFloor;
    double FHeatingSetPoint = 0;
    double FHeight = 0;
    TOrvHvacCustomSystem* FHvacSystem = nullptr;
    QString FScheduleIdx;
    TOrvRMaterial FMatRes;
    double FMinOutsideAir = 0;
    QString FName;
    TOrvProcessEquipment Foccupancy;
    TOrvOutsideWalls FOutsideWalls;
    TOrvOutsideWindows FOutsideWindows;
    TOrvRoof FRoof;
    TOrvUnderGround FUnderGround;
    TOrvThermalSpacesView FThermalSpaces;
    double FTHZ1MinArea = 0;
    double FTHZ2MinArea = 0;
    double FTHZMaxDepth = 0;
    double FTHZNormDepth = 0;
    bool FNightSetBack = false;
    bool FElectronicThermostats = false;
    bool FSCRRegulators = false;
    bool FRadiantFloor = false;
    TOrvScheduleListSpaceHT FHeatingSchedule;
    TOrvScheduleListSpaceCL FCoolingSchedule;
    QString FXMLID;
    TOrvExhaustSpec FExhaustSpec;
    TOrvCustomBuildingSpace* FOtherBuildingSpace = nullptr;
    TOrvMnecbHeatingSource FMainSource = TOrvMnecbHeatingSource::chsOther;
    std::array<QString, ScheduleTypeCount> FOverrideScheduleIdx;
    bool FForceSinglezone = false;
    TOrvThermalZones FThermalZones;
    int FIdentity = 0;
    TOrvProcessEquipment FInfiltration;
    bool FMinOutsideAirByArea = false;
    TOrvProcessEquipment FProcess;
    TOrvBuildingSpaceType FTypeOf = TOrvBuildingSpaceType::bstUndefined;
};

// The project of a space's building; none without space or building.
IOrvModelProject* ProjectOf(const TOrvCustomBuildingSpace* Space);
