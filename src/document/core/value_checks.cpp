/*
 * Brings stored settings into a valid, uniform form, working directly on the element passed in.
 * The numeric checks read the current value with a default, clamp it, write it and report the
 * direction by comparing the number read back with the one before. The list checks resolve an
 * identifier through the host's lists, write the number first and derive the description from it
 * afterwards. The last functions round numbers and order nodes by their identifier text.
 */
#include "document/core/value_checks.h"

#include "document/core/document_dialogs.h"
#include "document/core/document_host.h"
#include "document/core/item_list.h"
#include "document/core/project_routines.h"
#include "framework/base/orv_exception.h"
#include "framework/base/var_convert.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace
{

// All bits but bit 22: a stored 4194309 (4194304 + 5) becomes identifier 5.
constexpr int FlagBit22Mask = static_cast<int>(0xFFBFFFFFu);

double Clamp(double Value, double Lower, double Upper)
{
    // Upper is applied last, so it wins over a Lower above it.
    return std::min(std::max(Value, Lower), Upper);
}

// Tells only the direction of the change; two numbers that do not compare, such as NaN, count as
// kept.
TValueCheckResult Compare(double After, double Before)
{
    if (After < Before)
        return vcrLowered;
    if (After > Before)
        return vcrRaised;
    return vcrKept;
}

// Empties an existing number only; an element without the node does not gain one.
void ClearNumber(IXMLElementVokelle& Element)
{
    if (TXMLNode* number = Element.FindChildNode(u"ValueDouble"))
        number->SetText(QString());
}

// A missing host is reported like a missing list. The reference belongs to the host's list, so
// callers must not keep it.
TOrvItemList& ListNamed(const QString& ListName)
{
    IOrvDocumentHost* host = OrvDocumentHost();
    TOrvItemList* list = host ? host->GetListByName(ListName) : nullptr;
    if (!list)
        throw EOrvException(QStringLiteral("Liste ") + ListName + QStringLiteral(" non existante"));
    return *list;
}

// Reads the identifier back from the element, so it must run after the number has been written. An
// identifier unknown to the list raises from GetItemByID.
void WriteDescription(IXMLElementVokelle& Element, const TOrvItemList& List)
{
    Element.Set_Value(List.GetItemByID(Element.ValueAsInteger(0)).Description);
}

}  // namespace

TValueCheckResult ClampElementValue(IXMLElementVokelle& Element, bool RecordDefault, double Default,
                                    double Lower, double Upper)
{
    // Recorded before clamping, so the default keeps the number as it was found: 20 with bounds 0
    // to 10 records 20, while the value goes on to be clamped to 10.
    if (RecordDefault && !Element.HasDefModValueDouble()) {
        Element.Set_DefModValueDouble(Element.ValueAsDouble(Default));
        Element.Set_Mod(false);
    }
    const double before = Element.ValueAsDouble(Default);
    const double clamped = Clamp(before, Lower, Upper);
    // A stored text that is already the clamped number's is written again
    // to no effect, and read back as it was: nothing changes. Subclasses
    // keep siblings in step on every write, so they always write.
    if (typeid(Element) == typeid(TXMLElementVokelle) && std::isfinite(clamped) &&
        Element.FindChildText(u"ValueDouble") == FloatToPointStr(clamped))
        return vcrKept;
    Element.Set_ValueDouble(clamped);
    // Compares what the element now returns, not the clamped number, since a subclass may handle
    // the write in its own way.
    return Compare(Element.Get_ValueDouble(), before);
}

TValueCheckResult ClampPEBCValue(IXMLElementVokelle& Element, double Default, double Lower, double Upper)
{
    const double before = Element.PEBCValueAsDouble(Default);
    Element.Set_PEBCValueDouble(Clamp(before, Lower, Upper));
    return Compare(Element.Get_PEBCValueDouble(), before);
}

TValueCheckResult ClampElementDate(IXMLElementVokelle& Element, double Default, double Lower, double Upper)
{
    const double before = Element.ValueAsDouble(Default);
    Element.Set_ValueDouble(Clamp(before, Lower, Upper));
    const TValueCheckResult result = Compare(Element.Get_ValueDouble(), before);
    // The text is made from the number read back, so "Value" and "ValueDouble" name the same day.
    Element.Set_Value(DateToDottedText(Element.Get_ValueDouble()));
    return result;
}

TValueCheckResult NormalizeElementBoolean(IXMLElementVokelle& Element, bool Default)
{
    // Emptied before the value is read, so the reading below meets an element whose number is
    // already empty.
    ClearNumber(Element);
    Element.Set_ValueBoolean(Element.ValueAsBoolean(Default));
    return vcrKept;
}

TValueCheckResult ClampElementInteger(IXMLElementVokelle& Element, int Default, int Lower, int Upper)
{
    ClearNumber(Element);
    const int before = Element.ValueAsInteger(Default);
    Element.Set_Value(QString::number(std::min(std::max(before, Lower), Upper)));
    const int after = Element.ValueAsInteger(0);
    // With bounds 1 to 10, a stored 12 is written as 10 and reported as lowered; an empty element
    // with Default 0 becomes 1 and is reported as raised.
    if (before > after)
        return vcrLowered;
    if (before < after)
        return vcrRaised;
    return vcrKept;
}

TValueCheckResult FillElementText(IXMLElementVokelle& Element, const QString& Default)
{
    Element.Set_Value(Element.ValueAsString(Default));
    return vcrKept;
}

void ClampWithDefault(IXMLElementVokelle& Element, double Default, double Lower, double Upper)
{
    ClampWithLookup(Element, true, Default, Lower, Upper);
}

void ClampWithLookup(IXMLElementVokelle& Element, bool RecordDefault, double Default, double Lower,
                     double Upper)
{
    // A negative default marks a failed lookup, so Lower stands in for it: with -1 and bounds 0 to
    // 10 an empty number becomes 0, and RecordDefault is ignored.
    if (Default < 0)
        ClampElementValue(Element, false, Lower, Lower, Upper);
    else
        ClampElementValue(Element, RecordDefault, Default, Lower, Upper);
}

double Round2(double Value)
{
    // nearbyint follows the current rounding mode, by default halves to even: 2.125 becomes 212.5,
    // then 212, then 2.12.
    return std::nearbyint(Value * 100) / 100;
}

TValueCheckResult CheckListChoice(IXMLElementVokelle& Element, const QString& ListName, int Default,
                                  const QString& Caption)
{
    const TOrvItemList& list = ListNamed(ListName);
    // The mask applies to Default too when the element is empty, but the fallback below writes
    // Default unmasked.
    const int id = Element.ValueAsInteger(Default) & FlagBit22Mask;
    TValueCheckResult result = vcrKept;
    const int index = list.IndexOfID(id);
    if (index < 0) {
        Element.Set_ValueDouble(Default);
        result = vcrListDefault;
    } else {
        const TOrvItemOfList entry = list.GetItem(index);
        if (!entry.IsReplaced()) {
            Element.Set_ValueDouble(id);
        } else {
            const QString quote = QStringLiteral("\"");
            // The message is built before the number changes, so a replacement identifier that is
            // not in the list raises while the element still holds its old choice.
            ShowMessageDlg(QStringLiteral("Le choix pour ") + quote + entry.Description + quote +
                               QStringLiteral(" comme ") + Caption +
                               QStringLiteral(" n'existe plus, il a été remplacé par ") + quote +
                               list.GetItemByID(entry.ReplacedByID).Description + quote,
                           TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
            Element.Set_ValueDouble(entry.ReplacedByID);
        }
    }
    WriteDescription(Element, list);
    return result;
}

TValueCheckResult CheckListChoiceOrDefault(IXMLElementVokelle& Element, const QString& ListName,
                                           bool KeepUnset)
{
    const TOrvItemList& list = ListNamed(ListName);
    int id = Element.ValueAsInteger(list.DefaultID());
    // -1 has all bits set, and masking would turn it into -4194305, so the test for an unset
    // choice below could no longer recognise it.
    if (id != -1)
        id &= FlagBit22Mask;
    // Returns before the description is written, so "Value" stays as it is too.
    if (id == -1 && KeepUnset)
        return vcrKept;
    TValueCheckResult result = vcrKept;
    const int index = list.IndexOfID(id);
    // Without KeepUnset an unset -1 also ends up here, unless the list has an entry with that
    // identifier.
    if (index < 0) {
        Element.Set_ValueDouble(list.DefaultID());
        result = vcrListDefault;
    } else {
        const TOrvItemOfList entry = list.GetItem(index);
        // A number with the flag bit, a fraction or no number at all is
        // rewritten as the bare identifier.
        if (entry.IsReplaced())
            Element.Set_ValueDouble(entry.ReplacedByID);
        else if (Element.ValueAsDouble(-9999) != id || Element.IsEmpty())
            Element.Set_ValueDouble(id);
    }
    WriteDescription(Element, list);
    return result;
}

int CompareAddInfoContentByID(const TXMLNode& A, const TXMLNode& B)
{
    // Only a to z are folded, so accented letters compare by their own code. A node without "ID"
    // gives an empty text and sorts first.
    const auto idOf = [](const TXMLNode& node) {
        const TXMLNode* id = node.FindChildNode(u"ID");
        QString text = id ? id->Text() : QString();
        for (QChar& c : text)
            if (c >= u'a' && c <= u'z')
                c = QChar(c.unicode() - u'a' + u'A');
        return text;
    };
    return idOf(A).compare(idOf(B));
}

int RoundToInteger(double Value)
{
    const double rounded = std::nearbyint(Value);
    // Written as a negated range test so that NaN, which fails both comparisons, raises as well.
    // It must come before the cast, whose result is undefined outside the range. 2147483647.4
    // rounds down and passes, 2147483647.5 rounds up and raises.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw ERangeError();
    return static_cast<int>(rounded);
}
