// 100,000 reference-value look-ups of the simulation project, eight getters
// in turn, against bare variable-file look-ups of the same names in the same
// files: what the getters add (name building, conversions, formulas) over
// the look-up itself.
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/project/sim_project.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace
{
// Calls in one pass of the timed loop; with eight entries in turn, each is called 12,500 times.
constexpr int kLookups = 100000;

// The variable library, with fillers so that the names are searched for.
void LoadLibrary()
{
    // The initializer of a static runs once, so both benchmarks can call this function and share
    // one library, whichever runs first.
    static const bool loaded = [] {
        TStringList lines;
        // Writes a header such as [==V.LOAD==], then 200 fillers, then the real names, which thus
        // stand last in their section. The seven sections come to 1,417 lines.
        const auto section = [&lines](const char* Name, std::initializer_list<const char*> Values) {
            lines.Add(QStringLiteral("[==%1==]").arg(QLatin1String(Name)));
            for (int filler = 0; filler < 200; ++filler)
                lines.Add(QStringLiteral("FILLER%1=1|2|3").arg(filler));
            for (const char* value : Values)
                lines.Add(QString::fromLatin1(value));
        };
        // Bars part the fields and semicolons the groups of fields. Lists that are asked from
        // index 1 upward begin with a placeholder, such as x|30|25, while 500|400|750 is asked
        // from 0. A look-up with a new index needs a field for it here.
        section("V.PROJECT", {"EFF_COMB=x|1|0.8|0.78|0.75"});
        section("V.BUILDING", {"EFF_DEFO=x|1|1.25|1.25;x|1|1.33|1.33", "EXIT_EC=40|2"});
        section("V.LOAD", {"GLA_COND1=0|5.7|3.1|2.8", "EXHAUST_REP=0|0.3|0.5", "ROF_TF=x|0.45|0.3"});
        section("V.MNECB-A", {"QC-C.ROF3=x|30|25"});
        section("V.PLANT", {"CHILLER_EIR=x|0.2|0.19;x|0.25|0.24"});
        section("V.SYS", {"PRES_STAT_ALI=500|400|750"});
        section("V.SYS14", {"RECUP_EFF=0|0.7|0.55"});
        // The library is filled before the global variable files are set up; keep this order.
        VarLibrary().loadLib(lines);
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        return true;
    }();
    // The variable exists only for its initializer, so this quiets the unused warning.
    Q_UNUSED(loaded);
}

void BM_ReferenceValueGetters(benchmark::State& state)
{
    LoadLibrary();
    TOrvProject project(TOrvProjectType::ptExistingBuilding, 0, 0);
    project.SetReferenceCity(TOrvReferenceCity::rcSchefferville);
    // The entries stand in the same order as the bare look-ups below and derive their arguments
    // from k in the same way. For k = 13 both loops pick entry 5 and ask for chiller 2. Both go
    // through std::function, so the cost of the indirect call is the same on each side.
    const std::function<double(int)> getters[] = {
        [&](int k) { return project.GetRoofIsolation(3, 1 + k % 2); },
        [&](int k) { return project.GetDefaultHeatingSystemEfficiency(TOrvHeatingSource(1 + k % 3)); },
        [&](int k) { return project.GetExitSignsPower(k % 2); },
        [&](int k) { return project.GetGlassConductance(1 + k % 3, 1); },
        [&](int k) { return project.GetComputedRangeHoodFlow(1, 2, k); },
        [&](int k) { return project.GetChillerEfficiency(1 + k % 2, 1); },
        [&](int k) { return project.GetStaticPressure(5, k % 3); },
        [&](int k) { return project.GetRecoverySystemEfficiency(1 + k % 2); },
    };
    for (auto _ : state) {
        // Summing the results and handing over the sum keeps the compiler from dropping the calls.
        double sum = 0;
        for (int k = 0; k < kLookups; ++k)
            sum += getters[k % 8](k);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_ReferenceValueGetters)->Unit(benchmark::kMillisecond);

void BM_BareVarFileLookups(benchmark::State& state)
{
    LoadLibrary();
    TOrvProject project(TOrvProjectType::ptExistingBuilding, 0, 0);
    // The names are made once, before the timing, so the loop pays for the look-ups alone.
    const QString roof = QStringLiteral("QC-C.ROF3");
    const QString heating = QStringLiteral("EFF_DEFO");
    const QString exitSigns = QStringLiteral("EXIT_EC");
    const QString glass = QStringLiteral("GLA_COND1");
    const QString hood = QStringLiteral("EXHAUST_REP");
    const QString chiller = QStringLiteral("CHILLER_EIR");
    const QString pressure = QStringLiteral("PRES_STAT_ALI");
    const QString recovery = QStringLiteral("RECUP_EFF");
    // Change an entry here together with its getter above, or the two times no longer compare. The
    // hood entry makes two look-ups, so a pass makes 112,500 in all. The pressure is asked of
    // system 5 though its line stands in V.SYS, while the recovery is asked of system 14 and
    // stands in V.SYS14.
    const std::function<double(int)> lookups[] = {
        [&](int k) { return VarMnecb()->GetVarF(roof, 1 + k % 2); },
        [&](int k) { return VarBuilding()->GetVarF(heating, 1 + k % 3, 0, 0, 1); },
        [&](int k) { return VarBuilding()->GetVarF(exitSigns, k % 2); },
        [&](int k) { return VarLoad()->GetVarF(glass, 1 + k % 3); },
        [&](int) { return VarLoad()->GetVarF(hood, 2) + VarLoad()->GetVarF(hood, 1); },
        [&](int k) { return VarPlant()->GetVarF(chiller, 1 + k % 2, 0, 0, 1); },
        [&](int k) { return VarSys(5)->GetVarF(pressure, k % 3); },
        [&](int k) { return VarSys(14)->GetVarF(recovery, 1 + k % 2); },
    };
    for (auto _ : state) {
        double sum = 0;
        for (int k = 0; k < kLookups; ++k)
            sum += lookups[k % 8](k);
        benchmark::DoNotOptimize(sum);
    }
    // Counts calls, not look-ups, so the hood entry counts once, as in the getters' figure.
    state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_BareVarFileLookups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
