/*
 * Builds task dialog forms from request records, clicks the child widgets and reads the outcome
 * back through Answer(). Widgets are found by type or by caption, so the captions in a request
 * also serve as lookup keys. Custom buttons answer with numbers counted from 100 and radio buttons
 * from 200, both in the order of the request. The form tests work without showing the form; the
 * backend test runs a real modal dialog.
 */
#include "framework/app/widgets/task_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Takes the common base class so that radio buttons and command links can be compared the same
// way. Callers copy the pointers one by one, since a QList of a derived pointer type does not
// convert to this one.
QStringList TextsOf(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (const QAbstractButton* button : buttons)
        texts.append(button->text());
    return texts;
}

// Matches the whole caption and returns null when there is none, so callers check the result
// before clicking. QCommandLinkButton derives from QPushButton, so command links are searched too.
QPushButton* ButtonNamed(const QWidget& form, const QString& text)
{
    for (QPushButton* button : form.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Leaves CommandLinks alone, which is why the first test expects no command link buttons.
TKestoTaskDialog Request()
{
    TKestoTaskDialog request;
    request.Title = QStringLiteral("Question");
    request.Icon = TKestoDlgIcon::kdiQuestion;
    request.Instruction = QStringLiteral("Choisir");
    request.CustomButtons = {QStringLiteral("Oui"), QStringLiteral("Non")};
    request.RadioButtons = {QStringLiteral("Métrique"), QStringLiteral("Impérial")};
    request.VerificationText = QStringLiteral("Ignorer cet avertissement");
    request.ExpandedText = QStringLiteral("Détails du problème");
    request.ExpandControlText = QStringLiteral("Click to see more");
    request.CollapseControlText = QStringLiteral("Click to hide");
    return request;
}

}  // namespace

TEST(TaskDialogForm, BuildsTheButtonsRadioButtonsAndCheckBoxAsked)
{
    TKestoTaskDialogForm form(Request());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Question"));

    QList<QAbstractButton*> radios;
    for (QRadioButton* radio : form.findChildren<QRadioButton*>())
        radios.append(radio);
    EXPECT_EQ(TextsOf(radios), QStringList({QStringLiteral("Métrique"), QStringLiteral("Impérial")}));
    ASSERT_EQ(form.findChildren<QCheckBox*>().size(), 1);
    EXPECT_EQ(form.findChildren<QCheckBox*>().front()->text(), QStringLiteral("Ignorer cet avertissement"));
    EXPECT_TRUE(form.findChildren<QCommandLinkButton*>().isEmpty());

    radios.at(1)->click();
    form.findChildren<QCheckBox*>().front()->click();
    QPushButton* no = ButtonNamed(form, QStringLiteral("Non"));
    ASSERT_NE(no, nullptr);
    no->click();
    const TKestoTaskDialogAnswer answer = form.Answer();
    // "Non" is the second custom button, 100 + 1, and the radio button at index 1 gives 200 + 1.
    EXPECT_EQ(answer.Button, 101);
    EXPECT_EQ(answer.RadioButton, 201);
    EXPECT_TRUE(answer.VerificationChecked);
}

TEST(TaskDialogForm, DetailsButtonTogglesItsTextAndTheExpandedText)
{
    TKestoTaskDialogForm form(Request());
    QPushButton* details = ButtonNamed(form, QStringLiteral("Click to see more"));
    ASSERT_NE(details, nullptr);
    QLabel* expanded = nullptr;
    for (QLabel* label : form.findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Détails du problème"))
            expanded = label;
    ASSERT_NE(expanded, nullptr);
    // isHidden() reads the label's own state. isVisible() would be false throughout, because the
    // form around the label is not on screen.
    EXPECT_TRUE(expanded->isHidden());

    details->click();
    EXPECT_EQ(details->text(), QStringLiteral("Click to hide"));
    EXPECT_FALSE(expanded->isHidden());
    details->click();
    EXPECT_EQ(details->text(), QStringLiteral("Click to see more"));
    EXPECT_TRUE(expanded->isHidden());
}

TEST(TaskDialogForm, CommandLinksAndClosing)
{
    TKestoTaskDialog request;
    request.Instruction = QStringLiteral("Choisir le projet à importer :");
    request.CustomButtons = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Annuler")};
    request.CommandLinks = true;
    TKestoTaskDialogForm form(request);
    QList<QAbstractButton*> links;
    for (QCommandLinkButton* link : form.findChildren<QCommandLinkButton*>())
        links.append(link);
    EXPECT_EQ(TextsOf(links), request.CustomButtons);

    form.reject();  // Escape or the close box
    // Rejecting the form yields ClosedButton instead of a custom button number, and a request
    // without radio buttons leaves that answer at 0.
    EXPECT_EQ(form.Answer().Button, TKestoTaskDialog::ClosedButton);
    EXPECT_EQ(form.Answer().RadioButton, 0);
}

TEST(TaskDialogForm, CommonOkButton)
{
    TKestoTaskDialog request;
    request.Title = QStringLiteral("Message");
    request.Instruction = QStringLiteral("Terminé");
    request.CommonOkButton = true;
    TKestoTaskDialogForm form(request);
    QPushButton* ok = ButtonNamed(form, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_EQ(form.Answer().Button, TKestoTaskDialog::OkButton);
}

TEST(QtDialogBackend, ShowsTheDialogModallyAndAnswersTheButtonPressed)
{
    TKestoTaskDialog request;
    request.Title = QStringLiteral("Question");
    request.Instruction = QStringLiteral("Continuer ?");
    request.CustomButtons = {QStringLiteral("Oui"), QStringLiteral("Non")};
    // Queued before Execute because that call blocks until the dialog closes. The zero timer fires
    // once an event loop runs, which here is the dialog's own, so the active modal widget is the
    // dialog.
    QTimer::singleShot(0, [] {
        QWidget* shown = QApplication::activeModalWidget();
        QPushButton* yes = shown ? ButtonNamed(*shown, QStringLiteral("Oui")) : nullptr;
        if (yes)
            yes->click();
        else if (shown)
            shown->close();  // never leave the test waiting on a dialog
    });
    // "Oui" comes first in the request, hence 100.
    EXPECT_EQ(TQtDialogBackend().Execute(request).Button, 100);
}
