#pragma once

#include "models/modules/base/main_project.h"
#include "models/modules/base/memory_services.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/module_test_support.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_library.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"

#include <gtest/gtest.h>

#include <vector>

// A compressed-air project made by the main project's factory over the test
// library, with a hints catalogue whose titles show the parameters.
class TCmpProjectTest : public TModuleLibraryTest
{
protected:
    TCmpProjectTest()
    {
        AddHint(30000, "[NbItems]");
        AddHint(30006, "[NoItem]: [Value1] > [Value2]");
        AddHint(30010, "[EquipmentName]");
        AddHint(30011, "[Value1] > [Value2]");
        Services.SetHints(&Hints);
        Project = static_cast<TOrvCmpProject*>(
            Main.NewProject(TOrvPmeProjectType::pptCompression, TOrvPmeConfigNewType::pcntInitial));
    }

    void AddHint(int no, const char* title)
    {
        Hints.Add({no, QString::fromUtf8(title), QString(), QString(), QString(), QString()});
    }

    // The numbers of a message list, in order.
    template <class List> static std::vector<int> Numbers(const List& list)
    {
        std::vector<int> numbers;
        for (int i = 0; i < list.Count(); ++i)
            numbers.push_back(list.Numbers(i));
        return numbers;
    }

    // Five valid periods of 1000 h at 100 cfm under a nominal flow of 200 cfm.
    void FillAudit()
    {
        TOrvcmpAirAudit& audit = Project->AirAudit();
        audit.SetDischargePressure(110);
        audit.SetNominalFlow(200);
        for (int i = 0; i < 5; ++i) {
            audit.FlowItems().GetItem(i)->SetAverageFlow(100);
            audit.FlowItems().GetItem(i)->SetRunningHours(1000);
        }
    }

    ~TCmpProjectTest() override { PmeLibrary().SetPartReader(TOrvPmeProjectType::pptCompression, nullptr); }

    // Recomputes as an edit in a page would.
    void Run() { Project->Execute(); }

    TOrvPmeModelClassesScope Classes{TOrvPmeProjectType::pptCompression, CmpModelClasses()};
    TOrvPmeMemoryHintsCatalogue Hints;
    TOrvPmeMemoryApplicationServices Services;
    TOrvPmeMainProject Main;
    TOrvCmpProject* Project = nullptr;
};
