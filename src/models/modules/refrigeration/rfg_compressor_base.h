#pragma once

#include "models/modules/refrigeration/rfg_object.h"

class TOrvrfgProjectItem;

// The data and power model that a plant compressor and its reference share.
// The getters of kWTR, TempCondensation, TempSatSuccion, TypeRefroi and
// PolyEfficiency are virtual: the reference derives them from its owner and
// from the programme rules.
class TOrvrfgCustomCompresseur : public TOrvrfgObject
{
public:
    TOrvrfgCustomCompresseur(TOrvrfgObjects* cObjects, bool cListeRef);

    // A piston compressor of a version-3 ammonia project is an open
    // reciprocating one.
    TOrvrfgCompressorType CompressorType() const;
    void SetCompressorType(TOrvrfgCompressorType Value) { FCompressorType = Value; }
    bool IsTypeVis() const { return CompressorType() == TOrvrfgCompressorType::rktVis; }
    TOrvrfgCompressorTypeRefroi TypeRefroi() const { return GetTypeRefroi(); }
    void SetTypeRefroi(TOrvrfgCompressorTypeRefroi Value) { FTypeRefroi = Value; }
    // Saturated suction and condensing temperatures, °F.
    double TempSatSuccion() const { return GetTempSatSuccion(); }
    void SetTempSatSuccion(double Value) { FTempSatSuccion = Value; }
    double TempCondensation() const { return GetTempCondensation(); }
    void SetTempCondensation(double Value) { FTempCondensation = Value; }
    // Highest condensing temperature of the final refrigerant family, °F
    // (0 when it is not known).
    double TempCondensationMax() const;
    // Shaft power (bhp) and capacity (TR) of one unit.
    double PuissanceBHP() const { return FPuissanceBHP; }
    void SetPuissanceBHP(double Value) { FPuissanceBHP = Value; }
    double CapacityTR() const { return FCapacityTR; }
    void SetCapacityTR(double Value) { FCapacityTR = Value; }
    // Motor efficiency as entered, %; 0 (the default curve) in a version-3
    // project.
    double Efficiency() const;
    void SetEfficiency(double Value) { FEfficiency = Value; }
    // Motor efficiency as a fraction.
    double PolyEfficiency() const { return GetPolyEfficiency(); }
    // kW of one unit, and per TR from the unit's own figures.
    double Power() const;
    double InputKwTR() const;
    // The specific power the calculation uses, kW/TR.
    double kWTR() const { return GetkWTR(); }
    double KwTR() const { return GetkWTR(); }
    double TotalBHP() const { return NumberOf() * FPuissanceBHP; }
    double TotalTR() const { return NumberOf() * FCapacityTR; }
    // The programme's curve and its specific power at the suction
    // temperature, kW/TR.
    TOrvrfgOrvReference ReferenceCurve() const;
    double ReferenceKwTR() const;
    // A reference compressor (its listing keys differ).
    bool ListeRef() const { return FListeRef; }

    double GetPuissance() const override { return NumberOf() * Power(); }
    // The object checks, then 13003, 13004 and 13005.
    bool GetIsValid() const override;
    void Assign(const TOrvrfgObject& Source) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgObject::Vlist;

    virtual double GetkWTR() const { return InputKwTR(); }
    // Never above the highest the final refrigerant allows, and that highest
    // value when the refrigerant has limitations.
    virtual double GetTempCondensation() const;
    virtual double GetTempSatSuccion() const { return FTempSatSuccion; }
    virtual TOrvrfgCompressorTypeRefroi GetTypeRefroi() const { return FTypeRefroi; }
    virtual double GetPolyEfficiency() const;

protected:
    bool IsV3() const;
    TOrvrfgProjectItem* Item() const;
    // A temperature as the project shows it: °F, or °C in metric units.
    QString FmtTemperature(double Fahrenheit) const;

    TOrvrfgCompressorType FCompressorType = TOrvrfgCompressorType::rktVis;
    TOrvrfgCompressorTypeRefroi FTypeRefroi = TOrvrfgCompressorTypeRefroi::rktrIndefini;
    double FTempSatSuccion = 0;
    double FTempCondensation = 0;
    double FPuissanceBHP = 0;
    double FEfficiency = 0;
    double FCapacityTR = 0;

private:
    bool FListeRef = false;
};

// kW per TR of a programme curve at a suction temperature (°F) for a motor
// efficiency (a fraction); 0 without an efficiency.
double RfgCurveKwTR(TOrvrfgOrvReference Curve, double Temperature, double Efficiency);
