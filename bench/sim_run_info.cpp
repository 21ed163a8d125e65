// A building's run information of 20,000 messages written to its file and
// read back, next to writing the same bytes the same way (atomically, as
// every file of the program) and splitting them into names and values: the
// run information should stay within 3 times the split.
#include "simulation/model/run_info_file.h"

#include "framework/base/string_list.h"
#include "framework/base/text_codec.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace
{

constexpr int kMessages = 20000;

TOrvRunInfo Info()
{
    TOrvRunInfo info;
    info.SpaceNames = QStringList{"Bureaux", "Salle", "Hall"};
    info.Systems = {{1, 4, "SYS-1"}, {2, 5, "SYS-2"}};
    info.CorrRefgKwh.fill(1234.5678);
    info.Errors = QStringList();
    info.Warnings = QStringList();
    for (int i = 0; i < kMessages; ++i) {
        const QString text =
            QStringLiteral("Le système SYS-%1 n'a pas de débit d'air neuf suffisant. Zone %2")
                .arg(i)
                .arg(i % 97);
        (i % 4 == 0 ? *info.Errors : *info.Warnings).append(text);
    }
    return info;
}

void BM_WriteAndReloadRunInfo(benchmark::State& State)
{
    const TOrvRunInfo info = Info();
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("Moteur1.ini"));
    for (auto _ : State) {
        WriteUtf8BomFile(fileName, RunInfoText(info));
        TStringList read;
        read.LoadFromFile(fileName);
        benchmark::DoNotOptimize(ReadRunInfo(read, fileName));
    }
}
BENCHMARK(BM_WriteAndReloadRunInfo)->Unit(benchmark::kMillisecond);

// The same bytes written and split into names and values, nothing more.
void BM_PlainNameValueSplit(benchmark::State& State)
{
    const QByteArray bytes = RunInfoText(Info()).toUtf8();
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("plain.ini"));
    for (auto _ : State) {
        WriteFileAtomically(fileName, bytes);
        QFile in(fileName);
        in.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(in.readAll());
        std::vector<std::pair<QString, QString>> pairs;
        for (const QStringView line : QStringView(text).split(u'\n')) {
            const qsizetype equal = line.indexOf(u'=');
            pairs.emplace_back(line.left(equal).toString(), line.mid(equal + 1).toString());
        }
        benchmark::DoNotOptimize(pairs);
    }
}
BENCHMARK(BM_PlainNameValueSplit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
