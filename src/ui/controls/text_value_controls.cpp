/*
 * Keeps the value of a memo, a spin edit and a date picker in step between a document node and a
 * widget. Reading a node fills the control's field and shows it through ShowValue, while a user's
 * edit fills the field and then enters the change handling. The label and the view are optional
 * pointers that the controls do not own.
 */
#include "ui/controls/text_value_controls.h"

#include "document/core/control_parameters.h"
#include "document/core/project_routines.h"
#include "document/core/xml_element_vokelle.h"
#include "framework/base/orv_exception.h"
#include "ui/controls/label_control.h"

// --- shared

void TOrvPlainValueControl::SetAssociate(TOrvLabelControl* Value)
{
    FLabel = Value;
    TOrvValueControl::SetAssociate(Value);
}

void TOrvPlainValueControl::SetValueView(IOrvValueView* Value)
{
    // The current value is not sent to the new view; it appears there at the next ShowValue.
    FValueView = Value;
}

void TOrvPlainValueControl::ShowValue(const QString& Text)
{
    if (FValueView)
        FValueView->ShowValue(Text);
}

void TOrvPlainValueControl::DoChange()
{
    if (OnChange)
        OnChange();
}

void TOrvPlainValueControl::LoadNotification()
{
    if (GetXMLNode())
        UserChanged();
}

void TOrvPlainValueControl::UpdateVisual()
{
    TOrvValueControl::UpdateVisual();
}

bool TOrvPlainValueControl::ApplyPlainLook(TOrvControlOption Option, bool ReadOnlyDisables)
{
    // The label takes the option before the look is searched, so it follows even an option for
    // which this returns false and leaves the view alone.
    if (Associate())
        Associate()->SetControlOptionByAssociate(Option);
    TOrvControlLook look;
    if (!GetControlOptionLook(Option, look))
        return false;
    if (ReadOnlyDisables) {
        // A missing Enabled counts as true and a missing ReadOnly as false. With Enabled unset and
        // ReadOnly true, the view gets Enabled false and no ReadOnly at all.
        look.Enabled = look.Enabled.value_or(true) && !look.ReadOnly.value_or(false);
        look.ReadOnly.reset();
    }
    if (View())
        View()->ApplyLook(look);
    return true;
}

// --- memo

QString TOrvMemoControl::LinesText() const
{
    QString text;
    for (const QString& line : FLines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// Line ends are first made uniform, then split: "a\nb\r\n" becomes "a\r\nb\r\n" and gives the
// lines "a" and "b". Only one final empty piece is dropped, so "a\r\n\r\n" keeps its blank second
// line, and LinesText gives the same text back.
void TOrvMemoControl::SetFromText(const QString& Text)
{
    QString text;
    text.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // The test on i == 0 keeps a leading line feed from looking at a character before the
        // text.
        if (Text[i] == u'\n' && (i == 0 || Text[i - 1] != u'\r'))
            text += u'\r';
        text += Text[i];
    }
    FLines = text.split(QStringLiteral("\r\n"));
    // A final line break ends the last line; it opens no new one.
    if (!FLines.isEmpty() && FLines.last().isEmpty())
        FLines.removeLast();
    ShowValue(FLines.join(u'\n'));
}

void TOrvMemoControl::TextEdited(const QString& Text)
{
    FLines = Text.split(u'\n');
    // Splitting an empty text gives one empty line, which would be stored as a lone CR LF;
    // clearing the list stores an empty text.
    if (Text.isEmpty())
        FLines.clear();
    Change();
}

// The save comes first, so with AutoSave on, OnChange and the application events run after the
// node has been handled. Without AutoSave both still run.
void TOrvMemoControl::Change()
{
    if (GetAutoSave())
        XMLSave();
    DoChange();
    NuvControlParameters().HandleEvents(this, GetApplicationEvents());
}

void TOrvMemoControl::LoadNotification()
{
    if (GetXMLNode())
        Change();
}

void TOrvMemoControl::Init()
{
    FLines.clear();
    ShowValue(QString());
}

void TOrvMemoControl::ReadValueElement(TXMLElementVokelle& Element)
{
    SetFromText(Element.ValueAsString(QString()));
}

void TOrvMemoControl::ReadPlainNode(TXMLNode& Node)
{
    SetFromText(Node.Text());
}

void TOrvMemoControl::UpdateVisual()
{
    ApplyPlainLook(ResolveShownOption(), false);
}

// --- spin edit

void TOrvSpinEditControl::SetValue(int Value)
{
    // Sets and shows without signalling a change, which is why Init and the two readers use it; a
    // user's edit goes through ValueEdited.
    FValue = Value;
    ShowValue(Text());
}

void TOrvSpinEditControl::ValueEdited(int Value)
{
    // A widget reporting the value already held causes no change handling.
    if (Value == FValue)
        return;
    FValue = Value;
    UserChanged();
}

bool TOrvSpinEditControl::XMLSave()
{
    // The result is false when no save was attempted.
    if (IsResyncing() || !GetXMLNode())
        return false;
    SaveValue(false);
    return true;
}

void TOrvSpinEditControl::Init()
{
    SetValue(FDefaultValue);
}

void TOrvSpinEditControl::ReadValueElement(TXMLElementVokelle& Element)
{
    SetValue(Element.ValueAsInteger(0));
}

void TOrvSpinEditControl::ReadPlainNode(TXMLNode& Node)
{
    bool ok = false;
    const int value = Node.Text().trimmed().toInt(&ok);
    // Blanks around the number are accepted, but an empty text or "12.5" raises. The exception
    // comes before SetValue, so the previous value stays.
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(Node.Text()));
    SetValue(value);
}

// --- date picker

TOrvDateClock& DatePickerClock()
{
    // The clock is created at the first call and returned by reference, so assigning to the result
    // changes the date for pickers built afterwards.
    static TOrvDateClock clock = [] { return Date(); };
    return clock;
}

// The clock is read once; FDate copies FDefaultValue, which works because FDefaultValue is
// declared before it.
TOrvDateTimePickerControl::TOrvDateTimePickerControl(QString Name)
    : TOrvPlainValueControl(std::move(Name)), FDefaultValue(DatePickerClock()()), FDate(FDefaultValue)
{
}

void TOrvDateTimePickerControl::SetAssociate(TOrvLabelControl* Value)
{
    TOrvPlainValueControl::SetAssociate(Value);
    if (Value)
        Value->SetControlOptions(GetControlOptions());
}

void TOrvDateTimePickerControl::SetDate(TDateTime Value)
{
    FDate = Value;
    ShowValue(QString::number(Value));
}

void TOrvDateTimePickerControl::DateEdited(TDateTime Value)
{
    if (Value == FDate)
        return;
    FDate = Value;
    UserChanged();
}

bool TOrvDateTimePickerControl::XMLSave()
{
    TXMLNode* node = GetXMLNode();
    if (IsResyncing() || !node)
        return false;
    const bool old = FWriting;
    // While this is set, NodeChanged ignores notifications, so the picker does not reread its node
    // between the two writes of a value element. The former state is restored rather than false,
    // so a nested save does not lift the guard of the outer one.
    FWriting = true;
    if (auto* element = dynamic_cast<TXMLElementVokelle*>(node)) {
        element->Set_ValueDouble(FDate);
        element->Set_Value(DateToDottedText(FDate));
    } else {
        // A plain node is read back as a number: it keeps the day number.
        node->SetText(QString::number(FDate));
    }
    FWriting = old;
    return true;
}

void TOrvDateTimePickerControl::Init()
{
    SetDate(FDefaultValue);
}

void TOrvDateTimePickerControl::ReadValueElement(TXMLElementVokelle& Element)
{
    SetDate(Element.ValueAsDouble(0));
}

void TOrvDateTimePickerControl::ReadPlainNode(TXMLNode& Node)
{
    bool ok = false;
    const double value = Node.Text().toDouble(&ok);
    // Unlike the spin edit, a text that is no number raises nothing and gives day 0.
    SetDate(ok ? value : 0);
}

void TOrvDateTimePickerControl::UpdateVisual()
{
    ApplyPlainLook(ResolveShownOption(), true);
}

void TOrvDateTimePickerControl::Loaded()
{
    ResetFlags();
    TOrvPlainValueControl::Loaded();
}

void TOrvDateTimePickerControl::NodeChanged(TXMLNode* Sender)
{
    if (!FWriting)
        TOrvPlainValueControl::NodeChanged(Sender);
}
