#pragma once

#include "document/core/xml_node.h"

#include <QString>

#include <functional>

class TStringList;

// A change handler and the object it belongs to, so that an object going
// away removes its own handler and no other.
struct TNotifyEvent
{
    std::function<void(TXMLNode* Sender)> Code;
    const void* Owner = nullptr;

    explicit operator bool() const { return static_cast<bool>(Code); }
};

// The leaf of almost every setting of a project document: one element with
// the value as text ("Value") and as number ("ValueDouble"), the same pair
// for the federal programme ("PEBCValue", "PEBCValueDouble"), its defaults
// ("DefMod" attributes), bounds ("Min", "Max") and user flags ("Mod",
// "PropChanged"). Reading never creates a missing child; writing does.
// Numbers are written with "." whatever the locale and read in both forms.
// A handler is called after the XML is written, with the element as
// sender; one handler per event, a new one replaces the old.
class TXMLElementVokelle : public TXMLNode
{
public:
    // The number that stands for an empty "ValueDouble" where an operation
    // must tell empty from stored; never written.
    static constexpr double EmptyNumber = -999;

    int Get_Validated() const;
    QString Get_NameDisplay() const;
    QString Get_Value() const;
    double Get_ValueDouble() const;
    QString Get_PEBCValue() const;
    double Get_PEBCValueDouble() const;
    int Get_ValueInteger() const { return ValueAsInteger(0); }
    bool Get_ValueBoolean() const { return ValueAsBoolean(false); }
    int Get_PEBCValueInteger() const { return PEBCValueAsInteger(0); }
    bool Get_PEBCValueBoolean() const { return PEBCValueAsBoolean(false); }
    bool Get_PropChanged() const;
    int Get_PropChangedMask() const;
    // The smallest positive double when absent or empty.
    double Get_Min() const;
    // 1.7e308 when absent or empty.
    double Get_Max() const;
    bool Get_HasMin() const;
    bool Get_HasMax() const;
    double Get_RawValueDouble() const { return Get_ValueDouble(); }
    double Get_RawPEBCValueDouble() const { return Get_PEBCValueDouble(); }
    double Get_DefModValueDouble() const;

    void Set_Validated(int value);
    void Set_NameDisplay(const QString& value);
    // Raises OnChange when the text changes other than in the case of the
    // letters A to Z.
    virtual void Set_Value(const QString& value);
    // Raises OnChange when the number changes beyond the tolerance; with a
    // number default recorded it also sets "Mod" (a second OnChange).
    virtual void Set_ValueDouble(double value);
    // Into "Value", not "ValueDouble"; OnChange always.
    void Set_ValueInteger(int value);
    // "1" or "0" into "Value"; OnChange always.
    virtual void Set_ValueBoolean(bool value);
    // false removes the attribute.
    void Set_PropChanged(bool value);
    void Set_PropChangedMask(int value);
    virtual void Set_PEBCValue(const QString& value);
    // OnPEBCChange when the number differs at all.
    virtual void Set_PEBCValueDouble(double value);
    void Set_Min(double value);
    void Set_Max(double value);
    // No change test, "Mod" untouched; the event always.
    void Set_RawValueDouble(double value);
    void Set_RawPEBCValueDouble(double value);
    // Records a number default; a value that follows defaults, or an empty
    // one, takes it.
    void Set_DefModValueDouble(double value);
    void Set_Mod(bool value);  // OnChange always
    bool Get_Mod() const;

    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
    void ClearOnChange(const void* owner);
    const TNotifyEvent& GetOnPEBCChange() const { return FOnPEBCChange; }
    void SetOnPEBCChange(TNotifyEvent handler) { FOnPEBCChange = std::move(handler); }
    void ClearOnPEBCChange(const void* owner);

    QString Get_DefModValue() const;
    // Records a text default; a value that follows defaults takes it.
    void Set_DefModValue(const QString& value);
    bool HasDefModValue() const;
    bool HasDefModValueDouble() const;
    bool HasDefault() const;
    bool HasMod() const;

    // Whole days of ValueAsDouble.
    double ValueAsDate(double defVal) const;
    double ValueAsDouble(double defVal) const;
    QString ValueAsString(const QString& defVal) const;
    // "ValueDouble" rounded (halves to even); when that gives `defVal`,
    // "Value" read as a whole number.
    int ValueAsInteger(int defVal) const;
    bool ValueAsBoolean(bool defVal) const;
    double PEBCValueAsDouble(double defVal) const;
    int PEBCValueAsInteger(int defVal) const;
    bool PEBCValueAsBoolean(bool defVal) const;
    // The list identifier: the low 16 bits of ValueAsInteger(0). The
    // argument is not used.
    int ValueAsId(int defVal = 0) const;
    bool IsSameId(int Value) const;
    // "Value" is empty, whatever "ValueDouble" holds.
    bool IsEmpty() const;
    // "ValueDouble"/"Def", 0 when absent.
    double GetDefault() const;
    // The stored number, else the first template default present: "Exist",
    // "New", "Def" for an existing building, "New", "Exist", "Def" otherwise.
    double GetValueOrDefault(bool ForExisting) const;

    // The four values of `Source` written as they stand ("Mod" untouched),
    // then OnChange and OnPEBCChange.
    void CopyValuesFrom(const TXMLNode& Source);
    void SetValues(const QString& Value, double ValueDouble);
    void SetAllValues(const QString& Value, const QString& PEBCValue, double ValueDouble,
                      double PEBCValueDouble);
    // 1 when the stored number changed, else 0. The bounds apply Upper
    // first, so Lower wins when Lower > Upper.
    int ChangeByPercent(double Percent, double Lower, double Upper);
    int ChangeByAmount(double Delta, double Lower, double Upper);
    int AverageWith(double Number);
    // Moves a list choice to the entry of `Table` ("id=number" lines, user
    // number format) nearest the current entry's number changed by Percent
    // per cent (first of equals wins); Percent then holds the change
    // reached, as a fraction (0 when the current entry's number is 0).
    // Raises EConvertError when the current ID is not in the table or a
    // number is not a number, before anything changes.
    int StepToNearest(const TStringList& Table, double& Percent);

protected:
    void RaiseOnChange();
    void RaiseOnPEBCChange();

private:
    QString ChildValue(QStringView tag) const;
    void WriteChild(QStringView tag, const QString& text);
    int ChangeTo(double target, double Lower, double Upper);

    TNotifyEvent FOnChange;
    TNotifyEvent FOnPEBCChange;
};
using IXMLElementVokelle = TXMLElementVokelle;
