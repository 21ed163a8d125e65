#pragma once

#include <QString>

class TXMLZone;

// The schedule code of the simulation-service rule for a number of the
// document's schedule list, as the zone's category writes it; a zone
// outside a category takes the common codes.
QString DovraScheduleNumberToCode(TXMLZone* Zone, int Number);
