#pragma once

#include "document/controller/hints_document.h"
#include "document/controller/nuv_extensions.h"
#include "document/controller/parameters.h"
#include "document/controller/validation_document.h"
#include "document/core/control_parameters.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/item_list.h"
#include "document/core/nuv_exception.h"
#include "document/core/xml_node.h"
#include "framework/base/kesto_desktop.h"
#include "framework/base/orv_types.h"
#include "framework/base/sim_types.h"
#include "framework/localization/static_declaration.h"
#include "models/modules/base/pme_services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class TGUIRootContainer;
class TOrvProjectKindRules;
class TOrvPmeMainProject;
class TOrvNuvMeasureServices;
class IOrvMeasureServices;

// Problems met while a file is read.
enum class TOrvUpdateFlag
{
    ufPropFoncier,
    ufVocationChange,
    ufHVACSharing,
    ufError,
    ufCF_CR_Option,
};
using TOrvUpdateFlags = TKestoEnumSet<TOrvUpdateFlag>;

enum class TOrvCursor
{
    curWait,
    curNormal,
    curDOE,
};

struct TOrvNuvAppSwitches
{
    bool ShowCalculationTimes = false;
};

using TOrvProgessDisplay = std::function<void(const QString& Message)>;
using TOrvNotifyEvent = std::function<void(void* Sender)>;

// What the controller is made from: the process, or a test's own folder and
// arguments.
struct TOrvNuvEnvironment
{
    QString ProgramFolder;  // ends with "/"
    QStringList Arguments;  // after the program name
    QString SettingsName;   // the program's name with ".INI"

    static TOrvNuvEnvironment OfProcess();
};

// The marker files of the program folder that allow the hidden modes.
inline constexpr QStringView AdminModeMarker = u"orvadminmode.mrk";
inline constexpr QStringView PrevalidationMarker = u"orvprevalid.mrk";
inline constexpr QStringView ValidationModeMarker = u"orvvalidmode.mrk";
inline constexpr QStringView DerogationMarker = u"orvderogate.mrk";

// The cursor the screen shows while the engine runs.
inline constexpr TCursor crDOE = 99;

// The one object through which the program reaches the open project and
// what every project shares: the template document and its named value
// lists, the hints catalogue, the validation templates, the settings and the
// simulation engine project.
class TOrvNuvApplication : public IOrvDocumentHost, public IOrvPmeApplicationServices
{
public:
    explicit TOrvNuvApplication(const TOrvNuvEnvironment& Environment = TOrvNuvEnvironment::OfProcess());
    ~TOrvNuvApplication() override;
    TOrvNuvApplication(const TOrvNuvApplication&) = delete;
    TOrvNuvApplication& operator=(const TOrvNuvApplication&) = delete;

    // Loads the template ("Vocation.xml", its root bound with the class that
    // RootClass makes), the hints catalogue and the engine libraries from
    // FilesPath (empty: the program folder); the validation templates come
    // from the program folder in every case. False when "Vocation.xml" or
    // "Hints.xml" is missing; errors of a document read propagate.
    bool Initialize(TXMLNodeFactory RootClass, TOrvFlavour Flavour, const QString& FilesPath);

    // Named value lists, found without regard to case.
    void LoadLists();
    // Raises "Erreur, 2 listes avec le meme nom " for a name already there.
    void AddList(const QString& ListName, std::unique_ptr<TOrvItemList> Lst);
    void ClearLists();
    // None, after an information message, when no list has that name.
    TOrvItemList* GetListByName(const QString& Name) const override;
    // The same without telling the user when the list is missing.
    TOrvItemList* FindListByName(const QString& Name) const;
    QString TemplateVersion() const override;
    int ListCount() const { return static_cast<int>(m_Lists.size()); }

    // The open project. Opening or creating closes the open one first.
    // A new project of building type VocationID from the template; an
    // unknown type raises Ex_VocationNotFound. True.
    bool CreateProject(int VocationID, TOrvProjectKind KindOfProject);
    // False when the file gives no document; errors of the load propagate.
    bool OpenProject(const QString& FileName, bool Update, const QString& EncrypKey);
    bool OpenProject(QIODevice& Stream, bool Update, const QString& EncrypKey, bool ConfirmUpdate);
    // Deletes the working copy, frees the container (unlocking its file) and
    // forgets the file type set for it. True.
    bool CloseProject();
    // Whether a project is open: the main window saves through the container.
    bool SaveProject() const { return FProject != nullptr; }
    bool SaveProjectAs(const QString& FileName) const
    {
        Q_UNUSED(FileName);
        return FProject != nullptr;
    }
    bool SaveProject(QIODevice& Stream) const
    {
        Q_UNUSED(Stream);
        return false;
    }
    // None without a project.
    TGUIRootContainer* Project() const { return FProject.get(); }
    TXMLNode* OpenProjectRoot() const override;
    // seManual without a project.
    TOrvSimEngine SimEngine() const;
    bool NoSimulation() const;
    bool Simulation() const;
    // ptUndefined without a project.
    TOrvProjectType EngineProjectType() const;
    bool ShowMessagePME() const { return FShowMessagePME; }
    void SetShowMessagePME(bool v) { FShowMessagePME = v; }

    // Context help of a control: HelpKeys is the chain of help keys from the
    // control up to its form (see HelpKeysOfControl). The first catalogue
    // topic found is shown; without one the help opens at its contents and
    // the result is false.
    bool ShowHelp(const QStringList& HelpKeys);
    bool AfficheHelp(const QStringList& HelpKeys) { return ShowHelp(HelpKeys); }
    // Later calls of ShowHelp keep filtering on that measure.
    bool ShowHelpMesure(const QStringList& HelpKeys, int MesureID);
    const THelpFilter& HelpFilter() const { return FHelpFilter; }

    // Every error that reaches the main loop: an eNuvException only shows
    // its message; any other writes a recovery copy of the open project
    // beside its file, tells the user and asks the program to end.
    void HandleException(void* Sender, const std::exception& E);

    // Nesting counters: true adds 1, false subtracts 1; at zero false raises
    // "ERREUR : <name> à Zero !!!".
    bool IsProjectLoading() const { return FProjectLoading > 0; }
    void SetIsProjectLoading(bool v) { CountNesting(FProjectLoading, v, "ProjectLoading"); }
    bool DisplayingData() const { return FDisplayingData > 0; }
    // The control parameters count first.
    void SetDisplayingData(bool v);
    bool IsUpdatingData() const { return FUpdatingData > 0; }
    void SetIsUpdatingData(bool v) { CountNesting(FUpdatingData, v, "UpdatingData"); }
    bool IsComponentUpdatingData() const { return FComponentUpdatingData > 0; }
    void SetIsComponentUpdatingData(bool v)
    {
        CountNesting(FComponentUpdatingData, v, "ComponentUpdatingData");
    }
    bool IsUpdatingTerminalHVAC() const { return FUpdatingTerminalHVAC > 0; }
    void SetIsUpdatingTerminalHVAC(bool v) { CountNesting(FUpdatingTerminalHVAC, v, "UpdatingTerminalHVAC"); }
    bool IsUpdatingTerminalHVACBP() const { return FUpdatingTerminalHVACBP > 0; }
    void SetIsUpdatingTerminalHVACBP(bool v)
    {
        CountNesting(FUpdatingTerminalHVACBP, v, "UpdatingTerminalHVACBP");
    }
    int ProjectLoadingCount() const { return FProjectLoading; }
    int DisplayingDataCount() const { return FDisplayingData; }
    int UpdatingDataCount() const { return FUpdatingData; }
    int ComponentUpdatingDataCount() const { return FComponentUpdatingData; }
    int UpdatingTerminalHVACCount() const { return FUpdatingTerminalHVAC; }
    int UpdatingTerminalHVACBPCount() const { return FUpdatingTerminalHVACBP; }

    // Events.
    void SetOnDataChange(TOrvNotifyEvent v) { FOnDataChange = std::move(v); }
    void SetOnSimDataChange(TOrvNotifyEvent v) { FOnSimDataChange = std::move(v); }
    void SetOnMeasureDataChange(TOrvNotifyEvent v) { FOnMeasureDataChange = std::move(v); }
    // aeProjectChanged fires OnDataChange, then aeSimDataChanged fires
    // OnSimDataChange; aeMeasureDataChanged fires nothing here.
    void HandleEvents(void* Sender, TOrvApplicationEvents AppEvents);
    void MeasureDataChange(void* Sender);

    // Pushes the screen cursor and shows cur; RestoreCursor pops it back
    // and does nothing on an empty stack.
    void SetCursor(TOrvCursor cur);
    void RestoreCursor();
    int CursorDepth() const { return static_cast<int>(m_Cursors.size()); }

    // Help, through the desktop: the program folder's help document (HTML or
    // PDF), or a catalogue topic.
    bool ShowHelp(int TopicID);
    bool ShowHelp(const QString& TopicURL);
    bool ShowHelp(TXMLHelpTopic* Aide);
    // The help document of the program folder; empty when there is none.
    QString HelpDocument() const;

    // Kinds, engine and flags.
    void SetMoteurMode(bool bNewConst);
    static TOrvProjectType Get_EngineProjectTypeByParam(bool NewConstruction);
    bool InitMoteur(TXMLNode* XMLMoteur);
    bool ResetMoteur(TOrvProjectType ProjectType, TOrvRuleTypes RuleTypes);
    bool UpdateFileIsValid() const;
    void InitCurrents();

    // Values for the template's formulas.
    void GetVocationValue(const QString& Name, const QString& VocXMLID, const QString& LocalisationXMLID,
                          QVariant& Value, bool& Handled);
    void GetZoneValue(const QString& Name, const QString& VocXMLID, const QString& LocalisationXMLID,
                      const QString& ZoneXMLID, QVariant& Value, bool& Handled);

    // Properties.
    bool ComboInit() const { return FComboInit; }
    void SetComboInit(bool v) { FComboInit = v; }
    bool CalculateAndQuit() const { return FCalculateAndQuit; }
    void SetCalculateAndQuit(bool v) { FCalculateAndQuit = v; }
    const QString& ProjectAutoLoaded() const { return FProjectAutoLoaded; }
    void SetProjectAutoLoaded(const QString& v) { FProjectAutoLoaded = v; }
    TOrvUnitMode UnitMode() const { return FUnitMode; }
    void SetUnitMode(TOrvUnitMode v) { FUnitMode = v; }
    // The type set for the open file, else the open project's (validated or
    // not). Closing, creating and opening a project reset it: whoever opens
    // a file sets its type after the open and before the model is rebuilt.
    TOrvFileType FileType() const;
    void SetFileType(TOrvFileType v) { FFileType = v; }
    TOrvProjectKind ProjectKind() const { return FProjectKind; }
    void SetProjectKind(TOrvProjectKind v);
    TOrvBuildingKind BuildingKind() const { return FBuildingKind; }
    void SetBuildingKind(TOrvBuildingKind v);
    bool NewConstruction() const { return FProjectKind == TOrvProjectKind::pkNewConstruction; }
    const QString& ApplicationPath() const { return FApplicationPath; }
    bool AdminMode() const { return FAdminMode; }
    void SetAdminMode(bool v) { FAdminMode = v; }
    bool ValidationMode() const { return FValidationMode; }
    void SetValidationMode(bool v) { FValidationMode = v; }
    bool ReadOnlyMode() const { return FReadOnlyMode; }
    void SetReadOnlyMode(bool v) { FReadOnlyMode = v; }
    bool AdminModeAllowed() const { return FAdminModeAllowed; }
    bool ValidationModeAllowed() const { return FValidationModeAllowed; }
    bool PrevalidationAllowed() const { return FPrevalidationAllowed; }
    bool DerogationAllowed() const { return FDerogationAllowed; }
    TOrvFlavour Flavour() const override { return FFlavour; }
    bool SilentMode() const override { return FSilentMode; }
    void SetSilentMode(bool v) { FSilentMode = v; }
    TOrvUpdateFlags UpdateFlags() const { return FUpdateFlags; }
    void SetUpdateFlags(TOrvUpdateFlags v) { FUpdateFlags = v; }
    void AddUpdateErrorFlag() override { FUpdateFlags.Include(TOrvUpdateFlag::ufError); }
    TOrvCalculationType CurrentCalculation() const { return FCurrentCalculation; }
    void SetCurrentCalculation(TOrvCalculationType v) { FCurrentCalculation = v; }
    bool ProjectUpdatedDuringOpen() const { return FProjectUpdatedDuringOpen; }
    void SetProjectUpdatedDuringOpen(bool v) { FProjectUpdatedDuringOpen = v; }
    TOrvProjectKindRules* Rules() const { return FRules; }
    void SetRules(TOrvProjectKindRules* v) { FRules = v; }
    IOrvEngineServices& Engine() const { return *FEngine; }
    // What measure conditions and generation ask of this controller.
    IOrvMeasureServices& NuvMeasureServices() const;
    TOrvCustomBuildingSpace* EngineSpaceRef() const { return FEngineSpaceRef; }
    TOrvCustomBuildingSpace* EngineSpaceProp() const { return FEngineSpaceProp; }
    bool EnginePresent() const { return FEnginePresent; }
    bool EngineInitialized() const { return m_bEngineInitialized; }
    // None before Initialize.
    TXMLHintsDoc* Hints() const { return FHints.get(); }
    TXMLDocument& NuvNews() const { return *FMessageDoc; }
    // None when "validation.xml" was missing.
    TXMLValidationDocument* XMLValidation() const { return FValidationDoc.get(); }
    TOrvParameters& Parameters() const { return *FParameters; }
    TXMLNode* TemplateRoot() const override { return FTemplateRoot; }
    TXMLDocument* TemplateDoc() const { return FTemplateDoc.get(); }
    // The template's plain XML, from which new projects are parsed.
    const QByteArray& TemplateText() const { return FTemplateText; }
    // The module library text the template carries for an installation
    // without its library file; empty when it carries none.
    QString TemplateModuleLibraryText() const;
    TXMLNodeFactory RootClass() const { return FRootClass; }
    // The current HVAC system, zone, chiller and boiler groups of the
    // current building kind; one slot per building kind.
    TXMLNode* CurrentCVCA() const { return FCurrentCVCAs[Slot(FBuildingKind)]; }
    TXMLNode* CurrentZone() const { return FCurrentZones[Slot(FBuildingKind)]; }
    TXMLNode* CurrentChiller() const { return FCurrentChillers[Slot(FBuildingKind)]; }
    TXMLNode* CurrentBoiler() const { return FCurrentBoilers[Slot(FBuildingKind)]; }
    void SetCurrentCVCA(TOrvBuildingKind bk, TXMLNode* v) { FCurrentCVCAs[Slot(bk)] = v; }
    void SetCurrentZone(TOrvBuildingKind bk, TXMLNode* v) { FCurrentZones[Slot(bk)] = v; }
    void SetCurrentChiller(TOrvBuildingKind bk, TXMLNode* v) { FCurrentChillers[Slot(bk)] = v; }
    void SetCurrentBoiler(TOrvBuildingKind bk, TXMLNode* v) { FCurrentBoilers[Slot(bk)] = v; }
    // A free slot for a project-file key: never logged, shown or written.
    const QString& TempEncryptionKey() const { return FTempEncryptionKey; }
    void SetTempEncryptionKey(const QString& v) { FTempEncryptionKey = v; }
    int LastError() const { return FLastError; }
    TOrvNuvAppSwitches Switches;
    TOrvPmeMainProject* PMEMainPrj = nullptr;

    // The module models' view of the controller.
    const IOrvPmeHintsCatalogue* GetHints() const override { return FHints.get(); }
    // The open project's review results; none without a project.
    IOrvPmePrevalidationItems* PrevalidationItems() override;

private:
    static int Slot(TOrvBuildingKind bk) { return bk == TOrvBuildingKind::bkProposed ? 1 : 0; }
    void ReadCommandLine(const QStringList& Arguments);
    bool IsEnginePresent() const;
    void MakeEngineSpaces();
    void ShowValueError(const QStringList& Parts) const;
    bool OpenHelpUrl(const QString& Document, const QString& Fragment);

    int FProjectLoading = 0;
    int FDisplayingData = 0;
    int FUpdatingData = 0;
    int FComponentUpdatingData = 0;
    int FUpdatingTerminalHVAC = 0;
    int FUpdatingTerminalHVACBP = 0;
    TOrvNotifyEvent FOnDataChange;
    TOrvNotifyEvent FOnSimDataChange;
    TOrvNotifyEvent FOnMeasureDataChange;
    bool FComboInit = false;
    bool FCalculateAndQuit = false;
    QString FProjectAutoLoaded;
    TOrvUnitMode FUnitMode = TOrvUnitMode::umIP;
    TOrvFileType FFileType = TOrvFileType::ftUndefined;
    TOrvProjectKind FProjectKind = TOrvProjectKind::pkNewConstruction;
    TOrvBuildingKind FBuildingKind = TOrvBuildingKind::bkReference;
    QString FApplicationPath;
    bool FAdminMode = false;
    bool FValidationMode = false;
    bool FReadOnlyMode = false;
    bool FAdminModeAllowed = false;
    bool FValidationModeAllowed = false;
    bool FPrevalidationAllowed = false;
    bool FDerogationAllowed = false;
    TOrvFlavour FFlavour = TOrvFlavour::flUnknown;
    bool FSilentMode = false;
    TOrvUpdateFlags FUpdateFlags;
    TOrvCalculationType FCurrentCalculation = TOrvCalculationType::ctDOE2;
    bool FProjectUpdatedDuringOpen = false;
    TOrvProjectKindRules* FRules = nullptr;
    std::unique_ptr<IOrvEngineServices> FEngine;
    // Installed with the controller (SetNuvApplication).
    std::unique_ptr<TOrvNuvMeasureServices> FMeasureServices;
    TOrvCustomBuildingSpace* FEngineSpaceRef = nullptr;
    TOrvCustomBuildingSpace* FEngineSpaceProp = nullptr;
    bool FEnginePresent = false;
    bool m_bEngineInitialized = false;
    std::unique_ptr<TXMLHintsDoc> FHints;
    std::unique_ptr<TXMLDocument> FMessageDoc;
    std::unique_ptr<TXMLValidationDocument> FValidationDoc;
    std::unique_ptr<TOrvParameters> FParameters;
    std::unique_ptr<TXMLDocument> FTemplateDoc;
    TXMLNode* FTemplateRoot = nullptr;
    QByteArray FTemplateText;
    TXMLNodeFactory FRootClass = &TXMLNodeFactoryOf<TXMLNode>;
    std::array<TXMLNode*, 2> FCurrentCVCAs{};
    std::array<TXMLNode*, 2> FCurrentZones{};
    std::array<TXMLNode*, 2> FCurrentChillers{};
    std::array<TXMLNode*, 2> FCurrentBoilers{};
    QString FTempEncryptionKey;
    int FLastError = 0;
    THelpFilter FHelpFilter;
    std::vector<std::pair<QString, std::unique_ptr<TOrvItemList>>> m_Lists;
    std::vector<TCursor> m_Cursors;
    std::unique_ptr<TGUIRootContainer> FProject;
    bool FShowMessagePME = false;
};

// The one controller; none until created.
TOrvNuvApplication* NuvApplication();
// Makes the controller of the process (freeing one that exists) and
// installs it as the document host and the module models' services.
TOrvNuvApplication&
CreateNuvApplication(const TOrvNuvEnvironment& Environment = TOrvNuvEnvironment::OfProcess());
// Installs a controller made elsewhere (a test's); nullptr frees it.
void SetNuvApplication(std::unique_ptr<TOrvNuvApplication> Application);
void FreeNuvApplication();
