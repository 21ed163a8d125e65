// A DOE-2.1 building's hourly results of a year: three engine data files of
// 8,760 lines of 100 columns read, every column converted, the statistics
// summed and the plain results file written, against splitting the same
// files into lines and numbers with strtod and writing the same results
// bytes with std::ofstream (aim: within 3 times).
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace
{

// Builds a project and its data files once, in a shared fixture, and times two ways through the
// same numbers. One path clears the reports, then reads, converts, sums and writes through the
// project's own classes. The other first makes that path run once and keeps the input files and
// the written results in memory; its loop then parses the inputs and writes the results to a copy.
constexpr int kHours = 8760;
constexpr int kColumns = 100;
constexpr int kFiles = 3;

struct TBench
{
    // Members are destroyed in reverse order, so the project goes before the folder that holds its
    // files.
    QTemporaryDir Folder;
    std::unique_ptr<TOrvProject> Project;
    TOrvDoe2Building* Building = nullptr;
    std::vector<QString> DataFiles;

    TBench()
    {
        InstallSimulationServices();
        Project = std::make_unique<TOrvProject>(TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
                                                TOrvRuleTypes{TOrvRuleType::rtGistol}.Bits());
        Project->SetEraseFiles(false);
        Project->SetEraseDataFiles(false);
        Building = dynamic_cast<TOrvDoe2Building*>(
            TOrvRules(*Project->Calculations().Find(TOrvCalculationType::ctDOE2)).Gistol()->Breference());
        Building->SetPathRES(Folder.path() + u'/');
        for (int s = 1; s <= kFiles; ++s) {
            const QString name = Folder.filePath(QStringLiteral("CEC%1_01.dat").arg(s));
            QByteArray text;
            for (int h = 0; h < kHours; ++h) {
                // 744 is 31 days of 24 hours, so the counters roll over every 744 lines: h = 744
                // gives 2 1 1, and the last line, h = 8759, gives 12 24 24.
                text += QByteArray::number(h / 744 + 1) + ' ' + QByteArray::number(h / 24 % 31 + 1) + ' ' +
                        QByteArray::number(h % 24 + 1);
                // Each value takes eight characters, from 1000.000 to 4350.286; s = 2, c = 5, h =
                // 14 gives 2007.000.
                for (int c = 0; c < kColumns; ++c)
                    text += ' ' + QByteArray::number(1000.0 * s + c + h / 7.0, 'f', 3);
                text += '\n';
            }
            QFile file(name);
            if (file.open(QIODevice::WriteOnly))
                file.write(text);
            DataFiles.push_back(name);
        }
    }
    TOrvHourlyReports& Reports() const { return dynamic_cast<TOrvHourlyReports&>(*Building->HourlyReports()); }

    void Run() const
    {
        TOrvHourlyReports& reports = Reports();
        // Emptied first so that each pass does the same work. NbResults bounds the conversion
        // loop, so it has to be asked after the files are read.
        reports.MutableResults().clear();
        reports.SetNbValues(0);
        Building->ReadResultFiles();
        for (int r = 0; r < reports.NbResults(); ++r)
            reports.ConvertValues(r, 6, false, QStringLiteral("kW"));
        reports.ExecuteStats();
        reports.WriteResults(true);
    }
};

TBench& Bench()
{
    // Built on the first call, which both benchmarks make before their loops, so generating the
    // files is not timed.
    static TBench bench;
    return bench;
}

void BM_HourlyResults(benchmark::State& State)
{
    const TBench& bench = Bench();
    for (auto _ : State)
        bench.Run();
    State.counters["results"] = bench.Reports().NbResults();
}
BENCHMARK(BM_HourlyResults)->Unit(benchmark::kMillisecond);

// The same work by hand: lines and numbers of each file, then the bytes
// the reports wrote, written again.
void BM_PlainSplitStrtodOfstream(benchmark::State& State)
{
    TBench& bench = Bench();
    // Makes the results file exist even when a filter selects this benchmark alone.
    bench.Run();
    QFile written(bench.Reports().GetResultsFilename(1));
    written.open(QIODevice::ReadOnly);
    const QByteArray output = written.readAll();
    const std::string copy = bench.Folder.filePath(QStringLiteral("copy.txt")).toStdString();
    std::vector<QByteArray> inputs;
    for (const QString& name : bench.DataFiles) {
        QFile file(name);
        file.open(QIODevice::ReadOnly);
        inputs.push_back(file.readAll());
    }
    for (auto _ : State) {
        double sum = 0;
        for (const QByteArray& input : inputs) {
            // The newline ending each file leaves an empty last piece, whose one empty token is
            // skipped below.
            const QList<QByteArray> lines = input.split('\n');
            for (const QByteArray& line : lines)
                for (const QByteArray& token : line.split(' '))
                    if (!token.isEmpty())
                        sum += std::strtod(token.constData(), nullptr);
        }
        benchmark::DoNotOptimize(sum);
        // Opening truncates the copy, and the destructor flushes and closes it within the timed
        // pass.
        std::ofstream out(copy, std::ios::binary);
        out.write(output.constData(), output.size());
    }
}
BENCHMARK(BM_PlainSplitStrtodOfstream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
