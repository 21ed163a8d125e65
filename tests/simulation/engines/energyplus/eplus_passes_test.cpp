// An EnergyPlus building's sizing and final passes, each written over the
// example library and run in its two steps against the stand-in engine.
#include "eplus_engine_fixture.h"

#include "simulation/engines/energyplus/eplus_extractor.h"

#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/thermal_space.h"

#include <QFileInfo>

namespace
{

// Drives a building through its engine passes and judges each by the files it leaves, the run's
// status and the end messages received. The constructor loads the engine library, binds the
// building and collects every end message in Ends. RunPass then runs a single pass, and the tests
// find its files from the name the building holds afterwards. The derived fixture adds the
// variable library and goes through the building's own input and results steps instead.
class EplusPasses : public TEplusEngineRun
{
protected:
    EplusPasses()
    {
        QFile library(QStringLiteral(ORV_TEST_FIXTURES "/../../data/epluslib.txt"));
        // Not an ASSERT, because GoogleTest's fatal checks cannot be used in a constructor.
        EXPECT_TRUE(library.open(QIODevice::ReadOnly));
        EngineInputFile().AddLib(library, QStringLiteral("EP."));
        Bind(Service(), QByteArray());
        Project->SetOnCalcRunEnd([this](TOrvCustomCalculation*, const QString& Msg) { Ends << Msg; });
    }
    // Pass 0 under a sizing mode, pass 1 after it, as the building's run
    // does.
    void RunPass(int Pass)
    {
        // The mode is set before the input is started and written: 2 for the sizing pass, -1 for
        // the one after it.
        Service().SetAutoSizeMode(Pass == 0 ? 2 : -1);
        Eplus().InitInputFile(true);
        Service().WriteAndRun(Pass);
    }

    // One entry for each end of run, so its size tells how many times the run ended.
    QStringList Ends;
};

TEST_F(EplusPasses, EachPassKeepsItsWrittenAndExpandedInputsAndItsLog)
{
    RunPass(0);
    ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    // Taken before the second pass, after which the building returns the final pass's name.
    const QString sizing = Service().GetFileName();
    EXPECT_TRUE(QFileInfo(sizing).fileName().startsWith(QLatin1String("AutoSize")));
    RunPass(1);
    ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    const QString final = Service().GetFileName();
    EXPECT_TRUE(QFileInfo(final).fileName().startsWith(QLatin1String("Moteur")));
    for (const QString& file : {sizing, final}) {
        // The written input kept aside, the expanded one in its place.
        const QStringList written = Lines(file + QStringLiteral("tem.idf"));
        EXPECT_TRUE(written.contains(QStringLiteral("Timestep,4;"))) << written.join(u'\n').toStdString();
        const QStringList expanded = Lines(file + QStringLiteral(".idf"));
        EXPECT_TRUE(expanded.contains(QStringLiteral("Timestep,4;"))) << expanded.join(u'\n').toStdString();
        // The filter matches anywhere in a line, so one template object left unexpanded would fail
        // this.
        EXPECT_TRUE(expanded.filter(QStringLiteral("HVACTemplate:")).isEmpty()) << file.toStdString();
        // The working files of the two steps must be gone once the pass is over.
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".expidf")));
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("run.idf")));
        const QStringList log = Lines(file + QStringLiteral(".log"));
        // Both steps share one log, so the second must not overwrite the lines of the first.
        EXPECT_TRUE(log.contains(QStringLiteral("EnergyPlus stand-in, expand step")));
        EXPECT_TRUE(log.contains(QStringLiteral("EnergyPlus stand-in, simulate step")));
        for (const char* report : {".eio", "Meter.csv", "table.tab"})
            EXPECT_TRUE(QFileInfo::exists(file + QLatin1String(report))) << report;
    }
    // Only the final pass ends the run.
    ASSERT_EQ(Ends.size(), 1);
    EXPECT_TRUE(Ends.front().startsWith(QLatin1String("EnergyPlus Completed Successfully\n\r")));
}

TEST_F(EplusPasses, AFatalSizingPassStopsBeforeTheSimulationsReports)
{
    Failure({QStringLiteral("fatal")});
    RunPass(0);
    EXPECT_FALSE(Eplus().RunOK());
    EXPECT_EQ(Count(QStringLiteral(": 777")), 1);
    // A pass that succeeds leaves this report, so its absence shows that the simulate step's
    // output was never made.
    EXPECT_FALSE(QFileInfo::exists(Service().GetFileName() + QStringLiteral(".eio")));
    EXPECT_TRUE(Ends.isEmpty());
}

}  // namespace

namespace
{

class EplusBuildingRun : public EplusPasses
{
protected:
    EplusBuildingRun()
    {
        VarLibrary().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/varlib.txt"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        // The tests read the pass's files after the run, so the project is told not to erase them.
        Project->SetEraseFiles(false);
    }
};

TEST_F(EplusBuildingRun, TheBuildingsInputStepRunsItsFinalPass)
{
    TOrvEplusBuilding& building = Service();
    TOrvCustomBuildingSpace* space = building.NewSpace();
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    space->SetZoneArea(1000);
    space->NewThermalSpace()->SetArea(1000);
    // Unlike RunPass, this one call sets up, writes and runs the pass, and the Moteur name checked
    // below shows that it was the final one.
    building.ExecuteInput();
    EXPECT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    const QString file = building.GetFileName();
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QLatin1String("Moteur")));
    EXPECT_TRUE(Lines(file + QStringLiteral("tem.idf")).contains(QStringLiteral("Timestep,4;")));
    // The endings are joined directly to the base name, so Meter.csv and table.tab follow it
    // without a dot.
    for (const char* report : {".idf", ".err", ".eio", "Meter.csv", ".csv", "table.tab", ".log"})
        EXPECT_TRUE(QFileInfo::exists(file + QLatin1String(report))) << report;
    EXPECT_EQ(Ends.size(), 1);
}

}  // namespace

namespace
{

TEST_F(EplusBuildingRun, TheResultsStepReadsTheFinalPasssReportsBack)
{
    TOrvEplusBuilding& building = Service();
    TOrvCustomBuildingSpace* space = building.NewSpace();
    space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
    space->SetZoneArea(1000);
    // Kept, because the peak load is asked of this thermal space once the results are read.
    TOrvCustomThermalSpace* thermal = space->NewThermalSpace();
    thermal->SetArea(1000);
    building.ExecuteInput();
    ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    // Reads the reports that ExecuteInput left, hence the fatal check on the run just before.
    building.ExecuteResults();
    const TOrvEplusExtractor& reports = *building.EplusExtractor();
    // The zeros further down could not show by themselves that anything was read; these pointers
    // do.
    EXPECT_NE(reports.Eio(), nullptr);
    EXPECT_NE(reports.Meter(), nullptr);
    EXPECT_NE(reports.Res(), nullptr);
    ASSERT_NE(reports.Abup(), nullptr);
    EXPECT_NE(reports.SysSum(), nullptr);
    EXPECT_NE(reports.EquSum(), nullptr);
    // The example library's input names no zone object the stand-in
    // counts: it reports no area, no lighting and no design load.
    EXPECT_EQ(building.GetComputedArea(), 0);
    EXPECT_EQ(building.GetMonthlyConsumption(1, 12), 0);
    EXPECT_EQ(thermal->SimulatedPeakLoad(0), 0);
    EXPECT_EQ(building.GetUnderSizingHours(0), 0);
}

}  // namespace
