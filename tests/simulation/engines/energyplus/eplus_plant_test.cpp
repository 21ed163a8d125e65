// The EnergyPlus plant: its needs, the first stage's dummy chiller and
// ground-source tower, and the edits of the expanded plant.
#include "eplus_expanded_fixture.h"

#include "simulation/engines/energyplus/eplus_plant.h"
#include "simulation/engines/energyplus/eplus_plant_heat_pump_loop.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/water_loops.h"

namespace
{

using C = TOrvCoolingSystemCondensationType;

class EplusPlant : public TEplusExpanded
{
protected:
    TOrvEplusPlant& Plant() const { return dynamic_cast<TOrvEplusPlant&>(Building().Plant()); }
    TOrvChiller& Chiller(int Index, C Condensation) const
    {
        TOrvChiller& chiller = *Plant().Chillers().Chiller(Index);
        chiller.SetEnabled(true);
        chiller.SetUnitCount(1);
        chiller.SetCondensationType(Condensation);
        return chiller;
    }
};

TEST_F(EplusPlant, HeatRejectionNeedsFollowTheChillersCondensation)
{
    using K = TOrvHeatRejectionType;
    Chiller(0, C::csctAirCondenser);
    EXPECT_FALSE(Plant().NeedHeatRejection(K::hwltCoolingTower));
    // Every chiller has a condensation type: none is rejected elsewhere.
    EXPECT_FALSE(Plant().NeedHeatRejection(K::hwltGeothermic));
    Chiller(1, C::csctGeothermal);
    EXPECT_TRUE(Plant().NeedHeatRejection(K::hwltCoolingTower));
    EXPECT_FALSE(Plant().NeedHeatRejection(K::hwltGeothermic));
    Chiller(2, C::csctUndefined);
    EXPECT_TRUE(Plant().NeedHeatRejection(K::hwltGeothermic));
    // A chiller out of use counts for nothing.
    Plant().Chillers().Chiller(2)->SetEnabled(false);
    EXPECT_FALSE(Plant().NeedHeatRejection(K::hwltGeothermic));
}

TEST_F(EplusPlant, WithoutChilledWaterTheThirdChillerBecomesTheDummyChiller)
{
    // A built-up system that does not cool needs the chillers' dummy loop.
    TOrvEplusHvacSystem& system = NewSystem(TOrvHvacSystemType::sys9);
    const TOrvCustomWaterLoop* dummyLoop =
        Building().WaterLoops().FindLoop(TOrvWaterLoopType::wltChilledDummy);
    ASSERT_TRUE(dummyLoop != nullptr && dummyLoop->GetEnabled());
    ASSERT_TRUE(Plant().NeedDummyChiller());
    Plant().Execute0();
    const TOrvChiller& dummy = *Plant().Chillers().Chiller(2);
    EXPECT_TRUE(dummy.GetEnabled());
    EXPECT_TRUE(dummy.IsDummy());
    EXPECT_EQ(dummy.XMLID(), QStringLiteral("Dummy666"));
    EXPECT_EQ(dummy.Priority(), 2);
    EXPECT_EQ(dummy.UnitCount(), 1);
    EXPECT_TRUE(dummy.Autosize());
    EXPECT_EQ(dummy.TypeOf(), TOrvChillerType::ctOpenCent);
    EXPECT_EQ(dummy.CondensationType(), C::csctAirCondenser);
    EXPECT_EQ(dummy.CompressorType(), TOrvCoolingSystemCompressorType::cscPiston);
    EXPECT_EQ(dummy.WaterLoop(), dummyLoop);
    EXPECT_FALSE(dummy.VariableSpeedDrive());
    EXPECT_EQ(dummy.Source().NominalPower(), 1.0);
    // The other chillers stay as they were.
    EXPECT_FALSE(Plant().Chillers().Chiller(0)->GetEnabled());
    // Cooling by chilled water, it needs no dummy chiller.
    system.CoolingSystem().SetEnabled(true);
    EXPECT_FALSE(Plant().NeedDummyChiller());
}

TEST_F(EplusPlant, AGroundSourcePlantWithoutTowerGetsAnOpenTowerAtFixedTemperature)
{
    // A chiller rejecting to nothing asks for the ground exchange, and none
    // for a tower.
    Chiller(0, C::csctUndefined);
    TOrvCoolingTower* tower = Plant().CoolingTower();
    ASSERT_NE(tower, nullptr);
    tower->SetVariableSpeedDrive(true);
    tower->SetStories(3);
    tower->FreeCooling().SetEnabled(true);
    Plant().Execute0();
    EXPECT_EQ(tower->TypeOf(), TOrvCoolingTowerType::cttOpened);
    EXPECT_EQ(tower->RegulationMode(), TOrvWaterTowerRegulation::wtrFixedTemperature);
    EXPECT_FALSE(tower->VariableSpeedDrive());
    EXPECT_EQ(tower->Stories(), 1);
    EXPECT_FALSE(tower->FreeCooling().GetEnabled());
}

TEST_F(EplusPlant, BoilersAndChillersWithoutHeatPumpLoopOrGroundSourceLeaveThePlantUntouched)
{
    Chiller(0, C::csctCoolingTower);
    Plant().Boilers().Boiler(0)->SetEnabled(true);
    const TStringList input = Lines(QStringLiteral("mixed_loop.idf"));
    TOrvEplusExpandFile file(&Calculation(), input);
    Plant().ExecuteExpanded(file);
    EXPECT_EQ(Saved(file).Lines(), input.Lines());
}

TEST_F(EplusPlant, TheHeatPumpLoopsBoilerAndTowerJoinTheHotWaterAndCondenserPlant)
{
    // A water-loop heat-pump system on a loop cooled by its tower, a gas
    // boiler, and a chiller of one variable-speed unit on the chillers'
    // tower.
    TOrvEplusHvacSystem& heatPumps = NewSystem(TOrvHvacSystemType::sys3);
    AddZone(heatPumps, QStringLiteral("ZN-1"));
    auto* loop = dynamic_cast<TOrvHpWaterLoop*>(Building().HpWaterLoop());
    ASSERT_NE(loop, nullptr);
    loop->SetCoolingLoopType(TOrvHeatRejectionType::hwltCoolingTower);
    Plant().Boilers().Boiler(0)->SetEnabled(true);
    Chiller(0, C::csctCoolingTower).SetVariableSpeedDrive(true);
    Plant().CoolingTower()->SetTypeOf(TOrvCoolingTowerType::cttOpened);
    ASSERT_TRUE(loop->GetEnabled());
    ASSERT_TRUE(Plant().CoolingTower()->GetEnabled());
    TOrvEplusExpandFile file(&Calculation(), Lines(QStringLiteral("mixed_loop.idf")));
    Plant().ExecuteExpanded(file);
    EXPECT_EQ(Saved(file).Lines(), Golden(QStringLiteral("mixed_loop")));
}

TEST_F(EplusPlant, WithoutTheRunsReportsTheGroundLoopLeavesItsCondenserFlowToTheEngine)
{
    TOrvEplusHvacSystem& heatPumps = NewSystem(TOrvHvacSystemType::sys3);
    AddZone(heatPumps, QStringLiteral("ZN-1"));
    auto* loop = dynamic_cast<TOrvHpWaterLoop*>(Building().HpWaterLoop());
    const TStringList input = Lines(QStringLiteral("ground_source_heat_pump_loop.idf"));
    struct
    {
        TOrvHeatRejectionType Rejection;
        bool Written;
    } cases[] = {{TOrvHeatRejectionType::hwltCoolingTower, false},
                 {TOrvHeatRejectionType::hwltGeothermic, true}};
    for (const auto& c : cases) {
        loop->SetCoolingLoopType(c.Rejection);
        TOrvEplusExpandFile file(&Calculation(), input);
        ExecuteGroundSourceHeatPumpLoop(Building(), file);
        const QStringList edited = Saved(file).Lines();
        if (!c.Written) {
            // A loop cooled by a tower has no ground loop.
            EXPECT_EQ(edited, input.Lines());
            continue;
        }
        const QString tag = loop->Tag();
        // The heat pump's coils and unit give way to the water-to-air units.
        EXPECT_EQ(edited.filter(QStringLiteral("!XXX@ ")).size(), 3);
        EXPECT_TRUE(edited.contains(QStringLiteral("! SYST-1 heat pump of ZN-1")));
        EXPECT_TRUE(
            edited.contains(QStringLiteral("! loop ") + tag + QStringLiteral(" Heating flow autosize")));
        EXPECT_TRUE(
            edited.contains(QStringLiteral("! loop ") + tag + QStringLiteral(" Cooling flow autosize")));
        EXPECT_TRUE(
            edited.contains(QStringLiteral("! loop ") + tag + QStringLiteral(" Condenser flow -1.000000")));
        EXPECT_TRUE(
            edited.contains(QStringLiteral("! loop ") + tag + QStringLiteral(" Condenser sizing 29.4 5.6")));
    }
}

}  // namespace
