/*
 * Receives log messages over a Unix sequenced-packet socket, serving one client at a time. Listen
 * must succeed first, then Accept picks up a client and Receive takes one whole message per call.
 * The listener outlives its clients, so Accept can be called again after a client has gone.
 * Methods that refuse something for a stated reason go through Fail, which stores the text and
 * returns false.
 */
#include "framework/logging/log_pipe_server.h"

#include "framework/logging/pipe_socket.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A hang-up or socket error also makes poll return a positive count, so a departed client wakes
// Receive instead of letting it time out.
bool WaitReadable(int fd, int timeoutMs)
{
    pollfd entry{fd, POLLIN, 0};
    int ready = 0;
    do
        ready = poll(&entry, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// A socket file left by a receiver that has ended can be replaced; a live
// receiver's cannot.
bool IsStaleSocket(const QByteArray& path)
{
    // lstat does not follow links, so a symbolic link or ordinary file at this path is not taken
    // for a stale socket.
    struct stat info;
    if (lstat(path.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    const int probe = detail::ConnectSeqPacket(path, false);
    if (probe >= 0)
    {
        close(probe);
        return false;
    }
    // A refused connection means the socket file has no listener behind it; other errors leave the
    // file in place.
    return errno == ECONNREFUSED;
}
}  // namespace

TKestoLogPipeServer::~TKestoLogPipeServer()
{
    CloseClient();
    // The file is removed only if this object got its listener, so a failed Listen does not delete
    // another receiver's socket.
    if (FListener >= 0)
    {
        close(FListener);
        unlink(FPath.constData());
    }
}

bool TKestoLogPipeServer::Listen(const QString& pipeName)
{
    if (!IsValidKestoPipeName(pipeName))
        return Fail(QStringLiteral("Nom de canal invalide : « %1 ».").arg(pipeName));
    if (!EnsureKestoPipeFolder())
        return Fail(QStringLiteral("Le dossier des canaux « %1 » n'est pas privé ou ne peut être créé.")
                        .arg(KestoPipeFolder()));
    FPath = QFile::encodeName(KestoPipePath(pipeName));
    // A socket cannot be bound to a path that exists, so the stale file must go before listening.
    if (IsStaleSocket(FPath))
        unlink(FPath.constData());
    FListener = detail::ListenSeqPacket(FPath);
    if (FListener < 0)
        return Fail(QStringLiteral("Impossible d'écouter sur « %1 » : %2")
                        .arg(QFile::decodeName(FPath), QString::fromLocal8Bit(strerror(errno))));
    return true;
}

bool TKestoLogPipeServer::Accept(int timeoutMs)
{
    CloseClient();
    FErrorText.clear();
    if (FListener < 0 || !WaitReadable(FListener, timeoutMs))
        return false;
    const int client = accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return false;
    // Checked before FClient is set, so a refused client never counts as connected.
    if (!detail::PeerIsThisUser(client))
    {
        close(client);
        return Fail(QStringLiteral("Client d'un autre utilisateur refusé."));
    }
    FClient = client;
    return true;
}

bool TKestoLogPipeServer::Receive(QByteArray& message, int timeoutMs)
{
    FErrorText.clear();
    if (FClient < 0 || !WaitReadable(FClient, timeoutMs))
        return false;
    const long size = detail::PeekMessageSize(FClient);
    // Size 0 can mean an empty packet or the end of the connection; PeerHasClosed tells them
    // apart.
    if (size == 0 && !detail::PeerHasClosed(FClient)) {
        // An empty message from a client still there: taken and handed on
        // for the caller to report; the connection stays.
        char probe = 0;
        // Peeking left the empty message queued, so it is consumed here or the next call would
        // meet it again.
        recv(FClient, &probe, 1, MSG_DONTWAIT);
        message.clear();
        return true;
    }
    if (size <= 0 || size > KestoPipeMaxMessageSize)
    {
        if (size > KestoPipeMaxMessageSize)
            Fail(QStringLiteral("Message de %1 octets refusé : connexion fermée.").arg(size));
        CloseClient();
        return false;
    }
    message.resize(size);
    if (recv(FClient, message.data(), size_t(size), 0) != size)
    {
        CloseClient();
        return false;
    }
    return true;
}

bool TKestoLogPipeServer::Send(const QByteArray& message)
{
    // MSG_NOSIGNAL makes a vanished client a false result rather than a SIGPIPE that could end the
    // process.
    return FClient >= 0 &&
           send(FClient, message.constData(), size_t(message.size()), MSG_NOSIGNAL) ==
               message.size();
}

void TKestoLogPipeServer::CloseClient()
{
    if (FClient >= 0)
        close(FClient);
    FClient = -1;
}

bool TKestoLogPipeServer::Fail(const QString& reason)
{
    FErrorText = reason;
    return false;
}
