/*
 * Checks the savings and financial aid of the rules from consumptions set by hand, with no
 * simulation run. A test loads a small variable library if it needs one, makes a project with the
 * rules under test, sets the consumptions of their buildings and compares the figures with amounts
 * worked out beforehand. Where aid is granted, ComputeFinancialAid has to follow the consumptions,
 * since it fills the values that the aid getters then read. The last tests cover the add-on
 * savings as text, read and written.
 */
#include "simulation/project/rules/gistol_rules.h"

#include "framework/base/format_settings.h"
#include "rule_doubles.h"

using namespace rule_test;

namespace
{

using enum TOrvRuleType;
using enum TOrvProjectType;

// Energy 1 is electricity and energy 2 is gas. Leaving out Gas writes a zero over any gas
// consumption set before.
void SetConsumption(TOrvCustomBuilding* Building, double Electricity, double Gas = 0)
{
    Building->SetKwhConsumption(1, Electricity);
    Building->SetKwhConsumption(2, Gas);
}

// Covers both limits of the total: a saving under 1 kWh counts as none, and add-ons cannot lift
// the total above the reference consumption. A loss keeps its sign.
TEST_F(RuleTest, SavingsUnderOneKwhReadZeroAndNeverPassTheReferenceTotal)
{
    struct TCase
    {
        const char* Name;
        double Reference, Proposed, AddOn;
        double Expected;
    };
    // In the last case 900 kWh simulated plus 5,000 added make 5,900, which is cut to the
    // reference of 1,000. In the third, 100 and 50 add up to 150.
    const TCase cases[] = {
        {"0.6 kWh is no saving", 1000, 999.4, 0, 0},
        {"a loss stays", 1000, 1005, 0, -5},
        {"add-ons count", 1000, 900, 50, 150},
        {"at most the reference", 1000, 100, 5000, 1000},
    };
    for (const TCase& c : cases) {
        TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
        TOrvCustomRule& rule = RuleOf(project, rtGistol);
        SetConsumption(rule.Breference(), c.Reference);
        SetConsumption(rule.Bproposed(), c.Proposed);
        // The arguments are the project's index, the energy and the kWh; the total counts the
        // add-on whichever project holds it.
        rule.SetAddOnKwhSavings(2, 1, c.AddOn);
        EXPECT_DOUBLE_EQ(rule.GetTotalKwhSavings(), c.Expected) << c.Name;
    }
}

// Follows one set of consumptions from the savings by energy to the total, the ratios and the
// eligible part. Electricity drops by 2,000 kWh while gas rises by 500.
TEST_F(RuleTest, SavingsByEnergyAndTheirRatios)
{
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    SetConsumption(rule.Breference(), 8000, 2000);
    SetConsumption(rule.Bproposed(), 6000, 2500);
    // Two gas add-ons in different projects: together they turn the gas loss of 500 into 300,
    // while the project getter returns just its own 100.
    rule.SetAddOnKwhSavings(0, 2, 100);
    rule.SetAddOnKwhSavings(4, 2, 100);
    EXPECT_DOUBLE_EQ(rule.GetEnergySavings(1), 2000);
    EXPECT_DOUBLE_EQ(rule.GetEnergySavings(2), -300);
    EXPECT_DOUBLE_EQ(rule.GetEnergySavingsRatio(1), 0.25);
    EXPECT_DOUBLE_EQ(rule.GetEnergySavingsRatio(3), 0) << "no reference consumption";
    EXPECT_DOUBLE_EQ(rule.GetTotalAddOnKwhSavings(), 200);
    EXPECT_DOUBLE_EQ(rule.GetProjectAddOnKwhSavings(4), 100);
    EXPECT_DOUBLE_EQ(rule.GetTotalReferenceConsumption(), 10000);
    // 2,000 of electricity less 300 of gas; divided by the 10,000 kWh of reference consumption
    // this gives the ratio of 0.17.
    EXPECT_DOUBLE_EQ(rule.GetTotalKwhSavings(), 1700);
    EXPECT_DOUBLE_EQ(rule.GetTotalSavingsRatio(), 0.17);
    // The programme counts electricity only, within the total.
    EXPECT_DOUBLE_EQ(rule.GetElectricalSavings(), 2000);
    // The 2,000 kWh of electricity exceed the total of 1,700, so the total is what counts and the
    // savings no longer pass as purely electric.
    EXPECT_DOUBLE_EQ(rule.GetEligibleSavings(), 1700);
    EXPECT_FALSE(rule.GetEligibleSavingsIsElectric());
    // Both recording buildings start with a charge of zero. The charges set next are read back at
    // once, without a new computation.
    EXPECT_DOUBLE_EQ(rule.GetChargeSavings(1), 0);
    Recorder(rule.Breference())->Charge = 500;
    Recorder(rule.Bproposed())->Charge = 350;
    EXPECT_DOUBLE_EQ(rule.GetChargeSavings(1), 150);
}

TEST_F(RuleTest, AidAmountsRoundHalvesToEven)
{
    EXPECT_DOUBLE_EQ(RoundAid(0.125), 0.12);
    EXPECT_DOUBLE_EQ(RoundAid(0.135), 0.14);
    EXPECT_DOUBLE_EQ(RoundAid(2.5), 2.5);
    EXPECT_DOUBLE_EQ(RoundAid(-1.005), -1.0);
}

TEST_F(RuleTest, WithoutACapThereIsOneAidProject)
{
    // The library allows three projects, but with a maximum of zero there is no cap to split the
    // aid by, so one project remains.
    LoadLibrary("[==V.PROJECT==]\nGistol_MAX=0\nGistol_PRO=3\nGistol_FCT=1\n");
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    EXPECT_EQ(rule.GetNumberOfFinancialProjects(), 1);
}

// Reference 1,000,000 kWh, proposed 880,000 (12 % saved); two levels of
// 0-10 % and 10-20 % at 5 and 10 cents, 6,000 $ per aid project, two aid
// projects.
const char* const GistolLibrary = "[==V.PROJECT==]\n"
                                  "Gistol_NBL=2\nGistol_FCT=1\nGistol_MAX=6000\nGistol_PRO=2\n"
                                  "Gistol_MIN=1000\nGistol_BATV= A \nGistol_BANA= L \nGistol_BATA=1\n"
                                  "Gistol_AUTO=0\nGistol_AID1=0|0.05|0.10\nGistol_NIVL=0|10|20\n"
                                  "Gistol_STMIN=500\nGistol_STMRA=0.5\nGistol_STVLD=1000|50000\n"
                                  "Gistol_STMAX=20000\nGistol_STRAT=0.5\n";

// The 120,000 kWh saved are 100,000 in level 0 and 20,000 in level 1. The first project takes
// 5,000 $ for level 0 and reaches its cap of 6,000 $ with 10,000 kWh of level 1 at 10 cents. The
// other 10,000 kWh go to the second project.
TEST_F(RuleTest, TheFirstProgrammeGrantsLevelByLevelAndPassesTheRestOn)
{
    LoadLibrary(GistolLibrary);
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    SetConsumption(rule.Breference(), 1000000);
    SetConsumption(rule.Bproposed(), 880000);
    rule.ComputeFinancialAid();

    // The first index is the project and the second the level. The second project starts again at
    // level 0, so its 10,000 kWh earn 5 cents and give 500 $, not 1,000.
    EXPECT_DOUBLE_EQ(rule.GetFinancialValue(0, 0), 5000);
    EXPECT_DOUBLE_EQ(rule.GetFinancialValue(0, 1), 1000);
    EXPECT_DOUBLE_EQ(rule.GetFinancialValue(1, 0), 500);
    // A tolerance instead of an exact zero, as the kWh left after the subtractions may carry a
    // rounding remainder.
    EXPECT_NEAR(rule.GetFinancialValue(1, 1), 0, 1e-9);
    // The last index picks the detail: lower bound in percent, upper bound in percent, kWh granted
    // and rate.
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 1, 0), 10);
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 1, 1), 20);
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 1, 2), 10000);
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 1, 3), 0.10);
    EXPECT_DOUBLE_EQ(rule.GetTotalFinancialAid(), 6500);
    // Level 0 summed over both projects: 5,000 and 500.
    EXPECT_DOUBLE_EQ(rule.GetLevelTotalFinancialAid(0), 5500);
    EXPECT_EQ(rule.GetNumberOfFinancialProjects(), 2);
    EXPECT_TRUE(rule.GetIsOverMaxFinancialAid());
    // A new construction has no allowed-costs share.
    EXPECT_DOUBLE_EQ(rule.GetTotalFinancialAid2(), 6500);

    // Without reference consumption nothing is granted.
    SetConsumption(rule.Breference(), 0);
    // Computing again on the same rule also shows that the earlier grants do not stay in the
    // matrix.
    rule.ComputeFinancialAid();
    EXPECT_DOUBLE_EQ(rule.GetTotalFinancialAid(), 0);
}

// Same savings as in the test before, so the project aid is 6,500 $. The study aid then depends on
// the aid version and, from version 4, on the building area.
TEST_F(RuleTest, TheFirstProgrammesStudyAidNeedsALargeEnoughBuildingFromVersionFour)
{
    LoadLibrary(GistolLibrary);
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    SetConsumption(rule.Breference(), 1000000);
    SetConsumption(rule.Bproposed(), 880000);
    // Has to be set before the study aid is read; half of it, 5,000 $, is below the maximum of
    // 20,000 $.
    project.SetStudyCost(10000);
    rule.ComputeFinancialAid();
    // The base study aid: half the study cost, within its maximum.
    rule.SetFinancialAidVersion(ProgramVersion(3));
    EXPECT_DOUBLE_EQ(rule.GetStudyFinancialAid(), 5000);
    // The version and the area change after ComputeFinancialAid, and the study aid still follows
    // them, so it is worked out when asked for.
    rule.SetFinancialAidVersion(ProgramVersion(4));
    project.SetBuildingArea(20000);  // ft², above 1,000 m²
    // At most half the project aid, at least the least study aid.
    EXPECT_DOUBLE_EQ(rule.GetStudyFinancialAid(), 3250);
    // The project aid of 6,500 $ plus the study aid of 3,250 $.
    EXPECT_DOUBLE_EQ(rule.GetFullFinancialAid(), 9750);
    // About 465 m², against some 1,858 m² before; the study aid falls to its least amount.
    project.SetBuildingArea(5000);  // ft², under 1,000 m²
    EXPECT_DOUBLE_EQ(rule.GetStudyFinancialAid(), 500);
}

const char* const Gistol2Library = "[==V.PROJECT==]\n"
                                   "Gistol2_NBL=2\nGistol2_MIN=100\nGistol2_STMIN=300\nGistol2_AIDEU=U\n"
                                   "Gistol2_AIDAU=0|0.10|0.20\nGistol2_AIDBU=0|0.05|0.15\n"
                                   "Gistol2_NIV0=0|10|20\nGistol2_RAT=0.5\nGistol2_STRAT=0.1\n"
                                   "Gistol2_STMAX=100000\n";

// Reference 100,000 kWh; the second proposed building saves 6,000 kWh of
// electricity on it, the proposed one 6,000 more.
TEST_F(RuleTest, TheSecondProgrammeSplitsEachLevelBetweenItsTwoShares)
{
    LoadLibrary(Gistol2Library);
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    // The split depends on the aid version, so the test fixes one instead of relying on the
    // default.
    rule.SetFinancialAidVersion(ProgramVersion(5));
    SetConsumption(rule.Breference(), 100000);
    SetConsumption(rule.Bproposed2(), 94000);
    SetConsumption(rule.Bproposed(), 88000);
    rule.ComputeFinancialAid();

    EXPECT_DOUBLE_EQ(rule.GetShareSavings(0), 6000);
    EXPECT_DOUBLE_EQ(rule.GetShareSavings(1), 6000);
    // Level 0: 10,000 kWh, half at 10 and half at 5 cents; level 1: 2,000
    // kWh at 20 and 15 cents.
    EXPECT_DOUBLE_EQ(rule.GetShareFinancialAid(0), 500 + 200);
    // Both shares hold 6,000 kWh, so each level is halved: share 1 gets 5,000 kWh at 5 cents and
    // 1,000 kWh at 15 cents.
    EXPECT_DOUBLE_EQ(rule.GetShareFinancialAid(1), 250 + 150);
    EXPECT_DOUBLE_EQ(rule.GetTotalFinancialAid(), 1100);
    // Share 1, level 1, kWh: here the first index is the share, not an aid project as in the first
    // programme.
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(1, 1, 2), 1000);
    EXPECT_DOUBLE_EQ(rule.GetFinancialAidMax(), 6000);
    EXPECT_DOUBLE_EQ(rule.StudyMinAid(), 300);
    // A tenth of the 1,100 $ granted; added to the least study aid of 300 $ it gives 410 $.
    EXPECT_DOUBLE_EQ(rule.GetStudyBonusAid(), 110);
    EXPECT_DOUBLE_EQ(rule.GetStudyFinancialAid(), 410);
}

// Both shares have 6,000 simulated kWh, so the different results come from the add-ons alone.
// Versions 5 and 6 put the first project's 1,000 kWh in share 0 and the other 500 in share 1;
// version 7 swaps them.
TEST_F(RuleTest, TheSecondProgrammesSharesDependOnTheAidVersion)
{
    LoadLibrary(Gistol2Library);
    struct TCase
    {
        int Version;
        double Share0, Share1;
    };
    // 12,000 kWh simulated and 1,500 added, 1,000 of them by the first
    // project: the versions count that project on either side.
    const TCase cases[] = {{6, 7000, 6500}, {7, 6500, 7000}, {5, 7000, 6500}};
    for (const TCase& c : cases) {
        TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
        auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
        rule.SetFinancialAidVersion(ProgramVersion(c.Version));
        SetConsumption(rule.Breference(), 100000);
        SetConsumption(rule.Bproposed2(), 94000);
        SetConsumption(rule.Bproposed(), 88000);
        rule.SetAddOnKwhSavings(0, 1, 1000);
        rule.SetAddOnKwhSavings(1, 1, 500);
        EXPECT_DOUBLE_EQ(rule.GetShareSavings(0), c.Share0) << c.Version;
        EXPECT_DOUBLE_EQ(rule.GetShareSavings(1), c.Share1) << c.Version;
        // Index 2 returns both shares together, 12,000 simulated and 1,500 added, whatever the
        // version.
        EXPECT_DOUBLE_EQ(rule.GetShareSavings(2), 13500) << c.Version;
    }
}

TEST_F(RuleTest, TheSecondProgrammeGrantsNoSliceUnderOneKwhAndAPartialBuildingAllAtOnce)
{
    LoadLibrary(Gistol2Library);
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    rule.SetFinancialAidVersion(ProgramVersion(5));
    SetConsumption(rule.Breference(), 100000);
    // Equal to the reference, so the second building saves nothing and the whole saving falls to
    // share 0, which the proposed building earns against the second one.
    SetConsumption(rule.Bproposed2(), 100000);
    // 10,000.5 kWh saved: level 1 holds half a kWh.
    SetConsumption(rule.Bproposed(), 89999.5);
    rule.ComputeFinancialAid();
    // The half kWh is dropped, not rounded up. Share 0 keeps the 10,000 kWh of level 0 at 10
    // cents, 1,000 $.
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 1, 2), 0);
    EXPECT_DOUBLE_EQ(rule.GetShareFinancialAid(0), 1000);

    // For a partial building the first level is stretched to 100 percent: the 12,000 kWh, which
    // would otherwise reach level 1, are granted at 10 cents and give 1,200 $.
    rule.SetPartialBuilding(true);
    SetConsumption(rule.Bproposed(), 88000);
    rule.ComputeFinancialAid();
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 0, 1), 100);
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 0, 2), 12000);
    EXPECT_DOUBLE_EQ(rule.GetFinancialDetail(0, 1, 2), 0);
    EXPECT_DOUBLE_EQ(rule.GetTotalFinancialAid(), 1200);
}

// The 50 kWh saved stay under the minimum of 100. The least study aid is still reported as 300 $,
// but neither study aid nor share savings follow from it.
TEST_F(RuleTest, ANonEligibleSecondProgrammeGrantsNoStudyAid)
{
    LoadLibrary(Gistol2Library);
    TOrvProject project(ptExistingBuilding, Doe2Only, RuleBits({rtGistol2}));
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    SetConsumption(rule.Breference(), 100000);
    SetConsumption(rule.Bproposed2(), 100000);
    SetConsumption(rule.Bproposed(), 99950);  // under the least savings
    rule.ComputeFinancialAid();
    EXPECT_DOUBLE_EQ(rule.StudyMinAid(), 300);
    EXPECT_FALSE(rule.GetIsEligible());
    EXPECT_DOUBLE_EQ(rule.GetStudyFinancialAid(), 0);
    EXPECT_DOUBLE_EQ(rule.GetShareSavings(0), 0);
}

// Both rules return zeros even though the library gives them a factor, and one of them a maximum,
// and although the first saves half its reference consumption.
TEST_F(RuleTest, TheRulesWithoutAidKeepAZeroMatrix)
{
    LoadLibrary("[==V.PROJECT==]\nOrv_FCT=1\nDovra_FCT=1\nDovra_MAX=500\n");
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtOrvnc, rtDovra}));
    TOrvCustomRule& orv = RuleOf(project, rtOrvnc);
    SetConsumption(orv.Breference(), 1000);
    SetConsumption(orv.Bproposed(), 500);
    orv.ComputeFinancialAid();
    EXPECT_DOUBLE_EQ(orv.GetTotalFinancialAid(), 0);
    EXPECT_DOUBLE_EQ(orv.GetEligibleSavings(), 0);
    EXPECT_DOUBLE_EQ(orv.GetStudyFinancialAid(), 0);
    TOrvCustomRule& dovra = RuleOf(project, rtDovra);
    EXPECT_DOUBLE_EQ(dovra.GetFinancialAidMax(), 0);
    EXPECT_DOUBLE_EQ(dovra.GetFinancialFactor(), 0);
    EXPECT_EQ(dovra.GetMaxNbOfFinancialProjects(), 0);
}

TEST_F(RuleTest, AddOnSavingsOfOlderFilesGoToTheLastProject)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol}));
    TOrvCustomRule& rule = RuleOf(project, rtGistol);
    rule.SetAddOnKwhSavings(1, 1, 7);
    // An older key names the energy but no project. Its value goes to index 4, the last project,
    // and the 7 kWh stored for project 1 stay.
    rule.LoadInfo(TextLines("A1=250\n"));
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(4, 1), 250);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(1, 1), 7);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(4, 2), 0);
}

// Writes under French settings and reads into a second project, so the values compared there can
// have come from the text alone.
TEST_F(RuleTest, AddOnSavingsRoundTripWhateverTheLocale)
{
    // Puts the user's format settings back when the test ends, also after a failure; it has to
    // exist before the settings are changed.
    test_support::TResetAtExit settings{"user format settings"};
    SetUserFormatSettings(FrenchUserFormatSettings());
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol2}));
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    rule.SetAddOnKwhSavings(0, 1, 1234.5);
    rule.SetAddOnKwhSavings(3, 4, -0.25);
    rule.SetPartialBuilding(true);
    TStringList info;
    rule.ExecuteInfoFinAid(info);
    // The last two digits are the project and the energy: 01 is project 0, energy 1, and AS1022
    // below is project 2, energy 2. The number is written with a point despite the French
    // settings.
    EXPECT_EQ(info.Values(QStringLiteral("AS1001")), QStringLiteral("1234.5"));
    EXPECT_EQ(info.Values(QStringLiteral("SPB")), QStringLiteral("1"));

    TOrvProject other(ptNewConstruction, Doe2Only, RuleBits({rtGistol2}));
    auto& read = dynamic_cast<TOrvGistol2Rule&>(RuleOf(other, rtGistol2));
    read.LoadInfo(info);
    EXPECT_DOUBLE_EQ(read.GetAddOnKwhSavings(0, 1), 1234.5);
    EXPECT_DOUBLE_EQ(read.GetAddOnKwhSavings(3, 4), -0.25);
    EXPECT_TRUE(read.PartialBuilding());
    // A comma, as the older files wrote it, reads too.
    read.LoadInfo(TextLines("AS1022=3,5\n"));
    EXPECT_DOUBLE_EQ(read.GetAddOnKwhSavings(2, 2), 3.5);
}

// In these keys the energy is counted from zero: AOS03 is project 0, energy 4, and AOS41 is
// project 4, energy 2. Text that is no number reads as 0.
TEST_F(RuleTest, TheModelBuildersAddOnSavingsUseAPoint)
{
    TOrvProject project(ptNewConstruction, Doe2Only, RuleBits({rtGistol2}));
    auto& rule = dynamic_cast<TOrvGistol2Rule&>(RuleOf(project, rtGistol2));
    // Set beforehand to show that loading replaces old values, not just those whose key is
    // present.
    rule.SetAddOnKwhSavings(2, 2, 9);
    rule.LoadAddOnSavings(TextLines("AOS03=12.5\nAOS41=abc\nSPB=1\n"));
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(0, 4), 12.5);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(4, 2), 0);
    EXPECT_DOUBLE_EQ(rule.GetAddOnKwhSavings(2, 2), 0) << "an absent key reads 0";
    EXPECT_TRUE(rule.PartialBuilding());
}

}  // namespace
