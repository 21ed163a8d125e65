/*
 * Checks how a simulation listing is split into reports and how one of them is picked out again.
 * Each test puts its lines into slFile and runs Execute, which fills ReportsList with "id=line"
 * entries and NamesList with a name at the same position. GetReport then cuts the lines of one
 * entry into Report, while GetListe gathers the entries sharing an id into ListeRap, which
 * GetReport searches when given a number. Line numbers count from 0, and the selections only make
 * sense after Execute.
 */
#include "simulation/project/simulation_report.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

// An index over the heads of a DOE-2.1 listing.
class SimulationReport : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so lists and offsets never carry over from
    // one test to the next. The titles are the heads to look for and must be in place before
    // Execute runs.
    SimulationReport()
    {
        for (const char* head :
             {"REPORT-", "HOURLY REPORT- REPORT-", "MESSAGE LIST FROM", "CURINV:", "*** FUNCTION ERROR"})
            Index.Title.Add(QString::fromLatin1(head));
    }
    void Read(const QStringList& Lines)
    {
        Index.slFile = TStringList(Lines);
        Index.Execute();
    }
    // The "none" marker keeps a failed selection apart from an empty report. Without it a failure
    // would show the lines of the previous selection, which GetReport leaves in place.
    QStringList Selected(const QString& Name)
    {
        return Index.GetReport(Name) ? Index.Report.Lines() : QStringList{"none"};
    }

    TOrvCustomSimulationReport Index;
};

// The numbers at the right are the line numbers the tests expect in the entries, so inserting or
// removing a line here shifts those expectations too.
const QStringList Listing{
    "DOE-2.1E-124  3/15/2024  9 41 02",                                          // 0
    " REPORT- LS-A SPACE PEAK LOADS SUMMARY   Bureau   WEATHER FILE- MONTREAL",  // 1
    "a",                                                                         // 2
    "b",                                                                         // 3
    "c",                                                                         // 4
    "d",                                                                         // 5
    "  report- ls-b SPACE PEAK LOAD COMPONENTS   Projet1",                       // 6
    "x",                                                                         // 7
    "  MESSAGE LIST FROM BDL",                                                   // 8
    "m1",                                                                        // 9
};

TEST_F(SimulationReport, IndexesReportsByTheirHeads)
{
    Read(Listing);
    EXPECT_TRUE(Index.Defined());
    // A head after the first line puts the listing's start first; a message
    // list is entered on the line above its head.
    EXPECT_EQ(Index.ReportsList.Lines(), (QStringList{"info=0", "LS-A=1", "ls-b=6", "MESSAGE LIST FROM=7"}));
    // Names run parallel to the entries. "Bureau" is taken without the weather file text that
    // follows it, and a message list is named by its own title.
    EXPECT_EQ(Index.NamesList.Lines(), (QStringList{"info", "Bureau", "Projet1", "MESSAGE LIST FROM"}));
}

TEST_F(SimulationReport, AHeadOnTheFirstLineGivesNoInfoEntry)
{
    Read({"REPORT- PS-B UTILITY", "1", "MESSAGE LIST FROM SIM"});
    EXPECT_EQ(Index.ReportsList.Lines(), (QStringList{"PS-B=0", "MESSAGE LIST FROM=1"}));
    EXPECT_EQ(Index.NamesList[0], "UTILITY");
}

TEST_F(SimulationReport, AMessageHeadOnTheFirstLineStaysOnIt)
{
    // Entering this head one line above would give -1, so the entry stays at 0 and the report
    // still begins with its head.
    Read({"MESSAGE LIST FROM BDL", "**WARNING** X"});
    EXPECT_EQ(Index.ReportsList.Lines(), QStringList{"MESSAGE LIST FROM=0"});
    EXPECT_EQ(Selected("MESSAGE LIST FROM"), (QStringList{"MESSAGE LIST FROM BDL", "**WARNING** X"}));
}

TEST_F(SimulationReport, CutsAReportBeforeTheNextHead)
{
    Read(Listing);
    struct TCase
    {
        int OfsBeg;
        int OfsEnd;
        QString Name;
        QStringList Lines;
    };
    const TCase cases[] = {
        {0, 1, "LS-A", {Listing[1], "a", "b", "c", "d"}},
        {0, 3, "LS-A", {Listing[1], "a", "b"}},  // three lines end it: two and the head
        {1, 3, "LS-A", {"a", "b"}},
        {0, 3, "LS-B", {Listing[6]}},  // the next head too near: its own head stays
        {0, 1, "ls-B", {Listing[6]}},
        {0, 3, "MESSAGE LIST FROM", {"x", Listing[8], "m1"}},  // the last runs to the end
        {0, 1, "info", {Listing[0]}},
        {5, 1, "info", {Listing[0]}},  // the first entry skips nothing
        {0, 1, "LS-B=6", {Listing[6]}},
    };
    for (const TCase& c : cases) {
        Index.SetOfsBeg(c.OfsBeg);
        Index.SetOfsEnd(c.OfsEnd);
        EXPECT_EQ(Selected(c.Name), c.Lines) << c.Name.toStdString() << " " << c.OfsBeg << " " << c.OfsEnd;
    }
}

TEST_F(SimulationReport, SelectionNamesTheReportAndTheLineThreeAbove)
{
    Read(Listing);
    ASSERT_TRUE(Index.GetReport("LS-B"));
    EXPECT_EQ(Index.ReportName(), "Projet1");
    EXPECT_EQ(Index.InfoReport(), "b");
    ASSERT_TRUE(Index.GetReport("LS-A"));
    EXPECT_EQ(Index.InfoReport(), "");

    EXPECT_FALSE(Index.GetReport("SS-A"));
    EXPECT_FALSE(Index.GetReport("LS-A=2"));
    EXPECT_EQ(Index.ReportName(), "Bureau");  // a failed selection changes nothing
    EXPECT_EQ(Index.Report.Count(), 5);
}

TEST_F(SimulationReport, ListsTheEntriesOfAnId)
{
    Read({"x", "REPORT- LS-B A", "1", "REPORT- LS-C", "REPORT- ls-b B", "2", "3"});
    ASSERT_TRUE(Index.GetListe("LS-B"));
    EXPECT_EQ(Index.ListeRap.Lines(), (QStringList{"LS-B=1", "ls-b=4"}));
    EXPECT_EQ(Index.GetListeSL("ls-B").Lines(), Index.ListeRap.Lines());
    ASSERT_TRUE(Index.GetReport(1));
    EXPECT_EQ(Index.ReportName(), "B");
    EXPECT_EQ(Index.Report.Lines(), (QStringList{"REPORT- ls-b B", "2", "3"}));
    EXPECT_FALSE(Index.GetReport(2));
    EXPECT_FALSE(Index.GetReport(-1));
    Index.ListeRap.Delete(0);  // a list changed by hand is still searched
    ASSERT_TRUE(Index.GetReport(0));
    EXPECT_EQ(Index.ReportName(), "B");
    EXPECT_EQ(Index.NamesList[2], "LS-C");  // the head's last word

    // Unlike a failed GetReport, a failed GetListe empties its result.
    EXPECT_FALSE(Index.GetListe("SS-A"));
    EXPECT_TRUE(Index.ListeRap.IsEmpty());
    EXPECT_TRUE(Index.GetListeSL("SS-A").IsEmpty());
}

TEST_F(SimulationReport, NamesHourlyReportsByTheirDataFileAndPage)
{
    Read({"", "", "HOURLY DATA FILE 12 OF 3", "", "", "HOURLY REPORT- REPORT- HR1 BLOCK   PAGE  2 (CONT)",
          "1", "HOURLY REPORT- REPORT- HR2", "2"});
    // The tag "123" joins the two numbers of "12 OF 3". The text after PAGE follows it, or the
    // word PAGE itself when the head has none.
    EXPECT_EQ(Index.ReportsList.Lines(), (QStringList{"info=0", "HR1=5", "HR2=7"}));
    // The tag of the data file lasts until another one is named.
    EXPECT_EQ(Index.NamesList.Lines(), (QStringList{"info", "123 2 (CONT)", "123 PAGE"}));
}

TEST_F(SimulationReport, AListingOfOneLineOrWithoutHeadIsNotDefined)
{
    Read({});
    EXPECT_FALSE(Index.Defined());
    // One line is too few even when it holds a head: the entry is made, yet Defined stays false.
    // Two lines with a head are enough, as the last case shows.
    Read({"REPORT- PS-B"});
    EXPECT_FALSE(Index.Defined());
    EXPECT_EQ(Index.ReportsList.Count(), 1);
    Read({"no head", "at all"});
    EXPECT_FALSE(Index.Defined());
    EXPECT_TRUE(Index.ReportsList.IsEmpty());
    Read({"REPORT- PS-B", "1"});
    EXPECT_TRUE(Index.Defined());
}

TEST_F(SimulationReport, IndexingAgainStartsAnewAndClearingKeepsTheTitles)
{
    Read(Listing);
    Index.Execute();
    // Four entries and not eight: Execute drops the earlier index before building the new one.
    EXPECT_EQ(Index.ReportsList.Count(), 4);
    Index.GetReport("LS-A");
    Index.GetListe("LS-A");
    Index.Clear();
    for (const TStringList* list :
         {&Index.slFile, &Index.ReportsList, &Index.NamesList, &Index.ListeRap, &Index.Report})
        EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(Index.ReportName(), "");
    EXPECT_EQ(Index.Title.Count(), 5);
}

TEST_F(SimulationReport, HeadsOnEveryLineGiveReportsOfTheirOwnLine)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/hostile/doe2_listing_heads_on_every_line.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps every byte to one character, so the file's bytes all reach the index whatever
    // their values.
    Index.slFile.SetText(QString::fromLatin1(file.readAll()));
    Index.Execute();
    ASSERT_TRUE(Index.Defined());
    EXPECT_GT(Index.ReportsList.Count(), 1000);
    EXPECT_EQ(Index.NamesList.Count(), Index.ReportsList.Count());
    // With heads this close together, going back three lines from the next head ends before the
    // report starts, so just the head's own line remains.
    Index.SetOfsEnd(3);
    ASSERT_TRUE(Index.GetListe("X1"));
    ASSERT_TRUE(Index.GetReport(0));
    EXPECT_EQ(Index.Report.Count(), 1);
}

TEST_F(SimulationReport, AMillionHeadsCostOnlyTheirSize)
{
    QStringList lines;
    lines.reserve(1000001);
    lines << "start";
    // The ids R0 to R999 come round 1,000 times each. With the "info" entry for the first line
    // that makes 1,000,001 entries.
    for (int i = 0; i < 1000000; ++i)
        lines << QStringLiteral("REPORT- R%1").arg(i % 1000);
    Read(lines);
    ASSERT_EQ(Index.ReportsList.Count(), 1000001);
    ASSERT_TRUE(Index.GetListe("R999"));
    EXPECT_EQ(Index.ListeRap.Count(), 1000);
    // Position 999 is the last R999, from i = 999999, on the listing's final line, so its report
    // is that single line.
    ASSERT_TRUE(Index.GetReport(999));
    EXPECT_EQ(Index.Report.Lines(), QStringList{"REPORT- R999"});
}

}  // namespace
