/*
 * Holds a one-line text and keeps the widget, the bound node and the required signal on the label
 * in step with it. Typed text enters through TextEdited, and text set by code or read from a node
 * goes through SetText. Both can lead to Change, which refreshes the signal and then calls
 * UserChanged unless FChangingState is set.
 */
#include "ui/controls/edit_control.h"

#include "document/core/xml_element_vokelle.h"
#include "ui/controls/label_control.h"

void TOrvEditControl::SetAlignment(TOrvEditAlign Value)
{
    FAlignment = Value;
    if (FEditView)
        FEditView->ShowAlignment(Value);
}

void TOrvEditControl::SetAssociate(TOrvLabelControl* Value)
{
    FLabel = Value;
    TOrvValueControl::SetAssociate(Value);
}

void TOrvEditControl::SetRequired(bool Value)
{
    FRequired = Value;
    if (Value) {
        Change();
    } else if (FLabel) {
        // RefreshRequiredSignal does nothing once FRequired is false, so the label has to be reset
        // here.
        FLabel->SetRequired(false);
        FLabel->PaintFontColor(clWindowText);
    }
}

void TOrvEditControl::SetSignalRequiredColor(TOrvColor Value)
{
    FSignalRequiredColor = Value;
    RefreshRequiredSignal();
}

void TOrvEditControl::SetEditView(IOrvEditView* Value)
{
    FEditView = Value;
    if (FEditView) {
        FEditView->ShowAlignment(FAlignment);
        FEditView->ShowText(FText);
    }
}

void TOrvEditControl::AssignText(const QString& Value)
{
    SetText(Value, true);
    // SetText reaches Change only for a different text; this covers the same text assigned again.
    RefreshRequiredSignal();
}

void TOrvEditControl::TextEdited(const QString& Value)
{
    // SetText stores FText before showing it, so a widget echoing that text back stops here.
    if (Value == FText)
        return;
    FText = Value;
    Change();
}

void TOrvEditControl::SetText(const QString& Value, bool Notify)
{
    // The previous state is restored at the end, so a silent call inside AfterLook leaves the flag
    // set.
    const bool oldState = FChangingState;
    FChangingState = !Notify;
    const bool changed = Value != FText;
    FText = Value;
    if (FEditView)
        FEditView->ShowText(Value);
    if (changed && Notify)
        Change();
    FChangingState = oldState;
}

void TOrvEditControl::Beep()
{
    if (FEditView)
        FEditView->Beep();
}

void TOrvEditControl::Change()
{
    // Comes before the flag test, so the label follows even a change that is not reported.
    RefreshRequiredSignal();
    if (FChangingState)
        return;
    UserChanged();
}

void TOrvEditControl::RefreshRequiredSignal()
{
    // Only a zero-length text counts as missing: "" raises the signal, a single space clears it.
    if (FRequired && FLabel)
        FLabel->SetRequired(FText.isEmpty());
}

void TOrvEditControl::Init()
{
    SetText(FDefaultValue, false);
}

void TOrvEditControl::ReadValueElement(TXMLElementVokelle& Element)
{
    SetText(ShownOption() == TOrvControlOption::coNotUsed ? QString() : Element.ValueAsString(QString()),
            false);
    RefreshRequiredSignal();
}

void TOrvEditControl::ReadPlainNode(TXMLNode& Node)
{
    SetText(Node.Text(), false);
    RefreshRequiredSignal();
}

void TOrvEditControl::LoadNotification()
{
    if (GetXMLNode())
        Change();
}

void TOrvEditControl::UpdateVisual()
{
    RefreshRequiredSignal();
    TOrvValueControl::UpdateVisual();
}

bool TOrvEditControl::MustRefresh(TOrvControlOption Option) const
{
    return Option == TOrvControlOption::coFreezed || TOrvValueControl::MustRefresh(Option);
}

void TOrvEditControl::AfterLook(TOrvControlOption Option)
{
    if (Option == TOrvControlOption::coNormal)
        RefreshRequiredSignal();
    // Keeps any Change during the resync from reaching UserChanged.
    const bool oldState = FChangingState;
    FChangingState = true;
    if (Option == TOrvControlOption::coNotUsed)
        SetText(QString(), false);
    else
        XMLResync();
    FChangingState = oldState;
    NotifyMeasureImage();
}

void TOrvEditControl::NodeChanged(TXMLNode*)
{
    // Notices arriving during the control's own save would otherwise trigger a resync.
    if (IsSaving())
        return;
    const bool old = FXMLChanged;
    FXMLChanged = true;
    XMLResync();
    UpdateVisual();
    FXMLChanged = old;
}
