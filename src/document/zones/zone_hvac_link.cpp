/*
 * Links a zone to an HVAC system and keeps its terminal settings in step with that system. Joining
 * releases the old system, registers the zone with the new one, stores the identifier and only
 * then settles the terminals. The setters cascade: the type decides whether the energy may stay,
 * the energy brings default efficiencies, and the result is copied to the other zones of the same
 * system when it is PZ and not air. The container methods apply the same steps to the zones
 * sharing a system, so a change to one setter reaches beyond its own zone.
 */
#include "document/building/vocation.h"
#include "document/core/engine_services.h"
#include "document/core/hvac_code_converters.h"
#include "document/zones/zone_list_choices.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_twin_index.h"

#include <cmath>

namespace
{

// To Decimals decimals, halves to the even neighbour.
double RoundEven(double Value, int Decimals)
{
    const double scale = std::pow(10.0, Decimals);
    // The even rule comes from nearbyint under the default floating-point rounding mode. With one
    // decimal, 2.25 becomes 22.5, then 22, giving 2.2, while 2.75 gives 2.8.
    return std::nearbyint(Value * scale) / scale;
}

}  // namespace

// ---- the zone's link ----

void TXMLZone::AssignHVACSystem(const QString& Id, bool Indirect)
{
    // The zone leaves by the side it joined on, so the indirect flag must still hold its old value
    // here. Rewriting it first would take the zone off the wrong list and lower the wrong counter.
    if (TXMLCVC* previous = GetCVCSystem()) {
        if (Get_IsIndirectCVC() > 0) {
            previous->RemoveIndirectZone(*this);
            previous->DecIndirectAssigned();
        } else {
            previous->RemoveDirectZone(*this);
            previous->DecAssigned();
        }
    }
    TXMLCVCDataContainer* systems = HvacSystemsOf(GetVocation());
    TXMLCVC* system = systems ? systems->FindCVCById(Id) : nullptr;
    // Read after the old system is released and before the new one is counted up. Any later, a
    // directly joining zone would count itself and look like an earlier occupant.
    const bool servedAlready = system && system->Get_IsAssigned() > 0;
    // An empty identifier clears the flag even when Indirect is true, so a zone without a system
    // is not marked indirect.
    Set_IsIndirectCVC(!Id.isEmpty() && Indirect ? 1 : 0);
    if (system) {
        if (Indirect) {
            system->AddIndirectZone(*this);
            system->IncIndirectAssigned();
        } else {
            system->AddDirectZone(*this);
            system->IncAssigned();
        }
    }
    // The identifier is stored even when no system was found for it. It has to be in place before
    // the terminals are settled, because the copy between zones picks its targets by the stored
    // identifier.
    Set_CVC(Id);
    EnterZoneSystem(*this);
    ApplySystemTerminals(system, servedAlready);
}

void TXMLZone::RefreshFromHVACSystem()
{
    // As if the zone joined now: the system serves zones already when it
    // serves another one directly.
    TXMLCVC* system = GetCVCSystem();
    // A direct zone is already in the count and must not count itself. A system with one direct
    // zone gives 1 - 1 = 0 when that zone refreshes, but 1 when an indirect zone of the same
    // system does.
    const int others = system ? system->GetDirectZoneCount() - (Get_IsIndirectCVC() <= 0 ? 1 : 0) : 0;
    ApplySystemTerminals(system, others > 0);
}

// Settles the terminals after a join or a refresh. On a system already serving zones, a PZ system
// that is not air hands over the settings of another of its zones, and other kinds leave this zone
// untouched. The first zone of a system, a zone without one, or a zone for which no other is found
// keeps its types where they are valid and gets the reset types otherwise.
void TXMLZone::ApplySystemTerminals(TXMLCVC* System, bool ServedAlready)
{
    if (System && ServedAlready) {
        if (!System->IsPZKind() || System->IsAirKind())
            return;
        TXMLZoneCategoryDataContainer* zones = ZoneCategoriesOf(GetVocation());
        if (TXMLZone* other = zones ? zones->FindOtherZoneOfCVC(System->Get_Id(), Get_Id()) : nullptr) {
            // The other zone is the source, so its settings win. The copy goes to the remaining
            // zones with this identifier, this one included.
            zones->SyncTerminalsOfCVC(System->Get_Id(), *other);
            return;
        }
    }
    if (!IsPerimeterTypeValidForTerminal())
        SetPerimeterHeatingType(GetResetPerimeterType());
    if (!IsTerminalTypeValidForSystem())
        SetTerminalHeatingType(GetResetTerminalType());
}

// ---- terminal settings ----

bool TXMLZone::IsTerminalTypeValidForSystem()
{
    const int type = Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0);
    TXMLCVC* system = GetCVCSystem();
    switch (type) {
    case 0:
        return true;
    case 1440:
    case 1441:
        // These types need a resolved system, so a zone that loses its system loses them too.
        return system && system->IsPZKind() && !system->IsAirKind() && !system->IsDDuctKind();
    case 1442:
    case 1443:
    case 1444:
    case 1445:
        // Unlike 1440 and 1441, these types stand without a system. With one, it must be both air
        // and PZ, or both MZ and Ind with the zone attached indirectly.
        return !system || (system->IsAirKind() && system->IsPZKind()) ||
               (system->IsMZKind() && system->IsIndKind() && Get_IsIndirectCVC() > 0);
    default:
        return false;
    }
}

bool TXMLZone::IsTerminalEnergyValidForType()
{
    // The energy is judged against the stored type, so the type has to be written before this is
    // asked. For example, 1416 passes with type 1444 only, while 1411 passes even with type 0.
    const int type = Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0);
    switch (Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0)) {
    case 1411:
        return type != 1441 && type != 1442;
    case 1412:
    case 1413:
    case 1414:
        return type == 1443 || type == 1444;
    case 1415:
        return type != 0 && type != 1440;
    case 1416:
        return type == 1444;
    default:
        return false;
    }
}

int TXMLZone::GetDefaultTerminalEnergy()
{
    // Each energy given here for a known type also passes IsTerminalEnergyValidForType, and the
    // two switches must be kept in agreement. An unknown type yields 0, which that check rejects.
    switch (Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0)) {
    case 0:
    case 1440:
    case 1443:
    case 1444:
    case 1445:
        return 1411;
    case 1441:
    case 1442:
        return 1415;
    default:
        return 0;
    }
}

void TXMLZone::SetPerimeterHeatingType(int Id)
{
    WriteListChoice(*Get_ZonesCVCTerminalPerimHeatingType(), Id);
    if (TXMLZoneCategoryDataContainer* zones = ZoneCategoriesOf(GetVocation()))
        zones->SyncTerminalsOfCVC(Get_CVC(), *this);
}

void TXMLZone::SetTerminalHeatingType(int Id)
{
    // The type goes first because the energy check and the default energy both read it back. Going
    // from 1444 with energy 1416 to 1440 fails the check and falls back to 1411; going from 1444
    // with 1412 to 1443 keeps 1412.
    WriteListChoice(*Get_ZonesCVCTerminalHeatingType(), Id);
    Get_ZonesCVCTerminalHeatingEnabled()->Set_ValueBoolean(Id != 0);
    Get_ZonesCVCTerminalCoolingEnabled()->Set_ValueBoolean(Id == 1442 || Id == 1444 || Id == 1445);
    // Called even when the energy stays the same, since this call also renews the efficiencies and
    // passes the settings on to the other zones.
    SetTerminalHeatingEnergy(IsTerminalEnergyValidForType()
                                 ? Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0)
                                 : GetDefaultTerminalEnergy());
}

void TXMLZone::SetTerminalHeatingEnergy(int Id)
{
    WriteListChoice(*Get_ZonesCVCTerminalHeatingEnergy(), Id);
    // With type 0 there is no terminal to rate, and the recorded efficiencies stay as they are.
    // The copy to the other zones follows, so that it runs on the finished settings.
    if (Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) != 0)
        ApplyDefaultTerminalEfficiencies();
    if (TXMLZoneCategoryDataContainer* zones = ZoneCategoriesOf(GetVocation()))
        zones->SyncTerminalsOfCVC(Get_CVC(), *this);
}

bool TXMLZone::HasHeating()
{
    TXMLCVC* system = GetCVCSystem();
    // A direct link counts as heating even when its identifier resolves to no system. Only a
    // system both air and PZ is excluded, and such a zone then needs a terminal or perimeter type
    // of its own, as an indirect zone does.
    if (!Get_CVC().isEmpty() && Get_IsIndirectCVC() <= 0 &&
        !(system && system->IsAirKind() && system->IsPZKind()))
        return true;
    return Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) != 0 ||
           Get_ZonesCVCTerminalPerimHeatingType()->ValueAsInteger(0) != 0;
}

bool TXMLZone::HasCooling()
{
    if (Get_ZonesCVCTerminalCoolingEnabled()->ValueAsBoolean(false))
        return true;
    TXMLCVC* system = GetCVCSystem();
    return system && system->HasCooling() && !system->IsAirKind() && !system->IsIndKind();
}

// ---- default terminal efficiencies ----

bool TXMLZone::GetDefaultTerminalEfficiencies(double& Heating, double& Cooling)
{
    // The negative start marks figures as unavailable, and an unhandled type such as 0 leaves both
    // at -1. Inversion and scaling keep the sign, so callers can still recognise a negative lookup
    // result by testing below 0.
    Heating = Cooling = -1;
    const int type = Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0);
    TXMLVocation* building = GetVocation();
    const int heatPumps = building ? building->Get_Etude()->Get_HeatPumpsType()->ValueAsId() : 0;
    const TOrvProjectType project = GetProjectType();
    const IOrvReferenceData& reference = ReferenceData();
    const auto invert = [&Heating, &Cooling] {
        // A figure of 0 stays 0.
        if (Heating != 0)
            Heating = 1 / Heating;
        // The reciprocal is multiplied by the Btu/h in a watt, so a reference figure of 1 comes
        // out as 3.41 after rounding.
        if (Cooling != 0)
            Cooling = 1 / Cooling * 3.41214163312794;
    };
    if (type == 1442) {
        // The heat pump type belongs to the study, not to the zone, and without a building the
        // zone counts as not geothermal.
        const bool geothermal = heatPumps == 1631;
        Heating = reference.GetHeatPumpHeatingEfficiency(project, geothermal);
        Cooling = reference.GetHeatPumpCoolingEfficiency(project, geothermal);
        invert();
    } else if (type == 1440 || type == 1441 || type == 1443 || type == 1444 || type == 1445) {
        using enum TOrvHeatingSource;
        const TOrvHeatingSource source =
            TerminalHeatingEnergyCodeToSource(Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0));
        Heating = reference.GetDefaultHeatingSystemEfficiency(project, source);
        Cooling = reference.GetCoolingSystemEfficiency(
            project, source == hsHeatPump ? OrvReference::cstHeatPump : OrvReference::cstDx);
        // Inversion comes before the percentage: a reference figure of 1.25 gives 0.8, then 80.
        invert();
        // Hot water is a percentage too, as the check of the terminal
        // efficiency bounds it; only the heat pump keeps its coefficient.
        if (source == hsElectricity || source == hsNaturalGas || source == hsPropane ||
            source == hsMazoutOil || source == hsHotWater)
            Heating *= 100;
    }
    Heating = RoundEven(Heating, 1);
    Cooling = RoundEven(Cooling, 2);
    return true;
}

bool TXMLZone::ApplyDefaultTerminalEfficiencies()
{
    double heating = 0, cooling = 0;
    GetDefaultTerminalEfficiencies(heating, cooling);
    // A failed lookup (negative) records nothing.
    const auto apply = [](TXMLElementVokelle& Element, double Default) {
        // Zero passes this test and is recorded. Heating and cooling are tested separately, so one
        // can be written without the other.
        if (Default < 0)
            return;
        Element.Set_DefModValueDouble(Default);
        Element.Set_PEBCValueDouble(Default);
    };
    apply(*Get_ZonesCVCTerminalHeatingEfficiency(), heating);
    apply(*Get_ZonesCVCTerminalCoolingEfficiency(), cooling);
    return true;
}

// ---- the zones of one system ----

void TXMLZoneCategoryDataContainer::SyncTerminalsOfCVC(const QString& CVCId, TXMLZone& Source)
{
    TXMLCVCDataContainer* systems = HvacSystemsOf(ParentNode() ? ParentNode()->ParentNode() : nullptr);
    TXMLCVC* system = systems ? systems->FindCVCById(CVCId) : nullptr;
    // Zones share their terminals only on a PZ system that is not air. An identifier that matches
    // no system ends here too.
    if (!system || !system->IsPZKind() || system->IsAirKind())
        return;
    const QString sourceId = Source.Get_Id();
    TXMLElementVokelle* type = Source.Get_ZonesCVCTerminalHeatingType();
    TXMLElementVokelle* energy = Source.Get_ZonesCVCTerminalHeatingEnergy();
    TXMLElementVokelle* heatingEfficiency = Source.Get_ZonesCVCTerminalHeatingEfficiency();
    TXMLElementVokelle* perimeter = Source.Get_ZonesCVCTerminalPerimHeatingType();
    for (TXMLZone* zone : RealZones()) {
        if (zone->PeekCVC() != CVCId || zone->Get_Id() == sourceId)
            continue;
        // Values are written straight to the elements. Going through the terminal setters would
        // start a new copy from each zone, which would write back to the source and never end.
        zone->Get_ZonesCVCTerminalHeatingType()->Set_Value(type->Get_Value());
        zone->Get_ZonesCVCTerminalHeatingType()->Set_ValueDouble(type->Get_ValueDouble());
        zone->Get_ZonesCVCTerminalHeatingEnergy()->Set_Value(energy->Get_Value());
        zone->Get_ZonesCVCTerminalHeatingEnergy()->Set_ValueDouble(energy->Get_ValueDouble());
        zone->Get_ZonesCVCTerminalHeatingEnabled()->Set_Value(
            Source.Get_ZonesCVCTerminalHeatingEnabled()->Get_Value());
        zone->Get_ZonesCVCTerminalHeatingEfficiency()->Set_ValueDouble(heatingEfficiency->Get_ValueDouble());
        zone->Get_ZonesCVCTerminalHeatingEfficiency()->Set_PEBCValueDouble(
            heatingEfficiency->Get_PEBCValueDouble());
        zone->Get_ZonesCVCTerminalCoolingEnabled()->Set_Value(
            Source.Get_ZonesCVCTerminalCoolingEnabled()->Get_Value());
        zone->Get_ZonesCVCTerminalCoolingEfficiency()->Set_ValueDouble(
            Source.Get_ZonesCVCTerminalCoolingEfficiency()->Get_ValueDouble());
        zone->Get_ZonesCVCTerminalPerimHeatingType()->Set_Value(perimeter->Get_Value());
        zone->Get_ZonesCVCTerminalPerimHeatingType()->Set_ValueDouble(perimeter->Get_ValueDouble());
    }
}

void TXMLZoneCategoryDataContainer::UnassignCVC(const QString& CVCId)
{
    // An empty identifier would match the zones that have no system and needlessly reset their
    // terminals.
    if (CVCId.isEmpty())
        return;
    for (TXMLZone* zone : RealZones())
        if (zone->PeekCVC() == CVCId)
            zone->AssignHVACSystem(QString(), false);
}

void TXMLZoneCategoryDataContainer::ResetTerminalEfficiencies()
{
    TXMLNode* building = ParentNode() ? ParentNode()->ParentNode() : nullptr;
    auto* vocation = dynamic_cast<TXMLVocation*>(building);
    // A building at position 0 in a study that is not new gets plain values; otherwise the figures
    // are written as defaults.
    const bool asDefaults =
        BuildingPosition(building) != 0 || (vocation && vocation->Get_Etude()->Get_New()->Get_ValueBoolean());
    for (TXMLZone* zone : RealZones()) {
        // Only the efficiencies of type 1442 depend on the study's heat pump type, so zones with
        // other types are passed over.
        if (zone->Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) != 1442)
            continue;
        double heating = 0, cooling = 0;
        zone->GetDefaultTerminalEfficiencies(heating, cooling);
        const auto write = [asDefaults](TXMLElementVokelle& Element, double Default) {
            if (Default < 0)
                return;
            if (asDefaults)
                Element.Set_DefModValueDouble(Default);
            else
                Element.Set_ValueDouble(Default);
        };
        write(*zone->Get_ZonesCVCTerminalHeatingEfficiency(), heating);
        write(*zone->Get_ZonesCVCTerminalCoolingEfficiency(), cooling);
    }
}

void TXMLZoneCategoryContainer::RefreshZonesOfSystem(const QString& SystemId)
{
    if (SystemId.isEmpty())
        return;
    // Each zone works out for itself whether the system serves another one directly.
    for (TXMLZone* zone : ZonesOfSystem(SystemId))
        zone->RefreshFromHVACSystem();
}
