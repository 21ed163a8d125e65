#pragma once

#include "framework/app/kesto_application.h"
#include "framework/app/project_file_keys.h"
#include "framework/app/ressource_loader.h"
#include "framework/app/wait_window.h"
#include "framework/localization/measuring_units.h"
#include "framework/logging/log_types.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class TKestoAdvLogWindowComp;

enum class TVeltaApplicationClient
{
    vacDrom_Quv,
    vacDrom_Xel,
    vacTamsel,
    vacDrom_Ostrel,
    vacKerrow,
};
using TVeltaApplicationClients = TKestoEnumSet<TVeltaApplicationClient>;

enum class TVeltaApplicationApp
{
    vaaUnknown,
    vaaKerrow_RFG,
    vaaTamsel_Tarvik,
    vaaQuv_Nuv,
    vaaQuv_Evoluation_Jask,
    vaaQuv_Evoluation_Prescriptif,
    vaaQuv_Evoluation_Rilm,
    vaaQuv_Evoluation_Yrdo,
    vaaXel_Rivan,
    vaaXel_REFRIGERATION,
    vaaQuv_GistolToolbar,
    vaaQuv_BrannicToolbar,
    vaaOther,
};

enum class TVeltaEncryptType
{
    etNone,
    etNuv1,
    etNuv4,
};
using TVeltaEncryptTypes = TKestoEnumSet<TVeltaEncryptType>;

// The change kinds told to application listeners: one bit per ordinal in a
// byte. Ordinal 1 is a change of unit mode, the only kind raised.
using TOrvAppChanges = quint8;
inline constexpr int OrvAppChangeUnitMode = 1;

class IOrvAppListener
{
public:
    virtual ~IOrvAppListener() = default;
    virtual void AppChanged(TOrvAppChanges Changes) = 0;
};

// The one application object of the maker's tools: the edition (client,
// application and application version), its project-file extensions, cipher
// kind and project-file key, the log component, the counted wait window, the
// loader of named resources of the installation and the listeners.
class TVeltaApplication : public TKestoApplication
{
public:
    explicit TVeltaApplication(const TKestoApplicationEnvironment& environment = TKestoApplicationEnvironment::OfProcess());
    ~TVeltaApplication() override;

    // The setters store the value and choose the project-file key again; a
    // key choice that raises leaves the new value stored and the previous key.
    TVeltaApplicationClient Client() const { return FClient; }
    void SetClient(TVeltaApplicationClient value);
    TVeltaApplicationApp App() const { return FApp; }
    // Also sets the file extensions of the applications that have them.
    void SetApp(TVeltaApplicationApp value);
    int AppVersion() const { return FAppVersion; }
    void SetAppVersion(int value);
    QString GetAppName() const;

    const QString& FileExtensionProject() const { return FFileExtensionProject; }
    const QString& FileExtensionValidated() const { return FFileExtensionValidated; }

    // The key of the edition: its number (0: none) and the key itself, read
    // from the installation's key settings file (empty when none; raises when
    // the file or the key is missing).
    int EncryptionKeyIndex() const { return FEncryptionKeyIndex; }
    QString EncryptionKey() const;
    TVeltaEncryptType EncryptionType() const { return FEncryptionType; }
    void SetEncryptionType(TVeltaEncryptType value) { FEncryptionType = value; }
    QString GetEncryptionKey(TVeltaApplicationClient VeltaAppClient) const;
    QString GetEncryptionKey(TVeltaApplicationClient VeltaAppClient, TVeltaApplicationApp App, int AppVersion) const;
    // The key number of an edition, 0 for none. Raises "AppVersion non
    // prévue pour Prescriptif (<version>) " and "Unsupported VeltaAppClient".
    static int GetEncryptionKeyIndex(TVeltaApplicationClient VeltaAppClient, TVeltaApplicationApp App, int AppVersion);

    // Nothing fills the two sets: both answer false.
    bool IsClientSupported(TVeltaApplicationClient AppClient) const { return FClients.Contains(AppClient); }
    bool IsEncryptionTypeSupported(TVeltaEncryptType EncryptionType) const
    {
        return FSupportedEncryptionType.Contains(EncryptionType);
    }

    // Editions of other kinds; nothing sets them in this program.
    bool IsBetaVersion() const { return false; }
    bool IsDeveloperVersion() const { return false; }
    bool IsTesterVersion() const { return false; }
    bool TarvikMultiBatiment() const { return false; }

    TKestoAdvLogWindowComp& LogWindow() { return *FLogFrm; }

    // The wait window shows over `Parent` on the first of nested requests
    // and hides when the last one ends. An EndWait without a StartWait does
    // nothing.
    void SetWaitWindow(std::unique_ptr<IOrvWaitWindow> window);
    void StartWait(QObject* Parent = nullptr);
    void EndWait();
    int WaitCount() const { return FWaitCount; }

    // A named resource of the installation (see LoadRessourceFrom): the
    // "Ressources" folder, then the bundle "Ressources.zip" of the program
    // folder, then the resources compiled into the program.
    int LoadRessource(QByteArray& Stream, const QString& RessourceName, const QString& Filename) const;
    void SetCompiledRessourcesFolder(const QString& folder) { FRessourcePlaces.CompiledFolder = folder; }

    // Stores the language, sets the caption language of the constant tables
    // and tells the localizer's listeners.
    void ChangeLanguageID(TKestoLangue Language);
    // False for French, true for English; "Language inconnu !" otherwise.
    bool OrvLanguageID() const;

    // Setting it tells the listeners, changed or not.
    TOrvMeasuringUnitsMode UnitMode() const { return FUnitMode; }
    void SetUnitMode(TOrvMeasuringUnitsMode value);

    // Listeners are neither owned nor counted; one that goes away unregisters.
    void RegisterListener(IOrvAppListener* listener);
    void UnRegisterListener(IOrvAppListener* listener);
    void NotifyListeners(TOrvAppChanges Changes);

private:
    void UpdateEncryptionKey();

    TVeltaApplicationClient FClient = TVeltaApplicationClient::vacDrom_Quv;
    TVeltaApplicationApp FApp = TVeltaApplicationApp::vaaUnknown;
    int FAppVersion = 0;
    TVeltaApplicationClients FClients;
    int FEncryptionKeyIndex = 0;
    TVeltaEncryptType FEncryptionType = TVeltaEncryptType::etNuv4;
    TVeltaEncryptTypes FSupportedEncryptionType;
    TOrvMeasuringUnitsMode FUnitMode = TOrvMeasuringUnitsMode::omumImperial;
    std::unique_ptr<TKestoAdvLogWindowComp> FLogFrm;
    std::unique_ptr<IOrvWaitWindow> FWaitFrm;
    int FWaitCount = 0;
    QString FFileExtensionProject;
    QString FFileExtensionValidated;
    std::vector<IOrvAppListener*> FLstListener;
    TProjectFileKeys FProjectFileKeys;
    TRessourcePlaces FRessourcePlaces;
};

// The one application object as a TVeltaApplication. Raises when there is
// none or when it is of another class.
TVeltaApplication& VeltaApplication();
