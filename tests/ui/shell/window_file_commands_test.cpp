/*
 * Exercises the file commands with real Qt widgets: first the open dialogs alone, then a whole
 * main window opening, changing and closing a project. In the window tests the window is created
 * first, the command object is built around it in an inner scope, and the window receives the
 * command session; a project file written by the fixture is then opened. Menu actions and key
 * strokes go through the window, and the effects are read from its widgets, the study and the
 * fixture's logs. The session is taken back from the window before the commands are destroyed.
 */
#include "ui/shell/window_file_commands.h"

#include "ui/shell/data_module.h"
#include "ui/shell/file_commands_fixture.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_actions.h"
#include "ui/shell/main_window_pages.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

TEST(QtFileCommandUiTest, EachKindOfOpenUsesItsDialogWithTheRequestsFilters)
{
    QTemporaryDir folder;
    const QString file = folder.path() + "/p.orvipr";
    // The file has to exist for the dialog to accept it as a file to open.
    QFile(file).open(QIODevice::WriteOnly);
    TDM dataModule;
    TOrvQtFileCommandUi ui(dataModule);
    for (const bool submission : {false, true}) {
        TOrvOpenFileRequest request;
        request.SubmissionOnly = submission;
        // The request's extension has a dot, while the dialog reports its suffix without one.
        request.DefaultExt = submission ? ".orvvpr" : ".orvipr";
        request.Filter = OpenFileFilter(submission);

        QFileDialog* dialog = nullptr;
        QStringList filters;
        QString suffix;
        // Opening the dialog blocks until it closes, so the code that inspects and closes it is
        // queued beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Read while the dialog is up, to see what the user would see.
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            dialog->reject();
        });
        EXPECT_EQ(ui.ExecuteOpenDialog(request), std::nullopt) << submission;
        EXPECT_EQ(dialog, submission ? &dataModule.OpenDlgVEH() : &dataModule.OpenDlgIEH());
        EXPECT_EQ(filters.size(), submission ? 1 : 4);
        EXPECT_TRUE(filters.value(0).startsWith(submission ? "Fichiers soumission" : "Fichiers projet"));
        EXPECT_EQ(suffix, submission ? "orvvpr" : "orvipr");
    }

    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(file);
            // QFileDialog's accept is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }
    });
    TOrvOpenFileRequest request;
    request.Filter = OpenFileFilter(false);
    EXPECT_EQ(ui.ExecuteOpenDialog(request), file);
}

class WindowFileCommandsTest : public file_commands_test::TFileCommandsTest
{};

TEST_F(WindowFileCommandsTest, TheWindowsCommandsRunTheFileCommands)
{
    QFile::copy(TestLibraryFile(), Folder() + "PMELib.txt");
    TfrmVokPME mainWindow(App());
    ASSERT_TRUE(mainWindow.FormCreate());
    {
        // The inner scope destroys the commands before the window, which lets the last check see
        // that the window's binding is gone.
        TOrvWindowFileCommands commands(mainWindow, App(), fileUi);
        mainWindow.SetProjectSession(&commands.Commands());
        EXPECT_EQ(mainWindow.DocumentBinding(), &commands.Binding());
        commands.Commands().OpenFileByName(
            WriteProject("p.orvipr", RefrigerationVelta("A=1"),
                         QStringLiteral("<ProjectTitle><Value>Entrepôt nord</Value></ProjectTitle>")));
        ASSERT_TRUE(commands.Commands().HasProject());
        // The identification tabs show the opened study, and showing it
        // marked nothing modified.
        const auto* title = mainWindow.findChild<QLineEdit*>(QStringLiteral("edProjectTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Entrepôt nord");
        EXPECT_FALSE(mainWindow.ProjectModified());
        EXPECT_TRUE(mainWindow.gbStart->isHidden());
        EXPECT_FALSE(mainWindow.pcMain->isHidden());
        EXPECT_TRUE(mainWindow.Actions()["mnuFermer1"]->isEnabled());
        EXPECT_EQ(pageLog.filter("Display").size(), 1);

        // A checkable command: one trigger reverses the tick once.
        QAction* flag = mainWindow.Actions()["mnuCalcGistol"];
        const bool ticked = flag->isChecked();
        flag->trigger();
        EXPECT_EQ(flag->isChecked(), !ticked);
        // The default passed is the old tick, so a value that was never written would return that
        // and fail here.
        EXPECT_EQ(Velta()->Get_VeltaEnabled()->ValueAsBoolean(ticked), !ticked);
        EXPECT_TRUE(mainWindow.ProjectModified());

        // Leaving the technical data commits the page.
        mainWindow.MainPageRules()->ShowTab(mainWindow.tsTechnicalData);
        // The commit comes from leaving the technical tab, so that tab has to be shown first.
        mainWindow.MainPageRules()->ShowTab(mainWindow.tsAdministration);
        EXPECT_EQ(pageLog.filter("CommitToXML").size(), 1);

        // The change above makes closing ask whether to save; the answer must be ready before the
        // trigger, and "Non" drops the changes.
        dialogs.Answer("Non");
        mainWindow.Actions()["mnuFermer1"]->trigger();
        EXPECT_FALSE(commands.Commands().HasProject());
        EXPECT_FALSE(mainWindow.gbStart->isHidden());
        EXPECT_EQ(mainWindow.windowTitle(), "Sans titre");
        EXPECT_FALSE(mainWindow.Actions()["mnuFermer1"]->isEnabled());
        // The session belongs to commands, which ends with this scope; the window must not keep a
        // pointer to it.
        mainWindow.SetProjectSession(nullptr);
    }
    EXPECT_EQ(mainWindow.DocumentBinding(), nullptr);
}

// The window hears its own fields: an edit marks the project modified (and
// so asks before closing), while showing data does not.
TEST_F(WindowFileCommandsTest, TypingInAFieldMarksTheProjectModifiedAndShowingATabDoesNot)
{
    QFile::copy(TestLibraryFile(), Folder() + "PMELib.txt");
    TfrmVokPME mainWindow(App());
    ASSERT_TRUE(mainWindow.FormCreate());
    {
        TOrvWindowFileCommands commands(mainWindow, App(), fileUi);
        mainWindow.SetProjectSession(&commands.Commands());
        commands.Commands().OpenFileByName(
            WriteProject("p.orvipr", RefrigerationVelta("A=1"),
                         QStringLiteral("<ProjectTitle><Value>Entrepôt</Value></ProjectTitle>")));
        // The submission tab is made visible first, so that there is a tab to switch to.
        mainWindow.pcMain->setTabVisible(mainWindow.pcMain->indexOf(mainWindow.tsSubmitProject), true);
        mainWindow.MainPageRules()->ShowTab(mainWindow.tsSubmitProject);
        mainWindow.MainPageRules()->ShowTab(mainWindow.tsAdministration);
        EXPECT_FALSE(mainWindow.ProjectModified());

        auto* title = mainWindow.findChild<QLineEdit*>(QStringLiteral("edProjectTitle"));
        ASSERT_NE(title, nullptr);
        // Sends key events as a user would, instead of setting the text from code. They append to
        // the title: "Entrepôt" becomes "Entrepôt nord".
        QTest::keyClicks(title, QStringLiteral(" nord"));
        // The study has the new text while the field is still being edited; no tab change or
        // commit is needed.
        EXPECT_EQ(Study()->FindChild<TXMLElementVokelle>(u"ProjectTitle")->Get_Value(), "Entrepôt nord");
        EXPECT_TRUE(mainWindow.ProjectModified());

        dialogs.Answer("Non");
        mainWindow.Actions()["mnuFermer1"]->trigger();
        // The full list is compared, so the save question must come once and nothing else may be
        // asked.
        EXPECT_EQ(Messages(), QStringList{"Voulez-vous enregistrer vos modifications?"});
        mainWindow.SetProjectSession(nullptr);
    }
}

}  // namespace
