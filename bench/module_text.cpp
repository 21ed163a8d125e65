// Loading and saving a module text of 100,000 keys, as a module model does:
// every key read by name after the text is loaded, every key written by name
// before its lines are taken. Argument: how many sections share the keys
// (1: one section of 100,000 keys).
#include "framework/template/module_text.h"
#include "framework/template/mem_ini_file.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kKeys = 100000;

QString SectionName(int key, int sections)
{
    return QStringLiteral("rfg.circuit%1").arg(key % sections);
}

QString KeyName(int key)
{
    return QStringLiteral("Temp%1").arg(key);
}

TStringList MakeText(int sections)
{
    TOrvMemIniFile values;
    values.WriteString(QStringLiteral("PROJ"), QStringLiteral("TYPE"), QStringLiteral("RFG"));
    for (int k = 0; k < kKeys; ++k)
        values.WriteFloat(SectionName(k, sections), KeyName(k), k * 0.25);
    return detail::ModuleTextLines(values);
}

void BM_ModuleTextLoad(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    const TStringList text = MakeText(sections);
    for (auto _ : state) {
        TOrvMemIniFile values;
        values.SetStrings(text);
        double sum = 0;
        for (int k = 0; k < kKeys; ++k)
            sum += values.ReadFloat(SectionName(k, sections), KeyName(k), 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_ModuleTextLoad)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ModuleTextSave(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TOrvMemIniFile values;
        values.WriteString(QStringLiteral("PROJ"), QStringLiteral("TYPE"), QStringLiteral("RFG"));
        for (int k = 0; k < kKeys; ++k)
            values.WriteFloat(SectionName(k, sections), KeyName(k), k * 0.25);
        const QString text = detail::ModuleTextLines(values).Text();
        benchmark::DoNotOptimize(text.size());
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_ModuleTextSave)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
