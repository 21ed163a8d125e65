/*
 * Answers questions about one zone from its XML children: heating kind, wall and window areas,
 * cooking, schedule, and which equipment its category and HVAC system permit. The const tests read
 * through the Peek calls and FindChild, while three getters create a missing child and seed it, so
 * calling those can change the document. GetCategory climbs to the enclosing container and
 * GetCVCSystem looks up the system by id in the building. The permission tests combine the two,
 * and both may be null.
 */
#include "document/zones/zone_sections.h"

#include "document/building/vocation.h"
#include "document/core/dovra_schedule_codes.h"
#include "document/core/project_routines.h"
#include "document/zones/zone_twin_index.h"
#include "framework/base/number_format.h"

#include <QStringList>

TXMLNodeFactory TXMLZone::FactoryFor(QStringView tag) const
{
    // The general factory has first say. ZonesNewAirPerOccupant needs its own class because
    // Get_ZonesNewAirPerOccupant casts the created child to it; the remaining tags become plain
    // value elements.
    if (TXMLNodeFactory factory = TXMLNode::FactoryFor(tag))
        return factory;
    if (tag == u"ZonesNewAirPerOccupant")
        return &TXMLNodeFactoryOf<TXMLEC_NewAirPerOccupant>;
    return &TXMLNodeFactoryOf<TXMLElementVokelle>;
}

TXMLElementVokelle* TXMLZone::Get_ZonesSchedulesGroup()
{
    // A stored group is returned as it stands, so a later change of ZonesScheduleIdx does not
    // refresh it here.
    if (auto* group = FindChild<TXMLElementVokelle>(u"ZonesSchedulesGroup"))
        return group;
    // Converted first: an unknown code raises before anything is added.
    const int number = DovraScheduleCodeToNumber(Get_ZonesScheduleIdx()->Get_Value());
    auto* group = Value(u"ZonesSchedulesGroup");
    group->Set_RawValueDouble(number);
    return group;
}

TXMLElementVokelle* TXMLZone::Get_ZonesNbPlace()
{
    if (auto* places = FindChild<TXMLElementVokelle>(u"ZonesNbPlace"))
        return places;
    auto* places = Value(u"ZonesNbPlace");
    places->Set_RawValueDouble(0);
    return places;
}

// Only a missing rate is seeded from ZonesNewAir; an existing one is returned unchanged, even if
// the two differ.
TXMLEC_NewAirPerOccupant* TXMLZone::Get_ZonesNewAirPerOccupant()
{
    if (auto* rate = FindChild<TXMLEC_NewAirPerOccupant>(u"ZonesNewAirPerOccupant"))
        return rate;
    const double newAir = Get_ZonesNewAir()->Get_ValueDouble();
    auto* rate = As<TXMLEC_NewAirPerOccupant>(ChildNode(u"ZonesNewAirPerOccupant"));
    // Raw: the per-surface rate keeps what it holds.
    rate->Set_RawValueDouble(newAir);
    return rate;
}

// Text that is not an integer, empty text included, reads as -1.
int TXMLZone::Get_ZonesGeometryIndex()
{
    return StrToIntDef(ChildText(u"ZonesGeometryIndex"), -1);
}

void TXMLZone::Set_ZonesGeometryIndex(int value)
{
    SetChildText(u"ZonesGeometryIndex", QString::number(value));
}

bool TXMLZone::IsDensityBelowLimit()
{
    // The limit is strict: 9999 passes and 10000 does not. A density that falls back to 0 counts
    // as below it.
    return Get_ZonesOccupationDensity()->ValueAsDouble(0) < 10000;
}

bool TXMLZone::IsHeatPumpTerminal()
{
    const int type = Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0);
    // Type 1442 qualifies whatever its energy; type 1444 qualifies only with energy 1416, so 1444
    // with 1411 gives false.
    return type == 1442 || (type == 1444 && Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0) == 1416);
}

bool TXMLZone::IsSetBackSchedule()
{
    // Built once and compared as whole codes without regard to case: "a1" matches A1, "A10" does
    // not.
    static const QStringList setBack = {
        QStringLiteral("A1"), QStringLiteral("A5"), QStringLiteral("B1"), QStringLiteral("C1"),
        QStringLiteral("C4"), QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("E1"),
        QStringLiteral("G1"), QStringLiteral("H1"), QStringLiteral("I1"), QStringLiteral("J1"),
    };
    return setBack.contains(Get_ZonesScheduleIdx()->Get_Value(), Qt::CaseInsensitive);
}

TXMLNode* TXMLZone::FindCompanion(TXMLNode* Building)
{
    // Without a category of the same index there, the general search
    // walks the target building.
    TXMLNode* categories = TwinCategories(*this, Building);
    if (!categories)
        return FindCompanionZone(this, Building);
    // The category is two parents up, since the zone sits in its Data node. Category tag, zone tag
    // and id together select the twin.
    return FirstZoneById(*categories, ParentNode()->ParentNode()->LocalName(), LocalName(), PeekId());
}

// Null for a detached zone or one whose grandparent is not a zone container; callers must test for
// it.
TXMLZoneContainer* TXMLZone::GetCategory() const
{
    TXMLNode* data = ParentNode();
    return data ? dynamic_cast<TXMLZoneContainer*>(data->ParentNode()) : nullptr;
}

TXMLCVC* TXMLZone::GetCVCSystem()
{
    const QString id = Get_CVC();
    TXMLVocation* building = GetVocation();
    // Without this exit an empty reference would match a system whose own id is empty.
    if (id.isEmpty() || !building)
        return nullptr;
    // With duplicate ids the first system in building order wins.
    for (TXMLNode* system : building->SystemItems(u"CVC"))
        if (auto* cvc = dynamic_cast<TXMLCVC*>(system); cvc && cvc->Get_Id() == id)
            return cvc;
    return nullptr;
}

bool TXMLZone::IsPerimeterTypeValidForTerminal()
{
    // Only the pair 1442 and 1470 is refused; either code beside another one is valid.
    return !(Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) == 1442 &&
             Get_ZonesCVCTerminalPerimHeatingType()->ValueAsInteger(0) == 1470);
}

// Three conditions in turn: a terminal is present with energy 1411 or 1415, no gas or propane
// cooking power is entered, and the display cases do not rule the zone out.
bool TXMLZone::IsElectricOrHotWater() const
{
    const int energy = PeekInteger(u"ZonesCVCTerminalHeatingEnergy");
    if (PeekInteger(u"ZonesCVCTerminalHeatingType") == 0 || (energy != 1411 && energy != 1415))
        return false;
    if (PeekNumber(u"ZonesCookingNaturalGasPower") != 0 || PeekNumber(u"ZonesCookingPropanePower") != 0)
        return false;
    auto* cases = FindChild<TXMLZonesChilledCounters>(u"ZonesChilledCounters");
    // Cases totalling 1 or less are ignored. With dehumidification 3201, a total of 0.8 still
    // gives true and 2.5 gives false; an absent dehumidification element does not disqualify.
    if (!cases || cases->GetTotalDisplayCaseLength() <= 1)
        return true;
    auto* dehumidification = cases->FindChild<TXMLElementVokelle>(u"ChilledCountersDehumidification");
    return !dehumidification || dehumidification->ValueAsInteger(0) != 3201;
}

double TXMLZone::GetTotalWallArea()
{
    return Get_ZonesWallAreaN()->Get_ValueDouble() + Get_ZonesWallAreaE()->Get_ValueDouble() +
           Get_ZonesWallAreaS()->Get_ValueDouble() + Get_ZonesWallAreW()->Get_ValueDouble();
}

double TXMLZone::GetTotalWindowArea()
{
    return Get_ZonesWindowAreaN()->Get_ValueDouble() + Get_ZonesWindowAreaE()->Get_ValueDouble() +
           Get_ZonesWindowAreaS()->Get_ValueDouble() + Get_ZonesWindowAreaW()->Get_ValueDouble();
}

// The slab flag is tested first and the areas are not added: with both flags set, a slab of 100
// and a basement of 80 give 100.
double TXMLZone::GetGroundContactArea() const
{
    if (PeekFlag(u"ZonesSoilContactSlab"))
        return PeekNumber(u"ZonesSlabOnGradeArea");
    if (PeekFlag(u"ZonesSoilContactBasement"))
        return PeekNumber(u"ZonesBasementFloorArea");
    return 0;
}

double TXMLZone::GetElectricCookingPower()
{
    return Get_ZonesCookingElectricPower()->Get_ValueDouble();
}

double TXMLZone::GetFuelCookingPower()
{
    return Get_ZonesCookingNaturalGasPower()->Get_ValueDouble() +
           Get_ZonesCookingPropanePower()->Get_ValueDouble();
}

// Exhaust flow alone is enough, so a zone without any cooking power can still count as having
// cooking.
bool TXMLZone::HasCooking() const
{
    return PeekNumber(u"ZonesCookingElectricPower") > 0 || PeekNumber(u"ZonesCookingNaturalGasPower") > 0 ||
           PeekNumber(u"ZonesCookingPropanePower") > 0 || PeekNumber(u"ZonesCookingExhaustDevicesFlow") > 0;
}

bool TXMLZone::IsHeatedByElectricity()
{
    // Perimeter heating 1471 decides by itself, even when the main terminal type is 0.
    if (Get_ZonesCVCTerminalPerimHeatingType()->ValueAsInteger(0) == 1471)
        return true;
    // The energy code counts only with a terminal type, so a code left under type 0 has no effect.
    return Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0) != 0 &&
           Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0) == 1411;
}

// Wider than IsHeatedByElectricity: type 1442 passes with any energy, and energy 1416 is accepted
// beside 1411. Type 1444 with energy 1416 is true here and false there, unless the perimeter
// heating is 1471.
bool TXMLZone::IsHeatedByElectricityOrHeatPump()
{
    if (Get_ZonesCVCTerminalPerimHeatingType()->ValueAsInteger(0) == 1471)
        return true;
    const int type = Get_ZonesCVCTerminalHeatingType()->ValueAsInteger(0);
    return type == 1442 ||
           (type != 0 && IsInIntArray(Get_ZonesCVCTerminalHeatingEnergy()->ValueAsInteger(0), {1411, 1416}));
}

bool TXMLZone::IsNightSetBackAllowed()
{
    TXMLZoneContainer* category = GetCategory();
    // The category can only forbid; a zone without one depends on its schedule alone.
    return IsSetBackSchedule() && !(category && category->Get_NO_NIGHT_SET_BACK());
}

bool TXMLZone::IsLightingControlAllowed()
{
    TXMLZoneContainer* category = GetCategory();
    return !(category && category->Get_NO_LIGHTING_REG());
}

// Option is the category flag to test, which lets display cases and pools share the rule.
bool TXMLZone::IsFirstZoneOnMBSystem(bool (TXMLZoneContainer::*Option)())
{
    TXMLZoneContainer* category = GetCategory();
    TXMLCVC* system = GetCVCSystem();
    // The null tests must precede the calls they guard. The last test compares pointers, so at
    // most one zone of a category passes.
    return category && (category->*Option)() && system && system->CarriesRefrigeration() &&
           category->Get_Data()->Get_Zone(1) == this;
}

bool TXMLZone::CanHoldChilledCounters()
{
    return IsFirstZoneOnMBSystem(&TXMLZoneContainer::Get_CHILLED_COUNTER);
}

bool TXMLZone::CanHavePool()
{
    return IsFirstZoneOnMBSystem(&TXMLZoneContainer::Get_POOL);
}

// Looks at the areas entered and the kind of system, not at the category's pool flag or the zone's
// place in it, unlike CanHavePool.
bool TXMLZone::IsPoolOnMBSystem()
{
    TXMLCVC* system = GetCVCSystem();
    return PeekNumber(u"ZonesArea") > 0 && PeekNumber(u"ZonesPoolArea") > 0 && system && system->IsMBKind() &&
           system->IsMZKind() && !system->IsAirKind();
}

// Any zone of an allowing category qualifies here, whereas display cases are limited to the one at
// Get_Zone(1).
bool TXMLZone::CanHoldWalkInCoolers()
{
    TXMLZoneContainer* category = GetCategory();
    TXMLCVC* system = GetCVCSystem();
    return category && category->Get_WALK_IN_COOLER() && system && system->CarriesRefrigeration();
}
