/*
 * Builds a compressed-air workbook in memory, imports it through the main project's Excel
 * translator and checks the project that results. The fixture holds the main project and the
 * workbook builder; a test installs the book in the translator, imports by file name and then
 * reads the audit and the measures back. The first test follows the second layout through all six
 * measures, and the second covers the names of the earlier layout. Cells hold different numbers
 * where a mix-up of rows or columns should show.
 */
#include "models/modules/compressed_air/cmp_workbook_import.h"

#include "models/modules/base/workbook_test_support.h"
#include "models/modules/compressed_air/cmp_test_support.h"

#include <gtest/gtest.h>

namespace
{

using C = TOrvcmpEquipmentConnection;

class CmpWorkbookImport : public TModuleLibraryTest
{
protected:
    // Clears the compressed-air part reader, so that one installed during a test does not stay in
    // the library afterwards.
    ~CmpWorkbookImport() override { PmeLibrary().SetPartReader(TOrvPmeProjectType::pptCompression, nullptr); }

    // A compressed-air workbook of the second layout (IDFIC 36).
    static TWorkbookBuilder Workbook()
    {
        // Name gives the size of each area as rows and columns, and Put addresses area, row and
        // column, counted from 1.
        TWorkbookBuilder book(QStringLiteral("Air.xlsx"));
        book.Cell("IDFIC", Num(36));
        // Measure n is selected by row n + 1: rows 2 and 4 select measures 1 and 3. One is a
        // boolean and the other the text VRAI, and both must count as true.
        book.Name("t0.mes", {{7, 1}}).Put("t0.mes", 1, 2, 1, Yes()).Put("t0.mes", 1, 4, 1, Txt("VRAI"));
        book.Name("t2.debit0", {{2, 10}});
        // Row 1 holds the flows and row 2 the hours, so the tenth period gets 10 * 10 = 100 and
        // 100 * 10 = 1000.
        for (int i = 1; i <= 10; ++i)
            book.Put("t2.debit0", 1, 1, i, Num(10 * i)).Put("t2.debit0", 1, 2, i, Num(100 * i));
        book.Cell("t2.aaPsi", Num(110)).Cell("t2.aaCFM", Num(200));

        // The three areas hold the existing equipment, the equipment to keep and the new
        // equipment. Horsepower and flow are in columns 3 and 4 of the first area, but in columns
        // 5 and 6 of the other two.
        book.Name("t2.equip1", {{8, 4}, {5, 6}, {1, 6}});
        book.Put("t2.equip1", 1, 1, 1, Txt("C1"))
            .Put("t2.equip1", 1, 1, 3, Num(50))
            .Put("t2.equip1", 1, 1, 4, Num(200));
        book.Put("t2.equip1", 1, 3, 3, Num(25));  // no name, no flow: taken for its horsepower
        book.Put("t2.equip1", 1, 4, 4, Num(0));   // nothing: left out
        book.Put("t2.equip1", 2, 1, 1, Txt("K1"))
            .Put("t2.equip1", 2, 1, 5, Num(30))
            .Put("t2.equip1", 2, 1, 6, Num(100));
        book.Put("t2.equip1", 3, 1, 1, Txt("Nouveau")).Put("t2.equip1", 3, 1, 5, Num(75));
        book.Put("t2.equip1", 3, 1, 6, Num(300));
        book.Name("t2.debit1", {{1, 10}}).Name("t2.cons1", {{1, 10}});
        for (int i = 1; i <= 10; ++i)
            book.Put("t2.debit1", 1, 1, i, Num(5 * i)).Put("t2.cons1", 1, 1, i, Num(0.2));
        book.Cell("t2.pres1", Num(100));

        book.Cell("t2.news2", Txt("VSD")).Cell("t2.puhp2", Num(40)).Cell("t2.pres2", Num(95));
        // The periods are in the second area here, but in the third area of t2.zero5, with shifts
        // in column 1 and months in column 2.
        book.Name("t2.zero2", {{1, 1}, {4, 2}});
        book.Put("t2.zero2", 2, 1, 1, Num(2)).Put("t2.zero2", 2, 1, 2, Num(6));

        book.Name("t2.equip3", {{8, 4}, {5, 6}, {1, 6}}).Put("t2.equip3", 1, 1, 4, Num(80));
        // The "aa" cell is false and the "fv" cell true, which must give the connection to the
        // proposed compressor.
        book.Cell("t2.obaa3", TOrvCellValue::FromBoolean(false)).Cell("t2.obfv3", Yes());
        book.Name("t2.debit3", {{2, 1}})
            .Put("t2.debit3", 1, 1, 1, Num(150))
            .Put("t2.debit3", 1, 2, 1, Num(4000));
        // The two rows differ so that the test can tell which one becomes the nominal power: it is
        // the second, 7.
        book.Name("t2.puis3", {{2, 1}}).Put("t2.puis3", 1, 1, 1, Num(5)).Put("t2.puis3", 1, 2, 1, Num(7));

        book.Name("t2.equip4", {{8, 4}, {5, 6}, {1, 6}});
        // The number -1 counts as true here, unlike the boolean cells used for measure 3.
        book.Cell("t2.obaa4", Num(-1)).Cell("t2.puis4", Num(3)).Cell("t2.cons4", Num(0.5));

        book.Cell("t2.news5", Txt("Purgeurs"));
        // In the first area a row is a valve, with its number, pressure, purge time and diameter
        // in columns 1 to 4.
        book.Name("t2.zero5", {{4, 5}, {1, 1}, {4, 2}});
        book.Put("t2.zero5", 1, 1, 1, Num(4))
            .Put("t2.zero5", 1, 2, 1, Num(100))
            .Put("t2.zero5", 1, 3, 1, Num(3));
        book.Put("t2.zero5", 1, 4, 1, Txt("1/4"))
            .Put("t2.zero5", 1, 4, 2, Txt("3/8"))
            .Put("t2.zero5", 1, 4, 3, Txt("2"));
        book.Put("t2.zero5", 3, 1, 1, Num(1)).Put("t2.zero5", 3, 1, 2, Num(12));

        // Column 4 of row 7 must land in Capacity and leave Flow at 0, whereas column 4 of row 1
        // in t2.equip1 lands in Flow.
        book.Name("t2.equip6", {{7, 4}, {7, 6}});
        book.Put("t2.equip6", 1, 7, 4, Num(500));  // a capacity alone is enough
        book.Put("t2.equip6", 2, 7, 1, Txt("R")).Put("t2.equip6", 2, 7, 6, Num(200));
        book.Cell("t2.puis6", Num(10)).Cell("t2.cons6", Num(2.5));
        book.Name("t2.debit6", {{2, 10}})
            .Put("t2.debit6", 1, 1, 1, Num(60))
            .Put("t2.debit6", 1, 2, 1, Num(2000));
        return book;
    }

    // Members are built in this order and destroyed in reverse, so the class registrations and the
    // services exist before the main project and outlast it.
    TOrvPmeModelClassesScope Classes{TOrvPmeProjectType::pptCompression, CmpModelClasses()};
    TOrvPmeMemoryApplicationServices Services;
    TOrvPmeMainProject Main;
};

TEST_F(CmpWorkbookImport, FillsTheAuditMeasuresEquipmentDrainsAndConnections)
{
    // The book has to be installed before the import, which then finds it by its file name; the
    // folder in the path does not reach the project's name.
    Workbook().InstallIn(Main.ExcelTranslator());
    ASSERT_TRUE(Main.ExcelTranslator().Import(QStringLiteral("/dossier/Air.xlsx"), true, false));
    ASSERT_EQ(Main.Projects().Count(), 1);
    auto* project = dynamic_cast<TOrvCmpProject*>(Main.ExcelTranslator().NewPrj());
    // Stops the test here on a wrong project type, since the lines below dereference the pointer.
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->Name(), "Air.xlsx");

    const bool selected[] = {true, false, true, false, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(project->Measures().GetItem(i)->Selected(), selected[i]) << i;

    const TOrvcmpAirAudit& audit = project->AirAudit();
    EXPECT_DOUBLE_EQ(audit.DischargePressure(), 110);
    EXPECT_DOUBLE_EQ(audit.NominalFlow(), 200);
    EXPECT_DOUBLE_EQ(audit.FlowItems().GetItem(9)->AverageFlow(), 100);
    EXPECT_EQ(audit.FlowItems().GetItem(9)->RunningHours(), 1000);

    TOrvcmpMeasure1& m1 = *project->Mes1();
    // Four rows were addressed but two remain: row 2 is blank and row 4 holds a zero flow. Item 1
    // therefore comes from row 3.
    ASSERT_EQ(m1.Equipments().Count(), 2);
    EXPECT_EQ(m1.Equipments().GetItem(0)->Name(), "C1");
    EXPECT_DOUBLE_EQ(m1.Equipments().GetItem(0)->Php(), 50);
    EXPECT_DOUBLE_EQ(m1.Equipments().GetItem(0)->Flow(), 200);
    EXPECT_DOUBLE_EQ(m1.Equipments().GetItem(0)->Capacity(), 0);
    EXPECT_DOUBLE_EQ(m1.Equipments().GetItem(1)->Php(), 25);
    ASSERT_EQ(m1.EquipmentsToKeep().Count(), 1);
    EXPECT_EQ(m1.EquipmentsToKeep().GetItem(0)->Name(), "K1");
    EXPECT_DOUBLE_EQ(m1.EquipmentsToKeep().GetItem(0)->Php(), 30);
    EXPECT_DOUBLE_EQ(m1.EquipmentsToKeep().GetItem(0)->Flow(), 100);
    EXPECT_EQ(m1.EquipmentNew().Name(), "Nouveau");
    EXPECT_DOUBLE_EQ(m1.EquipmentNew().Php(), 75);
    EXPECT_DOUBLE_EQ(m1.EquipmentNew().Flow(), 300);
    // The ten periods were given the same 0.2, so this does not depend on how Period counts.
    EXPECT_DOUBLE_EQ(m1.FlowsItems().Period(3)->OptimizedSpecificConsumption(), 0.2);
    EXPECT_DOUBLE_EQ(m1.DischargePressure(), 100);

    TOrvcmpMeasure2& m2 = *project->Mes2();
    EXPECT_EQ(m2.EquipmentNew().Name(), "VSD");
    EXPECT_DOUBLE_EQ(m2.EquipmentNew().Php(), 40);
    EXPECT_DOUBLE_EQ(m2.DischargePressure(), 95);
    EXPECT_EQ(m2.Periods().GetItem(0)->NumberOfShifts(), 2);
    EXPECT_EQ(m2.Periods().GetItem(0)->NumberOfMonths(), 6);

    TOrvcmpMeasure3& m3 = *project->Mes3();
    ASSERT_EQ(m3.Equipments().Count(), 1);  // a flow alone is enough
    EXPECT_DOUBLE_EQ(m3.Equipments().GetItem(0)->Flow(), 80);
    EXPECT_EQ(m3.StoredConnection(), C::cecToProposedKomp);
    EXPECT_DOUBLE_EQ(m3.NominalPowerKw(), 7);
    EXPECT_EQ(project->Mes4()->StoredConnection(), C::cecToExistingVarKomp);  // "aa" of measure 4
    EXPECT_DOUBLE_EQ(project->Mes4()->SpecificConsumption(), 0.5);

    TOrvcmpMeasure5& m5 = *project->Mes5();
    EXPECT_EQ(m5.EquipmentNew().Name(), "Purgeurs");
    EXPECT_EQ(m5.Valves().GetItem(0)->NumberOf(), 4);
    EXPECT_DOUBLE_EQ(m5.Valves().GetItem(0)->OperationPressure(), 100);
    EXPECT_DOUBLE_EQ(m5.Valves().GetItem(0)->PurgeTime(), 3);
    EXPECT_EQ(m5.Valves().GetItem(0)->Diameter(), TOrvcmpAirValveDiameter::avd1_4);
    EXPECT_EQ(m5.Valves().GetItem(1)->Diameter(), TOrvcmpAirValveDiameter::avd3_8);
    EXPECT_EQ(m5.Valves().GetItem(2)->Diameter(), TOrvcmpAirValveDiameter::avd1_8);  // unknown size
    EXPECT_EQ(m5.Periods().GetItem(0)->NumberOfShifts(), 1);
    EXPECT_EQ(m5.Periods().GetItem(0)->NumberOfMonths(), 12);

    TOrvcmpMeasure6& m6 = *project->Mes6();
    ASSERT_EQ(m6.Equipments().Count(), 1);
    EXPECT_DOUBLE_EQ(m6.Equipments().GetItem(0)->Capacity(), 500);
    EXPECT_DOUBLE_EQ(m6.Equipments().GetItem(0)->Flow(), 0);
    ASSERT_EQ(m6.EquipmentsToKeep().Count(), 1);
    EXPECT_DOUBLE_EQ(m6.EquipmentsToKeep().GetItem(0)->Capacity(), 200);
    // The workbook has no connection cell for measure 6, so the connection stays undefined.
    EXPECT_EQ(m6.StoredConnection(), C::cecUndefined);
    // The cell t2.cons6 feeds the compressor air flow, while t2.cons4 feeds a specific
    // consumption.
    EXPECT_DOUBLE_EQ(m6.CompressorAirFlow(), 2.5);
    EXPECT_EQ(m6.EquipmentNew().Name(), "");  // measure 6 has no new equipment in the table
}

TEST_F(CmpWorkbookImport, FirstVersionNamesItsNewEquipmentOtherwise)
{
    TWorkbookBuilder book(QStringLiteral("Air.xls"));
    // The old and the later name are both filled, with different texts, so the check on the name
    // tells which cell was read. With IDFIC 35 it must be t2.new2.
    book.Cell("IDFIC", Num(35)).Cell("t2.new2", Txt("Ancien nom")).Cell("t2.php2", Num(12));
    book.Cell("t2.news2", Txt("Nom récent"));
    book.InstallIn(Main.ExcelTranslator());
    ASSERT_TRUE(Main.ExcelTranslator().ImportWithAdmin(QStringLiteral("Air.xls")));
    EXPECT_TRUE(Main.ExcelTranslator().IsAdminV1());
    // A cast to a reference throws std::bad_cast on a wrong type, which ends the test without a
    // null check.
    auto& project = dynamic_cast<TOrvCmpProject&>(*Main.ExcelTranslator().NewPrj());
    EXPECT_EQ(project.Mes2()->EquipmentNew().Name(), "Ancien nom");
    EXPECT_DOUBLE_EQ(project.Mes2()->EquipmentNew().Php(), 12);
}

}  // namespace
