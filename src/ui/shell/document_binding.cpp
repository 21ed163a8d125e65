/*
 * Connects the open project document to the main window: it fills the module model from the stored
 * records, creates and binds the module page, and runs the registered binders over the
 * administrative controls. LoadProjectModel is the main path, and its order matters because later
 * steps read what earlier ones wrote. Edits on the module page come back through
 * ModulePageDataChange to the controller, and CommitModulePage writes the page to the document.
 * The calculation, measure generation and programme flag commands work on the same document and
 * then refresh the window's data rules or the financial aid.
 */
#include "ui/shell/document_binding.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/document_dialogs.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/utility_record.h"
#include "framework/base/string_list.h"
#include "models/modules/base/custom_project.h"
#include "models/modules/base/main_project.h"
#include "ui/shell/main_window_port.h"
#include "ui/shell/shell_texts.h"

#include <QScopeGuard>

#include <algorithm>

namespace
{

// The module kind of each form code that has a module page.
TOrvPmeProjectType ModuleKindOfFormCode(int FormCode)
{
    // Form codes other than 202 and 204 fall to refrigeration, so a new module form needs its own
    // case here.
    switch (FormCode) {
    case 202:
        return TOrvPmeProjectType::pptCompression;
    case 204:
        return TOrvPmeProjectType::pptEclairage;
    default:
        return TOrvPmeProjectType::pptRefrigeration;
    }
}

// Raises the controller's displaying-data counter for its lifetime, so that
// binding marks nothing modified.
class TDisplayingData
{
public:
    explicit TDisplayingData(TOrvNuvApplication& App) : FApp(App) { FApp.SetDisplayingData(true); }
    ~TDisplayingData() { FApp.SetDisplayingData(false); }
    // Not copyable: each copy would lower the counter once more than it was raised.
    TDisplayingData(const TDisplayingData&) = delete;
    TDisplayingData& operator=(const TDisplayingData&) = delete;

private:
    TOrvNuvApplication& FApp;
};

TStringList LinesOf(const QString& Text)
{
    TStringList lines;
    lines.SetText(Text);
    return lines;
}

}  // namespace

TXMLVeltaProject* OpenVeltaRecord(const TOrvNuvApplication& App)
{
    TGUIRootContainer* project = App.Project();
    if (!project || !project->XMLRoot())
        return nullptr;
    return TXMLNode::As<TXMLVeltaProject>(project->XMLRoot()->Get_Project()->Get_Velta());
}

TXMLEtudeContainer* OpenReferenceStudy(const TOrvNuvApplication& App)
{
    TGUIRootContainer* project = App.Project();
    TXMLVocation* building = project && project->XMLRoot()
                                 ? project->GetVocationFromBuildingKind(TOrvBuildingKind::bkReference)
                                 : nullptr;
    return building ? building->Get_Etude() : nullptr;
}

TOrvDocumentBinding::TOrvDocumentBinding(TOrvNuvApplication& App, IOrvMainWindowPort& Window,
                                         TOrvPmeMainProject& MainPrj)
    : FApp(App), FWindow(Window), FMainPrj(MainPrj)
{
}

TOrvDocumentBinding::~TOrvDocumentBinding() = default;

bool TOrvDocumentBinding::HasProject() const
{
    return FApp.Project() && FApp.Project()->XMLDoc();
}

void TOrvDocumentBinding::AddAdminBinder(TOrvAdminBinder Binder)
{
    FBinders.push_back(std::move(Binder));
}

std::vector<const TOrvAdminBinder*> TOrvDocumentBinding::BindersInOrder() const
{
    // The pointers refer into FBinders, so the result is for immediate use and not to be kept
    // across a later AddAdminBinder.
    std::vector<const TOrvAdminBinder*> binders;
    for (const TOrvAdminBinder& binder : FBinders)
        binders.push_back(&binder);
    // Stable, so binders of equal Step keep the order they were added in: A, B, C with steps 2, 1,
    // 2 run as B, A, C.
    std::stable_sort(binders.begin(), binders.end(),
                     [](const TOrvAdminBinder* a, const TOrvAdminBinder* b) { return a->Step < b->Step; });
    return binders;
}

void TOrvDocumentBinding::LoadProjectModel()
{
    TXMLVeltaProject* velta = OpenVeltaRecord(FApp);
    TXMLEtudeContainer* study = OpenReferenceStudy(FApp);
    // Leaves before anything is cleared, so a document lacking either part does not touch the
    // model or the window.
    if (!velta || !study)
        return;

    FMainPrj.Clear();
    FMainPrj.SetValues(LinesOf(velta->Get_PMEMainProjectData()));

    TXMLElementVokelle* formCode = velta->Get_CodeFormulaire();
    // A record without a form code has it in ModeSaisi: 0 and 204 become 204 and 1. This must come
    // before CreateModulePage, which reads the form code from the record again.
    if (formCode->ValueAsInteger(0) == 0) {
        formCode->Set_ValueInteger(velta->Get_ModeSaisi()->ValueAsInteger(0));
        velta->Get_ModeSaisi()->Set_ValueInteger(1);
    }
    const int code = formCode->ValueAsInteger(0);

    FModeSaisiFormulaire = true;
    FWindow.SetModeSaisiFormulaire(true);
    CreateModulePage();
    const bool validated = FApp.FileType() == TOrvFileType::ftValidated;
    FWindow.SetLocked(validated);

    TOrvModulePageBinding binding;
    binding.OnDataChange = [this](IZqProject* Sender, TOrvApplicationEvents Events) {
        ModulePageDataChange(Sender, Events);
    };
    binding.Validated = validated;
    binding.Dock = FWindow.TechnicalDataDock();
    // Every module record becomes its module project: the imports append
    // records after the form's own, the first, which the page shows.
    TXMLPMEProjets& records = velta->Get_PMEProjects();
    // For a form code without a module page the loop does not run, and the stored records add
    // nothing to the model. With three records, the first is bound to the page and the other two
    // only join FMainPrj.
    for (int i = 0; IsModulePageFormCode(code) && i < records.Count(); ++i) {
        TXMLZqProject* record = records.Get_Item(i);
        const TStringList text = LinesOf(record->ProjectData());
        TOrvPmeCustomProject* module = FMainPrj.AddProject(text);
        if (i > 0)
            continue;
        // The form's record whose text names no module kind (an empty one
        // among them) gives the form's kind with its default values.
        if (!module)
            module = FMainPrj.NewProject(ModuleKindOfFormCode(code), text);
        binding.Project = module;
        binding.Record = record;
    }
    // The page was created above, but it can be bound only now that its module project and record
    // are known.
    if (IZqProject* page = Page())
        BindModulePage(*page, binding);

    // Replaces the stored value on every load, and does so before DisplayAdminData so that the
    // binders find the new one.
    study->Get_WorkIsComplete()->Set_Value(QStringLiteral("2"));

    FWindow.ShowStartPanel(false);
    FWindow.ShowFirstTabs();
    DisplayAdminData();
    FWindow.UpdateCaption();

    const bool newConstruction = study->Get_New()->ValueAsBoolean(false);
    FApp.SetProjectKind(newConstruction ? TOrvProjectKind::pkNewConstruction
                                        : TOrvProjectKind::pkExistingBuilding);
    FApp.Engine().SetCurrentProjectType(newConstruction);
    FApp.SetMoteurMode(newConstruction);

    // The command flips the tick, so it may run only when record and tick differ. With the record
    // true and the tick off, it ticks the flag and writes true back.
    if (velta->Get_VeltaEnabled()->ValueAsBoolean(false) != FWindow.ProgrammeFlagTicked())
        mnuCalcGistolExecute();

    FApp.SetBuildingKind(TOrvBuildingKind::bkReference);
    FWindow.SetProjectCommandsEnabled(true);
    FWindow.RunAccountChangeHandlers();

    // Follows the writes above, such as the form code and the programme flag, so that those alone
    // do not leave a freshly loaded project marked as modified.
    FWindow.SetProjectModified(false);
    FWindow.ApplyFreezeRules();
    FWindow.ShowCalculationRequired(!FApp.Project()->IsSimOK());
    CalculerACTExecute();

    for (const TOrvAdminBinder* binder : BindersInOrder())
        if (binder->SetFormMode)
            binder->SetFormMode(FModeSaisiFormulaire);

    RefreshStudyTotals();
    FWindow.InvalidateDataRule(QString());
}

void TOrvDocumentBinding::CreateModulePage()
{
    // The old page goes first, so without a record there is no page left.
    FPage.Release();
    TXMLVeltaProject* velta = OpenVeltaRecord(FApp);
    if (!velta)
        return;
    IZqProject* page =
        FPage.Create(velta->Get_CodeFormulaire()->ValueAsInteger(0), FWindow.TechnicalDataDock());
    // Create gives null for a code that has no page.
    if (page)
        page->SetOnDataChange([this](IZqProject* Sender, TOrvApplicationEvents Events) {
            ModulePageDataChange(Sender, Events);
        });
}

void TOrvDocumentBinding::ReleaseModulePage()
{
    // The page is bound to a module project of FMainPrj, so it is released before the model is
    // cleared.
    FPage.Release();
    FMainPrj.Clear();
}

void TOrvDocumentBinding::ModulePageDataChange(IZqProject* Sender, TOrvApplicationEvents Events)
{
    Q_UNUSED(Events);
    // The controller's data-change event takes the sender alone.
    FApp.HandleEvents(Sender, TOrvApplicationEvents{TOrvApplicationEvent::aeProjectChanged});
}

void TOrvDocumentBinding::RefreshFinancialAid()
{
    if (FOnRefreshFinancialAid)
        FOnRefreshFinancialAid();
}

void TOrvDocumentBinding::CommitModulePage()
{
    IZqProject* page = Page();
    if (!page || !HasProject())
        return;
    // The commit comes first so that the financial aid is refreshed from the values just written.
    page->CommitToXML();
    RefreshFinancialAid();
}

void TOrvDocumentBinding::DisplayAdminData()
{
    // Only the study is required. The Velta record may be null here, and a binder that uses it has
    // to check.
    TOrvAdminBindContext context{OpenReferenceStudy(FApp), OpenVeltaRecord(FApp), &FMainPrj};
    if (!context.Study)
        return;
    // Held until the method returns, so the counter is lowered again even if a binder throws.
    const TDisplayingData displaying(FApp);
    for (const TOrvAdminBinder* binder : BindersInOrder())
        if (binder->Bind)
            binder->Bind(context);
}

void TOrvDocumentBinding::ReleaseAdminControls()
{
    for (const TOrvAdminBinder* binder : BindersInOrder())
        if (binder->Release)
            binder->Release();
}

void TOrvDocumentBinding::RefreshStudyTotals()
{
    TGUIRootContainer* project = FApp.Project();
    // The totals are updated before the rules are invalidated, so that a rule computed again finds
    // the new sums. Without a project the rules are invalidated all the same.
    if (TXMLVocation* building =
            project ? project->GetVocationFromBuildingKind(TOrvBuildingKind::bkReference) : nullptr)
        building->UpdateStudyMeasureTotals();
    FWindow.InvalidateDataRule(QStringLiteral("CalculateFinancialAid"));
    FWindow.InvalidateDataRule(QStringLiteral("UpdateMesuresStatusBar"));
}

void TOrvDocumentBinding::CalculerACTExecute()
{
    FWindow.LeaveActiveControl();
    if (!HasProject())
        return;
    // A locked model recomputes nothing: what a submission file recorded
    // must not be wiped.
    if (!FMainPrj.Locked() && FApp.FileType() != TOrvFileType::ftValidated)
        if (auto* items = dynamic_cast<TXMLPrevalidationItems*>(
                FApp.Project()->XMLRoot()->FindChildNode(u"PrevalidationItems")))
            items->ResetModuleItems();
    // Still called for a locked model or a validated file; only the reset of the items above is
    // left out.
    FMainPrj.Execute();
    RefreshFinancialAid();
}

void TOrvDocumentBinding::GenerateMeasures()
{
    TGUIRootContainer* project = FApp.Project();
    TXMLEtudeContainer* study = OpenReferenceStudy(FApp);
    TXMLMesuresContainer* catalogue = TemplateCatalogue();
    if (!project || !study || !catalogue)
        return;
    {
        // The inner block bounds the guard's life: the progress callback and the status text are
        // reset before the window is refreshed below, but only after the message box has closed.
        FWindow.ShowSingleStatusText(GenerationStatusText());
        catalogue->Set_OnProgressionEvent(
            [this](TXMLNode*, int Done, int Total) { FWindow.ShowGenerationProgress(Done, Total); });
        // The template outlives the document, and an error may end the window.
        const auto restore = qScopeGuard([&] {
            catalogue->Set_OnProgressionEvent({});
            FWindow.ShowSingleStatusText(QString());
        });
        // Cleared before the run and set again only if nothing comes out. A result of 3 leaves it
        // false and marks the measures as generated; a result of 0 sets it and tells the user,
        // without touching the project's generated mark.
        study->Get_NoMesuresGenerated()->Set_ValueBoolean(false);
        if (catalogue->GenerateMeasures(nullptr, nullptr, false) > 0) {
            project->SetMesuresGenerated(true);
        } else {
            study->Get_NoMesuresGenerated()->Set_ValueBoolean(true);
            ShowMessageDlg(
                QStringLiteral("Votre bâtiment proposé ne contient aucune mesure d'efficacité énergétique !"),
                TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        }
    }
    FWindow.AppDataChange(nullptr);
    RefreshStudyTotals();
}

void TOrvDocumentBinding::SetAnalysisMode(bool Value)
{
    FMainPrj.SetAnalysisMode(Value);
}

void TOrvDocumentBinding::mnuCalcGistolExecute()
{
    // The new state is the opposite of the window's tick, not of the record, so the record follows
    // the window: an unticked flag becomes true in both. Without a record only the tick changes.
    const bool ticked = !FWindow.ProgrammeFlagTicked();
    FWindow.SetProgrammeFlagTicked(ticked);
    void* sender = FWindow.ProgrammeFlagSender();
    if (TXMLVeltaProject* velta = OpenVeltaRecord(FApp)) {
        velta->Get_VeltaEnabled()->Set_ValueBoolean(ticked);
        // Only switching the flag on reports changed simulation data; the window is told of the
        // change either way.
        if (ticked)
            FApp.HandleEvents(sender, TOrvApplicationEvents{TOrvApplicationEvent::aeSimDataChanged});
    }
    FWindow.AppDataChange(sender);
}
