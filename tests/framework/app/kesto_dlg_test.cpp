/*
 * Checks the dialogs TKestoDlg and KestoMessageDlg build and the numbers they return, with a
 * scripted backend in place of a screen. A test queues an answer by caption, opens the dialog,
 * then compares the return value and the recorded dialog. An answer serves one dialog, and a
 * dialog without an answer counts as closed without a button.
 */
#include "framework/app/kesto_dlg.h"

#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

namespace
{

class KestoDlgTest : public ::testing::Test
{
protected:
    // Valid only once a dialog has been shown, since back() on an empty list is undefined.
    const TKestoTaskDialog& Last() const { return FBackend.Shown().back(); }

    TScriptedDialogBackend FBackend;
    // Declared after the backend it refers to, so that it is destroyed first.
    TKestoDialogBackendScope FScope{FBackend};
};

// Listed in the reverse of the order in which dialogs show them, so a correct order on screen
// cannot come from the order given here.
const TKestoMsgDlgButtons kAllButtons{TKestoMsgDlgButton::kmbRetry, TKestoMsgDlgButton::kmbCancel,
                                      TKestoMsgDlgButton::kmbNo, TKestoMsgDlgButton::kmbYes,
                                      TKestoMsgDlgButton::kmbOK};

}  // namespace

TEST_F(KestoDlgTest, YesNoInFrenchInThatOrderAndNoAnswersSeven)
{
    FBackend.Answer(QStringLiteral("Non"));
    // No is named before Yes, yet the dialog shows Oui first.
    const int result = TKestoDlg(TKestoLangue::klFR)
                           .MessageDlg(QStringLiteral("Supprimer ?"), TMsgDlgType::mtConfirmation,
                                       {TKestoMsgDlgButton::kmbNo, TKestoMsgDlgButton::kmbYes});
    EXPECT_EQ(result, 7);
    EXPECT_EQ(Last().CustomButtons, QStringList({QStringLiteral("Oui"), QStringLiteral("Non")}));
    EXPECT_FALSE(Last().CommandLinks);
    EXPECT_FALSE(Last().CommonOkButton);
}

TEST_F(KestoDlgTest, EveryButtonInTableOrderWithItsCaptionAndModalResult)
{
    // Rows follow the order on screen. The numbers are the standard Windows dialog results, not
    // positions: Retry is fifth and answers 4.
    const struct {
        const char* French;
        const char* English;
        int Result;
    } buttons[] = {
        {"OK", "OK", 1}, {"Oui", "Yes", 6}, {"Non", "No", 7}, {"Annuler", "Cancel", 2}, {"Relancer", "Retry", 4},
    };
    for (TKestoLangue language : {TKestoLangue::klFR, TKestoLangue::klEN}) {
        const bool english = language == TKestoLangue::klEN;
        QStringList captions;
        for (const auto& button : buttons)
            captions.append(QString::fromUtf8(english ? button.English : button.French));
        for (int i = 0; i < captions.size(); ++i) {
            // Queued anew for every button, because each answer is used up by one dialog.
            FBackend.Answer(captions.at(i));
            EXPECT_EQ(TKestoDlg(language).MessageDlg(QStringLiteral("m"), TMsgDlgType::mtWarning, kAllButtons),
                      buttons[i].Result)
                << captions.at(i).toStdString();
            EXPECT_EQ(Last().CustomButtons, captions);
        }
    }
}

TEST_F(KestoDlgTest, ClosedWithoutAButtonAnswersCancel)
{
    // Starts as true, so the false below proves that the variable is written even when the dialog
    // is closed without a button.
    bool checked = true;
    // The answer is 2, the result of Cancel, although the dialog has no such button.
    EXPECT_EQ(TKestoDlg(TKestoLangue::klFR).MessageDlg(QStringLiteral("m"), TMsgDlgType::mtError, {TKestoMsgDlgButton::kmbYes}), 2);
    EXPECT_EQ(TKestoDlg(TKestoLangue::klFR)
                  .MessageDlgWithVerification(QStringLiteral("m"), TMsgDlgType::mtError, {TKestoMsgDlgButton::kmbOK}, 0,
                                              QStringLiteral("v"), checked),
              2);
    EXPECT_FALSE(checked);
}

TEST_F(KestoDlgTest, TitlesAndIconsByTypeAndLanguage)
{
    // The Message columns hold the titles KestoMessageDlg uses. They differ from those of
    // MessageDlg in two rows: a confirmation is titled Confirmation instead of Question, and a
    // custom dialog gets a title instead of none.
    const struct {
        TMsgDlgType Type;
        const char* French;
        const char* English;
        const char* MessageFrench;
        const char* MessageEnglish;
        TKestoDlgIcon Icon;
    } types[] = {
        {TMsgDlgType::mtWarning, "Avertissement", "Warning", "Avertissement", "Warning", TKestoDlgIcon::kdiWarning},
        {TMsgDlgType::mtError, "Erreur", "Error", "Erreur", "Error", TKestoDlgIcon::kdiError},
        {TMsgDlgType::mtInformation, "Information", "Information", "Information", "Information",
         TKestoDlgIcon::kdiInformation},
        {TMsgDlgType::mtConfirmation, "Question", "Question", "Confirmation", "Confirmation",
         TKestoDlgIcon::kdiQuestion},
        {TMsgDlgType::mtCustom, "", "", "Dialogue", "Dialog", TKestoDlgIcon::kdiNone},
    };
    for (const auto& t : types) {
        TKestoDlg(TKestoLangue::klFR).MessageDlg(QStringLiteral("m"), t.Type, {TKestoMsgDlgButton::kmbOK});
        EXPECT_EQ(Last().Title, QString::fromUtf8(t.French));
        EXPECT_EQ(Last().Icon, t.Icon);
        TKestoDlg(TKestoLangue::klEN).MessageDlg(QStringLiteral("m"), t.Type, {TKestoMsgDlgButton::kmbOK});
        EXPECT_EQ(Last().Title, QString::fromUtf8(t.English));
        KestoMessageDlg(TKestoLangue::klFR, QStringLiteral("m"), t.Type, 55, {TKestoMsgDlgButton::kmbOK});
        EXPECT_EQ(Last().Title, QString::fromUtf8(t.MessageFrench));
        // The 55 given above is not passed on to the dialog, unlike the 12 that MessageDlg
        // forwards in a later test.
        EXPECT_EQ(Last().HelpContext, 0);
        KestoMessageDlg(TKestoLangue::klEN, QStringLiteral("m"), t.Type, 55, {TKestoMsgDlgButton::kmbOK});
        EXPECT_EQ(Last().Title, QString::fromUtf8(t.MessageEnglish));
    }
}

TEST_F(KestoDlgTest, GivenTitleShownUnchangedInBothLanguages)
{
    // A given title is not translated: the French text also appears in the English dialog.
    for (TKestoLangue language : {TKestoLangue::klFR, TKestoLangue::klEN}) {
        TKestoDlg(language).MessageDlg(QStringLiteral("m"), TMsgDlgType::mtError, {TKestoMsgDlgButton::kmbOK}, 0,
                                       QStringLiteral("Erreur de communication"));
        EXPECT_EQ(Last().Title, QStringLiteral("Erreur de communication"));
    }
}

TEST_F(KestoDlgTest, TextsContentDetailsAndDefaultButtonReachTheDialog)
{
    // The empty braces leave the title to the dialog type. 12 is the help context and 101 the
    // default button, and both arrive unchanged.
    TKestoDlg(TKestoLangue::klEN)
        .MessageDlg(QStringLiteral("Instruction"), TMsgDlgType::mtInformation,
                    {TKestoMsgDlgButton::kmbYes, TKestoMsgDlgButton::kmbNo}, 12, {}, QStringLiteral("Contenu"),
                    QStringLiteral("Plus"), 101);
    EXPECT_EQ(Last().Instruction, QStringLiteral("Instruction"));
    EXPECT_EQ(Last().Content, QStringLiteral("Contenu"));
    EXPECT_EQ(Last().ExpandedText, QStringLiteral("Plus"));
    EXPECT_EQ(Last().ExpandControlText, QStringLiteral("Click to see more"));
    EXPECT_EQ(Last().CollapseControlText, QStringLiteral("Click to hide"));
    EXPECT_EQ(Last().DefaultButton, 101);
    EXPECT_EQ(Last().HelpContext, 12);

    // An empty set is accepted and gives a dialog without custom buttons. In French both control
    // texts are the same word, while English has two.
    TKestoDlg(TKestoLangue::klFR).MessageDlg(QStringLiteral("m"), TMsgDlgType::mtInformation, {});
    EXPECT_EQ(Last().ExpandControlText, QStringLiteral("Détails"));
    EXPECT_EQ(Last().CollapseControlText, QStringLiteral("Détails"));
    EXPECT_TRUE(Last().Content.isEmpty());
    EXPECT_TRUE(Last().ExpandedText.isEmpty());
    EXPECT_TRUE(Last().CustomButtons.isEmpty());
}

TEST(DialogDisplayText, StoredLineBreaks)
{
    // The compiler halves the backslashes written here. The second row is stored as C:, two
    // backslashes and nouveau, and is shown with one. In the third row the doubled backslash also
    // changes how the single one further on is read: it stays as text.
    const struct {
        const char* Stored;
        const char* Shown;
    } cases[] = {
        {"Ligne 1\\nLigne 2\\n\\nFin", "Ligne 1\nLigne 2\n\nFin"},
        {"C:\\\\nouveau", "C:\\nouveau"},                 // a doubled backslash keeps "\n" as text
        {"a\\\\nb\\nc", "a\\nb\\nc"},                        // ... and then no pair becomes a line break
        {"C:\\dossier\\fichier", "C:\\dossier\\fichier"},  // no "n" after the backslashes
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogDisplayText(QString::fromUtf8(c.Stored)), QString::fromUtf8(c.Shown)) << c.Stored;
}

TEST_F(KestoDlgTest, LineBreakRuleAppliesToShownTextsButNotToDetailsOrVerification)
{
    bool checked = false;
    const QString stored = QStringLiteral("a\\nb");
    const QString shown = QStringLiteral("a\nb");
    // The same stored text goes into every argument that takes one, so a single call shows which
    // fields are converted and which are passed through.
    TKestoDlg(TKestoLangue::klFR)
        .MessageDlgWithVerification(stored, TMsgDlgType::mtWarning, {TKestoMsgDlgButton::kmbOK}, 0, stored, checked,
                                    stored, stored, stored);
    EXPECT_EQ(Last().Instruction, shown);
    EXPECT_EQ(Last().Title, shown);
    EXPECT_EQ(Last().Content, shown);
    EXPECT_EQ(Last().ExpandedText, stored);
    EXPECT_EQ(Last().VerificationText, stored);

    TKestoDlg(TKestoLangue::klFR).CommandsDlg(QStringLiteral("m"), TMsgDlgType::mtCustom, {stored});
    EXPECT_EQ(Last().CustomButtons, QStringList{shown});
    TKestoDlg(TKestoLangue::klFR).OptionsDlg(QStringLiteral("m"), TMsgDlgType::mtCustom, {stored});
    EXPECT_EQ(Last().RadioButtons, QStringList{shown});
}

TEST_F(KestoDlgTest, VerificationBoxTextAndStateWithoutDefaultButton)
{
    // The third argument ticks the verification box before the dialog closes with OK.
    FBackend.Answer(QStringLiteral("OK"), {}, true);
    bool ignore = false;
    const int result = TKestoDlg(TKestoLangue::klFR)
                           .MessageDlgWithVerification(QStringLiteral("Connexion perdue"), TMsgDlgType::mtError,
                                                       {TKestoMsgDlgButton::kmbOK}, 0,
                                                       QStringLiteral("Ignorer cet avertissement"), ignore);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(ignore);
    EXPECT_EQ(Last().VerificationText, QStringLiteral("Ignorer cet avertissement"));
    EXPECT_EQ(Last().DefaultButton, 0);
    EXPECT_EQ(Last().Icon, TKestoDlgIcon::kdiError);
}

TEST_F(KestoDlgTest, CommandLinksAnswerTheChosenIndex)
{
    const QStringList entries{QStringLiteral("Projet A"), QStringLiteral("Projet B"), QStringLiteral("Annuler")};
    FBackend.Answer(QStringLiteral("Annuler"));
    // The 2 is the position of Annuler in entries; that it equals the Cancel result of MessageDlg
    // is a coincidence. Closing without a choice gives -1 here, because 0 and above are valid
    // positions.
    EXPECT_EQ(TKestoDlg(TKestoLangue::klFR)
                  .CommandsDlg(QStringLiteral("Choisir le projet à importer :"), TMsgDlgType::mtConfirmation, entries),
              2);
    EXPECT_TRUE(Last().CommandLinks);
    EXPECT_EQ(Last().CustomButtons, entries);
    EXPECT_EQ(Last().Title, QStringLiteral("Question"));
    EXPECT_EQ(TKestoDlg(TKestoLangue::klFR).CommandsDlg(QStringLiteral("m"), TMsgDlgType::mtConfirmation, entries), -1);
}

TEST_F(KestoDlgTest, RadioButtonsAnswerTheSelectedIndex)
{
    const QStringList options{QStringLiteral("Métrique"), QStringLiteral("Impérial")};
    FBackend.Answer(QStringLiteral("OK"), QStringLiteral("Impérial"));
    EXPECT_EQ(TKestoDlg(TKestoLangue::klFR).OptionsDlg(QStringLiteral("Unités"), TMsgDlgType::mtCustom, options), 1);
    EXPECT_EQ(Last().RadioButtons, options);
    EXPECT_TRUE(Last().CommonOkButton);
    // No radio button is named, so the first one counts as selected and the answer is 0.
    FBackend.Answer(QStringLiteral("OK"));
    EXPECT_EQ(TKestoDlg(TKestoLangue::klFR).OptionsDlg(QStringLiteral("Unités"), TMsgDlgType::mtCustom, options), 0);
    // A selection without OK is dropped: the answer is -1 and not 1.
    FBackend.Answer({}, QStringLiteral("Impérial"));  // selected, then closed without OK
    EXPECT_EQ(TKestoDlg(TKestoLangue::klFR).OptionsDlg(QStringLiteral("Unités"), TMsgDlgType::mtCustom, options), -1);
}

TEST_F(KestoDlgTest, ShowMessageHasTitleMessageAndOneOkButton)
{
    TKestoDlg(TKestoLangue::klEN).ShowMessage(QStringLiteral("Terminé\\nBravo"));
    EXPECT_EQ(Last().Title, QStringLiteral("Message"));
    EXPECT_EQ(Last().Instruction, QStringLiteral("Terminé\nBravo"));
    EXPECT_TRUE(Last().CommonOkButton);
    EXPECT_TRUE(Last().CustomButtons.isEmpty());
    EXPECT_EQ(Last().Icon, TKestoDlgIcon::kdiNone);
}

TEST_F(KestoDlgTest, ButtonOrdinalOutsideTheFiveRaisesBeforeAnyDialog)
{
    TKestoMsgDlgButtons buttons{TKestoMsgDlgButton::kmbOK};
    // The five buttons have the ordinals 0 to 4. The set still accepts 5, so the error must come
    // from MessageDlg. This line stands outside the try block, and an exception here would fail
    // the test.
    buttons.Include(static_cast<TKestoMsgDlgButton>(5));
    try {
        TKestoDlg(TKestoLangue::klFR).MessageDlg(QStringLiteral("m"), TMsgDlgType::mtError, buttons);
        FAIL() << "no error raised";
    } catch (const EOrvException& error) {
        // The two blanks after "in" belong to the message.
        EXPECT_EQ(error.Message(), QStringLiteral("Button not in  TMsgDlgBtn type"));
    }
    // The buttons are checked before the backend is called, so the user never sees half a dialog.
    EXPECT_TRUE(FBackend.Shown().empty());
    // An ordinal of 9 is already refused when the set is built.
    EXPECT_THROW(TKestoMsgDlgButtons{static_cast<TKestoMsgDlgButton>(9)}, EOrvException);
}

TEST_F(KestoDlgTest, ScriptedAnswerNamingAMissingButtonRaises)
{
    // A caption the dialog does not have raises an error instead of counting as closed, so a
    // misspelt answer in a test cannot pass for a cancelled dialog.
    FBackend.Answer(QStringLiteral("Peut-être"));
    EXPECT_THROW(TKestoDlg(TKestoLangue::klFR).MessageDlg(QStringLiteral("m"), TMsgDlgType::mtConfirmation,
                                                          {TKestoMsgDlgButton::kmbYes}),
                 EOrvException);
}
