// The EnergyPlus console output, line by line as the runner passes its
// chunks: any text gives a message only for a date that exists, a run
// number within the day count of the year reached and no negative time.
#include "fuzz_support.h"

#include "framework/base/date_time.h"
#include "simulation/engines/energyplus/eplus_calculation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TOrvEplusCalculation calculation;
    calculation.SetRunPeriodDate(0, EncodeDate(2011, 3, 1));
    calculation.SetRunPeriodDate(3, EncodeDate(2012, 2, 28));
    int runNo = -1;
    QString message;
    int secondsLeft = 0;
    for (const QString& chunk : fuzz::Text(data, size).split(u'\n')) {
        const int before = runNo;
        calculation.ParseRunProgress(chunk, runNo, message, secondsLeft);
        FUZZ_PROMISE(!message.isEmpty() || runNo == before);
        FUZZ_PROMISE(runNo == before || (runNo >= 0 && runNo <= 2 * 366));
        FUZZ_PROMISE(secondsLeft >= 0);
    }
    return 0;
}
