/*
 * Declares the record as a single list of child elements, which ORV_XML_CHILDREN turns into the
 * members of the class; the class has no other code.
 */
#pragma once

#include "document/core/consumption_records.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/programme/billing_records.h"

// The simulated-building record "Dovra": monthly and end-use results, the
// simulation period, custom weather data, the engine's return code and
// geographic information, and the building's bills.
class TXMLDovraProject : public TXMLNode
{
public:
// Each row gives the kind of child, its name and its class. Integer and Text rows pass void
// because they are read and written as plain values, not through an element class.
#define TXMLDOVRAPROJECT_CHILDREN(X)                                                                         \
    X(Element, MonthlyData, TXMLMonthlyUsageContainer)                                                       \
    X(Element, EnergyEndUsage, TXMLEnergyEndUsageContainer)                                                  \
    X(Element, BillingHistory, TXMLDovraBillingHistory)                                                      \
    X(Element, BillingInfo, TXMLDovraBillingInfo)                                                            \
    X(Value, SimPeriodeType, TXMLElementVokelle)                                                             \
    X(Value, SimPeriodeStart, TXMLElementVokelle)                                                            \
    X(Value, SimPeriodeEnd, TXMLElementVokelle)                                                              \
    X(Value, CustomWeatherData, TXMLElementVokelle)                                                          \
    X(Value, CustomWeatherHash, TXMLElementVokelle)                                                          \
    X(Integer, ReturnCode, void)                                                                             \
    X(Text, EPlusGeoInfo, void)
    // A new child needs only a row in the list above; every row but the last must end in a
    // backslash.
    ORV_XML_CHILDREN(TXMLDovraProject, TXMLDOVRAPROJECT_CHILDREN)
};

using IXMLDovraProject = TXMLDovraProject;
