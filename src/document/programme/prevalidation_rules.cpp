/*
 * Turns the review templates into results on the items of a project. Prevalidate resets the
 * template checks' items, then Evaluate walks the templates, pairs each with an item by ID, copies
 * the template's texts onto it and lets RunPrevalidationRule choose the rule for that ID. The
 * rules read their figures from the document root or its first building and write the verdict, and
 * some rebuild the description with the figure found. Texts therefore have to be copied before a
 * rule runs, or they would overwrite what it wrote. Nested templates are evaluated before their
 * parent's own rule.
 */
#include "document/programme/prevalidation_rules.h"

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/project_routines.h"
#include "document/programme/energy_history.h"
#include "document/programme/measure_categories.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/prevalidation_templates.h"
#include "framework/base/number_format.h"

#include <QHash>

#include <array>
#include <vector>

const QString NegativeSavingsSolution = QStringLiteral(
    "Vérifier le total des économies d'énergie présentées dans la mesure saisie manuellement de l'onglet "
    "II-2."
    "Cochez la case \"Ne s'applique pas à mon projet\" si vous désirez présenter une mesure d'efficacité "
    "énergétique avec des économies d'énergie totales négatives."
    "Lorsque vous cochez la case \"Ne s'applique pas à mon projet\", vous devez indiquer dans la boîte en "
    "dessous les justifications qui nous permettront de mieux comprendre la modélisation que vous avez "
    "effectuée");

namespace
{

// Groups thousands and keeps two decimals, with the separators of the user's format settings.
QString Figure(double Value)
{
    return FormatFloat(QStringLiteral(",#0.00"), Value, gUserFormatSettings);
}

// "Critère de validation : 20%" and its line end.
QString CriterionLine(double Difference)
{
    // The fraction is scaled here, so a Difference of 0.2 is formatted as 20 followed by the
    // percent sign.
    return QStringLiteral("Critère de validation : ") +
           FormatFloat(QStringLiteral(",#0%"), Difference * 100, gUserFormatSettings) + u'\n';
}

// Strictly inside Value × (1 ∓ Difference).
bool WithinTolerance(double Figure, const TXMLPrevalidationTemplate& Template)
{
    // With Value 1 and Difference 0.2 a figure must lie between 0.8 and 1.2, and a figure equal to
    // a bound fails. A Value or Difference of 0 makes both bounds equal, so no figure can pass.
    const double value = Template.Get_Value();
    const double difference = Template.Get_Difference();
    return IsBetweenStrict(Figure, value * (1 - difference), value * (1 + difference));
}

// The building's zones as the zone layer answers for them; none when the
// building has no zone section yet.
IXMLZoneCategoryContainer* ZonesOf(TXMLVocation& Building)
{
    return dynamic_cast<IXMLZoneCategoryContainer*>(Building.FindChildNode(u"Zones"));
}

// Answers 0 when there is no zone section; the caller tests for an area above 0 before dividing by
// it.
double TotalZoneArea(TXMLVocation& Building)
{
    IXMLZoneCategoryContainer* zones = ZonesOf(Building);
    return zones ? zones->GetTotalZoneArea() : 0.0;
}

// The energy history and measure savings rules pass a new building without comparing any figures.
bool IsNewBuilding(TXMLVocation& Building)
{
    return Building.Get_Etude()->Get_New()->ValueAsBoolean(false);
}

// A ratio check: the figure, then the text in front of the template's description.
void CheckRatio(const TXMLPrevalidationTemplate& Template, TXMLPrevalidationItem& Item,
                const QString& Caption, double Figure_, bool Exempt)
{
    // Exempt changes the verdict alone; the figure and the criterion are still shown. The
    // description is rebuilt from the template's text, not from the item's, so repeated runs don't
    // pile up lines.
    Item.Set_Valid(Exempt || WithinTolerance(Figure_, Template));
    Item.Set_Description(Caption + Figure(Figure_) + u'\n' + CriterionLine(Template.Get_Difference()) +
                         Template.Get_Description());
}

// Handles IDs 100 to 103. Without a zone section the wall areas stay 0, so 101 and 102 pass as
// exempt, 103 fails for want of an area and 100 is judged on a ratio of 0.
void CheckEnvelope(int ID, const TXMLPrevalidationTemplate& Template, TXMLPrevalidationItem& Item,
                   TXMLVocation& Building)
{
    IXMLZoneCategoryContainer* zones = ZonesOf(Building);
    double north = 0, east = 0, south = 0, west = 0;
    if (zones)
        zones->GetWallAreas(north, east, south, west);
    switch (ID) {
    case 100:
        CheckRatio(Template, Item, QStringLiteral("Ratio toiture / contact avec le sol : "),
                   zones ? zones->GetRoofToGroundRatio() : 0.0, false);
        break;
    case 101:
        // Exempt only when both sides have no wall; with a wall on one side alone, the ratio from
        // the zone layer is still judged.
        CheckRatio(Template, Item, QStringLiteral("Ratio murs nord / sud : "),
                   zones ? zones->GetNorthSouthWallRatio() : 0.0, north == 0 && south == 0);
        break;
    case 102:
        CheckRatio(Template, Item, QStringLiteral("Ratio murs est / ouest : "),
                   zones ? zones->GetEastWestWallRatio() : 0.0, east == 0 && west == 0);
        break;
    // Reached for ID 103 alone, given the range RunPrevalidationRule lets through. It compares the
    // study's total area with the zones' area: 1050 against 1000 gives 1.05, which passes for
    // Value 1 and Difference 0.1. The test for 0 comes first so that the division never runs on an
    // empty area.
    default: {
        const double area = zones ? zones->GetTotalZoneArea() : 0.0;
        Item.Set_Valid(
            area != 0 &&
            WithinTolerance(Building.Get_Etude()->Get_TotalArea()->Get_ValueDouble() / area, Template));
        Item.Set_Description(CriterionLine(Template.Get_Difference()) + Template.Get_Description());
        break;
    }
    }
}

// Gives null when the history section or the list is absent, or the node is of another type.
// Callers skip a null list, so that energy adds nothing to their sums.
TXMLHistoryDataContainer* HistoryList(TXMLVocationContainer& Root, QStringView Tag)
{
    TXMLNode* history = Root.FindChildNode(u"EnergyHistory");
    return history ? dynamic_cast<TXMLHistoryDataContainer*>(history->FindChildNode(Tag)) : nullptr;
}

// The history and forecast of each energy must both be there, or neither.
struct TEnergyConsistency
{
    int ID;
    // An empty second tag means that the energy has a single history; CheckEnergyConsistency skips
    // it.
    std::array<QStringView, 2> Histories;
    QStringView Forecast;
};
// The two Mazout histories are added together because they answer to one forecast.
constexpr TEnergyConsistency EnergyConsistencies[] = {
    {20000, {u"ElectricityHistory", {}}, u"EnergyForecastElectricity"},
    {20001, {u"GazHistory", {}}, u"EnergyForecastNaturalGas"},
    {20002, {u"Mazout2History", u"Mazout6History"}, u"EnergyForecastMazout"},
    {20003, {u"PropaneHistory", {}}, u"EnergyForecastPropane"},
};
// A history counts from this many billed days.
constexpr int MinHistoryDays = 340;

void CheckEnergyConsistency(const TEnergyConsistency& Rule, TXMLPrevalidationItem& Item,
                            TXMLVocationContainer& Root, TXMLVocation& Building)
{
    if (IsNewBuilding(Building)) {
        Item.Set_Valid(true);
        return;
    }
    double quantity = 0;
    int days = 0;
    // Quantities and days are summed over the rule's histories before the threshold applies: 200
    // days in one list and 150 in the other make 350, which reaches the minimum of 340.
    for (QStringView tag : Rule.Histories)
        if (TXMLHistoryDataContainer* list = tag.isEmpty() ? nullptr : HistoryList(Root, tag)) {
            quantity += list->TotalQuantity();
            days += list->TotalDays();
        }
    const bool hasHistory = quantity > 0 && days >= MinHistoryDays;
    const auto* forecast = dynamic_cast<TXMLElementVokelle*>(Building.Get_Etude()->ChildNode(Rule.Forecast));
    // A forecast below 1 counts as none, as does a missing one. A history of 300 days beside a
    // forecast of 0.4 is thus valid: neither side counts.
    const bool hasForecast = forecast && forecast->Get_ValueDouble() >= 1;
    Item.Set_Valid(hasHistory == hasForecast);
}

// Each energy's history brought to the forecast's unit: its yearly quantity,
// a conversion coefficient and the engine's efficiency of that energy.
struct THistoryTerm
{
    QStringView History;
    // Multiplies the yearly quantity. Electricity has 1, so the other energies are brought to its
    // unit.
    double Coefficient;
    TOrvEnergyType Energy;
};
// A yearly gas quantity of 1000 with an efficiency of 0.8 adds 1000 × 10.342 × 0.8 = 8273.6 to the
// consumption. Both Mazout histories use the same efficiency.
constexpr THistoryTerm HistoryTerms[] = {
    {u"ElectricityHistory", 1, TOrvEnergyType::etElectricity},
    {u"PropaneHistory", 7.09232, TOrvEnergyType::etPropane},
    {u"GazHistory", 10.342, TOrvEnergyType::etNaturalGas},
    {u"Mazout2History", 10.836, TOrvEnergyType::etMazoutOil},
    {u"Mazout6History", 11.9, TOrvEnergyType::etMazoutOil},
};

// Leaves the name alone, since ItemByName has already found or made the result by it, and doesn't
// touch the description or solution either.
void SetMeasureResult(TXMLPrevalidationItem& Result, const QString& UID, QStringView Location,
                      int MessageType, bool Valid)
{
    Result.Set_UID(UID);
    Result.Set_Location(Location.toString());
    Result.Set_MessageType(MessageType);
    Result.Set_Valid(Valid);
}

}  // namespace

// Compares the forecast with the converted history first, then falls back on consumption per area.
// A new building, or a document without one, passes and keeps the template's plain description.
void CheckHistoryDeviation(const TXMLPrevalidationTemplate& Template, TXMLPrevalidationItem& Item,
                           TXMLVocationContainer& Root)
{
    TXMLVocation* building = Root.VocationItem().GetItem(0);
    if (!building || IsNewBuilding(*building)) {
        Item.Set_Valid(true);
        return;
    }
    const IOrvReferenceData& engine = ReferenceData();
    double consumption = 0;
    for (const THistoryTerm& term : HistoryTerms)
        if (TXMLHistoryDataContainer* list = HistoryList(Root, term.History))
            consumption +=
                list->AnnualQuantity() * term.Coefficient * engine.GetAnnualEfficiency(term.Energy);
    const double forecast = building->GetEnergyForecastTotal();
    const double difference = Template.Get_Difference();
    double deviation = 0;
    bool valid = false;
    // Both sides must be above 0, which also keeps the division defined; otherwise the deviation
    // stays 0 and the history can't validate the item. A consumption of 100000 and a forecast of
    // 110000 give 0.1, valid for a Difference of 0.2, while 120000 gives exactly 0.2 and fails.
    if (consumption > 0 && forecast > 0) {
        deviation = (forecast - consumption) / consumption;
        valid = IsBetweenStrict(deviation, -difference, difference);
    }
    Item.Set_Description(QStringLiteral("Écart historique vs Nuv : ") +
                         FormatFloat(QStringLiteral(",#0.00%"), deviation * 100, gUserFormatSettings) +
                         u'\n' + CriterionLine(difference) + Template.Get_Description());
    // Without a usable history the consumption per area may still vouch for the forecast.
    const double area = TotalZoneArea(*building);
    // Also reached when a usable history deviates too far. A forecast of 200000 over an area of
    // 1000 gives 200, which passes for an average of 190 and a margin of 0.1 (171 to 209). The
    // description was written above and shows only the deviation from the history.
    if (!valid && area > 0) {
        TXMLEtudeContainer* study = building->Get_Etude();
        const double average = study->Get_AverageAllElectricConsumption()->Get_ValueDouble();
        const double margin = study->Get_AverageAllElectricMargin()->Get_ValueDouble();
        valid = IsBetweenStrict(forecast / area, average * (1 - margin), average * (1 + margin));
    }
    Item.Set_Valid(valid);
}

// Keeps one group per measure, keyed by the measure's identifier, with three named results inside.
// The item's own flag isn't written here: Get_Valid makes it read invalid as soon as a nested
// result is.
void CheckMeasureSavings(TXMLPrevalidationItem& Item)
{
    TXMLPrevalidationItems* groups = Item.Get_PrevalidationItems();
    TXMLVocationContainer* root = groups->Get_Root();
    TXMLVocation* building = root ? root->VocationItem().GetItem(0) : nullptr;
    if (!building)
        return;
    const bool isNew = IsNewBuilding(*building);
    // A cast of a null pointer gives null, so a building without measures simply yields no rows.
    const auto* measures = dynamic_cast<TXMLMesureCategoryContainer*>(building->FindChildNode(u"Mesures"));
    const TXMLMesureCategoryDataContainer* rows =
        measures
            ? dynamic_cast<TXMLMesureCategoryDataContainer*>(measures->FindChildNode(u"MesureCategoryData"))
            : nullptr;
    // The rows are read before any result is written: a change of the
    // document makes the list read its rows again.
    std::vector<const TXMLMesure*> measureRows;
    for (int i = 0, count = rows ? rows->GetRowCount() : 0; i < count; ++i)
        measureRows.push_back(rows->GetRow(i));
    // The groups found by identifier, the first of each as ItemByUID finds
    // it, without a walk of the list per measure. The table holds every
    // group, so a measure it lacks gets a new group as ItemByUID would make.
    QHash<QString, TXMLPrevalidationItem*> byUID;
    // QHash::insert replaces an existing value, so the contains test is what keeps the first group
    // of a repeated identifier.
    for (TXMLPrevalidationItem* group : groups->Items())
        if (const QString uid = group->Get_UID(); !byUID.contains(uid))
            byUID.insert(uid, group);
    for (const TXMLMesure* measure : measureRows) {
        const QString uid = measure->Get_UniqueID();
        // The index operator adds a null entry for an unknown identifier, and the reference lets
        // the new group be stored in place. Rows with equal identifiers share one group, where the
        // later row's results replace the earlier ones.
        TXMLPrevalidationItem*& found = byUID[uid];
        if (!found) {
            found = groups->Get_ItemList()->Add();
            found->Set_UID(uid);
        }
        TXMLPrevalidationItem& group = *found;
        group.Set_Name(measure->TextOf(u"DisplayName"));
        group.Set_Location(QStringLiteral("Mesure"));
        group.Set_MessageType(Item.Get_MessageType());
        // The group's own flag stays set, so its reading depends on the three results below.
        group.Set_Valid(true);

        // An automatic measure's savings come from the simulation, so the checks on manual entry
        // don't apply to it.
        const bool exempt = isNew || measure->IsAutomatic();
        const std::array<double, 4> savings = {measure->NumberOf(u"ElectricityR"),
                                               measure->NumberOf(u"NaturalGasR"),
                                               measure->NumberOf(u"PropaneR"), measure->NumberOf(u"MazoutR")};
        // Kept apart from the total because savings can cancel out: 500 and -500 total 0, yet they
        // are not missing. With -300 and 100 the total of -200 fails the negative check only; four
        // zeros fail the missing check only.
        bool anySaving = false;
        double total = 0;
        for (double saving : savings) {
            anySaving = anySaving || saving != 0;
            total += saving;
        }
        TXMLPrevalidationItems* results = group.Get_PrevalidationItems();

        // The name is the lookup key. Changing its text would create a new result beside the
        // stored one, which holds the user's approval and comment.
        TXMLPrevalidationItem* missing =
            results->ItemByName(QStringLiteral("Économies d'énergie manquantes"), true);
        SetMeasureResult(*missing, uid, u"Mesure", 3, exempt || anySaving);

        TXMLPrevalidationItem* negative =
            results->ItemByName(QStringLiteral("Économies d'énergie négatives"), true);
        negative->Set_UID(uid);
        negative->Set_Location(QStringLiteral("MesurePV"));
        negative->Set_Description(
            QStringLiteral("Le total des économies d'énergie présentées dans une mesure "
                           "saisie manuellement de l'onglet II-2 est négatif."));
        negative->Set_Solution(NegativeSavingsSolution);
        negative->Set_MessageType(2);
        negative->Set_Valid(exempt || total >= 0);

        TXMLPrevalidationItem* comment =
            results->ItemByName(QStringLiteral("Commentaires sur les calculs manquants"), true);
        // A comment made of blanks counts as missing.
        SetMeasureResult(*comment, uid, u"Mesure", 3,
                         exempt || !measure->TextOf(u"EnergyComment").trimmed().isEmpty());
    }
}

void RunPrevalidationRule(const TXMLPrevalidationTemplate& Template, TXMLPrevalidationItem& Item,
                          TXMLVocationContainer& Root, TXMLVocation& Building)
{
    const int id = Template.Get_ID();
    // CheckEnvelope treats whatever isn't 100, 101 or 102 as 103, so widening this range needs a
    // new case there.
    if (id >= 100 && id <= 103) {
        CheckEnvelope(id, Template, Item, Building);
        return;
    }
    if (id == 3) {
        CheckHistoryDeviation(Template, Item, Root);
        return;
    }
    if (id == 4) {
        CheckMeasureSavings(Item);
        return;
    }
    for (const TEnergyConsistency& rule : EnergyConsistencies)
        if (rule.ID == id)
            CheckEnergyConsistency(rule, Item, Root, Building);
}

namespace
{

// The items of the template checks: at the top level those without a UID
// (the module models own the others), below it every item.
void Evaluate(TXMLPrevalidationTemplates& Templates, TXMLPrevalidationItems& Items, bool TopLevel)
{
    TXMLVocationContainer* root = Items.Get_Root();
    TXMLVocation* building = root ? root->VocationItem().GetItem(0) : nullptr;
    // Without a building the engine reads as manual, so only checks marked NoSim get past the skip
    // below.
    const TOrvSimEngine engine = building ? building->GetSimEngine() : TOrvSimEngine::seManual;
    const TXMLPrevalidationTemplateList* list = Templates.Get_TemplateList();
    for (int i = 0; i < list->Count(); ++i) {
        const TXMLPrevalidationTemplate* check = list->Get_Item(i);
        TXMLPrevalidationItem& item =
            TopLevel ? Items.TemplateItemByID(check->Get_ID()) : Items.ItemByID(check->Get_ID());
        // Rewritten on each run so that items follow the templates; the user's approval and
        // comments are not touched.
        item.Set_Name(check->Get_Name());
        item.Set_Description(check->Get_Description());
        item.Set_MessageType(check->Get_MessageType());
        item.Set_Solution(check->Get_Solution());
        item.Set_Location(check->Get_Location());
        item.Set_Valid(true);
        // The item is already marked valid, so a skipped check reads valid. Its nested templates
        // are skipped with it, even those marked NoSim themselves.
        if (engine != TOrvSimEngine::seNuv && !check->Get_NoSim())
            continue;
        if (check->HasNestedTemplates())
            Evaluate(*check->NestedTemplates(), *item.Get_PrevalidationItems(), false);
        // A document without a building has no figure to check.
        if (building)
            RunPrevalidationRule(*check, item, *root, *building);
    }
}

// Gives null when there is no host, no open project, or a node of another type; Prevalidate then
// does nothing.
TXMLPrevalidationItems* OpenProjectItems()
{
    const IOrvDocumentHost* host = OrvDocumentHost();
    auto* root = dynamic_cast<TXMLVocationContainer*>(host ? host->OpenProjectRoot() : nullptr);
    return root ? dynamic_cast<TXMLPrevalidationItems*>(root->Get_PrevalidationItems()) : nullptr;
}

}  // namespace

void TXMLPrevalidationTemplates::Prevalidate(TXMLPrevalidationItems* Items)
{
    if (!Items)
        Items = OpenProjectItems();
    if (!Items)
        return;
    // Needed even though Evaluate marks each item it visits as valid: an item whose template is
    // gone, or the group of a deleted measure, would otherwise keep its last failure.
    Items->ResetTemplateItems();
    Evaluate(*this, *Items, true);
}
