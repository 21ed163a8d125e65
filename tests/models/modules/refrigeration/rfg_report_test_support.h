#pragma once

#include "framework/base/format_settings.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/refrigeration/rfg_project.h"

#include <gtest/gtest.h>

// The refrigeration classes with a library whose captions name their line:
// project caption n "Pn", zone "Zn", evaporator "En", compressor "Kn",
// condenser "Cn", measure "Mn"; general strings "Tn"; report sections that
// show spans and style codes (see report_test_support.h of the module base).
class TRfgReportTest : public testing::Test
{
protected:
    TRfgReportTest()
    {
        PmeLibrary().InitLib(QStringLiteral(ORV_TEST_FIXTURES "/models/rfg_report_library.txt"));
    }
    ~TRfgReportTest() override
    {
        PmeLibrary().SetPartReader(TOrvPmeProjectType::pptRefrigeration, nullptr);
        PmeLibrary().Clear();
    }

    // A project with its project item only.
    TOrvrfgProject& NewProject(bool V3 = true)
    {
        auto* project = static_cast<TOrvrfgProject*>(
            Main.NewProject(TOrvPmeProjectType::pptRefrigeration, TOrvPmeConfigNewType::pcntNone));
        project->SetIsV3(V3);
        project->NewObject(TOrvrfgComponentType::rctProjet);
        return *project;
    }

    TUserFormatSettingsScope FrenchNumbers{FrenchUserFormatSettings()};
    TOrvPmeModelClassesScope Classes{TOrvPmeProjectType::pptRefrigeration, RfgModelClasses()};
    TOrvPmeMainProject Main;
};
