/*
 * Creates, opens and closes the single project the application holds, answers questions about it,
 * looks up help topics and handles errors that reach the top. Creating and opening close the
 * previous project first, then hand the new container's XML root to the shared control parameters;
 * closing sets that root back to null. Opening counts as successful only when the container holds
 * an XML document, and only then is ResetMoteur called with the project type. HandleException
 * either shows a known error and goes on, or saves a recovery copy, closes the project and
 * terminates.
 */
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/controller/nuv_extensions.h"
#include "document/core/document_dialogs.h"
#include "document/core/project_file_codec.h"
#include "framework/app/kesto_application.h"
#include "framework/app/velta_application.h"
#include "framework/base/diagnostics.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

#include <QFile>
#include <QFileInfo>

namespace
{

QString Caption(const TResStringRec& rec)
{
    return VeltaLocalizer().GetRessString(rec);
}

// The message of an unexpected error, by program and edition.
QString InternalErrorMessage(TOrvFlavour Flavour)
{
    // This first choice stands when the running application is no TVeltaApplication or its App()
    // has no case below; only there does Flavour matter.
    QString message =
        Caption(Flavour == TOrvFlavour::flTarvik ? STRUneErreurInterneEst : STRUneErreurInterneEst1);
    // The cast also gives null when no application object exists, so an error raised very early
    // still gets a message.
    if (const auto* velta = dynamic_cast<const TVeltaApplication*>(gKestoApplication)) {
        switch (velta->App()) {
        case TVeltaApplicationApp::vaaQuv_Evoluation_Jask:
            message = Caption(STRUneErreurInterneEst3);
            break;
        case TVeltaApplicationApp::vaaQuv_Evoluation_Prescriptif:
            message = Caption(STRUneErreurInterneEst4);
            break;
        case TVeltaApplicationApp::vaaXel_Rivan:
            message = Caption(STRUneErreurInterneEst1);
            break;
        default:
            break;
        }
    }
    return message;
}

// The caption with each "%s" replaced by the next argument.
QString FormatCaption(QString Pattern, const QStringList& Arguments)
{
    // The search resumes behind the inserted text, so a "%s" inside an argument is not filled in
    // turn: "%s: %s" with "a%s" and "b" gives "a%s: b".
    qsizetype from = 0;
    for (const QString& argument : Arguments) {
        const qsizetype at = Pattern.indexOf(QStringLiteral("%s"), from);
        // Surplus arguments are dropped; surplus "%s" marks stay in the text.
        if (at < 0)
            break;
        Pattern.replace(at, 2, argument);
        from = at + argument.size();
    }
    return Pattern;
}

// "Recup" in the project's folder, or "Recup1", "Recup2"... when taken: an
// earlier crash's copy may be the only good state the user has left.
QString FreeRecoveryName(const QString& Folder)
{
    const QString stem = Folder + QStringLiteral("/Recup");
    QString name = stem + ExtProject;
    // The first free name wins, so gaps are used again: with Recup and Recup2 present, the copy
    // becomes Recup1.
    for (int counter = 1; QFileInfo::exists(name); ++counter)
        name = stem + QString::number(counter) + ExtProject;
    return name;
}

}  // namespace

// Reports true whenever it returns. A constructor that fails leaves by exception, and by then the
// previous project is already closed, so no project is open afterwards.
bool TOrvNuvApplication::CreateProject(int VocationID, TOrvProjectKind KindOfProject)
{
    CloseProject();
    FProject = std::make_unique<TGUIRootContainer>(VocationID, KindOfProject);
    NuvControlParameters().SetXMLProjet(FProject->XMLRoot());
    FShowMessagePME = true;
    return true;
}

bool TOrvNuvApplication::OpenProject(const QString& FileName, bool Update, const QString& EncrypKey)
{
    CloseProject();
    FProject = std::make_unique<TGUIRootContainer>(FileName, Update, EncrypKey, true);
    NuvControlParameters().SetXMLProjet(FProject->XMLRoot());
    bool result = false;
    // The container can come back without a document. Closing it here also clears the root just
    // handed to the control parameters.
    if (!FProject->XMLDoc()) {
        CloseProject();
    } else {
        result = true;
        // The container's own file name is remembered, not the argument, and only after a
        // successful load. Without "SavePref" the call does nothing.
        FParameters->AddToMRU(FProject->FileName());
        ResetMoteur(FProject->IsNew() ? TOrvProjectType::ptNewConstruction
                                      : TOrvProjectType::ptExistingBuilding,
                    {TOrvRuleType::rtGistol2});
    }
    FShowMessagePME = true;
    return result;
}

// The stream variant has no file to remember, so it leaves the list of recent files alone. The
// caller decides about ConfirmUpdate, which the file variant passes as true.
bool TOrvNuvApplication::OpenProject(QIODevice& Stream, bool Update, const QString& EncrypKey,
                                     bool ConfirmUpdate)
{
    CloseProject();
    FProject = std::make_unique<TGUIRootContainer>(Stream, Update, EncrypKey, ConfirmUpdate);
    NuvControlParameters().SetXMLProjet(FProject->XMLRoot());
    if (!FProject->XMLDoc()) {
        CloseProject();
        return false;
    }
    ResetMoteur(FProject->IsNew() ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding,
                {TOrvRuleType::rtGistol2});
    return true;
}

bool TOrvNuvApplication::CloseProject()
{
    // Cleared ahead of the early return, so a file type set earlier never outlives this call, even
    // with no project open.
    FFileType = TOrvFileType::ftUndefined;
    if (!FProject)
        return true;
    // The temporary file's name is known only to the container, so it must be fetched before the
    // reset below.
    const QString temporary = FProject->TempFileName();
    if (QFileInfo::exists(temporary))
        QFile::remove(temporary);
    FProject.reset();
    NuvControlParameters().SetXMLProjet(nullptr);
    return true;
}

TOrvSimEngine TOrvNuvApplication::SimEngine() const
{
    return FProject ? FProject->SimEngine() : TOrvSimEngine::seManual;
}

// Not the opposite of Simulation: with no project open both are false, although SimEngine then
// answers seManual.
bool TOrvNuvApplication::NoSimulation() const
{
    return FProject && FProject->SimEngine() == TOrvSimEngine::seManual;
}

bool TOrvNuvApplication::Simulation() const
{
    return FProject && FProject->SimEngine() != TOrvSimEngine::seManual;
}

// A type set explicitly in FFileType wins; otherwise the open project is ftValidated or ftProject,
// and ftUndefined without one.
TOrvFileType TOrvNuvApplication::FileType() const
{
    if (FFileType != TOrvFileType::ftUndefined)
        return FFileType;
    if (!FProject)
        return TOrvFileType::ftUndefined;
    return FProject->IsProjectValidated() ? TOrvFileType::ftValidated : TOrvFileType::ftProject;
}

TOrvProjectType TOrvNuvApplication::EngineProjectType() const
{
    if (!FProject)
        return TOrvProjectType::ptUndefined;
    return Get_EngineProjectTypeByParam(NewConstruction());
}

// Tries the keys in order and shows the first topic the filter lets through, so callers list the
// most specific key first. FilterType and MeasureID are not set here, which lets ShowHelpMesure
// set them before it calls.
bool TOrvNuvApplication::ShowHelp(const QStringList& HelpKeys)
{
    FHelpFilter.PK = FProjectKind;
    FHelpFilter.BK = FBuildingKind;
    FHelpFilter.EEP = TOrvEEProgram::eepGistol;
    FHelpFilter.SE = SimEngine();
    FHelpFilter.Area = 0;
    FHelpFilter.Savings = 0;
    TXMLVocation* reference =
        FProject ? FProject->GetVocationFromBuildingKind(TOrvBuildingKind::bkReference) : nullptr;
    // An index of -1 stands for no project or no reference building.
    FHelpFilter.Voc = reference ? reference->Get_Index() : -1;

    TXMLHelpContainer* help = FHints ? FHints->Help() : nullptr;
    TXMLHelpTopic* topic = nullptr;
    for (const QString& key : HelpKeys) {
        topic = help ? help->FindTopic(key, FHelpFilter) : nullptr;
        if (topic) {
            qCDebug(lcOrvDocument).noquote()
                << FormatCaption(Caption(STRAideSur), {key, topic->Get_LocalURL()});
            break;
        }
        qCDebug(lcOrvDocument).noquote() << FormatCaption(Caption(STRPasAideSur), {key});
    }
    if (topic)
        ShowHelp(topic);
    else
        ShowHelp(QString());
    return topic != nullptr;
}

bool TOrvNuvApplication::ShowHelpMesure(const QStringList& HelpKeys, int MesureID)
{
    FHelpFilter.FilterType = THelpFilterType::hftMeasure;
    FHelpFilter.MeasureID = MesureID;
    return ShowHelp(HelpKeys);
}

void TOrvNuvApplication::HandleException(void* Sender, const std::exception& E)
{
    Q_UNUSED(Sender);
    // An eNuvException carries its own text for the user: it is shown, the project stays open and
    // the program goes on.
    if (const auto* nuv = dynamic_cast<const eNuvException*>(&E)) {
        ShowMessageDlg(nuv->Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return;
    }
    QString message = InternalErrorMessage(FFlavour);
    // A project without a file name has no folder to put the copy in, so none is made.
    if (FProject && !FProject->FileName().isEmpty()) {
        const QString recovery = FreeRecoveryName(QFileInfo(FProject->FileName()).absolutePath());
        // The path is added to the message only when the copy was really written.
        if (FProject->SaveVocationtoFile(recovery, false, true, false, DefaultProjectFileKey()))
            message += QStringLiteral("\n\n") + Caption(STRVotreFichierEnregistr) + recovery;
    }
    // Must follow the save, since it destroys the container being saved. The dialog comes after
    // it, so nothing is open while the user reads.
    CloseProject();
    ShowMessageDlg(message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    if (gKestoApplication)
        gKestoApplication->Terminate();
}
