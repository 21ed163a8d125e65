// The value check of a whole document as an open runs it, on a saved
// project of two buildings of 200 zones each (100 of them with display
// cases, 13 to a zone) and 10 systems, next to a bare pugixml parse of the
// same bytes.
#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "support/every_list_host.h"

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <optional>

namespace
{

constexpr int Systems = 10;
constexpr int ZonesPerCategory = 100;

// The display-case classes of the three temperatures: 4, 5 and 4 cases.
void AddCaseClasses(TEveryListHost& Host)
{
    const struct
    {
        const char* Name;
        std::initializer_list<int> Ids;
    } lists[] = {{"ChilledCounterClassLowTemp", {3100, 3103, 3105, 3109}},
                 {"ChilledCounterClassMidTemp", {3101, 3102, 3104, 3106, 3110}},
                 {"ChilledCounterClassHighTemp", {3107, 3108, 3112, 3111}}};
    for (const auto& list : lists) {
        TOrvItemList items{QLatin1String(list.Name)};
        for (int id : list.Ids)
            items.AddItem(id, QString::number(id), QString::number(id), 0);
        items.SetDefaultID(*list.Ids.begin());
        Host.FLists.insert_or_assign(QLatin1String(list.Name), std::move(items));
    }
}

QByteArray Building()
{
    QByteArray xml = "<VocationItem><Index>888</Index><Etude><New><Value>0</Value></New></Etude><CVC><Data>"
                     "<DataItem/>";
    for (int s = 0; s < Systems; ++s)
        xml += "<DataItem><Id>S" + QByteArray::number(s) +
               "</Id><SystemType><ValueDouble>1213</ValueDouble></SystemType></DataItem>";
    xml += "</Data></CVC><Zones><ZoneCategoryData><ZoneCategoryDataItem/>";
    for (const char* options : {"", "CHILLED_COUNTER=1"}) {
        xml += QByteArray("<ZoneCategoryDataItem><Index>") + (*options ? "2" : "1") + "</Index><Options>" +
               options + "</Options><Data><DataItem/>";
        for (int z = 0; z < ZonesPerCategory; ++z)
            xml += "<DataItem><Id>Z" + QByteArray::number(z) + options + "</Id><CVC>S" +
                   QByteArray::number(z % Systems) + "</CVC><ZonesArea><ValueDouble>" +
                   QByteArray::number(100 + z) +
                   "</ValueDouble></ZonesArea><ZonesLightingDensity><ValueDouble>12</ValueDouble>"
                   "</ZonesLightingDensity></DataItem>";
        xml += "</Data></ZoneCategoryDataItem>";
    }
    return xml + "</ZoneCategoryData></Zones></VocationItem>";
}

// The project as a save writes it once checked.
const QByteArray& DocumentBytes(TEveryListHost& Host)
{
    static const QByteArray bytes = [&Host] {
        SetOrvDocumentHost(&Host);
        TXMLDocument document;
        document.LoadFromBytes("<Root>" + Building() + Building() + "</Root>");
        document.DocumentElementAs<TXMLVocationContainer>(u"Root")->CheckValues();
        SetOrvDocumentHost(nullptr);
        return document.SaveToBytes();
    }();
    return bytes;
}

void ZoneDocumentCheck(benchmark::State& state)
{
    InstallProgrammeClasses();
    InstallZoneClasses();
    TEveryListHost host;
    AddCaseClasses(host);
    const QByteArray& bytes = DocumentBytes(host);
    SetOrvDocumentHost(&host);
    // Reading the document and freeing it stay out of the measure (the
    // last one is freed once the measure ends).
    std::optional<TXMLDocument> document;
    for (auto _ : state) {
        state.PauseTiming();
        document.reset();
        document.emplace();
        document->LoadFromBytes(bytes);
        auto* root = document->DocumentElementAs<TXMLVocationContainer>(u"Root");
        state.ResumeTiming();
        root->CheckValues();
        benchmark::DoNotOptimize(root);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    SetOrvDocumentHost(nullptr);
    ResetZoneClasses();
    ResetProgrammeClasses();
}
BENCHMARK(ZoneDocumentCheck)->Unit(benchmark::kMillisecond);

void BarePugixmlParse(benchmark::State& state)
{
    TEveryListHost host;
    AddCaseClasses(host);
    InstallProgrammeClasses();
    InstallZoneClasses();
    const QByteArray& bytes = DocumentBytes(host);
    ResetZoneClasses();
    ResetProgrammeClasses();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(
            document.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
}
BENCHMARK(BarePugixmlParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
