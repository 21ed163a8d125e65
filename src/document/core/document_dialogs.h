#pragma once

#include "framework/app/kesto_dlg.h"
#include "framework/logging/log_types.h"

#include <QString>

#include <optional>

// The buttons a caller may ask of a message dialog, in their stored order.
// Only OK, Yes, No, Cancel and Retry are ever shown.
enum class TMsgDlgBtn
{
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
};
using TMsgDlgButtons = TKestoEnumSet<TMsgDlgBtn>;

// The message dialog of the document core: French captions ("Avertissement",
// "Erreur", ...) whatever the application language. Answers the modal
// result (mrOk, mrYes, mrNo, ...). The help context is not used.
int ShowMessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);

// What the input dialog shows.
struct TOrvInputQuery
{
    static constexpr int MaxLength = 35;

    QString Caption;
    QString Prompt;
    QString Value;  // shown selected, with the focus
    QString OkCaption;
    QString CancelCaption;
};

// Shows the input dialog: the Qt form on screen, a script in tests. The
// edited text on OK, none on Cancel.
class IOrvInputQueryBackend
{
public:
    virtual ~IOrvInputQueryBackend() = default;
    virtual std::optional<QString> Execute(const TOrvInputQuery& query) = 0;
};

// Until one is set, every query is answered as cancelled (a run without screen).
IOrvInputQueryBackend& InputQueryBackend();
// Not owned; nullptr restores the one without screen.
void SetInputQueryBackend(IOrvInputQueryBackend* backend);
// The back end set, nullptr while queries are answered without screen.
IOrvInputQueryBackend* InstalledInputQueryBackend();

// True on OK; `Value` then takes the edited text unless it is empty. False
// on Cancel, `Value` unchanged.
bool ShowInputQuery(const QString& Caption, const QString& Prompt, QString& Value);
