#pragma once

#include "document/core/document_navigation.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

#include <QStringView>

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
};
using IXMLChilledCounter = TXMLChilledCounter;

class TXMLChilledCounterData : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView /*tag*/) const override
    {
        return &TXMLNodeFactoryOf<TXMLChilledCounter>;
    }
};

class TXMLChilledCounterList : public TXMLNode
{
public:
#define TXMLCHILLEDCOUNTERLIST_CHILDREN(X) X(List, Data, TXMLChilledCounterData)
    ORV_XML_CHILDREN(TXMLChilledCounterList, TXMLCHILLEDCOUNTERLIST_CHILDREN)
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
    // "ChilledCounterLength" of every case, the template included; reading
    // it creates nothing.
    double GetTotalLength();
};
using IXMLChilledCounterType = TXMLChilledCounterType;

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
};
using IXMLZonesChilledCounters = TXMLZonesChilledCounters;

// The walk-in coolers of one temperature (low or middle: the tag).
class TXMLWalkInCoolerType : public TXMLRefrigerationRecord
{
public:
    TXMLNode* FindCompanion(TXMLNode* Building) override { return FindCompanionWalkInCoolerType(this, Building); }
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
};
using IXMLZonesWalkInCoolers = TXMLZonesWalkInCoolers;
