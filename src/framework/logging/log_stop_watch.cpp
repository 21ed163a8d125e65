/*
 * Reads the monotonic clock in nanoseconds and formats the gap between two readings.
 */
#include "framework/logging/log_stop_watch.h"

#include "framework/base/date_time.h"

#include <chrono>

qint64 TStopWatch::GetTickStamp()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

QString KestoTimerText(qint64 previousStamp, qint64 stamp, qint64 frequency)
{
    if (previousStamp == 0)
        return QString();
    // A gap of 1500000000 at the default frequency gives 1500, shown as 00:00:01:500.
    const qint64 milliseconds = (stamp - previousStamp) * 1000 / frequency;
    return FormatDateTime(QStringLiteral("hh:nn:ss:zzz"), double(milliseconds) / 86400000.0);
}
