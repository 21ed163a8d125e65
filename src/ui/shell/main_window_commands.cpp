// The main window's commands, its ribbon and its page rules.
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/document_dialogs.h"
#include "document/core/widgets/document_ui_forms.h"
#include "document/programme/project_record.h"
#include "framework/base/kesto_desktop.h"
#include "models/modules/base/main_project.h"
#include "ui/modules/widgets/module_page.h"
#include "ui/shell/about_box.h"
#include "ui/shell/document_binding.h"
#include "ui/shell/help_commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/report_commands.h"
#include "ui/shell/ribbon_bar.h"
#include "ui/shell/text_dialog.h"
#include "ui/shell/unit_switch.h"

#include <QAction>
#include <QFileInfo>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// Does nothing until a document binding is in place, so the button may be clicked on a window that
// has none yet.
void TfrmVokPME::bbtn_GenererClick()
{
    if (FDocumentBinding)
        FDocumentBinding->GenerateMeasures();
}

void TfrmVokPME::actMeasureWhyExecute()
{
    ShowRichTextMessage(WhyNoMeasureMessage);
}

// Wires the window in a fixed order. The action table comes first because the unit switch, the
// handlers and the ribbon all look commands up in it; the ribbon and the page rules come last. The
// tab widgets and the debug sheet must already exist, since they are used here as parents. Most
// handlers test their collaborators when they run, not here, so a session, project or module page
// may arrive later.
void TfrmVokPME::BuildCommands()
{
    FActions = std::make_unique<TOrvMainActions>(this);
    // Connected before any handler: a command finds the hidden pages made.
    for (QAction* action : FActions->All())
        connect(action, &QAction::triggered, this, [this] { BuildHiddenPages(); });
    // The window runs F1 and the command keys whichever field has the focus.
    addActions(FActions->All());
    const auto newProject = [this] {
        // The session is looked up at each trigger, so both "new" commands share this handler and
        // stay idle while there is no session.
        if (FSession)
            FSession->NewProject();
    };
    FActions->SetHandler("NewProjectAct", newProject);
    FActions->SetHandler("Action1", newProject);
    FActions->SetHandler("OpenProjectACT", [this] {
        if (FSession)
            FSession->OpenProject();
    });
    FActions->SetHandler("mnuQuit", [this] { close(); });

    FUnitSwitch = std::make_unique<TOrvUnitSwitch>(*FActions, FApp);
    // The field being typed in keeps its text: it is taken before the switch.
    FUnitSwitch->SetOnLeaveActiveControl([this] {
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
    });
    FActions->SetHandler("ChangeUnitsACT", [this] { FUnitSwitch->SIUnitsACTExecute(); });
    FActions->SetHandler("actUniteSI", [this] { FUnitSwitch->SetUnitSystem(true); });
    FActions->SetHandler("actUniteIP", [this] { FUnitSwitch->SetUnitSystem(false); });
    // Sets the starting tick only. Checking an action from code emits toggled, not triggered, so
    // the handler above does not run and no unit switch takes place.
    FActions->Find(QStringLiteral("actUniteIP"))->setChecked(true);

    TOrvReportSources reportSources;
    reportSources.LeaveActiveControl = [this] {
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
    };
    reportSources.Study = [this]() -> TXMLEtudeContainer* {
        TGUIRootContainer* project = FApp.Project();
        return project && project->XMLRoot() ? project->XMLRoot()->ReferenceStudy() : nullptr;
    };
    // The form code falls back to 0 whenever a link of the chain is missing: no project, no root,
    // or no project record under the root.
    reportSources.FormCode = [this] {
        TGUIRootContainer* project = FApp.Project();
        TXMLVocationContainer* root = project ? project->XMLRoot() : nullptr;
        TXMLProject* record = root ? TXMLNode::As<TXMLProject>(root->Get_Project()) : nullptr;
        return record ? record->Get_Velta()->Get_CodeFormulaire()->ValueAsInteger(0) : 0;
    };
    reportSources.MainProject = [this] { return FMainPrj.get(); };
    // The support the submission tab's estimate shows ("edAppuiSommAppFin").
    reportSources.FinancialSupport = [study = reportSources.Study] {
        // Study is captured as a copy because reportSources is a local that is moved away below; a
        // reference to it would dangle once this function returns.
        TXMLEtudeContainer* read = study();
        return read ? read->Get_AideFinanciere()->ValueAsDouble(0) : 0.0;
    };
    // The module page source may not be set yet, and calling an empty std::function throws, hence
    // the test before the call.
    reportSources.CurrentPage = [this] { return FModulePage ? FModulePage() : nullptr; };
    reportSources.CommitModulePage = [this] {
        if (FCommitModulePage)
            FCommitModulePage();
    };
    // Copied before the move on the next line, which hands the callbacks over; the context help
    // below still needs this one.
    const auto formCode = reportSources.FormCode;
    FReportCommands = std::make_unique<TOrvReportCommands>(std::move(reportSources));
    FActions->SetHandler("PrescReportAct", [this] { FReportCommands->PrescReportActExecute(); });
    FActions->SetHandler("ActRappSaisie", [this] { FReportCommands->ActRappSaisieExecute(); });

    // Help on the technical tab follows the module kind; elsewhere the field.
    const auto showContextHelp = [this, formCode] {
        // The form code is read at each request, so the topic follows the project open at that
        // moment.
        if (pcMain->currentWidget() == tsTechnicalData)
            return FApp.ShowHelp(TechnicalDataHelpTopic(formCode()));
        // With no focused field the window itself stands in, so the lookup never gets a null
        // control.
        return FApp.ShowHelp(HelpKeysOfControl(focusWidget() ? focusWidget() : this));
    };
    const auto helpExecute = [this, showContextHelp] {
        const QString guide = FApp.ApplicationPath() + QStringLiteral("aide.pdf");
        // The route is chosen afresh on each request. A case that has dealt with the request
        // returns; a case that breaks goes on to the help window after the switch.
        switch (HelpRouteOf(FApp.Parameters().HelpExists(), FApp.Parameters().MethExists(),
                            QFileInfo::exists(guide))) {
        case THelpRoute::hrCompiledHelp:
            showContextHelp();
            return;
        case THelpRoute::hrMethodology:
            if (!showContextHelp())
                ShowMessageDlg(QStringLiteral("Guide méthodologique introuvable"), TMsgDlgType::mtError,
                               {TMsgDlgBtn::mbOK});
            return;
        case THelpRoute::hrPdfGuide:
            // If the system cannot open the guide, control leaves the switch and the help window
            // is shown instead.
            if (KestoDesktop().OpenUrl(QUrl::fromLocalFile(guide)))
                return;
            break;
        case THelpRoute::hrHelpWindow:
            break;
        }
        HelpForm().exec();
    };
    FActions->SetHandler("HelpACT", helpExecute);
    // "Plus de détails..." of the rich-text messages leads to the same guide.
    SetTextDlgMoreDetails(helpExecute);
    FActions->SetHandler("mnuAide1", helpExecute);
    FActions->SetHandler("mnuWebsite", [this] { OpenProgrammeWebsite(FApp.Parameters().InternetAddress()); });
    FActions->SetHandler("mnuAbout", [] { AboutBoxDLG().exec(); });
    FActions->SetHandler("actShowCalculator",
                         [this] { StartCalculator(FApp.Parameters().CalculatorApplication()); });
    // Visibility is settled once, here: an empty program name for the configured calculator hides
    // the command.
    FActions->Find(QStringLiteral("actShowCalculator"))
        ->setVisible(!CalculatorProgram(FApp.Parameters().CalculatorApplication()).isEmpty());
    FActions->SetHandler("actModeAnalyse", [this] {
        if (!FMainPrj)
            return;
        // The new mode is the opposite of the project's, not read from the action's tick. With the
        // mode off, analysis becomes true, the project takes it, the tick is set to match, and the
        // module page, if one is shown, follows.
        const bool analysis = !FMainPrj->AnalysisMode();
        FMainPrj->SetAnalysisMode(analysis);
        FActions->Find(QStringLiteral("actModeAnalyse"))->setChecked(analysis);
        if (IZqProject* page = FModulePage ? FModulePage() : nullptr)
            page->SetAnalysisMode(analysis);
    });

    // Made after the SetHandler calls above, because a command offers itself on the ribbon only
    // once it has a handler.
    dxRibbon1 = new RibbonBar(*FActions, MainRibbonLayout(), this);
    setMenuWidget(dxRibbon1);

    // The tree and the grid start as children of the debug sheet and pass to the splitter when
    // added to it. Qt's parent chain owns them, so nothing here deletes them.
    tvVar = new QTreeWidget(tsDebug);
    tvVar->setObjectName(QStringLiteral("tvVar"));
    tvVar->setHeaderHidden(true);
    vleVar = new QTableWidget(tsDebug);
    vleVar->setObjectName(QStringLiteral("vleVar"));
    auto* split = new QSplitter(tsDebug);
    split->addWidget(tvVar);
    split->addWidget(vleVar);
    (new QVBoxLayout(tsDebug))->addWidget(split);

    FMainPageRules = new TOrvPageRules(pcMain);
    FAdminPageRules = new TOrvPageRules(pcAdmin);
    // The debug page is refilled on each entry to its tab, which also recalculates the project;
    // without a project it keeps what it last showed.
    FMainPageRules->AddEnterRule(tsDebug, [this] {
        if (FMainPrj)
            FillDebugPage(*FMainPrj, tvVar, vleVar);
    });
}

// Both callbacks are read through the members at each use, so they can be set or replaced after
// the commands are built.
void TfrmVokPME::SetModulePageSource(std::function<IZqProject*()> Page, std::function<void()> Commit)
{
    FModulePage = std::move(Page);
    FCommitModulePage = std::move(Commit);
}
