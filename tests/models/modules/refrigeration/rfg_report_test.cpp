/*
 * Checks the text and HTML reports of a refrigeration project, and the summary grids of its
 * compressors, by building small plants and looking for exact lines or cells. The text report is a
 * list of "key=value" lines under "<#n=" headings, while the HTML report puts a label cell and its
 * value cell on consecutive lines. Tests therefore rely on the order of neighbouring lines as well
 * as on their content. Both reports are produced from the current state of the project, so a test
 * can change an input and ask again. The unit system belongs to Main rather than to the project,
 * and the tests that switch it put it back at the end.
 */
#include "models/modules/refrigeration/rfg_project.h"

#include "framework/base/string_grid.h"
#include "models/modules/refrigeration/rfg_measure_lists.h"
#include "models/modules/refrigeration/rfg_report_test_support.h"
#include "models/modules/refrigeration/rfg_var_list.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;

class RfgReport : public TRfgReportTest
{
protected:
    // GetReport() fills the list it is given; the lines are returned on their own so that tests
    // can search by exact line, by substring or by position.
    QStringList Text(TOrvrfgProject& project)
    {
        TOrvrfgVarList sl;
        project.GetReport(sl);
        return sl.Lines();
    }
    // Joined with a line feed, which is why expected strings hold "</td>\n<td" between a label and
    // its value. A change in how cells are split into lines would break those matches.
    QString Html(TOrvrfgProject& project) { return project.GetHtmlReport().Lines().join(u'\n'); }
};

TEST_F(RfgReport, OnlyAnExistingPlantHasARefrigerantBeforeTheProject)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgProjectItem& item = *project.Info();
    // Index 0 describes the plant before the project and index 1 the plant after it. Both are
    // filled in from the start, so the first half of the test shows that a new construction hides
    // the earlier refrigerant even when it has a value.
    item.SetRefrigerant(0, TOrvrfgTypeRefrigerant::rtrfHalocarbone);
    item.SetIDrefrigerant(0, TOrvrfgIDrefrigerant::rr22);
    item.SetRefrigerant(1, TOrvrfgTypeRefrigerant::rtrfAmmoniac);
    item.SetIDrefrigerant(1, TOrvrfgIDrefrigerant::rr717);

    item.SetTypeOfProj(TOrvProjectType::ptNewConstruction);
    QStringList text = Text(project);
    EXPECT_EQ(text.count(QStringLiteral("P8=Ammoniac")), 1);
    // The filter matches part of a line, so this also rules out a second family line with another
    // value.
    EXPECT_EQ(text.filter(QStringLiteral("P8=")).size(), 1);
    EXPECT_EQ(text.count(QStringLiteral("P14=R-717")), 1);
    QString html = Html(project);
    EXPECT_FALSE(html.contains(QStringLiteral(">P67<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">P68</td>\n<td class=\"s007\" colspan=\"1\">Ammoniac<")));

    item.SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
    text = Text(project);
    const qsizetype before = text.indexOf(QStringLiteral("P8=HFC/HCFC"));
    EXPECT_GE(before, 0);
    // The two blocks must follow each other directly, family then refrigerant, with the earlier
    // plant first: P8, P14, then P8 of the new plant.
    EXPECT_EQ(text.at(before + 1), "P14=R-22");
    EXPECT_EQ(text.at(before + 2), "P8=Ammoniac");
    html = Html(project);
    EXPECT_TRUE(html.contains(QStringLiteral(">P67</td>\n<td class=\"s007\" colspan=\"1\">HFC/HCFC<")));
    EXPECT_LT(html.indexOf(QStringLiteral(">P67<")), html.indexOf(QStringLiteral(">P68<")));
}

TEST_F(RfgReport, OnlyThePeriodsWithHoursAreWritten)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgRequisOperation& periods = project.Info()->RequisOperation();
    periods.SetPeriodName(0, QStringLiteral("Jour"));
    periods.SetHrsSemPer(0, 40);
    periods.SetPeriodName(1, QStringLiteral("Soir"));
    periods.SetHrsSemPer(1, 0);
    periods.SetPeriodName(2, QStringLiteral("Nuit"));
    periods.SetHrsSemPer(2, 20);
    // The fourth period is set to zero as well, so the expected count of 2 does not depend on what
    // a new project holds there.
    periods.SetHrsSemPer(3, 0);
    const QStringList text = Text(project);
    const qsizetype title = text.indexOf(QStringLiteral("<#4=P21"));
    ASSERT_GE(title, 0);
    // P22 counts the periods that have hours, and the three lines must be adjacent. "Nuit" keeps
    // its own name and hours although the empty "Soir" before it is skipped.
    EXPECT_EQ(text.mid(title + 1, 3), (QStringList{"P22=2", "Jour P26=40", "Nuit P26=20"}));
    EXPECT_TRUE(
        Html(project).contains(QStringLiteral(">Nuit P26</td>\n<td class=\"s007\" colspan=\"1\">20<")));
}

TEST_F(RfgReport, TheHtmlReportOpensWithTheDescriptionAndEveryValueRowIsAnInputRow)
{
    TOrvrfgProject& project = NewProject();
    project.SetDescription(QString());
    project.Info()->SetCostsEquipments(12000);
    QString html = Html(project);
    // No description: an empty first table after the project's title.
    EXPECT_TRUE(
        html.startsWith(QStringLiteral("<h2>") + project.ShortName() +
                        QStringLiteral("</h2><table data-n1=\"1\" data-n3=\"2\">\n</table>\n&nbsp;\n")))
        << qPrintable(html.left(200));
    // The pattern is anchored to the start of a line. Heading cells come after "<tr>" on their
    // line and are left out, so what remains are the value cells.
    const QStringList valueCells =
        html.split(u'\n').filter(QRegularExpression(QStringLiteral("^<td class=\"s0")));
    // An empty list would let the loop below pass without checking a single cell.
    ASSERT_FALSE(valueCells.isEmpty());
    for (const QString& cell : valueCells)
        EXPECT_TRUE(cell.startsWith(QStringLiteral("<td class=\"s007\""))) << qPrintable(cell);
    // Version 3: the costs, blank when 0.
    EXPECT_TRUE(html.contains(QStringLiteral(">T40</td></tr>")));
    // Thousands are grouped with a no-break space, so 12000 reads "12 000"; an ordinary space in
    // the expected text would not match.
    EXPECT_TRUE(html.contains(QStringLiteral(">P63</td>\n<td class=\"s007\" colspan=\"1\">12\u00A0000<")));
    EXPECT_TRUE(html.contains(QStringLiteral(">P64</td>\n<td class=\"s007\" colspan=\"1\">&nbsp;<")));

    project.SetDescription(QStringLiteral("Entrepôt <b>nord</b>"));
    // Also takes the costs away: P63 was written above for the same 12000 and must be gone below.
    project.SetIsKR(true);
    html = Html(project);
    EXPECT_TRUE(
        html.contains(QStringLiteral("<tr><td class=\"sub\">Entrepôt &lt;b&gt;nord&lt;/b&gt;</td></tr>")));
    EXPECT_FALSE(html.contains(QStringLiteral(">P63<")));
}

TEST_F(RfgReport, TheHtmlTablesAreBalancedAndListsWithoutActiveObjectsShowTheirTitleOnly)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgObject* zone = project.NewObject(rctZone);
    zone->SetChecked(false);
    const QString html = Html(project);
    // An opening tag is counted without its closing bracket because tables carry attributes;
    // "</table>" does not contain "<table", so the two counts stay separate.
    EXPECT_EQ(html.count(QStringLiteral("<table")), html.count(QStringLiteral("</table>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Zones/Procédés</td></tr>\n</table>")));
    EXPECT_FALSE(html.contains(zone->LongName()));
    // The text report writes every list's heading, and nothing of an inactive object.
    const QStringList text = Text(project);
    EXPECT_TRUE(text.contains(QStringLiteral("<#1=Zones/Procédés")));
    EXPECT_FALSE(text.contains(QStringLiteral("<#2=") + zone->LongName()));
}

TEST_F(RfgReport, LinkedPartnersAndActiveMeasuresAreListedUnderTheirObject)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgObject* zone = project.NewObject(rctZone);
    TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
    // The angle brackets check the escaping: the HTML must show them as entities, and the raw
    // "<A>" must not appear at all.
    zone->SetName(QStringLiteral("Zone <A>"));
    // Made from the zone's side, so the zone lists the evaporator, and the evaporator knows the
    // zone in return without writing it.
    TOrvrfgObject::LinkTo(zone, evaporator);
    TOrvrfgMesure* measure = zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
    ASSERT_NE(measure, nullptr);
    measure->SetChecked(true);
    measure->InputVar().Puissance = 12.5;

    const QStringList text = Text(project);
    const qsizetype links = text.indexOf(QStringLiteral("<#3=P16 Évaporateurs"));
    ASSERT_GE(links, 0);
    // Partners are numbered from 1 directly under the heading of their list.
    EXPECT_EQ(text.at(links + 1), QStringLiteral("P4 n° 1=") + evaporator->Name());
    // The evaporator reaches its zone through a secondary list, which is not written.
    EXPECT_FALSE(text.contains(QStringLiteral("<#3=P16 Zones/Procédés")));
    const qsizetype entry = text.indexOf(QStringLiteral("<#5=") + measure->LongNameTypeMes());
    ASSERT_GE(entry, 0);
    // value() gives an empty string past the end of the list, so a measure written without inputs
    // fails the comparison instead of stopping the run. The text report keeps the decimal point;
    // the HTML below writes 12,5.
    EXPECT_EQ(text.value(entry + 1), "Puissance=12.5");  // its inputs under their fixed keys

    const QString html = Html(project);
    EXPECT_TRUE(html.contains(QStringLiteral(" : Zone &lt;A&gt;</td>")));
    // The expected title goes through the same HTML conversion as the report, so accents or
    // special characters in a measure's name cannot cause a false mismatch.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td class=\"s024\" colspan=\"2\">") +
                              TOrvHtmlText(measure->LongNameTypeMes()).Html()));
    EXPECT_TRUE(html.contains(QStringLiteral(">M13</td>\n<td class=\"s007\" colspan=\"1\">12,5</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<A>")));
}

TEST_F(RfgReport, AnOtherUtilityProjectMakesTheWholeReportShowSavings)
{
    TOrvrfgProject& project = NewProject();
    project.SetIsKR(true);
    EXPECT_TRUE(project.IsOtherUtility());
    // Switched on before the report is requested to show that the detail column T28 stays away
    // even in this mode.
    Main.SetAnalysisMode(true);
    // The report of the whole application separates its lines with "\r\n", unlike Html(), hence
    // the different patterns below.
    const QString report = Main.GetHtmlReportString();
    EXPECT_FALSE(report.contains(QStringLiteral(">T28</td>")));  // no detail columns
    // Savings, reference and ratio in place of the support (the figures
    // themselves come from the refrigeration savings).
    for (const char* row : {"T4</td>\r\n<td class=\"s008\" colspan=\"1\">[0-9\u00A0]+ kWh</td>",
                            "T7</td>\r\n<td class=\"s008\" colspan=\"1\">[0-9\u00A0]+ kWh</td>",
                            "T43</td>\r\n<td class=\"s008\" colspan=\"1\">[0-9\u00A0]+,[0-9] %</td>"})
        EXPECT_TRUE(report.contains(QRegularExpression(QString::fromUtf8(row)))) << row;
    EXPECT_FALSE(report.contains(QStringLiteral(">T5</td>")));
}

}  // namespace

namespace
{

TEST_F(RfgReport, TheSummaryChoicesAreEveryCompressorThenTheTotals)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgObject* first = project.NewObject(rctCompresseur);
    TOrvrfgObject* second = project.NewObject(rctCompresseur);
    second->SetChecked(false);
    // The unchecked compressor stays in the list. The position matters: Sommaire() takes 0 for the
    // first compressor and Count() for the totals, so leaving one out would shift the choices
    // against the grids.
    EXPECT_EQ(project.Compresseurs().GetListeSommaire().Lines(),
              (QStringList{first->LongName(), second->LongName(), QStringLiteral("K47")}));
}

}  // namespace

namespace
{

TEST_F(RfgReport, CondensersAndEvaporatorsInBothUnitSystems)
{
    // Text holds complete lines of the text report. Html holds "label=value" pairs in short form,
    // turned into a pair of cells further down.
    struct Case
    {
        bool Metric;
        QStringList Text;
        QStringList Html;
    };
    // The inputs are the same in both rows and stay in Btu/h and hp; only the display changes.
    // 100000 Btu/h becomes 29.3 kW and 10 hp becomes 7.457 kW, written 7.5 in the text and 7,46 in
    // the HTML. One hp gives 0.7 and 0,75. The metric row lists just the values that are
    // converted.
    const Case cases[] = {
        {false,
         {"C17=2", "P3=Évaporatif", "C1 (Btu/h)=100000", "C18 (hp)=10.0", "C9=0.0", "C2=2", "C3 (hp)=1.0",
          "C4=80.0", "C7 évaporateur=4", "E1=3", "C8 (hp)=0.5"},
         {"C1=100\u00A0000 Btu/h", "C18=10,00 hp", "C3=1,00 hp", "C8=0,50 hp", "C4=80,0"}},
        {true,
         {"C1 (kW)=29.3", "C18 (kW)=7.5", "C3 (kW)=0.7", "C8 (kW)=0.4"},
         {"C1=29,3 kW", "C18=7,46 kW", "C3=0,75 kW", "C8=0,37 kW"}},
    };
    for (const Case& c : cases) {
        // Must come before the reports, since units are applied when the text is written and not
        // when a value is set.
        Main.SetUnitesSI(c.Metric);
        TOrvrfgProject& project = NewProject(false);
        auto* condenser = static_cast<TOrvrfgCondenseur*>(project.NewObject(rctCondenseur));
        condenser->SetCondenserType(TOrvCondenserType::rctEvaporative);
        condenser->SetNumberOf(2);
        condenser->SetCapacity(100000);
        condenser->SetVentilatorPower(10);
        condenser->SetNbOfPumps(2);
        condenser->SetPumpPower(1);
        condenser->SetPumpEfficiency(80);
        auto* evaporator = static_cast<TOrvrfgEvaporateur*>(project.NewObject(rctEvaporateur));
        evaporator->SetNumberOf(3);
        evaporator->SetNbOfVentilators(4);
        evaporator->SetVentilatorPower(0.5);

        const QStringList text = Text(project);
        for (const QString& line : c.Text)
            EXPECT_TRUE(text.contains(line)) << qPrintable(line) << " metric " << c.Metric << "\n"
                                             << qPrintable(text.join(u'\n'));
        const QString html = Html(project);
        for (const QString& row : c.Html) {
            // The first "=" separates the label from the value, and whatever follows it is kept
            // whole.
            const QString key = row.section(u'=', 0, 0);
            const QString value = row.section(u'=', 1);
            EXPECT_TRUE(html.contains(
                QStringLiteral(">%1</td>\n<td class=\"s007\" colspan=\"1\">%2</td>").arg(key, value)))
                << qPrintable(row) << " metric " << c.Metric;
        }
        // Removes the project from Main so that the next case starts without the condenser and
        // evaporator of this one.
        Main.DeleteProject(&project);
    }
    // Restores the imperial display that the rest of the tests expect in labels such as "K4 (°F)".
    Main.SetUnitesSI(false);
}

TEST_F(RfgReport, VersionThreeCondensersShowHeatRecoveryAndNoEfficiencies)
{
    TOrvrfgProject& project = NewProject(true);
    auto* condenser = static_cast<TOrvrfgCondenseur*>(project.NewObject(rctCondenseur));
    condenser->SetCondenserType(TOrvCondenserType::rctEvaporative);
    condenser->SetRecuperation(true);
    const QStringList text = Text(project);
    // Labels are searched without a value, so the line must be absent altogether and not merely
    // blank or zero.
    EXPECT_TRUE(text.filter(QStringLiteral("C9=")).isEmpty());
    EXPECT_TRUE(text.filter(QStringLiteral("C4=")).isEmpty());
    EXPECT_TRUE(text.filter(QStringLiteral("C15=")).isEmpty());  // the HTML report only
    EXPECT_TRUE(
        Html(project).contains(QStringLiteral(">C15</td>\n<td class=\"s007\" colspan=\"1\">Oui</td>")));

    // The same condenser is changed in place; the pump count goes because it depends on the type,
    // not because it was never entered.
    condenser->SetCondenserType(TOrvCondenserType::rctAirCooled);
    EXPECT_TRUE(Text(project).filter(QStringLiteral("C2=")).isEmpty());  // no pumps
}

}  // namespace

namespace
{

TEST_F(RfgReport, AZoneWritesItsKindTemperatureAndThePeriodsItOperatesIn)
{
    Main.SetUnitesSI(true);
    TOrvrfgProject& project = NewProject();
    TOrvrfgRequisOperation& periods = project.Info()->RequisOperation();
    const char* names[] = {"Jour", "Soir", "Nuit"};
    for (int j = 0; j < 3; ++j) {
        periods.SetPeriodName(j, QString::fromUtf8(names[j]));
        periods.SetHrsSemPer(j, 40);
    }
    auto* zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    zone->SetTemperature(0);
    zone->SetSuperficiePlancher(1000);
    // All three periods have 40 hours, so it is this flag alone that drops "Soir" from the zone.
    zone->SetPeriodeOperation(0, true);
    zone->SetPeriodeOperation(1, false);
    zone->SetPeriodeOperation(2, true);
    zone->RequisRefrig().SetConductionParois(12.345);
    zone->RequisRefrig().Conditionnement = 3;

    const QStringList text = Text(project);
    const qsizetype temperature = text.indexOf(QStringLiteral("Z45 (°C)=-18"));
    ASSERT_GE(temperature, 0) << qPrintable(text.join(u'\n'));
    // Temperature, period heading, the two periods and the next heading must be consecutive, which
    // proves that nothing is written for the period between them.
    EXPECT_EQ(text.mid(temperature + 1, 4), (QStringList{"<#4=Z5", "Jour P26=40", "Nuit P26=40", "<#4=Z9"}));
    EXPECT_TRUE(text.contains(QStringLiteral("Z36 (m²)=93")));
    EXPECT_TRUE(text.contains(QStringLiteral("Z4=Non")));
    const qsizetype requisites = text.indexOf(QStringLiteral("<#4=Z9"));
    EXPECT_EQ(text.mid(requisites + 1, 2), (QStringList{"Z10=12", "Z11=0"}));
    EXPECT_TRUE(text.contains(QStringLiteral("Z12=3")));

    const QString html = Html(project);
    // The zone was set to 0 °F, which is -17.78 °C: the text rounds to -18 and the HTML to one
    // decimal. In the same way 1000 ft² is 92.9 m², written 93 and 92,9, and 12.345 gives 12 and
    // 12,35.
    EXPECT_TRUE(html.contains(QStringLiteral(">Z45</td>\n<td class=\"s007\" colspan=\"1\">-17,8 °C</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Z36</td>\n<td class=\"s007\" colspan=\"1\">92,9 m²</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td class=\"s023\" colspan=\"2\">Z5</td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Z10</td>\n<td class=\"s007\" colspan=\"1\">12,35</td>")));
    // Two period rows in the zone (the project item lists all three).
    EXPECT_EQ(html.mid(html.indexOf(QStringLiteral(">Z5</td>"))).count(QStringLiteral(" P26</td>")), 2);
    // Back to the default display, as the setting is not tied to this project.
    Main.SetUnitesSI(false);
}

}  // namespace

TEST_F(RfgReport, ACompressorWritesItsDataItsReferenceAndItsAttributions)
{
    TOrvrfgProject& project = NewProject();
    TOrvrfgRequisOperation& periods = project.Info()->RequisOperation();
    periods.SetPeriodName(0, QStringLiteral("Jour"));
    periods.SetHrsSemPer(0, 40);
    auto* zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
    zone->SetPeriodeOperation(0, true);
    TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
    // The zone has to be reachable through the evaporator for the compressor to have something to
    // attribute its load to.
    evaporator->Link(zone, true);
    auto* compressor = static_cast<TOrvrfgCompresseur*>(project.NewObject(rctCompresseur));
    compressor->Link(evaporator, true);
    compressor->SetPuissanceBHP(50);
    compressor->SetCapacityTR(40);
    compressor->SetDeltaTssT(9);
    compressor->Reference().SetDesc(QStringLiteral("Ancien"));
    compressor->Reference().SetCapacityTR(30);
    // One point for the zone's first period, at 50% and 20 TR; it comes out as "50% @ 20,0 TR"
    // under the zone and the period.
    compressor->SetAttribPoint(*zone, 0, 0, 50, 20);
    compressor->UpdateAttributions();

    const QStringList text = Text(project);
    const qsizetype head = text.indexOf(QStringLiteral("<#2=") + compressor->LongName());
    ASSERT_GE(head, 0) << qPrintable(text.join(u'\n'));
    // Starts at the compressor's heading, so a label written earlier for the project, the zone or
    // the evaporator cannot satisfy the checks.
    const QStringList block = text.mid(head);
    EXPECT_TRUE(block.contains(QStringLiteral("K2=K57")));  // an existing compressor
    EXPECT_TRUE(block.contains(QStringLiteral("K4 (°F)=9")));
    // A version-3 compressor without an existing unit keeps its reference in
    // the text report only.
    const qsizetype reference = block.indexOf(QStringLiteral("<#3=K42"));
    ASSERT_GE(reference, 0);
    EXPECT_EQ(block.at(reference + 1), QStringLiteral("P13=Ancien"));
    // Searched from the reference heading on: the 30 belongs to the reference, while the
    // compressor itself was given 40.
    EXPECT_TRUE(block.mid(reference).contains(QStringLiteral("K12=30.0")));
    const qsizetype attributions = block.indexOf(QStringLiteral("<#3=K27"));
    ASSERT_GT(attributions, reference);
    // Three levels in a fixed order: the zone, its period with the weekly hours, then the numbered
    // point.
    EXPECT_EQ(block.mid(attributions + 1, 3),
              (QStringList{QStringLiteral("<#4=") + zone->LongName(), QStringLiteral("<#5=Z0: Jour (40h)"),
                           QStringLiteral("K53 n° 1=50% @ 20,0 TR")}));

    QString html = Html(project);
    EXPECT_FALSE(html.contains(QStringLiteral(">K54<")));
    EXPECT_TRUE(
        html.contains(QStringLiteral(">K53 n° 1</td>\n<td class=\"s007\" colspan=\"1\">50% @ 20,0 TR<")));

    // A replacement needs the existing unit: its block comes back in HTML,
    // without the description rows under the version-3 rules.
    project.Info()->SetTypeOfProj(TOrvProjectType::ptExistingBuilding);
    // Both settings are needed for a replacement: an existing building and the value 2. The report
    // is then requested again, as the earlier string does not follow the change.
    compressor->SetIsNew(2);
    html = Html(project);
    EXPECT_TRUE(html.contains(QStringLiteral(">K56<")));
    EXPECT_FALSE(html.contains(QStringLiteral(">Ancien<")));
}

TEST_F(RfgReport, TheSummaryGridsOfACompressorAndOfTheTotals)
{
    TOrvrfgProject& project = NewProject(false);
    project.Info()->RequisOperation().SetHrsSemPer(0, 40);
    auto* zone = static_cast<TOrvrfgZone*>(project.NewObject(rctZone));
    zone->SetPeriodeOperation(0, true);
    TOrvrfgObject* evaporator = project.NewObject(rctEvaporateur);
    evaporator->Link(zone, true);
    auto* compressor = static_cast<TOrvrfgCompresseur*>(project.NewObject(rctCompresseur));
    compressor->Link(evaporator, true);
    // Two load reductions of the zone, A before B in the project's list.
    TOrvrfgMesure* a = zone->GetMesure(TOrvrfgTypeMesure::rmReducGainInt, 0);
    TOrvrfgMesure* b = zone->GetMesure(TOrvrfgTypeMesure::rmAutreImpakChargRefr, 0);
    // Stops here if a measure is missing, since both pointers are used right after.
    ASSERT_TRUE(a && b);
    a->SetChecked(true);
    b->SetChecked(true);
    // Must run before the grids are read; the next line confirms that the measures count as
    // active, without which their rows would not be expected.
    project.Execute();
    ASSERT_TRUE(a->IsActive() && b->IsActive());

    TOrvStringGrid grid;
    // A marker to show that an index of -1 leaves the grid as it was instead of clearing it.
    grid.SetCell(0, 0, QStringLiteral("inchangé"));
    project.Compresseurs().Sommaire(-1, grid);
    EXPECT_EQ(grid.Cell(0, 0), "inchangé");

    // Count() is one past the last compressor and selects the totals. Cells are addressed by
    // column, then row: two heading rows, "Avant" on row 2, the two measures on rows 3 and 4,
    // "Après" on row 5 and K42 on row 6.
    project.Compresseurs().Sommaire(project.Compresseurs().Count(), grid);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.Row(0), (QStringList{"K47", "kWh", "ÉÉ (kWh)"}));
    EXPECT_EQ(grid.Row(1), (QStringList{"", "Consommés", "Composantes"}));
    EXPECT_EQ(grid.Cell(0, 2), "Avant réduction TR");
    // The reference-kind measures from the last to the first.
    EXPECT_EQ(grid.Cell(0, 3), b->TagSuff() + ": " + b->DescIdx());
    EXPECT_EQ(grid.Cell(0, 4), a->TagSuff() + ": " + a->DescIdx());
    EXPECT_EQ(grid.Cell(0, 5), "Après réduction TR");
    EXPECT_EQ(grid.Cell(0, 6), "K42");
    EXPECT_EQ(grid.Cell(1, 6), "0");  // a total row writes its zero
    EXPECT_EQ(grid.Cell(0, grid.RowCount() - 1), "P19");

    // Reuses the grid of the totals, so Sommaire() has to resize it from 3 to 6 columns and
    // replace the old headings.
    project.Compresseurs().Sommaire(0, grid);
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.Row(0), (QStringList{compressor->TagName() + " : " + compressor->Name(), "kW/TR", "kW",
                                        "kWh", "ÉÉ (kWh)", "ÉÉ (kWh)"}));
    EXPECT_EQ(grid.Row(1), (QStringList{"", "", "Installés", "Consommés", "Composantes", "Auxiliaires"}));
    EXPECT_EQ(grid.Cell(0, 2), "Avant réduction TR");
    // The rows after the reductions shift with the number of reference measures, so positions are
    // counted from it: with 2, "Après" falls on row 5, K42 on 6 and K43 on 8.
    const int references = compressor->MesuresList().Ref().Count();
    EXPECT_EQ(grid.Cell(0, 3 + references), "Après réduction TR");
    EXPECT_EQ(grid.Cell(0, 4 + references), "K42");
    EXPECT_EQ(grid.Cell(0, 6 + references), "K43");
    EXPECT_EQ(grid.Cell(0, grid.RowCount() - 1), "P19");
    // A lower limit only: ten rows besides one for each measure counted by NbNoAuto(), so
    // additional rows do not fail the test.
    EXPECT_GE(grid.RowCount(), compressor->MesuresList().NbNoAuto() + 10);
}
