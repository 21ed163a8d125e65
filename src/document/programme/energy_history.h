#pragma once

#include "document/building/building_sections.h"
#include "document/core/consumption_records.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node_collection.h"

// One billing period of a fuel: its days, the quantity billed in the fuel's
// billing unit and the billed power, each held in its value element's text.
class TXMLHistory : public TXMLNode
{
public:
#define TXMLHISTORY_CHILDREN(X)                                                                              \
    X(Integer, IsTemplate, void)                                                                             \
    X(Integer, Index, void)                                                                                  \
    X(Text, DisplayName, void)                                                                               \
    X(Value, DayCount, TXMLElementVokelle)                                                                   \
    X(Value, Quantity, TXMLElementVokelle)                                                                   \
    X(Value, Power, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLHistory, TXMLHISTORY_CHILDREN)

    // Brings the three texts to plain numbers: a number that the user's
    // settings read is written again in them without grouping ("1 234,5"
    // becomes "1234,5"), any other text keeps only its digits ("12 kWh"
    // becomes "12"). Only a text that changes is written.
    void CleanValues();
};

// The billing periods of one fuel, in order.
class TXMLHistoryDataContainer : public TXMLNodeCollection<TXMLHistory, u"DataItem">
{
public:
    int TotalDays();
    double TotalQuantity();
    double TotalPower();
    // The totals over a year of 365 days; 0 when the days add up to 0.
    double AnnualQuantity();
    double AnnualPower();
    void CleanValues();
};

// The root's "EnergyHistory": the billing periods of each fuel and the
// average annual consumptions drawn from them, in kWh.
class TXMLHistoryContainer : public IXMLHistoryContainer
{
public:
#define TXMLHISTORYCONTAINER_CHILDREN(X)                                                                     \
    X(Integer, Index, void)                                                                                  \
    X(Integer, MinOccurs, void)                                                                              \
    X(List, ElectricityHistory, TXMLHistoryDataContainer)                                                    \
    X(List, PropaneHistory, TXMLHistoryDataContainer)                                                        \
    X(List, GazHistory, TXMLHistoryDataContainer)                                                            \
    X(List, Mazout2History, TXMLHistoryDataContainer)                                                        \
    X(List, Mazout6History, TXMLHistoryDataContainer)                                                        \
    X(Element, HistorySummary, TXMLHistorySummary)                                                           \
    X(Value, AverageAnnualElectricityConsumption, TXMLElementVokelle)                                        \
    X(Value, AverageAnnualGasConsumption, TXMLElementVokelle)                                                \
    X(Value, AverageAnnualPropaneConsumption, TXMLElementVokelle)                                            \
    X(Value, AverageAnnualMazoutConsumption, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLHistoryContainer, TXMLHISTORYCONTAINER_CHILDREN)

    // 99 when missing or not a number.
    int Get_MaxOccurs();
    void Set_MaxOccurs(int value);

    // Cleans every period, then writes the four averages (kWh in
    // ValueDouble, MJ in PEBCValueDouble); both fuel oils share one.
    void ComputeAverages();
    // The root's value check.
    void CheckValues() override
    {
        ComputeAverages();
    }
};
