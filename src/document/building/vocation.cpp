/*
 * Answers questions about a building by scanning the sections of its XML subtree, and derives
 * stored figures such as measure totals and set points from them. The tree is the shared state:
 * list helpers hand out borrowed node pointers, predicates read list codes from those nodes, and
 * update methods write results back into the study or loops. Most scans leave out the first
 * element of a list, so positions matter. The building at position 0 is the reference; the
 * root-level methods take their study figures from it and fall back to 0, false or no action when
 * there is no building. Measure totals are only as fresh as the last UpdateStudyMeasureTotals
 * call.
 */
#include "document/building/vocation.h"

#include "document/building/building_item_values.h"
#include "document/building/project_classes.h"
#include "document/core/code_converters.h"
#include "document/core/document_host.h"
#include "document/core/engine_services.h"
#include "document/core/item_list.h"
#include "document/core/value_checks.h"
#include "framework/base/orv_exception.h"
#include "framework/localization/res_string.h"
#include "framework/localization/velta_localizer.h"

#include <cmath>

namespace
{

using detail::Flag;
using detail::Id;
using detail::Number;
using detail::ValueOf;

// A missing element counts as 0, so measures that lack some of the figures can still be summed.
double NumberOr0(TXMLNode* Item, QStringView Tag)
{
    const TXMLElementVokelle* value = ValueOf(Item, Tag);
    return value ? value->ValueAsDouble(0) : 0.0;
}

// Returns the elements of a list without the first one; an empty list stays empty. Code that needs
// the first element, or fixed positions, calls ChildElements directly instead. The pointers are
// borrowed from the tree and must not outlive its nodes.
std::vector<TXMLNode*> From1(TXMLNode* List)
{
    std::vector<TXMLNode*> items = List->ChildElements();
    if (!items.empty())
        items.erase(items.begin());
    return items;
}

}  // namespace

const TResStringRec STRCreationZone{u"Création d'une zone"};
const TResStringRec STRIndiquelenomDelaZone{u"Indiquez le nom de la zone"};
const TResStringRec STRRenommerLaZone{u"Renommer la zone"};
const TResStringRec STRIndiqueleNouvNomDelaZone{u"Entrez le nouveau nom de la zone"};
const TResStringRec STRRenommerLeCVCA{u"Renommer le système CVCA"};
const TResStringRec STRIndiqueleNouvNomDuCVCA{u"Entrez le nouveau nom du système"};
const TResStringRec STRConfirmezSuppression{u"Confirmez la suppression de « %s » s'il vous plaît."};

// The bound is fixed at 20. An extra keyword will not compile until it is raised, while a removed
// one leaves an empty view at the end for any loop over the array.
const QStringView ZoneCategoryOptionKeywords[20] = {
    u"POOL",
    u"CORRIDOR",
    u"CHAMBRE",
    u"NOCOOKING",
    u"COOKING",
    u"NOEXHAUST",
    u"CHILLED_COUNTER",
    u"WALK_IN_COOLER",
    u"NO_HVAC_SHARING",
    u"NO_LIGHTING_REG",
    u"NO_NIGHT_SET_BACK",
    u"NO_CO2",
    u"NO_CENTRAL_COMMAND",
    u"NO_PEBC",
    u"SCHEDULE_GRP",
    u"NB_PLACE",
    u"EXPLOITATION",
    u"NO_LIGHTING_CENTRAL_COMMAND",
    u"PLENUM",
    u"CUSTOM",
};

// Can be called again for the same localizer, since captions already registered are passed over.
void RegisterDocumentCaptions(TVeltaLocalizer& Localizer)
{
    const struct
    {
        const char* Name;
        // Held by reference so that the localizer is given the global constant itself and not a
        // temporary copy of it.
        const TResStringRec& Text;
    } captions[] = {
        {"STRCreationZone", STRCreationZone},
        {"STRIndiquelenomDelaZone", STRIndiquelenomDelaZone},
        {"STRRenommerLaZone", STRRenommerLaZone},
        {"STRIndiqueleNouvNomDelaZone", STRIndiqueleNouvNomDelaZone},
        {"STRRenommerLeCVCA", STRRenommerLeCVCA},
        {"STRIndiqueleNouvNomDuCVCA", STRIndiqueleNouvNomDuCVCA},
        {"STRConfirmezSuppression", STRConfirmezSuppression},
    };
    for (const auto& caption : captions)
        if (!Localizer.IsRegistered(caption.Text))
            Localizer.AddRessString(QString::fromLatin1(caption.Name), caption.Text);
}

// ---- building description ----

TOrvProjectKinds TXMLVocation::Get_ProjectKinds()
{
    // Only 1 and 2 name a single kind; any other number reads as both kinds.
    switch (ChildInteger(u"ProjectKinds")) {
    case 1:
        return {TOrvProjectKind::pkNewConstruction};
    case 2:
        return {TOrvProjectKind::pkExistingBuilding};
    default:
        return {TOrvProjectKind::pkNewConstruction, TOrvProjectKind::pkExistingBuilding};
    }
}

// An empty set is stored exactly like the set of both kinds, so the two cannot be told apart
// afterwards.
void TXMLVocation::Set_ProjectKinds(const TOrvProjectKinds& value)
{
    if (value == TOrvProjectKinds{TOrvProjectKind::pkNewConstruction})
        SetChildText(u"ProjectKinds", QStringLiteral("1"));
    else if (value == TOrvProjectKinds{TOrvProjectKind::pkExistingBuilding})
        SetChildText(u"ProjectKinds", QStringLiteral("2"));
    else
        SetChildText(u"ProjectKinds", QString());
}

// The kind is not stored but follows from the position in the parent list, so moving a building to
// the front makes it the reference. A building without a parent counts as proposed.
TOrvBuildingKind TXMLVocation::GetBuildingKind()
{
    TXMLNode* parent = ParentNode();
    if (parent && TXMLVocationList(parent).IndexOf(this) == 0)
        return TOrvBuildingKind::bkReference;
    return TOrvBuildingKind::bkProposed;
}

// The order of the tests decides between overlapping marks. A wizard building is seWizard only
// while its study is new; otherwise it falls through, so with index 886 and no EE4 it ends as
// seIIE, and only then can it become seManual.
TOrvSimEngine TXMLVocation::GetSimEngine()
{
    if (Get_EEWizard() && Get_Etude()->Get_New()->ValueAsBoolean(false))
        return TOrvSimEngine::seWizard;
    if (Get_EE4())
        return TOrvSimEngine::seEE4;
    if (Get_Index() == 886)
        return TOrvSimEngine::seIIE;
    if (Get_EEWizard() || Get_NoSim() > 0)
        return TOrvSimEngine::seManual;
    return TOrvSimEngine::seNuv;
}

// Gives 1 in exactly the case where GetSimEngine answers seNuv. The condition is written out
// separately, so a new engine test there has to be repeated here.
int TXMLVocation::CalculationMode()
{
    return !Get_EEWizard() && !Get_EE4() && Get_Index() != 886 && Get_NoSim() <= 0 ? 1 : 0;
}

// Leaves out the first element of the section's "Data" list, so index 0 of the result is position
// 1 in the document.
std::vector<TXMLNode*> TXMLVocation::SystemItems(QStringView Section)
{
    return From1(ChildNode(Section)->ChildNode(u"Data"));
}

std::vector<TXMLNode*> TXMLVocation::ZoneCategories()
{
    return From1(Get_Zones()->ChildNode(u"ZoneCategoryData"));
}

// The first element is left out at both levels: the whole first category, then the first zone of
// each remaining one. Three categories holding four elements each give 2 x 3 = 6 zones. The vector
// is rebuilt on each call, so callers that loop often should keep it.
std::vector<TXMLNode*> TXMLVocation::ZoneItems()
{
    std::vector<TXMLNode*> zones;
    for (TXMLNode* category : ZoneCategories())
        for (TXMLNode* zone : From1(category->ChildNode(u"Data")))
            zones.push_back(zone);
    return zones;
}

double TXMLVocation::ZonesTotalArea()
{
    return Get_Zones()->GetTotalZoneArea();
}

bool TXMLVocation::HasHeatPumpWaterCircuit()
{
    for (TXMLNode* zone : ZoneItems())
        if (Id(zone, u"ZonesCVCTerminalHeatingType") == 1442)
            return true;
    return false;
}

// Needs both a zone with heat pump terminals (1442) and heat pump type 1630 in the study; the type
// alone is not enough while no zone uses it.
bool TXMLVocation::HasGeothermalCircuit()
{
    return HasHeatPumpWaterCircuit() && Get_Etude()->Get_HeatPumpsType()->ValueAsInteger(0) == 1630;
}

// Counts the first element as well, unlike SystemItems, so a list with a single element already
// answers true.
bool TXMLVocation::HasBoilerItems()
{
    return !Get_Chaudiere()->ChildNode(u"Data")->ChildElements().empty();
}

// Counts groups, not machines: quantities 2, 0 and 3 give 2. The first element of the list is
// included here, whereas HasCoolingTowerChillers leaves it out.
int TXMLVocation::CountChillerGroupsWithChillers()
{
    int count = 0;
    for (TXMLNode* chiller : Get_Refroidisseur()->ChildNode(u"Data")->ChildElements())
        if (Number(chiller, u"ChillersNumber") > 0)
            ++count;
    return count;
}

bool TXMLVocation::HasCoolingTowerChillers()
{
    for (TXMLNode* chiller : SystemItems(u"Refroidisseur")) {
        const int condenser = Id(chiller, u"ChillersCondenserType");
        // A group with quantity 0 is ignored even if its condenser type matches.
        if (Number(chiller, u"ChillersNumber") > 0 && (condenser == 1621 || condenser == 1622))
            return true;
    }
    return false;
}

bool TXMLVocation::HasCondenserWaterCircuit()
{
    return HasCoolingTowerChillers() || HasGeothermalCircuit();
}

bool TXMLVocation::HasHotWaterHeating()
{
    bool found = false;
    for (TXMLNode* system : SystemItems(u"CVC")) {
        // Preheating energy counts only while preheating is enabled; the central heating energy is
        // tested without such a flag.
        if ((Flag(system, u"CVCCentralPreheatingEnabled") &&
             Id(system, u"CVCCentralPreheatingEnergy") == 1033) ||
            Id(system, u"CVCCentralHeatingEnergy") == 1033) {
            found = true;
            break;
        }
    }
    for (TXMLNode* zone : ZoneItems()) {
        // Heat pump terminals (1442) are kept out of the energy test, but perimeter heating of
        // type 1470 counts by itself, even in a zone with such terminals. The flag is never set
        // back to false, so a match among the systems survives this loop.
        if ((Id(zone, u"ZonesCVCTerminalHeatingType") != 1442 &&
             Id(zone, u"ZonesCVCTerminalHeatingEnergy") == 1033) ||
            Id(zone, u"ZonesCVCTerminalPerimHeatingType") == 1470)
            found = true;
    }
    return found;
}

bool TXMLVocation::HasChilledWaterCooling()
{
    bool found = false;
    IXMLCVCContainer* systems = Get_CVC();
    for (TXMLNode* system : SystemItems(u"CVC")) {
        // Both conditions are needed: a system that could use a chilled water coil does not count
        // while its cooling system identifier is 0.
        if (systems->UsesChilledWaterCoil(system) && Id(system, u"CVCCentralCoolingSystem") != 0) {
            found = true;
            break;
        }
    }
    // Either terminal test comes down to hot-water terminal energy.
    for (TXMLNode* zone : ZoneItems())
        if (Flag(zone, u"ZonesCVCTerminalCoolingEnabled") &&
            Id(zone, u"ZonesCVCTerminalHeatingEnergy") == 1033)
            found = true;
    return found;
}

// Stops at the first part that is not electric. Boilers are judged by energy source alone, without
// looking at their quantity, so an entry with number 0 and a source other than 1530 still makes
// the answer false. A building with no boiler entries passes that step.
bool TXMLVocation::IsAllElectric()
{
    if (!Get_Etude()->IsDHWElectric() || !Get_CVC()->IsAllElectric())
        return false;
    for (TXMLNode* boiler : SystemItems(u"Chaudiere"))
        if (Id(boiler, u"BoilersEnergySource") != 1530)
            return false;
    return Get_Zones()->IsAllElectric();
}

double TXMLVocation::GetEnergyForecastTotal()
{
    TXMLEtudeContainer* study = Get_Etude();
    return study->Get_EnergyForecastElectricity()->Get_ValueDouble() +
           study->Get_EnergyForecastNaturalGas()->Get_ValueDouble() +
           study->Get_EnergyForecastPropane()->Get_ValueDouble() +
           study->Get_EnergyForecastMazout()->Get_ValueDouble();
}

double TXMLVocation::GetTotalNetSaving()
{
    TXMLEtudeContainer* study = Get_Etude();
    return study->Get_TotalNetElectricSaving()->Get_ValueDouble() +
           study->Get_TotalNetGazSaving()->Get_ValueDouble() +
           study->Get_TotalNetMazoutSaving()->Get_ValueDouble() +
           study->Get_TotalNetPropaneSaving()->Get_ValueDouble();
}

// One category with the option is enough; the first category is not consulted.
bool TXMLVocation::HasExploitationZones()
{
    IXMLZoneCategoryContainer* zones = Get_Zones();
    for (TXMLNode* category : ZoneCategories())
        if (zones->HasExploitationOption(category))
            return true;
    return false;
}

// Replaces choices from the lists by explicit values in each zone ZoneItems returns. The four
// flags are independent, so a caller can convert one group and leave the others as they are.
void TXMLVocation::ConvertToExplicitValues(bool Windows, bool SlabOnGrade, bool BasementWall, bool NewAir)
{
    for (TXMLNode* zone : ZoneItems()) {
        if (Windows)
            for (QStringView tag :
                 {u"ZonesWindowTypeN", u"ZonesWindowTypeE", u"ZonesWindowTypeS", u"ZonesWindowTypeW"})
                if (Id(zone, tag) != 1399)
                    detail::SetExplicit(zone, tag, 1399);
        // The "none" code, the surface kind and the code converter belong together: 1699 goes with
        // the soil floor here, 1599 with the underground wall below. Mixing them would look up the
        // factor of another surface.
        if (SlabOnGrade)
            detail::ConvertInsulationToFactor(zone, u"ZonesSlabOnGradeIsolation", 1699,
                                              u"ZonesSlabOnGradeThermalFactor", OrvReference::estSoilFloor,
                                              &SlabOnGradeIsolationCodeToIndex);
        if (BasementWall)
            detail::ConvertInsulationToFactor(zone, u"ZonesBasementWallIsolation", 1599,
                                              u"ZonesBasementWallThermalFactor", OrvReference::estUgWall,
                                              &BasementWallIsolationCodeToIndex);
        // The two flags are written as a pair to leave new air per occupant and not per surface.
        // Each is tested separately because a zone may lack either element.
        if (NewAir) {
            if (TXMLElementVokelle* perOccupant = ValueOf(zone, u"ZonesNewAirIsPerOccupant"))
                perOccupant->Set_Value(QStringLiteral("1"));
            if (TXMLElementVokelle* perSurface = ValueOf(zone, u"ZonesNewAirIsPerSurface"))
                perSurface->Set_Value(QStringLiteral("0"));
        }
    }
}

void TXMLVocation::CheckWaterLoopValues()
{
    // Both loops share the limits 32 and 212 and differ in the 180 and 45 passed with them. The
    // defaults written by UpdateHotWaterLoopSetPoint, 105 and 180, lie inside those limits.
    ClampElementValue(*Get_HotWaterLoop()->Get_SetPoint(), true, 180, 32, 212);
    ClampElementValue(*Get_ChilledWaterLoop()->Get_SetPoint(), true, 45, 32, 212);
}

// Covers the study, zones and ventilation systems; boilers, chillers and measures are not touched.
void TXMLVocation::ResetRegulations()
{
    Get_Etude()->ResetRegulations();
    Get_Zones()->ResetRegulations();
    Get_CVC()->ResetRegulations();
}

// Works by fixed positions in the full lists, counted with the first element included. With fewer
// than four boilers or three chillers it returns early and the set point keeps its current
// default.
void TXMLVocation::UpdateHotWaterLoopSetPoint()
{
    const std::vector<TXMLNode*> boilers = Get_Chaudiere()->ChildNode(u"Data")->ChildElements();
    const std::vector<TXMLNode*> chillers = Get_Refroidisseur()->ChildNode(u"Data")->ChildElements();
    if (boilers.size() < 4 || chillers.size() < 3)
        return;
    bool low = false;
    // Positions 2 and 3 are the only boilers looked at, and for chillers positions 1 and 2. One
    // entry in use, with a positive number and the matching type, is enough to lower the default
    // from 180 to 105.
    for (std::size_t i : {std::size_t(2), std::size_t(3)})
        if (Number(boilers[i], u"BoilersNumber") > 0 && Id(boilers[i], u"BoilersType") == 3803)
            low = true;
    for (std::size_t i : {std::size_t(1), std::size_t(2)})
        if (Number(chillers[i], u"ChillersNumber") > 0 && Id(chillers[i], u"ChillersCondenserType") == 1622)
            low = true;
    Get_HotWaterLoop()->Get_SetPoint()->Set_DefModValueDouble(low ? 105 : 180);
}

// Recomputes the study's measure figures from scratch, so it can be repeated without counting
// anything twice. It has to run again after a measure changes, since the study stores the sums.
void TXMLVocation::UpdateStudyMeasureTotals()
{
    double installation = 0, equipment = 0, electricity = 0, gas = 0, propane = 0, oil = 0;
    IXMLMesureCategoryContainer* measures = Get_Mesures();
    auto add = [&](TXMLNode* measure) {
        installation += NumberOr0(measure, u"InstallationCostsEE");
        equipment += NumberOr0(measure, u"EquipmentCostsEE");
        electricity += NumberOr0(measure, u"ElectricityR");
        gas += NumberOr0(measure, u"NaturalGasR");
        propane += NumberOr0(measure, u"PropaneR");
        oil += NumberOr0(measure, u"MazoutR");
    };
    // The first category is left out, as in the other lists.
    for (TXMLNode* category : From1(measures->ChildNode(u"MesureCategoryData"))) {
        const std::vector<TXMLNode*> items = category->ChildNode(u"Data")->ChildElements();
        if (items.empty())
            continue;
        // An applied first measure stands for its whole category.
        if (measures->IsApplied(items.front())) {
            // With an applied first measure of 500 and others of 200 and 100, the category adds
            // 500 and not 800; the continue is what prevents the double count.
            add(items.front());
            continue;
        }
        // Starts at 1 because a first measure that is not applied adds nothing: the same category
        // then gives 200 + 100 = 300.
        for (std::size_t i = 1; i < items.size(); ++i)
            add(items[i]);
    }
    TXMLEtudeContainer* study = Get_Etude();
    study->Get_EEMesureInstallationCosts()->Set_ValueDouble(installation);
    study->Get_EEMesureEquipmentCosts()->Set_ValueDouble(equipment);
    // The other costs are read from the study, not computed here, so they must be up to date
    // before this call.
    study->Get_EEMesureTotalCosts()->Set_ValueDouble(study->Get_EEMesureOtherCosts()->Get_ValueDouble() +
                                                     installation + equipment);
    // The order must match the sums array below, since the two are paired by index.
    TXMLElementVokelle* energies[] = {study->Get_EEnergyElectricityR(), study->Get_EEnergyNaturalGasR(),
                                      study->Get_EEnergyPropaneR(), study->Get_EEnergyMazoutR()};
    const double sums[] = {electricity, gas, propane, oil};
    for (int i = 0; i < 4; ++i)
        energies[i]->Set_ValueDouble(sums[i]);
    // For a new building the PEBC side is not written and keeps what it held. Otherwise 10.4 kWh
    // becomes 37.44 and is stored as 37.
    if (!study->Get_New()->ValueAsBoolean(false))
        for (int i = 0; i < 4; ++i)
            energies[i]->Set_PEBCValueDouble(std::nearbyint(sums[i] * 3.6));  // kWh to MJ, halves to even
}

// ---- list ----

TXMLVocation* TXMLVocationList::FindByIndex(int BuildingId) const
{
    // Searches by the building's own index, not by its position in the list. If two buildings
    // share an index the earlier one is returned; no match gives null.
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Get_Index() == BuildingId)
            return GetItem(i);
    return nullptr;
}

// Gives the position in the list, or -1 when the node is null, is not a building or does not
// belong to the list.
int TXMLVocationList::IndexOf(const TXMLNode* Node) const
{
    const TXMLVocation* item = dynamic_cast<const TXMLVocation*>(Node);
    return item ? FItems.IndexOf(item) : -1;
}

// ---- root ----

TXMLEtudeContainer* TXMLVocationContainer::ReferenceStudy()
{
    TXMLVocation* reference = FVocations.GetItem(0);
    return reference ? reference->Get_Etude() : nullptr;
}

double TXMLVocationContainer::GetAideFinanciere()
{
    TXMLEtudeContainer* study = ReferenceStudy();
    return study ? study->Get_AideFinanciere()->ValueAsDouble(0) : 0.0;
}

// Without a reference building the amount is dropped silently, and GetAideFinanciere goes on
// answering 0.
void TXMLVocationContainer::SetAideFinanciere(double Value)
{
    if (TXMLEtudeContainer* study = ReferenceStudy())
        study->Get_AideFinanciere()->Set_ValueDouble(Value);
}

int TXMLVocationContainer::GetProjectLevel()
{
    TXMLEtudeContainer* study = ReferenceStudy();
    if (!study)
        return 0;
    return ProjectLevel(GetAideFinanciere(), study->Get_NetEnergySavingsPct()->Get_ValueDouble());
}

int TXMLVocationContainer::GetEnergyRatioClass()
{
    TXMLEtudeContainer* s = ReferenceStudy();
    if (!s)
        return 0;
    // The four energy sources are added up before classing, so only the totals of consumption and
    // savings matter, not how they are split.
    const double energy =
        s->Get_EEnergyElectricityN()->Get_ValueDouble() + s->Get_EEnergyNaturalGasN()->Get_ValueDouble() +
        s->Get_EEnergyMazoutN()->Get_ValueDouble() + s->Get_EEnergyPropaneN()->Get_ValueDouble();
    const double savings =
        s->Get_TotalNetElectricSaving()->Get_ValueDouble() + s->Get_TotalNetGazSaving()->Get_ValueDouble() +
        s->Get_TotalNetMazoutSaving()->Get_ValueDouble() + s->Get_TotalNetPropaneSaving()->Get_ValueDouble();
    return EnergyRatioClass(energy, savings);
}

int TXMLVocationContainer::GetCompletionClass()
{
    TXMLVocation* reference = FVocations.GetItem(0);
    if (!reference)
        return 0;
    TXMLEtudeContainer* s = reference->Get_Etude();
    // Collects the figures in a plain structure so that CompletionClass can decide without access
    // to the document. Values that cannot be read enter as 0.
    TOrvCompletionFigures f;
    f.BuildingIndex = reference->Get_Index();
    // True for the networks 17 to 22 with 21 included, unlike the oil test, which excludes 21.
    f.NetworkDistribution = s->Get_DistributionNetwork()->IsNetworkCode();
    f.EEnergyElectricityN = s->Get_EEnergyElectricityN()->ValueAsDouble(0);
    f.EEnergyNaturalGasN = s->Get_EEnergyNaturalGasN()->ValueAsDouble(0);
    f.EEnergyPropaneN = s->Get_EEnergyPropaneN()->ValueAsDouble(0);
    f.EEnergyMazoutN = s->Get_EEnergyMazoutN()->ValueAsDouble(0);
    f.TotalNetElectricSaving = s->Get_TotalNetElectricSaving()->ValueAsDouble(0);
    f.TotalNetGazSaving = s->Get_TotalNetGazSaving()->ValueAsDouble(0);
    f.TotalNetPropaneSaving = s->Get_TotalNetPropaneSaving()->ValueAsDouble(0);
    f.TotalNetMazoutSaving = s->Get_TotalNetMazoutSaving()->ValueAsDouble(0);
    f.WorkIsComplete = s->Get_WorkIsComplete()->ValueAsInteger(0);
    f.AideFinanciere = s->Get_AideFinanciere()->ValueAsDouble(0);
    return CompletionClass(f);
}

// Answers true at the first change found, looking at the reference building's systems, then at
// systems that exist only in the proposed building, then at new air in the reference zones.
bool TXMLVocationContainer::IsVentilationModified()
{
    TXMLVocation* reference = FVocations.GetItem(0);
    if (!reference)
        return false;
    IXMLCVCContainer* systems = reference->Get_CVC();
    for (TXMLNode* system : reference->SystemItems(u"CVC"))
        if (systems->IsStaticPressureOverridden(system))
            return true;
    TXMLVocation* proposed = FVocations.GetItem(1);
    // Skipped for a new building, or when there is no second building in the list.
    if (proposed && !reference->Get_Etude()->Get_New()->ValueAsBoolean(false)) {
        IXMLCVCContainer* proposedSystems = proposed->Get_CVC();
        for (TXMLNode* system : proposed->SystemItems(u"CVC")) {
            bool twin = false;
            // Systems are matched by the text of "Id". One with a twin in the reference does not
            // count here, even if its pressure is overridden only in the proposed building.
            for (TXMLNode* candidate : reference->SystemItems(u"CVC"))
                if (candidate->ChildText(u"Id") == system->ChildText(u"Id"))
                    twin = true;
            if (!twin && proposedSystems->IsStaticPressureOverridden(system))
                return true;
        }
    }
    IXMLZoneCategoryContainer* zones = reference->Get_Zones();
    for (TXMLNode* zone : reference->ZoneItems())
        if (zones->IsNewAirChanged(zone))
            return true;
    return false;
}

// Runs the checks of each building's parts, then those that exist once per project. Measures are
// checked on the reference building only.
void TXMLVocationContainer::CheckValues()
{
    TXMLEtudeContainer* referenceStudy = ReferenceStudy();
    for (int i = 0; i < FVocations.Count(); ++i) {
        TXMLVocation* building = FVocations.GetItem(i);
        TXMLEtudeContainer* study = building->Get_Etude();
        // Copied before the study's own checks run, so they see the shared flag. Building 0 has
        // already been checked by then, so its final value is what spreads. The study pointer is
        // not null here, since the loop body needs at least one building.
        if (i > 0)
            study->Get_New()->Set_ValueBoolean(referenceStudy->Get_New()->Get_ValueBoolean());
        study->CheckValues();
        building->Get_Chaudiere()->CheckValues();
        building->Get_Refroidisseur()->CheckValues();
        building->Get_Zones()->CheckValues();
        building->Get_CVC()->CheckValues();
    }
    if (TXMLVocation* reference = FVocations.GetItem(0))
        reference->Get_Mesures()->CheckValues();
    Get_EnergyHistory()->CheckValues();
    // Switched on at each call, whatever the document held before.
    Get_Project()->Get_Velta()->Get_VeltaEnabled()->Set_ValueBoolean(true);
}

// Fills in the reference building only and does nothing without one. The weather station is set
// first, the default ventilation systems last, so an exception on the way leaves the systems
// unassigned.
void TXMLVocationContainer::AutoFill(bool DivideByCategory, bool SplitFirstLast, double Area,
                                     int WindowPercent, int Mode, bool Perimeter, bool CoolingEnabled)
{
    TXMLVocation* reference = FVocations.GetItem(0);
    if (!reference)
        return;
    TXMLEC_WeatherData* weather = reference->Get_Etude()->Get_WeatherData();
    // This is the overridden setter, so it also writes the climatic region and can throw when that
    // cannot be resolved.
    weather->Set_ValueDouble(1.0);
    const IOrvDocumentHost* host = OrvDocumentHost();
    // The list is looked up under the element's own name. A missing host and a missing list end in
    // the same exception.
    const TOrvItemList* list = host ? host->GetListByName(weather->LocalName()) : nullptr;
    if (!list)
        throw EOrvException(QStringLiteral("Liste WeatherData non existante"));
    // Item 1 must stay the same as the 1.0 written above, so that the text describes the stored
    // station.
    weather->Set_Value(list->GetItemByID(1).Description);
    reference->Get_Zones()->AssignDefaultHVACSystems(DivideByCategory, SplitFirstLast, Area, WindowPercent,
                                                     Mode, Perimeter, CoolingEnabled);
}
