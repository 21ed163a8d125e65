/*
 * Declares the document nodes that hold consumption results and summary figures. The child lists
 * are macros of rows giving a kind, a tag and a node class; ORV_XML_CHILDREN takes such a list
 * inside the class it describes. Monthly figures nest as container, month, energy source and then
 * figure, while yearly ones nest as container, energy and then end use. Both paths end in the same
 * end-use categories, which Get_Cat picks by enum. Summaries use a simpler node with a name, a
 * zone and two numbers, either as a single child or as a repeated list.
 */
#pragma once

#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"
#include "framework/base/sim_types.h"

#include <QString>

// Simulation results and summary figures kept in a project document: the
// consumption of each month by energy source, the yearly consumption of each
// end use by energy, and the summaries of a building and of an energy
// history.

#define ORV_END_USE_CATEGORIES(X)                                                                            \
    X(Value, CatAreaLights, TXMLElementVokelle)                                                              \
    X(Value, CatExtLights, TXMLElementVokelle)                                                               \
    X(Value, CatMiscEquipmt, TXMLElementVokelle)                                                             \
    X(Value, CatHeatReject, TXMLElementVokelle)                                                              \
    X(Value, CatVentFans, TXMLElementVokelle)                                                                \
    X(Value, CatSpaceHeat, TXMLElementVokelle)                                                               \
    X(Value, CatSpaceCool, TXMLElementVokelle)                                                               \
    X(Value, CatPumpsMisc, TXMLElementVokelle)                                                               \
    X(Value, CatRefrigeration, TXMLElementVokelle)                                                           \
    X(Value, CatDomHotWater, TXMLElementVokelle)                                                             \
    X(Value, CatCooking, TXMLElementVokelle)                                                                 \
    X(Value, CatOther, TXMLElementVokelle)                                                                   \
    X(Value, CatTotal, TXMLElementVokelle)

// The tag of an end-use category. Raises "unsupported Option : Get_cat(x)"
// for the uses that have no category and "unknown Option : Get_cat()" for a
// value beyond the last.
QString EndUseCategoryTag(TOrvUsageID Cat);

// One energy's yearly consumption, with one child for each end-use category. The children are
// found by tag and not by position, so the order of the rows in ORV_END_USE_CATEGORIES does not
// affect Get_Cat.
class TXMLEnergyEndUsage : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLEnergyEndUsage, ORV_END_USE_CATEGORIES)
public:
    // Goes through EndUseCategoryTag, so ueAreaLights fetches "CatAreaLights", while a use without
    // a category, such as ueTaskLights, raises before any child is looked up.
    TXMLElementVokelle* Get_Cat(TOrvUsageID Cat);
};

// The tags here differ from those of the monthly records, which use NaturalGasUsage or MazoutUsage
// for a source; a tag from one family does not find a child in the other.
#define TXMLENERGYENDUSAGECONTAINER_CHILDREN(X)                                                              \
    X(Element, Electricity, TXMLEnergyEndUsage)                                                              \
    X(Element, NaturalGas, TXMLEnergyEndUsage)                                                               \
    X(Element, Propane, TXMLEnergyEndUsage)                                                                  \
    X(Element, MazoutOil, TXMLEnergyEndUsage)

// Groups the yearly records by energy. It has no total over the energies: CatTotal exists only
// inside each energy's own record.
class TXMLEnergyEndUsageContainer : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLEnergyEndUsageContainer, TXMLENERGYENDUSAGECONTAINER_CHILDREN)
};

// The adjusted demand of a month: writing its number also writes the
// month's "kVADemand" (power factor 1).
class TXMLEC_MonthlyAjustedDemand : public TXMLElementVokelle
{
public:
    // Overriding the setter keeps the two demands in step for callers that write through a base
    // pointer too. Writing 120 here also puts 120 / 1.0 = 120 into "kVADemand"; writing
    // "kVADemand" directly does not change this element.
    void Set_ValueDouble(double value) override;
};

// The AjustedDemand row must keep its special class, because that class is what copies the number
// on. It looks for "kVADemand" under its own parent, so both rows have to stay in this list and
// keep their spelling. The end-use categories are appended at the end, which gives a month's
// source the same category tags as a yearly record.
#define TXMLSOURCEUSAGE_CHILDREN(X)                                                                          \
    X(Value, Consumption, TXMLElementVokelle)                                                                \
    X(Value, kWhConsumption, TXMLElementVokelle)                                                             \
    X(Value, Demand, TXMLElementVokelle)                                                                     \
    X(Value, DemandAjustment, TXMLElementVokelle)                                                            \
    X(Value, AjustedDemand, TXMLEC_MonthlyAjustedDemand)                                                     \
    X(Value, DemandPercentile, TXMLElementVokelle)                                                           \
    X(Value, DemandStaticMarker25, TXMLElementVokelle)                                                       \
    X(Value, DemandStaticMarker50, TXMLElementVokelle)                                                       \
    X(Value, DemandStaticMarker75, TXMLElementVokelle)                                                       \
    X(Value, UseFactor, TXMLElementVokelle)                                                                  \
    X(Value, kVADemand, TXMLElementVokelle)                                                                  \
    ORV_END_USE_CATEGORIES(X)

// One energy source within one month: its consumption and demand figures side by side with its
// split by end use.
class TXMLSourceUsage : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLSourceUsage, TXMLSOURCEUSAGE_CHILDREN)
public:
    // Uses the same tag mapping as TXMLEnergyEndUsage::Get_Cat and raises for the same uses. A new
    // category therefore needs a row in ORV_END_USE_CATEGORIES and a case in EndUseCategoryTag,
    // and then works in both classes.
    TXMLElementVokelle* Get_Cat(TOrvUsageID Cat);
};

// FuelUsage is a stored child of its own beside the three separate fuels. Nothing in these classes
// adds the fuels up, so code that changes one of them has to bring FuelUsage up to date itself.
#define TXMLMONTHLYUSAGE_CHILDREN(X)                                                                         \
    X(Element, ElectricityUsage, TXMLSourceUsage)                                                            \
    X(Element, NaturalGasUsage, TXMLSourceUsage)                                                             \
    X(Element, PropaneUsage, TXMLSourceUsage)                                                                \
    X(Element, MazoutUsage, TXMLSourceUsage)                                                                 \
    X(Element, FuelUsage, TXMLSourceUsage)

// The usage of one month, or of the whole year when it is the TotalUsage child of the container.
// Get_ElectricalOrFuel returns one existing child and computes nothing; asking for uBoth raises.
class TXMLMonthlyUsage : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLMonthlyUsage, TXMLMONTHLYUSAGE_CHILDREN)
public:
    // "ElectricityUsage" or "FuelUsage" (the fuels together).
    TXMLSourceUsage* Get_ElectricalOrFuel(TOrvElectricalOrFuel Value);
};

// The order of these rows is a rule and not just a layout: Get_MonthUsage takes the tag from row
// Idx - 1. Moving a row, or inserting one before TotalUsage, would make a month number fetch
// another month's record without any error.
#define TXMLMONTHLYUSAGECONTAINER_CHILDREN(X)                                                                \
    X(Element, JanuaryUsage, TXMLMonthlyUsage)                                                               \
    X(Element, FebruaryUsage, TXMLMonthlyUsage)                                                              \
    X(Element, MarchUsage, TXMLMonthlyUsage)                                                                 \
    X(Element, AprilUsage, TXMLMonthlyUsage)                                                                 \
    X(Element, MayUsage, TXMLMonthlyUsage)                                                                   \
    X(Element, JuneUsage, TXMLMonthlyUsage)                                                                  \
    X(Element, JulyUsage, TXMLMonthlyUsage)                                                                  \
    X(Element, AugustUsage, TXMLMonthlyUsage)                                                                \
    X(Element, SeptemberUsage, TXMLMonthlyUsage)                                                             \
    X(Element, OctoberUsage, TXMLMonthlyUsage)                                                               \
    X(Element, NovemberUsage, TXMLMonthlyUsage)                                                              \
    X(Element, DecemberUsage, TXMLMonthlyUsage)                                                              \
    X(Element, TotalUsage, TXMLMonthlyUsage)

// Holds the twelve months and the year as thirteen children of the same type, so code can loop
// over the months and read the total with the same calls.
class TXMLMonthlyUsageContainer : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLMonthlyUsageContainer, TXMLMONTHLYUSAGECONTAINER_CHILDREN)
public:
    // 1 to 12 a month, 13 the year; anything else raises
    // "Idx out of bound pour Get_MonthUsage".
    TXMLMonthlyUsage* Get_MonthUsage(quint32 Idx);
};

// One figure of a summary, possibly for one zone. Numbers are read 0 when
// empty or unreadable and written with "." whatever the locale.
class TXMLSummaryElement : public TXMLNode
{
public:
    // The tags in these accessors are plain strings that the compiler cannot check against each
    // other. A getter and its setter must spell the tag alike, or a written value would not be
    // read back.
    QString Get_ZoneID() { return ChildText(u"ZoneID"); }
    QString Get_Name() { return ChildText(u"Name"); }
    // Because an empty figure reads as 0, the result does not show whether a figure was stored. A
    // caller that needs the difference has to look at the child's text.
    double Get_Value1() { return NumberOf(u"Value1"); }
    double Get_Value2() { return NumberOf(u"Value2"); }
    void Set_ZoneID(const QString& value) { SetChildText(u"ZoneID", value); }
    void Set_Name(const QString& value) { SetChildText(u"Name", value); }
    // Numbers go through SetNumber and not straight to SetChildText, so that the decimal sign does
    // not depend on the user's locale: one and a half is written with a point, never a comma.
    void Set_Value1(double value) { SetNumber(u"Value1", value); }
    void Set_Value2(double value) { SetNumber(u"Value2", value); }

private:
    double NumberOf(QStringView tag);
    void SetNumber(QStringView tag, double value);
};

// The repeated children of one name of a building summary.
using TXMLZoneSummaryList = TXMLItems<TXMLSummaryElement, TXMLOutOfRange::None>;

// Both tags also occur in TXMLVOCATIONSUMMARY_CHILDREN with the same class, so code working on a
// TXMLSummaryElement can serve either summary; the parent node tells which one it belongs to.
#define TXMLHISTORYSUMMARY_CHILDREN(X)                                                                       \
    X(Element, TotalConsumption, TXMLSummaryElement)                                                         \
    X(Element, SpecificConsumption, TXMLSummaryElement)

// The summary of an energy history, which holds only single figures and so needs no factory of its
// own, unlike TXMLVocationSummary.
class TXMLHistorySummary : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLHistorySummary, TXMLHISTORYSUMMARY_CHILDREN)
};

// Only figures that occur once belong in this list. The PerZone figures can occur several times
// under one tag, so they are left out here and served by FactoryFor and the list getters of the
// class.
#define TXMLVOCATIONSUMMARY_CHILDREN(X)                                                                      \
    X(Element, SpecificConsumption, TXMLSummaryElement)                                                      \
    X(Element, SpecificAirFlow, TXMLSummaryElement)                                                          \
    X(Element, HVACNumber, TXMLSummaryElement)                                                               \
    X(Element, TotalConsumption, TXMLSummaryElement)                                                         \
    X(Element, HeatingRepartitionElectric, TXMLSummaryElement)                                               \
    X(Element, HeatingRepartitionFuel, TXMLSummaryElement)                                                   \
    X(Element, CoolingRepartition, TXMLSummaryElement)                                                       \
    X(Element, VentilationRepartition, TXMLSummaryElement)                                                   \
    X(Element, LightingRepartition, TXMLSummaryElement)                                                      \
    X(Element, OtherRepartitionElectric, TXMLSummaryElement)                                                 \
    X(Element, OtherRepartitionFuel, TXMLSummaryElement)                                                     \
    X(Element, RoofArea, TXMLSummaryElement)                                                                 \
    X(Element, SoilContactArea, TXMLSummaryElement)                                                          \
    X(Element, FloorArea, TXMLSummaryElement)                                                                \
    X(Element, WallToWindowsRatio, TXMLSummaryElement)                                                       \
    X(Element, NorthWallToWindowsRatio, TXMLSummaryElement)                                                  \
    X(Element, SouthWallToWindowsRatio, TXMLSummaryElement)                                                  \
    X(Element, EastWallToWindowsRatio, TXMLSummaryElement)                                                   \
    X(Element, WestWallToWindowsRatio, TXMLSummaryElement)                                                   \
    X(Element, FloorToRoofRatio, TXMLSummaryElement)                                                         \
    X(Element, SoilContactToRoofRatio, TXMLSummaryElement)

// The summary of a building, combining single figures from the child table with repeated figures
// by zone. A new repeated figure needs two matching changes: its tag in FactoryFor and a getter
// here that uses the same tag.
class TXMLVocationSummary : public TXMLNode
{
    ORV_XML_CHILDREN(TXMLVocationSummary, TXMLVOCATIONSUMMARY_CHILDREN)
public:
    // Lets the repeated tags, which have no row in the table, still be created as
    // TXMLSummaryElement nodes.
    TXMLNodeFactory FactoryFor(QStringView tag) const override;

    // The list object is built anew on each call from this node and the tag, and is returned by
    // value; the summary keeps no list of its own.
    TXMLZoneSummaryList Get_RoofAreaPerZone() { return {this, u"RoofAreaPerZone"}; }
    TXMLZoneSummaryList Get_SoilContactPerZone() { return {this, u"SoilContactPerZone"}; }
    TXMLZoneSummaryList Get_FloorPerZone() { return {this, u"FloorPerZone"}; }
    TXMLZoneSummaryList Get_NorthWallToWindowsPerZoneRatio()
    {
        // This tag must match the entry in FactoryFor letter for letter; with another spelling the
        // choice of node class would fall to the base class.
        return {this, u"NorthWallToWindowsPerZoneRatio"};
    }
    TXMLZoneSummaryList Get_SouthWallToWindowsPerZoneRatio()
    {
        return {this, u"SouthWallToWindowsPerZoneRatio"};
    }
    TXMLZoneSummaryList Get_EastWallToWindowsPerZoneRatio()
    {
        return {this, u"EastWallToWindowsPerZoneRatio"};
    }
    TXMLZoneSummaryList Get_WestWallToWindowsPerZoneRatio()
    {
        // The single figure WestWallToWindowsRatio has nearly the same tag. Dropping "PerZone"
        // here would address that child of the table and not the repeated ones; the same holds for
        // the other three walls.
        return {this, u"WestWallToWindowsPerZoneRatio"};
    }
};
