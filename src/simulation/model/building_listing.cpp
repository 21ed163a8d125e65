// The building's key=value listing: its own values, the listings of its
// parts, and the energies' node.
#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/doe2_vocabulary.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/results_faces.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/model/thermal_spaces.h"

#include <array>

namespace
{

// Number formats shared by the listing: the four-decimal one serves areas, flows, loads and
// ratios.
constexpr TOrvNumFmt kListed{.Decimals = 4};
constexpr TOrvNumFmt kOneDecimal{.Decimals = 1};
// Used for charges and for the breakdowns by usage.
constexpr TOrvNumFmt kTwoDecimals{.Decimals = 2};
constexpr TOrvNumFmt kWhole{.Decimals = 0};

// By energy 0 to 4 (other, electricity, natural gas, propane, fuel oil).
constexpr std::array<QStringView, TOrvCustomBuilding::EnergyCount> kEnergyCodes{u"OTHR", u"ELEC", u"NGAS",
                                                                                u"PROP", u"MAZO"};
// Read by section number, so the order must follow TOrvDoe2SectionType. The array takes its size
// from Doe2SectionCount: a section added without a code here would compile and list an empty one.
constexpr std::array<QStringView, Doe2SectionCount> kSectionCodes{u"LOADS", u"SYSTEMS", u"PLANT",
                                                                  u"ECONOMICS"};
// By mode: heating, cooling.
constexpr std::array<QStringView, 2> kModeCodes{u"CH", u"RF"};
// The three kinds the energies' node goes through, electricity and fuel apart and then together.
constexpr std::array<TOrvElectricalOrFuel, 3> kKinds{
    TOrvElectricalOrFuel::uElectrical, TOrvElectricalOrFuel::uFuel, TOrvElectricalOrFuel::uBoth};
// Months count from 0 and YearMonth is the place of the yearly total, so loops up to this bound
// take in the year as well.
constexpr int kMonthsAndYear = TOrvCustomBuilding::YearMonth + 1;

// Key[a], Key[a.b], Key[a.b.c].
QString Indexed(const char* Key, std::initializer_list<QStringView> Parts)
{
    // For MonthlyDemand with ELEC and 01 the key grows as MonthlyDemand[ then MonthlyDemand[ELEC
    // then MonthlyDemand[ELEC.01 and is closed with the bracket.
    QString key = QString::fromLatin1(Key) + u'[';
    for (QStringView part : Parts) {
        // A key still ending in the opening bracket has no part yet, so the first part gets no dot
        // before it.
        if (key.back() != u'[')
            key += u'.';
        key += part;
    }
    return key + u']';
}

// "01" to "12", then "TL" for the year.
QStringView MonthLabel(int Month)
{
    // Month 0 gives 01 and month 12 gives TL. An index outside the table throws instead of reading
    // past it.
    return MonthNumbers.at(static_cast<size_t>(Month));
}

}  // namespace

// Opens the building's node, then lists its own values, its parts and its energies inside it. The
// closing DecLevel must match the opening call, or whatever is listed next would land one level
// too deep.
void TOrvCustomBuilding::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(Name());
    sl.addFmt(QStringLiteral("ClassName"), ClassName());
    // A disabled building still shows its name, class, parts and energies; only its own values are
    // left out.
    if (GetEnabled()) {
        // Sorting is on for the building's own values only and is off again before the parts add
        // theirs.
        sl.SetGoSort(true);
        VlistValues(sl);
        sl.SetGoSort(false);
    }
    VlistParts(sl);
    VlistEnergies(sl);
    sl.DecLevel();
}

// Adds the building's own values to the node Vlist has opened. The keys are written out as text,
// so renaming a method does not change the listing, and anything that compares listings depends on
// their exact spelling.
void TOrvCustomBuilding::VlistValues(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("PathRES"), PathRES());
    sl.addFmt(QStringLiteral("PathCAL"), PathCAL());
    sl.addFmt(QStringLiteral("Tag2"), Tag2());
    sl.addFmt(QStringLiteral("TagID"), TagID());
    sl.addFmt(QStringLiteral("GoSysPlant"), FGoSysPlant, false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("Idex"), Fidex);
    sl.addFmt(QStringLiteral("Area"), Area(), kListed);
    // Listed by its caption, not by the number of the type.
    sl.addFmt(QStringLiteral("TypeOf"), BuildingTypeCaption(FTypeOf));
    sl.addFmt(QStringLiteral("RunOK"), FRunOK, false);
    sl.addFmt(QStringLiteral("NbOfThermalSpaces"), NbOfThermalSpaces());
    sl.addFmt(QStringLiteral("Tag"), Tag());
    // Stands beside Area so that the area in use and the computed one can be compared.
    sl.addFmt(QStringLiteral("ComputedArea"), GetComputedArea(), kListed);
    sl.addFmt(QStringLiteral("NbOfBuildingSpaces"), NbOfBuildingSpaces());
    sl.addFmt(QStringLiteral("TotalKwhConsumption"), TotalKwhConsumption(), kListed);
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("HasCooking"), HasCooking(), false);
    sl.addFmt(QStringLiteral("HasElectricCooking"), HasElectricCooking(), false);
    sl.addFmt(QStringLiteral("HasGasCooking"), HasGasCooking(), false);
    sl.addFmt(QStringLiteral("HasExitSigns"), HasExitSigns(), false);
    sl.addFmt(QStringLiteral("HasHourlyReportsResults"), HasHourlyReportsResults(), false);
    sl.addFmt(QStringLiteral("HasElectricalHumidifier"), HasElectricalHumidifier(), false);
    sl.addFmt(QStringLiteral("HasHotWaterHumidifier"), HasHotWaterHumidifier(), false);
    sl.addFmt(QStringLiteral("HasPools"), HasPools(), false);
    sl.addFmt(QStringLiteral("HasRefrigeratedCounters"), HasRefrigeratedCounters(), false);
    sl.addFmt(QStringLiteral("HasColdRooms"), HasColdRooms(), false);
    sl.addFmt(QStringLiteral("HasRefrigeration"), HasRefrigeration(), false);
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("Abrev"), Abrev());
    sl.addFmt(QStringLiteral("TotalAirMakeUpFlow"), TotalAirMakeUpFlow(), kListed);
    sl.addFmt(QStringLiteral("TotalAutoSizedFlow"), TotalAutoSizedFlow(), kListed);
    sl.addFmt(QStringLiteral("FileName"), GetFileName());
    sl.addFmt(QStringLiteral("FileName0"), FileName0());
    sl.addFmt(QStringLiteral("FileName2"), FileName2());
    sl.addFmt(QStringLiteral("CoolingTowerDualUse"), GetCoolingTowerDualUse(), false);
    sl.addFmt(QStringLiteral("NeedCoolingTower"), GetNeedCoolingTower(), false);
    // The key spells GeoThermal with a capital T, unlike this class's method; a search for one
    // will miss the other if case counts.
    sl.addFmt(QStringLiteral("NeedGeoThermalExchange"), NeedGeothermalExchange(), false);
    sl.addFmt(QStringLiteral("NeedPlant"), NeedPlant(), false);
    sl.addFmt(QStringLiteral("TotalkWhToAreaRatio"), TotalkWhToAreaRatio(), kListed);
    sl.addFmt(QStringLiteral("SupplyToAreaRatio"), SupplyToAreaRatio(), kListed);
    sl.addFmt(QStringLiteral("FlowToAreaRatio"), FlowToAreaRatio(), kListed);
    sl.addFmt(QStringLiteral("TotalOutsideAirByPers"), GetTotalOutsideAirByPers(), kListed);
    sl.addFmt(QStringLiteral("TotalOutsideAirRatio"), GetTotalOutsideAirRatio(), kListed);
    sl.addFmt(QStringLiteral("TotalExhaustAir"), GetTotalExhaustAir(), kListed);
    sl.addFmt(QStringLiteral("HasPumps"), HasPumps(), false);
    sl.addFmt(QStringLiteral("IsTae"), IsTae(), false);
    sl.addFmt(QStringLiteral("SimulatedBoilerSize"), GetSimulatedBoilerSize(), kListed);
    sl.addFmt(QStringLiteral("SimulatedBoilerLoad"), GetSimulatedBoilerLoad(), kListed);
    sl.addFmt(QStringLiteral("SimulatedHPLoad"), SimulatedHPLoad(), kListed);
    sl.addFmt(QStringLiteral("ThermalSpaceTag"), ThermalSpaceTag());
    // The enumerator's number is put in brackets and listed as text, so a value of 2 shows as [2].
    sl.addFmt(QStringLiteral("FloorWeight"), QStringLiteral("[%1]").arg(static_cast<int>(FFloorWeight)));
    sl.addFmt(QStringLiteral("FloorWeightValue"), FFloorWeightValue, kListed);
    sl.addFmt(QStringLiteral("HasProcess"), HasProcess(), false);
    sl.addFmt(QStringLiteral("NeedChiller"), NeedChiller(), false);
    sl.addFmt(QStringLiteral("NbOfTitlesHourlyReports"), GetNbOfTitlesHourlyReports());
    sl.addFmt(QStringLiteral("TagLayer"), GetTagLayer());
    sl.addFmt(QStringLiteral("TagConst"), GetTagConst());
    sl.addFmt(QStringLiteral("AutoSizeALL"), AutoSizeALL(), false);
    sl.addFmt(QStringLiteral("HasWaterCooledRefrigeration"), HasWaterCooledRefrigeration(), false);
    sl.addFmt(QStringLiteral("HasCooling"), HasCooling(), false);
    // Starts at 0 and so includes the other energy, which the energies' node leaves out. Energy 1
    // gives KwhConsumption[ELEC] and HasEnergy[ELEC].
    for (int e = 0; e < EnergyCount; ++e) {
        const QStringView code = kEnergyCodes.at(static_cast<size_t>(e));
        sl.addFmt(Indexed("KwhConsumption", {code}), KwhConsumption(e), kOneDecimal);
        sl.addFmt(Indexed("HasEnergy", {code}), HasEnergy(e), false);
    }
    // The loop number serves both as the enumerator and as the place of its code, so the two
    // orders must agree.
    for (int s = 0; s < Doe2SectionCount; ++s) {
        const auto section = static_cast<TOrvDoe2SectionType>(s);
        const QStringView code = kSectionCodes.at(static_cast<size_t>(s));
        sl.addFmt(Indexed("DoHourlyReport", {code}), DoHourlyReport(section), false);
        sl.addFmt(Indexed("GoAutoSize", {code}), GoAutoSize(section), false);
    }
    // Mode 0 is heating, listed as CH, and mode 1 is cooling, listed as RF.
    for (int m = 0; m < 2; ++m) {
        const QStringView code = kModeCodes.at(static_cast<size_t>(m));
        // The peak month comes as a number and is listed as its short name.
        sl.addFmt(Indexed("SimulatedPeakModeMonth", {code}),
                  MonthShortText(static_cast<TOrvMonth>(SimulatedPeakModeMonth(m))));
        // The date follows the user's format settings, so its text can differ from one user to
        // another for the same run.
        sl.addFmt(Indexed("SimulatedPeakModeDate", {code}), GetSimulatedPeakModeDate(m), gUserFormatSettings);
        sl.addFmt(Indexed("SimulatedPlantEquipmentsMaxLoad", {code}), GetSimulatedPlantEquipmentsMaxLoad(m),
                  kListed);
        sl.addFmt(Indexed("SimulatedPeakLoad", {code}), GetSimulatedPeakLoad(m), kListed);
        sl.addFmt(Indexed("IsUnderSizing", {code}), IsUnderSizing(m), false);
        sl.addFmt(Indexed("UnderSizingHours", {code}), GetUnderSizingHours(m), kListed);
        sl.addFmt(Indexed("IsOverLoaded", {code}), IsOverLoaded(m), false);
        sl.addFmt(Indexed("OverLoadedHours", {code}), GetOverLoadedHours(m), kListed);
    }
    // These keys carry the bare number, from TotalCookingPower[0] to TotalCookingPower[2], and not
    // an energy code.
    for (int e = 0; e < 3; ++e)
        sl.addFmt(QStringLiteral("TotalCookingPower[%1]").arg(e), TotalCookingPower(e), kListed);
    // The ratio is a fraction turned into a percentage: 0.25 is listed as 25.
    sl.addFmt(QStringLiteral("CookingGasRatio%"), CookingGasRatio() * 100, kListed);
    // Starts at 1, so the first water loop type gets no lines.
    for (int k = 1; k < WaterLoopTypeCount; ++k) {
        const auto kind = static_cast<TOrvWaterLoopType>(k);
        // Kept in a local because the keys below only view its text; Indexed copies it while the
        // string is still alive.
        const QString code = WaterLoopTag(kind);
        sl.addFmt(Indexed("NeedWaterLoop", {code}), GetNeedWaterLoop(kind), false);
        for (int m = 0; m < 2; ++m)
            sl.addFmt(Indexed("SimulatedLoopRatedValue", {code, kModeCodes.at(static_cast<size_t>(m))}),
                      GetSimulatedLoopRatedValue(kind, m), kListed);
    }
    // Two modes over twelve months and the year give 26 lines, from
    // SimulatedModeMonthlyLoad[CH.01] to SimulatedModeMonthlyLoad[RF.TL].
    for (int m = 0; m < 2; ++m)
        for (int month = 0; month < kMonthsAndYear; ++month)
            sl.addFmt(Indexed("SimulatedModeMonthlyLoad",
                              {kModeCodes.at(static_cast<size_t>(m)), MonthLabel(month)}),
                      GetSimulatedModeMonthlyLoad(m, month), kListed);
}

// Hands the list to each part in turn, and each adds its own lines under the building's node.
// Sorting is off here, so the order of these calls sets the order of the parts.
void TOrvCustomBuilding::VlistParts(TOrvvarList& sl)
{
    FBuildingSpaces->Vlist(sl);
    FThermalSpaces->Vlist(sl);
    FHvacSystems->Vlist(sl);
    FPlantAssign->Vlist(sl);
    FPlant->Vlist(sl);
    FWaterLoops.Vlist(sl);
    FPools->Vlist(sl);
    FExitSigns.Vlist(sl);
    FRefrigerationEquipments->Vlist(sl);
    // Parts behind a test may be absent and are then left out. The others are used without one and
    // must have been made before the listing is asked for.
    if (FHourlyReports)
        FHourlyReports->Vlist(sl);
    if (FEstimatedDemand)
        FEstimatedDemand->Vlist(sl);
    FCookingSimulation.Vlist(sl);
    if (FHrSimAnalysis)
        FHrSimAnalysis->Vlist(sl);
    FSimulatedHvacSystems->Vlist(sl);
    if (FGeometry)
        FGeometry->Vlist(sl);
    // The views get a node of their own because each holds only one type and mode. The full list
    // is not listed as well, which would show the same units twice.
    sl.AddNodeAndTitle(QStringLiteral("HeatPumps"));
    // Each view is dereferenced untested, so MakeEquipments must have run.
    for (const auto& view : FHeatPumpViews)
        view->Vlist(sl);
    // Closes the heat pump node first, so that the water loops below are listed at the building's
    // level.
    sl.DecLevel();
    for (TOrvWaterLoopsView& loops : FEtmWaterLoops)
        loops.Vlist(sl);
}

// Lists the energies in four passes: by energy, by electrical or fuel kind, by month, and by usage
// with kind. It opens and closes its own node and is called even for a disabled building.
void TOrvCustomBuilding::VlistEnergies(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(QStringLiteral("Énergies"));
    sl.SetGoSort(true);
    // Starts at 1, so the other energy is left out and the codes run from ELEC to MAZO.
    for (int e = 1; e < EnergyCount; ++e) {
        const QStringView code = kEnergyCodes.at(static_cast<size_t>(e));
        sl.addFmt(Indexed("CookingCorrection", {code}), GetCookingCorrection(e), kOneDecimal);
        sl.addFmt(Indexed("ProcessCorrection", {code}), GetProcessCorrection(e), kOneDecimal);
        sl.addFmt(Indexed("DhwCorrection", {code}), GetDhwCorrection(e), kOneDecimal);
        sl.addFmt(Indexed("WinterDemand", {code}), WinterDemand(e), kOneDecimal);
        // Energy totals are listed as whole numbers, whereas the ratios to area further down keep
        // four decimals.
        sl.addFmt(Indexed("EnergyConsumption", {code}), EnergyConsumption(e), kWhole);
        sl.addFmt(Indexed("MJconsumption", {code}), MJconsumption(e), kWhole);
        sl.addFmt(Indexed("TotalEnergyEndUse", {code}), TotalEnergyEndUse(e), kOneDecimal);
        sl.addFmt(Indexed("TotalMonthlyConsumption", {code}), TotalMonthlyConsumption(e), kOneDecimal);
        sl.addFmt(Indexed("KWhToAreaRatio", {code}), KWhToAreaRatio(e), kListed);
        sl.addFmt(Indexed("EnergyToAreaRatio", {code}), EnergyToAreaRatio(e), kListed);
        sl.addFmt(Indexed("BillingkWhToAreaRatio", {code}), BillingkWhToAreaRatio(e), kListed);
        sl.addFmt(Indexed("TotalCharge", {code}), GetTotalCharge(e), kTwoDecimals);
        // Each energy gets thirteen lines per quantity, with keys such as MonthlyDemand[ELEC.01]
        // and, for the year, MonthlyDemand[ELEC.TL].
        for (int month = 0; month < kMonthsAndYear; ++month) {
            const QStringView label = MonthLabel(month);
            sl.addFmt(Indexed("CorrectedConsumption", {code, label}), GetCorrectedConsumption(e, month),
                      kOneDecimal);
            sl.addFmt(Indexed("BillingToConsumptionRatio", {code, label}), BillingToConsumptionRatio(e),
                      kOneDecimal);
            sl.addFmt(Indexed("MonthlyConsumption", {code, label}), GetMonthlyConsumption(e, month),
                      kOneDecimal);
            sl.addFmt(Indexed("MonthlyEnergyConsumption", {code, label}), MonthlyEnergyConsumption(e, month),
                      kOneDecimal);
            sl.addFmt(Indexed("MonthlyDemand", {code, label}), GetMonthlyDemand(e, month), kOneDecimal);
            sl.addFmt(Indexed("CookingTransfertConsumption", {code, label}),
                      GetCookingTransfertConsumption(e, month), kOneDecimal);
            sl.addFmt(Indexed("MonthlyCharge", {code, label}), GetMonthlyCharge(e, month), kTwoDecimals);
            sl.addFmt(Indexed("MonthlyAverageDemand", {code, label}), MonthlyAverageDemand(e, month),
                      kOneDecimal);
        }
        // Adds the usage as a middle part of the key, between the energy and the month.
        for (TOrvUsageID usage : SummaryUsages) {
            const QString caption = Doe2EndUseShortCaption(usage);
            for (int month = 0; month < kMonthsAndYear; ++month) {
                // These keys number the months instead of using MonthLabel: month 0 gives 01 and
                // the year, month 12, gives 13 where other keys have TL.
                const QString number = QStringLiteral("%1").arg(month + 1, 2, 10, QLatin1Char('0'));
                sl.addFmt(Indexed("PeakBreakDownPourcentage", {code, caption, number}),
                          GetPeakBreakDownPourcentage(e, usage, month), kTwoDecimals);
                sl.addFmt(Indexed("MonthlyEnergyUsage", {code, caption, number}),
                          GetMonthlyEnergyUsage(e, usage, month), kTwoDecimals);
            }
        }
    }
    // Repeats the energy figures by kind, with the kind's caption in the key where the energy code
    // stood above.
    for (TOrvElectricalOrFuel kind : kKinds) {
        const QString caption = ElectricalOrFuelCaption(kind);
        // The argument is a boolean: false for uElectrical, true for both uFuel and uBoth. The
        // result is a fraction, listed as a percentage.
        sl.addFmt(Indexed("ProcessCookingRatio%", {caption}),
                  ProcessCookingRatio(kind != TOrvElectricalOrFuel::uElectrical) * 100, kOneDecimal);
        sl.addFmt(Indexed("TotalEnergyUsage", {caption}), TotalEnergyUsage(kind), kOneDecimal);
        for (int month = 0; month < kMonthsAndYear; ++month) {
            const QStringView label = MonthLabel(month);
            sl.addFmt(Indexed("CorrectedUsage", {caption, label}), CorrectedUsage(kind, month), kOneDecimal);
            sl.addFmt(Indexed("TotalMonthlyUsage", {caption, label}), TotalMonthlyUsage(kind, month),
                      kOneDecimal);
            sl.addFmt(Indexed("MonthlyEnergy", {caption, label}), MonthlyEnergy(kind, month), kOneDecimal);
        }
        // Each usage gets one total for the kind, then its months. The year is TL here, unlike in
        // the breakdown by energy above.
        for (TOrvUsageID usage : SummaryUsages) {
            const QString usageCaption = Doe2EndUseShortCaption(usage);
            sl.addFmt(Indexed("EnergyUsage", {caption, usageCaption}), EnergyUsage(kind, usage), kOneDecimal);
            for (int month = 0; month < kMonthsAndYear; ++month)
                sl.addFmt(Indexed("MonthlyUsage", {caption, usageCaption, MonthLabel(month)}),
                          GetMonthlyUsage(kind, usage, month), kOneDecimal);
        }
    }
    // These values belong to no single energy or kind, so the month is the only part of their
    // keys.
    for (int month = 0; month < kMonthsAndYear; ++month) {
        const QStringView label = MonthLabel(month);
        sl.addFmt(Indexed("CorrectedRefrigerationKwh", {label}), CorrectedRefrigerationKwh(month),
                  kOneDecimal);
        sl.addFmt(Indexed("CorrectedSpaceHeatKwh", {label}), CorrectedSpaceHeatKwh(month), kOneDecimal);
        sl.addFmt(Indexed("TotalEnergyMonthlyCharge", {label}), GetTotalEnergyMonthlyCharge(month),
                  kTwoDecimals);
    }
    // The usage comes first in these keys and the kind second, the reverse of EnergyUsage. The
    // captions are passed as views, which need to last only until Indexed has copied them.
    for (TOrvUsageID usage : SummaryUsages)
        for (TOrvElectricalOrFuel kind : kKinds)
            sl.addFmt(Indexed("TotalUsage", {Doe2EndUseShortCaption(usage), ElectricalOrFuelCaption(kind)}),
                      TotalUsage(usage, kind), kOneDecimal);
    // Sorting is switched off before the node is closed, so the caller gets the list back as it
    // was.
    sl.SetGoSort(false);
    sl.DecLevel();
}
