/*
 * Follows pools and refrigerated counters from the space that holds them to the loads, the system
 * settings and the engine input they produce. The fixture loads a small variable library, starts
 * the shared input file for a DOE-2 calculation and puts one space on one system. The tests then
 * set a pool up, run the space, the validation or the pool list, and read the results from the
 * objects and from a journal of what was written to the input file.
 */
#include "framework/model/text_lines.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/refrigeration_equipment.h"
#include "support/space_fixture.h"

namespace
{

class BuildingEquipment : public SpaceFixture
{
protected:
    BuildingEquipment() : SpaceFixture(TOrvCalculationType::ctDOE2)
    {
        // Loaded before InitGlobalVarFiles, so that the pool figures are there when the variables
        // are set up. The expected numbers in the tests derive from these.
        VarLibrary().loadLib(
            TextLines("[==V.BUILDING==]\nPOOL_MULT=2\nPOOL_RECVRY=0.6\nPOOL_DT=3\nPOOL_DESIGN=4\n"
                      "[==V.LOAD==]\nCH_LAT_POOL=100\nCH_SENS_POOL=50\n"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        EngineInputFile().InitAll(&calculation, QString(), true, u';', QString());
        space = &AddSpace();
        system = building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, true);
        // The system takes the space by its index in the building, so the space must be in the
        // building's list first.
        system->AddSpace(building.BuildingSpaces().IndexOf(space));
    }
    // Runs before the base fixture is torn down, so the shared input file is released while the
    // calculation it was given still exists.
    ~BuildingEquipment() override { FreeGlobalInputFiles(); }

    TOrvCustomBuildingSpace* space = nullptr;
    TOrvHvacCustomSystem* system = nullptr;
};

TEST_F(BuildingEquipment, TheSpaceListMakesAPoolAndACounter)
{
    space->loadVar(TextLines("POOL_AREA=500\nCOUNTERS=1\nCOLDROOMS=0\n"));
    ASSERT_EQ(building.Pools().Count(), 1);
    const TOrvPool& pool = *building.Pools().GetItem(0);
    EXPECT_DOUBLE_EQ(pool.Area(), 500);
    EXPECT_DOUBLE_EQ(pool.MultFactor(), 2);
    EXPECT_DOUBLE_EQ(pool.Efficiency(), 0.6);
    EXPECT_DOUBLE_EQ(pool.DeltaT(), 3);
    // Area times POOL_DESIGN: 500 x 4 = 2000. POOL_MULT plays no part in it.
    EXPECT_DOUBLE_EQ(pool.GetDesignLevel(), 2000);
    EXPECT_EQ(building.RefrigeratedCounters().Count(), 1);
    EXPECT_EQ(building.ColdRooms().Count(), 0);
    EXPECT_EQ(building.RefrigeratedCounters().GetItem(0)->BuildingSpace(), space);
}

TEST_F(BuildingEquipment, APoolSpaceWritesItsProcessInItsLoads)
{
    TOrvPool& pool = *building.NewPool(space);
    pool.SetArea(10);
    pool.SetTypeOfDehum(TOrvDehumificatorType::dhtDx);
    // The journal must exist before Execute, as it is what captures the values written during the
    // run.
    TOrvInputFileJournal journal(EngineInputFile());
    space->Execute();
    EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value pool=1")));
    // Area times POOL_MULT: 10 x 2 = 20. The latent gain below is the 100 of CH_LAT_POOL.
    EXPECT_DOUBLE_EQ(space->Process().PowerBTUH(), 20);
    EXPECT_EQ(space->Process().EnergySource(), TOrvHeatingSource::hsProcess);
    EXPECT_DOUBLE_EQ(space->Process().HeatGain().latent(), 100);
}

TEST_F(BuildingEquipment, APoolSystemRunsOnFixedOutsideAir)
{
    TOrvPool& pool = *building.NewPool(space);
    pool.SetArea(10);
    pool.SetTypeOfDehum(TOrvDehumificatorType::dhtDx);
    system->SetName(QStringLiteral("Piscine"));
    system->SetXMLID(QStringLiteral("S1"));
    // A CO2 sensor varies the outside air, which contradicts the fixed control set next.
    // Validation settles this by warning once and switching the sensor off.
    system->VentilationSystem().OutsideAirSystem().SetCO2Sensor(true);
    system->VentilationSystem().OutsideAirSystem().SetControl(TOrvOutsideAirControlType::oacFixed);
    auto poolWarnings = [this] {
        int n = 0;
        for (int i = 0; i < building.Warnings().Count(); ++i)
            n += building.Warnings().Code(i) == 200007 ? 1 : 0;
        return n;
    };
    building.GetIsValid();
    EXPECT_EQ(poolWarnings(), 1);
    EXPECT_FALSE(system->VentilationSystem().OutsideAirSystem().CO2Sensor());
    // Once mended, the system passes.
    building.GetIsValid();
    // The first warning stays in the list, so a count still at 1 means that the second pass added
    // none.
    EXPECT_EQ(poolWarnings(), 1);
}

TEST_F(BuildingEquipment, APoolSetsUpTheTerminalHeatingAndDehumidification)
{
    using S = TOrvHeatingSource;
    struct TCase
    {
        S Ventilation, Baseboard, Terminal;
    };
    // The terminal takes hot water if the ventilation or, failing that, the baseboard has it; with
    // neither, as in the gas and propane case, it falls back to electricity.
    const TCase cases[] = {{S::hsHotWater, S::hsElectricity, S::hsHotWater},
                           {S::hsNaturalGas, S::hsHotWater, S::hsHotWater},
                           {S::hsNaturalGas, S::hsPropane, S::hsElectricity}};
    TOrvPool& pool = *building.NewPool(space);
    pool.SetArea(10);
    pool.SetTypeOfDehum(TOrvDehumificatorType::dhtDryotron);
    TOrvHvacCustomHeatingSystem& heating = system->HeatingSystem();
    for (const TCase& c : cases) {
        heating.Ventilation().Source().SetTypeOf(c.Ventilation);
        heating.BaseBoard().Source().SetTypeOf(c.Baseboard);
        // A new journal for each case, so an entry from an earlier case cannot satisfy the checks.
        TOrvInputFileJournal journal(EngineInputFile());
        building.Pools().ExecuteSystem(system);
        EXPECT_EQ(heating.Terminal().Source().TypeOf(), c.Terminal) << int(c.Ventilation);
        EXPECT_DOUBLE_EQ(heating.Terminal().DeltaT(), 3);
        // Area times POOL_DESIGN: 10 x 4 = 40. The temperature difference above is POOL_DT.
        EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value POOL_W=40")));
        EXPECT_TRUE(journal.Entries().contains(QStringLiteral("value deshum=3")));
    }
    // The test sets neither of these on the system itself; they are read after the pool list has
    // run on it.
    EXPECT_TRUE(system->HasDehumidification());
    EXPECT_EQ(system->VentilationSystem().OutsideAirSystem().Control(), TOrvOutsideAirControlType::oacFixed);
}

}  // namespace
