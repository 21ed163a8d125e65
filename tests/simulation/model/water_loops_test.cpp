#include "simulation/model/water_loops.h"

#include "simulation/model/support/model_doubles.h"

#include <gtest/gtest.h>

namespace
{

TEST(WaterLoops, TheBuildingHasOneLoopOfEachTypeNamedByItsTag)
{
    TFakeProject project;
    TStubBuilding building(&project);
    const TOrvWaterLoops& loops = building.WaterLoops();
    ASSERT_EQ(loops.Count(), WaterLoopTypeCount);
    for (int i = 0; i < WaterLoopTypeCount; ++i)
        EXPECT_EQ(loops.GetItem(i)->TypeOf(), static_cast<TOrvWaterLoopType>(i));

    const TOrvCustomWaterLoop* hot = building.HotWaterLoop();
    ASSERT_NE(hot, nullptr);
    EXPECT_EQ(hot->Name(), QStringLiteral("EC-LOOP"));
    EXPECT_EQ(hot->PumpName(), QStringLiteral("EC-PUMP"));
    EXPECT_EQ(hot->PumpTag(), QStringLiteral("EC_POMPE_"));
    EXPECT_EQ(hot->Tag1(), QStringLiteral("C"));
    EXPECT_EQ(hot->TypeTag(), QStringLiteral("HW"));
    EXPECT_EQ(hot->ObjectTitle(), QStringLiteral("EC - Eau chaude"));
    EXPECT_TRUE(hot->HavePump());

    const TOrvCustomWaterLoop* dhw = loops.FindLoop(TOrvWaterLoopType::wltDHW);
    ASSERT_NE(dhw, nullptr);
    EXPECT_FALSE(dhw->HavePump());
    EXPECT_EQ(building.CooledWaterLoop()->Mode(), TOrvEnergyTransfertMode::etmCooling);
    EXPECT_EQ(building.HpWaterLoop()->Name(), QStringLiteral("EM-LOOP"));
    EXPECT_EQ(loops.FindLoop(TOrvWaterLoopType::wltChilledDummy)->Tag1(), QStringLiteral("Y"));
}

TEST(WaterLoops, EachModeViewsItsLoopsWithoutOwningThem)
{
    TFakeProject project;
    TStubBuilding building(&project);
    const TOrvWaterLoopsView& heating = building.EtmWaterLoops(TOrvEnergyTransfertMode::etmHeating);
    const TOrvWaterLoopsView& cooling = building.EtmWaterLoops(TOrvEnergyTransfertMode::etmCooling);
    EXPECT_FALSE(heating.OwnsObjects());
    EXPECT_EQ(heating.ObjectTitle(), QStringLiteral("CH loops"));
    ASSERT_EQ(heating.Count(), 2);
    EXPECT_EQ(heating.GetItem(0), building.HotWaterLoop());
    EXPECT_EQ(heating.GetItem(1), building.HotLtWaterLoop());
    EXPECT_EQ(cooling.ObjectTitle(), QStringLiteral("RF loops"));
    ASSERT_EQ(cooling.Count(), 2);
    EXPECT_EQ(cooling.GetItem(0), building.ChilledWaterLoop());
    EXPECT_EQ(cooling.FindLoop(TOrvWaterLoopType::wltChilledDummy)->TypeOf(),
              TOrvWaterLoopType::wltChilledDummy);
    EXPECT_EQ(cooling.FindLoop(TOrvWaterLoopType::wltHot), nullptr);
}

TEST(Buildings, CountByType)
{
    TFakeProject project;
    TOrvBuildings buildings(nullptr);
    for (TOrvBuildingType type :
         {TOrvBuildingType::buReference, TOrvBuildingType::buProposed, TOrvBuildingType::buProposed}) {
        auto building = std::make_unique<TStubBuilding>(&project);
        building->SetTypeOf(type);
        buildings.Add(std::move(building));
    }
    EXPECT_EQ(buildings.CountOf(TOrvBuildingType::buProposed), 2);
    EXPECT_EQ(buildings.CountOf(TOrvBuildingType::buReference), 1);
    EXPECT_EQ(buildings.CountOf(TOrvBuildingType::buUndefined), 0);
}

}  // namespace
