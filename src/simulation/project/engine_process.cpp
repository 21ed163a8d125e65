/*
 * Runs an engine program in a session of its own and lets the caller poll its merged output until
 * it ends. Start checks the folder and the program first, so that the usual failures get their own
 * error number, and only then creates the QProcess. The process id it stores doubles as the number
 * of the process group, which KillLeftovers still needs after the engine has ended. Start expects
 * entries that CheckEngineEnvironment accepts.
 */
#include "simulation/project/engine_process.h"

#include "framework/base/process_utils.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace
{

constexpr int StartWaitMilliseconds = 30000;
constexpr int OtherStartFailure = 1;

}  // namespace

int EngineEnvironmentBytes(const QStringList& Entries)
{
    // The 1 is the NUL that closes the block, so an empty list gives 1. "A=é" makes 4 bytes in
    // UTF-8 and its own NUL: 6 in all.
    qsizetype bytes = 1;
    for (const QString& entry : Entries)
        bytes += entry.toUtf8().size() + 1;
    // Without the clamp a huge sum could turn negative as an int and pass the size check.
    return static_cast<int>(std::min<qsizetype>(bytes, std::numeric_limits<int>::max()));
}

QString CheckEngineEnvironment(const QStringList& Entries)
{
    for (const QString& entry : Entries) {
        // One test covers a missing "=" (-1) and an empty name (0): "A=" passes, "=A" does not.
        if (entry.indexOf(u'=') <= 0 || entry.contains(QChar(u'\0')))
            return QStringLiteral("Variable d'environnement du moteur invalide : « %1 »").arg(entry);
    }
    const int bytes = EngineEnvironmentBytes(Entries);
    if (bytes > EngineEnvironmentMaxBytes) {
        return QStringLiteral("Environnement du moteur trop long (%1 octets, %2 au plus)")
            .arg(bytes)
            .arg(EngineEnvironmentMaxBytes);
    }
    return {};
}

TOrvEngineProcess::TOrvEngineProcess() = default;

TOrvEngineProcess::~TOrvEngineProcess()
{
    // The wait lets QProcess collect the killed engine before it is destroyed itself.
    if (IsRunning()) {
        KillGroup();
        FProcess->waitForFinished(StartWaitMilliseconds);
    }
}

bool TOrvEngineProcess::Start(const QString& Program, const QString& Folder, const QStringList& Environment)
{
    const QFileInfo program(Program);
    // An empty Folder stands for the current directory.
    const QFileInfo folder(Folder.isEmpty() ? QStringLiteral(".") : Folder);
    if (!folder.isDir()) {
        FStartErrorCode = ENOENT;
        FStartError = QStringLiteral("Le dossier du moteur « %1 » est introuvable.").arg(Folder);
        return false;
    }
    if (!program.exists()) {
        FStartErrorCode = ENOENT;
        FStartError = QStringLiteral("Le programme du moteur « %1 » est introuvable.").arg(Program);
        return false;
    }
    if (!program.isFile() || !program.isExecutable()) {
        FStartErrorCode = EACCES;
        FStartError = QStringLiteral("Le programme du moteur « %1 » n'est pas exécutable.").arg(Program);
        return false;
    }

    QProcessEnvironment environment;
    for (const QString& entry : Environment) {
        // Cut at the first "=", so "A=b=c" gives A the value "b=c". When a name comes twice, the
        // later entry wins.
        const qsizetype equal = entry.indexOf(u'=');
        environment.insert(entry.left(equal), entry.mid(equal + 1));
    }
    FProcess = std::make_unique<QProcess>();
    // An absolute name: a bare one would be looked for along PATH.
    FProcess->setProgram(program.absoluteFilePath());
    FProcess->setWorkingDirectory(folder.absoluteFilePath());
    FProcess->setProcessEnvironment(environment);
    FProcess->setStandardInputFile(QProcess::nullDevice());
    FProcess->setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the program is loaded. It makes the child's process id its group
    // number as well, which killpg in KillLeftovers relies on.
    FProcess->setChildProcessModifier([] { ::setsid(); });
    FProcess->start(QIODevice::ReadOnly);
    if (!FProcess->waitForStarted(StartWaitMilliseconds)) {
        FStartErrorCode = OtherStartFailure;
        FStartError = QStringLiteral("Le programme du moteur « %1 » n'a pas pu être lancé : %2")
                          .arg(Program, FProcess->errorString());
        FProcess.reset();
        return false;
    }
    // Kept here because QProcess gives 0 as the id once the process has ended.
    FProcessId = FProcess->processId();
    return true;
}

bool TOrvEngineProcess::IsRunning() const
{
    return FProcess && FProcess->state() != QProcess::NotRunning;
}

void TOrvEngineProcess::WaitForOutput(int Milliseconds)
{
    // waitForReadyRead waits for new data, so it would hold back output that is already buffered.
    if (FProcess && FProcess->bytesAvailable() == 0 && IsRunning())
        FProcess->waitForReadyRead(Milliseconds);
}

QByteArray TOrvEngineProcess::ReadChunk(qint64 MaxBytes)
{
    return FProcess ? FProcess->read(MaxBytes) : QByteArray();
}

bool TOrvEngineProcess::WaitForEnd(int Milliseconds)
{
    // waitForFinished answers false for a process that has already ended, so that case is settled
    // first.
    if (!IsRunning())
        return true;
    return FProcess->waitForFinished(Milliseconds);
}

void TOrvEngineProcess::KillGroup()
{
    if (IsRunning())
        KillProcessTree(static_cast<int>(FProcessId));
}

void TOrvEngineProcess::KillLeftovers()
{
    // The engine led its own group, whose number is its process id; the
    // group lives on as long as one of its processes does.
    if (FProcessId > 0 && FProcessId != ::getpgrp())
        ::killpg(static_cast<pid_t>(FProcessId), SIGKILL);
}

int TOrvEngineProcess::ExitCode() const
{
    // Also 0 when nothing was started: look at the result of Start first.
    return FProcess ? FProcess->exitCode() : 0;
}
