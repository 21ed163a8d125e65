/*
 * Answers how a document system serves its zones and turns the answers into build messages.
 * Assignment, outside-air and regulation reads go through Guarded, so a failed read becomes a
 * plain no. Messages go through AddSystemItemMessage, which labels them with the system's name and
 * identifier.
 */
#include "simulation/engines/builder/hvac_system_mapping_zones.h"

#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/msg_validation_list.h"

#include <exception>

namespace
{

// A document predicate that fails to be read counts as not holding.
template <class TPredicate> bool Guarded(TPredicate Predicate)
{
    try {
        return Predicate();
    } catch (const std::exception&) {
        return false;
    }
}

bool IsServedForOutsideAirOnly(TXMLZone& Zone)
{
    return Guarded([&Zone] { return Zone.Get_IsIndirectCVC() > 0; });
}

bool CategoryHas(const TXMLZone& Zone, QStringView Option)
{
    const TXMLZoneContainer* category = Zone.GetCategory();
    return category != nullptr && category->HasOption(Option);
}

}  // namespace

void AddSystemItemMessage(TOrvMsgValidationList& List, int Code, TXMLCVC& System)
{
    List.AddError(Code,
                  {OrvMessageKey::HvacSystemName + System.PeekText(u"DisplayName"),
                   OrvMessageKey::XMLID + System.PeekId()},
                  QString());
}

void CheckInductionAssignment(TXMLCVC& System, TOrvCustomBuilding& Building)
{
    if (!System.IsIndKind())
        return;
    const bool direct = Guarded([&System] { return System.Get_IsAssigned() > 0; });
    const bool indirect = Guarded([&System] { return System.Get_IsIndirectAssigned() > 0; });
    // Both or neither passes, so an induction system assigned nowhere is not reported. A failed
    // read counts as false and can by itself make the two differ.
    if (direct != indirect)
        AddSystemItemMessage(Building.Errors(), OrvBuildMessage::InductionAssignedOneWay, System);
}

bool ServedZonesAccept(TXMLCVC& System, QStringView Option, int Warning, TOrvCustomBuilding& Building)
{
    for (TXMLZone* zone : System.ServedZones()) {
        // Zones served for outside air only have no say, and a zone without a category cannot
        // refuse. The first refusal ends the visit, so one call adds at most one warning.
        if (IsServedForOutsideAirOnly(*zone) || !CategoryHas(*zone, Option))
            continue;
        AddSystemItemMessage(Building.Warnings(), Warning, System);
        return false;
    }
    return true;
}

bool AsksCentralCommand(TXMLCVC& System)
{
    // The central-command bit of the regulation, which only the induction
    // and make-up air kinds do not have.
    return Guarded([&System] { return System.GetRegulationFlag11(); });
}
