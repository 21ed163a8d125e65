#include "framework/base/local_clock.h"

#include <gtest/gtest.h>

namespace
{

// The cheap clock reads what the system's local clock reads: the same
// instant, the same wall-clock date and time, on every call of a minute.
TEST(LocalClockNow, ShowsTheSystemsLocalWallClock)
{
    for (int call = 0; call < 3; ++call) {
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = LocalClockNow();
        const QDateTime after = QDateTime::currentDateTime();
        ASSERT_LE(before.toMSecsSinceEpoch(), now.toMSecsSinceEpoch());
        ASSERT_LE(now.toMSecsSinceEpoch(), after.toMSecsSinceEpoch());
        EXPECT_EQ(now.offsetFromUtc(), before.offsetFromUtc());
        const QDateTime wallClock(now.date(), now.time());
        EXPECT_LE(before, wallClock);
        EXPECT_LE(wallClock, after);
    }
}

}  // namespace
