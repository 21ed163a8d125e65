/*
 * Checks the message dialog and the text query without a screen, by answering them from scripted
 * backends. The fixture installs its input backend before each test and removes it afterwards,
 * while the message dialog backend lives in a scope inside its own test. Each call records what it
 * would have shown, so the tests compare both the result and the French titles and captions.
 */
#include "document/core/document_dialogs.h"

#include "framework/app/scripted_dialog_backend.h"
#include "framework/localization/velta_localizer.h"
#include "support/scripted_input_query.h"

#include <gtest/gtest.h>

namespace
{

class DocumentDialogsTest : public ::testing::Test
{
protected:
    DocumentDialogsTest() { SetInputQueryBackend(&input); }
    ~DocumentDialogsTest() override
    {
        // This body runs before the members are destroyed, so the backend is detached while input
        // still exists.
        SetInputQueryBackend(nullptr);
        ResetVeltaLocalizer();
    }
    ScriptedInputQuery input;
};

}  // namespace

TEST_F(DocumentDialogsTest, MessageDialogIsFrenchAndDropsUnknownButtons)
{
    TScriptedDialogBackend dialogs;
    const TKestoDialogBackendScope scope(dialogs);
    // The answer has to be given before the dialog is called, because the call returns its result
    // directly.
    dialogs.Answer(QStringLiteral("Oui"));
    const int result = ShowMessageDlg(QStringLiteral("Enregistrer ?"), TMsgDlgType::mtConfirmation,
                                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbAbort}, 12);
    EXPECT_EQ(result, mrYes);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].Title, "Confirmation");
    // Three buttons were asked for, but mbAbort is left out and only the captions of yes and no
    // are shown.
    EXPECT_EQ(dialogs.Shown()[0].CustomButtons, QStringList({QStringLiteral("Oui"), QStringLiteral("Non")}));

    dialogs.Answer(QStringLiteral("OK"));
    EXPECT_EQ(ShowMessageDlg(QStringLiteral("m"), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}), mrOk);
    EXPECT_EQ(dialogs.Shown()[1].Title, "Avertissement");
}

TEST_F(DocumentDialogsTest, InputQueryKeepsTheValueUnlessAnsweredWithText)
{
    // One variable runs through all the cases, so each starts from the value the previous one
    // left. "Zone 2" after an empty answer and after a cancel is the text kept from the first
    // case.
    QString value = QStringLiteral("Zone 1");
    const struct
    {
        const char* name;
        // No value means cancel, while an empty string means OK with nothing typed. Both keep the
        // old text, but only the second returns true.
        std::optional<QString> answer;
        bool result;
        const char* value;
    } cases[] = {
        {"OK with text", QStringLiteral("Zone 2"), true, "Zone 2"},
        {"OK left empty", QString(), true, "Zone 2"},
        {"cancel", std::nullopt, false, "Zone 2"},
        {"longer than the field", QString(40, u'x'), true, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    };
    for (const auto& c : cases) {
        input.Answer = c.answer;
        EXPECT_EQ(ShowInputQuery(QStringLiteral("Nom"), QStringLiteral("Nouveau nom :"), value), c.result)
            << c.name;
        // In the last case 40 characters are typed and a shorter text is expected back, so the
        // value is cut to the field's length.
        EXPECT_EQ(value, c.value) << c.name;
    }
    const TOrvInputQuery& first = input.Asked.front();
    EXPECT_EQ(first.Caption, "Nom");
    EXPECT_EQ(first.Prompt, "Nouveau nom :");
    // The query is offered the value as it was before the call, not the "Zone 2" that came back.
    EXPECT_EQ(first.Value, "Zone 1");
    EXPECT_EQ(first.OkCaption, "OK");
    EXPECT_EQ(first.CancelCaption, "Annuler");
}

TEST_F(DocumentDialogsTest, WithoutScreenTheQueryIsCancelled)
{
    // Replaces the fixture's backend with none; the query must then return false and leave the
    // value alone.
    SetInputQueryBackend(nullptr);
    QString value = QStringLiteral("a");
    EXPECT_FALSE(ShowInputQuery(QStringLiteral("c"), QStringLiteral("p"), value));
    EXPECT_EQ(value, "a");
}
