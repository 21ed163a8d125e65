// The second stage of an EnergyPlus building of 200 systems on an expanded
// input of about 150,000 lines: the objects each system's edits address,
// among other objects, edited by every system, next to one index build of
// the same lines. The edits should stay within 4 times the index build.
#include "eplus_systems_bench.h"
#include "simulation/project/eplus_expand_file.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int kCopies = 29;  // 7 systems a copy: 203 systems
constexpr int kLines = 150000;

// The authored expanded objects of each system kind, renamed for each
// system, then plain objects up to kLines.
TStringList ExpandedInput(const TEplusSystemsBench& Bench)
{
    const auto fixture = [](const char* Name) {
        QFile file(QStringLiteral(ORV_BENCH_FIXTURES "/simulation/eplus/expanded/") + QLatin1String(Name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QStringList kinds{fixture("vav.idf"),    fixture("dual_duct.idf"), fixture("single_zone_reheat.idf"),
                            fixture("pool_dx.idf"), fixture("mixed_loop.idf"), QString(),
                            fixture("packaged_terminals.idf")};
    QString text;
    for (size_t i = 0; i < Bench.Systems.size(); ++i) {
        const QString tag = Bench.Systems.at(i)->GetTag();
        QString objects = kinds.at(static_cast<qsizetype>(i % kinds.size()));
        objects.replace(QStringLiteral("SYST-1"), tag).replace(QStringLiteral("ZN-1"), QStringLiteral("ZN-") + tag.mid(5));
        text += objects;
    }
    TStringList lines;
    lines.SetText(text);
    for (int i = 0; lines.Count() < kLines; ++i) {
        lines.Add(QStringLiteral("BuildingSurface:Detailed,"));
        lines.Add(QStringLiteral("  Wall %1,                  !- Name").arg(i));
        lines.Add(QStringLiteral("  Wall,                     !- Surface Type"));
        lines.Add(QStringLiteral("  Exterior wall,            !- Construction Name"));
        lines.Add(QStringLiteral("  Zone %1,                  !- Zone Name").arg(i % 100));
        lines.Add(QStringLiteral("  Outdoors;                 !- Outside Boundary Condition"));
        lines.Add(QString());
    }
    return lines;
}

TEplusSystemsBench& Bench()
{
    static TEplusSystemsBench bench(QStringLiteral(ORV_SHIPPED_DATA "/epluslib.txt"), kCopies);
    return bench;
}

void BM_ExpandedEdits(benchmark::State& State)
{
    TEplusSystemsBench& bench = Bench();
    const TStringList lines = ExpandedInput(bench);
    for (auto _ : State) {
        State.PauseTiming();
        auto file = std::make_unique<TOrvEplusExpandFile>(&bench.Calculation(), lines);
        State.ResumeTiming();
        for (TOrvEplusHvacSystem* system : bench.Systems)
            system->ExecuteExpanded(*file);
        bench.Plant().ExecuteExpanded(*file);
        benchmark::DoNotOptimize(file->NbBlocks());
        State.PauseTiming();
        file.reset();
        State.ResumeTiming();
    }
    State.counters["systems"] = static_cast<double>(bench.Systems.size());
    State.counters["lines"] = lines.Count();
}
BENCHMARK(BM_ExpandedEdits)->Unit(benchmark::kMillisecond);

void BM_IndexBuild(benchmark::State& State)
{
    TEplusSystemsBench& bench = Bench();
    const TStringList lines = ExpandedInput(bench);
    for (auto _ : State) {
        TOrvEplusExpandFile file(&bench.Calculation(), lines);
        benchmark::DoNotOptimize(file.NbBlocks());
    }
    State.counters["lines"] = lines.Count();
}
BENCHMARK(BM_IndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
