/*
 * Runs the extractor over small listings for DOE-2.1 and DOE-2.2 and checks which reports it reads
 * and how it records the ones it misses. Extract takes the listing, a mode and a flag that decides
 * whether readers are made. The mode selects a row of report bits, and each report found gets a
 * reader under its bit. A report that is missing sets the same bit in ErrCode and, for most
 * reports, adds a short name to ErrMsg. The extractor keeps its readers until the next extraction,
 * so pointers taken from it do not outlast that call.
 */
#include "simulation/engines/doe2/doe2_extractor.h"

#include "simulation/engines/doe2/doe2_info.h"
#include "simulation/engines/doe2/doe2_listing_fixture.h"
#include "simulation/engines/doe2/doe2_messages.h"
#include "simulation/engines/doe2/doe2_report_hr.h"
#include "simulation/engines/doe2/doe2_simulation_report.h"
#include "simulation/engines/doe2/doe2_test_run.h"

#include <gtest/gtest.h>

namespace
{

class Doe2Extractor : public testing::TestWithParam<TOrvCalculationType>
{
protected:
    TDoe2TestRun Run{GetParam()};
    // Refers to a member of Run, so Run has to stay declared before it.
    TOrvDoe2Extractor& Extractor = Run.Extractor;
};

// Authored from the listing's token rules, not engine output.
const TStringList Listing(QStringList{
    "  DOE-2.1E-124   3/15/2024  \"9:41:02\"",
    "",
    "",
    " REPORT- LV-A GENERAL PROJECT   Bureau   WEATHER FILE- MONTREAL",
    "  1",
    "",
    "",
    " REPORT- LS-B SPACE PEAK LOAD COMPONENTS   Bureau",
    "  2",
});

TEST_P(Doe2Extractor, TheInformationModeReadsOnlyTheInformation)
{
    Extractor.Extract(Listing, 9, QStringLiteral("run.sim"), true);
    EXPECT_TRUE(Extractor.Defined());
    EXPECT_EQ(Extractor.ErrCode(), 0);
    ASSERT_NE(Extractor.Info(), nullptr);
    // The head of the listing gives month, day and year, 3/15/2024; the reader turns it into day,
    // month and year with two digits each.
    EXPECT_EQ(Extractor.Info()->Date(), "15-03-2024");
    EXPECT_EQ(Extractor.Mess(), nullptr);
    EXPECT_FALSE(Extractor.GetMessOK());
    for (int bit = 0; bit < TOrvDoe2Extractor::BitCount; ++bit)
        EXPECT_EQ(Extractor.Reader(bit) != nullptr, bit == TOrvDoe2Extractor::InfoBit) << bit;
}

// Three lines without a report head set bits 0 and 1, so the code is 1 + 2 = 3, and the message
// names both. The extraction ends there, before any reader is made.
TEST_P(Doe2Extractor, AListingWithoutHeadsReadsNothing)
{
    Extractor.Extract(TStringList(QStringList{"no report", "at all", "here"}), 0, QString(), true);
    EXPECT_FALSE(Extractor.Defined());
    EXPECT_EQ(Extractor.ErrCode(), 3);
    EXPECT_EQ(Extractor.ErrMsg(), "gen0 gen1 ");
    for (int bit = 0; bit < TOrvDoe2Extractor::BitCount; ++bit)
        EXPECT_EQ(Extractor.Reader(bit), nullptr) << bit;
}

TEST_P(Doe2Extractor, AReportWithoutReaderSetsItsBit)
{
    // The loads run: the information, the messages and the one load report
    // of the listing are read; the missing load reports set their bits.
    Extractor.Extract(Listing, 1, QString(), true);
    EXPECT_TRUE(Extractor.Defined());
    EXPECT_TRUE(Extractor.GetMessOK());
    EXPECT_NE(Extractor.Reader(7), nullptr);
    // Mode 1 covers seven bits. The information, the messages and LS-B are read, which leaves four
    // reports to be named, in the extractor's own order.
    EXPECT_EQ(Extractor.ErrMsg(), "LVB LSA LVD LSC ");

    // A missing SS-H makes the run fail without a name; reports read by
    // their identifier count as read when DOE-2.2 does not list them, and
    // the refrigeration is read without any.
    Extractor.Extract(Listing, 3, QString(), true);
    // Bit 26 is tested on its own because the message cannot show it: its report has no name
    // there.
    EXPECT_TRUE(Extractor.ErrCode() & (1 << 26));
    EXPECT_FALSE(Extractor.RunOK());
    EXPECT_EQ(Extractor.ErrMsg(),
              GetParam() == TOrvCalculationType::ctDOE2 ? "SSF SVA SSP SSD SSB SSA " : "SSF SVA SSB SSA ");

    // A new extraction frees the readers of the last one.
    Extractor.Extract(Listing, 9, QString(), false);
    // With the last argument false no reader is made, not even for the information that mode 9
    // asks for, so a pointer here could only be one left over.
    EXPECT_EQ(Extractor.Info(), nullptr);
}

// Modes past either end of the table select no report, and since nothing was asked for, nothing
// counts as missing: the code stays 0.
TEST_P(Doe2Extractor, AnUnknownModeReadsNoReport)
{
    Extractor.Extract(Listing, 11, QString(), true);
    EXPECT_EQ(Extractor.ErrCode(), 0);
    EXPECT_EQ(Extractor.Info(), nullptr);
    Extractor.Extract(Listing, -1, QString(), true);
    EXPECT_EQ(Extractor.Info(), nullptr);
}

TEST_P(Doe2Extractor, FindsADesignDayReport)
{
    Extractor.Extract(Listing, 9, QString(), false);
    EXPECT_FALSE(TOrvDoe2Extractor::HasDesignDayReport(Extractor, false));
    // A copy, because Listing is shared by all the tests.
    TStringList designDay = Listing;
    designDay.Add(QStringLiteral(" REPORT- LS-B SPACE PEAK LOAD COMPONENTS  Bureau"));
    designDay.Add(QStringLiteral(" REPORT- SS-J   DESIGN DAY  "));
    designDay.Add(QStringLiteral("  3"));
    designDay.Add(QStringLiteral("  4"));
    // Index 7 is the LS-B head of the original listing; the lines added above went to the end and
    // did not move it. The check can now find a design day for either value of its second
    // argument.
    designDay.SetStrings(7, QStringLiteral(" REPORT- LS-B DESIGN DAY COOLING"));
    Extractor.Extract(designDay, 9, QString(), false);
    EXPECT_TRUE(TOrvDoe2Extractor::HasDesignDayReport(Extractor, false));
    EXPECT_TRUE(TOrvDoe2Extractor::HasDesignDayReport(Extractor, true));
}

// Mode 0 asks for every report, so a code of 0 shows that the authored listing lacks none of them.
// The other tests start from that.
TEST_P(Doe2Extractor, TheAuthoredListingHoldsEveryReport)
{
    Extractor.Extract(AuthoredDoe2Listing(GetParam()), 0, QString(), true);
    EXPECT_EQ(Extractor.ErrCode(), 0) << Extractor.ErrMsg().toStdString();
    ASSERT_NE(Extractor.HR(), nullptr);
    EXPECT_EQ(Extractor.HR()->GetNbResults(0), 4);
}

TEST_P(Doe2Extractor, EachModeMakesExactlyTheReadersOfItsRow)
{
    const TStringList listing = AuthoredDoe2Listing(GetParam());
    for (const int mode : {2, 4, 7}) {
        SCOPED_TRACE(mode);
        Extractor.Extract(listing, mode, QString(), true);
        EXPECT_EQ(Extractor.ErrCode(), 0);
        // Checked in both directions: a reader that is missing fails, and so does one that the
        // mode does not ask for.
        for (int bit = 0; bit < TOrvDoe2Extractor::BitCount; ++bit)
            EXPECT_EQ(Extractor.Reader(bit) != nullptr, TOrvDoe2Extractor::ReadsInMode(mode, bit)) << bit;
    }
    // The economics' two reports are what the economics run adds.
    Extractor.Extract(listing, 2, QString(), true);
    EXPECT_EQ(Extractor.Reader(17), nullptr);
    EXPECT_EQ(Extractor.Reader(18), nullptr);
    Extractor.Extract(listing, 4, QString(), true);
    EXPECT_NE(Extractor.Reader(17), nullptr);
    EXPECT_NE(Extractor.Reader(18), nullptr);
}

// Mode 7 is mode 1's row with bit 19 added. Listing has no hourly report, and its missing load
// reports are named as well, so the message is searched for HR and not compared whole.
TEST_P(Doe2Extractor, ARunWithoutHourlyReportsSetsTheirBit)
{
    Extractor.Extract(Listing, 7, QString(), true);
    EXPECT_TRUE(Extractor.ErrCode() & (1 << TOrvDoe2Extractor::HrBit));
    EXPECT_TRUE(Extractor.ErrMsg().contains(u"HR "));
}

INSTANTIATE_TEST_SUITE_P(BothEngines, Doe2Extractor,
                         testing::Values(TOrvCalculationType::ctDOE2, TOrvCalculationType::ctDOE22),
                         [](const testing::TestParamInfo<TOrvCalculationType>& info) {
                             // Names the engine in the test's name, which may hold only letters,
                             // digits and underscores, hence no point in the version.
                             return std::string(info.param == TOrvCalculationType::ctDOE2 ? "Doe21"
                                                                                          : "Doe22");
                         });

TEST(Doe2ExtractorModes, ADoe21ListingWithoutPlantUnitLoadsFailsUnnamed)
{
    TDoe2TestRun run(TOrvCalculationType::ctDOE2);
    TStringList listing = AuthoredDoe2Listing(TOrvCalculationType::ctDOE2);
    const int head = listing.IndexOf(QStringLiteral(" REPORT- PS-H LOADS AND ENERGY USAGE FOR BOILER-1"));
    // IndexOf matches the whole line; the check stops the test if the authored listing words that
    // head differently, before the index is used.
    ASSERT_GT(head, 0);
    // Renames the head and leaves the rest in place, so that PS-H is the only report missing and
    // the code is exactly bit 27.
    listing.SetStrings(head, QStringLiteral(" REPORT- PS-Z LOADS AND ENERGY USAGE FOR BOILER-1"));
    run.Extractor.Extract(listing, 2, QString(), true);
    EXPECT_EQ(run.Extractor.ErrCode(), 1 << 27);
    EXPECT_FALSE(run.Extractor.RunOK());
    EXPECT_EQ(run.Extractor.ErrMsg(), "");
}

TEST(Doe2ExtractorModes, EachModeReadsItsRowOfReports)
{
    struct TCase
    {
        int Mode;
        // In ascending order, as the loop below collects them that way and the lists are compared
        // element by element.
        std::vector<int> Bits;
    };
    const TCase cases[] = {
        {1, {6, 7, 8, 9, 10, 20, 24}},
        {4, {2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 25, 26, 27}},
        {7, {6, 7, 8, 9, 10, 19, 20, 24}},
        {9, {9}},
        {10, {9, 10, 11, 13, 14, 15, 16, 21, 23, 25, 26, 27}},
    };
    for (const TCase& c : cases) {
        std::vector<int> bits;
        for (int bit = 0; bit < TOrvDoe2Extractor::BitCount; ++bit)
            if (TOrvDoe2Extractor::ReadsInMode(c.Mode, bit))
                bits.push_back(bit);
        EXPECT_EQ(bits, c.Bits) << c.Mode;
    }
    // Bits 0 and 1 stand for a listing without usable heads, not for reports, so even the mode
    // that reads everything begins at bit 2.
    for (int bit = 0; bit < TOrvDoe2Extractor::BitCount; ++bit)
        EXPECT_EQ(TOrvDoe2Extractor::ReadsInMode(0, bit), bit >= 2) << bit;
}

// The titles are compared with their order. DOE-2.2 has the first two of DOE-2.1's five, so a
// change to the shared ones shows in both checks.
TEST(Doe2SimulationReport, EachEngineOpensReportsAtItsOwnHeads)
{
    TOrvDoe2SimulationReport doe21(nullptr);
    TOrvDoe22SimulationReport doe22(nullptr);
    EXPECT_EQ(doe21.OfsEnd(), 3);
    EXPECT_EQ(doe22.OfsEnd(), 3);
    EXPECT_EQ(doe21.Title.Lines(), (QStringList{"REPORT-", "HOURLY REPORT- REPORT-", "MESSAGE LIST FROM",
                                                "CURINV:", "*** FUNCTION ERROR"}));
    EXPECT_EQ(doe22.Title.Lines(), (QStringList{"REPORT-", "HOURLY REPORT- REPORT-"}));
}

}  // namespace
