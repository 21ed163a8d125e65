/*
 * Checks the values and sections that a space's surfaces write to the engine input, and their
 * order. The fixture sets the suffix, the air films and the wall height, and Written runs one
 * action under a fresh journal and returns its entries. Values come before the section that uses
 * them. Materials, layers, constructions and surfaces refer to one another by name, so the names
 * must agree between the separate Execute calls.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/support/space_fixture.h"

namespace
{

using O = TOrvOrientation;

// What a space's surfaces write into the engine input, read from its
// journal; the input file's suffix number is 3. The expected entries are
// authored from the surfaces' key orders.
class SurfaceWriting : public SpaceFixture
{
protected:
    SurfaceWriting()
    {
        EngineInputFile().Setsuf(3);
        space.AirFilmRes().Set(0.68, 0.92);
        space.OutsideWalls().SetHeight(10);
        space.OutsideWalls().SetIsolation(10);
    }
    // Members outlive this body, so the journal is dropped by hand before the input file it was
    // opened on is freed.
    ~SurfaceWriting() override
    {
        journal.reset();
        FreeGlobalInputFiles();
    }

    // Opens the journal right before the action, so entries from the setup stay out. The entries
    // are copied before the journal is closed, and closing it here keeps a second call in the same
    // test from having two journals open at once.
    template <class TWrite> QStringList Written(TWrite Write)
    {
        journal = std::make_unique<TOrvInputFileJournal>(EngineInputFile());
        Write();
        QStringList entries = journal->Entries();
        journal.reset();
        return entries;
    }

    TOrvOutsideWall& North() { return *space.OutsideWalls().Wall(O::oNorth); }

    TOrvCustomBuildingSpace& space = AddSpace();
    std::unique_ptr<TOrvInputFileJournal> journal;
};

// The thickness is what the isolation still lacks times the conductivity, (10 - 2) × 0.5 = 4. The
// layers then name the material just written, and their film is the first of the two film
// resistances.
TEST_F(SurfaceWriting, AWallWritesItsMaterialThenItsLayers)
{
    TOrvOutsideWall& wall = North();
    wall.SetArea(300);
    wall.SetResistance(2);
    wall.SetConductivity(0.5);
    wall.SetDensity(100);
    wall.SetSpecificHeat(0.2);
    EXPECT_EQ(Written([&] { wall.ExecuteMat(false, false); }),
              QStringList({"value MAT=MAT-EW-N.3", "value EP_MAT=4.0000", "value CO_MAT=0.5", "value DE_MAT=100",
                           "value SH_MAT=0.2", "section MAT2", "value LAY_4=LAY-EW-N.3", "value RES_FILM=0.68",
                           "value LAY_3_MAT=MAT-EW-N.3", "section LAY4EW"}));
}

TEST_F(SurfaceWriting, ADisabledSurfaceWritesNothingUnlessOverridden)
{
    space.OutsideWalls().SetHeight(0);
    North().SetArea(300);  // no height, no length: disabled
    EXPECT_TRUE(Written([&] { North().ExecuteMat(false, false); }).isEmpty());
    EXPECT_TRUE(Written([&] { North().ExecuteConst(); }).isEmpty());
    EXPECT_TRUE(Written([&] { space.OutsideWalls().ExecuteMat(); }).isEmpty());
    // The first argument overrides the disabled state; the ten entries are as many as an enabled
    // wall writes.
    EXPECT_EQ(Written([&] { North().ExecuteMat(true, false); }).size(), 10);
}

TEST_F(SurfaceWriting, ARoofAndAFloorWriteTheirLayersAndAFloorHasASecondForm)
{
    space.Roof().SetArea(1000);
    const QStringList roof = Written([&] { space.Roof().ExecuteMat(false, false); });
    // Skips the six material entries, five values and their section. The roof takes the second
    // film resistance, 0.92, where walls and floors take 0.68.
    EXPECT_EQ(roof.mid(6), QStringList({"value LAY_3=LAY-RO.3", "value RES_FILM=0.92", "value LAY_2_MAT=MAT-RO.3",
                                        "section LAY3RO"}));
    TOrvFloor& floor = space.Floor();
    floor.SetArea(1000);
    floor.SetMaterialResistance(1.5);
    const QStringList layers{"value LAY_3=LAY-UF.3", "value RES_FILM=0.68", "value LAY_1_MAT=MAT-UF.3",
                             "value LAY_2_MAT=MAT-B"};
    EXPECT_EQ(Written([&] { floor.ExecuteMat(false, false); }),
              QStringList({"value MAT=MAT-UF.3", "value RES_MAT=1.5", "section MAT1"}) + layers +
                  QStringList({"section LAY3UF"}));
    // The second form leaves out the material, repeats the same layers and closes with another
    // section, so it relies on the material having been written by the first form.
    EXPECT_EQ(Written([&] { floor.ExecuteMat(false, true); }), layers + QStringList({"section LAY3UF.2"}));
}

// The wall's area has to be set, or the window beside it would have no area and be disabled. With
// no film on the windows the computed conductance equals the given one, 1 / (1 / 0.5) = 0.5.
TEST_F(SurfaceWriting, ANorthWindowWritesItsGlassWithFourDecimals)
{
    North().SetArea(300);
    TOrvOutsideWindow& window = *space.OutsideWindows().Window(O::oNorth);
    window.SetArea(50);
    window.SetGlassConductance(0.5);
    window.SetCarsCoeff(0.6);
    space.OutsideWindows().SetShadingCoefFactor(1);
    EXPECT_EQ(Written([&] { window.ExecuteMat(false, false); }),
              QStringList({"value GLA_1=GLA-N.3", "value GLA_GCON=0.5000", "value GLA_COND=0.5000",
                           "value GLA_SC=0.6000", "value GLA_SHGC=0.6000", "section GLA1"}));
}

// The surface is named by its tag plus the given ending, EW and -1-N1. Its CONS_EW must equal the
// CONST_1 that ExecuteConst writes, which in turn names the layers written by ExecuteMat.
TEST_F(SurfaceWriting, ASectionNamesTheSurfaceAndItsConstruction)
{
    North().SetArea(300);
    EXPECT_EQ(Written([&] { North().ExecuteSection(QStringLiteral("-1-N1")); }),
              QStringList({"value TAGSU=EW", "value NAME_EW=EW-1-N1", "value TYPE_EW=EXTERIOR-WALL",
                           "value GEOM_EW=0", "value CONS_EW=CST-EW-N.3", "section EW1"}));
    EXPECT_EQ(Written([&] { North().ExecuteConst(); }),
              QStringList({"value CONST_1=CST-EW-N.3", "value CONST_1_LAY=LAY-EW-N.3", "section CONST1"}));
}

// The ending passed in is ignored here: without the geometric space the name would be RO-1-N1.
TEST_F(SurfaceWriting, ASurfaceOfAGeometricSpaceTakesItsBuildingSurfacesName)
{
    InstallOneGeometricSpace();
    const QStringList entries = Written([&] { space.Roof().ExecuteSection(QStringLiteral("-1-N1")); });
    EXPECT_TRUE(entries.contains(QStringLiteral("value NAME_RO=-1-1-3"))) << entries.join(u'\n').toStdString();
}

// A wall's construction is written when the zone of its own side, or the half-underground zone,
// has length on that side. North qualifies by its own zone and west by oHUG; east has length in
// the south zone alone and is left out.
TEST_F(SurfaceWriting, WallsWithLengthInTheirZoneOrTheHalfUndergroundOneWriteTheirConstructions)
{
    for (O side : {O::oNorth, O::oEast, O::oSouth, O::oWest})
        space.OutsideWalls().Wall(side)->SetArea(100);
    // The zones must exist before Zone is dereferenced below.
    for (int d = 0; d <= static_cast<int>(O::oInternal); ++d)
        space.NewThermalZone(static_cast<O>(d));
    TOrvThermalZones& zones = space.ThermalZones();
    zones.Zone(O::oNorth)->SetWallLengthDir(O::oNorth, 10);
    zones.Zone(O::oHUG)->SetWallLengthDir(O::oWest, 10);
    zones.Zone(O::oSouth)->SetWallLengthDir(O::oEast, 10);  // another side's length does not count
    QStringList constructions;
    for (const QString& entry : Written([&] { zones.ExecuteWalls(); }))
        if (entry.startsWith(QStringLiteral("value CONST_1=")))
            constructions << entry;
    EXPECT_EQ(constructions, QStringList({"value CONST_1=CST-EW-N.3", "value CONST_1=CST-EW-W.3"}));
}

// Both spaces are written under one journal to show that MATB appears once for the two of them.
// After it come the first space's wall and roof, then the second's wall, each as a material
// section followed by a layer section.
TEST_F(SurfaceWriting, TwoSpacesShareTheBaseMaterialsOnceAndWriteTheirWallsAndRoof)
{
    TOrvCustomBuildingSpace& second = AddSpace();
    North().SetArea(300);
    space.Roof().SetArea(1000);
    // The fixture gives a height to the first space alone; without one this wall would be
    // disabled.
    second.OutsideWalls().SetHeight(10);
    second.OutsideWalls().Wall(O::oEast)->SetArea(200);
    QStringList sections;
    for (const QString& entry : Written([&] {
             space.ExecuteMat();
             second.ExecuteMat();
         }))
        if (entry.startsWith(QStringLiteral("section ")))
            sections << entry;
    EXPECT_EQ(sections, QStringList({"section MATB", "section MAT2", "section LAY4EW", "section MAT2",
                                     "section LAY3RO", "section MAT2", "section LAY4EW"}));
}

}  // namespace
