// Log pipe records: decoded, then described on one line that holds no
// control character of the sender's.
#include "fuzz_support.h"

#include "framework/logging/log_pipe_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Bytes(data, size);
    fuzz::Refusable([&] {
        TKestoLogPipeRecordData record;
        QString error;
        if (!DecodeLogPipeRecord(bytes, record, &error)) {
            FUZZ_PROMISE(!error.isEmpty());
            return;
        }
        const QString line = DescribeLogPipeRecord(record);
        for (const QChar c : line)
            FUZZ_PROMISE(c.category() != QChar::Other_Control);
    });
    return 0;
}
