/*
 * Edits the zone tree: a new zone is a deep copy of entry 0 of its list, the template, while
 * attaching and duplicating copy an existing zone and cut the copy off from its heating and
 * cooling system. Merging adds one zone's figures into another and then removes the other.
 * Wherever a zone or category goes, its partner in the companion building is looked up first,
 * while the original still stands in the document. Only AddZone enters its zones in the twin
 * tables, so attaching and duplicating do not belong in an operation that holds a TZoneTwinIndex.
 */
#include "document/building/vocation.h"
#include "document/core/control_parameters.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_navigation.h"
#include "document/core/section_update.h"
#include "document/core/unique_id.h"
#include "document/zones/mirrored_item_questions.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_twin_index.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

// Creating, attaching, duplicating, merging, renaming and deleting zones
// and deleting categories. Each starts in the reference building and
// repeats on the companion, when there is one.

namespace
{

// The zone leaves its system, so that the system's lists and counters
// follow, then its list.
void RemoveZone(TXMLZone& Zone)
{
    if (!Zone.PeekCVC().isEmpty())
        Zone.AssignHVACSystem(QString(), false);
    // Comes last, because leaving the system needs the zone still in its place in the document.
    Zone.ParentNode()->DeleteChild(&Zone);
}

TXMLZone* CompanionOf(TXMLZone* Zone)
{
    return Zone ? Zone->CompanionZone() : nullptr;
}

// A zone copied elsewhere serves no system; a terminal that needs one goes.
void DetachFromSystem(TXMLZone& Copy)
{
    // Cleared before the test below, so that the terminal is judged for a zone without a system
    // and not for the one the original served.
    Copy.Set_CVC(QString());
    if (!Copy.IsTerminalTypeValidForSystem())
        Copy.SetTerminalHeatingType(0);
}

// The sum is written into Into and From is left as it was: 120 in Into and 80 in From give 200 and
// 80.
void AddNumber(TXMLZone& Into, TXMLZone& From, QStringView Tag)
{
    Into.Value(Tag)->Set_ValueDouble(Into.Value(Tag)->Get_ValueDouble() + From.Value(Tag)->Get_ValueDouble());
}

// A flag that cannot be read as a boolean counts as false, the fallback handed to ValueAsBoolean.
bool BothFlagged(TXMLZone& A, TXMLZone& B, QStringView Tag)
{
    return A.Value(Tag)->ValueAsBoolean(false) && B.Value(Tag)->ValueAsBoolean(false);
}

// The display cases of this zone take the length of the other zone's case
// of the same class, level by level; a class this zone lacks is not carried.
void MergeChilledCounters(TXMLZone& Into, TXMLZone& From)
{
    // Both zones must have display cases on a system. If either has none, Into keeps its lengths
    // as they are.
    TXMLZonesChilledCounters* own = Into.Get_ZonesChilledCounters();
    TXMLZonesChilledCounters* other = From.Get_ZonesChilledCounters();
    if (!own->HasDisplayCasesOnSystem() || !other->HasDisplayCasesOnSystem())
        return;
    for (int level = 0; level < 3; ++level) {
        TXMLChilledCounterData* cases = own->GetClass(level)->Cases();
        TXMLChilledCounterType* otherLevel = other->GetClass(level);
        for (int i = 0; i < cases->Count(); ++i) {
            TXMLChilledCounter* counter = cases->GetChilledCounter(i);
            // Cases are paired by class identifier and not by position, since the two lists need
            // not hold the same classes. A length of 4 here and 6 in the twin becomes 10; a case
            // without a twin keeps its length.
            if (TXMLChilledCounter* twin = otherLevel->GetCounter(counter->GetClassId())) {
                TXMLElementVokelle* length = counter->Value(u"ChilledCounterLength");
                length->Set_ValueDouble(length->Get_ValueDouble() + twin->GetLength());
            }
        }
    }
}

void MergeWalkInCoolers(TXMLZone& Into, TXMLZone& From)
{
    TXMLZonesWalkInCoolers* own = Into.Get_ZonesWalkInCoolers();
    TXMLZonesWalkInCoolers* other = From.Get_ZonesWalkInCoolers();
    if (!own->HasWalkInsOnSystem() || !other->HasWalkInsOnSystem())
        return;
    // Each of the two levels holds a single area, so the levels are added directly, with no
    // pairing by class as for the display cases.
    for (int level = 0; level < 2; ++level) {
        TXMLElementVokelle* area = own->GetClass(level)->Value(u"CoolerArea");
        area->Set_ValueDouble(area->Get_ValueDouble() +
                              other->GetClass(level)->Value(u"CoolerArea")->Get_ValueDouble());
    }
}

// The figures of From added into Into, without their companions.
void MergeFigures(TXMLZone& Into, TXMLZone& From, TXMLZoneContainer& Category)
{
    // These areas add up whatever the zones are like. The tags must match the document's spelling
    // letter for letter, "ZonesWallAreW" and "ZonesEshaustDevicesFlow" included, as the elements
    // are found by these texts.
    for (QStringView tag : {u"ZonesArea", u"ZonesWallAreaN", u"ZonesWallAreaE", u"ZonesWallAreaS",
                            u"ZonesWallAreW", u"ZonesWindowAreaN", u"ZonesWindowAreaE", u"ZonesWindowAreaS",
                            u"ZonesWindowAreaW", u"ZonesRoofArea"})
        AddNumber(Into, From, tag);
    // Ground figures add up only when both zones have the same kind of contact. With a basement in
    // one and a slab in the other neither branch runs, and Into keeps its own ground areas.
    if (BothFlagged(Into, From, u"ZonesSoilContactBasement")) {
        AddNumber(Into, From, u"ZonesBasementWallArea");
        AddNumber(Into, From, u"ZonesBasementFloorArea");
    } else if (BothFlagged(Into, From, u"ZonesSoilContactSlab")) {
        AddNumber(Into, From, u"ZonesSlabOnGradeArea");
    }
    for (QStringView tag : {u"ZonesCookingElectricPower", u"ZonesCookingNaturalGasPower",
                            u"ZonesCookingPropanePower", u"ZonesEshaustDevicesFlow"})
        AddNumber(Into, From, tag);
    // The hood flow is added only if all three type flags agree. With type 1 set in Into and type
    // 2 in From, a flow of 500 in Into stays 500 whatever From has.
    bool sameHoods = true;
    for (QStringView tag : {u"ZonesCookingExhaustDevicesType1", u"ZonesCookingExhaustDevicesType2",
                            u"ZonesCookingExhaustDevicesType3"})
        sameHoods =
            sameHoods && Into.Value(tag)->ValueAsBoolean(false) == From.Value(tag)->ValueAsBoolean(false);
    if (sameHoods)
        AddNumber(Into, From, u"ZonesCookingExhaustDevicesFlow");
    // The category is that of Into, and MergeWith lets only zones of the same category index come
    // this far, so its flags describe From as well.
    if (Category.Get_POOL())
        AddNumber(Into, From, u"ZonesPoolArea");
    if (Category.Get_CHILLED_COUNTER())
        MergeChilledCounters(Into, From);
    if (Category.Get_WALK_IN_COOLER())
        MergeWalkInCoolers(Into, From);
}

}  // namespace

// ---- the zone list ----

TXMLZone* TXMLDataContainer::AddZone(const QString& Name, bool ReadOnly, bool Mirror)
{
    // A damaged list without its template has nothing to copy.
    if (!Get_Zone(0))
        return nullptr;
    // The limit is tested before the name is asked, so that nobody types a name for a zone that
    // cannot be added.
    if (!CanAddZone()) {
        ShowMessageDlg(QStringLiteral("Vous ne pouvez pas ajouter de zones car vous avez dépassé le nombre "
                                      "maximum."),
                       TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return nullptr;
    }
    // Only an empty Name opens the prompt, with the localized untitled text as its proposal.
    // Cancelling returns before anything is appended, so the document stays unchanged.
    QString name = Name;
    if (name.isEmpty()) {
        name = VeltaLocalizer().GetRessString(STRSansTitre1);
        if (!ShowInputQuery(VeltaLocalizer().GetRessString(STRCreationZone),
                            VeltaLocalizer().GetRessString(STRIndiquelenomDelaZone) + QStringLiteral(" :"),
                            name))
            return nullptr;
    }
    auto* companionList = Mirror ? dynamic_cast<TXMLDataContainer*>(FindCompanionZoneData(this)) : nullptr;
    auto* zone = As<TXMLZone>(AppendDeepCopy(*Get_Zone(0)));
    zone->Set_DisplayName(name);
    // Set before EnterAddedZone, which files the zone under its "Id", and before the twin is
    // copied, which takes over the same "Id" and is found by it.
    zone->Set_Id(GenerateUniqueID());
    EnterAddedZone(*zone);
    if (ReadOnly)
        zone->Set_ReadOnly(1);
    // Runs before the twin is copied, so that the twin starts from the checked values.
    zone->CheckValues();
    TXMLZone* twin = companionList ? As<TXMLZone>(companionList->AppendDeepCopy(*zone)) : nullptr;
    if (twin)
        EnterAddedZone(*twin);
    // A new building starts from the reference insulations, whatever the
    // template holds.
    if (zone->GetProjectType() == TOrvProjectType::ptNewConstruction)
        for (TXMLZone* created : {zone, twin})
            if (created) {
                created->ApplyDefaultRoofInsulation(true);
                created->ApplyDefaultWallInsulation(true);
            }
    return zone;
}

// Appends a copy of Source to this list. Unlike Duplicate it sets no new "Id" on the copy. The
// companion follows only when Synchronise is set.
bool TXMLDataContainer::AttachZone(TXMLZone* Source, bool RemoveSource, bool Synchronise)
{
    if (!Source)
        return false;
    auto* copy = As<TXMLZone>(AppendDeepCopy(*Source));
    DetachFromSystem(*copy);
    if (Synchronise) {
        UpdateSection(*Get_Zone(0), *copy,
                      NuvControlParameters().ProjectKind() == TOrvProjectKind::pkNewConstruction, true);
        // The companion's list does the same for the companion zone. That zone lies outside the
        // reference building, so the call goes no deeper. It must come before Source is removed,
        // since the companion is reached through Source.
        if (IsZoneInReferenceBuilding(Source))
            if (auto* companionList = dynamic_cast<TXMLDataContainer*>(FindCompanionZoneData(this)))
                if (TXMLZone* companion = CompanionOf(Source))
                    companionList->AttachZone(companion, RemoveSource, Synchronise);
        copy->CheckValues();
    }
    // Last step: the copy and the search for the companion both needed Source in place.
    if (RemoveSource)
        RemoveZone(*Source);
    return true;
}

// ---- one zone ----

bool TXMLZone::Delete(bool Confirm)
{
    // Looked up before the removal, while this zone can still lead to it.
    TXMLZone* companion = CompanionOf(this);
    if (Get_ReadOnly() > 0 || !IsZoneInReferenceBuilding(this))
        return false;
    bool withCompanion = true;
    if (!ConfirmMirroredDeletion(Get_DisplayName(), Confirm, true, false, QString(), withCompanion))
        return false;
    // Nothing is removed until the confirmation has passed; a refusal leaves both buildings as
    // they were.
    RemoveZone(*this);
    if (companion)
        RemoveZone(*companion);
    return true;
}

// Works from the reference building only and gives the same name to the companion, so the pair
// never differs in name through this method.
bool TXMLZone::Rename(const QString& NewName)
{
    if (!IsZoneInReferenceBuilding(this))
        return false;
    const bool readOnly = Get_ReadOnly() > 0;
    // A read-only zone carries the mark "§ " in its name. It is taken off for the question and put
    // back below when NewName was empty; with a NewName given, no mark is added here.
    QString current = Get_DisplayName();
    if (readOnly)
        current.remove(QStringLiteral("§ "));
    QString name;
    if (!AskItemName(
            NewName, current, VeltaLocalizer().GetRessString(STRRenommerLaZone) + QStringLiteral(" : "),
            VeltaLocalizer().GetRessString(STRIndiqueleNouvNomDelaZone) + QStringLiteral(" :"), name))
        return false;
    if (readOnly && NewName.isEmpty())
        name = QStringLiteral("§ ") + name;
    Set_DisplayName(name);
    if (TXMLZone* companion = CompanionOf(this))
        companion->Set_DisplayName(name);
    return true;
}

// Copies the zone to the end of its own list and returns the copy, which can be edited and serves
// no system. From the reference building the companion is duplicated too, from its own data, so
// values that differ between the two buildings are kept.
TXMLZone* TXMLZone::Duplicate()
{
    TXMLZone* companion = IsZoneInReferenceBuilding(this) ? CompanionOf(this) : nullptr;
    auto* copy = As<TXMLZone>(ParentNode()->AppendDeepCopy(*this));
    copy->Set_Id(GenerateUniqueID());
    if (copy->Get_ReadOnly() != 0)
        copy->Set_ReadOnly(0);
    DetachFromSystem(*copy);
    if (companion) {
        auto* twin = As<TXMLZone>(companion->ParentNode()->AppendDeepCopy(*companion));
        // The two copies must share one "Id", as the new pair is matched by it.
        twin->Set_Id(copy->Get_Id());
        if (twin->Get_ReadOnly() != 0)
            twin->Set_ReadOnly(0);
        DetachFromSystem(*twin);
    }
    return copy;
}

// Adds Other into this zone and removes Other. False means that nothing was changed: no category,
// the same zone twice, or categories of different index.
bool TXMLZone::MergeWith(TXMLZone* Other)
{
    TXMLZoneContainer* category = GetCategory();
    TXMLZoneContainer* otherCategory = Other ? Other->GetCategory() : nullptr;
    // A zone merged into itself would only double its figures and vanish.
    if (!category || !otherCategory || Other == this || otherCategory->Get_Index() != category->Get_Index())
        return false;
    MergeFigures(*this, *Other, *category);
    // The companions merge through the same method, which also removes the companion of Other.
    // This happens while Other still exists, because its companion is found through it.
    if (IsZoneInReferenceBuilding(this)) {
        TXMLZone* companion = CompanionOf(this);
        TXMLZone* otherCompanion = CompanionOf(Other);
        if (companion && otherCompanion && companion->GetCategory())
            companion->MergeWith(otherCompanion);
    }
    RemoveZone(*Other);
    return true;
}

// ---- the category ----

void TXMLZoneContainer::DeleteCategory()
{
    // The category lies in "Zones"/"ZoneCategoryData" of its building.
    const TXMLNode* building = this;
    // Three steps up: the category's collection, "Zones", then the building. The loop stops early
    // with null if the category hangs in a shorter chain.
    for (int i = 0; building && i < 3; ++i)
        building = building->ParentNode();
    // Only the first building passes the deletion on, which keeps the two categories from calling
    // each other without end. It goes first, as the companion is found through this category.
    if (BuildingPosition(building) == 0)
        if (auto* companion = dynamic_cast<TXMLZoneContainer*>(FindCompanionZoneCategory(this)))
            companion->DeleteCategory();
    // The zones leave their systems one by one before the category goes, since dropping the whole
    // branch would skip that step. Entry 0, the template, is left out.
    TXMLDataContainer* zones = Get_Data();
    for (int i = zones->Count() - 1; i >= 1; --i)
        if (TXMLZone* zone = zones->Get_Zone(i); !zone->PeekCVC().isEmpty())
            zone->AssignHVACSystem(QString(), false);
    ParentNode()->DeleteChild(this);
}
