#pragma once

#include "models/modules/base/main_project.h"
#include "models/modules/base/memory_services.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/module_test_support.h"
#include "models/modules/compressed_air/cmp_project.h"

// A compressed-air project over the tests' small library, in French number
// settings, for the programs that show the page and its forms in a window.
struct TCmpWindowProject
{
    TCmpWindowProject()
    {
        SetUserFormatSettings(FrenchUserFormatSettings());
        PmeLibrary().InitLib(TestLibraryFile());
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
        PmeLibrary().Clear();
    }

    std::unique_ptr<TOrvPmeModelClassesScope> Classes;
    TOrvPmeMemoryApplicationServices Services;
    std::unique_ptr<TOrvPmeMainProject> Main;
    TOrvCmpProject* Project = nullptr;
};
