// The DOE-2.1 engine run: two programs, their file assignments and logs.
#include "framework/base/orv_exception.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe2/doe2_engine_files.h"
#include "simulation/project/sim_project.h"

#include <QFileInfo>

#include <utility>

namespace
{

constexpr int NoSimulationError = 777;

QString Latin(const char* Text)
{
    return QLatin1String(Text);
}

}  // namespace

// Builds "name=file" entries, the engine's name on the left and this run's file on the right. The
// first program's output is the intermediate file, the second's the listing. RunPrograms builds
// the same log and .tmp names again, so a change here must be made there too.
QStringList TOrvDOE2Calculation::FileAssignments() const
{
    const QString n = QFileInfo(BuildingFileName()).fileName();
    QStringList entries;
    entries << Latin(DOE2FIC.I) + u'=' + BaseName() + InputFileExt();
    entries << Latin(DOE2FIC.P[0]) + QStringLiteral(".out=") + BaseName() + IntermFileExt();
    entries << Latin(DOE2FIC.P[1]) + QStringLiteral(".out=") + BaseName() + OutputFileExt();
    entries << Latin(DOE2FIC.W) + u'=' + GetFileName() + Latin(DOE2FIC.W);
    for (const char* program : DOE2FIC.P)
        entries << Latin(program) + QStringLiteral(".log=") + n + Latin(program) + QStringLiteral(".log");
    for (const char* design : DOE2FIC.A)
        entries << Latin(design) + QStringLiteral(".tmp=") + n + Latin(design) + QStringLiteral(".tmp");
    return entries;
}

void TOrvDOE2Calculation::Run(int RunMode)
{
    // Comes before the test because RunOK is read right after it; an early return here also skips
    // the end-of-run callback.
    StartRun(RunMode);
    if ((Project() != nullptr && Project()->NoSimulation()) || !RunOK())
        return;
    // An exception becomes a run error and goes no further, so the callback below is still called
    // and receives the error.
    try {
        RunPrograms();
    } catch (const std::exception&) {
        AddRunError(RunErrorStepException, RunErrorPlace());
    }
    if (Project() != nullptr && Project()->OnCalcRunEnd())
        Project()->OnCalcRunEnd()(this, RunError());
}

void TOrvDOE2Calculation::RunPrograms()
{
    const QString file = BuildingFileName();
    const QString n = QFileInfo(file).fileName();
    const QStringList assignments = FileAssignments();
    // Both programs get the same assignments and run in the table's order.
    for (const char* program : DOE2FIC.P) {
        QString path = FindProgram(PathExecute(), Latin(program));
        // A missing program is named as the engine names it, so that the
        // runner reports it.
        if (path.isEmpty())
            path = PathExecute() + Latin(program) + QStringLiteral(".exe");
        RunEngine(PathResults(), path, assignments);
    }
    QStringList kept;
    // Same names as the .tmp entries of FileAssignments, without the folder.
    for (const char* design : DOE2FIC.A)
        kept << n + Latin(design) + QStringLiteral(".tmp");
    DeleteTempFiles(RunMode() == 1, kept);
    // A stopped run is marked as failed and ends here: no output is loaded and no log gathered.
    if (RunStop()) {
        SetRunOK(false);
        return;
    }

    // Pairs each file with the calculation's own list to fill. A file that cannot be loaded adds a
    // run error, and the other is still tried.
    for (const auto& [extension, lines] : {std::pair<QString, TStringList*>{IntermFileExt(), &slInterm()},
                                           std::pair<QString, TStringList*>{OutputFileExt(), &slOutput()}}) {
        QString tooLarge;
        if (!LoadEngineFile(file + extension, *lines, tooLarge))
            AddRunError(RunErrorStepException, tooLarge);
    }
    QStringList programLogs;
    for (const char* program : DOE2FIC.P)
        programLogs << PathResults() + n + Latin(program) + QStringLiteral(".log");
    TOrvDoe2RunLog runLog = GatherDoe2Logs(file + QStringLiteral(".log"), programLogs);
    // One run error for each occurrence counted in the logs: a count of 2 adds two.
    for (int i = 0; i < runLog.NoSimulation; ++i)
        AddRunError(NoSimulationError, QStringLiteral("BDL"));
    TStringList& log = runLog.Lines;
    // A blank line and the internal error close the gathered log, which is saved under the path
    // given to GatherDoe2Logs. A failed save throws, and Run turns that into a run error.
    log.Add(QString());
    log.Add(InternalError());
    if (!log.SaveToFile(file + QStringLiteral(".log")))
        throw EOrvException(QStringLiteral("Journal du moteur non enregistré : ") + file +
                            QStringLiteral(".log"));
}
