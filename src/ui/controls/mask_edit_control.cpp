/*
 * Turns a form's edit mask into an input mask of the toolkit, and takes the literals out of the
 * text again when the mask asks for it. SetEditMask converts once; TextToSave, used by XMLSave,
 * reads the result. Change and DoExit save through XMLSave when AutoSave is on. For "00/00;0;_"
 * the input mask is "99/99;_", and the text "12/34" is saved as "1234".
 */
#include "ui/controls/mask_edit_control.h"

#include "document/core/control_parameters.h"
#include "document/core/document_dialogs.h"
#include "document/core/xml_element_vokelle.h"

namespace
{

// The characters the toolkit's input masks read as other than literals.
bool IsInputMaskMeta(QChar C)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};").contains(C);
}

void AppendLiteral(QString& Mask, QChar C)
{
    if (IsInputMaskMeta(C))
        Mask += u'\\';
    Mask += C;
}

// Splits "mask;keep;blank" from the right: the two last fields are
// options only when there are two separators.
void SplitFields(const QString& Text, QString& Mask, QString& Keep, QString& Blank)
{
    Mask = Text;
    const qsizetype last = Text.lastIndexOf(u';');
    if (last < 0)
        return;
    const qsizetype before = Text.lastIndexOf(u';', last - 1);
    // With one separator, or when the one before it is a literal escaped by a backslash, only the
    // keep field is split off: "00;0" gives the mask "00" and keep "0", with Blank left empty.
    if (before < 0 || (before > 0 && Text[before - 1] == u'\\')) {
        Mask = Text.left(last);
        Keep = Text.mid(last + 1);
        return;
    }
    Mask = Text.left(before);
    Keep = Text.mid(before + 1, last - before - 1);
    Blank = Text.mid(last + 1);
}

}  // namespace

TOrvEditMask ConvertEditMask(const QString& Text)
{
    TOrvEditMask result;
    QString mask, keep, blank;
    SplitFields(Text, mask, keep, blank);
    if (!keep.isEmpty())
        result.KeepLiterals = keep[0] != u'0';
    if (!blank.isEmpty())
        result.Blank = blank[0];
    // Keep and blank are taken already, but the input mask stays empty, which TextToSave reads as
    // no literals to strip.
    if (mask.isEmpty())
        return result;

    // Each character is read from mask and written to out, so the swap of 0 and 9 cannot undo
    // itself.
    QString out;
    qsizetype i = 0;
    if (mask.startsWith(u'!'))
        i = 1;
    for (; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case '\\':
            if (i + 1 < mask.size())
                AppendLiteral(out, mask[++i]);
            break;
        case '0':
            out += u'9';
            break;
        case '9':
            out += u'0';
            break;
        case 'L':
            out += u'A';
            break;
        case 'l':
            out += u'a';
            break;
        case 'A':
            out += u'N';
            break;
        case 'a':
            out += u'n';
            break;
        case 'C':
            out += u'X';
            break;
        case 'c':
            out += u'x';
            break;
        case '#':
            out += u'#';
            break;
        case '_':
            out += u' ';
            break;
        case '<':
            // The pair is taken whole; read one by one, '<' and '>' would leave the upper-case
            // switch on instead of ending it.
            if (i + 1 < mask.size() && mask[i + 1] == u'>') {
                out += u'!';
                ++i;
            } else {
                out += u'<';
            }
            break;
        case '>':
            out += u'>';
            break;
        default:
            AppendLiteral(out, c);
            break;
        }
    }
    result.InputMask = out + u';' + result.Blank;
    return result;
}

QString StripMaskLiterals(const QString& Text, const QString& InputMask)
{
    // The positions of the mask, each literal or not; case switches take
    // none, the blank part after ';' is not the mask.
    QList<bool> literal;
    for (qsizetype i = 0; i < InputMask.size(); ++i) {
        const QChar c = InputMask[i];
        if (c == u';')
            break;
        // An escaped character takes one position, whatever it is, so an escaped ';' does not end
        // the mask.
        if (c == u'\\') {
            ++i;
            literal.append(true);
        } else if (c == u'>' || c == u'<' || c == u'!') {
            continue;
        } else {
            literal.append(!QStringLiteral("AaNnXx90Dd#HhBb").contains(c));
        }
    }
    QString result;
    // Text beyond the last position of the mask is kept.
    for (qsizetype i = 0; i < Text.size(); ++i)
        if (i >= literal.size() || !literal[i])
            result += Text[i];
    return result;
}

void TOrvMaskEditControl::SetEditMask(const QString& Value)
{
    FEditMask = Value;
    FMask = ConvertEditMask(Value);
}

QString TOrvMaskEditControl::TextToSave() const
{
    if (FMask.KeepLiterals || FMask.InputMask.isEmpty())
        return Text();
    return StripMaskLiterals(Text(), FMask.InputMask);
}

bool TOrvMaskEditControl::XMLSave()
{
    TXMLNode* node = GetXMLNode();
    if (!node)
        return false;
    if (auto* element = dynamic_cast<TXMLElementVokelle*>(node))
        element->Set_Value(TextToSave());
    else
        node->SetText(TextToSave());
    return true;
}

void TOrvMaskEditControl::Change()
{
    // The signal comes first, so that it follows the text even when ChangingState stops the rest.
    // The node is written before DoChange, so that with AutoSave the handlers find the new text in
    // it.
    RefreshRequiredSignal();
    if (ChangingState())
        return;
    if (GetAutoSave())
        XMLSave();
    DoChange();
    NuvControlParameters().HandleEvents(this, GetApplicationEvents());
}

void TOrvMaskEditControl::DoExit()
{
    if (GetAutoSave())
        XMLSave();
}

void TOrvMaskEditControl::ValidateError()
{
    ShowMessageDlg(kInvalidMaskValueMessage, TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK});
}

void TOrvMaskEditControl::ReadValueElement(TXMLElementVokelle& Element)
{
    AssignText(Element.ValueAsString(QString()));
}

void TOrvMaskEditControl::AfterLook(TOrvControlOption Option)
{
    // Other options get no signal from here, so their own look stands.
    if (Option == TOrvControlOption::coNormal)
        RefreshRequiredSignal();
}
