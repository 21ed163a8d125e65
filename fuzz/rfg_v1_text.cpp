// Refrigeration 1.x texts: read into a project under any regional settings,
// and the project's own text reads back into a project again.
#include "fuzz_support.h"

#include "framework/base/format_settings.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_v1_reader.h"

// Reads one text twice, under French and then English user settings, each time into a new project.
// After each read DrawDXY must be at least 1, and the values the project gives must load as
// another project of the same main project.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so this is set up at the first input and kept for later ones.
    static const TOrvPmeModelClassesScope refrigeration(TOrvPmeProjectType::pptRefrigeration,
                                                        RfgModelClasses());
    const QString text = fuzz::Text(data, size);
    for (const TFormatSettings& user : {FrenchUserFormatSettings(), EnglishUserFormatSettings()}) {
        // Lives until the end of the pass, so the read and the check after it share the same
        // settings.
        const TUserFormatSettingsScope scope(user);
        fuzz::Refusable([&] {
            TOrvPmeMainProject main;
            auto* project = dynamic_cast<TOrvrfgProject*>(main.NewProject(TOrvPmeProjectType::pptRefrigeration));
            FUZZ_PROMISE(project != nullptr);
            TStringList lines;
            lines.SetText(text);
            LoadRfgProjectFromIni(*project, lines);
            FUZZ_PROMISE(project->DrawDXY() >= 1);
            FUZZ_PROMISE(main.AddProject(project->GetValues()) != nullptr);
        });
    }
    return 0;
}
