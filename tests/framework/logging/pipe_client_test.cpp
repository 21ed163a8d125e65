/*
 * Tests the sending end of the log pipe against a real receiver that runs on its own thread.
 * Written buffers wait in a queue on the main thread, and notices reach the handlers there too, so
 * the tests have to run events before they can expect anything to arrive. The received bytes are
 * compared with what was written, message by message, which reveals loss, reordering, merging and
 * splitting alike. The remaining tests cover refused connections, refused names and the end of a
 * connection.
 */
#include "framework/logging/pipe_client.h"

#include "framework/logging/log_pipe_record.h"
#include "framework/logging/pipe_socket.h"
#include "framework/logging/test_receiver.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>

#include <gmock/gmock.h>

#include <cerrno>

namespace
{
const QString PipeName = QStringLiteral("KESTOPipeServer");

// The number makes every record different, so a comparison of two lists also proves their order.
QByteArray NumberedRecord(int number)
{
    return KestoLogPipeRecord::Text(TKestoLogPipeCode::lpcDateFormat, QString::number(number));
}

class PipeClientTest : public ::testing::Test
{
protected:
    PipeClientTest() { Client.SetPipeName(PipeName); }

    // The folder is set up before a test body creates its receiver and is taken down after that
    // receiver has gone, so both ends find the same socket path throughout.
    TTestPipeFolder Folder;
    TKESTOPipeClient Client;
};

TEST_F(PipeClientTest, RecordsArriveInOrderOneMessageEach)
{
    TTestReceiver receiver(PipeName);
    ASSERT_TRUE(receiver.Listening());
    ASSERT_TRUE(Client.Connect());

    std::vector<QByteArray> sent;
    for (int number = 0; number < 100; ++number)
    {
        sent.push_back(NumberedRecord(number));
        ASSERT_TRUE(Client.Write(sent.back()));
    }

    ASSERT_TRUE(ProcessEventsUntil([&] { return receiver.Messages().size() >= 100; }));
    EXPECT_EQ(receiver.Bytes(), sent);
}

TEST_F(PipeClientTest, AReceiverThatFallsBehindGetsEveryRecordInOrder)
{
    // The receiver reads nothing for a while: the socket fills up and the
    // writes wait for room instead of failing or being lost.
    TTestReceiver receiver(PipeName, [](TKestoLogPipeServer&) { QThread::msleep(300); });
    ASSERT_TRUE(Client.Connect());
    std::vector<QByteArray> sent;
    for (int number = 0; number < 2000; ++number)
    {
        sent.push_back(NumberedRecord(number));
        Client.Write(sent.back());
    }

    // The longer time-out leaves room for the receiver's 300 ms pause and for the backlog, which
    // drains only while events run here.
    ASSERT_TRUE(ProcessEventsUntil([&] { return receiver.Messages().size() >= 2000; }, 20000));
    EXPECT_EQ(receiver.Bytes(), sent);
    EXPECT_TRUE(Client.Connected());
}

TEST_F(PipeClientTest, SentNoticesReportEachBufferOnTheMainThread)
{
    TTestReceiver receiver(PipeName);
    std::vector<qint64> sizes;
    Client.OnPipeSent = [&](TKESTOPipeClient* sender, int, qint64 size) {
        EXPECT_EQ(sender, &Client);
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        sizes.push_back(size);
    };
    ASSERT_TRUE(Client.Connect());
    Client.Write(NumberedRecord(1));
    Client.Write(QByteArray("abc"));

    ASSERT_TRUE(ProcessEventsUntil([&] { return sizes.size() == 2; }));
    // One notice per buffer, in the order written: 529 bytes for the whole record and 3 for "abc".
    EXPECT_EQ(sizes, (std::vector<qint64>{529, 3}));
}

TEST_F(PipeClientTest, BuffersLeftInTheQueueGoFirstOnTheNextConnection)
{
    TTestReceiver receiver(PipeName);
    ASSERT_TRUE(Client.Connect());
    // No event processing: the buffers stay queued on the main thread.
    Client.Write(NumberedRecord(1));
    Client.Write(NumberedRecord(2));
    Client.Write(NumberedRecord(3));
    // Ends the connection but keeps the three unsent buffers. Record 99, written while
    // disconnected, is refused and not queued, so it must be absent from the list below.
    Client.Disconnect();
    EXPECT_FALSE(Client.Connected());
    EXPECT_FALSE(Client.Write(NumberedRecord(99)));

    ASSERT_TRUE(Client.Connect());
    Client.Write(NumberedRecord(4));

    ASSERT_TRUE(ProcessEventsUntil([&] { return receiver.Messages().size() >= 4; }));
    EXPECT_EQ(receiver.Bytes(), (std::vector<QByteArray>{NumberedRecord(1), NumberedRecord(2),
                                                          NumberedRecord(3), NumberedRecord(4)}));
    // Connections are counted from 1, so 2 shows that the last record came over the second
    // connection.
    EXPECT_EQ(receiver.Messages().back().Connection, 2);
}

TEST_F(PipeClientTest, ServerMessagesArriveWhole)
{
    const QByteArray big(10000, 'm');
    TTestReceiver receiver(PipeName, [&](TKestoLogPipeServer& server) { server.Send(big); });
    QByteArray received;
    int calls = 0;
    // Set before Connect, because the receiver sends as soon as it accepts the client. A single
    // call with all 10000 bytes shows that the message was not handed over in pieces.
    Client.OnPipeMessage = [&](TKESTOPipeClient*, int, const QByteArray& message) {
        received = message;
        ++calls;
    };
    ASSERT_TRUE(Client.Connect());

    ASSERT_TRUE(ProcessEventsUntil([&] { return calls == 1; }));
    EXPECT_EQ(received, big);
}

TEST_F(PipeClientTest, ServerGoingAwayEndsTheConnectionWithoutAnError)
{
    int errors = 0;
    int disconnects = 0;
    Client.OnPipeError = [&](TKESTOPipeClient*, int, TPipeContext, int) { ++errors; };
    Client.OnPipeDisconnect = [&](TKESTOPipeClient*, int) { ++disconnects; };
    {
        TTestReceiver receiver(PipeName);
        ASSERT_TRUE(Client.Connect());
        receiver.DropClient();
        // DropClient only sets a flag that the receiver thread looks at between its short waits,
        // so the client learns of the end a little later.
        ASSERT_TRUE(ProcessEventsUntil([&] { return !Client.Connected(); }));
    }
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(Client.Connect());  // nobody listens any more
}

TEST_F(PipeClientTest, DisconnectReportsTheEndOnce)
{
    TTestReceiver receiver(PipeName);
    int disconnects = 0;
    Client.OnPipeDisconnect = [&](TKESTOPipeClient*, int) { ++disconnects; };
    ASSERT_TRUE(Client.Connect());
    Client.Disconnect();
    // Runs pending events before counting, so that a second notice left in the queue would be
    // counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(disconnects, 1);
    Client.Disconnect();
    EXPECT_EQ(disconnects, 1);
}

TEST_F(PipeClientTest, ConnectFailsWithoutAReceiver)
{
    EXPECT_FALSE(Client.Connect());
    EXPECT_FALSE(Client.Connected());
    EXPECT_FALSE(Client.Write(NumberedRecord(1)));
}

TEST_F(PipeClientTest, OnlyThisComputerIsReached)
{
    TTestReceiver receiver(PipeName);

    // A receiver is listening under the right pipe name, so only the computer name can cause the
    // refusal. This machine's own name is accepted in capitals, so case does not matter.
    Client.SetServerName(QStringLiteral("poste-distant"));
    EXPECT_FALSE(Client.Connect());

    Client.SetServerName(QSysInfo::machineHostName().toUpper());
    EXPECT_TRUE(Client.Connect());
}

TEST_F(PipeClientTest, AFolderOthersMayEnterIsRefused)
{
    TTestReceiver receiver(PipeName);
    // The socket is already listening and its owner could still reach it; the refusal comes from
    // the client's own check of the folder's permissions.
    QFile::setPermissions(KestoPipeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther);
    EXPECT_FALSE(Client.Connect());
}

TEST_F(PipeClientTest, InvalidPipeNamesAreRefusedAndNotStored)
{
    // The limit is 63 characters: 64 are refused here and 63 are accepted at the end. Separators
    // and ".." could lead out of the pipe folder.
    const QString refused[] = {
        QString(),
        QString(64, u'p'),
        QStringLiteral("a\\b"),
        QStringLiteral("a/b"),
        QStringLiteral(".."),
        QStringLiteral("x..y"),
    };
    for (const QString& name : refused)
    {
        try
        {
            Client.SetPipeName(name);
            ADD_FAILURE() << name.toStdString();
        }
        catch (const EPipeException& error)
        {
            EXPECT_EQ(error.Message(), QStringLiteral("Invalid pipe name specified!"));
        }
        EXPECT_EQ(Client.PipeName(), PipeName);
    }
    Client.SetPipeName(QString(63, u'p'));
    EXPECT_EQ(Client.PipeName(), QString(63, u'p'));
}

TEST_F(PipeClientTest, NamesCannotChangeWhileConnected)
{
    TTestReceiver receiver(PipeName);
    ASSERT_TRUE(Client.Connect());
    // The unary plus turns each lambda into a plain function pointer, which gives the list the
    // single element type that the loop needs.
    for (auto change : {+[](TKESTOPipeClient& c) { c.SetPipeName(QStringLiteral("Autre")); },
                        +[](TKESTOPipeClient& c) { c.SetServerName(QStringLiteral("x")); }})
    {
        try
        {
            change(Client);
            ADD_FAILURE();
        }
        catch (const EPipeException& error)
        {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Cannot change property when client is connected!"));
        }
    }
    EXPECT_EQ(Client.PipeName(), PipeName);
}

TEST(PipeClientLifetime, DestroyingAClientWithQueuedBuffersEndsCleanly)
{
    TTestPipeFolder folder;
    TTestReceiver receiver(PipeName);
    int disconnects = 0;
    {
        // The client is destroyed while connected, with ten buffers still queued because no events
        // have run.
        TKESTOPipeClient client;
        client.SetPipeName(PipeName);
        client.OnPipeDisconnect = [&](TKESTOPipeClient*, int) { ++disconnects; };
        ASSERT_TRUE(client.Connect());
        for (int number = 0; number < 10; ++number)
            client.Write(NumberedRecord(number));
    }
    // Anything still posted for the destroyed client would run now; neither this nor the
    // destructor may call its disconnect handler.
    QCoreApplication::processEvents();
    EXPECT_EQ(disconnects, 0);
}
}  // namespace
