/*
 * Turns requests for messages, questions and choices into a TKestoTaskDialog, has the back end
 * execute it, and translates the answered number into a modal result or a 0-based index. NewDialog
 * fills the parts that the typed dialogs share, and each method then adds its own buttons. The
 * constant tables are read by enum ordinal, so their rows have to keep the order of the enums.
 * Because an answer gives only a position among the buttons shown, AddButtons returns the ordinals
 * that ModalResultOf needs to interpret it.
 */
#include "framework/app/kesto_dlg.h"

#include "framework/app/dialog_backend.h"
#include "framework/base/orv_exception.h"

#include <vector>

namespace
{

struct ButtonText
{
    const char* French;
    const char* English;
    int ModalResult;
};

// The row number is the ordinal of TKestoMsgDlgButton, and a new button needs its row at the same
// position. The modal result is a separate number: kmbNo is row 2 but answers mrNo, 7.
constexpr ButtonText kButtons[] = {
    {"OK", "OK", mrOk},
    {"Oui", "Yes", mrYes},
    {"Non", "No", mrNo},
    {"Annuler", "Cancel", mrCancel},
    {"Relancer", "Retry", mrRetry},
};
constexpr int kButtonCount = static_cast<int>(std::size(kButtons));

struct TypeText
{
    const char* French;
    const char* English;
};

// Titles of TKestoDlg and of KestoMessageDlg, by dialog type.
constexpr TypeText kDlgTitles[] = {
    {"Avertissement", "Warning"}, {"Erreur", "Error"}, {"Information", "Information"},
    {"Question", "Question"}, {"", ""},
};
// No title is empty here, so a title taken from this table always replaces MessageDlg's default
// from kDlgTitles.
constexpr TypeText kMessageDlgTitles[] = {
    {"Avertissement", "Warning"}, {"Erreur", "Error"}, {"Information", "Information"},
    {"Confirmation", "Confirmation"}, {"Dialogue", "Dialog"},
};

constexpr TKestoDlgIcon kIcons[] = {
    TKestoDlgIcon::kdiWarning, TKestoDlgIcon::kdiError, TKestoDlgIcon::kdiInformation,
    TKestoDlgIcon::kdiQuestion, TKestoDlgIcon::kdiNone,
};

QString InLanguage(TKestoLangue language, const char* french, const char* english)
{
    // Any language other than klEN gets the French text.
    return QString::fromUtf8(language == TKestoLangue::klEN ? english : french);
}

int TypeIndex(TMsgDlgType type)
{
    const int index = static_cast<int>(type);
    // Guards the tables that are indexed by type: mtCustom, 4, is their last row, so a cast value
    // such as 5 throws instead of reading past the end.
    if (index < 0 || index > static_cast<int>(TMsgDlgType::mtCustom))
        throw ENoCaseForValue(index, QStringLiteral("TKestoDlg (type de dialogue)"));
    return index;
}

// Taking a reference to an array of exactly five rows makes a table of another length fail to
// compile.
QString TypeTitle(const TypeText (&titles)[5], TMsgDlgType type, TKestoLangue language)
{
    const TypeText& title = titles[TypeIndex(type)];
    return InLanguage(language, title.French, title.English);
}

EOrvException ButtonOutOfRange()
{
    return EOrvException(QStringLiteral("Button not in  TMsgDlgBtn type"));
}

// Steps shared by every shape: details texts, title, icon, help context and
// the three texts.
TKestoTaskDialog NewDialog(TKestoLangue language, const QString& MsgStr, TMsgDlgType DlgType, int HelpCtx,
                           const QString& TitleStr, const QString& ContentStr, const QString& ExpandedStr)
{
    TKestoTaskDialog dialog;
    dialog.ExpandControlText = InLanguage(language, "Détails", "Click to see more");
    dialog.CollapseControlText = InLanguage(language, "Détails", "Click to hide");
    dialog.Title = DialogDisplayText(TitleStr.isEmpty() ? TypeTitle(kDlgTitles, DlgType, language) : TitleStr);
    // The type is checked here even when the caller gave a title, so an invalid one throws before
    // anything is shown.
    dialog.Icon = kIcons[TypeIndex(DlgType)];
    dialog.HelpContext = HelpCtx;
    dialog.Instruction = DialogDisplayText(MsgStr);
    dialog.Content = DialogDisplayText(ContentStr);
    dialog.ExpandedText = ExpandedStr;
    return dialog;
}

QStringList DisplayTexts(const QStringList& texts)
{
    QStringList shown;
    shown.reserve(texts.size());
    for (const QString& text : texts)
        shown.append(DialogDisplayText(text));
    return shown;
}

// The buttons of the set, in ordinal order, and their captions in the dialog.
std::vector<int> AddButtons(TKestoTaskDialog& dialog, TKestoMsgDlgButtons buttons, TKestoLangue language)
{
    // Entry i belongs to the i-th custom button. A set of kmbCancel and kmbOK gives {0, 3} with
    // the captions "OK" and "Annuler" in French.
    std::vector<int> ordinals;
    // Goes through all eight bits of the set, not just those with a row in kButtons, so that a
    // stray bit 5 to 7 throws instead of silently losing a button.
    for (int ordinal = 0; ordinal < 8; ++ordinal) {
        if (!buttons.Contains(ordinal))
            continue;
        if (ordinal >= kButtonCount)
            throw ButtonOutOfRange();
        ordinals.push_back(ordinal);
        dialog.CustomButtons.append(InLanguage(language, kButtons[ordinal].French, kButtons[ordinal].English));
    }
    return ordinals;
}

int ModalResultOf(const TKestoTaskDialogAnswer& answer, const std::vector<int>& ordinals)
{
    // With the first button numbered 100 and ordinals {0, 3}, answer 101 gives index 1, ordinal 3
    // and so mrCancel. Numbers below the first button count as closing the dialog.
    const int index = answer.Button - TKestoTaskDialog::FirstCustomButton;
    if (index < 0)
        return mrCancel;
    if (index >= static_cast<int>(ordinals.size()))
        throw ButtonOutOfRange();
    return kButtons[ordinals[index]].ModalResult;
}

int IndexFrom(int number, int first)
{
    // Maps every number below the first to -1, so callers need to test only for a negative index.
    return number >= first ? number - first : -1;
}

}  // namespace

TKestoMsgDlgButtons::TKestoMsgDlgButtons(std::initializer_list<TKestoMsgDlgButton> buttons)
{
    for (TKestoMsgDlgButton button : buttons)
        Include(button);
}

void TKestoMsgDlgButtons::Include(TKestoMsgDlgButton button)
{
    const int ordinal = static_cast<int>(button);
    // The limit is the width of FBits, not the number of known buttons. Values 5 to 7 are accepted
    // here and refused by AddButtons when a dialog is built.
    if (ordinal < 0 || ordinal >= 8)
        throw ButtonOutOfRange();
    FBits = static_cast<quint8>(FBits | (1u << ordinal));
}

QString DialogDisplayText(const QString& text)
{
    // In memory this is three characters, two backslashes and an n; the next constant is two, one
    // backslash and an n.
    static const QString escaped = QStringLiteral("\\\\n");
    static const QString stored = QStringLiteral("\\n");
    QString shown = text;
    // This test has to come first, because the escaped form contains the stored one and its tail
    // would otherwise become a line break. The choice is made for the whole text: once one escaped
    // pair is present, single pairs elsewhere in it stay as they are.
    if (shown.contains(escaped))
        return shown.replace(escaped, stored);
    return shown.replace(stored, QStringLiteral("\n"));
}

TKestoDlg::TKestoDlg()
    : FLanguage(GetUserLanguage())
{
}

TKestoDlg::TKestoDlg(TKestoLangue language)
    : FLanguage(language)
{
}

int TKestoDlg::MessageDlg(const QString& MsgStr, TMsgDlgType DlgType, TKestoMsgDlgButtons Buttons, int HelpCtx,
                          const QString& TitleStr, const QString& ContentStr, const QString& ExpandedStr,
                          int DefButton) const
{
    TKestoTaskDialog dialog = NewDialog(FLanguage, MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    const std::vector<int> ordinals = AddButtons(dialog, Buttons, FLanguage);
    // A button number as the back end counts them, not an ordinal or a modal result.
    dialog.DefaultButton = DefButton;
    return ModalResultOf(KestoDialogBackend().Execute(dialog), ordinals);
}

int TKestoDlg::MessageDlgWithVerification(const QString& MsgStr, TMsgDlgType DlgType, TKestoMsgDlgButtons Buttons,
                                          int HelpCtx, const QString& VerifText, bool& VerifResult,
                                          const QString& TitleStr, const QString& ContentStr,
                                          const QString& ExpandedStr) const
{
    TKestoTaskDialog dialog = NewDialog(FLanguage, MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    const std::vector<int> ordinals = AddButtons(dialog, Buttons, FLanguage);
    dialog.VerificationText = VerifText;
    const TKestoTaskDialogAnswer answer = KestoDialogBackend().Execute(dialog);
    // Set before the button is translated, so the caller gets the box's state even when the dialog
    // was closed or ModalResultOf throws. If building the dialog throws, VerifResult keeps its old
    // value.
    VerifResult = answer.VerificationChecked;
    return ModalResultOf(answer, ordinals);
}

int TKestoDlg::CommandsDlg(const QString& MsgStr, TMsgDlgType DlgType, const QStringList& CustomBtns, int HelpCtx,
                           const QString& TitleStr, const QString& ContentStr, const QString& ExpandedStr) const
{
    TKestoTaskDialog dialog = NewDialog(FLanguage, MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    // The captions come from the caller in their own order, so the position is the answer and no
    // list of ordinals is needed.
    dialog.CustomButtons = DisplayTexts(CustomBtns);
    dialog.CommandLinks = true;
    return IndexFrom(KestoDialogBackend().Execute(dialog).Button, TKestoTaskDialog::FirstCustomButton);
}

int TKestoDlg::OptionsDlg(const QString& MsgStr, TMsgDlgType DlgType, const QStringList& RadioBtns, int HelpCtx,
                          const QString& TitleStr, const QString& ContentStr, const QString& ExpandedStr) const
{
    TKestoTaskDialog dialog = NewDialog(FLanguage, MsgStr, DlgType, HelpCtx, TitleStr, ContentStr, ExpandedStr);
    dialog.RadioButtons = DisplayTexts(RadioBtns);
    dialog.CommonOkButton = true;
    // A radio button is always selected on screen; only OK makes it a choice.
    const TKestoTaskDialogAnswer answer = KestoDialogBackend().Execute(dialog);
    if (answer.Button == TKestoTaskDialog::ClosedButton)
        return -1;
    return IndexFrom(answer.RadioButton, TKestoTaskDialog::FirstRadioButton);
}

void TKestoDlg::ShowMessage(const QString& Msg) const
{
    // Built without NewDialog, so there is no type to check and the title is the same in both
    // languages.
    TKestoTaskDialog dialog;
    dialog.Title = QStringLiteral("Message");
    dialog.Instruction = DialogDisplayText(Msg);
    dialog.CommonOkButton = true;
    KestoDialogBackend().Execute(dialog);
}

int KestoMessageDlg(TKestoLangue Lg, const QString& Msg, TMsgDlgType DlgType, int /*HelpCtx*/,
                    TKestoMsgDlgButtons Buttons)
{
    // The title is passed explicitly because an empty one would make MessageDlg use its own table,
    // with "Question" for mtConfirmation.
    return TKestoDlg(Lg).MessageDlg(Msg, DlgType, Buttons, 0, TypeTitle(kMessageDlgTitles, DlgType, Lg));
}
