/*
 * Starts the application controller in a temporary program folder and checks the engine services
 * it sets up: their paths, the efficiencies read from the variable library and the building spaces
 * tied to a rule. The fixture constructor writes the folder's files and installs the services, and
 * each test then gets a fresh application from Initialized(). Two tests go on to call ResetMoteur,
 * which gives the engine a new project, and check what changes with it and what stays.
 */
#include "document/controller/nuv_application.h"
#include "framework/app/scripted_dialog_backend.h"
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_building_space.h"
#include "simulation/engines/sim_engine_services.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/building_space.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "support/process_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A program folder with the controller's template and hints and a tiny
// variable library; the ";" parts hold the existing building's values.
class ControllerEngine : public testing::Test
{
protected:
    ControllerEngine()
    {
        InstallSimulationServices();
        // The backend is handed over by address, so the destructor takes it back while the Dialogs
        // member still exists.
        SetKestoDialogBackend(&Dialogs);
        for (const char* name : {"Vocation.xml", "Hints.xml"})
            EXPECT_TRUE(QFile::copy(QStringLiteral(ORV_TEST_FIXTURES "/controller/") + QLatin1String(name),
                                    Folder.filePath(QLatin1String(name))));
        // This local file is flushed and closed when the constructor returns, so the library is on
        // disk before a test body initializes the application.
        QFile library(Folder.filePath(QStringLiteral("VarLib.txt")));
        EXPECT_TRUE(library.open(QIODevice::WriteOnly));
        // The tests read EFF_COMB by position after the x: 0.95 for electricity, 0.8 for natural
        // gas and 0.7, the fourth number, for oil. That entry has no ";" part, so both project
        // types are expected to give the same figures.
        library.write("[==V.PROJECT==]\n"
                      "EFF_COMB=x|0.95|0.8|0.75|0.7\n"
                      "[==V.BUILDING==]\n"
                      "EFF_DEFO=x|1|1.25;x|1|1.4\n"
                      "[==V.PLANT==]\n"
                      "CHILLER_EIR=x|0.2;x|0.25\n");
    }
    ~ControllerEngine() override { SetKestoDialogBackend(nullptr); }

    // The caller owns the application. As a local of the test body it is destroyed before the
    // fixture clears the dialog backend and removes the folder.
    std::unique_ptr<TOrvNuvApplication> Initialized() const
    {
        // QTemporaryDir gives its path without a final slash, so one is added here; the first test
        // expects the library path in that same form.
        auto app =
            std::make_unique<TOrvNuvApplication>(TOrvNuvEnvironment{Folder.path() + u'/', {}, "orv.INI"});
        EXPECT_TRUE(app->Initialize(&TXMLNodeFactoryOf<TXMLNode>, TOrvFlavour::flNuv, {}));
        return app;
    }

    // Declared first so that it is destroyed last, after the folder and the dialogs.
    test_support::TResetAtExit Reset{
        test_support::kEngineFactories,
        {"simulation input files", "simulation variable files", "caption language"}};
    TScriptedDialogBackend Dialogs;
    QTemporaryDir Folder;
};

TEST_F(ControllerEngine, TheControllerRunsOnTheEngineProjectOverTheLibrary)
{
    auto app = Initialized();
    ASSERT_TRUE(app->EngineInitialized());
    // The pointer form of the cast yields null on another type, which the assertion reports; the
    // reference form used in the other tests would throw.
    auto* engine = dynamic_cast<TOrvSimEngineServices*>(&app->Engine());
    ASSERT_NE(engine, nullptr);
    // The fixture writes no settings file, so the expected engine folder is the one directly under
    // the program folder.
    EXPECT_EQ(engine->EngineFolder(TOrvCalculationType::ctDOE2), Folder.path() + QStringLiteral("/DOE2/"));
    EXPECT_EQ(engine->Project().PathLIB(), Folder.path() + u'/');
    EXPECT_DOUBLE_EQ(engine->GetAnnualEfficiency(TOrvEnergyType::etElectricity), 0.95);
    EXPECT_DOUBLE_EQ(engine->GetAnnualEfficiency(TOrvEnergyType::etMazoutOil), 0.7);
    // A new study's hot water heated with hot water: 1 / 1.25 = 80 %.
    EXPECT_DOUBLE_EQ(engine->GetDefaultHeatingSystemEfficiency(TOrvProjectType::ptNewConstruction,
                                                               TOrvHeatingSource::hsHotWater),
                     1.25);
}

TEST_F(ControllerEngine, AResetEngineProjectTakesTheExistingBuildingValues)
{
    auto app = Initialized();
    ASSERT_TRUE(app->ResetMoteur(TOrvProjectType::ptNewConstruction, {}));
    // The new construction's 0.2 is checked first, so that the 0.25 below can only come from the
    // second reset.
    EXPECT_DOUBLE_EQ(app->Engine().GetChillerEfficiency(1, 0), 0.2);
    ASSERT_TRUE(app->ResetMoteur(TOrvProjectType::ptExistingBuilding, {TOrvRuleType::rtDovra}));
    auto& engine = dynamic_cast<TOrvSimEngineServices&>(app->Engine());
    EXPECT_EQ(engine.Project().TypeOf(), TOrvProjectType::ptExistingBuilding);
    EXPECT_DOUBLE_EQ(engine.GetChillerEfficiency(1, 0), 0.25);
    EXPECT_DOUBLE_EQ(engine.GetAnnualEfficiency(TOrvEnergyType::etNaturalGas), 0.8);
    EXPECT_EQ(engine.EngineFolder(TOrvCalculationType::ctDOE2), Folder.path() + QStringLiteral("/DOE2/"));
}

TEST_F(ControllerEngine, TheEngineSpacesBelongToTheSecondProgrammesBuildingsAndNameEachOther)
{
    auto app = Initialized();
    // This reference is used again after the reset below, so the test relies on ResetMoteur
    // keeping the services object while replacing its project.
    auto& engine = dynamic_cast<TOrvSimEngineServices&>(app->Engine());
    TOrvCustomRule* rule =
        TOrvRules(*engine.Project().Calculations().Find(TOrvCalculationType::ctDOE2)).Gistol2();
    ASSERT_NE(rule, nullptr);
    TOrvCustomBuildingSpace* reference = app->EngineSpaceRef();
    TOrvCustomBuildingSpace* proposed = app->EngineSpaceProp();
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(proposed, nullptr);
    EXPECT_EQ(reference->Building(), rule->Breference());
    EXPECT_EQ(proposed->Building(), rule->Bproposed());
    EXPECT_NE(dynamic_cast<TOrvDoe2Building*>(rule->Breference()), nullptr);
    EXPECT_NE(dynamic_cast<TOrvDoe2BuildingSpace*>(reference), nullptr);
    EXPECT_EQ(reference->OtherBuildingSpace(), proposed);
    EXPECT_EQ(proposed->OtherBuildingSpace(), reference);

    // A new engine project makes them again in its own rule, even when the
    // rules asked for leave that rule out.
    ASSERT_TRUE(app->ResetMoteur(TOrvProjectType::ptExistingBuilding, {TOrvRuleType::rtDovra}));
    // The rule is looked up afresh because the earlier pointers were taken from the previous
    // project.
    TOrvCustomRule* again =
        TOrvRules(*engine.Project().Calculations().Find(TOrvCalculationType::ctDOE2)).Gistol2();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(app->EngineSpaceRef(), nullptr);
    EXPECT_EQ(app->EngineSpaceRef()->Building(), again->Breference());
    EXPECT_EQ(app->EngineSpaceProp()->OtherBuildingSpace(), app->EngineSpaceRef());
}

}  // namespace
