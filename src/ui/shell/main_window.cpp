/*
 * Runs the main window: start panel, project pages, status bar, start-up and closing. The
 * constructor builds widgets; FormCreate must then succeed, for it connects the application, rules
 * and main project and sets FCreated. BuildHiddenPages makes the remaining pages, with the window
 * or later, and joins them to what FormCreate set up. The first activation or paint leads to
 * FormActivate, which may open a file and the start screen. Project work goes through FSession,
 * which may be null, and data changes reach AppDataChange, which sets FProjectModified for
 * ConfirmClose.
 */
#include "ui/shell/main_window.h"

#include "document/building/vocation.h"
#include "document/controller/nuv_application.h"
#include "document/core/control_parameters.h"
#include "document/core/document_dialogs.h"
#include "document/core/xml_document_io.h"
#include "framework/app/kesto_dlg.h"
#include "framework/app/kesto_os.h"
#include "framework/app/velta_application.h"
#include "framework/base/date_time.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/main_project.h"
#include "ui/controls/control_rules.h"
#include "ui/shell/about_box.h"
#include "ui/shell/analysis_permission.h"
#include "ui/shell/file_commands.h"
#include "ui/shell/freeze_rules.h"
#include "ui/shell/idle_processor.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/main_window_rules.h"
#include "ui/shell/module_tree.h"
#include "ui/shell/module_tree_view.h"
#include "ui/shell/report_commands.h"
#include "ui/shell/ribbon_bar.h"
#include "ui/shell/shell_texts.h"
#include "ui/shell/submission_panels.h"
#include "ui/shell/text_dialog.h"
#include "ui/shell/unit_switch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// Designed client size of the window.
constexpr int DesignWidth = 1055;
constexpr int DesignHeight = 728;

QWidget* AddTab(QTabWidget* Tabs, const QString& Name, const QString& Caption)
{
    auto* page = new QWidget(Tabs);
    page->setObjectName(Name);
    Tabs->addTab(page, Caption);
    return page;
}

// The content of a sheet that holds more than a small window shows: it
// scrolls instead of squeezing its groups into empty strips.
QWidget* ScrolledContent(QWidget* Sheet)
{
    auto* scroll = new QScrollArea(Sheet);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    // For tsSubmitProject this gives tsSubmitProjectContent, so the sheet and its content can be
    // told apart by name.
    content->setObjectName(Sheet->objectName() + QStringLiteral("Content"));
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(Sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return content;
}

QString ProjectExtension()
{
    // The cast guards the call: without an application object of that class the fixed extension is
    // used.
    return gKestoApplication && dynamic_cast<TVeltaApplication*>(gKestoApplication)
               ? VeltaApplication().FileExtensionProject()
               : QStringLiteral(".orvipr");
}

}  // namespace

void TOrvPathPanel::SetPath(const QString& Path)
{
    // The full path is kept apart from the shown text, so each new width shortens the original and
    // not an already shortened text.
    FPath = Path;
    setToolTip(Path);
    setText(ShownText());
}

QString TOrvPathPanel::ShownText() const
{
    const QFontMetrics metrics(font());
    // Four pixels are held back from the label's width; the callback measures texts in the label's
    // own font.
    return ShortenPath(FPath, width() - 4,
                       [&](const QString& text) { return metrics.horizontalAdvance(text); });
}

void TOrvPathPanel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    setText(ShownText());
}

// Only builds the window, with the about box as the default start screen. What can fail is left to
// FormCreate, which can report it by its result.
TfrmVokPME::TfrmVokPME(TOrvNuvApplication& App, QWidget* Parent, TOrvHiddenPages Pages)
    : QMainWindow(Parent), FApp(App), FHiddenPagesWhen(Pages),
      FStartScreen([] { TAboutBoxDLG::Afficher(true, true); })
{
    setObjectName(QStringLiteral("frmVokPME"));
    BuildWindow();
}

TfrmVokPME::~TfrmVokPME()
{
    SetTextDlgMoreDetails({});
    // Cleared only if this window still owns the handler, so that one set by another owner stays.
    if (NuvControlParameters().OnApplicationEvents().Owner == this)
        NuvControlParameters().SetOnApplicationEvents({});
    // A window whose FormCreate did not reach its end saves no position, so the one stored earlier
    // is kept.
    if (FCreated) {
        TOrvFormInfo info;
        info.Name = objectName();
        info.Left = x();
        info.Top = y();
        info.Width = width();
        info.Height = height();
        info.Sizeable = true;
        FApp.Parameters().SaveFormInfo(info);
        FApp.SetOnDataChange({});
        // Compared before clearing: rules or a main project that someone else has set since then
        // stay in place.
        if (FApp.Rules() == FProjectKindRules.get())
            FApp.SetRules(nullptr);
        if (FApp.PMEMainPrj == FMainPrj.get())
            FApp.PMEMainPrj = nullptr;
    }
}

void TfrmVokPME::BuildWindow()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    gbStart = new QGroupBox(QStringLiteral("Que désirez-vous faire ?"), central);
    gbStart->setObjectName(QStringLiteral("gbStart"));
    auto* startLayout = new QVBoxLayout(gbStart);
    rbOpenProject =
        new QRadioButton(QStringLiteral("Ouvrir un fichier de demande d'appui existant"), gbStart);
    rbNewProject = new QRadioButton(QStringLiteral("Créer une nouvelle demande d'appui"), gbStart);
    rbQuit = new QRadioButton(QStringLiteral("Quitter l'application"), gbStart);
    rbOpenProject->setObjectName(QStringLiteral("rbOpenProject"));
    rbNewProject->setObjectName(QStringLiteral("rbNewProject"));
    rbQuit->setObjectName(QStringLiteral("rbQuit"));
    btOkStart = new QPushButton(QStringLiteral("OK"), gbStart);
    btOkStart->setObjectName(QStringLiteral("btOkStart"));
    for (QRadioButton* radio : {rbOpenProject, rbNewProject, rbQuit}) {
        startLayout->addWidget(radio);
        // Lets eventFilter see a double-click on a choice, which confirms it as the OK button
        // does.
        radio->installEventFilter(this);
    }
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(btOkStart);
    startLayout->addLayout(okRow);
    connect(btOkStart, &QPushButton::clicked, this, [this] { btOkStartClick(); });
    auto* startRow = new QHBoxLayout;
    startRow->addStretch();
    startRow->addWidget(gbStart);
    startRow->addStretch();
    layout->addStretch();
    layout->addLayout(startRow);
    layout->addStretch();

    pcMain = new QTabWidget(central);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsAdministration =
        AddTab(pcMain, QStringLiteral("tsAdministration"), QStringLiteral("Identification du projet"));
    pcAdmin = new QTabWidget(tsAdministration);
    pcAdmin->setObjectName(QStringLiteral("pcAdmin"));
    (new QVBoxLayout(tsAdministration))->addWidget(pcAdmin);
    AddTab(pcAdmin, QStringLiteral("tsAdminProject"), QStringLiteral("Projet"));
    AddTab(pcAdmin, QStringLiteral("tsAdminClient"), QStringLiteral("Client"));
    AddTab(pcAdmin, QStringLiteral("tsAdminPresc"), QStringLiteral("Personne-ressource externe"));
    tsTechnicalData = AddTab(pcMain, QStringLiteral("tsTechnicalData"), QStringLiteral("Données techniques"));
    tsIncentive =
        AddTab(pcMain, QStringLiteral("tsIncentive"), QStringLiteral("Estimation de l'appui financier"));
    tsSubmitProject =
        AddTab(pcMain, QStringLiteral("tsSubmitProject"), QStringLiteral("Préparation d'une soumission"));
    tsSubmitProjectContent = ScrolledContent(tsSubmitProject);
    tsDebug = AddTab(pcMain, QStringLiteral("tsDebug"), QStringLiteral("Debug"));
    TabSheet1 = AddTab(pcMain, QStringLiteral("TabSheet1"), QStringLiteral("TEST"));
    layout->addWidget(pcMain, 1);
    setCentralWidget(central);
    BuildCommands();
    BuildRules();
    BuildHiddenPageRules();
    // With hpWithWindow the pages exist before FormCreate, which then finishes them. Otherwise the
    // first paint, FormActivate, the OK button or leaving the start panel builds them, whichever
    // comes first.
    if (FHiddenPagesWhen == TOrvHiddenPages::hpWithWindow)
        BuildHiddenPages();

    sbProject = new QStatusBar(this);
    sbProject->setObjectName(QStringLiteral("sbProject"));
    sbProject->setSizeGripEnabled(false);
    sbPanel0 = new QLabel(sbProject);
    sbPanel1 = new QLabel(sbProject);
    sbPanel1->setAlignment(Qt::AlignCenter);
    sbPanel2 = new QLabel(sbProject);
    sbPanel3 = new TOrvPathPanel(sbProject);
    // The stretches are 2, 1, 1 and 4, so the path gets about half of the width shared out.
    sbProject->addWidget(sbPanel0, 2);
    sbProject->addWidget(sbPanel1, 1);
    sbProject->addWidget(sbPanel2, 1);
    sbProject->addWidget(sbPanel3, 4);
    setStatusBar(sbProject);

    auto* counters = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), this);
    connect(counters, &QShortcut::activated, this, [this] { ShowNestingCounters(); });
    auto* recovery = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12), this);
    connect(recovery, &QShortcut::activated, this, [this] { SaveRecoveryCopy(); });

    resize(DesignWidth, DesignHeight);
}

// Returns false, after showing a message, when the templates or the module library cannot be used;
// FCreated then stays false. The steps build on each other: the rules exist before the pages'
// controls join them, the main project before the project editor made on it, and FCreated is set
// last.
bool TfrmVokPME::FormCreate()
{
    FModeAnalyseAllowed = AnalysisModeAllowed(AnalysisPermissionFolders(FApp.ApplicationPath()),
                                              TKestoOS::GetCurrentComputerName());
    // Taken before the saved size is restored, so a smaller saved size cannot bring the window
    // below the size it has now.
    setMinimumSize(size());

    bool complete = false;
    bool corrupt = false;
    try {
        complete = FApp.Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, QString());
    } catch (const EOrvException& error) {
        // A template that cannot be read is as good as a corrupt one.
        qCWarning(lcOrvUi) << "template documents unreadable:" << error.Message();
        // Counted as complete so that the first message is passed over; corrupt then leaves
        // version null, and the second message is shown instead.
        complete = true;
        corrupt = true;
    }
    if (!complete) {
        ShowMessageDlg(
            QStringLiteral("Impossible d'initialiser le progiciel. Veuillez vérifier que votre installation "
                           "est complète."),
            TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    const TXMLNode* version =
        FApp.TemplateRoot() && !corrupt ? FApp.TemplateRoot()->FindChildNode(u"Version") : nullptr;
    // Only the text 2.1 is accepted: a missing Version node is refused, and so is 2.10.
    if (!version || version->Text().compare(u"2.1", Qt::CaseInsensitive) != 0) {
        ShowMessageDlg(
            QStringLiteral("Impossible d'initialiser le progiciel. Votre installation semble corrompue."),
            TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }

    FIdle->Install();
    FApp.SetOnDataChange([this](void* Sender) { AppDataChange(Sender); });
    // The window's own data-bound controls report their changes here.
    NuvControlParameters().SetOnApplicationEvents(
        {[this](IOrvObject* Sender, TOrvApplicationEvents Events) {
             // Other events are ignored. The owner given along with the handler lets the
             // destructor tell whether it is still this window's.
             if (Events.Contains(TOrvApplicationEvent::aeProjectChanged))
                 AppDataChange(Sender);
         },
         this});
    FApp.SetRules(FProjectKindRules.get());
    // Stays on while the rules, controls and main project are set up; the failed library load and
    // the normal end each turn it off again.
    FApp.SetIsProjectLoading(true);
    TKestoOptions* config = gKestoApplication ? gKestoApplication->ConfigOptions() : nullptr;
    pcMain->setTabVisible(pcMain->indexOf(tsDebug),
                          config && config->GetSwitchState(QStringLiteral("SHOW TAB DEBUG")));
    pcMain->setTabVisible(pcMain->indexOf(tsIncentive), false);

    m_bStartup = true;
    ShowStartPanel(true);
    UpdateCaption();
    SetStatusText(false, QString());
    CreateDataRules();
    ShowFirstTabs(this);
    CreateProjectRules();
    // The pages' controls that the rules name join them.
    FWindowRules->RegisterControlsUnder(this);
    // Pages built later get this step from BuildHiddenPages, once FCreated is set.
    if (FHiddenPagesBuilt)
        FinishAdminPages();
    FProjectModified = false;

    TOrvFormInfo info;
    info.Name = objectName();
    info.Sizeable = true;
    // Used only when a record loads and has DesignedPosition set; a zero width or height still
    // moves the window but leaves its size alone.
    if (FApp.Parameters().LoadFormInfo(info) && info.DesignedPosition) {
        move(info.Left, info.Top);
        if (info.Width > 0 && info.Height > 0)
            resize(info.Width, info.Height);
    }

    FMainPrj = std::make_unique<TOrvPmeMainProject>();
    FUnitSwitch->SetMainProject(FMainPrj.get());
    FApp.PMEMainPrj = FMainPrj.get();
    try {
        FMainPrj->InitLibFromProgramFolder(FApp.ApplicationPath(), FApp.TemplateModuleLibraryText());
    } catch (const EOrvException& error) {
        // The early return has to turn loading off itself, or it would stay on.
        FApp.SetIsProjectLoading(false);
        ShowMessageDlg(error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }

    FEditProjets = std::make_unique<TEditProjets>(FMainPrj.get());
    FEditProjets->ClearProjects();
    FEditProjetsForm = std::make_unique<TEditProjetsForm>(*FEditProjets, this);
    FEditProjetsForm->hide();

    FApp.SetIsProjectLoading(false);
    pcMain->setTabVisible(pcMain->indexOf(TabSheet1), false);
    if (FHiddenPagesBuilt)
        ConnectSubmissionPages();
    ApplyProjectCommands();
    // Set last: it lets the show, paint and activation handlers start their work, and the
    // destructor save the window's position.
    FCreated = true;
    return true;
}

void TfrmVokPME::BuildHiddenPages()
{
    if (FHiddenPagesBuilt)
        return;
    // Set before the work, so that a call coming back here meanwhile returns at once instead of
    // building the pages twice.
    FHiddenPagesBuilt = true;
    // The source is given as a function and not as a fixed document: each call looks at the
    // session's current project, and gives null and false when there is none.
    AddSubmissionPanels(tsSubmitProjectContent, [this] {
        TXMLDocument* document = HasProject() ? FSession->Document() : nullptr;
        return TOrvSubmissionSource{document ? document->DocumentElement() : nullptr,
                                    HasProject() && FSession->IsProjectValidated()};
    });
    BuildSubmissionPages();
    BuildAdminPages();
    // There are two cases: pages built before FormCreate has ended are finished by it, while pages
    // built afterwards must catch up here on the same registration, finishing and connecting.
    if (FCreated) {
        // Made after the window's creation: what it gave the pages then.
        for (QWidget* page : {tsAdministration, tsSubmitProject, tsIncentive, TabSheet1})
            FWindowRules->RegisterControlsUnder(page);
        FApp.SetIsProjectLoading(true);
        // An exception is passed on, but only after loading is turned off.
        try {
            FinishAdminPages();
        } catch (...) {
            FApp.SetIsProjectLoading(false);
            throw;
        }
        FApp.SetIsProjectLoading(false);
        ConnectSubmissionPages();
    }
    std::vector<std::function<void()>> steps;
    // The list is moved out before it runs, so each waiting step runs once and the member is left
    // empty.
    steps.swap(FWhenHiddenPagesBuilt);
    for (const std::function<void()>& step : steps)
        step();
}

void TfrmVokPME::WhenHiddenPagesBuilt(std::function<void()> Step)
{
    // A step runs at once when the pages are there; otherwise it waits, and the waiting steps run
    // in the order they were added.
    if (FHiddenPagesBuilt)
        Step();
    else
        FWhenHiddenPagesBuilt.push_back(std::move(Step));
}

void TfrmVokPME::SetProjectSession(IOrvProjectSession* Session)
{
    // Null is allowed and hides the new and open commands again.
    FSession = Session;
    ApplyProjectCommands();
}

void TfrmVokPME::ApplyProjectCommands()
{
    // Without the project commands the start panel only offers to quit.
    rbOpenProject->setVisible(FSession != nullptr);
    rbNewProject->setVisible(FSession != nullptr);
    (FSession ? rbOpenProject : rbQuit)->setChecked(true);
    FActions->Find(QStringLiteral("NewProjectAct"))->setVisible(FSession != nullptr);
    FActions->Find(QStringLiteral("OpenProjectACT"))->setVisible(FSession != nullptr);
}

void TfrmVokPME::ShowStartPanel(bool Show)
{
    // Leaving the start panel shows pcMain, so its pages must be built by now.
    if (!Show)
        BuildHiddenPages();
    gbStart->setVisible(Show);
    pcMain->setVisible(!Show);
}

void TfrmVokPME::btOkStartClick()
{
    // A new or opened project needs these pages; the call does nothing if they exist already.
    BuildHiddenPages();
    // close() goes through closeEvent, so quitting from here passes the same confirmation as
    // closing the window.
    if (rbQuit->isChecked())
        close();
    else if (FSession && rbNewProject->isChecked())
        FSession->NewProject();
    else if (FSession && rbOpenProject->isChecked())
        FSession->OpenProject();
}

bool TfrmVokPME::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::MouseButtonDblClick && qobject_cast<QRadioButton*>(Watched)) {
        static_cast<QRadioButton*>(Watched)->setChecked(true);
        btOkStartClick();
        // Returning true ends the event here: the radio button does not handle the double-click a
        // second time after the command has run.
        return true;
    }
    return QMainWindow::eventFilter(Watched, Event);
}

void TfrmVokPME::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The event also comes when the window loses activation, hence isActiveWindow; m_bStartup
    // limits the call to the first time.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_bStartup && FCreated)
        FormActivate();
}

void TfrmVokPME::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Done once, at the first showing after FormCreate has succeeded; an earlier showing leaves
    // the work for a later one.
    if (!FUnitsSetUp && FCreated) {
        FUnitsSetUp = true;
        SetupUnitControls();
    }
}

void TfrmVokPME::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Queued first: the start-up opening finds them made.
    if (!FHiddenPagesBuilt && !FHiddenPagesQueued) {
        // Marks the timer as pending, since several paints can come before it fires.
        FHiddenPagesQueued = true;
        // The zero delay lets this paint end before the pages are built, and with the window as
        // context the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { BuildHiddenPages(); });
    }
    // Without a window manager (a virtual display) the window may never be
    // activated: the start-up opening then runs once the window has been
    // painted, so that the start screen comes over a drawn window and not
    // before it.
    if (m_bStartup && FCreated && !FStartupQueued) {
        FStartupQueued = true;
        QTimer::singleShot(0, this, [this] {
            // Checked again when the timer fires: an activation may have run FormActivate in the
            // meantime, or the window may have been hidden.
            if (m_bStartup && isVisible())
                FormActivate();
        });
    }
}

void TfrmVokPME::FormActivate()
{
    if (!m_bStartup)
        return;
    // Cleared before anything is shown: a message box or the start screen changes the activation,
    // which would otherwise lead back here.
    m_bStartup = false;
    BuildHiddenPages();
    // A name from ProjectAutoLoaded comes first and is reported when the file is missing. The last
    // opened file is tried only without such a name, and is passed over silently when missing.
    const QString autoLoaded = FApp.ProjectAutoLoaded();
    if (!autoLoaded.isEmpty()) {
        if (!QFileInfo::exists(autoLoaded)) {
            ShowMessageDlg(QStringLiteral("Le fichier \"") + autoLoaded + QStringLiteral("\" n'existe pas !"),
                           TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        } else if (FSession) {
            FSession->OpenFileByName(autoLoaded);
        } else {
            ShowMessageDlg(
                QStringLiteral("Le fichier \"") + autoLoaded +
                    QStringLiteral("\" ne peut pas être ouvert : cette version du programme n'ouvre pas "
                                   "encore les fichiers de projet."),
                TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        }
    } else if (FSession && !(QApplication::queryKeyboardModifiers() & Qt::ShiftModifier)) {
        // Reached only with a session and while Shift is not held down, so holding the key starts
        // the program without the last file.
        const QString last = FApp.Parameters().GetLastOpen();
        if (!last.isEmpty() && QFileInfo::exists(last))
            FSession->OpenFileByName(last);
    }
    // A run that calculates and quits has nobody to greet.
    if (FStartScreen && !FApp.CalculateAndQuit() && !FApp.Parameters().DisableAbout())
        FStartScreen();
}

void TfrmVokPME::SetStatusText(bool WithFileName, const QString& Text)
{
    // Without a project the calculation notice is cleared with its colour; with one, sbPanel1 is
    // left as it is.
    if (HasProject()) {
        sbPanel0->setText(Text);
        sbPanel3->SetPath(WithFileName ? FSession->FileName() : QString());
    } else {
        sbPanel0->clear();
        sbPanel1->clear();
        sbPanel1->setStyleSheet(QString());
        sbPanel3->SetPath(QString());
    }
    sbPanel2->clear();
}

void TfrmVokPME::ShowSingleStatusText(const QString& Text)
{
    // A status bar message covers the panels for a time, and clearing it brings them back.
    if (Text.isEmpty())
        sbProject->clearMessage();
    else
        sbProject->showMessage(Text);
    // Repaints at once, so the text appears even while a long task keeps the event loop from
    // running.
    sbProject->repaint();
}

void TfrmVokPME::ShowGenerationProgress(int Done, int Total)
{
    ShowSingleStatusText(GenerationProgressText(Done, Total));
}

void TfrmVokPME::SetSaved()
{
    FProjectModified = false;
    // The empty text replaces the notice of changed data.
    SetStatusText(true, QString());
}

void TfrmVokPME::UpdateCaption()
{
    TDateTime date = 0;
    QString version;
    GetExeVersionAndDate(date, version);
    const QString caption = MainWindowCaption(version, HasProject() ? FSession->ProjectTitle() : QString());
    // The desktop's task bar shows the main window's title: that is the
    // application's title too. Qt's application name stays the program's,
    // for it names the user's settings and data folders.
    setWindowTitle(caption);
}

void TfrmVokPME::ShowCalculationRequired(bool Flag)
{
    // A project with another engine than seNuv does not show the notice even when Flag is true; it
    // takes the clearing branch.
    if (Flag && HasProject() && FSession->SimEngine() == TOrvSimEngine::seNuv) {
        sbPanel1->setText(QStringLiteral("Calcul requis"));
        sbPanel1->setStyleSheet(QStringLiteral("background: red; color: white;"));
    } else {
        sbPanel1->clear();
        sbPanel1->setStyleSheet(QString());
    }
}

void TfrmVokPME::AppDataChange(void* Sender)
{
    // Filling the controls and evaluating the rules can report changes as well; without this test,
    // merely showing a file could mark it as modified.
    if (!HasProject() || FApp.DisplayingData() || FProjectKindRules->Evaluating())
        return;
    FProjectModified = true;
    // A change coming from FDeclarationBox marks the project as modified but leaves the validation
    // alone; changes from other senders reset it.
    if (Sender != FDeclarationBox && FOnValidationReset)
        FOnValidationReset();
    // A project without a file name leaves the path panel empty.
    SetStatusText(!FSession->FileName().isEmpty(), QStringLiteral("Données modifiées"));
}

bool TfrmVokPME::ConfirmClose()
{
    // The session is asked for the validated state only when there is a project, since FSession
    // may be null.
    return ConfirmDropProject(
        {HasProject(), HasProject() && FSession->IsProjectValidated(), FProjectModified,
         FApp.CalculateAndQuit()},
        [this] {
            // The flag falls only after a successful save. The value returned is true while
            // changes remain unsaved, as after a save that failed.
            if (FSession->SaveProject())
                FProjectModified = false;
            return FProjectModified;
        },
        [this] { FProjectModified = false; });
}

void TfrmVokPME::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, and since CloseFile comes after this test, the
    // project stays open too.
    if (!ConfirmClose()) {
        event->ignore();
        return;
    }
    if (HasProject())
        FSession->CloseFile();
    event->accept();
}

// Shows the application's counters as they stand when Ctrl+Shift+F2 is pressed; they are read and
// not changed.
void TfrmVokPME::ShowNestingCounters()
{
    const QString text =
        QStringLiteral("DisplayingDataCount : %1\nProjectLoadingCount : %2\nUpdatingDataCount : %3\n"
                       "ComponentUpdatingDataCount: %4\nUpdatingTerminalHVACCount : %5\n"
                       "UpdatingTerminalHVACBPCount : %6")
            .arg(FApp.DisplayingDataCount())
            .arg(FApp.ProjectLoadingCount())
            .arg(FApp.UpdatingDataCount())
            .arg(FApp.ComponentUpdatingDataCount())
            .arg(FApp.UpdatingTerminalHVACCount())
            .arg(FApp.UpdatingTerminalHVACBPCount());
    TKestoDlg(TKestoLangue::klFR).ShowMessage(text);
}

// Writes a copy apart from normal saving, on Ctrl+Shift+F12: FProjectModified is left as it is, so
// a changed project still counts as unsaved afterwards.
void TfrmVokPME::SaveRecoveryCopy()
{
    // Without a project or a document the shortcut does nothing and shows no message.
    TXMLDocument* document = HasProject() ? FSession->Document() : nullptr;
    if (!document)
        return;
    const QString folder = WritableFolderOr(FApp.ApplicationPath(), QStandardPaths::AppDataLocation);
    const QString file =
        folder + RecoveryCopyName(QDateTimeToDateTime(QDateTime::currentDateTime()), ProjectExtension());
    try {
        SaveXMLDocumentToFile(file, *document);
    } catch (const EOrvException& error) {
        ShowMessageDlg(error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        // Keeps the success message below from following a failed save.
        return;
    }
    ShowMessageDlg(QStringLiteral("Votre projet a été sauvegardé dans le fichier : \n\n") + file,
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}
