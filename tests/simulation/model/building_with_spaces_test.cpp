/*
 * Exercises a building together with the spaces it holds: validity and totals when empty,
 * numbering and set points of new spaces, the tag of the first thermal space, and a round trip of
 * the run information. Tests add spaces through the building, fill them in, then ask the building
 * or its list for sums. The round trip writes with one building and reads with another, the two
 * being linked by their number and by the calculation they share.
 */
#include "simulation/model/support/space_fixture.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "support/process_state.h"

#include <QTemporaryDir>

namespace
{

using O = TOrvOrientation;

class BuildingWithSpaces : public SpaceFixture
{
protected:
    // Searches the list by code, so a test can look for one message without fixing its position or
    // how many others there are.
    bool Has(const TOrvMsgValidationList& List, int Code) const
    {
        for (int i = 0; i < List.Count(); ++i)
            if (List.Code(i) == Code)
                return true;
        return false;
    }

    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files"};
};

TEST_F(BuildingWithSpaces, WithoutSpaceTheBuildingIsInvalidAndHasNoArea)
{
    EXPECT_FALSE(building.GetIsValid());
    EXPECT_TRUE(Has(building.Errors(), 100089));
    EXPECT_EQ(building.Area(), 0);
    // With no area the ratio is given as 0, where a plain division by zero would not yield a
    // usable number.
    EXPECT_EQ(building.TotalkWhToAreaRatio(), 0);
    EXPECT_EQ(building.ThermalSpaceTag(), QString());
    // Without geometry and with nothing to zone, the envelope is missing.
    EXPECT_TRUE(Has(building.Warnings(), 200014));
    EXPECT_TRUE(Has(building.Warnings(), 200015));
    EXPECT_TRUE(Has(building.Warnings(), 200016));
}

TEST_F(BuildingWithSpaces, NewSpacesAreNumberedAndPlenumsTakeTheirSetPoints)
{
    // The two plenum temperatures share one value, heating before the bar and cooling after it: 60
    // and 85.
    VarLibrary().loadLib(TextLines("[==V.LOAD==]\nPLENUM_T=60|85\nRES_FILM_H=0.6\n"));
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    TOrvCustomBuildingSpace& first = *building.NewSpace();
    EXPECT_EQ(first.RefNo(), 1);
    EXPECT_EQ(first.TypeOf(), TOrvBuildingSpaceType::bstConditioned);
    EXPECT_DOUBLE_EQ(first.AirFilmRes().Horizontal(), 0.6);  // initialised
    // Called with false, the plenum still gets its number and set points, but its film resistance
    // stays 0 although the library holds 0.6.
    TOrvCustomBuildingSpace& plenum = *building.NewPlenumSpace(false);
    EXPECT_EQ(plenum.RefNo(), 2);
    EXPECT_EQ(plenum.TypeOf(), TOrvBuildingSpaceType::bstPlenum);
    EXPECT_EQ(plenum.HeatingSetPoint(), 60);
    EXPECT_EQ(plenum.CoolingSetPoint(), 85);
    EXPECT_EQ(plenum.AirFilmRes().Horizontal(), 0);
    EXPECT_EQ(building.NbOfBuildingSpaces(), 2);
}

TEST_F(BuildingWithSpaces, TheThermalSpaceTagIsTheFirstSpacesFirst)
{
    TOrvCustomBuildingSpace& space = *building.NewSpace();
    space.SetZoneArea(1000);
    SetWalls(space, 10, 200);
    space.SetTHZMaxDepth(10);
    space.SetTHZNormDepth(5);
    // Walls and zone depths are set first, because this call makes the thermal spaces that the tag
    // and the count of five rely on.
    space.AddThermalSpaces();
    // The north zone has neither floor nor roof: its one space is number 3.
    EXPECT_EQ(building.ThermalSpaceTag(), QStringLiteral("SP-1-N3"));
    EXPECT_EQ(building.NbOfThermalSpaces(), 5);
}

TEST_F(BuildingWithSpaces, TheRunInformationKeepsTheSpacesFigures)
{
    QTemporaryDir folder;
    // The results folder is given with its closing slash, and the temporary folder must outlive
    // both the writing and the reading.
    calculation.ResultsFolder = folder.path() + u'/';
    building.SetRefNo(1);
    TOrvCustomBuildingSpace& space = *building.NewSpace();
    space.SetName(QStringLiteral("Bureaux"));
    space.SetZoneArea(500);
    SetWalls(space, 10, 100);
    space.OutsideWindows().Window(O::oEast)->SetArea(30);
    space.Roof().SetArea(500);
    space.Process().SetEnergySource(TOrvHeatingSource::hsPropane);
    space.Process().SetPowerBTUH(2500);
    building.NewSpace()->SetTypeOf(TOrvBuildingSpaceType::bstDummy);
    building.ExecuteInfo();

    TStubBuilding reloaded(&project, nullptr, &calculation);
    // The same number as the writer's has to be set before LoadInfo, so that both buildings mean
    // the same run information.
    reloaded.SetRefNo(1);
    reloaded.LoadInfo();
    const TOrvBuildingSpaces& spaces = reloaded.BuildingSpaces();
    ASSERT_EQ(spaces.Count(), 2);  // a dummy is real too
    EXPECT_EQ(spaces.GetItem(0)->Name(), QStringLiteral("Bureaux"));
    EXPECT_DOUBLE_EQ(spaces.DirWindowsArea(O::oEast), 30);
    EXPECT_DOUBLE_EQ(spaces.DirWallsArea(O::oWest), 100);
    EXPECT_DOUBLE_EQ(spaces.RoofArea(), 500);
    EXPECT_DOUBLE_EQ(spaces.ProcessPower(4), 2500);
    EXPECT_TRUE(reloaded.HasProcess());
    // Nothing was zoned before the writing, and loading brings back the figures without making
    // thermal spaces of its own.
    EXPECT_EQ(reloaded.ThermalSpaces().Count(), 0);
}

}  // namespace
