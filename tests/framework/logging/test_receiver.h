#pragma once

#include "framework/logging/log_pipe_server.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A private pipe folder for one test: $XDG_RUNTIME_DIR points into a fresh
// temporary folder while it lives.
class TTestPipeFolder
{
public:
    TTestPipeFolder() : FPrevious(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", FDir.path().toLocal8Bit());
    }
    ~TTestPipeFolder() { qputenv("XDG_RUNTIME_DIR", FPrevious); }

private:
    QByteArray FPrevious;
    QTemporaryDir FDir;
};

// A real log receiver on its own thread: accepts one client after another
// and keeps every message, with the number of the connection it came on.
class TTestReceiver
{
public:
    struct TMessage
    {
        int Connection;
        QByteArray Bytes;
    };

    // `onAccept` runs on the receiver thread with each new client.
    explicit TTestReceiver(const QString& pipeName,
                           std::function<void(TKestoLogPipeServer&)> onAccept = {})
        : FOnAccept(std::move(onAccept))
    {
        FListening = FServer.Listen(pipeName);
        if (FListening)
            FThread = std::thread([this] { Run(); });
    }
    ~TTestReceiver()
    {
        FStop = true;
        if (FThread.joinable())
            FThread.join();
    }

    bool Listening() const { return FListening; }

    std::vector<TMessage> Messages() const
    {
        std::lock_guard lock(FMutex);
        return FMessages;
    }
    std::vector<QByteArray> Bytes() const
    {
        std::vector<QByteArray> bytes;
        for (const TMessage& message : Messages())
            bytes.push_back(message.Bytes);
        return bytes;
    }
    int Connections() const { return FConnections; }

    // Ends the current client's connection.
    void DropClient() { FDrop = true; }

private:
    void Run()
    {
        while (!FStop)
        {
            if (!FServer.Connected())
            {
                if (!FServer.Accept(20))
                    continue;
                ++FConnections;
                if (FOnAccept)
                    FOnAccept(FServer);
            }
            if (FDrop.exchange(false))
            {
                FServer.CloseClient();
                continue;
            }
            QByteArray message;
            if (FServer.Receive(message, 20))
            {
                std::lock_guard lock(FMutex);
                FMessages.push_back({FConnections, message});
            }
        }
    }

    std::function<void(TKestoLogPipeServer&)> FOnAccept;
    TKestoLogPipeServer FServer;
    bool FListening = false;
    std::atomic<bool> FStop = false;
    std::atomic<bool> FDrop = false;
    std::atomic<int> FConnections = 0;
    mutable std::mutex FMutex;
    std::vector<TMessage> FMessages;
    std::thread FThread;
};

// Runs the main thread's events until `done` or the time-out.
inline bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
    {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return done();
}
