#pragma once

#include "document/building/building_sections.h"
#include "document/core/document_navigation.h"
#include "document/core/project_routines.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/zones/system_elements.h"
#include "document/zones/zone_record_children.h"
#include "document/zones/zone_refrigeration.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_types.h"

#include <QString>
#include <QStringView>

#include <vector>

// The zones, HVAC systems, boiler and chiller groups and plenums of a
// building description, as far as the building and its study use them.
// Every named value of an item is a value element.

class TXMLVocation;

class TXMLValueRecord : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override
    {
        return &TXMLNodeFactoryOf<TXMLElementVokelle>;
    }
    // The "Id" text that matches items of the two buildings.
    QString Get_Id() { return ChildNode(u"Id")->Text(); }
    // A named value of the item (created when absent).
    TXMLElementVokelle* Value(QStringView Tag) { return As<TXMLElementVokelle>(ChildNode(Tag)); }
    // A value or text read without creating its child: 0, false or empty
    // when absent.
    double PeekNumber(QStringView Tag) const;
    int PeekInteger(QStringView Tag) const;
    bool PeekFlag(QStringView Tag) const;
    QString PeekText(QStringView Tag) const;
    // The "Id" and "CVC" texts, read the same way. The look-ups by
    // identifier and by system read them for every item of a building: the
    // child found is kept while it lives, as a slot keeps its child, so an
    // item's other children are not searched again.
    QString PeekId() const { return PeekKept(FIdChild, u"Id"); }
    QString PeekCVC() const { return PeekKept(FCVCChild, u"CVC"); }

private:
    QString PeekKept(TXMLNode*& Kept, QStringView Tag) const;
    mutable TXMLNode* FIdChild = nullptr;
    mutable TXMLNode* FCVCChild = nullptr;
};

// A zone, an HVAC system, a boiler or a chiller group: its building lies
// `Levels` elements above it.
template <int Levels> class TXMLBuildingItem : public TXMLValueRecord
{
public:
    // None when the item is not where its kind lies.
    TXMLVocation* GetVocation() const;
    // The project type of the building's study: new construction when its
    // "New" is set, else existing building.
    TOrvProjectType GetProjectType() const;
};

// A "Data" list: every child is an item of class T; item 0 is the template.
template <class T> class TXMLItemList : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override { return &TXMLNodeFactoryOf<T>; }
    int Count() const { return ChildElementCount(); }
    // None outside the list.
    T* Get_Item(int Index) const
    {
        const std::vector<TXMLNode*> items = ChildElements();
        return Index >= 0 && Index < static_cast<int>(items.size())
                   ? As<T>(items[static_cast<std::size_t>(Index)])
                   : nullptr;
    }
};

class TXMLCVC;
class TXMLZoneContainer;

class TXMLZone : public TXMLBuildingItem<5>
{
public:
    ORV_XML_CHILDREN(TXMLZone, TXMLZONE_CHILDREN)

    // The table's classes; every other child is a value element.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    // The zone of the same "Id" in the other building or in Building, as
    // FindCompanionZone finds it.
    TXMLNode* FindCompanion(TXMLNode* Building) override;

    // Filled in when first read: the number of the schedule code
    // "ZonesScheduleIdx" (raising for an unknown code, nothing created
    // then); 0; the number of "ZonesNewAir".
    TXMLElementVokelle* Get_ZonesSchedulesGroup();
    TXMLElementVokelle* Get_ZonesNbPlace();
    TXMLEC_NewAirPerOccupant* Get_ZonesNewAirPerOccupant();
    // -1 unless the text is a whole number.
    int Get_ZonesGeometryIndex();
    void Set_ZonesGeometryIndex(int value);

    bool IsDensityBelowLimit();
    // Terminal 1442, or 1444 on heat-pump energy 1416.
    bool IsHeatPumpTerminal();
    // The schedule code is one of those with a night set-back (any case).
    bool IsSetBackSchedule();
    TXMLZoneContainer* GetCategory() const;
    // The system of the building named by "CVC"; none when empty or unknown.
    TXMLCVC* GetCVCSystem();
    int GetResetTerminalType() const { return 0; }
    int GetResetPerimeterType() const { return 0; }
    // Only a heat-pump terminal (1442) refuses perimeter type 1470.
    bool IsPerimeterTypeValidForTerminal();
    bool HasCompanion() { return FindCompanion(nullptr) != nullptr; }
    // The zone with the same "Id" in the other building; none.
    TXMLZone* CompanionZone() { return dynamic_cast<TXMLZone*>(FindCompanion(nullptr)); }

    // ---- the zone in its list ----
    // Each starts in the reference building and repeats on the companion.
    // A zone leaves its system before it leaves its list.

    // A read-only zone and a zone of the proposed building are not deleted.
    bool Delete(bool Confirm);
    // An empty name is asked for (a read-only zone keeps its "§ " mark);
    // the trimmed name goes to the companion too. A zone of the proposed
    // building is not renamed.
    bool Rename(const QString& NewName);
    // A copy appended to the list with its own "Id" (the companion's copy
    // takes the same), not read-only, of no system, its terminal reset when
    // it needs a system.
    TXMLZone* Duplicate();
    // Other's figures added into this zone, which Other leaves; only within
    // one category.
    bool MergeWith(TXMLZone* Other);
    // Heated by an electric or hot-water terminal, without gas or propane
    // cooking, and without display cases dehumidified by gas (3201);
    // creates nothing.
    bool IsElectricOrHotWater() const;
    double GetTotalWallArea();
    double GetTotalWindowArea();
    // The floor in contact with the ground: the slab on grade when the zone
    // has one, else the basement floor when it has one, else 0.
    // Reading it creates nothing.
    double GetGroundContactArea() const;
    double GetElectricCookingPower();
    // Natural gas plus propane.
    double GetFuelCookingPower();
    // The zone keeps its range-hood flow: there is nothing to propose.
    bool ComputeProposedRangeHoodFlow() { return false; }
    // A cooking power or a cooking exhaust flow above 0; creates nothing.
    bool HasCooking() const;
    // Perimeter type 1471, else a terminal on electricity (1411).
    bool IsHeatedByElectricity();
    // The same, heat-pump terminals and heat-pump energy (1416) included.
    bool IsHeatedByElectricityOrHeatPump();
    bool IsNightSetBackAllowed();
    bool IsLightingControlAllowed();
    // The zone of a "CHILLED_COUNTER" category that leads its list
    // (position 1), respectively any zone of a "WALK_IN_COOLER" category, on
    // a system that can carry in-zone refrigeration.
    bool CanHoldChilledCounters();
    bool CanHoldWalkInCoolers();
    // The same for a "POOL" category.
    bool CanHavePool();
    // A pool of some area in a zone of some area on a single-zone system of
    // the MB kind, not of the air kind.
    bool IsPoolOnMBSystem();

    // ---- the HVAC system that serves the zone ----
    // Leaves the list (and counter) of its system, joins the system Id
    // directly or indirectly, writes "CVC"; then, on a system that served
    // zones already, a PZ system (not make-up air) gives the terminal
    // settings of its other zone; else the terminals that the system does
    // not allow are reset.
    void AssignHVACSystem(const QString& Id, bool Indirect);
    // The steps after the link for the zone's current system.
    void RefreshFromHVACSystem();
    bool IsTerminalTypeValidForSystem();
    bool IsTerminalEnergyValidForType();
    int GetDefaultTerminalEnergy();
    // Each writes the identifier and the entry's description in the
    // interface language (an identifier the list lacks raises once the
    // number is written).
    void SetPerimeterHeatingType(int Id);
    void SetTerminalHeatingType(int Id);
    void SetTerminalHeatingEnergy(int Id);
    bool HasHeating();
    bool HasCooling();
    // Heating (to 1 decimal) and cooling (to 2) efficiencies of the
    // terminal from the simulation project; -1 for a type without.
    bool GetDefaultTerminalEfficiencies(double& Heating, double& Cooling);
    // Those defaults as the defaults and the programme numbers of the
    // terminal efficiencies.
    bool ApplyDefaultTerminalEfficiencies();

    // ---- envelope ----
    // The reference insulations for the zone's main energy (and roof type)
    // and the study's weather station, to two decimals; negative when the
    // lookup failed.
    double GetDefaultRoofInsulation();
    double GetDefaultWallInsulation();
    // The default as the number, unless Force is off and the user changed
    // the value ("PropChanged"); a failed lookup writes nothing.
    bool ApplyDefaultRoofInsulation(bool Force);
    bool ApplyDefaultWallInsulation(bool Force);
    // The user's conductance for a user-defined glazing (1399), else the
    // glazing type's; -1 for an unknown type.
    double GetWindowUN();
    double GetWindowUE();
    double GetWindowUS();
    double GetWindowUW();
    double GetReferenceWindowU();
    // Some window area, of a known glazing whose conductance is at most 90 %
    // of the reference one.
    bool IsEfficientWindowN();
    bool IsEfficientWindowE();
    bool IsEfficientWindowS();
    bool IsEfficientWindowW();
    int GetEfficientWindowCount();
    // Floor, walls of ten times the floor's side, windows as a share of
    // them, roof and slab; perimeter heating on electricity when asked.
    void QuickSetup(int WindowPercent, bool Perimeter, double FloorArea, double RoofArea, double SlabArea);

    // ---- occupancy, cooking and the category ----
    // In an "EXPLOITATION" category: the fresh air differs from the rate of
    // the side that the density chooses.
    bool IsNewAirChanged();
    // Plug load, fresh-air side, rates and density within bounds.
    void NormalizeOccupancy();
    // In an existing building, the proposed twin's electric cooking power
    // after the replacements; false otherwise or without both twins.
    bool ComputeProposedCookingPower();
    // The cooking becomes a process load of its dominant energy and its
    // exhaust joins the zone's; the cooking is then cleared.
    void ConvertCookingToProcess();
    // Lighting, insulations and controls back to the reference values.
    void ResetToReferenceDefaults();
    // What the zone's category forbids: systems, pools, cooking, exhaust.
    void ApplyCategoryRules();

    // ---- lighting ----
    // In an existing building, the final lamp split and the density of the
    // reference zone and of its proposed twin; false otherwise or without
    // both twins.
    bool ComputeLightingInventory();
    // The share of the lighting energy that the zone's controls save.
    double GetLightingControlSavings();
    // A new building's density once its incandescent share is replaced,
    // never above the default density.
    double GetLightingDensityAfterReplacement();

    // ---- the value check ----
    // Every value into its range with its default, list choices repaired,
    // the ground contact kept exclusive, a link to a system that is gone
    // dropped, then the proposed figures that follow from the reference
    // building computed again. An unknown list or schedule code raises and
    // ends the check.
    void CheckValues();

private:
    double WindowU(int Side);
    bool IsEfficientWindow(int Side);
    void ApplySystemTerminals(TXMLCVC* System, bool ServedAlready);
    bool IsFirstZoneOnMBSystem(bool (TXMLZoneContainer::*Option)());
};

// A zone list: item 0 is the category's template zone.
class TXMLDataContainer : public TXMLItemList<TXMLZone>
{
public:
    // The zone at that position, the template included.
    TXMLZone* Get_Zone(int Index) const { return Get_Item(Index); }
    TXMLZone* Add();
    TXMLZone* Insert(int Index);
    int GetRealZoneCount() const { return Count() - 1; }
    // The additional display cases of the real zones other than ZoneId.
    int GetChilledCounterCountExcept(const QString& ZoneId) const;
    // Below the category's maximum and 9999, in the reference building:
    // zones are created there only.
    bool CanAddZone();
    // A copy of the template named Name (asked for when empty: none when
    // cancelled), with a new "Id", read-only when asked; with Mirror its
    // copy (same "Id") joins the companion list. In a new building both
    // take the reference insulations. None, after a warning, when
    // CanAddZone refuses; none, silently, for a list without its template.
    TXMLZone* AddZone(const QString& Name, bool ReadOnly, bool Mirror);
    // A copy of Source joins the list, of no system and its terminal reset
    // when it needs one; with Synchronise it takes the list template's
    // defaults and, from the reference building, Source's companion joins
    // the companion list the same way. RemoveSource takes Source out of its
    // list: the pair moves a zone. False without a source.
    bool AttachZone(TXMLZone* Source, bool RemoveSource, bool Synchronise);
    // The value check of every real zone, in list order.
    void CheckZoneValues();
};

// A zone category: its zones and option flags.
class TXMLZoneContainer : public TXMLNode
{
public:
#define TXMLZONECONTAINER_CHILDREN(X)                                                                        \
    X(Integer, Index, void)                                                                                  \
    X(Text, DisplayName, void)                                                                               \
    X(Text, DisplayNameEn, void)                                                                             \
    X(Integer, MinOccurs, void)                                                                              \
    X(Text, Options, void)                                                                                   \
    X(List, Data, TXMLDataContainer)
    ORV_XML_CHILDREN(TXMLZoneContainer, TXMLZONECONTAINER_CHILDREN)

    // 9999 when empty or not a number.
    int Get_MaxOccurs();
    void Set_MaxOccurs(int value);

    // The "|"-separated NAME=value flags of "Options": a flag is set when
    // its value is exactly "1"; a setter writes its own pair and keeps the
    // others. SCHEDULE_GRP is a whole number (0 when absent).
#define ORV_ZONE_OPTION_Flag(Name)                                                                           \
    bool Get_##Name()                                                                                        \
    {                                                                                                        \
        return GetDelimitedFlag(Get_Options(), QStringLiteral(#Name));                                       \
    }                                                                                                        \
    void Set_##Name(bool value)                                                                              \
    {                                                                                                        \
        QString options = Get_Options();                                                                     \
        Set_Options(SetDelimitedFlag(options, QStringLiteral(#Name), value));                                \
    }
#define ORV_ZONE_OPTION_Integer(Name)                                                                        \
    int Get_##Name()                                                                                         \
    {                                                                                                        \
        return GetDelimitedInteger(Get_Options(), QStringLiteral(#Name));                                    \
    }                                                                                                        \
    void Set_##Name(int value)                                                                               \
    {                                                                                                        \
        QString options = Get_Options();                                                                     \
        Set_Options(SetDelimitedInteger(options, QStringLiteral(#Name), value));                             \
    }
#define ORV_ZONE_OPTION_(Kind, Name) ORV_ZONE_OPTION_##Kind(Name)
#define TXMLZONECONTAINER_OPTIONS(X)                                                                         \
    X(Flag, POOL)                                                                                            \
    X(Flag, CORRIDOR)                                                                                        \
    X(Flag, CHAMBRE)                                                                                         \
    X(Flag, CHILLED_COUNTER)                                                                                 \
    X(Flag, WALK_IN_COOLER)                                                                                  \
    X(Flag, NOCOOKING)                                                                                       \
    X(Flag, COOKING)                                                                                         \
    X(Flag, NOEXHAUST)                                                                                       \
    X(Flag, NO_HVAC_SHARING)                                                                                 \
    X(Flag, NO_CO2)                                                                                          \
    X(Flag, NO_CENTRAL_COMMAND)                                                                              \
    X(Flag, NO_PEBC)                                                                                         \
    X(Flag, NO_LIGHTING_REG)                                                                                 \
    X(Flag, NO_NIGHT_SET_BACK)                                                                               \
    X(Flag, EXPLOITATION)                                                                                    \
    X(Integer, SCHEDULE_GRP)                                                                                 \
    X(Flag, NB_PLACE)                                                                                        \
    X(Flag, NO_LIGHTING_CENTRAL_COMMAND)                                                                     \
    X(Flag, PLENUM)                                                                                          \
    X(Flag, CUSTOM)
    TXMLZONECONTAINER_OPTIONS(ORV_ZONE_OPTION_)

    // The flag of one of the keywords above; creates nothing.
    bool HasOption(QStringView Keyword) const;
    // Removes the category, its zones leaving their systems first; from the
    // reference building its companion goes too.
    void DeleteCategory();
};

class TXMLZoneCategoryDataContainer : public TXMLItemList<TXMLZoneContainer>
{
public:
    // The category at that position, the template included.
    TXMLZoneContainer* GetZoneCategory(int Index) const { return Get_Item(Index); }
    TXMLZoneContainer* Add();
    TXMLZoneContainer* Insert(int Index);
    // Every real zone passes its electric or hot-water test.
    bool AreAllZonesElectricOrHotWater() const;

    // The look-ups, aggregates and presence tests read the real categories
    // and zones (from position 1) and create nothing: a missing value
    // counts as 0, a missing text as empty.

    // Exact, case-sensitive; an empty Id finds nothing.
    TXMLZone* FindZoneById(const QString& Id) const;
    // "§ " (the read-only mark) is removed from both names first; exact,
    // case-sensitive; an empty name finds nothing.
    TXMLZone* FindZoneByName(const QString& Name) const;
    // From the template category on; 0 finds nothing.
    TXMLZoneContainer* FindCategoryByIndex(int Index) const;
    // The real zone at a 0-based position over the categories in order.
    TXMLZone* GetZone(int Position) const;
    // The first zone of the system other than ZoneId.
    TXMLZone* FindOtherZoneOfCVC(const QString& CVCId, const QString& ZoneId) const;
    // On equal areas the first met stays.
    TXMLZone* GetLargestZoneOfCVC(const QString& CVCId) const;
    // The N-th zone of the system (0-based): any, served directly
    // ("IsIndirectCVC" 0 or below) or indirectly (above 0).
    TXMLZone* GetZoneOfCVC(const QString& CVCId, int N) const;
    TXMLZone* GetDirectZoneOfCVC(const QString& CVCId, int N) const;
    TXMLZone* GetIndirectZoneOfCVC(const QString& CVCId, int N) const;
    int CountZonesOfCVC(const QString& CVCId, int& Direct, int& Indirect) const;
    int GetZoneCount() const;
    // The additional display cases of the real zones other than ZoneId, in
    // the categories with "CHILLED_COUNTER".
    int GetChilledCounterCount(const QString& ZoneId) const;

    // The zones of a PZ system (not make-up air) other than Source take
    // Source's terminal settings, through the setters.
    void SyncTerminalsOfCVC(const QString& CVCId, TXMLZone& Source);
    // Every zone of the system leaves it.
    void UnassignCVC(const QString& CVCId);
    // A new building's zones and systems in one step, in both buildings:
    // a category without zones gets one named after it, every zone takes
    // the quick set-up of Area (shared among the categories with
    // DivideByCategory; with SplitFirstLast the slab under the first zone
    // only, the roof over the last only) and joins, by Mode, the one
    // system of the building (1: type 1217, not the zones of "POOL" or
    // "NO_HVAC_SHARING" categories) or a system of its own (2: type 1213);
    // another mode makes no system. The air flow rate of a system grows by
    // the area of each zone it serves. Dividing among no category changes
    // nothing.
    void AssignDefaultHVACSystems(bool DivideByCategory, bool SplitFirstLast, double Area, int WindowPercent,
                                  int Mode, bool Perimeter, bool CoolingEnabled);
    // The heat-pump terminals (1442) take their default efficiencies: as
    // the numbers in the reference building of an existing one, else as
    // the defaults.
    void ResetTerminalEfficiencies();
    // The value check of every real zone, category by category.
    void CheckZoneValues();

    double GetTotalZoneArea() const;
    bool GetHasCooking() const;
    double GetTotalExhaustFlow() const;
    // A terminal (1442 to 1445) without a system.
    bool GetHasUnservedTerminalZone() const;
    // Perimeter heating without terminal and without a system.
    bool GetHasUnservedPerimeterZone() const;
    bool GetHasChilledCounters() const;
    bool GetHasWalkInCoolers() const;
    bool GetHasPool() const;
    double GetFloorArea() const { return GetTotalZoneArea(); }
    double GetGroundContactArea() const;
    double GetRoofArea() const;
    // A ratio is 0 when its denominator is not above 0.
    double GetRoofToGroundRatio() const;
    double GetFloorToRoofRatio() const;
    double GetFloorToGroundRatio() const;
    double GetNorthSouthWallRatio() const;
    double GetEastWestWallRatio() const;
    // Window over wall area, north, east, south and west.
    bool GetWindowToWallRatios(double& North, double& East, double& South, double& West) const;
    bool GetWallAreas(double& North, double& East, double& South, double& West) const;
    // The square root of the wall area over the floor area.
    double GetWallShapeFactor() const;

    // Real zones in category order.
    std::vector<TXMLZone*> RealZones() const;
};

// "Zones": the categories of a building. The envelope figures and tests
// answer through the collection.
class TXMLZoneCategoryContainer : public IXMLZoneCategoryContainer
{
public:
#define TXMLZONECATEGORYCONTAINER_CHILDREN(X)                                                                \
    X(Integer, Index, void)                                                                                  \
    X(Integer, MinOccurs, void)                                                                              \
    X(List, ZoneCategoryData, TXMLZoneCategoryDataContainer)
    ORV_XML_CHILDREN(TXMLZoneCategoryContainer, TXMLZONECATEGORYCONTAINER_CHILDREN)

    // 9999 when empty or not a number.
    int Get_MaxOccurs();
    void Set_MaxOccurs(int value);

    // The value check of every real zone.
    void CheckValues() override;
    bool HasExploitationOption(TXMLNode* Category) override;
    bool IsNewAirChanged(TXMLNode* Zone) override;
    // Every real zone is electric or hot-water heated.
    bool IsAllElectric() override;
    // The zones whose "CVC" is SystemId take again what they take from
    // their system (after a change of its type).
    void RefreshZonesOfSystem(const QString& SystemId);
    // Real zones in category order; none added.
    std::vector<TXMLZone*> RealZones() const;
    // Those whose "CVC" is SystemId.
    std::vector<TXMLZone*> ZonesOfSystem(const QString& SystemId) const;

    double GetTotalZoneArea() override;
    double GetRoofToGroundRatio() override;
    double GetNorthSouthWallRatio() override;
    double GetEastWestWallRatio() override;
    void GetWallAreas(double& North, double& East, double& South, double& West) override;
    void AssignDefaultHVACSystems(bool DivideByCategory, bool SplitFirstLast, double Area, int WindowPercent,
                                  int Mode, bool Perimeter, bool CoolingEnabled) override;

private:
    // The collection when the building has one; reading creates nothing.
    const TXMLZoneCategoryDataContainer* Categories() const;
};

// A plenum: a space of the building geometry that is not a zone.
class TXMLPlenum : public TXMLNode
{
public:
#define TXMLPLENUM_CHILDREN(X)                                                                               \
    X(Text, DisplayName, void)                                                                               \
    X(Text, Id, void)
    ORV_XML_CHILDREN(TXMLPlenum, TXMLPLENUM_CHILDREN)

    // -1 unless the text is a whole number.
    int Get_GeometryIndex();
    void Set_GeometryIndex(int value);
};
using IXMLPlenum = TXMLPlenum;

// "Plenums": every child is a "Plenum".
class TXMLPlenumContainer : public IXMLPlenumContainer
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override { return &TXMLNodeFactoryOf<TXMLPlenum>; }
    int Count() const { return ChildElementCount(); }
    // None outside the list.
    TXMLPlenum* Get_Plenum(int Index) const;
    TXMLPlenum* Add();
    TXMLPlenum* Insert(int Index);
};

// The three coils of a system, as the energy elements name them.
enum TOrvCoilKind
{
    ckPreheating = 0,
    ckHeating = 1,
    ckHumidifier = 2,
};

// A supply duct of a system ("CVCCentralDuct1" or "CVCCentralDuct2"): four
// temperatures whose defaults depend on which duct it is.
class TXMLCVCDuct : public TXMLValueRecord
{
public:
#define TXMLCVCDUCT_CHILDREN(X)                                                                              \
    X(Value, HighIntakeTemperature, TXMLElementVokelle)                                                      \
    X(Value, LowIntakeTemperature, TXMLElementVokelle)                                                       \
    X(Value, HighExteriorTemperature, TXMLElementVokelle)                                                    \
    X(Value, LowExteriorTemperature, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLCVCDuct, TXMLCVCDUCT_CHILDREN)

    void CheckDuctValues();
    // The four temperatures take the duct's defaults as a user's values
    // would (their change events fire) and lose their "changed" mark.
    void ResetDuctValues();
};
using IXMLCVCDuct = TXMLCVCDuct;

// An HVAC system of a building ("CVC"/"Data"/"DataItem"). The zones name
// the system that serves them; the system keeps the "Id"s of the zones it
// serves, directly and indirectly, as last rebuilt and kept in step by the
// zones' assignments. Zones are found by "Id" when read, so a zone freed
// without being unassigned leaves no dangling entry.
class TXMLCVC : public TXMLBuildingItem<3>
{
public:
#define TXMLCVC_CHILDREN(X)                                                                                  \
    X(Integer, IsTemplate, void)                                                                             \
    X(Integer, Index, void)                                                                                  \
    X(Text, DisplayName, void)                                                                               \
    X(Value, SystemType, TXMLEC_CVC_SystemType)                                                              \
    X(Value, CVCCentralPreheatingEnabled, TXMLElementVokelle)                                                \
    X(Value, CVCCentralHeatingEnabled, TXMLElementVokelle)                                                   \
    X(Value, CVCCentralCoolingEnabled, TXMLElementVokelle)                                                   \
    X(Value, CVCCentralCoolingSystem, TXMLEC_CVC_COOLING_SYSTEM)                                             \
    X(Value, CVCCentralCoolingDeshumidification, TXMLElementVokelle)                                         \
    X(Value, CVCCentralExhaustAirVentilator, TXMLElementVokelle)                                             \
    X(Text, CVCCentralExhaustAirPlenumID, void)                                                              \
    X(Value, CVCCentralAirHeatRecoveryEnabled, TXMLElementVokelle)                                           \
    X(Value, CVCCentralAirHumidifierEnabled, TXMLElementVokelle)                                             \
    X(Value, CVCCentralPreheatingCapacity, TXMLElementVokelle)                                               \
    X(Value, CVCCentralPreheatingEfficiency, TXMLEC_CVC_PREHEATING_EFFICIENCY)                               \
    X(Value, CVCCentralPreheatingSetpoint, TXMLElementVokelle)                                               \
    X(Value, CVCCentralHeatingCapacity, TXMLElementVokelle)                                                  \
    X(Value, CVCCentralHeatingCapacityAutosize, TXMLElementVokelle)                                          \
    X(Value, CVCCentralHeatingEfficiency, TXMLEC_CVC_HEATING_EFFICIENCY)                                     \
    X(Value, CVCCentralCoolingPower, TXMLElementVokelle)                                                     \
    X(Value, CVCCentralCoolingEfficiency, TXMLElementVokelle)                                                \
    X(Value, CVCCentralCoolingDeshumidificationSetpoint, TXMLElementVokelle)                                 \
    X(Value, CVCCentralCoolingCapacity, TXMLElementVokelle)                                                  \
    X(Value, CVCCentralCoolingCapacityAutosize, TXMLElementVokelle)                                          \
    X(Value, CVCCentralAirFlowRate, TXMLElementVokelle)                                                      \
    X(Value, CVCCentralAutomaticAirFlowRate, TXMLElementVokelle)                                             \
    X(Value, CVCCentralFreshAir, TXMLElementVokelle)                                                         \
    X(Value, CVCCentralAirHumidifierSetPoint, TXMLElementVokelle)                                            \
    X(Value, CVCCentralPreheatingEnergy, TXMLEC_CVC_PREHEATING_ENERGY)                                       \
    X(Value, CVCCentralHeatingEnergy, TXMLEC_CVC_HEATING_ENERGY)                                             \
    X(Value, CVCCentralAirHeatRecoveryType, TXMLEC_CVC_AIR_HEAT_RECOVERY_TYPE)                               \
    X(Value, CVCCentralAirHumidifierEnergy, TXMLEC_CVC_HUMIDIFIER_ENERGY)                                    \
    X(Value, CVCCentralAirHumidifierEfficiency, TXMLEC_CVC_HUMIDIFIER_EFFICIENCY)                            \
    X(Value, CVCCentralRegulation, TXMLEC_CVC_Regulation)                                                    \
    X(Value, CVCCentralHeatingIntakeTemperature, TXMLElementVokelle)                                         \
    X(Value, CVCCentralCoolingIntakeTemperature, TXMLElementVokelle)                                         \
    X(Value, CVCCentralStaticPressure, TXMLElementVokelle)                                                   \
    X(Value, CVCCentralReturnStaticPressure, TXMLElementVokelle)                                             \
    X(Value, CVCCentralAirHeatRecoveryEfficiency, TXMLElementVokelle)                                        \
    X(Value, CVCCentralAirMinimumRelativeHumidity, TXMLElementVokelle)                                       \
    X(Element, CVCCentralDuct1, TXMLCVCDuct)                                                                 \
    X(Element, CVCCentralDuct2, TXMLCVCDuct)                                                                 \
    X(Value, CVCCentralInputAirTemperatureMode, TXMLElementVokelle)                                          \
    X(Value, CVCCentralOutSideAirCO2Sensor, TXMLElementVokelle)                                              \
    X(Value, CVCCentralOutsideAirControl, TXMLElementVokelle)                                                \
    X(Value, CVCCentralVentilationSetPointReset, TXMLElementVokelle)                                         \
    X(Value, CVCCentralVentilationFanCurve, TXMLElementVokelle)                                              \
    X(Integer, IsIndirectAssigned, void)                                                                     \
    X(Integer, IsAssigned, void)                                                                             \
    X(Integer, ProposedChanged, void)                                                                        \
    X(Value, Comment, TXMLElementVokelle)                                                                    \
    X(Text, Id, void)
    ORV_XML_CHILDREN(TXMLCVC, TXMLCVC_CHILDREN)

    // The table's classes; every other child is a value element.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionCVC(this, Building); }
    // The system with the same "Id" in the other building; none.
    TXMLCVC* CompanionCVC()
    {
        return dynamic_cast<TXMLCVC*>(FindCompanion(nullptr));
    }
    bool HasCompanion()
    {
        return FindCompanion(nullptr) != nullptr;
    }
    // The copy of a system of the reference building in the proposed one:
    // it is deleted and renamed only with its original.
    bool IsProposedCopy();

    // The proposed copy was changed on its own ("ProposedChanged").
    bool GetIsProposedChanged()
    {
        return Get_ProposedChanged() != 0;
    }
    void SetIsProposedChanged(bool Flag)
    {
        Set_ProposedChanged(Flag ? 1 : 0);
    }

    // The identifier of "SystemType" (low 16 bits).
    int SystemTypeId() const;
    bool IsUndefinedKind() const;
    bool IsPZKind() const;
    bool IsMZKind() const;
    bool IsAirKind() const;
    bool IsIndKind() const;
    bool IsDDuctKind() const;
    bool IsAirOrIndKind() const;
    bool IsMBKind() const;
    bool IsAssemKind() const;
    bool IsVariableFlow() const;
    bool IsConstantFlow() const;
    // "CVCCentralCoolingSystem" is not 1; "SystemType" is not 2006.
    bool IsCoolingSystemNotKind1() const;
    bool IsNotKind2006() const;
    // A packaged multi-zone system of neither the induction nor the make-up
    // air kind: the one that in-zone refrigeration may sit on.
    bool CarriesRefrigeration() const
    {
        return IsMBKind() && IsMZKind() && !IsIndKind() && !IsAirKind();
    }
    // The cooling runs through a chilled-water coil: neither a cooling system
    // of kind 1 nor a system of type 2006, which cool on their own.
    bool UsesChilledWaterCoil() const { return IsCoolingSystemNotKind1() && IsNotKind2006(); }

    // Heating, enabled preheating and enabled humidifier use electricity or
    // hot water only.
    bool UsesElectricityOrHotWaterOnly();
    // No coil on natural gas while another is on propane.
    bool AreEnergiesConsistent();
    // The real zones of the building that name the system.
    std::vector<TXMLZone*> ServedZones();
    // Real zones naming the system, served directly ("IsIndirectCVC" 0 or
    // below), respectively indirectly; read from the zones.
    int GetDirectZoneCount();
    int GetIndirectZoneCount();
    // A real zone of the building other than Zone names the system.
    bool IsServingOtherZone(const TXMLNode* Zone);
    // Serves a zone, and only zones of categories with "EXPLOITATION".
    bool IsExploitationOnly();
    bool IsStaticPressureOverridden();

    // Default pressures of a system type (0: the system's own type).
    double GetDefaultStaticPressure(int TypeId = 0);
    double GetDefaultReturnStaticPressure(int TypeId = 0);
    // The type's pressures and heating intake temperature (65 for 2006,
    // else 110) as the defaults of their elements.
    void ApplyDefaultPressures();

    // The efficiency that the simulation project gives for a coil energy
    // (1030..1034, 1090..1093), as a percentage (a coefficient for the heat
    // pump 1034); 0 for another energy, negative when the lookup failed.
    double GetDefaultEfficiencyForEnergy(int EnergyId);
    // The coil of the system that already uses the energy (heating, then
    // preheating, then humidifier; humidifier codes count as their coil
    // codes): its efficiency element, number and PEBC number, true. Without
    // one: no element, the default efficiency as both numbers, false.
    bool GetEfficiencyForEnergy(int EnergyId, double& Value, double& ReferenceValue,
                                TXMLElementVokelle*& Element);
    // After coil ChangedKind moved to EnergyId: the other coils leave
    // propane for natural gas (or the reverse) with the changed coil, and
    // the coils of the same energy take its efficiency number and "Mod".
    // The PEBC efficiency travels with the call; no rule writes it.
    void HarmonizeEnergies(int ChangedKind, int EnergyId, double Efficiency, double ReferenceEfficiency);

    // The energy and efficiency elements of a coil.
    TXMLElementVokelle* CoilEnergy(int Kind);
    TXMLElementVokelle* CoilEfficiency(int Kind);

    // Defaults of the coils' energies and of the cooling, from the
    // simulation project; negative when the lookup failed.
    double GetDefaultPreheatingEfficiency();
    double GetDefaultHeatingEfficiency();
    double GetDefaultHumidifierEfficiency();
    double GetDefaultCoolingEfficiency();
    // The regulation back to its defaults: fan control kind 5, supply
    // temperature mode 1, bits 5 and 11 off, set-point reset on except for
    // assembled systems (not dual-duct) and for a multi-zone packaged system
    // whose first zone is in a pool category; the heat recovery type to its
    // list's default (kept without the list).
    void ResetRegulation();
    // The value check: lists, bounds and defaults of every setting, the
    // counts of the zones served, consistent energies; last the zone lists
    // are rebuilt.
    void CheckValues();
    // The same with the zones it serves found already, in category order.
    void CheckValues(const std::vector<TXMLZone*>& Served);
    // Counters of the zones served directly and indirectly: raised, or
    // lowered not below 0; the new number stored and returned.
    int IncAssigned();
    int DecAssigned();
    int IncIndirectAssigned();
    int DecIndirectAssigned();
    // The zone at position I of the direct, respectively indirect, list;
    // a position outside the list raises.
    TXMLZone* GetDirectZone(int I);
    TXMLZone* GetIndirectZone(int I);
    int DirectZoneListCount() const
    {
        return static_cast<int>(FDirectZoneList.size());
    }
    int IndirectZoneListCount() const
    {
        return static_cast<int>(FIndirectZoneList.size());
    }
    // The lists again from the zones that name the system, in category
    // order.
    void RebuildZoneLists();
    // Adding a zone already listed (same "Id") changes nothing; removing
    // moves the last entry into the freed place.
    void AddDirectZone(TXMLZone& Zone);
    void AddIndirectZone(TXMLZone& Zone);
    void RemoveDirectZone(TXMLZone& Zone);
    void RemoveIndirectZone(TXMLZone& Zone);
    // The same counts, and the same direct zones ("Id" in any case).
    bool HasSameZones(TXMLCVC& Other);
    // The air flow rate over the served zones' area, to two decimals; 0
    // without area.
    double GetAirFlowPerArea();

    // Controls: from the regulation bits for the types up to 1224, from
    // the five control elements for the others, with the results forced
    // for the kinds that have no such control.
    int GetFanControlKind();
    bool GetRegulationFlag11();
    bool GetHasSetPointReset();
    int GetEconomizerMode();
    int GetSupplyTemperatureMode();
    bool GetHasCO2Sensor();
    bool HasPreheating() const;
    bool HasCooling() const;
    bool HasHumidifier() const;
    // Recovery enabled, of a type other than 1166 (none).
    bool HasHeatRecovery();
    bool IsSameKindAs(TXMLCVC& Other);
    // French lines, each ending with a line break.
    QString GetDescription();
    // "PZ"/"MZ", "Air", "-MB"/"-Assem", "-Var"/"-Con", "-Ind", "-DDuct";
    // "Non défini" for no type. Written as the name of the system and of
    // its companion.
    QString BuildShortCode();

    // Each default asked for, as both the number and the programme number
    // of its efficiency; a failed lookup writes nothing.
    bool ApplyDefaultEfficiencies(bool Preheating, bool Heating, bool Cooling, bool Humidifier);

    // A copy of the whole system with a new "Id", appended to its list.
    TXMLCVC* CloneCVC();
    // Deletes the system after unassigning its zones, and its companion
    // when asked (or confirmed). A proposed copy is not deleted.
    bool DeleteCVC(bool MirrorDelete, bool Ask);
    // An empty name is asked for; the trimmed name goes to the companion
    // too. A proposed copy is not renamed.
    bool RenameCVC(const QString& NewName);

private:
    static int DirectCount(const std::vector<TXMLZone*>& Served);
    void RebuildZoneLists(const std::vector<TXMLZone*>& Served);
    TXMLZone* ListedZone(const std::vector<QString>& List, int I);
    // Zone "Id"s: the zones are found when read.
    std::vector<QString> FDirectZoneList;
    std::vector<QString> FIndirectZoneList;
};

// The HVAC systems of a building: item 0 is the template that new systems
// are cloned from.
class TXMLCVCDataContainer : public TXMLItemList<TXMLCVC>
{
public:
    // The system at that position, the template included.
    TXMLCVC* GetCVC(int Index) const { return Get_Item(Index); }
    TXMLCVC* Add() { return As<TXMLCVC>(AppendChild(u"DataItem")); }
    TXMLCVC* Insert(int Index) { return As<TXMLCVC>(InsertChildBefore(u"DataItem", Get_Item(Index))); }
    // Every real system uses electricity or hot water only.
    bool AreAllCVCElectricOrHotWater() const;
    int CountCVCOfType(int TypeId) const;
    // Exact, case-sensitive; an empty Id finds nothing.
    TXMLCVC* FindCVCById(const QString& Id) const;
    // "§ " removed from both names first; exact, case-sensitive.
    TXMLCVC* FindCVCByName(const QString& Name) const;
    // A clone of the template named Name, checked; an empty name is asked
    // for (none when the question is cancelled). Mirror puts a copy with
    // the same "Id" into the proposed building when this is the reference
    // one. None, after a warning, when a building is full.
    TXMLCVC* AddCVC(const QString& Name, bool Mirror);
    // False when no system has that "Id".
    bool DeleteCVCById(const QString& Id, bool MirrorDelete, bool Ask);
    // Below 9999 real systems in the reference building, 19998 in the
    // proposed one.
    bool CanAddCVC() const;
    // A list without its template gets an empty one; every real system is
    // checked.
    void CheckAllCVCValues();
    void RebuildAllZoneLists();
};

class TXMLCVCContainer : public IXMLCVCContainer
{
public:
#define TXMLCVCCONTAINER_CHILDREN(X)                                                                         \
    X(Integer, Index, void)                                                                                  \
    X(Integer, MinOccurs, void)                                                                              \
    X(List, Data, TXMLCVCDataContainer)
    ORV_XML_CHILDREN(TXMLCVCContainer, TXMLCVCCONTAINER_CHILDREN)

    // 9999 when empty or not a number.
    int Get_MaxOccurs()
    {
        return StrToIntDef(ChildText(u"MaxOccurs"), 9999);
    }
    void Set_MaxOccurs(int value)
    {
        SetChildText(u"MaxOccurs", QString::number(value));
    }

    bool IsStaticPressureOverridden(TXMLNode* System) override;
    bool ServesOnlyExploitationZones(TXMLNode* System) override;
    double GetServedExhaustFlow(TXMLNode* System) override;
    double GetDefaultStaticPressure(TXMLNode* System) override;
    bool UsesChilledWaterCoil(TXMLNode* System) override;
    bool IsAllElectric() override;
    void ResetRegulations() override;
    void CheckValues() override;
};

// The zone categories, respectively the HVAC systems, of a building; none
// without the zone classes. Nothing is created.
TXMLZoneCategoryDataContainer* ZoneCategoriesOf(TXMLNode* Building);
TXMLCVCDataContainer* HvacSystemsOf(TXMLNode* Building);

// The building sections become the classes above; ResetZoneClasses puts
// the plain sections back.
void InstallZoneClasses();
void ResetZoneClasses();
