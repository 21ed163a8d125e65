/*
 * Maintains the chiller groups of a building: their checks, default efficiencies, priorities and
 * the twins kept in the other building. Item 0 is a template, so loops over real groups start at 1
 * and Count() - 1 is their number. A new group is cloned from the template, named, numbered and
 * checked before it is copied to the companion list. Deleting and renaming start from the
 * reference side and are refused on a proposed copy; after a removal the priorities are brought
 * back within the number of groups left. The default layout is built through the same adding path.
 */
#include "document/zones/chiller_groups.h"

#include "document/core/code_converters.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_navigation.h"
#include "document/core/engine_services.h"
#include "document/core/unique_id.h"
#include "document/core/value_checks.h"
#include "document/zones/mirrored_item_questions.h"
#include "document/zones/plant_groups.h"

TXMLRefroidisseurDataContainer* ChillerGroupsOf(TXMLNode* Building)
{
    TXMLNode* groups = Building ? Building->FindChildNode(u"Refroidisseur") : nullptr;
    return dynamic_cast<TXMLRefroidisseurDataContainer*>(groups ? groups->FindChildNode(u"Data") : nullptr);
}

// ---- one group ----

TXMLNodeFactory TXMLRefroidisseur::FactoryFor(QStringView tag) const
{
    if (TXMLNodeFactory factory = TXMLNode::FactoryFor(tag))
        return factory;
    return &TXMLNodeFactoryOf<TXMLElementVokelle>;
}

bool TXMLRefroidisseur::IsProposedCopy()
{
    // Both conditions count: a group that exists only in the proposed building has no companion
    // and may be renamed or deleted there.
    return !IsRefroidisseurInReferenceBuilding(this) && HasCompanion();
}

double TXMLRefroidisseur::GetDefaultChillerEfficiency()
{
    using enum TOrvCoolingSystemCondensationType;
    // A condenser code other than the three below, an unset one included, is looked up as
    // air-cooled.
    TOrvCoolingSystemCondensationType condensation = csctAirCondenser;
    switch (Get_ChillersCondenserType()->ValueAsId()) {
    case 1621:
    case 1622:
        condensation = csctCoolingTower;
        break;
    case 1623:
        condensation = csctGeothermal;
        break;
    default:
        break;
    }
    const TOrvCoolingSystemCompressorType compressor =
        ChillerTypeCodeToCompressor(Get_ChillersType()->ValueAsId());
    const double ratio =
        ReferenceData().GetChillerEfficiency(static_cast<int>(compressor), static_cast<int>(condensation));
    // The looked-up ratio is inverted: 0.5 gives about 6.824 before rounding. A ratio of 0 is
    // passed through to avoid dividing by it, and a negative one stays negative, which callers can
    // take as a failed lookup.
    return Round2(ratio != 0 ? 3.41214163312794 / ratio : ratio);
}

bool TXMLRefroidisseur::ApplyDefaultChillerEfficiency()
{
    const double byDefault = GetDefaultChillerEfficiency();
    // A default of 0 is still recorded; only a negative one is skipped. The method returns true in
    // both cases, so its result does not tell whether a value was written.
    if (byDefault >= 0) {
        Get_ChillerEficiency()->Set_PEBCValueDouble(byDefault);
        Get_ChillerEficiency()->Set_DefModValueDouble(byDefault);
    }
    return true;
}

void TXMLRefroidisseur::CheckValues()
{
    // The condenser and the chiller type are settled first, because the default efficiency used
    // two lines below is looked up from both.
    CheckListChoiceOrDefault(*Get_ChillersCondenserType(), QStringLiteral("ChillersCondenserType"), false);
    CheckListChoiceOrDefault(*Get_ChillersType(), QStringLiteral("ChillersType"), false);
    ClampWithDefault(*Get_ChillerEficiency(), GetDefaultChillerEfficiency(), 4, 30);
    ClampElementValue(*Get_ChillerCapacity(), false, 0, 0, 50000000);
    const bool variableSpeed = Get_ChillersVariableSpeedCompressor()->ValueAsBoolean(false);
    // The upper limit depends on the compressor: one chiller with variable speed, otherwise five.
    // Switching to variable speed therefore reduces a group of 3 to 1 at the next check.
    ClampElementInteger(*Get_ChillersNumber(), 0, 0, variableSpeed ? 1 : 5);
    ClampElementInteger(*Get_ChillersPriority(), 1, 1, 2);
}

TXMLRefroidisseur* TXMLRefroidisseur::CloneRefroidisseur()
{
    auto* copy = As<TXMLRefroidisseur>(ParentNode()->AppendDeepCopy(*this));
    // The deep copy brings the source's "Id" along. Without a new one, two groups of the same list
    // would share it and a search by "Id" could not tell them apart.
    copy->Set_Id(GenerateUniqueID());
    return copy;
}

bool TXMLRefroidisseur::DeleteRefroidisseur(bool MirrorDelete, bool Ask)
{
    if (IsProposedCopy())
        return false;
    // A read-only group refuses before anything is asked or its twin goes.
    CheckWritable();
    TXMLRefroidisseur* companion = CompanionRefroidisseur();
    bool withCompanion = false;
    if (!ConfirmMirroredDeletion(
            Get_DisplayName(), Ask, MirrorDelete, companion && companion->GetIsProposedChanged(),
            QStringLiteral("Voulez-vous supprimer le refroidisseur correspondant dans le "
                           "bâtiment proposé?"),
            withCompanion))
        return false;
    // The companion goes first, while this group, from which it was found, still exists. The
    // member function passed along is the one that limits the priorities of a list that lost a
    // group.
    if (withCompanion && companion)
        RemovePlantGroup(*companion, &TXMLRefroidisseurDataContainer::NormalizeChillerPriorities);
    RemovePlantGroup(*this, &TXMLRefroidisseurDataContainer::NormalizeChillerPriorities);
    return true;
}

bool TXMLRefroidisseur::RenameRefroidisseur(const QString& NewName)
{
    if (IsProposedCopy())
        return false;
    // Checked before the question, so that nobody is asked for a name that a read-only group
    // cannot take.
    CheckWritable();
    QString name;
    if (!AskItemName(NewName, Get_DisplayName(), QStringLiteral("Renommer le groupe de refroidisseurs : "),
                     QStringLiteral("Entrez le nouveau nom du groupe de refroidisseurs :"), name))
        return false;
    Set_DisplayName(name);
    if (TXMLRefroidisseur* companion = CompanionRefroidisseur())
        companion->Set_DisplayName(name);
    return true;
}

// ---- the groups of a building ----

void TXMLRefroidisseurContainer::CheckValues()
{
    Get_Data()->EnsureDefaultChillerGroups();
}

TXMLRefroidisseurDataContainer* TXMLRefroidisseurDataContainer::Companion() const
{
    return dynamic_cast<TXMLRefroidisseurDataContainer*>(
        FindCompanionRefroidisseurData(const_cast<TXMLRefroidisseurDataContainer*>(this)));
}

bool TXMLRefroidisseurDataContainer::HasNonAirCooledChillers() const
{
    // The template at position 0 is passed over: chillers set there are not installed in the
    // building.
    for (int i = 1; i < Count(); ++i)
        if (const TXMLRefroidisseur* group = GetRefroidisseur(i);
            group->HasChillers() && group->CondenserTypeId() != 1620)
            return true;
    return false;
}

bool TXMLRefroidisseurDataContainer::HasCoolingTowerChillers() const
{
    for (int i = 1; i < Count(); ++i)
        if (const TXMLRefroidisseur* group = GetRefroidisseur(i); group->HasChillers()) {
            const int condenser = group->CondenserTypeId();
            if (condenser == 1621 || condenser == 1622)
                return true;
        }
    return false;
}

TXMLRefroidisseur* TXMLRefroidisseurDataContainer::FindRefroidisseurById(const QString& Id) const
{
    return FindPlantGroupById(*this, Id);
}

TXMLRefroidisseur* TXMLRefroidisseurDataContainer::FindRefroidisseurByName(const QString& Name) const
{
    return FindPlantGroupByName(*this, Name);
}

void TXMLRefroidisseurDataContainer::NormalizeChillerPriorities()
{
    // With the template and one group left, Count() is 2 and the limit 1, so a priority of 2
    // becomes 1. Lower priorities are left as they are; two groups may end up with the same one.
    const int groups = Count() - 1;
    for (int i = 1; i < Count(); ++i)
        if (TXMLElementVokelle* priority = GetRefroidisseur(i)->Get_ChillersPriority();
            priority->ValueAsInteger(0) > groups)
            priority->Set_Value(QString::number(groups));
}

bool TXMLRefroidisseurDataContainer::DeleteRefroidisseurById(const QString& Id, bool MirrorDelete, bool Ask)
{
    TXMLRefroidisseur* group = FindRefroidisseurById(Id);
    return group && group->DeleteRefroidisseur(MirrorDelete, Ask);
}

int TXMLRefroidisseurDataContainer::CountWithChillers() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        count += GetRefroidisseur(i)->HasChillers() ? 1 : 0;
    return count;
}

double TXMLRefroidisseurDataContainer::GetTotalChillerCapacity() const
{
    double capacity = 0;
    // Number times capacity, summed: 2 chillers of 100 and 1 of 50 give 250. The values are only
    // peeked at, so a const list can be totalled, and the template does not count.
    for (int i = 1; i < Count(); ++i) {
        const TXMLRefroidisseur* group = GetRefroidisseur(i);
        capacity += group->PeekInteger(u"ChillersNumber") * group->PeekNumber(u"ChillerCapacity");
    }
    return capacity;
}

int TXMLRefroidisseurDataContainer::CountChillersOfCondenserType(int TypeId,
                                                                 const TXMLRefroidisseur* Except) const
{
    const auto qualifies = [TypeId](const TXMLRefroidisseur& Group) {
        return Group.CondenserTypeId() == TypeId && Group.HasChillers();
    };
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        count += qualifies(*GetRefroidisseur(i)) ? 1 : 0;
    // Except is subtracted only if it was counted itself: with three qualifying groups, one of
    // them Except, the result is 2. Except must belong to this list, otherwise the result is one
    // too low.
    return Except && qualifies(*Except) ? count - 1 : count;
}

TXMLRefroidisseur* TXMLRefroidisseurDataContainer::AddRefroidisseur(const QString& Name, bool ReadOnly,
                                                                    bool Mirror)
{
    // Null without mirroring or without a companion list; the second limit and the copy are then
    // skipped.
    TXMLRefroidisseurDataContainer* other = Mirror ? Companion() : nullptr;
    // Both limits are tested before the name is asked and before either list changes, so a refusal
    // leaves no group without its twin.
    if (!ReadOnly && !CanAddRefroidisseur()) {
        ShowMessageDlg(QStringLiteral("Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez "
                                      "dépassé le nombre maximum de groupes."),
                       TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return nullptr;
    }
    if (!ReadOnly && other && !other->CanAddRefroidisseur()) {
        ShowMessageDlg(QStringLiteral("Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez "
                                      "dépassé le nombre maximum de groupes dans le bâtiment proposé."),
                       TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return nullptr;
    }
    QString name = Name;
    if (name.isEmpty() &&
        !AskNewPlantGroupName(QStringLiteral("Création d'un nouveau groupe de refroidisseurs"),
                              QStringLiteral("Entrez le nom du groupe de refroidisseurs :"), name))
        return nullptr;
    // Cloning needs item 0, so an empty list gets its template first. This comes after the name
    // question, so cancelling leaves even an empty list unchanged.
    if (Count() == 0)
        Add();
    TXMLRefroidisseur* group = GetRefroidisseur(0)->CloneRefroidisseur();
    group->Set_DisplayName(name);
    // The clone is already in the list here: template, one older group and the clone make Count()
    // 3 and the priority 2. A third group, possible with ReadOnly, would get 3 and is brought back
    // to 2 by the check.
    group->Get_ChillersPriority()->Set_Value(QString::number(Count() - 1));
    group->CheckValues();
    // Locking comes after the last write to the group; set earlier, it would refuse the name, the
    // priority and the corrections of the check.
    group->SetNodeReadOnly(ReadOnly);
    if (other) {
        // A list without its template would take the copy as its template.
        if (other->Count() == 0)
            other->Add();
        auto* copy = As<TXMLRefroidisseur>(other->AppendDeepCopy(*group));
        // The copy arrives with the priority of the source list and is numbered again, because its
        // own list may hold another number of groups.
        copy->Get_ChillersPriority()->Set_Value(QString::number(other->Count() - 1));
    }
    return group;
}

void TXMLRefroidisseurDataContainer::EnsureDefaultChillerGroups()
{
    if (Count() == 0)
        Add();
    const bool fixedLayout = HasFixedPlantLayout(*this);
    // Only the building at position 0 is filled; its companion receives its groups as mirrored
    // copies. Count() includes the template, so the loop below stops at 3 items, that is two
    // groups.
    if (fixedLayout && BuildingPosition(ParentNode() ? ParentNode()->ParentNode() : nullptr) == 0) {
        TXMLRefroidisseurDataContainer* other = Companion();
        if (other && other->Count() == 0)
            other->Add();
        // A building already full ends the filling without a warning.
        while (Count() <= 2 && CanAddRefroidisseur() && (!other || other->CanAddRefroidisseur()))
            if (!AddRefroidisseur(QStringLiteral("Refroidisseur"), false, other != nullptr))
                break;
    }
    for (int i = 1; i < Count(); ++i) {
        TXMLRefroidisseur* group = GetRefroidisseur(i);
        group->CheckValues();
        // The fixed name follows the position, so it replaces "Refroidisseur" from the filling and
        // a name the user gave. Only this list is renamed here.
        if (fixedLayout)
            group->Set_DisplayName(QStringLiteral("Groupe #%1").arg(i));
    }
}
