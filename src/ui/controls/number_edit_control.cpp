/*
 * Edits a number stored in one unit (IP) and shown in that unit or in SI. FValue holds the number
 * and the text is its rounded picture; FModified tells that the text is newer and must be parsed
 * before FValue is used. Keys and pastes are tested before they set that flag. Values set by code
 * go through SetValue or StoreIP to DisplayValue, whose text change leads to Change and the save.
 * A refresh picks the state from the option, and the state picks the number or a text such as
 * "--".
 */
#include "ui/controls/number_edit_control.h"

#include "document/building/vocation.h"
#include "document/core/project_routines.h"
#include "document/core/xml_element_vokelle.h"
#include "framework/app/kesto_dlg.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "ui/controls/label_control.h"

#include <algorithm>

namespace
{

using enum TOrvControlOption;

// The selection covers the character at Index.
bool Covers(const TOrvNumberKeyContext& Context, int Index)
{
    // Half-open range: start 2 and length 3 cover 2, 3 and 4; an empty selection covers nothing.
    return Index >= Context.SelStart && Index < Context.SelStart + Context.SelLength;
}

// Outside the selection, Text holds Char.
bool HoldsOutsideSelection(const TOrvNumberKeyContext& Context, QChar Char)
{
    for (int i = 0; i < Context.Text.size(); ++i)
        if (Context.Text[i] == Char && !Covers(Context, i))
            return true;
    return false;
}

// The reference building of the open document has been simulated without
// error.
bool ReferenceSimulated()
{
    auto* root = dynamic_cast<TXMLVocationContainer*>(NuvControlParameters().XMLProjet());
    TXMLVocation* reference = root ? root->VocationItem().GetItem(0) : nullptr;
    return reference && reference->Get_SimOk();
}

}  // namespace

bool AcceptKeyChar(QChar& Key, const TOrvNumberKeyContext& Context)
{
    // Changes the caller's key, so a typed point enters the user's own separator; it has to come
    // before the tests below compare Key with it.
    if (Key == u'.')
        Key = Context.DecimalSeparator;
    if (Key.isDigit() && Key.unicode() < 128)
        return true;
    const char16_t code = Key.unicode();
    if (code == KeyBackSpace || code == KeyCtrlV || code == KeyCtrlC)
        return true;
    if (Key == Context.DecimalSeparator)
        return Context.Decimals > 0;
    if (Key == u'-')
        return Context.KeyMinimum < 0;
    return false;
}

bool CanInsertChar(QChar Key, const TOrvNumberKeyContext& Context)
{
    if (Key == Context.DecimalSeparator)
        return !HoldsOutsideSelection(Context, Context.DecimalSeparator);
    if (Key == u'-')
        return Context.Caret == 0 && !HoldsOutsideSelection(Context, u'-');
    // Only a digit typed to the right of the separator, with nothing selected, is counted as one
    // more decimal. With two decimals allowed, "12,34" refuses a digit at caret 5 but takes one at
    // caret 1.
    if (Key.isDigit() && Context.SelLength == 0) {
        const int separator = Context.Text.indexOf(Context.DecimalSeparator);
        if (separator >= 0 && Context.Caret > separator) {
            int decimals = 0;
            for (int i = separator + 1; i < Context.Text.size(); ++i)
                decimals += Context.Text[i].isDigit() ? 1 : 0;
            return decimals < Context.Decimals;
        }
    }
    return true;
}

bool CanPasteText(const QString& Pasted, const TOrvNumberKeyContext& Context)
{
    // Tests the text as it would be after the paste: in "12,5" with the 5 selected (start 3,
    // length 1), pasting "75" gives "12,75", one separator and two decimals.
    const int start = Context.SelLength > 0 ? Context.SelStart : Context.Caret;
    const QString text =
        Context.Text.left(start) + Pasted + Context.Text.mid(start + qMax(0, Context.SelLength));
    const QChar grouping = gUserFormatSettings.ThousandSeparator;
    int separators = 0;
    int decimals = 0;
    bool digits = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            decimals += separators > 0 ? 1 : 0;
        } else if (c == Context.DecimalSeparator) {
            ++separators;
        } else if (c == u'-') {
            if (i != 0 || Context.KeyMinimum >= 0)
                return false;
        } else if (!(c.isSpace() || (!grouping.isNull() && c == grouping) || c == QChar(0x202F))) {
            return false;
        }
    }
    return (digits || text.trimmed().isEmpty() || text == u"-") &&
           separators <= (Context.Decimals > 0 ? 1 : 0) && decimals <= Context.Decimals;
}

// --- TOrvEditNumberControl

TOrvEditNumberControl::TOrvEditNumberControl(QString Name) : TOrvEditControl(std::move(Name))
{
    SetText(NumberText(0), false);
}

void TOrvEditNumberControl::SetAssociateUnit(TOrvLabelControl* Value)
{
    FUnitLabel = Value;
    ShowUnit();
}

void TOrvEditNumberControl::SetDecimals(int Value)
{
    SetDecimalsIP(Value);
    SetDecimalsSI(Value);
}

double TOrvEditNumberControl::EffectiveMinimum() const
{
    return FPositiveOnly ? std::max(FMinValue, 0.0) : FMinValue;
}

double TOrvEditNumberControl::Bounded(double Number) const
{
    // The maximum is applied last, so it wins if the two bounds cross.
    return std::min(std::max(Number, EffectiveMinimum()), FMaxValue);
}

void TOrvEditNumberControl::SetMinValue(double Value)
{
    FMinValue = Value;
    if (FValue < Value) {
        FValue = Value;
        if (FState == TOrvEditNumberState::ensNumberEdition)
            ReformatText(false);
    }
}

void TOrvEditNumberControl::SetMaxValue(double Value)
{
    FMaxValue = Value;
    if (Value < FValue) {
        FValue = Value;
        if (FState == TOrvEditNumberState::ensNumberEdition)
            ReformatText(false);
    }
}

void TOrvEditNumberControl::SetPositiveOnly(bool Value)
{
    FPositiveOnly = Value;
}

// Reads the number without clearing FModified or replacing FValue, so the required signal can look
// at a half-typed text. Outside number edition the result is 0 brought into the bounds: 5 for a
// minimum of 5.
double TOrvEditNumberControl::PeekValue() const
{
    if (FState != TOrvEditNumberState::ensNumberEdition)
        return RoundHalfAwayFromZero(Bounded(0), CurrentDecimals());
    if (FDisplaySIUnit && !FModifiedInSI)
        return FValue;
    if (!FModified)
        return FValue;
    return RoundHalfAwayFromZero(Bounded(FromShown(ParseNumberText(Text()))), CurrentDecimals());
}

// Reading also writes: except for an untouched SI display, the result is bounded and rounded into
// FValue, and FModified is cleared. Code that only wants to look uses PeekValue.
double TOrvEditNumberControl::Value()
{
    if (FState != TOrvEditNumberState::ensNumberEdition) {
        FValue = 0;
    } else if (FDisplaySIUnit && !FModifiedInSI) {
        // Nothing typed in SI units: the text is only the stored value
        // shown rounded, which must not come back as a new value.
        return FValue;
    } else {
        FValue = FromShown(ParseNumberText(Text()));
    }
    FValue = RoundHalfAwayFromZero(Bounded(FValue), CurrentDecimals());
    FModified = false;
    return FValue;
}

void TOrvEditNumberControl::SetValue(double Value)
{
    // Value comes in the unit shown. While XMLChanged holds it is stored unbounded, and no change
    // is notified during a load or a resync.
    const double stored = FromShown(Value);
    FValue = XMLChanged() ? stored : Bounded(stored);
    FModified = false;
    DisplayValue(!IsLoading() && !IsResyncing(), ToShown(FValue));
}

double TOrvEditNumberControl::IPValue()
{
    if (FModified)
        Value();
    return RoundHalfAwayFromZero(FValue, FDecimalsIP);
}

void TOrvEditNumberControl::StoreIP(double Value, bool Save)
{
    // An equal value ends here, with neither display nor save; callers that need one of them, such
    // as ReformatText and KeyF2, see to it themselves.
    if (Value == FValue)
        return;
    FValue = XMLChanged() ? Value : Bounded(Value);
    FModified = false;
    // A change hidden by the rounding, such as 1.231 to 1.234 shown with two decimals, leaves the
    // text alone and raises no Change; the unchanged count then tells that the save is still due.
    const int saves = FSaveCount;
    DisplayValue(true, ToShown(FValue));
    // The change handling saved already when the text changed.
    if (Save && saves == FSaveCount && GetAutoSave() && !IsLoading() && !IsResyncing())
        XMLSave();
}

void TOrvEditNumberControl::SetIPValue(double Value)
{
    StoreIP(Value, true);
}

void TOrvEditNumberControl::SetIPValue2(double Value)
{
    const bool autoSave = GetAutoSave();
    // Passing false for Save is not enough, since the changed text would still save through
    // Change.
    SetAutoSave(false);
    StoreIP(Value, false);
    SetAutoSave(autoSave);
}

void TOrvEditNumberControl::ShowUnit()
{
    if (FUnitLabel)
        FUnitLabel->SetCaption(UnitLabel());
}

void TOrvEditNumberControl::SetUnitIP(const QString& Value)
{
    FUnitIP = Value;
    ShowUnit();
}

void TOrvEditNumberControl::SetUnitSI(const QString& Value)
{
    FUnitSI = Value;
    ShowUnit();
}

void TOrvEditNumberControl::SetDisplaySIUnit(bool Value)
{
    bool allow = true;
    if (FOnUnitChanging)
        FOnUnitChanging(this, allow);
    if (!allow)
        return;
    // What was typed in the old unit is taken before the text changes.
    if (FModified)
        Value ? (void)TOrvEditNumberControl::Value() : (void)IPValue();
    const bool old = FChangingUnit;
    // While it is set, Change stops after the signal and XMLSave writes nothing. FModifiedInSI
    // goes false so that Value returns the stored number, not its rounded SI text, until something
    // is typed.
    FChangingUnit = true;
    FDisplaySIUnit = Value;
    FModifiedInSI = false;
    // Only the display changes: no save, no change event.
    DisplayValue(false, ToShown(FValue));
    ShowUnit();
    FChangingUnit = old;
}

QString TOrvEditNumberControl::NumberText(double Number) const
{
    const int decimals = CurrentDecimals();
    if (!FFormatValue)
        return FormatFloat(QStringLiteral("####0"), Number, gUserFormatSettings);
    QString pattern = QStringLiteral("#,##0");
    if (decimals > 0)
        pattern += u'.' + QString(decimals, u'0');
    return FormatFloat(pattern, Number, gUserFormatSettings);
}

// Number is in the unit shown and only becomes text; FValue is not set here. The signal comes
// after SetText because it reads the new text.
void TOrvEditNumberControl::DisplayValue(bool Notify, double Number)
{
    using enum TOrvEditNumberState;
    const double rounded = RoundHalfAwayFromZero(Number, CurrentDecimals());
    QString text;
    switch (FState) {
    case ensNumberEdition:
        text = NumberText(rounded);
        break;
    case ensNotANumber:
        text = QStringLiteral("NAN");
        break;
    case ensNotAvailable:
        text = QStringLiteral("N/D");
        break;
    case ensMissingInfoToCalculate:
        text = QStringLiteral("-?"
                              "?-");
        break;
    case ensWillBeCalculateLater:
        text = ReferenceSimulated() ? NumberText(rounded) : QStringLiteral("(auto)");
        break;
    case ensNotUsed:
        text = QStringLiteral("--");
        break;
    }
    SetText(text, Notify);
    RefreshRequiredSignal();
}

void TOrvEditNumberControl::ReformatText(bool Notify)
{
    if (FState != TOrvEditNumberState::ensNumberEdition)
        return;
    if (!Text().trimmed().isEmpty()) {
        DisplayValue(Notify, ToShown(Bounded(IPValue())));
        return;
    }
    // A blank field falls to the smallest number from 0 up: 0 for a minimum of -10, 5 for one of
    // 5. DisplayValue runs first because SetIPValue does nothing when FValue is that number
    // already, which would leave the field blank.
    const double smallest = std::max(EffectiveMinimum(), 0.0);
    DisplayValue(true, ToShown(smallest));
    SetIPValue(smallest);
}

void TOrvEditNumberControl::SetState(TOrvEditNumberState Value)
{
    if (Value == FState)
        return;
    // A text such as "--" leaves FValue alone, so the number comes back with ensNumberEdition,
    // unless Value ran meanwhile: outside number edition it replaces FValue by 0 brought into the
    // bounds.
    FState = Value;
    if (FState == TOrvEditNumberState::ensNumberEdition)
        ReformatText(false);
    DisplayValue(false, ToShown(FValue));
}

void TOrvEditNumberControl::SetRequired(bool Value)
{
    FNumberRequired = Value;
    if (Value) {
        Change();
    } else if (TOrvLabelControl* label = AssociateLabel()) {
        // RefreshRequiredSignal returns at once when no number is required, so the label is
        // cleared here.
        label->SetRequired(false);
        label->PaintFontColor(clWindowText);
    }
}

void TOrvEditNumberControl::SetSignalRequiredColor(TOrvColor Value)
{
    FNumberRequiredColor = Value;
    RefreshRequiredSignal();
}

void TOrvEditNumberControl::RefreshRequiredSignal()
{
    TOrvLabelControl* label = AssociateLabel();
    if (!FNumberRequired || !label)
        return;
    const bool missing = Text().isEmpty() || PeekValue() == FSignalRequiredOnValue;
    label->PaintFontColor(missing ? FNumberRequiredColor : clWindowText);
    label->SetRequired(missing);
}

void TOrvEditNumberControl::SetModePEBC(bool Value)
{
    if (Value == FModePEBC)
        return;
    FModePEBC = Value;
    if (auto* element = dynamic_cast<TXMLElementVokelle*>(GetXMLNode())) {
        TOrvValueControl* self = this;
        TNotifyEvent handler{[self](TXMLNode* Sender) { self->NodeChanged(Sender); }, self};
        // Both events are cleared under the same owner pointer before one is set, so the control
        // listens to the event of its mode alone; the resync then follows the new mode.
        element->ClearOnChange(self);
        element->ClearOnPEBCChange(self);
        if (Value)
            element->SetOnPEBCChange(std::move(handler));
        else
            element->SetOnChange(std::move(handler));
    }
    XMLResync();
}

void TOrvEditNumberControl::SetDefModifiedValue(double Value)
{
    FDefModifiedValue = Value;
    // A field whose number the user has not changed follows its default. ForgetShownOption comes
    // before UpdateVisual, since MustRefresh turns away an option equal to the one shown.
    if (FShowModified && !FDefModified) {
        SetIPValue(Value);
        ForgetShownOption();
        UpdateVisual();
    }
}

bool TOrvEditNumberControl::KeyPress(QChar& Key, const TOrvNumberKeyContext& Context)
{
    // AcceptKeyChar goes first: it may turn a point into the separator that CanInsertChar looks
    // for.
    if (Context.ReadOnly || !AcceptKeyChar(Key, Context) || !CanInsertChar(Key, Context)) {
        Beep();
        return false;
    }
    if (Key.unicode() == KeyCtrlC)
        return true;
    if (FState != TOrvEditNumberState::ensNumberEdition) {
        // SetState comes before the flags: with FModified set already, ReformatText would parse a
        // text such as "--" as a number. The selection lets the key replace the number now shown.
        SetState(TOrvEditNumberState::ensNumberEdition);
        if (EditView())
            EditView()->SelectAllText();
    }
    FModifiedInSI = FDisplaySIUnit;
    FModified = true;
    FTyped = true;
    if (FShowModified) {
        FDefModified = true;
        ForgetShownOption();
        UpdateVisual();
    }
    return true;
}

bool TOrvEditNumberControl::PasteText(const QString& Pasted, const TOrvNumberKeyContext& Context)
{
    if (!CanPasteText(Pasted, Context)) {
        Beep();
        return false;
    }
    QChar key(KeyCtrlV);
    return KeyPress(key, Context);
}

bool TOrvEditNumberControl::KeyDelete()
{
    FModified = true;
    FTyped = true;
    return false;
}

bool TOrvEditNumberControl::KeyF2()
{
    if (!FShowModified || !FDefModified)
        return false;
    const int answer = TKestoDlg().MessageDlg(QStringLiteral("Réinitialiser à la valeur par défaut ?"),
                                              TMsgDlgType::mtInformation,
                                              {TKestoMsgDlgButton::kmbYes, TKestoMsgDlgButton::kmbNo});
    if (answer != mrYes)
        return true;
    // Cleared before either branch saves, because XMLSave writes this flag into the element.
    FDefModified = false;
    if (FDefModifiedValue == FValue) {
        // The value does not change, but the flag does: one forced save.
        FModified = false;
        DisplayValue(false, ToShown(FValue));
        if (GetAutoSave())
            XMLSave();
    } else {
        SetIPValue(FDefModifiedValue);
    }
    ForgetShownOption();
    FReloaded = true;
    UpdateVisual();
    return true;
}

void TOrvEditNumberControl::DoExit()
{
    const bool old = FInExit;
    // With FInExit set, Change stops after the signal, so writing the text in its final form
    // raises no change event.
    FInExit = true;
    // The saves while typing have read the text already: what was typed
    // since entering decides.
    if (FModified || FTyped)
        ReformatText(true);
    FTyped = false;
    FInExit = old;
}

void TOrvEditNumberControl::TextEdited(const QString& Value)
{
    // A text that reached the field without a key (a drop, the context
    // menu's paste) passes the same test as a paste, and counts as typed.
    if (!CanPasteText(Value, KeyContext(QString(), 0, 0, 0, false))) {
        Beep();
        SetText(Text(), false);
        return;
    }
    if (!FModified) {
        FModified = true;
        FModifiedInSI = FDisplaySIUnit;
    }
    FTyped = true;
    TOrvEditControl::TextEdited(Value);
}

void TOrvEditNumberControl::Change()
{
    RefreshRequiredSignal();
    if (FInExit || FChangingUnit)
        return;
    TOrvEditControl::Change();
}

void TOrvEditNumberControl::Init()
{
    if (FShowModified)
        SetDefModifiedValue(FDefaultNumber);
    else
        SetIPValue(FDefaultNumber);
    // SetIPValue does nothing when the default is the present value already; in number edition
    // this still brings the text into form.
    ReformatText(true);
}

void TOrvEditNumberControl::ReadValueElement(TXMLElementVokelle& Element)
{
    if (FSaveAsText) {
        SetIPValue(ParseNumberText(Element.Get_Value()));
    } else if (FModePEBC) {
        if (IPValue() != Element.Get_PEBCValueDouble())
            SetIPValue(Element.Get_PEBCValueDouble());
    } else {
        const double stored = Element.ValueAsDouble(0);
        if (IPValue() != stored)
            SetIPValue(stored);
    }
    FDefModifiedValue = Element.Get_DefModValueDouble();
    FDefModified = Element.Get_Mod();
    // The user's flag may have changed while the option did not; FReloaded lets MustRefresh pass
    // in that case.
    FReloaded = true;
    UpdateVisual();
}

void TOrvEditNumberControl::ReadPlainNode(TXMLNode& Node)
{
    SetIPValue(ParseNumberText(Node.Text()));
}

// Being const, it cannot call IPValue, so it needs FSaveNumber filled by XMLSave first.
TOrvCtrlValue TOrvEditNumberControl::ValueToSave() const
{
    if (FSaveAsText)
        return {0, false, Text(), true};
    return {FSaveNumber, true, QString(), false};
}

bool TOrvEditNumberControl::XMLSave()
{
    if (FChangingUnit || !GetXMLNode())
        return false;
    // Counted only past the guards, since StoreIP takes a changed count as a save done.
    ++FSaveCount;
    if (!FSaveAsText)
        FSaveNumber = IPValue();
    TOrvEditControl::XMLSave();
    // The user's flag goes last: writing a number over a recorded default
    // marks the element changed by itself.
    if (!FSaveAsText && FShowModified)
        if (auto* element = dynamic_cast<TXMLElementVokelle*>(GetXMLNode())) {
            const bool old = FWritingMod;
            // NodeChanged lets nothing through while the control writes its own flag.
            FWritingMod = true;
            element->Set_Mod(FDefModified);
            FWritingMod = old;
        }
    return true;
}

void TOrvEditNumberControl::SetXMLNode(TXMLNode* Value)
{
    if (auto* element = dynamic_cast<TXMLElementVokelle*>(Value)) {
        // The limits are taken before the base takes the node, so that a number bounded from there
        // on meets this element's limits. An element without a limit leaves the earlier one
        // standing.
        if (element->Get_HasMin())
            SetMinValue(element->Get_Min());
        if (element->Get_HasMax())
            SetMaxValue(element->Get_Max());
    }
    TOrvEditControl::SetXMLNode(Value);
}

void TOrvEditNumberControl::NodeChanged(TXMLNode* Sender)
{
    if (!FWritingMod)
        TOrvEditControl::NodeChanged(Sender);
}

void TOrvEditNumberControl::SetControlOptions(TOrvControlOptions Value)
{
    TOrvEditControl::SetControlOptions(Value);
    if (FUnitLabel)
        FUnitLabel->SetControlOptions(Value);
}

TOrvNumberKeyContext TOrvEditNumberControl::KeyContext(const QString& Text, int SelStart, int SelLength,
                                                       int Caret, bool ReadOnly) const
{
    TOrvNumberKeyContext context;
    context.Text = Text;
    context.SelStart = SelStart;
    context.SelLength = SelLength;
    context.Caret = Caret;
    context.Decimals = CurrentDecimals();
    context.KeyMinimum = EffectiveMinimum();
    context.DecimalSeparator = gUserFormatSettings.DecimalSeparator;
    context.ReadOnly = ReadOnly;
    return context;
}

TOrvControlOption TOrvEditNumberControl::ResolveShownOption()
{
    const TOrvControlOption option = TOrvEditControl::ResolveShownOption();
    // Keeps what lies under a freeze, so that a frozen field looks frozen but AfterLook can still
    // show "--" or "(auto)" in it.
    FUnderlying = option == coFreezed
                      ? ResolveControlOption(GetControlOptions(), GetControlOptionByAncestors(), RuleValue(),
                                             {coFreezed})
                      : option;
    return option;
}

bool TOrvEditNumberControl::MustRefresh(TOrvControlOption Option) const
{
    // Skipped only for the option shown already. coFreezed always refreshes, because FUnderlying
    // may have changed beneath it, and so does a reloaded field that shows its modified flag.
    return !(Option == ShownOption() && Option != coFreezed && (!FShowModified || !FReloaded));
}

bool TOrvEditNumberControl::OptionLook(TOrvControlOption Option, TOrvControlLook& Look)
{
    return StyledOptionLook(Option, Look, FShowModified ? (FDefModified ? 5 : 4) : 3);
}

void TOrvEditNumberControl::AfterLook(TOrvControlOption Option)
{
    FReloaded = false;
    RefreshRequiredSignal();
    if (FUnitLabel)
        FUnitLabel->SetControlOptionByAssociate(Option);
    // Follows FUnderlying, set by ResolveShownOption, and not Option; the options left out keep
    // the present state.
    switch (FUnderlying) {
    case coNormal:
    case coPrescribed:
    case coComputed:
        SetState(TOrvEditNumberState::ensNumberEdition);
        break;
    case coNotUsed:
        SetState(TOrvEditNumberState::ensNotUsed);
        break;
    case coToBeCompute:
        SetState(TOrvEditNumberState::ensWillBeCalculateLater);
        break;
    default:
        break;
    }
    NotifyMeasureImage();
}
