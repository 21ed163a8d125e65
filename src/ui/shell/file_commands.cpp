/*
 * Carries out the window's new, open, import, save and close commands by driving the controller,
 * the window port and the document binding in a fixed sequence. A command that replaces the
 * document first settles unsaved changes, then makes the controls and the module page let go of
 * the old nodes, and only then lets the controller free or replace them. After a successful open
 * or creation the model is rebuilt from the document; after a failure CloseFile brings back the
 * start panel. The controller's loading counter stays raised during this work, and the window's
 * modified flag decides whether the user is asked to save.
 */
#include "ui/shell/file_commands.h"

#include "document/building/study_record.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/controller/nuv_extensions.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_ui.h"
#include "document/core/project_file_codec.h"
#include "document/core/xml_document_io.h"
#include "document/programme/module_project_records.h"
#include "document/programme/utility_record.h"
#include "framework/app/velta_application.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "ui/shell/document_binding.h"
#include "ui/shell/main_window_port.h"
#include "ui/shell/rfg1x_import.h"

#include <QFileInfo>

namespace
{

const QString NewProjectText = QStringLiteral("Nouveau projet");

// Raises the controller's project-loading counter for its lifetime.
class TProjectLoading
{
public:
    explicit TProjectLoading(TOrvNuvApplication& App) : FApp(App) { FApp.SetIsProjectLoading(true); }
    ~TProjectLoading() { Lower(); }
    // A copy would lower the counter a second time for one raise.
    TProjectLoading(const TProjectLoading&) = delete;
    TProjectLoading& operator=(const TProjectLoading&) = delete;
    // Ends the loading state before the scope does. FRaised makes a second call harmless, so the
    // destructor adds nothing after an early Lower and still covers early returns and exceptions.
    void Lower()
    {
        if (FRaised)
            FApp.SetIsProjectLoading(false);
        FRaised = false;
    }

private:
    TOrvNuvApplication& FApp;
    bool FRaised = true;
};

// The wait cursor for its lifetime.
class TWaitCursor
{
public:
    explicit TWaitCursor(TOrvNuvApplication& App) : FApp(App) { FApp.SetCursor(TOrvCursor::curWait); }
    ~TWaitCursor() { FApp.RestoreCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TOrvNuvApplication& FApp;
};

void ShowError(const QString& Message)
{
    ShowMessageDlg(Message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

// Null when the running application is not a TVeltaApplication; the callers then use the default
// extensions.
const TVeltaApplication* Edition()
{
    return dynamic_cast<const TVeltaApplication*>(gKestoApplication);
}

// The size test refuses a name that is nothing but the extension: "a.IPR" passes for ".ipr", while
// ".ipr" alone does not.
bool HasExtensionOf(const QString& FileName, QStringView Extension)
{
    return FileName.endsWith(Extension, Qt::CaseInsensitive) && FileName.size() > Extension.size();
}

// The dot is part of the match, so "a.orvipr" is not taken for an import: its last four characters
// are "vipr", not ".ipr".
bool IsRfg1xFile(const QString& FileName)
{
    return HasExtensionOf(FileName, u".IPR") || HasExtensionOf(FileName, u".VPR");
}

// The key=value text of a refrigeration 1.x file; none when the file gives
// no such text.
std::optional<QString> ReadRfg1xText(const QString& FileName, QString& Reason)
{
    // Only an exception fills Reason. When the loader returns no document without raising, the
    // result is none and Reason stays as the caller passed it.
    try {
        const std::unique_ptr<TXMLDocument> document =
            LoadXMLDocumentFromFile(FileName, DefaultProjectFileKey());
        if (document)
            return Rfg1xTextOf(*document);
    } catch (const EOrvException& error) {
        qCInfo(lcOrvUi) << "refrigeration 1.x file unreadable:" << error.Message();
        Reason = error.Message();
    }
    return std::nullopt;
}

}  // namespace

QString ProjectFileExtension()
{
    const TVeltaApplication* edition = Edition();
    // An edition that leaves its extension empty gets the default one as well. Lower case keeps
    // the dialog filters and the appended extension uniform; the comparisons ignore case anyway.
    return (edition && !edition->FileExtensionProject().isEmpty() ? edition->FileExtensionProject()
                                                                  : ExtProject)
        .toLower();
}

QString SubmissionFileExtension()
{
    const TVeltaApplication* edition = Edition();
    return (edition && !edition->FileExtensionValidated().isEmpty() ? edition->FileExtensionValidated()
                                                                    : ExtValidated)
        .toLower();
}

QString OpenFileFilter(bool SubmissionOnly)
{
    // With the extension ".orvvpr" this gives "Fichiers soumission (*.orvvpr)|*.orvvpr", one
    // description and pattern pair.
    const QString submission = QStringLiteral("Fichiers soumission (*") + SubmissionFileExtension() +
                               QStringLiteral(")|*") + SubmissionFileExtension();
    if (SubmissionOnly)
        return submission;
    // The pairs are chained with '|', and several patterns within one pair are separated by ';'.
    // Of the two import kinds listed here, only *.ipr and *.vpr go through ImportRfg1x; *.iap and
    // *.vap are handed to the controller.
    return QStringLiteral("Fichiers projet  (*") + ProjectFileExtension() + QStringLiteral(")|*") +
           ProjectFileExtension() + u'|' + submission +
           QStringLiteral("|Fichiers Rivan 1.0 (*.iap, *.vap)|*.iap;*.vap"
                          "|Fichiers Réfrigération 1.x (*.ipr, *.vpr)|*.ipr;*.vpr");
}

bool ConfirmDropProject(const TOrvUnsavedChanges& State, const std::function<bool()>& Save,
                        const std::function<void()>& Discard)
{
    // A validated project is dropped without a question even when its modified flag is up.
    if (!State.HasProject || State.Validated || !State.Modified)
        return true;
    // In calculate-and-quit mode no dialog appears and the answer counts as Yes, so the changes
    // are saved unattended.
    const int answer = State.CalculateAndQuit
                           ? mrYes
                           : ShowMessageDlg(QStringLiteral("Voulez-vous enregistrer vos modifications?"),
                                            TMsgDlgType::mtWarning,
                                            {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel});
    // Save answers "still modified", hence the negation: a save that went through gives false and
    // the project may be dropped, a cancelled one gives true and the project stays open. Cancel in
    // the question itself falls through to the final false.
    if (answer == mrYes)
        return !Save();
    if (answer == mrNo) {
        Discard();
        return true;
    }
    return false;
}

TOrvFileCommands::TOrvFileCommands(TOrvNuvApplication& App, IOrvMainWindowPort& Window, IOrvFileCommandUi& Ui,
                                   TOrvDocumentBinding& Binding)
    : TOrvControllerSession(App, {}, {}), FApp(App), FWindow(Window), FUi(Ui), FBinding(Binding),
      FOwnReader(std::make_unique<TOrvRfg1xTextReader>())
{
}

TOrvFileCommands::~TOrvFileCommands() = default;

bool TOrvFileCommands::ConfirmClose()
{
    // The save's own result is ignored in favour of the modified flag, which SaveProject clears
    // only at its very end. Discarding clears the same flag, so a later CloseFile(true) in the
    // same command does not ask again.
    return ConfirmDropProject(
        {HasProject(), IsProjectValidated(), FWindow.ProjectModified(), FApp.CalculateAndQuit()},
        [this] {
            SaveProject(false);
            return FWindow.ProjectModified();
        },
        [this] { FWindow.SetProjectModified(false); });
}

void TOrvFileCommands::NewProjectActExecute()
{
    if (!ConfirmClose())
        return;
    FApp.SetFileType(TOrvFileType::ftUndefined);
    const TWaitCursor wait(FApp);
    NewApplication();
}

bool TOrvFileCommands::CreateNewDocument()
{
    // The calculation engine is chosen before the document exists, so that the creation already
    // runs with it.
    UseSettingsCalculation();
    try {
        FApp.CreateProject(NewDocumentVocation, TOrvProjectKind::pkNewConstruction);
    } catch (const EOrvException& error) {
        // Closes whatever the failed creation left behind, so the HasProject test below reports
        // the failure. That test also catches a creation that made nothing without raising.
        FApp.CloseProject();
        ShowError(error.Message());
    }
    if (!HasProject())
        return false;
    TXMLEtudeContainer* study = OpenReferenceStudy(FApp);
    TXMLVeltaProject* velta = OpenVeltaRecord(FApp);
    study->Get_ProjectProvince()->Set_Value(QStringLiteral("Québec"));
    study->Get_ProjectTitle()->Set_Value(NewProjectText);
    // NewApplication reads this code back to choose the module dialog. Changing it alone would
    // skip the dialog and leave the record without type or data.
    velta->Get_CodeFormulaire()->Set_ValueInteger(205);
    velta->Get_PMEProjects().Add();
    return true;
}

void TOrvFileCommands::UseSettingsCalculation()
{
    // Called before each creation and each open, so a choice left by the previous document does
    // not carry over.
    FApp.SetCurrentCalculation(FApp.Parameters().CurrentCalculation());
}

void TOrvFileCommands::LeaveDocument()
{
    // Released while the document still lives: the controls and the page
    // let go of its nodes before they are freed.
    FBinding.ReleaseAdminControls();
    FBinding.ReleaseModulePage();
}

void TOrvFileCommands::NewApplication()
{
    TProjectLoading loading(FApp);
    if (FWindow.MetricUnitsShown())
        FWindow.SetUnitSystem(false);
    LeaveDocument();
    if (!CreateNewDocument()) {
        CloseFile(false);
        return;
    }

    TXMLVeltaProject* velta = OpenVeltaRecord(FApp);
    // The record CreateNewDocument has just added is the last one: with a count of 1, index 0.
    TXMLZqProject* record = velta->Get_PMEProjects().Get_Item(velta->Get_PMEProjects().Count() - 1);
    // This edition writes 205 above: the forms of the other modules have no
    // branch here.
    if (velta->Get_CodeFormulaire()->ValueAsInteger(0) == 205) {
        record->Set_TypeOf(TOrvZqProjectTypes::TType::zqptRefrigeration);
        TOrvPmeMainProject& mainPrj = FBinding.MainProject();
        // The dialog builds its module project inside the main project. That project is only a
        // carrier: its values are written to the record as text, it is deleted, and
        // LoadProjectModel later builds the working model from the document.
        const std::optional<TOrvNewProjectAnswer> answer = FUi.ExecuteNewRefrigerationProject(mainPrj);
        if (answer && answer->Project) {
            record->SetProjectData(answer->Project->GetValues().Text());
            mainPrj.DeleteProject(answer->Project);
            TXMLEtudeContainer* study = OpenReferenceStudy(FApp);
            study->Get_WorkStatement()->Set_Value(answer->Description);
            study->Get_ProjectTitle()->Set_Value(answer->ClientName);
        } else {
            // A cancelled dialog abandons the new document; the HasProject test below then takes
            // the window back to its start panel.
            FApp.CloseProject();
        }
    }

    if (!HasProject()) {
        CloseFile(false);
        return;
    }
    FBinding.LoadProjectModel();
    FApp.Project()->SetVersionInXML();
    // A new project exists only in memory, so it counts as modified from the start and closing it
    // asks to save.
    FWindow.SetProjectModified(true);
    FWindow.SetStatusText(false, NewProjectText);
}

void TOrvFileCommands::OpenProject()
{
    OpenFile(FUi.ShiftHeld());
}

void TOrvFileCommands::OpenFile(bool SubmissionOnly)
{
    // Asked before the dialog, so a refusal leaves the open project untouched. Cancelling the
    // dialog afterwards also keeps it open, because it is closed only once a file is chosen.
    if (!ConfirmClose())
        return;
    TOrvOpenFileRequest request;
    request.SubmissionOnly = SubmissionOnly;
    request.DefaultExt = SubmissionOnly ? SubmissionFileExtension() : ProjectFileExtension();
    request.Filter = OpenFileFilter(SubmissionOnly);
    const std::optional<QString> chosen = FUi.ExecuteOpenDialog(request);
    if (!chosen || chosen->isEmpty())
        return;
    CloseFile(true);
    // True means the import has dealt with the file, even if only by showing a warning; the
    // controller then does not try it again.
    if (IsRfg1xFile(*chosen) && ImportRfg1x(*chosen))
        return;
    OpenWithController(*chosen);
}

bool TOrvFileCommands::ImportRfg1x(const QString& FileName)
{
    QString reason;
    const std::optional<QString> text = ReadRfg1xText(FileName, reason);
    // The text is read before anything is created, so an unreadable file costs no document.
    if (!text) {
        ShowMessageDlg(Rfg1xUnreadableMessage(reason), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return true;
    }
    TProjectLoading loading(FApp);
    LeaveDocument();
    if (!CreateNewDocument())
        return false;
    TXMLVeltaProject* velta = OpenVeltaRecord(FApp);
    TXMLZqProject* record = velta->Get_PMEProjects().Get_Item(velta->Get_PMEProjects().Count() - 1);
    record->Set_TypeOf(TOrvZqProjectTypes::TType::zqptRefrigeration);
    TOrvPmeMainProject& mainPrj = FBinding.MainProject();
    auto* module = dynamic_cast<TOrvrfgProject*>(mainPrj.NewProject(TOrvPmeProjectType::pptRefrigeration));
    IOrvRfg1xReader& reader = FReader ? *FReader : *FOwnReader;
    try {
        if (!module)
            throw EOrvException(QStringLiteral("Le modèle de réfrigération n'est pas disponible."));
        reader.Fill(*module, *text);
    } catch (const EOrvException& error) {
        // A project the reader could not fill is not offered as an import.
        mainPrj.DeleteProject(module);
        FApp.CloseProject();
        CloseFile(false);
        ShowMessageDlg(Rfg1xUnreadableMessage(error.Message()), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return true;
    }
    ShowRfg1xNotes(reader.Notes());
    // The values must reach the record before the save below, which writes the document and not
    // the module project.
    record->SetProjectData(module->GetValues().Text());
    mainPrj.DeleteProject(module);

    // The new document has no name yet: the save asks for one.
    const bool saved = SaveProject(false);
    // Without a document there is no model to rebuild, yet the file still counts as handled.
    if (!HasProject())
        return true;
    FBinding.LoadProjectModel();
    FApp.Project()->SetVersionInXML();
    if (saved) {
        FWindow.SetStatusText(true, QString());
    } else {
        // Not saved: closing must still ask before the import is lost.
        FWindow.SetProjectModified(true);
        FWindow.SetStatusText(false, NewProjectText);
    }
    return true;
}

bool TOrvFileCommands::ControllerOpen(const QString& FileName)
{
    UseSettingsCalculation();
    try {
        // Success needs both the controller's answer and a document actually open.
        return FApp.OpenProject(FileName, true, DefaultProjectFileKey()) && HasProject();
    } catch (const EOrvException& error) {
        FApp.CloseProject();
        ShowError(error.Message());
    }
    return false;
}

void TOrvFileCommands::OpenWithController(const QString& FileName)
{
    TProjectLoading loading(FApp);
    LeaveDocument();
    if (ControllerOpen(FileName)) {
        // The document's validated mark decides, whatever was open before.
        FApp.SetFileType(TOrvFileType::ftUndefined);
        FBinding.LoadProjectModel();
        FWindow.UpdateCaption();
        FWindow.SetStatusText(true, QString());
    } else {
        CloseFile(true);
        FWindow.UpdateCaption();
        FWindow.SetStatusText(false, QString());
    }
}

void TOrvFileCommands::OpenFileByName(const QString& FileName)
{
    if (FileName.isEmpty())
        return;
    TProjectLoading loading(FApp);
    if (HasExtensionOf(FileName, ProjectFileExtension())) {
        OpenDocument(FileName, false);
    } else if (HasExtensionOf(FileName, SubmissionFileExtension())) {
        OpenDocument(FileName, true);
    } else {
        // Lowered before the message, so the window is not held in the loading state while the
        // dialog waits.
        loading.Lower();
        // The window stays on its start panel: the user may open another file.
        ShowError(QStringLiteral("Invalide File Extension"));
    }
}

bool TOrvFileCommands::OpenDocument(const QString& FileName, bool IsSubmission)
{
    LeaveDocument();
    if (ControllerOpen(FileName)) {
        // The opening resets the controller's file type: it is this file's
        // from here, before the rebuild freezes the model or not.
        FApp.SetFileType(IsSubmission ? TOrvFileType::ftValidated : TOrvFileType::ftProject);
        FWindow.UpdateCaption();
        FBinding.LoadProjectModel();
        // Here the extension decides: a file opened as a project loses any validated mark, after
        // the model is rebuilt. OpenWithController instead leaves the decision to the document.
        if (!IsSubmission)
            FApp.Project()->SetProjectUnValidated();
        FWindow.SetStatusText(true, QString());
        return true;
    }
    CloseFile(true);
    FWindow.UpdateCaption();
    FWindow.SetStatusText(true, QString());
    return false;
}

bool TOrvFileCommands::SaveProject(bool AsNew)
{
    if (!HasProject())
        return false;
    // Values still held by the page and by the focused control must reach the document before it
    // is written.
    FBinding.CommitModulePage();
    FWindow.LeaveActiveControl();
    TProjectLoading loading(FApp);
    TGUIRootContainer& project = *FApp.Project();
    // Read now because the save-as branch resets the file type.
    const bool wasSubmission = FApp.FileType() == TOrvFileType::ftValidated;

    bool saved = false;
    // A document without a file name goes through the save dialog even for a plain save.
    const bool asNew = AsNew || project.FileName().isEmpty();
    if (asNew) {
        const QString extension = ProjectFileExtension();
        const TOrvProjectSaveRequest request{
            QFileInfo(project.FileName()).completeBaseName(),
            QStringLiteral("Fichiers projet (*") + extension + QStringLiteral(")|*") + extension, extension};
        const std::optional<QString> chosen = DocumentUi().ExecuteProjectSaveDialog(request);
        if (!chosen || chosen->isEmpty())
            return false;
        QString target = *chosen;
        // With the extension ".orvipr", "maison" becomes "maison.orvipr", while "maison.ORVIPR" is
        // kept as typed.
        if (!HasExtensionOf(target, extension))
            target += extension;
        project.XMLRoot()->Set_Version(FApp.TemplateVersion());
        project.SetProjectUnValidated();
        FApp.SetFileType(TOrvFileType::ftUndefined);
        saved = project.SaveVocationtoFile(target, false, false, false, DefaultProjectFileKey());
    } else {
        saved = project.SaveVocationtoFile(QString(), false, false, false, DefaultProjectFileKey());
    }
    // The container has told the user why; the changes stay unsaved.
    if (!saved)
        return false;

    FApp.Parameters().AddToMRU(project.FileName());
    // A submission saved under a new name has become an ordinary project, so the freeze rules are
    // applied again and the results recalculated.
    if (wasSubmission && asNew) {
        FWindow.ApplyFreezeRules();
        FBinding.CalculerACTExecute();
    }
    loading.Lower();
    FWindow.UpdateCaption();
    FBinding.RefreshStudyTotals();
    FWindow.InvalidateDataRule(QStringLiteral("AdminStatus"));
    // Cleared after the recalculation and the refreshes, so a modified mark they might raise does
    // not outlive the save.
    FWindow.SetProjectModified(false);
    FWindow.SetStatusText(true, QString());
    return true;
}

void TOrvFileCommands::Fermer1Click()
{
    // Comes first, so an edit the control hands over on leaving is counted when CloseFile looks
    // for changes.
    FWindow.LeaveActiveControl();
    CloseFile(true);
    FWindow.ClearStatusPanels();
    FWindow.SetUntitledCaption();
}

void TOrvFileCommands::CloseFile(bool Ask)
{
    // Ask false is the path for failed or abandoned documents, where there is nothing to offer for
    // saving. A refusal returns before anything is released.
    if (Ask && HasProject() && !ConfirmClose())
        return;
    // Must precede CloseProject, which ends the document whose nodes the controls and the page are
    // bound to. It also runs when no project is open, so failure paths can call this method to
    // reset the window.
    LeaveDocument();
    FApp.CloseProject();
    FWindow.ShowStartPanel(true);
    FWindow.SetProjectCommandsEnabled(false);
    FWindow.SetProjectModified(false);
}
