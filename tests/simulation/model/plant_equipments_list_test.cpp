/*
 * Checks the list that holds a plant's two equipment lists, boilers first and chillers second, and
 * the questions it passes on to them: search by energy mode, geothermal use and validity. The
 * items are changed through the fixture and the answer is read from the outer list, which shares
 * the building's error list with them.
 */
#include "simulation/model/plant_equipments_list.h"

#include "support/plant_building.h"

#include <gtest/gtest.h>

namespace
{

using Cond = TOrvCoolingSystemCondensationType;
using M = TOrvEnergyTransfertMode;

class PlantEquipmentsList : public PlantFixture
{
protected:
    TOrvPlantEquipmentsList& Lists() { return Plant().Equipments(); }
};

TEST_F(PlantEquipmentsList, HoldsTheBoilersThenTheChillersAndFindsThemByMode)
{
    ASSERT_EQ(Lists().Count(), 2);
    EXPECT_EQ(Lists().GetItem(0), &Plant().Boilers());
    EXPECT_EQ(Lists().GetItem(1), &Plant().Chillers());
    EXPECT_EQ(Lists().Plant(), &Plant());
    EXPECT_EQ(Lists().FindByMode(M::etmHeating), &Plant().Boilers());
    EXPECT_EQ(Lists().FindByMode(M::etmCooling), &Plant().Chillers());
    // A list built directly on the plant starts empty, so even a known mode finds nothing and
    // gives a null pointer.
    EXPECT_EQ(TOrvPlantEquipmentsList(&Plant()).FindByMode(M::etmHeating), nullptr);
}

TEST_F(PlantEquipmentsList, HasGeothermyOnlyThroughAnEnabledGeothermalItem)
{
    struct Case
    {
        const char* name;
        bool chillerEnabled;
        Cond condensation;
        bool groundSourceBoiler;
        bool expected;
    };
    const Case cases[] = {
        {"geothermal chiller enabled", true, Cond::csctGeothermal, false, true},
        {"geothermal chiller disabled", false, Cond::csctGeothermal, false, false},
        {"tower chiller enabled", true, Cond::csctCoolingTower, false, false},
        {"ground-source boiler enabled", false, Cond::csctAirCondenser, true, true},
    };
    // The items live through all the cases, so each pass sets both again and puts the boiler back
    // to the common kind. The disabled chiller keeps its geothermal condenser and still must not
    // count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chiller(2).SetEnabled(c.chillerEnabled);
        Chiller(2).SetCondensationType(c.condensation);
        Boiler(3).SetEnabled(c.groundSourceBoiler);
        Boiler(3).SetKindOf(c.groundSourceBoiler ? TOrvBoilerKind::bkGroundSourceHeatPump
                                                 : TOrvBoilerKind::bkCommon);
        EXPECT_EQ(Lists().HaveGeothermy(), c.expected);
    }
}

TEST_F(PlantEquipmentsList, IsInvalidWhenOneListIsAndChecksEveryList)
{
    EXPECT_TRUE(Lists().IsValid());
    // An enabled chiller with neither power nor autosizing.
    Chiller(1).SetEnabled(true);
    EXPECT_FALSE(Lists().IsValid());
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100010);

    // An invalid boiler list does not keep the chillers from adding their
    // own error.
    building.Errors().Clear();
    // The chiller is still enabled from above, so both lists are now invalid. Their messages
    // follow the order of the lists: boiler first, then chiller.
    Boiler(1).SetEnabled(true);
    EXPECT_FALSE(Lists().IsValid());
    ASSERT_EQ(building.Errors().Count(), 2);
    EXPECT_EQ(building.Errors().Code(0), 100014);
    EXPECT_EQ(building.Errors().Code(1), 100010);
}

}  // namespace
