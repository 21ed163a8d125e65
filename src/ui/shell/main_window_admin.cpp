// The main window's identification tabs: made with the hidden pages, their
// lists and marks set once the window is created, their date pairs
// following the tabs.
#include "document/controller/nuv_application.h"
#include "ui/controls/control_rules.h"
#include "ui/shell/admin_pages.h"
#include "ui/shell/document_binding.h"
#include "ui/shell/idle_processor.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/main_window_rules.h"

#include <QTabWidget>

void TfrmVokPME::BuildAdminPages()
{
    TOrvAdminPagesHooks hooks;
    hooks.DisplayingData = [this] { return FApp.DisplayingData(); };
    hooks.SetDisplayingData = [this](bool Value) { FApp.SetDisplayingData(Value); };
    hooks.IsProjectLoading = [this] { return FApp.IsProjectLoading(); };
    hooks.HasProject = [this] { return HasProject(); };
    hooks.ReferenceStudy = [this] { return OpenReferenceStudy(FApp); };
    hooks.InvalidateFinancialAid = [this] {
        TOrvDataRuleList& rules = FProjectKindRules->DataRules();
        for (int i = 0; i < rules.Count(); ++i)
            if (rules.Item(i)->Name().compare(QLatin1String("CalculateFinancialAid"), Qt::CaseInsensitive) == 0)
                rules.Item(i)->Invalidate();
    };
    hooks.UpdateAccountRequiredMarks = [this] { UpdateAccountRequiredMarks(); };
    hooks.UpdateCaption = [this] { UpdateCaption(); };
    hooks.ResetValidationStatus = [this] {
        if (FOnValidationReset)
            FOnValidationReset();
    };
    const auto sheet = [this](const char* Name) { return pcAdmin->findChild<QWidget*>(QLatin1String(Name)); };
    FAdminPages = new TOrvAdminPages(sheet("tsAdminProject"), sheet("tsAdminClient"), sheet("tsAdminPresc"),
                                     tsSubmitProjectContent, std::move(hooks), this);
    FWindowRules->SetAccountFields(FAdminPages);
    FIdle->AddHook([this] {
        if (HasProject())
            FAdminPages->Presenter().IdleCheck();
    });
}

void TfrmVokPME::AddDatePairRules()
{
    // Only the visible date pair is bound: leaving the submission tab binds
    // the identification pair, entering it binds its own.
    const auto rebind = [this](const char* Unbound, const char* Bound) {
        TXMLEtudeContainer* study = OpenReferenceStudy(FApp);
        if (!study || !FAdminPages)
            return;
        TOrvAdminPagesPresenter& presenter = FAdminPages->Presenter();
        // The pickers report their load as a change: showing is no edit.
        FApp.SetDisplayingData(true);
        try {
            presenter.UnbindTabDates(QLatin1String(Unbound));
            presenter.BindTabDates(study, QLatin1String(Bound));
        } catch (...) {
            FApp.SetDisplayingData(false);
            throw;
        }
        FApp.SetDisplayingData(false);
    };
    FMainPageRules->AddLeaveRule(tsSubmitProject, [rebind] { rebind("tsSubmitProject", "tsAdminProject"); });
    FMainPageRules->AddEnterRule(tsSubmitProject, [rebind] { rebind("tsAdminProject", "tsSubmitProject"); });
}

void TfrmVokPME::FinishAdminPages()
{
    FAdminPages->SignalRequiredEdits();
    FAdminPages->LoadLists(FApp);
    FAdminPages->Presenter().DateChange(QStringLiteral("dtpProjectRun"));
}
