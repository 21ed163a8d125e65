#include "builder_fixture.h"

#include "document/zones/zone_sections.h"
#include "framework/logging/log_node.h"
#include "simulation/engines/doe22/doe22_hvac_system.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/custom_equipment.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"

#include <QFile>

namespace
{

using namespace builder_test;

const QString Folder = QStringLiteral(ORV_TEST_FIXTURES "/simulation/building/");

QByteArray ReadFixture(const QString& Name)
{
    QFile file(Folder + Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One node and those below it, one per line, indented by two blanks a
// level: "caption" or "caption = value".
void AppendLog(const TKestoLogNode& Node, int Depth, QString& Text)
{
    Text += QString(2 * Depth, u' ') + Node.Text(TKestoLogTreeColumn::colMsg);
    const QString& value = Node.Text(TKestoLogTreeColumn::colValue);
    if (!value.isEmpty())
        Text += QStringLiteral(" = ") + value;
    Text += u'\n';
    for (const auto& child : Node.Children())
        AppendLog(*child, Depth + 1, Text);
}

// The golden text's sections: each starts at a line without indent
// (a building's group) or with one level of it (a step's group inside).
std::vector<QString> Sections(const QString& Text)
{
    std::vector<QString> sections;
    for (const QString& line : Text.split(u'\n', Qt::SkipEmptyParts)) {
        const bool head = !line.startsWith(u' ') || (line.startsWith(QStringLiteral("  ")) && line.at(2) != u' ');
        if (head || sections.empty())
            sections.emplace_back();
        sections.back() += line + u'\n';
    }
    return sections;
}

std::vector<int> Codes(const TOrvMsgValidationList& List)
{
    std::vector<int> codes;
    for (int i = 0; i < List.Count(); ++i)
        codes.push_back(List.Code(i));
    return codes;
}

// The authored building of the fixture folder, built for the first
// programme rule: its reference building from the reference description,
// its proposed building from the proposed one.
class BuildingFixtureBuild : public BuilderTest
{
protected:
    BuildingFixtureBuild() { InstallZoneClasses(); }
    ~BuildingFixtureBuild() override
    {
        Project.reset();
        ResetZoneClasses();
    }

    TOrvCustomRule* Gistol(const QByteArray& Document = ReadFixture(QStringLiteral("building.xml")))
    {
        Project.reset();
        // Each message reads as its parameters.
        Project = BuildEngineProject(
            Load(Document),
            [](TOrvMsgValidationList*, int, const QString& Params, const QString&, QString& Text) { Text = Params; },
            {TOrvRuleType::rtGistol}, Environment);
        return TOrvRules(*Project->Calculations().Find(Environment.CalculationType)).FindRule(TOrvRuleType::rtGistol);
    }

    QString LogText() const
    {
        QString text;
        if (Log.LogWindow() != nullptr)
            for (const auto& child : Log.LogWindow()->Root().Children())
                AppendLog(*child, 0, text);
        return text;
    }

    std::unique_ptr<TOrvProject> Project;
};

struct TEngineCase
{
    const char* Name;
    TOrvCalculationType Engine;
    std::vector<int> Warnings;
    std::vector<int> Errors;
};

TEST_F(BuildingFixtureBuild, BuildsUnderEachEngineWithItsMessages)
{
    // The hot-water set point of 140 °F is raised to 150 for DOE-2; the
    // tower's wet-bulb reset with constant fans goes back to a fixed
    // temperature for DOE-2.2; its free cooling is refused by EnergyPlus.
    const TEngineCase cases[] = {
        {"DOE-2", TOrvCalculationType::ctDOE2, {401001}, {}},
        {"EnergyPlus", TOrvCalculationType::ctEPlus, {}, {403009}},
        {"DOE-2.2", TOrvCalculationType::ctDOE22, {402002}, {}},
    };
    for (const TEngineCase& c : cases) {
        Environment.CalculationType = c.Engine;
        auto rule = Gistol();
        ASSERT_NE(rule, nullptr) << c.Name;
        for (TOrvCustomBuilding* building : {rule->Breference(), rule->Bproposed()}) {
            ASSERT_NE(building, nullptr) << c.Name;
            EXPECT_EQ(Codes(building->Warnings()), c.Warnings) << c.Name << " " << building->Abrev().toStdString();
            EXPECT_EQ(Codes(building->Errors()), c.Errors) << c.Name << " " << building->Abrev().toStdString();
        }
    }
}

TEST_F(BuildingFixtureBuild, ItsZonesCarryTheirSpacesAndEquipment)
{
    TOrvCustomBuilding* building = Gistol()->Bproposed();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->BuildingSpaces().Count(), 5);
    ASSERT_EQ(building->Pools().Count(), 1);
    EXPECT_EQ(building->Pools().GetItem(0)->BuildingSpace()->Name(), QStringLiteral("Bassin"));
    EXPECT_DOUBLE_EQ(building->Pools().GetItem(0)->Area(), 150);
    ASSERT_EQ(building->ColdRooms().Count(), 1);
    EXPECT_EQ(building->ColdRooms().GetItem(0)->BuildingSpace()->Name(), QStringLiteral("Épicerie"));
    ASSERT_EQ(building->RefrigeratedCounters().Count(), 1);
    const TOrvTemperatureLevels& levels = building->RefrigeratedCounters().GetItem(0)->TemperatureLevels();
    EXPECT_EQ(levels.GetLevel(1)->DisplayCabinets().Count(), 2);
    EXPECT_EQ(levels.GetLevel(2)->DisplayCabinets().Count(), 1);
    EXPECT_EQ(levels.GetLevel(3)->DisplayCabinets().Count(), 0);
}

// The south offices get a water-loop heat pump on the mixed loop, which
// rejects its heat to the ground: EnergyPlus refuses that loop (and the
// heat pump under a make-up air unit); DOE-2 keeps the loop as it is.
TEST_F(BuildingFixtureBuild, AGroundRejectedHeatPumpLoopInUseIsRefusedByEnergyPlus)
{
    QByteArray document = ReadFixture(QStringLiteral("building.xml"));
    document.replace("<Value>Unité autonome</Value><ValueDouble>1444</ValueDouble>",
                     "<Value>Thermopompe</Value><ValueDouble>1442</ValueDouble>");
    document.replace("<HPWaterLoop><TypeOf><Value>Aucun</Value><ValueDouble>1632</ValueDouble>",
                     "<HPWaterLoop><TypeOf><Value>Géothermie</Value><ValueDouble>1631</ValueDouble>");
    const std::pair<TOrvCalculationType, std::vector<int>> cases[] = {
        {TOrvCalculationType::ctEPlus, {403009, 403004, 403002}}, {TOrvCalculationType::ctDOE2, {}}};
    for (const auto& [engine, errors] : cases) {
        Environment.CalculationType = engine;
        TOrvCustomBuilding* building = Gistol(document)->Bproposed();
        EXPECT_EQ(Codes(building->Errors()), errors) << int(engine);
        const auto* loop =
            dynamic_cast<TOrvHpWaterLoop*>(building->WaterLoops().FindLoop(TOrvWaterLoopType::wltHeatPump));
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->CoolingLoopType(), TOrvHeatRejectionType::hwltGeothermic);
    }
}

// Without a zone the build still ends with its checks: the mixed loop no
// zone uses loses its heat rejection, under every engine.
TEST_F(BuildingFixtureBuild, ABuildingWithoutZonesStillEndsWithItsChecks)
{
    QByteArray document = ReadFixture(QStringLiteral("building.xml"));
    document.replace("<HPWaterLoop><TypeOf><Value>Aucun</Value><ValueDouble>1632</ValueDouble>",
                     "<HPWaterLoop><TypeOf><Value>Géothermie</Value><ValueDouble>1631</ValueDouble>");
    for (qsizetype start = document.indexOf("<Zones>"); start >= 0;
         start = document.indexOf("<Zones>", start + 1))
        document.replace(start, document.indexOf("</Zones>", start) + 8 - start, "<Zones/>");
    for (TOrvCalculationType engine :
         {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus, TOrvCalculationType::ctDOE22}) {
        Environment.CalculationType = engine;
        TOrvCustomBuilding* building = Gistol(document)->Bproposed();
        EXPECT_EQ(building->BuildingSpaces().Count(), 0);
        const auto* loop =
            dynamic_cast<TOrvHpWaterLoop*>(building->WaterLoops().FindLoop(TOrvWaterLoopType::wltHeatPump));
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->CoolingLoopType(), TOrvHeatRejectionType::hwltUndefined) << int(engine);
    }
}

// Each building's group is a top-level group holding the groups of its
// steps in build order, and it is closed when the build ends, under every
// engine.
TEST_F(BuildingFixtureBuild, EachBuildingsGroupHoldsItsStepsInOrder)
{
    const std::vector<QString> steps = {
        QStringLiteral("Boucle d'eau chaude"), QStringLiteral("Boucle d'eau glacée"),
        QStringLiteral("Boucle d'eau mitigée"), QStringLiteral("Systèmes CVCA"), QStringLiteral("Zones")};
    for (TOrvCalculationType engine :
         {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus, TOrvCalculationType::ctDOE22}) {
        Environment.CalculationType = engine;
        Log.ClearLog();
        Gistol();
        Log.AddGroup(QStringLiteral("après"), TKestoMsgType::kmtInfo, TKestoMsgLevel::kmlEndUserLevel);
        const auto& top = Log.LogWindow()->Root().Children();
        ASSERT_EQ(top.size(), 3u) << int(engine);
        EXPECT_EQ(top[0]->Text(TKestoLogTreeColumn::colMsg), QStringLiteral("Building : Gistol  => REF"));
        EXPECT_EQ(top[1]->Text(TKestoLogTreeColumn::colMsg), QStringLiteral("Building : Gistol  => PRO"));
        EXPECT_EQ(top[2]->Text(TKestoLogTreeColumn::colMsg), QStringLiteral("après"));
        for (size_t b = 0; b < 2; ++b) {
            std::vector<QString> groups;
            for (const auto& child : top[b]->Children())
                groups.push_back(child->Text(TKestoLogTreeColumn::colMsg));
            EXPECT_EQ(groups, steps) << int(engine);
        }
    }
}

// The build log under each engine against its golden text, group by
// group, so that a difference names its group.
TEST_F(BuildingFixtureBuild, LogsItsBuildGroupByGroup)
{
    const std::pair<TOrvCalculationType, const char*> cases[] = {
        {TOrvCalculationType::ctDOE2, "build_log_doe2.txt"},
        {TOrvCalculationType::ctEPlus, "build_log_eplus.txt"},
        {TOrvCalculationType::ctDOE22, "build_log_doe22.txt"}};
    for (const auto& [engine, name] : cases) {
        const QString golden = QString::fromUtf8(ReadFixture(QLatin1String(name)));
        ASSERT_FALSE(golden.isEmpty()) << name;
        const std::vector<QString> expected = Sections(golden);
        Environment.CalculationType = engine;
        Log.ClearLog();
        Gistol();
        const QString text = LogText();
        const std::vector<QString> actual = Sections(text);
        for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "group " << i << " of " << name;
        EXPECT_EQ(actual.size(), expected.size()) << text.toStdString();
    }
}

// The offices' system humidifies with hot water; it heats with hot water
// too, or with electricity, when no system or zone of the building heats
// with hot water any more.
TEST_F(BuildingFixtureBuild, DoeTwoTwoHotWaterHumidifierWithoutHotWaterHeatingTakesElectricity)
{
    Environment.CalculationType = TOrvCalculationType::ctDOE22;
    const QByteArray fixture = ReadFixture(QStringLiteral("building.xml"));
    QByteArray hotWater = fixture;
    hotWater.replace("<Value>Électricité</Value><ValueDouble>1090</ValueDouble>",
                     "<Value>Eau chaude</Value><ValueDouble>1091</ValueDouble>");
    QByteArray electric = hotWater;
    electric.replace("<Value>Eau chaude</Value><ValueDouble>1033</ValueDouble>",
                     "<Value>Électricité</Value><ValueDouble>1030</ValueDouble>");
    const std::pair<const QByteArray*, bool> cases[] = {{&hotWater, false}, {&electric, true}};
    for (const auto& [document, switched] : cases) {
        TOrvCustomRule* rule = Gistol(*document);
        ASSERT_NE(rule, nullptr);
        for (TOrvCustomBuilding* building : {rule->Breference(), rule->Bproposed()}) {
            TOrvHvacCustomSystem* system = building->HvacSystems().ItemByXMLID(QStringLiteral("{S1}"));
            ASSERT_NE(system, nullptr);
            EXPECT_NE(dynamic_cast<TOrvDoe22HvacSystem*>(system), nullptr);
            EXPECT_EQ(system->HeatingSystem().Humidifier().Source().TypeOf(),
                      switched ? TOrvHeatingSource::hsElectricity : TOrvHeatingSource::hsHotWater);
            // Beside the tower's warning, which DOE-2.2 always gives here.
            const TOrvMsgValidationList& warnings = building->Warnings();
            EXPECT_EQ(Codes(warnings),
                      switched ? (std::vector<int>{402002, 402001}) : std::vector<int>{402002});
            if (switched && warnings.Count() == 2) {
                EXPECT_EQ(warnings[1], QStringLiteral("HvacSystemName=VAV bureaux\nXMLID={S1}"));
            }
        }
    }
}

}  // namespace
