#pragma once

#include "document/core/xml_element_vokelle.h"

// Control options of one HVAC system ("CVCCentralRegulation" of the system)
// packed into the integer of "Value". Some groups of bits hold a choice, the
// others one flag each. Files older than version 4.1 stored the systems of
// kind 1218, 1220 and 1222 with the options from bit 14 one place lower:
// the getters read them moved up, the setters change the integer as stored.
class TXMLEC_CVC_Regulation : public TXMLElementVokelle
{
public:
    int GetBits() const;
    // 0..5 from bits 14 to 19.
    int GetHighChoice() const;
    bool GetBit11() const;
    bool GetBit12() const;
    // 1..3 from bits 6 to 8.
    int GetMidChoice() const;
    // 1..3 from bits 1 to 3.
    int GetLowChoice() const;
    bool GetBit5() const;

    // A number outside 0..5 clears bits 15 to 19 and keeps bit 14.
    void SetHighChoice(int Choice);
    void SetBit11(bool Value);
    void SetBit12(bool Value);
    // A number outside 0..3 changes nothing.
    void SetMidChoice(int Choice);
    void SetLowChoice(int Choice);
    void SetBit5(bool Value);

    // Kinds of the owning system ("SystemType").
    bool IsSystemKindA() const;
    bool IsSystemKindB() const;
    bool IsSystemKindC() const;
    bool IsSystemKindD() const;
    bool IsSystemKindE() const;
    bool HasFanCurveSystem() const;

    // Bit 6 set on a system of the reference building is set on the
    // proposed building's system with the same identifier too (never
    // cleared there).
    void Set_Value(const QString& value) override;

private:
    int SystemKind() const;
    bool IsKindBToE() const;
    void WriteBits(int Bits);
};
using IXMLEC_CVC_Regulation = TXMLEC_CVC_Regulation;

// Control options of the heating plant (the study's
// "RegulationChaudiereAjustementTempExt"). Files older than version 4.1
// stored the options from bit 5 two places lower: the getters read them
// moved up, the setters change the integer as stored.
class TXMLEC_Plant_Regulation : public TXMLElementVokelle
{
public:
    int GetBits() const;
    bool GetBit10() const;
    bool GetBit3() const;
    bool GetBit2() const;
    bool GetBit7() const;
    bool GetBit8() const;
    bool GetBit6() const;
    bool GetBit15() const;
    // 1..2 from bits 13 and 14.
    int GetHighChoice() const;

    void SetBit10(bool Value);
    void SetBit3(bool Value);
    void SetBit2(bool Value);
    void SetBit7(bool Value);
    void SetBit8(bool Value);
    void SetBit6(bool Value);
    void SetBit15(bool Value);
    // A number outside 0..2 changes nothing.
    void SetHighChoice(int Choice);

private:
    void SetBit(int Bit, bool Value);
};
using IXMLEC_Plant_Regulation = TXMLEC_Plant_Regulation;
