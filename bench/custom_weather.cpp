// The custom weather file written from an archive's info document: 1.5 MB
// of Base64 "Data" decoded into the EnergyPlus weather file, against
// decoding the same text whole and writing its bytes to a plain file
// (aim: within 2 times).
#include "document/core/weather_archive.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// About 1.1 MB of weather lines, 1.5 MB once in Base64 with MIME line breaks.
QByteArray WeatherBase64()
{
    QByteArray lines;
    for (int hour = 0; lines.size() < 1100 * 1024; ++hour)
        lines += "2012,1,1," + QByteArray::number(hour % 24) + ",60,A7A7A7*0?9?9?9,-12.3,-15.1,77,101325,0,0,"
                 "245,0,0,0,0,0,0,0,270,4.1,10,10,16.1,77777,9,999999999,0,0.1,0,88,0.000,0.0,0.0\n";
    const QByteArray encoded = lines.toBase64();
    QByteArray wrapped;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        wrapped += encoded.mid(at, 76) + '\n';
    return wrapped;
}

struct TArchiveInfo
{
    TArchiveInfo()
    {
        Document.LoadFromBytes("<TarvikMeteo><Formats><Format><Type>4</Type><NomFichier>w.epw</NomFichier><Data>" +
                               Data + "</Data></Format></Formats></TarvikMeteo>");
        Format = GetTarvikMeteo(Document)->Get_Formats()->FindByType(4);
    }
    QByteArray Data = WeatherBase64();
    TXMLDocument Document;
    TXMLMeteoFormat* Format = nullptr;
    QTemporaryDir Folder;
};

TArchiveInfo& Info()
{
    static TArchiveInfo info;
    return info;
}

void BM_WriteCustomWeather(benchmark::State& state)
{
    TArchiveInfo& info = Info();
    const QString target = info.Folder.filePath(QStringLiteral("WCUSTOM.EPW"));
    for (auto _ : state)
        benchmark::DoNotOptimize(info.Format->SaveToFile(target, info.Folder.path()));
    state.SetBytesProcessed(state.iterations() * info.Data.size());
}
BENCHMARK(BM_WriteCustomWeather)->Unit(benchmark::kMillisecond);

void BM_DecodeAndPlainWrite(benchmark::State& state)
{
    TArchiveInfo& info = Info();
    const QString target = info.Folder.filePath(QStringLiteral("plain.epw"));
    for (auto _ : state) {
        const QByteArray bytes = QByteArray::fromBase64(info.Data);
        QFile file(target);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(bytes));
    }
    state.SetBytesProcessed(state.iterations() * info.Data.size());
}
BENCHMARK(BM_DecodeAndPlainWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
