#pragma once

#include "ui/controls/edit_control.h"

#include <QChar>
#include <QString>

#include <functional>

// What a numeric edit shows: its number, or a text standing for it.
enum class TOrvEditNumberState
{
    ensNumberEdition,
    ensNotANumber,
    ensNotAvailable,
    ensMissingInfoToCalculate,
    ensWillBeCalculateLater,
    ensNotUsed,
};

// Where a key lands in a numeric edit: the text, the selection, the caret,
// and what the field allows there.
struct TOrvNumberKeyContext
{
    QString Text;
    int SelStart = 0;
    int SelLength = 0;
    int Caret = 0;
    int Decimals = 0;              // of the unit shown
    double KeyMinimum = -1.7e308;  // "-" only below 0
    QChar DecimalSeparator = u',';
    bool ReadOnly = false;
};

// The keys a numeric edit takes. Back Space, Ctrl+C and Ctrl+V pass.
inline constexpr char16_t KeyBackSpace = 8;
inline constexpr char16_t KeyCtrlC = 3;
inline constexpr char16_t KeyCtrlV = 22;

// The first filter: "." becomes the decimal separator (in Key); digits,
// the three control keys, the separator while the unit has decimals and
// "-" while the minimum is below 0 pass.
bool AcceptKeyChar(QChar& Key, const TOrvNumberKeyContext& Context);
// The second filter, for a key that passed the first: a second separator
// or "-" outside the selection, a "-" away from the start, a decimal past
// the unit's count with nothing selected are refused.
bool CanInsertChar(QChar Key, const TOrvNumberKeyContext& Context);
// A paste is taken only when the text it makes could have been typed: an
// optional leading "-" (minimum below 0), digits, blanks and thousand
// separators, one decimal separator and no more decimals than the unit's.
bool CanPasteText(const QString& Pasted, const TOrvNumberKeyContext& Context);

// A number bound to one node of the document. The document stores it in
// inch-pound units; the user may see and type it in SI units, which change
// only what is shown. It is bounded, shown with its decimals and the
// locale's separators, or replaced by a text for the states without a
// number; its label signals a required value that is missing, and with
// ShowModified its colours tell whether the value is still the default.
class TOrvEditNumberControl : public TOrvEditControl
{
public:
    // Asked before SI units are switched on or off; false refuses.
    using TUnitChangingEvent = std::function<void(TOrvEditNumberControl* Sender, bool& AllowChange)>;

    explicit TOrvEditNumberControl(QString Name = {});

    TOrvLabelControl* AssociateUnit() const { return FUnitLabel; }
    void SetAssociateUnit(TOrvLabelControl* Value);

    int DecimalsIP() const { return FDecimalsIP; }
    int DecimalsSI() const { return FDecimalsSI; }
    // Both unit's decimals.
    void SetDecimals(int Value);
    void SetDecimalsIP(int Value) { FDecimalsIP = qMax(0, Value); }
    void SetDecimalsSI(int Value) { FDecimalsSI = qMax(0, Value); }

    double DefaultValue() const { return FDefaultNumber; }
    void SetDefaultValue(double Value) { FDefaultNumber = Value; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value);
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value);
    bool PositiveOnly() const { return FPositiveOnly; }
    void SetPositiveOnly(bool Value);
    // max(MinValue, 0) with PositiveOnly, else MinValue.
    double EffectiveMinimum() const;

    // The stored value (inch-pound units). Reading takes what was typed:
    // bounded and rounded to the shown unit's decimals; 0 outside number
    // edition. Writing stores (bounded unless the element itself changed
    // it) and shows; with SI units shown the number given is an SI number.
    double Value();
    void SetValue(double Value);
    // The stored value rounded to the inch-pound decimals; writing stores,
    // shows and saves (with AutoSave).
    double IPValue();
    void SetIPValue(double Value);
    // Stores like SetIPValue without saving.
    void SetIPValue2(double Value);
    // The stored value without reading the text.
    double StoredValue() const { return FValue; }

    const QString& UnitIP() const { return FUnitIP; }
    void SetUnitIP(const QString& Value);
    const QString& UnitSI() const { return FUnitSI; }
    void SetUnitSI(const QString& Value);
    bool DisplaySIUnit() const { return FDisplaySIUnit; }
    // Switches the shown unit (unless OnUnitChanging refuses): the text and
    // the unit label change, the stored value does not.
    void SetDisplaySIUnit(bool Value);
    double UnitSIConversion() const { return FConversion; }
    void SetUnitSIConversion(double Value) { FConversion = Value; }
    double UnitOffsetSIConversion() const { return FOffset; }
    void SetUnitOffsetSIConversion(double Value) { FOffset = Value; }
    // The unit text shown now.
    QString UnitLabel() const { return FDisplaySIUnit ? FUnitSI : FUnitIP; }
    void SetOnUnitChanging(TUnitChangingEvent Value) { FOnUnitChanging = std::move(Value); }

    bool FormatValue() const { return FFormatValue; }
    void SetFormatValue(bool Value) { FFormatValue = Value; }
    TOrvEditNumberState State() const { return FState; }
    void SetState(TOrvEditNumberState Value);

    bool Required() const { return FNumberRequired; }
    void SetRequired(bool Value);
    TOrvColor SignalRequiredColor() const { return FNumberRequiredColor; }
    void SetSignalRequiredColor(TOrvColor Value);
    double SignalRequiredOnValue() const { return FSignalRequiredOnValue; }
    void SetSignalRequiredOnValue(double Value) { FSignalRequiredOnValue = Value; }

    bool SaveAsText() const { return FSaveAsText; }
    void SetSaveAsText(bool Value) { FSaveAsText = Value; }
    bool ModePEBC() const { return FModePEBC; }
    // Moves the node handler to the alternate value's event (or back) and
    // reads the node again.
    void SetModePEBC(bool Value);

    bool ShowModified() const { return FShowModified; }
    void SetShowModified(bool Value) { FShowModified = Value; }
    double DefModifiedValue() const { return FDefModifiedValue; }
    void SetDefModifiedValue(double Value);
    // The user changed the value away from its default.
    bool DefModified() const { return FDefModified; }

    // Shows Number (in the shown unit) as the state asks.
    void DisplayValue(bool Notify, double Number);
    // The stored value shown again, bounded; an empty text stores and shows
    // the smallest value allowed (0 with the default bounds).
    void ReformatText(bool Notify);

    // A key typed in the widget; false when it is dropped (refused keys
    // beep). Key may come back changed ("." to the decimal separator).
    bool KeyPress(QChar& Key, const TOrvNumberKeyContext& Context);
    // Ctrl+V with the clipboard's text: false (and a beep) when the text it
    // would make is not a number being typed.
    bool PasteText(const QString& Pasted, const TOrvNumberKeyContext& Context);
    // Delete marks the value typed; F2 offers to bring back the default.
    // True when the key was handled.
    bool KeyDelete();
    bool KeyF2();
    // Leaving the field: what was typed is shown reformatted.
    void DoExit();
    void TextEdited(const QString& Value) override;

    void SetControlOptions(TOrvControlOptions Value) override;
    // A value element's own "Min" and "Max", when it has them, become the
    // bounds before it is read.
    void SetXMLNode(TXMLNode* Value) override;
    void NodeChanged(TXMLNode* Sender) override;
    bool XMLSave() override;
    // The context of a key for this field with the widget's text,
    // selection and caret.
    TOrvNumberKeyContext KeyContext(const QString& Text, int SelStart, int SelLength, int Caret,
                                    bool ReadOnly) const;
    int CurrentDecimals() const { return FDisplaySIUnit ? FDecimalsSI : FDecimalsIP; }

protected:
    void Change() override;
    void RefreshRequiredSignal() override;
    void Init() override;
    void ReadValueElement(TXMLElementVokelle& Element) override;
    void ReadPlainNode(TXMLNode& Node) override;
    TOrvCtrlValue ValueToSave() const override;
    bool AlternateMode() const override { return FModePEBC; }
    TOrvControlOption ResolveShownOption() override;
    bool MustRefresh(TOrvControlOption Option) const override;
    bool OptionLook(TOrvControlOption Option, TOrvControlLook& Look) override;
    void AfterLook(TOrvControlOption Option) override;

private:
    double Bounded(double Number) const;
    double ToShown(double Stored) const { return FDisplaySIUnit ? (Stored - FOffset) / FConversion : Stored; }
    double FromShown(double Shown) const { return FDisplaySIUnit ? Shown * FConversion + FOffset : Shown; }
    QString NumberText(double Number) const;
    // What Value would read, without storing it.
    double PeekValue() const;
    void StoreIP(double Value, bool Save);
    void ShowUnit();

    TOrvLabelControl* FUnitLabel = nullptr;
    int FDecimalsIP = 0;
    int FDecimalsSI = 0;
    double FDefaultNumber = 0;
    double FMinValue = -1.7e308;
    double FMaxValue = 1.7e308;
    bool FPositiveOnly = false;
    double FValue = 0;
    QString FUnitIP;
    QString FUnitSI;
    bool FDisplaySIUnit = false;
    double FConversion = 1.0;
    double FOffset = 0.0;
    TUnitChangingEvent FOnUnitChanging;
    bool FFormatValue = true;
    TOrvEditNumberState FState = TOrvEditNumberState::ensNumberEdition;
    bool FNumberRequired = false;
    TOrvColor FNumberRequiredColor = clRed;
    double FSignalRequiredOnValue = 0;
    bool FSaveAsText = false;
    bool FModePEBC = false;
    bool FShowModified = false;
    double FDefModifiedValue = 0;
    bool FDefModified = false;

    bool FModified = false;
    bool FModifiedInSI = false;
    bool FInExit = false;
    bool FTyped = false;  // since the field was entered
    bool FChangingUnit = false;
    bool FReloaded = true;
    bool FWritingMod = false;
    int FSaveCount = 0;
    double FSaveNumber = 0;
    TOrvControlOption FUnderlying = TOrvControlOption::coUndefined;
};
