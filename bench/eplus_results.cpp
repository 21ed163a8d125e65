// The report files of a year's EnergyPlus run: "Meter.csv" and ".csv" of
// 8,760 rows by 200 columns and a 5 MB "table.tab" of the fans and heating
// coils of some 30,000 systems, read by the extractor's final-pass extraction, against
// splitting the same bytes into lines and fields and reading every field
// with strtod (aim: within 2 times).
#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_report_meter.h"
#include "simulation/engines/energyplus/eplus_report_tabular.h"
#include "simulation/engines/energyplus/eplus_simulation_report.h"
#include "simulation/model/support/model_doubles.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace
{

constexpr int kRows = 8760;
constexpr int kColumns = 200;
// Shared between two tables: fan rows fill the text to half of this, coil rows fill the rest. The
// last row may run past it.
constexpr qsizetype kTableBytes = qsizetype(5) * 1024 * 1024;

// Returns a path prefix that can be set after construction, which TRunFiles needs because its
// folder's path is known only at run time.
class TRunFilesBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;
    QString GetFileName() const override { return RunFile; }
    // A prefix without extension, to which the suffixes are added as they stand: ".csv" gives
    // "F.csv" and "Meter.csv" gives "FMeter.csv".
    QString RunFile;
};

// One heading line, then kRows lines of a time stamp and kColumns values. Title follows the column
// number, as in "METER0:Electricity [J](Monthly)". The time stamp is the same on all rows; the
// values alone differ.
QByteArray Csv(const char* Title)
{
    QByteArray text = "Date/Time";
    for (int column = 0; column < kColumns; ++column)
        text += ",METER" + QByteArray::number(column) + Title;
    text += '\n';
    for (int row = 0; row < kRows; ++row) {
        text += " 01/01  01:00:00";
        // Row 2, column 5 gives 1000000 + 6.5 + 5, written "1000011.50". The fixed format with two
        // decimals keeps large values out of exponent notation.
        for (int column = 0; column < kColumns; ++column)
            text += ',' + QByteArray::number(1000000.0 + row * 3.25 + column, 'f', 2);
        text += '\n';
    }
    return text;
}

QByteArray Table()
{
    QByteArray text =
        "Program Version:EnergyPlus bench table\n\nREPORT:\tAnnual Building Utility Performance Summary\n"
        "\nBuilding Area\n\t\tArea [m2]\n\tTotal Building Area\t100.00\n\n"
        "REPORT:\tEquipment Summary\n\n"
        "Fans\n\t\tType\tTotal Efficiency [W/W]\tDelta Pressure [pa]\tMax Air Flow Rate [m3/s]\n";
    // Declared outside the loop because the coil rows below need the number of fan rows written.
    int systems = 0;
    for (; text.size() < kTableBytes / 2; ++systems)
        text += "\tSYST-" + QByteArray::number(systems) +
                " SUPPLY FAN\tFan:VariableVolume\t0.70\t600.00\t1.6000\t12.50\t0.90\t1000.00\n";
    text += "\nHeating Coils\n\t\tType\tNominal Total Capacity [W]\n";
    // Coil rows are a little shorter than fan rows, so more of them fit in their half. The
    // remainder brings the number back to SYST-0 after the last fan's system, so each coil belongs
    // to a system that has a fan and the first names occur twice.
    for (int system = 0; text.size() < kTableBytes; ++system)
        text += "\tSYST-" + QByteArray::number(system % systems) +
                " HEATING COIL\tCoil:Heating:Water\t21000.00\t0.80\t15.0\t200.0\t5.0\t7.0\n";
    return text + '\n';
}

// Writes the three files once and keeps what both benchmarks read. Building holds the addresses of
// Project and Calculation, so it must stay declared after them: members are built in this order
// and destroyed in reverse.
struct TRunFiles
{
    TRunFiles()
    {
        // Must come before the Write calls, which build their paths from it.
        Building.RunFile = Folder.path() + QStringLiteral("/F");
        Write(QStringLiteral("Meter.csv"), Csv(":Electricity [J](Monthly)"));
        Write(QStringLiteral(".csv"), Csv(":Fan Electric Power [W](Hourly)"));
        Write(QStringLiteral("table.tab"), Table());
    }
    // Adds each file's length to Size, the byte count behind both throughput figures. The file is
    // closed on return, so its content is flushed before a benchmark opens it.
    void Write(const QString& Suffix, const QByteArray& Bytes)
    {
        QFile file(Building.RunFile + Suffix);
        file.open(QIODevice::WriteOnly);
        file.write(Bytes);
        Size += Bytes.size();
    }
    // Removes itself and the files when the static TRunFiles is destroyed at exit.
    QTemporaryDir Folder;
    TFakeProject Project;
    TFakeCalculation Calculation{TOrvCalculationType::ctEPlus};
    TRunFilesBuilding Building{&Project, nullptr, &Calculation};
    qint64 Size = 0;
};

TRunFiles& Files()
{
    static TRunFiles files;
    return files;
}

// One extractor serves all the passes, so each one after the first replaces the results of the one
// before.
void BM_ExtractFinalPass(benchmark::State& State)
{
    SetSimulationReportFactory(TOrvCalculationType::ctEPlus, [](TOrvCustomExtractor* Extractor) {
        return std::unique_ptr<TOrvCustomSimulationReport>(
            std::make_unique<TOrvEplusSimulationReport>(Extractor));
    });
    TRunFiles& files = Files();
    TOrvEplusExtractor extractor(&files.Building);
    for (auto _ : State) {
        extractor.Extract(1);
        benchmark::DoNotOptimize(extractor.Meter());
    }
    // Taken from the last pass; a missing report shows as 0, which tells a fast run from one that
    // read nothing.
    State.counters["meters"] = extractor.Meter() ? extractor.Meter()->MeterCount() : 0;
    State.counters["fans"] = extractor.EquSum() ? extractor.EquSum()->slNames.Count() : 0;
    State.SetBytesProcessed(State.iterations() * files.Size);
}
BENCHMARK(BM_ExtractFinalPass)->Unit(benchmark::kMillisecond);

// The same files read, split at line ends, commas and tabs, each field
// read as a number.
void BM_PlainSplitAndStrtod(benchmark::State& State)
{
    TRunFiles& files = Files();
    for (auto _ : State) {
        double sum = 0;
        for (const char* suffix : {"Meter.csv", ".csv", "table.tab"}) {
            QFile file(files.Building.RunFile + QLatin1String(suffix));
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            const QList<QByteArray> lines = bytes.split('\n');
            // Kept across fields so that its buffer is reused; strtod needs the terminating zero
            // that a slice of the line lacks.
            std::string field;
            for (const QByteArray& line : lines) {
                qsizetype start = 0;
                // Runs one step past the last character, so the field after the last separator is
                // read too. The length test must come first, as it guards the indexing; an empty
                // line gives one empty field.
                for (qsizetype at = 0; at <= line.size(); ++at)
                    if (at == line.size() || line[at] == ',' || line[at] == '\t') {
                        field.assign(line.constData() + start, size_t(at - start));
                        // Text that starts with no number adds 0, while the stamp " 01/01
                        // 01:00:00" adds 1, since reading stops at the slash.
                        sum += std::strtod(field.c_str(), nullptr);
                        start = at + 1;
                    }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    State.SetBytesProcessed(State.iterations() * files.Size);
}
BENCHMARK(BM_PlainSplitAndStrtod)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
