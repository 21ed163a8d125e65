#include "document/zones/zone_sections.h"

// The envelope figures of a building read its zones without adding anything
// to the document: a missing value counts as 0.

namespace
{

double ZoneNumber(const TXMLZone& Zone, QStringView Tag)
{
    const auto* value = dynamic_cast<const TXMLElementVokelle*>(Zone.FindChildNode(Tag));
    return value ? value->Get_ValueDouble() : 0.0;
}

bool ZoneFlag(const TXMLZone& Zone, QStringView Tag)
{
    const auto* value = dynamic_cast<const TXMLElementVokelle*>(Zone.FindChildNode(Tag));
    return value && value->ValueAsBoolean(false);
}

// The real zones, none added: categories and zones from position 1.
std::vector<TXMLZone*> ZonesOf(const TXMLZoneCategoryContainer& Container)
{
    std::vector<TXMLZone*> zones;
    const TXMLNode* categories = Container.FindChildNode(u"ZoneCategoryData");
    if (!categories)
        return zones;
    const std::vector<TXMLNode*> items = categories->ChildElements();
    for (std::size_t c = 1; c < items.size(); ++c) {
        const TXMLNode* data = items[c]->FindChildNode(u"Data");
        const std::vector<TXMLNode*> list = data ? data->ChildElements() : std::vector<TXMLNode*>();
        for (std::size_t z = 1; z < list.size(); ++z)
            if (auto* zone = dynamic_cast<TXMLZone*>(list[z]))
                zones.push_back(zone);
    }
    return zones;
}

double Sum(const TXMLZoneCategoryContainer& Container, QStringView Tag)
{
    double sum = 0;
    for (const TXMLZone* zone : ZonesOf(Container))
        sum += ZoneNumber(*zone, Tag);
    return sum;
}

double Ratio(double Numerator, double Denominator)
{
    return Denominator > 0 ? Numerator / Denominator : 0.0;
}

}  // namespace

double TXMLZone::GetGroundContactArea()
{
    if (ZoneFlag(*this, u"ZonesSoilContactSlab"))
        return ZoneNumber(*this, u"ZonesSlabOnGradeArea");
    if (ZoneFlag(*this, u"ZonesSoilContactBasement"))
        return ZoneNumber(*this, u"ZonesBasementFloorArea");
    return 0;
}

double TXMLZoneCategoryContainer::GetTotalZoneArea()
{
    return Sum(*this, u"ZonesArea");
}

double TXMLZoneCategoryContainer::GetRoofToGroundRatio()
{
    double roof = 0;
    double ground = 0;
    for (TXMLZone* zone : ZonesOf(*this)) {
        roof += ZoneNumber(*zone, u"ZonesRoofArea");
        ground += zone->GetGroundContactArea();
    }
    return Ratio(roof, ground);
}

double TXMLZoneCategoryContainer::GetNorthSouthWallRatio()
{
    return Ratio(Sum(*this, u"ZonesWallAreaN"), Sum(*this, u"ZonesWallAreaS"));
}

double TXMLZoneCategoryContainer::GetEastWestWallRatio()
{
    // "ZonesWallAreW" is the stored spelling.
    return Ratio(Sum(*this, u"ZonesWallAreaE"), Sum(*this, u"ZonesWallAreW"));
}

void TXMLZoneCategoryContainer::GetWallAreas(double& North, double& East, double& South, double& West)
{
    North = East = South = West = 0;
    for (const TXMLZone* zone : ZonesOf(*this)) {
        North += ZoneNumber(*zone, u"ZonesWallAreaN");
        East += ZoneNumber(*zone, u"ZonesWallAreaE");
        South += ZoneNumber(*zone, u"ZonesWallAreaS");
        West += ZoneNumber(*zone, u"ZonesWallAreW");
    }
}
