// Time from process start to the first paint of the main window, for the
// program and for a bare Qt Widgets program showing an empty window of the
// same size, alternated in one run; ten runs each, medians (aim: the
// program within twice the bare window). Run it under a virtual X server,
// `xvfb-run -a -s "-screen 0 1280x900x24" build/bench/bench_start_up`: with
// a display the programs paint through xcb, without one on the offscreen
// platform (which the context line names).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace
{

constexpr int Runs = 10;

QString Platform()
{
    return qEnvironmentVariableIsEmpty("DISPLAY") ? QStringLiteral("offscreen") : QStringLiteral("xcb");
}

// Milliseconds from the start of Program to its line saying that the main
// window was painted once; the program then ends by itself.
double FirstPaintMilliseconds(const QString& Program, const QStringList& Extra)
{
    // A settings folder of its own: no last project opened, no window
    // position of an earlier run.
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), Platform());
    environment.insert(QStringLiteral("ORVIPR_EXIT_WHEN_PAINTED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/share"));
    for (const QString& pair : Extra)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardOutput);
    QElapsedTimer timer;
    timer.start();
    process.start(Program, {});
    double painted = -1;
    while (painted < 0 && process.waitForReadyRead(60000)) {
        while (process.canReadLine())
            if (process.readLine().startsWith("painted")) {
                painted = timer.nsecsElapsed() / 1e6;
                break;
            }
    }
    if (!process.waitForFinished(60000) || process.exitCode() != 0 || painted < 0)
        throw std::runtime_error("the program did not paint and end cleanly: " + Program.toStdString() +
                                 "\n" + process.readAllStandardError().toStdString());
    return painted;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const size_t middle = Values.size() / 2;
    return Values.size() % 2 ? Values[middle] : (Values[middle - 1] + Values[middle]) / 2;
}

void BM_FirstPaintAgainstBareWindow(benchmark::State& state)
{
    const QString program = QStringLiteral(ORV_PROGRAM_FILE);
    const QString bare = QStringLiteral(ORV_BARE_WINDOW_FILE);
    // The program's own folder holds the installation files.
    const QStringList settings{QStringLiteral("ORVIPR_PROGRAM_FOLDER=") + QFileInfo(program).absolutePath()};
    // One run of each first: the files they load come from the page cache.
    FirstPaintMilliseconds(program, settings);
    FirstPaintMilliseconds(bare, {});
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    for (auto _ : state) {
        const double programTime = FirstPaintMilliseconds(program, settings);
        bareTimes.push_back(FirstPaintMilliseconds(bare, {}));
        programTimes.push_back(programTime);
        state.SetIterationTime(programTime / 1000);
    }
    const double programMedian = Median(programTimes);
    const double bareMedian = Median(bareTimes);
    state.counters["program_ms"] = programMedian;
    state.counters["bare_window_ms"] = bareMedian;
    state.counters["ratio"] = bareMedian > 0 ? programMedian / bareMedian : 0;
}
BENCHMARK(BM_FirstPaintAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(Runs);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::AddCustomContext("qt_platform", Platform().toStdString());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
