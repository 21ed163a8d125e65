/*
 * Follows hourly reports from the request lines, through the blocks counted for the engine, to the
 * results and their files. HourlyRequests parses one fixed set of lines and checks what remains
 * under different building settings. HourlyResults fills results in memory, writes them and reads
 * them back, often through a second building with the same number and calculation, so that the
 * values can only come from disk. Statistics depend on the month given to each hour, which Fill
 * sets to January and one test replaces.
 */
#include "simulation/project/hourly_reports.h"

#include "framework/base/format_settings.h"
#include "framework/base/string_list.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Requests of a building with one HVAC system, "SYST-1".
class HourlyRequests : public testing::Test
{
protected:
    HourlyRequests()
    {
        // The system is created before the lines are added, so that those naming SYST-1 refer to
        // an existing one. SYST-9 does not exist, and its line leaves no request.
        building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, false);
        // Eleven lines leave six requests. In the first, the second 5 is a duplicate, which gives
        // 5,3. In the next, 3 was already asked for, x is no number and 0 is dropped, so only -7
        // remains. The same number 5 under L is kept because it belongs to another section. An
        // unknown section letter or a missing list leaves nothing.
        for (const char* line :
             {"S\tSYST-1\t5,3,5", "S\tsyst-1\t3, -7,x,0", "L\tSYST-1\t5", "S\tSYST-9\t1", "L\tSP-404\t1",
              "Q\tBLDG\t1", "S\tBLDG", "P\tMETER-2\t1", "P\tMETER-7\t1", "-\tBLDG\t2", "\tBLDG\t2"})
            reports.Add(QString::fromUtf8(line));
    }

    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, nullptr, &calculation};
    TOrvHourlyReports reports{&building, nullptr};
};

TEST_F(HourlyRequests, EachVariableIsAskedOncePerSectionAndItem)
{
    // The list text and the numbers can differ: -7 keeps its sign in Numbers but is listed as "7".
    // METER-2 becomes the item "M2", while METER-7 keeps its name.
    const struct
    {
        int Section;
        const char* Item;
        const char* List;
        std::vector<int> Numbers;
        bool CheckPlant;
    } expected[] = {
        {1, "SYST-1", "5,3", {5, 3}, false}, {1, "SYST-1", "7", {-7}, false}, {0, "SYST-1", "5", {5}, false},
        {2, "M2", "1", {1}, false},          {2, "METER-7", "1", {1}, false}, {1, "BLDG", "2", {2}, true},
    };
    const std::vector<rHourlyReport>& requests = reports.Requests();
    // Stops the test on a different count, since the loop indexes both arrays by the same i.
    ASSERT_EQ(requests.size(), std::size(expected));
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(requests[i].TypeOf, e.Section) << i;
        EXPECT_EQ(requests[i].VarType, QLatin1String(e.Item)) << i;
        EXPECT_EQ(requests[i].VarList, QLatin1String(e.List)) << i;
        EXPECT_EQ(requests[i].VarNo, e.Numbers) << i;
        EXPECT_EQ(requests[i].VarNb, int(e.Numbers.size())) << i;
        EXPECT_EQ(requests[i].CheckPlant, e.CheckPlant) << i;
    }
    EXPECT_EQ(reports.TotalVar(), 6);
    EXPECT_EQ(reports.GetnbVar(0), 1);
    EXPECT_EQ(reports.GetnbVar(1), 3);
    EXPECT_EQ(reports.GetnbVar(2), 2);
    EXPECT_EQ(reports.GetItemVarInfo(1, 1, 0), QStringLiteral("SYST-1"));
    EXPECT_EQ(reports.GetItemVarInfo(1, 1, 1), QStringLiteral("7"));
    // The result is a position in the whole list, not in the section: the second request of
    // section 2 comes after one of section 0 and three of section 1, with BLDG last, hence 4.
    // Section 2 has no third request, so the next call gives -1.
    EXPECT_EQ(reports.FindRequest(2, 1), 4);
    EXPECT_EQ(reports.FindRequest(2, 2), -1);
    EXPECT_EQ(reports.GetItemVarInfo(2, 2, 0), QString());
}

TEST_F(HourlyRequests, TheEngineInputCarriesOnlyTheActiveRequests)
{
    const struct
    {
        bool NeedPlant;
        bool ElectricityMeterOff;
        // Blocks expected for sections 0, 1 and 2. Those of section 2 count only when a plant is
        // needed, which is also when the plant-checked request of section 1 drops out.
        std::array<int, 3> Blocks;
    } cases[] = {
        {false, false, {1, 3, 0}},
        {true, false, {1, 2, 2}},  // the plant-checked request drops out
        {false, true, {1, 0, 0}},  // every systems request watches the electricity meter
    };
    for (const auto& c : cases) {
        // Both settings are made in each round because the cases share one building, and a value
        // from the round before would otherwise remain.
        building.SetNeedPlant(c.NeedPlant);
        building.SetDisableMeter(1, c.ElectricityMeterOff);
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(reports.GetNbBlocks(s), c.Blocks.at(size_t(s))) << s;
            EXPECT_EQ(reports.GetHaveItems(s), c.Blocks.at(size_t(s)) > 0) << s;
        }
        EXPECT_EQ(reports.GetTotalBlocks(), c.Blocks[0] + c.Blocks[1] + c.Blocks[2]);
        EXPECT_EQ(reports.GetItemHasValues(2, 0), c.NeedPlant);
    }
    // There are only sections 0 to 2; a number beyond them answers false.
    EXPECT_FALSE(reports.GetHaveItems(3));
}

// A building of a real project whose hourly reports hold results.
class HourlyResults : public testing::Test
{
protected:
    HourlyResults()
    {
        calculation.ResultsFolder = folder.path() + u'/';
        // The buildings that reload results take this same number, and with it they find the files
        // written by this one.
        building.SetRefNo(1);
    }
    TOrvHourlyReports& Reports() const { return dynamic_cast<TOrvHourlyReports&>(*building.HourlyReports()); }
    // Results named by their first four title lines, valued Value(r, h) over
    // Hours hours of January.
    template <class F> void Fill(const std::vector<QStringList>& Titles, int Hours, F Value)
    {
        TOrvHourlyReports& reports = Reports();
        // Replaces all earlier results, so a test may call Fill on reports already holding some.
        reports.MutableResults().assign(Titles.size(), rHourlyReportResults());
        for (size_t r = 0; r < Titles.size(); ++r) {
            rHourlyReportResults& result = reports.MutableResults()[r];
            for (int t = 0; t < Titles[r].size(); ++t)
                result.title.at(size_t(t)) = Titles[r][t];
            result.nbValues = Hours;
            for (int h = 0; h < Hours; ++h)
                result.values.push_back(Value(int(r), h));
        }
        reports.SetNbValues(Hours);
        // Month 0 is January. The list needs one entry per hour, because the statistics sort the
        // hours by it.
        reports.MonthOfHours().assign(size_t(Hours), 0);
    }

    test_support::TResetAtExit Reset{"user format settings", "caption language"};
    QTemporaryDir folder;
    TOrvProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TStubBuilding building{&project, nullptr, &calculation};
};

TEST_F(HourlyResults, ItemsAreFoundByTheirTitleLines)
{
    Fill({{"GLOBAL", "DRY BULB", "TEMP", ""}, {"PLANT-1", "ELECTRIC", "LOAD", "KW"}, {"A", "B", "C", "D"}}, 1,
         [](int, int) { return 0.0; });
    const TOrvHourlyReports& reports = Reports();
    // A list holds alternative groups of equal size. Eight texts make two groups of four: X, Y, Z,
    // W matches nothing, then A, empty, C, empty matches result 2. Five texts find nothing even
    // though the first four would match alone. Case does not matter, as the lower-case entry
    // shows.
    const struct
    {
        const char* List;
        int Found;
    } cases[] = {
        {"global|dry bulb|temp", 0},
        {"PLANT|TOTAL|ELECTRIC|PLANT-1|ELECTRIC|LOAD", 1},  // the second group of three
        {"A|B|C|D", 2},
        {"X|Y|Z|W|A||C|", 2},  // an empty text matches any line
        {"PLANT-1|ELECTRIC", 1},
        {"PLANT-1", -1},  // a lone text is no group
        {"A|B|C|D|E", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports.FindItem(QString::fromUtf8(c.List)), c.Found) << c.List;
}

TEST_F(HourlyResults, ThePlainFileReadsBackTheValuesWritten)
{
    Fill({{"T0", "T1", "T2", "T3", "[kW]"}, {"U0", "U1", "U2", "U3", "[C]"}}, 30,
         [](int r, int h) { return r == 0 ? h * 1.25 : -h / 3.0; });
    ASSERT_TRUE(Reports().WriteResults(true));
    // A second building starts without these results, so what it holds after LoadResults was read
    // from the file.
    TStubBuilding reloaded{&project, nullptr, &calculation};
    reloaded.SetRefNo(1);
    auto& again = dynamic_cast<TOrvHourlyReports&>(*reloaded.HourlyReports());
    again.LoadResults();
    ASSERT_EQ(again.NbResults(), 2);
    EXPECT_EQ(again.NbValues(), 30);
    EXPECT_EQ(again.Result(1).title[4], QStringLiteral("[C]"));
    EXPECT_EQ(again.Result(1).title[0], QStringLiteral("U0"));
    for (int h = 0; h < 30; ++h) {
        EXPECT_DOUBLE_EQ(again.Result(0).values.at(size_t(h)), h * 1.25) << h;
        // Multiples of 1.25 have a short exact decimal form, but thirds do not, hence a tolerance
        // here and none above.
        EXPECT_NEAR(again.Result(1).values.at(size_t(h)), -h / 3.0, 1e-9) << h;
    }
    EXPECT_EQ(again.MonthOfHours(), std::vector<int>(30, 0));  // the year's first billing date is 1 January
}

TEST_F(HourlyResults, TheSpreadsheetFileServesWhenThePlainOneIsMissing)
{
    // French settings write a decimal comma, so the reader must accept 2,5 as 2.5.
    SetUserFormatSettings(FrenchUserFormatSettings());
    Fill({{"T0", "T1", "T2", "T3", "[kW]"}}, 2, [](int, int h) { return 1.5 + h; });
    // Only the spreadsheet file is written; the plain one stays missing, which makes LoadResults
    // turn to the other.
    ASSERT_TRUE(Reports().WriteResults(false));
    TStringList written;
    ASSERT_TRUE(written.LoadFromFile(Reports().GetResultsFilename(0)));
    // Five title lines come first, so index 5 is the first hour.
    EXPECT_TRUE(written[5].endsWith(QStringLiteral("\t1,5\t"))) << written[5].toStdString();
    Reports().MutableResults().clear();
    Reports().LoadResults();
    ASSERT_EQ(Reports().NbResults(), 1);
    EXPECT_DOUBLE_EQ(Reports().Result(0).values.at(1), 2.5);
}

TEST_F(HourlyResults, AFileThatNoRunGivesIsRead)
{
    const auto write = [this](const QString& Text) {
        TStringList lines;
        lines.SetText(Text);
        ASSERT_TRUE(lines.SaveToFile(Reports().GetResultsFilename(1)));
        Reports().LoadResults();
    };
    // A first title line ending with a tab has one result fewer; an
    // unreadable value reads -1.
    write(QStringLiteral("Date\tA\tB\t\nx\t\t\t\nx\nx\nx\n2007-01-01 00:00:00\t1\tz\n"));
    // The first line splits into Date, A, B and an empty last text, which is not counted, leaving
    // A and B. The z in the only hour of B gives -1.
    ASSERT_EQ(Reports().NbResults(), 2);
    EXPECT_EQ(Reports().Result(1).values, std::vector<double>{-1});
    // More columns than any engine reports: nothing is read.
    write(QStringLiteral("Date") + QStringLiteral("\tA").repeated(1001) + QStringLiteral("\nx\nx\nx\nx\n"));
    // These are the two results of the previous file: a refused file leaves the results in memory
    // as they were.
    EXPECT_EQ(Reports().NbResults(), 2);
}

TEST_F(HourlyResults, StatisticsByMonthLeaveMonthsWithoutHoursAtZero)
{
    Fill({{"T"}}, 4, [](int, int h) { return std::array<double, 4>{5, -1, 10, 6}.at(size_t(h)); });
    // Set after Fill, which would reset it to January. Hours 5 and -1 fall in January, giving sum
    // 4 and average 2, and 10 falls in March. The 6 has month 12, outside 0 to 11, and is left out
    // of the year too: 5 - 1 + 10 = 14 over three hours.
    Reports().MonthOfHours() = {0, 0, 2, 12};  // the last hour's date names no month
    Reports().ExecuteStats();
    const auto& stats = Reports().Result(0).vStats;
    const struct
    {
        int Column;
        double Min, Max, Average, Sum;
    } cases[] = {{0, -1, 5, 2, 4}, {1, 0, 0, 0, 0}, {2, 10, 10, 10, 10}, {12, -1, 10, 14.0 / 3, 14}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(stats[0][size_t(c.Column)], c.Min) << c.Column;
        EXPECT_DOUBLE_EQ(stats[1][size_t(c.Column)], c.Max) << c.Column;
        EXPECT_DOUBLE_EQ(stats[2][size_t(c.Column)], c.Average) << c.Column;
        EXPECT_DOUBLE_EQ(stats[3][size_t(c.Column)], c.Sum) << c.Column;
    }
}

TEST_F(HourlyResults, ARunWritesItsFilesAndAReloadReadsThemWithoutWriting)
{
    SetUserFormatSettings(FrenchUserFormatSettings());
    EXPECT_FALSE(building.HasHourlyReportsResults());
    Reports().Execute();  // without results nothing is written
    EXPECT_FALSE(building.HasHourlyReportsResults());

    // Two days of 0 to 23 sum to 2 × 276 = 552, and 552 / 48 gives the average 11.5.
    Fill({{"T0", "T1", "T2", "T3", "[kW]"}}, 48, [](int, int h) { return double(h % 24); });
    Reports().Execute();
    EXPECT_TRUE(building.HasHourlyReportsResults());
    TStringList monthly;
    ASSERT_TRUE(monthly.LoadFromFile(Reports().MonthlyStatsFilename()));
    // Five title lines, one line of column headings, then twelve months and the total.
    ASSERT_EQ(monthly.Count(), 5 + 1 + 13);
    EXPECT_EQ(monthly[0], QStringLiteral("Mois\tT0\t\t\t\t"));
    EXPECT_EQ(monthly[5], QStringLiteral("\tMin\tMax\tMoy\tSom\t"));
    EXPECT_EQ(monthly[6], QStringLiteral("Janvier\t0\t23\t11,5\t552\t"));
    EXPECT_EQ(monthly[18], QStringLiteral("Total\t0\t23\t11,5\t552\t"));

    const QString plain = Reports().GetResultsFilename(1);
    // Taken before the reload, so that a rewrite of the file would show as a later time.
    const QDateTime written = QFileInfo(plain).lastModified();
    TStubBuilding reloaded{&project, nullptr, &calculation};
    reloaded.SetRefNo(1);
    auto& again = dynamic_cast<TOrvHourlyReports&>(*reloaded.HourlyReports());
    again.Load();
    ASSERT_EQ(again.NbResults(), 1);
    // Load gives the statistics as well as the hourly values; no separate ExecuteStats is needed
    // here.
    EXPECT_DOUBLE_EQ(again.Result(0).vStats[rHourlyReportResults::StatSum][0], 552);
    EXPECT_EQ(QFileInfo(plain).lastModified(), written);
}

TEST_F(HourlyResults, TheResultsInformationListsEachResultsTitleLines)
{
    Fill({{"A", "B", "C", "D", "E", "not listed"}, {"F"}}, 1, [](int, int) { return 0.0; });
    TStringList lines;
    Reports().AddResultsInfo(lines);
    // Five title lines are listed, each followed by a space, so a result with only "F" ends in
    // five spaces and the sixth title line is left out. An empty line closes the list.
    EXPECT_EQ(lines.Lines(), (QStringList{"Hourly Reports\t2", "A B C D E ", "F     ", ""}));
}

}  // namespace
