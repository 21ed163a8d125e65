#pragma once

#include "ui/shell/controller_session.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class IOrvMainWindowPort;
class TOrvDocumentBinding;
class TOrvNuvApplication;
class TOrvPmeMainProject;
class TOrvrfgProject;

// The open dialog as the file commands set it before each use.
struct TOrvOpenFileRequest
{
    bool SubmissionOnly = false;  // the submission files' dialog, else the projects' and imports'
    QString DefaultExt;
    QString FileName;
    QString Filter;  // "description|pattern" pairs
    int FilterIndex = 0;
};

// What the new refrigeration project dialog answers on OK: its module
// project (made in the main project) and two of its fields.
struct TOrvNewProjectAnswer
{
    TOrvrfgProject* Project = nullptr;
    QString Description;
    QString ClientName;
};

// The dialogs and the keyboard state that the file commands consult: Qt's
// on screen, a script in tests.
class IOrvFileCommandUi
{
public:
    virtual ~IOrvFileCommandUi() = default;
    // The chosen file; none when the user cancels.
    virtual std::optional<QString> ExecuteOpenDialog(const TOrvOpenFileRequest& Request) = 0;
    virtual bool ShiftHeld() const = 0;
    // None when the user cancels (the dialog then leaves no project in MainPrj).
    virtual std::optional<TOrvNewProjectAnswer>
    ExecuteNewRefrigerationProject(TOrvPmeMainProject& MainPrj) = 0;
};

// Fills a refrigeration module project from the key=value text of a
// refrigeration 1.x file.
class IOrvRfg1xReader
{
public:
    virtual ~IOrvRfg1xReader() = default;
    // Raises EOrvException when the text cannot be read.
    virtual void Fill(TOrvrfgProject& Project, const QString& Text) = 0;
    // What the last Fill could not carry over, one line each, for the user.
    virtual QStringList Notes() const { return {}; }
};

// The edition's two extensions (".orvipr", ".orvvpr"), in lower case.
QString ProjectFileExtension();
QString SubmissionFileExtension();
// The filter of the open dialog: submission files only, or every kind the
// program opens.
QString OpenFileFilter(bool SubmissionOnly);

// The state the unsaved-changes question depends on.
struct TOrvUnsavedChanges
{
    bool HasProject = false;
    bool Validated = false;
    bool Modified = false;
    bool CalculateAndQuit = false;
};
// May the open project be dropped? Asks "Voulez-vous enregistrer vos
// modifications?" when there are changes to lose. Yes runs Save, which
// answers whether the project is still modified; No runs Discard.
bool ConfirmDropProject(const TOrvUnsavedChanges& State, const std::function<bool()>& Save,
                        const std::function<void()>& Discard);

// The file commands of the main window: new, open, open by name, save,
// save as, close. The document itself is opened, saved and closed by the
// controller; the rebuild after an open is the document binding's.
class TOrvFileCommands : public TOrvControllerSession
{
public:
    TOrvFileCommands(TOrvNuvApplication& App, IOrvMainWindowPort& Window, IOrvFileCommandUi& Ui,
                     TOrvDocumentBinding& Binding);
    ~TOrvFileCommands() override;

    // The refrigeration 1.x importer; not owned, none restores the program's own.
    void SetRfg1xReader(IOrvRfg1xReader* Reader) { FReader = Reader; }

    bool ConfirmClose();
    void NewProjectActExecute();
    void NewApplication();
    void OpenFile(bool SubmissionOnly);
    bool OpenDocument(const QString& FileName, bool IsSubmission);
    // True when the document was written.
    bool SaveProject(bool AsNew);
    void Fermer1Click();
    void CloseFile(bool Ask);

    // The project session of the window.
    void NewProject() override { NewProjectActExecute(); }
    void OpenProject() override;
    void OpenFileByName(const QString& FileName) override;
    bool SaveProject() override { return SaveProject(false); }
    void CloseFile() override { CloseFile(false); }

    // The building type of every new document.
    static constexpr int NewDocumentVocation = 888;

private:
    // The window's controls and the module page let go of the open document.
    void LeaveDocument();
    // Every project loaded or created is calculated with the engine the
    // settings name.
    void UseSettingsCalculation();
    // Steps 2 and 3 of a new application: a new document with one module
    // record. False when no document could be made.
    bool CreateNewDocument();
    // The branch of the open command for refrigeration 1.x files; false
    // when no document was made, so that the controller tries the file.
    bool ImportRfg1x(const QString& FileName);
    void OpenWithController(const QString& FileName);
    // The controller's open; errors are shown. True on success.
    bool ControllerOpen(const QString& FileName);

    TOrvNuvApplication& FApp;
    IOrvMainWindowPort& FWindow;
    IOrvFileCommandUi& FUi;
    TOrvDocumentBinding& FBinding;
    IOrvRfg1xReader* FReader = nullptr;
    std::unique_ptr<IOrvRfg1xReader> FOwnReader;
};
