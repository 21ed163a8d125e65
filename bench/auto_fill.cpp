// The quick set-up of a new building with one system per zone on a
// generated document of 2 buildings x 100 empty categories (100 zones and
// 100 systems made in each building), next to 200 bare pugixml deep copies
// of the template zone and of the template system in the same document.
#include "document/building/vocation.h"
#include "document/zones/hvac_lists_host.h"
#include "document/zones/zone_sections.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/scripted_dialog_backend.h"

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <optional>

namespace
{

// Generates one document text, then times two ways of filling it: the program's own set-up call
// and plain node copies. Each pass starts from a freshly parsed document, because both ways append
// to the tree and a second run on the same tree would start from a fuller one. The text is built
// once and shared, and parsing happens with the timer paused.
constexpr int Buildings = 2;
constexpr int Categories = 100;

// The number is written twice, as the Def attribute and as the text: Number("ZonesArea", 10) gives
// a ZonesArea element around a ValueDouble whose Def and content are both 10.
QByteArray Number(const char* tag, double value)
{
    return QByteArray("<") + tag + "><ValueDouble Def=\"" + QByteArray::number(value) + "\">" +
           QByteArray::number(value) + "</ValueDouble></" + tag + ">";
}

// A template zone and a template system of a size like the program's.
QByteArray TemplateZone(int category)
{
    // The category number makes the template's Id differ from one category to the next within a
    // building: M1, M2 and so on up to M100.
    QByteArray zone = "<DataItem><Id>M" + QByteArray::number(category) + "</Id><IsTemplate>1</IsTemplate>";
    for (const char* tag :
         {"ZonesArea", "ZonesWallAreaN", "ZonesWallAreaE", "ZonesWallAreaS", "ZonesWallAreW",
          "ZonesWindowAreaN", "ZonesWindowAreaE", "ZonesWindowAreaS", "ZonesWindowAreaW", "ZonesRoofArea",
          "ZonesSlabOnGradeArea", "ZonesLightingDensity", "ZonesNewAir", "ZonesPlugLoad", "ZonesOccupancy",
          "ZonesEshaustDevicesFlow"})
        zone += Number(tag, 10);
    // These forty values only add bulk; with the sixteen above, a template zone holds 56 value
    // elements to copy.
    for (int i = 0; i < 40; ++i)
        zone += Number(("ZonesOther" + QByteArray::number(i)).constData(), i);
    return zone + "</DataItem>";
}

QByteArray TemplateSystem()
{
    QByteArray system = "<DataItem><Id>T</Id><IsTemplate>1</IsTemplate>";
    for (int i = 0; i < 60; ++i)
        system += Number(("CVCOther" + QByteArray::number(i)).constData(), i);
    return system + "</DataItem>";
}

const QByteArray& DocumentBytes()
{
    static const QByteArray bytes = [] {
        QByteArray xml = "<Root>";
        for (int b = 0; b < Buildings; ++b) {
            // Each building has a single template system, while every category has its own
            // template zone. The category list opens with an empty item, which BareCopies has to
            // step over.
            xml += "<VocationItem><Etude/><CVC><Data>" + TemplateSystem() +
                   "</Data></CVC><Zones><ZoneCategoryData><ZoneCategoryDataItem/>";
            for (int c = 1; c <= Categories; ++c)
                xml += "<ZoneCategoryDataItem><Index>" + QByteArray::number(c) +
                       "</Index><DisplayName>Zone " + QByteArray::number(c) + "</DisplayName><Data>" +
                       TemplateZone(c) + "</Data></ZoneCategoryDataItem>";
            xml += "</ZoneCategoryData></Zones></VocationItem>";
        }
        return xml + "</Root>";
    }();
    return bytes;
}

void AutoFillPerZone(benchmark::State& state)
{
    InstallZoneClasses();
    THvacListsHost lists;
    // The host and the dialog back end are locals handed over by address, so both registrations
    // are cleared at the end of the function, before the objects go.
    SetOrvDocumentHost(&lists);
    TScriptedDialogBackend dialogs;
    SetKestoDialogBackend(&dialogs);
    // Reading the document and freeing it stay out of the measure, in both
    // benchmarks (the last one is freed once the measure ends).
    std::optional<TXMLDocument> document;
    for (auto _ : state) {
        state.PauseTiming();
        document.reset();
        document.emplace();
        document->LoadFromBytes(DocumentBytes());
        auto* root = document->DocumentElementAs<TXMLVocationContainer>(u"Root");
        state.ResumeTiming();
        // One call on the first building's zones has to serve both buildings; that is why the
        // check below looks at the second one.
        root->VocationItem()[0]->Get_Zones()->AssignDefaultHVACSystems(false, false, 1000, 20, 2, false,
                                                                       true);
        state.PauseTiming();
        // The expected system count is one more than the zones made, 101, because the template
        // system stays in the list beside the 100 new ones.
        if (ZoneCategoriesOf(root->VocationItem()[1])->GetZoneCount() != Categories ||
            HvacSystemsOf(root->VocationItem()[1])->Count() != Categories + 1)
            state.SkipWithError("the set-up did not make every zone and system");
        state.ResumeTiming();
    }
    SetKestoDialogBackend(nullptr);
    SetOrvDocumentHost(nullptr);
    ResetZoneClasses();
}
BENCHMARK(AutoFillPerZone)->Unit(benchmark::kMillisecond);

// ---- the bare copies ----

void BareCopies(benchmark::State& state)
{
    std::optional<pugi::xml_document> document;
    for (auto _ : state) {
        state.PauseTiming();
        document.reset();
        document.emplace();
        // load_buffer parses a private copy of the text, so the shared bytes stay intact for the
        // next pass.
        document->load_buffer(DocumentBytes().constData(), static_cast<std::size_t>(DocumentBytes().size()));
        state.ResumeTiming();
        for (pugi::xml_node building : document->child("Root").children("VocationItem")) {
            pugi::xml_node systems = building.child("CVC").child("Data");
            bool firstCategory = true;
            for (pugi::xml_node category : building.child("Zones").child("ZoneCategoryData").children()) {
                // The first exchange returns true and skips the empty leading category; the later
                // ones return false and let the 100 real categories through.
                if (std::exchange(firstCategory, false))
                    continue;
                pugi::xml_node zones = category.child("Data");
                // Copies are appended at the end, so the first child is still the template on
                // every turn, even as the systems list grows from 1 to 101 items.
                benchmark::DoNotOptimize(zones.append_copy(zones.first_child()));
                benchmark::DoNotOptimize(systems.append_copy(systems.first_child()));
            }
        }
    }
}
BENCHMARK(BareCopies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
