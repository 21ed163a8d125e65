/*
 * Checks the kWh, flows, hours and costs that the measures compute, with the arithmetic behind the
 * expected numbers. The CmpComputed fixture fills the project's air audit, and the measures draw
 * on it: CMP0 takes its period flows and hours from there, and the dryers and drains can in turn
 * take theirs from CMP0. A test completes a measure, calls Run() and reads its figures, its error
 * numbers and the records in EEEmeasures(). The last tests save a computed project as text, load
 * stored values that are out of range, and change a library ratio.
 */
#include "models/modules/compressed_air/cmp_measures.h"

#include "models/modules/compressed_air/cmp_test_support.h"

#include <QFile>

namespace
{

using enum TOrvcmpEquipmentConnection;

// An audited system at 110 psi: period 1 draws 400 cfm for 2000 h, periods
// 2 to 5 400 cfm for 1000 h each, under a nominal flow of 1000 cfm.
class CmpComputed : public TCmpProjectTest
{
protected:
    CmpComputed()
    {
        // Messages need a hint text to be readable. This one has placeholders, which
        // NewCompressorSizeRules expects to see filled with the two sizes.
        AddHint(30107, "[Value1] > [Value2]");
        TOrvcmpAirAudit& audit = Project->AirAudit();
        audit.SetDischargePressure(110);
        audit.SetNominalFlow(1000);
        // The five periods add up to 2000 + 4 x 1000 = 6000 h. With the same flow in each, the
        // mean flow is 400 cfm however it is weighted.
        for (int i = 0; i < 5; ++i) {
            audit.FlowItems().GetItem(i)->SetAverageFlow(400);
            audit.FlowItems().GetItem(i)->SetRunningHours(i == 0 ? 2000 : 1000);
        }
    }

    // CMP0 at 100 psi with a new 250 hp, 800 cfm compressor and 20 kW per
    // 100 cfm in every period.
    TOrvcmpMeasure1* SelectCmp0()
    {
        TOrvcmpMeasure1* cmp0 = Project->Mes1();
        cmp0->SetSelected(true);
        cmp0->SetDischargePressure(100);
        cmp0->Equipments().AddItem(QStringLiteral("C1"), 0, 300, 900);
        cmp0->EquipmentNew().SetName(QStringLiteral("EFV"));
        cmp0->EquipmentNew().SetPhp(250);
        cmp0->EquipmentNew().SetFlow(800);
        for (int i = 0; i < cmp0->NbPeriods(); ++i)
            cmp0->FlowsItems().Period(i)->SetOptimizedSpecificConsumption(20);
        return cmp0;
    }

    // Period() hands out the base type, so the cast relies on the flow items of Mes1() being of
    // the CMP0 kind. The index counts from 0.
    TOrvCmpAirFlowItemMeasure1* Cmp0Period(int i)
    {
        return static_cast<TOrvCmpAirFlowItemMeasure1*>(Project->Mes1()->FlowsItems().Period(i));
    }
};

TEST_F(CmpComputed, CompressorPeriodsCompareLoadNoLoadWithVariableSpeed)
{
    TOrvcmpMeasure1* cmp0 = SelectCmp0();
    Run();
    EXPECT_EQ(cmp0->NbErrors(), 0) << cmp0->ErrorsList().Texts().join(u'\n').toStdString();
    TOrvCmpAirFlowItemMeasure1* first = Cmp0Period(0);
    EXPECT_DOUBLE_EQ(first->ConstantSpeedCompressorAirFlow(), 0);  // nothing kept
    EXPECT_DOUBLE_EQ(first->AverageFlow(), 400);
    // The load is measured against the new compressor, 400 / 800, and not against the audit's
    // nominal 1000 cfm.
    EXPECT_DOUBLE_EQ(first->LoadRatio(), 50);
    EXPECT_DOUBLE_EQ(first->ReferenceSpecificConsumption(), 23.75);
    EXPECT_EQ(first->ReferenceConsumption(), 199500);  // 23.75 / 100 x 400 x 1.05 x 2000
    // 1 + (110 - 100) x 0.005. The same factor applies to the reference and the optimized side, so
    // the saving comes from the specific consumptions alone: (23.75 - 20) / 100 x 400 x 1.05 x
    // 2000 = 31500.
    EXPECT_DOUBLE_EQ(cmp0->ComputedPressure(), 1.05);
    EXPECT_EQ(first->OptimizedConsumption(), 168000);  // 20 / 100 x 400 x 1.05 x 2000
    EXPECT_EQ(first->KwhSavings(), 31500);
    // The other four periods run half as long as the first, which halves their consumption.
    EXPECT_EQ(cmp0->ReferenceConsumption(), 199500 + 4 * 99750);
    EXPECT_EQ(cmp0->OptimizedConsumption(), 168000 + 4 * 84000);
    EXPECT_EQ(cmp0->RunningHours(), 6000);
    EXPECT_DOUBLE_EQ(cmp0->AverageFlow(), 400);
    EXPECT_DOUBLE_EQ(cmp0->SpecificConsumption(), 20);
    EXPECT_DOUBLE_EQ(cmp0->Costs(), 100 * 250 + 1000);

    ASSERT_EQ(Project->EEEmeasures().Count(), 1);
    const TOrvPmeEEEmeasure* record = Project->EEEmeasures().GetItem(0);
    EXPECT_EQ(record->Name(), "Compresseur EFV > 200 hp");
    EXPECT_EQ(record->HalvekCode(), "SCO0001");
    // 598500 - 504000, the difference of the two totals above.
    EXPECT_EQ(record->KwhSavings(), 94500);
    EXPECT_EQ(record->Info().Equipment(), "Compresseur: EFV");
}

TEST_F(CmpComputed, KeptCompressorsTakeTheirFlowOffEachPeriod)
{
    TOrvcmpMeasure1* cmp0 = SelectCmp0();
    // The kept compressor can deliver 500 cfm, while the period draws 400. The cases below fall on
    // either side of these two limits.
    cmp0->EquipmentsToKeep().AddItem(QStringLiteral("C2"), 0, 100, 500);
    struct TCase
    {
        double ConstantSpeed;
        double Flow;
        int Hours;
        std::vector<int> Messages;
    };
    // -1 stands for no entry, which is an error once a compressor is kept; the test above keeps
    // none and reads 0 without a message. 100 leaves 400 - 100 = 300 cfm. 450 exceeds the 400
    // drawn but not the 500 available, so it is accepted and nothing is left. 600 exceeds both and
    // gives 30103.
    const TCase cases[] = {
        {-1, 0, 0, {30101}},   // never entered
        {100, 300, 2000, {}},  // the rest goes to the new compressor
        {450, 0, 0, {}},       // more than the period draws: nothing left
        {600, 0, 0, {30103}},  // more than the kept compressors deliver
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ConstantSpeed);
        // All periods are set again first, so that period 0 alone varies; one left without an
        // entry would add its own 30101.
        for (int i = 0; i < cmp0->NbPeriods(); ++i)
            static_cast<TOrvCmpAirFlowItemMeasure1*>(cmp0->FlowsItems().Period(i))
                ->SetConstantSpeedCompressorAirFlow(100);
        Cmp0Period(0)->SetConstantSpeedCompressorAirFlow(c.ConstantSpeed);
        EXPECT_DOUBLE_EQ(Cmp0Period(0)->AverageFlow(), c.Flow);
        // A period with no flow left loses its hours too, so it cannot add running time without
        // consumption.
        EXPECT_EQ(Cmp0Period(0)->RunningHours(), c.Hours);
        Run();
        EXPECT_EQ(Numbers(cmp0->ErrorsList()), c.Messages);
        if (c.Flow == 0) {
            EXPECT_EQ(Cmp0Period(0)->KwhSavings(), 0);
        }
    }
}

TEST_F(CmpComputed, NewCompressorSizeRules)
{
    TOrvcmpMeasure1* cmp0 = SelectCmp0();
    cmp0->EquipmentNew().SetPhp(600);
    Run();
    EXPECT_EQ(Numbers(cmp0->ErrorsList()), std::vector<int>({30107}));
    EXPECT_EQ(cmp0->ErrorsList().Strings(0), "600 HP > 500 HP");

    cmp0->EquipmentNew().SetPhp(75);
    cmp0->SetDischargePressure(0);
    Run();
    // Both problems, the 75 hp size and the missing pressure, are reported by one Run(); the first
    // does not hide the second.
    EXPECT_EQ(Numbers(cmp0->ErrorsList()), std::vector<int>({30105, 30100}));

    // The compressor flow is the divisor of the load ratio. At zero the ratio and the consumption
    // must come out as 0 instead of an infinite figure, even when read without a Run().
    cmp0->EquipmentNew().SetFlow(0);
    EXPECT_DOUBLE_EQ(Cmp0Period(0)->LoadRatio(), 0);
    EXPECT_EQ(Cmp0Period(0)->ReferenceConsumption(), 0);
}

TEST_F(CmpComputed, SmallCompressorFromLibraryRatios)
{
    TOrvPmeMemoryPrevalidationItems items;
    Services.SetPrevalidationItems(&items);
    AddHint(30200, "Pression");
    TOrvcmpMeasure2* cmp1 = Project->Mes2();
    cmp1->SetSelected(true);
    cmp1->EquipmentNew().SetName(QStringLiteral("EFV"));
    cmp1->EquipmentNew().SetPhp(100);  // 75 hp for flow and power, 100 for costs
    cmp1->Periods().GetItem(0)->SetNumberOfMonths(12);
    cmp1->Periods().GetItem(0)->SetNumberOfShifts(1);
    cmp1->SetDischargePressure(100);
    Run();
    EXPECT_EQ(cmp1->NbErrors(), 0);
    // The entered 100 hp is cut to 75 for the flow, giving 300 cfm at full load and 150 at the 50
    // % load. The audit's 400 cfm plays no part.
    EXPECT_DOUBLE_EQ(cmp1->AverageFlow(), 150);            // 75 x 4 cfm/hp x 0.5
    EXPECT_DOUBLE_EQ(cmp1->SpecificConsumption(), 23.75);  // at 50 %
    EXPECT_DOUBLE_EQ(cmp1->PowerKw(), 14.25);              // 23.75 x 300 / 100 x 0.2
    EXPECT_EQ(cmp1->RunningHours(), 2400);
    // 14.25 kW x 2400 h.
    EXPECT_EQ(cmp1->OptimizedConsumption(), 34200);
    // 1 / (1 - 0.2), with the savings ratio of the library. The reference is derived backwards
    // from the optimized figure: 34200 x 1.25 = 42750.
    EXPECT_DOUBLE_EQ(cmp1->EconRatio(), 1.25);
    EXPECT_EQ(cmp1->ReferenceConsumption(), 42750);
    // The cost uses the full 100 hp, not the 75 hp of the flow and power.
    EXPECT_DOUBLE_EQ(cmp1->Costs(), 100 * 100 + 2000);

    cmp1->SetDischargePressure(0);
    Run();
    EXPECT_EQ(Numbers(cmp1->ErrorsList()), std::vector<int>({30200}));
    ASSERT_EQ(items.Count(), 1);
    // The error also goes to the prevalidation items, where its number follows an underscore.
    EXPECT_EQ(items.Item(0).UID, "_30200");
    EXPECT_EQ(items.Item(0).MessageType, 2);
}

TEST_F(CmpComputed, DryersTakeFlowAndHoursFromTheirConnection)
{
    SelectCmp0();
    TOrvcmpMeasure3* cmp2 = Project->Mes3();
    cmp2->SetSelected(true);
    cmp2->EquipmentNew().SetName(QStringLiteral("S1"));
    cmp2->EquipmentNew().SetFlow(1000);
    cmp2->SetPowerKw(2);
    cmp2->SetNominalPowerKw(3);
    cmp2->SetConnection(cecToProposedKomp);
    Run();
    EXPECT_EQ(cmp2->NbErrors(), 0);
    // No flow or hours are entered for the dryer: the proposed compressor supplies both. The
    // consumptions are then 2 kW and 3 kW times 6000 h.
    EXPECT_EQ(cmp2->RunningHours(), 6000);  // the audit's
    EXPECT_DOUBLE_EQ(cmp2->AverageFlow(), Project->Mes1()->AverageFlow());
    EXPECT_EQ(cmp2->OptimizedConsumption(), 12000);
    EXPECT_EQ(cmp2->ReferenceConsumption(), 18000);
    EXPECT_DOUBLE_EQ(cmp2->Costs(), 10 * 1000 + 3000);

    // An existing compressor supplies neither, so flow and hours are now entered. 9000 h is more
    // than a year holds and gives 30031; 8760 h is still accepted in a later test.
    cmp2->SetConnection(cecToExistingFixKomp);
    cmp2->SetAverageFlow(452);
    cmp2->SetRunningHours(9000);
    Run();
    EXPECT_EQ(Numbers(cmp2->ErrorsList()), std::vector<int>({30031}));
    // The percentage is 452 / 1000 of the dryer's flow, written with a decimal comma. The name and
    // the unit are the two sides of the equals sign.
    EXPECT_EQ(cmp2->PowerKwString(), "Puissance à 45,2%=kW");
    EXPECT_EQ(cmp2->PowerKwName(), "Puissance à 45,2%");
    EXPECT_EQ(cmp2->PowerKwUnit(), "kW");
}

TEST_F(CmpComputed, DesiccantDryerValuesItsPurgeAir)
{
    TOrvcmpMeasure4* cmp3 = Project->Mes4();
    cmp3->SetSelected(true);
    cmp3->EquipmentNew().SetName(QStringLiteral("S1"));
    cmp3->EquipmentNew().SetFlow(800);
    cmp3->SetPowerKw(1);
    cmp3->SetConnection(cecToExistingVarKomp);
    Run();
    // Flow and hours come from the audit with this connection, but the specific consumption of the
    // existing compressor has to be entered.
    EXPECT_EQ(Numbers(cmp3->ErrorsList()), std::vector<int>({30402}));

    cmp3->SetSpecificConsumption(20);
    Run();
    EXPECT_EQ(cmp3->NbErrors(), 0);
    EXPECT_DOUBLE_EQ(cmp3->AverageFlow(), 400);  // the audit's mean flow
    // 20 / 100 x 400 cfm x 0.1 regeneration x 6000 h
    EXPECT_EQ(cmp3->ReferenceConsumption(), 48000);
    // 1 kW x 6000 h. The reference above is the compressor power spent on purge air, 8 kW, with no
    // pressure correction for the audit's 110 psi.
    EXPECT_EQ(cmp3->OptimizedConsumption(), 6000);
    EXPECT_EQ(cmp3->SpecificConsumptionString(), "Consommation à 50,0%=kW/100 pcm");
}

TEST_F(CmpComputed, DrainLines)
{
    TOrvcmpMeasure5* cmp4 = Project->Mes5();
    cmp4->SetSelected(true);
    cmp4->EquipmentNew().SetName(QStringLiteral("P"));
    cmp4->Periods().GetItem(0)->SetNumberOfMonths(12);
    cmp4->Periods().GetItem(0)->SetNumberOfShifts(1);
    Run();
    EXPECT_EQ(Numbers(cmp4->ErrorsList()), std::vector<int>({30500}));
    EXPECT_EQ(cmp4->KwhSavings(), 0);

    TOrvCmpAirValves& lines = cmp4->Valves();
    lines.GetItem(0)->SetOperationPressure(100);  // no drains, no purge time
    lines.GetItem(1)->SetNumberOf(3);             // no pressure either
    Run();
    // Two incomplete lines are filled in, yet 30501 is listed once.
    EXPECT_EQ(Numbers(cmp4->ErrorsList()), std::vector<int>({30501}));

    // Back at zero drains the second line is empty again and no longer counts as incomplete.
    lines.GetItem(1)->SetNumberOf(0);
    lines.GetItem(0)->SetNumberOf(10);
    lines.GetItem(0)->SetPurgeTime(30);  // counted as the 10 s maximum
    lines.GetItem(0)->SetDiameter(TOrvcmpAirValveDiameter::avd1_4);
    Run();
    EXPECT_EQ(cmp4->NbErrors(), 0);
    EXPECT_TRUE(cmp4->IsStandAlone());
    EXPECT_DOUBLE_EQ(cmp4->SpecificConsumption(), 19);
    // 63 cfm x 10 x 10 / 60 x 0.5 x 19 / 100 x 2400
    EXPECT_EQ(cmp4->KwhSavings(), 23940);
    // 19 kW x 2400 h, whatever the drains save.
    EXPECT_EQ(cmp4->RefConsumption(), 45600);
    EXPECT_EQ(cmp4->ReferenceConsumption(), 45600);
    EXPECT_DOUBLE_EQ(cmp4->Costs(), 200);

    // With CMP0 the drains take its hours, the audit's specific power and its reference.
    SelectCmp0();
    Run();
    EXPECT_FALSE(cmp4->IsStandAlone());
    EXPECT_EQ(cmp4->RunningHours(), 6000);
    // CMP0 already carries the consumption, so the drains show none of their own and refer to
    // CMP0's 598500 kWh instead.
    EXPECT_EQ(cmp4->ReferenceConsumption(), 0);
    EXPECT_EQ(cmp4->OptimizedConsumption(), 0);
    EXPECT_EQ(cmp4->RefConsumption(), Project->Mes1()->ReferenceConsumption());
}

TEST_F(CmpComputed, StorageOnTheSystem)
{
    // Half load, 100 / 200, with 400 gal / 200 cfm = 2 now and 600 / 200 = 3 proposed. These
    // inputs pick the specific powers checked below.
    Project->AirAudit().SetNominalFlow(200);
    for (int i = 0; i < 5; ++i) {
        Project->AirAudit().FlowItems().GetItem(i)->SetAverageFlow(100);
        Project->AirAudit().FlowItems().GetItem(i)->SetRunningHours(1000);
    }
    TOrvcmpMeasure6* cmp5 = Project->Mes6();
    cmp5->SetSelected(true);
    cmp5->SetConnection(cecToSystem);
    cmp5->Equipments().AddItem(QStringLiteral("R0"), 400, 0, 0);
    cmp5->EquipmentsToKeep().AddItem(QStringLiteral("R1"), 600, 0, 0);
    Run();
    EXPECT_EQ(cmp5->NbErrors(), 0) << cmp5->ErrorsList().Texts().join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(cmp5->ActualCapacityFlowRatio(), 2);
    EXPECT_DOUBLE_EQ(cmp5->ReferenceCapacityFlowRatio(), 2);
    EXPECT_DOUBLE_EQ(cmp5->OptimizedCapacityFlowRatio(), 3);
    EXPECT_EQ(cmp5->RefScen(), "Scénario de référence - Réservoir d\u2019une capacité de 2,0 gal/cfm");
    auto* period = cmp5->FlowsItems().Period(0);
    // The specific powers are floating-point results, hence a tolerance, while the consumptions
    // are compared exactly.
    EXPECT_NEAR(period->ReferenceSpecificConsumption(), 28.31, 1e-12);
    EXPECT_NEAR(period->OptimizedSpecificConsumption(), 27.075, 1e-12);
    // A 100 cfm period for 1000 h: the specific powers are per 100 cfm.
    EXPECT_EQ(period->ReferenceConsumption(), 28310);
    EXPECT_EQ(period->OptimizedConsumption(), 27075);
    // 28310 - 27075 = 1235 kWh for each of five equal periods.
    EXPECT_EQ(cmp5->KwhSavings(), 5 * 1235);

    // Twice the system at the same load: twice the air, twice the consumptions.
    Project->AirAudit().SetNominalFlow(400);
    for (int i = 0; i < 5; ++i)
        Project->AirAudit().FlowItems().GetItem(i)->SetAverageFlow(200);
    // The capacities double with the nominal flow, so the ratios stay at 2 and 3 and the specific
    // powers do not move; what doubles is the air.
    cmp5->Equipments().GetItem(0)->SetCapacity(800);
    cmp5->EquipmentsToKeep().GetItem(0)->SetCapacity(1200);
    Run();
    EXPECT_EQ(period->ReferenceConsumption(), 56620);
    EXPECT_EQ(period->OptimizedConsumption(), 54150);

    // The nominal flow divides the load, so zero must give 0 and not a division result.
    Project->AirAudit().SetNominalFlow(0);
    EXPECT_DOUBLE_EQ(cmp5->LoadRatio(), 0);
    EXPECT_EQ(cmp5->ReferenceConsumption(), 0);
}

TEST_F(CmpComputed, StorageOnAnExistingCompressor)
{
    TOrvcmpMeasure6* cmp5 = Project->Mes6();
    cmp5->SetSelected(true);
    cmp5->SetConnection(cecToExistingFixKomp);
    cmp5->EquipmentsToKeep().AddItem(QStringLiteral("R1"), 600, 0, 0);
    auto* period = static_cast<TOrvCmpAirFlowItemMeasure6*>(cmp5->FlowsItems().Period(0));
    // Hours are entered without a flow, and the compressor's own flow and power are missing. The
    // audit is complete but does not fill these gaps for this connection. The expected numbers are
    // in the order reported.
    period->SetRunningHours(1000);
    Run();
    EXPECT_EQ(Numbers(cmp5->ErrorsList()), std::vector<int>({30602, 30601, 30600}));
}

TEST_F(CmpComputed, AConsumptionBeyondTheRangeIsAnErrorNotAWrappedFigure)
{
    TOrvcmpMeasure3* cmp2 = Project->Mes3();
    cmp2->SetSelected(true);
    cmp2->EquipmentNew().SetName(QStringLiteral("S1"));
    cmp2->EquipmentNew().SetFlow(200);
    cmp2->SetConnection(cecToExistingFixKomp);
    cmp2->SetAverageFlow(100);
    cmp2->SetRunningHours(8760);
    // 1e9 kW x 8760 h is 8.76e12 kWh, far beyond a 32-bit integer. The reference would be twice
    // that, yet one error is expected, the consumption reads 0 and no record is made.
    cmp2->SetPowerKw(1e9);
    cmp2->SetNominalPowerKw(2e9);
    EXPECT_NO_THROW(Run());
    EXPECT_FALSE(cmp2->IsValid());
    ASSERT_EQ(cmp2->NbErrors(), 1);
    EXPECT_TRUE(cmp2->ErrorsList().Strings(0).startsWith(QStringLiteral("Consommation hors limites")));
    EXPECT_EQ(cmp2->OptimizedConsumption(), 0);
    EXPECT_EQ(Project->EEEmeasures().Count(), 0);
}

TEST_F(CmpComputed, ComputedProjectRoundTripsItsText)
{
    SelectCmp0();
    Cmp0Period(2)->SetOptimizedSpecificConsumption(18.5);
    TOrvcmpMeasure5* cmp4 = Project->Mes5();
    cmp4->SetSelected(true);
    cmp4->Valves().GetItem(0)->SetNumberOf(10);
    cmp4->Valves().GetItem(0)->SetOperationPressure(100);
    cmp4->Valves().GetItem(0)->SetPurgeTime(5);
    cmp4->Valves().GetItem(0)->SetDiameter(TOrvcmpAirValveDiameter::avd1_2);
    Project->Mes6()->SetCompressorAirFlow(250);
    Run();
    const TStringList text = Project->GetValues();
    auto* restored = static_cast<TOrvCmpProject*>(Main.AddProject(text));
    // Comparing the whole text catches a key that is lost, added or changed by loading, without
    // naming it.
    EXPECT_EQ(restored->GetValues().Text(), text.Text());
    EXPECT_EQ(restored->Mes1()->ReferenceConsumption(), Project->Mes1()->ReferenceConsumption());
    EXPECT_EQ(restored->Mes5()->KwhSavings(), Project->Mes5()->KwhSavings());
    EXPECT_EQ(restored->Mes5()->Valves().GetItem(0)->Diameter(), TOrvcmpAirValveDiameter::avd1_2);
    TOrvMemIniFile written;
    written.SetStrings(text);
    // Keys number periods from 1, so index 2 is CS3, while valve lines count from 0, as AV0VD
    // shows. CMP5 is not selected, but its entry is saved all the same.
    EXPECT_EQ(written.ReadString("MESU1", "CS3", QString()), "18.5000");
    EXPECT_EQ(written.ReadString("MESU5", "AV0VD", QString()), "3");
    EXPECT_EQ(written.ReadString("MESU6", "CFM", QString()), "250.0000");
}

TEST_F(CmpComputed, StoredValuesOutOfRangeAreRefused)
{
    auto* restored = static_cast<TOrvCmpProject*>(Main.AddProject(
        Lines("[PROJ]\nTYPE=CMP\n[MESU5]\nAV0VD=9\nWP0M=12\nWP0S=7\n[MESU1]\nNB=40\nCS10=3\n")));
    // An unknown diameter falls back to the 1/8 entry with a load warning. The 7 shifts become 0
    // without one, which keeps them inside the shift table of 0 to 4 when RunningHours() is
    // called.
    EXPECT_EQ(restored->Mes5()->Valves().GetItem(0)->Diameter(), TOrvcmpAirValveDiameter::avd1_8);
    ASSERT_EQ(Main.LoadWarnings().size(), 1);
    EXPECT_TRUE(Main.LoadWarnings().at(0).contains(QStringLiteral("(9) est inconnu")));
    EXPECT_EQ(restored->Mes5()->Periods().GetItem(0)->NumberOfShifts(), 0);
    EXPECT_NO_THROW(restored->Mes5()->RunningHours());
    // The excessive count of 40 does not stop the tenth period from being read; CS10 lands at
    // index 9.
    EXPECT_DOUBLE_EQ(restored->Mes1()->FlowsItems().Period(9)->OptimizedSpecificConsumption(), 3);
}

}  // namespace

namespace
{

TEST_F(CmpComputed, SmallCompressorWithFullSavingsRatioHasNoReference)
{
    QFile file(TestLibraryFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // The test depends on this exact key text in the library file: if it were written differently,
    // the replacement would change nothing and the ratio would stay 1.25.
    text.replace(QStringLiteral("M2RAT=0.2"), QStringLiteral("M2RAT=1"));
    PmeLibrary().InitLibText(text);
    // The project takes the library ratios over again here, after the changed text has been read.
    Project->InitVar();
    TOrvcmpMeasure2* cmp1 = Project->Mes2();
    cmp1->EquipmentNew().SetPhp(50);
    cmp1->SetDischargePressure(100);
    cmp1->Periods().GetItem(0)->SetNumberOfMonths(12);
    cmp1->Periods().GetItem(0)->SetNumberOfShifts(1);
    // 1 / (1 - 1) has no value, so the ratio is 0 and the reference derived from it is 0 as well,
    // although the optimized consumption remains.
    EXPECT_DOUBLE_EQ(cmp1->EconRatio(), 0);
    EXPECT_GT(cmp1->OptimizedConsumption(), 0);
    EXPECT_EQ(cmp1->ReferenceConsumption(), 0);
}

}  // namespace
