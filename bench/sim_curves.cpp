// 20,000 DOE-2 curve texts read and written for DOE-2.2, next to a plain
// split of the same texts into lines and "=" halves (the curves should stay
// within 3 times the split).
#include "simulation/model/curve_description.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// Two benchmarks work on the same generated curve texts: one loads each text into a curve object
// and saves it for the other engine version, the other only cuts its lines into trimmed halves.
// Both call CurveTexts before the timed loop, so making the texts counts for neither. Each loop
// adds up the sizes it produced and hands the sum to DoNotOptimize, so the compiler cannot drop
// the work.
constexpr int kCurves = 20000;

// Curves of every shape the library holds: coefficients on one and on two
// lines, data points, titles and output limits.
std::vector<TStringList> CurveTexts()
{
    std::vector<TStringList> texts;
    texts.reserve(kCurves);
    for (int i = 0; i < kCurves; ++i) {
        const QString n = QString::number(i);
        QString text = QStringLiteral("$ Curve ") + n + QStringLiteral("\n\"CRV-") + n +
                       QStringLiteral("\" = CURVE-FIT\n");
        // The shapes take turns: of the 20,000 curves, 6,667 have six coefficients, 6,667 have
        // output limits and 6,666 have data points.
        switch (i % 3) {
        case 0:
            // The index continues the digits of a number, so curve 12 gets 1.012 as its first
            // coefficient.
            text += QStringLiteral("TYPE = BI-QUADRATIC $T\nCOEF = ( 1.0") + n +
                    QStringLiteral(", -0.0123, 0.000456,\n  0.0789, -1.5E-5, 0.25 )\n");
            break;
        case 1:
            text += QStringLiteral("TYPE = QUADRATIC\nOUTPUT-MIN = 0.1\nOUTPUT-MAX = 1.2\nCOEF = ( 0.5, 0.") +
                    n + QStringLiteral(", -0.2 )\n");
            break;
        default:
            text += QStringLiteral("TYPE = BI-LINEAR\nDATA = ( (1, 2, 3), (4, 5, 6), (7, 8, ") + n +
                    QStringLiteral(") )\n");
            break;
        }
        text += QStringLiteral("..\n");
        TStringList lines;
        lines.SetText(text);
        texts.push_back(std::move(lines));
    }
    return texts;
}

void BM_ReadDoe2WriteDoe22(benchmark::State& State)
{
    const std::vector<TStringList> texts = CurveTexts();
    // One object takes all the loads, so constructing it is not timed.
    TOrvCurveDescription curve(TOrvCalculationType::ctDOE2);
    for (auto _ : State) {
        qsizetype written = 0;
        for (const TStringList& lines : texts) {
            curve.Load(lines);
            written += curve.Save(TOrvCalculationType::ctDOE22).size();
        }
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_ReadDoe2WriteDoe22)->Unit(benchmark::kMillisecond);

void BM_PlainSplit(benchmark::State& State)
{
    const std::vector<TStringList> texts = CurveTexts();
    for (auto _ : State) {
        qsizetype halves = 0;
        for (const TStringList& lines : texts) {
            for (const QString& line : lines.Lines()) {
                const QString trimmed = line.trimmed();
                const qsizetype equal = trimmed.indexOf(u'=');
                const QString head = equal < 0 ? trimmed : trimmed.left(equal).trimmed();
                // Without an equals sign, as in the closing "..", mid(equal + 1) would be mid(0),
                // the whole line, and its text would be counted twice.
                const QString tail = equal < 0 ? QString() : trimmed.mid(equal + 1).trimmed();
                halves += head.size() + tail.size();
            }
        }
        benchmark::DoNotOptimize(halves);
    }
}
BENCHMARK(BM_PlainSplit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
