/*
 * Checks how the heads of hourly reports are turned into one result record for each column,
 * grouped by section, with the titles, the index and the unit. ReadHeads extracts a listing and
 * reads its heads; the parameterized tests do this for both engines with the authored listings and
 * with a listing that has no hourly report. Two further tests push the reader to its limits, with
 * far more columns and title lines than a record holds, and set the number of results directly.
 */
#include "simulation/engines/doe2/doe2_report_hr.h"

#include "simulation/engines/doe2/doe2_listing_fixture.h"
#include "simulation/engines/doe2/doe2_test_run.h"

#include <gtest/gtest.h>

namespace
{

using namespace doe2_test;

// The hourly heads of a listing, read through the extractor's index.
std::unique_ptr<TOrvDOE2rapportHR> ReadHeads(TDoe2TestRun& Run, const TStringList& Lines)
{
    // The reader is built with the address of this extractor, so the callers declare the run
    // before the reader and it outlives it.
    Run.Extractor.Extract(Lines, 9, QString(), false);
    return ReadOver<TOrvDOE2rapportHR>(Run.Extractor);
}

class Doe2HourlyHeads : public testing::TestWithParam<TOrvCalculationType>
{};

TEST_P(Doe2HourlyHeads, EachColumnOfTheAuthoredListingIsOneResult)
{
    struct TCase
    {
        int Section;
        int Result;
        // The number in parentheses in the titles: a column headed (7) has the index 7.
        int Index;
        const char* Titles;
        const char* Units;
    };
    // The loads' heads have the most title lines; the systems' first page
    // is not noted as hourly and is left out; the second's shorter heads
    // take their units last.
    const TCase cases[] = {
        {0, 0, 7, "GLOBAL WEATHER DRY-BULB (7)", "[F]"},
        {0, 1, 12, "SPACE-S1 COOL-LD LOAD (12)", "[BTU/HR]"},
        {0, 2, 13, "SPACE-S1 HEAT-LD LOAD (13)", "[BTU/HR]"},
        {0, 3, 12, "SPACE-S2 COOL-LD LOAD (12)", "[BTU/HR]"},
        {1, 0, 31, "SYSTEM-1 FAN-ELEC (31) [KW]", "[KW]"},
        {1, 1, 40, "SYSTEM-1 HEAT-OUT (40) [BTU/HR]", "[BTU/HR]"},
        {2, 0, 1, "METER-E1 ELEC USE (1)", "[UNITS]"},
        {2, 1, 2, "METER-F1 GAS USE (2)", "[UNITS]"},
    };
    TDoe2TestRun run(GetParam());
    const auto hr = ReadHeads(run, AuthoredDoe2Listing(GetParam()));
    EXPECT_TRUE(hr->Defined());
    // Five titles fill the slots 0 to 4, with the unit in slot 4, which is why slot 5 is expected
    // to be empty below.
    EXPECT_EQ(hr->NbTitles(), 5);
    // Four, two and two results make the eight rows of the table, so a surplus column fails here
    // even though the loop would not visit it.
    EXPECT_EQ(hr->GetNbResults(0), 4);
    EXPECT_EQ(hr->GetNbResults(1), 2);
    EXPECT_EQ(hr->GetNbResults(2), 2);
    EXPECT_FALSE(hr->HasResults(3));
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Section << '.' << c.Result);
        // Stops before the indexing below would go past the end of the section.
        ASSERT_LT(c.Result, hr->GetNbResults(c.Section));
        const rHourlyReportResults& result = hr->SectionValues(c.Section)[static_cast<std::size_t>(c.Result)];
        EXPECT_EQ(result.index, c.Index);
        EXPECT_EQ(result.titles, c.Titles);
        EXPECT_EQ(result.title[4], c.Units);
        EXPECT_EQ(result.title[5], "");
        for (int month = 0; month < rHourlyReportResults::ColumnCount; ++month) {
            // Reading the heads leaves the statistics at their start values. The minimum starts
            // very high and the maximum very low, so that the first ordinary value replaces both.
            EXPECT_EQ(result.vStats[rHourlyReportResults::StatMin][month], 999999999);
            EXPECT_EQ(result.vStats[rHourlyReportResults::StatMax][month], -999999999);
            EXPECT_EQ(result.vStats[rHourlyReportResults::StatSum][month], 0);
        }
    }
}

TEST_P(Doe2HourlyHeads, AListingWithoutHourlyReportsIsNotDefined)
{
    TDoe2TestRun run(GetParam());
    const auto hr = ReadHeads(run, TStringList(QStringList{" REPORT- LV-A", "1", "2"}));
    EXPECT_FALSE(hr->Defined());
    EXPECT_EQ(hr->NbTitles(), 0);
    EXPECT_FALSE(hr->HasResults(0));
}

INSTANTIATE_TEST_SUITE_P(BothEngines, Doe2HourlyHeads, testing::Values(Doe21, Doe22),
                         [](const testing::TestParamInfo<TOrvCalculationType>& info) {
                             return std::string(info.param == Doe21 ? "Doe21" : "Doe22");
                         });

TEST(Doe2HourlyHeads, ManyColumnsAndTitleLinesStayWithinTheRecord)
{
    // Far more columns than the reader keeps, so the limit is reached within the first report.
    QStringList columns;
    for (int i = 0; i < 100000; ++i)
        columns << QStringLiteral("C%1").arg(i);
    QStringList lines{" HOURLY REPORT- REPORT- HR0   LOADS   PAGE  2", "  LOADS", "HOUR " + columns.join(u' ')};
    // Twelve title lines below the head, the units last.
    for (int t = 0; t < 11; ++t)
        lines << "T    " + QStringLiteral("T%1 ").arg(t).repeated(3);
    lines << "U    U  U  U"
          << "---- ---------"
          << "     5  6  7"
          << ""
          << ""
          << " HOURLY REPORT- REPORT- HR1   SYSTEMS   PAGE  2"
          << "  SYSTEMS"
          << "HOUR S1"
          << "     KW"
          << "---- ---"
          << "     3";
    TDoe2TestRun run(Doe21);
    const auto hr = ReadHeads(run, TStringList(lines));
    EXPECT_TRUE(hr->Defined());
    // The limit counts the sections together: the loads use it up, and the one column of the
    // systems report is dropped.
    EXPECT_EQ(hr->GetNbResults(0), TOrvDOE2rapportHR::MaxResults);
    EXPECT_EQ(hr->GetNbResults(1), 0);  // no room left
    // The HOUR line and the twelve below it give more titles than a record holds. The surplus is
    // dropped, yet the column's number and its unit still get the slots 8 and 9.
    EXPECT_EQ(hr->NbTitles(), rHourlyReportResults::TitleCount);
    const rHourlyReportResults& first = hr->SectionValues(0)[0];
    EXPECT_EQ(first.title[0], "C0");
    EXPECT_EQ(first.title[1], "T0");
    EXPECT_EQ(first.title[8], "(5)");
    EXPECT_EQ(first.title[9], "[U]");
    EXPECT_EQ(hr->SectionValues(0)[998].title[0], "C998");
    // The first data line has three numbers, so a column this far to the right finds none and
    // keeps the index 0.
    EXPECT_EQ(hr->SectionValues(0)[998].index, 0);  // past the line's numbers
}

TEST(Doe2HourlyHeads, ResultsAreAddedFreshAndDropped)
{
    // Works without an extractor, since the records are made by SetNbResults and nothing is read.
    TOrvDOE2rapportHR hr(nullptr);
    hr.SetNbResults(2, 3);
    EXPECT_TRUE(hr.HasResults(2));
    EXPECT_EQ(hr.SectionValues(2)[2].vStats[rHourlyReportResults::StatMin][0], 999999999);
    hr.SetNbResults(2, 1);
    EXPECT_EQ(hr.GetNbResults(2), 1);
    hr.SetNbResults(1, 5000);
    // Here the limit applies to the section alone: section 2 still holds one result and takes
    // nothing from it.
    EXPECT_EQ(hr.GetNbResults(1), TOrvDOE2rapportHR::MaxResults);
    // There is no section 7, so the call is ignored.
    hr.SetNbResults(7, 2);
    EXPECT_EQ(hr.GetNbResults(7), 0);
}

}  // namespace
