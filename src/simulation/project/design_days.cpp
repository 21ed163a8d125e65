/*
 * Gathers the heating and cooling design-day values and copies them into the engine input's
 * values. LoadValues must come first: it takes the user's lines when both modes hold a whole
 * design day, else the reference city's library entry, and then derives the rest. ExecuteMode and
 * Execute only write what is stored. FValues is one flat array for both modes: 0 to 3 are heating,
 * 4 to 8 cooling and 9 to 13 computed.
 */
#include "simulation/project/design_days.h"

#include "framework/base/diagnostics.h"
#include "framework/base/number_format.h"
#include "framework/base/orv_types.h"
#include "framework/base/unit_conversion.h"
#include "framework/model/azimuth.h"
#include "framework/model/var_list.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/eplus_expand_file.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <optional>
#include <utility>

namespace
{

bool IsMode(int Mode)
{
    return Mode == 0 || Mode == 1;
}

}  // namespace

TOrvDesignDays::TOrvDesignDays(TOrvProject* cProject) : Fproject(cProject) {}

bool TOrvDesignDays::HaveCustomValues() const
{
    return !FCustomValues[0].IsEmpty() && !FCustomValues[1].IsEmpty();
}

void TOrvDesignDays::LoadCustomValues(int Mode, const TStringList& Lines)
{
    if (IsMode(Mode))
        FCustomValues[static_cast<std::size_t>(Mode)] = Lines;
}

const TStringList& TOrvDesignDays::GetCustomValues(int Mode) const
{
    // The return is a reference, so an unknown mode needs a list that outlives the call.
    static const TStringList none;
    return IsMode(Mode) ? FCustomValues[static_cast<std::size_t>(Mode)] : none;
}

void TOrvDesignDays::ClearCustomValues()
{
    for (TStringList& lines : FCustomValues)
        lines.Clear();
}

double TOrvDesignDays::GetValue(int Index) const
{
    return Index >= 0 && Index < ValueCount ? FValues[static_cast<std::size_t>(Index)] : 0;
}

int TOrvDesignDays::GetDay(int Mode) const
{
    return IsMode(Mode) ? FDay[static_cast<std::size_t>(Mode)] : 0;
}

int TOrvDesignDays::GetMonth(int Mode) const
{
    return IsMode(Mode) ? FMonth[static_cast<std::size_t>(Mode)] : 0;
}

namespace
{

constexpr std::array<const char*, 2> ModeSuffixes{"CH", "RF"};
constexpr std::array<const char*, 2> ModeNames{"heating", "cooling"};
constexpr std::array<const char*, 2> Seasons{"Winter", "Summer"};
// The run-period week of each mode: its month and its two days.
constexpr std::array<int, 2> WeekMonths{1, 7};
// The first index is the mode, the second the day: heating runs from 14 to 21 January, cooling
// from 1 to 8 July.
constexpr std::array<std::array<int, 2>, 2> WeekDays{{{14, 21}, {1, 8}}};
constexpr int AbrevLength = 12;
constexpr int DesignDayFields = 12;

// One mode's design day as the user's design-day object gives it.
struct TCustomDay
{
    QString Name;
    int Day = 0;
    int Month = 0;
    // Indexed by the object's own field number, 1 to 6; slot 0 stays 0 because field 0 is the
    // name.
    std::array<double, 7> Fields{};
};

// The design-day object of the lines: fields 0 to 11 and a day of the
// calendar (a leap year's, so that 29 February is one); none otherwise.
std::optional<TCustomDay> ReadCustomDay(const TStringList& Lines)
{
    TOrvEplusExpandFile file(nullptr, Lines);
    // Only the first object of the lines is read.
    file.GetBlock(0);
    if (file.NbLinesBlok() < DesignDayFields)
        return std::nullopt;
    TCustomDay day;
    // The first word alone is kept: "Lyon Heating 99%" gives "Lyon".
    day.Name = file.GetValue(0).trimmed().section(u' ', 0, 0);
    for (int field = 1; field <= 6; ++field)
        day.Fields[static_cast<std::size_t>(field)] = file.GetFloat(field, 0);
    day.Day = file.GetInteger(10);
    day.Month = file.GetInteger(11);
    TDateTime date = 0;
    // A date such as 31 April makes the whole object unusable.
    if (!TryEncodeDate(2000, day.Month, day.Day, date))
        return std::nullopt;
    return day;
}

}  // namespace

bool TOrvDesignDays::LoadCustomValues()
{
    if (!HaveCustomValues())
        return false;
    // Both days are read before a member is written, so a bad cooling day cannot leave heating
    // values from one source beside cooling values from the other.
    const std::optional<TCustomDay> heating = ReadCustomDay(FCustomValues[0]);
    const std::optional<TCustomDay> cooling = ReadCustomDay(FCustomValues[1]);
    if (!heating || !cooling) {
        qCWarning(lcOrvSimulation) << "custom design days without a whole design day: library values used";
        return false;
    }
    // Heating: dry-bulb, pressure, wind speed and direction; cooling:
    // dry-bulb, daily range, wet-bulb, wind speed and direction.
    for (const auto& [value, field] : {std::pair{0, 1}, {1, 4}, {2, 5}, {3, 6}})
        FValues[value] = heating->Fields[field];
    // Each pair is a value index and a field number: {5, 2} puts field 2, the daily range, into
    // FValues[5]. The pressure is taken from the heating day alone.
    for (const auto& [value, field] : {std::pair{4, 1}, {5, 2}, {6, 3}, {7, 5}, {8, 6}})
        FValues[value] = cooling->Fields[field];
    FName = heating->Name;
    FAbrev = FName.left(AbrevLength);
    FDay = {heating->Day, cooling->Day};
    FMonth = {heating->Month, cooling->Month};
    return true;
}

void TOrvDesignDays::LoadLibraryValues()
{
    const TOrvReferenceCity city =
        Fproject != nullptr ? Fproject->ReferenceCity() : TOrvReferenceCity::rcUndefined;
    FAbrev = ReferenceCityAbbrev(city);
    FName = ReferenceCityName(city);
    // The abbreviation is the key of the city's entry, whose values stand in FValues order:
    // "-5|98|3" sets FValues[0] to -5, FValues[1] to 98 and FValues[2] to 3. An item that is no
    // number gives 0.
    const QStringList items =
        VarLibrary().GetStrings(QStringLiteral("V.DESIGN.DAYS")).Values(FAbrev).split(u'|');
    // Items past the fourteenth have no value to go to.
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), ValueCount); ++i)
        FValues[static_cast<std::size_t>(i)] = StrToFloatDef(items[i].trimmed(), 0, gFileFormatSettings);
    // Every library city is sized on 21 January and 21 July.
    FDay = {21, 21};
    FMonth = {1, 7};
}

void TOrvDesignDays::ComputeValues()
{
    // The lowest temperature of the cooling day: a dry-bulb of 35 less a daily range of 12 gives
    // 23. It must be set before FValues[13], which uses it.
    FValues[9] = FValues[4] - FValues[5];
    FValues[10] = AzimuthSectorIndex(FValues[3]);
    FValues[11] = AzimuthSectorIndex(FValues[8]);
    // Dew point at the cooling day's peak. The heating day's pressure serves here too, being the
    // only one held.
    FValues[12] = DewPointFromWetBulb(FValues[4], FValues[6], FValues[1]);
    // Dew point at the low of the cooling day, with the wet-bulb lowered by the same daily range
    // as the dry-bulb.
    FValues[13] = DewPointFromWetBulb(FValues[9], FValues[6] - FValues[5], FValues[1]);
}

void TOrvDesignDays::LoadValues()
{
    if (!LoadCustomValues())
        LoadLibraryValues();
    // Runs for both sources, and replaces values 9 to 13 even when a library entry supplied them.
    ComputeValues();
}

void TOrvDesignDays::ExecuteMode(int Mode)
{
    if (!IsMode(Mode))
        return;
    const std::size_t m = static_cast<std::size_t>(Mode);
    TOrvInputFile& input = EngineInputFile();
    // The names are the same for both modes; SP_T, SP_S and SP_6 tell which one was written.
    input.addValue(QStringLiteral("SP_D"), FDay[m]);
    input.addValue(QStringLiteral("SP_M"), FMonth[m]);
    input.addText(QStringLiteral("SP_T"), QString::fromLatin1(ModeNames[m]));
    input.addText(QStringLiteral("SP_S"), QString::fromLatin1(Seasons[m]));
    // The factors step from a heating value to its cooling partner: 4 * m gives 0 or 4, the
    // dry-bulbs, and 5 * m + 2 further down gives 2 or 7, the wind speeds.
    input.addValue(QStringLiteral("SP_0"), FValues[4 * m]);
    input.addValue(QStringLiteral("SP_1"), Mode == 0 ? 0.0 : FValues[5]);
    // Cooling takes its wet-bulb, FValues[6]; heating has none, so its dry-bulb, FValues[0], is
    // written instead.
    input.addValue(QStringLiteral("SP_2"), FValues[6 * m]);
    input.addValue(QStringLiteral("SP_3"), FValues[1]);
    input.addValue(QStringLiteral("SP_4"), FValues[5 * m + 2]);
    input.addValue(QStringLiteral("SP_5"), FValues[5 * m + 3]);
    input.addValue(QStringLiteral("SP_6"), static_cast<double>(Mode), 2);
}

void TOrvDesignDays::Execute()
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("DD_V"), FName);
    input.addText(QStringLiteral("DD_W"), FAbrev);
    for (int mode = 0; mode < 2; ++mode) {
        // Heating gives DD_RPCH, DD_DCH and DD_MCH, then DD_RPCH0 and DD_RPCH1 for the week.
        const QString suffix = QString::fromLatin1(ModeSuffixes[static_cast<std::size_t>(mode)]);
        input.addText(QStringLiteral("DD_RP") + suffix, GetRunPeriodText(mode));
        input.addValue(QStringLiteral("DD_D") + suffix, GetDay(mode));
        input.addValue(QStringLiteral("DD_M") + suffix, GetMonth(mode));
        for (int k = 0; k < 2; ++k)
            input.addText(QStringLiteral("DD_RP") + suffix + QString::number(k),
                          GetRunPeriodWeekText(mode, k));
    }
    for (int i = 0; i < ValueCount; ++i)
        input.addText(QStringLiteral("DD_%1").arg(i), FloatToStr(FValues[static_cast<std::size_t>(i)]));
}

QString TOrvDesignDays::DayText(int Month, int Day) const
{
    const TOrvCustomCalculation* calculation = Fproject != nullptr ? Fproject->Calculation() : nullptr;
    // Without a project or a calculation the year is 0, so the text ends in ",0".
    const int year = calculation != nullptr ? calculation->GetRunPeriodYear(0) : 0;
    // A month outside 1 to 12, such as the 0 held before a load, gives an empty code instead of an
    // index outside MonthCodes.
    const QString month =
        Month >= 1 && Month <= 12 ? MonthCodes[static_cast<std::size_t>(Month - 1)].toString() : QString();
    return month + u' ' + QString::number(Day) + u',' + QString::number(year);
}

QString TOrvDesignDays::GetRunPeriodText(int Mode) const
{
    return IsMode(Mode) ? DayText(GetMonth(Mode), GetDay(Mode)) : QString();
}

QString TOrvDesignDays::GetRunPeriodWeekText(int Mode, int k) const
{
    if (!IsMode(Mode) || k < 0 || k > 1)
        return QString();
    const std::size_t m = static_cast<std::size_t>(Mode);
    return DayText(WeekMonths[m], WeekDays[m][static_cast<std::size_t>(k)]);
}

void TOrvDesignDays::Vlist(TOrvvarList& sl)
{
    // Lists what is stored without loading it, so before LoadValues the days, months and values
    // show as zeros.
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("HaveCustomValues"), HaveCustomValues(), false);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("Abrev"), FAbrev);
    for (int mode = 0; mode < 2; ++mode) {
        const QString suffix =
            u'[' + QString::fromLatin1(ModeSuffixes[static_cast<std::size_t>(mode)]) + u']';
        sl.addFmt(QStringLiteral("DesignDays") + suffix + QStringLiteral(".count"),
                  GetCustomValues(mode).Count());
        sl.addFmt(QStringLiteral("Day") + suffix, GetDay(mode));
        sl.addFmt(QStringLiteral("Month") + suffix, GetMonth(mode));
        sl.addFmt(QStringLiteral("RunPeriod") + suffix, GetRunPeriodText(mode));
        for (int k = 0; k < 2; ++k) {
            sl.addFmt(QStringLiteral("RunPeriodWeek[%1,%2]")
                          .arg(QLatin1String(ModeSuffixes[static_cast<std::size_t>(mode)]))
                          .arg(k),
                      GetRunPeriodWeekText(mode, k));
        }
    }
    for (int i = 0; i < ValueCount; ++i)
        sl.addFmt(QStringLiteral("Values[%1]").arg(i), FValues[static_cast<std::size_t>(i)],
                  TOrvNumFmt{.Decimals = 4});
    sl.SetGoSort(false);
    sl.DecLevel();
}
