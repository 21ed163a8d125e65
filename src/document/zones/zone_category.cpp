/*
 * Reads and edits the zone tree of a building: zones sit in the "Data" list of a category, and
 * categories sit in one collection. Look-ups by id, name or served system go through one shared
 * walk, FirstRealZone, which stops as soon as its visitor answers true; a visitor that never does
 * so turns the walk into a full listing, as RealZones does. The "Zones" wrapper forwards to the
 * collection and supplies neutral answers when there is none. Element 0 of a list is a template,
 * so real counts and list positions differ by one.
 */
#include "document/core/document_navigation.h"
#include "document/core/project_routines.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_twin_index.h"
#include "framework/base/number_format.h"

// The look-ups read the real categories and zones (the templates at
// position 0 are left out) and add nothing to the document.

namespace
{

// The read-only mark of zone names.
QString WithoutReadOnlyMark(QString Name)
{
    return Name.remove(QStringLiteral("§ "));
}

bool IsServedBy(const TXMLZone& Zone, const QString& CVCId)
{
    return Zone.PeekCVC() == CVCId;
}

bool IsIndirect(const TXMLZone& Zone)
{
    return TXMLNode::TextAsInteger(Zone.PeekText(u"IsIndirectCVC")) > 0;
}

// The first real zone that Visit answers true for, categories and zones
// in order; each list is read once.
template <class Visit> TXMLZone* FirstRealZone(const TXMLZoneCategoryDataContainer& Categories, Visit visit)
{
    const std::vector<TXMLNode*> categories = Categories.ChildElements();
    for (std::size_t c = 1; c < categories.size(); ++c) {
        // A category without a "Data" child is treated as having no zones, so the walk moves on to
        // the next one.
        const TXMLNode* data = categories[c]->FindChildNode(u"Data");
        const std::vector<TXMLNode*> zones = data ? data->ChildElements() : std::vector<TXMLNode*>();
        for (std::size_t z = 1; z < zones.size(); ++z)
            if (TXMLZone* zone = TXMLNode::As<TXMLZone>(zones[z]); visit(*zone))
                return zone;
    }
    return nullptr;
}

// The N-th zone of the system that passes Keep.
template <class Keep>
TXMLZone* NthZoneOfCVC(const TXMLZoneCategoryDataContainer& Categories, const QString& CVCId, int N,
                       Keep keep)
{
    // N is this function's own copy and drops only when a zone has passed both tests, because &&
    // stops early. With N = 1 the first match sees 1 and leaves 0, and the second match is
    // returned; a negative N finds nothing.
    return FirstRealZone(
        Categories, [&](const TXMLZone& zone) { return IsServedBy(zone, CVCId) && keep(zone) && N-- == 0; });
}

}  // namespace

// ---- zone list ----

TXMLZone* TXMLDataContainer::Add()
{
    return As<TXMLZone>(AppendChild(u"DataItem"));
}

TXMLZone* TXMLDataContainer::Insert(int Index)
{
    // Index counts the template at 0, so Index 1 puts the new zone ahead of the first real one.
    return As<TXMLZone>(InsertChildBefore(u"DataItem", Get_Item(Index)));
}

int TXMLDataContainer::GetChilledCounterCountExcept(const QString& ZoneId) const
{
    int count = 0;
    const std::vector<TXMLNode*> zones = ChildElements();
    for (std::size_t z = 1; z < zones.size(); ++z) {
        TXMLZone* zone = As<TXMLZone>(zones[z]);
        // The excluded zone is left out by id, so an id that no zone carries gives the total of
        // the whole list.
        if (zone->PeekId() == ZoneId)
            continue;
        if (auto* cases = zone->FindChild<TXMLZonesChilledCounters>(u"ZonesChilledCounters"))
            count += cases->CountAdditionalChilledCounters();
    }
    return count;
}

bool TXMLDataContainer::CanAddZone()
{
    // Two ceilings apply, the category's own and a fixed one. With MaxOccurs 1 and one real zone
    // the answer is no; with MaxOccurs 20000 the last line still stops at 9999 zones.
    const int real = GetRealZoneCount();
    auto* category = dynamic_cast<TXMLZoneContainer*>(ParentNode());
    if (category && real >= category->Get_MaxOccurs())
        return false;
    // The template serves as the way up to the building, which works even when the list has no
    // real zone yet. Without a template or a building the position test is skipped.
    TXMLZone* templateZone = Get_Item(0);
    TXMLNode* building = templateZone ? BuildingOfZone(templateZone) : nullptr;
    if (building && BuildingPosition(building) != 0)
        return false;
    return real < 9999;
}

// ---- zone category ----

int TXMLZoneContainer::Get_MaxOccurs()
{
    // Text that is not an integer reads as 9999, the same figure as the fixed ceiling in
    // CanAddZone.
    return StrToIntDef(ChildText(u"MaxOccurs"), 9999);
}

void TXMLZoneContainer::Set_MaxOccurs(int value)
{
    SetChildText(u"MaxOccurs", QString::number(value));
}

bool TXMLZoneContainer::HasOption(QStringView Keyword) const
{
    const TXMLNode* options = FindChildNode(u"Options");
    // A category without an "Options" child has no option set.
    return options && GetDelimitedFlag(options->Text(), Keyword.toString());
}

// ---- the categories' collection ----

TXMLZoneContainer* TXMLZoneCategoryDataContainer::Add()
{
    return As<TXMLZoneContainer>(AppendChild(u"ZoneCategoryDataItem"));
}

TXMLZoneContainer* TXMLZoneCategoryDataContainer::Insert(int Index)
{
    return As<TXMLZoneContainer>(InsertChildBefore(u"ZoneCategoryDataItem", Get_Item(Index)));
}

std::vector<TXMLZone*> TXMLZoneCategoryDataContainer::RealZones() const
{
    std::vector<TXMLZone*> zones;
    FirstRealZone(*this, [&](TXMLZone& zone) {
        zones.push_back(&zone);
        // Answering false each time keeps the walk going to the end; true would stop it after the
        // first zone.
        return false;
    });
    return zones;
}

bool TXMLZoneCategoryDataContainer::AreAllZonesElectricOrHotWater() const
{
    // Looks for a counterexample, so a building with no real zones answers true.
    return !FirstRealZone(*this, [](const TXMLZone& zone) { return !zone.IsElectricOrHotWater(); });
}

TXMLZone* TXMLZoneCategoryDataContainer::FindZoneById(const QString& Id) const
{
    // An empty Id would otherwise match the first zone whose own id reads empty.
    if (Id.isEmpty())
        return nullptr;
    return FirstRealZone(*this, [&](const TXMLZone& zone) { return zone.PeekId() == Id; });
}

TXMLZone* TXMLZoneCategoryDataContainer::FindZoneByName(const QString& Name) const
{
    if (Name.isEmpty())
        return nullptr;
    // The mark is taken off both names, so "§ Hall" and "Hall" find the same zone. When names
    // repeat, the first in document order wins.
    const QString wanted = WithoutReadOnlyMark(Name);
    return FirstRealZone(*this, [&](const TXMLZone& zone) {
        return WithoutReadOnlyMark(zone.PeekText(u"DisplayName")) == wanted;
    });
}

TXMLZoneContainer* TXMLZoneCategoryDataContainer::FindCategoryByIndex(int Index) const
{
    // 0 is refused before the scan, which starts at position 0 and would otherwise accept the
    // first category whose "Index" reads 0.
    if (Index == 0)
        return nullptr;
    for (int c = 0; c < Count(); ++c) {
        const TXMLNode* index = Get_Item(c)->FindChildNode(u"Index");
        if (index && TXMLNode::TextAsInteger(index->Text()) == Index)
            return Get_Item(c);
    }
    return nullptr;
}

TXMLZone* TXMLZoneCategoryDataContainer::GetZone(int Position) const
{
    // Position runs across category borders and skips templates: with 2 real zones in the first
    // real category and 3 in the next, position 2 is the first zone of the second.
    const std::vector<TXMLZone*> zones = RealZones();
    return Position >= 0 && Position < static_cast<int>(zones.size())
               ? zones[static_cast<std::size_t>(Position)]
               : nullptr;
}

TXMLZone* TXMLZoneCategoryDataContainer::FindOtherZoneOfCVC(const QString& CVCId, const QString& ZoneId) const
{
    return FirstRealZone(
        *this, [&](const TXMLZone& zone) { return IsServedBy(zone, CVCId) && zone.PeekId() != ZoneId; });
}

TXMLZone* TXMLZoneCategoryDataContainer::GetLargestZoneOfCVC(const QString& CVCId) const
{
    TXMLZone* largest = nullptr;
    double largestArea = 0;
    for (TXMLZone* zone : RealZones()) {
        if (!IsServedBy(*zone, CVCId))
            continue;
        const double area = zone->PeekNumber(u"ZonesArea");
        // The !largest test accepts the first served zone even at area 0; the strict comparison
        // then keeps the earlier zone when two areas are equal.
        if (!largest || area > largestArea) {
            largest = zone;
            largestArea = area;
        }
    }
    return largest;
}

TXMLZone* TXMLZoneCategoryDataContainer::GetZoneOfCVC(const QString& CVCId, int N) const
{
    return NthZoneOfCVC(*this, CVCId, N, [](const TXMLZone&) { return true; });
}

TXMLZone* TXMLZoneCategoryDataContainer::GetDirectZoneOfCVC(const QString& CVCId, int N) const
{
    // Direct is "IsIndirectCVC" 0 or below, as the counts take it: a zone
    // at -1 is counted and found alike.
    return NthZoneOfCVC(*this, CVCId, N, [](const TXMLZone& zone) { return !IsIndirect(zone); });
}

TXMLZone* TXMLZoneCategoryDataContainer::GetIndirectZoneOfCVC(const QString& CVCId, int N) const
{
    return NthZoneOfCVC(*this, CVCId, N, [](const TXMLZone& zone) { return IsIndirect(zone); });
}

int TXMLZoneCategoryDataContainer::CountZonesOfCVC(const QString& CVCId, int& Direct, int& Indirect) const
{
    // Both outputs restart at 0, so values left from an earlier call do not add up.
    Direct = Indirect = 0;
    for (TXMLZone* zone : RealZones())
        if (IsServedBy(*zone, CVCId))
            ++(IsIndirect(*zone) ? Indirect : Direct);
    return Direct + Indirect;
}

int TXMLZoneCategoryDataContainer::GetZoneCount() const
{
    return static_cast<int>(RealZones().size());
}

int TXMLZoneCategoryDataContainer::GetChilledCounterCount(const QString& ZoneId) const
{
    int count = 0;
    for (int c = 1; c < Count(); ++c) {
        TXMLZoneContainer* category = Get_Item(c);
        auto* data = category->FindChild<TXMLDataContainer>(u"Data");
        // Cases stored in a category without this option are not counted, even if its zones hold
        // some.
        if (data && category->HasOption(u"CHILLED_COUNTER"))
            count += data->GetChilledCounterCountExcept(ZoneId);
    }
    return count;
}

// ---- "Zones" ----

int TXMLZoneCategoryContainer::Get_MaxOccurs()
{
    return StrToIntDef(ChildText(u"MaxOccurs"), 9999);
}

void TXMLZoneCategoryContainer::Set_MaxOccurs(int value)
{
    SetChildText(u"MaxOccurs", QString::number(value));
}

const TXMLZoneCategoryDataContainer* TXMLZoneCategoryContainer::Categories() const
{
    return FindChild<TXMLZoneCategoryDataContainer>(u"ZoneCategoryData");
}

std::vector<TXMLZone*> TXMLZoneCategoryContainer::RealZones() const
{
    const TXMLZoneCategoryDataContainer* categories = Categories();
    return categories ? categories->RealZones() : std::vector<TXMLZone*>();
}

std::vector<TXMLZone*> TXMLZoneCategoryContainer::ZonesOfSystem(const QString& SystemId) const
{
    std::vector<TXMLZone*> zones;
    const TXMLZoneCategoryDataContainer* categories = Categories();
    if (!categories || !MayNameSystem(*categories, SystemId))
        return zones;
    for (TXMLZone* zone : categories->RealZones())
        if (IsServedBy(*zone, SystemId))
            zones.push_back(zone);
    return zones;
}

bool TXMLZoneCategoryContainer::IsAllElectric()
{
    const TXMLZoneCategoryDataContainer* categories = Categories();
    // A missing collection gives the same answer as one without real zones.
    return !categories || categories->AreAllZonesElectricOrHotWater();
}

double TXMLZoneCategoryContainer::GetTotalZoneArea()
{
    const TXMLZoneCategoryDataContainer* categories = Categories();
    return categories ? categories->GetTotalZoneArea() : 0.0;
}

double TXMLZoneCategoryContainer::GetRoofToGroundRatio()
{
    const TXMLZoneCategoryDataContainer* categories = Categories();
    return categories ? categories->GetRoofToGroundRatio() : 0.0;
}

double TXMLZoneCategoryContainer::GetNorthSouthWallRatio()
{
    const TXMLZoneCategoryDataContainer* categories = Categories();
    return categories ? categories->GetNorthSouthWallRatio() : 0.0;
}

double TXMLZoneCategoryContainer::GetEastWestWallRatio()
{
    const TXMLZoneCategoryDataContainer* categories = Categories();
    return categories ? categories->GetEastWestWallRatio() : 0.0;
}

void TXMLZoneCategoryContainer::GetWallAreas(double& North, double& East, double& South, double& West)
{
    // Zeroed here because the collection, which also resets them, may be missing.
    North = East = South = West = 0;
    if (const TXMLZoneCategoryDataContainer* categories = Categories())
        categories->GetWallAreas(North, East, South, West);
}

bool TXMLZoneCategoryContainer::HasExploitationOption(TXMLNode* Category)
{
    // A null pointer or a node of another type makes the cast yield null, and the answer is then
    // false.
    auto* category = dynamic_cast<TXMLZoneContainer*>(Category);
    return category && category->HasOption(u"EXPLOITATION");
}
