/*
 * Converts a space's cooking powers between units and compares them to find the main energy.
 * Electricity is stored in kW and the two fuels in Btu/h, so powers must go through the
 * conversions here before they are added or compared. The electrical power in watts and the hood
 * flow are worked out by the project's reference data from the twin space's equipment and this
 * one's, while the nominal power uses the stored values.
 */
#include "simulation/model/cooking_spec.h"

#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/project_face.h"

namespace
{

// Btu/h in one kW of cooking.
constexpr double CookingBtuhPerKw = 3412.969;

// Null without a space or without a twin; callers must test it.
const TOrvCookingSpec* TwinSpec(const TOrvCustomBuildingSpace* Space)
{
    return Space && Space->OtherBuildingSpace() ? &Space->OtherBuildingSpace()->CookingSpec() : nullptr;
}

}  // namespace

TOrvRangeHoods::TOrvRangeHoods(TOrvCookingSpec* Spec) : TOrvObject(QStringLiteral("RH")), FSpec(Spec) {}

// The twin's hood type and stored flow are the starting point, and this hood's type is the target.
// Without a twin or project the flow is 0, not the stored one.
double TOrvRangeHoods::ComputedFlow() const
{
    const TOrvCookingSpec* twin = TwinSpec(FSpec->BuildingSpace());
    const IOrvModelProject* project = ProjectOf(FSpec->BuildingSpace());
    if (!twin || !project)
        return 0;
    const TOrvRangeHoods& hoods = twin->RangeHoods();
    return project->GetReferenceData().GetComputedRangeHoodFlow(
        static_cast<int>(hoods.TypeOf()), static_cast<int>(FTypeOf), hoods.StoredFlow());
}

TOrvCookingSpec::TOrvCookingSpec(TOrvCustomBuildingSpace* Space)
    : TOrvProcessEquipment(Space, TOrvProcessID::pidCooking), FRangeHoods(this)
{
    SetEnergySource(TOrvHeatingSource::hsNaturalGas);
}

// In Btu/h for each energy: 2 kW of electricity gives 6825.938, while a fuel is returned as
// stored.
double TOrvCookingSpec::Power(int Energy) const
{
    return Energy == 0 ? Repartition(0) * CookingBtuhPerKw : Repartition(Energy);
}

// In watts: a fuel at 34129.69 Btu/h gives 10000. Electricity takes the computed power, so it can
// differ from what Power gives.
double TOrvCookingSpec::PowerW(int Energy) const
{
    return Energy == 0 ? ComputedElectricalPower() * 1000 : Repartition(Energy) / CookingBtuhPerKw * 1000;
}

double TOrvCookingSpec::PowerWef(int Kind) const
{
    if (Kind == 1)
        return PowerW(0);
    if (Kind == 2)
        return PowerW(1) + PowerW(2);
    return 0;
}

int TOrvCookingSpec::CookingSource() const
{
    switch (EnergySource()) {
    case TOrvHeatingSource::hsElectricity:
        return 0;
    case TOrvHeatingSource::hsNaturalGas:
        return 1;
    // Propane and any other source, hsProcess included, end up here.
    default:
        return 2;
    }
}

TOrvHeatingSource TOrvCookingSpec::HeatingSource(int Energy)
{
    return CookingSourceToHeatingSource(Energy);
}

TOrvHeatingType TOrvCookingSpec::HeatingTypeSource(int Energy)
{
    return CookingSourceToHeatingType(Energy);
}

double TOrvCookingSpec::ComputedElectricalPower() const
{
    KeepOriginalDensity();
    const TOrvCookingSpec* twin = TwinSpec(BuildingSpace());
    const IOrvModelProject* project = ProjectOf(BuildingSpace());
    // Falls back on this space's own stored kW when there is nothing to compare with.
    if (!twin || !project)
        return Repartition(0);
    return project->GetReferenceData().GetComputedElectricalCookingPower(
        twin->Repartition(0), FPlatesRepartition, FRangesRepartition, twin->ElectricInductionPlate(),
        twin->ElectricForcedConvectionRange(), FElectricInductionPlate, FElectricForcedConvectionRange);
}

double TOrvCookingSpec::GetNominalPower() const
{
    return Power(0) + Power(1) + Power(2);
}

TOrvHeatingSource TOrvCookingSpec::GetEnergySource() const
{
    const TOrvHeatingSource stored = TOrvProcessEquipment::GetEnergySource();
    // A process source is kept as it is; the powers do not override it.
    if (stored == TOrvHeatingSource::hsProcess)
        return stored;
    const double p0 = Power(0);
    const double p1 = Power(1);
    const double p2 = Power(2);
    TOrvHeatingSource source = TOrvHeatingSource::hsElectricity;
    // Natural gas wins ties, so with no power at all the result matches the constructor's default.
    // Propane must exceed electricity: at 5 each and no gas, electricity is kept.
    if (p1 >= p0 && p1 >= p2)
        source = TOrvHeatingSource::hsNaturalGas;
    else if (p2 > p0)
        source = TOrvHeatingSource::hsPropane;
    // Reading the source also stores it, so the kept value follows the powers.
    StoreEnergySource(source);
    return source;
}
