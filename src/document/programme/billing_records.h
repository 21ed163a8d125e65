#pragma once

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/date_time.h"

// The energy bills of a simulated building, per energy: the billing history
// (one item per bill with its period, consumption, power and cost) and the
// billing information (the rate figures of each bill and a rate date).
// Dates are day numbers in their element's "ValueDouble"; the period tests
// compare whole days, the fraction dropped toward zero.

class TXMLDovraBillingHistoryData : public TXMLNode
{
public:
#define TXMLDOVRABILLINGHISTORYDATA_CHILDREN(X)                                                              \
    X(Value, FirstDate, TXMLElementVokelle)                                                                  \
    X(Value, LastDate, TXMLElementVokelle)                                                                   \
    X(Value, DayCount, TXMLElementVokelle)                                                                   \
    X(Value, Consumption, TXMLElementVokelle)                                                                \
    X(Value, Power, TXMLElementVokelle)                                                                      \
    X(Value, CorrectedPower, TXMLElementVokelle)                                                             \
    X(Value, TotalCost, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLDovraBillingHistoryData, TXMLDOVRABILLINGHISTORYDATA_CHILDREN)
};

// The bills of one energy, items "DataItem". The period tests sort the
// items in the document first: indexes taken before them are stale after.
class TXMLDovraBillingHistoryDataContainer
    : public TXMLNodeCollection<TXMLDovraBillingHistoryData, u"DataItem">
{
public:
    // By FirstDate (the whole number), a selection that keeps equal dates
    // in their order; a running minimum of 0 counts as none, so an empty
    // date gives way to any later one.
    void SortByFirstDate();
    // Every day from the first to the last lies in a bill, the bills met in
    // their sorted order. True when From is after To. Both ends are held
    // within the years 1 to 9999.
    bool CoversPeriod(TDateTime From, TDateTime To);
    // A bill starts on From, a later one (or the same) ends on To and each
    // bill between starts the day after the previous one ends.
    bool IsContinuous(TDateTime From, TDateTime To);
    // In the current order, without sorting.
    bool HasPeriodStartingOn(TDateTime Date);
    bool HasPeriodEndingOn(TDateTime Date);
};

using TXMLDovraElectricBillingHistoryData = TXMLDovraBillingHistoryData;
using TXMLDovraNaturalGasBillingHistoryData = TXMLDovraBillingHistoryData;
using TXMLDovraPropaneBillingHistoryData = TXMLDovraBillingHistoryData;
using TXMLDovraMazoutBillingHistoryData = TXMLDovraBillingHistoryData;
using TXMLDovraElectricBillingHistoryDataContainer = TXMLDovraBillingHistoryDataContainer;
using TXMLDovraNaturalGasBillingHistoryDataContainer = TXMLDovraBillingHistoryDataContainer;
using TXMLDovraPropaneBillingHistoryDataContainer = TXMLDovraBillingHistoryDataContainer;
using TXMLDovraMazoutBillingHistoryDataContainer = TXMLDovraBillingHistoryDataContainer;

class TXMLDovraBillingHistory : public TXMLNode
{
public:
#define TXMLDOVRABILLINGHISTORY_CHILDREN(X)                                                                  \
    X(List, Electricity, TXMLDovraElectricBillingHistoryDataContainer)                                       \
    X(List, NaturalGas, TXMLDovraNaturalGasBillingHistoryDataContainer)                                      \
    X(List, Propane, TXMLDovraPropaneBillingHistoryDataContainer)                                            \
    X(List, Mazout, TXMLDovraMazoutBillingHistoryDataContainer)
    ORV_XML_CHILDREN(TXMLDovraBillingHistory, TXMLDOVRABILLINGHISTORY_CHILDREN)
};

// A bill with the rate figures of electricity (natural gas uses it too).
class TXMLDovraBillingInfoElectricityData : public TXMLNode
{
public:
#define TXMLDOVRABILLINGINFOELECTRICITYDATA_CHILDREN(X)                                                      \
    X(Value, FirstDate, TXMLElementVokelle)                                                                  \
    X(Value, LastDate, TXMLElementVokelle)                                                                   \
    X(Value, DayCount, TXMLElementVokelle)                                                                   \
    X(Value, Consumption, TXMLElementVokelle)                                                                \
    X(Value, Power, TXMLElementVokelle)                                                                      \
    X(Value, Rate, TXMLElementVokelle)                                                                       \
    X(Value, MinimumPower, TXMLElementVokelle)                                                               \
    X(Value, WinterPenality, TXMLElementVokelle)                                                             \
    X(Value, TotalCost, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLDovraBillingInfoElectricityData, TXMLDOVRABILLINGINFOELECTRICITYDATA_CHILDREN)
};

// A bill of propane or fuel oil: supply and average costs.
class TXMLDovraBillingInfoFuelData : public TXMLNode
{
public:
#define TXMLDOVRABILLINGINFOFUELDATA_CHILDREN(X)                                                             \
    X(Value, FirstDate, TXMLElementVokelle)                                                                  \
    X(Value, LastDate, TXMLElementVokelle)                                                                   \
    X(Value, DayCount, TXMLElementVokelle)                                                                   \
    X(Value, Consumption, TXMLElementVokelle)                                                                \
    X(Value, FournitureCost, TXMLElementVokelle)                                                             \
    X(Value, AverageCost, TXMLElementVokelle)                                                                \
    X(Value, TotalCost, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLDovraBillingInfoFuelData, TXMLDOVRABILLINGINFOFUELDATA_CHILDREN)
};

using TXMLDovraBillingInfoPropaneData = TXMLDovraBillingInfoFuelData;
using TXMLDovraBillingInfoMazoutData = TXMLDovraBillingInfoFuelData;

// The bills of one energy with its rate date.
template <class T> class TXMLDovraBillingInfoList : public TXMLNodeCollection<T, u"DataItem">
{
public:
    TXMLNodeFactory FactoryFor(QStringView tag) const override
    {
        if (tag == u"RateDate")
            return &TXMLNodeFactoryOf<TXMLElementVokelle>;
        return TXMLNodeCollection<T, u"DataItem">::FactoryFor(tag);
    }
    TXMLElementVokelle* Get_RateDate() { return this->template ChildByName<TXMLElementVokelle>(u"RateDate"); }
};

using TXMLDovraBillingInfoElectricityDataContainer =
    TXMLDovraBillingInfoList<TXMLDovraBillingInfoElectricityData>;
using TXMLDovraBillingInfoNaturalGasDataContainer =
    TXMLDovraBillingInfoList<TXMLDovraBillingInfoElectricityData>;
using TXMLDovraBillingInfoPropaneDataContainer = TXMLDovraBillingInfoList<TXMLDovraBillingInfoPropaneData>;
using TXMLDovraBillingInfoMazoutDataContainer = TXMLDovraBillingInfoList<TXMLDovraBillingInfoMazoutData>;

class TXMLDovraBillingInfo : public TXMLNode
{
public:
#define TXMLDOVRABILLINGINFO_CHILDREN(X)                                                                     \
    X(Value, Mode, TXMLElementVokelle)                                                                       \
    X(List, Electricity, TXMLDovraBillingInfoElectricityDataContainer)                                       \
    X(List, NaturalGas, TXMLDovraBillingInfoNaturalGasDataContainer)                                         \
    X(List, Propane, TXMLDovraBillingInfoPropaneDataContainer)                                               \
    X(List, Mazout, TXMLDovraBillingInfoMazoutDataContainer)
    ORV_XML_CHILDREN(TXMLDovraBillingInfo, TXMLDOVRABILLINGINFO_CHILDREN)
};

using IXMLDovraBillingHistory = TXMLDovraBillingHistory;
using IXMLDovraBillingInfo = TXMLDovraBillingInfo;
using IXMLDovraElectricBillingHistoryData = TXMLDovraElectricBillingHistoryData;
using IXMLDovraNaturalGasBillingHistoryData = TXMLDovraNaturalGasBillingHistoryData;
using IXMLDovraPropaneBillingHistoryData = TXMLDovraPropaneBillingHistoryData;
using IXMLDovraMazoutBillingHistoryData = TXMLDovraMazoutBillingHistoryData;
using IXMLDovraElectricBillingHistoryDataContainer = TXMLDovraElectricBillingHistoryDataContainer;
using IXMLDovraNaturalGasBillingHistoryDataContainer = TXMLDovraNaturalGasBillingHistoryDataContainer;
using IXMLDovraPropaneBillingHistoryDataContainer = TXMLDovraPropaneBillingHistoryDataContainer;
using IXMLDovraMazoutBillingHistoryDataContainer = TXMLDovraMazoutBillingHistoryDataContainer;
using IXMLDovraBillingInfoElectricityData = TXMLDovraBillingInfoElectricityData;
using IXMLDovraBillingInfoPropaneData = TXMLDovraBillingInfoPropaneData;
using IXMLDovraBillingInfoMazoutData = TXMLDovraBillingInfoMazoutData;
using IXMLDovraBillingInfoElectricityDataContainer = TXMLDovraBillingInfoElectricityDataContainer;
using IXMLDovraBillingInfoNaturalGasDataContainer = TXMLDovraBillingInfoNaturalGasDataContainer;
using IXMLDovraBillingInfoPropaneDataContainer = TXMLDovraBillingInfoPropaneDataContainer;
using IXMLDovraBillingInfoMazoutDataContainer = TXMLDovraBillingInfoMazoutDataContainer;
