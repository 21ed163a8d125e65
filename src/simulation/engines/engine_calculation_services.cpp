/*
 * Turns a study's XML container into an engine project that the controller can run and query
 * through an abstract interface. BuildEngineProject adapts the controller's message handler to the
 * building error event, builds the project for the calculation type of the program's environment
 * and returns it inside a wrapper that owns it. The wrapper looks up its calculation and programme
 * rule afresh at each call that needs them, and those calls cope with either being absent. The
 * remaining services run the financial aid and replace the global schedule library.
 */
#include "simulation/engines/engine_calculation_services.h"

#include "document/controller/nuv_application.h"
#include "framework/base/string_list.h"
#include "simulation/engines/builder/build_environment.h"
#include "simulation/engines/builder/engine_project_builder.h"
#include "simulation/engines/builder/results_storage.h"
#include "simulation/engines/builder/study_aid.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

namespace
{

// Keeps the calculation type beside the project because both the look-ups and the storing of
// results are made by that type.
class TOrvBuiltEngineProject : public IOrvEngineProject
{
public:
    TOrvBuiltEngineProject(std::unique_ptr<TOrvProject> Project, TOrvCalculationType Type)
        : FProject(std::move(Project)), FType(Type)
    {
    }

    bool GetIsValid() override { return FProject->GetIsValid(); }
    void Execute() override { FProject->Execute(); }
    // The run-start events the calculation raises: one as it starts, one
    // before each of its rules' engine runs. EnergyPlus's own total counts
    // the simulated days of a run instead.
    int GetTotalRuns() override
    {
        // Rules that need two engine runs give 3 here, and a project without the calculation gives
        // 0.
        return Calculation() ? TOrvRules(*Calculation()).GetTotalDOE2Runs() + 1 : 0;
    }
    bool RunOK() const override { return Calculation() && Calculation()->RunOK(); }
    void SetOnRunStart(TOrvEngineRunStart Handler) override
    {
        FProject->SetOnCalcRunStart(
            [Handler = std::move(Handler)](TOrvCustomCalculation*, int RunNo, int RunTotal) {
                // An empty handler is accepted: the run starts then go unreported.
                if (Handler)
                    Handler(RunNo, RunTotal);
            });
    }
    bool ProgrammeReferenceElectricity(double& Kwh) const override
    {
        TOrvCustomRule* rule = Programme();
        // Kwh is left untouched on this path, so the caller must test the result before reading
        // it.
        if (rule == nullptr || rule->Breference() == nullptr)
            return false;
        Kwh = rule->Breference()->EnergyConsumption(1);
        return true;
    }
    void AddProgrammeProposedError(int Code) override
    {
        // The error carries its code alone, with both texts empty. Without a rule or a proposed
        // building it is dropped.
        if (TOrvCustomRule* rule = Programme(); rule && rule->Bproposed())
            rule->Bproposed()->Errors().AddError(Code, {}, {});
    }
    bool StoreCalculationResults(TXMLVocationContainer& Root) override
    {
        // The leading :: is required: the member of the same name hides the free function.
        return ::StoreCalculationResults(*FProject, Root, FType);
    }
    void LoadStudyConsumptions(TXMLEtudeContainer& Reference, TXMLEtudeContainer& Proposed) override
    {
        ::LoadStudyConsumptions(*FProject, Reference, Proposed);
    }

private:
    TOrvCustomCalculation* Calculation() const { return FProject->Calculations().Find(FType); }
    // The second version of the programme, which the entry points calculate.
    TOrvCustomRule* Programme() const
    {
        TOrvCustomCalculation* calculation = Calculation();
        return calculation ? TOrvRules(*calculation).Gistol2() : nullptr;
    }

    std::unique_ptr<TOrvProject> FProject;
    TOrvCalculationType FType;
};

// A tag "2" gives 2. A tag that is not a number gives 0, the same answer as a missing list or
// building.
int BuildingType(const TOrvMsgValidationList* List)
{
    const TOrvCustomBuilding* building = List ? List->Building() : nullptr;
    return building ? building->GetTag().toInt() : 0;
}

}  // namespace

std::unique_ptr<IOrvEngineProject> TOrvEngineCalculationServices::BuildEngineProject(
    TXMLVocationContainer& Root, TOrvBuildingMessageHandler OnMessage, TOrvRuleTypes RuleTypes)
{
    TOrvBuildingErrorEvent onError =
        [OnMessage = std::move(OnMessage)](TOrvMsgValidationList* Sender, int ErrNo, const QString& ValChamp,
                                           const QString& IDerr, QString& StrMessage) {
            if (!OnMessage)
                return;
            // Empty parts are skipped, so "12", an empty line and "30" arrive as two values, and a
            // value's index need not match its line in ValChamp.
            const TOrvBuildingMessage message{BuildingType(Sender),
                                              Sender ? static_cast<int>(Sender->TypeOf()) : 0, ErrNo,
                                              ValChamp.split(u'\n', Qt::SkipEmptyParts), IDerr};
            OnMessage(message, StrMessage);
        };
    // One environment serves the build, the time-out and the wrapper, so all three refer to the
    // same calculation type.
    const TOrvBuildEnvironment environment = TOrvBuildEnvironment::OfProgram();
    std::unique_ptr<TOrvProject> project =
        ::BuildEngineProject(Root, std::move(onError), RuleTypes, environment);
    // The time-out must be set before the project is handed over, since the interface returned
    // offers no way to change it. Without a running application the calculation keeps the time-out
    // it has.
    if (TOrvCustomCalculation* calculation = project->Calculations().Find(environment.CalculationType))
        if (const TOrvNuvApplication* application = NuvApplication())
            calculation->SetRunTimeOut(application->Parameters().EngineTimeOut());
    return std::make_unique<TOrvBuiltEngineProject>(std::move(project), environment.CalculationType);
}

void TOrvEngineCalculationServices::ComputeStudyFinancialAid()
{
    ::ComputeStudyFinancialAid();
}

// The new editor becomes the global one only after it has loaded and saved the text, so an
// exception in either step leaves the previous global editor in place.
void TOrvEngineCalculationServices::SaveScheduleLibrary(const QString& Text)
{
    auto editor = std::make_unique<TOrvScheduleEdit>();
    TStringList lines;
    lines.SetText(Text);
    editor->loadLib(lines);
    editor->SaveLib();
    SetGlobalScheduleEdit(std::move(editor));
}
