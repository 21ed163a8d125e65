/*
 * Pins the exact HTML fragments that the report object writes for cells, titles, rows and tables.
 * Each call appends to one shared list of lines, which Report() gives back as a single text, so
 * expectations depend on the order of calls. InitTable and InitValues set the column shape that
 * later calls use for their spans, and Clear empties the list between cases. The last test runs
 * without a loaded library to show what happens when the sections behind the cells are absent.
 */
#include "models/modules/base/html_report.h"

#include "framework/template/input_file.h"
#include "models/modules/base/report_test_support.h"

#include <gtest/gtest.h>

namespace
{

using HtmlReport = TReportLibraryTest;

// The last digit of the style tells input (7) from other values (8). The middle digit follows the
// alignment, but not in order: 0 gives 1, 1 gives 0 and 2 gives 2.
TEST_F(HtmlReport, ValueCellsTakeTheirStyleFromInputAndAlignment)
{
    struct Case
    {
        bool Input;
        int Align;
        const char* Style;
    };
    for (const Case& c : {Case{true, 0, "017"}, Case{true, 1, "007"}, Case{true, 2, "027"},
                          Case{false, 0, "018"}, Case{false, 1, "008"}, Case{false, 2, "028"}}) {
        // Lines add up across calls, so without this the second case would also see the first
        // one's cell.
        Html.Clear();
        Html.DispValue(QStringLiteral("x"), c.Input, 3, c.Align);
        EXPECT_EQ(Report(),
                  QStringLiteral("<td class=\"s%1\" colspan=\"3\">x</td>").arg(QLatin1String(c.Style)))
            << c.Input << " " << c.Align;
    }
}

TEST_F(HtmlReport, EmptyValuesAreBlankCells)
{
    Html.DispValue(QString());
    // The flag after the decimals asks for zero to be shown as blank. The integer overload on the
    // next line takes the same flag but no decimals.
    Html.DispValue(0.0, 2, true, false, 1, 1);
    Html.DispValue(0, true, false, 1, 1);
    Html.DispCenterValue(QString(), 2);
    EXPECT_EQ(Report(), "<td class=\"s008\" colspan=\"1\">&nbsp;</td>\n"
                        "<td class=\"s008\" colspan=\"1\">&nbsp;</td>\n"
                        "<td class=\"s008\" colspan=\"1\">&nbsp;</td>\n"
                        "<td class=\"c\" colspan=\"2\">&nbsp;</td>");
}

TEST_F(HtmlReport, NumbersUseTheUserSettings)
{
    Html.DispValue(1234.5, 2, true, true, 1, 2);
    // With the blank-zero flag off, zero is written with its one decimal, as 0,0.
    Html.DispValue(0.0, 1, false, true, 1, 2);
    Html.DispValue(-7, true, true, 1, 2);
    EXPECT_EQ(Report(), QString::fromUtf8("<td class=\"s027\" colspan=\"1\">1\u00A0234,50</td>\n"
                                          "<td class=\"s027\" colspan=\"1\">0,0</td>\n"
                                          "<td class=\"s027\" colspan=\"1\">-7</td>"));
}

TEST_F(HtmlReport, TableShapeCountsTitleUnitsAndTotalColumns)
{
    // The three flags stand for the title, units and total columns. data-n3 adds one for each flag
    // set: 8 + 1 = 9, 8 + 3 = 11 and 3 + 0 = 3. data-n1 leaves the title column out, so the first
    // table keeps 8.
    Html.InitTable(8, true, false, false, 160, 0, 88, 1, 1);
    Html.InitTable(8, true, true, true, 160, 40, 88, 1, 1);
    Html.InitTable(3, false, false, false, 160, 0, 88, 1, 1);
    EXPECT_EQ(Report(), "<table data-n1=\"8\" data-n3=\"9\">\n"
                        "<table data-n1=\"9\" data-n3=\"11\">\n"
                        "<table data-n1=\"3\" data-n3=\"3\">");
    // Each InitTable replaces the shape before it, so the getters answer for the third call.
    EXPECT_FALSE(Html.HaveTitle());
    EXPECT_FALSE(Html.HaveUnits());
    EXPECT_EQ(Html.ColCount(), 3);
}

TEST_F(HtmlReport, TitleLevelsGiveTheirStyles)
{
    // InitValues sets the shape without writing a table tag, which is why the expected text starts
    // with a row. The title rows then span the 3 columns.
    Html.InitValues(3, false, false, false, 160, 0, 88, 1, 1);
    Html.DispTitle(QStringLiteral("A"), 0);
    // Level 0 gives style 020 and level 12 gives 032, the same style as the error counts below.
    Html.DispTitle(QStringLiteral("B"), 12);
    Html.DispErrors(1);
    Html.DispErrors(2);
    Html.DispSubTitle(QStringLiteral("C"));
    EXPECT_EQ(Report(), "<tr><td class=\"s020\" colspan=\"3\">A</td></tr>\n"
                        "<tr><td class=\"s032\" colspan=\"3\">B</td></tr>\n"
                        "<tr><td class=\"s032\" colspan=\"3\">1 erreur</td></tr>\n"
                        "<tr><td class=\"s032\" colspan=\"3\">2 erreurs</td></tr>\n"
                        "<tr><td class=\"sub\">C</td></tr>");
}

TEST_F(HtmlReport, NameAndUnitCells)
{
    struct Case
    {
        bool Units;
        const char* NameU;
        const char* Expected;
    };
    // With a units column the name spans 2 and the unit 1. When the text has no unit, the name
    // takes over that column, 2 + 1 = 3. Without a units column the unit is dropped and the name
    // keeps its 2.
    for (const Case& c : {
             Case{true, "Puissance=kW",
                  "<td class=\"n\" colspan=\"2\">Puissance</td>\n<td class=\"c\" colspan=\"1\">kW</td>"},
             Case{true, "Puissance=", "<td class=\"n\" colspan=\"3\">Puissance</td>"},
             Case{false, "Puissance=kW", "<td class=\"n\" colspan=\"2\">Puissance</td>"},
         }) {
        Html.Clear();
        Html.InitValues(4, true, c.Units, false, 160, 40, 88, 1, 1);
        Html.DispNameUnit(QString::fromUtf8(c.NameU), 2);
        EXPECT_EQ(Report(), QString::fromUtf8(c.Expected)) << c.NameU << " units " << c.Units;
    }
}

TEST_F(HtmlReport, FmtNameUnitWritesTheUnitInBrackets)
{
    // The text is split at the first equals sign, so a=b=c has the unit b=c. Outer spaces and the
    // quotes around the name are removed, and a blank unit leaves no brackets.
    const std::pair<const char*, const char*> cases[] = {
        {"Puissance=kW", "Puissance [kW]"},
        {" \"Débit d'air\" = m3/h ", "Débit d'air [m3/h]"},
        {"Nom=  ", "Nom"},
        {"Nom", "Nom"},
        {"a=b=c", "a [b=c]"},
    };
    for (const auto& [nameU, expected] : cases)
        EXPECT_EQ(TOrvPmeHtmlReport::FmtNameUnit(QString::fromUtf8(nameU)), QString::fromUtf8(expected))
            << nameU;
    Html.DispCenterValue(QStringLiteral("Puissance=kW"), 2, true);
    EXPECT_EQ(Report(), "<td class=\"c\" colspan=\"2\">Puissance [kW]</td>");
}

TEST_F(HtmlReport, ASectionNumberPastTheLastSetsTheNameOnly)
{
    // Section 33 is the last one that writes a row. Numbers outside the range, negative ones
    // included, write nothing but still store the name under NOM, where the later call wins.
    Html.DispSection(34, QStringLiteral("x"));
    Html.DispSection(-1, QStringLiteral("y"));
    EXPECT_TRUE(Html.GetLines().IsEmpty());
    QString name;
    ASSERT_TRUE(Html.Engine().ListVal.Find(QStringLiteral("NOM"), name));
    EXPECT_EQ(name, "y");
    // An empty name becomes a no-break space, so the row still has content.
    Html.DispSection(33, QString());
    EXPECT_EQ(Report(), "<tr><td class=\"sub\">&nbsp;</td></tr>");
}

TEST_F(HtmlReport, RowsOfItemsPairsAndSeparators)
{
    Html.InitValues(3, true, false, true, 160, 0, 88, 1, 1);
    // The last argument is the first number: three items from 4 give 4, 5 and 6. The Total cell
    // follows because the total column is on.
    Html.DispItemsLine(QStringLiteral("Zone="), 3, QStringLiteral("Total"), 4);
    Html.DispDualLine(QStringLiteral("Nom"), QStringLiteral("Valeur"), true);
    Html.DispLine(2);
    // A span of zero writes no cell, so three spans give two cells.
    Html.DispEmpty({2, 0, 1});
    Html.DispSpace();
    EXPECT_EQ(Report(),
              "<tr>\n<td class=\"n\" colspan=\"1\">Zone</td>\n"
              "<td class=\"c\" colspan=\"1\">4</td>\n<td class=\"c\" colspan=\"1\">5</td>\n"
              "<td class=\"c\" colspan=\"1\">6</td>\n<td class=\"c\" colspan=\"1\">Total</td>\n</tr>\n"
              "<tr>\n<td class=\"n\" colspan=\"1\">Nom</td>\n"
              "<td class=\"s007\" colspan=\"1\">Valeur</td>\n</tr>\n"
              "<tr>\n<td class=\"sep\"></td>\n</tr>\n<tr>\n<td class=\"sep\"></td>\n</tr>\n"
              "<td class=\"e\" colspan=\"2\">&nbsp;</td>\n<td class=\"e\" colspan=\"1\">&nbsp;</td>\n"
              "&nbsp;");
}

TEST_F(HtmlReport, UserTextIsEscapedAndOnlyMarkupPassesAsItStands)
{
    Html.addTitle(QStringLiteral("<b>Usine</b>"));
    Html.InitTable(2, true, false, false, 160, 0, 88, 1, 1);
    Html.DispName(QStringLiteral("<script>alert('x')</script>"), 1);
    // A carriage return and line feed pair counts as one line break, not two.
    Html.DispValue(QStringLiteral("A & B\r\nC"));
    // Markup protects only its own text from escaping; the plain string joined to it is still
    // escaped.
    Html.DispValue(TOrvHtmlText::Markup(QStringLiteral("&nbsp;&nbsp;")) + QStringLiteral("<i>"));
    // The quotes around the name go before escaping, and the unit is left out because this table
    // has no units column.
    Html.DispNameUnit(QStringLiteral("\"<x>\"=<kW>"), 1);
    EXPECT_EQ(Report(), "<h2>&lt;b&gt;Usine&lt;/b&gt;</h2><table data-n1=\"2\" data-n3=\"3\">\n"
                        "<td class=\"n\" colspan=\"1\">&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;</td>\n"
                        "<td class=\"s008\" colspan=\"1\">A &amp; B<br>C</td>\n"
                        "<td class=\"s008\" colspan=\"1\">&nbsp;&nbsp;&lt;i&gt;</td>\n"
                        "<td class=\"n\" colspan=\"1\">&lt;x&gt;</td>");
}

TEST_F(HtmlReport, TheTitleOpensTheFirstTableOnlyAndClearStartsAnew)
{
    Html.addTitle(QStringLiteral("Projet"));
    // addTitle keeps the title until the next table opens, and it is then written on the same line
    // as the table tag. The second InitTable finds none left.
    Html.InitTable(2, true, false, false, 160, 0, 88, 1, 1);
    Html.EndTable();
    Html.InitTable(2, true, false, false, 160, 0, 88, 1, 1);
    EXPECT_EQ(Report(), "<h2>Projet</h2><table data-n1=\"2\" data-n3=\"3\">\n</table>\n"
                        "<table data-n1=\"2\" data-n3=\"3\">");
    Html.Clear();
    EXPECT_TRUE(Html.GetLines().IsEmpty());
}

TEST(HtmlReportWithoutLibrary, MissingSectionsShowAsSuch)
{
    // The library is shared by the whole program, so it is emptied here in case an earlier test
    // left something in it.
    PmeLibrary().Clear();
    TOrvPmeMainProject main;
    TOrvPmeHtmlReport& html = main.HtmlReport();
    html.InitVar();
    EXPECT_EQ(html.HtmlSection(7), "Section \"RAP.7\" ??? ***");
    EXPECT_TRUE(html.StyleSheet().isEmpty());
    // The cell is built from section 7. With that section missing, its message stands in the
    // report in place of the value.
    html.DispValue(QStringLiteral("v"));
    EXPECT_EQ(html.GetLines().Lines(), QStringList{"Section \"RAP.7\" ??? ***"});
}

}  // namespace
