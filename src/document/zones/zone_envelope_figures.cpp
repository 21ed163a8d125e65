/*
 * Adds up areas and exhaust flows over the real zones of a building and derives ratios and
 * yes-or-no answers from stored values. The methods start from RealZones or from one another's
 * sums and keep nothing between calls, so a call walks the zones anew. Ratios are taken from
 * building totals, not averaged from zone to zone, and go through one guard against division by
 * zero. A presence test stops at its first matching zone.
 */
#include "document/zones/zone_sections.h"

#include <cmath>

// The envelope figures and presence tests of a building read its real
// zones without adding anything to the document: a missing value counts
// as 0.

namespace
{

double Ratio(double Numerator, double Denominator)
{
    // A denominator of 0 or below gives 0, so a result of 0 can mean no denominator as well as no
    // numerator.
    return Denominator > 0 ? Numerator / Denominator : 0.0;
}

bool HasCategoryOption(const TXMLZone& Zone, QStringView Option)
{
    const TXMLZoneContainer* category = Zone.GetCategory();
    return category && category->HasOption(Option);
}

// "ZonesWallAreW" is the stored spelling of the west wall.
constexpr QStringView WallTags[] = {u"ZonesWallAreaN", u"ZonesWallAreaE", u"ZonesWallAreaS",
                                    u"ZonesWallAreW"};
// Same order as WallTags: GetWindowToWallRatios pairs both arrays by index, so reordering one
// alone would divide by the wrong wall.
constexpr QStringView WindowTags[] = {u"ZonesWindowAreaN", u"ZonesWindowAreaE", u"ZonesWindowAreaS",
                                      u"ZonesWindowAreaW"};

}  // namespace

double TXMLZoneCategoryDataContainer::GetTotalZoneArea() const
{
    double area = 0;
    for (const TXMLZone* zone : RealZones())
        area += zone->PeekNumber(u"ZonesArea");
    return area;
}

bool TXMLZoneCategoryDataContainer::GetHasCooking() const
{
    for (const TXMLZone* zone : RealZones())
        if (zone->HasCooking())
            return true;
    return false;
}

double TXMLZoneCategoryDataContainer::GetTotalExhaustFlow() const
{
    double flow = 0;
    for (const TXMLZone* zone : RealZones())
        flow += zone->PeekNumber(u"ZonesEshaustDevicesFlow");
    return flow;
}

bool TXMLZoneCategoryDataContainer::GetHasUnservedTerminalZone() const
{
    for (const TXMLZone* zone : RealZones()) {
        const int terminal = zone->PeekInteger(u"ZonesCVCTerminalHeatingType");
        // Both conditions must hold in one zone: a terminal type from 1442 to 1445, ends included,
        // and no system assigned.
        if (terminal >= 1442 && terminal <= 1445 && zone->PeekCVC().isEmpty())
            return true;
    }
    return false;
}

bool TXMLZoneCategoryDataContainer::GetHasUnservedPerimeterZone() const
{
    // Looks only at zones whose terminal type is 0, so a zone of type 1443 with no system is
    // reported by GetHasUnservedTerminalZone and not here.
    for (const TXMLZone* zone : RealZones())
        if (zone->PeekInteger(u"ZonesCVCTerminalHeatingType") == 0 &&
            zone->PeekInteger(u"ZonesCVCTerminalPerimHeatingType") != 0 && zone->PeekCVC().isEmpty())
            return true;
    return false;
}

bool TXMLZoneCategoryDataContainer::GetHasChilledCounters() const
{
    for (const TXMLZone* zone : RealZones()) {
        auto* cases = zone->FindChild<TXMLZonesChilledCounters>(u"ZonesChilledCounters");
        // Cases stored under a category that lacks the option are ignored, and so is an entry
        // whose total length is 0.
        if (cases && HasCategoryOption(*zone, u"CHILLED_COUNTER") && cases->GetTotalDisplayCaseLength() > 0)
            return true;
    }
    return false;
}

bool TXMLZoneCategoryDataContainer::GetHasWalkInCoolers() const
{
    for (const TXMLZone* zone : RealZones()) {
        auto* coolers = zone->FindChild<TXMLZonesWalkInCoolers>(u"ZonesWalkInCoolers");
        if (coolers && HasCategoryOption(*zone, u"WALK_IN_COOLER") && coolers->GetTotalWalkInArea() > 0)
            return true;
    }
    return false;
}

bool TXMLZoneCategoryDataContainer::GetHasPool() const
{
    // The option is asked as well as the area, so an area left in a zone of another category does
    // not count as a pool.
    for (const TXMLZone* zone : RealZones())
        if (HasCategoryOption(*zone, u"POOL") && zone->PeekNumber(u"ZonesPoolArea") > 0)
            return true;
    return false;
}

double TXMLZoneCategoryDataContainer::GetGroundContactArea() const
{
    double area = 0;
    for (const TXMLZone* zone : RealZones())
        area += zone->GetGroundContactArea();
    return area;
}

double TXMLZoneCategoryDataContainer::GetRoofArea() const
{
    double area = 0;
    for (const TXMLZone* zone : RealZones())
        area += zone->PeekNumber(u"ZonesRoofArea");
    return area;
}

double TXMLZoneCategoryDataContainer::GetRoofToGroundRatio() const
{
    return Ratio(GetRoofArea(), GetGroundContactArea());
}

double TXMLZoneCategoryDataContainer::GetFloorToRoofRatio() const
{
    return Ratio(GetFloorArea(), GetRoofArea());
}

double TXMLZoneCategoryDataContainer::GetFloorToGroundRatio() const
{
    return Ratio(GetFloorArea(), GetGroundContactArea());
}

double TXMLZoneCategoryDataContainer::GetNorthSouthWallRatio() const
{
    double north = 0, east = 0, south = 0, west = 0;
    GetWallAreas(north, east, south, west);
    // South is the divisor: 300 to the north and 200 to the south give 1.5, and a building without
    // south walls gives 0.
    return Ratio(north, south);
}

double TXMLZoneCategoryDataContainer::GetEastWestWallRatio() const
{
    double north = 0, east = 0, south = 0, west = 0;
    GetWallAreas(north, east, south, west);
    return Ratio(east, west);
}

bool TXMLZoneCategoryDataContainer::GetWindowToWallRatios(double& North, double& East, double& South,
                                                          double& West) const
{
    double walls[4] = {};
    double windows[4] = {};
    for (const TXMLZone* zone : RealZones())
        for (int side = 0; side < 4; ++side) {
            walls[side] += zone->PeekNumber(WallTags[side]);
            windows[side] += zone->PeekNumber(WindowTags[side]);
        }
    // Divides totals: walls of 100 and 300 with windows of 50 and 30 give 80 / 400 = 0.2, where
    // the mean of the two zones would be 0.3.
    North = Ratio(windows[0], walls[0]);
    East = Ratio(windows[1], walls[1]);
    South = Ratio(windows[2], walls[2]);
    West = Ratio(windows[3], walls[3]);
    return true;
}

bool TXMLZoneCategoryDataContainer::GetWallAreas(double& North, double& East, double& South,
                                                 double& West) const
{
    North = East = South = West = 0;
    for (const TXMLZone* zone : RealZones()) {
        North += zone->PeekNumber(WallTags[0]);
        East += zone->PeekNumber(WallTags[1]);
        South += zone->PeekNumber(WallTags[2]);
        West += zone->PeekNumber(WallTags[3]);
    }
    return true;
}

double TXMLZoneCategoryDataContainer::GetWallShapeFactor() const
{
    double north = 0, east = 0, south = 0, west = 0;
    GetWallAreas(north, east, south, west);
    const double floor = GetTotalZoneArea();
    // Walls of 800 in all over a floor of 400 give the square root of 2, about 1.41; no floor area
    // gives 0.
    return floor > 0 ? std::sqrt((north + east + south + west) / floor) : 0.0;
}
