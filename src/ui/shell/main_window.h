#pragma once

#include "ui/shell/project_session.h"

#include <QLabel>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class RibbonBar;
class TOrvMainActions;
class TOrvPageRules;
class TOrvSubmissionTab;
class TOrvSupportTab;
class TOrvDocumentBinding;
class TOrvUnitSwitch;
class TOrvReportCommands;
class IZqProject;
class TOrvNuvApplication;
class TOrvPmeMainProject;
class TOrvProjectKindRules;
class TOrvMainWindowRules;
class TOrvIdleProcessor;
class TOrvFreezeRules;
class TOrvAdminPages;
class TEditProjets;
class TEditProjetsForm;
class TOrvDocumentBinding;

// The status panel that draws a file path shortened to its width.
class TOrvPathPanel : public QLabel
{
public:
    using QLabel::QLabel;
    void SetPath(const QString& Path);
    const QString& Path() const { return FPath; }
    // The text drawn at the panel's current width.
    QString ShownText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString FPath;
};

// When the identification, estimate and submission pages are made: with
// the window, or (the program's start-up, where they are hidden until a
// project is open) once the window has been painted the first time, and at
// the latest when a command or the start-up opening runs.
enum class TOrvHiddenPages
{
    hpWithWindow,
    hpAfterFirstPaint,
};

// The one main window: the start panel while no project is open, the page
// control of an open project (hidden until the project commands exist), and
// the four-panel status bar. The project itself and its commands come
// through an IOrvProjectSession.
class TfrmVokPME : public QMainWindow
{
public:
    explicit TfrmVokPME(TOrvNuvApplication& App, QWidget* Parent = nullptr,
                        TOrvHiddenPages Pages = TOrvHiddenPages::hpWithWindow);
    ~TfrmVokPME() override;

    // The creation checks and set-up. False, after telling the user, when the
    // installation is incomplete or corrupt: the program then ends.
    bool FormCreate();
    // Not owned; nullptr: no project commands.
    void SetProjectSession(IOrvProjectSession* Session);
    IOrvProjectSession* ProjectSession() const { return FSession; }

    // The start-up opening, once (the window's first activation): the file
    // to open, then the start screen.
    void FormActivate();
    // What the first activation shows as the start screen (by default the
    // about box, modal); tests put something that does not wait for a click.
    void SetStartScreen(std::function<void()> Show) { FStartScreen = std::move(Show); }
    bool Startup() const { return m_bStartup; }

    void SetStatusText(bool WithFileName, const QString& Text);
    // The status bar shows Text alone; an empty text brings the panels back.
    void ShowSingleStatusText(const QString& Text);
    void ShowGenerationProgress(int Done, int Total);
    void SetSaved();
    void UpdateCaption();
    void ShowCalculationRequired(bool Flag);
    // Controller data change (Sender: the control or object that changed).
    void AppDataChange(void* Sender);
    // True when the window may close (the unsaved-changes question).
    bool ConfirmClose();
    bool ProjectModified() const { return FProjectModified; }
    void SetProjectModified(bool Value) { FProjectModified = Value; }
    // The start panel, or the page control of an open project.
    void ShowStartPanel(bool Show);
    // The rebuild of the module model and the binding of the window's
    // controls, where the parts of the window register their binders; none
    // until the file commands exist.
    TOrvDocumentBinding* DocumentBinding() const { return FDocumentBinding; }
    void SetDocumentBinding(TOrvDocumentBinding* Binding) { FDocumentBinding = Binding; }

    // Declared for the measure commands, which no control of this edition
    // offers: the generation of the open document's measures, and the
    // message that explains why a measure is not generated.
    void bbtn_GenererClick();
    void actMeasureWhyExecute();

    // The two diagnostic shortcuts.
    void ShowNestingCounters();
    void SaveRecoveryCopy();

    // The rules component, its conditions and rules, and their evaluation
    // at idle time (main_window_rules_setup.cpp).
    TOrvProjectKindRules& OrvProjectKindRules1() const { return *FProjectKindRules; }
    TOrvMainWindowRules& WindowRules() const { return *FWindowRules; }
    TOrvIdleProcessor& Idle() const { return *FIdle; }
    void CreateDataRules();
    void CreateProjectRules();
    void UpdateAccountRequiredMarks();
    void AppIdle();
    // A control to bring into view and focus at the next idle time.
    void SetCtrlToActivate(QWidget* Control);
    bool ModeAnalyseAllowed() const { return FModeAnalyseAllowed; }
    bool ModeSaisiFormulaire() const { return FModeSaisiFormulaire; }
    void SetModeSaisiFormulaire(bool Value) { FModeSaisiFormulaire = Value; }
    // The freeze rules: a submission file is shown read-only.
    TOrvFreezeRules& FreezeRules() const { return *FFreezeRules; }
    void FreezeAdminPages();
    void UnfreezeAdminPages();
    void UnfreezeEditPages();
    void SetLocked(bool Value);
    void ApplyFreezeRules();
    // At the first showing: the editors' unit fields join the unit switch.
    void SetupUnitControls();
    // A refrigeration editor made on its first use joins the unit switch and
    // takes the edit style and freeze of the editors made before it.
    void PrepareRfgEditor(QWidget& Editor);
    // The identification tabs and the submission controls they share; none
    // before the hidden pages are made.
    TOrvAdminPages* AdminPages() const { return FAdminPages; }
    // Makes the hidden pages now, when they are not made yet.
    void BuildHiddenPages();
    // Step runs once the hidden pages are made: now when they are.
    void WhenHiddenPagesBuilt(std::function<void()> Step);

    // For the validation tree: the declaration box's identity.
    void SetDeclarationBox(const void* Box) { FDeclarationBox = Box; }
    // Run when a data change resets the validation status.
    void SetOnValidationReset(std::function<void()> Handler) { FOnValidationReset = std::move(Handler); }

    QGroupBox* gbStart = nullptr;
    QRadioButton* rbOpenProject = nullptr;
    QRadioButton* rbNewProject = nullptr;
    QRadioButton* rbQuit = nullptr;
    QPushButton* btOkStart = nullptr;
    QTabWidget* pcMain = nullptr;
    QTabWidget* pcAdmin = nullptr;
    QWidget* tsAdministration = nullptr;
    QWidget* tsTechnicalData = nullptr;
    QWidget* tsIncentive = nullptr;
    QWidget* tsSubmitProject = nullptr;
    QWidget* tsSubmitProjectContent = nullptr;  // what the sheet shows, scrolled
    QWidget* tsDebug = nullptr;
    QWidget* TabSheet1 = nullptr;
    QTreeWidget* tvVar = nullptr;
    QTableWidget* vleVar = nullptr;
    RibbonBar* dxRibbon1 = nullptr;
    TOrvMainActions& Actions() const { return *FActions; }
    TOrvPageRules* MainPageRules() const { return FMainPageRules; }
    TOrvPageRules* AdminPageRules() const { return FAdminPageRules; }
    TOrvPmeMainProject* MainProject() const { return FMainPrj.get(); }
    // The module tree (no module in this edition: it stays empty and hidden).
    TEditProjets* EditProjets() const { return FEditProjets.get(); }
    // The docked module page and the commit of its data, as the document
    // binding offers them; none before it is made.
    void SetModulePageSource(std::function<IZqProject*()> Page, std::function<void()> Commit);
    TOrvUnitSwitch& UnitSwitch() const { return *FUnitSwitch; }
    // The submission tab (validation and submission file) and the support
    // estimate with the test tab's fields.
    TOrvSubmissionTab& SubmissionTab() const { return *FSubmissionTab; }
    TOrvSupportTab& SupportTab() const { return *FSupportTab; }
    // The tabs' binders, refresh and commit through the document binding;
    // nullptr detaches them (the binding goes first).
    void AttachSubmissionPages(TOrvDocumentBinding* Binding);
    QStatusBar* sbProject = nullptr;
    QLabel* sbPanel0 = nullptr;
    QLabel* sbPanel1 = nullptr;
    QLabel* sbPanel2 = nullptr;
    TOrvPathPanel* sbPanel3 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildWindow();
    void BuildCommands();
    void BuildRules();
    void BuildHiddenPageRules();
    void AddDatePairRules();
    void BuildAdminPages();
    void FinishAdminPages();
    void BuildSubmissionPages();
    void ConnectSubmissionPages();
    void btOkStartClick();
    void ApplyProjectCommands();
    bool HasProject() const { return FSession && FSession->HasProject(); }

    TOrvNuvApplication& FApp;
    IOrvProjectSession* FSession = nullptr;
    TOrvDocumentBinding* FDocumentBinding = nullptr;
    std::unique_ptr<TOrvPmeMainProject> FMainPrj;
    // Declared after the main project, so that the tree's modules leave it first.
    std::unique_ptr<TEditProjets> FEditProjets;
    std::unique_ptr<TEditProjetsForm> FEditProjetsForm;
    std::unique_ptr<TOrvMainActions> FActions;
    std::unique_ptr<TOrvUnitSwitch> FUnitSwitch;
    std::unique_ptr<TOrvReportCommands> FReportCommands;
    std::function<IZqProject*()> FModulePage;
    std::function<void()> FCommitModulePage;
    TOrvPageRules* FMainPageRules = nullptr;
    TOrvPageRules* FAdminPageRules = nullptr;
    TOrvSubmissionTab* FSubmissionTab = nullptr;
    TOrvSupportTab* FSupportTab = nullptr;
    bool m_bStartup = true;
    bool FProjectModified = false;
    bool FModeAnalyseAllowed = false;
    bool FModeSaisiFormulaire = false;
    bool FUnitsSetUp = false;
    bool FStartupQueued = false;  // the start-up opening waits for the first paint
    TOrvHiddenPages FHiddenPagesWhen;
    bool FHiddenPagesBuilt = false;
    bool FHiddenPagesQueued = false;
    std::vector<std::function<void()>> FWhenHiddenPagesBuilt;
    std::unique_ptr<TOrvProjectKindRules> FProjectKindRules;
    std::unique_ptr<TOrvMainWindowRules> FWindowRules;
    std::unique_ptr<TOrvIdleProcessor> FIdle;
    std::unique_ptr<TOrvFreezeRules> FFreezeRules;
    bool FCreated = false;
    const void* FDeclarationBox = nullptr;
    std::function<void()> FOnValidationReset;
    TOrvAdminPages* FAdminPages = nullptr;
    std::function<void()> FStartScreen;
};
