#pragma once

#include "framework/base/kesto_langue.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <initializer_list>

enum class TKestoMsgDlgButton
{
    kmbOK,
    kmbYes,
    kmbNo,
    kmbCancel,
    kmbRetry,
};

// A set of buttons (one byte, as stored). Buttons appear in ordinal order
// whatever the order they were listed in.
class TKestoMsgDlgButtons
{
public:
    TKestoMsgDlgButtons() = default;
    TKestoMsgDlgButtons(std::initializer_list<TKestoMsgDlgButton> buttons);

    void Include(TKestoMsgDlgButton button);
    bool Contains(int ordinal) const { return ordinal >= 0 && ordinal < 8 && (FBits >> ordinal) & 1; }

private:
    quint8 FBits = 0;
};

// The message-dialog types, with their stored ordinals.
enum class TMsgDlgType
{
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom,
};

// Modal results that the dialogs answer.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrRetry = 4;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// Messages and captions store line breaks as the two characters "\" and
// "n". For display each such pair becomes a line break, except in a text
// holding "\\n" (a backslash written twice): there each "\\n" becomes "\n"
// and nothing else changes.
QString DialogDisplayText(const QString& text);

// Every message, question and choice put before the user, in French or
// English, through the dialog back end (dialog_backend.h).
class TKestoDlg
{
public:
    TKestoDlg();  // in the user's language
    explicit TKestoDlg(TKestoLangue language);

    TKestoLangue Language() const { return FLanguage; }
    void SetLanguage(TKestoLangue value) { FLanguage = value; }

    // The modal result of the pressed button, mrCancel when the dialog is
    // closed without one. An empty title takes the type's title.
    // DefButton is a button number (100 for the first button; 0: none).
    int MessageDlg(const QString& MsgStr, TMsgDlgType DlgType, TKestoMsgDlgButtons Buttons,
                   int HelpCtx = 0, const QString& TitleStr = {}, const QString& ContentStr = {},
                   const QString& ExpandedStr = {}, int DefButton = 0) const;
    // The same with a verification check box whose final state goes to VerifResult.
    int MessageDlgWithVerification(const QString& MsgStr, TMsgDlgType DlgType, TKestoMsgDlgButtons Buttons,
                                   int HelpCtx, const QString& VerifText, bool& VerifResult,
                                   const QString& TitleStr = {}, const QString& ContentStr = {},
                                   const QString& ExpandedStr = {}) const;
    // Command links: the 0-based index of the chosen entry, negative when the
    // dialog is closed without a choice.
    int CommandsDlg(const QString& MsgStr, TMsgDlgType DlgType, const QStringList& CustomBtns,
                    int HelpCtx = 0, const QString& TitleStr = {}, const QString& ContentStr = {},
                    const QString& ExpandedStr = {}) const;
    // Radio buttons under the text and an OK button: the 0-based index of the
    // one selected when OK is pressed, negative when the dialog is closed
    // without OK or with none selected.
    int OptionsDlg(const QString& MsgStr, TMsgDlgType DlgType, const QStringList& RadioBtns,
                   int HelpCtx = 0, const QString& TitleStr = {}, const QString& ContentStr = {},
                   const QString& ExpandedStr = {}) const;
    // Title "Message", one OK button.
    void ShowMessage(const QString& Msg) const;

private:
    TKestoLangue FLanguage;
};

// A message dialog in language `Lg`, titled by its type ("Confirmation" and
// "Dialogue" here, where TKestoDlg says "Question" and nothing). The help
// context is not used.
int KestoMessageDlg(TKestoLangue Lg, const QString& Msg, TMsgDlgType DlgType, int HelpCtx,
                    TKestoMsgDlgButtons Buttons);
