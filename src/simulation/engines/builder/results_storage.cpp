/*
 * Writes the results of a finished calculation into the project document. StoreCalculationResults
 * picks the path by engine and rule set: EnergyPlus fills the monthly data and end uses of one
 * record, while DOE-2 goes through StoreDoe2Results to the studies, flags and summaries. Below
 * these, small functions copy one building's figures into one kind of record, and they share two
 * conventions: energies are numbered 1 to 4 (electricity, gas, propane, oil) and sides run north,
 * east, south, west. Zone lists are appended to, so they are cleared before the geometry is
 * stored.
 */
#include "simulation/engines/builder/results_storage.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/controller/nuv_application.h"
#include "document/programme/energy_history.h"
#include "document/programme/financial_aid_details.h"
#include "document/programme/project_record.h"
#include "document/programme/utility_record.h"
#include "document/zones/zone_sections.h"
#include "framework/base/diagnostics.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/results_faces.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

namespace
{

using enum TOrvUsageID;

// The end uses a monthly row and an end-use record hold, in their order.
constexpr TOrvUsageID EndUses[] = {ueAreaLights, ueExtLights, ueMiscEquipmt, ueHeatReject,    ueVentFans,
                                   ueSpaceHeat,  ueSpaceCool, uePumpsMisc,   ueRefrigeration, ueDomHotWater,
                                   ueCooking,    ueOther,     ueTotal};

// The order matches the arrays indexed through SideIndex; north comes first because SideIndex
// counts from it.
constexpr TOrvOrientation Sides[] = {TOrvOrientation::oNorth, TOrvOrientation::oEast, TOrvOrientation::oSouth,
                                     TOrvOrientation::oWest};

// Gives 0 for north up to 3 for west, provided the four enumerators stay consecutive in the order
// of Sides. The result indexes arrays of four without a range check.
int SideIndex(TOrvOrientation Side)
{
    return static_cast<int>(Side) - static_cast<int>(TOrvOrientation::oNorth);
}

// 30 of 120 gives 25. A whole of zero or below gives 0 instead of a division, so a side without
// walls shows 0 %.
double Percent(double Part, double Whole)
{
    return Whole > 0 ? Part / Whole * 100 : 0;
}

// The same guard as Percent, but the result stays a fraction: 300 of 1200 gives 0.25.
double Ratio(double Part, double Whole)
{
    return Whole > 0 ? Part / Whole : 0;
}

// The element is dereferenced without a test, so callers must pass one that exists.
void SetNumber(TXMLElementVokelle* Element, double Value)
{
    Element->Set_ValueDouble(Value);
}

// The project node has to exist and be a TXMLProject: neither the conversion nor the record is
// tested before use. DovraRecord has the same precondition.
TXMLVeltaProject& VeltaRecord(TXMLVocationContainer& Root)
{
    return *TXMLNode::As<TXMLProject>(Root.Get_Project())->Get_Velta();
}

TXMLDovraProject& DovraRecord(TXMLVocationContainer& Root)
{
    return *TXMLNode::As<TXMLProject>(Root.Get_Project())->Get_Dovra();
}

// The targets must stay in the order of the energy numbers: energy 1 goes to targets[0],
// electricity, and energy 4 to targets[3], oil. Swapping two arguments would store one energy's
// forecast under another without an error.
void StoreForecasts(TXMLElementVokelle* Electricity, TXMLElementVokelle* Gas, TXMLElementVokelle* Propane,
                    TXMLElementVokelle* Oil, const TOrvCustomBuilding& Building)
{
    TXMLElementVokelle* const targets[] = {Electricity, Gas, Propane, Oil};
    for (int energy = 1; energy <= 4; ++energy)
        SetNumber(targets[energy - 1], Building.KwhConsumption(energy));
}

void StoreStudyForecasts(TXMLEtudeContainer& Study, const TOrvCustomBuilding& Building)
{
    StoreForecasts(Study.Get_EnergyForecastElectricity(), Study.Get_EnergyForecastNaturalGas(),
                   Study.Get_EnergyForecastPropane(), Study.Get_EnergyForecastMazout(), Building);
}

// The programme rule's consumptions, savings, eligibility, aid and tiers,
// then the descriptions' monthly data and end uses.
void StoreProgrammeResults(TXMLVocationContainer& Root, TOrvGistol2Rule& Rule)
{
    // Description 0 is the reference and 1 the proposed one. Both must be present before this
    // runs, as they are used unchecked.
    TXMLVocation& reference = *Root.VocationItem().GetItem(0);
    TXMLVocation& proposed = *Root.VocationItem().GetItem(1);
    TXMLEtudeContainer& A = *reference.Get_Etude();
    TXMLEtudeContainer& B = *proposed.Get_Etude();
    StoreStudyForecasts(A, *Rule.Breference());
    StoreStudyForecasts(B, *Rule.Bproposed());
    TXMLVeltaProject& velta = VeltaRecord(Root);
    TXMLVeltaBuildingInfo& info = *velta.Get_ProposedBuildingBInfo();
    // The third building, Bproposed2, has no description of its own here; its forecasts go to the
    // project's Velta record.
    StoreForecasts(info.Get_EnergyForecastElectricity(), info.Get_EnergyForecastNaturalGas(),
                   info.Get_EnergyForecastPropane(), info.Get_EnergyForecastMazout(), *Rule.Bproposed2());
    // Savings and aid belong to the comparison of the buildings, and they are kept on the
    // reference's study, A; B receives forecasts only.
    TXMLElementVokelle* const savings[] = {A.Get_GeneratedNetElectricSaving(), A.Get_GeneratedNetGazSaving(),
                                           A.Get_GeneratedNetPropaneSaving(),
                                           A.Get_GeneratedNetMazoutSaving()};
    for (int energy = 1; energy <= 4; ++energy)
        SetNumber(savings[energy - 1], Rule.GetEnergySavings(energy));
    SetNumber(A.Get_NetEnergySavings(), Rule.GetEligibleSavings());
    // The rule gives a fraction and the document holds a percentage: 0.15 is stored as 15.
    SetNumber(A.Get_NetEnergySavingsPct(), Rule.GetEligibleSavingsRatio() * 100);
    const bool eligible = Rule.GetIsEligible();
    velta.Get_IsEligible()->Set_ValueBoolean(eligible);
    // An ineligible project gets explicit zeros, so that amounts from an earlier, eligible
    // calculation do not remain in the document.
    const double aid = eligible ? Rule.GetTotalFinancialAid() : 0;
    SetNumber(A.Get_AidekWh(), aid);
    SetNumber(A.Get_AideFinanciere(), aid);
    SetNumber(A.Get_FinancialAidBaseOnSurveyCost(), eligible ? Rule.GetStudyFinancialAid() : 0);
    SetNumber(A.Get_TotalFinancialAid(), eligible ? Rule.GetFullFinancialAid() : 0);
    // The tiers are stored whether or not the project is eligible, unlike the amounts above.
    StoreAidTiers(A, Rule, true);

    StoreMonthlyUsages(*reference.Get_MonthlyUsage(), *Rule.Breference());
    StoreEndUses(*reference.Get_EnergyEndUsage(), *Rule.Breference());
    StoreMonthlyUsages(*proposed.Get_MonthlyUsage(), *Rule.Bproposed());
    StoreEndUses(*proposed.Get_EnergyEndUsage(), *Rule.Bproposed());
}

// A run that succeeded is not enough: both the error list and the warning list must also allow
// measures.
bool CanGenerateMeasures(TOrvCustomBuilding& Building)
{
    return Building.RunOK() && Building.Errors().CanGenerateMeasures() &&
           Building.Warnings().CanGenerateMeasures();
}

// Each description gets the outcome of its own run, but the permission to generate measures is
// kept on the reference alone and needs both buildings to qualify. One failed run therefore blocks
// it.
void StoreSimulationFlags(TXMLVocationContainer& Root, TOrvGistol2Rule& Rule)
{
    TXMLVocation& reference = *Root.VocationItem().GetItem(0);
    reference.Set_SimOk(Rule.Breference()->RunOK());
    Root.VocationItem().GetItem(1)->Set_SimOk(Rule.Bproposed()->RunOK());
    reference.Set_CanGenerateMeasures(CanGenerateMeasures(*Rule.Breference()) &&
                                      CanGenerateMeasures(*Rule.Bproposed()));
}

// The loop clears copies, which relies on TXMLZoneSummaryList being a handle on the document's
// list. This has to come before StoreGeometrySummary, which appends; otherwise a second
// calculation would list the zones twice.
void ClearZoneLists(TXMLVocationSummary& Summary)
{
    for (TXMLZoneSummaryList list :
         {Summary.Get_RoofAreaPerZone(), Summary.Get_SoilContactPerZone(), Summary.Get_FloorPerZone(),
          Summary.Get_NorthWallToWindowsPerZoneRatio(), Summary.Get_SouthWallToWindowsPerZoneRatio(),
          Summary.Get_EastWallToWindowsPerZoneRatio(), Summary.Get_WestWallToWindowsPerZoneRatio()})
        list.Clear();
}

// One less than the container's count: a count of 4 is stored as 3 systems.
int HvacSystemCount(TXMLVocation& Description)
{
    return TXMLNode::As<TXMLCVCContainer>(Description.Get_CVC())->Get_Data()->Count() - 1;
}

// Heating and the other uses are split into electricity and fuel, while cooling, ventilation and
// lighting are stored as one total over both. Values are set rather than added, so a second call
// on the same summary replaces the first.
void StoreEnergySummary(TXMLVocationSummary& Summary, TXMLVocation& Description,
                        const TOrvCustomBuilding& Building)
{
    using enum TOrvElectricalOrFuel;
    Summary.Get_SpecificConsumption()->Set_Value1(Building.TotalkWhToAreaRatio());
    Summary.Get_SpecificAirFlow()->Set_Value1(Building.GetFlowToAreaRatio());
    Summary.Get_HVACNumber()->Set_Value1(HvacSystemCount(Description));
    Summary.Get_TotalConsumption()->Set_Value1(Building.TotalUsage(ueTotal, uBoth));
    Summary.Get_HeatingRepartitionElectric()->Set_Value1(Building.TotalUsage(ueSpaceHeat, uElectrical));
    Summary.Get_HeatingRepartitionFuel()->Set_Value1(Building.TotalUsage(ueSpaceHeat, uFuel));
    Summary.Get_CoolingRepartition()->Set_Value1(Building.TotalUsage(ueSpaceCool, uBoth));
    Summary.Get_VentilationRepartition()->Set_Value1(Building.TotalUsage(ueVentFans, uBoth));
    Summary.Get_LightingRepartition()->Set_Value1(Building.TotalUsage(ueAreaLights, uBoth));
    Summary.Get_OtherRepartitionElectric()->Set_Value1(Building.TotalUsage(ueOther, uElectrical));
    Summary.Get_OtherRepartitionFuel()->Set_Value1(Building.TotalUsage(ueOther, uFuel));
}

// A reference building without area has no specific consumption: the
// history's figures would compare against nothing.
void ClearHistorySummaryWithoutArea(TXMLVocationContainer& Root, const TOrvCustomBuilding& Reference)
{
    // Either node may be absent; a missing history leaves summary null, and the function then
    // returns without creating anything.
    TXMLNode* history = Root.FindChildNode(u"EnergyHistory");
    TXMLNode* summary = history ? history->FindChildNode(u"HistorySummary") : nullptr;
    if (summary == nullptr || Reference.BuildingSpaces().Area() > 0)
        return;
    auto* figures = TXMLNode::As<TXMLHistorySummary>(summary);
    figures->Get_SpecificConsumption()->Set_Value1(0);
    figures->Get_TotalConsumption()->Set_Value1(0);
}

// The DOE-2 part: nothing unless the calculation ran well.
bool StoreDoe2Results(TOrvProject& Project, TXMLVocationContainer& Root, TOrvRuleTypes RuleSet)
{
    TOrvCustomCalculation* calculation = Project.Calculations().Find(TOrvCalculationType::ctDOE2);
    // Returning before the first write keeps the document's former results when the calculation is
    // missing or failed.
    if (calculation == nullptr || !calculation->RunOK())
        return false;
    const TOrvRules rules(*calculation);
    // gistol2 stays null when the rule set lacks the rule or when the rule is of another class.
    // The code below takes that null to mean there is no proposed description to fill.
    auto* gistol2 =
        RuleSet.Contains(TOrvRuleType::rtGistol2) ? dynamic_cast<TOrvGistol2Rule*>(rules.Gistol2()) : nullptr;
    TOrvCustomRule* dovra = RuleSet.Contains(TOrvRuleType::rtDovra) ? rules.Dovra() : nullptr;
    if (gistol2) {
        StoreProgrammeResults(Root, *gistol2);
        StoreSimulationFlags(Root, *gistol2);
    }

    TXMLVocation& reference = *Root.VocationItem().GetItem(0);
    // Description 1 is looked up only with the programme rule, so proposed is non-null exactly
    // where gistol2 guards its use.
    TXMLVocation* proposed = gistol2 ? Root.VocationItem().GetItem(1) : nullptr;
    TXMLVocationSummary& referenceSummary = *reference.Get_VocationSummary();
    ClearZoneLists(referenceSummary);
    if (proposed)
        ClearZoneLists(*proposed->Get_VocationSummary());
    // An either-or choice, because both rules write to the reference's summary and its zone lists
    // append: storing two geometries would put two sets of zones in them.
    if (dovra) {
        StoreGeometrySummary(referenceSummary, *dovra->Bproposed());
    } else if (gistol2) {
        StoreGeometrySummary(referenceSummary, *gistol2->Breference());
        StoreGeometrySummary(*proposed->Get_VocationSummary(), *gistol2->Bproposed());
    }

    // When both rules are present, the programme rule's reference building is stored second and
    // its energy figures replace these.
    if (dovra)
        StoreEnergySummary(referenceSummary, reference, *dovra->Bproposed());
    if (gistol2) {
        StoreEnergySummary(referenceSummary, reference, *gistol2->Breference());
        StoreEnergySummary(*proposed->Get_VocationSummary(), *proposed, *gistol2->Bproposed());
        ClearHistorySummaryWithoutArea(Root, *gistol2->Breference());
    }
    // True says that the calculation ran well, even if neither rule was found and the zone lists
    // were merely emptied.
    return true;
}

// Groups 0 and 1, slices 0 to 2 of the study's tiers, made when missing.
template <class F> void ForEachTier(TXMLEtudeContainer& Study, F Action)
{
    auto* details = TXMLNode::As<TXMLFinancialAidDetails>(Study.Get_FinancialAidDetails());
    // Must precede the loops, which index two groups of three slices and dereference each result.
    details->EnsureDefaults();
    for (int group = 0; group < 2; ++group) {
        TXMLFinancialAidSlices& slices = *details->Get_Item(group)->Get_FinancialAidSlices();
        for (int slice = 0; slice < 3; ++slice)
            Action(group, slice, *slices.Get_Item(slice));
    }
}

}  // namespace

// The EnergyPlus part stores its data and still returns false, as the result reports on the DOE-2
// part alone. An engine other than these two writes nothing.
bool StoreCalculationResults(TOrvProject& Project, TXMLVocationContainer& Root, TOrvCalculationType Current)
{
    // The rule set comes from the shared builder state, not from Project, so that state must still
    // describe the build whose results are stored.
    const TOrvRuleTypes ruleSet = ModelBuilderState().CurrentRuleSet;
    if (Current == TOrvCalculationType::ctEPlus && ruleSet.Contains(TOrvRuleType::rtDovra)) {
        TOrvCustomCalculation* calculation = Project.Calculations().Find(Current);
        TOrvCustomRule* dovra = calculation ? TOrvRules(*calculation).Dovra() : nullptr;
        if (dovra && dovra->Bproposed()) {
            TXMLDovraProject& record = DovraRecord(Root);
            StoreMonthlyUsages(*record.Get_MonthlyData(), *dovra->Bproposed());
            StoreEndUses(*record.Get_EnergyEndUsage(), *dovra->Bproposed());
        }
    }
    if (Current != TOrvCalculationType::ctDOE2)
        return false;
    return StoreDoe2Results(Project, Root, ruleSet);
}

bool StoreCalculationResults(TOrvProject& Project, TXMLVocationContainer& Root)
{
    const TOrvNuvApplication* application = NuvApplication();
    // Without a controller the engine is taken to be DOE-2.
    return StoreCalculationResults(
        Project, Root, application ? application->CurrentCalculation() : TOrvCalculationType::ctDOE2);
}

void StoreMonthlyUsages(TXMLMonthlyUsageContainer& Usages, const TOrvCustomBuilding& Building)
{
    // The model counts months from 0 and the document from 1: January is 0 and goes to usage 1,
    // and the year, YearMonth, goes to usage 13. The bound is inclusive for that last row.
    for (int month = 0; month <= TOrvCustomBuilding::YearMonth; ++month)
        StoreMonthUsage(*Usages.Get_MonthUsage(static_cast<quint32>(month + 1)), month, Building);
}

// Electricity is energy 1 and is handled apart, as it alone has the percentile, markers and use
// factor. For the yearly row those fields are not written and keep what they held.
void StoreMonthUsage(TXMLMonthlyUsage& Usage, int Month, const TOrvCustomBuilding& Building)
{
    const bool isMonth = Month < TOrvCustomBuilding::YearMonth;
    TXMLSourceUsage& electricity = *Usage.Get_ElectricityUsage();
    SetNumber(electricity.Get_kWhConsumption(), Building.MonthlyEnergyConsumption(1, Month));
    SetNumber(electricity.Get_Consumption(), Building.GetMonthlyConsumption(1, Month));
    const double demand = Building.GetMonthlyDemand(1, Month);
    SetNumber(electricity.Get_Demand(), demand);
    SetNumber(electricity.Get_AjustedDemand(), demand);
    if (isMonth) {
        // A building may have no demand estimate; the percentile and the three markers are then
        // set to 0 rather than left with old values.
        const IOrvEstimatedDemand* estimated = Building.EstimatedDemand();
        SetNumber(electricity.Get_DemandPercentile(), estimated ? estimated->GetPercentile(Month) : 0);
        TXMLElementVokelle* const markers[] = {electricity.Get_DemandStaticMarker25(),
                                               electricity.Get_DemandStaticMarker50(),
                                               electricity.Get_DemandStaticMarker75()};
        for (int marker = 0; marker < 3; ++marker)
            SetNumber(markers[marker], estimated ? estimated->GetStatisticalMarker(marker, Month) : 0);
        // The load factor is a fraction stored as a percentage: 0.6 becomes 60.
        SetNumber(electricity.Get_UseFactor(), Building.LoadFactor(1, Month) * 100);
    }
    SetNumber(electricity.Get_kVADemand(), demand / 1.0);
    // End uses are split in two, electricity and one fuel record for the fuels together; they are
    // not broken down by gas, propane and oil here.
    for (TOrvUsageID use : EndUses) {
        SetNumber(electricity.Get_Cat(use),
                  Building.GetMonthlyUsage(TOrvElectricalOrFuel::uElectrical, use, Month));
        SetNumber(Usage.Get_FuelUsage()->Get_Cat(use),
                  Building.GetMonthlyUsage(TOrvElectricalOrFuel::uFuel, use, Month));
    }
    TXMLSourceUsage* const fuels[] = {Usage.Get_NaturalGasUsage(), Usage.Get_PropaneUsage(),
                                      Usage.Get_MazoutUsage()};
    // Energies 2 to 4 map to fuels[0] to fuels[2], hence the offset of 2.
    for (int energy = 2; energy <= 4; ++energy) {
        TXMLSourceUsage& fuel = *fuels[energy - 2];
        SetNumber(fuel.Get_kWhConsumption(), Building.GetMonthlyConsumption(energy, Month));
        SetNumber(fuel.Get_Consumption(), Building.MonthlyEnergyConsumption(energy, Month));
        SetNumber(fuel.Get_Demand(), Building.GetMonthlyDemand(energy, Month));
    }
}

void StoreEndUses(TXMLEnergyEndUsageContainer& EndUses, const TOrvCustomBuilding& Building)
{
    // Listed by energy number, as energies[energy - 1] is paired with that number in the call
    // below.
    TXMLEnergyEndUsage* const energies[] = {EndUses.Get_Electricity(), EndUses.Get_NaturalGas(),
                                            EndUses.Get_Propane(), EndUses.Get_MazoutOil()};
    for (int energy = 1; energy <= 4; ++energy)
        StoreEnergyEndUses(*energies[energy - 1], energy, Building);
}

void StoreEnergyEndUses(TXMLEnergyEndUsage& EndUses, int Energy, const TOrvCustomBuilding& Building)
{
    // The :: is needed: the parameter EndUses hides the constant array of the same name, and the
    // loop must run over the array.
    for (TOrvUsageID use : ::EndUses)
        SetNumber(EndUses.Get_Cat(use), Building.GetEnergyEndUse(Energy, use));
}

void StoreGeometrySummary(TXMLVocationSummary& Summary, const TOrvCustomBuilding& Building)
{
    const TOrvBuildingSpaces& spaces = Building.BuildingSpaces();
    Summary.Get_RoofArea()->Set_Value1(spaces.RoofArea());
    // Ground contact adds the floors on the ground and the underground floors, the same sum that
    // AddZoneSoilContactItem makes for one zone.
    Summary.Get_SoilContactArea()->Set_Value1(spaces.FloorArea() + spaces.UGFloorArea());
    Summary.Get_FloorArea()->Set_Value1(spaces.Area());

    // Starts at zero and is filled by AddZoneWallItem over the zones, so the ratios further down
    // can be computed only after the loop.
    TOrvOrientationTotals totals;
    for (const TOrvCustomBuildingSpace* space : spaces) {
        // Spaces that are not real get no list items and add nothing to the wall and window
        // totals.
        if (!space->GetIsReal())
            continue;
        // The lists need named variables because the Add functions take a non-const reference,
        // which a temporary cannot bind to.
        TXMLZoneSummaryList floors = Summary.Get_FloorPerZone();
        AddZoneFloorItem(floors, *space);
        TXMLZoneSummaryList roofs = Summary.Get_RoofAreaPerZone();
        AddZoneRoofItem(roofs, *space);
        TXMLZoneSummaryList soil = Summary.Get_SoilContactPerZone();
        AddZoneSoilContactItem(soil, *space);
        // North, east, south, west, as SideIndex expects; another order would file walls under the
        // wrong side.
        TXMLZoneSummaryList walls[] = {
            Summary.Get_NorthWallToWindowsPerZoneRatio(), Summary.Get_EastWallToWindowsPerZoneRatio(),
            Summary.Get_SouthWallToWindowsPerZoneRatio(), Summary.Get_WestWallToWindowsPerZoneRatio()};
        for (TOrvOrientation side : Sides)
            AddZoneWallItem(walls[SideIndex(side)], *space, side, totals);
    }

    // The same order as totals.Walls and totals.Windows, since one index serves the three arrays.
    TXMLSummaryElement* const ratios[] = {
        Summary.Get_NorthWallToWindowsRatio(), Summary.Get_EastWallToWindowsRatio(),
        Summary.Get_SouthWallToWindowsRatio(), Summary.Get_WestWallToWindowsRatio()};
    // The overall percentage comes from summed areas, not from averaging the sides. With 50 of 100
    // on the north and 30 of 300 on the south it is 80 of 400, so 20, where the mean of 50 and 10
    // would be 30.
    double walls = 0;
    double windows = 0;
    for (int side = 0; side < 4; ++side) {
        ratios[side]->Set_Value1(totals.Walls[side]);
        ratios[side]->Set_Value2(Percent(totals.Windows[side], totals.Walls[side]));
        walls += totals.Walls[side];
        windows += totals.Windows[side];
    }
    Summary.Get_WallToWindowsRatio()->Set_Value1(walls);
    Summary.Get_WallToWindowsRatio()->Set_Value2(Percent(windows, walls));
    const double totalFloor = spaces.TotalFloorArea();
    Summary.Get_FloorToRoofRatio()->Set_Value1(Ratio(spaces.Area(), totalFloor));
    Summary.Get_SoilContactToRoofRatio()->Set_Value1(Ratio(spaces.RoofArea(), totalFloor));
}

TXMLSummaryElement* AddZoneSummaryItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space,
                                       double Value1)
{
    // Written as a negation so that a value that is not a number is rejected as well as zero and
    // negative ones.
    if (!(Value1 > 0))
        return nullptr;
    TXMLSummaryElement* item = List.Add();
    item->Set_ZoneID(Space.XMLID());
    item->Set_Name(Space.Name());
    item->Set_Value1(Value1);
    return item;
}

TXMLSummaryElement* AddZoneSummaryItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space,
                                       double Value1, double Value2)
{
    // The test for a positive Value1 is made in the shorter overload; its null result is passed
    // on, and Value2 is then dropped.
    TXMLSummaryElement* item = AddZoneSummaryItem(List, Space, Value1);
    if (item)
        item->Set_Value2(Value2);
    return item;
}

void AddZoneFloorItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space)
{
    AddZoneSummaryItem(List, Space, Space.Area());
}

void AddZoneRoofItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space)
{
    AddZoneSummaryItem(List, Space, Space.Roof().Area());
}

void AddZoneSoilContactItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space)
{
    const double floor = Space.Floor().Area();
    const double underground = Space.UnderGround().Area();
    // One item covers both areas: 80 of floor and 40 underground give 120. Either of them alone is
    // enough for an entry.
    if (floor > 0 || underground > 0)
        AddZoneSummaryItem(List, Space, floor + underground);
}

void AddZoneWallItem(TXMLZoneSummaryList& List, const TOrvCustomBuildingSpace& Space, TOrvOrientation Side,
                     TOrvOrientationTotals& Totals)
{
    const double wall = Space.OutsideWalls().Wall(Side)->Area();
    // This return also protects the division below. Windows on a side without wall area are left
    // out of the totals, which keeps them in step with the listed zones.
    if (!(wall > 0))
        return;
    const double window = Space.OutsideWindows().Window(Side)->Area();
    // A wall of 200 with 50 of windows is listed as 200 and 25 %. The totals take the plain areas,
    // because percentages could not be added up across zones.
    AddZoneSummaryItem(List, Space, wall, window / wall * 100);
    Totals.Walls[SideIndex(Side)] += wall;
    Totals.Windows[SideIndex(Side)] += window;
}

// GetFinancialValue gives a tier's aid, and the last argument of GetFinancialDetail selects the
// figure: 0 the low bound, 1 the high bound, 2 the savings, 3 the rate. Trace affects the debug
// output only; the values are stored either way.
void StoreAidTiers(TXMLEtudeContainer& Study, TOrvCustomRule& Rule, bool Trace)
{
    ForEachTier(Study, [&](int Group, int Slice, TXMLFinancialAidSlice& Tier) {
        const double aid = Rule.GetFinancialValue(Group, Slice);
        const double low = Rule.GetFinancialDetail(Group, Slice, 0);
        const double high = Rule.GetFinancialDetail(Group, Slice, 1);
        const double savings = Rule.GetFinancialDetail(Group, Slice, 2);
        const double rate = Rule.GetFinancialDetail(Group, Slice, 3);
        SetNumber(Tier.Get_FinancialAid(), aid);
        SetNumber(Tier.Get_LowPct(), low);
        SetNumber(Tier.Get_HighPct(), high);
        SetNumber(Tier.Get_Savings(), savings);
        SetNumber(Tier.Get_Rate(), rate);
        if (Trace)
            qCDebug(lcOrvSimulation).nospace()
                << "aid tier " << Group << "." << Slice << ": " << low << "% - " << high << "%, rate " << rate
                << ", savings " << savings << ", aid " << aid;
    });
}

// Goes through the same walk as StoreAidTiers and resets the five values that function writes, so
// a value added to one has to be added to the other.
void ClearAidTiers(TXMLEtudeContainer& Study)
{
    ForEachTier(Study, [](int, int, TXMLFinancialAidSlice& Tier) {
        for (TXMLElementVokelle* value : {Tier.Get_FinancialAid(), Tier.Get_LowPct(), Tier.Get_HighPct(),
                                          Tier.Get_Savings(), Tier.Get_Rate()})
            SetNumber(value, 0);
    });
}
