#pragma once

#include "ui/controls/control_rules.h"
#include "ui/controls/value_control.h"

#include <functional>
#include <vector>

// The checked side of a check box's or radio button's widget.
class IOrvCheckView
{
public:
    virtual ~IOrvCheckView() = default;
    // Shows State without reporting it back as a click.
    virtual void ShowChecked(bool State) = 0;
};

// The looks of the yes/no controls: their colour is never changed.
bool CheckOptionLook(TOrvControlOption Option, const TOrvFont& NormalFont, TOrvControlLook& Look);

// A yes/no value bound to one node: "1" when checked, "0" when not. Every
// change of the state, by the user or by code, is a click; a click that
// leaves the node's XML as it was raises no event.
class TOrvCheckBoxControl : public TOrvValueControl, public IOrvConditionsCtrl
{
public:
    explicit TOrvCheckBoxControl(QString Name = {});

    bool DefaultState() const { return FDefaultState; }
    void SetDefaultState(bool Value) { FDefaultState = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    IOrvCheckView* CheckView() const { return FCheckView; }
    void SetCheckView(IOrvCheckView* Value);

    bool Checked() const { return FChecked; }
    // Code sets the state: a change is a click.
    void SetChecked(bool Value);
    // As SetChecked, without the OnClick callback; the control's own
    // click handling still runs.
    void SetCheckedWithoutEvents(bool Value);
    // The user toggled the box: ignored while read-only.
    void UserToggled(bool Value);
    // Called on every click, after the save.
    std::function<void()> OnClick;

    TOrvListOfConditions* GetConditions() override { return &FConditions; }
    bool XMLSave() override;

protected:
    void Init() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    void ReadPlainNode(TXMLNode& Node) override;
    TOrvCtrlValue ValueToSave() const override;
    bool OptionLook(TOrvControlOption Option, TOrvControlLook& Look) override;
    void AfterLook(TOrvControlOption Option) override;

private:
    void ChangeState(bool Value, bool WithCallback);
    void Click(bool WithCallback);

    bool FDefaultState = false;
    bool FReadOnly = false;
    bool FChecked = false;
    IOrvCheckView* FCheckView = nullptr;
    TOrvListOfConditions FConditions;
};

class TOrvRadioButtonControl;

// The radio buttons that share one node, each writing its own value into
// it. An element holds one change handler: the group's, which brings each
// bound button up to date, so an outside write reaches all of them.
// Checking one button unchecks the others, as the widgets of one parent do.
class TOrvRadioGroup
{
public:
    TOrvRadioGroup() = default;
    ~TOrvRadioGroup();
    TOrvRadioGroup(const TOrvRadioGroup&) = delete;
    TOrvRadioGroup& operator=(const TOrvRadioGroup&) = delete;

    void Add(TOrvRadioButtonControl* Button);
    void Remove(TOrvRadioButtonControl* Button);
    const std::vector<TOrvRadioButtonControl*>& Buttons() const { return FButtons; }
    // A button of the group was bound to Node: the group listens to it.
    void Bound(TXMLNode* Node);
    void NodeChanged(TXMLNode* Sender);

private:
    std::vector<TOrvRadioButtonControl*> FButtons;
    std::vector<TXMLNode*> FNodes;
};

// A radio button: alone on its node it stores "1" or "0"; in a group on one
// node the checked button stores its XMLValue.
class TOrvRadioButtonControl : public TOrvValueControl
{
public:
    using TOrvValueControl::TOrvValueControl;
    ~TOrvRadioButtonControl() override;

    bool Default() const { return FDefault; }
    void SetDefault(bool Value) { FDefault = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    const QString& XMLValue() const { return FXMLValue; }
    void SetXMLValue(const QString& Value) { FXMLValue = Value; }
    IOrvCheckView* CheckView() const { return FCheckView; }
    void SetCheckView(IOrvCheckView* Value);
    TOrvRadioGroup* Group() const { return FGroup; }
    // Joins Value (leaving the old group); the group then hears the node.
    void SetGroup(TOrvRadioGroup* Value);
    bool IsCreating() const { return FCreating; }

    bool Checked() const { return FChecked; }
    // Ignored while read-only unless data are being displayed; a change is
    // saved unless data are being displayed.
    void SetChecked(bool Value);
    // The user clicked the button: it is checked, then the click.
    void UserClicked();

    void SetXMLNode(TXMLNode* Value) override;
    bool XMLResync() override;
    bool XMLSave() override;

protected:
    void ReadValueElement(TXMLElementVokelle& Element) override;
    void ReadPlainNode(TXMLNode& Node) override;
    TOrvCtrlValue ValueToSave() const override;
    void LoadNotification() override;
    bool OptionLook(TOrvControlOption Option, TOrvControlLook& Look) override;
    void AfterLook(TOrvControlOption Option) override;

private:
    friend class TOrvRadioGroup;
    void Click();
    void Uncheck();

    bool FDefault = false;
    bool FReadOnly = false;
    QString FXMLValue;
    bool FChecked = false;
    bool FCreating = false;
    IOrvCheckView* FCheckView = nullptr;
    TOrvRadioGroup* FGroup = nullptr;
};
