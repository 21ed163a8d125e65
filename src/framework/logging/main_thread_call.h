#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace detail
{
// Lets a worker thread run a function on the main thread and wait for it,
// and lets the main thread wait for the worker's end while still serving
// those calls (so that stopping a worker that waits for the main thread
// cannot dead-lock).
class TMainThreadCall
{
public:
    // `context` lives on the main thread; calls are delivered through its
    // event queue.
    explicit TMainThreadCall(QObject* context) : FContext(context) {}

    // Worker: runs `call` on the main thread; false when it threw.
    bool Run(std::function<void()> call);

    // Worker: its last act.
    void Finished();

    // Main thread: before a new worker starts.
    void Restart();

    // Main thread: returns once the worker has called Finished(), serving
    // its calls meanwhile.
    void WaitForFinished();

private:
    // Main thread: runs the waiting call, if any.
    void ServePending();

    QObject* FContext;
    std::mutex FMutex;
    std::condition_variable FChanged;
    std::function<void()> FPending;
    bool FHasPending = false;
    bool FServed = false;
    bool FCallFailed = false;
    bool FFinished = false;
};
}  // namespace detail
