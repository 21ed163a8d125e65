#pragma once

#include "models/modules/refrigeration/rfg_object.h"

// Electric power of Count motors of Power hp at Efficiency (a fraction), in
// kW; 0 when the efficiency is 0.
double GetMotorKW(double Count, double Efficiency, double Power);

// The fan-driven components: fans per unit, their power and motor efficiency.
class TOrvrfgCondEvap : public TOrvrfgObject
{
public:
    explicit TOrvrfgCondEvap(TOrvrfgObjects* cObjects);

    // As entered; 0 (the default motor curve) in a version-3 project.
    double VentilatorEfficiency() const;
    void SetVentilatorEfficiency(double Value) { FVentilatorEfficiency = Value; }
    double VentilatorPower() const { return FVentilatorPower; }
    void SetVentilatorPower(double Value) { FVentilatorPower = Value; }
    int NbOfVentilators() const { return GetNbOfVentilators(); }
    void SetNbOfVentilators(int Value) { FNbOfVentilators = Value; }
    double PolyVentEfficiency() const;
    // Every fan of every unit.
    double VentilatorKW() const;

    bool GetIsValid() const override;
    void LoadVar() override;
    void SaveVar() override;
    void Assign(const TOrvrfgObject& Source) override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvrfgObject::Vlist;

    virtual int GetNbOfVentilators() const { return FNbOfVentilators; }

    static const TOrvFieldTable<TOrvrfgCondEvap>& StoredFields();

protected:
    // The project's motor efficiency of an entered efficiency and a power.
    double PolyValue(double Efficiency, double Power) const;
    bool IsV3() const;

private:
    double FVentilatorEfficiency = 0;
    double FVentilatorPower = 0;
    int FNbOfVentilators = 0;
};

class TOrvrfgEvaporateur : public TOrvrfgCondEvap
{
public:
    explicit TOrvrfgEvaporateur(TOrvrfgObjects* cObjects);

    // The hours of its zone; 0 without one.
    double GetHrsFonctAn() const override;
    double GetPuissance() const override { return VentilatorKW(); }
    QString GetInfoName() const override;
    // An empty line, then the fan power.
    const TStringList& GetDrawInfoText(int Period) override;
};

// A condenser serving one or more compressors; an evaporative one has spray
// pumps.
class TOrvrfgCondenseur : public TOrvrfgCondEvap
{
public:
    explicit TOrvrfgCondenseur(TOrvrfgObjects* cObjects);

    TOrvCondenserType CondenserType() const { return FCondenserType; }
    void SetCondenserType(TOrvCondenserType Value) { FCondenserType = Value; }
    bool IsEvaporative() const { return FCondenserType == TOrvCondenserType::rctEvaporative; }
    // Btu/h of one unit.
    double Capacity() const { return FCapacity; }
    void SetCapacity(double Value) { FCapacity = Value; }
    double TotalCapacity() const { return NumberOf() * FCapacity; }
    // The pump values count only for an evaporative condenser (the
    // efficiency only outside the version-3 rules).
    int NbOfPumps() const { return IsEvaporative() ? FNbOfPumps : 0; }
    void SetNbOfPumps(int Value) { FNbOfPumps = Value; }
    double PumpPower() const { return IsEvaporative() ? FPumpPower : 0; }
    void SetPumpPower(double Value) { FPumpPower = Value; }
    double PumpEfficiency() const { return IsEvaporative() && !IsV3() ? FPumpEfficiency : 0; }
    void SetPumpEfficiency(double Value) { FPumpEfficiency = Value; }
    bool Recuperation() const { return FRecuperation; }
    void SetRecuperation(bool Value) { FRecuperation = Value; }
    double PolyPumpEfficiency() const;
    double PumpKW() const;
    // Highest saturated condensing temperature of the type, °F.
    double SCTmax() const { return IsEvaporative() ? 95 : 105; }
    // The share of one linked compressor in the hours of the condenser.
    double GetCompressorHoursShare(const TOrvrfgObject* Compressor) const;
    // The total capacity in Btu/h, or in kW when the project shows metric units.
    QString CapacityText() const;

    // The fan power given is that of one condenser.
    int GetNbOfVentilators() const override { return 1; }
    // The largest hours of the linked compressors.
    double GetHrsFonctAn() const override;
    double GetPuissance() const override { return VentilatorKW() + PumpKW(); }
    QString GetInfoName() const override;
    // The fan power, then the capacity.
    const TStringList& GetDrawInfoText(int Period) override;
    bool GetIsValid() const override;
    void LoadVar() override;
    void SaveVar() override;
    void Assign(const TOrvrfgObject& Source) override;
    void Vlist(TOrvvarList& sl) override;

    static const TOrvFieldTable<TOrvrfgCondenseur>& StoredFields();

private:
    TOrvCondenserType FCondenserType = TOrvCondenserType::rctEvaporative;
    double FCapacity = 0;
    double FPumpPower = 0;
    double FPumpEfficiency = 0;
    int FNbOfPumps = 0;
    bool FRecuperation = false;
};
