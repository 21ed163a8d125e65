// The hourly reports' values as the building and the rules read them: unit
// conversions, monthly and billing-period statistics of the named items,
// and their listing.
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/model/var_list.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hourly_value_conversion.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_calculation.h"

#include <algorithm>

namespace
{

// The months are the columns before this one, so a loop with m < kYear covers the months alone and
// m <= kYear adds the year.
constexpr int kYear = rHourlyReportResults::YearColumn;
// Position of the outdoor temperature among the hourly items, the same as ExtTemp has in
// kHourlyItemNames.
constexpr int kOutdoorTemperature = 4;
constexpr int kHourlyItems = 5;
// February has 28 days, which agrees with the 365 days that HoursOfColumn gives the year.
constexpr std::array<int, 12> kDaysOfMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

double HoursOfColumn(int Month)
{
    // January gives 744 hours and the year column 8760.
    return 24.0 * (Month == kYear ? 365 : kDaysOfMonth.at(static_cast<size_t>(Month)));
}

// The usages the listing names, with their names.
struct TNamedUsage
{
    TOrvUsageID Usage;
    QStringView Name;
};
constexpr std::array<TNamedUsage, 11> kListedUsages{{
    {TOrvUsageID::ueAreaLights, u"AreaLights"},
    {TOrvUsageID::ueExtLights, u"ExtLights"},
    {TOrvUsageID::ueMiscEquipmt, u"MiscEquipmt"},
    {TOrvUsageID::ueHeatReject, u"HeatReject"},
    {TOrvUsageID::ueVentFans, u"VentFans"},
    {TOrvUsageID::ueSpaceHeat, u"SpaceHeat"},
    {TOrvUsageID::ueSpaceCool, u"SpaceCool"},
    {TOrvUsageID::uePumpsMisc, u"PumpsMisc"},
    {TOrvUsageID::ueRefrigeration, u"Refrigeration"},
    {TOrvUsageID::ueDomHotWater, u"DomHotWater"},
    {TOrvUsageID::ueOther, u"Other"},
}};
constexpr std::array<QStringView, kHourlyItems> kHourlyItemNames{u"Year", u"Month", u"Day", u"Hour",
                                                                 u"ExtTemp"};

// Kind 0 the peak, 1 the sum, 2 the average.
int StatOfKind(int Kind)
{
    // A Kind other than 0 or 1 falls through to the average.
    return Kind == 0   ? rHourlyReportResults::StatMax
           : Kind == 1 ? rHourlyReportResults::StatSum
                       : rHourlyReportResults::StatAverage;
}

QString Number(double Value)
{
    return FloatToStrF(Value, TFloatFormat::ffGeneral, 10, 0, gFileFormatSettings);
}

const TOrvCustomCalculation* ItemNames(const TOrvCustomBuilding* Building)
{
    // The item names come from the building's calculation, and only when it is a
    // TOrvCustomCalculation. Otherwise the pointer is null and the lookups that use it answer -1.
    return Building ? dynamic_cast<const TOrvCustomCalculation*>(Building->Calculation()) : nullptr;
}

}  // namespace

// Converts one result in place, so a second call converts values that are already converted.
// StatsOnly leaves the hourly values and the unit title as they are and touches only the monthly
// and yearly statistics.
void TOrvHourlyReports::ConvertValues(int Index, int Code, bool StatsOnly, const QString& Unit)
{
    if (Index < 0 || Index >= NbResults())
        return;
    rHourlyReportResults& result = Results[size_t(Index)];
    if (!StatsOnly) {
        // The unit takes the last title line: with three title lines, index 2.
        const int unitLine = TitleLines() - 1;
        if (unitLine >= 0)
            result.title.at(size_t(unitLine)) = u'[' + Unit + u']';
        // Code 0 skips the hourly values, though the unit title has been set by then and the
        // statistics still go through the loop below.
        if (Code != 0) {
            for (double& value : result.values)
                value = ConvertHourlyValue(Code, value);
            if (FHaveDesignDays)
                for (double& value : result.DDvalues)
                    value = ConvertHourlyValue(Code, value);
        }
    }
    for (int s = 0; s < rHourlyReportResults::StatCount; ++s)
        for (int m = 0; m <= kYear; ++m) {
            double& value = result.vStats[size_t(s)][size_t(m)];
            // A sum spans many hours, so it has its own conversion code, ten above the plain one,
            // and passes the hours of its column. With Code 3, the January sum is converted with
            // code 13 over 744 hours, while the January minimum, maximum and average use code 3.
            value = s == rHourlyReportResults::StatSum
                        ? ConvertHourlyValue(Code + 10, value, HoursOfColumn(m))
                        : ConvertHourlyValue(Code, value);
        }
}

int TOrvHourlyReports::FindUsage(TOrvUsageID Usage) const
{
    const TOrvCustomCalculation* names = ItemNames(FBuilding);
    // The enum's number is what the calculation's name table is asked for; the name found there is
    // then searched among the results.
    return names ? FindItem(names->GetEndUseItemName(static_cast<int>(Usage))) : -1;
}

int TOrvHourlyReports::FindHourlyItem(int Item) const
{
    const TOrvCustomCalculation* names = ItemNames(FBuilding);
    return names ? FindItem(names->GetHourlyItemName(Item)) : -1;
}

double TOrvHourlyReports::MonthStat(int Index, int Month, int Stat) const
{
    // This check also absorbs a failed search: FindUsage and FindHourlyItem return -1, which comes
    // in here as Index and goes out as -1. Month may equal kYear, for the yearly figure.
    if (Index < 0 || Index >= NbResults() || Month < 0 || Month > kYear || Stat < 0 ||
        Stat >= rHourlyReportResults::StatCount)
        return -1;
    return Results[size_t(Index)].vStats[size_t(Stat)][size_t(Month)];
}

double TOrvHourlyReports::GetMonthlyStat(TOrvUsageID Usage, int Month, int Stat) const
{
    return MonthStat(FindUsage(Usage), Month, Stat);
}

double TOrvHourlyReports::GetMonthlyElectric(int Month, int Kind) const
{
    // Kind 2 asks for the average outdoor temperature, which is an hourly item and not a usage, so
    // it takes another lookup than the peak and the sum of the total usage.
    if (Kind == 2)
        return MonthStat(FindHourlyItem(kOutdoorTemperature), Month, StatOfKind(Kind));
    return GetMonthlyStat(TOrvUsageID::ueTotal, Month, StatOfKind(Kind));
}

// Reads one statistic of a billing period. The dates are held by energy, so the energy picks the
// date set first, then Period must lie within that set's own number of dates.
double TOrvHourlyReports::PeriodStat(TOrvEnergyType Energy, int Index, int Stat, int Period) const
{
    const TOrvHourlyReportsDate* date = FStatsDates.FindDate(Energy);
    if (!date || Index < 0 || Period < 0 || Period >= date->GetNbDates())
        return -1;
    // Index counts the reports' results, whereas Value wants the position inside this date set.
    // FindNoValr translates one into the other, and a negative answer means there is no such
    // position.
    const int position = date->FindNoValr(Index);
    if (position < 0)
        return -1;
    const rHourlyStat& stat = date->Value(Period, position);
    switch (Stat) {
    case rHourlyReportResults::StatMin:
        return stat.Min;
    case rHourlyReportResults::StatMax:
        return stat.Max;
    case rHourlyReportResults::StatAverage:
        return stat.Average;
    case rHourlyReportResults::StatSum:
        return stat.Sum;
    default:
        return -1;
    }
}

double TOrvHourlyReports::GetPeriodStat(TOrvEnergyType Energy, TOrvUsageID Usage, int Stat, int Period) const
{
    return PeriodStat(Energy, FindUsage(Usage), Stat, Period);
}

double TOrvHourlyReports::GetPeriodElectric(TOrvEnergyType Energy, int Period, int Kind) const
{
    // Follows the same Kind rule as GetMonthlyElectric, so the monthly and period figures stay
    // comparable.
    if (Kind == 2)
        return PeriodStat(Energy, FindHourlyItem(kOutdoorTemperature), StatOfKind(Kind), Period);
    return GetPeriodStat(Energy, TOrvUsageID::ueTotal, StatOfKind(Kind), Period);
}

int TOrvHourlyReports::NbOfDays() const
{
    int values = 0;
    // The longest result decides, since results may differ in length.
    for (const rHourlyReportResults& result : Results)
        values = std::max(values, result.nbValues);
    // Integer division drops an unfinished day: 8760 values give 365 days, and 8770 still give
    // 365.
    return values / 24;
}

bool TOrvHourlyReports::HaveDates() const
{
    // One energy with dates is enough; an empty set gives false.
    return std::any_of(FStatsDates.begin(), FStatsDates.end(),
                       [](const TOrvHourlyReportsDate* date) { return date->GetHaveDates(); });
}

// Lists the item lookups first, then the period figures by energy, then the twelve monthly ones. A
// figure whose item is not found is still listed, as -1.
void TOrvHourlyReports::VlistValues(TOrvvarList& List) const
{
    const TOrvCustomCalculation* names = ItemNames(FBuilding);
    // Writes the index that FindItem returns, not a value, under the short listing name; Item is
    // the calculation's own name for the same thing.
    const auto found = [&](const QString& Name, const QString& Item) {
        List.addFmt(QStringLiteral("FindItem[") + Name + u']', FindItem(Item));
    };
    // Without a calculation that supplies names, just the lookup lines are left out; the period
    // and month loops below still run.
    if (names) {
        for (const TNamedUsage& usage : kListedUsages)
            found(usage.Name.toString(), names->GetEndUseItemName(static_cast<int>(usage.Usage)));
        // Energies are numbered from 1, unlike the hourly items, which start at 0.
        for (int energy = 1; energy <= 4; ++energy)
            found(QString::number(energy), names->GetEnergyItemName(energy));
        for (int item = 0; item < kHourlyItems; ++item)
            found(kHourlyItemNames.at(size_t(item)).toString(), names->GetHourlyItemName(item));
    }
    for (const TOrvHourlyReportsDate* date : FStatsDates) {
        const QString energy = QString::number(static_cast<int>(date->TypeOf()));
        for (int p = 0; p < date->GetNbDates(); ++p) {
            // The key pairs the energy number with a period counted from 0, so the first period of
            // energy 2 reads [2,0].
            const QString at = u'[' + energy + u',' + QString::number(p) + u']';
            // The last argument is the Kind: 0 for the demand peak, 1 for the consumption sum, 2
            // for the average temperature.
            List.addFmt(QStringLiteral("PeriodicDemand") + at,
                        Number(GetPeriodElectric(date->TypeOf(), p, 0)));
            List.addFmt(QStringLiteral("PeriodicConsumption") + at,
                        Number(GetPeriodElectric(date->TypeOf(), p, 1)));
            List.addFmt(QStringLiteral("PeriodicExtTemp") + at,
                        Number(GetPeriodElectric(date->TypeOf(), p, 2)));
        }
    }
    // Stops before the year column, so the yearly figures are not listed here.
    for (int m = 0; m < kYear; ++m) {
        const QString at = u'[' + QString::number(m) + u']';
        List.addFmt(QStringLiteral("MonthlyElectricDemand") + at, Number(GetMonthlyElectric(m, 0)));
        List.addFmt(QStringLiteral("MonthlyElectricConsumption") + at, Number(GetMonthlyElectric(m, 1)));
        List.addFmt(QStringLiteral("MonthlyExtTemp") + at, Number(GetMonthlyElectric(m, 2)));
    }
}
