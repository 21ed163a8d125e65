// Module texts as a document stores them: loaded into the projects of their
// models, written back, and the written text loads into the same text again.
#include "fuzz_support.h"

#include "models/modules/base/main_project.h"
#include "models/modules/base/memory_services.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/refrigeration/rfg_project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TOrvPmeModelClassesScope refrigeration(TOrvPmeProjectType::pptRefrigeration,
                                                        RfgModelClasses());
    static const TOrvPmeModelClassesScope compressedAir(TOrvPmeProjectType::pptCompression,
                                                        CmpModelClasses());
    static const bool lighting = (InstallLightingModel(), true);
    (void)lighting;
    const QString text = fuzz::Text(data, size);
    fuzz::Refusable([&] {
        TOrvPmeMainProject main;
        TOrvPmeMemoryModuleRecord record(text);
        IOrvPmeModuleRecord* records[] = {&record};
        main.LoadDocument(text, records);
        if (main.Projects().Count() == 0)
            return;
        // A text the program wrote reads back into the same text. (The first
        // writing may still settle values a foreign text left open, such
        // as a description the project item supplies.)
        const TStringList first = main.Projects().GetItem(0)->GetValues();
        TOrvPmeCustomProject* settled = main.AddProject(first);
        FUZZ_PROMISE(settled != nullptr);
        const TStringList written = settled->GetValues();
        TOrvPmeCustomProject* again = main.AddProject(written);
        FUZZ_PROMISE(again != nullptr);
        FUZZ_PROMISE(again->GetValues() == written);
        main.GetValues();
    });
    return 0;
}
