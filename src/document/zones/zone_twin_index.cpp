/*
 * Speeds up the search for a zone's twin by keeping tables that live as long as at least one
 * TZoneTwinIndex does. TwinCategories finds the collection to search, and FirstZoneById then finds
 * the zone in it by "Id". Each table is filled at its first use and must give the answer a plain
 * walk would give. Without an index the functions walk the document or, for systems, answer that
 * any is possible. Code that adds zones or links systems meanwhile has to report it through
 * EnterAddedZone and EnterZoneSystem.
 */
#include "document/zones/zone_twin_index.h"

#include "document/core/document_navigation.h"
#include "document/zones/zone_sections.h"

#include <QHash>
#include <QSet>

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// Id -> first zone, per collection and tags of categories and zones.
using TTableKey = std::tuple<const TXMLNode*, QString, QString>;
// The nodes belong to the document; dropping the tables frees none of them. The tags are part of
// the zone key because one collection can be searched for different tags.
struct TTables
{
    std::map<TTableKey, QHash<QString, TXMLNode*>> Zones;
    // (own collection, building asked for) -> target collection.
    std::map<std::pair<const TXMLNode*, const TXMLNode*>, TXMLNode*> Targets;
    // Per collection, every "CVC" text its zones have held.
    std::map<const TXMLNode*, QSet<QString>> Systems;
};
std::unique_ptr<TTables> gTables;
// Number of living indexes. It is a plain counter without a lock, so indexes belong on one thread.
int gUsers = 0;

// Value records give their "Id" through PeekId; other nodes are read from their "Id" child.
QString IdOf(TXMLNode& Item)
{
    auto* record = dynamic_cast<TXMLValueRecord*>(&Item);
    return record ? record->PeekId() : Item.FindChildText(u"Id");
}

// Visit answers true to stop.
template <class Visit>
TXMLNode* FirstZone(const TXMLNode& Categories, QStringView CategoryTag, QStringView ZoneTag, Visit visit)
{
    const std::vector<TXMLNode*> categories = Categories.ChildElementsNamed(CategoryTag);
    // Both loops start at 1, since the first category and the first zone of each list are
    // templates and must not be found as twins.
    for (std::size_t c = 1; c < categories.size(); ++c) {
        const TXMLNode* data = categories[c]->FindChildNode(u"Data");
        const std::vector<TXMLNode*> zones = data ? data->ChildElementsNamed(ZoneTag) : std::vector<TXMLNode*>();
        for (std::size_t z = 1; z < zones.size(); ++z)
            if (visit(*zones[z]))
                return zones[z];
    }
    return nullptr;
}

QHash<QString, TXMLNode*> MakeTable(const TXMLNode& Categories, QStringView CategoryTag, QStringView ZoneTag)
{
    QHash<QString, TXMLNode*> table;
    FirstZone(Categories, CategoryTag, ZoneTag, [&](TXMLNode& zone) {
        const QString id = IdOf(zone);
        // The first zone with an "Id" wins, as in the plain walk. QHash::insert alone would
        // replace it with a later duplicate.
        if (!table.contains(id))
            table.insert(id, &zone);
        // Never stops the walk, so every zone is entered.
        return false;
    });
    return table;
}

TXMLNode* CategoriesAbove(TXMLNode& Zone, int Levels)
{
    TXMLNode* node = &Zone;
    for (int i = 0; node && i < Levels; ++i)
        node = node->ParentNode();
    return node;
}

}  // namespace

// The outermost index makes the tables; one created inside it only raises the count and uses the
// same tables.
TZoneTwinIndex::TZoneTwinIndex()
{
    if (gUsers++ == 0)
        gTables = std::make_unique<TTables>();
}

// The tables go with the last index, so nothing stale is carried into a later operation.
TZoneTwinIndex::~TZoneTwinIndex()
{
    if (--gUsers == 0)
        gTables.reset();
}

TXMLNode* TwinCategories(TXMLZone& Zone, TXMLNode* Building)
{
    TXMLNode* category = CategoriesAbove(Zone, 2);
    const auto find = [&] {
        TXMLNode* sameIndex = FindCompanionZoneCategory(category, Building);
        return sameIndex ? sameIndex->ParentNode() : nullptr;
    };
    TXMLNode* own = category ? category->ParentNode() : nullptr;
    if (!gTables || !own)
        return find();
    // A found collection is reused while it is alive. A search that found nothing is repeated at
    // each call, so a category added later is still noticed.
    const auto [target, made] = gTables->Targets.try_emplace({own, Building}, nullptr);
    if (made || !target->second || !target->second->IsAlive())
        target->second = find();
    return target->second;
}

TXMLNode* FirstZoneById(TXMLNode& Categories, QStringView CategoryTag, QStringView ZoneTag, const QString& Id)
{
    if (!gTables)
        return FirstZone(Categories, CategoryTag, ZoneTag, [&](TXMLNode& zone) { return IdOf(zone) == Id; });
    const TTableKey key{&Categories, CategoryTag.toString(), ZoneTag.toString()};
    auto found = gTables->Zones.find(key);
    if (found == gTables->Zones.end())
        found = gTables->Zones.emplace(key, MakeTable(Categories, CategoryTag, ZoneTag)).first;
    // An "Id" missing from the table gives null without a new walk. That is why zones added while
    // an index lives must go through EnterAddedZone.
    TXMLNode* zone = found->second.value(Id, nullptr);
    // A zone removed or given another "Id" behind the table's back: the
    // table is made again.
    if (zone && (!zone->IsAlive() || IdOf(*zone) != Id)) {
        found->second = MakeTable(Categories, CategoryTag, ZoneTag);
        zone = found->second.value(Id, nullptr);
    }
    return zone;
}

void EnterAddedZone(TXMLZone& Zone)
{
    TXMLNode* category = CategoriesAbove(Zone, 2);
    TXMLNode* categories = category ? category->ParentNode() : nullptr;
    if (!gTables || !categories)
        return;
    // Comes before the table is looked for, because the systems are kept apart and may be in use
    // when no zone table has been made yet.
    EnterZoneSystem(Zone);
    const auto found = gTables->Zones.find({categories, category->LocalName(), Zone.LocalName()});
    if (found == gTables->Zones.end())
        return;
    // Appended last to its own list, the zone comes before the zones of
    // the categories after it: with its "Id" taken already, the table is
    // made again when next read.
    const QString id = Zone.PeekId();
    if (found->second.contains(id))
        gTables->Zones.erase(found);
    else
        found->second.insert(id, &Zone);
}

bool MayNameSystem(const TXMLZoneCategoryDataContainer& Categories, const QString& SystemId)
{
    if (!gTables)
        return true;
    // The first question about a collection reads the system of each of its real zones; later ones
    // only look in the set. Texts are never taken out, so true can mean a system that a zone has
    // since left, while false is certain.
    const auto [systems, made] = gTables->Systems.try_emplace(&Categories);
    if (made)
        for (const TXMLZone* zone : Categories.RealZones())
            systems->second.insert(zone->PeekCVC());
    return systems->second.contains(SystemId);
}

void EnterZoneSystem(TXMLZone& Zone)
{
    TXMLNode* categories = CategoriesAbove(Zone, 3);
    if (!gTables || !categories)
        return;
    // Without a set nothing is entered: the first call of MayNameSystem reads the zones as they
    // are then.
    if (const auto systems = gTables->Systems.find(categories); systems != gTables->Systems.end())
        systems->second.insert(Zone.PeekCVC());
}
