/*
 * Exercises how a project fills itself from its variable files, and how it writes its export and
 * its variable listing. The fixture installs factories for calculations and rules, points the
 * shared key/value editor at a pick-list file and gives the projects a temporary folder. Tests
 * write variable files there, then call LoadVar or InitVar and look at the project. A recording
 * rule shows what reaches the rules behind the calculations. The factories, the editor and the
 * libraries are process-wide, so Reset names them for each test.
 */
#include "framework/base/format_settings.h"
#include "framework/controls/value_list_editor.h"
#include "framework/model/text_lines.h"
#include "framework/model/var_list.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/support/model_doubles.h"
#include "simulation/project/billing_dates.h"
#include "simulation/project/design_days.h"
#include "simulation/project/info_nuv.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Keeps what it reads of the project variables and writes one export line.
class TSummaryRule : public TFakeRule
{
public:
    using TFakeRule::TFakeRule;
    // Overwrites instead of appending, so Read holds the last call's lines and stays empty if the
    // rule was never called.
    void LoadAddOnSavings(const TStringList& List) override { Read = List.Lines(); }
    void AddRunSummary(TStringList& Lines) const override
    {
        Lines.Add(QStringLiteral("summary ") + GetAbrev());
    }
    QStringList Read;
};

// Ignores the calculation it is made for. The 1 passed to the rule shows up as R1 in the summary
// line that the export test expects.
std::unique_ptr<IOrvRule> MakeSummaryRule(TOrvCustomCalculation&)
{
    return std::make_unique<TSummaryRule>(1);
}

std::unique_ptr<TOrvCustomCalculation> MakeBase()
{
    return std::make_unique<TOrvCustomCalculation>();
}

class ProjectVariables : public testing::Test
{
protected:
    ProjectVariables()
    {
        // The factories have to be in place before NewProject runs, as it looks up a calculation
        // right after constructing the project.
        for (TOrvCalculationType type : {TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus})
            SetCalculationFactory(type, &MakeBase);
        SetRuleFactory(TOrvRuleType::rtGistol, &MakeSummaryRule);
        // The pick lists in this file turn texts such as Restaurant or Gaz into the numbers the
        // tests expect.
        SharedKeyValueEditor().SetConfigFileName(
            QStringLiteral(ORV_TEST_FIXTURES "/simulation/project/project_variables.xml"));
        SetUserFormatSettings(EnglishUserFormatSettings());
    }

    // Puts a file into the temporary folder, byte for byte up to the text's terminating null. If
    // the open fails, ASSERT_TRUE returns from this helper only: the failure is recorded, but the
    // calling test goes on.
    void Write(const QString& Name, const char* Text) const
    {
        QFile file(QDir(Folder.path()).filePath(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Text);
    }

    // A project of two engines, the second one disabled, each with one rule.
    std::unique_ptr<TOrvProject> NewProject(TOrvProjectType Type) const
    {
        // 0x06 has two bits set, matching the two calculations, and 0x02 has one, matching the
        // single rule in each.
        auto project = std::make_unique<TOrvProject>(Type, 0x06, 0x02);
        // Both paths lead to the same folder, so a file made with Write is found whichever of the
        // two a loader uses. They are given with their closing slash.
        project->SetPathLIB(Folder.path() + u'/');
        project->SetPathDATA(Folder.path() + u'/');
        project->Calculations().Find(TOrvCalculationType::ctEPlus)->SetEnabled(false);
        return project;
    }

    // Find and GetRule are dereferenced unchecked, so the type must be one that NewProject sets
    // up. The cast is to a reference and throws std::bad_cast if the rule is not a TSummaryRule.
    static const TSummaryRule& RuleOf(TOrvProject& Project, TOrvCalculationType Type)
    {
        return dynamic_cast<const TSummaryRule&>(*Project.Calculations().Find(Type)->GetRule(0));
    }

    test_support::TResetAtExit Reset{"simulation calculation factories",
                                     "simulation rule factories",
                                     "simulation key/value editor",
                                     "simulation input files",
                                     "simulation variable files",
                                     "user format settings",
                                     "caption language"};
    // Declared after Reset and hence destroyed before it.
    QTemporaryDir Folder;
};

TEST_F(ProjectVariables, TheVariableFileSetsTheProjectByThePickLists)
{
    // The byte order mark must be skipped, or the first key would not read as DESC. It is a
    // literal of its own because a hex escape takes every hex digit that follows: joined to DESC,
    // the last one would swallow the D and the E.
    Write(QStringLiteral("varPROJ.txt"),
          "\xEF\xBB\xBF"
          "DESC=Épicerie\nVOC=Restaurant\nAZIMUTH=45.5\nSTUDY=1000\nCOSTS=2500.5\nTYPE=3\n"
          "PROVINCE=ON\nRATE=M\nRESO=Gaz\nCITY=Gatineau\nWCUST=Oui\nEDON=Auto\nERAS=Non\nERASB=0\n"
          "H1=12000\nDATE1=2\nDATE10=2012,1,15\nDATE11=2012,2,15\nDATE2=5\nDATE20=2012,1,20\n");
    Write(QStringLiteral("VARCALC.TXT"), "AOS10=5\n");
    Write(QStringLiteral("DDCH.txt"), "SizingPeriod:DesignDay,\n  Winter;\n");
    const auto project = NewProject(TOrvProjectType::ptExistingBuilding);
    // True beforehand, so that the false expected after loading can only come from ERAS=Non.
    project->SetEraseFiles(true);
    project->LoadVar();

    EXPECT_EQ(project->InfoNuv().Projet(), "Épicerie");
    EXPECT_EQ(project->BuildingVocation(), static_cast<TOrvBuildingVocation>(2));
    EXPECT_DOUBLE_EQ(project->Azimuth(), 45.5);
    EXPECT_DOUBLE_EQ(project->StudyCost(), 1000);
    EXPECT_DOUBLE_EQ(project->AllowedCosts(), 2500.5);
    EXPECT_EQ(project->BuildingCategory(), static_cast<TOrvBuildingCategory>(3));
    // Pick-list texts arrive as numbers: M gives rate 3, Gaz gives utility 2 and, further down,
    // Auto gives demand mode 2.
    EXPECT_EQ(project->TypeOfRate(), 3);
    EXPECT_EQ(project->ElectricUtility(), 2);
    // The city comes last: Quebec, with its region and zone, whatever the
    // province says.
    EXPECT_EQ(project->ReferenceCity(), static_cast<TOrvReferenceCity>(3));
    EXPECT_EQ(project->Province(), static_cast<TOrvProvinces>(5));
    EXPECT_EQ(project->Region(), TOrvProject::GetQuebecRegion(static_cast<TOrvReferenceCity>(3)));
    EXPECT_TRUE(project->CustomWeatherFile());
    EXPECT_EQ(project->EstDemandMode(), 2);
    EXPECT_EQ(project->HrSimAnalysisMode(), 0);  // a key without value
    EXPECT_FALSE(project->EraseFiles());
    EXPECT_FALSE(project->EraseBeforeFiles());
    EXPECT_TRUE(project->EraseDataFiles());

    EXPECT_DOUBLE_EQ(project->GetBillingConsumption(1), 12000);
    EXPECT_EQ(project->BillingDates().FindBillingDate(TOrvEnergyType::etElectricity)->NbDates(), 2);
    // DATE2 announces five dates but only DATE20 is present, so natural gas gets one.
    EXPECT_EQ(project->BillingDates().FindBillingDate(TOrvEnergyType::etNaturalGas)->NbDates(), 1);
    EXPECT_EQ(project->BillingDates().GetFirstDate(), EncodeDate(2012, 1, 15));

    // Without its own file the cooling mode takes the heating mode's lines.
    EXPECT_EQ(project->DesignDays().GetCustomValues(1).Lines(),
              project->DesignDays().GetCustomValues(0).Lines());
    EXPECT_EQ(project->DesignDays().GetCustomValues(0).Count(), 2);

    // The enabled calculation's rule reads the project's lines and the
    // calculations' own; the disabled one's reads nothing.
    const QStringList read = RuleOf(*project, TOrvCalculationType::ctDOE2).Read;
    EXPECT_TRUE(read.contains(QStringLiteral("DESC=Épicerie")));
    // The line of VARCALC.TXT comes after those of varPROJ.txt, so order matters here as well as
    // content.
    EXPECT_EQ(read.last(), "AOS10=5");
    EXPECT_TRUE(RuleOf(*project, TOrvCalculationType::ctEPlus).Read.isEmpty());
}

TEST_F(ProjectVariables, WithoutTheFilesTheKeysTakeTheirDefaults)
{
    const auto project = NewProject(TOrvProjectType::ptNewConstruction);
    project->SetEraseFiles(true);
    project->LoadVar();
    EXPECT_EQ(project->InfoNuv().Projet(), "");
    EXPECT_EQ(project->TypeOfRate(), 0);  // not in the pick list
    EXPECT_FALSE(project->CustomWeatherFile());
    EXPECT_FALSE(project->EraseFiles());  // an absent key reads as the list's first text
    EXPECT_TRUE(project->EraseBeforeFiles());
    EXPECT_FALSE(project->DesignDays().HaveCustomValues());
}

TEST_F(ProjectVariables, OnlyTheVariableFileModeReadsThemAtStart)
{
    Write(QStringLiteral("varPROJ.txt"), "DESC=Atelier\n");
    // Both modes run with the same file and the same library, so SetInitLoadNuv alone decides
    // whether DESC reaches the project.
    VarLibrary().loadLib(TextLines("[==V.PROJECT==]\nEFF_COMB=x|1|1|1|1\n"));
    for (const int mode : {0, 1}) {
        const auto project = NewProject(TOrvProjectType::ptNewConstruction);
        project->SetInitLoadNuv(mode);
        project->InitVar();
        EXPECT_EQ(project->InfoNuv().Projet(), mode > 0 ? "Atelier" : "") << mode;
    }
}

TEST_F(ProjectVariables, AnUnreadableConfigurationIsAnError)
{
    // Replaces the file name set by the fixture. Neither this call nor making the project is
    // expected to throw; the missing file shows when LoadVar needs the pick lists.
    SharedKeyValueEditor().SetConfigFileName(Folder.path() + QStringLiteral("/missing.xml"));
    const auto project = NewProject(TOrvProjectType::ptNewConstruction);
    EXPECT_THROW(project->LoadVar(), EValueListError);
}

TEST_F(ProjectVariables, TheExportOfAnExistingBuildingHasItsCostsAndBills)
{
    for (const TOrvProjectType type :
         {TOrvProjectType::ptExistingBuilding, TOrvProjectType::ptNewConstruction}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto project = NewProject(type);
        project->SetTypeOfRate(3);
        // Both project types get the same amounts, so the blanks expected for new construction
        // come from the type and not from absent data.
        project->SetAllowedCosts(2500.5);
        project->SetBillingConsumption(1, 12000);
        project->SetBillingConsumption(4, 300.25);
        TStringList lines;
        project->ExportValues(lines);
        // Without a caption table the captions are empty.
        ASSERT_EQ(lines.Count(), 25);
        EXPECT_EQ(lines[0], "-Export\t102");
        EXPECT_EQ(lines[15], "\t" + ProjectTypeText(type));
        EXPECT_EQ(lines[16], "\t3");
        const QStringList costs = type == TOrvProjectType::ptExistingBuilding
                                      ? QStringList{" [$]\t2500.50\t",
                                                    "",
                                                    " Electricité [kWh]\t12000.00\t",
                                                    " GazNaturel [m³]\t\t",
                                                    " Propane [L]\t\t",
                                                    " Mazout [L]\t300.25\t"}
                                      : QStringList{"", "", "", "", "", ""};
        EXPECT_EQ(lines.Lines().mid(17, 6), costs);
        EXPECT_EQ(lines[23], "");
        EXPECT_EQ(lines[24], "summary R1");  // the enabled calculation's rule only
    }
}

TEST_F(ProjectVariables, TheListingEndsWithTheProjectsParts)
{
    const auto project = NewProject(TOrvProjectType::ptExistingBuilding);
    project->SetTypeOfRate(3);
    TOrvvarList sl;
    project->Vlist(sl);
    const QString text = sl.Lines().join(u'\n');
    for (const char* key : {"TypeOfRate", "PathCAL[DOE2]", "BillingEnergyConsumption - Mazout",
                            "NoSimulation", "TOrvinfoNuv", "TOrvDesignDays", "RunStop"})
        EXPECT_TRUE(text.contains(QLatin1String(key))) << key;
    // indexOf gives -1 for a text that is absent, which would pass as smaller; the loop above
    // rules that out, since its keys include the four names compared here.
    EXPECT_LT(text.indexOf(u"TypeOfRate"), text.indexOf(u"TOrvinfoNuv"));
    EXPECT_LT(text.indexOf(u"TOrvDesignDays"), text.indexOf(u"RunStop"));
}

}  // namespace
