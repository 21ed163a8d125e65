/*
 * Reads and writes control options packed as bits into the integer value of an XML element, with
 * one class for an HVAC system and one for the heating plant. The getters go through GetBits,
 * which moves the options of older files to their present places on each read and leaves the
 * stored text alone. The setters start from the stored integer, change their own bits and write
 * the whole number back. For an HVAC system, Set_Value can also set bit 6 on a second system.
 */
#include "document/core/regulation_bits.h"

#include "document/core/document_navigation.h"
#include "document/core/document_versions.h"

#include <algorithm>
#include <initializer_list>

namespace
{

constexpr int Bit(int n)
{
    // The shift is done unsigned so that n = 31 does not overflow a signed int; n must stay within
    // 0..31.
    return static_cast<int>(1u << n);
}

bool Has(int Bits, int n)
{
    return (Bits & Bit(n)) != 0;
}

int WithBit(int Bits, int n, bool Value)
{
    return Value ? (Bits | Bit(n)) : (Bits & ~Bit(n));
}

// Bits from `From` up move up by `Places`; the bits below stay.
int ShiftUpFrom(int Bits, int From, int Places)
{
    // With From 14 and Places 1, 16416 (bits 14 and 5) becomes 32800 (bits 15 and 5). The vacated
    // places read as 0, and bits pushed past 31 are lost.
    const unsigned bits = static_cast<unsigned>(Bits);
    const unsigned low = bits & ((1u << From) - 1u);
    return static_cast<int>(((bits & ~((1u << From) - 1u)) << Places) | low);
}

bool IsOlderThan41(const TXMLNode& Element)
{
    TXMLDocument* document = Element.OwnerDocument();
    TXMLNode* root = document ? document->DocumentElement() : nullptr;
    const TXMLNode* version = root ? root->FindChildNode(u"Version") : nullptr;
    return CompareVersion(version ? version->Text() : QString(), QStringLiteral("4.1"), false) == -1;
}

int IdOfChild(const TXMLNode* Owner, QStringView Tag)
{
    const auto* element = Owner ? Owner->FindChild<TXMLElementVokelle>(Tag) : nullptr;
    return element ? element->ValueAsId() : 0;
}

bool IsOneOf(int Kind, std::initializer_list<int> Kinds)
{
    return std::find(Kinds.begin(), Kinds.end(), Kind) != Kinds.end();
}

}  // namespace

// HVAC system regulation

int TXMLEC_CVC_Regulation::GetBits() const
{
    const int bits = ValueAsInteger(0);
    if (IsOlderThan41(*this) && IsOneOf(SystemKind(), {1218, 1220, 1222}))
        return ShiftUpFrom(bits, 14, 1);
    return bits;
}

int TXMLEC_CVC_Regulation::GetHighChoice() const
{
    const int bits = GetBits();
    // Bits 14 to 19 in order stand for these choices.
    const int choices[] = {0, 5, 1, 3, 2, 4};
    // The lowest set bit wins: 65536 (bit 16) gives 1. No bit set gives 0, the same as bit 14.
    for (int i = 0; i < 6; ++i)
        if (Has(bits, 14 + i))
            return choices[i];
    return 0;
}

bool TXMLEC_CVC_Regulation::GetBit11() const
{
    return Has(GetBits(), 11);
}

bool TXMLEC_CVC_Regulation::GetBit12() const
{
    return Has(GetBits(), 12);
}

// Bit 6 is the switch: while it is clear, bits 7 and 8 are ignored. With it set, bit 7 wins over
// bit 8, and neither of them gives 1.
int TXMLEC_CVC_Regulation::GetMidChoice() const
{
    const int bits = GetBits();
    if (!Has(bits, 6))
        return 1;
    if (Has(bits, 7))
        return 2;
    if (Has(bits, 8))
        return 3;
    return 1;
}

int TXMLEC_CVC_Regulation::GetLowChoice() const
{
    const int bits = GetBits();
    if (Has(bits, 1))
        return 1;
    if (Has(bits, 2))
        return 2;
    if (Has(bits, 3))
        return 3;
    return 1;
}

bool TXMLEC_CVC_Regulation::GetBit5() const
{
    return Has(GetBits(), 5);
}

// The table of bits is the inverse of the one in GetHighChoice, so both must change together.
// Choice 2 clears the group and sets bit 18, which reads back as 2.
void TXMLEC_CVC_Regulation::SetHighChoice(int Choice)
{
    // The bit of each choice 0..5.
    const int bitOfChoice[] = {14, 16, 18, 17, 19, 15};
    const int group = Bit(14) | Bit(15) | Bit(16) | Bit(17) | Bit(18) | Bit(19);
    int bits = ValueAsInteger(0);
    if (Choice >= 0 && Choice <= 5)
        bits = (bits & ~group) | Bit(bitOfChoice[Choice]);
    else
        bits &= ~(group & ~Bit(14));
    Set_ValueInteger(bits);
}

void TXMLEC_CVC_Regulation::SetBit11(bool Value)
{
    WriteBits(WithBit(ValueAsInteger(0), 11, Value));
}

void TXMLEC_CVC_Regulation::SetBit12(bool Value)
{
    WriteBits(WithBit(ValueAsInteger(0), 12, Value));
}

void TXMLEC_CVC_Regulation::SetMidChoice(int Choice)
{
    int bits = ValueAsInteger(0);
    switch (Choice) {
    case 0:
    case 1:
        // Bits 7 and 8 may stay set, since GetMidChoice does not look at them without bit 6.
        bits &= ~Bit(6);
        break;
    case 2:
        bits = (bits | Bit(6) | Bit(7)) & ~Bit(8);
        break;
    case 3:
        bits = (bits | Bit(6) | Bit(8)) & ~Bit(7);
        break;
    default:
        break;
    }
    WriteBits(bits);
}

void TXMLEC_CVC_Regulation::SetLowChoice(int Choice)
{
    const int group = Bit(1) | Bit(2) | Bit(3);
    int bits = ValueAsInteger(0);
    // 0 is stored as 1, so both set bit 1; clearing the group first leaves just one of the three
    // bits set.
    if (Choice >= 0 && Choice <= 3)
        bits = (bits & ~group) | Bit(std::max(Choice, 1));
    WriteBits(bits);
}

void TXMLEC_CVC_Regulation::SetBit5(bool Value)
{
    WriteBits(WithBit(ValueAsInteger(0), 5, Value));
}

int TXMLEC_CVC_Regulation::SystemKind() const
{
    return IdOfChild(ParentNode(), u"SystemType");
}

bool TXMLEC_CVC_Regulation::IsSystemKindA() const
{
    return IsOneOf(SystemKind(), {1217, 1218, 1219, 1220, 1221, 1222, 2004, 2005});
}

// A list of exclusions: a kind not named here, even the 0 of a missing SystemType, counts as B to
// E. The four public tests share this answer.
bool TXMLEC_CVC_Regulation::IsKindBToE() const
{
    return !IsOneOf(SystemKind(), {1211, 1212, 1223, 1224, 2002, 2006, 1214, 1216, 2003});
}

bool TXMLEC_CVC_Regulation::IsSystemKindB() const
{
    return IsKindBToE();
}

bool TXMLEC_CVC_Regulation::IsSystemKindC() const
{
    return IsKindBToE();
}

bool TXMLEC_CVC_Regulation::IsSystemKindD() const
{
    return IsKindBToE();
}

bool TXMLEC_CVC_Regulation::IsSystemKindE() const
{
    return IsKindBToE();
}

bool TXMLEC_CVC_Regulation::HasFanCurveSystem() const
{
    return IsSystemKindA() && IdOfChild(ParentNode(), u"CVCCentralVentilationFanCurve") != 0;
}

void TXMLEC_CVC_Regulation::Set_Value(const QString& value)
{
    TXMLNode* system = ParentNode();
    // The companion gets bit 6 added to its own bits before this element's value is stored. The
    // nested Set_Value goes no further, as the companion belongs to the proposed building.
    if (system && Has(TextAsInteger(value), 6) && IsCVCInReferenceBuilding(system))
        if (TXMLNode* companion = FindCompanionCVC(system))
            if (auto* regulation =
                    dynamic_cast<TXMLElementVokelle*>(companion->ChildNode(u"CVCCentralRegulation")))
                regulation->Set_Value(QString::number(regulation->Get_ValueInteger() | Bit(6)));
    TXMLElementVokelle::Set_Value(value);
}

void TXMLEC_CVC_Regulation::WriteBits(int Bits)
{
    Set_Value(QString::number(Bits));
}

// Heating plant regulation

int TXMLEC_Plant_Regulation::GetBits() const
{
    const int bits = ValueAsInteger(0);
    // The shift applies whatever the kind of system: a stored 32 (bit 5) reads as 128 (bit 7), and
    // bits 5 and 6 then read as clear.
    return IsOlderThan41(*this) ? ShiftUpFrom(bits, 5, 2) : bits;
}

bool TXMLEC_Plant_Regulation::GetBit10() const
{
    return Has(GetBits(), 10);
}

bool TXMLEC_Plant_Regulation::GetBit3() const
{
    return Has(GetBits(), 3);
}

bool TXMLEC_Plant_Regulation::GetBit2() const
{
    return Has(GetBits(), 2);
}

bool TXMLEC_Plant_Regulation::GetBit7() const
{
    return Has(GetBits(), 7);
}

bool TXMLEC_Plant_Regulation::GetBit8() const
{
    return Has(GetBits(), 8);
}

bool TXMLEC_Plant_Regulation::GetBit6() const
{
    return Has(GetBits(), 6);
}

bool TXMLEC_Plant_Regulation::GetBit15() const
{
    return Has(GetBits(), 15);
}

// Bit 13 wins over bit 14, and neither of them set also gives 1.
int TXMLEC_Plant_Regulation::GetHighChoice() const
{
    const int bits = GetBits();
    if (Has(bits, 13))
        return 1;
    if (Has(bits, 14))
        return 2;
    return 1;
}

void TXMLEC_Plant_Regulation::SetBit(int n, bool Value)
{
    Set_Value(QString::number(WithBit(ValueAsInteger(0), n, Value)));
}

void TXMLEC_Plant_Regulation::SetBit10(bool Value)
{
    SetBit(10, Value);
}

void TXMLEC_Plant_Regulation::SetBit3(bool Value)
{
    SetBit(3, Value);
}

void TXMLEC_Plant_Regulation::SetBit2(bool Value)
{
    SetBit(2, Value);
}

void TXMLEC_Plant_Regulation::SetBit7(bool Value)
{
    SetBit(7, Value);
}

void TXMLEC_Plant_Regulation::SetBit8(bool Value)
{
    SetBit(8, Value);
}

void TXMLEC_Plant_Regulation::SetBit6(bool Value)
{
    SetBit(6, Value);
}

void TXMLEC_Plant_Regulation::SetBit15(bool Value)
{
    SetBit(15, Value);
}

// A valid choice leaves exactly one of the two bits set: starting from 0, choice 1 stores 8192 and
// choice 2 stores 16384.
void TXMLEC_Plant_Regulation::SetHighChoice(int Choice)
{
    int bits = ValueAsInteger(0);
    if (Choice == 0 || Choice == 1)
        bits = (bits | Bit(13)) & ~Bit(14);
    else if (Choice == 2)
        bits = (bits | Bit(14)) & ~Bit(13);
    Set_Value(QString::number(bits));
}
