// Library variable files: values and arrays read by name and index.
#include "fuzz_support.h"

#include "framework/template/var_file.h"

// Each of the first 32 lines gives a name that is read through three getters, whose results are
// dropped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TStringList lines;
        lines.SetText(text);
        TOrvCustomVarFile file(lines, QString());
        for (int i = 0; i < lines.Count() && i < 32; ++i) {
            const QString name = lines.Names(i).trimmed();
            // Indexes -1 to 2 are asked for however many values the line holds.
            for (int index = -1; index < 3; ++index) {
                file.GetVarS(name, index);
                file.GetVarF(name, index);
                file.GetVarI(name, index);
            }
        }
    });
    return 0;
}
