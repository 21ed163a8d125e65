/*
 * Stamps the current time with a cached UTC offset, kept per thread so that no lock is needed.
 */
#include "framework/base/local_clock.h"

namespace
{

constexpr qint64 MillisecondsPerMinute = 60 * 1000;

struct TOffsetOfMinute
{
    qint64 Minute = -1;
    int OffsetSeconds = 0;
};

}  // namespace

QDateTime LocalClockNow()
{
    thread_local TOffsetOfMinute cached;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Division rounds down before 1970 too: plain truncation would put -1 and +1 ms in the same
    // minute, whereas -60001 gives minute -2.
    const qint64 minute = now >= 0 ? now / MillisecondsPerMinute : (now + 1) / MillisecondsPerMinute - 1;
    if (minute != cached.Minute) {
        cached.OffsetSeconds = QDateTime::fromMSecsSinceEpoch(now, Qt::LocalTime).offsetFromUtc();
        cached.Minute = minute;
    }
    return QDateTime::fromMSecsSinceEpoch(now, Qt::OffsetFromUTC, cached.OffsetSeconds);
}
