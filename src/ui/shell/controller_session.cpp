/*
 * Carries out the new, open, save and close commands on the controller and answers what the window
 * asks about the open project. The title, file name, document and validated state are read through
 * HasProject, so without a document they come back empty, null or false. An EOrvException from
 * creating or opening ends in a closed project and a message, and the change callback runs after
 * success and failure alike.
 */
#include "ui/shell/controller_session.h"

#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/controller/nuv_extensions.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_ui.h"
#include "document/core/project_file_codec.h"
#include "ui/shell/data_module.h"

namespace
{

void ShowError(const EOrvException& Error)
{
    ShowMessageDlg(Error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

}  // namespace

std::optional<QString> TShellDocumentUi::ExecuteProjectSaveDialog(const TOrvProjectSaveRequest& Request)
{
    return ExecuteSaveDialog(FDataModule.SaveDialog3(), Request);
}

QString ChooseProjectFile(TDM& DataModule)
{
    QFileDialog& dialog = DataModule.OpenDlgIEH();
    dialog.setNameFilters(FileDialogNameFilters(TGUIRootContainer::ProjectFileFilter()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

TOrvControllerSession::TOrvControllerSession(TOrvNuvApplication& App, std::function<QString()> ChooseFile,
                                             std::function<void()> OnChange)
    : FApp(App), FChooseFile(std::move(ChooseFile)), FOnChange(std::move(OnChange))
{
}

void TOrvControllerSession::Changed() const
{
    if (FOnChange)
        FOnChange();
}

bool TOrvControllerSession::HasProject() const
{
    // Both tests are needed, since a container may exist without a document. The methods here
    // dereference FApp.Project() only after this has answered true.
    return FApp.Project() && FApp.Project()->XMLDoc();
}

QString TOrvControllerSession::ProjectTitle() const
{
    return HasProject() ? FApp.Project()->GetProjectTitle() : QString();
}

QString TOrvControllerSession::FileName() const
{
    return HasProject() ? FApp.Project()->FileName() : QString();
}

TXMLDocument* TOrvControllerSession::Document()
{
    return HasProject() ? FApp.Project()->XMLDoc() : nullptr;
}

bool TOrvControllerSession::IsProjectValidated() const
{
    return HasProject() && FApp.Project()->IsProjectValidated();
}

TOrvSimEngine TOrvControllerSession::SimEngine() const
{
    return FApp.SimEngine();
}

void TOrvControllerSession::NewProject()
{
    try {
        FApp.CreateProject(NewProjectVocation, TOrvProjectKind::pkNewConstruction);
    } catch (const EOrvException& error) {
        // Closed before the message is shown, so nothing half created stays behind it.
        FApp.CloseProject();
        ShowError(error);
    }
    Changed();
}

void TOrvControllerSession::OpenProject()
{
    // A missing chooser counts as a cancelled one: the open project stays as it is and no change
    // is reported.
    const QString file = FChooseFile ? FChooseFile() : QString();
    if (!file.isEmpty())
        OpenFileByName(file);
}

void TOrvControllerSession::OpenFileByName(const QString& FileName)
{
    try {
        FApp.OpenProject(FileName, true, DefaultProjectFileKey());
    } catch (const EOrvException& error) {
        // A failed open leaves no project at all, not the one that was open before.
        FApp.CloseProject();
        ShowError(error);
    }
    Changed();
}

bool TOrvControllerSession::SaveProject()
{
    if (!HasProject())
        return false;
    TGUIRootContainer& project = *FApp.Project();
    // Stays empty for a project that already has a file name; only a first save passes a chosen
    // path on.
    QString target;
    if (project.FileName().isEmpty()) {
        const TOrvProjectSaveRequest request{project.GetProjectTitle(),
                                             TGUIRootContainer::ProjectFileFilter(), ExtProject};
        const std::optional<QString> chosen = DocumentUi().ExecuteProjectSaveDialog(request);
        // Cancelling returns before Changed(), as nothing was saved.
        if (!chosen || chosen->isEmpty())
            return false;
        target = *chosen;
        if (!HasExtension(target, ExtProject))
            target += ExtProject;
    }
    const bool saved = project.SaveVocationtoFile(target, false, false, false, DefaultProjectFileKey());
    // Reported even when the save failed; the caller learns the outcome from the result.
    Changed();
    return saved;
}

void TOrvControllerSession::CloseFile()
{
    FApp.CloseProject();
    Changed();
}
