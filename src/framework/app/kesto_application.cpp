/*
 * Builds and runs the process-wide application object. TryCreateKestoApplication calls the current
 * factory, publishes the result in gKestoApplication and then routes the log's dialogs to it;
 * FreeKestoApplication undoes this in reverse. The constructor does the start-up work in a fixed
 * order: configuration, command line, version check, then a forced update if asked for. Later
 * steps read what earlier ones stored in FConfigOptions, FParamOptions and FVersionsInfo. Dialogs,
 * help, cursor and event-counter calls work on the same object afterwards.
 */
#include "framework/app/kesto_application.h"

#include "framework/app/command_line.h"
#include "framework/app/kesto_os.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/base/text_codec.h"
#include "framework/logging/log_user_dialogs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

const QString kConfigFileName = QStringLiteral("Kesto.Application.Config");
// Used when the program folder holds no configuration file.
const QString kEmbeddedConfig = QStringLiteral("[Switches]\nSHOW TAB DEBUG = 0\n");

// Compared with a lower-cased suffix, so entries must be lower case and without the dot.
const QStringList kHelpSuffixes = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("pdf"),
                                   QStringLiteral("txt")};

TStringList LinesOf(const QString& text)
{
    TStringList lines;
    lines.SetText(text);
    return lines;
}

// A bare file name for the downloaded installer: the last part of the
// address's path, never a path of its own.
QString InstallerFileName(const QUrl& url)
{
    // A path "/pub/setup.run" gives "setup.run"; a path ending in "/" gives an empty name and so
    // takes the fixed name below.
    const QString name = url.fileName();
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") || name.contains(u'\\'))
        return QStringLiteral("installateur");
    return name;
}

}  // namespace

TKestoApplicationEnvironment TKestoApplicationEnvironment::OfProcess()
{
    TKestoApplicationEnvironment environment;
    environment.ModuleFileName = GetModuleFullName();
    environment.Arguments = ProcessArguments();
    environment.TempFolder = TKestoOS::TempFolder();
    environment.DownloadFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Some systems report no download folder; the temporary folder, already filled in above, then
    // takes its place.
    if (environment.DownloadFolder.isEmpty())
        environment.DownloadFolder = environment.TempFolder;
    environment.Downloader = std::make_shared<THttpsDownloader>();
    return environment;
}

// The order of the calls matters: CheckLatestVersion reads the configuration, and the forced
// update needs both the parsed switches and the version text that the check stores.
// gKestoApplication is not set yet while this runs under TryCreateKestoApplication, so nothing
// called from here may rely on it.
TKestoApplication::TKestoApplication(const TKestoApplicationEnvironment& environment)
    : FFolder(IncludeTrailingPathDelimiter(QFileInfo(environment.ModuleFileName).absolutePath())),
      FLanguage(GetUserLanguage()),
      FKestoDlg(FLanguage),
      FTempFolder(environment.TempFolder),
      FModuleFileName(environment.ModuleFileName),
      FDownloadFolder(environment.DownloadFolder),
      FDownloader(environment.Downloader)
{
    LoadConfigOptions();
    ParseCommandLine(environment.Arguments);
    CheckLatestVersion();
    // During construction this is TKestoApplication's own DoUpdate.
    if (FParamOptions.GetSwitchState(QStringLiteral("FORCE_UPDATE"), false))
        DoUpdate();
}

TKestoApplication::~TKestoApplication() = default;

void TKestoApplication::LoadConfigOptions()
{
    FConfigOptions = std::make_unique<TKestoOptions>();
    const QString file = FindFileCaseInsensitive(FFolder, kConfigFileName);
    TStringList lines;
    // The embedded text also steps in when the file exists but cannot be loaded. It replaces the
    // file as a whole; the two are never merged.
    if (file.isEmpty() || !lines.LoadFromFile(file))
        lines = LinesOf(kEmbeddedConfig);
    FConfigOptions->SetLines(lines);
}

void TKestoApplication::ParseCommandLine(const QStringList& arguments)
{
    // A switch with a value is recorded twice, as switched on and with its value: "-KDPATH:/tmp/x"
    // turns KDPATH on and stores "/tmp/x". A refused name leaves only a warning, and the remaining
    // switches are still read.
    for (const TCommandLineSwitch& option : CommandLineSwitches(arguments)) {
        if (option.Name.contains(u';') || option.Name.contains(u'=')) {
            FCommandLineWarnings.append(
                QStringLiteral("Option « %1 » de la ligne de commande ignorée : son nom "
                               "ne peut contenir ni « ; » ni « = ».")
                    .arg(option.Name));
            qCWarning(lcOrvFramework).noquote() << FCommandLineWarnings.last();
            continue;
        }
        FParamOptions.SetSwitchState(option.Name, true);
        if (option.HasValue)
            FParamOptions.SetParamValue(option.Name, option.Value);
    }
}

std::optional<QUrl> TKestoApplication::DownloadAddress(const QString& address) const
{
    const QUrl url(address, QUrl::StrictMode);
    // Testing the downloader here lets callers dereference FDownloader without a check of their
    // own once they hold an address.
    if (!FDownloader || !THttpsDownloader::IsAllowed(url))
        return std::nullopt;
    return url;
}

// Gives the limit in bytes: "200" becomes 200 * 1024 * 1024 = 209715200. Missing, non-numeric,
// zero, negative or oversized settings all give the default of 512 MiB. The upper bound also keeps
// the multiplication well inside qint64.
qint64 TKestoApplication::InstallerMaxBytes() const
{
    bool ok = false;
    const qint64 megabytes =
        FConfigOptions->GetParamValue(QStringLiteral("INSTALLER_MAX_SIZE_MB")).trimmed().toLongLong(&ok);
    // A size beyond any real installer (1 TiB) is no bound at all.
    if (!ok || megabytes <= 0 || megabytes > 1024 * 1024)
        return DefaultInstallerMaxBytes;
    return megabytes * 1024 * 1024;
}

void TKestoApplication::CheckLatestVersion()
{
    // Done before the switch is tested, so the program's own version is read even when the check
    // is off.
    FVersionsInfo.Application().SetVersionFromFile(FModuleFileName);
    if (!FConfigOptions->GetSwitchState(QStringLiteral("CHECK_IS_LATEST_VERSION"), false))
        return;
    const QString address = FConfigOptions->GetParamValue(QStringLiteral("LATEST_VERSION_INFO_URL"));
    if (address.isEmpty())
        return;
    // A failed check changes nothing and tells nobody: the program starts as usual.
    const std::optional<QUrl> url = DownloadAddress(address);
    if (!url)
        return;
    if (const std::optional<QByteArray> text = KestoDownloadBytes(*FDownloader, *url, VersionTextMaxBytes))
        FVersionsInfo.SetUpdateInfo(LinesOf(DecodeText(*text)));
}

// Works from the version text that CheckLatestVersion stored; without a usable "URL_INSTALLER" it
// returns with nothing downloaded or shown. Only a completed download reaches the end of the
// method and requests termination.
void TKestoApplication::DoUpdate()
{
    const TStringList& info = FVersionsInfo.UpdateInfo();
    const QString address = info.Values(QStringLiteral("URL_INSTALLER"));
    if (address.isEmpty())
        return;
    const std::optional<QUrl> url = DownloadAddress(address);
    if (!url)
        return;
    QDir().mkpath(FDownloadFolder);
    const QString fileName = QDir(FDownloadFolder).absoluteFilePath(InstallerFileName(*url));
    const qint64 maxBytes = InstallerMaxBytes();
    switch (KestoDownloadToFile(*FDownloader, *url, fileName, maxBytes,
                                info.Values(QStringLiteral("INSTALLER_SHA256")))) {
    case TKestoDownloadResult::kdrDone:
        break;
    // A failed transfer ends silently, unlike the results below, which tell the user why there is
    // no installer.
    case TKestoDownloadResult::kdrFailed:
        return;
    // The limit is a whole number of MiB, so the division gives back the exact figure, 512 for the
    // default.
    case TKestoDownloadResult::kdrTooLarge:
        ShowDialogError(
            QStringLiteral("Le programme d'installation téléchargé dépasse la taille permise (%1 Mo) ; "
                           "il n'a pas été conservé.")
                .arg(maxBytes / (1024 * 1024)),
            {.Title = QStringLiteral("Mise à jour")});
        return;
    case TKestoDownloadResult::kdrDigestMismatch:
        ShowDialogError(QStringLiteral("Le programme d'installation téléchargé ne correspond pas à son empreinte "
                                       "SHA-256 ; il n'a pas été conservé."),
                        {.Title = QStringLiteral("Mise à jour")});
        return;
    case TKestoDownloadResult::kdrNotWritten:
        ShowDialogError(QStringLiteral("Le programme d'installation téléchargé n'a pas pu être enregistré :\\n%1")
                            .arg(QDir::toNativeSeparators(fileName)),
                        {.Title = QStringLiteral("Mise à jour")});
        return;
    }
    ShowDialogInformation(QStringLiteral("La nouvelle version du programme a été téléchargée :\\n%1\\n\\n"
                                         "Quittez le programme, puis installez-la à partir de ce fichier.")
                              .arg(QDir::toNativeSeparators(fileName)),
                          {.Title = QStringLiteral("Mise à jour")});
    // Set after the dialog returns, so the user has seen where the file is before the program is
    // asked to end.
    FTerminateRequested = true;
}

// A counter rather than a flag, so that callers can nest: after two calls with true, events stay
// disabled until the second call with false. The test before the decrement keeps the counter from
// going negative.
void TKestoApplication::SetUIEventsDisabled(bool value)
{
    if (value) {
        ++FUIEventsDisabled;
        return;
    }
    if (FUIEventsDisabled <= 0)
        throw EOrvException(QStringLiteral("ERREUR : FUIEventsDisabled à Zero !!!"));
    --FUIEventsDisabled;
}

void TKestoApplication::OpenHelpContents()
{
    if (FHelpFile.isEmpty())
        return;
    // Text that is not an http(s) address with a host falls through to the file test below,
    // whatever other scheme it carries.
    const QUrl address(FHelpFile, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if ((scheme == QStringLiteral("https") || scheme == QStringLiteral("http")) && !address.host().isEmpty()) {
        KestoDesktop().OpenUrl(address);
        return;
    }
    // A relative name is resolved against the program folder; an absolute path stays as it is. The
    // file must exist and have a listed suffix.
    const QFileInfo file(QDir(FFolder).absoluteFilePath(FHelpFile));
    if (file.isFile() && kHelpSuffixes.contains(file.suffix().toLower()))
        KestoDesktop().OpenUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

// The topic is ignored: the contents open for every number, and the result is true even when no
// help file is set.
bool TKestoApplication::ShowHelp(int /*TopicID*/)
{
    OpenHelpContents();
    return true;
}

bool TKestoApplication::ShowHelp(QObject* /*Ctrl*/)
{
    OpenHelpContents();
    ShowHelp(QString());
    return false;
}

bool TKestoApplication::ShowHelp(const QString& /*TopicURL*/)
{
    OpenHelpContents();
    return true;
}

IKestoTempFolder TKestoApplication::NewTempFolder(const QString& InFolder) const
{
    // Shared ownership: the folder object lives until its last holder lets go of it.
    return std::make_shared<TKestoTempFolder>(InFolder.isEmpty() ? FTempFolder : InFolder);
}

void TKestoApplication::ShowMessage(const QString& Msg) const
{
    FKestoDlg.ShowMessage(Msg);
}

int TKestoApplication::ShowDialogError(const QString& Msg, const TKestoDialogTexts& texts) const
{
    // A new dialog object for each call takes FLanguage as it is now, so a change through
    // SetLanguageID applies from the next error on.
    return TKestoDlg(FLanguage).MessageDlg(Msg, TMsgDlgType::mtError, {TKestoMsgDlgButton::kmbOK}, 0, texts.Title,
                                           texts.SousMsg, texts.ExpandedStr);
}

int TKestoApplication::ShowDialogInformation(const QString& Msg, const TKestoDialogTexts& texts) const
{
    return ShowDialogQuestion(Msg, {TKestoMsgDlgButton::kmbOK}, texts);
}

int TKestoApplication::ShowDialogQuestion(const QString& Msg, TKestoMsgDlgButtons Buttons,
                                          const TKestoDialogTexts& texts) const
{
    return TKestoDlg(GetUserLanguage()).MessageDlg(Msg, TMsgDlgType::mtInformation, Buttons, 0, texts.Title,
                                                   texts.SousMsg, texts.ExpandedStr);
}

int TKestoApplication::ShowDialogErrorWithVerification(const QString& Msg, const QString& VerificationMsg,
                                                       bool& VerificationResult, const TKestoDialogTexts& texts) const
{
    return TKestoDlg(FLanguage).MessageDlgWithVerification(Msg, TMsgDlgType::mtError, {TKestoMsgDlgButton::kmbOK}, 0,
                                                           VerificationMsg, VerificationResult, texts.Title,
                                                           texts.SousMsg, texts.ExpandedStr);
}

void TKestoApplication::SetCursor(TCursor cur)
{
    if (FCursorsIdx < CursorStackSize)
        FCursors[FCursorsIdx] = KestoDesktop().ScreenCursor();
    // Counts even when the array is full, so that pairs still match. The 101st nested call saves
    // nothing and moves the index to 101; its RestoreCursor goes back to 100 and leaves the cursor
    // alone, and the next one restores entry 99.
    ++FCursorsIdx;
    KestoDesktop().SetScreenCursor(cur);
}

void TKestoApplication::RestoreCursor()
{
    if (FCursorsIdx == 0)
        return;
    --FCursorsIdx;
    if (FCursorsIdx < CursorStackSize)
        KestoDesktop().SetScreenCursor(FCursors[FCursorsIdx]);
}

namespace
{

// The owner; gKestoApplication is a plain pointer to the same object, and the two must change
// together.
std::unique_ptr<TKestoApplication> gOwnedApplication;

}  // namespace

namespace
{
// The log component's dialogs are those of the application object.
class TApplicationLogDialogs final : public ILogUserDialogs
{
public:
    // Uses gKestoApplication without a null check, which holds because this object is registered
    // with the log only while the pointer is set.
    void ShowLogError(const QString& Msg) override { gKestoApplication->ShowDialogError(Msg); }
    bool ShowLogErrorWithVerification(const QString& Msg, const QString& VerificationMsg,
                                      const QString& Title, const QString& SousMsg) override
    {
        bool ticked = false;
        gKestoApplication->ShowDialogErrorWithVerification(Msg, VerificationMsg, ticked,
                                                           {.Title = Title, .SousMsg = SousMsg});
        return ticked;
    }
};

TApplicationLogDialogs gApplicationLogDialogs;
}  // namespace

TKestoApplication* gKestoApplication = nullptr;
TKestoApplicationClass gKestoApplicationClass = KestoApplicationClassOf<TKestoApplication>();

bool TryCreateKestoApplication()
{
    // The old object goes first, so a factory that fails leaves no application at all.
    FreeKestoApplication();
    try {
        gOwnedApplication = gKestoApplicationClass();
    } catch (const std::exception&) {
        return false;
    }
    gKestoApplication = gOwnedApplication.get();
    if (gKestoApplication)
        SetLogUserDialogs(&gApplicationLogDialogs);
    return gKestoApplication != nullptr;
}

bool CreateKestoApplication(TKestoApplicationClass applicationClass)
{
    // The factory stays in place even when creation fails, and later TryCreateKestoApplication
    // calls use it.
    gKestoApplicationClass = std::move(applicationClass);
    return TryCreateKestoApplication();
}

void FreeKestoApplication()
{
    // The log must let go of its dialogs before the pointer is cleared, and the pointer is cleared
    // before the object is destroyed, so code run by the destructor finds nullptr. Calling this
    // with no application does no harm.
    SetLogUserDialogs(nullptr);
    gKestoApplication = nullptr;
    gOwnedApplication.reset();
}
