/*
 * Keeps a building's measures in containers, one per catalogue ID, and answers the lists, counts,
 * validation progress and energy totals drawn from them. Position 0 is a template at both levels:
 * the first container is copied to make a new container, and the first measure of a container is
 * copied to make a new instance, so loops over real data start at 1. Adding a measure finds or
 * creates its container, refreshes it from the template catalogue, then names, places and checks
 * the copy. While a batch is open, containers, name tables and the check context are kept from one
 * addition to the next. Row queries share one cached set of lists, rebuilt when the document
 * revision or the template version changes.
 */
#include "document/programme/measure_categories.h"

#include "document/core/document_dialogs.h"
#include "document/core/document_host.h"
#include "document/core/unique_id.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_generation.h"
#include "framework/base/format_settings.h"

#include <QCollator>

#include <algorithm>
#include <unordered_set>

namespace
{

// CheckValues looks for this exact text, accents and case included, in stored display names.
// Changing a letter would leave misfiled measures where they are.
const QString MercuryVapourPhrase = QStringLiteral("Vapeur de mercure par halogénure métallique");

// A catalogue ID written as both text and number.
void WriteCatalogueID(TXMLElementVokelle& Element, int ID)
{
    Element.SetValues(QString::number(ID), ID);
}

// Removes the mark wherever it occurs, so "§ Lampe 1" and "Lampe 1" count as the same name when a
// free number is sought.
QString WithoutSectionMarks(QString Text)
{
    return Text.remove(QStringLiteral("§ "));
}

// A missing record or a missing date counts as not validated, and so does a date equal to
// NotValidatedDate, since the test is strictly greater.
bool IsValidatedRecord(const TXMLMesure& Measure, QStringView Record)
{
    const TXMLNode* record = Measure.FindChildNode(Record);
    const TXMLElementVokelle* date = record ? record->FindChild<TXMLElementVokelle>(u"Date") : nullptr;
    return date && date->Get_ValueDouble() > TXMLValidationInformation::NotValidatedDate;
}

// "validated / count", true when every row is validated.
bool ValidationProgress(int Validated, int Count, QString& Text)
{
    // With nothing to validate the text is "0 / 0" and the answer is true, because the two counts
    // are equal.
    Text = QStringLiteral("%1 / %2").arg(Validated).arg(Count);
    return Validated == Count;
}

}  // namespace

// ---- containers ----

std::vector<TXMLMesureContainer*> TXMLMesureCategoryDataContainer::Items() const
{
    return ChildElementsAs<TXMLMesureContainer>(ItemTagName());
}

// The search starts at 1, so the template container is never returned even if it carries the ID
// asked for. With duplicates the first in document order wins.
TXMLMesureContainer* TXMLMesureCategoryDataContainer::FindContainer(int ID) const
{
    const std::vector<TXMLMesureContainer*> items = Items();
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i]->CatalogueID() == ID)
            return items[i];
    return nullptr;
}

// Finds the container of an ID, or creates it when Create is true, and brings it in line with the
// catalogue. A plain lookup also writes to the document, since an existing container is refreshed
// too. Queries that must not change anything use FindContainer.
TXMLMesureContainer* TXMLMesureCategoryDataContainer::FindMeasureContainer(int ID, bool Create)
{
    TXMLMesureContainer* container = nullptr;
    if (FBatch) {
        // A container remembered by the batch may have been deleted since, so it is used only
        // while alive. Otherwise the search below runs as if it had never been known.
        const auto known = FBatch->FContainers.find(ID);
        container = known != FBatch->FContainers.end() && known->second->IsAlive() ? known->second : nullptr;
        // One refresh per container is enough for a batch, and later calls for the same ID skip
        // all the writes below.
        if (container && FBatch->FRefreshed.contains(container))
            return container;
    }
    if (!container)
        container = FindContainer(ID);
    // A new container is a deep copy of the template at position 0. Without that template nothing
    // can be created and the answer is none.
    if (!container && Create && Count() > 0)
        container = As<TXMLMesureContainer>(AppendDeepCopy(*Get_Item(0)));
    if (!container)
        return nullptr;
    if (FBatch) {
        // The assignment also replaces an entry left by a container that is no longer alive.
        FBatch->FContainers[ID] = container;
        FBatch->FRefreshed.insert(container);
    }
    WriteCatalogueID(*container->Get_ID(), ID);
    const TXMLMesuresContainer* catalogue = TemplateCatalogue();
    // The displayed name is the path of ancestors in the catalogue, and it is emptied when there
    // is no template catalogue.
    container->Get_ID()->Set_NameDisplay(catalogue ? catalogue->GetAncestorPath(ID) : QString());
    container->CheckValues();
    TXMLMesure* measure = container->Get_Data()->Get_Item(0);
    // The container's template measure takes its name and category flag from the catalogue. When
    // the catalogue or the ID is missing, the stored values stay as they were.
    if (const TXMLMesureItem* item = catalogue ? catalogue->FindByID(ID) : nullptr) {
        measure->Get_DisplayName()->Set_Value(item->Get_DisplayName());
        measure->Get_AddCategoryName()->Set_Value(item->Get_AddCategoryName() ? QStringLiteral("1")
                                                                              : QStringLiteral("0"));
    }
    WriteCatalogueID(*measure->Get_ID(), ID);
    // The identifier is generated only when empty, so refreshing a container again does not change
    // it.
    if (measure->Get_UniqueID().isEmpty())
        measure->Set_UniqueID(GenerateUniqueID());
    CheckMeasure(*measure);
    return container;
}

// Outside a batch the measure is checked on its own. Inside one, the first measure checked
// supplies the context that all later ones reuse.
void TXMLMesureCategoryDataContainer::CheckMeasure(TXMLMesure& Measure) const
{
    if (!FBatch) {
        Measure.CheckValues();
        return;
    }
    // Every measure of the batch lies in this building, and a pass changes
    // none of what the context reads.
    if (!FBatch->FCheckContext)
        FBatch->FCheckContext = Measure.CheckContext();
    Measure.CheckValues(*FBatch->FCheckContext);
}

namespace
{

// The collator orders names by the user's locale and ignores case. Numbers compare as text, so
// "Lampe 10" sorts before "Lampe 2".
QCollator NameCollator()
{
    QCollator collator(gUserFormatSettings.Locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Rebuilds the name table from the stored instances. Measures and Greatest run in parallel, and
// both leave out the template, so their index 0 is the measure at position 1.
void ReadNames(const TXMLMesureDataContainer& Data, const QCollator& Collator,
               TXMLMesureCategoryDataContainer::TNames& Names)
{
    // The reset also drops the remembered free numbers, so numbering starts again from 1 against
    // the names read here.
    Names = {};
    // The stamp is taken before the early return, so an empty container also counts as read until
    // its children change.
    Names.ChildrenStamp = Data.ChildrenStamp();
    const std::vector<TXMLMesure*> measures = Data.Items();
    if (measures.empty())
        return;
    Names.Template = measures.front();
    for (std::size_t i = 1; i < measures.size(); ++i) {
        const QString name = measures[i]->TextOf(u"DisplayName");
        Names.Taken.insert(WithoutSectionMarks(name));
        Names.Measures.push_back(measures[i]);
        // Each entry holds the greatest name met so far: "A 1", "C 1", "B 1" gives "A 1", "C 1",
        // "C 1". The list therefore never decreases, even when the document is not sorted, which
        // the binary search in AddMeasureFromItem requires.
        Names.Greatest.push_back(Names.Greatest.empty() || Collator.compare(name, Names.Greatest.back()) > 0
                                     ? name
                                     : Names.Greatest.back());
    }
}

}  // namespace

// Adds one instance of a catalogue measure, with a fresh identifier and the first free numbered
// name, at its place in name order. Answers none when no container can be made or the container
// has no template measure.
TXMLMesure* TXMLMesureCategoryDataContainer::AddMeasureFromItem(TXMLMesureItem& Item)
{
    const int id = Item.Get_ID();
    TXMLMesureContainer* container = FindMeasureContainer(id, true);
    if (!container)
        return nullptr;
    TXMLMesureDataContainer* data = container->Get_Data();

    TNames callNames;
    std::optional<QCollator> callCollator;
    // In a batch the table belongs to the data container and survives the call. Otherwise it is a
    // local one that starts without a stamp, so the names are read each time.
    TNames& names = FBatch ? FBatch->FNames[data] : callNames;
    std::optional<QCollator>& collatorSlot = FBatch ? FBatch->FCollator : callCollator;
    if (!collatorSlot)
        collatorSlot.emplace(NameCollator());
    const QCollator& collator = *collatorSlot;
    // A differing stamp means that children changed since the table was read. Its measure pointers
    // may then be stale, so it is read again before use.
    if (names.ChildrenStamp != data->ChildrenStamp())
        ReadNames(*data, collator, names);
    if (!names.Template)
        return nullptr;

    // The copy is appended at the end with the template's name, and is renamed and moved further
    // down.
    auto* measure = As<TXMLMesure>(data->AppendDeepCopy(*names.Template));
    WriteCatalogueID(*measure->Get_ID(), id);
    measure->Set_UniqueID(GenerateUniqueID());
    // The template may carry "1" from the catalogue, and the copy would inherit it.
    measure->Get_AddCategoryName()->Set_Value(QStringLiteral("0"));

    // The taken names only grow while the table stands, so the search for
    // the first free number resumes where the last one stopped.
    const QString base = Item.Get_DisplayName();
    // This is a reference into the table, so the loop advances the stored number itself. With
    // "Lampe 1" and "Lampe 2" taken it stops at 3, and the next call for the same base name starts
    // at 3, finds it taken and settles on 4.
    qint64& n = names.FirstFree.try_emplace(base, 1).first->second;
    QString name;
    for (;; ++n) {
        name = base + u' ' + QString::number(n);
        if (!names.Taken.contains(WithoutSectionMarks(name)))
            break;
    }
    measure->Get_DisplayName()->Set_Value(name);

    // Before the first instance whose name sorts after the new one.
    const auto at =
        std::partition_point(names.Greatest.begin(), names.Greatest.end(),
                             [&](const QString& greatest) { return collator.compare(greatest, name) <= 0; });
    // With running maxima "A 1", "C 1", "C 1", the new name "B 1" gets position 1 and goes before
    // the first "C 1". An equal name goes after the existing one. A position equal to the size
    // leaves no instance to go before.
    const std::size_t position = static_cast<std::size_t>(at - names.Greatest.begin());
    TXMLMesure* before = position < names.Measures.size() ? names.Measures[position] : nullptr;
    data->MoveChildBefore(measure, before);
    CheckMeasure(*measure);

    names.Taken.insert(WithoutSectionMarks(name));
    // Everything before this point is no greater than the new name and everything after is
    // greater, so the other running maxima stay correct. The insertion invalidates the iterator,
    // which is why the position was worked out earlier.
    names.Greatest.insert(at, name);
    names.Measures.insert(names.Measures.begin() + static_cast<std::ptrdiff_t>(position), measure);
    // The stamp is taken after this call's own append, move and check, so those changes do not
    // force another reading.
    names.ChildrenStamp = data->ChildrenStamp();
    // A check that renamed the instance leaves a table out of line: read
    // it again next time.
    if (measure->TextOf(u"DisplayName") != name)
        names.ChildrenStamp.reset();
    return measure;
}

// An installed generator takes over the whole call with the same arguments, and the ordinary one
// runs only when none is installed.
TXMLMesure* TXMLMesureCategoryDataContainer::GenerateAutomaticMeasures(TXMLMesureItem& Item, TXMLNode* Target,
                                                                       const QString& AttrName,
                                                                       const QString& AttrValue, bool Hide)
{
    if (!InstalledGenerateAutomaticMeasures)
        return GenerateAutomaticMeasure(*this, Item, Target, AttrName, AttrValue, Hide);
    return InstalledGenerateAutomaticMeasures(*this, Item, Target, AttrName, AttrValue, Hide);
}

// Answers false only when the user declines. True means the pass ran, even if it found nothing to
// delete.
bool TXMLMesureCategoryDataContainer::DeleteAutomaticMeasures(bool Confirm)
{
    if (Confirm &&
        ShowMessageDlg(QStringLiteral("Confirmez-vous la suppression des mesures automatiques ?"),
                       TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    const std::vector<TXMLMesureContainer*> containers = Items();
    // Both loops run backwards and stop before 0: with three entries they visit 2, then 1. The
    // templates are thus kept, even one that is itself automatic.
    for (std::size_t c = containers.size(); c-- > 1;) {
        const std::vector<TXMLMesure*> measures = containers[c]->Measures();
        for (std::size_t m = measures.size(); m-- > 1;)
            if (measures[m]->IsAutomatic())
                measures[m]->Delete(false);
    }
    return true;
}

// Removes every instance, automatic or not, without asking. The containers and their templates are
// not deleted here, so new instances can still be made from them.
void TXMLMesureCategoryDataContainer::DeleteAllMeasures()
{
    const std::vector<TXMLMesureContainer*> containers = Items();
    for (std::size_t c = 1; c < containers.size(); ++c) {
        const std::vector<TXMLMesure*> measures = containers[c]->Measures();
        for (std::size_t m = 1; m < measures.size(); ++m)
            measures[m]->Delete(false);
    }
}

// The template container is skipped, but inside the others the search includes position 0, so the
// result can be a container's template measure rather than an instance.
TXMLMesure* TXMLMesureCategoryDataContainer::FindMeasureByUniqueID(const QString& UniqueID) const
{
    const std::vector<TXMLMesureContainer*> containers = Items();
    for (std::size_t c = 1; c < containers.size(); ++c)
        for (TXMLMesure* measure : containers[c]->Measures())
            if (measure->Get_UniqueID() == UniqueID)
                return measure;
    return nullptr;
}

// Puts the stored measures in order: ensures a template container, moves misfiled lamps, trims the
// template container, then checks the others.
void TXMLMesureCategoryDataContainer::CheckValues()
{
    // The steps below copy and read the container at position 0, so it has to exist first.
    if (Count() == 0)
        Add();

    // Metal-halide lamps were once filed as mercury vapour: such measures
    // move to the metal-halide container.
    TXMLMesureContainer* target = FindMeasureContainer(MetalHalideID, false);
    // This list is taken before a target container can be appended, so a container created in the
    // loop is not scanned itself.
    const std::vector<TXMLMesureContainer*> containers = Items();
    for (std::size_t c = 1; c < containers.size(); ++c) {
        const std::vector<TXMLMesure*> measures = containers[c]->Measures();
        for (std::size_t m = measures.size(); m-- > 1;) {
            TXMLMesure* measure = measures[m];
            // Both the ID and the phrase must match. Mercury vapour measures under another name
            // stay where they are.
            if (measure->IntegerOf(u"ID") != MercuryVapourID ||
                !measure->TextOf(u"DisplayName").contains(MercuryVapourPhrase))
                continue;
            // The target is created at the first measure to move and reused for the rest, so a
            // document with nothing to move gains no empty container.
            if (!target) {
                target = As<TXMLMesureContainer>(AppendDeepCopy(*Get_Item(0)));
                WriteCatalogueID(*target->Get_ID(), MetalHalideID);
                target->Get_ID()->Set_NameDisplay(QStringLiteral("Éclairage-Intérieur-Remplacement"));
            }
            // The ID is corrected before copying so that the copy carries it. The original is
            // deleted last, and its pointer must not be used afterwards.
            WriteCatalogueID(*measure->Get_ID(), MetalHalideID);
            target->Get_Data()->AppendDeepCopy(*measure);
            measure->ParentNode()->DeleteChild(measure);
        }
    }

    // The template container keeps only its first measure, since any other would be copied into
    // each container made from it later.
    const std::vector<TXMLMesure*> templates = Get_Item(0)->Measures();
    for (std::size_t m = templates.size(); m-- > 1;)
        templates[m]->Delete(false);

    // The list is read again because the move above may have appended a container. The template
    // container is not checked here.
    const std::vector<TXMLMesureContainer*> checked = Items();
    for (std::size_t c = checked.size(); c-- > 1;)
        checked[c]->CheckValues();
}

// ---- queries ----

bool TXMLMesureCategoryDataContainer::IsNewConstruction() const
{
    // The flag lies in the building's study, two levels up from this node. If any link of the
    // chain is missing, the building counts as not new.
    const TXMLNode* measures = ParentNode();
    const TXMLNode* building = measures ? measures->ParentNode() : nullptr;
    const TXMLNode* study = building ? building->FindChildNode(u"Etude") : nullptr;
    const TXMLElementVokelle* isNew = study ? study->FindChild<TXMLElementVokelle>(u"New") : nullptr;
    return isNew && isNew->ValueAsBoolean(false);
}

// Answers the cached lists, rebuilding them when the revision or the template version differs from
// the one they were built for. The reference points at the cache itself, so its contents are
// replaced by the next rebuild and should not be held across a change to the document.
const TXMLMesureCategoryDataContainer::TRows& TXMLMesureCategoryDataContainer::Rows() const
{
    const quint64 revision = OwnerDocument() ? OwnerDocument()->Revision() : 0;
    const IOrvDocumentHost* host = OrvDocumentHost();
    const QString templateVersion = host ? host->TemplateVersion() : QString();
    if (FRows.Valid && FRows.Revision == revision && FRows.TemplateVersion == templateVersion)
        return FRows;
    FRows = TRows{revision, templateVersion, true, {}, {}, {}};
    const bool isNew = IsNewConstruction();
    const std::vector<TXMLMesureContainer*> containers = Items();
    for (std::size_t c = 1; c < containers.size(); ++c) {
        const std::vector<TXMLMesure*> measures = containers[c]->Measures();
        if (measures.empty())
            continue;
        // The container's template measure stands for the whole group when its instances are shown
        // as one row.
        TXMLMesure* group = measures.front();
        // A grouped container with instances gives a single row, and any other gives one row per
        // instance: three instances make one row or three. For a new construction, grouped
        // containers give none. A container holding only its template adds nothing either way.
        auto addRows = [&](std::vector<TXMLMesure*>& rows, bool grouped) {
            if (isNew && grouped)
                return;
            if (grouped && measures.size() > 1)
                rows.push_back(group);
            else
                rows.insert(rows.end(), measures.begin() + 1, measures.end());
        };
        addRows(FRows.Rows, group->IsAutomatic());
        // The second list groups by the presence of a unique ID instead of by the automatic flag,
        // so the two lists can differ in length and order of positions.
        const bool byID = group->HasUniqueID();
        addRows(FRows.RowsByID, byID);
        // This list holds single instances and never a group row. A new construction leaves out
        // the containers grouped by identifier.
        if (!(isNew && byID))
            FRows.MeasureRows.insert(FRows.MeasureRows.end(), measures.begin() + 1, measures.end());
    }
    return FRows;
}

namespace
{

// A negative position or one past the end gives none, so callers may probe without asking for the
// count first.
TXMLMesure* RowAt(const std::vector<TXMLMesure*>& Rows, int Position)
{
    return Position >= 0 && Position < static_cast<int>(Rows.size())
               ? Rows[static_cast<std::size_t>(Position)]
               : nullptr;
}

}  // namespace

int TXMLMesureCategoryDataContainer::GetMeasureCount() const
{
    int count = 0;
    const std::vector<TXMLMesureContainer*> containers = Items();
    for (std::size_t c = 1; c < containers.size(); ++c)
        count += containers[c]->MeasureCount();
    return count;
}

// Counts instances one by one, whereas the rows show a group once: an automatic group of three
// adds 3 here and a single row there.
int TXMLMesureCategoryDataContainer::GetAutomaticMeasureCount() const
{
    int count = 0;
    const std::vector<TXMLMesureContainer*> containers = Items();
    for (std::size_t c = 1; c < containers.size(); ++c) {
        const std::vector<TXMLMesure*> measures = containers[c]->Measures();
        for (std::size_t m = 1; m < measures.size(); ++m)
            count += measures[m]->IsAutomatic() ? 1 : 0;
    }
    return count;
}

int TXMLMesureCategoryDataContainer::GetRowCount() const
{
    return static_cast<int>(Rows().Rows.size());
}

int TXMLMesureCategoryDataContainer::GetRowCountByUniqueID() const
{
    return static_cast<int>(Rows().RowsByID.size());
}

// Compares the index each row reports, which need not be its place in the list. GetRow is the one
// that goes by position.
TXMLMesure* TXMLMesureCategoryDataContainer::FindRowByIndex(int Index) const
{
    for (TXMLMesure* row : Rows().Rows)
        if (row->Get_Index() == Index)
            return row;
    return nullptr;
}

TXMLMesure* TXMLMesureCategoryDataContainer::GetRow(int Position) const
{
    return RowAt(Rows().Rows, Position);
}

TXMLMesure* TXMLMesureCategoryDataContainer::GetRowByUniqueID(int Position) const
{
    return RowAt(Rows().RowsByID, Position);
}

TXMLMesure* TXMLMesureCategoryDataContainer::GetMeasureRow(int Position) const
{
    return RowAt(Rows().MeasureRows, Position);
}

bool TXMLMesureCategoryDataContainer::HasAnyImplementation() const
{
    const std::vector<TXMLMesureContainer*> containers = Items();
    for (std::size_t c = 1; c < containers.size(); ++c) {
        const std::vector<TXMLMesure*> measures = containers[c]->Measures();
        for (std::size_t m = 1; m < measures.size(); ++m)
            if (measures[m]->HasImplementation())
                return true;
    }
    return false;
}

// One matching attribute on one instance is enough. The container's template is not examined, so
// its attributes cannot give a match.
bool TXMLMesureCategoryDataContainer::HasMeasureWithAttribute(int ID, const QString& Value,
                                                              std::initializer_list<QStringView> Names) const
{
    const TXMLMesureContainer* container = FindContainer(ID);
    if (!container)
        return false;
    const std::vector<TXMLMesure*> measures = container->Measures();
    for (std::size_t m = 1; m < measures.size(); ++m)
        for (QStringView name : Names)
            if (measures[m]->Attribute(name) == Value)
                return true;
    return false;
}

// Without a target the question is only whether a container exists for the ID, even one holding
// nothing but its template. With a target, an instance must name it in one of the four attributes.
bool TXMLMesureCategoryDataContainer::HasMeasureForTarget(int ID, const QString& TargetID) const
{
    if (TargetID.isEmpty())
        return FindContainer(ID) != nullptr;
    return HasMeasureWithAttribute(ID, TargetID, {u"CVCID", u"ZoneID", u"ChaudiereID", u"RefroidisseurID"});
}

bool TXMLMesureCategoryDataContainer::HasMeasureForZone(int ID, const QString& ZoneID) const
{
    return HasMeasureWithAttribute(ID, ZoneID, {u"ZoneID"});
}

bool TXMLMesureCategoryDataContainer::HasMeasureForCVC(int ID, const QString& CVCID) const
{
    return HasMeasureWithAttribute(ID, CVCID, {u"CVCID"});
}

bool TXMLMesureCategoryDataContainer::HasMeasureForRefroidisseur(int ID, const QString& RefroidisseurID) const
{
    return HasMeasureWithAttribute(ID, RefroidisseurID, {u"RefroidisseurID"});
}

// Unlike HasMeasureForTarget without a target, this asks the container for its measure count, so
// its mere existence is not enough.
bool TXMLMesureCategoryDataContainer::HasMeasures(int ID) const
{
    const TXMLMesureContainer* container = FindContainer(ID);
    return container && container->MeasureCount() > 0;
}

// A new construction reports "0 / 0" and complete without looking at the rows. Otherwise a group
// row counts as one and needs its own costs record: two validated rows out of three give "2 / 3"
// and false.
bool TXMLMesureCategoryDataContainer::GetCostsValidationProgress(QString& Text) const
{
    if (IsNewConstruction())
        return ValidationProgress(0, 0, Text);
    int validated = 0;
    const std::vector<TXMLMesure*>& rows = Rows().Rows;
    for (const TXMLMesure* row : rows)
        validated += IsValidatedRecord(*row, u"CostsValidation") ? 1 : 0;
    return ValidationProgress(validated, static_cast<int>(rows.size()), Text);
}

// Group rows are left out of both numbers: with five rows, two of them groups, and the other three
// validated, the text is "3 / 3" and the answer is true.
bool TXMLMesureCategoryDataContainer::GetSavingsValidationProgress(QString& Text) const
{
    int validated = 0, count = 0;
    for (const TXMLMesure* row : Rows().Rows) {
        // A group's savings come from the simulation.
        if (row->IsTemplateNode())
            continue;
        ++count;
        validated += IsValidatedRecord(*row, u"SavingsValidation") ? 1 : 0;
    }
    return ValidationProgress(validated, count, Text);
}

// ---- building's measures ----

void TXMLMesureCategoryContainer::AddTotals(bool TypeA, double& Elec, double& GazNat, double& Propane,
                                            double& mazout) const
{
    // The figures are added to what the four arguments already hold, so a caller wanting plain
    // totals must set them to 0 first. Without measure data they are left untouched.
    const auto* data = FindChild<TXMLMesureCategoryDataContainer>(u"MesureCategoryData");
    if (!data)
        return;
    auto add = [&](const TXMLMesure& measure) {
        Elec += measure.NumberOf(u"ElectricityR");
        GazNat += measure.NumberOf(u"NaturalGasR");
        Propane += measure.NumberOf(u"PropaneR");
        mazout += measure.NumberOf(u"MazoutR");
    };
    const std::vector<TXMLMesureContainer*> containers = data->Items();
    for (std::size_t c = 1; c < containers.size(); ++c) {
        const std::vector<TXMLMesure*> measures = containers[c]->Measures();
        if (measures.empty())
            continue;
        const TXMLMesure& group = *measures.front();
        // An automatic container contributes the figures stored on its group and its instances are
        // not read, so nothing is counted twice.
        if (group.IsAutomatic()) {
            if (group.IsTypeA() == TypeA)
                add(group);
            continue;
        }
        // The group's type decides for its instances, except for custom measures, which each carry
        // their own.
        const bool groupTypeA = group.IsTypeA();
        for (std::size_t m = 1; m < measures.size(); ++m) {
            const TXMLMesure& measure = *measures[m];
            // A custom measure of a type outside the list joins the other types.
            const bool typeA = measure.IntegerOf(u"ID") == TXMLMesure::CustomMeasureID
                                   ? measure.IntegerOf(u"MesureType") == TXMLMesure::CustomTypeA
                                   : groupTypeA;
            if (typeA == TypeA)
                add(measure);
        }
    }
}

// Types A and B split the figures between them: each group or instance that counts enters exactly
// one of the two totals.
void TXMLMesureCategoryContainer::Get_TotalTypeA(double& Elec, double& GazNat, double& Propane,
                                                 double& mazout) const
{
    AddTotals(true, Elec, GazNat, Propane, mazout);
}

void TXMLMesureCategoryContainer::Get_TotalTypeB(double& Elec, double& GazNat, double& Propane,
                                                 double& mazout) const
{
    AddTotals(false, Elec, GazNat, Propane, mazout);
}

// A null pointer or a node that is not a measure answers false.
bool TXMLMesureCategoryContainer::IsApplied(TXMLNode* Measure)
{
    const auto* measure = dynamic_cast<const TXMLMesure*>(Measure);
    return measure && measure->IsAutomatic();
}
