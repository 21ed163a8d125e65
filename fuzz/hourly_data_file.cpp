// An engine's hourly data file read by a DOE-2.1 building, and under the
// DOE-2.2 engine's name by a DOE-2.2 building: any text gives at most the
// columns asked, each of one value per hour of the period and 24 values per
// design day, and months of the year.
#include "fuzz_support.h"

#include "doe2_building_bench.h"
#include "simulation/engines/doe22/doe22_types.h"

#include <QFile>

namespace
{

void ReadAs(TDoe2BuildingBench& bench, const QString& name, const QByteArray& bytes)
{
    constexpr int kHours = 48;
    constexpr int kMaxColumns = 999;
    TOrvHourlyReports& reports = bench.Reports();
    reports.MutableResults().clear();
    reports.SetNbValues(0);
    reports.MonthOfHours().clear();
    const QString fileName = bench.Folder.filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return;
    file.close();
    int index = 0;
    bench.Building->ReadDataFile(fileName, index, kMaxColumns);
    FUZZ_PROMISE(index >= 0 && index <= kMaxColumns);
    FUZZ_PROMISE(reports.NbResults() == index);
    if (index == 0)
        return;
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TDoe2BuildingBench doe21;
    static TDoe2BuildingBench doe22(TOrvCalculationType::ctDOE22);
    const QByteArray bytes = fuzz::Bytes(data, size);
    ReadAs(doe21, QStringLiteral("CEC1_01.dat"), bytes);
    ReadAs(doe22, QLatin1String(DOE22FIC.F[size % DOE22FIC.F.size()]), bytes);
    return 0;
}
