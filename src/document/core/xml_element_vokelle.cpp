/*
 * Gives typed access to an element whose value lives in child elements: a text in Value, a number
 * in ValueDouble, and a second such pair under the PEBC tags. Getters read the text afresh and
 * fall back to a default; setters write first and raise the change event afterwards, so that
 * handlers read the new state. The DefMod attribute on a value child holds a default, and Mod on
 * the element itself decides whether a new default replaces the value. The adjusting methods at
 * the end compute a number and store it through Set_ValueDouble, so they share its change test and
 * its handling of Mod.
 */
#include "document/core/xml_element_vokelle.h"

#include "document/core/template_defaults.h"
#include "framework/base/number_format.h"
#include "framework/base/plain_text.h"
#include "framework/base/string_list.h"
#include "framework/base/var_convert.h"

#include <cmath>
#include <limits>

namespace
{

const QString TagValue = QStringLiteral("Value");
const QString TagValueDouble = QStringLiteral("ValueDouble");
const QString TagPEBCValue = QStringLiteral("PEBCValue");
const QString TagPEBCValueDouble = QStringLiteral("PEBCValueDouble");
const QString TagValidated = QStringLiteral("Validated");
const QString TagNameDisplay = QStringLiteral("NameDisplay");
const QString AttrDefMod = QStringLiteral("DefMod");
const QString AttrMod = QStringLiteral("Mod");
const QString AttrPropChanged = QStringLiteral("PropChanged");
const QString AttrPropChangedMask = QStringLiteral("PropChangedMask");
const QString AttrMin = QStringLiteral("Min");
const QString AttrMax = QStringLiteral("Max");

constexpr double NoMin = std::numeric_limits<double>::denorm_min();
constexpr double NoMax = 1.7e308;

// Empty text becomes an invalid QVariant, so a missing child and an empty one reach the
// conversions as the same "no value".
QVariant Variant(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

double ReadNumber(const QString& text, double defVal)
{
    return VarToFloatDef(Variant(text), defVal);
}

int ReadInteger(const QString& text, int defVal)
{
    return VarToIntDef(Variant(text), defVal);
}

bool ReadBoolean(const QString& text, bool defVal)
{
    return VarToBoolDef(Variant(text), defVal);
}

// Bounds are read in "." or "," form, whatever the locale: a French file's
// "12,5" must not become 125 under a locale that groups with ",".
double ReadBound(const QString& text, double defVal)
{
    QString clean = detail::TrimBlanks(text);
    clean.replace(u',', u'.');
    double value = 0;
    return !clean.isEmpty() && TryStrToFloat(clean, value) ? value : defVal;
}

// The tolerance is relative to the smaller magnitude with a floor of 1e-12: about 1e-9 between
// values near 1000, and 1e-12 when either is 0. Rewriting a number after a rounding difference
// thus counts as no change.
bool ChangedBeyondTolerance(double a, double b)
{
    return std::fabs(a - b) > std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
}

[[noreturn]] void RaiseNotNumber(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' n'est pas une valeur numérique valide").arg(text));
}

// Table entries are read in the user's number format, unlike the bounds, which ignore the locale.
// An entry that is no number raises.
double TableNumber(const TStringList& Table, int index)
{
    const QString text = Table.ValueFromIndex(index);
    double value = 0;
    if (!TryStrToFloat(text, value, gUserFormatSettings))
        RaiseNotNumber(text);
    return value;
}

void Fire(const TNotifyEvent& event, TXMLNode* sender)
{
    // A copy: the handler may replace itself, or delete the element.
    const std::function<void(TXMLNode*)> code = event.Code;
    if (code)
        code(sender);
}

}  // namespace

QString TXMLElementVokelle::ChildValue(QStringView tag) const
{
    return FindChildText(tag);
}

void TXMLElementVokelle::WriteChild(QStringView tag, const QString& text)
{
    SetChildText(tag, text);
}

void TXMLElementVokelle::RaiseOnChange()
{
    Fire(FOnChange, this);
}

void TXMLElementVokelle::RaiseOnPEBCChange()
{
    Fire(FOnPEBCChange, this);
}

// Clears the handler only for the owner that set it, so an owner going away cannot remove a
// handler someone else has put in since.
void TXMLElementVokelle::ClearOnChange(const void* owner)
{
    if (FOnChange.Owner == owner)
        FOnChange = {};
}

void TXMLElementVokelle::ClearOnPEBCChange(const void* owner)
{
    if (FOnPEBCChange.Owner == owner)
        FOnPEBCChange = {};
}

int TXMLElementVokelle::Get_Validated() const
{
    return ReadInteger(ChildValue(TagValidated), 0);
}

QString TXMLElementVokelle::Get_NameDisplay() const
{
    return ChildValue(TagNameDisplay);
}

QString TXMLElementVokelle::Get_Value() const
{
    return ChildValue(TagValue);
}

double TXMLElementVokelle::Get_ValueDouble() const
{
    return ValueAsDouble(0);
}

QString TXMLElementVokelle::Get_PEBCValue() const
{
    return ChildValue(TagPEBCValue);
}

double TXMLElementVokelle::Get_PEBCValueDouble() const
{
    return PEBCValueAsDouble(0);
}

bool TXMLElementVokelle::Get_PropChanged() const
{
    return ReadBoolean(Attribute(AttrPropChanged), false);
}

int TXMLElementVokelle::Get_PropChangedMask() const
{
    return ReadInteger(Attribute(AttrPropChangedMask), 0);
}

double TXMLElementVokelle::Get_Min() const
{
    return ReadBound(Attribute(AttrMin), NoMin);
}

double TXMLElementVokelle::Get_Max() const
{
    return ReadBound(Attribute(AttrMax), NoMax);
}

// Tests for text, not for a number: a Min that cannot be read still counts as present, while
// Get_Min answers NoMin.
bool TXMLElementVokelle::Get_HasMin() const
{
    return !Attribute(AttrMin).isEmpty();
}

bool TXMLElementVokelle::Get_HasMax() const
{
    return !Attribute(AttrMax).isEmpty();
}

// The default is an attribute of the ValueDouble child, not of this element. Missing child and
// stored 0 both give 0; HasDefModValueDouble tells them apart.
double TXMLElementVokelle::Get_DefModValueDouble() const
{
    const TXMLNode* child = FindChildNode(TagValueDouble);
    return child ? ReadNumber(child->Attribute(AttrDefMod), 0) : 0;
}

void TXMLElementVokelle::Set_Validated(int value)
{
    WriteChild(TagValidated, QString::number(value));
}

void TXMLElementVokelle::Set_NameDisplay(const QString& value)
{
    WriteChild(TagNameDisplay, value);
}

void TXMLElementVokelle::Set_Value(const QString& value)
{
    // The old text has to be taken before the write, or the comparison would see the new text
    // twice.
    const QString old = ValueAsString(QString());
    WriteChild(TagValue, value);
    if (!detail::SameTextAscii(old, value))
        RaiseOnChange();
}

// The number is written even when it counts as unchanged; only Mod and the event depend on the
// tolerance. Going from 5 to 5 is silent, from 5 to 6 raises the event.
void TXMLElementVokelle::Set_ValueDouble(double value)
{
    const double old = ValueAsDouble(0);
    WriteChild(TagValueDouble, FloatToPointStr(value));
    const bool changed = ChangedBeyondTolerance(old, value);
    // A changed number that has a default is marked as modified, which keeps later defaults from
    // replacing it. Set_Mod raises the event too, so handlers can run twice for one call.
    if (changed && HasDefModValueDouble())
        Set_Mod(true);
    if (changed)
        RaiseOnChange();
}

// Writes the Value text, not ValueDouble, and raises the event without comparing.
void TXMLElementVokelle::Set_ValueInteger(int value)
{
    WriteChild(TagValue, QString::number(value));
    RaiseOnChange();
}

void TXMLElementVokelle::Set_ValueBoolean(bool value)
{
    WriteChild(TagValue, value ? QStringLiteral("1") : QStringLiteral("0"));
    RaiseOnChange();
}

void TXMLElementVokelle::Set_PropChanged(bool value)
{
    // False is stored as a missing attribute, which Get_PropChanged reads as false.
    if (value)
        SetAttribute(AttrPropChanged, QStringLiteral("1"));
    else
        RemoveAttribute(AttrPropChanged);
}

void TXMLElementVokelle::Set_PropChangedMask(int value)
{
    SetAttribute(AttrPropChangedMask, QString::number(value));
}

void TXMLElementVokelle::Set_PEBCValue(const QString& value)
{
    const QString old = Get_PEBCValue();
    WriteChild(TagPEBCValue, value);
    if (!detail::SameTextAscii(old, value))
        RaiseOnPEBCChange();
}

// Compares exactly, without the tolerance of Set_ValueDouble, and leaves Mod alone.
void TXMLElementVokelle::Set_PEBCValueDouble(double value)
{
    const double old = Get_PEBCValueDouble();
    WriteChild(TagPEBCValueDouble, FloatToPointStr(value));
    if (old != value)
        RaiseOnPEBCChange();
}

void TXMLElementVokelle::Set_Min(double value)
{
    SetAttribute(AttrMin, FloatToPointStr(value));
}

void TXMLElementVokelle::Set_Max(double value)
{
    SetAttribute(AttrMax, FloatToPointStr(value));
}

// Raises the event even for an equal number and does not touch Mod, which makes it fit for storing
// a default.
void TXMLElementVokelle::Set_RawValueDouble(double value)
{
    WriteChild(TagValueDouble, FloatToPointStr(value));
    RaiseOnChange();
}

void TXMLElementVokelle::Set_RawPEBCValueDouble(double value)
{
    WriteChild(TagPEBCValueDouble, FloatToPointStr(value));
    RaiseOnPEBCChange();
}

void TXMLElementVokelle::Set_DefModValueDouble(double value)
{
    ChildNode(TagValueDouble)->SetAttribute(AttrDefMod, FloatToPointStr(value));
    // Asking with EmptyNumber as the fallback tells a missing or unreadable number from a stored
    // one.
    const bool stored = ValueAsDouble(EmptyNumber) != EmptyNumber;
    if (!HasMod() && stored)
        Set_Mod(Get_DefModValueDouble() == Get_ValueDouble());
    // With Mod off, or no number stored, the value follows the default. The raw setter is needed:
    // DefMod is present by now, so Set_ValueDouble would take the new number for a modification
    // and turn Mod on.
    if (!Get_Mod() || ValueAsDouble(EmptyNumber) == EmptyNumber)
        Set_RawValueDouble(value);
    RaiseOnChange();
}

void TXMLElementVokelle::Set_Mod(bool value)
{
    SetAttribute(AttrMod, value ? QStringLiteral("1") : QStringLiteral("0"));
    RaiseOnChange();
}

bool TXMLElementVokelle::Get_Mod() const
{
    return ReadBoolean(Attribute(AttrMod), false);
}

QString TXMLElementVokelle::Get_DefModValue() const
{
    const TXMLNode* child = FindChildNode(TagValue);
    return child ? child->Attribute(AttrDefMod) : QString();
}

void TXMLElementVokelle::Set_DefModValue(const QString& value)
{
    ChildNode(TagValue)->SetAttribute(AttrDefMod, value);
    if (!HasMod())
        Set_Mod(Get_Value() == Get_DefModValue());
    // As with the number, a text that is not marked as modified follows its default.
    if (!Get_Mod())
        Set_Value(value);
    RaiseOnChange();
}

bool TXMLElementVokelle::HasDefModValue() const
{
    const TXMLNode* child = FindChildNode(TagValue);
    return child && child->HasAttribute(AttrDefMod);
}

bool TXMLElementVokelle::HasDefModValueDouble() const
{
    const TXMLNode* child = FindChildNode(TagValueDouble);
    return child && child->HasAttribute(AttrDefMod);
}

bool TXMLElementVokelle::HasDefault() const
{
    return HasDefModValueDouble() || HasDefModValue();
}

// Tells a Mod that was never decided from one stored as "0"; Get_Mod reads both as false.
bool TXMLElementVokelle::HasMod() const
{
    return HasAttribute(AttrMod);
}

// Drops the fraction, so 45000.75 gives 45000; the default is truncated as well.
double TXMLElementVokelle::ValueAsDate(double defVal) const
{
    return std::trunc(ValueAsDouble(defVal));
}

double TXMLElementVokelle::ValueAsDouble(double defVal) const
{
    return ReadNumber(ChildValue(TagValueDouble), defVal);
}

QString TXMLElementVokelle::ValueAsString(const QString& defVal) const
{
    const QString text = ChildValue(TagValue);
    return text.isEmpty() ? defVal : text;
}

// ValueDouble comes first and Value is the fallback. With no ValueDouble and "7" in Value the
// result is 7. A ValueDouble equal to defVal looks the same as a missing one, so Value is
// consulted then too.
int TXMLElementVokelle::ValueAsInteger(int defVal) const
{
    const int number = ReadInteger(ChildValue(TagValueDouble), defVal);
    return number == defVal ? ReadInteger(ChildValue(TagValue), defVal) : number;
}

bool TXMLElementVokelle::ValueAsBoolean(bool defVal) const
{
    return ReadBoolean(ChildValue(TagValue), defVal);
}

double TXMLElementVokelle::PEBCValueAsDouble(double defVal) const
{
    return ReadNumber(ChildValue(TagPEBCValueDouble), defVal);
}

int TXMLElementVokelle::PEBCValueAsInteger(int defVal) const
{
    const int number = ReadInteger(ChildValue(TagPEBCValueDouble), defVal);
    return number == defVal ? ReadInteger(ChildValue(TagPEBCValue), defVal) : number;
}

bool TXMLElementVokelle::PEBCValueAsBoolean(bool defVal) const
{
    return ReadBoolean(ChildValue(TagPEBCValue), defVal);
}

// Keeps the low 16 bits: a stored 65537 gives 1. The default is ignored, and an element without a
// number has the id 0.
int TXMLElementVokelle::ValueAsId(int /*defVal*/) const
{
    return ValueAsInteger(0) & 0xFFFF;
}

bool TXMLElementVokelle::IsSameId(int Value) const
{
    return Value == ValueAsId();
}

// Looks at the Value text alone; an element holding just a ValueDouble counts as empty.
bool TXMLElementVokelle::IsEmpty() const
{
    return ChildValue(TagValue).isEmpty();
}

// Reads the Def attribute, which is separate from the DefMod used by Get_DefModValueDouble.
double TXMLElementVokelle::GetDefault() const
{
    const TXMLNode* child = FindChildNode(TagValueDouble);
    return child ? ReadNumber(child->Attribute(QStringLiteral("Def")), 0) : 0;
}

// A number in the text wins over the default attributes, and blanks count as no text. Without a
// ValueDouble child there is nowhere to find a default, so the result is 0.
double TXMLElementVokelle::GetValueOrDefault(bool ForExisting) const
{
    const TXMLNode* child = FindChildNode(TagValueDouble);
    if (!child)
        return 0;
    if (!detail::TrimmedBlanks(child->Text()).isEmpty())
        return Get_ValueDouble();
    const std::optional<QString> text = PickDefaultAttribute(*child, !ForExisting);
    return text ? ReadNumber(*text, 0) : 0;
}

// A child missing in the source is written as empty text, so no old value survives here.
// Attributes such as Mod and DefMod are not copied. Writing directly instead of through the
// setters gives one event of each kind, after all four values are in place.
void TXMLElementVokelle::CopyValuesFrom(const TXMLNode& Source)
{
    for (const QString& tag : {TagValue, TagValueDouble, TagPEBCValue, TagPEBCValueDouble}) {
        const TXMLNode* child = Source.FindChildNode(tag);
        WriteChild(tag, child ? child->Text() : QString());
    }
    RaiseOnChange();
    RaiseOnPEBCChange();
}

// Each setter raises its own event, so a handler called for the text still reads the old number.
void TXMLElementVokelle::SetValues(const QString& Value, double ValueDouble)
{
    Set_Value(Value);
    Set_ValueDouble(ValueDouble);
}

void TXMLElementVokelle::SetAllValues(const QString& Value, const QString& PEBCValue, double ValueDouble,
                                      double PEBCValueDouble)
{
    Set_Value(Value);
    Set_ValueDouble(ValueDouble);
    Set_PEBCValue(PEBCValue);
    Set_PEBCValueDouble(PEBCValueDouble);
}

// Limits the target, stores it and returns 1 when the number read back differs from the old one,
// else 0. The lower bound is applied last and wins if the bounds cross.
int TXMLElementVokelle::ChangeTo(double target, double Lower, double Upper)
{
    const double old = Get_ValueDouble();
    if (target > Upper)
        target = Upper;
    if (target < Lower)
        target = Lower;
    Set_ValueDouble(target);
    return Get_ValueDouble() != old ? 1 : 0;
}

// Percent is a relative change: 10 turns 200 into 220 and -25 turns it into 150, before the limits
// apply.
int TXMLElementVokelle::ChangeByPercent(double Percent, double Lower, double Upper)
{
    return ChangeTo(Get_ValueDouble() * (Percent / 100 + 1), Lower, Upper);
}

int TXMLElementVokelle::ChangeByAmount(double Delta, double Lower, double Upper)
{
    return ChangeTo(Get_ValueDouble() + Delta, Lower, Upper);
}

// Stores the mean of the old number and the given one: 10 with 20 gives 15.
int TXMLElementVokelle::AverageWith(double Number)
{
    const double old = Get_ValueDouble();
    Set_ValueDouble((old + Number) / 2);
    return Get_ValueDouble() != old ? 1 : 0;
}

// The element holds the name of a table entry, and the step goes to the entry whose number is
// nearest the scaled one. With 1=10, 2=20, 3=30, a stored 1 and Percent 80, the target is 18, so 2
// is stored and the result is 1.
int TXMLElementVokelle::StepToNearest(const TStringList& Table, double& Percent)
{
    const QString key = QString::number(ValueAsInteger(0));
    const int keyIndex = Table.IndexOfName(key);
    if (keyIndex < 0)
        throw EConvertError(QStringLiteral("'%1' n'est pas dans la table").arg(key));
    const double a = TableNumber(Table, keyIndex);
    const double target = (Percent / 100 + 1) * a;
    int best = keyIndex;
    double bestDiff = NoMax;
    for (int i = 0; i < Table.Count(); ++i) {
        const double d = std::fabs(TableNumber(Table, i) - target);
        // The strict comparison keeps the earlier entry on a tie.
        if (d < bestDiff) {
            best = i;
            bestDiff = d;
        }
    }
    const QString bestName = Table.Names(best);
    // The name is converted before the store, so a table with a bad name or number raises while
    // the element is still unchanged.
    int bestId = 0;
    if (!TryStrToInt(bestName, bestId))
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière valide").arg(bestName));
    Set_ValueDouble(bestId);
    Percent = a == 0 ? 0 : (TableNumber(Table, best) - a) / a;
    return bestName != key ? 1 : 0;
}
