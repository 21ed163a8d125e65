/*
 * Writes the project out in two forms: ExportValues as text lines with a tab between caption and
 * value, Vlist as named entries of a variable list. Both add the project's own values and pass the
 * same target on to parts of the project, such as InfoNuv and the calculations, which add theirs.
 * The energies are read by number in both.
 */
#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/sim_enums.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/design_days.h"
#include "simulation/project/info_nuv.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/sim_project.h"

#include <array>

namespace
{

// Energies are numbered from 1 to EnergyCount, so the loops start at 1 and a table of energies is
// indexed with energy - 1.
constexpr int EnergyCount = 4;

QString EnergyName(int Energy)
{
    return EnergyTypeCaption(static_cast<TOrvEnergyType>(Energy));
}

}  // namespace

void TOrvProject::ExportValues(TStringList& Lines) const
{
    Lines.Add(StringTableLine(55) + QStringLiteral("-Export\t102"));
    InfoNuv().ExportValues(Lines);
    // The caption comes from the string table by line number, then a tab, then the value; the
    // value lines below keep this layout.
    Lines.Add(StringTableLine(18) + u'\t' + ProjectTypeText(TypeOf()));
    // No table of the system names the rate types: the export gives the
    // rate type as the number the project keeps.
    Lines.Add(StringTableLine(59) + u'\t' + QString::number(FTypeOfRate));
    if (TypeOf() == TOrvProjectType::ptExistingBuilding) {
        // In energy order: energy 1 takes units[0], kWh, and energy 4 takes units[3], L. A change
        // in the numbering of TOrvEnergyType must be followed here.
        static constexpr std::array<QStringView, EnergyCount> units{u"kWh", u"m³", u"L", u"L"};
        Lines.Add(StringTableLine(40) + QStringLiteral(" [$]\t") + FormatNumTab(2, 15, FAllowedCosts));
        Lines.Add(StringTableLine(58));
        for (int energy = 1; energy <= EnergyCount; ++energy) {
            Lines.Add(u' ' + EnergyName(energy) + QStringLiteral(" [") +
                      units[static_cast<std::size_t>(energy - 1)].toString() + QStringLiteral("]\t") +
                      FormatNumTab(2, 15, GetBillingConsumption(energy)));
        }
    } else {
        // Six empty lines take the place of the cost line, the heading and the four energies (1 +
        // 1 + 4), so that what follows starts on the same line whatever the project type.
        for (int i = 0; i < 6; ++i)
            Lines.Add(QString());
    }
    Lines.Add(QString());
    FCalculations.ExportValues(Lines);
}

void TOrvProject::Vlist(TOrvvarList& sl)
{
    TOrvCustomProject::Vlist(sl);
    sl.SetGoSort(true);
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        const QString name = EnergyName(energy);
        sl.addFmt(QStringLiteral("AnnualEfficiency - ") + name, GetAnnualEfficiency(energy),
                  TOrvNumFmt{.Decimals = 4});
        sl.addFmt(QStringLiteral("BillingKwhConsumption - ") + name, GetBillingEquivalentConsumption(energy),
                  TOrvNumFmt{.Decimals = 2});
        sl.addFmt(QStringLiteral("BillingEnergyConsumption - ") + name, GetBillingConsumption(energy),
                  TOrvNumFmt{.Decimals = 2});
    }
    for (int type = 0; type < CalculationTypeCount; ++type) {
        const auto calculation = static_cast<TOrvCalculationType>(type);
        // The loop adds the same two names for each calculation type; the tag in brackets keeps
        // the entries apart.
        const QString tag = u'[' + CalculationTypeTag(calculation) + u']';
        sl.addFmt(QStringLiteral("PathCAL") + tag, PathCAL(calculation));
        sl.addFmt(QStringLiteral("PathRES") + tag, PathRES(calculation));
    }
    sl.addFmt(QStringLiteral("PathEXE"), PathEXE());
    sl.addFmt(QStringLiteral("PathDATA"), PathDATA());
    sl.addFmt(QStringLiteral("TagR"), GetTagR());
    sl.addFmt(QStringLiteral("RegionName"), GetRegionName());
    // Given as the enum's number, as are TypeOfRate and ElectricUtility, while BuildingVocation,
    // Region and Province go in as text. Renumbering one of the first three enums changes what the
    // list shows.
    sl.addFmt(QStringLiteral("BuildingCategory"), static_cast<int>(FBuildingCategory));
    sl.addFmt(QStringLiteral("StudyCost"), FStudyCost, TOrvNumFmt{.Decimals = 2});
    sl.addFmt(QStringLiteral("AllowedCosts"), FAllowedCosts, TOrvNumFmt{.Decimals = 2});
    sl.addFmt(QStringLiteral("UseEquivalentRatio"), FUseEquivalentRatio, false);
    sl.addFmt(QStringLiteral("EstDemandMode"), FEstDemandMode);
    sl.addFmt(QStringLiteral("HrSimAnalysisMode"), FHrSimAnalysisMode);
    sl.addFmt(QStringLiteral("EraseFiles"), FEraseFiles, false);
    sl.addFmt(QStringLiteral("BuildingVocation"), BuildingVocationCaption(FBuildingVocation));
    sl.addFmt(QStringLiteral("ReferenceCity"), ReferenceCityName(FReferenceCity));
    sl.addFmt(QStringLiteral("Region"), RegionLetter(FRegion));
    sl.addFmt(QStringLiteral("ThermalZoneName"), GetThermalZoneName());
    sl.addFmt(QStringLiteral("Province"), ProvinceCode(FProvince));
    sl.addFmt(QStringLiteral("BuildingArea"), FBuildingArea, TOrvNumFmt{.Decimals = 2});
    sl.addFmt(QStringLiteral("Azimuth"), Azimuth(), TOrvNumFmt{.Decimals = 2});
    sl.addFmt(QStringLiteral("TypeOfRate"), static_cast<int>(FTypeOfRate));
    sl.addFmt(QStringLiteral("ElectricUtility"), static_cast<int>(FElectricUtility));
    sl.addFmt(QStringLiteral("IsValid"), GetIsValid(), false);
    sl.addFmt(QStringLiteral("IsValidated"), FIsValidated, false);
    sl.addFmt(QStringLiteral("InputFileMode"), FInputFileMode);
    sl.addFmt(QStringLiteral("NoSimulation"), FNosimulation, false);
    // Sorting was asked for the entries above only; it is switched off before the parts of the
    // project add theirs.
    sl.SetGoSort(false);
    InfoNuv().Vlist(sl);
    BillingDates().Vlist(sl);
    DesignDays().Vlist(sl);
    FCalculations.Vlist(sl);
    sl.DecLevel();
}
