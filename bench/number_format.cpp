// General-form float text against std::to_chars shortest form, on the same
// million mixed values; prints how many times slower ours is.
#include "framework/base/number_format.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int ValueCount = 1000000;

// A quarter each: money-like decimals, whole numbers, full-precision
// doubles and magnitudes from 1e-12 to 1e20; a third of them negative.
const std::vector<double>& MixedValues()
{
    // Made on the first call and then shared. Both benchmarks call this ahead of their timed
    // loops, so the generation isn't measured, and the fixed seed repeats the same sequence in
    // each run.
    static const std::vector<double> values = [] {
        std::mt19937_64 random(42);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::uniform_int_distribution<int> power(-12, 20);
        std::vector<double> result;
        result.reserve(ValueCount);
        for (int i = 0; i < ValueCount; ++i)
        {
            double value = 0;
            switch (i % 4)
            {
            // Rounding before the division leaves two decimals: a draw of 0.1234567 becomes
            // 1234567, then 12345.67.
            case 0: value = std::round(unit(random) * 1e7) / 100; break;
            case 1: value = std::round(unit(random) * 1e6); break;
            case 2: value = unit(random) * 1000; break;
            default: value = unit(random) * std::pow(10.0, power(random)); break;
            }
            // The sign follows i % 3 and the kind i % 4, so within 12 consecutive values each kind
            // is negated exactly once.
            result.push_back(i % 3 == 0 ? -value : value);
        }
        return result;
    }();
    return values;
}

void OurGeneralForm(benchmark::State& state)
{
    const std::vector<double>& values = MixedValues();
    for (auto _ : state)
        for (const double value : values)
            benchmark::DoNotOptimize(FloatToStr(value, gFileFormatSettings));
    state.SetItemsProcessed(state.iterations() * qint64(values.size()));
}

void ToCharsShortest(benchmark::State& state)
{
    const std::vector<double>& values = MixedValues();
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the error
    // code needn't be checked.
    char buffer[32];
    for (auto _ : state)
        for (const double value : values)
        {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
            // Makes the compiler treat the buffer as read, so the writes of to_chars can't be
            // dropped.
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * qint64(values.size()));
}

// Both need the same time unit: the adjusted time is expressed in it, and main divides one by the
// other.
BENCHMARK(OurGeneralForm)->Unit(benchmark::kMillisecond);
BENCHMARK(ToCharsShortest)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so that main can print the ratio.
class TRatioReporter : public benchmark::ConsoleReporter
{
public:
    // Aggregate rows such as means are passed over. With repetitions, the last one replaces the
    // earlier times. The base call still prints the usual table.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                Times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Times;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.Times.find("OurGeneralForm");
    const auto reference = reporter.Times.find("ToCharsShortest");
    // A filter on the command line can leave out either benchmark; the ratio is then not printed.
    // Times of 240 and 60 would print 4.00.
    if (ours != reporter.Times.end() && reference != reporter.Times.end() && reference->second > 0)
        std::printf("FloatToStr / std::to_chars shortest: %.2f\n", ours->second / reference->second);
    benchmark::Shutdown();
    return 0;
}
