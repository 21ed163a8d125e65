#pragma once

#include <QByteArray>

#include <thread>

class TKESTOPipeClient;

namespace detail
{
class TPipeEvent;
}

// The I/O thread of one connection: sends the client's queued buffers one at
// a time and receives the server's messages, until told to stop or until the
// connection fails. It reports only through the client's posted notices.
class TPipeClientThread
{
public:
    TPipeClientThread(TKESTOPipeClient& client, quint64 connection, int pipe, const detail::TPipeEvent& killEv,
                      const detail::TPipeEvent& dataEv);
    ~TPipeClientThread();  // joins

    void Join();

private:
    void Execute();
    bool StartWrite();
    bool ReadMessage();
    bool Send();  // the buffer being written; pending when the socket is full
    bool Fail(int errorCode);

    TKESTOPipeClient& FClient;
    quint64 FConnection;
    int FPipe;
    const detail::TPipeEvent& FKillEv;
    const detail::TPipeEvent& FDataEv;
    int FErrorCode = 0;
    QByteArray FPipeWrite;  // the buffer being written
    bool FPendingWrite = false;
    QByteArray FReceiveBuffer;
    std::thread FThread;
};
