#pragma once

#include <QString>
#include <QStringList>

// What one task dialog shows. TKestoDlg fills it (texts already in display
// form) and a back end shows it: the Qt task dialog on screen, or a scripted
// back end in tests and batch runs.
enum class TKestoDlgIcon
{
    kdiNone,
    kdiWarning,
    kdiError,
    kdiInformation,
    kdiQuestion,
};

struct TKestoTaskDialog
{
    // Numbers a back end answers with.
    static constexpr int OkButton = 1;            // the common OK button
    static constexpr int ClosedButton = 2;        // closed without pressing a button
    static constexpr int FirstCustomButton = 100;  // CustomButtons[i] answers 100 + i
    static constexpr int FirstRadioButton = 200;   // RadioButtons[i] answers 200 + i

    QString Title;
    TKestoDlgIcon Icon = TKestoDlgIcon::kdiNone;
    QString Instruction;   // the main instruction
    QString Content;       // text under it; empty: none
    QString ExpandedText;  // behind the details button; empty: no details button
    QString ExpandControlText;    // details button while the details are hidden
    QString CollapseControlText;  // and while they are shown
    QStringList CustomButtons;
    bool CommandLinks = false;  // custom buttons shown as command links
    bool CommonOkButton = false;
    QStringList RadioButtons;
    QString VerificationText;  // empty: no verification check box
    int DefaultButton = 0;     // a button number; 0: none
    int HelpContext = 0;
};

struct TKestoTaskDialogAnswer
{
    int Button = TKestoTaskDialog::ClosedButton;
    int RadioButton = 0;  // number of the selected radio button; 0: none
    bool VerificationChecked = false;
};

class IKestoDialogBackend
{
public:
    virtual ~IKestoDialogBackend() = default;
    // Shows the dialog modally and answers what the user did.
    virtual TKestoTaskDialogAnswer Execute(const TKestoTaskDialog& dialog) = 0;
};

// The back end every dialog goes through. Until one is set, dialogs are
// written to the error output and answered as closed (a run without screen).
IKestoDialogBackend& KestoDialogBackend();
// Sets the back end (not owned); nullptr restores the one without screen.
void SetKestoDialogBackend(IKestoDialogBackend* backend);
// The back end set, nullptr while dialogs go to the one without screen.
IKestoDialogBackend* InstalledKestoDialogBackend();

// Uses `backend` for the lifetime of the scope, then restores the previous one.
class TKestoDialogBackendScope
{
public:
    explicit TKestoDialogBackendScope(IKestoDialogBackend& backend);
    ~TKestoDialogBackendScope();
    TKestoDialogBackendScope(const TKestoDialogBackendScope&) = delete;
    TKestoDialogBackendScope& operator=(const TKestoDialogBackendScope&) = delete;

private:
    IKestoDialogBackend* FPrevious;
};
