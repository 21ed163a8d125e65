// The engine's end line: any file gives a bounded message whose line breaks
// are those its dashes became.
#include "fuzz_support.h"

#include "simulation/engines/energyplus/eplus_run_files.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QBuffer buffer;
    buffer.setData(fuzz::Bytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    const QString message = ReadEplusRunEnd(buffer);
    FUZZ_PROMISE(message.size() <= 2 * EplusMaxMessageChars);
    FUZZ_PROMISE(!message.contains(u'-'));
    FUZZ_PROMISE(message.count(u'\n') == message.count(QLatin1String("\n\r")));
    return 0;
}
