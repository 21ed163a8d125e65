/*
 * Exercises one building space, then the building's list of spaces: derived areas and flows,
 * validity messages, schedule lookup, reading from key=value lines, defaults from the variable
 * files, and totals. The BuildingSpace tests share one space made ready by their fixture, while
 * the BuildingSpaceList tests add their own. Values go in through setters or as text for
 * ReadEnvelope, loadVar and InitVar, and are read back through getters. Where a test needs
 * variable files, it fills VarLibrary first and calls InitGlobalVarFiles before anything reads
 * from it.
 */
#include "simulation/model/support/space_fixture.h"

#include "framework/base/string_list.h"
#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "support/process_state.h"

namespace
{

using O = TOrvOrientation;

class BuildingSpace : public SpaceFixture
{
protected:
    TStringList Lines(const char* Text) const { return TextLines(Text); }
    // Searches the whole list for a code, because a validity check can add other messages whose
    // number and order do not matter to the caller.
    bool HasMessage(const TOrvMsgValidationList& List, int Code) const
    {
        for (int i = 0; i < List.Count(); ++i)
            if (List.Code(i) == Code)
                return true;
        return false;
    }

    // The building's list holds this space, and the member is only a reference to it. It is made
    // before the test body runs, so the list already has one space.
    TOrvCustomBuildingSpace& space = AddSpace();
    // Some tests fill the process-wide input and variable libraries. Both groups are named here
    // for a reset, so that what one test loads does not change the next.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
};

TEST_F(BuildingSpace, StartsEmptyWithItsParts)
{
    // Made without a building, so the values below come from the space alone.
    const TOrvCustomBuildingSpace alone;
    EXPECT_EQ(alone.RefNo(), 0);
    EXPECT_EQ(alone.MainSource(), TOrvMnecbHeatingSource::chsOther);
    EXPECT_EQ(alone.TypeOf(), TOrvBuildingSpaceType::bstUndefined);
    EXPECT_EQ(alone.OutsideWalls().Count(), 4);
    EXPECT_EQ(alone.OutsideWindows().Count(), 5);
    EXPECT_EQ(alone.Occupancy().Tag(), QStringLiteral("_OC"));
    EXPECT_EQ(alone.Process().SchType(), TOrvScheduleType::stSR);
    // The list only refers to the thermal spaces and does not delete them, so something else has
    // to keep them alive.
    EXPECT_FALSE(alone.ThermalSpaces().OwnsObjects());
    // The suffix is a dot and the RefNo, here 0. It is the ending that keeps names such as
    // MAT-EW-N.1 apart between spaces.
    EXPECT_EQ(alone.Suffix(), QStringLiteral(".0"));
    EXPECT_TRUE(alone.IsNonGeometric());
}

TEST_F(BuildingSpace, NamesLoseTheirDollarsAndAreCut)
{
    space.SetName(QStringLiteral("A$B"));
    EXPECT_EQ(space.Name(), QStringLiteral("A_B"));
    // 80 characters go in and 70 come out. A name that is too long is shortened, not refused.
    space.SetName(QString(80, u'x'));
    EXPECT_EQ(space.Name(), QString(70, u'x'));
}

TEST_F(BuildingSpace, OutsideAirIsTheLargerOfExhaustAndOccupancyNeed)
{
    space.SetZoneArea(500);
    space.ExhaustSpec().SetFlow(2000);
    space.SetMinOutsideAir(15);
    space.Occupancy().SetDensity(100);
    // 500 ft² at 100 ft² per person is 5 people, and 5 × 15 = 75. The exhaust of 2000 is larger,
    // so it becomes the outside air flow and the space counts as under flow.
    EXPECT_DOUBLE_EQ(space.OAflow(), 75);
    EXPECT_DOUBLE_EQ(space.OutsideAirFlow(), 2000);
    EXPECT_TRUE(space.IsUnderFlow());
    // The density is a divisor in that sum, so zero needs its own answer: no flow, instead of an
    // infinite one.
    space.Occupancy().SetDensity(0);
    EXPECT_EQ(space.OAflow(), 0);
}

TEST_F(BuildingSpace, AreaAddsTheUndergroundPart)
{
    space.SetZoneArea(500);
    space.UnderGround().SetArea(200);
    EXPECT_DOUBLE_EQ(space.Area(), 700);
    EXPECT_TRUE(space.IsUnderGround());
    // IsOk and Enabled ask different things. Area is enough for the first, while the second also
    // needs a system.
    EXPECT_TRUE(space.IsOk());
    EXPECT_FALSE(space.Enabled());  // no HVAC system
}

TEST_F(BuildingSpace, ProcessOnAHotWaterSourceNeedsTheHotLoop)
{
    space.Process().SetEnergySource(TOrvHeatingSource::hsHotWater);
    // A hot-water source alone does not ask for the loop. The process must also have power, which
    // the next step gives it.
    EXPECT_FALSE(space.NeedWaterLoop(TOrvWaterLoopType::wltHot));  // no power
    space.Process().SetPowerBTUH(1000);
    space.SetZoneArea(300);
    EXPECT_TRUE(space.NeedWaterLoop(TOrvWaterLoopType::wltHot));
    EXPECT_FALSE(space.NeedWaterLoop(TOrvWaterLoopType::wltHotLT));
    // The list adds the areas of the spaces that need the loop, so this one counts with its full
    // 300.
    EXPECT_DOUBLE_EQ(building.BuildingSpaces().AreaWaterLoop(TOrvWaterLoopType::wltHot), 300);
}

TEST_F(BuildingSpace, ARealSpaceWithoutSystemOrAreaIsInError)
{
    space.SetName(QStringLiteral("Salle"));
    space.SetXMLID(QStringLiteral("Z7"));
    // GetIsValid does more than answer: it adds its findings to the building's message lists. It
    // is called once here, and the order of the two errors is checked as well as their codes.
    EXPECT_FALSE(space.GetIsValid());
    ASSERT_EQ(building.Errors().Count(), 2);
    EXPECT_EQ(building.Errors().Code(0), 100006);
    EXPECT_EQ(building.Errors().Code(1), 100005);
}

TEST_F(BuildingSpace, AWindowWithoutWallIsOnlyAWarning)
{
    space.SetZoneArea(100);
    space.OutsideWindows().Window(O::oNorth)->SetArea(10);
    // Called only for its messages. The space has no system, so the result would be false whatever
    // the window does.
    space.GetIsValid();
    // Code 100012 serves both lists: a window without a wall is a warning, while too much window
    // for its wall, as in the next test, is an error.
    EXPECT_TRUE(HasMessage(building.Warnings(), 100012));
    EXPECT_FALSE(HasMessage(building.Errors(), 100012));
    // The window reads no area beside a wall without area.
    EXPECT_EQ(space.OutsideWindows().Window(O::oNorth)->Area(), 0);
}

TEST_F(BuildingSpace, WindowsAboveTheLimitAreErrors)
{
    VarLibrary().loadLib(TextLines("[==V.BUILDING==]\nGLA_MAX=0.4\n"));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    space.SetZoneArea(100);
    SetWalls(space, 10, 100);
    // East is 50 / 100 = 0.5, above GLA_MAX. South is 40 / 100 = 0.4, which equals the limit and
    // passes, so the comparison must be strict.
    space.OutsideWindows().Window(O::oEast)->SetArea(50);
    space.OutsideWindows().Window(O::oSouth)->SetArea(40);
    space.GetIsValid();
    int windowErrors = 0;
    for (int i = 0; i < building.Errors().Count(); ++i)
        windowErrors += building.Errors().Code(i) == 100012;
    EXPECT_EQ(windowErrors, 1);  // east only: 0.4 is at the limit
}

TEST_F(BuildingSpace, AnOverrideScheduleInNeitherLibraryIsAnError)
{
    space.SetZoneArea(100);
    space.SetScheduleIdx(QStringLiteral("0A"));
    space.SetOverrideScheduleIdx(TOrvScheduleType::stOC, QStringLiteral("77"));
    space.SetOverrideScheduleIdx(TOrvScheduleType::stES, QStringLiteral("78"));
    // The name joins SY, the index in force and the type. Occupancy uses its override 77, while
    // lighting has none and falls back to the space's index 0A.
    EXPECT_EQ(space.ScheduleName(TOrvScheduleType::stOC), QStringLiteral("SY-77-OC"));
    EXPECT_EQ(space.IndScheduleIdx(TOrvScheduleType::stEC), QStringLiteral("0A"));
    EXPECT_TRUE(space.HaveCustomSchedule(TOrvScheduleType::stOC));
    EXPECT_FALSE(space.CustomScheduleExists(TOrvScheduleType::stOC));

    // With SY-0A-EC in the engine library, lighting no longer counts as a custom schedule and
    // drops out of the missing ones.
    EngineInputFile().loadLib(TextLines("[==SY-0A-EC==]\n1\n"));
    EXPECT_FALSE(space.HaveCustomSchedule(TOrvScheduleType::stEC));

    space.GetIsValid();
    QStringList missing;
    // Counted by code, because the space has no system and that adds an error of its own.
    for (int i = 0; i < building.Errors().Count(); ++i)
        if (building.Errors().Code(i) == 100092)
            missing << building.Errors()[i];
    // Every type but the library's lighting and the hot water.
    EXPECT_EQ(missing.size(), 10);
}

TEST_F(BuildingSpace, ReadsItsEnvelope)
{
    // Most keys hold plain values, but three need a rule: the dollar in the name becomes an
    // underscore, the floor area comes from FLOR_AREA, and EWALL_AREA_W=bad cannot be read as a
    // number and gives 0.
    space.ReadEnvelope(Lines("NAME=Bureau$1\nXMLID=Z1\nZONE_AREA=1000\nZONE_HEIGHT=12\n"
                             "FLOR_AREA=800\nUGFL_TF=0.7\n"
                             "ROF_AREA=900\nROF_RES=20\n"
                             "EWALL_HEIGHT=10\nEWALL_AREA_N=300\nEWALL_RES_N=15\nEWALL_AREA_W=bad\n"
                             "GLA_AREA_N=60\nGLA_U_N=0.5\nGLA_SC_N=0.6\n"
                             "UGWA_WALL_AREA=400\nUGWA_AREA=250\nUGWA_WALL_HEIGHT=8\nUGWA_TF=0.5\n"));
    EXPECT_EQ(space.Name(), QStringLiteral("Bureau_1"));
    EXPECT_EQ(space.XMLID(), QStringLiteral("Z1"));
    EXPECT_DOUBLE_EQ(space.ZoneArea(), 1000);
    EXPECT_DOUBLE_EQ(space.Height(), 12);
    EXPECT_DOUBLE_EQ(space.Floor().Area(), 800);  // the plain key when the floor key gives 0
    // No key gives the isolation type, and -1 marks it as absent. The roof type has no key either
    // and stays undefined.
    EXPECT_EQ(space.Floor().IsolationType(), -1);
    EXPECT_DOUBLE_EQ(space.Floor().ThermTransFac(), 0.7);
    EXPECT_DOUBLE_EQ(space.Roof().Isolation(), 20);
    EXPECT_EQ(space.Roof().TypeOf(), TOrvRoofType::rUndefined);
    const TOrvOutsideWall& north = *space.OutsideWalls().Wall(O::oNorth);
    // Length is derived from area and height: 300 / 10 = 30.
    EXPECT_DOUBLE_EQ(north.Length(), 30);
    EXPECT_DOUBLE_EQ(north.Isolation(), 15);
    EXPECT_EQ(space.OutsideWalls().Wall(O::oWest)->Area(), 0);
    const TOrvOutsideWindow& window = *space.OutsideWindows().Window(O::oNorth);
    EXPECT_DOUBLE_EQ(window.Area(), 60);
    EXPECT_DOUBLE_EQ(window.GlassConductance(), 0.5);
    EXPECT_DOUBLE_EQ(window.CarsCoeff(), 0.6);
    // This agrees with the wall height over the transfer factor: 8 / 0.5 = 16.
    EXPECT_DOUBLE_EQ(space.UnderGround().PerimeterResistance(), 16);
    // Zone area plus UGWA_AREA is 1000 + 250 = 1250. The 400 of the underground wall is not floor
    // area and stays out.
    EXPECT_DOUBLE_EQ(space.Area(), 1250);
}

TEST_F(BuildingSpace, ReadsItsLoads)
{
    space.loadVar(Lines("SINGLE=1\nMAX_AREA=15\nNORM_AREA=12\nMIN_AREA_1=100\nMIN_AREA_2=50\n"
                        "DENS_OC=200\nCH_LAT_OC=200\nCH_SENS_OC=250\n"
                        "TYPE_SR=PROP\nPUIS_SR=5000\n"
                        "EVAC_CFM_Z_TOT=300\n"
                        "DENS_EC=1.2\nFRAC_EC=0.3\nREGP_EC=40\n"
                        "DENS_EQ=0.75\n"
                        "SY_SY=0A\nSY_OC=12\n"
                        "PC_T_H=70\nPC_T_C=75\nQ_CFM_AN=20\nU_CFM_AN=1\nREC_NOC=1\nREG_SCR=0\n"));
    EXPECT_TRUE(space.ForceSingleZone());
    EXPECT_EQ(space.THZMaxDepth(), 15);
    EXPECT_EQ(space.THZNormDepth(), 12);
    EXPECT_EQ(space.THZ1MinArea(), 100);
    EXPECT_EQ(space.THZ2MinArea(), 50);
    EXPECT_EQ(space.Occupancy().Density(), 200);
    // The sensible share is the sensible gain over both gains: 250 / (250 + 200).
    EXPECT_DOUBLE_EQ(space.Occupancy().HeatGain().SensibleHeatFraction(), 250.0 / 450);
    EXPECT_EQ(space.Process().EnergySource(), TOrvHeatingSource::hsPropane);
    EXPECT_TRUE(space.HasProcess());
    EXPECT_EQ(space.ExhaustSpec().Flow(), 300);
    const TOrvLightingSpec& lighting = space.ElectricalLoad().LightingSpec();
    EXPECT_DOUBLE_EQ(lighting.Density(), 1.2);
    EXPECT_DOUBLE_EQ(lighting.PowerFraction(), 0.3);
    EXPECT_DOUBLE_EQ(lighting.PctControled(), 40);
    EXPECT_DOUBLE_EQ(space.ElectricalLoad().OutletsSpec().Density(), 0.75);
    // SY_SY gives the space's general index, and SY_OC overrides it for occupancy alone.
    EXPECT_EQ(space.ScheduleIdx(), QStringLiteral("0A"));
    EXPECT_EQ(space.IndScheduleIdx(TOrvScheduleType::stOC), QStringLiteral("12"));
    EXPECT_EQ(space.HeatingSetPoint(), 70);
    EXPECT_EQ(space.CoolingSetPoint(), 75);
    EXPECT_EQ(space.MinOutsideAir(), 20);
    // U_CFM_AN=1 makes the 20 of Q_CFM_AN a rate by area. REC_NOC=1 and REG_SCR=0 are flags too,
    // read as true and false.
    EXPECT_TRUE(space.MinOutsideAirByArea());
    EXPECT_TRUE(space.NightSetBack());
    EXPECT_FALSE(space.SCRRegulators());
}

TEST_F(BuildingSpace, TakesItsDefaultsFromTheLoadVariableFile)
{
    VarLibrary().loadLib(TextLines("[==V.LOAD==]\nRES_EWALL=3\nMAT_CO=0.2\nEWALL_INF=0.04\n"
                                   "GLA_RSIAIR=0.1\nGLA_CARSF=0.9\nRES_ROF=4\n"
                                   "RES_FILM_H=0.6\nRES_FILM_V=0.7\nRES_FL_4=0.3\n"
                                   "RES_SO_12=1.1\nRES_W_12=1.2\nCH_LAT_OC=180\nFRAC_EC=0.2\n"));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    space.InitVar();
    // The single RES_EWALL value serves the walls whatever their orientation, so one wall is
    // enough as a sample.
    EXPECT_EQ(space.OutsideWalls().Wall(O::oSouth)->Resistance(), 3);
    EXPECT_DOUBLE_EQ(space.OutsideWalls().Wall(O::oSouth)->Conductivity(), 0.2);
    EXPECT_EQ(space.OutsideWalls().Wall(O::oSouth)->Density(), -1);  // absent
    EXPECT_DOUBLE_EQ(space.OutsideWalls().Wall(O::oWest)->InfiltrationFactor(), 0.04);
    // GLA_RSIAIR is metric: 0.1 m²·K/W × 5.6782633 gives 0.56782633 ft²·°F·h/BTU. The roof and
    // wall resistances checked here are taken over unconverted.
    EXPECT_DOUBLE_EQ(space.OutsideWindows().AirFilmRes(), 0.56782633411130639715);
    // No key above names a roof type, so InitVar supplies rTypeIII itself, whereas ReadEnvelope
    // alone left it undefined.
    EXPECT_EQ(space.Roof().TypeOf(), TOrvRoofType::rTypeIII);
    EXPECT_EQ(space.Roof().Resistance(), 4);
    EXPECT_DOUBLE_EQ(space.AirFilmRes().Vertical(), 0.7);
    EXPECT_DOUBLE_EQ(space.MatRes().Wall12inCon(), 1.2);
    EXPECT_EQ(space.Occupancy().HeatGain().latent(), 180);
    EXPECT_DOUBLE_EQ(space.ElectricalLoad().LightingSpec().PowerFraction(), 0.2);
}

class BuildingSpaceList : public SpaceFixture
{};

TEST_F(BuildingSpaceList, AreaLeavesOutDummies)
{
    AddSpace().SetZoneArea(100);
    TOrvCustomBuildingSpace& dummy = AddSpace();
    dummy.SetZoneArea(50);
    dummy.SetTypeOf(TOrvBuildingSpaceType::bstDummy);
    const TOrvBuildingSpaces& spaces = building.BuildingSpaces();
    // The dummy's 50 is left out, so the total is 100 and not 150.
    EXPECT_DOUBLE_EQ(spaces.Area(), 100);
    EXPECT_EQ(spaces.PlenumsArea(), 0);
    EXPECT_DOUBLE_EQ(building.Area(), 100);
    // Neither space was given a name, so the search for an empty name stops at the first.
    EXPECT_EQ(spaces.FindSpaceFromName(QString()), spaces.GetItem(0));
}

TEST_F(BuildingSpaceList, TotalsAreKeptUntilReset)
{
    TOrvCustomBuildingSpace& space = AddSpace();
    space.Roof().SetArea(200);
    space.Floor().SetArea(100);
    space.SetZoneArea(400);
    SetWalls(space, 10, 100);
    space.OutsideWindows().Window(O::oNorth)->SetArea(25);
    TOrvBuildingSpaces& spaces = building.BuildingSpaces();
    // Roof 200 / floor 100 = 2, and the inverse is 0.5. The next ratio divides the zone area by
    // the roof: 400 / 200 = 2.
    EXPECT_DOUBLE_EQ(spaces.RoofToFloorRatio(), 2);
    EXPECT_DOUBLE_EQ(spaces.FloorToRoofRatio(), 0.5);
    EXPECT_DOUBLE_EQ(spaces.AreaToRoofRatio(), 2);
    EXPECT_DOUBLE_EQ(spaces.WallsArea(), 400);
    // The north ratio uses the north wall alone, 25 / 100, while the overall one below divides by
    // all four walls, 25 / 400 = 0.0625.
    EXPECT_DOUBLE_EQ(spaces.DirWindowToWallRatio(O::oNorth), 0.25);
    EXPECT_DOUBLE_EQ(spaces.WindowToWallRatio(), 25.0 / 400);
    // Walls exist for four orientations only, and asking for another gives 0.
    EXPECT_EQ(spaces.DirWallsArea(O::oNE), 0);

    // The roof total was computed above and is kept, so the list does not notice this change until
    // ResetValues is called. Code that edits a space after reading totals has to make that call.
    space.Roof().SetArea(400);
    EXPECT_DOUBLE_EQ(spaces.RoofArea(), 200);  // kept
    spaces.ResetValues();
    EXPECT_DOUBLE_EQ(spaces.RoofArea(), 400);
}

TEST_F(BuildingSpaceList, FuelProcessSharesMoveOutOfNaturalGas)
{
    // Every call adds a new space, so the two powers belong to separate spaces and are summed by
    // the list.
    const auto addProcess = [this](TOrvHeatingSource Source, double Power) {
        TOrvProcessEquipment& process = AddSpace().Process();
        process.SetEnergySource(Source);
        process.SetPowerBTUH(Power);
    };
    addProcess(TOrvHeatingSource::hsPropane, 30);
    addProcess(TOrvHeatingSource::hsMazoutOil, 10);
    const TOrvBuildingSpaces& spaces = building.BuildingSpaces();
    // The shares leave natural gas at index 3 for the fuels in use: propane 30 / 40 = 0.75 and oil
    // 10 / 40 = 0.25. Gas loses the sum of both, -1, so the ratios add up to 0.
    EXPECT_DOUBLE_EQ(spaces.ProcessEnergyTransfertRatio(3), -1);
    EXPECT_DOUBLE_EQ(spaces.ProcessEnergyTransfertRatio(4), 0.75);
    EXPECT_DOUBLE_EQ(spaces.ProcessEnergyTransfertRatio(5), 0.25);
    EXPECT_EQ(spaces.ProcessEnergyTransfertRatio(2), 0);
    EXPECT_DOUBLE_EQ(spaces.TotalProcessPower(), 40);
    EXPECT_TRUE(building.HasProcess());
}

}  // namespace
