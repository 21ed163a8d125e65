/*
 * Checks questions asked of a list of billing periods: whether they cover a span, whether they
 * follow each other without gap or overlap, and how they sort. The fixture builds each list from
 * pairs of first and last dates in a freshly loaded document, so tests can state periods as plain
 * numbers. Period questions compare whole days and accept bills in any order. The last test reads
 * billing information from XML and checks that each energy keeps its own rate date and items.
 */
#include "document/programme/billing_records.h"

#include "document/programme/simulated_building_record.h"
#include "framework/base/date_time.h"
#include "framework/base/orv_exception.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

namespace
{

using TBills = std::vector<std::pair<double, double>>;

class BillingRecordsTest : public ::testing::Test
{
protected:
    // Loading replaces the content of the shared document, so a list is used before the next call
    // and not after it. A first date of 0 is left unset, which is how a test asks for an empty
    // date; the last date is written even when it is 0.
    TXMLDovraBillingHistoryDataContainer* Bills(const TBills& periods)
    {
        document.LoadFromBytes("<BillingHistory/>");
        TXMLDovraBillingHistoryDataContainer* bills =
            document.DocumentElementAs<TXMLDovraBillingHistory>(u"BillingHistory")->Get_Electricity();
        for (const auto& [first, last] : periods) {
            TXMLDovraBillingHistoryData* bill = bills->Add();
            if (first != 0)
                bill->Get_FirstDate()->Set_ValueDouble(first);
            bill->Get_LastDate()->Set_ValueDouble(last);
        }
        return bills;
    }
    // An empty date comes out as 0, so it can be compared with the 0 that was given to Bills.
    static std::vector<double> FirstDates(TXMLDovraBillingHistoryDataContainer* bills)
    {
        std::vector<double> dates;
        for (int i = 0; i < bills->Count(); ++i)
            dates.push_back(bills->Get_Item(i)->Get_FirstDate()->Get_ValueDouble());
        return dates;
    }

    TXMLDocument document;
};

// Day numbers without a fraction: adding 0.5 gives noon of the same day, and adding 1 gives the
// next day.
const double Jan1 = EncodeDate(2021, 1, 1);
const double Jan10 = EncodeDate(2021, 1, 10);
const double Jan31 = EncodeDate(2021, 1, 31);
const double Feb1 = EncodeDate(2021, 2, 1);
const double Feb3 = EncodeDate(2021, 2, 3);
const double Feb20 = EncodeDate(2021, 2, 20);
const double Feb28 = EncodeDate(2021, 2, 28);

TEST_F(BillingRecordsTest, PeriodTests)
{
    enum Test
    {
        Covers,
        Continuous
    };
    // A span that ends before it starts has no day to check, so it is covered even without bills.
    // Both ends count: bills ending January 31 and starting February 1 leave no gap, whereas a
    // start on February 3 leaves the 1st and 2nd uncovered. For continuity, a start on January 31
    // would share a day with the previous bill and fails. Continuity also needs a bill that starts
    // on the first day and one that ends on the last, and a single bill may do both.
    const struct
    {
        const char* name;
        Test test;
        TBills bills;
        double from;
        double to;
        bool result;
    } cases[] = {
        {"from after to", Covers, {{Jan1, Jan31}}, Feb1, Jan1, true},
        {"from after to, no bill", Covers, {}, Feb1, Jan1, true},
        {"one day, no bill", Covers, {}, Jan1, Jan1, false},
        {"two months", Covers, {{Feb1, Feb28}, {Jan1, Jan31}}, Jan10, Feb20, true},
        {"a gap", Covers, {{Jan1, Jan31}, {Feb3, Feb28}}, Jan10, Feb20, false},
        {"a time of day is its day", Covers, {{Jan1 + 0.75, Jan31 + 0.25}}, Jan1, Jan31 + 0.9, true},
        {"back to back", Continuous, {{Feb1, Feb28}, {Jan1, Jan31}}, Jan1, Feb28, true},
        {"an overlap", Continuous, {{Jan1, Jan31}, {Jan31, Feb28}}, Jan1, Feb28, false},
        {"no bill starts on the first day", Continuous, {{Jan10, Jan31}, {Feb1, Feb28}}, Jan1, Feb28, false},
        {"no bill ends on the last day", Continuous, {{Jan1, Jan31}, {Feb1, Feb20}}, Jan1, Feb28, false},
        {"one bill both ends", Continuous, {{Jan1 + 0.5, Jan31}}, Jan1, Jan31 + 0.5, true},
    };
    for (const auto& c : cases) {
        TXMLDovraBillingHistoryDataContainer* bills = Bills(c.bills);
        const bool result =
            c.test == Covers ? bills->CoversPeriod(c.from, c.to) : bills->IsContinuous(c.from, c.to);
        EXPECT_EQ(result, c.result) << c.name;
    }
}

TEST_F(BillingRecordsTest, AWildSpanIsWalkedWithinTheValidDates)
{
    // These are the day numbers of 0001-01-01 and 9999-12-31, about 3.65 million days apart.
    // Bounds of 1e300 fit no integer type and could not be stepped through day by day, so they
    // have to be limited to the valid dates first.
    TXMLDovraBillingHistoryDataContainer* bills = Bills({{-693593, 2958465}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(bills->CoversPeriod(-1e300, 1e300));
    EXPECT_FALSE(Bills({{Jan1, Jan31}})->CoversPeriod(-1e300, 1e300));
    // The time limit covers both calls and would expose a walk over the unlimited span. The steady
    // clock is not affected by changes of the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(BillingRecordsTest, SortingTreatsAnEmptyDateAsNoMinimum)
{
    // In the first case 3 and 5 change places around the empty date, which stays in the middle; a
    // plain numeric sort would give 0, 3, 5.
    const struct
    {
        std::vector<double> before;
        std::vector<double> after;
    } cases[] = {
        {{5, 0, 3}, {3, 0, 5}},
        {{3, 1, 2}, {1, 2, 3}},
        {{2.75, 2.25, 1}, {1, 2.25, 2.75}},
    };
    for (const auto& c : cases) {
        TBills periods;
        for (double first : c.before)
            periods.push_back({first, 0});
        TXMLDovraBillingHistoryDataContainer* bills = Bills(periods);
        bills->SortByFirstDate();
        EXPECT_EQ(FirstDates(bills), c.after) << c.before[0];
    }

    // Equal dates keep their order.
    TXMLDovraBillingHistoryDataContainer* bills = Bills({{4, 1}, {2, 2}, {4, 3}});
    bills->SortByFirstDate();
    EXPECT_EQ(bills->Get_Item(1)->Get_LastDate()->Get_ValueDouble(), 1);
    EXPECT_EQ(bills->Get_Item(2)->Get_LastDate()->Get_ValueDouble(), 3);
}

TEST_F(BillingRecordsTest, StartAndEndAreFoundWithoutSorting)
{
    TXMLDovraBillingHistoryDataContainer* bills = Bills({{Feb1, Feb28}, {Jan1, Jan31}});
    EXPECT_TRUE(bills->HasPeriodStartingOn(Jan1 + 0.5));
    EXPECT_TRUE(bills->HasPeriodEndingOn(Feb28));
    // January 31 is a last date and February 1 a first date, so these two calls fail if the wrong
    // end of a bill is read.
    EXPECT_FALSE(bills->HasPeriodStartingOn(Jan31));
    EXPECT_FALSE(bills->HasPeriodEndingOn(Feb1));
    // The searches must not reorder the list as a side effect: February still comes first.
    EXPECT_EQ(FirstDates(bills), (std::vector<double>{Feb1, Jan1}));
    EXPECT_THROW(bills->Get_Item(2), EOrvException);
}

TEST_F(BillingRecordsTest, BillingInformationHasARateDatePerEnergy)
{
    document.LoadFromBytes(
        "<Dovra><BillingInfo><Propane><RateDate><ValueDouble>44000</ValueDouble></RateDate>"
        "<DataItem><AverageCost><ValueDouble>0.9</ValueDouble></AverageCost></DataItem>"
        "</Propane></BillingInfo></Dovra>");
    TXMLDovraProject* dovra = document.DocumentElementAs<TXMLDovraProject>(u"Dovra");
    TXMLDovraBillingInfo* info = dovra->Get_BillingInfo();
    EXPECT_TRUE(info->Get_Mode()->IsEmpty());
    EXPECT_EQ(info->Get_Propane()->Get_RateDate()->Get_ValueDouble(), 44000);
    // The rate date sits beside the items in the same element and is not counted as one of them.
    EXPECT_EQ(info->Get_Propane()->Count(), 1);
    EXPECT_DOUBLE_EQ(info->Get_Propane()->Get_Item(0)->Get_AverageCost()->Get_ValueDouble(), 0.9);
    EXPECT_EQ(info->Get_NaturalGas()->Add()->Get_WinterPenality()->Get_ValueDouble(), 0);
    EXPECT_NE(info->Get_Electricity()->Get_RateDate(), info->Get_Mazout()->Get_RateDate());
    // Asking for the rate date above adds no item, so index 0 is still out of range and raises.
    EXPECT_THROW(info->Get_Mazout()->Get_Item(0), EOrvException);

    dovra->Set_ReturnCode(-3);
    dovra->Set_EPlusGeoInfo(QStringLiteral("45.5;-73.6"));
    EXPECT_EQ(dovra->Get_ReturnCode(), -3);
    EXPECT_EQ(dovra->Get_EPlusGeoInfo(), QStringLiteral("45.5;-73.6"));
}

}  // namespace
