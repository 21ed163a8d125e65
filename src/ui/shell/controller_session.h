#pragma once

#include "document/core/widgets/document_ui_forms.h"
#include "ui/shell/project_session.h"

#include <functional>

class TDM;
class TOrvNuvApplication;

// The document forms of the program: the project save dialog is the data
// module's (it refuses a file in use), the auto-fill form the core's.
class TShellDocumentUi : public TQtDocumentUi
{
public:
    explicit TShellDocumentUi(TDM& DataModule) : FDataModule(DataModule) {}
    std::optional<QString> ExecuteProjectSaveDialog(const TOrvProjectSaveRequest& Request) override;

private:
    TDM& FDataModule;
};

// Asks for a project file with the data module's open dialog; empty when
// the user cancels.
QString ChooseProjectFile(TDM& DataModule);

// The project commands of the main window, carried out by the controller and
// its project container. Errors are shown, never passed on.
class TOrvControllerSession : public IOrvProjectSession
{
public:
    // ChooseFile asks for the project file to open (empty: cancelled);
    // OnChange runs after each command that opened, saved or closed a project.
    TOrvControllerSession(TOrvNuvApplication& App, std::function<QString()> ChooseFile,
                          std::function<void()> OnChange);

    bool HasProject() const override;
    QString ProjectTitle() const override;
    QString FileName() const override;
    TXMLDocument* Document() override;
    bool IsProjectValidated() const override;
    TOrvSimEngine SimEngine() const override;

    // A new project of the edition's building (refrigeration, 888).
    void NewProject() override;
    void OpenProject() override;
    void OpenFileByName(const QString& FileName) override;
    // A project never saved asks for its name first.
    bool SaveProject() override;
    void CloseFile() override;

    // The building type of a new project.
    static constexpr int NewProjectVocation = 888;

private:
    void Changed() const;

    TOrvNuvApplication& FApp;
    std::function<QString()> FChooseFile;
    std::function<void()> FOnChange;
};
