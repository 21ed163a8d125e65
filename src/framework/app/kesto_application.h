#pragma once

#include "framework/app/kesto_dlg.h"
#include "framework/app/kesto_downloader.h"
#include "framework/app/kesto_options.h"
#include "framework/app/kesto_temp_folder.h"
#include "framework/app/kesto_variable_repository.h"
#include "framework/app/kesto_version.h"
#include "framework/base/kesto_desktop.h"
#include "framework/base/kesto_langue.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// What the process gives the application object. OfProcess() reads the
// running process; tests build their own (program file in a fixture folder,
// arguments, a downloader answering from memory).
struct TKestoApplicationEnvironment
{
    QString ModuleFileName;     // the program file; its folder is the program folder
    QStringList Arguments;      // command-line arguments after the program name
    QString TempFolder;         // with a trailing "/"
    QString DownloadFolder;     // where a downloaded installer is left
    std::shared_ptr<IKestoDownloader> Downloader;

    static TKestoApplicationEnvironment OfProcess();
};

// The optional texts of the dialog operations, named at the call so that
// they cannot be swapped: {.Title = ..., .SousMsg = ..., .ExpandedStr = ...}.
struct TKestoDialogTexts
{
    QString Title = {};        // replaces the type's title when not empty
    QString SousMsg = {};      // content text under the message
    QString ExpandedStr = {};  // behind the details button
};

// The process-wide application object: program and temporary folders,
// language, dialogs, configuration and command-line options, version
// information and update, a named-value repository, help, the cursor stack
// and the counter that disables user-interface events.
class TKestoApplication : public ILanguageSource
{
public:
    static constexpr int CursorStackSize = 100;
    // A version text is a few lines; an installer is streamed to its file.
    static constexpr qint64 VersionTextMaxBytes = 64 * 1024;
    static constexpr qint64 DefaultInstallerMaxBytes = qint64(512) * 1024 * 1024;

    explicit TKestoApplication(const TKestoApplicationEnvironment& environment = TKestoApplicationEnvironment::OfProcess());
    virtual ~TKestoApplication();
    TKestoApplication(const TKestoApplication&) = delete;
    TKestoApplication& operator=(const TKestoApplication&) = delete;

    const QString& Folder() const { return FFolder; }
    const QString& TempFolder() const { return FTempFolder; }
    void SetTempFolder(const QString& value) { FTempFolder = value; }
    TKestoLangue LanguageID() const override { return FLanguage; }
    void SetLanguageID(TKestoLangue value) { FLanguage = value; }
    TKestoOptions& ParamOptions() { return FParamOptions; }
    // Switches of the command line that could not be kept (French, one per
    // switch): a name holding ";" or "=" would be read back as another
    // name or as a comment.
    const QStringList& CommandLineWarnings() const { return FCommandLineWarnings; }
    // None when neither the configuration file nor the embedded text exists.
    TKestoOptions* ConfigOptions() { return FConfigOptions.get(); }
    TKestoVersionsInfo& VersionsInfo() { return FVersionsInfo; }
    TKestoVariableRepository& Variables() { return FVariablesRep; }
    TKestoDlg& KestoDlg() { return FKestoDlg; }

    // True while at least one SetUIEventsDisabled(true) is not undone.
    bool UIEventsDisabled() const { return FUIEventsDisabled > 0; }
    // True counts up, false counts down; counting down at zero raises
    // "ERREUR : FUIEventsDisabled à Zero !!!" and leaves the counter as it is.
    void SetUIEventsDisabled(bool value);

    // The help file whose table of contents the ShowHelp operations open: a
    // local HTML, PDF or text file (relative to the program folder) or an
    // http(s) address. Anything else is never opened.
    const QString& HelpFile() const { return FHelpFile; }
    void SetHelpFile(const QString& value) { FHelpFile = value; }
    virtual bool ShowHelp(int TopicID);               // true
    virtual bool ShowHelp(QObject* Ctrl);             // false
    virtual bool ShowHelp(const QString& TopicURL);   // true

    // A new self-deleting folder in `InFolder` (empty: the temporary folder).
    IKestoTempFolder NewTempFolder(const QString& InFolder = {}) const;

    void ShowMessage(const QString& Msg) const;
    // Error with one OK button, in the application's language.
    int ShowDialogError(const QString& Msg, const TKestoDialogTexts& texts = {}) const;
    // Information with one OK button, in the language of the user's locale.
    int ShowDialogInformation(const QString& Msg, const TKestoDialogTexts& texts = {}) const;
    // The information dialog's title and icon with the given buttons, in the
    // language of the user's locale; callers compare the answer with mrYes.
    int ShowDialogQuestion(const QString& Msg, TKestoMsgDlgButtons Buttons, const TKestoDialogTexts& texts = {}) const;
    // Error with one OK button and a verification check box.
    int ShowDialogErrorWithVerification(const QString& Msg, const QString& VerificationMsg, bool& VerificationResult,
                                        const TKestoDialogTexts& texts = {}) const;

    // Pushes the screen cursor and shows `cur`; RestoreCursor pops it back.
    // Past 100 nested calls the cursor still changes but is not stacked, and
    // RestoreCursor on an empty stack does nothing.
    void SetCursor(TCursor cur);
    void RestoreCursor();

    // Streams the installer named by the version text (HTTPS only, at most
    // InstallerMaxBytes()) to the download folder, keeps it only when it
    // matches "INSTALLER_SHA256" (when the text gives one) and tells the user
    // where it is; it is never started. Then TerminateRequested() becomes true.
    virtual void DoUpdate();
    bool TerminateRequested() const { return FTerminateRequested; }
    // Asks the program to end: the main loop ends once it sees the request.
    void Terminate() { FTerminateRequested = true; }

private:
    void LoadConfigOptions();
    void ParseCommandLine(const QStringList& arguments);
    void CheckLatestVersion();
    void OpenHelpContents();
    // The address when it may be downloaded from (HTTPS with a host).
    std::optional<QUrl> DownloadAddress(const QString& address) const;
    // The configuration's "INSTALLER_MAX_SIZE_MB", else the default.
    qint64 InstallerMaxBytes() const;

    QString FFolder;
    TKestoLangue FLanguage;
    TKestoDlg FKestoDlg;
    TKestoOptions FParamOptions;
    QStringList FCommandLineWarnings;
    std::unique_ptr<TKestoOptions> FConfigOptions;
    TKestoVersionsInfo FVersionsInfo;
    TKestoVariableRepository FVariablesRep;
    QString FTempFolder;
    std::array<TCursor, CursorStackSize> FCursors{};
    int FCursorsIdx = 0;
    int FUIEventsDisabled = 0;
    QString FHelpFile;
    QString FModuleFileName;
    QString FDownloadFolder;
    std::shared_ptr<IKestoDownloader> FDownloader;
    bool FTerminateRequested = false;
};

// Makes the one application object; replaceable in tests.
using TKestoApplicationClass = std::function<std::unique_ptr<TKestoApplication>()>;

template <class T>
TKestoApplicationClass KestoApplicationClassOf()
{
    return [] { return std::make_unique<T>(); };
}

// The one application object; none until created.
extern TKestoApplication* gKestoApplication;
// How TryCreateKestoApplication makes it (TKestoApplication by default).
extern TKestoApplicationClass gKestoApplicationClass;

// Makes gKestoApplication through gKestoApplicationClass (freeing one that
// exists); false, and no object, when that raised.
bool TryCreateKestoApplication();
bool CreateKestoApplication(TKestoApplicationClass applicationClass);
void FreeKestoApplication();
