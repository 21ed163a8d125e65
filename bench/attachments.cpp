// A 20 MB file attached, the document saved and opened again, the file
// extracted; beside it the least that work needs: the file's bytes through
// Base64 and back, and a plain copy of the file.

#include "document/programme/attachments.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// Times a full attach, save, reopen and extract cycle, and a bare Base64 and copy cycle on the
// same source file. The source is written once, on the first call of Files(), into a temporary
// folder that both benchmarks share and that is removed at program exit.
constexpr qint64 FileSize = 20 * 1024 * 1024;

struct TBenchFiles
{
    TBenchFiles()
    {
        QFile file(folder.filePath(QStringLiteral("source.bin")));
        file.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, '\0');
        for (qint64 i = 0; i < FileSize / block.size(); ++i) {
            // The bytes follow a fixed pattern, so each run works on the same content: block 1,
            // byte 2 holds 131 + 14 = 145, and block 2 starts at 262 & 0xFF = 6.
            for (qsizetype j = 0; j < block.size(); ++j)
                block[j] = static_cast<char>((i * 131 + j * 7) & 0xFF);
            file.write(block);
        }
        source = file.fileName();
    }

    QTemporaryDir folder;
    QString source;
};

TBenchFiles& Files()
{
    static TBenchFiles files;
    return files;
}

void BM_AttachSaveReopenExtract(benchmark::State& state)
{
    // This first use of Files() writes the source before the loop, which keeps that cost out of
    // the measure.
    const QString target = Files().folder.filePath(QStringLiteral("extracted.bin"));
    for (auto _ : state) {
        TXMLDocument document;
        document.DocumentElementAs<TXMLFileContainer>(u"Files")->Get_Files()->AttachFile(Files().source);
        const QByteArray saved = document.SaveToBytes();
        TXMLDocument reopened;
        reopened.LoadFromBytes(saved);
        TXMLFileList* files = reopened.DocumentElementAs<TXMLFileContainer>(u"Files")->Get_Files();
        benchmark::DoNotOptimize(files->ExtractFile(QStringLiteral("source.bin"), target));
    }
}
BENCHMARK(BM_AttachSaveReopenExtract)->Unit(benchmark::kMillisecond);

void BM_BareBase64AndCopy(benchmark::State& state)
{
    const QString target = Files().folder.filePath(QStringLiteral("copied.bin"));
    for (auto _ : state) {
        QFile file(Files().source);
        file.open(QIODevice::ReadOnly);
        const QByteArray encoded = file.readAll().toBase64();
        benchmark::DoNotOptimize(QByteArray::fromBase64(encoded));
        // QFile::copy refuses to overwrite, so without this removal every pass after the first
        // would copy nothing.
        QFile::remove(target);
        benchmark::DoNotOptimize(QFile::copy(Files().source, target));
    }
}
BENCHMARK(BM_BareBase64AndCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
