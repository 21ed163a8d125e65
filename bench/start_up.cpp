// Time from process start to the main window shown and the event loop idle,
// for the program and for a bare Qt Widgets program showing an empty window,
// alternated in one run. Counters: both times in milliseconds and their
// ratio (aim: at most 1.5).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace
{

double RunMilliseconds(const QString& Program, const QStringList& Extra)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIPR_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    for (const QString& pair : Extra)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(Program, {});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        throw std::runtime_error("the program did not start and end cleanly: " + Program.toStdString());
    return timer.nsecsElapsed() / 1e6;
}

void BM_StartUpAgainstBareWindow(benchmark::State& state)
{
    const QString program = QStringLiteral(ORV_PROGRAM_FILE);
    const QString bare = QStringLiteral(ORV_BARE_WINDOW_FILE);
    // The program's own folder holds the installation files.
    const QStringList settings{QStringLiteral("ORVIPR_PROGRAM_FOLDER=") + QFileInfo(program).absolutePath()};
    double programTotal = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        const double programTime = RunMilliseconds(program, settings);
        bareTotal += RunMilliseconds(bare, {});
        programTotal += programTime;
        state.SetIterationTime(programTime / 1000);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["program_ms"] = programTotal / runs;
    state.counters["bare_window_ms"] = bareTotal / runs;
    state.counters["ratio"] = bareTotal > 0 ? programTotal / bareTotal : 0;
}
BENCHMARK(BM_StartUpAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
