#pragma once

#include "document/zones/zone_sections.h"

// The study values that the zone rules read; a zone outside a building
// description reads an existing building without weather station.

// The study's weather station ("WeatherData" identifier), 0 without one.
int StudyWeatherStation(const TXMLZone& Zone);
// The climatic region code of a new construction's weather ("PEBCValue").
int StudyWeatherRegion(const TXMLZone& Zone);
bool IsNewConstruction(const TXMLZone& Zone);
// The study leaves the roofs' insulation to itself ("cbxRoofsIsolation").
bool StudyInsulatesRoofs(const TXMLZone& Zone);

// The twin of a zone in the reference building and the one in the proposed
// building (the zone itself is one of them); none for a missing twin.
struct TZoneTwins
{
    TXMLZone* Reference = nullptr;
    TXMLZone* Proposed = nullptr;
};
TZoneTwins ZoneTwins(TXMLZone& Zone);
