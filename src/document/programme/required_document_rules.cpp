/*
 * Decides which supporting documents a project must supply and records the answer in its document
 * tree as names, descriptions and visible flags. BuildRequiredDocuments finds the project and its
 * first building, reads the number lists of the templates, then hides all documents and shows
 * again those whose conditions hold. Document 5000 branches off to BuildMeasureDocuments, which
 * adds documents for the measures found in the catalogue. The lists must be parsed before the
 * build, because each template's conditions are looked up in the parsed map.
 */
#include "document/programme/required_document_rules.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/document_navigation.h"
#include "document/core/project_routines.h"
#include "document/core/xml_element_vokelle.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_categories.h"
#include "document/programme/measure_fields.h"
#include "document/programme/measure_instances.h"
#include "document/programme/project_document_update.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/required_documents.h"

#include <QList>

#include <unordered_map>
#include <vector>

namespace
{

// ---- reading the project without adding to it ----

// A plain element (an item whose class is not installed) reads as missing.
const TXMLElementVokelle* ValueOf(const TXMLNode* Owner, QStringView Tag)
{
    return Owner ? dynamic_cast<const TXMLElementVokelle*>(Owner->FindChildNode(Tag)) : nullptr;
}

// A missing element and a stored 0 give the same answer, so callers cannot tell them apart.
double DoubleOf(const TXMLNode* Owner, QStringView Tag)
{
    const TXMLElementVokelle* value = ValueOf(Owner, Tag);
    return value ? value->ValueAsDouble(0) : 0;
}

bool BooleanOf(const TXMLNode* Owner, QStringView Tag)
{
    const TXMLElementVokelle* value = ValueOf(Owner, Tag);
    return value && value->ValueAsBoolean(false);
}

// Items 1 to the last of a list (item 0 is the template); none without it.
std::vector<TXMLNode*> ItemsAfterFirst(const TXMLNode* List)
{
    std::vector<TXMLNode*> items = List ? List->ChildElements() : std::vector<TXMLNode*>{};
    // Erasing the first item of an empty vector is undefined, hence the test. A list holding just
    // its template gives an empty result.
    if (!items.empty())
        items.erase(items.begin());
    return items;
}

// A null owner gives null, so lookups can be chained: Child(Child(Building, u"CVC"), u"Data") ends
// as null when either level is absent.
const TXMLNode* Child(const TXMLNode* Owner, QStringView Tag)
{
    return Owner ? Owner->FindChildNode(Tag) : nullptr;
}

std::vector<TXMLNode*> SystemsOf(const TXMLVocation* Building)
{
    return ItemsAfterFirst(Child(Child(Building, u"CVC"), u"Data"));
}

// The comparison is exact, with no tolerance, and a system without the element is compared as 0.
bool DiffersFromDefaultPressure(TXMLNode* System, IOrvRequiredDocumentFacts& Facts)
{
    return DoubleOf(System, u"CVCCentralStaticPressure") != Facts.GetDefaultStaticPressure(System);
}

// ---- the build ----

// A list that states something: "12-10" stands for no number and so
// matches nothing, while an empty text sets no condition.
struct TParsedList
{
    bool Stated = false;
    QList<int> Numbers;

    void Parse(const QString& Text)
    {
        Stated = !Text.trimmed().isEmpty();
        ParseIntegerRanges(Text, Numbers);
    }
    // With "10-12,20", the numbers 11 and 20 are admitted and 13 is not. With blank text Stated is
    // false and every number is admitted.
    bool Admits(int Number) const { return !Stated || Numbers.contains(Number); }
};

struct TParsedLists
{
    TParsedList Vocations;
    TParsedList NiveauService;
};

// One run over one building. The project, the building and the facts are held by reference and
// must outlive the object. ParseLists has to run before Build.
class TRequiredDocumentBuild
{
public:
    TRequiredDocumentBuild(TXMLVocationContainer& Root, TXMLVocation& Building,
                           IOrvRequiredDocumentFacts& Facts, const TXMLMesuresContainer* Catalogue)
        : FRoot(Root), FBuilding(Building), FStudy(Child(&Building, u"Etude")), FFacts(Facts),
          FCatalogue(Catalogue)
    {
    }

    // Every list of every template read first, so that a list that cannot
    // be read leaves the documents as they were.
    void ParseLists(const TXMLRequiredDocumentTemplates& Templates)
    {
        // A stack of pending lists replaces recursion. The order of visits does not matter, since
        // the results are keyed by the template's address; the templates must therefore stay in
        // place until Build is done.
        std::vector<const TXMLRequiredDocumentTemplates*> pending{&Templates};
        while (!pending.empty()) {
            const TXMLRequiredDocumentTemplates* templates = pending.back();
            pending.pop_back();
            for (const TXMLRequiredDocumentTemplate* item : templates->Get_TemplateList().Items()) {
                TParsedLists& lists = FLists[item];
                lists.Vocations.Parse(item->Get_Vocations());
                lists.NiveauService.Parse(item->Get_NiveauService());
                if (const TXMLRequiredDocumentTemplates* nested = item->FindRequiredDocumentTemplates())
                    pending.push_back(nested);
            }
        }
    }

    void Build(const TXMLRequiredDocumentTemplates& Templates, TXMLRequiredDocuments& Documents)
    {
        // Everything is hidden first, so a document left from an earlier build whose template no
        // longer exists stays hidden.
        Documents.HideAll();
        for (const TXMLRequiredDocumentTemplate* item : Templates.Get_TemplateList().Items()) {
            // ItemByID adds the document when the number is new and otherwise returns the existing
            // one. Only name, description and visibility are then written, which keeps the user's
            // confirmation and comments.
            TXMLRequiredDocument* document = Documents.ItemByID(item->Get_ID());
            document->Set_Name(item->Get_Name());
            document->Set_Description(item->Get_Description());
            document->Set_Visible(IsAskedFor(*item, *document));
            // Sub-documents are judged by their own conditions, whatever the answer was for the
            // document that holds them.
            if (const TXMLRequiredDocumentTemplates* nested = item->FindRequiredDocumentTemplates();
                nested && nested->Get_TemplateList().Count() > 0)
                Build(*nested, *document->Get_RequiredDocuments());
        }
    }

private:
    bool IsNew() const { return BooleanOf(FStudy, u"New"); }

    // Each condition is asked only while the document is still asked for.
    bool IsAskedFor(const TXMLRequiredDocumentTemplate& Template, TXMLRequiredDocument& Document)
    {
        // at() throws std::out_of_range for a template that ParseLists has not seen.
        const TParsedLists& lists = FLists.at(&Template);
        const bool isNew = IsNew();
        const int kind = detail::MeasureInteger(&FBuilding, u"Index", 0);
        // Just one of the two flags counts, according to the kind of project. A template with both
        // at their default of false is never asked for.
        if (IfThenInt(isNew, Template.Get_InNew(), Template.Get_InExisting()) == 0)
            return false;
        // Only the value 2 means completed; a missing element or another value falls under
        // InWorkNotCompleted.
        const TXMLElementVokelle* workState = ValueOf(FStudy, u"WorkIsComplete");
        const bool workComplete = workState && workState->Get_ValueInteger() == 2;
        if (!(workComplete ? Template.Get_InWorkCompleted() : Template.Get_InWorkNotCompleted()))
            return false;
        // Both lists must admit the project. With Vocations "10-12", a building of kind 11 goes on
        // to the service level, while kind 13 is refused at once.
        if (!lists.Vocations.Admits(kind) || !lists.NiveauService.Admits(ServiceLevel()))
            return false;
        // Kinds from 50 up take the area stored in the study, lower kinds the area of the zones.
        // Reaching the minimum is enough: a minimum of 500 with an area of 500 passes, since 500 >
        // 500 is false.
        if (const double minimum = Template.Get_MinArea(); minimum > 0) {
            const double area =
                kind >= 50 ? DoubleOf(FStudy, u"TotalArea") : FFacts.GetTotalZoneArea(FBuilding);
            if (minimum > area)
                return false;
        }
        // A study without this total reads as 0 and so fails any positive minimum, as it does for
        // the financial aid below.
        if (const double minimum = Template.Get_MinAnnualElectricSavings();
            minimum > 0 && minimum > DoubleOf(FStudy, u"TotalNetElectricSaving"))
            return false;
        if (const double minimum = Template.Get_MinFinancialAid();
            minimum > 0 && minimum > DoubleOf(FStudy, u"TotalFinancialAid"))
            return false;
        const bool fromLunap = BooleanOf(&FBuilding, u"FromLunap");
        if (Template.Get_LunapOnly() && !fromLunap)
            return false;
        // These rules are reached only once the common conditions hold. That matters for 5000,
        // whose rule writes measure documents into the project as it answers.
        switch (Document.Get_ID()) {
        case 200:
        case 400:
        case 500:
            // New construction passes regardless of the data's source; an existing building passes
            // only when FromLunap is false.
            return isNew || !fromLunap;
        case 1700:
            // The whole project is passed on, because the ventilation rule also looks at the
            // second building.
            return FFacts.HasExploitationCategory(FBuilding) && HasVentilationChange(FRoot, FFacts);
        case 5000:
            return BuildMeasureList(Document);
        default:
            return true;
        }
    }

    // The level is read from the project's record, not from the building. When absent it is 0,
    // which passes an empty list or one that contains 0.
    int ServiceLevel() const
    {
        const TXMLElementVokelle* level =
            ValueOf(Child(Child(&FRoot, u"Project"), u"Velta"), u"NiveauService");
        return level ? level->ValueAsInteger(0) : 0;
    }

    // Hidden without measures; otherwise visible, with the measures'
    // documents under it.
    bool BuildMeasureList(TXMLRequiredDocument& Document)
    {
        const auto* measures =
            dynamic_cast<const TXMLMesureCategoryContainer*>(Child(&FBuilding, u"Mesures"));
        const auto* rows =
            measures ? measures->FindChild<TXMLMesureCategoryDataContainer>(u"MesureCategoryData") : nullptr;
        if (!rows || rows->GetRowCount() <= 0)
            return false;
        // The answer rests on the rows alone: the document is shown even when no measure has
        // documents in the catalogue, or when there is no catalogue.
        BuildMeasureDocuments(*Document.Get_RequiredDocuments(), FBuilding, FCatalogue);
        return true;
    }

    TXMLVocationContainer& FRoot;
    TXMLVocation& FBuilding;
    const TXMLNode* FStudy;
    IOrvRequiredDocumentFacts& FFacts;
    const TXMLMesuresContainer* FCatalogue;
    std::unordered_map<const TXMLRequiredDocumentTemplate*, TParsedLists> FLists;
};

// The catalogue of the nearest document root above the templates.
const TXMLMesuresContainer* CatalogueAbove(const TXMLNode& Templates)
{
    // The catalogue comes from the tree the templates stand in, as a project loses its own
    // "Mesures" section when it is made from the template. The first container met ends the climb:
    // if it has no usable catalogue the result is null and no container further up is tried.
    for (const TXMLNode* node = Templates.ParentNode(); node; node = node->ParentNode())
        if (dynamic_cast<const TXMLVocationContainer*>(node))
            return dynamic_cast<const TXMLMesuresContainer*>(node->FindChildNode(u"Mesures"));
    return nullptr;
}

}  // namespace

// ---- facts from the building's sections ----

double TOrvSectionRequiredDocumentFacts::GetTotalZoneArea(TXMLVocation& Building)
{
    auto* zones = dynamic_cast<IXMLZoneCategoryContainer*>(Building.FindChildNode(u"Zones"));
    // A "Zones" section without the zone interface counts as area 0, which fails any positive
    // MinArea for kinds below 50.
    return zones ? zones->GetTotalZoneArea() : 0;
}

bool TOrvSectionRequiredDocumentFacts::HasExploitationCategory(TXMLVocation& Building)
{
    return Building.HasExploitationZones();
}

bool TOrvSectionRequiredDocumentFacts::HasExploitationOption(TXMLVocation& Building, TXMLNode* Category)
{
    return Building.Get_Zones()->HasExploitationOption(Category);
}

namespace
{

// Climbs two levels, from the system to its "Data" list and from there to the section. A null or
// detached system gives null.
IXMLCVCContainer* SectionOfSystem(TXMLNode* System)
{
    TXMLNode* list = System ? System->ParentNode() : nullptr;
    return dynamic_cast<IXMLCVCContainer*>(list ? list->ParentNode() : nullptr);
}

}  // namespace

double TOrvSectionRequiredDocumentFacts::GetDefaultStaticPressure(TXMLNode* System)
{
    IXMLCVCContainer* section = SectionOfSystem(System);
    // Without a section the default is 0, so DiffersFromDefaultPressure takes any other pressure
    // for a change.
    return section ? section->GetDefaultStaticPressure(System) : 0;
}

bool TOrvSectionRequiredDocumentFacts::ServesOnlyExploitationZones(TXMLNode* System)
{
    IXMLCVCContainer* section = SectionOfSystem(System);
    return section && section->ServesOnlyExploitationZones(System);
}

// ---- rules ----

bool HasVentilationChange(TXMLVocationContainer& Root, IOrvRequiredDocumentFacts& Facts)
{
    TXMLVocation* reference = Root.VocationItem().GetItem(0);
    if (!reference)
        return false;
    const bool isNew = BooleanOf(Child(reference, u"Etude"), u"New");

    for (TXMLNode* system : SystemsOf(reference)) {
        if (!DiffersFromDefaultPressure(system, Facts))
            continue;
        // In new construction the system is judged alone. In an existing building a reference
        // system without a twin does not count.
        if (isNew) {
            if (Facts.ServesOnlyExploitationZones(system))
                return true;
        } else if (TXMLNode* twin = FindCompanionCVC(system)) {
            // Only the zones of the twin are asked about; its own static pressure plays no part.
            if (Facts.ServesOnlyExploitationZones(system) && Facts.ServesOnlyExploitationZones(twin))
                return true;
        }
    }

    if (!isNew) {
        // Only proposed systems without a twin are taken here, since a pair is judged above by the
        // pressure of its reference system. A null second building gives no systems.
        for (TXMLNode* system : SystemsOf(Root.VocationItem().GetItem(1)))
            if (!FindCompanionCVC(system) && DiffersFromDefaultPressure(system, Facts) &&
                Facts.ServesOnlyExploitationZones(system))
                return true;
    }

    // Pressures gave no answer, so the fresh air of the reference building's zones is compared.
    // The template category and the template zone of each category are skipped.
    for (TXMLNode* category : ItemsAfterFirst(Child(Child(reference, u"Zones"), u"ZoneCategoryData"))) {
        if (!Facts.HasExploitationOption(*reference, category))
            continue;
        for (TXMLNode* zone : ItemsAfterFirst(Child(category, u"Data"))) {
            const double newAir = DoubleOf(zone, u"ZonesNewAir");
            // At a density of 20, a zone with fresh air 8 and a rate per occupant of 8 is
            // unchanged, while fresh air 10 is a change. At 10000 the rate per surface is compared
            // instead. A missing density reads as 0 and selects the rate per occupant.
            const QStringView rate = DoubleOf(zone, u"ZonesOccupationDensity") < 10000
                                         ? u"ZonesNewAirPerOccupant"
                                         : u"ZonesNewAirPerSurface";
            if (DoubleOf(zone, rate) != newAir)
                return true;
        }
    }
    return false;
}

void BuildMeasureDocuments(TXMLRequiredDocuments& Documents, TXMLVocation& Building,
                           const TXMLMesuresContainer* Catalogue)
{
    const auto* measures = dynamic_cast<const TXMLMesureCategoryContainer*>(Child(&Building, u"Mesures"));
    const auto* data =
        measures ? measures->FindChild<TXMLMesureCategoryDataContainer>(u"MesureCategoryData") : nullptr;
    // Leaves before anything is written, so no identifiers are assigned and measure documents
    // already present stay as they are.
    if (!data || !Catalogue)
        return;
    // Measures of older documents may lack an identifier: without one they
    // would share one document and its confirmation. They get theirs as on
    // opening, before the list groups them.
    if (auto* root = dynamic_cast<TXMLVocationContainer*>(Building.ParentNode()))
        AssignMissingMeasureIdentifiers(*root);
    // The rows are taken first: every document written changes the project,
    // and the list would be made again for each row.
    std::vector<TXMLMesure*> rows;
    for (int i = 0; i < data->GetRowCount(); ++i)
        rows.push_back(data->GetRow(i));

    // The documents found by identifier once, the first of each as the
    // lookup by identifier answers.
    std::unordered_map<QString, TXMLRequiredDocument*> byUID;
    for (TXMLRequiredDocument* document : Documents.Get_ItemList().Items())
        byUID.try_emplace(document->Get_UID(), document);

    for (TXMLMesure* measure : rows) {
        const TXMLMesureItem* item = Catalogue->FindByID(measure->IntegerOf(u"ID"));
        const TXMLRequiredDocumentTemplates* templates =
            item ? item->FindChild<TXMLRequiredDocumentTemplates>(u"RequiredDocumentTemplates") : nullptr;
        // A measure that is unknown to the catalogue or lists no documents is skipped. A document
        // it had from an earlier build is not shown again, so it stays as HideAll left it.
        if (!templates || templates->Get_TemplateList().Count() == 0)
            continue;
        const QString uniqueID = measure->Get_UniqueID();

        // The map gives a null entry for a new identifier. Holding it by reference stores the
        // added document in the map at once, so a later measure with the same identifier reuses
        // it.
        TXMLRequiredDocument*& document = byUID[uniqueID];
        if (!document) {
            document = Documents.Get_ItemList().Add();
            document->Set_UID(uniqueID);
        }
        QString name = measure->TextOf(u"DisplayName");
        if (BooleanOf(measure, u"AddCategoryName")) {
            const TXMLNode* list = measure->ParentNode();
            // The category stands two levels above the measure, with the list of measures between
            // them. A category shown as "Chauffage" turns the name "Pompe" into "Pompe -
            // Chauffage".
            const TXMLNode* category = list ? list->ParentNode() : nullptr;
            const TXMLElementVokelle* id = ValueOf(category, u"ID");
            name += QStringLiteral(" - ") + (id ? id->Get_NameDisplay() : QString());
        }
        document->Set_Name(name);
        document->Set_Visible(true);

        TXMLRequiredDocuments* own = document->Get_RequiredDocuments();
        for (const TXMLRequiredDocumentTemplate* t : templates->Get_TemplateList().Items()) {
            // The number is looked up within this measure's own document, so two measures can ask
            // for the same number and be confirmed separately. Only the top level of the
            // catalogue's templates is copied; their nested templates are not followed.
            TXMLRequiredDocument* sub = own->ItemByID(t->Get_ID());
            sub->Set_Name(t->Get_Name());
            sub->Set_Description(t->Get_Description());
            sub->Set_UID(uniqueID);
            sub->Set_Visible(true);
        }
    }
}

void TXMLRequiredDocumentTemplates::BuildRequiredDocuments(TXMLRequiredDocuments* Documents,
                                                           IOrvRequiredDocumentFacts* Facts)
{
    if (!Documents) {
        const IOrvDocumentHost* host = OrvDocumentHost();
        auto* project = dynamic_cast<TXMLVocationContainer*>(host ? host->OpenProjectRoot() : nullptr);
        if (!project)
            return;
        Documents = As<TXMLRequiredDocuments>(project->Get_RequiredDocuments());
    }
    // The project is found from the documents, not from the templates, as the two may stand in
    // different trees.
    TXMLVocationContainer* root = Documents->Get_Root();
    TXMLVocation* building = root ? root->VocationItem().GetItem(0) : nullptr;
    if (!building)
        throw EOrvException(QStringLiteral("Le document n'a pas de bâtiment de référence"));
    // Declared before the build object, which keeps a reference to it when the caller gives no
    // facts.
    TOrvSectionRequiredDocumentFacts sectionFacts;
    TRequiredDocumentBuild build(*root, *building, Facts ? *Facts : sectionFacts, CatalogueAbove(*this));
    // A list that cannot be read raises here, before Build hides the first document.
    build.ParseLists(*this);
    build.Build(*this, *Documents);
}
