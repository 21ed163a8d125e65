/*
 * Tests how an extractor takes an engine's output listing, indexes its reports and hands them to
 * readers. The extractor picks its index through the factory registered for its building's
 * calculation type, so the factory must be set before the extractor is made. Extract replaces the
 * listing, file name and mode, and runs the reading only when asked. Failures gather as bits in
 * ErrCode, one per report number, and some of them have a name in ErrMsg.
 */
#include "simulation/project/custom_extractor.h"

#include "simulation/model/custom_report.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/simulation_report.h"
#include "support/process_state.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// An index whose reports open at "REPORT-".
std::unique_ptr<TOrvCustomSimulationReport> MakeIndex(TOrvCustomExtractor* Extractor)
{
    auto index = std::make_unique<TOrvCustomSimulationReport>(Extractor);
    index->Title.Add(QStringLiteral("REPORT-"));
    return index;
}

// Counts the calls to FreeReports, which shows whether an Extract call got as far as replacing the
// old reports.
class TCountingExtractor : public TOrvCustomExtractor
{
public:
    using TOrvCustomExtractor::TOrvCustomExtractor;
    void FreeReports() override { ++Frees; }
    int Frees = 0;
};

class CustomExtractor : public testing::Test
{
protected:
    // Only DOE-2.1 gets a factory, so an EnergyPlus extractor in these tests has no index. Reset
    // is a member and exists before this body runs, and it restores the factories at the end.
    CustomExtractor() { SetSimulationReportFactory(TOrvCalculationType::ctDOE2, &MakeIndex); }

    test_support::TResetAtExit Reset{"simulation report factories"};
    TFakeProject Project;
    TFakeCalculation Calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding Building{&Project, nullptr, &Calculation};
};

// Six lines: one before the first report, then a report of three lines and one of two, both called
// PS-B.
const TStringList Output(QStringList{"head", "REPORT- PS-B ONE", "1", "2", "REPORT- PS-B TWO", "3"});

TEST_F(CustomExtractor, IndexesTheOutputOfItsEngineAndReadsOnRequest)
{
    TCountingExtractor extractor(&Building, QStringLiteral("old.sim"));
    EXPECT_EQ(extractor.TypeOfCalc(), TOrvCalculationType::ctDOE2);
    ASSERT_NE(extractor.SimReport(), nullptr);
    // Bit 4 is 1 << 4 = 16. Extract without reading leaves it set, and the next call, which reads,
    // clears it to 0.
    extractor.AddErr(4, false);
    extractor.Extract(Output, 2, QStringLiteral("run.sim"), false);
    EXPECT_EQ(extractor.Mode(), 2);
    EXPECT_EQ(extractor.SimFile(), "run.sim");
    EXPECT_EQ(extractor.Frees, 1);
    // The index has one entry more than the output has report heads, so its count is not the
    // number of reports.
    EXPECT_EQ(extractor.SimReport()->ReportsList.Count(), 3);
    EXPECT_EQ(extractor.ErrCode(), 16);  // not read yet

    extractor.Extract(Output, 2, QStringLiteral("run.sim"), true);
    EXPECT_EQ(extractor.ErrCode(), 0);
    EXPECT_TRUE(extractor.RunOK());
    EXPECT_FALSE(extractor.Defined());  // the engine's extractor says when it is
}

TEST_F(CustomExtractor, GivesItsReportsToTheReaders)
{
    TCountingExtractor extractor(&Building);
    extractor.Extract(Output, 0, QString(), false);
    EXPECT_EQ(extractor.Listing().Count(), 6);

    // The name matches whatever its case, and the first of the two PS-B reports is taken. It ends
    // on the line before the next head.
    TOrvCustomReport first(&extractor, true, QStringLiteral("ps-b"));
    EXPECT_TRUE(first.Defined());
    EXPECT_EQ(first.slReport.Lines(), (QStringList{"REPORT- PS-B ONE", "1", "2"}));
    EXPECT_EQ(first.GetReportName(), "ONE");

    // ListReports has to run first: SelectListedReport counts from 0 within the list it made, so 2
    // is already past the two entries.
    ASSERT_TRUE(extractor.ListReports(QStringLiteral("PS-B")));
    EXPECT_EQ(extractor.ListedReportCount(), 2);
    TStringList lines;
    ASSERT_TRUE(extractor.SelectListedReport(1, lines));
    EXPECT_EQ(lines.Lines(), (QStringList{"REPORT- PS-B TWO", "3"}));
    EXPECT_EQ(extractor.SelectedReportName(), "TWO");
    EXPECT_FALSE(extractor.SelectListedReport(2, lines));
    EXPECT_FALSE(extractor.SelectReport(QStringLiteral("SS-A"), lines));
}

TEST_F(CustomExtractor, SetsOneBitPerReportAndNamesTheNamedOnes)
{
    TCountingExtractor extractor(&Building);
    extractor.AddErr(2, false);
    extractor.AddErr(2, false);  // a bit, not a sum carrying into bit 3
    extractor.AddErr(25, false);
    extractor.AddErr(26, false);
    // A true second argument marks the report as good, so bit 3 stays clear.
    extractor.AddErr(3, true);
    EXPECT_EQ(extractor.ErrCode(), (1 << 2) | (1 << 25) | (1 << 26));
    EXPECT_EQ(extractor.ErrMsg(), "PSB REFG ");

    TCountingExtractor unnamed(&Building);
    unnamed.AddErr(27, false);
    // A bit without a name fails the run but leaves the message empty, so an empty ErrMsg does not
    // mean success.
    EXPECT_FALSE(unnamed.RunOK());
    EXPECT_EQ(unnamed.ErrMsg(), "");
}

TEST_F(CustomExtractor, AnOutputWithoutIndexSetsTheIndexBit)
{
    TCountingExtractor extractor(&Building);
    extractor.Extract(TStringList(QStringList{"only one line"}), 0, QString(), true);
    // An output that cannot be indexed sets bit 1, so the code is 1 << 1 = 2.
    EXPECT_EQ(extractor.ErrCode(), 2);
    EXPECT_EQ(extractor.ErrMsg(), "gen1 ");

    // An engine without an index of its output reads nothing.
    TFakeCalculation plus(TOrvCalculationType::ctEPlus);
    TStubBuilding other(&Project, nullptr, &plus);
    TCountingExtractor none(&other);
    EXPECT_EQ(none.SimReport(), nullptr);
    // The output is a good one, yet without an index none of its lines are kept and the same bit 1
    // is set.
    none.Extract(Output, 0, QString(), true);
    EXPECT_EQ(none.ErrCode(), 2);
    TStringList lines;
    EXPECT_FALSE(none.SelectReport(QStringLiteral("PS-B"), lines));
    EXPECT_FALSE(none.ListReports(QStringLiteral("PS-B")));
    EXPECT_EQ(none.ListedReportCount(), 0);
    EXPECT_TRUE(none.Listing().IsEmpty());

    // Nor does an extractor without building.
    TCountingExtractor alone(nullptr);
    EXPECT_EQ(alone.TypeOfCalc(), TOrvCalculationType::ctUndefined);
}

TEST_F(CustomExtractor, ReadsTheOutputFileWhenItExists)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("run.sim"));
    ASSERT_TRUE(Output.SaveToFile(name));
    TCountingExtractor extractor(&Building);
    extractor.Extract(name, 3, true);
    EXPECT_EQ(extractor.SimFile(), name);
    EXPECT_EQ(extractor.ErrCode(), 0);
    EXPECT_EQ(extractor.Listing().Count(), 6);

    extractor.SetMode(5);
    // The old reports are freed again, which brings Frees to 2, while the mode set just before is
    // kept.
    extractor.Extract();  // the same file again, not read
    EXPECT_EQ(extractor.Mode(), 5);
    EXPECT_EQ(extractor.Frees, 2);

    extractor.Extract(folder.filePath(QStringLiteral("absent.sim")), 1, true);
    EXPECT_EQ(extractor.Mode(), 5);  // nothing happens
    EXPECT_EQ(extractor.Listing().Count(), 6);

    extractor.Extract(4);  // no listing: the reading runs over nothing
    EXPECT_EQ(extractor.Mode(), 4);
    EXPECT_EQ(extractor.SimFile(), "");
    EXPECT_EQ(extractor.ErrCode(), 2);
}

TEST_F(CustomExtractor, AListingTooLargeForAnEngineIsNotLoaded)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("huge.sim")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write("REPORT- PS-B\n1\n2\n") > 0);
    // Sparse: it takes no room on the disk.
    ASSERT_TRUE(file.resize(TOrvCustomExtractor::MaxListingBytes + 1));
    file.close();
    TCountingExtractor extractor(&Building);
    extractor.Extract(file.fileName(), 0, true);
    EXPECT_TRUE(extractor.Listing().IsEmpty());
    EXPECT_EQ(extractor.ErrCode(), 2);
}

}  // namespace
