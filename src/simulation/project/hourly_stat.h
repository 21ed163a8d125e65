#pragma once

#include <QStringView>

#include <algorithm>
#include <array>

// Minimum, maximum, average and sum of a run of hourly values, and how many
// hours they are over. A fresh one holds no value: its extremes are the
// sentinels 999999999 and -999999999.
struct rHourlyStat
{
    static constexpr double NoMinimum = 999999999;
    static constexpr double NoMaximum = -999999999;

    double Min = NoMinimum;
    double Max = NoMaximum;
    double Average = 0;
    double Sum = 0;
    int Hours = 0;

    bool HasHours() const { return Hours > 0; }
    // Takes one more value; the average follows at the end of the run
    // (EndRun), not at every hour.
    void Add(double Value)
    {
        Min = std::min(Min, Value);
        Max = std::max(Max, Value);
        Sum += Value;
        ++Hours;
    }
    void EndRun() { Average = HasHours() ? Sum / Hours : 0; }
    // Takes in another run; one without hours changes nothing.
    void Add(const rHourlyStat& Other)
    {
        if (!Other.HasHours())
            return;
        Min = std::min(Min, Other.Min);
        Max = std::max(Max, Other.Max);
        Sum += Other.Sum;
        Hours += Other.Hours;
        EndRun();
    }
};

// The names of the four statistics in the statistics files: French, then
// English, for minimum, maximum, average and sum.
inline constexpr std::array<QStringView, 8> HourlyStatNames{u"Min", u"Min", u"Max", u"Max",
                                                            u"Moy", u"Avg", u"Som", u"Sum"};
