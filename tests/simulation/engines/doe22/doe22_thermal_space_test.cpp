// A DOE-2.2 thermal space is named by its place in the geometry.
#include "simulation/engines/doe22/doe22_thermal_space.h"
#include "simulation/model/support/space_fixture.h"

namespace
{

class Doe22ThermalSpace : public SpaceFixture
{
protected:
    // The DOE-2.2 thermal space of a new building space.
    TOrvDoe22ThermalSpace& AddThermalSpace()
    {
        TOrvCustomBuildingSpace& space = AddSpace();
        auto made = std::make_unique<TOrvDoe22ThermalSpace>();
        TOrvDoe22ThermalSpace& thermal = *made;
        thermal.SetRefNo(space.RefNo());
        thermal.SetBuildingSpace(&space);
        thermal.SetBuilding(&building);
        space.ThermalSpaces().Add(&thermal);
        building.ThermalSpaces().Add(std::move(made));
        thermal.SetSpaces(&building.ThermalSpaces());
        return thermal;
    }
};

TEST_F(Doe22ThermalSpace, ItTakesItsGeometricSpacesSuffixWhenItHasOne)
{
    TOrvDoe22ThermalSpace& thermal = AddThermalSpace();
    // Without geometry, the space's number and orientation name it.
    const QString plain = thermal.Tag2();
    EXPECT_TRUE(plain.startsWith(QStringLiteral("-1"))) << plain.toStdString();
    InstallOneGeometricSpace();
    EXPECT_EQ(thermal.Tag2(), QStringLiteral("-1-1"));
    EXPECT_NE(plain, thermal.Tag2());
}

}  // namespace
