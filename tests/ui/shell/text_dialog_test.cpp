/*
 * Checks the numbered text messages from the lookup of their text to the answer returned. Prepare
 * takes a kind and a number, finds the text in a program file or else in the catalogue, turns RTF
 * into HTML, and sets title, icon and buttons. Showing a message then goes to the installed
 * window, or to the task dialog when there is none. The view and the details handler are shared by
 * all dialogs, so a test that sets one must clear it again.
 */
#include "ui/shell/text_dialog.h"
#include "ui/shell/text_dialog_window.h"

#include "document/controller/hints_document.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/orv_exception.h"

#include <QBuffer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

class TextDlgTest : public testing::Test
{
protected:
    TextDlgTest()
    {
        // A catalogue whose only embedded file is the upgrade question's.
        const QString catalogue = Folder.path() + "/Hints.xml";
        // In RTF \'e0 is the code for à and \b makes its group bold; the conversion has to handle
        // both.
        QByteArray rtf = R"({\rtf1 Mettre {\b \'e0 jour} ?})";
        QFile file(catalogue);
        file.open(QIODevice::WriteOnly);
        file.write(
            "<?xml version=\"1.0\" "
            "encoding=\"UTF-8\"?><Root><Hints/><RessourceFiles><RessourceFile><Name>MSG_UPDATE</Name><File>" +
            rtf.toBase64() + "</File></RessourceFile></RessourceFiles></Root>");
        // Closed before the catalogue is loaded, so the buffered text is on disk by then.
        file.close();
        Hints = std::make_unique<TXMLHintsDoc>(catalogue);
        Hints->SetActive(true);
    }

    void WriteProgramFile(const QString& Name, const QByteArray& Text)
    {
        QFile file(Folder.path() + "/" + Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }
    // Makes a new dialog for each call. It borrows the catalogue, which the fixture owns.
    TTextDlg Dialog() const { return TTextDlg(Folder.path() + "/", Hints.get()); }

    // Declared first, so the folder is removed last, after the catalogue read from it is gone.
    QTemporaryDir Folder;
    std::unique_ptr<TXMLHintsDoc> Hints;
    TScriptedDialogBackend Dialogs;
    TKestoDialogBackendScope DialogScope{Dialogs};
};

TEST_F(TextDlgTest, WithoutTheProgramFileTheCatalogueGivesTheText)
{
    // Question 5 is the upgrade question: UPDATE.rtf in the program folder, MSG_UPDATE in the
    // catalogue. No such file exists here, so the catalogue is used.
    const TTextDlgContent content = Dialog().Prepare(true, 5);
    EXPECT_EQ(content.Html, QString::fromUtf8("Mettre <b>à jour</b> ?"));
    EXPECT_EQ(content.Title, QStringLiteral("Confirmation"));
    EXPECT_EQ(content.Icon, TKestoDlgIcon::kdiQuestion);
    EXPECT_TRUE(content.YesVisible);
    EXPECT_EQ(content.YesText, QStringLiteral("Oui"));
    EXPECT_EQ(content.NoText, QStringLiteral("Non"));
}

TEST_F(TextDlgTest, TheProgramFileWins)
{
    WriteProgramFile(QStringLiteral("UPDATE.rtf"), R"({\rtf1 Version locale})");
    EXPECT_EQ(Dialog().Prepare(true, 5).Html, QStringLiteral("Version locale"));
    // Despite its extension this file holds HTML, which must come through unchanged instead of
    // being converted as RTF.
    WriteProgramFile(QStringLiteral("UPDATEVEH.rtf"), "<p>D\xC3\xA9j\xC3\xA0 HTML</p>");
    EXPECT_EQ(Dialog().Prepare(true, 6).Html, QString::fromUtf8("<p>Déjà HTML</p>"));
}

TEST_F(TextDlgTest, KindsTitlesAndButtons)
{
    struct TCase
    {
        bool Question;
        int Number;
        QString Title;
        TKestoDlgIcon Icon;
        bool MoreDetails;
    };
    // The details button needs a handler to call; an empty one is enough to make it appear.
    SetTextDlgMoreDetails([] {});
    // Questions and messages are numbered separately, so 5 is a warning here but the upgrade
    // question elsewhere.
    for (const TCase& c : {TCase{false, 0, "Information", TKestoDlgIcon::kdiInformation, true},
                           TCase{false, 5, "Avertissement", TKestoDlgIcon::kdiWarning, true},
                           TCase{false, 6, "Avertissement", TKestoDlgIcon::kdiWarning, false},
                           TCase{false, 10, "Erreur", TKestoDlgIcon::kdiError, false},
                           TCase{true, 4, "Confirmation", TKestoDlgIcon::kdiQuestion, false},
                           TCase{true, 8, "Confirmation", TKestoDlgIcon::kdiQuestion, true}}) {
        const TTextDlgContent content = Dialog().Prepare(c.Question, c.Number);
        EXPECT_EQ(content.Title, c.Title) << c.Number;
        EXPECT_EQ(content.Icon, c.Icon) << c.Number;
        EXPECT_EQ(content.MoreDetailsVisible, c.MoreDetails) << c.Number;
        EXPECT_EQ(content.YesVisible, c.Question) << c.Number;
        EXPECT_EQ(content.NoText, c.Question ? QStringLiteral("Non") : QStringLiteral("OK")) << c.Number;
    }
    SetTextDlgMoreDetails({});
    EXPECT_FALSE(Dialog().Prepare(false, 0).MoreDetailsVisible);  // no guide to open: no idle button
}

TEST_F(TextDlgTest, AnUnknownNumberIsRefused)
{
    // Each kind has its own upper limit: message 10 and question 8 are accepted above, while 11
    // and 9 are refused, as is a negative number.
    for (const auto& [question, number] : {std::pair{false, 11}, std::pair{false, -1}, std::pair{true, 9}}) {
        try {
            Dialog().Prepare(question, number);
            // Reached only if Prepare did not throw.
            ADD_FAILURE() << number;
        } catch (const EOrvException& error) {
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Numéro de message inconnu"))) << number;
        }
    }
}

TEST_F(TextDlgTest, QuestionsAnswerSixOrSevenThroughTheTaskDialogWithoutAWindow)
{
    Dialogs.Answer(QStringLiteral("Oui"));
    EXPECT_EQ(Dialog().ShowVocationMessage(5), TTextDlg::mrYes);
    // The task dialog gets plain text, so the bold mark around "à jour" is gone.
    EXPECT_EQ(Dialogs.Shown().back().Instruction, QString::fromUtf8("Mettre à jour ?"));
    Dialogs.Answer(QStringLiteral("Non"));
    EXPECT_EQ(Dialog().ShowVocationMessage(5), TTextDlg::mrNo);
    Dialog().ShowRichTextMessage(6);
    EXPECT_EQ(Dialogs.Shown().back().CustomButtons, QStringList{QStringLiteral("OK")});
}

TEST_F(TextDlgTest, TheWindowShowsOneOkForAMessageAndAnswersAQuestion)
{
    TTextDlgWindow window;
    window.Prepare(Dialog().Prepare(false, 6));
    EXPECT_TRUE(window.btnYes()->isHidden());
    EXPECT_TRUE(window.btnMoreDetail()->isHidden());
    EXPECT_EQ(window.btnNo()->text(), QStringLiteral("OK"));
    EXPECT_GE(window.minimumHeight(), 135);

    // From here the same calls go to this window instead of the task dialog.
    SetTextDlgView(&window);
    // The call below blocks until the window closes, so the click is queued first and runs inside
    // the window's own event loop.
    QTimer::singleShot(0, &window, [&] { window.btnYes()->click(); });
    EXPECT_EQ(Dialog().ShowVocationMessage(5), TTextDlg::mrYes);
    EXPECT_TRUE(window.rhidMessage()->toPlainText().contains(QString::fromUtf8("à jour")));
    // Closing the window without choosing a button must count as No.
    QTimer::singleShot(0, &window, [&] { window.reject(); });
    EXPECT_EQ(Dialog().ShowVocationMessage(5), TTextDlg::mrNo);
    // The window is local to this test; left installed, the shared pointer would outlive it.
    SetTextDlgView(nullptr);
}

}  // namespace
