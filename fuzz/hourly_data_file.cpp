// An engine's hourly data file read by a DOE-2.1 building: any text gives
// at most the columns asked, each of one value per hour of the period and
// 24 values per design day, and months of the year.
#include "fuzz_support.h"

#include "doe2_building_bench.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TDoe2BuildingBench bench;
    constexpr int kHours = 48;
    constexpr int kMaxColumns = 999;
    TOrvHourlyReports& reports = bench.Reports();
    reports.MutableResults().clear();
    reports.SetNbValues(0);
    reports.MonthOfHours().clear();
    const QString fileName = bench.Folder.filePath(QStringLiteral("CEC1_01.dat"));
    QFile file(fileName);
    const QByteArray bytes = fuzz::Bytes(data, size);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    int index = 0;
    bench.Building->ReadDataFile(fileName, index, kMaxColumns);
    FUZZ_PROMISE(index >= 0 && index <= kMaxColumns);
    FUZZ_PROMISE(reports.NbResults() == index);
    if (index == 0)
        return 0;
    FUZZ_PROMISE(reports.NbValues() == kHours);
    FUZZ_PROMISE(reports.MonthOfHours().size() == std::size_t(kHours));
    for (const int month : reports.MonthOfHours())
        FUZZ_PROMISE(month >= 0 && month <= 11);
    for (int r = 0; r < reports.NbResults(); ++r) {
        const rHourlyReportResults& result = reports.Result(r);
        FUZZ_PROMISE(result.nbValues == kHours && result.values.size() == std::size_t(kHours));
        FUZZ_PROMISE(result.nbDDvalues >= 0);
        FUZZ_PROMISE(result.DDvalues.size() == std::size_t(std::max(result.nbDDvalues, 1) * 24));
    }
    bench.Building->ConvertHourlyReports(0);
    bench.Building->MergeSourceUses();
    return 0;
}
