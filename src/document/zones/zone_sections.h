#pragma once

#include "document/building/building_sections.h"
#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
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
    int Count() const { return static_cast<int>(ChildElements().size()); }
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
class TXMLZonesChilledCounters;

class TXMLZone : public TXMLBuildingItem<5>
{
public:
    // The typed elements and refrigeration blocks of a zone.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionZone(this, Building); }

    // The "Id" of the HVAC system that serves the zone, empty for none.
    QString Get_CVC() { return ChildNode(u"CVC")->Text(); }
    int Get_IsIndirectCVC() { return TextAsInteger(ChildNode(u"IsIndirectCVC")->Text()); }
    // The system of the building named by "CVC"; none when empty or unknown.
    TXMLCVC* GetCVCSystem();
    TXMLZoneContainer* GetCategory() const;
    TXMLZonesChilledCounters* Get_ZonesChilledCounters();
    // Heated by an electric or hot-water terminal, without gas or propane
    // cooking, and without display cases dehumidified by gas (3201).
    bool IsElectricOrHotWater();
    // The floor in contact with the ground: the slab on grade when the zone
    // has one, else the basement floor when it has one, else 0.
    double GetGroundContactArea();
};
using TXMLZoneData = TXMLItemList<TXMLZone>;

// A zone category: its zones and option keywords.
class TXMLZoneContainer : public TXMLNode
{
public:
#define TXMLZONECONTAINER_CHILDREN(X)                                                                        \
    X(Integer, Index, void)                                                                                  \
    X(Text, DisplayName, void)                                                                               \
    X(Text, DisplayNameEn, void)                                                                             \
    X(Integer, MinOccurs, void)                                                                              \
    X(Integer, MaxOccurs, void)                                                                              \
    X(Text, Options, void)                                                                                   \
    X(List, Data, TXMLZoneData)
    ORV_XML_CHILDREN(TXMLZoneContainer, TXMLZONECONTAINER_CHILDREN)

    // The keyword stands among the options (case-insensitive, separated by
    // spaces, commas or semicolons).
    bool HasOption(QStringView Keyword);
};

class TXMLZoneCategoryDataContainer : public TXMLItemList<TXMLZoneContainer>
{
public:
    TXMLZoneContainer* FindByIndex(int Index) const;
    // Over categories and zones from index 1.
    TXMLZone* FindById(const QString& Id) const;
    // The "ZonesArea" of every zone, in ft².
    double TotalArea() const;
};

class TXMLZoneCategoryContainer : public IXMLZoneCategoryContainer
{
public:
#define TXMLZONECATEGORYCONTAINER_CHILDREN(X) X(List, ZoneCategoryData, TXMLZoneCategoryDataContainer)
    ORV_XML_CHILDREN(TXMLZoneCategoryContainer, TXMLZONECATEGORYCONTAINER_CHILDREN)

    bool HasExploitationOption(TXMLNode* Category) override;
    bool IsNewAirChanged(TXMLNode* Zone) override;
    // Every real zone is electric or hot-water heated.
    bool IsAllElectric() override;
    // The zones whose "CVC" is SystemId take again what they take from
    // their system; the zone rules fill this in.
    virtual void RefreshZonesOfSystem(const QString& /*SystemId*/) {}
    // Real zones in category order.
    std::vector<TXMLZone*> RealZones();

    double GetTotalZoneArea() override;
    double GetRoofToGroundRatio() override;
    double GetNorthSouthWallRatio() override;
    double GetEastWestWallRatio() override;
    void GetWallAreas(double& North, double& East, double& South, double& West) override;
};

class TXMLPlenum : public TXMLValueRecord
{};
class TXMLPlenumContainer : public IXMLPlenumContainer
{
public:
#define TXMLPLENUMCONTAINER_CHILDREN(X) X(List, Data, TXMLItemList<TXMLPlenum>)
    ORV_XML_CHILDREN(TXMLPlenumContainer, TXMLPLENUMCONTAINER_CHILDREN)
};

// The three coils of a system, as the energy elements name them.
enum TOrvCoilKind
{
    ckPreheating = 0,
    ckHeating = 1,
    ckHumidifier = 2,
};

class TXMLCVC : public TXMLBuildingItem<3>
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionCVC(this, Building); }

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
    // counts of the zones served and consistent energies.
    void CheckValues();
};
using TXMLCVCData = TXMLItemList<TXMLCVC>;
class TXMLCVCContainer : public IXMLCVCContainer
{
public:
#define TXMLCVCCONTAINER_CHILDREN(X) X(List, Data, TXMLCVCData)
    ORV_XML_CHILDREN(TXMLCVCContainer, TXMLCVCCONTAINER_CHILDREN)

    bool IsStaticPressureOverridden(TXMLNode* System) override;
    bool ServesOnlyExploitationZones(TXMLNode* System) override;
    double GetDefaultStaticPressure(TXMLNode* System) override;
    bool UsesChilledWaterCoil(TXMLNode* System) override;
    // Every real system uses electricity or hot water only.
    bool IsAllElectric() override;
    void ResetRegulations() override;
    // A list without its template gets an empty one; every real system is
    // checked.
    void CheckValues() override;
};

// A supply duct of a system ("CVCCentralDuct1" or "CVCCentralDuct2"): four
// temperatures whose defaults depend on which duct it is.
class TXMLCVCDuct : public TXMLValueRecord
{
public:
    void CheckDuctValues();
};

class TXMLChaudiere : public TXMLBuildingItem<3>
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionChaudiere(this, Building); }

    // The simulation project's efficiency for the group's energy, as a
    // percentage, or the ground-source heat pump's coefficient for type
    // 3803; to two decimals, negative when the lookup failed.
    double GetDefaultBoilerEfficiency();
    // "BoilersEfficiency" takes that default (an electric group's
    // efficiency follows it again); a failed lookup records nothing.
    bool ApplyDefaultBoilerEfficiency();
    void CheckValues();
};
using TXMLChaudiereDataContainer = TXMLItemList<TXMLChaudiere>;
class TXMLChaudiereContainer : public IXMLChaudiereContainer
{
public:
#define TXMLCHAUDIERECONTAINER_CHILDREN(X)                                                                   \
    X(Integer, Index, void)                                                                                  \
    X(Integer, MinOccurs, void)                                                                              \
    X(Integer, MaxOccurs, void)                                                                              \
    X(List, Data, TXMLChaudiereDataContainer)
    ORV_XML_CHILDREN(TXMLChaudiereContainer, TXMLCHAUDIERECONTAINER_CHILDREN)

    // A list without its template gets an empty one; every real group is
    // checked.
    void CheckValues() override;
};

class TXMLRefroidisseur : public TXMLBuildingItem<3>
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        return FindCompanionRefroidisseur(this, Building);
    }
    // The simulation project's efficiency ratio of the group's compressor and
    // condenser; negative when the lookup failed.
    double GetDefaultChillerEfficiency();
    void CheckValues();
};
class TXMLRefroidisseurDataContainer : public TXMLItemList<TXMLRefroidisseur>
{
public:
    // Groups with chillers, the template included.
    int CountWithChillers() const;
};
class TXMLRefroidisseurContainer : public IXMLRefroidisseurContainer
{
public:
#define TXMLREFROIDISSEURCONTAINER_CHILDREN(X) X(List, Data, TXMLRefroidisseurDataContainer)
    ORV_XML_CHILDREN(TXMLRefroidisseurContainer, TXMLREFROIDISSEURCONTAINER_CHILDREN)

    // A list without its template gets an empty one; every real group is
    // checked.
    void CheckValues() override;
};

// The building sections become the classes above; ResetZoneClasses puts
// the plain sections back.
void InstallZoneClasses();
void ResetZoneClasses();
