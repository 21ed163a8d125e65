#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

// The baseline of the listing readers: the bytes split into lines, nothing
// more.
inline void MeasurePlainLineSplit(benchmark::State& State, const QByteArray& Bytes)
{
    for (auto _ : State) {
        const QStringList lines = QString::fromLatin1(Bytes).split(u'\n');
        benchmark::DoNotOptimize(lines.size());
    }
    State.SetBytesProcessed(State.iterations() * Bytes.size());
}
