#pragma once

#include <QString>

// A monotonic high-resolution counter for the log window's timer column.
class TStopWatch
{
public:
    static qint64 GetTickStamp();
    static constexpr qint64 Frequency = 1000000000;  // ticks per second
};

// Time between two counter stamps as "hh:nn:ss:zzz" (whole thousandths of a
// second); empty when there is no previous stamp (0).
QString KestoTimerText(qint64 previousStamp, qint64 stamp, qint64 frequency = TStopWatch::Frequency);
