#pragma once

#include "framework/base/orv_exception.h"
#include "framework/logging/main_thread_call.h"
#include "framework/logging/pipe_event.h"
#include "framework/logging/write_queue.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class EPipeException : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

enum class TPipeContext
{
    pcListener,
    pcWorker,
};

class TKESTOPipeClient;
class TPipeClientThread;

// Handlers run on the main thread. Pipe is the connection's socket.
using TOnPipeError =
    std::function<void(TKESTOPipeClient* sender, int pipe, TPipeContext context, int errorCode)>;
using TOnPipeDisconnect = std::function<void(TKESTOPipeClient* sender, int pipe)>;
using TOnPipeMessage =
    std::function<void(TKESTOPipeClient* sender, int pipe, const QByteArray& message)>;
using TOnPipeSent = std::function<void(TKESTOPipeClient* sender, int pipe, qint64 size)>;

// Client end of a log pipe: a local packet socket of this user (see
// pipe_socket.h). Writes only queue a copy; an I/O thread, one per
// connection, sends the queue and receives the server's messages. The queue
// is touched on the main thread only: the thread takes each next buffer
// through a call that runs there, so buffers leave only while the main
// thread runs its event loop.
class TKESTOPipeClient : public QObject
{
public:
    explicit TKESTOPipeClient(QObject* owner = nullptr);
    ~TKESTOPipeClient() override;

    const QString& PipeName() const { return FPipeName; }
    void SetPipeName(const QString& name);
    const QString& ServerName() const { return FServerName; }
    void SetServerName(const QString& name);

    // True when connected. Only this computer's pipes are reached: a server
    // name other than empty or this computer's name fails, and so does a
    // server that runs as another user.
    bool Connect();
    void Disconnect();

    // Queues a copy of the bytes when connected; false (nothing queued) when not.
    bool Write(const QByteArray& buffer);

    bool Connected() const { return FConnected; }

    TOnPipeError OnPipeError;
    TOnPipeDisconnect OnPipeDisconnect;
    TOnPipeMessage OnPipeMessage;
    TOnPipeSent OnPipeSent;

private:
    friend class TPipeClientThread;

    // Notices of the I/O thread, delivered on the main thread.
    void PostError(int pipe, int errorCode);
    void PostSent(int pipe, qint64 size);
    void PostMessage(int pipe, QByteArray message);
    void PostEnd(quint64 connection);
    void HandleEnd();

    // Runs on the main thread for the I/O thread.
    std::optional<QByteArray> TakeNextBuffer();

    QString FPipeName = QStringLiteral("PipeServer");
    QString FServerName;
    int FPipe = -1;
    quint64 FConnection = 0;  // number of the current or last connection
    bool FConnected = false;
    bool FDestroying = false;
    TWriteQueue FWriteQueue;
    detail::TPipeEvent FKillEv;
    detail::TMainThreadCall FMainThreadCall{this};
    std::unique_ptr<TPipeClientThread> FWorker;
};
