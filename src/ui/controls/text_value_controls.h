#pragma once

#include "framework/base/date_time.h"
#include "ui/controls/value_control.h"

#include <QStringList>

#include <functional>

class TOrvLabelControl;

// What the widget of a memo, spin edit or date picker shows.
class IOrvValueView
{
public:
    virtual ~IOrvValueView() = default;
    // Shows Text (the lines joined by line feeds, the integer, or the
    // date's day number as text) without reporting it back as typed.
    virtual void ShowValue(const QString& Text) = 0;
};

// What the memo, spin edit and date picker share: a label that takes their
// option, a refresh that applies the look every time, and a change
// handling that raises the application events also at the end of a load.
class TOrvPlainValueControl : public TOrvValueControl
{
public:
    using TOrvValueControl::TOrvValueControl;

    TOrvLabelControl* AssociateLabel() const { return FLabel; }
    virtual void SetAssociate(TOrvLabelControl* Value);
    IOrvValueView* ValueView() const { return FValueView; }
    void SetValueView(IOrvValueView* Value);
    // Called on every change, after the save.
    std::function<void()> OnChange;

    void UpdateVisual() override;

protected:
    // The plain look of the option, applied to the view; false for an
    // option that has none.
    bool ApplyPlainLook(TOrvControlOption Option, bool ReadOnlyDisables);
    void ShowValue(const QString& Text);
    void DoChange() override;
    void LoadNotification() override;
    bool MustRefresh(TOrvControlOption) const override { return true; }

private:
    TOrvLabelControl* FLabel = nullptr;
    IOrvValueView* FValueView = nullptr;
};

// Several lines of text. Stored as the lines each followed by CR LF; a
// line feed read without its carriage return still ends a line.
class TOrvMemoControl : public TOrvPlainValueControl
{
public:
    using TOrvPlainValueControl::TOrvPlainValueControl;

    const QStringList& Lines() const { return FLines; }
    // The lines as stored: each followed by CR LF.
    QString LinesText() const;
    // The user changed the text (lines separated by line feeds).
    void TextEdited(const QString& Text);

    void UpdateVisual() override;

protected:
    void Init() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    void ReadPlainNode(TXMLNode& Node) override;
    TOrvCtrlValue ValueToSave() const override { return {0, false, LinesText(), true}; }
    void LoadNotification() override;
    // The option set given whole waits for the next refresh.
    void OptionsChanged() override {}

private:
    void SetFromText(const QString& Text);
    void Change();

    QStringList FLines;
};

// An integer, stored as its text.
class TOrvSpinEditControl : public TOrvPlainValueControl
{
public:
    using TOrvPlainValueControl::TOrvPlainValueControl;

    int DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(int Value) { FDefaultValue = Value; }
    int Value() const { return FValue; }
    QString Text() const { return QString::number(FValue); }
    // The user changed the value.
    void ValueEdited(int Value);

    bool XMLSave() override;

protected:
    void Init() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    // A text that is no integer raises EConvertError.
    void ReadPlainNode(TXMLNode& Node) override;
    TOrvCtrlValue ValueToSave() const override { return {0, false, Text(), true}; }

private:
    void SetValue(int Value);

    int FDefaultValue = 0;
    int FValue = 0;
};

// The clock a date picker takes its default from.
using TOrvDateClock = std::function<TDateTime()>;
// Today's date; tests put their own clock.
TOrvDateClock& DatePickerClock();

// A date, stored as its day number and as "yyyy.mm.dd". Its default is the
// date of its creation. A picker cannot be read-only: the options that make
// a field read-only disable it.
class TOrvDateTimePickerControl : public TOrvPlainValueControl
{
public:
    explicit TOrvDateTimePickerControl(QString Name = {});

    TDateTime DefaultValue() const { return FDefaultValue; }
    void SetDefaultValue(TDateTime Value) { FDefaultValue = Value; }
    TDateTime DateTime() const { return FDate; }
    // The user picked a date.
    void DateEdited(TDateTime Value);
    // The label also takes the picker's options.
    void SetAssociate(TOrvLabelControl* Value) override;

    bool XMLSave() override;
    void UpdateVisual() override;
    void Loaded() override;
    void NodeChanged(TXMLNode* Sender) override;

protected:
    void Init() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    void ReadPlainNode(TXMLNode& Node) override;
    TOrvCtrlValue ValueToSave() const override { return {FDate, true, {}, false}; }

private:
    void SetDate(TDateTime Value);

    bool FWriting = false;
    TDateTime FDefaultValue = 0;
    TDateTime FDate = 0;
};
