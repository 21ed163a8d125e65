/*
 * Checks typed XML nodes for consumption records: selectors that turn a month, an energy or a
 * usage into a child element, number fields stored as text, and repeated children seen as lists.
 * Each test builds its own document, asks for the root under a typed class and goes down through
 * the getters. The nodes belong to that one document, so a write made through one getter is
 * visible through the next. Even in an empty document the selectors return usable nodes. Refused
 * arguments are compared by their exact message.
 */
#include "document/core/consumption_records.h"

#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvUsageID;

// Returns the message of an EOrvException raised by the call, or "nothing" when the call
// completes, so a missing error shows up as a text mismatch. An exception of another type is not
// caught here and fails the test.
std::string Raised(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOrvException& e) {
        return e.Message().toStdString();
    }
    return "nothing";
}

TEST(ConsumptionRecordsTest, SelectorsNameTheirChildrenOrRaise)
{
    TXMLDocument document;
    auto* months = document.DocumentElementAs<TXMLMonthlyUsageContainer>(u"MonthlyUsage");
    // Month indexes start at 1; 13 is the yearly total, which makes 0 and 14 the nearest values
    // outside the range.
    EXPECT_EQ(months->Get_MonthUsage(1)->LocalName(), "JanuaryUsage");
    EXPECT_EQ(months->Get_MonthUsage(12)->LocalName(), "DecemberUsage");
    EXPECT_EQ(months->Get_MonthUsage(13)->LocalName(), "TotalUsage");
    for (quint32 idx : {0u, 14u})
        EXPECT_EQ(Raised([&] { months->Get_MonthUsage(idx); }), "Idx out of bound pour Get_MonthUsage");

    TXMLMonthlyUsage* january = months->Get_MonthUsage(1);
    EXPECT_EQ(january->Get_ElectricalOrFuel(TOrvElectricalOrFuel::uFuel)->LocalName(), "FuelUsage");
    EXPECT_EQ(Raised([&] { january->Get_ElectricalOrFuel(TOrvElectricalOrFuel::uBoth); }),
              "Not yet supported : Get_ElectricalOrFul(uBoth)");
    // The cast produces a value that is none of the tested enumerators; it must give another
    // message than uBoth, which is recognised but refused.
    EXPECT_EQ(Raised([&] { january->Get_ElectricalOrFuel(static_cast<TOrvElectricalOrFuel>(7)); }),
              "unknown option : Get_ElectricalOrFul()");

    TXMLSourceUsage* electricity = january->Get_ElectricalOrFuel(TOrvElectricalOrFuel::uElectrical);
    EXPECT_EQ(electricity->Get_Cat(ueTotal)->LocalName(), "CatTotal");
    EXPECT_EQ(electricity->Get_Cat(ueDomHotWater)->LocalName(), "CatDomHotWater");
    for (TOrvUsageID unsupported :
         {ueUnknown, ueTaskLights, ueSourceUses, ueSupplmtHeat, ueExtMisc, ueCogeneration})
        EXPECT_EQ(Raised([&] { electricity->Get_Cat(unsupported); }), "unsupported Option : Get_cat(x)");
    // One past ueTotal must count as unknown. An enumerator added after ueTotal would take this
    // value and change what the line tests.
    EXPECT_EQ(Raised([&] { electricity->Get_Cat(static_cast<TOrvUsageID>(static_cast<int>(ueTotal) + 1)); }),
              "unknown Option : Get_cat()");

    auto* ends = document.DocumentElementAs<TXMLEnergyEndUsageContainer>(u"EnergyEndUsage");
    EXPECT_EQ(ends->Get_Propane()->Get_Cat(ueCooking)->LocalName(), "CatCooking");
}

TEST(ConsumptionRecordsTest, AdjustedDemandSetsTheMonthsKVADemand)
{
    TXMLDocument document;
    auto* months = document.DocumentElementAs<TXMLMonthlyUsageContainer>(u"MonthlyUsage");
    TXMLSourceUsage* usage = months->Get_MonthUsage(3)->Get_ElectricityUsage();
    int changes = 0;
    // The counter listens to the kVA element, which the test never writes directly: the single
    // write of 120 to the adjusted demand has to reach it and notify exactly once.
    usage->Get_kVADemand()->SetOnChange({[&](TXMLNode*) { ++changes; }, this});
    usage->Get_AjustedDemand()->Set_ValueDouble(120);
    EXPECT_DOUBLE_EQ(usage->Get_AjustedDemand()->Get_ValueDouble(), 120);
    EXPECT_DOUBLE_EQ(usage->Get_kVADemand()->Get_ValueDouble(), 120);
    EXPECT_EQ(changes, 1);
    // Through the base class too: the setter is the element's own.
    TXMLElementVokelle* base = usage->Get_AjustedDemand();
    base->Set_ValueDouble(80);
    EXPECT_DOUBLE_EQ(usage->Get_kVADemand()->Get_ValueDouble(), 80);
}

TEST(ConsumptionRecordsTest, SummaryNumbersReadZeroWhenUnreadableAndWriteWithAPoint)
{
    // French user settings stay active until the test ends, so the stored "1.5" shows that the XML
    // text does not follow the user's decimal comma.
    const TUserFormatSettingsScope comma(FrenchUserFormatSettings());
    TXMLDocument document;
    document.LoadFromBytes(
        "<HistorySummary><TotalConsumption><Value1>abc</Value1><Value2/></TotalConsumption>"
        "</HistorySummary>");
    auto* summary = document.DocumentElementAs<TXMLHistorySummary>(u"HistorySummary");
    TXMLSummaryElement* total = summary->Get_TotalConsumption();
    // Text that is not a number and an empty element both read as 0 instead of raising.
    EXPECT_DOUBLE_EQ(total->Get_Value1(), 0);
    EXPECT_DOUBLE_EQ(total->Get_Value2(), 0);
    total->Set_Value1(1.5);
    EXPECT_EQ(total->FindChildNode(u"Value1")->Text(), "1.5");
    EXPECT_DOUBLE_EQ(total->Get_Value1(), 1.5);
}

TEST(ConsumptionRecordsTest, PerZoneListsAreTheRepeatedChildrenOfTheirName)
{
    TXMLDocument document;
    document.LoadFromBytes("<VocationSummary><RoofAreaPerZone><ZoneID>A</ZoneID></RoofAreaPerZone>"
                           "<FloorArea/><RoofAreaPerZone/><RoofAreaPerZone/></VocationSummary>");
    auto* summary = document.DocumentElementAs<TXMLVocationSummary>(u"VocationSummary");
    // FloorArea stands between the first and second roof elements, yet the list counts 3:
    // membership depends on the name, not on being adjacent.
    TXMLZoneSummaryList roofs = summary->Get_RoofAreaPerZone();
    EXPECT_EQ(roofs.Count(), 3);
    EXPECT_EQ(roofs.Get_Item(0)->Get_ZoneID(), "A");
    // Add creates the child in the document itself, so a list fetched afterwards counts 4 and
    // finds Z4 at index 3.
    roofs.Add()->Set_Name("Z4");
    EXPECT_EQ(summary->Get_RoofAreaPerZone().Count(), 4);
    EXPECT_EQ(summary->Get_RoofAreaPerZone().Get_Item(3)->Get_Name(), "Z4");
    // A negative index gives null, not an exception.
    EXPECT_EQ(summary->Get_RoofAreaPerZone().Get_Item(-1), nullptr);
    EXPECT_EQ(summary->Get_FloorPerZone().Count(), 0);
    // Clear may remove just the elements of the list's own name; FloorArea has to survive it.
    roofs.Clear();
    EXPECT_EQ(summary->Get_RoofAreaPerZone().Count(), 0);
    EXPECT_NE(summary->FindChildNode(u"FloorArea"), nullptr);
}

}  // namespace
