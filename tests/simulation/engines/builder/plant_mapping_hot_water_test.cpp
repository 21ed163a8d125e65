/*
 * Checks how the boiler groups and the hot water loop of a description become plant boilers and a
 * water loop. Each test writes its input as XML text, loads it through the fixture's Vocation,
 * runs BuildBoilers on one group or BuildHotWaterLoop on the loop and its groups, then compares
 * the model, the warnings or errors and the log. GasBoilers and GasBoilersLog are a matched pair:
 * one gives the input, the other the log entries it must produce. Tests that build several times
 * clear the messages or preset the model first, because the building and the log outlive a single
 * build.
 */
#include "plant_mapping_fixture.h"

#include "document/zones/boiler_groups.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/plant_mapping.h"
#include "simulation/model/water_loops.h"

#include <cmath>

namespace
{

using namespace plant_test;
using E = TOrvCalculationType;

// A gas boiler group of two condensing boilers of 1.5 million Btu/h at 80 %.
QString GasBoilers(const QString& More = {})
{
    // More goes in front of the other elements, so a test can add one such as ReadOnly. Tests that
    // change a value call QString::replace on this text. That does nothing when the pattern is
    // missing, so the tags, codes and labels here must stay spelled as in those calls, or the
    // tests would run on the unchanged boilers.
    return More + V("BoilersNumber", 2) + C("BoilersType", 3802, QStringLiteral("Condensation")) +
           QStringLiteral("<Id>B2</Id>") + V("BoilersHaveModulation", 1) +
           C("BoilersEnergySource", 1531, QStringLiteral("Gaz naturel")) + V("BoilersAutoSize", 0) +
           N("BoilersCapacity", 1500000) + N("BoilersPriority", 1) + N("BoilersEfficiency", 80);
}

// The log entries of those boilers, at that depth of groups.
QString GasBoilersLog(int Depth)
{
    // Two spaces for each level, so depth 2 starts every line with four. The entries keep the
    // order in which the builder logs them and use a decimal comma.
    const QString indent(Depth * 2, u' ');
    QString text;
    for (const char* line :
         {"Type = Condensation", "Modulation = True", "Source = Gaz naturel", "Autosize = False",
          "NominalPower = 1,5", "Priority = 1", "Quantity = 2", "FuelEfficiency = 1,25"})
        text += indent + QString::fromUtf8(line) + u'\n';
    return text;
}

// The defaults describe a loop without a reset and with variable speed pumps: identifier 1 turns a
// choice off and 2 turns it on.
QString HotLoop(int SetPoint, int Reset = 1, int Pumps = 2)
{
    return QStringLiteral("<HotWaterLoop>") + C("TemperatureControl", Reset) + N("SetPoint", SetPoint) +
           C("PumpsFlowRegulation", Pumps) + QStringLiteral("</HotWaterLoop>");
}

class HotWaterMapping : public PlantMappingTest
{
protected:
    TXMLChaudiere& Item(TXMLVocation& Building, int Index)
    {
        // Index counts from 1: when the description holds a single group, index 1 is that group.
        return *BoilerGroupsOf(&Building)->GetChaudiere(Index);
    }
};

TEST_F(HotWaterMapping, FillsABoilerFromItsGroup)
{
    TXMLVocation& vocation = Vocation(Groups("Chaudiere", {GasBoilers()}));
    BuildBoilers(Boiler(1), Item(vocation, 1), vocation);
    TOrvBoiler& boiler = Boiler(1);
    EXPECT_TRUE(boiler.Enabled());
    EXPECT_EQ(boiler.KindOf(), TOrvBoilerKind::bkCondensation);
    EXPECT_EQ(boiler.XMLID(), QStringLiteral("B2"));
    EXPECT_TRUE(boiler.Modulation());
    EXPECT_EQ(boiler.Source().TypeOf(), TOrvHeatingSource::hsNaturalGas);
    EXPECT_FALSE(boiler.Autosize());
    // The capacity is kept in millions of Btu/h: 1500000 becomes 1.5.
    EXPECT_DOUBLE_EQ(boiler.Source().NominalPower(), 1.5);
    EXPECT_EQ(boiler.Priority(), 1);
    EXPECT_EQ(boiler.UnitCount(), 2);
    // The percentage is kept inverted, as input per unit of output: 100 / 80 = 1.25.
    EXPECT_DOUBLE_EQ(boiler.Source().FuelEfficiency(), 1.25);
    EXPECT_EQ(LogText(), QStringLiteral("Chaudière [-]\n") + GasBoilersLog(1));
}

TEST_F(HotWaterMapping, AnAutosizedBoilerKeepsNoPower)
{
    QString group = GasBoilers();
    group.replace(V("BoilersAutoSize", 0), V("BoilersAutoSize", 1));
    TXMLVocation& vocation = Vocation(Groups("Chaudiere", {group}));
    // The group still carries a capacity of 1500000. Finding the preset 7 after the build shows
    // that the autosize flag made the builder leave the power alone, and not that it stored some
    // default.
    Boiler(1).Source().SetNominalPower(7);
    BuildBoilers(Boiler(1), Item(vocation, 1), vocation);
    EXPECT_TRUE(Boiler(1).Autosize());
    EXPECT_DOUBLE_EQ(Boiler(1).Source().NominalPower(), 7);
    EXPECT_TRUE(LogLines(QStringLiteral("NominalPower")).isEmpty());
}

// The read-only group stands for the mixed loop: it runs with the
// geothermal heat pumps whatever its number of boilers says.
TEST_F(HotWaterMapping, AReadOnlyGroupRunsOnlyWithGeothermalHeatPumps)
{
    struct Case
    {
        bool ReadOnly;
        int Number;
        bool Geothermal;
        bool Enabled;
    };
    // For a read-only group the heat pumps decide: 0 boilers with them runs, 2 without them does
    // not. For an ordinary group the number decides: 0 is off even with the heat pumps, 2 is on
    // without them.
    const Case cases[] = {{true, 0, true, true},
                          {true, 2, false, false},
                          {true, 0, false, false},
                          {false, 0, true, false},
                          {false, 2, false, true}};
    for (const Case& c : cases) {
        QString group = GasBoilers(QStringLiteral("<ReadOnly>%1</ReadOnly>").arg(c.ReadOnly ? 1 : 0));
        group.replace(V("BoilersNumber", 2), V("BoilersNumber", c.Number));
        TXMLVocation& vocation =
            Vocation((c.Geothermal ? GeothermalHeatPumps() : QString()) + Groups("Chaudiere", {group}));
        // Start from the opposite state, so that the check passes only if BuildBoilers sets the
        // flag itself.
        Boiler(1).SetEnabled(!c.Enabled);
        BuildBoilers(Boiler(1), Item(vocation, 1), vocation);
        EXPECT_EQ(Boiler(1).Enabled(), c.Enabled)
            << "read-only " << c.ReadOnly << ", " << c.Number << " boilers, geothermal " << c.Geothermal;
    }
}

TEST_F(HotWaterMapping, AGroundSourceHeatPumpKeepsAnElectricInputRatio)
{
    QString group = GasBoilers();
    group.replace(C("BoilersType", 3802, QStringLiteral("Condensation")), C("BoilersType", 3803));
    group.replace(N("BoilersEfficiency", 80), N("BoilersEfficiency", 4));
    TXMLVocation& vocation = Vocation(Groups("Chaudiere", {group}));
    // Preset to a value that must be gone after the build: a boiler that held a fuel figure is put
    // back to 0 when it becomes a heat pump.
    Boiler(1).Source().SetFuelEfficiency(0.9);
    BuildBoilers(Boiler(1), Item(vocation, 1), vocation);
    EXPECT_EQ(Boiler(1).KindOf(), TOrvBoilerKind::bkGroundSourceHeatPump);
    // For this type the efficiency is a plain ratio and not a percentage: 4 gives 1 / 4 = 0.25.
    EXPECT_DOUBLE_EQ(Boiler(1).ElectricEfficiency(), 0.25);
    EXPECT_DOUBLE_EQ(Boiler(1).Source().FuelEfficiency(), 0);
    EXPECT_EQ(LogLines(QStringLiteral("ElectricEfficiency")),
              QStringList{QStringLiteral("ElectricEfficiency = 0,25")});
}

// An efficiency of 0 or below would be divided by: the boiler keeps none
// and the log names the element.
TEST_F(HotWaterMapping, ANullEfficiencyIsIgnored)
{
    // 3802 leads to the fuel efficiency and 3803 to the electric one, so both divisions meet a
    // zero and a negative value.
    for (const int type : {3802, 3803}) {
        for (const double efficiency : {0.0, -80.0}) {
            QString group = GasBoilers();
            group.replace(C("BoilersType", 3802, QStringLiteral("Condensation")), C("BoilersType", type));
            group.replace(N("BoilersEfficiency", 80), N("BoilersEfficiency", efficiency));
            TXMLVocation& vocation = Vocation(Groups("Chaudiere", {group}));
            // The log gathers entries from build to build. Without this the later passes would
            // find the ignored efficiency more than once.
            Log.ClearLog();
            BuildBoilers(Boiler(1), Item(vocation, 1), vocation);
            EXPECT_DOUBLE_EQ(Boiler(1).Source().FuelEfficiency(), 0) << type << " " << efficiency;
            // A floating-point division by zero would not stop the test but leave an infinity
            // here.
            EXPECT_TRUE(std::isfinite(Boiler(1).ElectricEfficiency()));
            EXPECT_EQ(LogLines(QStringLiteral("Efficacité")),
                      QStringList{QStringLiteral("Efficacité nulle ignorée : BoilersEfficiency")});
            EXPECT_TRUE(LogLines(QStringLiteral("FuelEfficiency")).isEmpty());
        }
    }
}

TEST_F(HotWaterMapping, UnknownCodesAreTheConvertersErrors)
{
    QString group = GasBoilers();
    group.replace(C("BoilersType", 3802, QStringLiteral("Condensation")), C("BoilersType", 3809));
    group.replace(C("BoilersEnergySource", 1531, QStringLiteral("Gaz naturel")),
                  C("BoilersEnergySource", 1539));
    TXMLVocation& vocation = Vocation(Groups("Chaudiere", {group}));
    BuildBoilers(Boiler(1), Item(vocation, 1), vocation);
    // The comparison is ordered and complete: these two errors, in this order, and none from the
    // other fields. The second one also shows that the build goes on after the first unknown code.
    EXPECT_EQ(Errors(), (std::vector<int>{100091, 100026}));
    EXPECT_EQ(Boiler(1).KindOf(), TOrvBoilerKind::bkUndefined);
}

// Groups 2 and 3 fill the plant's first two boilers; group 1 belongs to
// the mixed loop.
TEST_F(HotWaterMapping, TheLoopTakesTheSecondAndThirdGroups)
{
    // The groups differ by their identifier alone, which is what tells afterwards which group went
    // to which boiler.
    QString first = GasBoilers();
    first.replace(QStringLiteral("<Id>B2</Id>"), QStringLiteral("<Id>B1</Id>"));
    QString third = GasBoilers();
    third.replace(QStringLiteral("<Id>B2</Id>"), QStringLiteral("<Id>B3</Id>"));
    TXMLVocation& vocation = Vocation(Groups("Chaudiere", {first, GasBoilers(), third}) + HotLoop(180));
    BuildHotWaterLoop(vocation, building, Flags(E::ctDOE2));
    EXPECT_EQ(Boiler(1).XMLID(), QStringLiteral("B2"));
    EXPECT_EQ(Boiler(2).XMLID(), QStringLiteral("B3"));
    EXPECT_TRUE(Boiler(3).XMLID().isEmpty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(HotWaterMapping, FewerGroupsFillFewerBoilers)
{
    // Two groups leave one for this loop, the second, and it lands in boiler 1. Boiler 2 must then
    // stay without an identifier and disabled.
    TXMLVocation& vocation = Vocation(Groups("Chaudiere", {GasBoilers(), GasBoilers()}) + HotLoop(180));
    BuildHotWaterLoop(vocation, building, Flags(E::ctDOE2));
    EXPECT_EQ(Boiler(1).XMLID(), QStringLiteral("B2"));
    EXPECT_TRUE(Boiler(2).XMLID().isEmpty());
    EXPECT_FALSE(Boiler(2).Enabled());
}

TEST_F(HotWaterMapping, DoeTwoRaisesALowSetPoint)
{
    // The limit is inclusive: 140 is raised to 150 with a warning and a different log label, while
    // 150 passes as it is. The other two engines keep 140 and stay silent.
    const TSetPointCase cases[] = {
        {E::ctDOE2,
         140,
         150,
         {OrvBuildMessage::Doe2HotWaterSetPointLow},
         "Point de consigne forcé à  = 150,00 °F"},
        {E::ctDOE2, 150, 150, {}, "Point de consigne = 150,00 °F"},
        {E::ctEPlus, 140, 140, {}, "Point de consigne = 140,00 °F"},
        {E::ctDOE22, 140, 140, {}, "Point de consigne = 140,00 °F"},
    };
    for (const TSetPointCase& c : cases) {
        building.Warnings().Clear();
        Log.ClearLog();
        BuildHotWaterLoop(Vocation(HotLoop(c.SetPoint)), building, Flags(c.Engine));
        EXPECT_DOUBLE_EQ(building.HotWaterLoop()->Temperature(), c.Temperature) << c.SetPoint;
        EXPECT_EQ(Warnings(), c.Warnings) << c.SetPoint;
        EXPECT_EQ(LogLines(QStringLiteral("Point de consigne")), QStringList{c.Line});
    }
}

TEST_F(HotWaterMapping, TheTwoWayChoicesSetResetAndPumps)
{
    struct Case
    {
        int Reset;
        int Pumps;
        bool TempReset;
        bool Variable;
    };
    // Identifiers other than 1 and 2 leave the loop as it was (on here).
    const Case cases[] = {{1, 1, false, false}, {2, 2, true, true}, {0, 3, true, true}};
    for (const Case& c : cases) {
        TOrvCustomWaterLoop& loop = *building.HotWaterLoop();
        // Both flags start on, so the row of 1 and 1 passes only if the builder switches them off.
        loop.SetTempReset(true);
        loop.SetVariableSpeedDrive(true);
        BuildHotWaterLoop(Vocation(HotLoop(180, c.Reset, c.Pumps)), building, Flags(E::ctDOE2));
        EXPECT_EQ(loop.TempReset(), c.TempReset) << c.Reset;
        EXPECT_EQ(loop.VariableSpeedDrive(), c.Variable) << c.Pumps;
    }
}

TEST_F(HotWaterMapping, EnergyPlusRefusesAReset)
{
    BuildHotWaterLoop(Vocation(HotLoop(180, 2)), building, Flags(E::ctEPlus));
    EXPECT_EQ(Errors(), std::vector<int>{OrvBuildMessage::EplusHotLoopReset});
    // The two builds that follow share one check: DOE-2 with a reset and EnergyPlus without one
    // must both add no error, so the refusal needs the engine and the identifier together.
    building.Errors().Clear();
    BuildHotWaterLoop(Vocation(HotLoop(180, 2)), building, Flags(E::ctDOE2));
    BuildHotWaterLoop(Vocation(HotLoop(180, 1)), building, Flags(E::ctEPlus));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(HotWaterMapping, LogsTheLoopGroupByGroup)
{
    // The empty first group only holds its place, so that GasBoilers comes second and is read by
    // this loop. A set point of 140 is under the DOE-2 limit, which is why the log shows the
    // forced label.
    TXMLVocation& vocation = Vocation(Groups("Chaudiere", {QString(), GasBoilers()}) + HotLoop(140));
    BuildHotWaterLoop(vocation, building, Flags(E::ctDOE2));
    // A later group opens the top group's whole tree again.
    EXPECT_EQ(LogText(), QStringLiteral("Boucle d'eau chaude\n"
                                        "  Chaudière\n") +
                             GasBoilersLog(2) +
                             QStringLiteral("  Température\n"
                                            "    Température reset = False\n"
                                            "    Point de consigne forcé à  = 150,00 °F\n"
                                            "  Pompes à vitesse variable = True\n"));
}

}  // namespace
