// Schedule texts of the libraries and of the engines: any text reads within
// the bounds of its records, editing with any index answers -1 or nothing,
// and once the writer's text has been read it reads back to the same values.
#include "fuzz_support.h"

#include "simulation/model/schedule_expand.h"

#include <algorithm>
#include <cmath>

namespace
{

void CheckBounds(const TOrvscheduleList& list, int lineCount)
{
    FUZZ_PROMISE(list.nbDays() <= lineCount && list.nbWeeks() <= lineCount && list.nbPeriods() <= lineCount);
    for (int p = 0; p < list.nbPeriods(); ++p) {
        FUZZ_PROMISE(list.Periods[p].month >= 1 && list.Periods[p].month <= 12);
        FUZZ_PROMISE(list.Periods[p].Day >= 1 && list.Periods[p].Day <= 31);
        for (int d = 0; d < SchDayTypeCount; ++d)
            for (int h = 0; h < 24; ++h)
                FUZZ_PROMISE(std::isfinite(list.GetValue(p, d, h)));
    }
}

// The list read from the text the given list writes.
void ReadWritten(TOrvscheduleList& from, TOrvscheduleList& to)
{
    from.BuildScheduleText(false);
    to.SetName("05", "OC");
    to.SetsTag1("05");
    to.LoadStrings(from.stFinal());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        TOrvscheduleList list("OC");
        list.SetName("05", "OC");
        list.SetsTag1("05");
        list.LoadStrings(lines);
        CheckBounds(list, lines.Count());

        TOrvscheduleList second("OC"), third("OC"), fourth("OC");
        ReadWritten(list, second);
        ReadWritten(second, third);
        ReadWritten(third, fourth);
        // A schedule without periods whose days all hold one value is
        // written as the whole-year constant, which reads back as one period.
        const bool becameConstant = third.nbPeriods() == 0 && fourth.nbPeriods() == 1;
        FUZZ_PROMISE(third.nbPeriods() == fourth.nbPeriods() || becameConstant);
        for (int p = 0; p < third.nbPeriods() && p < fourth.nbPeriods(); ++p)
            for (int d = 0; d < SchDayTypeCount; ++d)
                for (int h = 0; h < 24; ++h)
                    FUZZ_PROMISE(third.GetValue(p, d, h) == fourth.GetValue(p, d, h));

        const int count = list.nbPeriods();
        for (const int index : {-1, count, count + 7, 1 << 30}) {
            FUZZ_PROMISE(list.ModifPeriodDate(index, 2, 3) == -1);
            list.DeletePeriod(index);
            FUZZ_PROMISE(list.nbPeriods() == count);
            FUZZ_PROMISE(list.Expand().GetLinkAt(index, index) == -1);
        }

        // The expanded form edited with any index keeps one slot of each
        // day type for every period end, and compresses within bounds.
        TOrvScheduleExpand& expand = list.Expand();
        expand.ExpandSchedule();
        const int ends = expand.NbOfPeriods();
        tSchValues ones;
        ones.fill(1);
        for (const int index : {-1, 0, ends - 1, ends, 1 << 30}) {
            FUZZ_PROMISE(expand.ModifPeriodDate(index, 2, 30) == -1 || index >= 0);
            FUZZ_PROMISE(expand.AddPeriod(index, index) == -1 || (index >= 1 && index <= 12));
            expand.SetDaysValues(index, {index, 0, 7}, ones);
            expand.CopyDays(index, index, {1, index});
            expand.CopyPeriod(index, 0);
            expand.SwapPeriodSlots(index, ends - 1);
            expand.DeletePeriod(index);
            FUZZ_PROMISE(expand.Values.size() == static_cast<std::size_t>(expand.NbOfPeriods()) * SchDayTypeCount);
            FUZZ_PROMISE(expand.Values0.size() == expand.Values.size());
        }
        list.Compress(2);
        CheckBounds(list, std::max(lines.Count(), expand.NbOfPeriods()) * (SchDayTypeCount + 1));
    });
    return 0;
}
