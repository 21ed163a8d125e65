/*
 * Reads and maintains the measures of a building as typed views over its XML nodes. The first
 * "DataItem" of a "Data" list is a template and the ones after it are the real instances, so
 * lookups and counts skip the first entry, and a template answers questions such as hidden or
 * automatic from the instances beside it. Checking runs from the list to its measures: each one
 * finds its building by climbing its ancestors, finds its catalogue entry by ID, then fills
 * missing children and clamps costs and savings. Nothing is cached here; answers are read from the
 * nodes at each call.
 */
#include "document/programme/measure_instances.h"

#include "document/core/document_dialogs.h"
#include "document/core/document_versions.h"
#include "document/core/project_routines.h"
#include "document/core/value_checks.h"
#include "document/programme/measure_catalogue.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"

#include <algorithm>

namespace
{

// CheckValues pads a measure with blank "AddInfo" lines up to this number; a measure that already
// has more keeps them all.
constexpr int MinimumAddInfoLines = 10;

TXMLElementVokelle* ValueElement(const TXMLNode* Node, QStringView Tag)
{
    return Node->FindChild<TXMLElementVokelle>(Tag);
}

// The "Data" list that holds the measure, none outside one.
const TXMLNode* ListOf(const TXMLNode* Measure)
{
    return Measure->ParentNode();
}

// The other measures of a template's list.
std::vector<TXMLMesure*> InstancesBeside(const TXMLMesure* Template)
{
    auto* list = dynamic_cast<const TXMLMesureDataContainer*>(ListOf(Template));
    std::vector<TXMLMesure*> items = list ? list->Items() : std::vector<TXMLMesure*>();
    // The template is the first item, so dropping it leaves the instances. The argument must
    // therefore be a template: for an ordinary instance the result would still contain that
    // instance.
    if (!items.empty())
        items.erase(items.begin());
    return items;
}

// A missing building, "Etude" or "New" element counts as not being new construction.
bool IsNewConstruction(const TXMLNode* Building)
{
    const TXMLNode* study = Building ? Building->FindChildNode(u"Etude") : nullptr;
    const TXMLElementVokelle* isNew = study ? ValueElement(study, u"New") : nullptr;
    return isNew && isNew->ValueAsBoolean(false);
}

}  // namespace

bool IdentifierMarksAutomaticMeasures(const TXMLNode* Root)
{
    const QString version = Root ? detail::MeasureText(Root, u"Version") : QString();
    return CompareDottedVersion(version, QStringLiteral("3.0"), true) == 0;
}

// ---- additional information ----

double TXMLAddInfoContent::DataNumber() const
{
    // A line without "Data" reads as 0, which the code below treats as not filled in.
    const TXMLElementVokelle* data = ValueElement(this, u"Data");
    return data ? data->ValueAsDouble(0) : 0;
}

std::vector<TXMLAddInfoContent*> TXMLAddInfoContentList::Items() const
{
    return FOwner->ChildElementsAs<TXMLAddInfoContent>(u"AddInfo");
}

TXMLAddInfoContent* TXMLAddInfoContentList::Get_Item(int Index) const
{
    return TXMLItems<TXMLAddInfoContent>(FOwner, u"AddInfo").Get_Item(Index);
}

TXMLAddInfoContent* TXMLAddInfoContentList::Add()
{
    return TXMLNode::As<TXMLAddInfoContent>(FOwner->AppendChild(u"AddInfo"));
}

TXMLAddInfoContent* TXMLAddInfoContentList::Insert(int Index)
{
    return TXMLItems<TXMLAddInfoContent>(FOwner, u"AddInfo").Insert(Index);
}

void TXMLAddInfoContentList::Delete(int Index)
{
    FOwner->DeleteChild(Get_Item(Index));
}

TXMLAddInfoContent* TXMLAddInfoContentList::FindOrAdd(const QString& ID)
{
    return FindOrAddNth(ID, 0);
}

// N is zero-based among the lines sharing the ID. The rank advances only on a matching line, and
// when the list runs out it holds the number of matches found.
TXMLAddInfoContent* TXMLAddInfoContentList::FindOrAddNth(const QString& ID, int N)
{
    int rank = 0;
    for (TXMLAddInfoContent* line : Items())
        if (line->Get_ID() == ID && rank++ == N)
            return line;
    TXMLAddInfoContent* added = nullptr;
    // Adds as many lines as are needed to reach rank N and answers the last. With two matches and
    // N = 3, ranks 2 and 3 are added. A negative N finds and adds nothing, and gives null.
    for (; rank <= N; ++rank) {
        added = Add();
        added->Set_ID(ID);
    }
    return added;
}

int TXMLAddInfoContentList::CountOf(const QString& ID) const
{
    const std::vector<TXMLAddInfoContent*> items = Items();
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [&](TXMLAddInfoContent* line) { return line->Get_ID() == ID; }));
}

void TXMLAddInfoContentList::Sort()
{
    std::vector<TXMLAddInfoContent*> items = Items();
    // The sort is stable, so lines that compare equal keep their order; FindOrAddNth depends on
    // that order to tell lines of one ID apart.
    std::stable_sort(items.begin(), items.end(), [](TXMLAddInfoContent* a, TXMLAddInfoContent* b) {
        return CompareAddInfoContentByID(*a, *b) < 0;
    });
    // Relies on a null sibling meaning the end of the owner: moving every line there in sorted
    // order leaves the lines themselves sorted.
    for (TXMLAddInfoContent* line : items)
        FOwner->MoveChildBefore(line, nullptr);
}

// ---- measure ----

TXMLNodeFactory TXMLMesure::FactoryFor(QStringView tag) const
{
    // "AddInfo" children have to be created as TXMLAddInfoContent, because the line list looks
    // them up by that type.
    return tag == u"AddInfo" ? &TXMLNodeFactoryOf<TXMLAddInfoContent> : TXMLNode::FactoryFor(tag);
}

// The default covers both a missing element and one whose value does not read as a number.
double TXMLMesure::NumberOf(QStringView Tag, double Default) const
{
    const TXMLElementVokelle* element = ValueElement(this, Tag);
    return element ? element->ValueAsDouble(Default) : Default;
}

int TXMLMesure::IntegerOf(QStringView Tag, int Default) const
{
    const TXMLElementVokelle* element = ValueElement(this, Tag);
    return element ? element->ValueAsInteger(Default) : Default;
}

QString TXMLMesure::TextOf(QStringView Tag) const
{
    const TXMLElementVokelle* element = ValueElement(this, Tag);
    return element ? element->ValueAsString(QString()) : QString();
}

// Compares identity with the first "DataItem" of the parent, so position alone makes a template. A
// measure without a parent is not one.
bool TXMLMesure::IsTemplateNode() const
{
    const TXMLNode* list = ListOf(this);
    return list && list->FindChildNode(u"DataItem") == this;
}

bool TXMLMesure::Get_Hide() const
{
    if (!IsTemplateNode())
        return detail::MeasureBoolean(this, u"Hide", false);
    const std::vector<TXMLMesure*> others = InstancesBeside(this);
    // A template follows its first instance, and is hidden when it has none. The call goes one
    // level deep only, since that instance is not a template.
    return others.empty() || others.front()->Get_Hide();
}

TXMLNode* TXMLMesure::GetVocation() const
{
    // DataItem < Data < MesureCategoryDataItem < MesureCategoryData < Mesures < building.
    TXMLNode* node = const_cast<TXMLMesure*>(this);
    // Climbs exactly five levels and stops early at a missing parent, so a detached measure gives
    // null and callers must allow for it.
    for (int level = 0; node && level < 5; ++level)
        node = node->ParentNode();
    return node;
}

TXMLMesureItem* TXMLMesure::GetCatalogueItem() const
{
    const TXMLMesuresContainer* catalogue = TemplateCatalogue();
    // The mask clears the sign bit, so an ID stored with that bit set still finds its entry:
    // 0x8000200B, negative as an int, looks up 0x200B, which is 8203.
    return catalogue ? catalogue->FindByID(IntegerOf(u"ID") & 0x7FFFFFFF) : nullptr;
}

bool TXMLMesure::IsTypeA() const
{
    // A custom measure carries its own type, so it is settled before the catalogue is consulted.
    // For the others, a missing catalogue or entry means not type A.
    if (IntegerOf(u"ID") == CustomMeasureID)
        return IntegerOf(u"MesureType") == CustomTypeA;
    const TXMLMesureItem* item = GetCatalogueItem();
    return item && QString::compare(item->Get_Nature(), QStringLiteral("A"), Qt::CaseInsensitive) == 0;
}

bool TXMLMesure::IsAutomatic() const
{
    return IsAutomaticWith(CheckContext().ByUniqueID);
}

// The caller chooses the mark: a non-empty unique ID or the Auto flag. A template's own marks are
// ignored; it is automatic as soon as one of its instances is.
bool TXMLMesure::IsAutomaticWith(bool byUniqueID) const
{
    auto own = [byUniqueID](const TXMLMesure& measure) {
        return byUniqueID ? !measure.Get_UniqueID().isEmpty() : measure.Get_Auto();
    };
    if (!IsTemplateNode())
        return own(*this);
    const std::vector<TXMLMesure*> others = InstancesBeside(this);
    return std::any_of(others.begin(), others.end(), [&](const TXMLMesure* m) { return own(*m); });
}

// Unlike IsAutomatic, this looks at the unique ID whatever the document version.
bool TXMLMesure::HasUniqueID() const
{
    if (!IsTemplateNode())
        return !Get_UniqueID().isEmpty();
    const std::vector<TXMLMesure*> others = InstancesBeside(this);
    return std::any_of(others.begin(), others.end(),
                       [](const TXMLMesure* m) { return !m->Get_UniqueID().isEmpty(); });
}

bool TXMLMesure::Delete(bool Confirm)
{
    if (Confirm &&
        ShowMessageDlg(
            QStringLiteral("Confirmez-vous la suppression de « %1 » ?").arg(TextOf(u"DisplayName")),
            TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    TXMLNode* list = ParentNode();
    if (!list)
        return false;
    // The measure removes itself from its list here, so no member is touched afterwards and a
    // caller must drop its pointer once true is returned.
    list->DeleteChild(this);
    return true;
}

bool TXMLMesure::HasImplementation() const
{
    return !TextOf(u"Implementation").trimmed().isEmpty();
}

QString TXMLMesure::GetEnergySavingsText() const
{
    // Automatic measures show a blank text rather than a sum of their savings fields.
    if (IsAutomatic())
        return {};
    const double total =
        NumberOf(u"ElectricityR") + NumberOf(u"NaturalGasR") + NumberOf(u"MazoutR") + NumberOf(u"PropaneR");
    return FormatFloat(QStringLiteral("#,###,##0"), total, gUserFormatSettings);
}

QString TXMLMesure::GetCostsEETotalText() const
{
    // Only the template of an automatic measure shows a total; an instance gives an empty text.
    if (!IsTemplateNode() || !IsAutomatic())
        return {};
    return FormatFloat(QStringLiteral("#,###,##0.00"), NumberOf(u"CostsEETotal"), gUserFormatSettings);
}

// Removes unfilled lines whose ID occurs more than once. Going backwards and recounting after each
// deletion keeps at least one line per ID: data 0, 0, 0 leaves the first line, while 5, 0, 0
// leaves the 5.
void TXMLMesure::CleanAddInfo()
{
    const std::vector<TXMLAddInfoContent*> lines = FAddInfo.Items();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if ((*line)->DataNumber() == 0 && FAddInfo.CountOf((*line)->Get_ID()) > 1)
            DeleteChild(*line);
}

void TXMLMesure::SumAddInfoCosts()
{
    const TXMLMesureItem* item = GetCatalogueItem();
    auto* definitions =
        item ? item->FindChild<TXMLAdditionalInformationContainer>(u"AdditionalInformations") : nullptr;
    // Without definitions the costs are left as they stand instead of being reset to zero.
    if (!definitions || definitions->Items().empty())
        return;
    double equipment = 0, installation = 0;
    for (TXMLAddInfoContent* line : FAddInfo.Items()) {
        // Lines whose ID the catalogue entry does not define are left out. Defined lines with
        // equipment 100 and 50 and installation 20 and 10 give 150, 30 and a total of 180.
        if (!definitions->FindByID(line->Get_ID()))
            continue;
        if (const TXMLElementVokelle* costs = ValueElement(line, u"EquipmentCosts"))
            equipment += costs->ValueAsDouble(0);
        if (const TXMLElementVokelle* costs = ValueElement(line, u"InstallationCosts"))
            installation += costs->ValueAsDouble(0);
    }
    Get_EquipmentCostsEE()->Set_ValueDouble(equipment);
    Get_InstallationCostsEE()->Set_ValueDouble(installation);
    Get_CostsEETotal()->Set_ValueDouble(equipment + installation);
}

int TXMLMesure::GetFilledAddInfoCount() const
{
    const std::vector<TXMLAddInfoContent*> lines = FAddInfo.Items();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [](TXMLAddInfoContent* line) { return line->DataNumber() != 0; }));
}

// Index counts filled lines only, in step with GetFilledAddInfoCount: for data 0, 7, 0, 3 the
// count is 2 and index 1 gives the line holding 3. An index out of range gives null.
TXMLAddInfoContent* TXMLMesure::GetFilledAddInfo(int Index) const
{
    int rank = 0;
    for (TXMLAddInfoContent* line : FAddInfo.Items())
        if (line->DataNumber() != 0 && rank++ == Index)
            return line;
    return nullptr;
}

// Collects the facts about the building that checking depends on. With no building, the context is
// not new construction but is simulated, since an absent "NoSim" reads as 0.
TXMLMesure::TCheckContext TXMLMesure::CheckContext() const
{
    const TXMLNode* building = GetVocation();
    TCheckContext context;
    context.NewConstruction = IsNewConstruction(building);
    // A simulated building's generated measures take their savings from the
    // simulation.
    context.Simulated = (building ? detail::MeasureInteger(building, u"NoSim", 0) : 0) == 0;
    // The document counts generated measures by their identifier.
    context.ByUniqueID = IdentifierMarksAutomaticMeasures(building ? building->ParentNode() : nullptr);
    return context;
}

void TXMLMesure::CheckValues()
{
    CheckValues(CheckContext());
}

void TXMLMesure::CheckValues(const TCheckContext& Context)
{
    const TXMLMesureItem* item = GetCatalogueItem();
    auto* definitions =
        item ? item->FindChild<TXMLAdditionalInformationContainer>(u"AdditionalInformations") : nullptr;
    const std::vector<TXMLAdditionalInformation*> defined =
        definitions ? definitions->Items() : std::vector<TXMLAdditionalInformation*>();
    // The lines are gathered once (FindOrAdd would walk them per
    // definition), and only counted when no definition is to be matched.
    std::vector<TXMLAddInfoContent*> lines;
    std::size_t lineCount = 0;
    if (defined.empty())
        lineCount = static_cast<std::size_t>(ChildElementCountNamed(u"AddInfo"));
    else
        lines = FAddInfo.Items();
    if (item) {
        // The catalogue's name only fills a blank, so a name already given survives, whereas the
        // line captions below are overwritten at every check.
        if (TextOf(u"DisplayName").isEmpty())
            Get_DisplayName()->Set_Value(item->Get_DisplayName());
        for (TXMLAdditionalInformation* definition : defined) {
            const QString id = definition->Get_ID();
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](TXMLAddInfoContent* l) { return l->Get_ID() == id; });
            TXMLAddInfoContent* found = line != lines.end() ? *line : nullptr;
            if (!found) {
                found = FAddInfo.Add();
                found->Set_ID(id);
                // The new line joins the gathered ones so that a later definition with the same ID
                // reuses it and the padding count includes it.
                lines.push_back(found);
            }
            found->Get_Caption()->Set_Value(definition->Get_Caption());
        }
    }
    if (!defined.empty())
        lineCount = lines.size();
    // Three existing lines get seven blank ones; ten or more get none.
    for (auto count = lineCount; count < MinimumAddInfoLines; ++count)
        FAddInfo.Add()->Get_Caption()->Set_Value(QString());

    // In new construction both bounds are 0, which leaves no room for any cost; otherwise costs
    // are only kept from going below zero.
    const double highestCost = Context.NewConstruction ? 0 : NoUpperBound;
    ClampElementValue(*Get_EquipmentCostsEE(), false, 0, 0, highestCost);
    ClampElementValue(*Get_InstallationCostsEE(), false, 0, 0, highestCost);
    // Computed after the clamping, so the stored total agrees with the two costs as corrected.
    Get_CostsEETotal()->Set_ValueDouble(Get_EquipmentCostsEE()->Get_ValueDouble() +
                                        Get_InstallationCostsEE()->Get_ValueDouble());

    // Generated measures of a simulated building have their own savings held at 0; all others may
    // take any value, negative included.
    const bool fromSimulation = IsAutomaticWith(Context.ByUniqueID) && Context.Simulated;
    for (TXMLElementVokelle* savings : {Get_ElectricityR(), Get_NaturalGasR(), Get_PropaneR(), Get_MazoutR()})
        ClampElementValue(*savings, false, 0, fromSimulation ? 0 : NoLowerBound,
                          fromSimulation ? 0 : NoUpperBound);

    // Only missing elements are appended, so texts already present are untouched.
    for (QStringView tag :
         {u"SpecFieldEffect1", u"SpecFieldEffect2", u"SpecFieldCaption1", u"SpecFieldCaption2",
          u"SpecSubject", u"SpecMessage", u"EconoFieldEffect1", u"EconoFieldEffect2", u"EconoFieldCaption1",
          u"EconoFieldCaption2", u"EconoMessage"})
        if (!HasChildElement(tag))
            AppendChild(tag);
    for (TXMLElementVokelle* text : {Get_CostsComment(), Get_EnergyComment(), Get_Implementation()})
        text->Set_Value(text->ValueAsString(QString()));
    // Only a blank revision mark is set to 0; an existing one is kept.
    if (detail::MeasureText(this, u"RevisionValidate").isEmpty())
        Set_RevisionValidate(0);
}

// ---- lists ----

std::vector<TXMLMesure*> TXMLMesureDataContainer::Items() const
{
    return ChildElementsAs<TXMLMesure>(ItemTagName());
}

void TXMLMesureDataContainer::CheckValues()
{
    // An empty list gets one measure, which becomes its template; the lookups and counts below
    // assume that first entry.
    if (Count() == 0)
        Add();
    for (TXMLMesure* measure : Items())
        measure->CheckValues();
}

TXMLMesure* TXMLMesureDataContainer::FindByIndex(int Index) const
{
    // The search starts at 1 to pass over the template. The first match wins, and null means none.
    const std::vector<TXMLMesure*> items = Items();
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i]->Get_Index() == Index)
            return items[i];
    return nullptr;
}

TXMLMesure* TXMLMesureDataContainer::FindByDisplayName(const QString& Name) const
{
    // The template is skipped here too, so its name never matches.
    const std::vector<TXMLMesure*> items = Items();
    for (std::size_t i = 1; i < items.size(); ++i)
        if (SameTextWithoutSectionMark(items[i]->TextOf(u"DisplayName"), Name))
            return items[i];
    return nullptr;
}

int TXMLMesureContainer::CatalogueID() const
{
    const TXMLElementVokelle* id = FindChild<TXMLElementVokelle>(u"ID");
    return id ? id->ValueAsInteger(0) : 0;
}

// The template is included, at the front; a missing "Data" gives an empty vector.
std::vector<TXMLMesure*> TXMLMesureContainer::Measures() const
{
    const auto* data = FindChild<TXMLMesureDataContainer>(u"Data");
    return data ? data->Items() : std::vector<TXMLMesure*>();
}

TXMLMesure* TXMLMesureContainer::TemplateMeasure() const
{
    const TXMLNode* data = FindChildNode(u"Data");
    return data ? As<TXMLMesure>(data->FindChildNode(u"DataItem")) : nullptr;
}

int TXMLMesureContainer::MeasureCount() const
{
    // Leaves out the template: four items count as 3. The size is made signed before subtracting,
    // so an empty list gives -1, raised to 0, rather than a huge unsigned number.
    return std::max(0, static_cast<int>(Measures().size()) - 1);
}
