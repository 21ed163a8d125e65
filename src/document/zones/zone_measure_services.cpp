/*
 * Answers questions about zones, blocks, buildings and systems that arrive as plain nodes. Each
 * call narrows the node to the type it needs, or looks up the matching container, and passes the
 * question on. When that yields nothing, the base class gives the answer, so a null or foreign
 * node is not an error.
 */
#include "document/zones/zone_measure_services.h"

#include "document/zones/boiler_groups.h"
#include "document/zones/chiller_groups.h"
#include "document/zones/zone_sections.h"

bool TOrvZoneMeasureServices::CanHoldChilledCounters(TXMLNode* Zone)
{
    auto* zone = dynamic_cast<TXMLZone*>(Zone);
    return zone ? zone->CanHoldChilledCounters() : IOrvMeasureServices::CanHoldChilledCounters(Zone);
}

bool TOrvZoneMeasureServices::CanHoldWalkInCoolers(TXMLNode* Zone)
{
    auto* zone = dynamic_cast<TXMLZone*>(Zone);
    return zone ? zone->CanHoldWalkInCoolers() : IOrvMeasureServices::CanHoldWalkInCoolers(Zone);
}

bool TOrvZoneMeasureServices::HasDisplayCasesOnSystem(TXMLNode* Block)
{
    auto* block = dynamic_cast<TXMLZonesChilledCounters*>(Block);
    return block ? block->HasDisplayCasesOnSystem() : IOrvMeasureServices::HasDisplayCasesOnSystem(Block);
}

bool TOrvZoneMeasureServices::HasWalkInsOnSystem(TXMLNode* Block)
{
    auto* block = dynamic_cast<TXMLZonesWalkInCoolers*>(Block);
    return block ? block->HasWalkInsOnSystem() : IOrvMeasureServices::HasWalkInsOnSystem(Block);
}

double TOrvZoneMeasureServices::GetTotalDisplayCaseLength(TXMLNode* Block)
{
    auto* block = dynamic_cast<TXMLZonesChilledCounters*>(Block);
    return block ? block->GetTotalDisplayCaseLength() : IOrvMeasureServices::GetTotalDisplayCaseLength(Block);
}

int TOrvZoneMeasureServices::CountActiveBoilerGroups(TXMLNode* Building)
{
    TXMLChaudiereDataContainer* groups = BoilerGroupsOf(Building);
    return groups ? groups->CountBoilerGroupsInUse() : IOrvMeasureServices::CountActiveBoilerGroups(Building);
}

int TOrvZoneMeasureServices::CountActiveChillerGroups(TXMLNode* Building)
{
    TXMLRefroidisseurDataContainer* groups = ChillerGroupsOf(Building);
    return groups ? groups->CountWithChillers() : IOrvMeasureServices::CountActiveChillerGroups(Building);
}

bool TOrvZoneMeasureServices::HasHeatPumpBoiler(TXMLNode* Building)
{
    TXMLChaudiereDataContainer* groups = BoilerGroupsOf(Building);
    return groups ? groups->HasGeothermalBoiler() : IOrvMeasureServices::HasHeatPumpBoiler(Building);
}

bool TOrvZoneMeasureServices::HasHeatPumpTerminals(TXMLNode* Building)
{
    TXMLZoneCategoryDataContainer* categories = ZoneCategoriesOf(Building);
    if (!categories)
        return IOrvMeasureServices::HasHeatPumpTerminals(Building);
    // Type 1442 is the one whose default efficiencies come from the heat pump tables. The scan
    // stops at the first such zone and reads through const pointers, leaving the zones unchanged.
    for (const TXMLZone* zone : categories->RealZones())
        if (zone->PeekInteger(u"ZonesCVCTerminalHeatingType") == 1442)
            return true;
    return false;
}

int TOrvZoneMeasureServices::GetServedZoneCount(TXMLNode* System)
{
    auto* system = dynamic_cast<TXMLCVC*>(System);
    // A zone joins a system either directly or indirectly, never on both sides in one assignment,
    // so the sum does not count it twice.
    return system ? system->GetDirectZoneCount() + system->GetIndirectZoneCount()
                  : IOrvMeasureServices::GetServedZoneCount(System);
}

bool TOrvZoneMeasureServices::ServesZone(TXMLNode* System, TXMLNode* Excluded)
{
    auto* system = dynamic_cast<TXMLCVC*>(System);
    return system ? system->IsServingOtherZone(Excluded) : IOrvMeasureServices::ServesZone(System, Excluded);
}

TXMLNode* TOrvZoneMeasureServices::FindZoneByCVC(TXMLNode* Building, const QString& SystemId,
                                                 const QString& ExcludedId)
{
    TXMLZoneCategoryDataContainer* categories = ZoneCategoriesOf(Building);
    // This is the search that also finds the zone whose terminals a newcomer takes over. A null
    // result from it is returned as it is; the base class answers only when the building has no
    // zone categories.
    return categories ? categories->FindOtherZoneOfCVC(SystemId, ExcludedId)
                      : IOrvMeasureServices::FindZoneByCVC(Building, SystemId, ExcludedId);
}

TOrvZoneMeasureServices& ZoneMeasureServices()
{
    // Created at the first call and kept until the program ends, so callers share one object and
    // must not delete it.
    static TOrvZoneMeasureServices services;
    return services;
}
