/*
 * Maps blocks of a project's XML to node classes whose children are declared as X-macro lists. A
 * list has one X(kind, name, type) row for each child, and ORV_XML_CHILDREN applies it inside the
 * class to give accessors such as Get_Electricity and Set_Electricity. Integer rows carry void as
 * their type, while Element rows nest another node class of this header, which therefore has to be
 * declared first. Simulation runs do without a list: their accessors name each child by text, and
 * their collection finds or adds a run by its calculation type.
 */
#pragma once

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/date_time.h"

// The building-simulation service's blocks of a project document: the
// programme information (weather, roof, windows, consumption before and
// after, last return code), the water loops of a building with their cooling
// tower and geothermal exchange, and the list of simulation runs.

// A sum of whole numbers that left the 32-bit range.
class EIntOverflow : public EOrvException
{
public:
    // The message is fixed, so the figures that overflowed are not part of it.
    EIntOverflow() : EOrvException(QStringLiteral("Integer overflow")) {}
};

// A row added here gives accessors and nothing more: TotalConsumption and Clear name the four
// children one by one and have to be extended by hand.
#define TXMLPROGORVINFOENERGIESCONSUMPTION_CHILDREN(X)                                                       \
    X(Integer, Electricity, void)                                                                            \
    X(Integer, NaturalGas, void)                                                                             \
    X(Integer, Propane, void)                                                                                \
    X(Integer, MazoutOil, void)

// Holds the figures of one state of the building; TXMLProgOrvInfo nests two of these, one for
// before and one for after.
class TXMLProgOrvInfoEnergiesConsumption : public TXMLNode
{
    // Expands the list once, in this class. TotalConsumption and Clear are written against the
    // Get_ and Set_ accessors that come out of it, so renaming a row breaks both.
    ORV_XML_CHILDREN(TXMLProgOrvInfoEnergiesConsumption, TXMLPROGORVINFOENERGIESCONSUMPTION_CHILDREN)
public:
    // Raises EIntOverflow instead of wrapping.
    int TotalConsumption();
    // Writes 0 to the four children, after which TotalConsumption returns 0.
    void Clear();
};

// The rows mix three kinds. Clear touches the two Element rows and SimReturnCode, so the four
// Value rows keep their content through a reset.
#define TXMLPROGORVINFO_CHILDREN(X)                                                                          \
    X(Value, DistributionNetwork, TXMLElementVokelle)                                                        \
    X(Value, WeatherData, TXMLElementVokelle)                                                                \
    X(Value, RoofType, TXMLElementVokelle)                                                                   \
    X(Value, WindowsMountType, TXMLElementVokelle)                                                           \
    X(Element, BuildingBefore, TXMLProgOrvInfoEnergiesConsumption)                                           \
    X(Element, BuildingAfter, TXMLProgOrvInfoEnergiesConsumption)                                            \
    X(Integer, SimReturnCode, void)

// Nested blocks are used straight from their getters, as in Get_BuildingBefore()->Clear(), with no
// null test in between.
class TXMLProgOrvInfo : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLProgOrvInfo, TXMLPROGORVINFO_CHILDREN)
public:
    // A missing code reads 0: a success.
    bool Get_IsSimOk() { return Get_SimReturnCode() == 0; }
    // Both consumptions to 0 and the return code to -1.
    void Clear();
};

#define TXMLDOVRACOOLINGTOWER_CHILDREN(X)                                                                    \
    X(Value, FansFlowRegulation, TXMLElementVokelle)                                                         \
    X(Value, FreeCooling, TXMLElementVokelle)                                                                \
    X(Value, PumpsFlowRegulation, TXMLElementVokelle)                                                        \
    X(Value, Stories, TXMLElementVokelle)                                                                    \
    X(Value, TemperatureControl, TXMLElementVokelle)                                                         \
    X(Value, TypeOf, TXMLElementVokelle)

// Declared ahead of the loop classes because both the chilled-water and the HP loop nest it, as
// they do the geothermal exchange.
class TXMLDovraCoolingTower : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLDovraCoolingTower, TXMLDOVRACOOLINGTOWER_CHILDREN)
};

// PumpsFlowRegulation and TypeOf also stand in the cooling tower's list. The names do not clash,
// since each list is expanded in a class of its own.
#define TXMLDOVRAGEOTHERMALEXCHANGE_CHILDREN(X)                                                              \
    X(Value, PumpsFlowRegulation, TXMLElementVokelle)                                                        \
    X(Value, TypeOf, TXMLElementVokelle)                                                                     \
    X(Value, WellDepth, TXMLElementVokelle)

class TXMLDovraGeothermalExchange : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLDovraGeothermalExchange, TXMLDOVRAGEOTHERMALEXCHANGE_CHILDREN)
};

// The one loop list without Element rows: this loop nests neither a tower nor an exchange.
#define TXMLDOVRAHOTWATERLOOP_CHILDREN(X)                                                                    \
    X(Value, PumpsFlowRegulation, TXMLElementVokelle)                                                        \
    X(Value, SetPoint, TXMLElementVokelle)                                                                   \
    X(Value, TemperatureControl, TXMLElementVokelle)

class TXMLDovraHotWaterLoop : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLDovraHotWaterLoop, TXMLDOVRAHOTWATERLOOP_CHILDREN)
};

// A tower and an exchange are both declared, and nothing in the list makes one exclude the other.
#define TXMLDOVRACHILLEDWATERLOOP_CHILDREN(X)                                                                \
    X(Element, CoolingTower, TXMLDovraCoolingTower)                                                          \
    X(Element, GeothermalExchange, TXMLDovraGeothermalExchange)                                              \
    X(Value, PumpsFlowRegulation, TXMLElementVokelle)                                                        \
    X(Value, SetPoint, TXMLElementVokelle)                                                                   \
    X(Value, TemperatureControl, TXMLElementVokelle)

class TXMLDovraChilledWaterLoop : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLDovraChilledWaterLoop, TXMLDOVRACHILLEDWATERLOOP_CHILDREN)
};

// Has TypeOf where the chilled-water list has SetPoint and TemperatureControl, so code written for
// one loop does not carry over to the other through those accessors.
#define TXMLDOVRAHPWATERLOOP_CHILDREN(X)                                                                     \
    X(Element, CoolingTower, TXMLDovraCoolingTower)                                                          \
    X(Element, GeothermalExchange, TXMLDovraGeothermalExchange)                                              \
    X(Value, PumpsFlowRegulation, TXMLElementVokelle)                                                        \
    X(Value, TypeOf, TXMLElementVokelle)

class TXMLDovraHPWaterLoop : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLDovraHPWaterLoop, TXMLDOVRAHPWATERLOOP_CHILDREN)
};

// One simulation run of a building description.
class TXMLDovraSimulation : public TXMLNode
{
public:
    // True when the value as a whole number is not 0.
    bool GetActive() { return ChildInteger(u"Active") != 0; }
    // Stored as a boolean but read back by GetActive as a whole number, so the stored form of true
    // has to read as non-zero.
    void SetActive(bool value) { SetChildBoolean(u"Active", value); }
    // Reads the child that SetCalcType writes. GetItemByCalcType compares this value, so a name
    // changed on one side alone would make it add a new run at each call.
    int GetCalcType() { return ChildInteger(u"CalcType"); }
    void SetCalcType(int value);
    int GetStatus() { return ChildInteger(u"Status"); }
    void SetStatus(int value);
    TDateTime GetLastRun();
    void SetLastRun(TDateTime value);
};

// Two runs added through Add() may share a calculation type. The lookup scans from index 0, so the
// later one is then reached by index and not by type.
class TXMLDovraSimulations : public TXMLNodeCollection<TXMLDovraSimulation, u"Sim">
{
public:
    // Valid indexes go from 0 to Count() - 1, the range that GetItemByCalcType walks.
    TXMLDovraSimulation* GetItem(int index) const { return Get_Item(index); }
    // The first run of that calculation type; when there is none, a new one
    // (CalcType, then Active false, then Status 0), whatever bCreate says.
    TXMLDovraSimulation* GetItemByCalcType(int SearchedCalcType, bool bCreate);
};
