// The authored DOE-2.1 listing grown to 50 MB (1,000 spaces before it, 200
// systems after it, then first pages of an hourly report that the engine
// did not note as hourly, which the hourly reader lists and passes over):
// its extraction in mode 0 by every reader, from its bytes, against
// splitting the same bytes into lines (aim: within 5 times).
#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_loads_reports.h"
#include "simulation/engines/doe2/doe2_simulation_report.h"
#include "simulation/model/support/model_doubles.h"

#include "framework/base/string_list.h"

#include <QFile>

#include "support/plain_line_split.h"

#include <benchmark/benchmark.h>

namespace
{

// A floor and not an exact size: ListingBytes appends whole pages until this is reached, so the
// listing ends up to one page less a byte above it.
constexpr qsizetype kListingBytes = qsizetype(50) * 1024 * 1024;
// Sets the count printed on the LV-B page, the rows below it and the number of LS-B pages, so the
// three agree when it is changed.
constexpr int kSpaces = 1000;
constexpr int kSystems = 200;

// The code and the title must come in one string, because they share the line after "REPORT- ";
// the leading line ends keep that line apart from the page before.
QByteArray Head(const QByteArray& Report)
{
    return "\n\n REPORT- " + Report + "\n";
}

// One LV-B page lists all the spaces, then each space gets its own LS-B page. Both loops number
// from 0, so S0 to S999 carry the same names in the table and on the pages.
QByteArray Spaces()
{
    QByteArray text = Head("LV-B SUMMARY OF SPACES OCCURRING IN THE PROJECT   Bureau");
    text += "  SPACES\n  NUMBER OF SPACES   " + QByteArray::number(kSpaces) + "\n  H1\n  H2\n  H3\n";
    for (int space = 0; space < kSpaces; ++space)
        text += "  S" + QByteArray::number(space) +
                "  1.0  EXT  0.0  10.0  5.0  8.0  AIR-CHANGE  0.5  100.0  300.0\n";
    for (int space = 0; space < kSpaces; ++space) {
        text += Head("LS-B SPACE PEAK LOAD COMPONENTS   DESIGN DAY   S" + QByteArray::number(space));
        text +=
            "  SPACE  S" + QByteArray::number(space) + "\n  M\n  -\n  FLOOR AREA  100.0\n  VOLUME  300.0\n";
        for (int line = 0; line < 20; ++line)
            text += "  COMPONENT  1.0  2.0  3.0  4.0  5.0\n";
        text += "  TOTAL  1.5  15  0.3  30  -2.0\n";
    }
    return text;
}

// Each system yields an SV-A page followed by an SS-A page, with the same name at the end of both
// head lines.
QByteArray Systems()
{
    QByteArray text;
    for (int system = 0; system < kSystems; ++system) {
        const QByteArray name = "SYS-" + QByteArray::number(system);
        text += Head("SV-A SYSTEM DESIGN PARAMETERS FOR " + name);
        text += "  H1\n  H2\n  H3\n  H4\n  PSZ  1.0  20.0  9.0  0.2  -4.0  6.0  7.0\n  H1\n  H2\n  H3\n"
                "  SUPPLY  1000.0\n  RETURN  900.0\n  H4\n  H5\n";
        // The zone names restart for each system: ZC-0 to ZC-4 come back under all 200 systems.
        for (int zone = 0; zone < 5; ++zone)
            text += "  ZC-" + QByteArray::number(zone) + "  0  100  0.5  0  0  2.0  0  0  3.0\n";
        text += Head("SS-A SYSTEM LOADS SUMMARY FOR " + name);
        text += "  H1\n  H2\n  H3\n  H4\n  H5\n  H6\n";
        for (const char* month :
             {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"})
            text += QByteArray("  ") + month + "  1 0 0 50 0 0 0 0\n";
        text += "  --------\n";
    }
    return text;
}

// Built on the first call and kept until exit, so both benchmarks measure identical bytes. Both
// call it before their timing loop, which keeps the building out of the figures.
const QByteArray& ListingBytes()
{
    static const QByteArray bytes = [] {
        QFile authored(QStringLiteral(ORV_BENCH_FIXTURES "/simulation/doe2/doe21_listing.sim"));
        authored.open(QIODevice::ReadOnly);
        QByteArray all = Spaces() + authored.readAll() + Systems();
        const QByteArray page = Head("HR1 HOURLY REPORT   PAGE 1") + "  MMDDHH  ZONE-1  ZONE-2\n" +
                                QByteArray("  010101  1.5  2.5  3.5  4.5  5.5  6.5\n").repeated(40);
        // The spare page lets the last append pass the target without moving the buffer. A page is
        // 1,623 bytes, so a listing one byte short of 52,428,800 ends at 52,430,422.
        all.reserve(kListingBytes + page.size());
        while (all.size() < kListingBytes)
            all += page;
        return all;
    }();
    return bytes;
}

void BM_ExtractEveryReport(benchmark::State& State)
{
    TFakeProject project;
    TFakeCalculation calculation(TOrvCalculationType::ctDOE2);
    TStubBuilding building(&project, nullptr, &calculation);
    SetSimulationReportFactory(TOrvCalculationType::ctDOE2, [](TOrvCustomExtractor* Extractor) {
        return std::unique_ptr<TOrvCustomSimulationReport>(
            std::make_unique<TOrvDoe2SimulationReport>(Extractor));
    });
    TOrvDoe2Extractor extractor(&building);
    const QByteArray& bytes = ListingBytes();
    for (auto _ : State) {
        // A fresh list is filled on each pass, so the Latin-1 decoding and the line split are
        // timed along with the readers.
        TStringList lines;
        lines.SetText(QString::fromLatin1(bytes));
        extractor.Extract(lines, 0, QStringLiteral("bench.sim"), true);
        benchmark::DoNotOptimize(extractor.ErrCode());
    }
    // The cast is unchecked: index 6 must stay the LV-B reader. It is read after the loop, so the
    // counter shows what the last pass found, or 0 for a null reader.
    const auto* spaces = static_cast<const TOrvDOE2rapportLVB*>(extractor.Reader(6));
    State.counters["spaces"] = spaces ? spaces->NbOfSpaces() : 0;
    State.SetBytesProcessed(State.iterations() * bytes.size());
}
BENCHMARK(BM_ExtractEveryReport)->Unit(benchmark::kMillisecond);

void BM_PlainLineSplit(benchmark::State& State)
{
    MeasurePlainLineSplit(State, ListingBytes());
}
BENCHMARK(BM_PlainLineSplit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
