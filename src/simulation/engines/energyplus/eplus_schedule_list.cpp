/*
 * Writes a project schedule as EnergyPlus day, week and year objects. Each step sets named fields
 * in the shared engine input and then adds a library section that uses them, so the fields must be
 * set before their section. Days come first, then the weeks that refer to them by tag, then the
 * head of the year schedule and its periods, which refer to the weeks. The lines of the days,
 * weeks and periods are also collected for the caller.
 */
#include "simulation/engines/energyplus/eplus_schedule_list.h"

#include "framework/base/date_time.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/sim_calculation.h"

namespace
{

// The value that stands for "always" in the model's fraction schedules.
constexpr double AlwaysValue = -999;
// A common year dates the periods of a list no run dates.
constexpr int UndatedYear = 2001;

}  // namespace

TOrvEplusScheduleList::TOrvEplusScheduleList(const QString& cID, TOrvCustomCalculation* Calculation)
    : TOrvscheduleList(cID), Fcalculation(Calculation)
{
}

QString TOrvEplusScheduleList::EplusValue(double Value, bool Temperature) const
{
    // In a temperature schedule -999 is not replaced.
    if (!Temperature && Value == AlwaysValue)
        Value = 1;
    return ValueText(Value, Temperature);
}

TStringList TOrvEplusScheduleList::EplusScheduleText() const
{
    TStringList lines;
    EngineInputFile().addText(QStringLiteral("ID"), FID);
    AddDays(lines);
    AddWeeks(lines);
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("SCHNAME"), Name());
    // The head must directly precede the periods, which continue the object it opens.
    input.AddSection(QStringLiteral("SCH.SY0"), false);
    AddPeriods(lines);
    return lines;
}

void TOrvEplusScheduleList::AddDays(TStringList& Lines) const
{
    TOrvInputFile& input = EngineInputFile();
    // The first hour of the first day decides for the whole list: 68 makes it a temperature
    // schedule, while 0.5, 1 or -999 makes it one of fractions.
    const bool temperature = GetValue(0, 0, 0) > 1;
    for (const rSchDay& day : Days) {
        if (!day.Enabled || day.Id.isEmpty())
            continue;
        input.addText(QStringLiteral("TAGD"), Tag() + day.Id);
        for (int hour = 0; hour < 24; ++hour)
            input.addText(QStringLiteral("VLR") + QString::number(hour),
                          EplusValue(day.Values.at(size_t(hour)), temperature));
        Lines.AddStrings(input.AddSectionSL(QStringLiteral("SCH.SD0"), false));
    }
}

void TOrvEplusScheduleList::AddWeeks(TStringList& Lines) const
{
    TOrvInputFile& input = EngineInputFile();
    // An index outside the days gives an empty id, so at() is never reached with it.
    const auto dayId = [this](int Index) {
        return Index >= 0 && Index < nbDays() ? Days.at(size_t(Index)).Id : QString();
    };
    for (const rSchWeek& week : Weeks) {
        if (!week.Enabled)
            continue;
        input.addText(QStringLiteral("TAGW"), Tag() + week.Id);
        for (int type = 0; type < SchDayTypeCount; ++type) {
            // SameDaysIdx, when it is not negative, gives one day for all the day types and
            // DaysIdx is not looked at.
            const int day = week.SameDaysIdx >= 0 ? week.SameDaysIdx : week.DaysIdx.at(size_t(type));
            input.addText(QStringLiteral("TAGD") + QString::number(type), Tag() + dayId(day));
        }
        Lines.AddStrings(input.AddSectionSL(QStringLiteral("SCH.SW0"), false));
    }
}

void TOrvEplusScheduleList::AddPeriods(TStringList& Lines) const
{
    TOrvInputFile& input = EngineInputFile();
    // The last enabled period has to be known beforehand, as it alone is closed with ";". With
    // periods 0 and 1 enabled and 2 disabled, last is 1. With none enabled it stays -1 and nothing
    // is written.
    int last = -1;
    for (int p = 0; p < nbPeriods(); ++p)
        if (Periods.at(size_t(p)).Enabled)
            last = p;
    const int year = RunYear();
    int month = 1;
    int day = 1;
    int number = 0;
    for (int p = 0; p <= last; ++p) {
        const rSchPeriod& period = Periods.at(size_t(p));
        if (!period.Enabled)
            continue;
        // The engine's year schedule ends with its last period.
        input.addText(QStringLiteral("SEP"), p == last ? QStringLiteral(";") : QStringLiteral(","));
        input.addValue(QStringLiteral("NO"), ++number);
        if (period.WeekIdx >= 0 && period.WeekIdx < nbWeeks()) {
            input.addText(QStringLiteral("TAGW"), Tag() + Weeks.at(size_t(period.WeekIdx)).Id);
            input.addValue(QStringLiteral("DAT0"), month);
            input.addValue(QStringLiteral("DAT1"), day);
            input.addValue(QStringLiteral("DAT2"), period.month);
            input.addValue(QStringLiteral("DAT3"), period.Day);
            TDateTime end = 0;
            // A period begins on the day after the end of the one before. An end on February 28
            // makes the next start March 1 in 2001 but February 29 in a leap year, which is why
            // the run's year is needed.
            if (TryEncodeDate(year, period.month, period.Day, end)) {
                int next = 0;
                DecodeDate(end + 1, next, month, day);
            }
        }
        Lines.AddStrings(input.AddSectionSL(QStringLiteral("SCH.SY1"), false));
    }
}

int TOrvEplusScheduleList::RunYear() const
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (Fcalculation != nullptr)
        DecodeDate(Fcalculation->StartDate(), year, month, day);
    // The year is still 0 when there is no calculation.
    return year > 0 ? year : UndatedYear;
}
