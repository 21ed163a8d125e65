/*
 * Exercises the base calculation class inside a project: run options given by marker files, folder
 * and file names, settings from the variable library, run period dates, report item names, and the
 * engine detected from an input text. The fixture installs the base class for three engines before
 * it makes its project, since a project builds its calculations while it is constructed. The later
 * tests make projects from an input text or file, where the detected engine decides which single
 * calculation exists. Factories, libraries and caption language are shared by the whole process,
 * so guards put them back after each test.
 */
#include "simulation/project/sim_calculation.h"

#include "framework/model/text_lines.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/calculation_type_detection.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// A plain function, so that its address can serve as the factory; the caller owns the calculation
// it returns.
std::unique_ptr<TOrvCustomCalculation> MakeBase()
{
    return std::make_unique<TOrvCustomCalculation>();
}

// Every engine gets the base class, before any project is made.
struct TBaseFactories
{
    TBaseFactories()
    {
        for (TOrvCalculationType type :
             {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus, TOrvCalculationType::ctDOE22})
            SetCalculationFactory(type, &MakeBase);
    }
};

class SimCalculation : public testing::Test
{
protected:
    SimCalculation()
    {
        Project.SetPathEXE(QStringLiteral("/opt/prog/"));
        Project.SetPathDATA(Data.path());
    }
    // Dereferences the result of Find without a check. That holds because a class is installed for
    // ctDOE2 and a default project includes that engine.
    TOrvCustomCalculation& Doe2() const { return *Project.Calculations().Find(TOrvCalculationType::ctDOE2); }
    // Leaves an empty file, whose name alone is the option. A failed ASSERT returns from Mark
    // only, so the calling test carries on and shows the missing marker in its own checks.
    void Mark(const QString& Name) const
    {
        QFile file(Data.path() + u'/' + Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Members are built in the order written and destroyed in reverse. Reset comes first so that
    // it acts after the project is gone, and Factories stands before Project, whose constructor
    // already needs the engine classes.
    test_support::TResetAtExit Reset{"simulation calculation factories", "simulation input files",
                                     "simulation variable files", "caption language"};
    TBaseFactories Factories;
    QTemporaryDir Data;
    TOrvProject Project;
};

// Each row starts from an empty folder and the same five settings, then reads its markers. Where a
// row holds both forms of an option, it shows which one wins.
TEST_F(SimCalculation, RunOptionMarkersSetTheProjectModes)
{
    struct TCase
    {
        const char* Name;
        std::vector<QString> Markers;
        // EraseBefore follows ERASB0 and not ERAS0: the rows with ERAS0 turn EraseFiles off and
        // leave EraseBefore on.
        bool EraseFiles, EraseBefore, NoSimulation;
        int HrSim, EstDemand;
    };
    // The project starts with erasing on, both modes 0 and simulation on.
    const TCase cases[] = {
        {"no marker: the two modes back to 2", {}, true, true, false, 2, 2},
        {"ERAS1 wins over ERAS0", {"fDOE2ERAS1", "fDOE2ERAS0"}, true, true, false, 2, 2},
        {"ERAS0 alone", {"fDOE2ERAS0"}, false, true, false, 2, 2},
        {"names in any case", {"FDOE2eras0", "fdoe2SIMFIC0"}, false, true, false, 0, 2},
        {"SIMFIC1 and ESTDEM1 win",
         {"fDOE2SIMFIC1", "fDOE2SIMFIC0", "fDOE2ESTDEM1", "fDOE2ESTDEM0"},
         true,
         true,
         false,
         1,
         1},
        {"ESTDEM0, ERASB0", {"fDOE2ESTDEM0", "fDOE2ERASB0"}, true, false, false, 2, 0},
        {"NOSIM wins over GOSIM", {"fDOE2NOSIM", "fDOE2GOSIM"}, true, true, true, 2, 2},
        {"another engine's markers", {"fEPLUSERAS0", "fEPLUSNOSIM"}, true, true, false, 2, 2},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        // One folder serves all rows, so the markers of the row before must go. removeRecursively
        // deletes the folder itself as well, hence the mkpath.
        QDir(Data.path()).removeRecursively();
        QDir().mkpath(Data.path());
        for (const QString& marker : test.Markers)
            Mark(marker);
        Project.SetEraseFiles(true);
        Project.SetEraseBeforeFiles(true);
        Project.SetNoSimulation(false);
        // The modes start at 0 so that a row without their markers shows them being moved to 2,
        // not merely left alone.
        Project.SetHrSimAnalysisMode(0);
        Project.SetEstDemandMode(0);
        Doe2().ReadRunOptions();
        EXPECT_EQ(Project.EraseFiles(), test.EraseFiles);
        EXPECT_EQ(Project.EraseBeforeFiles(), test.EraseBefore);
        EXPECT_EQ(Project.NoSimulation(), test.NoSimulation);
        EXPECT_EQ(Project.HrSimAnalysisMode(), test.HrSim);
        EXPECT_EQ(Project.EstDemandMode(), test.EstDemand);
    }
}

TEST_F(SimCalculation, RunFilesAreNamedFromTheProjectFolders)
{
    TOrvCustomCalculation& doe2 = Doe2();
    doe2.SetFileName(QStringLiteral("Moteur"));
    const QString data = Data.path() + u'/';
    EXPECT_EQ(doe2.PathExecute(), QStringLiteral("/opt/prog/DOE2/"));
    EXPECT_EQ(doe2.PathResults(), data + QStringLiteral("DOE2/"));
    EXPECT_EQ(doe2.IniFileName(), data + QStringLiteral("DOE2/Moteur.ini"));
    // This is the beginning of a name and not a whole one: with ERAS0 or NOSIM added, it gives the
    // markers written in the test above.
    EXPECT_EQ(doe2.ModifFileName(), data + QStringLiteral("fDOE2"));
    EXPECT_EQ(doe2.PathMET(), QStringLiteral("/opt/prog/DOE2/meteo/"));
    EXPECT_EQ(doe2.GetModifyFileName(0, QStringLiteral("R")), QStringLiteral("Moteur"));
    EXPECT_TRUE(doe2.RunGO());
    doe2.SetRunStop(true);
    EXPECT_FALSE(doe2.RunGO());
}

// All engines share one class here, so the differing captions and kinds can only come from the
// type each calculation was made for.
TEST_F(SimCalculation, EachTypeKnowsItsCaptionAndKind)
{
    const TOrvCustomCalculation& eplus = *Project.Calculations().Find(TOrvCalculationType::ctEPlus);
    EXPECT_EQ(eplus.Name(), QStringLiteral("Energy Plus"));
    EXPECT_TRUE(eplus.GetIsEplus());
    EXPECT_FALSE(eplus.GetIsDoe());
    EXPECT_TRUE(Project.Calculations().Find(TOrvCalculationType::ctDOE22)->GetIsDoe());
    EXPECT_EQ(eplus.TagSpace(), QStringLiteral("ZC"));
    EXPECT_EQ(eplus.TagZone(), QStringLiteral("ZC"));
}

TEST_F(SimCalculation, SettingsComeFromTheProjectVariables)
{
    // VERS_CALC and MET_EXT hold several items separated by exclamation marks. ctEPlus takes the
    // second of each, 9.0 and epw, while AUTO_SIZE is a single value.
    VarLibrary().loadLib(TextLines("[==V.PROJECT==]\n"
                                   "AUTO_SIZE=1.5\n"
                                   "VERS_CALC=2.1E!9.0!2.2-48r\n"
                                   "MET_EXT=bin!epw!bin\n"));
    // The variable files are made from the library text, so this call has to follow loadLib and
    // come before LoadSettings.
    InitGlobalVarFiles(TOrvLanguage::lgFrench);
    TOrvCustomCalculation& eplus = *Project.Calculations().Find(TOrvCalculationType::ctEPlus);
    eplus.LoadSettings();
    // Loading also reaches outside the calculation: the global engine type and the section prefix
    // of the shared input file now belong to ctEPlus.
    EXPECT_EQ(LookupCalculationType, TOrvCalculationType::ctEPlus);
    EXPECT_EQ(EngineInputFile().PrefixSection(), QStringLiteral("EP."));
    EXPECT_DOUBLE_EQ(eplus.MaxAutoSizing(), 1.5);
    EXPECT_EQ(eplus.ExtMet(), QStringLiteral("epw"));
    EXPECT_EQ(eplus.Version(), QStringLiteral("9.0"));
}

TEST_F(SimCalculation, APeriodHoldsA29FebruaryWhenItsDayCountSaysSo)
{
    struct TCase
    {
        int FirstYear, FirstMonth, FirstDay, LastYear, LastMonth, LastDay;
        bool Feb29;
    };
    // From 2011-03-01 to 2012-02-29 there are 366 days, with the leap day last. From 2012-03-01 to
    // 2013-02-28 there are 365 and no leap day, although the period starts in a leap year. The one
    // ending on 2012-02-28 stops a day short of it.
    const TCase cases[] = {
        {2012, 1, 1, 2012, 12, 31, true}, {2013, 3, 1, 2014, 2, 28, false}, {2011, 3, 1, 2012, 2, 29, true},
        {2012, 2, 29, 2013, 2, 28, true}, {2012, 3, 1, 2013, 2, 28, false}, {2012, 1, 1, 2012, 2, 28, false},
        {2011, 12, 1, 2012, 3, 1, true},
    };
    TOrvCustomCalculation& doe2 = Doe2();
    for (const TCase& test : cases) {
        // Index 0 holds the first day of the period and index 3 the last.
        doe2.SetRunPeriodDate(0, EncodeDate(test.FirstYear, test.FirstMonth, test.FirstDay));
        doe2.SetRunPeriodDate(3, EncodeDate(test.LastYear, test.LastMonth, test.LastDay));
        EXPECT_EQ(doe2.HaveFeb29(), test.Feb29)
            << test.FirstYear << '-' << test.FirstMonth << " to " << test.LastYear << '-' << test.LastMonth
            << '-' << test.LastDay;
    }
}

TEST_F(SimCalculation, RunPeriodDatesReadInParts)
{
    test_support::TGlobalScope language(gCaptionLanguage, TOrvLanguage::lgFrench);
    TOrvCustomCalculation& doe2 = Doe2();
    doe2.SetRunPeriodDate(0, EncodeDate(2011, 3, 1));
    doe2.SetRunPeriodDate(3, EncodeDate(2012, 2, 28));
    // The day name is English although the caption language is French.
    EXPECT_EQ(doe2.GetRunPeriodDayName(0), QStringLiteral("Tuesday"));
    // Part 1 of the date is the month, written without a leading zero.
    EXPECT_EQ(doe2.GetRunPeriodDatePart(0, 1), QStringLiteral("3"));
    EXPECT_EQ(doe2.GetRunPeriodYear(1), 2012);
    EXPECT_TRUE(doe2.HaveSplitYear());
    EXPECT_EQ(doe2.StartDate(), EncodeDate(2011, 3, 1));
    // Index 4 lies past the one used for the last day and reads as 0 instead of failing.
    EXPECT_EQ(doe2.GetRunPeriodDate(4), 0);
}

TEST_F(SimCalculation, HourlyItemsAreNamedByTheirReportWords)
{
    const TOrvCustomCalculation& doe2 = Doe2();
    EXPECT_EQ(doe2.GetEnergyItemName(1), QStringLiteral("PLANT|TOTAL|ELECTRIC|PLANT-1|ELECTRIC|LOAD"));
    EXPECT_EQ(doe2.GetEnergyItemName(3), QStringLiteral("END-USE|METER M2|FUEL|END-USE|METER M2|FUEL PA1"));
    EXPECT_EQ(doe2.GetEndUseItemName(8), QStringLiteral("END-USE|HEAT REJ|ELEC|END-USE|HEAT REJ|ELEC PA1"));
    // End uses 2 and 14 give a bare x in place of report words, so a caller must expect that value
    // among the names.
    EXPECT_EQ(doe2.GetEndUseItemName(2), QStringLiteral("x"));
    EXPECT_EQ(doe2.GetEndUseItemName(14), QStringLiteral("x"));
    EXPECT_EQ(doe2.GetHourlyItemName(4), QStringLiteral("GLOBAL|DRY BULB|TEMP"));
}

TEST(CalculationTypeDetection, TheFirstDecidingLineNamesTheEngine)
{
    struct TCase
    {
        const char* Text;
        TOrvCalculationType Type;
    };
    using enum TOrvCalculationType;
    // INPUT LOADS closed by two dots means ctDOE2, in any case and after blanks; without the dots,
    // or without LOADS, the line means ctDOE22. A leading exclamation mark, or Version or Building
    // with a comma, means ctEPlus. In the fifth row the INPUT line has already decided, so the
    // ctDOE2 line below it no longer counts.
    const TCase cases[] = {
        {"", ctUndefined},
        {"TITLE\n  \n", ctUndefined},
        {"\n  input loads ..\n", ctDOE2},
        {"INPUT LOADS $ comment\n", ctDOE22},
        {"INPUT ..\nINPUT LOADS ..\n", ctDOE22},
        {"  ! header\nINPUT LOADS ..\n", ctEPlus},
        {"Version,8.9;\n", ctEPlus},
        {"Building, x; !- Name\n", ctEPlus},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(DetectCalculationType(TextLines(test.Text)), test.Type) << test.Text;
}

TEST_F(SimCalculation, AnInputFileProjectRunsItsTextAlone)
{
    const TStringList lines = TextLines("INPUT LOADS ..\nEND ..\n");
    // The last argument goes with the mode: true gives 1 here, and false gives 2 for the project
    // below.
    TOrvProject modified(lines, TOrvReferenceCity::rcMontreal, true);
    EXPECT_EQ(modified.InputFileMode(), 1);
    ASSERT_EQ(modified.Calculations().Count(), 1);
    EXPECT_EQ(modified.Calculation(), modified.Calculations().Find(TOrvCalculationType::ctDOE2));
    EXPECT_EQ(modified.slInputFile().Lines(), lines.Lines());
    EXPECT_EQ(modified.Region(), TOrvRegions::regionA);
    EXPECT_FALSE(modified.CustomWeatherFile());

    TOrvProject unchanged(TextLines("Version,9;\n"), TOrvReferenceCity::rcUndefined, false);
    EXPECT_EQ(unchanged.InputFileMode(), 2);
    EXPECT_TRUE(unchanged.CustomWeatherFile());
    TOrvCustomCalculation* eplus = unchanged.Calculation();
    ASSERT_NE(eplus, nullptr);
    EXPECT_TRUE(eplus->CustomWeatherFile());
    unchanged.SetPathDATA(Data.path());
    // With a custom weather file the weather is looked for in the results folder, not in the meteo
    // folder under the program.
    EXPECT_EQ(eplus->PathMET(), eplus->PathResults());
}

// The input-file rule, which makes its proposed building.
class TFileRule : public TFakeRule
{
public:
    // FProposed receives this rule while the rule is still being constructed, and takes its
    // project from the calculation, which must therefore know its project already.
    explicit TFileRule(TOrvCustomCalculation& Calculation)
        : TFakeRule(static_cast<int>(TOrvRuleType::rtFile)),
          FProposed(Calculation.Project(), this, &Calculation)
    {
        // The pointer in the base refers to a member of this same object: the building lives
        // exactly as long as the rule, and a copied rule would still point into the one it was
        // copied from.
        Proposed = &FProposed;
    }

private:
    TStubBuilding FProposed;
};

std::unique_ptr<IOrvRule> MakeFileRule(TOrvCustomCalculation& Calculation)
{
    return std::make_unique<TFileRule>(Calculation);
}

TEST_F(SimCalculation, AnInputFileProjectRunsItsRulesProposedBuilding)
{
    // Declared before the project so that it is destroyed after it; the fixture's own guard does
    // not name the rule factories.
    test_support::TResetAtExit rules{"simulation rule factories"};
    // Has to come before the project is made, because the constructor adds the rules.
    SetRuleFactory(TOrvRuleType::rtFile, &MakeFileRule);
    TOrvProject project(TextLines("INPUT LOADS ..\n"), TOrvReferenceCity::rcQuebec, true);
    TOrvCustomCalculation* doe2 = project.Calculation();
    ASSERT_NE(doe2, nullptr);
    ASSERT_EQ(doe2->RuleCount(), 1);
    IOrvRule* rule = doe2->GetRule(0);
    ASSERT_NE(rule->Bproposed(), nullptr);
    // Project, calculation and rule are each asked in turn, and all must lead to the same rule and
    // to the building that rule owns.
    EXPECT_EQ(project.Rule(), rule);
    EXPECT_EQ(project.Building(), rule->Bproposed());
    EXPECT_EQ(doe2->Rule(), rule);
    EXPECT_EQ(doe2->Building(), rule->Bproposed());
    EXPECT_EQ(rule->Building(), rule->Bproposed());
}

TEST_F(SimCalculation, AnInputFileIsReadWhenItExists)
{
    const QString name = Data.path() + QStringLiteral("/run.idf");
    // The file does not exist yet, so its .idf ending alone does not name an engine.
    EXPECT_EQ(TOrvProject::FindCalculationType(name), TOrvCalculationType::ctUndefined);
    TOrvProject missing(name, TOrvReferenceCity::rcUndefined, false);
    EXPECT_EQ(missing.Calculations().Count(), 0);
    {
        // The inner block closes the file, which writes its text out before the project reads it.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("! written by hand\n");
    }
    EXPECT_EQ(TOrvProject::FindCalculationType(name), TOrvCalculationType::ctEPlus);
    TOrvProject given(name, TOrvReferenceCity::rcUndefined, false);
    // The line break at the end of the text does not add an empty second line.
    EXPECT_EQ(given.slInputFile().Count(), 1);
}

}  // namespace
