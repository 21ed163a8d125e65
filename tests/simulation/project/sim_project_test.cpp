/*
 * Checks how a project builds its calculations and rules from two bit sets, and how its run
 * defaults, folders, validity, region data, billed energy and global lookup values behave. A
 * recording calculation and a fake rule stand behind the factories, so the tests can see which
 * rules were added, set validity by hand and count how often settings were loaded. The fixture
 * holds no project: each test makes its own, after any change to the factories, because the
 * constructor uses them at once. Several tests write process-wide values, which the fixture's
 * guard or the project's destructor puts back.
 */
#include "simulation/project/sim_project.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/support/model_doubles.h"
#include "support/process_state.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

// Its validity is set by the test.
class TRecordingCalculation : public TOrvCustomCalculation
{
public:
    bool GetIsValid() const override { return Valid; }
    // Counts calls instead of reading the library, so a test sees both a missing load and a
    // repeated one.
    void LoadSettings() override { ++SettingsLoaded; }

    // The types of the rules it holds, in order.
    std::vector<TOrvRuleType> Rules() const
    {
        // GetRule hands out the interface, whose TypeOf is a plain number, hence the cast back to
        // the enumeration.
        std::vector<TOrvRuleType> types;
        for (int i = 0; i < RuleCount(); ++i)
            types.push_back(static_cast<TOrvRuleType>(GetRule(i)->TypeOf()));
        return types;
    }

    // True by default, so that a project is valid unless a test makes one of its calculations
    // invalid.
    bool Valid = true;
    int SettingsLoaded = 0;
};

// A rule of one type, made for its calculation.
template <TOrvRuleType Type> std::unique_ptr<IOrvRule> MakeRule(TOrvCustomCalculation&)
{
    // The calculation argument is ignored: the fake rule carries its type number and nothing of
    // its owner.
    return std::make_unique<TFakeRule>(static_cast<int>(Type));
}

// A rule factory is a bare function pointer and is not told which type it is to make. The type is
// therefore a template argument, and the fold over the indices installs a separate MakeRule
// function for each one.
template <std::size_t... Types> void InstallRules(std::index_sequence<Types...>)
{
    (SetRuleFactory(static_cast<TOrvRuleType>(Types), &MakeRule<static_cast<TOrvRuleType>(Types)>), ...);
}

std::unique_ptr<TOrvCustomCalculation> MakeRecording()
{
    return std::make_unique<TRecordingCalculation>();
}

// Gives null when the pointer is null or of another class. Most callers use the result directly,
// which holds while MakeRecording is the installed factory.
TRecordingCalculation* Recording(TOrvCustomCalculation* Calculation)
{
    return dynamic_cast<TRecordingCalculation*>(Calculation);
}

class SimProject : public testing::Test
{
protected:
    SimProject()
    {
        for (TOrvCalculationType type :
             {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus, TOrvCalculationType::ctDOE22})
            SetCalculationFactory(type, &MakeRecording);
        // Indices 0 to 8 go in, including the numbers that stand for no rule, so that the tests
        // can show those being left out.
        InstallRules(std::make_index_sequence<9>());
    }
    // As a member it is built before the constructor body installs the factories, and it is
    // destroyed after the projects local to a test.
    test_support::TResetAtExit Reset{"simulation calculation factories", "simulation rule factories",
                                     "simulation input files", "simulation variable files",
                                     "caption language"};
};

TEST_F(SimProject, TheCalculationSetPicksTheEngines)
{
    struct TCase
    {
        TOrvCalculationTypes Calcs;
        std::vector<QString> Tags;
    };
    // The bit number is the engine's number: 0x04 is bit 2 and brings EPLUS, while the 0x01 beside
    // it adds nothing. The tags must also come in the order given here.
    const TCase cases[] = {
        {0x01, {}},  // bit 0 stands for no engine
        {DefaultCalculationTypes, {"DOE2", "EPLUS", "DOE22"}},
        {0x04 | 0x01, {"EPLUS"}},
    };
    for (const TCase& c : cases) {
        TOrvProject project(c.Calcs, DefaultRuleTypes);
        std::vector<QString> tags;
        for (TOrvCustomCalculation* calculation : project.Calculations()) {
            tags.push_back(calculation->Tag());
            EXPECT_EQ(calculation->Project(), &project);
            EXPECT_EQ(calculation->Calculations(), &project.Calculations());
        }
        EXPECT_EQ(tags, c.Tags) << int(c.Calcs);
    }
}

TEST_F(SimProject, ACalculationTakesItsTypesTableRowAndTheRulesOfTheSet)
{
    TOrvProject project;
    TOrvCustomCalculation* eplus = project.Calculations().Find(TOrvCalculationType::ctEPlus);
    ASSERT_NE(eplus, nullptr);
    EXPECT_EQ(eplus->Abrev(), QStringLiteral("EP."));
    EXPECT_DOUBLE_EQ(eplus->MinKwh(), 14.6500012159501);
    EXPECT_EQ(eplus->ObjectTitle(), QStringLiteral("EPLUS"));
    using enum TOrvRuleType;
    // Nine factories are installed but seven rules appear: numbers 0 and 6 are missing, and the
    // others keep the order of their types.
    EXPECT_EQ(Recording(eplus)->Rules(), (std::vector<TOrvRuleType>{rtGistol, rtGistol2, rtDovra, rtOrvnc,
                                                                    rtDovraAS, rtFile, rtOrvnecb}));
    EXPECT_EQ(eplus->FindRule(rtFile), eplus->GetRule(5));
    // Seven rules take positions 0 to 6, so 7 is the first one past the end and gives null.
    EXPECT_EQ(eplus->GetRule(7), nullptr);

    // Bits 0 and 6 stand for no rule, whatever is installed for them.
    TOrvProject noRule(DefaultCalculationTypes, 0x41);
    for (TOrvCustomCalculation* calculation : noRule.Calculations())
        EXPECT_EQ(calculation->RuleCount(), 0) << calculation->Tag().toStdString();
    // The fixture went through this type's number when it installed the rules, yet no factory is
    // kept for it.
    EXPECT_EQ(RuleFactory(rtDovraCL), nullptr);
}

TEST_F(SimProject, ARuleTypeWithoutItsClassAddsNothing)
{
    // Cleared before the project is made. The set 0x06 asks for bits 1 and 2, rtGistol and
    // rtGistol2, and only the first still has a factory.
    SetRuleFactory(TOrvRuleType::rtGistol2, nullptr);
    TOrvProject project(DefaultCalculationTypes, 0x06);
    TOrvCustomCalculation* doe2 = project.Calculations().Find(TOrvCalculationType::ctDOE2);
    EXPECT_EQ(Recording(doe2)->Rules(), std::vector<TOrvRuleType>{TOrvRuleType::rtGistol});
    // Asking again by hand gives null as well, and the next check shows that no empty entry was
    // left in the list.
    EXPECT_EQ(doe2->AddRule(TOrvRuleType::rtGistol2), nullptr);
    EXPECT_EQ(doe2->FindRule(TOrvRuleType::rtGistol2), nullptr);
}

TEST_F(SimProject, AnEngineWithoutItsClassGetsNoCalculation)
{
    SetCalculationFactory(TOrvCalculationType::ctEPlus, nullptr);
    TOrvProject project;
    // The engine is left out altogether, so a caller of Find has to be ready for null.
    EXPECT_EQ(project.Calculations().Count(), 2);
    EXPECT_EQ(project.Calculations().Find(TOrvCalculationType::ctEPlus), nullptr);
}

TEST_F(SimProject, ANewProjectStartsWithTheRunDefaults)
{
    TOrvProject project;
    EXPECT_EQ(project.TypeOf(), TOrvProjectType::ptNewConstruction);
    EXPECT_EQ(project.EstDemandMode(), 2);
    EXPECT_EQ(project.HrSimAnalysisMode(), 2);
    EXPECT_TRUE(project.EraseFiles());  // no test installation beside the tests
    EXPECT_TRUE(project.EraseBeforeFiles());
    EXPECT_TRUE(project.EraseDataFiles());
    EXPECT_FALSE(project.UseEquivalentRatio());
    EXPECT_EQ(project.InputFileMode(), 0);
    EXPECT_EQ(project.PathCAL(TOrvCalculationType::ctDOE2), QString());

    project.SetEraseDataFiles(false);
    // The getter answers true while either flag is on. It turns false below only when EraseFiles
    // is off too, after this one was already cleared.
    EXPECT_TRUE(project.EraseDataFiles());  // still on while run files are erased
    project.SetEraseFiles(false);
    EXPECT_FALSE(project.EraseDataFiles());
}

TEST_F(SimProject, EachEngineHasItsFolderUnderTheProgramAndDataFolders)
{
    TOrvProject project;
    project.SetPathEXE(QStringLiteral("/opt/prog"));
    project.SetPathDATA(QStringLiteral("/home/u/data/"));
    // A slash is added when the given folder has none. ctUndefined stands for the root folder
    // itself, and an engine adds its tag below it.
    EXPECT_EQ(project.PathCAL(TOrvCalculationType::ctUndefined), QStringLiteral("/opt/prog/"));
    EXPECT_EQ(project.PathCAL(TOrvCalculationType::ctDOE22), QStringLiteral("/opt/prog/DOE22/"));
    EXPECT_EQ(project.PathRES(TOrvCalculationType::ctUndefined), QStringLiteral("/home/u/data/"));
    EXPECT_EQ(project.PathRES(TOrvCalculationType::ctEPlus), QStringLiteral("/home/u/data/EPLUS/"));

    // A folder set for one engine replaces the derived one for that engine only; ctEPlus still
    // follows the program folder.
    project.SetPathCAL(TOrvCalculationType::ctDOE2, QStringLiteral("/srv/doe2"));
    EXPECT_EQ(project.PathCAL(TOrvCalculationType::ctDOE2), QStringLiteral("/srv/doe2/"));
    EXPECT_EQ(project.PathCAL(TOrvCalculationType::ctEPlus), QStringLiteral("/opt/prog/EPLUS/"));
}

TEST_F(SimProject, ValidityIsJudgedOnceOverTheEnabledCalculations)
{
    TOrvProject project;
    TOrvCustomCalculation* doe2 = project.Calculations().Find(TOrvCalculationType::ctDOE2);
    Recording(doe2)->Valid = false;
    // The invalid calculation is switched off before the first IsValid call, so the verdict is
    // reached without it.
    doe2->SetEnabled(false);
    EXPECT_FALSE(project.IsValidated());
    EXPECT_TRUE(project.IsValid());
    EXPECT_TRUE(project.IsValidated());

    // The calculation is still invalid and now counts again, but the first answer stands. Anything
    // that should affect validity must be settled before IsValid is first called.
    doe2->SetEnabled(true);
    EXPECT_TRUE(project.IsValid());  // kept for the life of the project

    // A second project is needed for the opposite case, since the first one no longer changes its
    // answer.
    TOrvProject other;
    Recording(other.Calculations().Find(TOrvCalculationType::ctDOE22))->Valid = false;
    EXPECT_FALSE(other.IsValid());
}

// A failed or stopped run of a disabled calculation says nothing of the
// list's run.
TEST_F(SimProject, TheListsRunStateIsThatOfItsEnabledCalculations)
{
    TOrvProject project;
    TOrvCalculations& list = project.Calculations();
    EXPECT_TRUE(list.GetRunOk());
    EXPECT_FALSE(list.GetRunStop());

    TOrvCustomCalculation* eplus = list.Find(TOrvCalculationType::ctEPlus);
    eplus->SetRunOK(false);
    eplus->SetRunStop(true);
    EXPECT_FALSE(list.GetRunOk());
    EXPECT_TRUE(list.GetRunStop());

    // The calculation keeps its failed and stopped state; the list merely stops counting it.
    eplus->SetEnabled(false);
    EXPECT_TRUE(list.GetRunOk());
    EXPECT_FALSE(list.GetRunStop());

    // With bit 0 alone the list is empty, and an empty list counts as valid, run without failure
    // and not stopped.
    TOrvProject none(0x01, DefaultRuleTypes);
    EXPECT_TRUE(none.Calculations().GetIsValid());
    EXPECT_TRUE(none.Calculations().GetRunOk());
    EXPECT_FALSE(none.Calculations().GetRunStop());
}

TEST_F(SimProject, ProgramVersionsHaveAnIndex)
{
    struct TCase
    {
        const char* Version;
        int Index;
    };
    // The index is looked up and not worked out from the number: 4.0 gives 5 and 5.0 gives 8. A
    // version that is not known gives 0, whether it lies below or above the known ones.
    const TCase cases[] = {{"2.7", 1}, {"4.0", 5}, {"5.0", 8}, {"2.1", 0}, {"6.0", 0}};
    for (const TCase& c : cases) {
        TOrvProject project;
        project.SetVersionString(QString::fromLatin1(c.Version));
        EXPECT_EQ(project.GetVersionIndex(), c.Index) << c.Version;
    }
}

TEST_F(SimProject, AReferenceCityBringsItsRegionAndThermalZone)
{
    struct TCase
    {
        TOrvReferenceCity City;
        TOrvRegions Region;
        const char* Zone;
        const char* Tag;
        const char* French;
        const char* English;
    };
    // An undefined city still belongs to Quebec; its region is written as x and its zone as ZT0.
    const TCase cases[] = {
        {TOrvReferenceCity::rcSchefferville, TOrvRegions::regionC, "ZT8", "QC-C.", "Québec-C", "Quebec-C"},
        {TOrvReferenceCity::rcMontreal, TOrvRegions::regionA, "ZT6", "QC-A.", "Québec-A", "Quebec-A"},
        {TOrvReferenceCity::rcSeptIles, TOrvRegions::regionB, "ZT7B", "QC-B.", "Québec-B", "Quebec-B"},
        {TOrvReferenceCity::rcUndefined, TOrvRegions::RegionNil, "ZT0", "QC-x.", "Québec-x", "Quebec-x"},
    };
    for (const TCase& c : cases) {
        TOrvProject project;
        project.SetReferenceCity(c.City);
        EXPECT_EQ(project.Province(), TOrvProvinces::pvQuebec);
        EXPECT_EQ(project.Region(), c.Region);
        EXPECT_EQ(project.GetThermalZoneName(), QString::fromLatin1(c.Zone));
        EXPECT_EQ(project.GetTagR(), QString::fromLatin1(c.Tag));
        // The name is made for the language in force at the time of the call, so switching the
        // global is enough and the city need not be set again.
        gCaptionLanguage = TOrvLanguage::lgFrench;
        EXPECT_EQ(project.GetRegionName(), QString::fromUtf8(c.French));
        gCaptionLanguage = TOrvLanguage::lgEnglish;
        EXPECT_EQ(project.GetRegionName(), QString::fromUtf8(c.English));
    }
    // Needs no project. The tag is built as above: province, hyphen, region and a closing dot.
    EXPECT_EQ(TOrvProject::GetProvinceRegionTag(TOrvProvinces::pvOntario, TOrvRegions::regionB1),
              QStringLiteral("ON-B1."));
}

TEST_F(SimProject, InitVarReadsTheAnnualEfficienciesAndLoadsTheSettings)
{
    // Items count from 0 and the efficiencies from 1, so the x in front only fills the unused
    // first place.
    VarLibrary().loadLib(TextLines("[==V.PROJECT==]\nEFF_COMB=x|1|0.8|0|0.75\n"));
    TOrvProject project;
    project.SetLanguage(TOrvLanguage::lgFrench);
    // Set to the other language on purpose, so that the check for French below proves InitVar
    // copied the project's own.
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    project.Calculations().Find(TOrvCalculationType::ctEPlus)->SetEnabled(false);
    project.InitVar();

    ASSERT_NE(VarBuilding(), nullptr);
    EXPECT_EQ(gCaptionLanguage, TOrvLanguage::lgFrench);
    EXPECT_DOUBLE_EQ(project.GetAnnualEfficiency(1), 1);
    EXPECT_DOUBLE_EQ(project.GetAnnualEfficiency(2), 0.8);
    EXPECT_DOUBLE_EQ(project.GetAnnualEfficiency(3), 1);  // 0 would void the billed propane
    EXPECT_DOUBLE_EQ(project.GetAnnualEfficiency(4), 0.75);
    std::vector<int> loaded;
    for (TOrvCustomCalculation* calculation : project.Calculations())
        loaded.push_back(Recording(calculation)->SettingsLoaded);
    // One load for each enabled calculation, in list order; the 0 in the middle is the disabled
    // ctEPlus.
    EXPECT_EQ(loaded, (std::vector<int>{1, 0, 1}));
}

TEST_F(SimProject, BilledConsumptionsCountInKwhThroughTheAnnualEfficiencies)
{
    TOrvProject project;
    project.SetBillingConsumption(1, 1000);
    project.SetBillingConsumption(2, 100);
    // Has no effect until the equivalent ratio is switched on further down, where the gas figure
    // is halved.
    project.SetAnnualEfficiency(2, 0.5);
    project.SetBillingConsumption(5, 7);  // no such energy: nothing stored
    // Energies are numbered from 1 but the heating values from 0, so gas, number 2, uses entry 1
    // and is divided by the electricity entry to give kWh.
    const double gasKwh = 100 * EnergyHeatingValues[1] / EnergyHeatingValues[0];
    EXPECT_DOUBLE_EQ(project.GetBillingEquivalentConsumption(2), gasKwh);
    // Number 12 asks for the total. The 7 given for number 5 is absent from it.
    EXPECT_DOUBLE_EQ(project.GetBillingEquivalentConsumption(12), 1000 + gasKwh);
    project.SetUseEquivalentRatio(true);
    EXPECT_DOUBLE_EQ(project.GetBillingEquivalentConsumption(2), gasKwh * 0.5);
    EXPECT_DOUBLE_EQ(project.GetBillingEquivalentConsumption(5), 0);

    project.ResetBillingConsumptions();
    EXPECT_DOUBLE_EQ(project.GetBillingEquivalentConsumption(12), 0);
}

TEST_F(SimProject, AFreedProjectPutsBackTheLookupDefaultsItFound)
{
    {
        TOrvProject controller(TOrvProjectType::ptExistingBuilding, DefaultCalculationTypes,
                               DefaultRuleTypes);
        // Changed after the controller was made, so that the temporary project finds a value other
        // than the default and has something to restore.
        LookupRuleType = TOrvRuleType::rtDovra;
        {
            // Making a project sets the global project type at once. The earlier values return
            // when it is destroyed, so nested projects must end in the reverse of the order they
            // were made in; the scopes here ensure that.
            TOrvProject temporary;
            EXPECT_EQ(gProjectType, TOrvProjectType::ptNewConstruction);
            LookupRuleType = TOrvRuleType::rtFile;
        }
        EXPECT_EQ(gProjectType, TOrvProjectType::ptExistingBuilding);
        EXPECT_EQ(LookupRuleType, TOrvRuleType::rtDovra);
    }
    // The values return to those found before the controller was made, which relies on earlier
    // tests having left both undefined.
    EXPECT_EQ(gProjectType, TOrvProjectType::ptUndefined);
    EXPECT_EQ(LookupRuleType, TOrvRuleType::rtUndefined);
}

TEST_F(SimProject, TheAzimuthReadsWithinOneTurn)
{
    TOrvProject project;
    // The angle is limited and not wrapped: 400 reads as 360 and not 40, and -725 as -360. Only
    // the first entry names std::pair, which fixes the list's type for the bare braces after it.
    for (auto [stored, read] : {std::pair{400.0, 360.0}, {-725.0, -360.0}, {90.0, 90.0}}) {
        project.SetAzimuth(stored);
        EXPECT_DOUBLE_EQ(project.Azimuth(), read) << stored;
    }
}

}  // namespace
