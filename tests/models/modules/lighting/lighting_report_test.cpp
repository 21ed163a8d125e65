/*
 * Checks the lighting report as HTML lines, from the table layout down to single cells, and once
 * as a page loaded in a browser. The fixture loads a library whose row template labels each row R
 * plus its number, so a test finds a row by label instead of by wording. A test creates a project,
 * adds zones, executes it and only then reads the lines; Cells and Texts pick the values of one
 * row out of them. The expected figures come from the test database and the zone defaults of the
 * support header, such as 20 lamps in luminaires of 2.
 */
#include "models/modules/lighting/lighting_project.h"

#include "models/modules/base/browser_test_support.h"
#include "models/modules/base/html_report_page.h"
#include "models/modules/lighting/lighting_test_support.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using enum TOrveclOptimizationMeasureType;

// Row template line k: "Rk=11" (a value row shown always, depth 1), except
// line 10 "R10=10" (a title), line 13 "R13=13" (depth 3), line 21 "R21=21"
// (analysis only) and line 103 "R103=11" (past the last row).
QString RowTemplate()
{
    QString rows;
    for (int k = 0; k <= 103; ++k) {
        // The tens digit sets when a row shows, 1 always and 2 in analysis mode only; the units
        // digit is the depth, with 0 for a title. Thus 13 is an always visible row at depth 3.
        const int code = k == 10 ? 10 : k == 13 ? 13 : k == 21 ? 21 : 11;
        rows += QStringLiteral("R%1=%2\n").arg(k).arg(code);
    }
    return rows;
}

// The report sections of the module base's report library (cells show their
// spans and style codes), and the lighting part of the test library with the
// row template.
QString ReportLibraryText(const QString& Database)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/models/report_library.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString main = QString::fromUtf8(file.readAll());
    const QString marker = QStringLiteral("{==ECL.varlib==}");
    QString lighting = TestLightingLibraryText(Database);
    // The lighting text begins with a MAIN section of its own. Cutting it at the marker leaves the
    // base library's sections as the only ones ahead of the ECL part.
    lighting = lighting.mid(lighting.indexOf(marker));
    // The template goes in front of the database section because the database text runs to the end
    // of the library.
    lighting.replace(QStringLiteral("[==DB.XML==]"), QStringLiteral("[==RAP.N==]\n") + RowTemplate() +
                                                          QStringLiteral("[==DB.XML==]"));
    return main.left(main.indexOf(marker)) + lighting;
}

class LightingReportTest : public TLightingModelTest
{
protected:
    // The base constructor has already installed the model and loaded the plain lighting library;
    // this second load puts the report library in its place. The base destructor clears it.
    LightingReportTest() { PmeLibrary().InitLibText(ReportLibraryText(TestLightingDatabaseText())); }

    static QStringList Lines(TOrvEclProject& project) { return project.GetHtmlReport().Lines(); }

    // The value cells of the first row labelled Rk, each as "class|text"
    // ("|text" for the header's centred cells); none when there is no such row.
    static QStringList Cells(const QStringList& lines, int k)
    {
        static const QRegularExpression cell(QStringLiteral("^<td class=\"([^\"]*)\" colspan=\"1\">(.*)</td>$"));
        // The label accepts one or more leading spaces, so a row is found at any depth. The
        // closing tag right after the number keeps R1 from matching R10.
        const QRegularExpression name(QStringLiteral("^<td class=\"n\" colspan=\"1\">(&nbsp;)+R%1</td>$").arg(k));
        QStringList cells;
        qsizetype i = 0;
        while (i < lines.size() && !name.match(lines.at(i)).hasMatch())
            ++i;
        // Starts after the label cell and stops at the end of the row. When the label was not
        // found, i is already past the end and the list stays empty.
        for (++i; i < lines.size() && lines.at(i) != QStringLiteral("</tr>"); ++i) {
            const QRegularExpressionMatch match = cell.match(lines.at(i));
            if (match.hasMatch())
                cells.append(match.captured(1) + u'|' + match.captured(2));
        }
        return cells;
    }

    // The texts of those cells.
    static QStringList Texts(const QStringList& lines, int k)
    {
        QStringList texts;
        // Cuts at the first bar only, so a bar inside the cell text is kept.
        for (const QString& c : Cells(lines, k))
            texts.append(c.mid(c.indexOf(u'|') + 1));
        return texts;
    }
};

TEST_F(LightingReportTest, OneZoneHasOneTableWithoutTotal)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project);
    project.Execute();
    const QStringList lines = Lines(project);
    EXPECT_EQ(lines.filter(QStringLiteral("<table")).size(), 1);
    // contains on a list compares whole lines, while filter above looks for a substring. L0 is the
    // heading of the total column, which a single zone does not get.
    EXPECT_FALSE(lines.contains(QStringLiteral("<td class=\"c\" colspan=\"1\">L0</td>")));
    EXPECT_EQ(Texts(lines, 0), QStringList{"Zone no 1"});
    // The non-breaking space between thousands and the decimal comma come from the French format
    // settings the base fixture holds for the whole test.
    EXPECT_EQ(Texts(lines, 3), QStringList{QStringLiteral("1\u00A0000,0")});
    EXPECT_EQ(Texts(lines, 12), QStringList{"T1 4pi"});
    EXPECT_EQ(Texts(lines, 91), QStringList{"390"});
    EXPECT_EQ(Texts(lines, 93), QStringList{QStringLiteral("2\u00A0080")});
    EXPECT_EQ(Texts(lines, 98), QStringList{"AAA0007"});
    EXPECT_EQ(Texts(lines, 99), QStringList{QStringLiteral("11\u00A0200,00")});
    EXPECT_EQ(Texts(lines, 103), QStringList{"&nbsp;"});  // past the last row
}

TEST_F(LightingReportTest, NineZonesMakeTablesOfEightAndOneWithTheTotalsOfAll)
{
    TOrvEclProject& project = NewLightingProject();
    for (int z = 0; z < 9; ++z)
        LightingInteriorZone(project);
    project.Execute();
    const QStringList lines = Lines(project);
    EXPECT_EQ(lines.filter(QStringLiteral("<table")).size(), 2);
    // One separator, before the second table.
    EXPECT_EQ(lines.filter(QStringLiteral("class=\"sep\"")).size(), 1);
    // Cells reads the first row with a given label, so the lines are cut at the last table to
    // reach the ninth zone and the totals.
    qsizetype second = lines.size() - 1;
    while (second > 0 && !lines.at(second).contains(QStringLiteral("<table")))
        --second;
    const QStringList last = lines.mid(second);
    EXPECT_TRUE(last.contains(QStringLiteral("<td class=\"c\" colspan=\"1\">9</td>")));
    EXPECT_TRUE(last.contains(QStringLiteral("<td class=\"c\" colspan=\"1\">L0</td>")));
    // The total covers the zones of both tables: 9 x 390 = 3510, not just the one zone shown
    // beside it. Likewise 9 x 10 = 90 in row 13.
    EXPECT_EQ(Texts(last, 91), QStringList({"390", QStringLiteral("3\u00A0510")}));
    EXPECT_EQ(Texts(last, 13), QStringList({"10", "90"}));
    EXPECT_EQ(Texts(lines, 0).size(), 8);  // the first table has no total
}

TEST_F(LightingReportTest, RowCodesGiveLevelAndDepth)
{
    TOrvEclProject& project = NewLightingProject();
    LightingInteriorZone(project);
    project.Execute();
    QStringList lines = Lines(project);
    // The title spans the label column and the single zone column, hence a colspan of 2.
    EXPECT_TRUE(lines.contains(QStringLiteral("<tr><td class=\"s020\" colspan=\"2\">R10</td></tr>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<td class=\"n\" colspan=\"1\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;R13</td>")));
    EXPECT_TRUE(Cells(lines, 21).isEmpty());
    Main.SetAnalysisMode(true);
    // The report is built again on each call, so the changed mode takes effect without another
    // Execute.
    lines = Lines(project);
    Main.SetAnalysisMode(false);
    EXPECT_EQ(Texts(lines, 21), QStringList{QStringLiteral("1\u00A0600")});  // lm/ft² before
    // Inputs up to row 80, the status aside; computed values after.
    EXPECT_EQ(Cells(lines, 0), QStringList{"s007|Zone no 1"});
    // Only the style class and the bar are compared, which leaves the value free. Row 1 is the
    // status, styled as computed although it stands before row 80.
    EXPECT_EQ(Cells(lines, 1).first().left(5), "s008|");
    EXPECT_EQ(Cells(lines, 82).first().left(5), "s008|");
}

TEST_F(LightingReportTest, ExitSignsShowNoLampCounts)
{
    TOrvEclProject& project = NewLightingProject();
    LightingZone(project, 400, TOrveclZoneType::ecztExitSigns, 12);
    project.Execute();
    const QStringList lines = Lines(project);
    for (int k : {14, 15, 26, 27})
        EXPECT_EQ(Texts(lines, k), QStringList{"&nbsp;"}) << k;
    // 12 lamps in luminaires of 2 make 6 luminaires.
    EXPECT_EQ(Texts(lines, 13), QStringList{"6"});
}

TEST_F(LightingReportTest, MeasuresAndDifferences)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = LightingInteriorZone(project);
    zone->LumiAfter().SetNumberOfLamps(24);
    TOrvEclOptimizationMeasure& twoLevels = *zone->Measures().FindByType(ecom2N);
    twoLevels.SetPourcentage(50);
    twoLevels.SetNumberOf(3);
    twoLevels.SetSelected(true);
    // LightingZone already ran the zone with 20 lamps on both lines, so it runs again with the new
    // inputs before the project does.
    zone->Execute();
    project.Execute();
    const QStringList lines = Lines(project);
    EXPECT_EQ(Texts(lines, 49), QStringList{"&nbsp;"});  // reflectors not selected
    EXPECT_EQ(Texts(lines, 62), QStringList{"X"});       // two-level lighting
    EXPECT_EQ(Texts(lines, 63), QStringList{"50,0"});
    EXPECT_EQ(Texts(lines, 41), QStringList{"+2"});    // 12 luminaires for 10
    EXPECT_EQ(Texts(lines, 43), QStringList{"-208"});  // 1872 - 2080 kWh
    // 1 800 000 / 1000 - 1 600 000 / 1000 = 1800 - 1600 = 200.
    EXPECT_EQ(Texts(lines, 47), QStringList{"+200"});  // 1 800 000 - 1 600 000 lm on 1000 ft²
}

TEST_F(LightingReportTest, NamesAndDescriptionAreEscaped)
{
    TOrvEclProject& project = NewLightingProject();
    project.SetDescription(QStringLiteral("Atelier & bureaux"));
    LightingInteriorZone(project)->SetName(QStringLiteral("<b>x</b>"));
    project.Execute();
    // Joined into one string, the report can be searched for fragments; on the list, contains
    // would need a complete line.
    const QString report = Lines(project).join(u'\n');
    EXPECT_TRUE(report.contains(QStringLiteral("Atelier &amp; bureaux")));
    EXPECT_TRUE(report.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_FALSE(report.contains(QStringLiteral("<b>x")));
}

TEST_F(LightingReportTest, TheReportOpensInABrowserAsAStandalonePage)
{
    const QString browser = Chromium();
    if (browser.isEmpty())
        GTEST_SKIP()
            << "chromium is not installed (tools/setup-deps installs it); the browser check is skipped";
    TOrvEclProject& project = NewLightingProject();
    project.SetDescription(QStringLiteral("Atelier & bureaux"));
    // If this were parsed as an element, the image would fail to load and its handler would leave
    // an attribute on the body, visible in the dumped DOM.
    LightingInteriorZone(project)->SetName(
        QStringLiteral("<img src=x onerror=\"document.body.setAttribute('data-x','pwned')\">"));
    project.Execute();

    // The directory is deleted when this object goes out of scope, so it must outlive the browser
    // run that reads the page.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("eclairage.html"));
    ASSERT_TRUE(SaveHtmlReportPage(page, HtmlReportPage(project.GetHtmlReport(), QStringLiteral("Éclairage"),
                                                        Main.HtmlReport().StyleSheet())));
    QString error;
    const QString dom = DumpDom(browser, page, dir.path(), error);
    ASSERT_FALSE(dom.isEmpty()) << qPrintable(error);
    EXPECT_TRUE(dom.contains(QStringLiteral("Atelier &amp; bureaux"))) << qPrintable(dom);
    EXPECT_TRUE(dom.contains(QStringLiteral("R13"))) << qPrintable(dom);
    // The zone name is text in its cell; the markup in it never ran.
    EXPECT_TRUE(dom.contains(QStringLiteral("&lt;img src=x onerror=")));
    EXPECT_EQ(dom.count(QStringLiteral("<img")), 0);
    // The escaped name also contains the word, but followed by an apostrophe. A double quote right
    // after it would appear only as the end of an attribute value set by the handler.
    EXPECT_FALSE(dom.contains(QStringLiteral("pwned\"")));
}

TEST_F(LightingReportTest, NoZoneNoTable)
{
    TOrvEclProject& project = NewLightingProject();
    EXPECT_TRUE(Lines(project).isEmpty());
}

TEST_F(LightingReportTest, AFigureBeyondThirtyTwoBitsShowsAMark)
{
    TOrvEclProject& project = NewLightingProject();
    // The lamp count itself still fits a 32-bit int, whose maximum is 2 147 483 647; it is the
    // figure in row 91 that goes beyond. Only that cell needs the mark, and the zone name still
    // prints.
    LightingInteriorZone(project, 2000000000);
    project.Execute();
    const QStringList lines = Lines(project);
    EXPECT_EQ(Texts(lines, 91), QStringList{"?"});
    EXPECT_EQ(Texts(lines, 0), QStringList{"Zone no 1"});
}

}  // namespace
