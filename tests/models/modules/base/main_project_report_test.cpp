/*
 * Runs whole reports from projects to HTML text and checks the computed amounts together with the
 * layout. A test adds projects to Main through Project, and Build then sets the mode, executes and
 * returns the report as one string with CRLF between lines. The expectations are mostly searches
 * for complete cells made by Cell, so a wrong style, span or number format fails as surely as a
 * wrong amount. Analysis mode adds columns, support details and error rows, so several tests exist
 * for one mode only.
 */
#include "models/modules/base/main_project.h"

#include "models/modules/base/report_test_support.h"

#include <gtest/gtest.h>

namespace
{

// Rates of the report library: 0.10 $/kWh, cost shares 50 % and 25 %,
// support from 1 000 $, savings from 10 000 kWh.
class WholeReport : public TReportLibraryTest
{
protected:
    // Adds a project with one measure to Main. Autonomous projects also get the cost as type 0 of
    // their financial aid, because their support is limited by costs entered there.
    TOrvPmeCustomProject* Project(TOrvPmeProjectType TypeOf, int Kwh, int Reference, double Costs,
                                  const QString& Name = QStringLiteral("M"))
    {
        TOrvPmeCustomProject* project = Main.NewProject(TypeOf);
        project->NewMeasure(Name, QStringLiteral("C1"), Kwh, Reference)->SetCosts(Costs);
        if (project->IsAutonomous())
            project->FinancialAid()->SetCostsByType(0, Costs);
        return project;
    }

    // The mode is set before Execute and the text is read last, so the report reflects both. A
    // test that must act between these steps calls them itself.
    QString Build(bool Analysis)
    {
        Main.SetAnalysisMode(Analysis);
        Main.Execute();
        return Main.GetHtmlReportString();
    }

    // Text goes in as it stands, so callers pass user text already escaped. It is filled in last,
    // so a percent sign followed by a digit inside it is not taken for a placeholder.
    static QString Cell(const char* Class, int Span, const QString& Text)
    {
        return QStringLiteral("<td class=\"%1\" colspan=\"%2\">%3</td>")
            .arg(QLatin1String(Class))
            .arg(Span)
            .arg(Text);
    }
};

TEST_F(WholeReport, OneCompressedAirProjectInAnalysisModeHasEighteenColumnsAndASupportSpanOfThirteen)
{
    // The savings give 20 000 x 0.10 = 2 000 $ and the cost share gives 10 000 x 50 % = 5 000 $.
    // The lower amount is the one paid.
    Project(TOrvPmeProjectType::pptCompression, 20000, 80000, 10000);
    const QString report = Build(true);

    EXPECT_TRUE(report.contains(QStringLiteral("<table data-n1=\"18\"")));
    EXPECT_TRUE(report.contains(Cell("c", 2, QStringLiteral("T40"))));  // the costs column
    // The record: savings, ratio and costs as input values aligned right.
    EXPECT_TRUE(report.contains(Cell("s027", 2, QStringLiteral("20\u00A0000"))));
    // No second reference set: no ratio, a blank cell.
    EXPECT_TRUE(report.contains(Cell("s027", 2, QStringLiteral("&nbsp;"))));
    EXPECT_TRUE(report.contains(Cell("s027", 2, QStringLiteral("10\u00A0000,00"))));
    // Support: 2 000 $ from the savings, 5 000 $ from half of the costs.
    EXPECT_TRUE(report.contains(Cell("c", 13, QStringLiteral("T23"))));
    EXPECT_TRUE(report.contains(Cell("s008", 3, QStringLiteral("5\u00A0000,00 $"))));
    // Joining the two cells with the line end proves that they are neighbours. Their spans, 13 + 6
    // = 19, fill the 18 columns plus the title column.
    EXPECT_TRUE(report.contains(Cell("c", 13, QStringLiteral("T26")) + QStringLiteral("\r\n") +
                                Cell("s008", 6, QStringLiteral("2\u00A0000,00 $"))));
    EXPECT_FALSE(report.contains(Cell("c", 11, QStringLiteral("T26"))));
}

TEST_F(WholeReport, WithoutAnalysisModeOnlyTheMeasuresAndTheTotalSupportShow)
{
    Project(TOrvPmeProjectType::pptCompression, 20000, 80000, 10000);
    const QString report = Build(false);

    EXPECT_TRUE(report.contains(QStringLiteral("<table data-n1=\"8\"")));
    EXPECT_FALSE(report.contains(QStringLiteral("T28")));
    EXPECT_FALSE(report.contains(QStringLiteral("T23")));
    // Outside analysis mode the report must end with this two-column table, so nothing may follow
    // the total support.
    EXPECT_TRUE(report.endsWith(
        QStringLiteral("<table data-n1=\"2\" data-n3=\"2\">\r\n"
                       "<tr><td class=\"s020\" colspan=\"2\">T35</td></tr>\r\n<tr>\r\n") +
        Cell("c", 1, QStringLiteral("T5")) + QStringLiteral("\r\n") +
        Cell("s008", 1, QStringLiteral("2\u00A0000,00 $")) + QStringLiteral("\r\n</tr>\r\n</table>\r\n")));
}

TEST_F(WholeReport, RecordNumbersContinueAcrossTheProjectsOfAType)
{
    TOrvPmeCustomProject* first =
        Project(TOrvPmeProjectType::pptVent, 20000, 50000, 1000, QStringLiteral("A"));
    first->NewMeasure(QStringLiteral("B"), QStringLiteral("C2"), 1000, 5000);
    // The first project holds records 1 and 2, so this one must start at 3 although it is a
    // separate project.
    Project(TOrvPmeProjectType::pptVent, 3000, 9000, 500, QStringLiteral("C"));
    const QString report = Build(false);

    // The caption belongs to the type, so two ventilation projects share a single one.
    EXPECT_EQ(report.count(PmeProjectTypeCaption(TOrvPmeProjectType::pptVent)), 1);
    const qsizetype a =
        report.indexOf(Cell("c", 1, QStringLiteral("1")) + QStringLiteral("\r\n") + Cell("s017", 4, "A"));
    const qsizetype b =
        report.indexOf(Cell("c", 1, QStringLiteral("2")) + QStringLiteral("\r\n") + Cell("s017", 4, "B"));
    const qsizetype c =
        report.indexOf(Cell("c", 1, QStringLiteral("3")) + QStringLiteral("\r\n") + Cell("s017", 4, "C"));
    // indexOf gives -1 for a missing cell. Since a must be at least 0 and the order is strict, the
    // test also proves that b and c were found.
    EXPECT_TRUE(a >= 0 && a < b && b < c) << a << " " << b << " " << c;
    // The others' title and their summary, which two projects call for.
    EXPECT_TRUE(report.contains(QStringLiteral(">T30</td>")));
    EXPECT_TRUE(report.contains(QStringLiteral(">T30 - T21</td>")));
    // The summary adds the savings of both projects: 20 000 + 1 000 + 3 000 = 24 000.
    EXPECT_TRUE(report.contains(Cell("s028", 1, QStringLiteral("24\u00A0000"))));
}

TEST_F(WholeReport, InAnalysisModeATotalBelowTheMinimumSavingsIsReported)
{
    // Savings of 5 000 kWh stay below the library's minimum of 10 000, which produces the closing
    // message.
    Project(TOrvPmeProjectType::pptVent, 5000, 20000, 1000);
    const QString report = Build(true);
    EXPECT_TRUE(report.endsWith(
        QStringLiteral("<tr><td class=\"s032\" colspan=\"8\">T4 &lt; 10\u00A0000 kWh</td></tr>\r\n"
                       "</table>\r\n")))
        << qPrintable(report.right(200));
}

TEST_F(WholeReport, ProjectErrorsAreCountedAndListedInAnalysisMode)
{
    TOrvPmeCustomProject* project = Project(TOrvPmeProjectType::pptCompression, 20000, 80000, 10000);
    Main.SetAnalysisMode(true);
    Main.Execute();
    // The errors are added after Execute and before the text is made, so Build, which does both in
    // one go, cannot be used here.
    project->ListErrors().Add(QStringLiteral("Débit <absent>"));
    project->ListErrors().Add(QStringLiteral("Pression"));
    const QString report = Main.GetHtmlReportString();
    // The span of 19 is the project table's 18 columns plus its title column. The same count
    // appears again further down with a span of 8.
    EXPECT_EQ(report.count(QStringLiteral("<tr><td class=\"s032\" colspan=\"19\">2 erreurs</td></tr>")), 1);
    // Errors are numbered from 1, and their text is escaped like other user text.
    EXPECT_TRUE(report.contains(QStringLiteral(">1 : Débit &lt;absent&gt;</td>")));
    EXPECT_TRUE(report.contains(QStringLiteral(">2 : Pression</td>")));
    EXPECT_TRUE(report.contains(QStringLiteral("<tr><td class=\"s032\" colspan=\"8\">2 erreurs</td></tr>")));
}

TEST_F(WholeReport, LightingNamesItsMeasureColumnFromItsOwnStrings)
{
    Project(TOrvPmeProjectType::pptEclairage, 20000, 80000, 10000);
    const QString report = Build(false);
    // Lighting takes this heading from its own strings, L17, so the common heading T18 must not
    // appear as well.
    EXPECT_TRUE(report.contains(Cell("c", 4, QStringLiteral("L17"))));
    EXPECT_FALSE(report.contains(QStringLiteral(">T18<")));
}

TEST_F(WholeReport, TextsFromTheUserAreEscaped)
{
    TOrvPmeCustomProject* project =
        Project(TOrvPmeProjectType::pptVent, 20000, 50000, 1000, QStringLiteral("<script>alert(1)</script>"));
    project->EEEmeasures().GetItem(0)->Info().SetEquipment(QStringLiteral("Moteur \"A\" & <b>"));
    const QString report = Build(true);
    // The search covers the whole report, so each place that repeats the name or the equipment is
    // checked, not just the measure's own row.
    EXPECT_FALSE(report.contains(QStringLiteral("<script")));
    EXPECT_FALSE(report.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(report.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_TRUE(report.contains(QStringLiteral("Moteur &quot;A&quot; &amp; &lt;b&gt;")));
}

}  // namespace
