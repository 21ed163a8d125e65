// An engine run of the stand-in program writing 50 MB in pieces of 8 KiB:
// the calculation's runner (polls, trace and output logs, progress reading)
// next to a bare process read loop over the same program, without and with
// the two log files written: the runner should stay within 2 times the bare
// loop.
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

constexpr const char* kOptions = "output_bytes=52428800\npiece_bytes=8192\n";

// An engine folder holding the stand-in and its options, and a results folder.
struct TEngineFolders
{
    QTemporaryDir Root;
    QString Engine = Root.path() + QStringLiteral("/moteur/");
    QString Results = Root.path() + QStringLiteral("/resultats/");

    TEngineFolders()
    {
        QDir().mkpath(Engine);
        QDir().mkpath(Results);
        QFile::copy(QStringLiteral(ORV_ENGINE_STANDIN), Engine + QStringLiteral("doesim.exe"));
        QFile ini(Engine + QStringLiteral("standin.ini"));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(kOptions);
    }
};

void BM_RunEngine(benchmark::State& State)
{
    TEngineFolders folders;
    TOrvProject project;
    project.SetPathRES(TOrvCalculationType::ctDOE2, folders.Results);
    project.SetEraseFiles(false);
    TOrvCustomCalculation calculation;
    calculation.Bind(nullptr, &project, TOrvCalculationType::ctDOE2);
    calculation.SetBaseName(QStringLiteral("run1"));
    for (auto _ : State) {
        calculation.SetRunOK(true);
        calculation.RunEngine(folders.Engine, QStringLiteral("doesim.exe"), {QStringLiteral("RUN=1")});
        if (!calculation.RunOK())
            State.SkipWithError("the stand-in's run failed");
    }
    State.SetBytesProcessed(State.iterations() * 52428800);
}
BENCHMARK(BM_RunEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same program read to its end; with Logs, every piece read is
// written to two files, as the runner's output log and trace hold it.
void BareProcessLoop(benchmark::State& State, bool Logs)
{
    TEngineFolders folders;
    for (auto _ : State) {
        QFile output(folders.Results + QStringLiteral("bare.exe.log"));
        QFile trace(folders.Results + QStringLiteral("bare.Process.log"));
        if (Logs && (!output.open(QIODevice::WriteOnly) || !trace.open(QIODevice::WriteOnly)))
            State.SkipWithError("no log files");
        QProcess process;
        process.setWorkingDirectory(folders.Engine);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(folders.Engine + QStringLiteral("doesim.exe"), {});
        qint64 read = 0;
        while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
            process.waitForReadyRead(500);
            const QByteArray bytes = process.readAll();
            read += bytes.size();
            if (Logs) {
                output.write(bytes);
                trace.write(bytes);
            }
        }
        benchmark::DoNotOptimize(read);
    }
    State.SetBytesProcessed(State.iterations() * 52428800);
}

void BM_BareProcessLoop(benchmark::State& State)
{
    BareProcessLoop(State, false);
}
BENCHMARK(BM_BareProcessLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareProcessLoopWritingTwoLogs(benchmark::State& State)
{
    BareProcessLoop(State, true);
}
BENCHMARK(BM_BareProcessLoopWritingTwoLogs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
