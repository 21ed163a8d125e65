/*
 * Checks the reader that walks through a report's lines, cuts them into words and numbers, and
 * answers values by item name. Text is put straight into slReport for the splitting tests, or
 * comes from TFakeSource for those that find reports by name. GetLine moves to the next line with
 * words and replaces the words and numbers of the line before. For listed reports, the reader runs
 * Execute21 or Execute22 on each in turn until one fails.
 */
#include "simulation/model/custom_report.h"

#include "simulation/model/report_source.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(CustomReport, SplitsLinesIntoWordsAndNumbers)
{
    TOrvCustomReport report;
    report.slReport = TStringList(QStringList{"", "  \t ", "SY-01-OC = SCHEDULE", "( 0.5,1e2 ,x/\"a (b)\":[7]",
                                              "THRU JAN -3 NAN"});
    ASSERT_TRUE(report.GetLine());
    // The hyphens stay inside the word while the equals sign separates, so the line has two words.
    EXPECT_EQ(report.PnbStrings(), 2);
    EXPECT_EQ(report.GetString(0), "SY-01-OC");
    EXPECT_EQ(report.PnbValues(), 0);
    // PdebValue is the position of the first word that is a number, -1 when there is none.
    EXPECT_EQ(report.PdebValue(), -1);

    ASSERT_TRUE(report.GetLine());
    EXPECT_EQ(report.Pline(), "( 0.5,1e2 ,x/\"a (b)\":[7]");
    // Parentheses, commas, slash, colon and brackets all separate, which leaves 0.5, 1e2, x, the
    // quoted text and 7.
    ASSERT_EQ(report.PnbStrings(), 5);
    EXPECT_EQ(report.GetString(3), "a (b)");  // the quotes go, their delimiters stay
    ASSERT_EQ(report.PnbValues(), 3);
    EXPECT_EQ(report.GetValueByIndex(1), 100);
    EXPECT_EQ(report.GetValueByIndex(2), 7);
    // An index past the last number answers -1, which looks like a value; PnbValues tells the two
    // apart.
    EXPECT_EQ(report.GetValueByIndex(3), -1);
    double value = 0;
    // GetStringValue goes by word position where GetValueByIndex counts numbers: 7 is word 4 but
    // number 2. A word such as x makes it return false.
    EXPECT_TRUE(report.GetStringValue(4, value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(report.GetStringValue(2, value));

    ASSERT_TRUE(report.GetLine());
    EXPECT_EQ(report.PnbValues(), 1);  // an undefined number stays a word
    EXPECT_EQ(report.PdebValue(), 2);
    EXPECT_FALSE(report.GetLine());
    EXPECT_TRUE(report.GetIsEof());
    // The failed read leaves no words behind, so the last line's words cannot be taken for new
    // ones.
    EXPECT_EQ(report.GetString(0), "");

    report.Reset();
    EXPECT_FALSE(report.GetIsEof());
}

}  // namespace

namespace
{

// One line to split, with the arguments for GetLine and what should come out. Values holds the
// numbers packed together, so its positions differ from those in Strings once a word is not a
// number.
struct TTokenCase
{
    const char* Name;
    QString Line;
    // Width of the first field in characters; 0 cuts the first field at delimiters instead.
    int lstr0;
    // Width of the fields after the first. When it is 0 they take the first width, so 5 and 0 cut
    // 12345678 into 12345 and 678.
    int lstr1;
    // Decides how a run of asterisks is read: without trimming it counts as the number 0, with
    // trimming it is a plain word, and the first number moves from word 0 to word 1.
    bool TrimL;
    QStringList Strings;
    std::vector<double> Values;
    int DebValue;
};

class CustomReportTokens : public testing::TestWithParam<TTokenCase>
{};

TEST_P(CustomReportTokens, SplitsOneLine)
{
    const TTokenCase& c = GetParam();
    TOrvCustomReport report;
    report.slReport = TStringList(QStringList{c.Line});
    // The line is the only one in the report, so a false result would mean that it was skipped for
    // having no words.
    ASSERT_TRUE(report.GetLine(c.lstr0, c.lstr1, c.TrimL));
    QStringList strings;
    for (int i = 0; i < report.PnbStrings(); ++i)
        strings << report.GetString(i);
    EXPECT_EQ(strings, c.Strings);
    std::vector<double> values;
    for (int i = 0; i < report.PnbValues(); ++i)
        values.push_back(report.GetValueByIndex(i));
    EXPECT_EQ(values, c.Values);
    EXPECT_EQ(report.PdebValue(), c.DebValue);
}

// In a fixed-width cut a blank field stays as an empty word, which keeps later columns in place.
// The last argument names each test after its row, so a Name must be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Lines, CustomReportTokens,
    testing::Values(
        TTokenCase{"Delimiters", "A=1, B=(2.5)", 0, 0, false, {"A", "1", "B", "2.5"}, {1, 2.5}, 1},
        TTokenCase{"QuotedField", "\"X Y\" 3", 0, 0, false, {"X Y", "3"}, {3}, 1},
        TTokenCase{"QuoteSplitsAWord", "ab\"c d\"e", 0, 0, false, {"ab", "c d", "e"}, {}, -1},
        TTokenCase{"UnclosedQuote", "go \"to the end", 0, 0, false, {"go", "to the end"}, {}, -1},
        TTokenCase{"FixedWidth", "12345678", 5, 0, false, {"12345", "678"}, {12345, 678}, 0},
        TTokenCase{"FirstFieldWider", "JAN  1  2345", 5, 3, false, {"JAN", "1", "234", "5"}, {1, 234, 5}, 1},
        TTokenCase{"FirstCutThenFixed", "AB CDEFGH", 0, 4, false, {"AB", "CDEF", "GH"}, {}, -1},
        TTokenCase{"FixedWidthBlankField", "1         2", 5, 0, false, {"1", "", "2"}, {1, 2}, 0},
        TTokenCase{"OverflowUntrimmed", "  *****  12", 0, 0, false, {"*****", "12"}, {0, 12}, 0},
        TTokenCase{"OverflowTrimmed", "  *****  12", 0, 0, true, {"*****", "12"}, {12}, 1},
        TTokenCase{"UndefinedNumbersAreWords",
                   "1e2 NAN INF -3",
                   0,
                   0,
                   false,
                   {"1e2", "NAN", "INF", "-3"},
                   {100, -3},
                   0},
        TTokenCase{"FormFeedAndTabs", "\f\tPAGE\t2", 0, 0, false, {"PAGE", "2"}, {2}, 1}),
    [](const testing::TestParamInfo<TTokenCase>& info) { return std::string(info.param.Name); });

TEST(CustomReport, SkipsLinesWithoutWordsAndTrashesOnlyNonBlankOnes)
{
    TOrvCustomReport report;
    report.slReport = TStringList(QStringList{"", " ,( ) ", "a", "", "  ", "b", "c", "", "d"});
    ASSERT_TRUE(report.GetLine());
    EXPECT_EQ(report.GetString(0), "a");
    EXPECT_EQ(report.Pptr(), 3);

    report.TrashLine(2);  // "b" and "c", the blank lines on the way
    EXPECT_EQ(report.Pptr(), 7);
    EXPECT_EQ(report.Pline(), "c");
    // GetLineOnly takes the very next line, even a blank one, and does not split it.
    report.GetLineOnly();
    EXPECT_EQ(report.Pline(), "");
    EXPECT_EQ(report.PnbStrings(), 0);
    // One line is left where five are asked for, so skipping stops at the end of the report.
    report.TrashLine(5);
    EXPECT_TRUE(report.GetIsEof());
    EXPECT_FALSE(report.GetLine());
    EXPECT_EQ(report.Pline(), "d");  // the end leaves the last line
}

TEST(CustomReport, CutsLinesByTheColumnsOfAHeader)
{
    TOrvCustomReport report;
    report.slReport =
        TStringList(QStringList{"", "NAME   KWH    THERM", "", "ZONE-1 12.5   7    ", "Z2     3", ""});
    // The first argument marks a header. The blank line before it is skipped, since the second
    // argument does not ask to stop there.
    report.GetStrings(true, false);
    EXPECT_EQ(report.PnbStrings(), 3);
    // Columns count from 1. The starts of the three titles are followed by one position past the
    // end, 20, which closes the last column.
    EXPECT_EQ(report.PosStrg, (std::vector<int>{1, 8, 15, 20}));

    report.GetStrings(false, false);
    ASSERT_EQ(report.PnbStrings(), 3);
    EXPECT_EQ(report.GetString(0), "ZONE-1");
    EXPECT_EQ(report.GetValueByIndex(0), 12.5);
    EXPECT_EQ(report.GetValueByIndex(1), 7);
    EXPECT_EQ(report.PdebValue(), 1);

    // "Z2     3" is 8 characters long and the second column runs from 8 to 14. The line does not
    // fill that column, so the 3 is not counted.
    report.GetStrings(false, false);  // a short line gives the columns it reaches
    EXPECT_EQ(report.PnbStrings(), 1);
    EXPECT_EQ(report.GetString(0), "Z2");

    report.GetStrings(false, true);  // a blank line ends the search
    EXPECT_EQ(report.PnbStrings(), 0);
    EXPECT_TRUE(report.GetIsEof());
}

TEST(CustomReport, AnswersItemValuesByName)
{
    TOrvCustomReport report;
    report.slNames = TStringList(QStringList{"SYS-1", "ZONE=COOLING", "SYS-2"});
    // An item's values lie in blocks of 13, twelve months and the year, so block 1 at month 12 is
    // entry 13 + 12 = 25. The second item has a single block.
    report.Values = {std::vector<double>(26, 1.0), std::vector<double>(13, 2.0),
                     std::vector<double>(26, 4.0)};
    report.Values[0][13 + 12] = 10;

    EXPECT_EQ(report.GetValue("SYS-1", 1, 12), 10);
    EXPECT_EQ(report.GetValue("SYS-2", 0, 3), 4);
    EXPECT_EQ(report.GetValue("ABSENT", 0, 0), 0);
    EXPECT_EQ(report.GetValue("ZONE=COOLING", 1, 0), 0);  // past the item's values
    // Month 13 would land on the first entry of block 1, which holds 1; the month is checked by
    // itself and gives 0.
    EXPECT_EQ(report.GetValue("SYS-1", 0, 13), 0);
    EXPECT_EQ(report.GetTotalValue(0, 0), 7);
    // The total skips the item that has no second block: 10 + 4 = 14.
    EXPECT_EQ(report.GetTotalValue(1, 12), 14);

    EXPECT_EQ(report.GetIdxName("SYS-2"), 2);
    // A name matches either in full or by its part before the equals sign.
    EXPECT_EQ(report.GetIdxName("ZONE"), 1);
    EXPECT_EQ(report.GetIdxName("ZONE=COOLING"), 1);
    EXPECT_EQ(report.GetIdxName("NONE"), -1);
}

// An output of named reports, each a list of lines.
class TFakeSource : public IOrvReportSource
{
public:
    explicit TFakeSource(TOrvCalculationType Type) : FType(Type) {}

    // Several reports may share a name, and a multimap keeps equal keys in the order they were
    // inserted, so the listed reports come in a known order.
    std::multimap<QString, QStringList> Reports;

    TOrvCalculationType TypeOfCalc() const override { return FType; }
    bool SelectReport(const QString& Name, TStringList& Lines) override
    {
        const auto it = Reports.find(Name);
        if (it == Reports.end())
            return false;
        Lines = TStringList(it->second);
        FSelected = Name;
        return true;
    }
    bool ListReports(const QString& Name) override
    {
        // The matches replace the former list, which stays as it is for SelectListedReport until
        // the next call.
        FListed.clear();
        for (auto [it, end] = Reports.equal_range(Name); it != end; ++it)
            FListed.push_back(it->second);
        return !FListed.empty();
    }
    bool SelectListedReport(int No, TStringList& Lines) override
    {
        // Numbers outside the list are refused before the cast to an unsigned index, and Lines is
        // left untouched.
        if (No < 0 || No >= ListedReportCount())
            return false;
        Lines = TStringList(FListed[static_cast<size_t>(No)]);
        FSelected = QStringLiteral("listed %1").arg(No);
        return true;
    }
    int ListedReportCount() const override { return static_cast<int>(FListed.size()); }
    QString SelectedReportName() const override { return FSelected; }
    QString SelectedReportInfo() const override { return QString(); }
    const TStringList& Listing() const override { return FListing; }

private:
    TOrvCalculationType FType;
    std::vector<QStringList> FListed;
    QString FSelected;
    TStringList FListing;
};

// Sums the first number of each report's lines; a line "BAD" stops it.
class TSumReader : public TOrvCustomReport
{
public:
    using TOrvCustomReport::TOrvCustomReport;
    // Sum grows over all reports read by one reader; the two counters show which engine's reading
    // was called and how often.
    double Sum = 0;
    int Reads21 = 0;
    int Reads22 = 0;

protected:
    bool Execute21() override
    {
        ++Reads21;
        return Read();
    }
    bool Execute22() override
    {
        ++Reads22;
        return Read();
    }

private:
    bool Read()
    {
        while (GetLine()) {
            if (GetString(0) == "BAD")
                return false;
            // GetValueByIndex gives -1 for a line without a number, so the test lines that reach
            // this point all hold one.
            Sum += GetValueByIndex(0);
        }
        return true;
    }
};

TEST(CustomReport, ReadsEveryListedReportWithTheEnginesReading)
{
    for (const TOrvCalculationType type : {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctDOE22}) {
        TFakeSource source(type);
        source.Reports.insert({"PS-B", {"1", "2"}});
        source.Reports.insert({"PS-B", {"4"}});
        // The reading goes through virtual methods, which a base constructor could not reach in
        // the derived class, so the finished reader is what does the summing.
        const auto reader = TOrvCustomReport::MakeListed<TSumReader>(&source, "PS-B");
        EXPECT_TRUE(reader->Defined());
        // The sum covers both reports: 1 + 2 from the first and 4 from the second.
        EXPECT_EQ(reader->Sum, 7);
        EXPECT_EQ(reader->IsDoe21(), type == TOrvCalculationType::ctDOE2);
        EXPECT_EQ(reader->Reads21 + reader->Reads22, 2);
        // Report numbers count from 0, so 1 is the second and last report.
        EXPECT_EQ(reader->ReportNo(), 1);
        EXPECT_EQ(reader->GetNbReports(), 2);
        EXPECT_EQ(reader->GetReportName(), "listed 1");
    }
}

TEST(CustomReport, AnAbsentReportCountsAsReadForDoe22Only)
{
    TFakeSource doe21(TOrvCalculationType::ctDOE2);
    // The same empty source gives opposite answers: the calculation type alone decides whether an
    // absent report leaves the reader defined.
    EXPECT_FALSE(TOrvCustomReport::MakeListed<TSumReader>(&doe21, "SS-H")->Defined());
    TFakeSource doe22(TOrvCalculationType::ctDOE22);
    EXPECT_TRUE(TOrvCustomReport::MakeListed<TSumReader>(&doe22, "SS-H")->Defined());
}

TEST(CustomReport, AFailedReadingStopsAndLeavesTheReaderNotDefined)
{
    TFakeSource source(TOrvCalculationType::ctDOE22);
    source.Reports.insert({"PS-E", {"BAD"}});
    source.Reports.insert({"PS-E", {"5"}});
    const auto reader = TOrvCustomReport::MakeListed<TSumReader>(&source, "PS-E");
    EXPECT_FALSE(reader->Defined());
    // The second report holds a good number but is not tried once the first one has failed.
    EXPECT_EQ(reader->Reads22, 1);
}

TEST(CustomReport, LoadsAReportByName)
{
    TFakeSource source(TOrvCalculationType::ctDOE2);
    source.Reports.insert({"LV-B", {"X 1"}});
    TOrvCustomReport present(&source, true, "LV-B");
    EXPECT_TRUE(present.Defined());
    EXPECT_EQ(present.slReport.Count(), 1);
    TOrvCustomReport absent(&source, true, "LV-D");
    EXPECT_FALSE(absent.Defined());
    // A reader without a source finds no report and answers with an empty name and a count of 0.
    TOrvCustomReport alone;
    EXPECT_FALSE(alone.GetReport("LV-B"));
    EXPECT_EQ(alone.GetReportName(), "");
    EXPECT_EQ(alone.GetNbReports(), 0);
}

}  // namespace
