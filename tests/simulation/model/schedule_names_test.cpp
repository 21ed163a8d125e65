/*
 * Checks that a year schedule's name joins SY, tag and type code with dashes, that a missing part
 * gives an empty name, and that keys use the name or its code.
 */
#include "simulation/model/schedule_names.h"

#include <gtest/gtest.h>

namespace
{

TEST(ScheduleNames, YearSchedulesAreNamedAndKeyedByTheirTypeCode)
{
    EXPECT_EQ(MakeScheduleName(QStringLiteral("12"), QStringLiteral("ES")), "SY-12-ES");
    EXPECT_EQ(MakeScheduleName(QStringLiteral("12"), QString()), "");
    EXPECT_EQ(MakeScheduleName(QString(), QStringLiteral("ES")), "");
    EXPECT_EQ(MakeScheduleKey(QStringLiteral("SY-12-ES")), "SY_SY-12-ES");
    EXPECT_EQ(MakeScheduleKeyFromCode(QStringLiteral("SY-12-ES")), "SY_ES");
}

}  // namespace
