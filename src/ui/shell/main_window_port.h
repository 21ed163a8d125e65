#pragma once

#include <QString>

class QWidget;
class TfrmVokPME;

// What the file commands and the document binding ask of the main window.
// The window answers through TOrvMainWindowPort; tests answer with a fake,
// so that the commands run without a window.
class IOrvMainWindowPort
{
public:
    virtual ~IOrvMainWindowPort() = default;

    virtual bool ProjectModified() const = 0;
    virtual void SetProjectModified(bool Value) = 0;
    // Panel 0 shows Text; panel 3 the file name when WithFileName.
    virtual void SetStatusText(bool WithFileName, const QString& Text) = 0;
    virtual void ClearStatusPanels() = 0;
    // The status bar's single-text mode showing Text; an empty text brings
    // the panels back.
    virtual void ShowSingleStatusText(const QString& Text) = 0;
    // The measure generation's progress: Done of Total steps.
    virtual void ShowGenerationProgress(int Done, int Total) = 0;
    virtual void UpdateCaption() = 0;
    // The caption of a window without a project: "Sans titre".
    virtual void SetUntitledCaption() = 0;
    // The start panel, or the page control of an open project.
    virtual void ShowStartPanel(bool Show) = 0;
    // An opened document enables "Fermer" and the summary report; closing
    // it disables "Fermer" and "Enregistrer".
    virtual void SetProjectCommandsEnabled(bool Enabled) = 0;
    // The field being typed in finishes its edit.
    virtual void LeaveActiveControl() = 0;
    virtual bool MetricUnitsShown() const = 0;
    virtual void SetUnitSystem(bool Metric) = 0;
    virtual void ShowFirstTabs() = 0;
    // Where the module page docks, and its widget parent; none without a window.
    virtual QWidget* TechnicalDataDock() const = 0;
    // A submission file is read-only: its pages and commands are frozen.
    virtual void SetLocked(bool Locked) = 0;
    virtual void ApplyFreezeRules() = 0;
    virtual void ShowCalculationRequired(bool Flag) = 0;
    // Marks a data rule for re-evaluation; an empty name marks every one.
    virtual void InvalidateDataRule(const QString& Name) = 0;
    // The change handlers of the commissioning date, the account number and
    // the contract number, which set the required marks.
    virtual void RunAccountChangeHandlers() = 0;
    // The tick of the programme flag command.
    virtual bool ProgrammeFlagTicked() const = 0;
    virtual void SetProgrammeFlagTicked(bool Value) = 0;
    // The window's data-change handler (marks the project modified).
    virtual void AppDataChange(void* Sender) = 0;
    // The command object given as sender of the programme flag's change.
    virtual void* ProgrammeFlagSender() const = 0;
    // Form mode: the document names its module form (every file of this
    // edition); the window's rules read it.
    virtual void SetModeSaisiFormulaire(bool Value) = 0;
};

// The port over the real main window.
class TOrvMainWindowPort : public IOrvMainWindowPort
{
public:
    explicit TOrvMainWindowPort(TfrmVokPME& Window) : FWindow(Window) {}

    bool ProjectModified() const override;
    void SetProjectModified(bool Value) override;
    void SetStatusText(bool WithFileName, const QString& Text) override;
    void ClearStatusPanels() override;
    void ShowSingleStatusText(const QString& Text) override;
    void ShowGenerationProgress(int Done, int Total) override;
    void UpdateCaption() override;
    void SetUntitledCaption() override;
    void ShowStartPanel(bool Show) override;
    void SetProjectCommandsEnabled(bool Enabled) override;
    void LeaveActiveControl() override;
    bool MetricUnitsShown() const override;
    void SetUnitSystem(bool Metric) override;
    void ShowFirstTabs() override;
    QWidget* TechnicalDataDock() const override;
    void SetLocked(bool Locked) override;
    void ApplyFreezeRules() override;
    void ShowCalculationRequired(bool Flag) override;
    void InvalidateDataRule(const QString& Name) override;
    void RunAccountChangeHandlers() override;
    bool ProgrammeFlagTicked() const override;
    void SetProgrammeFlagTicked(bool Value) override;
    void AppDataChange(void* Sender) override;
    void* ProgrammeFlagSender() const override;
    void SetModeSaisiFormulaire(bool Value) override;

private:
    TfrmVokPME& FWindow;
};
