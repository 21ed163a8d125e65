#pragma once

#include "ui/modules/widgets/module_page.h"

#include <functional>
#include <vector>

class IOrvMainWindowPort;
class TOrvNuvApplication;
class TOrvPmeMainProject;
class TXMLEtudeContainer;
class TXMLVeltaProject;

// What a binder of the window's own data-bound controls is given.
struct TOrvAdminBindContext
{
    TXMLEtudeContainer* Study = nullptr;  // the reference building's study
    TXMLVeltaProject* Velta = nullptr;    // the programme record
    TOrvPmeMainProject* MainPrj = nullptr;
};

// The steps of the binding of the window's controls, in their order.
enum class TOrvAdminBinderStep
{
    abStudyControls,       // the three administrative tabs
    abSubmissionControls,  // the submission tab's radio pairs and declaration box
    abAidFields,           // the five fields of the aid tab
    abTestTab,             // the hidden "TEST" tab's three fields
};

// One group of the window's data-bound controls, registered by the part of
// the window that owns them.
struct TOrvAdminBinder
{
    TOrvAdminBinderStep Step = TOrvAdminBinderStep::abStudyControls;
    std::function<void(const TOrvAdminBindContext&)> Bind;
    // None: the controls stay bound until the next rebuild binds them again.
    std::function<void()> Release;
    // Form mode: the groups that form-mode files do not use are marked so.
    std::function<void(bool FormMode)> SetFormMode;
};

// The rebuild of the module model and page from the open document, and the
// binding of the window's controls to it. The main window owns one; it dies
// before the dock it gave its page.
class TOrvDocumentBinding
{
public:
    TOrvDocumentBinding(TOrvNuvApplication& App, IOrvMainWindowPort& Window, TOrvPmeMainProject& MainPrj);
    ~TOrvDocumentBinding();
    TOrvDocumentBinding(const TOrvDocumentBinding&) = delete;
    TOrvDocumentBinding& operator=(const TOrvDocumentBinding&) = delete;

    // Binders run in their step's order, those of one step in the order
    // they were added.
    void AddAdminBinder(TOrvAdminBinder Binder);
    // The support-estimate grids' refresh, run after each commit and each
    // recalculation.
    void SetOnRefreshFinancialAid(std::function<void()> Handler)
    {
        FOnRefreshFinancialAid = std::move(Handler);
    }

    void LoadProjectModel();
    // Releases the current page, then makes the page of the document's form
    // code (none without a project or for a form without a page).
    void CreateModulePage();
    // Frees the page; a closed document leaves no page bound to it.
    void ReleaseModulePage();
    void ModulePageDataChange(IZqProject* Sender, TOrvApplicationEvents Events);
    void CommitModulePage();
    void DisplayAdminData();
    void ReleaseAdminControls();
    void RefreshStudyTotals();
    void CalculerACTExecute();
    // The template catalogue generates the open document's measures, its
    // progress in the status bar; a pass that makes none says so.
    void GenerateMeasures();
    void SetAnalysisMode(bool Value);
    // The programme flag command: its tick reversed and written to the
    // programme record.
    void mnuCalcGistolExecute();

    IZqProject* Page() const { return FPage.Page(); }
    ITypeProjet* TypePage() const { return FPage.TypePage(); }
    bool ModeSaisiFormulaire() const { return FModeSaisiFormulaire; }
    TOrvPmeMainProject& MainProject() const { return FMainPrj; }

private:
    bool HasProject() const;
    void RefreshFinancialAid();
    std::vector<const TOrvAdminBinder*> BindersInOrder() const;

    TOrvNuvApplication& FApp;
    IOrvMainWindowPort& FWindow;
    TOrvPmeMainProject& FMainPrj;
    TOrvModulePageSlot FPage;
    std::vector<TOrvAdminBinder> FBinders;
    std::function<void()> FOnRefreshFinancialAid;
    bool FModeSaisiFormulaire = false;
};

// The programme record of the open document; none without a project.
TXMLVeltaProject* OpenVeltaRecord(const TOrvNuvApplication& App);
// The reference building's study of the open document; none without a project.
TXMLEtudeContainer* OpenReferenceStudy(const TOrvNuvApplication& App);
