// The value check of every HVAC system of a building with 100 systems
// serving 1,000 zones, next to one bare pugixml walk per system over the
// zones' "CVC" texts (the counts the check must find).
#include "document/building/vocation.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_sections.h"

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <utility>

namespace
{

// Generates one building document as text and feeds it to two benchmarks. One loads it through the
// document classes, with the zone classes and a lists host installed, and repeats the check on its
// systems; the other loads the same bytes into pugixml and counts, for each system, the zones that
// name it. Parsing comes before either loop, so it is not timed. The lists of systems, categories
// and zones each open with an empty item, which the bare walk steps over.
constexpr int Systems = 100;
constexpr int Categories = 10;
constexpr int ZonesPerCategory = 100;

const QByteArray& DocumentBytes()
{
    // Kept after the first call, since both benchmarks use it and the library may call each of
    // them several times.
    static const QByteArray bytes = [] {
        QByteArray xml = "<Root><VocationItem><Etude/><CVC><Data><DataItem/>";
        for (int s = 0; s < Systems; ++s)
            xml += "<DataItem><Id>S" + QByteArray::number(s) +
                   "</Id><SystemType><ValueDouble>1213</ValueDouble></SystemType></DataItem>";
        xml += "</Data></CVC><Zones><ZoneCategoryData><ZoneCategoryDataItem/>";
        for (int c = 0; c < Categories; ++c) {
            xml += "<ZoneCategoryDataItem><Index>" + QByteArray::number(c + 1) + "</Index><Data><DataItem/>";
            for (int z = 0; z < ZonesPerCategory; ++z) {
                const int zone = c * ZonesPerCategory + z;
                // Each system serves ten zones, one per category, and every third zone is
                // indirect. S0 serves zones 0, 100 and so on to 900, of which 0, 300, 600 and 900
                // are indirect: 4 indirect, 6 direct.
                xml += "<DataItem><Id>Z" + QByteArray::number(zone) + "</Id><CVC>S" +
                       QByteArray::number(zone % Systems) + "</CVC><IsIndirectCVC>" +
                       QByteArray::number(zone % 3 == 0 ? 1 : 0) + "</IsIndirectCVC></DataItem>";
            }
            xml += "</Data></ZoneCategoryDataItem>";
        }
        return xml + "</ZoneCategoryData></Zones></VocationItem></Root>";
    }();
    return bytes;
}

void HvacCheck(benchmark::State& state)
{
    InstallZoneClasses();
    THvacListsHost lists;
    SetOrvDocumentHost(&lists);
    TXMLDocument document;
    document.LoadFromBytes(DocumentBytes());
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    TXMLCVCDataContainer* systems = HvacSystemsOf(root->VocationItem()[0]);
    for (auto _ : state) {
        systems->CheckAllCVCValues();
        benchmark::DoNotOptimize(systems->GetCVC(Systems)->Get_IsAssigned());
    }
    // The host is a local object, so the global pointer to it must be cleared before this function
    // returns.
    SetOrvDocumentHost(nullptr);
    ResetZoneClasses();
}
BENCHMARK(HvacCheck)->Unit(benchmark::kMillisecond);

// One walk per system over the real zones, counting those it serves
// directly and indirectly.
void BarePugixmlWalk(benchmark::State& state)
{
    pugi::xml_document document;
    const QByteArray& bytes = DocumentBytes();
    document.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const pugi::xml_node building = document.child("Root").child("VocationItem");
    std::vector<std::string> ids;
    for (pugi::xml_node system = building.child("CVC").child("Data").first_child().next_sibling(); system;
         system = system.next_sibling())
        ids.emplace_back(system.child_value("Id"));
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& id : ids) {
            int direct = 0, indirect = 0;
            bool firstCategory = true;
            for (pugi::xml_node category : building.child("Zones").child("ZoneCategoryData").children()) {
                if (std::exchange(firstCategory, false))
                    continue;
                bool firstZone = true;
                // The exchange has to stay left of the comparison: on the right it would run only
                // on a match, and the first zone a system serves would be dropped instead of the
                // empty item.
                for (pugi::xml_node zone : category.child("Data").children())
                    if (!std::exchange(firstZone, false) && id == zone.child_value("CVC"))
                        ++(std::atoi(zone.child_value("IsIndirectCVC")) > 0 ? indirect : direct);
            }
            // Each zone names one system, so a pass ends at 1,000.
            sum += direct + indirect;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BarePugixmlWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
