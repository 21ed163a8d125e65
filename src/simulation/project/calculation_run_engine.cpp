/*
 * Runs the engine program for a calculation, follows its output and records why a run failed.
 * RunEngine checks the state and environment, then RunEngineProcess starts the program and polls
 * it until it ends. Each poll logs the waiting output, passes it to ParseRunProgress and reports
 * to the project's handler, which can ask for a stop. Failures meet in AddRunError, which clears
 * FRunOK.
 */
#include "framework/base/orv_exception.h"
#include "simulation/model/custom_building.h"
#include "simulation/project/engine_process.h"
#include "simulation/project/engine_run_log.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace
{

constexpr int PollMilliseconds = 500;
constexpr qint64 ChunkBytes = 8192;

QString ExceptionText(const std::exception& Error)
{
    // The program's own exceptions carry their message as a QString; others are converted from the
    // local 8-bit encoding.
    if (const auto* own = dynamic_cast<const EOrvException*>(&Error))
        return own->Message();
    return QString::fromLocal8Bit(Error.what());
}

}  // namespace

// This version takes nothing from the output: it reports run -1, no message and no seconds left.
void TOrvCustomCalculation::ParseRunProgress(const QString& Chunk, int& RunNo, QString& Msg, int& SecondsLeft)
{
    Q_UNUSED(Chunk);
    RunNo = -1;
    Msg.clear();
    SecondsLeft = 0;
}

void TOrvCustomCalculation::AddRunError(int Code, const QString& Text)
{
    // When the project erases its files, only the number is recorded and the text is dropped.
    const bool codeOnly = FProject != nullptr && FProject->EraseFiles();
    const QString message = codeOnly ? QString::number(Code) : Text;
    // The building records it with the rule's run caption and tells its
    // calculation; without one the text is kept here.
    if (FBuilding != nullptr && FBuilding->Calculation() != nullptr)
        FBuilding->AddRunError(message);
    else
        FRunError = message;
    FRunOK = false;
}

void TOrvCustomCalculation::RunEngine(const QString& Folder, const QString& ExeName,
                                      const QStringList& Environment)
{
    // A stop or error code left by an earlier engine run blocks the following ones until StartRun
    // resets both.
    if (FRunStop || FErrorCode != 0)
        return;
    FRunProgress = TOrvRunProgress{};
    // A block the engine's buffer cannot hold is never cut to fit.
    const QString environmentError = CheckEngineEnvironment(Environment);
    if (!environmentError.isEmpty()) {
        AddRunError(RunErrorEnvironment, environmentError);
        return;
    }
    QString startError;
    try {
        // A program named with its folder runs from there, in Folder.
        const QString program = QFileInfo(ExeName).isAbsolute() ? ExeName : Folder + ExeName;
        RunEngineProcess(program, Folder, Environment, startError);
    } catch (const std::exception& error) {
        AddRunError(RunErrorStepException, ExceptionText(error));
    }
    // A failed start leaves its code in FErrorCode and its text in startError, and is reported
    // here. After a stop nothing is added.
    if (FErrorCode != 0 && !FRunStop)
        AddRunError(FErrorCode, QStringLiteral("Process=%1 : %2").arg(FErrorCode).arg(startError));
}

void TOrvCustomCalculation::RunEngineProcess(const QString& Program, const QString& Folder,
                                             const QStringList& Environment, QString& StartError)
{
    const QString base = PathResults() + FBaseName;
    TOrvEngineRunLog log(base + QStringLiteral(".Process.log"), base + QStringLiteral(".exe.log"));
    const QString command = u'"' + Program + u'"';
    TOrvEngineProcess process;
    if (!process.Start(Program, Folder, Environment)) {
        FErrorCode = process.StartErrorCode();
        StartError = process.StartError();
        log.Trace(QStringLiteral("Failed ") + command + QStringLiteral(" : ") + StartError);
        // The log is finished on this path too, so the failed start is written down before
        // returning.
        log.Finish();
        return;
    }
    log.Trace(QStringLiteral("Running ") + command);

    // Without a project the handler is empty, and the test before the call in the loop skips it.
    const TCalcRunCalculatingEvent& onCalculating =
        FProject != nullptr ? FProject->OnCalcRunCalculating() : TCalcRunCalculatingEvent();
    QElapsedTimer clock;
    clock.start();
    bool stop = false;
    bool timedOut = false;
    int runNo = 0;
    int secondsLeft = 0;
    QString message;
    // Neither a stop nor a time-out leaves this loop: both kill the group, and polling goes on
    // until the process is no longer running, killing again if needed.
    while (process.IsRunning()) {
        log.Trace(QStringLiteral("Waiting for ..."));
        process.WaitForOutput(PollMilliseconds);
        log.Trace(QStringLiteral("Wait for ..."));
        // Everything waiting is read at once: an engine never waits on a
        // full pipe for the next poll.
        bool read = false;
        for (QByteArray chunk = process.ReadChunk(ChunkBytes); !chunk.isEmpty();
             chunk = process.ReadChunk(ChunkBytes)) {
            read = true;
            log.Trace(QStringLiteral("Readfile (%1)").arg(chunk.size()));
            const QString text = log.AddOutput(chunk);
            log.TraceChunk(chunk, text);
            ParseRunProgress(text, runNo, message, secondsLeft);
        }
        if (!read) {
            // With no output in this poll the old message and run number are withdrawn, while
            // secondsLeft keeps its last value.
            log.Trace(QStringLiteral("ReadFile Failed =(aucune sortie en attente)"));
            message.clear();
            runNo = -1;
        }
        if (onCalculating)
            onCalculating(this, message, stop, runNo, secondsLeft);
        // Copied at each poll so that a stop is known outside this method, where RunEngine and the
        // reading below test it.
        FRunStop = stop;
        if (stop) {
            process.KillGroup();
        } else if (FRunTimeOut > 0 && clock.elapsed() >= qint64(FRunTimeOut) * 1000) {
            // This branch can be entered again while the process is ending, so the trace is
            // written only the first time.
            if (!timedOut)
                log.Trace(QStringLiteral("Time out after %1 s").arg(FRunTimeOut));
            timedOut = true;
            process.KillGroup();
        }
    }
    process.KillLeftovers();
    QByteArray chunk;
    // Collects what was written between the last poll and the end of the process. The first trace
    // shows size 0 because nothing has been read yet, and after a stop a single read is enough.
    do {
        log.Trace(QStringLiteral("Readfile2 (%1)").arg(chunk.size()));
        chunk = process.ReadChunk(ChunkBytes);
        log.AddOutput(chunk);
    } while (!chunk.isEmpty() && !FRunStop);
    log.Trace(QStringLiteral("Complete.. closing files"));
    log.Trace(QStringLiteral("Done"));
    const TStringList lines = log.Finish();

    if (timedOut) {
        AddRunError(RunErrorTimeOut,
                    QStringLiteral("Délai d'exécution dépassé : moteur arrêté après %1 s").arg(FRunTimeOut));
    }
    // The collected output is searched after a time-out as well, so one run can record both
    // errors.
    if (lines.Count() > 0) {
        FInternalError = FindInternalError(lines);
        if (!FInternalError.isEmpty())
            AddRunError(RunErrorInternal, FInternalError);
    }
}
