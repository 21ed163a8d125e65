// The building's results table: monthly energies and uses, the year's uses
// by energy, counts, cooking and process powers, envelope areas, and the
// systems, spaces and messages, as tab-separated lines.
#include "framework/base/number_text.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/doe2_vocabulary.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/results_faces.h"
#include "simulation/model/rule_face.h"

#include <array>
#include <cmath>

namespace
{

constexpr QChar Tab = u'\t';
// The order here sets the column order, electricity then fuel, in the headings and the rows of
// both energy tables, so each loop over the kinds must use this one array.
constexpr std::array<TOrvElectricalOrFuel, 2> kKinds{TOrvElectricalOrFuel::uElectrical,
                                                     TOrvElectricalOrFuel::uFuel};
// Natural gas, propane, fuel oil.
constexpr std::array<int, 3> kFuels{2, 3, 4};
// The process heating sources 1 to 5.
constexpr std::array<QStringView, 5> kProcessCodes{u"ELEC", u"HOTW", u"NGAS", u"PROP", u"MAZO"};
constexpr std::array<TOrvOrientation, 4> kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast,
                                                TOrvOrientation::oSouth, TOrvOrientation::oWest};
constexpr int kCookingEnergies = 3;
// Tied to the three headings P25, P50 and P75 written by WriteSummaryMonths: another marker needs
// another heading and another unit there.
constexpr int kMarkers = 3;

// Caption numbers of the caption table.
enum TCaption
{
    // The values are handed as they stand to StringTableLine, so each must stay equal to its line
    // in the caption table; they are not positions in this enumeration.
    cTotal = 8,
    cBuilding = 14,
    cWarnings = 23,
    cErrors = 24,
    cThermalSpaces = 27,
    cCooking = 47,
    cDemand = 51,
    cSystems = 61,
    cSpaces = 62,
    cProcess = 63,
    cAreas = 64,
    cSpacesArea = 65,
    cRoofArea = 66,
    cFloorArea = 67,
    cUgFloorArea = 68,
    cUgWallsArea = 69,
    cPlenumsArea = 70,
    cAreaToFloor = 71,
    cRoofToFloor = 72,
    cWallsArea = 73,
    cWindowsArea = 74,
};

QString Caption(TCaption N)
{
    return StringTableLine(N);
}

// A number and its tab; a lone tab for 0.
QString Num(double Value)
{
    return FormatNumTab(2, 15, Value);
}

// The label, a tab, then the number with its own closing tab. As Num gives a lone tab for 0, a
// zero value shows as the label followed by two tabs.
QString Labelled(const QString& Label, double Value)
{
    return Label + Tab + Num(Value);
}

// Energy is the number of a TOrvEnergyType: the tables pass 2 to 4 from kFuels, the cooking lines
// pass 1 to 3.
QString Fuel(int Energy)
{
    return EnergyTypeCaption(static_cast<TOrvEnergyType>(Energy));
}

}  // namespace

// Appends to Lines without clearing it, so the caller may already hold other text there. The order
// of the calls is the order of the sections in the table, and an empty line closes the whole.
void TOrvCustomBuilding::WriteResultsSummary(TStringList& Lines) const
{
    WriteSummaryMonths(Lines);
    WriteSummaryUses(Lines);
    WriteSummaryCounts(Lines);
    WriteSummaryAreas(Lines);
    WriteSummaryItems(Lines);
    Lines.Add(QString());
}

void TOrvCustomBuilding::WriteSummaryMonths(TStringList& Lines) const
{
    // The same flag decides the extra headings, units and row cells, so the three stay aligned. It
    // needs both a rule that asks for the estimate and the estimate object itself.
    const bool estimated = FRule && FRule->GetDoEstDemand() && FEstimatedDemand;
    Lines.Add(
        QStringList{QStringLiteral("#"), Caption(cBuilding), Name(), FRule ? FRule->GetAbrev() : QString()}
            .join(Tab));
    Lines.Add(QString());
    // Headings and units start with a tab to leave an empty cell above the month names.
    QString header(Tab);
    QString units(Tab);
    const QString kWh = QStringLiteral("kWh\t");
    for (TOrvElectricalOrFuel kind : kKinds)
        header += ElectricalOrFuelCaption(kind) + Tab;
    for (int energy : kFuels)
        header += Fuel(energy) + Tab;
    // Two passes over the same uses: the plain headings stand for electricity and the ones with
    // the suffix for fuel, in the order in which the rows below walk kKinds.
    for (const QString& suffix : {QString(), QStringLiteral(" ©")})
        for (TOrvUsageID usage : SummaryUsages)
            header += Doe2EndUseCaption(usage) + suffix + Tab;
    header += Caption(cTotal) + Tab + Caption(cDemand) + Tab;
    // One unit for each energy column: 2 kinds, 3 fuels, the uses twice and the total. With 5 uses
    // that would be 2 + 3 + 10 + 1 = 16 times kWh, then kW for the demand.
    units += kWh.repeated(int(kKinds.size() + kFuels.size() + 2 * SummaryUsages.size()) + 1) +
             QStringLiteral("kW\t");
    if (estimated) {
        header += QStringLiteral("PERC\tP25\tP50\tP75\t");
        // The leading tab leaves the PERC column without a unit; the three kW stand under P25, P50
        // and P75.
        units += QStringLiteral("\tkW\tkW\tkW\t");
    }
    Lines.Add(header);
    Lines.Add(units);
    // The fuels' own columns only when their uses do not account for all
    // that they consume.
    bool fuelsApart = false;
    // Decided once for the whole table: a gap above MinKwh, in either direction, for a single fuel
    // is enough to fill the columns of all three fuels in every row.
    for (int energy : kFuels)
        fuelsApart =
            fuelsApart || std::abs(TotalEnergyEndUse(energy) - TotalMonthlyConsumption(energy)) > MinKwh();
    // YearMonth itself is included, so a closing row follows the months.
    for (int month = 0; month <= YearMonth; ++month) {
        QString line = MonthText(static_cast<TOrvMonth>(month)) + Tab;
        for (TOrvElectricalOrFuel kind : kKinds)
            line += Num(MonthlyEnergy(kind, month));
        // When the fuels are not shown apart, a lone tab still holds each place and the later
        // cells stay under their headings.
        for (int energy : kFuels)
            line += fuelsApart ? Num(GetMonthlyConsumption(energy, month)) : QString(Tab);
        for (TOrvElectricalOrFuel kind : kKinds)
            for (TOrvUsageID usage : SummaryUsages)
                line += Num(GetMonthlyUsage(kind, usage, month));
        // Adds the electricity and fuel usage totals only. The fuel columns on the left detail the
        // same energy and would be counted twice if they were added.
        line += Num(TotalMonthlyUsage(TOrvElectricalOrFuel::uElectrical, month) +
                    TotalMonthlyUsage(TOrvElectricalOrFuel::uFuel, month));
        // The closing row ends at the total: demand, percentile and markers are written for the
        // months alone.
        if (month < YearMonth) {
            line += Num(GetMonthlyDemand(1, month));
            if (estimated) {
                line += FormatNumTab(0, 15, FEstimatedDemand->GetPercentile(month));
                for (int marker = 0; marker < kMarkers; ++marker)
                    line += Num(FEstimatedDemand->GetStatisticalMarker(marker, month));
            }
        }
        Lines.Add(line);
    }
}

void TOrvCustomBuilding::WriteSummaryUses(TStringList& Lines) const
{
    // The empty line parts this table from the monthly one, which ends without any.
    Lines.Add(QString());
    QString header(Tab);
    for (TOrvElectricalOrFuel kind : kKinds)
        header += ElectricalOrFuelCaption(kind) + Tab;
    for (int energy : kFuels)
        header += Fuel(energy) + Tab;
    Lines.Add(header);
    // Five units, for the 2 kinds and the 3 fuels, after the empty cell above the names of the
    // uses.
    Lines.Add(Tab + QStringLiteral("kWh\t").repeated(int(kKinds.size() + kFuels.size())));
    for (TOrvUsageID usage : SummaryUsages) {
        QString line = Doe2EndUseCaption(usage) + Tab;
        // One row for each use. Here the fuel columns are filled at all times, whereas the monthly
        // table blanks them when they add nothing.
        for (TOrvElectricalOrFuel kind : kKinds)
            line += Num(EnergyUsage(kind, usage));
        for (int energy : kFuels)
            line += Num(GetEnergyEndUse(energy, usage));
        Lines.Add(line);
    }
    // The totals are asked from the building and not added up from the rows above, so they do not
    // depend on which uses SummaryUsages lists.
    QString total = Caption(cTotal) + Tab;
    for (TOrvElectricalOrFuel kind : kKinds)
        total += Num(TotalEnergyUsage(kind));
    for (int energy : kFuels)
        total += Num(TotalEnergyEndUse(energy));
    Lines.Add(total);
    Lines.Add(QString());
}

void TOrvCustomBuilding::WriteSummaryCounts(TStringList& Lines) const
{
    Lines.Add(Labelled(Caption(cSystems), FHvacSystems->Count()));
    Lines.Add(Labelled(Caption(cSpaces), NbOfBuildingSpaces()));
    Lines.Add(Labelled(Caption(cThermalSpaces), NbOfThermalSpaces()));
    // CookingPower counts from 0 while the energy types used for the caption count from 1: index 0
    // goes with the caption of type 1, index 2 with that of type 3.
    for (int energy = 0; energy < kCookingEnergies; ++energy)
        Lines.Add(Labelled(Caption(cCooking) + u'-' + Fuel(energy + 1) + QStringLiteral(" [BTU/H]"),
                           FBuildingSpaces->CookingPower(energy)));
    // The opposite shift from cooking: the codes are indexed from 0 but ProcessPower expects a
    // source from 1. ELEC at index 0 asks for source 1, MAZO at index 4 for source 5.
    for (size_t source = 0; source < kProcessCodes.size(); ++source)
        Lines.Add(Labelled(Caption(cProcess) + u'-' + kProcessCodes.at(source).toString() +
                               QStringLiteral(" [BTU/H]"),
                           FBuildingSpaces->ProcessPower(int(source) + 1)));
    // The cooking simulation and the hourly reports append their own lines at this point. A
    // building without hourly reports simply has none of theirs.
    FCookingSimulation.WriteReport(Lines);
    if (FHourlyReports)
        FHourlyReports->AddResultsInfo(Lines);
}

void TOrvCustomBuilding::WriteSummaryAreas(TStringList& Lines) const
{
    const TOrvBuildingSpaces& spaces = *FBuildingSpaces;
    Lines.Add(Caption(cAreas) + QStringLiteral(" [pi²]"));
    const QString blank(u' ');
    // Windows then walls for each side, eight lines in all. The leading blank, here and below,
    // sets the lines under the title of the areas.
    for (TOrvOrientation side : kSides) {
        const QString name = CaptionOf(OrientationTexts, static_cast<int>(side));
        Lines.Add(Labelled(blank + Caption(cWindowsArea) + u'-' + name, spaces.DirWindowsArea(side)));
        Lines.Add(Labelled(blank + Caption(cWallsArea) + u'-' + name, spaces.DirWallsArea(side)));
    }
    Lines.Add(Labelled(blank + Caption(cSpacesArea), spaces.Area()));
    Lines.Add(Labelled(blank + Caption(cRoofArea), spaces.RoofArea()));
    Lines.Add(Labelled(blank + Caption(cFloorArea), spaces.FloorArea()));
    Lines.Add(Labelled(blank + Caption(cUgFloorArea), spaces.UGFloorArea()));
    Lines.Add(Labelled(blank + Caption(cUgWallsArea), spaces.UGWallsArea()));
    Lines.Add(Labelled(blank + Caption(cPlenumsArea), spaces.PlenumsArea()));
    Lines.Add(Labelled(blank + Caption(cAreaToFloor), spaces.AreaToFloorRatio()));
    Lines.Add(Labelled(blank + Caption(cRoofToFloor), spaces.RoofToFloorRatio()));
}

void TOrvCustomBuilding::WriteSummaryItems(TStringList& Lines) const
{
    // The counts come first; the messages themselves are listed after the systems and the spaces.
    Lines.Add(Labelled(Caption(cErrors), FErrors.Count()));
    Lines.Add(Labelled(Caption(cWarnings), FWarnings.Count()));
    // Each row holds S and the index, the type number, the subtype number and the name. The
    // subtype is an empty cell when IsSysAm is false, so the name stays in the fourth column.
    for (int j = 0; j < FHvacSystems->Count(); ++j) {
        const TOrvHvacCustomSystem& system = *FHvacSystems->GetItem(j);
        Lines.Add(QStringList{
            QStringLiteral("S%1").arg(j), QString::number(static_cast<int>(system.TypeOf())),
            system.IsSysAm() ? QString::number(static_cast<int>(system.SubType())) : QString(), system.Name()}
                      .join(Tab));
    }
    // Counts the real spaces only, so a Z number is not a position in the list of spaces: if the
    // second of three spaces is not real, the third is written as Z1.
    int real = 0;
    for (const TOrvCustomBuildingSpace* space : *FBuildingSpaces)
        if (space->IsReal())
            Lines.Add(QStringLiteral("Z%1").arg(real++) + Tab + space->Name());
    // Messages are numbered from 0, errors and warnings apart: three errors give E0 to E2, and the
    // warnings start again at W0.
    for (int k = 0; k < FErrors.Count(); ++k)
        Lines.Add(QStringLiteral("E%1").arg(k) + Tab + FErrors[k]);
    for (int k = 0; k < FWarnings.Count(); ++k)
        Lines.Add(QStringLiteral("W%1").arg(k) + Tab + FWarnings[k]);
}
