/*
 * Holds the zone rules for fresh air, cooking, process loads and the return to reference values.
 * Occupancy density selects whether fresh air is judged per occupant or per area, and the
 * normalization settles the matching flags before it derives the rates. Cooking is either
 * recomputed from the reference zone into its proposed twin, or folded into the process load and
 * then cleared.
 */
#include "document/core/engine_services.h"
#include "document/core/value_checks.h"
#include "document/zones/zone_list_choices.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_study_values.h"
#include "framework/base/number_format.h"

namespace
{

// Btu/h in a kW.
constexpr double BtuPerKilowatt = 3412.14163312794;

// These numbers are stored in the zone's process energy element, so renumbering them would change
// the meaning of saved zones.
enum TProcessEnergy
{
    peElectricity = 1,
    peNaturalGas = 2,
    pePropane = 3,
};

}  // namespace

// ---- fresh air ----

bool TXMLZone::IsNewAirChanged()
{
    TXMLZoneContainer* category = GetCategory();
    if (!category || !category->HasOption(u"EXPLOITATION"))
        return false;
    const double newAir = Get_ZonesNewAir()->ValueAsDouble(0);
    // The density decides which recorded rate the current fresh air is held against. The
    // comparison is exact, so the smallest difference counts as a change.
    if (IsDensityBelowLimit())
        return newAir != Get_ZonesNewAirPerOccupant()->ValueAsDouble(0);
    return newAir != Get_ZonesNewAirPerSurface()->ValueAsDouble(0);
}

bool TXMLZoneCategoryContainer::IsNewAirChanged(TXMLNode* Zone)
{
    // A null node or one that is not a zone answers false.
    auto* zone = dynamic_cast<TXMLZone*>(Zone);
    return zone && zone->IsNewAirChanged();
}

void TXMLZone::NormalizeOccupancy()
{
    ClampElementValue(*Get_ZonesPlugsLoad(), true, 1, 0, 99999);
    const bool perOccupantDefault = IsDensityBelowLimit();
    // The two fallbacks are opposites, so when both are used exactly one basis is selected. The
    // branch below reads the flag back and therefore has to come after.
    NormalizeElementBoolean(*Get_ZonesNewAirIsPerOccupant(), perOccupantDefault);
    NormalizeElementBoolean(*Get_ZonesNewAirIsPerSurface(), !perOccupantDefault);
    TXMLElementVokelle* perOccupant = Get_ZonesNewAirPerOccupant();
    TXMLElementVokelle* perSurface = Get_ZonesNewAirPerSurface();
    const double newAir = Get_ZonesNewAir()->ValueAsDouble(0);
    if (Get_ZonesNewAirIsPerOccupant()->ValueAsBoolean(false)) {
        ClampElementValue(*perOccupant, true, newAir, 0, 1000000);
        ClampElementValue(*perSurface, true, perSurface->ValueAsDouble(0), 0, 99999999);
    } else {
        // Without a density there is no rate per area to derive.
        const double density = Get_ZonesOccupationDensity()->ValueAsDouble(0);
        // A fresh air of 50 with a density of 10 proposes 5. A zero or negative density proposes 0
        // and avoids the division.
        ClampElementValue(*perSurface, true, density > 0 ? newAir / density : 0, 0, 10000);
        ClampElementValue(*perOccupant, true, perOccupant->ValueAsDouble(0), 0, 99999999);
    }
    TXMLElementVokelle* density = Get_ZonesOccupationDensity();
    ClampElementValue(*density, true, density->ValueAsDouble(0), 0, 999999);
}

// ---- cooking and process ----

bool TXMLZone::ComputeProposedCookingPower()
{
    if (IsNewConstruction(*this))
        return false;
    const TZoneTwins twins = ZoneTwins(*this);
    if (!twins.Reference || !twins.Proposed)
        return false;
    TXMLZone& reference = *twins.Reference;
    TXMLZone& proposed = *twins.Proposed;
    // The power and the percentages come from the reference zone and the equipment flags from both
    // twins. Only the proposed zone is written, so a repeated call starts from the same reference
    // power.
    const double power = ReferenceData().GetComputedElectricalCookingPower(
        reference.Get_ZonesCookingElectricPower()->ValueAsDouble(0),
        reference.Get_ZonesCookingElectricInductionPct()->ValueAsDouble(0),
        reference.Get_ZonesCookingElectricForcedConvPct()->ValueAsDouble(0),
        reference.Get_ZonesCookingElectricInduction()->ValueAsBoolean(false),
        reference.Get_ZonesCookingElectricForcedConv()->ValueAsBoolean(false),
        proposed.Get_ZonesCookingElectricInduction()->ValueAsBoolean(false),
        proposed.Get_ZonesCookingElectricForcedConv()->ValueAsBoolean(false));
    // A failed lookup (negative) leaves the proposed power as it is.
    if (power >= 0)
        proposed.Get_ZonesCookingElectricPower()->Set_ValueDouble(RoundHalfAwayFromZero(power, 1));
    // True tells that both twins were found, even if the lookup gave no power.
    return true;
}

// Moves the cooking load into the process load. Gas and propane are divided down to kW so that
// they compare with electricity, and the sum is turned back into Btu/h. With 5 kW electric and
// 34121.4 Btu/h of gas, gas counts as 10 kW and becomes the energy, and the process power is about
// 51182 Btu/h.
void TXMLZone::ConvertCookingToProcess()
{
    const double electric = Get_ZonesCookingElectricPower()->ValueAsDouble(0);
    const double gas = Get_ZonesCookingNaturalGasPower()->ValueAsDouble(0) / BtuPerKilowatt;
    const double propane = Get_ZonesCookingPropanePower()->ValueAsDouble(0) / BtuPerKilowatt;
    // Ties keep the earlier energy.
    int energy = peElectricity;
    double dominant = electric;
    if (gas > dominant) {
        energy = peNaturalGas;
        dominant = gas;
    }
    if (propane > dominant)
        energy = pePropane;
    // The process power is replaced, while the exhaust flow further down is added to the flow
    // already there.
    Get_ZonesProcessPower()->Set_ValueDouble((electric + gas + propane) * BtuPerKilowatt);
    Get_ZonesProcessEnergy()->Set_ValueDouble(energy);
    // Without any power the heat gains keep their earlier figures.
    if (Get_ZonesProcessPower()->ValueAsDouble(0) > 0) {
        Get_ZonesProcessHeatGainSens()->Set_ValueDouble(22);
        Get_ZonesProcessHeatGainLat()->Set_ValueDouble(11);
    }
    Get_ZonesEshaustDevicesFlow()->Set_ValueDouble(Get_ZonesEshaustDevicesFlow()->ValueAsDouble(0) +
                                                   Get_ZonesCookingExhaustDevicesFlow()->ValueAsDouble(0));

    // Clearing comes last because the sums above read these elements. Exhaust type 1 stays
    // selected and the other two are switched off.
    Get_ZonesCookingExhaustDevicesType1()->Set_Value(QStringLiteral("1"));
    for (TXMLElementVokelle* flag :
         {Get_ZonesCookingExhaustDevicesType2(), Get_ZonesCookingExhaustDevicesType3(),
          Get_ZonesCookingElectricInduction(), Get_ZonesCookingElectricForcedConv()})
        flag->Set_Value(QStringLiteral("0"));
    for (TXMLElementVokelle* number :
         {Get_ZonesCookingElectricPower(), Get_ZonesCookingNaturalGasPower(), Get_ZonesCookingPropanePower(),
          Get_ZonesCookingExhaustDevicesFlow(), Get_ZonesCookingElectricInductionPct(),
          Get_ZonesCookingElectricForcedConvPct()})
        number->Set_ValueDouble(0);
}

// ---- reference values ----

void TXMLZone::ResetToReferenceDefaults()
{
    // The density returns to the default of its own element, so no twin zone is needed here.
    TXMLElementVokelle* density = Get_ZonesLightingDensity();
    density->Set_ValueDouble(density->GetDefault());
    WriteListDefault(*Get_ZonesLightingCtrlsType());
    ApplyDefaultRoofInsulation(true);
    ApplyDefaultWallInsulation(true);
    for (TXMLElementVokelle* flag :
         {Get_ZonesCookingElectricInduction(), Get_ZonesCookingElectricForcedConv(),
          Get_ZonesCookingExhaustDevicesType2(), Get_ZonesCookingExhaustDevicesType3(),
          Get_ZonesHeatingSetPointSetBack(), Get_ZonesHeatingSetPointSCR(),
          Get_ZonesHeatingSetPointElectronicThermostats()})
        flag->Set_ValueBoolean(false);
    // Types 2 and 3 were cleared just above, which leaves type 1 as the single choice.
    Get_ZonesCookingExhaustDevicesType1()->Set_ValueBoolean(true);
}
