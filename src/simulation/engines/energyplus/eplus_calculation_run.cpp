// One EnergyPlus engine step: its environment, batch file, error file and
// logs, and the run-end event of the final pass.
#include "framework/base/file_utils.h"
#include "framework/base/orv_exception.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/energyplus/eplus_run_files.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QFileInfo>

namespace
{

// Error number under which the engine's own fatal message is recorded.
constexpr int FatalEngineError = 777;
// Pass 1, step 1: 2 × 1 + 1.
constexpr int FinalSimulationStep = 3;

QString Latin(const char* Text)
{
    return QLatin1String(Text);
}

}  // namespace

// Each entry is a "name=value" pair, the fixed ones being complete already. Input and output share
// the building's file name. The weather entry stays in the list with an empty value when the rule
// is not a custom one.
QStringList TOrvEplusCalculation::RunEnvironment() const
{
    const QString file = BuildingFileName();
    const auto* rule = dynamic_cast<const TOrvCustomRule*>(Rule());
    QStringList entries;
    entries << Latin(EplusFic.I) + u'=' + file;
    entries << Latin(EplusFic.O) + u'=' + file;
    entries << Latin(EplusFic.P) + u'=' + PathExecute();
    entries << Latin(EplusFic.W) + u'=' + (rule != nullptr ? rule->GetWeatherFile() : QString());
    for (const char* fixed : EplusFic.T)
        entries << Latin(fixed);
    return entries;
}

// Modes 0 and 1 are the expansion and simulation of the first pass, 2 and 3 those of the second.
void TOrvEplusCalculation::Run(int RunMode)
{
    StartRun(RunMode / 2);
    const int index = RunMode % 2;
    const QString file = BuildingFileName();
    // With NoSimulation the expansion still runs and only the simulation step is skipped; a run
    // already in error skips either step. This exit also bypasses the run-end event.
    if ((Project() != nullptr && Project()->NoSimulation() && index == 1) || !RunOK()) {
        // The building's input stays readable as the expanded one.
        CopyFileOverwrite(ExpandedInputFileName(), file + IntermFileExt());
        return;
    }
    // An exception in a step becomes a run error here and does not reach the caller.
    try {
        RunStep(index);
    } catch (const std::exception&) {
        AddRunError(RunErrorStepException, QStringLiteral("EplusCalculation.run"));
    }
    // Reached even when the step failed or was stopped, so a listener must not take the event as a
    // sign of success.
    if (RunMode == FinalSimulationStep && Project() != nullptr && Project()->OnCalcRunEnd())
        Project()->OnCalcRunEnd()(
            this, ReadEplusRunEndFile(PathResults() + Latin(EplusFic.B[0]) + QStringLiteral(".end")));
}

// Copies the step's batch file beside the results, runs the engine, then reads its error file and
// collects its log.
void TOrvEplusCalculation::RunStep(int Index)
{
    const QStringList environment = RunEnvironment();
    const QString batch = Latin(EplusFic.R.at(static_cast<size_t>(Index)));
    const QString engineBatch = PathExecute() + batch;
    // When both folders are the same, the copy would have the original itself as its target.
    if (!SameEngineAndResultsFolder()) {
        const QString copy = PathResults() + batch;
        // The shebang runs the copy: it keeps the original's permissions.
        if (CopyFileOverwrite(engineBatch, copy))
            QFile::setPermissions(copy, QFile::permissions(engineBatch) | QFileDevice::WriteOwner);
    }
    RunEngine(PathResults(), engineBatch, environment);
    // A stopped run is marked as failed, and its error file and logs are not read.
    if (RunStop()) {
        SetRunOK(false);
        return;
    }
    const QString file = BuildingFileName();
    ReadErrorFile(file + QStringLiteral(".err"));
    GatherLogs(file);
}

// Severe errors become warnings of the building, and those beyond the listed ones are reported as
// one line with their number. The fatal message goes to the calculation, so it is recorded even
// without a building.
void TOrvEplusCalculation::ReadErrorFile(const QString& FileName)
{
    const TOrvEplusErrorReport report = ReadEplusErrorFile(FileName);
    if (Building() != nullptr) {
        for (const QString& severe : report.Severe)
            Building()->AddRunWarning(severe);
        if (report.SevereLeft > 0)
            Building()->AddRunWarning(QStringLiteral("%1 autres erreurs graves du moteur, voir %2")
                                          .arg(report.SevereLeft)
                                          .arg(QFileInfo(FileName).fileName()));
    }
    if (!report.Fatal.isEmpty())
        AddRunError(FatalEngineError, report.Fatal);
}

// The first step's console output is renamed to the ".log"; later steps find that file and append
// to it. After expansion and simulation, one log therefore holds both outputs in order.
void TOrvEplusCalculation::GatherLogs(const QString& File)
{
    const QString log = File + QStringLiteral(".log");
    const QString stepLog = File + QStringLiteral(".exe.log");
    if (QFileInfo::exists(log)) {
        if (!AppendTextFile(log, stepLog, true))
            throw EOrvException(QStringLiteral("Journal du moteur non enregistré : ") + log);
        return;
    }
    // A step that left no console output is no error when there is no log yet; only a failed
    // rename is.
    if (QFileInfo::exists(stepLog) && !QFile::rename(stepLog, log))
        throw EOrvException(QStringLiteral("Journal du moteur non enregistré : ") + log);
}
