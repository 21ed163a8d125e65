/*
 * Builds whole projects from small document texts through the shared builder fixture and checks
 * the results: which buildings are built and in what order, which engine gets a calculation, what
 * folders, weather and values are copied in, and what state a failed build leaves. Build takes a
 * document and a set of rules and returns the project, while LogGroups and ModelBuilderState show
 * the path the build took. The tests that compare log groups over several builds clear the log
 * before each one, so that groups of an earlier build are not counted again.
 */
#include "builder_fixture.h"

#include "document/core/build_error_hook.h"
#include "document/core/site_code_converters.h"
#include "framework/base/orv_types.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/engines/engine_libraries.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rules.h"

namespace
{

using namespace builder_test;
using enum TOrvRuleType;

// Caption of a building's log group, to be compared with LogGroups. The comparison is exact,
// including the two spaces before the arrow; the rule's tag is asked of TypeTag, so a renamed tag
// does not break the tests.
QString Group(TOrvRuleType Rule, const char* Building)
{
    return QStringLiteral("Building : ") + TOrvCustomRule::TypeTag(Rule) + QStringLiteral("  => ") +
           QLatin1String(Building);
}

// Gives access to the rules of one engine's calculation, DOE2 unless told otherwise. The project
// must hold a calculation of that type, because the pointer from Find is dereferenced at once.
TOrvRules RulesOf(TOrvProject& Project, TOrvCalculationType Type = TOrvCalculationType::ctDOE2)
{
    return TOrvRules(*Project.Calculations().Find(Type));
}

// Returns the message of the EOrvException thrown by the work, or a placeholder when the work ends
// normally, so that a missing exception shows as a failed comparison. Other exceptions pass
// through and fail the test.
QString MessageOf(const std::function<void()>& Work)
{
    try {
        Work();
    } catch (const EOrvException& e) {
        return e.Message();
    }
    return QStringLiteral("<none>");
}

using EngineProjectBuilder = BuilderTest;

TEST_F(EngineProjectBuilder, BuildsEachRuleBuildingInTheRulesOrder)
{
    struct Case
    {
        TOrvRuleTypes Rules;
        std::vector<QString> Groups;
    };
    // The expected order is the builder's and not the one written in the case: with rtGistol and
    // rtDovra, Dovra's single building comes before Gistol's two.
    const Case cases[] = {
        {{rtGistol2}, {Group(rtGistol2, "REF"), Group(rtGistol2, "PRO"), Group(rtGistol2, "PRO2")}},
        {{rtGistol, rtDovra}, {Group(rtDovra, "PRO"), Group(rtGistol, "REF"), Group(rtGistol, "PRO")}},
        {{rtOrvnecb, rtDovraAS}, {Group(rtDovraAS, "PRO"), Group(rtOrvnecb, "REF"), Group(rtOrvnecb, "PRO")}},
    };
    for (const Case& c : cases) {
        Log.ClearLog();
        std::unique_ptr<TOrvProject> project = Build(Document({}, {}), c.Rules);
        ASSERT_NE(project, nullptr);
        EXPECT_EQ(LogGroups(), c.Groups);
        // The current building is cleared at the end of a build, whereas the rule set keeps the
        // value of the last build.
        EXPECT_EQ(ModelBuilderState().CurrentBuilding, nullptr);
        EXPECT_EQ(ModelBuilderState().CurrentRuleSet, c.Rules);
        EXPECT_EQ(project->TypeOf(), TOrvProjectType::ptNewConstruction);
        EXPECT_FALSE(project->EraseBeforeFiles());
    }
}

TEST_F(EngineProjectBuilder, EveryEngineBuildsEveryRule)
{
    // The number beside a rule is how many buildings, and so log groups, it must give: three for
    // rtGistol2, namely REF, PRO and PRO2.
    const std::pair<TOrvRuleType, std::size_t> rules[] = {{rtGistol, 2}, {rtGistol2, 3}, {rtDovra, 1},
                                                          {rtOrvnc, 2},  {rtDovraAS, 1}, {rtOrvnecb, 2}};
    for (TOrvCalculationType engine :
         {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus, TOrvCalculationType::ctDOE22}) {
        Environment.CalculationType = engine;
        for (const auto& [rule, buildings] : rules) {
            SCOPED_TRACE(std::to_string(static_cast<int>(engine)) + " " + std::to_string(static_cast<int>(rule)));
            Log.ClearLog();
            // A number in CustomWeatherData selects a reference city instead of naming an archive,
            // so this build depends on no weather archive.
            std::unique_ptr<TOrvProject> project = Build(Document({}, V("CustomWeatherData", 5)), {rule});
            ASSERT_NE(project, nullptr);
            EXPECT_EQ(project->Calculations().Count(), 1);
            EXPECT_NE(project->Calculations().Find(engine), nullptr);
            EXPECT_EQ(LogGroups().size(), buildings);
        }
    }
}

TEST_F(EngineProjectBuilder, RefusesARuleSetWithoutABuildingRule)
{
    // Neither the empty set nor rtFile alone names a rule with buildings. The refusal must also
    // leave no current building and no error hook, since a hook left behind could report into a
    // building that is gone.
    for (TOrvRuleTypes rules : {TOrvRuleTypes{}, TOrvRuleTypes{rtFile}}) {
        EXPECT_EQ(MessageOf([&] { Build(Document({}, {}), rules); }), QStringLiteral("Règle de calcul non prévue"));
        EXPECT_EQ(ModelBuilderState().CurrentBuilding, nullptr);
        EXPECT_FALSE(HasBuildErrorHook());
    }
}

TEST_F(EngineProjectBuilder, TakesTheEngineFoldersOfTheSettings)
{
    std::unique_ptr<TOrvProject> project = Build(Document({}, {}), {rtDovra});
    // The folders of all three engines are set although the project is built for one. They gain a
    // trailing slash, while the library folder is taken as it stands.
    EXPECT_EQ(project->PathCAL(TOrvCalculationType::ctDOE2), Environment.DOEPath + u'/');
    EXPECT_EQ(project->PathRES(TOrvCalculationType::ctEPlus), Environment.EPLUSPath + u'/');
    EXPECT_EQ(project->PathCAL(TOrvCalculationType::ctDOE22), Environment.DOE22Path + u'/');
    EXPECT_EQ(project->PathLIB(), Environment.ProgramFolder);
    EXPECT_EQ(gProjectType, TOrvProjectType::ptNewConstruction);
}

TEST_F(EngineProjectBuilder, ChoosesTheReferenceCityOrTheCustomWeather)
{
    struct Case
    {
        QString CustomWeatherData;
        int WeatherData;
        TOrvReferenceCity City;
        bool Custom;
    };
    using enum TOrvReferenceCity;
    const QString archive = QStringLiteral("station.zip");
    // A number in CustomWeatherData wins over WeatherData: "5" with -16 gives Roberval. With an
    // archive name, WeatherData decides: -1, -3 and -16 select a city by its negated number, while
    // 0, 7, -2 and -17 keep the archive, with Montreal as the city. Numbers that stand for no
    // city, such as 2 and 17, fall back to Montreal.
    const Case cases[] = {
        {"5", -16, rcRoberval, false},    {"1", 0, rcMontreal, false},      {"2", 0, rcMontreal, false},
        {"17", 0, rcMontreal, false},     {"16", 0, rcSteAgathe, false},    {archive, -2, rcMontreal, true},
        {archive, 0, rcMontreal, true},   {archive, 7, rcMontreal, true},   {archive, -1, rcMontreal, false},
        {archive, -16, rcSteAgathe, false}, {archive, -3, rcSherbrooke, false}, {archive, -17, rcMontreal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.CustomWeatherData.toStdString() + " " + std::to_string(c.WeatherData));
        std::unique_ptr<TOrvProject> project =
            Build(Document(V("WeatherData", c.WeatherData), V("CustomWeatherData", c.CustomWeatherData)), {rtDovra});
        EXPECT_EQ(project->ReferenceCity(), c.City);
        EXPECT_EQ(project->Calculations().Find(TOrvCalculationType::ctDOE2)->CustomWeatherFile(), c.Custom);
    }
}

TEST_F(EngineProjectBuilder, ErrorsBeforeTheFirstBuildingGoToTheRulesProposedBuilding)
{
    // The archive is missing: its error is met before any building is built.
    std::unique_ptr<TOrvProject> project =
        Build(Document(V("WeatherData", 0), V("CustomWeatherData", QStringLiteral("absent.zip"))), {rtDovraAS});
    // No building is current when these errors are raised, so the proposed building of the rule
    // has to receive them. The codes are compared in order, which also fixes the sequence of the
    // two checks.
    TOrvCustomBuilding* proposed = RulesOf(*project).DovraAS()->Bproposed();
    std::vector<int> codes;
    for (int i = 0; i < proposed->Errors().Count(); ++i)
        codes.push_back(proposed->Errors().Code(i));
    // No electricity bills, then no archive.
    EXPECT_EQ(codes, (std::vector<int>{100097, 100020}));
}

TEST_F(EngineProjectBuilder, CopiesTheProjectWideValues)
{
    std::unique_ptr<TOrvProject> project =
        Build(Document(V("DistributionNetwork", 3) + D("BldgAzimuth", 30), V("CustomWeatherData", 5)), {rtDovra});
    // The document stores a utility code and the project the converted value as a quint8, so the
    // expected value goes through the same converter.
    EXPECT_EQ(project->ElectricUtility(), static_cast<quint8>(UtilityCodeToElectricUtility(3)));
    EXPECT_DOUBLE_EQ(project->Azimuth(), 30);
}

TEST_F(EngineProjectBuilder, LoadsTheLibrariesOncePerRun)
{
    // The returned project is dropped at once. The libraries must therefore outlive it for the
    // second build to read nothing.
    Build(Document({}, V("CustomWeatherData", 5)), {rtDovra});
    const int first = LibrariesRead;
    EXPECT_GT(first, 0);
    EXPECT_TRUE(EngineLibrariesLoaded());
    Build(Document({}, V("CustomWeatherData", 5)), {rtDovra});
    EXPECT_EQ(LibrariesRead, first);
}

TEST_F(EngineProjectBuilder, AMissingLibraryGivesNoProjectAndIsTriedAgain)
{
    // The reader fails on its first call. The loaded flag must then stay false, because that is
    // what lets a later build try again instead of running without libraries.
    Environment.ReadRessource = [](QByteArray&, const QString&, const QString&) {
        throw EOrvException(QStringLiteral("Ressources introuvables"));
    };
    EXPECT_EQ(MessageOf([&] { Build(Document({}, {}), {rtDovra}); }), QStringLiteral("Ressources introuvables"));
    EXPECT_FALSE(EngineLibrariesLoaded());
    EXPECT_EQ(ModelBuilderState().CurrentBuilding, nullptr);
}

}  // namespace
