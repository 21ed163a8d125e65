/*
 * Checks how a system finds the refrigeration and pool equipment of the space it serves, and how
 * its refrigeration energy is corrected for hot gas defrost. The fixture puts a system with
 * settable simulated energies into the building and attaches one space to it. Equipment is then
 * created on that space, never on the system, so each answer of the system has to come through the
 * space.
 */
#include "framework/model/text_lines.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/refrigeration_equipment.h"
#include "support/space_fixture.h"

namespace
{

// A system whose simulated refrigeration energies a test gives.
class TSimulatedSystem : public TOrvHvacCustomSystem
{
public:
    using TOrvHvacCustomSystem::TOrvHvacCustomSystem;
    // Both overrides ignore their argument and return the fields below, so a test sets the
    // energies directly and needs no simulation results.
    double GetSimulatedRefgDefrostEnergy(int) const override { return Defrost; }
    double GetSimulatedRefgTotalEnergy(int) const override { return Total; }
    double Defrost = 0;
    double Total = 0;
};

class SystemRefrigeration : public SpaceFixture
{
protected:
    SystemRefrigeration() : SpaceFixture(TOrvCalculationType::ctDOE2)
    {
        VarLibrary().loadLib(TextLines("[==V.BUILDING==]\nREFR_SUBC=2|2\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        space = &AddSpace();
        auto made = std::make_unique<TSimulatedSystem>(&building, TOrvHvacSystemType::sysNil,
                                                       TOrvHvacSystemType::sys4);
        // The pointer is taken before the move, which leaves made empty; the building's list owns
        // the system from then on.
        system = made.get();
        building.HvacSystems().Add(std::move(made));
        space->SetHVAC(system);
    }
    ~SystemRefrigeration() override { FreeGlobalInputFiles(); }

    TOrvRefrigeratedCounter& Counter()
    {
        TOrvRefrigeratedCounter& counter = *building.NewRefrigeratedCounter(space);
        for (int type = 1; type <= 2; ++type) {
            TOrvCustomTemperatureLevel& level = *counter.TemperatureLevels().GetLevel(type);
            // Level 1 gets 1000 and level 2 gets 2000, so level 2 holds 2000 of 3000, the two
            // thirds used in the defrost test.
            level.NewCabinet(TOrvDisplayCabinetType::rdtClass1, 1000.0 * type, 0, 0, 0, 1);
            level.SetEfficiency(2);
        }
        return counter;
    }

    TOrvCustomBuildingSpace* space = nullptr;
    TSimulatedSystem* system = nullptr;
};

TEST_F(SystemRefrigeration, TheSystemFindsTheEquipmentItServes)
{
    EXPECT_FALSE(system->HasRefrigeration());
    EXPECT_EQ(system->RefrigerationEquipment(), nullptr);
    TOrvColdRoom& room = *building.NewColdRoom(space);
    static_cast<TOrvTemperatureLevelColdRoom*>(room.TemperatureLevels().GetLevel(1))->SetArea(10);
    EXPECT_TRUE(system->HasColdRoom());
    EXPECT_EQ(system->RefrigerationEquipment(), &room);
    TOrvRefrigeratedCounter& counter = Counter();
    // The cold room was there first and is still present, yet the counter is now the one returned.
    EXPECT_EQ(system->RefrigerationEquipment(), &counter);
    EXPECT_FALSE(system->NeedAntiFoggingFunction());
    counter.SetAntiFogging(TOrvAntiFoggingControlType::raft50pc);
    EXPECT_TRUE(system->NeedAntiFoggingFunction());
    counter.SetTypeOfCondenser(TOrvCondenserType::rctWaterCooled);
    EXPECT_TRUE(system->HasWaterCooledRefrigeration());
    EXPECT_TRUE(building.HasWaterCooledRefrigeration());
    ASSERT_NE(system->HeatPump(), nullptr);
    EXPECT_EQ(system->HeatPump()->TypeOf(), TOrvHeatPumpType::hptAirToAir);

    TOrvPool& pool = *building.NewPool(space);
    pool.SetArea(10);
    pool.SetTypeOfDehum(TOrvDehumificatorType::dhtOutsideAir);
    EXPECT_TRUE(system->HasPool());
    // Outside air dehumidification on the pool alone is not enough; the answer turns true once the
    // system's own dehumidification has the same type.
    EXPECT_FALSE(system->HasPoolOA());
    system->CoolingSystem().DehumidificationSystem().SetTypeOf(TOrvDehumificatorType::dhtOutsideAir);
    EXPECT_TRUE(system->HasPoolOA());
}

TEST_F(SystemRefrigeration, HotGasDefrostCountsAtTheLevelsEfficiency)
{
    TOrvRefrigeratedCounter& counter = Counter();
    system->Defrost = 300;
    system->Total = 1000;
    // The second argument selects the figure: 1 and 2 both give the total while no level defrosts
    // by hot gas, and 3 gives the correction, still zero.
    EXPECT_DOUBLE_EQ(system->GetRefgEnergy(0, 1), 1000);
    EXPECT_DOUBLE_EQ(system->GetRefgEnergy(0, 2), 1000);
    EXPECT_DOUBLE_EQ(system->GetRefgEnergy(0, 3), 0);
    // The medium level (two thirds of the power, EER 4) defrosts by hot gas.
    counter.TemperatureLevels().GetLevel(2)->SetDefrosting(TOrvDefrostingType::rdftHotGas);
    // The 300 of defrost is taken out and put back by level: 100 unchanged for level 1, and 200 *
    // 3.412969 / 4, about 170.65, for level 2. The correction is about -29.35, so the corrected
    // total is about 970.65.
    const double shares = -300 + 300.0 / 3 + 2 * 300.0 / 3 * 3.412969 / 4;
    EXPECT_DOUBLE_EQ(system->GetRefgEnergy(0, 2), 1000 + shares);
    EXPECT_DOUBLE_EQ(system->GetRefgEnergy(0, 3), shares);
    EXPECT_DOUBLE_EQ(system->GetRefgEnergy(0, 0), 300);
    // Total still returns 1000, so the zero below comes from the change of type alone.
    system->SetTypeOf(TOrvHvacSystemType::sys5);
    EXPECT_DOUBLE_EQ(system->GetRefgEnergy(0, 2), 0);
}

}  // namespace
