/*
 * Builds TKestoApplication in throwaway folders and checks what it makes of its configuration
 * file, command line, locale and downloads. Reading the settings, checking for a newer release and
 * fetching an installer all happen while the object is constructed, so a test has to write the
 * configuration and publish the answers first. Results are then read from the application, from
 * the requests a fake downloader has logged and from the dialogs a scripted backend has recorded.
 * The later tests drive a finished application through its cursor, dialog and help calls, and
 * through the creation and release of the global object.
 */
#include "framework/app/kesto_application.h"

#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "support/process_state.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace
{

// Answers from memory in small pieces, as a network answer arrives.
class TFakeDownloader : public IKestoDownloader
{
public:
    // The URL is logged before it is looked up, so Requested also holds fetches that failed. An
    // unknown URL fails without a call to receive, and an empty answer succeeds without one. An
    // answer of 2500 bytes is handed over as 1000, 1000 and 500.
    TKestoDownloadResult Fetch(const QUrl& url, qint64 /*maxBytes*/, const TReceive& receive) override
    {
        Requested.append(url.toString());
        const auto found = Answers.find(url.toString());
        if (found == Answers.end())
            return TKestoDownloadResult::kdrFailed;
        const QByteArray& bytes = found->second;
        for (qsizetype at = 0; at < bytes.size(); at += PieceBytes) {
            if (!receive(QByteArrayView(bytes).sliced(at, qMin(PieceBytes, bytes.size() - at)))) {
                // Counts only transfers the receiver refused. An unknown URL also returns
                // kdrFailed but leaves this at zero, so a test can tell a size limit from a
                // missing answer.
                ++Abandoned;
                return TKestoDownloadResult::kdrFailed;
            }
        }
        return TKestoDownloadResult::kdrDone;
    }

    // Must stay well below the size limits under test, so that a limit is crossed in the middle of
    // a transfer and not by its first piece.
    static constexpr qsizetype PieceBytes = 1000;
    // Keyed by the exact text QUrl::toString() returns; a key written with another encoding of the
    // same address would not be found.
    std::map<QString, QByteArray> Answers;
    QStringList Requested;
    int Abandoned = 0;
};

const QString kVersionUrl = QStringLiteral("https://example.test/latest.txt");
// The last path segment is the file name the update tests look for in the download folder, so the
// two have to change together.
const QString kInstallerUrl = QStringLiteral("https://example.test/files/orvipr-22.0.tar.gz");
const QByteArray kInstaller = "installer bytes";

// Gives each test its own folders, downloader and dialog backend. All applications built within
// one test share them, so logged requests and shown dialogs add up until a test clears them or
// compares counts.
class KestoApplicationTest : public ::testing::Test
{
protected:
    // FPreviousLocale is initialised before this body runs, so it holds the default locale from
    // before the switch. French is set because many expected texts below are French.
    KestoApplicationTest() { QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada)); }
    ~KestoApplicationTest() override { QLocale::setDefault(FPreviousLocale); }

    // A program in Program: "orvipr", which is the running program (and so
    // has this build's version) when `ownVersion`, else a file without version.
    TKestoApplicationEnvironment Environment(const QStringList& arguments = {}, bool ownVersion = true)
    {
        const QString program = Program.filePath(QStringLiteral("orvipr"));
        // A test that calls Environment() again finds the link already there; the second attempt
        // fails, its result is ignored and the first link serves. With ownVersion false nothing is
        // created, and ModuleFileName names a path without a file.
        if (ownVersion)
            QFile::link(GetModuleFullName(), program);
        TKestoApplicationEnvironment environment;
        environment.ModuleFileName = program;
        environment.Arguments = arguments;
        // The slash is part of the value: TempFolder() is expected to return exactly this text.
        // DownloadFolder is given without one.
        environment.TempFolder = Temp.path() + u'/';
        environment.DownloadFolder = Downloads.path();
        environment.Downloader = Downloader;
        return environment;
    }

    // Opening with WriteOnly truncates, so a loop can replace the configuration from case to case.
    // The file is closed when the helper returns, before an application reads it. A failed ASSERT
    // here leaves only the helper, not the calling test.
    void WriteConfig(const QString& text)
    {
        QFile file(Program.filePath(QStringLiteral("Kesto.Application.Config")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // Configuration that asks for the version check.
    void ConfigureCheck(const QString& url = kVersionUrl)
    {
        // The URL comes last, without a line break, so the value ends where the text ends.
        WriteConfig(QStringLiteral("[Switches]\nCHECK_IS_LATEST_VERSION=1\n[Values]\nLATEST_VERSION_INFO_URL=") + url);
    }

    // The latest release as the version text gives it.
    void PublishRelease(const QByteArray& text) { Downloader->Answers[kVersionUrl] = text; }

    QTemporaryDir Program;
    QTemporaryDir Temp;
    QTemporaryDir Downloads;
    // Shared with the environments handed to the applications, so the test can still change
    // answers and read the log after construction.
    std::shared_ptr<TFakeDownloader> Downloader = std::make_shared<TFakeDownloader>();
    TScriptedDialogBackend Dialogs;
    // Declared after Dialogs because it refers to it: members are destroyed in reverse order, so
    // the scope ends while the backend still exists.
    TKestoDialogBackendScope DialogsScope{Dialogs};

private:
    QLocale FPreviousLocale;
};

}  // namespace

TEST_F(KestoApplicationTest, FoldersAndLanguage)
{
    TKestoApplication app(Environment());
    EXPECT_EQ(app.Folder(), Program.path() + u'/');
    EXPECT_EQ(app.TempFolder(), Temp.path() + u'/');
    EXPECT_EQ(app.LanguageID(), TKestoLangue::klFR);
    EXPECT_EQ(app.KestoDlg().Language(), TKestoLangue::klFR);

    // The second application is built after this switch and reports English. The fixture's
    // destructor puts the earlier locale back, so the change does not reach other tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Canada));
    EXPECT_EQ(TKestoApplication(Environment()).LanguageID(), TKestoLangue::klEN);

    const IKestoTempFolder temp = app.NewTempFolder();
    EXPECT_TRUE(temp->GetPath().startsWith(Temp.path() + u'/'));
    EXPECT_TRUE(QDir(temp->GetPath()).exists());
}

TEST_F(KestoApplicationTest, WithoutConfigurationFileTheEmbeddedTextServesAndNothingIsChecked)
{
    TKestoApplication app(Environment());
    ASSERT_NE(app.ConfigOptions(), nullptr);
    // The default passed is true, so false can only come from an entry in the embedded text.
    EXPECT_FALSE(app.ConfigOptions()->GetSwitchState(QStringLiteral("SHOW TAB DEBUG"), true));
    TStringList listed;
    app.ConfigOptions()->List(listed);
    EXPECT_EQ(listed.Lines(), QStringList({QStringLiteral("[Switches]"), QStringLiteral("SHOW TAB DEBUG=0"), QString()}));
    EXPECT_TRUE(Downloader->Requested.isEmpty());
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), TKestoVersionDelta::kvdUnknown);
}

TEST_F(KestoApplicationTest, ConfigurationFileReplacesTheEmbeddedTextEntirely)
{
    WriteConfig(QStringLiteral("[Values]\nX = 1\n"));
    // On a case-sensitive file system the renamed file is found only if the lookup ignores case.
    QFile::rename(Program.filePath(QStringLiteral("Kesto.Application.Config")),
                  Program.filePath(QStringLiteral("KESTO.APPLICATION.CONFIG")));
    TKestoApplication app(Environment());
    EXPECT_TRUE(app.ConfigOptions()->GetSwitchState(QStringLiteral("SHOW TAB DEBUG"), true));  // absent: the default
    // Written as "X = 1" and asked for as "x": the case of the name does not matter, and the
    // blanks around the equals sign belong to neither name nor value.
    EXPECT_EQ(app.ConfigOptions()->GetParamValue(QStringLiteral("x")), QStringLiteral("1"));
}

TEST_F(KestoApplicationTest, CommandLineSwitchesAndValues)
{
    // The list mixes two documents with both switch marks. "-Y:1:2" is cut at its first colon
    // only, giving the name Y and the value 1:2, and "-V:1" and "-v:2" name the same option.
    TKestoApplication app(Environment({QStringLiteral("a.orvipr"), QStringLiteral("/X"), QStringLiteral("-Y:1:2"),
                                       QStringLiteral("/home/u/b.orvipr"), QStringLiteral("-V:1"),
                                       QStringLiteral("-v:2")}));
    TKestoOptions& options = app.ParamOptions();
    EXPECT_TRUE(options.GetSwitchState(QStringLiteral("x")));
    // An option with a value also counts as a switch that is on.
    EXPECT_TRUE(options.GetSwitchState(QStringLiteral("Y")));
    EXPECT_EQ(options.GetParamValue(QStringLiteral("Y")), QStringLiteral("1:2"));
    EXPECT_EQ(options.GetParamValue(QStringLiteral("V")), QStringLiteral("2"));  // the later one wins
    TStringList listed;
    options.List(listed);
    // The second document begins with a slash, as a switch may, so this shows that a full path
    // does not end up among the options.
    EXPECT_FALSE(listed.Text().contains(QStringLiteral("orvipr")));
    EXPECT_TRUE(app.CommandLineWarnings().isEmpty());
}

TEST_F(KestoApplicationTest, ASwitchNameTheOptionsCannotHoldIsReportedNotMisread)
{
    // The first two names contain a character an option name may not hold. "-A=B:1" must not be
    // taken for a switch A or a value of A, and "-D" behind them shows that reading continues
    // after a refused argument.
    TKestoApplication app(
        Environment({QStringLiteral("-A=B:1"), QStringLiteral("/;C"), QStringLiteral("-D")}));
    TKestoOptions& options = app.ParamOptions();
    EXPECT_FALSE(options.GetSwitchState(QStringLiteral("A")));
    EXPECT_EQ(options.GetParamValue(QStringLiteral("A")), QString());
    EXPECT_TRUE(options.GetSwitchState(QStringLiteral("D")));
    // One warning for each refused argument, in command line order. The text quotes the name
    // alone: "-A=B:1" appears as "A=B", without its mark and value.
    EXPECT_EQ(app.CommandLineWarnings(),
              QStringList({QStringLiteral("Option « A=B » de la ligne de commande ignorée : son nom ne peut "
                                          "contenir ni « ; » ni « = »."),
                           QStringLiteral("Option « ;C » de la ligne de commande ignorée : son nom ne peut "
                                          "contenir ni « ; » ni « = ».")}));
}

TEST_F(KestoApplicationTest, VersionCheckComparesTheProgramWithTheLatestRelease)
{
    // This build is ORV_VERSION_TEXT; the release texts are set around it.
    const QByteArray major = QByteArray::number(ORV_VERSION_MAJOR);
    // The first text repeats all four numbers of this build, with CRLF line ends. The second gives
    // only major and minor, and the absent lines are enough to make the result differ from up to
    // date. The last two move the major number by one in each direction, which decides the result
    // although their other numbers are zero.
    const struct {
        QByteArray Text;
        TKestoVersionDelta Expected;
    } cases[] = {
        {"VERSION_INFO_MAJOR=" + major + "\r\nVERSION_INFO_MINOR=" + QByteArray::number(ORV_VERSION_MINOR)
             + "\r\nVERSION_INFO_RELEASE=" + QByteArray::number(ORV_VERSION_PATCH)
             + "\r\nVERSION_INFO_BUILD=" + QByteArray::number(ORV_VERSION_TWEAK),
         TKestoVersionDelta::kvdUpToDate},
        {"VERSION_INFO_MAJOR=" + major + "\nVERSION_INFO_MINOR=" + QByteArray::number(ORV_VERSION_MINOR),
         TKestoVersionDelta::kvdReleaseOutOfDate},
        {"VERSION_INFO_MAJOR=" + QByteArray::number(ORV_VERSION_MAJOR + 1) + "\nVERSION_INFO_MINOR=0\n"
             "VERSION_INFO_RELEASE=0\nVERSION_INFO_BUILD=0",
         TKestoVersionDelta::kvdMajorOutOfDate},
        {"VERSION_INFO_MAJOR=" + QByteArray::number(ORV_VERSION_MAJOR - 1) + "\nVERSION_INFO_MINOR=0\n"
             "VERSION_INFO_RELEASE=0\nVERSION_INFO_BUILD=0",
         TKestoVersionDelta::kvdMoreRecent},
    };
    ConfigureCheck();
    for (const auto& c : cases) {
        PublishRelease(c.Text);
        // A new application for each case, because the release text is fetched during
        // construction.
        TKestoApplication app(Environment());
        EXPECT_EQ(app.VersionsInfo().VersionDelta(), c.Expected) << c.Text.toStdString();
        EXPECT_EQ(app.VersionsInfo().Application().VersionNoMMRB(), QStringLiteral(ORV_VERSION_TEXT));
    }
    // Four cases give four requests for the version text and nothing else: reading the result does
    // not fetch again, and a newer release alone does not fetch an installer.
    EXPECT_EQ(Downloader->Requested, QStringList(std::size(cases), kVersionUrl));
}

TEST_F(KestoApplicationTest, ProgramWithoutVersionStaysUnknownWhateverTheText)
{
    ConfigureCheck();
    PublishRelease("VERSION_INFO_MAJOR=1\nVERSION_INFO_MINOR=0\nVERSION_INFO_RELEASE=0\nVERSION_INFO_BUILD=0");
    // The release text is complete and readable, so the unknown result can only come from the
    // program's own missing version.
    TKestoApplication app(Environment({}, false));
    EXPECT_TRUE(app.VersionsInfo().Application().IsUnknown());
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), TKestoVersionDelta::kvdUnknown);
    // Unknown must not count as out of date, or a program without a version would be told to
    // update.
    EXPECT_FALSE(app.VersionsInfo().IsOutOfDate());
}

TEST_F(KestoApplicationTest, VersionTextWithAByteOrderMarkOrInWindows1252)
{
    ConfigureCheck();
    // The mark stands directly before the first name. Left in place it would become part of that
    // name, and the major number would not be found. C3 A0 is the UTF-8 form of à.
    PublishRelease("\xEF\xBB\xBFVERSION_INFO_MAJOR=" + QByteArray::number(ORV_VERSION_MAJOR + 1)
                   + "\nNOTE=Mise \xC3\xA0 jour");
    TKestoApplication utf8(Environment());
    EXPECT_EQ(utf8.VersionsInfo().CurrentRelease().MajorNo(), ORV_VERSION_MAJOR + 1);
    EXPECT_EQ(utf8.VersionsInfo().UpdateInfo().Values(QStringLiteral("NOTE")), QStringLiteral("Mise à jour"));

    // E0 followed by a blank is not valid UTF-8, while in Windows-1252 E0 is à. The note therefore
    // reads correctly only if the decoder falls back to Windows-1252.
    PublishRelease("NOTE=Mise \xE0 jour");
    TKestoApplication ansi(Environment());
    EXPECT_EQ(ansi.VersionsInfo().UpdateInfo().Values(QStringLiteral("NOTE")), QStringLiteral("Mise à jour"));
}

TEST_F(KestoApplicationTest, NoCheckUnlessConfiguredOverHttps)
{
    // The first three cases each lack one condition: the switch is off, there is no URL, or the
    // URL is plain http. The last meets them all and proves that the fetch does take place when
    // allowed.
    const struct {
        const char* Config;
        bool Requested;
    } cases[] = {
        {"[Switches]\nCHECK_IS_LATEST_VERSION=0\n[Values]\nLATEST_VERSION_INFO_URL=https://example.test/latest.txt",
         false},
        {"[Switches]\nCHECK_IS_LATEST_VERSION=1\n", false},
        {"[Switches]\nCHECK_IS_LATEST_VERSION=1\n[Values]\nLATEST_VERSION_INFO_URL=http://example.test/latest.txt",
         false},
        {"[Switches]\nCHECK_IS_LATEST_VERSION=1\n[Values]\nLATEST_VERSION_INFO_URL=https://example.test/latest.txt",
         true},
    };
    for (const auto& c : cases) {
        // The log is shared by all four applications, so it is emptied for the case to be judged
        // by its own requests.
        Downloader->Requested.clear();
        WriteConfig(QString::fromUtf8(c.Config));
        TKestoApplication app(Environment());
        EXPECT_EQ(!Downloader->Requested.isEmpty(), c.Requested) << c.Config;
        EXPECT_EQ(app.VersionsInfo().VersionDelta(), TKestoVersionDelta::kvdUnknown);  // nothing published
        EXPECT_TRUE(app.VersionsInfo().UpdateInfo().IsEmpty());
    }
    EXPECT_TRUE(Dialogs.Shown().empty());  // a failed check tells nobody
}

TEST_F(KestoApplicationTest, ForceUpdateWithoutTheCheckDownloadsNothing)
{
    // No configuration file is written, so the check is off. The switch alone does not start an
    // update, and the program is not asked to end.
    TKestoApplication app(Environment({QStringLiteral("-FORCE_UPDATE")}));
    EXPECT_TRUE(Downloader->Requested.isEmpty());
    EXPECT_FALSE(app.TerminateRequested());
    EXPECT_TRUE(Dialogs.Shown().empty());
}

TEST_F(KestoApplicationTest, ForceUpdateLeavesTheVerifiedInstallerAndTellsWhereItIs)
{
    // toHex() gives lower case and the result is turned to upper case, so the second case passes
    // only if the comparison ignores case.
    const QByteArray hash = QCryptographicHash::hash(kInstaller, QCryptographicHash::Sha256).toHex().toUpper();
    const struct {
        const char* Name;
        QByteArray ExtraLines;
        bool Kept;
    } cases[] = {
        {"without a hash", "", true},
        {"with its hash", "\nINSTALLER_SHA256=" + hash, true},
        {"with another hash", "\nINSTALLER_SHA256=" + QByteArray(64, 'a'), false},
    };
    ConfigureCheck();
    Downloader->Answers[kInstallerUrl] = kInstaller;
    const QString saved = Downloads.filePath(QStringLiteral("orvipr-22.0.tar.gz"));
    for (const auto& c : cases) {
        // Removes what the case before left, otherwise an old file could pass for a new download.
        QFile::remove(saved);
        // 99 makes the release newer than this build as long as ORV_VERSION_MAJOR stays below it.
        PublishRelease("VERSION_INFO_MAJOR=99\nURL_INSTALLER=" + kInstallerUrl.toUtf8() + c.ExtraLines);
        // Dialogs from earlier cases remain in Shown(), so the count is compared with its value
        // just before this application was built.
        const size_t shownBefore = Dialogs.Shown().size();
        TKestoApplication app(Environment({QStringLiteral("/FORCE_UPDATE")}));

        // The program is asked to end only when an installer was kept; after a hash that does not
        // match it goes on running.
        EXPECT_EQ(app.TerminateRequested(), c.Kept) << c.Name;
        ASSERT_EQ(Dialogs.Shown().size(), shownBefore + 1) << c.Name;
        const TKestoTaskDialog& told = Dialogs.Shown().back();
        if (c.Kept) {
            QFile file(saved);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.Name;
            EXPECT_EQ(file.readAll(), kInstaller);
            EXPECT_TRUE(told.Instruction.contains(saved)) << told.Instruction.toStdString();
            EXPECT_EQ(told.Icon, TKestoDlgIcon::kdiInformation);
        } else {
            EXPECT_FALSE(QFile::exists(saved)) << c.Name;
            EXPECT_EQ(told.Icon, TKestoDlgIcon::kdiError);
        }
        // The installer is left for the user to start, so it must not carry execute permission.
        // For a missing file isExecutable() is false as well, which lets the refused case pass
        // here.
        EXPECT_FALSE(QFileInfo(saved).isExecutable()) << c.Name;
    }
}

TEST_F(KestoApplicationTest, VersionTextLongerThan64KiBIsAbandoned)
{
    const QByteArray release = "VERSION_INFO_MAJOR=" + QByteArray::number(ORV_VERSION_MAJOR + 1) + "\n";
    // 64 KiB is 65536 bytes, which arrive as 65 pieces of 1000 and one of 536. One byte more makes
    // the last piece 537, so the refusal comes only at the very end, when 65000 bytes have already
    // been accepted.
    const struct
    {
        const char* Name;
        qsizetype Size;
        bool Taken;
    } cases[] = {
        {"64 KiB", 64 * 1024, true},
        {"one byte more", 64 * 1024 + 1, false},
    };
    ConfigureCheck();
    for (const auto& c : cases) {
        Downloader->Abandoned = 0;
        // Blanks fill the text up to the exact size, so the cases differ in length alone. The
        // version line stands first, in a piece that was accepted, so the long case also shows
        // that a partial text is not used.
        PublishRelease(release + QByteArray(c.Size - release.size(), ' '));
        TKestoApplication app(Environment());
        EXPECT_EQ(app.VersionsInfo().CurrentRelease().MajorNo() == ORV_VERSION_MAJOR + 1, c.Taken) << c.Name;
        EXPECT_EQ(Downloader->Abandoned, c.Taken ? 0 : 1) << c.Name;
    }
}

TEST_F(KestoApplicationTest, InstallerLargerThanTheSettingIsAbandonedAndAnEarlierFileKept)
{
    const QString saved = Downloads.filePath(QStringLiteral("orvipr-22.0.tar.gz"));
    // A setting of 1 allows 1024 * 1024 = 1048576 bytes, and 1048577 is refused. The same 1048577
    // bytes pass with a setting of 2, and also with a setting that is not a number, where the
    // default applies.
    const struct
    {
        const char* Name;
        const char* Setting;
        qsizetype Size;
        bool Kept;
    } cases[] = {
        {"1 MB allowed, 1 MB sent", "1", 1024 * 1024, true},
        {"1 MB allowed, one byte more", "1", 1024 * 1024 + 1, false},
        {"2 MB allowed, 1 MB and one byte sent", "2", 1024 * 1024 + 1, true},
        {"unreadable setting: the default allows it", "beaucoup", 1024 * 1024 + 1, true},
    };
    for (const auto& c : cases) {
        WriteConfig(
            QStringLiteral("[Switches]\nCHECK_IS_LATEST_VERSION=1\n[Values]\nLATEST_VERSION_INFO_URL=") +
            kVersionUrl + QStringLiteral("\nINSTALLER_MAX_SIZE_MB=") + QLatin1String(c.Setting));
        {
            // The inner block closes the file, so its content is on disk before the application
            // runs. WriteOnly also cuts off what the case before had saved.
            QFile earlier(saved);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        PublishRelease("VERSION_INFO_MAJOR=99\nURL_INSTALLER=" + kInstallerUrl.toUtf8());
        Downloader->Answers[kInstallerUrl] = QByteArray(c.Size, 'i');
        Downloader->Abandoned = 0;
        const size_t shownBefore = Dialogs.Shown().size();
        TKestoApplication app(Environment({QStringLiteral("-FORCE_UPDATE")}));

        EXPECT_EQ(app.TerminateRequested(), c.Kept) << c.Name;
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.Name;
        // 7 is the length of "earlier". A refused download must leave the old file whole, so the
        // new bytes may not be written over it before the size is known to be allowed.
        EXPECT_EQ(file.size(), c.Kept ? c.Size : 7) << c.Name;
        EXPECT_EQ(Downloader->Abandoned, c.Kept ? 0 : 1) << c.Name;
        ASSERT_EQ(Dialogs.Shown().size(), shownBefore + 1) << c.Name;
        // The only refused case has a setting of 1, which is why the expected text can name 1 Mo.
        if (!c.Kept) {
            EXPECT_EQ(
                Dialogs.Shown().back().Instruction,
                QStringLiteral("Le programme d'installation téléchargé dépasse la taille permise (1 Mo) ; "
                               "il n'a pas été conservé."));
        }
    }
}

TEST_F(KestoApplicationTest, InstallerThatCannotBeSavedIsReportedAndTheProgramGoesOn)
{
    ConfigureCheck();
    PublishRelease("VERSION_INFO_MAJOR=99\nURL_INSTALLER=" + kInstallerUrl.toUtf8());
    Downloader->Answers[kInstallerUrl] = kInstaller;
    // A regular file stands where a parent folder would be needed. The folder below it cannot be
    // created even by a user with full rights, which denied permissions would not guarantee.
    QFile blocker(Downloads.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    TKestoApplicationEnvironment environment = Environment({QStringLiteral("-FORCE_UPDATE")});
    environment.DownloadFolder = blocker.fileName() + QStringLiteral("/sous-dossier");  // below a file

    TKestoApplication app(environment);
    EXPECT_FALSE(app.TerminateRequested());
    ASSERT_EQ(Dialogs.Shown().size(), 1u);
    EXPECT_EQ(Dialogs.Shown().back().Icon, TKestoDlgIcon::kdiError);
    EXPECT_TRUE(Dialogs.Shown().back().Instruction.contains(environment.DownloadFolder))
        << Dialogs.Shown().back().Instruction.toStdString();
}

TEST_F(KestoApplicationTest, InstallerOnlyOverHttpsAndSavedUnderABareName)
{
    ConfigureCheck();
    PublishRelease("VERSION_INFO_MAJOR=99\nURL_INSTALLER=http://example.test/setup");
    // The answer is provided on purpose: the URL stays out of the log because of its scheme, not
    // because nothing would have been found.
    Downloader->Answers[QStringLiteral("http://example.test/setup")] = kInstaller;
    TKestoApplication plain(Environment({QStringLiteral("-FORCE_UPDATE")}));
    EXPECT_FALSE(plain.TerminateRequested());
    EXPECT_FALSE(Downloader->Requested.contains(QStringLiteral("http://example.test/setup")));

    PublishRelease("VERSION_INFO_MAJOR=99\nURL_INSTALLER=https://example.test/a/..%2F..%2Fevil/");
    // The key keeps %2F encoded, as QUrl::toString() does; with real slashes the fake would not
    // find it.
    Downloader->Answers[QStringLiteral("https://example.test/a/..%2F..%2Fevil/")] = kInstaller;
    TKestoApplication odd(Environment({QStringLiteral("-FORCE_UPDATE")}));
    EXPECT_TRUE(odd.TerminateRequested());
    // The URL ends with a slash, so nothing after the last slash can serve as a name, and the
    // fixed name is used. The encoded ".." parts have not moved the file out of the download
    // folder, and the refused http installer has left nothing there.
    EXPECT_EQ(QDir(Downloads.path()).entryList(QDir::Files), QStringList{QStringLiteral("installateur")});
}

TEST_F(KestoApplicationTest, UIEventsCounterCannotGoBelowZero)
{
    TKestoApplication app(Environment());
    EXPECT_FALSE(app.UIEventsDisabled());
    // Calls are counted: after two to disable, the first call to enable leaves events disabled and
    // only the second frees them.
    app.SetUIEventsDisabled(true);
    app.SetUIEventsDisabled(true);
    app.SetUIEventsDisabled(false);
    EXPECT_TRUE(app.UIEventsDisabled());
    app.SetUIEventsDisabled(false);
    EXPECT_FALSE(app.UIEventsDisabled());
    try {
        app.SetUIEventsDisabled(false);
        FAIL() << "no error raised";
    } catch (const EOrvException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("ERREUR : FUIEventsDisabled à Zero !!!"));
    }
    app.SetUIEventsDisabled(true);  // the counter stayed at zero
    EXPECT_TRUE(app.UIEventsDisabled());
}

TEST_F(KestoApplicationTest, CursorStack)
{
    THeadlessDesktop desktop;
    // Declared after desktop and so destroyed before it, while the object given to
    // SetKestoDesktop() still exists.
    const test_support::TResetAtExit reset{"desktop"};
    SetKestoDesktop(&desktop);
    TKestoApplication app(Environment());
    app.SetCursor(crHourGlass);
    app.SetCursor(99);
    EXPECT_EQ(desktop.ScreenCursor(), 99);
    app.RestoreCursor();
    EXPECT_EQ(desktop.ScreenCursor(), crHourGlass);
    app.RestoreCursor();
    EXPECT_EQ(desktop.ScreenCursor(), crDefault);
    app.RestoreCursor();  // nothing to pop
    EXPECT_EQ(desktop.ScreenCursor(), crDefault);

    // Two more cursors are set than the stack can hold, then as many are restored. Going past the
    // capacity must not prevent the return to the default cursor.
    for (int i = 1; i <= TKestoApplication::CursorStackSize + 2; ++i)
        app.SetCursor(static_cast<TCursor>(i));
    for (int i = 0; i < TKestoApplication::CursorStackSize + 2; ++i)
        app.RestoreCursor();
    EXPECT_EQ(desktop.ScreenCursor(), crDefault);
}

TEST_F(KestoApplicationTest, DialogOperations)
{
    TKestoApplication app(Environment());
    // Set to English while the locale stays French, so the titles and captions below show which of
    // the two languages each call follows.
    app.SetLanguageID(TKestoLangue::klEN);

    app.ShowDialogError(QStringLiteral("Échec"), {.Title = {}, .SousMsg = QStringLiteral("sous"), .ExpandedStr = QStringLiteral("plus")});
    // Copied, so the checks do not depend on how Shown() grows with the later dialogs.
    const TKestoTaskDialog error = Dialogs.Shown().back();
    EXPECT_EQ(error.Title, QStringLiteral("Error"));  // the application's language
    EXPECT_EQ(error.Content, QStringLiteral("sous"));
    EXPECT_EQ(error.ExpandedText, QStringLiteral("plus"));
    EXPECT_EQ(error.CustomButtons, QStringList{QStringLiteral("OK")});

    // The answer has to name the caption as displayed. It is French here although the application
    // was set to English, because questions follow the user's language.
    Dialogs.Answer(QStringLiteral("Oui"));
    EXPECT_EQ(app.ShowDialogQuestion(QStringLiteral("Supprimer ?"), {TKestoMsgDlgButton::kmbYes, TKestoMsgDlgButton::kmbNo}),
              mrYes);
    const TKestoTaskDialog question = Dialogs.Shown().back();
    EXPECT_EQ(question.Title, QStringLiteral("Information"));  // the information type, in the user's language
    EXPECT_EQ(question.Icon, TKestoDlgIcon::kdiInformation);
    EXPECT_EQ(question.CustomButtons, QStringList({QStringLiteral("Oui"), QStringLiteral("Non")}));

    Dialogs.Answer(QStringLiteral("OK"));
    EXPECT_EQ(app.ShowDialogInformation(QStringLiteral("Fait"), {.Title = QStringLiteral("Export")}), mrOk);
    EXPECT_EQ(Dialogs.Shown().back().Title, QStringLiteral("Export"));

    // The third argument is the state of the verification box when the dialog closes. As ignore
    // starts out false, true can only have come from this answer.
    Dialogs.Answer(QStringLiteral("OK"), {}, true);
    bool ignore = false;
    app.ShowDialogErrorWithVerification(QStringLiteral("Connection impossible avec l'application de réception des log!"),
                                        QStringLiteral("Ignorer cet avertissement"), ignore,
                                        {.Title = QStringLiteral("Erreur de communication")});
    EXPECT_TRUE(ignore);
    EXPECT_EQ(Dialogs.Shown().back().Title, QStringLiteral("Erreur de communication"));
    EXPECT_EQ(Dialogs.Shown().back().VerificationText, QStringLiteral("Ignorer cet avertissement"));

    app.ShowMessage(QStringLiteral("Bonjour"));
    EXPECT_EQ(Dialogs.Shown().back().Title, QStringLiteral("Message"));
}

TEST_F(KestoApplicationTest, HelpOpensOnlyLocalDocumentsOrWebAddresses)
{
    // Both files really exist, so aide.sh is refused for its kind and not because it is missing.
    // The content does not matter, and the temporary objects close the files at once.
    QFile(Program.filePath(QStringLiteral("Aide.html"))).open(QIODevice::WriteOnly);
    QFile(Program.filePath(QStringLiteral("aide.sh"))).open(QIODevice::WriteOnly);
    const struct {
        QString HelpFile;
        QString Opened;  // empty: nothing opened
    } cases[] = {
        {QStringLiteral("Aide.html"), QUrl::fromLocalFile(Program.filePath(QStringLiteral("Aide.html"))).toString()},
        {Program.filePath(QStringLiteral("Aide.html")),
         QUrl::fromLocalFile(Program.filePath(QStringLiteral("Aide.html"))).toString()},
        {QStringLiteral("https://example.test/aide/"), QStringLiteral("https://example.test/aide/")},
        {QStringLiteral("aide.sh"), {}},
        {QStringLiteral("Absente.html"), {}},
        {QStringLiteral("file:///bin/sh"), {}},
        {QString(), {}},
    };
    TKestoApplication app(Environment());
    const test_support::TResetAtExit reset{"desktop"};
    for (const auto& c : cases) {
        // A new desktop for each case starts with an empty list of opened URLs, so the count below
        // belongs to this case alone.
        THeadlessDesktop desktop;
        SetKestoDesktop(&desktop);
        app.SetHelpFile(c.HelpFile);
        // The answer is true even when nothing was opened, so it says nothing about success.
        EXPECT_TRUE(app.ShowHelp(7));
        ASSERT_EQ(desktop.OpenedUrls().size(), c.Opened.isEmpty() ? 0u : 1u) << c.HelpFile.toStdString();
        if (!c.Opened.isEmpty()) {
            EXPECT_EQ(desktop.OpenedUrls().front().toString(), c.Opened);
        }
    }
}

TEST_F(KestoApplicationTest, HelpEntryPointAnswers)
{
    THeadlessDesktop desktop;
    const test_support::TResetAtExit reset{"desktop"};
    SetKestoDesktop(&desktop);
    TKestoApplication app(Environment());
    app.SetHelpFile(QStringLiteral("https://example.test/aide/"));
    EXPECT_TRUE(app.ShowHelp(QStringLiteral("https://example.test/autre")));
    QObject control;
    EXPECT_FALSE(app.ShowHelp(&control));  // although the contents were opened (twice)
    // One URL from the call with a text and two from the call with a control.
    EXPECT_EQ(desktop.OpenedUrls().size(), 3u);
}

TEST_F(KestoApplicationTest, GlobalCreationAndRelease)
{
    const test_support::TResetAtExit reset{"application object", "application class"};
    const TKestoApplicationEnvironment environment = Environment();
    // An EOrvException from the factory does not reach the caller: creation answers false and the
    // global pointer stays null.
    EXPECT_FALSE(CreateKestoApplication([] () -> std::unique_ptr<TKestoApplication> {
        throw EOrvException(QStringLiteral("échec"));
    }));
    EXPECT_EQ(gKestoApplication, nullptr);

    EXPECT_TRUE(CreateKestoApplication([&] { return std::make_unique<TKestoApplication>(environment); }));
    ASSERT_NE(gKestoApplication, nullptr);
    EXPECT_EQ(gKestoApplication->Folder(), Program.path() + u'/');
    EXPECT_TRUE(TryCreateKestoApplication());  // a new one replaces it
    ASSERT_NE(gKestoApplication, nullptr);
    FreeKestoApplication();
    EXPECT_EQ(gKestoApplication, nullptr);
}
