/*
 * Checks where a building space takes its shape and its thermal spaces from, with and without a
 * defined plan. Install gives the project a function that makes the geometry and has the building
 * call for it; spaces added afterwards are matched with the geometric spaces by index. With a
 * plan, the request for thermal spaces goes from the building space to its geometric space and
 * back to the building space, which makes one. Without a plan the space relies on its own figures.
 */
#include "simulation/model/building_space.h"
#include "simulation/model/thermal_space.h"
#include "support/space_fixture.h"

#include <gtest/gtest.h>

namespace
{

// The figures of a geometric space of a table geometry (metres, square
// metres).
struct TGeometricSpaceRow
{
    // Ends the tags of the geometric space and of its thermal space: -1-1 gives ZC-1-1.
    QString Suffix;
    bool Plenum = false;
    bool UnderGround = false;
    bool Roof = false;
    double Height = 0;
    // Answered only when Roof is set, just as UnderGroundArea needs UnderGround; otherwise the
    // area reads 0.
    double RoofArea = 0;
    double UnderGroundArea = 0;
    double Length = 0;
    double Width = 0;
};

// A geometric space answering its row; its thermal space is the one the
// building space of the same index makes.
class TTableGeometricSpace : public TFakeGeometricSpace
{
public:
    TTableGeometricSpace(TOrvCustomBuilding* Building, int Index, const TGeometricSpaceRow& Row)
        : TFakeGeometricSpace(Row.Suffix, QString(), Row.Plenum), FBuilding(Building), FIndex(Index),
          FRow(Row)
    {
    }

    bool IsUnderGround() const override { return FRow.UnderGround; }
    bool HaveRoof() const override { return FRow.Roof; }
    double Height() const override { return FRow.Height; }
    double GetRoofArea() const override { return FRow.Roof ? FRow.RoofArea : 0; }
    double GetUnderGroundArea() const override { return FRow.UnderGround ? FRow.UnderGroundArea : 0; }
    double GetLength() const override { return FRow.Length; }
    double GetWidth() const override { return FRow.Width; }
    void AddThermalSpace() override
    {
        // Counted before the call goes on, so a test can tell which geometric space was asked.
        ++ThermalSpaceRequests;
        // The building must already have a space at this index, so a test adds its spaces before
        // it asks for thermal spaces.
        FBuilding->BuildingSpaces().GetItem(FIndex)->NewThermalSpace();
    }

    int ThermalSpaceRequests = 0;

private:
    TOrvCustomBuilding* FBuilding;
    int FIndex;
    // A copy, so the geometric space does not depend on the test's table of rows.
    TGeometricSpaceRow FRow;
};

// The building of the space fixture with the geometry a test installs.
class SpaceGeometry : public SpaceFixture
{
protected:
    template <class TMake> void Install(TMake Make)
    {
        // The return type is spelled out because the makers return a pointer to the fake, which
        // has to become one to the interface. Make is copied, but whatever it captures by
        // reference must live as long as the project may call it.
        project.MakeGeometry = [this, Make](int) -> std::unique_ptr<IOrvBuildingGeometry> {
            return Make(&building);
        };
        building.NewGeometry(1);
    }
};

TEST_F(SpaceGeometry, AGeometricSpaceGivesItsSpaceItsShapeAndItsThermalSpace)
{
    const std::vector<TGeometricSpaceRow> rows{
        {.Suffix = "-1-1",
         .UnderGround = true,
         .Roof = true,
         .Height = 3,
         .RoofArea = 50,
         .UnderGroundArea = 20,
         .Length = 10,
         .Width = 5},
        {.Suffix = "-1-0", .Plenum = true},
    };
    // Plain pointers to spaces owned by the geometry, good only while the building keeps that
    // geometry.
    std::vector<TTableGeometricSpace*> table;
    Install([&](TOrvCustomBuilding* b) {
        auto geometry = std::make_unique<TFakeGeometry>();
        geometry->Defined = true;
        for (const TGeometricSpaceRow& row : rows) {
            // The size of the table is the index of the new space, 0 then 1, so the table may grow
            // only after this line.
            geometry->Spaces.push_back(std::make_unique<TTableGeometricSpace>(b, int(table.size()), row));
            table.push_back(static_cast<TTableGeometricSpace*>(geometry->Spaces.back().get()));
        }
        return geometry;
    });
    // Added in the order of the rows: the office is index 0 and the plenum index 1.
    TOrvCustomBuildingSpace& office = AddSpace();
    TOrvCustomBuildingSpace& plenum = AddSpace();

    // The plan decides, not the space's own underground part.
    EXPECT_FALSE(office.IsNonGeometric());
    EXPECT_FALSE(office.UnderGround().Enabled());
    EXPECT_TRUE(office.IsUnderGround());
    EXPECT_FALSE(office.IsPlenum());
    EXPECT_TRUE(plenum.IsPlenum());
    EXPECT_EQ(office.Length(), 10);
    EXPECT_EQ(office.Width(), 5);

    office.AddThermalSpaces();
    // Only the geometric space of the office is asked; the plenum's count stays at 0.
    EXPECT_EQ(table[0]->ThermalSpaceRequests, 1);
    EXPECT_EQ(table[1]->ThermalSpaceRequests, 0);
    ASSERT_EQ(office.ThermalSpaces().Count(), 1);
    const TOrvCustomThermalSpace& thermal = *office.ThermalSpaces().GetItem(0);
    EXPECT_EQ(thermal.Name(), "ZC-1-1");
    EXPECT_EQ(thermal.TagLoads(), "ZC-1-1");
    EXPECT_EQ(thermal.TagSystems(), calculation.TagZone() + "-1-1");
    EXPECT_TRUE(thermal.IsUnderGround());
    // The plan is in metres and the thermal space in feet, so lengths and areas each need their
    // own factor.
    EXPECT_DOUBLE_EQ(thermal.Height(), 3 * FeetPerMetre);
    EXPECT_DOUBLE_EQ(thermal.RoofArea(), 50 * SquareFeetPerSquareMetre);
    EXPECT_DOUBLE_EQ(thermal.UnderGroundArea(), 20 * SquareFeetPerSquareMetre);
}

// An undefined geometry has no plan.
TEST_F(SpaceGeometry, WithoutAPlanSpacesAreCutIntoOrientationZones)
{
    // A fake geometry is undefined until told otherwise, which is what makes the spaces
    // non-geometric.
    Install([](TOrvCustomBuilding*) { return std::make_unique<TFakeGeometry>(); });
    TOrvCustomBuildingSpace& office = AddSpace();
    office.SetZoneArea(1000);
    office.SetHeight(10);
    SetWalls(office, 10, 400);

    EXPECT_TRUE(office.IsNonGeometric());
    EXPECT_FALSE(office.IsUnderGround());
    // Without a plan the space's own underground area decides: 200 puts it underground, and 0
    // takes it out again.
    office.UnderGround().SetArea(200);
    EXPECT_TRUE(office.IsUnderGround());
    office.UnderGround().SetArea(0);
    // Length comes from the plan alone; the area and walls set above do not supply one.
    EXPECT_EQ(office.Length(), 0);

    office.AddThermalSpaces();
    // Guards the reading of item 0 below.
    ASSERT_GT(office.ThermalSpaces().Count(), 0);
    const TOrvCustomThermalSpace& thermal = *office.ThermalSpaces().GetItem(0);
    EXPECT_TRUE(thermal.IsNonGeometric());
    EXPECT_TRUE(thermal.TagLoads().startsWith(calculation.TagSpace() + "-1-"));
}

}  // namespace
