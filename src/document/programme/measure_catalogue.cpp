/*
 * Looks up, filters and counts the measures of a catalogue, and hands condition checks and
 * generation to the functions that carry them out. An item's ID links it to its descendants, to
 * its twin in the template catalogue and to the building's container of that measure. Visibility
 * and availability also depend on the open project's reference building, fetched anew through the
 * document host. Parsed vocations and the ID index are cached: the first until the vocations are
 * set again, the second until the document's revision changes.
 */
#include "document/programme/measure_catalogue.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/programme/measure_categories.h"
#include "document/programme/measure_conditions.h"
#include "document/programme/measure_generation.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

bool SameText(const QString& A, const QString& B)
{
    return QString::compare(A, B, Qt::CaseInsensitive) == 0;
}

// The open project's reference building, none without a project.
TXMLVocation* OpenReferenceBuilding()
{
    const IOrvDocumentHost* host = OrvDocumentHost();
    TXMLNode* root = host ? host->OpenProjectRoot() : nullptr;
    // The cast of a null root is null too, so a missing host, no open project and a root of
    // another class all end in no building.
    auto* container = dynamic_cast<TXMLVocationContainer*>(root);
    return container ? container->VocationItem().GetItem(0) : nullptr;
}

}  // namespace

// ---- fields ----

QString TXMLField::Get_Type() const
{
    const QString type = detail::MeasureText(this, u"Type");
    return type.isEmpty() ? QStringLiteral("Edit") : type;
}

bool TXMLField::FlagAttribute(QStringView name) const
{
    const QString text = Attribute(name);
    // An absent or empty attribute is false without any conversion, and a text that does not
    // convert falls back to false.
    return !text.isEmpty() && VarToBoolDef(text, false);
}

void TXMLField::SetFlagAttribute(QStringView name, bool value)
{
    SetAttribute(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

TXMLField* TXMLFieldList::FindByIndex(int Index) const
{
    // With duplicate indexes the first field in document order wins.
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_Index() == Index)
            return Get_Item(i);
    return nullptr;
}

TXMLNodeFactory TXMLMeasurePart::FactoryFor(QStringView tag) const
{
    return tag == u"Field" ? &TXMLNodeFactoryOf<TXMLField> : TXMLNode::FactoryFor(tag);
}

std::vector<TXMLAdditionalInformation*> TXMLAdditionalInformationContainer::Items() const
{
    return ChildElementsAs<TXMLAdditionalInformation>(ItemTagName());
}

TXMLAdditionalInformation* TXMLAdditionalInformationContainer::FindByID(const QString& ID) const
{
    for (TXMLAdditionalInformation* item : Items())
        if (item->Get_ID() == ID)
            return item;
    return nullptr;
}

QString TXMLCondition::Get_FieldName() const
{
    const QString field = Get_Field();
    const qsizetype mark = field.indexOf(u'_');
    // Only the first underscore splits: "a_b_c" gives "b_c". A text without one is returned whole,
    // and what follows the mark is cut at 260 characters.
    return mark < 0 ? field : field.mid(mark + 1, 260);
}

// ---- catalogue measure ----

TXMLNodeFactory TXMLMesureItem::FactoryFor(QStringView tag) const
{
    return tag == u"Condition" ? &TXMLNodeFactoryOf<TXMLCondition> : TXMLNode::FactoryFor(tag);
}

int TXMLMesureItem::Get_ShowInFlags() const
{
    return HasAttribute(u"ShowInFlags") ? TextAsInteger(Attribute(u"ShowInFlags")) : 0;
}

void TXMLMesureItem::Set_ShowInFlags(int value)
{
    // Zero is stored as no attribute at all, which Get_ShowInFlags reads back as 0.
    if (value == 0)
        RemoveAttribute(u"ShowInFlags");
    else
        SetAttribute(u"ShowInFlags", QString::number(value));
}

void TXMLMesureItem::Set_Vocations(const QString& value)
{
    SetChildText(u"Vocations", value);
    // The parsed list belongs to the old text; without this reset Vocations would go on returning
    // it.
    FVocationsRead = false;
}

const std::vector<int>& TXMLMesureItem::Vocations() const
{
    // Parsed on first use and then kept. Bars and blanks separate alike and runs of them count as
    // one, so "1| 2 5" gives 1, 2 and 5.
    if (!FVocationsRead) {
        FVocations.clear();
        static const QRegularExpression separators(QStringLiteral("[|\\s]+"));
        for (const QString& piece : Get_Vocations().split(separators, Qt::SkipEmptyParts))
            FVocations.push_back(TextAsInteger(piece));
        FVocationsRead = true;
    }
    return FVocations;
}

bool TXMLMesureItem::IsForVocation(int Vocation) const
{
    const std::vector<int>& vocations = Vocations();
    // An empty list restricts nothing: the measure then suits every vocation.
    return vocations.empty() || std::find(vocations.begin(), vocations.end(), Vocation) != vocations.end();
}

namespace
{

// The bit of ShowInFlags for the selectors' combination.
int ShownInBit(int P, int Q)
{
    // Each combination has a bit of its own: 1 for P and Q both 1, 2 for P alone, 4 for Q alone, 8
    // for neither. Values other than 1 are not told apart.
    if (P == 1)
        return Q == 1 ? 1 : 2;
    return Q == 1 ? 4 : 8;
}

}  // namespace

bool TXMLMesureItem::IsShownIn(int P, int Q) const
{
    const int flags = Get_ShowInFlags();
    const bool shown =
        P != 1 && Q == 2 ? (Get_ShowInEE4() || (flags & 4) != 0) : (flags & ShownInBit(P, Q)) != 0;
    if (!shown)
        return false;
    // Without an open project there is no vocation to offer the measure to.
    TXMLVocation* building = OpenReferenceBuilding();
    return !building || IsForVocation(detail::MeasureInteger(building, u"Index", 0));
}

void TXMLMesureItem::SetShownIn(int P, int Q, bool Value)
{
    const int bit = ShownInBit(P, Q);
    const int flags = Get_ShowInFlags();
    // Only the one bit changes: with flags 5, clearing bit 4 leaves 1, and setting bit 2 gives 7.
    Set_ShowInFlags(Value ? (flags | bit) : (flags & ~bit));
}

bool TXMLMesureItem::IsAvailable() const
{
    // The order of the tests matters: a template is refused even when its type is 1, and type 1 is
    // accepted before a building is needed. The other types are refused without an open project.
    if (IsTemplate())
        return false;
    if (Get_MesureType() == 1)
        return true;
    TXMLVocation* building = OpenReferenceBuilding();
    if (!building)
        return false;
    TXMLEtudeContainer* study = building->FindChild<TXMLEtudeContainer>(u"Etude");
    // A missing study or a missing "New" element counts as not new.
    const bool isNew = study && study->FindChild<TXMLElementVokelle>(u"New") &&
                       study->FindChild<TXMLElementVokelle>(u"New")->ValueAsBoolean(false);
    // A new study makes the measure available unless the engine is seNuv; in the remaining cases
    // the building's "NoBuilding" flag decides, false when absent.
    if (building->GetSimEngine() != TOrvSimEngine::seNuv && isNew)
        return true;
    return detail::MeasureBoolean(building, u"NoBuilding", false);
}

TXMLMesuresContainer* TXMLMesureItem::Catalogue() const
{
    return dynamic_cast<TXMLMesuresContainer*>(ParentNode());
}

TXMLMesureItem* TXMLMesureItem::GetAncestorItem() const
{
    // A negative ancestor means the item names none itself, so the one of the template item with
    // the same ID is used. An ancestor of 0 is not replaced and ends the chain here.
    int ancestor = Get_Ancestor();
    if (ancestor < 0) {
        const TXMLMesuresContainer* templateCatalogue = TemplateCatalogue();
        const TXMLMesureItem* twin = templateCatalogue ? templateCatalogue->FindByID(Get_ID()) : nullptr;
        ancestor = twin ? twin->Get_Ancestor() : -1;
    }
    const TXMLMesuresContainer* catalogue = Catalogue();
    // Even an ID taken from the template is resolved in this item's own catalogue, so the result
    // is never a template node unless the item is one.
    return ancestor > 0 && catalogue ? catalogue->FindByID(ancestor) : nullptr;
}

int TXMLMesureItem::ComputeActiveCount(TXMLNode* Building)
{
    int count = 0;
    // A negative type, no building, or a gap on the way from "Mesures" to the container leaves the
    // count at 0. That 0 is stored too, replacing an earlier count.
    if (Get_MesureType() >= 0 && Building) {
        TXMLNode* measures = Building->FindChildNode(u"Mesures");
        auto* data =
            measures ? measures->FindChild<TXMLMesureCategoryDataContainer>(u"MesureCategoryData") : nullptr;
        if (TXMLMesureContainer* container = data ? data->FindContainer(Get_ID()) : nullptr)
            count = std::max(0, container->MeasureCount());
    }
    FActiveCount = count;
    return count;
}

// ---- catalogue ----

TXMLNodeFactory TXMLMesuresContainer::FactoryFor(QStringView tag) const
{
    return tag == u"Mesure" ? &TXMLNodeFactoryOf<TXMLMesureItem> : IXMLMesuresContainer::FactoryFor(tag);
}

std::vector<TXMLMesureItem*> TXMLMesuresContainer::Items() const
{
    return ChildElementsAs<TXMLMesureItem>(u"Mesure");
}

TXMLMesureItem* TXMLMesuresContainer::FindByID(int ID) const
{
    // IDs of 0 and below are never found, even if an item carries one.
    if (ID <= 0)
        return nullptr;
    const quint64 revision = OwnerDocument() ? OwnerDocument()->Revision() : 0;
    // The index holds bare item pointers, so it is rebuilt as soon as the revision differs from
    // the one it was built at. Between changes, repeated lookups avoid walking the catalogue.
    if (!FByIDValid || FByIDRevision != revision) {
        FByID.clear();
        // try_emplace keeps an existing entry, so of several items with the same ID the first in
        // document order is found.
        for (TXMLMesureItem* item : Items())
            FByID.try_emplace(item->Get_ID(), item);
        FByIDRevision = revision;
        FByIDValid = true;
    }
    const auto found = FByID.find(ID);
    return found == FByID.end() ? nullptr : found->second;
}

TXMLMesureItem* TXMLMesuresContainer::FindByIDAndField(int ID, const QString& Field) const
{
    if (ID <= 0 || Field.isEmpty())
        return nullptr;
    // Several items may share an ID and differ in their conditions, so the index of FindByID,
    // which keeps one per ID, cannot serve here. The break leaves only the condition loop; the
    // last matching item is returned.
    TXMLMesureItem* result = nullptr;
    for (TXMLMesureItem* item : Items()) {
        if (item->Get_ID() != ID)
            continue;
        const TXMLConditionList& conditions = item->Get_Condition();
        for (int i = 0; i < conditions.Count(); ++i)
            if (SameText(conditions.Get_Item(i)->Get_Field(), Field)) {
                result = item;
                break;
            }
    }
    return result;
}

namespace
{

// The generated kinds' first conditions, as the field finders see them.
template <class Visit> void VisitFirstConditions(const TXMLMesuresContainer& Catalogue, Visit visit)
{
    for (TXMLMesureItem* item : Catalogue.Items()) {
        // Skips items with a negative ID, a type other than 0 or no condition; the last test also
        // guards the access to condition 0 below.
        if (item->Get_ID() < 0 || item->Get_MesureType() != 0 || item->Get_Condition().Count() == 0)
            continue;
        // The visitor steers the walk: true goes on to the next item, false ends it.
        if (!visit(item, *item->Get_Condition().Get_Item(0)))
            return;
    }
}

}  // namespace

int TXMLMesuresContainer::FindFirstByFieldValue(const QString& Field, int Value, TMesureItemList* List) const
{
    if (!List)
        return 0;
    // Results of an earlier search are dropped first, so the returned count covers this search
    // alone.
    List->Clear();
    VisitFirstConditions(*this, [&](TXMLMesureItem* item, const TXMLCondition& condition) {
        // The stored value is rounded before comparing, so 2.9999 matches 3. Returning false at
        // the first match keeps the list at one item at most.
        if (SameText(condition.Get_Field(), Field) &&
            std::nearbyint(condition.Get_ElementIDAfter()) == static_cast<double>(Value)) {
            List->Add(item);
            return false;
        }
        return true;
    });
    return List->Count();
}

int TXMLMesuresContainer::FindAllByField(const QString& Field, TMesureItemList* List) const
{
    if (!List)
        return 0;
    List->Clear();
    VisitFirstConditions(*this, [&](TXMLMesureItem* item, const TXMLCondition& condition) {
        // Only an item's first condition is compared; a field named in its second condition does
        // not bring it into the list.
        if (SameText(condition.Get_Field(), Field))
            List->Add(item);
        return true;
    });
    return List->Count();
}

bool TXMLMesuresContainer::IsAutomaticMeasure(int ID) const
{
    // Walks the items instead of using FindByID, so an earlier item with the same ID but another
    // type does not hide a match.
    for (TXMLMesureItem* item : Items())
        if (item->Get_ID() == ID && item->Get_MesureType() == 0)
            return true;
    return false;
}

QString TXMLMesuresContainer::GetAncestorPath(int ID) const
{
    const TXMLMesureItem* item = FindByID(ID);
    if (!item)
        return {};
    QStringList names;
    // A catalogue whose ancestors loop would walk for ever: each is named once.
    std::set<const TXMLMesureItem*> seen{item};
    // Prepending puts the farthest ancestor first, and the item itself is left out: if 7 descends
    // from 4 and 4 from 2, the path for 7 is the name of 2, a hyphen, then the name of 4. The
    // insert fails on an ancestor already seen, which ends the walk.
    for (const TXMLMesureItem* ancestor = item->GetAncestorItem(); ancestor && seen.insert(ancestor).second;
         ancestor = ancestor->GetAncestorItem())
        names.prepend(ancestor->Get_DisplayName());
    return names.join(u'-');
}

void TXMLMesuresContainer::UpdateActiveCounts(TXMLNode* Building)
{
    for (TXMLMesureItem* item : Items()) {
        // Items of negative type keep the count they have, with or without a building.
        if (item->Get_MesureType() < 0)
            continue;
        if (Building)
            item->ComputeActiveCount(Building);
        else
            item->Set_ActiveCount(0);
    }
}

bool TXMLMesuresContainer::EvaluateMeasureConditions(TXMLNode* Reference, TXMLNode* Proposed,
                                                     TXMLMesureItem& Item)
{
    // An installed function takes precedence over the built-in one; the two generation methods
    // below choose in the same way.
    return InstalledEvaluateConditions ? InstalledEvaluateConditions(*this, Reference, Proposed, Item)
                                       : EvaluateConditions(*this, Reference, Proposed, Item);
}

int TXMLMesuresContainer::GenerateMeasures(TXMLNode* Reference, TXMLNode* Proposed, bool Hide)
{
    // The leading :: is needed because the method's own name hides the free function of the same
    // name.
    return InstalledGenerateMeasures ? InstalledGenerateMeasures(*this, Reference, Proposed, Hide)
                                     : ::GenerateMeasures(*this, Reference, Proposed, Hide);
}

int TXMLMesuresContainer::GenerateMeasuresFromDefaults()
{
    return InstalledGenerateFromDefaults ? InstalledGenerateFromDefaults(*this)
                                         : ::GenerateMeasuresFromDefaults(*this);
}

TXMLMesuresContainer* TemplateCatalogue()
{
    const IOrvDocumentHost* host = OrvDocumentHost();
    TXMLNode* root = host ? host->TemplateRoot() : nullptr;
    // A "Mesures" node of another class gives null, just like a missing host or template.
    return root ? dynamic_cast<TXMLMesuresContainer*>(root->FindChildNode(u"Mesures")) : nullptr;
}

TXMLMesureItem* FindCatalogueMeasure(TXMLNode* Root, int ID)
{
    TXMLNode* catalogue = Root ? Root->FindChildNode(u"Mesures") : nullptr;
    // A null root, a missing "Mesures" node or one of another class all lead to null, so callers
    // need a single test.
    auto* measures = dynamic_cast<TXMLMesuresContainer*>(catalogue);
    return measures ? measures->FindByID(ID) : nullptr;
}
