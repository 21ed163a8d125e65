/*
 * Brings a project document into shape when it is created or upgraded: it drops template sections,
 * applies defaults, fills in missing identifiers and has the root check its values. New
 * identifiers are drawn against a set of those already in use, and each one drawn joins the set.
 * Wherever a NewId function is accepted, an empty one means GenerateUniqueID.
 */
#include "document/programme/project_document_update.h"

#include "document/building/vocation.h"
#include "document/core/template_defaults.h"
#include "document/core/unique_id.h"
#include "document/core/xml_node.h"
#include "document/programme/measure_instances.h"
#include "document/programme/project_record.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_exception.h"

#include <QSet>

namespace
{

// Every "Id" of the building's systems, zones, boilers and chillers.
QSet<QString> IdentifiersIn(TXMLVocation& Building)
{
    // One set covers all these kinds of item, so a zone and a boiler can't be given the same new
    // identifier.
    QSet<QString> used;
    std::vector<TXMLNode*> items = Building.SystemItems(u"CVC");
    for (TXMLNode* zone : Building.ZoneItems())
        items.push_back(zone);
    for (QStringView section : {u"Chaudiere", u"Refroidisseur"})
        for (TXMLNode* item : Building.SystemItems(section))
            items.push_back(item);
    for (TXMLNode* item : items)
        if (const TXMLNode* id = item->FindChildNode(u"Id"); id && !id->Text().isEmpty())
            used.insert(id->Text());
    return used;
}

// Gives the item a fresh identifier when it has none; answers whether it did.
bool GiveIdentifier(TXMLNode& Item, QSet<QString>& Used, const std::function<QString()>& NewId)
{
    // An existing identifier is kept, since other elements may refer to it.
    if (!Item.ChildText(u"Id").isEmpty())
        return false;
    QString id;
    // NewId has to yield an unused text sooner or later, as the loop has no other exit.
    do
        id = NewId ? NewId() : GenerateUniqueID();
    while (Used.contains(id));
    Used.insert(id);
    Item.SetChildText(u"Id", id);
    return true;
}

// The measures of every building: containers from position 1 (the first
// is the template that new containers are copied from), each with its
// template measure and its instances.
std::vector<TXMLNode*> MeasuresIn(TXMLVocationContainer& Root)
{
    // Collected in full before the caller writes any attribute.
    std::vector<TXMLNode*> measures;
    for (TXMLNode* building : Root.ChildElements()) {
        if (!building->HasLocalName(u"VocationItem"))
            continue;
        const TXMLNode* section = building->FindChildNode(u"Mesures");
        const TXMLNode* containers = section ? section->FindChildNode(u"MesureCategoryData") : nullptr;
        const std::vector<TXMLNode*> items =
            containers ? containers->ChildElements() : std::vector<TXMLNode*>();
        for (std::size_t c = 1; c < items.size(); ++c)
            if (const TXMLNode* data = items[c]->FindChildNode(u"Data"))
                for (TXMLNode* measure : data->ChildElements())
                    measures.push_back(measure);
    }
    return measures;
}

}  // namespace

void AssignMissingMeasureIdentifiers(TXMLVocationContainer& Root, const std::function<QString()>& NewId)
{
    // An identifier would turn the user's own measures into generated ones,
    // whose savings come from the simulation and are cleared.
    if (IdentifierMarksAutomaticMeasures(&Root))
        return;
    // The set spans all buildings, so a new identifier is unique among the measures of the whole
    // document.
    const std::vector<TXMLNode*> measures = MeasuresIn(Root);
    QSet<QString> used;
    for (const TXMLNode* measure : measures)
        used.insert(measure->Attribute(u"UniqueID"));
    for (TXMLNode* measure : measures) {
        if (!measure->Attribute(u"UniqueID").isEmpty())
            continue;
        // Identifiers drawn in the same millisecond differ only by their
        // random digits: one already in the document is drawn again.
        QString id;
        do
            id = NewId ? NewId() : GenerateUniqueID();
        while (id.isEmpty() || used.contains(id));
        used.insert(id);
        measure->SetAttribute(u"UniqueID", id);
    }
}

void RemoveTemplateSections(TXMLVocationContainer& Root)
{
    // Only direct children of the root go; the measures inside each building stay.
    for (QStringView tag :
         {u"Mesures", u"Moteur", u"Ressources", u"PrevalidationTemplates", u"RequiredDocumentTemplates"})
        if (TXMLNode* section = Root.FindChildNode(tag))
            Root.DeleteChild(section);
}

// Systems must come before zones: converting a zone's reference copies the system's identifier,
// which would still be empty if the system had not received one.
void AssignMissingIdentifiers(TXMLVocation& Building, const std::function<QString()>& NewId)
{
    QSet<QString> used = IdentifiersIn(Building);
    for (TXMLNode* system : Building.SystemItems(u"CVC"))
        GiveIdentifier(*system, used, NewId);
    // Only a zone that had no identifier is converted. One that has it is taken to refer to its
    // system by identifier already, so a second run doesn't read that reference as a position.
    for (TXMLNode* zone : Building.ZoneItems())
        if (GiveIdentifier(*zone, used, NewId))
            ConvertZoneHVACReference(Building, *zone);
    for (QStringView section : {u"Chaudiere", u"Refroidisseur"})
        for (TXMLNode* item : Building.SystemItems(section))
            GiveIdentifier(*item, used, NewId);
}

// Replaces a position counted from 0 with the identifier of the system there: "2" becomes the Id
// of the third child of the data element. An empty reference stays empty; text that isn't an
// integer, or a position outside the list, throws.
void ConvertZoneHVACReference(TXMLVocation& Building, TXMLNode& Zone)
{
    const QString text = Zone.ChildText(u"CVC");
    if (text.isEmpty())
        return;
    int position = 0;
    if (!TryStrToInt(text, position))
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière valide").arg(text));
    const std::vector<TXMLNode*> systems = Building.ChildNode(u"CVC")->ChildNode(u"Data")->ChildElements();
    if (position < 0 || position >= static_cast<int>(systems.size()))
        throw EOrvException(QStringLiteral("Index de liste hors limites (%1)").arg(position));
    Zone.SetChildText(u"CVC", systems[static_cast<std::size_t>(position)]->ChildText(u"Id"));
}

// The values are checked last, once defaults and identifiers are in place. Only the first building
// receives identifiers here.
void PrepareNewProjectDocument(TXMLVocationContainer& Root, bool PreferNew)
{
    RemoveTemplateSections(Root);
    ApplyTemplateDefaults(Root, PreferNew);
    if (TXMLVocation* first = Root.VocationItem().GetItem(0))
        AssignMissingIdentifiers(*first);
    Root.CheckValues();
}

qint64 OpenedMeasureCount(const TXMLVocationContainer& Root)
{
    // Counts the measures of every container, the first included, unlike MeasuresIn.
    const qint64 measures =
        Root.CountElementsAlong({u"VocationItem", u"Mesures", u"MesureCategoryData", u"*", u"Data", u"*"});
    // A lone building's measures count twice: 300 measures give 600, while 300 spread over two
    // buildings stay 300.
    return Root.CountElementsAlong({u"VocationItem"}) == 1 ? 2 * measures : measures;
}

void CheckOpenedMeasureCount(const TXMLVocationContainer& Root)
{
    const qint64 count = OpenedMeasureCount(Root);
    // A count equal to the limit is still accepted.
    if (count > MaxOpenedMeasures)
        throw EXMLDocumentError(
            QStringLiteral("Le projet compte %1 mesures une fois ouvert, au-delà des %2 que le "
                           "programme peut ouvrir.")
                .arg(count)
                .arg(MaxOpenedMeasures));
}

void UpgradeProjectDocument(TXMLVocationContainer& Root)
{
    AssignMissingMeasureIdentifiers(Root);
    TXMLDerogationList derogations = TXMLNode::As<TXMLProject>(Root.Get_Project())->Get_Derogations();
    // Unused derogations go first, because a single one left in the list would keep the values
    // from being checked below.
    derogations.RemoveUnused();
    if (derogations.Count() == 0)
        Root.CheckValues();
}
