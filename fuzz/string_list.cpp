// String lists: line splitting and the delimited form read back as written.
#include "fuzz_support.h"

#include "framework/base/string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TStringList lines;
        lines.SetText(text);
        TStringList again;
        again.SetText(lines.Text());
        FUZZ_PROMISE(again == lines);

        // Every name look-up finds the first line of that name.
        for (int i = 0; i < lines.Count() && i < 64; ++i) {
            if (!lines[i].contains(u'='))
                continue;
            const int found = lines.IndexOfName(lines.Names(i));
            FUZZ_PROMISE(found >= 0 && found <= i);
        }

        for (const QChar delimiter : {QChar(u','), QChar(u';')}) {
            TStringList items;
            items.SetDelimitedText(text, delimiter);
            TStringList back;
            back.SetDelimitedText(items.DelimitedText(delimiter), delimiter);
            FUZZ_PROMISE(back == items);
        }
    });
    return 0;
}
