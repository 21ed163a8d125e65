// What a DOE-2 building answers of its results: each getter reads a report
// of one of its two extractors (the first for the loads run, the second
// for the final run) and gives its default without it.
#include "framework/base/sim_types.h"
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_economics_reports.h"
#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_loads_reports.h"
#include "simulation/engines/doe2/doe2_plant_reports.h"
#include "simulation/engines/doe2/doe2_report_bep.h"
#include "simulation/engines/doe2/doe2_report_hr.h"
#include "simulation/engines/doe2/doe2_report_psb.h"
#include "simulation/engines/doe2/doe2_report_pse.h"
#include "simulation/engines/doe2/doe2_report_psf.h"
#include "simulation/engines/doe2/doe2_system_reports.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/plant_assignment.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// Report bits of the DOE extractor.
constexpr int kPsb = TOrvDoe2Extractor::PsbBit;
// These numbers are paired with a report class in each Report1 or Report2 call; a number and its
// class must change together.
constexpr int kPse = 3;
constexpr int kBeps = 4;
constexpr int kBepu = 5;
constexpr int kLvb = 6;
constexpr int kLsa = 8;
constexpr int kPsd = 12;
constexpr int kSva = 13;
constexpr int kSsp = 15;
constexpr int kSsd = 16;
constexpr int kEse = 17;
constexpr int kEsd = 18;
constexpr int kLvd = 20;
constexpr int kPsf = 22;
constexpr int kSsa = 23;
constexpr int kLsc = 24;

constexpr int kElectricity = 1;
constexpr int kNaturalGas = 2;
constexpr int kPropane = 3;
constexpr int kFuelOil = 4;
constexpr int kYear = TOrvCustomBuilding::YearMonth;
// About 293.0 kWh for a million Btu. BepsKwh and the fuel side of GetMonthlyUsage use it to bring
// report values to kWh.
constexpr double kMBtuToKwh = 1000000 / 3412.969;

using U = TOrvUsageID;
using K = TOrvElectricalOrFuel;

// The usages whose remainder of the total is "other".
constexpr std::array<U, 10> kNamedUsages{
    U::ueAreaLights, U::ueExtLights, U::ueMiscEquipmt, U::ueHeatReject,    U::ueVentFans,
    U::ueSpaceHeat,  U::ueSpaceCool, U::uePumpsMisc,   U::ueRefrigeration, U::ueDomHotWater};

// The LS-C components of each peak-load group.
constexpr std::array<std::array<int, 2>, 7> kComponentGroups{
    {{0, -1}, {1, -1}, {2, 3}, {6, -1}, {7, -1}, {8, 9}, {11, -1}}};

int Index(U Usage)
{
    // The enum's value is used directly as the end use's index in the reports, so reordering the
    // usages would make the getters read other lines.
    return static_cast<int>(Usage);
}

bool IsFuel(int Energy)
{
    // Relies on natural gas, propane and fuel oil being numbered 2 to 4 without a gap.
    return Energy >= kNaturalGas && Energy <= kFuelOil;
}

double UnitToKwh(int Energy)
{
    return EnergyUnitToKWh(static_cast<TOrvEnergyType>(Energy));
}

// The value, 0 for the -1 of a value the report does not give.
double OrZero(double Value)
{
    // Only exactly -1 stands for a missing value; other negative numbers pass through unchanged.
    return Value == -1 ? 0 : Value;
}

}  // namespace

// Loads run -----------------------------------------------------------------

double TOrvDoe2Building::GetSimulatedPeakLoad(int Mode) const
{
    const auto* lsa = Report1<TOrvDOE2rapportLSA>(kLsa);
    // The sign is dropped and the value divided by 1000, so -45000 gives 45. A missing report
    // gives -1, which a caller can tell from a load of 0.
    return lsa ? std::abs(lsa->GetPeakLoad(Mode)) / 1000 : -1;
}

double TOrvDoe2Building::GetSimulatedEnvelopeValue(int Index) const
{
    const auto* lvd = Report1<TOrvDOE2rapportLVD>(kLvd);
    return lvd ? lvd->GetUvalue(Index) : -1;
}

double TOrvDoe2Building::GetSimulatedPeakLoadComponent(int Group, int Mode, int Kind) const
{
    const auto* lsc = Report1<TOrvDOE2rapportLSC>(kLsc);
    // Groups run from 0 to 6; any other gives -1, as does a missing report.
    if (!lsc || Group < 0 || Group >= int(kComponentGroups.size()))
        return -1;
    double sum = 0;
    // Most groups are a single component, with -1 filling the unused place. Group 2 adds
    // components 2 and 3, and group 5 adds 8 and 9.
    for (const int component : kComponentGroups.at(size_t(Group)))
        if (component >= 0)
            sum += lsc->GetPeakComponent(component, Mode, Kind);
    return sum;
}

TDateTime TOrvDoe2Building::GetSimulatedPeakModeDate(int Mode) const
{
    const auto* lsc = Report1<TOrvDOE2rapportLSC>(kLsc);
    return lsc ? lsc->GetPeakDate(Mode) : 0;
}

double TOrvDoe2Building::GetComputedArea() const
{
    const auto* lvb = Report1<TOrvDOE2rapportLVB>(kLvb);
    return lvb ? lvb->TotalArea() : 0;
}

// Systems and plant -----------------------------------------------------------

double TOrvDoe2Building::GetSimulatedModeMonthlyLoad(int Mode, int Month) const
{
    const auto* ssa = Report2<TOrvDOE2rapportSSA>(kSsa);
    return ssa ? ssa->GetLoadSum(Mode, Month) : 0;
}

double TOrvDoe2Building::GetSimulatedPlantEquipmentsMaxLoad(int Mode) const
{
    const auto* ssd = Report2<TOrvDOE2rapportSSD>(kSsd);
    return ssd ? std::abs(ssd->GetMaxLoad(Mode)) / 1000 : 0;
}

double TOrvDoe2Building::GetSimulatedBoilerSize() const
{
    const auto* ssp = Report2<TOrvDOE2rapportSSP>(kSsp);
    if (!ssp)
        return 0;
    const double size = std::abs(ssp->GetSizeValue(QStringLiteral("BOILER"), 0));
    // An autosized boiler is written back a little larger, so that the
    // engine never finds it short of its own design load.
    return size != 0 && IsAutoSize() ? size + 0.0005 : size;
}

double TOrvDoe2Building::GetSimulatedBoilerLoad() const
{
    const auto* ssp = Report2<TOrvDOE2rapportSSP>(kSsp);
    return ssp ? ssp->GetUnitLoadOf(QStringLiteral("BOILER")) : 0;
}

double TOrvDoe2Building::GetSimulatedEquipmentValue(const QString& Name, int Mode) const
{
    const auto* psd = Report2<TOrvDOE2rapportPSD>(kPsd);
    return psd ? psd->GetEquipmentValue(Name, Mode) : 0;
}

double TOrvDoe2Building::GetOverLoadedHours(int Mode) const
{
    const auto* psd = Report2<TOrvDOE2rapportPSD>(kPsd);
    return psd ? psd->GetOverLoaded(Mode) : 0;
}

double TOrvDoe2Building::GetTotalExhaustAir() const
{
    const auto* sva = Report2<TOrvDOE2rapportSVA>(kSva);
    return sva ? sva->GetByIndex(8) : 0;
}

double TOrvDoe2Building::GetTotalOutsideAirRatio() const
{
    const auto* sva = Report2<TOrvDOE2rapportSVA>(kSva);
    return sva ? sva->GetTotalOutsideAirRatio() : 0;
}

double TOrvDoe2Building::GetTotalOutsideAirByPers() const
{
    const auto* sva = Report2<TOrvDOE2rapportSVA>(kSva);
    return sva ? sva->GetTotalOutsideAirByPers() : 0;
}

int TOrvDoe2Building::GetNbOfTitlesHourlyReports() const
{
    const auto* extractor = dynamic_cast<const TOrvDoe2Extractor*>(Extractor2());
    // Before the second extractor has an hourly report, the base class's number of titles holds.
    return extractor && extractor->HR() ? extractor->HR()->NbTitles()
                                        : TOrvCustomBuilding::GetNbOfTitlesHourlyReports();
}

// Charges ---------------------------------------------------------------------

double TOrvDoe2Building::GetTotalCharge(int Energy) const
{
    const auto* esd = Report2<TOrvDOE2rapportESD>(kEsd);
    // A negative yearly total is cut to 0, while GetMonthlyCharge gives the report's value as it
    // is.
    return esd ? std::max(esd->GetTotalCharge(Energy), 0.0) : 0;
}

double TOrvDoe2Building::GetMonthlyCharge(int Energy, int Month) const
{
    const auto* ese = Report2<TOrvDOE2rapportESE>(kEse);
    return ese ? ese->GetMonthlyCharge(Energy, Month) : 0;
}

double TOrvDoe2Building::GetTotalEnergyMonthlyCharge(int Month) const
{
    const auto* ese = Report2<TOrvDOE2rapportESE>(kEse);
    return ese ? ese->GetMonthlyChargeSum(Month) : 0;
}

// Consumption and demand ------------------------------------------------------

double TOrvDoe2Building::GetMonthlyConsumption(int Energy, int Month) const
{
    const auto* psb = Report2<TOrvDOE2rapportPSB>(kPsb);
    if (!psb)
        return 0;
    double value = OrZero(psb->GetEnergy(Energy, Month));
    // Fuels are reported in their own units and are brought to kWh here; electricity is taken as
    // it stands. This must come before the correction is added, which is not converted.
    if (IsFuel(Energy))
        value *= UnitToKwh(Energy);
    const double consumption = value + GetCorrectedConsumption(Energy, Month);
    // Amounts within MinKwh of zero, on either side, become 0. With a threshold of 1, 0.4 and -0.4
    // give 0 while -5 stays -5.
    return std::abs(consumption) > Calculation()->MinKwh() ? consumption : 0;
}

double TOrvDoe2Building::GetMonthlyDemand(int Energy, int Month) const
{
    const auto* psb = Report2<TOrvDOE2rapportPSB>(kPsb);
    return psb ? OrZero(psb->GetPeakDemand(Energy, Month)) : 0;
}

double TOrvDoe2Building::GetCorrectedConsumption(int Energy, int Month) const
{
    const double base = TOrvCustomBuilding::GetCorrectedConsumption(Energy, Month);
    // Adds the space heating correction to electricity only. GetMonthlyConsumption picks it up
    // through this call, so it must not be added there again.
    return Energy == kElectricity ? base + CorrectedSpaceHeatKwh(Month) : base;
}

double TOrvDoe2Building::GetMonthlyEnergyUsage(int Energy, U Usage, int Month) const
{
    const auto* psf = Report2<TOrvDOE2rapportPSF>(kPsf);
    // DOE-2.1 lists a month's energy on the first of an end use's two lines,
    // which its reading keeps in column 1 (column 0 stays 0); DOE-2.2 keeps it
    // in column 0.
    const bool doe21 = Calculation() && Calculation()->TypeOf() == TOrvCalculationType::ctDOE2;
    // Energies outside 1 to 4 give 0 before the report or the conversion factor is consulted.
    return psf && Energy >= kElectricity && Energy <= kFuelOil
               ? psf->GetEndUseValue(Energy, Index(Usage), doe21 ? 1 : 0, Month) * UnitToKwh(Energy)
               : 0;
}

// For electricity, and for uses other than space heating, the share is read from the PS-F report.
// For space heating by a fuel it is worked out as what hot water leaves of the fuel's peak demand.
double TOrvDoe2Building::GetPeakBreakDownPourcentage(int Energy, U Usage, int Month) const
{
    const auto* psb = Report2<TOrvDOE2rapportPSB>(kPsb);
    const auto* pse = Report2<TOrvDOE2rapportPSE>(kPse);
    // A missing PS-B or PS-E report also leads here, so the fuel heating share then comes from
    // PS-F as well.
    if (Energy == kElectricity || Usage != U::ueSpaceHeat || !psb || !pse) {
        const auto* psf = Report2<TOrvDOE2rapportPSF>(kPsf);
        return psf ? psf->GetEndUseValue(Energy, Index(Usage), 2, Month) : 0;
    }
    // The heating values are listed from electricity on, so energy 2 is entry 1. An energy outside
    // the table gets 0, which makes the demand and the result 0.
    const double heating =
        Energy >= kElectricity && Energy <= kFuelOil ? EnergyHeatingValues.at(size_t(Energy - 1)) : 0;
    const double demand = std::max(0.0, psb->GetPeakDemand(Energy, Month) * heating / 1000);
    const double hotWater = std::max(0.0, pse->GetEndUsePeak(1, Index(U::ueDomHotWater), Month));
    // The hot water peak is brought to the demand's scale by the factor 1000. A demand of 500 and
    // a hot water peak of 0.1 give (500 - 100) / 500 = 0.8; the test avoids a division by zero.
    return demand != 0 ? (demand - 1000 * hotWater) / demand : 0;
}

// End uses ----------------------------------------------------------------------

double TOrvDoe2Building::UsageRemainder(K Kind, int Month) const
{
    double rest = TotalMonthlyUsage(Kind, Month);
    for (const U usage : kNamedUsages)
        rest -= GetMonthlyUsage(Kind, usage, Month);
    return std::abs(rest) > Calculation()->MinKwh() ? rest : 0;
}

// Gives one end use's month in kWh. Values are gathered in the report's unit and fuel is converted
// on the last line; the corrections in kWh are added for electricity only, so they are not
// multiplied by the fuel factor.
double TOrvDoe2Building::GetMonthlyUsage(K Kind, U Usage, int Month) const
{
    if (Kind == K::uBoth)
        return TOrvCustomBuilding::GetMonthlyUsage(Kind, Usage, Month);
    // Cooking has no monthly value of its own here; its energy is found under ueSourceUses.
    if (Usage == U::ueCooking)
        return 0;
    if (Usage == U::ueOther)
        return UsageRemainder(Kind, Month);
    const auto* pse = Report2<TOrvDOE2rapportPSE>(kPse);
    if (!pse)
        return 0;
    const int kind = static_cast<int>(Kind);
    double value = OrZero(pse->GetEndUseEnergy(kind, Index(Usage), Month));
    // With process loads present, the source uses count as miscellaneous equipment, so they do not
    // end up in the remainder.
    if (Usage == U::ueMiscEquipmt && HasProcess())
        value += pse->GetEndUseEnergy(kind, Index(U::ueSourceUses), Month);
    if (Usage == U::ueSpaceHeat) {
        // Supplementary heat has its own line in the report and is counted as space heating when
        // that line is defined.
        if (pse->IsEndUseDefined(kind, Index(U::ueSupplmtHeat)))
            value += pse->GetEndUseEnergy(kind, Index(U::ueSupplmtHeat), Month);
        if (Kind == K::uElectrical)
            value += CorrectedSpaceHeatKwh(Month);
    }
    if (Usage == U::ueRefrigeration && Kind == K::uElectrical)
        value += CorrectedRefrigerationKwh(Month);
    return Kind == K::uFuel ? value * kMBtuToKwh : value;
}

double TOrvDoe2Building::BepsKwh(int Energy, U Usage) const
{
    const auto* beps = Report2<TOrvDOE2rapportBEP>(kBeps);
    return beps ? OrZero(beps->GetAnnualEnergy(Energy, Index(Usage))) * kMBtuToKwh : 0;
}

// The yearly counterpart of UsageRemainder, with the same condition: GetEnergyEndUse calls it for
// ueOther, so the named uses must not include that one.
double TOrvDoe2Building::EndUseRemainder(int Energy) const
{
    double rest = TotalEnergyEndUse(Energy);
    for (const U usage : kNamedUsages)
        rest -= GetEnergyEndUse(Energy, usage);
    return std::abs(rest) > Calculation()->MinKwh() ? rest : 0;
}

// Gives one end use's year: electricity from the BEPU report, fuels from BEPS converted to kWh.
// Cooking and "other" are composed from further calls to this method, and an energy outside 1 to 4
// gives 0 for the report's own uses.
double TOrvDoe2Building::GetEnergyEndUse(int Energy, U Usage) const
{
    if (Usage == U::ueCooking) {
        // The source uses line serves cooking and process loads alike, so it is read when the
        // building has either.
        if (!HasCooking() && !HasProcess())
            return 0;
        return GetEnergyEndUse(Energy, U::ueSourceUses) + GetCookingCorrection(Energy) +
               GetCookingTransfertConsumption(Energy, kYear) + GetProcessCorrection(Energy);
    }
    if (Usage == U::ueOther)
        return EndUseRemainder(Energy);
    if (Energy == kElectricity) {
        const auto* bepu = Report2<TOrvDOE2rapportBEP>(kBepu);
        // An end use the report does not define gives 0 at once, without the corrections below.
        if (!bepu || !bepu->IsEnergyDefined(Energy, Index(Usage)))
            return 0;
        double value = bepu->GetAnnualEnergy(Energy, Index(Usage));
        const auto* beps = Report2<TOrvDOE2rapportBEP>(kBeps);
        if (Usage == U::ueSpaceHeat && beps && beps->IsEnergyDefined(Energy, Index(U::ueSupplmtHeat)))
            value += beps->GetAnnualEnergy(Energy, Index(U::ueSupplmtHeat));
        // The correction goes to both the line and the total. Adding it to one alone would make it
        // appear, with one sign or the other, in the remainder that EndUseRemainder works out.
        if (Usage == U::ueRefrigeration || Usage == U::ueTotal)
            value += CorrectedRefrigerationKwh(kYear);
        if (Usage == U::ueSpaceHeat || Usage == U::ueTotal)
            value += CorrectedSpaceHeatKwh(kYear);
        return value;
    }
    if (!IsFuel(Energy))
        return 0;
    const auto* beps = Report2<TOrvDOE2rapportBEP>(kBeps);
    double value = BepsKwh(Energy, Usage);
    if (Usage == U::ueSpaceHeat && beps && beps->IsEnergyDefined(Energy, Index(U::ueSupplmtHeat)))
        value += BepsKwh(Energy, U::ueSupplmtHeat);
    // Cooking is not among the named uses, so it is counted inside miscellaneous equipment;
    // otherwise EndUseRemainder would show it as "other".
    if (Usage == U::ueMiscEquipmt)
        value += GetEnergyEndUse(Energy, U::ueCooking);
    // As with the electricity corrections, the line and the total change together.
    if (Usage == U::ueDomHotWater || Usage == U::ueTotal)
        value += GetDhwCorrection(Energy);
    if (Usage == U::ueTotal)
        value += GetCookingCorrection(Energy) + GetProcessCorrection(Energy);
    return value;
}

// Corrections: the engine burns natural gas for fuel cooking, fuel process
// loads and fuel hot water; these move that energy to the real fuel.

double TOrvDoe2Building::GetDhwCorrection(int Energy) const
{
    const auto* beps = Report2<TOrvDOE2rapportBEP>(kBeps);
    const TOrvHeatingSource source = PlantAssignment().DomesticHotWater().Source().TypeOf();
    const bool propane = source == TOrvHeatingSource::hsPropane;
    const bool oil = source == TOrvHeatingSource::hsMazoutOil;
    // A source that is none of these three fuels has no gas to move.
    if (!beps || (!propane && !oil && source != TOrvHeatingSource::hsNaturalGas))
        return 0;
    const double gas = std::max(0.0, BepsKwh(kNaturalGas, U::ueDomHotWater));
    switch (Energy) {
    case kNaturalGas:
        return propane || oil ? -gas : 0;
    case kPropane:
        return propane ? gas : 0;
    case kFuelOil:
        return oil ? gas : 0;
    default:
        return 0;
    }
}

// Moves propane's part of the cooking energy out of natural gas, in proportion to the installed
// cooking powers. The two fuels get opposite amounts, so their sum does not change.
double TOrvDoe2Building::GetCookingCorrection(int Energy) const
{
    if (Energy != kNaturalGas && Energy != kPropane)
        return 0;
    const double gas = TotalCookingPower(1);
    const double propane = TotalCookingPower(2);
    // Also guards the division below when there is no cooking power.
    if (gas + propane <= 0 || !Report2<TOrvDOE2rapportBEP>(kBeps))
        return 0;
    // With 1000 kWh of source uses, a process share of 0.2, a gas power of 30 and a propane power
    // of 10, the cooking part is 800 and 800 * 10 / 40 = 200 is moved.
    const double moved =
        std::max(0.0, (1 - ProcessCookingRatio(true)) * BepsKwh(kNaturalGas, U::ueSourceUses)) * propane /
        (gas + propane);
    return Energy == kNaturalGas ? -moved : moved;
}

double TOrvDoe2Building::GetProcessCorrection(int Energy) const
{
    if (!IsFuel(Energy) || !HasProcess() || !Report2<TOrvDOE2rapportBEP>(kBeps))
        return 0;
    // Takes the process share of the source uses, the part GetCookingCorrection leaves out, so
    // that the two corrections do not move the same energy.
    const double process = std::max(0.0, ProcessCookingRatio(true) * BepsKwh(kNaturalGas, U::ueSourceUses));
    const TOrvHeatingSource source = EnergyTypeToHeatingSource(static_cast<TOrvEnergyType>(Energy));
    // The ratio is looked up by heating source and not by energy number, hence the translation
    // above.
    return process * BuildingSpaces().ProcessEnergyTransfertRatio(static_cast<int>(source));
}

// Energy that cooking gains or loses for one energy when equipment changes source. The process
// share is taken out of the source uses first, since it is not cooking.
double TOrvDoe2Building::GetCookingTransfertConsumption(int Energy, int Month) const
{
    if (!HasCooking())
        return 0;
    const TOrvCookingSimulation& cooking = CookingSimulation();
    const double electric =
        (1 - ProcessCookingRatio(false)) * GetMonthlyUsage(K::uElectrical, U::ueSourceUses, Month);
    const double fuel = (1 - ProcessCookingRatio(true)) * GetMonthlyUsage(K::uFuel, U::ueSourceUses, Month);
    // The first index is the energy left and the second the energy taken up: 0 is electricity, 1
    // natural gas, 2 propane. What one loses another gains, so the three results add up to 0.
    const auto R = [&](int Source, int Item) { return cooking.Ratio(Source, Item); };
    switch (Energy) {
    case kElectricity:
        // With 100 kWh of electric cooking, a ratio (0, 1) of 0.25 and the others 0, electricity
        // gets -25, natural gas 25 and propane 0.
        return R(1, 0) * fuel + R(2, 0) * fuel - R(0, 1) * electric - R(0, 2) * electric;
    case kNaturalGas:
    case kPropane: {
        // Here e is the fuel asked for and d the other one, so a single formula serves both: gains
        // from electricity and from d, less losses to them.
        const int e = Energy == kNaturalGas ? 1 : 2;
        const int d = Energy == kNaturalGas ? 2 : 1;
        return electric * R(0, e) + fuel * R(d, e) - fuel * R(e, 0) - fuel * R(e, d);
    }
    default:
        return 0;
    }
}
