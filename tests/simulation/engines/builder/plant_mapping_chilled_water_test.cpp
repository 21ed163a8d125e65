/*
 * Checks how BuildChilledWaterLoop turns an XML description into chillers, a chilled-water loop, a
 * cooling tower and a geothermal exchange, along with the warnings, errors and log lines it
 * leaves. The free functions write XML fragments; a test joins them, hands them to Build with an
 * engine, then reads the results back from the building. The building, its message lists and the
 * log belong to the fixture and last for the whole test, so a test that builds repeatedly clears
 * whichever list or log it compares, and resets model values that a build may leave alone.
 */
#include "plant_mapping_fixture.h"

#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/plant_mapping.h"
#include "simulation/model/free_cooling.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/water_loops.h"

namespace
{

using namespace plant_test;
using E = TOrvCalculationType;
using Condenser = TOrvCoolingSystemCondensationType;

// A chiller group of Number screw chillers of 3.5 million Btu/h, EER
// 3.41214163312794 (an electric input ratio of 1) on that condenser.
QString Chillers(const QString& Id, int Condenser = 1621, int Number = 2)
{
    // The fields come without an enclosing element because Groups wraps them in a DataItem.
    // ANullEfficiencyIsIgnored finds the efficiency element by its exact text, so a new value here
    // must be repeated there.
    return V("ChillersNumber", Number) + QStringLiteral("<Id>%1</Id>").arg(Id) + C("ChillersType", 1603) +
           N("ChillerEficiency", 3.41214163312794) + V("ChillersVariableSpeedCompressor", 1) +
           C("ChillersCondenserType", Condenser) + V("ChillersAutoSize", 0) + N("ChillerCapacity", 3500000) +
           N("ChillersPriority", 2);
}

// Takes identifiers rather than meanings: Control 2 asks for the wet bulb reset, and 2 for Fans or
// Pumps asks for variable speed. The control caption stays "Bulbe humide" whatever Control is, so
// the caption does not tell which mode was requested.
QString Tower(int Control = 1, int Fans = 1, bool FreeCooling = false, int Pumps = 1)
{
    return QStringLiteral("<CoolingTower>") + C("TypeOf", 1661, QStringLiteral("Fermée")) + N("Stories", 3) +
           C("TemperatureControl", Control, QStringLiteral("Bulbe humide")) +
           V("FreeCooling", FreeCooling ? 1 : 0) + C("FansFlowRegulation", Fans) +
           C("PumpsFlowRegulation", Pumps) + QStringLiteral("</CoolingTower>");
}

// Reset 2 turns the temperature reset on. The loop's own pumps are fixed at variable speed and are
// separate from the tower's pumps and the exchange's pumps, which have the same tag inside their
// own elements. An empty Exchange still leaves an empty GeothermalExchange element.
QString ChilledLoop(double SetPoint, const QString& TowerRecord = Tower(), int Reset = 1,
                    const QString& Exchange = {})
{
    return QStringLiteral("<ChilledWaterLoop>") + C("TemperatureControl", Reset) + N("SetPoint", SetPoint) +
           C("PumpsFlowRegulation", 2) + TowerRecord + QStringLiteral("<GeothermalExchange>") + Exchange +
           QStringLiteral("</GeothermalExchange></ChilledWaterLoop>");
}

class ChilledWaterMapping : public PlantMappingTest
{
protected:
    // Rebuilds on the same building: the document is reloaded but the model is not reset, so a
    // value the mapping leaves alone survives from the previous call or from what the test set
    // beforehand.
    void Build(const QString& Content, E Engine = E::ctDOE2)
    {
        BuildChilledWaterLoop(Vocation(Content), building, Flags(Engine));
    }
    TOrvCoolingTower& PlantTower() { return *Plant().CoolingTower(); }
};

TEST_F(ChilledWaterMapping, ThreeGroupsFillTheFirstThreeChillers)
{
    // Groups puts an empty template item ahead of the three, so R1 landing on chiller 1 also shows
    // that the template is skipped.
    Build(Groups("Refroidisseur", {Chillers("R1"), Chillers("R2"), Chillers("R3")}) + ChilledLoop(45));
    for (int n = 1; n <= 3; ++n) {
        const TOrvChiller& chiller = Chiller(n);
        EXPECT_TRUE(chiller.Enabled());
        EXPECT_EQ(chiller.XMLID(), QStringLiteral("R%1").arg(n));
        EXPECT_EQ(chiller.CompressorType(), TOrvCoolingSystemCompressorType::cscScrew);
        EXPECT_TRUE(chiller.VariableSpeedDrive());
        EXPECT_EQ(chiller.CondensationType(), Condenser::csctCoolingTower);
        // The three groups carry the same type code, yet the first chiller becomes centrifugal and
        // the later ones reciprocating: the kind depends on the position as well.
        EXPECT_EQ(chiller.TypeOf(), n == 1 ? TOrvChillerType::ctOpenCent : TOrvChillerType::ctOpenRec);
        EXPECT_FALSE(chiller.Autosize());
        // The capacity is held in millions of Btu/h: 3500000 / 1000000 = 3.5.
        EXPECT_DOUBLE_EQ(chiller.Source().NominalPower(), 3.5);
        // The EER is turned into an input ratio: 3.41214163312794 / 3.41214163312794 = 1.
        EXPECT_DOUBLE_EQ(chiller.ElectricEfficiency(), 1);
        EXPECT_EQ(chiller.Priority(), 2);
        EXPECT_EQ(chiller.UnitCount(), 2);
    }
    EXPECT_TRUE(Chiller(4).XMLID().isEmpty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ChilledWaterMapping, MoreGroupsThanChillersStopAtTheLastChiller)
{
    QStringList groups;
    // One group more than the plant can hold. With the last chiller expected to be R5, six groups
    // are written and R6 must be dropped without overwriting it.
    for (int n = 1; n <= TOrvCustomPlant::ChillerCount + 1; ++n)
        groups << Chillers(QStringLiteral("R%1").arg(n));
    Build(Groups("Refroidisseur", groups) + ChilledLoop(45));
    EXPECT_EQ(Chiller(TOrvCustomPlant::ChillerCount).XMLID(), QStringLiteral("R5"));
}

TEST_F(ChilledWaterMapping, TheCondenserGivesTheChillersKind)
{
    struct Case
    {
        int Code;
        Condenser Condensation;
        TOrvChillerType First;
        TOrvChillerType Second;
        std::vector<int> Errors;
    };
    using T = TOrvChillerType;
    // Code 1622 gives both chillers the double bundle kind, so position stops mattering. The
    // unrecognised 1624 is reported once per group, hence two errors for two groups.
    const Case cases[] = {
        {1620, Condenser::csctAirCondenser, T::ctOpenCent, T::ctOpenRec, {}},
        {1621, Condenser::csctCoolingTower, T::ctOpenCent, T::ctOpenRec, {}},
        {1623, Condenser::csctGeothermal, T::ctOpenCent, T::ctOpenRec, {}},
        {1622, Condenser::csctCoolingTower, T::ctDbun, T::ctDbun, {}},
        // As the plant made them.
        {1624,
         Condenser::csctUndefined,
         T::ctNone,
         T::ctNone,
         {OrvBuildMessage::ChillerCondenserCode, OrvBuildMessage::ChillerCondenserCode}},
    };
    for (const Case& c : cases) {
        // Put both chillers back to a known state, since 1624 leaves these fields untouched.
        // Without this, it would show the tower condenser and double bundle kind left by the 1622
        // case before it.
        for (int n = 1; n <= 2; ++n) {
            Chiller(n).SetCondensationType(Condenser::csctUndefined);
            Chiller(n).SetTypeOf(T::ctNone);
        }
        building.Errors().Clear();
        Build(Groups("Refroidisseur", {Chillers("R1", c.Code), Chillers("R2", c.Code)}) + ChilledLoop(45));
        EXPECT_EQ(Chiller(1).CondensationType(), c.Condensation) << c.Code;
        EXPECT_EQ(Chiller(1).TypeOf(), c.First) << c.Code;
        EXPECT_EQ(Chiller(2).TypeOf(), c.Second) << c.Code;
        EXPECT_EQ(Errors(), c.Errors) << c.Code;
    }
}

TEST_F(ChilledWaterMapping, EnergyPlusRefusesARunningDoubleBundleChiller)
{
    // R2 has zero units: it is disabled and adds no error, but still receives its kind. The single
    // expected error therefore comes from R1.
    Build(Groups("Refroidisseur", {Chillers("R1", 1622, 1), Chillers("R2", 1622, 0)}) + ChilledLoop(45),
          E::ctEPlus);
    EXPECT_EQ(Errors(), std::vector<int>{OrvBuildMessage::EplusChillerCondenser1622});
    EXPECT_FALSE(Chiller(2).Enabled());
    EXPECT_EQ(Chiller(2).TypeOf(), TOrvChillerType::ctDbun);
    building.Errors().Clear();
    Build(Groups("Refroidisseur", {Chillers("R1", 1622, 1)}) + ChilledLoop(45), E::ctDOE2);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ChilledWaterMapping, ANullEfficiencyIsIgnored)
{
    QString group = Chillers("R1");
    // If the searched text did not match, replace would change nothing and the efficiency would
    // come out as 1, failing the test.
    group.replace(N("ChillerEficiency", 3.41214163312794), N("ChillerEficiency", 0));
    // A starting value that differs from the 1 a normal group gives, so finding 0.3 afterwards
    // proves that the zero was skipped.
    Chiller(1).SetElectricEfficiency(0.3);
    Build(Groups("Refroidisseur", {group}) + ChilledLoop(45));
    EXPECT_DOUBLE_EQ(Chiller(1).ElectricEfficiency(), 0.3);
    EXPECT_EQ(LogLines(QStringLiteral("Efficacité")),
              QStringList{QStringLiteral("Efficacité nulle ignorée : ChillerEficiency")});
}

TEST_F(ChilledWaterMapping, DoeTwoKeepsTheSetPointWithin35And50)
{
    // Both bounds are inclusive: 35 and 50 pass without a warning, while 34.5 is raised to 35 and
    // 52 lowered to 50. The limits belong to DOE-2 alone here; EnergyPlus keeps 30 and DOE-2.2
    // keeps 55.
    const TSetPointCase cases[] = {
        {E::ctDOE2, 35, 35, {}, "Point de consigne = 35,00 °F"},
        {E::ctDOE2, 50, 50, {}, "Point de consigne = 50,00 °F"},
        {E::ctDOE2,
         34.5,
         35,
         {OrvBuildMessage::Doe2ChilledSetPointLow},
         "Point de consigne forcé à = 35,00 °F"},
        {E::ctDOE2,
         52,
         50,
         {OrvBuildMessage::Doe2ChilledSetPointHigh},
         "Point de consigne forcé à = 50,00 °F"},
        {E::ctEPlus, 30, 30, {}, "Point de consigne = 30,00 °F"},
        {E::ctDOE22, 55, 55, {}, "Point de consigne = 55,00 °F"},
    };
    for (const TSetPointCase& c : cases) {
        building.Warnings().Clear();
        Log.ClearLog();
        Build(ChilledLoop(c.SetPoint), c.Engine);
        EXPECT_DOUBLE_EQ(building.ChilledWaterLoop()->Temperature(), c.Temperature) << c.SetPoint;
        EXPECT_EQ(Warnings(), c.Warnings) << c.SetPoint;
        // The prefix matches both the plain and the forced wording, so comparing the full list
        // also checks that just one of them was logged.
        EXPECT_EQ(LogLines(QStringLiteral("Point de consigne")), QStringList{c.Line});
    }
}

TEST_F(ChilledWaterMapping, EnergyPlusRefusesAResetAFreeCoolingAndVariableTowerPumps)
{
    Build(ChilledLoop(45, Tower(1, 1, true, 2), 2), E::ctEPlus);
    // The comparison is ordered: the loop's error comes first, then the tower's two.
    EXPECT_EQ(Errors(), (std::vector<int>{OrvBuildMessage::EplusChilledLoopReset,
                                          OrvBuildMessage::EplusTowerFreeCooling,
                                          OrvBuildMessage::EplusTowerVariablePumps}));
    // A refusal is reported without stopping the mapping, so the refused settings are still stored
    // in the model.
    EXPECT_TRUE(building.ChilledWaterLoop()->TempReset());
    EXPECT_TRUE(PlantTower().FreeCooling().Enabled());
    EXPECT_TRUE(PlantTower().WaterLoop()->VariableSpeedDrive());
    building.Errors().Clear();
    Build(ChilledLoop(45, Tower(1, 1, true, 2), 2), E::ctDOE22);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ChilledWaterMapping, FillsThePlantsCoolingTower)
{
    Build(ChilledLoop(45, Tower(2, 2, false, 2)));
    TOrvCoolingTower& tower = PlantTower();
    EXPECT_EQ(tower.TypeOf(), TOrvCoolingTowerType::cttClosed);
    EXPECT_EQ(tower.Stories(), 3);
    EXPECT_EQ(tower.RegulationMode(), TOrvWaterTowerRegulation::wtrWetBulbReset);
    EXPECT_FALSE(tower.FreeCooling().Enabled());
    EXPECT_TRUE(tower.VariableSpeedDrive());
    // The tower's pumps are those of the loop it cools.
    EXPECT_EQ(tower.WaterLoop(), building.CooledWaterLoop());
    EXPECT_TRUE(building.CooledWaterLoop()->VariableSpeedDrive());
}

// DOE-2.2 resets a tower on the wet bulb only with variable-speed fans.
TEST_F(ChilledWaterMapping, DoeTwoTwoFixesAWetBulbResetOnConstantFans)
{
    struct Case
    {
        E Engine;
        int Fans;
        TOrvWaterTowerRegulation Mode;
        std::vector<int> Warnings;
    };
    using R = TOrvWaterTowerRegulation;
    // Wet bulb control is requested in all three cases; only DOE-2.2 with constant fans falls back
    // to a fixed temperature and warns.
    const Case cases[] = {{E::ctDOE22, 1, R::wtrFixedTemperature, {OrvBuildMessage::Doe22TowerWetBulbReset}},
                          {E::ctDOE22, 2, R::wtrWetBulbReset, {}},
                          {E::ctDOE2, 1, R::wtrWetBulbReset, {}}};
    for (const Case& c : cases) {
        building.Warnings().Clear();
        Build(ChilledLoop(45, Tower(2, c.Fans)), c.Engine);
        EXPECT_EQ(PlantTower().RegulationMode(), c.Mode) << c.Fans;
        EXPECT_EQ(Warnings(), c.Warnings) << c.Fans;
    }
}

TEST_F(ChilledWaterMapping, FillsThePlantsGeothermalExchange)
{
    struct Case
    {
        int Code;
        TOrvGeothermalLoopType Type;
    };
    using G = TOrvGeothermalLoopType;
    // Another identifier leaves the type as it was (opened here).
    const Case cases[] = {{1640, G::gltClosedVertical},
                          {1641, G::gltClosedHorizontal},
                          {1642, G::gltOpened},
                          {1643, G::gltUndefined},
                          {1650, G::gltOpened}};
    for (const Case& c : cases) {
        TOrvGeothermalExchange& exchange = *Plant().GeoThermalExchange();
        // Seeded again for every case because 1650 must leave the type alone; otherwise it would
        // show the undefined type set by 1643.
        exchange.SetTypeOf(G::gltOpened);
        Log.ClearLog();
        // The caption reads "Vertical" for every code, so the differing types must come from the
        // identifier. The depth of 120.4 is stored as the whole number 120, which is also what the
        // log shows.
        Build(ChilledLoop(45, Tower(), 1,
                          C("TypeOf", c.Code, QStringLiteral("Vertical")) + N("WellDepth", 120.4) +
                              C("PumpsFlowRegulation", 2)));
        EXPECT_EQ(exchange.TypeOf(), c.Type) << c.Code;
        EXPECT_DOUBLE_EQ(exchange.WellDepth(), 120);
        EXPECT_TRUE(exchange.WaterLoop()->VariableSpeedDrive());
        EXPECT_EQ(LogLines(QStringLiteral("Profondeur")),
                  QStringList{QStringLiteral("Profondeur du puits = 120,00 pi")});
    }
}

TEST_F(ChilledWaterMapping, LogsTheLoopGroupByGroup)
{
    Build(Groups("Refroidisseur", {Chillers("R1")}) +
          ChilledLoop(52, Tower(2, 2, true, 1), 1,
                      C("TypeOf", 1640, QStringLiteral("Vertical")) + N("WellDepth", 300) +
                          C("PumpsFlowRegulation", 1)));
    // Compares the entire log, so order and nesting count, at two spaces per level. The chiller
    // group adds no line, and a collapsed group would carry "[-]", so the groups must also be
    // expanded. Type and control values are the captions from the document, and 52 appears as the
    // forced 50,00.
    EXPECT_EQ(LogText(), QStringLiteral("Boucle d'eau glacée\n"
                                        "  Température\n"
                                        "    Température reset = False\n"
                                        "    Point de consigne forcé à = 50,00 °F\n"
                                        "  Pompes à vitesse variable = True\n"
                                        "  Tour de refroidissement\n"
                                        "    Type = Fermée\n"
                                        "    Nombre d'étage = 3\n"
                                        "    Contrôle = Bulbe humide\n"
                                        "    Refroidissement sans utilisation du refroidisseur = True\n"
                                        "    Ventilateurs à vitesse variable = True\n"
                                        "    Pompes à vitesse variable = False\n"
                                        "  Géothermie\n"
                                        "    Type = Vertical\n"
                                        "    Profondeur du puits = 300,00 pi\n"
                                        "    Pompes à vitesse variable = False\n"));
}

}  // namespace
