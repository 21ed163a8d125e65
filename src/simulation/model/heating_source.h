#pragma once

#include "framework/base/sim_types.h"
#include "framework/model/orv_object.h"
#include "simulation/model/sim_enums.h"

class TOrvCustomBuilding;
class TOrvCustomHeating;
class TOrvCustomWaterLoop;

// Btu/h in one watt; source powers are in millions of Btu/h.
inline constexpr double BtuhPerWatt = 3.41214163312794;

// The inverse of an efficiency; 1 for no efficiency.
inline double InverseOrOne(double Efficiency)
{
    return Efficiency == 0 ? 1 : 1 / Efficiency;
}

// The energy source of a heating item, of the domestic hot water or of a
// boiler: its type, nominal power and fuel efficiency. Its tag is its
// owner's.
class TOrvCustomSource : public TOrvObject
{
public:
    explicit TOrvCustomSource(const QString& Tag, TOrvCustomBuilding* Building = nullptr);
    // The source of a heating item.
    TOrvCustomSource(const QString& Tag, TOrvCustomHeating* Heating, TOrvCustomBuilding* Building);

    TOrvCustomBuilding* Building() const { return FBuilding; }
    // The heating item that owns the source; none for another owner.
    TOrvCustomHeating* Heating() const { return FHeating; }
    TOrvHeatingSource TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvHeatingSource Value) { FTypeOf = Value; }
    // The stored power when the source has a type, else 0.
    double NominalPower() const;
    void SetNominalPower(double Value) { FNominalPower = Value; }
    // 0 for a source that burns nothing of its own (none, hot water, heat
    // pump, process); 1 for electricity or a fuel that must count as 100 %
    // efficient; else the stored value.
    double FuelEfficiency() const;
    void SetFuelEfficiency(double Value) { FFuelEfficiency = Value; }
    bool GetEnabled() const override { return FTypeOf != TOrvHeatingSource::hsNone; }

    bool IsFuel() const;
    bool IsHotWater() const;
    // A fuel as the project rates it; every other source.
    bool MustHave100pcEfficiency() const;
    // The building's hot-water or low-temperature hot-water loop of a
    // hot-water source; none for another source or without a building.
    TOrvCustomWaterLoop* Loop() const;
    QString LoopName() const;
    // The code-compliance class of the type; a heating item's hot water
    // takes the class of its rule's boiler source; other hot water and the
    // other sources are "other".
    TOrvMnecbHeatingSource MnecbType() const;
    // Copies the type, power and efficiency as stored.
    void AssignTo(TOrvCustomSource& Dest) const;

    // The engine's heat-source word (a humidifier's has its own) and fuel
    // word of the type; empty without a calculation.
    QString HeatSourceKeyword() const;
    QString FuelKeyword() const;
    // Under the source's tag: the engine's heat-source, fuel and meter
    // words, the efficiency and its inverse, the power in millions of Btu/h
    // and in watts, and for hot water its loop and valve.
    void Execute() override;
    using TOrvObject::Vlist;
    void Vlist(TOrvvarList& sl) override;

private:
    double FNominalPower = 0;
    TOrvHeatingSource FTypeOf = TOrvHeatingSource::hsNone;
    double FFuelEfficiency = 0;
    TOrvCustomHeating* FHeating = nullptr;
    TOrvCustomBuilding* FBuilding;
};
