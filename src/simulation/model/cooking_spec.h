#pragma once

#include "simulation/model/process_equipment.h"

#include <array>

class TOrvCookingSpec;

// The range hoods of a kitchen.
class TOrvRangeHoods : public TOrvObject
{
public:
    explicit TOrvRangeHoods(TOrvCookingSpec* Spec);

    TOrvCookingSpec* Spec() const { return FSpec; }
    // The stored flow times the fudge factor (cfm).
    double Flow() const { return FFlow * FFudgeFactor; }
    double StoredFlow() const { return FFlow; }
    void SetFlow(double Value) { FFlow = Value; }
    TOrvRangeHoodType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvRangeHoodType Value) { FTypeOf = Value; }
    double FudgeFactor() const { return FFudgeFactor; }
    void SetFudgeFactor(double Value) { FFudgeFactor = Value; }
    // The project's flow once the twin space's hoods are replaced by these;
    // 0 without a twin.
    double ComputedFlow() const;

private:
    double FFlow = 0;
    TOrvRangeHoodType FTypeOf = TOrvRangeHoodType::rhtUndefined;
    TOrvCookingSpec* FSpec;
    double FFudgeFactor = 1.0;
};

// The cooking load of a space: power by energy (index 0 electricity in kW,
// 1 natural gas and 2 propane in Btu/h), the kind of electric cooking and
// the range hoods.
class TOrvCookingSpec : public TOrvProcessEquipment
{
public:
    static constexpr int EnergyCount = 3;

    explicit TOrvCookingSpec(TOrvCustomBuildingSpace* Space);

    TOrvRangeHoods& RangeHoods() { return FRangeHoods; }
    const TOrvRangeHoods& RangeHoods() const { return FRangeHoods; }
    bool ElectricForcedConvectionRange() const { return FElectricForcedConvectionRange; }
    void SetElectricForcedConvectionRange(bool Value) { FElectricForcedConvectionRange = Value; }
    bool ElectricInductionPlate() const { return FElectricInductionPlate; }
    void SetElectricInductionPlate(bool Value) { FElectricInductionPlate = Value; }
    double Repartition(int Energy) const { return Frepartition.at(static_cast<size_t>(Energy)); }
    void SetRepartition(int Energy, double Value) { Frepartition.at(static_cast<size_t>(Energy)) = Value; }
    double PlatesRepartition() const { return FPlatesRepartition; }
    void SetPlatesRepartition(double Value) { FPlatesRepartition = Value; }
    double RangesRepartition() const { return FRangesRepartition; }
    void SetRangesRepartition(double Value) { FRangesRepartition = Value; }
    double FudgeFactor() const { return FFudgeFactor; }
    void SetFudgeFactor(double Value) { FFudgeFactor = Value; }

    // Btu/h of an energy.
    double Power(int Energy) const;
    // Watts of an energy, the electric one after replacement.
    double PowerW(int Energy) const;
    // Electricity (1) and fuels (2), in watts; 0 for another kind.
    double PowerWef(int Kind) const;
    // 0 electricity, 1 natural gas, 2 any other source.
    int CookingSource() const;
    static TOrvHeatingSource HeatingSource(int Energy);
    static TOrvHeatingType HeatingTypeSource(int Energy);
    // kW: the twin kitchen's electric power once its plates and ranges are
    // replaced by these, as the project computes it; the own electric power
    // without a twin.
    double ComputedElectricalPower() const;

    // Btu/h, all energies.
    double GetNominalPower() const override;
    // The energy of the largest power (natural gas on a tie), unless the
    // load is given as process.
    TOrvHeatingSource GetEnergySource() const override;
    // The process listing, then one level deeper the cooking figures and
    // the range hoods.
    void Vlist(TOrvvarList& sl) override;
    using TOrvProcessEquipment::Vlist;

private:
    TOrvRangeHoods FRangeHoods;
    bool FElectricForcedConvectionRange = false;
    bool FElectricInductionPlate = false;
    std::array<double, EnergyCount> Frepartition{};
    double FPlatesRepartition = 0;
    double FRangesRepartition = 0;
    double FFudgeFactor = 0.25;
};
