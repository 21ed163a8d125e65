/*
 * Gives each zone of a building its starting geometry and, depending on the mode, a ventilation
 * system. Mode 1 creates one system before the loop for the zones to share, mode 2 creates one for
 * each zone, and other modes create none. A system is completed and checked before it is copied to
 * the other building, so zone and companion can join their own side's system through the same
 * "Id". Item 0 of the category and zone lists is passed over.
 */
#include "document/core/document_host.h"
#include "document/core/document_navigation.h"
#include "document/core/item_list.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_twin_index.h"
#include "framework/base/number_format.h"

// The quick set-up of a new building: its zones and systems in one step,
// mirrored into the proposed building.

namespace
{

// Mode 1 uses the first code and mode 2 the second.
constexpr int BuildingSystemType = 1217;
constexpr int ZoneSystemType = 1213;

// A system of the type's "SystemType" entry (found on the identifier's low
// 16 bits), cooling or not, checked, with its copy (same "Id" and name) in
// the other building. None when the building is full.
TXMLCVC* AddDefaultSystem(TXMLCVCDataContainer& Systems, int TypeId, const QString& Name, bool CoolingEnabled,
                          bool ShortCode)
{
    TXMLCVC* system = Systems.AddCVC(Name, false);
    if (!system)
        return nullptr;
    const IOrvDocumentHost* host = OrvDocumentHost();
    const TOrvItemList* types = host ? host->GetListByName(QStringLiteral("SystemType")) : nullptr;
    TOrvItemOfList entry;
    // The plain code stands when there is no "SystemType" list; otherwise the entry found supplies
    // the full identifier and its description.
    entry.ID = TypeId;
    if (types)
        entry = types->GetItemByMaskedID(TypeId, 16);
    system->Get_SystemType()->Set_ValueDouble(entry.ID);
    system->Get_SystemType()->Set_Value(entry.Description);
    system->Get_CVCCentralCoolingEnabled()->Set_ValueBoolean(CoolingEnabled);
    if (ShortCode)
        system->BuildShortCode();
    system->CheckValues();
    // The copy is made last so that it carries the type, cooling setting and checked values set
    // above.
    if (auto* other = dynamic_cast<TXMLCVCDataContainer*>(FindCompanionCVCData(&Systems)))
        other->AppendDeepCopy(*system);
    return system;
}

// The zone and its companion join the system directly, whose air flow
// rate (and its companion's) grows by the zone's area.
void Assign(TXMLZone& Zone, TXMLZone* Companion, TXMLCVC& System, double Area)
{
    const QString id = System.Get_Id();
    Zone.AssignHVACSystem(id, false);
    if (Companion)
        Companion->AssignHVACSystem(id, false);
    TXMLElementVokelle* flow = System.Get_CVCCentralAirFlowRate();
    // The sum is rounded at each zone: from 0, three zones of 100.4 give 100, 200 and 300. The
    // twin is set to the same total instead of being added to, which keeps the two equal.
    const auto rate = static_cast<double>(Round(flow->Get_ValueDouble() + Area));
    flow->Set_ValueDouble(rate);
    if (TXMLCVC* twin = System.CompanionCVC())
        twin->Get_CVCCentralAirFlowRate()->Set_ValueDouble(rate);
}

}  // namespace

void TXMLZoneCategoryDataContainer::AssignDefaultHVACSystems(bool DivideByCategory, bool SplitFirstLast,
                                                             double Area, int WindowPercent, int Mode,
                                                             bool Perimeter, bool CoolingEnabled)
{
    // Zones are added here through AddZone only.
    const TZoneTwinIndex twins;
    const int last = Count() - 1;
    if (DivideByCategory) {
        // Without a real category there is nothing to divide by. An area of 1000 over three
        // categories gives 333 for each.
        if (last <= 0)
            return;
        Area = static_cast<double>(Round(Area / last));
    }
    TXMLCVCDataContainer* systems = HvacSystemsOf(ParentNode() ? ParentNode()->ParentNode() : nullptr);
    TXMLCVC* system = nullptr;
    if (Mode == 1 && systems)
        system = AddDefaultSystem(*systems, BuildingSystemType, QStringLiteral("temp"), CoolingEnabled, true);
    const std::vector<TXMLNode*> categories = ChildElements();
    for (int c = 1; c <= last; ++c) {
        auto* category = As<TXMLZoneContainer>(categories[static_cast<std::size_t>(c)]);
        TXMLDataContainer* list = category->Get_Data();
        // A count of 1 means the list holds only item 0, so a zone named after the category is
        // added. The zone list is read afterwards and thus includes it.
        if (list->Count() == 1)
            list->AddZone(category->Get_DisplayName(), false, true);
        // Pool categories and those marked against sharing stay out of the mode 1 system, but
        // still get their own systems in mode 2.
        const bool shared = !category->Get_POOL() && !category->Get_NO_HVAC_SHARING();
        const std::vector<TXMLNode*> zones = list->ChildElements();
        const int lastZone = static_cast<int>(zones.size()) - 1;
        for (int z = 1; z <= lastZone; ++z) {
            auto* zone = As<TXMLZone>(zones[static_cast<std::size_t>(z)]);
            TXMLZone* companion = zone->CompanionZone();
            // With SplitFirstLast the zones are treated as a stack: only the very first gets a
            // slab and only the very last a roof, the others 0. Otherwise every zone gets both at
            // full area.
            const double slab = !SplitFirstLast || (c == 1 && z == 1) ? Area : 0;
            const double roof = !SplitFirstLast || (c == last && z == lastZone) ? Area : 0;
            for (TXMLZone* side : {zone, companion})
                if (side)
                    side->QuickSetup(WindowPercent, Perimeter, Area, roof, slab);
            if (Mode == 2 && systems)
                system = AddDefaultSystem(*systems, ZoneSystemType, zone->Get_DisplayName(), CoolingEnabled,
                                          false);
            // In mode 2 the pointer is replaced for each zone, so when no further system can be
            // added it is null and the zone stays unassigned instead of joining the previous
            // zone's system.
            if (system && (Mode == 2 || (Mode == 1 && shared)))
                Assign(*zone, companion, *system, Area);
        }
    }
}

void TXMLZoneCategoryContainer::AssignDefaultHVACSystems(bool DivideByCategory, bool SplitFirstLast,
                                                         double Area, int WindowPercent, int Mode,
                                                         bool Perimeter, bool CoolingEnabled)
{
    Get_ZoneCategoryData()->AssignDefaultHVACSystems(DivideByCategory, SplitFirstLast, Area, WindowPercent,
                                                     Mode, Perimeter, CoolingEnabled);
}
