// The main window's submission tab and support estimate.
#include "document/controller/nuv_application.h"
#include "document/core/special_field_check.h"
#include "models/modules/base/main_project.h"
#include "ui/controls/widgets/value_widgets.h"
#include "ui/shell/admin_pages.h"
#include "ui/shell/admin_pages_presenter.h"
#include "ui/shell/document_binding.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/main_window_rules.h"
#include "ui/shell/submission_tab.h"
#include "ui/shell/support_tab.h"

#include <QAction>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>

void TfrmVokPME::BuildHiddenPageRules()
{
    // The command and the page rules exist before the pages: the ribbon
    // offers the command from the start, and the rules of each page keep
    // their order whenever the pages are made.
    FActions->SetHandler("SubmitProjectACT", [this] {
        BuildHiddenPages();
        FSubmissionTab->ValidateProject();
        ShowPage(tsSubmitProject);
        // The identification groups above it can fill the sheet: the result
        // is brought into view, or the user would see nothing happen.
        if (auto* scroll = tsSubmitProject->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
            tsSubmitProjectContent->layout()->activate();
            scroll->ensureWidgetVisible(FSubmissionTab->tvValidation);
        }
    });
    FMainPageRules->AddEnterRule(tsIncentive, [this] {
        if (FSupportTab)
            FSupportTab->EnterTab();
    });
    AddDatePairRules();
}

void TfrmVokPME::BuildSubmissionPages()
{
    FSubmissionTab = new TOrvSubmissionTab(*this, *tsSubmitProjectContent, FApp);
    FSupportTab = new TOrvSupportTab(*tsIncentive, *TabSheet1, FApp);
    pcMain->setTabIcon(pcMain->indexOf(tsSubmitProject), ValidationPicture(2));

    QAction* submit = FActions->Find(QStringLiteral("SubmitProjectACT"));
    connect(FSubmissionTab->btnSubmit, &QPushButton::clicked, submit, &QAction::trigger);
    // Leaves of the tree name the field to bring to front.
    FSubmissionTab->SetActivateControl([this](QWidget* Control) { SetCtrlToActivate(Control); });
    FSubmissionTab->SetFormMode([this] { return FModeSaisiFormulaire; });
    FSubmissionTab->SetSpecialField(CheckSpecialField);

    FSupportTab->SetTabActive([this] { return pcMain->currentWidget() == tsIncentive; });
    FSupportTab->SetFormMode([this] { return FModeSaisiFormulaire; });

    SetOnValidationReset([this] { FSubmissionTab->ResetValidationStatus(); });
}

void TfrmVokPME::ConnectSubmissionPages()
{
    FSubmissionTab->SetMainProject(FMainPrj.get());
    FSupportTab->SetMainProject(FMainPrj.get());
    FSubmissionTab->ResetValidationStatus();
    // Ticking the declaration marks the project modified but keeps the
    // validation.
    if (auto* box = dynamic_cast<TOrvCheckBoxControl*>(FSubmissionTab->DeclarationBox()))
        SetDeclarationBox(static_cast<IOrvObject*>(box));
    // The window's rules enable, hide or freeze the tabs' controls they name.
    for (QWidget* page : {tsSubmitProject, tsIncentive, TabSheet1})
        for (QObject* control : page->findChildren<QObject*>())
            FWindowRules->RegisterControl(control);
}

void TfrmVokPME::AttachSubmissionPages(TOrvDocumentBinding* Binding)
{
    if (!FSubmissionTab)
        return;  // never made: nothing to attach or detach
    const std::function<void()> commit =
        Binding ? std::function<void()>([Binding] { Binding->CommitModulePage(); }) : std::function<void()>();
    FSubmissionTab->SetCommitModulePage(commit);
    FSupportTab->SetCommitModulePage(commit);
    FSupportTab->SetRecalculate(Binding ? std::function<void()>([Binding] { Binding->CalculerACTExecute(); })
                                        : std::function<void()>());
    if (!Binding)
        return;
    Binding->AddAdminBinder(
        {TOrvAdminBinderStep::abAidFields,
         [this](const TOrvAdminBindContext& Context) { FSupportTab->BindAidFields(Context.Study); },
         [this] { FSupportTab->BindAidFields(nullptr); },
         [this](bool FormMode) { FSupportTab->SetFormModeOptions(FormMode); }});
    Binding->AddAdminBinder({TOrvAdminBinderStep::abTestTab,
                             [this](const TOrvAdminBindContext&) { FSupportTab->LoadTestFields(); },
                             {},
                             {}});
    Binding->SetOnRefreshFinancialAid([this] { FSupportTab->RefreshFinancialAid(); });
    // The page rules bind the date pair of the shown tab: a document that
    // goes leaves neither pair bound to its freed elements.
    Binding->AddAdminBinder(
        {TOrvAdminBinderStep::abSubmissionControls,
         {},
         [this] {
             // The tree and the review panel point into the document.
             FSubmissionTab->ReleaseTree();
             if (FAdminPages) {
                 FAdminPages->Presenter().UnbindTabDates(QStringLiteral("tsAdminProject"));
                 FAdminPages->Presenter().UnbindTabDates(QStringLiteral("tsSubmitProject"));
             }
         },
         {}});
}
