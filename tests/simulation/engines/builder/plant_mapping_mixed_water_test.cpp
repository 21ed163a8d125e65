/*
 * Checks how BuildMixedWaterLoop fills the heat pump loop of a building, along with a boiler, a
 * tower and a geothermal exchange that belong to the loop and not to the plant. MixedLoop and
 * MixedLoopBoilers write the input; Build loads it, runs the builder and returns the flags as the
 * builder left them. The tests then read the loop from the building and its equipment from the
 * plant assignment. Some also look at the plant's own equipment, to show that nothing landed
 * there.
 */
#include "plant_mapping_fixture.h"

#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/plant_mapping.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/water_loops.h"

namespace
{

using namespace plant_test;
using E = TOrvCalculationType;
using R = TOrvWaterTowerRegulation;

// The arguments change the identifiers but not the labels: the control is labelled Fixe even with
// identifier 2. The model follows the identifier, while the label is what the log prints. The
// tower and the exchange are both written whatever Type is.
QString MixedLoop(int Type, int Pumps = 1, int Control = 1, int Fans = 1)
{
    return QStringLiteral("<HPWaterLoop>") + C("TypeOf", Type, QStringLiteral("Tour")) +
           C("PumpsFlowRegulation", Pumps) + QStringLiteral("<CoolingTower>") +
           C("TypeOf", 1660, QStringLiteral("Ouverte")) + N("Stories", 2) +
           C("TemperatureControl", Control, QStringLiteral("Fixe")) + C("FansFlowRegulation", Fans) +
           QStringLiteral("</CoolingTower><GeothermalExchange>") +
           C("TypeOf", 1641, QStringLiteral("Horizontal")) + N("WellDepth", 80) +
           QStringLiteral("</GeothermalExchange></HPWaterLoop>");
}

// The read-only group that stands for the mixed loop, then an ordinary one.
QString MixedLoopBoilers()
{
    // The second group carries just an identifier. If the builder read past the first group, that
    // B2 would turn up in one of the plant's boilers.
    return Groups("Chaudiere",
                  {QStringLiteral("<ReadOnly>1</ReadOnly><Id>HP</Id>") + V("BoilersNumber", 1) +
                       C("BoilersType", 3801, QStringLiteral("Commune")) +
                       C("BoilersEnergySource", 1530, QStringLiteral("Électricité")) +
                       V("BoilersAutoSize", 1) + N("BoilersPriority", 1) + N("BoilersEfficiency", 100),
                   QStringLiteral("<Id>B2</Id>")});
}

class MixedWaterMapping : public PlantMappingTest
{
protected:
    TBuildFlags Build(const QString& Content, E Engine = E::ctDOE2)
    {
        TBuildFlags flags = Flags(Engine);
        // Raised before the build because the builder has to lower it; the returned flags let a
        // test see that.
        flags.HeatPumpLoopUsed = true;
        BuildMixedWaterLoop(Vocation(Content), building, flags);
        return flags;
    }
    // The cast is unchecked: it holds only while the building's heat pump loop really is a
    // TOrvHpWaterLoop.
    TOrvHpWaterLoop& Loop() { return static_cast<TOrvHpWaterLoop&>(*building.HpWaterLoop()); }
    TOrvCoolingTower& LoopTower() { return *building.PlantAssignment().CoolingTower(); }
};

TEST_F(MixedWaterMapping, TheTypeGivesWhereTheLoopRejectsItsHeat)
{
    struct Case
    {
        int Code;
        TOrvHeatRejectionType Type;
    };
    using H = TOrvHeatRejectionType;
    const Case cases[] = {{1630, H::hwltCoolingTower},
                          {1631, H::hwltGeothermic},
                          {1632, H::hwltUndefined},
                          {7, H::hwltUndefined}};
    for (const Case& c : cases) {
        // Put back before each build, so that an undefined type is known to be written by the
        // builder: the unknown code 7 must not leave the tower in place.
        Loop().SetCoolingLoopType(H::hwltCoolingTower);
        const TBuildFlags flags = Build(MixedLoop(c.Code, 2));
        EXPECT_EQ(Loop().CoolingLoopType(), c.Type) << c.Code;
        EXPECT_TRUE(Loop().VariableSpeedDrive());
        // The zones tell whether the loop is used.
        EXPECT_FALSE(flags.HeatPumpLoopUsed);
    }
}

TEST_F(MixedWaterMapping, TheFirstGroupIsTheLoopsBoiler)
{
    Build(GeothermalHeatPumps() + MixedLoopBoilers() + MixedLoop(1630));
    const TOrvBoilerHPloop& boiler = building.PlantAssignment().BoilerHP();
    EXPECT_EQ(boiler.XMLID(), QStringLiteral("HP"));
    EXPECT_EQ(boiler.Source().TypeOf(), TOrvHeatingSource::hsElectricity);
    EXPECT_TRUE(boiler.Autosize());
    EXPECT_TRUE(Boiler(1).XMLID().isEmpty());
    EXPECT_TRUE(Boiler(2).XMLID().isEmpty());
}

TEST_F(MixedWaterMapping, FillsItsOwnTowerAndExchange)
{
    // Control 2 asks for the wet-bulb reset and fans 2 for variable speed. The loop type is the
    // tower, yet the exchange is checked too, since the builder reads both blocks whichever one
    // the type selects.
    Build(MixedLoop(1630, 1, 2, 2));
    TOrvCoolingTower& tower = LoopTower();
    EXPECT_NE(&tower, Plant().CoolingTower());
    EXPECT_EQ(tower.TypeOf(), TOrvCoolingTowerType::cttOpened);
    EXPECT_EQ(tower.Stories(), 2);
    EXPECT_EQ(tower.RegulationMode(), R::wtrWetBulbReset);
    EXPECT_TRUE(tower.VariableSpeedDrive());
    const TOrvGeothermalExchange& exchange = *building.PlantAssignment().GeoThermalExchange();
    EXPECT_EQ(exchange.TypeOf(), TOrvGeothermalLoopType::gltClosedHorizontal);
    EXPECT_DOUBLE_EQ(exchange.WellDepth(), 80);
    EXPECT_EQ(Plant().GeoThermalExchange()->TypeOf(), TOrvGeothermalLoopType::gltUndefined);
}

// Here DOE-2.2 refuses the wet-bulb reset when the tower's loop pumps at
// variable speed.
TEST_F(MixedWaterMapping, DoeTwoTwoFixesAWetBulbResetOnVariablePumps)
{
    struct Case
    {
        E Engine;
        int Pumps;
        R Mode;
        std::vector<int> Warnings;
    };
    // The rows change one condition at a time. DOE-2.2 with pumps at 2 falls back to a fixed
    // temperature and warns; with pumps at 1 it keeps the reset, and so does EnergyPlus even with
    // pumps at 2.
    const Case cases[] = {{E::ctDOE22, 2, R::wtrFixedTemperature, {OrvBuildMessage::Doe22TowerWetBulbReset}},
                          {E::ctDOE22, 1, R::wtrWetBulbReset, {}},
                          {E::ctEPlus, 2, R::wtrWetBulbReset, {}}};
    for (const Case& c : cases) {
        building.Warnings().Clear();
        Build(MixedLoop(1630, c.Pumps, 2), c.Engine);
        EXPECT_EQ(LoopTower().RegulationMode(), c.Mode) << c.Pumps;
        EXPECT_EQ(Warnings(), c.Warnings) << c.Pumps;
    }
}

TEST_F(MixedWaterMapping, LogsTheLoopGroupByGroup)
{
    // No boiler group is given, so the log has no boiler section. The loop's own entries come
    // first, then the tower, then the exchange.
    Build(MixedLoop(1630, 2));
    EXPECT_EQ(LogText(), QStringLiteral("Boucle d'eau mitigée\n"
                                        "  Type = Tour\n"
                                        "  Pompes à vitesse variable = True\n"
                                        "  Tour de refroidissement\n"
                                        "    Type = Ouverte\n"
                                        "    Nombre d'étage = 2\n"
                                        "    Contrôle = Fixe\n"
                                        "    Ventilateurs à vitesse variable = False\n"
                                        "  Géothermie\n"
                                        "    Type = Horizontal\n"
                                        "    Profondeur (pi) = 80\n"));
}

}  // namespace
