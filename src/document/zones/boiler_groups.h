#pragma once

#include "document/zones/plant_groups.h"
#include "document/zones/zone_sections.h"

#include <QString>

// The boiler groups of a building ("Chaudiere"/"Data"/"DataItem"). Item 0
// is the template new groups are cloned from. From document version 4.1
// on, a building holds one read-only group that stands for the mixed water
// loop, then two ordinary groups; the proposed building holds the
// companions of the reference building's groups (same "Id").

class TXMLChaudiere : public TXMLBuildingItem<3>
{
public:
#define TXMLCHAUDIERE_CHILDREN(X)                                                                            \
    X(Integer, IsTemplate, void)                                                                             \
    X(Integer, Index, void)                                                                                  \
    X(Text, DisplayName, void)                                                                               \
    X(Value, BoilersCapacity, TXMLElementVokelle)                                                            \
    X(Value, BoilersEfficiency, TXMLElementVokelle)                                                          \
    X(Value, BoilersEnergySource, TXMLEC_Boiler_Energy)                                                      \
    X(Value, BoilersModulation, TXMLElementVokelle)                                                          \
    X(Value, BoilersNumber, TXMLEC_Boiler_Number)                                                            \
    X(Value, BoilersPriority, TXMLElementVokelle)                                                            \
    X(Value, BoilersType, TXMLEC_Boiler_Type)                                                                \
    X(Value, BoilersHaveModulation, TXMLElementVokelle)                                                      \
    X(Value, BoilersSchedule, TXMLElementVokelle)                                                            \
    X(Value, BoilersAutoSize, TXMLElementVokelle)                                                            \
    X(Integer, ProposedChanged, void)                                                                        \
    X(Text, Id, void)                                                                                        \
    X(Boolean, ReadOnly, void)
    ORV_XML_CHILDREN(TXMLChaudiere, TXMLCHAUDIERE_CHILDREN)

    // The table's classes; every other child is a value element.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        return FindCompanionChaudiere(this, Building);
    }
    TXMLChaudiere* CompanionChaudiere()
    {
        return dynamic_cast<TXMLChaudiere*>(FindCompanion(nullptr));
    }

    // The group that stands for the mixed water loop: it is neither counted
    // against the limit nor mirrored when added.
    bool IsReadOnly() const
    {
        return TextAsInteger(PeekText(u"ReadOnly")) > 0;
    }
    void SetReadOnly(bool Value)
    {
        Set_ReadOnly(Value);
    }
    bool HasCompanion()
    {
        return FindCompanion(nullptr) != nullptr;
    }
    bool GetIsProposedChanged()
    {
        return Get_ProposedChanged() != 0;
    }
    void SetIsProposedChanged(bool Flag)
    {
        Set_ProposedChanged(Flag ? 1 : 0);
    }
    bool IsElectric() const
    {
        return PeekListId(u"BoilersEnergySource") == 1530;
    }
    bool HasBoilers() const
    {
        return PeekInteger(u"BoilersNumber") > 0;
    }
    // A real group that is not read-only.
    bool IsOrdinary() const;

    // Deletes the group (and its companion when asked or confirmed); the
    // priorities of each building concerned are brought within its groups.
    // The read-only group goes only while no zone relies on a ground-source
    // heat-pump loop; an ordinary one only from the reference building or
    // without a companion.
    bool DeleteChaudiere(bool MirrorDelete, bool Ask);
    // An empty name is asked for; the trimmed name goes to the companion
    // too. A proposed copy is not renamed. A read-only group keeps its
    // "§ " mark in front of the name.
    bool RenameChaudiere(const QString& NewName);

    // The simulation project's efficiency for the group's energy, as a
    // percentage, or the ground-source heat pump's coefficient for type
    // 3803; to two decimals, negative when the lookup failed.
    double GetDefaultBoilerEfficiency();
    // "BoilersEfficiency" takes that default (an electric group's
    // efficiency follows it again); a failed lookup records nothing.
    bool ApplyDefaultBoilerEfficiency();
    // Moving into or out of the ground-source type (3803) makes the
    // efficiency follow its default again.
    void OnBoilerTypeChanged(int NewType);
    // A copy of the whole group with a new "Id", appended to its list.
    TXMLChaudiere* CloneChaudiere();
    void CheckValues();

private:
    int PeekListId(QStringView Tag) const
    {
        return PeekInteger(Tag) & 0xFFFF;
    }
    bool IsProposedCopy();
};

class TXMLChaudiereDataContainer : public TXMLItemList<TXMLChaudiere>
{
public:
    TXMLChaudiere* GetChaudiere(int Index) const { return Get_Item(Index); }
    // Every real group, the read-only one included, runs on electricity.
    bool AreAllBoilersElectric() const;
    TXMLChaudiere* Add() { return As<TXMLChaudiere>(AppendChild(u"DataItem")); }
    TXMLChaudiere* Insert(int Index)
    {
        return As<TXMLChaudiere>(InsertChildBefore(u"DataItem", Get_Item(Index)));
    }
    // A clone of the template named Name, checked. A read-only group is
    // never mirrored: it takes the identity and the plant of the other
    // building's read-only group when there is one. An ordinary group is
    // mirrored into the other building with Mirror. None, after a warning
    // (an error in a silent update), when a building holds its two ordinary
    // groups, or when the name asked for is cancelled.
    TXMLChaudiere* AddChaudiere(const QString& Name, bool ReadOnly, bool Mirror);
    // Exact, case-sensitive; an empty Id finds nothing.
    TXMLChaudiere* FindChaudiereById(const QString& Id) const;
    // "§ " removed from both names first; exact, case-sensitive.
    TXMLChaudiere* FindChaudiereByName(const QString& Name) const;
    // No ordinary group's priority above the number of ordinary groups.
    void NormalizeBoilerPriorities();
    bool HasReadOnlyBoiler() const { return FindReadOnlyBoiler() != nullptr; }
    TXMLChaudiere* FindReadOnlyBoiler() const;
    // A group of the ground-source type 3803.
    bool HasGeothermalBoiler() const;
    // Boilers times capacity over the ordinary groups of types 3801 and
    // 3802 on fuel, respectively of type 3801 on electricity.
    double GetFuelBoilerCapacity() const;
    double GetElectricBoilerCapacity() const;
    // False when no group has that "Id".
    bool DeleteChaudiereById(const QString& Id, bool MirrorDelete, bool Ask);
    // Below two ordinary groups.
    bool CanAddChaudiere() const { return CountOrdinaryGroups() < 2; }
    // Ordinary groups with boilers.
    int CountBoilerGroupsInUse() const;
    int CountOrdinaryGroups() const;
    // A list without its template gets one. From document version 4.1 on,
    // the read-only group and two ordinary groups are added where missing
    // (mirrored from the reference building), the read-only group moves to
    // the front and the groups take their fixed names; then every real
    // group is checked.
    void EnsureDefaultBoilerGroups();

private:
    TXMLChaudiereDataContainer* Companion() const;
};

class TXMLChaudiereContainer : public IXMLChaudiereContainer
{
public:
#define TXMLCHAUDIERECONTAINER_CHILDREN(X)                                                                   \
    X(Integer, Index, void)                                                                                  \
    X(Integer, MinOccurs, void)                                                                              \
    X(List, Data, TXMLChaudiereDataContainer)
    ORV_XML_CHILDREN(TXMLChaudiereContainer, TXMLCHAUDIERECONTAINER_CHILDREN)

    // 2 when empty or not a number.
    int Get_MaxOccurs()
    {
        return GetPlantMaxOccurs(*this);
    }
    void Set_MaxOccurs(int value)
    {
        SetPlantMaxOccurs(*this, value);
    }
    // The default layout, then every group's check.
    void CheckValues() override;
};

// The boiler groups of a building; none without the zone classes. Nothing
// is created.
TXMLChaudiereDataContainer* BoilerGroupsOf(TXMLNode* Building);
