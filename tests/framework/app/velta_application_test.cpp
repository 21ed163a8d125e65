/*
 * Checks the application object: the choice of edition, the encryption keys, the wait window,
 * listeners, language and resources. Client, application and version together give a key number,
 * and the key itself is read from ProjectFileKeys.ini in the program folder when it is asked for.
 * The fixture gives each test its own temporary program folder and resets the process-wide state
 * afterwards, since the application registers captions and sets the language globally. Small
 * recorders stand in for the wait window and the listeners.
 */
#include "framework/app/velta_application.h"

#include "framework/base/orv_exception.h"
#include "framework/base/orv_types.h"
#include "framework/localization/velta_localizer.h"
#include "framework/logging/adv_log_window_comp.h"
#include "framework/logging/log_window.h"
#include "support/captured_messages.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using enum TVeltaApplicationApp;
using enum TVeltaApplicationClient;

// Made-up keys: key n is the digit pattern of n.
QString MadeUpKey(int index)
{
    // Two digits, padded with a zero and repeated 16 times, make 32 characters: key 9 is "0909…09"
    // and key 10 is "1010…10".
    return QStringLiteral("%1").arg(index, 2, 10, QChar(u'0')).repeated(16);
}

class WaitWindowRecorder : public IOrvWaitWindow
{
public:
    // Keeps a reference to the test's list. The application owns the recorder, so the list must be
    // declared before the application.
    explicit WaitWindowRecorder(QStringList& calls)
        : FCalls(calls)
    {
    }
    void DisplayStart(QObject* Parent) override { FCalls << (Parent ? QStringLiteral("start over parent") : QStringLiteral("start")); }
    void DisplayEnd() override { FCalls << QStringLiteral("end"); }

private:
    QStringList& FCalls;
};

class AppListener : public IOrvAppListener
{
public:
    // Keeps each change mask in order, so a test sees both how often and with what it was told.
    void AppChanged(TOrvAppChanges Changes) override { Told << Changes; }
    QList<TOrvAppChanges> Told;
};

class LocalizerListener : public IOrvLocalizerListener
{
public:
    void LocalizerChanged() override { ++Told; }
    int Told = 0;
};

class VeltaApplicationTest : public ::testing::Test
{
protected:
    // The application object registers its captions and sets the language.
    ~VeltaApplicationTest() override { test_support::ResetProcessState(); }

    TKestoApplicationEnvironment Environment() const
    {
        TKestoApplicationEnvironment environment;
        // This file need not exist; its folder is what matters, as the key file and the Ressources
        // folder are looked for there.
        environment.ModuleFileName = program.filePath(QStringLiteral("orvipr"));
        environment.TempFolder = program.path() + u'/';
        environment.DownloadFolder = program.path();
        return environment;
    }

    void WriteKeys(const QString& text)
    {
        QFile file(program.filePath(QStringLiteral("ProjectFileKeys.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    void WriteAllKeys()
    {
        QString text = QStringLiteral("[ProjectFileKeys]\n");
        for (int i = 1; i <= TProjectFileKeys::KeyCount; ++i)
            text += QStringLiteral("Key%1=%2\n").arg(i).arg(MadeUpKey(i));
        WriteKeys(text);
    }

    // Returns the message of an EOrvException, or a fixed text when nothing was thrown, so that a
    // missing error shows up as a plain mismatch. Other exception types pass through and fail the
    // test.
    static QString ErrorOf(const std::function<void()>& action)
    {
        try
        {
            action();
        }
        catch (const EOrvException& e)
        {
            return e.Message();
        }
        return QStringLiteral("(no error)");
    }

    QTemporaryDir program;
};

}  // namespace

TEST_F(VeltaApplicationTest, EditionIsSetStepByStepAsTheMainProgramDoes)
{
    WriteAllKeys();
    TVeltaApplication app(Environment());
    // A new application starts as client vacDrom_Quv with an unknown application, which needs no
    // key: number 0.
    EXPECT_EQ(app.Client(), vacDrom_Quv);
    EXPECT_EQ(app.App(), vaaUnknown);
    EXPECT_EQ(app.EncryptionKeyIndex(), 0);
    EXPECT_EQ(app.GetAppName(), "??");

    struct Step
    {
        const char* name;
        std::function<void()> set;
        int key;
        const char* project;
        const char* validated;
    };
    // The steps run in order on the same object, each building on the one before. With client
    // vacDrom_Xel alone the number is 0, the application at version 0 makes it 9, and version 21
    // makes it 10. The extensions appear with the application.
    const Step steps[] = {
        {"client", [&] { app.SetClient(vacDrom_Xel); }, 0, "", ""},
        {"application", [&] { app.SetApp(vaaXel_REFRIGERATION); }, 9, ".orvipr", ".orvvpr"},
        {"version", [&] { app.SetAppVersion(21); }, 10, ".orvipr", ".orvvpr"},
    };
    for (const Step& step : steps)
    {
        // Cleared before each step, so the check below shows that every setter puts etNuv4 back,
        // not just that it was there from the start.
        app.SetEncryptionType(TVeltaEncryptType::etNone);
        step.set();
        EXPECT_EQ(app.EncryptionKeyIndex(), step.key) << step.name;
        EXPECT_EQ(app.EncryptionType(), TVeltaEncryptType::etNuv4) << step.name;
        EXPECT_EQ(app.FileExtensionProject(), step.project) << step.name;
        EXPECT_EQ(app.FileExtensionValidated(), step.validated) << step.name;
    }
    EXPECT_EQ(app.EncryptionKey(), MadeUpKey(10));
    // Asks for the key of a given client while the object's own application and version stay in
    // force; vacTamsel gives key 11.
    EXPECT_EQ(app.GetEncryptionKey(vacDrom_Xel), MadeUpKey(10));
    EXPECT_EQ(app.GetEncryptionKey(vacTamsel), MadeUpKey(11));
    EXPECT_EQ(app.GetAppName(), "REFRIGERATION");
}

TEST(VeltaEncryptionKeys, KeyNumberOfEachEdition)
{
    struct Case
    {
        TVeltaApplicationClient client;
        TVeltaApplicationApp application;
        int version;
        int key;
    };
    // Number 0 means that no key is needed. For vacDrom_Quv, Prescriptif at version 0 shares key
    // 1, and from version 1 on the rows give the version plus 2, up to 8 for version 6. Jask gives
    // 0 outside versions 0 to 2 instead of raising. For vacDrom_Xel, only REFRIGERATION at exactly
    // version 21 has key 10. The last three clients have one key each in these rows.
    const Case cases[] = {
        {vacDrom_Quv, vaaQuv_Evoluation_Jask, 0, 1},
        {vacDrom_Quv, vaaQuv_Evoluation_Jask, 1, 1},
        {vacDrom_Quv, vaaQuv_Evoluation_Jask, 2, 2},
        {vacDrom_Quv, vaaQuv_Evoluation_Jask, 3, 0},
        {vacDrom_Quv, vaaQuv_Evoluation_Jask, -1, 0},
        {vacDrom_Quv, vaaQuv_Evoluation_Prescriptif, 0, 1},
        {vacDrom_Quv, vaaQuv_Evoluation_Prescriptif, 1, 3},
        {vacDrom_Quv, vaaQuv_Evoluation_Prescriptif, 4, 6},
        {vacDrom_Quv, vaaQuv_Evoluation_Prescriptif, 6, 8},
        {vacDrom_Quv, vaaQuv_GistolToolbar, 99, 1},
        {vacDrom_Quv, vaaQuv_BrannicToolbar, 0, 1},
        {vacDrom_Quv, vaaQuv_Nuv, 0, 0},
        {vacDrom_Quv, vaaXel_REFRIGERATION, 21, 0},
        {vacDrom_Xel, vaaXel_Rivan, 5, 9},
        {vacDrom_Xel, vaaXel_REFRIGERATION, 21, 10},
        {vacDrom_Xel, vaaXel_REFRIGERATION, 20, 9},
        {vacDrom_Xel, vaaQuv_Nuv, 21, 0},
        {vacTamsel, vaaUnknown, 0, 11},
        {vacDrom_Ostrel, vaaOther, 3, 12},
        {vacKerrow, vaaKerrow_RFG, 0, 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TVeltaApplication::GetEncryptionKeyIndex(c.client, c.application, c.version), c.key)
            << static_cast<int>(c.client) << " " << static_cast<int>(c.application) << " " << c.version;
}

TEST_F(VeltaApplicationTest, KeyChoiceErrorsLeaveTheNewValueAndThePreviousKey)
{
    // Prescriptif raises an error on both sides of its range 0 to 6; the message ends with a
    // space.
    EXPECT_EQ(ErrorOf([] { TVeltaApplication::GetEncryptionKeyIndex(vacDrom_Quv, vaaQuv_Evoluation_Prescriptif, 7); }),
              "AppVersion non prévue pour Prescriptif (7) ");
    EXPECT_EQ(ErrorOf([] { TVeltaApplication::GetEncryptionKeyIndex(vacDrom_Quv, vaaQuv_Evoluation_Prescriptif, -1); }),
              "AppVersion non prévue pour Prescriptif (-1) ");
    EXPECT_EQ(ErrorOf([] { TVeltaApplication::GetEncryptionKeyIndex(static_cast<TVeltaApplicationClient>(5), vaaOther, 0); }),
              "Unsupported VeltaAppClient");

    TVeltaApplication app(Environment());
    // The client is still the starting vacDrom_Quv, so version 2 gives number 4.
    app.SetApp(vaaQuv_Evoluation_Prescriptif);
    app.SetAppVersion(2);
    EXPECT_EQ(app.EncryptionKeyIndex(), 4);
    // The setter stores the version before choosing the key. When the choice fails, the object
    // holds the new version 7 with the old number 4, and a caller that catches the error has to
    // reckon with that pair.
    EXPECT_EQ(ErrorOf([&] { app.SetAppVersion(7); }), "AppVersion non prévue pour Prescriptif (7) ");
    EXPECT_EQ(app.AppVersion(), 7);
    EXPECT_EQ(app.EncryptionKeyIndex(), 4);
}

TEST_F(VeltaApplicationTest, KeysComeOnlyFromTheInstallationKeyFile)
{
    TVeltaApplication app(Environment());
    app.SetClient(vacDrom_Xel);
    EXPECT_EQ(app.EncryptionKey(), "");  // no key needed, no file needed

    app.SetApp(vaaXel_REFRIGERATION);
    app.SetAppVersion(21);
    // The setters above worked without a key file; the file is only looked for when the key itself
    // is wanted. The message names the full path expected.
    const QString missing = ErrorOf([&] { app.EncryptionKey(); });
    EXPECT_TRUE(missing.startsWith("Le fichier des clés des fichiers projet")) << missing.toStdString();
    EXPECT_TRUE(missing.contains(program.filePath(QStringLiteral("ProjectFileKeys.ini")))) << missing.toStdString();

    // Key 10 has only digits, so lowering its case changes nothing; replacing 0 by a gives
    // "1a1a…", which has the right length but a lower case letter.
    const QString lowerCase = MadeUpKey(10).toLower().replace(u'0', u'a');
    // Each file is wrong in one way: the key is missing, has a lower case letter, is 31 characters
    // long instead of 32, or stands in another section.
    const std::pair<QString, const char*> badFiles[] = {
        {QStringLiteral("[ProjectFileKeys]\nKey9=%1\n").arg(MadeUpKey(9)), "absent"},
        {QStringLiteral("[ProjectFileKeys]\nKey10=%1\n").arg(lowerCase), "lower case"},
        {QStringLiteral("[ProjectFileKeys]\nKey10=%1\n").arg(MadeUpKey(10).left(31)), "short"},
        {QStringLiteral("[Autre]\nKey10=%1\n").arg(MadeUpKey(10)), "other section"},
    };
    for (const auto& [text, name] : badFiles)
    {
        // The same application reads each new file, so a failed read must not be remembered; the
        // good file after the loop depends on that too.
        WriteKeys(text);
        const QString error = ErrorOf([&] { app.EncryptionKey(); });
        EXPECT_TRUE(error.startsWith("La clé 10 du fichier des clés")) << name << ": " << error.toStdString();
        // The error names the key's number but must not show its text, not even the shortened one.
        EXPECT_FALSE(error.contains(lowerCase, Qt::CaseInsensitive)) << name;
        EXPECT_FALSE(error.contains(MadeUpKey(10).left(31))) << name;
    }

    // Section and key names match in either letter case, and blanks around "=" are dropped.
    WriteKeys(QStringLiteral("[projectfilekeys]\nkey10 = %1\n").arg(MadeUpKey(10)));
    EXPECT_EQ(app.EncryptionKey(), MadeUpKey(10));
}

TEST_F(VeltaApplicationTest, AKeyFileOthersCanReadServesAndIsToldOnce)
{
    const QString path = program.filePath(QStringLiteral("ProjectFileKeys.ini"));
    const struct
    {
        // Reading by the group alone is enough for the notice, as the 640 row shows; only the row
        // limited to the owner stays silent.
        const char* Name;
        QFileDevice::Permissions Mode;
        bool Told;
    } cases[] = {
        {"644",
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther,
         true},
        {"640", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup, true},
        {"600", QFileDevice::ReadOwner | QFileDevice::WriteOwner, false},
    };
    for (const auto& c : cases) {
        WriteAllKeys();
        ASSERT_TRUE(QFile::setPermissions(path, c.Mode)) << c.Name;
        // A new application for each mode, since one object tells the notice once.
        TVeltaApplication app(Environment());
        TKestoAdvLogWindowComp& log = app.LogWindow();
        // The internal target keeps entries in a tree that the test can read. The log starts
        // inactive with no target, so it must be set up before the key is asked for.
        log.SetOutputTarget(TKestoOutputTarget::kotInterne);
        log.SetDisplayMsgType({TKestoMsgType::kmtInfo, TKestoMsgType::kmtWarning});
        log.SetActive(true);
        app.SetClient(vacDrom_Xel);
        app.SetApp(vaaXel_REFRIGERATION);
        app.SetAppVersion(21);

        // Captures from here on, so messages from the setup are not counted.
        TCapturedMessages captured;
        EXPECT_EQ(app.EncryptionKey(), MadeUpKey(10)) << c.Name;
        // The second request gives the same key but must not repeat the notice.
        EXPECT_EQ(app.EncryptionKey(), MadeUpKey(10)) << c.Name;

        // The same text is expected in the message output and in the log window.
        const QString told = TProjectFileKeys::ExposureText(path);
        EXPECT_EQ(captured.Texts(QStringLiteral("orv.framework")), c.Told ? QStringList{told} : QStringList())
            << c.Name;
        EXPECT_EQ(captured.Messages().size(), c.Told ? 1 : 0) << c.Name;
        const auto& entries = log.LogWindow()->Root().Children();
        // Has to stop the test on a mismatch, because entries[0] is read next.
        ASSERT_EQ(entries.size(), c.Told ? 1u : 0u) << c.Name;
        if (c.Told) {
            EXPECT_EQ(entries[0]->Text(TKestoLogTreeColumn::colMsg), told);
            // The image index of an entry is its message type, here a warning.
            EXPECT_EQ(entries[0]->ImageIndex(), int(TKestoMsgType::kmtWarning));
            EXPECT_FALSE(told.contains(MadeUpKey(10)));
        }
    }
}

TEST_F(VeltaApplicationTest, ApplicationsWithoutExtensionsKeepThePreviousOnes)
{
    TVeltaApplication app(Environment());
    app.SetApp(vaaXel_REFRIGERATION);
    // Replaces both extensions: this application has none for validated files, so the earlier
    // ".orvvpr" becomes empty.
    app.SetApp(vaaTamsel_Tarvik);
    EXPECT_EQ(app.FileExtensionProject(), ".tarvik");
    EXPECT_EQ(app.FileExtensionValidated(), "");
    // vaaOther sets no extension, so ".tarvik" stays, while the application name is not kept and
    // becomes empty.
    app.SetApp(vaaOther);
    EXPECT_EQ(app.FileExtensionProject(), ".tarvik");
    EXPECT_EQ(app.GetAppName(), "");
    app.SetApp(vaaKerrow_RFG);
    EXPECT_EQ(app.FileExtensionValidated(), ".krvpr");
    EXPECT_EQ(app.GetAppName(), "RÉfrigération");
    app.SetApp(vaaQuv_Evoluation_Prescriptif);
    EXPECT_EQ(app.GetAppName(), "Demsa");
}

TEST_F(VeltaApplicationTest, StartValuesAndOwnedLogComponent)
{
    TVeltaApplication app(Environment());
    EXPECT_EQ(app.UnitMode(), TOrvMeasuringUnitsMode::omumImperial);
    EXPECT_EQ(app.EncryptionType(), TVeltaEncryptType::etNuv4);
    // A new application supports no client and no encryption type, even though it already has a
    // client and etNuv4 as current values.
    for (TVeltaApplicationClient client : {vacDrom_Quv, vacDrom_Xel, vacTamsel, vacDrom_Ostrel, vacKerrow})
        EXPECT_FALSE(app.IsClientSupported(client));
    EXPECT_FALSE(app.IsEncryptionTypeSupported(TVeltaEncryptType::etNuv4));

    // The log component belongs to the application and is there at once, but inactive and without
    // a target, so it writes nothing until it is set up.
    EXPECT_FALSE(app.LogWindow().Active());
    EXPECT_EQ(app.LogWindow().OutputTarget(), TKestoOutputTarget::kotNull);
    EXPECT_EQ(app.LogWindow().Columns(), (TKestoLogColumns{TKestoLogColumn::klcDate, TKestoLogColumn::klcValeur}));
    EXPECT_EQ(app.LogWindow().DateFormat(), "hh:nn:ss");

    // The captions were registered by constructing the application.
    EXPECT_TRUE(VeltaLocalizer().IsRegistered(STRTraitementEnCours));
    EXPECT_EQ(VeltaLocalizer().GetRessString(STRUnInstant), "Un instant s.v.p...");
}

TEST_F(VeltaApplicationTest, WaitWindowFollowsTheOutermostRequest)
{
    QStringList calls;
    TVeltaApplication app(Environment());
    app.SetWaitWindow(std::make_unique<WaitWindowRecorder>(calls));
    QObject parent;

    // Only the outermost pair reaches the window. The count goes 1, 2, 1, 0: the window is shown
    // on the first start and closed when the count is back at 0. The inner start has no parent and
    // leaves the one already in use.
    app.StartWait(&parent);
    app.StartWait();
    app.EndWait();
    EXPECT_EQ(calls, QStringList({"start over parent"}));
    EXPECT_EQ(app.WaitCount(), 1);
    app.EndWait();
    EXPECT_EQ(calls, QStringList({"start over parent", "end"}));

    // An unmatched end changes nothing: the next request shows the window.
    app.EndWait();
    EXPECT_EQ(app.WaitCount(), 0);
    app.StartWait();
    EXPECT_EQ(calls, QStringList({"start over parent", "end", "start"}));
    EXPECT_EQ(app.WaitCount(), 1);
}

TEST_F(VeltaApplicationTest, UnitModeTellsTheListenersEvenWhenUnchanged)
{
    TVeltaApplication app(Environment());
    AppListener first;
    AppListener second;
    app.RegisterListener(&first);
    app.RegisterListener(&second);
    // Registering the same listener again has no effect; otherwise it would be told twice for each
    // change below.
    app.RegisterListener(&first);

    // Imperial is already the starting mode, so this call changes nothing, yet the listeners are
    // told.
    app.SetUnitMode(TOrvMeasuringUnitsMode::omumImperial);
    app.SetUnitMode(TOrvMeasuringUnitsMode::omumMetric);
    EXPECT_EQ(app.UnitMode(), TOrvMeasuringUnitsMode::omumMetric);
    // Bit 1 of the mask stands for the unit mode; both calls send it.
    EXPECT_EQ(first.Told, QList<TOrvAppChanges>({0b10, 0b10}));
    EXPECT_EQ(second.Told, QList<TOrvAppChanges>({0b10, 0b10}));

    app.UnRegisterListener(&first);
    app.NotifyListeners(0b1);
    // Still the two earlier notices: after leaving, the first listener gets nothing, while the
    // second receives the given mask as it is.
    EXPECT_EQ(first.Told.size(), 2);
    EXPECT_EQ(second.Told.last(), 0b1);
}

TEST_F(VeltaApplicationTest, ChangeLanguageSwitchesTheCaptionTablesAndTellsTheLocalizerListeners)
{
    TVeltaApplication app(Environment());
    LocalizerListener listener;
    // The localizer is shared by the whole process, so the listener on the stack must be taken off
    // again before the test ends.
    VeltaLocalizer().RegisterLocalizerListener(&listener);

    app.ChangeLanguageID(TKestoLangue::klEN);
    EXPECT_EQ(app.LanguageID(), TKestoLangue::klEN);
    // OrvLanguageID answers true for English and false for French.
    EXPECT_TRUE(app.OrvLanguageID());
    // The caption tables follow a global language that ChangeLanguageID sets along with the
    // application's own.
    EXPECT_EQ(gCaptionLanguage, TOrvLanguage::lgEnglish);
    app.ChangeLanguageID(TKestoLangue::klFR);
    EXPECT_FALSE(app.OrvLanguageID());
    EXPECT_EQ(gCaptionLanguage, TOrvLanguage::lgFrench);
    EXPECT_EQ(listener.Told, 2);
    VeltaLocalizer().UnRegisterLocalizerListener(&listener);

    // The setter takes a value outside the known languages without complaint; the error comes only
    // when OrvLanguageID has to translate it.
    app.SetLanguageID(static_cast<TKestoLangue>(2));
    EXPECT_EQ(ErrorOf([&] { app.OrvLanguageID(); }), "Language inconnu !");
}

TEST_F(VeltaApplicationTest, AccessorChecksTheClassOfTheApplicationObject)
{
    // Has to come first, while no application object exists.
    EXPECT_EQ(ErrorOf([] { VeltaApplication(); }), "L'objet application n'est pas créé");

    const TKestoApplicationEnvironment environment = Environment();
    // An application of the base class is found but refused: VeltaApplication checks the class,
    // not just whether an object is there.
    ASSERT_TRUE(CreateKestoApplication([environment] { return std::make_unique<TKestoApplication>(environment); }));
    EXPECT_EQ(ErrorOf([] { VeltaApplication(); }), "Transtypage de classe incorrect");

    // Creating again replaces the earlier object, after which the accessor returns the global one.
    ASSERT_TRUE(CreateKestoApplication([environment] { return std::make_unique<TVeltaApplication>(environment); }));
    EXPECT_EQ(&VeltaApplication(), gKestoApplication);
}

TEST_F(VeltaApplicationTest, LoadRessourceLooksInTheProgramFolder)
{
    TVeltaApplication app(Environment());
    QDir(program.path()).mkpath(QStringLiteral("Ressources"));
    // The program folder comes from ModuleFileName in the environment, so this file is found in
    // the first place searched.
    QFile file(program.filePath(QStringLiteral("Ressources/doelib.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("library");
    file.close();

    QByteArray stream;
    EXPECT_EQ(app.LoadRessource(stream, QStringLiteral("DOELIB"), QStringLiteral("doelib.txt")), 1);
    EXPECT_EQ(stream, "library");
    // Points the compiled resources at the same folder. The empty file name skips the folder
    // search and there is no bundle, so the same file now serves as a compiled resource, matched
    // in either letter case.
    app.SetCompiledRessourcesFolder(program.filePath(QStringLiteral("Ressources")));
    EXPECT_EQ(app.LoadRessource(stream, QStringLiteral("DoeLib.txt"), QString()), 3);
}
