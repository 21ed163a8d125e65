/*
 * Leads from an element in one building of the project tree to its counterpart in another. The
 * specific finders climb a fixed number of parents to the VocationItem above the element, let
 * TargetBuilding choose where to search, then descend by tag and match on Id, Index or
 * ChilledCounterClass where several items compete. A climb that does not end at a VocationItem
 * gives null. While a TOrvCompanionTables lives, Id matches come from shared tables instead of
 * scans. PlaceSimulationWarning stands apart: it maps simulation numbers to a building, a
 * calculation type and a visibility.
 */
#include "document/core/document_navigation.h"

#include "document/core/xml_element_vokelle.h"
#include "framework/base/orv_exception.h"

#include <QHash>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// Follows the tags one level at a time and gives null as soon as one is missing. An empty list
// returns Node itself.
TXMLNode* FindChildPath(TXMLNode* Node, std::initializer_list<QStringView> Tags)
{
    for (QStringView tag : Tags) {
        if (!Node)
            return nullptr;
        Node = Node->FindChildNode(tag);
    }
    return Node;
}

namespace
{

constexpr QStringView BuildingTag = u"VocationItem";

// Stops at null when the tree has fewer levels than asked, so callers need not test each parent.
TXMLNode* Up(TXMLNode* Node, int Levels)
{
    for (int i = 0; Node && i < Levels; ++i)
        Node = Node->ParentNode();
    return Node;
}

// Turns a climb that ended on some other element into null, which makes the fixed level counts of
// the callers self-checking.
TXMLNode* AsBuilding(TXMLNode* Node)
{
    return Node && Node->LocalName() == BuildingTag ? Node : nullptr;
}

std::vector<TXMLNode*> ChildrenNamed(const TXMLNode* Node, QStringView Tag)
{
    return Node ? Node->ChildElementsNamed(Tag) : std::vector<TXMLNode*>{};
}

// The building to look in: the given one, else the other of the item's.
TXMLNode* TargetBuilding(TXMLNode* Own, TXMLNode* Given)
{
    // A given building is taken as it is, even when it is the item's own.
    if (Given)
        return Given;
    const int position = BuildingPosition(Own);
    if (position < 0)
        return nullptr;
    const std::vector<TXMLNode*> buildings = ChildrenNamed(Own->ParentNode(), BuildingTag);
    // Position 0 looks in 1, and any later position looks in 0, so a third building is also
    // compared with the first. A lone building at position 0 has no other, and the result is null.
    const std::size_t other = position == 0 ? 1 : 0;
    return other < buildings.size() ? buildings[other] : nullptr;
}

TXMLNode* Path(TXMLNode* Node, std::initializer_list<QStringView> Tags)
{
    return FindChildPath(Node, Tags);
}

QString ChildTextOf(const TXMLNode* Node, QStringView Tag)
{
    const TXMLNode* child = Node ? Node->FindChildNode(Tag) : nullptr;
    return child ? child->Text() : QString();
}

// Key text -> first item, per collection, item tag, key and first index.
using TKeyTables =
    std::map<std::tuple<const TXMLNode*, QString, QString, std::size_t>, QHash<QString, TXMLNode*>>;
// The tables hold raw node pointers and are not refreshed. While they exist, items must not be
// added, removed or given another key in a collection already looked up, or the lookups return
// outdated nodes.
std::unique_ptr<TKeyTables> gKeyTables;
int gKeyTablesUsers = 0;

// The first item of the collection, from index First, whose child Key has
// the text of the item's own.
TXMLNode* ItemWithSameKey(TXMLNode* Collection, TXMLNode* Item, QStringView Key, std::size_t First)
{
    if (!Collection || !Item)
        return nullptr;
    // An item without the Key child has an empty key, and so matches the first candidate whose key
    // is empty too.
    const QString key = ChildTextOf(Item, Key);
    if (gKeyTables) {
        // The first index is part of the table's key because a search from 0 and one from 1 can
        // find different items for the same text. The collection is read only when the entry is
        // new; later lookups go straight to the hash.
        const auto [table, made] =
            gKeyTables->try_emplace({Collection, Item->LocalName(), Key.toString(), First});
        if (made) {
            const std::vector<TXMLNode*> items = ChildrenNamed(Collection, Item->LocalName());
            for (std::size_t i = First; i < items.size(); ++i) {
                const QString text = ChildTextOf(items[i], Key);
                // Keeps the first of several items with the same key, as the scan below does, so
                // both ways give the same answer.
                if (!table->second.contains(text))
                    table->second.insert(text, items[i]);
            }
        }
        return table->second.value(key, nullptr);
    }
    const std::vector<TXMLNode*> items = ChildrenNamed(Collection, Item->LocalName());
    for (std::size_t i = First; i < items.size(); ++i)
        if (ChildTextOf(items[i], Key) == key)
            return items[i];
    return nullptr;
}

TXMLNode* CategoriesOf(TXMLNode* Building)
{
    return Path(Building, {u"Zones", u"ZoneCategoryData"});
}

TXMLNode* CategoryWithSameIndex(TXMLNode* Category, TXMLNode* Building)
{
    TXMLNode* categories = CategoriesOf(Building);
    if (!categories || !Category)
        return nullptr;
    // Categories are matched on the integer value of Index, not on its text, and the first match
    // wins.
    const int index = TXMLNode::TextAsInteger(ChildTextOf(Category, u"Index"));
    for (TXMLNode* candidate : ChildrenNamed(categories, Category->LocalName()))
        if (TXMLNode::TextAsInteger(ChildTextOf(candidate, u"Index")) == index)
            return candidate;
    return nullptr;
}

TXMLNode* SystemCompanion(TXMLNode* Item, TXMLNode* Building, QStringView Section)
{
    TXMLNode* own = BuildingOfSystem(Item);
    // The layout is building, Section, Data, item. Since the building was found three levels up,
    // the node two levels up exists and needs no null test; its tag rejects an item of another
    // kind of system.
    if (!own || Up(Item, 2)->LocalName() != Section)
        return nullptr;
    return ItemWithSameKey(Path(TargetBuilding(own, Building), {Section, u"Data"}), Item, u"Id", 0);
}

TXMLNode* SystemDataCompanion(TXMLNode* Data, TXMLNode* Building, QStringView Section)
{
    // Starts one level higher than SystemCompanion, at the Data node itself, so the building is
    // two levels up and no key is needed.
    TXMLNode* own = AsBuilding(Up(Data, 2));
    if (!own || Data->ParentNode()->LocalName() != Section)
        return nullptr;
    return Path(TargetBuilding(own, Building), {Section, u"Data"});
}

}  // namespace

TOrvCompanionTables::TOrvCompanionTables()
{
    // Scopes may nest and share one set of tables: two nested scopes count 0, 1, 2, 1, 0, building
    // the tables at the first step and dropping them at the last.
    if (gKeyTablesUsers++ == 0)
        gKeyTables = std::make_unique<TKeyTables>();
}

TOrvCompanionTables::~TOrvCompanionTables()
{
    // Dropping the tables with the last scope keeps their node pointers from outliving the stretch
    // of work they were built for.
    if (--gKeyTablesUsers == 0)
        gKeyTables.reset();
}

TXMLNode* GetVocationRoot(TXMLDocument& Document, TXMLNodeFactory RootClass)
{
    return Document.DocumentElementWith(RootClass, u"Root");
}

bool IsEmptyElement(const TXMLNode* Node)
{
    return Node && Node->IsEmptyElement() && Node->Text().isEmpty();
}

TXMLNode* BuildingOfDirectChild(TXMLNode* Node)
{
    return AsBuilding(Up(Node, 1));
}

TXMLNode* BuildingOfZone(TXMLNode* Zone)
{
    // The five levels are Data, the category, ZoneCategoryData, Zones and the building.
    return AsBuilding(Up(Zone, 5));
}

TXMLNode* BuildingOfSystem(TXMLNode* Item)
{
    return AsBuilding(Up(Item, 3));
}

int BuildingPosition(const TXMLNode* Building)
{
    if (!Building || Building->LocalName() != BuildingTag)
        return -1;
    // Only VocationItem siblings are counted, so other elements between them do not shift the
    // position. The match is by node identity, not by content.
    const std::vector<TXMLNode*> buildings = ChildrenNamed(Building->ParentNode(), BuildingTag);
    for (std::size_t i = 0; i < buildings.size(); ++i)
        if (buildings[i] == Building)
            return static_cast<int>(i);
    return -1;
}

bool IsInReferenceBuilding(TXMLNode* Node)
{
    // The building at position 0 is the reference. A node outside any building gives -1 and
    // therefore false.
    return BuildingPosition(BuildingOfDirectChild(Node)) == 0;
}

bool IsZoneInReferenceBuilding(TXMLNode* Zone)
{
    return BuildingPosition(BuildingOfZone(Zone)) == 0;
}

bool IsCVCInReferenceBuilding(TXMLNode* CVC)
{
    return BuildingPosition(BuildingOfSystem(CVC)) == 0;
}

bool IsChaudiereInReferenceBuilding(TXMLNode* Chaudiere)
{
    return BuildingPosition(BuildingOfSystem(Chaudiere)) == 0;
}

bool IsRefroidisseurInReferenceBuilding(TXMLNode* Refroidisseur)
{
    return BuildingPosition(BuildingOfSystem(Refroidisseur)) == 0;
}

TXMLNode* FindCompanionEtude(TXMLNode* Etude, TXMLNode* Building)
{
    TXMLNode* own = BuildingOfDirectChild(Etude);
    TXMLNode* target = own ? TargetBuilding(own, Building) : nullptr;
    return target ? target->FindChildNode(Etude->LocalName()) : nullptr;
}

TXMLNode* FindCompanionZoneCategory(TXMLNode* Category, TXMLNode* Building)
{
    TXMLNode* own = AsBuilding(Up(Category, 3));
    return own ? CategoryWithSameIndex(Category, TargetBuilding(own, Building)) : nullptr;
}

TXMLNode* FindCompanionZone(TXMLNode* Zone, TXMLNode* Building)
{
    TXMLNode* own = BuildingOfZone(Zone);
    TXMLNode* categories = own ? CategoriesOf(TargetBuilding(own, Building)) : nullptr;
    if (!categories)
        return nullptr;
    // Not null, because BuildingOfZone has already climbed past this level.
    const TXMLNode* ownCategory = Up(Zone, 2);
    const std::vector<TXMLNode*> list = ChildrenNamed(categories, ownCategory->LocalName());
    // Both searches start at 1: the first category is passed over, and so is the first zone in
    // each remaining one. With three categories, 1 and then 2 are searched, each from its second
    // zone. The zone may thus be found in a category other than the one matching its own. A
    // category without Data is simply passed by.
    for (std::size_t i = 1; i < list.size(); ++i)
        if (TXMLNode* found = ItemWithSameKey(list[i]->FindChildNode(u"Data"), Zone, u"Id", 1))
            return found;
    return nullptr;
}

TXMLNode* FindCompanionCVC(TXMLNode* CVC, TXMLNode* Building)
{
    return SystemCompanion(CVC, Building, u"CVC");
}

TXMLNode* FindCompanionChaudiere(TXMLNode* Chaudiere, TXMLNode* Building)
{
    return SystemCompanion(Chaudiere, Building, u"Chaudiere");
}

TXMLNode* FindCompanionRefroidisseur(TXMLNode* Refroidisseur, TXMLNode* Building)
{
    return SystemCompanion(Refroidisseur, Building, u"Refroidisseur");
}

TXMLNode* FindCompanionZoneData(TXMLNode* ZoneData, TXMLNode* Building)
{
    TXMLNode* category = ZoneData ? ZoneData->ParentNode() : nullptr;
    TXMLNode* companion = FindCompanionZoneCategory(category, Building);
    // ZoneData is not null here: a null one gives a null category, for which no companion is
    // found.
    return companion ? companion->FindChildNode(ZoneData->LocalName()) : nullptr;
}

TXMLNode* FindCompanionCVCData(TXMLNode* CVCData, TXMLNode* Building)
{
    return SystemDataCompanion(CVCData, Building, u"CVC");
}

TXMLNode* FindCompanionCVCDataOfCVC(TXMLNode* CVC, TXMLNode* Building)
{
    return CVC ? FindCompanionCVCData(CVC->ParentNode(), Building) : nullptr;
}

TXMLNode* FindCompanionChaudiereData(TXMLNode* ChaudiereData, TXMLNode* Building)
{
    return SystemDataCompanion(ChaudiereData, Building, u"Chaudiere");
}

TXMLNode* FindCompanionRefroidisseurData(TXMLNode* RefroidisseurData, TXMLNode* Building)
{
    return SystemDataCompanion(RefroidisseurData, Building, u"Refroidisseur");
}

namespace
{

// The block of the same tag in the companion of the zone that holds it.
TXMLNode* ZoneBlockCompanion(TXMLNode* Block, QStringView Tag, TXMLNode* Building)
{
    // The tag is checked first because the block's parent is then taken to be the zone.
    if (!Block || Block->LocalName() != Tag)
        return nullptr;
    TXMLNode* zone = FindCompanionZone(Block->ParentNode(), Building);
    return zone ? zone->FindChildNode(Tag) : nullptr;
}

// A temperature class: the child of the same tag in the companion block.
TXMLNode* ClassCompanion(TXMLNode* Class, QStringView BlockTag, std::initializer_list<QStringView> ClassTags,
                         TXMLNode* Building)
{
    // Class tags outside the list are refused before the climb, so a sibling element in the same
    // block is not mistaken for a temperature class.
    if (!Class || std::find(ClassTags.begin(), ClassTags.end(), Class->LocalName()) == ClassTags.end())
        return nullptr;
    TXMLNode* block = ZoneBlockCompanion(Class->ParentNode(), BlockTag, Building);
    return block ? block->FindChildNode(Class->LocalName()) : nullptr;
}

int CaseClass(TXMLNode* Case)
{
    TXMLNode* child = Case->FindChildNode(u"ChilledCounterClass");
    // The cast gives null both for a missing child and for a node of another type, and either
    // counts as class 0. Two such cases therefore match each other in FindCompanionChilledCounter.
    const auto* value = dynamic_cast<const TXMLElementVokelle*>(child);
    return value ? value->ValueAsInteger(0) : 0;
}

}  // namespace

TXMLNode* FindCompanionZonesChilledCounters(TXMLNode* Block, TXMLNode* Building)
{
    return ZoneBlockCompanion(Block, u"ZonesChilledCounters", Building);
}

TXMLNode* FindCompanionZonesWalkInCoolers(TXMLNode* Block, TXMLNode* Building)
{
    return ZoneBlockCompanion(Block, u"ZonesWalkInCoolers", Building);
}

TXMLNode* FindCompanionChilledCounterType(TXMLNode* Class, TXMLNode* Building)
{
    return ClassCompanion(Class, u"ZonesChilledCounters",
                          {u"LowTempChilledCounter", u"MidTempChilledCounter", u"HighTempChilledCounter"}, Building);
}

TXMLNode* FindCompanionWalkInCoolerType(TXMLNode* Class, TXMLNode* Building)
{
    return ClassCompanion(Class, u"ZonesWalkInCoolers", {u"LowTempWalkInCooler", u"MidTempWalkInCooler"},
                          Building);
}

TXMLNode* FindCompanionChilledCounter(TXMLNode* Case, TXMLNode* Building)
{
    // case -> Data -> ChilledCounter -> temperature class
    TXMLNode* data = Case ? Case->ParentNode() : nullptr;
    TXMLNode* counter = data && data->LocalName() == u"Data" ? data->ParentNode() : nullptr;
    if (!counter || counter->LocalName() != u"ChilledCounter")
        return nullptr;
    // This one call climbs from the class through its block to the zone, finds the companion zone
    // by Id, and comes back down to the same class there.
    TXMLNode* companionClass = FindCompanionChilledCounterType(counter->ParentNode(), Building);
    TXMLNode* cases = Path(companionClass, {u"ChilledCounter", u"Data"});
    if (!cases)
        return nullptr;
    // Cases are paired by class number rather than by Id. When several candidates share the
    // number, the first one is returned.
    const int key = CaseClass(Case);
    for (TXMLNode* candidate : ChildrenNamed(cases, Case->LocalName()))
        if (CaseClass(candidate) == key)
            return candidate;
    return nullptr;
}

TOrvSimulationWarningPlace PlaceSimulationWarning(TOrvProjectKind Kind, int t, int c, bool Hidden,
                                                  TOrvCalculationType Calculation)
{
    TOrvSimulationWarningPlace place;
    const bool newConstruction = Kind == TOrvProjectKind::pkNewConstruction;
    // Returns before the checks below, so for a new construction this t raises nothing, whatever
    // the calculation type; only Skip is set.
    if (newConstruction && t == 4) {
        place.Skip = true;
        return place;
    }
    const bool first = t == 0 || t == 2 || t == 4 || t == 10;
    // New constructions swap the two buildings: t = 0 gives item 1 and t = 1 gives item 0, while
    // for other project kinds t = 0 gives 0 and t = 1 gives 1.
    place.BuildingItem = (first != newConstruction) ? 0 : 1;

    // Integer division pairs neighbours: 0 and 1 give 1, 2 and 3 give 2, up to 6 and 7, which give
    // 4. Values that no branch covers, such as 8, 9, 18 or a negative one, raise.
    if (t >= 0 && t <= 7)
        place.SimBuilding = t / 2 + 1;
    else if (t >= 10 && t <= 13)
        place.SimBuilding = 1;
    else if (t == 14)
        place.SimBuilding = 6;
    else if (t == 15)
        place.SimBuilding = 5;
    else if (t == 16)
        place.SimBuilding = 8;
    else if (t == 17)
        place.SimBuilding = 7;
    else
        throw EOrvException(QStringLiteral("Building Inconnu"));

    switch (Calculation) {
    case TOrvCalculationType::ctDOE2:
        place.SimCalcType = 1;
        break;
    case TOrvCalculationType::ctEPlus:
        place.SimCalcType = 3;
        break;
    case TOrvCalculationType::ctDOE22:
        place.SimCalcType = 2;
        break;
    default:
        throw EOrvException(QStringLiteral("simCalctype Inconnu"));
    }

    // For t = 13 just c = 100060 and c from 300000 upwards can be shown: 200000 is hidden, 300000
    // goes on to the else branch and is shown. That branch hides, for new constructions, the t
    // values counted as first above; 4 is absent because it was skipped earlier.
    if (Hidden || (t == 13 && c != 100060 && c < 300000))
        place.Hide = true;
    else
        place.Hide = newConstruction && (t == 0 || t == 2 || t == 10);
    return place;
}

TXMLNode* FindCompanion(TXMLNode* Element, TXMLNode* Building)
{
    TXMLNode* owner = Element ? Element->ParentNode() : nullptr;
    if (!owner)
        return nullptr;
    // The parent finds its own companion, and the element is then taken from it by tag alone. This
    // suits elements whose tag occurs once under their parent, since no key tells repeated ones
    // apart.
    TXMLNode* companion = owner->FindCompanion(Building);
    return companion ? companion->ChildNode(Element->LocalName()) : nullptr;
}
