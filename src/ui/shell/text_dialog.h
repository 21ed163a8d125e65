#pragma once

#include "framework/app/dialog_backend.h"

#include <QString>
#include <QStringView>

#include <functional>

class TXMLHintsDoc;

// Messages and questions whose text is a rich-text document: each has a
// file of the program folder and, when that file is absent, the hints
// catalogue's embedded file of its message code.
enum class TTextDlgKind
{
    tdkWarning = 0,
    tdkError = 1,
    tdkInformation = 2,
    tdkQuestion = 3,
};

struct TTextDlgMessage
{
    QStringView File;
    QStringView Code;
    bool MoreDetails;
    TTextDlgKind Kind;
};

// What the dialog shows for one message.
struct TTextDlgContent
{
    QString Title;
    TKestoDlgIcon Icon = TKestoDlgIcon::kdiNone;
    QString Html;
    QString YesText;
    QString NoText;
    QString MoreDetailsText;
    bool YesVisible = true;
    bool MoreDetailsVisible = true;
};

// Shows the dialog modally; answers 6 (the first button) or 7.
class ITextDlgView
{
public:
    virtual ~ITextDlgView() = default;
    virtual int Execute(const TTextDlgContent& Content) = 0;
};

class TTextDlg
{
public:
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

    // The messages of ShowRichTextMessage and the questions of
    // ShowVocationMessage; none for a number outside the table.
    static const TTextDlgMessage* RichTextMessage(int Number);
    static const TTextDlgMessage* VocationMessage(int Number);

    // Texts come from ProgramFolder (ending with "/"), else from Hints.
    TTextDlg(QString ProgramFolder, const TXMLHintsDoc* Hints);

    // The content of a message (Question false) or a question; raises
    // EOrvException "Numéro de message inconnu" for another number.
    TTextDlgContent Prepare(bool Question, int Number) const;
    // The message's text as it is stored (RTF or HTML); empty when neither
    // the file nor the catalogue has it.
    QByteArray MessageText(const TTextDlgMessage& Message) const;

    void ShowRichTextMessage(int Number) const;
    int ShowVocationMessage(int Number) const;

private:
    QString FProgramFolder;
    const TXMLHintsDoc* FHints;
};

// The program's dialog: the program folder and the controller's catalogue.
void ShowRichTextMessage(int Number);
// The message that explains why a measure is not generated.
inline constexpr int WhyNoMeasureMessage = 6;
int ShowVocationMessage(int Number);

// The window that shows the dialogs (not owned); without one they go to
// the task dialog back end as plain text, where scripted answers reach them.
void SetTextDlgView(ITextDlgView* View);
ITextDlgView* TextDlgView();
// What "Plus de détails..." opens; the button is hidden while none is set.
void SetTextDlgMoreDetails(std::function<void()> Handler);
const std::function<void()>& TextDlgMoreDetails();
