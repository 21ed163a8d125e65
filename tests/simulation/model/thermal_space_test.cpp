/*
 * Checks the values a thermal space derives from its own area and walls, its zone and its building
 * space: kind, names and tags, floor resistances, infiltration, and its share of flows and powers.
 * The fixture builds one building space with a north zone, and NorthSpace adds thermal spaces to
 * it. The last tests go through the lists instead, both the zone's and the building's, to format
 * tags, find spaces and set baseboard ratings. Expected numbers are small enough to be worked out
 * by hand.
 */
#include "simulation/model/support/space_fixture.h"

namespace
{

using O = TOrvOrientation;

class ThermalSpace : public SpaceFixture
{
protected:
    // A space of the north zone of a space numbered 1.
    TOrvCustomThermalSpace& NorthSpace(int Number)
    {
        TOrvCustomThermalSpace& made = *zone.NewThermalSpace(Number);
        // The orientation is copied from the zone by hand; the names and tags tested below are
        // built with it, as in "NORD #1" and "SP-1-N1".
        made.SetTypeOf(zone.TypeOf());
        return made;
    }

    TOrvCustomBuildingSpace& space = AddSpace();
    TOrvCustomThermalZone& zone = *space.NewThermalZone(O::oNorth);
};

TEST_F(ThermalSpace, StartsWithItsCreationValues)
{
    const TOrvCustomThermalSpace made;
    EXPECT_EQ(made.TypeZ(), -1);
    EXPECT_EQ(made.CaseNo(), -1);
    EXPECT_EQ(made.ProcessEnergySource(), TOrvHeatingSource::hsNaturalGas);
    EXPECT_EQ(made.VavBoxRatio(), 1.0);
    EXPECT_EQ(made.TypeOfZone(), TOrvThermalSpaceType::tstUndefined);
    EXPECT_EQ(made.AreaRatio(), 0);
    EXPECT_EQ(made.WallHeight(), 0);
}

TEST_F(ThermalSpace, TheSoilFloorIsTheZoneFloorForAKindWithFloor)
{
    // The floor area is set on the zone and never on the space, so the 250 below can only come
    // from the zone.
    zone.SetFloorArea(250);
    TOrvCustomThermalSpace& made = NorthSpace(1);
    made.SetTypeOfZone(TOrvThermalSpaceType::tstWithFloor);
    EXPECT_DOUBLE_EQ(made.SoilFloorArea(), 250);
    EXPECT_TRUE(made.HaveSoilFloor());
    made.SetTypeOfZone(TOrvThermalSpaceType::tstWithRoof);
    EXPECT_EQ(made.SoilFloorArea(), 0);
    EXPECT_TRUE(made.HaveRoof());
    // Without explicit kind, the kind number plus one.
    made.SetTypeOfZone(TOrvThermalSpaceType::tstUndefined);
    // 3 + 1 = 4, the kind with both floor and roof. The explicit kind was reset first because it
    // would otherwise take precedence.
    made.SetTypeZ(3);
    EXPECT_EQ(made.TypeOfZone(), TOrvThermalSpaceType::tstWithFloorRoof);
}

TEST_F(ThermalSpace, NamesAndTagsOfANonGeometricSpace)
{
    const TOrvCustomThermalSpace& made = NorthSpace(1);
    EXPECT_EQ(made.Suf(), QStringLiteral("1"));
    EXPECT_EQ(made.Name(), QStringLiteral("NORD #1"));
    EXPECT_EQ(made.AltName(), made.Name());
    // The tag joins a prefix, the building space's number, the orientation's letter and the
    // suffix: SP, 1, N, 1. Loads and systems differ here by the prefix alone.
    EXPECT_EQ(made.TagLoads(), QStringLiteral("SP-1-N1"));
    EXPECT_EQ(made.TagSystems(), QStringLiteral("ZC-1-N1"));
    EXPECT_EQ(made.Tag2(), QStringLiteral("-1N1"));
}

TEST_F(ThermalSpace, AnUndergroundSpaceHasNoSuffix)
{
    TOrvCustomThermalZone& underground = *space.NewThermalZone(O::oUG);
    // The number 3 is given on purpose: it must not show up in the suffix, name or tags.
    TOrvCustomThermalSpace& made = *underground.NewThermalSpace(3);
    made.SetTypeOf(O::oUG);
    EXPECT_TRUE(made.IsUnderGround());
    EXPECT_EQ(made.Suf(), QString());
    EXPECT_EQ(made.Name(), QStringLiteral("SOUS-SOL"));
    EXPECT_EQ(made.TagLoads(), QStringLiteral("SP-1-UG"));
    EXPECT_EQ(made.TagSystems(), QStringLiteral("ZC-1-UG"));
}

TEST_F(ThermalSpace, FloorConductanceStaysWithinItsBounds)
{
    space.SetZoneArea(1000);
    TOrvCustomThermalSpace& made = NorthSpace(1);
    made.SetArea(1000);
    // No walls: the resistance is 1000.
    EXPECT_DOUBLE_EQ(made.PerimeterResistance(), 1000);
    // Conductance is the inverse of the perimeter resistance, 1 / 1000 here, held between 0.0001
    // and 20.
    EXPECT_DOUBLE_EQ(made.FloorConductance(), 0.001);

    space.Floor().SetThermTransFac(0.5);
    made.SetWallLengthDir(O::oNorth, 100);  // resistance 1000 / (100 * 0.5) = 20
    EXPECT_DOUBLE_EQ(made.FloorConductance(), 0.05);
    // The inverse of 2e-6 would be 500,000, so the upper bound of 20 applies.
    made.SetWallLength(1e9);  // resistance 2e-6
    EXPECT_DOUBLE_EQ(made.FloorConductance(), 20);
    // A tiny wall length makes the resistance so large that its inverse falls under the lower
    // bound.
    made.SetWallLength(1e-9);  // resistance 2e10
    EXPECT_DOUBLE_EQ(made.FloorConductance(), 0.0001);
}

TEST_F(ThermalSpace, FloorMaterialResistanceKeepsAFloor)
{
    space.SetZoneArea(100);
    TOrvCustomThermalSpace& made = NorthSpace(1);
    made.SetArea(100);
    made.SetWallLengthDir(O::oNorth, 10);
    space.Floor().SetThermTransFac(1);  // perimeter resistance 10
    space.AirFilmRes().Set(1, 2);
    space.MatRes().Set(2, 3, 4);
    EXPECT_DOUBLE_EQ(made.floorMaterialRes(), 10 - (1 + 2 + 3));
    // A material resistance of 20 alone exceeds the perimeter's 10, so the difference is negative
    // and the minimum of 0.01 is returned.
    space.MatRes().Set(20, 3, 4);
    EXPECT_DOUBLE_EQ(made.floorMaterialRes(), 0.01);
}

TEST_F(ThermalSpace, InfiltrationUnderOneThousandthIsNothing)
{
    zone.SetHeight(10);
    space.OutsideWalls().SetHeight(10);
    TOrvCustomThermalSpace& made = NorthSpace(1);
    made.SetArea(100);  // volume 1000
    made.SetWallLengthDir(O::oNorth, 10);
    space.OutsideWalls().SetInfiltrationFactor(0.5);
    // Wall area 10 * 10 at 0.5 per unit area leaks 50 a minute, or 3,000 an hour, which is 3
    // changes of the volume of 1,000.
    EXPECT_DOUBLE_EQ(made.Infiltration(), 10 * 0.5 * 10 * 60 / 1000.0);
    // The same sum gives 6e-7, under the threshold, so the result is exactly 0 and EXPECT_EQ can
    // be used.
    space.OutsideWalls().SetInfiltrationFactor(1e-7);
    EXPECT_EQ(made.Infiltration(), 0);
}

TEST_F(ThermalSpace, FlowsAndPowersFollowTheShareOfTheSpace)
{
    space.SetZoneArea(400);
    space.ExhaustSpec().SetFlow(800);
    space.Process().SetPowerBTUH(1000);
    space.CookingSpec().SetRepartition(1, 3000);
    TOrvCustomThermalSpace& made = NorthSpace(1);
    made.SetArea(100);
    // 100 of 400 is the share of 0.25 that scales the figures below, as in 800 * 0.25 = 200 for
    // the exhaust.
    EXPECT_DOUBLE_EQ(made.AreaRatio(), 0.25);
    EXPECT_DOUBLE_EQ(made.ExhaustFlow(), 200);
    // No outside air is set in this test, yet the flow equals the exhaust flow.
    EXPECT_DOUBLE_EQ(made.OutsideAirFlow(), 200);
    // Process and cooking are added before the share is taken: (1000 + 3000) * 0.25 = 1000.
    EXPECT_DOUBLE_EQ(made.ProcessPower(), 1000);
    EXPECT_EQ(made.ProcessSource(), calculation.GetFuelKeyword(TOrvHeatingSource::hsNaturalGas));
    EXPECT_EQ(made.SourceElecMeter(), QStringLiteral("x"));
}

TEST_F(ThermalSpace, TheBaseboardRatingIsCapped)
{
    TOrvCustomThermalSpace& made = NorthSpace(1);
    made.SetBaseBoardRating(1e9);
    EXPECT_EQ(made.BaseBoardRating(), 99999999.0);
}

TEST_F(ThermalSpace, TagsAreListedFourToALine)
{
    for (int i = 1; i <= 6; ++i)
        NorthSpace(i);
    // Each tag brings its own leading space, so a continuation line starts with the 14 blanks of
    // the indent plus one.
    const QString indent = QStringLiteral("\r\n") + QString(14, u' ');
    EXPECT_EQ(zone.ThermalSpaces().ListTags(), QStringLiteral(" SP-1-N1 SP-1-N2 SP-1-N3 SP-1-N4") + indent +
                                                   QStringLiteral(" SP-1-N5 SP-1-N6 "));
    // The search is made with the systems tag, while the list above shows loads tags. Items count
    // from 0, so the space numbered 3 is item 2.
    EXPECT_EQ(building.ThermalSpaces().FindSpaceFromTag(QStringLiteral("ZC-1-N3")),
              zone.ThermalSpaces().GetItem(2));
    // No alternate name was set; the space is found because its alternate name falls back to its
    // name.
    EXPECT_EQ(building.ThermalSpaces().FindSpaceFromAltNAme(QStringLiteral("NORD #2")),
              zone.ThermalSpaces().GetItem(1));
}

TEST_F(ThermalSpace, BaseboardHeatingTakesTheValueOrTheSpacesOwnPeak)
{
    NorthSpace(1);
    NorthSpace(2);
    building.ThermalSpaces().SetBaseBoardHeating(5000);
    EXPECT_EQ(building.ThermalSpaces().GetItem(1)->BaseBoardRating(), 5000);
    // The negative value asks for each space's own simulated peak instead of a fixed rating, and
    // must also replace the 5000 set before.
    building.ThermalSpaces().SetBaseBoardHeating(-1);
    EXPECT_EQ(building.ThermalSpaces().GetItem(1)->BaseBoardRating(), 0);  // no results
    EXPECT_EQ(building.ThermalSpaces().GetItem(0)->SimulatedLoadRatio(0), 0);
}

}  // namespace
