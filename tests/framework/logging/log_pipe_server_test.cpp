/*
 * Exercises the receiving end of the log pipe over real Unix sockets, with a bare client
 * descriptor that the tests write to and close themselves. Each test points the pipe folder at a
 * temporary one before it makes a server, so the folder outlives the socket file inside. Server
 * and client share one thread: what the client sends waits in the kernel until Receive fetches it.
 */
#include "framework/logging/log_pipe_server.h"

#include "framework/logging/pipe_socket.h"
#include "framework/logging/test_receiver.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <unistd.h>

namespace
{
const QString PipeName = QStringLiteral("KESTOPipeServer");

// A listening server with one client accepted; the client's socket.
int ConnectClient(TKestoLogPipeServer& server)
{
    if (!server.Listen(PipeName))
        return -1;
    // Connecting succeeds before anyone has accepted, because the kernel queues the connection;
    // Accept then picks it up on this same thread.
    const int client = detail::ConnectSeqPacket(QFile::encodeName(KestoPipePath(PipeName)), false);
    if (client >= 0 && !server.Accept(1000)) {
        close(client);
        return -1;
    }
    return client;
}

TEST(LogPipeServer, MakesAPrivateFolderAndRemovesItsSocketAtTheEnd)
{
    TTestPipeFolder folder;
    {
        TKestoLogPipeServer server;
        ASSERT_TRUE(server.Listen(PipeName)) << server.ErrorText().toStdString();
        EXPECT_TRUE(IsPrivateFolder(KestoPipeFolder()));
        // Qt keeps one hex digit per class of user, so 0x0077 covers the group and other bits
        // together.
        EXPECT_EQ(QFileInfo(KestoPipeFolder()).permissions() & 0x0077, 0);
        EXPECT_TRUE(QFile::exists(KestoPipePath(PipeName)));
    }
    EXPECT_FALSE(QFile::exists(KestoPipePath(PipeName)));
}

TEST(LogPipeServer, ASecondReceiverCannotTakeALiveName)
{
    TTestPipeFolder folder;
    TKestoLogPipeServer first;
    ASSERT_TRUE(first.Listen(PipeName));
    TKestoLogPipeServer second;
    EXPECT_FALSE(second.Listen(PipeName));
    EXPECT_THAT(second.ErrorText().toStdString(), testing::HasSubstr("Impossible d'écouter"));
}

TEST(LogPipeServer, ASocketLeftByAnEndedReceiverIsReplaced)
{
    TTestPipeFolder folder;
    ASSERT_TRUE(EnsureKestoPipeFolder());
    const QByteArray path = QFile::encodeName(KestoPipePath(PipeName));
    // Closing a Unix socket does not delete its file, and binding to an existing path fails, so
    // Listen has to clear the leftover away.
    const int stale = detail::ListenSeqPacket(path);
    ASSERT_GE(stale, 0);
    close(stale);  // the file stays, nobody listens

    TKestoLogPipeServer server;
    EXPECT_TRUE(server.Listen(PipeName)) << server.ErrorText().toStdString();
}

TEST(LogPipeServer, RefusesNamesThatLeaveTheFolderAndFoldersOthersMayEnter)
{
    TTestPipeFolder folder;
    TKestoLogPipeServer server;
    EXPECT_FALSE(server.Listen(QStringLiteral("../x")));
    EXPECT_EQ(server.ErrorText(), QStringLiteral("Nom de canal invalide : « ../x »."));

    ASSERT_TRUE(EnsureKestoPipeFolder());
    QFile::setPermissions(KestoPipeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ExeGroup);
    EXPECT_FALSE(server.Listen(PipeName));
}

TEST(LogPipeServer, ReceivesWholeMessagesAndNoticesTheClientLeaving)
{
    TTestPipeFolder folder;
    TKestoLogPipeServer server;
    const int client = ConnectClient(server);
    ASSERT_GE(client, 0);
    // Both messages are queued and the client is gone before the first Receive: the waiting data
    // has to come out, still split as 3 and 5 bytes, before the end is noticed.
    ASSERT_EQ(send(client, "abc", 3, 0), 3);
    ASSERT_EQ(send(client, "defgh", 5, 0), 5);
    close(client);

    QByteArray message;
    ASSERT_TRUE(server.Receive(message, 1000));
    EXPECT_EQ(message, QByteArray("abc"));
    ASSERT_TRUE(server.Receive(message, 1000));
    EXPECT_EQ(message, QByteArray("defgh"));
    EXPECT_FALSE(server.Receive(message, 1000));
    EXPECT_FALSE(server.Connected());
}

TEST(LogPipeServer, AnEmptyMessageIsHandedOnAndTheConnectionKept)
{
    TTestPipeFolder folder;
    TKestoLogPipeServer server;
    const int client = ConnectClient(server);
    ASSERT_GE(client, 0);
    // A read of 0 bytes can mean an empty packet or a closed peer; here the connection has to
    // survive it.
    ASSERT_EQ(send(client, "", 0, 0), 0);

    QByteArray message("left over");
    ASSERT_TRUE(server.Receive(message, 1000));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(server.Connected());
    ASSERT_EQ(send(client, "abc", 3, 0), 3);
    ASSERT_TRUE(server.Receive(message, 1000));
    EXPECT_EQ(message, QByteArray("abc"));
    close(client);
    EXPECT_FALSE(server.Receive(message, 1000));
    EXPECT_FALSE(server.Connected());
}
}  // namespace
