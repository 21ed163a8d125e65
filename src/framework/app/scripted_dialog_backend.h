#pragma once

#include "framework/app/dialog_backend.h"

#include <deque>
#include <vector>

// Answers dialogs from a script instead of a user: tests check what was
// asked and runs without screen go on. Each queued answer serves one dialog,
// in order; a dialog without a queued answer is closed without a choice.
class TScriptedDialogBackend : public IKestoDialogBackend
{
public:
    // The next dialog: press the button whose caption is `button` ("" closes
    // the dialog), select the radio button captioned `radio` ("" the first)
    // and leave the verification box in state `verification`. A caption the
    // dialog does not show raises EOrvException when that dialog comes.
    void Answer(const QString& button, const QString& radio = {}, bool verification = false);

    // Also write each dialog's texts to the error output.
    void SetEcho(bool value) { FEcho = value; }

    const std::vector<TKestoTaskDialog>& Shown() const { return FShown; }
    int PendingAnswers() const { return static_cast<int>(FAnswers.size()); }

    TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& dialog) override;

private:
    struct ScriptedAnswer
    {
        QString Button;
        QString Radio;
        bool Verification = false;
    };

    std::deque<ScriptedAnswer> FAnswers;
    std::vector<TKestoTaskDialog> FShown;
    bool FEcho = false;
};
