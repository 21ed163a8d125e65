/*
 * Manages a pipe connection from the main thread: Connect checks the folder and the peer, then
 * starts an I/O thread that sends and receives. That thread's notices are queued to this object,
 * so the handlers run in its event loop. A connection ends through Disconnect or through the
 * notice of PostEnd; both lead to HandleEnd, which joins the thread and resets the state before it
 * calls the handler.
 */
#include "framework/logging/pipe_client.h"

#include "framework/logging/pipe_client_thread.h"
#include "framework/logging/pipe_socket.h"

#include <QFile>
#include <QMetaObject>
#include <QSysInfo>

#include <unistd.h>

namespace
{
bool IsThisComputer(const QString& serverName)
{
    return serverName.isEmpty() ||
           serverName.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}
}  // namespace

TKESTOPipeClient::TKESTOPipeClient(QObject* owner) : QObject(owner) {}

TKESTOPipeClient::~TKESTOPipeClient()
{
    // Keeps HandleEnd from calling OnPipeDisconnect with a sender that is being destroyed.
    FDestroying = true;
    Disconnect();
}

void TKESTOPipeClient::SetPipeName(const QString& name)
{
    if (FConnected)
        throw EPipeException(QStringLiteral("Cannot change property when client is connected!"));
    if (!IsValidKestoPipeName(name))
        throw EPipeException(QStringLiteral("Invalid pipe name specified!"));
    FPipeName = name;
}

void TKESTOPipeClient::SetServerName(const QString& name)
{
    if (FConnected)
        throw EPipeException(QStringLiteral("Cannot change property when client is connected!"));
    FServerName = name;
}

bool TKESTOPipeClient::Connect()
{
    if (FConnected)
        return true;
    // Pipes of other computers are not reached: the receiver runs beside us.
    if (!IsThisComputer(FServerName) || !IsPrivateFolder(KestoPipeFolder()))
        return false;
    const int pipe = detail::ConnectSeqPacket(QFile::encodeName(KestoPipePath(FPipeName)), true);
    if (pipe < 0)
        return false;
    if (!detail::PeerIsThisUser(pipe))
    {
        close(pipe);
        return false;
    }
    FPipe = pipe;
    // After a Disconnect the kill event is still signalled and the finished flag still set. Both
    // are cleared before the new thread starts, which would otherwise stop at its first poll.
    FKillEv.Reset();
    FMainThreadCall.Restart();
    ++FConnection;
    FWorker = std::make_unique<TPipeClientThread>(*this, FConnection, FPipe, FKillEv,
                                                  FWriteQueue.DataEvent());
    FConnected = true;
    return true;
}

void TKESTOPipeClient::Disconnect()
{
    if (!FWorker)
        return;
    FKillEv.Set();
    // The thread may be blocked in a call that waits for this one, so a plain join could
    // dead-lock.
    FMainThreadCall.WaitForFinished();
    HandleEnd();
}

bool TKESTOPipeClient::Write(const QByteArray& buffer)
{
    if (!FConnected)
        return false;
    // Building from pointer and size copies the bytes, even when the caller's array only wraps
    // memory it does not own.
    FWriteQueue.Enqueue(QByteArray(buffer.constData(), buffer.size()));
    return true;
}

void TKESTOPipeClient::PostError(int pipe, int errorCode)
{
    QMetaObject::invokeMethod(
        this,
        [this, pipe, errorCode] {
            if (OnPipeError)
                OnPipeError(this, pipe, TPipeContext::pcWorker, errorCode);
        },
        Qt::QueuedConnection);
}

void TKESTOPipeClient::PostSent(int pipe, qint64 size)
{
    QMetaObject::invokeMethod(
        this,
        [this, pipe, size] {
            if (OnPipeSent)
                OnPipeSent(this, pipe, size);
        },
        Qt::QueuedConnection);
}

void TKESTOPipeClient::PostMessage(int pipe, QByteArray message)
{
    QMetaObject::invokeMethod(
        this,
        [this, pipe, message] {
            if (!message.isEmpty() && OnPipeMessage)
                OnPipeMessage(this, pipe, message);
        },
        Qt::QueuedConnection);
}

void TKESTOPipeClient::PostEnd(quint64 connection)
{
    // Comes before the posted notice, because a main thread in WaitForFinished runs no event loop
    // and would not see that notice.
    FMainThreadCall.Finished();
    QMetaObject::invokeMethod(
        this,
        [this, connection] {
            // A connection already ended by Disconnect, or a later one, is
            // not this thread's.
            if (FWorker && FConnection == connection)
                HandleEnd();
        },
        Qt::QueuedConnection);
}

void TKESTOPipeClient::HandleEnd()
{
    FWorker->Join();
    const int pipe = FPipe;
    // The state is cleared before the handler runs, so a handler that calls Connect starts a new
    // connection.
    FWorker.reset();
    FPipe = -1;
    FConnected = false;
    if (!FDestroying && OnPipeDisconnect)
        OnPipeDisconnect(this, pipe);
}

std::optional<QByteArray> TKESTOPipeClient::TakeNextBuffer() { return FWriteQueue.Dequeue(); }
