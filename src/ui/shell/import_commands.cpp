/*
 * Brings workbooks, refrigeration 1.x projects and administrative values into the open working
 * file. Each command asks Choose for a file, which gives none unless CanImport holds. The two
 * module imports read the file into a new project of the main project, write its record into the
 * document, offer the administrative values, then recalculate. The administrative import copies
 * values into the reference study and adds no module. BindStudyControls brings the controls back
 * in line with that study.
 */
#include "ui/shell/import_commands.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/core/document_dialogs.h"
#include "document/core/project_file_codec.h"
#include "document/core/xml_document_io.h"
#include "document/programme/module_project_records.h"
#include "document/programme/utility_record.h"
#include "framework/base/orv_exception.h"
#include "models/modules/base/excel_translator.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "ui/shell/admin_import.h"
#include "ui/shell/document_binding.h"
#include "ui/shell/main_window_port.h"
#include "ui/shell/rfg1x_import.h"

namespace
{

const QString AdminQuestion = QStringLiteral("Importer les données administratives ?");
const QString UnsupportedFormat = QStringLiteral("Format de fichier non supporté.");

bool AskYes(const QString& Question)
{
    // Closing the box without choosing Yes counts as no.
    return ShowMessageDlg(Question, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
           mrYes;
}

void Inform(const QString& Message)
{
    ShowMessageDlg(Message, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

void ShowError(const QString& Message)
{
    ShowMessageDlg(Message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

// A new module record at the end of the programme record's list.
TXMLZqProject* AppendRecord(TXMLVeltaProject& Velta, TOrvZqProjectTypes::TType Type,
                            TOrvPmeCustomProject& Project, const QString& Description)
{
    TXMLZqProject* record = Velta.Get_PMEProjects().Add();
    record->Set_TypeOf(Type);
    record->Set_ShortName(Project.Name());
    record->Set_Description(Description);
    // The values are handed over as text, so the record holds their state at the time of the
    // import.
    record->SetProjectData(Project.GetValues().Text());
    return record;
}

}  // namespace

QString WorkbookImportFilter()
{
    return QStringLiteral("Fichiers Excel (*.xls, *.xlsx)|*.xls;*.xlsx");
}

QString Rfg1xImportFilter()
{
    return QStringLiteral("Fichiers projet (*.ipr)|*.ipr|Fichiers soumission (*.vpr)|*.vpr");
}

QString AdminImportFilter()
{
    // The order matters: actImportInfoNominativeExecute takes filter index 0 as a project file and
    // 1 as a workbook.
    return QStringLiteral("Fichiers Rivan|*.iap;*.vap|Fichiers Excel|*.xls;*.xlsx");
}

TOrvImportCommands::TOrvImportCommands(TOrvNuvApplication& App, IOrvMainWindowPort& Window, IOrvImportUi& Ui,
                                       TOrvDocumentBinding& Binding)
    : FApp(App), FWindow(Window), FUi(Ui), FBinding(Binding),
      FOwnReader(std::make_unique<TOrvRfg1xTextReader>())
{
}

TOrvImportCommands::~TOrvImportCommands() = default;

bool TOrvImportCommands::CanImport() const
{
    // Tested left to right, so a null project or document ends the check before it is used.
    return FApp.Project() && FApp.Project()->XMLDoc() && !FApp.Project()->IsProjectValidated();
}

std::optional<TOrvChosenFile> TOrvImportCommands::Choose(const QString& Filter)
{
    if (!CanImport())
        return std::nullopt;
    TOrvOpenFileRequest request;
    request.DefaultExt = ProjectFileExtension();
    request.Filter = Filter;
    std::optional<TOrvChosenFile> chosen = FUi.ExecuteImportDialog(request);
    // An empty file name counts as a cancelled dialog.
    if (chosen && chosen->FileName.isEmpty())
        return std::nullopt;
    return chosen;
}

void TOrvImportCommands::BindStudyControls()
{
    TXMLEtudeContainer* study = OpenReferenceStudy(FApp);
    // The handler needs a study to bind to, so a missing one also falls back to the full display.
    if (FOnBindStudyControls && study)
        FOnBindStudyControls(*study);
    else
        FBinding.DisplayAdminData();
}

void TOrvImportCommands::Recalculate()
{
    // Marked first, so that the file counts as changed even if the calculation throws.
    FWindow.SetProjectModified(true);
    FBinding.MainProject().Execute();
}

void TOrvImportCommands::mnuImportExcelExecute()
{
    const std::optional<TOrvChosenFile> chosen = Choose(WorkbookImportFilter());
    if (!chosen)
        return;
    TOrvPmeMainProject& mainPrj = FBinding.MainProject();
    TOrvPmeExcelTranslator& translator = mainPrj.ExcelTranslator();
    // Three outcomes follow: an exception gives the message with its cause, false or a null
    // project gives the plain message, and success goes on with the project from NewPrj.
    bool imported = false;
    try {
        imported = translator.ImportWithAdmin(chosen->FileName);
    } catch (const EOrvException& error) {
        Inform(UnsupportedFormat + QStringLiteral("\n\n") + error.Message());
        return;
    }
    TOrvPmeCustomProject* project = translator.NewPrj();
    if (!imported || !project) {
        Inform(UnsupportedFormat);
        return;
    }
    // Only lighting and air compression get a record type here; another kind, such as
    // refrigeration, keeps zqptUndefined and is refused.
    TOrvZqProjectTypes::TType type = TOrvZqProjectTypes::TType::zqptUndefined;
    if (project->TypeOf() == TOrvPmeProjectType::pptEclairage)
        type = TOrvZqProjectTypes::TType::zqptLighting;
    else if (project->TypeOf() == TOrvPmeProjectType::pptCompression)
        type = TOrvZqProjectTypes::TType::zqptAirCompression;
    if (type == TOrvZqProjectTypes::TType::zqptUndefined) {
        // Nothing of a kind this window cannot show stays behind.
        mainPrj.DeleteProject(project);
        Inform(QStringLiteral("Type non supporté..."));
        return;
    }
    // Written before the question, so answering No still keeps the imported module.
    AppendRecord(*OpenVeltaRecord(FApp), type, *project, project->Name());
    if (AskYes(AdminQuestion)) {
        ImportWorkbookAdminData(*OpenReferenceStudy(FApp), translator);
        BindStudyControls();
        if (FOnStudyChecks)
            FOnStudyChecks();
    }
    Recalculate();
    if (FOnShowTechnicalData)
        FOnShowTechnicalData();
}

void TOrvImportCommands::mnuImportPrjRefrigerationExecute()
{
    const std::optional<TOrvChosenFile> chosen = Choose(Rfg1xImportFilter());
    if (!chosen)
        return;
    TOrvPmeMainProject& mainPrj = FBinding.MainProject();
    // Declared outside the try block: the document is read again later for the administrative
    // values, and the handler must reach the project to delete it.
    std::unique_ptr<TXMLDocument> document;
    TOrvrfgProject* project = nullptr;
    IOrvRfg1xReader& reader = FReader ? *FReader : *FOwnReader;
    try {
        // An unreadable file is reported; the program goes on.
        document = LoadXMLDocumentFromFile(chosen->FileName, DefaultProjectFileKey());
        const std::optional<QString> text = document ? Rfg1xTextOf(*document) : std::nullopt;
        // The empty exception sends a file without 1.x text down the same path as a read error,
        // with no detail to show.
        if (!text)
            throw EOrvException(QString());
        project = dynamic_cast<TOrvrfgProject*>(mainPrj.NewProject(TOrvPmeProjectType::pptRefrigeration));
        if (!project)
            throw EOrvException(QStringLiteral("Le modèle de réfrigération n'est pas disponible."));
        reader.Fill(*project, *text);
    } catch (const EOrvException& error) {
        // When Fill fails, the project has already joined the main project; it is taken out so
        // that no half-filled module remains.
        if (project)
            mainPrj.DeleteProject(project);
        ShowMessageDlg(Rfg1xUnreadableMessage(error.Message()), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return;
    }
    ShowRfg1xNotes(reader.Notes());
    // A project without Info gets an empty description.
    const QString description = project->Info() ? project->Info()->Desc() : QString();
    AppendRecord(*OpenVeltaRecord(FApp), TOrvZqProjectTypes::TType::zqptRefrigeration, *project, description);
    if (AskYes(AdminQuestion)) {
        // A document whose root is of another class skips the copy, but the controls are still
        // bound again.
        if (auto* root = document->DocumentElementAs<TXMLVocationContainer>(u"Root"))
            CopyStudyAdminData(*OpenReferenceStudy(FApp), *root);
        BindStudyControls();
    }
    Recalculate();
}

void TOrvImportCommands::actImportInfoNominativeExecute()
{
    const std::optional<TOrvChosenFile> chosen = Choose(AdminImportFilter());
    if (!chosen)
        return;
    TXMLEtudeContainer& study = *OpenReferenceStudy(FApp);
    try {
        if (chosen->FilterIndex == 0) {
            const std::unique_ptr<TXMLDocument> document =
                LoadXMLDocumentFromFile(chosen->FileName, DefaultProjectFileKey());
            auto* root = document ? document->DocumentElementAs<TXMLVocationContainer>(u"Root") : nullptr;
            // Also covers a file that gave no document; the handler below shows the general error.
            if (!root)
                throw EOrvException(QString());
            CopyStudyAdminData(study, *root);
        } else if (chosen->FilterIndex == 1) {
            // The administrative values alone: the workbook's module project
            // is not wanted here.
            TOrvPmeExcelTranslator& translator = FBinding.MainProject().ExcelTranslator();
            if (translator.ImportAdminOnly(chosen->FileName))
                ImportWorkbookAdminData(study, translator);
            else
                Inform(UnsupportedFormat);
        } else {
            ShowError(QStringLiteral("Importation impossible pour ce type de fichier."));
        }
    } catch (const EOrvException&) {
        ShowError(QStringLiteral("Une erreur s'est produite durant l'importation."));
    }
    // Runs after a failure too, since the study may have taken some values before the error.
    BindStudyControls();
}
