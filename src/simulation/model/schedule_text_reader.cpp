// The reader of the schedule text. It never fails: unknown blocks read as
// days, names too short to hold an identifier skip their block, and names
// that match nothing leave their link at -1.
#include "framework/base/date_time.h"
#include "framework/base/format_settings.h"
#include "framework/base/month_lookup.h"
#include "simulation/model/schedule_list.h"

#include <algorithm>
#include <cmath>

namespace
{

// What the reader expects of the next line. The state outlives a line because one block, and even
// one period inside a year, may be spread over several lines.
enum class TReadState
{
    Idle,
    Skip,
    DayFirst,
    DayValues,
    Week,
    Year,
    YearWeek,
    YearOwnDayFirst,
    YearOwnDay
};

bool SameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The identifier inside a day, week or schedule name.
QString ExtractScheduleId(QString Word)
{
    // Two name forms are read. With a hyphen at position 2 the identifier runs to the next hyphen,
    // so "SD-12-AM" gives "12", cut at 80 characters. Otherwise four leading and two trailing
    // characters are dropped, so a ten-character name yields its middle four, and six characters
    // or fewer yield an empty identifier.
    Word.remove(u'"');
    if (Word.indexOf(u'-') == 2) {
        const int next = Word.indexOf(u'-', 3);
        return Word.mid(3, next < 0 ? -1 : next - 3).left(80);
    }
    return Word.size() > 6 ? Word.mid(4, Word.size() - 6) : QString();
}

// An unknown month counts as January.
int MonthOfWord(const QString& Word)
{
    const int index = MonthIndexOfAbbrev(Word);
    return index < 12 ? index + 1 : 1;
}

template <class T> int IndexOfId(const std::vector<T>& Items, const QString& Id)
{
    // A linear search in reading order: of two items with the same identifier the first is the one
    // linked.
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].Id == Id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class TScheduleTextReader
{
public:
    explicit TScheduleTextReader(TOrvscheduleList& List) : L(List) {}

    // Takes the first line of the text, drops its first character and splits the rest at the first
    // bar into date and title. Without a bar the whole rest is the title and the modification date
    // is left as it was.
    void ReadTitle()
    {
        if (!L.GetLine()) {
            return;
        }
        const QString rest = L.Pline().mid(1).trimmed().left(255);
        const int bar = rest.indexOf(u'|');
        if (bar < 0) {
            L.SetTitle(rest);
            return;
        }
        const QString dateText = rest.left(bar).trimmed();
        TDateTime date = 0;
        // The file's own date format is tried before the user's. A date that neither reads becomes
        // 0, which the writer treats as no date.
        if (!TryStrToDateTime(dateText, date, gFileFormatSettings) &&
            !TryStrToDateTime(dateText, date, gUserFormatSettings)) {
            date = 0;
        }
        L.SetModifDate(date);
        L.SetTitle(rest.mid(bar + 1));
    }

    void ReadLine()
    {
        // Checked before the state, so a comment line or ".." ends whatever block is open, even
        // one with too few hours, and the next line is read as a header.
        if (L.Pline().startsWith(u'$') || L.GetString(0) == QLatin1String("..")) {
            FState = TReadState::Idle;
            return;
        }
        switch (FState) {
        case TReadState::Idle:
            ReadHeader();
            break;
        case TReadState::Skip:
            break;
        case TReadState::DayFirst:
            ReadDayFirst();
            break;
        case TReadState::DayValues:
            // Days.back() exists here because ReadDayFirst adds the day before it enters this
            // state.
            FillHours(L.Days.back().Values, 0, TReadState::DayValues);
            break;
        case TReadState::Week:
            ReadWeekLine();
            break;
        case TReadState::Year:
            ReadPeriodLine();
            break;
        case TReadState::YearWeek:
            ReadPeriodWeek();
            break;
        case TReadState::YearOwnDayFirst:
            // After a period line that ended at the hour range, a single word is the year's
            // constant; more words are the first hours of the period's own day.
            if (L.PnbStrings() == 1) {
                L.Periods.back().Value = NumberOrZero(0);
                FState = TReadState::Year;
            } else {
                StartOwnDay(0);
            }
            break;
        case TReadState::YearOwnDay:
            FillHours(L.Days[static_cast<size_t>(L.Periods.back().DayIdx)].Values, 0, TReadState::Year);
            break;
        }
    }

private:
    void ReadHeader()
    {
        const QString kind = L.GetString(1);
        const QString first = L.GetString(0);
        if (first.size() < 6) {
            FState = TReadState::Skip;
            return;
        }
        // Kept in a field because the day itself is only created when its first value line
        // arrives, in ReadDayFirst.
        FId = ExtractScheduleId(first);
        if (SameText(kind, "WEEK-SCHEDULE")) {
            rSchWeek week;
            week.Id = FId;
            L.Weeks.push_back(week);
            FState = TReadState::Week;
        } else if (SameText(kind, "SCHEDULE")) {
            FState = TReadState::Year;
        } else {
            FState = TReadState::DayFirst;
        }
    }

    void ReadDayFirst()
    {
        rSchDay day;
        day.Id = FId;
        // Three numbers mean the hour range and one constant: 1, 24 and 0.5 fill all 24 hours with
        // 0.5. In the other case this line serves only as the hour range, and the values are taken
        // from the lines that follow.
        if (L.PnbValues() == 3) {
            day.Values.fill(L.GetValueByIndex(2));
            L.Days.push_back(day);
            FState = TReadState::Idle;
            return;
        }
        L.Days.push_back(day);
        FHour = 0;
        FState = TReadState::DayValues;
    }

    // The numbers of the line from word First on fill the next hours; after
    // the 24th the reader goes to Next.
    void FillHours(tSchValues& Values, int First, TReadState Next)
    {
        // FHour carries on from line to line: with six numbers a line, the third line starts at
        // hour 12. A word that is no number is passed over without using up an hour, and numbers
        // after the 24th are ignored.
        for (int w = First; w < L.PnbStrings() && FHour < 24; ++w) {
            double v = 0;
            if (L.GetStringValue(w, v)) {
                Values[static_cast<size_t>(FHour++)] = v;
            }
        }
        if (FHour >= 24) {
            FState = Next;
        }
    }

    double NumberOrZero(int w) const
    {
        double v = 0;
        return L.GetStringValue(w, v) ? v : 0;
    }

    void ReadWeekLine()
    {
        rSchWeek& week = L.Weeks.back();
        if (SameText(L.GetString(0), "ALL")) {
            // The name is looked up at once, so a day has to stand before the week that uses it;
            // otherwise the link is -1.
            week.SameDaysIdx = IndexOfId(L.Days, ExtractScheduleId(L.GetString(1)));
            return;
        }
        // Words go in pairs of day type and day name, so one line can hold several links. A last
        // word without partner is not read.
        for (int w = 0; w + 1 < L.PnbStrings(); w += 2) {
            const QString dayName = L.GetString(w + 1);
            if (dayName.size() <= 4) {
                continue;
            }
            for (int d = 0; d < SchDayTypeCount; ++d) {
                if (SameText(L.GetString(w), SchDayTypeNames[static_cast<size_t>(d)])) {
                    week.DaysIdx[static_cast<size_t>(d)] = IndexOfId(L.Days, ExtractScheduleId(dayName));
                }
            }
        }
    }

    void ReadPeriodLine()
    {
        rSchPeriod period;
        // A day outside the month's range would make a date no text can
        // hold; it is brought back to 1-31.
        const double day = L.GetValueByIndex(0);
        // The value is limited before the cast, since converting a double outside the range of int
        // is undefined. 45 becomes 31, 0.5 becomes 1, and a value that is not finite becomes 1.
        const int dayOfMonth =
            std::isfinite(day) ? static_cast<int>(std::clamp(std::trunc(day), 1.0, 31.0)) : 1;
        TOrvscheduleList::SetPeriodDate(period, MonthOfWord(L.GetString(1)), dayOfMonth);
        period.Value = -1;
        L.Periods.push_back(period);
        // "THRU DEC 31" has three words, so what the period uses is on the next line. When word 3
        // is "ALL", words 4 and 5 are the hours 1 and 24, and the values start at word 6.
        if (L.PnbStrings() < 4) {
            FState = TReadState::YearWeek;
        } else if (SameText(L.GetString(3), "ALL")) {
            ReadAllPart(6);
        } else {
            FState = TReadState::Skip;
        }
    }

    void ReadPeriodWeek()
    {
        const QString first = L.GetString(0);
        // The whole-year constant comes as a short period line and then
        // its "(ALL)" line.
        if (SameText(first, "ALL")) {
            // On a line of its own "ALL" is word 0 and the hours are words 1 and 2, which puts the
            // values at word 3.
            ReadAllPart(3);
            return;
        }
        if (first.size() < 5) {
            FState = TReadState::Skip;
            return;
        }
        const int week = IndexOfId(L.Weeks, ExtractScheduleId(first));
        if (week >= 0) {
            L.Periods.back().WeekIdx = week;
            FState = TReadState::Year;
        }
    }

    // The words after "ALL", 1 and 24 (from word First on): one word is the
    // constant, none sends the reader to the next line, more start the
    // period's own day.
    void ReadAllPart(int First)
    {
        const int following = L.PnbStrings() - First;
        if (following == 1) {
            L.Periods.back().Value = NumberOrZero(First);
            FState = TReadState::Year;
        } else if (following <= 0) {
            FState = TReadState::YearOwnDayFirst;
        } else {
            StartOwnDay(First);
        }
    }

    void StartOwnDay(int First)
    {
        rSchDay day;
        L.Days.push_back(day);
        // Taken after the push, so the index is that of the new day. The day gets no identifier,
        // which keeps the writer from listing it as a day block.
        L.Periods.back().DayIdx = L.nbDays() - 1;
        FHour = 0;
        // Set before FillHours, which moves on to Year itself when all 24 hours stand on this
        // line.
        FState = TReadState::YearOwnDay;
        FillHours(L.Days.back().Values, First, TReadState::Year);
    }

private:
    TOrvscheduleList& L;
    TReadState FState = TReadState::Idle;
    QString FId;
    int FHour = 0;
};

}  // namespace

// Reads FstFinal into the list by way of slReport, which is filled before the reading and emptied
// after it. A single reader object serves all lines since it carries the state between them, and
// the title must be read first because it takes the first line.
void TOrvscheduleList::ParseScheduleText()
{
    slReport = FstFinal;
    Reset();
    TScheduleTextReader reader(*this);
    reader.ReadTitle();
    while (GetLine()) {
        reader.ReadLine();
    }
    slReport.Clear();
}
