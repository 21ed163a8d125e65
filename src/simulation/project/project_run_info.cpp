/*
 * Moves a project's general settings, energy consumptions and billing dates between "key=value"
 * text lines and the project's fields. LoadVar fills them from varPROJ.txt in the library folder.
 * ExecuteInfo writes them under shorter keys such as BV and AC, and LoadInfo reads those back, so
 * a key changed in one of these two must change in the other. InfoNuv handles its own part of the
 * same lines. Both loaders finish the billing dates with Update, once the dates of the energies
 * have been added.
 */
#include "framework/base/number_format.h"
#include "framework/controls/value_list_editor.h"
#include "simulation/model/run_info_values.h"
#include "simulation/model/schedule_names.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/design_days.h"
#include "simulation/project/folder_file_lines.h"
#include "simulation/project/info_nuv.h"
#include "simulation/project/sim_project.h"

namespace
{

// Energies are numbered from 1 up to this count, so the loops start at 1 and cast the number
// straight to TOrvEnergyType.
constexpr int EnergyCount = 4;

// Default serves both a missing key and a text that is no integer: with Default 1, "EU=abc" gives
// 1, and so do lines without EU.
int IntegerOf(const TStringList& Lines, const QString& Name, int Default)
{
    return Lines.IndexOfName(Name) >= 0 ? StrToIntDef(Lines.Values(Name), Default) : Default;
}

// The dates of one energy: the texts under Prefix + j for j below Count,
// up to the first key the lines lack, so that a count no file holds stops
// at the dates present.
void AddDates(TOrvBillingDate& Dates, const TStringList& Lines, const QString& Prefix, int Count)
{
    for (int j = 0; j < Count; ++j) {
        // Prefix "DATE2" with j = 0 makes the key "DATE20"; the older layout's prefix "DATE" makes
        // it "DATE0".
        const QString name = Prefix + QString::number(j);
        if (Lines.IndexOfName(name) < 0)
            return;
        Dates.AddDate(Lines.Values(name));
    }
}

}  // namespace

void TOrvProject::LoadVar()
{
    // The configuration's pick lists give the texts each key may take.
    SharedKeyValueEditor().LoadConfig(QStringLiteral("G.PROJECT"));
    // Without the file there is no analysis library to stand in for it:
    // the keys keep their defaults.
    TStringList lines;
    ReadFolderFileLines(PathLIB(), QStringLiteral("varPROJ.txt"), lines);
    const auto pick = [&](const char* Key, int Base) {
        return GetVarPickIndex(lines, QLatin1String(Key), Base);
    };

    InfoNuv().SetProjet(lines.Values(QStringLiteral("DESC")));
    FBuildingVocation = static_cast<TOrvBuildingVocation>(pick("VOC", 0));
    FAzimuth = GetVarNumber(lines, QStringLiteral("AZIMUTH"));
    FStudyCost = GetVarNumber(lines, QStringLiteral("STUDY"));
    FAllowedCosts = GetVarNumber(lines, QStringLiteral("COSTS"));
    // The category is read as a plain number, not through the pick lists.
    FBuildingCategory = static_cast<TOrvBuildingCategory>(IntegerOf(lines, QStringLiteral("TYPE"), 0));
    FProvince = static_cast<TOrvProvinces>(pick("PROVINCE", 1));
    FRegion = static_cast<TOrvRegions>(pick("REGION", 1));
    FThermalZone = pick("ZONE", 1);
    FTypeOfRate = static_cast<quint8>(pick("RATE", 1));
    FElectricUtility = static_cast<quint8>(pick("RESO", 1));
    // The city puts the project in Quebec, in the city's region and zone.
    SetReferenceCity(static_cast<TOrvReferenceCity>(pick("CITY", 0)));
    SetCustomWeatherFile(pick("WCUST", 0) == 1);

    // Mode 0 reads DDCH.txt and mode 1 DDRF.txt. The list lives outside the loop so that mode 1
    // can reuse the lines of mode 0; if neither file is found, both modes load an empty list.
    if (FCustomWeatherFile) {
        // A mode without its own file takes the lines of the mode before.
        TStringList designDays;
        for (int mode = 0; mode < 2; ++mode) {
            TStringList own;
            if (ReadFolderFileLines(PathDATA(),
                                    mode == 0 ? QStringLiteral("DDCH.txt") : QStringLiteral("DDRF.txt"), own))
                designDays = own;
            DesignDays().LoadCustomValues(mode, designDays);
        }
    }

    TOrvBillingDates& billing = BillingDates();
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        SetBillingConsumption(energy, GetVarNumber(lines, QStringLiteral("H%1").arg(energy)));
        // One key serves twice: "DATE1" holds the number of dates and also begins the keys of the
        // dates themselves. Without it the count is 0 and no date is read.
        const QString prefix = QStringLiteral("DATE%1").arg(energy);
        AddDates(*billing.FindBillingDate(static_cast<TOrvEnergyType>(energy)), lines, prefix,
                 IntegerOf(lines, prefix, 0));
    }
    billing.Update();

    FEstDemandMode = pick("EDON", 0);
    FHrSimAnalysisMode = pick("ASHON", 0);
    // Three outcomes: 1 turns erasing on, 2 leaves the present setting alone, and another position
    // turns it off.
    const int erase = pick("ERAS", 0);
    if (erase != 2)
        FEraseFiles = erase == 1;
    // Only the exact text "0" turns these two off; another text, the empty one included, leaves
    // them on.
    FEraseBeforeFiles = lines.Values(QStringLiteral("ERASB")) != u"0";
    FEraseDataFiles = lines.Values(QStringLiteral("ERASD")) != u"0";

    FCalculations.LoadVar(lines, PathLIB());
}

// Appends its lines, so the caller should pass a list that does not hold these keys yet.
void TOrvProject::ExecuteInfo(TStringList& Lines) const
{
    InfoNuv().ExecuteInfo(Lines);
    Lines.Add(QStringLiteral("BV=%1").arg(static_cast<int>(FBuildingVocation)));
    Lines.Add(QStringLiteral("BC=%1").arg(static_cast<int>(FBuildingCategory)));
    Lines.Add(QStringLiteral("EU=%1").arg(FElectricUtility));
    Lines.Add(QStringLiteral("TR=%1").arg(FTypeOfRate));
    Lines.Add(QStringLiteral("AC=") + RunInfoNumberText(FAllowedCosts));
    Lines.Add(QStringLiteral("SC=") + RunInfoNumberText(FStudyCost));
    for (int energy = 1; energy <= EnergyCount; ++energy) {
        const TOrvBillingDate& dates = *BillingDates().FindBillingDate(static_cast<TOrvEnergyType>(energy));
        Lines.Add(QStringLiteral("H%1=").arg(energy) + RunInfoNumberText(GetBillingConsumption(energy)));
        Lines.Add(QStringLiteral("DATE%1=%2").arg(energy).arg(dates.NbDates()));
        // The count goes out before its dates: two dates for energy 2 give "DATE2=2", then
        // "DATE20=" and "DATE21=". The energy stays one digit, so the rest of the key is the
        // date's index.
        for (int j = 0; j < dates.NbDates(); ++j)
            Lines.Add(QStringLiteral("DATE%1%2=").arg(energy).arg(j) + dates.GetDatesString(j));
    }
}

// Sets the two costs by name instead of adding lines, so values already present are replaced.
void TOrvProject::ExecuteInfoFinAid(TStringList& Lines) const
{
    Lines.SetValues(QStringLiteral("AC"), RunInfoNumberText(FAllowedCosts));
    Lines.SetValues(QStringLiteral("SC"), RunInfoNumberText(FStudyCost));
    InfoNuv().ExecuteInfoFinAid(Lines);
}

void TOrvProject::LoadInfo(const TStringList& Lines)
{
    InfoNuv().LoadInfo(Lines);
    // The fallbacks here are 2 for the vocation and 1 for the category, not the 0 that LoadVar
    // uses.
    FBuildingVocation = static_cast<TOrvBuildingVocation>(IntegerOf(Lines, QStringLiteral("BV"), 2));
    FBuildingCategory = static_cast<TOrvBuildingCategory>(IntegerOf(Lines, QStringLiteral("BC"), 1));
    FElectricUtility = static_cast<quint8>(IntegerOf(Lines, QStringLiteral("EU"), 1));
    FTypeOfRate = static_cast<quint8>(IntegerOf(Lines, QStringLiteral("TR"), 1));
    FStudyCost = RunInfoNumber(Lines, QStringLiteral("SC"));
    FAllowedCosts = RunInfoNumber(Lines, QStringLiteral("AC"));
    for (int energy = 1; energy <= EnergyCount; ++energy)
        SetBillingConsumption(energy, RunInfoNumber(Lines, QStringLiteral("H%1").arg(energy)));
    TOrvBillingDates& billing = BillingDates();
    TOrvBillingDate& electricity = *billing.FindBillingDate(TOrvEnergyType::etElectricity);
    electricity.Clear();
    // The earlier layout kept one list of dates, all of electricity.
    const int olderCount = RunInfoCountText(Lines.Values(QStringLiteral("DATE")));
    // The bare DATE count has to be tested first, because "DATE1" means the second date in the
    // older layout but the number of electricity dates in the present one.
    if (olderCount >= 1) {
        AddDates(electricity, Lines, QStringLiteral("DATE"), olderCount);
    } else {
        for (int energy = 1; energy <= EnergyCount; ++energy) {
            TOrvBillingDate& dates = *billing.FindBillingDate(static_cast<TOrvEnergyType>(energy));
            // AddDates empties nothing itself, so dates of an earlier load must go first.
            dates.Clear();
            const QString prefix = QStringLiteral("DATE%1").arg(energy);
            AddDates(dates, Lines, prefix, RunInfoCountText(Lines.Values(prefix)));
        }
    }
    billing.Update();
}
