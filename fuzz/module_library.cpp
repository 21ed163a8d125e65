// The module library: every module's part, strings and aid rates.
#include "fuzz_support.h"

#include "models/modules/base/pme_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] { PmeLibrary().InitLibText(text); });
    PmeLibrary().Clear();
    return 0;
}
