/*
 * Checks the readers of the DOE-2 systems and economics reports against listings whose values are
 * known. A listing is first given to the run's extractor, and each reader is then built on that
 * extractor and read, so extraction has to come first. Most values are checked through one table
 * of cases, where each case names an engine, a call on the set of readers and the number expected.
 * The remaining tests feed short handmade listings to single readers, to fix what they answer when
 * a report is absent, incomplete or of an unknown kind.
 */
#include "simulation/engines/doe2/doe2_economics_reports.h"
#include "simulation/engines/doe2/doe2_system_reports.h"

#include "simulation/engines/doe2/doe2_listing_fixture.h"
#include "simulation/engines/doe2/doe2_test_run.h"

#include <gtest/gtest.h>

namespace
{

using namespace doe2_test;

// The systems and economics readers of one authored listing.
class Doe2SystemReaders
{
public:
    // Extracts the listing once and then builds all the readers on the same extractor. The order
    // matters, because a reader finds its report in what has already been extracted.
    explicit Doe2SystemReaders(TOrvCalculationType Type) : Run(Type)
    {
        Run.Extractor.Extract(AuthoredDoe2Listing(Type), 9, QString(), false);
        SSA = ReadOver<TOrvDOE2rapportSSA>(Run.Extractor);
        SSB = ReadOver<TOrvDOE2rapportSSB>(Run.Extractor);
        SSH = ReadOver<TOrvDOE2rapportSSH>(Run.Extractor);
        SSF = ReadOver<TOrvDOE2rapportSSF>(Run.Extractor);
        SSD = ReadOver<TOrvDOE2rapportSSD>(Run.Extractor);
        SVA = ReadOver<TOrvDOE2rapportSVA>(Run.Extractor);
        REFG = ReadOver<TOrvDOE2rapportREFG>(Run.Extractor);
        ESD = ReadOver<TOrvDOE2rapportESD>(Run.Extractor);
        ESE = ReadOver<TOrvDOE2rapportESE>(Run.Extractor);
        // This reader is made through the listed factory with its report id, unlike the others,
        // and its values are asked for by system and mode.
        SSP = TOrvCustomReport::MakeListed<TOrvDOE2rapportSSP>(&Run.Extractor, QStringLiteral("SS-P"));
    }

    // Declared before the readers because members are built in this order and destroyed in
    // reverse: the extractor inside Run exists before any reader is made and outlives them all.
    TDoe2TestRun Run;
    std::unique_ptr<TOrvDOE2rapportSSA> SSA;
    std::unique_ptr<TOrvDOE2rapportSSB> SSB;
    std::unique_ptr<TOrvDOE2rapportSSH> SSH;
    std::unique_ptr<TOrvDOE2rapportSSF> SSF;
    std::unique_ptr<TOrvDOE2rapportSSD> SSD;
    std::unique_ptr<TOrvDOE2rapportSVA> SVA;
    std::unique_ptr<TOrvDOE2rapportREFG> REFG;
    std::unique_ptr<TOrvDOE2rapportESD> ESD;
    std::unique_ptr<TOrvDOE2rapportESE> ESE;
    std::unique_ptr<TOrvDOE2rapportSSP> SSP;
};

using TSystemCase = TAuthoredValue<Doe2SystemReaders>;

// Needs no members of its own: the case arrives as the parameter, and the readers are built in the
// test body.
class Doe2SystemValues : public testing::TestWithParam<TSystemCase>
{};

TEST_P(Doe2SystemValues, AnswersTheValueOfTheAuthoredListing)
{
    const TSystemCase& c = GetParam();
    // Each case extracts and reads its own listing for its engine, so no case can depend on what
    // another one asked for or on the order they run in.
    const Doe2SystemReaders readers(c.Engine);
    EXPECT_DOUBLE_EQ(c.Read(readers), c.Expected);
}

// In the load reports index 0 is heating and 1 is cooling, and heating loads in SS-A and SS-D are
// negative, so the year's heating peak of -20 is the lowest value and not a sum. Year selects the
// yearly figure in place of a month. An item outside a report gives 0, but a fuel without a charge
// in ES-D gives -1, so the two must not be treated alike. The last argument generates the test
// names, which googletest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AuthoredListings, Doe2SystemValues,
    testing::Values(
        // SS-A: the highest cooling and the lowest heating peak.
        TSystemCase{"SsaCoolingJanuary", Doe21, [](auto& r) { return r.SSA->GetLoadSum(1, 0); }, 50},
        TSystemCase{"SsaCoolingYear", Doe22, [](auto& r) { return r.SSA->GetLoadSum(1, Year); }, 50},
        TSystemCase{"SsaHeatingMarch", Doe21, [](auto& r) { return r.SSA->GetLoadSum(0, 2); }, -15},
        TSystemCase{"SsaHeatingYear", Doe21, [](auto& r) { return r.SSA->GetValue("SYS-1", 0, Year); }, -20},
        // SS-B, SS-H: monthly sums and the year line.
        TSystemCase{"SsbJanuary", Doe21, [](auto& r) { return r.SSB->GetSsbValue("SYS-1", 3, 0); }, 2.5},
        TSystemCase{"SsbYear", Doe22, [](auto& r) { return r.SSB->GetSsbValue("SYS-1", 4, Year); }, 30},
        TSystemCase{"SsbOutsideItems", Doe21, [](auto& r) { return r.SSB->GetSsbValue("SYS-1", 1, 0); }, 0},
        TSystemCase{"SshJanuary", Doe21, [](auto& r) { return r.SSH->GetSshValue("SYS-1", 1, 0); }, 6},
        TSystemCase{"SshYear", Doe21, [](auto& r) { return r.SSH->GetSshValue("SYS-1", 0, Year); }, 40},
        // SS-F: month lines only.
        TSystemCase{"SsfHours", Doe21, [](auto& r) { return r.SSF->GetHours("S1", 0); }, 8},
        TSystemCase{"SsfSecondColumn", Doe22, [](auto& r) { return r.SSF->GetHours("S1", 1); }, 8},
        // SS-D: the MAX line, heating then cooling.
        TSystemCase{"SsdHeating", Doe21, [](auto& r) { return r.SSD->GetMaxLoad(0); }, -80},
        TSystemCase{"SsdCooling", Doe22, [](auto& r) { return r.SSD->GetMaxLoad(1); }, 120},
        // SV-A: one system over a continued page.
        TSystemCase{"SvaOneSystem", Doe21, [](auto& r) { return r.SVA->NbOfSystems(); }, 1},
        TSystemCase{"SvaDesignCooling", Doe21, [](auto& r) { return r.SVA->GetDesignCapacity("SYS-1", 1); },
                    4000},
        TSystemCase{"SvaDesignHeating", Doe21, [](auto& r) { return r.SVA->GetDesignCapacity("SYS-1", 0); },
                    7000},
        TSystemCase{"SvaZoneFlow", Doe22, [](auto& r) { return r.SVA->GetSystemValue("SYS-1", 8); }, 150},
        TSystemCase{"SvaSmallFlowLeftOut", Doe21, [](auto& r) { return r.SVA->GetSystemValue("SYS-1", 9); },
                    0.5},
        TSystemCase{"SvaCapacity", Doe21, [](auto& r) { return r.SVA->GetCapacity("SYS-1", 0); }, 4000},
        TSystemCase{"SvaReturn", Doe21, [](auto& r) { return r.SVA->GetByIndex(6); }, 900},
        TSystemCase{"SvaOutsideAirRatio", Doe21, [](auto& r) { return r.SVA->GetTotalOutsideAirRatio(); },
                    0.2},
        TSystemCase{"SvaOutsideAirByPerson", Doe21, [](auto& r) { return r.SVA->GetTotalOutsideAirByPers(); },
                    200.0 / 9},
        // SS-P: items by system and mode.
        TSystemCase{"SspCoolingUnitLoad", Doe21, [](auto& r) { return r.SSP->GetUnitLoadMode("SYS-1", 1); },
                    250},
        TSystemCase{"SspHeatingUnitLoad", Doe21, [](auto& r) { return r.SSP->GetUnitLoadMode("SYS-1", 0); },
                    100},
        TSystemCase{"SspSizeOfTheFirst", Doe21, [](auto& r) { return r.SSP->GetSizeValue("SYS-1", 0); }, 12},
        TSystemCase{"SspFifthSize", Doe21, [](auto& r) { return r.SSP->GetSizeValue("SYS-1=COOLING", 4); },
                    6},
        // REFG, ES-D, ES-E.
        TSystemCase{"RefgJanuary", Doe21, [](auto& r) { return r.REFG->GetRefgValue("RACK-1", 0, 1); }, 20},
        TSystemCase{"RefgYear", Doe22, [](auto& r) { return r.REFG->GetRefgValue("RACK-1", Year, 0); }, 100},
        TSystemCase{"EsdCharge", Doe21, [](auto& r) { return r.ESD->GetTotalCharge(1); }, 876},
        TSystemCase{"EsdRate", Doe21, [](auto& r) { return r.ESD->VirtualRate(2); }, 0.5},
        TSystemCase{"EsdAbsentFuel", Doe21, [](auto& r) { return r.ESD->GetTotalCharge(3); }, -1},
        TSystemCase{"EseCharge", Doe21, [](auto& r) { return r.ESE->GetMonthlyCharge(1, 5); }, 100},
        TSystemCase{"EseYear", Doe21, [](auto& r) { return r.ESE->GetMonthlyCharge(2, Year); }, 120},
        TSystemCase{"EseColumn", Doe21, [](auto& r) { return r.ESE->GetTableValue(1, 3, 4); }, 5},
        TSystemCase{"EseChargeSum", Doe21, [](auto& r) { return r.ESE->GetMonthlyChargeSum(0); }, 110},
        TSystemCase{"Doe22SspCoolingUnitLoad", Doe22,
                    [](auto& r) { return r.SSP->GetUnitLoadMode("SYS-1", 1); }, 300},
        TSystemCase{"Doe22SspSize", Doe22, [](auto& r) { return r.SSP->GetSizeValue("SYS-1=COOLING", 0); },
                    14},
        TSystemCase{"Doe22EsdCharge", Doe22, [](auto& r) { return r.ESD->GetTotalCharge(1); }, 438},
        TSystemCase{"Doe22EsdAbsentFuel", Doe22, [](auto& r) { return r.ESD->GetTotalCharge(2); }, -1},
        TSystemCase{"Doe22EseCharge", Doe22, [](auto& r) { return r.ESE->GetMonthlyCharge(1, 5); }, 50},
        TSystemCase{"Doe22EseYear", Doe22, [](auto& r) { return r.ESE->GetMonthlyCharge(1, Year); }, 600}),
    &AuthoredValueName<Doe2SystemReaders>);

// The suite shares its name with the class above but does not use it, as TEST takes no fixture;
// each test builds its own run and readers.
TEST(Doe2SystemReaders, MissingReportsLeaveThemNotDefinedButTheRefrigeration)
{
    for (const TOrvCalculationType type : {Doe21, Doe22}) {
        TDoe2TestRun run(type);
        // The listing holds one report, LV-A, which none of the readers below looks for, so the
        // extractor has been run but has nothing for them.
        run.Extractor.Extract(TStringList(QStringList{"REPORT- LV-A", "1"}), 9, QString(), false);
        TOrvDOE2rapportSVA sva(&run.Extractor);
        sva.Read();
        EXPECT_FALSE(sva.Defined());
        // A ratio asked of a reader that is not defined answers 0, so callers get a number even
        // without the report.
        EXPECT_DOUBLE_EQ(sva.GetTotalOutsideAirRatio(), 0);
        TOrvDOE2rapportREFG refg(&run.Extractor);
        refg.Read();
        // The refrigeration reader counts as defined even without its report, and its values are
        // 0. Defined() therefore cannot tell a caller whether refrigeration was in the listing.
        EXPECT_TRUE(refg.Defined());
        EXPECT_DOUBLE_EQ(refg.GetRefgValue("RACK-1", 0, 0), 0);
        TOrvDOE2rapportSSD ssd(&run.Extractor);
        ssd.Read();
        EXPECT_EQ(ssd.Defined(), type == Doe22);  // a report built on its id
    }
}

TEST(Doe2SystemReaders, ALoadSummaryWithoutMaxLineIsNotRead)
{
    TDoe2TestRun run(Doe21);
    // The report id is the right one and a month line is present, so the page is found. What it
    // lacks is the MAX line from which this reader takes its loads, and the reader stays undefined
    // instead of answering 0 as a real load.
    run.Extractor.Extract(TStringList(QStringList{"REPORT- SS-D X", "1", "2", "3", "4", "5", "6", "JAN 1 2"}),
                          9, QString(), false);
    TOrvDOE2rapportSSD ssd(&run.Extractor);
    ssd.Read();
    EXPECT_FALSE(ssd.Defined());
}

TEST(Doe2SystemReaders, ABillOfAnUnknownRateCountsAsTheOtherFuel)
{
    TDoe2TestRun run(Doe21);
    QStringList lines{"REPORT- ES-E SUMMARY OF UTILITY-RATE   WATER", "x", "MONTH", "-"};
    // Writes fourteen lines of twenty sevens after the heading, two more than there are months, to
    // show where the reader stops.
    for (int month = 0; month < 14; ++month)
        lines << QStringLiteral("M %1").arg(QStringLiteral("7 ").repeated(20));
    run.Extractor.Extract(TStringList(lines), 9, QString(), false);
    TOrvDOE2rapportESE ese(&run.Extractor);
    ese.Read();
    EXPECT_TRUE(ese.Defined());
    // WATER matches no known rate, so the bill is filed under fuel 0, and fuel 1 stays undefined.
    EXPECT_TRUE(ese.IsFuelDefined(0));
    EXPECT_FALSE(ese.IsFuelDefined(1));
    // Twelve lines of 7 make 84; counting all fourteen would give 98.
    EXPECT_DOUBLE_EQ(ese.GetMonthlyCharge(0, Year), 84);  // twelve months only
    // The sum stays 0 although fuel 0 has charges, so a bill of an unknown rate is left out of it.
    EXPECT_DOUBLE_EQ(ese.GetMonthlyChargeSum(0), 0);
    // Every number on the lines is 7, so the 0 shows that index 13 is outside what the reader
    // keeps.
    EXPECT_DOUBLE_EQ(ese.GetTableValue(0, 13, 0), 0);
}

}  // namespace
