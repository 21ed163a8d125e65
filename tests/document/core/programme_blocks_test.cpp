/*
 * Checks the typed XML blocks for simulation runs, run results with their energy totals, and water
 * loops. Most tests build elements in an empty document, go through the setters and getters, and
 * compare the results with the stored text where its form matters. Getters for nested blocks hand
 * out elements of the same document, so a value set through one call can be read through the next.
 */
#include "document/core/programme_blocks.h"

#include <gtest/gtest.h>

namespace
{

TEST(ProgrammeBlocksTest, ARunIsFoundOrAddedByCalculationType)
{
    TXMLDocument document;
    auto* runs = document.DocumentElementAs<TXMLDovraSimulations>(u"Simulations");
    // No run of type 2 exists yet, so this call adds one, inactive and with status 0.
    TXMLDovraSimulation* run = runs->GetItemByCalcType(2, false);
    ASSERT_EQ(runs->Count(), 1);
    EXPECT_EQ(run->GetCalcType(), 2);
    EXPECT_FALSE(run->GetActive());
    EXPECT_EQ(run->GetStatus(), 0);
    EXPECT_EQ(
        document.SaveToBytes().mid(document.SaveToBytes().indexOf("<Simulations>")),
        "<Simulations><Sim><CalcType>2</CalcType><Active>0</Active><Status>0</Status></Sim></Simulations>");
    EXPECT_EQ(runs->GetItemByCalcType(2, true), run);
    EXPECT_EQ(runs->Count(), 1);

    runs->Clear();
    // With two runs of the same type, the lookup returns the first.
    runs->Add()->SetCalcType(1);
    runs->Add()->SetCalcType(1);
    EXPECT_EQ(runs->GetItemByCalcType(1, true), runs->GetItem(0));
}

TEST(ProgrammeBlocksTest, ActiveReadsTheNearestWholeNumber)
{
    TXMLDocument document;
    auto* run = document.DocumentElementAs<TXMLDovraSimulation>(u"Sim");
    // The text is rounded and compared with zero: 0.4 becomes 0 and is inactive, while -1 is
    // active.
    for (auto [text, active] : {std::pair{"2", true}, {"-1", true}, {"0.4", false}, {"", false}}) {
        run->SetChildText(u"Active", text);
        EXPECT_EQ(run->GetActive(), active) << text;
    }
    run->SetLastRun(45000.25);
    EXPECT_EQ(run->ChildText(u"LastRun"), "45000.25");
    EXPECT_DOUBLE_EQ(run->GetLastRun(), 45000.25);
}

TEST(ProgrammeBlocksTest, ReturnCodeAndConsumptions)
{
    TXMLDocument document;
    auto* info = document.DocumentElementAs<TXMLProgOrvInfo>(u"ProgOrvInfo");
    // A new block reads as a successful run; Clear has to store -1 so that a cleared one doesn't.
    EXPECT_TRUE(info->Get_IsSimOk());
    info->Get_BuildingBefore()->Set_Electricity(10);
    info->Get_BuildingAfter()->Set_Propane(5);
    info->Clear();
    EXPECT_FALSE(info->Get_IsSimOk());
    EXPECT_EQ(info->Get_SimReturnCode(), -1);
    EXPECT_EQ(info->Get_BuildingBefore()->TotalConsumption(), 0);
    EXPECT_EQ(info->Get_BuildingAfter()->TotalConsumption(), 0);

    TXMLProgOrvInfoEnergiesConsumption* before = info->Get_BuildingBefore();
    before->Set_Electricity(1000);
    before->Set_MazoutOil(20);
    EXPECT_EQ(before->TotalConsumption(), 1020);
    // The two amounts come to 4,000,000,000, above the 2,147,483,647 an int can hold, so the total
    // must raise an error and not wrap round.
    before->Set_Electricity(2000000000);
    before->Set_NaturalGas(2000000000);
    EXPECT_THROW(before->TotalConsumption(), EIntOverflow);
}

TEST(ProgrammeBlocksTest, WaterLoopsShareTheirTowerAndExchangeClasses)
{
    TXMLDocument document;
    auto* loop = document.DocumentElementAs<TXMLDovraHPWaterLoop>(u"HPWaterLoop");
    loop->Get_CoolingTower()->Get_Stories()->Set_ValueDouble(3);
    EXPECT_DOUBLE_EQ(loop->Get_CoolingTower()->Get_Stories()->Get_ValueDouble(), 3);
    EXPECT_EQ(loop->Get_GeothermalExchange()->Get_WellDepth()->LocalName(), "WellDepth");
}

}  // namespace
