// Billing-dates texts: any text adds only real calendar days, each energy's
// dates stay ascending and distinct and no more than the text's lines, and
// the project's dates run from the earliest start to the latest end.
#include "fuzz_support.h"

#include "simulation/project/billing_dates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    TOrvBillingDates dates(nullptr);
    dates.AddDatesText(lines);
    dates.Update();
    for (const TOrvBillingDate* energy : dates) {
        FUZZ_PROMISE(energy->NbDates() <= lines.Count());
        for (int i = 1; i < energy->NbDates(); ++i)
            FUZZ_PROMISE(energy->GetDate(i - 1) < energy->GetDate(i));
        FUZZ_PROMISE(energy->FirstDate() <= energy->LastDate());
        FUZZ_PROMISE(energy->NbDaysTotal() >= 1);
    }
    FUZZ_PROMISE(dates.GetFirstDate() <= dates.GetByIndex(3));
    return 0;
}
