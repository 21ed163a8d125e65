#pragma once

#include "document/zones/plant_groups.h"
#include "document/zones/zone_sections.h"

#include <QString>

// The chiller groups of a building ("Refroidisseur"/"Data"/"DataItem").
// Item 0 is the template new groups are cloned from. From document version
// 4.1 on, a building holds two groups; the proposed building holds the
// companions of the reference building's groups (same "Id").

class TXMLRefroidisseur : public TXMLBuildingItem<3>
{
public:
#define TXMLREFROIDISSEUR_CHILDREN(X)                                                                        \
    X(Integer, IsTemplate, void)                                                                             \
    X(Integer, Index, void)                                                                                  \
    X(Text, DisplayName, void)                                                                               \
    X(Value, ChillerCapacity, TXMLElementVokelle)                                                            \
    X(Value, ChillerEficiency, TXMLElementVokelle)                                                           \
    X(Value, ChillersType, TXMLElementVokelle)                                                               \
    X(Value, ChillersCondenserType, TXMLEC_Chiller_CondenserType)                                            \
    X(Value, ChillersNumber, TXMLEC_Chiller_Number)                                                          \
    X(Integer, ProposedChanged, void)                                                                        \
    X(Value, ChillersPriority, TXMLElementVokelle)                                                           \
    X(Text, Id, void)                                                                                        \
    X(Value, ChillersVariableSpeedCompressor, TXMLEC_Chiller_VariableSpeedCompressor)                        \
    X(Value, ChillersSchedule, TXMLElementVokelle)                                                           \
    X(Value, ChillersAutoSize, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLRefroidisseur, TXMLREFROIDISSEUR_CHILDREN)

    // The table's classes; every other child is a value element.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        return FindCompanionRefroidisseur(this, Building);
    }
    TXMLRefroidisseur* CompanionRefroidisseur()
    {
        return dynamic_cast<TXMLRefroidisseur*>(FindCompanion(nullptr));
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
    bool HasChillers() const
    {
        return PeekInteger(u"ChillersNumber") > 0;
    }
    // The identifier of the condenser type (low 16 bits); 0 when absent.
    int CondenserTypeId() const
    {
        return PeekInteger(u"ChillersCondenserType") & 0xFFFF;
    }

    // An empty name is asked for; the trimmed name goes to the companion
    // too. A proposed copy is not renamed.
    bool RenameRefroidisseur(const QString& NewName);
    // Deletes the group, and its companion when asked (or confirmed); the
    // priorities of each building concerned follow. A proposed copy is not
    // deleted.
    bool DeleteRefroidisseur(bool MirrorDelete, bool Ask);
    // The default efficiency as the programme number and the default of
    // "ChillerEficiency"; a failed lookup records nothing.
    bool ApplyDefaultChillerEfficiency();
    // The simulation project's efficiency ratio of the group's compressor and
    // condenser; negative when the lookup failed.
    double GetDefaultChillerEfficiency();
    // A copy of the whole group with a new "Id", appended to its list.
    TXMLRefroidisseur* CloneRefroidisseur();
    void CheckValues();

private:
    bool IsProposedCopy();
};

class TXMLRefroidisseurDataContainer : public TXMLItemList<TXMLRefroidisseur>
{
public:
    TXMLRefroidisseur* GetRefroidisseur(int Index) const { return Get_Item(Index); }
    // A real group with chillers cooled otherwise than by air (1620).
    bool HasNonAirCooledChillers() const;
    TXMLRefroidisseur* Add() { return As<TXMLRefroidisseur>(AppendChild(u"DataItem")); }
    TXMLRefroidisseur* Insert(int Index)
    {
        return As<TXMLRefroidisseur>(InsertChildBefore(u"DataItem", Get_Item(Index)));
    }
    // Exact, case-sensitive; an empty Id finds nothing.
    TXMLRefroidisseur* FindRefroidisseurById(const QString& Id) const;
    // "§ " removed from both names first; exact, case-sensitive.
    TXMLRefroidisseur* FindRefroidisseurByName(const QString& Name) const;
    // No group's priority above the number of real groups.
    void NormalizeChillerPriorities();
    // A clone of the template named Name, checked; with Mirror a copy of
    // the same "Id" goes into the other building. None, after a warning,
    // when a building holds its two groups (ReadOnly adds beyond), or when
    // the name asked for is cancelled. With ReadOnly the new group's node
    // refuses every later change until the document is closed (the state
    // is not saved); its twin stays writable.
    TXMLRefroidisseur* AddRefroidisseur(const QString& Name, bool ReadOnly, bool Mirror);
    // False when no group has that "Id".
    bool DeleteRefroidisseurById(const QString& Id, bool MirrorDelete, bool Ask);
    // Below two real groups.
    bool CanAddRefroidisseur() const { return Count() - 1 < 2; }
    // Groups with chillers, the template included.
    int CountWithChillers() const;
    // Chillers times capacity over the real groups.
    double GetTotalChillerCapacity() const;
    // A list without its template gets one. From document version 4.1 on,
    // the reference building gets its two groups (mirrored) where missing
    // and the groups take their fixed names; then every real group is
    // checked.
    void EnsureDefaultChillerGroups();
    // Groups with chillers of that condenser type, the template included;
    // Except does not count itself.
    int CountChillersOfCondenserType(int TypeId, const TXMLRefroidisseur* Except) const;
    // A real group with chillers on a cooling tower (1621, 1622).
    bool HasCoolingTowerChillers() const;

private:
    TXMLRefroidisseurDataContainer* Companion() const;
};

class TXMLRefroidisseurContainer : public IXMLRefroidisseurContainer
{
public:
#define TXMLREFROIDISSEURCONTAINER_CHILDREN(X)                                                               \
    X(Integer, Index, void)                                                                                  \
    X(Integer, MinOccurs, void)                                                                              \
    X(List, Data, TXMLRefroidisseurDataContainer)
    ORV_XML_CHILDREN(TXMLRefroidisseurContainer, TXMLREFROIDISSEURCONTAINER_CHILDREN)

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

// The chiller groups of a building; none without the zone classes. Nothing
// is created.
TXMLRefroidisseurDataContainer* ChillerGroupsOf(TXMLNode* Building);
