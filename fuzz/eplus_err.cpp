// The engine's error file of an EnergyPlus step: any text gives its fatal
// line and at most the bounded number of severe messages, each cut to its
// bound, with the rest counted.
#include "fuzz_support.h"

#include "simulation/engines/energyplus/eplus_run_files.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(fuzz::Bytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    const TOrvEplusErrorReport report = ReadEplusErrors(buffer);
    FUZZ_PROMISE(report.Severe.size() <= EplusMaxSevereWarnings);
    FUZZ_PROMISE(report.SevereLeft == 0 || report.Severe.size() == EplusMaxSevereWarnings);
    FUZZ_PROMISE(report.Fatal.size() <= EplusMaxMessageChars);
    for (const QString& severe : report.Severe)
        FUZZ_PROMISE(severe.size() <= EplusMaxMessageChars && !severe.contains(QLatin1String("..")));
    return 0;
}
