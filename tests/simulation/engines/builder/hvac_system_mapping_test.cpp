/*
 * Writes small building descriptions as XML, lets BuildHvacSystems turn their systems into model
 * systems, and checks the systems, errors, warnings, build flags and log that result. The
 * fixture's Build does the whole path: it loads the text, makes a fresh simulated building for the
 * chosen engine, routes converter errors to it and runs the mapping. Tests then look at the latest
 * building through OnlySystem, Errors, Warnings and LogText. The log and the flags carry over from
 * one Build to the next, so a test that depends on them resets them itself.
 */
#include "simulation/engines/builder/hvac_system_mapping.h"

#include "document/building/vocation.h"
#include "document/core/build_error_hook.h"
#include "document/zones/zone_sections.h"
#include "framework/base/orv_exception.h"
#include "framework/logging/adv_log_window_comp.h"
#include "framework/logging/log_node.h"
#include "framework/logging/log_routines.h"
#include "framework/logging/log_window.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/hvac_system_mapping_zones.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/support/model_doubles.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using enum TOrvHeatingSource;
using TOrvCalculationType::ctDOE2;
using TOrvCalculationType::ctDOE22;
using TOrvCalculationType::ctEPlus;

// A number, respectively a choice or flag, as the document stores it.
QString N(const char* Tag, double Value)
{
    // Seventeen significant digits bring a double back unchanged, so the exact comparisons in the
    // tests are not disturbed by the trip through text.
    return QStringLiteral("<%1><ValueDouble>%2</ValueDouble></%1>")
        .arg(QLatin1String(Tag))
        .arg(Value, 0, 'g', 17);
}
QString C(const char* Tag, int Value)
{
    return QStringLiteral("<%1><Value>%2</Value></%1>").arg(QLatin1String(Tag)).arg(Value);
}
// The four temperatures go intake before outside and high before low. All are doubles, so a
// swapped pair compiles and only shows in the limits and mixing values.
QString Duct(const char* Tag, double HighIntake, double LowIntake, double HighOutside, double LowOutside)
{
    return QStringLiteral("<%1>").arg(QLatin1String(Tag)) + N("HighIntakeTemperature", HighIntake) +
           N("LowIntakeTemperature", LowIntake) + N("HighExteriorTemperature", HighOutside) +
           N("LowExteriorTemperature", LowOutside) + QStringLiteral("</%1>").arg(QLatin1String(Tag));
}

// A system item heated by electricity, without recovery, with constant
// supply temperature and a cooling ratio; Values come first and so win.
QString System(const char* Id, const char* Name, int Type, const QString& Values = {})
{
    return QStringLiteral("<DataItem><Id>%1</Id><DisplayName>%2</DisplayName>")
               .arg(QLatin1String(Id), QLatin1String(Name)) +
           Values + C("SystemType", Type) + C("CVCCentralHeatingEnergy", 1030) +
           C("CVCCentralAirHeatRecoveryType", 1166) + C("CVCCentralInputAirTemperatureMode", 1) +
           N("CVCCentralCoolingEfficiency", 10) + QStringLiteral("</DataItem>");
}

// A zone category of these options holding zones after its template.
QString Category(const char* Options, const QString& Zones)
{
    return QStringLiteral("<C><Options>%1</Options><Data><DataItem/>%2</Data></C>")
        .arg(QLatin1String(Options), Zones);
}
QString Zone(const char* Id, const char* System, bool OutsideAirOnly = false)
{
    // The CVC element holds the Id of the serving system and is the zone's only link to it.
    // IsIndirectCVC is 1 for a zone that takes outside air only, which keeps it out of the checks
    // on directly served zones.
    return QStringLiteral("<DataItem><Id>%1</Id><CVC>%2</CVC><IsIndirectCVC>%3</IsIndirectCVC></DataItem>")
        .arg(QLatin1String(Id), QLatin1String(System))
        .arg(OutsideAirOnly ? 1 : 0);
}

// One building description and the simulated building of one engine that
// its systems are built into; the converters' errors go to the building.
class HvacSystemMapping : public testing::Test
{
protected:
    HvacSystemMapping()
    {
        // The zone classes and the default log must be in place before a test calls Build: the
        // first serves the document, and the second makes the build's lines land in Log, where
        // LogText reads them.
        InstallZoneClasses();
        Log.SetOutputTarget(TKestoOutputTarget::kotInterne);
        Log.SetActive(true);
        SetDefaultLogComponent(&Log);
    }
    ~HvacSystemMapping() override
    {
        // The hook captures this fixture and the default log component points at its Log member,
        // so both are removed before the members are destroyed.
        SetBuildErrorHook(nullptr);
        SetDefaultLogComponent(nullptr);
        ResetZoneClasses();
    }

    // May be called several times in a test. Each call reloads Doc and replaces World, so
    // references and pointers taken from an earlier build must not be used afterwards. Flags keeps
    // its content apart from Engine, and Log is not cleared.
    TOrvCustomBuilding& Build(const QString& Systems, const QString& Categories = {},
                              TOrvCalculationType Engine = ctDOE2)
    {
        // Both lists start with a template element, so the systems of a test begin at index 1. The
        // two texts are inserted by a single arg call, which leaves percent signs inside them
        // alone.
        const QString text = QStringLiteral("<Root><VocationItem><CVC><Data><DataItem/>%1</Data></CVC>"
                                            "<Zones><ZoneCategoryData><C/>%2</ZoneCategoryData></Zones>"
                                            "</VocationItem></Root>")
                                 .arg(Systems, Categories);
        Doc.LoadFromBytes(text.toUtf8());
        Vocation = Doc.DocumentElementAs<TXMLVocationContainer>(u"Root")->VocationItem()[0];
        World = std::make_unique<TWorld>(Engine);
        Flags.Engine = Engine;
        // The hook looks World up when it is called and so reports into the building of the latest
        // build. It has to be set before the mapping starts, as the converters raise their errors
        // during it.
        SetBuildErrorHook([this](int Code) { World->building.Errors().AddError(Code, {}, {}); });
        BuildHvacSystems(*Vocation, World->building, Flags);
        return World->building;
    }

    // The count is checked first, so a surplus or missing system is reported here. The reference
    // lasts until the next Build.
    TOrvHvacCustomSystem& OnlySystem()
    {
        EXPECT_EQ(World->building.HvacSystems().Count(), 1);
        return *World->building.HvacSystems().GetItem(0);
    }

    // Index 0 is the template that Build writes, so the first system of a test is Item(1).
    TXMLCVC& Item(int Index) { return *HvacSystemsOf(Vocation)->GetCVC(Index); }

    // Keeps the order of the list, so that comparisons check the sequence of the messages as well
    // as their codes.
    static std::vector<int> Codes(const TOrvMsgValidationList& List)
    {
        std::vector<int> codes;
        for (int i = 0; i < List.Count(); ++i)
            codes.push_back(List.Code(i));
        return codes;
    }
    std::vector<int> Errors() const { return Codes(World->building.Errors()); }
    std::vector<int> Warnings() const { return Codes(World->building.Warnings()); }

    // The log as indented lines, "caption = value" for an entry.
    QString LogText() const
    {
        // Without a log window the text stays empty, as when nothing has been logged.
        QString text;
        if (Log.LogWindow() != nullptr)
            AddLines(Log.LogWindow()->Root(), 0, text);
        return text;
    }
    // Walks the tree depth first, a parent before its children, indenting by two spaces a level.
    // The node passed in is not written itself, so the children of the root stand at the margin.
    static void AddLines(const TKestoLogNode& Node, int Depth, QString& Text)
    {
        for (const auto& child : Node.Children()) {
            const QString value = child->Text(TKestoLogTreeColumn::colValue);
            Text += QString(Depth * 2, u' ') + child->Text(TKestoLogTreeColumn::colMsg) +
                    (value.isEmpty() ? QString() : QStringLiteral(" = ") + value) + u'\n';
            AddLines(*child, Depth + 1, Text);
        }
    }

    // The surroundings of one simulated building. The building receives pointers to the other
    // three members, so it must stay declared after them: they are then constructed before it and
    // destroyed after it.
    struct TWorld
    {
        // A message's text is its parameters, one a line.
        explicit TWorld(TOrvCalculationType Engine) : calculation(Engine)
        {
            project.Handler = [](TOrvMsgValidationList*, int, const QString& Params, const QString&,
                                 QString& Text) { Text = Params; };
        }
        TFakeProject project;
        TFakeRule rule{1};
        TFakeCalculation calculation;
        TStubBuilding building{&project, &rule, &calculation};
    };

    TXMLDocument Doc;
    // Points into Doc and is fetched anew by each Build, since loading another text replaces the
    // elements.
    TXMLVocation* Vocation = nullptr;
    TBuildFlags Flags;
    std::unique_ptr<TWorld> World;
    TKestoAdvLogWindowComp Log;
    // As the last member it is destroyed first, while World and Log still exist.
    test_support::TResetAtExit Reset{"simulation input files", "simulation variable files",
                                     "build error hook", "default log component"};
};

TEST_F(HvacSystemMapping, MakesOneSystemPerKnownTypeUnderItsLogGroup)
{
    // S1 has a given heating capacity and an autosized cooling coil; S2 and S3 have types that
    // cannot be mapped and must not stop the others.
    Build(System("S1", "Nord", 2001,
                 C("CVCCentralCoolingSystem", 1) + N("CVCCentralHeatingCapacity", 50000) +
                     C("CVCCentralCoolingCapacityAutosize", 1)) +
          System("S2", "Vide", 0) + System("S3", "Ancien", 1214));
    TOrvHvacCustomSystem& system = OnlySystem();
    EXPECT_EQ(system.Name(), QStringLiteral("Nord"));
    EXPECT_EQ(system.XMLID(), QStringLiteral("S1"));
    EXPECT_EQ(system.TypeOf(), TOrvHvacSystemType::sys4);
    // One code per system that was not made: type 0 for S2, then the unknown type 1214 for S3.
    EXPECT_EQ(Errors(), (std::vector<int>{100030, 100031}));
    EXPECT_EQ(ModelSystemOf(World->building, Item(1)), &system);
    EXPECT_EQ(ModelSystemOf(World->building, Item(2)), nullptr);
    // Groups are opened even for systems that are not made, so S2 and S3 leave empty ones. The
    // missing heating autosize reads as False and its capacity is logged; the autosized cooling
    // coil has no capacity line.
    EXPECT_EQ(LogText(), QStringLiteral("Systèmes CVCA\n"
                                        "  CVCA : Nord\n"
                                        "    NomMoteur = Nord\n"
                                        "    SystemTag = SYS4\n"
                                        "    Chauffage\n"
                                        "      Dimension automatique du serpentin = False\n"
                                        "      Capacité du serpentin (Btu/h) = 50000\n"
                                        "    Refroidissement\n"
                                        "      Dimension automatique du serpentin = True\n"
                                        "  CVCA : Vide\n"
                                        "  CVCA : Ancien\n"));
}

TEST_F(HvacSystemMapping, ReadsTheKindFromTheDocumentCodes)
{
    struct TCase
    {
        int Type;
        QString Values;
        TOrvHvacSystemType TypeOf;
        TOrvHvacSystemType SubType;
    };
    // The codes must arrive as the inputs of the kind decision. Cooling code 2 acts as a heat pump
    // and makes 2001 a sys5; preheating moves the subtype of 2006 from sys4 to sys5; for 2004, a
    // fan curve gives sys7 and preheating without a curve gives sys8.
    const TCase cases[] = {
        {2001, C("CVCCentralCoolingSystem", 2), TOrvHvacSystemType::sys5, TOrvHvacSystemType::sysNil},
        {2006, C("CVCCentralPreheatingEnergy", 1031), TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys5},
        {2006, {}, TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys4},
        {2004, C("CVCCentralVentilationFanCurve", 3), TOrvHvacSystemType::sys7, TOrvHvacSystemType::sysNil},
        {2004, C("CVCCentralPreheatingEnergy", 1030), TOrvHvacSystemType::sys8, TOrvHvacSystemType::sysNil},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Values.toStdString());
        Build(System("S1", "A", c.Type, c.Values));
        EXPECT_EQ(OnlySystem().TypeOf(), c.TypeOf);
        EXPECT_EQ(OnlySystem().SubType(), c.SubType);
    }
}

TEST_F(HvacSystemMapping, DualDuctOnDirectExpansionEndsTheBuildWithItsGroupsClosed)
{
    try {
        Build(System("S1", "Double", 2005, C("CVCCentralCoolingSystem", 1)));
        FAIL() << "no exception";
    } catch (const EOrvException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Système impossible : Double conduit sur détente direct"));
    }
    // A line logged after the exception shows whether the groups were closed on the way out. With
    // a group still open it would be indented below "CVCA : Double" instead of standing at the
    // margin.
    BuildLogLine(QStringLiteral("après"));
    EXPECT_EQ(LogText(), QStringLiteral("Systèmes CVCA\n  CVCA : Double\naprès\n"));
}

TEST_F(HvacSystemMapping, PropanePreheatingBecomesNaturalGasUnderEnergyPlusOnly)
{
    // An efficiency of 80 percent is held as fuel used per unit of heat, 100 / 80 = 1.25. This
    // value, the power and the setpoint must survive the change of fuel.
    const QString values = C("CVCCentralPreheatingEnergy", 1032) + N("CVCCentralPreheatingEfficiency", 80) +
                           N("CVCCentralPreheatingCapacity", 2.5) + N("CVCCentralPreheatingSetpoint", 10);
    for (const TOrvCalculationType engine : {ctDOE2, ctEPlus, ctDOE22}) {
        SCOPED_TRACE(static_cast<int>(engine));
        // Without this, the modification line logged under EnergyPlus would still be found in the
        // DOE22 pass that follows it.
        Log.ClearLog();
        Build(System("S1", "Air neuf", 2001, values), {}, engine);
        const TOrvPreHeating& preheat = OnlySystem().HeatingSystem().PreHeat();
        EXPECT_DOUBLE_EQ(preheat.SetPoint(), 10);
        EXPECT_DOUBLE_EQ(preheat.Source().NominalPower(), 2.5);
        EXPECT_DOUBLE_EQ(preheat.Source().FuelEfficiency(), 1.25);
        // Under EnergyPlus the change must be visible three ways: in the source type, as warning
        // 403001 and in the log. The other two engines keep propane and report nothing.
        const bool eplus = engine == ctEPlus;
        EXPECT_EQ(preheat.Source().TypeOf(), eplus ? hsNaturalGas : hsPropane);
        EXPECT_EQ(Warnings(), eplus ? std::vector<int>{403001} : std::vector<int>{});
        EXPECT_EQ(LogText().contains(QStringLiteral("Source Préchauffage modifiée = Propane -> Gaz naturel")),
                  eplus);
    }
}

TEST_F(HvacSystemMapping, CentralHeatingEfficiencyBySource)
{
    struct TCase
    {
        int Energy;
        double Efficiency;
        TOrvHeatingSource Source;
        double FuelEfficiency;
        double SpecEfficiency;
    };
    // A heat pump's figure is a coefficient of performance for the heating
    // part; a fuel's a percentage for its source.
    const TCase cases[] = {{1034, 3, hsHeatPump, 0, 1.0 / 3},
                           {1031, 80, hsNaturalGas, 1.25, -1},
                           {1030, 100, hsElectricity, 1, -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Energy);
        Build(
            System("S1", "A", 2001,
                   C("CVCCentralHeatingEnergy", c.Energy) + N("CVCCentralHeatingEfficiency", c.Efficiency)));
        const TOrvHvacCustomHeatingSystem& heating = OnlySystem().HeatingSystem();
        EXPECT_EQ(heating.Ventilation().Source().TypeOf(), c.Source);
        EXPECT_DOUBLE_EQ(heating.Ventilation().Source().FuelEfficiency(), c.FuelEfficiency);
        // A value of -1 in the table means that the heating part's own efficiency is not checked
        // for this source.
        if (c.SpecEfficiency > 0) {
            EXPECT_DOUBLE_EQ(heating.Efficiency(), c.SpecEfficiency);
        }
    }
}

TEST_F(HvacSystemMapping, ZeroOrNegativeEfficienciesAreIgnoredAndLogged)
{
    // These figures are all used as divisors. A zero would give an infinite efficiency and the -2
    // of the heat pump a negative one, so such values must be skipped and the model's own values
    // kept.
    Build(System("S1", "A", 2001,
                 C("CVCCentralPreheatingEnergy", 1031) + N("CVCCentralPreheatingEfficiency", 0) +
                     C("CVCCentralHeatingEnergy", 1034) + N("CVCCentralHeatingEfficiency", -2) +
                     C("CVCCentralAirHumidifierEnergy", 1093) + N("CVCCentralAirHumidifierEfficiency", 0) +
                     N("CVCCentralCoolingEfficiency", 0)));
    TOrvHvacCustomSystem& system = OnlySystem();
    EXPECT_TRUE(std::isfinite(system.HeatingSystem().PreHeat().Source().FuelEfficiency()));
    EXPECT_TRUE(std::isfinite(system.HeatingSystem().Humidifier().Source().FuelEfficiency()));
    EXPECT_TRUE(std::isfinite(system.HeatingSystem().Efficiency()));
    EXPECT_GE(system.HeatingSystem().Efficiency(), 0);
    EXPECT_TRUE(std::isfinite(system.CoolingSystem().Efficiency()));
    const QString log = LogText();
    // Each skipped figure is logged by its element name. The leading four spaces place the line
    // inside the group of the system.
    for (const char* element : {"CVCCentralPreheatingEfficiency", "CVCCentralHeatingEfficiency",
                                "CVCCentralAirHumidifierEfficiency", "CVCCentralCoolingEfficiency"})
        EXPECT_TRUE(log.contains(QStringLiteral("    Efficacité nulle ignorée : ") + QLatin1String(element)))
            << element;
}

TEST_F(HvacSystemMapping, CoolingEfficiencyIsTheInverseOfItsCoefficient)
{
    // The mapping divides the same factor out again, which leaves a coefficient of 4 and an
    // efficiency of 1 / 4 = 0.25.
    Build(System("S1", "A", 2001, N("CVCCentralCoolingEfficiency", 3.41214163312794 * 4)));
    EXPECT_DOUBLE_EQ(OnlySystem().CoolingSystem().Efficiency(), 0.25);
}

TEST_F(HvacSystemMapping, HotWaterClearsTheFlagAndHumidifiersJoinTheirList)
{
    Build(System("S1", "A", 2001, C("CVCCentralAirHumidifierEnergy", 1090)));
    // The flag starts out true and means that nothing has needed hot water heating so far. It is
    // cleared by the systems that do, never set again by the mapping in these cases.
    EXPECT_TRUE(Flags.NoHotWaterHeating);
    EXPECT_TRUE(Flags.HotWaterHumidifierSystems.empty());
    for (const char* element : {"CVCCentralPreheatingEnergy", "CVCCentralHeatingEnergy"}) {
        // Build does not reset the flags. Without fresh ones the second element would pass merely
        // because the first had already cleared the flag.
        Flags = TBuildFlags();
        Build(System("S1", "A", 2001, C(element, 1033)));
        EXPECT_FALSE(Flags.NoHotWaterHeating) << element;
    }
    // A hot water humidifier alone leaves the flag as it is and only records its system. The list
    // refers to systems of the current building, so it must not be carried into another Build.
    Flags = TBuildFlags();
    Build(System("S1", "A", 2001, C("CVCCentralAirHumidifierEnergy", 1091)) + System("S2", "B", 2001));
    EXPECT_TRUE(Flags.NoHotWaterHeating);
    // S2 has no humidifier and must not appear in the list.
    ASSERT_EQ(Flags.HotWaterHumidifierSystems.size(), 1u);
    EXPECT_EQ(Flags.HotWaterHumidifierSystems[0]->XMLID(), QStringLiteral("S1"));
}

TEST_F(HvacSystemMapping, EnergyPlusRefusesFuelHumidifiersAndByPassFans)
{
    // Both settings are refused by EnergyPlus only: code 1092 for the humidifier and fan curve 1.
    // The dollar sign in the system's name reveals which form of the name a message uses.
    const QString values = C("CVCCentralAirHumidifierEnergy", 1092) +
                           N("CVCCentralAirHumidifierEfficiency", 50) + C("CVCCentralVentilationFanCurve", 1);
    Build(System("S1", "Tour$1", 2001, values), {}, ctEPlus);
    EXPECT_EQ(Errors(), (std::vector<int>{403011, 403003}));
    // The humidifier is named as the engine knows it; the fan as the
    // document does.
    EXPECT_EQ(World->building.Errors()[0], QStringLiteral("HvacSystemName=Tour_1\nXMLID=S1"));
    EXPECT_EQ(World->building.Errors()[1], QStringLiteral("HvacSystemName=Tour$1\nXMLID=S1"));
    // The refusal is only reported. The system is still made and its humidifier filled in, with 50
    // percent becoming 100 / 50 = 2.
    EXPECT_DOUBLE_EQ(OnlySystem().HeatingSystem().Humidifier().Source().FuelEfficiency(), 2);
    // The same values under DOE2 raise no error, which ties both refusals to the engine.
    Build(System("S1", "Tour$1", 2001, values), {}, ctDOE2);
    EXPECT_TRUE(Errors().empty());
}

// Three zones served directly, the second in a category that refuses
// the option; a fourth zone of that category takes outside air only.
QString ThreeZones(const char* Option)
{
    // The option is given to the middle category only, so a walk meets an accepting zone both
    // before and after the refusing one.
    return Category("", Zone("Z1", "S1")) + Category(Option, Zone("Z2", "S1") + Zone("Z4", "S1", true)) +
           Category("", Zone("Z3", "S1"));
}

TEST_F(HvacSystemMapping, AZoneWhoseCategoryRefusesAControlStopsTheWalk)
{
    Build(System("S1", "Central", 2001), ThreeZones("NO_CENTRAL_COMMAND=1"));
    // Leaves only the warnings of the direct call below, whatever the build itself has reported.
    World->building.Warnings().Clear();
    // Z1 accepts and Z2 refuses, which ends the walk with a single warning that names the system
    // and not the zone.
    EXPECT_FALSE(ServedZonesAccept(Item(1), u"NO_CENTRAL_COMMAND", OrvBuildMessage::CentralCommandRefused,
                                   World->building));
    EXPECT_EQ(Warnings(), std::vector<int>{200017});
    EXPECT_EQ(World->building.Warnings()[0], QStringLiteral("HvacSystemName=Central\nXMLID=S1"));
    // A category that refuses it only for outside-air zones refuses nothing.
    Build(System("S1", "Central", 2001),
          Category("", Zone("Z1", "S1")) + Category("NO_CENTRAL_COMMAND=1", Zone("Z4", "S1", true)));
    // Z4 belongs to the refusing category but takes outside air only, so it is passed over, and Z1
    // accepts.
    EXPECT_TRUE(ServedZonesAccept(Item(1), u"NO_CENTRAL_COMMAND", OrvBuildMessage::CentralCommandRefused,
                                  World->building));
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(HvacSystemMapping, SystemsOfTheCurrentTypesHaveNoCentralCommand)
{
    // The category would refuse a central command. That no warning appears shows that the zones
    // are not even asked for a system of type 2001.
    Build(System("S1", "Central", 2001, C("CVCCentralRegulation", 2048)), ThreeZones("NO_CENTRAL_COMMAND=1"));
    EXPECT_FALSE(OnlySystem().VentilationSystem().CentralizedControl());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(HvacSystemMapping, CarbonDioxideSensorNeedsEveryDirectZoneToAcceptIt)
{
    struct TCase
    {
        bool Asked;
        const char* Options;
        bool Sensor;
        std::vector<int> Warnings;
    };
    // A refusal counts only if the sensor is asked for, so the last case gives neither sensor nor
    // warning. NO_CO2=0 is no refusal, also when another option follows after the bar.
    const TCase cases[] = {{true, "NO_CO2=1", false, {200013}},
                           {true, "NO_CO2=0|POOL=1", true, {}},
                           {false, "NO_CO2=1", false, {}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Options);
        Build(System("S1", "A", 2001, C("CVCCentralOutSideAirCO2Sensor", c.Asked ? 1 : 0)),
              ThreeZones(c.Options));
        EXPECT_EQ(OnlySystem().VentilationSystem().OutsideAirSystem().CO2Sensor(), c.Sensor);
        EXPECT_EQ(Warnings(), c.Warnings);
    }
}

TEST_F(HvacSystemMapping, RecoveryEndsAsOtherWithItsEfficiencyAsAFraction)
{
    // The five codes differ in the document but end as the same model type, with 70 percent stored
    // as 0.7.
    for (int code : {1161, 1162, 1163, 1164, 1165}) {
        SCOPED_TRACE(code);
        Build(System("S1", "A", 2001,
                     C("CVCCentralAirHeatRecoveryType", code) + N("CVCCentralAirHeatRecoveryEfficiency", 70) +
                         C("CVCCentralExhaustAirVentilator", 1)));
        const TOrvHvacVentilationRecoverySystem& recovery = OnlySystem().VentilationSystem().RecoverySystem();
        EXPECT_TRUE(recovery.GetEnabled());
        EXPECT_EQ(recovery.TypeOf(), TOrvHvacRecoveryType::hrtOther);
        EXPECT_DOUBLE_EQ(recovery.OwnEfficiency(), 0.7);
        EXPECT_TRUE(Errors().empty());
    }
    // Code 1166 stands for no recovery and is silent, while 1170 is not in the list and is
    // reported as 100035. Recovery stays disabled in both cases, even though the exhaust fan is
    // set.
    const std::pair<int, std::vector<int>> off[] = {{1166, {}}, {1170, {100035}}};
    for (const auto& [code, errors] : off) {
        SCOPED_TRACE(code);
        Build(System("S1", "A", 2001,
                     C("CVCCentralAirHeatRecoveryType", code) + C("CVCCentralExhaustAirVentilator", 1)));
        EXPECT_FALSE(OnlySystem().VentilationSystem().RecoverySystem().GetEnabled());
        EXPECT_EQ(Errors(), errors);
    }
}

TEST_F(HvacSystemMapping, InductionUsedOnlyOneWayIsReported)
{
    struct TCase
    {
        int Type;
        int Direct;
        int Indirect;
        bool Reported;
    };
    // Only type 2003 is concerned, and only when exactly one of the two counts is zero. A system
    // that serves no zone at all is not reported, nor is one used both ways.
    const TCase cases[] = {{2003, 2, 0, true},
                           {2003, 0, 1, true},
                           {2003, 2, 1, false},
                           {2003, 0, 0, false},
                           {2001, 2, 0, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Type << " " << c.Direct << "/" << c.Indirect);
        Build(System("S1", "Induction", c.Type,
                     QStringLiteral("<IsAssigned>%1</IsAssigned><IsIndirectAssigned>%2</IsIndirectAssigned>")
                         .arg(c.Direct)
                         .arg(c.Indirect)));
        EXPECT_EQ(Errors(), c.Reported ? std::vector<int>{100048} : std::vector<int>{});
        if (c.Reported) {
            EXPECT_EQ(World->building.Errors()[0], QStringLiteral("HvacSystemName=Induction\nXMLID=S1"));
        }
    }
}

TEST_F(HvacSystemMapping, DoeTwoCannotSizeAHeatPumpCoil)
{
    struct TCase
    {
        TOrvCalculationType Engine;
        int Energy;
        bool AutoSize;
        bool Reported;
    };
    // The error needs all three conditions together: DOE2, heating code 1034 and an autosized
    // coil. Each later row changes one of them and must stay silent.
    const TCase cases[] = {{ctDOE2, 1034, true, true},
                           {ctDOE2, 1034, false, false},
                           {ctDOE2, 1030, true, false},
                           {ctDOE22, 1034, true, false},
                           {ctEPlus, 1034, true, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.Engine) << " " << c.Energy << " " << c.AutoSize);
        Build(System("S1", "PAC", 2001,
                     C("CVCCentralHeatingEnergy", c.Energy) + N("CVCCentralHeatingEfficiency", 3) +
                         C("CVCCentralHeatingCapacityAutosize", c.AutoSize ? 1 : 0)),
              {}, c.Engine);
        EXPECT_EQ(Errors(), c.Reported ? std::vector<int>{401004} : std::vector<int>{});
    }
}

TEST_F(HvacSystemMapping, SupplyMarksMakeUpAirAndInduction)
{
    // The document gives a flow of 1500 every time. Type 2001 keeps it, while 2002 and 2003
    // replace it by the marks -1 and 1, so for these two the supply must not be read as a flow.
    // Autosizing is carried over for all three.
    const std::pair<int, double> cases[] = {{2001, 1500}, {2002, -1}, {2003, 1}};
    for (const auto& [type, supply] : cases) {
        SCOPED_TRACE(type);
        Build(System("S1", "A", type,
                     N("CVCCentralAirFlowRate", 1500) + C("CVCCentralAutomaticAirFlowRate", 1)));
        EXPECT_DOUBLE_EQ(OnlySystem().VentilationSystem().Supply(), supply);
        EXPECT_TRUE(OnlySystem().VentilationSystem().Autosize());
    }
}

TEST_F(HvacSystemMapping, SeasonModeTakesLimitsAndMixingFromTheDucts)
{
    // The temperatures that compete for a limit all differ, so the value found in the model tells
    // which element it was read from.
    const QString ducts = N("CVCCentralCoolingIntakeTemperature", 55) +
                          N("CVCCentralHeatingIntakeTemperature", 95) +
                          Duct("CVCCentralDuct1", 60, 50, 70, 30) + Duct("CVCCentralDuct2", 110, 90, 65, 0);
    // Mode 2 is the season mode. The cooling limit becomes the low intake of duct 1, 50, and the
    // heating limit the high intake of duct 2, 110; the intakes 55 and 95 are not used.
    Build(System("S1", "Double", 2005, C("CVCCentralInputAirTemperatureMode", 2) + ducts));
    TOrvHvacCustomSystem& system = OnlySystem();
    EXPECT_DOUBLE_EQ(system.CoolingSystem().LimitTemp(), 50);
    EXPECT_DOUBLE_EQ(system.HeatingSystem().LimitTemp(), 110);
    // Duct 1 feeds the cooling side's mixing and duct 2 the heating side's. The outside
    // temperature of 0 must arrive as a real value and not be taken for a missing one.
    const TOrvHvacAirMixing& cooling = system.CoolingSystem().AirMixing();
    EXPECT_DOUBLE_EQ(cooling.SupplyHiTemp(), 60);
    EXPECT_DOUBLE_EQ(cooling.SupplyLoTemp(), 50);
    EXPECT_DOUBLE_EQ(cooling.OutsideHiTemp(), 70);
    EXPECT_DOUBLE_EQ(cooling.OutsideLoTemp(), 30);
    const TOrvHvacAirMixing& heating = system.HeatingSystem().AirMixing();
    EXPECT_DOUBLE_EQ(heating.SupplyHiTemp(), 110);
    EXPECT_DOUBLE_EQ(heating.OutsideLoTemp(), 0);

    // The single-duct kind keeps its heating limit; the mode constant
    // takes the intakes and mixes nothing.
    Build(System("S1", "Simple", 2004, C("CVCCentralInputAirTemperatureMode", 2) + ducts));
    // 60 is the high intake of duct 1. Duct 2 is present in the text but is not used for type
    // 2004, hence the check against its 110.
    EXPECT_DOUBLE_EQ(OnlySystem().HeatingSystem().LimitTemp(), 60);
    EXPECT_NE(OnlySystem().HeatingSystem().AirMixing().SupplyHiTemp(), 110);
    // Without an override the item has mode 1 from System, so the limits are the intakes 55 and 95
    // although both ducts are described.
    Build(System("S1", "Double", 2005, ducts));
    EXPECT_DOUBLE_EQ(OnlySystem().CoolingSystem().LimitTemp(), 55);
    EXPECT_DOUBLE_EQ(OnlySystem().HeatingSystem().LimitTemp(), 95);
    EXPECT_NE(OnlySystem().CoolingSystem().AirMixing().SupplyHiTemp(), 60);

    // Mode 0 is not valid for type 2004 and is reported with code 100031, the same one an unknown
    // system type gets.
    Build(System("S1", "Simple", 2004, C("CVCCentralInputAirTemperatureMode", 0) + ducts));
    EXPECT_EQ(Errors(), std::vector<int>{100031});
}

TEST_F(HvacSystemMapping, CodesOutsideTheirListsAreReportedOnceAndReadAsNone)
{
    struct TCase
    {
        const char* Element;
        int Error;
    };
    const TCase cases[] = {{"CVCCentralPreheatingEnergy", 100032},
                           {"CVCCentralHeatingEnergy", 100033},
                           {"CVCCentralAirHumidifierEnergy", 100034}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Element);
        // 1099 is in none of the three energy lists. It precedes the default in the item, so for
        // the heating energy it replaces 1030.
        Build(System("S1", "A", 2001, C(c.Element, 1099)));
        // The comparison is with a list of exactly one code, so an energy that is converted twice
        // and reported twice would fail here.
        EXPECT_EQ(Errors(), std::vector<int>{c.Error});
        // An unknown preheating code must count as no preheating; read as any source, it would
        // turn the system into a sys5.
        EXPECT_EQ(OnlySystem().TypeOf(), TOrvHvacSystemType::sys4);
    }
    // The last case built is the humidifier's, so this checks that its unknown code leaves the
    // system without humidification.
    EXPECT_FALSE(OnlySystem().HasHumidification());
}

}  // namespace
