/*
 * Imports small workbooks built in memory and checks the lighting project that comes out. A
 * builder collects named cells and a named area, is installed in the translator, and the import
 * then leaves the new project to be fetched from that translator. Each column of the area is one
 * zone and each row one property, so the tests write single cells and look for them in the zone,
 * its periods, both luminaires and its measures.
 */
#include "models/modules/lighting/lighting_workbook_import.h"

#include "models/modules/base/workbook_test_support.h"
#include "models/modules/lighting/lighting_luminaire.h"
#include "models/modules/lighting/lighting_measures.h"
#include "models/modules/lighting/lighting_test_support.h"
#include "models/modules/lighting/lighting_zone.h"

#include <gtest/gtest.h>

namespace
{

using LightingWorkbookImport = TLightingModelTest;

TEST_F(LightingWorkbookImport, NoZonesMakesAnEmptyProjectNamedAfterTheWorkbook)
{
    TWorkbookBuilder book(QStringLiteral("Éclairage usine.xlsx"));
    book.Cell("IDFIC", Num(24)).Cell("t4.nbZones", Num(0));
    book.InstallIn(Main.ExcelTranslator());
    // The path carries a folder, yet the project name expected below is the bare file name.
    ASSERT_TRUE(Main.ExcelTranslator().ImportWithAdmin(QStringLiteral("/x/Éclairage usine.xlsx")));
    // The translator hands back a general project, so the cast also proves that the lighting kind
    // was created.
    auto* project = dynamic_cast<TOrvEclProject*>(Main.ExcelTranslator().NewPrj());
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->Name(), "Éclairage usine.xlsx");
    EXPECT_EQ(project->Zones().Count(), 0);
    EXPECT_EQ(Main.Projects().Count(), 1);
}

TEST_F(LightingWorkbookImport, ZonesLuminairesMeasuresAndScenarioFromTheColumns)
{
    TWorkbookBuilder book(QStringLiteral("Éclairage.xls"));
    book.Cell("IDFIC", Num(27)).Cell("t4.nbZones", Num(3));
    // One area of 62 rows by 3 columns, matching the three zones announced in the cell above; the
    // last row holds the scenario.
    book.Name("t4.zones", {{62, 3}});
    const auto put = [&book](int Row, int Zone, const TOrvCellValue& Value) {
        book.Put("t4.zones", 1, Row, Zone, Value);
    };
    put(1, 1, Txt("Atelier"));
    // The lower-case spelling shows that the kind is found whatever the letter case.
    put(2, 1, Txt("intérieure"));
    // Yes/no cells may arrive as French words, as booleans or as numbers: FAUX here, VRAI, Yes()
    // and -1 further down.
    put(3, 1, Txt("FAUX"));
    put(4, 1, Num(500));
    put(5, 1, Num(2));  // period 0: shifts, months
    put(6, 1, Num(8));
    put(7, 1, Num(1));  // period 1
    put(8, 1, Num(4));
    put(14, 1, Num(40));
    put(15, 1, Num(2));
    put(16, 1, Num(12));
    put(22, 1, Num(30));
    put(23, 1, Num(1));
    put(24, 1, Num(10));
    put(25, 1, Yes());
    put(26, 1, Txt("VRAI"));
    // Set on purpose: if this row were read as a measure, one of those expected to be unselected
    // would turn up selected.
    put(28, 1, Yes());  // skipped row
    put(31, 1, Num(-1));
    // The counts 3, 5 and 7 differ so that a mix-up of rows shows. They belong to measures 1, 2
    // and 3, although their rows are not in that order.
    put(34, 1, Num(3));
    put(56, 1, Num(5));
    put(42, 1, Num(7));
    // List choices are stored as captions and turned into indexes. The blanks around this one must
    // be ignored for it to match entry 1 of the ballast factors.
    put(43, 1, Txt(" 0,95 à 1,09 "));
    put(44, 1, Txt("3 pi"));
    put(46, 1, Num(0.62));
    put(53, 1, Yes());
    put(62, 1, Num(100));
    put(2, 2, Txt("Intérieure"));
    put(3, 2, Yes());
    put(2, 3, Txt("Nulle part"));
    // 0.5 lies below the table's first value, 0.58, so this zone is expected to get the index for
    // new zones instead.
    put(46, 3, Num(0.5));
    put(62, 3, Num(999));
    book.InstallIn(Main.ExcelTranslator());
    ASSERT_TRUE(Main.ExcelTranslator().Import(QStringLiteral("Éclairage.xls"), true, false));
    auto& project = dynamic_cast<TOrvEclProject&>(*Main.ExcelTranslator().NewPrj());
    // The rest indexes zones 0 to 2, so a wrong count has to stop the test here.
    ASSERT_EQ(project.Zones().Count(), 3);

    TOrvEclZone& zone = *project.Zones().GetItem(0);
    EXPECT_EQ(zone.Name(), "Atelier");
    EXPECT_EQ(zone.TypeOf(), TOrveclZoneType::ecztInterior);
    EXPECT_FALSE(zone.IsNew());
    EXPECT_DOUBLE_EQ(zone.Area(), 500);
    EXPECT_EQ(zone.ScenarioID(), 100);
    EXPECT_EQ(zone.Periods().GetItem(0)->NumberOfShifts(), 2);
    EXPECT_EQ(zone.Periods().GetItem(0)->NumberOfMonths(), 8);
    EXPECT_EQ(zone.Periods().GetItem(1)->NumberOfShifts(), 1);
    EXPECT_EQ(zone.Periods().GetItem(1)->NumberOfMonths(), 4);
    EXPECT_EQ(zone.LumiBefore().NumberOfLamps(), 40);
    EXPECT_EQ(zone.LumiBefore().NumberOfLampsPerLuminaire(), 2);
    EXPECT_DOUBLE_EQ(zone.LumiBefore().InstallationHeight(), 12);
    EXPECT_EQ(zone.LumiAfter().NumberOfLamps(), 30);
    EXPECT_DOUBLE_EQ(zone.LumiAfter().InstallationHeight(), 10);
    EXPECT_EQ(zone.LumiAfter().UtilisationFactorIndex(), 4);  // 0.62 in the table from 0.58

    const TOrvEclOptimizationMeasures& measures = zone.Measures();
    const bool selected[] = {true, true, false, false, false, true};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(measures.GetItem(k)->StoredSelected(), selected[k]) << k;
    EXPECT_EQ(measures.GetItem(1)->NumberOf(), 3);
    EXPECT_EQ(measures.GetItem(2)->NumberOf(), 5);
    EXPECT_EQ(measures.GetItem(3)->NumberOf(), 7);
    EXPECT_EQ(measures.GetItem(4)->IndexList(), 1);
    EXPECT_EQ(measures.GetItem(5)->IndexList(), 1);

    EXPECT_TRUE(project.Zones().GetItem(1)->IsNew());
    TOrvEclZone& other = *project.Zones().GetItem(2);
    EXPECT_EQ(other.TypeOf(), TOrveclZoneType::ecztUndefined);  // an unknown kind
    EXPECT_EQ(other.ScenarioID(), -1);                          // a scenario the database lacks
    EXPECT_EQ(other.LumiAfter().UtilisationFactorIndex(), EclNewUtilisationFactorIndex);
}

}  // namespace
