#pragma once

#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/module_test_support.h"
#include "models/modules/refrigeration/rfg_project.h"

// A main project with the refrigeration classes registered and the test
// library loaded.
class TRfgTest : public TModuleLibraryTest
{
protected:
    // The refrigeration part's reader installs itself at first use.
    ~TRfgTest() override { PmeLibrary().SetPartReader(TOrvPmeProjectType::pptRefrigeration, nullptr); }

    // A bare project of the main project (no default components).
    TOrvrfgProject& NewProject(bool V3 = true)
    {
        auto* project = static_cast<TOrvrfgProject*>(
            Main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        project->SetIsV3(V3);
        return *project;
    }

    // The message numbers of an object's error list, in order.
    static QList<int> Numbers(const TOrvrfgObject& Object)
    {
        QList<int> numbers;
        for (int i = 0; i < Object.ErrorsList().Count(); ++i)
            numbers.append(Object.ErrorsList().Numbers(i));
        return numbers;
    }

    TOrvPmeModelClassesScope Classes{TOrvPmeProjectType::pptRefrigeration, RfgModelClasses()};
    TOrvPmeMainProject Main;
};
