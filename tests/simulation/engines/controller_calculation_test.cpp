// The controller's calculation entry point on the authored building, in the
// program folder the console program uses, with the engine its settings
// name: EnergyPlus against its stand-in, for the Dovra rule.
#include "console_program_fixture.h"

#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/controller/nuv_calculation.h"
#include "document/controller/program_setup.h"
#include "framework/app/kesto_application.h"
#include "framework/app/scripted_dialog_backend.h"
#include "document/programme/simulated_building_record.h"
#include "simulation/engines/builder/custom_weather.h"
#include "simulation/engines/simulation_services.h"

namespace
{

using namespace console_program;

// The interactive entry point writes nothing to a console.
class TSilentConsole : public IOrvConsole
{
public:
    void WriteLine(const QString&) override {}
    void RewriteLine(const QString&) override {}
};

class ControllerCalculation : public ConsoleProgram
{
protected:
    ControllerCalculation()
    {
        InstallSimulationServices();
        SetKestoDialogBackend(&Dialogs);
        WriteSettings(QStringLiteral("CurrentCalculation=EPLUS\n"));
        // EnergyPlus refuses the tower's free cooling: the copy has none.
        QByteArray text = ReadProjectFileText(Project());
        text.replace("<FreeCooling><Value>1</Value></FreeCooling>", "<FreeCooling><Value>0</Value></FreeCooling>");
        Write(Project(), text);
        EXPECT_TRUE(CreateEditionApplication(Path("prog") + u'/', QStringLiteral("orvipr-calc")));
        App = &CreateNuvApplication(
            TOrvNuvEnvironment{Path("prog") + u'/', {}, QStringLiteral("orvipr-calc.INI")});
        EXPECT_TRUE(App->Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, {}));
        App->SetCurrentCalculation(App->Parameters().CurrentCalculation());
    }
    ~ControllerCalculation() override
    {
        FreeNuvApplication();
        FreeKestoApplication();
        SetKestoDialogBackend(nullptr);
    }

    TScriptedDialogBackend Dialogs;
    TOrvNuvApplication* App;
    TSilentConsole Console;
    QStringList Shown;
    test_support::TResetAtExit ResetEngines{
        test_support::kEngineFactories,
        {"simulation input files", "simulation variable files", "caption language", "engine libraries loaded",
         "model builder state", "application controller", "application object", "document host",
         "reference data", "module application services", "application class", "localizer"}};
};

TEST_F(ControllerCalculation, TheDovraRuleWithEnergyPlusFillsTheDovraRecordsMonthlyData)
{
    ASSERT_EQ(App->CurrentCalculation(), TOrvCalculationType::ctEPlus);
    ASSERT_TRUE(App->OpenProject(Project(), true, DefaultProjectFileKey()));
    TXMLVocationContainer& root = *App->Project()->XMLRoot();
    TOrvNuvCalculation calculation(*App, Console);
    std::unique_ptr<IOrvEngineProject> project =
        calculation.Calculate(root, [this](const QString& Msg) { Shown << Msg; }, {TOrvRuleType::rtDovra});
    ASSERT_TRUE(project) << Shown.join(u'\n').toStdString() << Warnings(root).toStdString();
    EXPECT_TRUE(project->RunOK()) << Shown.join(u'\n').toStdString() << Warnings(root).toStdString();
    EXPECT_TRUE(Shown.isEmpty()) << Shown.join(u'\n').toStdString();
    // The stand-in's electricity: the four conditioned zones of 500, 400,
    // 300 and 250 ft² (134.709408 m²) at the density of 1 written for their
    // lights, over January's 744 and February's 672 hours.
    const double area = 1450 * 0.09290304;
    TXMLMonthlyUsageContainer& monthly = *SimulatedBuildingRecord(root).Get_MonthlyData();
    const struct
    {
        TXMLMonthlyUsage* Month;
        double Hours;
    } months[] = {{monthly.Get_JanuaryUsage(), 744},
                  {monthly.Get_FebruaryUsage(), 672},
                  {monthly.Get_DecemberUsage(), 744},
                  {monthly.Get_TotalUsage(), 8760}};
    for (const auto& m : months)
        EXPECT_NEAR(ValueOf(m.Month->Get_ElectricityUsage()->Get_kWhConsumption()), area * m.Hours / 1000, 1e-5)
            << m.Hours;
    // DOE-2.1 never ran: its engine folder holds no work file.
    EXPECT_TRUE(QDir(Path("engine")).entryList({QStringLiteral("Moteur*")}, QDir::Files).isEmpty());
    project.reset();
    EXPECT_TRUE(App->CloseProject());
}

}  // namespace
