#include "simulation/model/custom_report.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomReport, SplitsLinesIntoWordsAndNumbers)
{
    TOrvCustomReport report;
    report.slReport = TStringList(QStringList{"", "  \t ", "SY-01-OC = SCHEDULE", "( 0.5,1e2 ,x/\"a (b)\":[7]",
                                              "THRU JAN -3 NAN"});
    ASSERT_TRUE(report.GetLine());
    EXPECT_EQ(report.PnbStrings(), 2);
    EXPECT_EQ(report.GetString(0), "SY-01-OC");
    EXPECT_EQ(report.PnbValues(), 0);
    EXPECT_EQ(report.PdebValue(), -1);

    ASSERT_TRUE(report.GetLine());
    EXPECT_EQ(report.Pline(), "( 0.5,1e2 ,x/\"a (b)\":[7]");
    ASSERT_EQ(report.PnbStrings(), 5);
    EXPECT_EQ(report.GetString(3), "\"a (b)\"");
    ASSERT_EQ(report.PnbValues(), 3);
    EXPECT_EQ(report.GetValueByIndex(1), 100);
    EXPECT_EQ(report.GetValueByIndex(2), 7);
    EXPECT_EQ(report.GetValueByIndex(3), -1);
    double value = 0;
    EXPECT_TRUE(report.GetStringValue(4, value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(report.GetStringValue(2, value));

    ASSERT_TRUE(report.GetLine());
    EXPECT_EQ(report.PnbValues(), 1);  // an undefined number stays a word
    EXPECT_EQ(report.PdebValue(), 2);
    EXPECT_FALSE(report.GetLine());
    EXPECT_TRUE(report.GetIsEof());
    EXPECT_EQ(report.GetString(0), "");

    report.Reset();
    EXPECT_FALSE(report.GetIsEof());
}

}  // namespace
