/*
 * Checks the compressed-air report by turning its HTML into short text rows and comparing them
 * with tables written out by hand. Each test fills the project with audit data and selected
 * measures, runs the calculation, then renders the report and picks the rows that start at a known
 * title. Small builders assemble the expected rows, so both sides use the same cell notation and
 * 13-column layout. The order matters: inputs and the analysis mode are set before the run, and
 * the report is read after it. The last tests check column widths, escaping and the page as a
 * browser loads it.
 */
#include "models/modules/compressed_air/cmp_project.h"

#include "framework/base/html_text.h"
#include "models/modules/base/browser_test_support.h"
#include "models/modules/base/html_report_page.h"
#include "models/modules/compressed_air/cmp_test_support.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using enum TOrvcmpEquipmentConnection;

// A no-break space, so an expected number typed with an ordinary space would not match the report.
constexpr QChar kThousands = u'\u00A0';

// The report's tables as text, one entry per row. A row lists its cells,
// separated by " | ": "n:" a name, "c:" a centred text, "i:" an input value,
// "v:" a computed value, "_" an empty cell, each followed by "*k" when it
// spans k > 1 columns. A title row is "T" + its level + ":" + its text, a
// subtitle "S:" + its text; "[table" and "table]" mark a table's ends.
class CmpReport : public TCmpProjectTest
{
protected:
    // Renders from the project's present state without running the calculation. A test that
    // changes a figure's input has to call Rows() or Main's Run() path first, while calling this
    // alone shows what rendering does by itself.
    QStringList Html() { return Project->GetHtmlReport().Lines(); }

    // Sets the mode, runs the project and parses a fresh report. Every call recalculates, so a
    // test can change the project between two calls and compare the results. The mode stays set on
    // Main afterwards.
    QStringList Rows(bool analysis = true)
    {
        Main.SetAnalysisMode(analysis);
        Run();
        return RowsOf(Html());
    }

    // Works as a small line-by-line state machine. A line "<tr>" empties the cell list, each cell
    // line adds one token, and "</tr>" joins them into one entry. Titles and subtitles hold their
    // whole row on one line and are added at once. Lines that fit no pattern are dropped without
    // an error, such as the closing "&nbsp;", so a cell written in another form shows up as a
    // token missing from its row.
    static QStringList RowsOf(const QStringList& lines)
    {
        // Anchored at both ends: a cell has to fill its line and carry class before colspan,
        // otherwise it is not seen at all.
        static const QRegularExpression cell(
            QStringLiteral("^<td class=\"([^\"]+)\" colspan=\"(\\d+)\">(.*)</td>$"));
        // Titles carry a class "s0" plus a number and span all 13 columns. The leading "<tr>" sets
        // them apart from ordinary cells, whose lines start at "<td".
        static const QRegularExpression title(
            QStringLiteral("^<tr><td class=\"s0(\\d+)\" colspan=\"13\">(.*)</td></tr>$"));
        static const QRegularExpression subTitle(QStringLiteral("^<tr><td class=\"sub\">(.*)</td></tr>$"));
        QStringList rows;
        QStringList cells;
        for (const QString& line : lines) {
            // A search inside the line, not an equality test, because the first table tag carries
            // attributes and shares its line with the report's heading.
            if (line.contains(QStringLiteral("<table"))) {
                rows.append(QStringLiteral("[table"));
            } else if (line == QStringLiteral("</table>")) {
                rows.append(QStringLiteral("table]"));
            } else if (line == QStringLiteral("<tr>")) {
                cells.clear();
            } else if (line == QStringLiteral("</tr>")) {
                rows.append(cells.join(QStringLiteral(" | ")));
            } else if (const auto m = title.match(line); m.hasMatch()) {
                // The class number less 20 is the level: "s020" gives T0, "s022" gives T2, and
                // "s032" gives T12, the level of the error count.
                rows.append(u'T' + QString::number(m.captured(1).toInt() - 20) + u':' + m.captured(2));
            } else if (const auto s = subTitle.match(line); s.hasMatch()) {
                rows.append(QStringLiteral("S:") + s.captured(1));
            } else if (const auto c = cell.match(line); c.hasMatch()) {
                const QString kind = c.captured(1);
                // A lone "&nbsp;" stands for no text, so a computed cell without a value becomes
                // "v:", or "v:*2" when it spans two columns.
                QString text = c.captured(3) == QStringLiteral("&nbsp;") ? QString() : c.captured(3);
                QString token = kind == QStringLiteral("n")      ? QStringLiteral("n:") + text
                                : kind == QStringLiteral("c")    ? QStringLiteral("c:") + text
                                : kind == QStringLiteral("s007") ? QStringLiteral("i:") + text
                                : kind == QStringLiteral("s008") ? QStringLiteral("v:") + text
                                : kind == QStringLiteral("e")    ? QStringLiteral("_")
                                                                 : kind + u':' + text;
                // A span of 1 is left out to keep the expected rows short. A class not listed
                // above keeps its own name as prefix, so an unexpected style makes the comparison
                // fail instead of passing unnoticed.
                if (c.captured(2) != QStringLiteral("1"))
                    token += u'*' + c.captured(2);
                cells.append(token);
            }
        }
        return rows;
    }

    // The rows from the one that starts with `first`, `count` of them.
    static QStringList From(const QStringList& rows, const QString& first, int count)
    {
        // Matches a whole row, not a prefix, and takes the first one found. Titles such as
        // "T2:Scénario plus efficace" can occur once per measure, so a test with several measures
        // has to narrow the rows first. A missing row gives an empty list, and a count past the
        // end gives a shorter one; callers that index the result have to allow for that.
        const qsizetype at = rows.indexOf(first);
        return at < 0 ? QStringList() : rows.mid(at, count);
    }

    static QString Thousands(const char* text) { return QString::fromUtf8(text).replace(u' ', kThousands); }

    TOrvcmpCustomMeasure& Select(TOrvcmpMeasureType type)
    {
        // The reference points into the project's own list, so later setters act on the measure
        // that the report will show. Selection adds up: measures selected earlier in a test remain
        // selected.
        TOrvcmpCustomMeasure& measure = *Project->Measures().Measure(type);
        measure.SetSelected(true);
        return measure;
    }
};

// Cells and rows of the expected tables. "'" in a number stands for the
// French thousands separator.
QString Fr(QString text)
{
    // Replaces every apostrophe, not just those between digits. Text with a real apostrophe
    // therefore has to be written in its escaped form "&#39;", which is also how the report holds
    // it.
    return text.replace(u'\'', kThousands);
}

// Gives an empty string for n of zero or less, which Row() then leaves out.
QString Repeat(const QString& token, int n)
{
    QStringList cells;
    for (int i = 0; i < n; ++i)
        cells.append(token);
    return cells.join(QStringLiteral(" | "));
}

// A part may hold one cell or several already joined by " | ", so rows can be built from repeated
// blocks. Empty parts are skipped, so they add no stray separator; a blank cell has to be given as
// "_".
QString Row(std::initializer_list<QString> parts)
{
    QStringList cells;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            cells.append(part);
    }
    return Fr(cells.join(QStringLiteral(" | ")));
}

const QString E = QStringLiteral("_");

// A row over the ten periods of which the first five are shown.
QString FivePeriods(const QString& head, const QString& cell, const QString& total)
{
    // The widths add up to 13 when the head covers two columns: 2 + 5 shown periods + 5 blanks + 1
    // total. Pass "_" as the total where the row has none.
    return Row({head, Repeat(cell, 5), Repeat(E, 5), total});
}

// A row of one value over two columns.
QString Single(const QString& head, const QString& value)
{
    // Again 13 columns: a head of two, the value over two and nine blanks.
    return Row({head, value + QStringLiteral("*2"), Repeat(E, 9)});
}

// Built without Row(), as it has no number to format. Its name cell spans two columns, followed by
// ten periods and the total column.
const QString ItemsHeader =
    QStringLiteral("n:Air 3*2 | c:1 | c:2 | c:3 | c:4 | c:5 | c:6 | c:7 | c:8 | c:9 | c:10 | c:Air 9");

TEST_F(CmpReport, NothingSelectedLeavesTheTitleAndAnEmptyTableAndADescriptionIsASubtitle)
{
    Main.SetAnalysisMode(true);
    Run();
    const QString table = QStringLiteral("<table data-n1=\"11\" data-n3=\"13\">");
    // The heading and the table tag share the first line, so the whole report is three lines when
    // no measure is selected.
    EXPECT_EQ(Html(), QStringList({QStringLiteral("<h2>") + HtmlEscaped(Project->ShortName()) +
                                       QStringLiteral("</h2>") + table,
                                   QStringLiteral("</table>"), QStringLiteral("&nbsp;")}));

    // No new run is needed: the description is read when the report is rendered. It contains "&"
    // and angle brackets to show that the subtitle is escaped.
    Project->SetDescription(QStringLiteral("Usine A & B <nord>"));
    EXPECT_EQ(Html().mid(1, 2), QStringList({QStringLiteral("<tr><td class=\"sub\">Usine A &amp; B "
                                                            "&lt;nord&gt;</td></tr>"),
                                             QStringLiteral("</table>")}));
}

TEST_F(CmpReport, TheAuditShowsItsPeriodsTotalsPressureAndNominalFlowOnlyWhenAMeasureNeedsIt)
{
    FillAudit();
    Select(TOrvcmpMeasureType::cmtNewAirValve);
    // The drain measure alone does not bring in the audit, even though the audit is filled.
    // Selecting the large compressor below, in addition to the drains, does.
    EXPECT_FALSE(Rows().join(u'\n').contains(QStringLiteral("Audit d&#39;air")));

    Select(TOrvcmpMeasureType::cmtNewCompressor);
    // Eight rows take in the end of the audit's table and the start of the next, which shows that
    // the audit has a table to itself. Flow is averaged and hours are summed: five periods of 100
    // cfm and 1 000 h give 100,0 and 5 000. The load is 100 of the nominal 200 cfm, hence 50,0.
    EXPECT_EQ(
        From(Rows(), QStringLiteral("T0:Audit d&#39;air (AA)"), 8),
        QStringList({
            QStringLiteral("T0:Audit d&#39;air (AA)"),
            ItemsHeader,
            FivePeriods(QStringLiteral("n:Air 4 | c:cfm"), QStringLiteral("i:100"),
                        QStringLiteral("v:100,0")),
            FivePeriods(QStringLiteral("n:Air 5 | c:h"), QStringLiteral("i:1'000"),
                        QStringLiteral("v:5'000")),
            FivePeriods(QStringLiteral("n:Air 6*2"), QStringLiteral("v:50,0"), QStringLiteral("v:50,0")),
            QStringLiteral("n:Air 7 | c:psi | i:110,0*2 | _ | n:Air 8*4 | c:cfm | i:200,0*2 | _"),
            QStringLiteral("table]"),
            QStringLiteral("[table"),
        }));
}

TEST_F(CmpReport, AMeasuresMessagesFollowItsTitleBeforeAnyRowAndTheReportChangesNothing)
{
    // Only the selection is made and no input is entered, so that the run produces validation
    // messages.
    TOrvcmpCustomMeasure& drains = Select(TOrvcmpMeasureType::cmtNewAirValve);
    const QStringList rows = Rows();
    const TOrvcmpMsgValidationList& messages = drains.ErrorsList();
    // The new drains, the working periods and the drain lines are all missing.
    ASSERT_EQ(messages.Count(), 3);
    const QString title = QStringLiteral("T0:Texte 11 no 5 : Purgeurs sans perte d&#39;air");
    QStringList expected = {title, QStringLiteral("S:") + HtmlEscaped(drains.Name()),
                            QStringLiteral("T12:3 erreurs")};
    // The expected texts come from the measure's own list, so the test fixes their order, level
    // and escaping but not their wording.
    for (int i = 0; i < messages.Count(); ++i)
        expected.append(QStringLiteral("T5:") + HtmlEscaped(messages.Strings(i)));
    // No equipment part: the figures start at once.
    expected.append(QStringLiteral("T2:Scénario plus efficace"));
    EXPECT_EQ(From(rows, title, static_cast<int>(expected.size())), expected);
    // Reading the figures again neither adds messages nor moves a figure.
    const QStringList again = RowsOf(Html());
    // The second report comes from Html(), not Rows(). A new run in between could rebuild the
    // messages and figures and so hide a change made by the rendering itself.
    EXPECT_EQ(again, rows);
    EXPECT_EQ(messages.Count(), 3);
}

// CMP0 over the five audit periods of 100 cfm and 1 000 h (audit at the
// nominal 100 psi), keeping a 100 cfm compressor that takes 20 cfm of each
// period: 80 cfm left to a 200 cfm variable-speed compressor, 40 % load,
// 26.125 kW/100 cfm by the table (20 900 kWh a period) against the entered
// 20 kW/100 cfm (16 000 kWh).
class CmpReportVariableSpeed : public CmpReport
{
protected:
    // The body can already use Measure although it is declared further down: base classes and
    // member initializers are complete before a constructor's body starts.
    CmpReportVariableSpeed()
    {
        FillAudit();
        // After FillAudit() the audit's pressure is 110 psi, as the audit table above shows, so
        // this value has to be set after that call.
        Project->AirAudit().SetDischargePressure(100);
        Measure.SetDischargePressure(100);
        // The report tables show what the numbers mean: the last two are power in hp and flow in
        // cfm. The first is the volume in gal, used by the storage tests and zero here.
        Measure.Equipments().AddItem(QStringLiteral("K1"), 0, 100, 150);
        Measure.Equipments().AddItem(QStringLiteral("K2"), 0, 50, 100);
        Measure.EquipmentsToKeep().AddItem(QStringLiteral("K2"), 0, 50, 100);
        Measure.EquipmentNew().SetName(QStringLiteral("VSD"));
        Measure.EquipmentNew().SetPhp(100);
        Measure.EquipmentNew().SetFlow(200);
        for (int i = 0; i < 5; ++i) {
            // The flow and consumption setters used here are reached through the measure's own
            // period type. The cast is unchecked and relies on this measure holding periods of
            // that type.
            auto* period = static_cast<TOrvCmpAirFlowItemMeasure1*>(Measure.FlowsItems().Period(i));
            period->SetConstantSpeedCompressorAirFlow(20);
            period->SetOptimizedSpecificConsumption(20);
        }
    }

    // Selecting the measure here means every test of this fixture starts with it selected. The
    // unchecked cast depends on cmtNewCompressor being a TOrvcmpMeasure1, so the enum value and
    // the type have to change together.
    TOrvcmpMeasure1& Measure = static_cast<TOrvcmpMeasure1&>(Select(TOrvcmpMeasureType::cmtNewCompressor));
};

TEST_F(CmpReportVariableSpeed, ShowsTheEquipmentSidesAndEveryRowOfTheCalculationInAnalysis)
{
    const QString title = QStringLiteral("T0:Texte 11 no 1 : Compresseur EFV &gt; 200 hp");
    const QString units = QStringLiteral("c:Air 33 [hp] | c:Air 34 [cfm]*2");
    const QString noItem = QStringLiteral("_ | _ | _*2");
    const QString between = QStringLiteral("_ | _");
    // The two sides share their rows. On the right come five slots for kept machines, their
    // subtotal, a heading and the new machine, eight rows in all, and the existing list on the
    // left is padded to match. Totals are 100 + 50 = 150 hp and 150 + 100 = 250 cfm before, 50 +
    // 100 = 150 hp and 100 + 200 = 300 cfm after. The saving is 20 900 - 16 000 = 4 900 kWh a
    // period, and 24 500 of 104 500 kWh is 23,4 %.
    const QStringList expected = {
        title,
        QStringLiteral("S:") + HtmlEscaped(Measure.Name()),
        QStringLiteral("T2:Air 30"),
        QStringLiteral("c:Air 31*4 | _ | _ | c:Air 32*7"),
        Row({QStringLiteral("n:Compresseurs existants"), units, between,
             QStringLiteral("n:Compresseurs conservés*4"), units}),
        Row({QStringLiteral("i:K1 | i:100,0 | i:150,0*2"), between,
             QStringLiteral("i:K2*4 | i:50,0 | i:100,0*2")}),
        Row({QStringLiteral("i:K2 | i:50,0 | i:100,0*2"), between, QStringLiteral("_*4 | _ | _*2")}),
        Row({noItem, between, QStringLiteral("_*4 | _ | _*2")}),
        Row({noItem, between, QStringLiteral("_*4 | _ | _*2")}),
        Row({noItem, between, QStringLiteral("_*4 | _ | _*2")}),
        Row({noItem, between, QStringLiteral("n:Air 35*4 | v:50,0 | v:100,0*2")}),
        Row({noItem, between, QStringLiteral("n:Nouveau compresseur*4"), units}),
        Row({noItem, between, QStringLiteral("i:VSD*4 | i:100,0 | i:200,0*2")}),
        Row({QStringLiteral("n:Air 36 | v:150,0 | v:250,0*2"), between,
             QStringLiteral("n:Air 36*4 | v:150,0 | v:300,0*2")}),
        QStringLiteral("T2:Scénario plus efficace"),
        ItemsHeader,
        FivePeriods(QStringLiteral("n:Air 10*2"), QStringLiteral("i:20"), E),
        FivePeriods(QStringLiteral("n:Air 11*2"), QStringLiteral("v:80,0"), QStringLiteral("v:80,0")),
        FivePeriods(QStringLiteral("n:Air 12*2"), QStringLiteral("v:1'000"), QStringLiteral("v:5'000")),
        FivePeriods(QStringLiteral("n:Air 13*2"), QStringLiteral("v:40,0"), QStringLiteral("v:40,0")),
        FivePeriods(QStringLiteral("n:Air 14*2"), QStringLiteral("i:20,0"), QStringLiteral("v:20,0")),
        Row({QStringLiteral("n:Air 15*2 | i:100,0"), Repeat(E, 10)}),
        ItemsHeader,
        FivePeriods(QStringLiteral("n:Air 16*2"), QStringLiteral("v:16'000"), QStringLiteral("v:80'000")),
        QStringLiteral("T2:") + HtmlEscaped(Measure.RefScen()),
        ItemsHeader,
        FivePeriods(QStringLiteral("n:Air 17*2"), QStringLiteral("v:26,1"), E),
        FivePeriods(QStringLiteral("n:Air 18*2"), QStringLiteral("v:20'900"), QStringLiteral("v:104'500")),
        QStringLiteral("T2:Texte 12"),
        ItemsHeader,
        FivePeriods(QStringLiteral("n:Air 19*2"), QStringLiteral("v:4'900"), QStringLiteral("v:24'500")),
        Single(QStringLiteral("n:Air 20*2"), QStringLiteral("v:23,4")),
        QStringLiteral("table]"),
    };
    // Taking exactly as many rows as expected, the last being "table]", also proves that nothing
    // follows the percentage in this table.
    EXPECT_EQ(From(Rows(true), title, static_cast<int>(expected.size())), expected);

    // Without the analysis the figures stop at the proposed pressure.
    const QStringList plain = From(Rows(false), title, 23);
    // The size is asserted first because at() must not be called past the end of a shorter list.
    ASSERT_EQ(plain.size(), 23);
    // Index 21 is the pressure row "Air 15", the last one kept without the analysis. Adding or
    // removing an expected row above it shifts this index and the count of 23.
    EXPECT_EQ(plain.at(21), expected.at(21));
    EXPECT_EQ(plain.at(22), QStringLiteral("table]"));
}

TEST_F(CmpReportVariableSpeed, ANewInstallationHasNoConstantSpeedRow)
{
    // Finding the row first proves that the text searched for is the right one; otherwise the
    // check for its absence could pass because of a typing error.
    EXPECT_TRUE(Rows().join(u'\n').contains(QStringLiteral("n:Air 10*2")));
    // Both lists have to be emptied before the measure counts as a new installation here.
    Measure.Equipments().Clear();
    Measure.EquipmentsToKeep().Clear();
    ASSERT_TRUE(Measure.IsNewInstallation());
    const QStringList rows = Rows();
    EXPECT_FALSE(rows.join(u'\n').contains(QStringLiteral("n:Air 10*2")));
    // After the title and the column header, index 2 is the first row of figures. The 13
    // characters kept are exactly the label and its separator, so the values do not matter.
    EXPECT_EQ(From(rows, QStringLiteral("T2:Scénario plus efficace"), 3).at(2).left(13),
              QStringLiteral("n:Air 11*2 | "));
}

// CMP1: a 50 hp compressor at 100 psi, one working period of 12 months on
// two shifts (4 600 h). With the library's 4 cfm/hp, half load and 20 %
// savings: 9.5 kW, 43 700 kWh, 54 625 kWh for the reference.
TEST_F(CmpReport, TheSmallCompressorShowsItsWorkingPeriodsBesideItAndItsFiguresOnlyInAnalysis)
{
    // The working periods and own pressure are set through TOrvcmpMeasure2, the type behind this
    // enum value; the cast does not check it.
    auto& measure = static_cast<TOrvcmpMeasure2&>(Select(TOrvcmpMeasureType::cmtNewCompressor75HP));
    measure.EquipmentNew().SetName(QStringLiteral("VSD"));
    measure.EquipmentNew().SetPhp(50);
    measure.SetDischargePressure(100);
    measure.Periods().GetItem(0)->SetNumberOfMonths(12);
    measure.Periods().GetItem(0)->SetNumberOfShifts(2);
    const QString title = QStringLiteral("T0:Texte 11 no 2 : Compresseur EFV &lt;= 200 hp");
    const QString margin = QStringLiteral("_ | _");
    // The equipment fills four columns, then come two blanks, five columns of working periods and
    // two more blanks. Unused periods 2 and 3 keep their number but have a computed cell without
    // text, "v:". The total row repeats 12 months and 4 600 h, as only the first period is filled.
    const QStringList equipment = {
        title,
        QStringLiteral("S:") + HtmlEscaped(measure.Name()),
        QStringLiteral("T2:Air 30"),
        Row({QStringLiteral("c:Description du compresseur à vitesse variable*4"), margin,
             QStringLiteral("c:Air 39*2 | c:Air 40 | c:Air 41 | c:Air 42"), margin}),
        Row({QStringLiteral("i:VSD*4"), margin, QStringLiteral("n:Air 43 | c:1 | i:2 | i:12 | v:4'600"),
             margin}),
        Row({QStringLiteral("n:Air 37 | c:hp | i:50*2"), margin, QStringLiteral("_ | c:2 | _ | _ | v:"),
             margin}),
        Row({QStringLiteral("n:Air 38*2 | i:100,0*2"), margin, QStringLiteral("_ | c:3 | _ | _ | v:"),
             margin}),
        Row({Repeat(E, 4), margin, QStringLiteral("_ | _ | n:Air 36 | v:12 | v:4'600"), margin}),
    };
    // Without the analysis the table closes straight after the equipment, which makes the closing
    // tag part of what is checked.
    QStringList expected = equipment;
    expected.append(QStringLiteral("table]"));
    EXPECT_EQ(From(Rows(false), title, static_cast<int>(expected.size())), expected);

    expected = equipment;
    // The reference is the proposed use divided by 1 - 0.20: 43 700 / 0.8 = 54 625 kWh. The
    // difference of 10 925 kWh is the 20,0 % on the last row.
    expected << QStringLiteral("T2:Scénario plus efficace")
             << Single(QStringLiteral("n:Air 16*2"), QStringLiteral("v:43'700"))
             << QStringLiteral("T2:") + HtmlEscaped(measure.RefScen())
             << Single(QStringLiteral("n:Air 18*2"), QStringLiteral("v:54'625"))
             << QStringLiteral("T2:Texte 12")
             << Single(QStringLiteral("n:Air 19*2"), QStringLiteral("v:10'925"))
             << Single(QStringLiteral("n:Air 20*2"), QStringLiteral("v:20,0")) << QStringLiteral("table]");
    EXPECT_EQ(From(Rows(true), title, static_cast<int>(expected.size())), expected);
}

// CMP4: one line of ten 1/4 in drains at 100 psi purging 5 s.
class CmpReportDrains : public CmpReport
{
protected:
    // Fills only the first of the five drain lines that the table has room for. The working
    // periods are left to the tests, since they are shown only when the measure stands alone.
    CmpReportDrains()
    {
        TOrvCmpAirValve& line = *Measure.Valves().GetItem(0);
        line.SetNumberOf(10);
        line.SetOperationPressure(100);
        line.SetPurgeTime(5);
        line.SetDiameter(TOrvcmpAirValveDiameter::avd1_4);
        Measure.EquipmentNew().SetName(QStringLiteral("ZL"));
    }

    // Initialized before the constructor's body, which already uses it. The cast relies on
    // cmtNewAirValve being a TOrvcmpMeasure5.
    TOrvcmpMeasure5& Measure = static_cast<TOrvcmpMeasure5&>(Select(TOrvcmpMeasureType::cmtNewAirValve));
};

// Stand-alone over 2 400 h at 19 kW/100 cfm: 45 600 kWh of reference, of
// which the purges (63 cfm x 10 x 5/60 s x 0.5) cost 11 970 kWh.
TEST_F(CmpReportDrains, StandAloneTheLinesShareTheirRowsWithTheWorkingPeriodsAndShowTheConsumptions)
{
    Measure.Periods().GetItem(0)->SetNumberOfMonths(12);
    Measure.Periods().GetItem(0)->SetNumberOfShifts(1);
    const QString other4 = Repeat(E, 4);
    // Five drain lines and the working periods stand side by side: 2 + 5 columns, one blank and
    // five more. The proposed use is 45 600 - 11 970 = 33 630 kWh, and 11 970 / 45 600 = 26.25 %,
    // expected as 26,3.
    const QStringList expected = {
        QStringLiteral("T2:Scénario plus efficace"),
        Row({QStringLiteral("n:Air 44*2 | c:1 | c:2 | c:3 | c:4 | c:5 | _"),
             QStringLiteral("c:Air 39*2 | c:Air 40 | c:Air 41 | c:Air 42")}),
        Row({QStringLiteral("n:Air 45*2 | i:10"), other4,
             QStringLiteral("_ | n:Air 43 | c:1 | i:1 | i:12 | v:2'400")}),
        Row({QStringLiteral("n:Air 46*2 | i:100"), other4, QStringLiteral("_ | _ | c:2 | _ | _ | v:")}),
        Row({QStringLiteral("n:Air 47*2 | i:5,0"), other4, QStringLiteral("_ | _ | c:3 | _ | _ | v:")}),
        Row({QStringLiteral("n:Air 48*2 | i:1/4"), other4,
             QStringLiteral("_ | _ | _ | n:Air 36 | v:12 | v:2'400")}),
        Row({QStringLiteral("n:Air 49*2 | v:63,0"), other4, Repeat(E, 6)}),
        QStringLiteral("n:Air 51*2 | i:ZL*11"),
        Single(QStringLiteral("n:Air 50*2"), QStringLiteral("v:33'630")),
        QStringLiteral("T2:") + HtmlEscaped(Measure.RefScen()),
        Single(QStringLiteral("n:Air 50*2"), QStringLiteral("v:45'600")),
        QStringLiteral("T2:Texte 12"),
        Single(QStringLiteral("n:Air 19*2"), QStringLiteral("v:11'970")),
        Single(QStringLiteral("n:Air 20*2"), QStringLiteral("v:26,3")),
        QStringLiteral("table]"),
    };
    // The scenario title can serve as the starting point because the drains are the only measure
    // selected here.
    EXPECT_EQ(From(Rows(), expected.front(), static_cast<int>(expected.size())), expected);
}

TEST_F(CmpReportDrains, WithTheLargeCompressorNeitherWorkingPeriodsNorConsumptionsAreWritten)
{
    FillAudit();
    Select(TOrvcmpMeasureType::cmtNewCompressor);
    const QStringList rows = Rows();
    // The large compressor writes the same scenario title, so the rows are first cut at the
    // drains' own title and the scenario is looked up within that part.
    const QStringList part =
        From(rows, QStringLiteral("T0:Texte 11 no 5 : Purgeurs sans perte d&#39;air"), 20);
    const qsizetype first = part.indexOf(QStringLiteral("T2:Scénario plus efficace"));
    ASSERT_GE(first, 0);
    // The six columns that hold the gap and the working periods in the stand-alone table are blank
    // here, which keeps the row at 13 columns.
    EXPECT_EQ(part.at(first + 1),
              Row({QStringLiteral("n:Air 44*2 | c:1 | c:2 | c:3 | c:4 | c:5"), Repeat(E, 6)}));
    EXPECT_EQ(part.at(first + 2), Row({QStringLiteral("n:Air 45*2 | i:10"), Repeat(E, 4), Repeat(E, 6)}));
    // Offsets count from the scenario title: the line numbers at 1, five drain rows at 2 to 6, the
    // new equipment at 7. The savings title follows at once, with no consumption rows between.
    EXPECT_EQ(part.at(first + 7), QStringLiteral("n:Air 51*2 | i:ZL*11"));
    EXPECT_EQ(part.at(first + 8), QStringLiteral("T2:Texte 12"));
    EXPECT_FALSE(part.join(u'\n').contains(QStringLiteral("Air 50")));
}

// CMP2 on an existing fixed-speed compressor of 100 cfm and 4 000 h: a 5 kW
// dryer of 200 cfm against an 8 kW one.
TEST_F(CmpReport, ARefrigeratedDryerOnAnExistingCompressorShowsItsEnteredFlowHoursAndPowers)
{
    TOrvcmpCustomMeasure& dryer = Select(TOrvcmpMeasureType::cmtNewDryer);
    dryer.SetConnection(cecToExistingFixKomp);
    dryer.SetAverageFlow(100);
    dryer.SetRunningHours(4000);
    dryer.SetPowerKw(5);
    dryer.SetNominalPowerKw(8);
    dryer.Equipments().AddItem(QStringLiteral("S1"), 0, 0, 150);
    dryer.EquipmentNew().SetName(QStringLiteral("D1"));
    dryer.EquipmentNew().SetFlow(200);
    const QString title = QStringLiteral("T0:Texte 11 no 3 : Sécheur réfrigérant plus performant");
    const QString between = QStringLiteral("_ | _");
    const QString noItem = QStringLiteral("_*2 | _*2");
    // The load is 100 of 200 cfm, and the label "Puissance à 50,0%" contains that figure, so a
    // changed flow alters the label too. Energy is power times hours: 5 x 4 000 = 20 000 kWh
    // against 8 x 4 000 = 32 000, saving 12 000 kWh or 37,5 %. No dryer is kept, so the kept
    // subtotal has no text, "v:*2". The row of 13 blanks separates the equipment from the
    // connection.
    const QStringList expected = {
        title,
        QStringLiteral("S:") + HtmlEscaped(dryer.Name()),
        QStringLiteral("T2:Air 30"),
        QStringLiteral("c:Air 31*4 | _ | _ | c:Air 32*7"),
        Row({QStringLiteral("n:Sécheurs existants*2 | c:Air 34 [cfm]*2"), between,
             QStringLiteral("n:Sécheurs conservés*5 | c:Air 34 [cfm]*2")}),
        Row({QStringLiteral("i:S1*2 | i:150,0*2"), between, QStringLiteral("_*5 | _*2")}),
        Row({noItem, between, QStringLiteral("_*5 | _*2")}),
        Row({noItem, between, QStringLiteral("_*5 | _*2")}),
        Row({noItem, between, QStringLiteral("_*5 | _*2")}),
        Row({noItem, between, QStringLiteral("_*5 | _*2")}),
        Row({noItem, between, QStringLiteral("n:Air 35*5 | v:*2")}),
        Row({noItem, between, QStringLiteral("n:Nouveau sécheur*5 | c:Air 34 [cfm]*2")}),
        Row({noItem, between, QStringLiteral("i:D1*5 | i:200,0*2")}),
        Row({QStringLiteral("n:Air 36*2 | v:150,0*2"), between, QStringLiteral("n:Air 36*5 | v:200,0*2")}),
        Repeat(E, 13),
        QStringLiteral("n:Air 27*2 | i:À l&#39;un des compresseurs à vitesse fixe existant*11"),
        QStringLiteral("T2:Air 28"),
        Single(QStringLiteral("n:Air 4 | c:cfm"), QStringLiteral("i:100")),
        Single(QStringLiteral("n:Air 5 | c:h"), QStringLiteral("i:4'000")),
        QStringLiteral("T2:Scénario plus efficace - Sécheur réfrigéré plus performant"),
        Single(QStringLiteral("n:Air 21*2"), QStringLiteral("v:50,0")),
        Single(QStringLiteral("n:Puissance à 50,0% | c:kW"), QStringLiteral("i:5,0")),
        Single(QStringLiteral("n:Air 23*2"), QStringLiteral("i:8,0")),
        Single(QStringLiteral("n:Air 25*2"), QStringLiteral("v:20'000")),
        QStringLiteral("T2:Scénario de référence - Sécheur non - cyclique"),
        Single(QStringLiteral("n:Air 26*2"), QStringLiteral("v:32'000")),
        QStringLiteral("T2:Texte 12"),
        Single(QStringLiteral("n:Air 19*2"), QStringLiteral("v:12'000")),
        Single(QStringLiteral("n:Air 20*2"), QStringLiteral("v:37,5")),
        QStringLiteral("table]"),
    };
    EXPECT_EQ(From(Rows(), title, static_cast<int>(expected.size())), expected);
}

// CMP3 on an existing variable-speed compressor: the audit's 100 cfm and
// 5 000 h, not entered; its specific consumption is entered.
TEST_F(CmpReport, ADesiccantDryerOnAVariableSpeedCompressorShowsItsSpecificConsumptionAndNoNominalPower)
{
    FillAudit();
    TOrvcmpCustomMeasure& dryer = Select(TOrvcmpMeasureType::cmtNewDessicantDryer);
    dryer.SetConnection(cecToExistingVarKomp);
    dryer.SetSpecificConsumption(20);
    dryer.SetPowerKw(2);
    dryer.EquipmentNew().SetName(QStringLiteral("D2"));
    dryer.EquipmentNew().SetFlow(200);
    // Starting at the operating conditions skips the equipment table. Flow and hours are expected
    // as "v:" because they come from the audit, where the refrigerated dryer above has them as
    // "i:". Row eight is the table's end, so a nominal power row would break the match.
    const QStringList rows = From(Rows(false), QStringLiteral("T2:Air 28"), 8);
    EXPECT_EQ(rows,
              QStringList({
                  QStringLiteral("T2:Air 28"),
                  Single(QStringLiteral("n:Air 4 | c:cfm"), QStringLiteral("v:100")),
                  Single(QStringLiteral("n:Air 5 | c:h"), QStringLiteral("v:5'000")),
                  Single(QStringLiteral("n:Consommation à 50,0% | c:kW/100 pcm"), QStringLiteral("i:20,0")),
                  QStringLiteral("T2:Scénario plus efficace - Sécheur d&#39;air dessicatif plus performant"),
                  Single(QStringLiteral("n:Air 21*2"), QStringLiteral("v:50,0")),
                  Single(QStringLiteral("n:Puissance dessiccatif à 50,0% | c:kW"), QStringLiteral("i:2,0")),
                  QStringLiteral("table]"),
              }));
}

// CMP5 on the whole system (nominal flow 200 cfm): reservoirs of 200 gal
// now (1 gal/cfm) and 600 gal proposed (3 gal/cfm); at half load 30.4 and
// 27.075 kW/100 cfm, so 30 400 and 27 075 kWh for each 1 000 h period.
TEST_F(CmpReport, StorageOnTheSystemShowsBothReservoirListsTheirRatiosAndThePeriodFigures)
{
    FillAudit();
    auto& storage = static_cast<TOrvcmpMeasure6&>(Select(TOrvcmpMeasureType::cmtMoreAirStorage));
    storage.SetConnection(cecToSystem);
    storage.Equipments().AddItem(QStringLiteral("R1"), 200, 0, 0);
    // For this measure the list of equipment to keep holds the proposed reservoirs, shown on the
    // right-hand side, and the volume is the first number.
    storage.EquipmentsToKeep().AddItem(QStringLiteral("R2"), 600, 0, 0);
    const QString between = QStringLiteral("_ | _");
    QStringList expected = {
        QStringLiteral("T2:Air 30"),
        Row({QStringLiteral("n:Réserve d&#39;air actuelle*2 | c:Air 52*2"), between,
             QStringLiteral("c:Air 32*5 | c:Air 52*2")}),
        Row({QStringLiteral("i:R1*2 | i:200,0*2"), between, QStringLiteral("i:R2*5 | i:600,0*2")}),
    };
    // Each side has seven slots, and one reservoir fills the first, which leaves six blank rows.
    for (int i = 0; i < 6; ++i)
        expected.append(Row({QStringLiteral("_*2 | _*2"), between, QStringLiteral("_*5 | _*2")}));
    // Volume over the nominal flow gives the ratios: 200 / 200 = 1,00 and 600 / 200 = 3,00
    // gal/cfm. Each period saves 30 400 - 27 075 = 3 325 kWh, five of them 16 625, which is 10,9 %
    // of 152 000. Flow and hours are "v:" because they are taken from the audit.
    expected
        << Row({QStringLiteral("n:Air 53 | c:gal | v:200,0*2"), between,
                QStringLiteral("n:Air 53*4 | c:gal | v:600,0*2")})
        << Row({QStringLiteral("n:Air 54*2 | v:1,00*2"), between, QStringLiteral("n:Air 54*5 | v:3,00*2")})
        << Repeat(E, 13) << QStringLiteral("n:Air 55*2 | i:À tout le système de compression d&#39;air*11")
        << QStringLiteral("T2:Air 61") << ItemsHeader
        << FivePeriods(QStringLiteral("n:Air 4 | c:cfm"), QStringLiteral("v:100,0"),
                       QStringLiteral("v:100,0"))
        << FivePeriods(QStringLiteral("n:Air 5 | c:h"), QStringLiteral("v:1'000"), QStringLiteral("v:5'000"))
        << FivePeriods(QStringLiteral("n:Air 6*2"), QStringLiteral("v:50,0"), QStringLiteral("v:50,0"))
        << QStringLiteral("T2:Scénario plus efficace - Augmentation de la capacité des réservoirs secs")
        << FivePeriods(QStringLiteral("n:Air 58*2"), QStringLiteral("v:27'075"), QStringLiteral("v:135'375"))
        << QStringLiteral("T2:Scénario de référence - Réservoir d’une capacité de 1,0 gal/cfm")
        << FivePeriods(QStringLiteral("n:Air 59*2"), QStringLiteral("v:30'400"), QStringLiteral("v:152'000"))
        << QStringLiteral("T2:Air 60")
        << FivePeriods(QStringLiteral("n:Air 19*2"), QStringLiteral("v:3'325"), QStringLiteral("v:16'625"))
        << Single(QStringLiteral("n:Air 20*2"), QStringLiteral("v:10,9")) << QStringLiteral("table]");
    EXPECT_EQ(From(Rows(), expected.front(), static_cast<int>(expected.size())), expected);
}

TEST_F(CmpReport, StorageOnAnExistingCompressorShowsItsPowerAndFlowAndEnteredPeriods)
{
    auto& storage = static_cast<TOrvcmpMeasure6&>(Select(TOrvcmpMeasureType::cmtMoreAirStorage));
    // With this connection the compressor's power and flow, and the periods' flow and hours, are
    // entered on the measure itself, so FillAudit() is not called.
    storage.SetConnection(cecToExistingFixKomp);
    storage.SetPowerKw(30);
    storage.SetCompressorAirFlow(200);
    storage.FlowsItems().Period(0)->SetAverageFlow(100);
    storage.FlowsItems().Period(0)->SetRunningHours(1000);
    const QStringList rows =
        From(Rows(false),
             QStringLiteral("n:Air 55*2 | i:À l&#39;un des compresseurs à vitesse fixe existant*11"), 5);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(1), QStringLiteral("n:Air 56*2 | i:30,0 | _ | _ | _ | n:Air 57*5 | i:200 | _"));
    // Index 4 comes after the section title and the column header. Only one period is entered, and
    // the average stays 100,0: the nine empty periods do not pull it down.
    EXPECT_EQ(rows.at(4),
              Row({QStringLiteral("n:Air 4 | c:cfm | i:100,0"), Repeat(E, 9), QStringLiteral("v:100,0")}));
}

// Colspans of each row of the tables.
std::vector<int> RowWidths(const QStringList& lines)
{
    // Unlike the pattern in RowsOf(), this one ignores the cell's class, so a cell of an unknown
    // style still counts towards the width.
    static const QRegularExpression span(QStringLiteral("colspan=\"(\\d+)\""));
    std::vector<int> widths;
    int width = 0;
    for (const QString& line : lines) {
        if (line == QStringLiteral("<tr>")) {
            width = 0;
        } else if (line == QStringLiteral("</tr>")) {
            widths.push_back(width);
        } else if (line.startsWith(QStringLiteral("<tr><td"))) {
            // A title row spans the table by itself.
            const auto m = span.match(line);
            // A subtitle has no colspan and is counted as 13 by assumption; for titles the written
            // span is used.
            widths.push_back(m.hasMatch() ? m.captured(1).toInt() : 13);
        } else if (const auto m = span.match(line); m.hasMatch() && line.startsWith(QStringLiteral("<td"))) {
            // A cell without a colspan adds nothing, so its row comes out too narrow and the test
            // reports it.
            width += m.captured(1).toInt();
        }
    }
    return widths;
}

TEST_F(CmpReport, EveryRowOfEveryMeasureSpansTheThirteenColumns)
{
    FillAudit();
    // The cast relies on the measure types being numbered from 0 without gaps up to
    // CmpMeasureTypeCount.
    for (int i = 0; i < CmpMeasureTypeCount; ++i)
        Select(static_cast<TOrvcmpMeasureType>(i));
    // These settings bring in rows that appear only for certain inputs, such as the compressor's
    // power and flow for storage, an entered specific consumption, a kept machine and a filled
    // reservoir.
    Project->Mes6()->SetConnection(cecToExistingFixKomp);
    Project->Mes4()->SetConnection(cecToExistingVarKomp);
    Project->Mes1()->EquipmentsToKeep().AddItem(QStringLiteral("K"), 0, 10, 10);
    Project->Mes6()->Equipments().AddItem(QStringLiteral("R"), 100, 0, 0);
    struct TCase
    {
        const char* Name;
        bool Analysis;
        bool CompressorMeasures;
    };
    // The third case drops both compressor measures, which brings out the drains' own working
    // periods and consumption rows.
    for (const TCase c : {TCase{"all, analysis", true, true}, TCase{"all", false, true},
                          TCase{"no compressor measure, analysis", true, false}}) {
        Project->Mes1()->SetSelected(c.CompressorMeasures);
        Project->Mes2()->SetSelected(c.CompressorMeasures);
        Main.SetAnalysisMode(c.Analysis);
        Run();
        const std::vector<int> widths = RowWidths(Html());
        // Without this lower limit an empty or badly parsed report would pass, since the loop
        // below would have nothing to compare.
        EXPECT_GT(widths.size(), 100u) << c.Name;
        for (std::size_t r = 0; r < widths.size(); ++r)
            EXPECT_EQ(widths[r], 13) << c.Name << ", row " << r;
    }
}

TEST_F(CmpReport, NamesFromTheUserAreEscaped)
{
    TOrvcmpCustomMeasure& compressor = Select(TOrvcmpMeasureType::cmtNewCompressor75HP);
    compressor.EquipmentNew().SetName(QStringLiteral("<b>x</b> & co"));
    Project->SetDescription(QStringLiteral("<script>alert(1)</script>"));
    const QString html = Rows().join(u'\n');
    // The name passes through into a cell of four columns as text; the subtitle checked next uses
    // the description instead, so both ways in are covered.
    EXPECT_TRUE(html.contains(QStringLiteral("i:&lt;b&gt;x&lt;/b&gt; &amp; co*4")));
    EXPECT_TRUE(html.contains(QStringLiteral("S:&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
}

TEST_F(CmpReport, TheReportOpensInABrowserAsAStandalonePage)
{
    const QString browser = Chromium();
    // Without the browser the test is reported as skipped, not passed.
    if (browser.isEmpty())
        GTEST_SKIP()
            << "chromium is not installed (tools/setup-deps installs it); the browser check is skipped";
    FillAudit();
    // If this name were taken as markup, the failed image load would run the handler and set an
    // attribute on the body, which the checks at the end would find in the page.
    Select(TOrvcmpMeasureType::cmtNewCompressor)
        .EquipmentNew()
        .SetName(QStringLiteral("<img src=x onerror=\"document.body.setAttribute('data-x','pwned')\">"));
    Project->SetDescription(QStringLiteral("Usine A & B"));
    Main.SetAnalysisMode(true);
    Run();

    // Holds both the page and the directory handed to the browser, and is deleted with its content
    // when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("air.html"));
    ASSERT_TRUE(
        SaveHtmlReportPage(page, HtmlReportPage(Project->GetHtmlReport(), QStringLiteral("Air comprimé"),
                                                Main.HtmlReport().StyleSheet())));
    QString error;
    // The result is the document after the browser has parsed it, so it shows how the markup was
    // understood and not just what was written.
    const QString dom = DumpDom(browser, page, dir.path(), error);
    ASSERT_FALSE(dom.isEmpty()) << qPrintable(error);
    EXPECT_TRUE(dom.contains(QStringLiteral("<td class=\"sub\">Usine A &amp; B</td>"))) << qPrintable(dom);
    // The report writes "&#39;", but the browser gives text back with a plain apostrophe.
    EXPECT_TRUE(dom.contains(QStringLiteral("Audit d'air (AA)"))) << qPrintable(dom);
    // The total of 5 000 h contains a no-break space, which may come back as the character or as
    // "&nbsp;", so either form is accepted.
    EXPECT_TRUE(dom.contains(QStringLiteral("<td class=\"s008\" colspan=\"1\">5\u00A0000</td>")) ||
                dom.contains(QStringLiteral("<td class=\"s008\" colspan=\"1\">5&nbsp;000</td>")))
        << qPrintable(dom);
    // The name is text in its cell; the markup in it never ran.
    EXPECT_TRUE(dom.contains(QStringLiteral("&lt;img src=x onerror=")));
    EXPECT_EQ(dom.count(QStringLiteral("<img")), 0);
    // The closing double quote matters: the name shown as text has "pwned" followed by a single
    // quote, while an attribute set by the handler would be written with a double one.
    EXPECT_FALSE(dom.contains(QStringLiteral("pwned\"")));
}

}  // namespace
