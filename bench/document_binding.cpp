// The document binding on a generated 5 MB project-shaped document
// (2 buildings x 168 zones x 180 value elements): loading from bytes
// (checks, parse, root bound) next to a bare pugixml parse of the same
// bytes, saving next to a bare pugixml save, and reading Value and
// ValueDouble of every value element.
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

#include <sstream>

namespace
{

// The three sizes multiply to 2 x 168 x 180 = 60,480 value elements.
constexpr int Buildings = 2;
constexpr int Zones = 168;
constexpr int Values = 180;

// Every child of a zone is a value element.
class TXMLBenchZone : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TXMLElementVokelle>; }
};

// The factories chain by level whatever the tag name: the root makes buildings, a building makes
// zones and a zone makes value elements.
class TXMLBenchBuilding : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TXMLBenchZone>; }
};

class TXMLBenchRoot : public TXMLNode
{
public:
    TXMLNodeFactory FactoryFor(QStringView) const override { return &TXMLNodeFactoryOf<TXMLBenchBuilding>; }
};

// The text is generated on the first call and kept for the whole run. The benchmarks call this
// ahead of their loops, so generation is never timed.
const QByteArray& Document()
{
    static const QByteArray bytes = [] {
        // Starts with the three bytes of the UTF-8 byte order mark, so both parsers have to deal
        // with it.
        QByteArray xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>";
        for (int b = 0; b < Buildings; ++b) {
            xml += "<Building>";
            for (int z = 0; z < Zones; ++z) {
                xml += "<Zone>";
                for (int v = 0; v < Values; ++v) {
                    // Tags are unique within a zone and repeat from one zone to the next.
                    const QByteArray tag = "ZonesValue" + QByteArray::number(v);
                    // Zone 3, value 10 gives 11.5. The same text fills Value, ValueDouble and
                    // DefMod, and both buildings carry identical numbers.
                    const QByteArray number = QByteArray::number(z * 0.5 + v);
                    xml += "<" + tag + " Mod=\"0\"><Value>" + number + "</Value><ValueDouble DefMod=\"" +
                           number + "\">" + number + "</ValueDouble></" + tag + ">";
                }
                xml += "</Zone>";
            }
            xml += "</Building>";
        }
        return xml + "</Root>";
    }();
    return bytes;
}

void BM_BareParse(benchmark::State& state)
{
    const QByteArray& bytes = Document();
    for (auto _ : state) {
        // A fresh document per iteration, so its construction and destruction are timed with the
        // parse.
        pugi::xml_document doc;
        // load_buffer parses a private copy and leaves the shared bytes unchanged; the in-place
        // variant would alter them for the later benchmarks.
        benchmark::DoNotOptimize(doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_BindingLoad(benchmark::State& state)
{
    const QByteArray& bytes = Document();
    for (auto _ : state) {
        TXMLDocument doc;
        doc.LoadFromBytes(bytes);
        // Only the root is requested here; walking the elements below it is left to
        // BM_ReadEveryValue.
        benchmark::DoNotOptimize(doc.DocumentElementAs<TXMLBenchRoot>(u"Root"));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_BareSave(benchmark::State& state)
{
    pugi::xml_document doc;
    doc.load_buffer(Document().constData(), static_cast<size_t>(Document().size()));
    for (auto _ : state) {
        std::ostringstream out;
        // The empty indent and format_raw write the tree without added line breaks or indentation.
        doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
        // str() copies the whole output, so that copy counts in the bare save time.
        benchmark::DoNotOptimize(out.str().size());
    }
}

void BM_BindingSave(benchmark::State& state)
{
    // Loaded once outside the loop, which then times serialization alone.
    TXMLDocument doc;
    doc.LoadFromBytes(Document());
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.SaveToBytes().size());
}

void BM_ReadEveryValue(benchmark::State& state)
{
    TXMLDocument doc;
    doc.LoadFromBytes(Document());
    TXMLBenchRoot* root = doc.DocumentElementAs<TXMLBenchRoot>(u"Root");
    for (auto _ : state) {
        // Both totals start again in each iteration and are handed to DoNotOptimize, so the
        // compiler cannot drop the reads.
        double sum = 0;
        qsizetype length = 0;
        for (TXMLNode* building : root->ChildElements())
            for (TXMLNode* zone : building->ChildElements())
                for (TXMLNode* value : zone->ChildElements()) {
                    // Relies on TXMLBenchZone::FactoryFor, which makes every child of a zone a
                    // TXMLElementVokelle.
                    auto* element = TXMLNode::As<TXMLElementVokelle>(value);
                    length += element->Get_Value().size();
                    sum += element->Get_ValueDouble();
                }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(length);
    }
    // A plain count rather than a rate; dividing the time of an iteration by it gives the cost per
    // element.
    state.counters["elements"] = Buildings * Zones * Values;
}

}  // namespace

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindingLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BindingSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEveryValue)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
