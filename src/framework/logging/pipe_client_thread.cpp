/*
 * Runs the I/O loop of one connection: each round fetches a queued buffer through the main thread,
 * tries to send it, then sleeps in poll until the kill event, the socket or new data wakes it.
 * Errors pass through Fail, whose false result ends the loop. Execute then reports the error
 * unless the server has simply gone, closes the socket and posts the end last.
 */
#include "framework/logging/pipe_client_thread.h"

#include "framework/logging/pipe_client.h"
#include "framework/logging/pipe_socket.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr int InitialReceiveSize = 4096;

// The server has gone: an ordinary end, not reported as an error.
bool IsNotConnected(int errorCode)
{
    return errorCode == ENOTCONN || errorCode == EPIPE || errorCode == ECONNRESET;
}
}  // namespace

// FThread is the last member declared, so Execute starts only once the other members are
// initialised.
TPipeClientThread::TPipeClientThread(TKESTOPipeClient& client, quint64 connection, int pipe,
                                     const detail::TPipeEvent& killEv,
                                     const detail::TPipeEvent& dataEv)
    : FClient(client),
      FConnection(connection),
      FPipe(pipe),
      FKillEv(killEv),
      FDataEv(dataEv),
      FReceiveBuffer(InitialReceiveSize, '\0'),
      FThread([this] { Execute(); })
{
}

TPipeClientThread::~TPipeClientThread() { Join(); }

void TPipeClientThread::Join()
{
    if (FThread.joinable())
        FThread.join();
}

void TPipeClientThread::Execute()
{
    bool ok = true;
    while (ok)
    {
        ok = StartWrite();
        if (!ok)
            break;
        // While a write is pending the data event is not watched: the
        // socket's readiness to write is.
        pollfd events[3] = {
            {FKillEv.Fd(), POLLIN, 0},
            {FPipe, short(POLLIN | (FPendingWrite ? POLLOUT : 0)), 0},
            {FDataEv.Fd(), POLLIN, 0},
        };
        // With a write pending only the first two entries count; a data event that is still set
        // would wake the loop again and again.
        const int count = poll(events, FPendingWrite ? 2 : 3, -1);
        if (count < 0)
        {
            ok = errno == EINTR || Fail(errno);
            continue;
        }
        if (events[0].revents != 0)
            break;
        // Hang-ups and errors are read too, since the receive call then tells the end or the error
        // code.
        if (events[1].revents & (POLLIN | POLLHUP | POLLERR))
            ok = ReadMessage();
        if (ok && FPendingWrite && (events[1].revents & POLLOUT))
            ok = Send();  // the pending write, again
    }
    if (FErrorCode != 0 && !IsNotConnected(FErrorCode))
        FClient.PostError(FPipe, FErrorCode);
    // After EBADF the number no longer names our socket, and closing it could hit a descriptor
    // opened since.
    if (FErrorCode != EBADF)
        close(FPipe);
    FClient.PostEnd(FConnection);
}

bool TPipeClientThread::StartWrite()
{
    if (FPendingWrite || !FDataEv.IsSet())
        return true;
    std::optional<QByteArray> next;
    // Blocks until the main thread has run the lambda, so the local may be captured by reference.
    // A call that threw ends the connection.
    if (!FClient.FMainThreadCall.Run([this, &next] { next = FClient.TakeNextBuffer(); }))
        return Fail(ECANCELED);
    if (!next)
        return true;
    FPipeWrite = std::move(*next);
    return Send();
}

bool TPipeClientThread::Send()
{
    const auto sent = send(FPipe, FPipeWrite.constData(), size_t(FPipeWrite.size()),
                           MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
    {
        // The socket is full. FPipeWrite is kept and sent again whole on POLLOUT, as a packet
        // socket does not take part of a record.
        FPendingWrite = true;
        return true;
    }
    FPendingWrite = false;
    FPipeWrite.clear();
    if (sent < 0)
        return Fail(errno);
    FClient.PostSent(FPipe, qint64(sent));
    return true;
}

bool TPipeClientThread::ReadMessage()
{
    const long size = detail::PeekMessageSize(FPipe);
    if (size < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || Fail(errno);
    if (size == 0 && !detail::PeerHasClosed(FPipe)) {
        // An empty message, which carries nothing: taken, the connection kept.
        char probe = 0;
        recv(FPipe, &probe, 1, MSG_DONTWAIT);
        return true;
    }
    if (size == 0)
        return Fail(ENOTCONN);
    if (size > KestoPipeMaxMessageSize)
        return Fail(EMSGSIZE);
    // The buffer only grows: a message of 10000 bytes enlarges it from 4096, and a later one of 50
    // bytes reuses it.
    if (size > FReceiveBuffer.size())
        FReceiveBuffer.resize(size);
    const auto received = recv(FPipe, FReceiveBuffer.data(), size_t(size), MSG_DONTWAIT);
    if (received < 0)
        return Fail(errno);
    FClient.PostMessage(FPipe, FReceiveBuffer.left(int(received)));
    return true;
}

bool TPipeClientThread::Fail(int errorCode)
{
    FErrorCode = errorCode;
    return false;
}
