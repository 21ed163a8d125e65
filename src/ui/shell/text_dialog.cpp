/*
 * Turns a message number into dialog content and shows it modally. The number picks a row of one
 * of two tables; the row names a file and a catalogue code for the text, a kind that sets title,
 * icon and buttons, and whether more details are offered. Prepare assembles these into a
 * TTextDlgContent, which goes to the installed view or, when none is set, to a task dialog built
 * on the spot. The view and the more-details handler are program-wide state read at each call, so
 * replacing them takes effect with the next dialog.
 */
#include "ui/shell/text_dialog.h"

#include "document/controller/hints_document.h"
#include "document/controller/nuv_application.h"
#include "framework/base/diagnostics.h"
#include "framework/base/orv_exception.h"
#include "framework/base/rtf_text.h"
#include "framework/localization/caption_format.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"
#include "ui/shell/startup.h"

#include <QBuffer>
#include <QFile>
#include <QTextDocumentFragment>

#include <array>

namespace
{

using enum TTextDlgKind;

// The row index is the number callers pass, so rows can't be moved without changing the callers:
// WhyNoMeasureMessage is 6 and must stay on WhyNoMeasure.rtf, the seventh row.
constexpr std::array<TTextDlgMessage, 11> RichTextMessages{{
    {u"NEWPROJECT_PEBC.rtf", u"MSG_NEWPROJECT_PEBC", true, tdkInformation},
    {u"NEWPROJECT_IIE.rtf", u"MSG_NEWPROJECT_IIE", true, tdkInformation},
    {u"ChampPEBC.rtf", u"MSG_PEBC_FIELD", true, tdkInformation},
    {u"ChampIIE.rtf", u"MSG_IIE_FIELD", true, tdkInformation},
    {u"ChampOrv.rtf", u"MSG_Orv_FIELD", true, tdkInformation},
    {u"ZoneIgnoreePEBC.rtf", u"MSG_NO_PEBC_ZONE", true, tdkWarning},
    {u"WhyNoMeasure.rtf", u"MSG_WHY_NO_MEASURE", false, tdkWarning},
    {u"Dovra_ChampNA_Orv.rtf", u"MSG_Dovra_FIELDNA_Orv", false, tdkWarning},
    {u"Dovra_ChampNA_PEBC.rtf", u"MSG_Dovra_FIELDNA_PEBC", false, tdkWarning},
    {u"PiscineIgnoreePEBC.rtf", u"MSG_NO_PEBC_POOL", true, tdkWarning},
    {u"ErreurSuperficie_Demsa.rtf", u"MSG_Demsa_ERREUR_SUPERFICIE", false, tdkError},
}};

// Numbered apart from RichTextMessages: 0 is EE4.rtf here and NEWPROJECT_PEBC.rtf there. The rows
// are all questions, which keeps both buttons visible in Prepare.
constexpr std::array<TTextDlgMessage, 9> VocationMessages{{
    {u"EE4.rtf", u"MSG_NEWVOC_EE4", true, tdkQuestion},
    {u"IIE.rtf", u"MSG_NEWVOC_IIE", true, tdkQuestion},
    {u"ARENA.rtf", u"MSG_NEWVOC_ARENA", true, tdkQuestion},
    {u"DossierAdm.rtf", u"MSG_NEWVOC_DossierAdm", true, tdkQuestion},
    {u"Nuv.rtf", u"MSG_NEWVOC_Nuv", false, tdkQuestion},
    {u"UPDATE.rtf", u"MSG_UPDATE", true, tdkQuestion},
    {u"UPDATEVEH.rtf", u"MSG_UPDATE_VEH", true, tdkQuestion},
    {u"NewProject_Jask_Institutionnel.rtf", u"MSG_Jask_NEWPRJ_INSTITUTIONNEL", true, tdkQuestion},
    {u"NewProject_Jask_Commercial.rtf", u"MSG_Jask_NEWPRJ_COMMERCIAL", true, tdkQuestion},
}};

template <std::size_t N>
const TTextDlgMessage* Lookup(const std::array<TTextDlgMessage, N>& Table, int Number)
{
    return Number >= 0 && Number < static_cast<int>(N) ? &Table[Number] : nullptr;
}

struct TKindLook
{
    QStringView Title;
    TKestoDlgIcon Icon;
};

// By kind: warning, error, information, question.
constexpr std::array<TKindLook, 4> KindLooks{{
    {u"Avertissement", TKestoDlgIcon::kdiWarning},
    {u"Erreur", TKestoDlgIcon::kdiError},
    {u"Information", TKestoDlgIcon::kdiInformation},
    {u"Confirmation", TKestoDlgIcon::kdiQuestion},
}};

QString ButtonCaption(const TResStringRec& Caption)
{
    QString text = VeltaLocalizer().GetRessString(Caption);
    // text[0] needs at least one character, so an empty caption is returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Without a window the dialog is a task dialog: its text as plain text, its
// visible buttons as custom buttons (the first answers 6).
class TTaskTextDlgView : public ITextDlgView
{
public:
    int Execute(const TTextDlgContent& Content) override
    {
        TKestoTaskDialog dialog;
        dialog.Title = Content.Title;
        dialog.Icon = Content.Icon;
        dialog.Instruction = QTextDocumentFragment::fromHtml(Content.Html).toPlainText();
        if (Content.YesVisible)
            dialog.CustomButtons << Content.YesText;
        dialog.CustomButtons << Content.NoText;
        const int button = KestoDialogBackend().Execute(dialog).Button;
        // With the yes button hidden, "OK" is the first custom button and would return the same
        // code as a yes; testing YesVisible makes it answer mrNo.
        return Content.YesVisible && button == TKestoTaskDialog::FirstCustomButton ? TTextDlg::mrYes
                                                                                   : TTextDlg::mrNo;
    }
};

ITextDlgView*& InstalledView()
{
    // A function-local static is set up on first use, so a view can be installed at any point of
    // the program's start. Whoever installs one must reset it to null before destroying it.
    static ITextDlgView* view = nullptr;
    return view;
}

std::function<void()>& MoreDetailsHandler()
{
    static std::function<void()> handler;
    return handler;
}

TTextDlg ProgramTextDlg()
{
    // Built afresh for each call, so the folder and the catalogue are those of the moment. Without
    // an application only the program folder can supply texts.
    TOrvNuvApplication* app = NuvApplication();
    return TTextDlg(ShellProgramFolder(), app ? app->Hints() : nullptr);
}

}  // namespace

const TTextDlgMessage* TTextDlg::RichTextMessage(int Number)
{
    return Lookup(RichTextMessages, Number);
}

const TTextDlgMessage* TTextDlg::VocationMessage(int Number)
{
    return Lookup(VocationMessages, Number);
}

TTextDlg::TTextDlg(QString ProgramFolder, const TXMLHintsDoc* Hints)
    : FProgramFolder(std::move(ProgramFolder)), FHints(Hints)
{
}

QByteArray TTextDlg::MessageText(const TTextDlgMessage& Message) const
{
    // A file that opens wins even when it is empty; the catalogue is asked only when opening
    // fails.
    QFile file(FProgramFolder + Message.File.toString());
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Null or inactive hints lead to the warning and an empty text below; the dialog still opens,
    // without a message body.
    TXMLRessourceFileContainer* files = FHints && FHints->Active() ? FHints->RessourceFiles() : nullptr;
    if (files && files->ExtractToStream(&buffer, Message.Code.toString()))
        return buffer.data();
    qCWarning(lcOrvUi) << "no text for the message" << Message.Code.toString();
    return {};
}

TTextDlgContent TTextDlg::Prepare(bool Question, int Number) const
{
    const TTextDlgMessage* message = Question ? VocationMessage(Number) : RichTextMessage(Number);
    if (!message)
        throw EOrvException(FormatCaption(fcNumRoDeMessageInconnu, Number));
    TTextDlgContent content;
    // The kind's numeric value is the index into KindLooks, so its rows must follow TTextDlgKind:
    // tdkError is 1 and finds "Erreur".
    const TKindLook& look = KindLooks[static_cast<std::size_t>(message->Kind)];
    content.Title = look.Title.toString();
    content.Icon = look.Icon;
    content.Html = MessageTextToHtml(MessageText(*message));
    content.YesText = ButtonCaption(zSTROui);
    content.NoText = ButtonCaption(zSTRNon);
    content.MoreDetailsText = VeltaLocalizer().GetRessString(STRPlusDeTails);
    content.MoreDetailsVisible = message->MoreDetails && TextDlgMoreDetails();
    // Anything but a question has a single button, the "Non" one relabelled "OK". Its answer is
    // mrNo, which ShowRichTextMessage ignores.
    if (message->Kind != tdkQuestion) {
        content.NoText = QStringLiteral("OK");
        content.YesVisible = false;
    }
    return content;
}

void TTextDlg::ShowRichTextMessage(int Number) const
{
    const TTextDlgContent content = Prepare(false, Number);
    TTaskTextDlgView taskView;
    (TextDlgView() ? *TextDlgView() : static_cast<ITextDlgView&>(taskView)).Execute(content);
}

int TTextDlg::ShowVocationMessage(int Number) const
{
    const TTextDlgContent content = Prepare(true, Number);
    TTaskTextDlgView taskView;
    return (TextDlgView() ? *TextDlgView() : static_cast<ITextDlgView&>(taskView)).Execute(content);
}

void ShowRichTextMessage(int Number)
{
    ProgramTextDlg().ShowRichTextMessage(Number);
}

int ShowVocationMessage(int Number)
{
    return ProgramTextDlg().ShowVocationMessage(Number);
}

void SetTextDlgView(ITextDlgView* View)
{
    InstalledView() = View;
}

ITextDlgView* TextDlgView()
{
    return InstalledView();
}

void SetTextDlgMoreDetails(std::function<void()> Handler)
{
    MoreDetailsHandler() = std::move(Handler);
}

const std::function<void()>& TextDlgMoreDetails()
{
    return MoreDetailsHandler();
}
