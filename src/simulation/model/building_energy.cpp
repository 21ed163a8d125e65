// The building's areas, demands, usages and cooking shares, and the base
// answers of the simulated values that the engine buildings replace.

#include "simulation/model/building_spaces.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/project_face.h"
#include "simulation/model/rule_face.h"

#include <algorithm>

namespace
{

// Months run from 0 for January to 11 for December, and entry 12 is the whole year. February has
// 28 days, so the monthly entries add up to the 365 of the last one.
constexpr std::array<int, 13> kDaysOfMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 365};
// Consumptions number their energies from 1, electricity, with the fuels from 2 to 4. Cooking and
// process powers below use other numberings.
constexpr int FirstFuel = 2;
constexpr int LastEnergy = 4;

double HoursOf(int Month)
{
    // January gives 744 hours and the year 8760. A month outside 0 to 12 makes at() throw.
    return 24.0 * kDaysOfMonth.at(static_cast<size_t>(Month));
}

// The sum of a monthly value over the energies of a kind: electricity, the
// three fuels, or both.
template <class F> double SumByKind(TOrvElectricalOrFuel Kind, F ValueOf)
{
    // Each test excludes the opposite kind instead of naming its own, so uBoth passes both and
    // adds up all four energies.
    double total = 0;
    if (Kind != TOrvElectricalOrFuel::uFuel)
        total += ValueOf(1);
    if (Kind != TOrvElectricalOrFuel::uElectrical)
        for (int e = FirstFuel; e <= LastEnergy; ++e)
            total += ValueOf(e);
    return total;
}

double Ratio(double Value, double Over)
{
    // A zero divisor means there is nothing to relate to, and 0 keeps infinities and NaN out of
    // the results.
    return Over == 0 ? 0 : Value / Over;
}

}  // namespace

// Area and ratios -----------------------------------------------------------

double TOrvCustomBuilding::Area() const
{
    // The area is summed from the spaces on first use and then kept. Zero doubles as "not computed
    // yet", so an empty building asks its spaces again on each call, while a kept area doesn't
    // follow later changes of the spaces unless Farea is set back to 0.
    if (Farea == 0)
        Farea = FBuildingSpaces->Area();
    return Farea;
}

double TOrvCustomBuilding::TotalkWhToAreaRatio() const
{
    return Ratio(TotalKwhConsumption(), Area());
}

double TOrvCustomBuilding::KWhToAreaRatio(int Energy) const
{
    return Ratio(KwhConsumption(Energy), Area());
}

double TOrvCustomBuilding::EnergyToAreaRatio(int Energy) const
{
    // In the energy's own terms through EnergyConsumption, where KWhToAreaRatio uses kWh. The area
    // is tested first, so no consumption is asked for without one.
    return Area() == 0 ? 0 : EnergyConsumption(Energy) / Area();
}

double TOrvCustomBuilding::BillingkWhToAreaRatio(int Energy) const
{
    return Ratio(Project()->GetBillingEquivalentConsumption(Energy), Area());
}

double TOrvCustomBuilding::BillingToConsumptionRatio(int Energy) const
{
    // The divisor is the consumption of the whole year; a building that used none of this energy
    // gets 0.
    return Ratio(Project()->GetBillingEquivalentConsumption(Energy),
                 GetMonthlyConsumption(Energy, YearMonth));
}

// Demands and monthly values ------------------------------------------------

double TOrvCustomBuilding::WinterDemand(int Energy) const
{
    double demand = 0;
    // January, February, March and December. The search starts from 0, so the result can't be
    // negative.
    for (int m : {0, 1, 2, 11})
        demand = std::max(demand, GetMonthlyDemand(Energy, m));
    return demand;
}

double TOrvCustomBuilding::MonthlyAverageDemand(int Energy, int Month) const
{
    // Energy over hours: 7440 kWh in January make an average of 10 kW.
    return GetMonthlyConsumption(Energy, Month) / HoursOf(Month);
}

double TOrvCustomBuilding::LoadFactor(int Energy, int Month) const
{
    // What the month would use if its peak lasted all its hours. With a 10 kW peak January could
    // take 7440 kWh, so 3720 kWh give a load factor of 0.5; without a peak the factor is 0.
    const double peakEnergy = GetMonthlyDemand(Energy, Month) * HoursOf(Month);
    return peakEnergy > 0 ? GetMonthlyConsumption(Energy, Month) / peakEnergy : 0;
}

double TOrvCustomBuilding::MonthlyEnergyConsumption(int Energy, int Month) const
{
    const double kwh = GetMonthlyConsumption(Energy, Month);
    // Electricity stays in kWh. A fuel is divided by the kWh in one of its units, so 500 kWh of a
    // fuel worth 10 kWh a unit give 50. The test also keeps numbers outside the fuels away from
    // the cast.
    if (Energy < FirstFuel || Energy > LastEnergy)
        return kwh;
    return kwh / EnergyUnitToKWh(static_cast<TOrvEnergyType>(Energy));
}

double TOrvCustomBuilding::TotalMonthlyConsumption(int Energy) const
{
    return GetMonthlyConsumption(Energy, YearMonth);
}

double TOrvCustomBuilding::MonthlyEnergy(TOrvElectricalOrFuel Kind, int Month) const
{
    return SumByKind(Kind, [&](int Energy) { return GetMonthlyConsumption(Energy, Month); });
}

// Usages --------------------------------------------------------------------

double TOrvCustomBuilding::GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const
{
    // Answering 0 for a single kind ends the recursion, since uBoth is split into the two single
    // kinds. An override that answers those can leave uBoth to this version.
    if (Kind != TOrvElectricalOrFuel::uBoth)
        return 0;
    return GetMonthlyUsage(TOrvElectricalOrFuel::uElectrical, Usage, Month) +
           GetMonthlyUsage(TOrvElectricalOrFuel::uFuel, Usage, Month);
}

double TOrvCustomBuilding::EnergyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage) const
{
    return GetMonthlyUsage(Kind, Usage, YearMonth);
}

double TOrvCustomBuilding::TotalMonthlyUsage(TOrvElectricalOrFuel Kind, int Month) const
{
    // The engine's total lacks the exit signs and the cooking transfer, so they are added here.
    // EnergyUsage returns a usage without them.
    return GetMonthlyUsage(Kind, TOrvUsageID::ueTotal, Month) + CorrectedUsage(Kind, Month);
}

double TOrvCustomBuilding::TotalEnergyUsage(TOrvElectricalOrFuel Kind) const
{
    return TotalMonthlyUsage(Kind, YearMonth);
}

double TOrvCustomBuilding::GetCorrectedConsumption(int Energy, int Month) const
{
    double value = 0;
    // Exit signs run on electricity, energy 1, and their consumption is yearly. A month takes a
    // twelfth whatever its length: 1200 kWh a year give 100 kWh a month.
    if (Energy == 1 && HasExitSigns()) {
        const double yearly = FExitSigns.Consumption();
        value += Month == YearMonth ? yearly : yearly / 12;
    }
    if (HasCooking())
        value += GetCookingTransfertConsumption(Energy, Month);
    return value;
}

double TOrvCustomBuilding::CorrectedUsage(TOrvElectricalOrFuel Kind, int Month) const
{
    return SumByKind(Kind, [&](int Energy) { return GetCorrectedConsumption(Energy, Month); });
}

double TOrvCustomBuilding::TotalEnergyEndUse(int Energy) const
{
    return GetEnergyEndUse(Energy, TOrvUsageID::ueTotal) + GetCorrectedConsumption(Energy, YearMonth);
}

double TOrvCustomBuilding::TotalUsage(TOrvUsageID Usage, TOrvElectricalOrFuel Kind) const
{
    using U = TOrvUsageID;
    using K = TOrvElectricalOrFuel;
    // The total and the remainder are derived, the other usages are read directly. The remainder
    // calls this method again for the total and the named usages, which return from these first
    // two tests, so the recursion goes one level deep.
    if (Usage == U::ueTotal)
        return TotalEnergyUsage(Kind);
    if (Usage != U::ueOther)
        return EnergyUsage(Kind, Usage);
    // What the named usages leave of the total; a remainder within the
    // calculation's smallest significant kWh is noise.
    struct TPart
    {
        U Usage;
        // The kind for which the usage is subtracted; uBoth means whatever kind is asked for.
        K Kind;
    };
    constexpr TPart parts[] = {{U::ueSpaceHeat, K::uElectrical},
                               {U::ueSpaceHeat, K::uFuel},
                               {U::ueSpaceCool, K::uBoth},
                               {U::ueVentFans, K::uBoth},
                               {U::ueAreaLights, K::uBoth}};
    // This total includes the corrections while the named usages don't, so exit signs and cooking
    // transfer end up in the remainder. For fuel, a total of 1000 kWh with 700 of space heat and
    // no other named usage leaves 300.
    double rest = TotalUsage(U::ueTotal, Kind);
    for (const TPart& part : parts)
        if (part.Kind == Kind || part.Kind == K::uBoth)
            rest -= TotalUsage(part.Usage, Kind);
    return std::abs(rest) > MinKwh() ? rest : 0;
}

// Cooking and process -------------------------------------------------------

double TOrvCustomBuilding::TotalCookingPower(int Energy) const
{
    // Energy counts from 0 here: 0 is electric cooking, 1 and 2 are the two gas entries. The same
    // divisor applies to all of them.
    return FBuildingSpaces->CookingPower(Energy) / EnergyHeatingValues.front();
}

bool TOrvCustomBuilding::HasElectricCooking() const
{
    return TotalCookingPower(0) > 0;
}

bool TOrvCustomBuilding::HasGasCooking() const
{
    return TotalCookingPower(1) > 0 || TotalCookingPower(2) > 0;
}

double TOrvCustomBuilding::CookingGasRatio() const
{
    // The share of entry 1 in the gas cooking: 30 and 10 give 0.75, and no gas cooking gives 0.
    return Ratio(TotalCookingPower(1), TotalCookingPower(1) + TotalCookingPower(2));
}

bool TOrvCustomBuilding::HasCooking() const
{
    // GetCorrectedConsumption relies on this answer to decide whether the cooking transfer is
    // added.
    return FBuildingSpaces->HasCooking() || HasElectricCooking() || HasGasCooking();
}

bool TOrvCustomBuilding::HasProcess() const
{
    return FBuildingSpaces->HasProcess() || FBuildingSpaces->TotalProcessPower() > 0;
}

double TOrvCustomBuilding::ProcessCookingRatio(bool Fuel) const
{
    if (!HasProcess() && !HasCooking())
        return 0;
    // Both in kW: the spaces give their process power in Btu/h.
    const TOrvBuildingSpaces& spaces = *FBuildingSpaces;
    // Process powers have their own numbering, 1 for electricity and 3 to 5 for fuels. The
    // division brings them to the unit of the cooking powers; without it the share would lean
    // heavily to the process.
    const double process = (Fuel ? spaces.ProcessPower(3) + spaces.ProcessPower(4) + spaces.ProcessPower(5)
                                 : spaces.ProcessPower(1)) /
                           BtuhPerKw;
    const double cooking = Fuel ? TotalCookingPower(1) + TotalCookingPower(2) : TotalCookingPower(0);
    // 6 kW of process and 2 kW of cooking give 0.75. The test is still needed after the early
    // return: a building whose equipment is all on fuel has no power to share on the electric
    // side.
    return process + cooking > 0 ? process / (process + cooking) : 0;
}

// Simulated values ----------------------------------------------------------

int TOrvCustomBuilding::SimulatedPeakModeMonth(int Mode) const
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(GetSimulatedPeakModeDate(Mode), year, month, day);
    // DecodeDate counts months from 1 and the monthly values from 0, so July, 7, becomes 6. A
    // month out of range falls back to 0, January.
    return month >= 1 && month <= 12 ? month - 1 : 0;
}

double TOrvCustomBuilding::GetSimulatedLoopRatedValue(TOrvWaterLoopType LoopKind, int Mode) const
{
    static_cast<void>(Mode);
    // The mode has no influence in this version. Entry 0 of the plant's maximum loads serves the
    // hot loop and entry 1 the chilled one; the heat-pump loop takes the size of its boiler.
    switch (LoopKind) {
    case TOrvWaterLoopType::wltHot:
        return GetSimulatedPlantEquipmentsMaxLoad(0);
    case TOrvWaterLoopType::wltChilled:
        return GetSimulatedPlantEquipmentsMaxLoad(1);
    case TOrvWaterLoopType::wltHeatPump:
        return GetSimulatedBoilerSize();
    default:
        return 0;
    }
}

QString TOrvCustomBuilding::GetSourceCurveCode(TOrvHeatingSource Source, const QString& Prefix,
                                               const QString& Code) const
{
    // The order sets the priority: no source gives no curve, a source that must be 100 % efficient
    // overrides the caller's code, and the rule decides only when no code is given. With "BOIL"
    // and "2" the result is "BOIL1" for such a source and "BOIL2" for another.
    if (Source == TOrvHeatingSource::hsNone)
        return QString();
    if (Project()->GetMustHave100pcEfficiency(Source))
        return Prefix + u'1';
    if (!Code.isEmpty())
        return Prefix + Code;
    // A building without a rule is accepted and gets the ending 0.
    const bool ownRules = Rule() && (Rule()->GetIsDovra() || Rule()->GetIsOrv());
    return Prefix + (ownRules ? u'4' : u'0');
}

double TOrvCustomBuilding::GetSimulatedPeakLoad(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetSimulatedEnvelopeValue(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetSimulatedPeakLoadComponent(int, int, int) const
{
    return 0;
}
double TOrvCustomBuilding::GetSimulatedModeMonthlyLoad(int, int) const
{
    return 0;
}
TDateTime TOrvCustomBuilding::GetSimulatedPeakModeDate(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetSimulatedPlantEquipmentsMaxLoad(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetSimulatedBoilerSize() const
{
    return 0;
}
double TOrvCustomBuilding::GetSimulatedBoilerLoad() const
{
    return 0;
}
double TOrvCustomBuilding::GetSimulatedEquipmentValue(const QString&, int) const
{
    return 0;
}
double TOrvCustomBuilding::GetComputedArea() const
{
    return 0;
}
double TOrvCustomBuilding::GetTotalExhaustAir() const
{
    return 0;
}
double TOrvCustomBuilding::GetTotalOutsideAirRatio() const
{
    return 0;
}
double TOrvCustomBuilding::GetTotalOutsideAirByPers() const
{
    return 0;
}
double TOrvCustomBuilding::GetDhwCorrection(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetCookingCorrection(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetProcessCorrection(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetCookingTransfertConsumption(int, int) const
{
    // With this answer the corrected consumption comes down to the exit signs.
    return 0;
}
double TOrvCustomBuilding::GetTotalCharge(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetMonthlyCharge(int, int) const
{
    return 0;
}
double TOrvCustomBuilding::GetTotalEnergyMonthlyCharge(int) const
{
    return 0;
}
double TOrvCustomBuilding::GetMonthlyConsumption(int, int) const
{
    // Ratios and averages built on this value become 0 for a building that doesn't replace it.
    return 0;
}
double TOrvCustomBuilding::GetMonthlyDemand(int, int) const
{
    // A zero demand also makes LoadFactor return 0 instead of dividing by it.
    return 0;
}
double TOrvCustomBuilding::GetEnergyEndUse(int, TOrvUsageID) const
{
    return 0;
}
double TOrvCustomBuilding::GetPeakBreakDownPourcentage(int, TOrvUsageID, int) const
{
    return 0;
}
double TOrvCustomBuilding::GetOverLoadedHours(int) const
{
    return 0;
}
bool TOrvCustomBuilding::GetCoolingTowerDualUse() const
{
    return false;
}
int TOrvCustomBuilding::GetNbOfTitlesHourlyReports() const
{
    return 5;
}
QString TOrvCustomBuilding::GetTagLayer() const
{
    return QStringLiteral("LAY");
}
QString TOrvCustomBuilding::GetTagConst() const
{
    return QStringLiteral("CST");
}
double TOrvCustomBuilding::GetMonthlyEnergyUsage(int, TOrvUsageID, int) const
{
    // Takes the number of one energy, where GetMonthlyUsage takes a kind and can cover several
    // fuels at once.
    return 0;
}
