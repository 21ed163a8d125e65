/*
 * Drives the main window from installation check to closing, with a temporary program folder, a
 * session that only logs what it is asked, and dialogs answered by script. One fixture writes the
 * installation files and makes the application; the derived one also creates a window that is
 * ready to use. The tests trigger actions, keys, events or direct calls, then compare the
 * session's log, the dialog texts and the state of the controls. The window refers to the
 * application and must be destroyed first. Back ends installed for the whole process are taken out
 * again, because they point to objects that live no longer than a test.
 */
#include "ui/controls/widgets/value_widgets.h"
#include "ui/shell/analysis_permission.h"
#include "ui/shell/idle_processor.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/main_window_rules.h"
#include "ui/shell/ribbon_bar.h"
#include "ui/shell/submission_tab.h"
#include "ui/shell/text_dialog.h"

#include "document/controller/nuv_application.h"
#include "document/core/control_parameters.h"
#include "document/core/project_file_codec.h"
#include "document/core/xml_document_io.h"
#include "framework/app/kesto_os.h"
#include "framework/app/scripted_dialog_backend.h"
#include "models/modules/base/main_project.h"
#include "models/modules/base/pme_library.h"
#include "support/made_up_edition.h"
#include "support/process_state.h"
#include "ui/controls/control_rules.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Expected when a template document is absent. The next text is for a template that is there but
// cannot be read or has the wrong version.
const QString Incomplete = QStringLiteral(
    "Impossible d'initialiser le progiciel. Veuillez vérifier que votre installation est complète.");
const QString Corrupt =
    QStringLiteral("Impossible d'initialiser le progiciel. Votre installation semble corrompue.");

using FakeEdition = test_support::TMadeUpEdition;

// An open project and its commands, recording what the window asks.
class FakeSession : public IOrvProjectSession
{
public:
    bool HasProject() const override { return Open; }
    QString ProjectTitle() const override { return QStringLiteral("ZQ1234567"); }
    QString FileName() const override { return File; }
    // The document is handed out only while Open is set. It stays empty unless a test loads it,
    // since nothing here reads File.
    TXMLDocument* Document() override { return Open ? &Doc : nullptr; }
    bool IsProjectValidated() const override { return Validated; }
    TOrvSimEngine SimEngine() const override { return TOrvSimEngine::seNuv; }
    void NewProject() override { Calls << QStringLiteral("new"); }
    void OpenProject() override { Calls << QStringLiteral("open"); }
    void OpenFileByName(const QString& Name) override { Calls << QStringLiteral("open ") + Name; }
    bool SaveProject() override
    {
        // Logged before the outcome is returned, so a save that fails still appears in Calls.
        Calls << QStringLiteral("save");
        return SaveSucceeds;
    }
    // Only logs the request: Open keeps the value the test gave it.
    void CloseFile() override { Calls << QStringLiteral("close"); }

    bool Open = true;
    bool Validated = false;
    bool SaveSucceeds = true;
    QString File = QStringLiteral("/projets/Etude.orvipr");
    TXMLDocument Doc;
    QStringList Calls;
};

// Provides the program folder, the installation files and the scripted dialogs. The helpers are
// public and const because the table of the creation test calls them through a const reference
// from lambdas that capture nothing.
class MainWindowTest : public testing::Test
{
public:
    // The back end is shared by the whole process and points to a member, so the destructor has to
    // take it out before that member goes.
    MainWindowTest() { SetKestoDialogBackend(&dialogs); }
    ~MainWindowTest() override { SetKestoDialogBackend(nullptr); }

    // Ends in a slash because file names are appended to it directly.
    QString Folder() const { return folder.path() + u'/'; }
    void EmptyFolder() const
    {
        // The cases of one test share a folder, so a file left by one case could satisfy the check
        // of the next.
        for (const QString& name : QDir(Folder()).entryList(QDir::Files))
            QFile::remove(Folder() + name);
    }
    void Write(const QString& Name, const QByteArray& Text) const
    {
        // Opening for writing empties an existing file, so a second Write() of the same name
        // replaces the first. Several tests rely on this to alter what Install() wrote.
        QFile file(Folder() + Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }
    // The two template documents of an installation, the template at `Version`.
    void Install(const QByteArray& Version = "2.1") const
    {
        // FormCreate() accepts version 2.1; the creation test passes 2.0 to get a refusal.
        Write("Vocation.xml", "<?xml version=\"1.0\"?><Root><Version>" + Version + "</Version></Root>");
        Write("Hints.xml", "<?xml version=\"1.0\"?><Root><Hints/></Root>");
    }
    std::unique_ptr<TOrvNuvApplication> Make(const QStringList& Arguments = {}) const
    {
        return std::make_unique<TOrvNuvApplication>(TOrvNuvEnvironment{Folder(), Arguments, "orvipr.INI"});
    }
    // The texts of the dialog shown `Index`-th.
    QString Shown(size_t Index) const
    {
        // A position past the end gives a marker text, so a dialog that never came fails the
        // comparison legibly instead of reading outside the list.
        if (Index >= dialogs.Shown().size())
            return QStringLiteral("<no dialog>");
        const TKestoTaskDialog& dialog = dialogs.Shown()[Index];
        // The two texts are joined by a bar only when there is content, so an expected text
        // without a bar also checks that the dialog had a single text.
        return dialog.Content.isEmpty() ? dialog.Instruction : dialog.Instruction + u'|' + dialog.Content;
    }

    QTemporaryDir folder;
    TScriptedDialogBackend dialogs;
};

TEST_F(MainWindowTest, CreationChecksTheInstallation)
{
    struct Case
    {
        const char* Name;
        std::function<void(const MainWindowTest&)> Prepare;
        bool Created;
        QString Message;
    };
    const Case cases[] = {
        {"nothing installed", [](const MainWindowTest&) {}, false, Incomplete},
        {"no hints",
         [](const MainWindowTest& t) {
             t.Write("Vocation.xml", "<?xml version=\"1.0\"?><Root><Version>2.1</Version></Root>");
         },
         false, Incomplete},
        {"template 2.0", [](const MainWindowTest& t) { t.Install("2.0"); }, false, Corrupt},
        {"template without version",
         [](const MainWindowTest& t) {
             t.Install();
             t.Write("Vocation.xml", "<?xml version=\"1.0\"?><Root/>");
         },
         false, Corrupt},
        {"template unreadable",
         [](const MainWindowTest& t) {
             // Install() supplies the hints, so only the template can be at fault in this case.
             t.Install();
             // The root element is never closed, so parsing fails. The other letter case matters
             // too: if the file were not found under this name, the message would be the one for
             // an incomplete installation.
             t.Write("vocation.XML", "<Root><Version>2.1</Version>");
             // Takes away the valid template, which would otherwise be found where file names
             // differ by letter case.
             QFile::remove(t.Folder() + "Vocation.xml");
         },
         false, Corrupt},
        {"template 2.1", [](const MainWindowTest& t) { t.Install(); }, true, QString()},
    };
    for (const Case& c : cases) {
        EmptyFolder();
        c.Prepare(*this);
        auto app = Make();
        // The log of dialogs grows over all the cases, so the count before creation is the index
        // of this case's first dialog.
        const size_t before = dialogs.Shown().size();
        {
            // The inner block ends the window before the next case empties the folder and makes
            // another application.
            TfrmVokPME window(*app);
            test_support::TResetAtExit library{"module library"};
            EXPECT_EQ(window.FormCreate(), c.Created) << c.Name;
        }
        // An empty message means that no dialog may appear at all.
        if (c.Message.isEmpty())
            EXPECT_EQ(dialogs.Shown().size(), before) << c.Name << ": " << Shown(before).toStdString();
        else
            EXPECT_EQ(Shown(before), c.Message) << c.Name;
    }
}

TEST_F(MainWindowTest, TheModuleLibraryIsTheProgramFoldersFileElseTheTemplatesText)
{
    struct Case
    {
        const char* Name;
        const char* LibraryFile;
        QString FirstString;
    };
    // The two texts tell where the library came from. A file in the program folder wins whatever
    // its letter case, and without one the text inside the template is used.
    const Case cases[] = {
        {"library file", "PMELib.txt", "Du fichier"},
        {"library file in other letters", "pmelib.TXT", "Du fichier"},
        {"no library file", nullptr, "Du modèle"},
    };
    for (const Case& c : cases) {
        EmptyFolder();
        Install();
        // Replaces the template from Install() with one that carries a library of its own, in all
        // three cases, so the first two prove that the file takes precedence.
        Write("Vocation.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version><Moteur>"
              "<REFGLIB>{==MAIN.varlib==}\n[==S.STRG==]\nDu modèle\n</REFGLIB></Moteur></Root>");
        if (c.LibraryFile)
            Write(c.LibraryFile, "{==MAIN.varlib==}\n[==S.STRG==]\nDu fichier\n");
        auto app = Make();
        TfrmVokPME window(*app);
        // PmeLibrary() is reached without going through the window, so a library loaded by one
        // case must not be left for the next.
        test_support::TResetAtExit library{"module library"};
        ASSERT_TRUE(window.FormCreate()) << c.Name;
        EXPECT_EQ(PmeLibrary().Strings().value(0), c.FirstString) << c.Name;
    }
}

// Adds a window that has passed FormCreate(). Create() may be called again within a test, but the
// old window has to be reset first.
class CreatedWindowTest : public MainWindowTest
{
protected:
    // Settings and other files that the window reads have to be written before this call. Pages
    // chooses whether the hidden pages are made with the window or only after its first paint.
    void Create(const QStringList& Arguments = {}, TOrvHiddenPages Pages = TOrvHiddenPages::hpWithWindow)
    {
        Install();
        app = Make(Arguments);
        window = std::make_unique<TfrmVokPME>(*app, nullptr, Pages);
        // The real start screen is modal: it would wait for a click.
        window->SetStartScreen([] {});
        ASSERT_TRUE(window->FormCreate());
    }
    void TearDown() override
    {
        // The window was built on a reference to the application, so it has to go first. Resetting
        // again is harmless where a test has already done so.
        window.reset();
        app.reset();
    }

    std::unique_ptr<TOrvNuvApplication> app;
    std::unique_ptr<TfrmVokPME> window;
    test_support::TResetAtExit library{"module library"};
};

TEST_F(CreatedWindowTest, StartsOnTheStartPanelWithoutProjectCommands)
{
    Create();
    EXPECT_TRUE(window->gbStart->isVisibleTo(window.get()));
    EXPECT_FALSE(window->pcMain->isVisibleTo(window.get()));
    EXPECT_EQ(window->windowTitle(), "Sans titre");
    EXPECT_FALSE(window->ProjectModified());
    EXPECT_TRUE(window->Startup());
    // The size at creation is also the smallest size the user can give the window.
    EXPECT_EQ(window->minimumSize(), window->size());
    // Nothing that would do nothing: only quitting is offered.
    EXPECT_FALSE(window->rbOpenProject->isVisibleTo(window.get()));
    EXPECT_FALSE(window->rbNewProject->isVisibleTo(window.get()));
    EXPECT_TRUE(window->rbQuit->isChecked());
    EXPECT_FALSE(window->pcMain->isTabVisible(window->pcMain->indexOf(window->tsDebug)));
    EXPECT_FALSE(window->pcMain->isTabVisible(window->pcMain->indexOf(window->tsIncentive)));
    EXPECT_FALSE(window->pcMain->isTabVisible(window->pcMain->indexOf(window->TabSheet1)));
    EXPECT_EQ(app->PMEMainPrj != nullptr, true);

    FakeSession session;
    // A session without an open project is enough for the start panel to offer opening and
    // creating.
    session.Open = false;
    window->SetProjectSession(&session);
    EXPECT_TRUE(window->rbOpenProject->isVisibleTo(window.get()));
    // Opening is preselected, so the first click on OK logs "open" and the second, after the
    // choice is changed, logs "new".
    EXPECT_TRUE(window->rbOpenProject->isChecked());
    window->btOkStart->click();
    window->rbNewProject->setChecked(true);
    window->btOkStart->click();
    EXPECT_EQ(session.Calls, QStringList({"open", "new"}));
    // The session is a local and the window outlives it, so the window must let go of it here.
    window->SetProjectSession(nullptr);
}

TEST_F(CreatedWindowTest, AMissingCommandLineFileIsReportedAndTheStartPanelStays)
{
    Create({"/nonexistent/Etude.orvipr"});
    FakeSession session;
    session.Open = false;
    window->SetProjectSession(&session);
    // Called directly, so the test does not depend on the window system activating the window.
    window->FormActivate();
    EXPECT_EQ(Shown(0), "Le fichier \"/nonexistent/Etude.orvipr\" n'existe pas !");
    EXPECT_TRUE(session.Calls.isEmpty());
    EXPECT_TRUE(window->gbStart->isVisibleTo(window.get()));
    // The start-up phase is over even though no file could be opened.
    EXPECT_FALSE(window->Startup());
    // Only the first activation opens anything.
    window->FormActivate();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(CreatedWindowTest, AnExistingCommandLineFileIsOpenedByName)
{
    const QString file = Folder() + "Etude.orvipr";
    // The file only has to exist: the session logs its name and never reads the content.
    Write("Etude.orvipr", "<Root/>");
    Create({file});
    FakeSession session;
    session.Open = false;
    window->SetProjectSession(&session);
    window->FormActivate();
    EXPECT_EQ(session.Calls, QStringList({"open " + file}));
    EXPECT_TRUE(dialogs.Shown().empty()) << Shown(0).toStdString();
}

TEST_F(CreatedWindowTest, TheFirstActivationShowsTheStartScreenAfterOpeningUnlessTurnedOff)
{
    struct Case
    {
        const char* Name;
        QByteArray Settings;
        QStringList Arguments;
        bool Shown;
    };
    // Only the start screen is suppressed by /CAQ or DisableAbout=1; the file on the command line
    // is opened in all three cases.
    const Case cases[] = {
        {"plain start", "", {}, true},
        {"calculate and quit", "", {"/CAQ"}, false},
        {"turned off in the settings", "[Options]\nDisableAbout=1\n", {}, false},
    };
    for (const Case& c : cases) {
        // Written before the window is created, and in each case, so an empty text also wipes the
        // settings of the case before.
        Write("orvipr.INI", c.Settings);
        const QString file = Folder() + "Etude.orvipr";
        Write("Etude.orvipr", "<Root/>");
        Create(QStringList{file} + c.Arguments);
        // Confirms that the argument was understood; otherwise the missing start screen could have
        // another cause.
        ASSERT_EQ(app->CalculateAndQuit(), c.Arguments.contains("/CAQ")) << c.Name;
        FakeSession session;
        session.Open = false;
        window->SetProjectSession(&session);
        // The recording session and the start screen share one log to show their order.
        window->SetStartScreen([&session] { session.Calls << QStringLiteral("start screen"); });
        window->FormActivate();
        QStringList expected{"open " + file};
        if (c.Shown)
            expected << "start screen";
        EXPECT_EQ(session.Calls, expected) << c.Name;
        // Only once.
        window->FormActivate();
        // The log is unchanged after a second activation: neither the opening nor the start screen
        // is repeated.
        EXPECT_EQ(session.Calls, expected) << c.Name;
        window->SetProjectSession(nullptr);
        // Create() assigns a new application, which destroys the old one, so the old window must
        // be gone by then.
        window.reset();
    }
}

TEST_F(CreatedWindowTest, CtrlShiftF2ListsTheNestingCounters)
{
    Create();
    // Set twice on purpose: the setting is a nesting counter and has to read 2 below, not just
    // true.
    app->SetIsUpdatingData(true);
    app->SetIsUpdatingData(true);
    app->SetIsUpdatingTerminalHVACBP(true);
    window->show();
    QApplication::setActiveWindow(window.get());
    window->rbQuit->setFocus();
    // The key goes to the button that has the focus, so the window has to catch it from one of its
    // children.
    QTest::keyClick(window->rbQuit, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(0), "DisplayingDataCount : 0\nProjectLoadingCount : 0\nUpdatingDataCount : 2\n"
                        "ComponentUpdatingDataCount: 0\nUpdatingTerminalHVACCount : 0\n"
                        "UpdatingTerminalHVACBPCount : 1");
    // Ctrl alone is another key.
    QTest::keyClick(window->rbQuit, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(CreatedWindowTest, CtrlShiftF12WritesAnEncipheredRecoveryCopyBesideTheProgram)
{
    FakeEdition edition;
    // Installed for the whole process and pointing to a local, so it is taken out again at the end
    // of the test.
    SetProjectFileEdition(&edition);
    Create();
    FakeSession session;
    // The accented title shows whether the text survives being written and read back.
    session.Doc.LoadFromBytes("<?xml version=\"1.0\"?><Root><Titre>Étude</Titre></Root>");
    window->SaveRecoveryCopy();  // no project: nothing to write
    EXPECT_TRUE(dialogs.Shown().empty());

    window->SetProjectSession(&session);
    window->SaveRecoveryCopy();
    const QStringList copies = QDir(Folder()).entryList({"Recup_*.orvipr"}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    // Only the shape of the name is checked, eight digits, an underscore and six digits, because
    // the digits differ from run to run.
    EXPECT_TRUE(QRegularExpression("^Recup_\\d{8}_\\d{6}\\.orvipr$").match(copies[0]).hasMatch())
        << copies[0].toStdString();
    const QString path = Folder() + copies[0];
    EXPECT_EQ(Shown(0), "Votre projet a été sauvegardé dans le fichier : \n\n" + path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The bytes on disk must not be plain project text, yet the ordinary loader below has to read
    // the title from them. Together the two checks show that the copy is enciphered and can still
    // be opened.
    EXPECT_FALSE(IsPlainProjectText(written.readAll()));
    EXPECT_EQ(LoadXMLDocumentFromFile(path)->DocumentElement()->FindChildNode(u"Titre")->Text(), "Étude");
    window->SetProjectSession(nullptr);
    SetProjectFileEdition(nullptr);
}

TEST_F(CreatedWindowTest, ADataChangeMarksTheProjectModifiedOutsideDisplayAndDeclaration)
{
    Create();
    int resets = 0;
    // Only the address of this variable counts: it identifies the sender of a change, and the
    // value is never read.
    int declarationBox = 0;
    window->SetDeclarationBox(&declarationBox);
    window->SetOnValidationReset([&] { ++resets; });
    FakeSession session;

    window->AppDataChange(nullptr);  // no project open
    EXPECT_FALSE(window->ProjectModified());

    window->SetProjectSession(&session);
    // Filling the controls from the document raises the same event as typing does, so changes that
    // arrive during display must not count as edits.
    app->SetDisplayingData(true);
    app->HandleEvents(nullptr, {TOrvApplicationEvent::aeProjectChanged});
    app->SetDisplayingData(false);
    EXPECT_FALSE(window->ProjectModified());

    // A change from the declaration box marks the project modified but keeps the validation
    // result, so the reset counter stays at 0.
    app->HandleEvents(&declarationBox, {TOrvApplicationEvent::aeProjectChanged});
    EXPECT_TRUE(window->ProjectModified());
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(window->sbPanel0->text(), "Données modifiées");
    EXPECT_EQ(window->sbPanel3->Path(), "/projets/Etude.orvipr");

    int field = 0;
    // Any other sender also resets the validation; the address of this local is enough to differ
    // from the box.
    app->HandleEvents(&field, {TOrvApplicationEvent::aeProjectChanged});
    EXPECT_EQ(resets, 1);

    // Saving clears both the flag and the status text.
    window->SetSaved();
    EXPECT_FALSE(window->ProjectModified());
    EXPECT_EQ(window->sbPanel0->text(), "");
    window->SetProjectSession(nullptr);
}

TEST_F(CreatedWindowTest, ClosingAsksToSaveChangedWork)
{
    struct Case
    {
        const char* Name;
        bool Modified;
        bool Validated;
        bool CalculateAndQuit;
        const char* Answer;  // nullptr: no question expected
        bool SaveSucceeds;
        bool Closes;
        QStringList Calls;
    };
    // A question is asked only for changed work that is not a submission file and not in a
    // calculate-and-quit run. That run saves unasked, while a changed submission file closes
    // without saving. After "Oui" a failed save stops the closing, so the log holds "save" without
    // "close".
    const Case cases[] = {
        {"unchanged", false, false, false, nullptr, true, true, {"close"}},
        {"submission file", true, true, false, nullptr, true, true, {"close"}},
        {"yes", true, false, false, "Oui", true, true, {"save", "close"}},
        {"yes, save cancelled", true, false, false, "Oui", false, false, {"save"}},
        {"no", true, false, false, "Non", true, true, {"close"}},
        {"cancel", true, false, false, "Annuler", true, false, {}},
        {"calculate and quit", true, false, true, nullptr, true, true, {"save", "close"}},
    };
    Create();
    for (const Case& c : cases) {
        FakeSession session;
        session.Validated = c.Validated;
        session.SaveSucceeds = c.SaveSucceeds;
        window->SetProjectSession(&session);
        // The same window serves every case, so the flag and the calculate-and-quit mode are both
        // set anew each time.
        window->SetProjectModified(c.Modified);
        app->SetCalculateAndQuit(c.CalculateAndQuit);
        const size_t before = dialogs.Shown().size();
        // The answer has to be queued beforehand because the question is asked inside close(). It
        // is queued only where a question is expected, so none is left over for a later case.
        if (c.Answer)
            dialogs.Answer(c.Answer);
        // A successful close hides the window, so it is shown again for each case.
        window->show();
        EXPECT_EQ(window->close(), c.Closes) << c.Name;
        EXPECT_EQ(session.Calls, c.Calls) << c.Name;
        // Exactly one dialog may appear where an answer was scripted, and none elsewhere.
        EXPECT_EQ(dialogs.Shown().size(), before + (c.Answer ? 1 : 0)) << c.Name;
        if (c.Answer) {
            EXPECT_EQ(Shown(before), "Voulez-vous enregistrer vos modifications?") << c.Name;
        }
        window->SetProjectSession(nullptr);
    }
}

TEST_F(CreatedWindowTest, TheRibbonOffersTheBuiltCommandsAndTheDebugTabListsTheMainProject)
{
    Create();
    ASSERT_NE(window->dxRibbon1, nullptr);
    EXPECT_EQ(window->menuWidget(), window->dxRibbon1);
    // Without the project commands, no button that would do nothing.
    EXPECT_TRUE(window->dxRibbon1->ButtonOf("OpenProjectACT")->isHidden());
    FakeSession session;
    // Connecting the session is what brings the project buttons into the ribbon.
    window->SetProjectSession(&session);
    EXPECT_FALSE(window->dxRibbon1->ButtonOf("OpenProjectACT")->isHidden());
    window->Actions().Find("OpenProjectACT")->trigger();
    EXPECT_EQ(session.Calls, QStringList({"open"}));
    window->SetProjectSession(nullptr);
    // The validation has its handler: its button is offered (the window's
    // rules decide when it may be used).
    EXPECT_FALSE(window->dxRibbon1->ButtonOf("SubmitProjectACT")->isHidden());
    EXPECT_FALSE(window->dxRibbon1->ButtonOf("actUniteSI")->isHidden());
    window->Actions().Find("actUniteSI")->trigger();
    EXPECT_EQ(app->UnitMode(), TOrvUnitMode::umSi);
    EXPECT_TRUE(window->MainProject()->UnitesSI());
    // The switching command names the unit system it would change to, so it offers IP once SI is
    // in use.
    EXPECT_EQ(window->Actions().Find("ChangeUnitsACT")->text(), "Utiliser unités IP");
    EXPECT_EQ(window->pcMain->currentWidget(), window->tsAdministration);

    // The tab is hidden at start-up and has to be revealed by hand. Its lists are still empty at
    // this point, since they are filled only when the page is shown.
    window->pcMain->setTabVisible(window->pcMain->indexOf(window->tsDebug), true);
    EXPECT_EQ(window->vleVar->rowCount(), 0);
    ShowPage(window->tsDebug);
    EXPECT_EQ(window->pcMain->currentWidget(), window->tsDebug);
    EXPECT_GT(window->vleVar->rowCount(), 0);
    EXPECT_GT(window->tvVar->topLevelItemCount(), 0);
}

// Takes the place of the text dialog: it keeps a copy of each content shown and answers No at
// once, so nothing waits for a click.
class TCapturingTextDlgView : public ITextDlgView
{
public:
    int Execute(const TTextDlgContent& Content) override
    {
        Shown.push_back(Content);
        return TTextDlg::mrNo;
    }
    std::vector<TTextDlgContent> Shown;
};

// The commands that no control offers in this edition still do their work.
TEST_F(CreatedWindowTest, TheCommandsNoControlOffersStillWork)
{
    Create();
    FakeSession session;
    window->SetProjectSession(&session);
    window->Actions().Find("Action1")->trigger();
    EXPECT_EQ(session.Calls, QStringList({"new"}));
    window->SetProjectSession(nullptr);

    // Why no measure: the warning without "Plus de détails...".
    TCapturingTextDlgView view;
    SetTextDlgView(&view);
    window->actMeasureWhyExecute();
    // Taken out before the assertions, because a failing ASSERT_EQ leaves the test at once and the
    // view is a local.
    SetTextDlgView(nullptr);
    ASSERT_EQ(view.Shown.size(), 1u);
    EXPECT_EQ(view.Shown[0].Title, "Avertissement");
    EXPECT_FALSE(view.Shown[0].MoreDetailsVisible);
    EXPECT_FALSE(view.Shown[0].YesVisible);

    // The generation's progress covers the panels, truncated to whole percents.
    window->ShowGenerationProgress(2, 3);
    // 2 of 3 is 66.67 percent and shows as 66, where rounding would give 67.
    EXPECT_EQ(window->sbProject->currentMessage(), QString::fromUtf8("Génération des mesures (66%)"));
    // An empty text removes the message and uncovers the panels.
    window->ShowSingleStatusText(QString());
    EXPECT_TRUE(window->sbProject->currentMessage().isEmpty());
    // Without a document there is nothing to generate.
    window->bbtn_GenererClick();
    EXPECT_TRUE(window->sbProject->currentMessage().isEmpty());
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(CreatedWindowTest, TheRulesRunAtIdleWithoutMarkingTheProjectModified)
{
    Create();
    // The application points to the rules owned by the window; the end of this test checks that
    // the link is cut when the window goes.
    EXPECT_EQ(app->Rules(), &window->OrvProjectKindRules1());
    EXPECT_EQ(window->OrvProjectKindRules1().Conditions().Count(), MainWindowConditionNames().size());
    EXPECT_EQ(window->OrvProjectKindRules1().DataRules().Count(), 3);
    EXPECT_FALSE(window->ModeAnalyseAllowed());

    FakeSession session;
    window->SetProjectSession(&session);
    // A rule whose change makes a control report a data change, as a
    // control refreshed by its option may.
    TOrvProjectKindRule* echo =
        window->OrvProjectKindRules1().Rules().New(QStringLiteral("Echo"), TOrvControlOption::coNormal);
    echo->SetAlwaysEvaluate(true);
    // The handler raises the event that a user's edit would raise, but in the middle of an
    // evaluation. The window has to ignore it there, or merely refreshing the controls would mark
    // the project modified.
    echo->SetOnChange([this](TOrvProjectKindRule*) {
        app->HandleEvents(nullptr, {TOrvApplicationEvent::aeProjectChanged});
    });
    window->OrvProjectKindRules1().Evaluate(true);
    EXPECT_EQ(echo->CurrentValue(), TOrvControlOption::coNormal);
    EXPECT_FALSE(window->ProjectModified());
    // Without a document the rules leave "Enregistrer" out of use.
    EXPECT_FALSE(window->Actions().Find("SaveProjectACT")->isEnabled());

    // The control asked for is brought to the front at the next idle time.
    window->SetCtrlToActivate(window->tsSubmitProject);
    // Called by hand because the test does not run the event loop.
    window->AppIdle();
    EXPECT_EQ(window->pcMain->currentWidget(), window->tsSubmitProject);
    // The request is used up, so a later idle pass cannot pull the user back to that page.
    EXPECT_EQ(window->Idle().CtrlToActivate(), nullptr);
    window->SetProjectSession(nullptr);

    window.reset();
    // Without this the application would keep a pointer to rules that were destroyed with the
    // window.
    EXPECT_EQ(app->Rules(), nullptr);
}

TEST_F(CreatedWindowTest, TheAnalysisModeIsAllowedByTheComputersCode)
{
    // The code is worked out from the name of the computer running the test, so the test passes on
    // any machine. The file is written before the window is created.
    Write("Analyse.Xel",
          "[Config]\nValidCode=" + AnalysisAccessCode(TKestoOS::GetCurrentComputerName()).toUtf8());
    Create();
    EXPECT_TRUE(window->ModeAnalyseAllowed());
    window->OrvProjectKindRules1().Evaluate(true);
    EXPECT_TRUE(window->Actions().Find("actModeAnalyse")->isVisible());
    // The permission shows the command, but without a document it stays disabled.
    EXPECT_FALSE(window->Actions().Find("actModeAnalyse")->isEnabled());
}

TEST_F(CreatedWindowTest, TheFirstShowingEmptiesTheTitleAndStylesTheEditors)
{
    Create();
    auto* title = new QLineEdit(QStringLiteral("Ancien titre"), window->pcAdmin->widget(0));
    title->setObjectName(QStringLiteral("edProjectTitle"));
    QDialog editor;
    // The dialog is not passed to the window anywhere in this test; its object name is all that
    // marks it as an editor.
    editor.setObjectName(QStringLiteral("TfrmRfgCompresseur"));
    auto* field = new QDoubleSpinBox(&editor);
    window->show();
    EXPECT_EQ(title->text(), "");
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xCC));

    // A submission file: the editor's fields lose their pale yellow.
    window->SetLocked(true);
    // Locking the window has to reach the main project as well as the colours of the editors.
    EXPECT_TRUE(window->MainProject()->Locked());
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xBF, 0xCD, 0xDB));
    window->SetLocked(false);
    window->hide();
}

// The editors are made on their first use, after the rules last ran: one
// made while a submission file is shown comes frozen and in the locked colour.
TEST_F(CreatedWindowTest, AnEditorMadeLaterTakesTheEditorsStyleAndFreeze)
{
    Create();
    // Locked and frozen before the editor exists, so PrepareRfgEditor() alone has to bring the new
    // dialog up to date.
    window->SetLocked(true);
    window->FreezeAdminPages();
    QDialog editor;
    editor.setObjectName(QStringLiteral("TfrmRfgZone"));
    auto* field = new QLineEdit(&editor);
    auto* ok = new QPushButton(&editor);
    ok->setObjectName(QStringLiteral("OkBtn"));
    window->PrepareRfgEditor(editor);
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xBF, 0xCD, 0xDB));
    EXPECT_FALSE(field->isEnabled());
    // The OK button escapes the freeze, so the dialog can still be closed.
    EXPECT_TRUE(ok->isEnabled());

    window->UnfreezeAdminPages();
    window->SetLocked(false);
    // The thaw reaches an editor that was made after the freeze, so preparing it must also have
    // made it known to the window.
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xCC));
}

}  // namespace

namespace
{

TEST_F(CreatedWindowTest, ValidatingShowsTheSubmissionTabAndOnlyOtherChangesResetTheStatus)
{
    Create();
    TOrvSubmissionTab& tab = window->SubmissionTab();
    EXPECT_EQ(tab.lbValidationStatus->text(), "Validation requise.");
    EXPECT_FALSE(tab.btnSaveValidatedProject->isEnabled());

    FakeSession session;
    window->SetProjectSession(&session);
    window->pcMain->show();
    tab.btnSubmit->click();
    EXPECT_EQ(window->pcMain->currentWidget(), window->tsSubmitProject);
    // No document: every condition and every datum is missing.
    EXPECT_EQ(tab.tvValidation->topLevelItem(0)->text(0), "Conditions obligatoires");
    // Only the beginning is compared, because the rest of the text follows from what is missing.
    EXPECT_TRUE(tab.lbValidationStatus->text().startsWith("Projet non valide. "));

    const QString status = tab.lbValidationStatus->text();
    // The sender is told apart by its address. In a class with several bases the IOrvObject part
    // may lie at another address than the widget, so the pointer is cast to that part before it is
    // passed.
    window->AppDataChange(static_cast<IOrvObject*>(dynamic_cast<TOrvCheckBoxControl*>(tab.DeclarationBox())));
    EXPECT_EQ(tab.lbValidationStatus->text(), status);
    EXPECT_TRUE(window->ProjectModified());
    // A null sender is not the declaration box, so it resets the status like any other change.
    window->AppDataChange(nullptr);
    EXPECT_EQ(tab.lbValidationStatus->text(), "Validation requise.");
    window->SetProjectSession(nullptr);
}

// The program makes the pages hidden at start-up once the window is drawn:
// they are there before the start-up opening, and before a command that
// comes sooner.
TEST_F(CreatedWindowTest, PagesMadeAfterTheFirstPaintComeBeforeTheStartUpOpeningAndAnyCommand)
{
    struct Case
    {
        const char* Name;
        bool Command;  // else: the window shown and painted
    };
    for (const Case c : {Case{"first paint", false}, Case{"command before it", true}}) {
        // Only this mode leaves the window without its hidden pages after creation, which the next
        // two checks confirm.
        Create({}, TOrvHiddenPages::hpAfterFirstPaint);
        EXPECT_EQ(window->AdminPages(), nullptr) << c.Name;
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("edProjectTitle")), nullptr) << c.Name;
        int made = 0;
        // Registered while the pages are still missing, so the step has to wait and then run with
        // the pages in place.
        window->WhenHiddenPagesBuilt([this, &made] {
            ++made;
            EXPECT_NE(window->AdminPages(), nullptr);
        });
        bool opened = false;
        // Replaces the empty start screen set by Create(). It runs during the start-up opening, so
        // it sees whether the pages were made before that.
        window->SetStartScreen([this, &opened] {
            opened = true;
            EXPECT_NE(window->AdminPages(), nullptr);
        });
        if (c.Command) {
            // The window has not been shown, so no paint can have made the pages: the command
            // itself has to make them first.
            window->Actions().Find(QStringLiteral("actUniteSI"))->trigger();
        } else {
            window->show();
            // Waits at most 500 times 10 ms, about five seconds, and stops as soon as the start
            // screen has run. qWait() processes events, without which the window would never
            // paint.
            for (int wait = 0; wait < 500 && !opened; ++wait)
                QTest::qWait(10);
            EXPECT_TRUE(opened) << c.Name;
        }
        EXPECT_EQ(made, 1) << c.Name;
        EXPECT_NE(window->findChild<QWidget*>(QStringLiteral("edProjectTitle")), nullptr) << c.Name;
        // Shows that the submission tab was set up along with the pages, not just the title field.
        EXPECT_EQ(window->SubmissionTab().lbValidationStatus->text(), "Validation requise.") << c.Name;
        // Made once; a later step runs at once.
        window->BuildHiddenPages();
        window->WhenHiddenPagesBuilt([&made] { ++made; });
        // One run from the waiting step and one from the step added afterwards. A count of 3 would
        // mean that the second build had run the first step again.
        EXPECT_EQ(made, 2) << c.Name;
        window->hide();
        // The window holds lambdas that refer to locals of this pass and was built on the
        // application, so it goes first, before the next pass creates both anew.
        window.reset();
        app.reset();
    }
}

}  // namespace
