#pragma once

#include <QByteArray>
#include <QString>

// The local form of the log pipe: one SOCK_SEQPACKET socket per pipe name
// (one message per record) in a folder only its user may enter.

// Longest pipe name accepted.
constexpr int KestoPipeNameMaxLength = 63;

// Largest message either side accepts; a longer one closes the connection.
constexpr int KestoPipeMaxMessageSize = 1024 * 1024;

// Not empty, at most 63 characters, no "\", "/", ".." nor NUL: a bare name
// that cannot leave the pipe folder.
bool IsValidKestoPipeName(const QString& name);

// The per-user pipe folder: "kesto-pipes" under $XDG_RUNTIME_DIR, else
// "kesto-pipes-<uid>" in the temporary folder.
QString KestoPipeFolder();

// The socket path of a pipe name.
QString KestoPipePath(const QString& name);

// True when `folder` is a real folder (not a link) of this user that nobody
// else may enter.
bool IsPrivateFolder(const QString& folder);

// Makes the pipe folder (mode 0700) when missing; false when it cannot or
// when it is not private.
bool EnsureKestoPipeFolder();

namespace detail
{
// A SOCK_SEQPACKET socket bound or connected to `path`; -1 on failure with
// errno set. The socket is non-blocking when `nonBlocking`.
int ConnectSeqPacket(const QByteArray& path, bool nonBlocking);
int ListenSeqPacket(const QByteArray& path);

// True when the process at the other end runs as this user.
bool PeerIsThisUser(int fd);

// Size of the next message without taking it; 0 when the peer has closed,
// -1 with errno on failure.
long PeekMessageSize(int fd);

// True when the peer has closed its end: a message size of 0 then means the
// end of the connection, not an empty message.
bool PeerHasClosed(int fd);
}  // namespace detail
