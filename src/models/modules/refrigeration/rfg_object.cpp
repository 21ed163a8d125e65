/*
 * Holds the objects of a refrigeration project in typed lists and keeps the links between them in
 * step on both sides. Lists find objects through a cached id table, which renames either patch or
 * make stale. Each object has one link list per partner type, and one list of secondary partners
 * that it reaches through an intermediate type. LoadVar and SaveVar move fields and measure inputs
 * between an object and its key=value lines. Links are stored as ids, and InitLinks turns them
 * back into links, so it must run once the partners exist and have their ids.
 */
#include "models/modules/refrigeration/rfg_object.h"

#include "framework/base/orv_exception.h"
#include "framework/template/var_file.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{

// Renames of objects in any list: the lists that do not own all their
// objects rebuild their id tables after one.
quint64 gRfgIdRenames = 0;

// Copies the pointers so that the caller can work through them while the list itself changes. A
// null list gives an empty result. The copy owns nothing, so an entry must not be used after its
// object has been deleted.
std::vector<TOrvrfgObject*> Snapshot(const TOrvrfgObjects* List)
{
    std::vector<TOrvrfgObject*> items;
    if (List)
        for (int i = 0; i < List->Count(); ++i)
            items.push_back(List->GetItem(i));
    return items;
}

}  // namespace

// Puts a space between the two unless the article already ends in one or in an apostrophe: "le"
// and "condenseur" give "le condenseur", while "l'" joins directly. An empty article gives the
// word alone.
QString RfgWithArticle(const QString& Article, const QString& Word)
{
    if (Article.isEmpty() || Article.endsWith(u' ') || Article.endsWith(u'\''))
        return Article + Word;
    return Article + u' ' + Word;
}

// ---------------------------------------------------------------------------
// TOrvrfgObjects

TOrvrfgObjects::TOrvrfgObjects(TOwnership cOwnership, TOrvrfgObjectsList* cComponents,
                               TOrvrfgComponentType cTypeOf)
    : TOrvObjectItemsOf(cOwnership, RfgTag(cTypeOf)), FComponents(cComponents), FTypeOf(cTypeOf),
      FTypeOf2(cTypeOf)
{
    SetObjectTitle(RfgTag(cTypeOf));
}

TOrvrfgProject* TOrvrfgObjects::GetProject() const
{
    return FComponents ? FComponents->Project() : nullptr;
}

bool TOrvrfgObjects::Contains(const TOrvrfgObject* Object) const
{
    return IndexOf(Object) >= 0;
}

// Keeps link lists free of null entries and duplicates, so their counts can be read as numbers of
// partners.
void RfgAddLink(TOrvrfgLinks& List, TOrvrfgObject* Object)
{
    if (Object && !List.Contains(Object))
        List.Add(Object);
}

// Leaves a list that owns its objects untouched, because deleting an entry there concerns the
// object itself and not just a link to it.
void RfgRemoveLink(TOrvrfgObjects& List, const TOrvrfgObject* Object)
{
    if (List.OwnsObjects())
        return;
    const int index = List.IndexOf(Object);
    if (index >= 0)
        List.Delete(index);
}

// Gets the object from the id table and then its position from the list, or -1 if the id is
// unknown.
int TOrvrfgObjects::FindByID(const QString& id) const
{
    const TOrvrfgObject* object = GetObject(id);
    return object ? IndexOf(object) : -1;
}

// When several objects share an id, the first in list order is returned. An unknown id gives null.
TOrvrfgObject* TOrvrfgObjects::GetObject(const QString& id) const
{
    return IdTable().value(id, nullptr);
}

const QHash<QString, TOrvrfgObject*>& TOrvrfgObjects::IdTable() const
{
    // A list that owns all its objects hears of their renames; any other
    // list learns of them through the rename count.
    const bool stale = FIdTableCount < 0 || FIdTableCount > Count() || FIdTableRemovals != Removals() ||
                       (FIdTableForeign && FIdTableRenames != gRfgIdRenames);
    // A negative count is the mark left by IdChanged to force a rebuild, and a count above Count()
    // means that the list has shrunk. The removal counter also catches a removal followed by an
    // addition, which leaves Count() unchanged.
    if (stale) {
        FIdTable.clear();
        FFoldedIds.clear();
        FFoldedIdLengths.clear();
        FIdTableCount = 0;
        FIdTableRemovals = Removals();
        FIdTableDuplicates = false;
        // A list that does not own its objects counts as foreign from the start. An owning list
        // becomes foreign below once it meets an object whose Objects() is another list.
        FIdTableForeign = !OwnsObjects();
    }
    FIdTableRenames = gRfgIdRenames;
    // Takes in only the objects not yet covered: with 10 in the table and 12 in the list, those at
    // 10 and 11 are added. This relies on new objects being appended at the end.
    for (; FIdTableCount < Count(); ++FIdTableCount) {
        TOrvrfgObject* object = GetItem(FIdTableCount);
        FIdTableForeign = FIdTableForeign || object->Objects() != this;
        CountFoldedId(object->XmlID(), 1);
        // The lookup creates a null entry for a new id, so a pointer already there means a
        // duplicate. The earlier object then stays in the table.
        TOrvrfgObject*& first = FIdTable[object->XmlID()];
        if (first)
            FIdTableDuplicates = true;
        else
            first = object;
    }
    return FIdTable;
}

// Patches the table after a rename instead of rebuilding it. Nothing is done when the table is due
// for a rebuild anyway, or when it is foreign and follows the rename count. Object must already
// carry its new id, since the old one is passed apart.
void TOrvrfgObjects::IdChanged(TOrvrfgObject& Object, const QString& Old)
{
    if (FIdTableCount < 0 || FIdTableForeign || FIdTableRemovals != Removals())
        return;
    if (FIdTableDuplicates) {
        FIdTableCount = -1;  // an equal id may hide behind the old one
        return;
    }
    // An object not in the table is not covered yet: it is added with its
    // new id when the table next catches up with the list.
    if (FIdTable.value(Old) != &Object)
        return;
    FIdTable.remove(Old);
    CountFoldedId(Old, -1);
    CountFoldedId(Object.XmlID(), 1);
    // If the new id is already taken, the table cannot tell which of the two objects stands
    // earlier, so the next lookup rebuilds it.
    TOrvrfgObject*& first = FIdTable[Object.XmlID()];
    if (first)
        FIdTableCount = -1;  // which object comes first is known only to the list
    else
        first = &Object;
}

// Counts ids without regard to case, along with how many there are of each length, for the prefix
// search of IDClashes. Empty ids are left out because an empty text begins any code and would
// clash with everything.
void TOrvrfgObjects::CountFoldedId(const QString& Id, int Delta) const
{
    if (Id.isEmpty())
        return;
    const QString folded = Id.toCaseFolded();
    if (Delta > 0) {
        ++FFoldedIds[folded];
        ++FFoldedIdLengths[folded.size()];
        return;
    }
    const auto found = FFoldedIds.find(folded);
    if (found == FFoldedIds.end())
        return;
    // The entry goes when its count reaches zero, since IDClashes takes the mere presence of an
    // entry as a match.
    if (--found->second == 0)
        FFoldedIds.erase(found);
    const auto length = FFoldedIdLengths.find(folded.size());
    if (--length->second == 0)
        FFoldedIdLengths.erase(length);
}

// Two ids clash when one begins the other, ignoring case. With "COMP1" in the list, "comp12"
// clashes because the id begins it and "CO" clashes because it begins the id, while "COMP2" is
// free.
bool TOrvrfgObjects::IDClashes(const QString& Code) const
{
    IdTable();  // brings the folded ids up to date
    const QString folded = Code.toCaseFolded();
    // Cuts the code to each length in use and looks the piece up. Stopping at the first longer
    // length requires the lengths to come in ascending order.
    for (const auto& [length, count] : FFoldedIdLengths) {
        if (length > folded.size())
            break;
        if (FFoldedIds.find(QStringView(folded).left(length)) != FFoldedIds.end())
            return true;
    }
    // Ids that the code begins sort from the code on.
    const auto next = FFoldedIds.lower_bound(folded);
    // Ids that start with the code stand together in sorted order, so testing the first of them is
    // enough.
    return next != FFoldedIds.end() && next->first.startsWith(folded);
}

TStringList TOrvrfgObjects::GetListIDs() const
{
    TStringList ids;
    for (int i = 0; i < Count(); ++i)
        ids.Add(GetItem(i)->XmlID());
    return ids;
}

QString TOrvrfgObjects::GetIDs() const
{
    return GetListIDs().Lines().join(u',');
}

TStringList TOrvrfgObjects::GetInfoNames() const
{
    TStringList names;
    for (int i = 0; i < Count(); ++i)
        names.Add(GetItem(i)->InfoName());
    return names;
}

void TOrvrfgObjects::InitVar()
{
    for (TOrvrfgObject* object : Snapshot(this))
        object->InitVar();
}

void TOrvrfgObjects::InitLinks()
{
    for (TOrvrfgObject* object : Snapshot(this))
        object->InitLinks();
}

void TOrvrfgObjects::ResetDrawOfs()
{
    for (TOrvrfgObject* object : Snapshot(this))
        object->ResetDrawOfs();
}

// Errors of inactive objects are left out. ErrList applies the same filter, so the count on its
// node agrees with the objects listed below it.
int TOrvrfgObjects::NbErrors() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->IsActive())
            total += GetItem(i)->NbErrors();
    return total;
}

int TOrvrfgObjects::GetNbActives() const
{
    int active = 0;
    for (int i = 0; i < Count(); ++i)
        active += GetItem(i)->IsActive() ? 1 : 0;
    return active;
}

// Also stores the answer in FEnabled although the method is const, so that field is only as fresh
// as the last call.
bool TOrvrfgObjects::GetEnabled() const
{
    FEnabled = GetNbActives() > 0;
    return FEnabled;
}

void TOrvrfgObjects::Execute()
{
    for (TOrvrfgObject* object : Snapshot(this))
        object->Execute();
}

// Adds no node at all when there are no errors. The early return stands before AddNode, so each
// node opened has its DecLevel.
void TOrvrfgObjects::ErrList(TOrvrfgVarList& List)
{
    const int errors = NbErrors();
    if (errors == 0)
        return;
    List.AddNode(GetTagName(), errors);
    for (TOrvrfgObject* object : Snapshot(this))
        if (object->IsActive() && object->NbErrors() > 0)
            object->ErrList(List);
    List.DecLevel();
}

void TOrvrfgObjects::LoadVar()
{
    for (TOrvrfgObject* object : Snapshot(this))
        object->LoadVar();
}

void TOrvrfgObjects::SaveVar()
{
    for (TOrvrfgObject* object : Snapshot(this))
        object->SaveVar();
}

bool TOrvrfgObjects::GetIsValid() const
{
    bool valid = true;
    // IsValid() stands on the left of && so that it runs for each object, even after one has
    // failed. The other way round, the objects after the first failure would keep their old error
    // lists.
    for (int i = 0; i < Count(); ++i)
        valid = GetItem(i)->IsValid() && valid;
    return valid;
}

// Inactive objects add nothing to the total, here as in GetPuissance.
double TOrvrfgObjects::GetConsommation() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->IsActive())
            total += GetItem(i)->Consommation();
    return total;
}

double TOrvrfgObjects::GetPuissance() const
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->IsActive())
            total += GetItem(i)->Puissance();
    return total;
}

// Creates nothing at this level; the caller has to expect null.
TOrvrfgObject* TOrvrfgObjects::AddObject(const QString& id)
{
    static_cast<void>(id);
    return nullptr;
}

// Gives false for an object that is not in this list. Measures and links are taken off while the
// object still exists, and the entry is deleted last. The attributions are updated after that, so
// they are worked out without it.
bool TOrvrfgObjects::RemoveObject(TOrvrfgObject* Object)
{
    const int index = IndexOf(Object);
    if (index < 0)
        return false;
    Object->RemoveMesures();
    Object->UnlinkAll();
    Delete(index);
    if (TOrvrfgProject* project = GetProject())
        project->Compresseurs().UpdateAttributions();
    return true;
}

// ---------------------------------------------------------------------------
// TOrvrfgObjectsList

TOrvrfgObjectsList::TOrvrfgObjectsList(TOrvrfgProject* cProject)
    : TOrvObjectListListOf(QStringLiteral("Refrigeration")), FProject(cProject)
{
}

// Null means that the object keeps no links to that type at all, which differs from an empty list.
TOrvrfgLinks* TOrvrfgLinkLists::GetListByType(TOrvrfgComponentType TypeOf) const
{
    for (TOrvrfgLinks* list : *this)
        if (list->TypeOf() == TypeOf)
            return list;
    return nullptr;
}

TOrvrfgObjects* TOrvrfgObjectsList::GetListByType(TOrvrfgComponentType TypeOf) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->TypeOf() == TypeOf)
            return GetItem(i);
    return nullptr;
}

// Hands the removal to the first list that contains the object, and gives false when none does.
bool TOrvrfgObjectsList::RemoveObject(TOrvrfgObject* Object)
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Contains(Object))
            return GetItem(i)->RemoveObject(Object);
    return false;
}

bool TOrvrfgObjectsList::RemoveObject(const QString& XmlID)
{
    TOrvrfgObject* object = FindObjectFromID(XmlID);
    return object && RemoveObject(object);
}

// Lists are searched in their order, so an id used in two of them gives the object of the earlier
// one.
TOrvrfgObject* TOrvrfgObjectsList::FindObjectFromID(const QString& id) const
{
    for (int i = 0; i < Count(); ++i)
        if (TOrvrfgObject* object = GetItem(i)->GetObject(id))
            return object;
    return nullptr;
}

void TOrvrfgObjectsList::InitLinks()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->InitLinks();
}

void TOrvrfgObjectsList::InitVar()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->InitVar();
}

void TOrvrfgObjectsList::Clear()
{
    // Measures first: they refer to their owners.
    for (int i = Count() - 1; i >= 0; --i)
        GetItem(i)->Clear();
}

// Unlike the single lists, this one adds its node even with no errors, so the root of the report
// is there in each case.
void TOrvrfgObjectsList::ErrList(TOrvrfgVarList& List)
{
    List.AddNode(TagName(), NbErrors());
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->NbErrors() > 0)
            GetItem(i)->ErrList(List);
    List.DecLevel();
}

int TOrvrfgObjectsList::NbErrors() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->NbErrors();
    return total;
}

// Leaves out the project's own list, which GetNbActives does count.
int TOrvrfgObjectsList::NbItems() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->TypeOf() != TOrvrfgComponentType::rctProjet)
            total += GetItem(i)->NbActives();
    return total;
}

void TOrvrfgObjectsList::Execute()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->Execute();
}

int TOrvrfgObjectsList::GetNbActives() const
{
    int total = 0;
    for (int i = 0; i < Count(); ++i)
        total += GetItem(i)->NbActives();
    return total;
}

void TOrvrfgObjectsList::LoadVar()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->LoadVar();
}

void TOrvrfgObjectsList::SaveVar()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SaveVar();
}

bool TOrvrfgObjectsList::GetIsValid() const
{
    bool valid = true;
    // As in the single lists, the call stands before && so that each list is checked after a
    // failure too.
    for (int i = 0; i < Count(); ++i)
        valid = GetItem(i)->GetIsValid() && valid;
    return valid;
}

// ---------------------------------------------------------------------------
// TOrvrfgObject

TOrvrfgObject::TOrvrfgObject(TOrvrfgObjects* cObjects, TOrvrfgObject* cOwnerObject)
    : TOrvObjectOfList(cObjects), FObjects(cObjects), FOwnerObject(cOwnerObject),
      FProject(cObjects ? cObjects->GetProject() : nullptr)
{
    // The number -1 stands until one is set, and GetRefNo falls back on it only outside a list.
    // FProject is taken from the list once, in the constructor; without a list it stays null,
    // which the methods below test for.
    FrefNo = -1;
    const TOrvrfgComponentType type = cObjects ? cObjects->TypeOf() : TOrvrfgComponentType::rctindefini;
    InitTags(RfgTag(type), true);
    FLinkObjects = std::make_unique<TOrvrfgLinkLists>(this);
    // The type rctindefini means that the object has no secondary links, until SetSecLinks names
    // the two types.
    FSecLinkObjects = std::make_unique<TOrvrfgLinks>(nullptr, TOrvrfgComponentType::rctindefini);
    FSecLinkObjects->SetObj(this);
    FErrorsList = std::make_unique<TOrvrfgMsgValidationList>(FProject, this);
    FEnabledList = std::make_unique<TOrvrfgMsgValidationList>(FProject, this);
    // Only a view: the measures themselves belong to the project's list, as CreateMesures shows.
    FMesures = std::make_unique<TOrvrfgMesuresView>(FProject ? &FProject->Components() : nullptr,
                                                    TOrvrfgMesuresListType::rmltObject);
    FMesures->SetObj(this);
}

TOrvrfgMesuresView& TOrvrfgObject::Mesures() const
{
    return *FMesures;
}

TOrvrfgLinkLists& TOrvrfgObject::LinkObjects() const
{
    return *FLinkObjects;
}

TOrvrfgLinks& TOrvrfgObject::SecLinkObjects() const
{
    return *FSecLinkObjects;
}

// Defined here because the objects held by the unique_ptr members need complete types when they
// are deleted.
TOrvrfgObject::~TOrvrfgObject() = default;

// The new id is in place before the list is told, as IdChanged reads it from the object. Raising
// the global count makes foreign lists rebuild their tables. Setting the same id again returns
// early and spares them that.
void TOrvrfgObject::SetXmlID(const QString& Value)
{
    if (Value == FXmlID)
        return;
    const QString old = std::exchange(FXmlID, Value);
    ++gRfgIdRenames;
    if (FObjects)
        FObjects->IdChanged(*this, old);
}

TOrvrfgComponentType TOrvrfgObject::TypeOf() const
{
    return FObjects ? FObjects->TypeOf() : TOrvrfgComponentType::rctindefini;
}

// Joins the lines written by the last save with the loaded lines that the save did not replace, so
// unknown keys survive. Loaded "NB=2" and "X=5" with a saved "NB=3" give "NB=3" and "X=5". Loaded
// lines without a name are kept as well.
TStringList TOrvrfgObject::StoredLines() const
{
    TStringList lines;
    lines.AddStrings(FSLvar);
    for (int i = 0; i < FLoadedLines.Count(); ++i) {
        const QString name = FLoadedLines.Names(i);
        if (name.isEmpty() || FSLvar.IndexOfName(name) < 0)
            lines.Add(FLoadedLines[i]);
    }
    return lines;
}

// There are two id lists, 0 and 1; any other index throws.
TStringList& TOrvrfgObject::LinkIDs(int Index)
{
    if (Index < 0 || Index > 1)
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgObject.LinkIDs"));
    return FLinkIDs[static_cast<std::size_t>(Index)];
}

bool TOrvrfgObject::MainLocked() const
{
    return FProject && FProject->MainProject() && FProject->MainProject()->Locked();
}

bool TOrvrfgObject::IsDisponible() const
{
    return !FIsChecked && IsEnabled() && !MainLocked();
}

bool TOrvrfgObject::IsConnected() const
{
    for (int i = 0; i < FLinkObjects->Count(); ++i)
        if (FLinkObjects->GetItem(i)->Count() > 0)
            return true;
    return false;
}

// The first object has no predecessor, and an object not found in its list, with index -1, gets
// null by the same test.
TOrvrfgObject* TOrvrfgObject::ObjectAV() const
{
    const int index = FObjects ? FObjects->IndexOf(this) : -1;
    return index > 0 ? FObjects->GetItem(index - 1) : nullptr;
}

TOrvrfgObject* TOrvrfgObject::ObjectAP() const
{
    const int index = FObjects ? FObjects->IndexOf(this) : -1;
    return index >= 0 && index + 1 < FObjects->Count() ? FObjects->GetItem(index + 1) : nullptr;
}

// A name of 15 characters is shown whole. One of 16 is cut to 15 and gets the dots, so the result
// has at most 18.
QString TOrvrfgObject::ShortName() const
{
    const QString name = GetName();
    return name.size() > 15 ? name.left(15) + QStringLiteral("...") : name;
}

void TOrvrfgObject::SetDrawOfs(int Index, double Value)
{
    // Exactly 999 is kept and larger values become 0. Negative values pass unchanged.
    if (Value > 999)
        Value = 0;
    if (Index == 0)
        FDrawXofs = Value;
    else if (Index == 1)
        FDrawYofs = Value;
    else
        throw ENoCaseForValue(Index, QStringLiteral("TOrvrfgObject.SetDrawOfs"));
}

void TOrvrfgObject::ResetDrawOfs()
{
    FDrawXofs = 0;
    FDrawYofs = 0;
}

// The place in the list wins over the stored number, so the result shifts when an earlier object
// is removed.
int TOrvrfgObject::GetRefNo() const
{
    const int index = FObjects ? FObjects->IndexOf(this) : -1;
    return index >= 0 ? index : FrefNo;
}

// --- links

void TOrvrfgObject::AddLinkObject(TOrvrfgComponentType TypeOf, TOrvrfgLinkType LinkType, bool Primary,
                                  TOrvrfgLinkLists& Lists, TOrvrfgObject* Owner)
{
    // Lists takes over the new link list. Each call adds another, so a type should be set up once:
    // LinkList finds only the first list of a type.
    auto list = std::make_unique<TOrvrfgLinks>(FProject ? &FProject->Components() : nullptr, TypeOf);
    list->SetTypeOfLink(LinkType);
    list->SetIsPrimaryLink(Primary);
    list->SetObj(Owner);
    Lists.Add(std::move(list));
}

void TOrvrfgObject::SetSecLinks(TOrvrfgComponentType Intermediate, TOrvrfgComponentType Secondary)
{
    // The intermediate goes into TypeOf and the type reached through it into TypeOf2; the
    // secondary link methods rely on this order.
    FSecLinkObjects->SetTypeOf(Intermediate);
    FSecLinkObjects->SetTypeOf2(Secondary);
}

TOrvrfgLinks* TOrvrfgObject::LinkList(TOrvrfgComponentType TypeOf) const
{
    return FLinkObjects->GetListByType(TypeOf);
}

// Must run after the direct link is in place, because it reads the link lists of B. LinkTo calls
// it from both sides, as either object may be the intermediate.
void TOrvrfgObject::LinkSecondaries(TOrvrfgObject* B)
{
    // This object learns the partners that B reaches for it...
    const TOrvrfgObjects& sec = *FSecLinkObjects;
    // If this object's intermediate type is that of B, the objects of the secondary type linked to
    // B become its secondary partners. Itself is left out, which matters when the secondary type
    // is its own.
    if (sec.TypeOf() != TOrvrfgComponentType::rctindefini && B->TypeOf() == sec.TypeOf())
        for (TOrvrfgObject* o : Snapshot(B->LinkList(sec.TypeOf2())))
            if (o != this)
                RfgAddLink(*FSecLinkObjects, o);
    // ...and every partner of B for which B is the intermediate learns B's
    // partners of its secondary type.
    for (int i = 0; i < B->LinkObjects().Count(); ++i) {
        for (TOrvrfgObject* c : Snapshot(B->LinkObjects().GetItem(i))) {
            const TOrvrfgObjects& csec = c->SecLinkObjects();
            if (csec.TypeOf() == TOrvrfgComponentType::rctindefini || B->TypeOf() != csec.TypeOf())
                continue;
            for (TOrvrfgObject* o : Snapshot(B->LinkList(csec.TypeOf2())))
                if (o != c)
                    RfgAddLink(c->SecLinkObjects(), o);
        }
    }
}

// Gives the place of B in A's list counted from 1, or 0 when A has no list for that type. An
// existing link at index 2 thus returns 3 without any change.
int TOrvrfgObject::LinkTo(TOrvrfgObject* A, TOrvrfgObject* B)
{
    TOrvrfgLinks* list = A->LinkList(B->TypeOf());
    if (!list)
        return 0;
    const int index = list->IndexOf(B);
    if (index >= 0)
        return index + 1;
    RfgAddLink(*list, B);
    // B need not have a list for A's type, in which case the link stays one-sided.
    if (TOrvrfgLinks* back = B->LinkList(A->TypeOf()))
        RfgAddLink(*back, A);
    // Secondary links follow from either side of the new link.
    A->LinkSecondaries(B);
    B->LinkSecondaries(A);
    return list->Count();
}

// Pairs that are already linked cost little, because LinkTo returns early for them.
void TOrvrfgObject::CrossLink(const std::vector<TOrvrfgObject*>& X, const std::vector<TOrvrfgObject*>& Y)
{
    for (TOrvrfgObject* x : X)
        for (TOrvrfgObject* y : Y)
            LinkTo(x, y);
}

// Applies the rule of the link list before joining the two. A null partner, the object itself and
// a type without a list are ignored, and State false turns the call into Unlink.
void TOrvrfgObject::Link(TOrvrfgObject* Partner, bool State)
{
    if (!Partner || Partner == this)
        return;
    if (!State) {
        Unlink(Partner);
        return;
    }
    TOrvrfgLinks* list = LinkList(Partner->TypeOf());
    if (!list)
        return;
    switch (list->TypeOfLink()) {
    case TOrvrfgLinkType::rltUnique:
        // A partner in a unique link may have only one object of this type, so one that is already
        // taken is refused without a message.
        if (Partner->HasLinkOfType(TypeOf()))
            return;
        break;
    case TOrvrfgLinkType::rltCommun: {
        // A common link joins whole groups: objects sharing a partner share them all. firstGroup
        // holds the objects of this type that share this object's first partner, and otherGroup
        // the objects of Partner's type that share Partner's first link.
        TOrvrfgObject* first = list->First();
        TOrvrfgObjects* firstGroup = first ? first->LinkList(TypeOf()) : nullptr;
        const int n = firstGroup ? firstGroup->Count() : 0;
        TOrvrfgObjects* partnerSide = Partner->LinkList(TypeOf());
        TOrvrfgObject* other = partnerSide ? partnerSide->First() : nullptr;
        TOrvrfgObjects* otherGroup = other ? other->LinkList(Partner->TypeOf()) : nullptr;
        const int m = otherGroup ? otherGroup->Count() : 0;
        // With one link or none in the two groups, the plain link below gives the same result. If
        // this object shares P1 with T2, then n is 2, and a free partner P is linked to both this
        // object and T2.
        if (n + m > 1) {
            const std::vector<TOrvrfgObject*> X = n > 0 ? Snapshot(firstGroup) : std::vector{this};
            const std::vector<TOrvrfgObject*> Y = m > 0 ? Snapshot(otherGroup) : std::vector{Partner};
            CrossLink(X, Y);
            // The first pass leaves out older partners on the two sides. If this object had only
            // P1 and Partner had only T2, it links this object to Partner; this second pass then
            // links T2 to P1, so that the group is complete.
            CrossLink(Snapshot(Partner->LinkList(TypeOf())), Snapshot(list));
            return;
        }
        break;
    }
    default:
        break;
    }
    LinkTo(this, Partner);
}

// Drops the secondary links between A and the objects behind B, unless another intermediate still
// joins them. Here j counts the intermediates of s that are linked to A, B among them. It is 2
// when a second path exists, and the link stays; at 1, B is the only path and the link goes.
void TOrvrfgObject::UnlinkSecondary(TOrvrfgObject* A, TOrvrfgObject* B)
{
    const TOrvrfgComponentType secondary = A->SecLinkObjects().TypeOf2();
    for (TOrvrfgObject* s : Snapshot(B->LinkList(secondary))) {
        int j = 0;
        for (TOrvrfgObject* via : Snapshot(s->LinkList(B->TypeOf()))) {
            const TOrvrfgObjects* back = via->LinkList(A->TypeOf());
            if (back && back->Contains(A))
                ++j;
        }
        if (j <= 1) {
            RfgRemoveLink(A->SecLinkObjects(), s);
            RfgRemoveLink(s->SecLinkObjects(), A);
        }
    }
}

void TOrvrfgObject::Unlink(TOrvrfgObject* Partner)
{
    if (!Partner)
        return;
    const TOrvrfgComponentType partnerIntermediate = Partner->SecLinkObjects().TypeOf();
    const TOrvrfgComponentType ownIntermediate = FSecLinkObjects->TypeOf();
    // Both secondary checks must come before the direct links are removed, since UnlinkSecondary
    // walks those links and counts the one being undone.
    if (partnerIntermediate != TOrvrfgComponentType::rctindefini && TypeOf() == partnerIntermediate)
        UnlinkSecondary(Partner, this);
    if (ownIntermediate != TOrvrfgComponentType::rctindefini && Partner->TypeOf() == ownIntermediate)
        UnlinkSecondary(this, Partner);
    if (TOrvrfgLinks* back = Partner->LinkList(TypeOf()))
        RfgRemoveLink(*back, this);
    if (TOrvrfgLinks* list = LinkList(Partner->TypeOf()))
        RfgRemoveLink(*list, Partner);
}

void TOrvrfgObject::UnlinkAll()
{
    // A locked main project keeps its links, so the call then changes nothing.
    if (MainLocked())
        return;
    for (int i = 0; i < FLinkObjects->Count(); ++i) {
        TOrvrfgLinks* list = FLinkObjects->GetItem(i);
        // Links to measures are left in place here; RemoveMesures deals with measures.
        if (list->TypeOfLink() == TOrvrfgLinkType::rltMesure)
            continue;
        // Unlink shortens this very list, so the first entry is taken anew each time. Without the
        // fallback below, an entry that Unlink does not remove would keep the loop running for
        // ever.
        while (list->Count() > 0) {
            const int before = list->Count();
            Unlink(list->First());
            if (list->Count() == before)  // a one-sided entry: drop it here
                RfgRemoveLink(*list, list->First());
        }
    }
}

// Answers without changing anything. The link must be primary on this side, the partner must have
// a list for this type that does not yet hold this object, and in a unique link the partner must
// be free. Measure links are not offered.
bool TOrvrfgObject::CanLink(const TOrvrfgObject* Partner) const
{
    if (!Partner)
        return false;
    for (int i = 0; i < FLinkObjects->Count(); ++i) {
        const TOrvrfgLinks* list = FLinkObjects->GetItem(i);
        if (list->TypeOf() != Partner->TypeOf())
            continue;
        const TOrvrfgLinkType kind = list->TypeOfLink();
        const bool kindAllows = kind == TOrvrfgLinkType::rltFree || kind == TOrvrfgLinkType::rltCommun ||
                                (kind == TOrvrfgLinkType::rltUnique && !Partner->HasLinkOfType(TypeOf()));
        const TOrvrfgObjects* back = Partner->LinkList(TypeOf());
        if (kindAllows && list->IsPrimaryLink() && back && !back->Contains(this))
            return true;
    }
    return false;
}

TOrvrfgMesure* TOrvrfgObject::GetMesure(TOrvrfgTypeMesure Kind, int Index) const
{
    return FMesures->FindItemByTypeMes(Kind, this, Index);
}

bool TOrvrfgObject::HasLinkOfType(TOrvrfgComponentType TypeOf) const
{
    for (int i = 0; i < FLinkObjects->Count(); ++i)
        if (FLinkObjects->GetItem(i)->TypeOf() == TypeOf && FLinkObjects->GetItem(i)->Count() > 0)
            return true;
    return false;
}

// Gives -1 for null, for a type without a link list and for an object that is not linked.
int TOrvrfgObject::IndexOfLink(const TOrvrfgObject* Object) const
{
    const TOrvrfgObjects* list = Object ? LinkList(Object->TypeOf()) : nullptr;
    return list ? list->IndexOf(Object) : -1;
}

int TOrvrfgObject::IndexOfSecLink(const TOrvrfgObject* Object) const
{
    return FSecLinkObjects->IndexOf(Object);
}

bool TOrvrfgObject::HasLinkListOfType(TOrvrfgComponentType TypeOf) const
{
    return LinkList(TypeOf) != nullptr;
}

// An index outside the link lists gives false, so callers can probe positions freely. Links to the
// project and to measures do not count even when marked primary.
bool TOrvrfgObject::HasPrimaryLinks(int Index) const
{
    if (Index < 0 || Index >= FLinkObjects->Count())
        return false;
    const TOrvrfgObjects* list = FLinkObjects->GetItem(Index);
    return list->IsPrimaryLink() && list->TypeOf() != TOrvrfgComponentType::rctProjet &&
           list->TypeOf() != TOrvrfgComponentType::rctMesure;
}

TOrvrfgComponentType TOrvrfgObject::GetPrimaryLinkType(int Index) const
{
    return HasPrimaryLinks(Index) ? FLinkObjects->GetItem(Index)->TypeOf()
                                  : TOrvrfgComponentType::rctindefini;
}

// Refills the stored ids from the current links. IndexFields writes those ids as they stand and
// does not call this method, so they need refreshing after links change. A position that is not
// primary gives an empty list, and an index above 1 throws in LinkIDs.
TStringList& TOrvrfgObject::GetLinkIDs(int Index)
{
    TStringList& ids = LinkIDs(Index);
    ids.Clear();
    if (HasPrimaryLinks(Index))
        ids = FLinkObjects->GetItem(Index)->GetListIDs();
    return ids;
}

// --- virtual operations

int TOrvrfgObject::GetDrawIdxImg() const
{
    // The invalid image lies 10 after the valid one: type value 3 gives 3 or 13. Asking for the
    // image also refreshes the error list, because it runs GetIsValid.
    return static_cast<int>(TypeOf()) + (GetIsValid() ? 0 : 10);
}

bool TOrvrfgObject::GetIsValid() const
{
    // The list is emptied first, so it reflects this check alone, and the checks go on after a
    // failure to collect each fault. Measures are not checked here.
    FErrorsList->Clear();
    for (int i = 0; i < FLinkObjects->Count(); ++i) {
        const TOrvrfgLinks* list = FLinkObjects->GetItem(i);
        // An empty link list is a fault for any type of link except that to measures, which an
        // object may lack.
        if (list->TypeOfLink() != TOrvrfgLinkType::rltMesure && list->Count() == 0)
            AddError(RfgMsg<19001>, {TOrvPmeMsgParams::Make(TOrvPmeMsgParams::ObjectType,
                                                            RfgCaption(list->TypeOf()).toLower())});
    }
    if (GetName().trimmed().isEmpty())
        AddError(RfgMsg<19006>);
    if (GetDesc().trimmed().isEmpty())
        AddError(RfgMsg<19007>);
    if (GetManufacturier().isEmpty())
        AddError(RfgMsg<19005>);
    if (GetNoModele().isEmpty())
        AddError(RfgMsg<19004>);
    if (GetNumberOf() < 1) {
        const QString plural = FObjects ? FObjects->TagName() : RfgPluralCaption(TypeOf());
        AddError(RfgMsg<19002>,
                 {TOrvPmeMsgParams::Make(TOrvPmeMsgParams::ObjectType,
                                         RfgWithArticle(RfgArticle(TypeOf(), 0), plural.toLower()))});
    }
    return FErrorsList->Count() == 0;
}

void TOrvrfgObject::AddError(int no, const QStringList& Parameters) const
{
    FErrorsList->AddError(no, Parameters);
}

// The number shown counts from 1, while GetRefNo counts from 0.
QString TOrvrfgObject::GetTagSuff() const
{
    return GetTagName() + u' ' + RfgNumberWord() + QString::number(GetRefNo() + 1);
}

// Adds the errors of active measures to the object's own, so the total can exceed the number of
// texts in FErrorsList.
int TOrvrfgObject::GetNbErrors() const
{
    int total = GetNbErrorsOfObject();
    for (int i = 0; i < FMesures->Count(); ++i)
        if (FMesures->GetItem(i)->IsActive())
            total += FMesures->GetItem(i)->NbErrors();
    return total;
}

// A stored consumption other than zero wins; zero means that it is to be worked out. For 4000
// hours, a power of 10 and a factor of 0.5, the result is 20000.
double TOrvrfgObject::GetConsommation() const
{
    if (FConsommation != 0)
        return FConsommation;
    return GetHrsFonctAn() * GetPuissance() * FFacteurUtilisation;
}

// Index must be a valid position, as it is not checked here. A unique link uses the singular
// caption and any other the plural.
QString TOrvrfgObject::GetLinkCaption(int Index) const
{
    const TOrvrfgObjects* list = FLinkObjects->GetItem(Index);
    if (list->TypeOfLink() == TOrvrfgLinkType::rltUnique)
        return RfgCaptionLine(TOrvrfgComponentType::rctProjet, 55) + u' ' + RfgCaption(list->TypeOf());
    return RfgCaptionLine(TOrvrfgComponentType::rctProjet, 54) + u' ' + RfgPluralCaption(list->TypeOf());
}

// At this level there is no text to show; the list is emptied so that nothing old is returned.
const TStringList& TOrvrfgObject::GetDrawInfoText(int Period)
{
    static_cast<void>(Period);
    FDrawInfoText.Clear();
    return FDrawInfoText;
}

QString TOrvrfgObject::GetLinkText(const TOrvrfgObject* Partner, int Period) const
{
    static_cast<void>(Partner);
    static_cast<void>(Period);
    return QString();
}

// FU is a percentage: 85 gives 0.85. A missing library or a negative value gives 0, which makes a
// worked-out consumption 0 as well.
double TOrvrfgObject::LibUseFactor(TOrvrfgComponentType TypeOf)
{
    const TOrvCustomVarFile* values = RfgLibValues(TypeOf);
    const double percent = values ? values->GetVarF(QStringLiteral("FU"), 0) : -1;
    return percent < 0 ? 0 : percent / 100;
}

void TOrvrfgObject::InitVar()
{
    FFacteurUtilisation = LibUseFactor(TypeOf());
}

void TOrvrfgObject::InitLinks()
{
    if (!FProject)
        return;
    // Ids that match no object are passed over. Measures are left out because CreateMesures links
    // them itself. An id met from both sides does no harm, as an existing pair is not added twice.
    for (const TStringList& ids : FLinkIDs) {
        for (const QString& id : ids.Lines()) {
            TOrvrfgObject* partner = FProject->Components().FindObjectFromID(id);
            if (partner && partner->TypeOf() != TOrvrfgComponentType::rctMesure)
                Link(partner, true);
        }
    }
}

// Adds the measures that the catalogue gives to this type of owner and that the object does not
// have yet, so it can be called again. V3 projects take only the rows enabled for them.
void TOrvrfgObject::CreateMesures()
{
    if (!FProject)
        return;
    const bool v3 = FProject->IsV3();
    for (int k = 0; k < RfgMeasureKindCount; ++k) {
        // k serves both as the catalogue row and as the measure kind, so the rows must stand in
        // the order of the enumeration.
        const TOrvrfgMesureCatalogueRow& row = RfgMeasureCatalogue()[static_cast<std::size_t>(k)];
        if (row.TypeOwner != TypeOf() || (v3 && !row.EnabledV3))
            continue;
        // A kind that may occur several times gets three copies, with indexes 0 to 2.
        const int copies = row.IsMultiple ? 3 : 1;
        for (int index = 0; index < copies; ++index) {
            const auto kind = static_cast<TOrvrfgTypeMesure>(k);
            if (GetMesure(kind, index))
                continue;
            TOrvrfgOwnMesures& projectList = FProject->Mesures();
            TOrvrfgMesure* added = projectList.GetItem(
                projectList.Add(std::make_unique<TOrvrfgMesureKomp>(&projectList, index, this)));
            // The project's list has just taken ownership, and the object's view and link list
            // only refer to the measure. The kind is set before linking, and GetMesure needs both
            // it and the view to find the measure on a later call.
            FMesures->Add(added);
            added->SetTypeMes(kind);
            Link(added, true);
        }
    }
}

void TOrvrfgObject::RemoveMesures()
{
    if (!FProject)
        return;
    // Walks a copy because the removal goes through the project's list and may change the view on
    // the way.
    for (TOrvrfgObject* measure : Snapshot(FMesures.get()))
        FProject->Mesures().RemoveObject(measure);
}

// Lists the object's own texts first and its measures one level below. DecLevel closes the node
// that AddListErrNode opens.
void TOrvrfgObject::ErrList(TOrvrfgVarList& List)
{
    List.AddListErrNode(GetTagName(), GetName(), TStringList(FErrorsList->Texts()), GetNbErrors());
    FMesures->ErrList(List);
    List.DecLevel();
}

// Copies the texts of the last check and does not check again, so GetIsValid must have run before
// for them to be current.
void TOrvrfgObject::ExecuteErrors()
{
    FListErrors.Clear();
    FListErrors.AddStrings(FErrorsList->Texts());
    for (TOrvrfgObject* measure : Snapshot(FMesures.get()))
        measure->ExecuteErrors();
}

const TOrvFieldTable<TOrvrfgObject>& TOrvrfgObject::StoredFields()
{
    // A value that is absent leaves the object as it is; a negative number
    // of units is not taken.
    static const auto table = TOrvFieldTable<TOrvrfgObject>()
                                  .Text("NAME", Via(&TOrvrfgObject::GetName, &TOrvrfgObject::SetName))
                                  .DefaultFrom(&TOrvrfgObject::GetName)
                                  .Text("DESC", Via(&TOrvrfgObject::GetDesc, &TOrvrfgObject::SetDesc))
                                  .DefaultFrom(&TOrvrfgObject::GetDesc)
                                  .Text("MODL", &TOrvrfgObject::FNoModele)
                                  .DefaultFrom(&TOrvrfgObject::FNoModele)
                                  .Text("MANU", &TOrvrfgObject::FManufacturier)
                                  .DefaultFrom(&TOrvrfgObject::FManufacturier)
                                  .Integer("NB", Via([](const TOrvrfgObject& O) { return O.FNumberOf; },
                                                     [](TOrvrfgObject& O, int Value) {
                                                         if (Value >= 0)
                                                             O.FNumberOf = Value;
                                                     }))
                                  .DefaultFrom([](const TOrvrfgObject& O) { return O.FNumberOf; });
    return table;
}

const TOrvFieldTable<TOrvrfgObject>& TOrvrfgObject::IndexFields()
{
    // Offsets above 999 are read as 0.
    const auto offset = [](int Index) {
        // Index is captured by value because the table is static and outlives this call. Reading
        // goes through SetDrawOfs, which applies the limit.
        return Via([Index](const TOrvrfgObject& O) { return Index == 0 ? O.FDrawXofs : O.FDrawYofs; },
                   [Index](TOrvrfgObject& O, double Value) { O.SetDrawOfs(Index, Value); });
    };
    const auto ids = [](int Index) {
        return Via(
            [Index](const TOrvrfgObject& O) {
                return O.FLinkIDs[static_cast<std::size_t>(Index)].CommaText();
            },
            [Index](TOrvrfgObject& O, const QString& Value) {
                TStringList& list = O.LinkIDs(Index);
                // Emptied before reading, so an empty value leaves no ids behind from an earlier
                // load.
                list.Clear();
                if (!Value.isEmpty())
                    list.SetCommaText(Value);
            });
    };
    static const auto table = TOrvFieldTable<TOrvrfgObject>()
                                  .Plain("ID", Via(&TOrvrfgObject::XmlID, &TOrvrfgObject::SetXmlID))
                                  .Float("XOFS", offset(0))
                                  .Float("YOFS", offset(1))
                                  .Plain("IDL0", ids(0))
                                  .Plain("IDL1", ids(1));
    return table;
}

// Keeps a copy of the raw lines first, from which StoredLines later recovers keys that a save does
// not write. Only measures that already exist get their inputs, so CreateMesures has to come
// before.
void TOrvrfgObject::LoadVar()
{
    FLoadedLines.Clear();
    FLoadedLines.AddStrings(FSLvar);
    StoredFields().Read(*this, FSLvar, QString());
    for (TOrvrfgMesure* measure : *FMesures)
        measure->InputVar().LoadInputs(FSLvar);
}

void TOrvrfgObject::SaveVar()
{
    // Starts from an empty list, so keys that are no longer written disappear from FSLvar; the
    // copy in FLoadedLines is left alone.
    FSLvar.Clear();
    StoredFields().Write(*this, FSLvar, QString());
    // In catalogue order, whatever order the rules added the measures in.
    std::vector<const TOrvrfgMesure*> measures(FMesures->begin(), FMesures->end());
    // Sorts by kind and then by copy index. The pointers are sorted in a local copy, so the order
    // of the view does not change.
    std::stable_sort(measures.begin(), measures.end(), [](const TOrvrfgMesure* A, const TOrvrfgMesure* B) {
        return std::pair(A->TypeOfMes(), A->IndexOfMes()) < std::pair(B->TypeOfMes(), B->IndexOfMes());
    });
    for (const TOrvrfgMesure* measure : measures)
        measure->InputVar().SaveInputs(FSLvar);
}

// Copies the descriptive fields and the stored lines, but not the id, the links or the drawing
// offsets. Inputs of measures come over only as lines, and take effect when LoadVar reads them.
void TOrvrfgObject::Assign(const TOrvrfgObject& Source)
{
    SetName(Source.GetName());
    SetDesc(Source.GetDesc());
    FNumberOf = Source.FNumberOf;
    FManufacturier = Source.FManufacturier;
    FNoModele = Source.FNoModele;
    FSLvar.Clear();
    FSLvar.AddStrings(Source.FSLvar);
}

TOrvrfgObject* TOrvrfgObject::LinkDisponible()
{
    if (!FProject)
        return nullptr;
    // Partners are sought in the type just before this one in the enumeration, so its order
    // matters: type value 3 looks among objects of type 2, and value 0 has nothing before it.
    const int preceding = static_cast<int>(TypeOf()) - 1;
    if (preceding < 0)
        return nullptr;
    TOrvrfgObjects* candidates =
        FProject->Components().GetListByType(static_cast<TOrvrfgComponentType>(preceding));
    if (!candidates)
        return nullptr;
    for (TOrvrfgObject* candidate : Snapshot(candidates)) {
        // The first candidate without a link to this type is taken, in list order.
        if (!candidate->HasLinkOfType(TypeOf())) {
            Link(candidate, true);
            return candidate;
        }
    }
    return nullptr;
}

// Describes each candidate for the link list at Index, with a state at the same position in
// States: 0 can be chosen, 1 is linked already and 2 is blocked. A wrong index or a missing
// project leaves both results empty.
TStringList TOrvrfgObject::GetListeLinks(int Index, aTOrvrfgLinkState& States) const
{
    TStringList lines;
    States.clear();
    if (!FProject || Index < 0 || Index >= FLinkObjects->Count())
        return lines;
    const TOrvrfgObjects* list = FLinkObjects->GetItem(Index);
    const TOrvrfgObjects* candidates = FProject->Components().GetListByType(list->TypeOf());
    for (TOrvrfgObject* candidate : Snapshot(candidates)) {
        QString line = candidate->InfoName();
        for (int u = 0; u < candidate->LinkObjects().Count(); ++u) {
            const TOrvrfgObjects* partners = candidate->LinkObjects().GetItem(u);
            // Shows what else the candidate is linked to. Partners of this object's own type are
            // left out here; for a unique link, the one that holds the candidate is named below.
            if (partners->TypeOf() == TypeOf() || partners->TypeOf() == TOrvrfgComponentType::rctMesure ||
                partners->Count() == 0)
                continue;
            line += QStringLiteral("  ->  ") + partners->GetInfoNames().Lines().join(QStringLiteral(" & "));
        }
        std::uint8_t state = 0;
        if (list->Contains(candidate)) {
            state = 1;
        } else if (list->TypeOfLink() == TOrvrfgLinkType::rltUnique) {
            const bool taken = candidate->HasLinkOfType(TypeOf());
            // A unique link is open only when this object has no partner yet and the candidate is
            // free. If either is already linked, the state is 2.
            state = list->Count() == 0 && !taken ? 0 : 2;
            if (taken) {
                // HasLinkOfType has just found an entry of this type, so the candidate has a
                // partner to name.
                const TOrvrfgObject* partner = candidate->LinkList(TypeOf())->First();
                line += QStringLiteral("; ") + RfgCaptionLine(TOrvrfgComponentType::rctProjet, 53) +
                        QStringLiteral(": ") + RfgCaptionLine(TOrvrfgComponentType::rctProjet, 56) + u' ' +
                        partner->InfoName();
            }
        }
        // Line and state are added together, once per candidate, which keeps the two lists the
        // same length.
        lines.Add(line);
        States.push_back(state);
    }
    return lines;
}

bool TOrvrfgObject::GetPrimaryLinksInvalid(TOrvrfgComponentType TypeOf, double Value1, double Value2,
                                           QString& Message) const
{
    static_cast<void>(TypeOf);
    static_cast<void>(Value1);
    static_cast<void>(Value2);
    // Message gets its opening words even though the answer here is false, so the caller must go
    // by the result and not by whether the text is empty.
    Message = RfgCaptionLine(TOrvrfgComponentType::rctProjet, 57) + u' ';
    return false;
}
