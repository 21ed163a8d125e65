#pragma once

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"

#include <QString>

// The record of the federal energy-efficiency programme "IIE": whether the
// project takes part, its costs and eligibility, and its building groups
// with their chillers and operating schedules.

// Repeated children of one tag under their owner, without a wrapper; asking
// for an item beyond the end first appends empty items up to it.
template <class T> class TXMLGrowingItems
{
public:
    TXMLGrowingItems(TXMLNode* Owner, QStringView Tag) : FItems(Owner, Tag) {}

    int Count() const { return FItems.Count(); }
    // A negative index raises the list-index error.
    T* Get_Item(int Index)
    {
        while (Index >= 0 && FItems.Count() < Index + 1)
            FItems.Add();
        return FItems.Get_Item(Index);
    }
    T* operator[](int Index) { return Get_Item(Index); }
    T* Add() { return FItems.Add(); }
    T* Insert(int Index) { return FItems.Insert(Index); }
    void Delete(int Index) { FItems.Delete(Index); }
    int Remove(T* Item) { return FItems.Remove(Item); }
    void Clear() { FItems.Clear(); }

private:
    TXMLItems<T> FItems;
};

class TXMLIIEChiller : public TXMLNode
{
public:
#define TXMLIIECHILLER_CHILDREN(X)                                                                           \
    X(Value, Efficiency, TXMLElementVokelle)                                                                 \
    X(Value, NominalLoad, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLIIEChiller, TXMLIIECHILLER_CHILDREN)
};

using TXMLIIEChillerList = TXMLGrowingItems<TXMLIIEChiller>;

// One operating schedule: active, days and first and last hour.
class TXMLIIEExploitationSchedule : public TXMLNode
{
public:
#define TXMLIIEEXPLOITATIONSCHEDULE_CHILDREN(X)                                                              \
    X(Value, Active, TXMLElementVokelle)                                                                     \
    X(Value, FromDay, TXMLElementVokelle)                                                                    \
    X(Value, ToDay, TXMLElementVokelle)                                                                      \
    X(Value, FromTime, TXMLElementVokelle)                                                                   \
    X(Value, ToTime, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLIIEExploitationSchedule, TXMLIIEEXPLOITATIONSCHEDULE_CHILDREN)

    // The hours from the first to the last, both counted; 0 when inactive
    // or when an hour is no whole number. The days do not enter.
    int Get_HourSpan();
};

class TXMLIIEExploitationScheduleList : public TXMLGrowingItems<TXMLIIEExploitationSchedule>
{
public:
    using TXMLGrowingItems::TXMLGrowingItems;
    // The hour spans added up.
    int Get_TotalHours();
};

class TXMLIIEBuildingGroup : public TXMLNode
{
public:
#define TXMLIIEBUILDINGGROUP_CHILDREN(X)                                                                     \
    X(Value, MonthUsed, TXMLElementVokelle)                                                                  \
    X(Value, TotalArea, TXMLElementVokelle)                                                                  \
    X(Value, IsLightingMeasures, TXMLElementVokelle)                                                         \
    X(Value, IsChillersReplacement, TXMLElementVokelle)                                                      \
    X(Value, LightingMeasuresPct, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLIIEBuildingGroup, TXMLIIEBUILDINGGROUP_CHILDREN)

    // "DisplayName" is a value element of which only the own text is used.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    QString Get_DisplayName()
    {
        return ChildText(u"DisplayName");
    }
    void Set_DisplayName(const QString& value)
    {
        SetChildText(u"DisplayName", value);
    }
    TXMLIIEChillerList& Get_Chillers()
    {
        return FChillers;
    }
    TXMLIIEExploitationScheduleList& Get_ExploitationSchedules()
    {
        return FExploitationSchedules;
    }

    // Without a name, asks for one (false when cancelled); the name is
    // written without the blanks at its ends.
    bool Rename(const QString& NewName);
    // With Confirm, asks first (false unless Yes); then removes the group
    // from its parent.
    bool Delete(bool Confirm);

private:
    TXMLIIEChillerList FChillers{this, u"Chiller"};
    TXMLIIEExploitationScheduleList FExploitationSchedules{this, u"ExploitationSchedule"};
};

class TXMLIIEBuildingGroupList : public TXMLGrowingItems<TXMLIIEBuildingGroup>
{
public:
    using TXMLGrowingItems::TXMLGrowingItems;
    // Asks for the new group's name, "Sans titre" proposed when none is
    // given; none when the user cancels.
    TXMLIIEBuildingGroup* NewGroup(const QString& ProposedName);
    bool DeleteGroup(int Index, bool Confirm) { return Get_Item(Index)->Delete(Confirm); }
    // The groups' areas added up, an empty area as 0.
    double Get_TotalArea();
};

class TXMLIIEProject : public TXMLNode
{
public:
#define TXMLIIEPROJECT_CHILDREN(X)                                                                           \
    X(Value, IIEEnabled, TXMLElementVokelle)                                                                 \
    X(Value, CanTransmit, TXMLElementVokelle)                                                                \
    X(Value, OtherSourceCosts, TXMLElementVokelle)                                                           \
    X(Value, OtherAdmissibleCosts, TXMLElementVokelle)                                                       \
    X(Value, IsEligible, TXMLElementVokelle)                                                                 \
    X(Boolean, Warning, void)
    ORV_XML_CHILDREN(TXMLIIEProject, TXMLIIEPROJECT_CHILDREN)

    TXMLNodeFactory FactoryFor(QStringView tag) const override;
    TXMLIIEBuildingGroupList& Get_BuildingGroups()
    {
        return FBuildingGroups;
    }

private:
    TXMLIIEBuildingGroupList FBuildingGroups{this, u"BuildingGroup"};
};

using IXMLIIEProject = TXMLIIEProject;
using IXMLIIEBuildingGroup = TXMLIIEBuildingGroup;
using IXMLIIEBuildingGroupList = TXMLIIEBuildingGroupList;
using IXMLIIEChiller = TXMLIIEChiller;
using IXMLIIEChillerList = TXMLIIEChillerList;
using IXMLIIEExploitationSchedule = TXMLIIEExploitationSchedule;
using IXMLIIEExploitationScheduleList = TXMLIIEExploitationScheduleList;
