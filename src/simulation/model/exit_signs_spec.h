#pragma once

#include "framework/model/orv_object.h"

class TOrvCustomBuilding;

enum class TOrvExitSignsType
{
    esUndefined,
    esIncand,
    esLED,
};

// The exit signs of a building: their kind and number, or a consumption
// entered for them. It writes nothing into the engine input; the building
// adds its consumption to the simulated electricity.
class TOrvExitSignsSpec : public TOrvObject
{
public:
    explicit TOrvExitSignsSpec(TOrvCustomBuilding* Building);

    TOrvExitSignsType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvExitSignsType Value) { FTypeOf = Value; }
    int NbOfItems() const { return FNbOfItems; }
    void SetNbOfItems(int Value) { FNbOfItems = Value; }
    void SetConsumption(double Value) { FConsumption = Value; }
    // kWh a year: the entered consumption, else the project's power of the
    // kind for every sign all year round.
    double Consumption() const;

    bool GetEnabled() const override { return Consumption() > 0; }
    void Vlist(TOrvvarList& sl) override;

private:
    TOrvCustomBuilding* FBuilding;
    TOrvExitSignsType FTypeOf = TOrvExitSignsType::esUndefined;
    int FNbOfItems = 0;
    double FConsumption = 0;
};
