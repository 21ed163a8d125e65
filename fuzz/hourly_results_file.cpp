// A building's hourly results file: any text reads within the bounds of a
// run's results, every column holding one value per hour, and what the
// reports write of it reads back to the same columns, hours and titles.
#include "fuzz_support.h"

#include "simulation/project/hourly_reports.h"
#include "simulation/project/sim_project.h"
#include "support/model_doubles.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

// A building of a project whose results folder is a folder of its own.
struct TResultsBench
{
    QTemporaryDir folder;
    TOrvProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, nullptr, &calculation};

    TResultsBench() { calculation.ResultsFolder = folder.path() + u'/'; }
    TOrvHourlyReports& Reports() const { return dynamic_cast<TOrvHourlyReports&>(*building.HourlyReports()); }
};

void CheckColumns(const TOrvHourlyReports& reports)
{
    FUZZ_PROMISE(reports.NbResults() <= 1000);
    FUZZ_PROMISE(reports.NbValues() >= 0 && reports.NbValues() <= 100000);
    for (int r = 0; r < reports.NbResults(); ++r) {
        FUZZ_PROMISE(reports.Result(r).nbValues == reports.NbValues());
        FUZZ_PROMISE(reports.Result(r).values.size() == std::size_t(reports.NbValues()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TResultsBench bench;
    TOrvHourlyReports& reports = bench.Reports();
    const QByteArray bytes = fuzz::Bytes(data, size);
    for (int kind : {0, 1})
        QFile::remove(reports.GetResultsFilename(kind));
    QFile file(reports.GetResultsFilename(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return 0;
    file.close();
    reports.MutableResults().clear();
    reports.Load();
    CheckColumns(reports);
    if (reports.NbResults() == 0)
        return 0;
    const int columns = reports.NbResults();
    const int hours = reports.NbValues();
    std::vector<std::array<QString, rHourlyReportResults::TitleCount>> titles;
    for (int r = 0; r < columns; ++r)
        titles.push_back(reports.Result(r).title);

    reports.Execute();
    reports.MutableResults().clear();
    reports.Load();
    CheckColumns(reports);
    FUZZ_PROMISE(reports.NbResults() == columns);
    FUZZ_PROMISE(reports.NbValues() == hours);
    for (int r = 0; r < columns; ++r)
        FUZZ_PROMISE(reports.Result(r).title == titles[std::size_t(r)]);
    return 0;
}
