// 100,000 number look-ups over a 5,000-variable section: through the
// simulation's variable file, whose values hold alternatives by project,
// calculation and rule type and items, against the plain variable file over
// values of items only. The name look-up is shared; the difference is the
// choice of the alternative.
#include "framework/template/input_file.h"
#include "framework/template/var_file.h"
#include "simulation/model/sim_var_file.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kVariables = 5000;
constexpr int kLookups = 100000;

QString Name(int variable)
{
    return QStringLiteral("VAR%1").arg(variable);
}

// Section "ALT" with alternatives, section "PLAIN" with items only.
TOrvCustomInputFile& Library()
{
    static TOrvCustomInputFile library;
    static const bool loaded = [] {
        TStringList lines;
        lines.Add(QStringLiteral("[==ALT==]"));
        for (int v = 0; v < kVariables; ++v)
            lines.Add(Name(v) + QStringLiteral("=1.5|2.5;%1|3!4.25|5|6|7\u00A68|9 // by type").arg(v));
        lines.Add(QStringLiteral("[==PLAIN==]"));
        for (int v = 0; v < kVariables; ++v)
            lines.Add(Name(v) + QStringLiteral("=%1|3|4.25|5 // items").arg(v));
        library.loadLib(lines);
        return true;
    }();
    Q_UNUSED(loaded);
    return library;
}

// Names spread over the whole section, so both sides search alike.
const QStringList& LookupNames()
{
    static const QStringList names = [] {
        QStringList made;
        for (int k = 0; k < kLookups; ++k)
            made.append(Name(int((qint64(k) * 7919) % kVariables)));
        return made;
    }();
    return names;
}

void BM_VarLookupWithAlternatives(benchmark::State& state)
{
    const TOrvvarFile vars(&Library(), QStringLiteral("ALT"));
    const QStringList& names = LookupNames();
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < kLookups; ++k)
            sum += vars.GetVarF(names[k], k % 4, 1, 2, 1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_VarLookupWithAlternatives)->Unit(benchmark::kMillisecond);

void BM_VarLookupItemsOnly(benchmark::State& state)
{
    const TOrvCustomVarFile vars(&Library(), QStringLiteral("PLAIN"));
    const QStringList& names = LookupNames();
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < kLookups; ++k)
            sum += vars.GetVarF(names[k], k % 4);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_VarLookupItemsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
