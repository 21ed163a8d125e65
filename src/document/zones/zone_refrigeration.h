#pragma once

#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

#include <QString>
#include <QStringView>

class TXMLZone;

// The refrigeration of a zone: its display cases in three temperature
// classes ("ZonesChilledCounters") and its walk-in coolers in two
// ("ZonesWalkInCoolers"). Every named value is a value element; each block,
// class and case finds its twin in the other building.

// A record whose every child is a value element unless the class says
// otherwise.
class TXMLRefrigerationRecord : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override
    {
        return &TXMLNodeFactoryOf<TXMLElementVokelle>;
    }
    TXMLElementVokelle* Value(QStringView Tag) { return As<TXMLElementVokelle>(ChildNode(Tag)); }
};

// One display case (a "Data" item of its class's "ChilledCounter").
class TXMLChilledCounter : public TXMLRefrigerationRecord
{
public:
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionChilledCounter(this, Building); }
    int GetClassId() { return Value(u"ChilledCounterClass")->ValueAsInteger(0); }
    double GetLength() { return Value(u"ChilledCounterLength")->ValueAsDouble(0); }
    QString Get_Id() { return ChildText(u"Id"); }
    QString Get_DisplayName() { return ChildText(u"DisplayName"); }
    bool Get_ProposedChanged() { return ChildBoolean(u"ProposedChanged"); }
    void Set_Id(const QString& Id) { SetChildText(u"Id", Id); }
    void Set_DisplayName(const QString& Name) { SetChildText(u"DisplayName", Name); }
    void Set_ProposedChanged(bool Changed) { SetChildBoolean(u"ProposedChanged", Changed); }
    // The zone that holds the case; none outside a zone.
    TXMLZone* GetZone() const;
    bool IsProposedCopy();
    // Renaming and deleting start in the reference building and carry to
    // the companion; a proposed copy refuses. An empty name is asked for.
    bool RenameChilledCounter(const QString& NewName);
    // With Ask, confirmed first, and the companion asked about only when
    // it was changed in the proposed building.
    bool DeleteChilledCounter(bool MirrorDelete, bool Ask);
    // In the reference building the figures are bounded and take the
    // cabinet constants of the case's class; in the proposed building they
    // are the companion's.
    void CheckValues();

private:
    TXMLChilledCounter* Companion();
};
using IXMLChilledCounter = TXMLChilledCounter;

// The display cases of a level: every item is a case, none a template.
class TXMLChilledCounterData : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override
    {
        return &TXMLNodeFactoryOf<TXMLChilledCounter>;
    }
    int Count() const { return ChildElementCount(); }
    // None outside the list.
    TXMLChilledCounter* GetChilledCounter(int Index) const;
    TXMLChilledCounter* Add() { return As<TXMLChilledCounter>(AppendChild(u"DataItem")); }
    // A new case with a new "Id", its name asked for when empty (none when
    // cancelled); with Mirror, a case of a reference zone is
    // copied (same "Id") to the same level of the companion zone.
    TXMLChilledCounter* AddChilledCounter(const QString& Name, bool Mirror);
    bool CanAddChilledCounter() const { return true; }
    double GetTotalCounterLength() const;
    // The first case of that class; none.
    TXMLChilledCounter* FindCounterByClass(int ClassId) const;
    // The N-th case (from 0) of some length; none.
    TXMLChilledCounter* GetActiveCounter(int N) const;
    int CountActiveCounters() const;
    // One case per entry of the level's class list, then every case checked
    // and those of class 0 removed.
    void SyncCountersWithClassList(const QString& ListName);
};

class TXMLChilledCounterList : public TXMLNode
{
public:
#define TXMLCHILLEDCOUNTERLIST_CHILDREN(X) X(List, Data, TXMLChilledCounterData)
    ORV_XML_CHILDREN(TXMLChilledCounterList, TXMLCHILLEDCOUNTERLIST_CHILDREN)
    int MinOccurs()
    {
        return ChildInteger(u"MinOccurs");
    }
    // 99 when absent or not a number.
    int MaxOccurs();
};

// The display cases of one temperature (low, middle or high: the tag).
class TXMLChilledCounterType : public TXMLRefrigerationRecord
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        return FindCompanionChilledCounterType(this, Building);
    }
    TXMLChilledCounterList* Get_ChilledCounter() { return As<TXMLChilledCounterList>(ChildNode(u"ChilledCounter")); }
    TXMLChilledCounterData* Cases() { return Get_ChilledCounter()->Get_Data(); }
    // "ChilledCounterLength" of every case, the template included; reading
    // it creates nothing.
    double GetTotalLength();
    // 0 low, 1 middle, 2 high.
    virtual int GetLevel() const = 0;
    QString GetLevelDescription() const;
    // The case of that class in this level; none.
    TXMLChilledCounter* GetCounter(int ClassId) { return Cases()->FindCounterByClass(ClassId); }
    // The library's efficiency of the level's kind; negative when it fails.
    double GetDefaultRefrigerationEfficiency() const;
    bool ApplyDefaultRefrigerationEfficiency();
    void CheckValues();
};
using IXMLChilledCounterType = TXMLChilledCounterType;

template <int Level> class TXMLChilledCounterLevel : public TXMLChilledCounterType
{
public:
    int GetLevel() const override { return Level; }
};
using TXMLChilledCounterLowTemperature = TXMLChilledCounterLevel<0>;
using TXMLChilledCounterMidTemperature = TXMLChilledCounterLevel<1>;
using TXMLChilledCounterHighTemperature = TXMLChilledCounterLevel<2>;

class TXMLZonesChilledCounters : public TXMLRefrigerationRecord
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override
    {
        return FindCompanionZonesChilledCounters(this, Building);
    }
    // Temperature 0 low, 1 middle, 2 high; none for another number.
    TXMLChilledCounterType* GetClass(int Temperature);
    // The length of the cases of the three classes; creates nothing.
    double GetTotalDisplayCaseLength();
    // Over the three classes, the cases beyond the first (the template);
    // creates nothing.
    int CountAdditionalChilledCounters() const;
    // Cases of some length in a zone whose system carries refrigeration.
    bool HasDisplayCasesOnSystem();
    // The levels with cases of some length, none unless the zone's category
    // allows display cases on a system that carries refrigeration.
    int CountActiveChilledCounterLevels();
    // The N-th (from 0) level with cases of some length, low first; none.
    TXMLChilledCounterType* GetActiveChilledCounterLevel(int N);
    // Low, then middle, then high level; none.
    TXMLChilledCounter* FindChilledCounterById(const QString& Id);
    void CheckValues();
};
using IXMLZonesChilledCounters = TXMLZonesChilledCounters;

// The walk-in coolers of one temperature (low or middle: the tag).
class TXMLWalkInCoolerType : public TXMLRefrigerationRecord
{
public:
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionWalkInCoolerType(this, Building); }
    // 0 low, 1 middle, 255 under another tag.
    int GetLevel() const;
    QString GetLevelDescription() const;
    double GetDefaultRefrigerationEfficiency() const;
    bool ApplyDefaultRefrigerationEfficiency();
    void CheckValues();
};
using IXMLWalkInCoolerType = TXMLWalkInCoolerType;

class TXMLZonesWalkInCoolers : public TXMLRefrigerationRecord
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionZonesWalkInCoolers(this, Building); }
    // Temperature 0 low, 1 middle; none for another number.
    TXMLWalkInCoolerType* GetClass(int Temperature);
    // "CoolerArea" of the two classes; creates nothing.
    double GetTotalWalkInArea() const;
    // Coolers of some area in a zone whose system carries refrigeration.
    bool HasWalkInsOnSystem();
    // As for display cases, with the levels of some area.
    int CountActiveWalkInLevels();
    TXMLWalkInCoolerType* GetActiveWalkInLevel(int N);
    void CheckValues();
};
using IXMLZonesWalkInCoolers = TXMLZonesWalkInCoolers;
