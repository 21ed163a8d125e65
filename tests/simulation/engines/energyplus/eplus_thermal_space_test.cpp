// The EnergyPlus thermal spaces: the model's geometry in SI units, their
// tags, and what their loads and systems passes write.
#include "eplus_building_fixture.h"

#include "simulation/engines/energyplus/eplus_thermal_space.h"
#include "simulation/model/building_space.h"
#include "simulation/model/envelope_surfaces.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/model/thermal_zone.h"
#include "simulation/project/geometry/geometry_types.h"

namespace
{

using O = TOrvOrientation;

// Authored marker library: each section names itself.
const QStringList MarkerLibrary{"[==EP.ZONE==]",    "ZONE <#TAG>",          "[==EP.LOAD.EC==]",
                                "LOAD.EC",          "[==EP.LOAD.EQ==]",     "LOAD.EQ",
                                "[==EP.LOAD.OC==]", "LOAD.OC <#CH_SHF_OC>", "[==EP.LOAD.IN==]",
                                "LOAD.IN <#SY_IN>", "[==EP.LOAD.SR==]",     "LOAD.SR <#PUIS_SR>"};

// A thermal space whose geometric space a test gives (a plenum, say).
class TPlacedSpace : public TOrvEPlusThermalSpace
{
public:
    // With Placed null the base class chooses the geometric space, so a test that places nothing
    // sees the ordinary behaviour.
    IOrvGeometricSpace* GetGeometricSpace() const override
    {
        return Placed ? Placed : TOrvEPlusThermalSpace::GetGeometricSpace();
    }
    IOrvGeometricSpace* Placed = nullptr;
};

// A conditioned space of the programme building with one north thermal space numbered 1. Inputs
// are set in feet and square feet, and the tests read SI values back.
class EplusThermalSpace : public TEplusBuildings
{
protected:
    EplusThermalSpace()
    {
        space.SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        // 10 ft, the height behind the 3.048 m that the geometry test expects.
        space.OutsideWalls().SetHeight(10);
        thermal.SetBuildingSpace(&space);
        thermal.SetBuilding(&Programme());
        thermal.SetTypeOf(O::oNorth);
        thermal.SetRefNo(1);
        // Starts the engine input from the marker library, so a section that gets written shows up
        // under its own name.
        StartInput(Programme(), MarkerLibrary);
    }
    // Runs the loads pass under a journal made just before it and returns the journal's entries.
    QStringList WriteLoads()
    {
        TOrvInputFileJournal journal(EngineInputFile());
        thermal.ExecuteLoad();
        return journal.Entries();
    }

    // The base fixture is complete before members are initialised, so Programme() can already be
    // called here.
    TOrvCustomBuildingSpace& space = *Programme().NewSpace();
    TPlacedSpace thermal;
};

TEST_F(EplusThermalSpace, TheGeometryIsInSquareMetresAndMetres)
{
    thermal.SetArea(1000);
    thermal.SetWallLengthDir(O::oNorth, 10);
    thermal.SetOutsideWindowsArea(O::oNorth, 100);
    // 1000 ft² at 0.09290304 m² each is 92.90304 m². The trailing digits come from the length
    // factor: 3.0480000000001146 squared is 9.2903040000006986, so lengths and areas agree
    // exactly.
    EXPECT_DOUBLE_EQ(thermal.Area(), 92.90304000000698631);
    EXPECT_DOUBLE_EQ(thermal.AreaIP(), 1000);
    EXPECT_DOUBLE_EQ(thermal.WallLengthDir(O::oNorth), 3.0480000000001146047);
    EXPECT_DOUBLE_EQ(thermal.WallHeight(), 3.0480000000001146047);
    // Length and height are converted once: the wall is 10 ft by 10 ft.
    EXPECT_DOUBLE_EQ(thermal.OutsideWallsArea(O::oNorth), 9.290304000000698631);
    EXPECT_DOUBLE_EQ(thermal.GetOutsideWindowsArea(O::oNorth), 9.290304000000698631);
    thermal.SetRoofDim(10);
    // A roof is a square of this side: 10 ft gives 3.048 m, and its square gives the roof area.
    EXPECT_DOUBLE_EQ(thermal.RoofDim(), 3.0480000000001146047);
    EXPECT_DOUBLE_EQ(thermal.RoofArea(), 9.290304000000698631);
}

// A geometric space of 100 m² under a roof of 100 m².
class TRoofedSpace : public TFakeGeometricSpace
{
public:
    TRoofedSpace() : TFakeGeometricSpace(QStringLiteral("-1-1"), QString(), false) {}
    bool HaveRoof() const override { return true; }
    double GetRoofArea() const override { return 100; }
};

TEST_F(EplusThermalSpace, WithAGeometryTheSpaceTakesItsGeometricSpacesMetres)
{
    // Once the building has a geometry the thermal space is no longer non-geometric, and its sizes
    // come from the placed space.
    Programme().NewGeometry(static_cast<int>(TOrvBuildingGeometryType::bgtRectangle));
    ASSERT_FALSE(thermal.IsNonGeometric());
    TRoofedSpace roofed;
    thermal.Placed = &roofed;
    // Near, not equal, since a metric value may pass through feet and back with rounding.
    EXPECT_NEAR(thermal.RoofArea(), 100, 1e-9);
    // The side of the square roof, converted once.
    EXPECT_NEAR(thermal.RoofDim(), 10, 1e-9);
    // The geometric space is already metric. A second conversion from feet would turn 3 into
    // 0.9144 and 10 into 3.048.
    EXPECT_NEAR(thermal.Height(), 3, 1e-9);
    EXPECT_DOUBLE_EQ(thermal.Length(), 10);
}

TEST_F(EplusThermalSpace, ThePerimeterResistanceIsInSiUnits)
{
    thermal.SetArea(1000);
    // Without walls the base's 1000 h·ft²·°F/Btu, converted.
    EXPECT_DOUBLE_EQ(thermal.PerimeterResistance(), 176.1101836823189899);
    space.Floor().SetThermTransFac(0.5);
    thermal.SetWallLengthDir(O::oNorth, 100);
    // In feet this is 1000 / (0.5 × 100) = 20 h·ft²·°F/Btu, which is 3.522 m²·K/W. The factor
    // 1.7307 takes the floor's coefficient from Btu/(h·ft·°F) to W/(m·K).
    EXPECT_DOUBLE_EQ(thermal.PerimeterResistance(),
                     92.90304000000698631 / (0.5 * 1.730734666371327 * 30.480000000001146047));
}

TEST_F(EplusThermalSpace, TheFloorMaterialIsWhatThePerimeterLeavesAtLeastASmallOne)
{
    // Film, 4-inch floor and 12-inch soil of 1 h·ft²·°F/Btu each.
    space.MatRes().Set(1, 1, 1);
    space.AirFilmRes().Set(1, 1);
    space.Floor().SetThermTransFac(0.5);
    thermal.SetArea(1000);
    thermal.SetWallLengthDir(O::oNorth, 100);
    // About 3.522 less three layers of 0.176, which leaves 2.994 m²·K/W.
    EXPECT_DOUBLE_EQ(thermal.floorMaterialRes(), thermal.PerimeterResistance() - 3 * 0.17611018368231898514);
    // A long perimeter leaves less than the layers take.
    thermal.SetArea(10);
    // 10 ft² over the same 100 ft gives 0.2 h·ft²·°F/Btu, or 0.035 m²·K/W. Taking 0.528 off would
    // make it negative, so the result is held at 0.01.
    EXPECT_DOUBLE_EQ(thermal.floorMaterialRes(), 0.01);
}

TEST_F(EplusThermalSpace, TagsOfASpaceWithoutGeometry)
{
    // N for the north side and 1 for the reference number set by the fixture.
    EXPECT_EQ(thermal.Tag2(), QStringLiteral("N1"));
    EXPECT_EQ(thermal.TagSystems(), thermal.TagLoads());
    // The second kind of space adds its suffix to the systems tag and leaves the loads tag without
    // it.
    space.SetTypeOf(TOrvBuildingSpaceType::bstBis);
    EXPECT_EQ(thermal.TagSystems(), thermal.TagLoads() + QStringLiteral("-BIS"));
}

TEST_F(EplusThermalSpace, WhatTheLoadsPassWritesByKindOfSpace)
{
    TFakeGeometricSpace plenum(QStringLiteral("-1-0"), QString(), true);
    // Three inputs decide the sections: the side, whether the geometric space is a plenum, and
    // whether there is an outside wall.
    struct
    {
        const char* Name;
        O Side;
        bool Plenum;
        bool Walls;
        QStringList Sections;
    } cases[] = {
        {"perimeter", O::oNorth, false, true, {"ZONE", "LOAD.EC", "LOAD.EQ", "LOAD.OC", "LOAD.IN"}},
        {"internal", O::oNorth, false, false, {"ZONE", "LOAD.EC", "LOAD.EQ", "LOAD.OC"}},
        {"plenum", O::oNorth, true, true, {"ZONE", "LOAD.IN"}},
        {"underground", O::oUG, false, true, {"ZONE", "LOAD.EC", "LOAD.EQ", "LOAD.OC"}},
    };
    for (const auto& c : cases) {
        thermal.Placed = c.Plenum ? &plenum : nullptr;
        thermal.SetTypeOf(c.Side);
        // The cases share one thermal space, so the side, the wall length and the placed space are
        // all set again before the pass runs.
        thermal.SetWallLength(0);
        thermal.SetWallLengthDir(O::oNorth, c.Walls ? 20 : 0);
        const QStringList journal = WriteLoads();
        EXPECT_EQ(Sections(journal), c.Sections) << c.Name;
        // The perimeter space writes LOAD.IN as well, but SY-ON is expected for the plenum alone.
        EXPECT_EQ(Value(journal, QStringLiteral("SY_IN")),
                  c.Plenum ? QStringLiteral("SY-ON") : QStringLiteral("?"))
            << c.Name;
    }
}

TEST_F(EplusThermalSpace, TheOccupantsWriteTheirSensibleShareAndActivity)
{
    space.Occupancy().HeatGain().Setsensible(250);
    space.Occupancy().HeatGain().Setlatent(250);
    const QStringList journal = WriteLoads();
    // The sensible share is 250 / (250 + 250) = 0.5.
    EXPECT_EQ(Value(journal, QStringLiteral("CH_SHF_OC")), QStringLiteral("0.5"));
    EXPECT_EQ(Value(journal, QStringLiteral("SY_ACT_OC")), QStringLiteral("SY-ACT-OC"));
    // Checks the last step too: the tag in the library line has been replaced by the value in the
    // output.
    EXPECT_TRUE(Output().contains(QStringLiteral("LOAD.OC 0.5")));
}

TEST_F(EplusThermalSpace, ProcessEquipmentWritesItsShareInWatts)
{
    // The thermal space covers 1000 of the zone's 2000 ft², so it takes half of the 2 kW, written
    // as 1000.00 W.
    space.SetZoneArea(2000);
    thermal.SetArea(1000);
    space.Process().SetEnergySource(TOrvHeatingSource::hsPropane);
    space.Process().SetPowerBTUH(2 * BtuhPerKw);
    const QStringList journal = WriteLoads();
    // Propane is written with the type Gas. What sets it apart is its own tag and the :Propane
    // suffix.
    EXPECT_EQ(Value(journal, QStringLiteral("TYPE_SR")), QStringLiteral("Gas"));
    EXPECT_EQ(Value(journal, QStringLiteral("TAG_SR")), QStringLiteral("PROP"));
    EXPECT_EQ(Value(journal, QStringLiteral("IDS_SR")), QStringLiteral(":Propane"));
    EXPECT_EQ(Value(journal, QStringLiteral("ESEP")), QStringLiteral(","));
    EXPECT_TRUE(Output().contains(QStringLiteral("LOAD.SR 1000.00"))) << Output().join(u'\n').toStdString();
}

}  // namespace
