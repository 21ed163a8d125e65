// The engine project of a 200-zone document under the second programme
// version's rule (three buildings), against opening the same document
// (parse and bind, every zone reached), in the same run.
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/builder_environment.h"
#include "simulation/engines/builder/engine_project_builder.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// Enlarges a small authored building to a fixed number of zones by editing its text, then times
// opening it and building an engine project from it. The shared set-up is made once, on first use,
// and holds the text, the build environment and its folder. The opening benchmark parses the text
// on each pass, while the building one opens a single document before its loop and builds from it
// repeatedly.
constexpr int Zones = 200;

// The authored building with its first office zone repeated until both
// descriptions hold 200 zones.
QByteArray Document()
{
    QFile file(QStringLiteral(ORV_BENCH_FIXTURES "/simulation/building/building.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    const QByteArray start = "<DataItem><Id>{Z1}</Id>";
    const qsizetype at = bytes.indexOf(start);
    // The cut runs from the zone's opening to the end of the next closing tag, whose length is 11.
    // It holds as long as a zone contains no nested DataItem.
    const QByteArray zone = bytes.mid(at, bytes.indexOf("</DataItem>", at) + 11 - at);
    // The count covers the zones of both descriptions, so half of it is what each one already has:
    // with 12 found, 200 - 6 = 194 copies are added to each.
    const int present = static_cast<int>(bytes.count("<DataItem><Id>{Z"));
    QByteArray more;
    for (int i = 0; i < Zones - present / 2; ++i)
        more += QByteArray(zone).replace("{Z1}", "{Z1-" + QByteArray::number(i) + "}");
    // Every occurrence of the zone's exact text is replaced, so this one call extends both
    // descriptions if they hold it byte for byte alike.
    return bytes.replace(zone, zone + more);
}

struct TBenchSetUp
{
    TBenchSetUp()
    {
        InstallSimulationServices();
        InstallProgrammeClasses();
        InstallZoneClasses();
        builder_test::SetUpBuildEnvironment(Environment, Folder.path());
    }
    // Folder is declared before Environment, so it is still there when the environment set up on
    // its path is destroyed.
    QTemporaryDir Folder;
    TOrvBuildEnvironment Environment;
    const QByteArray Bytes = Document();
};

TBenchSetUp& SetUp()
{
    static TBenchSetUp setUp;
    return setUp;
}

std::size_t OpenedZones(TXMLDocument& Document, const QByteArray& Bytes)
{
    Document.LoadFromBytes(Bytes);
    auto* root = Document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    std::size_t zones = 0;
    for (int i = 0; i < root->VocationItem().Count(); ++i)
        zones += ZoneCategoriesOf(root->VocationItem()[i])->RealZones().size();
    return zones;
}

void BM_OpenDocument(benchmark::State& state)
{
    TBenchSetUp& setUp = SetUp();
    for (auto _ : state) {
        TXMLDocument document;
        benchmark::DoNotOptimize(OpenedZones(document, setUp.Bytes));
    }
    state.SetBytesProcessed(state.iterations() * setUp.Bytes.size());
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_BuildEngineProject(benchmark::State& state)
{
    TBenchSetUp& setUp = SetUp();
    TXMLDocument document;
    // Checked before timing: both descriptions must give 200 zones, 400 in all, or the figures
    // would describe a smaller building.
    if (OpenedZones(document, setUp.Bytes) != 2 * Zones) {
        state.SkipWithError("the document does not hold its zones");
        return;
    }
    auto* root = document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    for (auto _ : state) {
        std::unique_ptr<TOrvProject> project =
            BuildEngineProject(*root, {}, {TOrvRuleType::rtGistol2}, setUp.Environment);
        benchmark::DoNotOptimize(project.get());
    }
}
BENCHMARK(BM_BuildEngineProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
