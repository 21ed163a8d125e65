// The DOE-2.1 engine run: two programs, their file assignments and logs.
#include "framework/base/orv_exception.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe2/doe2_engine_files.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QFileInfo>

namespace
{

constexpr int NoSimulationError = 777;
const QLatin1String NoSimulationMark("ERRORS NO SIMULATION");

QString Latin(const char* Text)
{
    return QLatin1String(Text);
}

}  // namespace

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
    StartRun(RunMode);
    if ((Project() != nullptr && Project()->NoSimulation()) || !RunOK())
        return;
    try {
        RunPrograms();
    } catch (const std::exception&) {
        AddRunError(RunErrorStepException, QStringLiteral("DOE2calculation.run"));
    }
    if (Project() != nullptr && Project()->OnCalcRunEnd())
        Project()->OnCalcRunEnd()(this, RunError());
}

void TOrvDOE2Calculation::RunPrograms()
{
    const QString file = BuildingFileName();
    const QString n = QFileInfo(file).fileName();
    const QStringList assignments = FileAssignments();
    for (const char* program : DOE2FIC.P) {
        QString path = FindProgram(PathExecute(), Latin(program));
        // A missing program is named as the engine names it, so that the
        // runner reports it.
        if (path.isEmpty())
            path = PathExecute() + Latin(program) + QStringLiteral(".exe");
        RunEngine(PathResults(), path, assignments);
    }
    QStringList kept;
    for (const char* design : DOE2FIC.A)
        kept << n + Latin(design) + QStringLiteral(".tmp");
    DeleteTempFiles(RunMode() == 1, kept);
    if (RunStop()) {
        SetRunOK(false);
        return;
    }

    QString tooLarge;
    if (!LoadEngineFile(file + IntermFileExt(), slInterm(), tooLarge) ||
        !LoadEngineFile(file + OutputFileExt(), slOutput(), tooLarge))
        AddRunError(RunErrorStepException, tooLarge);
    TStringList log;
    LoadEngineFile(file + QStringLiteral(".log"), log, tooLarge);
    for (const char* program : DOE2FIC.P) {
        const QString programLog = PathResults() + n + Latin(program) + QStringLiteral(".log");
        TStringList lines;
        if (LoadEngineFile(programLog, lines, tooLarge))
            log.AddStrings(lines);
        QFile::remove(programLog);
    }
    for (const QString& line : log.Lines())
        if (line.contains(NoSimulationMark))
            AddRunError(NoSimulationError, QStringLiteral("BDL"));
    log.Add(QString());
    log.Add(InternalError());
    if (!log.SaveToFile(file + QStringLiteral(".log")))
        throw EOrvException(QStringLiteral("Journal du moteur non enregistré : ") + file +
                            QStringLiteral(".log"));
}
