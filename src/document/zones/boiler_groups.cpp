/*
 * Keeps a building's boiler groups and their counterparts in the other building in step while
 * groups are added, renamed, checked and deleted. A new group starts as a deep copy of item 0, the
 * template, so the loops over real groups start at 1. An addition sets the name and priority on
 * that copy, checks it, and only then copies an ordinary group into the other list under the same
 * "Id". Priorities depend on the number of ordinary groups: additions take them from the count,
 * and deletions normalize them. The default layout is built through the same addition path.
 */
#include "document/zones/boiler_groups.h"

#include "document/building/vocation.h"
#include "document/core/code_converters.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_host.h"
#include "document/core/document_navigation.h"
#include "document/core/engine_services.h"
#include "document/core/unique_id.h"
#include "document/core/value_checks.h"
#include "document/zones/mirrored_item_questions.h"
#include "document/zones/plant_groups.h"
#include "framework/base/orv_exception.h"

namespace
{

// A refused addition: an error in a silent update, which cannot ask, else
// the warning.
void RefusePlantGroup(const QString& Warning)
{
    if (IOrvDocumentHost* host = OrvDocumentHost(); host && host->SilentMode()) {
        // The flag is set before the throw, because the exception leaves the addition at once. A
        // caller's null return after a refusal is therefore reached only when the dialog was
        // shown.
        host->AddUpdateErrorFlag();
        throw EOrvException(QStringLiteral("Erreur durant la mise a jour silentieuse"));
    }
    ShowMessageDlg(Warning, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

}  // namespace

TXMLChaudiereDataContainer* BoilerGroupsOf(TXMLNode* Building)
{
    // A null building, a missing child and a "Data" node of another class all give null, so
    // callers need a single test.
    TXMLNode* groups = Building ? Building->FindChildNode(u"Chaudiere") : nullptr;
    return dynamic_cast<TXMLChaudiereDataContainer*>(groups ? groups->FindChildNode(u"Data") : nullptr);
}

// ---- one group ----

TXMLNodeFactory TXMLChaudiere::FactoryFor(QStringView tag) const
{
    if (TXMLNodeFactory factory = TXMLNode::FactoryFor(tag))
        return factory;
    return &TXMLNodeFactoryOf<TXMLElementVokelle>;
}

// The template is recognised by its position, not by its "IsTemplate" child. A group whose parent
// is not a boiler list counts as not ordinary.
bool TXMLChaudiere::IsOrdinary() const
{
    const auto* list = dynamic_cast<const TXMLChaudiereDataContainer*>(ParentNode());
    return list && list->GetChaudiere(0) != this && !IsReadOnly();
}

bool TXMLChaudiere::IsProposedCopy()
{
    return !IsChaudiereInReferenceBuilding(this) && HasCompanion();
}

// The looked-up figure is inverted: 1.25 gives 1 / 1.25 * 100 = 80 percent, while for type 3803 a
// figure of 0.25 gives a coefficient of 4. A 0 is left alone to avoid dividing by it, and a
// negative figure stays negative through the inversion, which is how callers recognise a failed
// lookup.
double TXMLChaudiere::GetDefaultBoilerEfficiency()
{
    double efficiency;
    if (Get_BoilersType()->Get_ValueDouble() != 3803) {
        const TOrvHeatingSource source = BoilerEnergyCodeToSource(Get_BoilersEnergySource()->ValueAsId());
        efficiency = ReferenceData().GetDefaultHeatingSystemEfficiency(GetProjectType(), source);
        if (efficiency != 0)
            efficiency = 1 / efficiency * 100;
    } else {
        efficiency = ReferenceData().GetGeothermicHeatPumpEfficiency(GetProjectType());
        if (efficiency != 0)
            efficiency = 1 / efficiency;
    }
    return Round2(efficiency);
}

bool TXMLChaudiere::ApplyDefaultBoilerEfficiency()
{
    TXMLElementVokelle* efficiency = Get_BoilersEfficiency();
    if (Get_BoilersEnergySource()->ValueAsId() == 1530)
        efficiency->Set_Mod(false);
    const double byDefault = GetDefaultBoilerEfficiency();
    // A negative default would be recorded as a real efficiency, so it is skipped; the method
    // returns true in either case.
    if (byDefault >= 0)
        efficiency->Set_DefModValueDouble(byDefault);
    return true;
}

void TXMLChaudiere::OnBoilerTypeChanged(int NewType)
{
    // Only crossing the 3803 boundary matters, because the efficiency changes its unit there.
    // Going from 3801 to 3802 returns here and keeps the efficiency as it is.
    if ((NewType == 3803) == (Get_BoilersType()->ValueAsId() == 3803))
        return;
    Get_BoilersEfficiency()->Set_Mod(false);
    ApplyDefaultBoilerEfficiency();
}

void TXMLChaudiere::CheckValues()
{
    ClampElementValue(*Get_BoilersCapacity(), false, 0, 0, 50000000);
    CheckListChoiceOrDefault(*Get_BoilersEnergySource(), QStringLiteral("BoilersEnergySource"), false);
    CheckListChoiceOrDefault(*Get_BoilersType(), QStringLiteral("BoilersType"), false);
    // Energy source and type are checked first, since the default and the bounds below are derived
    // from them. A coefficient must lie within 1 to 10 and a percentage within 50 to 100, so one
    // pair of bounds cannot serve both.
    const bool geothermal = Get_BoilersType()->Get_ValueDouble() == 3803;
    const double lower = geothermal ? 1 : 50;
    const double upper = geothermal ? 10 : 100;
    // A failed lookup stands in with the lower bound.
    double byDefault = GetDefaultBoilerEfficiency();
    if (byDefault < 0)
        byDefault = lower;
    ClampElementValue(*Get_BoilersEfficiency(), false, byDefault, lower, upper);
    ClampPEBCValue(*Get_BoilersEfficiency(), byDefault, lower, upper);
    CheckListChoiceOrDefault(*Get_BoilersModulation(), QStringLiteral("BoilersModulation"), false);
    ClampElementInteger(*Get_BoilersNumber(), 0, 0, 5);
    ClampElementInteger(*Get_BoilersPriority(), 1, 1, 2);
}

TXMLChaudiere* TXMLChaudiere::CloneChaudiere()
{
    auto* copy = As<TXMLChaudiere>(ParentNode()->AppendDeepCopy(*this));
    // The deep copy carries the source's "Id"; without a new one, a search by "Id" could not tell
    // the two groups apart.
    copy->Set_Id(GenerateUniqueID());
    return copy;
}

bool TXMLChaudiere::DeleteChaudiere(bool MirrorDelete, bool Ask)
{
    if (IsReadOnly()) {
        // The mixed water loop stays while a zone's heat pumps rely on it.
        TXMLVocation* building = GetVocation();
        if (building && building->HasGeothermalCircuit())
            return false;
    } else if (IsProposedCopy()) {
        return false;
    }
    // The companion is looked up before the question because its changed flag is part of what
    // ConfirmMirroredDeletion decides on. Nothing has been removed yet, so a refusal leaves both
    // buildings as they were.
    TXMLChaudiere* companion = CompanionChaudiere();
    bool withCompanion = false;
    if (!ConfirmMirroredDeletion(Get_DisplayName(), Ask, MirrorDelete,
                                 companion && companion->GetIsProposedChanged(),
                                 QStringLiteral("Voulez-vous supprimer la chaudière correspondante dans le "
                                                "bâtiment proposé?"),
                                 withCompanion))
        return false;
    // Each removal is given the normalizing method, so the priorities are adjusted in both lists
    // separately.
    if (withCompanion && companion)
        RemovePlantGroup(*companion, &TXMLChaudiereDataContainer::NormalizeBoilerPriorities);
    RemovePlantGroup(*this, &TXMLChaudiereDataContainer::NormalizeBoilerPriorities);
    return true;
}

bool TXMLChaudiere::RenameChaudiere(const QString& NewName)
{
    if (IsProposedCopy())
        return false;
    const bool readOnly = IsReadOnly();
    QString current = Get_DisplayName();
    // The mark is taken off so that the dialog offers the bare name; a name typed there gets it
    // back below, "Boucle" becoming "§ Boucle".
    if (readOnly)
        current.remove(QStringLiteral("§ "));
    QString name;
    if (!AskItemName(NewName, current, QStringLiteral("Renommer le groupe de chaudières : "),
                     QStringLiteral("Entrez le nouveau nom du groupe de chaudières :"), name))
        return false;
    if (readOnly && NewName.isEmpty())
        name = QStringLiteral("§ ") + name;
    Set_DisplayName(name);
    if (TXMLChaudiere* companion = CompanionChaudiere())
        companion->Set_DisplayName(name);
    return true;
}

// ---- the groups of a building ----

void TXMLChaudiereContainer::CheckValues()
{
    Get_Data()->EnsureDefaultBoilerGroups();
}

TXMLChaudiereDataContainer* TXMLChaudiereDataContainer::Companion() const
{
    // The lookup takes a non-const node, hence the cast. The result is null when there is no
    // counterpart list of this class, and callers must test it.
    return dynamic_cast<TXMLChaudiereDataContainer*>(
        FindCompanionChaudiereData(const_cast<TXMLChaudiereDataContainer*>(this)));
}

// A list without real groups gives true, as no group contradicts it.
bool TXMLChaudiereDataContainer::AreAllBoilersElectric() const
{
    for (int i = 1; i < Count(); ++i)
        if (!GetChaudiere(i)->IsElectric())
            return false;
    return true;
}

TXMLChaudiere* TXMLChaudiereDataContainer::FindChaudiereById(const QString& Id) const
{
    return FindPlantGroupById(*this, Id);
}

TXMLChaudiere* TXMLChaudiereDataContainer::FindChaudiereByName(const QString& Name) const
{
    return FindPlantGroupByName(*this, Name);
}

TXMLChaudiere* TXMLChaudiereDataContainer::FindReadOnlyBoiler() const
{
    for (int i = 1; i < Count(); ++i)
        if (TXMLChaudiere* group = GetChaudiere(i); group->IsReadOnly())
            return group;
    return nullptr;
}

int TXMLChaudiereDataContainer::CountOrdinaryGroups() const
{
    int count = 0;
    for (int i = 1; i < Count(); ++i)
        count += GetChaudiere(i)->IsOrdinary() ? 1 : 0;
    return count;
}

int TXMLChaudiereDataContainer::CountBoilerGroupsInUse() const
{
    int count = 0;
    for (int i = 1; i < Count(); ++i)
        if (const TXMLChaudiere* group = GetChaudiere(i); group->IsOrdinary() && group->HasBoilers())
            ++count;
    return count;
}

// The read-only group counts here too, unlike in the capacity sums, which take ordinary groups
// only.
bool TXMLChaudiereDataContainer::HasGeothermalBoiler() const
{
    for (int i = 1; i < Count(); ++i)
        if (GetChaudiere(i)->PeekNumber(u"BoilersType") == 3803)
            return true;
    return false;
}

namespace
{

// Boilers times capacity over the ordinary groups that pass Counted.
template <class Test> double OrdinaryCapacity(const TXMLChaudiereDataContainer& Groups, Test Counted)
{
    double capacity = 0;
    for (int i = 1; i < Groups.Count(); ++i) {
        const TXMLChaudiere* group = Groups.GetChaudiere(i);
        if (group->IsOrdinary() && Counted(*group))
            capacity += group->PeekInteger(u"BoilersNumber") * group->PeekNumber(u"BoilersCapacity");
    }
    return capacity;
}

// The type is read from the low 16 bits of the stored identifier: 69337, which is 65536 + 3801,
// reads as 3801.
int TypeOf(const TXMLChaudiere& Group)
{
    return Group.PeekInteger(u"BoilersType") & 0xFFFF;
}

}  // namespace

// Type 3803 enters neither this sum nor the electric one, and an electric group of type 3802 is
// left out of both. Two boilers of 30000 in one group add 60000; a group with no boilers adds
// nothing.
double TXMLChaudiereDataContainer::GetFuelBoilerCapacity() const
{
    return OrdinaryCapacity(*this, [](const TXMLChaudiere& Group) {
        const int type = TypeOf(Group);
        return (type == 3801 || type == 3802) && !Group.IsElectric();
    });
}

double TXMLChaudiereDataContainer::GetElectricBoilerCapacity() const
{
    return OrdinaryCapacity(
        *this, [](const TXMLChaudiere& Group) { return TypeOf(Group) == 3801 && Group.IsElectric(); });
}

// After one of two ordinary groups is deleted, a remaining priority of 2 becomes 1. Lower
// priorities are left alone, so two groups may share the same one.
void TXMLChaudiereDataContainer::NormalizeBoilerPriorities()
{
    const int ordinary = CountOrdinaryGroups();
    for (int i = 1; i < Count(); ++i)
        if (TXMLChaudiere* group = GetChaudiere(i);
            group->IsOrdinary() && group->Get_BoilersPriority()->ValueAsInteger(0) > ordinary)
            group->Get_BoilersPriority()->Set_Value(QString::number(ordinary));
}

bool TXMLChaudiereDataContainer::DeleteChaudiereById(const QString& Id, bool MirrorDelete, bool Ask)
{
    TXMLChaudiere* group = FindChaudiereById(Id);
    return group && group->DeleteChaudiere(MirrorDelete, Ask);
}

TXMLChaudiere* TXMLChaudiereDataContainer::AddChaudiere(const QString& Name, bool ReadOnly, bool Mirror)
{
    // The read-only group is found again in the other building, not copied.
    TXMLChaudiereDataContainer* other = Mirror && !ReadOnly ? Companion() : nullptr;
    if (!ReadOnly && !CanAddChaudiere()) {
        RefusePlantGroup(QStringLiteral("Vous ne pouvez pas ajouter de groupe de chaudières car vous avez "
                                        "dépassé le nombre maximum de groupes."));
        return nullptr;
    }
    // Both limits are tested before anything is created, so a full counterpart cannot leave a
    // group on one side only. A read-only group passes both tests, as it is outside the limit.
    if (other && !other->CanAddChaudiere()) {
        RefusePlantGroup(QStringLiteral("Vous ne pouvez pas ajouter de groupe de chaudières car vous avez "
                                        "dépassé le nombre maximum de groupes dans le bâtiment proposé."));
        return nullptr;
    }
    QString name = Name;
    if (name.isEmpty() &&
        !AskNewPlantGroupName(QStringLiteral("Création d'un nouveau groupe de chaudières"),
                              QStringLiteral("Entrez le nom du groupe de chaudières :"), name))
        return nullptr;
    // The clone below needs item 0 to exist; in an empty list the first item added becomes that
    // template.
    if (Count() == 0)
        Add();
    TXMLChaudiere* group = GetChaudiere(0)->CloneChaudiere();
    group->Set_DisplayName(name);
    if (ReadOnly) {
        group->Get_BoilersPriority()->Set_Value(QStringLiteral("1"));
        group->SetReadOnly(true);
        TXMLChaudiereDataContainer* twins = Companion();
        // Taking over the twin's "Id" is what pairs the two read-only groups, since the clone has
        // just received an "Id" of its own. Without a twin the group keeps that new "Id" and the
        // template's plant.
        if (TXMLChaudiere* twin = twins ? twins->FindReadOnlyBoiler() : nullptr) {
            group->Set_Id(twin->Get_Id());
            group->Get_BoilersCapacity()->Set_ValueDouble(twin->Get_BoilersCapacity()->Get_ValueDouble());
            group->Get_BoilersEnergySource()->Set_ValueDouble(
                twin->Get_BoilersEnergySource()->Get_ValueDouble());
            group->Get_BoilersEnergySource()->Set_Value(twin->Get_BoilersEnergySource()->Get_Value());
            group->Set_DisplayName(twin->Get_DisplayName());
            group->Get_BoilersNumber()->Set_Value(twin->Get_BoilersNumber()->Get_Value());
        }
    } else {
        // The clone is already in the list and is counted, so the first ordinary group gets
        // priority 1 and the second 2.
        group->Get_BoilersPriority()->Set_Value(QString::number(CountOrdinaryGroups()));
    }
    // The check comes before the mirroring so that the copy receives the corrected values.
    group->CheckValues();
    if (other) {
        // A list without its template would take the copy as its template.
        if (other->Count() == 0)
            other->Add();
        auto* copy = As<TXMLChaudiere>(other->AppendDeepCopy(*group));
        // The priority is counted again in the other list, which may hold a different number of
        // ordinary groups.
        copy->Get_BoilersPriority()->Set_Value(QString::number(other->CountOrdinaryGroups()));
    }
    return group;
}

void TXMLChaudiereDataContainer::EnsureDefaultBoilerGroups()
{
    if (Count() == 0)
        Add();
    const bool fixedLayout = HasFixedPlantLayout(*this);
    if (fixedLayout) {
        // Only the building at position 0 fills up its ordinary groups, mirroring them as it goes.
        // The other one adds just its read-only group, or its ordinary groups would be created
        // twice.
        if (BuildingPosition(ParentNode() ? ParentNode()->ParentNode() : nullptr) == 0) {
            TXMLChaudiereDataContainer* other = Companion();
            if (!HasReadOnlyBoiler())
                AddChaudiere(QStringLiteral("Bem"), true, other != nullptr);
            // A building already full ends the filling without a warning.
            while (Count() <= 3 && CanAddChaudiere() && (!other || other->CanAddChaudiere()))
                if (!AddChaudiere(QStringLiteral("Chaudière"), false, other != nullptr))
                    break;
        } else if (!HasReadOnlyBoiler()) {
            AddChaudiere(QStringLiteral("Bem"), true, false);
        }
        // The names below go by position, so the read-only group has to be item 1 before they are
        // given.
        if (TXMLChaudiere* loop = FindReadOnlyBoiler(); loop && loop != GetChaudiere(1))
            MoveChildBefore(loop, GetChaudiere(1));
    }
    // With the fixed layout, item 1 takes the loop's name and items 2 and 3 become "Groupe #1" and
    // "Groupe #2". Names given earlier, such as "Bem", are replaced here.
    for (int i = 1; i < Count(); ++i) {
        TXMLChaudiere* group = GetChaudiere(i);
        group->CheckValues();
        if (fixedLayout)
            group->Set_DisplayName(i == 1 ? QStringLiteral("Boucle d'eau mitigée")
                                          : QStringLiteral("Groupe #%1").arg(i - 1));
    }
}
