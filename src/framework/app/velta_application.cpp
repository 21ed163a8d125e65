/*
 * Holds the program-wide state of an application: its client, edition and version, the file
 * extensions and key number that follow from them, the wait window, the language and the unit
 * mode. The setters of client, edition and version all end in UpdateEncryptionKey, which stores
 * only a key number; the key itself is read from the key file when asked for. Changes of unit mode
 * go out to the registered listeners, changes of language through the localizer. Other code
 * reaches the object through VeltaApplication().
 */
#include "framework/app/velta_application.h"

#include "framework/base/orv_exception.h"
#include "framework/base/orv_types.h"
#include "framework/localization/velta_localizer.h"
#include "framework/logging/adv_log_window_comp.h"

#include <algorithm>

namespace
{

// The project and validated extensions of the applications that have them.
struct TExtensions
{
    TVeltaApplicationApp Application;
    const char16_t* Project;
    const char16_t* Validated;
};

using enum TVeltaApplicationApp;

// An application has at most one row. An empty second text means that it has no extension for
// validated projects.
const TExtensions Extensions[] = {
    {vaaKerrow_RFG, u".kripr", u".krvpr"},
    {vaaTamsel_Tarvik, u".tarvik", u""},
    {vaaQuv_Nuv, u".ieh", u".veh"},
    {vaaQuv_Evoluation_Jask, u".orvicc", u".orvvcc"},
    {vaaQuv_Evoluation_Prescriptif, u".orvisg", u".orvvsg"},
    {vaaQuv_Evoluation_Rilm, u".orvrilm", u""},
    {vaaQuv_Evoluation_Yrdo, u".orvyrdo", u""},
    {vaaXel_Rivan, u".iap", u".vap"},
    {vaaXel_REFRIGERATION, u".orvipr", u".orvvpr"},
};

// The answer is a key number for TProjectFileKeys, or 0 when the combination has no key.
int QuvKeyIndex(TVeltaApplicationApp application, int version)
{
    switch (application)
    {
    case vaaQuv_Evoluation_Jask:
        if (version == 0 || version == 1)
            return 1;
        // Versions 0 and 1 share key 1 and version 2 has key 2; any other version has none.
        return version == 2 ? 2 : 0;
    case vaaQuv_Evoluation_Prescriptif:
    {
        // Indexed by version: 0 gives key 1, 1 gives key 3 and 6 gives key 8. Key 2 is left out
        // because Jask uses it. The range check must stay in step with the length of this table.
        static const int keys[] = {1, 3, 4, 5, 6, 7, 8};
        if (version < 0 || version > 6)
            throw EOrvException(QStringLiteral("AppVersion non prévue pour Prescriptif (%1) ").arg(version));
        return keys[version];
    }
    case vaaQuv_GistolToolbar:
    case vaaQuv_BrannicToolbar:
        return 1;
    default:
        return 0;
    }
}

int XelKeyIndex(TVeltaApplicationApp application, int version)
{
    switch (application)
    {
    case vaaXel_Rivan:
        return 9;
    case vaaXel_REFRIGERATION:
        // Version 21 alone has its own key; each other version shares key 9 with Rivan.
        return version == 21 ? 10 : 9;
    default:
        return 0;
    }
}

}  // namespace

// Folder() comes from the base class, which is built before the members, so the keys and the
// resource places can both use it. Only the program folder is given for the resources; the
// compiled folder keeps its default.
TVeltaApplication::TVeltaApplication(const TKestoApplicationEnvironment& environment)
    : TKestoApplication(environment),
      FLogFrm(std::make_unique<TKestoAdvLogWindowComp>()),
      FProjectFileKeys(Folder()),
      FRessourcePlaces{Folder()}
{
    FLogFrm->SetColumns(TKestoLogColumns{TKestoLogColumn::klcDate, TKestoLogColumn::klcValeur});
    FLogFrm->SetDateFormat(QStringLiteral("hh:nn:ss"));
    // The callback holds this object's address and writes to its log window, so it is of use only
    // while the object lives. The warning about a readable key file reaches the end user's log
    // this way.
    FProjectFileKeys.SetLog([this](const QString& Msg) {
        FLogFrm->AddToLog(Msg, TKestoMsgType::kmtWarning, TKestoMsgLevel::kmlEndUserLevel);
    });
    RegisterWaitCaptions(VeltaLocalizer());
}

TVeltaApplication::~TVeltaApplication() = default;

void TVeltaApplication::SetClient(TVeltaApplicationClient value)
{
    FClient = value;
    UpdateEncryptionKey();
}

void TVeltaApplication::SetApp(TVeltaApplicationApp value)
{
    // An application without a row leaves both extensions as they were.
    for (const TExtensions& extensions : Extensions)
    {
        if (extensions.Application == value)
        {
            FFileExtensionProject = QString::fromUtf16(extensions.Project);
            FFileExtensionValidated = QString::fromUtf16(extensions.Validated);
        }
    }
    FApp = value;
    // The key number is worked out from all three fields as they stand at this moment, so a
    // passing combination is checked as well. Under vacDrom_Quv, choosing Prescriptif while the
    // version is still 21 raises; the version has to be between 0 and 6 first.
    UpdateEncryptionKey();
}

void TVeltaApplication::SetAppVersion(int value)
{
    FAppVersion = value;
    UpdateEncryptionKey();
}

QString TVeltaApplication::GetAppName() const
{
    switch (FApp)
    {
    case vaaUnknown:
        return QStringLiteral("??");
    case vaaKerrow_RFG:
        return QStringLiteral("RÉfrigération");
    case vaaTamsel_Tarvik:
        return QStringLiteral("Tarvik");
    case vaaQuv_Nuv:
        return QStringLiteral("Nuv");
    case vaaQuv_Evoluation_Jask:
        return QStringLiteral("Jask");
    case vaaQuv_Evoluation_Prescriptif:
        return QStringLiteral("Demsa");
    case vaaQuv_Evoluation_Rilm:
        return QStringLiteral("Rilm");
    case vaaQuv_Evoluation_Yrdo:
        return QStringLiteral("Yrdo");
    case vaaXel_Rivan:
        return QStringLiteral("Rivan");
    case vaaXel_REFRIGERATION:
        return QStringLiteral("REFRIGERATION");
    case vaaQuv_GistolToolbar:
        return QStringLiteral("GistolToolbar");
    case vaaQuv_BrannicToolbar:
        return QStringLiteral("BrannicToolbar");
    case vaaOther:
        break;
    }
    return {};
}

int TVeltaApplication::GetEncryptionKeyIndex(TVeltaApplicationClient VeltaAppClient, TVeltaApplicationApp App,
                                             int AppVersion)
{
    // For the first two clients the number depends on the edition and version; the others have one
    // fixed key each, whatever the edition.
    switch (VeltaAppClient)
    {
    case TVeltaApplicationClient::vacDrom_Quv:
        return QuvKeyIndex(App, AppVersion);
    case TVeltaApplicationClient::vacDrom_Xel:
        return XelKeyIndex(App, AppVersion);
    case TVeltaApplicationClient::vacTamsel:
        return 11;
    case TVeltaApplicationClient::vacDrom_Ostrel:
        return 12;
    case TVeltaApplicationClient::vacKerrow:
        return 13;
    }
    throw EOrvException(QStringLiteral("Unsupported VeltaAppClient"));
}

QString TVeltaApplication::GetEncryptionKey(TVeltaApplicationClient VeltaAppClient, TVeltaApplicationApp App,
                                            int AppVersion) const
{
    const int index = GetEncryptionKeyIndex(VeltaAppClient, App, AppVersion);
    // Number 0 has to be caught here because Key refuses it. An edition without a key therefore
    // never touches the key file.
    return index == 0 ? QString() : FProjectFileKeys.Key(index);
}

QString TVeltaApplication::GetEncryptionKey(TVeltaApplicationClient VeltaAppClient) const
{
    return GetEncryptionKey(VeltaAppClient, FApp, FAppVersion);
}

QString TVeltaApplication::EncryptionKey() const
{
    // The file is read at this point and not in the setters, so a missing or invalid key file
    // raises when a key is needed, not when the edition is chosen.
    return FEncryptionKeyIndex == 0 ? QString() : FProjectFileKeys.Key(FEncryptionKeyIndex);
}

void TVeltaApplication::UpdateEncryptionKey()
{
    FEncryptionKeyIndex = GetEncryptionKeyIndex(FClient, FApp, FAppVersion);
    FEncryptionType = TVeltaEncryptType::etNuv4;
}

void TVeltaApplication::SetWaitWindow(std::unique_ptr<IOrvWaitWindow> window)
{
    // The application owns the window, and the previous one is destroyed. Null is allowed: the
    // waits are then counted without anything being shown.
    FWaitFrm = std::move(window);
}

void TVeltaApplication::StartWait(QObject* Parent)
{
    // Waits nest, and only the outermost one shows the window: two starts and two ends call
    // DisplayStart once and DisplayEnd once. The Parent of an inner wait is ignored.
    if (FWaitCount == 0 && FWaitFrm)
        FWaitFrm->DisplayStart(Parent);
    ++FWaitCount;
}

void TVeltaApplication::EndWait()
{
    // An unmatched end would leave the count below zero and the next wait
    // without its window.
    if (FWaitCount == 0)
        return;
    --FWaitCount;
    if (FWaitCount == 0 && FWaitFrm)
        FWaitFrm->DisplayEnd();
}

int TVeltaApplication::LoadRessource(QByteArray& Stream, const QString& RessourceName, const QString& Filename) const
{
    return LoadRessourceFrom(FRessourcePlaces, Stream, RessourceName, Filename);
}

// True stands for English and false for French.
bool TVeltaApplication::OrvLanguageID() const
{
    switch (LanguageID())
    {
    case TKestoLangue::klFR:
        return false;
    case TKestoLangue::klEN:
        return true;
    }
    throw EOrvException(QStringLiteral("Language inconnu !"));
}

void TVeltaApplication::ChangeLanguageID(TKestoLangue Language)
{
    SetLanguageID(Language);
    // The order matters: OrvLanguageID reads the language just set, and the caption language must
    // be changed before the listeners are told, or they would rebuild their texts in the old one.
    gCaptionLanguage = OrvLanguageID() ? TOrvLanguage::lgEnglish : TOrvLanguage::lgFrench;
    VeltaLocalizer().NotifyListener();
}

void TVeltaApplication::SetUnitMode(TOrvMeasuringUnitsMode value)
{
    FUnitMode = value;
    // The constant is a bit position and the change set a mask, so the shift turns position 2, for
    // instance, into 4. Listeners are told even when the mode is the same as before.
    NotifyListeners(TOrvAppChanges(1u << OrvAppChangeUnitMode));
}

void TVeltaApplication::RegisterListener(IOrvAppListener* listener)
{
    // A listener registered twice is still called once per change. The list does not own its
    // listeners, so each must unregister before it is destroyed.
    if (std::find(FLstListener.begin(), FLstListener.end(), listener) == FLstListener.end())
        FLstListener.push_back(listener);
}

void TVeltaApplication::UnRegisterListener(IOrvAppListener* listener)
{
    std::erase(FLstListener, listener);
}

void TVeltaApplication::NotifyListeners(TOrvAppChanges Changes)
{
    // A listener may unregister itself while it is told.
    const std::vector<IOrvAppListener*> listeners = FLstListener;
    // The round follows the list as it was at the start. A listener added meanwhile waits for the
    // next change, and one removed meanwhile is still called, so it must stay alive until the
    // round ends.
    for (IOrvAppListener* listener : listeners)
        listener->AppChanged(Changes);
}

TVeltaApplication& VeltaApplication()
{
    if (!gKestoApplication)
        throw EOrvException(QStringLiteral("L'objet application n'est pas créé"));
    // The global may hold an application of another class, for which the cast gives null. Callers
    // get a valid reference or an exception.
    auto* application = dynamic_cast<TVeltaApplication*>(gKestoApplication);
    if (!application)
        throw EOrvException(QStringLiteral("Transtypage de classe incorrect"));
    return *application;
}
