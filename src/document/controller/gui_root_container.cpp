/*
 * Opens, checks, saves and queries one project document, held as an XML tree with a typed root. An
 * open locks the file, deciphers and checks it, may first save a converted copy, and only then
 * replaces the current document; FinishOpen completes it afterwards. A save writes the tree and,
 * unless it is an export elsewhere, moves the file name and the lock to the target. FXMLDoc,
 * FXMLRoot, FFileName and FLocked describe the same open project and have to change together.
 * Queries and edits find the reference building at index 0 and the proposed one at index 1.
 */
#include "document/controller/gui_root_container.h"

#include "document/controller/nuv_application.h"
#include "document/controller/nuv_extensions.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_navigation.h"
#include "document/core/document_ui.h"
#include "document/core/document_versions.h"
#include "document/core/locked_files.h"
#include "document/core/project_file_codec.h"
#include "document/core/project_routines.h"
#include "document/core/template_defaults.h"
#include "document/core/xml_document_io.h"
#include "document/programme/measure_instances.h"
#include "document/programme/project_document_update.h"
#include "document/programme/project_record.h"
#include "document/zones/zone_document_limits.h"
#include "document/zones/zone_sections.h"
#include "framework/app/kesto_application.h"
#include "framework/app/kesto_dlg.h"
#include "framework/app/velta_application.h"
#include "framework/base/date_time.h"
#include "framework/base/diagnostics.h"
#include "framework/base/file_utils.h"
#include "framework/base/format_settings.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/zq_common_types.h"
#include "framework/localization/velta_localizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace
{

const QString InUseMessage =
    QStringLiteral("Impossible d'ouvrir le fichier. Veuillez vérifier qu'il n'est pas utilisé par une autre "
                   "application!");
const QString CorruptValidatedMessage =
    QStringLiteral("Fichier projet validé corrompu. Veuillez fermer ce projet et en ouvrir un autre.");
const QString WrongVersionMessage = QStringLiteral(
    "Ce fichier ne peut pas être ouvert avec cette version du Rivan. \n\nUtilisez la version du "
    "Rivan avec laquelle vous avez créé ce fichier.");
const QString NoRefrigerationMessage =
    QStringLiteral("Le fichier ne contient aucun module de réfrigération !");
const QString ImportQuestion = QStringLiteral(
    "Vous ne pouvez pas ouvrir fichier Rivan 1.0.\n\nDésirez-vous créer un nouveau projet en important l'un "
    "des modules ?");
const QString SaveErrorMessage = QStringLiteral("Impossible d'enregister le fichier.\n\nVeuillez vérifier "
                                                "l'espace disque disponible ainsi que vos droits "
                                                "d'accès.");

// A file neither key turns into a document: damaged, or not a project file.
// The parser's detail goes to the log; it says nothing to the user.
QString UnreadableMessage(const QString& FileName)
{
    return QStringLiteral("Le fichier « %1 » ne peut pas être lu : il n'a pu être ni déchiffré ni analysé. "
                          "Il est peut-être endommagé.")
        .arg(QDir::toNativeSeparators(FileName));
}

void ShowError(const QString& Message)
{
    ShowMessageDlg(Message, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

// The dot is part of the answer: "p.IAP" gives ".IAP" and "p Version 2.1" gives ".1". Only the
// file name is searched, so a dot in a folder name does not count; without a dot the answer is
// empty.
QString Extension(const QString& FileName)
{
    const QString name = QFileInfo(FileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot);
}

bool SameExtension(const QString& FileName, QStringView Ext)
{
    return Extension(FileName).compare(Ext, Qt::CaseInsensitive) == 0;
}

QString WithoutExtension(const QString& FileName)
{
    // The folder is kept: "dir/p.IAP" becomes "dir/p".
    const QString ext = Extension(FileName);
    return FileName.left(FileName.size() - ext.size());
}

bool SameFile(const QString& A, const QString& B)
{
    const QFileInfo a(A);
    const QFileInfo b(B);
    // canonicalFilePath resolves links but is empty for a file that does not exist yet, as with a
    // new save target. The cleaned absolute path then stands in for it.
    const QString ca =
        a.canonicalFilePath().isEmpty() ? QDir::cleanPath(a.absoluteFilePath()) : a.canonicalFilePath();
    const QString cb =
        b.canonicalFilePath().isEmpty() ? QDir::cleanPath(b.absoluteFilePath()) : b.canonicalFilePath();
    return ca == cb;
}

// The controller, when one is made (a container may live without one in a
// tool that only reads files).
TOrvNuvApplication* Controller()
{
    return NuvApplication();
}

// The pointer leads into Doc's tree and is good only as long as Doc lives.
TXMLVocationContainer* BindRoot(TXMLDocument& Doc)
{
    return Doc.DocumentElementAs<TXMLVocationContainer>(u"Root");
}

TXMLNode* Path(TXMLNode* Node, std::initializer_list<QStringView> Tags)
{
    return FindChildPath(Node, Tags);
}

// Items 1 to the last of a "Data"-style list.
std::vector<TXMLNode*> ItemsFromOne(TXMLNode* List)
{
    // A missing list counts as empty. The first child is the template item, so a list of one
    // element gives no items.
    std::vector<TXMLNode*> items = List ? List->ChildElements() : std::vector<TXMLNode*>{};
    if (!items.empty())
        items.erase(items.begin());
    return items;
}

// None when the node or the child is missing, or when the child is not a value element.
TXMLElementVokelle* Value(TXMLNode* Node, QStringView Tag)
{
    TXMLNode* child = Node ? Node->FindChildNode(Tag) : nullptr;
    return child ? dynamic_cast<TXMLElementVokelle*>(child) : nullptr;
}

// A missing element answers 0, which equals none of the type and energy identifiers compared
// below.
int ValueId(TXMLNode* Node, QStringView Tag)
{
    const TXMLElementVokelle* value = Value(Node, Tag);
    return value ? value->ValueAsInteger(0) : 0;
}

bool ValueFlag(TXMLNode* Node, QStringView Tag)
{
    const TXMLElementVokelle* value = Value(Node, Tag);
    return value && value->ValueAsBoolean(false);
}

// What the checks of an open read from the file's first copy.
struct FileFacts
{
    QString Version;
    bool Validated = false;
};

FileFacts ReadFacts(TXMLVocationContainer& Root)
{
    FileFacts facts;
    const TXMLNode* version = Root.FindChildNode(u"Version");
    facts.Version = version ? version->Text() : QString();
    TXMLEtudeContainer* study = Root.ReferenceStudy();
    // Any marker other than 0 counts as validated here, while IsProjectValidated accepts only 1 to
    // 3.
    facts.Validated = study && study->Get_AdmProjectPhase()->Get_Validated() != 0;
    return facts;
}

void MarkNotValidated(TXMLVocationContainer& Root)
{
    if (TXMLEtudeContainer* study = Root.ReferenceStudy())
        study->Get_AdmProjectPhase()->Set_Validated(0);
}

TXMLVeltaProject* VeltaRecord(TXMLVocationContainer& Root)
{
    return TXMLNode::As<TXMLVeltaProject>(Root.Get_Project()->Get_Velta());
}

// A file converted from an older tool: the refrigeration form, version
// "2.0", not validated.
void ConvertToRefrigeration(TXMLVocationContainer& Root)
{
    Root.Get_Project()->Get_Velta()->Get_CodeFormulaire()->Set_ValueDouble(205);
    Root.Set_Version(QStringLiteral("2.0"));
    MarkNotValidated(Root);
}

// Proposes the converted copy under a name the user confirms, then writes it
// enciphered with the edition's key. The name written, none when the user
// cancels. A file that another holder locks is refused, since replacing it
// would bypass its lock.
std::optional<QString> SaveConvertedCopy(const TXMLDocument& Copy, const QString& ProposedName,
                                         const QString& OpenFile)
{
    // A cancelled dialog and an empty name both mean that nothing is written, and the caller then
    // gives up the open.
    TOrvProjectSaveRequest request{ProposedName, TGUIRootContainer::ProjectFileFilter(), ExtProject};
    std::optional<QString> chosen = DocumentUi().ExecuteProjectSaveDialog(request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // A project file always carries the project extension, whatever the
    // name typed ("p Version 2.1" has none of its own).
    QString name = *chosen;
    // "p Version 2.1" has the extension ".1" for this test, so the project extension is added
    // after it and nothing is cut off.
    if (!SameExtension(name, ExtProject))
        name += ExtProject;
    // The file being opened is exempt: OpenVocationFromFile has already checked it, and saving the
    // converted copy over it is allowed.
    if (!SameFile(name, OpenFile) && IsFileInUse(name)) {
        ShowError(InUseMessage);
        return std::nullopt;
    }
    SaveXMLDocumentToFile(name, Copy, DefaultProjectFileKey());
    return name;
}

bool IsRefrigerationRecord(TXMLZqProject* Record)
{
    return Record->ChildInteger(u"TypeOf") ==
           TOrvZqProjectTypes::TypeToXML(TOrvZqProjectTypes::TType::zqptRefrigeration);
}

// The import of a Rivan 1.0 file: one refrigeration module kept. False when
// the user declines or none is left.
bool KeepOneRefrigerationModule(TXMLVocationContainer& Root, QString& ShortName)
{
    if (ShowMessageDlg(ImportQuestion, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) !=
        mrYes)
        return false;
    TXMLVeltaProject* velta = VeltaRecord(Root);
    TXMLPMEProjets& records = velta->Get_PMEProjects();
    // Going from the last record to the first keeps the indexes still to be visited right after a
    // deletion.
    for (int i = records.Count() - 1; i >= 0; --i)
        if (!IsRefrigerationRecord(records.Get_Item(i)))
            records.Delete(i);
    const int count = records.Count();
    if (count == 0) {
        ShowMessageDlg(NoRefrigerationMessage, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return false;
    }
    // A single module is taken without a question. Otherwise the buttons are the module names
    // followed by "Annuler", whose index equals count; that index and a negative answer both
    // cancel.
    if (count >= 2) {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << records.Get_Item(i)->Get_ShortName();
        names << QStringLiteral("Annuler");
        const int chosen = TKestoDlg().CommandsDlg(QStringLiteral("Choisir le projet à importer :"),
                                                   TMsgDlgType::mtConfirmation, names);
        if (chosen < 0 || chosen >= count)
            return false;
        // With three modules and the second chosen, records 2 and 0 are deleted and the chosen one
        // ends at index 0, where its short name is read.
        for (int i = count - 1; i >= 0; --i)
            if (i != chosen)
                records.Delete(i);
    }
    ShortName = records.Get_Item(0)->Get_ShortName();
    return true;
}

// The lock of a file this container took for an open that may still fail.
class PendingLock
{
public:
    // The lock lives as long as this object, so an early return or an exception during the open
    // gives it back. When LockFile fails, FHeld is false and the destructor releases nothing.
    explicit PendingLock(const QString& Name) : FName(Name), FHeld(LockFile(Name)) {}
    ~PendingLock()
    {
        if (FHeld)
            UnlockFile(FName);
    }
    // A copy would release the same lock a second time.
    PendingLock(const PendingLock&) = delete;
    PendingLock& operator=(const PendingLock&) = delete;
    bool Held() const { return FHeld; }
    // The container keeps the lock from now on.
    bool Keep()
    {
        // Clearing FHeld disarms the destructor. The answer tells whether there was a lock to hand
        // over and goes straight into FLocked.
        const bool held = FHeld;
        FHeld = false;
        return held;
    }

private:
    QString FName;
    bool FHeld;
};

// A document past what the program lets a user add is refused before the
// open's checks, and before a save whose file no open would take.
void CheckOpenedCounts(const TXMLVocationContainer& Root)
{
    CheckOpenedMeasureCount(Root);
    CheckOpenedZoneCounts(Root);
}

}  // namespace

// The answer of the open is not passed on: after a refusal the user has seen the message and the
// container holds no document. An unreadable file raises out of the constructor.
TGUIRootContainer::TGUIRootContainer(const QString& FileName, bool Update, const QString& EncrypKey,
                                     bool ConfirmUpdate)
    : FUpdateInfo(std::make_unique<TUpdateInfo>())
{
    OpenVocationFromFile(FileName, Update, EncrypKey, ConfirmUpdate);
}

TGUIRootContainer::TGUIRootContainer(QIODevice& Stream, bool Update, const QString& EncrypKey,
                                     bool ConfirmUpdate)
    : FUpdateInfo(std::make_unique<TUpdateInfo>())
{
    OpenVocationFromStream(Stream, Update, EncrypKey, ConfirmUpdate);
}

// Makes a new project from the template. Only the building description whose Index is VocationID
// is kept; it becomes the reference building, is prepared, and is then copied as the proposed one.
TGUIRootContainer::TGUIRootContainer(int VocationID, TOrvProjectKind KindOfProject)
    : FUpdateInfo(std::make_unique<TUpdateInfo>())
{
    TOrvNuvApplication* app = Controller();
    auto doc = std::make_unique<TXMLDocument>();
    // Without a controller the bare root has no building, so the count test below raises
    // Ex_VocationNotFound.
    doc->LoadFromBytes(app ? app->TemplateText() : QByteArray("<Root/>"));
    BindDocument(std::move(doc));

    TXMLVocationList& buildings = FXMLRoot->VocationItem();
    // Deleting from the end keeps the remaining indexes right.
    for (int i = buildings.Count() - 1; i >= 0; --i)
        if (buildings.GetItem(i)->Get_Index() != VocationID)
            buildings.Delete(i);
    if (buildings.Count() == 0)
        throw Ex_VocationNotFound(QStringLiteral("Numéro de vocation invalide!"));

    const bool isNew = KindOfProject == TOrvProjectKind::pkNewConstruction;
    TXMLVocation* reference = buildings.GetItem(0);
    TXMLEtudeContainer* study = reference->Get_Etude();
    // IsNew reads this answer later, so it is the document's own record of the project kind.
    study->Get_New()->Set_ValueBoolean(isNew);
    study->Get_Vocation()->Set_Value(reference->Get_DisplayName());

    PrepareNewProjectDocument(*FXMLRoot, isNew);

    const auto* velta = dynamic_cast<const TVeltaApplication*>(gKestoApplication);
    // With TarvikMultiBatiment on, the application's project kind is left as it is.
    if (app && !(velta && velta->TarvikMultiBatiment()))
        app->SetProjectKind(KindOfProject);
    // The copy comes after the study answers and the preparation, so the proposed building starts
    // out with the same values.
    CreateProposedBuildingXML();

    // The questions are asked only when the setting is on and the reference building's engine is
    // seNuv. Without answers the prepared document stays as it is.
    if (app && app->Parameters().AutoFill() && reference->GetSimEngine() == TOrvSimEngine::seNuv) {
        if (const std::optional<TOrvAutoFillAnswers> answers = DocumentUi().ExecuteAutoFill())
            FXMLRoot->AutoFill(answers->DivideByCategory, answers->SplitFirstLast, answers->Area,
                               answers->WindowPercent, answers->Mode, answers->Perimeter,
                               answers->CoolingEnabled);
    }
}

TGUIRootContainer::~TGUIRootContainer()
{
    // The lock is released through FFileName, and the root pointer is dropped before the tree it
    // points into.
    ReleaseLock();
    FXMLRoot = nullptr;
    FXMLDoc.reset();
}

QString TGUIRootContainer::ProjectFileFilter()
{
    return QStringLiteral("Fichiers projet (*") + ExtProject.toLower() + QStringLiteral(")|*") + ExtProject;
}

QString TGUIRootContainer::ProgramVersionText()
{
    return GetExeFileVersion();
}

void TGUIRootContainer::BindDocument(std::unique_ptr<TXMLDocument> Doc)
{
    // The root points into the old tree, so it is cleared before that tree is destroyed and then
    // taken from the new one. A null Doc leaves the container without a document.
    FXMLRoot = nullptr;
    FXMLDoc = std::move(Doc);
    FXMLRoot = FXMLDoc ? BindRoot(*FXMLDoc) : nullptr;
}

void TGUIRootContainer::ReleaseLock()
{
    // Unlocks the file named by FFileName, so callers have to release before they change that
    // name. Calling it again does nothing, since FLocked is then false.
    if (FLocked)
        UnlockFile(FFileName);
    FLocked = false;
}

void TGUIRootContainer::FinishOpen(bool Update)
{
    // A file with a single building gets its proposed copy first, so the upgrade at the end finds
    // both buildings in place and the application's kind already set from the document.
    CreateProposedBuildingXML();
    if (TOrvNuvApplication* app = Controller())
        app->SetProjectKind(IsNew() ? TOrvProjectKind::pkNewConstruction
                                    : TOrvProjectKind::pkExistingBuilding);
    if (Update)
        UpgradeProjectDocument(*FXMLRoot);
}

// False means that the file was refused with a message or that the user cancelled; a file that
// cannot be read as a document raises. Up to BindDocument the work is done on a separate copy, so
// a refusal or a reading error leaves the current document, its name and its lock unchanged.
bool TGUIRootContainer::OpenVocationFromFile(const QString& afilename, bool Update, const QString& EncrypKey,
                                             bool ConfirmUpdate)
{
    Q_UNUSED(ConfirmUpdate);
    // The key stays as given: the edition's key is read only when a file
    // turns out to be enciphered, so plain files open without any.
    const QString& key = EncrypKey;
    TOrvNuvApplication* app = Controller();
    if (app)
        app->SetProjectUpdatedDuringOpen(false);

    // A save that reopens reads this container's own file again, under the
    // lock the container holds.
    const bool ownFile = FLocked && SameFile(afilename, FFileName);
    // The lock comes first: between the checks and the load no other
    // program may write the file.
    std::unique_ptr<PendingLock> lock;
    // When the container already holds this file's lock, lock stays null and the held one is kept
    // to the end.
    if (!ownFile) {
        if (IsFileInUse(afilename)) {
            ShowError(InUseMessage);
            return false;
        }
        lock = std::make_unique<PendingLock>(afilename);
        // The lock can fail because another program took the file just after the first test, and
        // then the open is refused. If it fails while the file is not in use, the open goes on
        // without a lock and FLocked becomes false.
        if (!lock->Held() && QFileInfo::exists(afilename) && IsFileInUse(afilename)) {
            ShowError(InUseMessage);
            return false;
        }
    }

    std::unique_ptr<TXMLDocument> copy;
    bool olderKey = false;
    try {
        copy = LoadXMLDocumentFromFile(afilename, key);
    } catch (const EXMLDocumentError& error) {
        // Only content that no document came out of tries the older key: a
        // file that cannot be read, or a key the settings lack, is said as
        // it is.
        try {
            // Settings without the older edition's key read the file no
            // better: it is unreadable all the same, whichever key is missing.
            const QString older = ProjectFileEdition().GetEditionEncryptionKey(
                TVeltaApplicationClient::vacDrom_Xel, TVeltaApplicationApp::vaaXel_REFRIGERATION, 0);
            copy = LoadXMLDocumentFromFile(afilename, older);
        } catch (const EOrvException& retry) {
            qCWarning(lcOrvDocument).noquote() << QStringLiteral("%1 unreadable: %2; with the older key: %3")
                                                      .arg(afilename, error.Message(), retry.Message());
            // The user sees one plain message naming the file, while both causes are kept in the
            // log line above.
            throw EOrvException(UnreadableMessage(afilename));
        }
        // A document that needed the older key is offered for conversion below, but only when
        // Update is set.
        olderKey = true;
    }
    // Conversions change this copy in memory. The file on disk stays as it is unless the user
    // saves the converted copy over it.
    TXMLVocationContainer& copyRoot = *BindRoot(*copy);
    CheckOpenedCounts(copyRoot);
    const FileFacts facts = ReadFacts(copyRoot);

    // The validated extension and the marker inside the document have to agree. A file with that
    // extension whose marker is 0 or whose study is missing is refused.
    if (SameExtension(afilename, ExtValidated) && !facts.Validated) {
        ShowError(CorruptValidatedMessage);
        return false;
    }

    bool proceed = true;
    int comparison = 0;
    QString converted;
    if (Update) {
        if (facts.Version == u"3.0" && SameExtension(afilename, u".IAP")) {
            ConvertToRefrigeration(copyRoot);
            const std::optional<QString> name =
                SaveConvertedCopy(*copy, WithoutExtension(afilename), afilename);
            // No name means that the user cancelled, which ends the open without a further
            // message.
            proceed = name.has_value();
            converted = name.value_or(QString());
        } else if (olderKey) {
            MarkNotValidated(copyRoot);
            const std::optional<QString> name = SaveConvertedCopy(
                *copy, WithoutExtension(afilename) + QStringLiteral(" Version 2.1"), afilename);
            proceed = name.has_value();
            converted = name.value_or(QString());
        }
        const QString templateVersion = app ? app->TemplateVersion() : QString();
        comparison = CompareVersion(templateVersion, facts.Version, facts.Version == u"2.0");
        if (proceed && facts.Version == u"1.0" &&
            (SameExtension(afilename, u".VAP") || SameExtension(afilename, u".IAP"))) {
            // Unused derogations leave the copy; only the imported file keeps it.
            TXMLNode::As<TXMLProject>(copyRoot.Get_Project())->Get_Derogations().RemoveUnused();
            QString shortName;
            proceed = KeepOneRefrigerationModule(copyRoot, shortName);
            if (proceed) {
                ConvertToRefrigeration(copyRoot);
                // The copy is proposed in the imported file's folder under the module's short
                // name: module "Arena" of "/x/old.VAP" gives "/x/Arena", and SaveConvertedCopy
                // adds the extension.
                const QString proposed = QFileInfo(afilename).absolutePath() + u'/' + shortName;
                const std::optional<QString> name = SaveConvertedCopy(*copy, proposed, afilename);
                proceed = name.has_value();
                converted = name.value_or(QString());
            }
        }
    }

    // The version message is shown only while the open is still going ahead, so a user who has
    // just cancelled does not get it as well.
    if (proceed && comparison != 0) {
        ShowError(WrongVersionMessage);
        proceed = false;
    }
    if (!proceed)
        return false;

    if (app)
        app->SetUpdateFlags({});
    QString opened = afilename;
    if (!converted.isEmpty()) {
        // The converted file is the one that opens: it takes the lock and
        // is read in turn.
        lock.reset();
        // The old lock is released beforehand because the converted copy may have been saved over
        // the original. Assigning directly would ask for the new lock while the old one was still
        // held on the same file.
        lock = std::make_unique<PendingLock>(converted);
        if (!lock->Held() && IsFileInUse(converted)) {
            ShowError(InUseMessage);
            return false;
        }
        // Reading the written file again makes the document in memory the one that is on disk.
        copy = LoadXMLDocumentFromFile(converted, key);
        opened = converted;
    }

    if (lock) {
        // The former project's lock is released while FFileName still names its file. Only then
        // does the container take over the new lock, and FFileName follows below.
        ReleaseLock();
        FLocked = lock->Keep();
    }
    BindDocument(std::move(copy));
    FFileName = opened;
    // The previous document is already gone here, so a failure in FinishOpen leaves the container
    // empty, without name or lock, and passes the exception on.
    try {
        FinishOpen(Update);
    } catch (...) {
        // The open failed after all: nothing stays held.
        ReleaseLock();
        FFileName.clear();
        BindDocument(nullptr);
        throw;
    }
    return true;
}

// The stream counterpart of the file open: no lock, no second key and no conversion. A document
// that cannot be read or has too many items raises before the current one is touched. A differing
// version is refused with a message, but is compared only when Update is set.
bool TGUIRootContainer::OpenVocationFromStream(QIODevice& Stream, bool Update, const QString& EncrypKey,
                                               bool ConfirmUpdate)
{
    Q_UNUSED(ConfirmUpdate);
    TOrvNuvApplication* app = Controller();
    if (app)
        app->SetProjectUpdatedDuringOpen(false);
    std::unique_ptr<TXMLDocument> doc = LoadXMLDocumentFromStream(Stream, EncrypKey);
    CheckOpenedCounts(*BindRoot(*doc));
    const FileFacts facts = ReadFacts(*BindRoot(*doc));
    int comparison = 0;
    if (Update)
        comparison = CompareVersion(app ? app->TemplateVersion() : QString(), facts.Version, true);
    if (comparison != 0) {
        ShowError(WrongVersionMessage);
        return false;
    }
    if (app)
        app->SetUpdateFlags({});
    // A document from a stream belongs to no file. The former file is released before its name is
    // cleared, and a later save needs an explicit name.
    ReleaseLock();
    FFileName.clear();
    BindDocument(std::move(doc));
    FinishOpen(Update);
    return true;
}

// Unlike OpenVocationFromStream, this checks neither counts nor version and does not upgrade the
// document. It still adds the proposed building and passes the project kind to the application.
bool TGUIRootContainer::QuickLoadFromStream(QIODevice& Stream, const QString& EncrypKey)
{
    std::unique_ptr<TXMLDocument> doc = LoadXMLDocumentFromStream(Stream, EncrypKey);
    ReleaseLock();
    FFileName.clear();
    BindDocument(std::move(doc));
    CreateProposedBuildingXML();
    if (TOrvNuvApplication* app = Controller())
        app->SetProjectKind(IsNew() ? TOrvProjectKind::pkNewConstruction
                                    : TOrvProjectKind::pkExistingBuilding);
    return true;
}

// With A open, a plain save to B makes B the open file and moves the lock there, while an export
// to B leaves A open. An export onto A itself is handled as a plain save. False means that there
// was no name or no document, or that CheckedWriteTo refused and said why.
bool TGUIRootContainer::SaveVocationtoFile(const QString& afilename, bool bReopen, bool IsExport,
                                           bool bCleanXML, const QString& EncrypKey)
{
    Q_UNUSED(bCleanXML);
    const QString& key = EncrypKey;
    if ((FFileName.isEmpty() && afilename.isEmpty()) || !FXMLDoc)
        return false;
    const QString previous = FFileName;
    // Taken before FFileName changes, so it is the temporary file of the name the project had
    // until now. It is removed only after a successful write; a failed save leaves it in place.
    const QString temporary = TempFileName();
    const QString target = afilename.isEmpty() ? FFileName : afilename;
    const bool ontoOpenFile = !previous.isEmpty() && SameFile(target, previous);
    // Unless it is an export, the file written becomes the project's file.
    const bool becomesOpenFile = !IsExport || ontoOpenFile;
    if (!CheckedWriteTo(target, key, ontoOpenFile, becomesOpenFile))
        return false;

    // The new file was locked before it took its name, so another instance
    // never finds the name free; the file the project leaves is released.
    if (becomesOpenFile) {
        if (!ontoOpenFile)
            ReleaseLock();
        FFileName = target;
        FLocked = true;
        // FLocked and FFileName are already set, so this open recognises its own file and reads it
        // under the held lock. Update is false, so nothing is converted, compared or upgraded.
        if (bReopen)
            OpenVocationFromFile(FFileName, false, key, true);
    }
    if (QFileInfo::exists(temporary))
        QFile::remove(temporary);
    return true;
}

// The common path of saves, exports and copies. It turns file errors and refusals into a message
// and false, so callers change the name and the lock only after true.
bool TGUIRootContainer::CheckedWriteTo(const QString& Target, const QString& Key, bool OntoOpenFile,
                                       bool BecomesOpenFile)
{
    // Renaming over a file that another holder locks would bypass its lock.
    if (!OntoOpenFile && IsFileInUse(Target)) {
        ShowError(InUseMessage);
        return false;
    }
    try {
        // Nor may it bypass the protection of a read-only file.
        const QFileInfo existing(Target);
        if (existing.exists() && !existing.isWritable())
            throw EOrvException(SaveErrorMessage);
        // Applies the same limits as an open, and comes before the version is stamped, so a
        // refused document keeps its former CurrentVersion.
        CheckOpenedCounts(*FXMLRoot);
        FXMLRoot->Set_CurrentVersion(ProgramVersionText());
        // A file that becomes the project's file is written in the form that holds its lock; a
        // copy or an export is written without one.
        if (BecomesOpenFile)
            SaveXMLDocumentToHeldFile(Target, *FXMLDoc, Key);
        else
            SaveXMLDocumentToFile(Target, *FXMLDoc, Key);
    } catch (const EFileError&) {
        ShowError(SaveErrorMessage);
        return false;
    } catch (const EOrvException& error) {
        // Not the disk: the key settings, or a document the open would
        // refuse. Nothing was written.
        ShowError(error.Message());
        return false;
    }
    return true;
}

// Neither the open file's name nor its lock changes. The target is treated as a foreign file, so
// one that is in use is refused.
bool TGUIRootContainer::SaveCopyToFile(const QString& Target, const QString& EncrypKey)
{
    return FXMLDoc && CheckedWriteTo(Target, EncrypKey, false, false);
}

bool TGUIRootContainer::SaveVocationtoSteam(QIODevice& Stream, const QString& EncrypKey)
{
    if (!FXMLDoc)
        return false;
    // The version is stamped as in a file save, but the count limits are not checked, and a
    // writing error reaches the caller as an exception.
    FXMLRoot->Set_CurrentVersion(ProgramVersionText());
    SaveXMLDocumentToStream(Stream, *FXMLDoc, EncrypKey);
    return true;
}

QString TGUIRootContainer::TempFileName() const
{
    // A project without a file uses one fixed name in the program's folder. The folder is joined
    // without a separator, so it has to end with one.
    if (FFileName.isEmpty()) {
        const TOrvNuvApplication* app = Controller();
        const QString folder = app ? app->ApplicationPath() : ProgramFolder();
        return folder + QStringLiteral("Nouveaux") + ExtTempProject;
    }
    // A named project has its temporary file beside it, with the same base name.
    return WithoutExtension(FFileName) + ExtTempProject;
}

TXMLVocation* TGUIRootContainer::GetVocationFromBuildingKind(TOrvBuildingKind bkType) const
{
    if (!FXMLRoot)
        return nullptr;
    // Any kind other than bkProposed gives the reference building. The answer is none when the
    // list is too short.
    return FXMLRoot->VocationItem().GetItem(bkType == TOrvBuildingKind::bkProposed ? 1 : 0);
}

TXMLVocation* TGUIRootContainer::GetVocation(int Index) const
{
    return FXMLRoot ? FXMLRoot->VocationItem().GetItem(Index) : nullptr;
}

TXMLEtudeContainer* TGUIRootContainer::ReferenceStudy() const
{
    return FXMLRoot ? FXMLRoot->ReferenceStudy() : nullptr;
}

TXMLElementVokelle* TGUIRootContainer::ProjectPhase() const
{
    TXMLEtudeContainer* study = ReferenceStudy();
    return study ? study->Get_AdmProjectPhase() : nullptr;
}

// Both buildings need a finished simulation; a missing proposed building counts as not simulated.
bool TGUIRootContainer::IsSimOK() const
{
    TXMLVocation* reference = GetVocation(0);
    if (!reference || !reference->Get_SimOk())
        return false;
    TXMLVocation* proposed = GetVocation(1);
    return proposed && proposed->Get_SimOk();
}

bool TGUIRootContainer::SetNOTSimOK()
{
    TOrvNuvApplication* app = Controller();
    // While a project is loading, values are being filled in and not edited, so the simulation
    // flags stay. False tells the caller that nothing was marked.
    if ((app && app->IsProjectLoading()) || !FXMLRoot)
        return false;
    if (TXMLVocation* reference = GetVocation(0))
        reference->Set_SimOk(false);
    // For new construction the proposed building keeps its flag. IsSimOK is false all the same,
    // because it needs the reference building's flag too.
    const bool newConstruction = app && app->ProjectKind() == TOrvProjectKind::pkNewConstruction;
    if (!newConstruction)
        if (TXMLVocation* proposed = GetVocation(1))
            proposed->Set_SimOk(false);
    return true;
}

bool TGUIRootContainer::CanGenerateMeasures() const
{
    TXMLVocation* reference = GetVocation(0);
    return reference && reference->Get_CanGenerateMeasures();
}

// Withdraws the permission to generate measures and also clears the study's NoMesuresGenerated
// answer, so the two do not contradict each other.
void TGUIRootContainer::UnSetCanGenerateMeasures()
{
    if (TXMLVocation* reference = GetVocation(0)) {
        reference->Set_CanGenerateMeasures(false);
        reference->Get_Etude()->Get_NoMesuresGenerated()->Set_ValueBoolean(false);
    }
}

bool TGUIRootContainer::MesuresGenerated() const
{
    TXMLEtudeContainer* study = ReferenceStudy();
    return study && study->Get_MesuresGenerated()->ValueAsBoolean(false);
}

void TGUIRootContainer::SetMesuresGenerated(bool Value)
{
    if (TXMLEtudeContainer* study = ReferenceStudy())
        study->Get_MesuresGenerated()->Set_ValueBoolean(Value);
}

bool TGUIRootContainer::IsProjectValidated() const
{
    const TXMLElementVokelle* phase = ProjectPhase();
    const int marker = phase ? phase->Get_Validated() : 0;
    // Markers 1, 2 and 3 count as validated; 0, a missing study and any other number do not.
    return marker >= 1 && marker <= 3;
}

// Records three things together: marker 1, the submission date and the program version. Without a
// study nothing is written.
void TGUIRootContainer::SetProjectValidated()
{
    TXMLEtudeContainer* study = ReferenceStudy();
    if (!study)
        return;
    study->Get_AdmProjectPhase()->Set_Validated(1);
    // The user's short date format: exports read the date as the user sees it.
    study->Get_AdmSoumissionCreationDate()->Set_Value(DateToStr(Date(), gUserFormatSettings));
    FXMLRoot->Set_SubmittedVersion(ProgramVersionText());
}

void TGUIRootContainer::SetProjectUnValidated()
{
    TXMLEtudeContainer* study = ReferenceStudy();
    if (!study)
        return;
    // The marker and the submitted version are taken back; the submission date stays in the study.
    study->Get_AdmProjectPhase()->Set_Validated(0);
    FXMLRoot->Set_SubmittedVersion(QString());
}

void TGUIRootContainer::SetVersionInXML()
{
    if (FXMLRoot)
        FXMLRoot->Set_TeskVersion(ProgramVersionText());
}

// The project number comes first, the study's title is used when the number is empty, and the
// fixed text when both are. A project with number "A-12" is therefore shown as "A-12" even if it
// has a title.
QString TGUIRootContainer::GetProjectTitle() const
{
    TXMLEtudeContainer* study = ReferenceStudy();
    QString title = study ? study->Get_AdmProjectNo()->Get_Value() : QString();
    if (title.isEmpty() && study)
        title = study->Get_ProjectTitle()->Get_Value();
    return title.isEmpty() ? QStringLiteral("Projet sans titre") : title;
}

// A missing study answers false, so ProjectKind then gives an existing building.
bool TGUIRootContainer::IsNew() const
{
    TXMLEtudeContainer* study = ReferenceStudy();
    return study && study->Get_New()->ValueAsBoolean(false);
}

TOrvProjectKind TGUIRootContainer::ProjectKind() const
{
    return IsNew() ? TOrvProjectKind::pkNewConstruction : TOrvProjectKind::pkExistingBuilding;
}

bool TGUIRootContainer::IsCustomVocation() const
{
    TXMLVocation* reference = GetVocation(0);
    return reference && reference->Get_Index() == 999;
}

int TGUIRootContainer::GetMesureCount() const
{
    int count = 0;
    for (TXMLNode* category : ItemsFromOne(Path(GetVocation(0), {u"Mesures", u"MesureCategoryData"}))) {
        const TXMLNode* data = category->FindChildNode(u"Data");
        // Item 0 of the list is the template, so a list of 4 elements adds 3 measures and a list
        // of 1 adds none.
        const int items = data ? static_cast<int>(data->ChildElements().size()) : 0;
        if (items >= 2)
            count += items - 1;
    }
    return count;
}

// Counts the measures that pass their own auto-generation test, leaving out template categories
// and template measures. Without a building given it takes the reference one.
int TGUIRootContainer::GetAutoMesureCount(TXMLVocation* Vocation) const
{
    TXMLVocation* building = Vocation ? Vocation : GetVocation(0);
    int count = 0;
    for (TXMLNode* category : ItemsFromOne(Path(building, {u"Mesures", u"MesureCategoryData"})))
        for (TXMLNode* measure : ItemsFromOne(category->FindChildNode(u"Data"))) {
            const auto* instance = dynamic_cast<const TXMLMesure*>(measure);
            if (instance && instance->PassesAutoGenerationTest())
                ++count;
        }
    return count;
}

bool TGUIRootContainer::AreAllMesuresAccepted() const
{
    for (TXMLNode* category : ItemsFromOne(Path(GetVocation(0), {u"Mesures", u"MesureCategoryData"})))
        for (TXMLNode* measure : ItemsFromOne(category->FindChildNode(u"Data"))) {
            const TXMLNode* revision = measure->FindChildNode(u"RevisionValidate");
            // A missing RevisionValidate counts as 0. The values 0 and 10 mean not accepted, and
            // one such measure settles the answer; a project without measures answers true.
            const int value = revision ? TXMLNode::TextAsInteger(revision->Text()) : 0;
            if (value == 0 || value == 10)
                return false;
        }
    return true;
}

bool TGUIRootContainer::IsProjectAccepted() const
{
    TXMLVocation* reference = GetVocation(0);
    return reference && reference->Get_AcceptedAdm() == 3;
}

// Looks a measure up in the template's catalogue, not in the project. The answer is the Ancestor
// number, -1 for a measure found without one, and 0 for an identifier of 0 or less, a missing
// catalogue or an unknown measure. Callers have to tell -1 from 0.
int TGUIRootContainer::GetDirectParentMesure(int aMesureID) const
{
    const TOrvNuvApplication* app = Controller();
    TXMLNode* catalogue =
        app && app->TemplateRoot() ? app->TemplateRoot()->FindChildNode(u"Mesures") : nullptr;
    if (aMesureID <= 0 || !catalogue)
        return 0;
    for (TXMLNode* measure : catalogue->ChildElements()) {
        if (measure->LocalName() != u"Mesure")
            continue;
        const TXMLNode* id = measure->FindChildNode(u"ID");
        // A blank ID is passed over before it is converted, so it cannot be taken for a number.
        if (!id || id->Text().trimmed().isEmpty() || TXMLNode::TextAsInteger(id->Text()) != aMesureID)
            continue;
        const TXMLNode* ancestor = measure->FindChildNode(u"Ancestor");
        return ancestor && !ancestor->Text().trimmed().isEmpty() ? TXMLNode::TextAsInteger(ancestor->Text())
                                                                 : -1;
    }
    return 0;
}

double TGUIRootContainer::GetProjectRun() const
{
    TXMLEtudeContainer* study = ReferenceStudy();
    return study ? study->Get_ProjectRun()->ValueAsDouble(0) : 0;
}

// Only a quantity other than 0 makes the history count as filled; a history made of zero readings
// is still empty. The first such quantity in one of the five fuels ends the search.
bool TGUIRootContainer::IsHistoryEmpty() const
{
    TXMLNode* history = FXMLRoot ? FXMLRoot->FindChildNode(u"EnergyHistory") : nullptr;
    if (!history)
        return true;
    for (QStringView fuel :
         {u"ElectricityHistory", u"PropaneHistory", u"GazHistory", u"Mazout2History", u"Mazout6History"}) {
        TXMLNode* readings = history->FindChildNode(fuel);
        if (!readings)
            continue;
        for (TXMLNode* item : readings->ChildElements()) {
            if (item->LocalName() != u"DataItem")
                continue;
            const TXMLNode* quantity = item->FindChildNode(u"Quantity");
            const TXMLNode* text = quantity ? quantity->FindChildNode(u"Value") : nullptr;
            if (text && ParseNumberText(text->Text()) != 0)
                return false;
        }
    }
    return true;
}

bool TGUIRootContainer::ExistsBEMBoiler(TXMLVocation* Vocation) const
{
    TXMLVocation* building = Vocation ? Vocation : GetVocation(0);
    TXMLNode* groups = Path(building, {u"Chaudiere", u"Data"});
    if (!groups)
        return false;
    // This goes over the whole list from item 0, so a template group with ReadOnly above 0 counts
    // as well.
    for (TXMLNode* group : groups->ChildElements()) {
        const TXMLNode* readOnly = group->FindChildNode(u"ReadOnly");
        if (readOnly && TXMLNode::TextAsInteger(readOnly->Text()) > 0)
            return true;
    }
    return false;
}

bool TGUIRootContainer::HadOneHeatPumpWaterCircuit(TXMLVocation* Vocation) const
{
    return Vocation && Vocation->HasHeatPumpWaterCircuit();
}

// True as soon as one zone is heated by water. Template categories are skipped, but all zones of a
// real category are looked at, its first one included.
bool TGUIRootContainer::WaterHeatingZones(TXMLVocation* xVoc) const
{
    for (TXMLNode* category : ItemsFromOne(Path(xVoc, {u"Zones", u"ZoneCategoryData"}))) {
        TXMLNode* zones = category->FindChildNode(u"Data");
        if (!zones)
            continue;
        for (TXMLNode* zone : zones->ChildElements()) {
            const int heating = ValueId(zone, u"ZonesCVCTerminalHeatingType");
            // Perimeter type 1470 or heating type 1441 is enough by itself.
            if (ValueId(zone, u"ZonesCVCTerminalPerimHeatingType") == 1470 || heating == 1441)
                return true;
            // These three types depend on their energy: 1444 with energy 1415 counts, 1444 with
            // another energy does not.
            if ((heating == 1443 || heating == 1444 || heating == 1445) &&
                ValueId(zone, u"ZonesCVCTerminalHeatingEnergy") == 1415)
                return true;
        }
    }
    return false;
}

bool TGUIRootContainer::WaterHeatingCVC(TXMLVocation* xVoc) const
{
    for (TXMLNode* system : ItemsFromOne(Path(xVoc, {u"CVC", u"Data"}))) {
        // Preheating and humidifying count only when their energy is the matching one and they are
        // also switched on, since the energy choice can remain in a disabled section. Central
        // heating has no such switch here, so energy 1033 alone is enough.
        if (ValueId(system, u"CVCCentralPreheatingEnergy") == 1033 &&
            ValueFlag(system, u"CVCCentralPreheatingEnabled"))
            return true;
        if (ValueId(system, u"CVCCentralAirHumidifierEnergy") == 1091 &&
            ValueFlag(system, u"CVCCentralAirHumidifierEnabled"))
            return true;
        if (ValueId(system, u"CVCCentralHeatingEnergy") == 1033)
            return true;
    }
    return false;
}

TOrvSimEngine TGUIRootContainer::SimEngine() const
{
    TXMLVocation* reference = GetVocation(0);
    // Without a building the engine is seManual, which makes CrossEffects true and CanSim false.
    return reference ? reference->GetSimEngine() : TOrvSimEngine::seManual;
}

bool TGUIRootContainer::CrossEffects() const
{
    const TOrvSimEngine engine = SimEngine();
    return engine == TOrvSimEngine::seManual || engine == TOrvSimEngine::seWizard;
}

bool TGUIRootContainer::CanSim() const
{
    return SimEngine() == TOrvSimEngine::seNuv;
}

TOrvBuildingForm TGUIRootContainer::BuildingForm() const
{
    TXMLVocation* reference = GetVocation(0);
    const TOrvSimEngine engine = SimEngine();
    // The summary form serves buildings marked NoBuilding and those of the seEE4 and seWizard
    // engines; seManual without that mark keeps the normal form.
    if ((reference && reference->Get_NoBuilding()) || engine == TOrvSimEngine::seEE4 ||
        engine == TOrvSimEngine::seWizard)
        return TOrvBuildingForm::bfSummary;
    return TOrvBuildingForm::bfNormal;
}

bool TGUIRootContainer::CanSimPEBC() const
{
    TXMLVocation* reference = GetVocation(0);
    // Allowed unless the reference building forbids it, so a container without a building also
    // answers true.
    return !(reference && reference->Get_NoSimPEBC());
}

// Acts only on a root with exactly one building, so it can be called after every open without
// making a third. The copy is appended and thus becomes index 1, the place of the proposed
// building.
void TGUIRootContainer::CreateProposedBuildingXML()
{
    if (!FXMLRoot || FXMLRoot->VocationItem().Count() != 1)
        return;
    FXMLRoot->AppendDeepCopy(*FXMLRoot->VocationItem().GetItem(0));
}

// Replaces the proposed building by a fresh copy of the reference one; edits made to the proposed
// building are lost.
void TGUIRootContainer::CopyDataToProposedBuilding()
{
    if (!FXMLRoot)
        return;
    TOrvNuvApplication* app = Controller();
    // The loading flag makes SetNOTSimOK ignore the changes made by the copying, so the simulation
    // flags survive.
    if (app)
        app->SetIsProjectLoading(true);
    try {
        // CreateProposedBuildingXML acts only on a single building, so the old proposed one has to
        // go first.
        if (FXMLRoot->VocationItem().Count() > 1)
            FXMLRoot->VocationItem().Delete(1);
        CreateProposedBuildingXML();
        // The copied systems learn the zones they serve.
        if (FXMLRoot->VocationItem().Count() > 1)
            if (TXMLCVCDataContainer* systems = HvacSystemsOf(FXMLRoot->VocationItem()[1]))
                systems->RebuildAllZoneLists();
    } catch (...) {
        // The flag is taken back on failure too; left on, it would make SetNOTSimOK ignore later
        // edits.
        if (app)
            app->SetIsProjectLoading(false);
        throw;
    }
    if (app)
        app->SetIsProjectLoading(false);
}

namespace
{

// One building-wide switch of the study and the zone elements it writes.
struct BuildingOption
{
    // The study's flag element. While it is off, the row is skipped and the zones keep their own
    // values.
    QStringView Switch;
    // Study element → zone element; the number first, then the text when
    // NumberThenText, else the four values copied whole.
    std::vector<std::pair<QStringView, QStringView>> Values;
    bool NumberThenText;
    // The zone elements mirrored into the companions of the other building.
    std::vector<QStringView> Mirrored;
};

// The table is built at the first call and shared afterwards. Its rows hold string views, so the
// texts they point to have to live as long as the table does.
const std::vector<BuildingOption>& BuildingOptions()
{
    static const std::vector<BuildingOption> options = [] {
        std::vector<BuildingOption> rows;
        rows.push_back({u"cbxBasementWallsIsolation",
                        {{u"BasementWallIsolation", u"ZonesBasementWallIsolation"},
                         {u"BasementThermalFactor", u"ZonesBasementWallThermalFactor"}},
                        true,
                        {u"ZonesBasementWallIsolation"}});
        rows.push_back({u"cbxSlabOnGrade",
                        {{u"SlabOnGrade", u"ZonesSlabOnGradeIsolation"},
                         {u"SlabOnGradeThermalFactor", u"ZonesSlabOnGradeThermalFactor"}},
                        true,
                        {u"ZonesSlabOnGradeIsolation"}});
        BuildingOption windows{u"WindowsType", {}, false, {}};
        // Static because the rows keep views into these strings: a local list would leave them
        // dangling. Four kinds on four sides plus the mount type make 17 tags.
        static const QStringList windowTags = [] {
            QStringList tags;
            for (const char* kind : {"Type", "U", "SC", "CARS"})
                for (const char* side : {"N", "E", "S", "W"})
                    tags << QStringLiteral("Window") + QLatin1String(kind) + QLatin1String(side);
            tags << QStringLiteral("WindowsMountType");
            return tags;
        }();
        static const QStringList zoneTags = [] {
            QStringList tags;
            // Built in the same order as windowTags, so equal indexes form a pair: "WindowTypeN"
            // goes to "ZonesWindowTypeN".
            for (const QString& tag : windowTags)
                tags << QStringLiteral("Zones") + tag;
            return tags;
        }();
        for (qsizetype i = 0; i < windowTags.size(); ++i) {
            windows.Values.emplace_back(windowTags.at(i), zoneTags.at(i));
            windows.Mirrored.push_back(zoneTags.at(i));
        }
        rows.push_back(windows);
        rows.push_back({u"cbxWallsIsolation",
                        {{u"WallsIsolation", u"ZonesWallIsolation"}},
                        false,
                        {u"ZonesWallIsolation"}});
        rows.push_back({u"cbxRoofsIsolation",
                        {{u"RoofsType", u"ZonesRoofType"}, {u"RoofsIsolation", u"ZonesRoofIsolation"}},
                        false,
                        {u"ZonesRoofType"}});
        return rows;
    }();
    return options;
}

TXMLElementVokelle* ZoneValue(TXMLNode* Zone, QStringView Tag)
{
    return dynamic_cast<TXMLElementVokelle*>(Zone->ChildNode(Tag));
}

// Template categories are left out, but the first zone of each real category is included, so the
// building options reach it too.
std::vector<TXMLNode*> ZonesOf(TXMLNode* Building)
{
    std::vector<TXMLNode*> zones;
    for (TXMLNode* category : ItemsFromOne(Path(Building, {u"Zones", u"ZoneCategoryData"})))
        if (TXMLNode* data = category->FindChildNode(u"Data"))
            for (TXMLNode* zone : data->ChildElements())
                zones.push_back(zone);
    return zones;
}

}  // namespace

// Writes the study's building-wide choices into the zones of one building, for each option that is
// switched on. After a change to the reference building, the values are also carried to the
// matching zones of the proposed one, within the limits tested below.
void TGUIRootContainer::UpdateBuildingOptions(TOrvBuildingKind BuildingKind)
{
    TXMLVocation* building = GetVocationFromBuildingKind(BuildingKind);
    if (!building)
        return;
    TXMLNode* study = building->Get_Etude();
    TXMLVocation* proposed = GetVocation(1);
    TXMLNode* proposedStudy = proposed ? proposed->Get_Etude() : nullptr;
    const std::vector<TXMLNode*> zones = ZonesOf(building);
    for (const BuildingOption& option : BuildingOptions()) {
        if (!ValueFlag(study, option.Switch))
            continue;
        // A proposed building whose own switch is on has its own building-wide choice and is not
        // overwritten. A change made to the proposed building is never carried back to the
        // reference.
        const bool mirror = BuildingKind == TOrvBuildingKind::bkReference && proposed &&
                            !ValueFlag(proposedStudy, option.Switch);
        for (TXMLNode* zone : zones) {
            for (const auto& [from, to] : option.Values) {
                const TXMLElementVokelle* source = Value(study, from);
                TXMLElementVokelle* target = ZoneValue(zone, to);
                if (!source || !target)
                    continue;
                if (option.NumberThenText) {
                    target->Set_ValueDouble(source->Get_ValueDouble());
                    target->Set_Value(source->Get_Value());
                } else {
                    target->CopyValuesFrom(*source);
                }
            }
            if (!mirror)
                continue;
            for (QStringView tag : option.Mirrored) {
                TXMLElementVokelle* element = ZoneValue(zone, tag);
                auto* companion = dynamic_cast<TXMLElementVokelle*>(FindCompanion(element, proposed));
                // An element marked PropChanged in the proposed building keeps its value; the
                // others receive all four values of the reference zone's element.
                if (element && companion && !companion->Get_PropChanged())
                    companion->SetAllValues(element->Get_Value(), element->Get_PEBCValue(),
                                            element->Get_ValueDouble(), element->Get_PEBCValueDouble());
            }
        }
    }
}

// Copies a zone category, for instance from another project or the template, into both buildings
// and answers the reference building's copy. None means that there is no category or building, or
// that the category is already there.
TXMLNode* TGUIRootContainer::ImportZoneCategory(TXMLNode* xZoneCat)
{
    TXMLVocation* reference = GetVocation(0);
    if (!reference || !xZoneCat)
        return nullptr;
    TXMLNode* categories = reference->Get_Zones()->ChildNode(u"ZoneCategoryData");
    // Index identifies a category within a building, so a second one with the same number is
    // refused before anything is changed.
    const int index = xZoneCat->ChildInteger(u"Index");
    for (TXMLNode* category : categories->ChildElements())
        if (category->ChildInteger(u"Index") == index)
            return nullptr;

    // A category lies under its building's Zones/ZoneCategoryData.
    TXMLNode* source = xZoneCat->ParentNode();
    // The first parent is ZoneCategoryData, the second Zones and the third the building. A
    // category detached from such a tree leaves source null, and the name in brackets is then
    // empty.
    source = source ? source->ParentNode() : nullptr;
    source = source ? source->ParentNode() : nullptr;
    const bool english = VeltaLocalizer().GetCurrentLangueID() == TKestoLangue::klEN;
    const QString sourceName =
        source ? source->ChildText(english ? u"DisplayNameEn" : u"DisplayName") : QString();

    TXMLNode* copy = categories->AppendDeepCopy(*xZoneCat);
    // The origin is added to the name: "Bureaux" taken from the building "École" becomes "Bureaux
    // [École]".
    copy->SetChildText(u"DisplayName", copy->ChildText(u"DisplayName") + QStringLiteral(" [") + sourceName +
                                           QStringLiteral("]"));
    if (TXMLNode* zones = copy->FindChildNode(u"Data")) {
        // Only the first zone, the template, is kept; the source's real zones are not imported.
        // The vector is a snapshot, so it is shortened along with the list.
        std::vector<TXMLNode*> items = zones->ChildElements();
        while (items.size() > 1) {
            zones->DeleteChild(items.back());
            items.pop_back();
        }
    }
    ApplyTemplateDefaults(*copy, IsNew());
    // The proposed building receives a copy of the finished category, already renamed, emptied and
    // given its defaults, so both buildings start from the same content.
    if (TXMLVocation* proposed = GetVocation(1))
        proposed->Get_Zones()->ChildNode(u"ZoneCategoryData")->AppendDeepCopy(*copy);
    return copy;
}
