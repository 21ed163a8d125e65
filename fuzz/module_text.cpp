// Module texts as a document stores them: loaded into a project, written
// back, and the written text loads into the same text again.
#include "fuzz_support.h"

#include "models/modules/base/main_project.h"
#include "models/modules/base/memory_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TOrvPmeMainProject main;
        TOrvPmeMemoryModuleRecord record(text);
        IOrvPmeModuleRecord* records[] = {&record};
        main.LoadDocument(text, records);
        if (main.Projects().Count() == 0)
            return;
        const TStringList written = main.Projects().GetItem(0)->GetValues();
        TOrvPmeCustomProject* again = main.AddProject(written);
        FUZZ_PROMISE(again != nullptr);
        FUZZ_PROMISE(again->GetValues() == written);
        main.GetValues();
    });
    return 0;
}
