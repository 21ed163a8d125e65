/*
 * Turns an edited year schedule into DOE-2.2 text by filling library templates. WriteSchedule sets
 * keys on the shared engine input and expands a template right after, once per day, once per week
 * and once for the year. The three levels are tied together by names built from the schedule's
 * tag, the day or week id and the schedule's id. Because the keys are shared and overwritten at
 * each turn, values and expansion must stay in this order.
 */
#include "simulation/engines/doe22/doe22_schedule_list.h"

#include "framework/base/number_format.h"
#include "framework/model/var_list.h"
#include "simulation/engines/doe22/doe22_types.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/model_input_file.h"

#include <cmath>

namespace
{

// The year template holds three week lists of four weeks each.
constexpr int WeeksPerList = 4;
constexpr int WeekLists = 3;

// The library template under the input's prefix, expanded, appended to Out.
void AddTemplate(TOrvInputFile& Input, const QString& Name, TStringList& Out)
{
    const QString section = Input.PrefixSection() + Name;
    if (!Input.SectionExists(section))
        return;
    TStringList lines;
    lines.SetText(Input.GetSectionPP(section));
    Out.AddStrings(lines);
}

QString TwoColumns(int Number)
{
    // Pads to two characters so that months and days line up: 3 gives " 3" and 12 gives "12".
    return (Number < 10 ? QStringLiteral(" ") : QString()) + QString::number(Number);
}

}  // namespace

TOrvDoe22ScheduleList::TOrvDoe22ScheduleList(const QString& cId) : TOrvscheduleList(cId) {}

QString TOrvDoe22ScheduleList::GetTypeOfValue() const
{
    // The checked access throws for a type outside the table instead of reading past it.
    int index = Doe22ScheduleValueTypeOf.at(static_cast<size_t>(TypeOf()));
    if (index == 1 && MaxV() > 1)
        index = 4;
    return QLatin1String(Doe22ScheduleValueTypes.at(static_cast<size_t>(index)));
}

void TOrvDoe22ScheduleList::Vlist(TOrvvarList& sl)
{
    TOrvscheduleList::Vlist(sl);
    sl.addFmt(QStringLiteral("TypeOfValue"), GetTypeOfValue());
}

QString TOrvDoe22ScheduleList::FormatValue(double Value) const
{
    // Negative digits mean "decimals only where needed": with -2, 1 is written "1" and 0.5 is
    // written "0.50". With 2, the same 1 is written "1.00", and with 0 no value has decimals.
    const int digits = NbDigits();
    if (digits < 0 && Value == std::trunc(Value))
        return FormatFloat(QStringLiteral("0"), Value);
    return FormatFloat(digits == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(std::abs(digits), u'0'),
                       Value);
}

TStringList TOrvDoe22ScheduleList::WriteSchedule(const QString& SchName)
{
    TOrvInputFile& input = EngineInputFile();
    TStringList out;
    // Set once, before the loops, since the day, week and year templates are all expanded under
    // the same id and type.
    input.addText(QStringLiteral("ID"), FID);
    input.addText(QStringLiteral("TYPE"), GetTypeOfValue());

    for (const rSchDay& day : Days) {
        if (!day.Enabled || day.Id.isEmpty())
            continue;
        input.addText(QStringLiteral("TAGD"), Tag() + day.Id);
        for (int hour = 0; hour < 24; ++hour)
            input.addText(QStringLiteral("VLR") + QString::number(hour),
                          FormatValue(day.Values[static_cast<size_t>(hour)]));
        // Expanded inside the loop, because the next day overwrites the same tag and the 24 hourly
        // keys.
        AddTemplate(input, QStringLiteral("SCH.SD0"), out);
    }

    // An index outside the day list gives an empty id, so the key then holds the schedule's tag
    // alone.
    const auto dayId = [this](int Index) {
        return Index >= 0 && Index < nbDays() ? Days[static_cast<size_t>(Index)].Id : QString();
    };
    for (const rSchWeek& week : Weeks) {
        if (!week.Enabled)
            continue;
        input.addText(QStringLiteral("TAGW"), Tag() + week.Id);
        // A week with a valid same-day index uses that one day for each day type; otherwise each
        // type looks up its own day.
        for (int kind = 0; kind < SchDayTypeCount; ++kind)
            input.addText(QStringLiteral("TAGD") + QString::number(kind),
                          Tag() + dayId(week.SameDaysIdx >= 0 ? week.SameDaysIdx
                                                               : week.DaysIdx[static_cast<size_t>(kind)]));
        AddTemplate(input, QStringLiteral("SCH.SW0"), out);
    }

    QString months;
    QString daysText;
    std::array<QString, WeekLists> weeks;
    int j = 0;
    for (const rSchPeriod& period : Periods) {
        if (!period.Enabled)
            continue;
        ++j;
        if (period.WeekIdx < 0 || period.WeekIdx >= nbWeeks() || j > WeekLists * WeeksPerList)
            continue;
        const QString separator = j > 1 ? QStringLiteral(", ") : QString();
        months += separator + TwoColumns(period.month);
        daysText += separator + TwoColumns(period.Day);
        // Four names go to each list: periods 1 to 4 to list 0, 5 to 8 to list 1, 9 to 12 to list
        // 2. The name uses the same tag, week id and schedule id that the week template was given.
        weeks[static_cast<size_t>((j - 1) / WeeksPerList)] +=
            separator + QStringLiteral("\"SW-") + Tag() + Weeks[static_cast<size_t>(period.WeekIdx)].Id + u'-' +
            FID + u'"';
    }
    input.addText(QStringLiteral("SCHNAME"), SchName);
    input.addText(QStringLiteral("MONTH"), months);
    input.addText(QStringLiteral("DAY"), daysText);
    for (int list = 0; list < WeekLists; ++list)
        input.addText(QStringLiteral("WEEKS") + QString::number(list), weeks[static_cast<size_t>(list)]);
    // The number of week lists in use, rounded up: 4 enabled periods give 1, 5 give 2, and none
    // still gives 1.
    input.addText(QStringLiteral("NBWEEKS"), QString::number(j == 0 ? 1 : (j - 1) / WeeksPerList + 1));
    AddTemplate(input, QStringLiteral("SCH.SY0"), out);
    return out;
}
