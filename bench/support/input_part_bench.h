#pragma once

// The three measures of a part of the engine input: the part written to a
// file as a run writes it, its expanded text saved alone, and the same
// bytes through a plain stream. TBench makes the part's building and
// writes it with Write(FileName).
#include "simulation/model/global_input_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace input_part_bench
{

inline QString FileIn(const QTemporaryDir& Folder)
{
    return QDir(Folder.path()).filePath(QStringLiteral("part.inp"));
}

template <class TBench> void PartToFile(benchmark::State& State)
{
    QTemporaryDir folder;
    const QString file = FileIn(folder);
    TBench bench;
    for (auto _ : State)
        bench.Write(file);
    State.counters["thermal spaces"] = bench.building.ThermalSpaces().Count();
    State.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
}

template <class TBench> void SaveExpandedText(benchmark::State& State)
{
    QTemporaryDir folder;
    TBench bench;
    bench.Write(FileIn(folder));
    for (auto _ : State)
        EngineInputFile().save();
}

template <class TBench> void SameBytesWithStream(benchmark::State& State)
{
    QTemporaryDir folder;
    TBench bench;
    bench.Write(FileIn(folder));
    const QByteArray bytes = EngineInputFile().ListInput.Text().toUtf8();
    const std::string path = QDir(folder.path()).filePath(QStringLiteral("plain.inp")).toStdString();
    for (auto _ : State) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.constData(), bytes.size());
    }
    State.counters["bytes"] = static_cast<double>(bytes.size());
}

// The three measures named "BM_" + Part + "ToFile", "BM_SaveExpandedText"
// and "BM_SameBytesWithStream".
template <class TBench> bool Register(const std::string& Part)
{
    benchmark::RegisterBenchmark(("BM_" + Part + "ToFile").c_str(), PartToFile<TBench>)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SaveExpandedText", SaveExpandedText<TBench>)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SameBytesWithStream", SameBytesWithStream<TBench>)
        ->Unit(benchmark::kMillisecond);
    return true;
}

}  // namespace input_part_bench
