/*
 * Names, checks and opens the local sockets of the log pipe. A pipe name becomes a path in a
 * per-user folder, FillAddress turns that path into a socket address, and the connect and listen
 * functions build a packet socket on it. The remaining helpers question a connected socket about
 * its peer and its next record.
 */
#include "framework/logging/pipe_socket.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
bool FillAddress(const QByteArray& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path must leave room for the closing NUL that memset has already written: with the 108
    // bytes of Linux, a path of 107 passes and one of 108 fails.
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path)
    {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

int NewSocket(bool nonBlocking)
{
    return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
}

void CloseKeepingErrno(int fd)
{
    // close may overwrite errno, which the callers read as the reason of the first failure.
    const int error = errno;
    close(fd);
    errno = error;
}
}  // namespace

bool IsValidKestoPipeName(const QString& name)
{
    return !name.isEmpty() && name.size() <= KestoPipeNameMaxLength &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

QString KestoPipeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("kesto-pipes"));
    return QDir(QDir::tempPath()).filePath(QStringLiteral("kesto-pipes-%1").arg(getuid()));
}

QString KestoPipePath(const QString& name) { return QDir(KestoPipeFolder()).filePath(name); }

bool IsPrivateFolder(const QString& folder)
{
    struct stat info;
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    // Mode 0700 leaves nothing under the mask 077 and passes; 0750 leaves 050 and fails.
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

bool EnsureKestoPipeFolder()
{
    const QString folder = KestoPipeFolder();
    const QByteArray path = QFile::encodeName(folder);
    // A folder that exists already is no failure, but mkdir leaves its owner and mode as they
    // were, hence the check that follows.
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsPrivateFolder(folder);
}

namespace detail
{
int ConnectSeqPacket(const QByteArray& path, bool nonBlocking)
{
    sockaddr_un address;
    if (!FillAddress(path, address))
        return -1;
    const int fd = NewSocket(nonBlocking);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    {
        CloseKeepingErrno(fd);
        return -1;
    }
    return fd;
}

int ListenSeqPacket(const QByteArray& path)
{
    sockaddr_un address;
    if (!FillAddress(path, address))
        return -1;
    const int fd = NewSocket(false);
    if (fd < 0)
        return -1;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 8) != 0)
    {
        CloseKeepingErrno(fd);
        return -1;
    }
    return fd;
}

bool PeerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == getuid();
}

long PeekMessageSize(int fd)
{
    char probe = 0;
    // With MSG_TRUNC a packet socket answers the whole message's length.
    return long(recv(fd, &probe, 1, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT));
}

bool PeerHasClosed(int fd)
{
    pollfd entry{fd, POLLRDHUP, 0};
    int ready = 0;
    do
        ready = poll(&entry, 1, 0);
    while (ready < 0 && errno == EINTR);
    // Zero means that no event is waiting, so the peer is still there. A poll that fails counts as
    // closed, so that ReadMessage ends the connection instead of taking the record for an empty
    // message.
    return ready != 0 && (ready < 0 || (entry.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0);
}
}  // namespace detail
