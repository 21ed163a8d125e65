// The console program calculating with DOE-2.1, the engine of settings
// that name none, and making new project files.
#include "console_program_fixture.h"

#include "document/programme/financial_aid_details.h"
#include "document/programme/project_record.h"
#include "document/programme/utility_record.h"

namespace
{

using namespace console_program;

TEST_F(ConsoleProgram, CalculatesTheBuildingWithTheDoe2Engine)
{
    const int status = Run({Project()});
    TXMLVocationContainer& root = Saved();
    ASSERT_EQ(status, 0) << Output.toStdString() << Errors.toStdString() << Warnings(root).toStdString();
    ExpectSucceededRunOutput(Output);
    EXPECT_TRUE(Output.contains(QStringLiteral("\nTemps de simulation: 0 minutes, ")))
        << Output.toStdString();

    TXMLVocation& reference = *root.VocationItem().GetItem(0);
    TXMLVocation& proposed = *root.VocationItem().GetItem(1);
    EXPECT_TRUE(reference.Get_SimOk());
    EXPECT_TRUE(proposed.Get_SimOk());
    TXMLEtudeContainer& A = *reference.Get_Etude();
    TXMLEtudeContainer& B = *proposed.Get_Etude();
    auto* velta = TXMLNode::As<TXMLVeltaProject>(root.Get_Project()->Get_Velta());
    TXMLVeltaBuildingInfo& second = *velta->Get_ProposedBuildingBInfo();
    // The stand-in's electricity: the four conditioned zones of 500, 400,
    // 300 and 250 ft² (the plenum writes no space), each at 1 W/ft² of
    // lighting and 1 of equipment, over January's 744 and February's 672
    // hours: 1,450 × 2 × 1,416 / 1000 = 4,106.4 kWh for each building, whose
    // descriptions are the same; its listing's natural gas is the same for
    // all three.
    for (TXMLElementVokelle* electricity : {A.Get_EnergyForecastElectricity(), B.Get_EnergyForecastElectricity(),
                                            second.Get_EnergyForecastElectricity()})
        EXPECT_NEAR(ValueOf(electricity), 4106.4, 1e-9);
    const double gas = ValueOf(A.Get_EnergyForecastNaturalGas());
    EXPECT_GT(gas, 0);
    EXPECT_DOUBLE_EQ(ValueOf(B.Get_EnergyForecastNaturalGas()), gas);
    EXPECT_DOUBLE_EQ(ValueOf(second.Get_EnergyForecastNaturalGas()), gas);
    // Nothing saved: not eligible, no aid, every tier at 0.
    for (TXMLElementVokelle* value : {A.Get_GeneratedNetElectricSaving(), A.Get_GeneratedNetGazSaving(),
                                      A.Get_NetEnergySavings(), A.Get_AidekWh(), A.Get_AideFinanciere(),
                                      A.Get_TotalFinancialAid()})
        EXPECT_DOUBLE_EQ(ValueOf(value), 0);
    EXPECT_FALSE(velta->Get_IsEligible()->Get_ValueBoolean());
    ASSERT_NE(velta->FindChildNode(u"IsEligible"), nullptr);
    auto* details = TXMLNode::As<TXMLFinancialAidDetails>(A.Get_FinancialAidDetails());
    for (int group = 0; group < 2; ++group)
        for (int slice = 0; slice < 3; ++slice) {
            TXMLFinancialAidSlice& tier = *details->Get_Item(group)->Get_FinancialAidSlices()->Get_Item(slice);
            for (TXMLElementVokelle* value : {tier.Get_LowPct(), tier.Get_HighPct(), tier.Get_Savings(),
                                              tier.Get_Rate(), tier.Get_FinancialAid()})
                EXPECT_DOUBLE_EQ(ValueOf(value), 0);
        }
    // The summary: the five zones of 500, 400, 300, 250 and 900 ft² (the
    // plenum's), each with its floor item; the four systems.
    TXMLVocationSummary& summary = *reference.Get_VocationSummary();
    EXPECT_DOUBLE_EQ(summary.Get_FloorArea()->Get_Value1(), 2350);
    EXPECT_EQ(summary.Get_FloorPerZone().Count(), 5);
    EXPECT_DOUBLE_EQ(summary.Get_HVACNumber()->Get_Value1(), 4);
    EXPECT_DOUBLE_EQ(ValueOf(reference.Get_MonthlyUsage()->Get_TotalUsage()->Get_NaturalGasUsage()->Get_kWhConsumption()),
                     gas);
}

TEST_F(ConsoleProgram, AnEngineErrorFailsTheRunAndIsCounted)
{
    Write(Path("engine/standin.ini"), "fatal\n");
    const int status = Run({Project()});
    EXPECT_EQ(status, 1) << Output.toStdString();
    EXPECT_TRUE(Output.contains(QStringLiteral("\n1erreurlors de la simulation!\n"))) << Output.toStdString();
    TXMLVocationContainer& root = Saved();
    // The file is saved back, without simulation marks or programme results.
    EXPECT_FALSE(root.VocationItem().GetItem(0)->Get_SimOk());
    EXPECT_FALSE(root.VocationItem().GetItem(1)->Get_SimOk());
    EXPECT_EQ(TXMLNode::As<TXMLVeltaProject>(root.Get_Project()->Get_Velta())->FindChildNode(u"ProposedBuildingBInfo"),
              nullptr);
}

TEST_F(ConsoleProgram, MakesNewProjectFilesAndTellsItsStatuses)
{
    const QString file = Path("work/nouveau.orvipr");
    EXPECT_EQ(Run({QStringLiteral("FileCreator"), QStringLiteral("12"), QStringLiteral("1"), file}), 0);
    EXPECT_TRUE(Output.isEmpty()) << Output.toStdString();
    Document.LoadFromBytes(ReadProjectFileText(file));
    EXPECT_EQ(Document.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem().GetItem(0)->Get_Index(), 12);

    EXPECT_EQ(Run({QStringLiteral("FileCreator"), QStringLiteral("-3"), QStringLiteral("1"), file}), 11);
    EXPECT_TRUE(Output.startsWith(QStringLiteral("Vocation introuvable!\nSyntaxe: FileCreator "))) << Output.toStdString();
    // Without a file or mask, after the engine's work files are deleted.
    Write(Path("engine/Moteur1.sim"), "x");
    EXPECT_EQ(Run({}), 14);
    EXPECT_FALSE(QFile::exists(Path("engine/Moteur1.sim")));
    EXPECT_EQ(Run({Path("work/*.none")}), 0);
}

}  // namespace
