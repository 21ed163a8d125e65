#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

// The environment block an engine may receive: "NAME=value" entries, each
// in UTF-8 followed by one NUL, then one more NUL, all within 8,192 bytes.
// The engines were built for a fixed buffer of that size.
constexpr int EngineEnvironmentMaxBytes = 8192;

// The size of the block the entries make, NULs included.
int EngineEnvironmentBytes(const QStringList& Entries);
// Why the entries cannot be handed to an engine (a French text); empty when
// they can. An entry needs a name without "=" and no NUL anywhere.
QString CheckEngineEnvironment(const QStringList& Entries);

// One engine program run as a separate process: it sees only the given
// environment variables, works in its own folder, reads nothing (its input
// is /dev/null), and writes standard output and error into one stream. It
// leads a session of its own, so that stopping it also stops whatever it
// started: its whole process group is killed.
//
// The caller polls: WaitForOutput, then ReadChunk until it gives nothing.
class TOrvEngineProcess
{
public:
    TOrvEngineProcess();
    // Kills the process group when the engine still runs.
    ~TOrvEngineProcess();
    TOrvEngineProcess(const TOrvEngineProcess&) = delete;
    TOrvEngineProcess& operator=(const TOrvEngineProcess&) = delete;

    // Starts Program in Folder. False when it cannot start: StartErrorCode
    // is then the system's error number (2 missing, 13 not executable, 1
    // for any other failure) and StartError says why in French.
    bool Start(const QString& Program, const QString& Folder, const QStringList& Environment);
    int StartErrorCode() const { return FStartErrorCode; }
    const QString& StartError() const { return FStartError; }

    qint64 ProcessId() const { return FProcessId; }
    bool IsRunning() const;
    // Waits at most Milliseconds for output to read or for the end.
    void WaitForOutput(int Milliseconds);
    // Output waiting to be read, at most MaxBytes; empty when none.
    QByteArray ReadChunk(qint64 MaxBytes);
    // Waits at most Milliseconds for the end; whether it ended.
    bool WaitForEnd(int Milliseconds);
    // Kills the engine and every process of its group, at once.
    void KillGroup();
    // Once the engine has ended: kills what it left running, which would
    // otherwise hold its output open.
    void KillLeftovers();
    int ExitCode() const;

private:
    std::unique_ptr<QProcess> FProcess;
    qint64 FProcessId = 0;
    int FStartErrorCode = 0;
    QString FStartError;
};
