/*
 * Keeps the checked state of check boxes and radio buttons in step with their widgets and the XML
 * nodes they are bound to. A change to a check box runs through ChangeState to Click, which saves,
 * calls back and raises the application events. A radio button splits this: SetChecked moves the
 * state and saves, while the application events come from Click. Buttons on one node share a
 * TOrvRadioGroup, which holds the node's change handler and passes outside writes on to them.
 * Group and buttons point at each other, so whichever is destroyed first clears the link in the
 * other.
 */
#include "ui/controls/check_controls.h"

#include "document/core/control_parameters.h"
#include "document/core/xml_element_vokelle.h"
#include "ui/controls/save_to_nodes.h"

#include "framework/base/diagnostics.h"

#include <algorithm>

// Returns false and leaves Look untouched for an option outside the five cases; a handled option
// resets Look before filling it, so nothing of the previous look remains.
bool CheckOptionLook(TOrvControlOption Option, const TOrvFont& NormalFont, TOrvControlLook& Look)
{
    using enum TOrvControlOption;
    auto row = [&Look](bool Enabled, bool ReadOnly, TOrvFont Font) {
        Look = {};
        Look.Enabled = Enabled;
        Look.ReadOnly = ReadOnly;
        Look.Font = Font;
        return true;
    };
    switch (Option) {
    case coNormal:
        return row(true, false, NormalFont);
    case coFreezed:
        return row(false, true, TOrvFont{clInactiveCaption, {}});
    case coNotUsed:
        return row(false, false, TOrvFont{clWindowText, {}});
    case coPrescribed:
        return row(true, true, TOrvFont{clHotLight, {}});
    case coComputed:
        return row(false, true, TOrvFont{clHotLight, {}});
    default:
        return false;
    }
}

// --- check box

TOrvCheckBoxControl::TOrvCheckBoxControl(QString Name) : TOrvValueControl(std::move(Name)) {}

void TOrvCheckBoxControl::SetCheckView(IOrvCheckView* Value)
{
    FCheckView = Value;
    if (FCheckView)
        FCheckView->ShowChecked(FChecked);
}

void TOrvCheckBoxControl::SetChecked(bool Value)
{
    ChangeState(Value, true);
}

void TOrvCheckBoxControl::SetCheckedWithoutEvents(bool Value)
{
    ChangeState(Value, false);
}

void TOrvCheckBoxControl::ChangeState(bool Value, bool WithCallback)
{
    // Stops a second click when the state just set is reported back. FChecked is stored before
    // Click because ValueToSave builds the saved text from it.
    if (Value == FChecked)
        return;
    FChecked = Value;
    if (FCheckView)
        FCheckView->ShowChecked(Value);
    Click(WithCallback);
}

void TOrvCheckBoxControl::UserToggled(bool Value)
{
    if (FReadOnly) {
        // The widget may already show the user's toggle, so a refused one is undone by showing
        // FChecked again.
        if (FCheckView)
            FCheckView->ShowChecked(FChecked);
        return;
    }
    SetChecked(Value);
}

void TOrvCheckBoxControl::Click(bool WithCallback)
{
    // Stays true when no save is tried or no node is bound, so such a click counts as a change.
    // Otherwise the node's XML before and after the save decides: writing "1" over "1" gives
    // false, and the click ends after OnClick and the conditions.
    bool changed = true;
    TXMLNode* node = GetXMLNode();
    if (GetAutoSave() && !IsLoading()) {
        const QString before = node ? node->XmlText() : QString();
        XMLSave();
        if (node)
            changed = before.compare(node->XmlText(), Qt::CaseInsensitive) != 0;
    }
    if (WithCallback && OnClick)
        OnClick();
    FConditions.Invalidate();
    if (!changed)
        return;
    NotifyMeasureImage();
    // With auto-save on and no node bound, the click stops short of the application events.
    if (!GetAutoSave() || node)
        NuvControlParameters().HandleEvents(this, GetApplicationEvents());
}

bool TOrvCheckBoxControl::XMLSave()
{
    // A value being read from the node is not written back to it.
    if (IsResyncing())
        return false;
    return TOrvValueControl::XMLSave();
}

void TOrvCheckBoxControl::Init()
{
    // A box already at its default gets no click and no save from this.
    SetChecked(FDefaultState);
}

void TOrvCheckBoxControl::ReadValueElement(TXMLElementVokelle& Element)
{
    SetChecked(Element.ValueAsBoolean(false));
    NotifyMeasureImage();
}

void TOrvCheckBoxControl::ReadPlainNode(TXMLNode& Node)
{
    // Only the exact text "1" checks the box; "true" or an empty text unchecks it.
    SetChecked(Node.Text().compare(QLatin1String("1"), Qt::CaseInsensitive) == 0);
    NotifyMeasureImage();
}

TOrvCtrlValue TOrvCheckBoxControl::ValueToSave() const
{
    return {0, false, FChecked ? QStringLiteral("1") : QStringLiteral("0"), true};
}

bool TOrvCheckBoxControl::OptionLook(TOrvControlOption Option, TOrvControlLook& Look)
{
    return CheckOptionLook(Option, NormalFont(), Look);
}

void TOrvCheckBoxControl::AfterLook(TOrvControlOption Option)
{
    // Goes through the normal click, so OnClick runs and auto-save stores "0" unless data are
    // loading.
    if (Option == TOrvControlOption::coNotUsed && FChecked)
        SetChecked(false);
}

// --- radio group

TOrvRadioGroup::~TOrvRadioGroup()
{
    // Only the nodes the buttons still hold: a node they let go of may belong
    // to a document already freed.
    for (TOrvRadioButtonControl* button : FButtons) {
        if (std::find(FNodes.begin(), FNodes.end(), button->GetXMLNode()) != FNodes.end())
            if (auto* element = dynamic_cast<TXMLElementVokelle*>(button->GetXMLNode()))
                element->ClearOnChange(this);
        // A button that outlives the group must not call Remove on it from its own destructor.
        button->FGroup = nullptr;
    }
}

void TOrvRadioGroup::Add(TOrvRadioButtonControl* Button)
{
    if (std::find(FButtons.begin(), FButtons.end(), Button) == FButtons.end())
        FButtons.push_back(Button);
}

void TOrvRadioGroup::Remove(TOrvRadioButtonControl* Button)
{
    std::erase(FButtons, Button);
}

void TOrvRadioGroup::Bound(TXMLNode* Node)
{
    auto* element = dynamic_cast<TXMLElementVokelle*>(Node);
    if (!element)
        return;
    // Set again on each call, while FNodes records the node once. The group is passed along with
    // the handler, and the destructor hands the same pointer to ClearOnChange.
    element->SetOnChange(TNotifyEvent{[this](TXMLNode* Sender) { NodeChanged(Sender); }, this});
    if (std::find(FNodes.begin(), FNodes.end(), Node) == FNodes.end())
        FNodes.push_back(Node);
}

void TOrvRadioGroup::NodeChanged(TXMLNode* Sender)
{
    // Walks a copy, because a button's reaction may add or remove members and so invalidate
    // iterators into FButtons.
    const std::vector<TOrvRadioButtonControl*> buttons = FButtons;
    for (TOrvRadioButtonControl* button : buttons)
        if (button->GetXMLNode() == Sender)
            button->NodeChanged(Sender);
}

// --- radio button

TOrvRadioButtonControl::~TOrvRadioButtonControl()
{
    if (FGroup)
        FGroup->Remove(this);
}

void TOrvRadioButtonControl::SetCheckView(IOrvCheckView* Value)
{
    FCheckView = Value;
    if (FCheckView)
        FCheckView->ShowChecked(FChecked);
}

void TOrvRadioButtonControl::SetGroup(TOrvRadioGroup* Value)
{
    // Leaving comes first, so the old group no longer lists the button. A node bound before
    // joining is announced below; one bound later is announced by SetXMLNode.
    if (FGroup)
        FGroup->Remove(this);
    FGroup = Value;
    if (FGroup) {
        FGroup->Add(this);
        if (GetXMLNode())
            FGroup->Bound(GetXMLNode());
    }
}

void TOrvRadioButtonControl::SetXMLNode(TXMLNode* Value)
{
    // The base goes first so that the group's handler is the one left on the element.
    TOrvValueControl::SetXMLNode(Value);
    if (FGroup && Value)
        FGroup->Bound(Value);
}

void TOrvRadioButtonControl::Uncheck()
{
    if (!FChecked)
        return;
    FChecked = false;
    if (FCheckView)
        FCheckView->ShowChecked(false);
    // With an XMLValue this save writes nothing, so the value of the button being checked is not
    // overwritten.
    if (!NuvControlParameters().DisplayingData())
        XMLSave();
}

void TOrvRadioButtonControl::SetChecked(bool Value)
{
    const bool displaying = NuvControlParameters().DisplayingData();
    if (FReadOnly && !displaying) {
        if (FCheckView)
            FCheckView->ShowChecked(FChecked);
        return;
    }
    if (Value == FChecked)
        return;
    if (!Value) {
        Uncheck();
        NotifyMeasureImage();
        return;
    }
    FChecked = true;
    if (FCheckView)
        FCheckView->ShowChecked(true);
    // The siblings are unchecked before this button saves, so its value is the last one written.
    // With XMLValues "2" and "3" on one node, checking "3" unchecks "2", which writes nothing, and
    // then "3" is stored.
    if (FGroup)
        for (TOrvRadioButtonControl* other : FGroup->Buttons())
            if (other != this)
                other->Uncheck();
    if (!displaying) {
        XMLSave();
        NotifyMeasureImage();
    }
}

void TOrvRadioButtonControl::UserClicked()
{
    SetChecked(true);
    // False when read-only refused the check, which ends the click here. A button that was already
    // checked still goes through Click.
    if (FChecked)
        Click();
}

void TOrvRadioButtonControl::Click()
{
    XMLSave();
    DoChange();
    NotifyMeasureImage();
    NuvControlParameters().HandleEvents(this, GetApplicationEvents());
}

bool TOrvRadioButtonControl::XMLSave()
{
    // Loading blocks saves, except while XMLResync fills an empty node under FCreating.
    if (IsLoading() && !FCreating)
        return false;
    if (!GetXMLNode())
        return false;
    // The shared node belongs to the checked sibling; writing "0" here would erase its value.
    if (!FChecked && !FXMLValue.isEmpty())
        return true;
    SaveValue(IsLoading());
    return true;
}

TOrvCtrlValue TOrvRadioButtonControl::ValueToSave() const
{
    QString text;
    if (FChecked)
        text = FXMLValue.isEmpty() ? QStringLiteral("1") : FXMLValue;
    else
        text = QStringLiteral("0");
    return {0, false, text, true};
}

bool TOrvRadioButtonControl::XMLResync()
{
    TXMLNode* node = GetXMLNode();
    if (!node)
        return true;
    auto* element = dynamic_cast<TXMLElementVokelle*>(node);
    const QString stored = element ? element->ValueAsString(QString()) : node->Text();
    if (IsEmptyControlNode(node) || stored.isEmpty()) {
        // Put back to its earlier value at the end, so a nested resync does not end the outer
        // one's permission to save.
        const bool old = FCreating;
        FCreating = true;
        qCDebug(lcOrvUi).noquote() << QStringLiteral("RadioButton : ") + ObjectName() +
                                          QStringLiteral(". Saving on Load ");
        // A button without an XMLValue writes "1" or "0" into the empty node either way. With an
        // XMLValue only the default button writes, so the siblings leave the node to it.
        if (FXMLValue.isEmpty()) {
            if (FDefault)
                SetChecked(true);
            XMLSave();
        } else if (FDefault) {
            SetChecked(true);
            XMLSave();
        }
        FCreating = old;
    }
    if (element)
        ReadValueElement(*element);
    else
        ReadPlainNode(*node);
    return true;
}

void TOrvRadioButtonControl::ReadValueElement(TXMLElementVokelle& Element)
{
    const bool stored = FXMLValue.isEmpty()
                            ? Element.ValueAsBoolean(false)
                            : Element.ValueAsString(QString()).compare(FXMLValue, Qt::CaseInsensitive) == 0;
    // A value that does not match leaves the button as it was; unchecking comes from the sibling
    // that does match.
    if (stored)
        SetChecked(true);
}

void TOrvRadioButtonControl::ReadPlainNode(TXMLNode& Node)
{
    const QString text = Node.Text();
    // Unlike the element's value, a plain text is compared with the XMLValue case-sensitively.
    if (text == QLatin1String("1") || (!FXMLValue.isEmpty() && text == FXMLValue))
        SetChecked(true);
}

void TOrvRadioButtonControl::LoadNotification()
{
    // Limited to the checked button, so a group raises the click of its choice and not one per
    // button.
    if (GetXMLNode() && FChecked)
        Click();
}

bool TOrvRadioButtonControl::OptionLook(TOrvControlOption Option, TOrvControlLook& Look)
{
    return CheckOptionLook(Option, NormalFont(), Look);
}

void TOrvRadioButtonControl::AfterLook(TOrvControlOption Option)
{
    // An unused group falls back to its default button, whose check unchecks the others.
    if (Option == TOrvControlOption::coNotUsed && FDefault && !FChecked)
        SetChecked(true);
}
