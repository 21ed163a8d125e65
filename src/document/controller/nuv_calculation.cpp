/*
 * Runs the simulation of a project document and brings its results, or the reason for its failure,
 * back into that document. Calculate clears the previous marks, has Build make the engine project,
 * executes it if it is valid and no blocking warning stands, then hands it to StoreResults or
 * AddRunFailureMessage. Messages raised while building come back through GetBuildingErrorText,
 * which finds the document in FRoot; Build sets that pointer and Calculate resets it. The free
 * functions at the end choose between file creation and calculation for the console and turn the
 * result into an exit status.
 */
#include "document/controller/nuv_calculation.h"

#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/warnings.h"
#include "framework/base/orv_exception.h"

#include <QScopeGuard>

namespace
{

const QString NoCalculationMode = QStringLiteral("Aucune mode de calcul !");

}  // namespace

bool VeltaEnabledOf(const TXMLVocationContainer& XML)
{
    // A missing node at any level counts as not enabled, as does a value that cannot be read as a
    // boolean.
    const TXMLNode* project = XML.FindChildNode(u"Project");
    const TXMLNode* velta = project ? project->FindChildNode(u"Velta") : nullptr;
    const TXMLNode* enabled = velta ? velta->FindChildNode(u"VeltaEnabled") : nullptr;
    return enabled && TXMLNode::As<TXMLElementVokelle>(const_cast<TXMLNode*>(enabled))->ValueAsBoolean(false);
}

void ClearSimulationStateOf(TXMLVocationContainer& XML)
{
    for (int index = 0; index < 2; ++index) {
        TXMLVocation* description = XML.VocationItem().GetItem(index);
        // An absent description is skipped, so a document with only one of the two is still
        // cleared.
        if (description == nullptr)
            continue;
        TXMLNode::As<TXMLWarningContainer>(description->Get_Warnings())->Get_Warnings()->Clear();
        description->Set_SimOk(false);
    }
}

TOrvNuvCalculation::TOrvNuvCalculation(TOrvNuvApplication& App, IOrvConsole& Console,
                                       TOrvCalculationSetup Setup)
    : FApp(App), FConsole(Console), FSetup(std::move(Setup))
{
}

TOrvNuvCalculation::~TOrvNuvCalculation() = default;

IOrvCalculationServices& TOrvNuvCalculation::Services() const
{
    // Looked up again on each call. Inside Build the exception is caught by Calculate and shown,
    // which leaves the caller with a null project.
    IOrvCalculationServices* services = FApp.Engine().CalculationServices();
    if (services == nullptr)
        throw EOrvException(QStringLiteral("Aucun moteur de simulation installé"));
    return *services;
}

std::unique_ptr<IOrvEngineProject> TOrvNuvCalculation::Calculate(TXMLVocationContainer& XML,
                                                                 const TOrvProgessDisplay& ShowMsg)
{
    // Thrown outside any try block, so it reaches the caller; the same text thrown by the overload
    // below goes to ShowMsg instead.
    if (!VeltaEnabledOf(XML))
        throw EOrvException(NoCalculationMode);
    return Calculate(XML, ShowMsg, {TOrvRuleType::rtGistol2});
}

std::unique_ptr<IOrvEngineProject> TOrvNuvCalculation::Calculate(TXMLVocationContainer& XML,
                                                                 const TOrvProgessDisplay& ShowMsg,
                                                                 TOrvRuleTypes RuleType)
{
    FApp.SetCalculateAndQuit(true);
    // Stays false when the preparation throws, which keeps the run below from starting on a
    // missing project.
    bool valid = false;
    std::unique_ptr<IOrvEngineProject> project;
    const auto show = [&ShowMsg](const EOrvException& Error) {
        if (!Error.Message().isEmpty() && ShowMsg)
            ShowMsg(Error.Message());
    };
    try {
        // Must precede Build: building can add warnings to the document, and the check before the
        // run counts them. An empty rule set therefore also leaves the old marks cleared.
        ClearSimulationStateOf(XML);
        if (RuleType.Bits() == 0)
            throw EOrvException(NoCalculationMode);
        project = Build(XML, RuleType);
        valid = project->GetIsValid();
    } catch (const EOrvException& error) {
        show(error);
    }
    // A valid engine project is still not run while the document holds a type 2 warning; it is
    // returned unexecuted.
    if (valid && CountWarningsOfType2(&XML) == 0 && project) {
        try {
            project->Execute();
        } catch (const EOrvException& error) {
            show(error);
        }
        // RunOK decides even after Execute has thrown, so a shown error and a failure message can
        // both result.
        if (!project->RunOK())
            AddRunFailureMessage(*project, XML, RuleType);
        else
            StoreResults(*project, XML, RuleType);
    }
    // From here GetBuildingErrorText falls back to the open project's document.
    FRoot = nullptr;
    return project;
}

std::unique_ptr<IOrvEngineProject> TOrvNuvCalculation::Build(TXMLVocationContainer& XML,
                                                             TOrvRuleTypes RuleType)
{
    // Set before the engine project is built, because the callback may be called during the build.
    // The callback captures this object and must not be called after its destruction.
    FRoot = &XML;
    std::unique_ptr<IOrvEngineProject> project = Services().BuildEngineProject(
        XML, [this](const TOrvBuildingMessage& Message, QString& Msg) { GetBuildingErrorText(Message, Msg); },
        RuleType);
    if (FApp.Flavour() == TOrvFlavour::flTarvik) {
        // Without a SCHEDULES node an empty library text is saved.
        const TXMLNode* schedules = XML.Get_Moteur()->FindChildNode(u"SCHEDULES");
        Services().SaveScheduleLibrary(schedules ? schedules->Text() : QString());
    }
    FCurrentRun = 0;
    FTotalRun = project->GetTotalRuns();
    return project;
}

void TOrvNuvCalculation::AddRunFailureMessage(IOrvEngineProject& Project, TXMLVocationContainer& XML,
                                              TOrvRuleTypes RuleType)
{
    // The count was zero before the run, so a type 2 warning found now came with the run and
    // already explains the failure; the general message would add nothing.
    if (CountWarningsOfType2(&XML) != 0 || FApp.ProjectKind() != TOrvProjectKind::pkNewConstruction ||
        !RuleType.Contains(TOrvRuleType::rtGistol2))
        return;
    double reference = 0;
    // A reference of 1500 gives code 200008 and 0 gives 200009; when the figure cannot be
    // obtained, no message is added.
    if (Project.ProgrammeReferenceElectricity(reference))
        Project.AddProgrammeProposedError(reference > 0 ? RunFailedWithConsumption
                                                        : RunFailedWithoutConsumption);
}

void TOrvNuvCalculation::StoreResults(IOrvEngineProject& Project, TXMLVocationContainer& XML,
                                      TOrvRuleTypes RuleType)
{
    // The results change simulation data: under the updating mark they do
    // not clear the simulation mark they set.
    FApp.SetIsUpdatingData(true);
    // Released on every way out, including an exception from the storing calls below.
    const auto updated = qScopeGuard([this] { FApp.SetIsUpdatingData(false); });
    Project.StoreCalculationResults(XML);
    TGUIRootContainer* container = FApp.Project();
    // Measures are generated only for the document open in the interface, and only until a
    // generation has produced some.
    if (container && container->XMLRoot() == &XML && !container->MesuresGenerated()) {
        TXMLEtudeContainer* study = XML.ReferenceStudy();
        auto* catalogue = TXMLNode::As<TXMLMesuresContainer>(
            TXMLNode::As<TXMLVocationContainer>(FApp.TemplateRoot())->Get_Mesures());
        const int generated = catalogue->GenerateMeasures(nullptr, nullptr, false);
        // With 3 measures generated the container is marked and this flag stays false; with 0 the
        // flag turns true and the container stays unmarked, so the next calculation tries again.
        study->Get_NoMesuresGenerated()->Set_ValueBoolean(false);
        if (generated > 0)
            container->SetMesuresGenerated(true);
        else
            study->Get_NoMesuresGenerated()->Set_ValueBoolean(true);
        XML.VocationItem().GetItem(0)->UpdateStudyMeasureTotals();
    }
    if (RuleType.Contains(TOrvRuleType::rtGistol2)) {
        // Both descriptions must exist here. Their studies receive the consumptions before the
        // financial aid is computed.
        Project.LoadStudyConsumptions(*XML.VocationItem().GetItem(0)->Get_Etude(),
                                      *XML.VocationItem().GetItem(1)->Get_Etude());
        Services().ComputeStudyFinancialAid();
    }
}

void TOrvNuvCalculation::GetBuildingErrorText(const TOrvBuildingMessage& Message, QString& Msg)
{
    const TXMLHintsDoc* hints = FApp.Hints();
    TXMLHintCopy hint;
    // Without a hint no warning is recorded either.
    if (hints == nullptr || !hints->GetByID(Message.Code, hint, Message.Params))
        return;
    Msg = hint.Hint->Get_Title() + QStringLiteral("\n\n") + hint.Hint->Get_Text();
    TXMLVocationContainer* root = FRoot ? FRoot : (FApp.Project() ? FApp.Project()->XMLRoot() : nullptr);
    AddSimulationWarning(root, FApp.ProjectKind(), FApp.CurrentCalculation(), Message.BuildingType,
                         hint.Hint->Get_ID(), Message.Kind, Msg, hint.Hint->Get_Solution(), false);
}

int ConsoleExitStatus(int Result)
{
    // For example, 1 stays 1, while -2 becomes 10 - (-2) = 12, so failures given as negative
    // results stay distinct from 0 and 1.
    return Result >= 0 ? Result : 10 - Result;
}

int RunConsoleCalculation(TOrvNuvApplication& App, IOrvConsole& Console, const TOrvCalculationSetup& Setup)
{
    // The emptiness test must come first, since front() needs an element.
    if (!Setup.Parameters.isEmpty() &&
        Setup.Parameters.front().compare(QStringLiteral("FileCreator"), Qt::CaseInsensitive) == 0) {
        // The keyword is dropped, so the creator sees only its own parameters.
        TOrvNuvCalculation creator(App, Console, {Setup.Parameters.mid(1), Setup.LockFolder});
        return ConsoleExitStatus(creator.GenerateUserFile());
    }
    TOrvNuvCalculation calculation(App, Console, Setup);
    return ConsoleExitStatus(calculation.ConsoleCalculate());
}
