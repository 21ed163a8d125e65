// Custom design-day texts: any text gives both modes a day of the calendar
// (its own, or the library's when it holds no whole design day), an
// abbreviation of at most 12 characters and no fifteenth value.
#include "fuzz_support.h"

#include "framework/base/date_time.h"
#include "simulation/project/design_days.h"
#include "simulation/project/sim_project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TOrvProject project;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    // The text serves both modes, then its halves one mode each.
    TStringList first;
    TStringList second;
    for (int i = 0; i < lines.Count(); ++i)
        (i < lines.Count() / 2 ? first : second).Add(lines[i]);
    for (const auto& [heating, cooling] : {std::pair{&lines, &lines}, std::pair{&first, &second}}) {
        TOrvDesignDays days(&project);
        days.LoadCustomValues(0, *heating);
        days.LoadCustomValues(1, *cooling);
        days.LoadValues();
        FUZZ_PROMISE(days.Abrev().size() <= 12);
        FUZZ_PROMISE(days.GetValue(14) == 0);
        for (int mode = 0; mode < 2; ++mode) {
            TDateTime date = 0;
            FUZZ_PROMISE(TryEncodeDate(2000, days.GetMonth(mode), days.GetDay(mode), date));
            days.GetRunPeriodText(mode);
        }
    }
    return 0;
}
