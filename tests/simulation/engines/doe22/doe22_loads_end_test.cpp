// The end of a DOE-2.2 building's LOADS part: no engine run, the run state
// good, and a reference building's loops given the chillers and boilers
// to size.
#include "doe22_fixture.h"

#include "framework/base/string_list.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/building_space.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/process_equipment.h"

#include <QTemporaryDir>

namespace
{

using T = TOrvHvacSystemType;

struct TLoopsCase
{
    const char* Name;
    bool Proposed;
    bool Chilled;
    bool Hot;
    bool Chiller;
    bool Boiler;
};

class Doe22LoadsEnd : public TDoe22Calculation, public testing::WithParamInterface<TLoopsCase>
{
protected:
    Doe22LoadsEnd()
    {
        // The reference values the plant rules take: the chillers' capacity
        // bounds and efficiencies, the boilers' efficiencies.
        FreeGlobalVarFiles();
        VarLibrary().loadLib(
            TStringList(QStringList{"[==V.PLANT==]", "CHILLER_CAP=100|200", "CHILLER_EIR=0|0.2|0.3|0.4|0.5",
                                    "[==V.BUILDING==]", "EFF_HEIR=0|1|0.95|0.8"}));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        Project->SetPathRES(TOrvCalculationType::ctDOE22, Results.path() + u'/');
        Project->SetEraseFiles(true);
    }
    // The programme's reference or proposed building, run by the
    // calculation and under way in the rule.
    TOrvCustomBuilding& Run(bool Proposed)
    {
        TOrvCustomRule& rule = *TOrvRules(Calculation()).Gistol();
        TOrvCustomBuilding* building = Proposed ? rule.Bproposed() : rule.Breference();
        Calculation().SetBuilding(building);
        Calculation().SetRule(building->Rule());
        Calculation().InitInputFile(true);
        rule.SetBuilding(building);
        rule.SetOtherBuilding(building->OtherBuilding());
        return *building;
    }
    // A central system serving one space, cooling or not; the space's
    // process heated by hot water or not.
    static void Serve(TOrvCustomBuilding& Building, bool Cooling, bool HotWater)
    {
        TOrvCustomBuildingSpace* space = Building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetZoneArea(1000);
        TOrvHvacCustomSystem* system = Building.NewHvac(T::sys9, T::sysNil, true);
        system->SetKindFlags();
        system->AddSpace(Building.BuildingSpaces().Count() - 1);
        space->NewThermalSpace();
        system->CoolingSystem().SetEnabled(Cooling);
        space->Process().SetEnergySource(HotWater ? TOrvHeatingSource::hsHotWater
                                                  : TOrvHeatingSource::hsNone);
        space->Process().SetPowerBTUH(1000);
    }

    QTemporaryDir Results;
};

TEST_P(Doe22LoadsEnd, TheLoopsTheReferenceNeedsGetTheirEquipmentToSize)
{
    const TLoopsCase& c = GetParam();
    TOrvCustomBuilding& building = Run(c.Proposed);
    Serve(building, c.Chilled, c.Hot);
    ASSERT_EQ(building.GetNeedWaterLoop(TOrvWaterLoopType::wltChilled), c.Chilled);
    ASSERT_EQ(building.GetNeedWaterLoop(TOrvWaterLoopType::wltHot), c.Hot);
    const TOrvChiller& chiller = *building.Plant().Chillers().Chiller(0);
    const TOrvBoiler& boiler = *building.Plant().Boilers().Boiler(0);
    const bool chillerBefore = chiller.Enabled();
    const bool boilerBefore = boiler.Enabled();
    Calculation().SetRunOK(false);
    building.ExecuteRun();
    EXPECT_TRUE(Calculation().RunOK());
    // A forced set-up enables the first unit and leaves it to size; any
    // other plant stays as it was.
    EXPECT_EQ(chiller.Enabled(), c.Chiller || chillerBefore);
    EXPECT_EQ(chiller.Autosize(), c.Chiller);
    EXPECT_EQ(boiler.Enabled(), c.Boiler || boilerBefore);
    EXPECT_EQ(boiler.Autosize(), c.Boiler);
    if (c.Boiler) {
        EXPECT_EQ(boiler.Source().TypeOf(), TOrvHeatingSource::hsElectricity);
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, Doe22LoadsEnd,
                         testing::Values(TLoopsCase{"NoLoop", false, false, false, false, false},
                                         TLoopsCase{"ChilledWater", false, true, false, true, false},
                                         TLoopsCase{"HotWater", false, false, true, false, true},
                                         TLoopsCase{"Both", false, true, true, true, true},
                                         // A proposed building keeps the plant it was given.
                                         TLoopsCase{"ProposedBuilding", true, true, true, false, false}),
                         [](const testing::TestParamInfo<TLoopsCase>& Info) {
                             return std::string(Info.param.Name);
                         });

}  // namespace
