#include "builder_fixture.h"

#include "document/zones/zone_sections.h"
#include "framework/logging/log_node.h"
#include "simulation/engines/doe2/doe2_hvac_system.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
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
    const TEngineCase cases[] = {
        {"DOE-2", TOrvCalculationType::ctDOE2, {}, {}},
        {"EnergyPlus", TOrvCalculationType::ctEPlus, {}, {}},
        {"DOE-2.2", TOrvCalculationType::ctDOE22, {}, {}},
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

// DOE-2 and EnergyPlus log the same build of this building (DOE-2.2 makes
// no HVAC systems yet): its golden text is compared group by group, so
// that a difference names its group.
TEST_F(BuildingFixtureBuild, LogsItsBuildGroupByGroup)
{
    const QString golden = QString::fromUtf8(ReadFixture(QStringLiteral("build_log.txt")));
    ASSERT_FALSE(golden.isEmpty());
    const std::vector<QString> expected = Sections(golden);
    for (TOrvCalculationType engine : {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus}) {
        Environment.CalculationType = engine;
        Log.ClearLog();
        Gistol();
        const QString text = LogText();
        const std::vector<QString> actual = Sections(text);
        for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
            EXPECT_EQ(actual[i], expected[i]) << "group " << i << ", engine " << int(engine);
        EXPECT_EQ(actual.size(), expected.size()) << text.toStdString();
    }
}

// DOE-2.2's systems stand in as DOE-2 ones (the test resets the factory).
std::unique_ptr<TOrvHvacCustomSystem> StandInSystem(TOrvCustomBuilding* Building, TOrvHvacSystemType SubType,
                                                    TOrvHvacSystemType TypeOfSys)
{
    return std::make_unique<TOrvDoe2HvacSystem>(Building, SubType, TypeOfSys);
}

// The offices' system humidifies with hot water; it heats with hot water
// too, or with electricity, when no system or zone of the building heats
// with hot water any more.
TEST_F(BuildingFixtureBuild, DoeTwoTwoHotWaterHumidifierWithoutHotWaterHeatingTakesElectricity)
{
    SetHvacSystemFactory(TOrvCalculationType::ctDOE22, &StandInSystem);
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
            EXPECT_EQ(system->HeatingSystem().Humidifier().Source().TypeOf(),
                      switched ? TOrvHeatingSource::hsElectricity : TOrvHeatingSource::hsHotWater);
            const TOrvMsgValidationList& warnings = building->Warnings();
            EXPECT_EQ(Codes(warnings), switched ? std::vector<int>{402001} : std::vector<int>{});
            if (switched && warnings.Count() == 1) {
                EXPECT_EQ(warnings[0], QStringLiteral("HvacSystemName=VAV bureaux\nXMLID={S1}"));
            }
        }
    }
}

}  // namespace
