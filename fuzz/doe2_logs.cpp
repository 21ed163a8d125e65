// The logs of a DOE-2.1 run: any program log is gathered after the
// building's, deleted, and its "no simulation" lines counted.
#include "fuzz_support.h"

#include "simulation/engines/doe2/doe2_engine_files.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString own = folder.filePath(QStringLiteral("run.log"));
    const QString program = folder.filePath(QStringLiteral("rundoesim.log"));
    QFile::remove(own);
    QFile file(program);
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    const TOrvDoe2RunLog log = GatherDoe2Logs(own, {program});
    FUZZ_PROMISE(log.NoSimulation <= log.Lines.Count());
    FUZZ_PROMISE(!QFile::exists(program));
    return 0;
}
