#pragma once

#include "framework/model/orv_object.h"

class TOrvCoolingTower;

// The free cooling of a cooling tower: the tower cools the chilled water
// alone while the outside is cold enough. Its keys start with "FRC_"; it
// starts disabled, its texts empty and its numbers 0.
class TOrvFreeCooling : public TOrvObject
{
public:
    explicit TOrvFreeCooling(TOrvCoolingTower* Tower);

    TOrvCoolingTower* Tower() const { return FTower; }
    QString CoolingMode() const { return FCoolingMode; }
    void SetCoolingMode(const QString& Value) { FCoolingMode = Value; }
    double ChillerMaxExitTemp() const { return FChillerMaxExitTemp; }
    void SetChillerMaxExitTemp(double Value) { FChillerMaxExitTemp = Value; }
    double MaxExteriorTemp() const { return FMaxExteriorTemp; }
    void SetMaxExteriorTemp(double Value) { FMaxExteriorTemp = Value; }
    // kW per ton of the tower's pump head.
    double ConvFactor() const { return FConvFactor; }
    void SetConvFactor(double Value) { FConvFactor = Value; }
    double Efficiency() const { return FEfficiency; }
    void SetEfficiency(double Value) { FEfficiency = Value; }

    // The values of the plant variable file (absent numbers read -1).
    void InitVar();
    // The tower pump's power per ton: its head times the conversion factor.
    double PumpPowerRatio() const;
    // The supply temperature of the building's chilled-water loop.
    double ChillerExitSetPoint() const;

    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

private:
    QString FCoolingMode;
    double FChillerMaxExitTemp = 0;
    double FMaxExteriorTemp = 0;
    double FConvFactor = 0;
    double FEfficiency = 0;
    TOrvCoolingTower* FTower;
};
