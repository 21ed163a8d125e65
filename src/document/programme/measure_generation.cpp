/*
 * Compares a reference building with a proposed one and adds a measure instance where a catalogue
 * item's conditions hold for a pair of companion objects. GenerateMeasures first parses the
 * conditions, then hands each eligible item to the walker for its location, which pairs zones,
 * systems, groups or studies and has MakeWhenApplicable test them. GenerateAutomaticMeasure
 * creates the instance, fills in its texts and lets WriteComputedDefaults replace some defaults
 * with computed figures. Lookup tables last as long as the pass and are shared through a static
 * pointer. A last step swaps separate chiller measures for one replacement measure.
 */
#include "document/programme/measure_generation.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/document_navigation.h"
#include "document/programme/measure_conditions.h"
#include "framework/base/diagnostics.h"
#include "framework/base/var_convert.h"

#include <cmath>
#include <map>
#include <optional>

using namespace detail;

namespace
{

// Position 0 is the reference building and 1 the proposed one, as GenerateMeasures uses them. The
// result is null without a document host or when the root is not a vocation container;
// dynamic_cast lets a null root through, so one test covers both.
TXMLVocation* OpenBuilding(int Position)
{
    const IOrvDocumentHost* host = OrvDocumentHost();
    auto* root = dynamic_cast<TXMLVocationContainer*>(host ? host->OpenProjectRoot() : nullptr);
    return root ? root->VocationItem().GetItem(Position) : nullptr;
}

// Null comes back for a null node, for a node that is not a building and for a measures element of
// another type, so callers test the result once instead of testing each step.
TXMLMesureCategoryDataContainer* MeasuresOf(TXMLNode* Building)
{
    auto* building = dynamic_cast<TXMLVocation*>(Building);
    auto* measures = building ? dynamic_cast<TXMLMesureCategoryContainer*>(building->Get_Mesures()) : nullptr;
    return measures ? measures->Get_MesureCategoryData() : nullptr;
}

// Instances go to the open project's reference building; without an open
// project, to the reference side of the pass.
TXMLMesureCategoryDataContainer* TargetMeasures(TXMLNode* Reference)
{
    // The open building wins even when the caller passes another Reference.
    // GenerateMeasuresFromDefaults relies on this: its Reference is a detached copy, and instances
    // written there would vanish with it.
    TXMLVocation* open = OpenBuilding(0);
    return MeasuresOf(open ? open : Reference);
}

QString IdOf(const TXMLNode* Item)
{
    return FieldText(Item, QStringLiteral("Id"));
}

bool SameText(const QString& A, QStringView B)
{
    return QStringView(A).compare(B, Qt::CaseInsensitive) == 0;
}

// Made when the conditions pass; 1 when an instance exists.
int MakeWhenApplicable(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* R, TXMLNode* P,
                       TXMLNode* Target, const QString& AttrName, const QString& AttrValue, bool Hide,
                       TXMLMesureItem& Item)
{
    // R may be null here, for a system or group without a companion. A failed condition returns
    // before anything is added to the document.
    if (!Catalogue.EvaluateMeasureConditions(R, P, Item))
        return 0;
    TXMLMesureCategoryDataContainer* measures = TargetMeasures(Reference);
    // A missing measure list or an instance that could not be added gives 0, so the walkers can
    // sum the results directly.
    return measures && GenerateAutomaticMeasure(*measures, Item, Target, AttrName, AttrValue, Hide) ? 1 : 0;
}

const QString ZoneID = QStringLiteral("ZoneID");

// The building of a zone's part (block or class): the reference building
// of the pass is the one the part lies in.
TXMLNode* ZoneOfPart(TXMLNode* Part)
{
    TXMLNode* node = Part;
    // The climb stops at the node whose parent is "Data" and whose third ancestor is
    // "ZoneCategoryData", that is ZoneCategoryData / category / Data / zone. "Data" alone would
    // not mark a zone, since the sections of systems use it too. A node outside such a chain
    // climbs past the root and gives null.
    while (node && !(node->ParentNode() && node->ParentNode()->HasLocalName(u"Data") &&
                     node->ParentNode()->ParentNode() && node->ParentNode()->ParentNode()->ParentNode() &&
                     node->ParentNode()->ParentNode()->ParentNode()->HasLocalName(u"ZoneCategoryData")))
        node = node->ParentNode();
    return node;
}

enum class TLocation
{
    None,
    Zone,
    CVC,
    Etude,
    Refroidisseur,
    Chaudiere,
};

// The prefixes cover the temperature classes together with the whole blocks: the first 15
// characters of "ChilledCountersLowTemp" are "ChilledCounters", and 13 do the same for
// "WalkInCoolersMidTemp". All of these go to the zone walker, which picks the block or class
// itself. An unknown location gives None, and the pass skips the item.
TLocation LocationOf(const TXMLMesureItem& Item)
{
    const QString location = Item.Get_FieldLocation();
    if (SameText(location, u"Zones") || SameText(location.left(15), u"ChilledCounters") ||
        SameText(location.left(13), u"WalkInCoolers"))
        return TLocation::Zone;
    if (SameText(location, u"CVC"))
        return TLocation::CVC;
    if (SameText(location, u"Etude"))
        return TLocation::Etude;
    if (SameText(location, u"Refroidisseur"))
        return TLocation::Refroidisseur;
    if (SameText(location, u"Chaudiere"))
        return TLocation::Chaudiere;
    return TLocation::None;
}

// Restores the cursor however the pass ends.
struct TWaitCursor
{
    TWaitCursor() { MeasureServices().SetWaitCursor(); }
    ~TWaitCursor() { MeasureServices().RestoreCursor(); }
    // Copying is ruled out because each object pairs one SetWaitCursor with one RestoreCursor.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// Whether some zone of its building names the system; asked once per system
// in a pass.
bool ServesAnyZone(TXMLNode* System);

}  // namespace

// ---- walkers ----

int GenerateChilledCountersMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                   TXMLMesureItem& Item)
{
    // The conditions read the blocks, but the instance is tied to the zones around them: the
    // target is the proposed zone that holds P, and the attribute takes the Id of the reference
    // zone that holds R.
    return MakeWhenApplicable(Catalogue, BuildingOfNode(R), R, P, ZoneOfPart(P), ZoneID, IdOf(ZoneOfPart(R)),
                              Hide, Item);
}

int GenerateWalkInCoolersMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                 TXMLMesureItem& Item)
{
    // The shared body does not depend on the kind of block; the difference lies in the blocks that
    // the zone walker passes in.
    return GenerateChilledCountersMeasure(Catalogue, R, P, Hide, Item);
}

int GenerateChilledCounterClassMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                       TXMLMesureItem& Item)
{
    // Here the class P is itself the target, not its zone, so computed defaults that read the
    // target look at the class's own fields.
    return MakeWhenApplicable(Catalogue, BuildingOfNode(R), R, P, P, ZoneID, IdOf(ZoneOfPart(R)), Hide, Item);
}

int GenerateWalkInCoolerClassMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* R, TXMLNode* P, bool Hide,
                                     TXMLMesureItem& Item)
{
    return GenerateChilledCounterClassMeasure(Catalogue, R, P, Hide, Item);
}

// Walks the reference zones and tests each one against its companion in the proposed building; a
// zone without a companion is passed over. The item's location decides what is compared: the zones
// themselves, a refrigeration block in them, or one temperature class of a block.
int GenerateZoneMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide,
                         TXMLMesureItem& Item)
{
    IOrvMeasureServices& services = MeasureServices();
    const QString location = Item.Get_FieldLocation();
    struct TPart
    {
        const char16_t* Location;
        const char16_t* Block;
        const char16_t* Class;  // none for the block itself
        bool WalkIn;
    };
    // Each row is a path down from the zone. "WalkInCoolersLowTemp" leads to "ZonesWalkInCoolers"
    // and then "LowTempWalkInCooler"; a null Class stops at the block.
    static const TPart parts[] = {
        {u"ChilledCounters", u"ZonesChilledCounters", nullptr, false},
        {u"WalkInCoolers", u"ZonesWalkInCoolers", nullptr, true},
        {u"ChilledCountersLowTemp", u"ZonesChilledCounters", u"LowTempChilledCounter", false},
        {u"ChilledCountersMidTemp", u"ZonesChilledCounters", u"MidTempChilledCounter", false},
        {u"ChilledCountersHighTemp", u"ZonesChilledCounters", u"HighTempChilledCounter", false},
        {u"WalkInCoolersLowTemp", u"ZonesWalkInCoolers", u"LowTempWalkInCooler", true},
        {u"WalkInCoolersMidTemp", u"ZonesWalkInCoolers", u"MidTempWalkInCooler", true},
    };
    // Stays null when the location is not in the table, as for "Zones"; the pair is then the two
    // zones themselves.
    const TPart* part = nullptr;
    for (const TPart& candidate : parts)
        if (location == QStringView(candidate.Location))
            part = &candidate;

    int total = 0;
    for (TXMLNode* zone : BuildingZones(Reference)) {
        TXMLNode* twin = FindCompanionZone(zone, Proposed);
        if (!twin)
            continue;
        if (!part) {
            total +=
                MakeWhenApplicable(Catalogue, Reference, zone, twin, twin, ZoneID, IdOf(zone), Hide, Item);
            continue;
        }
        // A zone without the block has nothing of it to compare: nothing is
        // added to either building to read it.
        TXMLNode* r = zone->FindChildNode(part->Block);
        TXMLNode* p = twin->FindChildNode(part->Block);
        if (part->Class) {
            r = r ? r->FindChildNode(part->Class) : nullptr;
            p = p ? p->FindChildNode(part->Class) : nullptr;
        }
        if (!r || !p)
            continue;
        // The two results are separate: the instance is made as soon as its conditions pass, while
        // counts decides whether the returned total includes it.
        int made = 0;
        bool counts = false;
        if (!part->Class && !part->WalkIn) {
            made = GenerateChilledCountersMeasure(Catalogue, r, p, Hide, Item);
            counts = services.CanHoldChilledCounters(zone);
        } else if (!part->Class) {
            made = GenerateWalkInCoolersMeasure(Catalogue, r, p, Hide, Item);
            counts = ZoneHasCategoryOption(zone, QStringLiteral("WALK_IN_COOLER"));
        } else if (!part->WalkIn) {
            made = GenerateChilledCounterClassMeasure(Catalogue, r, p, Hide, Item);
            // For a class of display cases the total asks for two things of the reference side: a
            // zone that can hold such counters, and cases with a length above 0. The walk-in class
            // below asks for a cooler area above 0 instead.
            counts = services.CanHoldChilledCounters(zone) && CasesLength(r) > 0;
        } else {
            made = GenerateWalkInCoolerClassMeasure(Catalogue, r, p, Hide, Item);
            counts = services.CanHoldWalkInCoolers(zone) && FieldDouble(r, QStringLiteral("CoolerArea")) > 0;
        }
        if (counts)
            total += made;
    }
    return total;
}

int GenerateCVCMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide,
                        TXMLMesureItem& Item)
{
    // Measure 5154 is tested for each proposed system, even one that has no companion or serves no
    // zone. For the other measures both systems must serve a zone, so a system that is listed but
    // unused makes no instance.
    const bool anyCompanion = Item.Get_ID() == 5154;
    int total = 0;
    for (TXMLNode* system : SectionItems(Proposed, u"CVC")) {
        TXMLNode* twin = FindCompanionCVC(system, Reference);
        // The order of the tests matters: twin must be known to exist before it is asked about its
        // zones.
        if (!anyCompanion && (!ServesAnyZone(system) || !twin || !ServesAnyZone(twin)))
            continue;
        total += MakeWhenApplicable(Catalogue, Reference, twin, system, system, QStringLiteral("CVCID"),
                                    IdOf(system), Hide, Item);
    }
    return total;
}

int GenerateEtudeMeasure(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide,
                         TXMLMesureItem& Item)
{
    // One study per building means one instance at most, so no attribute has to say which object
    // it belongs to; the empty name keeps GenerateAutomaticMeasure from setting one. The reference
    // study may be missing and is then passed as null.
    TXMLNode* study = Proposed->FindChildNode(u"Etude");
    if (!study)
        return 0;
    return MakeWhenApplicable(Catalogue, Reference, Reference->FindChildNode(u"Etude"), study, study,
                              QString(), QString(), Hide, Item);
}

int GenerateRefroidisseurMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed,
                                  bool Hide, TXMLMesureItem& Item)
{
    const int id = Item.Get_ID();
    // Measure 8205 is left to the last step of GenerateMeasures, which weighs it together with
    // 8203 and 8204. Making it here too could give a group two instances of it.
    if (id == 8205)
        return 0;
    int total = 0;
    for (TXMLNode* group : SectionItems(Proposed, u"Refroidisseur")) {
        if (FieldInteger(group, QStringLiteral("ChillersNumber")) < 1)
            continue;
        TXMLNode* twin = FindCompanionRefroidisseur(group, Reference);
        // Measures 8206 and 8208 go ahead without an active companion; twin is then null or a
        // group with 0 chillers. For the other ids the group needs a companion with at least one
        // chiller.
        if ((!twin || FieldInteger(twin, QStringLiteral("ChillersNumber")) <= 0) && id != 8206 && id != 8208)
            continue;
        total += MakeWhenApplicable(Catalogue, Reference, twin, group, group,
                                    QStringLiteral("RefroidisseurID"), IdOf(group), Hide, Item);
    }
    return total;
}

int GenerateChaudiereMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed,
                              bool Hide, TXMLMesureItem& Item)
{
    // Measure 8121 does not need an active companion; the others need one with at least one
    // boiler.
    const bool always = Item.Get_ID() == 8121;
    int total = 0;
    for (TXMLNode* group : SectionItems(Proposed, u"Chaudiere")) {
        if (FieldInteger(group, QStringLiteral("BoilersNumber")) < 1)
            continue;
        TXMLNode* twin = FindCompanionChaudiere(group, Reference);
        const bool active = twin && FieldInteger(twin, QStringLiteral("BoilersNumber")) > 0;
        if (!active && !always)
            continue;
        // Without a companion, which happens for 8121, the group is compared with itself, so that
        // conditions reading R still have a node to read. A companion that exists with 0 boilers
        // is passed as it is.
        total += MakeWhenApplicable(Catalogue, Reference, twin ? twin : group, group, group,
                                    QStringLiteral("ChaudiereID"), IdOf(group), Hide, Item);
    }
    return total;
}

// ---- one instance ----

namespace
{

// Index counts from 0. A missing part or a field list that is too short gives empty text, so a
// catalogue item may define no field, one or two.
QString FieldPart(TXMLMeasurePart* Part, int Index, bool Caption)
{
    if (!Part || Part->Get_Field().Count() <= Index)
        return {};
    TXMLField* field = Part->Get_Field().Get_Item(Index);
    return Caption ? field->Get_Caption() : field->Get_Default();
}

QString Number(double Value)
{
    return FloatToPointStr(Value);
}

// The items of a building's collection: its zones for "Zones", else the
// items of that section.
std::vector<TXMLNode*> CollectionItems(const TXMLNode* Building, QStringView Section)
{
    return Section == u"Zones" ? BuildingZones(Building) : SectionItems(Building, Section);
}

TXMLNode* FirstWithId(const std::vector<TXMLNode*>& Items, const QString& Id)
{
    for (TXMLNode* item : Items)
        if (IdOf(item) == Id)
            return item;
    return nullptr;
}

// While a generation pass runs, the zones, systems and groups that its
// instances name are found by "Id" from a table per building and collection,
// built on first use: a pass makes one instance per item, and walking the
// collection for each made the pass quadratic. The pass adds, removes and
// renames none of them, nor changes the system a zone names, so whether a
// system serves a zone is asked once too. A pass inside another shares the
// outer tables.
class TPassIdTables
{
public:
    TPassIdTables()
    {
        // The outermost object registers itself. An inner one finds the place taken and stays
        // unused, and its destructor leaves the pointer alone because it does not match.
        if (!gCurrent)
            gCurrent = this;
    }
    ~TPassIdTables()
    {
        if (gCurrent == this)
            gCurrent = nullptr;
    }
    TPassIdTables(const TPassIdTables&) = delete;
    TPassIdTables& operator=(const TPassIdTables&) = delete;

    static TXMLNode* Find(const TXMLNode* Building, QStringView Section, const QString& Id)
    {
        // Outside a pass the buildings may change between two calls, so the collection is walked
        // anew each time.
        if (!gCurrent)
            return FirstWithId(CollectionItems(Building, Section), Id);
        // The key joins building and section, which keeps a zone and a system with equal Ids
        // apart. made is true on the first request for a pair, and the whole collection is read
        // then; later requests are map searches.
        auto [table, made] = gCurrent->FTables.try_emplace({Building, Section.toString()});
        if (made)
            for (TXMLNode* item : CollectionItems(Building, Section))
                table->second.try_emplace(IdOf(item), item);  // the first of an Id wins, as in a walk
        const auto found = table->second.find(Id);
        return found != table->second.end() ? found->second : nullptr;
    }

    static bool ServesAnyZone(TXMLNode* System)
    {
        if (!gCurrent)
            return MeasureServices().ServesZone(System, nullptr);
        // The false is a placeholder until the service has answered. Entries are keyed by node
        // address, so a system must not be deleted while the pass runs.
        auto [entry, made] = gCurrent->FServes.try_emplace(System, false);
        if (made)
            entry->second = MeasureServices().ServesZone(System, nullptr);
        return entry->second;
    }

private:
    // Ordered maps: hashing text would put Qt's string code in a slower
    // state for the rest of the process on some processors.
    std::map<std::pair<const TXMLNode*, QString>, std::map<QString, TXMLNode*>> FTables;
    std::map<const TXMLNode*, bool> FServes;
    // Null when no pass is running. It is shared by the whole process without a lock, so passes
    // must stay on one thread.
    static inline TPassIdTables* gCurrent = nullptr;
};

TXMLNode* FindById(const TXMLNode* Building, QStringView Section, const QString& Id)
{
    return TPassIdTables::Find(Building, Section, Id);
}

bool ServesAnyZone(TXMLNode* System)
{
    return TPassIdTables::ServesAnyZone(System);
}

// Lighting distribution entries set to 100 by the replacement measures:
// the group, the lamp kind (0-based) found there at first, the kind whose
// lamps are replaced (-1 for none), and the kinds of a replacement of one
// kind by another (-1 for none).
struct TLightingEntries
{
    int ID;
    int Group;
    int Initial;
    int Remplacement2;
    int ReplacedKind;
    int NewKind;
};
// The row {7111, 0, 0, -1, 0, 1} puts group 0 wholly on lamp kind 0 and replaces all of it by kind
// 1. The row {7120, 1, 0, 0, -1, -1} sets Remplacement2[0] of group 1 instead. ReplacedKind and
// NewKind must both be set or both be -1, because the reader tests the first and then uses the
// second as an index.
const TLightingEntries LightingEntries[] = {
    {7111, 0, 0, -1, 0, 1}, {7112, 0, 0, -1, 0, 2},  {7117, 1, 0, -1, 0, 1},   {7118, 2, 0, -1, 0, 1},
    {7119, 2, 0, -1, 0, 2}, {7120, 1, 0, 0, -1, -1}, {7122, 1, 1, -1, -1, -1}, {7150, 1, 0, -1, 0, 2},
    {7151, 1, 1, -1, 1, 2}, {7152, 2, 0, -1, 0, 3},  {7153, 2, 1, -1, 1, 2},   {7154, 2, 1, -1, 1, 3},
};

// Overwrites the catalogue defaults already written to M for the measures handled here; the others
// keep the catalogue text. Many savings come from asking a service for the result on a base of 1:
// an answer of 0.7 gives (1 - 0.7) * 100 = 30. Target supplies the building's own values. Found is
// the zone, system or group that the instance names, or null.
void WriteComputedDefaults(TXMLMesure& M, TXMLMesureItem& Item, TXMLNode* Target, TXMLNode* Found)
{
    IOrvMeasureServices& services = MeasureServices();
    auto* technical = Item.FindChild<TXMLSpec>(u"Spec");
    const int id = Item.Get_ID();
    switch (id) {
    case 5144:
    case 5145:
    case 5146:
    case 5147: {
        // A failed lookup (negative) leaves the catalogue's default.
        const double efficiency = services.GetRecoverySystemEfficiency(id - 5143);
        // Ids 5144 to 5147 ask for recovery kinds 1 to 4. The service answers with a fraction, so
        // 0.65 is written as 65.
        if (efficiency >= 0)
            M.Set_SpecFieldEffect1(Number(efficiency * 100));
        return;
    }
    case 5153: {
        if (!Found)
            return;
        // Found is the proposed system, and its companion supplies the old one. The first caption
        // names the old system type and the second the new one.
        TXMLNode* old = FindCompanionCVC(Found);
        QString caption = FieldPart(technical, 0, true);
        M.Set_SpecFieldCaption1(
            caption.replace(QStringLiteral("[OldSystem]"), FieldText(old, QStringLiteral("SystemType"))));
        caption = FieldPart(technical, 1, true);
        M.Set_SpecFieldCaption2(
            caption.replace(QStringLiteral("[NewSystem]"), FieldText(Found, QStringLiteral("SystemType"))));
        return;
    }
    case 5155: {
        if (!Found)
            return;
        const QString cvc = FieldText(Found, QStringLiteral("CVC"));
        // An empty "CVC" means that the zone names no system, so there is nothing to look up. The
        // caption then says "Aucun", as it does for an Id that matches no system.
        TXMLNode* system = cvc.isEmpty() ? nullptr : FindById(BuildingOfNode(Found), u"CVC", cvc);
        QString caption = FieldPart(technical, 0, true);
        M.Set_SpecFieldCaption1(caption.replace(QStringLiteral("[NewSystemName]"),
                                                system ? FieldText(system, QStringLiteral("SystemType"))
                                                       : QStringLiteral("Aucun")));
        return;
    }
    case 5156:
        M.Set_SpecFieldEffect1(Number(FieldDouble(Target, QStringLiteral("CVCCentralCoolingEfficiency"))));
        return;
    case 5211:
    case 5213:
    case 5231:
        M.Set_SpecFieldEffect1(
            Number(FieldDouble(Target, QStringLiteral("ZonesCVCTerminalHeatingEfficiency"))));
        M.Set_SpecFieldEffect2(
            Number(FieldDouble(Target, QStringLiteral("ZonesCVCTerminalCoolingEfficiency"))));
        return;
    case 5233:
        M.Set_SpecFieldEffect1(
            Number(FieldDouble(Target, QStringLiteral("ZonesCVCTerminalCoolingEfficiency"))));
        return;
    case 6001: {
        M.Set_SpecFieldCaption1(FieldPart(technical, 0, true));
        // This reads back the catalogue default that GenerateAutomaticMeasure has just written, so
        // that write must come first. For side N, "[WindowTypeNText]" becomes the target's
        // "ZonesWindowTypeN" text.
        QString effect = M.Get_SpecFieldEffect1();
        for (const char* side : {"N", "S", "E", "W"})
            effect.replace(QStringLiteral("[WindowType%1Text]").arg(QLatin1String(side)),
                           FieldText(Target, QStringLiteral("ZonesWindowType%1").arg(QLatin1String(side))));
        M.Set_SpecFieldEffect1(effect);
        return;
    }
    case 6101:
        M.Set_SpecFieldEffect1(Number(FieldDouble(Target, QStringLiteral("ZonesWallIsolation"))));
        return;
    case 6102:
        M.Set_SpecFieldEffect1(Number(FieldDouble(Target, QStringLiteral("ZonesRoofIsolation"))));
        return;
    case 6104:
        // The basement value is copied as text, while the wall and roof values above pass through
        // a number.
        M.Set_SpecFieldEffect1(FieldText(Target, QStringLiteral("ZonesBasementWallIsolation")));
        return;
    case 7116: {
        // Kind 0 is the incandescent sign and kind 1 the LED one. With powers of 30 and 3 the
        // saving is (1 - 3 / 30) * 100 = 90.
        const double incandescent = services.GetExitSignsPower(0);
        // Without an incandescent power there is nothing to compare with.
        M.Set_EconoFieldEffect1(
            Number(incandescent == 0 ? 0 : (1 - services.GetExitSignsPower(1) / incandescent) * 100));
        QString effect = M.Get_SpecFieldEffect1();
        const qsizetype at = effect.indexOf(QStringLiteral("[ExitLightNb]"), 0, Qt::CaseInsensitive);
        // The 13 below is the length of "[ExitLightNb]", so the two must change together. The
        // first occurrence is replaced, and a quantity of 12.8 is shown as 12.
        if (at >= 0)
            effect.replace(
                at, 13,
                QString::number(std::trunc(FieldDouble(Target, QStringLiteral("ExitLightQuantity")))));
        M.Set_SpecFieldEffect1(effect);
        return;
    }
    case 7211:
    case 7212:
    case 7213: {
        static const int codes[3][2] = {{1, 2}, {1, 3}, {3, 2}};
        // Each pair holds the old and the new lighting code: 7213 takes {3, 2}. The codes must go
        // through the converter, because the power service expects types. A power of 1 with a
        // replaced share of 100 makes the answer the fraction that remains.
        const int* pair = codes[id - 7211];
        const double power =
            services.GetComputedExteriorLightingPower(services.ExteriorLightingCodeToType(pair[0]),
                                                      services.ExteriorLightingCodeToType(pair[1]), 1, 100);
        M.Set_EconoFieldEffect1(Number((1 - power) * 100));
        M.Set_SpecFieldEffect1(QString::number(FieldInteger(Target, QStringLiteral("ExtLightingPct"))));
        return;
    }
    case 7221:
        M.Set_SpecFieldEffect1(
            QString::number(FieldInteger(Target, QStringLiteral("ExtLightingRegulationCentralizedPct"))));
        return;
    case 8203:
        M.Set_SpecFieldEffect1(Number(FieldDouble(Target, QStringLiteral("ChillerEficiency"))));
        return;
    case 9101:
    case 9102:
        // The old hood is kind 0, standard; 9101 moves to dual speed and 9102 to variable speed. A
        // flow of 1 that drops to 0.6 is written as 40.
        M.Set_SpecFieldEffect1(
            Number((1 - services.GetComputedRangeHoodFlow(0, id == 9101 ? 1 : 2, 1)) * 100));
        return;
    case 9201:
        // The flags run old plate, old range, new range, new plate, so the old and new pairs are
        // in opposite order. Here the new range is on with a range share of 100; 9202 turns on the
        // new plate with a plate share of 100.
        M.Set_SpecFieldEffect1(Number(
            (1 - services.GetComputedElectricalCookingPower(false, false, true, false, 100, 0, 1)) * 100));
        return;
    case 9202:
        M.Set_SpecFieldEffect1(Number(
            (1 - services.GetComputedElectricalCookingPower(false, false, false, true, 0, 100, 1)) * 100));
        return;
    default:
        break;
    }
    // No lamp is replaced for these ids. Group 1 is put wholly on lamp kind 0, and the saving
    // comes from the target's lighting control applied to a share of 100. LightingEntries holds no
    // id from 7130 to 7140, so the return below bypasses no row.
    if (id >= 7130 && id <= 7140) {
        TOrvInteriorLighting record;
        services.ResetRemplacement(record, true);
        record[1].TypeRepartition = 100;
        record[1].InitialRepartition[0] = 100;
        const int regulation = services.LightingControlCodeToRegulation(
            FieldInteger(Target, QStringLiteral("ZonesLightingCtrlsType")));
        M.Set_SpecFieldEffect1(
            Number((1 - services.GetComputedLightingDensity(record, regulation, 1, 100)) * 100));
        return;
    }
    for (const TLightingEntries& entries : LightingEntries) {
        if (entries.ID != id)
            continue;
        TOrvInteriorLighting record;
        // The reset must come before the entries are set. For 7111 the record then has
        // InitialRepartition[0] and Remplacement1[0][1] of group 0 at 100.
        services.ResetRemplacement(record, true);
        rInteriorLighting& group = record[static_cast<std::size_t>(entries.Group)];
        group.TypeRepartition = 100;
        group.InitialRepartition[static_cast<std::size_t>(entries.Initial)] = 100;
        if (entries.Remplacement2 >= 0)
            group.Remplacement2[static_cast<std::size_t>(entries.Remplacement2)] = 100;
        if (entries.ReplacedKind >= 0)
            group.Remplacement1[static_cast<std::size_t>(entries.ReplacedKind)]
                               [static_cast<std::size_t>(entries.NewKind)] = 100;
        // No regulation and no controlled share: these defaults are 0 as
        // the service computes them.
        M.Set_SpecFieldEffect1(Number((1 - services.GetComputedLightingDensity(record, 0, 1, 0)) * 100));
        return;
    }
}

}  // namespace

TXMLMesure* GenerateAutomaticMeasure(TXMLMesureCategoryDataContainer& Measures, TXMLMesureItem& Item,
                                     TXMLNode* Target, const QString& AttrName, const QString& AttrValue,
                                     bool Hide)
{
    // When no instance can be added, the null result makes the caller count 0.
    TXMLMesure* measure = Measures.AddMeasureFromItem(Item);
    if (!measure)
        return nullptr;
    // Both values are emptied after the creation, so the instance starts without them whatever the
    // item supplied.
    measure->Get_Implementation()->Set_Value(QString());
    measure->Get_CostsComment()->Set_Value(QString());
    measure->Set_Hide(Hide);
    measure->Set_Auto(true);
    if (!AttrName.isEmpty())
        measure->SetAttribute(AttrName, AttrValue);

    auto* technical = Item.FindChild<TXMLSpec>(u"Spec");
    auto* econo = Item.FindChild<TXMLEcono>(u"Econo");
    QString subject = technical ? technical->Get_Subject() : QString();
    // The names put into the subject come from the building that holds Target, which need not be
    // the one that receives the instance.
    TXMLNode* proposed = BuildingOfNode(Target);
    const QString location = Item.Get_FieldLocation();
    TXMLNode* found = nullptr;
    static const QStringView zoneLocations[] = {u"Zones",
                                                u"ChilledCounters",
                                                u"WalkInCoolers",
                                                u"ChilledCountersLowTemp",
                                                u"ChilledCountersMidTemp",
                                                u"ChilledCountersHighTemp",
                                                u"WalkInCoolersLowTemp",
                                                u"WalkInCoolersMidTemp"};
    struct TSystemKind
    {
        QStringView Location;
        QStringView Section;
        QString Placeholder;
    };
    static const TSystemKind systems[] = {
        {u"CVC", u"CVC", QStringLiteral("[SystemName]")},
        {u"Chaudiere", u"Chaudiere", QStringLiteral("[BoilerName]")},
        {u"Refroidisseur", u"Refroidisseur", QStringLiteral("[ChillerName]")},
    };
    // The location names in the two tables are distinct, so one entry matches at most. A location
    // in neither, such as "Etude", leaves found null and the placeholder empty.
    QString placeholder;
    for (QStringView zoneLocation : zoneLocations)
        if (SameText(location, zoneLocation)) {
            found = AttrValue.isEmpty() ? nullptr : FindById(proposed, u"Zones", AttrValue);
            placeholder = QStringLiteral("[ZoneName]");
        }
    for (const TSystemKind& kind : systems)
        if (SameText(location, kind.Location)) {
            found = FindById(proposed, kind.Section, AttrValue);
            placeholder = kind.Placeholder;
        }
    // The test also keeps an empty placeholder away from replace. When the Id is not found in the
    // proposed building, the placeholder stays in the subject.
    if (found)
        subject.replace(placeholder, FieldText(found, QStringLiteral("DisplayName")), Qt::CaseInsensitive);
    measure->Set_SpecSubject(subject);

    // These four writes must precede WriteComputedDefaults, which overwrites some of them and, for
    // 6001 and 7116, reads the first one back to fill in its placeholders.
    measure->Set_SpecFieldEffect1(FieldPart(technical, 0, false));
    measure->Set_SpecFieldEffect2(FieldPart(technical, 1, false));
    measure->Set_EconoFieldEffect1(FieldPart(econo, 0, false));
    measure->Set_EconoFieldEffect2(FieldPart(econo, 1, false));
    WriteComputedDefaults(*measure, Item, Target, found);
    return measure;
}

// ---- the pass ----

int DeleteChillerMeasures(const QString& ChillerId)
{
    TXMLVocation* building = OpenBuilding(0);
    TXMLMesureCategoryDataContainer* measures = building ? MeasuresOf(building) : nullptr;
    if (!measures)
        return 0;
    int count = 0;
    const std::vector<TXMLMesureContainer*> containers = measures->Items();
    // The lists are copies walked from the back, so a deletion does not shift what is still to be
    // visited. The decrement happens inside the test: with 3 entries the loop visits 2 and 1, and
    // entry 0 is left out.
    for (std::size_t c = containers.size(); c-- > 1;) {
        const std::vector<TXMLMesure*> items = containers[c]->Measures();
        for (std::size_t m = items.size(); m-- > 1;) {
            const int id = items[m]->IntegerOf(u"ID");
            // Delete stands last, so it runs once the id and the chiller group have matched; count
            // grows when it reports success.
            if ((id == 8203 || id == 8204) && items[m]->Get_RefroidisseurID() == ChillerId &&
                items[m]->Delete(false))
                ++count;
        }
    }
    return count;
}

int GenerateMeasures(TXMLMesuresContainer& Catalogue, TXMLNode* Reference, TXMLNode* Proposed, bool Hide)
{
    // One missing building replaces both, so a building from the caller is not paired with one
    // from the open project.
    if (!Reference || !Proposed) {
        Reference = OpenBuilding(0);
        Proposed = OpenBuilding(1);
    }
    if (!Reference || !Proposed)
        return 0;
    // The flag is read from the Reference passed in, not from the open project. That is why
    // GenerateMeasuresFromDefaults removes it from its copy before calling.
    if (FieldBoolean(Reference->FindChildNode(u"Etude"), QStringLiteral("MesuresGenerated")))
        return 0;
    IOrvMeasureServices& services = MeasureServices();
    // All the bits must be present in the item's flags. With 3, flags of 7 pass because 7 & 3 is
    // 3, while flags of 1 do not; with 8, flags of 7 fail because 7 & 8 is 0.
    const int bits = services.IsNewProject() ? 8 : 3;

    // Every condition the pass reads is parsed before anything is made: a
    // faulty catalogue must not leave half a generation behind.
    const std::vector<TXMLMesureItem*> items = Catalogue.Items();
    // Runs parallel to items. Entries that stay None mark the items filtered out here, so the main
    // loop does not repeat the tests.
    std::vector<TLocation> locations(items.size(), TLocation::None);
    for (std::size_t i = 0; i < items.size(); ++i) {
        TXMLMesureItem* item = items[i];
        if (item->Get_ID() <= 0 || item->Get_MesureType() != 0 || (item->Get_ShowInFlags() & bits) != bits)
            continue;
        locations[i] = LocationOf(*item);
        if (locations[i] != TLocation::None)
            ParseConditions(*item);
    }
    TXMLMesureItem* m1 = Catalogue.FindByID(8203);
    TXMLMesureItem* m2 = Catalogue.FindByID(8204);
    TXMLMesureItem* m3 = Catalogue.FindByID(8205);
    // The chiller step tests these three whatever their type, flags or location, so the loop above
    // may have passed them by.
    for (TXMLMesureItem* item : {m1, m2, m3})
        if (item)
            ParseConditions(*item);

    // These locals are destroyed in reverse order, also when a condition raises: the batch ends
    // first, then the tables go, and the cursor is restored last. They stay in place through the
    // chiller step, which uses the same lookups.
    const TWaitCursor cursor;
    const TOrvCompanionTables companions;
    const TPassIdTables idTables;
    std::optional<TXMLMesureCategoryDataContainer::TBatch> batch;
    if (TXMLMesureCategoryDataContainer* target = TargetMeasures(Reference))
        batch.emplace(*target);
    int total = 0;
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        // Progress is reported before each item, skipped ones included, with i running from 0 to
        // count - 1.
        if (const TOrvProgressionEvent& progress = Catalogue.Get_OnProgressionEvent())
            progress(&Catalogue, i, count);
        TXMLMesureItem& item = *items[static_cast<std::size_t>(i)];
        switch (locations[static_cast<std::size_t>(i)]) {
        case TLocation::Zone:
            total += GenerateZoneMeasures(Catalogue, Reference, Proposed, Hide, item);
            break;
        case TLocation::CVC:
            total += GenerateCVCMeasures(Catalogue, Reference, Proposed, Hide, item);
            break;
        case TLocation::Etude:
            total += GenerateEtudeMeasure(Catalogue, Reference, Proposed, Hide, item);
            break;
        case TLocation::Refroidisseur:
            total += GenerateRefroidisseurMeasures(Catalogue, Reference, Proposed, Hide, item);
            break;
        case TLocation::Chaudiere:
            total += GenerateChaudiereMeasures(Catalogue, Reference, Proposed, Hide, item);
            break;
        case TLocation::None:
            break;
        }
    }

    // Chillers replaced by a new plant: their separate measures give way to
    // the one measure of the replacement.
    if (!m1 || !m2 || !m3) {
        qCInfo(lcOrvDocument) << "Measure generation: the catalogue lacks measure 8203, 8204 or 8205;"
                                 " the chiller pass is skipped";
        // The instances made by the main loop stay in place and remain counted.
        return total;
    }
    TXMLVocation* open = OpenBuilding(0);
    for (TXMLNode* group : SectionItems(Reference, u"Refroidisseur")) {
        TXMLNode* twin = FindCompanionRefroidisseur(group, Proposed);
        if (!twin)
            continue;
        // Either 8203 and 8204 both apply to the pair, or 8205 applies by itself. The conditions
        // are evaluated again because the main loop keeps no record of which groups passed.
        if (!((Catalogue.EvaluateMeasureConditions(group, twin, *m1) &&
               Catalogue.EvaluateMeasureConditions(group, twin, *m2)) ||
              Catalogue.EvaluateMeasureConditions(group, twin, *m3)))
            continue;
        const QString id = IdOf(twin);
        // The total follows the exchange: if 8203 and 8204 were both made for the group, it drops
        // by 2 and then gains 1 for the instance of 8205.
        total -= DeleteChillerMeasures(id);
        TXMLMesureCategoryDataContainer* measures = MeasuresOf(open ? open : Reference);
        if (measures &&
            GenerateAutomaticMeasure(*measures, *m3, twin, QStringLiteral("RefroidisseurID"), id, Hide))
            ++total;
    }
    return total;
}

int GenerateMeasuresFromDefaults(TXMLMesuresContainer& Catalogue)
{
    TXMLVocation* reference = OpenBuilding(0);
    if (!reference)
        return 0;
    // In a building already marked as generated, the automatic measures are deleted first;
    // otherwise the new pass would add a second set beside them.
    TXMLNode* study = reference->FindChildNode(u"Etude");
    if (FieldBoolean(study, QStringLiteral("MesuresGenerated")))
        if (TXMLMesureCategoryDataContainer* measures = MeasuresOf(reference))
            measures->DeleteAutomaticMeasures(false);

    // The defaults live in a document of their own that is never saved.
    TXMLDocument detached;
    // detached owns the copy and must outlive the call to GenerateMeasures. The tables that may
    // hold pointers into it are gone when that call returns.
    auto* root = detached.DocumentElementAs<TXMLVocationContainer>(u"Root");
    TXMLNode* copy = root->AppendDeepCopy(*reference);
    // The reset is applied to the copy, so the open project's building keeps its values.
    MeasureServices().ResetToDefaults(copy);
    // The copy keeps the flag of the building it was taken from; the
    // earlier instances are gone, so the pass must run.
    if (TXMLNode* flag = copy->FindChildNode(u"Etude")
                             ? copy->FindChildNode(u"Etude")->FindChildNode(u"MesuresGenerated")
                             : nullptr)
        flag->ParentNode()->DeleteChild(flag);
    // The defaults take the reference side and the open reference building takes the proposed
    // side, so the conditions find where that building departs from its defaults. The instances
    // still reach the open project, through TargetMeasures, and are marked hidden.
    return GenerateMeasures(Catalogue, copy, reference, true);
}
