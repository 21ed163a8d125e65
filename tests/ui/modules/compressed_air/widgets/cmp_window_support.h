#pragma once

#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/module_test_support.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "support/shipped_data.h"

// A compressed-air project over the library and the messages that come with
// the program, in French number settings, for the programs that show the
// page and its forms in a window.
struct TCmpWindowProject
{
    TCmpWindowProject()
    {
        SetUserFormatSettings(FrenchUserFormatSettings());
        Classes =
            std::make_unique<TOrvPmeModelClassesScope>(TOrvPmeProjectType::pptCompression, CmpModelClasses());
        Main = std::make_unique<TOrvPmeMainProject>();
        Project = static_cast<TOrvCmpProject*>(
            Main->NewProject(TOrvPmeProjectType::pptCompression, TOrvPmeConfigNewType::pcntInitial));
    }
    ~TCmpWindowProject()
    {
        Main.reset();
        Classes.reset();
    }

    test_support::TShippedModuleData Shipped;
    std::unique_ptr<TOrvPmeModelClassesScope> Classes;
    std::unique_ptr<TOrvPmeMainProject> Main;
    TOrvCmpProject* Project = nullptr;
};
