/*
 * Turns a zone's schedule number into a code through its category's index, or index 0 without a
 * category.
 */
#include "document/zones/dovra_zone_schedules.h"

#include "document/core/dovra_schedule_codes.h"
#include "document/zones/zone_sections.h"

QString DovraScheduleNumberToCode(TXMLZone* Zone, int Number)
{
    TXMLZoneContainer* category = Zone ? Zone->GetCategory() : nullptr;
    return DovraScheduleNumberToCode(category ? category->Get_Index() : 0, Number);
}
