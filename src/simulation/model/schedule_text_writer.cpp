// The writer of the schedule text: DOE-2 day, week and year blocks.
#include "framework/base/date_time.h"
#include "framework/base/number_format.h"
#include "simulation/model/schedule_list.h"

#include <cmath>

namespace
{

const QString kHours = QStringLiteral("(1,24)");

// The comparison is exact, without tolerance: values that differ only beyond the printed digits
// still count as different.
bool AllEqual(const tSchValues& Values, double Value)
{
    for (double v : Values) {
        if (v != Value) {
            return false;
        }
    }
    return true;
}

// Turns values into text with the digits and line count of one list. It keeps a reference to that
// list, so it must not outlive it.
class TScheduleTextWriter
{
public:
    TScheduleTextWriter(const TOrvscheduleList& List, bool ToCelsius)
        : FList(List), FToCelsius(ToCelsius),
          FFormat(List.NbDigits() == 0 ? QStringLiteral("0")
                                       : QStringLiteral("0.") + QString(std::abs(List.NbDigits()), u'0'))
    {
    }

    QString DayValue(double v) const
    {
        if (FToCelsius) {
            // Fahrenheit to Celsius: 68 becomes 36 / 1.8 = 20. The test for a whole value comes
            // after this, so it judges the number that is written.
            v = (v - 32) / 1.8;
        }
        if (FList.NbDigits() < 0 && v == std::trunc(v)) {
            return FormatFloat(QStringLiteral("0"), v);
        }
        return FormatFloat(FFormat, v);
    }
    QString PlainValue(double v) const { return FormatFloat(FFormat, v); }

    // The value lines of a day, the hours spread evenly over NbLines lines.
    void AddValueLines(TStringList& Out, const tSchValues& Values, bool Plain) const
    {
        const int nbLines = FList.NbLines();
        // NbLines has to divide 24, because the division drops a remainder and the closing bracket
        // is tied to hour 23. Four lines give six hours each, the third starting at hour 12.
        const int perLine = 24 / nbLines;
        for (int j = 0; j < nbLines; ++j) {
            QString line = j == 0 ? QStringLiteral("( ") : QStringLiteral("  ");
            for (int m = 0; m < perLine; ++m) {
                const int h = j * perLine + m;
                line += Plain ? PlainValue(Values[h]) : DayValue(Values[h]);
                line += h == 23 ? QStringLiteral(" )") : QStringLiteral(", ");
            }
            Out.Add(line);
        }
    }

private:
    const TOrvscheduleList& FList;
    bool FToCelsius;
    QString FFormat;
};

// Block headers and the references to them are both built here, so the name a week or period cites
// matches the one its block was given.
QString EndBlockAndName(const QString& Prefix, const TOrvscheduleList& List, const QString& Id)
{
    return Prefix + List.sTag1() + Id + List.sTag3();
}

// The single value of the whole year: what every enabled period gives at
// every day type and hour, or, without periods, what every named day holds.
bool WholeYearConstant(const TOrvscheduleList& List, double& Value)
{
    // Disabled periods are passed over, and the days are consulted only when no period is enabled.
    // Value may have been set even when the result is false, so it counts only with true.
    bool any = false;
    for (int p = 0; p < List.nbPeriods(); ++p) {
        if (!List.Periods[static_cast<size_t>(p)].Enabled) {
            continue;
        }
        for (int d = 0; d < SchDayTypeCount; ++d) {
            for (int h = 0; h < 24; ++h) {
                const double v = List.GetValue(p, d, h);
                if (!any) {
                    Value = v;
                    any = true;
                } else if (v != Value) {
                    return false;
                }
            }
        }
    }
    if (any) {
        return true;
    }
    if (List.Days.empty()) {
        return false;
    }
    Value = List.Days[0].Values[0];
    for (const rSchDay& day : List.Days) {
        if (day.Enabled && !day.Id.isEmpty() && !AllEqual(day.Values, Value)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString TOrvscheduleList::ValueText(double Value, bool ToCelsius) const
{
    // Goes through the writer's own formatting so that a value shown elsewhere reads as it does in
    // the text.
    return TScheduleTextWriter(*this, ToCelsius).DayValue(Value);
}

void TOrvscheduleList::BuildScheduleText(bool ForEnergyPlus)
{
    // The unit is decided once for the whole text, from the first hour of the first period. A
    // first value of 68 is taken for a temperature and converted; 0.5 or 1 stays as it is, as
    // on/off and fraction values must.
    const TScheduleTextWriter writer(*this, ForEnergyPlus && GetValue(0, 0, 0) > 1);
    TStringList& out = FstFinal;
    out.Clear();
    QString title = QStringLiteral("$ ");
    if (FModifDate != 0) {
        // The bar closes the date; ReadTitle splits the line at it.
        title += FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), FModifDate) + QStringLiteral(" |");
    }
    out.Add(title + Ftitle);
    out.Add(QStringLiteral(" "));
    const QString end = QStringLiteral("..");
    const QString blank = QStringLiteral(" ");

    double constant = 0;
    // A constant year needs no day or week blocks, so this one block is the whole text and the
    // method returns early.
    if (FCompressOnSave && WholeYearConstant(*this, constant)) {
        out.Add(FName + QStringLiteral(" = SCHEDULE"));
        out.Add(QStringLiteral("THRU DEC 31"));
        out.Add(QStringLiteral("(ALL) ") + kHours + QStringLiteral(" (") + writer.DayValue(constant) + u')');
        out.Add(end);
        out.Add(blank);
        return;
    }

    for (const rSchDay& day : Days) {
        // Days without identifier belong to a single period and are written inside that period's
        // block further down.
        if (!day.Enabled || day.Id.isEmpty()) {
            continue;
        }
        out.Add(EndBlockAndName(QStringLiteral("SD"), *this, day.Id) + QStringLiteral(" = DAY-SCHEDULE"));
        if (AllEqual(day.Values, day.Values[0])) {
            // One line with hour range and value, which ReadDayFirst recognises by its three
            // numbers.
            out.Add(kHours + QStringLiteral(" (") + writer.DayValue(day.Values[0]) + u')');
        } else {
            out.Add(kHours);
            writer.AddValueLines(out, day.Values, false);
        }
        out.Add(end);
        out.Add(blank);
    }

    // An index outside the list gives an empty identifier, which the code below takes as no day.
    auto dayId = [this](int Index) { return Index >= 0 && Index < nbDays() ? Days[Index].Id : QString(); };
    for (const rSchWeek& week : Weeks) {
        if (!week.Enabled) {
            continue;
        }
        out.Add(EndBlockAndName(QStringLiteral("SW"), *this, week.Id) + QStringLiteral(" = WEEK-SCHEDULE"));
        QString same;
        // A day set for the whole week wins over the day types. Failing that, "(ALL)" is used only
        // if every day type has a day with the same identifier; one missing link clears it and the
        // day types are listed.
        if (week.SameDaysIdx >= 0) {
            same = dayId(week.SameDaysIdx);
        } else if (week.DaysIdx[0] >= 0) {
            same = dayId(week.DaysIdx[0]);
            for (int d = 1; d < SchDayTypeCount && !same.isEmpty(); ++d) {
                if (week.DaysIdx[d] < 0 || dayId(week.DaysIdx[d]) != same) {
                    same.clear();
                }
            }
        }
        if (!same.isEmpty()) {
            out.Add(QStringLiteral("(ALL) ") + EndBlockAndName(QStringLiteral("SD"), *this, same) +
                    QStringLiteral("  "));
        } else {
            // A day type without day schedule is left out: it reads as none again.
            for (int j = 0; j < 4; ++j) {
                QString line;
                for (int d = 2 * j; d <= 2 * j + 1; ++d) {
                    const QString id = dayId(week.DaysIdx[d]);
                    if (!id.isEmpty()) {
                        line += u'(' + QLatin1String(SchDayTypeNames[static_cast<size_t>(d)]) +
                                QStringLiteral(") ") + EndBlockAndName(QStringLiteral("SD"), *this, id) +
                                QStringLiteral("  ");
                    }
                }
                if (!line.isEmpty()) {
                    out.Add(line);
                }
            }
        }
        out.Add(end);
        out.Add(blank);
    }

    out.Add(FName + QStringLiteral(" = SCHEDULE"));
    for (const rSchPeriod& period : Periods) {
        if (!period.Enabled) {
            continue;
        }
        const QString thru = period.Per + u' ';
        // The first valid link decides: week, then own day, then the constant. An index out of
        // range falls through to the next case.
        if (period.WeekIdx >= 0 && period.WeekIdx < nbWeeks()) {
            out.Add(thru);
            // The week name gets a line of its own because the reader looks for it after a period
            // line of fewer than four words.
            out.Add(EndBlockAndName(QStringLiteral("SW"), *this, Weeks[period.WeekIdx].Id));
        } else if (period.DayIdx >= 0 && period.DayIdx < nbDays()) {
            out.Add(thru + QStringLiteral("(ALL) ") + kHours + u' ');
            writer.AddValueLines(out, Days[period.DayIdx].Values, true);
        } else {
            out.Add(thru + QStringLiteral("(ALL) ") + kHours + QStringLiteral(" (") +
                    writer.DayValue(period.Value) + u')');
        }
    }
    out.Add(end);
    out.Add(blank);
}
