/*
 * Reads study settings through the zone's building, falling back to 0 or false when the zone has
 * no building or the building no study, and pairs a zone with its companion.
 */
#include "document/zones/zone_study_values.h"

#include "document/building/vocation.h"
#include "document/core/document_navigation.h"

namespace
{

TXMLEtudeContainer* StudyOf(const TXMLZone& Zone)
{
    TXMLVocation* building = Zone.GetVocation();
    return building ? building->Get_Etude() : nullptr;
}

}  // namespace

int StudyWeatherStation(const TXMLZone& Zone)
{
    TXMLEtudeContainer* study = StudyOf(Zone);
    return study ? study->Get_WeatherData()->ValueAsInteger(0) : 0;
}

int StudyWeatherRegion(const TXMLZone& Zone)
{
    TXMLEtudeContainer* study = StudyOf(Zone);
    return study ? study->Get_WeatherData()->PEBCValueAsInteger(0) : 0;
}

bool IsNewConstruction(const TXMLZone& Zone)
{
    return Zone.GetProjectType() == TOrvProjectType::ptNewConstruction;
}

bool StudyInsulatesRoofs(const TXMLZone& Zone)
{
    TXMLEtudeContainer* study = StudyOf(Zone);
    return study && study->Get_cbxRoofsIsolation()->ValueAsBoolean(false);
}

// A reference zone without companion gives itself and null. A zone elsewhere without companion
// gives two nulls, not itself, so test either pointer before use.
TZoneTwins ZoneTwins(TXMLZone& Zone)
{
    auto* companion = dynamic_cast<TXMLZone*>(Zone.FindCompanion(nullptr));
    if (IsZoneInReferenceBuilding(&Zone))
        return {&Zone, companion};
    return {companion, companion ? &Zone : nullptr};
}
