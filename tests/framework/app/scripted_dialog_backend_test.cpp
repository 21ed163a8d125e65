/*
 * Checks that the scripted dialog backend logs the dialogs it executes only when echo is on, under
 * the orv.framework category.
 */
#include "framework/app/scripted_dialog_backend.h"

#include "support/captured_messages.h"

#include <gtest/gtest.h>

namespace
{

TEST(ScriptedDialogBackend, EchoedDialogsGoToTheErrorOutputThroughTheFrameworkCategory)
{
    TKestoTaskDialog dialog;
    dialog.Title = QStringLiteral("Orvipr");
    dialog.Instruction = QStringLiteral("Fichier introuvable");
    dialog.Content = QStringLiteral("a.orvipr");

    TCapturedMessages captured;
    TScriptedDialogBackend quiet;
    quiet.Execute(dialog);
    EXPECT_TRUE(captured.Messages().isEmpty());

    TScriptedDialogBackend echoing;
    echoing.SetEcho(true);
    echoing.Execute(dialog);
    // Without title and content, the " : " separator and the line break go too, leaving the bare
    // instruction.
    dialog.Title.clear();
    dialog.Content.clear();
    echoing.Execute(dialog);
    EXPECT_EQ(captured.Texts(QStringLiteral("orv.framework")),
              (QStringList{QStringLiteral("Orvipr : Fichier introuvable\na.orvipr"),
                           QStringLiteral("Fichier introuvable")}));
    // Counts the messages of all categories, so nothing was logged elsewhere.
    EXPECT_EQ(captured.Messages().size(), 2);
}

}  // namespace
