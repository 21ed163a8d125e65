/*
 * Runs a building with doubles in place of the project, rule and calculation, and checks the
 * files, messages and state it leaves. Execute makes the building current for those three and
 * calls the input and results steps, which TRunBuilding overrides to log themselves and to save
 * the run files. The run information goes to Moteur1.ini, and a second building with the same
 * number reads it back. Tests work in a temporary folder, but the engine input file is global, so
 * TearDown releases it.
 */
#include "simulation/model/custom_building.h"

#include "simulation/model/global_input_files.h"
#include "simulation/model/input_file_journal.h"
#include "simulation/model/results_faces.h"
#include "support/model_doubles.h"

#include "framework/base/format_settings.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Sorted, because the tests compare the whole folder with a list in a fixed order. Subfolders are
// left out.
QStringList Files(const QString& Folder)
{
    QStringList names = QDir(Folder).entryList(QDir::Files);
    names.sort();
    return names;
}

QStringList ReadLines(const QString& FileName)
{
    TStringList lines;
    lines.LoadFromFile(FileName);
    return lines.Lines();
}

void WriteFile(const QString& FileName, const QString& Text)
{
    TStringList lines;
    lines.SetText(Text);
    lines.SaveToFile(FileName);
}

// Hourly reports that keep the requests they are given.
class TRecordingHourlyReports : public IOrvHourlyReports
{
public:
    void Add(const QString& Line) override { Requests << Line; }
    QString Tag() const override { return QStringLiteral("HR"); }
    void Load() override { Calls << "load"; }
    int NbResults() const override { return Results; }
    void Execute() override { Calls << "execute"; }
    bool GetHaveItems(int Section) const override { return Sections.contains(Section); }
    QString GetResultsFilename(int Kind) const override { return ResultFiles.value(Kind); }
    void AddResultsInfo(TStringList&) const override {}
    void AddDates() override { Calls << "dates"; }
    void Vlist(TOrvvarList&) override {}

    QStringList Requests;
    QList<int> Sections;
    QStringList ResultFiles;
    // Refers to the project's log, so the project must outlive the reports. Tests read and clear
    // the calls there.
    QStringList& Calls;
    int Results = 0;

    explicit TRecordingHourlyReports(QStringList& Log) : Calls(Log) {}
};

// A project that gives its buildings recording hourly reports.
class TReportingProject : public TFakeProject
{
public:
    std::unique_ptr<IOrvHourlyReports> NewHourlyReports(TOrvCustomBuilding*) const override
    {
        return std::make_unique<TRecordingHourlyReports>(Log);
    }
    // Mutable because the const factory above hands it out for writing.
    mutable QStringList Log;
};

// A building whose run steps say what they did, whose step one can fail
// and whose spaces and systems are what the run information gives them.
class TRunBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;

    void ExecuteInput() override
    {
        // Logged before the throw, so a failed step still shows that it was started.
        Log << "input";
        if (InputFails)
            throw EOrvException(QStringLiteral("échec"));
    }
    void ExecuteResults() override
    {
        Log << "results";
        SaveRunFiles(false);
    }
    int CurrentYear() const override { return 2031; }
    // Index 0 is heating and 1 cooling; at() throws for another mode.
    double GetOverLoadedHours(int Mode) const override { return OverLoaded.at(size_t(Mode)); }
    double GetComputedArea() const override { return ComputedArea; }

    QStringList Log;
    bool InputFails = false;
    std::array<double, 2> OverLoaded{};
    double ComputedArea = 0;
    TOrvRunInfo Parts;
    // Stays empty until the load step is called, which tells a refused load from one that brought
    // an empty record.
    std::optional<TOrvRunInfo> Loaded;
    int Clears = 0;

protected:
    void SaveRunInfoParts(TOrvRunInfo& Info) const override
    {
        Info.SpaceNames = Parts.SpaceNames;
        Info.Systems = Parts.Systems;
    }
    void ClearRunInfoParts() override { ++Clears; }
    void LoadRunInfoParts(const TOrvRunInfo& Info) override { Loaded = Info; }
};

class BuildingRun : public ::testing::Test
{
protected:
    BuildingRun() : building(&project, &rule, &calculation)
    {
        // Names are appended directly to both paths. The results folder therefore ends with a
        // slash, while the f of the other one becomes the start of a file name, as in fHR.txt.
        calculation.ResultsFolder = folder.path() + u'/';
        calculation.ModifFolder = folder.path() + QStringLiteral("/f");
        calculation.SetRunOK(true);
        building.SetRefNo(1);
        building.SetTypeOf(TOrvBuildingType::buReference);
        building.SetIdex(0);
        rule.RunInfo = QStringLiteral("R1 | Référence | LOAD");
    }
    void TearDown() override { FreeGlobalInputFiles(); }

    QString IniFile() const { return folder.path() + QStringLiteral("/Moteur1.ini"); }
    TRecordingHourlyReports& Reports()
    {
        // The cast is unchecked and holds because the project above makes no other kind of
        // reports.
        return static_cast<TRecordingHourlyReports&>(*building.HourlyReports());
    }

    // First member, so the folder is removed after the building and the others are destroyed.
    QTemporaryDir folder;
    TReportingProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation{TOrvCalculationType::ctEPlus};
    TRunBuilding building;
};

TEST_F(BuildingRun, RunsItsStepsAndLeavesItsRunInformation)
{
    TRunBuilding other(&project, &rule, &calculation);
    building.SetOtherBuilding(&other);
    building.Execute();
    // Input must come before results. The project's log then shows that the hourly reports were
    // given their dates in the same run.
    EXPECT_EQ(building.Log, QStringList({"input", "results"}));
    EXPECT_EQ(project.Log, QStringList({"dates"}));
    EXPECT_EQ(rule.Building(), &building);
    EXPECT_EQ(rule.OtherBuilding(), &other);
    EXPECT_EQ(calculation.Building, &building);
    EXPECT_EQ(project.CurrentBuilding, &building);
    EXPECT_EQ(calculation.InputFileStarts, 1);
    EXPECT_TRUE(building.RunOK());
    EXPECT_TRUE(QFile::exists(IniFile()));
}

TEST_F(BuildingRun, DoesNothingOnceTheCalculationHasFailed)
{
    calculation.SetRunOK(false);
    building.Execute();
    EXPECT_TRUE(building.Log.isEmpty());
    EXPECT_EQ(rule.Building(), nullptr);
    EXPECT_FALSE(QFile::exists(IniFile()));
}

TEST_F(BuildingRun, AFailingStepStillLeavesTheRunInformationAndPassesOn)
{
    // The exception leaves Execute, yet the .ini file must be written by then. The results step is
    // skipped, so the log stops at input.
    building.InputFails = true;
    EXPECT_THROW(building.Execute(), EOrvException);
    EXPECT_EQ(building.Log, QStringList({"input"}));
    EXPECT_TRUE(QFile::exists(IniFile()));
}

TEST_F(BuildingRun, AnErrorQuotesTheRunAndStopsIt)
{
    // A warning leaves the run going, while an error ends it and puts the rule's run text in front
    // of its own.
    building.AddRunWarning(QStringLiteral("w"));
    EXPECT_TRUE(calculation.RunOK());
    building.AddRunError(QStringLiteral("x"));
    EXPECT_FALSE(calculation.RunOK());
    EXPECT_EQ(calculation.RunError(), QStringLiteral("R1 | Référence | LOAD : x"));
    ASSERT_EQ(building.Errors().Count(), 1);
    EXPECT_EQ(building.Errors().Code(0), 100060);
    ASSERT_EQ(building.Warnings().Count(), 1);
    EXPECT_EQ(building.Warnings().Code(0), 200400);

    QStringList params;
    // Installed after the first error, so params holds just the second one. The message gets the
    // quoted text as its ErrorCode parameter.
    project.Handler = [&](TOrvMsgValidationList*, int, const QString& ValChamp, const QString& XMLID,
                          QString& Text) {
        params << ValChamp;
        Text = XMLID;
    };
    building.AddRunError(QStringLiteral("y"));
    EXPECT_EQ(params, QStringList{"ErrorCode=R1 | Référence | LOAD : y"});
}

TEST_F(BuildingRun, ErasingProjectsKeepOnlyTheRunInformation)
{
    calculation.slInput().SetText("INPUT");
    // The same run is made twice in one folder: the first leaves the .ini file alone, the second
    // also keeps the three engine texts.
    project.Erase = true;
    building.Execute();
    EXPECT_EQ(Files(folder.path()), QStringList{"Moteur1.ini"});

    project.Erase = false;
    building.Execute();
    EXPECT_EQ(Files(folder.path()),
              QStringList({"Moteur1.bdl", "Moteur1.ini", "Moteur1.inp", "Moteur1.sim"}));
    EXPECT_EQ(ReadLines(folder.path() + QStringLiteral("/Moteur1.inp")), QStringList{"INPUT"});
}

TEST_F(BuildingRun, DoeTwoOneTextsAreTheBuildingsFollowedByTheCalculations)
{
    TFakeCalculation doe2(TOrvCalculationType::ctDOE2);
    doe2.ResultsFolder = calculation.ResultsFolder;
    TRunBuilding b(&project, &rule, &doe2);
    b.SetRefNo(1);
    b.SetIdex(0);
    project.Erase = false;
    // This building has no type set, so its tag ends in x instead of REF. What stands before the
    // equals sign is kept.
    b.slInput().SetText("TITLE LINE-4 = old\nOWN");
    doe2.slInput().SetText("CALC");
    doe2.slInterm().SetText("BDL");
    b.SaveRunFiles(false);
    const QString base = folder.path() + QStringLiteral("/Moteur1");
    EXPECT_EQ(ReadLines(base + ".inp"), QStringList({"TITLE LINE-4 = *R1-NC-x*", "OWN", "CALC"}));
    EXPECT_EQ(ReadLines(base + ".bdl"), QStringList({"BDL"}));

    // Reloading makes the building's texts copies of the calculation's first.
    b.SaveRunFiles(true);
    EXPECT_EQ(b.slInterm().Lines(), QStringList({"BDL"}));
    // The first BDL is the building's new copy and the second the calculation's, since writing
    // still puts one after the other.
    EXPECT_EQ(ReadLines(base + ".bdl"), QStringList({"BDL", "BDL"}));
}

TEST_F(BuildingRun, TheFourthTitleLineCarriesTheTag)
{
    struct TCase
    {
        const char* Text;
        QStringList Lines;
    };
    // The first case shows that just the first matching line changes, the second that a line
    // without an equals sign is left alone, and the third that no line is added.
    const TCase cases[] = {
        {"A\nLINE-4 = old\nLINE-4 = second", {"A", "LINE-4 = *R1-NC-REF*", "LINE-4 = second"}},
        {"LINE-4 old", {"LINE-4 old"}},
        {"nothing", {"nothing"}},
    };
    for (const TCase& c : cases) {
        building.slInput().SetText(c.Text);
        building.SetTitleLine4();
        EXPECT_EQ(building.slInput().Lines(), c.Lines) << c.Text;
    }
}

TEST_F(BuildingRun, AutosizeModesChooseTheSectionsAndTheFileName)
{
    struct TCase
    {
        int Mode;
        bool Loads, Systems, Plant;
        const char* FileName;
    };
    // Mode 0 sizes loads and systems, 1 and 2 systems and plant, 3 the plant alone, and -1 is a
    // run without autosizing. The mode is the last digit of the file name, so mode 2 gives
    // AutoSize12.
    const TCase cases[] = {
        {0, true, true, false, "AutoSize10"}, {1, false, true, true, "AutoSize11"},
        {2, false, true, true, "AutoSize12"}, {3, false, false, true, "AutoSize13"},
        {-1, false, false, false, "Moteur1"},
    };
    for (const TCase& c : cases) {
        building.SetAutoSizeMode(c.Mode);
        EXPECT_EQ(building.AutoSize(TOrvDoe2SectionType::dstLOADS), c.Loads) << c.Mode;
        EXPECT_EQ(building.AutoSize(TOrvDoe2SectionType::dstSYSTEMS), c.Systems) << c.Mode;
        EXPECT_EQ(building.AutoSize(TOrvDoe2SectionType::dstPLANT), c.Plant) << c.Mode;
        EXPECT_FALSE(building.AutoSize(TOrvDoe2SectionType::dstECONOMICS));
        EXPECT_EQ(building.GetFileName(), calculation.ResultsFolder + QLatin1String(c.FileName));
        EXPECT_EQ(EngineInputFile().FileName(), building.GetFileName() + QStringLiteral(".inp"));
    }
    // The last case left the mode at -1, so these are the normal names, without the folder and
    // then with it.
    EXPECT_EQ(building.FileName0(), QStringLiteral("Moteur1"));
    EXPECT_EQ(building.FileName2(), calculation.ResultsFolder + QStringLiteral("Moteur1"));
    EXPECT_EQ(building.PathCAL(), QStringLiteral("/engine/"));
}

TEST_F(BuildingRun, TheResultsFolderIsTakenOnceAndKept)
{
    // This first call takes the folder, so it has to come before the change below.
    EXPECT_EQ(building.PathRES(), calculation.ResultsFolder);
    calculation.ResultsFolder = QStringLiteral("/elsewhere/");
    EXPECT_EQ(building.PathRES(), folder.path() + u'/');
}

TEST_F(BuildingRun, HeaderStepsWriteTheirKeys)
{
    rule.Mode = TOrvProjectBuildingType::pNCref;
    // Must exist before the steps run, as it records what they write to the global engine input
    // file. The order of the entries is compared too.
    TOrvInputFileJournal journal(EngineInputFile());
    building.ExecuteTitle();
    building.ExecuteRule();
    EXPECT_EQ(journal.Entries(), QStringList({"value COPYRIGHT= 2031", "value L1=Bureaux", "value L2=vm841",
                                              "value L3=Projet", "value L4=R1-NC-REF", "value L5=21.0",
                                              "value MODE=NCref", "value RULE=R1", "value NSEP=-"}));
}

TEST_F(BuildingRun, RunPeriodsGiveEachDateAndItsParts)
{
    TOrvInputFileJournal journal(EngineInputFile());
    building.ExecuteRunPeriods();
    const QStringList entries = journal.Entries();
    // Four dates with five keys each, then three values and the closing section: 24 entries.
    ASSERT_EQ(entries.size(), 4 * 5 + 3 + 1);
    EXPECT_EQ(entries.mid(0, 5), QStringList({"value DAT0=2026-01-01", "value DAT0_D=1", "value DAT0_M=1",
                                              "value DAT0_Y=2026", "value DAT0_J=Jour0"}));
    EXPECT_EQ(entries.mid(20),
              QStringList({"value DAT_SPLIT=0", "value AZIMUTH=0", "value PNAME=Projet", "section HEAD.2"}));
}

TEST_F(BuildingRun, ConstructionsCarryTheSuffixNumberOrTheIndex)
{
    TOrvInputFileJournal journal(EngineInputFile());
    building.ExecuteConstruction(QStringLiteral("EW-N"), 2);
    EXPECT_EQ(journal.Entries(),
              QStringList({"value CONST_1=CST-EW-N.2", "value CONST_1_LAY=LAY-EW-N.2", "section CONST1"}));
    // With -1 the building picks the suffix itself. The test does not fix its value, just that the
    // prefix stays and that the 2 of the first call is not used again.
    building.ExecuteConstruction(QStringLiteral("EW-N"), -1);
    const QString suffix = EngineInputFile().ListVal.Values(QStringLiteral("CONST_1"));
    EXPECT_TRUE(suffix.startsWith(QStringLiteral("CST-EW-N."))) << suffix.toStdString();
    EXPECT_NE(suffix, QStringLiteral("CST-EW-N.2"));
}

TEST_F(BuildingRun, HourlyReportsAreAskedFromTheLibraryTheFilesAndTheList)
{
    VarLibrary().loadLib(TStringList(QStringList{"[==V.HR.F==]", "LIB1", "LIB2"}));
    // The files are fHR.txt for all, fHR1.txt for the rule and fHR10.txt for the building. They
    // are read in that order, before the caller's own list.
    const QString base = calculation.ModifFolder + QStringLiteral("HR");
    WriteFile(base + QStringLiteral(".txt"), QStringLiteral("ALL"));
    WriteFile(base + QStringLiteral("1.txt"), QStringLiteral("RULE"));
    WriteFile(base + QStringLiteral("10.txt"), QStringLiteral("BUILDING"));
    TStringList list;
    list.SetText(QStringLiteral("OWN"));

    building.SetHourlyReports(list);
    EXPECT_EQ(Reports().Requests, QStringList({"ALL", "RULE", "BUILDING", "OWN"}));

    // The same reports object serves both calls, so its requests are cleared. With DoHrReports
    // set, the lines of the caption library come first.
    Reports().Requests.clear();
    rule.DoHrReports = true;
    building.SetHourlyReports();
    EXPECT_EQ(Reports().Requests, QStringList({"LIB1", "LIB2", "ALL", "RULE", "BUILDING"}));
}

TEST_F(BuildingRun, DeletesTheFilesNamedAfterTheBuildingOnly)
{
    // Names are matched by their start and without regard to case: Moteur12.sim goes as well,
    // since it begins with Moteur1, while Moteur2.inp stays. The folder Moteur1.d matches too but
    // is not a file.
    for (const char* name : {"Moteur1.inp", "moteur1.ini", "Moteur12.sim", "Moteur2.inp"})
        WriteFile(folder.filePath(QLatin1String(name)), QStringLiteral("x"));
    QDir(folder.path()).mkdir(QStringLiteral("Moteur1.d"));
    building.DeleteResultFiles();
    EXPECT_EQ(Files(folder.path()), QStringList{"Moteur2.inp"});
    EXPECT_TRUE(QDir(folder.path()).exists(QStringLiteral("Moteur1.d")));
}

TEST_F(BuildingRun, ReloadsWhatTheRunInformationKept)
{
    building.ExitSigns().SetConsumption(876);
    building.CookingSimulation().SetPower(1, 0, 300);
    building.Parts.SpaceNames = QStringList{"Bureaux"};
    building.Parts.Systems = {{1, 4, "SYS-1"}};
    // An .ini entry holds one line, so A, an empty line and B are joined to "A. B", and the text
    // comes back in that form.
    building.Warnings().AddText(QStringLiteral("A\n\nB"));
    building.ExecuteInfo();
    EXPECT_TRUE(ReadLines(IniFile()).contains(QStringLiteral("WA0=A. B")));

    TRunBuilding reloaded(&project, &rule, &calculation);
    reloaded.SetRefNo(1);
    // Loading must replace this warning and not add to it.
    reloaded.Warnings().AddText(QStringLiteral("old"));
    QString message;
    EXPECT_EQ(reloaded.Load(message), 0);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(reloaded.GetEnabled());
    EXPECT_EQ(reloaded.ExitSigns().Consumption(), 876);
    EXPECT_EQ(reloaded.CookingSimulation().Power(1, 0), 300);
    ASSERT_TRUE(reloaded.Loaded);
    EXPECT_EQ(reloaded.Loaded->SpaceNames, QStringList{"Bureaux"});
    EXPECT_EQ(reloaded.Loaded->Systems, building.Parts.Systems);
    EXPECT_EQ(reloaded.Warnings().Lines(), QStringList{"A. B"});
    EXPECT_EQ(reloaded.Errors().Count(), 0);
}

TEST_F(BuildingRun, TheRunInformationMovesBetweenLocales)
{
    {
        // The inner scope ends before the reload, so the file is written under the French format
        // and read under the English one. This works because the file keeps a decimal point, as in
        // P0=876.25, whatever the user's format.
        TUserFormatSettingsScope french(FrenchUserFormatSettings());
        building.ExitSigns().SetConsumption(876.25);
        building.CookingSimulation().SetPower(1, 0, 1234.5);
        building.ExecuteInfo();
    }
    EXPECT_TRUE(ReadLines(IniFile()).contains(QStringLiteral("P0=876.25")));
    TUserFormatSettingsScope english(EnglishUserFormatSettings());
    TRunBuilding reloaded(&project, &rule, &calculation);
    reloaded.SetRefNo(1);
    QString message;
    ASSERT_EQ(reloaded.Load(message), 0);
    EXPECT_EQ(reloaded.ExitSigns().Consumption(), 876.25);
    // The fraction of 1234.5 is not kept: this power comes back as a whole number, unlike the
    // consumption of the exit signs.
    EXPECT_EQ(reloaded.CookingSimulation().Power(1, 0), 1234);
}

TEST_F(BuildingRun, OlderCookingPowerGoesToTheCookingSimulationToo)
{
    // P2 is the older key for the cooking power. It is converted on reading, 10 times 3412.969
    // giving 34129.69, and must reach both the simulation and the record passed to
    // LoadRunInfoParts.
    WriteFile(IniFile(), QStringLiteral("P0=1\nP2=10"));
    building.LoadInfo();
    EXPECT_NEAR(building.CookingSimulation().Power(1, 0), 34129.69, 1e-6);
    EXPECT_NEAR(building.Loaded->CookingPower[0], 34129.69, 1e-6);
    EXPECT_EQ(building.ExitSigns().Consumption(), 1);
}

TEST_F(BuildingRun, AMissingRunInformationLeavesTheBuildingDisabled)
{
    QString message, name;
    // The last argument asks for a check that the file exists. On failure the name still comes
    // back, with its folder but without an extension.
    EXPECT_EQ(building.Load(QString(), QString(), message, name, true), -1);
    EXPECT_EQ(name, folder.path() + QStringLiteral("/Moteur1"));
    EXPECT_EQ(message, name + QStringLiteral(".ini ???"));
    EXPECT_FALSE(building.GetEnabled());

    // A given folder becomes the project's results folder.
    EXPECT_EQ(building.Load(QStringLiteral("/other"), message), -1);
    EXPECT_EQ(project.PathRES, QStringLiteral("/other"));

    // Without the check, the file is not looked at.
    EXPECT_EQ(building.LoadFile(folder.filePath(QStringLiteral("x.ini"))), 0);
    EXPECT_TRUE(building.GetEnabled());
}

TEST_F(BuildingRun, AHostileCountMakesNothingAndSaysWhy)
{
    building.Warnings().AddText(QStringLiteral("kept"));
    // ZN announces two billion entries where the file has one, Z0. The load must be refused as a
    // whole: P0=5 stands ahead of the count, yet the consumption stays 0.
    WriteFile(IniFile(), QStringLiteral("P0=5\nZN=2000000000\nZ0=A"));
    QString message;
    EXPECT_EQ(building.Load(message), -1);
    EXPECT_TRUE(message.contains(IniFile())) << message.toStdString();
    EXPECT_FALSE(building.GetEnabled());
    EXPECT_FALSE(building.Loaded);
    EXPECT_EQ(building.ExitSigns().Consumption(), 0);
}

TEST_F(BuildingRun, ReloadedResultsLoadTheReportsWhenNoneWereKept)
{
    building.ComputedArea = 500;
    building.LoadResults();
    // The reloaded spaces take the engine's area, and the project theirs.
    EXPECT_EQ(building.Area(), 500);
    EXPECT_EQ(project.BuildingArea(), 500);
    EXPECT_EQ(calculation.InfoLoads, 1);
    // The reports hold no results yet, so they are executed after loading. Once Results is 3,
    // loading is enough.
    EXPECT_EQ(project.Log, QStringList({"load", "execute"}));
    project.Log.clear();
    Reports().Results = 3;
    building.LoadResults();
    EXPECT_EQ(project.Log, QStringList({"load"}));
    EXPECT_TRUE(building.GetEnabled());
}

TEST_F(BuildingRun, ACoolingOverloadWarnsWithItsWholeHours)
{
    struct TCase
    {
        double Heating, Cooling;
        QStringList Parameters;
    };
    // The limit of 100 hours is included, and 99.9 stays below it. The message drops the fraction,
    // so 150.7 gives 150. Heating does not count: its 500 hours bring no warning.
    const TCase cases[] = {
        {0, 150.7, {"NbHours=150"}},
        {0, 100, {"NbHours=100"}},
        {0, 99.9, {}},
        {500, 0, {}},
    };
    QStringList params;
    project.Handler = [&](TOrvMsgValidationList*, int, const QString& ValChamp, const QString&,
                          QString& Text) {
        params << ValChamp;
        Text = ValChamp;
    };
    for (const TCase& c : cases) {
        params.clear();
        // Warnings would pile up over the cases, and the count below is for one case.
        building.Warnings().Clear();
        building.OverLoaded = {c.Heating, c.Cooling};
        // An overload is reported but does not make the results invalid.
        EXPECT_TRUE(building.ValidPostProcessing()) << c.Cooling;
        EXPECT_EQ(params, c.Parameters) << c.Cooling;
        EXPECT_EQ(building.Warnings().Count(), int(c.Parameters.size())) << c.Cooling;
        if (!c.Parameters.isEmpty()) {
            EXPECT_EQ(building.Warnings().Code(0), 200004);
        }
        EXPECT_EQ(building.Errors().Count(), 0);
    }
}

TEST_F(BuildingRun, HourlyReportsTellTheirSectionsAndResults)
{
    Reports().Sections = {1};
    EXPECT_TRUE(building.DoHourlyReport(TOrvDoe2SectionType::dstSYSTEMS));
    EXPECT_FALSE(building.DoHourlyReport(TOrvDoe2SectionType::dstLOADS));

    // Three stages follow: no names, names without files, then one file on disk. It is the second
    // of the two names that gets a file, so the check has to look beyond the first.
    EXPECT_FALSE(building.HasHourlyReportsResults());
    const QString second = folder.filePath(QStringLiteral("hr2.csv"));
    Reports().ResultFiles = QStringList{folder.filePath(QStringLiteral("hr1.csv")), second};
    EXPECT_FALSE(building.HasHourlyReportsResults());
    WriteFile(second, QStringLiteral("x"));
    EXPECT_TRUE(building.HasHourlyReportsResults());
}

}  // namespace
