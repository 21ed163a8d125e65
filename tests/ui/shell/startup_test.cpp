/*
 * Checks what the user sees at startup and when something goes wrong: which exceptions end the
 * program, when the save dialog refuses a file, and what the splash screen shows. Message boxes go
 * to a scripted backend that the fixture installs and removes, so the tests can count and read
 * them.
 */
#include "ui/shell/startup.h"

#include "document/core/locked_files.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"
#include "ui/shell/data_module.h"
#include "ui/shell/splash.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

class ShellDialogsTest : public testing::Test
{
protected:
    ShellDialogsTest() { SetKestoDialogBackend(&dialogs); }
    // Runs before the dialogs member is destroyed, so the global backend pointer never outlives
    // it.
    ~ShellDialogsTest() override { SetKestoDialogBackend(nullptr); }

    TScriptedDialogBackend dialogs;
};

TEST_F(ShellDialogsTest, OwnErrorsAreShownOthersEndTheProgram)
{
    EXPECT_FALSE(HandleException(std::make_exception_ptr(EOrvException("Valeur hors limites"))));
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Instruction, "Valeur hors limites");

    // True means the program must end. An ordinary std exception and a thrown int both do so, and
    // neither adds a message to the one already shown.
    EXPECT_TRUE(HandleException(std::make_exception_ptr(std::runtime_error("bad state"))));
    EXPECT_TRUE(HandleException(std::make_exception_ptr(42)));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST_F(ShellDialogsTest, ASaveDialogStaysOpenOnAFileInUse)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Etude.orvipr");
    EXPECT_TRUE(TOrvSaveDialog::CanClose(file));  // a new name
    {
        QFile created(file);
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(TOrvSaveDialog::CanClose(file));  // there, not in use
    EXPECT_TRUE(dialogs.Shown().empty());

    ASSERT_TRUE(LockFile(file));
    EXPECT_FALSE(TOrvSaveDialog::CanClose(file));
    // Unlocked before the assertions below, since a failed ASSERT leaves the test at once and
    // would keep the lock.
    UnlockFile(file);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Instruction,
              "Impossible d'écraser le fichier, vérifier qu'il n'est pas utilisé par une autre application.");
}

TEST(SplashTest, ShowsTheVersionAndTheEdition)
{
    TfrmSplash splash;
    EXPECT_EQ(splash.size(), QSize(376, 303));
    EXPECT_EQ(splash.lblVersion->text(), "Version : " ORV_VERSION_TEXT);
    EXPECT_EQ(splash.lbModule->text(), "Réfrigération");
    // The splash is never shown here, so isVisible() would be false in any case; isVisibleTo tells
    // whether the label itself is hidden.
    EXPECT_FALSE(splash.lbBETA->isVisibleTo(&splash));
}

}  // namespace
