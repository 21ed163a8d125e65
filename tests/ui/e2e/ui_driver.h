#pragma once

#include "framework/app/dialog_backend.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class QObject;
class QTimer;
class QWidget;

// Works the running program as a user would, from a small script: one step
// a line, acting on widgets and actions by their object names. Steps that
// check something wait for it until their timeout; a step that cannot be
// done, or a check that stays false, ends the run with a message naming the
// step and the object (and a screenshot of what was shown).
//
//   dialog <name>              wait for the modal window named <name>
//   click <object>             press a button, or trigger an action
//   press <caption>            press the button with this caption in the modal window
//   type <object> <text>       type into an edit or a spin box, then leave it
//   date <object> <yyyy-mm-dd> set a date picker
//   pick <object> <text>       choose a combo box item or a tab by its text
//   tab <caption>              show the tab with this caption
//   file <path>                choose <path> in the open file dialog
//   answer <caption> [| <text>] answer the next message with this button
//                              (its texts holding <text>)
//   expect <object> <text>     the object shows exactly <text>
//   expect-prefix <object> <text>  the object's text begins with <text>
//   expect-state <object> <state>  enabled, disabled, readonly, editable,
//                              checked, unchecked, visible or hidden
//   remember <object>          keep the object's text ...
//   expect-changed <object>    ... and wait until it differs
//   expect-file <path>         the file exists and is not empty
//   screenshot <name>          keep <name>.png of the window in front
//   timeout <seconds>          the wait of the following steps
//
// ${NAME} in a line is replaced by the variable's value. Lines beginning
// with '#' and empty lines are skipped.
class TOrvUiDriver : public IKestoDialogBackend
{
public:
    TOrvUiDriver(QMap<QString, QString> Variables, QString Artefacts);

    // Reads the script; false (with a message) when it cannot be used.
    bool Load(const QString& ScriptFile);
    // Starts working the shown program from its main window (which owns
    // the driver's timer); the program's messages then go through the driver.
    void Start(QWidget& MainWindow);
    // Every step was done.
    bool Finished() const { return FNext >= static_cast<int>(FSteps.size()) && FStarted; }

    TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& Dialog) override;

private:
    struct TStep
    {
        int Line = 0;
        QString Text;  // the line as written, for messages
        QString Command;
        QString Object;
        QString Argument;
        int TimeoutMs = 10000;
    };

    // What a step reached this time: done, not yet (try again), or failed.
    enum class TOutcome
    {
        Done,
        Wait,
        Fail,
    };

    void Tick();
    TOutcome Run(const TStep& Step);
    [[noreturn]] void Fail(const QString& Why);
    QString Screenshot(const QString& Name) const;

    QObject* Find(const QString& Name) const;
    static QString TextOf(QObject* Object);
    TOutcome Act(const TStep& Step);
    TOutcome Check(const TStep& Step);

    QMap<QString, QString> FVariables;
    QString FArtefacts;
    std::vector<TStep> FSteps;
    int FNext = 0;
    bool FStarted = false;
    qint64 FStepStart = 0;
    QString FWhy;                   // why the current step waits
    bool FMessageAnswered = false;  // the current "answer" step was used
    QMap<QString, QString> FRemembered;
    QWidget* FMainWindow = nullptr;
    QTimer* FTimer = nullptr;
};
