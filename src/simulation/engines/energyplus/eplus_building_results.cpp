// Step two of an EnergyPlus building's run: its reports read and the
// building model's simulated values taken from them, in the model's units.
#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_report_eio.h"
#include "simulation/engines/energyplus/eplus_report_meter.h"
#include "simulation/engines/energyplus/eplus_report_tabular.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/results_faces.h"
#include "simulation/model/thermal_space.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_calculation.h"

namespace
{

// Mode number passed to the extractor's Extract once the run is over.
constexpr int FinalExtractMode = 1;
// Turns watts into million Btu/h: 1 W is 3.412 Btu/h, so a boiler of 100,000 W comes out as about
// 0.341.
constexpr double WattsToMillionBtuh = 3412.14163312794 / 1000 / 1000000;

// The reports index heating as 0 and cooling as 1; a mode other than etmHeating falls into 1.
int ModeOf(TOrvEnergyTransfertMode Mode)
{
    return Mode == TOrvEnergyTransfertMode::etmHeating ? 0 : 1;
}

}  // namespace

// Null when the building has no extractor or one of another engine. The getters below test for
// that and answer 0, so a result of 0 can mean "no report" as well as a true zero.
TOrvEplusExtractor* TOrvEplusBuilding::EplusExtractor() const
{
    return dynamic_cast<TOrvEplusExtractor*>(Extractor1());
}

// The order matters: the reports are extracted first, because the simulated systems, the
// consumption and the building's getters read them.
void TOrvEplusBuilding::ExecuteResults()
{
    if (TOrvEplusExtractor* extractor = EplusExtractor())
        extractor->Extract(FinalExtractMode);
    ExecuteSimulatedSystems();
    // A run that already failed stays failed, and its post-processing is then not even checked; a
    // good run becomes a failure if that check does not pass.
    Calculation()->SetRunOK(Calculation()->RunOK() && ValidPostProcessing());
    SetBuildingConsumption();
    ExecuteReports();
    // The estimated demand needs both its object and a rule that asks for it.
    if (EstimatedDemand() && Rule() && Rule()->GetDoEstDemand())
        EstimatedDemand()->Execute();
    if (auto* rule = dynamic_cast<TOrvCustomRule*>(Rule()))
        rule->SetSystemsPlantRules();
}

// The system names from the eio report are set before the base's step, which works on the
// simulated systems. Without that report the list of names is empty.
void TOrvEplusBuilding::ExecuteSimulatedSystems()
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    const TOrvEplusExEioReport* eio = extractor ? extractor->Eio() : nullptr;
    SimulatedHvacSystems().SetNames(eio ? eio->SystNames().Lines() : QStringList());
    TOrvCustomBuilding::ExecuteSimulatedSystems();
}

// The report's area is in m² and the model's in ft², so 100 m² is returned as about 1,076.
double TOrvEplusBuilding::GetComputedArea() const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    const TOrvEplusAbupReport* area = extractor ? extractor->Abup() : nullptr;
    return area ? area->BuildingArea() * SquareFeetPerSquareMetre : 0;
}

// Ventilation flow per ft² of simulated area. Flows of 1,000 and 500 over 3,000 ft² give 0.5.
double TOrvEplusBuilding::GetFlowToAreaRatio() const
{
    const double area = GetComputedArea();
    // The area is 0 when its report is absent, and the division below must not be reached then.
    if (area == 0)
        return 0;
    double flow = 0;
    // Baseboards are left out of the sum, as are systems that have no simulated counterpart.
    for (const TOrvHvacCustomSystem* system : HvacSystems())
        if (const TOrvSimulatedHvacSystem* simulated = system->SimulatedSystem();
            simulated && !system->IsBaseBoard())
            flow += simulated->VentilationFlow();
    return flow / area;
}

// The eio report has priority; the equipment summary's autosized power serves only when eio gives
// 0 or is absent. Both are in watts and go through the same factor, so the caller cannot tell
// which one answered.
double TOrvEplusBuilding::GetSimulatedBoilerSize() const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    if (!extractor)
        return 0;
    const double eio = extractor->Eio() ? extractor->Eio()->EmBoilerValue() * WattsToMillionBtuh : 0;
    if (eio != 0 || !extractor->EquSum())
        return eio;
    return extractor->EquSum()->AutoSizedBoilerPower() * WattsToMillionBtuh;
}

// Same choice of source as GetSimulatedBoilerSize, but for the plant load of one mode. Mode goes
// to the reports unchanged, without passing through ModeOf.
double TOrvEplusBuilding::GetSimulatedPlantEquipmentsMaxLoad(int Mode) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    if (!extractor)
        return 0;
    const double eio =
        extractor->Eio() ? extractor->Eio()->PlantEquipmentValue(Mode) * WattsToMillionBtuh : 0;
    if (eio != 0 || !extractor->EquSum())
        return eio;
    return extractor->EquSum()->AutosizedPower(Mode) * WattsToMillionBtuh;
}

// Reads the "Facility" row of the system summary, which covers the whole building and not a single
// zone.
double TOrvEplusBuilding::GetUnderSizingHours(int Mode) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    const TOrvEplusSysSumReport* hours = extractor ? extractor->SysSum() : nullptr;
    return hours ? hours->GetHoursNotMet(Mode, QStringLiteral("Facility")) : 0;
}

double TOrvEplusBuilding::GetMonthlyConsumption(int Energy, int Month) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    const TOrvEplusMeterReport* meters = extractor ? extractor->Meter() : nullptr;
    return meters ? meters->GetMeterValue(Energy, TOrvUsageID::ueTotal, Month) : 0;
}

// The year's value of one end use, read at the YearMonth index. Space heating already includes the
// supplementary heating, so a caller adding up end uses must not add ueSupplmtHeat to it again.
double TOrvEplusBuilding::GetEnergyEndUse(int Energy, TOrvUsageID Usage) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    const TOrvEplusMeterReport* meters = extractor ? extractor->Meter() : nullptr;
    if (!meters)
        return 0;
    // Supplementary heating is space heating for the building model.
    double value = meters->GetMeterValue(Energy, Usage, YearMonth);
    if (Usage == TOrvUsageID::ueSpaceHeat)
        value += meters->GetMeterValue(Energy, TOrvUsageID::ueSupplmtHeat, YearMonth);
    return value;
}

// Monthly counterpart of GetEnergyEndUse, selected by electricity or fuel instead of by energy
// number, with supplementary heating folded into space heating in the same way.
double TOrvEplusBuilding::GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    const TOrvEplusMeterReport* meters = extractor ? extractor->Meter() : nullptr;
    if (!meters)
        return 0;
    double value = meters->GetMeterUsage(Kind, Usage, Month);
    if (Usage == TOrvUsageID::ueSpaceHeat)
        value += meters->GetMeterUsage(Kind, TOrvUsageID::ueSupplmtHeat, Month);
    return value;
}

// Finds the energy's hourly item by the name the calculation gives it, then reads that item's
// statistics. It answers 0 if either object is of another type or the item was not reported.
double TOrvEplusBuilding::GetMonthlyDemand(int Energy, int Month) const
{
    const auto* reports = dynamic_cast<const TOrvHourlyReports*>(HourlyReports());
    const auto* names = dynamic_cast<const TOrvCustomCalculation*>(Calculation());
    if (!reports || !names)
        return 0;
    const int index = reports->FindItem(names->GetEnergyItemName(Energy));
    // Month may equal YearMonth, whose slot follows the months; a negative value has to be refused
    // before the cast to size_t, which would turn it into a huge index.
    if (index < 0 || Month < 0 || Month > YearMonth)
        return 0;
    // The demand is the month's maximum of the energy's hourly values.
    return reports->Result(index).vStats[rHourlyReportResults::StatMax][size_t(Month)];
}

// Unlike the boiler size, this reads the eio report alone and never falls back on the summary;
// SummaryCoilCapacity is the separate reading of the other source, so a caller can weigh the two.
double TOrvEplusBuilding::EioCoilCapacity(const QString& Tag, TOrvEnergyTransfertMode Mode) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    return extractor && extractor->Eio() ? extractor->Eio()->CoilValue(Tag, ModeOf(Mode)) : 0;
}

double TOrvEplusBuilding::SummaryCoilCapacity(const QString& Tag, TOrvEnergyTransfertMode Mode) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    return extractor && extractor->EquSum() ? extractor->EquSum()->GetCoilValue(Tag, ModeOf(Mode)) : 0;
}

// Return selects the return fan's flow instead of the supply fan's. The summary's figure for the
// same tag comes from SummaryFanFlow.
double TOrvEplusBuilding::EioFanFlow(const QString& Tag, bool Return) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    if (!extractor || !extractor->Eio())
        return 0;
    return Return ? extractor->Eio()->ReturnFanValue(Tag) : extractor->Eio()->SupplyFanValue(Tag);
}

double TOrvEplusBuilding::SummaryFanFlow(const QString& Tag, bool Return) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    if (!extractor || !extractor->EquSum())
        return 0;
    return Return ? extractor->EquSum()->GetReturnFlow(Tag) : extractor->EquSum()->GetSupplyFlow(Tag);
}

// The loop type is passed as its number, so the enumeration's order must agree with the report's
// index of loops.
double TOrvEplusBuilding::PumpRatedFlowRate(TOrvWaterLoopType LoopType) const
{
    const TOrvEplusExtractor* extractor = EplusExtractor();
    return extractor && extractor->Eio() ? extractor->Eio()->PumpRatedFlowRate(int(LoopType)) : 0;
}
