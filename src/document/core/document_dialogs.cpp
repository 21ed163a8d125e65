/*
 * Puts the document core's messages and one-line questions to the user. Messages go to
 * KestoMessageDlg with the language fixed to French; questions go to the installed back end, or to
 * a stand-by that answers as cancelled. The back end is a plain global pointer, so its owner must
 * set it back to null before destroying it.
 */
#include "document/core/document_dialogs.h"

#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

namespace
{

class NoScreenInputQuery : public IOrvInputQueryBackend
{
public:
    std::optional<QString> Execute(const TOrvInputQuery&) override { return std::nullopt; }
};

NoScreenInputQuery gNoScreenInputQuery;
IOrvInputQueryBackend* gInputQueryBackend = nullptr;

}  // namespace

int ShowMessageDlg(const QString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx)
{
    TKestoMsgDlgButtons shown;
    // Buttons missing from this table are dropped silently: a request for Yes and Abort shows Yes
    // alone.
    const std::pair<TMsgDlgBtn, TKestoMsgDlgButton> passed[] = {
        {TMsgDlgBtn::mbOK, TKestoMsgDlgButton::kmbOK},
        {TMsgDlgBtn::mbYes, TKestoMsgDlgButton::kmbYes},
        {TMsgDlgBtn::mbNo, TKestoMsgDlgButton::kmbNo},
        {TMsgDlgBtn::mbCancel, TKestoMsgDlgButton::kmbCancel},
        {TMsgDlgBtn::mbRetry, TKestoMsgDlgButton::kmbRetry},
    };
    for (const auto& [button, kesto] : passed)
        if (Buttons.Contains(button))
            shown.Include(kesto);
    return KestoMessageDlg(TKestoLangue::klFR, Msg, DlgType, HelpCtx, shown);
}

IOrvInputQueryBackend& InputQueryBackend()
{
    return gInputQueryBackend ? *gInputQueryBackend : gNoScreenInputQuery;
}

void SetInputQueryBackend(IOrvInputQueryBackend* backend)
{
    gInputQueryBackend = backend;
}

IOrvInputQueryBackend* InstalledInputQueryBackend()
{
    return gInputQueryBackend;
}

bool ShowInputQuery(const QString& Caption, const QString& Prompt, QString& Value)
{
    TOrvInputQuery query;
    query.Caption = Caption;
    query.Prompt = Prompt;
    query.Value = Value;
    query.OkCaption = VeltaLocalizer().GetRessString(STROk);
    query.CancelCaption = VeltaLocalizer().GetRessString(STRAnnuler);
    const std::optional<QString> answer = InputQueryBackend().Execute(query);
    if (!answer)
        return false;
    // An empty answer still returns true but keeps the old Value, so a caller cannot clear a text
    // this way. Longer answers are cut to MaxLength: 40 characters become the first 35.
    if (!answer->isEmpty())
        Value = answer->left(TOrvInputQuery::MaxLength);
    return true;
}
