// The 46 changes over a building's items, each once, on a building of 2,000
// zones, 200 systems and 20 boiler and 20 chiller groups, next to a bare
// walk that reads and writes the same value elements.
#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "support/every_list_host.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// Builds one large building as text, then times two loops over it: one calls the change members
// through tables of member pointers, the other makes a comparable number of plain reads and
// writes. Each benchmark parses its own document before its loop and then changes that same tree
// on every pass. The direction of the change flips after each pass, so the values swing back and
// forth instead of growing without end. A new change member is measured once it is added to the
// table that fits its signature, and the bare walk follows the tables' sizes.
constexpr int Categories = 20;
constexpr int ZonesPerCategory = 100;
constexpr int Systems = 200;
constexpr int Groups = 20;

QByteArray Value(const char* Tag, double Number)
{
    return QByteArray("<") + Tag + "><ValueDouble>" + QByteArray::number(Number) + "</ValueDouble></" + Tag + ">";
}

QByteArray DocumentBytes()
{
    // Every zone is this same text, made once and appended 20 x 100 times. ZonesWallIsolation has
    // to stay in it, because BareValueWalk looks that element up in each zone and uses it without
    // a test.
    QByteArray zone = Value("ZonesWallIsolation", 20) + Value("ZonesRoofIsolation", 20) +
                      Value("ZonesWindowTypeN", 1314) + Value("ZonesWindowAreaN", 10) +
                      Value("ZonesWallAreaN", 100) + Value("ZonesLightingDensity", 1) +
                      Value("ZonesPlugsLoad", 1) + Value("ZonesBasementWallArea", 50) +
                      Value("ZonesBasementWallIsolation", 1572) + Value("ZonesSlabOnGradeIsolation", 1682) +
                      "<ZonesSoilContactBasement><Value>1</Value></ZonesSoilContactBasement>"
                      "<ZonesSoilContactSlab><Value>1</Value></ZonesSoilContactSlab>";
    // Each of the lists below opens with an empty item ahead of the filled ones, so the constants
    // count filled items only.
    QByteArray xml = "<Root><VocationItem><Etude>" + Value("ExtLightingPower", 10) + "</Etude><CVC><Data><DataItem/>";
    // All systems are alike too. CVCCentralStaticPressure is the element that BareValueWalk reads
    // and writes here, so it must remain.
    for (int s = 0; s < Systems; ++s)
        xml += "<DataItem>" + Value("SystemType", 1213) + Value("CVCCentralCoolingSystem", 1) +
               Value("CVCCentralCoolingEfficiency", 10) + Value("CVCCentralStaticPressure", 2) +
               Value("CVCCentralHeatingEnergy", 1031) + Value("CVCCentralHeatingEfficiency", 80) +
               Value("CVCCentralAirFlowRate", 1000) + "</DataItem>";
    xml += "</Data></CVC><Chaudiere><Data><DataItem/>";
    for (int g = 0; g < Groups; ++g)
        xml += "<DataItem>" + Value("BoilersEfficiency", 80) + "</DataItem>";
    xml += "</Data></Chaudiere><Refroidisseur><Data><DataItem/>";
    for (int g = 0; g < Groups; ++g)
        xml += "<DataItem>" + Value("ChillerEficiency", 5) + "</DataItem>";
    xml += "</Data></Refroidisseur><Zones><ZoneCategoryData><ZoneCategoryDataItem/>";
    for (int c = 0; c < Categories; ++c) {
        xml += "<ZoneCategoryDataItem><Data><DataItem/>";
        for (int z = 0; z < ZonesPerCategory; ++z)
            xml += "<DataItem>" + zone + "</DataItem>";
        xml += "</Data></ZoneCategoryDataItem>";
    }
    return xml + "</ZoneCategoryData></Zones></VocationItem></Root>";
}

using TItemMember = int (TXMLVocation::*)(double&, double);
using TSystemMember = int (TXMLVocation::*)(int, double&, double);

// These 26 members take only the reference and the amount. Together with the 20 of the next table
// they make the 46 changes.
const TItemMember ItemMembers[] = {
    &TXMLVocation::ChangeWallIsolation,          &TXMLVocation::ChangeWallAreas,
    &TXMLVocation::ChangeRoofIsolation,          &TXMLVocation::ChangeRoofArea,
    &TXMLVocation::ChangeWindowAreas,            &TXMLVocation::StepWindowTypes,
    &TXMLVocation::ChangeWindowU,                &TXMLVocation::ChangeWindowSC,
    &TXMLVocation::ChangeWindowCARS,             &TXMLVocation::ChangePeopleHeatGainSens,
    &TXMLVocation::ChangePeopleHeatGainLat,      &TXMLVocation::ChangePlugsLoad,
    &TXMLVocation::ChangeLightingDensity,        &TXMLVocation::ChangeNewAir,
    &TXMLVocation::ChangeChillerEfficiency,      &TXMLVocation::ChangeBoilerEfficiency,
    &TXMLVocation::ChangeExtLightingPower,       &TXMLVocation::ChangeTerminalHeatingEfficiency,
    &TXMLVocation::ChangeTerminalCoolingEfficiency, &TXMLVocation::ChangeBasementWallArea,
    &TXMLVocation::StepBasementWallIsolation,    &TXMLVocation::ChangeBasementFloorArea,
    &TXMLVocation::ChangeBasementWallThermalFactor, &TXMLVocation::ChangeSlabOnGradeArea,
    &TXMLVocation::ChangeSlabOnGradeThermalFactor, &TXMLVocation::StepSlabOnGradeIsolation,
};
// These members take an additional leading integer, which is why they need a table and a loop of
// their own.
const TSystemMember SystemMembers[] = {
    &TXMLVocation::ChangeAirFlowRate,             &TXMLVocation::ChangeHeatingIntakeTemperature,
    &TXMLVocation::SetHeatingIntakeTemperature,   &TXMLVocation::AverageHeatingIntakeTemperature,
    &TXMLVocation::ChangeCoolingIntakeTemperature, &TXMLVocation::SetCoolingIntakeTemperature,
    &TXMLVocation::AverageCoolingIntakeTemperature, &TXMLVocation::ChangeStaticPressure,
    &TXMLVocation::SetStaticPressure,             &TXMLVocation::AverageStaticPressure,
    &TXMLVocation::SetHeatRecoveryEfficiency,     &TXMLVocation::ChangeHeatRecoveryEfficiency,
    &TXMLVocation::ChangeMinimumRelativeHumidity, &TXMLVocation::SetMinimumRelativeHumidity,
    &TXMLVocation::AverageMinimumRelativeHumidity, &TXMLVocation::ChangeCoolingEfficiency,
    &TXMLVocation::ChangeHeatingEfficiencies,     &TXMLVocation::ChangePreheatingSetpoint,
    &TXMLVocation::SetPreheatingSetpoint,         &TXMLVocation::AveragePreheatingSetpoint,
};

void EveryMemberOnce(benchmark::State& state)
{
    // The classes and the host are put in place before the document is parsed and bound, and taken
    // away in the opposite order after the loop.
    InstallProgrammeClasses();
    InstallZoneClasses();
    TEveryListHost host;
    SetOrvDocumentHost(&host);
    TXMLDocument document;
    document.LoadFromBytes(DocumentBytes());
    TXMLVocation* building = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
    double sign = 1;
    for (auto _ : state) {
        // The members receive this by reference, each finding what the one before left in it; the
        // benchmark itself never reads it.
        double average = 0;
        int changed = 0;
        for (TItemMember member : ItemMembers)
            changed += (building->*member)(average, sign);
        // The amount is 11 on one pass and 9 on the next. It stays positive, and the members that
        // set a value are given a different one each time.
        for (TSystemMember member : SystemMembers)
            changed += (building->*member)(0, average, 10 + sign);
        sign = -sign;
        benchmark::DoNotOptimize(changed);
    }
    SetOrvDocumentHost(nullptr);
    ResetZoneClasses();
    ResetProgrammeClasses();
}
BENCHMARK(EveryMemberOnce)->Unit(benchmark::kMillisecond);

// As many reads and writes of value elements as the members make: one per
// member and item of its scope.
void BareValueWalk(benchmark::State& state)
{
    InstallZoneClasses();
    TXMLDocument document;
    document.LoadFromBytes(DocumentBytes());
    TXMLVocation* building = document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
    // The items are gathered once, before the loop, so the walk is charged for finding the value
    // element in each item but not for listing the items.
    const std::vector<TXMLNode*> zones = building->ZoneItems();
    const std::vector<TXMLNode*> systems = building->SystemItems(u"CVC");
    double sign = 1;
    for (auto _ : state) {
        // With 2,000 zones and 200 systems, a pass makes 26 x 2,000 + 20 x 200 = 56,000 reads and
        // as many writes.
        for (std::size_t m = 0; m < std::size(ItemMembers); ++m)
            for (TXMLNode* zone : zones) {
                auto* value = TXMLNode::As<TXMLElementVokelle>(zone->ChildNode(u"ZonesWallIsolation"));
                // The factor is applied once per member, so a pass compounds it 26 times: 20
                // climbs to about 25.9, and the next pass, at 0.99, brings it back to about 19.95.
                // The small loss per pair of passes does not affect the work done.
                value->Set_ValueDouble(value->Get_ValueDouble() * (1 + sign / 100));
            }
        for (std::size_t m = 0; m < std::size(SystemMembers); ++m)
            for (TXMLNode* system : systems) {
                auto* value = TXMLNode::As<TXMLElementVokelle>(system->ChildNode(u"CVCCentralStaticPressure"));
                value->Set_ValueDouble(value->Get_ValueDouble() * (1 + sign / 100));
            }
        sign = -sign;
    }
    ResetZoneClasses();
}
BENCHMARK(BareValueWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
