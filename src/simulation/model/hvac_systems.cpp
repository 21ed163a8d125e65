/*
 * Searches and sums over collections of HVAC systems, and keeps the building's own list consistent
 * when systems are removed or linked. The lookups return the first match or null, and the totals
 * and tests simply walk the items, giving 0 or false when there are none. Stored make-up air
 * indexes are positions in the list, so LinkAirMakeUp has to run once the list is filled and
 * before its order changes.
 */
#include "simulation/model/hvac_systems.h"

#include "simulation/model/hvac_system.h"

#include <algorithm>

namespace
{

// Make-up air indexes beyond this name no system.
constexpr int kMaxAirMakeUpIndex = 255;

}  // namespace

TOrvHvacSystemItems::TOrvHvacSystemItems(TOwnership Ownership, TOrvCustomBuilding* Building)
    : TOrvObjectItemsOf(Ownership), FBuilding(Building)
{
}

TOrvHvacCustomSystem* TOrvHvacSystemItems::ItemByXMLID(const QString& XMLID) const
{
    const auto found = std::find_if(begin(), end(), [&XMLID](const TOrvHvacCustomSystem* s) {
        // Identifiers are compared without regard to case, whereas FindHvacFromTag requires an
        // exact match.
        return s->XMLID().compare(XMLID, Qt::CaseInsensitive) == 0;
    });
    return found == end() ? nullptr : *found;
}

TOrvHvacCustomSystem* TOrvHvacSystemItems::FindRefNo(int RefNo) const
{
    const auto found =
        std::find_if(begin(), end(), [RefNo](const TOrvHvacCustomSystem* s) { return s->RefNo() == RefNo; });
    return found == end() ? nullptr : *found;
}

TOrvHvacCustomSystem* TOrvHvacSystemItems::FindHvacFromTag(const QString& Tag) const
{
    const auto found =
        std::find_if(begin(), end(), [&Tag](const TOrvHvacCustomSystem* s) { return s->GetTag() == Tag; });
    return found == end() ? nullptr : *found;
}

double TOrvHvacSystemItems::Supply() const
{
    double total = 0;
    for (const TOrvHvacCustomSystem* system : *this)
        total += system->VentilationSystem().Supply();
    return total;
}

bool TOrvHvacSystemItems::NeedAutoSizing() const
{
    return std::any_of(begin(), end(), [](const TOrvHvacCustomSystem* s) { return s->GetGoAutoSize(); });
}

bool TOrvHvacSystemItems::NeedChiller() const
{
    return std::any_of(begin(), end(), [](const TOrvHvacCustomSystem* s) { return s->NeedChiller(2); });
}

// Adds the floor area behind a loop, over the systems that need it and those they supply with
// outside air.
double TOrvHvacSystemItems::AreaWaterLoop(TOrvWaterLoopType LoopType, int Mode) const
{
    double area = 0;
    for (const TOrvHvacCustomSystem* system : *this) {
        if (!system->GetNeedWaterLoop(LoopType, Mode))
            continue;
        // A make-up air unit counts only through the systems it supplies: one feeding areas of
        // 1000 and 2000 gives 3000, whatever its own spaces measure.
        if (!system->IsSysAm())
            area += system->BuildingSpaces().Area();
        for (const TOrvHvacCustomSystem* supplied : system->SysOutsideAirTo())
            area += supplied->BuildingSpaces().Area();
    }
    return area;
}

// Relies on HeatingCapacity, so the total stays 0 until the systems are linked to their results.
double TOrvHvacSystemItems::HeatPumpCapacity() const
{
    double total = 0;
    for (const TOrvHvacCustomSystem* system : *this)
        if (system->IsHP())
            total += system->HeatingCapacity();
    return total;
}

bool TOrvHvacSystemItems::HasHotWaterHeating() const
{
    return std::any_of(begin(), end(), [](const TOrvHvacCustomSystem* s) { return s->HasHotWaterHeating(); });
}

bool TOrvHvacSystemItems::HasCooling() const
{
    return std::any_of(begin(), end(), [](const TOrvHvacCustomSystem* s) { return s->HasCooling(); });
}

// Looks for a cooling schedule in the spaces, not for a cooling coil as HasCooling does, so the
// two can differ.
bool TOrvHvacSystemItems::NeedCoolingFunction() const
{
    return std::any_of(begin(), end(), [](const TOrvHvacCustomSystem* s) {
        return s->BuildingSpaces().HasCoolingSchedule();
    });
}

bool TOrvHvacSystemItems::HasHumidifier(TOrvHeatingSource Source) const
{
    return std::any_of(begin(), end(), [Source](const TOrvHvacCustomSystem* s) {
        const TOrvHumidifyingSystem& humidifier = s->HeatingSystem().Humidifier();
        // A humidifier counts only if its system is enabled as well.
        return s->GetEnabled() && humidifier.GetEnabled() && humidifier.Source().TypeOf() == Source;
    });
}

// Puts four tags on a line and surrounds the text with spaces. The fifth tag starts a new line
// after 17 spaces: 16 of indent and the usual separator. An empty list gives two spaces.
QString TOrvHvacSystemItems::ListTags() const
{
    QString text(u' ');
    for (int i = 0; i < Count(); ++i) {
        if (i > 0 && i % 4 == 0)
            text += QStringLiteral("\r\n") + QString(16, u' ');
        if (i > 0)
            text += u' ';
        text += GetItem(i)->GetTag();
    }
    return text + u' ';
}

TOrvHvacSystems::TOrvHvacSystems(TOrvCustomBuilding* Building) : TOrvObjectListOf(Building) {}

void TOrvHvacSystems::Remove(TOrvHvacCustomSystem* System)
{
    // A system that is not in the list is ignored, so Delete always gets a valid index from here.
    const int index = IndexOf(System);
    if (index >= 0)
        Delete(index);
}

void TOrvHvacSystems::Delete(int Index)
{
    // Unlinking comes before the base deletion, while the item can still be reached at this index;
    // afterwards the index may denote the next system.
    GetItem(Index)->Unlink();
    TOrvObjectList::Delete(Index);
    ++FofsNo;
}

void TOrvHvacSystems::LinkAirMakeUp()
{
    for (TOrvHvacCustomSystem* system : *this) {
        // In a list of three, index 2 links to the third system, while -1 or 3 leaves the system
        // without a supplier.
        const int index = system->IdxAirMakeUp();
        if (index < 0 || index >= Count() || index > kMaxAirMakeUpIndex)
            continue;
        TOrvHvacCustomSystem* supplier = GetItem(index);
        supplier->AddOutSideAirto(system);
        // Only a positive supply is reset. A negative one is kept, as its sign is what the
        // WhenSupplyIsNegative rule depends on.
        if (supplier->VentilationSystem().Supply() > 0)
            supplier->VentilationSystem().SetSupply(0);
    }
}

TOrvHvacSystemsView::TOrvHvacSystemsView(TOrvCustomBuilding* Building) : TOrvObjectViewOf(Building) {}
