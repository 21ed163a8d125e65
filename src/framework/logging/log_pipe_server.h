#pragma once

#include <QByteArray>
#include <QString>

// Receiver end of a log pipe, for the log receiver program (and the tests):
// listens in the per-user pipe folder, accepts clients of this user only and
// reads one record per message. Blocking, with time-outs in milliseconds
// (-1 waits for ever).
class TKestoLogPipeServer
{
public:
    TKestoLogPipeServer() = default;
    ~TKestoLogPipeServer();
    TKestoLogPipeServer(const TKestoLogPipeServer&) = delete;
    TKestoLogPipeServer& operator=(const TKestoLogPipeServer&) = delete;

    // False with a French reason in ErrorText(): invalid name, folder not
    // private, another receiver already listening.
    bool Listen(const QString& pipeName);

    // Waits for a client; false on time-out. Clients of another user are
    // turned away.
    bool Accept(int timeoutMs);

    // Next message of the current client. False on time-out or when the
    // client has gone (then Connected() is false); a message longer than
    // the size cap closes the connection. An empty message comes back as
    // such (true, `message` empty).
    bool Receive(QByteArray& message, int timeoutMs);

    // Sends one message to the current client.
    bool Send(const QByteArray& message);

    // Drops the current client.
    void CloseClient();

    bool Connected() const { return FClient >= 0; }
    // Why the last call failed; empty after a plain time-out.
    const QString& ErrorText() const { return FErrorText; }

private:
    bool Fail(const QString& reason);

    int FListener = -1;
    int FClient = -1;
    QByteArray FPath;
    QString FErrorText;
};
