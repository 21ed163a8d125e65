/*
 * Exercises rules through projects built with chosen rule bits: which buildings run and in what
 * order, what disabling or failing changes, and which names, numbers, weather files and listings
 * result. The buildings are recorders that append a tag such as Gistol:REF to a shared run log and
 * count the calls they receive, so no engine is needed to see the control flow. Settings go onto
 * the project, the calculation or the rule before the call under test. The run log, the caption
 * language and the loaded libraries are shared outside the project, so a test sets or clears what
 * it depends on.
 */
#include "simulation/project/rules/custom_rule.h"

#include "framework/model/var_list.h"
#include "rule_doubles.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/project/rules/gistol_rules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;

using Log = std::vector<std::string>;

// Each row gives a project type and a rule with the exact log expected, so a missing, extra or
// misplaced run fails the case.
TEST_F(RuleTest, EachRuleRunsItsBuildingsInItsProgrammesOrder)
{
    // FirstFails and FirstDisabled apply to whichever building the project type puts first, not to
    // a fixed one: the proposed for new construction, the reference for an existing building.
    struct TCase
    {
        const char* Name;
        TOrvProjectType Project;
        TOrvRuleType Rule;
        bool FirstFails;
        bool FirstDisabled;
        Log Expected;
    };
    const TCase cases[] = {
        {"new construction: proposed first",
         ptNewConstruction,
         rtGistol,
         false,
         false,
         {"Gistol:PRO", "Gistol:REF"}},
        {"existing: reference first",
         ptExistingBuilding,
         rtGistol,
         false,
         false,
         {"Gistol:REF", "Gistol:PRO"}},
        {"a failure stops the second", ptNewConstruction, rtGistol, true, false, {"Gistol:PRO"}},
        {"a disabled first runs the other alone", ptExistingBuilding, rtOrvnc, false, true, {"Orv:PRO"}},
        {"second version, new",
         ptNewConstruction,
         rtGistol2,
         false,
         false,
         {"Gistol2:PRO", "Gistol2:REF", "Gistol2:PRO2"}},
        {"second version, existing",
         ptExistingBuilding,
         rtGistol2,
         false,
         false,
         {"Gistol2:REF", "Gistol2:PRO", "Gistol2:PRO2"}},
        {"second version stops at a failure", ptNewConstruction, rtGistol2, true, false, {"Gistol2:PRO"}},
        // The second version runs its buildings whether enabled or not.
        {"second version ignores enabled",
         ptExistingBuilding,
         rtGistol2,
         false,
         true,
         {"Gistol2:REF", "Gistol2:PRO", "Gistol2:PRO2"}},
        {"service on an existing building", ptExistingBuilding, rtDovra, false, false, {"Dovra:REF"}},
        {"service on a new design", ptNewConstruction, rtDovraAS, false, false, {"DovraA:PRO"}},
        {"input file", ptNewConstruction, rtFile, false, false, {"FILE:PRO"}},
    };
    for (const TCase& c : cases) {
        // The log outlives the project of a case, so without this the entries of earlier rows
        // would be compared too.
        RunLog().clear();
        TOrvProject project(c.Project, Doe2Only, RuleBits({c.Rule}));
        TOrvCustomRule& rule = RuleOf(project, c.Rule);
        const bool newConstruction = c.Project == ptNewConstruction;
        TOrvCustomBuilding* first = newConstruction ? rule.Bproposed() : rule.Breference();
        // The recorder still logs its run before reporting the failure, which is why a failing row
        // expects one entry and not an empty log.
        Recorder(first)->Fail = c.FirstFails;
        if (c.FirstDisabled)
            first->SetEnabled(false);
        rule.Execute();
        EXPECT_EQ(RunLog(), c.Expected) << c.Name;
        // Besides running the buildings, Execute leaves the project, the calculation and the
        // global LookupRuleType set to this rule. Code that looks the current rule up through any
        // of the three depends on that.
        EXPECT_EQ(project.Rule(), &rule) << c.Name;
        EXPECT_EQ(Doe2(project).Rule(), &rule) << c.Name;
        EXPECT_EQ(LookupRuleType, c.Rule) << c.Name;
    }
}

// The failure of the first rule's reference building stops its proposed building and the whole Orv
// rule, yet the aid is still computed from the consumptions already stored.
TEST_F(RuleTest, AFailureSkipsTheLaterRulesButTheFailedRuleStillComputesItsAid)
{
    LoadLibrary("[==V.PROJECT==]\n"
                "Gistol_FCT=1\nGistol_NBL=1\nGistol_PRO=1\nGistol_MAX=1000\nGistol_BATV=A\n"
                "Gistol_BANA=L\nGistol_BATA=1\nGistol_AUTO=0\nGistol_AID1=0|0.01\nGistol_NIVL=0|100\n");
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol, rtOrvnc}));
    TOrvCustomRule& gistol = RuleOf(project, rtGistol);
    // Both consumptions are set by hand before the run, so the aid has a saving of 100000 - 90000
    // = 10000 to work on even though the run fails.
    gistol.Breference()->SetKwhConsumption(1, 100000);
    gistol.Bproposed()->SetKwhConsumption(1, 90000);
    Recorder(gistol.Breference())->Fail = true;

    TOrvRules(Doe2(project)).Execute();

    EXPECT_EQ(RunLog(), Log({"Gistol:REF"}));
    // 10,000 kWh at one cent.
    EXPECT_DOUBLE_EQ(gistol.GetTotalFinancialAid(), 100);
}

TEST_F(RuleTest, ADisabledRuleIsLeftOutOfTheRunsAndTheAidButStillPrepared)
{
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol, rtOrvnc}));
    TOrvRules rules(Doe2(project));
    TOrvCustomRule& gistol = RuleOf(project, rtGistol);
    gistol.SetEnabled(false);
    // A saving other than zero gives the disabled rule something it could wrongly add to the
    // summary, and gives ResetAddon something to clear.
    gistol.SetAddOnKwhSavings(0, 1, 50);

    rules.Execute();
    EXPECT_EQ(RunLog(), Log({"Orv:REF", "Orv:PRO"}));
    TStringList summary;
    rules.AddRunSummary(summary);
    EXPECT_EQ(summary.Text().count(QStringLiteral("Gistol")), 0);
    // Without this check an empty summary would satisfy the previous line and prove nothing.
    EXPECT_GT(summary.Count(), 0);
    // The calculation's export asks every rule; the disabled one adds nothing.
    TStringList exported;
    Doe2(project).AddRunSummary(exported);
    EXPECT_EQ(exported.Lines(), summary.Lines());

    // From here on the disabled rule is reached like the others: its buildings are prepared, its
    // result files deleted, its savings reset and its variables loaded. Skipping it in these loops
    // would leave stale data for when it is enabled again.
    rules.PrepareBuildings();
    EXPECT_EQ(Recorder(gistol.Breference())->InitVars, 1);
    EXPECT_EQ(Recorder(gistol.Bproposed())->InitVars, 1);
    rules.DeleteResultFiles();
    EXPECT_EQ(Recorder(gistol.Breference())->Deletes, 1);
    rules.ResetAddon();
    EXPECT_EQ(gistol.GetAddOnKwhSavings(0, 1), 0);
    // The key AOS00 lands in the saving read back as (0, 1). The reset just before guarantees that
    // 12.5 comes from this text and not from the 50 set earlier.
    rules.LoadVar(TextLines("AOS00=12.5\n"));
    EXPECT_EQ(gistol.GetAddOnKwhSavings(0, 1), 12.5);
    TStringList info;
    rules.ExecuteInfoFinAid(info);
    // IndexOfName returns a negative index for a missing name. The check on AS1401 that follows
    // shows that the enabled rule did write its keys, so the absence is not due to an empty list.
    EXPECT_LT(info.IndexOfName(QStringLiteral("AS000")), 0) << "a disabled rule writes no keys";
    EXPECT_GE(info.IndexOfName(QStringLiteral("AS1401")), 0);
}

// The number of runs depends on the project type as well as on the buildings: the same rule needs
// 8 for a new design and 7 for an existing one.
TEST_F(RuleTest, TheRunCountFollowsTheEnabledBuildings)
{
    TOrvProject newProject(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    EXPECT_EQ(RuleOf(newProject, rtGistol).GetNbOfRuns(), 8);
    TOrvProject existing(ptExistingBuilding, Doe2Only, RuleBits({rtGistol, rtGistol2, rtDovra}));
    EXPECT_EQ(RuleOf(existing, rtGistol).GetNbOfRuns(), 7);
    EXPECT_EQ(RuleOf(existing, rtGistol2).GetNbOfRuns(), 10);
    // Only its reference building runs.
    EXPECT_EQ(RuleOf(existing, rtDovra).GetNbOfRuns(), 4);
    // The total is the sum over the rules, 7 + 10 + 4 = 21. Disabling the first one takes away its
    // 7 and leaves 14.
    EXPECT_EQ(TOrvRules(Doe2(existing)).GetTotalDOE2Runs(), 21);
    RuleOf(existing, rtGistol).SetEnabled(false);
    EXPECT_EQ(TOrvRules(Doe2(existing)).GetTotalDOE2Runs(), 14);
}

TEST_F(RuleTest, BuildingsAreNumberedByRuleSlotAndType)
{
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol, rtGistol2}));
    // A cast to a reference throws if the factory made another class, so the test stops here and
    // does not go on with a wrong object.
    auto& second = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    EXPECT_EQ(second.Breference()->RefNo(), 10);
    EXPECT_EQ(second.Bproposed()->RefNo(), 11);
    // An assertion rather than an expectation, since the lines below dereference this pointer.
    ASSERT_NE(second.Bproposed2(), nullptr);
    EXPECT_EQ(second.Bproposed2()->RefNo(), 13);
    EXPECT_EQ(second.Bproposed2()->Idex(), 1);
    // The pairing is not symmetric: the second proposed building is compared with the reference,
    // but the reference's own counterpart stays the first proposed building.
    EXPECT_EQ(second.Bproposed2()->OtherBuilding(), second.Breference());
    EXPECT_EQ(second.Breference()->OtherBuilding(), second.Bproposed());
    EXPECT_EQ(second.Bproposed()->OtherBuilding(), second.Breference());
    EXPECT_EQ(second.Buildings().Count(), 3);
    EXPECT_EQ(RuleOf(project, rtGistol).Bproposed()->RefNo(), 1);
    EXPECT_EQ(second.GetTag2(), QStringLiteral("10"));
    EXPECT_EQ(second.Tag(), QStringLiteral("Gistol2_"));
}

TEST_F(RuleTest, TheSingleBuildingRulesRunAloneAndWantTheirOwnReports)
{
    // The last five columns are the rule's own wishes; the first two flags say which buildings are
    // enabled once the project has been built.
    struct TCase
    {
        TOrvRuleType Rule;
        TOrvProjectType Project;
        bool ReferenceEnabled, ProposedEnabled, EstDemand, HrSimAnalysis, HrReports, IdSurface, AutoSizeAll;
    };
    // For the service rules the enabled building follows the project type: the first row keeps the
    // reference for an existing building, the second keeps the proposed for a new design.
    const TCase cases[] = {
        {rtDovra, ptExistingBuilding, true, false, true, true, true, true, false},
        {rtDovra, ptNewConstruction, false, true, true, true, true, true, false},
        {rtDovraAS, ptExistingBuilding, true, false, true, false, true, true, false},
        {rtFile, ptNewConstruction, false, true, false, false, true, false, false},
        {rtOrvnc, ptNewConstruction, true, true, false, false, true, true, true},
        {rtOrvnecb, ptNewConstruction, true, true, false, false, true, true, true},
        {rtGistol, ptNewConstruction, true, true, false, false, false, false, true},
        {rtGistol2, ptNewConstruction, true, true, false, false, false, false, false},
    };
    for (const TCase& c : cases) {
        TOrvProject project(c.Project, Doe2Only, RuleBits({c.Rule}));
        // Settings of 2 leave each wish to the rule.
        project.SetEstDemandMode(2);
        project.SetHrSimAnalysisMode(2);
        TOrvCustomRule& rule = RuleOf(project, c.Rule);
        const std::string name = rule.Tag0().toStdString();
        EXPECT_EQ(rule.Breference()->GetEnabled(), c.ReferenceEnabled) << name;
        EXPECT_EQ(rule.Bproposed()->GetEnabled(), c.ProposedEnabled) << name;
        EXPECT_EQ(rule.GetDoEstDemand(), c.EstDemand) << name;
        EXPECT_EQ(rule.GetDoHrSimAnalysis(), c.HrSimAnalysis) << name;
        EXPECT_EQ(rule.GetDoHrReports(), c.HrReports) << name;
        EXPECT_EQ(rule.GetDoIdSurface(), c.IdSurface) << name;
        EXPECT_EQ(rule.GoAutoSizeALL(), c.AutoSizeAll) << name;
        // True when exactly one building is enabled. Neither building then has a counterpart, so
        // callers of OtherBuilding must be ready for null, even from the enabled one.
        if (c.ReferenceEnabled != c.ProposedEnabled) {
            EXPECT_EQ(rule.Breference()->OtherBuilding(), nullptr) << name;
            EXPECT_EQ(rule.Bproposed()->OtherBuilding(), nullptr) << name;
        }
    }
}

// 0 forces a wish off and 1 forces it on; with 2 or -1 the rule decides. This rule wants the
// reports, the demand estimate and the analysis, so for those three just the 0 gives false.
TEST_F(RuleTest, TheSettingsOverrideTheRulesWishesOnlyWithZeroOrOne)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtDovra}));
    TOrvCustomRule& rule = RuleOf(project, rtDovra);
    // The test calculation exposes the two settings HrReports and Economics as plain fields; the
    // other two settings are held by the project.
    auto& calculation = dynamic_cast<TSettingsCalculation&>(Doe2(project));
    for (int setting : {0, 1, 2, -1}) {
        const bool expected = setting != 0;
        calculation.HrReports = setting;
        calculation.Economics = setting;
        project.SetEstDemandMode(setting);
        project.SetHrSimAnalysisMode(setting);
        EXPECT_EQ(rule.GetDoHrReports(), expected) << setting;
        EXPECT_EQ(rule.GetDoEstDemand(), expected) << setting;
        EXPECT_EQ(rule.GetDoHrSimAnalysis(), expected) << setting;
        // The service rule does not ask for the economics itself.
        EXPECT_EQ(rule.GetDoEconomics(), setting == 1) << setting;
    }
}

TEST_F(RuleTest, TheModeAndRunCaptionsFollowTheBuildingBeingRun)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    // Before a building is set the mode is undefined and both captions are empty, so they may be
    // asked for at any time.
    EXPECT_EQ(rule.GetMode(), TOrvProjectBuildingType::pUndefined);
    EXPECT_EQ(rule.GetRunInfo(), QString());
    EXPECT_EQ(rule.GetRunAbrvInfo(), QString());
    // Mode and captions are worked out from the building set here, so they change with each
    // SetBuilding and need no other call.
    rule.SetBuilding(rule.Breference());
    EXPECT_EQ(rule.GetMode(), TOrvProjectBuildingType::pNCref);
    EXPECT_EQ(rule.GetRunInfo(),
              QStringLiteral("Gistol | ") + rule.Breference()->Name() + QStringLiteral(" | LOAD"));
    EXPECT_EQ(rule.GetRunAbrvInfo(), QStringLiteral("Gistol.REF.LOAD"));
    rule.SetBuilding(rule.Bproposed());
    EXPECT_EQ(rule.GetMode(), TOrvProjectBuildingType::pNCpro);

    // The same rule in an existing project gives the other pair of modes, showing that the mode
    // combines the project type with the building.
    TOrvProject existing(ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& other = RuleOf(existing, rtGistol);
    other.SetBuilding(other.Bproposed());
    EXPECT_EQ(other.GetMode(), TOrvProjectBuildingType::pBEpro);
    other.SetBuilding(other.Breference());
    EXPECT_EQ(other.GetMode(), TOrvProjectBuildingType::pBEref);
}

TEST_F(RuleTest, NamesFollowTheCaptionLanguage)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtFile, rtOrvnecb, rtDovra}));
    // The language is a global read when GetName is called: the same rule objects give French
    // names here and English ones after the next switch, without being rebuilt.
    gCaptionLanguage = TOrvLanguage::lgFrench;
    EXPECT_EQ(RuleOf(project, rtFile).GetName(), QStringLiteral("FICHIER"));
    EXPECT_EQ(RuleOf(project, rtOrvnecb).GetName(), QStringLiteral("Orvcnéb"));
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    EXPECT_EQ(RuleOf(project, rtFile).GetName(), QStringLiteral("FILE"));
    EXPECT_EQ(RuleOf(project, rtOrvnecb).GetName(), QStringLiteral("Orvnecb"));
    EXPECT_TRUE(RuleOf(project, rtOrvnecb).GetIsOrv());
    EXPECT_FALSE(RuleOf(project, rtOrvnecb).GetIsDovra());
    EXPECT_TRUE(RuleOf(project, rtDovra).GetIsDovra());
    EXPECT_EQ(RuleOf(project, rtFile).GetRefNo(), 98);
    // Not every rule type has a class behind it. The factory answers null for this one, so its
    // result has to be checked before use.
    EXPECT_EQ(RuleFactory(rtDovraCL), nullptr);
}

// An existing building uses its own city. A new design under the Gistol rules uses the city of its
// region, so Sherbrooke in region A becomes Montreal, whereas the service rules and rtOrvnc keep
// the project's city.
TEST_F(RuleTest, TheWeatherCityAndStationComeFromTheProjectsPlace)
{
    using enum TOrvReferenceCity;
    // City and Region are both set in every row, so a rule that reads the wrong one of the two is
    // caught wherever they lead to different cities.
    struct TCase
    {
        const char* Name;
        TOrvProjectType Project;
        TOrvRuleType Rule;
        TOrvReferenceCity City;
        TOrvRegions Region;
        TOrvReferenceCity Expected;
        const char* Station;
    };
    const TCase cases[] = {
        {"existing takes its city", ptExistingBuilding, rtGistol, rcSherbrooke, TOrvRegions::regionA,
         rcSherbrooke, "04785w"},
        {"new: region A", ptNewConstruction, rtGistol, rcSherbrooke, TOrvRegions::regionA, rcMontreal,
         "04770w"},
        {"new: region B", ptNewConstruction, rtGistol2, rcSherbrooke, TOrvRegions::regionB, rcQuebec,
         "04708w"},
        {"new: region C", ptNewConstruction, rtGistol, rcSherbrooke, TOrvRegions::regionC, rcSchefferville,
         "15619w"},
        {"new: a region without city", ptNewConstruction, rtGistol, rcSherbrooke, TOrvRegions::regionD,
         rcUndefined, "x"},
        {"service rules take the city", ptNewConstruction, rtDovra, rcStHubert, TOrvRegions::regionA,
         rcStHubert, "STH"},
        {"the utility's rule takes the city", ptNewConstruction, rtOrvnc, rcBaieComeau, TOrvRegions::regionA,
         rcBaieComeau, "BCO"},
    };
    for (const TCase& c : cases) {
        TOrvProject project(c.Project, Doe2Only, RuleBits({c.Rule}));
        project.SetReferenceCity(c.City);
        project.SetRegion(c.Region);
        const TOrvCustomRule& rule = RuleOf(project, c.Rule);
        EXPECT_EQ(rule.GetWeatherCity(), c.Expected) << c.Name;
        EXPECT_EQ(rule.GetWeatherFileID(), QString::fromUtf8(c.Station)) << c.Name;
    }
}

TEST_F(RuleTest, AWeatherStationOutsideQuebecComesFromTheCodeVariables)
{
    // The province and region form the key: Ontario in region A reads ON-A.WEAF, and the suffix w
    // is added to the value, giving TORONTOw.
    LoadLibrary("[==V.MNECB-A==]\nON-A.WEAF=TORONTO\n");
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    project.SetProvince(TOrvProvinces::pvOntario);
    project.SetRegion(TOrvRegions::regionA);
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    EXPECT_EQ(rule.GetWeatherFileID(), QStringLiteral("TORONTOw"));
    // The custom file takes precedence over the station although the province and region are still
    // set.
    project.SetCustomWeatherFile(true);
    EXPECT_EQ(rule.GetWeatherFileID(), QStringLiteral("Custom"));
    EXPECT_TRUE(rule.GetWeatherFile().endsWith(QStringLiteral("wCustom.bin")));
}

TEST_F(RuleTest, TheWeatherCopyCanBeReplacedByTheNextRun)
{
    // Declared first so that it is destroyed last, after the project and the file objects that use
    // the folder.
    QTemporaryDir folder;
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
    project.SetReferenceCity(TOrvReferenceCity::rcMontreal);
    project.SetPathEXE(folder.path() + u'/');
    project.SetPathDATA(folder.path() + u'/');
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    TOrvCustomCalculation& calculation = Doe2(project);
    calculation.SetFileName(QStringLiteral("Moteur"));
    // Opening a file for writing does not create its folder, so both folders have to exist before
    // the weather file is written and copied.
    QDir().mkpath(calculation.PathMET());
    QDir().mkpath(calculation.PathResults());
    QFile weather(rule.GetWeatherFile());
    ASSERT_TRUE(weather.open(QIODevice::WriteOnly));
    weather.write("weather");
    weather.close();
    // The source is made read-only because a copy that kept this permission could not be replaced
    // on some systems, such as Windows. The second CopyWeatherFile call has to replace the first
    // one's result.
    weather.setPermissions(QFileDevice::ReadOwner);

    rule.CopyWeatherFile();
    rule.CopyWeatherFile();

    // The copy is named after the calculation's file name and not after the weather station.
    const QString copy = calculation.PathResults() + QStringLiteral("Moteurweather.bin");
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("weather"));
    EXPECT_TRUE(QFile::permissions(copy) & QFileDevice::WriteOwner);
    // Write permission is given back so that the temporary folder can delete the file on systems
    // that refuse to remove read-only ones.
    weather.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace

namespace
{

// The source can be asked for by building and space ID or by the space itself, and both ways must
// give the same answer.
TEST_F(RuleTest, ASpacesMainSourceIsTheOneItsBuildingsRuleGives)
{
    TOrvProject project(TOrvProjectType::ptExistingBuilding, Doe2Only, RuleBits({TOrvRuleType::rtGistol}));
    TOrvCustomBuilding* building = RuleOf(project, TOrvRuleType::rtGistol).Breference();
    TOrvCustomBuildingSpace* space = building->NewSpace(TOrvCalculationType::ctUndefined, false);
    space->SetXMLID(QStringLiteral("Z12"));
    EXPECT_EQ(TOrvProject::GetMainSource(building, QStringLiteral("Z12")),
              TOrvMnecbHeatingSource::chsElectricity);
    EXPECT_EQ(TOrvProject::GetMainSource(space), TOrvMnecbHeatingSource::chsElectricity);
    // No such space, no building, a building without rule: the fallback.
    EXPECT_EQ(TOrvProject::GetMainSource(building, QStringLiteral("Z13")), TOrvMnecbHeatingSource::chsOther);
    EXPECT_EQ(TOrvProject::GetMainSource(nullptr, QStringLiteral("Z12")), TOrvMnecbHeatingSource::chsOther);
    // The second argument is the rule; with null there, the building has nothing to ask for a
    // source.
    TRunBuilding alone(&project, nullptr, &Doe2(project));
    EXPECT_EQ(TOrvProject::GetMainSource(alone.NewSpace(TOrvCalculationType::ctUndefined, false)),
              TOrvMnecbHeatingSource::chsOther);
}

}  // namespace

namespace
{

TEST_F(RuleTest, TheListingShowsTheRulesFiguresThenItsBuildings)
{
    TOrvProject project(TOrvProjectType::ptNewConstruction, Doe2Only, RuleBits({TOrvRuleType::rtDovra}));
    TOrvCustomRule& rule = RuleOf(project, TOrvRuleType::rtDovra);
    // Set before Vlist because the yes and no words are written into the lines as text, here Oui
    // and Non.
    gCaptionLanguage = TOrvLanguage::lgFrench;
    TOrvvarList list;
    rule.Vlist(list);
    const QStringList lines = list.Lines();
    for (const char* expected :
         {"RefNo=4", "Tag2=4", "BoilersMainSource=ELECTRICITY", "TotalDOE2Runs=4", "NbMaxBuildings=1",
          "TypeOf=Dovra", "Mode=x", "IsDovra=Oui", "IsOrv=Non", "FinancialFactor=0.0000"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                 << lines.join(u'\n').toStdString();
    // Listing has a side effect: it makes this rule the project's current one, replacing whichever
    // was bound before.
    EXPECT_EQ(project.Rule(), &rule) << "the listing binds the run";
}

TEST_F(RuleTest, AnAutoSizingRunSaysSoInItsCaptions)
{
    TOrvProject project(TOrvProjectType::ptExistingBuilding, Doe2Only, RuleBits({TOrvRuleType::rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, TOrvRuleType::rtGistol);
    rule.SetBuilding(rule.Bproposed());
    // The mode number is appended to both captions after the step, as AutoSize2 in the long one
    // and AS2 in the short one. No such suffix appears when the mode is left unset.
    rule.Bproposed()->SetAutoSizeMode(2);
    EXPECT_TRUE(rule.GetRunInfo().endsWith(QStringLiteral(" | LOAD | AutoSize2")));
    EXPECT_EQ(rule.GetRunAbrvInfo(), QStringLiteral("Gistol.PRO.LOAD.AS2"));
}

// The section's lines are kept as text in their order, while the rule's variable file stays empty.
// A value is therefore split when it is read: item 1 of 0.2|0.18 is 0.18, as items count from
// zero.
TEST_F(RuleTest, TheCodeRuleKeepsTheLinesOfItsVariableSection)
{
    LoadLibrary("[==V.CNEB==]\nZONE_U=0.2|0.18\nRATIO=0.4\n");
    TOrvProject project(TOrvProjectType::ptNewConstruction, Doe2Only, RuleBits({TOrvRuleType::rtOrvnecb}));
    auto& rule = dynamic_cast<TOrvOrv2Rule&>(RuleOf(project, TOrvRuleType::rtOrvnecb));
    EXPECT_EQ(rule.ZoneIndex(), 0);
    EXPECT_EQ(rule.slVar().Lines(), QStringList({"ZONE_U=0.2|0.18", "RATIO=0.4"}));
    EXPECT_EQ(rule.varFile().Variables().Count(), 0);
    EXPECT_EQ(TOrvvarFile::GetVarFL(rule.slVar().Values(QStringLiteral("ZONE_U")), 1), 0.18);
}

}  // namespace
