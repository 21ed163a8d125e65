/*
 * Holds the process-wide controller and what it shares between projects: the template document
 * with its value lists, the hints, the settings and the engine project. The constructor reads the
 * marker files, command line and settings; Initialize must follow to load the template, from which
 * LoadLists and InitMoteur then fill the lists and the engine. SetNuvApplication publishes the
 * controller, its engine and its measure services through global pointers, and the destructor
 * withdraws them. The rest answers callers from that state: help pages opened through the desktop,
 * a stack of screen cursors, event forwarding, and values looked up for the template's formulas.
 */
#include "document/controller/nuv_application.h"

#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_measure_services.h"
#include "document/core/document_dialogs.h"
#include "document/core/project_file_codec.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/value_lists.h"
#include "framework/app/command_line.h"
#include "framework/app/kesto_application.h"
#include "framework/app/velta_application.h"
#include "framework/base/engine_program.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/var_convert.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cmath>

namespace
{

// The static is made at the first call and starts out null, so NuvApplication returns null until
// SetNuvApplication fills it.
std::unique_ptr<TOrvNuvApplication>& Instance()
{
    static std::unique_ptr<TOrvNuvApplication> instance;
    return instance;
}

// Only the presence of the file counts, in any letter case; its content is not read.
bool FileOfFolderExists(const QString& Folder, QStringView Name)
{
    return !FindFileCaseInsensitive(Folder, Name.toString()).isEmpty();
}

QString Caption(const TResStringRec& rec)
{
    return VeltaLocalizer().GetRessString(rec);
}

// The engine's reference city of a localisation of the template.
int ReferenceCity(int Localisation)
{
    // Pairs of localisation and city: localisation 4 gives city 7. A number without a pair, such
    // as 2, falls through to 0.
    static const std::pair<int, int> cities[] = {{1, 6},   {3, 11}, {4, 7},  {5, 8},  {6, 1},
                                                 {7, 2},   {8, 10}, {9, 14}, {10, 4}, {11, 13},
                                                 {12, 12}, {13, 3}, {14, 5}, {15, 9}};
    for (const auto& [localisation, city] : cities)
        if (localisation == Localisation)
            return city;
    return 0;
}

// Halves round away from zero: 0.125 becomes 12.5, then 13, then 0.13.
double RoundTo2(double Value)
{
    return std::round(Value * 100) / 100;
}

// A page of the help: a relative path that stays inside the help folder.
bool IsBareRelativePath(const QString& Path)
{
    // The colon test refuses drive letters and URL schemes, which isAbsolutePath alone does not
    // catch on every platform.
    if (Path.isEmpty() || QDir::isAbsolutePath(Path) || Path.contains(u':'))
        return false;
    // Only a whole piece counts: "a/../b" is refused while "a..b/c" passes. Backslashes are not
    // split here, so the caller turns them into slashes first.
    for (const QString& piece : Path.split(u'/'))
        if (piece == u"..")
            return false;
    return true;
}

// The settings GetZoneValue can answer, spelled as the element names of the template.
const QStringList& ZoneValueNames()
{
    static const QStringList names{QStringLiteral("AirNeuf"), QStringLiteral("ChargesPrises"),
                                   QStringLiteral("DensiteOcc"), QStringLiteral("EclairageInt"),
                                   QStringLiteral("HauteurMur")};
    return names;
}

// Every element named Tag below Node, in document order.
void CollectElements(TXMLNode* Node, QStringView Tag, std::vector<TXMLNode*>& Found)
{
    // Node itself is not tested and must not be null. Adding a child before going into it gives
    // document order, and a match is still searched for further matches inside it.
    for (TXMLNode* child : Node->ChildElements()) {
        if (child->LocalName() == Tag)
            Found.push_back(child);
        CollectElements(child, Tag, Found);
    }
}

QString ChildTextOf(const TXMLNode* Node, QStringView Tag)
{
    // A null Node and a missing child both give an empty text, so callers can chain lookups
    // without testing each step.
    const TXMLNode* child = Node ? Node->FindChildNode(Tag) : nullptr;
    return child ? child->Text() : QString();
}

}  // namespace

TOrvNuvEnvironment TOrvNuvEnvironment::OfProcess()
{
    TOrvNuvEnvironment environment;
    // The leading "::" is needed: inside the struct the plain name would mean the ProgramFolder
    // member, not the free function.
    environment.ProgramFolder = ::ProgramFolder();
    environment.Arguments = ProcessArguments();
    // completeBaseName drops only the last suffix, so "a.b.exe" gives "a.b.INI".
    environment.SettingsName = QFileInfo(GetModuleFullName()).completeBaseName() + QStringLiteral(".INI");
    return environment;
}

// Does not publish the controller; SetNuvApplication does that. The measure services receive a
// reference to a controller still being built, so its later members do not exist yet at that
// point.
TOrvNuvApplication::TOrvNuvApplication(const TOrvNuvEnvironment& Environment)
    : FEngine(NewEngineServices()), FMeasureServices(std::make_unique<TOrvNuvMeasureServices>(*this)),
      FMessageDoc(std::make_unique<TXMLDocument>())
{
    FEngine->MakeProject(TOrvProjectType::ptUndefined, {TOrvRuleType::rtGistol2});
    FApplicationPath = IncludeTrailingPathDelimiter(Environment.ProgramFolder);
    FAdminModeAllowed = FileOfFolderExists(FApplicationPath, AdminModeMarker);
    FPrevalidationAllowed = FileOfFolderExists(FApplicationPath, PrevalidationMarker);
    FValidationModeAllowed = FileOfFolderExists(FApplicationPath, ValidationModeMarker);
    FDerogationAllowed = FileOfFolderExists(FApplicationPath, DerogationMarker);
    // The two modes start differently: admin mode is on as soon as its marker exists, while
    // validation mode starts off even where it is allowed.
    FValidationMode = false;
    FAdminMode = FAdminModeAllowed;
    ReadCommandLine(Environment.Arguments);
    // Needs FApplicationPath, so it comes after the path is set.
    FParameters = std::make_unique<TOrvParameters>(FApplicationPath, Environment.SettingsName);
    InitCurrents();
}

// Takes things down in dependency order: the project closes while the engine, template and
// settings still exist. A global pointer is cleared only if it still points to this controller, so
// destroying one that was never installed leaves the installed one in place.
TOrvNuvApplication::~TOrvNuvApplication()
{
    CloseProject();
    if (OrvDocumentHost() == this)
        SetOrvDocumentHost(nullptr);
    if (PmeApplicationServices() == this)
        SetPmeApplicationServices(nullptr);
    if (FEngine && InstalledReferenceData() == FEngine.get())
        SetReferenceData(nullptr);
    if (InstalledMeasureServices() == FMeasureServices.get())
        SetMeasureServices(nullptr);
    FHints.reset();
    InitCurrents();
    // Points into FTemplateDoc, so it is cleared before that document is freed.
    FTemplateRoot = nullptr;
    FTemplateDoc.reset();
    FEngine.reset();
    FParameters.reset();
    ClearLists();
    FMessageDoc.reset();
    FValidationDoc.reset();
}

void TOrvNuvApplication::ReadCommandLine(const QStringList& Arguments)
{
    // The first argument is the project to load unless it is a switch; a switch there is dropped,
    // whatever it says.
    if (!Arguments.isEmpty()) {
        FProjectAutoLoaded = Arguments.at(0);
        if (IsSwitchArgument(FProjectAutoLoaded))
            FProjectAutoLoaded.clear();
    }
    if (Arguments.size() >= 2) {
        const QString second = Arguments.at(1);
        // mid(1) removes the switch character, and the rest must be "CAQ" in any case. Only the
        // second position is looked at.
        FCalculateAndQuit =
            IsSwitchArgument(second) && second.mid(1).compare(u"CAQ", Qt::CaseInsensitive) == 0;
    }
}

// Both programs must be found in the engine folder; one alone counts as no engine. Reads
// FParameters, so it needs the settings to be loaded.
bool TOrvNuvApplication::IsEnginePresent() const
{
    const QString folder = FParameters->DOEPath();
    return !FindEngineProgram(folder, QStringLiteral("doebdl")).isEmpty() &&
           !FindEngineProgram(folder, QStringLiteral("doesim")).isEmpty();
}

bool TOrvNuvApplication::Initialize(TXMLNodeFactory RootClass, TOrvFlavour Flavour, const QString& FilesPath)
{
    const QString folder = IncludeTrailingPathDelimiter(FilesPath.isEmpty() ? FApplicationPath : FilesPath);
    FFlavour = Flavour;
    // Without a class from the caller the root is bound as a plain node, a case LoadLists allows
    // for.
    FRootClass = RootClass ? RootClass : &TXMLNodeFactoryOf<TXMLNode>;

    const QString vocationFile = FindFileCaseInsensitive(folder, QStringLiteral("Vocation.xml"));
    const QString hintsFile = FindFileCaseInsensitive(folder, QStringLiteral("Hints.xml"));
    // Both files are looked for before either is read, so a missing one leaves the hints, template
    // and lists of an earlier call untouched. The flavour and root class have already changed by
    // then.
    const bool complete = !vocationFile.isEmpty() && !hintsFile.isEmpty();
    if (complete) {
        FEnginePresent = IsEnginePresent();

        // Built in a local and moved in only once active, so an exception during loading keeps the
        // previous catalogue.
        auto hints = std::make_unique<TXMLHintsDoc>(hintsFile);
        if (!FilesPath.isEmpty())
            hints->ChangePath(FilesPath);
        hints->SetActive(true);
        FHints = std::move(hints);

        // New projects are parsed from this text: the template file is read
        // (and deciphered) once.
        QByteArray text = ReadProjectFileText(vocationFile);
        // Parsed into a new document for the same reason: a load error leaves the previous
        // template and its root usable.
        auto document = std::make_unique<TXMLDocument>();
        document->LoadFromBytes(text);
        FTemplateText = std::move(text);
        // Replacing FTemplateDoc frees the old nodes, so the old root pointer is dropped first. It
        // stays null if binding the new root throws.
        FTemplateRoot = nullptr;
        FTemplateDoc = std::move(document);
        FTemplateRoot = FTemplateDoc->DocumentElementWith(FRootClass, u"Root");

        // AddList refuses a name already present, so a second Initialize would fail here without
        // the clearing.
        ClearLists();
        LoadLists();
        // Acts only the first time: a later Initialize replaces the template but does not reload
        // the engine libraries.
        InitMoteur(FTemplateRoot->FindChildNode(u"Moteur"));
    }

    const QString validationFile =
        FindFileCaseInsensitive(FApplicationPath, QStringLiteral("validation.xml"));
    // Runs even when the template is incomplete. Clearing first means a missing file leaves no
    // validation document from an earlier call.
    FValidationDoc.reset();
    if (!validationFile.isEmpty())
        FValidationDoc = LoadValidationDocument(validationFile);
    return complete;
}

void TOrvNuvApplication::LoadLists()
{
    TXMLNode* node = FTemplateRoot ? FTemplateRoot->FindChildNode(u"Ressources") : nullptr;
    if (!node)
        return;
    // A root bound before the programme classes were installed holds plain
    // nodes: the lists are then read from a copy bound with their classes.
    TXMLDocument copy;
    // A failed cast means the node is not of the programme class, and the typed getters below need
    // that class.
    auto* resources = dynamic_cast<TXMLRessources*>(node);
    if (!resources) {
        // resources then points into copy, which therefore has to live until the last entry has
        // been read.
        copy.LoadFromBytes(node->XmlText().toUtf8());
        resources = copy.DocumentElementAs<TXMLRessources>(u"Ressources");
    }
    if (!resources->FindChildNode(u"Lists"))
        return;
    TXMLLists* lists = resources->Get_Lists()->Get_ItemLists();
    for (int i = 0; i < lists->Count(); ++i) {
        TXMLItemList* item = lists->Get_Item(i);
        auto list = std::make_unique<TOrvItemList>(item->Get_Name());
        list->SetDefaultID(item->Get_DefaultID());
        TXMLListDataList* entries = item->Get_ListData();
        for (int j = 0; j < entries->Count(); ++j) {
            TXMLListData* data = entries->Get_Item(j);
            list->AddItem(data->Get_ID(), data->Get_Description(), data->Get_DescriptionEn(),
                          data->Get_ReplacedByID());
        }
        // Read before the call because the order in which arguments are evaluated is not fixed:
        // list could already be moved from when Name() is called.
        const QString name = list->Name();
        AddList(name, std::move(list));
    }
}

// Takes ownership of Lst, which is freed if the name is refused. "Murs" and "MURS" count as the
// same name.
void TOrvNuvApplication::AddList(const QString& ListName, std::unique_ptr<TOrvItemList> Lst)
{
    for (const auto& [name, list] : m_Lists)
        if (name.compare(ListName, Qt::CaseInsensitive) == 0)
            throw EOrvException(QStringLiteral("Erreur, 2 listes avec le meme nom "));
    m_Lists.emplace_back(ListName, std::move(Lst));
}

void TOrvNuvApplication::ClearLists()
{
    m_Lists.clear();
}

TOrvItemList* TOrvNuvApplication::FindListByName(const QString& Name) const
{
    // The pointer stays valid when other lists are added, since the vector moves only the owning
    // pointers. ClearLists, and so a new Initialize, invalidates it.
    for (const auto& [name, list] : m_Lists)
        if (name.compare(Name, Qt::CaseInsensitive) == 0)
            return list.get();
    return nullptr;
}

TOrvItemList* TOrvNuvApplication::GetListByName(const QString& Name) const
{
    if (TOrvItemList* list = FindListByName(Name))
        return list;
    ShowMessageDlg(Caption(STRListe) + Name + Caption(STREstInexistante), TMsgDlgType::mtInformation,
                   {TMsgDlgBtn::mbOK});
    return nullptr;
}

QString TOrvNuvApplication::TemplateVersion() const
{
    const TXMLNode* version = FTemplateRoot ? FTemplateRoot->FindChildNode(u"Version") : nullptr;
    return version ? version->Text() : QString();
}

TXMLNode* TOrvNuvApplication::OpenProjectRoot() const
{
    return FProject ? FProject->XMLRoot() : nullptr;
}

IOrvPmePrevalidationItems* TOrvNuvApplication::PrevalidationItems()
{
    TXMLVocationContainer* root = FProject ? FProject->XMLRoot() : nullptr;
    // The cast gives null if the node is of another class, so callers must test the result even
    // with a project open.
    return root ? dynamic_cast<TXMLPrevalidationItems*>(root->Get_PrevalidationItems()) : nullptr;
}

void TOrvNuvApplication::SetDisplayingData(bool v)
{
    // The control parameters are told of each change as well, so change the display state through
    // this method rather than through either count alone.
    NuvControlParameters().SetDisplayingData(v);
    CountNesting(FDisplayingData, v, "DisplayingData");
}

void TOrvNuvApplication::HandleEvents(void* Sender, TOrvApplicationEvents AppEvents)
{
    // Each handler is tested first because calling an empty std::function throws
    // std::bad_function_call.
    if (AppEvents.Contains(TOrvApplicationEvent::aeProjectChanged) && FOnDataChange)
        FOnDataChange(Sender);
    if (AppEvents.Contains(TOrvApplicationEvent::aeSimDataChanged) && FOnSimDataChange)
        FOnSimDataChange(Sender);
}

void TOrvNuvApplication::MeasureDataChange(void* Sender)
{
    if (FOnMeasureDataChange)
        FOnMeasureDataChange(Sender);
}

void TOrvNuvApplication::SetCursor(TOrvCursor cur)
{
    IKestoDesktop& desktop = KestoDesktop();
    // Saves the cursor actually on screen, so calls nest: from the default, curWait then curDOE
    // leaves default and hourglass on the stack, and two RestoreCursor calls bring them back in
    // reverse. Each call needs its own RestoreCursor.
    m_Cursors.push_back(desktop.ScreenCursor());
    switch (cur) {
    case TOrvCursor::curWait:
        desktop.SetScreenCursor(crHourGlass);
        break;
    case TOrvCursor::curNormal:
        desktop.SetScreenCursor(crDefault);
        break;
    case TOrvCursor::curDOE:
        desktop.SetScreenCursor(crDOE);
        break;
    }
}

void TOrvNuvApplication::RestoreCursor()
{
    if (m_Cursors.empty())
        return;
    KestoDesktop().SetScreenCursor(m_Cursors.back());
    m_Cursors.pop_back();
}

QString TOrvNuvApplication::HelpDocument() const
{
    // No compiled-help viewer exists here: the guide comes as a document
    // that the desktop opens.
    const QString base = QFileInfo(MethodologyGuideFileName.toString()).completeBaseName();
    // The order is the preference: an HTML guide wins over a PDF when both are there.
    for (const char* extension : {".html", ".htm", ".pdf"}) {
        const QString found = FindFileCaseInsensitive(FApplicationPath, base + QLatin1String(extension));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

bool TOrvNuvApplication::OpenHelpUrl(const QString& Document, const QString& Fragment)
{
    if (Document.isEmpty())
        return false;
    // The fragment is set separately, so a "#" in the file name stays part of the path instead of
    // starting an anchor.
    QUrl url = QUrl::fromLocalFile(Document);
    if (!Fragment.isEmpty())
        url.setFragment(Fragment);
    return KestoDesktop().OpenUrl(url);
}

bool TOrvNuvApplication::ShowHelp(int TopicID)
{
    // The topic number becomes the anchor: 12 opens the guide at "#12", and a number below 1 opens
    // it at its start. False without a guide.
    return OpenHelpUrl(HelpDocument(), TopicID < 1 ? QString() : QString::number(TopicID));
}

bool TOrvNuvApplication::ShowHelp(const QString& TopicURL)
{
    const QString document = HelpDocument();
    if (TopicURL.isEmpty())
        return OpenHelpUrl(document, {});
    // A page of the help beside the guide, with an optional anchor.
    QString page = TopicURL;
    // Done before the path check, which splits on "/" only; otherwise "..\" would go unnoticed.
    // For example "pages\mur.htm#r2" becomes page "pages/mur.htm" with anchor "r2".
    page.replace(u'\\', u'/');
    QString fragment;
    const qsizetype hash = page.indexOf(u'#');
    if (hash >= 0) {
        fragment = page.mid(hash + 1);
        page.truncate(hash);
    }
    // An anchor alone, such as "#r2", leaves an empty page and is refused here too.
    if (document.isEmpty() || !IsBareRelativePath(page))
        return false;
    const QString file = QFileInfo(document).absolutePath() + u'/' + page;
    if (!QFileInfo::exists(file))
        return false;
    return OpenHelpUrl(file, fragment);
}

// Tries the local page, then the external address, then the topic number. The first one filled in
// decides the result: if it cannot be opened, the next is not tried.
bool TOrvNuvApplication::ShowHelp(TXMLHelpTopic* Aide)
{
    if (!Aide) {
        ShowMessageDlg(Caption(STRAucuneAideAdditionnelle), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    const QString local = Aide->Get_LocalURL();
    if (!local.isEmpty())
        return ShowHelp(local);
    const QString external = Aide->Get_ExternalURL();
    if (!external.isEmpty()) {
        // Opened only as a web address or as a document of the program
        // folder named bare: never as a program or a path elsewhere.
        const QUrl url(external);
        // QUrl stores the scheme in lower case, so "HTTP" matches too. An address without a host
        // is refused.
        if (url.scheme() == u"http" || url.scheme() == u"https")
            return !url.host().isEmpty() && KestoDesktop().OpenUrl(url);
        if (external.contains(u'/') || external.contains(u'\\') || external.contains(u':') ||
            external == u"." || external == u"..")
            return false;
        const QString file = FindFileCaseInsensitive(FApplicationPath, external);
        // The suffix is that of the file found on disk, and must be one of the listed document
        // types.
        const QString suffix = QFileInfo(file).suffix().toLower();
        static const QStringList documents{QStringLiteral("html"), QStringLiteral("htm"),
                                           QStringLiteral("pdf"), QStringLiteral("txt"),
                                           QStringLiteral("rtf")};
        if (file.isEmpty() || !documents.contains(suffix))
            return false;
        return KestoDesktop().OpenUrl(QUrl::fromLocalFile(file));
    }
    const int helpID = Aide->Get_HelpID();
    // Unlike ShowHelp(int), which opens the guide at its start, a number below 1 opens nothing
    // here.
    return helpID >= 1 ? ShowHelp(helpID) : false;
}

void TOrvNuvApplication::SetProjectKind(TOrvProjectKind v)
{
    FProjectKind = v;
    NuvControlParameters().SetProjectKind(v);
}

// Also switches which slot CurrentCVCA, CurrentZone, CurrentChiller and CurrentBoiler return.
void TOrvNuvApplication::SetBuildingKind(TOrvBuildingKind v)
{
    FBuildingKind = v;
    NuvControlParameters().SetBuildingKind(v);
}

// Sets the global project type only; the engine project is not remade, which is the work of
// ResetMoteur.
void TOrvNuvApplication::SetMoteurMode(bool bNewConst)
{
    gProjectType = Get_EngineProjectTypeByParam(bNewConst);
}

QString TOrvNuvApplication::TemplateModuleLibraryText() const
{
    return ChildTextOf(FTemplateRoot ? FTemplateRoot->FindChildNode(u"Moteur") : nullptr, u"REFGLIB");
}

TOrvProjectType TOrvNuvApplication::Get_EngineProjectTypeByParam(bool NewConstruction)
{
    return NewConstruction ? TOrvProjectType::ptNewConstruction : TOrvProjectType::ptExistingBuilding;
}

IOrvMeasureServices& TOrvNuvApplication::NuvMeasureServices() const
{
    return *FMeasureServices;
}

bool TOrvNuvApplication::InitMoteur(TXMLNode* XMLMoteur)
{
    // The flag is set only at the very end, so an attempt that throws is made again by the next
    // call.
    if (m_bEngineInitialized)
        return true;
    // With no application object, or one of another class, the cast gives null and the libraries
    // are loaded one by one below.
    const auto* velta = dynamic_cast<const TVeltaApplication*>(gKestoApplication);
    if (velta && velta->App() == TVeltaApplicationApp::vaaTamsel_Tarvik) {
        FEngine->LoadResourceLibraries();
    } else {
        struct Library
        {
            const char* File;
            QStringView Tag;
            TOrvEngineLibrary Target;
        };
        static const Library libraries[] = {
            {"doelib.txt", u"DOELIB", TOrvEngineLibrary::elDOE2Input},
            {"varlib.txt", u"VARLIB", TOrvEngineLibrary::elVariables},
            {"RatesLib.txt", u"RATELIB", TOrvEngineLibrary::elRates},
        };
        // A file in the program folder takes precedence over the template's text for that library.
        // With neither, the engine is given an empty stream.
        for (const Library& library : libraries) {
            const QString file = FindFileCaseInsensitive(FApplicationPath, QString::fromLatin1(library.File));
            QFile stream(file);
            if (!file.isEmpty() && stream.open(QIODevice::ReadOnly)) {
                FEngine->LoadLibrary(library.Target, stream);
                continue;
            }
            QByteArray text = ChildTextOf(XMLMoteur, library.Tag).toUtf8();
            // The buffer reads directly from text, so text must outlive it.
            QBuffer buffer(&text);
            buffer.open(QIODevice::ReadOnly);
            FEngine->LoadLibrary(library.Target, buffer);
        }
    }
    MakeEngineSpaces();
    m_bEngineInitialized = true;
    return true;
}

// Shared by InitMoteur and ResetMoteur: sets the folders of the current engine project, then makes
// and links its reference and proposed spaces. The controller keeps plain pointers to the spaces
// and does not delete them.
void TOrvNuvApplication::MakeEngineSpaces()
{
    FEngine->InitVar();
    FEngine->SetEngineFolder(TOrvCalculationType::ctDOE2,
                             IncludeTrailingPathDelimiter(FParameters->DOEPath()));
    FEngine->SetLibraryFolder(FApplicationPath);
    FEngineSpaceRef = FEngine->NewSpace(TOrvBuildingKind::bkReference);
    FEngineSpaceProp = FEngine->NewSpace(TOrvBuildingKind::bkProposed);
    FEngine->LinkSpaces(FEngineSpaceRef, FEngineSpaceProp);
}

bool TOrvNuvApplication::ResetMoteur(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes)
{
    // The spaces are made in the rtGistol2 rule, whatever the caller asks.
    RuleTypes.Include(TOrvRuleType::rtGistol2);
    // Cleared before the project is remade, so no pointer to a space of the old project remains if
    // MakeProject throws.
    FEngineSpaceRef = nullptr;
    FEngineSpaceProp = nullptr;
    FEngine->MakeProject(ProjectType, RuleTypes);
    MakeEngineSpaces();
    return true;
}

bool TOrvNuvApplication::UpdateFileIsValid() const
{
    // ufPropFoncier is left out on purpose of the rule: a file with that flag alone still counts
    // as valid.
    for (TOrvUpdateFlag flag : {TOrvUpdateFlag::ufVocationChange, TOrvUpdateFlag::ufHVACSharing,
                                TOrvUpdateFlag::ufError, TOrvUpdateFlag::ufCF_CR_Option})
        if (FUpdateFlags.Contains(flag))
            return false;
    return true;
}

void TOrvNuvApplication::InitCurrents()
{
    // Each array has a slot for the proposed building (1) and one for other kinds (0). The nodes
    // are not owned, so resetting frees nothing.
    FCurrentCVCAs.fill(nullptr);
    FCurrentZones.fill(nullptr);
    FCurrentChillers.fill(nullptr);
    FCurrentBoilers.fill(nullptr);
}

void TOrvNuvApplication::ShowValueError(const QStringList& Parts) const
{
    // Joined without a separator, so any spacing must come from the captions themselves.
    ShowMessageDlg(Parts.join(QString()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

void TOrvNuvApplication::GetVocationValue(const QString& Name, const QString& VocXMLID,
                                          const QString& LocalisationXMLID, QVariant& Value, bool& Handled)
{
    // Text that is not a number counts as localisation 0, which gives city 0.
    const int city = ReferenceCity(VarToIntDef(LocalisationXMLID, 0));
    Value = 0;
    try {
        if (Name.compare(u"RToit", Qt::CaseInsensitive) == 0) {
            gProjectType = TOrvProjectType::ptNewConstruction;
            // Value is assigned only after the engine calls return, so it is still 0 if they
            // throw. The project type set above is global and stays at new construction
            // afterwards.
            Value = RoundTo2(FEngine->GetRoofIsolation(OrvReference::pvQuebec, FEngine->GetQuebecRegion(city),
                                                       OrvReference::chsElectricity, OrvReference::rTypeIII));
        } else if (Name.compare(u"RMur", Qt::CaseInsensitive) == 0) {
            gProjectType = TOrvProjectType::ptNewConstruction;
            Value = RoundTo2(FEngine->GetWallIsolation(OrvReference::pvQuebec, FEngine->GetQuebecRegion(city),
                                                       OrvReference::chsElectricity));
        }
        Handled = true;
    } catch (const EOrvException&) {
        // Only EOrvException is turned into a message; other exceptions reach the caller.
        Handled = false;
    }
    if (!Handled || Value.isNull())
        ShowValueError({Caption(STRErreurVocid), VocXMLID, Caption(STRNom2), Name, Caption(STRNonTrait)});
}

void TOrvNuvApplication::GetZoneValue(const QString& Name, const QString& VocXMLID,
                                      const QString& LocalisationXMLID, const QString& ZoneXMLID,
                                      QVariant& Value, bool& Handled)
{
    Q_UNUSED(LocalisationXMLID);
    // Starts null so that a gap at any step (building, setting name, zone or element) ends in the
    // message below.
    Value = QVariant();
    try {
        TXMLNode* building = nullptr;
        if (FTemplateRoot)
            for (TXMLNode* item : FTemplateRoot->ChildElements())
                if (item->LocalName() == u"VocationItem" &&
                    TXMLNode::TextAsInteger(ChildTextOf(item, u"Index")) == VarToIntDef(VocXMLID, 0)) {
                    // Index is compared as a number, and the first matching building is kept.
                    building = item;
                    break;
                }
        // Finding the position gives the template's own spelling: "AIRNEUF" finds 0, and so the
        // element "AirNeuf".
        qsizetype known = -1;
        for (qsizetype i = 0; i < ZoneValueNames().size() && known < 0; ++i)
            if (ZoneValueNames().at(i).compare(Name, Qt::CaseInsensitive) == 0)
                known = i;
        TXMLNode* zones = building ? building->FindChildNode(u"Zones") : nullptr;
        if (zones && known >= 0) {
            std::vector<TXMLNode*> items;
            CollectElements(zones, u"DataItem", items);
            // The zone Id is compared as text, so "01" does not match "1". The items come from any
            // depth below Zones.
            for (TXMLNode* zone : items)
                if (ChildTextOf(zone, u"Id") == ZoneXMLID) {
                    const TXMLNode* setting = zone->FindChildNode(ZoneValueNames().at(known));
                    // Text that is not a number gives 0, which is a value and not null, so it
                    // brings no message.
                    if (setting)
                        Value = VarToFloatDef(setting->Text(), 0);
                    // Stops at the first zone with this Id, even if it lacks the setting.
                    break;
                }
        }
        Handled = true;
    } catch (const EOrvException&) {
        Handled = false;
    }
    // A null Value brings the message but leaves Handled true, so callers must look at both.
    if (!Handled || Value.isNull())
        ShowValueError({Caption(STRErreurGetzonevalueVocid), VocXMLID, Caption(STRZone1), ZoneXMLID,
                        Caption(STRNom2), Name, Caption(STRNonTrait)});
}

TOrvNuvApplication* NuvApplication()
{
    return Instance().get();
}

TOrvNuvApplication& CreateNuvApplication(const TOrvNuvEnvironment& Environment)
{
    // The new controller is complete before the old one is freed: if its constructor throws, the
    // old one stays installed, and for a moment both exist.
    SetNuvApplication(std::make_unique<TOrvNuvApplication>(Environment));
    return *Instance();
}

void SetNuvApplication(std::unique_ptr<TOrvNuvApplication> Application)
{
    // unique_ptr stores the new pointer before deleting the old controller, so during the old
    // destructor NuvApplication already returns the new one, or null. That destructor clears the
    // global pointers, which is why they are set only afterwards.
    Instance() = std::move(Application);
    if (Instance()) {
        SetOrvDocumentHost(Instance().get());
        SetPmeApplicationServices(Instance().get());
        // The engine and measure services belong to the controller, so these pointers are valid
        // only as long as it lives.
        SetReferenceData(&Instance()->Engine());
        SetMeasureServices(&Instance()->NuvMeasureServices());
    }
}

void FreeNuvApplication()
{
    // The destructor closes the project and withdraws the global pointers, so nothing more is
    // needed here, and a second call does nothing.
    Instance().reset();
}
