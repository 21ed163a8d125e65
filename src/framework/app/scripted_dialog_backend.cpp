/*
 * Plays the user's part in dialogs from a queue of prepared answers. Answer appends to the queue;
 * Execute records the dialog, takes the front answer and turns its captions into the numbers that
 * the dialog's caller expects. Answers must be queued in the order in which the dialogs will come.
 */
#include "framework/app/scripted_dialog_backend.h"

#include "framework/base/diagnostics.h"
#include "framework/base/orv_exception.h"

namespace
{

// Captions must match exactly, letter case included, and the first of two equal captions wins.
// With first = 100, the third caption gives 102.
int NumberOf(const QStringList& captions, const QString& caption, int first)
{
    const int index = captions.indexOf(caption);
    return index < 0 ? -1 : first + index;
}

void Echo(const TKestoTaskDialog& dialog)
{
    QString text = dialog.Title.isEmpty() ? dialog.Instruction : dialog.Title + QStringLiteral(" : ") + dialog.Instruction;
    if (!dialog.Content.isEmpty())
        text += u'\n' + dialog.Content;
    qCInfo(lcOrvFramework).noquote() << text;
}

}  // namespace

void TScriptedDialogBackend::Answer(const QString& button, const QString& radio, bool verification)
{
    FAnswers.push_back({button, radio, verification});
}

TKestoTaskDialogAnswer TScriptedDialogBackend::Execute(const TKestoTaskDialog& dialog)
{
    // Recording comes first, so Shown also holds dialogs that had no answer or whose answer did
    // not fit.
    FShown.push_back(dialog);
    if (FEcho)
        Echo(dialog);
    TKestoTaskDialogAnswer answer;
    if (FAnswers.empty())
        return answer;
    const ScriptedAnswer scripted = FAnswers.front();
    // The answer is used up before its captions are checked; one that raises is not offered to the
    // next dialog.
    FAnswers.pop_front();

    const auto missing = [&](const QString& caption) {
        return EOrvException(QStringLiteral("Le dialogue « %1 » n'a pas de choix « %2 »")
                                 .arg(dialog.Instruction, caption));
    };
    if (!scripted.Button.isEmpty()) {
        answer.Button = NumberOf(dialog.CustomButtons, scripted.Button, TKestoTaskDialog::FirstCustomButton);
        // A custom button captioned "OK" has already been found above and takes precedence over
        // the common one.
        if (answer.Button < 0 && dialog.CommonOkButton && scripted.Button == QStringLiteral("OK"))
            answer.Button = TKestoTaskDialog::OkButton;
        if (answer.Button < 0)
            throw missing(scripted.Button);
    }
    if (!scripted.Radio.isEmpty()) {
        answer.RadioButton = NumberOf(dialog.RadioButtons, scripted.Radio, TKestoTaskDialog::FirstRadioButton);
        if (answer.RadioButton < 0)
            throw missing(scripted.Radio);
    } else if (!dialog.RadioButtons.isEmpty()) {
        // Without a scripted choice the first radio button is taken, but only if the dialog has
        // any.
        answer.RadioButton = TKestoTaskDialog::FirstRadioButton;
    }
    answer.VerificationChecked = scripted.Verification;
    return answer;
}
