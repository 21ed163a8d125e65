#pragma once

#include "ui/controls/value_control.h"

#include <QString>

class TOrvLabelControl;

enum class TOrvEditAlign
{
    eaLeft,
    eaCenter,
    eaRight,
};

// The text side of a one-line edit's widget.
class IOrvEditView
{
public:
    virtual ~IOrvEditView() = default;
    // Shows Text without reporting it back as typed.
    virtual void ShowText(const QString& Text) = 0;
    virtual void ShowAlignment(TOrvEditAlign Align) = 0;
    virtual void SelectAllText() = 0;
    // A refused key.
    virtual void Beep() = 0;
};

// A one-line text bound to one node of the document. The text is the
// control's own: the widget shows it and reports what the user types
// (TextEdited). Its label turns red while the field is required and empty.
class TOrvEditControl : public TOrvValueControl
{
public:
    using TOrvValueControl::TOrvValueControl;

    TOrvEditAlign Alignment() const { return FAlignment; }
    void SetAlignment(TOrvEditAlign Value);
    // The field's caption: it takes the shown option and the required
    // signal.
    TOrvLabelControl* AssociateLabel() const { return FLabel; }
    void SetAssociate(TOrvLabelControl* Value);
    const QString& DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(const QString& Value) { FDefaultValue = Value; }
    bool Required() const { return FRequired; }
    // True runs the change handling at once; false paints the label plainly.
    void SetRequired(bool Value);
    TOrvColor SignalRequiredColor() const { return FSignalRequiredColor; }
    void SetSignalRequiredColor(TOrvColor Value);

    IOrvEditView* EditView() const { return FEditView; }
    void SetEditView(IOrvEditView* Value);

    const QString& Text() const { return FText; }
    // Sets the text as a form does: a different text goes through the
    // change handling (saved with AutoSave); the signal is refreshed.
    void AssignText(const QString& Value);
    // The user changed the text in the widget.
    virtual void TextEdited(const QString& Value);

    void UpdateVisual() override;
    void NodeChanged(TXMLNode* Sender) override;

protected:
    // The change handling of a text changed with notification.
    virtual void Change();
    virtual void RefreshRequiredSignal();
    // Stores Text and shows it; with Notify and a different text, the
    // change handling follows. The changing-state flag is set meanwhile
    // unless Notify.
    void SetText(const QString& Value, bool Notify);
    bool ChangingState() const { return FChangingState; }
    bool XMLChanged() const { return FXMLChanged; }
    void Beep();

    void Init() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    void ReadPlainNode(TXMLNode& Node) override;
    TOrvCtrlValue ValueToSave() const override { return {0, false, FText, true}; }
    void LoadNotification() override;
    // Frozen is shown again every time.
    bool MustRefresh(TOrvControlOption Option) const override;
    void AfterLook(TOrvControlOption Option) override;

private:
    TOrvEditAlign FAlignment = TOrvEditAlign::eaLeft;
    TOrvLabelControl* FLabel = nullptr;
    QString FDefaultValue;
    bool FRequired = false;
    TOrvColor FSignalRequiredColor = clRed;
    IOrvEditView* FEditView = nullptr;
    QString FText;
    bool FChangingState = false;
    bool FXMLChanged = false;
};
