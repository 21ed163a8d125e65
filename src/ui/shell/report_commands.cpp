/*
 * Builds the synthesis and input reports from what the main window supplies through
 * TOrvReportSources, then shows them. Both commands stop without a study, take the focus off the
 * active field before gathering data, and hold the wait window up during the work. They end the
 * wait by hand before Show, since the viewer is modal and would otherwise run beneath it. A source
 * left unset is skipped or read as a default value.
 */
#include "ui/shell/report_commands.h"

#include "framework/app/kesto_application.h"
#include "framework/app/velta_application.h"
#include "models/modules/base/main_project.h"
#include "ui/modules/widgets/module_page.h"
#include "ui/shell/report_viewer.h"
#include "ui/shell/reports.h"

namespace
{

// The wait window for the scope; lowered before the viewer shows.
class TWaitScope
{
public:
    TWaitScope()
    {
        if (auto* velta = dynamic_cast<TVeltaApplication*>(gKestoApplication); velta) {
            velta->StartWait();
            FVelta = velta;
        }
    }
    ~TWaitScope() { End(); }
    // Clearing the pointer makes a second call do nothing, so the destructor may follow an
    // explicit End without ending the wait twice.
    void End()
    {
        if (FVelta)
            FVelta->EndWait();
        FVelta = nullptr;
    }

private:
    TVeltaApplication* FVelta = nullptr;
};

void Run(const std::function<void()>& Step)
{
    if (Step)
        Step();
}

template <class T>
T Read(const std::function<T()>& Source, T Otherwise = {})
{
    // Without a source the result is the type's empty value: null for a pointer, 0 for the form
    // code or the support.
    return Source ? Source() : Otherwise;
}

}  // namespace

TOrvReportCommands::TOrvReportCommands(TOrvReportSources Sources, TShowReport ShowReport)
    : FSources(std::move(Sources)), FShowReport(std::move(ShowReport))
{
}

void TOrvReportCommands::PrescReportActExecute()
{
    TXMLEtudeContainer* study = Read(FSources.Study);
    if (!study)
        return;
    Run(FSources.LeaveActiveControl);
    TWaitScope wait;
    // The page is committed before the main project runs and before the report lines are built.
    Run(FSources.CommitModulePage);
    TOrvPmeMainProject* main = Read(FSources.MainProject);
    if (main)
        main->Execute();
    const int formCode = Read(FSources.FormCode);
    // The condition groups as (report exists && main) ? ... : ..., so a null main project gives an
    // empty string and is never dereferenced.
    const QString mainReport = HasMainProjectReport(formCode) && main ? main->GetHtmlReportString() : QString();
    const QStringList lines = SynthesisReportLines(*study, formCode, mainReport, Read(FSources.FinancialSupport));
    wait.End();
    Show(QStringLiteral("Rapport-synthèse"), lines);
}

void TOrvReportCommands::ActRappSaisieExecute()
{
    TXMLEtudeContainer* study = Read(FSources.Study);
    if (!study)
        return;
    Run(FSources.LeaveActiveControl);
    TWaitScope wait;
    if (TOrvPmeMainProject* main = Read(FSources.MainProject))
        main->Execute();
    Run(FSources.CommitModulePage);
    IZqProject* page = Read(FSources.CurrentPage);
    const QStringList lines = InputReportLines(*study, page ? page->PrintToHTML() : QString());
    wait.End();
    Show(QStringLiteral("Rapport de saisie"), lines);
}

void TOrvReportCommands::Show(const QString& Caption, const QStringList& Lines)
{
    if (FShowReport) {
        FShowReport(Caption, Lines);
        return;
    }
    Tfrm_HtmlReports& viewer = frm_HtmlReports();
    viewer.setWindowTitle(Caption);
    // Blocks until the user closes the viewer, so the caption has to be set before it.
    viewer.CreateReport(Lines, true);
}
