// The tag scanner: every tag of a text handed to the handler, parameters
// split and decoded; text outside tags copied.
#include "fuzz_support.h"

#include "framework/template/tag_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        const bool strip = size > 0 && (data[0] & 1) != 0;
        int tags = 0;
        const QString expanded = TTagScanner::Expand(
            text,
            [&](const QString& name, const QStringList& params) {
                ++tags;
                FUZZ_PROMISE(!name.isEmpty());
                return name + QString::number(params.size());
            },
            strip);
        // A text without "<" holds no tag and is copied as it stands.
        if (!text.contains(u'<'))
            FUZZ_PROMISE(tags == 0 && expanded == text);
        for (const QString& param : TTagScanner::SplitParameters(text, strip))
            fuzz::Refusable([&] { TTagScanner::Decode(param); });
    });
    return 0;
}
