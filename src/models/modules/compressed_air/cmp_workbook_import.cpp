/*
 * Copies the cells of an open workbook into the measures, air audit and equipment lists of a
 * compressed-air project. The translator keeps a current range: SetRange selects it, and the reads
 * that give only row, column and perhaps area work on it, so each such read depends on the
 * selection made before it. Reads that pass a range name address that range directly. Each measure
 * is filled in turn, with shared helpers for equipment tables, connections and working periods.
 * The number of flow items, valves and periods comes from the project, not from the workbook.
 */
#include "models/modules/compressed_air/cmp_workbook_import.h"

#include "models/modules/base/excel_translator.h"
#include "models/modules/compressed_air/air_audit.h"
#include "models/modules/compressed_air/cmp_equipment.h"
#include "models/modules/compressed_air/cmp_measures.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "models/modules/compressed_air/cmp_types.h"

namespace
{

// Builds the names of the "t2." ranges. RangeName("equip", 3) gives "t2.equip3"; without a measure
// number, as in RangeName("aaPsi"), the name ends after the text.
QString RangeName(const char* Name, int Measure = -1)
{
    QString name = QStringLiteral("t2.") + QString::fromLatin1(Name);
    if (Measure >= 0)
        name += QString::number(Measure);
    return name;
}

// The existing equipment (area 1) and the equipment kept (area 2) of
// measure m, and except for measure 6 its new equipment (area 3).
void ReadEquipmentTable(TOrvPmeExcelTranslator& X, TOrvcmpCustomMeasure& Measure, int m)
{
    // This selection stays in force for all three areas read below, and it replaces whatever range
    // the caller had selected.
    X.SetRange(RangeName("equip", m));
    struct TArea
    {
        int Area;
        int Rows;
        int HpColumn;
        int ValueColumn;
        TOrvCmpEquipmentItems* Items;
    };
    // Measure 6 has seven rows in both areas; the others have eight existing and five kept items.
    // The two areas also differ in columns: 3 and 4 hold the power and value of existing
    // equipment, 5 and 6 those of kept equipment.
    const TArea areas[] = {
        {1, m == 6 ? 7 : 8, 3, 4, &Measure.Equipments()},
        {2, m == 6 ? 7 : 5, 5, 6, &Measure.EquipmentsToKeep()},
    };
    for (const TArea& area : areas) {
        for (int row = 1; row <= area.Rows; ++row) {
            const QString name = X.GetStr(row, 1, area.Area);
            const double hp = X.GetNum(row, area.HpColumn, area.Area);
            const double value = X.GetNum(row, area.ValueColumn, area.Area);
            // The value column has two meanings: a storage capacity for measure 6, a flow for the
            // other measures. The figure that does not apply is passed as 0.
            const double capacity = m == 6 ? value : 0;
            const double flow = m == 6 ? 0 : value;
            // A row with a name is kept even if its figures are zero. A row without a name is kept
            // only if a figure that counts for the measure is filled in: with 20 hp and no flow it
            // is added for measure 1 but skipped for measures 3 and 4. Blank rows thus never
            // become items.
            const bool taken = !name.isEmpty() || ((m == 1 || m == 3 || m == 4) && flow != 0) ||
                               (m == 1 && hp != 0) || (m == 6 && capacity != 0);
            if (taken)
                area.Items->AddItem(name, capacity, hp, flow);
        }
    }
    // The new item is a single row, and its flow is in column 6, after the power in column 5.
    if (m != 6) {
        TOrvCmpEquipmentNewItem& added = Measure.EquipmentNew();
        added.SetName(X.GetStr(1, 1, 3));
        added.SetFlow(X.GetNum(1, 6, 3));
        added.SetPhp(X.GetNum(1, 5, 3));
    }
}

// Reads a group of option cells, each in its own named range such as "t2.obfv3", and sets the
// connection of the first one that is true.
void ReadConnection(TOrvPmeExcelTranslator& X, TOrvcmpCustomMeasure& Measure, int m)
{
    using C = TOrvcmpEquipmentConnection;
    struct TChoice
    {
        const char* Suffix;
        C Connection;
    };
    // The order decides if more than one cell is true. The suffix "aa" stands for the existing
    // variable-speed compressor in measure 4 but for the whole system in the other measures.
    const TChoice choices[] = {
        {"aa", m == 4 ? C::cecToExistingVarKomp : C::cecToSystem},
        {"fv", C::cecToProposedKomp},
        {"av", C::cecToExistingFixKomp},
        {"ab", C::cecToSystemFixKomp},
    };
    for (const TChoice& choice : choices) {
        if (X.GetBool(RangeName("ob") + QString::fromLatin1(choice.Suffix) + QString::number(m), 1, 1)) {
            Measure.SetConnection(choice.Connection);
            return;
        }
    }
    // With no option set, the connection is still written, so a value the measure held before does
    // not survive the import.
    Measure.SetConnection(C::cecUndefined);
}

// Shifts in column 1 and months in column 2 of the given area, a period a row.
void ReadPeriods(TOrvPmeExcelTranslator& X, TOrvcmpCustomMeasure& Measure, int Area)
{
    // Reads from the range the caller selected last, so SetRange must come before this call. Rows
    // count from 1 and items from 0: row 1 fills item 0.
    for (int k = 1; k <= Measure.Periods().Count(); ++k) {
        TOrvPmeWorkingPeriod* period = Measure.Periods().GetItem(k - 1);
        period->SetNumberOfShifts(X.GetInt(k, 1, Area));
        period->SetNumberOfMonths(X.GetInt(k, 2, Area));
    }
}

TOrvcmpAirValveDiameter DiameterOfText(const QString& Text)
{
    // The index in the caption table is also the ordinal of the diameter, so "1/2", at index 3,
    // gives avd1_2.
    for (int i = 0; i < CmpAirValveDiameterCount; ++i)
        if (Text.compare(QString::fromUtf16(CmpAirValveDiameterCaptions[size_t(i)]), Qt::CaseInsensitive) ==
            0)
            return static_cast<TOrvcmpAirValveDiameter>(i);
    // Text that matches no caption, an empty cell included, gives the smallest diameter.
    return TOrvcmpAirValveDiameter::avd1_8;
}

}  // namespace

void ImportCmpWorkbook(TOrvPmeExcelTranslator& X, TOrvPmeCustomProject& Project)
{
    // A project of another type is left untouched, without an error.
    auto* project = dynamic_cast<TOrvCmpProject*>(&Project);
    if (!project)
        return;
    // The file identifier selects between two sets of range names, used below for the new
    // equipment of measures 2 and 5.
    const bool v1 = X.IdFic() == 35;

    X.SetRange(QStringLiteral("t0.mes"));
    // The first measure is on row 2 of the range, so measure i, counted from 0, is on row i + 2.
    for (int i = 0; i < project->Measures().Count(); ++i)
        project->Measures().GetItem(i)->SetSelected(X.GetBool(i + 2, 1));

    TOrvcmpAirAudit& audit = project->AirAudit();
    X.SetRange(RangeName("debit0"));
    // One column per flow item, with the average flow in row 1 and the running hours in row 2.
    for (int i = 1; i <= audit.FlowItems().Count(); ++i) {
        audit.FlowItems().GetItem(i - 1)->SetAverageFlow(X.GetNum(1, i));
        audit.FlowItems().GetItem(i - 1)->SetRunningHours(X.GetInt(2, i));
    }
    audit.SetDischargePressure(X.GetNum(RangeName("aaPsi"), 1, 1));
    audit.SetNominalFlow(X.GetNum(RangeName("aaCFM"), 1, 1));

    TOrvcmpMeasure1& m1 = *project->Mes1();
    ReadEquipmentTable(X, m1, 1);
    X.SetRange(RangeName("debit1"));
    // An item that is not of the measure 1 type is passed over, but the column number still
    // advances, so the later items keep their own columns.
    for (int i = 1; i <= m1.FlowsItems().Count(); ++i)
        if (auto* period = dynamic_cast<TOrvCmpAirFlowItemMeasure1*>(m1.FlowsItems().Period(i - 1)))
            period->SetConstantSpeedCompressorAirFlow(X.GetNum(1, i));
    // The specific consumption is set through the base item type, so no cast is needed in this
    // loop.
    X.SetRange(RangeName("cons1"));
    for (int i = 1; i <= m1.FlowsItems().Count(); ++i)
        m1.FlowsItems().Period(i - 1)->SetOptimizedSpecificConsumption(X.GetNum(1, i));
    m1.SetDischargePressure(X.GetNum(RangeName("pres1"), 1, 1));

    TOrvcmpMeasure2& m2 = *project->Mes2();
    m2.EquipmentNew().SetName(X.GetStr(RangeName(v1 ? "new2" : "news2"), 1, 1));
    m2.EquipmentNew().SetPhp(X.GetNum(RangeName(v1 ? "php2" : "puhp2"), 1, 1));
    m2.SetDischargePressure(X.GetNum(RangeName("pres2"), 1, 1));
    // Selected right before ReadPeriods, which has no range name of its own; the periods are in
    // area 2 here and in area 3 for measure 5.
    X.SetRange(RangeName("zero2"));
    ReadPeriods(X, m2, 2);

    TOrvcmpMeasure3& m3 = *project->Mes3();
    ReadEquipmentTable(X, m3, 3);
    ReadConnection(X, m3, 3);
    // ReadEquipmentTable left its own range selected, so the flow range has to be selected again
    // before the cells are read.
    X.SetRange(RangeName("debit3"));
    m3.SetAverageFlow(X.GetNum(1, 1));
    m3.SetRunningHours(X.GetInt(2, 1));
    X.SetRange(RangeName("puis3"));
    m3.SetPowerKw(X.GetNum(1, 1));
    m3.SetNominalPowerKw(X.GetNum(2, 1));

    TOrvcmpMeasure4& m4 = *project->Mes4();
    ReadEquipmentTable(X, m4, 4);
    ReadConnection(X, m4, 4);
    X.SetRange(RangeName("debit4"));
    m4.SetAverageFlow(X.GetNum(1, 1));
    m4.SetRunningHours(X.GetInt(2, 1));
    m4.SetPowerKw(X.GetNum(RangeName("puis4"), 1, 1));
    m4.SetSpecificConsumption(X.GetNum(RangeName("cons4"), 1, 1));

    TOrvcmpMeasure5& m5 = *project->Mes5();
    m5.EquipmentNew().SetName(X.GetStr(RangeName(v1 ? "new5" : "news5"), 1, 1));
    // One column per drain line: number of valves, pressure, purge time and diameter text in rows
    // 1 to 4.
    X.SetRange(RangeName("zero5"));
    for (int j = 1; j <= m5.Valves().Count(); ++j) {
        TOrvCmpAirValve* valve = m5.Valves().GetItem(j - 1);
        valve->SetNumberOf(X.GetInt(1, j));
        valve->SetOperationPressure(X.GetNum(2, j));
        valve->SetPurgeTime(X.GetNum(3, j));
        valve->SetDiameter(DiameterOfText(X.GetStr(4, j)));
    }
    // Still reads "zero5", selected before the valve loop. A SetRange placed between the two would
    // make the periods come from another range.
    ReadPeriods(X, m5, 3);

    TOrvcmpMeasure6& m6 = *project->Mes6();
    ReadEquipmentTable(X, m6, 6);
    ReadConnection(X, m6, 6);
    m6.SetPowerKw(X.GetNum(RangeName("puis6"), 1, 1));
    m6.SetCompressorAirFlow(X.GetNum(RangeName("cons6"), 1, 1));
    // Same layout as the audit flows: a column per period, flow in row 1 and hours in row 2.
    X.SetRange(RangeName("debit6"));
    for (int i = 1; i <= m6.FlowsItems().Count(); ++i) {
        m6.FlowsItems().Period(i - 1)->SetAverageFlow(X.GetNum(1, i));
        m6.FlowsItems().Period(i - 1)->SetRunningHours(X.GetInt(2, i));
    }
}
